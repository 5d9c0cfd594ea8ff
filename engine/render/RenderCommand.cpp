/*
 * Turns a list of prefab, scene and sprite names into one labelled contact sheet and saves it as a
 * picture. The arguments become names and options first; each name is then classified and shot as
 * a scene, an interface or a model. The shooting methods set up the content and a camera, and
 * `AtEachMoment` steps the headless engine and calls them back for each picture. They share the
 * engine's global screen size, light and cameras, so names are handled strictly one after another.
 */
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/content/Register.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/platform/Commands.h"
#include "engine/platform/Runner.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ContactSheet.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Sprite.h"

#include <map>

namespace Engine {
namespace {

constexpr std::string_view Usage = R"(Usage: pelanor-content render NAME... [OPTION...]
NAME is a prefab, a sprite or a scene; FOLDER/ stands for the prefabs (or else the sprites) in it.
  --out FILE       default: render.png
  --size WxH       of each picture
  --views N        from N sides (default: 4 for one model, else 1)
  --frames N       N moments, spread over --seconds
  --seconds S      how long it runs first
  --clip STATE     plays that animator state
  --floats MAP     sets animator parameters: --floats 'Move: 1'
  --set KEYS       merged over the prefab: --set 'scale: 2, overrides: {Hat: ~}'
  --live true      also runs the prefab's game components
  --at X,Y,Z       in a scene, looks at that spot instead of through the scene's camera
  --distance D, --pitch DEGREES, --yaw DEGREES
  --ground COLOUR  default: sand
  --quality LEVEL  Low, Medium or High
)";
// `ReadArguments` refuses an option that is not in this list, so a new `Text` or `Value` lookup
// has no effect until its name is added here.
constexpr std::string_view OptionNames[] = {"out", "size",     "views", "frames", "seconds", "clip", "set",   "at",
                                            "yaw", "distance", "pitch", "ground", "quality", "live", "floats"};

/// One run of the command.
class Photographer {
public:
    bool ReadArguments(const Commands::Arguments& arguments);
    bool Run();

private:
    std::string Text(const std::string& option, std::string fallback = {}) const;
    template<class T>
    T Value(const std::string& option, T fallback) const;
    Vec2i Size(Vec2i fallback) const;

    void ShootScene(const std::string& name);
    void ShootInterface(const std::string& name, const std::string& yaml);
    void ShootObject(const std::string& name, const std::string& yaml);
    Ref<SceneObject> Spawn(const std::string& yaml, Ref<Transform> parent = {}) const;
    /// Runs the engine, stopping at each moment that is to be shown.
    void AtEachMoment(float defaultSeconds, const std::function<void(std::string)>& shoot) const;

    std::vector<std::string> m_Names;
    std::map<std::string, std::string> m_Options;
    ContactSheet m_Sheet;
};

// Tries the endings in turn and stops at the first that matches anything, so sprites count only in
// a folder without prefabs. The slash put before both strings makes the folder match whole
// directory names at any depth: `ui/` finds `ui/a` and `x/ui/b` but not `gui/a`.
std::vector<std::string> NamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const std::string_view ending : {".prefab.yaml", ".svg", ".yaml"}) {
        for (const std::string& path : Content::List(ending))
            if (("/" + path).find("/" + folder) != std::string::npos)
                names.push_back(path.substr(0, path.size() - ending.size()));
        if (!names.empty())
            break;
    }
    if (names.empty())
        Log::Error("There is nothing to draw in {}", folder);
    return names;
}

Ref<Camera> MakeCamera(Color background)
{
    const Ref<Camera> camera = SceneObject::Create("Photographer")->AddComponent<Camera>();
    camera->Background = background;
    return camera;
}

void Remove(std::initializer_list<Ref<SceneObject>> objects)
{
    for (const Ref<SceneObject>& object : objects)
        Destroy(object);
    Runner::StepHeadless();
}

bool Photographer::ReadArguments(const Commands::Arguments& arguments)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument.starts_with("--")) {
            // Every option takes a value, even `--live`; the index moves on to it here, and an
            // option at the very end of the line is refused.
            if (std::ranges::count(OptionNames, argument.substr(2)) == 0 || ++i == arguments.size())
                return false;
            m_Options[argument.substr(2)] = arguments[i];
        } else if (argument.ends_with('/')) {
            std::ranges::copy(NamesIn(argument), std::back_inserter(m_Names));
        } else {
            m_Names.push_back(argument);
        }
    }
    return !m_Names.empty();
}

std::string Photographer::Text(const std::string& option, std::string fallback) const
{
    const auto found = m_Options.find(option);
    return found == m_Options.end() ? fallback : found->second;
}

// Parses the option as YAML. A comma makes it a list, so `1,0,2` is read as `[1,0,2]` and can fill
// a vector, while `30` stays a single value. A missing or empty option gives the fallback.
template<class T>
T Photographer::Value(const std::string& option, T fallback) const
{
    const std::string text = Text(option);
    const bool isList = text.find(',') != std::string::npos;
    return text.empty() ? fallback : ReadAs(Node::Parse(isList ? "[" + text + "]" : text, "--" + option), fallback);
}

