/*
 * Counts claimable progression rewards for badges: diary steps, achievements and daily bonus days.
 * The sources subscribe to their data's events, count again from the data after a change and show
 * the result. The diary classes guard Initialize and Deinitialize with _isInitialized, so
 * subscriptions are made and dropped once; the other two derive from BadgeSource and supply Bind
 * and Unbind, which have to mirror each other. The first count in the diary classes only fills the
 * badge, while later changes also raise the update event.
 */
#include "engine/content/Register.h"
#include "game/data/currencies/Currency.h"
#include "game/data/records/GameplayRecords.h"
#include "game/progression/diary/DiaryCardView.h"
#include "game/progression/diary/DiaryCollection.h"
#include "game/progression/missions/AchievementCollection.h"
#include "game/progression/missions/DailyBonusCollection.h"
#include "game/ui/badges/BadgeSource.h"
#include "game/ui/badges/INotificationBadge.h"
#include "game/ui/badges/NotificationBadgeUI.h"

// Only content names these, so they need no header.

namespace Pelanor::Notification {

/// The discovery steps that one diary card can claim, once its subject has been met.
class NotificationDiaryCard : public Component, public INotificationBadge {
    ENGINE_TYPE(NotificationDiaryCard, Component)

public:
    void Initialize() override
    {
        if (std::exchange(_isInitialized, true))
            return;
        m_DiaryCardView->OnSetup.Subscribe(this, &NotificationDiaryCard::OnSetup);
        m_DiaryCardView->OnRefresh.Subscribe(this, &NotificationDiaryCard::OnRefresh);
        // The card may have been set up before this subscribed, so its current entry is taken here
        // as well as in OnSetup.
        SetData(m_DiaryCardView->DiaryInfoData());
        Refresh();
    }

    void Deinitialize() override
    {
        if (!std::exchange(_isInitialized, false))
            return;
        // Comes before the view test, so the entry is left even when the card view is already
        // gone.
        SetData(nullptr);
        if (m_DiaryCardView) {
            m_DiaryCardView->OnSetup.UnsubscribeAll(this);
            m_DiaryCardView->OnRefresh.UnsubscribeAll(this);
        }
    }

private:
    void OnCreate() override { Initialize(); }
    void OnDestroy() override { Deinitialize(); }

    // Moves the subscription to the card's new entry without counting; the count follows at the
    // view's OnRefresh or at a bonus index update.
    void OnSetup() { SetData(m_DiaryCardView->DiaryInfoData()); }

    // Leaves the old entry before taking the new one, or a card given another subject would still
    // react to the old one. Null only detaches.
    void SetData(DiaryInfoData* data)
    {
        if (_diaryInfoData)
            _diaryInfoData->OnCurrentBonusIndexUpdate.UnsubscribeAll(this);
        _diaryInfoData = data;
        if (_diaryInfoData)
            _diaryInfoData->OnCurrentBonusIndexUpdate.Subscribe(this, [this](DiaryInfoData&, int) { OnRefresh(); });
    }

    void OnRefresh()
    {
        Refresh();
        OnNotificationUpdate.Raise();
    }

    void Refresh()
    {
        _numberOfNotification = 0;
        // An entry without a view, or whose subject is not yet discovered, counts 0 even if it
        // reports claimable steps.
        if (_diaryInfoData && _diaryInfoData->View && _diaryInfoData->View->IsDiscovered())
            _numberOfNotification = _diaryInfoData->GetNoOfCurrentlyClaimableReward();
        m_NotificationBadgeUI->ShowIfNeeded(_numberOfNotification);
    }

    Ref<NotificationBadgeUI> m_NotificationBadgeUI;
    Ref<DiaryCardView> m_DiaryCardView;

