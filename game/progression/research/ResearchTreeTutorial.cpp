/*
 * Walks the player through a first research as a chain of event handlers. BeginTutorial waits for
 * the level and the starting popups, then points at the open button; opening the tree leads to
 * picking a node, and picking it leads to the research button, whose press completes the tutorial.
 * Where the tree, a node or the button may not exist yet, a routine looks again each frame for up
 * to RetryFrames frames and then gives up with a warning. _started and _completed keep the steps
 * from running twice, and the key in the save keeps a finished tutorial from starting again.
 */
#include "game/progression/research/ResearchTreeTutorial.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/popups/StartingPopupManager.h"
#include "game/data/currencies/Currency.h"
#include "game/objectives/tutorials/HandUIIndicator.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/progression/research/ResearchController.h"
#include "game/progression/research/ResearchFeatureUnlockController.h"
#include "game/progression/research/ResearchNodeData.h"
#include "game/progression/research/ResearchNodeUI.h"
#include "game/progression/research/ResearchTreeManager.h"
#include "game/progression/research/ResearchTreeUI.h"
#include "game/ui/buttons/PopupButtonLoader.h"

namespace Pelanor {

REGISTER(ResearchTreeTutorial, m_PopupButtonLoader, m_HandUIIndicator);

void ResearchTreeTutorial::OnCreate()
{
    // References that were not set up in the content are looked up on this object and its
    // children.
    if (!m_PopupButtonLoader)
        m_PopupButtonLoader = GetComponent<PopupButtonLoader>();
    if (m_PopupButtonLoader)
        _openButton = m_PopupButtonLoader->OpenButton();
    // Inactive children count too, as the hand may be hidden at this point.
    if (!m_HandUIIndicator)
        m_HandUIIndicator = GetComponentInChildren<HandUIIndicator>(Inactive::Include);
}

void ResearchTreeTutorial::Start()
{
    const Ref<ResearchFeatureUnlockController> unlock = GetComponent<ResearchFeatureUnlockController>();
    // Covers a feature that was unlocked earlier; an unlock that comes later enters through
    // OnResearchTreeUnlocked.
    if (unlock && unlock->IsFeatureUnlocked())
        BeginTutorial();
}

void ResearchTreeTutorial::OnDestroy()
{
    // These two events are static and outlive this component, so its handlers have to be taken
    // off.
    LevelController::OnLevelLoaded.UnsubscribeAll(this);
    StartingPopupManager::OnStartingPopupFlowFinished.UnsubscribeAll(this);
    if (_openButton)
        _openButton->OnClick.UnsubscribeAll(this);
    if (_researchButton)
        _researchButton->OnClick.UnsubscribeAll(this);
    if (_tree) {
        _tree->OnHideCompletedEvent.UnsubscribeAll(this);
        _tree->OnShowCompletedEvent.UnsubscribeAll(this);
        _tree->NodeSelected.UnsubscribeAll(this);
    }
}

void ResearchTreeTutorial::BeginTutorial()
{
    // Without an open button there is nothing to point at, so the tutorial doesn't begin.
    if (_started || _completed || SaveSystem::HasKey(TutorialKey) || !_openButton)
        return;
    // This method is its own handler for both events. It unsubscribes before each check, so a
    // repeated call leaves one subscription at most.
    LevelController::OnLevelLoaded.UnsubscribeAll(this);
    if (!LevelController::Instance || !LevelController::Instance->IsLevelLoaded)
        return LevelController::OnLevelLoaded.Subscribe(this, &ResearchTreeTutorial::BeginTutorial);
    StartingPopupManager::OnStartingPopupFlowFinished.UnsubscribeAll(this);
    // Checked after the level, so a tutorial held up by loading still waits for popups that run
    // afterwards.
    if (StartingPopupManager::Instance && StartingPopupManager::Instance->IsCurrentlyRunning)
        return StartingPopupManager::OnStartingPopupFlowFinished.Subscribe(this, &ResearchTreeTutorial::BeginTutorial);
    // Set once both waits are over; setting it earlier would make the retries return at the guard
    // above.
    _started = true;
    _openButton->OnClick.Subscribe(this, &ResearchTreeTutorial::OnResearchTreeOpened);
    if (m_HandUIIndicator)
        m_HandUIIndicator->ShowHand(HandPosition::Right);
}

Ref<ResearchTreeUI> ResearchTreeTutorial::OpenedTree() const
{
    // The popup of this button's own loader comes first, and the shared instance is the fallback.
    // The result is null while neither exists.
    if (m_PopupButtonLoader)
        if (const Ref<ResearchTreeUI> tree = m_PopupButtonLoader->PopupInstance().As<ResearchTreeUI>())
            return tree;
    return ResearchTreeUI::Instance;
}

void ResearchTreeTutorial::OnResearchTreeOpened()
{
    // The opening is handled once; later presses of the button don't restart the steps.
    _openButton->OnClick.UnsubscribeAll(this);
    if (m_HandUIIndicator)
        m_HandUIIndicator->PlayHide();
    _tree = OpenedTree();
    if (_tree)
        SubscribeToTree();
    else
        StartBound(WaitForTree());
}

Routine ResearchTreeTutorial::WaitForTree()
{
    for (int frame = 0; frame < RetryFrames; ++frame) {
        co_await NextFrame();
        // The assignment in the condition is intended: it stores the tree as soon as one is found.
        if ((_tree = OpenedTree()))
            co_return SubscribeToTree();
    }
    Log::Warning("ResearchTreeTutorial could not resolve the opened Research Tree popup.");
}

void ResearchTreeTutorial::SubscribeToTree()
{
    _tree->OnHideCompletedEvent.Subscribe(this, &ResearchTreeTutorial::RestoreTutorialUI);
    _tree->OnShowCompletedEvent.Subscribe(this, &ResearchTreeTutorial::PrepareSkillSelection);
    // If the tree has already finished showing, the event subscribed to above will not come for
    // this opening, so the step is run directly.
    if (_tree->IsVisible() && !_tree->IsAnimating())
        PrepareSkillSelection();
}

void ResearchTreeTutorial::PrepareSkillSelection()
{
    _tree->OnShowCompletedEvent.UnsubscribeAll(this);
    // This clears the selection, which raises NodeSelected with null. PointAtSkill subscribes
    // later, so the tutorial doesn't hear its own change.
    _tree->PrepareTutorialSelection();
    _skill = _tree->GetFirstAvailableNode();
    if (_skill)
        PointAtSkill();
    else if (!_skillWait.IsRunning())
        _skillWait = StartBound(WaitForSkill());
}

void ResearchTreeTutorial::PointAtSkill()
{
    // The wait is over, and this may be running inside that very routine, so the handle is cleared
    // rather than stopped.
    _skillWait = {};
    // Done before the player can pick the node: the tree fills its panel before it raises
    // NodeSelected, so tickets added in that handler would come after the panel was filled.
    EnsureCanAffordNextTier(_skill->Data);
    _tree->NodeSelected.Subscribe(this, &ResearchTreeTutorial::OnSkillSelected);
    // Toggling the node replays its look, so it stands out under the spotlight.
    _skill->SetObjectActive(false);
    _skill->SetObjectActive(true);
    ShowSpotlight(_skill->GetTransform(), HandPosition::Up);
}

Routine ResearchTreeTutorial::WaitForSkill()
{
    for (int frame = 0; frame < RetryFrames && !_completed; ++frame) {
        co_await NextFrame();
        // The tutorial may have been completed during the frame just waited for.
        if (_completed)
            break;
        if (_tree && _tree->IsVisible() && (_skill = _tree->GetFirstAvailableNode()))
            co_return PointAtSkill();
    }
    _skillWait = {};
    Log::Warning("ResearchTreeTutorial could not find an available research skill after opening the tree.");
}

void ResearchTreeTutorial::EnsureCanAffordNextTier(Ref<ResearchNodeData> node)
{
    if (!node || !ResearchController::Instance || !ResearchTreeManager::Instance)
        return;
    const ResearchTierData* tier = ResearchController::Instance->GetNextTier(node);
    const Ref<Currency> tickets = ResearchTreeManager::Instance->ResearchTicketCurrency();
    // With a cost of 50 and 20 in the account, 30 are added; with 50 or more nothing is. A null
    // tier means there is no next one to pay for.
    if (tier && tickets && tier->CostAmount() > tickets->CurrencyInAccount())
        tickets->AddToAccount(tier->CostAmount() - tickets->CurrencyInAccount());
}

void ResearchTreeTutorial::OnSkillSelected(Ref<ResearchNodeUI> view)
{
    // Picking another node leaves the prompt and the subscription as they are, so the tutorial
    // goes on waiting for this one.
    if (view != _skill)
        return;
    _tree->NodeSelected.UnsubscribeAll(this);
    // Brings back the panel that PrepareTutorialSelection hid before the spotlight moves to the
    // button which that panel supplies.
    EndSelectionPrompt();
    ShowResearchButton();
}

void ResearchTreeTutorial::ShowResearchButton()
{
    const Ref<ResearchTreeUI> tree = _tree ? _tree : ResearchTreeUI::Instance;
    _researchButton = tree ? tree->ResearchButton() : Ref<Button>();
    if (_researchButton)
        PointAtResearchButton();
    else if (!_buttonWait.IsRunning())
        _buttonWait = StartBound(WaitForResearchButton());
}

void ResearchTreeTutorial::PointAtResearchButton()
{
    _buttonWait = {};
    _researchButton->OnClick.Subscribe(this, &ResearchTreeTutorial::CompleteTutorial);
    ShowSpotlight(_researchButton->GetTransform(), HandPosition::Up);
}

Routine ResearchTreeTutorial::WaitForResearchButton()
{
    for (int frame = 0; frame < RetryFrames && !_completed; ++frame) {
        co_await NextFrame();
        if (_completed)
            break;
        const Ref<ResearchTreeUI> tree = _tree ? _tree : ResearchTreeUI::Instance;
        if (tree && (_researchButton = tree->ResearchButton()))
            co_return PointAtResearchButton();
    }
    _buttonWait = {};
    Log::Warning("ResearchTreeTutorial could not resolve the Research button after selecting a skill.");
}

void ResearchTreeTutorial::CompleteTutorial()
{
    if (_completed)
        return;
    // Set first, so that the waiting routines, which test it, end as well.
    _completed = true;
    // Not saved here: the start of the research has just saved, and the next save of any feature takes the flag.
    SaveSystem::SetBool(TutorialKey, true);
    _researchButton->OnClick.UnsubscribeAll(this);
    HideSpotLight();
    if (WorldUITutorialHandler::Instance)
        WorldUITutorialHandler::Instance->UnBlockUIInteraction();
    if (_tree) {
        _tree->NodeSelected.UnsubscribeAll(this);
        // Closing the tree later must not run RestoreTutorialUI for a finished tutorial.
        _tree->OnHideCompletedEvent.UnsubscribeAll(this);
    }
    EndSelectionPrompt();
    StopWaits();
}

// Reached from picking a node, from completing and from closing the tree. It just sets active
// states, so running it more than once changes nothing further.
void ResearchTreeTutorial::EndSelectionPrompt()
{
    const Ref<ResearchTreeUI> tree = _tree ? _tree : ResearchTreeUI::Instance;
    if (!tree)
        return;
    if (const Ref<SceneObject> prompt = tree->SelectASkillObject())
        prompt->SetActive(false);
    if (const Ref<SceneObject> panel = tree->UpgradePanelObject())
        panel->SetActive(true);
}

void ResearchTreeTutorial::RestoreTutorialUI()
{
    // The spotlight and the block on input must not outlast the tree they belong to. The key stays
    // unsaved here, so a component created later can begin the tutorial again.
    HideSpotLight();
    if (WorldUITutorialHandler::Instance)
        WorldUITutorialHandler::Instance->UnBlockUIInteraction();
    if (_tree)
        _tree->NodeSelected.UnsubscribeAll(this);
    EndSelectionPrompt();
    StopWaits();
}

void ResearchTreeTutorial::StopWaits()
{
    _skillWait.Stop();
    _buttonWait.Stop();
    // Empty handles let the IsRunning checks start a new wait.
    _skillWait = {};
    _buttonWait = {};
}

} // namespace Pelanor
