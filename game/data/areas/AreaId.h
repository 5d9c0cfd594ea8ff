#pragma once

#include "game/Prelude.h"

#include <compare>

namespace Pelanor {

ENGINE_ENUM(ChapterId, Chapter1 = 0, Chapter2 = 1);

/// Chapters are shown counting from 1.
constexpr int ChapterNumber(ChapterId chapter) { return static_cast<int>(chapter) + 1; }

/// Areas count from 1 within their chapter.
struct AreaId {
    /// "Ch1: Area 2"
    std::string ToString() const;
    auto operator<=>(const AreaId&) const = default;

    ChapterId Chapter = ChapterId::Chapter1;
    int AreaNumber = 0;

    FIELDS(Chapter, AreaNumber)
};

/// Index 0 is the whole area.
struct SubAreaId {
    static const SubAreaId None;

    bool IsNone() const { return AreaNumber == 0; }
    bool IsWhole() const { return SubAreaIndex == 0; }
    AreaId Area() const { return {Chapter, AreaNumber}; }
    /// "Ch1_Area2", or "Ch1_Area2_3"
    std::string ToString() const;
    bool operator==(const SubAreaId&) const = default;

    ChapterId Chapter = ChapterId::Chapter1;
    int AreaNumber = 0;
    int SubAreaIndex = 0;

    FIELDS(Chapter, AreaNumber, SubAreaIndex)
};

inline constexpr SubAreaId SubAreaId::None{};

} // namespace Pelanor

// In wrapping 32-bit arithmetic, so a hash does not depend on the word size.
template<>
struct std::hash<Pelanor::AreaId> {
    size_t operator()(const Pelanor::AreaId& id) const noexcept
    {
        return static_cast<uint32_t>(id.AreaNumber) ^ (static_cast<uint32_t>(id.Chapter) * 397u);
    }
};

template<>
struct std::hash<Pelanor::SubAreaId> {
    size_t operator()(const Pelanor::SubAreaId& id) const noexcept
    {
        const auto area = static_cast<uint32_t>(std::hash<Pelanor::AreaId>{}(id.Area()));
        return (area * 397u) ^ static_cast<uint32_t>(id.SubAreaIndex);
    }
};
