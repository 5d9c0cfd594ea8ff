#pragma once

#include "engine/core/Json.h"
#include "sdk/Prelude.h"

namespace Orvanta::Core {

/// Starts the attribution service, and records through which campaign the player came.
class AttributionVersionHelper : public Component {
    ENGINE_TYPE(AttributionVersionHelper, Component)

    static inline Ref<AttributionVersionHelper> _instance;
    /// Raised once, when the attribution has been applied.
    Event<> _onChangedAttribution;

public:
    static Ref<AttributionVersionHelper> Instance();

    void InitAttribution() { _InitAttribution(); }
    void SetCustomerUserId(const std::string& id);

    void RegisterOnChangedAttribution(const Callback<>& listener) { _onChangedAttribution.Subscribe(listener); }
    void UnregisterOnChangedAttribution(const Callback<>& listener) { _onChangedAttribution.Unsubscribe(listener); }

    /// Asks the platform for its advertising id. The platform's own reader is not on this system, so the id comes
    /// from the stand-in service, on the main thread.
    static void GetGAID(Callback<const std::string&> callback);

    /// Applied at most once a process.
    bool IsChangedAttribution = false;
    bool IsInitialized = false;

    // What the attribution service calls.
    void OnRequestResponse(const std::string& deviceId);
    void OnConversionDataSuccess(const std::string& conversionData);
    void OnConversionDataFail(const std::string& error);

private:
    void OnCreate() override;
    void _InitAttribution();
    void ApplyAttribution(const Json* data);
};

} // namespace Orvanta::Core

namespace Orvanta {
using Core::AttributionVersionHelper;
} // namespace Orvanta
