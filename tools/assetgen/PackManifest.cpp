/*
 * Collects entries from many threads under one mutex and writes them out sorted by name. The add
 * methods turn their values into text at once, so an entry is four strings, with unused ones
 * empty. Writing first checks for duplicate names, then deletes stale files, then replaces both
 * lists; the old manifest must be read before it is truncated.
 */
#include "tools/assetgen/PackManifest.h"

#include "tools/assetgen/TsvFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

namespace assetgen {

void PackManifest::add(Entry e) {
    std::lock_guard guard(lock_);
    entries_.push_back(std::move(e));
}

void PackManifest::addImage(const std::string& name, const std::string& kind, int width, int height) {
    add({name, kind, std::to_string(width), std::to_string(height)});
}

void PackManifest::addSound(const std::string& name, double seconds) {
    char text[32];
    // Three decimals, so 1.5 is stored as "1.500".
    std::snprintf(text, sizeof text, "%.3f", seconds);
    add({name, "sound", text, ""});
}

void PackManifest::addFile(const std::string& name, const std::string& kind) { add({name, kind, "", ""}); }

bool PackManifest::has(const std::string& name) const {
    std::lock_guard guard(lock_);
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
}

size_t PackManifest::size() const {
    std::lock_guard guard(lock_);
    return entries_.size();
}

bool PackManifest::write(const std::string& outDir, std::string& error) const {
    // Held to the end. The mutex is not recursive, so calling has() or size() from in here would
    // deadlock.
    std::lock_guard guard(lock_);
    std::vector<Entry> sorted = entries_;
    std::sort(sorted.begin(), sorted.end(), [](const Entry& x, const Entry& y) { return x.name < y.name; });
    std::set<std::string> names;
    // Runs before anything on disk is touched, so a duplicate leaves the old pack as it was.
    // `names` also serves the cleanup below.
    for (const Entry& e : sorted)
        if (!names.insert(e.name).second) {
            error = "\"" + e.name + "\" is made twice (by two tables, or by a table and a skeleton)";
            return false;
        }

    // Files an earlier run made but this one did not would otherwise linger and hide a missing asset.
    std::vector<TsvRow> old;
    std::string ignored;
    const std::string manifestPath = outDir + "/manifest.tsv";
    // On a first run there is no old manifest and the cleanup is skipped.
    if (std::filesystem::exists(manifestPath) && readTsv(manifestPath, old, ignored)) {
        for (const TsvRow& row : old) {
            if (row.cells.empty() || names.count(row.cells[0])) continue;
            std::error_code ec;
            std::filesystem::remove(outDir + "/" + row.cells[0], ec);
        }
    }

    // Plain `name<TAB>...` lines without a header, so every reader can split them alike (README.md).
    std::ofstream manifest(manifestPath, std::ios::trunc);
    std::ofstream lengths(outDir + "/sound-lengths.tsv", std::ios::trunc);
    for (const Entry& e : sorted) {
        manifest << e.name << '\t' << e.kind;
        // Empty values are left out with their tab: a sound line has three columns, a plain file
        // two.
        if (!e.a.empty()) manifest << '\t' << e.a;
        if (!e.b.empty()) manifest << '\t' << e.b;
        manifest << '\n';
        if (e.kind == "sound") lengths << e.name << '\t' << e.a << '\n';
    }
    if (!manifest || !lengths) {
        error = "cannot write the manifest in " + outDir;
        return false;
    }
    return true;
}

} // namespace assetgen
