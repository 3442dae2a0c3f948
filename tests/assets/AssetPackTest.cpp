// The generated pack holds what the screens rely on: the names inside skeletons, pictures where the pet's hit
// zones and the bath's foam expect them, clips as long as their animations, complete texts and particle files.
#include "assets/PackFiles.h"
#include "assets/SetupPose.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>
#include <plist/plist.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

namespace {

namespace fs = std::filesystem;
using packtest::SetupPose;

class Pack : public ::testing::Test {
protected:
    static void SetUpTestSuite() { manifest_ = packtest::readManifest(); }
    void SetUp() override {
        if (manifest_.empty()) FAIL() << "no pack at " << packtest::assetDir() << ": build the \"assets\" target";
    }
    static std::string path(const std::string& name) { return packtest::assetDir() + "/" + name; }
    static std::map<std::string, packtest::ManifestEntry> manifest_;
};
std::map<std::string, packtest::ManifestEntry> Pack::manifest_;

TEST_F(Pack, ManifestDescribesTheFilesOnDisk) {
    const auto lengths = packtest::readTable(path("sound-lengths.tsv"));
    std::map<std::string, std::string> soundLengths;
    for (const auto& row : lengths) soundLengths[row.at(0)] = row.at(1);
    for (const auto& [name, entry] : manifest_) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::is_regular_file(path(name)));
        EXPECT_GT(fs::file_size(path(name)), 0u);
        if (entry.kind == "image" || entry.kind == "atlas-page") {
            int w = 0, h = 0;
            ASSERT_TRUE(packtest::pngSize(path(name), w, h));
            EXPECT_EQ(std::to_string(w), entry.a);
            EXPECT_EQ(std::to_string(h), entry.b);
        }
        if (entry.kind == "sound") {
            EXPECT_EQ(soundLengths[name], entry.a);
        }
    }
    EXPECT_EQ(soundLengths.size(), static_cast<size_t>(std::count_if(
        manifest_.begin(), manifest_.end(), [](const auto& e) { return e.second.kind == "sound"; })));
}

