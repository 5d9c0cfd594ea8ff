/*
 * Runs overlays on Dear ImGui and paints them with GL. RunOverlays feeds in screen size, time and
 * input, lets the overlays call the functions below, and finishes the draw data that PaintOverlays
 * later turns into clipped triangle draws. Drawing functions and widgets need the frame that
 * RunOverlays opens, so they belong inside an overlay's callback. The font atlas, the current
 * button row and the last scroll positions live in file-level state between calls.
 */
#include "engine/render/ImmediateGui.h"

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Gl.h"
#include "engine/render/Texture.h"

#include <fontconfig/fontconfig.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <map>

namespace Engine::ImmediateGui {
namespace {

// Glyphs are rasterised once at this size and scaled to the size a style asks for.
constexpr float AtlasFontSize = 36;
// Pairs the GUI's keys with the engine's. The engine's key values serve as indices into the GUI's
// key state, so both loops over this table must use the same side.
constexpr std::pair<ImGuiKey, Key> Keys[] = {{ImGuiKey_LeftArrow, Key::Left},
                                             {ImGuiKey_RightArrow, Key::Right},
                                             {ImGuiKey_Home, Key::Home},
                                             {ImGuiKey_End, Key::End},
                                             {ImGuiKey_Delete, Key::Delete},
                                             {ImGuiKey_Backspace, Key::Backspace},
                                             {ImGuiKey_Enter, Key::Enter},
                                             {ImGuiKey_Escape, Key::Escape},
                                             {ImGuiKey_A, Key::A},
                                             {ImGuiKey_C, Key::C},
                                             {ImGuiKey_V, Key::V},
                                             {ImGuiKey_X, Key::X}};

// Also tells whether Prepare has run, since it is set there last.
Ref<Texture> s_Atlas;
bool s_HasFrame = false, s_HasKeyboard = false;
// Buttons still to come in the current row; 0 gives a button the full width.
int s_RowLeft = 0;
// What each scrolling area last reported, to tell the caller's change from the player's.
std::map<std::string, Vec2, std::less<>> s_ReportedScroll;
float s_RowWidth = 0, s_RowGap = 0;

ImVec4 ToGui(Color color) { return {color.r, color.g, color.b, color.a}; }
// Relies on Prepare adding the regular font first and the bold one second.
ImFont* FontOf(const Style& style) { return ImGui::GetIO().Fonts->Fonts[style.bold ? 1 : 0]; }

// Asks fontconfig for the closest match to a description. One font is added whatever happens,
// because FontOf finds fonts by position and a skipped one would shift or empty its place.
void AddFont(const char* description)
{
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(description));
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result{};
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    FcChar8* file = nullptr;
    const bool found = match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;

    ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    // The path belongs to the match, so the font is loaded before the match is destroyed.
    if (const auto* path = reinterpret_cast<const char*>(file); found && std::string_view(path).ends_with(".ttf"))
        fonts.AddFontFromFileTTF(path, AtlasFontSize);
    else
        fonts.AddFontDefault();
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(wanted);
}

void Prepare()
{
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps the GUI from writing its window layout to disk.
    io.IniFilename = nullptr;
    for (const auto& [guiKey, key] : Keys)
        io.KeyMap[guiKey] = static_cast<int>(key);
    io.SetClipboardTextFn = [](void*, const char* text) { Clipboard::SetText(text); };
    io.GetClipboardTextFn = [](void*) {
        // Static, because the GUI reads the returned pointer after this function has ended.
        static std::string text;
        return (text = Clipboard::GetText()).c_str();
    };
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = style.FrameRounding = style.ChildRounding = 6;
    style.WindowPadding = {12, 12};
    style.ItemSpacing = {0, 2};

    AddFont("sans-serif");
    AddFont("sans-serif:bold");
    unsigned char* pixels = nullptr;
    Vec2i size;
    // Builds the atlas, so both fonts must have been added by now. It has one channel, coverage,
    // which the shader reads as red.
    io.Fonts->GetTexDataAsAlpha8(&pixels, &size.x, &size.y);
    s_Atlas = Texture::Create(size, PixelFormat::Red, pixels);
}

void RunOverlays()
{
    // With no overlay to draw, the GUI is neither set up nor run, and the painter and
    // CoversPointer go by this flag.
    s_HasFrame = Loop::WantsImmediateGui();
    if (s_HasFrame) {
        if (!s_Atlas)
            Prepare();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = {Screen::Size().x, Screen::Size().y};
        // The GUI needs a time step above zero, even if two frames share a timestamp.
        io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
        // The pointer counts from the bottom and the GUI from the top: on a screen 600 high, 580
        // becomes 20.
        io.MousePos = {Input::PointerPosition().x, Screen::Size().y - Input::PointerPosition().y};
        io.MouseDown[0] = Input::PointerHeld();
        io.MouseWheel = Input::Wheel().y;
        io.KeyCtrl = Input::ControlHeld();
        io.KeyShift = Input::ShiftHeld();
        for (const auto& [guiKey, key] : Keys)
            io.KeysDown[static_cast<int>(key)] = Input::KeyHeld(key);
        io.AddInputCharactersUTF8(Input::Text().c_str());

        ImGui::NewFrame();
        Loop::DrawImmediateGui();
        // An overlay that threw has left its panel open.
        ImGui::ErrorCheckEndFrameRecover(nullptr);
        ImGui::Render();
    }
    const bool wantsKeyboard = s_HasFrame && ImGui::GetIO().WantTextInput;
    // Reports changes only. When the last overlay goes, the wish turns false and text input is
    // ended as well.
    if (std::exchange(s_HasKeyboard, wantsKeyboard) != wantsKeyboard)
        Input::SetTextInputActive(wantsKeyboard);
}

void PaintOverlays()
{
    // The shader turns top-left pixel positions into clip space with y flipped, and premultiplies
    // colours to suit the blend function below. As a static it costs no GL call until its first
    // use.
    static Gl::Program program(R"(
        layout(location = 0) in vec2 a_Position;
        layout(location = 1) in vec2 a_Uv;
        layout(location = 2) in vec4 a_Color;
        uniform vec2 u_Screen;
        out vec2 v_Uv;
        out vec4 v_Color;
        void main()
        {
            v_Uv = a_Uv;
            v_Color = vec4(a_Color.rgb, 1.0) * a_Color.a;
            gl_Position = vec4((a_Position / u_Screen * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
        })",
                               R"(
        uniform sampler2D u_Atlas;
        in vec2 v_Uv;
        in vec4 v_Color;
        out vec4 o_Color;
        void main() { o_Color = v_Color * texture(u_Atlas, v_Uv).r; })");
    static Gl::Geometry geometry(sizeof(ImDrawVert), {{2, offsetof(ImDrawVert, pos)},
                                                      {2, offsetof(ImDrawVert, uv)},
                                                      {4, offsetof(ImDrawVert, col), GL_UNSIGNED_BYTE}});
    if (!s_HasFrame)
        return;

    // Made before any state changes, so that returning from here restores what the rest of the
    // picture relies on.
    const Gl::SavedState saved;
    program.Use();
    program.Set("u_Screen", Screen::Size());
    s_Atlas->Bind();
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_STENCIL_TEST})
        glDisable(capability);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const ImDrawData& frame = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(frame.CmdLists, frame.CmdListsCount)) {
        // Widened to the 32-bit indices that Geometry draws.
        const std::vector<std::uint32_t> indices(list->IdxBuffer.begin(), list->IdxBuffer.end());
        geometry.Upload(list->VtxBuffer.Data, list->VtxBuffer.Size, indices);
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const glm::ivec4 clip(command.ClipRect.x, command.ClipRect.y, command.ClipRect.z, command.ClipRect.w);
            // The clip box holds two corners measured from the top, while GL wants a bottom-left
            // corner and a size. On a screen 600 high, y from 100 to 150 becomes 450 with height
            // 50. Negative sizes would be a GL error, hence the limit at 0.
            glScissor(clip.x, Screen::Height() - clip.w, std::max(clip.z - clip.x, 0), std::max(clip.w - clip.y, 0));
            geometry.Draw(command.IdxOffset, command.ElemCount);
        }
    }
}

