/*
 * Reads and writes the earned flag straight through the bool save key of the structure info, with
 * nothing cached here, and takes the icon from there too.
 */
#include "game/objectives/unlocks/HealingPadData.h"

#include "engine/content/Register.h"
#include "engine/ui/Sprite.h"
#include "game/data/upgrades/StructureInfoSo.h"

namespace Pelanor::Data {

REGISTER(HealingPadData, m_Info);

bool HealingPadData::IsCollected() const { return m_Info->GetSaveSystemKey<bool>()->GetValue(); }

void HealingPadData::SetAsCollected()
{
    // Written before the event, so a listener asking `IsCollected` gets the new state.
    m_Info->GetSaveSystemKey<bool>()->SetValue(true);
    OnCollected.Raise();
}

Ref<Sprite> HealingPadData::GetIcon() const { return m_Info->Icon(); }

} // namespace Pelanor::Data
