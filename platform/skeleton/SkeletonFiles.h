#pragma once
#include <string>

// File access shared by the atlas and skeleton loaders.
namespace eng::skeleton_files {

// Resolves `file` through FileUtils (a full path is taken as is) and reads it whole. Returns false,
// leaving `text` empty, when it cannot be found or read. `fullPath` receives the resolved path.
bool readText(const std::string& file, std::string& fullPath, std::string& text);
// The folder part of `path` including its trailing '/', or "" for a bare name.
std::string directoryOf(const std::string& path);
// Logs the loaders' one line for a failed load: `"<file>": <problem>`.
void logLoadError(const std::string& file, const std::string& problem);

} // namespace eng::skeleton_files
