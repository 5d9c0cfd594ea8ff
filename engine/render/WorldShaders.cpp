/*
 * Builds the world's GL programs from one vertex and one fragment source whose sections are chosen
 * by defines. `Get` writes a define for the kind and one for each feature bit, places `Shared`
 * between them and the stage's own source, and keeps the program for later calls. Both stages get
 * the same defines, so the varyings that one writes are those the other reads. `WorldPainter`
 * fills the uniforms by name, so a renamed uniform must change there too.
 */
#include "engine/render/WorldShaders.h"

#include <map>

namespace Engine::WorldShaders {
namespace {

// Patterns are arithmetic because a texture read costs a software renderer far more. Output alpha is premultiplied.

constexpr const char* Shared = R"(
uniform mat4 u_ViewProjection, u_Model, u_ShadowMatrix;
uniform vec3 u_Eye, u_ToSun, u_SunColor, u_ShadeColor, u_FogColor;
uniform vec2 u_Fog;
uniform float u_Time;
uniform vec4 u_Color;
uniform vec3 u_Emission;

VARYING vec4 v_Color;
VARYING vec4 v_WorldAndFog;
#if defined(TEXTURED) || defined(WATER) || defined(MIST)
VARYING vec2 v_Uv;
#endif
#if defined(LIT) || defined(FOLIAGE)
VARYING vec4 v_NormalAndGlow;
#elif defined(GROUND)
VARYING vec2 v_SunAndLevel;
#endif
#ifdef SHADOWS
VARYING vec3 v_Shadow;
#endif
)";

// The locations 0 to 3 follow the order of `VertexLayout`. Sway grows with the height in the
// mesh's own space, from none at 0 to its limit at 3, so roots stay in place. It comes before the
// depth-only cut, so shadows sway as well. The last part of `v_NormalAndGlow` is 1 just where u is
// at least 0.999 and v at most 0, and the fragment stage leaves such spots unlit. Dividing by
// `u_ToSun.y` gives level ground a sun value of 1 however high the sun stands above the horizon.
// The hull grows last, so it keeps the fog of the real surface.
constexpr const char* VertexSource = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec2 a_Uv;
uniform mat4 u_NormalMatrix;
uniform float u_Sway, u_HullWidth;

void main()
{
    vec3 world = (u_Model * vec4(a_Position, 1.0)).xyz;
#ifdef FOLIAGE
    float gust = u_Time * 1.7 + world.x * 0.35 + world.z * 0.27;
    world.xz += vec2(sin(gust), 0.5 * cos(gust * 1.3)) * u_Sway * clamp(a_Position.y, 0.0, 3.0);
#endif
#ifndef DEPTH_ONLY
    vec3 normal = normalize(mat3(u_NormalMatrix) * a_Normal);
    v_Color = a_Color * u_Color;
    v_WorldAndFog = vec4(world, clamp((distance(world, u_Eye) - u_Fog.x) * u_Fog.y, 0.0, 1.0));
#if defined(TEXTURED) || defined(WATER) || defined(MIST)
    v_Uv = a_Uv;
#endif
#if defined(LIT) || defined(FOLIAGE)
    v_NormalAndGlow = vec4(normal, step(0.999, a_Uv.x) * step(a_Uv.y, 0.0));
#elif defined(GROUND)
    v_SunAndLevel = vec2(clamp(dot(normal, u_ToSun) / u_ToSun.y, 0.0, 1.08), smoothstep(0.7, 0.95, normal.y));
#endif
#if defined(SHADOWS) && defined(GROUND)
    // Sunk a little, or light would creep in under whatever stands on it.
    v_Shadow = (u_ShadowMatrix * vec4(world - u_ToSun * 0.06, 1.0)).xyz;
#elif defined(SHADOWS)
    v_Shadow = (u_ShadowMatrix * vec4(world + normal * 0.03, 1.0)).xyz;
#endif
#ifdef HULL
    world += normal * u_HullWidth;
#endif
#endif
    gl_Position = u_ViewProjection * vec4(world, 1.0);
}
)";

