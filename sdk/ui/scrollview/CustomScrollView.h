/*
 * Shows a long list of typed items through a small set of views that are reused as the content
 * moves. The caller supplies three things: a shared list of item types, a function that returns
 * the data for an index, and a template per type. Data travels to a view as std::any and is read
 * back there by exact type. Geometry rests on a snapshot of the settings and on size tables that
 * must match the type list, so a change to the list has to reach the tables before positions are
 * worked out again.
 */
#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ui/scrollview/CustomScrollViewUtility.h"

#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_set>

namespace Engine {
// Inside the namespace below, the bare name ScrollView finds the namespace itself, so the class
// has to be written as Engine::ScrollView there.
class ScrollView;
}

namespace Orvanta::UI::ScrollView {

/// One view of the recycling list. Its own scripts listen to the two update events, so it needs no subclass.
class ScrollItemComponent : public Component {
    ENGINE_TYPE(ScrollItemComponent, Component)

public:
    virtual Ref<RectTransform> GetRect();
    virtual void OnSpawn();
    virtual void OnDespawn();

    int DataIndex() const { return _dataIndex; }
    void SetDataIndex(int index) { _dataIndex = index; }
    int CachedItemType() const { return _cachedItemType; }
    void SetCachedItemType(int itemType) { _cachedItemType = itemType; }
    void SetRect(Ref<RectTransform> rect) { m_Rect = rect; }
    /// Keeps the data, then tells the index listeners and the data listeners.
    void UpdateData(std::any data);
    // No conversion is made: T must be exactly the type that was stored. After an int 5, asking
    // for a float returns 0, not 5. An empty slot also gives a default T, so a caller can't tell a
    // mismatch from a real default value.
    template<class T>
    T GetData() const
    {
        const T* data = std::any_cast<T>(&_currentData);
        return data ? *data : T{};
    }

    Vec2 _itemSpacing{0};
    Event<int> _onUpdateDataWithIndex;
    // Listeners receive the data by reference and must copy what they mean to keep.
    Event<const std::any&> _onUpdateDataWithItem;

private:
    OptionalRef<RectTransform> m_Rect;
    // Index 0 is a real item, so -1 marks a view that has not been given one.
    int _dataIndex = -1;
    std::any _currentData;
    int _cachedItemType = -1;
};

/// Passes the begin and end of a drag of the scroll container on its object.
class ScrollRectDragProxy : public Component {
    ENGINE_TYPE(ScrollRectDragProxy, Component)

public:
    Event<const PointerEvent&> OnBeginDragEvent;
    Event<const PointerEvent&> OnEndDragEvent;

private:
    void OnCreate() override;
};

/// Which setting another one depends on; only the editor reads it.
struct ConditionalFieldAttribute {
    // The other setting is named by a string, so the compiler won't notice when that field is
    // renamed.
    ConditionalFieldAttribute(std::string conditionFieldName, bool expectedValue)
        : ConditionFieldName(std::move(conditionFieldName)), ExpectedValue(expectedValue)
    {}
    std::string ConditionFieldName;
    bool ExpectedValue = true;
};

/// The settings, as `Init` found them.
struct ScrollConfig {
    EScrollDirection Direction = EScrollDirection::Vertical;
    float DefaultItemWidth = 100, DefaultItemHeight = 100;
    float MaxItemWidth = 0, MaxItemHeight = 0;
    float Spacing = 10;
    // Neither this nor ViewportCrossAxisSize has a matching setting on CustomScrollView, so both
    // must be filled from somewhere else when the snapshot is made.
    int BufferCount = 0;
    bool IsGridMode = false;
    int GridColumnCount = 2;
    float GridRowSpacing = 10;
    ECrossAxisAlignment CrossAxisAlignment = ECrossAxisAlignment::Start;
    float ViewportCrossAxisSize = 0;
    bool EnableSnap = false;
    float SnapDuration = 0.3f;
    Curve SnapCurve;
    bool EnableFocusScaling = false;
    float FocusScale = 1.2f, UnfocusScale = 0.9f;
    int FocusIndexPosition = 0;
    bool EnableDynamicContentExpansion = false;
};

using ItemTypeList = std::vector<int>;
using TemplateMap = std::map<int, Ref<ScrollItemComponent>>;
using DataSource = std::function<std::any(int)>;

/// A long list, grid or flowing grid of items of several types, of which only those in and near the viewport exist as
/// views; the rest wait in a queue per type. The list of types given to `Init` is the model: the view edits it.
class CustomScrollView : public Component {
    ENGINE_TYPE(CustomScrollView, Component)

public:
    // Counts the shared list itself, so a change that the caller makes directly shows here at
    // once, although the views and size tables know nothing of it.
    int TotalItemCount() const { return _itemTypes ? Count(*_itemTypes) : 0; }
    int VisibleItemCount() const { return Count(_visibleItems); }
    bool IsScrolling() const { return _isScrolling; }
    Vec2 ScrollPosition() const;

