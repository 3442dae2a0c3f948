#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace eng {

class Skeleton;

// One keyed property of an animation (a bone's rotation, a slot's colour, ...). Game thread only.
class Timeline {
public:
    virtual ~Timeline() = default;

    // What a timeline keys; with the bone or slot index it names one property of a skeleton.
    enum class Property { Rotate, Translate, Scale, Color, Attachment };

    // Writes the property's value at animation time `time` (seconds) into `skeleton`; other
    // properties are left alone.
    virtual void apply(Skeleton& skeleton, float time) const = 0;
    // Writes the property's set-up value into `skeleton`.
    virtual void setToSetupPose(Skeleton& skeleton) const = 0;
    // Time of the last key, seconds.
    virtual float getDuration() const = 0;
    // Equal for two timelines exactly when they key the same property of the same bone or slot.
    virtual int getPropertyId() const = 0;

protected:
    static int propertyId(Property property, int index) { return (int(property) << 24) + index; }

    // Where `time` falls among keys sorted by time: the key index i and how far (0..1) towards key
    // i + 1. Before the first key → (0, 0); at or after the last → (last, 0). `frames` is not empty.
    template <typename Frame>
    static std::pair<std::size_t, float> locate(const std::vector<Frame>& frames, float time)
    {
        if (time <= frames.front().time)
            return {0, 0.f};
        if (time >= frames.back().time)
            return {frames.size() - 1, 0.f};
        auto next = std::upper_bound(frames.begin(), frames.end(), time,
                                     [](float t, const Frame& f) { return t < f.time; });
        const std::size_t j = std::size_t(next - frames.begin());
        const Frame& a = frames[j - 1];
        const Frame& b = frames[j];
        return {j - 1, (time - a.time) / (b.time - a.time)};
    }

    // Orders keys by time, keeping the file order of keys at the same time.
    template <typename Frame>
    static void sortFrames(std::vector<Frame>& frames)
    {
        std::stable_sort(frames.begin(), frames.end(), [](const Frame& a, const Frame& b) { return a.time < b.time; });
    }
};

} // namespace eng
