/*
 * Runs unlock animations one after another from a queue. InitAndShow adds an entry and starts
 * ProcessQueue if it is not running; an entry added meanwhile is picked up by the same loop. For
 * each entry Play takes control of the sidebar if there is one, starts the animator that fits the
 * type and waits for it. Finish then saves the unlock, hides the panel, gives the sidebar back and
 * calls the entry's callback.
 */
#include "game/ui/unlock/UnlockFeatureUI.h"

#include "engine/content/Register.h"
#include "engine/ui/Layout.h"
#include "game/ui/sidebar/SidebarButtonLayoutRebuilder.h"
#include "game/ui/unlock/ButtonUnlockAnimator.h"

namespace Pelanor {

REGISTER(UnlockFeatureUI, m_State, m_AppearSFX, m_UnlockSFX, m_FlySFX);

void UnlockFeatureUI::OnCreate()
{
    UIPanel::OnCreate();
    Instance = this;
}

void UnlockFeatureUI::Start()
{
    UIPanel::Start();
    for (const VisualState& state : m_State)
        state.m_ButtonUnlockAnimator->InitializeButtonAnimator();
}

void UnlockFeatureUI::InitAndShow(Ref<IButtonStateAnimate> animateUpgradableButton, UnlockIconsType unlockIconsType,
                                  Action onCompleteAnimation)
{
    animationQueue.push_back({animateUpgradableButton, unlockIconsType, onCompleteAnimation});
    // A routine that ended with the panel's deactivation would otherwise leave the queue stuck for good.
    if (!isAnimating || !_processing.IsRunning()) {
        isAnimating = true;
        _processing = StartBound(ProcessQueue());
    }
}

Routine UnlockFeatureUI::ProcessQueue()
{
    Log::Info("[UnlockFeatureUI] Queue processing started. Pending entries: {}", animationQueue.size());
    while (!animationQueue.empty()) {
        // Copied, because the entry leaves the queue before its animation starts.
        const Entry entry = animationQueue.front();
        animationQueue.pop_front();
        co_await Play(entry);
    }
    isAnimating = false;
}

Routine UnlockFeatureUI::Play(Entry entry)
{
    Ref<SidebarButtonLayoutRebuilder> sidebar;
    if (entry.button && entry.button->HasSidebuttonLayout())
        sidebar = entry.button->GetSideButtonLayout();
    if (sidebar) {
        sidebar->BeginExternalControl();
        Layout::Flush();
        co_await Frames(2);
    }

    // Cleared for each entry before the animator starts, since Finish sets it and the wait below
    // reads it.
    _entryCompleted = false;
    if (const Ref<ButtonUnlockAnimator> animator = SelectAnimator(entry.type); animator && entry.button) {
        PlayShow();
        animator->InitializeAndAnimate(entry.button, {this, [this, entry, sidebar] { Finish(entry, sidebar); }});
        // Ends on completion, but also when the animator is gone or its sequence was killed, so
        // that the queue moves on.
        co_await While([this, animator] { return !_entryCompleted && animator && animator->IsPlaying(); });
    } else {
        co_await NextFrame();
    }
    // With no animator, or one that was switched off half way, the feature unlocks all the same.
    if (!_entryCompleted)
        Finish(entry, sidebar);
}

Ref<ButtonUnlockAnimator> UnlockFeatureUI::SelectAnimator(UnlockIconsType type)
{
    Ref<ButtonUnlockAnimator> chosen;
    for (const VisualState& state : m_State) {
        // All animators go off first, so at most the chosen one is visible. If several states
        // share a type, the first one wins.
        state.m_ButtonUnlockAnimator->SetObjectActive(false);
        if (!chosen && state.UnlockIconsType == type)
            chosen = state.m_ButtonUnlockAnimator;
    }
    if (chosen)
        chosen->SetObjectActive(true);
    return chosen;
}

void UnlockFeatureUI::Finish(const Entry& entry, Ref<SidebarButtonLayoutRebuilder> sidebar)
{
    // The flag is set before the sidebar is released and flushed, so that layout already sees the
    // button unlocked.
    if (entry.button)
        entry.button->SetUnLockState(true);
    PlayHide();
    if (sidebar) {
        sidebar->EndExternalControl();
        Layout::Flush();
    }
    // Set before the callback, so the entry already counts as finished while outside code runs.
    _entryCompleted = true;
    entry.onComplete();
    if (sidebar && entry.button)
        sidebar->RequestUnlockFocus(entry.button->GetUnlockTargetRectTransform());
}

} // namespace Pelanor
