// The motion recipes that fill every skeleton's animations. Sections:
//   Motion       the key-frame writer the recipes use (times as fractions of the animation's length)
//   helpers      poses shared by several recipes (idle, sleepy, listening, talking, spinning)
//   recipes()    the table: the standing pet, the pet in bed, the toilet's characters, the sheep and the flying pet
#include "tools/assetgen/MotionLibrary.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>

namespace assetgen {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

enum class Side { Left, Right };

// Writes key frames for one animation. Times are fractions of the animation's length unless said otherwise;
// angles in degrees counter-clockwise; each helper keys one channel, so recipes never key a channel twice.
class Motion {
public:
    // Both arguments are held by reference, so a Motion must not outlive them. The duration is
    // copied here, so it has to be set on the animation before the Motion is built.
    Motion(AnimationData& anim, const RigRoles& rig) : anim_(anim), rig_(rig), length_(anim.duration) {}

    float length() const { return length_; }

    // Keys are appended in the order given and are not sorted, so lists must run forward in time.
    // In a 2 s animation {0.25f, 10} becomes 10 degrees at 0.5 s. A role the rig has no bone for
    // is skipped silently, which lets one recipe serve rigs with different parts.
    void rotate(Role role, std::initializer_list<std::pair<float, float>> keys) {
        if (BoneTimelines* t = timelines(role))
            for (const auto& [f, angle] : keys) t->rotate.push_back({at(f), angle});
    }
    // Each triple is fraction, x, y. The values are not mirrored for left and right, so a sideways
    // offset needs its sign written out.
    void move(Role role, std::initializer_list<std::array<float, 3>> keys) {
        if (BoneTimelines* t = timelines(role))
            for (const auto& k : keys) t->translate.push_back({at(k[0]), k[1], k[2]});
    }
    // Each triple is fraction, x factor, y factor, with 1 as the neutral size. The eyes and
    // breathe helpers write this same channel, so using two of them on one role would append a
    // second run of keys starting again at time 0.
    void scale(Role role, std::initializer_list<std::array<float, 3>> keys) {
        if (BoneTimelines* t = timelines(role))
            for (const auto& k : keys) t->scale.push_back({at(k[0]), k[1], k[2]});
    }
    // A swing about `base`: base + amplitude · sin over `cycles` whole periods, sampled eight times a period.
    void swing(Role role, float amplitude, int cycles, float base = 0, float phase = 0) {
        // Phase is counted in periods, so 0.25 starts at the positive extreme and 0.5 reverses the
        // movement. Since the periods are whole, the last key has the same angle as the first and
        // the animation can repeat without a jump.
        BoneTimelines* t = timelines(role);
        if (!t) return;
        // Two cycles give 16 steps and 17 keys. The lower bound of 1 keeps the division below
        // valid for 0 cycles, which then holds one constant angle.
        const int samples = std::max(1, cycles) * 8;
        for (int i = 0; i <= samples; ++i) {
            const float f = static_cast<float>(i) / samples;
            t->rotate.push_back({at(f), base + amplitude * std::sin(kTwoPi * (cycles * f + phase))});
        }
    }
    // `count` hops of `height` units, each a smooth rise and fall, spread over the whole length.
    void hop(Role role, float height, int count, float sideways = 0) {
        BoneTimelines* t = timelines(role);
        if (!t) return;
        const int samples = std::max(1, count) * 6;
        for (int i = 0; i <= samples; ++i) {
            const float f = static_cast<float>(i) / samples;
            // The raised cosine starts and ends each hop at 0 with no sudden change of speed. For
            // a height of 6 the seven keys of one hop are 0, 1.5, 4.5, 6, 4.5, 1.5 and 0.
            const float up = 0.5f - 0.5f * std::cos(kTwoPi * count * f);
            // The sideways part makes one sway over the whole length however many hops there are:
            // full positive at a quarter, full negative at three quarters, and back to 0 at the
            // end.
            t->translate.push_back({at(f), sideways * std::sin(kTwoPi * f), height * up});
        }
    }
    // A breathing pulse of the scale: 1 + (sx, sy) at the top of each of `cycles` periods.
    void breathe(Role role, float sx, float sy, int cycles) {
        BoneTimelines* t = timelines(role);
        if (!t) return;
        const int samples = std::max(1, cycles) * 6;
        for (int i = 0; i <= samples; ++i) {
            const float f = static_cast<float>(i) / samples;
            // The pulse begins and ends at scale 1 and peaks halfway through each period. A
            // negative amount shrinks that axis: 0.04 with -0.04 peaks at 1.04 wide and 0.96 high.
            const float up = 0.5f - 0.5f * std::cos(kTwoPi * cycles * f);
            t->scale.push_back({at(f), 1 + sx * up, 1 + sy * up});
        }
    }
    // Both eyes: held open to `open` (1 = fully, 0.1 = shut) with a blink of 0.16 s at each given fraction.
    void eyes(float open, std::initializer_list<float> blinks = {}) {
        for (Role role : {Role::EyeL, Role::EyeR}) {
            BoneTimelines* t = timelines(role);
            if (!t) continue;
            // The keys at 0 and at the full length hold the lids at the resting openness outside
            // the blinks, so a call without blinks still sets the eyes.
            t->scale.push_back({0, 1, open});
            // Blink fractions must ascend and lie at least 0.16 s apart once scaled, or the key
            // times would run backwards. With a length of 2 s, a blink at 0.3 gives keys at 0.52,
            // 0.6 and 0.68 s.
            for (float f : blinks) {
                const float mid = at(f);
                // Clamping to the animation's start, and to its end below, keeps a blink near
                // either edge from placing keys outside the animation.
                t->scale.push_back({std::max(0.0f, mid - 0.08f), 1, open});
                // The shut value is absolute, not a share of the resting openness, so half-closed
                // lids at 0.45 also go down to 0.1.
                t->scale.push_back({mid, 1, 0.1f});
                t->scale.push_back({std::min(length_, mid + 0.08f), 1, open});
            }
            t->scale.push_back({length_, 1, open});
        }
    }
    // Both eyes follow a shape: (fraction, openness) keys.
    void eyeKeys(std::initializer_list<std::pair<float, float>> keys) {
        // Unlike eyes, this adds no keys of its own at the start or end, so the list should cover
        // 0 to 1 itself. Openness may exceed 1 to widen the eyes, and timing stretches with the
        // animation's length.
        for (Role role : {Role::EyeL, Role::EyeR})
            if (BoneTimelines* t = timelines(role))
                for (const auto& [f, open] : keys) t->scale.push_back({at(f), 1, open});
    }
    // Raises a hanging limb outwards (positive degrees), mirrored for the left side.
    void raise(Side side, Role left, Role right, std::initializer_list<std::pair<float, float>> keys) {
        // The caller passes both roles of a pair and the side picks one. The same number then
        // means the same movement on either side: 40 is stored as -40 on the left and 40 on the
        // right, while negative input turns the limb inwards on both.
        const Role role = side == Side::Left ? left : right;
        if (BoneTimelines* t = timelines(role))
            for (const auto& [f, angle] : keys) t->rotate.push_back({at(f), side == Side::Left ? -angle : angle});
    }
    // Shows the rig's food slot while the animation runs and hides it again at its end.
    void showFood() {
        // A rig without a food slot gets no colour keys, so recipes can call this unconditionally.
        if (rig_.foodSlot.empty()) return;
        // The last two hex digits carry the opacity. The slot stays opaque up to 97% of the
        // length, 1.94 s of 2 s, and is transparent on the final key. Assignment replaces earlier
        // colour keys of this slot, whereas the bone helpers append.
        anim_.slotColours[rig_.foodSlot] = {{0.0f, "FFFFFFFF"}, {length_ * 0.97f, "FFFFFFFF"}, {length_, "FFFFFF00"}};
    }

private:
    // Fractions outside 0 to 1 are pinned to the nearest end, so no key made through here lands
    // outside the animation.
    float at(float fraction) const { return std::clamp(fraction, 0.0f, 1.0f) * length_; }
    // Returns null when the rig lacks the role, which each caller must test. Otherwise the bone's
    // entry is created on first use. Entries are found by the mapped bone, so two roles mapped to
    // one bone would share their channels.
    BoneTimelines* timelines(Role role) {
        auto found = rig_.bones.find(role);
        return found == rig_.bones.end() ? nullptr : &anim_.bones[found->second];
    }

