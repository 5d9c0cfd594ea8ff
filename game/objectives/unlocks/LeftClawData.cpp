/*
 * Caches the claw's saved flag on the first read, so later reads skip the save key until
 * `RefreshFromSave` drops the cache.
 */
#include "game/objectives/unlocks/LeftClawData.h"

#include "engine/content/Register.h"
#include "engine/ui/Sprite.h"
#include "game/data/keys/SaveSystemKey.h"

namespace Pelanor::Data {

REGISTER(LeftClawData, Icon, m_SaveKey);

bool LeftClawData::IsCollected() const
{
    if (!std::exchange(_valueCached, true))
        _currentValue = m_SaveKey->GetValue();
    return _currentValue;
}

bool LeftClawData::RefreshFromSave()
{
    _valueCached = false;
    return IsCollected();
}

void LeftClawData::SetAsCollected()
{
    if (_valueCached && _currentValue)
        return;
    // Cache and key are both set before the event, so a listener asking `IsCollected` gets true.
    _valueCached = _currentValue = true;
    m_SaveKey->SetValue(true);
    OnClawCollected.Raise();
}

} // namespace Pelanor::Data
