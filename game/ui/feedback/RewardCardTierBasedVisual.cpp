/*
 * Puts the front or back sprite of a tier on an image. Both update methods look for an icon
 * provider first and change nothing without one; a shared paint step then skips a missing image or
 * sprite.
 */
#include "game/ui/feedback/RewardCardTierBasedVisual.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "game/items/catalogue/ItemCollection.h"
#include "game/items/catalogue/ItemIconProvider.h"

namespace Pelanor {

REGISTER(RewardCardTierBasedVisual, m_TargetImage, m_ItemIconProvider);

void RewardCardTierBasedVisual::UpdateVisual(RewardCardTier tier)
{
    if (const Ref<ItemIconProvider> provider = Provider())
        Paint(provider->GetRewardCardTierSprite(tier));
}

void RewardCardTierBasedVisual::UpdateBacksideVisual(RewardCardTier tier)
{
    if (const Ref<ItemIconProvider> provider = Provider())
        Paint(provider->GetBacksideRewardCardTierSprite(tier));
}

Ref<ItemIconProvider> RewardCardTierBasedVisual::Provider() const
{
    // The component's own provider wins. With neither it nor a catalogue this returns null, which
    // the callers test for.
    if (m_ItemIconProvider || !ItemCollection::Instance)
        return m_ItemIconProvider;
    return ItemCollection::Instance->ItemCharacteristicsIconProvider;
}

void RewardCardTierBasedVisual::Paint(Ref<Sprite> sprite)
{
    if (m_TargetImage && sprite)
        m_TargetImage->SetSprite(sprite);
}

} // namespace Pelanor
