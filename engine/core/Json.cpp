/*
 * Parses, edits and writes JSON trees. Parse runs nlohmann's SAX parser, and Builder turns its
 * events straight into Json values without that library's own document in between; Dump goes the
 * other way through the recursive Write. One class holds every kind of value, with the type tag
 * saying which fields count. Reading is lenient, as a wrong type gives the fallback and a missing
 * member a shared null, while Set and Add turn a value of another kind into an object or array.
 */
#include "engine/core/Json.h"

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

const Json& Null()
{
    static const Json null;
    return null;
}

// Receives the parser's events in document order. Returning false from one of them stops the
// parse.
class Builder final : public nlohmann::json::json_sax_t {
public:
    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    bool number_unsigned(uint64_t value) override
    {
        // From 9223372036854775808 on, a number no longer fits int64_t and is kept as a double,
        // which may lose digits.
        return std::in_range<int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string& written) override { return Put(Json(value, written)); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return end_array(); }

    bool end_array() override
    {
        m_Open.pop_back();
        return true;
    }

    bool key(std::string& name) override
    {
        // The key arrives before its value, and NextSlot uses it when the value comes. A nested
        // object may overwrite it, since the outer slot has been taken by then.
        m_Key = std::move(name);
        return true;
    }

    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override
    {
        error = fmt::format("Malformed JSON at byte {}", position);
        return false;
    }

    Json root;
    std::string error;

private:
    Json& NextSlot()
    {
        if (m_Open.empty())
            return root;
        Json& parent = *m_Open.back();
        // The call to Add is evaluated before the argument of At, so Size already counts the new
        // item.
        return parent.IsObject() ? parent[m_Key] : parent.Add({}).At(parent.Size() - 1);
    }

    bool Put(Json value)
    {
        NextSlot() = std::move(value);
        return true;
    }

    bool Open(Json container)
    {
        // The limit also bounds the recursion of Write for a parsed tree.
        if (m_Open.size() >= Json::MaxDepth) {
            error = "JSON is nested too deeply";
            return false;
        }
        // These pointers stay valid because only the innermost open container grows; the ones that
        // hold it do not change until it is closed.
        m_Open.push_back(&(NextSlot() = std::move(container)));
        return true;
    }

    std::vector<Json*> m_Open;
    std::string m_Key;
};

void WriteString(std::string& out, std::string_view text)
{
    // Malformed UTF-8 would make the whole document unreadable.
    std::string mended;
    // Plain ASCII skips the conversion. `mended` is declared outside because `text` goes on
    // pointing into it.
    if (std::ranges::any_of(text, [](unsigned char c) { return c >= 0x80; }))
        text = mended = Strings::EncodeUtf8(Strings::DecodeUtf8(text));
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                out += fmt::format("\\u{:04x}", static_cast<int>(c));
            else
                out += c;
        }
    }
    out += '"';
}

void WriteReal(std::string& out, double value)
{
    const std::string text = std::isfinite(value) ? Numbers::ToString(value) : "null";
    out += text;
    // Keeps a real number real when it is read back: `2` becomes `2.0`. The `n` in the test spares
    // `null`, which stands for infinities and NaN.
    if (text.find_first_of(".en") == text.npos)
        out += ".0";
}

// Items and members share one path, since a container fills only one of the two loops. An empty
// one is written as `[]` or `{}` without line breaks.
void Write(std::string& out, const Json& value, int indent, int depth)
{
    switch (value.GetType()) {
    case Json::Type::Null: out += "null"; return;
    case Json::Type::Bool: out += value.AsBool() ? "true" : "false"; return;
    case Json::Type::Integer: out += std::to_string(value.AsLong()); return;
    case Json::Type::Real: return WriteReal(out, value.AsDouble());
    case Json::Type::String: return WriteString(out, value.AsString());
    default: break;
    }

    const auto breakLine = [&](int level) {
        if (indent > 0)
            out.append("\n").append(static_cast<size_t>(indent) * level, ' ');
    };
    out += value.IsArray() ? '[' : '{';
    for (const Json& item : value.Items()) {
        breakLine(depth + 1);
        Write(out, item, indent, depth + 1);
        out += ',';
    }
    for (const auto& [key, member] : value.Members()) {
        breakLine(depth + 1);
        WriteString(out, key);
        out += indent > 0 ? ": " : ":";
        Write(out, member, indent, depth + 1);
        out += ',';
    }
    if (value.Size() > 0) {
        // Each entry ends in a comma; the last must go before the line break is added, or this
        // would remove a space instead.
        out.pop_back();
        breakLine(depth);
    }
    out += value.IsArray() ? ']' : '}';
}

} // namespace

