/*
 * Keeps one saved value per key asset, with a cached copy in front of the save system. The
 * template holds the shared reading, writing and deleting, and calls down to the bool, int and
 * float classes for the typed disk access. Writing and deleting both save at once.
 */
#include "game/data/keys/SaveSystemKey.h"

#include "engine/content/Register.h"
#include "framework/save/SaveSystem.h"
#include "game/data/keys/SaveSystemKeyComparer.h"

namespace Pelanor::Data::SaveSystemKey::Comparer {

REGISTER(SaveSystemKeyComparer);
REGISTER(SaveSystemBoolComparer, m_BoolKey, m_CompareValue);

} // namespace Pelanor::Data::SaveSystemKey::Comparer

namespace Pelanor::Data::SaveSystemKey {

REGISTER(SaveSystemBoolKey, Value, m_DefaultValue, SetValue);
REGISTER(SaveSystemIntegerKey, Value, m_DefaultValue, SetValue);
REGISTER(SaveSystemFloatKey, Value, m_DefaultValue, SetValue);

template<class T>
void SaveSystemKey<T>::OnEnable()
{
    Key = "SSK_" + Name();
    CleanUpOnExitingPlayModeExtensionMethods::RegisterForCleanupOnExitingPlayMode(*this);
}

template<class T>
T SaveSystemKey<T>::GetValue(bool forceRetrieve, T /*defaultValue*/) const
{
    // The cache serves just the callers that pass false; by default a call reads the save again.
    if (forceRetrieve || !_valueRetrievedAlready) {
        Value = GetValueFromDisk();
        _valueRetrievedAlready = true;
    }
    return Value;
}

template<class T>
void SaveSystemKey<T>::SetValue(T value)
{
    Value = value;
    _valueRetrievedAlready = true;
    SaveValueToDisk();
    SaveSystem::Save();
    // Comes last, so a listener that calls GetValue, forced or not, finds the new value.
    OnValueChanged.Raise();
}

template<class T>
void SaveSystemKey<T>::DeleteValue()
{
    Value = m_DefaultValue;
    SaveSystem::DeleteKey(GetKey());
    SaveSystem::Save();
}

// The member bodies above are in this source file, so a key of another type needs its own line
// here to link.
template class SaveSystemKey<bool>;
template class SaveSystemKey<int>;
template class SaveSystemKey<float>;

void SaveSystemBoolKey::SaveValueToDisk() const { SaveSystem::SetBool(GetKey(), Value); }
bool SaveSystemBoolKey::GetValueFromDisk() const { return SaveSystem::GetBool(GetKey(), m_DefaultValue); }

void SaveSystemIntegerKey::SaveValueToDisk() const { SaveSystem::SetInt(GetKey(), Value); }
int SaveSystemIntegerKey::GetValueFromDisk() const { return SaveSystem::GetInt(GetKey(), m_DefaultValue); }

void SaveSystemFloatKey::SaveValueToDisk() const { SaveSystem::SetFloat(GetKey(), Value); }
float SaveSystemFloatKey::GetValueFromDisk() const { return SaveSystem::GetFloat(GetKey(), m_DefaultValue); }

} // namespace Pelanor::Data::SaveSystemKey
