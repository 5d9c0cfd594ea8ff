#pragma once

#include "engine/audio/SoundName.h"
#include "engine/scene/ObjectPool.h"
#include "game/Prelude.h"

namespace Engine {
class Canvas;
class Sprite;
} // namespace Engine

namespace Pelanor {

class Currency;
class ParticleImagePool;

/// Base of the components that send a handful of coins flying to a place on the HUD.
class CoinBurst : public Component {
    ENGINE_TYPE(CoinBurst, Component)

public:
    static constexpr int MaxCoins = 15;
    /// When the first coins arrive, and the amount shows.
    static constexpr float ArrivalDelay = 0.7f;

protected:
    /// Makes that many coins of a currency ahead of the first burst. Unless `returnAtOnce`, they stay out until their
    /// own release timers bring them back.
    void PreWarm(Ref<Currency> currency, int count, bool returnAtOnce = true);
    void PlayCoins(Ref<Currency> currency, int64_t amount, Vec3 fromPosition, bool isWorldPos, const SoundName& sound);
    /// Grants at once, but keeps the labels from counting until the coins arrive.
    void GrantWithCoins(Ref<Currency> currency, int64_t amount, Vec3 fromPosition, bool isWorldPos,
                        const SoundName& sound);

    Ref<Transform> m_CoinAttractor;
    float m_TotalCoinCollectionDurationForEnemy = 0.45f;

private:
    using Pool = ObjectPool<ParticleImagePool>;

    Pool& PoolOf(Ref<Currency> currency);
    Ref<ParticleImagePool> CreateCoin(Ref<Currency> currency);
    /// `position` is in the canvas when `onCanvas`, or else on the screen.
    void PlayCoin(Ref<Currency> currency, Vec2 position, bool onCanvas, const SoundName& sound);

    Prefab<ParticleImagePool> m_CoinParticle;
    Ref<Canvas> m_Canvas;

    OrderedMap<Ref<Currency>, std::shared_ptr<Pool>> _pools;
};

} // namespace Pelanor
