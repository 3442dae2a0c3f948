#pragma once
// The host classes and method signatures the game reaches through the engine's host-call facility, in one
// place so the desktop host and the tests register exactly what the game calls. Paths are the host's own
// (package path with '/', as the host-call facility expects); signatures use the host's type notation.

// The host's activity: listening, sound, permission, instance, language index; declares the talking and
// download entry points.
inline constexpr const char* kHostActivityClass = "com/tobble/host/AppActivity";
// The share bridge: shares a saved screenshot; declares the rescale, advertisement and share entry points.
inline constexpr const char* kHostShareClass = "com/tobble/host/AndroidJNI";
// The host's analytics class: one screen view per call.
inline constexpr const char* kHostAnalyticsClass = "com/tobble/host/GoogleAnalytics";
// The activity's base class: full-screen advertisements.
inline constexpr const char* kHostActivityBaseClass = "com/tobble/host/AppActivityBase";
// The host's video view: declares the video-finished entry point.
inline constexpr const char* kHostVideoViewClass = "com/tobble/host/VideoView";

// No arguments; returns the activity object (the game ignores it).
inline constexpr const char* kSigReturnsActivity = "()Lcom/tobble/host/AppActivity;";
// One text argument, no result.
inline constexpr const char* kSigOneText = "(Ljava/lang/String;)V";
// No arguments, no result.
inline constexpr const char* kSigNoArgs = "()V";
