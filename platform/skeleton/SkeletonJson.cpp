/*
 * Turns skeleton JSON text into a SkeletonData, or logs one line and returns nullptr.
 * readSkeletonDataFile() loads the text for readSkeletonData(), which parses without exceptions,
 * parses again for a message when the syntax is bad, and otherwise lets a Reader walk the tree.
 * The Reader fills the data in the order bones, slots, skins, animations, because later sections
 * look up names added by earlier ones. Its methods return false at the first problem, whose text
 * passes through error_ to the log, and the half-filled data is dropped. Members the code does not
 * ask for are ignored.
 */
#include "platform/skeleton/SkeletonJson.h"

#include "platform/skeleton/AttachmentTimeline.h"
#include "platform/skeleton/ColorTimeline.h"
#include "platform/skeleton/RegionAttachment.h"
#include "platform/skeleton/RotateTimeline.h"
#include "platform/skeleton/ScaleTimeline.h"
#include "platform/skeleton/SkeletonFiles.h"
#include "platform/skeleton/TranslateTimeline.h"

#include <nlohmann/json.hpp>

namespace eng {
namespace {

// ordered_json keeps the file's order of skins and animations, which callers walk "in data order".
using Json = nlohmann::ordered_json;

// Reads one document; every accessor checks types first because the JSON library reports a wrong
// type by throwing. The first problem is kept for the log line and stops the read.
class Reader {
public:
    Reader(SkeletonData& data, const Atlas& atlas, float scale) : data_(data), atlas_(atlas), scale_(scale) {}

    bool read(const Json& root);
    const std::string& error() const { return error_; }

private:
    // Returns false in every case so that callers can write `return fail(...)`. A second problem
    // leaves the first message in place.
    bool fail(std::string problem)
    {
        if (error_.empty())
            error_ = std::move(problem);
        return false;
    }
    // `obj[key]` as a number into `out`; absent keeps `out`. False when present but not a number.
    bool number(const Json& obj, const char* key, float& out, const std::string& where);
    // `obj[key]` as a string; absent or null leaves `out` empty and `present` false.
    bool string(const Json& obj, const char* key, std::string& out, const std::string& where, bool* present = nullptr);
    bool color(const Json& obj, const char* key, Color4F& out, const std::string& where);
    // The member `key` as an object or array (absent: nullptr); false when it has another type.
    bool member(const Json& obj, const char* key, Json::value_t type, const Json*& out, const std::string& where);

    bool readBones(const Json& bones);
    bool readSlots(const Json& slots);
    bool readSkins(const Json& skins);
    bool readAttachment(Skin& skin, int slotIndex, const std::string& name, const Json& value, const std::string& where);
    bool readAnimation(const std::string& name, const Json& value);
    // `Frame` needs a `time` member, and `fill` reads the rest of a key into the frame, returning
    // false after it has reported a problem.
    template <typename Frame, typename Fill>
    bool readFrames(const Json& keys, const std::string& where, std::vector<Frame>& frames, Fill fill);

    // Filled in place; a failed read leaves it partly filled, and readSkeletonData() then returns
    // nullptr instead of it.
    SkeletonData& data_;
    const Atlas& atlas_;
    // Multiplies lengths, positions and picture sizes, but not angles or scale factors.
    float scale_;
    std::string error_;
};

// Finds why text is not valid JSON (the non-throwing parse only says that it is not).
class SyntaxErrorFinder : public nlohmann::json_sax<Json> {
public:
    std::string message = "not valid JSON";

