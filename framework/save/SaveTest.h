#pragma once

#include "framework/save/DataState.h"
#include "framework/save/SaveDataScriptable.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

// Beside the store in Kestra: a namespace of the store's name would clash with its class.
namespace Kestra {

ENGINE_ENUM(Role, Fighter = 0, Archer = 1, Wizard = 2);

/// A sample of an asset that is saved to a file of its own.
class PlayerDataTest : public SaveDataScriptable {
    ENGINE_TYPE(PlayerDataTest, SaveDataScriptable)

public:
    using DictData = Kestra::DataItems;

    int Level = 0;
    std::string Name;
    Role RoleType = Role::Fighter;
    DictData m_DictData;
};

/// A sample of both ways to save: each button notes its name in the store and in the sample asset.
class SaveTest : public Component {
    ENGINE_TYPE(SaveTest, Component)

    /// The store's key for the last button's text.
    static constexpr std::string_view TEST = "test";

    void OnCreate() override;
    void Choose(const std::string& side);

    Ref<Button> m_RightButton;
    Ref<Button> m_LeftButton;
    Ref<Text> m_Text;
    Ref<Text> m_PlayerName;
    Ref<PlayerDataTest> m_PlayerDataTest;
};

} // namespace Kestra
