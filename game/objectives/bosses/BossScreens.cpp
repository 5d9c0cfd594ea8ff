/*
 * Drives the banner shown before a boss fight and the screen that lists the quest's bosses.
 * ShowBossInfo fills in the texts and starts the show, which adds the banner drop to the panel's
 * own animation; Fight then passes control to BossFocusController and hides the banner. On the
 * quest screen, Init ties cards to bosses by position, and RefreshUI reads the defeats again from
 * BossQuestManager. The hide hooks release what is held while a screen is up: the suppressed ad
 * banner for the intro, the joystick for the quest screen.
 */
#include "game/objectives/bosses/BossScreens.h"

#include "engine/content/Register.h"
#include "engine/core/Format.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/controls/JoystickController.h"
#include "game/characters/difficulty/EnemyDifficultyFinder.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/objectives/bosses/BossQuest.h"
#include "game/shops/ads/AdManager.h"
#include "game/ui/camera/BossFocusController.h"

namespace Pelanor {

REGISTER(BossIntroUI, m_BossNameText, m_DifficultyText, m_DamageAffinityText, m_TextHolderRect,
         m_DamageAffinityYPosition, m_FightButton, m_FightButtonScaleDelay, m_FightButtonScaleDuration,
         m_FightButtonScaleEase, m_BossBanner, m_BossBannerCanvasGroup, OnFightButtonClicked);
REGISTER(BossPreviewCard, m_BossIcon, m_TickIndicator, m_BossName, m_LockedIconColor, m_LockedNameColor);
REGISTER(BossQuestUI, m_CloseButton, m_BossQuestCollection, m_BossCards, m_ProgressText, m_ProgressBarFill,
         OnCloseButtonClicked, DisableCloseButton);

void BossIntroUI::OnCreate()
{
    UIPanel::OnCreate();
    // A second copy removes itself before it subscribes or takes over Instance. The matching check
    // in OnDestroy keeps that copy from clearing the first one's Instance.
    if (Instance && Instance != this)
        return Destroy(GetSceneObject());
    Instance = this;
    if (m_FightButton)
        m_FightButton->OnClick.Subscribe(this, &BossIntroUI::OnFightButtonClicked);
}

void BossIntroUI::OnDestroy()
{
    if (m_FightButton)
        m_FightButton->OnClick.Unsubscribe(this, &BossIntroUI::OnFightButtonClicked);
    m_ButtonAnimSequence.Kill();
    if (Instance == this)
        Instance = nullptr;
    UIPanel::OnDestroy();
}

void BossIntroUI::ShowBossInfo(const std::string& bossName, int difficulty,
                               const std::vector<DamageAffinity>& affinities)
{
    m_BossNameText->SetText(bossName + "!");
    m_DifficultyText->SetText(
        "(" + EnemyDifficultyLocalization::GetLocalizedDifficulty(static_cast<EnemyDifficulty>(difficulty)) + ")");
    const bool hasAffinities = !affinities.empty();
    // Without affinities the text holder moves to y 0 and the affinity line is hidden; both are
    // set on every call because the same panel is reused for different bosses.
    m_TextHolderRect->SetAnchoredPosition(
        {m_TextHolderRect->AnchoredPosition().x, hasAffinities ? m_DamageAffinityYPosition : 0});
    m_DamageAffinityText->SetObjectActive(hasAffinities);
    if (hasAffinities) {
        std::string line;
        // The separator is added only once the line has text, so two affinities read "first,
        // second" with no leading comma.
        for (const DamageAffinity& affinity : affinities)
            line += (line.empty() ? "" : ", ") + affinity.GetDescriptionWithIcon();
        m_DamageAffinityText->SetText(line);
    }
    PlayShow();
}

// The returned sequence is the panel's alone; the banner and button run in their own sequences, so
// waiting on it does not wait for them.
Sequence BossIntroUI::PlayShow()
{
    Sequence show = UIPanel::PlayShow();
    BannerDropAnimation();
    return show;
}

void BossIntroUI::BannerDropAnimation()
{
    _bannerSequence.Kill();
    m_BossBanner->SetLocalScale(3);
    m_BossBannerCanvasGroup->SetAlpha(0);
    _bannerSequence = Sequence::Create(this)
                          .Append(Tween::Scale(m_BossBanner, 1, 0.5f).SetEase(Ease::OutBounce))
                          .Join(Tween::Fade(m_BossBannerCanvasGroup, 1, 0.5f).SetEase(Ease::OutSine));
    if (!m_FightButton)
        return;
    m_ButtonAnimSequence.Kill();
    m_FightButton->GetTransform()->SetLocalScale(0);
    m_ButtonAnimSequence = Sequence::Create(this)
                               .AppendInterval(m_FightButtonScaleDelay)
                               .Append(Tween::Scale(m_FightButton->GetTransform(), 1, m_FightButtonScaleDuration)
                                           .SetEase(m_FightButtonScaleEase));
}

void BossIntroUI::OnFightButtonClicked()
{
    // Without a focus controller the click is ignored and the banner stays up, as nothing could
    // take the fight further.
    if (!BossFocusController::Instance)
        return;
    AudioManager::ButtonClick();
    BossFocusController::Instance->OnFightButtonPressed();
    PlayHide();
}

void BossIntroUI::BeforeShow()
{
    if (AdManager::Instance)
        AdManager::Instance->SuppressBanner(this);
}

void BossIntroUI::BeforeHide()
{
    if (AdManager::Instance)
        AdManager::Instance->UnsuppressBanner(this);
}

// The boss must not be null; Init checks this before calling. It is stored first because RefreshUI
// returns early without it.
void BossPreviewCard::Setup(Ref<EnemyEntityData> boss)
{
    _bossData = boss;
    m_BossIcon->SetSprite(boss->m_Icon);
    m_BossName->SetText(boss->GetLocalizedName());
    RefreshUI();
}

void BossPreviewCard::RefreshUI()
{
    if (!_bossData)
        return;
    const bool defeated = BossQuestManager::Instance && BossQuestManager::Instance->IsBossDefeated(*_bossData);
    m_TickIndicator->SetActive(defeated);
    m_BossIcon->SetColor(defeated ? Color::White : m_LockedIconColor);
    m_BossName->SetColor(defeated ? Color::White : m_LockedNameColor);
}

void BossQuestUI::Start()
{
    UIPanel::Start();
    Init();
    m_CloseButton->OnClick.Subscribe(this, &BossQuestUI::OnCloseButtonClicked);
}

void BossQuestUI::Init()
{
    if (m_BossCards.empty()) {
        Log::Warning("No boss cards assigned! Please assign boss cards in the inspector.");
        return;
    }
    const std::vector<Ref<EnemyEntityData>>& bosses = m_BossQuestCollection->Bosses();
    for (size_t i = 0; i < m_BossCards.size(); ++i) {
        if (!m_BossCards[i])
            continue;
        // The index test must come first, as it guards the read of bosses[i]. With five cards and
        // three bosses, cards 0 to 2 are set up and 3 and 4 are switched off; bosses beyond the
        // last card are not shown.
        const bool used = i < bosses.size() && bosses[i];
        m_BossCards[i]->SetObjectActive(used);
        if (used)
            m_BossCards[i]->Setup(bosses[i]);
    }
}

void BossQuestUI::RefreshUI()
{
    for (const Ref<BossPreviewCard>& card : m_BossCards)
        if (card)
            card->RefreshUI();
    UpdateProgress();
}

// The count comes from the manager and the total from this screen's own collection, so both must
// use the same asset for the figures to agree. Two of five gives "2/5" and a fill of 0.4; the
// casts prevent integer division, which would give 0, and an empty collection gives an empty bar
// instead of dividing by zero.
void BossQuestUI::UpdateProgress()
{
    const int defeated = BossQuestManager::Instance ? BossQuestManager::Instance->GetDefeatedCount() : 0;
    const int total = m_BossQuestCollection->TotalBossCount();
    if (m_ProgressText)
        m_ProgressText->SetText(Format::Composite("{0}/{1}", defeated, total));
    if (m_ProgressBarFill)
        m_ProgressBarFill->SetFillAmount(total < 1 ? 0 : static_cast<float>(defeated) / static_cast<float>(total));
}

void BossQuestUI::OnCloseButtonClicked()
{
    AudioManager::ButtonClick();
    PlayHide();
}

void BossQuestUI::DisableCloseButton() { m_CloseButton->SetInteractable(false); }

// Gives back the joystick that BossQuest::OnInteractionClicked took away when it opened this
// screen.
void BossQuestUI::BeforeHide()
{
    if (JoystickController::Instance)
        JoystickController::Instance->EnableJoyStick();
}

} // namespace Pelanor
