#pragma once

#include "engine/core/Enum.h"

namespace Kestra {

/// The address of a screen. One with `None` is never registered.
ENGINE_ENUM(UIViewId, None = 0, TopBar = 1, BottomBar = 2, Settings = 3, Quests = 4, Inventory = 10,
            PlayerUpgradesUI = 20, ShopUI = 30, TraderUI = 40, ChestOpenerUI = 50, MeatFarmUI = 70, EquipSlotPanel = 80,
            BottomBarUnlockUI = 90, MissionCenterUI = 100, AnimalDiaryUI = 110, ZodeBuff = 120, StatDelta = 130,
            TopBarUI = 140, CargoCapacityUI = 150, ObjectiveUI = 160, PlayerPassUI = 170, ItemInfoUI = 180,
            ProbabilityDetailsUI = 190, EnemyDiaryPopupUI = 200, StatPanelPopupUI = 210, RollingOfferUI = 220,
            LanguageSettingsUI = 230, DungeonHubUI = 240, WelcomeBackRewardUI = 250);

} // namespace Kestra
