#pragma once
// What the game asks of the device. The program sets the language from its options; tests set it directly.
// The accelerometer is off until a screen switches it on (the harness switches it off between runs).
#include <string>

namespace eng {

class Device {
public:
    // The language code of the device's locale, lower case, e.g. "en" or "fr"; "en" unless set. Any thread.
    static std::string getLanguageCode();
    // Sets the code getLanguageCode returns (kept as given, also when empty). Any thread.
    static void setLanguageCode(const std::string& code);
    // Switches the accelerometer on or off; readings reach acceleration listeners only while it is on.
    // Off at start-up. Any thread.
    static void setAccelerometerEnabled(bool enabled);
    // Whether the accelerometer is on. Any thread.
    static bool isAccelerometerEnabled();
};

} // namespace eng
