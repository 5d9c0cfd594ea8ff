/*
 * Looks up the sprite for a rarity, front or back, in the rarity visual data and puts it on the
 * target image, replacing what was there.
 */
#include "game/items/cards/ItemRarityBasedVisual.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "game/data/chance/RarityVisuals.h"

namespace Pelanor {

REGISTER(ItemRarityBasedVisual, m_TargetImage, m_RarityBasedVisual);

void ItemRarityBasedVisual::UpdateVisual(Rarity rarity)
{
    m_TargetImage->SetSprite(m_RarityBasedVisual->GetSprite(rarity));
}

void ItemRarityBasedVisual::UpdateBacksideVisual(Rarity rarity)
{
    m_TargetImage->SetSprite(m_RarityBasedVisual->GetBacksideSprite(rarity));
}

} // namespace Pelanor
