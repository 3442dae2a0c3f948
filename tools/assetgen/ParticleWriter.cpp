/*
 * Turns a JSON table of particle effects into one XML property list per entry. writeParticles lays
 * each entry over the table's shared defaults, checks the merged values and collects them in a
 * plist dictionary, with setColour splitting each colour into four channel keys. The first bad
 * entry ends the run, so the files of earlier entries stay on disk and stay listed in `written`.
 */
#include "tools/assetgen/ParticleWriter.h"

#include "tools/assetgen/PlistFile.h"
#include "tools/assetgen/Rgba.h"
#include "tools/assetgen/TsvFile.h"

#include <nlohmann/json.hpp>

namespace assetgen {

namespace {
using nlohmann::json;

// Keys copied as numbers; the integral ones are written as integers.
const char* const kNumberKeys[] = {
    "duration", "angle", "angleVariance", "speed", "speedVariance", "gravityx", "gravityy", "radialAcceleration",
    "radialAccelVariance", "tangentialAcceleration", "tangentialAccelVariance", "particleLifespan",
    "particleLifespanVariance", "startParticleSize", "startParticleSizeVariance", "finishParticleSize",
    "finishParticleSizeVariance", "rotationStart", "rotationStartVariance", "rotationEnd", "rotationEndVariance",
    "sourcePositionVariancex", "sourcePositionVariancey"};

// The length test insists on all eight digits, so a colour without alpha is refused. "FF8000FF"
// under "startColor" becomes startColorRed 1.0, startColorGreen 128 / 255 = 0.502, startColorBlue
// 0 and startColorAlpha 1.0.
bool setColour(plist_t dict, const std::string& prefix, const json& value, std::string& error) {
    Rgba c;
    if (!value.is_string() || !Rgba::fromHex(value.get<std::string>(), c) || value.get<std::string>().size() != 8) {
        error = "colour \"" + prefix + "\" must be an RRGGBBAA text";
        return false;
    }
    const char* channels[] = {"Red", "Green", "Blue", "Alpha"};
    const uint8_t values[] = {c.r, c.g, c.b, c.a};
    for (int i = 0; i < 4; ++i)
        plist_dict_set_item(dict, (prefix + channels[i]).c_str(), plist_new_real(values[i] / 255.0));
    return true;
}
} // namespace

bool writeParticles(const std::string& jsonPath, const std::string& outDir, std::vector<ParticleFile>& written,
                    std::string& error) {
    std::string text;
    if (!readTextFile(jsonPath, text, error)) return false;
    // With exceptions switched off, broken JSON comes back as a discarded value, which the next
    // test turns into an ordinary error.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.contains("particles") || !doc.contains("defaults")) {
        error = jsonPath + ": not a particle table (needs \"defaults\" and \"particles\")";
        return false;
    }
    const json& defaults = doc["defaults"];
    for (const auto& [name, own] : doc["particles"].items()) {
        // Works on a copy, so one entry's values never leak into the next. The merge is by
        // top-level key: what the entry names wins, the rest keeps its default.
        json def = defaults;
        def.update(own);
        const std::string where = jsonPath + ": \"" + name + "\": ";
        PlistPtr root(plist_new_dict());
        plist_t dict = root.get();
        for (const char* key : kNumberKeys) {
            if (!def.contains(key) || !def[key].is_number()) {
                error = where + "\"" + key + "\" must be a number";
                return false;
            }
            plist_dict_set_item(dict, key, plist_new_real(def[key].get<double>()));
        }
        // On a non-const json object, [] adds a missing key as null, so an absent "maxParticles"
        // fails the type test here and an absent colour is refused the same way by setColour.
        if (!def["maxParticles"].is_number_integer() || def["maxParticles"].get<int>() <= 0) {
            error = where + "\"maxParticles\" must be a positive whole number";
            return false;
        }
        plist_dict_set_item(dict, "maxParticles", plist_new_uint(def["maxParticles"].get<uint64_t>()));
        plist_dict_set_item(dict, "emitterType", plist_new_uint(0));
        plist_dict_set_item(dict, "sourcePositionx", plist_new_real(0));
        plist_dict_set_item(dict, "sourcePositiony", plist_new_real(0));
        if (!setColour(dict, "startColor", def["start"], error) ||
            !setColour(dict, "startColorVariance", def["startVariance"], error) ||
            !setColour(dict, "finishColor", def["finish"], error) ||
            !setColour(dict, "finishColorVariance", def["finishVariance"], error)) {
            error = where + error;
            return false;
        }
        const std::string blend = def.value("blend", "normal");
        if (blend != "normal" && blend != "add") {
            error = where + "\"blend\" must be \"normal\" or \"add\"";
            return false;
        }
        plist_dict_set_item(dict, "blendFuncSource", plist_new_uint(770));              // source alpha
        // These are OpenGL blend factors: 1 adds the particle to what lies behind it, 771 (one
        // minus source alpha) mixes the two.
        plist_dict_set_item(dict, "blendFuncDestination", plist_new_uint(blend == "add" ? 1 : 771));
        const std::string texture = def.value("texture", "");
        if (texture.empty()) {
            error = where + "\"texture\" is missing";
            return false;
        }
        plist_dict_set_item(dict, "textureFileName", plist_new_string(texture.c_str()));
        // The entry's key is the whole file name; no extension is added.
        if (!writePlistXml(dict, outDir + "/" + name, error)) return false;
        written.push_back({name, texture});
    }
    return true;
}

} // namespace assetgen
