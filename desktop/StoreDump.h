#pragma once
// `tobble store dump`: the store of a data directory as text, read without changing any file.
#include <ostream>
#include <string>

// Writes one line per key of <dataDir>/UserDefault.sqlite, sorted by key: key<TAB>type<TAB>value, where a
// tab, newline, carriage return or backslash in the key or value is written as \t, \n, \r or \\. An empty
// `dataDir` means the default writable directory (not created). Returns 0; 2 with a one-line reason on `err`
// when there is no store or it cannot be read. Creates, moves and writes nothing. Game thread only.
int dumpStore(const std::string& dataDir, std::ostream& out, std::ostream& err);

// `text` with tab, newline, carriage return and backslash escaped as above.
std::string escapeStoreText(const std::string& text);
