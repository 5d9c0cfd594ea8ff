/*
 * Shows a long list through a small set of pooled views: those that leave the visible range go
 * back to a queue for their type, and those that enter are taken from it, bound to data and
 * placed. Item sizes are measured from copies of the templates and summed into tables that give
 * positions, the visible range and the content size. An edit therefore updates types and sizes
 * first, then the sums, the content size and the views. In looping mode the content holds repeated
 * copies of the list, and view indices run on past the item count.
 */
#include "sdk/ui/scrollview/CustomScrollView.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace Orvanta::UI::ScrollView {

REGISTER(ScrollItemComponent, _itemSpacing, _onUpdateDataWithIndex, _onUpdateDataWithItem);
REGISTER(ScrollRectDragProxy);
REGISTER(CustomScrollView, _scrollRect, _content, _direction, _defaultItemWidth, _defaultItemHeight, _maxItemWidth,
         _maxItemHeight, _spacing, _crossAxisAlignment, _isGridMode, _gridColumnCount, _gridRowSpacing,
         _crossAxisScrollMode, _isDynamicColumnMode, _enableSnap, _snapDuration, _snapCurve, _enableFocusScaling,
         _focusScale, _unfocusScale, _focusIndexPosition, _enableDynamicContentExpansion, RefreshAll, ClearAll);

namespace Utility = CustomScrollViewUtility;

// --- ScrollItemComponent ---

Ref<RectTransform> ScrollItemComponent::GetRect()
{
    if (!m_Rect)
        m_Rect = RectOf(this);
    return m_Rect;
}

void ScrollItemComponent::OnSpawn()
{
    SetObjectActive(true);
    GetRect();
}

void ScrollItemComponent::OnDespawn()
{
    SetObjectActive(false);
    // Besides dropping the data, this marks the index and the cached type as unset with -1;
    // `ReturnToPool` takes a negative cached type to mean that it must look the type up.
    _currentData.reset();
    _dataIndex = -1;
    _cachedItemType = -1;
}

void ScrollItemComponent::UpdateData(std::any data)
{
    // Stored before either event is raised. The index event carries `_dataIndex`, so
    // `SetDataIndex` has to be called before this; in looping mode that index can lie beyond the
    // item count.
    _currentData = std::move(data);
    _onUpdateDataWithIndex.Raise(_dataIndex);
    _onUpdateDataWithItem.Raise(_currentData);
}

void ScrollRectDragProxy::OnCreate()
{
    const Ref<Engine::ScrollView> view = GetComponent<Engine::ScrollView>();
    if (!view)
        return;
    view->OnDragBegan.Subscribe(this, [this](const PointerEvent& event) {
        if (OnBeginDragEvent.HasSubscribers())
            OnBeginDragEvent.Raise(event);
    });
    view->OnDragEnded.Subscribe(this, [this](const PointerEvent& event) {
        if (OnEndDragEvent.HasSubscribers())
            OnEndDragEvent.Raise(event);
    });
}

// --- Set-up ---

void CustomScrollView::Init(std::shared_ptr<ItemTypeList> itemTypes, DataSource getDataItem,
                            std::shared_ptr<TemplateMap> templateMap)
{
    // A second `Init` first lets go of everything from the first. `Release` empties the list and
    // map it held, so passing the same two objects again would hand over empty ones; make new ones
    // for each call.
    if (_isInitialized)
        Release();
    if (!itemTypes)
        return Log::Warning("[InfiniteScrollView] itemTypes가 null 또는 비어있습니다.");
    _itemTypes = itemTypes;
    if (!templateMap)
        return Log::Warning("[InfiniteScrollView] templateMap가 null 또는 비어있습니다.");
    _templateMap = templateMap;
    _getDataItem = std::move(getDataItem);

    bool valid = !_templateMap->empty();
    // One null template rejects the whole map, and the early return leaves `_isInitialized` false,
    // so later edits are refused.
    for (const auto& [itemType, itemTemplate] : *_templateMap)
        if (!itemTemplate) {
            Log::Warning("[InfiniteScrollView] ItemType {}의 템플릿이 null입니다.", itemType);
            valid = false;
            break;
        }
    if (!valid)
        return Log::Warning(
            "[InfiniteScrollView] Item Templates 설정이 유효하지 않습니다. 최소 1개 이상의 템플릿이 필요합니다.");

    // `MakeLayoutConfig` reads the cross-axis size that `MakeConfig` stores in `_config`, so the
    // two cannot trade places.
    _config = MakeConfig();
    _layoutConfig = MakeLayoutConfig();
    if (!_layoutConfig.IsValid())
        return Log::Warning("[InfiniteScrollView] LayoutConfig이 유효하지 않습니다.");

    // Sets the anchors on the templates themselves, before anything is copied, so measured copies
    // and pooled views inherit them.
    for (const auto& [itemType, itemTemplate] : *_templateMap)
        AnchorItem(*itemTemplate->GetRect());
    for (const auto& entry : *_templateMap) {
        // Indexing creates the queue for this type; `GetFromPool` and `ReturnToPool` both give up
        // on a type without one. With a count of 0 `Prewarm` returns at once, so the queues start
        // empty and fill as views are returned.
        _poolMap[entry.first].clear();
        Prewarm(entry.first, 0);
    }

    _itemSizes.clear();
    _cumulativeSizes.clear();
    _rowHeights.clear();
    _rowCumulativeHeights.clear();
    _rowColumnCounts.clear();
    // Each step reads what the one before wrote: measured sizes feed the sums, and the sums feed
    // the content size and the first visible range.
    PreMeasureAllItems();
    RebuildSizeTables();

    if (_scrollRect) {
        _scrollRect->OnValueChanged.Subscribe(this, &CustomScrollView::OnScrollValueChanged);
        _dragProxy = _scrollRect->GetSceneObject()->GetOrAddComponent<ScrollRectDragProxy>();
        _dragProxy->OnBeginDragEvent.Subscribe(this, &CustomScrollView::OnBeginDrag);
        _dragProxy->OnEndDragEvent.Subscribe(this, &CustomScrollView::OnEndDrag);
        if (_scrollRect->Movement != ScrollMovement::Clamped)
            Log::Warning("[InfiniteScrollView] The scroll container's movement is elastic or unrestricted; scrolling "
                         "past the ends can misplace items. Clamped movement is recommended.");
    }

    AnchorContent();
    UpdateContentSize();
    UpdateScrollRectSettings();
    SetContentInitialPosition();

    _isInitialized = true;
    _loopContentMultiplier = DEFAULT_LOOP_MULTIPLIER;
    _lastScrollPosition = 0;
    _scrollRectTransform = _scrollRect ? RectOf(_scrollRect) : nullptr;
    RefreshVisibleItems();
}

