#include "game/objectives/mainquest/MapFragment.h"

#include "engine/content/Register.h"
#include "engine/core/Format.h"
#include "engine/text/Text.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleImage.h"
#include "engine/ui/RectTransform.h"
#include "game/objectives/mainquest/TreasureMapPreviews.h"
#include "game/objectives/mainquest/TreasureMapUI.h"
#include "game/ui/effects/TreasureMapUIFx.h"

namespace Pelanor::TreasureMap {

REGISTER(MapFragment, m_Map, m_MapUnlocksOnArea, m_HasItem, m_Title, m_Icon, m_SimpleItemPreviewUI, m_EditorAreaText,
         m_EditorBottleNameText, ButtonClicked);
REGISTER(MapFragmentUnlocker, m_MapFragmentObj, m_MapFragmentCanvasGroup, m_BackDropCanvasGroup, m_TextCanvasGroup,
         m_MapFragmentImage, m_BottleImage, m_CloseButton, m_ParticleSystem, m_Timeline, m_WaitBeforeFly,
         m_TreasureMapUIFx);

void MapFragment::Initialize(Ref<TreasureMapUI> map, Ref<MainQuestItem> item)
{
    if (m_HasItem && m_SimpleItemPreviewUI)
        m_SimpleItemPreviewUI->Setup(m_Title.Get(), m_Icon ? Ref<Sprite>(m_Icon) : GetMapSprite(),
                                     {this, &MapFragment::ButtonClicked});
    _mainQuestItem = item;
    if (m_EditorAreaText)
        m_EditorAreaText->SetText(Format::Composite("{0}", EnumName(m_MapUnlocksOnArea)));
    if (m_EditorBottleNameText)
        m_EditorBottleNameText->SetText(item->GetName());
    _treasureMapUI = map;
    _isCollectedAlready = item->IsDelivered();
}

void MapFragment::OnCreate() { _imageRectTransform = RectOf(this); }

void MapFragment::Start()
{
    if (m_EditorAreaText)
        m_EditorAreaText->SetObjectActive(false);
    if (m_EditorBottleNameText)
        m_EditorBottleNameText->SetObjectActive(false);
}

Ref<Sprite> MapFragment::GetMapSprite() const { return m_Map->GetSprite(); }

Ref<RectTransform> MapFragment::GetMapRectTransform() const { return _imageRectTransform; }

void MapFragment::UpdateVisual(bool delivered, bool)
{
    if (delivered && !_isCollectedAlready) {
        _isCollectedAlready = true;
        ShowNewMapCollectedPopUp();
    } else {
        m_Map->SetEnabled(delivered);
    }
}

void MapFragment::ShowNewMapCollectedPopUp() { _treasureMapUI->MapFragmentDiscovered(this); }

void MapFragment::ButtonClicked() { _treasureMapUI->HideUIAndFocusOnQuest(); }

void MapFragmentUnlocker::OnCreate()
{
    // Without the panel's own creation step it could not be shown at all.
    Base::OnCreate();
    // Kept in its parent's frame, so a canvas resized since still starts the flyer in the same place.
    _startPosition = RectOf(m_MapFragmentImage)->AnchoredPosition();
    _startSize = RectOf(m_MapFragmentImage)->SizeDelta();
}

void MapFragmentUnlocker::PrepareToUnlock()
{
    m_BackDropCanvasGroup->SetAlpha(0);
    m_TextCanvasGroup->SetAlpha(0);
}

void MapFragmentUnlocker::UnlockFragment(Ref<MapFragment> fragment, Action onMapFocused, Action onCompleted)
{
    IsPlaying = true;
    _mapFragment = fragment;
    _onCompletedUnlockedFragmentAction = std::move(onCompleted);
    m_MapFragmentObj->SetActive(true);
    m_CloseButton->SetInteractable(false);
    InstantShow();

    const Ref<RectTransform> flyer = RectOf(m_MapFragmentImage);
    flyer->SetAnchoredPosition(_startPosition);
    flyer->SetLocalScale(Vec3(1));
    flyer->SetSizeDelta(_startSize);
    m_BottleImage->SetSprite(fragment->GetMainQuestItem()->GetIcon());
    m_MapFragmentImage->SetSprite(fragment->GetMapSprite());

    m_MapFragmentCanvasGroup->SetAlpha(0);
    m_BackDropCanvasGroup->SetAlpha(1);
    m_BackDropCanvasGroup->SetObjectActive(true);
    m_TextCanvasGroup->SetAlpha(1);
    m_TextCanvasGroup->SetObjectActive(true);
    m_BottleImage->SetObjectActive(true);
    StartBound(Discover(fragment, std::move(onMapFocused)));
}

Routine MapFragmentUnlocker::Discover(Ref<MapFragment> fragment, Action onMapFocused)
{
    m_Timeline->Play();
    if (m_TreasureMapUIFx)
        m_TreasureMapUIFx->Play();
    co_await Tween::Fade(m_MapFragmentCanvasGroup, 1, 0.35f).Unscaled();
    onMapFocused();
    co_await RealSeconds(m_WaitBeforeFly);
    const Tween backdrop = Tween::Fade(m_BackDropCanvasGroup, 0.6f, 0.5f).Unscaled();
    Tween::Fade(m_TextCanvasGroup, 0, 0.5f).Unscaled();
    co_await backdrop;
    co_await JoinFlySequence(*fragment).Unscaled();
}

void MapFragmentUnlocker::PlayParticle()
{
    m_ParticleSystem->GetTransform()->SetPosition(_targetWorldPosition);
    m_ParticleSystem->Stop();
    m_ParticleSystem->Play();
}

void MapFragmentUnlocker::FragmentDiscoveredCompleted()
{
    _mapFragment->UpdateVisual(true);
    m_BackDropCanvasGroup->SetObjectActive(false);
    m_TextCanvasGroup->SetObjectActive(false);
    m_MapFragmentCanvasGroup->SetAlpha(0);
    m_MapFragmentObj->SetActive(false);
    // Left shown, it would count as an open screen for good, and whatever waits for no screen to be open would wait on.
    InstantHide();
    IsPlaying = false;
    if (_onCompletedUnlockedFragmentAction)
        _onCompletedUnlockedFragmentAction();
}

Sequence MapFragmentUnlocker::JoinFlySequence(const MapFragment& fragment)
{
    const Ref<RectTransform> flyer = RectOf(m_MapFragmentImage);
    const Ref<RectTransform> target = fragment.GetMapRectTransform();
    _targetWorldPosition = target->Position();
    // Matches the piece's size on the map whatever scales lie between the two.
    const Vec3 scale = target->WorldScale() / flyer->WorldScale() * flyer->LocalScale();
    // The tween moves the size delta, which under stretched anchors is less than the drawn size by their span: the
    // delta aimed at is the one that draws the flyer at the piece's size.
    const Vec2 size = target->Size() + flyer->SizeDelta() - flyer->Size();
    // The flyer lands with a burst and a small bounce before the map's own piece takes its place.
    return Sequence::Create(this)
        .Append(Tween::Move(flyer, _targetWorldPosition, 1).SetEase(Ease::OutQuad))
        .Join(Tween::Scale(flyer, scale, 1).SetEase(Ease::OutQuad))
        .Join(Tween::Size(flyer, size, 1).SetEase(Ease::OutQuad))
        .Join(Tween::Fade(m_BackDropCanvasGroup, 0, 1).SetEase(Ease::OutQuad))
        .AppendCallback(this, &MapFragmentUnlocker::PlayParticle)
        .Append(Tween::PunchScale(flyer, scale * 0.2f, 0.15f, 1, 0.5f))
        .AppendInterval(0.2f)
        .AppendCallback(this, &MapFragmentUnlocker::FragmentDiscoveredCompleted)
        .OnComplete(this, [this] { m_CloseButton->SetInteractable(true); });
}

} // namespace Pelanor::TreasureMap
