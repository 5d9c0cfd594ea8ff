// Library headers only: this file is compiled once and shared by every checkout.
#include <algorithm>
#include <any>
#include <array>
#include <atomic>
#include <bit>
#include <cassert>
#include <cctype>
#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <compare>
#include <concepts>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <numeric>
#include <optional>
#include <queue>
#include <ranges>
#include <set>
#include <source_location>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

// Instantiates the commonest templates here instead of in every file.
namespace PrecompiledDetail {
// Each T used below gets its own copy of these vector and optional members. Arguments come by
// value so that their copies, moves and destructors are instantiated too.
template<class T>
void Use(std::vector<T> list, std::optional<T> value)
{
    list.push_back(*value);
    // A temporary picks the rvalue overload of push_back, where the line above picks the const
    // reference one.
    list.push_back(T());
    // Copy construction followed by move assignment.
    list = std::vector<T>(list);
}

// Compiling the body is enough to instantiate what it names; no call is needed. It is inline so
// that several files may include the header without clashing definitions.
inline void Instantiate(std::string text, std::function<void()> call, glm::vec3 point, glm::quat turn)
{
    Use<int>({}, {});
    Use<float>({}, {});
    Use<std::string>({}, "");
    // One expression covers matrix by vector, quaternion by vector, scaling, sum and difference.
    Use<glm::vec3>({}, glm::vec3(glm::mat4(1) * glm::vec4(turn * point * 2.0f + point - point, 1)));
    Use<std::function<void()>>({}, call);
    text = fmt::format("{}{}{}{}", text + "" + text, 1, 1.0f, std::string_view(text));
}
} // namespace PrecompiledDetail
