#pragma once

#include "engine/audio/SoundName.h"
#include "framework/ui/UIPanel.h"
#include "game/ui/unlock/IButtonStateAnimate.h"

#include <deque>

namespace Pelanor {

class ButtonUnlockAnimator;

/// Plays the unlock animations one at a time, in the order asked for.
class UnlockFeatureUI : public UIPanel {
    ENGINE_TYPE(UnlockFeatureUI, UIPanel)

public:
    // Declared beside the button interface, so that buttons name it without the panel's header.
    using UnlockIconsType = Pelanor::UnlockIconsType;

    struct VisualState {
        Pelanor::UnlockIconsType UnlockIconsType = Pelanor::UnlockIconsType::bottomBar;
        Ref<ButtonUnlockAnimator> m_ButtonUnlockAnimator;

        FIELDS(UnlockIconsType, m_ButtonUnlockAnimator)
    };

    static inline Ref<UnlockFeatureUI> Instance;

    void InitAndShow(Ref<IButtonStateAnimate> animateUpgradableButton, UnlockIconsType unlockIconsType,
                     Action onCompleteAnimation = {});
    void CompleteAnimation() { PlayHide(); }
    /// While an animation shows or more are queued.
    bool IsPlaying() const { return (isAnimating && _processing.IsRunning()) || IsVisible(); }

private:
    struct Entry {
        Ref<IButtonStateAnimate> button;
        UnlockIconsType type;
        Action onComplete;
    };

    void OnCreate() override;
    void Start() override;

    Routine ProcessQueue();
    Routine Play(Entry entry);
    Ref<ButtonUnlockAnimator> SelectAnimator(UnlockIconsType type);
    void Finish(const Entry& entry, Ref<SidebarButtonLayoutRebuilder> sidebar);

    std::deque<Entry> animationQueue;
    bool isAnimating = false;
    std::vector<VisualState> m_State;

public:
    // The animator plays these, so they are open to it.
    SoundName m_AppearSFX, m_UnlockSFX, m_FlySFX;

private:
    RoutineHandle _processing;
    bool _entryCompleted = false;
};

} // namespace Pelanor