// Each side falls back on its own: the default `x` has no number on either side and keeps both. A
// lone `300` is both the first and the last part, which gives 300 by 300.
Vec2i Photographer::Size(Vec2i fallback) const
{
    const std::vector<std::string> sides = Strings::Split(Text("size", "x"), 'x');
    const Vec2i size(Numbers::Parse<int>(sides.front()).value_or(fallback.x),
                     Numbers::Parse<int>(sides.back()).value_or(fallback.y));
    return glm::clamp(size, 16, 4096);
}

// Spreads the moments evenly and ends on the last second: 4 moments over 2 seconds fall due at
// 0.5, 1, 1.5 and 2.
void Photographer::AtEachMoment(float defaultSeconds, const std::function<void(std::string)>& shoot) const
{
    const int moments = std::max(Value("frames", 1), 1);
    const float seconds = Value("seconds", moments > 1 ? 1 : defaultSeconds);
    int frame = 0;
    for (int moment = 1; moment <= moments; ++moment) {
        const float due = seconds * moment / moments;
        // The count carries over from moment to moment, so the engine runs on instead of starting
        // again. At least two frames run before the first picture. After that the half frame
        // rounds to the nearest whole one: with frames of 0.1 seconds, a moment due at 0.5 is shot
        // after five, since 0.45 is below it and 0.55 is not.
        for (; frame < 2 || (frame + 0.5) * Runner::HeadlessFrame < due; ++frame)
            Runner::StepHeadless();
        shoot(moments > 1 ? fmt::format(" {:.2f}s", due) : "");
    }
}

// Both the YAML and `--set` are pasted into one flow mapping, so each must be bare `key: value`
// pairs without outer braces. The object starts inactive so that the game's components can be
// taken off before it is switched on.
Ref<SceneObject> Photographer::Spawn(const std::string& yaml, Ref<Transform> parent) const
{
    const Ref<SceneObject> object =
        InstantiateYaml(fmt::format("{{active: false, {}, {}}}", yaml, Text("set")), parent);
    // The game's components expect a running game around them.
    if (!Value("live", false))
        for (const Ref<Component>& component : object->GetComponentsInChildren<Component>(Inactive::Include))
            if (!component->GetType().fullName.starts_with("Engine."))
                Destroy(component);
    object->SetActive(true);
    for (const Ref<Animator>& animator : object->GetComponentsInChildren<Animator>()) {
        const Node parameters = Node::Parse("{" + Text("floats") + "}", "--floats");
        for (const auto& [parameter, value] : parameters.Entries())
            animator->SetFloat(parameter, ReadAs<float>(value));
        if (animator->HasState(Text("clip")))
            animator->Play(Text("clip"));
        else if (m_Options.contains("clip"))
            Log::Warning("{} has no state called {}", animator->Path(), Text("clip"));
    }
    return object;
}

// The scene runs its first frames before the choice of camera, which is why it is made inside the
// callback. A camera made there is kept in `own` for the later moments.
void Photographer::ShootScene(const std::string& name)
{
    Screen::SetSize(Size(Screen::DefaultSize));
    Scenes::LoadNow(name);
    Ref<Camera> own;
    AtEachMoment(1, [&](const std::string& moment) {
        if (!own && (m_Options.contains("at") || !Camera::Main())) {
            for (const Ref<Camera>& camera : Camera::AllEnabled())
                camera->SetEnabled(static_cast<bool>(camera->TargetTexture));
            const Quat rotation = Math::Euler(Value("pitch", 50.0f), Value("yaw", 0.0f), 0);
            const float distance = Value("distance", 30.0f);
            own = MakeCamera(Camera().Background);
            own->Far = distance * 6;
            own->GetTransform()->SetPose(Value("at", Vec3()) + rotation * Math::Back * distance, rotation);
            // The spot lies `distance` away, so from the fog's start onwards it would itself be
            // veiled; fog stays only when the camera is nearer than that.
            Rendering::Light.fog = distance < Rendering::Light.fogStart;
        }
        m_Sheet.Add(Window::Capture(), name + moment);
    });
}

void Photographer::ShootInterface(const std::string& name, const std::string& yaml)
{
    Screen::SetSize(Size(Screen::DefaultSize));
    const Ref<Camera> camera = MakeCamera(Value("ground", Color::FromBytes(0x7F, 0xC8, 0xD8)));
    const Ref<SceneObject> canvas = InstantiateYaml("{name: Canvas, rect: {}, Canvas: {}}");
    Spawn(yaml, canvas->GetTransform());
    AtEachMoment(1, [&](const std::string& moment) {
        const Snapshot picture = Window::Capture();
        m_Sheet.Add(m_Names.size() > 1 ? ContactSheet::Trimmed(picture) : picture, name + moment);
    });
    Remove({canvas, camera->GetSceneObject()});
}