void CustomScrollView::Release()
{
    if (!_isInitialized)
        return;
    if (_scrollRect) {
        _scrollRect->OnValueChanged.Unsubscribe(this, &CustomScrollView::OnScrollValueChanged);
        if (_dragProxy) {
            _dragProxy->OnBeginDragEvent.Unsubscribe(this, &CustomScrollView::OnBeginDrag);
            _dragProxy->OnEndDragEvent.Unsubscribe(this, &CustomScrollView::OnEndDrag);
            _dragProxy = nullptr;
        }
    }
    // The views go into the pools first, so that the loop below destroys them along with the idle
    // ones.
    for (const Ref<ScrollItemComponent>& item : _visibleItems)
        ReturnToPool(item);
    _visibleItems.clear();
    for (auto& [itemType, queue] : _poolMap) {
        for (const Ref<ScrollItemComponent>& item : queue)
            if (item)
                Destroy(item->GetSceneObject());
        queue.clear();
    }
    _poolMap.clear();

    // The caller's own list and map are emptied: they are the model.
    if (_itemTypes)
        _itemTypes->clear();
    if (_templateMap)
        _templateMap->clear();
    _runtimeTemplateMap.clear();
    _getDataItem = nullptr;

    _isInitialized = false;
    _isScrolling = false;
    _currentVisibleStart = _currentVisibleEnd = -1;
    _loopContentMultiplier = DEFAULT_LOOP_MULTIPLIER;
    _lastScrollPosition = 0;
    _scrollRectTransform = nullptr;
    _visibleItemIndices.clear();
    _reusableItemScales.clear();
    _reusableItemCenters.clear();
    _itemSizes.clear();
    _cumulativeSizes.clear();
    _rowHeights.clear();
    _rowCumulativeHeights.clear();
    _rowColumnCounts.clear();
    _tempMeasureItems.clear();
    StopPositionAnimation();
}

void CustomScrollView::OnCreate()
{
    // Sized once here; from then on the collections are only emptied, so scrolling does not allocate.
    _visibleItems.reserve(20);
    _visibleItemIndices.reserve(20);
    _itemSizes.reserve(100);
    _cumulativeSizes.reserve(100);
    _rowHeights.reserve(50);
    _rowCumulativeHeights.reserve(50);
    _tempMeasureItems.reserve(50);
    _reusableItemScales.reserve(30);
    _reusableItemCenters.reserve(30);
}

void CustomScrollView::OnDestroy() { StopPositionAnimation(); }

void CustomScrollView::RegisterTemplate(int itemType, Ref<ScrollItemComponent> itemTemplate)
{
    if (!itemTemplate)
        return Log::Warning("[InfiniteScrollView] RegisterTemplate: ItemType {}의 템플릿이 null입니다.", itemType);
    _runtimeTemplateMap[itemType] = itemTemplate;
}

void CustomScrollView::RegisterTemplates(const TemplateMap* templateMap)
{
    if (!templateMap)
        return Log::Warning("[InfiniteScrollView] RegisterTemplates: templateMap이 null입니다.");
    for (const auto& [itemType, itemTemplate] : *templateMap) {
        if (!itemTemplate) {
            Log::Warning("[InfiniteScrollView] RegisterTemplates: ItemType {}의 템플릿이 null입니다.", itemType);
            continue;
        }
        _runtimeTemplateMap[itemType] = itemTemplate;
    }
}

bool CustomScrollView::HasTemplate(int itemType) const
{
    const auto held = [itemType](const TemplateMap& map) {
        const auto found = map.find(itemType);
        return found != map.end() && found->second;
    };
    return (_templateMap && held(*_templateMap)) || held(_runtimeTemplateMap);
}

// --- Measuring ---

Vec2 CustomScrollView::MeasureCopy(const Ref<ScrollItemComponent>& itemTemplate, int dataIndex, bool& valid)
{
    // Builds a copy under the content, binds it to the item's real data while inactive, then
    // activates it and forces a layout, so the size reflects what the item shows. A width or
    // height of zero or less sets `valid` to false and gives the default size. The copy is left in
    // `_tempMeasureItems`, and the caller has to destroy it.
    const Ref<ScrollItemComponent> copy = Instantiate(itemTemplate, _content);
    copy->SetObjectActive(false);
    _tempMeasureItems.push_back(copy);
    copy->SetDataIndex(dataIndex);
    copy->UpdateData(DataFor(dataIndex));
    copy->OnSpawn();
    Layout::Flush();
    Layout::RebuildNow(copy->GetRect());
    const Vec2 size = copy->GetRect()->Size();
    valid = size.x > 0 && size.y > 0;
    return valid ? size : DefaultSize();
}

void CustomScrollView::PreMeasureAllItems()
{
    if (!_itemTypes || _itemTypes->empty() || !_content || !_templateMap || _templateMap->empty())
        return;
    _tempMeasureItems.clear();
    // One measurement stands for each type: for types 0, 1, 0, 1 two copies are made, and items 2
    // and 3 take the stored sizes. `SpawnItem` later replaces an estimate with the size of the
    // live view.
    std::unordered_map<int, Vec2> measured;
    for (int i = 0; i < Count(*_itemTypes); ++i) {
        const int itemType = (*_itemTypes)[i];
        const auto found = _templateMap->find(itemType);
        if (found == _templateMap->end() || !found->second) {
            _itemSizes[i] = DefaultSize();
            continue;
        }
        if (const auto cached = measured.find(itemType); cached != measured.end()) {
            _itemSizes[i] = cached->second;
            continue;
        }
        bool valid = true;
        const Vec2 size = MeasureCopy(found->second, i, valid);
        if (!valid)
            Log::Warning("[InfiniteScrollView] 아이템 {}의 크기가 유효하지 않습니다. 기본값을 사용합니다.", i);
        measured[itemType] = _itemSizes[i] = size;
        RaiseMaxSize(size);
    }
    for (const Ref<ScrollItemComponent>& copy : _tempMeasureItems)
        if (copy) {
            copy->OnDespawn();
            Destroy(copy->GetSceneObject());
        }
    _tempMeasureItems.clear();
}

Vec2 CustomScrollView::MeasureItemSizeForType(int itemType, int dataIndex)
{
    // Looks in the map from `Init` first and then among the templates registered apart from it, so
    // the first wins where both have the type. A type in neither, or a missing content rect,
    // yields the default size with a warning.
    Ref<ScrollItemComponent> itemTemplate;
    if (_templateMap)
        if (const auto found = _templateMap->find(itemType); found != _templateMap->end())
            itemTemplate = found->second;
    if (!itemTemplate)
        if (const auto found = _runtimeTemplateMap.find(itemType); found != _runtimeTemplateMap.end())
            itemTemplate = found->second;
    if (!itemTemplate || !_content) {
        Log::Warning("[InfiniteScrollView] ItemType {}의 템플릿을 찾을 수 없습니다. 기본값을 반환합니다.", itemType);
        return DefaultSize();
    }
    bool valid = true;
    const Vec2 size = MeasureCopy(itemTemplate, dataIndex, valid);
    if (!valid)
        Log::Warning("[InfiniteScrollView] MeasureItemSizeForType: 아이템 {}의 측정 크기가 유효하지 않습니다. 기본값을 "
                     "사용합니다.",
                     dataIndex);
    for (const Ref<ScrollItemComponent>& copy : _tempMeasureItems)
        if (copy) {
            copy->OnDespawn();
            Destroy(copy->GetSceneObject());
        }
    _tempMeasureItems.clear();
    return size;
}