TEST_F(Pack, EverySoundDecodesAudiblyToItsListedLength) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_NE(Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3, 0) << Mix_GetError();
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const double bytesPerSecond = frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8.0);
    for (const auto& [name, entry] : manifest_) {
        if (entry.kind != "sound") continue;
        SCOPED_TRACE(name);
        Mix_Chunk* chunk = Mix_LoadWAV(path(name).c_str());
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        const double seconds = chunk->alen / bytesPerSecond;
        const double listed = std::atof(entry.a.c_str());
        // The encoder pads each end by a few milliseconds, never by a tenth of a second.
        EXPECT_GE(seconds, listed - 0.01);
        EXPECT_LE(seconds, listed + 0.12);
        int peak = 0;
        if (SDL_AUDIO_BITSIZE(format) == 16) {
            const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
            for (Uint32 i = 0; i < chunk->alen / 2; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
            EXPECT_GT(peak, 3000) << "nearly silent";
        }
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

// One picture of a clip as 320 × 240 RGB, decoded by the `ffmpeg` program the pack is made with; empty when it
// cannot be decoded.
std::vector<uint8_t> clipPicture(const std::string& clip, double seconds) {
    const std::string command = "ffmpeg -nostdin -v error -ss " + std::to_string(seconds) + " -i '" + clip +
                                "' -frames:v 1 -f rawvideo -pix_fmt rgb24 -s 320x240 -";
    std::vector<uint8_t> rgb(320 * 240 * 3);
    FILE* out = popen(command.c_str(), "r");
    if (!out) return {};
    const size_t got = fread(rgb.data(), 1, rgb.size(), out);
    const bool ok = pclose(out) == 0 && got == rgb.size();
    return ok ? rgb : std::vector<uint8_t>();
}

TEST_F(Pack, ClipsShowABoxThatMoves) {
    // Rows 60 to 195 lie between the title and the running time, so only the box can change them.
    int clips = 0;
    for (const auto& [name, entry] : manifest_) {
        if (entry.kind != "video") continue;
        SCOPED_TRACE(name);
        ++clips;
        const std::vector<uint8_t> first = clipPicture(path(name), 1), second = clipPicture(path(name), 2);
        ASSERT_FALSE(first.empty() || second.empty()) << "ffmpeg cannot decode the clip";
        int changed = 0;
        for (size_t i = 60 * 320 * 3; i < 196 * 320 * 3; i += 3) {
            int most = 0;
            for (size_t c = 0; c < 3; ++c) most = std::max(most, std::abs(int(first[i + c]) - int(second[i + c])));
            // Well above the encoder's noise: a box edge that moved.
            changed += most > 64;
        }
        // The 60 × 40 box leaves one place and covers another: well over one box's area changes.
        EXPECT_GT(changed, 60 * 40) << "pixels that changed between 1 s and 2 s";
    }
    EXPECT_GT(clips, 0) << "no clip in the manifest";
}

// The animation, slot and bone names the screens use, per skeleton.
struct SkeletonNames {
    const char* skeleton;
    std::vector<const char*> animations, slots, bones;
};
const SkeletonNames kSkeletonNames[] = {
    {"5Tobble",
     {"Idle", "Idle_EB", "Sleepy", "Sleepy_EB", "Hear1", "Hear2", "Hear2_EB", "Hear3", "Lipsing", "Lipsing_EB",
      "No_Food", "Dress1", "Dress2", "Toilet1", "Toilet2_1", "Toilet2_2", "Hungry_Sleepy", "Yawn", "Hungry", "Pet1",
      "Pet2", "Pet3", "Touch1", "Touch2", "Touch3", "Touch2_Sleepy", "Touch3_Sleepy", "Leg_L", "Leg_R", "22duckface",
      "26oops", "29Bored", "28MakingFace", "15stop2", "07Show", "04Wave", "02Attention", "03ThumbsUp", "21lost",
      "23confuced", "Turn1", "Turn2", "Eat_Idle", "Eat_Idle_EB", "Eat", "Burp", "25Hello", "Fall2_Wing_5", "Shower1",
      "Shower2", "Shower3", "Bath_Start", "Bath_Happy", "Bath_Touch", "Dance1", "Dance2", "Dance3", "Dance4"},
     {"Dirt_Body", "Dirt_Face", "Dirt_Hand", "Food1", "eye _Ball_L", "eye _Ball_R", "Wing_5"},
     {"eye _Ball_L", "eye _Ball_R", "Face_Developer"}},
    {"Tobble_Bed",
     {"Idle", "Idle_EB", "Sleepy", "Sleepy_EB", "Touch1", "Pet1", "Pet2", "Pet3", "Hear1", "Hear2", "Hear2_EB", "Hear3",
      "Lipsing", "Lipsing_EB", "No_Food", "Toilet1", "Toilet2_1", "Toilet2_2", "Hungry_Sleepy", "Yawn", "Hungry",
      "Bed_Sleep1_1", "Bed_Sleep2_Idle", "Bed_Sleep3_2", "Bed_Touch1"},
     {"Dirt_Body", "Dirt_Face", "Dirt_Hand", "Food1", "eye _Ball_L", "eye _Ball_R"},
     {"eye _Ball_L", "eye _Ball_R", "Face_Developer"}},
    {"Back Tobble_1", {"Pose1", "Start", "Idle", "Touch1", "Touch2"}, {}, {}},
    {"Toilet_Character", {"Toilet_Pose1", "Toilet_Pose2", "Toilet_Pose3", "Toilet_Pose4"}, {}, {}},
    {"BlackSheep", {"Idle", "Idle_EB", "Jump"}, {}, {}},
    {"TobbleFly", {"animation"}, {}, {}},
};

TEST_F(Pack, SkeletonsCarryTheNamesTheScreensUse) {
    for (const SkeletonNames& s : kSkeletonNames) {
        SCOPED_TRACE(s.skeleton);
        const SetupPose pose(s.skeleton);
        ASSERT_TRUE(pose.ok());
        EXPECT_TRUE(manifest_.count(std::string(s.skeleton) + ".atlas"));
        for (const char* a : s.animations) EXPECT_GT(pose.duration(a), 0.0) << "animation " << a;
        for (const char* slot : s.slots) EXPECT_NE(pose.slot(slot), nullptr) << "slot " << slot;
        for (const char* bone : s.bones) EXPECT_TRUE(pose.hasBone(bone)) << "bone " << bone;
    }
}

TEST_F(Pack, IdleLoopsOutlastTheTailsOfReactions) {
    // A reaction ends with a call-back to the idle chain and up to 1 s more of its own steps; an idle pick must
    // still be running then.
    for (const char* skeleton : {"5Tobble", "Tobble_Bed"})
        for (const char* idle : {"Idle", "Idle_EB", "Sleepy", "Sleepy_EB"}) {
            SCOPED_TRACE(std::string(skeleton) + " " + idle);
            EXPECT_GE(SetupPose(skeleton).duration(idle), 2.0);
        }
}

TEST_F(Pack, ClipsLastAsLongAsTheAnimationsTheyAccompany) {
    // The screens play each of these for the length of its animation: a shorter clip leaves silence, a longer one
    // is cut off.
    struct Pair {
        const char* skeleton;
        std::string animation, sound;
    };
    std::vector<Pair> pairs = {
        {"5Tobble", "Turn1", "DefaulVideo_Turn.mp3"}, {"5Tobble", "Turn2", "DefaulVideo_Turn.mp3"},
        {"5Tobble", "Touch3_Sleepy", "Touch3.mp3"}, {"5Tobble", "Eat_Idle_EB", "Eat_Idle.mp3"},
        {"Tobble_Bed", "Bed_Sleep1_1", "Bed_Sleep1_1.mp3"},
        {"Tobble_Bed", "Bed_Sleep3_2", "Bed_Sleep3_2.mp3"}, {"Back Tobble_1", "Start", "Sart.mp3"},
        {"Back Tobble_1", "Idle", "BackPose1.mp3"}, {"Back Tobble_1", "Touch1", "Touch1.mp3"},
        {"Back Tobble_1", "Touch2", "Touch2.mp3"}, {"BlackSheep", "Jump", "Black Sheep_Jump.mp3"}};
    for (int i = 1; i <= 4; ++i)
        pairs.push_back({"Toilet_Character", "Toilet_Pose" + std::to_string(i), "Toilet_Pose" + std::to_string(i) + ".mp3"});
    // Every clip named after a standing-pet animation goes with it (the idle picks play "%s.mp3" of their pick).
    const SetupPose pet("5Tobble");
    for (const auto& [name, animation] : pet.json()["animations"].items())
        if (manifest_.count(name + ".mp3")) pairs.push_back({"5Tobble", name, name + ".mp3"});
    ASSERT_GT(pairs.size(), 40u);
    std::map<std::string, SetupPose> poses;
    for (const Pair& p : pairs) {
        SCOPED_TRACE(std::string(p.skeleton) + " " + p.animation + " / " + p.sound);
        ASSERT_TRUE(manifest_.count(p.sound));
        const SetupPose& pose = poses.try_emplace(p.skeleton, p.skeleton).first->second;
        EXPECT_NEAR(std::atof(manifest_[p.sound].a.c_str()), pose.duration(p.animation), 0.01);
    }
}

TEST_F(Pack, HitZonesFallOnTheirBodyParts) {
    // The pet layer shows the standing skeleton at (403, 80) scaled 0.85; each zone's centre (in the pet layer)
    // must lie on the body part its reaction is about.
    struct Zone {
        const char* zone;
        double x, y;
        const char* slot;
    };
    const Zone zones[] = {
        {"head", 424, 729, "Head"},          {"body", 401, 353, "Torso"},        {"left leg", 344, 177, "Leg_L"},
        {"right leg", 470, 170, "Leg_R"},    {"duckface", 369, 638, "Eye_White_L"}, {"oops", 439, 641, "Eye_White_R"},
        {"bored", 406, 596, "Nose"},         {"making face", 412, 557, "Mouth"}, {"stop", 411, 516, "Head"},
        {"show", 233, 470, "Arm_L_Upper"},   {"wave", 574, 455, "Arm_R_Upper"},  {"attention", 206, 349, "Hand_L"},
        {"thumbs up", 606, 342, "Hand_R"},   {"lost", 346, 106, "Foot_L"},       {"confused", 460, 108, "Foot_R"}};
    const SetupPose pet("5Tobble");
    ASSERT_TRUE(pet.ok());
    for (const Zone& z : zones) {
        SCOPED_TRACE(z.zone);
        EXPECT_TRUE(pet.slotBox(z.slot).contains((z.x - 403) / 0.85, (z.y - 80) / 0.85)) << "not on " << z.slot;
    }
    // In the bedroom the head zone moves to (424, 551) and the bed skeleton stands at (403, 30) scaled 0.9.
    EXPECT_TRUE(SetupPose("Tobble_Bed").slotBox("Head").contains((424 - 403) / 0.9, (551 - 30) / 0.9));
}

TEST_F(Pack, PettingStrokesStayOnThePet) {
    // Petting is armed at 331 < x < 506, 200 < y < 790 only where the skeleton's box holds the point, and a stroke
    // must run more than 200 units inside that box.
    const packtest::Box box = SetupPose("5Tobble").allSlots();
    const double left = 403 + 0.85 * box.x0, right = 403 + 0.85 * box.x1;
    const double bottom = 80 + 0.85 * box.y0, top = 80 + 0.85 * box.y1;
    EXPECT_LE(left, 331);
    EXPECT_GE(right, 506);
    EXPECT_LE(bottom, 200);
    EXPECT_GE(top, 790);
    EXPECT_LE(top, 1024) << "a box above the screen would make the whole upper screen part of the pet";
}

TEST_F(Pack, CharactersStandOnTheirNodesPoint) {
    // The screens place these skeletons by the point under their feet (anchor (0.5, 0)); the point itself is part
    // of the character, so a touch there is a touch on it.
    for (const char* skeleton : {"5Tobble", "Tobble_Bed", "Back Tobble_1", "Toilet_Character", "BlackSheep"}) {
        SCOPED_TRACE(skeleton);
        const SetupPose pose(skeleton);
        const packtest::Box box = pose.allSlots();
        EXPECT_TRUE(box.contains(0, 0));
        EXPECT_GT(box.y0, -10) << "no part hangs far below the feet";
        // The loops a character stands in between reactions keep its feet down.
        for (const char* idle : {"Idle", "Idle_EB", "Sleepy", "Sleepy_EB"}) {
            const double length = pose.duration(idle);
            for (int i = 0; length > 0 && i <= 20; ++i)
                EXPECT_TRUE(pose.allSlotsAt(idle, length * i / 20).contains(0, 0)) << idle << " at " << i << "/20";
        }
    }
}

TEST_F(Pack, FoamBonesLieInTheBathsScrubbingArea) {
    // The bath looks for these bones; the pet stands there at (-25, 25), so a bone at (x, y) shows at
    // (378 + 0.85 x, 105 + 0.85 y) in the room, which must lie in the scrubbing area 189..560 × 155..764.
    std::vector<std::string> names;
    for (int i = 1; i <= 100; ++i) names.push_back("bone" + std::to_string(i));
    for (int i = 1; i <= 50; ++i) names.push_back("Bubble" + std::to_string(i));
    for (const char* n : {"Hand_L_Middle", "Hand_R_upper", "Hand_L_Middle2", "Hand_R_Middle", "mustache_d",
                          "Cap_upper_part", "hand_L_Top", "hand_R_top", "Eyewhite_l", "Eyewhite_r", "Normal_Eye_Brow",
                          "mustache", "eye _Ball_L", "eye _Ball_R"})
        names.push_back(n);
    const SetupPose pet("5Tobble");
    int found = 0;
    for (const std::string& n : names) {
        if (!pet.hasBone(n)) continue;
        ++found;
        const packtest::Transform t = pet.bone(n);
        const double x = 378 + 0.85 * t.x, y = 105 + 0.85 * t.y;
        EXPECT_TRUE(x > 189 && x < 560 && y > 155 && y < 764) << n << " at (" << x << ", " << y << ")";
    }
    EXPECT_GE(found, 20) << "too little foam to wash";
}

TEST_F(Pack, EyeTrackingStartsFromTheSetUpPose) {
    int eyeballW = 0, eyeballH = 0;
    ASSERT_TRUE(packtest::pngSize(path("L_Eyeball.png"), eyeballW, eyeballH));
    for (const char* skeleton : {"5Tobble", "Tobble_Bed"}) {
        SCOPED_TRACE(skeleton);
        const SetupPose pose(skeleton);
        const nlohmann::json* face = pose.boneJson("Face_Developer");
        ASSERT_NE(face, nullptr);
        // The tracking writes local x = 100 + (finger's height offset) and local y = -10 - (sideways offset): at
        // rest that is the set-up position, and local x must point up for the face to follow the finger.
        EXPECT_DOUBLE_EQ(face->value("x", 0.0), 100);
        EXPECT_DOUBLE_EQ(face->value("y", 0.0), -10);
        EXPECT_NEAR(pose.bone((*face)["parent"]).rotation(), 90, 1e-6);
        for (const char* eye : {"eye _Ball_L", "eye _Ball_R"}) {
            const nlohmann::json* slot = pose.slot(eye);
            ASSERT_NE(slot, nullptr);
            ASSERT_TRUE(slot->contains("attachment")) << eye << " needs a set-up attachment to replace";
            const auto& a = pose.json()["skins"]["default"][eye][(*slot)["attachment"].get<std::string>()];
            // The eyeball picture replaces the attachment at its own pixel size: the same size shows no jump.
            EXPECT_EQ(a.value("width", 0), eyeballW);
            EXPECT_EQ(a.value("height", 0), eyeballH);
        }
    }
}

TEST_F(Pack, OnlyTheDefaultOutfitStartsOpaque) {
    const SetupPose pet("5Tobble");
    const std::set<std::string> worn = {"1_Pent", "1_body", "1_LH_2", "1_LH_1", "1_RH_2", "1_RH_1",
                                        "0_CAP", "0_B", "0_Cap_upper_part", "1_Shoes_L", "1_Shoes_R"};
    std::set<std::string> outfit = {"0_CAP", "0_Cap_upper_part", "3_CAP_2", "5_Cap_1", "6_Cap_2", "7_Cap_2", "0_B"};
    for (int n = 1; n <= 10; ++n)
        for (const char* family : {"_LH_1", "_LH_2", "_RH_1", "_RH_2", "_Pent", "_body", "_Shoes_L", "_Shoes_R",
                                   "_glass", "_Cap", "_B"})
            outfit.insert(std::to_string(n) + family);
    for (int n : {2, 8, 9, 10})
        for (const char* side : {"_body_L", "_body_R"}) outfit.insert(std::to_string(n) + side);
    for (const std::string& s : outfit) {
        SCOPED_TRACE(s);
        const nlohmann::json* slot = pet.slot(s);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->value("color", std::string("FFFFFFFF")).substr(6), worn.count(s) ? "FF" : "00");
    }
    // The default outfit hides every slot whose name holds one of these texts: a body part named so would vanish.
    for (const auto& slot : pet.json()["slots"]) {
        const std::string name = slot["name"];
        if (outfit.count(name)) continue;
        for (const char* text : {"_glass", "_Cap", "_CAP", "_Pent", "_body", "_RH_", "_LH_", "Shoes_L", "Shoes_R"})
            EXPECT_EQ(name.find(text), std::string::npos) << name << " would be hidden by the outfit code";
    }
}

TEST_F(Pack, AtlasesHoldEveryAttachmentAtItsSize) {
    struct Region {
        int x = 0, y = 0, w = 0, h = 0, pageW = 0, pageH = 0;
    };
    for (const SkeletonNames& s : kSkeletonNames) {
        SCOPED_TRACE(s.skeleton);
        const SetupPose pose(s.skeleton);
        std::map<std::string, Region> regions;
        std::string current;
        int pageW = 0, pageH = 0;
        for (const auto& row : packtest::readTable(path(std::string(s.skeleton) + ".atlas"))) {
            const std::string& line = row[0];
            int a = 0, b = 0;
            if (line.rfind("  ", 0) == 0) {
                if (std::sscanf(line.c_str(), "  xy: %d, %d", &a, &b) == 2) regions[current].x = a, regions[current].y = b;
                if (std::sscanf(line.c_str(), "  size: %d, %d", &a, &b) == 2) regions[current].w = a, regions[current].h = b;
            } else if (line.size() > 4 && line.compare(line.size() - 4, 4, ".png") == 0) {
                EXPECT_TRUE(manifest_.count(line)) << line;
                ASSERT_TRUE(packtest::pngSize(path(line), pageW, pageH)) << line;
            } else if (line.find(':') == std::string::npos) {
                current = line;
                regions[current].pageW = pageW;
                regions[current].pageH = pageH;
            }
        }
        for (const auto& [slot, attachments] : pose.json()["skins"]["default"].items())
            for (const auto& [name, a] : attachments.items()) {
                const std::string region = a.value("path", name);
                ASSERT_TRUE(regions.count(region)) << region;
                const Region& r = regions[region];
                EXPECT_EQ(r.w, a.value("width", 0)) << region;
                EXPECT_EQ(r.h, a.value("height", 0)) << region;
                EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= r.pageW && r.y + r.h <= r.pageH) << region;
            }
    }
}

