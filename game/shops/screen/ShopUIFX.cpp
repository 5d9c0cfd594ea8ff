/*
 * Makes the shop's entries pop in one after another, each growing past its size, settling back and
 * fading in. Play only restarts the timeline; Init puts the entries in their small, transparent
 * start pose, and StartContentTween builds and runs the sequence. Both rely on the scale cached
 * for each entry, and both kill the running sequence first, so that two never drive the same
 * objects.
 */
#include "game/shops/screen/ShopUIFX.h"

#include "engine/content/Register.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shops/sections/PackSections.h"
#include "game/shops/sections/SectionUnlockers.h"

namespace Pelanor {

REGISTER(ShopUIFX, m_AnimatedEntries, m_ScaleDuration, m_ScaleEase, m_StartScaleMultiplier, m_OvershootScaleMultiplier,
         m_SettleDuration, m_FadeDuration, m_FadeEase, m_OverlapDuration, m_UseUnscaledTime, m_TweenTimeline, Init,
         StartContentTween);

void ShopUIFX::CacheScale(AnimatedEntry& entry)
{
    // The full scale is read only once, before any shrinking. Read again at a start multiplier of
    // 0.5, a scale of 1 would be taken as 0.5 and then shrink to 0.25.
    if (entry._hasCachedTargetScale || !entry.m_TargetObject)
        return;
    entry._cachedTargetScale = entry.m_TargetObject->GetTransform()->LocalScale();
    entry._hasCachedTargetScale = true;
}

void ShopUIFX::OnCreate()
{
    for (AnimatedEntry& entry : m_AnimatedEntries)
        CacheScale(entry);
}

void ShopUIFX::Play()
{
    if (m_TweenTimeline)
        m_TweenTimeline->Restart();
}

float ShopUIFX::GetEntryInterval() const
{
    // With 0.3 to grow, 0.1 to settle and 0.2 of overlap, entries start at 0, 0.2 and 0.4. An
    // overlap of 0.5 would give -0.1, and the floor of 0.01 keeps the starts in order.
    return std::max(0.01f, m_ScaleDuration + m_SettleDuration - m_OverlapDuration);
}

void ShopUIFX::Init()
{
    _sequence.Kill();
    for (AnimatedEntry& entry : m_AnimatedEntries) {
        if (!entry.m_TargetObject)
            continue;
        CacheScale(entry);
        if (const Ref<AreaPacksTab> tab = entry.m_TargetObject->GetComponent<AreaPacksTab>())
            tab->StopCurrentPackTween();
        entry.m_TargetObject->GetTransform()->SetLocalScale(entry._cachedTargetScale * m_StartScaleMultiplier);
        if (const Ref<CanvasGroup> group = entry.m_TargetObject->GetComponent<CanvasGroup>())
            group->SetAlpha(0);
    }
}

bool ShopUIFX::IsAnimatable(const AnimatedEntry& entry) const
{
    if (!entry.m_TargetObject)
        return false;
    // An entry of any other type needs an unlocker that is set and open; without one it counts as
    // locked.
    const bool unlocked = entry.m_EntryType == EntryType::AlwaysActiveObject ||
                          (entry.m_PanelUnlocker && entry.m_PanelUnlocker->IsUnlocked());
    return unlocked && entry.m_TargetObject->IsActiveInHierarchy();
}

void ShopUIFX::StartContentTween()
{
    _sequence.Kill();
    _sequence = Sequence::Create(this).Unscaled(m_UseUnscaledTime);
    _startTimes.clear();
    float at = 0;
    for (AnimatedEntry& entry : m_AnimatedEntries) {
        // A skipped entry does not advance the start time, so it leaves no gap in the row.
        if (!IsAnimatable(entry))
            continue;
        CacheScale(entry);
        const Ref<Transform> target = entry.m_TargetObject->GetTransform();
        const Vec3 scale = entry._cachedTargetScale;
        target->SetLocalScale(scale * m_StartScaleMultiplier);
        const Ref<CanvasGroup> group = entry.m_TargetObject->GetComponent<CanvasGroup>();
        if (group)
            group->SetAlpha(0);

        Sequence pop = Sequence::Create(this).Append(
            Tween::Scale(target, scale * m_OvershootScaleMultiplier, m_ScaleDuration).SetEase(m_ScaleEase));
        // The fade joins the growth, so both begin together. The settling waits for them, and a
        // tab's own pack tween starts only after that.
        if (group)
            pop.Join(Tween::Fade(group, 1, m_FadeDuration).SetEase(m_FadeEase));
        pop.Append(Tween::Scale(target, scale, m_SettleDuration).SetEase(Ease::OutSine));
        if (const Ref<AreaPacksTab> tab = entry.m_TargetObject->GetComponent<AreaPacksTab>())
            pop.AppendCallback(tab, [tab] { tab->PlayCurrentPackTween(); });
        _sequence.Insert(at, pop);
        _startTimes.push_back(at);
        at += GetEntryInterval();
    }
}

} // namespace Pelanor
