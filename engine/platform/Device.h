#pragma once

#include <cstdint>
#include <string>

/// Facts about the machine. Headless they describe one fixed, capable machine, so that runs repeat. The settings under
/// `device` replace them: id, model, name, os, language, processors, memory, graphicsMemory, shaderLevel.
namespace Engine::Device {

/// 32 hexadecimal digits, drawn once for each data folder.
std::string UniqueId();
std::string Model();
std::string Name();
std::string OperatingSystem();
/// The user's locale, such as "pt-BR"; "en-US" when there is none.
std::string Language();

std::string ProcessorType();
int ProcessorCount();
int SystemMemoryMb();
std::string GraphicsName();
/// GL ES cannot tell, so this is a quarter of the system's memory.
int GraphicsMemoryMb();
/// 50 on a graphics card, 35 on a software renderer.
int ShaderLevel();

/// What this process really uses now, headless too.
int64_t ResidentBytes();
int64_t AllocatedBytes();
int64_t ReservedBytes();

} // namespace Engine::Device
