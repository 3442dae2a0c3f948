#pragma once
// The native entry points the host calls, exported as plain C functions, and a by-name dispatcher for the
// program's `host NAME [ARG]` script line and the test harness. Every entry point is safe from any host
// thread: it touches only the store (each write flushed), the log and the platform message box. ScaleMyView
// alone changes the scene, and hands that work to the game thread.
#include <string>

extern "C" {

// Logs "TalkingEventStartTalking" and sets the bool key of that name.
void TalkingEventStartTalking();
// Logs "TalkingEventEndTalking" and sets the bool key of that name.
void TalkingEventEndTalking();
// Logs "TalkingEventPlayTalking" and sets the bool key of that name.
void TalkingEventPlayTalking();
// Logs "TalkingEventPlayEndedTalking" and sets the bool key of that name.
void TalkingEventPlayEndedTalking();
// A rhyme video `name` arrived: logs "<name> ==> Downloaded" and "VideoName <name>", sets the bool key
// `name`, and "isRhymesViewSuccess" too while the key "isRhymesView" is true. A null name is logged and
// ignored.
void downloadVideoSuccess(const char* name);
// A video played to its end: logs "VideoCompleteCallBack" and sets the bool key of that name.
void videoCompleteCallBack();
// Rescales the running scene vertically to (percent + 1) / 100 (see demoClass::ScaleMyView_Global).
// `percent` is read like atoi but clamped to the int range (null, empty or non-numeric: 0). The work runs
// on the game thread at the start of the next frame, and does nothing when no scene runs then.
void ScaleMyView(const char* percent);
// A rewarded video is available: message box "AdColony ad Available"; sets "isAdColonyAdAvailable".
void isAdColonyAdAvailable();
// A rewarded video was shown: message box "AdColony Video Compelte"; clears "isAdColonyAdAvailable".
void AdColonyVideoShown();
// A share finished: logs "Sharing Done".
void saveShareCallback();

} // extern "C"

// Calls the entry point named `name` (exactly as above) with `arg` (ignored by those without an argument);
// false, and nothing called, for an unknown name. Any thread.
bool callNativeEntryPoint(const std::string& name, const std::string& arg = "");

// `text` read like atoi (leading blanks, optional sign, digits; 0 without digits) but clamped to the int
// range instead of overflowing; null reads as 0. Any thread.
int clampedAtoi(const char* text);
