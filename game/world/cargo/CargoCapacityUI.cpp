/*
 * Shows the hold of `CargoStorage` as a sliding bar, a line of text and a row for each kind
 * carried. The bar and the text are polled from the hold each frame, while rows come and go only
 * when the hold calls in. Each row then reads its own amount from the map it was given. A refused
 * pickup arrives as an event and shakes the bar.
 */
#include "game/world/cargo/CargoCapacityUI.h"

#include "engine/content/Register.h"
#include "engine/core/Format.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "game/world/cargo/CargoStorage.h"

namespace Pelanor {

REGISTER(CargoCapacityUI, m_Slider, m_CapacityText, m_CargoStr, m_CargoFullStr, m_ShakeParent, m_CargoStorage,
         m_FillImage, m_FillImageStorageFullColor, m_ShakeInterval, m_NoSpaceAnimation, m_CargoItemUIList,
         m_LayoutGroup);

void CargoCapacityUI::OnCreate()
{
    UIPanel::OnCreate();
    // Done here and not in `Start`, since the hold loads its goods and fills the rows in its own
    // `Start`.
    ClearAllCargoItem();
    PlayShow();
    m_NoSpaceAnimation.Initialize();
}

void CargoCapacityUI::Start()
{
    UIPanel::Start();
    // It comes with the crab, but must not turn, grow or vanish with it.
    GetTransform()->SetParent(nullptr);
    // Lets the first refusal shake the bar as soon as a frame has passed, without waiting out an
    // interval.
    _shakeTime = m_ShakeInterval;
    _fillImageInitialColor = m_FillImage->GetColor();
    m_CargoStorage->CargoFullCheckEvent.Subscribe(this, &CargoCapacityUI::Shake);
    m_NoSpaceAnimation.OnNoTextAnimationShown.Subscribe(this, [this] { OnNoTextAnimationShown.Raise(); });
    // The numbers stay, but the word for cargo must follow a change of language.
    Localization::OnLocaleChanged().Subscribe(this, [this] { _currentStorage = _storageCapacity = -1; });
}

void CargoCapacityUI::Destroy()
{
    m_CargoStorage->CargoFullCheckEvent.UnsubscribeAll(this);
    m_NoSpaceAnimation.OnNoTextAnimationShown.UnsubscribeAll(this);
}

void CargoCapacityUI::Update()
{
    m_NoSpaceAnimation.ProcessUpdate();
    m_FillImage->SetColor(m_CargoStorage->IsStorageFull() ? m_FillImageStorageFullColor : _fillImageInitialColor);
    RefreshText();

    const float value = m_Slider->Value();
    // Closes a share of the gap that grows with the frame time. From 0.2 towards 0.8, a frame of
    // 0.025 s covers half and gives 0.5; from 0.05 s on, the bar goes all the way and cannot
    // overshoot.
    m_Slider->SetValue(value + (m_CargoStorage->StorageProgression() - value) *
                                   std::min(1.0f, std::max(0.0f, Time::Delta() * 20)));
    _shakeTime += Time::Delta();
}

// The numbered text is rebuilt only when a number differs from the one last shown. The -1 set on a
// change of language matches no real count, so it forces a rebuild.
void CargoCapacityUI::RefreshText()
{
    const CargoStorage& storage = *m_CargoStorage;
    if (storage.IsInfinite()) {
        if (!_isInfinite) {
            _cargoText = R"(<sprite name="infinity">)";
            _isInfinite = true;
        }
    } else if (storage.IsStorageFull()) {
        // Fetched anew every frame while the hold is full, so this word follows the language
        // without a comparison.
        _cargoText = m_CargoFullStr.Get();
        _currentStorage = storage.CurrentStorage();
        _isInfinite = false;
    } else if (_isInfinite || storage.CurrentStorage() != _currentStorage ||
               storage.StorageCapacity() != _storageCapacity) {
        _currentStorage = storage.CurrentStorage();
        _storageCapacity = storage.StorageCapacity();
        _cargoText = Format::Composite("{0} ({1}/{2})", m_CargoStr.Get(), _currentStorage, _storageCapacity);
        _isInfinite = false;
    }
    m_CapacityText->SetText(_cargoText);
}

void CargoCapacityUI::Shake()
{
    // Refusals can come in quick succession. With an interval of 2, one that comes 1.5 s after a
    // shake is ignored and one at 2.1 s shakes again.
    if (_shakeTime <= m_ShakeInterval)
        return;
    _shakeTime = 0;
    // The closing move ends at the anchored position zero, so that must be the resting place of
    // `m_ShakeParent`.
    Tween::ShakeAnchored(m_ShakeParent, Vec2(20, 0), 0.4f, 15, 0).OnComplete(this, [this] {
        Tween::AnchoredMove(m_ShakeParent, Vec2(0), 0.1f);
    });
}

void CargoCapacityUI::AddCargoItem(Ref<ICollectibleItemData> item, const CollectibleItemDataToAmount& amounts)
{
    // There is no check for a kind already shown: adding it twice would take two rows. The row
    // keeps the address of `amounts`, so a temporary map must not be passed.
    const auto free = std::ranges::find_if(m_CargoItemUIList, [](const auto& row) { return !row->IsInitialized; });
    if (free == m_CargoItemUIList.end())
        return;
    (*free)->Initialize(item, amounts);
    (*free)->SetObjectActive(true);
    RebuildLayout();
}

void CargoCapacityUI::RemoveCargoItem(Ref<ICollectibleItemData> item)
{
    // `Clear` leaves `TargetItemData` set, so without the `IsInitialized` test a freed row could
    // be found in place of the live one.
    const auto bound = std::ranges::find_if(
        m_CargoItemUIList, [item](const auto& row) { return row->IsInitialized && row->TargetItemData == item; });
    if (bound != m_CargoItemUIList.end())
        (*bound)->Clear();
    RebuildLayout();
}

// Marked rather than switched on for a few frames: a group lays out only when marked, and one switched off stops
// measuring for its parent, which would shrink the fitted rows.
void CargoCapacityUI::RebuildLayout() { m_LayoutGroup->MarkDirty(); }

void CargoCapacityUI::ClearAllCargoItem()
{
    // Clearing also drops the row's pointer to its map, so its `Update` stops reading amounts.
    for (const Ref<CargoItemUI>& row : m_CargoItemUIList)
        row->Clear();
}

} // namespace Pelanor
