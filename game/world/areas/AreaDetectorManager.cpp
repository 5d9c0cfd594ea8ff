/*
 * Records a change of sub-area and announces it, ignoring repeats.
 */
#include "game/world/areas/AreaDetectorManager.h"

#include "engine/content/Register.h"

namespace Pelanor {

REGISTER(AreaDetectorManager, m_DefaultSubAreaIdId);

void AreaDetectorManager::SetArea(SubAreaId id, bool showPopup)
{
    if (id == CurrentArea)
        return;
    PreviousArea = std::exchange(CurrentArea, id);
    ShouldShowPopupForCurrentAreaChange = showPopup;
    // Raised last, so handlers already see PreviousArea and the popup flag.
    OnAreaChanged.Raise(id);
}

} // namespace Pelanor
