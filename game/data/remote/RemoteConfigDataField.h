#pragma once

#include "game/data/remote/RemoteDataType.h"

namespace Pelanor {

/// One remote value as an asset of its own. It must be listed in `RemoteConfigManager`.
class BaseRemoteConfigDataField : public Asset {
    ENGINE_TYPE(BaseRemoteConfigDataField, Asset)

public:
    virtual IRemoteData& GetData() = 0;
    virtual std::string GetKey() const = 0;

    void Validate(Problems& problems) const override;
};

template<class T>
class RemoteConfigDataFieldGeneric : public BaseRemoteConfigDataField {
public:
    const T& GetValue() const { return Data.GetValue(); }
    void SetValue(T value) { Data.SetValue(std::move(value)); }
    IRemoteData& GetData() override { return Data; }
    std::string GetKey() const override { return Data.Key; }

    RemoteDataType<T> Data;
};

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
};

} // namespace Pelanor
