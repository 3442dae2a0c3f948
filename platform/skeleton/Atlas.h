#pragma once
#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"
#include "platform/skeleton/AtlasPage.h"
#include "platform/skeleton/AtlasRegion.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The pages and regions of one ".atlas" file (format: platform/skeleton/FORMAT.md). Game thread only.
class Atlas : public Ref {
public:
    // Reads `file` into a new autoreleased atlas (a full path or a name resolved through FileUtils) and loads its page images
    // next to it through the texture cache. Returns nullptr and logs one line naming the file and
    // the problem when the file is missing or malformed; a missing page image is logged by the
    // texture cache and leaves that page without a texture.
    static Atlas* createFromFile(const std::string& file);
    // Parses atlas text; page images are looked up as `imageDir` + page name (imageDir ends with '/'
    // or is empty). `fileForErrors` names the source in the log line. nullptr on failure.
    static Atlas* createFromText(std::string_view text, const std::string& imageDir,
                                        const std::string& fileForErrors);

    // The first region of that exact name, or nullptr.
    const AtlasRegion* findRegion(std::string_view name) const;
    // Pages and regions in file order.
    const std::vector<RefPtr<AtlasPage>>& getPages() const { return pages_; }
    const std::vector<AtlasRegion>& getRegions() const { return regions_; }

    // The factories' initialiser: parses `text` as createFromText does; false on failure.
    bool init(std::string_view text, const std::string& imageDir, const std::string& fileForErrors);

private:
    bool parse(std::string_view text, const std::string& imageDir, const std::string& fileForErrors);

    std::vector<RefPtr<AtlasPage>> pages_;
    std::vector<AtlasRegion> regions_;
};

} // namespace eng