    // Borrowed from the card view, and null while no entry is followed.
    DiaryInfoData* _diaryInfoData = nullptr;
};

/// The discovery steps claimable over every page of its collections.
class DiaryTabBadge : public Component, public INotificationBadge {
    ENGINE_TYPE(DiaryTabBadge, Component)

public:
    void Initialize() override
    {
        if (std::exchange(_isInitialized, true))
            return;
        for (const OptionalRef<DiaryCollection>& collection : m_Collections)
            if (collection)
                for (DiaryInfoData& entry : collection->DiariesInfo())
                    entry.OnCurrentBonusIndexUpdate.Subscribe(this, [this](DiaryInfoData&, int) { OnChange(); });
        // Records are a second trigger beside the entries' own events; the derived class picks the
        // one that matters to its diary.
        SubscribeToRecords(true);
        Refresh();
    }

    void Deinitialize() override
    {
        if (!std::exchange(_isInitialized, false))
            return;
        // An unassigned entry has nothing to leave.
        for (const OptionalRef<DiaryCollection>& collection : m_Collections)
            if (collection)
                for (DiaryInfoData& entry : collection->DiariesInfo())
                    entry.OnCurrentBonusIndexUpdate.UnsubscribeAll(this);
        SubscribeToRecords(false);
    }

protected:
    // Called with true from Initialize and false from Deinitialize, so an override must drop on
    // false what it added on true.
    virtual void SubscribeToRecords(bool subscribe) = 0;
    virtual std::string_view Warning() const = 0;

    void OnChange()
    {
        Refresh();
        OnNotificationUpdate.Raise();
    }

private:
    void OnCreate() override { Initialize(); }
    void OnDestroy() override { Deinitialize(); }

    void Refresh()
    {
        // Started from 0 at each refresh: entries with 2, 0 and 1 claimable steps give 3, and an
        // unassigned collection adds nothing.
        _numberOfNotification = 0;
        for (const OptionalRef<DiaryCollection>& collection : m_Collections)
            if (collection)
                for (const DiaryInfoData& entry : collection->DiariesInfo())
                    _numberOfNotification += entry.GetNoOfCurrentlyClaimableReward();
        // The sum is already stored here, so a group that reads this source gets it even with no
        // badge of its own.
        if (!m_NotificationBadgeUI)
            return Log::Warning("{}", Warning());
        m_NotificationBadgeUI->ShowIfNeeded(_numberOfNotification);
    }

    OptionalRef<NotificationBadgeUI> m_NotificationBadgeUI;
    std::vector<OptionalRef<DiaryCollection>> m_Collections;
};

// Recounts when a kill count changes, besides the changes to its entries that the base follows.
class NotificationEnemyDiaryTab : public DiaryTabBadge {
    ENGINE_TYPE(NotificationEnemyDiaryTab, DiaryTabBadge)

protected:
    void SubscribeToRecords(bool subscribe) override
    {
        const Ref<GameplayRecords> records = GameplayRecords::Instance;
        // Without the records there is nothing to join or leave; recounts then rest on the
        // entries' events.
        if (!records)
            return;
        if (subscribe)
            records->OnKillCountRecordUpdated.Subscribe(this, [this](Ref<EnemyEntityData>) { OnChange(); });
        else
            records->OnKillCountRecordUpdated.UnsubscribeAll(this);
    }

    std::string_view Warning() const override
    {
        return "[NotificationEnemyDiaryTab] Badge unavailable, skipping refresh.";
    }
};

// Recounts when an item's received record changes, besides the changes to its entries.
class NotificationItemDiaryTab : public DiaryTabBadge {
    ENGINE_TYPE(NotificationItemDiaryTab, DiaryTabBadge)

protected:
    void SubscribeToRecords(bool subscribe) override
    {
        const Ref<GameplayRecords> records = GameplayRecords::Instance;
        if (!records)
            return;
        if (subscribe)
            records->OnItemReceivedRecordUpdated.Subscribe(this, [this](Ref<ItemData>) { OnChange(); });
        else
            records->OnItemReceivedRecordUpdated.UnsubscribeAll(this);
    }

