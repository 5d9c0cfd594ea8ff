#pragma once

#include "game/Prelude.h"
#include "game/world/structures/StructureScreen.h"

namespace Engine {
class Image;
class ScrollView;
class Text;
} // namespace Engine

namespace Pelanor {

class BlackMarketUpgradeController;
class PlayerModelHandler;

/// The market's screen, which steps aside while the crab changes its look.
class BlackMarketUI : public StructureScreen {
    ENGINE_TYPE(BlackMarketUI, StructureScreen)

public:
    void ShowUpgradeButton(bool show);

private:
    void Start() override;
    void BeforeShow() override;
    void AfterShow() override;
    void BeforeHide() override;
    void UpdateBlackMarketStatsVisual();
    void OnBlackMarketUpgraded(int level);
    void ShowUI();

    Ref<BlackMarketUpgradeController> m_BlackMarketController;
    Ref<SceneObject> m_UpgradeButtonParent, LevelArrowStatObj;
    Ref<Image> m_LeftLevelImage, m_RightLevelImage;
    std::vector<Ref<Text>> m_BlackMarketLevelStats;
    Ref<ScrollView> m_ScrollRect;
    Ref<PlayerModelHandler> _playerModelHandler;
    bool _showingPlayerUpgradeAnimation = false;
};

} // namespace Pelanor
