#pragma once
#include <string>

namespace eng {

// The game's application object: the program creates exactly one (a subclass) and calls its hooks.
// Game thread only.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application object alive now, or nullptr.
    static Application* getInstance();

    // Asked before the drawing surface exists: set the attributes (GLView::setGLContextAttrs).
    virtual void initGLContextAttrs() {}
    // The display exists: set up and run the first scene. Returns false when start-up failed.
    virtual bool applicationDidFinishLaunching() = 0;
    // The app went to the background (stop animation, pause sound).
    virtual void applicationDidEnterBackground() {}
    // The app is coming back to the foreground.
    virtual void applicationWillEnterForeground() {}

    // The device language as a lower-case code ("en" unless the program set another).
    std::string getCurrentLanguageCode() const { return languageCode_; }
    // Set by the program (--lang).
    void setCurrentLanguageCode(const std::string& code) { languageCode_ = code; }

    // Frame interval asked for (forwards to the director).
    void setAnimationInterval(double interval);

private:
    std::string languageCode_ = "en";
};

} // namespace eng
