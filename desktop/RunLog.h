#pragma once
// Where `tobble` writes what a run did: the game's log lines and the "scene:", "host:" and "sound:" lines
// go to the run's log (the --log file, else stderr); the program's own messages ("tobble: ...") always go
// to stderr. Every line is made printable first (PrintableText) and written whole. Any thread.
#include <cstdio>
#include <mutex>
#include <string>

class RunLog {
public:
    // Logs to stderr.
    RunLog() = default;
    // Closes the --log file.
    ~RunLog();
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

    // Sends the run's lines to `path` from now on (the file is replaced); false when it cannot be opened.
    bool openFile(const std::string& path);
    // One line of the run (no newline).
    void line(const std::string& text);
    // One line of the program's own on stderr, e.g. "tobble: cannot read the script x".
    static void say(const std::string& text);

private:
    std::mutex mutex_;
    std::FILE* file_ = nullptr;
};
