/*
 * Builds a sequence by filling the step list and the duration of the `TweenState` that the handle
 * finds. `lastAppended` ties the calls together: appending moves it to the duration so far, `Join`
 * starts its tween there, and `Insert` leaves it alone. When no state is found, the calls change
 * nothing and still return the handle for chaining.
 */
#include "engine/tween/TweenState.h"

namespace Engine {

Sequence Sequence::Create(Owner owner)
{
    TweenState& state = TweenState::Create(owner);
    state.ease = Ease::Linear;
    state.steps = std::make_unique<TweenState::Steps>();
    Sequence sequence;
    static_cast<TweenHandle&>(sequence) = state.GetHandle();
    return sequence;
}

Sequence Sequence::Append(Tween tween) const
{
    if (TweenState* sequence = TweenState::Find(*this); sequence && tween)
        sequence->steps->lastAppended = sequence->duration;
    return Join(tween);
}

Sequence Sequence::Join(Tween tween) const
{
    if (TweenState* sequence = TweenState::Find(*this); sequence && tween)
        sequence->AddStep({sequence->steps->lastAppended, tween, {}});
    return *this;
}

Sequence Sequence::Insert(float at, Tween tween) const
{
    if (TweenState* sequence = TweenState::Find(*this); sequence && tween)
        sequence->AddStep({at, tween, {}});
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const
{
    if (TweenState* sequence = TweenState::Find(*this)) {
        // With a duration of 2, a pause of 1 leaves the mark at 2 and the duration at 3: a `Join`
        // then runs alongside the pause, an `Append` after it.
        sequence->steps->lastAppended = sequence->duration;
        sequence->duration += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const
{
    if (TweenState* sequence = TweenState::Find(*this); sequence && seconds > 0) {
        for (TweenState::Step& step : sequence->steps->list)
            step.start += seconds;
        // The mark moves along with the steps, or a later `Join` would start too early.
        sequence->steps->lastAppended += seconds;
        sequence->duration += seconds;
    }
    return *this;
}

Sequence Sequence::Add(std::optional<float> at, const Action& action) const
{
    TweenState* sequence = TweenState::Find(*this);
    if (!sequence)
        return *this;
    if (!at)
        sequence->steps->lastAppended = sequence->duration;
    sequence->AddStep({at ? *at : sequence->duration, {}, action});
    return *this;
}

} // namespace Engine
