#pragma once

#include "game/objectives/mainquest/MainQuestItem.h"

namespace Pelanor {

/// Puts the bottles back where they were after a load: on the ground, or on the crab.
class MainQuestItemManager : public Component {
    ENGINE_TYPE(MainQuestItemManager, Component)

public:
    using MainQuestArea = Pelanor::MainQuestArea;

    static inline Ref<MainQuestItemManager> Instance;

    void Initialize();
    void DropMainQuestItem(Ref<MainQuestItem> item);

    // For developer tools; they leave delivered items alone.
    void ForceDropAllCollectedMainQuestItem();
    void ForceDropCollectedMainQuestItemByArea(int areaNumber);

private:
    void OnCreate() override { Instance = this; }
    void Start() override;
    bool ForceDrop(Ref<MainQuestItem> item);

    Ref<MainQuestItemsCollection> m_MainQuestItemsCollection;
};

} // namespace Pelanor
