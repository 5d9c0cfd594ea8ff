/*
 * Plays the level-up celebration as a chain of tween timelines. ResetUIElements comes first: it
 * puts the parts in their starting pose and records the position and size that the reveal later
 * moves to. StartLevelUpAnimation then brings in the title and spins the icon, and its end starts
 * the score count, which finishes by raising OnStateUpgradeCompleted. The cards wait for a
 * separate call to StartRewardRevealAnimation, whose end starts both the cards' pops and the
 * endless wave through the reward title. The timelines are kept in members so that a new run or a
 * reset can cut short what is still playing.
 */
#include "game/liveops/levelup/LevelUpRewardAdvancedFx.h"

#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Effects.h"
#include "game/chests/rewards/CardViewBase.h"

namespace Pelanor::LevelUpReward {

namespace {

/// How far a character is lifted, that long into its own pop: up for a quarter second, and from 0.15 s back down
/// over 0.15 s from wherever the rise had got to.
float PopHeight(float seconds)
{
    constexpr float Height = 10, Rise = 0.25f, FallAt = 0.15f, Fall = 0.15f;
    if (seconds < 0 || seconds >= FallAt + Fall)
        return 0;
    if (seconds < FallAt)
        return Height * Eased(Ease::OutQuad, seconds / Rise);
    // The rise is cut off at 0.15 / 0.25 = 0.6 of its length, where OutQuad gives 0.84, so the
    // fall starts from 8.4 without a jump. Halfway down, at 0.225 s, InQuad gives 0.25 and the
    // height is 6.3.
    const float from = Height * Eased(Ease::OutQuad, FallAt / Rise);
    return from * (1 - Eased(Ease::InQuad, (seconds - FallAt) / Fall));
}

} // namespace

REGISTER(LevelUpRewardAdvancedFx, m_Duration, m_TitleBarDuration, m_LevelUpSpinDuration, m_LevelUpKickDuration,
         m_RewardItemInterval, m_RewardPanelShowDuration, m_StateUpgradeDuration, m_RewardRevealAnimation,
         m_RewardRevealDelay, m_ButtonAnimation, m_RewardUIHiddenAnchoredY, m_RewardUIShownAnchoredY,
         m_RewardUIShownHeight, m_LevelRevealParticle, m_BackgroundParticle, m_StarBurstParticle, ButtonEase,
         ShowUpdatedStatePanel, m_UI);

void LevelUpRewardAdvancedFx::KillActiveAnimations()
{
    for (Sequence* timeline : {&_levelUpTimeline, &_stateUpgradeTimeline, &_rewardRevealTimeline, &_rewardItemsTimeline,
                               &_titleTextTimeline})
        std::exchange(*timeline, {}).Kill();
    // A pop cut short would leave its characters lifted mid-hop.
    _popTime = 0;
    // At time 0 no character is lifted, so placing the glyphs again puts the title flat.
    m_UI.m_LevelUpRewardTMPro->MarkGlyphsDirty();
    for (const Ref<RectTransform>& part :
         {m_UI.m_TitleText, m_UI.m_LevelUpIcon, m_UI.m_StatesUI, m_UI.m_LevelAndStateUI, m_UI.m_UpdatedStatesPanel,
          m_UI.m_RewardUI, m_UI.m_ClaimButton, m_UI.m_ClaimButton5x})
        Tween::KillOf(part);
    Tween::KillOf(m_UI.m_RewardPanel);
    for (const Ref<Text>& label :
         {m_UI.m_LevelText, m_UI.m_MainStateText, m_UI.m_UpgradeStateText, m_UI.m_LevelUpRewardTMPro})
        Tween::KillOf(RectOf(label));
}

void LevelUpRewardAdvancedFx::ResetUIElements()
{
    // Has to come before the poses are set, or a tween still running would overwrite them.
    KillActiveAnimations();
    const Ref<RectTransform> block = m_UI.m_LevelAndStateUI;
    _levelAndStateRestPosition = Vec3(block->LocalPosition().x, 450, 0);
    block->SetLocalPosition(Vec3(0));
    for (const Ref<RectTransform>& part : {RectOf(m_UI.m_LevelUpRewardTMPro), m_UI.m_TitleText, m_UI.m_LevelUpIcon,
                                           m_UI.m_StatesUI, m_UI.m_ClaimButton, m_UI.m_ClaimButton5x})
        part->SetLocalScale(0);
    for (const Ref<RectTransform>& part :
         {RectOf(m_UI.m_MainStateText), RectOf(m_UI.m_UpgradeStateText), m_UI.m_UpdatedStatesPanel})
        part->SetLocalScale(1);
    // The spin turns by three full turns from where it stands, so each level-up starts it square.
    m_UI.m_LevelUpIcon->SetLocalRotation(Math::Identity);
    m_UI.m_RewardPanel->SetAlpha(0);
    const Ref<RectTransform> rewards = m_UI.m_RewardUI;
    // The width is kept and the full height noted here, because the block is collapsed to height 0
    // just below and the reveal grows it back to this size.
    _rewardUIShownSize = Vec2(rewards->SizeDelta().x, m_RewardUIShownHeight);
    rewards->SetSize(Axis::Vertical, 0);
    rewards->SetAnchoredPosition({rewards->AnchoredPosition().x, m_RewardUIHiddenAnchoredY});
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

// Stops old tweens but resets no pose: without ResetUIElements before it, the title would still be
// at scale 1 from the last run and would not grow in.
void LevelUpRewardAdvancedFx::StartLevelUpAnimation(int level, int mainScore, int gain)
{
    KillActiveAnimations();
    _mainScore = mainScore;
    _gain = gain;
    m_UI.m_LevelText->SetText(std::to_string(level - 1));
    ShowCount(0);

    const Ref<RectTransform> icon = m_UI.m_LevelUpIcon;
    // Runs at the peak of the kick, so the number changes from, say, 4 to 5 while the icon is
    // largest.
    const Action reveal(this, [this, level] {
        PlayParticle();
        m_UI.m_LevelText->SetText(std::to_string(level));
    });
    // The icon reaches full size after 0.75 of the spin, 0.375 s of 0.5 s with the defaults, and
    // keeps turning at that size for the rest.
    _levelUpTimeline =
        NewTimeline()
            .Append(Tween::Scale(m_UI.m_TitleText, 1, m_TitleBarDuration).SetEase(Ease::OutBack, 2))
            .Append(Tween::Scale(icon, 1, 0.75f * m_LevelUpSpinDuration))
            .Join(Tween::LocalRotate(icon, Vec3(0, 1080, 0), m_LevelUpSpinDuration, RotateMode::Beyond360)
                      .SetEase(Ease::InOutSine))
            .AppendInterval(0.1f)
            .Join(Tween::Scale(icon, 1.35f, m_LevelUpKickDuration).OnComplete(reveal))
            .Join(Tween::Scale(m_UI.m_StatesUI, 1, 2 * m_Duration).SetEase(Ease::OutBack))
            .Append(Tween::Scale(icon, 1, m_Duration).OnComplete(this, [this] { m_StarBurstParticle->Restart(); }))
            .OnComplete(this, [this, icon] {
                if (const Ref<ShineEffect> shine = icon->GetComponent<ShineEffect>())
                    shine->Play();
                StartStateUpgradeAnimation();
                OnLevelUpAnimationCompleted.Raise();
            });
}

void LevelUpRewardAdvancedFx::ShowCount(float progress)
{
    // Both labels use the same rounded number, so together they always make _mainScore + _gain.
    // With 100 and 5 at progress 0.5, 2.5 rounds to 3 and they show 103 and 2. The product is
    // taken in double because a float cannot hold every integer above 16,777,216.
    const int counted = static_cast<int>(std::lround(_gain * static_cast<double>(progress)));
    m_UI.m_MainStateText->SetText(std::to_string(_mainScore + counted));
    m_UI.m_UpgradeStateText->SetText(std::to_string(_gain - counted));
}

void LevelUpRewardAdvancedFx::StartStateUpgradeAnimation()
{
    _stateUpgradeTimeline.Kill();
    for (const Ref<Text>& label : {m_UI.m_MainStateText, m_UI.m_UpgradeStateText})
        label->GetTransform()->SetLocalScale(1);
    // InCubic makes the count start slowly: halfway through the time only 0.125 of the gain has
    // moved, 5 out of 40.
    _stateUpgradeTimeline =
        NewTimeline().Append(Tween::Value(this, 0.0f, 1.0f, m_StateUpgradeDuration, [this](float t) {
                                 ShowCount(t);
                             }).SetEase(Ease::InCubic));
    for (const Ref<Text>& label : {m_UI.m_MainStateText, m_UI.m_UpgradeStateText})
        _stateUpgradeTimeline.Join(
            Tween::ShakeScale(label->GetTransform(), Vec3(0.25f, 0.25f, 0), m_StateUpgradeDuration, 5, 20, true));
    _stateUpgradeTimeline.OnComplete(this, [this] {
        ShowCount(1);
        for (const Ref<Text>& label : {m_UI.m_MainStateText, m_UI.m_UpgradeStateText})
            label->GetTransform()->SetLocalScale(1);
        OnStateUpgradeCompleted.Raise();
    });
}

void LevelUpRewardAdvancedFx::StartRewardRevealAnimation(const std::vector<Ref<CardViewBase>>& cards,
                                                         const RewardList& rewards)
{
    _rewardRevealTimeline.Kill();
    _rewardItemsTimeline.Kill();
    const Ref<RectTransform> block = m_UI.m_RewardUI;
    block->SetAnchoredPosition({block->AnchoredPosition().x, m_RewardUIHiddenAnchoredY});
    // One card for each reward as far as both lists go: six cards and two rewards give the first
    // two. The completion callback captures this copy, since the caller's vector may be gone by
    // the time it runs.
    const std::vector<Ref<CardViewBase>> used(cards.begin(), cards.begin() + std::min(Count(cards), Count(rewards)));
    _rewardRevealTimeline =
        NewTimeline()
            .AppendInterval(m_RewardRevealDelay)
            .Join(Tween::LocalMove(m_UI.m_LevelAndStateUI, _levelAndStateRestPosition, m_RewardRevealAnimation))
            .Join(Tween::Fade(m_UI.m_RewardPanel, 1, m_RewardRevealAnimation))
            .Join(Tween::Size(block, _rewardUIShownSize, m_RewardPanelShowDuration))
            .Join(
                Tween::AnchoredMoveY(block, m_RewardUIShownAnchoredY, m_RewardPanelShowDuration).SetEase(Ease::OutBack))
            .OnComplete(this, [this, used] {
                AnimateRewardItems(used);
                AnimateTMPPop(m_UI.m_LevelUpRewardTMPro, 0.05f);
            });
}

// Each card is switched on just before its own pop, so the pop shows only if the caller left the
// card inactive and scaled down. With the defaults a card takes 0.1 + 0.15 = 0.25 s, so for three
// cards the buttons begin after 0.3 + 3 * 0.25 = 1.05 s, and for none right after the title.
void LevelUpRewardAdvancedFx::AnimateRewardItems(const std::vector<Ref<CardViewBase>>& cards)
{
    for (const Ref<CardViewBase>& card : cards)
        Tween::KillOf(card->GetTransform());
    _rewardItemsTimeline =
        NewTimeline().Append(Tween::Scale(RectOf(m_UI.m_LevelUpRewardTMPro), 1, 0.3f).SetEase(Ease::OutBack));
    for (const Ref<CardViewBase>& card : cards)
        _rewardItemsTimeline.AppendCallback(card, [card] { card->SetObjectActive(true); })
            .Append(Tween::Scale(card->GetTransform(), 1, m_Duration).SetEase(Ease::OutBack))
            .AppendInterval(m_RewardItemInterval);
    _rewardItemsTimeline.Append(Tween::Scale(m_UI.m_ClaimButton, 1, m_ButtonAnimation).SetEase(ButtonEase, 2))
        .Join(Tween::Scale(m_UI.m_ClaimButton5x, 1, m_ButtonAnimation).SetEase(ButtonEase, 2).SetDelay(0.25f));
}

void LevelUpRewardAdvancedFx::AnimateTMPPop(Ref<Text> label, float secondsPerCharacter)
{
    _titleTextTimeline.Kill();
    // Without this, a second call would leave two handlers on the label and lift each character
    // twice.
    label->OnGlyphsPlaced.UnsubscribeAll(this);
    // The characters are laid out at full opacity and size, where the pop's fade and scale end, so only the hop
    // moves them.
    label->OnGlyphsPlaced.Subscribe(this, [this, secondsPerCharacter](TextInfo& info) {
        for (TextInfo::Glyph& glyph : info.glyphs)
            for (Vec3& corner : glyph.corners)
                corner.y += PopHeight(_popTime - glyph.character * secondsPerCharacter);
    });
    int last = 0;
    const std::vector<TextInfo::Character>& characters = label->Info().characters;
    for (int i = 0; i < Count(characters); ++i)
        if (characters[i].visible)
            last = i;
    // The extra 0.3 s is one whole pop, so the last visible character lands before the wave starts
    // over: index 9 at 0.05 s each gives 0.75 s.
    const float length = last * secondsPerCharacter + 0.3f;
    // Runs from 0 to length in length seconds with linear easing, so the value is the elapsed time
    // itself.
    const Tween wave = Tween::Value(this, 0.0f, length, length, [this, label](float time) {
        _popTime = time;
        label->MarkGlyphsDirty();
    });
    _titleTextTimeline = NewTimeline().Append(wave.SetEase(Ease::Linear)).SetLoops(Forever);
}

} // namespace Pelanor::LevelUpReward
