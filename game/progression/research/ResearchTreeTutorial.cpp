#include "game/progression/research/ResearchTreeTutorial.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/popups/StartingPopupManager.h"
#include "game/data/currencies/Currency.h"
#include "game/objectives/tutorials/HandUIIndicator.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/progression/research/ResearchController.h"
#include "game/progression/research/ResearchNodeData.h"
#include "game/progression/research/ResearchNodeUI.h"
#include "game/progression/research/ResearchTreeManager.h"
#include "game/progression/research/ResearchTreeUI.h"
#include "game/ui/buttons/PopupButtonLoader.h"

namespace Pelanor {

REGISTER(ResearchTreeTutorial, m_PopupButtonLoader, m_HandUIIndicator);

void ResearchTreeTutorial::BeginTutorial()
{
    if (_started || SaveSystem::HasKey(TutorialKey))
        return;
    StartingPopupManager::OnStartingPopupFlowFinished.UnsubscribeAll(this);
    if (StartingPopupManager::Instance && StartingPopupManager::Instance->IsCurrentlyRunning)
        return StartingPopupManager::OnStartingPopupFlowFinished.Subscribe(this, &ResearchTreeTutorial::BeginTutorial);
    _started = true;
    m_PopupButtonLoader->OpenButton()->OnClick.Subscribe(this, &ResearchTreeTutorial::OnResearchTreeOpened);
    m_HandUIIndicator->ShowHand(HandPosition::Right);
}

void ResearchTreeTutorial::OnResearchTreeOpened()
{
    m_PopupButtonLoader->OpenButton()->OnClick.UnsubscribeAll(this);
    m_HandUIIndicator->PlayHide();
    _tree = ResearchTreeUI::Instance;
    if (!_tree)
        return Log::Warning("ResearchTreeTutorial could not resolve the opened Research Tree popup.");
    _tree->OnHideCompletedEvent.Subscribe(this, &ResearchTreeTutorial::RestoreTutorialUI);
    _tree->OnShowCompletedEvent.Subscribe(this, &ResearchTreeTutorial::PrepareSkillSelection);
}

void ResearchTreeTutorial::PrepareSkillSelection()
{
    _tree->OnShowCompletedEvent.UnsubscribeAll(this);
    _skill = _tree->GetFirstAvailableNode();
    // With a research running there would be no start button to point at.
    if (!_skill || ResearchController::Instance->HasActiveResearch())
        return Log::Warning("ResearchTreeTutorial could not find an available research skill after opening the tree.");
    _tree->PrepareTutorialSelection();
    EnsureCanAffordNextTier(_skill->Data);
    _tree->NodeSelected.Subscribe(this, &ResearchTreeTutorial::OnSkillSelected);
    ShowSpotlight(_skill->GetTransform());
}

void ResearchTreeTutorial::EnsureCanAffordNextTier(Ref<ResearchNodeData> node)
{
    const ResearchTierData* tier = ResearchController::Instance->GetNextTier(node);
    const Ref<Currency> tickets = ResearchTreeManager::Instance->ResearchTicketCurrency();
    if (tier && tier->CostAmount() > tickets->CurrencyInAccount())
        tickets->AddToAccount(tier->CostAmount() - tickets->CurrencyInAccount());
}

void ResearchTreeTutorial::OnSkillSelected(Ref<ResearchNodeUI> view)
{
    if (view != _skill)
        return;
    _tree->NodeSelected.UnsubscribeAll(this);
    _tree->EndTutorialSelection();
    _tree->ResearchButton()->OnClick.Subscribe(this, &ResearchTreeTutorial::CompleteTutorial);
    ShowSpotlight(_tree->ResearchButton()->GetTransform());
}

void ResearchTreeTutorial::CompleteTutorial()
{
    SaveSystem::SetBool(TutorialKey, true);
    _tree->ResearchButton()->OnClick.UnsubscribeAll(this);
    RestoreTutorialUI();
}

void ResearchTreeTutorial::RestoreTutorialUI()
{
    HideSpotLight();
    if (WorldUITutorialHandler::Instance)
        WorldUITutorialHandler::Instance->UnBlockUIInteraction();
    _tree->NodeSelected.UnsubscribeAll(this);
    _tree->OnHideCompletedEvent.UnsubscribeAll(this);
    _tree->EndTutorialSelection();
}

} // namespace Pelanor
