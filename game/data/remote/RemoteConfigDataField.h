/*
 * Wraps a single remote value in an asset, so that it can be referenced on its own, for instance
 * by a local test key. The generic layer implements the remote data interface by forwarding to its
 * Data member, and the concrete classes fix the value type. The manager fetches the inner value
 * through GetData and works on that directly.
 */
#pragma once

#include "game/data/remote/RemoteDataType.h"

namespace Pelanor {

/// One remote value as an asset of its own. It must be listed in `RemoteConfigManager`.
class BaseRemoteConfigDataField : public Asset, public IRemoteData {
    ENGINE_TYPE(BaseRemoteConfigDataField, Asset)

public:
    void Validate(Problems& problems) const override;
    virtual IRemoteData& GetData() = 0;
};

/// Hands everything on to its one value.
template<class T>
class RemoteConfigDataFieldGeneric : public BaseRemoteConfigDataField {
public:
    IRemoteData& GetData() override { return Data; }
    // The exception to the forwarding. The manager calls InitializeDefault on the object from
    // GetData, so this empty version does not keep Data from being initialized.
    void InitializeDefault() override {}
    void SetValueFromRemote() override { Data.SetValueFromRemote(); }
    void SetRemoteValue(std::string_view text) override { Data.SetRemoteValue(text); }
    std::string GetKey() const override { return Data.Key; }
    void DebugPrint() const override { Data.DebugPrint(); }
    std::string GetValueAsString() const override { return Data.GetValueAsString(); }
    void ResetRemoteValue() override { Data.ResetRemoteValue(); }

    const T& GetValue() const { return Data.GetValue(); }

    RemoteDataType<T> Data;
};

// The engine type names BaseRemoteConfigDataField as its parent, because the template in between
// has no ENGINE_TYPE of its own.
class BaseRemoteConfigDataBool : public RemoteConfigDataFieldGeneric<bool> {
    ENGINE_TYPE(BaseRemoteConfigDataBool, BaseRemoteConfigDataField)
};

class BaseRemoteConfigDataInt : public RemoteConfigDataFieldGeneric<int> {
    ENGINE_TYPE(BaseRemoteConfigDataInt, BaseRemoteConfigDataField)
};

class BaseRemoteConfigDataFloat : public RemoteConfigDataFieldGeneric<float> {
    ENGINE_TYPE(BaseRemoteConfigDataFloat, BaseRemoteConfigDataField)
};

class BaseRemoteConfigDataString : public RemoteConfigDataFieldGeneric<std::string> {
    ENGINE_TYPE(BaseRemoteConfigDataString, BaseRemoteConfigDataField)

public:
    /// Sets the default text; a remote text keeps precedence.
    void SetValue(std::string text) { Data.SetValue(std::move(text)); }
};

} // namespace Pelanor
