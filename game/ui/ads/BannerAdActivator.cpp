/*
 * Decides when the banner ad is shown and makes room for it in the layout. The two components
 * never call each other: one asks AdManager to show or hide the banner, the other listens to
 * AdManager's visibility event. The request passes through a fixed chain: level loaded, store
 * ready, remove-ads still for sale, banner enabled remotely, enough experience. Each wait
 * subscribes to one event and drops it when it is over.
 */
#include "engine/content/Register.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/remote/RemoteConfigData.h"
#include "game/shops/ads/AdManager.h"
#include "game/shops/catalogue/ShopData.h"
#include "game/shops/purchases/PurchaseManager.h"
#include "game/ui/layout/SafeAreaBasedResizer.h"
#include "game/world/bases/PlayerBaseOperations.h"

namespace Pelanor {

/// Asks for the banner once the player has enough experience, which it looks at on loading and at each base.
class BannerAdActivator : public Component {
    ENGINE_TYPE(BannerAdActivator, Component)

    void Start() override
    {
        // The level may already be loaded, and then the event would come too late to start the
        // chain.
        if (LevelController::Instance->IsLevelLoaded)
            OnLevelLoaded();
        else
            LevelController::OnLevelLoaded.Subscribe(this, &BannerAdActivator::OnLevelLoaded);
        LevelManager::Instance->OnChapterUnloadingStarted.Subscribe(this, &BannerAdActivator::HideBanner);
    }

    void OnDestroy() override { HideBanner(); }

    void OnLevelLoaded()
    {
        // Also reached by the direct call from Start, when there is no subscription to drop.
        LevelController::OnLevelLoaded.Unsubscribe(this, &BannerAdActivator::OnLevelLoaded);
        if (PurchaseManager::IsIapInitialized)
            OnStoreReady();
        else
            PurchaseManager::Instance->OnStoreProductRetrieved.Subscribe(this, &BannerAdActivator::OnStoreReady);
    }

    void OnStoreReady()
    {
        // One pass is enough: a later store update must not subscribe to the purchase again or
        // repeat the check.
        PurchaseManager::Instance->OnStoreProductRetrieved.Unsubscribe(this, &BannerAdActivator::OnStoreReady);
        // Remove-ads switched off remotely, or already bought.
        if (!PurchaseManager::Instance->IsNoAdsAvailableToPurchase())
            return;
        NoAdPack().OnAdsRemovedPurchased.Subscribe(this, &BannerAdActivator::OnAdsRemoved);
        Check();
    }

    void Check()
    {
        if (!m_BannerAdRemoteConfigData->EnableBannerAd())
            return;
        if (HasEnoughXp()) {
            AdManager::Instance->ShowBanner();
            return;
        }
        // Too little experience for now, so it is compared again at each base the player enters,
        // until it suffices or ads are removed.
        _playerEntity = LevelController::Instance->PlayerEntity;
        _playerBaseOperations = _playerEntity->GetComponent<PlayerBaseOperations>();
        _playerBaseOperations->PlayerEnterBaseEvent.Subscribe(this, &BannerAdActivator::OnPlayerEnterBase);
    }

    void OnPlayerEnterBase()
    {
        if (!HasEnoughXp())
            return;
        AdManager::Instance->ShowBanner();
        StopWaitingForXp();
    }

    void OnAdsRemoved()
    {
        NoAdPack().OnAdsRemovedPurchased.Unsubscribe(this, &BannerAdActivator::OnAdsRemoved);
        StopWaitingForXp();
        HideBanner();
    }

    void StopWaitingForXp()
    {
        if (_playerBaseOperations)
            _playerBaseOperations->PlayerEnterBaseEvent.Unsubscribe(this, &BannerAdActivator::OnPlayerEnterBase);
    }

    bool HasEnoughXp() const
    {
        // Strictly more than the minimum: with 100 required, 100 is not enough and 101 is.
        return CurrencyManager::Instance->XpCurrency->CurrencyInAccount() >
               m_BannerAdRemoteConfigData->BannerAdMinXpRequired();
    }

    static NoAdPackData& NoAdPack() { return *PurchaseManager::Instance->ShopData()->m_NoAdPackData; }

    void HideBanner()
    {
        // OnDestroy also comes here, and at unloading the manager may already be gone.
        if (AdManager::Instance)
            AdManager::Instance->HideBanner();
    }

    Ref<BannerAdRemoteConfigData> m_BannerAdRemoteConfigData;

    // Both stay null unless Check had to wait for experience, which is why StopWaitingForXp tests
    // for null.
    Ref<PlayerEntity> _playerEntity;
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
        // The event reports changes only, so a banner that is already up has to be picked up here.
        OnVisibilityChanged(AdManager::Instance->IsBannerVisible());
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
        // The height is taken at each showing; hiding just switches the canvas off and leaves the
        // height as it was.
        if (visible && m_SafeAreaBasedResizer)
            m_SafeAreaBasedResizer->SetPanelHeightFromPixels(AdManager::GetBannerHeight());
    }

    OptionalRef<SceneObject> m_BannerImage, m_Canvas;
    OptionalRef<SafeAreaBasedResizer> m_SafeAreaBasedResizer;
};

REGISTER(BannerAdActivator, m_BannerAdRemoteConfigData);
REGISTER(DummyBanner, m_BannerImage, m_Canvas, m_SafeAreaBasedResizer);

} // namespace Pelanor
