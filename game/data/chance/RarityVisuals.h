/*
 * Gives the colours, tag sprite, label and card sides of a rarity from maps held by two assets.
 * The getters read with at() and have no fallback, so each map needs an entry for every rarity
 * that is asked for. Validate reports the rarities that lack one.
 */
#pragma once

#include "engine/text/LocalizedString.h"
#include "framework/utilities/PersistedDictionary.h"
#include "game/Prelude.h"
#include "game/items/Rarity.h"

namespace Engine {
class Sprite;
}

namespace Pelanor {

struct RarityVisualData {
    Ref<Sprite> TagSprite;
    Color m_Color;
    Color m_SecondaryColor;
    LocalizedString m_Label;

    FIELDS(TagSprite, m_Color, m_SecondaryColor, m_Label)
};

using RaritySpriteMap = PersistedDictionary<Rarity, Ref<Sprite>>;
using RarityVisualDataMap = PersistedDictionary<Rarity, RarityVisualData>;

/// The colours, tag and name of each rarity.
class RarityInfoProvider : public Asset {
    ENGINE_TYPE(RarityInfoProvider, Asset)

public:
    Color GetColor(Rarity rarity) const { return m_RarityVisualDataMap.at(rarity).m_Color; }
    Color GetSecondaryColor(Rarity rarity) const { return m_RarityVisualDataMap.at(rarity).m_SecondaryColor; }
    Ref<Sprite> GetSprite(Rarity rarity) const { return m_RarityVisualDataMap.at(rarity).TagSprite; }
    // The label is resolved at each call and not kept here, unlike the colours and the sprite,
    // which are returned as stored.
    std::string GetLabel(Rarity rarity) const { return m_RarityVisualDataMap.at(rarity).m_Label.Get(); }

    void Validate(Problems& problems) const override;

private:
    // One entry carries all four values, so a new rarity needs a single addition here.
    RarityVisualDataMap m_RarityVisualDataMap;
};

/// The two sides of each rarity's card.
class RarityBasedVisualData : public Asset {
    ENGINE_TYPE(RarityBasedVisualData, Asset)

public:
    Ref<Sprite> GetSprite(Rarity rarity) const { return m_Visuals.at(rarity); }
    Ref<Sprite> GetBacksideSprite(Rarity rarity) const { return m_BacksideVisuals.at(rarity); }

    void Validate(Problems& problems) const override;

private:
    // Filled independently of m_BacksideVisuals, so a new rarity needs an entry in both maps.
    RaritySpriteMap m_Visuals;
    RaritySpriteMap m_BacksideVisuals;
};

} // namespace Pelanor
