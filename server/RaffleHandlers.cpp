// The raffle. One pool is open at a time; tickets join it until it holds `raffleTarget` of them,
// then its draw is set `raffleDelaySeconds` later (tickets still join until then). Every raffle
// message first draws the open pool when its time has come: places 1 to 4 go to distinct players,
// each drawn with a chance in proportion to their tickets (a random order from the seed and the
// pool's number); a winner gets `rank`, `last_reward` 1 and the prize of that place, and the draw
// (its first-place winner) joins the history. A buy charges the pack's price less the discount of
// the purchases already made of it in this pool and pushes the new balance; the daily free ticket
// is once a server day (UTC); a video ticket needs one left today and the wait since the last. A
// claim pays the prize won (diamonds to the balance, cash to the dollars) and pushes the balance.
// Refusals answer `err`.
#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "framework/log/LogUtil.h"
#include "server/MessageRouter.h"

namespace tovrane::server {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kPlaces = 4;
constexpr std::int64_t kHistoryLimit = 20;
// A prize of this type pays diamonds. Draw treats a prize of a different type as dollars, so {2,
// 1000} is 1000 diamonds and {3, 50} is 50 dollars.
constexpr std::int64_t kRewardDiamonds = 2;
constexpr std::int64_t kTicketsPerFree = 1;
// The test switch moves the clock by at most a year at once.
constexpr std::int64_t kMaxClockStep = 366 * kSecondsPerDay;

struct Prize {
    std::int64_t type;
    std::int64_t value;
};
struct Pack {
    std::int64_t price;
    std::int64_t tickets;
};
// Place 1 to 4; the window shows the first three.
constexpr Prize kPrizes[kPlaces] = {{2, 1000}, {3, 50}, {3, 10}, {2, 100}};
// The request's `price_type` indexes this table and `RaffleEntry::buy` alike. Adding a pack also
// means widening the 0 to 2 range in BuyTicket and the `cur_buy_cnt` members in ExtraInfo.
constexpr Pack kShop[3] = {{25, 10}, {60, 30}, {100, 60}};
constexpr double kSaleRate = 0.1;
constexpr double kSaleMax = 0.3;
// Goes into the configuration members only. FreeTicket keeps to one a day by comparing `freeDay`
// with today and does not read this number.
constexpr std::int64_t kDailyFree = 1;
constexpr std::int64_t kAdCount = 3;
constexpr std::int64_t kAdWaitMinutes = 5;

// Rounds down for times before the epoch too. Second -1 gives (-1 - 86400 + 1) / 86400 = -1, where
// plain division would give 0 and merge it with the first day after the epoch.
std::int64_t Day(std::int64_t now) { return now >= 0 ? now / kSecondsPerDay : (now - kSecondsPerDay + 1) / kSecondsPerDay; }

std::int64_t Total(const std::vector<RaffleEntry>& entries) {
    std::int64_t total = 0;
    for (const auto& e : entries) total += e.tickets;
    return total;
}

// Returns a copy, which SetCredit does not touch. Callers work out the new balance from it
// themselves for the push.
Player Current(HandlerContext& ctx) {
    auto player = ctx.store.FindByUid(ctx.client.uid);
    if (!player) throw StoreError("[RaffleHandlers]the logged-in player is not in the store");
    return *player;
}

// Works on the entries in the store but takes the reveal time from `pool`, so a caller that
// changes that time must set it in its copy too. Places are drawn one after another without
// putting the winner back.
void Draw(HandlerContext& ctx, const RafflePool& pool) {
    std::vector<RaffleEntry> left = ctx.store.RaffleEntries(pool.no);
    // An entry without tickets has no chance to win, and if only such entries were left the total
    // would be 0 and the modulo below would divide by zero.
    std::erase_if(left, [](const RaffleEntry& e) { return e.tickets <= 0; });
    // The same seed, pool number and order of entries give the same places again.
    std::mt19937_64 random(ctx.options.raffleSeed ^ static_cast<std::uint64_t>(pool.no));
    std::vector<RaffleEntry> places;
    while (!left.empty() && static_cast<std::int64_t>(places.size()) < kPlaces) {
        const std::int64_t total = Total(left);
        // `pick` lies in 0 to total - 1, so the walk over the entries ends before the list does.
        // With tickets 5, 3 and 2 and a pick of 6, the first entry takes off 5, and the 1 left is
        // below 3, so the second entry wins.
        std::int64_t pick = static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(total));
        auto it = left.begin();
        while (pick >= it->tickets) pick -= (it++)->tickets;
        places.push_back(*it);
        // Removing the winner keeps the places distinct, and the next round's total covers only
        // those still in. With three players, three places are filled and the fourth stays empty.
        left.erase(it);
    }
    // Only the rank is reset for those without a place. `lastReward` and the prize amounts stay,
    // so a prize won earlier and not yet claimed can still be claimed.
    for (const auto& loser : left) {
        RafflePlayer p = ctx.store.RafflePlayerOf(loser.uid);
        p.rank = 0;
        ctx.store.PutRafflePlayer(loser.uid, p);
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Prize& prize = kPrizes[i];
        RafflePlayer p = ctx.store.RafflePlayerOf(places[i].uid);
        p.rank = static_cast<std::int64_t>(i) + 1;
        p.lastReward = 1;
        p.rewardType = prize.type;
        // One of the two amounts is always 0, which lets ClaimReward pay from both without looking
        // at the prize type.
        p.credit = prize.type == kRewardDiamonds ? prize.value : 0;
        p.usds = prize.type == kRewardDiamonds ? 0 : prize.value;
        ctx.store.PutRafflePlayer(places[i].uid, p);
    }
    // A pool without tickets adds nothing to the history, yet it is still marked drawn below.
    if (!places.empty()) {
        const Profile profile = ctx.store.GetProfile(places[0].uid);
        auto text = [&](const char* field) {
            auto it = profile.texts.find(field);
            return it == profile.texts.end() ? std::string() : it->second;
        };
        RaffleDraw draw;
        draw.no = pool.no;
        draw.uid = places[0].uid;
        // A player with no nickname, or an empty one, is shown by uid.
        draw.name = text("nick").empty() ? places[0].uid : text("nick");
        draw.icon = text("icon");
        draw.revealedTime = pool.revealTime;
        draw.ticket = places[0].tickets;
        draw.price = kPrizes[0].type == kRewardDiamonds ? 0 : kPrizes[0].value;
        ctx.store.AddRaffleDraw(draw);
    }
    ctx.store.SetRaffleDrawn(pool.no);
    LogUtil::LogFormat("[RaffleHandlers]pool {0} drawn: {1} places", pool.no, places.size());
}

