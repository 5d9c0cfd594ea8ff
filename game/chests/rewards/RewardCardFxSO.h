#pragma once

#include "engine/tween/Ease.h"
#include "game/Prelude.h"

namespace Pelanor {

namespace ObjectiveSystem {

/// The timings, eases and sounds of a card reveal. Its defaults are a complete set.
class RewardCardFxSO : public Asset {
    ENGINE_TYPE(RewardCardFxSO, Asset)

public:
    // The drop
    Ease CardEntranceEase = Ease::InCubic;
    Ease CardEntranceFadeEase = Ease::OutQuad;
    float CardEntranceOffsetY = 220;
    float BottomRowEntranceOffsetMultiplier = 1.6f;
    float CardEntranceDuration = 0.18f;
    float NextCardDropOverlap = 0.85f;
    float NextCardDropAdditionalDelay = 0.18f;

    // The flips
    Ease CardRevealFadeEase = Ease::OutQuad;
    Ease CardRevealBacksideRotateEase = Ease::InCubic;
    Ease CardRevealFrontsideRotateEase = Ease::OutCubic;
    float CardRevealFadeDuration = 0.1f;
    float CardRevealDelay = 0.06f;
    Ease CardRevealBurstEase = Ease::OutQuad;
    Ease CardRevealSettleEase = Ease::OutBack;
    Ease LegendaryColorFilterInEase = Ease::InQuad;
    float RareRevealTotalDuration = 1;
    float EpicRevealTotalDuration = 1.75f;
    float LegendaryRevealTotalDuration = 2.5f;
    float SpecialRarityRevealPreGap = 0.08f;
    float SpecialRarityRevealGap = 0.12f;

    // A card that takes the middle of the panel
    float LegendaryFocusMoveDuration = 0.22f;
    float LegendaryFocusReturnDuration = 0.22f;
    float LegendaryFocusHoldDuration = 0.12f;
    float LegendaryFocusScale = 1.18f;
    Ease LegendaryFocusEase = Ease::OutQuad;
    Ease LegendaryFocusReturnEase = Ease::OutBack;
    float LegendaryPanelShakeDuration = 0.32f;
    Vec2 LegendaryPanelShakeStrength{18, 12};
    int LegendaryPanelShakeVibrato = 22;
    float LegendaryPanelShakeRotation = 3;

    /// The shines start after that many reveals; 0 for after all.
    int ShinyStartAfterItem = 0;
    float ShinyStartDelay = 0;
    float ShinyCascadeDelay = 0.1f;

    // A sound that does not exist is skipped.
    std::string ChestOpenAnticipationSFX = "ChestOpenAnticipation";
    std::string CardFallSFX = "Card Fall";
    std::string BasicItemFlipSFX = "BasicItemFlip";
    std::string RareItemFlipSFX = "RareItemFlip";
    std::string EpicItemFlipSFX = "EpicItemFlip";
    std::string LegendaryItemFlipSFX = "LegendaryItemFlip";
    std::string UniqueItemSparkSFX = "UniqueItemSparkSfx";
    float SpecialItemFlipSfxDelay = 0.1f;
};

} // namespace ObjectiveSystem

using ObjectiveSystem::RewardCardFxSO;

} // namespace Pelanor
