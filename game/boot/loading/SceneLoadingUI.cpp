/*
 * Draws one bar from two sources: the loader's `ProgressValue`, or a download's own fraction while
 * `_isShowingDownloadProgress` is set. The setters for download figures only store them; `Update`
 * moves the slider towards the chosen target and rewrites the text while the screen is shown and
 * something is loading. The percentage is read from the slider, not from the target, so text and
 * bar agree.
 */
#include "game/boot/loading/SceneLoadingUI.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "game/boot/loading/SceneLoader.h"
#include "game/data/localization/LocalizationManager.h"

namespace Pelanor {
namespace {
float ToMegabytes(int64_t bytes) { return static_cast<float>(bytes) / 1024 / 1024; }
} // namespace

REGISTER(SceneLoadingUI, m_Panel, m_LoadingSlider, m_LoadingBarSpeed, m_LoadingText);

void SceneLoadingUI::ShowIfPresent()
{
    if (Instance)
        Instance->Show();
}

void SceneLoadingUI::HideIfPresent()
{
    if (Instance)
        Instance->Hide();
    else
        Log::Warning("[SceneLoadingUI] There is no loading screen to hide.");
}

void SceneLoadingUI::OnCreate()
{
    // A second screen removes its whole scene object, and the return keeps it from taking over
    // `Instance`.
    if (Instance) {
        Destroy(GetSceneObject());
        return;
    }
    Instance = this;
    _targetProgress = 0;
    m_LoadingSlider->SetValue(0);
    UpdateLoadingText();
}

void SceneLoadingUI::Show()
{
    IsShowing = true;
    _isShowingDownloadProgress = false;
    _targetProgress = 0;
    m_LoadingSlider->SetValue(0);
    m_Panel->SetActive(true);
    m_Panel->GetTransform()->SetAsLastSibling();
    UpdateLoadingText();
}

void SceneLoadingUI::Hide()
{
    IsShowing = false;
    _isShowingDownloadProgress = false;
    m_Panel->SetActive(false);
}

void SceneLoadingUI::ShowDownloading(bool downloading)
{
    // Ending a download leaves the bar where it was; `Update` then moves it to the loader's
    // progress.
    _isShowingDownloadProgress = downloading;
    if (downloading) {
        _downloadProgress = 0;
        m_LoadingSlider->SetValue(0);
    }
    UpdateLoadingText();
}

void SceneLoadingUI::SetDownloadSize(int64_t currentBytes, int64_t totalBytes)
{
    _downloadCurrentMB = ToMegabytes(currentBytes);
    _downloadTotalMB = ToMegabytes(totalBytes);
}

void SceneLoadingUI::Update()
{
    const bool isLoading = SceneLoader::Instance && SceneLoader::Instance->IsLoading;
    if (!IsShowing || !(_isShowingDownloadProgress || isLoading))
        return;
    // Not downloading means loading at this point, so the check above has already proved that the
    // loader exists.
    if (!_isShowingDownloadProgress)
        _targetProgress = SceneLoader::Instance->ProgressValue;

    const float target = _isShowingDownloadProgress ? _downloadProgress : _targetProgress;
    const float bar = m_LoadingSlider->Value();
    // At speed 40 a frame of 0.01 seconds covers 0.4 of the gap; from 0.025 seconds on, the clamp
    // makes the bar reach the target without overshooting.
    m_LoadingSlider->SetValue(bar + (target - bar) * Math::Clamp01(m_LoadingBarSpeed * Time::UnscaledDelta()));
    UpdateLoadingText();
}

// The percentage is rounded up: a bar at 0.423 reads 43%.
void SceneLoadingUI::UpdateLoadingText()
{
    const LocalizationFields& words = LocalizationManager::Instance->CommonFields;
    if (_isShowingDownloadProgress)
        m_LoadingText->SetText(words.Downloading.Get() +
                               Format::Composite(" {0:F1}/{1:F1} MB", _downloadCurrentMB, _downloadTotalMB));
    else
        m_LoadingText->SetText(
            fmt::format("{}...{}%", words.Loading.Get(), Numbers::CeilToInt(m_LoadingSlider->Value() * 100)));
}

} // namespace Pelanor
