/*
 * Feeds recycling scroll views with generated items and fills the cells that show them. A manager
 * or filler keeps the data and hands the view a list of item types, a template per type and a
 * callback from index to data; the view then passes each item to a cell through its
 * `ScrollItemComponent` event. The cell subscribes to that event when it is created and unpacks
 * the `std::any`. The manager edits its data before telling the view, because the view asks for
 * data by index while it handles the edit.
 */
#include "sdk/ui/samples/ScrollSamples.h"

#include "engine/content/Register.h"
#include "engine/core/Random.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Orvanta::UI::Samples::ScrollView {

REGISTER(TestScrollManager, _scrollView, _testItemCount, _template0, _template1, _template2, Init, ScrollToTop,
         ScrollToBottom, ScrollToMiddle, AddNewItem, RemoveLastItem, RefreshAllItems, ClearAllItems, InsertItemInMiddle,
         InsertItemAtRandom, RemoveItemInMiddle, InsertItemNearVisible, SetAlignmentStart, SetAlignmentCenter,
         SetAlignmentEnd);
REGISTER(TestScrollCellView, _txtTitle, _txtDescription, _imgIcon, _btnClick, _scrollView, _template, _testItemCount,
         UpdateDataByIndex, UpdateDataWithIndex);
REGISTER(TestCellView, _txtTitle, _txtDescription, _imgIcon, _btnClick, UpdateDataByIndex, UpdateDataWithIndex);
REGISTER(SampleScrollFiller, m_View, m_Templates, m_Pattern, m_Count, m_Icons);

namespace {

TestDataItem Generated(int i) { return {i, fmt::format("{}", i), fmt::format("{}", i), nullptr, 0}; }

void Fill(const OptionalRef<Text>& title, const OptionalRef<Text>& description, const OptionalRef<Image>& icon,
          const TestDataItem& item)
{
    if (title)
        title->SetText(item.Title);
    if (description)
        description->SetText(item.Description);
    if (icon && item.Icon)
        icon->SetSprite(item.Icon);
}

} // namespace

// --- TestScrollManager ---

void TestScrollManager::Init()
{
    _testDataList.clear();
    for (int i = 0; i < _testItemCount; ++i)
        _testDataList.push_back(Generated(i));
    // Whole triples only, so a count that is no multiple of three leaves its last items without a row.
    _itemTypes = std::make_shared<ItemTypeList>();
    for (int i = 0; i < _testItemCount / 3; ++i)
        _itemTypes->insert(_itemTypes->end(), {0, 1, 2});
    Log::Info("[TestScrollManager] 테스트 데이터 생성 완료: 총 {}개", Count(_testDataList));
    const auto templates =
        std::make_shared<TemplateMap>(TemplateMap{{0, _template0}, {1, _template1}, {2, _template2}});
    // A new list and map are made for each run, since a view that is already set up empties the
    // ones it held before it takes these. The view shares `_itemTypes`, so its own inserts and
    // removals show in this list too.
    _scrollView->Init(_itemTypes, [this](int index) -> std::any { return GetTestDataItem(index); }, templates);
    // The board's refill runs this again; each handler stays subscribed once.
    UnsubscribeFromView();
    _scrollView->OnItemClicked.Subscribe(this, &TestScrollManager::OnItemClicked);
    _scrollView->OnScrollStarted.Subscribe(this, &TestScrollManager::OnScrollStarted);
    _scrollView->OnScrollEnded.Subscribe(this, &TestScrollManager::OnScrollEnded);
    _scrollView->OnItemBecameVisible.Subscribe(this, &TestScrollManager::OnItemBecameVisible);
    _scrollView->OnItemBecameInvisible.Subscribe(this, &TestScrollManager::OnItemBecameInvisible);
    Log::Info("[TestScrollManager] InfiniteScrollView 초기화 완료");
}

TestDataItem* TestScrollManager::GetTestDataItem(int index)
{
    // The pointer goes into the vector's storage, so it holds only until the next insertion or
    // removal; ask again by index rather than keeping it.
    return index < 0 || index >= Count(_testDataList) ? nullptr : &_testDataList[index];
}

// Looked up with its range check: a stale index from the view must not read past the list.
void TestScrollManager::OnItemClicked(int index)
{
    if (const TestDataItem* item = GetTestDataItem(index))
        Log::Info("[TestScrollManager] 아이템 클릭: {} - {}", index, item->Title);
}

void TestScrollManager::ScrollToTop() { _scrollView->ScrollToTop(true); }
void TestScrollManager::ScrollToBottom() { _scrollView->ScrollToBottom(true); }
void TestScrollManager::ScrollToMiddle() { _scrollView->ScrollToIndex(DataCount() / 2, true); }

void TestScrollManager::AddNewItem()
{
    const int n = DataCount();
    _testDataList.push_back(Generated(n));
    Log::Info("[TestScrollManager] 아이템 추가: {}", _testDataList.back().Title);
    _scrollView->AddItem(0);
}

