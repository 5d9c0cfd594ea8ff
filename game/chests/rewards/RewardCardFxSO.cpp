/*
 * Lists the tuning fields of the card reveal for the engine's content registry, so that
 * RewardCardFxSO is known there by its field names; beyond that registration nothing runs here.
 */
#include "game/chests/rewards/RewardCardFxSO.h"

#include "engine/content/Register.h"

namespace Pelanor::ObjectiveSystem {

// The list holds every field of the class, in the order of declaration. Names are spelled out by
// hand, so a field that is added, renamed or removed in the class has to be changed here too.
REGISTER(RewardCardFxSO, CardEntranceEase, CardEntranceFadeEase, CardEntranceOffsetY, BottomRowEntranceOffsetMultiplier,
         CardEntranceDuration, NextCardDropOverlap, NextCardDropAdditionalDelay, CardRevealFadeEase,
         CardRevealBacksideRotateEase, CardRevealFrontsideRotateEase, CardRevealFadeDuration, CardRevealDelay,
         CardRevealBurstEase, CardRevealSettleEase, LegendaryColorFilterInEase, RareRevealTotalDuration,
         EpicRevealTotalDuration, LegendaryRevealTotalDuration, SpecialRarityRevealPreGap, SpecialRarityRevealGap,
         LegendaryFocusMoveDuration, LegendaryFocusReturnDuration, LegendaryFocusHoldDuration, LegendaryFocusScale,
         LegendaryFocusEase, LegendaryFocusReturnEase, LegendaryPanelShakeDuration, LegendaryPanelShakeStrength,
         LegendaryPanelShakeVibrato, LegendaryPanelShakeRotation, ShinyStartAfterItem, ShinyStartDelay,
         ShinyCascadeDelay, ChestOpenAnticipationSFX, CardFallSFX, BasicItemFlipSFX, RareItemFlipSFX, EpicItemFlipSFX,
         LegendaryItemFlipSFX, UniqueItemSparkSFX, SpecialItemFlipSfxDelay);

} // namespace Pelanor::ObjectiveSystem
