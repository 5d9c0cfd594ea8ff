#pragma once

#include "engine/text/LocalizedString.h"
#include "framework/ui/UIPanel.h"
#include "game/objectives/mainquest/MainQuestItem.h"

namespace Engine {
class Image;
class ParticleImage;
class RectTransform;
class Text;
class Timeline;
} // namespace Engine

namespace Pelanor {

namespace UI::TreasureMap {
class SimpleItemPreviewUI;
} // namespace UI::TreasureMap
using UI::TreasureMap::SimpleItemPreviewUI;
class TreasureMapUIFx;

namespace TreasureMap {

class TreasureMapUI;

/// One piece of the treasure map, uncovered by its area's bottle.
class MapFragment : public Component {
    ENGINE_TYPE(MapFragment, Component)

public:
    void Initialize(Ref<TreasureMapUI> map, Ref<MainQuestItem> item);
    /// The first time that it is delivered, this starts its discovery instead. The second flag changes nothing.
    void UpdateVisual(bool delivered, bool showFocusButton = false);
    void ButtonClicked();
    void ShowNewMapCollectedPopUp();

    Ref<Image> Map() const { return m_Map; }
    Ref<RectTransform> GetMapRectTransform() const;
    Ref<Sprite> GetMapSprite() const;
    Ref<MainQuestItem> GetMainQuestItem() const { return _mainQuestItem; }
    MainQuestArea GetMainQuestArea() const { return m_MapUnlocksOnArea; }

private:
    Ref<Image> m_Map;
    bool m_HasItem = false;
    LocalizedString m_Title;
    OptionalRef<Sprite> m_Icon;
    OptionalRef<SimpleItemPreviewUI> m_SimpleItemPreviewUI;
    MainQuestArea m_MapUnlocksOnArea = MainQuestArea::mapArea1;
    /// Design aids: which area and which bottle this is. Hidden in play.
    OptionalRef<Text> m_EditorAreaText, m_EditorBottleNameText;

    void OnCreate() override;
    void Start() override;

    Ref<TreasureMapUI> _treasureMapUI;
    Ref<MainQuestItem> _mainQuestItem;
    Ref<RectTransform> _imageRectTransform;
    bool _isCollectedAlready = false;
};

/// Shows a new fragment large, and flies it to its place on the map; it counts as open only while it does.
class MapFragmentUnlocker : public UIPanel {
    ENGINE_TYPE(MapFragmentUnlocker, UIPanel)

public:
    void Initialize() { m_MapFragmentObj->SetActive(false); }
    void PrepareToUnlock();
    void UnlockFragment(Ref<MapFragment> fragment, Action onMapFocused, Action onCompleted);
    /// The flight onto the map and the landing, ending with the discovery.
    Sequence JoinFlySequence(const MapFragment& fragment);
    void FragmentDiscoveredCompleted();
    void PlayParticle();

private:
    void OnCreate() override;
    Routine Discover(Ref<MapFragment> fragment, Action onMapFocused);

    Ref<CanvasGroup> m_MapFragmentCanvasGroup;
    Ref<SceneObject> m_MapFragmentObj;
    Ref<CanvasGroup> m_BackDropCanvasGroup, m_TextCanvasGroup;
    Ref<Button> m_CloseButton;
    Ref<Image> m_MapFragmentImage, m_BottleImage;
    float m_WaitBeforeFly = 1;
    Ref<ParticleImage> m_ParticleSystem;
    Ref<Timeline> m_Timeline;
    OptionalRef<TreasureMapUIFx> m_TreasureMapUIFx;

public:
    bool IsPlaying = false;

private:
    Vec2 _startPosition{0};
    Vec2 _startSize{0};
    Ref<MapFragment> _mapFragment;
    Action _onCompletedUnlockedFragmentAction;
    Vec3 _targetWorldPosition{0};
};

} // namespace TreasureMap

using TreasureMap::MapFragment;
using TreasureMap::MapFragmentUnlocker;

} // namespace Pelanor
