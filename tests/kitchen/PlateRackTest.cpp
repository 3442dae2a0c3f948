// The plate rack: the plates built from the stock, paging the window of three, and the re-arrangement after
// a plate's last portion, checked against the window rule after every step.
#include "KitchenFixture.h"

#include <cstring>
#include <random>

namespace {

// The stock key of food j (0-based) as KitchenTest::stockFoods lays them out.
std::string foodKey(int j)
{
    // Eight items make a category: j 0 is item 1 of category 1, j 7 its item 8 and j 8 item 1 of
    // category 2.
    return FoodStock::key(1 + j / 8, 1 + j % 8);
}

} // namespace

// Tests of the rack by way of the table. run plays a single letter of a script and waits for the
// plates to settle, and expectWindowRule then compares every plate's place with the rack's own
// count and first plate. Because plate numbers shift when a plate is removed, window translates
// them back to the foods stocked at the start.
class PlateRackTest : public KitchenTest {
protected:
    // Runs one step of `ops`: 'n' right arrow, 'p' left arrow, '0'..'2' the plate in that slot fed its last
    // portion. Each waits until the plates have settled.
    void run(KitchenView* table, char op)
    {
        if (op == 'n' || op == 'p') {
            tapRoom(table, (op == 'n' ? table->rightArrow : table->leftArrow)->getPosition());
        } else {
            const int index = plateInSlot(table, op - '0');
            // A failed ASSERT leaves only this helper. The calling test goes on and records
            // further failures.
            ASSERT_GE(index, 0) << "no plate in slot " << op;
            dragTable(table, plateGrip(table, index), kMouth);
        }
        // A move of the plates locks input for 0.5 s, so a shorter wait would lose the next step
        // of the script.
        h().stepSeconds(0.55);
    }

    // The window rule: slot k shows plate (p + k) mod N and no other plate stands in a slot (N >= 3); with
    // fewer plates each slot shows a food plate or its default plate. Arrows only with four or more.
    void expectWindowRule(const KitchenView* table)
    {
        const int n = table->rack.plateCount();
        const int p = table->rack.firstPlate();
        EXPECT_EQ(table->rightArrow->isVisible(), n >= 4);
        EXPECT_EQ(table->leftArrow->isVisible(), n >= 4);
        for (int slot = 0; slot < 3; ++slot) {
            const int shown = plateInSlot(table, slot);
            if (n >= 3) {
                // The plates form a ring. With five plates and first plate 3, the slots show
                // plates 3, 4 and 0.
                EXPECT_EQ(shown, (p + slot) % n) << "slot " << slot << ", p " << p << ", N " << n;
            } else {
                EXPECT_EQ(table->rack.defaultPlate(slot + 1)->isVisible(), shown < 0) << "slot " << slot;
            }
        }
        for (int i = 0; i < n; ++i) {
            const eng::Vec2 at = table->rack.plates()[i].plate->getPosition();
            int slots = 0;
            // A plate counts as standing in a slot when it is less than 10 units from it. Each
            // plate has to be in exactly one slot or beyond the table's sides at 0 and 768, so
            // none may stop halfway.
            for (const eng::Vec2& s : PlateRack::kSlots)
                slots += at.distance(s) < 10;
            const bool waiting = at.x < 0 || at.x > 768;
            EXPECT_TRUE(slots == 1 || waiting) << "plate " << i << " stands at (" << at.x << ", " << at.y << ")";
        }
    }

    // The foods (0-based stock order at entry) in slots 0, 1, 2; -1 for an empty slot.
    std::vector<int> window(const KitchenView* table, int foods)
    {
        std::vector<int> out;
        for (int slot = 0; slot < 3; ++slot) {
            const int index = plateInSlot(table, slot);
            int food = -1;
            // The key identifies a food for good, while its index drops by one when an earlier
            // plate goes. After plate 0 of three is emptied, food 1 is at index 0. A negative
            // index skips the search and leaves -1.
            for (int j = 0; index >= 0 && j < foods; ++j)
                if (table->rack.plates()[index].key == foodKey(j))
                    food = j;
            out.push_back(food);
        }
        return out;
    }
};

