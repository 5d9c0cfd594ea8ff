/*
 * Runs two screens, one showing the bottles and one listing the quests, together with the quest
 * state behind the list. Completing a quest marks its bottle as dropped, updates its row and the
 * progress bar, and brings up the list after a delay. Closing the bottle screen reports the quest
 * target and makes the door check whether it may open. Both screens give the joystick back when
 * they hide, and they share one saved flag that records whether the focus step has been run.
 */
#include "game/objectives/mainquest/MainQuestUI.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/text/Text.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/controls/CameraController.h"
#include "game/boot/controls/JoystickController.h"
#include "game/boot/levels/LevelController.h"
#include "game/data/time/GamePlayDataManager.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/mainquest/MainQuest.h"
#include "game/objectives/mainquest/MainQuestDoor.h"
#include "game/objectives/mainquest/MainQuestItem.h"
#include "game/objectives/mainquest/MainQuestItemPreview.h"

namespace Pelanor {

REGISTER(Quest, m_Icon, m_Label, m_Title, m_MainQuestItem);
REGISTER(QuestUIItem, m_Icon, m_IconDisabled, m_CompletedIcon, m_Label);

namespace {

// The screen is a prefab of its own, which cannot name the scene's quest.
Ref<MainQuest> QuestOf(const OptionalRef<MainQuest>& quest)
{
    return quest ? Ref<MainQuest>(quest) : MainQuest::Instance;
}

} // namespace

namespace UI {

REGISTER(MainQuestUI, m_MainQuest, m_CloseButton, m_QuestFocusButton, m_MainQuestItemsCollection, m_ItemsPreview,
         m_PopSFX, m_ShowTimeline, OnCloseButtonCLicked, OnQuestFocusButtonClick);

void MainQuestUI::OnCreate()
{
    UIPanel::OnCreate();
    Init();
    m_CloseButton->OnClick.Subscribe(this, &MainQuestUI::OnCloseButtonCLicked);
    m_QuestFocusButton->OnClick.Subscribe(this, &MainQuestUI::OnQuestFocusButtonClick);
}

void MainQuestUI::Init()
{
    const std::vector<Ref<MainQuestItem>>& items = m_MainQuestItemsCollection->MainQuestItems();
    // Slots and bottles are paired by index. With five slots and three bottles, slots 3 and 4 are
    // hidden; bottles beyond the last slot are not shown.
    for (size_t i = 0; i < m_ItemsPreview.size(); ++i) {
        const Ref<MainQuestItemPreview> slot = m_ItemsPreview[i];
        if (!slot)
            continue;
        const bool used = i < items.size() && items[i];
        slot->SetObjectActive(used);
        if (used) {
            slot->Setup(items[i], m_PopSFX);
            slot->RefreshUI();
        }
    }
}

void MainQuestUI::RefreshUI()
{
    // Unused slots may be refreshed too: without a bottle they return at once.
    for (const Ref<MainQuestItemPreview>& slot : m_ItemsPreview)
        if (slot)
            slot->RefreshUI();
}

void MainQuestUI::BeforeShow()
{
    if (m_ShowTimeline)
        m_ShowTimeline->Restart();
    // Bottles are delivered while the screen is closed, and nothing else refreshes its slots.
    RefreshUI();
}

void MainQuestUI::OnCloseButtonCLicked()
{
    AudioManager::ButtonClick();
    PlayHide();
}

// The hide step runs the focus as well when the flag is not set, so the target is reported twice, as the chain
// expects.
void MainQuestUI::OnQuestFocusButtonClick()
{
    AudioManager::ButtonClick();
    PlayHide();
    FocusOnQuest();
}

void MainQuestUI::FocusOnQuest()
{
    // Set at once rather than after the wait, so a close within those three seconds already counts
    // as focused.
    SaveSystem::SetBool(FocusOnCageQuestKey, true);
    CallAfter(3.0f, [this] {
        if (CameraController::Instance)
            CameraController::Instance->ActiveGameplayCamera();
        if (const Ref<MainQuest> quest = QuestOf(m_MainQuest))
            quest->MainQuestTargetGotShown();
    });
}

void MainQuestUI::BeforeHide()
{
    // While the flag is unset, closing goes through FocusOnQuest, which sets it and reports after
    // three seconds. Later closes report straight away and leave the camera alone.
    if (SaveSystem::GetBool(FocusOnCageQuestKey)) {
        if (const Ref<MainQuest> quest = QuestOf(m_MainQuest))
            quest->MainQuestTargetGotShown();
    } else {
        FocusOnQuest();
    }
    Log::Debug("[Main Quest] The bottle screen closes.");
    // Asked at every close; the door itself ignores repeats once it is unlocked.
    if (MainQuestDoor::Instance)
        MainQuestDoor::Instance->CheckToUnlock();
    if (JoystickController::Instance)
        JoystickController::Instance->EnableJoyStick();
}

} // namespace UI

void Quest::LoadData() { IsCompleted = SaveSystem::GetBool(SaveKey()); }

// Writes true whatever IsCompleted holds, so call it only for a finished quest. Quests with the
// same label share this key.
void Quest::SaveData() const { SaveSystem::SetBool(SaveKey(), true); }

// Changes the quest in memory and stores the bottle's new status, but not the quest's own flag;
// SaveData does that. No pickup is created here.
void Quest::SetAsCompleted()
{
    IsCompleted = true;
    if (m_MainQuestItem)
        m_MainQuestItem->SetStatus(MainQuestItem::Status::Dropped);
}

void QuestUIItem::Initialize(Ref<Pelanor::Quest> quest)
{
    Quest = quest;
    m_Icon->SetSprite(quest->m_Icon);
    m_IconDisabled->SetSprite(quest->m_Icon);
    m_CompletedIcon->SetActive(quest->IsCompleted);
    m_IconDisabled->SetObjectActive(!quest->IsCompleted);
    // The label stands in when no title is set.
    quest->m_Title ? m_Label->SetText(quest->m_Title) : m_Label->SetText(quest->m_Label);
}

// Switches the row the same way Initialize does for a finished quest, without setting the sprites
// and text again.
void QuestUIItem::SetCompleted()
{
    m_CompletedIcon->SetActive(true);
    m_IconDisabled->SetObjectActive(false);
}

namespace QuestSystem {

REGISTER(MainQuestUIPanel, m_MainQuests, m_QuestUIItemTemplate, m_QuestUIItemParent, m_ProgressSlider, m_ProgressText,
         m_CloseButton, m_QuestFocusButton, m_QuestShowDelay, CompleteQuest);

void MainQuestUIPanel::OnCreate()
{
    UIPanel::OnCreate();
    Instance = this;
}

void MainQuestUIPanel::Start()
{
    UIPanel::Start();
    for (const Ref<Pelanor::Quest>& quest : m_MainQuests) {
        // A missing entry gets no row and is left out of both the total and the done count, so the
        // bar can still fill.
        if (!quest) {
            Log::Warning("[Main Quest] A quest of the list is missing.");
            continue;
        }
        quest->UIItem = Instantiate(m_QuestUIItemTemplate, m_QuestUIItemParent);
        // Must come before Initialize, which picks the row's marks from IsCompleted.
        quest->LoadData();
        quest->UIItem->Initialize(quest);
    }
    const auto listed = [](const Ref<Pelanor::Quest>& quest) { return static_cast<bool>(quest); };
    // Set before UpdateProgress, which reads the maximum back for its text. Five entries with one
    // missing give a range of 0 to 4, and two finished quests then show "2/4".
    m_ProgressSlider->SetRange(0, static_cast<float>(std::ranges::count_if(m_MainQuests, listed)));
    UpdateProgress();
    m_CloseButton->OnClick.Subscribe(this, [this] { PlayHide(); });
    m_QuestFocusButton->OnClick.Subscribe(this, [this] {
        PlayHide();
        // The same flag the bottle screen uses, so after this button that screen's next close
        // reports the target immediately. Nothing is reported from here.
        SaveSystem::SetBool(MainQuestUI::FocusOnCageQuestKey, true);
        CallAfter(3.0f, [] {
            if (CameraController::Instance)
                CameraController::Instance->ActiveGameplayCamera();
        });
    });
}

void MainQuestUIPanel::UpdateProgress()
{
    const auto done = std::ranges::count_if(
        m_MainQuests, [](const Ref<Pelanor::Quest>& quest) { return quest && quest->IsCompleted; });
    m_ProgressSlider->SetValue(static_cast<float>(done));
    m_ProgressText->SetText(Format::Composite("{0}/{1}", Numbers::RoundToInt(m_ProgressSlider->Value()),
                                              Numbers::RoundToInt(m_ProgressSlider->MaxValue())));
}

void MainQuestUIPanel::CompleteQuest(Ref<Pelanor::Quest> quest)
{
    // A quest already done is ignored, so its events are not sent again and its bottle's status is
    // not set back to Dropped after it was picked up or delivered.
    if (!quest || quest->IsCompleted)
        return;
    AnalyticsController::SendQuestCompleteEvents(
        quest->m_Label, GamePlayDataManager::Instance ? GamePlayDataManager::Instance->CumulativeTimePlayed() : 0);
    if (LevelController::Instance)
        LevelController::Instance->ResetQuestTime();
    quest->SetAsCompleted();
    quest->SaveData();
    // There is no row until Start has built the list; Start will then read the finished state from
    // the save.
    if (quest->UIItem)
        quest->UIItem->SetCompleted();
    // Recounts the whole list, so a quest that is not in it leaves the bar as it was.
    UpdateProgress();
    // The joystick stays usable during the delay and is switched off only once the list is shown;
    // BeforeHide turns it back on.
    CallAfter(m_QuestShowDelay, [this] {
        PlayShow();
        if (JoystickController::Instance)
            JoystickController::Instance->DisableJoyStick();
    });
}

void MainQuestUIPanel::BeforeHide()
{
    if (JoystickController::Instance)
        JoystickController::Instance->EnableJoyStick();
}

} // namespace QuestSystem

namespace ObjectiveSystem::UI {

REGISTER(ObjectiveUIPanel);
REGISTER(ObjectiveTutorialController, m_TutorialHand, m_TutorialHandAnimator, m_ObjectiveManager);

// Read once; a later change to the saved value does not reach this flag until the component starts
// again.
void ObjectiveTutorialController::Start() { IsTutorialComplete = SaveSystem::GetBool("ObjectiveTutorialComplete"); }

} // namespace ObjectiveSystem::UI

} // namespace Pelanor
