#include "tools/assetgen/BedPetRig.h"

#include "tools/assetgen/PetHead.h"
#include "tools/assetgen/RigParts.h"

namespace assetgen {

void buildBedPet(SkeletonBuilder& b, RigRoles& rig) {
    const Rgba skin = petSkin();
    b.bone("root", "", 0, 0);
    b.bone("torso", "root", 0, 150);
    b.bone("Hand_L_Middle2", "torso", -150, 380);
    const PetHead head{"torso", 12, 490, true};
    head.addBones(b);

    // The body reaches from just below the node's point up to the neck; the blanket hides most of it.
    b.part("Torso", "torso", 0, 245, 320, 500, {PartShape::Blob, skin});
    b.part("Belly", "torso", 0, 300, 190, 220, {PartShape::Blob, petBelly()});
    b.part("Dirt_Body", "torso", 10, 330, 200, 170, {PartShape::Dirt, {}}, 0, false);
    b.part("Hand_L", "Hand_L_Middle2", -150, 380, 80, 80, {PartShape::Blob, skin});
    b.part("Dirt_Hand", "Hand_L_Middle2", -150, 380, 60, 50, {PartShape::Dirt, {}}, 0, false);
    head.addParts(b);
    b.part("Food1", "Hand_L_Middle2", -110, 560, 80, 80, {PartShape::Food, {}}, 0, false);

    rig.bones = {{Role::Torso, "torso"}};
    head.addRoles(rig);
    rig.foodSlot = "Food1";
}

} // namespace assetgen
