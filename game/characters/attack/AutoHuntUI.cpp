/*
 * Follows the chase controller's auto-hunt flag by polling it each frame. A change of the flag
 * shows or hides the range, while the badge fades towards its target alpha all the time. A second
 * component matches its object's scale to the range collider.
 */
#include "game/characters/attack/AutoHuntUI.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/characters/attack/PlayerEnemyChaseController.h"
#include "game/world/cargo/CargoStorage.h"

namespace Pelanor {

REGISTER(AutoHuntUI, m_PlayerEnemyChaseController, m_RangeVisualizer, m_AutoHuntingUI, m_AutoHuntIcon, m_CargoStorage);

bool AutoHuntUI::IsActivated() const { return m_PlayerEnemyChaseController->IsActivated; }

void AutoHuntUI::Start()
{
    // Remembered because HideRange may shrink the visualizer to nothing.
    _initialScale = m_RangeVisualizer->GetTransform()->LocalScale();
    Tween::LocalRotate(m_AutoHuntIcon, {0, 0, -360}, 2, RotateMode::Beyond360).SetEase(Ease::Linear).SetLoops(Forever);
}

void AutoHuntUI::Update()
{
    const bool activated = IsActivated();
    // Stores the new state and compares it with the old, so the branch runs only on the frame of a
    // change.
    if (std::exchange(_wasActivated, activated) != activated)
        activated ? ShowRange() : HideRange();
    // ShowRange restores the scale but does not activate the object.
    if (activated)
        m_RangeVisualizer->SetActive(true);
    _targetAlpha = activated ? 1 : 0;
    // Covers a share of the remaining gap: at 0.02 seconds a frame that is a fifth, so alpha goes
    // 0, 0.2, 0.36.
    m_AutoHuntingUI->SetAlpha(Math::Lerp(m_AutoHuntingUI->Alpha(), _targetAlpha, Time::Delta() * 10));
}

void AutoHuntUI::ShowRange()
{
    m_RangeVisualizer->GetTransform()->SetLocalScale(_initialScale);
    // Stops a shrink still under way, which would pull the restored scale back to 0.
    Tween::KillOf(m_RangeVisualizer->GetTransform());
}

void AutoHuntUI::HideRange()
{
    if (!m_CargoStorage->IsStorageFull()) {
        m_RangeVisualizer->SetActive(false);
        return;
    }
    Tween::Scale(m_RangeVisualizer->GetTransform(), 0, 0.5f).SetEase(Ease::InBack).OnComplete(this, [this] {
        m_RangeVisualizer->SetActive(false);
    });
}

REGISTER(AutoHuntRageVisualizer, m_RangeCollider);

// Scale stands for the diameter: a radius of 3 gives 6.
void AutoHuntRageVisualizer::Update() { GetTransform()->SetLocalScale(2 * m_RangeCollider->Radius()); }

} // namespace Pelanor