    AnimationData& anim_;
    const RigRoles& rig_;
    float length_;
};

// Both lists go through raise, so a symmetric pose uses the same numbers for the two sides. The
// lists are independent and may have different key counts, which lets the forearm move while the
// upper arm holds still.
void arm(Motion& m, Side side, std::initializer_list<std::pair<float, float>> upper,
         std::initializer_list<std::pair<float, float>> fore) {
    m.raise(side, Role::ArmL, Role::ArmR, upper);
    m.raise(side, Role::ForeL, Role::ForeR, fore);
}

// Idle poses bob the body above the hips, so the feet stay on the point the screens stand the character on.
void idle(Motion& m, bool blink) {
    m.hop(Role::Torso, 6, 2);
    m.swing(Role::Torso, 2, 1);
    // The quarter-period phase starts the head at +3 while the torso starts at 0, so the head runs
    // ahead of the body instead of moving stiffly with it.
    m.swing(Role::Head, 3, 1, 0, 0.25f);
    // swing does not mirror, so paired parts get opposite signs here to open and close together.
    // The arms below follow the same rule.
    m.swing(Role::EarL, 6, 2);
    m.swing(Role::EarR, -6, 2);
    m.swing(Role::ArmL, 4, 1);
    m.swing(Role::ArmR, -4, 1);
    m.swing(Role::Tail, 15, 3);
    // The list type is spelled out on both sides because a bare braced list cannot be an operand
    // of the conditional operator.
    m.eyes(1, blink ? std::initializer_list<float>{0.3f, 0.75f} : std::initializer_list<float>{});
}

void sleepy(Motion& m, bool blink) {
    m.hop(Role::Torso, 3, 1);
    m.breathe(Role::Torso, 0.02f, 0.03f, 1);
    // The fifth argument moves the centre of the swing: the head rocks between -11 and -5 rather
    // than about 0. The ears droop in the same way, around 10 and -10.
    m.swing(Role::Head, 3, 1, -8);
    m.swing(Role::EarL, 4, 1, 10);
    m.swing(Role::EarR, -4, 1, -10);
    // Two equal keys hold a constant pose, here both arms turned 6 degrees inwards.
    m.raise(Side::Left, Role::ArmL, Role::ArmR, {{0, -6}, {1, -6}});
    m.raise(Side::Right, Role::ArmL, Role::ArmR, {{0, -6}, {1, -6}});
    // The drowsy blink is given in fractions so that it lasts longer than the fixed 0.16 s one:
    // the lids stay shut from 0.5 to 0.65, which is 0.6 s of a 4 s animation. Both branches rest
    // at 0.45, so either variant can follow the other.
    if (blink) m.eyeKeys({{0, 0.45f}, {0.4f, 0.45f}, {0.5f, 0.1f}, {0.65f, 0.1f}, {0.75f, 0.45f}, {1, 0.45f}});
    else m.eyes(0.45f);
}

// Moves between rest and the listening pose, with `from` and `to` as weights: 0 is rest and 1 is
// the full pose. Going from 0 to 1 turns the head from 0 to 12 degrees in the first 35% and then
// holds it; swapping the weights plays the way back.
void hearPose(Motion& m, float from, float to) {
    m.rotate(Role::Head, {{0, from * 12}, {0.35f, to * 12}, {1, to * 12}});
    arm(m, Side::Left, {{0, from * 110}, {0.35f, to * 110}, {1, to * 110}}, {{0, from * 40}, {0.35f, to * 40}, {1, to * 40}});
    m.swing(Role::EarL, 10, 2, 0);
}

void listen(Motion& m, bool blink) {
    // The head centre of 12, the arm at 110 and the forearm at 40 are the values hearPose reaches
    // at weight 1. Change them in both places, or the pose will jump when one animation follows
    // the other.
    m.swing(Role::Head, 3, 1, 12);
    arm(m, Side::Left, {{0, 110}, {0.5f, 104}, {1, 110}}, {{0, 40}, {1, 40}});
    m.swing(Role::EarL, 12, 2);
    m.hop(Role::Torso, 3, 1);
    m.eyes(1, blink ? std::initializer_list<float>{0.5f} : std::initializer_list<float>{});
}

void talk(Motion& m, bool blink) {
    // The mouth opens twice, to 1.8 and then a little less to 1.6, and returns to its neutral size
    // so that repeats join up.
    m.scale(Role::Mouth, {{0, 1, 1}, {0.25f, 1.05f, 1.8f}, {0.5f, 1, 0.8f}, {0.75f, 1.05f, 1.6f}, {1, 1, 1}});
    m.swing(Role::Head, 3, 1);
    m.hop(Role::Torso, 3, 1);
    m.eyes(1, blink ? std::initializer_list<float>{0.5f} : std::initializer_list<float>{});
}

void spin(Motion& m, int turns, float from, float to) {
    // Scaling x through -1 reads as turning round; `turns` half-turns and back between the two fractions.
    if (turns <= 0) return;
    // The first and last keys hold the character unturned outside the spin, so `from` must be
    // below `to` and both must lie within 0 to 1. For 0.1 to 0.8 the mirrored keys fall at 0.275
    // and 0.625, with a normal one at 0.45 between them.
    m.scale(Role::Root, {{0, 1, 1}, {from, 1, 1}, {from + (to - from) * 0.25f, -1, 1}, {from + (to - from) * 0.5f, 1, 1},
                         {from + (to - from) * 0.75f, -1, 1}, {to, 1, 1}, {1, 1, 1}});
}

using Recipe = std::function<void(Motion&)>;

// The table is built once, on the first call, and is only read afterwards. Names must be unique: a
// map built from a list keeps the first entry and silently drops a later one with the same name.
// Recipes capture nothing and act only through the Motion they are given.
const std::map<std::string, Recipe>& recipes() {
    static const std::map<std::string, Recipe> all = {
        {"idle", [](Motion& m) { idle(m, false); }},
        {"idle_blink", [](Motion& m) { idle(m, true); }},
        {"sleepy", [](Motion& m) { sleepy(m, false); }},
        {"sleepy_blink", [](Motion& m) { sleepy(m, true); }},
        {"hear", [](Motion& m) { hearPose(m, 0, 1); m.eyes(1); }},
        {"listen", [](Motion& m) { listen(m, false); }},
        {"listen_blink", [](Motion& m) { listen(m, true); }},
        {"hear_end", [](Motion& m) { hearPose(m, 1, 0); m.eyes(1); }},
        {"talk", [](Motion& m) { talk(m, false); }},
        {"talk_blink", [](Motion& m) { talk(m, true); }},
        {"refuse", [](Motion& m) {
             // Four periods give a quick shake between -14 and 14 that starts and ends at 0.
             m.swing(Role::Head, 14, 4);
             m.move(Role::Brow, {{0, 0, 0}, {0.2f, 0, -6}, {0.8f, 0, -6}, {1, 0, 0}});
             m.scale(Role::Mouth, {{0, 1, 1}, {0.2f, 0.7f, 0.6f}, {0.8f, 0.7f, 0.6f}, {1, 1, 1}});
             m.eyes(1, {0.85f});
         }},
        {"dress_spin", [](Motion& m) {
             spin(m, 2, 0.1f, 0.8f);
             // The hops move the hip while the spin scales the root, so the two do not write the
             // same channel. The hops peak at 0.25 and 0.75.
             m.hop(Role::Hip, 20, 2);
             arm(m, Side::Left, {{0, 0}, {0.3f, 60}, {0.8f, 60}, {1, 0}}, {{0, 0}, {1, 0}});
             arm(m, Side::Right, {{0, 0}, {0.3f, 60}, {0.8f, 60}, {1, 0}}, {{0, 0}, {1, 0}});
             m.eyes(1, {0.9f});
         }},
        {"dress_pose", [](Motion& m) {
             // The forearm turns 70 degrees against the upper arm's 35, so the arms go out while
             // the forearms fold back in.
             arm(m, Side::Left, {{0, 0}, {0.2f, 35}, {0.8f, 35}, {1, 0}}, {{0, 0}, {0.2f, -70}, {0.8f, -70}, {1, 0}});
             arm(m, Side::Right, {{0, 0}, {0.2f, 35}, {0.8f, 35}, {1, 0}}, {{0, 0}, {0.2f, -70}, {0.8f, -70}, {1, 0}});
             m.rotate(Role::Head, {{0, 0}, {0.25f, 10}, {0.5f, -10}, {0.75f, 10}, {1, 0}});
             // The torso leans against the head at each key, -4 while the head is at 10, as a
             // counterbalance.
             m.rotate(Role::Torso, {{0, 0}, {0.25f, -4}, {0.5f, 4}, {0.75f, -4}, {1, 0}});
             m.hop(Role::Hip, 10, 1);
             m.eyes(1, {0.5f});
         }},
        {"toilet_hold", [](Motion& m) {
             // Negative values press the legs inwards, and raise mirrors them, so both sides take
             // the same list.
             m.raise(Side::Left, Role::LegL, Role::LegR, {{0, 0}, {0.2f, -8}, {0.8f, -8}, {1, 0}});
             m.raise(Side::Right, Role::LegL, Role::LegR, {{0, 0}, {0.2f, -8}, {0.8f, -8}, {1, 0}});
             m.hop(Role::Hip, 8, 4);
             arm(m, Side::Left, {{0, 0}, {0.2f, -25}, {0.8f, -25}, {1, 0}}, {{0, 0}, {0.2f, -60}, {0.8f, -60}, {1, 0}});
             arm(m, Side::Right, {{0, 0}, {0.2f, -25}, {0.8f, -25}, {1, 0}}, {{0, 0}, {0.2f, -60}, {0.8f, -60}, {1, 0}});
             m.move(Role::Brow, {{0, 0, 0}, {0.2f, 0, 8}, {0.8f, 0, 8}, {1, 0, 0}});
             m.eyes(1, {0.6f});
         }},
        {"toilet_left", [](Motion& m) {
             m.rotate(Role::Torso, {{0, 0}, {0.5f, 8}, {1, 0}});
             // Only the turning sign changes between this recipe and toilet_right; the foot's lift
             // is vertical and needs no mirroring.
             m.move(Role::FootL, {{0, 0, 0}, {0.5f, 0, 22}, {1, 0, 0}});
             m.hop(Role::Hip, 5, 2);
             m.eyes(1);
         }},
        {"toilet_right", [](Motion& m) {
             m.rotate(Role::Torso, {{0, 0}, {0.5f, -8}, {1, 0}});
             m.move(Role::FootR, {{0, 0, 0}, {0.5f, 0, 22}, {1, 0, 0}});
             m.hop(Role::Hip, 5, 2);
             m.eyes(1);
         }},
        {"hungry", [](Motion& m) {
             // The upper arm holds at -30 while the forearm alone moves between -30 and -60, which
             // makes the repeated gesture.
             arm(m, Side::Right, {{0, 0}, {0.15f, -30}, {0.85f, -30}, {1, 0}},
                 {{0, 0}, {0.15f, -50}, {0.3f, -30}, {0.45f, -60}, {0.6f, -30}, {0.75f, -60}, {0.85f, -50}, {1, 0}});
             arm(m, Side::Left, {{0, 0}, {0.15f, 50}, {0.85f, 50}, {1, 0}}, {{0, 0}, {0.15f, -60}, {0.85f, -60}, {1, 0}});
             m.scale(Role::Mouth, {{0, 1, 1}, {0.3f, 1.2f, 1.5f}, {0.7f, 1.2f, 1.5f}, {1, 1, 1}});
             m.rotate(Role::Head, {{0, 0}, {0.3f, -6}, {0.7f, -6}, {1, 0}});
             m.eyes(1, {0.5f});
             m.showFood();
         }},
        {"hungry_sleepy", [](Motion& m) {
             arm(m, Side::Right, {{0, 0}, {0.2f, -30}, {0.8f, -30}, {1, 0}},
                 {{0, 0}, {0.2f, -50}, {0.4f, -30}, {0.6f, -60}, {0.8f, -50}, {1, 0}});
             m.scale(Role::Mouth, {{0, 1, 1}, {0.4f, 1.2f, 1.8f}, {0.6f, 1.2f, 1.8f}, {1, 1, 1}});
             // The head centre of -8 and the lids at 0.45 equal the values of the sleepy pose, so
             // the head and eyes do not jump when coming from it or returning to it.
             m.swing(Role::Head, 4, 1, -8);
             m.eyes(0.45f);
             m.showFood();
         }},
        {"yawn", [](Motion& m) {
             m.scale(Role::Mouth, {{0, 1, 1}, {0.3f, 0.8f, 2.4f}, {0.7f, 0.8f, 2.4f}, {1, 1, 1}});
             arm(m, Side::Left, {{0, 0}, {0.3f, 140}, {0.7f, 140}, {1, 0}}, {{0, 0}, {0.3f, 20}, {0.7f, 20}, {1, 0}});
             arm(m, Side::Right, {{0, 0}, {0.3f, 140}, {0.7f, 140}, {1, 0}}, {{0, 0}, {0.3f, 20}, {0.7f, 20}, {1, 0}});
             // The eyes shut at 0.25, before the mouth is fully open at 0.3, and begin to reopen
             // at 0.75, after it starts to close at 0.7.
             m.eyeKeys({{0, 1}, {0.25f, 0.1f}, {0.75f, 0.1f}, {1, 1}});
             m.scale(Role::Torso, {{0, 1, 1}, {0.3f, 1, 1.04f}, {0.7f, 1, 1.04f}, {1, 1, 1}});
             m.rotate(Role::Head, {{0, 0}, {0.3f, 6}, {0.7f, 6}, {1, 0}});
         }},
        {"pet_start", [](Motion& m) {
             // The final keys (lids 0.15, head 10, torso 1.03 by 0.97) are the starting values of
             // pet_loop and pet_end. The three recipes form one chain, so change these numbers in
             // all of them.
             m.eyeKeys({{0, 1}, {0.6f, 0.15f}, {1, 0.15f}});
             m.rotate(Role::Head, {{0, 0}, {0.6f, 10}, {1, 10}});
             m.scale(Role::Torso, {{0, 1, 1}, {0.6f, 1.03f, 0.97f}, {1, 1.03f, 0.97f}});
         }},
        {"pet_loop", [](Motion& m) {
             m.eyes(0.15f);
             // Around a centre of 10 the head goes 10, 14, 10, 6, 10, so each pass ends where the
             // next begins.
             m.swing(Role::Head, 4, 1, 10);
             m.scale(Role::Torso, {{0, 1.03f, 0.97f}, {0.5f, 1.01f, 0.99f}, {1, 1.03f, 0.97f}});
             m.swing(Role::EarL, 8, 2);
             m.swing(Role::EarR, -8, 2);
         }},
        {"pet_end", [](Motion& m) {
             m.eyeKeys({{0, 0.15f}, {0.3f, 1}, {1, 1}});
             m.rotate(Role::Head, {{0, 10}, {0.3f, 0}, {1, 0}});
             m.scale(Role::Torso, {{0, 1.03f, 0.97f}, {0.3f, 1, 1}, {1, 1, 1}});
             // The key at 0.35 keeps the hip down until the eyes and head are back to normal at
             // 0.3; only then does the jump of 30 begin.
             m.move(Role::Hip, {{0, 0, 0}, {0.35f, 0, 0}, {0.6f, 0, 30}, {0.85f, 0, 0}, {1, 0, 0}});
         }},
        {"head_bonk", [](Motion& m) {
             m.scale(Role::Head, {{0, 1, 1}, {0.08f, 0.9f, 1.06f}, {0.3f, 1, 1}, {1, 1, 1}});
             // The swings shrink and change sign, 8, -6, 4, -2, 0, so the knock dies away before
             // the end.
             m.rotate(Role::Head, {{0, 0}, {0.1f, 8}, {0.25f, -6}, {0.4f, 4}, {0.55f, -2}, {0.7f, 0}, {1, 0}});
             m.eyeKeys({{0, 1}, {0.05f, 0.2f}, {0.35f, 0.2f}, {0.45f, 1}, {1, 1}});
             m.move(Role::Brow, {{0, 0, 0}, {0.05f, 0, -6}, {0.4f, 0, -6}, {0.5f, 0, 0}, {1, 0, 0}});
         }},
        {"big_jump", [](Motion& m) {
             // A dip of 15 comes before the leap to 90, and a smaller dip of 10 absorbs the
             // landing at 0.65.
             m.move(Role::Hip, {{0, 0, 0}, {0.15f, 0, -15}, {0.4f, 0, 90}, {0.65f, 0, 0}, {0.75f, 0, -10}, {0.85f, 0, 0}, {1, 0, 0}});
             arm(m, Side::Left, {{0, 0}, {0.3f, 130}, {0.6f, 130}, {0.8f, 0}, {1, 0}}, {{0, 0}, {1, 0}});
             arm(m, Side::Right, {{0, 0}, {0.3f, 130}, {0.6f, 130}, {0.8f, 0}, {1, 0}}, {{0, 0}, {1, 0}});
             m.eyeKeys({{0, 1}, {0.3f, 1.2f}, {0.6f, 1.2f}, {0.8f, 1}, {1, 1}});
             m.scale(Role::Mouth, {{0, 1, 1}, {0.3f, 1.2f, 1.8f}, {0.6f, 1.2f, 1.8f}, {0.8f, 1, 1}, {1, 1, 1}});
         }},
        {"big_spin", [](Motion& m) {
             spin(m, 2, 0.15f, 0.85f);
             // The single hop peaks at 0.5, which is also the spin's middle key, so the character
             // faces forward at the highest point.
             m.hop(Role::Hip, 30, 1);
             arm(m, Side::Left, {{0, 0}, {0.2f, 80}, {0.8f, 80}, {1, 0}}, {{0, 0}, {1, 0}});
             arm(m, Side::Right, {{0, 0}, {0.2f, 80}, {0.8f, 80}, {1, 0}}, {{0, 0}, {1, 0}});
             m.eyes(1, {0.9f});
         }},
        {"sleepy_jump", [](Motion& m) {
             m.move(Role::Hip, {{0, 0, 0}, {0.2f, 0, -10}, {0.45f, 0, 40}, {0.7f, 0, 0}, {1, 0, 0}});
             m.swing(Role::Head, 5, 1, -6);
             m.eyes(0.45f, {0.5f});
         }},
        {"sleepy_spin", [](Motion& m) {
             spin(m, 1, 0.2f, 0.8f);
             m.swing(Role::Head, 5, 1, -6);
             m.eyes(0.45f);
         }},
        {"kick_left", [](Motion& m) {
             m.raise(Side::Left, Role::LegL, Role::LegR, {{0, 0}, {0.3f, 40}, {0.5f, 40}, {0.8f, 0}, {1, 0}});
             // rotate takes raw angles, so the torso's sign is flipped by hand in kick_right,
             // whereas raise mirrors the legs and arms. The arm opposite the kicking leg goes up
             // for balance.
             m.rotate(Role::Torso, {{0, 0}, {0.3f, -6}, {0.5f, -6}, {0.8f, 0}, {1, 0}});
             m.raise(Side::Right, Role::ArmL, Role::ArmR, {{0, 0}, {0.3f, 40}, {0.5f, 40}, {0.8f, 0}, {1, 0}});
             m.eyes(1, {0.7f});
         }},
        {"kick_right", [](Motion& m) {
             m.raise(Side::Right, Role::LegL, Role::LegR, {{0, 0}, {0.3f, 40}, {0.5f, 40}, {0.8f, 0}, {1, 0}});
             m.rotate(Role::Torso, {{0, 0}, {0.3f, 6}, {0.5f, 6}, {0.8f, 0}, {1, 0}});
             m.raise(Side::Left, Role::ArmL, Role::ArmR, {{0, 0}, {0.3f, 40}, {0.5f, 40}, {0.8f, 0}, {1, 0}});
             m.eyes(1, {0.7f});
         }},
        {"duckface", [](Motion& m) {
             m.scale(Role::Mouth, {{0, 1, 1}, {0.2f, 0.45f, 1.6f}, {0.8f, 0.45f, 1.6f}, {1, 1, 1}});
             m.swing(Role::Head, 5, 2);
             m.eyes(1, {0.5f});
         }},
        {"oops", [](Motion& m) {
             arm(m, Side::Left, {{0, 0}, {0.2f, 60}, {0.8f, 60}, {1, 0}}, {{0, 0}, {0.2f, -110}, {0.8f, -110}, {1, 0}});
             arm(m, Side::Right, {{0, 0}, {0.2f, 60}, {0.8f, 60}, {1, 0}}, {{0, 0}, {0.2f, -110}, {0.8f, -110}, {1, 0}});
             m.rotate(Role::Torso, {{0, 0}, {0.2f, 4}, {0.8f, 4}, {1, 0}});
             m.eyeKeys({{0, 1}, {0.2f, 1.25f}, {0.8f, 1.25f}, {1, 1}});
         }},
        {"bored", [](Motion& m) {
             m.rotate(Role::Head, {{0, 0}, {0.3f, -15}, {0.8f, -15}, {1, 0}});
             m.eyeKeys({{0, 1}, {0.3f, 0.45f}, {0.8f, 0.45f}, {1, 1}});
             m.scale(Role::Torso, {{0, 1, 1}, {0.3f, 1.02f, 0.96f}, {0.8f, 1.02f, 0.96f}, {1, 1, 1}});
             m.raise(Side::Left, Role::ArmL, Role::ArmR, {{0, 0}, {0.3f, -8}, {0.8f, -8}, {1, 0}});
             m.raise(Side::Right, Role::ArmL, Role::ArmR, {{0, 0}, {0.3f, -8}, {0.8f, -8}, {1, 0}});
         }},
        {"making_face", [](Motion& m) {
             // The mouth alternates between wide and flat (1.6 by 0.5) and narrow and tall (0.6 by
             // 1.6) at every fifth of the length.
             m.scale(Role::Mouth, {{0, 1, 1}, {0.2f, 1.6f, 0.5f}, {0.4f, 0.6f, 1.6f}, {0.6f, 1.6f, 0.5f}, {0.8f, 0.6f, 1.6f}, {1, 1, 1}});
             m.swing(Role::Head, 10, 2);
             m.swing(Role::EarL, 20, 3);
             m.swing(Role::EarR, -20, 3);
             m.eyes(1, {0.3f, 0.7f});
         }},
        {"stop", [](Motion& m) {
             arm(m, Side::Right, {{0, 0}, {0.2f, 80}, {0.8f, 80}, {1, 0}}, {{0, 0}, {0.2f, 70}, {0.8f, 70}, {1, 0}});
             m.rotate(Role::Head, {{0, 0}, {0.2f, -5}, {0.8f, -5}, {1, 0}});
             m.move(Role::Brow, {{0, 0, 0}, {0.2f, 0, -6}, {0.8f, 0, -6}, {1, 0, 0}});
             m.eyes(1);
         }},
        {"show", [](Motion& m) {
             arm(m, Side::Left, {{0, 0}, {0.2f, 95}, {0.8f, 95}, {1, 0}}, {{0, 0}, {0.2f, 30}, {0.5f, 45}, {0.8f, 30}, {1, 0}});
             m.rotate(Role::Head, {{0, 0}, {0.2f, 8}, {0.8f, 8}, {1, 0}});
             m.eyes(1, {0.6f});
         }},
        {"wave", [](Motion& m) {
             m.raise(Side::Right, Role::ArmL, Role::ArmR, {{0, 0}, {0.15f, 120}, {0.85f, 120}, {1, 0}});
             // Explicit keys are used instead of swing because the forearm has to ease in from 0
             // and out again at the end. It strokes outwards twice, at 0.3 and 0.6, while the
             // upper arm holds at 120.
             m.raise(Side::Right, Role::ForeL, Role::ForeR,
                     {{0, 0}, {0.15f, 20}, {0.3f, 50}, {0.45f, 10}, {0.6f, 50}, {0.75f, 10}, {0.85f, 20}, {1, 0}});
             m.hop(Role::Hip, 6, 2);
             m.eyes(1, {0.5f});
         }},
        {"hello", [](Motion& m) {
             m.raise(Side::Right, Role::ArmL, Role::ArmR, {{0, 0}, {0.12f, 130}, {0.88f, 130}, {1, 0}});
             m.raise(Side::Right, Role::ForeL, Role::ForeR,
                     {{0, 0}, {0.12f, 20}, {0.25f, 55}, {0.38f, 10}, {0.5f, 55}, {0.62f, 10}, {0.75f, 55}, {0.88f, 20}, {1, 0}});
             m.hop(Role::Hip, 10, 2);
             m.scale(Role::Mouth, {{0, 1, 1}, {0.2f, 1.2f, 1.6f}, {0.8f, 1.2f, 1.6f}, {1, 1, 1}});
             m.eyes(1, {0.45f});
         }},
        {"attention", [](Motion& m) {
             m.scale(Role::Torso, {{0, 1, 1}, {0.2f, 0.97f, 1.05f}, {0.8f, 0.97f, 1.05f}, {1, 1, 1}});
             m.raise(Side::Left, Role::ArmL, Role::ArmR, {{0, 0}, {0.2f, -12}, {0.8f, -12}, {1, 0}});
             m.raise(Side::Right, Role::ArmL, Role::ArmR, {{0, 0}, {0.2f, -12}, {0.8f, -12}, {1, 0}});
             // Equal keys at 0 and 0.4 keep the hip still first, so the small jump fits between
             // 0.4 and 0.6, while the body is stretched.
             m.move(Role::Hip, {{0, 0, 0}, {0.4f, 0, 0}, {0.5f, 0, 20}, {0.6f, 0, 0}, {1, 0, 0}});
             m.eyeKeys({{0, 1}, {0.2f, 1.2f}, {0.8f, 1.2f}, {1, 1}});
         }},
        {"thumbs_up", [](Motion& m) {
             arm(m, Side::Right, {{0, 0}, {0.2f, 70}, {0.8f, 70}, {1, 0}}, {{0, 0}, {0.2f, 80}, {0.8f, 80}, {1, 0}});
             // The hand swells twice, at 0.3 and 0.6, both within the time the arm is held up.
             m.scale(Role::HandR, {{0, 1, 1}, {0.3f, 1.25f, 1.25f}, {0.45f, 1, 1}, {0.6f, 1.25f, 1.25f}, {0.8f, 1, 1}, {1, 1, 1}});
             m.rotate(Role::Head, {{0, 0}, {0.3f, -6}, {0.5f, 0}, {0.7f, -6}, {1, 0}});
             m.eyes(1, {0.5f});
         }},
        {"lost", [](Motion& m) {
             m.rotate(Role::Head, {{0, 0}, {0.25f, 18}, {0.5f, -18}, {0.75f, 18}, {1, 0}});
             m.swing(Role::Torso, 4, 1);
             arm(m, Side::Left, {{0, 0}, {0.3f, 30}, {0.7f, 30}, {1, 0}}, {{0, 0}, {0.3f, 40}, {0.7f, 40}, {1, 0}});
             arm(m, Side::Right, {{0, 0}, {0.3f, 30}, {0.7f, 30}, {1, 0}}, {{0, 0}, {0.3f, 40}, {0.7f, 40}, {1, 0}});
             m.eyes(1, {0.5f});
         }},
        {"confused", [](Motion& m) {
             m.rotate(Role::Head, {{0, 0}, {0.2f, 20}, {0.8f, 20}, {1, 0}});
             arm(m, Side::Left, {{0, 0}, {0.2f, 40}, {0.8f, 40}, {1, 0}}, {{0, 0}, {0.2f, 60}, {0.8f, 60}, {1, 0}});
             arm(m, Side::Right, {{0, 0}, {0.2f, 40}, {0.8f, 40}, {1, 0}}, {{0, 0}, {0.2f, 60}, {0.8f, 60}, {1, 0}});
             m.move(Role::Brow, {{0, 0, 0}, {0.2f, 0, 8}, {0.8f, 0, 8}, {1, 0, 0}});
             m.eyes(1, {0.6f});
         }},
        {"turn", [](Motion& m) {
             m.scale(Role::Root, {{0, 1, 1}, {0.5f, -1, 1}, {1, 1, 1}});
             // The hop peaks at 0.5, on the same instant as the fully mirrored key.
             m.hop(Role::Hip, 15, 1);
             m.eyes(1);
         }},
        {"turn_back", [](Motion& m) {
             m.scale(Role::Root, {{0, 1, 1}, {0.5f, -1, 1}, {1, 1, 1}});
             m.hop(Role::Hip, 15, 1);
             m.swing(Role::Head, 6, 1);
             m.eyes(1);
         }},
        {"eat_wait", [](Motion& m) {
             // The mouth and head keys are the same as in eat_wait_blink, which differs only by
             // its blink. Keep the two alike so that they can be swapped.
             m.scale(Role::Mouth, {{0, 1, 1}, {0.5f, 1.1f, 1.6f}, {1, 1, 1}});
             m.rotate(Role::Head, {{0, 0}, {0.5f, -6}, {1, 0}});
             m.eyes(1);
         }},
        {"eat_wait_blink", [](Motion& m) {
             m.scale(Role::Mouth, {{0, 1, 1}, {0.5f, 1.1f, 1.6f}, {1, 1, 1}});
             m.rotate(Role::Head, {{0, 0}, {0.5f, -6}, {1, 0}});
             m.eyes(1, {0.5f});
         }},
        {"eat", [](Motion& m) {
             // Four bites: the mouth opens at 0.1, 0.3, 0.5 and 0.7 and closes after each. The arm
             // starts to lower at 0.8, with the last closing.
             m.scale(Role::Mouth, {{0, 1, 1}, {0.1f, 1, 1.6f}, {0.2f, 1, 0.8f}, {0.3f, 1, 1.6f}, {0.4f, 1, 0.8f},
                                   {0.5f, 1, 1.6f}, {0.6f, 1, 0.8f}, {0.7f, 1, 1.6f}, {0.8f, 1, 0.8f}, {1, 1, 1}});
             m.swing(Role::Head, 4, 4);
             arm(m, Side::Left, {{0, 0}, {0.1f, 40}, {0.8f, 40}, {1, 0}}, {{0, 0}, {0.1f, -90}, {0.8f, -90}, {1, 0}});
             m.eyes(1, {0.9f});
         }},
        {"burp", [](Motion& m) {
             // The body swells to its fullest at 0.3, ahead of the mouth's widest point at 0.4,
             // and is slightly shrunken by 0.5.
             m.scale(Role::Torso, {{0, 1, 1}, {0.3f, 1.1f, 1.05f}, {0.5f, 0.97f, 0.97f}, {1, 1, 1}});
             m.rotate(Role::Head, {{0, 0}, {0.4f, 10}, {0.7f, 0}, {1, 0}});
             m.scale(Role::Mouth, {{0, 1, 1}, {0.4f, 1.4f, 2.0f}, {0.7f, 1, 1}, {1, 1, 1}});
             m.eyeKeys({{0, 1}, {0.35f, 0.2f}, {0.6f, 0.2f}, {0.7f, 1}, {1, 1}});
         }},
        {"fall_wings", [](Motion& m) {
             // The root starts 700 units up and lands at 0.7. The hip's squash holds at 1 until
             // that moment and peaks at 0.78, so the two times must be moved together.
             m.move(Role::Root, {{0, 0, 700}, {0.7f, 0, 0}, {1, 0, 0}});
             m.scale(Role::Hip, {{0, 1, 1}, {0.7f, 1, 1}, {0.78f, 1.1f, 0.85f}, {0.9f, 1, 1}, {1, 1, 1}});
             m.scale(Role::Wing, {{0, 1, 1}, {0.1f, 1, 0.5f}, {0.2f, 1, 1}, {0.3f, 1, 0.5f}, {0.4f, 1, 1}, {0.5f, 1, 0.5f},
                                  {0.6f, 1, 1}, {0.7f, 1, 0.6f}, {0.8f, 1, 1}, {1, 1, 1}});
             arm(m, Side::Left, {{0, 60}, {0.7f, 60}, {0.85f, 0}, {1, 0}}, {{0, 0}, {1, 0}});
             arm(m, Side::Right, {{0, 60}, {0.7f, 60}, {0.85f, 0}, {1, 0}}, {{0, 0}, {1, 0}});
             m.eyes(1, {0.8f});
         }},
        {"shower_start", [](Motion& m) {
             m.eyeKeys({{0, 1}, {0.4f, 0.3f}, {1, 0.3f}});
             // The arm at 120 and -20, the lids at 0.3 and the head at 5 are where shower_loop
             // begins and ends, so the loop can follow without a jump.
             arm(m, Side::Left, {{0, 0}, {0.5f, 120}, {1, 120}}, {{0, 0}, {0.5f, -20}, {1, -20}});
             m.rotate(Role::Head, {{0, 0}, {0.5f, 5}, {1, 5}});
         }},
        {"shower_loop", [](Motion& m) {
             m.eyes(0.3f);
             m.swing(Role::Torso, 6, 1);
             m.swing(Role::Head, 5, 1, 5);
             m.raise(Side::Left, Role::ArmL, Role::ArmR, {{0, 120}, {0.5f, 130}, {1, 120}});
             m.raise(Side::Left, Role::ForeL, Role::ForeR, {{0, -20}, {0.25f, -40}, {0.5f, -20}, {0.75f, -40}, {1, -20}});
         }},
        {"shake_off", [](Motion& m) {
             m.swing(Role::Torso, 10, 6);
             // Half a period of phase turns the head against the torso: at the torso's +10 the
             // head is at -12.
             m.swing(Role::Head, 12, 6, 0, 0.5f);
             m.swing(Role::EarL, 20, 6);
             m.swing(Role::EarR, -20, 6);
             m.eyeKeys({{0, 1}, {0.1f, 0.2f}, {0.85f, 0.2f}, {1, 1}});
         }},
        {"hop", [](Motion& m) {
             // Explicit keys end the jump at 0.6 and leave a pause; the hop helper would stretch
             // it over the whole length.
             m.move(Role::Hip, {{0, 0, 0}, {0.3f, 0, 40}, {0.6f, 0, 0}, {1, 0, 0}});
             m.eyes(1);
         }},
        {"happy_jump", [](Motion& m) {
             m.hop(Role::Hip, 60, 2);
             arm(m, Side::Left, {{0, 0}, {0.2f, 140}, {0.8f, 140}, {1, 0}}, {{0, 0}, {1, 0}});
             arm(m, Side::Right, {{0, 0}, {0.2f, 140}, {0.8f, 140}, {1, 0}}, {{0, 0}, {1, 0}});
             m.eyeKeys({{0, 1}, {0.2f, 0.3f}, {0.8f, 0.3f}, {1, 1}});
             m.scale(Role::Mouth, {{0, 1, 1}, {0.2f, 1.3f, 1.6f}, {0.8f, 1.3f, 1.6f}, {1, 1, 1}});
         }},
        {"dance_arms", [](Motion& m) {
             // The arms swap places every eighth of the length. The four hops below peak at 0.125,
             // 0.375, 0.625 and 0.875, exactly when the left arm is up, so the hop count and these
             // times belong together.
             m.raise(Side::Left, Role::ArmL, Role::ArmR, {{0, 0}, {0.125f, 120}, {0.25f, 0}, {0.375f, 120}, {0.5f, 0},
                                                           {0.625f, 120}, {0.75f, 0}, {0.875f, 120}, {1, 0}});
             m.raise(Side::Right, Role::ArmL, Role::ArmR, {{0, 120}, {0.125f, 0}, {0.25f, 120}, {0.375f, 0}, {0.5f, 120},
                                                            {0.625f, 0}, {0.75f, 120}, {0.875f, 0}, {1, 120}});
             m.hop(Role::Hip, 12, 4);
             m.eyes(1);
         }},
        {"dance_hips", [](Motion& m) {
             m.swing(Role::Torso, 12, 4);
             // The last argument adds one slow sway of 20 units to each side beneath the four
             // small hops.
             m.hop(Role::Hip, 6, 4, 20);
             m.swing(Role::Head, 8, 4, 0, 0.5f);
             m.eyes(1, {0.5f});
         }},
        {"dance_jump", [](Motion& m) {
             m.hop(Role::Hip, 45, 2);
             // Each leg kicks at the top of its own hop: the left at 0.25, the right at 0.75.
             m.raise(Side::Left, Role::LegL, Role::LegR, {{0, 0}, {0.25f, 30}, {0.5f, 0}, {1, 0}});
             m.raise(Side::Right, Role::LegL, Role::LegR, {{0, 0}, {0.5f, 0}, {0.75f, 30}, {1, 0}});
             arm(m, Side::Left, {{0, 0}, {0.25f, 100}, {0.5f, 0}, {0.75f, 100}, {1, 0}}, {{0, 0}, {1, 0}});
             arm(m, Side::Right, {{0, 0}, {0.25f, 100}, {0.5f, 0}, {0.75f, 100}, {1, 0}}, {{0, 0}, {1, 0}});
             m.eyes(1);
         }},
        {"dance_spin", [](Motion& m) {
             spin(m, 2, 0.1f, 0.9f);
             arm(m, Side::Left, {{0, 0}, {0.2f, 90}, {0.8f, 90}, {1, 0}}, {{0, 0}, {1, 0}});
             arm(m, Side::Right, {{0, 0}, {0.2f, 90}, {0.8f, 90}, {1, 0}}, {{0, 0}, {1, 0}});
             m.hop(Role::Hip, 10, 4);
             m.eyes(1);
         }},
        // ---- the pet in bed ----
        {"fall_asleep", [](Motion& m) {
             // The lids sink to 0.6, lift again to 0.8 and only then close. The last keys (lids
             // 0.1, head 12, mouth 0.8 by 0.8) are the pose in which sleep, stir and wake begin.
             m.eyeKeys({{0, 1}, {0.2f, 0.6f}, {0.35f, 0.8f}, {0.9f, 0.1f}, {1, 0.1f}});
             m.rotate(Role::Head, {{0, 0}, {0.9f, 12}, {1, 12}});
             m.scale(Role::Mouth, {{0, 1, 1}, {0.3f, 0.9f, 1.8f}, {0.5f, 1, 1}, {1, 0.8f, 0.8f}});
         }},
        {"sleep", [](Motion& m) {
             m.eyes(0.1f);
             m.breathe(Role::Torso, 0.04f, 0.06f, 1);
             // The head sways between 10 and 14 and returns to 12, so the sleep can repeat and any
             // of the bed recipes that start at 12 can follow.
             m.swing(Role::Head, 2, 1, 12);
             m.scale(Role::Mouth, {{0, 0.8f, 0.8f}, {0.5f, 0.9f, 1.1f}, {1, 0.8f, 0.8f}});
         }},
        {"wake", [](Motion& m) {
             m.eyeKeys({{0, 0.1f}, {0.5f, 0.1f}, {0.65f, 1}, {1, 1}});
             m.rotate(Role::Head, {{0, 12}, {0.6f, 0}, {1, 0}});
             // The yawn peaks at 0.3 while the lids are still shut; they begin to open at 0.5.
             m.scale(Role::Mouth, {{0, 0.8f, 0.8f}, {0.3f, 0.9f, 2.2f}, {0.55f, 1, 1}, {1, 1, 1}});
             m.swing(Role::EarL, 10, 2);
             m.swing(Role::EarR, -10, 2);
         }},
        {"stir", [](Motion& m) {
             // The head turns away and comes back to 12, and the lids fall to 0.1 again, so sleep
             // can resume from the last frame.
             m.rotate(Role::Head, {{0, 12}, {0.35f, -8}, {0.7f, 12}, {1, 12}});
             m.eyeKeys({{0, 0.1f}, {0.3f, 0.1f}, {0.4f, 0.6f}, {0.55f, 0.6f}, {0.65f, 0.1f}, {1, 0.1f}});
             m.swing(Role::EarL, 15, 2);
             m.swing(Role::EarR, -15, 2);
             m.scale(Role::Mouth, {{0, 0.8f, 0.8f}, {1, 0.8f, 0.8f}});
         }},
        // ---- the toilet's characters ----
        {"back_pose", [](Motion& m) {
             // This and the other back_ recipes key no eyes, brow or mouth, only the body, head,
             // ears and arms.
             m.swing(Role::Torso, 4, 2);
             m.swing(Role::Head, 5, 2, 0, 0.25f);
             m.swing(Role::ArmL, 8, 2);
             m.swing(Role::ArmR, -8, 2);
             m.hop(Role::Hip, 8, 2);
         }},
        {"back_start", [](Motion& m) {
             m.hop(Role::Hip, 20, 1);
             m.rotate(Role::Head, {{0, 0}, {0.5f, 8}, {1, 0}});
         }},
        {"back_idle", [](Motion& m) {
             m.hop(Role::Torso, 4, 2);
             m.swing(Role::Torso, 2, 1);
             m.swing(Role::EarL, 5, 2);
             m.swing(Role::EarR, -5, 2);
         }},
        {"back_touch_body", [](Motion& m) {
             m.swing(Role::Torso, 8, 3);
             m.scale(Role::Torso, {{0, 1, 1}, {0.1f, 1.08f, 0.92f}, {0.3f, 1, 1}, {1, 1, 1}});
             m.hop(Role::Hip, 30, 1);
         }},
        {"back_touch_head", [](Motion& m) {
             m.swing(Role::Head, 10, 3);
             m.swing(Role::EarL, 20, 3);
             m.swing(Role::EarR, -20, 3);
         }},
        {"sit_swing", [](Motion& m) {
             m.swing(Role::LegL, 20, 2);
             // With two periods the left leg reaches 20 at an eighth of the length while the right
             // is at -20, because half a period of phase reverses the sign.
             m.swing(Role::LegR, 20, 2, 0, 0.5f);
             m.swing(Role::Head, 5, 1);
             m.eyes(1, {0.5f});
         }},
        {"sit_push", [](Motion& m) {
             // The negative y amount makes the body wider and lower at each of the two pushes.
             m.breathe(Role::Torso, 0.04f, -0.04f, 2);
             m.move(Role::Brow, {{0, 0, 0}, {0.2f, 0, -6}, {0.8f, 0, -6}, {1, 0, 0}});
             m.eyeKeys({{0, 1}, {0.2f, 0.2f}, {0.8f, 0.2f}, {1, 1}});
         }},
        {"sit_relief", [](Motion& m) {
             m.eyeKeys({{0, 0.3f}, {0.6f, 0.3f}, {0.8f, 1}, {1, 1}});
             m.rotate(Role::Head, {{0, 0}, {0.4f, 8}, {1, 0}});
             m.scale(Role::Mouth, {{0, 1, 1}, {0.4f, 1.2f, 1.6f}, {1, 1, 1}});
         }},
        {"sit_happy", [](Motion& m) {
             m.raise(Side::Right, Role::ArmL, Role::ArmR, {{0, 0}, {0.2f, 110}, {0.8f, 110}, {1, 0}});
             // swing can act on the right forearm directly, since only the left side needs its
             // angles negated.
             m.swing(Role::ForeR, 25, 3);
             m.hop(Role::Hip, 8, 2);
             m.eyes(1, {0.5f});
         }},
        // ---- the sheep and the flying pet ----
        {"sheep_idle", [](Motion& m) {
             // sheep_idle_blink repeats these movements and adds a blink, so a change here belongs
             // there too.
             m.hop(Role::Torso, 4, 2);
             m.swing(Role::Head, 5, 1);
             m.swing(Role::EarL, 10, 2);
             m.swing(Role::Tail, 20, 3);
             m.eyes(1);
         }},
        {"sheep_idle_blink", [](Motion& m) {
             m.hop(Role::Torso, 4, 2);
             m.swing(Role::Head, 5, 1);
             m.swing(Role::EarL, 10, 2);
             m.swing(Role::Tail, 20, 3);
             m.eyes(1, {0.4f});
         }},
        {"sheep_jump", [](Motion& m) {
             m.move(Role::Hip, {{0, 0, 0}, {0.2f, 0, -10}, {0.5f, 0, 120}, {0.8f, 0, 0}, {0.9f, 0, -8}, {1, 0, 0}});
             // rotate does not mirror, so the signs are written out: -25 on the left and 25 on the
             // right spread both legs outwards during the leap.
             m.rotate(Role::LegL, {{0, 0}, {0.3f, -25}, {0.7f, -25}, {0.85f, 0}, {1, 0}});
             m.rotate(Role::LegR, {{0, 0}, {0.3f, 25}, {0.7f, 25}, {0.85f, 0}, {1, 0}});
             m.swing(Role::Tail, 30, 4);
             m.eyes(1);
         }},
        {"fly_flap", [](Motion& m) {
             m.swing(Role::Wing, 30, 1);
             m.hop(Role::Hip, 8, 1);
             // Both ears take the same sign, so they tilt the same way rather than mirroring each
             // other, a quarter period ahead of the wing.
             m.swing(Role::EarL, 10, 1, 0, 0.25f);
             m.swing(Role::EarR, 10, 1, 0, 0.25f);
         }},
    };
    return all;
}

} // namespace

// Looks in the same table as applyRecipe, so a name accepted here is also found there.
bool isRecipe(const std::string& recipe) { return recipes().count(recipe) > 0; }

// An unknown name returns false before the animation is touched. The duration must already be set,
// since all key times derive from it. Keys are added to those already present, so applying a
// second recipe that uses the same bones would put keys from time 0 after the first one's end.
bool applyRecipe(const std::string& recipe, AnimationData& animation, const RigRoles& rig) {
    auto found = recipes().find(recipe);
    if (found == recipes().end()) return false;
    Motion m(animation, rig);
    found->second(m);
    return true;
}

} // namespace assetgen
