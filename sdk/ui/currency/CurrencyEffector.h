#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "sdk/Prelude.h"

namespace Engine {
class CanvasGroup;
class Image;
class Sprite;
} // namespace Engine

namespace Orvanta::UI {

/// One pooled icon of the fly-in effect. A part that is missing reads as zero and ignores writes.
class CurrencyParticle : public Component {
    ENGINE_TYPE(CurrencyParticle, Component)

public:
    /// Parks it far off screen, hidden and free.
    void Init();

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 size);
    Vec3 LocalScale() const;
    void SetLocalScale(Vec3 scale);
    Ref<Sprite> IconSprite() const;
    void SetIconSprite(Ref<Sprite> sprite);
    float Alpha() const;
    void SetAlpha(float alpha);
    bool IsUsed() const { return _isUsed; }

    OptionalRef<RectTransform> _rectTransform;
    OptionalRef<Image> _icon;
    OptionalRef<CanvasGroup> _group;

private:
    // Only the effector marks an icon taken; to everyone else the flag is read only.
    friend class CurrencyEffector;
    void SetUsed(bool used) { _isUsed = used; }

    bool _isUsed = false;
};

/// Called when the icons start to fly in, with the shortest and longest flight.
using OnPlayAbsorb = Callback<float, float>;

/// Bursts pooled icons out of a spread point, holds them until the slowest has arrived, then flies them all into an
/// absorb point, raising an event as each lands.
class CurrencyEffector : public Component {
    ENGINE_TYPE(CurrencyEffector, Component)

public:
    struct SpreadInfo {
        Ref<CurrencyParticle> Partial;
        Vec2 SpreadEndPoint{0};
        float SpraedTimeLength = 0;
        float AbsorbDist = 0;
        Vec2 AbosrbEndPoint{0};
    };

    void Init();
    void Play(int count, OnPlayAbsorb onPlayAbsorb, Ref<Transform> spreadPoint);
    void Play(int count, OnPlayAbsorb onPlayAbsorb, Action onFinishAbsorb, Ref<Transform> spreadPoint);
    void Play(Ref<Sprite> iconSprite, Vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb, Ref<Transform> spreadPoint);
    void Play(Ref<Sprite> iconSprite, Vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb, Action onFinishAbsorb,
              Ref<Transform> spreadPoint);
    void HideAllParticle();
    void SetSpreadPoint_FromUI(Vec3 worldPosition);
    void SetAbsorbPoint_FromUI(Vec3 worldPosition);
    Event<>& OnAbsorbParticle() { return _onAbsorbPartial; }

    bool _autoInitOnStart = false;
    int _particleCount = 100;
    bool _autoGenerate = true;
    int _autoGenerateCount = 50;
    int _autoGenerateMaxCount = 300;
    OptionalRef<CurrencyParticle> _particleOrigin;
    std::vector<Ref<CurrencyParticle>> _particleList;
    float _spread_MinDistance = 30, _spread_MaxDistance = 130;
    float _spread_MinTimeLength = 0.2f, _spread_MaxTimeLength = 0.45f;
    float _spread_StartScale = 0.7f, _spread_EndScale = 0.7f;
    float _spread_FinishWaitTime = 0;
    Curve _spread_MoveCurve = Curve::Linear(), _spread_ScaleCurve = Curve::Linear();
    OptionalRef<RectTransform> _spread_CenterPoint;
    float _absorb_MinTimeLength = 0.3f, _absorb_MaxTimeLength = 0.7f;
    float _absorb_EndScale = 1;
    Curve _absorb_MoveCurve = Curve::Linear(), _absorb_ScaleCurve = Curve::Linear();
    OptionalRef<RectTransform> _absorb_CenterPoint;
    Event<> _onAbsorbPartial;

    const std::vector<Ref<CurrencyParticle>>& Particles() const { return _particleList; }
    int UsedCount() const;

private:
    void Start() override;
    void OnEnable() override { _isActivated = true; }
    void OnDisable() override;

    struct Layout {
        std::vector<SpreadInfo> infos;
        float longestSpread = std::numeric_limits<float>::lowest();
        float nearest = std::numeric_limits<float>::max();
        float farthest = std::numeric_limits<float>::lowest();
    };

    Routine PlayRoutine(Ref<Sprite> iconSprite, Vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
                        Action onFinishAbsorb);
    Layout Calc_PlayInfos(Ref<Sprite> iconSprite, Vec2 iconSize, int count, Vec2 centre, Vec2 absorb);
    void Place(Layout& layout, const Ref<CurrencyParticle>& icon, float& angle, Vec2 centre, Vec2 absorb,
               Ref<Sprite> iconSprite, Vec2 iconSize);
    Ref<CurrencyParticle> Grow();
    Routine Burst(SpreadInfo info);
    Routine FlyIn(Ref<CurrencyParticle> icon, float duration, Vec2 end);
    Vec2 Calc_WorldToAnchoredPos(const Ref<RectTransform>& target) const;

    int _lastUsedPartialIndex = 0;
    bool _isActivated = false;
    OptionalRef<RectTransform> _rtf;
    OptionalRef<RectTransform> _calcSupportRTF;
};

} // namespace Orvanta::UI
