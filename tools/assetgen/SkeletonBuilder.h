#pragma once
#include "tools/assetgen/PartLook.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace assetgen {

// Key frames of one bone in one animation (times in seconds; values as the skeleton format defines them).
struct BoneTimelines {
    std::vector<std::pair<float, float>> rotate;        // time, angle added to the set-up rotation
    std::vector<std::array<float, 3>> translate;        // time, x, y added to the set-up position
    std::vector<std::array<float, 3>> scale;            // time, x, y multiplying the set-up scale
};

// One animation: bone timelines and slot colour keys.
struct AnimationData {
    float duration = 0;
    std::map<std::string, BoneTimelines> bones;
    std::map<std::string, std::vector<std::pair<float, std::string>>> slotColours;  // time, RRGGBBAA
};

// A file the builder wrote, for the pack's manifest.
struct WrittenFile {
    std::string name;
    std::string kind;
    int width = 0;
    int height = 0;
};

// Builds one skeleton in the project's skeleton format: bones placed by their set-up world positions, one region
// attachment per slot (painted as a body part and packed onto atlas pages), and animations. Not thread-safe;
// build each skeleton on one thread.
class SkeletonBuilder {
public:
    // A skeleton saved as `name`.json, `name`.atlas and `name`.png (+ `name`_2.png, ... when one page is not enough).
    explicit SkeletonBuilder(std::string name);

    // Adds a bone whose set-up pose puts its origin at world (x, y), turned by `rotation` degrees counter-clockwise
    // in the world; its local values are worked out from the parent's set-up pose. `parent` "" makes a root.
    // An unknown parent or a repeated name is recorded as an error (see write()).
    void bone(const std::string& name, const std::string& parent, float x, float y, float rotation = 0);
    // Whether a bone of that name exists.
    bool hasBone(const std::string& name) const;
    // The set-up world position of a bone ((0, 0) for an unknown one).
    std::pair<float, float> bonePosition(const std::string& name) const;
    // Adds a slot on `bone` showing its own region attachment (named like the slot), centred at world (x, y),
    // w × h units, turned by world `rotation` degrees, painted with `look`. `visible` false starts it transparent.
    // Slots are drawn in the order they are added.
    void part(const std::string& slot, const std::string& bone, float x, float y, float w, float h,
              const PartLook& look, float rotation = 0, bool visible = true);
    // The animation `name`, created empty with the given length on first use.
    AnimationData& animation(const std::string& name, float duration);
    // Names of the slots added so far, in draw order.
    std::vector<std::string> slotNames() const;

    // Completes every animation (each bone channel that any animation keys gets neutral keys at 0 and at its end
    // where this animation leaves it unkeyed, so no pose leaks from one animation into the next) and writes the
    // JSON, the atlas and its page images into `outDir`. Returns false with a message in `error` on any problem.
    bool write(const std::string& outDir, std::vector<WrittenFile>& written, std::string& error);

    const std::string& name() const { return name_; }

private:
    struct Bone {
        std::string name, parent;
        float worldX, worldY, worldRotation;
        float x, y, rotation;  // local set-up values
    };
    struct Part {
        std::string slot, bone;
        float x, y, rotation, width, height;  // local to the bone
        PartLook look;
        bool visible;
    };
    void completeAnimations();
    const Bone* findBone(const std::string& name) const;

    std::string name_;
    std::vector<Bone> bones_;
    std::vector<Part> parts_;
    std::map<std::string, AnimationData> animations_;
    std::string error_;
};

} // namespace assetgen