Vec2 CustomScrollView::GetItemSize(int index) const
{
    // An item not yet measured counts with the default size, so a table can be summed before each
    // item has an entry.
    const auto found = _itemSizes.find(index);
    return found != _itemSizes.end() ? found->second : DefaultSize();
}

void CustomScrollView::RaiseMaxSize(Vec2 size)
{
    _config.MaxItemWidth = std::max(_config.MaxItemWidth, size.x);
    _config.MaxItemHeight = std::max(_config.MaxItemHeight, size.y);
}

void CustomScrollView::UpdateItemSize(int index, float width, float height)
{
    const Vec2 size(width, height);
    _itemSizes[index] = size;
    RaiseMaxSize(size);
    RebuildSizeTables();
}

void CustomScrollView::RebuildSizeTables()
{
    const int n = TotalItemCount();
    if (n == 0) {
        _cumulativeSizes.clear();
        _rowHeights.clear();
        _rowCumulativeHeights.clear();
        _rowColumnCounts.clear();
        return;
    }
    // Adds up row extents without the spacing between rows: heights 100, 80 and 120 give 100, 180
    // and 300.
    const auto runningSums = [this] {
        _rowCumulativeHeights.clear();
        float sum = 0;
        for (int row = 0; row < Count(_rowHeights); ++row)
            _rowCumulativeHeights.push_back(sum += _rowHeights[row]);
    };
    if (_isDynamicColumnMode) {
        _rowHeights.clear();
        _rowCumulativeHeights.clear();
        _rowColumnCounts.clear();
        const Ref<RectTransform> viewport = ViewportRect();
        const float available = viewport ? CrossOf(viewport->Size()) : _config.ViewportCrossAxisSize;
        const float gap = _gridRowSpacing;
        int row = 0;
        // Packs items into a row until the next one would not fit. With 500 available, a gap of 10
        // and items 200 wide, the widths run 200, 410, 620, so two fit and the third opens the
        // next row. The gap counts only between items, and the row is as tall as its tallest.
        for (int start = 0; start < n; ++row) {
            float used = 0, height = 0;
            int taken = 0;
            for (int i = start; i < n; ++i) {
                const Vec2 size = GetItemSize(i);
                const float next = used + (taken > 0 ? gap : 0) + CrossOf(size);
                if (next > available)
                    break;
                used = next;
                height = std::max(height, AlongOf(size));
                ++taken;
            }
            // An item wider than the whole row gets a row to itself; without this `start` would
            // not advance and the loop would not end.
            if (taken == 0) {
                taken = 1;
                height = AlongOf(GetItemSize(start));
            }
            _rowColumnCounts[row] = taken;
            _rowHeights[row] = height;
            start += taken;
        }
        runningSums();
    } else if (_isGridMode) {
        _rowHeights.clear();
        _rowCumulativeHeights.clear();
        _rowColumnCounts.clear();
        // At least one column, which keeps the division below from failing on 0. The row count
        // rounds up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows, the last with one item.
        const int N = std::max(_config.GridColumnCount, 1);
        const int rows = (n + N - 1) / N;
        for (int row = 0; row < rows; ++row) {
            float height = 0;
            for (int i = row * N; i < std::min(row * N + N, n); ++i)
                height = std::max(height, AlongOf(GetItemSize(i)));
            _rowHeights[row] = height;
        }
        runningSums();
    } else {
        _cumulativeSizes.clear();
        _cumulativeSizes.reserve(n);
        float sum = 0;
        // Entry i is the end of item i, without spacing: sizes 100, 50 and 80 give 100, 150 and
        // 230.
        for (int i = 0; i < n; ++i)
            _cumulativeSizes.push_back(sum += AlongOf(GetItemSize(i)));
    }
}

void CustomScrollView::RebuildSizeTablesFrom(int start)
{
    const int n = TotalItemCount();
    // A table shorter than the start (emptied by a new data source, say) cannot be continued: rebuild it whole.
    if (start < 0 || start >= n || _isGridMode || _isDynamicColumnMode || start > Count(_cumulativeSizes))
        return RebuildSizeTables();
    // Picks up from the end of the item before: with sums 100, 150, 230 and a start of 2 it begins
    // at 150 and leaves the first two entries alone.
    float sum = start == 0 ? 0 : _cumulativeSizes[start - 1];
    for (int i = start; i < n; ++i) {
        sum += AlongOf(GetItemSize(i));
        if (i < Count(_cumulativeSizes))
            _cumulativeSizes[i] = sum;
        else
            _cumulativeSizes.push_back(sum);
    }
    _cumulativeSizes.resize(n);
}

// --- Edits ---

bool CustomScrollView::BeginEdit(EditKind kind, std::optional<int> index)
{
    if (!_isInitialized) {
        Log::Error("[InfiniteScrollView] Init() 호출이 필요합니다.");
        return false;
    }
    // A new item may go one past the end; only one that exists can be removed.
    const int last = TotalItemCount() - (kind == EditKind::Remove ? 1 : 0);
    // With 5 items an insertion may name 0 to 5 and a removal 0 to 4; on an empty list a removal
    // has no valid index, as `last` is -1.
    if (index && (*index < 0 || *index > last)) {
        Log::Warning("[InfiniteScrollView] 범위를 벗어난 인덱스: {} (0~{})", *index, last);
        return false;
    }
    if (_isScrolling && kind == EditKind::Add)
        Log::Warning("[InfiniteScrollView] 스크롤 중 아이템 추가는 부정확할 수 있습니다.");
    if (_isScrolling && kind == EditKind::Insert)
        Log::Warning("[InfiniteScrollView] 스크롤 중 아이템 삽입은 부정확할 수 있습니다.");
    // A running scroll or pending snap aims at a position worked out from the old layout.
    StopSnapAnimation();
    return true;
}

void CustomScrollView::AddItem(int itemType, std::optional<Vec2> customSize)
{
    if (!BeginEdit(EditKind::Add))
        return;
    if (!HasTemplate(itemType))
        return Log::Error("[InfiniteScrollView] ItemType {}의 템플릿이 등록되지 않았습니다.", itemType);
    const int index = TotalItemCount();
    // Measured while the type is not yet in the list, so `index` is the position it is about to
    // take. The data source should already hold an item there, since the measured copy is bound to
    // it.
    const Vec2 size = customSize ? *customSize : MeasureItemSizeForType(itemType, index);
    _itemTypes->push_back(itemType);
    _itemSizes[index] = size;
    Layout::Flush();
    // In a plain list the items before it keep their sums, and no live view changes its index, so
    // the plain refresh below is enough.
    RebuildSizeTablesFrom(index);
    UpdateContentSize();
    UpdateScrollRectSettings();
    RefreshVisibleItems();
}

