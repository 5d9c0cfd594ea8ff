/*
 * Declares the key and comparer types without their definitions and lifts them into the outer
 * namespace, so that other headers can name them in short form without including the full ones.
 */
#pragma once

namespace Pelanor {

namespace Data::SaveSystemKey {
template<class T>
class SaveSystemKey;
class SaveSystemBoolKey;
class SaveSystemIntegerKey;
class SaveSystemFloatKey;

namespace Comparer {
class SaveSystemKeyComparer;
class SaveSystemBoolComparer;
} // namespace Comparer
} // namespace Data::SaveSystemKey

using Data::SaveSystemKey::SaveSystemBoolKey;
using Data::SaveSystemKey::SaveSystemFloatKey;
using Data::SaveSystemKey::SaveSystemIntegerKey;
using Data::SaveSystemKey::SaveSystemKey;
using Data::SaveSystemKey::Comparer::SaveSystemBoolComparer;
using Data::SaveSystemKey::Comparer::SaveSystemKeyComparer;

} // namespace Pelanor
