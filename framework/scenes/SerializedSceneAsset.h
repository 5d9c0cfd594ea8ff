#pragma once

#include "framework/Prelude.h"

namespace Kestra {
namespace SceneSerialization {

/// A scene of the build list. Content gives its name or its index.
class SerializedSceneAsset {
public:
    explicit SerializedSceneAsset(int buildIndex = 0) : m_BuildIndex(buildIndex) {}

    int BuildIndex() const { return m_BuildIndex; }
    bool operator==(const SerializedSceneAsset&) const = default;

    void ReadFrom(const Node& node, LoadContext& context);

private:
    int m_BuildIndex;
};

} // namespace SceneSerialization

using SceneSerialization::SerializedSceneAsset;

} // namespace Kestra
