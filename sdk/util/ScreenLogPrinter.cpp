#include "sdk/util/ScreenLogPrinter.h"

#include "engine/content/Register.h"
#include "engine/platform/Screen.h"

#include <imgui.h>

namespace Orvanta::Util {
namespace {

constexpr float Margin = 15;

/// Text from the top left of its box, cut off at the box's edges.
void DrawText(const std::string& text, Rect box, int size, Color color)
{
    const ImVec4 clip(box.x, box.y, box.XMax(), box.YMax());
    ImGui::GetForegroundDrawList()->AddText(ImGui::GetFont(), static_cast<float>(size), {box.x, box.y},
                                            ImColor(color.r, color.g, color.b, color.a), text.c_str(), nullptr, 0,
                                            &clip);
}

/// The overlay's font has one weight only.
void DrawBoldText(const std::string& text, Rect box, int size, Color color)
{
    for (const Vec2 smear : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)})
        DrawText(text, {box.x + smear.x, box.y + smear.y, box.width, box.height}, size, color);
}

} // namespace

REGISTER(ScreenLogPrinter::_Printer);

void ScreenLogPrinter::_Printer::OnImmediateGui()
{
    if (!_inst || !_inst->UseDebugLogScreen())
        return;

    const Vec2 screen = Screen::Size();
    const Rect safe = Screen::SafeArea();
    const float top = Math::Approximately(safe.height, screen.y) ? Margin : screen.y - safe.y - safe.height + Margin;
    for (size_t i = 0; i < _inst->_handlers.size(); ++i) {
        const PrinterHandler& handler = *_inst->_handlers[i];
        const std::string text = fmt::format("[{}] {}", handler.Key, handler.Log);
        const Rect line{Margin, top + _inst->_spacingNormal * screen.y * static_cast<float>(i), screen.x / 10,
                        _inst->_heightNormal * screen.y};
        for (const Vec2 offset : _shadowOffsets)
            DrawBoldText(text, {line.x + offset.x, line.y + offset.y, line.width, line.height}, _inst->_fontSize,
                         Color::Black);
        DrawBoldText(text, line, _inst->_fontSize, _colors[i % _colors.size()]);
    }
}

} // namespace Orvanta::Util