void CustomScrollView::AddItems(const std::vector<int>& itemTypes, const std::vector<Vec2>* customSizes)
{
    if (!_isInitialized)
        return Log::Error("[InfiniteScrollView] Init() 호출이 필요합니다.");
    if (itemTypes.empty())
        return Log::Warning("[InfiniteScrollView] AddItems: itemTypes가 null 또는 비어있습니다.");
    if (!BeginEdit(EditKind::Add))
        return;
    const int start = TotalItemCount();
    for (int k = 0; k < Count(itemTypes); ++k) {
        const int itemType = itemTypes[k];
        // A type without a template is skipped, but `k` still moves on, so `customSizes` stays in
        // step with `itemTypes`: for types 0, 9, 1 with no template for 9, the third size still
        // goes to the third type.
        if (!HasTemplate(itemType)) {
            Log::Error("[InfiniteScrollView] ItemType {}의 템플릿이 등록되지 않았습니다.", itemType);
            continue;
        }
        const int index = TotalItemCount();
        _itemTypes->push_back(itemType);
        _itemSizes[index] =
            customSizes && k < Count(*customSizes) ? (*customSizes)[k] : MeasureItemSizeForType(itemType, index);
    }
    Layout::Flush();
    RebuildSizeTablesFrom(start);
    UpdateContentSize();
    UpdateScrollRectSettings();
    RefreshVisibleItems();
}

void CustomScrollView::RemoveItem(int index)
{
    if (!BeginEdit(EditKind::Remove, index))
        return;
    _itemTypes->erase(_itemTypes->begin() + index);
    if (!_isGridMode && !_isDynamicColumnMode && index < TotalItemCount())
        RebuildSizeTablesFrom(index);
    else
        RebuildSizeTables();
    UpdateContentSize();
    UpdateScrollRectSettings();
    // The visible range can have the same two numbers as before, in which case
    // `RefreshVisibleItems` alone would return early and leave the old views in place.
    RefreshAll();
}

void CustomScrollView::InsertItem(int index, int itemType, std::optional<Vec2> customSize)
{
    if (!BeginEdit(EditKind::Insert, index))
        return;
    if (!HasTemplate(itemType))
        return Log::Error("[InfiniteScrollView] ItemType {}의 템플릿이 등록되지 않았습니다.", itemType);
    _itemTypes->insert(_itemTypes->begin() + index, itemType);
    // Sizes are keyed by index and the insertion moves each later item up by one, so the table is
    // emptied and measured again by type.
    _itemSizes.clear();
    PreMeasureAllItems();
    // Written after the measuring pass, which fills each index and would overwrite it.
    if (customSize)
        _itemSizes[index] = *customSize;
    RebuildSizeTables();
    UpdateContentSize();
    UpdateScrollRectSettings();
    // Moves the content back to its initial position, so an insertion also gives up the current
    // scroll offset.
    SetContentInitialPosition();
    // Views in range would otherwise keep the data of the items that used to be at their index.
    ReleaseVisibleItems();
    RefreshVisibleItems();
}

void CustomScrollView::InsertItems(int startIndex, const std::vector<int>& itemTypes,
                                   const std::vector<Vec2>* customSizes)
{
    if (!_isInitialized)
        return Log::Error("[InfiniteScrollView] Init() 호출이 필요합니다.");
    if (itemTypes.empty())
        return Log::Warning("[InfiniteScrollView] InsertItems: itemTypes가 null 또는 비어있습니다.");
    if (!BeginEdit(EditKind::Insert, startIndex))
        return;
    _itemTypes->insert(_itemTypes->begin() + startIndex, itemTypes.begin(), itemTypes.end());
    _itemSizes.clear();
    const int inserted = Count(itemTypes);
    for (int i = 0; i < TotalItemCount(); ++i) {
        const int k = i - startIndex;
        // Each index reads only its own entry, still absent here: the others take the default size.
        _itemSizes[i] = k >= 0 && k < inserted
                            ? (customSizes && k < Count(*customSizes) ? (*customSizes)[k]
                                                                      : MeasureItemSizeForType((*_itemTypes)[i], i))
                            : GetItemSize(i);
    }
    Layout::Flush();
    RebuildSizeTables();
    UpdateContentSize();
    UpdateScrollRectSettings();
    // As for one insertion: views in range would keep the data of the items that used to be at their index.
    ReleaseVisibleItems();
    RefreshVisibleItems();
}

void CustomScrollView::ClearAll()
{
    if (!_isInitialized)
        return;
    // The list is emptied before the views are returned, which works because each view carries its
    // cached type; `ReturnToPool` could no longer look it up. The caller's list is the same object
    // and is emptied with it.
    _itemTypes->clear();
    for (const Ref<ScrollItemComponent>& item : _visibleItems)
        ReturnToPool(item);
    _visibleItems.clear();
    _currentVisibleStart = _currentVisibleEnd = -1;
    UpdateContentSize();
}

void CustomScrollView::SetDataSource(std::shared_ptr<ItemTypeList> itemTypes)
{
    // The list is shared, not copied, so later edits here change the caller's list. A null list
    // becomes an empty one, so the count and the edits still have something to work on.
    _itemTypes = itemTypes ? itemTypes : std::make_shared<ItemTypeList>();
    _loopContentMultiplier = DEFAULT_LOOP_MULTIPLIER;
    _lastScrollPosition = 0;
    _itemSizes.clear();
    _cumulativeSizes.clear();
    _rowHeights.clear();
    _rowCumulativeHeights.clear();
    _rowColumnCounts.clear();
    UpdateContentSize();
    RefreshAll();
}

void CustomScrollView::RefreshAll()
{
    if (!_isInitialized)
        return;
    _loopContentMultiplier = DEFAULT_LOOP_MULTIPLIER;
    _lastScrollPosition = 0;
    UpdateContentSize();
    // Live views are bound anew, so that none shows an item that moved or went.
    ReleaseVisibleItems();
    RefreshVisibleItems();
}

void CustomScrollView::RefreshItem(int index)
{
    if (index < 0 || !_isInitialized || index >= TotalItemCount())
        return;
    const auto found = std::ranges::find_if(
        _visibleItems, [index](const Ref<ScrollItemComponent>& item) { return item && item->DataIndex() == index; });
    // Works only on a live view, since the new size is read from its rect; an item out of view is
    // left as it was.
    if (found == _visibleItems.end())
        return;
    Layout::Flush();
    const Vec2 size = (*found)->GetRect()->Size();
    if (size.x <= 0 || size.y <= 0)
        return Log::Warning("[InfiniteScrollView] 아이템 {}의 크기가 유효하지 않습니다.", index);
    const auto stored = _itemSizes.find(index);
    if (stored == _itemSizes.end()) {
        UpdateItemSize(index, size.x, size.y);
        UpdateContentSize();
    } else if (Math::SqrLength(stored->second - size) >= 1e-10f) {
        UpdateItemSize(index, size.x, size.y);
        UpdateContentSize();
        RefreshVisibleItems();
    }
}

void CustomScrollView::SetCrossAxisAlignment(ECrossAxisAlignment alignment)
{
    if (alignment == _crossAxisAlignment)
        return;
    _crossAxisAlignment = alignment;
    if (_isInitialized)
        RefreshAll();
}

// --- Pools and views ---

