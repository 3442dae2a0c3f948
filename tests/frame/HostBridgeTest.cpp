// The calls into the host: class, method, signature and argument of each, and a host that lacks them.
#include "FrameFixture.h"

#include "frame/GameApplication.h"
#include "frame/GoogleAnalytics.h"
#include "frame/HostClasses.h"
#include "frame/demoClass.h"
#include "platform/host/HostCalls.h"

#include <functional>

// Runs the outgoing bridge functions against a host with no handlers registered and reads back
// what the fixture recorded of them. The table test compares class, method, signature and argument
// with fixed texts, so a changed spelling on the game's side shows up here. The two tests after it
// look at the download request with a null name, and at the log of a screen report before and
// after a handler is registered. The fixture's call records and log lines are shared by the calls
// within a test, so they are cleared or counted between steps.
TEST_F(FrameTest, EveryHostCallNamesItsClassMethodSignatureAndArgument)
{
    struct CallCase {
        const char* what;
        std::function<void()> call;
        const char* cls;
        const char* method;
        const char* signature;
        // Empty means the call carries no argument at all, which the comparison keeps apart from
        // an empty text.
        std::optional<std::string> argument;
    };
    // Functions without parameters go in directly; those that need a value are wrapped in a
    // lambda. A language number has to arrive as decimal text: 13 is sent as "13", and 0 as "0"
    // rather than as a missing argument.
    const CallCase kCases[] = {
        {"start listening", demoClass::StartAnimation, kHostActivityClass, "startListening", kSigReturnsActivity, {}},
        {"stop listening", demoClass::StopAnimation, kHostActivityClass, "stopListnening", kSigReturnsActivity, {}},
        {"sound on", demoClass::StartSound, kHostActivityClass, "startSound", kSigReturnsActivity, {}},
        {"sound off", demoClass::StopSound, kHostActivityClass, "stopSound", kSigReturnsActivity, {}},
        {"permission", demoClass::askpermission, kHostActivityClass, "askpermission", kSigReturnsActivity, {}},
        {"instance", demoClass::getInstance, kHostActivityClass, "getInstance", kSigReturnsActivity, {}},
        {"language 13", [] { demoClass::My_LanguageCodeIs(13); }, kHostActivityClass, "call_multilang", kSigOneText, "13"},
        {"language 0", [] { demoClass::My_LanguageCodeIs(0); }, kHostActivityClass, "call_multilang", kSigOneText, "0"},
        {"language 54", [] { demoClass::My_LanguageCodeIs(54); }, kHostActivityClass, "call_multilang", kSigOneText, "54"},
        {"share", demoClass::Open_Share_Sheet, kHostShareClass, "SaveImageAndroidJNI", kSigOneText, "Image_Save.png"},
        {"advertisement", demoClass::ShowFullScreenAd, kHostActivityBaseClass, "showInterstitialAd", kSigNoArgs, {}},
        {"advertisement through the application", GameApplication::ShowFullScreenAd, kHostActivityBaseClass,
         "showInterstitialAd", kSigNoArgs, {}},
        {"screen view", [] { GoogleAnalytics::sendScreen("Pellorin : BathView"); }, kHostAnalyticsClass, "sendScreen",
         kSigOneText, "Pellorin : BathView"},
    };
    for (const CallCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // Without this the records of earlier rows would add up and the count of one below would
        // fail from the second row on.
        host()->clear();
        c.call();
        const auto records = host()->records();
        // An assertion that ends the test, because records[0] is read next and must exist.
        ASSERT_EQ(records.size(), 1u);
        const eng::HostCall& call = records[0].call;
        EXPECT_EQ(call.className, c.cls);
        EXPECT_EQ(call.method, c.method);
        EXPECT_EQ(call.signature, c.signature);
        EXPECT_EQ(call.argument, c.argument);
        EXPECT_FALSE(records[0].handled) << "no host registered: skipped, and the game goes on";
    }
}

TEST_F(FrameTest, DownloadRequestIsOneHostCallWithTheName)
{
    // Taken before the calls, so that the check at the end counts just the lines these two calls
    // add.
    const size_t linesBefore = logLines().size();
    demoClass::downloadVideo("Oldmacdonald.3gp");
    demoClass::downloadVideo(nullptr);
    const auto records = host()->records();
    ASSERT_EQ(records.size(), 1u) << "a null name sends nothing";
    EXPECT_EQ(records[0].call.className, kHostActivityClass);
    EXPECT_EQ(records[0].call.method, "downloadVideo");
    EXPECT_EQ(records[0].call.signature, kSigOneText);
    EXPECT_EQ(records[0].call.argument, "Oldmacdonald.3gp");
    EXPECT_FALSE(records[0].handled);
    // The named request accounts for the one line, so the null request must leave the log alone
    // too.
    EXPECT_EQ(logLines().size(), linesBefore + 1) << "only the facility's one line for the missing handler";
}

TEST_F(FrameTest, ScreenViewReportLogsUnderItsTag)
{
    // Picks out the lines under the report's own tag, so lines logged under other tags do not
    // disturb the comparison, and checks the priority of those it picks.
    auto reportLines = [this] {
        std::vector<std::string> out;
        for (const LogLine& l : logLines())
            if (l.tag == "GoogleAnalyticsJni") {
                EXPECT_EQ(l.priority, eng::LogPriority::Debug);
                out.push_back(l.text);
            }
        return out;
    };

    GoogleAnalytics::sendScreen("Pellorin : BathView");
    EXPECT_EQ(reportLines(), (std::vector<std::string>{"called", "Failed to find static method of sendScreen"}));

    std::vector<std::string> received;
    // Registered under the same class, method and signature that the report uses. From here on the
    // same call finds a handler, so the failure line must disappear while "called" stays.
    eng::HostCalls::getInstance()->registerMethod(
        kHostAnalyticsClass, "sendScreen",
        [&](const eng::HostCall& call) {
            // A call arriving without an argument would show up as "?" in the comparison below.
            received.push_back(call.argument.value_or("?"));
            return eng::HostValue{};
        },
        kSigOneText);
    // Drops the two lines of the first report; otherwise the list below would hold three.
    clearLog();
    GoogleAnalytics::sendScreen("Pellorin : BathView");
    EXPECT_EQ(reportLines(), std::vector<std::string>{"called"});
    EXPECT_EQ(received, std::vector<std::string>{"Pellorin : BathView"});
}
