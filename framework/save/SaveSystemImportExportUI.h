#pragma once

#include "engine/render/ImmediateGui.h"
#include "framework/Prelude.h"

#include <optional>

// Beside the store in Kestra: a namespace of the store's name would clash with its class.
namespace Kestra {

/// A developers' overlay that moves the save by clipboard or transfer code. The game stands still while it is open.
class SaveSystemImportExportUI : public Component {
    ENGINE_TYPE(SaveSystemImportExportUI, Component)

public:
    /// The name of the code's input control.
    static constexpr std::string_view CODE_FIELD = "SaveSystemWebCode";

    /// After an import was written, just before the game quits.
    static inline Event<> OnImportComplete;

    const std::string& Message() const { return messageContent; }
    /// Every text and button size is a share of this: from the screen's reported density, else from its height.
    static float BaseFontSize();

private:
    struct Styles {
        ImmediateGui::Style textAreaStyle, codeFieldStyle, buttonStyle, confirmButtonStyle, cancelButtonStyle,
            labelStyle, titleStyle, messageStyle;
    };

    void OnCreate() override;
    void OnDestroy() override;
    void OnImmediateGui() override;
    void SizeStyles();
    void DrawMainPanel();
    void DrawMainButtons();
    void DrawCodeEntry();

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
    Vec2 scrollPos;
    /// Made on the first draw; their sizes follow the screen on every frame.
    std::optional<Styles> styles;
    float _previousTimeScale = 1;
    /// The size unit of this frame's layout.
    float base = 0;
};

} // namespace Kestra
