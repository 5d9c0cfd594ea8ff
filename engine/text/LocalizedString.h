#pragma once

#include "engine/core/Format.h"

namespace Engine {

class LoadContext;
class Node;

/// A reference to a text of the tables. Content writes the key (`m_Title: shop/title`), which must exist, or omits it.
struct LocalizedString {
    LocalizedString() = default;
    explicit LocalizedString(std::string textKey) : key(std::move(textKey)) {}

    bool IsEmpty() const { return key.empty(); }
    explicit operator bool() const { return !key.empty(); }
    bool operator==(const LocalizedString&) const = default;

    /// The text in the selected language with `{0}`... filled in; empty without a key.
    template<std::convertible_to<FormatArg>... Args>
    std::string Get(const Args&... arguments) const
    {
        return Get(std::vector<FormatArg>{FormatArg(arguments)...});
    }
    std::string Get(const std::vector<FormatArg>& arguments) const;
    /// Gives `fallback`, as it stands, where there is no key or the text is empty.
    std::string GetOr(std::string_view fallback, const std::vector<FormatArg>& arguments = {}) const;

    void ReadFrom(const Node& node, LoadContext& context);

    std::string key;
};

} // namespace Engine
