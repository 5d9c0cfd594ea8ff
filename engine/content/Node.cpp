/*
 * Parses YAML with libyaml into trees of nodes, and makes altered copies of them. YamlReader
 * recurses over the event stream and throws at the first mistake, which Node::Parse turns into a
 * logged error and a null node. A node is a handle to shared data: copies and aliases point at the
 * same Data, which is filled in before the node is handed out and not changed by the methods here
 * afterwards. Hence an edit builds new Data and shares the untouched children.
 */
#include "engine/content/Node.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <yaml.h>

namespace Engine {

struct Node::Data {
    Kind kind = Kind::Null;
    int line = 0;
    std::shared_ptr<const std::string> file;
    std::string text;
    std::string tag;
    std::vector<Node> items;
    std::vector<Entry> entries;
};

namespace {
const std::string NoText;
// Its address marks a missing key: operator[] returns it and Has compares against it.
const Node NoNode;
} // namespace

/// Turns libyaml's events into nodes.
class YamlReader {
public:
    YamlReader(std::string_view yaml, std::string_view file) : m_File(std::make_shared<std::string>(file))
    {
        yaml_parser_initialize(&m_Parser);
        // libyaml does not accept a null pointer, which an empty view may hold. Nor does it copy
        // the text, so `yaml` has to outlive the reader.
        const char* text = yaml.empty() ? "" : yaml.data();
        yaml_parser_set_input_string(&m_Parser, reinterpret_cast<const unsigned char*>(text), yaml.size());
    }
    YamlReader(const YamlReader&) = delete;
    ~YamlReader()
    {
        yaml_event_delete(&m_Event);
        yaml_parser_delete(&m_Parser);
    }

    Node ReadDocument()
    {
        // libyaml sends stream start, document start, the nodes, document end and stream end. The
        // calls here step over these in that order; a stream end in second place means an empty
        // file.
        Advance();
        if (Advance() == YAML_STREAM_END_EVENT)
            return {};
        Advance();
        const Node top = ReadNode(0);
        Advance();
        if (Advance() != YAML_STREAM_END_EVENT)
            Fail(m_Event.start_mark, "a file holds one document");
        return top;
    }

private:
    // Bounds the recursion of ReadNode: depth 200 is still read, 201 fails.
    static constexpr int DeepestNesting = 200;

