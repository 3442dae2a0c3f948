/*
 * Lays out two pets as bones, painted slots and a table of roles. Both builders give bones and
 * parts in world units with the feet near y = 0, and add a parent bone before its children, as an
 * unknown parent is an error. Parts are added back to front, since that order is the draw order.
 * The back view paints its own plain head, while the sitting pet leaves its head to PetHead.
 */
#include "tools/assetgen/ToiletRigs.h"

#include "tools/assetgen/PetHead.h"
#include "tools/assetgen/RigParts.h"

namespace assetgen {

void buildBackViewPet(SkeletonBuilder& b, RigRoles& rig) {
    const Rgba skin = petSkin(), back = petSkin().darker(0.9f);
    b.bone("root", "", 0, 0);
    b.bone("hip", "root", 0, 340);
    // The torso starts at the same point as the hip, so the upper body can turn there without
    // moving the legs, which hang from the hip.
    b.bone("torso", "hip", 0, 340);
    b.bone("Tail", "torso", 10, 400);
    b.bone("Leg_L", "hip", -75, 340);
    b.bone("Leg_R", "hip", 75, 340);
    b.bone("Arm_L", "torso", -150, 720);
    b.bone("Arm_R", "torso", 170, 720);
    b.bone("Head", "torso", 10, 780);
    b.bone("Ear_L", "Head", -120, 1120);
    b.bone("Ear_R", "Head", 150, 1120);

    b.part("Leg_L", "Leg_L", -75, 190, 110, 300, {PartShape::Blob, skin});
    b.part("Leg_R", "Leg_R", 75, 190, 110, 300, {PartShape::Blob, skin});
    b.part("Foot_L", "Leg_L", -80, 33, 130, 70, {PartShape::Blob, skin.darker(0.85f)});
    b.part("Foot_R", "Leg_R", 80, 33, 130, 70, {PartShape::Blob, skin.darker(0.85f)});
    // At scale 0.85 and x = 393 this spans 274 to 529, wider than the lower touch area's 298..504.
    b.part("Torso", "torso", 10, 560, 300, 470, {PartShape::Blob, back});
    b.part("Tail", "Tail", 10, 390, 70, 70, {PartShape::Blob, petBelly()});
    addLimb(b, "Arm_L", "Arm_L", -150, 720, -190, 470, 80, {PartShape::Blob, skin});
    addLimb(b, "Arm_R", "Arm_R", 170, 720, 210, 470, 80, {PartShape::Blob, skin});
    // The bones sit near the lower ends of the ears, so a turn swings the tips. Positive angles
    // are counter-clockwise, so 20 and -20 lean both ears outwards.
    b.part("Ear_L", "Ear_L", -150, 1170, 110, 160, {PartShape::Ear, skin}, 20);
    b.part("Ear_R", "Ear_R", 185, 1170, 110, 160, {PartShape::Ear, skin}, -20);
    // Drawn after the ears to cover their lower ends. On screen it spans x from 393 + 0.85 × (18 -
    // 200) = 238 to 578, enough for the touch area's 246..570.
    b.part("Head", "Head", 18, 990, 400, 400, {PartShape::Blob, back});
    b.part("Hair", "Head", 18, 1180, 90, 44, {PartShape::Blob, back.darker(0.8f)});

    rig.bones = {{Role::Root, "root"}, {Role::Hip, "hip"},     {Role::Torso, "torso"}, {Role::Head, "Head"},
                 {Role::ArmL, "Arm_L"}, {Role::ArmR, "Arm_R"}, {Role::LegL, "Leg_L"},  {Role::LegR, "Leg_R"},
                 {Role::EarL, "Ear_L"}, {Role::EarR, "Ear_R"}, {Role::Tail, "Tail"}};
}

void buildToiletCharacter(SkeletonBuilder& b, RigRoles& rig) {
    const Rgba skin = petSkin();
    b.bone("root", "", 0, 0);
    b.bone("hip", "root", 0, 280);
    b.bone("torso", "hip", 0, 280);
    b.bone("Leg_L", "hip", -60, 280);
    b.bone("Foot_L", "Leg_L", -62, 55);
    b.bone("Leg_R", "hip", 60, 280);
    b.bone("Foot_R", "Leg_R", 62, 55);
    b.bone("Arm_L", "torso", -130, 540);
    // Each forearm bone sits where the upper arm's limb ends, here (-185, 450), so the elbow stays
    // closed when the forearm turns. Move both together.
    b.bone("Fore_L", "Arm_L", -185, 450);
    b.bone("Arm_R", "torso", 130, 540);
    b.bone("Fore_R", "Arm_R", 185, 450);
    b.bone("Hand_R", "Fore_R", 170, 370);
    const PetHead head{"torso", 0, 580, false};
    head.addBones(b);

    b.part("Leg_L", "Leg_L", -60, 170, 85, 210, {PartShape::Blob, skin});
    b.part("Leg_R", "Leg_R", 60, 170, 85, 210, {PartShape::Blob, skin});
    b.part("Foot_L", "Foot_L", -68, 28, 110, 60, {PartShape::Blob, skin.darker(0.85f)});
    b.part("Foot_R", "Foot_R", 68, 28, 110, 60, {PartShape::Blob, skin.darker(0.85f)});
    b.part("Torso", "torso", 0, 420, 290, 300, {PartShape::Blob, skin});
    b.part("Belly", "torso", 0, 400, 170, 180, {PartShape::Blob, petBelly()});
    addLimb(b, "Arm_L", "Arm_L", -130, 540, -185, 450, 64, {PartShape::Blob, skin});
    addLimb(b, "Fore_L", "Fore_L", -185, 450, -170, 370, 58, {PartShape::Blob, skin});
    b.part("Hand_L", "Fore_L", -168, 350, 70, 70, {PartShape::Blob, skin});
    addLimb(b, "Arm_R", "Arm_R", 130, 540, 185, 450, 64, {PartShape::Blob, skin});
    addLimb(b, "Fore_R", "Fore_R", 185, 450, 170, 370, 58, {PartShape::Blob, skin});
    b.part("Hand_R", "Hand_R", 168, 350, 70, 70, {PartShape::Blob, skin});
    head.addParts(b);

    rig.bones = {{Role::Root, "root"},   {Role::Hip, "hip"},     {Role::Torso, "torso"}, {Role::ArmL, "Arm_L"},
                 {Role::ForeL, "Fore_L"}, {Role::ArmR, "Arm_R"}, {Role::ForeR, "Fore_R"}, {Role::HandR, "Hand_R"},
                 {Role::LegL, "Leg_L"},  {Role::LegR, "Leg_R"},  {Role::FootL, "Foot_L"}, {Role::FootR, "Foot_R"}};
    // Comes after the assignment above, which replaces the whole list and would drop roles put
    // there earlier.
    head.addRoles(rig);
}

} // namespace assetgen
