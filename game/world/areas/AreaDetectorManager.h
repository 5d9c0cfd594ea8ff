#pragma once

#include "game/Prelude.h"
#include "game/data/areas/AreaId.h"

namespace Pelanor {

/// Knows which sub-area the crab is in, and announces each change.
class AreaDetectorManager : public Component {
    ENGINE_TYPE(AreaDetectorManager, Component)

public:
    void SetArea(SubAreaId id, bool showPopup);

private:
    void OnCreate() override { Instance = this; }
    void Start() override { SetArea(m_DefaultSubAreaIdId, false); }

    SubAreaId m_DefaultSubAreaIdId;

public:
    SubAreaId CurrentArea;
    SubAreaId PreviousArea;
    bool ShouldShowPopupForCurrentAreaChange = true;
    Event<SubAreaId> OnAreaChanged;
    static inline Ref<AreaDetectorManager> Instance;
};

} // namespace Pelanor