    // The value handlers return true to let the parser go on until it meets the error.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string& lastToken, const nlohmann::detail::exception&) override
    {
        message = "not valid JSON near byte " + std::to_string(position) + " (\"" + lastToken.substr(0, 20) + "\")";
        return false;
    }
};

// Reads two hex digits per channel, upper or lower case, in the order red, green, blue, alpha.
// "ff8000" gives 1, 128/255 (about 0.502), 0 and the preset alpha 1. Another length or a character
// that is no hex digit returns false with `out` untouched.
bool parseHexColor(const std::string& text, Color4F& out)
{
    if (text.size() != 8 && text.size() != 6)
        return false;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
        unsigned value = 0;
        for (std::size_t k = 0; k < 2; ++k) {
            const char ch = text[i * 2 + k];
            unsigned digit;
            if (ch >= '0' && ch <= '9')
                digit = unsigned(ch - '0');
            else if (ch >= 'a' && ch <= 'f')
                digit = unsigned(ch - 'a' + 10);
            else if (ch >= 'A' && ch <= 'F')
                digit = unsigned(ch - 'A' + 10);
            else
                return false;
            // The first digit ends up as the high one: "80" goes from 0 to 8 to 8 × 16 + 0 = 128.
            value = value * 16 + digit;
        }
        channels[i] = float(value) / 255.f;
    }
    out = Color4F(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

// A missing key counts as success, so callers put the default into `out` beforehand. They also
// check first that `obj` is an object.
bool Reader::number(const Json& obj, const char* key, float& out, const std::string& where)
{
    auto it = obj.find(key);
    if (it == obj.end())
        return true;
    // A JSON null fails here, whereas string() and member() treat null as absent.
    if (!it->is_number())
        return fail(where + ": \"" + key + "\" is not a number");
    out = it->get<float>();
    return true;
}

bool Reader::string(const Json& obj, const char* key, std::string& out, const std::string& where, bool* present)
{
    // Cleared before the lookup, so a default cannot be preset here as it can with number().
    out.clear();
    if (present)
        *present = false;
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null())
        return true;
    if (!it->is_string())
        return fail(where + ": \"" + key + "\" is not a string");
    out = it->get_ref<const std::string&>();
    if (present)
        *present = true;
    return true;
}

bool Reader::color(const Json& obj, const char* key, Color4F& out, const std::string& where)
{
    std::string text;
    bool present = false;
    if (!string(obj, key, text, where, &present))
        return false;
    // `present` tells a missing colour, which keeps `out`, from an empty string, which has no
    // digits and is an error.
    if (present && !parseHexColor(text, out))
        return fail(where + ": \"" + key + "\" is not an RRGGBBAA colour: \"" + text + "\"");
    return true;
}

// `where` is put directly before the quoted key, so a caller passes its own separator, such as ":
// ", or "" at the top level.
bool Reader::member(const Json& obj, const char* key, Json::value_t type, const Json*& out, const std::string& where)
{
    out = nullptr;
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null())
        return true;
    if (it->type() != type)
        return fail(where + "\"" + key + "\" is not " + (type == Json::value_t::array ? "an array" : "an object"));
    out = &*it;
    return true;
}

bool Reader::read(const Json& root)
{
    if (!root.is_object())
        return fail("the top level is not an object");
    // member() sets its pointer to nullptr before anything else. If one call fails the rest are
    // skipped, but then the function returns before a pointer is used.
    const Json *skeleton, *bones, *slots, *skins, *animations;
    if (!member(root, "skeleton", Json::value_t::object, skeleton, "") ||
        !member(root, "bones", Json::value_t::array, bones, "") ||
        !member(root, "slots", Json::value_t::array, slots, "") ||
        !member(root, "skins", Json::value_t::object, skins, "") ||
        !member(root, "animations", Json::value_t::object, animations, ""))
        return false;
    if (skeleton) {
        float w = 0, h = 0;
        if (!number(*skeleton, "width", w, "skeleton") || !number(*skeleton, "height", h, "skeleton"))
            return false;
        // A side that is not given counts as 0; without a "skeleton" member the size is not set at
        // all.
        data_.setSize(w * scale_, h * scale_);
    }
    // The order matters: slots look up bones, skins look up slots, and the animations below look
    // up both bones and slots. The short circuit stops at the first section that fails.
    if ((bones && !readBones(*bones)) || (slots && !readSlots(*slots)) || (skins && !readSkins(*skins)))
        return false;
    if (animations)
        for (const auto& [name, value] : animations->items())
            if (!readAnimation(name, value))
                return false;
    return true;
}

bool Reader::readBones(const Json& bones)
{
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Json& b = bones[i];
        std::string where = "bone " + std::to_string(i);
        if (!b.is_object())
            return fail(where + " is not an object");
        auto bone = std::make_unique<BoneData>();
        if (!string(b, "name", bone->name, where))
            return false;
        if (bone->name.empty())
            return fail(where + " has no name");
        where = "bone \"" + bone->name + "\"";
        std::string parent;
        if (!string(b, "parent", parent, where))
            return false;
        if (!parent.empty()) {
            // The bone itself is not in the list yet, so it cannot become its own parent, and a
            // chain of parents cannot form a loop. A bone that names no parent is a root.
            bone->parent = data_.findBone(parent);
            if (!bone->parent)
                return fail(where + " names parent \"" + parent + "\", which is not listed before it");
        }
        if (!number(b, "length", bone->length, where) || !number(b, "x", bone->x, where) ||
            !number(b, "y", bone->y, where) || !number(b, "rotation", bone->rotation, where) ||
            !number(b, "scaleX", bone->scaleX, where) || !number(b, "scaleY", bone->scaleY, where))
            return false;
        // Applied to defaults and file values alike, while rotation and scale factors stay as
        // read: at scale 0.5, an x of 40 becomes 20 and a scaleX of 2 stays 2.
        bone->length *= scale_;
        bone->x *= scale_;
        bone->y *= scale_;
        data_.addBone(std::move(bone));
    }
    return true;
}

