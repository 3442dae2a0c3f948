#include "platform/files/FileUtils.h"

#include "platform/base/Log.h"
#include "platform/files/PlistReader.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {
namespace fs = std::filesystem;

namespace {

std::string withSlash(std::string dir)
{
    if (!dir.empty() && dir.back() != '/')
        dir.push_back('/');
    return dir;
}

bool exists(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && fs::exists(fs::path(path), ec);
}

std::string defaultWritablePath()
{
    // The usual per-user data directory, so a plain run keeps its store between launches.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string base;
    if (xdg && *xdg)
        base = xdg;
    else if (home && *home)
        base = std::string(home) + "/.local/share";
    else
        return "./";
    return withSlash(base) + "tobble/";
}

template <typename Container>
bool readWhole(const std::string& path, Container& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Writes every byte, retrying on EINTR; 0, or the errno of the failed write.
int writeAll(int fd, const char* data, std::size_t size)
{
    for (std::size_t done = 0; done < size;) {
        const ssize_t put = ::write(fd, data + done, size - done);
        if (put > 0)
            done += std::size_t(put);
        else if (put == 0)
            return EIO;
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

// Replaces `target` whole: `fill` writes a fresh file made beside it with O_EXCL (so nothing already lying in
// the directory, a planted link included, is written through), which is then renamed over the name (rename
// replaces a link without following it, and a reader or a crash never meets half a file). Returns 0, or the
// errno of what failed; nothing is left behind on failure.
template <typename Fill>
int replaceWhole(const std::string& target, mode_t mode, Fill&& fill)
{
    std::string tmp = target + ".tmp-XXXXXX";
    const int out = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (out < 0)
        return errno;
    int error = fill(out);
    if (::fchmod(out, mode) != 0 && error == 0)
        error = errno;
    if (::close(out) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(tmp.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(tmp.c_str());
    return error;
}

bool writeWhole(const char* data, std::size_t size, const std::string& fullPath)
{
    if (fullPath.empty()) {
        logTagged(LogPriority::Warn, "files", "cannot write a file without a name");
        return false;
    }
    const int error = replaceWhole(fullPath, 0644, [&](int out) { return writeAll(out, data, size); });
    if (error != 0) {
        logTagged(LogPriority::Warn, "files", "cannot write %s: %s", fullPath.c_str(), std::strerror(error));
        return false;
    }
    return true;
}

// Reads and parses a property list; logs (naming the file) and returns nullopt on any failure.
std::optional<Value> loadPlist(const FileUtils& files, const std::string& filename)
{
    const std::string path = files.fullPathForFilename(filename);
    std::string bytes;
    if (path.empty() || !readWhole(path, bytes)) {
        logTagged(LogPriority::Warn, "files", "property list not found: %s", filename.c_str());
        return std::nullopt;
    }
    auto value = PlistReader::parse(bytes.data(), bytes.size());
    if (!value)
        logTagged(LogPriority::Warn, "files", "malformed property list: %s", filename.c_str());
    return value;
}

} // namespace

FileUtils* FileUtils::getInstance()
{
    static FileUtils instance;
    return &instance;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths)
{
    std::vector<std::string> normalised;
    for (const auto& p : paths) {
        std::string dir = withSlash(p);
        if (std::find(normalised.begin(), normalised.end(), dir) == normalised.end())
            normalised.push_back(std::move(dir));
    }
    std::lock_guard<std::mutex> lock(mutex_);
    searchPaths_ = std::move(normalised);
}

void FileUtils::addSearchPath(const std::string& path, bool front)
{
    std::string dir = withSlash(path);
    std::lock_guard<std::mutex> lock(mutex_);
    if (std::find(searchPaths_.begin(), searchPaths_.end(), dir) != searchPaths_.end())
        return;
    if (front)
        searchPaths_.insert(searchPaths_.begin(), std::move(dir));
    else
        searchPaths_.push_back(std::move(dir));
}

std::vector<std::string> FileUtils::getSearchPaths() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return searchPaths_;
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const
{
    if (filename.empty())
        return {};
    if (isAbsolutePath(filename))
        return exists(filename) ? filename : std::string();
    const std::vector<std::string> paths = getSearchPaths();
    if (paths.empty())
        return exists(filename) ? filename : std::string();
    for (const auto& dir : paths) {
        std::string candidate = dir + filename;
        if (exists(candidate))
            return candidate;
    }
    return {};
}

std::string FileUtils::getWritablePath() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (writablePath_.empty()) {
        writablePath_ = defaultWritablePath();
        std::error_code ec;
        fs::create_directories(writablePath_, ec);
    }
    return writablePath_;
}

std::string FileUtils::peekWritablePath() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return writablePath_.empty() ? defaultWritablePath() : writablePath_;
}

bool FileUtils::setWritablePath(const std::string& dir)
{
    std::string path = withSlash(dir.empty() ? std::string("./") : dir);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        writablePath_ = path;
    }
    if (createDirectory(path))
        return true;
    logTagged(LogPriority::Warn, "files", "cannot create the writable directory %s", path.c_str());
    return false;
}

bool FileUtils::isFileExist(const std::string& filename) const
{
    const std::string path = fullPathForFilename(filename);
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool FileUtils::isDirectoryExist(const std::string& path) const
{
    const std::string full = fullPathForFilename(path);
    std::error_code ec;
    return !full.empty() && fs::is_directory(full, ec);
}

bool FileUtils::createDirectory(const std::string& path) const
{
    if (path.empty())
        return false;
    std::error_code ec;
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}

bool FileUtils::isAbsolutePath(const std::string& path) { return !path.empty() && path.front() == '/'; }

std::string FileUtils::nameInsidePack(const std::string& name, const std::string& namedBy)
{
    std::vector<std::string_view> steps;
    bool climbsOut = isAbsolutePath(name);
    for (std::size_t at = 0; !climbsOut && at <= name.size();) {
        const std::size_t slash = std::min(name.find('/', at), name.size());
        const std::string_view step = std::string_view(name).substr(at, slash - at);
        at = slash + 1;
        if (step == "..") {
            climbsOut = steps.empty();
            if (!climbsOut)
                steps.pop_back();
        } else if (!step.empty() && step != ".") {
            steps.push_back(step);
        }
    }
    std::string inside;
    for (std::string_view step : steps)
        inside.append(inside.empty() ? "" : "/").append(step);
    if (climbsOut || inside.empty()) {
        logTagged(LogPriority::Warn, "files", "\"%s\" names \"%s\", which is not a file inside the pack: refused",
                  namedBy.c_str(), name.c_str());
        return {};
    }
    return inside;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const
{
    const std::string path = fullPathForFilename(filename);
    std::string text;
    if (path.empty() || !readWhole(path, text)) {
        logTagged(LogPriority::Warn, "files", "cannot read %s", filename.c_str());
        return {};
    }
    return text;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const
{
    const std::string path = fullPathForFilename(filename);
    std::vector<unsigned char> data;
    if (path.empty() || !readWhole(path, data)) {
        logTagged(LogPriority::Warn, "files", "cannot read %s", filename.c_str());
        return {};
    }
    return data;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) const
{
    return writeWhole(text.data(), text.size(), fullPath);
}

bool FileUtils::writeDataToFile(const std::vector<unsigned char>& data, const std::string& fullPath) const
{
    return writeWhole(reinterpret_cast<const char*>(data.data()), data.size(), fullPath);
}

bool FileUtils::isPlainFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

bool FileUtils::copyFileIntoDirectory(const std::string& from, const std::string& dir, const std::string& name) const
{
    if (!isPlainFileName(name)) {
        logTagged(LogPriority::Warn, "files", "refused to copy %s to \"%s\": not a plain file name", from.c_str(),
                  name.c_str());
        return false;
    }
    const std::string target = withSlash(dir) + name;
    struct stat targetStatus {};
    if (::lstat(target.c_str(), &targetStatus) == 0 && S_ISLNK(targetStatus.st_mode)) {
        logTagged(LogPriority::Warn, "files", "refused to copy %s over %s: it is a symbolic link", from.c_str(),
                  target.c_str());
        return false;
    }
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat fromStatus {};
    if (in < 0 || ::fstat(in, &fromStatus) != 0 || !S_ISREG(fromStatus.st_mode)) {
        logTagged(LogPriority::Warn, "files", "cannot copy %s: not a readable regular file", from.c_str());
        if (in >= 0)
            ::close(in);
        return false;
    }
    const int error = replaceWhole(target, fromStatus.st_mode & 0777, [&](int out) {
        char buffer[64 * 1024];
        for (;;) {
            const ssize_t got = ::read(in, buffer, sizeof buffer);
            if (got == 0)
                return 0;
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            if (const int failed = writeAll(out, buffer, std::size_t(got)))
                return failed;
        }
    });
    ::close(in);
    if (error == 0)
        return true;
    logTagged(LogPriority::Warn, "files", "cannot copy %s to %s: %s", from.c_str(), target.c_str(),
              std::strerror(error));
    return false;
}

bool FileUtils::removeFile(const std::string& fullPath) const
{
    std::error_code ec;
    if (fullPath.empty() || fs::is_directory(fullPath, ec))
        return false;
    return fs::remove(fullPath, ec);
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const
{
    auto value = loadPlist(*this, filename);
    if (!value)
        return {};
    if (value->getType() != Value::Type::Map) {
        logTagged(LogPriority::Warn, "files", "property list %s has no dictionary at its root", filename.c_str());
        return {};
    }
    return std::move(value->asValueMap());
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const
{
    auto value = loadPlist(*this, filename);
    if (!value)
        return {};
    if (value->getType() != Value::Type::Vector) {
        logTagged(LogPriority::Warn, "files", "property list %s has no array at its root", filename.c_str());
        return {};
    }
    return std::move(value->asValueVector());
}

ValueMap FileUtils::getValueMapFromData(const char* data, std::size_t size, const std::string& what)
{
    auto value = PlistReader::parse(data, size);
    if (!value || value->getType() != Value::Type::Map) {
        logTagged(LogPriority::Warn, "files", "malformed property list: %s", what.c_str());
        return {};
    }
    return std::move(value->asValueMap());
}

ValueVector FileUtils::getValueVectorFromData(const char* data, std::size_t size, const std::string& what)
{
    auto value = PlistReader::parse(data, size);
    if (!value || value->getType() != Value::Type::Vector) {
        logTagged(LogPriority::Warn, "files", "malformed property list: %s", what.c_str());
        return {};
    }
    return std::move(value->asValueVector());
}

} // namespace eng
