/*
 * Times loop steps while five thousand tweens run, half of them moving an object and half scaling
 * one with an ease that overshoots.
 */
#include "engine/core/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

/// A whole frame, so it includes the loop's own cost.
void FiveThousandTweens(benchmark::State& state)
{
    const Ref<SceneObject> top = SceneObject::Create("Tweened");
    for (int i = 0; i < 5000; ++i) {
        const Ref<Transform> target = SceneObject::Create("Object", top->GetTransform())->GetTransform();
        // Seven lengths, from 0.5 to 1.1 seconds, spread out the frames in which tweens turn
        // round.
        const float seconds = 0.5f + static_cast<float>(i % 7) * 0.1f;
        const Tween tween = i % 2 == 0 ? Tween::LocalMove(target, {1, 2, 3}, seconds)
                                       : Tween::Scale(target, 2, seconds).SetEase(Ease::OutBack);
        // Endless loops keep all the tweens running however many rounds are timed.
        tween.SetLoops(Forever, LoopType::Yoyo);
    }
    for (auto _ : state)
        Loop::Step(1.0 / 60);
    Destroy(top);
    Loop::Step(1.0 / 60);
    Tween::KillAll();
}
BENCHMARK(FiveThousandTweens)->Unit(benchmark::kMicrosecond);

} // namespace
