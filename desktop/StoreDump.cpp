#include "desktop/StoreDump.h"

#include "platform/store/UserDefault.h"

#include <filesystem>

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
    std::string dir = dataDir;
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    const std::string path = dir + "UserDefault.sqlite";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        err << "tobble: no store in " << (dataDir.empty() ? std::string("the data directory") : dataDir)
            << " (" << path << " does not exist)\n";
        return 2;
    }
    eng::UserDefault* store = eng::UserDefault::getInstance();
    if (!store->open(path) || store->getFilePath() != path) {
        err << "tobble: cannot read the store " << path << "\n";
        return 2;
    }
    for (const eng::StoreEntry& entry : store->dump())
        out << escapeStoreText(entry.key) << '\t' << entry.type << '\t' << escapeStoreText(entry.value) << '\n';
    out.flush();
    store->close();
    return 0;
}
