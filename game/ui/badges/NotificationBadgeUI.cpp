/*
 * Shows a count on a badge, or hides the badge for a count below 1, and runs an endless scale
 * pulse and an optional shine beside it. The pulse is held in _scaleTween, which Hide kills. The
 * simple variant ties the same pulse to its object being enabled.
 */
#include "game/ui/badges/NotificationBadgeUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"

namespace Pelanor::Notification {

namespace {

// Starting from 1 keeps a restart from building on the size at which the last pulse was killed.
Tween Pulse(Ref<Transform> dot, float scale)
{
    return Tween::Scale(dot, scale, 1).From(1).SetEase(Ease::InOutSine).SetLoops(Forever, LoopType::Yoyo);
}

} // namespace

REGISTER(NotificationBadgeUI, m_ScaleEffect, m_Badge, m_TMPText, m_ShineEffect, ShowIfNeeded);
REGISTER(NotificationBadgeUISimple, m_Badge, ScaleValue);

void NotificationBadgeUI::ShowIfNeeded(int numberOfNotification)
{
    if (numberOfNotification < 1)
        Hide();
    else
        Show(numberOfNotification);
}

void NotificationBadgeUI::Show(int numberOfNotification)
{
    m_TMPText->SetText(std::to_string(numberOfNotification));
    m_Badge->SetObjectActive(true);
    if (m_ScaleEffect)
        PlayBadgeEffect();
    SetShining(true);
}

void NotificationBadgeUI::Hide()
{
    _scaleTween.Kill();
    m_Badge->SetObjectActive(false);
    SetShining(false);
}

void NotificationBadgeUI::PlayBadgeEffect()
{
    // A new count can come here while the old loop still runs, so that one ends before its handle
    // is replaced.
    _scaleTween.Kill();
    _scaleTween = Pulse(m_Badge->GetTransform(), 1.3f);
}

void NotificationBadgeUI::SetShining(bool shining)
{
    if (!m_ShineEffect)
        return;
    if (shining)
        m_ShineEffect->Play();
    else
        m_ShineEffect->Stop();
    if (const Ref<Image> image = m_ShineEffect->GetComponent<Image>())
        image->SetAlpha(shining ? 0.85f : 0.15f);
}

void NotificationBadgeUISimple::OnEnable() { _scaleTween = Pulse(m_Badge->GetTransform(), ScaleValue); }

} // namespace Pelanor::Notification
