/*
 * Passes a screen name to the host's analytics class as a static call with one text argument; an
 * unhandled call is only logged, so callers learn nothing of it.
 */
#include "frame/GoogleAnalytics.h"

#include "frame/HostClasses.h"
#include "platform/base/Log.h"
#include "platform/host/HostCalls.h"

void GoogleAnalytics::sendScreen(const std::string& screen)
{
    constexpr const char* kTag = "GoogleAnalyticsJni";
    eng::logTagged(eng::LogPriority::Debug, kTag, "called");
    const eng::HostResult result =
        eng::HostCalls::getInstance()->callStatic(kHostAnalyticsClass, "sendScreen", kSigOneText, screen);
    if (!result.handled)
        eng::logTagged(eng::LogPriority::Debug, kTag, "Failed to find static method of sendScreen");
}
