/*
 * Builds an ffmpeg command line for a synthetic clip and runs it as a child process, blocking
 * until it exits; success is judged by the exit status, not by looking at the written file.
 */
#include "platform/testing/TestClip.h"

#include "platform/base/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace eng {

bool writeTestClip(const std::string& path, double seconds, int width, int height, int fps)
{
    const std::string length = std::to_string(seconds);
    const std::string video = "testsrc2=size=" + std::to_string(width) + "x" + std::to_string(height) +
                              ":rate=" + std::to_string(fps);
    // Both lavfi sources run without end, so -t is what stops the clip.
    return runFfmpeg({"-f", "lavfi", "-i", video, "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=22050",
                      "-t", length, "-c:v", "mpeg4", "-q:v", "5", "-c:a", "aac", "-ac", "1", "-b:a", "32k",
                      "-f", "3gp", path});
}

bool runFfmpeg(const std::vector<std::string>& ffmpegArgs)
{
    std::vector<std::string> args = {"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y"};
    args.insert(args.end(), ffmpegArgs.begin(), ffmpegArgs.end());
    std::vector<char*> argv;
    // These pointers reach into the strings of args, so args must not change before the spawn
    // returns.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "ffmpeg", nullptr, nullptr, argv.data(), environ) != 0) {
        log("runFfmpeg: cannot run ffmpeg (install the Debian package ffmpeg)");
        return false;
    }
    int status = 0;
    // A child ended by a signal has no exit status and counts as failed too.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        log("runFfmpeg: ffmpeg could not write %s", args.back().c_str());
        return false;
    }
    return true;
}

} // namespace eng
