#pragma once
// The platform message box. The engine logs every box ("MessageBox: <title>: <text>") and forwards it to
// the installed handler; the desktop may show a window, headless runs just log.
#include <functional>
#include <string>

namespace eng {

using MessageBoxHandler = std::function<void(const std::string& text, const std::string& title)>;

// Shows a message box with `text` under `title`. Any thread (the handler runs on the calling thread).
void MessageBox(const std::string& text, const std::string& title);
// Installs the handler (nullptr: log only); returns the previous one. Any thread.
MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler);

} // namespace eng
