#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// A setting whose default a remote text can override.
class IRemoteData {
public:
    virtual ~IRemoteData() = default;

    /// The defaults are asset data, so there is nothing to do.
    virtual void InitializeDefault() {}
    /// Looks it up in the SDK's store.
    virtual void SetValueFromRemote() = 0;
    /// An empty text changes nothing; one that does not parse leaves the default in force.
    virtual void SetRemoteValue(std::string_view text) = 0;
    virtual void DebugPrint() const;
    virtual std::string GetKey() const = 0;
    virtual std::string GetValueAsString() const = 0;
    virtual void ResetRemoteValue() = 0;
};

/// `T` is `bool`, `int`, `float` or `std::string`.
template<class T>
class RemoteDataType : public IRemoteData {
public:
    const T& GetValue() const { return LoadedFromRemote ? RemoteValue : Value; }
    operator const T&() const { return GetValue(); }
    /// Sets the default; a remote value keeps precedence.
    void SetValue(T value) { Value = std::move(value); }

    void InitializeDefault() override {}
    void SetValueFromRemote() override;
    void SetRemoteValue(std::string_view text) override;
    void DebugPrint() const override { IRemoteData::DebugPrint(); }
    std::string GetKey() const override { return Key; }
    std::string GetValueAsString() const override;
    void ResetRemoteValue() override;

    std::string Key;
    T Value{};
    bool LoadedFromRemote = false;
    T RemoteValue{};
    /// Only switches the lookup on; the lookup uses `Key`.
    std::string RemoteConfigKey;

    FIELDS(Key, Value, RemoteConfigKey)
};

extern template class RemoteDataType<bool>;
extern template class RemoteDataType<int>;
extern template class RemoteDataType<float>;
extern template class RemoteDataType<std::string>;

} // namespace Pelanor
