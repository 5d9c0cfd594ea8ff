/*
 * Connects the blessing popup, its button in the HUD and the manager. Initialize receives the
 * button's context, hands the button and its hand to the tutorial, and follows the cards so that
 * the badge stays current. At the start of a level ShowPopup only reveals the button, and the
 * panel itself opens later through OpenFromButton. Whether the button may show is decided by
 * BlessingManager, which must exist by then.
 */
#include "game/progression/blessings/BlessingUI.h"

#include "engine/content/Register.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/Button.h"
#include "game/boot/audio/AudioManager.h"
#include "game/objectives/tutorials/HandUIIndicator.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/progression/blessings/BlessingItem.h"
#include "game/progression/blessings/BlessingItemListUI.h"
#include "game/progression/blessings/BlessingManager.h"
#include "game/progression/blessings/BlessingTutorial.h"
#include "game/ui/badges/NotificationBadgeUI.h"
#include "game/ui/unlock/NewFeatureUnlock.h"

#include <algorithm>

namespace Pelanor {

REGISTER(BlessingUI, m_BlessingItemListUI, m_BlessingTutorial, m_CloseButton, m_ShowTimeline);

void BlessingUI::Initialize(Ref<IPopupButtonContext> context)
{
    _buttonContext = context;
    m_BlessingTutorial->Initialize(context->OpenButton(),
                                   context->ButtonObject()->GetComponentInChildren<HandUIIndicator>(Inactive::Include));
    for (const Ref<BlessingItem>& item : BlessingItems())
        item->OnBlessingStateUpdated.Subscribe(this, &BlessingUI::UpdateBadge);
    // The manager may not exist yet; Start then registers the screen instead. When it exists both
    // times, RegisterUI is called twice with this screen.
    if (BlessingManager::Instance)
        BlessingManager::Instance->RegisterUI(this);
}

void BlessingUI::Start()
{
    UIPanel::Start();
    m_CloseButton->OnClick.Subscribe(this, &BlessingUI::CloseButtonPressed);
    if (BlessingManager::Instance)
        BlessingManager::Instance->RegisterUI(this);
}

void BlessingUI::OnDestroy()
{
    UIPanel::OnDestroy();
    m_CloseButton->OnClick.Unsubscribe(this, &BlessingUI::CloseButtonPressed);
}

void BlessingUI::CloseButtonPressed()
{
    AudioManager::ButtonClick();
    PlayHide();
}

std::vector<Ref<BlessingItem>> BlessingUI::BlessingItems() const
{
    if (!m_BlessingItemListUI)
        return {};
    return m_BlessingItemListUI->BlessingItems();
}

void BlessingUI::UpdateBadge()
{
    // The badge counts the cards that can be started: with three cards, one of them not
    // consumable, it is given 2.
    const auto idle =
        std::ranges::count_if(BlessingItems(), [](const Ref<BlessingItem>& item) { return item->IsConsumable; });
    if (const auto badge =
            _buttonContext->ButtonObject()->GetComponentInChildren<NotificationBadgeUI>(Inactive::Include))
        badge->ShowIfNeeded(static_cast<int>(idle));
}

void BlessingUI::OpenFromButton()
{
    // While a tutorial blocks the UI the press is dropped before the click sound, so nothing
    // suggests that it was taken.
    if (WorldUITutorialHandler::Instance && WorldUITutorialHandler::Instance->IsUiBlocked())
        return;
    AudioManager::ButtonClick();
    PlayShow();
}

void BlessingUI::BeforeShow()
{
    UIPanel::BeforeShow();
    m_BlessingItemListUI->Show();
    m_ShowTimeline->Play();
}

void BlessingUI::AfterHide()
{
    UIPanel::AfterHide();
    m_BlessingItemListUI->Hide();
}

// More than a query: the first call at a sufficient level also unlocks the feature for good.
bool BlessingUI::IsAvailableNow() { return BlessingManager::Instance->IsUnlockable(); }

void BlessingUI::ShowButton()
{
    if (IsAvailableNow())
        TryUnlockBlessingUI();
    // Raised whether or not the button appeared, since no popup opens here that could report its
    // closing later.
    OnPopupClosed.Raise();
}

void BlessingUI::TryUnlockBlessingUI()
{
    if (!_buttonContext)
        return;
    // Checked here as well because this method is public and can be called without going through
    // ShowButton.
    if (!BlessingManager::Instance->IsUnlockable())
        return _buttonContext->ButtonObject()->SetActive(false);
    _buttonContext->ButtonObject()->SetActive(true);
    // The button's face is its unlock widget, and its badge counts the cards that can start.
    if (const Ref<NewFeatureUnlock> unlock = _buttonContext->FeatureUnlock())
        unlock->Show();
    UpdateBadge();
    BlessingManager::Instance->TryAttentionGrabbingOnStart();
}

} // namespace Pelanor
