#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A number or text to put into a composite format.
class FormatArg {
public:
    FormatArg(std::integral auto value) : m_Kind(Kind::Integer), m_Integer(static_cast<int64_t>(value)) {}
    FormatArg(bool value) : FormatArg(value ? "True" : "False") {}
    FormatArg(char value) : FormatArg(std::string(1, value)) {}
    FormatArg(float value) : m_Kind(Kind::Float), m_Real(value) {}
    FormatArg(double value) : m_Kind(Kind::Double), m_Real(value) {}
    FormatArg(const char* value) : FormatArg(std::string(value)) {}
    FormatArg(std::string_view value) : FormatArg(std::string(value)) {}
    FormatArg(std::string value);
    FormatArg(const FormatArg&);
    FormatArg& operator=(const FormatArg&);
    ~FormatArg();

    /// See Format::Number. A text ignores the format.
    std::string ToString(std::string_view format = {}) const;
    bool operator==(const FormatArg&) const;
    /// The value of a whole-number argument.
    std::optional<int64_t> Integer() const
    {
        return m_Kind == Kind::Integer ? std::optional<int64_t>(m_Integer) : std::nullopt;
    }

private:
    // A variant would cost every file that includes this 70 ms to compile.
    enum class Kind { Integer, Float, Double, Text };
    Kind m_Kind;
    int64_t m_Integer = 0;
    double m_Real = 0;
    std::string m_Text;
};

/// The formats that designers and translators write in content.
namespace Format {

/// Formats by a letter with an optional precision (`D2`, `F1`, `N0`, `P0`, `E2`, `G4`, `X8`) or by a picture (`00`,
/// `0.##`, `#,##0`, `0%`, `+0;-0;0`). Floats count 7 digits and doubles 15; halves round away from zero.
std::string Number(const FormatArg& value, std::string_view format = {});

/// Fills in `{0}`, `{0:format}` and `{0,width}`; doubled braces stand for themselves. An item that is malformed or has
/// no argument stays as written.
std::string Composite(std::string_view pattern, const std::vector<FormatArg>& args);

template<std::convertible_to<FormatArg>... Args>
std::string Composite(std::string_view pattern, const Args&... args)
{
    return Composite(pattern, std::vector<FormatArg>{FormatArg(args)...});
}

} // namespace Format
} // namespace Engine
