/*
 * Gives shared names to the strings under which features find their entries in the save. The
 * string identifies an entry, not the constant, so changing one needs a matching rename step in
 * SaveDataMigrator to carry old values over.
 */
#pragma once

#include <string_view>

/// Save keys that several features share.
namespace Pelanor::SaveSystemKeys {

inline constexpr std::string_view CumulativeTimePlayedKey = "CumulativeTimePlayedKey";
inline constexpr std::string_view EnemiesKilledKey = "EnemiesKilledKey";
// Unlike its neighbours, this constant differs from its string, which ends in "Key".
inline constexpr std::string_view FocusOnCageQuest = "FocusOnCageQuestKey";
inline constexpr std::string_view FocusOnCageForCompletingQuest = "FocusOnCageForCompletingQuest";
inline constexpr std::string_view FocusOnCageQuestFirstTIme = "FocusOnCageQuestFirstTIme";
inline constexpr std::string_view PlayerDeathCount = "PlayerDeathCount";
inline constexpr std::string_view RvAdWatchCount = "RvAdWatchCount";
inline constexpr std::string_view IsAdWatchCount = "IsAdWatchCount";
inline constexpr std::string_view FirstInstalledVersion = "FirstInstalledVersion";

} // namespace Pelanor::SaveSystemKeys
