#pragma once

#include "sdk/Prelude.h"

#include <memory>

namespace Orvanta::Ads {

/// A network whose wall of offers pays a currency.
class IOfferwallAdapter {
public:
    using OnFailed = Callback<int /*code*/, const std::string&>;
    using OnAmount = Callback<const std::string& /*currency*/, int>;
    using OnError = Callback<const std::string&>;

    virtual ~IOfferwallAdapter() = default;

    virtual bool IsConnected() const = 0;
    virtual bool IsShowing() const = 0;
    virtual void Initialize(Action onConnectSuccess, OnFailed onConnectFailed) = 0;
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void SetUserID(const std::string& userId, Action onSuccess, OnFailed onFailed) = 0;
    virtual void ShowOfferwall(const std::string& placementName, Action onDismiss) = 0;
    virtual void GetCurrencyBalance(OnAmount onSuccess, OnError onFailed) = 0;
    virtual void SpendCurrency(int amount, OnAmount onSuccess, OnError onFailed) = 0;
};

/// The facade for an offerwall. No network is connected: its adapter shows nothing and pays nothing.
class OfferwallManager : public Component {
    ENGINE_TYPE(OfferwallManager, Component)

public:
    static Ref<OfferwallManager> Instance();

    void Initialize(Action onConnectSuccess = {}, IOfferwallAdapter::OnFailed onConnectFailed = {});

    // Before initialisation these only warn, and never call back.
    void ShowOfferwall(const std::string& placementName, Action onDismiss);
    void SetUserID(const std::string& userId, Action onSuccess, IOfferwallAdapter::OnFailed onFailed);
    /// Reports the balance, then spends all of it.
    void GetCurrencyBalance(IOfferwallAdapter::OnAmount onBalance, IOfferwallAdapter::OnAmount onSpendSuccess,
                            IOfferwallAdapter::OnError onFailed);

    bool IsConnected() const { return _adapter && _adapter->IsConnected(); }
    bool IsShowing() const { return _adapter && _adapter->IsShowing(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool CheckInitialized() const;

    static inline Ref<OfferwallManager> _instance;
    std::unique_ptr<IOfferwallAdapter> _adapter;
    bool _isInitialized = false;
};

} // namespace Orvanta::Ads

namespace Orvanta {
using Ads::IOfferwallAdapter;
using Ads::OfferwallManager;
} // namespace Orvanta
