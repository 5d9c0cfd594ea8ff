#pragma once

#include "framework/singletons/ResetTasks.h"
#include "game/Prelude.h"

namespace Pelanor {

/// Marks a component whose state lives under a `SaveSystemKey`.
struct ISaveSystemKeyUser {};

/// Names one saved value, so that content can wire it into many components. It is stored under "SSK_" + its name.
template<class T>
class SaveSystemKey : public Asset, public ICleanupOnExitingPlaymode {
public:
    void OnEnable() override;

    const std::string& GetKey() const
    {
        // The content check reads keys of assets that it never enables.
        if (Key.empty())
            Key = "SSK_" + Name();
        return Key;
    }

    /// `defaultValue` is not used: a missing key always reads as `m_DefaultValue`.
    T GetValue(bool forceRetrieve = true, T defaultValue = T{}) const;
    /// Saves and raises `OnValueChanged`, also when the value stays the same.
    void SetValue(T value);
    /// Raises nothing.
    void DeleteValue();

    void Cleanup() override { OnValueChanged.Clear(); }

    Event<> OnValueChanged;
    T m_DefaultValue{};

protected:
    virtual void SaveValueToDisk() const = 0;
    virtual T GetValueFromDisk() const = 0;

    mutable std::string Key;
    mutable T Value{};

private:
    mutable bool _valueRetrievedAlready = false;
};

class SaveSystemBoolKey : public SaveSystemKey<bool> {
    ENGINE_TYPE(SaveSystemBoolKey, Asset)

    void SaveValueToDisk() const override;
    bool GetValueFromDisk() const override;
};

class SaveSystemIntegerKey : public SaveSystemKey<int> {
    ENGINE_TYPE(SaveSystemIntegerKey, Asset)

    void SaveValueToDisk() const override;
    int GetValueFromDisk() const override;
};

class SaveSystemFloatKey : public SaveSystemKey<float> {
    ENGINE_TYPE(SaveSystemFloatKey, Asset)

    void SaveValueToDisk() const override;
    float GetValueFromDisk() const override;
};

} // namespace Pelanor
