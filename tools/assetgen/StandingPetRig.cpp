#include "tools/assetgen/StandingPetRig.h"

#include "tools/assetgen/PetHead.h"
#include "tools/assetgen/RigParts.h"

#include <set>
#include <string>

namespace assetgen {

namespace {

// The outfit the pet wears when a pet layer is made: these slots start opaque, every other outfit slot transparent.
bool inDefaultOutfit(const std::string& slot) {
    static const std::set<std::string> worn = {"1_Pent", "1_body", "1_LH_2", "1_LH_1", "1_RH_2", "1_RH_1",
                                               "0_CAP", "0_B", "0_Cap_upper_part", "1_Shoes_L", "1_Shoes_R"};
    return worn.count(slot) > 0;
}

std::string n(int i, const char* suffix) { return std::to_string(i) + suffix; }

// Foam carriers (the bath looks for "bone1" ...): world positions on the body, all inside its scrubbing area.
struct FoamBone {
    const char* parent;
    float x, y;
};
const FoamBone kFoam[] = {
    {"torso", -90, 260}, {"torso", 0, 250},   {"torso", 90, 260},  {"torso", -100, 340}, {"torso", 0, 330},
    {"torso", 100, 340}, {"torso", -80, 420}, {"torso", 0, 430},   {"torso", 80, 420},   {"Head", -90, 560},
    {"Head", 100, 560},  {"Head", -110, 650}, {"Head", 120, 650},  {"Head", -60, 760},   {"Head", 70, 760},
    {"Head", 0, 745},    {"Leg_L", -70, 130}, {"Leg_R", 72, 130},  {"hand_L_Top", -175, 445},
    {"Hand_R_upper", 180, 445}};

// The joints of the arms (shoulder, elbow, wrist); the right arm mirrors the left, 5 units further out. The wrists
// stay inside the bath's scrubbing area (the pet stands 25 units left of the room's middle there).
constexpr float kShoulder[2] = {-135, 465}, kElbow[2] = {-205, 420}, kWrist[2] = {-218, 350};

} // namespace

void buildStandingPet(SkeletonBuilder& b, RigRoles& rig) {
    const Rgba skin = petSkin(), belly = petBelly();
    b.bone("root", "", 0, 0);
    b.bone("hip", "root", 0, 200);
    b.bone("torso", "hip", 0, 200);
    b.bone("Wing", "torso", 0, 440);
    b.bone("Leg_L", "hip", -70, 200);
    b.bone("Foot_L", "Leg_L", -70, 45);
    b.bone("Leg_R", "hip", 72, 200);
    b.bone("Foot_R", "Leg_R", 72, 45);
    b.bone("hand_L_Top", "torso", kShoulder[0], kShoulder[1]);
    b.bone("Hand_L_Middle", "hand_L_Top", kElbow[0], kElbow[1]);
    b.bone("Hand_L_Middle2", "Hand_L_Middle", kWrist[0], kWrist[1]);
    b.bone("Hand_R_upper", "torso", -kShoulder[0] + 5, kShoulder[1]);
    b.bone("Hand_R_Middle", "Hand_R_upper", -kElbow[0] + 5, kElbow[1]);
    b.bone("hand_R_top", "Hand_R_Middle", -kWrist[0] - 6, kWrist[1]);
    const PetHead head{"torso", 0, 500, true};
    head.addBones(b);
    for (size_t i = 0; i < std::size(kFoam); ++i)
        b.bone("bone" + std::to_string(i + 1), kFoam[i].parent, kFoam[i].x, kFoam[i].y);

    // Draw order, back to front.
    b.part("Wing_5", "Wing", 0, 470, 460, 200, {PartShape::Wing, {}}, 0, false);
    b.part("Leg_L", "Leg_L", -70, 125, 90, 170, {PartShape::Blob, skin});
    b.part("Leg_R", "Leg_R", 72, 125, 90, 170, {PartShape::Blob, skin});
    b.part("Foot_L", "Foot_L", -78, 30, 110, 60, {PartShape::Blob, skin.darker(0.85f)});
    b.part("Foot_R", "Foot_R", 80, 30, 110, 60, {PartShape::Blob, skin.darker(0.85f)});
    // The shoes reach just below the feet point, where the screens anchor the pet, so that point is on the pet.
    for (int i = 1; i <= 10; ++i) {
        const PartLook shoe{PartShape::Shoe, outfitColour(Outfit::Shoes, i), i};
        b.part(n(i, "_Shoes_L"), "Foot_L", -80, 31, 124, 66, shoe, 0, inDefaultOutfit(n(i, "_Shoes_L")));
        b.part(n(i, "_Shoes_R"), "Foot_R", 82, 31, 124, 66, shoe, 0, inDefaultOutfit(n(i, "_Shoes_R")));
    }
    b.part("Torso", "torso", 0, 345, 300, 330, {PartShape::Blob, skin});
    b.part("Belly", "torso", 0, 320, 180, 200, {PartShape::Blob, belly});
    // The pet layer sets the dirt's alpha from the bath meter every frame; it starts clean, so a skeleton that no
    // pet layer drives (the title screen's) shows none.
    b.part("Dirt_Body", "torso", 10, 330, 200, 170, {PartShape::Dirt, {}}, 0, false);
    for (int i = 1; i <= 10; ++i)
        b.part(n(i, "_Pent"), "torso", 0, 235, 270, 120, {PartShape::Pants, outfitColour(Outfit::Pants, i), i}, 0,
               inDefaultOutfit(n(i, "_Pent")));
    for (int i = 1; i <= 10; ++i) {
        const Rgba shirt = outfitColour(Outfit::Shirt, i);
        b.part(n(i, "_body"), "torso", 0, 375, 280, 230, {PartShape::Shirt, shirt, i}, 0, inDefaultOutfit(n(i, "_body")));
        if (i == 2 || i == 8 || i == 9 || i == 10) {  // dresses with side panels
            b.part(n(i, "_body_L"), "torso", -128, 300, 80, 150, {PartShape::Trim, shirt.darker(0.85f)}, 12, false);
            b.part(n(i, "_body_R"), "torso", 128, 300, 80, 150, {PartShape::Trim, shirt.darker(0.85f)}, -12, false);
        }
    }
    // Left arm (the viewer's left): skin, then the sleeves of every dress over it.
    addLimb(b, "Arm_L_Upper", "hand_L_Top", kShoulder[0], kShoulder[1], kElbow[0], kElbow[1], 66, {PartShape::Blob, skin});
    for (int i = 1; i <= 10; ++i)
        addLimb(b, n(i, "_LH_1"), "hand_L_Top", kShoulder[0], kShoulder[1], kElbow[0], kElbow[1], 76,
                {PartShape::Sleeve, outfitColour(Outfit::Shirt, i), i}, inDefaultOutfit(n(i, "_LH_1")));
    addLimb(b, "Arm_L_Lower", "Hand_L_Middle", kElbow[0], kElbow[1], kWrist[0], kWrist[1], 60, {PartShape::Blob, skin});
    for (int i = 1; i <= 10; ++i)
        addLimb(b, n(i, "_LH_2"), "Hand_L_Middle", kElbow[0], kElbow[1], kWrist[0], kWrist[1], 70,
                {PartShape::Sleeve, outfitColour(Outfit::Shirt, i), i}, inDefaultOutfit(n(i, "_LH_2")), 0, 0.6f);
    b.part("Hand_L", "Hand_L_Middle2", -232, 318, 80, 80, {PartShape::Blob, skin});
    b.part("Dirt_Hand", "Hand_L_Middle2", -232, 318, 60, 50, {PartShape::Dirt, {}}, 0, false);
    b.part("Food1", "Hand_L_Middle2", -236, 300, 80, 80, {PartShape::Food, {}}, 0, false);
    // Right arm, with the hand-held objects in its hand ("0_B" is a wrist band).
    const float sx = -kShoulder[0] + 5, ex = -kElbow[0] + 5, wx = -kWrist[0] - 6;
    addLimb(b, "Arm_R_Upper", "Hand_R_upper", sx, kShoulder[1], ex, kElbow[1], 66, {PartShape::Blob, skin});
    for (int i = 1; i <= 10; ++i)
        addLimb(b, n(i, "_RH_1"), "Hand_R_upper", sx, kShoulder[1], ex, kElbow[1], 76,
                {PartShape::Sleeve, outfitColour(Outfit::Shirt, i), i}, inDefaultOutfit(n(i, "_RH_1")));
    addLimb(b, "Arm_R_Lower", "Hand_R_Middle", ex, kElbow[1], wx, kWrist[1], 60, {PartShape::Blob, skin});
    for (int i = 1; i <= 10; ++i)
        addLimb(b, n(i, "_RH_2"), "Hand_R_Middle", ex, kElbow[1], wx, kWrist[1], 70,
                {PartShape::Sleeve, outfitColour(Outfit::Shirt, i), i}, inDefaultOutfit(n(i, "_RH_2")), 0, 0.6f);
    b.part("Hand_R", "hand_R_top", 236, 318, 80, 80, {PartShape::Blob, skin});
    b.part("0_B", "hand_R_top", 234, 350, 74, 28, {PartShape::Held, outfitColour(Outfit::Held, 0), 0});
    for (int i = 1; i <= 10; ++i)
        b.part(n(i, "_B"), "hand_R_top", 252, 300, 96, 118, {PartShape::Held, outfitColour(Outfit::Held, i), i}, 0,
               false);

    head.addParts(b);
    for (int i = 1; i <= 10; ++i)
        b.part(n(i, "_glass"), "Face_Developer", 2, 666, 200, 80, {PartShape::Glasses, outfitColour(Outfit::Glasses, i), i},
               0, false);
    b.part("0_CAP", "Cap_upper_part", 8, 805, 250, 110, {PartShape::Cap, outfitColour(Outfit::Cap, 0), 0});
    b.part("0_Cap_upper_part", "Cap_upper_part", 8, 865, 60, 60, {PartShape::Trim, {255, 255, 255, 255}});
    for (int i = 1; i <= 10; ++i)
        b.part(n(i, "_Cap"), "Cap_upper_part", 8, 812, 260, 130, {PartShape::Cap, outfitColour(Outfit::Cap, i), i}, 0,
               false);
    b.part("3_CAP_2", "Cap_upper_part", -70, 840, 80, 60, {PartShape::Trim, {250, 210, 60, 255}}, 20, false);
    b.part("5_Cap_1", "Cap_upper_part", 8, 880, 70, 50, {PartShape::Trim, {240, 80, 90, 255}}, 0, false);
    b.part("6_Cap_2", "Cap_upper_part", 110, 800, 70, 60, {PartShape::Trim, {250, 140, 200, 255}}, -15, false);
    b.part("7_Cap_2", "Cap_upper_part", -100, 790, 80, 50, {PartShape::Trim, {120, 220, 120, 255}}, 15, false);

    rig.bones = {{Role::Root, "root"},          {Role::Hip, "hip"},           {Role::Torso, "torso"},
                 {Role::ArmL, "hand_L_Top"},    {Role::ForeL, "Hand_L_Middle"}, {Role::ArmR, "Hand_R_upper"},
                 {Role::ForeR, "Hand_R_Middle"}, {Role::HandR, "hand_R_top"},  {Role::LegL, "Leg_L"},
                 {Role::LegR, "Leg_R"},         {Role::FootL, "Foot_L"},      {Role::FootR, "Foot_R"},
                 {Role::Wing, "Wing"}};
    head.addRoles(rig);
    rig.foodSlot = "Food1";
}

} // namespace assetgen
