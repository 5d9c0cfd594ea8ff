#include "tools/utilities/DevUtilities.h"

#include "engine/content/Register.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"

namespace Pelanor::Utilities {

REGISTER(RenderTextureToPng, m_RenderTexture, m_TextureFormat);
REGISTER(ButtonClickSimulator, ButtonClicks);

Engine::Path RenderTextureToPng::CapturePath()
{
    // Our data folder has no "Assets" part to swap for "Screenshots", so the captures get that folder inside it
    // rather than landing among the saves.
    return Application::DataFolder() / "Screenshots" / "render_texture.png";
}

std::optional<Engine::Path> RenderTextureToPng::SaveRenderTexture()
{
    if (!m_RenderTexture) {
        Log::Error("[RenderTextureToPng] No render texture is assigned.");
        return std::nullopt;
    }
    Snapshot picture = m_RenderTexture->ReadPixels();
    if (picture.pixels.empty())
        return std::nullopt;
    if (m_TextureFormat == CaptureFormat::RGB24)
        for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4)
            picture.pixels[alpha] = 255;
    const Engine::Path path = CapturePath();
    // Nothing else makes the folder.
    if (!Files::CreateFolder(path.parent_path()) || !picture.Save(path)) {
        Log::Warning("[RenderTextureToPng] Could not write {}: {}", path.string(), Files::LastError());
        return std::nullopt;
    }
    Log::Info("[RenderTextureToPng] Saved {}", path.string());
    return path;
}

void ButtonClickSimulator::FireAllButtonClick()
{
    for (const OptionalRef<Button>& button : ButtonClicks)
        if (button)
            button->OnClick.Raise();
}

} // namespace Pelanor::Utilities