TEST_F(PlateRackTest, BuildsOnePlatePerFoodInStockOrder)
{
    // Stocked out of order on purpose: the plates have to come out by category and then item. The
    // food with 0 portions must get no plate.
    stock(7, 8, 12);
    stock(1, 2, 1);
    stock(4, 1, 3);
    stock(5, 5, 2);
    stock(2, 3, 0);
    KitchenView* table = enterTable();
    ASSERT_NE(table, nullptr);
    const auto& plates = table->rack.plates();
    ASSERT_EQ(plates.size(), 4u);
    const char* const keys[] = {"Food_1_Item_2", "Food_4_Item_1", "Food_5_Item_5", "Food_7_Item_8"};
    const char* const labels[] = {"1", "3", "2", "12"};
    // The fourth plate has no slot and waits to the right of the table, whose edge is at 768.
    const eng::Vec2 places[] = {{122, 181}, {384, 181}, {646, 181}, {998.4f, 181}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(keys[i]);
        EXPECT_EQ(plates[i].key, keys[i]);
        EXPECT_EQ(plates[i].label->getString(), labels[i]);
        EXPECT_EQ(plates[i].plate->getPosition(), places[i]);
        EXPECT_EQ(plates[i].plate->getParent(), table->rack.plateLayer());
        EXPECT_FLOAT_EQ(plates[i].food->getScale(), 0.8f);
    }
    EXPECT_EQ(table->rack.plateLayer()->getLocalZOrder(), 2);
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(table->rack.defaultPlate(n)->isVisible());
    EXPECT_TRUE(table->rightArrow->isVisible());
    EXPECT_TRUE(table->leftArrow->isVisible());
}

TEST_F(PlateRackTest, PagingAndEmptyingKeepTheWindowRule)
{
    struct RackCase {
        const char* what;
        int foods;
        const char* ops;
        std::vector<int> window; // foods in slots 0, 1, 2 at the end
    };
    // For example, n1 with six foods turns the window from (0, 1, 2) to (1, 2, 3) and then empties
    // slot 1, which holds food 2. Foods 3 and 4 move up, giving (1, 3, 4). In nnn2 with five foods
    // the window is (3, 4, 0), so food 0 goes and food 1 takes its slot.
    const RackCase kCases[] = {
        {"five foods, forward three times", 5, "nnn", {3, 4, 0}},
        {"five foods, back from the start", 5, "p", {4, 0, 1}},
        {"five foods, forward round the ring", 5, "nnnnn", {0, 1, 2}},
        {"five foods, back round the ring", 5, "ppppp", {0, 1, 2}},
        {"four foods, back and forth", 4, "npnnppn", {1, 2, 3}},
        {"six foods, window (1, 2, 3), slot 1 emptied", 6, "n1", {1, 3, 4}},
        {"six foods, slot 2 emptied", 6, "2", {0, 1, 3}},
        {"five foods, last three shown, slot 1 emptied", 5, "nn1", {2, 4, 0}},
        {"five foods, window (3, 4, 0), slot 0 emptied", 5, "nnn0", {4, 0, 1}},
        {"five foods, window (3, 4, 0), slot 2 emptied (plate 0)", 5, "nnn2", {3, 4, 1}},
        {"five foods, window (4, 0, 1), slot 0 emptied", 5, "p0", {0, 1, 2}},
        {"five foods, window (4, 0, 1), slot 1 emptied", 5, "p1", {4, 1, 2}},
        {"four foods, one emptied: three fill the slots", 4, "n0", {0, 2, 3}},
        {"three foods, slot 0 emptied: the others stay", 3, "0", {-1, 1, 2}},
        {"six foods emptied down to one", 6, "01201", {-1, -1, 5}},
    };
    for (const RackCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case left. No case has more than six foods, so all of them are
        // in category 1.
        for (int j = 0; j < 8; ++j)
            stock(1, j + 1, 0);
        stockFoods(c.foods);
        // The meter starts low so that the pet never refuses: the longest script feeds five
        // portions, which takes it from 10 to 60.
        KitchenView* table = enterTable(10);
        ASSERT_NE(table, nullptr);
        h().stepSeconds(0.1);
        expectWindowRule(table);
        for (const char* op = c.ops; *op; ++op) {
            // The trace shows the script up to and including the current letter, such as n1 for
            // the second step.
            SCOPED_TRACE(std::string("after ") + std::string(c.ops, op + 1));
            run(table, *op);
            expectWindowRule(table);
        }
        // The window rule would hold for any first plate, so only this comparison shows that the
        // right foods are on display.
        EXPECT_EQ(window(table, c.foods), c.window);
    }
}

