#pragma once

#include <string_view>

namespace Orvanta {

/// A class's name without its namespaces.
template<class T>
constexpr std::string_view ShortTypeName()
{
    // The signature ends in "[T = Some::Name]".
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_suffix(1);
    return name.substr(name.find_last_of(": ") + 1);
}

} // namespace Orvanta