int CustomScrollView::Wrapped(int index) const
{
    const int n = TotalItemCount();
    // The second step lifts the negative remainders that C++ gives for negative indices: for n =
    // 5, -1 becomes (-1 + 5) % 5 = 4, and 7 becomes 2.
    return n == 0 ? 0 : ((index % n) + n) % n;
}

std::any CustomScrollView::DataFor(int index) const { return _getDataItem ? _getDataItem(index) : std::any(); }

Ref<ScrollItemComponent> CustomScrollView::GetFromPool(int itemType)
{
    const auto queue = _poolMap.find(itemType);
    if (queue == _poolMap.end()) {
        Log::Warning("[InfiniteScrollView] 아이템 타입을 찾을 수 없습니다: {}", itemType);
        return nullptr;
    }
    // Queued references whose object has since been destroyed are dropped, and the search goes on
    // to the next.
    while (!queue->second.empty()) {
        const Ref<ScrollItemComponent> item = queue->second.front();
        queue->second.pop_front();
        if (item) {
            item->OnSpawn();
            return item;
        }
    }
    const auto found = _templateMap ? _templateMap->find(itemType) : TemplateMap::iterator();
    if (!_templateMap || found == _templateMap->end() || !found->second) {
        Log::Warning("[InfiniteScrollView] 템플릿을 찾을 수 없습니다: {}", itemType);
        return nullptr;
    }
    const Ref<ScrollItemComponent> item = Instantiate(found->second, _content);
    item->GetSceneObject()->SetName(fmt::format("ItemType_{}", itemType));
    item->OnSpawn();
    return item;
}

void CustomScrollView::ReturnToPool(const Ref<ScrollItemComponent>& item)
{
    if (!item)
        return;
    // The type cached at spawn is preferred, because the list may have been edited since and the
    // index may now name an item of another type. It must be read before `OnDespawn`, which sets
    // it to -1.
    int itemType = item->CachedItemType();
    if (itemType < 0) {
        if (TotalItemCount() == 0)
            return;
        itemType = (*_itemTypes)[Wrapped(item->DataIndex())];
        if (itemType < 0)
            return;
    }
    const auto queue = _poolMap.find(itemType);
    if (queue == _poolMap.end())
        return;
    item->OnDespawn();
    queue->second.push_back(item);
}

void CustomScrollView::Prewarm(int itemType, int count)
{
    if (!_templateMap || count < 1)
        return;
    const auto found = _templateMap->find(itemType);
    const auto queue = _poolMap.find(itemType);
    if (found == _templateMap->end() || !found->second || queue == _poolMap.end())
        return;
    for (int i = 0; i < count; ++i) {
        const Ref<ScrollItemComponent> item = Instantiate(found->second, _content);
        AnchorItem(*item->GetRect());
        item->SetObjectActive(false);
        item->OnDespawn();
        queue->second.push_back(item);
    }
}

void CustomScrollView::ReleaseVisibleItems()
{
    for (auto item = _visibleItems.rbegin(); item != _visibleItems.rend(); ++item) {
        if (!*item)
            continue;
        // Raised while the view still has its index, as `ReturnToPool` resets it. In looping mode
        // listeners get the item's own index: with 5 items, view 7 is reported as 2.
        OnItemBecameInvisible.Raise(Wrapped((*item)->DataIndex()));
        ReturnToPool(*item);
    }
    _visibleItems.clear();
    _visibleItemIndices.clear();
    // Forgetting the range keeps the next refresh from returning early as unchanged.
    _currentVisibleStart = _currentVisibleEnd = -1;
}

void CustomScrollView::RefreshVisibleItems()
{
    if (TotalItemCount() == 0)
        return;
    const VisibleRange range = CurrentRange();
    // Scrolling that stays within the same items ends here. A caller that changed what an index
    // stands for must release the views first, or they keep their old data.
    if (range.Start == _currentVisibleStart && range.End == _currentVisibleEnd)
        return;

    // Goes backwards, so that an erase does not shift entries still to be looked at. Views that
    // leave go back to the pool before new ones are spawned, which lets the same pass reuse them.
    for (int i = Count(_visibleItems) - 1; i >= 0; --i) {
        const Ref<ScrollItemComponent> item = _visibleItems[i];
        if (item && item->DataIndex() >= range.Start && item->DataIndex() <= range.End)
            continue;
        if (item) {
            OnItemBecameInvisible.Raise(Wrapped(item->DataIndex()));
            ReturnToPool(item);
        }
        _visibleItems.erase(_visibleItems.begin() + i);
    }
    _visibleItemIndices.clear();
    for (const Ref<ScrollItemComponent>& item : _visibleItems)
        _visibleItemIndices.insert(item->DataIndex());

    bool spawned = false;
    for (int index = range.Start; index <= range.End; ++index) {
        if (_visibleItemIndices.contains(index))
            continue;
        if (const Ref<ScrollItemComponent> item = SpawnItem(index)) {
            _visibleItems.push_back(item);
            OnItemBecameVisible.Raise(Wrapped(index));
            spawned = true;
        }
    }
    if (spawned)
        Layout::Flush();
    _currentVisibleStart = range.Start;
    _currentVisibleEnd = range.End;
}

Ref<ScrollItemComponent> CustomScrollView::SpawnItem(int index)
{
    if (TotalItemCount() == 0)
        return nullptr;
    const int data = Wrapped(index);
    const int itemType = (*_itemTypes)[data];
    const Ref<ScrollItemComponent> item = GetFromPool(itemType);
    if (!item)
        return nullptr;
    // The index kept on the view is the unwrapped one, which tells two copies of an item apart in
    // looping mode; data and size go by the wrapped `data`. It is set before `UpdateData`, whose
    // event sends it.
    item->SetDataIndex(index);
    item->SetCachedItemType(itemType);
    item->UpdateData(DataFor(data));

    Vec2 size = item->GetRect()->Size();
    if (size.x <= 0 || size.y <= 0) {
        Log::Warning("[InfiniteScrollView] 아이템 {}의 크기가 유효하지 않습니다. 기본값을 사용합니다.", index);
        size = DefaultSize();
    }
    // The live size replaces the estimate before the view is placed, because `PlaceItem` reads
    // positions from the tables rebuilt here.
    UpdateItemSize(data, size.x, size.y);
    PlaceItem(*item, index);
    return item;
}

// --- Geometry ---

ScrollConfig CustomScrollView::MakeConfig() const
{
    ScrollConfig config;
    config.Direction = _direction;
    config.DefaultItemWidth = _defaultItemWidth;
    config.DefaultItemHeight = _defaultItemHeight;
    config.MaxItemWidth = _maxItemWidth;
    config.MaxItemHeight = _maxItemHeight;
    config.Spacing = _spacing;
    config.IsGridMode = _isGridMode;
    config.GridColumnCount = _gridColumnCount;
    config.GridRowSpacing = _gridRowSpacing;
    config.CrossAxisAlignment = _crossAxisAlignment;
    const Ref<RectTransform> viewport = ViewportRect();
    const Ref<RectTransform> across = viewport ? viewport : _content;
    if (across)
        config.ViewportCrossAxisSize = _direction == EScrollDirection::Vertical ? across->Size().x : across->Size().y;
    config.EnableSnap = _enableSnap;
    config.SnapDuration = _snapDuration;
    config.SnapCurve = _snapCurve;
    config.EnableFocusScaling = _enableFocusScaling;
    config.FocusScale = _focusScale;
    config.UnfocusScale = _unfocusScale;
    config.FocusIndexPosition = _focusIndexPosition;
    config.EnableDynamicContentExpansion = _enableDynamicContentExpansion;
    return config;
}

