#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class ParticleSystem;
class Text;
class Timeline;
} // namespace Engine

namespace Pelanor {

/// The hopping title and turning background of the weapon pack's reward. Its timeline calls the steps.
class WeaponPackFx : public Component {
    ENGINE_TYPE(WeaponPackFx, Component)

public:
    void StartFx();
    void PlayParticles();
    void StopParticle();
    void AnimateTitlePop();
    void ResetAllTitleCharacters();
    void RotatePattern();
    void ResetPattern();

private:
    void OnCreate() override;

    Ref<Timeline> m_TweenTimeline;
    OptionalRef<ParticleSystem> m_Particles;
    Ref<Text> m_TitleLabel;
    OptionalRef<Transform> m_Pattern;

    /// How each letter of the title stands apart from its place.
    struct TitleCharacter {
        float offset = 0;
        float alpha = 1;
        float scale = 1;
    };

    Tween _textAnimationSequence;
    Tween _rotationTween;
    std::vector<TitleCharacter> _characters;
};

} // namespace Pelanor
