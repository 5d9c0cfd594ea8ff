/*
 * Tests a single reward card on a bare canvas, without launching the whole game. The constructor
 * builds the card from its prefab, and the tests then set it up, bind it or change its state and
 * look at which of its named parts are active.
 */
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "game/chests/rewards/CardViewBase.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "tests/game/items/ItemRulesTest.h"

namespace Pelanor {

namespace {

class RewardCard : public ItemRulesTest {
protected:
    RewardCard()
    {
        // The prefab is placed under a parent with a Canvas, as a card would stand in the real
        // interface.
        const Ref<SceneObject> canvas =
            InstantiateYaml("{rect: {}, Canvas: {}, children: [{prefab: rewards/reward_card}]}");
        m_Card = canvas->GetComponentInChildren<CardViewBase>();
    }

    // Reads the part's own switch, so the answer doesn't depend on whether the card around it is
    // hidden.
    bool Shows(const char* part) const { return m_Card->GetTransform()->Find(part)->GetSceneObject()->IsActiveSelf(); }
    std::string Amount() const { return m_Card->GetTransform()->Find("Amount")->GetComponent<Text>()->GetText(); }

    static std::shared_ptr<CurrencyRewardData> Reward(int64_t amount, bool infinite = false)
    {
        auto reward = std::make_shared<CurrencyRewardData>(Meat(), amount);
        reward->m_GiveInfinity = infinite;
        return reward;
    }

    Ref<CardViewBase> m_Card;
};

TEST_F(RewardCard, CurrencyAmountsFollowTheirOptions)
{
    using Options = CardViewBase::VisualOptions;
    // 1500 is shortened to 1.5K and gains a plus if the options ask for it, while 40 is too small
    // to shorten. An endless reward shows its symbol in place of the amount, even though 40 was
    // passed.
    const struct {
        int64_t amount;
        bool infinite;
        Options options;
        const char* text;
        bool amountShown;
    } cases[] = {
        {1500, false, Options::DisplayDefault, "1.5K", true},
        {1500, false, {.PrefixCurrencyAmount = true, .CompactCurrencyAmount = true}, "+1.5K", true},
        {40, false, Options::GenericPreview, "+40", true},
        {40, false, {.ShowAmount = false}, "", false},
        {40, true, Options::DisplayDefault, "", false},
    };
    for (const auto& test : cases) {
        // Without this, the "+40" of the third case could still stand in the fourth, which expects
        // an empty text.
        m_Card->SetAmountText("");
        m_Card->Setup(Reward(test.amount, test.infinite), test.options);
        EXPECT_EQ(Amount(), test.text) << test.amount;
        EXPECT_EQ(Shows("Amount"), test.amountShown) << test.amount;
        EXPECT_EQ(Shows("Infinity"), test.infinite) << test.amount;
    }
}

TEST_F(RewardCard, ABoundCurrencyHidesTheCardAtZeroAndStatesFadeClaimedCards)
{
    Meat()->AddToAccount(7);
    m_Card->SetTargetCurrencyAndBind(Meat());
    EXPECT_TRUE(m_Card->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(Amount(), "7");
    Meat()->DeductFromAccount(7);
    EXPECT_FALSE(m_Card->GetSceneObject()->IsActiveSelf());
    Meat()->AddToAccount(2);
    EXPECT_TRUE(m_Card->GetSceneObject()->IsActiveSelf());

    // A new set-up lets go of the currency.
    m_Card->Setup(Reward(3));
    // This brings the balance back to zero, which would hide a card that was still bound.
    Meat()->DeductFromAccount(2);
    EXPECT_TRUE(m_Card->GetSceneObject()->IsActiveSelf());

    m_Card->SetState({.IsClaimed = true});
    EXPECT_TRUE(Shows("Claimed"));
    EXPECT_FALSE(Shows("Locked"));
    EXPECT_FLOAT_EQ(m_Card->GetComponent<CanvasGroup>()->Alpha(), 0.5f);
    // A new state replaces the old one whole: IsClaimed is left out here and so is false, which
    // removes the mark and brings the alpha back from 0.5 to 1.
    m_Card->SetState({.IsLocked = true, .IsInteractable = true});
    EXPECT_TRUE(Shows("Locked"));
    EXPECT_FALSE(Shows("Claimed"));
    EXPECT_FLOAT_EQ(m_Card->GetComponent<CanvasGroup>()->Alpha(), 1);
}

} // namespace

} // namespace Pelanor