bool Reader::readSlots(const Json& slots)
{
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Json& s = slots[i];
        std::string where = "slot " + std::to_string(i);
        if (!s.is_object())
            return fail(where + " is not an object");
        auto slot = std::make_unique<SlotData>();
        if (!string(s, "name", slot->name, where))
            return false;
        if (slot->name.empty())
            return fail(where + " has no name");
        where = "slot \"" + slot->name + "\"";
        std::string bone;
        if (!string(s, "bone", bone, where))
            return false;
        // Bones without a name were refused, so a slot that gives no bone finds nothing for "" and
        // fails here.
        slot->boneData = data_.findBone(bone);
        if (!slot->boneData)
            return fail(where + " names unknown bone \"" + bone + "\"");
        // The attachment is kept as a name only; skins are read after slots, so it cannot be
        // looked up here.
        if (!color(s, "color", slot->color, where) || !string(s, "attachment", slot->attachmentName, where))
            return false;
        data_.addSlot(std::move(slot));
    }
    return true;
}

bool Reader::readSkins(const Json& skins)
{
    for (const auto& [skinName, slots] : skins.items()) {
        const std::string where = "skin \"" + skinName + "\"";
        if (!slots.is_object())
            return fail(where + " is not an object");
        // The skin joins the data before its attachments are read; if one of them fails, the whole
        // data set is dropped with it. A skin without slots is kept, empty.
        Skin& skin = data_.addSkin(std::make_unique<Skin>(skinName));
        for (const auto& [slotName, attachments] : slots.items()) {
            const int slotIndex = data_.findSlotIndex(slotName);
            if (slotIndex < 0)
                return fail(where + " names unknown slot \"" + slotName + "\"");
            if (!attachments.is_object())
                return fail(where + ", slot \"" + slotName + "\" is not an object");
            for (const auto& [name, value] : attachments.items())
                if (!readAttachment(skin, slotIndex, name, value,
                                    "attachment \"" + name + "\" of slot \"" + slotName + "\""))
                    return false;
        }
    }
    return true;
}