    virtual void Init(std::shared_ptr<ItemTypeList> itemTypes, DataSource getDataItem,
                      std::shared_ptr<TemplateMap> templateMap);
    virtual void Release();
    virtual void SetDataSource(std::shared_ptr<ItemTypeList> itemTypes);
    virtual void RefreshAll();
    virtual void RefreshItem(int index);
    // Default arguments are picked by the static type of the caller's pointer, so an override that
    // declares a different default won't change calls made through this class.
    virtual void AddItem(int itemType, std::optional<Vec2> customSize = {});
    virtual void AddItems(const std::vector<int>& itemTypes, const std::vector<Vec2>* customSizes = nullptr);
    virtual void RemoveItem(int index);
    virtual void InsertItem(int index, int itemType, std::optional<Vec2> customSize = {});
    virtual void InsertItems(int startIndex, const std::vector<int>& itemTypes,
                             const std::vector<Vec2>* customSizes = nullptr);
    virtual void ClearAll();
    virtual void ScrollToIndex(int index, bool animated);
    // Goes through the virtual ScrollToIndex, so an override of that method also governs this one.
    virtual void ScrollToTop(bool animated) { ScrollToIndex(0, animated); }
    virtual void ScrollToBottom(bool animated);

    ECrossAxisAlignment GetCrossAxisAlignment() const { return _crossAxisAlignment; }
    void SetCrossAxisAlignment(ECrossAxisAlignment alignment);
    const DataSource& GetDataItem() const { return _getDataItem; }
    // Stores even an empty function, unlike SetGetDataItem. Calling an empty std::function throws,
    // so test the source before use.
    void SetDataItemSource(DataSource source) { _getDataItem = std::move(source); }
    // Wraps a typed source so that each result is held as exactly T. Item scripts must then call
    // GetData with that same T.
    template<class T>
    void SetGetDataItem(std::function<T(int)> getDataItem)
    {
        // An empty function is refused and the source set earlier stays in place.
        if (!getDataItem)
            return Log::Warning("[InfiniteScrollView] SetGetDataItem: getDataItem이 null입니다.");
        _getDataItem = [getDataItem](int index) { return std::any(getDataItem(index)); };
    }

    void RegisterTemplate(int itemType, Ref<ScrollItemComponent> itemTemplate);
    void RegisterTemplates(const TemplateMap* templateMap);
    // Drops only the runtime entry; a template for the same type in the shared map is left alone.
    void UnregisterTemplate(int itemType) { _runtimeTemplateMap.erase(itemType); }
    void ClearRuntimeTemplates() { _runtimeTemplateMap.clear(); }
    void ScrollReset();
    void SetScrollPosition(Vec2 position);

    // Offered as they are.
    float SignedScrollPosition() const;
    bool DetermineCrossAxisScroll(float contentSize, float viewportSize) const;
    Vec2 ConvertNormalizedPosition(Vec2 position) const;
    Vec2 ConvertNormalizedSize(Vec2 size) const;
    bool CheckAndWrapContentPosition();

    // Settings
    OptionalRef<Engine::ScrollView> _scrollRect;
    OptionalRef<RectTransform> _content;
    EScrollDirection _direction = EScrollDirection::Vertical;
    float _defaultItemWidth = 100, _defaultItemHeight = 100;
    float _maxItemWidth = 0, _maxItemHeight = 0;
    float _spacing = 10;
    ECrossAxisAlignment _crossAxisAlignment = ECrossAxisAlignment::Start;
    bool _isGridMode = false;
    int _gridColumnCount = 2;
    float _gridRowSpacing = 10;
    // This and _isDynamicColumnMode have no copy in ScrollConfig, so code that reads them sees the
    // current setting rather than the one found by `Init`.
    ECrossAxisScrollMode _crossAxisScrollMode = ECrossAxisScrollMode::Auto;
    bool _isDynamicColumnMode = false;
    bool _enableSnap = false;
    float _snapDuration = 0.3f;
    Curve _snapCurve = Curve::EaseInOut();
    bool _enableFocusScaling = false;
    float _focusScale = 1.2f, _unfocusScale = 0.9f;
    int _focusIndexPosition = 0;
    bool _enableDynamicContentExpansion = false;

    static constexpr int DEFAULT_LOOP_MULTIPLIER = 2;
    static constexpr float CONTENT_HALF_MULTIPLIER = 0.5f;

