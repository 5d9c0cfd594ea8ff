/*
 * Ties a feature's button and icon to a saved flag, and serves as the target when the unlock is
 * animated. Initialize applies the flag once and then follows its changes. UnlockButton only hands
 * this object to UnlockFeatureUI, which calls SetUnLockState at the end, and the change of the
 * flag then brings the button to life. Much of the code works out where the icon should land, even
 * while the button is still switched off and has not been laid out.
 */
#include "game/ui/unlock/NewFeatureUnlock.h"

#include "engine/content/Register.h"
#include "engine/text/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/ui/UIElement.h"
#include "framework/ui/UIWidget.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/ui/sidebar/SidebarButtonLayoutRebuilder.h"
#include "game/ui/unlock/UnlockFeatureUI.h"

namespace Pelanor {

REGISTER(NewFeatureUnlock, m_FeatureName, m_UseIcon, m_IconImage, m_IconObj, m_Button, m_UnlockIconType,
         m_ButtonUnlockKey, m_UseUIWidget, m_WidgetUI, m_UIElement, m_HasSidebarLayout, m_SidebarButtonLayoutRebuilder,
         Show, Hide);

void NewFeatureUnlock::Initialize()
{
    // Start calls this as well, so an earlier call from elsewhere must not lead to a second
    // subscription.
    if (std::exchange(_isInitialized, true))
        return;
    m_ButtonUnlockKey->OnValueChanged.Subscribe(this, &NewFeatureUnlock::UpdateVisualAndInteraction);
    // The subscription covers later changes only; the value already saved is applied here.
    UpdateVisualAndInteraction();
}

void NewFeatureUnlock::UnsubscribeFromButtonValueChanged() { m_ButtonUnlockKey->OnValueChanged.UnsubscribeAll(this); }

bool NewFeatureUnlock::IsUnlocked() const { return m_ButtonUnlockKey->GetValue(); }

void NewFeatureUnlock::SetUnLockState(bool unlocked) { m_ButtonUnlockKey->SetValue(unlocked); }

void NewFeatureUnlock::UnlockButton(Action onCompleteAnimation)
{
    UnlockFeatureUI::Instance->InitAndShow(this, m_UnlockIconType, onCompleteAnimation);
}

void NewFeatureUnlock::UpdateVisualAndInteraction()
{
    const bool unlocked = IsUnlocked();
    if (m_UseIcon)
        m_IconImage->SetEnabled(unlocked);
    else
        m_IconObj->SetActive(unlocked);
    SetButtonInteraction(unlocked);
}

void NewFeatureUnlock::SetButtonInteraction(bool value) { m_Button->SetInteractable(value); }

void NewFeatureUnlock::Show()
{
    if (m_UseUIWidget) {
        m_WidgetUI->Show();
        return;
    }
    if (m_UIElement->m_Button)
        m_UIElement->m_Button->SetInteractable(true);
    m_UIElement->Show();
}

void NewFeatureUnlock::Hide()
{
    if (m_UseUIWidget) {
        m_WidgetUI->Hide();
        return;
    }
    if (m_UIElement->m_Button)
        m_UIElement->m_Button->SetInteractable(false);
    m_UIElement->Hide();
}

std::string NewFeatureUnlock::GetFeatureName() const
{
    // An unknown key gives an empty name, which leaves the animation's label blank.
    return Localization::Has(m_FeatureName.key) ? m_FeatureName.Get() : std::string();
}

Ref<Sprite> NewFeatureUnlock::GetIcon() const { return m_IconImage->GetSprite(); }

Ref<RectTransform> NewFeatureUnlock::GetUnlockTargetRectTransform() const
{
    return m_Button ? RectOf(m_Button) : RectOf(this);
}

Vec3 NewFeatureUnlock::GetUnlockAnimationTargetPosition()
{
    const Ref<RectTransform> target = GetUnlockTargetRectTransform();
    if (!target)
        return GetPosition();
    if (target->GetSceneObject()->IsActiveInHierarchy())
        return SettledPositionOf(target);
    const Ref<SceneObject> root = VisibilityRoot();
    if (!root)
        return target->Position();

    // A button that has never shown has no place yet. It is measured unseen and left as it was.
    const bool wasActive = root->IsActiveSelf();
    // An element brings its own canvas group, while a widget or a bare target is searched for one
    // on the root. Without any, the root is measured without being made transparent.
    const Ref<CanvasGroup> preview = !m_UseUIWidget && m_UIElement ? Ref<CanvasGroup>(m_UIElement->m_CanvasGroup)
                                                                   : root->GetComponent<CanvasGroup>();
    const float alpha = preview ? preview->Alpha() : 1;
    // The layout can settle only while the root is on. Everything up to the restore below happens
    // within this one call, with no wait in between.
    root->SetActive(true);
    if (preview)
        preview->SetAlpha(0);
    const Vec3 position = SettledPositionOf(target);
    if (preview)
        preview->SetAlpha(alpha);
    // The root may have been on itself under a parent that is off, and then it has to stay on.
    if (!wasActive)
        root->SetActive(false);
    return position;
}

Ref<SceneObject> NewFeatureUnlock::VisibilityRoot() const
{
    if (m_UseUIWidget && m_WidgetUI)
        return m_WidgetUI->GetSceneObject();
    if (!m_UseUIWidget && m_UIElement)
        return m_UIElement->GetSceneObject();
    // The caller has already returned if there is no target rect, so this one is not null.
    return GetUnlockTargetRectTransform()->GetSceneObject();
}

namespace {

/// Lays out the target and every laid-out rect above it at once, outermost first, so that its place is final now.
void RebuildLayoutsAbove(Ref<RectTransform> target)
{
    Layout::Flush();
    // The chain runs from the target outwards and is walked backwards below. For a button in a
    // group inside a panel with a size fitter, the order is panel, group, button. Outer rects go
    // first because their size decides the room that inner ones get. Parents without a layout
    // component are skipped but do not end the climb.
    std::vector<Ref<RectTransform>> chain{target};
    for (Ref<RectTransform> rect = RectOf(target->Parent()); rect; rect = RectOf(rect->Parent()))
        if (rect->GetComponent<LayoutGroup>() || rect->GetComponent<SizeFitter>())
            chain.push_back(rect);
    for (auto rect = chain.rbegin(); rect != chain.rend(); ++rect)
        Layout::RebuildNow(*rect);
    Layout::Flush();
}

} // namespace

Vec3 NewFeatureUnlock::SettledPositionOf(Ref<RectTransform> target) const
{
    RebuildLayoutsAbove(target);
    // In a sidebar the rebuilder has the last word on the place, so the rect's own position is not
    // used.
    if (m_HasSidebarLayout && m_SidebarButtonLayoutRebuilder)
        return m_SidebarButtonLayoutRebuilder->GetUnlockAnimationTargetPosition(target);
    return target->Position();
}

} // namespace Pelanor
