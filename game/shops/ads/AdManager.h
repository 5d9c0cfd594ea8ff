#pragma once

#include "game/Prelude.h"
#include "game/shops/ads/RVAdID.h"

namespace Pelanor {

/// The game's one way to show advertising.
class AdManager : public Component {
    ENGINE_TYPE(AdManager, Component)

public:
    static inline Ref<AdManager> Instance;

    bool IsRewardedAdAvailable() const;
    /// `onClose` follows either way.
    void ShowRewardedAd(RVAdID placement, Action onSuccess, Action onClose = {});

    /// The banner stays away while any panel asks for that.
    void SuppressBanner(Ref<Object> panel);
    void UnsuppressBanner(Ref<Object> panel);
};

} // namespace Pelanor
