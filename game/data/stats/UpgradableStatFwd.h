#pragma once

namespace Pelanor {

namespace Data {
class UpgradableStatSo;
class GlobalUpgradableStatSO;
} // namespace Data

using Data::GlobalUpgradableStatSO;
using Data::UpgradableStatSo;

} // namespace Pelanor
