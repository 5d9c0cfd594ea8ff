#pragma once

#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

namespace Engine {
class Slider;
class Text;
} // namespace Engine

namespace Pelanor {

/// Asks the player before an optional download, and shows how it goes. Closing it does not stop the download.
class DownloadPopupUI : public UIPanel {
    ENGINE_TYPE(DownloadPopupUI, UIPanel)

public:
    enum class State { CheckingSize = 0, Ask = 1, Downloading = 2, Done = 3, Failed = 4 };

    static inline Ref<DownloadPopupUI> Instance;

    /// One of the callbacks runs after the dialog has closed.
    static void Show(std::string key, std::string displayName, Action onComplete, Action onDismissed = {});
    static std::string FormatMB(int64_t bytes);

    State CurrentState() const { return _state; }

private:
    void OnCreate() override;
    void AfterHide() override;

    void ShowInternal(std::string key, std::string displayName, Action onComplete, Action onDismissed);
    void CheckSize();
    void OnDownloadSizeResult(int64_t bytes);
    void BeginDownload();
    void OnActionButtonClicked();
    void OnCloseButtonClicked();
    void SetState(State state);
    void SetDownloaded(int64_t bytes);

    Ref<Text> m_TitleText;
    Ref<Text> m_MessageText;
    Ref<SceneObject> m_ProgressGroup;
    Ref<Slider> m_ProgressBar;
    Ref<Text> m_SizeText;
    Ref<Button> m_ActionButton;
    Ref<Text> m_ActionButtonText;
    Ref<Button> m_CloseButton;

    State _state = State::CheckingSize;
    std::string _downloadKey;
    std::string _displayName;
    Action _onComplete, _onDismissed;
    int64_t _totalBytes = 0, _downloadedBytes = 0;
    bool _completePending = false, _dismissPending = false;
    /// Owns the downloader's callbacks, so that those of an earlier key fall silent.
    Lifetime _request;
};

} // namespace Pelanor
