/*
 * Gives the entrance animation eight panels and seven fade groups, then checks which parts
 * PrepareForShow hides and that every part ends at full scale and alpha once Play has run out.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/world/bosses/BossResummonUI.h"
#include "tests/support/EngineTest.h"

using namespace Pelanor;

// The entrance has timings for six panels and five fades; a longer designer list must neither overrun them nor be
// left hidden.
TEST_F(EngineTest, TheSummonEntranceIgnoresPanelsAndFadesBeyondItsTimings)
{
    const Ref<SceneObject> root = InstantiateYaml(R"({name: Root, rect: {}, Canvas: {}, children: [
        {name: Screen, rect: {size: [900, 1200]},
         BossResummonUIFx: {m_AnimatedRects: [Part 0, Part 1, Part 2, Part 3, Part 4, Part 5, Part 6, Part 7],
                            m_AnimatedGroups: [Part 0, Part 1, Part 2, Part 3, Part 4, Part 5, Part 6]},
         children: [{name: "Part {i}", rect: {size: [300, 300]}, CanvasGroup: {}, repeat: 8}]}]})");
    const Ref<BossResummonUIFx> fx = root->GetComponentInChildren<BossResummonUIFx>();
    const auto part = [&](int i) { return root->GetTransform()->FindDescendant(fmt::format("Part {}", i)); };

    fx->PrepareForShow();
    // Index 5 is the last of the six timed panels, so it starts at zero scale. Part 6 below is the
    // seventh fade group, past the five timed ones, so its alpha is left at 1.
    EXPECT_EQ(part(5)->LocalScale(), Vec3(0));
    EXPECT_EQ(part(7)->LocalScale(), Vec3(1)) << "a panel without a timing is not hidden";
    EXPECT_FLOAT_EQ(part(6)->GetComponent<CanvasGroup>()->Alpha(), 1);
    fx->Play({});
    // Must outlast the whole entrance, or the checks below would catch it midway.
    Advance(2);
    EXPECT_FALSE(fx->IsPlaying());
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(part(i)->LocalScale(), Vec3(1)) << i;
        EXPECT_FLOAT_EQ(part(i)->GetComponent<CanvasGroup>()->Alpha(), 1) << i;
    }
}
