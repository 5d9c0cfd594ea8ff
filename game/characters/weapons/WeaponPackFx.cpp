/*
 * Animates a reward's title letter by letter, turns a background pattern and starts or stops
 * particles. The title tweens never touch the glyphs: they write offset, alpha and scale into a
 * shared list and mark the label dirty, and the callback set up in OnCreate applies that list when
 * the glyphs are placed. The resets kill their tweens before they restore the resting values.
 */
#include "game/characters/weapons/WeaponPackFx.h"

#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Text.h"
#include "engine/tween/Timeline.h"

namespace Pelanor {

namespace {
// Seconds between the starts of neighbouring letters.
constexpr float LetterStagger = 0.05f;
} // namespace

REGISTER(WeaponPackFx, m_TweenTimeline, m_Particles, m_TitleLabel, m_Pattern, StartFx, PlayParticles, StopParticle,
         AnimateTitlePop, ResetAllTitleCharacters, RotatePattern, ResetPattern);

void WeaponPackFx::OnCreate()
{
    m_TitleLabel->OnGlyphsPlaced.Subscribe(this, [this](TextInfo& info) {
        // The text can change after the list was sized, so only indices present in both are used.
        for (int i = 0; i < std::min(Count(info.glyphs), Count(_characters)); ++i) {
            TextInfo::Glyph& glyph = info.glyphs[i];
            const TitleCharacter& character = _characters[i];
            // Corners 0 and 2 lie opposite each other, so their midpoint is the centre. Scaling
            // about it keeps the letter in place: at scale 0.5, a corner 4 units from the centre
            // ends up 2 away.
            const Vec3 middle = (glyph.corners[0] + glyph.corners[2]) / 2.0f;
            for (Vec3& corner : glyph.corners)
                corner = middle + (corner - middle) * character.scale + Vec3(0, character.offset, 0);
            for (Color& tint : glyph.tints)
                tint.a *= character.alpha;
        }
    });
}

void WeaponPackFx::StartFx() { m_TweenTimeline->Play(); }

void WeaponPackFx::PlayParticles()
{
    Log::Info("[WeaponPackFx] PlayParticles on '{}'. ParticlesPresent={}", Name(), m_Particles ? "True" : "False");
    if (m_Particles)
        m_Particles->Restart();
}

void WeaponPackFx::StopParticle()
{
    if (m_Particles)
        m_Particles->StopAndClear();
}

void WeaponPackFx::AnimateTitlePop()
{
    // Killed before the resize, because the old tweens index the list and a shorter title would
    // leave them past its end.
    _textAnimationSequence.Kill();
    _characters.resize(m_TitleLabel->Info().glyphs.size());
    // The tween looks its letter up by index each time instead of holding a pointer, which a
    // resize could leave dangling.
    const auto tweenOf = [this](int i, float TitleCharacter::* value, float to, float seconds) {
        const auto get = [this, i, value] { return _characters[i].*value; };
        const auto set = [this, i, value](float now) {
            _characters[i].*value = now;
            m_TitleLabel->MarkGlyphsDirty();
        };
        return Tween::To(this, get, set, to, seconds);
    };
    const std::vector<TextInfo::Glyph>& glyphs = m_TitleLabel->Info().glyphs;
    Sequence sequence = Sequence::Create(this);
    for (int i = 0; i < Count(_characters); ++i) {
        // Timed by the letter's place in the title, so that a space still takes its turn and a right-to-left title
        // pops in reading order.
        const float at = static_cast<float>(glyphs[i].character) * LetterStagger;
        sequence.Insert(at, tweenOf(i, &TitleCharacter::alpha, 1, 0.2f));
        sequence.Insert(at, tweenOf(i, &TitleCharacter::offset, 10, 0.25f).SetEase(Ease::OutQuad));
        // The letter at place 4 starts rising at 0.2 s, starts falling at 0.35 s and is back on
        // its line at 0.5 s.
        sequence.Insert(at + 0.15f, tweenOf(i, &TitleCharacter::offset, 0, 0.15f).SetEase(Ease::InQuad));
        sequence.Insert(at, tweenOf(i, &TitleCharacter::scale, 1, 0.2f).SetEase(Ease::OutBack, 1.5f));
    }
    // The whole sequence loops, so the first letter waits for the last before it hops again.
    // Unscaled time keeps it going while the game's time is slowed or stopped.
    _textAnimationSequence = sequence.SetLoops(Forever, LoopType::Restart).Unscaled();
}

void WeaponPackFx::ResetAllTitleCharacters()
{
    _textAnimationSequence.Kill();
    Tween::KillOf(m_TitleLabel);
    // Unlike the resize in AnimateTitlePop, this overwrites the existing entries too, so no letter
    // keeps a half-finished hop.
    _characters.assign(m_TitleLabel->Info().glyphs.size(), TitleCharacter{});
    m_TitleLabel->MarkGlyphsDirty();
}

void WeaponPackFx::RotatePattern()
{
    // Without this, a second call would leave two endless rotations working on the same pattern.
    _rotationTween.Kill();
    if (m_Pattern)
        _rotationTween = Tween::LocalRotate(m_Pattern, {0, 0, 360}, 20, RotateMode::Beyond360)
                             .Relative()
                             .SetEase(Ease::Linear)
                             .SetLoops(Forever);
}

void WeaponPackFx::ResetPattern()
{
    Log::Info("[WeaponPackFx] ResetPattern on '{}'. PatternPresent={}", Name(), m_Pattern ? "True" : "False");
    if (m_Pattern) {
        // The tween goes first, or its next update would turn the pattern away from the identity
        // again.
        _rotationTween.Kill();
        m_Pattern->SetLocalRotation(Math::Identity);
    }
}

} // namespace Pelanor
