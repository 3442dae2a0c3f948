/*
 * Finds and reads whole files for the loaders, splits off folder names and logs failed loads.
 */
#include "platform/skeleton/SkeletonFiles.h"

#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"

#include <fstream>
#include <sstream>

namespace eng::skeleton_files {

bool readText(const std::string& file, std::string& fullPath, std::string& text)
{
    // Cleared first, so that a failing return leaves `text` empty. An empty file is no failure.
    text.clear();
    fullPath = file.empty() ? std::string() : FileUtils::getInstance()->fullPathForFilename(file);
    if (fullPath.empty())
        return false;
    // Binary mode keeps the bytes as stored, so byte positions in parse errors match the file.
    std::ifstream in(fullPath, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad())
        return false;
    text = std::move(buffer).str();
    return true;
}

std::string directoryOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void logLoadError(const std::string& file, const std::string& problem)
{
    logTagged(LogPriority::Warn, "skeleton", "\"%s\": %s", file.c_str(), problem.c_str());
}

} // namespace eng::skeleton_files
