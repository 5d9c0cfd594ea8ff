/*
 * Drives the dialog as a small state machine. Showing it checks the size, which leads to a
 * question or straight to done; the action button then starts the download, which ends in done or
 * failed, and a failure can be tried again. SetState redraws the texts and buttons for each step.
 * Closing only marks which callback is due, and AfterHide runs it. OnCreate must have set Instance
 * before Show is called.
 */
#include "game/boot/downloads/DownloadPopupUI.h"

#include "engine/content/Register.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/downloads/AddressableContentDownloader.h"
#include "game/data/localization/LocalizationManager.h"

namespace Pelanor {

REGISTER(DownloadPopupUI, m_TitleText, m_MessageText, m_ProgressGroup, m_ProgressBar, m_SizeText, m_ActionButton,
         m_ActionButtonText, m_CloseButton);

void DownloadPopupUI::OnCreate()
{
    Instance = this;
    UIPanel::OnCreate();
    m_ActionButton->OnClick.Subscribe(this, &DownloadPopupUI::OnActionButtonClicked);
    m_CloseButton->OnClick.Subscribe(this, &DownloadPopupUI::OnCloseButtonClicked);
}

// A megabyte is 1024 * 1024 bytes here, so 13107200 bytes give 12.5.
std::string DownloadPopupUI::FormatMB(int64_t bytes)
{
    // One decimal, written as the player's language writes it ("12,5 MB" in German).
    return Localization::Number(static_cast<float>(bytes) / (1024 * 1024), "F1") + " MB";
}

void DownloadPopupUI::Show(std::string key, std::string displayName, Action onComplete, Action onDismissed)
{
    Instance->ShowInternal(std::move(key), std::move(displayName), onComplete, onDismissed);
}

void DownloadPopupUI::ShowInternal(std::string key, std::string displayName, Action onComplete, Action onDismissed)
{
    _displayName = std::move(displayName);
    _onComplete = onComplete;
    _onDismissed = onDismissed;
    // A flag left from a close that had not finished would make AfterHide run one of the new
    // callbacks.
    _completePending = _dismissPending = false;

    // Reopened on a download that is still running: the byte counts and callbacks stay, and
    // setting the same state again redraws the texts with the new name. Any other case starts over
    // with a size check.
    if (_state == State::Downloading && key == _downloadKey) {
        SetState(_state);
    } else {
        _downloadKey = std::move(key);
        CheckSize();
    }
    PlayShow();
}

void DownloadPopupUI::CheckSize()
{
    // Cuts off callbacks from an earlier check or download before new ones are bound to the same
    // lifetime.
    _request.RenewLifetime();
    // Cleared before SetState, which draws both numbers.
    _totalBytes = _downloadedBytes = 0;
    SetState(State::CheckingSize);
    // A size that could not be read must not tell the player the content is ready; it offers another try.
    AddressableContentDownloader::Instance->GetDownloadSize(
        _downloadKey, {&_request, [this](int64_t bytes) { OnDownloadSizeResult(bytes); }},
        {&_request, [this] { SetState(State::Failed); }});
}

void DownloadPopupUI::OnDownloadSizeResult(int64_t bytes)
{
    if (_state != State::CheckingSize)
        return;
    _totalBytes = bytes;
    SetState(bytes < 1 ? State::Done : State::Ask);
}

void DownloadPopupUI::BeginDownload()
{
    _downloadedBytes = 0;
    SetState(State::Downloading);
    // The downloader asks for the size itself. After a failed size check this is the first total
    // the dialog gets.
    const auto started = [this](int64_t total) {
        _totalBytes = total;
        SetDownloaded(0);
    };
    const auto progressed = [this](int64_t bytes) { SetDownloaded(bytes); };
    const auto succeeded = [this] {
        // Progress arrives in steps, so the last report may fall short of the total.
        _downloadedBytes = _totalBytes;
        SetState(State::Done);
    };
    const auto failed = [this] { SetState(State::Failed); };
    AddressableContentDownloader::Instance->StartDownload(_downloadKey, {&_request, started}, {&_request, progressed},
                                                          {&_request, succeeded}, {&_request, failed});
}

void DownloadPopupUI::SetState(State state)
{
    _state = state;
    const LocalizationFields& words = LocalizationManager::Instance->CommonFields;
    const auto show = [this](std::string message, const std::string& action) {
        m_MessageText->SetText(std::move(message));
        m_ActionButtonText->SetText(Localization::ToUpper(action));
    };
    switch (state) {
    case State::CheckingSize: show(words.CheckingDownloadSize.Get(), words.Download.Get()); break;
    case State::Ask:
        show(words.DownloadContentConfirmation.Get(FormatMB(_totalBytes), _displayName), words.Download.Get());
        break;
    case State::Downloading: show(words.DownloadingContent.Get(_displayName), words.Downloading.Get() + "..."); break;
    case State::Done: show(words.ContentReady.Get(_displayName), words.Complete.Get()); break;
    case State::Failed: show(words.DownloadFailedCheckConnection.Get(), words.TryAgain.Get()); break;
    }

    m_TitleText->SetText(_displayName);
    m_ProgressGroup->SetActive(state == State::Downloading);
    // The button is off in just the two states that OnActionButtonClicked ignores.
    m_ActionButton->SetInteractable(state != State::CheckingSize && state != State::Downloading);
    SetDownloaded(_downloadedBytes);
}

void DownloadPopupUI::SetDownloaded(int64_t bytes)
{
    _downloadedBytes = bytes;
    m_SizeText->SetText(FormatMB(bytes) + " / " + FormatMB(_totalBytes));
    // Without a total the bar stays empty, which avoids dividing by zero; 5 MB of 20 MB gives
    // 0.25.
    m_ProgressBar->SetValue(_totalBytes < 1 ? 0 : static_cast<float>(bytes) / static_cast<float>(_totalBytes));
}

void DownloadPopupUI::OnActionButtonClicked()
{
    AudioManager::ButtonClick();
    // A retry goes straight to the download even if it was the size check that failed, since the
    // download makes its own size query.
    if (_state == State::Ask || _state == State::Failed) {
        BeginDownload();
    } else if (_state == State::Done) {
        _completePending = true;
        PlayHide();
    }
}

void DownloadPopupUI::OnCloseButtonClicked()
{
    AudioManager::ButtonClick();
    _dismissPending = true;
    PlayHide();
}

// If both buttons were pressed before the dialog had gone, completion wins. The flag is cleared
// before its callback runs, so a Show made inside the callback starts with its own flags.
void DownloadPopupUI::AfterHide()
{
    UIPanel::AfterHide();
    // Copied, since either may open the dialog again.
    if (std::exchange(_completePending, false))
        Action{_onComplete}();
    else if (std::exchange(_dismissPending, false))
        Action{_onDismissed}();
}

} // namespace Pelanor
