// Every screen in its heaviest state: the logic step of one frame (the game's update at 1/60 s, nothing
// drawn) and the drawing of one frame (the scene visited, drawn and finished on GL, llvmpipe headless), beside
// the same two figures for an empty scene in the same run. scripts/bench.sh prints them as ratios.
//
// A screen is one row of kScreens: its name, the tour-language lines that lead there from the title screen
// (see desktop/tour.txt), and optionally a last step in code with a check that the state was reached.
#include "bench/ScriptPlay.h"
#include "hub/HUDLayer.h"
#include "hub/LanguageSelection.h"
#include "minigames/FlappyFruit_Level3.h"
#include "minigames/Foot_ball.h"
#include "minigames/Fruit_Crush_Game.h"
#include "minigames/JigsawPuzzle.h"
#include "minigames/JumpingGame.h"
#include "minigames/Memory_Playarea.h"
#include "minigames/PaintView.h"
#include "minigames/PumpkinMaker.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/render/Renderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "rooms/DressupView.h"
#include "rooms/ToiletView.h"

#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using Harness = eng::Harness;

// From the title screen into the living room on the first visit, the hub's tutorial closed: the tour's
// opening, up to its first room button.
const std::string kHouse = benchscript::tourPart("", "# Each room through the hub's buttons");

std::string house(const std::string& then)
{
    return kHouse + then;
}

// Pushes a game over the living room as the hub's tiles do; true once it runs.
template <typename Game>
bool pushGame(Harness& h)
{
    eng::Director::getInstance()->pushScene(Game::createScene());
    h.stepSeconds(2);
    return h.find<Game>() != nullptr;
}

struct Screen {
    const char* name;
    std::string script;
    // A last step in code, false when the state was not reached (nullptr: none).
    std::function<bool(Harness&)> finish;
};

const Screen kScreens[] = {
    {"title", "wait 3", nullptr},
    {"loading", "wait 3\ntap 268 263.2\nwait 1.5", nullptr},
    {"living_room_pet_talking",
     house("host TalkingEventStartTalking\nwait 1\nhost TalkingEventPlayTalking\nwait 0.2"), nullptr},
    {"bath_with_foam",
     house("tap 595 70.4\nwait 2\ndrag 638 264.8 300 342.4 0.6\nwait 0.3\ndrag 638 264.8 400 462.4 0.6\n"
           "wait 0.3\ndrag 638 264.8 300 582.4 0.6\nwait 0.3\ndrag 638 264.8 470 582.4 0.6\nwait 0.3"),
     nullptr},
    // Every category stepped once, as the tour dresses the pet.
    {"dress_up_outfit", house(benchscript::tourPart("# Dress-up room", "# Bath:")),
     [](Harness& h) {
         DressupView* room = h.find<DressupView>();
         return room && room->itemIndex(DressupView::Category::Shoes) > 0;
     }},
    // The pet's need plays the toilet scene: a skeleton of its own in the pet's place.
    {"toilet_scene", house("tap 490 70.4\nwait 2"),
     [](Harness& h) {
         ToiletView* room = h.find<ToiletView>();
         return room && ((room->backView && room->backView->isVisible()) ||
                         (room->toiletCharacter && room->toiletCharacter->isVisible()));
     }},
    {"bedroom_dark_particles", house("tap 700 70.4\nwait 2\ntap 720 502.4\nwait 6"), nullptr},
    {"disco_dancing", house("tap 716 662.4\nwait 2.5\ntap 428 80\nwait 0.5"), nullptr},
    {"hub_panel_open", house(""),
     [](Harness& h) {
         HUDLayer* hud = h.find<HUDLayer>();
         if (!hud)
             return false;
         h.tap(hud->miniGameButton);
         h.stepSeconds(1);
         return hud->isMiniGamePanelOpen;
     }},
    {"language_picker", "wait 3\ntap 62 584.8\nwait 1.5",
     [](Harness& h) { return h.find<LanguageSelection>() != nullptr; }},
    {"kitchen_table", house("tap 385 70.4\nwait 1.5"), nullptr},
    {"kitchen_stall", house("tap 385 70.4\nwait 1.5\ntap 362 290.4\nwait 1.5"), nullptr},
    {"kitchen_picker_copies_flying",
     house("tap 385 70.4\nwait 1.5\ntap 362 290.4\nwait 1.5\ntap 600 504\nwait 1.5\ntap 413 590\nwait 0.8\n"
           "tap 413 590\nwait 0.8\ntap 413 590\nwait 0.2"),
     nullptr},
    {"memory_game", house(""), pushGame<Memory_Playarea>},
    {"snowman_maker", house(""), pushGame<PumpkinMaker>},
    {"jigsaw", house(""), pushGame<JigsawPuzzle>},
    {"colouring_book", house(""), pushGame<PaintView>},
    {"flying_game", house(""), pushGame<FlappyFruit_Level3>},
    {"football_game", house(""), pushGame<Foot_ball>},
    {"fruit_slicing", house(""), pushGame<Fruit_Crush_Game>},
    {"jumping_game", house(""), pushGame<JumpingGame>},
    {"rhyme_list", house("tap 700 70.4\nwait 2\ntap 716 798.4\nwait 1.5"), nullptr},
    {"rhyme_player", house("host downloadVideoSuccess Twinkal.3gp\ntap 700 70.4\nwait 2\ntap 716 798.4\nwait 1.5\n"
                           "tap 550 255\nwait 1.5"),
     nullptr},
};

