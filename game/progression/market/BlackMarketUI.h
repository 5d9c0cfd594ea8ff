#pragma once

#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

namespace Engine {
class Button;
class Image;
class ScrollView;
class Text;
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
    void ShowUpgradeButton(bool show);
    void UpdateLevelItemIcons(Ref<Sprite> current, Ref<Sprite> next);
    void UpdateLevelStats(const std::vector<std::string>& texts);
    void SetupMaxVisual();
    /// Comes back once the crab's new look has played.
    void ShowUI();
    /// Where the row list should scroll to show the given row: 1 at the top, 0 at the bottom.
    static float ScrollTarget(int index, float rowHeight, float extraPadding, float spacing, float topPadding,
                              float contentHeight, float viewportHeight);

    Event<> OnHideCompletedEvent;

private:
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
    OptionalRef<BlackMarketUIFx> m_BlackMarketUIFx;
    Ref<SceneObject> m_UpgradeButtonParent, LevelArrowStatObj;
    Ref<Image> m_LeftLevelImage, m_RightLevelImage;
    std::vector<Ref<BlackMarketLevelStatText>> m_BlackMarketLevelStats;
    Ref<ScrollView> m_ScrollRect;
    // Without the level button the bar widens and the rows reach down to the balance.
    OptionalRef<RectTransform> m_ProgressbarRect, m_ScrollViewRect;
    float m_ProgressbarWidthWithButton = 600, m_ProgressbarWidthWithoutButton = 760;
    float m_ScrollViewBottomWithButton = 170, m_ScrollViewBottomWithoutButton = 150;
    float m_ExtraPadding = 0, m_DelayAutoItemScroll = 0.1f;
    Sequence _updateBlackmarketbuttonSequence;
    OptionalRef<PlayerModelHandler> _playerModelHandler;
    bool _showingPlayerUpgradeAnimation = false;
};

} // namespace Pelanor
