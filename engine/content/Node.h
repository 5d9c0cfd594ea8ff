#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// A piece of a YAML file that remembers where it came from. Immutable and cheap to copy. As a registered field it
/// keeps whatever content wrote.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };
    using Entry = std::pair<std::string, Node>;

    /// A malformed text is logged with its line, and gives a null node.
    static Node Parse(std::string_view yaml, std::string_view file = "<text>");

    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsScalar() const { return GetKind() == Kind::Scalar; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }
    Kind GetKind() const;
    explicit operator bool() const { return !IsNull(); }

    // Asking a node of the wrong kind gives an empty answer.
    const std::string& Text() const;
    std::span<const Node> Items() const;
    std::span<const Entry> Entries() const;
    const Node& operator[](std::string_view key) const;
    bool Has(std::string_view key) const;
    /// "Name" for `!Name {...}`.
    const std::string& Tag() const;

    /// "file:line".
    std::string Where() const;

    // New nodes, placed where this one is.
    Node WithText(std::string text) const;
    Node WithItems(std::vector<Node> items) const;
    Node WithEntries(std::vector<Entry> entries) const;
    Node With(std::string_view key, Node value) const;
    Node Without(std::string_view key) const;
    /// Maps merge key by key, unless `changes` names another type; anything else is replaced.
    Node MergedWith(const Node& changes) const;

private:
    friend class YamlReader;
    struct Data;
    std::shared_ptr<Data> Derive(Kind kind) const;
    std::shared_ptr<const Data> m_Data;
};

} // namespace Engine
