#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// Marks the root of an area, so that whatever lies under it can find its number.
class Area : public Component {
    ENGINE_TYPE(Area, Component)

public:
    void SetAreaNumber(int number) { AreaNumber = number; }
    /// The number in a name such as "Area 3".
    static std::optional<int> NumberInName(std::string_view name);

    int AreaNumber = 0;
};

/// Turns its children into areas, numbered by their names, and finds them by number.
class AreaManagerHelper : public Component {
    ENGINE_TYPE(AreaManagerHelper, Component)

public:
    Ref<Area> GetAreaByAreaNumber(int areaNumber) const;
    /// Goes by the place in the list, counted from 1.
    void SetAsActiveArea(int areaNumber, bool active);

    std::vector<Ref<Area>> areas;
    static inline Ref<AreaManagerHelper> Instance;

private:
    void OnCreate() override;
};

/// A designer's note on an area; the game reads none of it.
class AreaKeySo : public Asset {
    ENGINE_TYPE(AreaKeySo, Asset)

    std::string m_DisplayName;
    std::string m_Description;
    int m_Level = 0;
};

} // namespace Pelanor
