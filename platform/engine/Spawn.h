#pragma once
#include "platform/base/RefPtr.h"
#include "platform/engine/ActionInterval.h"

#include <array>
#include <cstdint>
#include <ranges>
#include <type_traits>
#include <vector>

namespace eng {

// Runs its children side by side; its duration is the longest child's. Every child starts with the spawn,
// so each takes its start values when the spawn is run. The longest children get the spawn's own time and
// stop when it stops; a shorter child runs at its own pace and is stopped (after update(1)) as soon as its
// time is over, so a zero-length child fires on the spawn's first step.
class Spawn : public ActionInterval {
public:
    // A spawn of the listed actions, up to the first nullptr (write `create(a, b, nullptr)`); nullptr
    // (logged) when the list is empty.
    template <typename... Rest>
    static Spawn* create(FiniteTimeAction* first, Rest... rest)
    {
        const std::array<FiniteTimeAction*, 1 + sizeof...(Rest)> list{first, rest...};
        std::vector<FiniteTimeAction*> actions;
        for (FiniteTimeAction* action : list) {
            if (!action)
                break;
            actions.push_back(action);
        }
        return create(actions);
    }
    // A spawn of `actions`; nullptr (logged) when it is empty or holds a nullptr.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    // The same from any range of action pointers.
    template <typename Range>
        requires std::ranges::input_range<Range> &&
                 std::is_convertible_v<std::ranges::range_value_t<Range>, FiniteTimeAction*>
    static Spawn* create(const Range& actions)
    {
        return create(std::vector<FiniteTimeAction*>(std::ranges::begin(actions), std::ranges::end(actions)));
    }
    // `first` beside `second`; nullptr when either is nullptr.
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

    // Takes the children (retained); false when the list is empty or holds a nullptr.
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Spawn* clone() const override;
    // A spawn of the reversed children; nullptr when a child has no reverse.
    Spawn* reverse() const override;

    Spawn() = default;

private:
    enum class ChildState : uint8_t { Idle, Running, Finished };

    bool isLongest(std::size_t index) const;
    void startChild(std::size_t index);

    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<ChildState> states_;
    std::vector<uint8_t> applied_; // a zero-length longest child already got its update(1)
};

} // namespace eng
