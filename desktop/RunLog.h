#pragma once
// Where `tobble` writes what a run did: the game's log lines and the "scene:", "host:" and "sound:" lines
// go to the run's log (the --log file, else stderr); the program's own messages ("tobble: ...") always go
// to stderr. Every line is made printable first (PrintableText) and written whole. Any thread.
#include "desktop/RepeatFolder.h"

#include <cstdio>
#include <mutex>
#include <string>

class RunLog {
public:
    // Logs to stderr.
    RunLog() = default;
    // Finishes the log (see finish) unless that was done.
    ~RunLog();
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

    // Sends the run's lines to `path` from now on (the file is replaced); false when it cannot be opened.
    bool openFile(const std::string& path);
    // From now on a run of identical consecutive lines on stderr shows as its first line and one
    // "(repeated N times)" line (RepeatFolder); a --log file still takes every line.
    void foldRepeats();
    // One line of the run (no newline). The first write to the --log file that fails is reported on stderr
    // ("tobble: cannot write the log FILE: reason"), and the file takes nothing more.
    void line(const std::string& text);
    // Ends the log: the note of a run of repeats still open, the --log file closed. False when a line could
    // not be written to the file, now or before.
    bool finish();
    // One line of the program's own on stderr, e.g. "tobble: cannot read the script x".
    static void say(const std::string& text);

private:
    // Writes one whole line where the run's lines go. Holds mutex_.
    void write(const std::string& whole);
    void writeFailed();

    std::mutex mutex_;
    std::FILE* file_ = nullptr;
    std::string path_;
    bool failed_ = false;
    bool folding_ = false;
    RepeatFolder folder_;
};
