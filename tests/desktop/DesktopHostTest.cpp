// The desktop host answers every host call the game makes (none is "not found"), and keeps the listening
// state the window shows.
#include "desktop/DesktopHost.h"
#include "desktop/GameHooks.h"
#include "platform/store/UserDefault.h"
#include "frame/GameApplication.h"
#include "frame/GoogleAnalytics.h"
#include "frame/demoClass.h"
#include "platform/host/HostCalls.h"
#include "platform/host/RecordingHost.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

// The method table is shared by the process, so it is cleared before each test, to start from this
// host's methods alone, and again after it, while host_ still exists.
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
    // Pairs a game-side call with the text of the host call it must cause. The class and method
    // names have to match as spelled, stopListnening included.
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
        {"AppActivity.downloadVideo(Oldmacdonald.3gp)", [] { demoClass::downloadVideo("Oldmacdonald.3gp"); }},
        {"GoogleAnalytics.sendScreen(Pellorin : BathView)", [] { GoogleAnalytics::sendScreen("Pellorin : BathView"); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.call);
        // A new recorder for each case, so its records hold this case's call and no earlier one.
        eng::RecordingHost recorded;
        c.make();
        const auto records = recorded.records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].call.toString(), c.call);
        // The text alone would also match a call nobody answered; this checks that a registered
        // method took it.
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

    // -1 means that no language has been reported yet.
    EXPECT_EQ(host_.languageIndex(), -1);
    demoClass::My_LanguageCodeIs(42);
    EXPECT_EQ(host_.languageIndex(), 42);

    demoClass::Open_Share_Sheet();
    EXPECT_EQ(host_.shareCount(), 1);
}

// The game with the desktop host as the window runs it: downloads on, advanced after every frame.
class DesktopDownloads : public ::testing::Test {
protected:
    void SetUp() override
    {
        eng::HarnessConfig config = gameHarnessConfig();
        config.registerHostMethods = [this] { host_.registerMethods(); };
        // The hook may run while the harness is still being built, when harness_ is null, because
        // make_unique has not returned yet.
        config.afterFrame = [this] {
            if (harness_)
                host_.advanceDownloads(*harness_);
        };
        harness_ = std::make_unique<eng::Harness>(config);
        // Stops here if the launch failed, before downloads are pointed at the asset folder.
        ASSERT_TRUE(harness_->launched());
        host_.enableDownloads(harness_->assetDir());
    }
    // The harness's hooks reach host_ through this, so the harness goes first.
    void TearDown() override { harness_.reset(); }

    bool inDataDir(const std::string& name) const
    {
        return std::filesystem::exists(harness_->dataDir() + name);
    }
    static bool flag(const std::string& key) { return eng::UserDefault::getInstance()->getBoolForKey(key.c_str()); }
    // Gives an empty string for a file that cannot be opened, so two missing files would compare
    // equal. Check that the file exists before comparing.
    static std::string bytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    DesktopHost host_;
    std::unique_ptr<eng::Harness> harness_;
};

TEST_F(DesktopDownloads, ARequestCompletesTwoSecondsOfGameTimeLaterWithThePacksFile)
{
    demoClass::downloadVideo("RainRain.3gp");
    // One frame short of the delay, so neither the file nor the flag may be there yet; the step(1)
    // below makes it due.
    harness_->step(DesktopHost::kDownloadFrames - 1);
    EXPECT_FALSE(inDataDir("RainRain.3gp"));
    EXPECT_FALSE(flag("RainRain.3gp"));
    demoClass::downloadVideo("RainRain.3gp");   // asked again while pending
    harness_->step(1);
    ASSERT_TRUE(inDataDir("RainRain.3gp"));
    EXPECT_EQ(bytes(harness_->dataDir() + "RainRain.3gp"), bytes(harness_->assetDir() + "videos/RainRain.3gp"));
    EXPECT_TRUE(flag("RainRain.3gp"));
    // Long enough for a second download to finish as well, had the repeated request been queued on
    // its own.
    harness_->step(DesktopHost::kDownloadFrames * 2);
    EXPECT_EQ(harness_->logCount("RainRain.3gp ==> Downloaded"), 1) << "one report for both requests";
    EXPECT_EQ(host_.pendingDownloads(), 0);
}

TEST_F(DesktopDownloads, AVideoThePackLacksIsLoggedAndNeverCompletes)
{
    for (const char* name : {"NoSuchRhyme.3gp", "../manifest.tsv"}) {
        SCOPED_TRACE(name);
        demoClass::downloadVideo(name);
        // The refusal is logged at the request itself, before any frame is stepped.
        EXPECT_EQ(harness_->logCount(std::string("no video \"") + name + "\""), 1);
        // Stepping past the delay shows that the refused request was not queued for later.
        harness_->step(DesktopHost::kDownloadFrames * 2);
        EXPECT_FALSE(flag(name));
        EXPECT_EQ(harness_->logCount("==> Downloaded"), 0);
    }
    EXPECT_EQ(host_.pendingDownloads(), 0);
}

