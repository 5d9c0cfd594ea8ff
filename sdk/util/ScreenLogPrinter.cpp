#include "sdk/util/ScreenLogPrinter.h"

#include "engine/content/Register.h"
#include "engine/platform/Screen.h"

#include <imgui.h>

namespace Orvanta {
namespace {

constexpr float Margin = 15;

void DrawText(const std::string& text, Vec2 topLeft, int size, Color color)
{
    ImGui::GetForegroundDrawList()->AddText(ImGui::GetFont(), static_cast<float>(size), {topLeft.x, topLeft.y},
                                            ImColor(color.r, color.g, color.b, color.a), text.c_str());
}

/// The overlay's font has one weight only.
void DrawBoldText(const std::string& text, Vec2 topLeft, int size, Color color)
{
    for (const Vec2 smear : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)})
        DrawText(text, topLeft + smear, size, color);
}

} // namespace

REGISTER(ScreenLogPrinter::_Printer);

void ScreenLogPrinter::_Printer::OnImmediateGui()
{
    if (!_inst || !_inst->UseDebugLogScreen())
        return;

    const float height = Screen::Size().y;
    const float top = height - Screen::SafeArea().YMax() + Margin;
    for (size_t i = 0; i < _inst->_handlers.size(); ++i) {
        const PrinterHandler& handler = *_inst->_handlers[i];
        const std::string text = fmt::format("[{}] {}", handler.Key, handler.Log);
        const Vec2 corner{Margin, top + _inst->_spacingNormal * height * static_cast<float>(i)};
        for (const Vec2 offset : _shadowOffsets)
            DrawBoldText(text, corner + offset, _inst->_fontSize, Color::Black);
        DrawBoldText(text, corner, _inst->_fontSize, _colors[i % _colors.size()]);
    }
}

} // namespace Orvanta
