/*
 * Registers handlers under a class and method name, calls them through HostCalls with a JNI
 * signature, and checks what the handler, the log, the observers and a RecordingHost see. A call
 * reaches a handler only when one matches the class, by full path or short name, and the signature
 * fits the argument; otherwise it is logged and comes back unhandled. HostCalls is one shared
 * instance, so the fixture clears its methods around each test, while observers are removed by id.
 * The last tests cover the message box handler and the device language, which are also
 * process-wide and set back by hand.
 */
#include "files/MediaTestSupport.h"

#include "platform/host/Device.h"
#include "platform/host/HostCalls.h"
#include "platform/host/MessageBox.h"
#include "platform/host/RecordingHost.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using media_test::LogCapture;

const std::string kActivity = "org/example/host/AppActivity";
const std::string kVoid = "()V";
const std::string kText = "(Ljava/lang/String;)V";

class HostCallsTest : public ::testing::Test {
protected:
    // HostCalls outlives each test and many handlers capture test locals by reference, so they are
    // cleared after a test as well as before it.
    void SetUp() override { host_->clearMethods(); }
    void TearDown() override { host_->clearMethods(); }
    eng::HostCalls* host_ = eng::HostCalls::getInstance();
};

TEST_F(HostCallsTest, HandlerReceivesTheCallAndItsResultComesBack)
{
    struct Case { const char* what; std::optional<std::string> arg; std::string signature; eng::HostValue returned; };
    const Case cases[] = {
        {"no argument, nothing returned", std::nullopt, kVoid, std::monostate{}},
        {"the activity object is returned as nothing", std::nullopt, "()L" + kActivity + ";", std::monostate{}},
        {"text argument", "13", kText, std::monostate{}},
        {"bool result", std::nullopt, "()Z", true},
        {"int result", std::nullopt, "()I", 42},
        {"text result", "x", "(Ljava/lang/String;)Ljava/lang/String;", std::string("done")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<eng::HostCall> seen;
        // Registering "m" again replaces the handler that refers to the previous row's `seen`.
        host_->registerMethod(kActivity, "m", [&](const eng::HostCall& call) {
            seen = call;
            return c.returned;
        });
        const eng::HostResult r = host_->callStatic(kActivity, "m", c.signature, c.arg);
        // handled is checked apart from the value, because a handler that returns nothing and a
        // call without a handler both give an empty value.
        EXPECT_TRUE(r.handled);
        EXPECT_EQ(r.value, c.returned);
        ASSERT_TRUE(seen.has_value());
        EXPECT_EQ(seen->className, kActivity);
        EXPECT_EQ(seen->method, "m");
        EXPECT_EQ(seen->signature, c.signature);
        EXPECT_EQ(seen->argument, c.arg);
    }
}

// The first three calls hit the short-name handler whatever package precedes it, with slashes or
// dots. Once the full path is registered too, it wins for kActivity, while "other/pkg/AppActivity"
// still falls back to the short one.
TEST_F(HostCallsTest, ClassMatchesByFullPathFirstThenByShortName)
{
    std::vector<std::string> hits;
    host_->registerMethod("AppActivity", "startListening", [&](const eng::HostCall&) {
        hits.push_back("short");
        return eng::HostValue{};
    });
    host_->callStaticVoidMethod(kActivity, "startListening", kVoid);
    host_->callStaticVoidMethod("other/pkg/AppActivity", "startListening", kVoid);
    host_->callStaticVoidMethod("org.pkg.AppActivity", "startListening", kVoid);
    host_->registerMethod(kActivity, "startListening", [&](const eng::HostCall&) {
        hits.push_back("full");
        return eng::HostValue{};
    });
    host_->callStaticVoidMethod(kActivity, "startListening", kVoid);
    host_->callStaticVoidMethod("other/pkg/AppActivity", "startListening", kVoid);
    EXPECT_EQ(hits, (std::vector<std::string>{"short", "short", "short", "full", "short"}));
    EXPECT_FALSE(host_->hasMethod("org/example/host/AndroidJNI", "startListening"));
}

TEST_F(HostCallsTest, MissingHandlerIsLoggedAndSkipped)
{
    eng::RecordingHost rec;
    LogCapture log;
    const eng::HostResult r = host_->callStatic(kActivity, "stopListnening", kVoid);
    EXPECT_FALSE(r.handled);
    EXPECT_TRUE(r.isNone());
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"host method not found: AppActivity.stopListnening"}));
    // The recorder notes a call even when no handler took it.
    ASSERT_EQ(rec.records().size(), 1u);
    EXPECT_FALSE(rec.records()[0].handled);
}

