#pragma once
// The game's application object. The program makes one and calls it when it asks for the drawing-surface
// attributes, once the display exists (start-up), and when the app goes to the background and returns.
// Game thread only.
#include "platform/engine/Application.h"

class GameApplication : public eng::Application {
public:
    GameApplication();
    ~GameApplication() override;

    // Asks for 8-bit red, green, blue and alpha, a 24-bit depth and an 8-bit stencil buffer.
    void initGLContextAttrs() override;
    // Start-up: language, localised texts, persisted defaults, need decay since the last launch, layout
    // flags, design resolution 768 x 1024 (exact fit) at 60 frames per second, the title screen as the first
    // scene, and the host told to stop listening. Logs "Log 1" to "Log 8" on its way. Always returns true.
    bool applicationDidFinishLaunching() override;
    // Pauses the engine, every sound effect and the music (both volumes to 0), and the rhyme video while
    // the rhyme player is open.
    void applicationDidEnterBackground() override;
    // Resumes the engine, the effects, the music and the rhyme video (while the player is open); restores
    // the music volume when `music` is 1 and the effects volume when `effects` is 1.
    void applicationWillEnterForeground() override;

    // The language index of the device language (asked anew on each call), 13 when it is not in the table.
    static int getCurrentLanguageID();
    // Asks the host's activity base class for a full-screen advertisement ("showInterstitialAd").
    static void ShowFullScreenAd();
};
