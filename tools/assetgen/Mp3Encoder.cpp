#include "tools/assetgen/Mp3Encoder.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace assetgen {

std::string Mp3Encoder::findLame() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        const size_t colon = dirs.find(':', start);
        std::string dir = dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        if (!dir.empty()) {
            const std::string candidate = dir + "/lame";
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    return "";
}

bool Mp3Encoder::encode(const std::string& wavPath, const std::string& mp3Path, std::string& error) const {
    std::vector<std::string> args = {lame_, "--quiet", "-b", "64", wavPath, mp3Path};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, lame_.c_str(), nullptr, nullptr, argv.data(), environ);
    if (spawned != 0) {
        error = "cannot run " + lame_ + ": " + std::strerror(spawned);
        return false;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            error = "waiting for lame failed: " + std::string(std::strerror(errno));
            return false;
        }
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "lame failed on " + wavPath + " (status " + std::to_string(status) + ")";
        return false;
    }
    return true;
}

} // namespace assetgen
