#pragma once

#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"
#include "game/data/stats/UpgradableStatFwd.h"

namespace Engine {
class Image;
}

namespace Pelanor {

namespace StatBoosters {
class StatBooster;
} // namespace StatBoosters
using StatBoosters::StatBooster;

/// A dial that runs down with one stat's boost, and then hides.
class StatBoosterCountdownItem : public Component {
    ENGINE_TYPE(StatBoosterCountdownItem, Component)

public:
    void Init(float time);
    /// For a boost that began before this countdown did.
    void SetTimeLeft(float seconds);

private:
    void Update() override;

public:
    Ref<UpgradableStatSo> m_Stat;

private:
    Ref<Image> m_Fill;

public:
    /// The full duration.
    float CountDownTimer = 0;

private:
    bool _isEnabled = false;
    float _timer = 0;
};

/// Shows a dial for each active booster.
class StatBoosterCountdownUI : public UIPanel {
    ENGINE_TYPE(StatBoosterCountdownUI, UIPanel)

public:
    void Init(Ref<UpgradableStatSo> statSo, float time);
    void OnBoosterActivated(Ref<StatBooster> booster);

private:
    void Start() override;

    std::vector<Ref<StatBoosterCountdownItem>> m_StatBoosterCountdownItems;
};

} // namespace Pelanor
