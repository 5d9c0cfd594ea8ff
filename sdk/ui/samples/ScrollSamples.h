#pragma once

#include "sdk/ui/scrollview/CustomScrollView.h"

namespace Engine {
class Button;
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Orvanta::UI::Samples::ScrollView {

using namespace Orvanta::UI::ScrollView;

struct TestDataItem {
    int Id = 0;
    std::string Title, Description;
    Ref<Sprite> Icon;
    int ItemTypeValue = 0;
};

/// Fills a recycling list with generated items of three types and offers a button for each of its operations.
class TestScrollManager : public Component {
    ENGINE_TYPE(TestScrollManager, Component)

public:
    void Init();
    TestDataItem* GetTestDataItem(int index);
    int DataCount() const { return Count(_testDataList); }
    void OnItemClicked(int index);
    void OnScrollStarted() {}
    void OnScrollEnded() {}
    void OnItemBecameVisible(int) {}
    void OnItemBecameInvisible(int) {}

    void ScrollToTop();
    void ScrollToBottom();
    void ScrollToMiddle();
    void AddNewItem();
    void RemoveLastItem();
    void RefreshAllItems();
    void ClearAllItems();
    void InsertItemAtIndex(int index);
    void InsertItemInMiddle();
    void InsertItemAtRandom();
    void RemoveItemAtIndex(int index);
    void RemoveItemInMiddle();
    void InsertItemNearVisible();
    void SetAlignmentStart();
    void SetAlignmentCenter();
    void SetAlignmentEnd();

    Ref<CustomScrollView> _scrollView;
    int _testItemCount = 1000;
    Ref<ScrollItemComponent> _template0, _template1, _template2;

private:
    void Start() override { Init(); }
    void OnDestroy() override;
    void UnsubscribeFromView();

    std::vector<TestDataItem> _testDataList;
    std::shared_ptr<ItemTypeList> _itemTypes;
    int insertCount = 0;
};

/// A cell that fills its labels from a data item and holds a small list of its own.
class TestScrollCellView : public Component {
    ENGINE_TYPE(TestScrollCellView, Component)

public:
    void Init();
    void UpdateData(const std::any& data);
    /// The index form of `UpdateData`; named apart because the registry binds members by name.
    void UpdateDataWithIndex(int index);
    void UpdateDataByIndex(int index);
    TestDataItem* GetTestDataItem(int index) { return &_testDataList.at(index); }
    void OnButtonClick();

    OptionalRef<Text> _txtTitle, _txtDescription;
    OptionalRef<Image> _imgIcon;
    OptionalRef<Button> _btnClick;
    OptionalRef<CustomScrollView> _scrollView;
    OptionalRef<ScrollItemComponent> _template;

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::vector<TestDataItem> _testDataList;

public:
    int _testItemCount = 3;
};

/// A plain cell: labels, an icon and a button.
class TestCellView : public Component {
    ENGINE_TYPE(TestCellView, Component)

public:
    void UpdateData(const std::any& data);
    void UpdateDataWithIndex(int index);
    void UpdateDataByIndex(int index);
    void OnButtonClick();

    OptionalRef<Text> _txtTitle, _txtDescription;
    OptionalRef<Image> _imgIcon;
    OptionalRef<Button> _btnClick;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// Fills one of the gallery's smaller recycling views: a grid, a flowing grid, a horizontal strip or a loop.
class SampleScrollFiller : public Component {
    ENGINE_TYPE(SampleScrollFiller, Component)

public:
    Ref<CustomScrollView> m_View;
    std::vector<Ref<ScrollItemComponent>> m_Templates;
    /// Item types in turn.
    std::vector<int> m_Pattern{0};
    int m_Count = 60;
    std::vector<Ref<Sprite>> m_Icons;

private:
    void Start() override;

    std::vector<TestDataItem> m_Data;
    std::shared_ptr<ItemTypeList> m_Types;
};

} // namespace Orvanta::UI::Samples::ScrollView
