/*
 * Keeps the list of lit bonfires and turns it into shader globals: a packed array of sources and a
 * square mask of distances to their warmth. Register, Unregister and SourceChanged alter or check
 * the list and then go through Apply, which prunes it, packs the first ten and rebuilds the mask
 * on the CPU. All state lives in file-level variables, so there is one list and one mask for the
 * whole game. Reset empties both and publishes the empty state through the same path.
 */
#include "game/world/hazards/BonfireHeatShaderData.h"

#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "game/world/hazards/HazardReliefSources.h"

namespace Pelanor::Hazards {

namespace {

// The search for the nearest fire starts from this value, so it remains wherever no fire with a
// radius was found.
constexpr float FarAway = 100000;
constexpr int PixelCount = BonfireHeatShaderData::MaskSize * BonfireHeatShaderData::MaskSize;

// Also holds the bonfires past the tenth, so that they move up into the packed slots when an
// earlier one goes out.
std::vector<Ref<BonfireReliefSource>> s_Sources;
std::array<Vec4, BonfireHeatShaderData::MaxSources> s_PackedSources{};
Ref<Texture> s_CachedDistanceTexture;
std::vector<float> s_CachedDistancePixels;

constexpr std::string_view ColorSourceCount = "_ColorSourceCount";
constexpr std::string_view GlobalColorSources = "_GlobalColorSources";
constexpr std::string_view UseCachedGlobalSourceDistance = "_UseCachedGlobalSourceDistance";
constexpr std::string_view CachedGlobalSourceDistanceTex = "_CachedGlobalSourceDistanceTex";
constexpr std::string_view CachedGlobalSourceDistanceBounds = "_CachedGlobalSourceDistanceBounds";

void EnsureTexture()
{
    // Texture and pixel buffer are kept between rebuilds; a new texture is made only if there is
    // none or its size differs. Repeat is off so that samples at one edge do not blend with the
    // opposite edge.
    const Vec2i size{BonfireHeatShaderData::MaskSize};
    if (s_CachedDistanceTexture && s_CachedDistanceTexture->Size() != size) {
        Assets::Destroy(s_CachedDistanceTexture);
        s_CachedDistanceTexture = nullptr;
    }
    if (!s_CachedDistanceTexture) {
        s_CachedDistanceTexture =
            Texture::Create(size, PixelFormat::Float, nullptr, "Bonfire Cached Global Source Distance");
        s_CachedDistanceTexture->Mipmaps = false;
        s_CachedDistanceTexture->Repeat = false;
        s_CachedDistanceTexture->Smooth = true;
    }
    s_CachedDistancePixels.resize(PixelCount);
}

void Upload()
{
    // Needs EnsureTexture to have run, as both the texture and the full pixel buffer are used
    // unchecked.
    s_CachedDistanceTexture->Write({0, 0}, Vec2i{BonfireHeatShaderData::MaskSize}, s_CachedDistancePixels.data());
    Rendering::Globals.SetTexture(CachedGlobalSourceDistanceTex, s_CachedDistanceTexture);
}

/// As min x, min z, size x, size z on the ground.
Vec4 GroundBounds(std::span<const Vec4> fires)
{
    // Starts inside out so that the first fire sets both corners. The caller must pass at least
    // one fire, or the corners stay that way.
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    float largestRadius = 0;
    for (const Vec4& fire : fires) {
        const float radius = std::max(0.0f, fire.w);
        low = glm::min(low, Vec2{fire.x - radius, fire.z - radius});
        high = glm::max(high, Vec2{fire.x + radius, fire.z + radius});
        largestRadius = std::max(largestRadius, radius);
    }
    // Ground beyond the rims is included, 6 units or more on each side. A lone fire at x 10 with
    // radius 3 spans 7 to 13, and the margin of 6 widens that to 1 to 19, which is returned as a
    // minimum of 1 and a size of 18.
    const float margin = std::max(largestRadius + 2, 6.0f);
    low -= margin;
    high += margin;
    for (int axis = 0; axis < 2; ++axis)
        if (high[axis] - low[axis] < 8) {
            const float centre = (low[axis] + high[axis]) / 2;
            low[axis] = centre - 4;
            high[axis] = centre + 4;
        }
    return {low, glm::max(high - low, Vec2{0.00001f})};
}

void RebuildDistanceMask(int count)
{
    EnsureTexture();
    // Without fires the old mask is overwritten as well as switched off, so no earlier distances
    // linger in the texture.
    if (count < 1) {
        std::ranges::fill(s_CachedDistancePixels, FarAway);
        Upload();
        Rendering::Globals.SetFloat(UseCachedGlobalSourceDistance, 0);
        Rendering::Globals.SetVector(CachedGlobalSourceDistanceBounds, Vec4{0});
        return;
    }
    const std::span<const Vec4> fires = std::span(s_PackedSources).first(count);
    const Vec4 bounds = GroundBounds(fires);
    constexpr int last = BonfireHeatShaderData::MaskSize - 1;
    float* pixel = s_CachedDistancePixels.data();
    for (int row = 0; row <= last; ++row) {
        // Dividing by the last index rather than the size puts the first and last rows exactly on
        // the edges of the bounds. Here bounds.y is the smallest z and bounds.w the extent along
        // z.
        const float z = bounds.y + bounds.w * static_cast<float>(row) / last;
        for (int column = 0; column <= last; ++column, ++pixel) {
            const float x = bounds.x + bounds.z * static_cast<float>(column) / last;
            // The value is the distance to the nearest rim, negative inside a fire's radius: with
            // radius 3, a spot 5 away gets 2 and a spot 1 away gets -2. Every fire is tested for
            // each of the 512 by 512 pixels, so a rebuild with ten fires takes over 2.6 million
            // tests.
            float value = FarAway;
            for (const Vec4& fire : fires)
                if (fire.w > 0)
                    value = std::min(value, glm::length(Vec2{x - fire.x, z - fire.z}) - fire.w);
            *pixel = value;
        }
    }
    Upload();
    Rendering::Globals.SetVector(CachedGlobalSourceDistanceBounds, bounds);
    // Switched on last, once the texture and its bounds belong together.
    Rendering::Globals.SetFloat(UseCachedGlobalSourceDistance, 1);
}

} // namespace

const std::vector<Ref<BonfireReliefSource>>& BonfireHeatShaderData::Sources() { return s_Sources; }

const std::array<Vec4, BonfireHeatShaderData::MaxSources>& BonfireHeatShaderData::PackedSources()
{
    return s_PackedSources;
}

void BonfireHeatShaderData::Register(Ref<BonfireReliefSource> bonfire)
{
    // Unlit bonfires are turned away and a listed one is not added again, so each takes up one
    // slot at most.
    if (!bonfire || !bonfire->IsLit() || std::ranges::find(s_Sources, bonfire) != s_Sources.end())
        return;
    s_Sources.push_back(bonfire);
    Apply();
}

void BonfireHeatShaderData::Unregister(Ref<BonfireReliefSource> bonfire)
{
    // Erasing tells whether it was listed; an unknown bonfire costs no rebuild.
    if (std::erase(s_Sources, bonfire) > 0)
        Apply();
}

void BonfireHeatShaderData::SourceChanged(Ref<BonfireReliefSource> bonfire)
{
    if (std::ranges::find(s_Sources, bonfire) != s_Sources.end())
        Apply();
}

void BonfireHeatShaderData::Apply()
{
    // Pruning has to come before packing, because PackedData is called on the survivors without a
    // check. It keeps their order, so the earliest lit stay in the first ten.
    std::erase_if(s_Sources, [](const auto& bonfire) { return !bonfire || !bonfire->IsLit(); });
    const int count = std::min(Count(s_Sources), MaxSources);
    // Runs over all ten slots, so those past the count are zeroed and hold no bonfire that has
    // gone.
    for (int i = 0; i < MaxSources; ++i)
        s_PackedSources[i] = i < count ? s_Sources[i]->PackedData() : Vec4{0};
    RebuildDistanceMask(count);
    Rendering::Globals.SetFloat(ColorSourceCount, static_cast<float>(count));
    Rendering::Globals.SetVectors(GlobalColorSources, s_PackedSources);
}

void BonfireHeatShaderData::Reset()
{
    s_Sources.clear();
    if (s_CachedDistanceTexture)
        Assets::Destroy(s_CachedDistanceTexture);
    s_CachedDistanceTexture = nullptr;
    Rendering::Globals.SetFloat(UseCachedGlobalSourceDistance, 0);
    Rendering::Globals.SetVector(CachedGlobalSourceDistanceBounds, Vec4{0});
    // With the list empty, this makes a new texture filled with FarAway, so the shader global no
    // longer refers to the destroyed one.
    Apply();
}

} // namespace Pelanor::Hazards
