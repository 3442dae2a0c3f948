/*
 * Reads atlas text in two passes. The first goes line by line, collecting page names and sizes and
 * filling the regions, with an index that ties each region to its page. The second runs only if
 * the whole text was well formed: it loads the page images, creates the pages, links the regions
 * to them and computes texture coordinates. Malformed text therefore loads no image.
 */
#include "platform/skeleton/Atlas.h"

#include "platform/base/Create.h"
#include "platform/files/FileUtils.h"
#include "platform/render/TextureCache.h"
#include "platform/skeleton/SkeletonFiles.h"

#include <charconv>

namespace eng {
namespace {

// Also strips the carriage return that files with Windows line ends leave before each newline.
std::string_view trim(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Reads "A" or "A, B" into ints; false on anything else.
bool readInts(std::string_view value, int* out, int count)
{
    for (int i = 0; i < count; ++i) {
        const auto comma = value.find(',');
        // A comma must be present exactly while more numbers are due, so for two numbers both "4"
        // and "4, 5, 6" fail.
        if ((i + 1 < count) != (comma != std::string_view::npos))
            return false;
        const std::string_view part = trim(value.substr(0, comma));
        const char* end = part.data() + part.size();
        auto [ptr, ec] = std::from_chars(part.data(), end, out[i]);
        // from_chars stops at the first character that does not fit, so "12px" is caught by ptr !=
        // end; a number too large for int is caught by ec.
        if (ec != std::errc() || ptr != end || part.empty())
            return false;
        if (comma != std::string_view::npos)
            value = value.substr(comma + 1);
    }
    return true;
}

// A page as the text describes it, held back because its size comes on a line after its name.
struct PendingPage {
    std::string name;
    int width = 0, height = 0;
};

} // namespace

Atlas* Atlas::createFromFile(const std::string& file)
{
    std::string fullPath, text;
    if (!skeleton_files::readText(file, fullPath, text)) {
        skeleton_files::logLoadError(file, "atlas file not found or unreadable");
        return nullptr;
    }
    return createFromText(text, skeleton_files::directoryOf(fullPath), file);
}

Atlas* Atlas::createFromText(std::string_view text, const std::string& imageDir, const std::string& fileForErrors)
{
    return createAutoreleased<Atlas>(text, imageDir, fileForErrors);
}

bool Atlas::init(std::string_view text, const std::string& imageDir, const std::string& fileForErrors)
{
    return parse(text, imageDir, fileForErrors);
}

bool Atlas::parse(std::string_view text, const std::string& imageDir, const std::string& fileForErrors)
{
    std::vector<PendingPage> pending;
    std::vector<std::size_t> regionPage; // index into `pending` for each region
    bool expectPage = true;              // the next non-blank line names a page
    bool inRegion = false;
    int lineNo = 0;
    // Returns false so that a caller can log and leave in one statement.
    auto fail = [&](const std::string& problem) {
        skeleton_files::logLoadError(fileForErrors, "line " + std::to_string(lineNo) + ": " + problem);
        return false;
    };

    while (!text.empty()) {
        const auto eol = text.find('\n');
        const std::string_view raw = text.substr(0, eol);
        // A last line without a newline is still read, and leaves the text empty to end the loop.
        text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
        ++lineNo;
        const std::string_view line = trim(raw);
        // A blank line closes the page; several in a row act as one.
        if (line.empty()) {
            expectPage = true;
            inRegion = false;
            continue;
        }
        if (expectPage) {
            pending.push_back({std::string(line), 0, 0});
            expectPage = false;
            continue;
        }
        // Judged on the raw line, since trimming has removed the indent.
        const bool indented = raw.front() == ' ' || raw.front() == '\t';
        const auto colon = line.find(':');
        // An unindented line with a colon is a page property until the page's first region, and a
        // region name from then on.
        if (!indented && (colon == std::string_view::npos || inRegion)) {
            AtlasRegion region;
            region.name = std::string(line);
            regions_.push_back(std::move(region));
            // pending has an entry by now, because the first non-blank line is taken as a page
            // name.
            regionPage.push_back(pending.size() - 1);
            inRegion = true;
            continue;
        }
        if (colon == std::string_view::npos)
            return fail("expected \"key: value\", got \"" + std::string(line) + "\"");
        const std::string_view key = trim(line.substr(0, colon));
        const std::string_view value = trim(line.substr(colon + 1));
        if (!inRegion) {
            if (key == "size") {
                int wh[2];
                if (!readInts(value, wh, 2))
                    return fail("bad page size \"" + std::string(value) + "\"");
                pending.back().width = wh[0];
                pending.back().height = wh[1];
            }
            continue; // format, filter, repeat do not change how we draw
        }
        AtlasRegion& region = regions_.back();
        // A key not handled below leaves this true and is skipped.
        bool ok = true;
        if (key == "rotate") {
            ok = value == "true" || value == "false";
            region.rotate = value == "true";
        } else if (key == "xy") {
            int v[2];
            ok = readInts(value, v, 2);
            region.x = v[0], region.y = v[1];
        } else if (key == "size") {
            int v[2];
            ok = readInts(value, v, 2);
            region.width = v[0], region.height = v[1];
        } else if (key == "orig") {
            int v[2];
            ok = readInts(value, v, 2);
            region.originalWidth = v[0], region.originalHeight = v[1];
        } else if (key == "offset") {
            int v[2];
            ok = readInts(value, v, 2);
            region.offsetX = v[0], region.offsetY = v[1];
        } else if (key == "index") {
            ok = readInts(value, &region.index, 1);
        }
        if (!ok)
            return fail("bad value for \"" + std::string(key) + "\" in region \"" + region.name + "\"");
    }

    for (const PendingPage& p : pending) {
        const std::string image = FileUtils::nameInsidePack(p.name, fileForErrors);
        // Without an image the page is still added, so the indices in regionPage also hold for
        // pages_.
        Texture2D* texture = image.empty() ? nullptr : TextureCache::getInstance()->addImage(imageDir + image);
        int w = p.width, h = p.height;
        // The size in the text wins, and the texture's own size only fills in for a missing one.
        // Coordinates then do not depend on the resolution of the loaded image.
        if ((w <= 0 || h <= 0) && texture) {
            w = texture->getPixelsWide();
            h = texture->getPixelsHigh();
        }
        pages_.push_back(AtlasPage::create(p.name, texture, w, h));
    }
    for (std::size_t i = 0; i < regions_.size(); ++i) {
        AtlasRegion& region = regions_[i];
        region.page = pages_[regionPage[i]];
        // No untrimmed size was given, so the picture counts as not trimmed.
        if (region.originalWidth == 0 && region.originalHeight == 0) {
            region.originalWidth = region.width;
            region.originalHeight = region.height;
        }
        // Needs the page set above, as the coordinates are fractions of its size.
        region.updateUVs();
    }
    return true;
}

const AtlasRegion* Atlas::findRegion(std::string_view name) const
{
    // Searches in file order, so the first of several equal names wins.
    for (const AtlasRegion& region : regions_)
        if (region.name == name)
            return &region;
    return nullptr;
}

} // namespace eng
