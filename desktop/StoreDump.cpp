/*
 * Prints a saved store as text, one line per entry, without going through the running game.
 * dumpStore settles on a path, checks that a regular file is there, has all entries read into
 * memory and only then writes, so a failed read leaves `out` untouched.
 */
#include "desktop/StoreDump.h"

#include "platform/files/FileUtils.h"
#include "platform/store/UserDefault.h"

#include <filesystem>
#include <vector>

// Escaping the backslash too keeps the text reversible: a real tab becomes \t, while a backslash
// followed by t becomes \\t.
std::string escapeStoreText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
    return out;
}

int dumpStore(const std::string& dataDir, std::ostream& out, std::ostream& err)
{
    std::string dir = dataDir.empty() ? eng::FileUtils::getInstance()->peekWritablePath() : dataDir;
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    const std::string path = dir + "UserDefault.sqlite";
    // With an error code the check doesn't throw; a path that can't be examined counts as no
    // store.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        err << "tobble: no store in " << (dataDir.empty() ? std::string("the data directory") : dataDir)
            << " (" << path << " does not exist)\n";
        return 2;
    }
    std::vector<eng::StoreEntry> entries;
    std::string why;
    if (!eng::UserDefault::readFile(path, entries, why)) {
        err << "tobble: cannot read the store " << path << " (" << escapeStoreText(why) << ")\n";
        return 2;
    }
    for (const eng::StoreEntry& entry : entries)
        out << escapeStoreText(entry.key) << '\t' << entry.type << '\t' << escapeStoreText(entry.value) << '\n';
    out.flush();
    return 0;
}
