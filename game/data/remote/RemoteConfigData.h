/*
 * Declares configuration assets that each group several remote values. The subclasses add no
 * behaviour: they hold private RemoteDataType members and offer them through const getters, while
 * the base class reaches the same members through their registration to list and reset them. What
 * the values mean together is left to the code that reads them.
 */
#pragma once

#include "framework/singletons/ResetTasks.h"
#include "game/data/remote/RemoteDataType.h"

namespace Pelanor {

/// An asset whose registered `RemoteDataType` fields get bound. It must be listed in `RemoteConfigManager`.
class RemoteConfigData : public Asset, public ICleanupOnExitingPlaymode {
    ENGINE_TYPE(RemoteConfigData, Asset)

public:
    /// In the order registered.
    std::vector<IRemoteData*> GetValues();

    void Validate(Problems& problems) const override;
    /// Forgets the remote values.
    void Cleanup() override;

private:
    // Signs the asset up for Cleanup on leaving play mode, so that remote values of one session do
    // not stay in the asset.
    void OnEnable() override;
};

namespace Data {

class AdOfferRemoteConfigData : public RemoteConfigData {
    ENGINE_TYPE(AdOfferRemoteConfigData, RemoteConfigData)

public:
    // Hands out the wrapper by reference, not the plain number, so a reader that keeps it sees
    // values bound later. The reference is good only as long as the asset lives.
    const RemoteDataType<float>& MeatOfferMultiplier() const { return m_MeatOfferMultiplier; }
    const RemoteDataType<int>& InitialDelayInSeconds() const { return m_InitialDelayInSeconds; }
    const RemoteDataType<int>& DelayInSeconds() const { return m_DelayInSeconds; }
    const RemoteDataType<int>& DurationForOffer() const { return m_DurationForOffer; }
    const RemoteDataType<bool>& DisableAfterAccepting() const { return m_DisableAfterAccepting; }

private:
    // A member has to be listed in this class's REGISTER line too, or GetValues misses it and it
    // gets no remote value.
    RemoteDataType<float> m_MeatOfferMultiplier;
    RemoteDataType<int> m_InitialDelayInSeconds;
    RemoteDataType<int> m_DelayInSeconds;
    RemoteDataType<int> m_DurationForOffer;
    RemoteDataType<bool> m_DisableAfterAccepting;
};

} // namespace Data

using Data::AdOfferRemoteConfigData;

class BannerAdRemoteConfigData : public RemoteConfigData {
    ENGINE_TYPE(BannerAdRemoteConfigData, RemoteConfigData)

public:
    // The switch and the threshold are not combined here, so a reader has to consult both.
    const RemoteDataType<bool>& EnableBannerAd() const { return m_EnableBannerAd; }
    const RemoteDataType<int>& BannerAdMinXpRequired() const { return m_BannerAdMinXpRequired; }

private:
    RemoteDataType<bool> m_EnableBannerAd;
    RemoteDataType<int> m_BannerAdMinXpRequired;
};

namespace Data {

/// When the chest that pays for an interstitial is offered.
class ISRewardChestConfigData : public RemoteConfigData {
    ENGINE_TYPE(ISRewardChestConfigData, RemoteConfigData)

public:
    // Nothing here chooses between the two flags; the caller has to pick the one for its platform.
    const RemoteDataType<bool>& DynamicIntervalForAos() const { return m_DynamicIntervalForAOS; }
    const RemoteDataType<bool>& DynamicIntervalForIOS() const { return m_DynamicIntervalForIOS; }
    const RemoteDataType<int>& MinXpRequired() const { return m_MinXpRequired; }
    const RemoteDataType<int>& InitialDelayInSeconds() const { return m_InitialDelayInSeconds; }
    const RemoteDataType<int>& DelayAfterRvInSeconds() const { return m_DelayAfterRVInSeconds; }
    const RemoteDataType<int>& DelayAfterISInSeconds() const { return m_DelayAfterISInSeconds; }

private:
    RemoteDataType<bool> m_DynamicIntervalForAOS;
    RemoteDataType<bool> m_DynamicIntervalForIOS;
    RemoteDataType<int> m_MinXpRequired;
    RemoteDataType<int> m_InitialDelayInSeconds;
    RemoteDataType<int> m_DelayAfterRVInSeconds;
    RemoteDataType<int> m_DelayAfterISInSeconds;
};

} // namespace Data

using Data::ISRewardChestConfigData;

} // namespace Pelanor
