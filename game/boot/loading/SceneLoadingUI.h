/*
 * Keeps a download's figures apart from the loader's target, with one flag choosing which is
 * shown. Call `Show` before `ShowDownloading(true)`, as `Show` clears that flag.
 */
#pragma once

#include "game/Prelude.h"

namespace Engine {
class Slider;
class Text;
} // namespace Engine

namespace Pelanor {

/// The loading screen: it shows the loader's progress, or a download's megabytes.
class SceneLoadingUI : public Component {
    ENGINE_TYPE(SceneLoadingUI, Component)

public:
    static inline Ref<SceneLoadingUI> Instance;

    static void ShowIfPresent();
    static void HideIfPresent();

    void Show();
    void Hide();
    void ShowDownloading(bool downloading);
    void SetDownloadSize(int64_t currentBytes, int64_t totalBytes);
    // The slider itself follows later, in `Update`.
    void SetProgression(float progress) { _downloadProgress = Math::Clamp01(progress); }
    void UpdateLoadingText();

private:
    void OnCreate() override;
    void Update() override;

    Ref<SceneObject> m_Panel;
    Ref<Slider> m_LoadingSlider;
    // Multiplied by the frame time, it gives the share of the remaining gap that the bar closes in
    // that frame.
    float m_LoadingBarSpeed = 40;
    Ref<Text> m_LoadingText;

public:
    bool IsShowing = false;

private:
    float _targetProgress = 0;
    bool _isShowingDownloadProgress = false;
    float _downloadProgress = 0;
    float _downloadCurrentMB = 0;
    float _downloadTotalMB = 0;
};

} // namespace Pelanor
