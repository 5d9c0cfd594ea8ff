#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class Image;
class ParticleImage;
class Sprite;
class Text;
} // namespace Engine

namespace Pelanor {

class Currency;
class UserLevelsData;

/// The level and the experience bar on the HUD.
class XpPanelUI : public Component {
    ENGINE_TYPE(XpPanelUI, Component)

public:
    static inline Ref<XpPanelUI> Instance;

    void UpdateZodeIcon(Ref<Sprite> sprite);
    /// Draws the eye to it.
    void Pop();

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    void ComputeProgress();
    void AnimateProgress();
    Tween FillBar(int64_t from, int64_t to, int64_t needed, float seconds);
    void PlayLevelUpBeat();
    void ShowProgress(double value, int64_t needed);
    void ShowMax();

    Ref<Image> m_FillImage;
    Ref<Text> m_LevelText;
    Ref<Text> m_ProgressText;
    Ref<Transform> m_BlockLevel;
    Ref<UserLevelsData> m_UserLevelsData;
    Ref<ParticleImage> m_Particle;
    Ref<Image> m_ZodeIconImage;
    float m_PopScale = 1.2f;
    float m_PopDuration = 0.25f;

    Ref<Currency> _xp;
    /// The tier shown, which trails the real one until its beats have played.
    int _currentTier = 0;
    int64_t _currentXp = 0, _minXpNeeded = 0;
    Vec3 _initialScale{1};
    Sequence _visualSequence;
    Tween _upgradeZodeIconTween;
};

} // namespace Pelanor
