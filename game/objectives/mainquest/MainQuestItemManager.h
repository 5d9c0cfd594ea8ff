#pragma once

#include "game/Prelude.h"

namespace Pelanor {

namespace Data {
class MainQuestItem;
class MainQuestItemsCollection;
} // namespace Data

namespace Controllers {

/// Puts the bottles back where they were after a load: on the ground, or on the crab.
class MainQuestItemManager : public Component {
    ENGINE_TYPE(MainQuestItemManager, Component)

public:
    /// A part of the treasure map.
    ENGINE_NESTED_ENUM(MainQuestArea, mapArea1 = 0, mapArea2 = 1, mapArea3 = 2, mapArea4 = 3, mapArea5 = 4,
                       mapArea6 = 5, mapArea7 = 6, mapArea8 = 7, mapArea9 = 8, mapArea10 = 9, mapArea11 = 10,
                       mapArea12 = 11);

    void Initialize();
    void DropMainQuestItem(Ref<Data::MainQuestItem> item);

    // For developer tools; they leave delivered items alone.
    void ForceDropAllCollectedMainQuestItem();
    void ForceDropCollectedMainQuestItemByArea(int areaNumber);

private:
    void OnCreate() override { Instance = this; }
    void Start() override;
    bool ForceDrop(Ref<Data::MainQuestItem> item);

    Ref<Data::MainQuestItemsCollection> m_MainQuestItemsCollection;

public:
    static inline Ref<MainQuestItemManager> Instance;
};

} // namespace Controllers

using Controllers::MainQuestItemManager;
using MainQuestArea = MainQuestItemManager::MainQuestArea;

} // namespace Pelanor
