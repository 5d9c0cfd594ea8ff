#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// Marks a component whose state lives under a `SaveSystemKey`.
struct ISaveSystemKeyUser {};

/// Names one saved value, so that content can wire it into many components. It is stored under "SSK_" + its name.
template<class T>
class SaveSystemKey : public Asset {
public:
    /// Kept once made: some keys are read every frame.
    const std::string& GetKey() const
    {
        if (m_Key.empty())
            m_Key = "SSK_" + Name();
        return m_Key;
    }

    T GetValue(bool forceRetrieve = true) const;
    /// Saves and raises `OnValueChanged`, also when the value stays the same.
    void SetValue(T value);
    /// Raises nothing.
    void DeleteValue();

    Event<> OnValueChanged;
    T m_DefaultValue{};

private:
    virtual void SaveValueToDisk(T value) const = 0;
    virtual T GetValueFromDisk() const = 0;

    mutable std::string m_Key;
    mutable T Value{};
    mutable bool _valueRetrievedAlready = false;
};

class SaveSystemBoolKey : public SaveSystemKey<bool> {
    ENGINE_TYPE(SaveSystemBoolKey, Asset)

    void SaveValueToDisk(bool value) const override;
    bool GetValueFromDisk() const override;
};

class SaveSystemIntegerKey : public SaveSystemKey<int> {
    ENGINE_TYPE(SaveSystemIntegerKey, Asset)

    void SaveValueToDisk(int value) const override;
    int GetValueFromDisk() const override;
};

class SaveSystemFloatKey : public SaveSystemKey<float> {
    ENGINE_TYPE(SaveSystemFloatKey, Asset)

    void SaveValueToDisk(float value) const override;
    float GetValueFromDisk() const override;
};

} // namespace Pelanor
