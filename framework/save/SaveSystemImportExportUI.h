#pragma once

#include "framework/Prelude.h"

namespace Kestra {

/// A developers' overlay that moves the save by clipboard or transfer code. The game stands still while it is open.
class SaveSystemImportExportUI : public Component {
    ENGINE_TYPE(SaveSystemImportExportUI, Component)

public:
    /// After an import was written, just before the game quits.
    static inline Event<> OnImportComplete;

    const std::string& Message() const { return messageContent; }
    /// Every text and button size is a share of this: from the screen's reported density, else from its height.
    static float BaseFontSize();

private:
    struct Styles;

    void OnCreate() override;
    void OnDestroy() override;
    void OnImmediateGui() override;
    void DrawMainPanel(const Styles& styles);
    void DrawMainButtons(const Styles& styles);
    void DrawCodeEntry(const Styles& styles);

    void ProcessImport();
    void ConfirmImport();
    void CancelImport();
    void ProcessExport();
    void OpenWebCodeEntry();
    void CloseWebCodeEntry();
    void ProcessWebExport();
    void ProcessWebImport();
    void ProcessClose();

    std::string textContent;
    std::string messageContent;
    std::string webCode;
    bool isEnteringWebCode = false;
    bool codeFieldFocused = false;
    bool isConfirmingImport = false;
    float _previousTimeScale = 1;
};

} // namespace Kestra