// The open pool, after drawing the one whose time has come.
RafflePool OpenPool(HandlerContext& ctx) {
    // Handlers call this before they read the player's raffle record, because a due draw rewrites
    // those records. A copy read earlier would miss the result and, if stored afterwards,
    // overwrite it.
    RafflePool pool = ctx.store.OpenRafflePool();
    // A reveal time of 0 means that no draw is set yet. After a draw the pool is read again, so
    // that new tickets do not go into the one just drawn.
    if (pool.revealTime != 0 && ctx.now >= pool.revealTime) {
        Draw(ctx, pool);
        pool = ctx.store.OpenRafflePool();
    }
    return pool;
}

// Stores the whole entry, including a purchase count the caller has raised. `entry` is a reference
// so that the caller's log line shows the new ticket count.
void AddTickets(HandlerContext& ctx, const RafflePool& pool, RaffleEntry& entry, std::int64_t tickets) {
    entry.tickets += tickets;
    ctx.store.PutRaffleEntry(pool.no, entry);
    // The entry is stored first, so the total includes the new tickets. The time is set only while
    // it is still 0, so tickets that join later do not put the draw off.
    if (pool.revealTime == 0 && Total(ctx.store.RaffleEntries(pool.no)) >= ctx.options.raffleTarget) {
        ctx.store.SetRaffleReveal(pool.no, ctx.now + ctx.options.raffleDelaySeconds);
    }
}

// `adUsed` counts only when `adDay` is today, so the allowance renews without a reset at midnight:
// 3 used yesterday still leaves 3 today, and 2 used today leaves 1.
std::int64_t AdLefts(const RafflePlayer& p, std::int64_t now) {
    return std::max<std::int64_t>(0, kAdCount - (p.adDay == Day(now) ? p.adUsed : 0));
}

void PushCredit(HandlerContext& ctx, std::int64_t credit) {
    ctx.Push(MessageRouter::Envelope("S2C_update_credit", 0, {{"credit", credit}}));
}

