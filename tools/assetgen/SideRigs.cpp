/*
 * Lays out two side-view characters as bones, then parts, then a table of roles. All positions and
 * angles are world values, which SkeletonBuilder converts to offsets from the parent or bone. A
 * parent must be added before its children and a bone before its parts, and parts added later are
 * drawn over earlier ones.
 */
#include "tools/assetgen/SideRigs.h"

#include "tools/assetgen/RigParts.h"

namespace assetgen {

void buildBlackSheep(SkeletonBuilder& b, RigRoles& rig) {
    const Rgba wool{45, 45, 52, 255}, face{80, 78, 86, 255};
    b.bone("root", "", 0, 0);
    b.bone("hip", "root", 0, 150);
    b.bone("torso", "hip", 0, 150);
    b.bone("Tail", "torso", -150, 190);
    b.bone("Leg_L", "hip", -75, 110);
    b.bone("Leg_R", "hip", 70, 110);
    b.bone("Head", "torso", 130, 200);
    b.bone("Ear_L", "Head", 115, 250);
    b.bone("Eyewhite_l", "Head", 168, 218);

    // Each leg bone carries two legs, so a pair swings together. Their tops reach y = 108 and the
    // body starts at y = 75, so the body, added later, hides the joints.
    b.part("Leg_Back_1", "Leg_L", -95, 53, 30, 110, {PartShape::Blob, face});
    b.part("Leg_Back_2", "Leg_L", -55, 53, 30, 110, {PartShape::Blob, face});
    b.part("Leg_Front_1", "Leg_R", 55, 53, 30, 110, {PartShape::Blob, face});
    b.part("Leg_Front_2", "Leg_R", 90, 53, 30, 110, {PartShape::Blob, face});
    b.part("Tail", "Tail", -160, 195, 56, 56, {PartShape::Wool, wool});
    b.part("Body", "torso", 0, 180, 330, 210, {PartShape::Wool, wool});
    b.part("Head", "Head", 155, 205, 115, 135, {PartShape::Blob, face}, -15);
    b.part("Ear", "Ear_L", 112, 250, 74, 32, {PartShape::Ear, face}, 35);
    // White and pupil share one bone, so whatever moves or scales the eye takes both along.
    b.part("Eye_White", "Eyewhite_l", 168, 218, 30, 32, {PartShape::EyeWhite, {}});
    b.part("Pupil", "Eyewhite_l", 171, 216, 14, 14, {PartShape::Pupil, {}});
    b.part("Curl", "Head", 140, 265, 80, 50, {PartShape::Wool, wool});

    // Ties roles to the bone names above, so a renamed bone has to be changed here as well. The
    // sheep shows one ear and one eye, hence no EarR or EyeR.
    rig.bones = {{Role::Root, "root"}, {Role::Hip, "hip"},   {Role::Torso, "torso"}, {Role::Head, "Head"},
                 {Role::LegL, "Leg_L"}, {Role::LegR, "Leg_R"}, {Role::EarL, "Ear_L"}, {Role::EyeL, "Eyewhite_l"},
                 {Role::Tail, "Tail"}};
}

void buildFlyingPet(SkeletonBuilder& b, RigRoles& rig) {
    const Rgba skin = petSkin();
    b.bone("root", "", 0, 0);
    b.bone("hip", "root", -70, 240);
    // Hip and torso share one point, so the torso's offset from its parent is zero and both turn
    // about the same spot.
    b.bone("torso", "hip", -70, 240);
    b.bone("Wing", "torso", -60, 290);
    b.bone("Head", "torso", -130, 260);
    b.bone("Ear_L", "Head", -115, 320);
    b.bone("Ear_R", "Head", -150, 318);
    b.bone("Eyewhite_l", "Head", -172, 280);
    b.bone("Eyewhite_r", "Head", -136, 282);

    b.part("Tail", "torso", 15, 235, 50, 40, {PartShape::Blob, petBelly()});
    // This ear comes before the head and is partly covered by it; Ear_L comes after the head and
    // lies in front.
    b.part("Ear_R", "Ear_R", -150, 330, 50, 80, {PartShape::Ear, skin}, 25);
    b.part("Body", "torso", -55, 230, 170, 120, {PartShape::Blob, skin});
    // The legs are one part on the torso without a bone of their own, so they follow the body and
    // have no role below. The darker fur comes to 95, 158, 197.
    b.part("Legs", "torso", -40, 172, 90, 40, {PartShape::Blob, skin.darker(0.85f)});
    b.part("Head", "Head", -140, 270, 150, 140, {PartShape::Blob, skin});
    b.part("Ear_L", "Ear_L", -110, 335, 50, 80, {PartShape::Ear, skin}, -15);
    b.part("Eye_White_L", "Eyewhite_l", -172, 280, 34, 40, {PartShape::EyeWhite, {}});
    b.part("Eye_White_R", "Eyewhite_r", -136, 282, 34, 40, {PartShape::EyeWhite, {}});
    b.part("Pupil_L", "Eyewhite_l", -176, 278, 16, 16, {PartShape::Pupil, {}});
    b.part("Pupil_R", "Eyewhite_r", -140, 280, 16, 16, {PartShape::Pupil, {}});
    b.part("Mouth", "Head", -165, 238, 40, 14, {PartShape::Mouth, {}});
    // The bone sits at (-60, 290), below and left of the picture's centre, so the wing turns about
    // its lower end rather than its middle. Being last, it is drawn over the body.
    b.part("Wing", "Wing", -40, 330, 160, 110, {PartShape::Wing, {}});

    rig.bones = {{Role::Root, "root"}, {Role::Hip, "hip"},     {Role::Torso, "torso"}, {Role::Head, "Head"},
                 {Role::Wing, "Wing"}, {Role::EarL, "Ear_L"}, {Role::EarR, "Ear_R"},  {Role::EyeL, "Eyewhite_l"},
                 {Role::EyeR, "Eyewhite_r"}};
}

} // namespace assetgen
