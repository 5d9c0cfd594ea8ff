#pragma once

#include "game/data/rewards/IRewardData.h"

namespace Pelanor {

class Currency;

/// A fixed amount of a currency, or an endless supply.
class CurrencyRewardData : public IRewardData {
    ENGINE_TYPE(CurrencyRewardData, IRewardData)

public:
    CurrencyRewardData() = default;
    CurrencyRewardData(Ref<Pelanor::Currency> currency, int64_t amount) : m_Currency(currency), m_Amount(amount) {}

    Ref<Pelanor::Currency> Currency() const { return m_Currency; }
    bool GiveInfinity() const { return m_GiveInfinity; }
    void AddAmount(int64_t amount);
    void MultiplyAmount(int factor);
    /// Shows it in place of the currency's own.
    void SetIcon(Ref<Sprite> icon);
    /// A plain reward of the amount that the original has now; null for null.
    static std::shared_ptr<CurrencyRewardData> Copy(const CurrencyRewardData* original);

    void GiveReward() override;
    Ref<Sprite> GetRewardIcon() const override;
    int64_t GetRewardAmount() const override { return m_Amount; }
    std::string GetRewardText() const override;
    std::string GetName() const override;
    std::string GetLocalizedName() const override;
    bool CanBeGivenSecretly() const override { return true; }
    void RewardGrantEffect(Ref<RewardClaimCardView> card) override { RewardGrantEffect(card, {}); }
    void RewardGrantEffect(Ref<RewardClaimCardView> card, const Action& onComplete);

    OptionalRef<Pelanor::Currency> m_Currency;
    bool m_GiveInfinity = false;
    int64_t m_Amount = 0;

private:
    OptionalRef<Sprite> _icon;
};

/// An amount that grows with the player's level.
class CurrencyMultipliableRewardData : public CurrencyRewardData {
    ENGINE_TYPE(CurrencyMultipliableRewardData, CurrencyRewardData)

public:
    int64_t GetRewardAmount() const override;

    float m_Multiplier = 1;
    int m_MinAmount = 0;
    bool m_HasMaxXpLevel = false;
    int m_MaxXpLevel = 1;
    /// A level to preview the amount at, and that amount, for whoever edits the reward; play never reads them.
    int DemoXPLevel = 1;
    int64_t DemoAmount = 0;
};

} // namespace Pelanor
