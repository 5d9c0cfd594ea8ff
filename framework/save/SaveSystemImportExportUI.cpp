#include "framework/save/SaveSystemImportExportUI.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/ImmediateGui.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SaveSystemWebClient.h"

namespace Kestra {
namespace {

namespace Gui = ImmediateGui;

constexpr float Gap = 10;
const std::string CODE_FIELD = "SaveSystemWebCode";
constexpr std::string_view Help = "Use \"Import\" to import from clipboard.\n"
                                  "Use \"Export\" to export to clipboard.\n"
                                  "Use \"Web Export\" to upload and get a save code.\n"
                                  "Use \"Web Import\" to download a save by its code.\n";

} // namespace

float SaveSystemImportExportUI::BaseFontSize()
{
    const std::optional<float> dpi = Screen::ReportedDpi();
    return dpi ? Numbers::Round(*dpi / 96 * 16) : std::max(18, Screen::Height() / 30);
}

struct SaveSystemImportExportUI::Styles {
    float base = BaseFontSize();
    float buttonHeight = 2 * base;
    Gui::Style textAreaStyle{Size(0.6f)};
    Gui::Style codeFieldStyle{.fontSize = Size(1.4f), .align = Gui::Align::Center, .bold = true, .capitals = true};
    Gui::Style buttonStyle{Size(0.9f)};
    Gui::Style confirmButtonStyle{.fontSize = Size(0.9f), .background = {0.15f, 0.55f, 0.2f}};
    Gui::Style cancelButtonStyle{.fontSize = Size(0.9f), .background = {0.7f, 0.17f, 0.15f}};
    Gui::Style labelStyle{Size(0.7f)};
    Gui::Style titleStyle{.fontSize = Size(1.1f), .align = Gui::Align::Center, .bold = true};
    Gui::Style messageStyle{Size(0.9f), {1, 0.922f, 0.016f}};

    float Size(float share) const { return Numbers::Round(share * base); }
};

REGISTER(SaveSystemImportExportUI);

void SaveSystem::ShowImportExportUI()
{
    SceneObject::Create("SaveSystem - ImportExport")->AddComponent<SaveSystemImportExportUI>();
}

void SaveSystemImportExportUI::OnCreate()
{
    _previousTimeScale = Time::Scale();
    Time::SetScale(0);
    isConfirmingImport = false;
}

void SaveSystemImportExportUI::OnDestroy() { Time::SetScale(_previousTimeScale); }

void SaveSystemImportExportUI::OnImmediateGui()
{
    const Styles styles;
    Gui::Fill(Rect::FromMinMax({}, Screen::Size()), Color::Black.WithAlpha(0.95f));
    if (isEnteringWebCode)
        DrawCodeEntry(styles);
    else
        DrawMainPanel(styles);
}

void SaveSystemImportExportUI::DrawMainPanel(const Styles& styles)
{
    Gui::BeginPanel("Import Export",
                    Rect::FromMinMax(Screen::Size() * Vec2(0.1f, 0.15f), Screen::Size() * Vec2(0.9f, 0.85f)));
    Gui::Label("Save System Import Export UI", styles.titleStyle);
    Gui::Space(Gap);
    Gui::Label(Help, styles.labelStyle);
    if (!messageContent.empty()) {
        Gui::Space(Gap / 2);
        Gui::Label(messageContent, styles.messageStyle);
    }
    Gui::Space(Gap);
    const float h = styles.buttonHeight;
    const float buttonsHeight = (isConfirmingImport ? 2 * h : 3 * h + 2 * Gap) + 2 * Gap;
    Gui::TextArea("Save Text", textContent, std::max(Gui::FreeHeight() - buttonsHeight, 1.0f), styles.textAreaStyle);
    Gui::Space(Gap);
    DrawMainButtons(styles);
    Gui::EndPanel();
}

void SaveSystemImportExportUI::DrawMainButtons(const Styles& styles)
{
    const float height = styles.buttonHeight;
    if (isConfirmingImport) {
        if (Gui::Button("Confirm", height, styles.confirmButtonStyle))
            ConfirmImport();
        if (Gui::Button("Cancel", height, styles.cancelButtonStyle))
            CancelImport();
        return;
    }

    Gui::Row(2, Gap);
    if (Gui::Button("Import", height, styles.buttonStyle))
        ProcessImport();
    if (Gui::Button("Export", height, styles.buttonStyle))
        ProcessExport();
    Gui::Space(Gap);
    Gui::Row(2, Gap);
    if (Gui::Button("Web Import", height, styles.buttonStyle, !SaveSystemWebClient::IsBusy))
        OpenWebCodeEntry();
    if (Gui::Button("Web Export", height, styles.buttonStyle, !SaveSystemWebClient::IsBusy))
        ProcessWebExport();
    Gui::Space(Gap);
    if (Gui::Button("Close", height, styles.buttonStyle))
        ProcessClose();
}

void SaveSystemImportExportUI::DrawCodeEntry(const Styles& styles)
{
    const Vec2 screen = Screen::Size();
    const bool idle = !SaveSystemWebClient::IsBusy;
    Gui::BeginPanel("Web Import", {screen.x * 0.2f, screen.y * 0.12f, screen.x * 0.6f, 14 * styles.base});
    Gui::Space(0.5f * styles.base);
    Gui::Label("Web Import", styles.titleStyle);
    Gui::Space(0.5f * styles.base);
    Gui::Label("Enter the 6-character save code", styles.labelStyle);
    Gui::Space(0.3f * styles.base);

    if (!std::exchange(codeFieldFocused, true))
        Gui::FocusNext();
    Gui::TextField(CODE_FIELD, webCode, SaveSystemWebClient::CodeLength, 2.5f * styles.base, styles.codeFieldStyle,
                   idle);
    Gui::Space(Gap / 2);
    Gui::Label(messageContent, styles.messageStyle);
    Gui::Space(std::max(Gui::FreeHeight() - styles.buttonHeight, 0.0f));

    const bool canDownload = idle && SaveSystemWebClient::NormalizeCode(webCode);
    const bool submitted = canDownload && (Input::KeyPressed(Key::Enter) || Input::KeyPressed(Key::KeypadEnter));
    if (submitted) {
        Input::ConsumeKey(Key::Enter);
        Input::ConsumeKey(Key::KeypadEnter);
    }
    Gui::Row(2, Gap);
    if (Gui::Button("Download", styles.buttonHeight, styles.confirmButtonStyle, canDownload) || submitted)
        ProcessWebImport();
    if (Gui::Button("Cancel", styles.buttonHeight, styles.cancelButtonStyle, idle))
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
