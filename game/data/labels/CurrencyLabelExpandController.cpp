/*
 * Stacks the balances worth showing into rows and animates the panel between its folded and full
 * height. Start places the rows once; after that Toggle places them again on opening, and currency
 * updates do so while the column is open. A shared event folds the column when another drop-down
 * opens.
 */
#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/labels/CurrencyLabelUI.h"
#include "game/data/labels/HudDropDown.h"

namespace Pelanor {

/// The HUD's column of balances, which folds up to its first rows.
class CurrencyLabelExpandController : public Component {
    ENGINE_TYPE(CurrencyLabelExpandController, Component)

    void Start() override
    {
        _background = m_LayoutRect->GetComponent<Image>();
        // The alpha set in content belongs to the folded state; unfolding fades the background to
        // 1.
        _normalAlpha = _background->GetColor().a;
        // Inactive labels are included, since LayOut may have to switch them on later.
        _labels = GetComponentsInChildren<CurrencyLabelUI>(Inactive::Include);
        m_ExpandButton->OnClick.Subscribe(this, &CurrencyLabelExpandController::Toggle);
        LayOut();
        m_LayoutRect->SetSize(Axis::Vertical, m_InitialHeight);
        HudDropDown::Opened.Subscribe(this, [this](const Component* opened) {
            if (opened != this && !_isCollapsed)
                Toggle();
        });
    }

    void OnDestroy() override { HudDropDown::Opened.UnsubscribeAll(this); }

    void OnEnable() override
    {
        // Updates that come while folded are skipped, because Toggle lays the rows out again
        // before it opens.
        CurrencyManager::Instance->OnCurrencyUpdateEvent.Subscribe(this, [this] {
            if (!_isCollapsed && LayOut())
                Animate();
        });
    }
    void OnDisable() override { CurrencyManager::Instance->OnCurrencyUpdateEvent.UnsubscribeAll(this); }

    static bool IsShown(Ref<Currency> currency)
    {
        const CurrencyManager& all = *CurrencyManager::Instance;
        // Three currencies show even at zero. The others go by their cumulative total and not by
        // the balance in the account.
        return currency && (currency == all.MeatCurrency || currency == all.GemCurrency ||
                            currency == all.PearlCurrencyCyan || currency->TotalCumulativeAmount > 0);
    }

    /// False when the same labels show as before.
    bool LayOut()
    {
        const auto isShown = [](Ref<CurrencyLabelUI> label) { return IsShown(label->m_CurrencyWallet); };
        const int count = static_cast<int>(std::ranges::count_if(_labels, isShown));
        // Compares just the number of shown labels, which is enough as long as a label that has
        // once shown does not drop out again.
        if (std::exchange(_visibleCount, count) == count)
            return false;
        int row = 0;
        for (const Ref<CurrencyLabelUI>& label : _labels) {
            label->GetSceneObject()->SetActive(isShown(label));
            // The row advances for shown labels alone, so hidden ones leave no gap. With the
            // default values the rows sit at -15, -90 and -165.
            if (const Ref<RectTransform> rect = RectOf(label); isShown(label))
                rect->SetAnchoredPosition({rect->AnchoredPosition().x, m_FirstRowY - m_RowHeight * row++});
        }
        // A single row has nothing to unfold.
        m_ExpandButton->GetSceneObject()->SetActive(count > 1);
        return true;
    }

    void Toggle()
    {
        _isCollapsed = !_isCollapsed;
        // Has to come before Animate, which takes the open height from the visible count.
        if (!_isCollapsed)
            LayOut();
        Animate();
        // Raised on opening alone, after the state has changed. Folding raises nothing, so two
        // drop-downs cannot keep toggling each other.
        if (!_isCollapsed)
            HudDropDown::Opened.Raise(this);
        const float angle = _isCollapsed ? m_InitialExpandButtonRotation : m_TargetExpandButtonRotation;
        m_ExpandButtonArrow->SetLocalEuler({0, 0, angle});
    }

    /// Made afresh each time, so that it starts from the height of the moment.
    void Animate()
    {
        // Four visible rows of 75 open to 300, and an empty column still keeps the height of one
        // row.
        const float height = _isCollapsed ? m_InitialHeight : m_RowHeight * std::max(1, _visibleCount);
        // Stops the earlier fold, or two tweens would drive the same size.
        _fold.Kill();
        _fold = Sequence::Create(this)
                    .Append(Tween::Size(m_LayoutRect, {m_LayoutRect->SizeDelta().x, height}, 0.25f)
                                .SetEase(_isCollapsed ? Ease::InBack : Ease::OutBack))
                    .Join(Tween::Fade(_background, _isCollapsed ? _normalAlpha : 1, 0.25f));
    }

    Ref<Button> m_ExpandButton;
    Ref<Transform> m_ExpandButtonArrow;
    float m_InitialExpandButtonRotation = 0, m_TargetExpandButtonRotation = 0;
    float m_InitialHeight = 0;
    Ref<RectTransform> m_LayoutRect;
    float m_FirstRowY = -15, m_RowHeight = 75;

    bool _isCollapsed = true;
    // No real count is -1, so the first LayOut places the rows.
    int _visibleCount = -1;
    Ref<Image> _background;
    float _normalAlpha = 1;
    std::vector<Ref<CurrencyLabelUI>> _labels;
    Tween _fold;
};

REGISTER(CurrencyLabelExpandController, m_ExpandButton, m_ExpandButtonArrow, m_InitialExpandButtonRotation,
         m_TargetExpandButtonRotation, m_InitialHeight, m_LayoutRect, m_FirstRowY, m_RowHeight);

} // namespace Pelanor
