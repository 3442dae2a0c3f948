/*
 * Keeps the portion counts in UserDefault and builds the key and picture names from a category and
 * an item. add and take both read the old value through count, store the new one and flush before
 * returning it.
 */
#include "kitchen/FoodStock.h"

#include "platform/base/Log.h"
#include "platform/store/UserDefault.h"

#include <algorithm>
#include <cstdio>

std::string FoodStock::key(int category, int item)
{
    return "Food_" + std::to_string(category) + "_Item_" + std::to_string(item);
}

std::string FoodStock::picture(int category, int item)
{
    char name[64];
    std::snprintf(name, sizeof name, "KItchen_view_%d_%d.png", category, item);
    return name;
}

int FoodStock::count(const std::string& key)
{
    return eng::UserDefault::getInstance()->getIntegerForKey(key, 0);
}

int FoodStock::add(int category, int item)
{
    const std::string name = key(category, item);
    const int before = count(name);
    eng::UserDefault* store = eng::UserDefault::getInstance();
    store->setIntegerForKey(name, before + 1);
    store->flush();
    eng::log("key %s val %d", name.c_str(), before);
    return before + 1;
}

int FoodStock::take(const std::string& key)
{
    eng::log("Key %s", key.c_str());
    // A key that holds 0, or was never written, gives max(0, -1) = 0, and that 0 is still stored.
    const int after = std::max(0, count(key) - 1);
    eng::UserDefault* store = eng::UserDefault::getInstance();
    store->setIntegerForKey(key, after);
    store->flush();
    return after;
}
