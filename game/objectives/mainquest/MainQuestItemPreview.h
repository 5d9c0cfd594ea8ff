#pragma once

#include "game/objectives/mainquest/MainQuestItem.h"

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Pelanor {

namespace TreasureMap {
class TreasureMapUI;
} // namespace TreasureMap

/// A slot that lights up once its bottle has been delivered.
class MainQuestItemPreview : public Component {
    ENGINE_TYPE(MainQuestItemPreview, Component)

public:
    virtual void Setup(Ref<MainQuestItem> item, std::string popSfx);
    virtual void RefreshUI();
    bool IsCollected() const { return _mainQuestItem && _mainQuestItem->IsDelivered(); }

private:
    Ref<SceneObject> m_InactiveState;
    Ref<Image> m_ActiveState;

protected:
    Ref<MainQuestItem> _mainQuestItem;

private:
    std::string _popSFX;
    bool _enabledAlready = false;
};

namespace TreasureMap {

/// A slot of the treasure map, which also pays its bottle's rewards, once.
class TreasureQuestItemPreview : public MainQuestItemPreview {
    ENGINE_TYPE(TreasureQuestItemPreview, MainQuestItemPreview)

public:
    void InitializeItem(Ref<TreasureMapUI> map);
    void RefreshUI() override;
    void ClickedQuest();
    void LoadData();
    void SaveData() const;
    MainQuestArea GetMainQuestArea() const { return id; }

private:
    Ref<Button> m_Button;
    Ref<SceneObject> m_Collect, m_Claimed;
    /// As authored it is part of the save key; afterwards it is the bottle's area.
    MainQuestArea id = MainQuestArea::mapArea1;

    std::string RewardKey;
    bool _hasClaimed = false;
    Ref<TreasureMapUI> _treasureMapUI;
};

} // namespace TreasureMap

using TreasureMap::TreasureQuestItemPreview;

} // namespace Pelanor