// Runs the object twice. The first run takes no pictures and only gathers the bounds of every
// enabled renderer at the same moments; the second spawns a fresh copy, so animation starts over
// and is shot with framing that fits all of them. The ground is made between the two, as its
// 400-fold scale would otherwise swell the bounds.
void Photographer::ShootObject(const std::string& name, const std::string& yaml)
{
    // A rehearsal finds the room that it needs.
    std::optional<Bounds> room;
    Ref<SceneObject> object = Spawn(yaml);
    AtEachMoment(0.25f, [&](const std::string&) {
        for (const Renderer* renderer : Renderer::AllEnabled())
            room ? room->Encapsulate(renderer->WorldBounds()) : void(room = renderer->WorldBounds());
    });
    Remove({object});
    Bounds bounds = room.value_or(Bounds{});
    bounds.extents = glm::max(bounds.extents, 0.05f);

    const Ref<MeshRenderer> ground = SceneObject::Create("Ground")->AddComponent<MeshRenderer>();
    ground->SetMesh(Mesh::Of(Primitive::Plane));
    ground->SetSharedMaterial(Material::Default(ShaderKind::Ground));
    ground->Overrides.SetColor("_Color", Value("ground", Color::FromBytes(0xF6, 0xDF, 0xA4)));
    ground->CastShadows = false;
    ground->GetTransform()->SetLocalScale(400);
    ground->GetTransform()->SetPosition({0, -0.01f, 0});

    // Even `--frames 1` counts as asking for frames: by default it brings the smaller picture and
    // a single view.
    const bool alone = m_Names.size() == 1 && !m_Options.contains("frames");
    const int views = std::max(Value("views", alone ? 4 : 1), 1);
    Screen::SetSize(Size(Vec2i(alone ? 400 : 256)));
    const Ref<Camera> camera = MakeCamera(Rendering::Light.fogColor);
    object = Spawn(yaml);
    AtEachMoment(0.25f, [&](const std::string& moment) {
        for (int side = 0; side < views; ++side) {
            // Models face +Z. The sun turns with the camera, so that every side is lit as in the game.
            const float yaw = Value("yaw", 205.0f) + 360.0f * side / views;
            const Quat rotation = Math::Euler(Value("pitch", 32.0f), yaw, 0);
            const CameraView view = CameraView::Framing(bounds, rotation, Screen::Size());
            const float distance = Value("distance", Math::Distance(view.position, bounds.center));
            camera->GetTransform()->SetPose(bounds.center + rotation * Math::Back * distance, rotation);
            camera->FieldOfView = view.fieldOfView;
            camera->Near = view.near;
            camera->Far = distance * 10;
            // Resetting the light for each picture keeps the sun from adding up the yaws of
            // earlier sides. With 4 views and the default yaw these are 205, 295, 385 and 475
            // degrees.
            Rendering::Light = {.fog = false};
            Rendering::Light.sunAngles.y += yaw;
            const Snapshot picture = Window::Capture();
            // Reads the figures of the frame just captured, so it must follow the capture. The
            // ground's own triangles are taken off to leave the model's count.
            const int triangles = Rendering::LastFrame.triangles - ground->GetMesh().Data().TriangleCount();
            m_Sheet.Add(picture, moment.empty() ? fmt::format("{} ({})", name, triangles) : name + moment);
        }
    });
    Remove({object, ground->GetSceneObject(), camera->GetSceneObject()});
}

// The order decides what a name means: a prefab wins over a scene, and a scene over a sprite. An
// unknown name ends the run before the sheet is saved, so pictures already taken are dropped.
bool Photographer::Run()
{
    Rendering::Quality = Value("quality", QualityLevel::High);
    Loop::Begin();
    for (const std::string& path : m_Names) {
        const std::string name = path.substr(path.rfind('/') + 1);
        if (PrefabExists(path)) {
            const std::string yaml = fmt::format("prefab: \"{}\"", path);
            const bool isInterface = Prefab<>(path)->GetTransform()->TypeName() == "RectTransform";
            isInterface ? ShootInterface(name, yaml) : ShootObject(name, yaml);
        } else if (Scenes::Exists(path)) {
            ShootScene(path);
        } else if (Assets::TryLoad<Sprite>(path)) {
            ShootInterface(name,
                           fmt::format("rect: {{size: 256}}, Image: {{sprite: \"{}\", preserveAspect: true}}", path));
        } else {
            Log::Error("There is no prefab, scene or sprite called {}", path);
            return false;
        }
    }
    return m_Sheet.Compose().Save(Text("out", "render.png"));
}

// Returns 2 for arguments that are refused, which includes having no names, 1 for a failed run or
// save and 0 for success.
int Render(const Commands::Arguments& arguments)
{
    Photographer photographer;
    if (!photographer.ReadArguments(arguments)) {
        fmt::print("{}", Usage);
        return 2;
    }
    return photographer.Run() ? 0 : 1;
}

} // namespace

CONTENT_COMMAND("render", "draws prefabs, sprites or a scene to a PNG; without arguments, tells how", Render);

} // namespace Engine
