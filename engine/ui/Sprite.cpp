/*
 * A sprite either wraps a finished texture or keeps the text of an SVG file and draws it on
 * demand. ReadFile takes the size and border from the root element, and GetTexture needs that size
 * to turn a scale into pixels. Each raster is kept under its step of scale, so later requests that
 * fall on the same step reuse it.
 */
#include "engine/ui/Sprite.h"

#include "engine/content/Content.h"
#include "engine/content/Register.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <SDL_image.h>

namespace Engine {
namespace {

constexpr float LargestSide = 2048;
constexpr float SmallestSide = 4;

/// The numbers in an attribute of the root element.
std::vector<float> RootNumbers(std::string_view svg, std::string_view attribute)
{
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    svg = svg.substr(0, svg.find('>'));
    const std::string key = fmt::format("{}=", attribute);
    std::size_t at = svg.find(key);
    // The name must follow white space, so that "width=" is not found inside "stroke-width=".
    // Looking one character back is in bounds because the text starts with "<svg".
    while (at != std::string_view::npos && !std::isspace(static_cast<unsigned char>(svg[at - 1])))
        at = svg.find(key, at + 1);
    if (at == std::string_view::npos)
        return {};

    std::string_view text = svg.substr(std::min(at + key.size() + 1, svg.size()));
    text = text.substr(0, text.find_first_of("\"'"));
    std::vector<float> numbers;
    while (true) {
        text.remove_prefix(std::min(text.find_first_not_of(" ,"), text.size()));
        float number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // Reading ends at the first thing that is not a number, so "24px" gives 24 and an empty
        // attribute gives no numbers.
        if (error != std::errc())
            return numbers;
        numbers.push_back(number);
        text.remove_prefix(end - text.data());
    }
}

Ref<Texture> Rasterize(const std::string& svg, Vec2i size)
{
    // The stream reads the string's own memory without a copy, so the string must outlive it. The
    // loader leaves the stream open, hence the close on the next line.
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, size.x, size.y);
    SDL_RWclose(source);
    if (!surface)
        return nullptr;

    // The reader rounds its size up, which can add an empty row or column.
    size = glm::min(size, Vec2i(surface->w, surface->h));
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * 4);
    SDL_PremultiplyAlpha(size.x, size.y, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, pixels.data(), size.x * 4);
    SDL_FreeSurface(surface);
    return Texture::Create(size, PixelFormat::Rgba, pixels.data());
}

} // namespace

REGISTER(Sprite);
ASSET_FILE(".svg", Sprite);

Ref<Sprite> Sprite::FromTexture(Ref<Texture> texture, std::string name)
{
    const Ref<Sprite> sprite = Assets::Create<Sprite>(std::move(name));
    sprite->m_Fixed = texture;
    sprite->m_NativeSize = texture->Size();
    return sprite;
}

Ref<Texture> Sprite::GetTexture(float scale)
{
    if (m_Svg.empty() || m_NativeSize.x <= 0 || m_NativeSize.y <= 0)
        return m_Fixed ? m_Fixed : Texture::White();

    // Steps keep a growing picture from being drawn anew in every frame; the slack spares one for a hair's breadth.
    const float longest = std::max(m_NativeSize.x, m_NativeSize.y);
    scale = Math::Clamp(scale, SmallestSide / longest, LargestSide / longest);
    // Each step is a factor of about 1.41, rounded up: scale 1.4 gives step 1, drawn at 1.41, and
    // 1.5 gives step 2, drawn at 2. Scale 1.05 still gets step 0, drawn at 1, thanks to the slack.
    const int step = static_cast<int>(std::ceil(2 * std::log2(scale) - 0.15f));
    Ref<Texture>& raster = m_Rasters[step];
    if (!raster) {
        // Rounding up can pass the limit, so it is applied again: a side of 100 at scale 20.48
        // gets step 9, about 22.6, and is cut back to 2048 pixels.
        const Vec2 size = m_NativeSize * std::min(std::exp2(step / 2.0f), LargestSide / longest);
        raster = Rasterize(m_Svg, glm::max(Vec2i(glm::round(size)), Vec2i(1)));
    }
    if (!raster) {
        Log::Error("The sprite '{}' cannot be drawn: {}", Path(), SDL_GetError());
        raster = Texture::White();
    }
    return raster;
}

void Sprite::ReadFile(std::string bytes)
{
    m_Svg = std::move(bytes);
    const std::vector<float> width = RootNumbers(m_Svg, "width");
    const std::vector<float> height = RootNumbers(m_Svg, "height");
    const std::vector<float> viewBox = RootNumbers(m_Svg, "viewBox");
    if (!width.empty() && !height.empty())
        m_NativeSize = {width[0], height[0]};
    else if (viewBox.size() == 4)
        m_NativeSize = {viewBox[2], viewBox[3]};

    const std::vector<float> border = RootNumbers(m_Svg, "data-border");
    // The remainder repeats a short list: "24" fills all four sides, and "10 20" becomes 10, 20,
    // 10, 20.
    if (const std::size_t count = border.size())
        m_Border = {border[0], border[1 % count], border[2 % count], border[3 % count]};
}

void Sprite::Validate(Problems& problems) const
{
    if (m_Svg.empty())
        return;
    if (m_NativeSize.x <= 0 || m_NativeSize.y <= 0)
        problems.Error("the root element needs a width and a height, or a viewBox");
    else if (m_Border.Total().x > m_NativeSize.x || m_Border.Total().y > m_NativeSize.y)
        problems.Error("data-border is larger than the picture");
    // A plain search of the whole text, so an element named inside an XML comment is reported too.
    for (const std::string_view element : {"<text", "<use", "<clipPath", "<mask", "<filter", "<image"})
        if (m_Svg.find(element) != std::string::npos)
            problems.Error("{}> is not drawn; use shapes and paths", element);
}

} // namespace Engine
