/*
 * Maps skeleton names to the functions that build them; buildRig() and rigNames() read the same
 * table, so a rig added there is both buildable and listed.
 */
#include "tools/assetgen/RigRegistry.h"

#include "tools/assetgen/BedPetRig.h"
#include "tools/assetgen/SideRigs.h"
#include "tools/assetgen/StandingPetRig.h"
#include "tools/assetgen/ToiletRigs.h"

#include <map>

namespace assetgen {

namespace {
using Build = void (*)(SkeletonBuilder&, RigRoles&);

// Built on the first call. Keys must match exactly, spaces and case included, and the map's order
// makes rigNames() sorted.
const std::map<std::string, Build>& rigs() {
    static const std::map<std::string, Build> all = {
        {"5Tobble", buildStandingPet},         {"Tobble_Bed", buildBedPet},   {"Back Tobble_1", buildBackViewPet},
        {"Toilet_Character", buildToiletCharacter}, {"BlackSheep", buildBlackSheep}, {"TobbleFly", buildFlyingPet}};
    return all;
}
} // namespace

bool buildRig(const std::string& name, SkeletonBuilder& b, RigRoles& rig) {
    auto found = rigs().find(name);
    // An unknown name leaves `b` and `rig` untouched.
    if (found == rigs().end()) return false;
    found->second(b, rig);
    return true;
}

std::vector<std::string> rigNames() {
    std::vector<std::string> names;
    for (const auto& [name, build] : rigs()) names.push_back(name);
    return names;
}

} // namespace assetgen
