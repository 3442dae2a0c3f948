#pragma once
// The dress-up room, room number 2: five category buttons (dress, hand object, glasses, cap, shoes) step the
// pet's outfit to the next item by switching skeleton slots, with a sparkle and one of two dress reactions.
// Nothing is stored: every pet starts in the default outfit. While the room is shown isDressupView is true
// (the pet ignores taps on its body and may idle with the dress animations). Game thread only.
#include "rooms/RoomLayer.h"

namespace eng {
class Sprite;
}

class DressupView : public RoomLayer {
public:
    // The outfit categories, in the order the buttons are tested.
    enum class Category { Dress, Hand, Shoes, Glasses, Cap };

    // A new scene holding a new dress-up room.
    static eng::Scene* createScene();
    // A new dress-up room (autoreleased); nullptr when the base layer cannot be set up.
    ENG_CREATE_FUNC(DressupView)
    DressupView();

    // The pet's dress reaction: "Dress1" or "Dress2" (random) with its sound, then the idle choice and 0.5 s
    // later listening; nothing while track 0 already plays one of them.
    void Animation();
    // Forwards to the pet: its idle choice / its start_Animation.
    void IdleAnimationDress();
    void StartAnimationDress();

    // The category's button (a child of the room) and its item counter.
    eng::Sprite* button(Category category) const;
    int itemIndex(Category category) const;

protected:
    void layOutScenery() override;
    void setRoomFlags() override;
    void touchEnded() override;

private:
    // Applies the category's next item; returns whether the sparkle and the reaction follow.
    bool stepDress();
    bool stepHand();
    bool stepShoes();
    bool stepGlasses();
    bool stepCap();
    void showCap(int n);
    void press(Category category);

    eng::Sprite* dressButton_ = nullptr;
    eng::Sprite* handButton_ = nullptr;
    eng::Sprite* glassesButton_ = nullptr;
    eng::Sprite* capButton_ = nullptr;
    eng::Sprite* shoesButton_ = nullptr;
    int capIndex = 0;
    int dressIndex = 0;
    int glassesIndex = 0;
    int handIndex = 0;
    int shoesIndex = 0;
};
