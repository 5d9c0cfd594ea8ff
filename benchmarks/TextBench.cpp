/*
 * Times a label's change of text, once for a short number and once for a paragraph with a bold tag
 * in it.
 */
#include "engine/content/Content.h"
#include "engine/platform/Application.h"
#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

/// From a new text to its mesh, with the glyphs already in the atlas.
void ChangeLabel(benchmark::State& state, const char* style, const std::string& text)
{
    Content::Mount(Application::ContentFolder());
    const std::string yaml = fmt::format("{{rect: {{size: [800, 200]}}, Text: {{style: {}}}}}", style);
    const Ref<Text> label = InstantiateYaml(yaml)->GetComponent<Text>();
    int count = 0;
    for (auto _ : state) {
        // The ending runs from 1 to 999 and then 0, so each text differs from the one before and
        // can't be skipped as unchanged, while its length varies by two digits at most.
        label->SetText(text + std::to_string(++count % 1000));
        benchmark::DoNotOptimize(label->GetMesh().vertices.size());
    }
    Destroy(label->GetSceneObject());
}
BENCHMARK_CAPTURE(ChangeLabel, Counter, "number", "12,")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ChangeLabel, Paragraph, "body", "The tide left something on your doorstep. <b>Finders keepers!</b> ")
    ->Unit(benchmark::kMicrosecond);

} // namespace
