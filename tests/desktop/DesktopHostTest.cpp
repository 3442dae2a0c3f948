// The desktop host answers every host call the game makes (none is "not found"), and keeps the listening
// state the window shows.
#include "desktop/DesktopHost.h"
#include "frame/GameApplication.h"
#include "frame/GoogleAnalytics.h"
#include "frame/demoClass.h"
#include "platform/host/HostCalls.h"
#include "platform/host/RecordingHost.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        eng::HostCalls::getInstance()->clearMethods();
        host_.registerMethods();
    }
    void TearDown() override { eng::HostCalls::getInstance()->clearMethods(); }
    DesktopHost host_;
};

TEST_F(DesktopHostTest, EveryCallOfTheGameIsHandled)
{
    struct Case {
        const char* call;
        std::function<void()> make;
    };
    const Case kCases[] = {
        {"AppActivity.startListening()", [] { demoClass::StartAnimation(); }},
        {"AppActivity.stopListnening()", [] { demoClass::StopAnimation(); }},
        {"AppActivity.startSound()", [] { demoClass::StartSound(); }},
        {"AppActivity.stopSound()", [] { demoClass::StopSound(); }},
        {"AppActivity.askpermission()", [] { demoClass::askpermission(); }},
        {"AppActivity.getInstance()", [] { demoClass::getInstance(); }},
        {"AppActivity.call_multilang(13)", [] { demoClass::My_LanguageCodeIs(13); }},
        {"AndroidJNI.SaveImageAndroidJNI(Image_Save.png)", [] { demoClass::Open_Share_Sheet(); }},
        {"AppActivityBase.showInterstitialAd()", [] { demoClass::ShowFullScreenAd(); }},
        {"GoogleAnalytics.sendScreen(Pellorin : BathView)", [] { GoogleAnalytics::sendScreen("Pellorin : BathView"); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.call);
        eng::RecordingHost recorded;
        c.make();
        const auto records = recorded.records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].call.toString(), c.call);
        EXPECT_TRUE(records[0].handled);
    }
}

TEST_F(DesktopHostTest, ListeningSoundLanguageAndShareFollowTheCalls)
{
    EXPECT_FALSE(host_.isListening());
    demoClass::StartAnimation();
    EXPECT_TRUE(host_.isListening());
    demoClass::StopAnimation();
    EXPECT_FALSE(host_.isListening());

    EXPECT_TRUE(host_.isSoundOn());
    demoClass::StopSound();
    EXPECT_FALSE(host_.isSoundOn());
    demoClass::StartSound();
    EXPECT_TRUE(host_.isSoundOn());

    EXPECT_EQ(host_.languageIndex(), -1);
    demoClass::My_LanguageCodeIs(42);
    EXPECT_EQ(host_.languageIndex(), 42);

    demoClass::Open_Share_Sheet();
    EXPECT_EQ(host_.shareCount(), 1);
}

} // namespace
