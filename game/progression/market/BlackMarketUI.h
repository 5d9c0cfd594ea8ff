#pragma once

#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

namespace Engine {
class Button;
class Image;
class ScrollView;
class Text;
class VerticalLayout;
} // namespace Engine

namespace Pelanor {

class BlackMarketUpgradeController;
class BlackMarketUIFx;
namespace Characters::Player {
class PlayerModelHandler;
}
using Characters::Player::PlayerModelHandler;

/// One bonus of the next market level.
class BlackMarketLevelStatText : public Component {
    ENGINE_TYPE(BlackMarketLevelStatText, Component)

public:
    void SetStat(const std::string& text);

private:
    Ref<Text> m_StatText;
};

/// The market's screen, which steps aside while the crab changes its look.
class BlackMarketUI : public UIPanel {
    ENGINE_TYPE(BlackMarketUI, UIPanel)

public:
    void ShowUpgradeButton(bool showUpgradeButton);
    void UpdateLevelItemIcons(Ref<Sprite> current, Ref<Sprite> next);
    void UpdateLevelStats(const std::vector<std::string>& texts);
    void SetupMaxVisual();
    /// Comes back once the crab's new look has played.
    void ShowUI();
    /// Where the row list should scroll to show the given row: 1 at the top, 0 at the bottom.
    static float ScrollTarget(int index, float rowHeight, float extraPadding, float spacing, float topPadding,
                              float contentHeight, float viewportHeight);

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void BeforeShow() override;
    void AfterShow() override;
    void BeforeHide() override;
    void AfterHide() override;
    void PlayUpgradeButtonAnimation(float startDelay);
    void ScrollToCurrentRow();
    void UpdateBlackMarketStatsVisual();
    void OnBlackMarketUpgraded(int level);
    void OnGameplaySceneLoaded();

    Ref<BlackMarketUpgradeController> m_BlackMarketController;
    Ref<Button> m_CloseButton;
    Ref<SceneObject> m_UpgradeButtonParent, LevelArrowStatObj;
    Ref<Image> m_LeftLevelImage, m_RightLevelImage;
    std::vector<Ref<BlackMarketLevelStatText>> m_BlackMarketLevelStats;

    // Without the level button the bar widens and the rows reach up to the level frame; with it the frame grows to
    // hold the button beside the bar.
    Ref<RectTransform> m_ProgressbarRect;
    Ref<RectTransform> m_LevelFrameRect;
    Ref<RectTransform> m_ScrollViewRect;
    float _sliderExpandedWidth = 989, _sliderCollapsedWidth = 705;
    float _scrollViewExpandedWidth = 1060, _scrollViewCollapsedWidth = 985;
    float _farmLevelExpandedWidth = 425, _farmLevelCollapsedWidth = 350;

    Ref<ScrollView> m_ScrollRect;
    Ref<RectTransform> m_Content;
    Ref<VerticalLayout> m_LayoutGroup;
    /// The row template's rectangle: its height is one row's, also before any row is built.
    Prefab<RectTransform> m_RowTemplateRect;
    float m_ExtraPadding = 0, m_DelayAutoItemScroll = 0.1f;

    OptionalRef<BlackMarketUIFx> m_BlackMarketUIFx;
    OptionalRef<PlayerModelHandler> _playerModelHandler;
    bool _showingPlayerUpgradeAnimation = false;
    Sequence _updateBlackmarketbuttonSequence;

public:
    Event<> OnHideCompletedEvent;
};

} // namespace Pelanor
