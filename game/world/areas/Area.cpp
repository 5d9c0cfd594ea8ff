/*
 * Turns the children of one manager object into areas when it is created, and lists the numbered
 * ones for lookup.
 */
#include "game/world/areas/Area.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace Pelanor {

REGISTER(Area);
REGISTER(AreaManagerHelper);
REGISTER(AreaKeySo, m_DisplayName, m_Description, m_Level);

std::optional<int> Area::NumberInName(std::string_view name)
{
    return Numbers::Parse<int>(Strings::Replace(name, "Area", ""));
}

void AreaManagerHelper::OnCreate()
{
    // A second manager removes its whole scene object and leaves Instance with the first.
    if (Instance)
        return Destroy(GetSceneObject());
    Instance = this;

    for (const Ref<Transform>& child : GetTransform()->Children()) {
        const Ref<Area> area = child->GetSceneObject()->AddComponent<Area>();
        // A child without a number in its name keeps the component but is not listed.
        if (const std::optional<int> number = Area::NumberInName(child->Name())) {
            area->SetAreaNumber(*number);
            areas.push_back(area);
        }
    }
}

Ref<Area> AreaManagerHelper::GetAreaByAreaNumber(int areaNumber) const
{
    for (const Ref<Area>& area : areas)
        if (area && area->AreaNumber == areaNumber)
            return area;
    return nullptr;
}

void AreaManagerHelper::SetAsActiveArea(int areaNumber, bool active)
{
    // Subtracting in 64 bits keeps the smallest int from overflowing; 0 becomes -1 and is ignored.
    if (InRange(areas, areaNumber - 1LL))
        areas[areaNumber - 1]->SetObjectActive(active);
}

} // namespace Pelanor
