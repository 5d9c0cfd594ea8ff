#pragma once

namespace Orvanta {

/// A place for a start-up hook; the publisher has none for this game.
struct HookManager {
    static void Init() {}
};

} // namespace Orvanta
