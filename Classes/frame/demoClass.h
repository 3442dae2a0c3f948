#pragma once
// The game's calls into the host: static methods of the host's classes, reached through the engine's
// host-call facility (class paths in HostClasses.h). Calls are fire-and-forget: a method the host lacks is
// logged by the facility and skipped, and the caller is not told. None returns a value. Game thread only.

class demoClass {
public:
    demoClass() = delete;

    // Asks the host to start listening to the microphone (AppActivity.startListening).
    static void StartAnimation();
    // Asks the host to stop listening (AppActivity.stopListnening).
    static void StopAnimation();
    // Tells the host the sound is switched on (AppActivity.startSound).
    static void StartSound();
    // Tells the host the sound is switched off (AppActivity.stopSound).
    static void StopSound();
    // Asks the host for its permission (AppActivity.askpermission).
    static void askpermission();
    // Calls the host's instance method (AppActivity.getInstance); its result is ignored.
    static void getInstance();
    // Hands the language index to the host as decimal text (AppActivity.call_multilang("13")).
    static void My_LanguageCodeIs(int index);
    // Asks the host to share the screenshot "Image_Save.png" of the writable directory
    // (AndroidJNI.SaveImageAndroidJNI).
    static void Open_Share_Sheet();
    // Asks the host for a full-screen advertisement, through GameApplication::ShowFullScreenAd.
    static void ShowFullScreenAd();
    // Asks the host to fetch a rhyme video (AppActivity.downloadVideo(name)); nothing comes back: a finished
    // download arrives later through the downloadVideoSuccess entry point. A null name is ignored.
    static void downloadVideo(const char* name);
    // Rescales the running scene to ScalePixels / 100 vertically, hanging from its top edge, over 0.5 s and
    // writes "Scale_Ratio"; nothing when no scene runs or the scene already has that vertical scale.
    static void ScaleMyView_Global();
};
