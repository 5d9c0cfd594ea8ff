#include "engine/content/Register.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/remote/RemoteConfigData.h"
#include "game/shops/ads/AdManager.h"
#include "game/shops/purchases/PurchaseManager.h"
#include "game/ui/layout/SafeAreaBasedResizer.h"
#include "game/world/bases/PlayerBaseOperations.h"

namespace Pelanor {

/// Asks for the banner once the player has enough experience, which it looks at on loading and at each base.
class BannerAdActivator : public Component {
    ENGINE_TYPE(BannerAdActivator, Component)

    void Start() override
    {
        LevelManager::Instance->OnChapterUnloadingStarted.Subscribe(this, &BannerAdActivator::Withdraw);
        _wait = StartRoutine(AwaitStore());
    }

    void OnDestroy() override { Withdraw(); }

    Routine AwaitStore()
    {
        co_await Until([] { return LevelController::Instance->IsLevelLoaded && PurchaseManager::IsIapInitialized; });
        if (!PurchaseManager::Instance->IsNoAdsAvailableToPurchase() || !m_BannerAdRemoteConfigData->EnableBannerAd())
            co_return;
        _playerBaseOperations = LevelController::Instance->PlayerEntity->GetComponent<PlayerBaseOperations>();
        _playerBaseOperations->PlayerEnterBaseEvent.Subscribe(this, &BannerAdActivator::Check);
        Check();
    }

    void Check()
    {
        const int needed = m_BannerAdRemoteConfigData->BannerAdMinXpRequired();
        if (CurrencyManager::Instance->XpCurrency->CurrencyInAccount() <= needed)
            return;
        _playerBaseOperations->PlayerEnterBaseEvent.UnsubscribeAll(this);
        AdManager::Instance->ShowBanner();
    }

    void Withdraw()
    {
        _wait.Stop();
        if (AdManager::Instance)
            AdManager::Instance->HideBanner();
    }

    Ref<BannerAdRemoteConfigData> m_BannerAdRemoteConfigData;

    RoutineHandle _wait;
    Ref<PlayerBaseOperations> _playerBaseOperations;
};

/// Reserves the banner's room: while one shows, its panel takes the banner's height, and what stands on that panel
/// moves up with it.
class DummyBanner : public Component {
    ENGINE_TYPE(DummyBanner, Component)

    void Start() override
    {
        if (m_BannerImage)
            m_BannerImage->SetActive(false);
        AdManager::Instance->BannerVisibilityChangedEvent.Subscribe(this, &DummyBanner::OnVisibilityChanged);
        OnVisibilityChanged(AdManager::Instance->IsBannerVisible);
    }

    void OnDestroy() override
    {
        if (AdManager::Instance)
            AdManager::Instance->BannerVisibilityChangedEvent.UnsubscribeAll(this);
    }

    void OnVisibilityChanged(bool visible)
    {
        if (m_Canvas)
            m_Canvas->SetActive(visible);
        if (visible && m_SafeAreaBasedResizer)
            m_SafeAreaBasedResizer->SetPanelHeightFromPixels(AdManager::GetBannerHeight());
    }

    OptionalRef<SceneObject> m_BannerImage, m_Canvas;
    OptionalRef<SafeAreaBasedResizer> m_SafeAreaBasedResizer;
};

REGISTER(BannerAdActivator, m_BannerAdRemoteConfigData);
REGISTER(DummyBanner, m_BannerImage, m_Canvas, m_SafeAreaBasedResizer);

} // namespace Pelanor