Json::Json() = default;
Json::Json(bool value) : m_Type(Type::Bool), m_Integer(value) {}
// Numbers fill both fields. Beyond 2^53 the double may round, while the integer stays exact.
Json::Json(int64_t value) : m_Type(Type::Integer), m_Integer(value), m_Real(static_cast<double>(value)) {}
// Goes through decimal text because plain widening would turn 0.1f into 0.10000000149011612.
Json::Json(float value) : Json(Numbers::Parse<double>(Numbers::ToString(value)).value_or(value)) {}
Json::Json(double value) : m_Type(Type::Real), m_Integer(Numbers::ToLong(value)), m_Real(value) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
// The type stays Real, so AsString does not return this spelling; NumberText does.
Json::Json(double value, std::string written) : Json(value) { m_Text = std::move(written); }
Json::Json(std::string value) : m_Type(Type::String), m_Text(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// The parameter is a separate value before any field changes, so a value can be assigned from one
// of its own members or items.
Json& Json::operator=(Json other) noexcept
{
    m_Type = other.m_Type;
    m_Integer = other.m_Integer;
    m_Real = other.m_Real;
    m_Text = std::move(other.m_Text);
    m_Items = std::move(other.m_Items);
    m_Members = std::move(other.m_Members);
    return *this;
}

Json Json::Object(std::initializer_list<std::pair<std::string_view, Json>> members)
{
    Json object;
    object.m_Type = Type::Object;
    for (const auto& [key, value] : members)
        object.Set(key, value);
    return object;
}

Json Json::Array(std::initializer_list<Json> items)
{
    Json array;
    array.m_Type = Type::Array;
    array.m_Items = items;
    return array;
}

// Text after the first complete value is an error too. `error` is written only on failure.
std::optional<Json> Json::Parse(std::string_view text, std::string* error)
{
    Builder builder;
    if (nlohmann::json::sax_parse(text, &builder))
        return std::move(builder.root);
    if (error)
        *error = builder.error;
    return std::nullopt;
}

void Json::AppendQuoted(std::string& json, std::string_view text)
{
    // Text with none of these can be copied between quotes as it is; the rest takes the slower way
    // through WriteString.
    const auto needsCare = [](unsigned char c) { return c < 0x20 || c >= 0x80 || c == '"' || c == '\\'; };
    if (std::ranges::any_of(text, needsCare))
        json += Json(text).Dump();
    else
        json.append(1, '"').append(text).append(1, '"');
}

std::string Json::Dump(int indent) const
{
    std::string out;
    Write(out, *this, indent, 0);
    return out;
}

bool Json::AsBool(bool fallback) const { return IsBool() ? m_Integer != 0 : fallback; }
int Json::AsInt(int fallback) const { return Numbers::Saturate<int>(AsLong(fallback)); }
int64_t Json::AsLong(int64_t fallback) const { return IsNumber() ? m_Integer : fallback; }
float Json::AsFloat(float fallback) const { return static_cast<float>(AsDouble(fallback)); }
double Json::AsDouble(double fallback) const { return IsNumber() ? m_Real : fallback; }
std::string Json::AsString(std::string_view fallback) const { return IsString() ? m_Text : std::string(fallback); }

std::string Json::NumberText() const
{
    if (!IsNumber())
        return {};
    // A parsed `1.50` comes back as `1.50`; numbers without a stored spelling are written afresh.
    return m_Text.empty() ? Dump() : m_Text;
}
// At most one of the two holds anything, so the sum is the size of either kind, and 0 for plain
// values.
size_t Json::Size() const { return m_Items.size() + m_Members.size(); }
const Json* Json::Find(std::string_view key) const { return m_Members.Find(key); }
Json* Json::Find(std::string_view key) { return m_Members.Find(key); }

const Json& Json::Get(std::string_view key) const
{
    const Json* member = Find(key);
    return member ? *member : Null();
}

const Json& Json::operator[](size_t index) const { return index < m_Items.size() ? m_Items[index] : Null(); }

Json& Json::operator[](std::string_view key)
{
    // Whatever a value of another kind held is dropped. Get only looks and changes nothing.
    if (!IsObject())
        *this = Object();
    return m_Members[key];
}

Json& Json::Set(std::string_view key, Json value)
{
    (*this)[key] = std::move(value);
    return *this;
}

bool Json::Remove(std::string_view key) { return m_Members.erase(key) > 0; }

Json& Json::Add(Json item)
{
    if (!IsArray())
        *this = Array();
    m_Items.push_back(std::move(item));
    return *this;
}

void Json::RemoveAt(size_t index)
{
    if (index < m_Items.size())
        m_Items.erase(m_Items.begin() + index);
}

// Throws std::out_of_range past the end, unlike the const index operator, which gives null.
Json& Json::At(size_t index) { return m_Items.at(index); }

bool Json::operator==(const Json& other) const
{
    const bool sameKind = m_Type == other.m_Type || (IsNumber() && other.IsNumber());
    // Numbers match across Integer and Real, and their spelling is ignored, so 1.50 equals 1.5.
    // The integers are compared as well because 9007199254740993 and 9007199254740992 round to the
    // same double.
    return sameKind && m_Integer == other.m_Integer && m_Real == other.m_Real &&
           (IsNumber() || m_Text == other.m_Text) && m_Items == other.m_Items && m_Members == other.m_Members;
}

} // namespace Engine
