/*
 * Holds the settings and the running state of a staggered pop, in which each entry stands for
 * either a panel unlocker or a plain scene object. One sequence carries the tween and is killed
 * with the component, so it does not run on after the entries are gone. The start times are kept
 * apart from the sequence for others to read.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class Timeline;
}

namespace Pelanor {

namespace Shops::SectionUnlockers {
class PanelUnlocker;
}
using Shops::SectionUnlockers::PanelUnlocker;

/// The sections' staggered pop as the shop opens. The show timeline calls `Init` and `StartContentTween`.
class ShopUIFX : public Component {
    ENGINE_TYPE(ShopUIFX, Component)

public:
    ENGINE_NESTED_ENUM(EntryType, PanelUnlocker = 0, AlwaysActiveObject = 1);

    struct AnimatedEntry {
        EntryType m_EntryType = EntryType::AlwaysActiveObject;
        OptionalRef<Pelanor::PanelUnlocker> m_PanelUnlocker;
        OptionalRef<SceneObject> m_TargetObject;

        // A flag marks the cached scale as measured, because the default of 1 is itself a valid
        // scale. Both stay out of FIELDS, unlike the three settings above.
        Vec3 _cachedTargetScale{1};
        bool _hasCachedTargetScale = false;

        FIELDS(m_EntryType, m_PanelUnlocker, m_TargetObject)
    };

    void Play();
    void Init();
    void StartContentTween();
    float GetEntryInterval() const;
    /// The start time of each entry of the last pop, in order.
    const std::vector<float>& LastStartTimes() const { return _startTimes; }

private:
    void OnCreate() override;
    void OnDestroy() override { _sequence.Kill(); }
    bool IsAnimatable(const AnimatedEntry& entry) const;
    static void CacheScale(AnimatedEntry& entry);

    std::vector<AnimatedEntry> m_AnimatedEntries;
    float m_ScaleDuration = 0.15f;
    Ease m_ScaleEase = Ease::OutBack;
    float m_StartScaleMultiplier = 0.45f;
    float m_OvershootScaleMultiplier = 1.08f;
    float m_SettleDuration = 0.06f;
    float m_FadeDuration = 0.1f;
    Ease m_FadeEase = Ease::OutSine;
    float m_OverlapDuration = 0.17f;
    bool m_UseUnscaledTime = true;
    OptionalRef<Timeline> m_TweenTimeline;

    Sequence _sequence;
    std::vector<float> _startTimes;
};

} // namespace Pelanor
