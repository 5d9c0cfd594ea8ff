/*
 * Runs the pause menu: it freezes time, loads the saved settings into the audio, vibration and
 * quality systems, and writes each change back at once. Start hooks up the controls and calls
 * Init, which applies what was saved; the click handlers then change a member, its icon, the
 * system behind it and the save. The pause flag ties opening to closing, so that time runs again
 * however the menu is closed. The privacy button leads to a browser or, failing that, to a notice
 * with the page's words.
 */
#include "game/ui/settings/PauseMenuUI.h"

#include "engine/audio/Audio.h"
#include "engine/content/Register.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/render/Rendering.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/Slider.h"
#include "framework/save/SaveSystem.h"
#include "framework/ui/UINavigator.h"
#include "framework/utilities/BuildInfo.h"
#include "framework/utilities/VibrationController.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/quality/QualityEnforcer.h"
#include "game/shops/ads/AdManager.h"
#include "game/ui/popups/AlertWindow.h"
#include "game/ui/popups/NoticeUI.h"
#include "game/ui/settings/LanguageSettingsController.h"

namespace Pelanor {

namespace {

/// The words of one of the game's own pages, for a notice: headings in bold, a paragraph or an item to a line.
std::string PageText(const Path& page)
{
    // A page that cannot be read counts as empty. The views below point into this string, so it
    // has to outlive them.
    const std::string html = Files::Read(page, 1 << 20).value_or("");
    const size_t start = html.find("<main>"), end = html.find("</main>");
    // The opening tag is 6 characters long: found at 100 with the closing one at 150, the body
    // starts at 106 and has 44 characters. Without a proper pair the whole page is read.
    const std::string_view body = start == std::string::npos || end == std::string::npos || end < start
                                      ? std::string_view(html)
                                      : std::string_view(html).substr(start + 6, end - start - 6);
    std::string text;
    for (size_t at = 0; at < body.size();) {
        // Lines break where the tags say, not where the page's source does.
        if (body[at] != '<') {
            text += body[at] == '\n' ? ' ' : body[at];
            ++at;
            continue;
        }
        const size_t close = body.find('>', at);
        // A tag that is never closed ends the reading; the words before it are kept.
        if (close == std::string_view::npos)
            break;
        // Tags are compared by their exact text. One with no case below, such as a link or any tag
        // with attributes, leaves nothing behind but the words inside it.
        const std::string_view tag = body.substr(at + 1, close - at - 1);
        at = close + 1;
        if (tag == "h1") {
            // The notice has a title of its own.
            at = std::min(body.size(), body.find("</h1>", at) + 5);
        } else if (tag == "h2") {
            text += "<b>";
        } else if (tag == "/h2") {
            text += "</b>\n";
        } else if (tag == "li") {
            text += "• ";
        } else if (tag == "/p" || tag == "/li" || tag == "br") {
            text += tag == "/p" ? "\n\n" : "\n";
        }
    }
    // The ampersand comes last: an escaped ampersand followed by "lt;" then stays as written
    // instead of being replaced a second time. Angle brackets become look-alikes, since real ones
    // could be taken for tags like the bold ones added above.
    for (const auto& [entity, character] :
         {std::pair{"&lt;", "‹"}, {"&gt;", "›"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}})
        text = Strings::Replace(text, entity, character);
    // Line breaks and indentation of the source have become spaces by now and would stand at the
    // start of many lines, so each line is trimmed.
    std::string lines;
    for (const std::string& line : Strings::Split(text, '\n'))
        lines += std::string(Strings::Trim(line)) + "\n";
    return std::string(Strings::Trim(lines));
}

} // namespace

namespace {

constexpr std::string_view MusicKey = "MusicState", SfxKey = "SfxState", HapticKey = "HapticState";
constexpr std::string_view QualityKey = "QualityState", QualityChangedKey = "QualityStateChanged";

// Exactly one of the two icons is active after this, whatever was shown before.
void ShowSwitch(Ref<SceneObject> onIcon, Ref<SceneObject> offIcon, bool isOn)
{
    onIcon->SetActive(isOn);
    offIcon->SetActive(!isOn);
}

void SaveSwitch(std::string_view key, bool isOn)
{
    SaveSystem::SetBool(key, isOn);
    SaveSystem::Save();
}

} // namespace

REGISTER(PauseMenuUI, m_CloseButton, m_PrivacyPolicyButton, m_PrivacyPolicyUrl, m_Slider, m_Text, m_SfxButton,
         m_OnIconSfx, m_OffIconSfx, m_HapticButton, m_OnIconHaptic, m_OffIconHaptic, m_QualityButton, m_OnIconQuality,
         m_OffIconQuality, m_SortingOrderWhenPop, m_LanguageBtn, m_LanguageText, m_Timeline, m_VersionText,
         m_LocalizedVersion, OnPauseButtonClick);

void PauseMenuUI::Start()
{
    UIPanel::Start();
    m_CloseButton->OnClick.Subscribe(this, &PauseMenuUI::OnCloseButtonClick);
    m_SfxButton->OnClick.Subscribe(this, &PauseMenuUI::OnSfxButtonClick);
    m_HapticButton->OnClick.Subscribe(this, &PauseMenuUI::OnHapticButtonClick);
    m_QualityButton->OnClick.Subscribe(this, &PauseMenuUI::OnQualityButtonClick);
    m_PrivacyPolicyButton->OnClick.Subscribe(this, &PauseMenuUI::OnPrivacyPolicyButtonClick);
    m_LanguageBtn->OnClick.Subscribe(this, &PauseMenuUI::OnLanguageButtonClick);
    m_Slider->OnValueChanged.Subscribe(this, &PauseMenuUI::OnMusicSliderValueChange);

    // ResumeGame puts this order back, so it must be read while the canvas still has its own and
    // not the raised one of PauseGame.
    _initialSortingOrder = m_Canvas->SortingOrder();
    m_VersionText->SetText(m_LocalizedVersion.Get() + ": " + Application::Version() + " (" +
                           BuildInfoLoader::GetCurrentPlatformInfo().build + ")");
    UpdateLanguageText();
    Init();
}

// Loads each setting and applies it to its system as well as to the controls. Without a save the
// music is at full volume, and sound effects and vibration are on.
void PauseMenuUI::Init()
{
    // An edited save could otherwise play the music above full volume.
    _musicSliderValue = Math::Clamp01(SaveSystem::GetFloat(MusicKey, 1));
    Audio::SetBusVolume("Music", _musicSliderValue);
    // Without a notification, as OnMusicSliderValueChange would save the value that was just
    // loaded.
    m_Slider->SetValue(_musicSliderValue, Notify::No);
    ShowVolume();
    _isSfxButtonOn = SaveSystem::GetBool(SfxKey, true);
    AudioManager::SetSfxAsEnabled(_isSfxButtonOn);
    ShowSwitch(m_OnIconSfx, m_OffIconSfx, _isSfxButtonOn);
    _isHapticButtonOn = SaveSystem::GetBool(HapticKey, true);
    VibrationController::IsEnabled = _isHapticButtonOn;
    ShowSwitch(m_OnIconHaptic, m_OffIconHaptic, _isHapticButtonOn);
    _isLowQualityButtonOn = SaveSystem::GetBool(QualityKey);
    // Applied only if a choice was saved. SetLowQuality also writes the key, so calling it
    // regardless would turn a default into a saved choice and override the level the device runs
    // at.
    if (SaveSystem::HasKey(QualityKey))
        SetLowQuality(_isLowQualityButtonOn);
    ShowSwitch(m_OnIconQuality, m_OffIconQuality, _isLowQualityButtonOn);
}

void PauseMenuUI::ShowSwitches()
{
    ShowSwitch(m_OnIconSfx, m_OffIconSfx, _isSfxButtonOn);
    ShowSwitch(m_OnIconHaptic, m_OffIconHaptic, _isHapticButtonOn);
    ShowSwitch(m_OnIconQuality, m_OffIconQuality, _isLowQualityButtonOn);
}

void PauseMenuUI::UpdateLanguageText()
{
    if (m_LanguageText)
        m_LanguageText->SetText(LanguageSettingsController::Instance().GetSelectedLanguage());
}

// Toggles the menu. The flag is set before the panel shows, as BeforeHide relies on it to know
// that there is a pause to end.
void PauseMenuUI::OnPauseButtonClick()
{
    if (m_IsPauseMenuOn) {
        m_IsPauseMenuOn = false;
        OnCloseButtonClick();
    } else {
        m_IsPauseMenuOn = true;
        PauseGame();
        PlayShow();
    }
    AudioManager::ButtonClick();
}

void PauseMenuUI::OnCloseButtonClick()
{
    AudioManager::ButtonClick();
    // Cleared before hiding, so that BeforeHide finds no pause left to end.
    m_IsPauseMenuOn = false;
    ResumeGame();
    PlayHide();
}

// Raises the canvas over the others and stops scaled time. ResumeGame undoes both, and whoever
// calls this has to see that it runs.
void PauseMenuUI::PauseGame()
{
    m_Canvas->SetSortingOrder(m_SortingOrderWhenPop);
    Time::SetScale(0);
}

void PauseMenuUI::ResumeGame()
{
    m_Canvas->SetSortingOrder(_initialSortingOrder);
    Time::SetScale(1);
}

void PauseMenuUI::BeforeShow()
{
    UIPanel::BeforeShow();
    // Paired with UnsuppressBanner in BeforeHide, which names the same owner.
    if (AdManager::Instance)
        AdManager::Instance->SuppressBanner(this);
    // A weak device may have been given low quality since the first frame.
    _isLowQualityButtonOn = SaveSystem::GetBool(QualityKey);
    ShowSwitches();
    UpdateLanguageText();
    // The game is paused while the menu shows.
    m_Timeline->Play().Unscaled();
}

void PauseMenuUI::BeforeHide()
{
    UIPanel::BeforeHide();
    // Closed another way (the backdrop, a reload), the game would otherwise stay frozen.
    if (std::exchange(m_IsPauseMenuOn, false))
        ResumeGame();
    if (AdManager::Instance)
        AdManager::Instance->UnsuppressBanner(this);
}

void PauseMenuUI::ShowVolume() { m_Text->SetText(std::to_string(static_cast<int>(_musicSliderValue * 10))); }

// Called for every change that the slider reports; the volume, the number and the save follow
// together. Init sets the slider without coming through here.
void PauseMenuUI::OnMusicSliderValueChange(float value)
{
    _musicSliderValue = value;
    Audio::SetBusVolume("Music", value);
    ShowVolume();
    SaveSystem::SetFloat(MusicKey, value);
    SaveSystem::Save();
}

void PauseMenuUI::OnSfxButtonClick()
{
    _isSfxButtonOn = !_isSfxButtonOn;
    ShowSwitches();
    // Set before the click is played, so that the click already falls under the new setting.
    AudioManager::SetSfxAsEnabled(_isSfxButtonOn);
    SaveSwitch(SfxKey, _isSfxButtonOn);
    AudioManager::ButtonClick();
}

void PauseMenuUI::OnHapticButtonClick()
{
    _isHapticButtonOn = !_isHapticButtonOn;
    ShowSwitches();
    VibrationController::IsEnabled = _isHapticButtonOn;
    SaveSwitch(HapticKey, _isHapticButtonOn);
    AudioManager::ButtonClick();
    // A short buzz confirms that vibration is back. It has to come after IsEnabled is set.
    if (_isHapticButtonOn)
        VibrationController::PlaySelection();
}

void PauseMenuUI::OnQualityButtonClick()
{
    AudioManager::ButtonClick();
    _isLowQualityButtonOn = !_isLowQualityButtonOn;
    ShowSwitches();
    // Marks the level as the player's own choice. This belongs here and not in SetLowQuality,
    // which Init calls too. It goes first because SetLowQuality ends with a save, which then takes
    // the mark along.
    SaveSystem::SetBool(QualityChangedKey, true);
    SetLowQuality(_isLowQualityButtonOn);
}

// Static, so it touches neither the icons nor the menu's own flag; BeforeShow reads the key again
// for that reason. Once the key is written, Init applies the level at each later start.
void PauseMenuUI::SetLowQuality(bool isLowQualityButtonOn)
{
    // Off goes back to the level the game starts at, not to the middle one.
    Rendering::Quality = isLowQualityButtonOn ? QualityLevel::Low : QualityLevel::High;
    QualityEnforcer::ApplyResolution(isLowQualityButtonOn ? 0.8f : 1);
    SaveSwitch(QualityKey, isLowQualityButtonOn);
}

// Goes by whether the key exists, not by its value: a player who went to low quality and back
// still counts as having chosen.
bool PauseMenuUI::HasUserChangedQualitySettings() { return SaveSystem::HasKey(QualityChangedKey); }

// The pause menu is not hidden, so the game stays frozen behind the picker.
void PauseMenuUI::OnLanguageButtonClick()
{
    AudioManager::ButtonClick();
    UINavigator::Instance->Open(UIViewId::LanguageSettingsUI);
}

void PauseMenuUI::OnPrivacyPolicyButtonClick()
{
    AudioManager::ButtonClick();
    OpenPrivacyPolicy();
    CheckToEnableDebugConsole();
}

// A web address goes to the browser, with an alert if none opens. Anything else is taken as a file
// in the content folder: the selected language's version if it exists, otherwise the English one.
void PauseMenuUI::OpenPrivacyPolicy() const
{
    const std::string& address = m_PrivacyPolicyUrl;
    const std::string title = Localization::Get("hud/settings/privacy");
    if (address.starts_with("http://") || address.starts_with("https://")) {
        if (!Application::OpenUrl(address))
            AlertWindow::ShowMsg(Localization::Get("hud/settings/no_browser"), title);
        return;
    }
    // A page of the game's own, "legal/privacy.html", read as "legal/privacy.de.html" where that language has one.
    const size_t dot = address.rfind('.');
    // Split at the last dot, "legal/privacy.html" gives "legal/privacy" and ".html", so the
    // fallback is "legal/privacy.en.html". The name without a language code is never opened
    // itself. A name without a dot keeps an empty ending.
    const std::string stem = address.substr(0, dot), ending = dot == std::string::npos ? "" : address.substr(dot);
    const std::string translated = stem + "." + Localization::Selected().Code + ending;
    const std::string page =
        Files::Exists(Application::ContentFolder() / translated) ? translated : stem + ".en" + ending;
    // Where no browser can show it, the game shows its words itself rather than leave the tap unanswered.
    if (!Application::OpenContentPage(page) && Files::Exists(Application::ContentFolder() / page))
        NoticeUI::ShowMsg(PageText(Application::ContentFolder() / page), {}, title);
}

// Reads the members, not the save. The volume must be exactly 0; one of 0.05 shows as 0 in the
// menu but does not count.
void PauseMenuUI::CheckToEnableDebugConsole()
{
    // Everything off and silent: with everything on, a weak device that was put on low quality by itself would open
    // the console for any player who reads the policy.
    if (!_isSfxButtonOn && !_isHapticButtonOn && !_isLowQualityButtonOn && _musicSliderValue == 0)
        OnDebugConsoleRequested.Raise();
}

} // namespace Pelanor