// Loose quads stay premultiplied and leave early, with fog scaled by their alpha so that clear
// parts stay clear. Elsewhere the texel is divided by its alpha, because lighting needs the plain
// colour, and the last line multiplies alpha back in. Emission comes after the light, and fog
// after everything else. Dissolving discards pixels whose pattern lies below `u_Dissolve` and
// gives the next 0.05 the edge colour: at 0.4, a pattern of 0.38 is gone, 0.43 is edge and 0.5 is
// untouched. The clamp must come before the sight thinning, which scales a finished alpha.
constexpr const char* FragmentSource = R"(
uniform sampler2D u_Texture, u_WarmthMap;
uniform sampler2DShadow u_ShadowMap;
uniform vec4 u_WarmthBounds, u_WaterFeatures;
uniform vec3 u_EdgeColor, u_HullColor, u_ShallowColor, u_DeepColor, u_FoamColor;
uniform float u_ShadowTexel, u_Dissolve, u_Gloss, u_Pattern, u_DepthRange, u_Coverage, u_WaterSeeThrough;
uniform vec4 u_Sight, u_SightFade;
out vec4 o_Color;

// Close to a sine with a period of 1.
vec4 Wave(vec4 x)
{
    vec4 t = fract(x) * 2.0 - 1.0;
    return 4.0 * t * (abs(t) - 1.0);
}

float Blotches(vec3 p)
{
    p += 0.2 * Wave(vec4(p.yzx * 0.73, 0.0)).xyz;
    return 0.5 + dot(Wave(vec4(p, dot(p, vec3(0.53, 0.61, 0.47)))), vec4(0.125));
}

// 1 where the value is below the limit, with an edge one pixel wide.
float Below(float value, float limit)
{
    return clamp((limit - value) / (fwidth(value) + 1e-4) + 0.5, 0.0, 1.0);
}

