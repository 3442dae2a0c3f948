#include "tools/soakgen/SoakScript.h"

#include "rhymes/RhymeTable.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <span>
#include <sstream>

namespace {

struct Point {
    double x, y;
};

// The named buttons: those the walks go through and those of the hub and the dress-up room. Screens scaled
// 0.8 in y about the centre (the title, the rooms and their hub) show a point (x, y) of their own at
// (x, 512 + (y - 512) * 0.8); the rhyme list is not scaled.
constexpr SoakTarget kTitlePlay{"title: play", 268, 263.2};
constexpr SoakTarget kTitleLanguage{"title: language", 62, 584.8};
constexpr SoakTarget kTitleShare{"title: share", 62, 514.4};
constexpr SoakTarget kHubHome{"hub: home", 70, 950.4};
constexpr SoakTarget kHubMiniGames{"hub: mini-games", 70, 70.4};
constexpr SoakTarget kHubLivingRoom{"hub: living room", 175, 70.4};
constexpr SoakTarget kHubBedroom{"hub: bedroom", 700, 70.4};
constexpr SoakTarget kHubIndoor{"hub: indoor page", 235, 70.4};
constexpr SoakTarget kHubOutdoor{"hub: outdoor page", 445, 70.4};
constexpr SoakTarget kHubTiles[] = {
    {"hub: tile 1", 194, 70.4}, {"hub: tile 2", 324, 70.4}, {"hub: tile 3", 454, 70.4}, {"hub: tile 4", 584, 70.4},
};
// The two close buttons overlap the bath button's ring: these points lie above it.
constexpr SoakTarget kHubPageClose{"hub: page close", 630, 126.4};
constexpr SoakTarget kHubPanelClose{"hub: panel close", 574, 122.4};
constexpr SoakTarget kOtherRoomButtons[] = {
    {"hub: dress-up", 280, 70.4}, {"hub: kitchen", 385, 70.4}, {"hub: toilet", 490, 70.4}, {"hub: bath", 595, 70.4},
};
constexpr SoakTarget kLivingRoomDrum{"living room: drum", 716, 662.4};
constexpr SoakTarget kDressupButtons[] = {
    {"dress-up: dress", 81, 692},     {"dress-up: hand", 81, 532}, {"dress-up: shoes", 696, 452},
    {"dress-up: glasses", 696, 772}, {"dress-up: cap", 696, 612},
};
constexpr SoakTarget kKitchenFood{"kitchen: food button", 362, 290.4};
constexpr SoakTarget kStallSection{"food stall: section 3", 600, 504};
constexpr SoakTarget kBedroomRhymes{"bedroom: rhymes", 716, 798.4};
constexpr SoakTarget kListRhymes[] = {
    {"rhyme list: rhyme 1", 225, 795}, {"rhyme list: rhyme 2", 525, 795}, {"rhyme list: rhyme 3", 375, 530},
    {"rhyme list: rhyme 4", 240, 255}, {"rhyme list: rhyme 5", 550, 255},
};

// Other buttons of the screens, in window design units (layer points under the usual 0.8 scale in y already
// converted): the hub's tutorial, the rooms, kitchen, games' close buttons, the rhyme player, the picker.
constexpr Point kOtherButtons[] = {
    {100, 900},   {730, 226.4}, {707, 953.6}, {428, 80},    {413, 590},
    {719, 972},   {684, 962},   {684, 956},   {275, 978.4}, {700, 920},   {700, 900},   {384, 512},
    {100, 422.4}, {638, 264.8}, {364, 863.2}, {55, 654.4},  {383, 500},   {94, 938.4},  {707, 606.4},
    {434, 512},   {384, 300},   {232.7, 359.1}, {535.3, 601.7},
};

// The entry points a host may call, with the arguments a careless or hostile host might send.
constexpr const char* kNoArgumentEntryPoints[] = {
    "TalkingEventStartTalking", "TalkingEventEndTalking", "TalkingEventPlayTalking",
    "TalkingEventPlayEndedTalking", "videoCompleteCallBack", "isAdColonyAdAvailable", "AdColonyVideoShown",
    "saveShareCallback",
};
constexpr const char* kArgumentEntryPoints[] = {"downloadVideoSuccess", "ScaleMyView"};
constexpr const char* kOddArguments[] = {
    "-1", "0", "100", "2147483648", "-99999999999999999999", "1e308", "nan", "%s%n%x", "../../etc/passwd",
    "x'); drop table store;--", "\xc3\xa9\xe2\x98\x83", "abc",
};

std::vector<SoakTarget> namedTargets()
{
    std::vector<SoakTarget> all = {kTitlePlay,     kTitleLanguage, kTitleShare,   kHubHome,
                                   kHubMiniGames,  kHubLivingRoom, kHubBedroom,   kHubIndoor,
                                   kHubOutdoor,    kHubPageClose,  kHubPanelClose, kBedroomRhymes,
                                   kKitchenFood,   kStallSection,  kLivingRoomDrum};
    using Group = std::span<const SoakTarget>;
    for (Group group : {Group(kHubTiles), Group(kOtherRoomButtons), Group(kDressupButtons), Group(kListRhymes)})
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

std::vector<std::string> videoNames()
{
    std::vector<std::string> names;
    for (int number = kFirstRhyme; number <= kLastRhyme; ++number)
        names.push_back(rhyme(number).file);
    return names;
}

class Generator {
public:
    explicit Generator(uint32_t seed) : random_(seed) {}

    std::string script(int events)
    {
        std::vector<std::string> commands;
        commands.reserve(size_t(events));
        while (int(commands.size()) < events) {
            // A walk counts one event per command; the last one may be cut short.
            if (below(100) < 3)
                walk(commands);
            else
                commands.push_back(command());
        }
        commands.resize(size_t(events));
        std::ostringstream out;
        out << "# soak script: " << events << " events\n";
        for (const std::string& c : commands)
            out << c << '\n';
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
    static std::string point(const Point& p)
    {
        return number(std::clamp(p.x, 0.0, 768.0)) + " " + number(std::clamp(p.y, 0.0, 1024.0));
    }
    Point anywhere() { return {uniform(0, 768), uniform(0, 1024)}; }
    Point nearby(const Point& b) { return {b.x + uniform(-12, 12), b.y + uniform(-12, 12)}; }
    // Mostly a button, give or take a little; sometimes anywhere on the screen.
    Point target()
    {
        if (below(6) == 0)
            return anywhere();
        const size_t named = targets_.size();
        const size_t pick = below(uint32_t(named + std::size(kOtherButtons)));
        if (pick < named)
            return nearby({targets_[pick].x, targets_[pick].y});
        return nearby(kOtherButtons[pick - named]);
    }
    std::string oddArgument()
    {
        const size_t pick = below(uint32_t(videos_.size() + std::size(kOddArguments)));
        return pick < videos_.size() ? videos_[pick] : kOddArguments[pick - videos_.size()];
    }

    // A tap on `button`, then time for what it starts.
    static void tapThenWait(std::vector<std::string>& out, const SoakTarget& button, double seconds)
    {
        out.push_back("tap " + point({button.x, button.y}));
        out.push_back("wait " + number(seconds));
    }

    // A page a game was started from stays open over the room buttons, and closing it shows the panel.
    static void showRoomButtons(std::vector<std::string>& out)
    {
        tapThenWait(out, kHubPageClose, 0.5);
        tapThenWait(out, kHubPanelClose, 0.5);
    }

    // A walk from wherever the hub is (any care room) into a mini-game, the rhyme list and player, the
    // kitchen's stall and shelf picker, or the language picker: the screens that need several right taps in a row.
    void walk(std::vector<std::string>& out)
    {
        // As a child would find it: in the foreground, the view at its full size (odd ScaleMyView arguments
        // squash it out of reach of every button).
        out.push_back("foreground");
        out.push_back("host ScaleMyView 99");
        out.push_back("wait 0.6");
        const uint32_t where = below(11);
        if (where < 8) {
            // The tiles take touches in the living room only, with the panel open on their page.
            showRoomButtons(out);
            tapThenWait(out, kHubLivingRoom, 1.5);
            tapThenWait(out, kHubMiniGames, 0.5);
            tapThenWait(out, where < 4 ? kHubIndoor : kHubOutdoor, 0.5);
            tapThenWait(out, kHubTiles[where % 4], 2);
        } else if (where == 8) {
            const uint32_t rhymeIndex = below(uint32_t(videos_.size()));
            // The list opens the player on a rhyme the host has reported as downloaded.
            out.push_back("host downloadVideoSuccess " + videos_[rhymeIndex]);
            showRoomButtons(out);
            tapThenWait(out, kHubBedroom, 1.5);
            tapThenWait(out, kBedroomRhymes, 1.5);
            tapThenWait(out, kListRhymes[rhymeIndex % std::size(kListRhymes)], 2);
        } else if (where == 9) {
            // The table's food button is out while no plate is left; the stall's sections grow for 1 s.
            showRoomButtons(out);
            tapThenWait(out, kOtherRoomButtons[1], 1.5);
            tapThenWait(out, kKitchenFood, 1.5);
            tapThenWait(out, kStallSection, 1.5);
        } else {
            tapThenWait(out, kHubHome, 3);
            tapThenWait(out, kTitleLanguage, 1.5);
        }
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
                   oddArgument();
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
    const std::vector<SoakTarget>& targets_ = soakNamedTargets();
    const std::vector<std::string>& videos_ = soakVideoNames();
};

} // namespace

const std::vector<SoakTarget>& soakNamedTargets()
{
    static const std::vector<SoakTarget> targets = namedTargets();
    return targets;
}

const std::vector<std::string>& soakVideoNames()
{
    static const std::vector<std::string> names = videoNames();
    return names;
}

std::string makeSoakScript(int events, uint32_t seed)
{
    return Generator(seed).script(events);
}