TEST_F(DesktopDownloads, AReportedVideoIsNeverWrittenThroughALinkAndARefusedOneIsNotCounted)
{
    namespace fs = std::filesystem;
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/tobble-outside-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path outside = pattern;
    std::ofstream(outside / "kept.3gp") << "kept";
    const fs::path data = harness_->dataDir();
    // gone.3gp is not created, so this link dangles. Writing through it would create the file
    // outside the data folder.
    fs::create_symlink(outside / "gone.3gp", data / "RainRain.3gp");
    fs::create_symlink(outside / "kept.3gp", data / "Oldmacdonald.3gp");

    struct Case {
        const char* what;
        std::string name;
        const char* video;   // the pack's video the name stands for
        bool written, counted;
        const char* says;    // the log's one line when refused
    };
    // The NUL name needs its length given: 18 characters, the zero byte and 4 more make 23.
    // Without it the string would end at the zero byte and become a plain, valid name.
    const Case kCases[] = {
        {"a plain name", "Twinkal.3gp", "Twinkal.3gp", true, true, nullptr},
        {"a dangling link", "RainRain.3gp", "RainRain.3gp", false, false, "RainRain.3gp: it is a symbolic link"},
        {"a link to a file", "Oldmacdonald.3gp", "Oldmacdonald.3gp", false, false,
         "Oldmacdonald.3gp: it is a symbolic link"},
        {"a NUL byte", std::string("BaBaBlackSheep.3gp\0.txt", 23), "BaBaBlackSheep.3gp", false, false,
         "\"BaBaBlackSheep.3gp\\x00.txt\" is not a plain file name"},
        {"a parent directory", "../IncyWincySpider.3gp", "IncyWincySpider.3gp", false, false,
         "\"../IncyWincySpider.3gp\" is not a plain file name"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Delivers at once, without the request and the delay, so the result of each name can be
        // checked right away.
        DesktopHost::deliverVideo(*harness_, c.name);
        // symlink_status looks at the link itself. Following it would report the link to kept.3gp
        // as a regular file and so as written.
        EXPECT_EQ(fs::is_regular_file(fs::symlink_status(data / c.video)), c.written);
        if (c.written) {
            EXPECT_EQ(bytes((data / c.video).string()), bytes(harness_->assetDir() + "videos/" + c.video));
        }
        EXPECT_EQ(flag(c.video), c.counted);
        // The key is passed as a C string, so for the NUL name it is cut at the zero byte and
        // reads the same flag as the check above.
        EXPECT_EQ(flag(c.name), c.counted);
        if (c.says) {
            EXPECT_EQ(harness_->logCount(c.says), 1);
        }
    }
    EXPECT_FALSE(fs::exists(outside / "gone.3gp")) << "written through the dangling link";
    // The link's target must keep its old content, which shows that the video was not written over
    // it.
    EXPECT_EQ(bytes((outside / "kept.3gp").string()), "kept");
    EXPECT_TRUE(fs::is_symlink(data / "RainRain.3gp") && fs::is_symlink(data / "Oldmacdonald.3gp"));
    // dataDir() ends in a slash, so the first parent_path() only drops that slash and the second
    // one climbs to the folder where "../" would have landed.
    EXPECT_FALSE(fs::exists(data.parent_path().parent_path() / "IncyWincySpider.3gp"));
    // Written or refused, no delivery may leave a temporary file behind in the data folder.
    for (const auto& entry : fs::directory_iterator(data))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << "a temporary left";
    fs::remove_all(outside);
}

TEST(DesktopHostDownloads, WithDownloadsOffNothingCompletesByItself)
{
    // Declared before the harness and so destroyed after it, since the harness's hooks refer to
    // this host.
    DesktopHost host;
    // Stays null until the harness is built, so a frame run during its construction skips the
    // download step.
    eng::Harness* running = nullptr;
    eng::HarnessConfig config = gameHarnessConfig();
    config.registerHostMethods = [&host] { host.registerMethods(); };
    config.afterFrame = [&] {
        if (running)
            host.advanceDownloads(*running);
    };
    eng::Harness h(config);
    running = &h;
    demoClass::downloadVideo("Twinkal.3gp");
    h.step(DesktopHost::kDownloadFrames * 2);
    // enableDownloads was not called on this host, so after twice the delay there is no pending
    // request, no file and no flag.
    EXPECT_EQ(host.pendingDownloads(), 0);
    EXPECT_FALSE(std::filesystem::exists(h.dataDir() + "Twinkal.3gp"));
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("Twinkal.3gp"));
}

} // namespace
