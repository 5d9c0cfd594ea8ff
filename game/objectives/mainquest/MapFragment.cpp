#include "game/objectives/mainquest/MapFragment.h"

#include "engine/content/Register.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleImage.h"
#include "engine/ui/RectTransform.h"
#include "game/objectives/mainquest/TreasureMapPreviews.h"
#include "game/objectives/mainquest/TreasureMapUI.h"
#include "game/ui/effects/TreasureMapUIFx.h"

namespace Pelanor {

REGISTER(MapFragment, m_Map, m_MapUnlocksOnArea, m_HasItem, m_Title, m_Icon, m_SimpleItemPreviewUI, ButtonClicked);
REGISTER(MapFragmentUnlocker, m_MapFragmentObj, m_MapFragmentCanvasGroup, m_BackDropCanvasGroup, m_TextCanvasGroup,
         m_MapFragmentImage, m_BottleImage, m_CloseButton, m_ParticleSystem, m_Timeline, m_WaitBeforeFly,
         m_TreasureMapUIFx);

void MapFragment::Initialize(Ref<TreasureMapUI> map, Ref<MainQuestItem> item)
{
    if (m_HasItem && m_SimpleItemPreviewUI)
        m_SimpleItemPreviewUI->Setup(m_Title.Get(), m_Icon ? Ref<Sprite>(m_Icon) : GetMapSprite(),
                                     {this, &MapFragment::ButtonClicked});
    _treasureMapUI = map;
    _mainQuestItem = item;
    _isCollectedAlready = item->IsDelivered();
    m_Map->SetEnabled(_isCollectedAlready);
}

Ref<Sprite> MapFragment::GetMapSprite() const { return m_Map->GetSprite(); }

void MapFragment::UpdateVisual(bool delivered)
{
    if (delivered && !std::exchange(_isCollectedAlready, true))
        _treasureMapUI->MapFragmentDiscovered(this);
    else
        m_Map->SetEnabled(delivered);
}

void MapFragment::ButtonClicked() { _treasureMapUI->HideUIAndFocusOnQuest(); }

void MapFragmentUnlocker::OnCreate()
{
    Base::OnCreate();
    _startPosition = RectOf(m_MapFragmentImage)->AnchoredPosition();
    _startSize = RectOf(m_MapFragmentImage)->SizeDelta();
}

void MapFragmentUnlocker::UnlockFragment(Ref<MapFragment> fragment, Action onMapFocused, Action onCompleted)
{
    IsPlaying = true;
    InstantShow();
    m_MapFragmentObj->SetActive(true);
    m_CloseButton->SetInteractable(false);

    const Ref<RectTransform> flyer = RectOf(m_MapFragmentImage);
    flyer->SetAnchoredPosition(_startPosition);
    flyer->SetSizeDelta(_startSize);
    flyer->SetLocalScale(Vec3(1));
    m_MapFragmentImage->SetSprite(fragment->GetMapSprite());
    m_BottleImage->SetSprite(fragment->GetMainQuestItem()->GetIcon());
    m_MapFragmentCanvasGroup->SetAlpha(0);
    m_BackDropCanvasGroup->SetAlpha(1);
    m_TextCanvasGroup->SetAlpha(1);
    StartBound(Discover(fragment, onMapFocused, onCompleted));
}

Routine MapFragmentUnlocker::Discover(Ref<MapFragment> fragment, Action onMapFocused, Action onCompleted)
{
    m_Timeline->Play();
    if (m_TreasureMapUIFx)
        m_TreasureMapUIFx->Play();
    co_await Tween::Fade(m_MapFragmentCanvasGroup, 1, 0.35f).Unscaled();
    onMapFocused();
    co_await RealSeconds(m_WaitBeforeFly);
    Tween::Fade(m_TextCanvasGroup, 0, 0.5f).Unscaled();
    co_await Tween::Fade(m_BackDropCanvasGroup, 0.6f, 0.5f).Unscaled();
    co_await JoinFlySequence(*fragment).Unscaled();

    // The flyer lands with a burst and a small bounce before the map's own piece takes its place.
    const Ref<Transform> flyer = m_MapFragmentImage->GetTransform();
    m_ParticleSystem->GetTransform()->SetPosition(fragment->Map()->GetTransform()->Position());
    m_ParticleSystem->Play();
    co_await Tween::PunchScale(flyer, flyer->LocalScale() * 0.2f, 0.15f, 1, 0.5f).Unscaled();
    co_await RealSeconds(0.2f);
    fragment->UpdateVisual(true);
    m_MapFragmentCanvasGroup->SetAlpha(0);
    m_MapFragmentObj->SetActive(false);
    InstantHide();
    m_CloseButton->SetInteractable(true);
    IsPlaying = false;
    onCompleted();
}

Sequence MapFragmentUnlocker::JoinFlySequence(const MapFragment& fragment)
{
    const Ref<RectTransform> flyer = RectOf(m_MapFragmentImage);
    const Ref<RectTransform> target = RectOf(fragment.Map());
    // Matches the piece's size on the map whatever scales lie between the two.
    const Vec3 scale = target->WorldScale() / flyer->WorldScale() * flyer->LocalScale();
    return Sequence::Create(this)
        .Append(Tween::Move(flyer, target->Position(), 1).SetEase(Ease::OutQuad))
        .Join(Tween::Scale(flyer, scale, 1).SetEase(Ease::OutQuad))
        .Join(Tween::Size(flyer, target->Size(), 1).SetEase(Ease::OutQuad))
        .Join(Tween::Fade(m_BackDropCanvasGroup, 0, 1).SetEase(Ease::OutQuad));
}

} // namespace Pelanor
