/*
 * Computes bone transforms and picture boxes from a skeleton's JSON. The constructor parses the
 * document and caches the set-up pose; a query for an animation walks the bones again with its
 * timelines applied and leaves that cache alone. Slot boxes take an attachment's corners through
 * its bone's transform, and the box of all slots unites them. Check ok() before asking for slots
 * or boxes, because the const lookups index the JSON directly.
 */
#include "assets/SetupPose.h"

#include "assets/PackFiles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace packtest {

namespace {
constexpr double kRadians = std::numbers::pi / 180.0;
}

// (a, c) is where the x axis ends up, so its angle is the rotation: a = 0, c = 1 gives 90. Results
// lie between -180 and 180.
double Transform::rotation() const { return std::atan2(c, a) / kRadians; }

// The bounds start inverted, so the first point sets all four, and a box that was given no point
// keeps x0 > x1.
void Box::add(double px, double py) {
    x0 = std::min(x0, px);
    y0 = std::min(y0, py);
    x1 = std::max(x1, px);
    y1 = std::max(y1, py);
}

namespace {
// A timeline's value at `time`: the keys' `fields` interpolated linearly, held before the first and after the last.
std::vector<double> sample(const nlohmann::json& keys, double time, std::initializer_list<const char*> fields) {
    // Needs at least one key, and keys in rising time order, because the scan stops at the first
    // one at or past `time`.
    std::vector<double> out;
    const nlohmann::json* before = &keys.front();
    const nlohmann::json* after = &keys.front();
    for (const auto& k : keys) {
        after = &k;
        if (k.value("time", 0.0) >= time) break;
        before = &k;
    }
    const double t0 = before->value("time", 0.0), t1 = after->value("time", 0.0);
    // Keys at 0 and 2 with values 10 and 30 give u = 0.25 and the value 15 at time 0.5. Outside
    // the keys both pointers rest on the same end key, so u is 1 and that key's value is held; the
    // test also avoids dividing by zero.
    const double u = t1 > t0 ? std::clamp((time - t0) / (t1 - t0), 0.0, 1.0) : 1.0;
    for (const char* f : fields) out.push_back(before->value(f, 0.0) + (after->value(f, 0.0) - before->value(f, 0.0)) * u);
    return out;
}
} // namespace

SetupPose::SetupPose(const std::string& name) {
    // The last argument turns parse exceptions off: bad text leaves a discarded value, which ok()
    // reports.
    doc_ = nlohmann::json::parse(readFile(assetDir() + "/" + name + ".json"), nullptr, false);
    if (!ok() || !doc_.contains("bones")) return;
    bones_ = pose(nullptr, 0);
}

SetupPose::Bones SetupPose::pose(const nlohmann::json* animation, double time) const {
    Bones bones;
    for (const auto& b : doc_["bones"]) {
        const std::string name = b["name"];
        double rotation = b.value("rotation", 0.0), x = b.value("x", 0.0), y = b.value("y", 0.0);
        double sx = b.value("scaleX", 1.0), sy = b.value("scaleY", 1.0);
        if (animation && animation->contains("bones") && (*animation)["bones"].contains(name)) {
            const auto& t = (*animation)["bones"][name];
            if (t.contains("rotate")) rotation += sample(t["rotate"], time, {"angle"})[0];
            if (t.contains("translate")) {
                const auto v = sample(t["translate"], time, {"x", "y"});
                x += v[0];
                y += v[1];
            }
            if (t.contains("scale")) {
                const auto v = sample(t["scale"], time, {"x", "y"});
                sx *= v[0];
                sy *= v[1];
            }
        }
        const double r = rotation * kRadians;
        const Transform local{std::cos(r) * sx, -std::sin(r) * sy, std::sin(r) * sx, std::cos(r) * sy, x, y};
        Transform world = local;
        if (b.contains("parent")) {
            // Parents must be listed before their children, since at() throws for a bone that has
            // not been placed yet.
            const Transform p = bones.at(b["parent"].get<std::string>());
            // Parent times local: the parent turns and scales the child's offset before its own
            // position is added. A parent at x = 10 with scale 2 and a child at x = 3 put the
            // child at 16.
            world = {p.a * local.a + p.b * local.c, p.a * local.b + p.b * local.d,
                     p.c * local.a + p.d * local.c, p.c * local.b + p.d * local.d,
                     p.a * local.x + p.b * local.y + p.x, p.c * local.x + p.d * local.y + p.y};
        }
        bones[name] = world;
    }
    return bones;
}

