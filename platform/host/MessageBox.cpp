/*
 * Logs each box first, then passes it to a single process-wide handler, if one is installed.
 */
#include "platform/host/MessageBox.h"

#include "platform/base/Log.h"

#include <mutex>

namespace eng {
namespace {

std::mutex& handlerMutex()
{
    static std::mutex m;
    return m;
}

MessageBoxHandler& currentHandler()
{
    static MessageBoxHandler handler;
    return handler;
}

} // namespace

void MessageBox(const std::string& text, const std::string& title)
{
    logTagged(LogPriority::Info, "host", "MessageBox: %s: %s", title.c_str(), text.c_str());
    MessageBoxHandler handler;
    {
        // The handler is copied and then run unlocked, so it may open another box or replace
        // itself. One that was just replaced may still be running on another thread.
        std::lock_guard<std::mutex> lock(handlerMutex());
        handler = currentHandler();
    }
    if (handler)
        handler(text, title);
}

MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler)
{
    std::lock_guard<std::mutex> lock(handlerMutex());
    MessageBoxHandler old = std::move(currentHandler());
    currentHandler() = std::move(handler);
    return old;
}

} // namespace eng
