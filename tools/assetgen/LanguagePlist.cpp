/*
 * Converts a JSON table of texts into a property list in which each key holds an array indexed by
 * language number. Each array starts filled with the fallback text and is then overwritten by the
 * entries that exist. The file is written only after all keys have passed their checks.
 */
#include "tools/assetgen/LanguagePlist.h"

#include "tools/assetgen/PlistFile.h"
#include "tools/assetgen/TsvFile.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace assetgen {

bool writeLanguagePlist(const std::string& jsonPath, const std::string& outDir, int& keysWritten, std::string& error) {
    using nlohmann::json;
    std::string text;
    if (!readTextFile(jsonPath, text, error)) return false;
    // With exceptions switched off, a syntax error gives a discarded value, which the next test
    // reports as an ordinary failure.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.contains("texts") || !doc["count"].is_number_integer() ||
        !doc["fallback"].is_string()) {
        error = jsonPath + ": needs \"count\", \"fallback\" and \"texts\"";
        return false;
    }
    const int count = doc["count"].get<int>();
    const std::string fallback = doc["fallback"].get<std::string>();
    PlistPtr root(plist_new_dict());
    keysWritten = 0;
    for (const auto& [key, byIndex] : doc["texts"].items()) {
        if (!byIndex.contains(fallback) || !byIndex[fallback].is_string()) {
            error = jsonPath + ": \"" + key + "\" has no text for the fallback index " + fallback;
            return false;
        }
        std::vector<std::string> strings(static_cast<size_t>(count), byIndex[fallback].get<std::string>());
        for (const auto& [index, value] : byIndex.items()) {
            const int i = std::atoi(index.c_str());
            // Converting back to text refuses loose spellings: atoi reads "01" as 1 and "2x" as 2,
            // but neither matches its own text again.
            if (std::to_string(i) != index || i < 0 || i >= count || !value.is_string()) {
                error = jsonPath + ": \"" + key + "\" has a bad entry \"" + index + "\"";
                return false;
            }
            strings[static_cast<size_t>(i)] = value.get<std::string>();
        }
        // Appending and setting hand ownership to the container, so the strings and the array are
        // released together with the root.
        plist_t array = plist_new_array();
        for (const std::string& s : strings) plist_array_append_item(array, plist_new_string(s.c_str()));
        plist_dict_set_item(root.get(), key.c_str(), array);
        ++keysWritten;
    }
    return writePlistXml(root.get(), outDir + "/MultiLanguage.plist", error);
}

} // namespace assetgen
