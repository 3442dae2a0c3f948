/*
 * Collects bones, parts and animations, then writes them as a skeleton JSON, an atlas text and PNG
 * pages. bone() and part() take world coordinates and store offsets local to the parent or bone,
 * so parents and bones have to exist first. Mistakes in those calls are kept in error_ and only
 * reported by write(), which then writes nothing. The slot name links everything: it names the
 * slot, its attachment and its atlas region.
 */
#include "tools/assetgen/SkeletonBuilder.h"

#include "tools/assetgen/AtlasPacker.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/PartPainter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <set>

namespace assetgen {

namespace {
using nlohmann::json;

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// Rounds to 1/1000, which keeps the JSON short and stable.
double tidy(float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0; }

// (x, y) turned by -degrees: from world axes into the axes of something turned by `degrees`.
std::pair<float, float> unrotate(float x, float y, float degrees) {
    // For example, (1, 0) with 90 degrees becomes (0, -1): the turned x axis points up, so world
    // right is its negative y.
    const float r = -degrees / kDegrees;
    return {x * std::cos(r) - y * std::sin(r), x * std::sin(r) + y * std::cos(r)};
}
} // namespace

SkeletonBuilder::SkeletonBuilder(std::string name) : name_(std::move(name)) {}

const SkeletonBuilder::Bone* SkeletonBuilder::findBone(const std::string& name) const {
    for (const Bone& b : bones_)
        if (b.name == name) return &b;
    return nullptr;
}

bool SkeletonBuilder::hasBone(const std::string& name) const { return findBone(name) != nullptr; }

std::pair<float, float> SkeletonBuilder::bonePosition(const std::string& name) const {
    const Bone* b = findBone(name);
    // An unknown bone gives the same (0, 0) as one at the origin; hasBone() tells them apart.
    return b ? std::pair{b->worldX, b->worldY} : std::pair{0.0f, 0.0f};
}

void SkeletonBuilder::bone(const std::string& name, const std::string& parent, float x, float y, float rotation) {
    if (findBone(name)) {
        // The bone is dropped and building goes on. A later mistake overwrites this message, so
        // write() reports the last one.
        error_ = "bone \"" + name + "\" added twice";
        return;
    }
    // Local and world values start out equal, which is already right for a bone without a parent.
    Bone b{name, parent, x, y, rotation, x, y, rotation};
    if (!parent.empty()) {
        const Bone* p = findBone(parent);
        if (!p) {
            error_ = "bone \"" + name + "\" names unknown parent \"" + parent + "\"";
            return;
        }
        // Only the local values change; the world ones stay for children and parts to measure
        // from. With an unturned parent at (0, 150), a bone at (130, 200) gets the offset (130,
        // 50).
        std::tie(b.x, b.y) = unrotate(x - p->worldX, y - p->worldY, p->worldRotation);
        b.rotation = rotation - p->worldRotation;
    }
    bones_.push_back(b);
}

void SkeletonBuilder::part(const std::string& slot, const std::string& bone, float x, float y, float w, float h,
                           const PartLook& look, float rotation, bool visible) {
    const Bone* b = findBone(bone);
    if (!b) {
        error_ = "slot \"" + slot + "\" names unknown bone \"" + bone + "\"";
        return;
    }
    // Slot names must be unique because the atlas region and the skin entry are looked up by them.
    for (const Part& p : parts_)
        if (p.slot == slot) {
            error_ = "slot \"" + slot + "\" added twice";
            return;
        }
    Part p{slot, bone, 0, 0, rotation - b->worldRotation, w, h, look, visible};
    std::tie(p.x, p.y) = unrotate(x - b->worldX, y - b->worldY, b->worldRotation);
    // The order of parts_ becomes the slot order in the JSON, which is the drawing order from back
    // to front.
    parts_.push_back(p);
}

AnimationData& SkeletonBuilder::animation(const std::string& name, float duration) {
    auto [it, added] = animations_.try_emplace(name);
    // The duration counts only when the name is new; a later call returns the existing animation
    // with its first duration.
    if (added) it->second.duration = duration;
    return it->second;
}

std::vector<std::string> SkeletonBuilder::slotNames() const {
    std::vector<std::string> names;
    for (const Part& p : parts_) names.push_back(p.slot);
    return names;
}

// Gives every animation a timeline for each bone property that some animation moves. Otherwise a
// bone turned by one animation could keep that pose when the next one has no keys for it. Slot
// colours are not filled in.
void SkeletonBuilder::completeAnimations() {
    std::set<std::string> rotated, moved, scaled;
    for (const auto& [name, anim] : animations_)
        for (const auto& [bone, t] : anim.bones) {
            if (!t.rotate.empty()) rotated.insert(bone);
            if (!t.translate.empty()) moved.insert(bone);
            if (!t.scale.empty()) scaled.insert(bone);
        }
    // A second pass is needed since the sets are complete only after all animations were seen. The
    // added keys hold neutral values from 0 to the end: angle and offset 0, scale 1. Existing
    // timelines stay as they are.
    for (auto& [name, anim] : animations_) {
        const float end = anim.duration;
        for (const std::string& bone : rotated)
            if (anim.bones[bone].rotate.empty()) anim.bones[bone].rotate = {{0.0f, 0.0f}, {end, 0.0f}};
        for (const std::string& bone : moved)
            if (anim.bones[bone].translate.empty()) anim.bones[bone].translate = {{0, 0, 0}, {end, 0, 0}};
        for (const std::string& bone : scaled)
            if (anim.bones[bone].scale.empty()) anim.bones[bone].scale = {{0, 1, 1}, {end, 1, 1}};
    }
}

// `outDir` must already exist, as opening a file does not create directories. On failure, files
// written earlier stay on disk.
bool SkeletonBuilder::write(const std::string& outDir, std::vector<WrittenFile>& written, std::string& error) {
    if (!error_.empty()) {
        error = name_ + ": " + error_;
        return false;
    }
    completeAnimations();

    // Pictures: one region per slot, painted at its size in skeleton units (the pack is loaded at its own scale).
    std::vector<std::pair<int, int>> sizes;
    for (const Part& p : parts_)
        sizes.push_back({std::max(2, static_cast<int>(std::ceil(p.width))), std::max(2, static_cast<int>(std::ceil(p.height)))});
    // Index i means the same part in parts_, sizes and layout.placements, so none of them may be
    // reordered from here on.
    const AtlasLayout layout = packAtlas(sizes);
    std::vector<Canvas> pages;
    for (const auto& [w, h] : layout.pageSizes) pages.emplace_back(w, h);
    for (size_t i = 0; i < parts_.size(); ++i) {
        const AtlasPlacement& at = layout.placements[i];
        pages[static_cast<size_t>(at.page)].draw(paintPart(parts_[i].look, sizes[i].first, sizes[i].second), at.x,
                                                 at.y);
    }
    // The first page has the plain name and later ones count from 2: "TobbleFly.png",
    // "TobbleFly_2.png". The atlas text and the saved pictures both use this, so they agree.
    auto pageName = [&](size_t page) { return name_ + (page == 0 ? "" : "_" + std::to_string(page + 1)) + ".png"; };

    std::string atlas;
    for (size_t page = 0; page < pages.size(); ++page) {
        atlas += "\n" + pageName(page) + "\n";
        atlas += "size: " + std::to_string(pages[page].width()) + "," + std::to_string(pages[page].height()) + "\n";
        atlas += "format: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
        // Regions belong to the page header they follow, so each page goes through all parts and
        // takes only its own.
        for (size_t i = 0; i < parts_.size(); ++i) {
            const AtlasPlacement& at = layout.placements[i];
            if (static_cast<size_t>(at.page) != page) continue;
            const std::string w = std::to_string(sizes[i].first), h = std::to_string(sizes[i].second);
            // Nothing is trimmed or turned when packing, so orig equals size and the offset is
            // zero.
            atlas += parts_[i].slot + "\n  rotate: false\n  xy: " + std::to_string(at.x) + ", " + std::to_string(at.y) +
                     "\n  size: " + w + ", " + h + "\n  orig: " + w + ", " + h + "\n  offset: 0, 0\n  index: -1\n";
        }
    }

    // Starts inside out, so that the first part sets all four bounds.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    json doc;
    json bones = json::array();
    for (const Bone& b : bones_) {
        json j = {{"name", b.name}};
        if (!b.parent.empty()) j["parent"] = b.parent;
        // A missing offset or rotation stands for 0. The rotation gets a tolerance because
        // subtracting world angles can leave a tiny remainder.
        if (b.x != 0) j["x"] = tidy(b.x);
        if (b.y != 0) j["y"] = tidy(b.y);
        if (std::fabs(b.rotation) > 1e-4f) j["rotation"] = tidy(b.rotation);
        bones.push_back(j);
    }
    json slots = json::array();
    json skin = json::object();
    for (size_t i = 0; i < parts_.size(); ++i) {
        const Part& p = parts_[i];
        // A hidden part keeps its attachment and only has zero alpha, so a colour key is enough to
        // show it.
        slots.push_back({{"name", p.slot}, {"bone", p.bone}, {"color", p.visible ? "FFFFFFFF" : "FFFFFF00"},
                         {"attachment", p.slot}});
        // The outer key is the slot and the inner one the attachment. Width and height are the
        // whole-pixel sizes of the region, not the part's own fractions.
        skin[p.slot][p.slot] = {{"x", tidy(p.x)}, {"y", tidy(p.y)}, {"rotation", tidy(p.rotation)},
                                {"width", sizes[i].first}, {"height", sizes[i].second}};
        // Never null here: part() refuses unknown bones.
        const Bone* b = findBone(p.bone);
        // The negated angle undoes the conversion made in part(), turning the local offset back
        // into world axes.
        const auto [dx, dy] = unrotate(p.x, p.y, -b->worldRotation);
        // Half the diagonal covers the part at any angle: a 160 by 110 part reaches about 97 from
        // its centre. The bounds describe the unanimated pose only.
        const float r = std::hypot(p.width, p.height) / 2;
        minX = std::min(minX, b->worldX + dx - r);
        maxX = std::max(maxX, b->worldX + dx + r);
        minY = std::min(minY, b->worldY + dy - r);
        maxY = std::max(maxY, b->worldY + dy + r);
    }
    json animations = json::object();
    for (const auto& [name, anim] : animations_) {
        json a = json::object();
        for (const auto& [bone, t] : anim.bones) {
            json timelines = json::object();
            // Works on a copy, leaving the stored keys alone. Only the time is compared, and the
            // stable sort keeps keys of equal time in the order they were added.
            auto sorted = [](auto keys) {
                std::stable_sort(keys.begin(), keys.end(), [](const auto& x, const auto& y) { return x[0] < y[0]; });
                return keys;
            };
            if (!t.rotate.empty()) {
                json keys = json::array();
                auto rotate = t.rotate;
                // Compares whole keys, so two at the same time end up ordered by angle.
                std::stable_sort(rotate.begin(), rotate.end());
                for (const auto& [time, angle] : rotate) keys.push_back({{"time", tidy(time)}, {"angle", tidy(angle)}});
                timelines["rotate"] = keys;
            }
            if (!t.translate.empty()) {
                json keys = json::array();
                for (const auto& k : sorted(t.translate))
                    keys.push_back({{"time", tidy(k[0])}, {"x", tidy(k[1])}, {"y", tidy(k[2])}});
                timelines["translate"] = keys;
            }
            if (!t.scale.empty()) {
                json keys = json::array();
                for (const auto& k : sorted(t.scale))
                    keys.push_back({{"time", tidy(k[0])}, {"x", tidy(k[1])}, {"y", tidy(k[2])}});
                timelines["scale"] = keys;
            }
            a["bones"][bone] = timelines;
        }
        for (const auto& [slot, keys] : anim.slotColours) {
            json list = json::array();
            // Colour keys go out in the order they are held, without the sort used for bone
            // timelines.
            for (const auto& [time, colour] : keys) list.push_back({{"time", tidy(time)}, {"color", colour}});
            a["slots"][slot]["color"] = list;
        }
        animations[name] = a;
    }
    doc["skeleton"] = {{"width", std::lround(maxX - minX)}, {"height", std::lround(maxY - minY)}};
    doc["bones"] = bones;
    doc["slots"] = slots;
    doc["skins"] = {{"default", skin}};
    doc["animations"] = animations;

    auto writeText = [&](const std::string& file, const std::string& text) {
        std::ofstream out(outDir + "/" + file, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) error = "cannot write " + outDir + "/" + file;
        return static_cast<bool>(out);
    };
    // The files are listed in `written` only after both texts succeeded, with the skeleton's
    // rounded size beside the JSON.
    if (!writeText(name_ + ".json", doc.dump()) || !writeText(name_ + ".atlas", atlas)) return false;
    written.push_back({name_ + ".json", "skeleton-json", static_cast<int>(doc["skeleton"]["width"]),
                       static_cast<int>(doc["skeleton"]["height"])});
    written.push_back({name_ + ".atlas", "skeleton-atlas", 0, 0});
    for (size_t page = 0; page < pages.size(); ++page) {
        if (!pages[page].savePng(outDir + "/" + pageName(page), error)) {
            // savePng() has put its reason in `error`; the page name goes in front. Pages saved
            // before this one remain in `written`.
            error = pageName(page) + ": " + error;
            return false;
        }
        written.push_back({pageName(page), "atlas-page", pages[page].width(), pages[page].height()});
    }
    return true;
}

} // namespace assetgen
