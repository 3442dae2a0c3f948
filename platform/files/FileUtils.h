#pragma once
// Where files are: the asset search paths (read-only data the game loads by bare name) and the writable
// directory (the store, screenshots, downloaded videos). Every method is safe from any thread.
#include "platform/base/Value.h"

#include <mutex>
#include <string>
#include <vector>

namespace eng {

class FileUtils {
public:
    // The process-wide instance, created on first use. Any thread.
    static FileUtils* getInstance();

    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    // --- search paths ---

    // Replaces the search paths (each gets a trailing '/' if it lacks one; "" means the working directory).
    void setSearchPaths(const std::vector<std::string>& paths);
    // Adds one search path at the end, or at the front when `front` is true; a path already listed is not added twice.
    void addSearchPath(const std::string& path, bool front = false);
    // The search paths in lookup order, each ending in '/'.
    std::vector<std::string> getSearchPaths() const;
    // The first search path + `filename` that exists (file or directory); an absolute `filename` is returned as
    // is when it exists. With no search paths `filename` itself is tried. Returns "" when nothing exists (no log).
    std::string fullPathForFilename(const std::string& filename) const;

    // --- writable directory ---

    // The directory for files the game writes; always ends with '/'. Unless set, it is
    // $XDG_DATA_HOME/tobble/ (or ~/.local/share/tobble/), created on first use.
    std::string getWritablePath() const;
    // The directory getWritablePath gives, without creating it (for tools that only read).
    std::string peekWritablePath() const;
    // Sets the writable directory (a trailing '/' is added) and creates it; returns false, logged, when it
    // cannot be created (the path is set all the same).
    bool setWritablePath(const std::string& dir);

    // --- files ---

    // Whether `filename`, resolved as in fullPathForFilename, is an existing regular file.
    bool isFileExist(const std::string& filename) const;
    // Whether `path` (resolved the same way) is an existing directory.
    bool isDirectoryExist(const std::string& path) const;
    // Creates `path` and its missing parents; true when it exists afterwards.
    bool createDirectory(const std::string& path) const;
    // True when `path` starts with '/'.
    static bool isAbsolutePath(const std::string& path);
    // `name`, a file name read from a pack file, as a path below the folder of the file that gives it, with
    // "." and "dir/.." steps folded away ("sub/../a.png" gives "a.png"). Returns "" and logs one line naming
    // `namedBy` when the name is empty, absolute or climbs out of that folder.
    static std::string nameInsidePack(const std::string& name, const std::string& namedBy);
    // The whole text of `filename` (resolved as above); "" and one log line naming the file when it cannot be read.
    std::string getStringFromFile(const std::string& filename) const;
    // The bytes of `filename` (resolved as above); empty and one log line naming the file when it cannot be read.
    std::vector<unsigned char> getDataFromFile(const std::string& filename) const;
    // Writes `text` to `fullPath`, replacing it whole (a fresh temporary file renamed over it, so a reader
    // never sees half a file and a link at either name is never written through); returns false, logged, on
    // failure.
    bool writeStringToFile(const std::string& text, const std::string& fullPath) const;
    // As writeStringToFile, for bytes.
    bool writeDataToFile(const std::vector<unsigned char>& data, const std::string& fullPath) const;
    // Copies the regular file `from` into the directory `dir` as `name`, never through a link: the bytes go
    // to a new temporary file in `dir` that is then renamed over `name`, so a reader never sees half a file.
    // Refused, logged, and false: a `name` that is not a plain file name, or that is a symbolic link in
    // `dir` (dangling or not; the link and its target stay as they are). False, logged, when `from` is not a
    // regular file or the copy fails (nothing is left behind).
    bool copyFileIntoDirectory(const std::string& from, const std::string& dir, const std::string& name) const;
    // Whether `name` names an entry of the folder it is looked up in: not empty, ".", "..", and holding
    // neither '/' nor a NUL byte.
    static bool isPlainFileName(const std::string& name);
    // Removes the file `fullPath`; false when it did not exist or could not be removed.
    bool removeFile(const std::string& fullPath) const;

    // --- property lists (XML or binary) ---

    // The root dictionary of the property list `filename` (resolved as above). A missing file, a malformed
    // list or a root that is not a dictionary gives an empty map and one log line naming the file.
    ValueMap getValueMapFromFile(const std::string& filename) const;
    // As getValueMapFromFile, for a list whose root is an array.
    ValueVector getValueVectorFromFile(const std::string& filename) const;
    // The root dictionary of a property list held in memory; `what` names it in the log line on failure.
    static ValueMap getValueMapFromData(const char* data, std::size_t size, const std::string& what = "data");
    // The root array of a property list held in memory; `what` names it in the log line on failure.
    static ValueVector getValueVectorFromData(const char* data, std::size_t size, const std::string& what = "data");

private:
    FileUtils() = default;

    mutable std::mutex mutex_;
    std::vector<std::string> searchPaths_;
    mutable std::string writablePath_;
};

} // namespace eng
