/*
 * Times a scrolling frame of a list with a thousand rows and with a hundred thousand, which shows
 * whether the cost follows the number of rows or only the views on screen. The list is given its
 * row types and one template, settles for three frames, and is then scrolled by moving its content
 * directly.
 */
#include "benchmarks/BenchScene.h"
#include "sdk/ui/scrollview/CustomScrollView.h"

#include <benchmark/benchmark.h>

using namespace Engine;
using namespace Orvanta::UI::ScrollView;

namespace {

/// A frame in which the recycling list scrolls by a little under a row, so that views come and go.
void ScrolledFrameOfRecyclingList(benchmark::State& state)
{
    const BenchScene scene;
    const Ref<SceneObject> screen = scene.Add(R"(
rect: {}
Canvas: {}
children:
  - name: List
    rect: {size: [800, 1200]}
    ScrollView: {content: Viewport/Items, movement: clamped}
    CustomScrollView: {_scrollRect: ., _content: Viewport/Items, _defaultItemWidth: 760, _defaultItemHeight: 120}
    children:
      - {name: Viewport, RectMask: {}, children: [{name: Items, rect: {anchor: top, size: [760, 100]}}]}
      - name: Row
        active: false
        rect: {size: [760, 120]}
        Image: {sprite: kit/row}
        ScrollItemComponent: {}
        children: [{name: Label, Text: {text: Row}}])");
    const Ref<SceneObject> list = screen->GetTransform()->Find("List")->GetSceneObject();
    const Ref<CustomScrollView> view = list->GetComponent<CustomScrollView>();
    // Each row has type 0, the one key in the template map below.
    const auto types = std::make_shared<ItemTypeList>(state.range(0), 0);
    const auto templates = std::make_shared<TemplateMap>(
        TemplateMap{{0, list->GetTransform()->Find("Row")->GetComponent<ScrollItemComponent>()}});
    view->Init(types, nullptr, templates);
    const Ref<RectTransform> content = RectOf(list->GetTransform()->Find("Viewport/Items").Get());
    for (int frame = 0; frame < 3; ++frame)
        Runner::StepHeadless();

    float y = 1000;
    for (auto _ : state) {
        // Rows are 120 high, so a step of 97 brings in a new one in most frames but not in all.
        // From 1000 the offset climbs to 60073 and then starts again, which stays inside even the
        // shorter list, whose thousand rows take up at least 120000.
        y = y > 60000 ? 1000 : y + 97;
        content->SetAnchoredPosition({0, y});
        Runner::StepHeadless();
    }
    state.counters["views"] = view->VisibleItemCount();
    // Starts one above the last index, so any visible row lowers it; if the counter equals the row
    // count, no view was showing.
    int first = state.range(0);
    for (const Ref<ScrollItemComponent>& item : view->VisibleItems())
        first = std::min(first, item->DataIndex());
    state.counters["first"] = first;
}
BENCHMARK(ScrolledFrameOfRecyclingList)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