/// Applies a style to the widgets made while it lasts.
class Styled {
public:
    // Pushes font, colours and enabled state, which the destructor pops again, so it must end
    // before the window it was made in does.
    explicit Styled(const Style& style, bool enabled = true) : m_Font(FontOf(style))
    {
        // The scale has to be set before the push, which works out the current text size. A font
        // of size 36 shown at 18 gets 0.5; dividing by the font's own size also suits the fallback
        // font.
        m_Font->Scale = std::max(style.fontSize, 1.0f) / m_Font->FontSize;
        ImGui::PushFont(m_Font);
        ImGui::PushStyleColor(ImGuiCol_Text, ToGui(style.color));
        ImGui::PushStyleColor(ImGuiCol_FrameBg, ToGui(style.background));
        ImGui::PushStyleColor(ImGuiCol_Button, ToGui(style.background));
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ToGui(Math::Lerp(style.background, Color::White, 0.12f)));
        ImGui::PushStyleColor(ImGuiCol_ButtonActive, ToGui(Math::Lerp(style.background, Color::Black, 0.2f)));
        ImGui::BeginDisabled(!enabled);
    }
    Styled(const Styled&) = delete;
    ~Styled()
    {
        ImGui::EndDisabled();
        // Must match the number of colours pushed in the constructor.
        ImGui::PopStyleColor(5);
        // The font is shared, so its scale is reset for whoever uses it next.
        m_Font->Scale = 1;
        ImGui::PopFont();
    }