plist_t readPlist(const std::string& file) {
    const std::string xml = packtest::readFile(file);
    plist_t root = nullptr;
    plist_from_xml(xml.data(), static_cast<uint32_t>(xml.size()), &root);
    return root;
}

std::string plistString(plist_t node) {
    char* text = nullptr;
    plist_get_string_val(node, &text);
    std::string out = text ? text : "";
    free(text);
    return out;
}

TEST_F(Pack, TextsHaveEveryKeyInEveryLanguage) {
    plist_t root = readPlist(path("MultiLanguage.plist"));
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(plist_get_node_type(root), PLIST_DICT);
    const char* keys[] = {"Loading", "Indoor", "Outdoor", "MiniGameHintText", "CareViewHintText",
                          "DressupViewHintText", "KitchenViewHintText", "ToiletViewHintText", "BathViewHintText",
                          "SleepingViewHintText", "Juices", "Fruits", "Vegetables", "Breakfast", "Fast Foods",
                          "Fat Foods", "Special", "Baa Baa Black Sheep", "Incy Wincy Spider",
                          "Old Macdonald Had A Farm", "Rain Rain Go Away", "Twinkle Twinkle Little Star"};
    const int picker[] = {54, 19, 10, 15, 41, 29, 26, 34, 2, 21};
    std::map<int, int> translated;
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        plist_t array = plist_dict_get_item(root, key);
        ASSERT_NE(array, nullptr);
        ASSERT_EQ(plist_get_node_type(array), PLIST_ARRAY);
        ASSERT_EQ(plist_array_get_size(array), 55u);
        const std::string english = plistString(plist_array_get_item(array, 13));
        EXPECT_FALSE(english.empty());
        for (int i : picker) {
            const std::string text = plistString(plist_array_get_item(array, static_cast<uint32_t>(i)));
            EXPECT_FALSE(text.empty()) << "index " << i;
            translated[i] += text != english;
        }
    }
    // Some short words are the same in a language ("Fruits" in French), but most texts are translated.
    for (int i : picker) EXPECT_GE(translated[i], 15) << "language index " << i;
    plist_free(root);
}