ScrollLayoutConfig CustomScrollView::MakeLayoutConfig() const
{
    const bool vertical = _direction == EScrollDirection::Vertical;
    const Ref<RectTransform> viewport = ViewportRect();
    ScrollLayoutConfig config;
    // From here on sizes are named by axis instead of width and height: an item 300 wide and 100
    // high has 100 along a vertical scroll and 300 across, and the reverse when scrolling
    // sideways.
    config.ScrollAxisItemSize = vertical ? _defaultItemHeight : _defaultItemWidth;
    config.CrossAxisItemSize = vertical ? _defaultItemWidth : _defaultItemHeight;
    config.PrimarySpacing = _spacing;
    config.SecondarySpacing = _gridRowSpacing;
    config.IsGridMode = _isGridMode;
    config.GridColumnCount = _gridColumnCount;
    config.CrossAxisAlignment = _crossAxisAlignment;
    config.ViewportCrossAxisSize = _config.ViewportCrossAxisSize;
    config.EnableFocusScaling = _enableFocusScaling;
    config.FocusScale = _focusScale;
    config.UnfocusScale = _unfocusScale;
    config.EnableDynamicContentExpansion = _enableDynamicContentExpansion;
    config.ViewportScrollAxisSize = viewport ? (vertical ? viewport->Height() : viewport->Width()) : 0;
    return config;
}

Ref<RectTransform> CustomScrollView::ViewportRect() const
{
    return _scrollRect && _scrollRect->Content ? _scrollRect->Viewport() : nullptr;
}

void CustomScrollView::AnchorContent()
{
    if (!_content)
        return;
    // The content hangs from the edge where the list begins, top centre or left centre, so its
    // anchored position is 0 at the start and moves away from 0 with scrolling.
    const Vec2 point = _direction == EScrollDirection::Vertical ? Vec2(0.5f, 1) : Vec2(0, 0.5f);
    _content->SetPivot(point);
    _content->SetAnchors(point, point);
}

void CustomScrollView::AnchorItem(RectTransform& rect) const
{
    const bool vertical = _direction == EScrollDirection::Vertical;
    // Items in grid mode stay centred. Otherwise start means the left edge in a vertical list and
    // the top in a horizontal one, where y runs upwards, so the value is 1 there and not 0.
    float c = 0.5f;
    if (!_isGridMode && _crossAxisAlignment == ECrossAxisAlignment::Start)
        c = vertical ? 0 : 1;
    else if (!_isGridMode && _crossAxisAlignment == ECrossAxisAlignment::End)
        c = vertical ? 1 : 0;
    // Read first and set again at the end, so that changing the anchors does not alter the size.
    const Vec2 size = rect.Size();
    if (vertical) {
        rect.SetPivot({c, 0.5f});
        rect.SetAnchors({c, 1}, {c, 1});
    } else {
        rect.SetPivot({0.5f, c});
        rect.SetAnchors({0, c}, {0, c});
    }
    rect.SetSize(size);
}

void CustomScrollView::UpdateContentSize()
{
    if (!_content)
        return;
    const int n = TotalItemCount();
    // Looping content is as long as several copies of the list: 20 items and a multiplier of 3 are
    // laid out as 60.
    const int count = _config.EnableDynamicContentExpansion ? n * _loopContentMultiplier : n;
    const Vec2 size =
        _isDynamicColumnMode
            ? Utility::CalculateDynamicGridContentSize(count, _layoutConfig, &_rowCumulativeHeights, &_rowHeights,
                                                       &_itemSizes, _config.Direction, &_rowColumnCounts)
            : Utility::CalculateTotalContentSize(count, _layoutConfig, &_cumulativeSizes, &_rowCumulativeHeights,
                                                 &_itemSizes, &_rowHeights, _config.Direction);
    // The helpers return the size with the scroll axis in y, so a horizontal list swaps the two.
    _content->SetSize(_config.Direction == EScrollDirection::Vertical ? size : Vec2(size.y, size.x));
    if (_isInitialized)
        UpdateScrollRectSettings();
}

void CustomScrollView::UpdateScrollRectSettings()
{
    if (!_scrollRect || !_content)
        return;
    const Ref<RectTransform> viewport = ViewportRect();
    const Vec2 view = viewport ? viewport->Size() : Vec2(0);
    const Vec2 content = _content->Size();
    const bool vertical = _direction == EScrollDirection::Vertical;
    const bool across = DetermineCrossAxisScroll(vertical ? content.x : content.y, vertical ? view.x : view.y);
    _scrollRect->Vertical = vertical || across;
    _scrollRect->Horizontal = !vertical || across;
}

bool CustomScrollView::DetermineCrossAxisScroll(float contentSize, float viewportSize) const
{
    switch (_crossAxisScrollMode) {
    case ECrossAxisScrollMode::Enabled: return true;
    case ECrossAxisScrollMode::Disabled: return false;
    // In the remaining mode the second axis is opened only when the content is larger than the
    // viewport across it; 400 in a viewport of 400 stays closed.
    default: return contentSize > viewportSize;
    }
}

void CustomScrollView::SetContentInitialPosition()
{
    if (!_content)
        return;
    if (_config.EnableDynamicContentExpansion)
        return _content->SetAnchoredPosition({0, 0});
    const float length =
        Utility::CalculateTotalContentSize(TotalItemCount(), _layoutConfig, &_cumulativeSizes, &_rowCumulativeHeights,
                                           &_itemSizes, nullptr, _config.Direction)
            .y;
    // Half a content length before the start; the clamped container brings it back.
    _content->SetAnchoredPosition(_config.Direction == EScrollDirection::Vertical
                                      ? Vec2(0, -length * CONTENT_HALF_MULTIPLIER)
                                      : Vec2(length * CONTENT_HALF_MULTIPLIER, 0));
}

Vec2 CustomScrollView::ScrollPosition() const { return _content ? _content->AnchoredPosition() : Vec2(0); }

float CustomScrollView::SignedScrollPosition() const
{
    if (!_content)
        return 0;
    return _direction == EScrollDirection::Vertical ? _content->AnchoredPosition().y : _content->AnchoredPosition().x;
}

// A horizontal list moves its content to negative x and a vertical one to positive y, so the
// absolute value gives one measure that grows in both.
float CustomScrollView::ScrollAxisPosition() const { return std::abs(SignedScrollPosition()); }

float CustomScrollView::ContainerLength() const
{
    if (!_scrollRect)
        return 0;
    const Ref<RectTransform> rect = RectOf(_scrollRect);
    return _direction == EScrollDirection::Vertical ? rect->Height() : rect->Width();
}

