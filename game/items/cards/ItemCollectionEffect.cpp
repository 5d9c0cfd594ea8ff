/*
 * Flies a collected item's icon to the inventory button, either as a pooled particle burst or as a
 * single pooled icon that hops over the player. Every route runs Init first, since the camera,
 * canvas and pools are set up on first use, and opens the panel before anything plays. Positions
 * are turned into canvas coordinates before the flight starts. A burst returns to its pool when it
 * finishes, and an icon when its tween completes. Both routes end by raising OnCollectedRareItem
 * after a delay in unscaled time.
 */
#include "game/items/cards/ItemCollectionEffect.h"

#include "engine/content/Register.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleImage.h"
#include "framework/utilities/VibrationController.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/helpers/GeneralHelper.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/items/tutorials/InventoryUITutorial.h"

#include <numbers>

namespace Pelanor {

REGISTER(ItemCollectionEffect, m_InventoryButton, m_ParticleTemplate, m_InventoryArrivalParticle,
         m_InventoryFlyIconPrefab, m_RareItemInvokeDelay, m_PlayerHeadOffset, m_PlayerHeadSlowdownFactor, m_JumpHeight,
         m_FinalCurveHeight, m_AnimationDuration, m_ItemScale, m_ItemReceiveSfx, m_InventoryUITutorial,
         m_InventoryTutorialTriggerDelay);

namespace {

constexpr int PrewarmedBursts = 15;
constexpr float BurstFlightSeconds = 0.45f;

// Pooled objects are switched off rather than destroyed when returned, and switched on again when
// taken.
template<class T>
std::shared_ptr<ObjectPool<T>> MakePool(std::function<Ref<T>()> create, int capacity)
{
    return std::make_shared<ObjectPool<T>>(typename ObjectPool<T>::Rules{
        .create = std::move(create),
        .onTake = [](Ref<T> item) { item->GetSceneObject()->SetActive(true); },
        .onReturn = [](Ref<T> item) { item->GetSceneObject()->SetActive(false); },
        .onDiscard = [](Ref<T> item) { Destroy(item->GetSceneObject()); },
        .capacity = capacity,
        .maxIdle = 2 * capacity,
    });
}

} // namespace

void ItemCollectionEffect::OnCreate()
{
    UIPanel::OnCreate();
    Instance = this;
}

// The order matters: new pool objects are parented to the canvas, and InitializePool draws from
// the particle pool. Later calls return at once, so each public route may call this freely.
void ItemCollectionEffect::Init()
{
    if (_initialized)
        return;
    _mainCamera = Camera::Main();
    _canvasRectTransform = RectOf(m_Canvas);
    _playerEntity = LevelController::Instance->PlayerEntity;
    CreateParticlePool();
    CreateTempItemPool();
    InitializePool();
    _initialized = true;
}

void ItemCollectionEffect::CreateParticlePool()
{
    _particlePool = MakePool<ParticleImage>([this] { return CreateBurst(); }, 10);
}

void ItemCollectionEffect::CreateTempItemPool()
{
    _tempItemPool =
        MakePool<SceneObject>([this] { return Instantiate(m_InventoryFlyIconPrefab, _canvasRectTransform); }, 5);
}

void ItemCollectionEffect::InitializePool()
{
    // All bursts are held before any goes back; releasing each at once would let the pool hand out
    // the same one again. The 15 stay within the pool's maxIdle of 2 * 10 = 20.
    std::vector<Ref<ParticleImage>> bursts;
    while (Count(bursts) < PrewarmedBursts)
        bursts.push_back(_particlePool->Get());
    for (const Ref<ParticleImage>& burst : bursts)
        _particlePool->Release(burst);
}

Ref<ParticleImage> ItemCollectionEffect::CreateBurst()
{
    const Ref<ParticleImage> burst = Instantiate(m_ParticleTemplate, _canvasRectTransform);
    // Subscribed once, at creation, because the burst is reused. Subscribing on each play would
    // release it several times per flight.
    burst->OnFinished.Subscribe(this, [this, burst] {
        PlayItemReceiveSfx();
        _particlePool->Release(burst);
    });
    return burst;
}

Vec2 ItemCollectionEffect::ScreenToCanvas(Vec2 screen) const
{
    return _canvasRectTransform->ScreenToLocal(screen).value_or(Vec2(0));
}

Vec2 ItemCollectionEffect::WorldToCanvas(Vec3 position) const
{
    return GeneralHelper::WorldToOverlayUI(_mainCamera, position, _canvasRectTransform);
}

void ItemCollectionEffect::Show(Ref<Sprite> icon, Vec3 worldPosition)
{
    Init();
    ShowAtCanvasPosition(icon, WorldToCanvas(worldPosition));
}

// A null source shows nothing and raises no OnCollectedRareItem.
void ItemCollectionEffect::ShowFromUIPosition(Ref<Sprite> icon, Ref<RectTransform> source)
{
    Init();
    if (source)
        ShowAtCanvasPosition(icon, ScreenToCanvas(source->LocalToScreen(Vec2(0))));
}

void ItemCollectionEffect::ShowAtCanvasPosition(Ref<Sprite> icon, Vec2 position)
{
    Open();
    const auto play = [this, icon, position] {
        const Ref<ParticleImage> burst = _particlePool->Get();
        burst->SetSprite(icon);
        burst->GetTransform()->SetLocalPosition({position, 0});
        burst->Attractor = Ref<Transform>(m_InventoryButton);
        burst->Play();
    };
    CallAfter(0, play, TimeMode::Unscaled);
    // The wait is counted from the call, not from the burst's end: with the default delay, 1 +
    // 0.45 = 1.45 seconds.
    RaiseCollectedAfter(m_RareItemInvokeDelay + BurstFlightSeconds);
}

void ItemCollectionEffect::ShowWithCustomAnimation(Ref<Sprite> icon, Vec3 worldPosition, Ref<SceneObject>)
{
    Open();
    const Vec2 start = WorldToCanvas(worldPosition);
    const Vec2 end = ScreenToCanvas(m_InventoryButton->LocalToScreen(Vec2(0)));
    const Ref<SceneObject> flier = _tempItemPool->Get();
    flier->GetComponentInChildren<Image>()->SetSprite(icon);
    flier->GetTransform()->SetLocalPosition({start, 0});
    flier->GetTransform()->SetLocalScale(Vec3(m_ItemScale));

    const auto fly = [this, flier, start, end](float progress) {
        // The player's position is read on every step, so the hop follows a moving player, while
        // start and end stay fixed. The head offset is added after projection, so it is in canvas
        // units and does not shrink with distance from the camera.
        const Vec3 crab = _playerEntity->GetTransform()->Position();
        const Vec2 head = WorldToCanvas(crab) + Vec2(0, m_PlayerHeadOffset);
        flier->GetTransform()->SetLocalPosition({FlightPosition(start, head, end, progress), 0});
    };
    // Counted before the tween starts and taken back in OnIconArrived; IsIconFlying relies on the
    // two staying paired.
    ++_iconsInFlight;
    Tween::Value(this, 0, 1, m_AnimationDuration, fly).SetEase(Ease::InOutSine).OnComplete(this, [this, flier] {
        OnIconArrived(flier);
    });
}

void ItemCollectionEffect::Open()
{
    Init();
    // Showing again would blink the icons that are already in the air.
    if (!IsVisible())
        PlayShow();
}

// Splits the flight into start to head and head to end, sharing out progress by length. The factor
// lengthens the first leg on paper, so the icon spends more time on it. With legs of 100 and 270
// and a factor of 1.3, firstLeg is 130 and total 400, so the turn comes at 0.325, though the first
// leg is only 27% of the way.
Vec2 ItemCollectionEffect::FlightPosition(Vec2 start, Vec2 head, Vec2 end, float progress) const
{
    constexpr float pi = std::numbers::pi_v<float>;
    const float firstLeg = glm::distance(start, head) * m_PlayerHeadSlowdownFactor;
    const float total = firstLeg + glm::distance(head, end);
    // All three points coincide, and the division below would be by zero.
    if (total == 0)
        return end;

    const float turn = firstLeg / total;
    if (progress < turn) {
        const float u = progress / turn;
        // The half sine is zero at both ends of this leg, so the hop leaves from start and comes
        // down exactly at head, where the second leg begins.
        return glm::mix(start, head, u) + Vec2(0, std::sin(pi * u) * m_JumpHeight);
    }
    // With head and end at the same point the second leg has no length, and 1 - turn would be
    // zero.
    if (turn >= 1)
        return end;
    const float u = (progress - turn) / (1 - turn);
    // A quarter sine starts at zero, so the legs join without a jump, and reaches its full height
    // at the end of the flight.
    return glm::mix(head, end, u) + Vec2(0, std::sin(pi * u / 2) * m_FinalCurveHeight);
}

void ItemCollectionEffect::OnIconArrived(Ref<SceneObject> flier)
{
    --_iconsInFlight;
    PlayItemReceiveSfx();
    VibrationController::PlayLightTrigger();
    Sequence::Create(this)
        .Append(Tween::Scale(m_InventoryButton, 1.2f, 0.15f).SetEase(Ease::OutBack))
        .Append(Tween::Scale(m_InventoryButton, 1, 0.2f).SetEase(Ease::InBack));
    PlayInventoryArrivalParticle();
    _tempItemPool->Release(flier);
    // Counted from the arrival, so the flight time comes on top of this delay.
    RaiseCollectedAfter(m_RareItemInvokeDelay);
}

void ItemCollectionEffect::RaiseCollectedAfter(float seconds)
{
    // The action is looked up when the delay ends, so a handler set in the meantime is the one
    // called.
    CallAfter(seconds, [this] { OnCollectedRareItem(); }, TimeMode::Unscaled);
}

void ItemCollectionEffect::PlayItemReceiveSfx() { AudioManager::Play(m_ItemReceiveSfx); }

void ItemCollectionEffect::PlayInventoryArrivalParticle()
{
    if (!m_InventoryArrivalParticle)
        return;
    m_InventoryArrivalParticle->GetTransform()->SetPosition(m_InventoryButton->Position());
    m_InventoryArrivalParticle->Play();
}

} // namespace Pelanor
