/*
 * Declares the entry points that install the console tab and the component that draws it. The view
 * keeps half-finished work in its own members: the open confirmation, a name being typed, an
 * import awaiting a decision. That state therefore doesn't depend on the widgets, which are thrown
 * away when the page is rebuilt. The stores hold the saved data, and SaveTabActions decides
 * whether a restart is pending.
 */
#pragma once

#include "engine/console/DebugConsole.h"
#include "tools/savetab/SaveTabStores.h"
#include "tools/savetab/SaveTabUi.h"

namespace Pelanor::DevTools::SaveTab {

/// Adds the "Save" tab to the console, the first time its panel shows.
namespace SaveTabInstaller {

void Hook();
void Install();
void OnPanelVisibilityChanged(bool visible);
void ResetStatics();

} // namespace SaveTabInstaller

/// The save editor: slots, presets, transfer and tools, rebuilt from the stores after every change.
class SaveTabView : public Component {
    ENGINE_TYPE(SaveTabView, Component)

public:
    ENGINE_NESTED_ENUM(Page, Slots = 0, Presets = 1, Transfer = 2, Tools = 3);
    ENGINE_NESTED_ENUM(ImportSource, Clipboard = 0, Web = 1);

    static std::string LoadConfirmMessage(const std::string& what);

    void Build();
    void Rebuild();
    void ShowPage(Page page);
    void SetStatus(const std::string& message, bool isError);
    static std::string FormatSize(int64_t bytes);
    // Both tests are needed. The source starts as Clipboard, so with no JSON held the comparison
    // alone would report a clipboard import. With JSON held from Web, this is true for Web and
    // false for Clipboard.
    bool IsPending(ImportSource source) const { return _pendingImportJson && _pendingImportSource == source; }
    // Asked afresh on each call, with no copy kept in the view that could go stale.
    bool Locked() const { return SaveTabActions::IsRestartPending(); }
    Page CurrentPage() const { return _page; }
    // Refers to the view's own string, so copy it to keep a message past the next change.
    const std::string& StatusText() const { return _statusText; }

private:
    void OnEnable() override;

    void BuildBanner();
    void BuildSlotsPage(Ref<Transform> content);
    void BuildSlotCard(Ref<Transform> content, const SaveSlot& slot);
    void BuildPresetsPage(Ref<Transform> content);
    void BuildTransferPage(Ref<Transform> content);
    void BuildToolsPage(Ref<Transform> content);
    void BuildPendingImport(Ref<Transform> card, ImportSource source);
    void AddConfirm(Ref<Transform> card, const std::string& question, const std::string& confirmLabel,
                    std::function<void()> onConfirm);
    void AddUploadCode(Ref<Transform> card, const std::string& code);
    void AddEditorNote(Ref<Transform> content);
    std::string DescribeSaveFile() const;
    void RefreshSaveButton();

    void OnSaveSlotClicked();
    void StoreSlot(const std::string& name);
    void RenameSlot(const SaveSlot& slot);
    void DeleteSlot(const SaveSlot& slot);
    void ShareSlot(const SaveSlot& slot);
    void Upload(const std::string& json, std::optional<std::string> slotName,
                std::function<void(const std::string&)> onCode);
    void UploadCurrent();
    void Download();
    void CopyToClipboard();
    void LoadFromClipboard();
    void SetPendingImport(std::string json, ImportSource source, std::string label);
    void RecordShare(const std::string& code, const std::optional<std::string>& slotName, const std::string& json);
    void RemoveShare(const std::string& code);
    void Replace(const std::string& json, const std::string& what);
    void RunTool(const SaveTabTool& tool);
    void DeleteAll();
    void AskConfirm(std::string key);
    void CancelConfirm();
    void Fail(const std::string& prefix, const std::string& message);

    Page _page = Page::Slots;
    bool _isBuilt = false;
    std::vector<std::pair<Page, Ref<Engine::Button>>> _pageButtons;
    Ref<RectTransform> _banner, _content;
    Ref<ScrollView> _scroll;
    Ref<Text> _status;

    // There is room for one key, so at most one question can be open at a time.
    std::optional<std::string> _confirmKey;
    std::optional<std::string> _renamingSlot;
    std::string _renameText;
    std::string _newSlotName;
    std::string _webCode;
    std::optional<std::string> _lastUploadCode;
    std::optional<std::string> _sharedSlotName, _sharedSlotCode;
    // Empty text still counts as a waiting import, because IsPending tests the optional and not
    // the string.
    std::optional<std::string> _pendingImportJson;
    // Has meaning only while _pendingImportJson holds a value.
    ImportSource _pendingImportSource = ImportSource::Clipboard;
    std::string _pendingImportLabel;
    std::string _statusText;
    Ref<Engine::Button> _saveButton;
};

} // namespace Pelanor::DevTools::SaveTab
