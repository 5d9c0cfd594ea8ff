/*
 * Builds a world label from YAML and moves it to where a screen point looks, so that a test can
 * read how far its CanvasGroup has faded.
 */
#include "tests/support/WorldLabelProbe.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/CanvasGroup.h"

using namespace Engine;

// The doubled braces come out of fmt::format as single ones. The text lands inside a quoted YAML
// string unescaped, so it must hold no double quote or backslash.
WorldLabelProbe::WorldLabelProbe(std::string_view text)
    : _label(InstantiateYaml(fmt::format(R"(
name: Word
prefab: ui/world_label
CanvasGroup: {{}}
FadeUnderHud: {{m_Text: ., m_Fade: .}}
Text: {{text: "{}"}})",
                                         text)))
{}

void WorldLabelProbe::StandAt(Vec2 screen)
{
    const Ref<Camera> camera = Camera::Main();
    _label->GetTransform()->SetPosition(camera->ScreenPointToRay(screen).GetPoint(10));
    _label->GetTransform()->SetRotation(camera->GetTransform()->Rotation());
}

float WorldLabelProbe::Alpha() const { return _label->GetComponent<CanvasGroup>()->Alpha(); }

void WorldLabelProbe::ExpectHiddenUnderThenBack(Player& player, Vec2 screen, std::string_view what)
{
    StandAt(screen);
    player.Advance(1);
    EXPECT_LT(Alpha(), 0.05f) << what;
    StandAt({Screen::Width() / 2.0f, Screen::Height() / 2.0f});
    player.Advance(1);
    EXPECT_GT(Alpha(), 0.95f) << "clear of " << what;
}
