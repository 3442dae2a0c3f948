#pragma once
// Folds runs of identical consecutive lines, for a reader at a terminal: the first line of a run passes at
// once, the copies after it are only counted, and one "(repeated N times)" line (N: the copies folded
// away) follows when a different line comes or the run is finished. Not thread-safe: one caller at a time.
#include <string>
#include <vector>

class RepeatFolder {
public:
    // The lines to write now for `line`, in order: none for a copy of the line before, else the note of the
    // run it ends (if any) and the line itself.
    std::vector<std::string> add(const std::string& line);
    // The note of the run still open, if any; the next line starts afresh.
    std::vector<std::string> finish();

private:
    std::string last_;
    bool open_ = false;
    long long copies_ = 0;
};
