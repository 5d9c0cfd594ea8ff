/*
 * Supplies character images as pooled glyph objects, driven by theme data from a settings asset.
 * The first call to ImageTextManager::Instance builds a pool per character image of each theme,
 * unless the setting turns the shared pools off. A request gives a theme and an index; TakeFrom
 * picks the pool, takes a glyph and hangs it under the caller's parent, and ReturnToPool hands it
 * back to its owner. One index addresses the image data, the CharacterType, the pool and the
 * sprite, so their orders must agree.
 */
#include "sdk/ui/imagetext/ImageText.h"

#include "engine/content/Register.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"

namespace Orvanta::UI {

REGISTER(ImageTextSetting, _setInnerObjectPool, _baseImageTextTemplatePath, _datas);
REGISTER(PunctuationControlModule);
REGISTER(ImageTextModuleOnCanvas, _imageText, _punctuationControlModule);
REGISTER(ThemeModule, _theme);
REGISTER(ImageTextModule, _baseTemplate);
REGISTER(ImageTextPool);

// --- Settings ---

const std::string* ImageTextThemeData::GetProperPath(int index) const
{
    // The pointer refers to the path inside this theme's data and is valid only while that entry
    // exists. An index out of range gives null, which LoadSprite accepts.
    return index >= 0 && index < GetImagePathCounts() ? &_characterImageMetaDatas[index]._characterImagePaths : nullptr;
}

Vec2 ImageTextThemeData::GetProperPivot(int index) const
{
    // Without an entry the pivot falls back to the middle in x and zero in y.
    return index >= 0 && index < GetImagePathCounts() ? _characterImageMetaDatas[index]._pivot : Vec2(0.5f, 0);
}

Vec2 ImageTextThemeData::GetProperSize(int index) const
{
    return index >= 0 && index < GetImagePathCounts() ? _characterImageMetaDatas[index]._size : Vec2(100, 100);
}

Ref<ImageTextSetting> ImageTextSetting::Instance()
{
    static Ref<ImageTextSetting> cached;
    static bool reported = false;
    // Loading is tried again on every call until it succeeds; after that the static reference
    // keeps the asset alive.
    if (!cached)
        cached = Assets::TryLoad<ImageTextSetting>(ResourcePath);
    // The exchange runs only when loading failed, and it sets the flag as it reads it, so repeated
    // failures log a single error.
    if (!cached && !std::exchange(reported, true))
        Log::Error("[ImageTextSetting] There is no setting at {}", ResourcePath);
    return cached;
}

bool ImageTextSetting::SetInnerObjectPool()
{
    const Ref<ImageTextSetting> setting = Instance();
    // A missing setting counts as false, so ImageTextManager still creates its root but then finds
    // no themes to build.
    return setting && setting->_setInnerObjectPool;
}

const std::string& ImageTextSetting::BaseImageTextTemplatePath()
{
    // Static because the function returns a reference, which must outlive the call even when there
    // is no setting.
    static const std::string none;
    const Ref<ImageTextSetting> setting = Instance();
    return setting ? setting->_baseImageTextTemplatePath : none;
}

const std::vector<ImageTextThemeData>& ImageTextSetting::ImageTextThemeDatas()
{
    static const std::vector<ImageTextThemeData> none;
    const Ref<ImageTextSetting> setting = Instance();
    return setting ? setting->_datas : none;
}

const ImageTextThemeData* ImageTextSetting::ThemeDataAt(ImageTextTheme theme)
{
    const std::vector<ImageTextThemeData>& datas = ImageTextThemeDatas();
    // Theme values start at 1 and the list at 0: value 1 reads entry 0, and value 0 gives -1 and
    // is reported. The data must therefore be listed in enum order, as the entry's own theme is
    // not compared.
    const int position = static_cast<int>(theme) - 1;
    if (position < 0 || position >= Count(datas)) {
        Log::Error("[ImageTextSetting] No theme data for {}", EnumName(theme));
        return nullptr;
    }
    return &datas[position];
}

// --- Glyphs ---

void PunctuationControlModule::SetPivot(Vec2 pivot)
{
    if (_rtf)
        _rtf->SetPivot(pivot);
}

void PunctuationControlModule::SetSize(Vec2 size)
{
    if (!_rtf)
        return;
    _rtf->SetSize(size);
    // Returns the mark to the origin, which undoes SetProperYPos; call that after any resize.
    _rtf->SetAnchoredPosition({0, 0});
}

void PunctuationControlModule::SetProperYPos()
{
    // The shift is proportional to the current height, so it has to be computed again when the
    // size changes.
    if (_rtf)
        _rtf->SetAnchoredPosition({0, -_rtf->Height() * Y_POS_OFFSET});
}

void ImageTextModuleOnCanvas::Init()
{
    _rtf = RectOf(this);
    if (_punctuationControlModule) {
        // Comes before SetPivot, which does nothing while the module has no _rtf.
        _punctuationControlModule->Init();
        // Periods and commas turn about their centre; other characters use the pivot their pool
        // supplied.
        const bool punctuation = _characterType == CharacterType::Period || _characterType == CharacterType::Comma;
        _punctuationControlModule->SetPivot(punctuation ? Vec2(0.5f) : _pivot);
    }
    m_SetUp = true;
}

void ImageTextModuleOnCanvas::SetSpriteToImage(Ref<Sprite> sprite)
{
    if (_imageText)
        _imageText->SetSprite(sprite);
    // A null sprite still clears the image, but the object keeps its former name.
    if (sprite)
        GetSceneObject()->SetName(sprite->Name());
}

void ImageTextModuleOnCanvas::SetParent(Ref<Transform> parent)
{
    GetTransform()->SetParent(parent, Keep::LocalPose);
    // Keeping the local pose would also keep a scale left from earlier use, so it is set back to
    // 1.
    GetTransform()->SetLocalScale(1);
}

void ImageTextModuleOnCanvas::SetImageSize(Vec2 size)
{
    if (_rtf)
        _rtf->SetSize(size);
    if (_punctuationControlModule)
        _punctuationControlModule->SetSize(size);
}

void ImageTextModuleOnCanvas::SetColor(Color color)
{
    if (_imageText)
        _imageText->SetColor(color);
}

void ImageTextModuleOnCanvas::ReturnToPool()
{
    // A glyph without an owning pool stays where it is.
    if (_ownPool)
        _ownPool->Return(this);
}

// Remembers the parent the glyph was created under, so that OnReturn can put it back there.
void ImageTextModuleOnCanvas::OnGenerate() { _initParent = GetTransform()->Parent(); }

void ImageTextModuleOnCanvas::OnGet() { SetObjectActive(true); }

void ImageTextModuleOnCanvas::OnReturn()
{
    // Moves the glyph out from under the borrower's object, so it does not share that object's
    // fate. This is skipped while the glyph itself is being destroyed.
    if (_initParent && !IsBeingDestroyed())
        GetTransform()->SetParent(_initParent, Keep::LocalPose);
}

void ImageTextModuleOnCanvas::OnTerminate()
{
    // With these cleared, SetColor, SetImageSize and ReturnToPool do nothing if called late.
    _imageText = nullptr;
    _initParent = nullptr;
    _rtf = nullptr;
    _punctuationControlModule = nullptr;
    _ownPool = nullptr;
}

// --- Pools ---

void ImageTextPool::SetUp(ImageTextModuleOnCanvas& glyph) const
{
    // Type and pivot go in before Init, which uses both to choose the punctuation pivot.
    glyph.SetCharacterType(_enumType);
    glyph.SetPivot(_pivot);
    glyph.Init();
    glyph.SetSpriteToImage(_targetSprite);
}

void ImageTextPool::OnInit()
{
    for (const Ref<ImageTextModuleOnCanvas>& glyph : _pool->GetInactives()) {
        if (!glyph) {
            Log::Error("ImageTextPool, OnInit(), current is null -> {}", Name());
            // Only the missing glyph is skipped; the rest of the pool is still prepared.
            continue;
        }
        SetUp(*glyph);
    }
}

Ref<ImageTextModuleOnCanvas> ImageTextPool::Get()
{
    const Ref<ImageTextModuleOnCanvas> glyph = Base::Get();
    // A glyph that growth added has not been prepared like the first ones.
    if (glyph && !glyph->IsSetUp())
        SetUp(*glyph);
    return glyph;
}

// --- Shared pools ---

ImageTextManager& ImageTextManager::Instance()
{
    if (!_instance)
        _instance.reset(new ImageTextManager());
    return *_instance;
}

ImageTextManager::ImageTextManager()
{
    // Leaves the tables empty, so later requests to this manager yield null.
    if (ImageTextSetting::SetInnerObjectPool())
        return;
    const Ref<SceneObject> root = SceneObject::Create("ImageTextPools");
    root->KeepAcrossScenes();
    _rootTF = root->GetTransform();
    Init();
}

Ref<Sprite> ImageTextManager::LoadSprite(const std::string* path)
{
    const Ref<Sprite> sprite = path && !path->empty() ? Assets::TryLoad<Sprite>(*path) : nullptr;
    if (!sprite)
        Log::Error("There is no proper sprite in path : {}", path ? *path : std::string());
    return sprite;
}

void ImageTextManager::BuildThemePools(const ImageTextThemeData& data, Ref<Transform> parent,
                                       std::vector<Ref<ImageTextPool>>& pools, std::vector<Ref<Sprite>>& sprites)
{
    for (int i = 0; i < data.GetImagePathCounts(); ++i) {
        // A sprite that failed to load is stored as null all the same; leaving it out would shift
        // every later index by one.
        sprites.push_back(LoadSprite(data.GetProperPath(i)));
        const Ref<SceneObject> holder = SceneObject::Create(std::to_string(i), parent);
        const Ref<ImageTextPool> pool = holder->AddComponent<ImageTextPool>();
        // The position in the theme data is the character: image 0 belongs to the CharacterType
        // with value 0.
        pool->SetEnumType(static_cast<CharacterType>(i));
        pool->SetTemplateTarget();
        pool->SetCapacity(5);
        pool->SetSprite(sprites.back());
        pool->SetPivot(data.GetProperPivot(i));
        // Runs after the setters because glyphs are prepared from the pool's type, sprite and
        // pivot.
        pool->Init();
        pools.push_back(pool);
    }
}

void ImageTextManager::Init()
{
    if (_isInit)
        return;
    _themePoolTable.clear();
    _themeSpriteTable.clear();
    for (const ImageTextThemeData& data : ImageTextSetting::ImageTextThemeDatas()) {
        // A second entry for a theme would append to the same vector: after 12 images, its image 0
        // would land at index 12. The build stops here instead.
        if (_themePoolTable.contains(data.Theme()))
            return Log::Error("aleady in _themePoolTable : {}", EnumName(data.Theme()));
        std::vector<Ref<ImageTextPool>>& pools = _themePoolTable[data.Theme()];
        const Ref<SceneObject> themeObject = SceneObject::Create(std::string(EnumName(data.Theme())), _rootTF);
        std::vector<Ref<Sprite>> sprites;
        BuildThemePools(data, themeObject->GetTransform(), pools, sprites);
        _themeSpriteTable[data.Theme()] = std::move(sprites);
    }
    _isInit = true;
}

Ref<Sprite> ImageTextManager::GetTargetSprite(ImageTextTheme theme, int index) const
{
    const auto found = _themeSpriteTable.find(theme);
    // An unknown theme or index gives null without a log entry.
    if (found == _themeSpriteTable.end() || index < 0 || index >= Count(found->second))
        return nullptr;
    return found->second[index];
}

Ref<ImageTextModuleOnCanvas> ImageTextManager::TakeFrom(const PoolTable& table, ImageTextTheme theme, int index,
                                                        Ref<Transform> parent)
{
    // Tested first so that a request for no character is not logged as out of range.
    if (index == static_cast<int>(CharacterType::None))
        return nullptr;
    const auto found = table.find(theme);
    if (found == table.end())
        return nullptr;
    if (index < 0 || index >= Count(found->second)) {
        Log::Error("GetImageTextFromObjectPool error, out of length");
        return nullptr;
    }
    // An empty slot or a pool with nothing to give both end in null, so callers must check the
    // result.
    const Ref<ImageTextModuleOnCanvas> glyph = found->second[index] ? found->second[index]->Get() : nullptr;
    if (glyph)
        glyph->SetParent(parent);
    return glyph;
}

Ref<ImageTextModuleOnCanvas> ImageTextManager::GetImageTextFromObjectPool(ImageTextTheme theme, int index,
                                                                          Ref<Transform> parent)
{
    return TakeFrom(_themePoolTable, theme, index, parent);
}

ImageTextManagerOnEditor& ImageTextManagerOnEditor::Instance()
{
    if (!_instance)
        _instance.reset(new ImageTextManagerOnEditor());
    return *_instance;
}

ImageTextManagerOnEditor::~ImageTextManagerOnEditor()
{
    Log::Info("소멸자 발동");
    // Let go without deleting: this object is already being destroyed.
    if (_instance.get() == this)
        (void)_instance.release();
}

ImageTextManagerOnEditor::ImageTextManagerOnEditor()
{
    const Ref<SceneObject> root = SceneObject::Create("ImageTextManagerOnEditor");
    root->SetActive(false);
    _rootTF = root->GetTransform();
}

Ref<ImageTextModuleOnCanvas> ImageTextManagerOnEditor::GetImageTextFromObjectPool(ImageTextTheme theme, int index,
                                                                                  Ref<Transform> parent)
{
    // None passes this check even for an unknown theme, and TakeFrom then answers null without an
    // error.
    if (index != static_cast<int>(CharacterType::None) && !_themePoolTable.contains(theme)) {
        Log::Error("there is no type : {}", EnumName(theme));
        return nullptr;
    }
    return ImageTextManager::TakeFrom(_themePoolTable, theme, index, parent);
}

} // namespace Orvanta::UI
