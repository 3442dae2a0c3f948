#pragma once
// Screen-view reports to the host's analytics class.
#include <string>

class GoogleAnalytics {
public:
    GoogleAnalytics() = delete;

    // Reports one screen view with `screen` (GoogleAnalytics.sendScreen). Logs "called" under the tag
    // "GoogleAnalyticsJni"; when the host lacks the method also "Failed to find static method of sendScreen",
    // and nothing else happens. Game thread only.
    static void sendScreen(const std::string& screen);
};
