/*
 * Runs a drop-down of three pearl balances that stays hidden until one of them first changes,
 * which a saved flag records. Start prepares an opening and a closing tween, folds the panel and
 * subscribes to the pearls. From then on Toggle switches between the two tweens, and pearl updates
 * refresh which labels show. A shared event closes the drawer when another drop-down opens.
 */
#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/SaveSystem.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/labels/CurrencyLabelUI.h"
#include "game/data/labels/HudDropDown.h"

namespace Pelanor {

/// The drop-down of the rarer pearls. It joins the HUD for good when one of their balances first changes.
class PearlCurrencyDrawer : public Component {
    ENGINE_TYPE(PearlCurrencyDrawer, Component)

    static constexpr std::string_view VisibleKey = "PearlCurrencyDrawerKey";

    void Start() override
    {
        // Both sequences are built once, paused, and kept after they finish, so that Toggle can
        // restart them.
        _open = Sequence::Create(this)
                    .Append(Tween::ScaleY(m_LayoutRect, 1, 0.2f).SetEase(Ease::OutBack))
                    .Join(TurnArrow(180).SetEase(Ease::OutSine))
                    .Keep()
                    .Paused();
        // The fold takes 0.15 and the arrow 0.2, so the sequence completes at 0.2. The panel is
        // switched off just then, which keeps it visible while it shrinks.
        _close = Sequence::Create(this)
                     .Append(Tween::ScaleY(m_LayoutRect, 0, 0.15f).SetEase(Ease::OutSine))
                     .Join(TurnArrow(0))
                     .OnComplete(this, [this] { m_LayoutRect->GetSceneObject()->SetActive(false); })
                     .Keep()
                     .Paused();
        // Flattens the height alone and keeps the width scale set in content, matching the folded
        // state that _isExpanded starts with.
        m_LayoutRect->SetLocalScale(m_LayoutRect->LocalScale() * Vec3(1, 0, 1));
        m_LayoutRect->GetSceneObject()->SetActive(false);
        m_Button->OnClick.Subscribe(this, &PearlCurrencyDrawer::Toggle);
        const CurrencyManager& all = *CurrencyManager::Instance;
        // The cyan pearl is left out here, as the column of balances shows it at all times.
        for (Ref<Currency> pearl : {all.PearlCurrencyBlack, all.PearlCurrencyPurple, all.PearlCurrencyGreen})
            pearl->Update.Subscribe(this, &PearlCurrencyDrawer::OnPearlUpdated);
        CheckVisibility();
        RefreshLabels();
        HudDropDown::Opened.Subscribe(this, [this](const Component* opened) {
            if (opened != this && _isExpanded)
                Toggle();
        });
    }

    void OnDestroy() override
    {
        // Comes before the early return: this event is static and outlives the component, whatever
        // has become of the currency manager.
        HudDropDown::Opened.UnsubscribeAll(this);
        // On teardown the manager may be gone first, and there is then nothing to unsubscribe from
        // through it.
        if (!CurrencyManager::Instance)
            return;
        const CurrencyManager& all = *CurrencyManager::Instance;
        for (Ref<Currency> pearl : {all.PearlCurrencyBlack, all.PearlCurrencyPurple, all.PearlCurrencyGreen})
            pearl->Update.UnsubscribeAll(this);
    }

    void OnPearlUpdated()
    {
        // Writes the flag first and lets CheckVisibility read it back, so that a first pearl and a
        // later start take the same path.
        if (!_isVisible) {
            SaveSystem::SetBool(VisibleKey, true);
            CheckVisibility();
        }
        // Runs for updates after the first as well, since another pearl may have been introduced
        // in the meantime.
        RefreshLabels();
    }

    void CheckVisibility()
    {
        _isVisible = SaveSystem::GetBool(VisibleKey);
        m_Parent->SetActive(_isVisible);
        if (m_InitialPealCurrency)
            m_InitialPealCurrency->SetActive(!_isVisible);
        // The button's old position is not kept, because nothing in this class sets the flag back
        // to false.
        if (_isVisible)
            m_PauseButtonRect->SetAnchoredPosition(m_PauseButtonNewPosition);
    }

    void RefreshLabels()
    {
        for (const Ref<CurrencyLabelUI>& label : m_CurrencyLabels)
            label->GetSceneObject()->SetActive(label->m_CurrencyWallet->HasBeenIntroduced);
        // On only for this rebuild: a still drawer then costs no layout work.
        const Ref<SizeFitter> fitter = m_VerticalLayoutGroup->GetComponent<SizeFitter>();
        m_VerticalLayoutGroup->SetEnabled(true);
        fitter->SetEnabled(true);
        // Has to run after the labels are switched and while both layout components are on, as
        // they go off again right below.
        Layout::RebuildNow(m_LayoutRect);
        m_VerticalLayoutGroup->SetEnabled(false);
        fitter->SetEnabled(false);
    }

    void Toggle()
    {
        _isExpanded = !_isExpanded;
        if (_isExpanded) {
            // A closing tween left running would complete and switch off the panel that is being
            // opened.
            _close.Pause();
            m_LayoutRect->GetSceneObject()->SetActive(true);
            m_ExpandIcon->SetActive(true);
            m_CollapseIcon->SetActive(false);
            RefreshLabels();
            _open.Restart();
            // Raised after the state has changed, and not on closing, so the handlers of two
            // drop-downs cannot set each other off in a loop.
            HudDropDown::Opened.Raise(this);
        } else {
            _open.Pause();
            m_ExpandIcon->SetActive(false);
            m_CollapseIcon->SetActive(true);
            _close.Restart();
        }
    }

    Tween TurnArrow(float angle) { return Tween::LocalRotate(m_DropDownRect, {0, 0, angle}, 0.2f); }

    Ref<SceneObject> m_Parent;
    /// Stands in for the drawer while that is hidden.
    OptionalRef<SceneObject> m_InitialPealCurrency;
    Ref<RectTransform> m_PauseButtonRect;
    Vec2 m_PauseButtonNewPosition{0};
    Ref<RectTransform> m_LayoutRect;
    /// The arrow.
    Ref<RectTransform> m_DropDownRect;
    Ref<VerticalLayout> m_VerticalLayoutGroup;
    Ref<SceneObject> m_ExpandIcon;
    Ref<SceneObject> m_CollapseIcon;
    Ref<Button> m_Button;
    std::vector<Ref<CurrencyLabelUI>> m_CurrencyLabels;

    bool _isExpanded = false;
    bool _isVisible = false;
    Tween _open, _close;
};

REGISTER(PearlCurrencyDrawer, m_Parent, m_InitialPealCurrency, m_PauseButtonRect, m_PauseButtonNewPosition,
         m_LayoutRect, m_DropDownRect, m_VerticalLayoutGroup, m_ExpandIcon, m_CollapseIcon, m_Button, m_CurrencyLabels);

} // namespace Pelanor
