/*
 * Finds programs on PATH and runs them as child processes, blocking until they end. The two
 * functions fit together: posix_spawn does no PATH search, so runProgram needs the full path that
 * findProgram returns. The child inherits this process's environment.
 */
#include "tools/assetgen/ChildProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace assetgen {

std::string findProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        const size_t colon = dirs.find(':', start);
        std::string dir = dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        // Empty PATH entries, which by convention mean the current directory, are skipped.
        if (!dir.empty()) {
            const std::string candidate = dir + "/" + name;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    return "";
}

bool runProgram(std::vector<std::string> args, std::string& error) {
    if (args.empty()) return false;
    std::vector<char*> argv;
    // argv points into the strings of args, taken by value because the call wants writable char
    // pointers; args must not change until the spawn is done.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, args[0].c_str(), nullptr, nullptr, argv.data(), environ);
    // posix_spawn returns the error number itself, so errno is not read here.
    if (spawned != 0) {
        error = "cannot run " + args[0] + ": " + std::strerror(spawned);
        return false;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        // A signal can interrupt the wait while the child is still running, so EINTR means wait
        // again.
        if (errno != EINTR) {
            error = "waiting for " + args[0] + " failed: " + std::string(std::strerror(errno));
            return false;
        }
    }
    // Death by a signal also counts as failure. The message shows the raw wait status, so on Linux
    // exit code 1 appears as 256.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = args[0] + " failed (status " + std::to_string(status) + ")";
        return false;
    }
    return true;
}

} // namespace assetgen
