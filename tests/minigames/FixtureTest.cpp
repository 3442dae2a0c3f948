// The fixture itself: a game pushed over the living room runs on top of it and pops back to it.
#include "MiniGameFixture.h"

#include "minigames/PaintView.h"

TEST_F(MiniGameTest, AGamePushedOverTheRoomPopsBackToIt)
{
    ASSERT_NE(open<PaintView>(), nullptr);
    EXPECT_EQ(scene(), "PaintView");
    eng::Director::getInstance()->popScene();
    h().step();
    EXPECT_EQ(scene(), "CareView");
}
