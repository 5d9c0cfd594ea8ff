#pragma once

#include "framework/singletons/ResetTasks.h"
#include "game/Prelude.h"
#include "game/data/keys/SaveSystemKeyFwd.h"

namespace Pelanor {

/// Marks a component whose state lives under a `SaveSystemKey`.
struct ISaveSystemKeyUser {};

namespace Data::SaveSystemKey {

/// Names one saved value, so that content can wire it into many components. It is stored under "SSK_" + its name.
template<class T>
class SaveSystemKey : public Asset, public ICleanupOnExitingPlaymode {
public:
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

    void Validate(Problems&) const override {}
    virtual void SaveValueToDisk() const = 0;
    virtual T GetValueFromDisk() const = 0;
    void Cleanup() override { OnValueChanged.Clear(); }

private:
    void OnEnable() override;

protected:
    mutable std::string Key;
    mutable T Value{};

public:
    T m_DefaultValue{};

private:
    mutable bool _valueRetrievedAlready = false;

public:
    Event<> OnValueChanged;
};

class SaveSystemBoolKey : public SaveSystemKey<bool> {
    ENGINE_TYPE(SaveSystemBoolKey, Asset)

public:
    void SaveValueToDisk() const override;
    bool GetValueFromDisk() const override;
};

class SaveSystemIntegerKey : public SaveSystemKey<int> {
    ENGINE_TYPE(SaveSystemIntegerKey, Asset)

public:
    void SaveValueToDisk() const override;
    int GetValueFromDisk() const override;
};

class SaveSystemFloatKey : public SaveSystemKey<float> {
    ENGINE_TYPE(SaveSystemFloatKey, Asset)

public:
    void SaveValueToDisk() const override;
    float GetValueFromDisk() const override;
};

} // namespace Data::SaveSystemKey

} // namespace Pelanor
