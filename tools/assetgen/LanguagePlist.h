#pragma once
#include <string>

namespace assetgen {

// Reads texts.json and writes MultiLanguage.plist into `outDir`: a dictionary from each text key to an array of
// `count` strings, one per language index, the fallback language's text where an index has none. Returns false
// with a message in `error` when the table is malformed (a key without a fallback text, an index out of range).
bool writeLanguagePlist(const std::string& jsonPath, const std::string& outDir, int& keysWritten, std::string& error);

} // namespace assetgen
