#include "desktop/DesktopHost.h"

#include "frame/HostClasses.h"
#include "platform/host/HostCalls.h"

#include <cstdlib>

void DesktopHost::registerMethods()
{
    eng::HostCalls* host = eng::HostCalls::getInstance();
    auto activity = [&](const char* method, auto&& act) {
        host->registerMethod(kHostActivityClass, method,
                             [act](const eng::HostCall&) {
                                 act();
                                 // The activity's methods return the activity object; there is none here.
                                 return eng::HostValue{};
                             },
                             kSigReturnsActivity);
    };
    activity("startListening", [this] { listening_ = true; });
    activity("stopListnening", [this] { listening_ = false; });
    activity("startSound", [this] { soundOn_ = true; });
    activity("stopSound", [this] { soundOn_ = false; });
    activity("askpermission", [] {});
    activity("getInstance", [] {});

    host->registerMethod(kHostActivityClass, "call_multilang",
                         [this](const eng::HostCall& call) {
                             languageIndex_ = std::atoi(call.argument.value_or("").c_str());
                             return eng::HostValue{};
                         },
                         kSigOneText);
    // Sharing would hand the saved screenshot to another app; the desktop has none, so it only counts.
    host->registerMethod(kHostShareClass, "SaveImageAndroidJNI",
                         [this](const eng::HostCall&) {
                             ++shares_;
                             return eng::HostValue{};
                         },
                         kSigOneText);
    host->registerMethod(kHostActivityBaseClass, "showInterstitialAd",
                         [](const eng::HostCall&) { return eng::HostValue{}; }, kSigNoArgs);
    host->registerMethod(kHostAnalyticsClass, "sendScreen", [](const eng::HostCall&) { return eng::HostValue{}; },
                         kSigOneText);
}