    bool IsInitialized() const { return _isInitialized; }
    // Refers to the live vector, not a copy. Copy it before a loop whose body may edit the list or
    // scroll, since either may change the vector under the loop.
    const std::vector<Ref<ScrollItemComponent>>& VisibleItems() const { return _visibleItems; }
    int LoopContentMultiplier() const { return _loopContentMultiplier; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    // Measuring and tables
    void PreMeasureAllItems();
    Vec2 MeasureItemSizeForType(int itemType, int dataIndex);
    Vec2 MeasureCopy(const Ref<ScrollItemComponent>& itemTemplate, int dataIndex, bool& valid);
    Vec2 GetItemSize(int index) const;
    Vec2 DefaultSize() const { return {_defaultItemWidth, _defaultItemHeight}; }
    void UpdateItemSize(int index, float width, float height);
    void RaiseMaxSize(Vec2 size);
    void RebuildSizeTables();
    void RebuildSizeTablesFrom(int start);
    // Reads the direction from the snapshot, not from _direction, so sizes keep one meaning until
    // the snapshot is renewed. For a size of 100 by 40, a vertical view gets 40 here and 100 from
    // CrossOf.
    float AlongOf(Vec2 size) const { return _config.Direction == EScrollDirection::Vertical ? size.y : size.x; }
    float CrossOf(Vec2 size) const { return _config.Direction == EScrollDirection::Vertical ? size.x : size.y; }
    bool HasTemplate(int itemType) const;

    // Edits
    enum class EditKind { Add, Insert, Remove };
    /// The checks that every edit makes first; false, with a message, where it must not go ahead. An insertion or a
    /// removal names the `index` it changes.
    bool BeginEdit(EditKind kind, std::optional<int> index = {});

    // Pools and views
    Ref<ScrollItemComponent> GetFromPool(int itemType);
    void ReturnToPool(const Ref<ScrollItemComponent>& item);
    void Prewarm(int itemType, int count);
    void ReleaseVisibleItems();
    void RefreshVisibleItems();
    Ref<ScrollItemComponent> SpawnItem(int index);
    std::any DataFor(int index) const;
    int Wrapped(int index) const;

    // Geometry
    ScrollLayoutConfig MakeLayoutConfig() const;
    ScrollConfig MakeConfig() const;
    void AnchorContent();
    void AnchorItem(RectTransform& rect) const;
    void UpdateContentSize();
    void UpdateScrollRectSettings();
    void SetContentInitialPosition();
    float ScrollAxisPosition() const;
    float ContainerLength() const;
    Ref<RectTransform> ViewportRect() const;
    Vec2 LayoutPosition(int index) const;
    float LoopPeriod() const;
    VisibleRange CurrentRange() const;
    void PlaceItem(ScrollItemComponent& item, int index) const;
    float ItemCentre(const ScrollItemComponent& item) const;

    // Scrolling
    void OnScrollValueChanged(Vec2 position);
    void OnBeginDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    void CheckAndExpandLoopContent();
    void ApplyFocusScaling();
    void StopSnapAnimation();
    void StopPositionAnimation();
    void StartPositionAnimation(Vec2 start, std::function<Vec2(Vec2)> target);

    // Ownership is shared with the caller: the list lives as long as either side holds it, and
    // edits on one side are seen by the other.
    std::shared_ptr<ItemTypeList> _itemTypes;
    std::shared_ptr<TemplateMap> _templateMap;
    // Held by value, unlike the shared map above, so clearing it can't disturb the caller's
    // templates.
    TemplateMap _runtimeTemplateMap;
    std::map<int, std::deque<Ref<ScrollItemComponent>>> _poolMap;
    std::vector<Ref<ScrollItemComponent>> _visibleItems;
    std::unordered_set<int> _visibleItemIndices;
    ScrollConfig _config;
    ScrollLayoutConfig _layoutConfig;
    // Both stay at -1 until a range has been shown, since 0 would already name the first item.
    int _currentVisibleStart = -1, _currentVisibleEnd = -1;
    bool _isInitialized = false, _isScrolling = false;
    RoutineHandle _positionAnimation, _snapAfterDrag;
    bool _animating = false, _snapPending = false;
    OptionalRef<ScrollRectDragProxy> _dragProxy;
    int _loopContentMultiplier = DEFAULT_LOOP_MULTIPLIER;
    float _lastScrollPosition = 0;
    OptionalRef<RectTransform> _scrollRectTransform;
    // Keyed by item index. The utility functions use the number of entries as an upper bound for
    // indices, so the keys must run from 0 without holes.
    ItemSizes _itemSizes;
    // Running totals without the gaps, which the search adds itself. Lengths of 100, 50 and 80 are
    // stored as 100, 150 and 230, whatever the spacing.
    Sums _cumulativeSizes;
    RowHeights _rowHeights;
    Sums _rowCumulativeHeights;
    // Number of items in each row. Lookups add the counts up in key order, so the rows must come
    // in ascending order.
    RowCounts _rowColumnCounts;
    std::vector<Ref<ScrollItemComponent>> _tempMeasureItems;
    // CalculateFocusScales reads centres from one map and clears the other before filling it, so
    // the two must stay separate.
    std::unordered_map<int, float> _reusableItemScales, _reusableItemCenters;
    DataSource _getDataItem;

public:
    Event<int> OnItemClicked;
    Event<> OnScrollStarted;
    Event<> OnScrollEnded;
    Event<int> OnItemBecameVisible;
    Event<int> OnItemBecameInvisible;
};

} // namespace Orvanta::UI::ScrollView
