#include "desktop/RunLog.h"

#include "desktop/PrintableText.h"

RunLog::~RunLog()
{
    if (file_)
        std::fclose(file_);
}

bool RunLog::openFile(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file)
        return false;
    std::lock_guard<std::mutex> lock(mutex_);
    if (file_)
        std::fclose(file_);
    file_ = file;
    return true;
}

void RunLog::line(const std::string& text)
{
    const std::string whole = printableText(text) + "\n";
    std::lock_guard<std::mutex> lock(mutex_);
    if (file_) {
        std::fputs(whole.c_str(), file_);
        // A run cut short by a signal or a crash still leaves what happened up to then.
        std::fflush(file_);
    } else {
        std::fputs(whole.c_str(), stderr);
    }
}

void RunLog::say(const std::string& text)
{
    std::fputs((printableText(text) + "\n").c_str(), stderr);
}
