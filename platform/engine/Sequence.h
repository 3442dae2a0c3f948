#pragma once
#include "platform/base/RefPtr.h"
#include "platform/engine/ActionInterval.h"

#include <array>
#include <cstdint>
#include <ranges>
#include <type_traits>
#include <vector>

namespace eng {

// Runs its children one after another; its duration is the sum of theirs. In forward play every child is
// started, brought to update(1) and stopped exactly once, in order, even when one frame's dt spans several
// children (call-backs are never skipped); the last child is stopped when the sequence stops. A
// zero-length child gets one update(1) per start. The first child starts with the sequence (its start values
// are taken when the sequence is run), each later one when the one before it ends. Children are restarted
// whenever the sequence restarts.
// The children are kept in a flat list, so any number of them costs no recursion.
class Sequence : public ActionInterval {
public:
    // A sequence of the listed actions, up to the first nullptr (write `create(a, b, c, nullptr)`);
    // nullptr (logged) when the list is empty.
    template <typename... Rest>
    static Sequence* create(FiniteTimeAction* first, Rest... rest)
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
    // A sequence of `actions` in order; nullptr (logged) when it is empty or holds a nullptr.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    // The same from any range of action pointers (e.g. std::vector<MoveTo*>).
    template <typename Range>
        requires std::ranges::input_range<Range> &&
                 std::is_convertible_v<std::ranges::range_value_t<Range>, FiniteTimeAction*>
    static Sequence* create(const Range& actions)
    {
        return create(std::vector<FiniteTimeAction*>(std::ranges::begin(actions), std::ranges::end(actions)));
    }
    // `first` then `second`; nullptr when either is nullptr.
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

    // Takes the children (retained); false when the list is empty or holds a nullptr.
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Sequence* clone() const override;
    // The reversed children in reverse order; nullptr when a child has no reverse.
    Sequence* reverse() const override;

    // Number of children.
    std::size_t getActionCount() const { return actions_.size(); }
    // The child at `index` (0-based, must be below getActionCount()).
    FiniteTimeAction* getActionAt(std::size_t index) const { return actions_[index].get(); }

    Sequence() = default;

private:
    enum class ChildState : uint8_t { Idle, Running, Finished };

    void startChild(std::size_t index);
    void finishChild(std::size_t index);

    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<double> ends_;        // each child's end, in seconds from the sequence's start
    std::vector<ChildState> states_;
    std::vector<uint8_t> applied_;    // a zero-length child already got its update(1) since its start
    std::size_t current_ = 0;
    bool hasCurrent_ = false;
};

} // namespace eng
