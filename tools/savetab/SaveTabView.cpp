/*
 * Adds a save-data tab to the debug console and runs its pages for slots, presets, transfer and
 * tools. The installer waits for the console panel to become visible, adds the tab if it is not
 * there yet and calls Build on the view. From then on the view's members hold the state (current
 * page, open question, slot being renamed, pending import, shared codes), and handlers change that
 * state and call Rebuild, which clears the content and draws it again. Loading, overwriting and
 * deleting first put a question in the card, and its confirm button does the work. Web requests
 * finish later through callbacks that also end in a rebuild, and Locked() disables the tools that
 * touch a save once one has been replaced.
 */
#include "tools/savetab/SaveTabView.h"

#include "engine/content/Register.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/text/Text.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "framework/save/SaveDataFile.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SaveSystemWebClient.h"

#include <filesystem>

namespace Pelanor::DevTools::SaveTab {

using namespace SaveTabUi;
using Kestra::SaveDataFile;
using Kestra::SaveSystemWebClient;

REGISTER(SaveTabView);

namespace {

// Serves both as the key given to the new tab and as the key looked up before adding one. The two
// must match, or showing the panel again would add a second tab.
constexpr std::string_view TabKey = "Save";
constexpr std::string_view EditorNote = "Loading is device-only: in the Editor it would overwrite the Read save asset. "
                                        "Pick a Read save on the SaveSystem singleton instead.";

// Set from the first Hook until ResetStatics, so that the visibility event has one subscription
// however often Hook is called.
bool s_Hooked = false;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Ignores case, so "Boss" and "boss" count as one slot when a shared code is matched to a card.
bool SameName(std::string_view a, std::string_view b) { return Strings::ToLower(a) == Strings::ToLower(b); }

std::string WhenShort(const DateTime& time) { return time.ToString("MMM d, HH:mm"); }

// Text made of spaces alone counts as blank too, so it leaves the Save button disabled.
bool IsBlank(std::string_view text) { return Strings::Trim(text).empty(); }

} // namespace

void SaveTabInstaller::Hook()
{
    // exchange sets the flag and returns its old value, so the first call goes on and later ones
    // stop here.
    if (std::exchange(s_Hooked, true))
        return;
    DebugConsole::PanelVisibilityChanged().Subscribe(Owner::Process(), &SaveTabInstaller::OnPanelVisibilityChanged);
    // A panel that is already open raises no event for this new subscriber, so the tab is
    // installed at once instead of at the next opening.
    if (DebugConsole::IsPanelVisible())
        Install();
}

void SaveTabInstaller::OnPanelVisibilityChanged(bool visible)
{
    if (visible)
        Install();
}

// Runs each time the panel is shown and does nothing once the tab exists. If the console's tabs
// are not there yet it returns, and the next showing tries again.
void SaveTabInstaller::Install()
{
    const Ref<DebugConsole::DebugConsoleTabs> tabs = DebugConsole::DebugConsoleTabs::Instance();
    if (!tabs || tabs->HasTab(TabKey))
        return;
    const Ref<RectTransform> element = Create("SaveTab", tabs->Contents());
    Stretch(element);
    const Ref<DebugConsole::DebugConsoleTab> tab =
        element->GetSceneObject()->AddComponent<DebugConsole::DebugConsoleTab>();
    tab->Title = "Save";
    tab->LongTitle = "Save Data";
    tab->Key = TabKey;
    tab->SortIndex = 6;
    tab->IconStyleKey = "Icon_Copy";
    // The view is built and the tab's fields are filled in before AddTab, so the console receives
    // a finished tab.
    element->GetSceneObject()->AddComponent<SaveTabView>()->Build();
    tabs->AddTab(tab);
}

// Undoes Hook: the same owner and handler are unsubscribed before the flag is cleared, so that a
// later Hook subscribes afresh without doubling the handler.
void SaveTabInstaller::ResetStatics()
{
    DebugConsole::PanelVisibilityChanged().Unsubscribe(Owner::Process(), &SaveTabInstaller::OnPanelVisibilityChanged);
    s_Hooked = false;
}

// Whole bytes below 1024, otherwise kilobytes with at most one decimal: 1023 gives "1023 B" and
// 1536 gives 1536 / 1024 = "1.5 KB". There is no larger unit, so 1048576 bytes read as "1024 KB".
std::string SaveTabView::FormatSize(int64_t bytes)
{
    if (bytes < 1024)
        return fmt::format("{} B", bytes);
    return Format::Composite("{0:0.#} KB", static_cast<double>(bytes) / 1024);
}

// The argument lands in the middle of a sentence, so callers pass a phrase that fits there: a
// quoted slot name, "preset" with a quoted name, or "this save".
std::string SaveTabView::LoadConfirmMessage(const std::string& what)
{
    return "Replace your current progress with " + what +
           "? Your progress is backed up to \"Auto - before last load\" first. The game will close; reopen it to "
           "continue.";
}

// Creates the parts that outlive a rebuild: page buttons, banner holder, scroll area and status
// line. Rebuild restyles the buttons and refills the holders, so this must run before it, and a
// second call does nothing.
void SaveTabView::Build()
{
    if (_isBuilt)
        return;
    const Ref<SceneObject> self = GetSceneObject();
    const Ref<Image> background = self->AddComponent<Image>();
    background->SetColor(BackgroundColor);
    const Ref<VerticalLayout> layout = self->AddComponent<VerticalLayout>();
    // The layout takes canvas units, so points are multiplied here: 12 points become 12 * 2.2 =
    // 26.4 units.
    layout->Padding = {12 * Point, 12 * Point, 12 * Point, 8 * Point};
    layout->Spacing = 10 * Point;
    layout->ControlWidth = layout->ControlHeight = true;
    layout->ExpandWidth = true;

    const Ref<RectTransform> pages = Row(GetTransform(), 4);
    for (const Page page : EnumValues<Page>()) {
        const Ref<Engine::Button> button = SaveTabUi::Button(pages->GetTransform(), EnumName(page), ButtonKind::Page,
                                                             [this, page] { ShowPage(page); });
        _pageButtons.emplace_back(page, button);
    }
    _banner = Column(GetTransform(), "RestartBanner", 8, 0);
    std::tie(_content, _scroll) = ScrollArea(GetTransform());
    // The status line sits outside the scrolled content, so a message set just before a rebuild is
    // still there after it.
    _status = Label(GetTransform(), "", 14, MutedTextColor);
    _status->GetSceneObject()->SetName("Status");
    // Reserves 20 * 2.2 = 44 units of height, so the line keeps its room while the message is
    // empty and the content above doesn't jump when one appears.
    _status->GetSceneObject()->GetOrAddComponent<LayoutElement>()->SetMin(Axis::Vertical, 20 * Point);
    _isBuilt = true;
    Rebuild();
}

// Before Build there are no widgets to refill, hence the guard. Afterwards, reopening the tab
// reads the lists and the lock state again and drops an unanswered question, so that a stale
// confirm button isn't waiting there. A pending import and a started rename are kept.
void SaveTabView::OnEnable()
{
    if (!_isBuilt)
        return;
    _confirmKey.reset();
    Rebuild();
}

// Draws the whole tab from the members. Anything that must survive, such as typed text, has to be
// in a member, because the content's widgets are thrown away here.
void SaveTabView::Rebuild()
{
    for (const auto& [page, button] : _pageButtons)
        ApplyStyle(button, page == _page ? ButtonKind::PageActive : ButtonKind::Page);
    BuildBanner();
    Clear(_content);
    // The button belonged to the content just cleared. BuildSlotsPage sets it again when it draws
    // the name field; until then RefreshSaveButton finds null and does nothing.
    _saveButton = nullptr;
    switch (_page) {
    case Page::Slots: BuildSlotsPage(_content); break;
    case Page::Presets: BuildPresetsPage(_content); break;
    case Page::Transfer: BuildTransferPage(_content); break;
    case Page::Tools: BuildToolsPage(_content); break;
    }
}

// Tapping the current page's button changes nothing, so an open question or import stays. Moving
// to another page abandons the question, the rename, the pending import and the status message,
// but keeps the typed slot name and code.
void SaveTabView::ShowPage(Page page)
{
    if (page == _page)
        return;
    _page = page;
    _confirmKey.reset();
    _renamingSlot.reset();
    _pendingImportJson.reset();
    SetStatus("", false);
    Rebuild();
    // Comes after Rebuild so that the position applies to the new page's content, not to the old
    // one.
    _scroll->SetVerticalPosition(1);
}

void SaveTabView::SetStatus(const std::string& message, bool isError)
{
    _statusText = message;
    _status->SetText(message);
    _status->SetColor(isError ? ErrorTextColor : SuccessTextColor);
}

// For failures worth finding in the log as well as on screen. Plain refusals of what the user
// typed go straight to SetStatus.
void SaveTabView::Fail(const std::string& prefix, const std::string& message)
{
    Log::Error("[SaveTab] {}{}", prefix, message);
    SetStatus(prefix + message, true);
}

// Takes its state from Locked() on each rebuild, so whatever replaces the save must rebuild for
// the banner to appear. While unlocked the empty holder is inactive and shows nothing.
void SaveTabView::BuildBanner()
{
    Clear(_banner);
    _banner->GetSceneObject()->SetActive(Locked());
    if (!Locked())
        return;
    const Ref<RectTransform> card = Card(_banner, WarningColor);
    Label(card, "Save replaced. Close and reopen the game to play it.", 16, Color::White, TextStyleKind::Bold);
    Label(card, "Nothing is saved until you restart, so the tools here are locked.", 14, Color::White);
    SaveTabUi::Button(card, "Quit now", ButtonKind::Normal, [] { Application::RequestQuit(); });
}

// Stands in for the card's usual buttons. It closes nothing itself: the question stays until the
// handler clears _confirmKey or the pending import and rebuilds, as the handlers passed here do.
void SaveTabView::AddConfirm(Ref<Transform> card, const std::string& question, const std::string& confirmLabel,
                             std::function<void()> onConfirm)
{
    Label(card, question, 14, ErrorTextColor);
    const Ref<RectTransform> row = Row(card, 8);
    SaveTabUi::Button(row, confirmLabel, ButtonKind::Danger, std::move(onConfirm));
    SaveTabUi::Button(row, "Cancel", ButtonKind::Normal, [this] { CancelConfirm(); });
}

// Shows a finished upload's code, on a slot's card or on the online card. The line about the
// clipboard holds because Upload copies the code before the rebuild that draws this.
void SaveTabView::AddUploadCode(Ref<Transform> card, const std::string& code)
{
    const Ref<Text> shown = Label(card, code, 30, TextColor, TextStyleKind::Bold);
    // The bold style widened by 0.12 em, so that the six characters read one by one.
    shown->SetStyle(Assets::Load<TextStyle>("console/save_tab_code"));
    // Size and colour are set again after the style, so that the style's own values don't stand.
    // The size is in canvas units here, 30 * 2.2 = 66, whereas Label takes points.
    shown->SetFontSize(30 * Point);
    shown->SetColor(TextColor);
    shown->SetAlign(TextAlign::Center);
    shown->GetSceneObject()->SetName("Code");
    Muted(card, "Copied to clipboard.")->SetAlign(TextAlign::Center);
}

void SaveTabView::AddEditorNote(Ref<Transform> content)
{
    if (!SaveTabActions::CanReplaceSave())
        Muted(content, std::string(EditorNote));
}

// There is one key for the whole tab, so a new question replaces an open one. Keys for listed
// items join the action and the name, such as "load-slot:Boss", and the card that builds the same
// string shows the question. An open rename is closed, since its field would hide the question on
// that card.
void SaveTabView::AskConfirm(std::string key)
{
    _confirmKey = std::move(key);
    _renamingSlot.reset();
    Rebuild();
}

// The pending import is dropped too because its question depends on the stored text, not on a key;
// without this, Cancel on the Transfer page would bring the same question back.
void SaveTabView::CancelConfirm()
{
    _confirmKey.reset();
    _pendingImportJson.reset();
    Rebuild();
}

// Slots

void SaveTabView::BuildSlotsPage(Ref<Transform> content)
{
    const Ref<RectTransform> card = Card(content);
    Title(card, "Save current progress");
    Muted(card, "Stores a copy on this device under the name you enter.");
    const std::optional<std::string> typed = SaveSlotStore::SanitizeName(_newSlotName);
    // The key carries no name: the name is worked out again from _newSlotName, which can't change
    // meanwhile because the question takes the place of the input field. If no valid name comes
    // out, the field is shown instead.
    if (_confirmKey == "overwrite" && typed) {
        AddConfirm(card, fmt::format("A slot named \"{}\" already exists. Replace it?", *typed), "Replace",
                   [this, name = *typed] { StoreSlot(name); });
    } else {
        const Ref<RectTransform> row = Row(card, 8);
        // Each keystroke updates the button in place. A Rebuild here would destroy the field while
        // the user is typing in it.
        const Ref<TextInput> field = Input(row, "Slot name", _newSlotName, [this](const std::string& text) {
            _newSlotName = text;
            RefreshSaveButton();
        });
        field->GetSceneObject()->SetName("Slot Name");
        field->CharacterLimit = 40;
        field->SetInteractable(!Locked());
        _saveButton = SaveTabUi::Button(row, "Save", ButtonKind::Primary, [this] { OnSaveSlotClicked(); });
        SetFixedWidth(RectOf(_saveButton), 96);
        RefreshSaveButton();
    }

    const std::vector<SaveSlot> slots = SaveSlotStore::List();
    Title(content, slots.empty() ? std::string("Slots") : fmt::format("Slots ({})", Count(slots)));
    AddEditorNote(content);
    if (slots.empty())
        Muted(content, "No slots yet. Save your current progress above to create one.");
    for (const SaveSlot& slot : slots)
        BuildSlotCard(content, slot);
}

void SaveTabView::RefreshSaveButton()
{
    if (_saveButton)
        SetInteractable(_saveButton, !Locked() && !IsBlank(_newSlotName));
}

void SaveTabView::BuildSlotCard(Ref<Transform> content, const SaveSlot& slot)
{
    const Ref<RectTransform> card = Card(content);
    card->GetSceneObject()->SetName("Slot " + slot.Name);
    Label(card, slot.Name, 16, slot.IsAuto() ? MutedTextColor : TextColor, TextStyleKind::Bold);
    Muted(card, fmt::format("{} \u00b7 {} \u00b7 {}", slot.HasSummary ? slot.Summary.Describe() : "Unreadable save",
                            WhenShort(slot.SavedAt), FormatSize(slot.Bytes)));
    // The name is set when sharing starts and the code when the upload succeeds. In between, the
    // card has no code to show and its button reads "Sharing...".
    const bool shared = _sharedSlotName && SameName(*_sharedSlotName, slot.Name);
    if (shared && _sharedSlotCode)
        AddUploadCode(card, *_sharedSlotCode);

    if (_renamingSlot == slot.Name) {
        const Ref<RectTransform> row = Row(card, 8);
        const Ref<TextInput> field =
            Input(row, "New name", _renameText, [this](const std::string& text) { _renameText = text; });
        field->GetSceneObject()->SetName("New Name");
        field->CharacterLimit = 40;
        // The handlers copy the slot because the list it comes from is local to BuildSlotsPage and
        // is gone by the time a button is pressed.
        SetFixedWidth(RectOf(SaveTabUi::Button(row, "Rename", ButtonKind::Primary, [this, slot] { RenameSlot(slot); })),
                      96);
        SaveTabUi::Button(card, "Cancel", ButtonKind::Normal, [this] {
            _renamingSlot.reset();
            Rebuild();
        });
    } else if (_confirmKey == "load-slot:" + slot.Name) {
        // A file gone since the list was read gives no text, which the replace refuses as no save.
        AddConfirm(card, LoadConfirmMessage(Quoted(slot.Name)), "Load and close",
                   [this, slot] { Replace(SaveSlotStore::Read(slot).value_or(""), Quoted(slot.Name)); });
    } else if (_confirmKey == "delete-slot:" + slot.Name) {
        AddConfirm(card, fmt::format("Delete \"{}\"? This can't be undone.", slot.Name), "Delete",
                   [this, slot] { DeleteSlot(slot); });
    } else {
        const Ref<RectTransform> row = Row(card, 8);
        // A running web request disables Share on every card, while the "Sharing..." label appears
        // on the shared slot's card alone.
        const bool busy = SaveSystemWebClient::IsBusy;
        SaveTabUi::Button(
            row, "Load", ButtonKind::Primary, [this, name = slot.Name] { AskConfirm("load-slot:" + name); },
            !Locked() && SaveTabActions::CanReplaceSave() && slot.HasSummary);
        SaveTabUi::Button(
            row, "Rename", ButtonKind::Normal,
            [this, name = slot.Name] {
                _renamingSlot = name;
                _renameText = name;
                _confirmKey.reset();
                Rebuild();
            },
            !Locked());
        SaveTabUi::Button(
            row, "Delete", ButtonKind::Normal, [this, name = slot.Name] { AskConfirm("delete-slot:" + name); },
            !Locked());
        SaveTabUi::Button(
            row, busy && shared ? "Sharing..." : "Share", ButtonKind::Normal, [this, slot] { ShareSlot(slot); },
            !Locked() && !busy && slot.HasSummary);
    }
}

// Decides between storing and asking. Text that isn't blank may still give no usable name, which
// is reported; a name already taken leads to the overwrite question, whose confirm button calls
// StoreSlot itself.
void SaveTabView::OnSaveSlotClicked()
{
    if (Locked() || IsBlank(_newSlotName))
        return;
    const std::optional<std::string> name = SaveSlotStore::SanitizeName(_newSlotName);
    if (!name)
        return SetStatus("Use letters or numbers in the slot name.", true);
    if (SaveSlotStore::Find(*name))
        return AskConfirm("overwrite");
    StoreSlot(*name);
}

// Writes without looking for an existing slot, so callers must have settled that first. If there
// is nothing valid to store or the write fails, the typed name stays in the field for another try.
void SaveTabView::StoreSlot(const std::string& name)
{
    _confirmKey.reset();
    const std::string current = SaveTabActions::CaptureCurrent();
    if (!SaveDataFile::IsValidJson(current)) {
        SetStatus("There is no save data to store yet.", true);
    } else if (const Result written = SaveSlotStore::Write(name, current); !written.ok) {
        Fail("Could not save the slot: ", written.error);
    } else {
        // A code uploaded earlier holds the slot's old contents, so it is no longer shown on the
        // overwritten slot.
        if (_sharedSlotName && SameName(*_sharedSlotName, name)) {
            _sharedSlotName.reset();
            _sharedSlotCode.reset();
        }
        _newSlotName.clear();
        SetStatus(fmt::format("Saved \"{}\".", name), false);
    }
    Rebuild();
}

void SaveTabView::RenameSlot(const SaveSlot& slot)
{
    const std::optional<std::string> name = SaveSlotStore::SanitizeName(_renameText);
    if (!name)
        return SetStatus("Use letters or numbers in the slot name.", true);
    const Result renamed = SaveSlotStore::Rename(slot, *name);
    // The refusal is recognised by the first words of the store's message. If that wording changes
    // in the store, a taken name falls through to Fail, which logs it and closes the field.
    if (!renamed.ok) {
        // The store's own refusal keeps the field open with what was typed.
        if (renamed.error.starts_with("A slot named"))
            return SetStatus(renamed.error, true);
        Fail("Could not rename the slot: ", renamed.error);
    } else {
        // Renaming leaves the contents as they were, so the code still fits and follows the slot
        // to its new name.
        if (_sharedSlotName && SameName(*_sharedSlotName, slot.Name))
            _sharedSlotName = *name;
        SetStatus(fmt::format("Renamed to \"{}\".", *name), false);
    }
    _renamingSlot.reset();
    Rebuild();
}

// The slot may be the copy held by the pressed button's handler, and Rebuild clears that button's
// card, so every use of the slot comes before it.
void SaveTabView::DeleteSlot(const SaveSlot& slot)
{
    if (const Result deleted = SaveSlotStore::Delete(slot); !deleted.ok) {
        Fail("Could not delete the slot: ", deleted.error);
    } else {
        if (_sharedSlotName && SameName(*_sharedSlotName, slot.Name)) {
            _sharedSlotName.reset();
            _sharedSlotCode.reset();
        }
        SetStatus(fmt::format("Deleted \"{}\".", slot.Name), false);
    }
    _confirmKey.reset();
    Rebuild();
}

// The name is set and the old code dropped before Upload, whose rebuild then marks this card as
// sharing. The code is kept only if the name still matches when the answer comes, so a slot
// deleted or overwritten meanwhile doesn't get it.
void SaveTabView::ShareSlot(const SaveSlot& slot)
{
    _sharedSlotName = slot.Name;
    _sharedSlotCode.reset();
    _confirmKey.reset();
    const std::string text = SaveSlotStore::Read(slot).value_or("");
    Upload(text, slot.Name, [this, name = slot.Name](const std::string& code) {
        if (_sharedSlotName && SameName(*_sharedSlotName, name))
            _sharedSlotCode = code;
    });
}

// Presets

void SaveTabView::BuildPresetsPage(Ref<Transform> content)
{
    Title(content, "Presets");
    Muted(content, "Saves picked for this build, for jumping to a point in the game.");
    AddEditorNote(content);
    const std::vector<SavePreset> presets = SavePresetStore::Load();
    if (presets.empty()) {
        const Ref<RectTransform> card = Card(content);
        Label(card, "No presets in this build.", 16, TextColor, TextStyleKind::Bold);
        Muted(card, fmt::format("Put save-data assets in content/{} to ship them with test builds.",
                                SaveDebugTab::PresetsResourcesPath));
    }
    for (const SavePreset& preset : presets) {
        const Ref<RectTransform> card = Card(content);
        card->GetSceneObject()->SetName("Preset " + preset.Name);
        Label(card, preset.Name, 16, TextColor, TextStyleKind::Bold);
        Muted(card, preset.HasSummary ? preset.Summary.Describe() : "Empty or unreadable preset");
        // The handler below copies the whole preset, text included, so what is loaded is what was
        // listed when the card was drawn.
        if (_confirmKey == "load-preset:" + preset.Name)
            AddConfirm(card, LoadConfirmMessage("preset " + Quoted(preset.Name)), "Load and close",
                       [this, preset] { Replace(preset.Json, "preset " + Quoted(preset.Name)); });
        else
            SaveTabUi::Button(
                card, "Load", ButtonKind::Primary, [this, name = preset.Name] { AskConfirm("load-preset:" + name); },
                !Locked() && SaveTabActions::CanReplaceSave() && preset.HasSummary);
    }
}

// Transfer

void SaveTabView::BuildPendingImport(Ref<Transform> card, ImportSource source)
{
    if (!IsPending(source))
        return;
    SaveSummary summary;
    const bool read = SaveSummary::TryRead(*_pendingImportJson, summary);
    Label(card, _pendingImportLabel + ": " + (read ? summary.Describe() : "Unknown contents"), 16, TextColor,
          TextStyleKind::Bold);
    AddConfirm(card, LoadConfirmMessage("this save"), "Load and close",
               [this] { Replace(*_pendingImportJson, _pendingImportLabel); });
}

void SaveTabView::BuildTransferPage(Ref<Transform> content)
{
    const bool busy = SaveSystemWebClient::IsBusy;
    const bool device = SaveTabActions::CanReplaceSave();

    const Ref<RectTransform> text = Card(content);
    text->GetSceneObject()->SetName("Text Card");
    Title(text, "Text");
    Muted(text, "Copy the save as text to share it, or load a save someone sent you.");
    BuildPendingImport(text, ImportSource::Clipboard);
    if (!IsPending(ImportSource::Clipboard)) {
        const Ref<RectTransform> row = Row(text, 8);
        SaveTabUi::Button(row, "Copy save", ButtonKind::Normal, [this] { CopyToClipboard(); }, !Locked());
        SaveTabUi::Button(
            row, "Load from clipboard", ButtonKind::Normal, [this] { LoadFromClipboard(); }, !Locked() && device);
    }

    const Ref<RectTransform> online = Card(content);
    online->GetSceneObject()->SetName("Online Card");
    Title(online, "Online code");
    Muted(online, "Upload your current progress to get a 6-character code, or enter a code to download that save. "
                  "To share a slot, use Share on the Slots page.");
    SaveTabUi::Button(
        online, busy ? "Working..." : "Upload and get code", ButtonKind::Normal, [this] { UploadCurrent(); },
        !busy && !Locked());
    if (_lastUploadCode)
        AddUploadCode(online, *_lastUploadCode);
    BuildPendingImport(online, ImportSource::Web);
    if (!IsPending(ImportSource::Web)) {
        const Ref<RectTransform> row = Row(online, 8);
        const Ref<TextInput> field = Input(row, "Code", _webCode);
        field->GetSceneObject()->SetName("Code Field");
        field->CharacterLimit = SaveSystemWebClient::CodeLength;
        field->SetInteractable(!busy && !Locked() && device);
        // Keeps letters and digits, so a pasted "ab-12c" becomes "ab12c". The cast is needed
        // because isalnum is undefined for negative char values. The field is rewritten without
        // notifying, so that the correction doesn't call this handler again.
        field->OnValueChanged.Subscribe(field, [this, field](const std::string& typed) {
            std::string kept;
            for (const char c : typed)
                if (std::isalnum(static_cast<unsigned char>(c)))
                    kept += c;
            if (kept != typed)
                field->SetText(kept, Notify::No);
            _webCode = kept;
        });
        SetFixedWidth(RectOf(SaveTabUi::Button(
                          row, "Download", ButtonKind::Normal, [this] { Download(); }, !busy && !Locked() && device)),
                      120);
    }

    const std::vector<SaveShare> shares = SaveShareStore::List();
    Title(content, shares.empty() ? std::string("Shared from this device")
                                  : fmt::format("Shared from this device ({})", Count(shares)));
    if (shares.empty())
        Muted(content, "Codes you upload are listed here with the save they hold.");
    for (const SaveShare& share : shares) {
        const Ref<RectTransform> card = Card(content);
        card->GetSceneObject()->SetName("Share " + share.Code);
        Label(card, share.Code + " \u00b7 " + share.Label, 16, TextColor, TextStyleKind::Bold);
        Muted(card,
              fmt::format("{}shared {}", share.Summary ? *share.Summary + " \u00b7 " : "", WhenShort(share.SharedAt)));
        if (_confirmKey == "remove-share:" + share.Code) {
            AddConfirm(card, "Remove " + share.Code + " from this list? The save stays on the server.", "Remove",
                       [this, code = share.Code] { RemoveShare(code); });
        } else {
            const Ref<RectTransform> row = Row(card, 8);
            SaveTabUi::Button(row, "Copy code", ButtonKind::Normal, [this, code = share.Code] {
                Clipboard::SetText(code);
                SetStatus("Code " + code + " copied to the clipboard.", false);
            });
            SaveTabUi::Button(row, "Remove", ButtonKind::Normal,
                              [this, code = share.Code] { AskConfirm("remove-share:" + code); });
        }
    }
    AddEditorNote(content);
}

// Copies what the callback needs, since the answer may come after this call has returned. The text
// is kept so that the share is recorded with the save that was sent, not with progress made since.
void SaveTabView::Upload(const std::string& json, std::optional<std::string> slotName,
                         std::function<void(const std::string&)> onCode)
{
    const std::string what = slotName ? Quoted(*slotName) : std::string("current progress");
    SetStatus("Uploading " + what + "...", false);
    SaveSystemWebClient::Export(
        json, {this, [this, json, slotName, what, onCode](bool ok, const std::string& result) {
                   if (ok) {
                       // The caller stores the code before the closing rebuild, which is what
                       // draws it on the card.
                       onCode(result);
                       RecordShare(result, slotName, json);
                       Clipboard::SetText(result);
                       SetStatus("Uploaded " + what + ". Code " + result + " copied to the clipboard.", false);
                   } else {
                       SetStatus(result, true);
                   }
                   Rebuild();
               }});
    // Draws the page again once the request has been handed over, so that the buttons reflect
    // IsBusy.
    Rebuild();
}

void SaveTabView::UploadCurrent()
{
    Upload(SaveTabActions::CaptureCurrent(), std::nullopt, [this](const std::string& code) { _lastUploadCode = code; });
}

void SaveTabView::RecordShare(const std::string& code, const std::optional<std::string>& slotName,
                              const std::string& json)
{
    // A failure here is logged without touching the status, because the upload itself worked and
    // its code is still valid.
    if (const Result added = SaveShareStore::Add(code, slotName.value_or("Current progress"), json); !added.ok)
        Log::Error("[SaveTab] Could not record the share: {}", added.error);
}

// Fetches a save without loading it: a valid result becomes a pending import, which the user must
// confirm. That path returns early because SetPendingImport rebuilds by itself.
void SaveTabView::Download()
{
    const std::optional<std::string> code = SaveSystemWebClient::NormalizeCode(_webCode);
    if (!code)
        return SetStatus("Enter the 6-character code.", true);
    SetStatus("Downloading...", false);
    SaveSystemWebClient::Import(*code, {this, [this, code = *code](bool ok, const std::string& result) {
                                            if (!ok) {
                                                SetStatus(result, true);
                                            } else if (!SaveDataFile::IsValidJson(result)) {
                                                SetStatus("The downloaded save is empty or not valid.", true);
                                            } else {
                                                SetStatus("", false);
                                                return SetPendingImport(result, ImportSource::Web, "Save " + code);
                                            }
                                            Rebuild();
                                        }});
    Rebuild();
}

void SaveTabView::CopyToClipboard()
{
    const std::string current = SaveTabActions::CaptureCurrent();
    if (!SaveDataFile::IsValidJson(current))
        return SetStatus("There is no save data to copy yet.", true);
    Clipboard::SetText(current);
    SetStatus("Save copied to the clipboard (" + FormatSize(Count(current)) + ").", false);
}

// Invalid text is refused before it can displace an import already waiting. Valid text is parked
// for confirmation, and the current save isn't touched.
void SaveTabView::LoadFromClipboard()
{
    const std::string text = Clipboard::GetText();
    if (!SaveDataFile::IsValidJson(text))
        return SetStatus("The clipboard doesn't contain a save.", true);
    SetPendingImport(text, ImportSource::Clipboard, "Clipboard save");
}

// Holds one import at a time, so a new one replaces the last whichever card it came from. The
// source decides which card asks about it.
void SaveTabView::SetPendingImport(std::string json, ImportSource source, std::string label)
{
    _pendingImportJson = std::move(json);
    _pendingImportSource = source;
    _pendingImportLabel = std::move(label);
    _confirmKey.reset();
    Rebuild();
}

void SaveTabView::RemoveShare(const std::string& code)
{
    if (const Result removed = SaveShareStore::Remove(code); !removed.ok)
        Fail("Could not update the list: ", removed.error);
    else
        SetStatus("Removed " + code + " from the list.", false);
    _confirmKey.reset();
    Rebuild();
}

// The common end of loading a slot, a preset or an import. Success or failure, the question and
// the pending text are cleared, so another try starts from the list or the import again.
void SaveTabView::Replace(const std::string& json, const std::string& what)
{
    const Result replaced = SaveTabActions::ReplaceAndQuit(json);
    if (replaced.ok)
        SetStatus("Loaded " + what + ". Reopen the game to continue.", false);
    else
        SetStatus(replaced.error, true);
    _confirmKey.reset();
    // For an import, json refers to this very member, so it must not be used after the reset.
    _pendingImportJson.reset();
    Rebuild();
}

// Tools

std::string SaveTabView::DescribeSaveFile() const
{
    const Engine::Path path = Kestra::SaveSystem::GetPath();
    // The error_code overloads report trouble through this variable instead of throwing while the
    // page is being built.
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return path.string() + "\nNot written yet.";
    const auto bytes = std::filesystem::file_size(path, error);
    const DateTime local = LastWriteTime(path).value_or(DateTime{});
    return fmt::format("{}\n{} \u00b7 last written {}", path.string(), FormatSize(static_cast<int64_t>(bytes)),
                       local.ToString("MMM d, HH:mm:ss"));
}

void SaveTabView::BuildToolsPage(Ref<Transform> content)
{
    const Ref<RectTransform> file = Card(content);
    Title(file, "Save file");
    Muted(file, DescribeSaveFile());

    for (const SaveTabTool& tool : SaveDebugTab::Tools) {
        const Ref<RectTransform> card = Card(content);
        Title(card, tool.Title);
        if (tool.Description)
            Muted(card, *tool.Description);
        SaveTabUi::Button(card, tool.ButtonLabel, ButtonKind::Normal, [this, tool] { RunTool(tool); }, !Locked());
    }

    const Ref<RectTransform> wipe = Card(content);
    wipe->GetSceneObject()->SetName("Delete Card");
    Title(wipe, "Delete all progress");
    Muted(wipe, "Starts the game from scratch. Your slots stay on the device.");
    if (_confirmKey == "delete-all") {
        AddConfirm(wipe,
                   "Delete all progress? It is backed up to \"Auto - before last load\" first. The game will close; "
                   "reopen it to start over.",
                   "Delete and close", [this] { DeleteAll(); });
    } else {
        SaveTabUi::Button(
            wipe, "Delete all progress", ButtonKind::Danger, [this] { AskConfirm("delete-all"); },
            !Locked() && SaveTabActions::CanReplaceSave());
        AddEditorNote(wipe);
    }
}

// Checks the lock again at the moment of the click. A tool without its own message reports its
// title, such as "Reset: done." for one titled "Reset". The rebuild follows failures too, since a
// tool may have changed the save file shown above before it threw.
void SaveTabView::RunTool(const SaveTabTool& tool)
{
    if (Locked())
        return;
    try {
        tool.OnClick();
        SetStatus(tool.DoneMessage.value_or(tool.Title + ": done."), false);
    } catch (const std::exception& error) {
        Fail(tool.Title + " failed: ", error.what());
    } catch (...) {
        // A tool may throw anything; it must not take the tab down with it.
        Fail(tool.Title + " failed: ", "unknown error");
    }
    Rebuild();
}

// Reached from the "delete-all" question. The rebuild after it closes the question and lets the
// banner and the buttons follow the lock state.
void SaveTabView::DeleteAll()
{
    const Result deleted = SaveTabActions::DeleteAllAndQuit();
    if (deleted.ok)
        SetStatus("Progress deleted. Reopen the game to start over.", false);
    else
        SetStatus(deleted.error, true);
    _confirmKey.reset();
    Rebuild();
}

} // namespace Pelanor::DevTools::SaveTab
