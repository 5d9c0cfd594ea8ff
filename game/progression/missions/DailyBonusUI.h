/*
 * Declares a card that displays one bonus day and the tab that fills a list of such cards. The
 * card derives a visual state from its day, and that state selects the objects shown and whether a
 * click collects or previews.
 */
#pragma once

#include "engine/text/LocalizedString.h"
#include "game/Prelude.h"
#include "game/progression/missions/DailyBonusCollection.h"
#include "game/ui/tabs/SimpleTabHandler.h"

namespace Engine {
class Button;
class Graphic;
class Text;
} // namespace Engine

namespace Pelanor {

namespace UI::Achievements {
class CardViewBase;
}
using UI::Achievements::CardViewBase;

ENGINE_ENUM(DailyBonusVisualState, None = 0, Default = 1, Collected = 2, Unclaimed = 3, Today = 4, Tomorrow = 5);

/// The card of one day of the attendance bonus.
class DailyBonusUI : public Component {
    ENGINE_TYPE(DailyBonusUI, Component)

public:
    using VisualState = DailyBonusVisualState;
    struct VisualData {
        VisualState m_VisualState = VisualState::None;
        std::vector<Ref<SceneObject>> m_Visuals;
        FIELDS(m_VisualState, m_Visuals)
    };

    void Init(DailyBonusData& day);
    bool CanCollectCurrentState() const;
    bool UsesSpecificRewardPreviewOnly() const;
    // These are the two states RefreshUI gives to a day that is unlocked and not yet collected.
    static bool IsCollectableVisualState(VisualState state)
    {
        return state == VisualState::Unclaimed || state == VisualState::Today;
    }
    void RefreshUI();
    void SetVisualState(VisualState state);
    void RefreshInteractionForState(VisualState state);
    void OnClick();
    void OnCollect(DailyBonusData& day) { RefreshUI(); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void SetData(DailyBonusData& day);
    void CacheNonRewardGraphics();

    Ref<Button> m_Button;
    Ref<Text> m_DayText;
    LocalizedString DayCountText;
    std::vector<Ref<CardViewBase>> m_RewardCards;
    std::vector<VisualData> m_Visual;

    // RefreshUI never chooses None, so the first refresh always switches the visuals.
    VisualState _currentState = VisualState::None;
    // Points into m_Visual, so that list must not change while this is set; null when no entry
    // matches the state.
    const VisualData* _currentVisualData = nullptr;
    // Points into the collection's BonusData, which must not be resized while the card uses it.
    DailyBonusData* _day = nullptr;
    /// The card's own graphics outside its reward cards, with whether each caught clicks at first.
    std::vector<std::pair<Ref<Graphic>, bool>> _nonRewardGraphics;
    bool _nonRewardGraphicsCached = false;
};

class DailyBonusPanelUI : public SimpleTab {
    ENGINE_TYPE(DailyBonusPanelUI, SimpleTab)

    void OnCreate() override;

    std::vector<Ref<DailyBonusUI>> m_BonusUIList;
};

} // namespace Pelanor
