#include "game/liveops/levelup/LevelUpRewardAdvancedFx.h"

#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Effects.h"
#include "game/chests/rewards/CardViewBase.h"

namespace Pelanor {

namespace {

/// Where the level and the score make room for the rewards.
constexpr float RaisedY = 450;

/// How far a character is lifted, that long into its own hop.
float HopHeight(float seconds)
{
    constexpr float Height = 10, Half = 0.15f;
    const float fromTop = (seconds - Half) / Half;
    return std::abs(fromTop) < 1 ? Height * (1 - fromTop * fromTop) : 0;
}

} // namespace

REGISTER(LevelUpRewardAdvancedFx, m_Duration, m_TitleBarDuration, m_LevelUpSpinDuration, m_LevelUpKickDuration,
         m_RewardItemInterval, m_RewardPanelShowDuration, m_StateUpgradeDuration, m_RewardRevealAnimation,
         m_RewardRevealDelay, m_ButtonAnimation, m_RewardUIHiddenAnchoredY, m_RewardUIShownAnchoredY,
         m_RewardUIShownHeight, m_LevelRevealParticle, m_BackgroundParticle, m_StarBurstParticle, ButtonEase, m_UI);

void LevelUpRewardAdvancedFx::KillActiveAnimations()
{
    for (const Sequence& timeline : std::exchange(_timelines, {}))
        timeline.Kill();
}

void LevelUpRewardAdvancedFx::ResetUIElements()
{
    KillActiveAnimations();
    m_UI.m_LevelAndStateUI->SetAnchoredPosition({0, 0});
    for (const Ref<RectTransform>& part : {RectOf(m_UI.m_LevelUpRewardTMPro), m_UI.m_TitleText, m_UI.m_LevelUpIcon,
                                           m_UI.m_StatesUI, m_UI.m_ClaimButton, m_UI.m_ClaimButton5x})
        part->SetLocalScale(0);
    for (const Ref<RectTransform>& part :
         {RectOf(m_UI.m_MainStateText), RectOf(m_UI.m_UpgradeStateText), m_UI.m_UpdatedStatesPanel})
        part->SetLocalScale(1);
    m_UI.m_LevelUpIcon->SetLocalRotation(Math::Identity);
    m_UI.m_RewardPanel->SetAlpha(0);
    m_UI.m_RewardUI->SetSize(Axis::Vertical, 0);
    m_UI.m_RewardUI->SetAnchoredPosition({0, m_RewardUIHiddenAnchoredY});
    StopAllParticle();
}

void LevelUpRewardAdvancedFx::StopAllParticle()
{
    for (const Ref<ParticleSystem>& effect : {m_LevelRevealParticle, m_BackgroundParticle, m_StarBurstParticle})
        effect->StopAndClear();
}

void LevelUpRewardAdvancedFx::PlayParticle()
{
    m_LevelRevealParticle->Restart();
    m_BackgroundParticle->Restart();
}

void LevelUpRewardAdvancedFx::StartLevelUpAnimation(int level, int mainScore, int gain)
{
    KillActiveAnimations();
    _mainScore = mainScore;
    _gain = gain;
    m_UI.m_LevelText->SetText(std::to_string(level - 1));
    ShowCount(0);

    const Ref<RectTransform> icon = m_UI.m_LevelUpIcon;
    const Action reveal(this, [this, level] {
        PlayParticle();
        m_UI.m_LevelText->SetText(std::to_string(level));
    });
    NewTimeline()
        .Append(Tween::Scale(m_UI.m_TitleText, 1, m_TitleBarDuration).SetEase(Ease::OutBack, 2))
        .Append(Tween::Scale(icon, 1, 0.75f * m_LevelUpSpinDuration))
        .Join(Tween::LocalRotate(icon, Vec3(0, 1080, 0), m_LevelUpSpinDuration, RotateMode::Beyond360)
                  .SetEase(Ease::InOutSine))
        .AppendInterval(0.1f)
        .Join(Tween::Scale(icon, 1.35f, m_LevelUpKickDuration).OnComplete(reveal))
        .Join(Tween::Scale(m_UI.m_StatesUI, 1, 2 * m_Duration).SetEase(Ease::OutBack))
        .Append(Tween::Scale(icon, 1, m_Duration))
        .OnComplete(this, [this, icon] {
            m_StarBurstParticle->Restart();
            if (const Ref<ShineEffect> shine = icon->GetComponent<ShineEffect>())
                shine->Play();
            StartStateUpgradeAnimation();
            OnLevelUpAnimationCompleted.Raise();
        });
}

void LevelUpRewardAdvancedFx::ShowCount(float progress)
{
    const int counted = static_cast<int>(std::lround(_gain * static_cast<double>(progress)));
    m_UI.m_MainStateText->SetText(std::to_string(_mainScore + counted));
    m_UI.m_UpgradeStateText->SetText(std::to_string(_gain - counted));
}

void LevelUpRewardAdvancedFx::StartStateUpgradeAnimation()
{
    const Sequence count = NewTimeline();
    count.Append(Tween::Value(this, 0.0f, 1.0f, m_StateUpgradeDuration, [this](float t) {
                     ShowCount(t);
                 }).SetEase(Ease::InCubic));
    for (const Ref<Text>& label : {m_UI.m_MainStateText, m_UI.m_UpgradeStateText})
        count.Join(Tween::ShakeScale(label->GetTransform(), Vec3(0.25f, 0.25f, 0), m_StateUpgradeDuration, 5, 20));
    count.OnComplete(this, [this] { OnStateUpgradeCompleted.Raise(); });
}

void LevelUpRewardAdvancedFx::StartRewardRevealAnimation(const std::vector<Ref<CardViewBase>>& cards,
                                                         const RewardList& rewards)
{
    const std::vector<Ref<CardViewBase>> used(cards.begin(), cards.begin() + std::min(Count(cards), Count(rewards)));
    const Ref<RectTransform> block = m_UI.m_RewardUI;
    NewTimeline()
        .AppendInterval(m_RewardRevealDelay)
        .Join(Tween::AnchoredMoveY(m_UI.m_LevelAndStateUI, RaisedY, m_RewardRevealAnimation))
        .Join(Tween::Fade(m_UI.m_RewardPanel, 1, m_RewardRevealAnimation))
        .Join(Tween::Size(block, {block->SizeDelta().x, m_RewardUIShownHeight}, m_RewardPanelShowDuration))
        .Join(Tween::AnchoredMoveY(block, m_RewardUIShownAnchoredY, m_RewardPanelShowDuration).SetEase(Ease::OutBack))
        // Nothing is left to count, and "+0" would read as no gain.
        .Join(Tween::Scale(m_UI.m_UpdatedStatesPanel, 0, m_RewardPanelShowDuration))
        .OnComplete(this, [this, used] {
            AnimateRewardItems(used);
            AnimateTMPPop(m_UI.m_LevelUpRewardTMPro, 0.05f);
        });
}

void LevelUpRewardAdvancedFx::AnimateRewardItems(const std::vector<Ref<CardViewBase>>& cards)
{
    const Sequence timeline = NewTimeline();
    timeline.Append(Tween::Scale(RectOf(m_UI.m_LevelUpRewardTMPro), 1, 0.3f).SetEase(Ease::OutBack));
    for (const Ref<CardViewBase>& card : cards)
        timeline.AppendCallback(card, [card] { card->SetObjectActive(true); })
            .Append(Tween::Scale(card->GetTransform(), 1, m_Duration).SetEase(Ease::OutBack))
            .AppendInterval(m_RewardItemInterval);
    timeline.Append(Tween::Scale(m_UI.m_ClaimButton, 1, m_ButtonAnimation).SetEase(ButtonEase, 2))
        .Join(Tween::Scale(m_UI.m_ClaimButton5x, 1, m_ButtonAnimation).SetEase(ButtonEase, 2).SetDelay(0.25f));
}

void LevelUpRewardAdvancedFx::AnimateTMPPop(Ref<Text> label, float secondsPerCharacter)
{
    label->OnGlyphsPlaced.UnsubscribeAll(this);
    label->OnGlyphsPlaced.Subscribe(this, [this, secondsPerCharacter](TextInfo& info) {
        for (TextInfo::Glyph& glyph : info.glyphs)
            for (Vec3& corner : glyph.corners)
                corner.y += HopHeight(_popTime - glyph.character * secondsPerCharacter);
    });
    const float length = Count(label->Info().characters) * secondsPerCharacter + 0.3f;
    const Tween wave = Tween::Value(this, 0.0f, length, length, [this, label](float time) {
        _popTime = time;
        label->MarkGlyphsDirty();
    });
    NewTimeline().Append(wave.SetEase(Ease::Linear)).SetLoops(Forever);
}

} // namespace Pelanor
