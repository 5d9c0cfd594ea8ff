#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Files.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class Button;
class RenderTexture;
} // namespace Engine

namespace Pelanor::Utilities {

using namespace Engine;

ENGINE_ENUM(CaptureFormat, RGBA32, RGB24);

/// Writes what a render target shows to "render_texture.png" in the data folder's Screenshots.
class RenderTextureToPng : public Component {
    ENGINE_TYPE(RenderTextureToPng, Component)

public:
    /// The file written, or none.
    std::optional<Engine::Path> SaveRenderTexture();

    OptionalRef<RenderTexture> m_RenderTexture;
    CaptureFormat m_TextureFormat = CaptureFormat::RGBA32;

private:
    static Engine::Path CapturePath();
};

/// Clicks every listed button, interactable or not.
class ButtonClickSimulator : public Component {
    ENGINE_TYPE(ButtonClickSimulator, Component)

public:
    void FireAllButtonClick();

    std::vector<OptionalRef<Button>> ButtonClicks;
};

} // namespace Pelanor::Utilities

/// Markers for fields in the editor's inspector; at run time they mean nothing.
namespace Pelanor::Attributes {

struct XPLevelAttribute {};
struct AutoChapterIdAttribute {};
struct RemoteConfigKeyAttribute {};

} // namespace Pelanor::Attributes
