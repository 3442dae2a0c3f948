#pragma once
// The kitchen table's plate rack: one food plate per food in stock, three plate slots on the table and a
// circular window of three food plates over them, paged one plate at a time.
//
// Window rule: with N food plates and first plate index p, slot k (0, 1, 2) shows plate (p + k) mod N when N
// is 3 or more; every other plate waits off the table, right (x 998.4 or 1228.8) or left (x -600). With
// fewer than three plates the plates keep their slots and empty default plates fill the others.
//
// The rack builds its nodes into the table layer: the three default plates at z 0 and the food plate layer
// at z 2 (at the table's origin, unscaled), which holds every food plate. The table owns them as children;
// the rack only points at them. Every plate move is a straight 0.5 s move. Game thread only.
#include "platform/base/Vec2.h"

#include <array>
#include <string>
#include <vector>

namespace eng {
class Label;
class Layer;
class Node;
class Sprite;
}

// One food plate and what it carries.
struct FoodPlate {
    // The plate (child of the food plate layer), its food (resting at the plate's centre), the count badge
    // drawn over the food, and the count label on the badge.
    eng::Sprite* plate = nullptr;
    eng::Sprite* food = nullptr;
    eng::Sprite* badge = nullptr;
    eng::Label* label = nullptr;
    // The stock key the plate was built from.
    std::string key;
    // The portions left on the plate, the number the label shows.
    int count = 0;
};

class PlateRack {
public:
    // The three plate slots on the table.
    static constexpr std::array<eng::Vec2, 3> kSlots{eng::Vec2(122, 178), eng::Vec2(384, 181), eng::Vec2(646, 181)};
    // Where waiting plates stand: right of the table (1.3 and 1.6 window widths) and left of it.
    static constexpr float kWaitRight = 998.4f;
    static constexpr float kEnterRight = 1228.8f;
    static constexpr float kEnterLeft = -600;
    // Seconds of every plate move.
    static constexpr float kMoveSeconds = 0.5f;

    // Builds the default plates and the food plate layer into `table`, then one food plate per stock key
    // above 0 (category 1..7, item 1..8 in that order), placed in the slots and waiting on the right; the
    // default plates under food plates are hidden. Logs "counter===%d" with N. Call once.
    void build(eng::Node* table);

    // The number of food plates N.
    int plateCount() const { return int(plates_.size()); }
    // The first plate index p (the plate in slot 0 while N is 3 or more).
    int firstPlate() const { return first_; }
    // The food plates in stock order.
    std::vector<FoodPlate>& plates() { return plates_; }
    const std::vector<FoodPlate>& plates() const { return plates_; }
    // Default plate n (1..3, the one of slot n - 1); nullptr for another n or before build().
    eng::Sprite* defaultPlate(int n) const;
    // The layer holding the food plates; nullptr before build().
    eng::Layer* plateLayer() const { return plateLayer_; }

    // Pages the window one plate forward / back (meaningful while N is 4 or more).
    void pageForward();
    void pageBack();
    // Takes plate `index` out of the rack (its nodes stay where they are); later plates move down one
    // index. Nothing for an index out of range.
    void remove(int index);
    // Re-arranges after a removal: `removedAt` is where the removed plate stood (always in a slot). With
    // three plates left they fill the three slots; with fewer the emptied slot shows its default plate;
    // with more the window rule is restored, p stepping back when the removed plate came before it.
    void arrange(const eng::Vec2& removedAt);

private:
    void addPlate(eng::Node* layer, int category, int item, int count);
    eng::Sprite* plateNode(int index) const;
    void moveTo(int index, const eng::Vec2& target);
    void enterFromRight(int index, const eng::Vec2& target);
    void enterFromLeft(int index, const eng::Vec2& target);
    void jumpToX(int index, float x);

    std::vector<FoodPlate> plates_;
    std::array<eng::Sprite*, 3> defaultPlates_{};
    eng::Layer* plateLayer_ = nullptr;
    int first_ = 0;
};
