#pragma once

#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

namespace Pelanor {

/// The side from which the hand points.
ENGINE_ENUM(HandPosition, Left = 0, Right = 1, Up = 2, Down = 3);

struct VisualState {
    Pelanor::HandPosition HandPosition = Pelanor::HandPosition::Left;
    Ref<SceneObject> Hand;

    FIELDS(HandPosition, Hand)
};

/// A pointing hand, with one picture for each direction. The hands that lessons put beside their buttons take turns:
/// while one is up, the next waits until it hides, so the player is shown one thing to tap at a time.
class HandUIIndicator : public UIPanel {
    ENGINE_TYPE(HandUIIndicator, UIPanel)

public:
    /// With `hideHand` the panel shows empty.
    void ShowHand(HandPosition handPosition, bool hideHand = false);
    void SetHandLocalPosition(Vec2 position);
    /// The hand from above leans out to one side, where its cuff finds room; over the right of the screen it leans
    /// out to the right.
    void LeanRight(bool right);
    void InstantHideUI();
    /// Lets the next `ShowHand` through while this one is still up.
    void AllowNewHand() { _isActive = false; }
    /// The lesson hand that has its turn, while it can be seen; none while none shows.
    static OptionalRef<HandUIIndicator> Shown();

private:
    void OnDestroy() override;
    void Update() override;
    /// Whether the unfolded quest list stands over the hand that shows.
    bool UnderQuestList() const;
    void AfterShow() override
    {
        UIPanel::AfterShow();
        OnHandShowComplete.Raise();
    }
    void BeforeHide() override;
    void AfterHide() override;
    void CompleteHandHiding();
    /// Shows the last request.
    void Present();
    /// Gives the turn up and shows the hand that waited longest.
    void PassTurn();

    Ref<RectTransform> m_HandParentRectTransform;
    std::vector<VisualState> m_Hands;
    /// Ignores `ShowHand` while a hand is shown.
    bool m_ActiveCheck = true;

    bool _isActive = false;
    HandPosition _handPosition = HandPosition::Left;
    bool _hideHand = false;

public:
    Event<> OnHandShowComplete;
    Event<> OnHandHideComplete;
    /// Off for the overlay's hand, which goes with a step of its own and waits for none.
    bool TakesTurns = true;
};

} // namespace Pelanor
