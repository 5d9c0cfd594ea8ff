#pragma once

#include "engine/scene/Scene.h"
#include "services/Prelude.h"

namespace Services {

/// Content that is downloaded as one piece when first needed. The asset's name is its label.
class ContentPack : public Asset {
    ENGINE_TYPE(ContentPack, Asset)

public:
    /// Its files, each after a line with its path and length.
    const std::string& Archive() const;
    int64_t Size() const;
    bool Holds(std::string_view scene) const;
    bool IsPreinstalled() const { return m_Preinstalled; }

    void Validate(Problems& problems) const override;

private:
    std::vector<SceneRef> m_Scenes;
    /// Below the content folder.
    std::vector<std::string> m_Folders;
    /// The least size that it is said to have, since text weighs next to nothing.
    float m_Megabytes = 0;
    /// It ships with the game, and is never fetched.
    bool m_Preinstalled = false;

    mutable std::string m_Archive;
};

} // namespace Services
