#include "game/objectives/hud/SideQuestItemUI.h"

#include "engine/content/Register.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/boot/audio/AudioManager.h"
#include "game/objectives/hud/ActiveSideQuestIndicator.h"
#include "game/objectives/model/ProgressableObjective.h"
#include "game/objectives/sidequests/AllSideQuestManager.h"
#include "game/objectives/sidequests/BaseSideQuest.h"
#include "game/objectives/targets/PlayerPosition.h"

namespace Pelanor::UI {

REGISTER(SideQuestItemUI, m_SideQuestButton, m_SideQuestButtonImage, m_InProgressSprite, m_CompleteSprite,
         m_InProgressColor, m_CompleteColor, m_SideQuestIconImage, m_Title, m_SubTitle, m_ProgressText,
         m_ProgressSlider, m_InfoImage, m_CompleteState, m_ActiveIndicatorImage, m_SubTitleRect,
         m_SubTitleRectInitialSize, m_SubTitleRectInitialPos, m_SubTitleRectExpandSize, m_SubTitleRectExpandPos);

void SideQuestItemUI::Init(Ref<BaseSideQuest> quest, Callback<Ref<BaseSideQuest>> onMainButtonClicked)
{
    _sideQuest = quest;
    _onMainButtonClicked = onMainButtonClicked;
    m_ProgressSlider->SetRange(0, 1);
    Refresh();
    m_SideQuestButton->OnClick.Subscribe(this, &SideQuestItemUI::OnClicked);
    quest->ProgressUpdatedEvent.Subscribe(this, &SideQuestItemUI::RefreshProgress);
    quest->StatusChangeEvent.Subscribe(this, &SideQuestItemUI::OnStatusChanged);
    // Without it the row keeps the old language's texts until the quest moves on.
    Localization::OnLocaleChanged().Subscribe(this, &SideQuestItemUI::Refresh);
}

void SideQuestItemUI::Update()
{
    if (_sideQuest && m_ActiveIndicatorImage)
        m_ActiveIndicatorImage->SetActive(ActiveSideQuestIndicator::Instance->ActiveSideQuest() == _sideQuest);
}

void SideQuestItemUI::OnDestroy()
{
    if (_sideQuest)
        Unsubscribe();
}

void SideQuestItemUI::ShowLook(bool ready)
{
    m_SideQuestButtonImage->SetSprite(ready ? m_CompleteSprite : m_InProgressSprite);
    m_SideQuestButtonImage->SetColor(ready ? m_CompleteColor : m_InProgressColor);
    m_CompleteState->SetActive(ready);
    m_InfoImage->SetActive(!ready);
    m_Title->SetObjectActive(!ready);
    m_ProgressText->SetObjectActive(!ready);
}

void SideQuestItemUI::Refresh()
{
    // The look follows the quest, also when it is handed over: a quest loaded ready to collect would otherwise show
    // its step as still running until it is collected.
    const bool ready = _sideQuest->IsReadyToCollect();
    const bool hasBar = dynamic_cast<ProgressableObjective*>(_sideQuest->CurrentSubObjective);
    ShowLook(ready);
    m_ProgressSlider->SetObjectActive(hasBar && !ready);
    m_SubTitle->SetObjectActive(!ready);
    m_SubTitleRect->SetSizeDelta(hasBar ? m_SubTitleRectInitialSize : m_SubTitleRectExpandSize);
    m_SubTitleRect->SetAnchoredPosition(hasBar ? m_SubTitleRectInitialPos : m_SubTitleRectExpandPos);

    m_Title->SetText(_sideQuest->Title());
    m_SubTitle->SetText(_sideQuest->GetCurrentSubObjectiveTitle());
    // A step without an icon of its own shows the quest's, not an empty square.
    const Ref<Sprite> icon = _sideQuest->GetCollectIcon();
    m_SideQuestIconImage->SetSprite(icon ? icon : _sideQuest->GetIcon());
    RefreshProgress();
}

void SideQuestItemUI::RefreshProgress()
{
    if (!_sideQuest)
        return;
    m_ProgressText->SetText(_sideQuest->GetProgressText());
    m_ProgressSlider->SetValue(_sideQuest->GetCurrentObjectiveProgress());
}

void SideQuestItemUI::OnStatusChanged()
{
    if (_sideQuest->IsCompleted())
        return Free();
    Refresh();
    if (_sideQuest->IsReadyToCollect())
        GetTransform()->SetSiblingIndex(1);
    else if (ActiveSideQuestIndicator::Instance->ActiveSideQuest() == _sideQuest)
        ActiveSideQuestIndicator::Instance->SetActiveTarget(_sideQuest.Get());
}

void SideQuestItemUI::OnClicked()
{
    AudioManager::ButtonClick();
    // The row is a HUD element: its position is a point on the screen, and a reward dropped there would land off the
    // map, so a developer completion drops at the player instead.
    if (AllSideQuestManager::CompleteSideQuestFromDebugOption)
        return _sideQuest->CompleteFromDebugOption(PlayerPosition());
    _onMainButtonClicked(_sideQuest);
    _sideQuest->Focus();
}

void SideQuestItemUI::Unsubscribe()
{
    _sideQuest->ProgressUpdatedEvent.UnsubscribeAll(this);
    _sideQuest->StatusChangeEvent.UnsubscribeAll(this);
    m_SideQuestButton->OnClick.UnsubscribeAll(this);
    Localization::OnLocaleChanged().UnsubscribeAll(this);
}

void SideQuestItemUI::Free()
{
    Unsubscribe();
    _sideQuest = nullptr;
    GetTransform()->SetAsLastSibling();
    SetObjectActive(false);
}

} // namespace Pelanor::UI
