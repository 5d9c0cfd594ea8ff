/*
 * Tests a saved value through a common base, so that the holder of a condition need not know which
 * type of key is behind it or how to listen to that key.
 */
#pragma once

#include "game/data/keys/SaveSystemKey.h"

namespace Pelanor::Data::SaveSystemKey::Comparer {

/// A condition on a saved value.
class SaveSystemKeyComparer : public Serializable {
    ENGINE_TYPE(SaveSystemKeyComparer, Serializable)

public:
    virtual bool IsSuccessful() const = 0;
    virtual void SetOnValueChanged(const Action& callback) = 0;
    virtual void RemoveOnValueChanged(const Action& callback) = 0;
};

class SaveSystemBoolComparer : public SaveSystemKeyComparer {
    ENGINE_TYPE(SaveSystemBoolComparer, SaveSystemKeyComparer)

public:
    bool IsSuccessful() const override { return m_BoolKey->GetValue() == m_CompareValue; }
    // The callback carries no result, so the listener has to ask IsSuccessful again.
    void SetOnValueChanged(const Action& callback) override { m_BoolKey->OnValueChanged.Subscribe(callback); }
    void RemoveOnValueChanged(const Action& callback) override { m_BoolKey->OnValueChanged.Unsubscribe(callback); }

    Ref<SaveSystemBoolKey> m_BoolKey;
    bool m_CompareValue = true;
};

} // namespace Pelanor::Data::SaveSystemKey::Comparer