private:
    ImFont* m_Font;
};

} // namespace

LOOP_SYSTEM(Draw, RunOverlays);
WINDOW_PAINTER(PaintOverlays, Window::OverlayOrder);

void Fill(const Rect& area, Color color)
{
    // The background list is painted beneath all panels, in the order of the calls.
    ImGui::GetBackgroundDrawList()->AddRectFilled({area.x, area.y}, {area.XMax(), area.YMax()}, ImColor(ToGui(color)));
}

void Text(Vec2 position, std::string_view text, const Style& style)
{
    if (text.empty())
        return;
    const ImFont* font = FontOf(style);
    const char* end = text.data() + text.size();
    // When centred, the position is the middle of the text, so half its width is taken off.
    if (style.align == Align::Center)
        position.x -= font->CalcTextSizeA(style.fontSize, FLT_MAX, 0, text.data(), end).x / 2;
    ImGui::GetBackgroundDrawList()->AddText(font, style.fontSize, {position.x, position.y}, ImColor(ToGui(style.color)),
                                            text.data(), end);
}

void BeginPanel(const std::string& name, const Rect& area, Color background)
{
    ImGui::SetNextWindowPos({area.x, area.y});
    ImGui::SetNextWindowSize({area.width, area.height});
    // The colour is needed only while the window begins, so it is popped right after and does not
    // reach child areas.
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ToGui(background));
    ImGui::Begin(name.c_str(), nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    ImGui::PopStyleColor();
    // Drops a row that an earlier panel left unfinished.
    s_RowLeft = 0;
}

void EndPanel() { ImGui::End(); }

void Row(int count, float gap)
{
    s_RowLeft = count;
    s_RowGap = gap;
    // Shares out what the gaps leave: 320 wide with three buttons and a gap of 10 gives 300 / 3 =
    // 100 each. Only buttons use up the row.
    s_RowWidth = (ImGui::GetContentRegionAvail().x - gap * (count - 1)) / count;
}

void Space(float height) { ImGui::Dummy({0, std::max(height, 0.0f)}); }
float FreeHeight() { return ImGui::GetContentRegionAvail().y; }

