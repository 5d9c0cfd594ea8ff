/*
 * Fills a board with one reward row per configured entry at the start, and lets F12 show or hide
 * it.
 */
#include "engine/content/Register.h"
#include "engine/platform/Input.h"
#include "engine/ui/Sprite.h"
#include "game/chests/rewards/CollectRewardUI.h"

namespace Pelanor {

/// F12 opens a board with the reward rows that nothing in the game shows.
class RewardsBoard : public Component {
    ENGINE_TYPE(RewardsBoard, Component)

public:
    struct Row {
        Ref<Sprite> Icon;
        int Amount = 0;
        FIELDS(Icon, Amount)
    };

private:
    void Start() override
    {
        // Rows are made only here, so later changes to the list do not reach the board; each gets
        // its icon and amount right after it is created.
        for (const Row& row : m_Rows)
            Instantiate(m_RowPrefab, m_RowParent->GetTransform())->Init(row.Icon, row.Amount);
    }

    void Update() override
    {
        if (Input::KeyPressed(Key::F12))
            m_Board->SetActive(!m_Board->IsActiveSelf());
    }

    Ref<SceneObject> m_Board;
    Ref<SceneObject> m_RowParent;
    Prefab<CollectRewardItem> m_RowPrefab;
    std::vector<Row> m_Rows;
};

REGISTER(RewardsBoard, m_Board, m_RowParent, m_RowPrefab, m_Rows);

} // namespace Pelanor