Vec2 CustomScrollView::ConvertNormalizedPosition(Vec2 position) const
{
    // Turns the layout's (across, along) into anchored coordinates. The along part is negative in
    // the layout, so (0, -150) becomes x = 150 in a horizontal list.
    return _direction == EScrollDirection::Vertical ? position : Vec2(-position.y, -position.x);
}

Vec2 CustomScrollView::ConvertNormalizedSize(Vec2 size) const
{
    return _direction == EScrollDirection::Vertical ? size : Vec2(size.y, size.x);
}

Vec2 CustomScrollView::LayoutPosition(int index) const
{
    if (_isDynamicColumnMode)
        return Utility::CalculateDynamicGridItemPosition(index, _layoutConfig, &_rowCumulativeHeights, &_rowHeights,
                                                         &_itemSizes, _config.Direction, &_rowColumnCounts);
    return Utility::CalculateItemPosition(index, _layoutConfig, &_cumulativeSizes, &_rowCumulativeHeights, &_rowHeights,
                                          &_itemSizes, _config.Direction);
}

float CustomScrollView::LoopPeriod() const
{
    const int n = TotalItemCount();
    if (n == 0)
        return 0;
    const Vec2 first = LayoutPosition(0), last = LayoutPosition(n - 1);
    const auto half = [this](int index) {
        const auto found = _itemSizes.find(index);
        return found == _itemSizes.end() ? 0 : AlongOf(found->second) / 2;
    };
    // The distance from one copy of the list to the next: centre to centre, plus the outer halves
    // of the first and last item, plus one gap. Three items of 100 with a gap of 10 have end
    // centres 220 apart, so 220 + 50 + 50 + 10 = 330.
    return std::abs(last.y - first.y) + half(0) + half(n - 1) + _layoutConfig.PrimarySpacing;
}

VisibleRange CustomScrollView::CurrentRange() const
{
    const int n = TotalItemCount();
    const auto rangeAt = [&](float position, float length) {
        return _isDynamicColumnMode
                   ? Utility::CalculateDynamicGridVisibleRange(position, length, _layoutConfig, n,
                                                               &_rowCumulativeHeights, &_rowColumnCounts, &_rowHeights)
                   : Utility::CalculateVisibleRange(position, length, _layoutConfig, n, &_cumulativeSizes,
                                                    &_rowCumulativeHeights);
    };
    const float s = ScrollAxisPosition(), v = ContainerLength();
    VisibleRange range = rangeAt(s, v);
    if (!_config.EnableDynamicContentExpansion)
        return range;

    // The repeated content: find the copies that the viewport's two ends lie in, and the items within them.
    const float period = LoopPeriod();
    if (period <= 0)
        return range;
    const float half = _layoutConfig.ViewportScrollAxisSize / 2;
    const float lead = std::abs(LayoutPosition(0).y) - half;
    // `half` cancels out: `shifted` is the scroll position measured from the centre of the first
    // item, and `a` below comes back to s - r * period.
    const float shifted = s - half - lead;
    const auto copyOf = [period](float position) {
        const float copy = std::floor(position / period);
        // Positions before the first copy, and a result that is not finite, count as copy 0.
        return !std::isfinite(copy) || copy < 0 ? 0 : Numbers::ToInt(copy);
    };
    const int r = copyOf(shifted), u = copyOf(shifted + v);
    const float a = half + lead + shifted - static_cast<float>(r) * period;
    const float b = half + lead + shifted + v - static_cast<float>(u) * period;
    // The two ends are each reduced to the first copy, so when they lie in different copies `b`
    // can be smaller than `a`. With a period of 330, a first centre of 50, s = 300 and v = 200, r
    // is 0 and u is 1, giving a = 300 and b = 170.
    const VisibleRange local = rangeAt(a, b - a);
    const int last = n * _loopContentMultiplier - 1;
    // Adding n per copy turns the local indices back into running ones, held between 0 and the
    // last index of the expanded content.
    range.Start = std::max(std::min(std::clamp(local.Start, 0, n - 1) + n * r, last), 0);
    range.End = std::max(std::min(std::clamp(local.End, 0, n - 1) + n * u, last), 0);
    return range;
}

void CustomScrollView::PlaceItem(ScrollItemComponent& item, int index) const
{
    const int n = TotalItemCount();
    const bool vertical = _config.Direction == EScrollDirection::Vertical;
    const bool looping = _config.EnableDynamicContentExpansion && n > 0;
    const Vec2 position = LayoutPosition(looping ? index % n : Wrapped(index));
    Vec2 anchored = vertical ? position : Vec2(-position.y, -position.x);
    if (looping) {
        const int copy = index / n;
        if (copy > 0) {
            // Later copies are the first one moved on by whole periods: with 3 items, index 7 is
            // item 1 of copy 2 and moves by 2 periods, down in a vertical list and right in a
            // horizontal one.
            const float shift = static_cast<float>(copy) * LoopPeriod();
            vertical ? anchored.y -= shift : anchored.x += shift;
        }
    }
    item.GetRect()->SetAnchoredPosition(anchored);
}

bool CustomScrollView::CheckAndWrapContentPosition()
{
    if (!_content || TotalItemCount() == 0)
        return false;
    const float length =
        Utility::CalculateTotalContentSize(TotalItemCount(), _layoutConfig, &_cumulativeSizes, &_rowCumulativeHeights,
                                           &_itemSizes, nullptr, _config.Direction)
            .y;
    if (length <= 0)
        return false;
    float p = SignedScrollPosition();
    if (p < -length)
        p += length;
    else if (p > length)
        p -= length;
    else
        return false;
    const Vec2 velocity = _scrollRect ? _scrollRect->Velocity : Vec2(0);
    Vec2 anchored = _content->AnchoredPosition();
    (_direction == EScrollDirection::Vertical ? anchored.y : anchored.x) = p;
    _content->SetAnchoredPosition(anchored);
    if (_scrollRect)
        _scrollRect->Velocity = velocity;
    return true;
}

float CustomScrollView::ItemCentre(const ScrollItemComponent& item) const
{
    // The cast is needed because `GetRect` may fill its cached rect. The result grows from the
    // start of the content in either direction, so it can be compared with `ScrollAxisPosition`.
    const Vec2 anchored = const_cast<ScrollItemComponent&>(item).GetRect()->AnchoredPosition();
    return _direction == EScrollDirection::Vertical ? -anchored.y : anchored.x;
}

// --- Scrolling ---

void CustomScrollView::OnScrollValueChanged(Vec2)
{
    // The limit is a squared speed, so an animation gives way once the container moves faster than
    // 5. Slower leftover motion does not cancel it.
    if (_animating && _scrollRect && Math::SqrLength(_scrollRect->Velocity) > 25)
        StopPositionAnimation();
    if (!_isScrolling) {
        _isScrolling = true;
        OnScrollStarted.Raise();
    }
    // The content is extended before the refresh, because the visible range is cut off at the last
    // index of the current multiplier.
    if (_config.EnableDynamicContentExpansion)
        CheckAndExpandLoopContent();
    RefreshVisibleItems();
    if (_enableFocusScaling)
        ApplyFocusScaling();
}

