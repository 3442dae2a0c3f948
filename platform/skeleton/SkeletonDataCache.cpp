/*
 * Serves repeated requests for a skeleton from memory while its two files keep their write times
 * and sizes. get() looks for an entry by key and moves a hit to the front of entries_; otherwise
 * it drops the stale entry, loads anew and pushes the result to the front. trim() then erases what
 * exceeds the budget.
 */
#include "platform/skeleton/SkeletonDataCache.h"

#include "platform/files/FileUtils.h"
#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/SkeletonJson.h"

#include <system_error>

namespace eng {
namespace {

// Counts four bytes per pixel: a page of 1024 × 1024 makes 4 MiB.
std::size_t atlasBytes(const Atlas* atlas)
{
    std::size_t bytes = 0;
    if (atlas)
        for (const RefPtr<AtlasPage>& page : atlas->getPages())
            if (const Texture2D* texture = page->getTexture())
                bytes += std::size_t(texture->getPixelsWide()) * std::size_t(texture->getPixelsHigh()) * 4;
    return bytes;
}

} // namespace

SkeletonDataCache* SkeletonDataCache::getInstance()
{
    static SkeletonDataCache cache;
    return &cache;
}

SkeletonDataCache::Stamp SkeletonDataCache::stampOf(const std::string& fullPath)
{
    Stamp stamp;
    std::error_code ec;
    stamp.written = std::filesystem::last_write_time(fullPath, ec);
    stamp.size = ec ? 0 : std::filesystem::file_size(fullPath, ec);
    return stamp;
}

SkeletonData* SkeletonDataCache::get(const std::string& jsonFile, const std::string& atlasFile, float scale)
{
    FileUtils* files = FileUtils::getInstance();
    const std::string jsonPath = files->fullPathForFilename(jsonFile);
    const std::string atlasPath = files->fullPathForFilename(atlasFile);
    const bool found = !jsonPath.empty() && !atlasPath.empty();
    const std::string key = jsonPath + '\n' + atlasPath + '\n' + std::to_string(scale);
    // The stamps are taken before the files are read, so a file that changes during the load no
    // longer matches at the next call.
    const Stamp json = found ? stampOf(jsonPath) : Stamp{};
    const Stamp atlas = found ? stampOf(atlasPath) : Stamp{};

    for (auto it = entries_.begin(); found && it != entries_.end(); ++it) {
        if (it->key != key)
            continue;
        if (it->json == json && it->atlas == atlas) {
            entries_.splice(entries_.begin(), entries_, it);
            return entries_.front().data.get();
        }
        entries_.erase(it);
        break;
    }

    Atlas* pages = Atlas::createFromFile(atlasFile);
    if (!pages)
        return nullptr;
    SkeletonJson reader(pages);
    reader.setScale(scale);
    SkeletonData* data = reader.readSkeletonDataFile(jsonFile);
    // Without both full paths there is nothing to stamp, so the data is returned but not kept.
    if (!data || !found)
        return data;
    entries_.push_front({key, json, atlas, RefPtr<SkeletonData>(data), atlasBytes(pages)});
    trim();
    return data;
}

void SkeletonDataCache::setBudgetBytes(std::size_t bytes)
{
    budget_ = bytes;
    trim();
}

void SkeletonDataCache::clear()
{
    entries_.clear();
}

// The front entry stays whatever its size, so the data get() has just pushed survives. With a
// budget of 32 MiB and entries of 20, 16 and 8 MiB, the second would make 36 and is erased, while
// the third makes 28 and stays.
void SkeletonDataCache::trim()
{
    std::size_t kept = 0;
    for (auto it = entries_.begin(); it != entries_.end();) {
        kept += it->bytes;
        if (it != entries_.begin() && kept > budget_) {
            kept -= it->bytes;
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace eng
