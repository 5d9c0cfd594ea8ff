#pragma once

#include "sdk/Prelude.h"

namespace Orvanta {

/// Starts the attribution service, and records through which campaign the player came.
class AttributionVersionHelper : public Component {
    ENGINE_TYPE(AttributionVersionHelper, Component)

public:
    static Ref<AttributionVersionHelper> Instance();

    void InitAttribution();
    void SetCustomerUserId(const std::string& id);

    /// Raised once, when the attribution has been applied.
    Event<> OnChangedAttribution;
    bool IsChangedAttribution = false;
    bool IsInitialized = false;

private:
    void OnCreate() override;
    void ApplyConversionData(const std::string& conversionData);

    static inline Ref<AttributionVersionHelper> _instance;
};

} // namespace Orvanta
