/*
 * Turns a stream of lines into the lines to write: A, A, A, B gives A, nothing, nothing, then
 * "(repeated 2 times)" and B.
 */
#include "desktop/RepeatFolder.h"

std::vector<std::string> RepeatFolder::add(const std::string& line)
{
    // Without open_, an empty first line would equal the initial last_ and be dropped.
    if (open_ && line == last_) {
        ++copies_;
        return {};
    }
    std::vector<std::string> out = finish();
    out.push_back(line);
    last_ = line;
    open_ = true;
    return out;
}

std::vector<std::string> RepeatFolder::finish()
{
    std::vector<std::string> out;
    if (copies_ > 0)
        out.push_back("(repeated " + std::to_string(copies_) + " times)");
    open_ = false;
    copies_ = 0;
    return out;
}
