#pragma once
// The set-up pose of a skeleton file of the pack, worked out from its JSON the way the format defines it, so the
// tests can check where bones and pictures lie without the engine.
#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace packtest {

// A world transform: x' = a·x + b·y + x0, y' = c·x + d·y + y0.
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;
    double rotation() const;  // degrees, counter-clockwise
};

// An axis-aligned box.
struct Box {
    double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
    void add(double px, double py);
    bool contains(double px, double py) const { return px >= x0 && px <= x1 && py >= y0 && py <= y1; }
};

class SetupPose {
public:
    // Reads <pack>/<name>.json; `ok()` is false when the file is missing or not JSON.
    explicit SetupPose(const std::string& name);
    bool ok() const { return !doc_.is_discarded() && doc_.is_object(); }
    const nlohmann::json& json() const { return doc_; }

    bool hasBone(const std::string& name) const { return bones_.count(name) > 0; }
    // World transform of a bone in the set-up pose (identity for an unknown bone).
    Transform bone(const std::string& name) const;
    // The JSON of a bone (null for an unknown one).
    const nlohmann::json* boneJson(const std::string& name) const;
    // The slot's JSON (null for an unknown one).
    const nlohmann::json* slot(const std::string& name) const;
    // Box of the slot's set-up attachment in skeleton space (empty box when it has none).
    Box slotBox(const std::string& name) const;
    // Box of every slot's attachment: what the skeleton node reports as its bounding box (before node scale).
    Box allSlots() const;
    // Length of an animation: its largest key time (-1 when it does not exist).
    double duration(const std::string& animation) const;
    // The box of every slot's attachment with `animation` applied at `time` on top of the set-up pose (keys
    // interpolated linearly, rotations and translations added, scales multiplied, as the format defines).
    Box allSlotsAt(const std::string& animation, double time) const;

private:
    using Bones = std::map<std::string, Transform>;
    Bones pose(const nlohmann::json* animation, double time) const;
    Box slotBox(const std::string& name, const Bones& bones) const;

    nlohmann::json doc_;
    Bones bones_;
};

} // namespace packtest