bool Reader::readAttachment(Skin& skin, int slotIndex, const std::string& name, const Json& value,
                            const std::string& where)
{
    if (!value.is_object())
        return fail(where + " is not an object");
    std::string type, path;
    if (!string(value, "type", type, where) || !string(value, "path", path, where))
        return false;
    // An absent or empty type counts as "region"; another type fails the whole file rather than
    // being skipped.
    if (!type.empty() && type != "region")
        return fail(where + " has unsupported type \"" + type + "\"");
    // The attachment's own name doubles as the region to look up when no path is given.
    if (path.empty())
        path = name;
    const AtlasRegion* region = atlas_.findRegion(path);
    if (!region)
        return fail(where + ": region \"" + path + "\" is not in the atlas");
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    // Without a width or height in the file, the region's original size serves: 100 pixels at
    // scale 0.5 give 50, since the scaling below applies to either source.
    float width = float(region->originalWidth), height = float(region->originalHeight);
    Color4F tint;
    if (!number(value, "x", x, where) || !number(value, "y", y, where) || !number(value, "rotation", rotation, where) ||
        !number(value, "scaleX", scaleX, where) || !number(value, "scaleY", scaleY, where) ||
        !number(value, "width", width, where) || !number(value, "height", height, where) ||
        !color(value, "color", tint, where))
        return false;
    RegionAttachment* attachment = RegionAttachment::create(name);
    attachment->setPath(path);
    attachment->setX(x * scale_);
    attachment->setY(y * scale_);
    attachment->setRotation(rotation);
    attachment->setScaleX(scaleX);
    attachment->setScaleY(scaleY);
    attachment->setWidth(width * scale_);
    attachment->setHeight(height * scale_);
    attachment->setColor(tint);
    attachment->setRegion(*region);
    attachment->updateOffset();
    // Filed under `name`, not `path`, so one region can serve attachments of different names.
    skin.addAttachment(slotIndex, name, attachment);
    return true;
}

// Appends one frame per key, in file order. A field missing from a key keeps the value a fresh
// Frame has, and an empty array succeeds with no frames. After a failure the frames read so far
// remain in `frames`, which the callers discard.
template <typename Frame, typename Fill>
bool Reader::readFrames(const Json& keys, const std::string& where, std::vector<Frame>& frames, Fill fill)
{
    if (!keys.is_array())
        return fail(where + " is not an array of keys");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Json& key = keys[i];
        const std::string at = where + ", key " + std::to_string(i);
        if (!key.is_object())
            return fail(at + " is not an object");
        Frame frame;
        // The time is read first and `fill` runs only if that succeeded; `at` gives it the key's
        // number for its messages.
        if (!number(key, "time", frame.time, at) || !fill(key, frame, at))
            return false;
        frames.push_back(std::move(frame));
    }
    return true;
}