void main()
{
#ifdef DEPTH_ONLY
    o_Color = vec4(1.0);
#else
    vec3 world = v_WorldAndFog.xyz;
    vec4 color = v_Color;
#ifdef TEXTURED
    vec4 texel = texture(u_Texture, v_Uv);
#endif
#ifdef LOOSE
    color *= texel;
    o_Color = vec4(mix(color.rgb, u_FogColor * color.a, v_WorldAndFog.w), color.a);
#else
#ifdef TEXTURED
    color *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
    float sun = 1.0;
#ifdef SHADOWS
    // Two readings a texel apart round off the steps of the map.
    vec3 apart = vec3(0.6, 0.35, 0.0) * u_ShadowTexel;
    sun = 0.5 * (texture(u_ShadowMap, v_Shadow + apart) + texture(u_ShadowMap, v_Shadow - apart));
#endif

#if defined(HULL)
    color.rgb = u_HullColor;
#elif defined(LIT) || defined(FOLIAGE)
    vec3 normal = normalize(gl_FrontFacing ? v_NormalAndGlow.xyz : -v_NormalAndGlow.xyz);
    vec3 toEye = normalize(u_Eye - world);
    float facing = dot(normal, u_ToSun);
    sun *= smoothstep(-0.05, 0.4, facing);
    // Shade is cool from the sky above and warm from the sand below.
    vec3 shade = u_ShadeColor * mix(vec3(1.02, 0.86, 0.72), vec3(1.08), normal.y * 0.5 + 0.5);
    vec3 light = mix(shade, u_SunColor * (0.86 + 0.2 * facing), sun);
    float rim = 1.0 - max(dot(normal, toEye), 0.0);
    float gloss = smoothstep(0.93, 0.995, dot(normal, normalize(toEye + u_ToSun))) * sun;
    // Only curves shine: a highlight would turn a whole flat face chalky.
    gloss *= min(dot(fwidth(normal), vec3(80.0)), 1.5);
    vec3 lit = color.rgb * light + u_Gloss * (gloss + rim * rim * rim * vec3(0.5, 0.6, 0.7));
    color.rgb = mix(lit, color.rgb, v_NormalAndGlow.w);
#elif defined(GROUND)
    vec2 p = world.xz;
    vec4 slow = Wave(vec4(p.x * 0.19 + p.y * 0.05, p.y * 0.083 - p.x * 0.061, p.x * 0.071 + p.y * 0.113, p.x * 0.43));
    float ripple = Wave(vec4(p.y * 0.8 + p.x * 0.25 + slow.x * 0.3 + slow.y * 0.6 + slow.w * 0.06)).x;
    float pattern = smoothstep(0.3, 0.8, ripple) * -0.04 * smoothstep(-0.2, 0.9, slow.y * slow.z + 0.3 * slow.x);
    // One grain, light or dark, somewhere in each cell.
    vec2 cell = floor(p * 1.3);
    vec3 chance = fract(vec3(cell.xyx) * vec3(0.1031, 0.1173, 0.0973));
    chance += dot(chance, chance.yxz + 31.7);
    chance = fract((chance.xxy + chance.yzz) * chance.zyx);
    float grain = 1.0 - smoothstep(0.03, 0.085, length(fract(p * 1.3) - 0.12 - chance.xy * 0.76));
    pattern += grain * (chance.z * 0.24 - 0.15) + slow.z * 0.008;
    color.rgb *= 1.0 + pattern * u_Pattern * v_SunAndLevel.y * vec3(0.8, 1.0, 1.35);
    // Plain blue shade would make sand grey.
    vec3 shade = u_ShadeColor * mix(vec3(0.85, 1.08, 1.2), vec3(1.22, 1.09, 0.99), smoothstep(0.5, 0.9, color.r));
    color.rgb *= mix(shade, u_SunColor, sun * v_SunAndLevel.x);
#elif defined(WATER)
    vec2 p = world.xz;
    vec4 swell = Wave(vec4(p.x * 0.13 + p.y * 0.07, p.y * 0.17 - p.x * 0.05, p.x * 0.37 - p.y * 0.21,
                           p.y * 0.41 + p.x * 0.29) + u_Time * vec4(0.07, -0.06, 0.11, 0.09));
    float shore = v_Uv.x + 0.1 * swell.y + 0.045 * (swell.z + swell.w);
    float depth = smoothstep(0.0, 1.0, (shore + 0.35 * swell.x) / u_DepthRange);
    vec3 water = mix(u_ShallowColor, u_DeepColor, depth * (0.93 + 0.05 * swell.y + 0.02 * swell.x));

    // A net of light where three bent waves cancel.
    vec2 q = p * 0.3 + 0.1 * swell.xy + 0.045 * swell.wz;
    vec4 net = Wave(vec4(q.x, 0.87 * q.y - 0.5 * q.x, -0.87 * q.y - 0.5 * q.x, 0.0) + u_Time * 0.04);
    float ridge = abs(net.x + net.y + net.z + 0.5 * swell.x);
    water += u_WaterFeatures.y * (Below(ridge, 0.16 + 0.1 * swell.w) * mix(0.085, 0.04, depth) + 0.008 * ridge);
    float crest = (swell.z + swell.w - 1.45) * 0.4;
    float glint = Below(ridge, crest) * clamp(crest * 30.0, 0.0, 0.7) * depth * u_WaterFeatures.y;

    float tide = Wave(vec4(u_Time * 0.22 + 0.12 * swell.x)).x;
    vec4 fine = Wave(vec4(p.x * 0.83 + p.y * 0.31, p.y * 0.91 - p.x * 0.37, p.x * 1.3 - p.y * 1.1, p.y * 1.5 + p.x * 0.9) +
                     0.15 * swell.wzyx);
    float edge = 0.24 + 0.13 * tide + 0.03 * (fine.x + fine.y);
    // Beyond the solid rim the foam breaks up into bubbles.
    float bubbles = Below((shore - edge) * 3.2 - 0.5 * (fine.z + fine.w) - 0.3 * fine.x, -0.05);
    float foam = max(Below(shore, edge), 0.8 * bubbles) + 0.25 * Below(shore, edge + 0.42 + 0.07 * fine.y);
    foam *= u_WaterFeatures.x;
    float band = abs(fract(shore * 0.7 + u_Time * 0.22) - 0.5);
    float width = (1.0 - shore / 3.2) * (0.055 + 0.05 * swell.x + 0.035 * swell.z);
    foam += Below(band, width) * clamp(width * 70.0, 0.0, 0.85) * step(shore, 3.2) * u_WaterFeatures.z;
    foam = min(foam + 0.8 * glint, 1.0);

    color.rgb = mix(water * mix(vec3(1.0), color.rgb, u_WaterFeatures.w), u_FoamColor, foam);
    color.rgb *= mix(mix(u_ShadeColor, vec3(1.0), 0.45), vec3(1.0), sun);
    color.a *= mix(min(0.74 + 0.13 * shore, 1.0), 1.0, foam);
    color.a = mix(color.a, 1.0, 1.0 - u_WaterSeeThrough);
#elif defined(MIST)
    float drift = Blotches(world * 0.55 + vec3(0.05, -0.25, 0.03) * u_Time);
    color.rgb *= 0.75 + 0.5 * drift;
    float inside = min(min(v_Uv.x, 1.0 - v_Uv.x) * 4.0, (1.0 - v_Uv.y) * 2.0);
    color.a *= (0.6 + 0.5 * drift) * smoothstep(0.0, 0.4, inside - 0.6 * (1.0 - drift) * v_Uv.y);
#endif

#ifdef WARMTH
    vec2 spot = (world.xz - u_WarmthBounds.xy) / u_WarmthBounds.zw;
    float warmth = 1.0 - smoothstep(-1.0, 0.4, texture(u_WarmthMap, spot).r);
    color.rgb *= mix(vec3(1.0), vec3(1.14, 0.97, 0.74), warmth);
#endif
    color.rgb += u_Emission;
#ifdef DISSOLVE
    float left = Blotches(world * 1.1) - u_Dissolve;
    if (left < 0.0)
        discard;
    color.rgb = mix(u_EdgeColor, color.rgb, step(0.05, left));
#endif
    color = clamp(color, 0.0, 1.0);
#ifdef SIGHT
    // A cone from the eye to the ball round the target: inside it, and short of the target, the surface thins out.
    vec3 toTarget = u_Sight.xyz - u_Eye;
    float along = dot(world - u_Eye, toTarget) / dot(toTarget, toTarget);
    float off = distance(world, u_Eye + toTarget * along) / (u_Sight.w * max(along, 0.05));
    float inside = (1.0 - smoothstep(0.6, 1.0, off)) * (1.0 - smoothstep(u_SightFade.x, u_SightFade.y, along)) *
                   smoothstep(u_SightFade.z, u_SightFade.z + 0.4, world.y);
    color.a *= 1.0 - (1.0 - u_SightFade.w) * inside;
#endif
    o_Color = vec4(mix(color.rgb, u_FogColor, v_WorldAndFog.w), u_Coverage) * color.a;
#endif
#endif
}
)";

} // namespace

