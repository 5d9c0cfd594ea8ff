#pragma once

#include "framework/singletons/ScriptableSingletonBase.h"
#include "game/Prelude.h"

namespace Pelanor {

/// Counts failures by key, so that bad luck ends. A change reaches the disk with the next save.
class PityManager : public ScriptableSingletonBase<PityManager> {
    ENGINE_TYPE(PityManager, Asset)

public:
    int GetPityValue(std::string_view key) const { return _pityDictionary.ValueOr(key); }
    void SetPityValue(std::string_view key, int value);
    void ResetPityValue(std::string_view key) { SetPityValue(key, 0); }
    /// Gives the new count.
    int IncrementPityValue(std::string_view key);
    /// Counts one more failure; true, and back to zero, when it is number `pityValue`.
    bool CheckAndProcessPity(std::string_view key, int pityValue);
    void Initialize();

protected:
    void BeforeSingletonEnabled() override { Log::Info("Pity Manager Singleton : OnEnable"); }
    void OnSingletonEnabled() override { Initialize(); }

private:
    void Load();

    OrderedMap<std::string, int> _pityDictionary;

public:
    static constexpr std::string_view PitySaveKey = "PitySaveKey";

    /// The saved record: key i goes with value i.
    struct Wrapper {
        std::vector<std::string> PityKey;
        std::vector<int> PityValue;
    };
};

} // namespace Pelanor
