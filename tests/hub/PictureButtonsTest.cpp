// The title screen's language and share buttons and the bedroom's rhyme button show pictures of their own and
// take a touch anywhere over them, as a finger lands, not only on their centres.
#include "HubFixture.h"

#include "hub/LanguageSelection.h"
#include "hub/MainScreen.h"
#include "rooms/SleepingView.h"

namespace {

using hub_test::HubTest;

enum class Screen { Title, Bedroom };

struct TouchCase {
    const char* what;
    Screen screen;
    eng::Vec2 point;     // in the screen's own space
    const char* opens;   // what the touch opens: a scene or popup class, "share sheet", or "" for nothing
};

const TouchCase kTouches[] = {
    {"language: upper left of its picture", Screen::Title, {22, 644}, "LanguageSelection"},
    {"language: lower right of its picture", Screen::Title, {104, 566}, "LanguageSelection"},
    {"share: upper right of its picture", Screen::Title, {104, 552}, "share sheet"},
    {"share: lower left of its picture", Screen::Title, {20, 474}, "share sheet"},
    {"where the two pictures meet, the language button is tested first", Screen::Title, {62, 559}, "LanguageSelection"},
    {"just above the language picture", Screen::Title, {62, 652}, ""},
    {"rhyme: lower left of its picture", Screen::Bedroom, {675, 829}, "Rymes_level_Screen"},
    {"rhyme: upper right of its picture", Screen::Bedroom, {758, 912}, "Rymes_level_Screen"},
};

class PictureButtonsTest : public HubTest {
protected:
    // The screen's layer, set up and settled (pop-in and zoom done, no idle pulse yet).
    eng::Node* show(Screen screen)
    {
        if (screen == Screen::Title) {
            switchTo(MainScreen::createScene());
        } else {
            isSleepingView = true;
            LastView = 6;
            switchTo(SleepingView::createScene());
        }
        game().stepSeconds(2);
        game().clearRecords();
        return screen == Screen::Title ? static_cast<eng::Node*>(game().find<MainScreen>())
                                       : static_cast<eng::Node*>(game().find<SleepingView>());
    }

    std::string opened()
    {
        if (game().runningSceneName() == "Rymes_level_Screen")
            return "Rymes_level_Screen";
        if (game().find<LanguageSelection>())
            return "LanguageSelection";
        if (game().hostCallCount("SaveImageAndroidJNI") > 0)
            return "share sheet";
        return "";
    }
};

TEST_F(PictureButtonsTest, ATouchAnywhereOnTheButtonsPictureOpensIt)
{
    for (const TouchCase& c : kTouches) {
        SCOPED_TRACE(c.what);
        eng::Node* layer = show(c.screen);
        ASSERT_NE(layer, nullptr);
        const eng::Vec2 w = layer->convertToWorldSpace(c.point);
        game().tap(w.x, w.y);
        game().stepSeconds(1.1); // the share sheet is asked for 1 s after the tap
        EXPECT_EQ(opened(), c.opens);
        game().stepSeconds(1); // input, switched off by the title's buttons, is back
    }
}

} // namespace