void TestScrollManager::RemoveLastItem()
{
    if (_testDataList.empty())
        return;
    const int index = DataCount() - 1;
    _testDataList.pop_back();
    _scrollView->RemoveItem(_scrollView->TotalItemCount() - 1);
    Log::Info("[TestScrollManager] 아이템 제거: {}", index);
}

void TestScrollManager::RefreshAllItems()
{
    _scrollView->RefreshAll();
    Log::Info("[TestScrollManager] 전체 갱신");
}

void TestScrollManager::ClearAllItems()
{
    _testDataList.clear();
    _scrollView->ClearAll();
    Log::Info("[TestScrollManager] 전체 삭제");
}

void TestScrollManager::InsertItemAtIndex(int index)
{
    const int n = DataCount();
    // The end counts as a valid place, so with n = 5 the range is 0 to 5, against 0 to 4 in
    // `RemoveItemAtIndex`.
    if (index < 0 || index > n)
        return Log::Warning("[TestScrollManager] 잘못된 인덱스: {} (0~{} 범위)", index, n);
    TestDataItem item{n, fmt::format("{}", n), fmt::format("{}_{}", index, insertCount), nullptr, 0};
    const std::string title = item.Title;
    _testDataList.insert(_testDataList.begin() + index, std::move(item));
    // Cycles the templates by the running count of insertions: the first three use types 0, 1 and
    // 2, and the fourth uses 0 again.
    _scrollView->InsertItem(index, insertCount % 3);
    ++insertCount;
    Log::Info("[TestScrollManager] 아이템 삽입: 인덱스 {}, 제목: {}", index, title);
}

void TestScrollManager::InsertItemInMiddle() { InsertItemAtIndex(DataCount() / 2); }

void TestScrollManager::InsertItemAtRandom()
{
    if (_testDataList.empty())
        return AddNewItem();
    InsertItemAtIndex(Random::Range(0, DataCount()));
}

void TestScrollManager::RemoveItemAtIndex(int index)
{
    const int n = DataCount();
    if (index < 0 || index >= n)
        return Log::Warning("[TestScrollManager] 잘못된 인덱스: {} (0~{} 범위)", index, n - 1);
    _testDataList.erase(_testDataList.begin() + index);
    _scrollView->RemoveItem(index);
}

void TestScrollManager::RemoveItemInMiddle()
{
    if (_testDataList.empty())
        return Log::Warning("[TestScrollManager] 제거할 아이템이 없습니다");
    RemoveItemAtIndex(DataCount() / 2);
}

void TestScrollManager::InsertItemNearVisible()
{
    const int n = DataCount();
    // The place is a third of the way into the data, not read from the view's range: 900 items
    // give 300. With 0 items min(-1, 0) is -1, and the outer max lifts it to 0. When no cell is
    // visible, index 0 is used.
    InsertItemAtIndex(_scrollView->VisibleItemCount() > 0 ? std::max(std::min(n - 1, n / 3), 0) : 0);
}

void TestScrollManager::SetAlignmentStart()
{
    _scrollView->SetCrossAxisAlignment(ECrossAxisAlignment::Start);
    Log::Info("[TestScrollManager] 교차축 정렬: Start");
}

void TestScrollManager::SetAlignmentCenter()
{
    _scrollView->SetCrossAxisAlignment(ECrossAxisAlignment::Center);
    Log::Info("[TestScrollManager] 교차축 정렬: Center");
}

void TestScrollManager::SetAlignmentEnd()
{
    _scrollView->SetCrossAxisAlignment(ECrossAxisAlignment::End);
    Log::Info("[TestScrollManager] 교차축 정렬: End");
}

void TestScrollManager::UnsubscribeFromView()
{
    // Mirrors the subscriptions in `Init` one for one; a handler added there needs its line here,
    // or a second `Init` could subscribe it twice.
    _scrollView->OnItemClicked.Unsubscribe(this, &TestScrollManager::OnItemClicked);
    _scrollView->OnScrollStarted.Unsubscribe(this, &TestScrollManager::OnScrollStarted);
    _scrollView->OnScrollEnded.Unsubscribe(this, &TestScrollManager::OnScrollEnded);
    _scrollView->OnItemBecameVisible.Unsubscribe(this, &TestScrollManager::OnItemBecameVisible);
    _scrollView->OnItemBecameInvisible.Unsubscribe(this, &TestScrollManager::OnItemBecameInvisible);
}

void TestScrollManager::OnDestroy()
{
    if (!_scrollView)
        return;
    // The view may outlive this manager, so the handlers and the data callback that point to it
    // are taken out before the view gives up its cells.
    UnsubscribeFromView();
    _scrollView->SetDataItemSource(nullptr);
    _scrollView->Release();
}

// --- Cells ---

