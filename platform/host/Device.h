#pragma once
// What the game asks of the device. The program sets the language from its options; tests set it directly.
#include <string>

namespace eng {

class Device {
public:
    // The language code of the device's locale, lower case, e.g. "en" or "fr"; "en" unless set. Any thread.
    static std::string getLanguageCode();
    // Sets the code getLanguageCode returns (kept as given, also when empty). Any thread.
    static void setLanguageCode(const std::string& code);
};

} // namespace eng
