#pragma once

#include "sdk/Prelude.h"

namespace Orvanta {
namespace Core {

/// Marks a menu's object; it has no behaviour.
class Menu : public Component {
    ENGINE_TYPE(Menu, Component)
};

} // namespace Core

using Core::Menu;

} // namespace Orvanta
