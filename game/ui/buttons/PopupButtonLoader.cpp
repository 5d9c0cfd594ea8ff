/*
 * Ties a feature's popup to its HUD button and keeps a single instance of it. OnCreate sets up the
 * button and its lock and creates the popup; Start enters it in the screen registry and can list
 * the loader among the starting popups. Later calls go through EnsurePopup, which repeats
 * whichever of creation and registration has not succeeded yet. Starting-popup calls are passed on
 * to the popup's own IStartingPopup component, if it has one.
 */
#include "game/ui/buttons/PopupButtonLoader.h"

#include "engine/content/Register.h"
#include "framework/ui/UIElement.h"
#include "framework/ui/UIPanel.h"
#include "framework/ui/UIScreenRegistry.h"
#include "game/boot/popups/StartingPopupManager.h"
#include "game/ui/unlock/NewFeatureUnlock.h"

namespace Pelanor {

REGISTER(PopupButtonLoader, m_OpenButton, m_ButtonObject, m_FeatureUnlock, m_PopupTemplate, m_PopupParent,
         m_HandleButtonClick, m_HideButtonOnAwake, m_RegisterWithStartingPopupManager, OpenPopup);

void IPopupButtonContext::RevealButton(OptionalRef<Dravenhold::UIElement> shown) const
{
    ButtonObject()->SetActive(true);
    FeatureUnlock()->SetButtonInteraction(true);
    if (shown)
        shown->Show();
    else
        FeatureUnlock()->Show();
}

void PopupButtonLoader::OnCreate()
{
    if (const Ref<Button> button = OpenButton(); button && m_HandleButtonClick)
        button->OnClick.Subscribe(this, &PopupButtonLoader::OpenPopup);
    // Comes before IsUnlocked is asked below, so that the answer is from a lock already set up.
    if (m_FeatureUnlock)
        m_FeatureUnlock->Initialize();
    // A button without a lock is hidden here too, until something like RevealButton activates it.
    if (m_HideButtonOnAwake)
        ButtonObject()->SetActive(m_FeatureUnlock && m_FeatureUnlock->IsUnlocked());
    CreatePopup();
}

void PopupButtonLoader::Start()
{
    RegisterPopup();
    if (m_RegisterWithStartingPopupManager && StartingPopupManager::Instance)
        StartingPopupManager::Instance->RegisterPopup(this);
}

void PopupButtonLoader::OnDestroy()
{
    if (m_FeatureUnlock)
        m_FeatureUnlock->UnsubscribeFromButtonValueChanged();
}

Ref<Button> PopupButtonLoader::OpenButton() const
{
    if (m_OpenButton)
        return m_OpenButton;
    return GetComponent<Button>();
}

bool PopupButtonLoader::CreatePopup()
{
    // Several paths lead here, and only the first success may create a copy.
    if (_popupInstance)
        return true;
    const Ref<SceneObject> prefab = PopupTemplate();
    if (!prefab) {
        Log::Error("[PopupButtonLoader] {} needs a popup template.", Name());
        return false;
    }
    // Checked on the prefab rather than on a copy: a copy's components would wake, and could take static slots,
    // before it was thrown away.
    if (!prefab->GetComponent<UIPanel>()) {
        Log::Error("[PopupButtonLoader] {} needs a UIPanel.", prefab->Name());
        return false;
    }
    if (!prefab->GetComponent<IButtonInitializedPopup>()) {
        Log::Error("[PopupButtonLoader] {} must implement IButtonInitializedPopup.", prefab->Name());
        return false;
    }

    const Ref<SceneObject> popup = Instantiate(prefab, m_PopupParent);
    _popupInstance = popup->GetComponent<UIPanel>();
    _initializedPopup = popup->GetComponent<IButtonInitializedPopup>();
    // Both references are set by now, so an Initialize that calls back into the loader finds this
    // popup instead of creating a second one.
    _initializedPopup->Initialize(this);
    if (const Ref<IStartingPopup> starting = popup->GetComponent<IStartingPopup>())
        starting->OnPopupClosed.Subscribe(this, &PopupButtonLoader::ForwardPopupClosed);
    return true;
}

void PopupButtonLoader::RegisterPopup()
{
    // With no registry yet, _isRegistered stays false, so the next EnsurePopup tries again.
    if (_isRegistered || !_popupInstance || !UIScreenRegistry::Instance)
        return;
    UIScreenRegistry::Instance->AddScreen(_popupInstance);
    _isRegistered = true;
}

bool PopupButtonLoader::EnsurePopup()
{
    if (!CreatePopup())
        return false;
    RegisterPopup();
    return true;
}

void PopupButtonLoader::OpenPopup()
{
    if (EnsurePopup())
        _initializedPopup->OpenFromButton();
}

Ref<IStartingPopup> PopupButtonLoader::StartingSide() const
{
    // Until the popup exists its prefab answers, so availability can be asked without creating
    // anything.
    const Ref<SceneObject> popup = _popupInstance ? _popupInstance->GetSceneObject() : PopupTemplate();
    return popup ? popup->GetComponent<IStartingPopup>() : nullptr;
}

bool PopupButtonLoader::IsAvailableNow()
{
    const Ref<IStartingPopup> side = StartingSide();
    return side && side->IsAvailableNow();
}

void PopupButtonLoader::ShowPopup()
{
    // EnsurePopup goes first so that StartingSide returns the live popup's component and not the
    // prefab's.
    if (EnsurePopup() && StartingSide())
        StartingSide()->ShowPopup();
}

void PopupButtonLoader::ShowButton()
{
    if (EnsurePopup() && StartingSide())
        StartingSide()->ShowButton();
}

} // namespace Pelanor