TEST_F(HostCallsTest, ArgumentsThatDoNotFitTheSignatureAreNotCalled)
{
    int calls = 0;
    // This handler is registered for no particular signature, so each refusal below comes from the
    // argument check and not from a missing handler.
    host_->registerMethod(kActivity, "call_multilang", [&](const eng::HostCall&) {
        ++calls;
        return eng::HostValue{};
    });
    struct Case { const char* what; std::string signature; std::optional<std::string> arg; };
    const Case cases[] = {
        {"argument for a method without parameters", kVoid, "13"},
        {"no argument for a text parameter", kText, std::nullopt},
        {"int parameter is not supported", "(I)V", "13"},
        {"two parameters", "(Ljava/lang/String;Ljava/lang/String;)V", "a"},
        {"not a signature", "call_multilang", "13"},
        {"no return type", "(Ljava/lang/String;)", "13"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture per row lets each expect exactly one line. Its wording is left open; it
        // only has to name the method.
        LogCapture log;
        EXPECT_FALSE(host_->callStatic(kActivity, "call_multilang", c.signature, c.arg).handled);
        EXPECT_EQ(log.count("call_multilang"), 1);
        EXPECT_EQ(log.lines().size(), 1u);
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(HostCallsTest, HandlerWithASignatureOnlyTakesThatSignature)
{
    // The last argument ties the handler to one signature. Asking for a Z result instead of V is
    // then logged like a method that does not exist.
    host_->registerMethod("AndroidJNI", "SaveImageAndroidJNI", [](const eng::HostCall&) { return eng::HostValue{}; },
                          kText);
    EXPECT_TRUE(host_->callStatic("org/example/host/AndroidJNI", "SaveImageAndroidJNI", kText, "Image_Save.png").handled);
    LogCapture log;
    EXPECT_FALSE(host_->callStatic("org/example/host/AndroidJNI", "SaveImageAndroidJNI",
                                   "(Ljava/lang/String;)Z", "Image_Save.png").handled);
    EXPECT_EQ(log.count("host method not found: AndroidJNI.SaveImageAndroidJNI"), 1);
}

TEST_F(HostCallsTest, ObserversSeeEveryCallInOrder)
{
    host_->registerMethod("AppActivity", "call_multilang", [](const eng::HostCall&) { return eng::HostValue{}; });
    std::vector<std::string> observed;
    // The id is needed for removal: the lambda refers to `observed`, and HostCalls would otherwise
    // go on calling it after the test.
    const int id = host_->addObserver([&](const eng::HostCall& call, bool handled) {
        observed.push_back(call.toString() + (handled ? "" : " (skipped)"));
    });
    eng::RecordingHost rec;
    {
        LogCapture quiet;
        host_->callStaticVoidMethod(kActivity, "call_multilang", kText, "13");
        host_->callStaticVoidMethod(kActivity, "stopListnening", kVoid);
        host_->callStaticVoidMethod("org/example/lib/Analytics", "sendScreen", kText, "Pellorin : BathView");
    }
    const std::vector<std::string> expected = {"AppActivity.call_multilang(13)", "AppActivity.stopListnening()",
                                               "Analytics.sendScreen(Pellorin : BathView)"};
    EXPECT_EQ(rec.lines(), expected);
    EXPECT_EQ(observed, (std::vector<std::string>{"AppActivity.call_multilang(13)",
                                                  "AppActivity.stopListnening() (skipped)",
                                                  "Analytics.sendScreen(Pellorin : BathView) (skipped)"}));
    // The class filter accepts the short name and the full path alike.
    EXPECT_EQ(rec.count("stopListnening"), 1);
    EXPECT_EQ(rec.count("stopListnening", "AppActivity"), 1);
    EXPECT_EQ(rec.count("stopListnening", kActivity), 1);
    EXPECT_EQ(rec.count("stopListnening", "AndroidJNI"), 0);

    host_->removeObserver(id);
    // clear() drops the records but leaves the recorder listening, so the next call makes exactly
    // one.
    rec.clear();
    {
        LogCapture quiet;
        host_->callStaticVoidMethod(kActivity, "stopListnening", kVoid);
    }
    EXPECT_EQ(observed.size(), 3u) << "a removed observer sees nothing more";
    EXPECT_EQ(rec.lines().size(), 1u);
}

// This would deadlock if HostCalls held a plain mutex while running a handler or an observer.
TEST_F(HostCallsTest, HandlersAndObserversMayCallBackIn)
{
    // A host method may answer by calling another one, and an observer may register handlers.
    host_->registerMethod("AppActivity", "getInstance", [this](const eng::HostCall&) {
        host_->callStaticVoidMethod(kActivity, "startSound", kVoid);
        return eng::HostValue{};
    });
    host_->registerMethod("AppActivity", "startSound", [](const eng::HostCall&) { return eng::HostValue{7}; });
    const int id = host_->addObserver([this](const eng::HostCall&, bool) { host_->hasMethod("AppActivity", "x"); });
    eng::RecordingHost rec;
    EXPECT_TRUE(host_->callStatic(kActivity, "getInstance", "()L" + kActivity + ";").handled);
    host_->removeObserver(id);
    // The inner call comes first because a call is recorded only after its handler has returned.
    EXPECT_EQ(rec.lines(), (std::vector<std::string>{"AppActivity.startSound()", "AppActivity.getInstance()"}));
}

TEST_F(HostCallsTest, UnregisterAndClear)
{
    host_->registerMethod("AppActivity", "startSound", [](const eng::HostCall&) { return eng::HostValue{}; });
    host_->registerMethod("AppActivity", "stopSound", [](const eng::HostCall&) { return eng::HostValue{}; });
    EXPECT_TRUE(host_->hasMethod(kActivity, "startSound", kVoid));
    EXPECT_TRUE(host_->unregisterMethod("AppActivity", "startSound"));
    EXPECT_FALSE(host_->unregisterMethod("AppActivity", "startSound"));
    EXPECT_FALSE(host_->hasMethod(kActivity, "startSound"));
    EXPECT_TRUE(host_->hasMethod(kActivity, "stopSound"));
    host_->clearMethods();
    EXPECT_FALSE(host_->hasMethod(kActivity, "stopSound"));
}

TEST(MessageBox, LogsAndForwardsToTheHandlerFromAnyThread)
{
    std::vector<std::pair<std::string, std::string>> shown;
    std::mutex m;
    auto previous = eng::setMessageBoxHandler([&](const std::string& text, const std::string& title) {
        std::lock_guard<std::mutex> lock(m);
        shown.emplace_back(text, title);
    });
    LogCapture log;
    // join() before the second box fixes the order in `shown`; the mutex is there because boxes
    // may come from different threads.
    std::thread([] { eng::MessageBox("AdColony ad Available", "AdColony ad Available"); }).join();
    eng::MessageBox("text", "title");
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::string>>{
                         {"AdColony ad Available", "AdColony ad Available"}, {"text", "title"}}));
    // The call takes text then title, but the log prints the title first.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"MessageBox: AdColony ad Available: AdColony ad Available",
                                                     "MessageBox: title: text"}));

    // Without a handler the box is only logged.
    eng::setMessageBoxHandler(nullptr);
    eng::MessageBox("AdColony Video Compelte", "AdColony Video Compelte");
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(log.count("AdColony Video Compelte"), 1);
    eng::setMessageBoxHandler(previous);
}

TEST(Device, LanguageCodeIsEnglishUntilSet)
{
    EXPECT_EQ(eng::Device::getLanguageCode(), "en");
    // Codes come back as given: neither the unknown "xx" nor the empty string falls back to "en".
    for (const char* code : {"fr", "zh", "xx", ""}) {
        eng::Device::setLanguageCode(code);
        EXPECT_EQ(eng::Device::getLanguageCode(), code);
    }
    // The code is process-wide, so it goes back to the "en" this test expects at its start.
    eng::Device::setLanguageCode("en");
}

} // namespace
