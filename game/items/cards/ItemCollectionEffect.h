#pragma once

#include "engine/audio/SoundName.h"
#include "engine/scene/ObjectPool.h"
#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

namespace Engine {
class Camera;
class ParticleImage;
class Sprite;
} // namespace Engine

namespace Pelanor {

class InventoryUITutorial;
class PlayerEntity;

/// Shows a find flying into the inventory button. The caller has already granted it.
class ItemCollectionEffect : public UIPanel {
    ENGINE_TYPE(ItemCollectionEffect, UIPanel)

public:
    static inline Ref<ItemCollectionEffect> Instance;

    // A burst of particles

    void Show(Ref<Sprite> icon, Vec3 worldPosition);
    void ShowFromUIPosition(Ref<Sprite> icon, Ref<RectTransform> source);
    void ShowAtCanvasPosition(Ref<Sprite> icon, Vec2 position);

    /// One icon, which hops over the crab on its way. The pickup itself plays no part.
    void ShowWithCustomAnimation(Ref<Sprite> icon, Vec3 worldPosition, Ref<SceneObject> pickup = nullptr);
    /// Where that icon is at `progress`, from 0 to 1.
    Vec2 FlightPosition(Vec2 start, Vec2 head, Vec2 end, float progress) const;
    /// Whether such an icon is still on its way. Its flight runs in game time, so a pause would hold it in the air.
    bool IsIconFlying() const { return _iconsInFlight > 0; }

    /// Once, on the first show, when the crab exists.
    void Init();
    void CreateParticlePool();
    void CreateTempItemPool();
    /// Fills the particle pool up front, so that the first pickups create nothing.
    void InitializePool();
    void PlayItemReceiveSfx();
    void PlayInventoryArrivalParticle();

    Action OnCollectedRareItem;

private:
    void OnCreate() override;
    void Open();
    Ref<ParticleImage> CreateBurst();
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 WorldToCanvas(Vec3 position) const;
    void OnIconArrived(Ref<SceneObject> flier);
    void RaiseCollectedAfter(float seconds);

    Ref<RectTransform> m_InventoryButton;
    Prefab<ParticleImage> m_ParticleTemplate;
    OptionalRef<ParticleImage> m_InventoryArrivalParticle;
    Prefab<> m_InventoryFlyIconPrefab;
    float m_RareItemInvokeDelay = 1;
    float m_PlayerHeadOffset = 100;
    float m_PlayerHeadSlowdownFactor = 1.3f;
    float m_JumpHeight = 80;
    float m_FinalCurveHeight = 30;
    float m_AnimationDuration = 1.5f;
    float m_ItemScale = 1.2f;
    SoundName m_ItemReceiveSfx;
    // For the inventory lesson; the effect itself does not use them.
    OptionalRef<InventoryUITutorial> m_InventoryUITutorial;
    float m_InventoryTutorialTriggerDelay = 1;

    std::shared_ptr<ObjectPool<ParticleImage>> _particlePool;
    std::shared_ptr<ObjectPool<SceneObject>> _tempItemPool;
    bool _initialized = false;
    Ref<Camera> _mainCamera;
    Ref<RectTransform> _canvasRectTransform;
    Ref<PlayerEntity> _playerEntity;
    int _iconsInFlight = 0;
};

} // namespace Pelanor
