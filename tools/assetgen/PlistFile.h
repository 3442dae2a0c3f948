#pragma once
#include <plist/plist.h>

#include <memory>
#include <string>

namespace assetgen {

// Owns a libplist node tree and frees it.
struct PlistDeleter {
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

// Writes `root` as an XML property list to `path`; false with a message in `error` when it cannot be written.
bool writePlistXml(plist_t root, const std::string& path, std::string& error);

} // namespace assetgen
