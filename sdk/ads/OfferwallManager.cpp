/*
 * Puts an offerwall behind a persistent singleton component that forwards calls to an adapter.
 * Initialize creates the adapter and has to succeed first; until then the wall, user ID and
 * balance calls log a warning and return. The adapter built here answers its requests at once with
 * success and a balance of zero, so a callback can run before the manager's method has returned.
 */
#include "sdk/ads/OfferwallManager.h"

#include "engine/content/Register.h"

namespace Orvanta::Ads {
namespace {

class DummyAdapter final : public IOfferwallAdapter {
public:
    bool IsConnected() const override { return _isConnected; }
    bool IsShowing() const override { return _isShowing; }

    // The failure callback is left unnamed because this adapter has no path that fails.
    void Initialize(Action onConnectSuccess, OnFailed) override
    {
        Log::Info("[DummyAdapter] Initialize");
        _isConnected = true;
        onConnectSuccess();
    }

    void SetUserID(const std::string& userId, Action onSuccess, OnFailed) override
    {
        Log::Info("[DummyAdapter] SetUserID : {}", userId);
        onSuccess();
    }

    void ShowOfferwall(const std::string& placementName, Action onDismiss) override
    {
        Log::Info("[DummyAdapter] ShowOfferwall : {}", placementName);
        _isShowing = false;
        onDismiss();
    }

    void GetCurrencyBalance(OnAmount onSuccess, OnError) override
    {
        Log::Info("[DummyAdapter] GetCurrencyBalance");
        onSuccess("DummyCurrency", 0);
    }

    void SpendCurrency(int amount, OnAmount onSuccess, OnError) override
    {
        Log::Info("[DummyAdapter] SpendCurrency amount:{}", amount);
        onSuccess("DummyCurrency", 0);
    }

private:
    bool _isConnected = false;
    bool _isShowing = false;
};

std::unique_ptr<IOfferwallAdapter> CreateAdapter() { return std::make_unique<DummyAdapter>(); }

} // namespace

REGISTER(OfferwallManager);

Ref<OfferwallManager> OfferwallManager::Instance()
{
    return _instance ? _instance : SceneObject::Create("OfferwallManager")->AddComponent<OfferwallManager>();
}

void OfferwallManager::OnCreate()
{
    // A second component removes its whole scene object and leaves _instance on the first.
    if (_instance)
        return Destroy(GetSceneObject());
    _instance = this;
    GetSceneObject()->KeepAcrossScenes();
}

void OfferwallManager::OnEnable()
{
    if (_adapter)
        _adapter->OnEnable();
}

void OfferwallManager::OnDisable()
{
    if (_adapter)
        _adapter->OnDisable();
}

void OfferwallManager::Initialize(Action onConnectSuccess, IOfferwallAdapter::OnFailed onConnectFailed)
{
    if (!_adapter) {
        _adapter = CreateAdapter();
        // The component's OnEnable does nothing while there is no adapter, so a new adapter gets
        // the missed call here, after an OnDisable.
        _adapter->OnDisable();
        _adapter->OnEnable();
    }
    const auto onConnected = [this, onConnectSuccess] {
        // Set before the caller is told, so that its callback can already open the wall or ask for
        // the balance.
        _isInitialized = true;
        onConnectSuccess();
    };
    _adapter->Initialize({this, onConnected}, onConnectFailed);
}

bool OfferwallManager::CheckInitialized() const
{
    // The flag turns true only through the adapter's Initialize, so a true result also means that
    // _adapter is not null.
    if (!_isInitialized)
        Log::Warning("[OfferwallManager] Not initialized.");
    return _isInitialized;
}

void OfferwallManager::ShowOfferwall(const std::string& placementName, Action onDismiss)
{
    if (CheckInitialized())
        _adapter->ShowOfferwall(placementName, onDismiss);
}

void OfferwallManager::SetUserID(const std::string& userId, Action onSuccess, IOfferwallAdapter::OnFailed onFailed)
{
    if (CheckInitialized())
        _adapter->SetUserID(userId, onSuccess, onFailed);
}

void OfferwallManager::GetCurrencyBalance(IOfferwallAdapter::OnAmount onBalance,
                                          IOfferwallAdapter::OnAmount onSpendSuccess,
                                          IOfferwallAdapter::OnError onFailed)
{
    if (!CheckInitialized())
        return;
    const auto collect = [=, this](const std::string& currency, int balance) {
        onBalance(currency, balance);
        // With a balance of 5, onBalance gets 5 and then SpendCurrency(5) is requested. With 0
        // there is nothing to spend, yet onSpendSuccess still runs, so the caller gets its final
        // answer.
        if (balance < 1)
            onSpendSuccess(currency, balance);
        else
            _adapter->SpendCurrency(balance, onSpendSuccess, onFailed);
    };
    _adapter->GetCurrencyBalance({this, collect}, onFailed);
}

} // namespace Orvanta::Ads
