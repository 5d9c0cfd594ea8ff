/*
 * Builds the GLSL programs that draw UI meshes, one for each combination of features, when it is
 * first asked for. `UIShader` turns the key into `#define` lines in front of the fragment source,
 * whose `#if` blocks then keep just the steps needed; the vertex source is the same for all.
 */
#include "engine/ui/UIShaders.h"

#include "engine/render/Gl.h"

#include <fmt/format.h>

#include <map>

namespace Engine {
namespace {

// Positions arrive in clip space already. The local position is passed along for the fragment
// stage to place shine, mask and cutout.
constexpr const char* VertexSource = R"(
layout(location = 0) in vec4 aClip;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec2 aEdge;
layout(location = 4) in vec4 aColor;
out vec2 vUv, vLocal, vEdge;
out vec4 vColor;
void main()
{
    gl_Position = aClip;
    vUv = aUv;
    vLocal = aLocal;
    vEdge = aEdge;
    vColor = aColor;
}
)";

constexpr const char* FragmentSource = R"(
in vec2 vUv, vLocal, vEdge;
in vec4 vColor;
out vec4 result;
uniform sampler2D uTexture, uMask;
uniform vec3 uToMaskX, uToMaskY, uShineLine;
uniform vec4 uMaskX, uMaskY, uMaskU, uMaskV, uOverlay, uCutoutSpace;
uniform vec2 uShine, uCutout;
uniform float uSaturation;

float Unslice(float at, vec4 lines, vec4 coordinates)
{
    vec3 passed = clamp((at - lines.xyz) / max(lines.yzw - lines.xyz, 1e-4), 0.0, 1.0);
    return coordinates.x + dot(passed, coordinates.yzw - coordinates.xyz);
}

void main()
{
    vec4 color = vColor;
#if TEXTURED
    vec4 texel = texture(uTexture, vUv);
#if SHADING == COVERAGE
    color *= texel.r;
#elif SHADING == DISTANCE_FIELD
    float slope = length(vec2(dFdx(texel.r), dFdy(texel.r)));
    color *= clamp((texel.r - vEdge.x) / max(slope + vEdge.y, 1e-4) + 0.5, 0.0, 1.0);
#elif SHADING == SILHOUETTE
    color *= texel.a;
#else
    color *= texel;
#endif
#endif

    vec3 point = vec3(vLocal, 1.0);
#if FINISHED
    color.rgb = mix(vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), color.rgb, uSaturation);
    color.rgb = mix(color.rgb, uOverlay.rgb * color.a, uOverlay.a);
    float band = smoothstep(0.0, uShine.y, 1.0 - abs(dot(uShineLine, point)));
    color.rgb = mix(color.rgb, vec3(color.a), band * uShine.x);
#endif
#if MASKED
    color *= texture(uMask, vec2(Unslice(dot(uToMaskX, point), uMaskX, uMaskU),
                                 Unslice(dot(uToMaskY, point), uMaskY, uMaskV))).a;
#endif
#if CUTOUT
    float radius = length(vLocal * uCutoutSpace.xy + uCutoutSpace.zw);
    float blur = max(uCutout.y, fwidth(radius));
    color *= smoothstep(uCutout.x - blur, uCutout.x, radius);
#endif
    result = color;
}
)";

} // namespace

Gl::Program& UIShader(UIShaderKey key)
{
    // Map entries stay in place as others are added, so references returned earlier remain valid.
    static std::map<UIShaderKey, Gl::Program> programs;
    if (const auto known = programs.find(key); known != programs.end())
        return known->second;

    // The values are `int`, so flags are written as 0 or 1, which `#if` can evaluate. `Color` has
    // no constant and takes the `#else` branch.
    const std::pair<const char*, int> constants[] = {{"COVERAGE", static_cast<int>(UIShading::Coverage)},
                                                     {"DISTANCE_FIELD", static_cast<int>(UIShading::DistanceField)},
                                                     {"SILHOUETTE", static_cast<int>(UIShading::Silhouette)},
                                                     {"SHADING", static_cast<int>(key.shading)},
                                                     {"TEXTURED", key.textured},
                                                     {"MASKED", key.masked},
                                                     {"FINISHED", key.finished},
                                                     {"CUTOUT", key.cutout}};
    std::string defines;
    for (const auto& [name, value] : constants)
        defines += fmt::format("#define {} {}\n", name, value);
    return programs.try_emplace(key, VertexSource, defines + FragmentSource).first->second;
}

} // namespace Engine