// A launched game brought to `screen`'s state; nullptr (and the reason in `error`) when it was not reached.
std::unique_ptr<Harness> reach(const Screen& screen, std::string& error)
{
    auto h = std::make_unique<Harness>(gameHarnessConfig());
    if (!h->launched()) {
        error = "the game did not launch";
        return nullptr;
    }
    h->step();
    if (!benchscript::play(*h, screen.script, &error))
        return nullptr;
    if (screen.finish && !screen.finish(*h)) {
        error = std::string(screen.name) + ": state not reached";
        return nullptr;
    }
    return h;
}

// A launched game showing an empty scene.
std::unique_ptr<Harness> emptyScene()
{
    auto h = std::make_unique<Harness>(gameHarnessConfig());
    h->step();
    eng::Director::getInstance()->replaceScene(eng::Scene::create());
    h->step(2);
    return h;
}

void drawFrames(benchmark::State& state, Harness& h)
{
    if (!h.renderFrame()) {
        state.SkipWithError("no GL context");
        return;
    }
    glFinish(); // the first frame uploads textures and rasterises labels
    for (auto _ : state) {
        h.renderFrame();
        glFinish();
    }
    state.counters["drawCalls"] = eng::Renderer::getInstance()->getStats().drawCalls;
}

// One second of game time: the state lasts through it.
constexpr int kLogicFrames = 60;

// The harness in `screen`'s state (the empty scene for nullptr), labelled with the running scene; nullptr
// once the benchmark is marked skipped.
std::unique_ptr<Harness> prepare(benchmark::State& state, const Screen* screen)
{
    std::string error;
    auto h = screen ? reach(*screen, error) : emptyScene();
    if (!h)
        state.SkipWithError(error.c_str());
    else
        state.SetLabel(h->runningSceneName());
    return h;
}

void BM_Logic(benchmark::State& state, const Screen* screen)
{
    if (auto h = prepare(state, screen))
        for (auto _ : state)
            h->step();
}

void BM_Draw(benchmark::State& state, const Screen* screen)
{
    if (auto h = prepare(state, screen))
        drawFrames(state, *h);
}

const bool kRegistered = [] {
    benchmark::RegisterBenchmark("BM_Logic/empty", BM_Logic, nullptr)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(kLogicFrames);
    benchmark::RegisterBenchmark("BM_Draw/empty", BM_Draw, nullptr)->Unit(benchmark::kMillisecond);
    for (const Screen& s : kScreens) {
        benchmark::RegisterBenchmark(("BM_Logic/" + std::string(s.name)).c_str(), BM_Logic, &s)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(kLogicFrames);
        benchmark::RegisterBenchmark(("BM_Draw/" + std::string(s.name)).c_str(), BM_Draw, &s)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
