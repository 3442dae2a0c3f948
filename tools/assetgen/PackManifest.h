#pragma once
#include <mutex>
#include <string>
#include <vector>

namespace assetgen {

// The list of every file the pack holds, collected from the generator's threads and written as
// `manifest.tsv` (name, kind, width or seconds, height) and `sound-lengths.tsv` (name, seconds).
class PackManifest {
public:
    // Records a picture (or any file with a pixel size). Any thread.
    void addImage(const std::string& name, const std::string& kind, int width, int height);
    // Records a sound of `seconds`. Any thread.
    void addSound(const std::string& name, double seconds);
    // Records a file without a size. Any thread.
    void addFile(const std::string& name, const std::string& kind);
    // Whether `name` was recorded.
    bool has(const std::string& name) const;
    // Number of files recorded.
    size_t size() const;

    // Removes the files that an earlier run's manifest in `outDir` lists but this run did not make, then writes
    // manifest.tsv and sound-lengths.tsv there. Returns false with a message in `error` when a name was recorded
    // twice (two sources wrote one file) or a file cannot be written.
    bool write(const std::string& outDir, std::string& error) const;

private:
    struct Entry {
        std::string name, kind, a, b;
    };
    void add(Entry e);

    mutable std::mutex lock_;
    std::vector<Entry> entries_;
};

} // namespace assetgen
