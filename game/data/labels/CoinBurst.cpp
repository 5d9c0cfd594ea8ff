/*
 * Sends pooled coin images flying to a target on the HUD and times the amount to match. A burst is
 * spread over a short span by PlayCoins, and PlayCoin then takes a coin from the pool of its
 * currency, places it and starts it. The subclasses differ in when they grant: the dump adds the
 * amount at once and delays the event, while the experience burst adds it on arrival.
 */
#include "game/data/labels/CoinBurst.h"

#include "engine/content/Register.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ParticleImage.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/audio/AudioManager.h"
#include "game/characters/helpers/GeneralHelper.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/labels/CurrencyParticleDump.h"
#include "game/data/labels/InGameXPCollectionUI.h"
#include "game/data/pools/ParticleImagePool.h"

namespace Pelanor {

REGISTER(CoinBurst, m_CoinParticle, m_CoinAttractor, m_Canvas, m_TotalCoinCollectionDurationForEnemy);
REGISTER(CurrencyParticleDump, m_Currencies, m_MeatDumpSfx);
REGISTER(InGameXPCollectionUI, m_CurrencyDumpSfx);

CoinBurst::Pool& CoinBurst::PoolOf(Ref<Currency> currency)
{
    // One pool per currency, because a coin gets its sprite once, when it is created.
    std::shared_ptr<Pool>& pool = _pools[currency];
    if (!pool)
        pool = std::make_shared<Pool>(
            Pool::Rules{.create = [=, this] { return CreateCoin(currency); },
                        .onTake = [](Ref<ParticleImagePool> coin) { coin->GetSceneObject()->SetActive(true); },
                        .onReturn = [](Ref<ParticleImagePool> coin) { coin->GetSceneObject()->SetActive(false); },
                        .onDiscard = [](Ref<ParticleImagePool> coin) { Destroy(coin->GetSceneObject()); },
                        .maxIdle = 20});
    return *pool;
}

Ref<ParticleImagePool> CoinBurst::CreateCoin(Ref<Currency> currency)
{
    const Ref<ParticleImagePool> coin = Instantiate(m_CoinParticle, m_Canvas->GetTransform());
    coin->Particle()->SetSprite(currency->Icon);
    // The map entry is already filled here: PoolOf stores the pool before Get can ask for a coin.
    coin->SetParentPool(_pools[currency]);
    return coin;
}

void CoinBurst::PreWarm(Ref<Currency> currency, int count, bool returnAtOnce)
{
    std::vector<Ref<ParticleImagePool>> coins(count);
    // Takes all the coins before returning the first. Releasing them one by one would let the pool
    // hand out the same coin again.
    std::ranges::generate(coins, [&] { return PoolOf(currency).Get(); });
    if (!returnAtOnce)
        return;
    for (const Ref<ParticleImagePool>& coin : coins)
        PoolOf(currency).Release(coin);
}

void CoinBurst::PlayCoins(Ref<Currency> currency, int64_t amount, Vec3 fromPosition, bool isWorldPos,
                          const SoundName& sound)
{
    const Ref<Camera> camera = Camera::Main();
    // Tells PlayCoin which space the start point is in, so it is passed on in place of isWorldPos.
    const bool onCanvas = isWorldPos && camera;
    const Vec2 start =
        onCanvas ? GeneralHelper::WorldToOverlayUI(camera, fromPosition, RectOf(m_Canvas)) : Vec2(fromPosition);
    // Clamped in 64 bits before the cast, so a huge amount cannot overflow the int. With a span of
    // 0.45, an amount of 3 starts coins at 0, 0.15 and 0.3, and 1000 gives 15 coins 0.03 apart. At
    // 0 the loop does not run, so nothing is divided by zero.
    const int count = static_cast<int>(std::clamp<int64_t>(amount, 0, MaxCoins));
    for (int i = 0; i < count; ++i)
        Tween::Delay(this, i * m_TotalCoinCollectionDurationForEnemy / count, [=, this] {
            PlayCoin(currency, start, onCanvas, sound);
        }).Unscaled();
}

void CoinBurst::PlayCoin(Ref<Currency> currency, Vec2 position, bool onCanvas, const SoundName& sound)
{
    const Ref<ParticleImagePool> coin = PoolOf(currency).Get();
    if (onCanvas)
        coin->GetTransform()->SetLocalPosition(Vec3(position, 0));
    else if (const std::optional<Vec3> onScreen = RectOf(m_Canvas)->ScreenToWorld(position))
        coin->GetTransform()->SetPosition(*onScreen);
    // Set for each flight and not at creation, as a label can change its target while its coins
    // lie in the pool.
    coin->Particle()->Attractor = m_CoinAttractor;
    coin->Play({this, [sound] { AudioManager::Play(sound); }});
}

void CoinBurst::GrantWithCoins(Ref<Currency> currency, int64_t amount, Vec3 fromPosition, bool isWorldPos,
                               const SoundName& sound)
{
    // The balance is already right for whoever reads it now; just the event waits for the coins.
    currency->AddToAccount(amount, false);
    Tween::Delay(this, ArrivalDelay, [currency] { currency->ForceSendEvent(); }).Unscaled();
    PlayCoins(currency, amount, fromPosition, isWorldPos, sound);
}

void CurrencyParticleDump::OnCreate()
{
    for (const Ref<Currency>& currency : m_Currencies)
        PreWarm(currency, 5, false);
}

void CurrencyParticleDump::AddCurrency(int64_t amount, Vec3 fromPosition, Ref<Currency> currency, bool isWorldPos)
{
    GrantWithCoins(currency, amount, fromPosition, isWorldPos, m_MeatDumpSfx);
}

void InGameXPCollectionUI::OnCreate()
{
    Instance = this;
    PreWarm(CurrencyManager::Instance->XpCurrency, 20);
}

void InGameXPCollectionUI::AddCoinReward(int64_t amount, Vec3 position)
{
    const Ref<Currency> xp = CurrencyManager::Instance->XpCurrency;
    // Dropped with the scene: a level-up during an unload would lose its rewards.
    Tween::Delay(this, ArrivalDelay, [=] { xp->AddToAccount(amount); }).Unscaled();
    PlayCoins(xp, amount, position, false, m_CurrencyDumpSfx);
}

} // namespace Pelanor
