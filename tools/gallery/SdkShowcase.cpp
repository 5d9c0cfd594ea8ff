#include "engine/content/Register.h"
#include "engine/platform/Input.h"
#include "sdk/audio/AudioManager.h"
#include "sdk/util/FrameHelper.h"

namespace Orvanta {

/// Tries what the game leaves unused: F7 plays a sound from this object through the SDK's own player, and F8 switches
/// the frame rate's line on the screen.
class SdkShowcase : public Component {
    ENGINE_TYPE(SdkShowcase, Component)

    void Update() override
    {
        if (Input::KeyPressed(Key::F7))
            PlaySound();
        if (Input::KeyPressed(Key::F8))
            ToggleScreenLog();
    }

    void PlaySound()
    {
        PlayOption3D option = PlayOption3D::GenerateDefaultOption();
        option.WorldPosition = GetTransform()->Position();
        option.SpatialBlend = 1;
        option.MinDistance = 5;
        AudioManager::PlaySFX(this, m_Clip.key, 1, 1, false, 0, option);
    }

    void ToggleScreenLog()
    {
        std::shared_ptr<ScreenLogPrinter>& printer = ScreenLogPrinter::_inst;
        if (!printer) {
            printer = std::make_shared<ScreenLogPrinter>();
            printer->_handlers.push_back(std::make_shared<ScreenLogPrinter::PrinterHandler>("Frame"));
            FrameHelper::_printer = printer->_handlers.back();
        }
        printer->_useDebugLogScreen = !printer->_useDebugLogScreen;
        m_ScreenLog->SetActive(printer->_useDebugLogScreen);
    }

    AssetKey<AudioClip> m_Clip;
    Ref<SceneObject> m_ScreenLog;
};

REGISTER(SdkShowcase, m_Clip, m_ScreenLog);

} // namespace Orvanta