TEST_F(PlateRackTest, RandomPagesAndEmptiesKeepTheWindowRule)
{
    // A fixed seed gives the same sequence of numbers in every run, so a failure can be repeated
    // from its step number.
    std::mt19937 random(14);
    stockFoods(9);
    // An empty meter leaves room for all nine foods: 9 × 10 is 90, below the full 100 at which the
    // pet would refuse.
    KitchenView* table = enterTable(0);
    ASSERT_NE(table, nullptr);
    h().stepSeconds(0.1);
    int emptied = 0;
    for (int step = 0; step < 40 && table->rack.plateCount() > 0; ++step) {
        const int n = table->rack.plateCount();
        // With fewer than four plates the arrows are hidden, so only slots are drawn. Otherwise
        // four of the seven letters are page turns, which mixes windows that wrap with emptied
        // plates.
        const char* const choices = n >= 4 ? "nnpp012" : "012";
        char op = choices[random() % std::strlen(choices)];
        // With one or two plates left, the slot drawn may be empty. The step then goes to the
        // first slot that has a plate, and the loop condition makes sure there is one.
        if (op >= '0' && op <= '2' && plateInSlot(table, op - '0') < 0)
            op = char('0' + (plateInSlot(table, 0) >= 0 ? 0 : plateInSlot(table, 1) >= 0 ? 1 : 2));
        SCOPED_TRACE(std::string("step ") + std::to_string(step) + " op " + op);
        run(table, op);
        expectWindowRule(table);
        emptied += table->rack.plateCount() < n;
    }
    EXPECT_GE(emptied, 5) << "the run empties plates, not only pages";
}

TEST_F(PlateRackTest, PagingBackNeverSendsAPlateAcrossTheTable)
{
    stockFoods(8);
    KitchenView* table = enterTable();
    ASSERT_NE(table, nullptr);
    h().stepSeconds(0.1);
    // One page back and two forward end with plate 1 first, and leave plates waiting on the left
    // side of the table.
    for (char op : {'p', 'n', 'n'})
        run(table, op);
    std::vector<int> leftOfTable;
    for (int i = 0; i < table->rack.plateCount(); ++i)
        if (table->rack.plates()[i].plate->getPosition().x < 0)
            leftOfTable.push_back(i);
    ASSERT_FALSE(leftOfTable.empty());
    tapRoom(table, table->leftArrow->getPosition());
    // 32 frames are a little over the 0.5 s of the move, so each position on the way is looked at,
    // not just the end.
    for (int frame = 0; frame < 32; ++frame) {
        for (int i : leftOfTable) {
            const float x = table->rack.plates()[i].plate->getPosition().x;
            // The band reaches 100 beyond both edges, so that a plate counts as shown while part
            // of it may still be in view.
            const bool shown = x > -100 && x < 868;
            // Only the plate that becomes the first one may cross the band. It is known by the
            // rack's first plate while it moves and by slot 0 once it has arrived.
            const bool entering = plateInSlot(table, 0) == i || i == table->rack.firstPlate();
            EXPECT_TRUE(!shown || entering) << "plate " << i << " at x " << x;
        }
        h().step();
    }
    expectWindowRule(table);
}

TEST_F(PlateRackTest, PagingLocksInputForTheMoveAndLogsThePage)
{
    stockFoods(5);
    KitchenView* table = enterTable();
    ASSERT_NE(table, nullptr);
    h().stepSeconds(0.1);
    h().clearRecords();
    pressRoom(table, table->rightArrow->getPosition());
    EXPECT_FALSE(inputOn());
    EXPECT_TRUE(h().logContains("current_Page 1"));
    EXPECT_EQ(playedCount("Other button.mp3"), 1);
    EXPECT_NE(table->rightArrow->getActionByTag(kScaleInOutEffectTag), nullptr);
    // The lock lasts 30 frames: the press took the first, these are 28, and the single step below
    // is the 30th, in which input comes on. The checks around it would catch a lock one frame too
    // short or too long.
    h().stepSeconds(0.5 - 2.0 / 60);
    EXPECT_FALSE(inputOn());
    h().step();
    EXPECT_TRUE(inputOn());
}