TEST_F(Pack, ParticlesRunAsTheScreensExpect) {
    // Bursts that a screen expects to end have a finite duration; the effects that stay on run until stopped.
    const std::set<std::string> bursts = {"ToolCompleteParticle.plist", "eventPartical1.plist", "Bomb_Particle.plist",
                                          "Fruit_CuttingNew.plist", "All_Fruit_Particle.plist"};
    const std::set<std::string> running = {"SkyParticle.plist", "waterWave.plist", "BathViewShower.plist",
                                           "NewSnow.plist", "colorfullNotes.plist", "SleepingParticle.plist"};
    int seen = 0;
    for (const auto& [name, entry] : manifest_) {
        if (entry.kind != "particle") continue;
        ++seen;
        SCOPED_TRACE(name);
        plist_t root = readPlist(path(name));
        ASSERT_NE(root, nullptr);
        for (const char* key : {"maxParticles", "duration", "emitterType", "particleLifespan", "startParticleSize",
                                "blendFuncSource", "blendFuncDestination", "textureFileName"})
            EXPECT_NE(plist_dict_get_item(root, key), nullptr) << key;
        uint64_t emitter = 99;
        plist_get_uint_val(plist_dict_get_item(root, "emitterType"), &emitter);
        EXPECT_EQ(emitter, 0u);
        double duration = 0;
        plist_get_real_val(plist_dict_get_item(root, "duration"), &duration);
        if (bursts.count(name)) {
            EXPECT_GT(duration, 0);
        }
        if (running.count(name)) {
            EXPECT_EQ(duration, -1);
        }
        const std::string texture = plistString(plist_dict_get_item(root, "textureFileName"));
        EXPECT_TRUE(manifest_.count(texture)) << texture;
        plist_free(root);
    }
    EXPECT_GE(seen, static_cast<int>(bursts.size() + running.size()));
}

} // namespace
