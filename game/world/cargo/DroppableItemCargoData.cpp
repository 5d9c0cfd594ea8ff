#include "game/world/cargo/DroppableItemCargoData.h"

#include "engine/core/Numbers.h"

namespace Pelanor {

DroppableItemCargoData DroppableItemCargoData::TakeByCargoSpace(int64_t space)
{
    DroppableItemCargoData taken{CollectibleData};
    if (space < 1 || CargoSpace < 1 || Amount < 1)
        return taken;

    taken.CargoSpace = std::min(CargoSpace, space);
    const double share =
        static_cast<double>(Amount) / static_cast<double>(CargoSpace) * static_cast<double>(taken.CargoSpace);
    taken.Amount = taken.CargoSpace == CargoSpace ? Amount : std::min(Amount, Numbers::RoundToLong(share));
    CargoSpace -= taken.CargoSpace;
    Amount -= taken.Amount;
    return taken;
}

} // namespace Pelanor
