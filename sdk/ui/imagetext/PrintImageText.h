#pragma once

#include "engine/ui/Insets.h"
#include "sdk/ui/imagetext/ImageText.h"
#include "sdk/util/BehaviourBase.h"

#include <functional>
#include <stack>

namespace Engine {
class CanvasGroup;
class HorizontalLayout;
} // namespace Engine

namespace Orvanta::UI {

/// Shows a number as a row of glyph pictures of one theme: a sign, digits with commas, and for fractions a period and
/// the hundredths.
class PrintImageText : public BehaviourBase {
    ENGINE_TYPE(PrintImageText, BehaviourBase)

public:
    void Init();
    void PrintText(int damage);
    void PrintText(float damage);
    void HideText() { ClearPoolObjs(); }
    void ChangeAlpha(float alpha);
    void ChangeColor(Color color);
    Vec2 GetFontSize(int index) const;
    CharacterType GetProperPrefixType(float damage) const;
    Ref<ImageTextModuleOnCanvas> GetImageTextFromObjectPool(ImageTextTheme theme, int index, Ref<Transform> parent);
    void ClearPoolObjs();

    ImageTextTheme _theme = ImageTextTheme::None;
    bool _needComma = false;
    bool _needSign = false;
    bool _usingImageTextSettingFontSize = false;
    Vec2 _fontSize{0};
    float _spacing = 0;
    Insets _paddingOffset;
    Anchor _align = Anchor::Center;
    OptionalRef<Transform> _parentOfPools;

    bool IsInit() const { return _isInit; }
    void SetTheme(ImageTextTheme theme) { _theme = theme; }
    /// What the row now shows, as characters; for tests and tools.
    std::string Shown() const;
    const std::vector<Ref<ImageTextModuleOnCanvas>>& Glyphs() const { return _list; }
    Ref<RectTransform> Row() const { return _parent; }

    /// The characters of a value, most significant first, as the printer pushes them.
    static std::vector<int> EncodeInteger(int64_t value, bool comma);
    static std::vector<int> EncodeDecimal(double value, bool comma);

private:
    void Start() override { Init(); }
    void OnDestroy() override;

    bool CanPrint() const;
    void Print(const std::vector<int>& characters, float value);
    /// The print routines: the sign and then the stacked characters, each from its lookup.
    void PrintWith(float value,
                   const std::function<Ref<ImageTextModuleOnCanvas>(ImageTextTheme, int, Ref<Transform>)>& lookup);
    void _PrintTextOnEditorForTest(float value);
    void InitTables();
    void CreateInnerObjectPool();
    void Release();

    bool _isInit = false;
    OptionalRef<RectTransform> _parent;
    const ImageTextThemeData* _currentThemeData = nullptr;
    OptionalRef<HorizontalLayout> _horizontalLayoutGroup;
    OptionalRef<CanvasGroup> _canvasGroup;
    std::stack<int> _indexStack;
    std::vector<Ref<ImageTextModuleOnCanvas>> _list;
    ImageTextTheme _currentTheme = ImageTextTheme::None;
    PoolTable _themePoolTable;
    SpriteTable _themeSpriteTable;
    std::function<void(float)> _printTextCallback;
    bool _innerPools = false;
};

/// Writes the digits of a whole number into a fixed row of images, with the first theme's shared sprites.
class PrintImageTextWithFixedImageComponents : public Component {
    ENGINE_TYPE(PrintImageTextWithFixedImageComponents, Component)

public:
    void PrintWithFixedImageComponent(int damage);

    std::vector<Ref<Image>> _printImages;

private:
    std::stack<int> _indexStack;
};

} // namespace Orvanta::UI
