#include "tools/soakgen/SoakScript.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>
#include <sstream>

namespace {

struct Point {
    double x, y;
};

// Where the screens put their buttons, in window design units (layer points under the usual 0.8 scale in
// y already converted): title, hub and its panel, tutorial, rooms, kitchen, games' close buttons, rhymes.
constexpr Point kButtons[] = {
    {268, 263.2}, {62, 584.8},   {700, 900},   {100, 900},   {730, 226.4}, {175, 70.4},  {280, 70.4},
    {385, 70.4},  {490, 70.4},   {595, 70.4},  {700, 70.4},  {70, 70.4},   {235, 70.4},  {445, 70.4},
    {194, 70.4},  {324, 70.4},   {454, 70.4},  {584, 70.4},  {716, 662.4}, {716, 798.4}, {707, 953.6},
    {428, 80},    {362, 290.4},  {600, 504},   {413, 590},   {719, 972},   {684, 962},   {684, 956},
    {550, 255},   {275, 978.4},  {700, 920},   {384, 512},   {100, 422.4}, {81, 692},    {696, 772},
    {638, 264.8}, {364, 863.2},  {55, 654.4},  {383, 500},   {94, 938.4},  {707, 606.4}, {62, 534.4},
    {698, 611.2}, {434, 512},    {384, 300},   {232.7, 359.1}, {535.3, 601.7},
};

// The entry points a host may call, with the arguments a careless or hostile host might send.
constexpr const char* kNoArgumentEntryPoints[] = {
    "TalkingEventStartTalking", "TalkingEventEndTalking", "TalkingEventPlayTalking",
    "TalkingEventPlayEndedTalking", "videoCompleteCallBack", "isAdColonyAdAvailable", "AdColonyVideoShown",
    "saveShareCallback",
};
constexpr const char* kArgumentEntryPoints[] = {"downloadVideoSuccess", "ScaleMyView"};
constexpr const char* kOddArguments[] = {
    "Twinkal.3gp", "RainRain.3gp", "Oldmacdonald.3gp", "BabaBlackSheep.3gp", "Humpty.3gp", "-1", "0", "100",
    "2147483648", "-99999999999999999999", "1e308", "nan", "%s%n%x", "../../etc/passwd", "x'); drop table store;--",
    "\xc3\xa9\xe2\x98\x83", "abc",
};

class Generator {
public:
    explicit Generator(uint32_t seed) : random_(seed) {}

    std::string script(int events)
    {
        std::ostringstream out;
        out << "# soak script: " << events << " events\n";
        for (int i = 0; i < events; ++i)
            out << command() << '\n';
        return out.str();
    }

private:
    uint32_t below(uint32_t n) { return random_() % n; }
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); }
    static std::string number(double v)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", v);
        return text;
    }
    // The program takes points on the screen only.
    std::string point(const Point& p)
    {
        return number(std::clamp(p.x, 0.0, 768.0)) + " " + number(std::clamp(p.y, 0.0, 1024.0));
    }
    Point anywhere() { return {uniform(0, 768), uniform(0, 1024)}; }
    // Mostly a button, give or take a little; sometimes anywhere on the screen.
    Point target()
    {
        if (below(6) == 0)
            return anywhere();
        const Point& b = kButtons[below(std::size(kButtons))];
        return {b.x + uniform(-12, 12), b.y + uniform(-12, 12)};
    }

    std::string command()
    {
        const uint32_t roll = below(100);
        if (roll < 45)
            return "tap " + point(target());
        if (roll < 53)
            return "drag " + point(target()) + " " + point(target()) + " " + number(uniform(0.1, 1.0));
        if (roll < 55)
            return "back";
        if (roll < 61)
            return std::string("host ") + kNoArgumentEntryPoints[below(std::size(kNoArgumentEntryPoints))];
        if (roll < 65)
            return std::string("host ") + kArgumentEntryPoints[below(std::size(kArgumentEntryPoints))] + " " +
                   kOddArguments[below(std::size(kOddArguments))];
        if (roll < 67)
            return below(2) ? "background" : "foreground";
        if (roll < 69)
            return "accel " + number(uniform(-3, 3)) + " " + number(uniform(-3, 3)) + " " + number(uniform(-3, 3)) +
                   (below(2) ? " " + number(uniform(0.1, 1.0)) : "");
        if (roll < 71)
            return "wait " + number(uniform(1.0, 3.0));
        return "wait " + number(uniform(0.0, 0.5));
    }

    std::mt19937 random_;
};

} // namespace

std::string makeSoakScript(int events, uint32_t seed)
{
    return Generator(seed).script(events);
}
