/*
 * Works out which look a section's button has from the state asked for, the unlock rule beside it
 * and a saved record of whether it was ever open. SetVisualState is the one place that decides,
 * and it keeps the request so that an unlock can apply it later.
 */
#include "game/shops/screen/NavButton.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "framework/save/SaveSystem.h"

namespace Pelanor {

REGISTER(NavButton, m_Button, m_Visuals);

void NavButton::OnCreate()
{
    _created = true;
    _unlocker = GetComponent<INavButtonUnlocker>();
    if (_unlocker)
        _unlocker->OnUnlock.Subscribe(this, [this] { SetVisualState(_cachedVisualState); });
    m_Button->OnClick.Subscribe(this, [this] {
        if (_currentVisualState != VisualState::Locked)
            OnClick.Raise();
    });
    // A state asked for before the button was made knew nothing of its rule.
    SetVisualState(_cachedVisualState);
}

bool NavButton::IsUnlocked() const { return !_unlocker || _unlocker->IsUnlocked(); }

// The record is kept under the object's name, so renaming the object starts a new record and
// buttons with the same name share one.
std::string NavButton::IsUnlockedAlreadyOnceKey() const { return GetSceneObject()->Name() + " IsUnlockedAlready"; }

bool NavButton::IsUnlockedAlreadyOnce() const
{
    if (SaveSystem::GetBool(IsUnlockedAlreadyOnceKey()))
        return true;
    if (!IsUnlocked())
        return false;
    // A mere query can write the save: the first one made while the button is open records it for
    // good.
    SetUnlockedAlreadyOnce(true);
    return true;
}

void NavButton::SetUnlockedAlreadyOnce(bool value) const
{
    SaveSystem::SetBool(IsUnlockedAlreadyOnceKey(), value);
    SaveSystem::Save();
}

void NavButton::SetVisualState(VisualState requested)
{
    _cachedVisualState = requested;
    // Before its creation the button does not know its rule yet, and must not record an unlock.
    if (!_created)
        return;
    VisualState state = VisualState::Locked;
    bool interactable = false;
    // Never open gives Locked, open before but closed now gives Disabled, and open now gives the
    // requested state. A request for Current on a closed button is thus not shown, but returns on
    // unlock.
    if (IsUnlockedAlreadyOnce() && !IsUnlocked()) {
        state = VisualState::Disabled;
    } else if (IsUnlocked()) {
        state = requested;
        interactable = state == VisualState::Normal || state == VisualState::Current;
    }
    m_Button->SetInteractable(interactable);
    _currentVisualState = state;
    for (const Visuals& visual : m_Visuals)
        visual.m_Visual->SetActive(visual.m_VisualState == state);
}

} // namespace Pelanor
