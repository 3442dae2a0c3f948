/*
 * Converts the tree before opening the file, so a failed conversion leaves an existing file at
 * `path` as it was.
 */
#include "tools/assetgen/PlistFile.h"

#include <fstream>

namespace assetgen {

bool writePlistXml(plist_t root, const std::string& path, std::string& error) {
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    if (!xml) {
        error = "cannot turn " + path + " into XML";
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(xml, length);
    // The text belongs to libplist; freeing it here covers both returns below.
    plist_to_xml_free(xml);
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace assetgen