// Returns the one program for this kind and set of features, making it at the first request. The
// reference stays valid as more programs are added, since a `std::map` does not move its entries;
// `Pass::Use` relies on this when it compares addresses.
Gl::Program& Get(ShaderKind kind, unsigned features)
{
    // The key holds the kind itself and not its define, so two kinds with the same define still
    // get a program each.
    static std::map<std::pair<ShaderKind, unsigned>, Gl::Program> programs;
    if (const auto found = programs.find({kind, features}); found != programs.end())
        return found->second;

    // Indexed by the value of `ShaderKind`, so the order must match that enum, and a new kind
    // needs an entry here. No section tests for `UNLIT`: such a surface passes by the lighting
    // branches and keeps its plain colour.
    static constexpr const char* KindNames[] = {"LIT", "GROUND", "FOLIAGE", "UNLIT", "WATER", "MIST", "UNLIT"};
    // The place in the list is the number of the bit, so it must match the feature flags. Features
    // of 5, binary 101, turn on bits 0 and 2, which are `SHADOWS` and `TEXTURED`.
    static constexpr const char* FeatureNames[] = {"SHADOWS", "DISSOLVE",   "TEXTURED", "WARMTH",
                                                   "HULL",    "DEPTH_ONLY", "LOOSE",    "SIGHT"};
    std::string head = std::string("#define ") + KindNames[static_cast<int>(kind)] + "\n";
    for (std::size_t bit = 0; bit < std::size(FeatureNames); ++bit)
        if (features >> bit & 1)
            head += std::string("#define ") + FeatureNames[bit] + "\n";
    // The defines have to stand before this text, because its `#if` lines are decided where they
    // appear.
    head += Shared;
    // `VARYING` becomes `out` for the vertex stage and `in` for the fragment stage, which lets
    // both share one list of declarations. The program is built in place inside the map, so it
    // needs to be neither copied nor moved.
    return programs
        .try_emplace({kind, features}, "#define VARYING out\n" + head + VertexSource,
                     "#define VARYING in\n" + head + FragmentSource)
        .first->second;
}

} // namespace Engine::WorldShaders
