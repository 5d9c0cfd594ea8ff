#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "sdk/util/ObjectPool.h"

#include <map>
#include <memory>

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Orvanta::UI {

ENGINE_ENUM(ImageTextTheme, None = 0, Theme01 = 1, Theme02 = 2, Theme03 = 3);
/// Also the index of a character within a theme.
ENGINE_ENUM(CharacterType, _0 = 0, _1 = 1, _2 = 2, _3 = 3, _4 = 4, _5 = 5, _6 = 6, _7 = 7, _8 = 8, _9 = 9, Comma = 10,
            Period = 11, Plus = 12, Minus = 13, None = 1000);

/// One character of a theme: where its sprite is, where it stands, and how large it is drawn.
struct ImageMetaData {
    std::string _characterImagePaths;
    OptionalRef<Sprite> _sprite; // for the author's eye only; glyphs load the path
    Vec2 _pivot{0.5f, 0};
    Vec2 _size{100, 100};
    FIELDS(_characterImagePaths, _sprite, _pivot, _size)

    const std::string& CharacterImagePath() const { return _characterImagePaths; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 Size() const { return _size; }
};

struct ImageTextThemeData {
    ImageTextTheme _theme = ImageTextTheme::None;
    std::vector<ImageMetaData> _characterImageMetaDatas;
    FIELDS(_theme, _characterImageMetaDatas)

    ImageTextTheme Theme() const { return _theme; }
    int GetImagePathCounts() const { return Count(_characterImageMetaDatas); }
    /// Null past the end.
    const std::string* GetProperPath(int index) const;
    Vec2 GetProperPivot(int index) const;
    Vec2 GetProperSize(int index) const;
};

/// The themes of the picture numbers, and whether each printer keeps pools of its own.
class ImageTextSetting : public Asset {
    ENGINE_TYPE(ImageTextSetting, Asset)

public:
    static constexpr std::string_view ResourcePath = "Orvanta/ImageText/ImageTextSetting";

    /// Null, with an error logged once, when the game ships none.
    static Ref<ImageTextSetting> Instance();
    static bool SetInnerObjectPool();
    static const std::string& BaseImageTextTemplatePath();
    static const std::vector<ImageTextThemeData>& ImageTextThemeDatas();
    /// The entry at the theme's position (Theme01 first); null for `None` or a theme past the end, with an error.
    static const ImageTextThemeData* ThemeDataAt(ImageTextTheme theme);

    bool _setInnerObjectPool = false;
    std::string _baseImageTextTemplatePath;
    std::vector<ImageTextThemeData> _datas;
};

/// Keeps the inner image of a glyph where it should stand.
class PunctuationControlModule : public Component {
    ENGINE_TYPE(PunctuationControlModule, Component)

public:
    static constexpr float Y_POS_OFFSET = 0.25f;

    void Init() { _rtf = RectOf(this); }
    void SetPivot(Vec2 pivot);
    void SetSize(Vec2 size);
    void SetProperYPos();
    void Release() { _rtf = nullptr; }

private:
    OptionalRef<RectTransform> _rtf;
};

/// One glyph: an image that shows one character of one theme, lent out by its pool.
class ImageTextModuleOnCanvas : public Component, public IPoolObject {
    ENGINE_TYPE(ImageTextModuleOnCanvas, Component)

public:
    void Init();
    void SetSpriteToImage(Ref<Sprite> sprite);
    void SetParent(Ref<Transform> parent);
    void SetImageSize(Vec2 size);
    void SetColor(Color color);
    void SetCharacterType(CharacterType type) { _characterType = type; }
    CharacterType GetCharacterType() const { return _characterType; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    void ReturnToPool();
    bool IsSetUp() const { return m_SetUp; }
    Ref<Image> GetImage() const { return _imageText; }

    void SetOwnPool(IPoolBase* pool) override { _ownPool = pool; }
    void OnGenerate() override;
    void OnGet() override;
    void OnReturn() override;
    void OnTerminate() override;
    /// Empty once the glyph was terminated or its pool is gone.
    virtual IPoolBase* OwnPool() const { return _ownPool; }

    OptionalRef<Image> _imageText;

private:
    CharacterType _characterType = CharacterType::None;
    OptionalRef<Transform> _initParent;
    OptionalRef<RectTransform> _rtf;

public:
    OptionalRef<PunctuationControlModule> _punctuationControlModule;

private:
    Vec2 _pivot{0};
    IPoolBase* _ownPool = nullptr;
    bool m_SetUp = false;
};

/// Marks a group of pools as one theme's.
class ThemeModule : public Component {
    ENGINE_TYPE(ThemeModule, Component)

public:
    ImageTextTheme Theme() const { return _theme; }
    void SetTheme(ImageTextTheme theme) { _theme = theme; }

    ImageTextTheme _theme = ImageTextTheme::None;
};

/// Holds a template reference for tools; nothing else uses it.
class ImageTextModule : public Component {
    ENGINE_TYPE(ImageTextModule, Component)

public:
    Ref<SceneObject> GetBaseTemplate() const { return _baseTemplate; }
    void Release() { _baseTemplate = nullptr; }

    OptionalRef<SceneObject> _baseTemplate;
};

/// Pooled copies of one template, tagged with the value of an enumeration that names what they are.
template<class TModule, class TEnum>
class BaseObjectPool : public Component {
public:
    void SetEnumType(TEnum type) { _enumType = type; }
    void SetCapacity(int count) { _createCount = count; }
    void SetParent(Ref<Transform> parent) { _parent = parent; }
    TEnum EumType() const { return _enumType; }
    bool IsInit() const { return _isInit; }

    virtual void Init()
    {
        if (_isInit)
            return;
        if (!_templateTarget)
            return Log::Error("BaseObjectPool Init Error, _templateTarget is null");
        if (!_parent)
            _parent = GetTransform();
        _pool = std::make_unique<ObjectPool<TModule>>(_templateTarget, _parent, _createCount);
        OnInit();
        _templateTarget = nullptr;
        _isInit = true;
    }
    virtual void OnInit() {}
    virtual void SetTemplateTarget()
    {
        const std::string& path = ImageTextSetting::BaseImageTextTemplatePath();
        _templateTarget = !path.empty() && PrefabExists(path) ? Prefab<TModule>(path).Get() : nullptr;
    }

    /// Empty when the pool never started.
    Ref<TModule> Get()
    {
        if (!_pool) {
            Log::Error("_pool is null");
            return nullptr;
        }
        return _pool->Get(true);
    }
    void Return(const Ref<TModule>& item)
    {
        if (_pool)
            _pool->Return(item);
    }
    void ReturnAll()
    {
        if (_pool)
            _pool->ReturnAll();
    }
    void Clear()
    {
        if (_pool)
            _pool->Clear(false);
    }
    void Release()
    {
        _parent = nullptr;
        Clear();
    }
    int Count() const { return _pool ? _pool->Count() : 0; }
    int ActiveCount() const { return _pool ? _pool->Count() - Engine::Count(_pool->GetInactives()) : 0; }

protected:
    OptionalRef<TModule> _templateTarget;
    OptionalRef<Transform> _parent;
    int _createCount = 0;
    bool _isInit = false;
    TEnum _enumType{};
    std::unique_ptr<ObjectPool<TModule>> _pool;

private:
    void OnDestroy() override { _pool.reset(); }
};

/// The glyphs of one character of one theme.
class ImageTextPool : public BaseObjectPool<ImageTextModuleOnCanvas, CharacterType> {
    ENGINE_TYPE(ImageTextPool, BaseObjectPool<ImageTextModuleOnCanvas, CharacterType>)

public:
    ImageTextPool() { _enumType = CharacterType::None; }
    /// A glyph, made ready; empty when the pool never started.
    Ref<ImageTextModuleOnCanvas> Get();
    void SetSprite(Ref<Sprite> sprite) { _targetSprite = sprite; }
    Ref<Sprite> GetSprite() const { return _targetSprite; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    void OnInit() override;

private:
    void SetUp(ImageTextModuleOnCanvas& glyph) const;

    OptionalRef<Sprite> _targetSprite;
    Vec2 _pivot{0};
};

using PoolTable = std::map<ImageTextTheme, std::vector<Ref<ImageTextPool>>>;
using SpriteTable = std::map<ImageTextTheme, std::vector<Ref<Sprite>>>;

/// The glyph pools that all printers share, built once on first use unless printers keep their own.
class ImageTextManager {
public:
    static ImageTextManager& Instance();

    void Init();
    bool IsInit() const { return _isInit; }
    Ref<Sprite> GetTargetSprite(ImageTextTheme theme, int index) const;
    Ref<ImageTextModuleOnCanvas> GetImageTextFromObjectPool(ImageTextTheme theme, int index, Ref<Transform> parent);
    const PoolTable& Pools() const { return _themePoolTable; }

    /// Builds one theme's pools under `parent`, as the shared and the inner tables both do.
    static void BuildThemePools(const ImageTextThemeData& data, Ref<Transform> parent,
                                std::vector<Ref<ImageTextPool>>& pools, std::vector<Ref<Sprite>>& sprites);
    /// Null, with the reason logged, for a missing sprite.
    static Ref<Sprite> LoadSprite(const std::string* path);
    /// The shared lookup rules over any table.
    static Ref<ImageTextModuleOnCanvas> TakeFrom(const PoolTable& table, ImageTextTheme theme, int index,
                                                 Ref<Transform> parent);

private:
    ImageTextManager();

    OptionalRef<Transform> _rootTF;
    bool _isInit = false;
    PoolTable _themePoolTable;
    SpriteTable _themeSpriteTable;

    static inline std::unique_ptr<ImageTextManager> _instance;
};

/// The same lookup for previews outside play; nothing fills its table but the preview that owns it.
class ImageTextManagerOnEditor {
public:
    static ImageTextManagerOnEditor& Instance();

    Ref<ImageTextModuleOnCanvas> GetImageTextFromObjectPool(ImageTextTheme theme, int index, Ref<Transform> parent);
    PoolTable& Pools() { return _themePoolTable; }

    ~ImageTextManagerOnEditor();

private:
    ImageTextManagerOnEditor();

    OptionalRef<Transform> _rootTF;
    PoolTable _themePoolTable;

    static inline std::unique_ptr<ImageTextManagerOnEditor> _instance;
};

} // namespace Orvanta::UI