    std::string_view Warning() const override
    {
        return "[NotificationItemDiaryTab] Badge unavailable, skipping refresh.";
    }
};

/// Tasks done and not collected, and ladder steps that the season's points already reach.
class NotificationMCAchievementTab : public BadgeSource {
    ENGINE_TYPE(NotificationMCAchievementTab, BadgeSource)

protected:
    void Bind() override
    {
        // The reward currency is optional; its updates matter because they can bring further
        // ladder steps within reach.
        if (m_AchievementCollection->RewardCurrency)
            m_AchievementCollection->RewardCurrency->Update.Subscribe(this, &NotificationMCAchievementTab::OnChange);
        m_AchievementCollection->OnNewSeasonStart.Subscribe(this, &NotificationMCAchievementTab::OnChange);
        for (const auto& achievement : m_AchievementCollection->CurrentAchievements()) {
            achievement->OnUnlock.Subscribe(this, &NotificationMCAchievementTab::OnChange);
            achievement->OnCollect.Subscribe(this, &NotificationMCAchievementTab::OnChange);
        }
        // Taken by reference, as the handler has to be added to the stored reward's event and not
        // to a copy's.
        for (AchievementReward& reward : m_AchievementCollection->Rewards)
            reward.OnClaim.Subscribe(this, &NotificationMCAchievementTab::OnChange);
        Show(m_BadgeUI, m_AchievementCollection->CountCollectableRewards(), false);
    }

    void Unbind() override
    {
        if (m_AchievementCollection->RewardCurrency)
            m_AchievementCollection->RewardCurrency->Update.UnsubscribeAll(this);
        m_AchievementCollection->OnNewSeasonStart.UnsubscribeAll(this);
        for (const auto& achievement : m_AchievementCollection->CurrentAchievements()) {
            achievement->OnUnlock.UnsubscribeAll(this);
            achievement->OnCollect.UnsubscribeAll(this);
        }
        for (AchievementReward& reward : m_AchievementCollection->Rewards)
            reward.OnClaim.UnsubscribeAll(this);
    }

private:
    // Asks the collection for the whole count at each event, so unlocking, collecting and claiming
    // need no separate sums.
    void OnChange() { Show(m_BadgeUI, m_AchievementCollection->CountCollectableRewards(), true); }

    Ref<NotificationBadgeUI> m_BadgeUI;
    Ref<AchievementCollection> m_AchievementCollection;
};

/// Days of the attendance bonus unlocked and not collected.
class NotificationMCDailyBonus : public BadgeSource {
    ENGINE_TYPE(NotificationMCDailyBonus, BadgeSource)

protected:
    void Bind() override
    {
        // An unlocked day adds to the count and a collected one leaves it, so both events lead to
        // a recount.
        for (DailyBonusData& day : m_DailyBonusCollection->BonusData) {
            day.OnUnlock.Subscribe(this, &NotificationMCDailyBonus::OnChange);
            day.OnCollect.Subscribe(this, &NotificationMCDailyBonus::OnChange);
        }
        Show(m_BadgeUI, m_DailyBonusCollection->CountCollectableRewards(), false);
    }

    void Unbind() override
    {
        for (DailyBonusData& day : m_DailyBonusCollection->BonusData) {
            day.OnUnlock.UnsubscribeAll(this);
            day.OnCollect.UnsubscribeAll(this);
        }
    }

private:
    void OnChange() { Show(m_BadgeUI, m_DailyBonusCollection->CountCollectableRewards(), true); }

    Ref<NotificationBadgeUI> m_BadgeUI;
    Ref<DailyBonusCollection> m_DailyBonusCollection;
};

REGISTER(NotificationDiaryCard, m_NotificationBadgeUI, m_DiaryCardView);
REGISTER(DiaryTabBadge, m_NotificationBadgeUI, m_Collections);
// The enemy and item tabs list no fields, since the badge and the collections belong to
// DiaryTabBadge.
REGISTER(NotificationEnemyDiaryTab);
REGISTER(NotificationItemDiaryTab);
REGISTER(NotificationMCAchievementTab, m_BadgeUI, m_AchievementCollection);
REGISTER(NotificationMCDailyBonus, m_BadgeUI, m_DailyBonusCollection);

} // namespace Pelanor::Notification
