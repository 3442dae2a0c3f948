#pragma once
#include "platform/base/RefPtr.h"
#include "platform/skeleton/SkeletonData.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <string>

namespace eng {

// Keeps the data of the skeleton files read last, and with it their atlas pages as uploaded textures, so a
// screen that shows a skeleton again neither reads its files again nor waits for its pictures. What it keeps
// is bounded by the pixels of those pages; the data asked for least recently goes first (a skeleton still
// showing it keeps it alive). Game thread only.
class SkeletonDataCache {
public:
    static SkeletonDataCache* getInstance();

    // The data of `jsonFile` read against `atlasFile` at `scale`: the kept data when neither file has changed
    // since it was read, else read now. nullptr, logged by the loaders, when reading fails (a failure is not
    // kept).
    SkeletonData* get(const std::string& jsonFile, const std::string& atlasFile, float scale);

    // Bytes of atlas pixels kept at most (a single larger skeleton is still kept, alone).
    void setBudgetBytes(std::size_t bytes);
    std::size_t getBudgetBytes() const { return budget_; }
    std::size_t getCount() const { return entries_.size(); }
    // Lets go of everything kept.
    void clear();

    // The default budget: the house's skeletons together.
    static constexpr std::size_t kDefaultBudgetBytes = std::size_t(32) << 20;

private:
    struct Stamp {
        std::filesystem::file_time_type written{};
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Entry {
        std::string key;
        Stamp json, atlas;
        RefPtr<SkeletonData> data;
        std::size_t bytes = 0;
    };
    static Stamp stampOf(const std::string& fullPath);
    void trim();

    std::list<Entry> entries_; // most recently asked for first
    std::size_t budget_ = kDefaultBudgetBytes;
};

} // namespace eng
