/*
 * Reads a scene reference from content and stores it as a build index.
 */
#include "framework/scenes/SerializedSceneAsset.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"

namespace Kestra::SceneSerialization {

void SerializedSceneAsset::ReadFrom(const Node& node, LoadContext& context)
{
    std::string text;
    Read(text, node, context);
    // A number wins over a name, so a scene named "3" cannot be given by name.
    m_BuildIndex = Numbers::Parse<int>(text).value_or(IndexOf(Scenes::BuildList(), text));
    if (!InRange(Scenes::BuildList(), m_BuildIndex))
        context.Error(node, "scene '" + text + "' is not in the build list");
}

} // namespace Kestra::SceneSerialization
