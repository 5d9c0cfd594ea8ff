/*
 * Turns numbers into rows of character pictures. A printer encodes a value as character indexes,
 * stacks them with the leading one on top, then pops them one by one and asks a lookup for a glyph
 * to place in its row. Init must succeed first: it builds the row and decides whether that lookup
 * uses the printer's own pools or the shared manager. The glyphs on show are kept in one list and
 * go back to their pools before the next print. A second, simpler printer borrows no glyphs and
 * sets digit sprites on a fixed set of images.
 */
#include "sdk/ui/imagetext/PrintImageText.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"

namespace Orvanta::UI {

REGISTER(PrintImageText, _theme, _needComma, _needSign, _usingImageTextSettingFontSize, _fontSize, _spacing,
         _paddingOffset, _align, _parentOfPools);
REGISTER(PrintImageTextWithFixedImageComponents, _printImages);

namespace {

// A character list holds plain ints: 0 to 9 stand for themselves and punctuation follows from 10,
// the same numbers that index a theme's characters.
constexpr int Comma = static_cast<int>(CharacterType::Comma);
constexpr int Period = static_cast<int>(CharacterType::Period);

} // namespace

// Magnitudes are taken in 64 bits, so that the lowest int has one; digits are counted exactly, not by a logarithm, so
// that 0 prints and 9,999,999 gains no leading zero.
std::vector<int> PrintImageText::EncodeInteger(int64_t value, bool comma)
{
    // Unsigned subtraction wraps instead of overflowing, so the lowest value is handled too. The
    // sign drops out here and returns in PrintWith as a glyph of its own.
    uint64_t x = value < 0 ? uint64_t(0) - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::vector<int> reversed;
    int digit = 0;
    do {
        // The comma goes in just before the digit that needs it, so none can lead the number: 123
        // gets none, while 1234567 collects 7 6 5 , 4 3 2 , 1 and reads 1,234,567 once reversed.
        if (digit > 0 && comma && digit % 3 == 0)
            reversed.push_back(Comma);
        reversed.push_back(static_cast<int>(x % 10));
        x /= 10;
        ++digit;
    } while (x > 0);
    return {reversed.rbegin(), reversed.rend()};
}

std::vector<int> PrintImageText::EncodeDecimal(double value, bool comma)
{
    // Hundredths of the fraction in single precision, rounded half to even; one that rounds to 100 carries into the
    // integer part, and the hundredths always show two digits, so that 1.999 prints 2.00 and 1.05 prints 1.05.
    const float v = std::abs(static_cast<float>(value));
    int64_t whole = static_cast<int64_t>(std::trunc(v));
    int hundredths = static_cast<int>(std::nearbyint(std::fmod(v, 1.0f) * 100.0f));
    if (hundredths >= 100) {
        ++whole;
        hundredths -= 100;
    }
    // Only the integer part is grouped. With commas, 1234.5 gives whole 1234 and hundredths 50,
    // and so the list 1 , 2 3 4 . 5 0.
    std::vector<int> characters = EncodeInteger(whole, comma);
    characters.push_back(Period);
    characters.push_back(hundredths / 10);
    characters.push_back(hundredths % 10);
    return characters;
}

// Start calls this, and other code may call it sooner. A failed try leaves _isInit false, so it
// can be repeated, and CanPrint refuses until one succeeds.
void PrintImageText::Init()
{
    if (_isInit)
        return;
    if (!GetComponentInParent<Canvas>())
        return Log::Error("There is No Parent Canvas, please do canvas setting.");

    // A row made by an earlier try that failed on the theme is kept, so a retry adds no second
    // one. Padding is read only here, while spacing and alignment are set again at each print.
    if (!_parent) {
        const Ref<SceneObject> row = SceneObject::Create<RectTransform>("Parent", GetTransform());
        _parent = RectOf(row.Get());
        _parent->SetAnchors(Vec2(0.5f), Vec2(0.5f));
        _parent->SetAnchoredPosition({0, 0});
        _parent->SetSize({1000, 200});
        _parent->SetLocalScale(1);
        _horizontalLayoutGroup = row->AddComponent<HorizontalLayout>();
        _horizontalLayoutGroup->Padding = _paddingOffset;
        _horizontalLayoutGroup->Spacing = _spacing;
        _horizontalLayoutGroup->Align = _align;
        // Fits neither way, so the row keeps its box and the layout alone places the glyphs.
        row->AddComponent<SizeFitter>()->Width = false;
        _canvasGroup = row->AddComponent<CanvasGroup>();
        _canvasGroup->Interactable = false;
        _canvasGroup->BlocksRaycasts = false;
    }

    // Read once and remembered, because OnDestroy must know which kind of pool lent the glyphs.
    _innerPools = ImageTextSetting::SetInnerObjectPool();
    if (_innerPools) {
        InitTables();
        _printTextCallback = [this](float value) {
            PrintWith(value, [this](ImageTextTheme theme, int index, Ref<Transform> parent) {
                return GetImageTextFromObjectPool(theme, index, parent);
            });
        };
    } else {
        _printTextCallback = [this](float value) {
            PrintWith(value, [](ImageTextTheme theme, int index, Ref<Transform> parent) {
                return ImageTextManager::Instance().GetImageTextFromObjectPool(theme, index, parent);
            });
        };
    }
    // Print compares _theme with this copy to notice a change. The copy and the data pointer must
    // move together, or glyphs would take their sizes from another theme.
    _currentTheme = _theme;
    _currentThemeData = ImageTextSetting::Instance() ? ImageTextSetting::ThemeDataAt(_theme) : nullptr;
    // Without its theme's data the printer cannot size a glyph: it stays uninitialised.
    if (!_currentThemeData)
        return;
    _isInit = true;
}

bool PrintImageText::CanPrint() const
{
    if (!_isInit) {
        Log::Error("no init complete");
        return false;
    }
    // Init already fails for None, but _theme is public and may have been reset since.
    if (_theme == ImageTextTheme::None) {
        Log::Error("Please, Set 'Image Text Theme'");
        return false;
    }
    return true;
}

void PrintImageText::PrintText(int damage)
{
    if (!CanPrint())
        return;
    // The old glyphs go back first, so the pools can lend them again for the new number; this also
    // empties the stack.
    ClearPoolObjs();
    // The float only decides the sign. The digits come from the int, so 16777217 keeps its last
    // digit although a float cannot hold it.
    Print(EncodeInteger(damage, _needComma), static_cast<float>(damage));
}

void PrintImageText::PrintText(float damage)
{
    if (!CanPrint())
        return;
    ClearPoolObjs();
    Print(EncodeDecimal(damage, _needComma), damage);
}

void PrintImageText::Print(const std::vector<int>& characters, float value)
{
    // Pushed last to first, so that popping restores reading order: 123 is pushed as 3, 2, 1 and
    // comes off as 1, 2, 3.
    for (auto character = characters.rbegin(); character != characters.rend(); ++character)
        _indexStack.push(*character);
    if (_theme != _currentTheme) {
        // A theme past the settings' list has no data to size its glyphs with; the print stops there.
        const ImageTextThemeData* data = ImageTextSetting::ThemeDataAt(_theme);
        // Characters already stacked stay there until the next ClearPoolObjs.
        if (!data)
            return;
        _currentTheme = _theme;
        _currentThemeData = data;
    }
    // Taken from the public fields each time, so a change to them shows with the next number.
    _horizontalLayoutGroup->Align = _align;
    _horizontalLayoutGroup->Spacing = _spacing;
    _horizontalLayoutGroup->MarkDirty();
    _printTextCallback(value);
}

void PrintImageText::PrintWith(
    float value, const std::function<Ref<ImageTextModuleOnCanvas>(ImageTextTheme, int, Ref<Transform>)>& lookup)
{
    const auto take = [&](int index) {
        const Ref<ImageTextModuleOnCanvas> glyph = lookup(_theme, index, _parent);
        // A lookup that finds nothing costs only its own character; the rest still print.
        if (!glyph)
            return;
        glyph->SetImageSize(GetFontSize(index));
        // A reused glyph may hold any place among its siblings. Moving each one to the end as it
        // is taken makes their order follow the number.
        glyph->GetTransform()->SetAsLastSibling();
        _list.push_back(glyph);
    };
    // Without a sign this asks for None, whose value 1000 lies far beyond the character indexes.
    take(static_cast<int>(GetProperPrefixType(value)));
    while (!_indexStack.empty()) {
        const int index = _indexStack.top();
        _indexStack.pop();
        take(index);
    }
}

void PrintImageText::_PrintTextOnEditorForTest(float value)
{
    PrintWith(value, [](ImageTextTheme theme, int index, Ref<Transform> parent) {
        return ImageTextManagerOnEditor::Instance().GetImageTextFromObjectPool(theme, index, parent);
    });
}

void PrintImageText::ChangeAlpha(float alpha)
{
    if (_canvasGroup)
        _canvasGroup->SetAlpha(alpha);
}

// Touches only the glyphs now on show; unlike the alpha, which belongs to the row, the colour is
// not remembered for later prints.
void PrintImageText::ChangeColor(Color color)
{
    for (const Ref<ImageTextModuleOnCanvas>& glyph : _list)
        if (glyph)
            glyph->SetColor(color);
}

Vec2 PrintImageText::GetFontSize(int index) const
{
    return _usingImageTextSettingFontSize && _currentThemeData ? _currentThemeData->GetProperSize(index) : _fontSize;
}

CharacterType PrintImageText::GetProperPrefixType(float damage) const
{
    if (!_needSign)
        return CharacterType::None;
    // Zero counts as positive, so a signed 0 prints as +0.
    return damage >= 0 ? CharacterType::Plus : CharacterType::Minus;
}

Ref<ImageTextModuleOnCanvas> PrintImageText::GetImageTextFromObjectPool(ImageTextTheme theme, int index,
                                                                        Ref<Transform> parent)
{
    return ImageTextManager::TakeFrom(_themePoolTable, theme, index, parent);
}

void PrintImageText::ClearPoolObjs()
{
    for (const Ref<ImageTextModuleOnCanvas>& glyph : _list)
        if (glyph)
            glyph->ReturnToPool();
    // Dropping the references keeps a glyph from being returned twice, since its pool may lend it
    // to another printer.
    _list.clear();
    _indexStack = {};
}

std::string PrintImageText::Shown() const
{
    std::string text;
    for (const Ref<ImageTextModuleOnCanvas>& glyph : _list) {
        const int type = glyph ? static_cast<int>(glyph->GetCharacterType()) : -1;
        // Types 10 to 13 pick from the punctuation by type minus 10, so 12 gives '+'. Larger ones
        // clamp to '?': None gives 990, cut to 4.
        text += type >= 0 && type <= 9 ? char('0' + type) : std::string_view(",.+-?").at(std::clamp(type - 10, 0, 4));
    }
    return text;
}

// Fills the printer's own tables from the marked groups under _parentOfPools, and builds the
// current theme's group if none of them has it.
void PrintImageText::InitTables()
{
    _themePoolTable.clear();
    _themeSpriteTable.clear();
    if (!_parentOfPools)
        CreateInnerObjectPool();
    if (_parentOfPools)
        for (const Ref<Transform>& group : _parentOfPools->Children()) {
            const Ref<ThemeModule> marker = group->GetComponent<ThemeModule>();
            if (!marker)
                continue;
            std::vector<Ref<ImageTextPool>>& pools = _themePoolTable[marker->Theme()];
            std::vector<Ref<Sprite>>& sprites = _themeSpriteTable[marker->Theme()];
            for (const Ref<ImageTextPool>& pool : group->GetComponentsInChildren<ImageTextPool>(Inactive::Include)) {
                // Pools made by CreateInnerObjectPool are only configured and start here. Init
                // does nothing on a pool that already runs.
                pool->Init();
                pools.push_back(pool);
                // Pushed in step with the pools, so one index finds both a pool and its sprite.
                sprites.push_back(pool->GetSprite());
            }
        }
    if (_themePoolTable.contains(_theme) || !_parentOfPools)
        return;
    const ImageTextThemeData* data = ImageTextSetting::ThemeDataAt(_theme);
    if (!data)
        return;
    const Ref<SceneObject> group = SceneObject::Create(EnumName(_theme), _parentOfPools);
    ImageTextManager::BuildThemePools(*data, group->GetTransform(), _themePoolTable[_theme], _themeSpriteTable[_theme]);
}

void PrintImageText::CreateInnerObjectPool()
{
    if (_theme == ImageTextTheme::None)
        return Log::Error("Theme is None");
    Ref<Transform> holder = GetTransform()->Find("ParentOfPools");
    const bool existed = holder != nullptr;
    if (!existed)
        holder = SceneObject::Create("ParentOfPools", GetTransform())->GetTransform();
    // Set before the checks below, so that InitTables can still collect an existing group when
    // this method stops early.
    _parentOfPools = holder;
    if (existed)
        for (const Ref<Transform>& group : holder->Children())
            if (const Ref<ThemeModule> marker = group->GetComponent<ThemeModule>(); marker && marker->Theme() == _theme)
                return Log::Error("Aleay created theme pool : {}", EnumName(_theme));
    const ImageTextThemeData* data = ImageTextSetting::ThemeDataAt(_theme);
    if (!data)
        return;
    const Ref<SceneObject> group = SceneObject::Create(EnumName(_theme), holder);
    group->AddComponent<ThemeModule>()->SetTheme(_theme);
    for (int i = 0; i < data->GetImagePathCounts(); ++i) {
        const Ref<ImageTextPool> pool =
            SceneObject::Create(std::to_string(i), group->GetTransform())->AddComponent<ImageTextPool>();
        // The position in the theme's list becomes the character type, so the list must follow the
        // enumeration: entry 0 is the digit 0, entry 10 the comma, entry 13 the minus.
        pool->SetEnumType(static_cast<CharacterType>(i));
        // Template and capacity must be in place before the pool's Init, which fails without a
        // template and builds the pool with that capacity.
        pool->SetTemplateTarget();
        pool->SetCapacity(5);
        pool->SetSprite(ImageTextManager::LoadSprite(data->GetProperPath(i)));
        pool->SetPivot(data->GetProperPivot(i));
    }
}

void PrintImageText::Release()
{
    // The table is filled only when the printer keeps its own pools, so the shared ones are not
    // touched here.
    for (auto& [theme, pools] : _themePoolTable)
        for (const Ref<ImageTextPool>& pool : pools)
            if (pool)
                pool->Release();
    _themePoolTable.clear();
    _themeSpriteTable.clear();
    _list.clear();
    _indexStack = {};
    _horizontalLayoutGroup = nullptr;
    _parent = nullptr;
    _printTextCallback = nullptr;
    _canvasGroup = nullptr;
}

void PrintImageText::OnDestroy()
{
    // Shared glyphs go back to their pools, which would otherwise count them as lent for ever.
    if (!_innerPools)
        ClearPoolObjs();
    // Must come after the glyphs are returned, because it empties the list without giving them
    // back.
    Release();
}

void PrintImageTextWithFixedImageComponents::PrintWithFixedImageComponent(int damage)
{
    for (const Ref<Image>& image : _printImages)
        if (image)
            image->SetObjectActive(false);
    _indexStack = {};
    // Zero and negative numbers leave every image hidden.
    if (damage < 1)
        return;
    const std::vector<int> digits = PrintImageText::EncodeInteger(damage, false);
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit)
        _indexStack.push(*digit);
    // More digits than images: the row shows as many as it can hold.
    for (int i = 0; !_indexStack.empty(); ++i) {
        const int digit = _indexStack.top();
        _indexStack.pop();
        // Continuing rather than stopping empties the stack. An unset image swallows its digit
        // instead of shifting it along, and with two images 123 shows 1 and 2.
        if (i >= Count(_printImages) || !_printImages[i])
            continue;
        _printImages[i]->SetObjectActive(true);
        _printImages[i]->SetSprite(ImageTextManager::Instance().GetTargetSprite(ImageTextTheme::Theme01, digit));
    }
}

} // namespace Orvanta::UI
