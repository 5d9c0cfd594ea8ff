#pragma once

#include "framework/ui/UIPanel.h"
#include "game/data/keys/SaveSystemKeyFwd.h"
#include "game/objectives/mainquest/MainQuestItem.h"

namespace Engine {
class Button;
class VirtualCamera;
} // namespace Engine

namespace Pelanor {

class MainQuest;
namespace UI::TreasureMap {
class TreasureMapRewardPreviewUI;
} // namespace UI::TreasureMap
using UI::TreasureMap::TreasureMapRewardPreviewUI;

namespace TreasureMap {

class MapFragment;
class MapFragmentUnlocker;
class TreasureQuestItemPreview;

/// The main quest's screen: a map that each delivered bottle adds a piece to, over a slot for each bottle's rewards.
class TreasureMapUI : public UIPanel {
    ENGINE_TYPE(TreasureMapUI, UIPanel)

public:
    static constexpr std::string_view GoalShownKey = "FocusOnCageQuestKey";

    void InitializeQuestItems();
    /// Opens the map, by way of a discovery if a bottle is new.
    void TryShowTreasureMap();
    void ForceRefreshUI(bool mayUpdateMap) { RefreshUI(mayUpdateMap); }
    void RefreshUI(bool mayUpdateMap);
    void UpdateAndShowMap();
    void MapFragmentDiscovered(Ref<MapFragment> fragment);
    void ShowRewardPreview(const MainQuestItem& item, Vec3 position);
    void ClaimReward(const RewardList& rewards);
    void HideUIAndFocusOnQuest();
    void FocusOnQuest();
    void FocusOnCage();
    void Hide() { PlayHide(); }
    /// A developer shortcut: uncovers the first piece.
    void UnlockMap();
    void UpdateCageFocusKey();

    bool IsGirlFriendRescued() const;
    int CollectedQuestCount() const;

private:
    void Start() override;
    void BeforeShow() override;
    void BeforeHide() override;
    void AfterHide() override;
    void OnDestroy() override;
    void OnDiscoveryEnded();
    Ref<MapFragment> FragmentOf(MainQuestArea area) const;

    Ref<MainQuest> m_MainQuest;
    Ref<MainQuestItemsCollection> m_MainQuestItemsCollection;
    Ref<TreasureMapRewardPreviewUI> m_TreasureMapRewardPreviewUI;
    Ref<Button> m_CloseButton;
    Ref<MapFragmentUnlocker> m_MapFragmentUnlocker;
    std::vector<Ref<TreasureQuestItemPreview>> m_ItemPreviews;
    std::vector<Ref<MapFragment>> m_MapFragments;
    Ref<SaveSystemBoolKey> m_GirlfriendUnlockedKey;
    Ref<Button> m_FocusOnCage;
    Ref<VirtualCamera> m_VCamFemaleCage;
    std::string m_PopSFX;

    /// The first slot whose bottle is still missing; -1 when none is.
    int _lastCollectedIndex = -1;
    bool _willDiscoverMap = false;
};

} // namespace TreasureMap

using TreasureMap::TreasureMapUI;

} // namespace Pelanor
