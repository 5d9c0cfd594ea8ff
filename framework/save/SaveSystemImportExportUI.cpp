/*
 * Draws a full-screen overlay in immediate mode and turns its buttons into calls on the store, the
 * clipboard and the web client. Each frame sizes the styles, then draws either the code entry or
 * the main panel, as `isEnteringWebCode` says. Clipboard and web imports both end with the text in
 * `textContent` and `isConfirmingImport` set, and only `ConfirmImport` hands that text to the
 * store. Web outcomes come back through callbacks that fill the same fields the drawing reads.
 * Both panels share `messageContent`, so each step overwrites or clears what the last one said.
 */
#include "framework/save/SaveSystemImportExportUI.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/ImmediateGui.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SaveSystemWebClient.h"

namespace Kestra {
namespace {

namespace Gui = ImmediateGui;

// A fixed distance: unlike the sizes built from `base`, it does not grow with the screen.
constexpr float Gap = 10;
constexpr std::string_view Help = "Use \"Import\" to import from clipboard.\n"
                                  "Use \"Export\" to export to clipboard.\n"
                                  "Use \"Web Export\" to upload and get a save code.\n"
                                  "Use \"Web Import\" to download a save by its code.\n";

} // namespace

// A reported 96 dpi gives 16 and 144 dpi gives 24. Without a report, a height of 1080 gives 36,
// and one of 480 would give 16 but is held at 18.
float SaveSystemImportExportUI::BaseFontSize()
{
    const std::optional<float> dpi = Screen::ReportedDpi();
    return dpi ? Numbers::Round(*dpi / 96 * 16) : std::max(18, Screen::Height() / 30);
}

REGISTER(SaveSystemImportExportUI);

void SaveSystem::ShowImportExportUI()
{
    SceneObject::Create("SaveSystem - ImportExport")->AddComponent<SaveSystemImportExportUI>();
}

void SaveSystemImportExportUI::OnCreate()
{
    // Kept before the pause, so that `OnDestroy` gives back a slowed game's own speed rather than
    // 1.
    _previousTimeScale = Time::Scale();
    Time::SetScale(0);
    isConfirmingImport = false;
}

void SaveSystemImportExportUI::OnDestroy() { Time::SetScale(_previousTimeScale); }

// Has to run before any drawing, which reads `styles` without a check. With a base of 16, the text
// area's font gets Round(9.6) = 10 and the code field's Round(22.4) = 22.
void SaveSystemImportExportUI::SizeStyles()
{
    if (!styles)
        styles = Styles{.codeFieldStyle{.align = Gui::Align::Center, .bold = true, .capitals = true},
                        .confirmButtonStyle{.background = {0.15f, 0.55f, 0.2f}},
                        .cancelButtonStyle{.background = {0.7f, 0.17f, 0.15f}},
                        .titleStyle{.align = Gui::Align::Center, .bold = true},
                        .messageStyle{.color = {1, 0.922f, 0.016f}}};
    base = BaseFontSize();
    const auto size = [this](float share) { return Numbers::Round(share * base); };
    styles->textAreaStyle.fontSize = size(0.6f);
    styles->codeFieldStyle.fontSize = size(1.4f);
    for (Gui::Style* button : {&styles->buttonStyle, &styles->confirmButtonStyle, &styles->cancelButtonStyle})
        button->fontSize = size(0.9f);
    styles->labelStyle.fontSize = size(0.7f);
    styles->messageStyle.fontSize = size(0.9f);
    styles->titleStyle.fontSize = size(1.1f);
}

void SaveSystemImportExportUI::OnImmediateGui()
{
    SizeStyles();
    Gui::Fill(Rect::FromMinMax({}, Screen::Size()), Color::Black.WithAlpha(0.95f));
    if (isEnteringWebCode)
        DrawCodeEntry();
    else
        DrawMainPanel();
}

void SaveSystemImportExportUI::DrawMainPanel()
{
    Gui::BeginPanel("Import Export",
                    Rect::FromMinMax(Screen::Size() * Vec2(0.1f, 0.15f), Screen::Size() * Vec2(0.9f, 0.85f)));
    Gui::Label("Save System Import Export UI", styles->titleStyle);
    Gui::Space(Gap);
    Gui::Label(Help, styles->labelStyle);
    if (!messageContent.empty()) {
        Gui::Space(Gap / 2);
        Gui::Label(messageContent, styles->messageStyle);
    }
    Gui::Space(Gap);
    const float h = 2 * base;
    // Room kept for the buttons: three rows with two gaps between them, or two stacked buttons
    // while confirming, plus 2 * Gap. With `base` 20 that is 3 * 40 + 20 + 20 = 160, or 80 + 20 =
    // 100. A change to the rows in `DrawMainButtons` must be matched here.
    const float buttonsHeight = (isConfirmingImport ? 2 * h : 3 * h + 2 * Gap) + 2 * Gap;
    // The text area takes what is left, but at least 1, so a small window does not lead to a
    // negative height.
    Gui::TextArea("Save Text", textContent, std::max(Gui::FreeHeight() - buttonsHeight, 1.0f), scrollPos,
                  styles->textAreaStyle);
    Gui::Space(Gap);
    DrawMainButtons();
    Gui::EndPanel();
}

void SaveSystemImportExportUI::DrawMainButtons()
{
    const float height = 2 * base;
    if (isConfirmingImport) {
        if (Gui::Button("Confirm", height, styles->confirmButtonStyle))
            ConfirmImport();
        if (Gui::Button("Cancel", height, styles->cancelButtonStyle))
            CancelImport();
        // Ends here even when a press above has just cleared the flag, so the ordinary buttons
        // first appear on the next call, with the height worked out for them.
        return;
    }

    Gui::Row(2, Gap);
    if (Gui::Button("Import", height, styles->buttonStyle))
        ProcessImport();
    if (Gui::Button("Export", height, styles->buttonStyle))
        ProcessExport();
    Gui::Space(Gap);
    Gui::Row(2, Gap);
    if (Gui::Button("Web Import", height, styles->buttonStyle, !SaveSystemWebClient::IsBusy))
        OpenWebCodeEntry();
    if (Gui::Button("Web Export", height, styles->buttonStyle, !SaveSystemWebClient::IsBusy))
        ProcessWebExport();
    Gui::Space(Gap);
    if (Gui::Button("Close", height, styles->buttonStyle))
        ProcessClose();
}

void SaveSystemImportExportUI::DrawCodeEntry()
{
    const Vec2 screen = Screen::Size();
    const bool idle = !SaveSystemWebClient::IsBusy;
    Gui::BeginPanel("Web Import", {screen.x * 0.2f, screen.y * 0.12f, screen.x * 0.6f, 14 * base});
    Gui::Space(0.5f * base);
    Gui::Label("Web Import", styles->titleStyle);
    Gui::Space(0.5f * base);
    Gui::Label("Enter the 6-character save code", styles->labelStyle);
    Gui::Space(0.3f * base);

    // Asks for focus only on the first call after `OpenWebCodeEntry`; asking every time would keep
    // pulling it back to the field.
    if (!std::exchange(codeFieldFocused, true))
        Gui::FocusNext();
    Gui::TextField(std::string(CODE_FIELD), webCode, SaveSystemWebClient::CodeLength, 2.5f * base,
                   styles->codeFieldStyle, idle);
    // The code is held in capitals, whichever way it reached the field.
    webCode = Strings::ToUpper(webCode);
    Gui::Space(Gap / 2);
    Gui::Label(messageContent, styles->messageStyle);
    Gui::Space(std::max(Gui::FreeHeight() - 2 * base, 0.0f));

    const bool canDownload = idle && SaveSystemWebClient::NormalizeCode(webCode);
    const bool submitted = canDownload && (Input::KeyPressed(Key::Enter) || Input::KeyPressed(Key::KeypadEnter));
    if (submitted) {
        Input::ConsumeKey(Key::Enter);
        Input::ConsumeKey(Key::KeypadEnter);
    }
    Gui::Row(2, Gap);
    // The button stands first in the test: with `submitted` first, an Enter press would skip the
    // call and leave the button undrawn for that frame.
    if (Gui::Button("Download", 2 * base, styles->confirmButtonStyle, canDownload) || submitted)
        ProcessWebImport();
    if (Gui::Button("Cancel", 2 * base, styles->cancelButtonStyle, idle))
        CloseWebCodeEntry();
    Gui::EndPanel();
}

void SaveSystemImportExportUI::ProcessImport()
{
    textContent = Clipboard::GetText();
    isConfirmingImport = true;
    messageContent = "Confirming import...";
}

void SaveSystemImportExportUI::ConfirmImport()
{
    // Cleared before the outcome is known: a refused text brings back the ordinary buttons and
    // stays in the text area.
    isConfirmingImport = false;
    if (!SaveSystem::Import(textContent)) {
        messageContent = "Data is not valid!";
        return;
    }
    messageContent = "Data Imported. You should quit now";
    OnImportComplete.Raise();
    Application::RequestQuit();
}

void SaveSystemImportExportUI::CancelImport()
{
    messageContent.clear();
    isConfirmingImport = false;
}

void SaveSystemImportExportUI::ProcessExport()
{
    textContent = SaveSystem::GetRawJson();
    Clipboard::SetText(textContent);
    messageContent = "Data Copied to Clipboard";
    Log::Info(textContent);
}

void SaveSystemImportExportUI::OpenWebCodeEntry()
{
    webCode.clear();
    messageContent.clear();
    isEnteringWebCode = true;
    codeFieldFocused = false;
}

void SaveSystemImportExportUI::CloseWebCodeEntry()
{
    messageContent.clear();
    isEnteringWebCode = false;
}

void SaveSystemImportExportUI::ProcessWebExport()
{
    // Set before the call, because `Export` can answer during it, for instance when the save is
    // invalid, and that answer must not be overwritten.
    messageContent = "Uploading...";
    const auto onDone = [this](bool succeeded, const std::string& result) {
        if (succeeded)
            Clipboard::SetText(result);
        messageContent = succeeded ? fmt::format("Save code: {} (copied to clipboard)", result) : result;
    };
    SaveSystemWebClient::Export(SaveSystem::GetRawJson(), {this, onDone});
}

void SaveSystemImportExportUI::ProcessWebImport()
{
    messageContent = "Downloading...";
    const auto onDone = [this](bool succeeded, const std::string& result) {
        if (!succeeded) {
            messageContent = result;
            return;
        }
        // Comes first because it clears `messageContent`, which is filled again below. The
        // download then needs the same confirmation as a clipboard import.
        CloseWebCodeEntry();
        textContent = result;
        isConfirmingImport = true;
        messageContent =
            fmt::format("Confirm importing save {}...", SaveSystemWebClient::NormalizeCode(webCode).value_or(""));
    };
    SaveSystemWebClient::Import(webCode, {this, onDone});
}

void SaveSystemImportExportUI::ProcessClose() { Destroy(GetSceneObject()); }

} // namespace Kestra
