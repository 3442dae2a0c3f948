/*
 * Receives host events and passes them to the game mostly as stored flags: an entry point logs or
 * shows the event, then sets or clears a bool key for other code to read. ScaleMyView instead
 * posts its work to the game thread, because it changes the scene. callNativeEntryPoint reaches
 * the same functions by name, so scripted calls and host calls take one path.
 */
#include "frame/NativeEntryPoints.h"

#include "frame/GameState.h"
#include "frame/demoClass.h"
#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/host/MessageBox.h"
#include "platform/store/UserDefault.h"

#include <climits>
#include <functional>
#include <map>

namespace {

void setFlag(const std::string& key, bool value)
{
    eng::UserDefault* store = eng::UserDefault::getInstance();
    store->setBoolForKey(key, value);
    store->flush();
}

// The name serves as both log line and store key, so renaming it changes the key that readers look
// up.
void talkingEvent(const char* name)
{
    eng::log("%s", name);
    setFlag(name, true);
}

} // namespace

int clampedAtoi(const char* text)
{
    if (!text)
        return 0;
    const char* p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    bool negative = false;
    // Compares the sign character first and then steps past it, for plus as well as minus.
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    long long n = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        n = n * 10 + (*p - '0');
        // Capping after each digit keeps n small enough that the next multiplication by ten fits
        // in 64 bits. For "-99999999999" n stops at 2147483648 and the result is INT_MIN; without
        // the minus it is INT_MAX.
        if (n > static_cast<long long>(INT_MAX) + 1)
            n = static_cast<long long>(INT_MAX) + 1;  // saturate: more digits cannot bring it back
    }
    if (negative)
        return static_cast<int>(-n);  // -(INT_MAX + 1) is INT_MIN exactly
    return n > INT_MAX ? INT_MAX : static_cast<int>(n);
}

extern "C" {

void TalkingEventStartTalking() { talkingEvent("TalkingEventStartTalking"); }
void TalkingEventEndTalking() { talkingEvent("TalkingEventEndTalking"); }
void TalkingEventPlayTalking() { talkingEvent("TalkingEventPlayTalking"); }
void TalkingEventPlayEndedTalking() { talkingEvent("TalkingEventPlayEndedTalking"); }

void downloadVideoSuccess(const char* name)
{
    if (!name) {
        eng::log("downloadVideoSuccess: no file name, ignored");
        return;
    }
    eng::log("%s ==> Downloaded", name);
    eng::log("VideoName %s", name);
    setFlag(name, true);
    // Reads the persisted key, not the global of the same name, which belongs to the game thread.
    if (eng::UserDefault::getInstance()->getBoolForKey("isRhymesView"))
        setFlag("isRhymesViewSuccess", true);
}

void videoCompleteCallBack()
{
    eng::log("VideoCompleteCallBack");
    setFlag("VideoCompleteCallBack", true);
}

void ScaleMyView(const char* percent)
{
    // Parsed before posting, so the queued work holds a plain int and does not depend on the
    // host's text outliving this call.
    const int n = clampedAtoi(percent);
    // The scene and ScalePixels belong to the game thread; the host may call from any thread.
    eng::Director::getInstance()->runOnGameThread([n] {
        if (!eng::Director::getInstance()->getRunningScene())
            return;
        // Adding 1 after the conversion to float avoids integer overflow at INT_MAX. The text "99"
        // gives 100, which is full scale.
        ScalePixels = static_cast<float>(n) + 1.0f;
        demoClass::ScaleMyView_Global();
        eng::log("%d View Scale", n);
    });
}

void isAdColonyAdAvailable()
{
    eng::MessageBox("AdColony ad Available", "AdColony ad Available");
    setFlag("isAdColonyAdAvailable", true);
}

void AdColonyVideoShown()
{
    eng::MessageBox("AdColony Video Compelte", "AdColony Video Compelte");
    setFlag("isAdColonyAdAvailable", false);
}

void saveShareCallback()
{
    eng::log("Sharing Done");
}

} // extern "C"

bool callNativeEntryPoint(const std::string& name, const std::string& arg)
{
    // Built once on the first call and only read afterwards, so lookups from several threads need
    // no lock. The lambdas give functions with and without an argument one common type. A new
    // entry point needs a row here to be callable by name.
    static const std::map<std::string, std::function<void(const std::string&)>> kEntryPoints = {
        {"TalkingEventStartTalking", [](const std::string&) { TalkingEventStartTalking(); }},
        {"TalkingEventEndTalking", [](const std::string&) { TalkingEventEndTalking(); }},
        {"TalkingEventPlayTalking", [](const std::string&) { TalkingEventPlayTalking(); }},
        {"TalkingEventPlayEndedTalking", [](const std::string&) { TalkingEventPlayEndedTalking(); }},
        {"downloadVideoSuccess", [](const std::string& a) { downloadVideoSuccess(a.c_str()); }},
        {"videoCompleteCallBack", [](const std::string&) { videoCompleteCallBack(); }},
        {"ScaleMyView", [](const std::string& a) { ScaleMyView(a.c_str()); }},
        {"isAdColonyAdAvailable", [](const std::string&) { isAdColonyAdAvailable(); }},
        {"AdColonyVideoShown", [](const std::string&) { AdColonyVideoShown(); }},
        {"saveShareCallback", [](const std::string&) { saveShareCallback(); }},
    };
    auto it = kEntryPoints.find(name);
    if (it == kEntryPoints.end())
        return false;
    it->second(arg);
    return true;
}
