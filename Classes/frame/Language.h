#pragma once
// The language index and the localised texts of "MultiLanguage.plist".
#include <string>

// Number of languages: every text array of "MultiLanguage.plist" holds this many entries.
inline constexpr int kLanguageCount = 55;
// The index of English, the default and the fallback.
inline constexpr int kEnglishLanguageID = 13;

// The device-language code of language index `index` (0..54), or "" for any other index.
const char* languageCodeForIndex(int index);
// The index of `code` in the device-language table (exact, case-sensitive), or 13 when it is not there.
int languageIndexForCode(const std::string& code);
// The index of the device's current language (asked anew on each call), or 13 when it is not in the table.
// Any thread.
int deviceLanguageID();

// Loads "MultiLanguage.plist" into towerPositions (replacing what was there); false, logged by the file
// layer, when the file is missing or malformed (towerPositions is then empty). Game thread only.
bool loadMultiLanguage();

// The localised text of `key` at the current language. First rewrites LanguageID: the device language,
// then the picked index ("MyMultiLanguageID") when "IsLocalAppLanguage" is true. Returns a copy (callers
// keep it as they like). A key that is missing, or whose array has no entry at LanguageID (a stored pick
// is outside input), gives the English entry 13 when there is one, else the key itself, and one log line.
// LanguageID is left as the rule set it even then. Game thread only.
std::string QelMultiLanguageString(const std::string& key);
