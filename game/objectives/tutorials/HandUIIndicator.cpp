#include "game/objectives/tutorials/HandUIIndicator.h"

#include "engine/content/Register.h"
#include "engine/ui/RectTransform.h"
#include "game/objectives/hud/AllSideQuestDropDownUI.h"

namespace Pelanor {

REGISTER(HandUIIndicator, m_HandParentRectTransform, m_Hands, m_ActiveCheck);

namespace {

// The lesson hand that is up, and those that wait for it, first come first.
Ref<HandUIIndicator> CurrentHand;
std::vector<Ref<HandUIIndicator>> WaitingHands;

} // namespace

void HandUIIndicator::ShowHand(HandPosition handPosition, bool hideHand)
{
    if (m_ActiveCheck && std::exchange(_isActive, true))
        return;
    _handPosition = handPosition;
    _hideHand = hideHand;
    if (TakesTurns && CurrentHand && CurrentHand != this) {
        AddUnique(WaitingHands, Ref<HandUIIndicator>(this));
        return;
    }
    if (TakesTurns)
        CurrentHand = this;
    Present();
}

void HandUIIndicator::Present()
{
    for (const VisualState& state : m_Hands)
        state.Hand->SetActive(!_hideHand && state.HandPosition == _handPosition);
    PlayShow();
}

OptionalRef<HandUIIndicator> HandUIIndicator::Shown()
{
    if (!CurrentHand || !CurrentHand->IsVisible() || CurrentHand->_hideHand || !CurrentHand->m_Canvas->IsEnabled())
        return {};
    return CurrentHand;
}

void HandUIIndicator::SetHandLocalPosition(Vec2 position)
{
    m_HandParentRectTransform->SetLocalPosition({position, 0});
}

void HandUIIndicator::LeanRight(bool right)
{
    // Only the hand from above is mirrored; the side hands would point from the wrong side.
    const float side = right && _handPosition == HandPosition::Up ? -1.f : 1.f;
    const Vec3 scale = m_HandParentRectTransform->LocalScale();
    if (scale.x != side)
        m_HandParentRectTransform->SetLocalScale({side, scale.y, scale.z});
}

void HandUIIndicator::InstantHideUI()
{
    CompleteHandHiding();
    InstantHide();
}

void HandUIIndicator::BeforeHide()
{
    UIPanel::BeforeHide();
    // A hand that never had its turn drops out of the line at once.
    std::erase(WaitingHands, Ref<HandUIIndicator>(this));
}

void HandUIIndicator::AfterHide()
{
    UIPanel::AfterHide();
    CompleteHandHiding();
}

void HandUIIndicator::CompleteHandHiding()
{
    for (const VisualState& state : m_Hands)
        state.Hand->SetActive(false);
    _isActive = false;
    std::erase(WaitingHands, Ref<HandUIIndicator>(this));
    if (CurrentHand == this)
        PassTurn();
    OnHandHideComplete.Raise();
}

void HandUIIndicator::Update()
{
    // A screen with a backdrop, or one that takes all the attention, stands between the player and the button that
    // this hand points at: the hand keeps its turn and its place, unseen, until that screen has gone. So does the
    // unfolded quest list, whose rows a sidebar's hand would lie on.
    const bool covered =
        IsVisible() && (UIPanel::IsAnyBlockingPanelShownOver(m_Canvas->SortingOrder()) || UnderQuestList());
    if (m_Canvas->IsEnabled() == covered)
        m_Canvas->SetEnabled(!covered);
}

bool HandUIIndicator::UnderQuestList() const
{
    const Ref<AllSideQuestDropDownUI> list = AllSideQuestDropDownUI::Instance;
    if (!list)
        return false;
    for (const VisualState& state : m_Hands)
        if (state.Hand && state.Hand->IsActiveSelf()) {
            const Ref<Transform> finger = state.Hand->GetTransform()->FindDescendant("Finger");
            const Ref<RectTransform> rect = RectOf(finger ? finger : state.Hand->GetTransform());
            if (rect && list->CoversOnScreen(rect->ScreenRect(), m_Canvas->SortingOrder()))
                return true;
        }
    return false;
}

void HandUIIndicator::OnDestroy()
{
    UIPanel::OnDestroy();
    std::erase(WaitingHands, Ref<HandUIIndicator>(this));
    if (CurrentHand == this)
        PassTurn();
}

void HandUIIndicator::PassTurn()
{
    CurrentHand = nullptr;
    std::erase_if(WaitingHands, [](const Ref<HandUIIndicator>& hand) { return !hand; });
    if (WaitingHands.empty())
        return;
    const Ref<HandUIIndicator> next = WaitingHands.front();
    WaitingHands.erase(WaitingHands.begin());
    CurrentHand = next;
    next->Present();
}

} // namespace Pelanor