void ExtraInfo(HandlerContext& ctx) {
    const RafflePool pool = OpenPool(ctx);
    const std::vector<RaffleEntry> entries = ctx.store.RaffleEntries(pool.no);
    const RaffleEntry mine = ctx.store.RaffleEntryOf(pool.no, ctx.client.uid);
    const RafflePlayer p = ctx.store.RafflePlayerOf(ctx.client.uid);
    const std::int64_t total = Total(entries);
    // The player's chance at a single pick from the whole pool: 30 of 120 tickets give 0.25. An
    // empty pool gives 0 instead of a division by zero.
    const double share = total > 0 ? static_cast<double>(mine.tickets) / static_cast<double>(total) : 0.0;
    // At least 1, since `progress` divides by it. Progress itself is capped at 1.0 because tickets
    // still join after the target is reached.
    const double target = static_cast<double>(std::max<std::int64_t>(1, ctx.options.raffleTarget));
    ctx.Reply({{"ticket", mine.tickets},
               {"rank", p.rank},
               {"progress", std::min(1.0, static_cast<double>(total) / target)},
               {"is_free", p.freeDay == Day(ctx.now) ? 0 : 1},
               {"reveal_time", pool.revealTime},
               {"now", ctx.now},
               {"last_reward", p.lastReward},
               {"credit", p.credit},
               {"USDs", p.usds},
               {"reward_type", p.rewardType},
               {"probability", {{"reward1", share}, {"reward2", share}, {"reward3", share}}},
               {"last_ad_buy_time", p.lastAdBuyTime},
               {"ad_lefts", AdLefts(p, ctx.now)},
               {"cur_buy_cnt0", mine.buy[0]},
               {"cur_buy_cnt1", mine.buy[1]},
               {"cur_buy_cnt2", mine.buy[2]}});
}

// The pool itself is not needed here; opening it runs a due draw first, so that draw is already in
// the list sent back.
void History(HandlerContext& ctx) {
    (void)OpenPool(ctx);
    json history = json::array();
    for (const auto& d : ctx.store.RaffleHistory(kHistoryLimit)) {
        history.push_back({{"NO", d.no},
                           {"name", d.name},
                           {"icon", d.icon},
                           {"country", d.country},
                           {"revealed_time", d.revealedTime},
                           {"ticket", d.ticket},
                           {"price", d.price}});
    }
    ctx.Reply({{"history", history}});
}

void BuyTicket(HandlerContext& ctx) {
    const std::int64_t index = wire::Int(ctx.Data(), "price_type", 0, 2).value_or(0);
    const RafflePool pool = OpenPool(ctx);
    RaffleEntry entry = ctx.store.RaffleEntryOf(pool.no, ctx.client.uid);
    const Pack& pack = kShop[index];
    // Counts the purchases before this one. The 60 pack costs 60, 54, 48 and then 42 from the
    // fourth on. Halves round up, so the second 25 pack, at 22.5, costs 23.
    const double discount = std::min(kSaleMax, kSaleRate * static_cast<double>(entry.buy[index]));
    const auto price = static_cast<std::int64_t>(std::llround(static_cast<double>(pack.price) * (1.0 - discount)));
    Player player = Current(ctx);
    if (player.credit < price) {
        ctx.Refuse("CREDIT NOT ENOUGH");
        return;
    }
    ctx.store.SetCredit(player.uid, player.credit - price);
    // Raised before AddTickets, which is what writes the entry to the store.
    entry.buy[index] += 1;
    AddTickets(ctx, pool, entry, pack.tickets);
    LogUtil::LogFormat("[RaffleHandlers]{0} bought pack {1} for {2}: {3} tickets in pool {4}", player.uid, index, price,
                       entry.tickets, pool.no);
    ctx.Reply(json::object());
    PushCredit(ctx, player.credit - price);
}

void FreeTicket(HandlerContext& ctx) {
    const json& data = ctx.Data();
    auto adIt = data.find("ad");
    // A missing or null `ad` asks for the daily free ticket; only `true` asks for a video ticket.
    if (adIt != data.end() && !adIt->is_null() && !adIt->is_boolean()) throw RequestError("BAD ad: not a boolean");
    const bool ad = adIt != data.end() && adIt->is_boolean() && adIt->get<bool>();
    const RafflePool pool = OpenPool(ctx);
    RafflePlayer p = ctx.store.RafflePlayerOf(ctx.client.uid);
    const std::int64_t today = Day(ctx.now);
    if (!ad) {
        if (p.freeDay == today) {
            ctx.Refuse("FREE TICKET TAKEN");
            return;
        }
        p.freeDay = today;
    } else {
        if (AdLefts(p, ctx.now) <= 0) {
            ctx.Refuse("NO AD TICKETS LEFT");
            return;
        }
        // The wait also holds across midnight, as it looks at the time and not the day. After a
        // ticket at second 1000, 1299 is refused and 1300 is taken.
        if (ctx.now < p.lastAdBuyTime + kAdWaitMinutes * 60) {
            ctx.Refuse("AD TICKET TOO SOON");
            return;
        }
        // Must come before `adDay` is set to today, or yesterday's count would carry over instead
        // of starting again at 1.
        p.adUsed = (p.adDay == today ? p.adUsed : 0) + 1;
        p.adDay = today;
        p.lastAdBuyTime = ctx.now;
    }
    ctx.store.PutRafflePlayer(ctx.client.uid, p);
    RaffleEntry entry = ctx.store.RaffleEntryOf(pool.no, ctx.client.uid);
    AddTickets(ctx, pool, entry, kTicketsPerFree);
    LogUtil::LogFormat("[RaffleHandlers]{0} {1} ticket: {2} tickets in pool {3}", ctx.client.uid, ad ? "video" : "free",
                       entry.tickets, pool.no);
    ctx.Reply(json::object());
}

