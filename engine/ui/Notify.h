#pragma once

namespace Engine {

/// Whether a change made by code raises the widget's event.
enum class Notify { No, Yes };

} // namespace Engine
