#pragma once

#include "engine/text/LocalizedString.h"
#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"
#include "game/data/areas/AreaId.h"
#include "game/data/keys/SaveSystemKeyFwd.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

/// The banner that names the area the crab has just walked into, for a few seconds.
class AreaInfoPopupUI : public UIPanel {
    ENGINE_TYPE(AreaInfoPopupUI, UIPanel)

public:
    static inline Ref<AreaInfoPopupUI> Instance;

    /// For an area of the current chapter, by its place in the chapter's list.
    void Show(int areaIndex);
    void AreaDetected(SubAreaId id);
    bool IsPlaying() const { return _isPlaying; }

private:
    void OnCreate() override;
    void Start() override;
    void AfterHide() override;
    void ShowFor(SubAreaId id);

    Ref<Image> m_AreaIcon, m_BackGroundBloom;
    Ref<Text> m_AreaNameText, m_AreaNumberText;
    LocalizedString m_LocalizedAreaStr;
    Ref<SaveSystemBoolKey> m_TutorialKey;
    int m_UILifetime = 3;

    bool _isPlaying = false;
};

} // namespace Pelanor
