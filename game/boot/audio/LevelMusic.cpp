#include "engine/audio/PlaylistController.h"
#include "engine/content/Register.h"
#include "game/boot/audio/AudioManager.h"

namespace Pelanor {

/// Gives a chapter or dungeon a theme of its own, in place of the one that the main scene starts.
class LevelMusic : public Component {
    ENGINE_TYPE(LevelMusic, Component)

    void Start() override
    {
        AudioManager::SetDefaultPlaylistController(m_Playlist);
        AudioManager::StartDefaultPlaylistController(m_FadeSeconds);
    }

    Ref<PlaylistController> m_Playlist;
    float m_FadeSeconds = 0.3f;
};

REGISTER(LevelMusic, m_Playlist, m_FadeSeconds);

} // namespace Pelanor
