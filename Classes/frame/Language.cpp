/*
 * Turns a language code into an index and a text key into a localised string. The index links the
 * code table, the stored pick and the text arrays, while loadMultiLanguage fills the map that
 * QelMultiLanguageString searches. Lookups fall back in steps: current language, English, then the
 * key itself.
 */
#include "frame/Language.h"

#include "frame/GameState.h"
#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/host/Device.h"
#include "platform/store/UserDefault.h"

#include <array>
#include <optional>

namespace {

// Position is meaning here: "de" is 10 and "en" is 13, matching kEnglishLanguageID. Inserting or
// reordering codes would shift stored picks and text entries. Keep exactly kLanguageCount codes,
// since a short list would leave null pointers that languageIndexForCode compares against.
constexpr std::array<const char*, kLanguageCount> kDeviceLanguageCodes = {
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da",
    "de", "el", "em", "en", "eo", "es", "et", "fa", "fi", "fr",
    "he", "hi", "hr", "hu", "id", "it", "ja", "ka", "kn", "ko",
    "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl", "pt", "px",
    "ro", "ru", "sk", "sl", "sq", "sr", "sv", "ta", "te", "th",
    "tr", "uk", "ur", "vi", "zh",
};

// The text at `index` of `entries`, or nothing when there is no text entry there.
std::optional<std::string> textAt(const eng::ValueVector& entries, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size())
        return std::nullopt;
    const eng::Value& v = entries[static_cast<std::size_t>(index)];
    // An entry of another type counts as absent, so the caller goes on to its fallback.
    if (v.getType() != eng::Value::Type::String)
        return std::nullopt;
    return v.asString();
}

} // namespace

const char* languageCodeForIndex(int index)
{
    if (index < 0 || index >= kLanguageCount)
        return "";
    return kDeviceLanguageCodes[static_cast<std::size_t>(index)];
}

int languageIndexForCode(const std::string& code)
{
    for (std::size_t i = 0; i < kDeviceLanguageCodes.size(); ++i) {
        if (code == kDeviceLanguageCodes[i])
            return static_cast<int>(i);
    }
    return kEnglishLanguageID;
}

int deviceLanguageID()
{
    return languageIndexForCode(eng::Device::getLanguageCode());
}

bool loadMultiLanguage()
{
    towerPositions = eng::FileUtils::getInstance()->getValueMapFromFile("MultiLanguage.plist");
    return !towerPositions.empty();
}

std::string QelMultiLanguageString(const std::string& key)
{
    // The device index is only a starting value that a stored pick replaces. A pick of 60 stays in
    // LanguageID even though the text then comes from entry 13.
    LanguageID = deviceLanguageID();
    eng::UserDefault* store = eng::UserDefault::getInstance();
    if (store->getBoolForKey("IsLocalAppLanguage"))
        LanguageID = store->getIntegerForKey("MyMultiLanguageID");

    auto it = towerPositions.find(key);
    if (it == towerPositions.end()) {
        eng::log("MultiLanguage: no key \"%s\"", key.c_str());
        return key;
    }
    const eng::ValueVector& entries = it->second.asValueVector();
    if (auto text = textAt(entries, LanguageID))
        return *text;
    // A stored pick beyond the array (or a short array) reads English rather than past the end.
    if (auto english = textAt(entries, kEnglishLanguageID)) {
        eng::log("MultiLanguage: key \"%s\" has no entry %d, using %d", key.c_str(), LanguageID, kEnglishLanguageID);
        return *english;
    }
    eng::log("MultiLanguage: key \"%s\" has no entry %d", key.c_str(), LanguageID);
    return key;
}