Transform SetupPose::bone(const std::string& name) const {
    auto found = bones_.find(name);
    return found == bones_.end() ? Transform{} : found->second;
}

const nlohmann::json* SetupPose::boneJson(const std::string& name) const {
    for (const auto& b : doc_["bones"])
        if (b["name"] == name) return &b;
    return nullptr;
}

const nlohmann::json* SetupPose::slot(const std::string& name) const {
    for (const auto& s : doc_["slots"])
        if (s["name"] == name) return &s;
    return nullptr;
}

Box SetupPose::slotBox(const std::string& name) const { return slotBox(name, bones_); }

Box SetupPose::slotBox(const std::string& name, const Bones& bones) const {
    Box box;
    const nlohmann::json* s = slot(name);
    if (!s || !s->contains("attachment") || (*s)["attachment"].is_null()) return box;
    const std::string attachment = (*s)["attachment"];
    const auto& a = doc_["skins"]["default"][name][attachment];
    const auto found = bones.find((*s)["bone"].get<std::string>());
    const Transform t = found == bones.end() ? Transform{} : found->second;
    const double r = a.value("rotation", 0.0) * kRadians;
    const double hw = a.value("width", 0.0) * a.value("scaleX", 1.0) / 2;
    const double hh = a.value("height", 0.0) * a.value("scaleY", 1.0) / 2;
    // The corners are turned about the attachment's centre, then offset, then taken through the
    // bone. Boxing all four keeps turned pictures right: 100 by 20 at 90 degrees under an identity
    // bone comes out 20 wide and 100 high.
    for (const auto& [cx, cy] : {std::pair{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}}) {
        const double lx = a.value("x", 0.0) + cx * std::cos(r) - cy * std::sin(r);
        const double ly = a.value("y", 0.0) + cx * std::sin(r) + cy * std::cos(r);
        box.add(t.a * lx + t.b * ly + t.x, t.c * lx + t.d * ly + t.y);
    }
    return box;
}

Box SetupPose::allSlots() const { return allSlotsAt("", 0); }

Box SetupPose::allSlotsAt(const std::string& animation, double time) const {
    const nlohmann::json* anim = nullptr;
    if (!animation.empty() && doc_["animations"].contains(animation)) anim = &doc_["animations"][animation];
    const Bones bones = anim ? pose(anim, time) : bones_;
    Box box;
    for (const auto& s : doc_["slots"]) {
        const Box b = slotBox(s["name"], bones);
        // An inverted box marks a slot with no picture; adding its corners would stretch the
        // result to 1e18 on every side.
        if (b.x0 > b.x1) continue;
        box.add(b.x0, b.y0);
        box.add(b.x1, b.y1);
    }
    return box;
}

double SetupPose::duration(const std::string& animation) const {
    if (!doc_.contains("animations") || !doc_["animations"].contains(animation)) return -1;
    double end = 0;
    const auto& a = doc_["animations"][animation];
    for (const char* group : {"bones", "slots"}) {
        if (!a.contains(group)) continue;
        // Both groups nest as part, kind, keys. A key without a time counts as 0, so an animation
        // without keys here lasts 0, while an unknown one gives -1.
        for (const auto& [part, timelines] : a[group].items())
            for (const auto& [kind, keys] : timelines.items())
                for (const auto& key : keys) end = std::max(end, key.value("time", 0.0));
    }
    return end;
}

} // namespace packtest
