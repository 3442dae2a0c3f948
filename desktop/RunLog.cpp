#include "desktop/RunLog.h"

#include "desktop/PrintableText.h"

#include <cerrno>
#include <cstring>

RunLog::~RunLog()
{
    finish();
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
    path_ = path;
    failed_ = false;
    return true;
}

void RunLog::foldRepeats()
{
    std::lock_guard<std::mutex> lock(mutex_);
    folding_ = true;
}

void RunLog::line(const std::string& text)
{
    const std::string printable = printableText(text);
    std::lock_guard<std::mutex> lock(mutex_);
    if (file_ || !folding_) {
        write(printable + "\n");
        return;
    }
    for (const std::string& written : folder_.add(printable))
        write(written + "\n");
}

bool RunLog::finish()
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (const std::string& written : folder_.finish())
        write(written + "\n");
    if (file_) {
        if (std::fclose(file_) != 0 && !failed_)
            writeFailed();
        file_ = nullptr;
    }
    return !failed_;
}

void RunLog::write(const std::string& whole)
{
    if (!file_) {
        // A closed --log file takes nothing more, and its lines do not spill onto stderr.
        if (path_.empty())
            std::fputs(whole.c_str(), stderr);
        return;
    }
    if (failed_)
        return;
    // Flushed line by line: a run cut short by a signal or a crash still leaves what happened up to then,
    // and a full disk is met at the line it refuses.
    if (std::fputs(whole.c_str(), file_) < 0 || std::fflush(file_) != 0)
        writeFailed();
}

void RunLog::writeFailed()
{
    const int error = errno;
    failed_ = true;
    say("tobble: cannot write the log " + path_ + ": " + std::strerror(error));
}

void RunLog::say(const std::string& text)
{
    std::fputs((printableText(text) + "\n").c_str(), stderr);
}
