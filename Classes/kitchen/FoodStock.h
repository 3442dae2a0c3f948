#pragma once
// The persisted food stock: one int per food under "Food_<category>_Item_<item>" (category 1..7, item 1..8),
// the number of portions picked and not yet eaten. A key never written reads 0. The shelf picker adds one
// portion per pick, the kitchen table takes one per portion eaten; every write is flushed. Game thread only.
#include <string>

class FoodStock {
public:
    // The number of categories and of items per category.
    static constexpr int kCategories = 7;
    static constexpr int kItems = 8;

    // The store key of one food: "Food_%d_Item_%d".
    static std::string key(int category, int item);
    // The picture of one food on a plate and in flight: "KItchen_view_%d_%d.png".
    static std::string picture(int category, int item);
    // The portions in stock under `key`; 0 when the key was never written.
    static int count(const std::string& key);
    // One portion more of (category, item), flushed; logs "key %s val %d" with the count before it.
    // Returns the new count.
    static int add(int category, int item);
    // One portion less under `key`, flushed, never below 0; logs "Key %s". Returns the new count.
    static int take(const std::string& key);
};
