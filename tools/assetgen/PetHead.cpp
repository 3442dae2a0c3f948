/*
 * Describes the pet's head to a SkeletonBuilder as bones and picture slots, all placed by fixed
 * offsets from the neck, so moving neckX and neckY moves the whole head. addBones comes first,
 * because addParts hangs its slots on those bones by name, and addRoles hands the same names to
 * the rig. A bone renamed in one method must be renamed in the others.
 */
#include "tools/assetgen/PetHead.h"

#include "tools/assetgen/RigParts.h"

namespace assetgen {

void PetHead::addBones(SkeletonBuilder& b) const {
    const float x = neckX, y = neckY;
    b.bone("Head", parent, x, y, 90);
    // At 90 degrees the head's local x points up and its local y points left, so 100 up and 10 to
    // the right in the world become (100, -10).
    b.bone("Face_Developer", "Head", x + 10, y + 100, 0);  // local (100, -10) under the upright head
    b.bone("Eyewhite_l", "Face_Developer", x - 40, y + 165);
    b.bone("Eyewhite_r", "Face_Developer", x + 44, y + 165);
    // The eyeballs hang from the eye whites, so moving a white carries its pupil along.
    b.bone("eye _Ball_L", "Eyewhite_l", x - 40, y + 162);
    b.bone("eye _Ball_R", "Eyewhite_r", x + 44, y + 162);
    b.bone("Normal_Eye_Brow", "Face_Developer", x + 2, y + 218);
    b.bone("mustache", "Face_Developer", x + 10, y + 61);
    b.bone("mustache_d", "Face_Developer", x + 10, y + 28);
    b.bone("Ear_L", "Head", x - 120, y + 235);
    b.bone("Ear_R", "Head", x + 130, y + 235);
    b.bone("Cap_upper_part", "Head", x + 8, y + 245);  // low enough to stay in the bath's scrubbing area
}

void PetHead::addParts(SkeletonBuilder& b) const {
    const float x = neckX, y = neckY;
    const Rgba skin = petSkin();
    b.part("Ear_L", "Ear_L", x - 138, y + 265, 90, 130, {PartShape::Ear, skin}, 22);
    b.part("Ear_R", "Ear_R", x + 148, y + 265, 90, 130, {PartShape::Ear, skin}, -22);
    b.part("Head", "Head", x + 8, y + 150, 330, 300, {PartShape::Blob, skin});
    b.part("Muzzle", "Face_Developer", x + 8, y + 85, 170, 110, {PartShape::Blob, petBelly()});
    if (dirt) b.part("Dirt_Face", "Face_Developer", x - 70, y + 100, 90, 60, {PartShape::Dirt, {}}, 0, false);
    b.part("Eye_White_L", "Eyewhite_l", x - 40, y + 165, 72, 84, {PartShape::EyeWhite, {}});
    b.part("Eye_White_R", "Eyewhite_r", x + 44, y + 165, 72, 84, {PartShape::EyeWhite, {}});
    // The same size as "L_Eyeball.png" and "R_Eyeball.png", which the eye tracking puts in these slots.
    b.part("eye _Ball_L", "eye _Ball_L", x - 40, y + 160, 34, 34, {PartShape::Pupil, {}});
    b.part("eye _Ball_R", "eye _Ball_R", x + 44, y + 160, 34, 34, {PartShape::Pupil, {}});
    // Both brows share one bone and move together; only their opposite tilts differ.
    b.part("Brow_L", "Normal_Eye_Brow", x - 40, y + 222, 60, 14, {PartShape::Brow, {}}, -6);
    b.part("Brow_R", "Normal_Eye_Brow", x + 44, y + 222, 60, 14, {PartShape::Brow, {}}, 6);
    b.part("Nose", "Face_Developer", x + 4, y + 107, 48, 34, {PartShape::Nose, {240, 120, 150, 255}});
    b.part("Mouth", "mustache", x + 10, y + 61, 110, 34, {PartShape::Mouth, {}});
}

void PetHead::addRoles(RigRoles& rig) const {
    rig.bones[Role::Head] = "Head";
    rig.bones[Role::EarL] = "Ear_L";
    rig.bones[Role::EarR] = "Ear_R";
    // The eye roles name the whites, not the eyeball bones that the tracking uses.
    rig.bones[Role::EyeL] = "Eyewhite_l";
    rig.bones[Role::EyeR] = "Eyewhite_r";
    rig.bones[Role::Mouth] = "mustache";
    rig.bones[Role::Brow] = "Normal_Eye_Brow";
}

} // namespace assetgen