void Label(std::string_view text, const Style& style)
{
    const Styled styled(style);
    // A view need not end in a null character, which the GUI's measuring and drawing calls expect
    // here.
    const std::string whole(text);
    const float spare = ImGui::GetContentRegionAvail().x - ImGui::CalcTextSize(whole.c_str()).x;
    // Text wider than the space is not centred but wraps from the left edge.
    if (style.align == Align::Center && spare > 0)
        ImGui::SetCursorPosX(ImGui::GetCursorPosX() + spare / 2);
    ImGui::PushTextWrapPos();
    ImGui::TextUnformatted(whole.c_str());
    ImGui::PopTextWrapPos();
}

// A scrolling text whose position the caller can both read and set. Positions are remembered by
// name alone, so areas in different panels need different names.
void TextArea(const std::string& name, std::string_view text, float height, Vec2& scroll, const Style& style)
{
    ImGui::BeginChild(name.c_str(), {0, std::max(height, 1.0f)}, true);
    const auto reported = s_ReportedScroll.find(name);
    // If the caller's value differs from the last report, the caller moved it and it is applied.
    // Otherwise the GUI keeps its own position, so that the player's scrolling is not undone.
    if (reported == s_ReportedScroll.end() || reported->second != scroll) {
        ImGui::SetScrollX(scroll.x);
        ImGui::SetScrollY(scroll.y);
    }
    Label(text, style);
    scroll = s_ReportedScroll[name] = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    ImGui::EndChild();
}

bool Button(const std::string& text, float height, const Style& style, bool enabled)
{
    const Styled styled(style, enabled);
    // A tiny negative width makes the button reach to the right edge.
    const bool clicked = ImGui::Button(text.c_str(), {s_RowLeft > 0 ? s_RowWidth : -FLT_MIN, height});
    // Each button but the row's last keeps the next one on its line.
    if (s_RowLeft > 0 && --s_RowLeft > 0)
        ImGui::SameLine(0, s_RowGap);
    return clicked;
}

// Edits a copy and writes it back only on a change, so a text that is too long stays whole until
// the player types. The limit counts bytes, not characters.
bool TextField(const std::string& name, std::string& text, int maxLength, float height, const Style& style,
               bool enabled)
{
    const Styled styled(style, enabled);
    std::string buffer = text.substr(0, maxLength);
    const float spare = ImGui::GetContentRegionAvail().x - ImGui::CalcTextSize(buffer.c_str()).x;
    // The GUI has no centred input, so the left padding stands in for it, with at least 6 pixels
    // for long text.
    const float indent = style.align == Align::Center ? spare / 2 : 0;
    // One byte more for the closing null; the GUI edits within this fixed space.
    buffer.resize(maxLength + 1);

    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        {std::max(indent, 6.0f), std::max(height - style.fontSize, 0.0f) / 2});
    ImGui::SetNextItemWidth(-FLT_MIN);
    // The two signs hide the label while the name still tells fields apart.
    const bool changed = ImGui::InputText(("##" + name).c_str(), buffer.data(), buffer.size(),
                                          style.capitals ? ImGuiInputTextFlags_CharsUppercase : 0);
    ImGui::PopStyleVar();
    if (changed)
        text = buffer.c_str();
    return changed;
}

// Applies to the next widget made, so call it directly before the field.
void FocusNext() { ImGui::SetKeyboardFocusHere(); }

bool CoversPointer()
{
    if (!s_HasFrame)
        return false;
    // By position, since a finger lands without hovering first.
    const ImVec2 pointer(Input::PointerPosition().x, Screen::Size().y - Input::PointerPosition().y);
    for (const ImGuiWindow* window : ImGui::GetCurrentContext()->Windows)
        if (window->Active && !window->IsFallbackWindow && window->Rect().Contains(pointer))
            return true;
    return false;
}

} // namespace Engine::ImmediateGui
