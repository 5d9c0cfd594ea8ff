#include "game/world/hazards/BonfireHeatShaderData.h"

#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "game/world/hazards/HazardReliefSources.h"

namespace Pelanor {

namespace {

constexpr int MaxSources = 10;
constexpr int MaskSize = 512;
constexpr float FarAway = 100000;

std::vector<Ref<BonfireReliefSource>> Sources;
Ref<Texture> CachedDistanceTexture;

/// As x, z, width and depth. The margin alone makes each side at least 12 long.
Vec4 GroundBounds(std::span<const Vec4> fires)
{
    Vec2 low{FarAway}, high{-FarAway};
    float margin = 6;
    for (const Vec4& fire : fires) {
        low = glm::min(low, Vec2{fire.x, fire.z} - fire.w);
        high = glm::max(high, Vec2{fire.x, fire.z} + fire.w);
        margin = std::max(margin, fire.w + 2);
    }
    return {low - margin, high - low + 2 * margin};
}

std::vector<float> DistanceMask(std::span<const Vec4> fires, Vec4 bounds)
{
    std::vector<float> pixels(size_t{MaskSize} * MaskSize, FarAway);
    for (const Vec4& fire : fires) {
        float* pixel = pixels.data();
        for (int row = 0; row < MaskSize && fire.w > 0; ++row) {
            const float z = bounds.y + bounds.w * static_cast<float>(row) / (MaskSize - 1) - fire.z;
            for (int column = 0; column < MaskSize; ++column, ++pixel) {
                const float x = bounds.x + bounds.z * static_cast<float>(column) / (MaskSize - 1) - fire.x;
                *pixel = std::min(*pixel, std::sqrt(x * x + z * z) - fire.w);
            }
        }
    }
    return pixels;
}

} // namespace

void BonfireHeatShaderData::Register(Ref<BonfireReliefSource> bonfire)
{
    if (!bonfire || !bonfire->IsLit() || std::ranges::find(Sources, bonfire) != Sources.end())
        return;
    Sources.push_back(bonfire);
    Apply();
}

void BonfireHeatShaderData::Unregister(Ref<BonfireReliefSource> bonfire)
{
    if (std::erase(Sources, bonfire) > 0)
        Apply();
}

void BonfireHeatShaderData::Apply()
{
    std::erase_if(Sources, [](const auto& bonfire) { return !bonfire || !bonfire->IsLit(); });
    const int count = std::min(Count(Sources), MaxSources);
    std::vector<Vec4> packed(MaxSources, Vec4{0});
    for (int i = 0; i < count; ++i)
        packed[i] = Sources[i]->PackedData();

    const std::span<const Vec4> fires = std::span(packed).first(count);
    const Vec4 bounds = count > 0 ? GroundBounds(fires) : Vec4{0};
    if (!CachedDistanceTexture)
        CachedDistanceTexture = Texture::Create({1, 1}, PixelFormat::Float);
    CachedDistanceTexture->Reset({MaskSize, MaskSize}, PixelFormat::Float, DistanceMask(fires, bounds).data());

    Rendering::Globals.SetTexture("_CachedGlobalSourceDistanceTex", CachedDistanceTexture);
    Rendering::Globals.SetVector("_CachedGlobalSourceDistanceBounds", bounds);
    Rendering::Globals.SetFloat("_UseCachedGlobalSourceDistance", count > 0 ? 1 : 0);
    Rendering::Globals.SetFloat("_ColorSourceCount", static_cast<float>(count));
    Rendering::Globals.SetVectors("_GlobalColorSources", packed);
}

} // namespace Pelanor