bool Reader::readAnimation(const std::string& name, const Json& value)
{
    const std::string where = "animation \"" + name + "\"";
    if (!value.is_object())
        return fail(where + " is not an object");
    const Json *bones, *slots;
    if (!member(value, "bones", Json::value_t::object, bones, where + ": ") ||
        !member(value, "slots", Json::value_t::object, slots, where + ": "))
        return false;
    // Collected here and moved into the clip at the end, so an animation that fails to read never
    // reaches the data.
    std::vector<std::unique_ptr<Timeline>> timelines;
    if (bones) {
        for (const auto& [boneName, kinds] : bones->items()) {
            const int boneIndex = data_.findBoneIndex(boneName);
            if (boneIndex < 0)
                return fail(where + " keys unknown bone \"" + boneName + "\"");
            if (!kinds.is_object())
                return fail(where + ", bone \"" + boneName + "\" is not an object");
            for (const auto& [kind, keys] : kinds.items()) {
                const std::string at = where + ", bone \"" + boneName + "\", " + kind;
                if (kind == "rotate") {
                    std::vector<RotateTimeline::Frame> frames;
                    if (!readFrames(keys, at, frames, [&](const Json& k, RotateTimeline::Frame& f, const std::string& w) {
                            return number(k, "angle", f.angle, w);
                        }))
                        return false;
                    // An empty key array yields no timeline, here and for the other kinds, so a
                    // timeline gets at least one frame.
                    if (!frames.empty())
                        timelines.push_back(std::make_unique<RotateTimeline>(boneIndex, std::move(frames)));
                } else if (kind == "translate") {
                    std::vector<TranslateTimeline::Frame> frames;
                    if (!readFrames(keys, at, frames, [&](const Json& k, TranslateTimeline::Frame& f, const std::string& w) {
                            if (!number(k, "x", f.x, w) || !number(k, "y", f.y, w))
                                return false;
                            // Offsets are distances and follow the scale (an x of 10 at 0.5
                            // becomes 5); the angles above and the scale factors below do not.
                            f.x *= scale_;
                            f.y *= scale_;
                            return true;
                        }))
                        return false;
                    if (!frames.empty())
                        timelines.push_back(std::make_unique<TranslateTimeline>(boneIndex, std::move(frames)));
                } else if (kind == "scale") {
                    std::vector<ScaleTimeline::Frame> frames;
                    if (!readFrames(keys, at, frames, [&](const Json& k, ScaleTimeline::Frame& f, const std::string& w) {
                            return number(k, "x", f.x, w) && number(k, "y", f.y, w);
                        }))
                        return false;
                    if (!frames.empty())
                        timelines.push_back(std::make_unique<ScaleTimeline>(boneIndex, std::move(frames)));
                }
                // Other kinds (shear, ...) are not part of our format and are skipped.
            }
        }
    }
    if (slots) {
        for (const auto& [slotName, kinds] : slots->items()) {
            // As with bones, the name is resolved to an index once, here; the timelines are built
            // with the index.
            const int slotIndex = data_.findSlotIndex(slotName);
            if (slotIndex < 0)
                return fail(where + " keys unknown slot \"" + slotName + "\"");
            if (!kinds.is_object())
                return fail(where + ", slot \"" + slotName + "\" is not an object");
            for (const auto& [kind, keys] : kinds.items()) {
                const std::string at = where + ", slot \"" + slotName + "\", " + kind;
                if (kind == "color") {
                    std::vector<ColorTimeline::Frame> frames;
                    if (!readFrames(keys, at, frames, [&](const Json& k, ColorTimeline::Frame& f, const std::string& w) {
                            return color(k, "color", f.color, w);
                        }))
                        return false;
                    if (!frames.empty())
                        timelines.push_back(std::make_unique<ColorTimeline>(slotIndex, std::move(frames)));
                } else if (kind == "attachment") {
                    std::vector<AttachmentTimeline::Frame> frames;
                    // A missing or null "name" is valid and gives the frame an empty name.
                    if (!readFrames(keys, at, frames, [&](const Json& k, AttachmentTimeline::Frame& f, const std::string& w) {
                            return string(k, "name", f.name, w);
                        }))
                        return false;
                    if (!frames.empty())
                        timelines.push_back(std::make_unique<AttachmentTimeline>(slotIndex, std::move(frames)));
                }
            }
        }
    }
    // Added even with no timelines, so an animation without keys can still be found by name.
    data_.addAnimation(std::make_unique<AnimationClip>(name, std::move(timelines)));
    return true;
}

} // namespace

// Messages use the name as the caller gave it; the resolved path is not needed further.
SkeletonData* SkeletonJson::readSkeletonDataFile(const std::string& file)
{
    std::string fullPath, text;
    if (!skeleton_files::readText(file, fullPath, text)) {
        skeleton_files::logLoadError(file, "skeleton file not found or unreadable");
        return nullptr;
    }
    return readSkeletonData(text, file);
}

SkeletonData* SkeletonJson::readSkeletonData(std::string_view json, const std::string& fileForErrors)
{
    // With no callback and exceptions off, bad syntax, which includes empty text, comes back as a
    // discarded value instead of a throw.
    const Json root = Json::parse(json.begin(), json.end(), nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        SyntaxErrorFinder finder;
        // This pass runs only for text that has already failed. Its result is ignored because
        // finder.message is what counts, and it starts with a general text.
        Json::sax_parse(json.begin(), json.end(), &finder);
        skeleton_files::logLoadError(fileForErrors, finder.message);
        return nullptr;
    }
    SkeletonData* data = SkeletonData::create();
    // Set before reading, because attachments take their regions from this atlas and the data has
    // to keep it alive.
    data->setAtlas(atlas_.get());
    Reader reader(*data, *atlas_, scale_);
    if (!reader.read(root)) {
        skeleton_files::logLoadError(fileForErrors, reader.error());
        return nullptr; // `data` is autoreleased and goes with the pool
    }
    return data;
}

} // namespace eng
