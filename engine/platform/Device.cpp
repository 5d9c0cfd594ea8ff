/*
 * Gathers facts about the machine from system files, the environment, libc and GL. Most pass
 * through Fact, which picks the fixed headless value or the real one and lets a setting replace
 * either. The real value is an argument, so it is worked out even when headless. The three byte
 * counts at the end bypass both settings and headless values.
 */
#include "engine/platform/Device.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace Engine::Device {
namespace {

std::string Fact(std::string_view setting, std::string_view headless, std::string_view real)
{
    return Settings::GetString(setting, Application::IsHeadless() ? headless : real);
}
int Fact(std::string_view setting, int headless, int64_t real)
{
    return Settings::GetInt(setting, Application::IsHeadless() ? headless : Numbers::Saturate<int>(real));
}

/// What follows `name` on the first line of a system file that starts with it.
std::string SystemValue(const Path& file, std::string_view name, std::string_view fallback)
{
    for (const std::string& line : Files::ReadLines(file)) {
        // An empty `name` matches the first line whole, which suits files that hold a single
        // value. Otherwise `PRETTY_NAME="Some Linux"` leaves `="Some Linux"`, and trimming leaves
        // Some Linux.
        if (line.starts_with(name))
            return Strings::Trim(line.substr(name.size()), " \t:=\"");
    }
    return std::string(fallback);
}

utsname System()
{
    utsname system{};
    uname(&system);
    return system;
}

std::string UserLocale()
{
    // The first variable with a value wins, and an unset or empty one passes to the next.
    // "pt_BR.UTF-8" is cut to "pt_BR" and becomes "pt-BR"; "C" or "POSIX" ends the search with the
    // default.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view value = std::getenv(variable) ? std::getenv(variable) : "";
        const std::string_view name = value.substr(0, value.find_first_of(".@"));
        if (name == "C" || name == "POSIX")
            break;
        if (!name.empty())
            return Strings::Replace(name, "_", "-");
    }
    return "en-US";
}

std::string StoredId()
{
    const Path file = Application::DataFolder() / "device-id";
    std::string id = Strings::Trim(Files::Read(file).value_or(""));
    // A missing, shortened or otherwise altered file fails this test and gets a new id.
    if (id.size() == 32 && id.find_first_not_of("0123456789abcdef") == id.npos)
        return id;
    id = Strings::Replace(Random::NewGuid(), "-", "");
    // If the write fails, the new id still serves for this run, because UniqueId keeps it.
    if (!Files::Replace(file, id))
        Log::Warning("Could not keep the device id: {}", Files::LastError());
    return id;
}

} // namespace

std::string UniqueId()
{
    // Read once, so a later change of data folder does not alter it; the setting is looked up on
    // every call.
    static const std::string id = StoredId();
    return Settings::GetString("device.id", id);
}

std::string Model()
{
    return Fact("device.model", "Virtual Device", SystemValue("/sys/class/dmi/id/product_name", "", "PC"));
}
std::string Name() { return Fact("device.name", "headless", System().nodename); }
std::string OperatingSystem()
{
    return Fact("device.os", "Linux", SystemValue("/etc/os-release", "PRETTY_NAME", "Linux"));
}
std::string Language() { return Fact("device.language", "en-US", UserLocale()); }
std::string ProcessorType()
{
    return Application::IsHeadless() ? "Virtual Processor"
                                     : SystemValue("/proc/cpuinfo", "model name", System().machine);
}
int ProcessorCount() { return Fact("device.processors", 8, sysconf(_SC_NPROCESSORS_ONLN)); }
// The product is taken before the shift: 4194304 pages of 4096 bytes are 17179869184 bytes, which
// gives 16384.
int SystemMemoryMb() { return Fact("device.memory", 8192, sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20); }
// Follows an overridden `device.memory` too; the headless default is 8192 / 4 = 2048.
int GraphicsMemoryMb() { return Settings::GetInt("device.graphicsMemory", SystemMemoryMb() / 4); }

std::string GraphicsName()
{
    // GL can be asked only while a window is open, and may still return null.
    const GLubyte* name = Window::IsOpen() ? glGetString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "Virtual Graphics";
}

int ShaderLevel()
{
    const std::string name = GraphicsName();
    return Fact("device.shaderLevel", 50,
                Strings::Contains(name, "llvmpipe") || Strings::Contains(name, "softpipe") ? 35 : 50);
}

int64_t ResidentBytes()
{
    // "VmRSS: 1234 kB" is reduced to "1234", then multiplied to 1263616 bytes; text that does not
    // parse counts as 0.
    return Numbers::Parse<int64_t>(Strings::Trim(SystemValue("/proc/self/status", "VmRSS", "0"), " kB")).value_or(0) *
           1024;
}

int64_t AllocatedBytes()
{
    const auto heap = mallinfo2();
    // Large blocks are mapped outside the heap's arenas and counted apart, so both figures are
    // needed.
    return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
}

int64_t ReservedBytes()
{
    // `arena` includes free space that malloc holds on to, so this exceeds AllocatedBytes by that
    // space.
    const auto heap = mallinfo2();
    return static_cast<int64_t>(heap.arena + heap.hblkhd);
}

} // namespace Engine::Device