void CustomScrollView::CheckAndExpandLoopContent()
{
    if (!_content || TotalItemCount() == 0 || !_config.EnableDynamicContentExpansion)
        return;
    const float p = ScrollAxisPosition();
    const float length = _direction == EScrollDirection::Vertical ? _content->Height() : _content->Width();
    const float v = ContainerLength();
    const bool forward = p > _lastScrollPosition;
    _lastScrollPosition = p;
    const float ratio = Utility::CalculateLoopScrollRatio(p, v, length);
    // Forward motion past a ratio of 0.9 adds two copies, and backward motion below 0.5 takes two
    // away, down to the default multiplier at the least. A position that has not changed counts as
    // not forward.
    if (ratio > 0.9f && forward) {
        _loopContentMultiplier += 2;
        UpdateContentSize();
    } else if (ratio < 0.5f && !forward && _loopContentMultiplier >= 3) {
        _loopContentMultiplier = std::max(_loopContentMultiplier - 2, DEFAULT_LOOP_MULTIPLIER);
        UpdateContentSize();
    }
}

void CustomScrollView::ApplyFocusScaling()
{
    const float along =
        _config.Direction == EScrollDirection::Vertical ? _config.DefaultItemHeight : _config.DefaultItemWidth;
    // The focus point is the middle of the container, moved on by whole default-sized slots: with
    // items of 100, a gap of 10, focus index 1, scroll 300 and container 400 it is 110 + 300 + 200
    // = 610. Measured sizes play no part here.
    const float focus = (along + _config.Spacing) * static_cast<float>(_config.FocusIndexPosition) +
                        ScrollAxisPosition() + ContainerLength() / 2;
    _reusableItemCenters.clear();
    for (const Ref<ScrollItemComponent>& item : _visibleItems)
        if (item)
            _reusableItemCenters[item->DataIndex()] = ItemCentre(*item);
    Utility::CalculateFocusScales(&_reusableItemCenters, focus, ContainerLength(), _layoutConfig, _reusableItemScales);
    for (const Ref<ScrollItemComponent>& item : _visibleItems)
        if (item)
            if (const auto found = _reusableItemScales.find(item->DataIndex()); found != _reusableItemScales.end())
                item->GetTransform()->SetLocalScale(found->second);
}

void CustomScrollView::StopPositionAnimation()
{
    _positionAnimation.Stop();
    _positionAnimation = {};
    _animating = false;
}

void CustomScrollView::StopSnapAnimation()
{
    StopPositionAnimation();
    // Also drops a snap that is still waiting for its frame, which `StopPositionAnimation` leaves
    // running.
    _snapAfterDrag.Stop();
    _snapAfterDrag = {};
    _snapPending = false;
}

void CustomScrollView::StartPositionAnimation(Vec2 start, std::function<Vec2(Vec2)> target)
{
    StopPositionAnimation();
    _animating = true;
    _positionAnimation = StartBound([this, start, target]() -> Routine {
        const Vec2 goal = target(start);
        float elapsed = 0;
        // A duration of 0 skips the loop, so nothing is divided by it and the content goes
        // straight to the goal.
        while (elapsed < _snapDuration) {
            elapsed += Time::Delta();
            const float t = _snapCurve.Evaluate(Math::Clamp01(elapsed / _snapDuration));
            _content->SetAnchoredPosition(start + (goal - start) * t);
            co_await NextFrame();
        }
        // Ends exactly on the goal even if the curve does not finish at 1.
        _content->SetAnchoredPosition(goal);
        _animating = false;
        _positionAnimation = {};
    });
}

void CustomScrollView::ScrollToIndex(int index, bool animated)
{
    if (!_isInitialized || !_content)
        return;
    // The uniform position, whatever was measured, as the list has always jumped.
    const Vec2 position = Utility::CalculateItemPosition(index, _layoutConfig, nullptr, nullptr, nullptr, nullptr,
                                                         EScrollDirection::Vertical);
    const bool vertical = _config.Direction == EScrollDirection::Vertical;
    // The layout's along value is negative. For -450 a vertical list moves its content up to y =
    // 450, and a horizontal one takes -450 as x, which moves it left.
    if (!animated)
        return _content->SetAnchoredPosition(vertical ? Vec2(position.x, std::abs(position.y))
                                                      : Vec2(position.y, -position.x));
    // The animation keeps the content's current cross-axis offset, unlike the jump above, which
    // sets both axes.
    const float y = position.y;
    StartPositionAnimation(_content->AnchoredPosition(), [vertical, y](Vec2 start) {
        return vertical ? Vec2(start.x, std::abs(y)) : Vec2(y, start.y);
    });
}

void CustomScrollView::ScrollToBottom(bool animated)
{
    if (TotalItemCount() > 0)
        ScrollToIndex(TotalItemCount() - 1, animated);
}

void CustomScrollView::ScrollReset()
{
    if (_content)
        _content->SetAnchoredPosition({0, 0});
}

void CustomScrollView::SetScrollPosition(Vec2 position)
{
    if (_content)
        _content->SetAnchoredPosition(position);
}

void CustomScrollView::OnBeginDrag(const PointerEvent&)
{
    // A new drag ends a running animation as well as a snap that is still waiting for its frame,
    // so neither pulls against the finger.
    StopPositionAnimation();
    _snapAfterDrag.Stop();
    _snapAfterDrag = {};
    _snapPending = false;
}

void CustomScrollView::OnEndDrag(const PointerEvent&)
{
    if (!_enableSnap || TotalItemCount() == 0)
        return;
    // Leftover speed above 5 would make `OnScrollValueChanged` cancel the snap animation as soon
    // as it moved the content.
    if (_scrollRect)
        _scrollRect->StopMovement();
    _snapAfterDrag.Stop();
    _snapPending = true;
    _snapAfterDrag = StartBound([this]() -> Routine {
        co_await NextFrame();
        if (!_visibleItems.empty()) {
            const float half = ContainerLength() / 2;
            // Picks the view whose centre is nearest to the middle of the container. With a
            // container of 400 at scroll 330 the middle is 530; centres at 500 and 610 are 30 and
            // 80 away, so 500 wins and the target is 500 - 200 = 300.
            const float centre = ScrollAxisPosition() + half;
            const ScrollItemComponent* nearest = nullptr;
            float best = std::numeric_limits<float>::max();
            for (const Ref<ScrollItemComponent>& item : _visibleItems)
                if (item)
                    if (const float distance = std::abs(ItemCentre(*item) - centre); distance < best) {
                        best = distance;
                        nearest = item.Get();
                    }
            if (nearest) {
                const float target = std::max(ItemCentre(*nearest) - half, 0.0f);
                const bool vertical = _config.Direction == EScrollDirection::Vertical;
                StartPositionAnimation(_content->AnchoredPosition(), [vertical, target](Vec2 start) {
                    return vertical ? Vec2(start.x, target) : Vec2(-target, start.y);
                });
            }
        }
        _snapPending = false;
        _snapAfterDrag = {};
    });
}

} // namespace Orvanta::UI::ScrollView