void ClaimReward(HandlerContext& ctx) {
    (void)OpenPool(ctx);
    RafflePlayer p = ctx.store.RafflePlayerOf(ctx.client.uid);
    // Draw sets this mark and a paid claim clears it, so a second claim of the same prize is
    // refused.
    if (p.lastReward != 1) {
        ctx.Refuse("NO REWARD");
        return;
    }
    Player player = Current(ctx);
    const std::int64_t credit = player.credit + p.credit;
    // Checked before anything is written, so a refused claim leaves the prize waiting.
    if (credit > wire::kInt32Max) {
        ctx.Refuse("CREDIT OUT OF RANGE");
        return;
    }
    ctx.store.SetCredit(player.uid, credit);
    if (p.usds > 0) ctx.store.SetUsd(player.uid, player.usd + static_cast<double>(p.usds));
    LogUtil::LogFormat("[RaffleHandlers]{0} claimed place {1}: {2} diamonds, {3} dollars", player.uid, p.rank, p.credit,
                       p.usds);
    // Only the mark is cleared. The rank and amounts stay in the record, where ExtraInfo goes on
    // reporting them.
    p.lastReward = 0;
    ctx.store.PutRafflePlayer(player.uid, p);
    ctx.Reply(json::object());
    PushCredit(ctx, credit);
    if (p.usds > 0) ctx.Push(MessageRouter::Envelope("S2C_update_usd", 0, {{"usd", player.usd + static_cast<double>(p.usds)}}));
}

// The test switch: `advance` seconds onto the clock, then with `draw` the open pool is drawn now.
void TestClock(HandlerContext& ctx) {
    if (!ctx.options.raffleTestSwitch || !ctx.client.loopbackPeer) {
        LogUtil::LogWarning("[RaffleHandlers]test clock refused: the switch is off or the peer is not loopback");
        ctx.Refuse("TEST SWITCH OFF");
        return;
    }
    const std::int64_t advance = wire::Int(ctx.Data(), "advance", 0, kMaxClockStep).value_or(0);
    auto drawIt = ctx.Data().find("draw");
    const bool draw = drawIt != ctx.Data().end() && drawIt->is_boolean() && drawIt->get<bool>();
    ctx.options.clockShift->fetch_add(advance);
    // `ctx.now` was taken before the shift, so the moved time is worked out here for the draw and
    // the answer.
    const std::int64_t now = ctx.now + advance;
    if (draw) {
        RafflePool pool = ctx.store.OpenRafflePool();
        // Set in the copy as well as in the store, because Draw writes the copy's time into the
        // history.
        pool.revealTime = now;
        ctx.store.SetRaffleReveal(pool.no, now);
        Draw(ctx, pool);
    }
    LogUtil::LogFormat("[RaffleHandlers]test clock moved {0} s{1}", advance, draw ? ", pool drawn" : "");
    ctx.Reply({{"now", now}});
}

}  // namespace

// Built once, on the first call, from the same tables the handlers charge and pay by, so the
// prices and prizes shown cannot drift from those applied.
const json& RaffleConfMembers() {
    static const json members = [] {
        json reward = json::array();
        for (std::int64_t i = 0; i < kPlaces; ++i) {
            reward.push_back({{"number", i + 1}, {"type", kPrizes[i].type}, {"value", kPrizes[i].value}, {"probability", 0}});
        }
        json shop = json::array();
        for (const Pack& pack : kShop) shop.push_back({{"price", pack.price}, {"tickets", pack.tickets}});
        return json{{"reward", reward},     {"shop", shop},       {"daily_free", kDailyFree}, {"sale_rate", kSaleRate},
                    {"sale_max", kSaleMax}, {"ad_cnt", kAdCount}, {"ad_wait_time", kAdWaitMinutes}};
    }();
    return members;
}

void AddRaffleHandlers(MessageRouter& router) {
    router.Add("C2S_common_raffle_extra_info", ExtraInfo);
    router.Add("C2S_common_raffle_history", History);
    router.Add("C2S_common_raffle_pool_buy_ticket", BuyTicket);
    router.Add("C2S_common_raffle_pool_free_ticket", FreeTicket);
    router.Add("C2S_get_common_raffle_reward", ClaimReward);
    router.Add("C2S_test_raffle_clock", TestClock);
}

}  // namespace tovrane::server