    static std::string TextOf(const yaml_char_t* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

    [[noreturn]] void Fail(const yaml_mark_t& at, std::string_view problem) const
    {
        throw std::runtime_error(fmt::format("{}:{}: {}", *m_File, at.line + 1, problem));
    }

    yaml_event_type_t Advance()
    {
        // Frees what the last event pointed to, so its strings have to be copied before this is
        // called.
        yaml_event_delete(&m_Event);
        if (!yaml_parser_parse(&m_Parser, &m_Event))
            Fail(m_Parser.problem_mark, m_Parser.problem ? m_Parser.problem : "malformed YAML");
        return m_Event.type;
    }

    // Expects the node's first event in m_Event and leaves its last one there, so the caller
    // advances to get at what follows.
    Node ReadNode(int depth)
    {
        if (depth > DeepestNesting)
            Fail(m_Event.start_mark, "nested too deeply");
        if (m_Event.type == YAML_ALIAS_EVENT) {
            const auto found = m_Anchors.find(TextOf(m_Event.data.alias.anchor));
            if (found == m_Anchors.end())
                Fail(m_Event.start_mark, "unknown alias");
            return found->second;
        }

        const auto data = std::make_shared<Node::Data>();
        data->file = m_File;
        data->line = static_cast<int>(m_Event.start_mark.line) + 1;
        std::string anchor;
        const auto takeProperties = [&](const auto& start) {
            anchor = TextOf(start.anchor);
            // "!Door" becomes "Door"; an empty tag stays empty.
            data->tag = TextOf(start.tag).erase(0, 1);
        };
        if (m_Event.type == YAML_SCALAR_EVENT) {
            takeProperties(m_Event.data.scalar);
            ReadScalar(*data);
        } else if (m_Event.type == YAML_SEQUENCE_START_EVENT) {
            takeProperties(m_Event.data.sequence_start);
            data->kind = Node::Kind::List;
            while (Advance() != YAML_SEQUENCE_END_EVENT)
                data->items.push_back(ReadNode(depth + 1));
        } else {
            takeProperties(m_Event.data.mapping_start);
            ReadMap(*data, depth);
        }

        Node node;
        node.m_Data = data;
        // Registered only once the node is complete, so an alias inside it cannot refer to it and
        // the tree has no cycles.
        if (!anchor.empty())
            m_Anchors[anchor] = node;
        return node;
    }

    void ReadScalar(Node::Data& data) const
    {
        const auto& scalar = m_Event.data.scalar;
        const std::string_view text(reinterpret_cast<const char*>(scalar.value), scalar.length);
        // Only unquoted text can mean null; "null" in quotes is a scalar.
        if (scalar.style == YAML_PLAIN_SCALAR_STYLE && (text.empty() || text == "~" || text == "null")) {
            // A bare `!Type` is that type with its defaults.
            data.kind = data.tag.empty() ? Node::Kind::Null : Node::Kind::Map;
            return;
        }
        data.kind = Node::Kind::Scalar;
        data.text = text;
    }

    void ReadMap(Node::Data& data, int depth)
    {
        data.kind = Node::Kind::Map;
        while (Advance() != YAML_MAPPING_END_EVENT) {
            // Copied because reading a list or map as key moves m_Event on.
            const yaml_mark_t at = m_Event.start_mark;
            const Node key = ReadNode(depth + 1);
            if (!key.IsScalar())
                Fail(at, "a key must be plain text");
            if (std::ranges::find(data.entries, key.Text(), &Node::Entry::first) != data.entries.end())
                Fail(at, fmt::format("'{}' is given twice", key.Text()));
            Advance();
            data.entries.emplace_back(key.Text(), ReadNode(depth + 1));
        }
    }

    std::shared_ptr<const std::string> m_File;
    yaml_parser_t m_Parser{};
    yaml_event_t m_Event{};
    std::map<std::string, Node> m_Anchors;
};

Node Node::Parse(std::string_view yaml, std::string_view file)
{
    try {
        return YamlReader(yaml, file).ReadDocument();
    } catch (const std::runtime_error& error) {
        Log::Error(error.what());
        return {};
    }
}

Node::Kind Node::GetKind() const { return m_Data ? m_Data->kind : Kind::Null; }

const std::string& Node::Text() const { return m_Data ? m_Data->text : NoText; }

const std::string& Node::Tag() const { return m_Data ? m_Data->tag : NoText; }

std::span<const Node> Node::Items() const { return m_Data ? m_Data->items : std::span<const Node>(); }

std::span<const Node::Entry> Node::Entries() const { return m_Data ? m_Data->entries : std::span<const Entry>(); }

const Node& Node::operator[](std::string_view key) const
{
    for (const auto& [name, value] : Entries())
        if (name == key)
            return value;
    return NoNode;
}

// Compares addresses, so a key with a null value counts as present.
bool Node::Has(std::string_view key) const { return &(*this)[key] != &NoNode; }

std::string Node::Where() const
{
    return m_Data && m_Data->file ? fmt::format("{}:{}", *m_Data->file, m_Data->line) : "(unknown place)";
}

std::shared_ptr<Node::Data> Node::Derive(Kind kind) const
{
    auto data = std::make_shared<Data>();
    data->kind = kind;
    if (m_Data) {
        data->file = m_Data->file;
        data->line = m_Data->line;
        // A map keeps its tag when its entries change, but loses it when turned into text or a
        // list.
        if (kind == m_Data->kind)
            data->tag = m_Data->tag;
    }
    return data;
}

Node Node::WithText(std::string text) const
{
    Node node;
    const auto data = Derive(Kind::Scalar);
    data->text = std::move(text);
    node.m_Data = data;
    return node;
}

Node Node::WithItems(std::vector<Node> items) const
{
    Node node;
    const auto data = Derive(Kind::List);
    data->items = std::move(items);
    node.m_Data = data;
    return node;
}

Node Node::WithEntries(std::vector<Entry> entries) const
{
    Node node;
    const auto data = Derive(Kind::Map);
    data->entries = std::move(entries);
    node.m_Data = data;
    return node;
}

Node Node::With(std::string_view key, Node value) const
{
    std::vector<Entry> entries(Entries().begin(), Entries().end());
    const auto existing = std::ranges::find(entries, key, &Entry::first);
    if (existing == entries.end())
        entries.emplace_back(key, value);
    else
        existing->second = value;
    // A node without data has no place of its own, so the new map takes file and line from the
    // value. The detour by way of a scalar keeps the value's tag off the map.
    return (m_Data ? *this : value.WithText({})).WithEntries(std::move(entries));
}

Node Node::Without(std::string_view key) const
{
    if (!Has(key))
        return *this;
    std::vector<Entry> entries(Entries().begin(), Entries().end());
    std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; });
    return WithEntries(std::move(entries));
}

Node Node::MergedWith(const Node& changes) const
{
    // Only two maps merge, and only if the changes name no other type; anything else, lists and
    // null included, replaces the old value whole. {a: 1, b: {c: 2}} changed by {b: {d: 3}} gives
    // {a: 1, b: {c: 2, d: 3}}.
    if (!IsMap() || !changes.IsMap() || (!changes.Tag().empty() && changes.Tag() != Tag()))
        return changes;

    // Placed at the changes, which is where a missing field would have to go.
    const auto data = changes.Derive(Kind::Map);
    // The changes may have no tag, so the one of the base is put back.
    data->tag = Tag();
    data->entries = m_Data->entries;
    for (const auto& [key, value] : changes.Entries()) {
        const auto existing = std::ranges::find(data->entries, key, &Entry::first);
        if (existing == data->entries.end())
            data->entries.emplace_back(key, value);
        else
            existing->second = existing->second.MergedWith(value);
    }
    Node merged;
    merged.m_Data = data;
    return merged;
}

} // namespace Engine