namespace {

template<class Cell>
void HookCell(Cell& cell)
{
    // Joins a cell to the `ScrollItemComponent` on its object; without that component the cell
    // gets no data by this path. The lambda holds the cell by reference, so the subscription must
    // not outlive it.
    if (const Ref<ScrollItemComponent> item = cell.template GetComponent<ScrollItemComponent>())
        item->_onUpdateDataWithItem.Subscribe(&cell, [&cell](const std::any& data) { cell.UpdateData(data); });
    if (cell._btnClick)
        cell._btnClick->OnClick.Subscribe(&cell, &Cell::OnButtonClick);
}

const TestDataItem* AsItem(const std::any& data)
{
    // The sources here return a `TestDataItem*` inside the `std::any`, which this cast finds; the
    // second one accepts an item stored by value. The result is null for an empty `any`, another
    // type or a stored null pointer. An item held by value lives inside `data`, so the pointer
    // must not be kept beyond it.
    if (const auto* pointer = std::any_cast<TestDataItem*>(&data))
        return *pointer;
    return std::any_cast<TestDataItem>(&data);
}

} // namespace

void TestScrollCellView::OnCreate()
{
    HookCell(*this);
    Init();
}

void TestScrollCellView::Init()
{
    _testDataList.clear();
    for (int i = 0; i < _testItemCount; ++i)
        _testDataList.push_back(Generated(i));
    const auto types = std::make_shared<ItemTypeList>(_testItemCount, 0);
    Log::Info("[TestScrollManager] 테스트 데이터 생성 완료: 총 {}개", Count(_testDataList));
    // A cell laid out without its nested list or that list's template has nothing to fill.
    if (!_scrollView || !_template)
        return;
    _scrollView->Init(
        types, [this](int index) -> std::any { return GetTestDataItem(index); },
        std::make_shared<TemplateMap>(TemplateMap{{0, Ref<ScrollItemComponent>(_template.Get())}}));
    Log::Info("[TestScrollManager] InfiniteScrollView 초기화 완료");
}

void TestScrollCellView::UpdateData(const std::any& data)
{
    const TestDataItem* item = AsItem(data);
    if (!item)
        return;
    Fill(_txtTitle, _txtDescription, _imgIcon, *item);
    // A reused cell would otherwise keep the scroll offset left by the item it showed before.
    if (_scrollView)
        _scrollView->ScrollReset();
}

void TestScrollCellView::UpdateDataWithIndex(int index)
{
    if (_txtTitle)
        _txtTitle->SetText(fmt::format("Item {}", index));
    if (_scrollView)
        _scrollView->ScrollReset();
}

void TestScrollCellView::UpdateDataByIndex(int index)
{
    if (_txtTitle)
        _txtTitle->SetText(fmt::format("Item {}", index));
}

void TestScrollCellView::OnButtonClick() { Log::Info("[TestCellView] Button clicked"); }

void TestScrollCellView::OnDestroy()
{
    if (_btnClick)
        _btnClick->OnClick.Clear();
}

void TestCellView::OnCreate() { HookCell(*this); }

void TestCellView::UpdateData(const std::any& data)
{
    if (const TestDataItem* item = AsItem(data))
        Fill(_txtTitle, _txtDescription, _imgIcon, *item);
}

void TestCellView::UpdateDataWithIndex(int index)
{
    if (_txtTitle)
        _txtTitle->SetText(fmt::format("Item {}", index));
}

void TestCellView::UpdateDataByIndex(int index)
{
    if (_txtTitle)
        _txtTitle->SetText(fmt::format("Item {}", index));
}

void TestCellView::OnButtonClick() { Log::Info("[TestCellView] Button clicked"); }

void TestCellView::OnDestroy()
{
    if (_btnClick)
        _btnClick->OnClick.Clear();
}

// --- Filler ---

void SampleScrollFiller::Start()
{
    m_Data.clear();
    for (int i = 0; i < m_Count; ++i) {
        TestDataItem item = Generated(i);
        item.Title = fmt::format("#{}", i + 1);
        // Guards the modulo, which would divide by zero with no icons. Otherwise the icons repeat,
        // so with 4 of them item 5 takes icon 1.
        if (!m_Icons.empty())
            item.Icon = m_Icons[i % Count(m_Icons)];
        m_Data.push_back(item);
    }
    m_Types = std::make_shared<ItemTypeList>();
    // The pattern repeats over the count: {0, 0, 1} gives 0, 0, 1, 0, 0, 1 and so on, and an empty
    // pattern makes each item type 0. Each value must be a position in `m_Templates`, since that
    // is how the templates are keyed below.
    for (int i = 0; i < m_Count; ++i)
        m_Types->push_back(m_Pattern.empty() ? 0 : m_Pattern[i % Count(m_Pattern)]);
    auto templates = std::make_shared<TemplateMap>();
    for (int i = 0; i < Count(m_Templates); ++i)
        (*templates)[i] = m_Templates[i];
    // Both branches of the callback have the type `TestDataItem*`, so an index out of range still
    // yields an `any` holding a null pointer, which `AsItem` turns into null. The addresses handed
    // out stay good because `m_Data` is complete before this call.
    m_View->Init(
        m_Types,
        [this](int index) -> std::any { return index >= 0 && index < Count(m_Data) ? &m_Data[index] : nullptr; },
        templates);
}

} // namespace Orvanta::UI::Samples::ScrollView
