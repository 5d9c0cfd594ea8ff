#pragma once

#include "engine/text/LocalizedString.h"
#include "game/Prelude.h"
#include "game/progression/missions/DailyBonusCollection.h"
#include "game/ui/tabs/SimpleTabHandler.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Pelanor {

class CardViewBase;

/// The card of one day of the attendance bonus.
class DailyBonusUI : public Component {
    ENGINE_TYPE(DailyBonusUI, Component)

public:
    void Init(DailyBonusData& day);

private:
    void RefreshUI();
    void OnClick();

    Ref<Button> m_Button;
    Ref<Text> m_DayText;
    LocalizedString DayCountText;
    std::vector<Ref<CardViewBase>> m_RewardCards;
    Ref<SceneObject> m_CollectedVisual, m_CollectableVisual, m_TomorrowVisual;
    const DailyBonusData* _day = nullptr;
};

class DailyBonusPanelUI : public SimpleTab {
    ENGINE_TYPE(DailyBonusPanelUI, SimpleTab)

    void Start() override;

    std::vector<Ref<DailyBonusUI>> m_BonusUIList;
};

} // namespace Pelanor
