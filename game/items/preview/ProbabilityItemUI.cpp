/*
 * Fills one row of a list of odds, taking label and colour from the item collection's rarity
 * provider, which must exist by then.
 */
#include "game/items/preview/ProbabilityItemUI.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/data/chance/RarityVisuals.h"
#include "game/items/catalogue/ItemCollection.h"

namespace Pelanor {

REGISTER(ProbabilityItemUI, m_ItemName, m_ItemProbabilityValue, m_ItemBg);

void ProbabilityItemUI::Init(const RarityData& row)
{
    const RarityInfoProvider& rarities = *ItemCollection::Instance->RarityInfoProvider;
    m_ItemName->SetText(rarities.GetLabel(row.Rarity));
    // The weight is printed as it stands and not divided by any total.
    m_ItemProbabilityValue->SetText(Numbers::ToString(row.Weight) + "%");
    m_ItemBg->SetColor(rarities.GetColor(row.Rarity));
}

} // namespace Pelanor
