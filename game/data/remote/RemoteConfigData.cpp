/*
 * Finds the remote values of a configuration asset through its registered fields, so a subclass
 * only has to declare RemoteDataType members and register them. Cleanup resets whatever GetValues
 * finds. Both Validate methods load the authored manager and report an asset that it does not
 * list.
 */
#include "game/data/remote/RemoteConfigData.h"

#include "engine/content/Register.h"
#include "game/data/remote/RemoteConfigManager.h"

namespace Pelanor {
namespace {

// Adds the field if it holds a RemoteDataType<T>. The pointer leads into the owner itself, so it
// must not be used after the owner is gone.
template<class T>
void AddIfRemote(std::vector<IRemoteData*>& values, const Field& field, Serializable& owner)
{
    if (IRemoteData* value = field.In<RemoteDataType<T>>(owner))
        values.push_back(value);
}

Ref<RemoteConfigManager> AuthoredManager() { return Assets::Load<RemoteConfigManager>("RemoteConfigManager"); }

} // namespace

REGISTER(RemoteConfigData);
REGISTER(AdOfferRemoteConfigData, m_MeatOfferMultiplier, m_InitialDelayInSeconds, m_DelayInSeconds, m_DurationForOffer,
         m_DisableAfterAccepting);
REGISTER(BannerAdRemoteConfigData, m_EnableBannerAd, m_BannerAdMinXpRequired);
REGISTER(ISRewardChestConfigData, m_DynamicIntervalForAOS, m_DynamicIntervalForIOS, m_MinXpRequired,
         m_InitialDelayInSeconds, m_DelayAfterRVInSeconds, m_DelayAfterISInSeconds);

REGISTER(BaseRemoteConfigDataField);
REGISTER(BaseRemoteConfigDataBool, Data);
REGISTER(BaseRemoteConfigDataInt, Data);
REGISTER(BaseRemoteConfigDataFloat, Data);
REGISTER(BaseRemoteConfigDataString, Data);

std::vector<IRemoteData*> RemoteConfigData::GetValues()
{
    std::vector<IRemoteData*> values;
    for (const Field& field : GetType().fields) {
        // Each field is tried against the four supported value types. A RemoteDataType of another
        // type would be passed over, and so never bound or reset, until it gets a call here.
        AddIfRemote<bool>(values, field, *this);
        AddIfRemote<int>(values, field, *this);
        AddIfRemote<float>(values, field, *this);
        AddIfRemote<std::string>(values, field, *this);
    }
    return values;
}

void RemoteConfigData::OnEnable()
{
    CleanUpOnExitingPlayModeExtensionMethods::RegisterForCleanupOnExitingPlayMode(*this);
}

void RemoteConfigData::Cleanup()
{
    for (IRemoteData* value : GetValues())
        value->ResetRemoteValue();
}

void RemoteConfigData::Validate(Problems& problems) const
{
    if (!AuthoredManager()->ContainsRemoteConfigData(this))
        problems.Error("RemoteConfigManager does not contain this RemoteConfigData");
}

void BaseRemoteConfigDataField::Validate(Problems& problems) const
{
    if (!AuthoredManager()->ContainsRemoteConfigDataField(this))
        problems.Error("This is not added at remote config manager");
}

} // namespace Pelanor
