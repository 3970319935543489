/*
 * Races the server's addresses for one open socket and keeps the score history that orders later
 * races. The manager's Start picks a strategy, which opens attempts, listens to their events and
 * reports either the first opened socket or total failure; the manager passes that to its stored
 * callback. A report counts only from the manager's current strategy, so a replaced race ends
 * silently. Results return as scores, which the polling race sums for its order. After a success
 * the manager puts its own handlers on the socket, so that a later drop costs the address points.
 */
#include "net/session/WSNetProxyMgr.h"

#include <limits>
#include <numeric>

#include "framework/clock/TimeSource.h"
#include "framework/log/LogUtil.h"
#include "framework/time/CoroutineMgr.h"
#include "framework/util/JsonUtil.h"
#include "net/session/WSNetMgr.h"
#include "platform/engine/Routine.h"
#include "services/config/PrefsUtil.h"

namespace tovrane {

namespace {

// Gates the lines about single attempts and successes; score changes, total failures and closes of
// the chosen socket are logged without asking it.
bool LogOn() { return WSNetMgr::LogEnabled(); }

// The client must already be held by a shared_ptr, or shared_from_this throws. The result shares
// ownership with the race's own pointer, so it also works as a key into provisional_.
std::shared_ptr<IndexedWebSocket> SharedOf(IndexedWebSocket& client) {
    return std::static_pointer_cast<IndexedWebSocket>(client.shared_from_this());
}

}  // namespace

// Sums the kept scores: 3, 2, -3 gives 2, and an address with no scores weighs 0.
int ConnectionData::GetWeight() const { return std::accumulate(sort.begin(), sort.end(), 0); }

// ---- strategies

void ConnectStrategy::OnError(IndexedWebSocket& client, const std::string& message) {
    if (LogOn()) LogUtil::Log("[WSNetProxyMgr]OnError: 连接异常" + client.Url() + "," + message);
    client.ClearEvents();
}

// Clearing the events releases the strategy reference that Watch put in them; the same holds for
// the error and close handlers.
void ConnectStrategy::OnOpen(IndexedWebSocket& client) { client.ClearEvents(); }

void ConnectStrategy::OnClose(IndexedWebSocket& client, std::uint16_t code, const std::string& message) {
    if (LogOn()) LogUtil::Log("[WSNetProxyMgr]OnClose: 连接关闭" + client.Url() + "," + std::to_string(code) + "," + message);
    client.ClearEvents();
}

void ConnectStrategy::Watch(const std::shared_ptr<IndexedWebSocket>& client) {
    // The client's events keep the race alive until each of its attempts has reported once.
    auto self = shared_from_this();
    client->OnOpen([self](WebSocketClient& c) { self->OnOpen(static_cast<IndexedWebSocket&>(c)); });
    client->OnError(
        [self](WebSocketClient& c, const std::string& m) { self->OnError(static_cast<IndexedWebSocket&>(c), m); });
    client->OnClosed([self](WebSocketClient& c, std::uint16_t code, const std::string& m) {
        self->OnClose(static_cast<IndexedWebSocket&>(c), code, m);
    });
}

void ConcurrentConnectStrategy::Start() {
    // The full count is set before the first Open: an attempt that failed at once would otherwise
    // bring the count to zero while others were still to start.
    pendingCount_ = static_cast<int>(urls_.size());
    for (std::size_t i = 0; i < urls_.size(); ++i) {
        const std::string& url = urls_[i].url;
        auto client = std::make_shared<IndexedWebSocket>(static_cast<int>(i), url);
        // A neutral 0 is appended now and corrected later. The sequence number is scores discarded
        // plus scores kept, so it still finds this entry after older ones fall off: with idx 5 and
        // ten scores it is 15.
        ConnectionData& data = mgr_.AddScore(url, 0);
        provisional_[client] = data.idx + static_cast<int>(data.sort.size());
        if (LogOn()) LogUtil::LogFormat("[WSNetProxyMgr]并发连接 url:{0} time:{1}", url, TimeSource::ScaledTime());
        Watch(client);
        client->Open();
    }
}

void ConcurrentConnectStrategy::OnOpen(IndexedWebSocket& client) {
    auto self = shared_from_this();  // the client's events held the race; they are cleared next
    client.ClearEvents();
    if (LogOn()) LogUtil::Log("[WSNetProxyMgr]并发 连接成功!" + client.Url());
    auto shared = SharedOf(client);
    // Stays -1 for an attempt no longer listed, such as one that opens after the second success
    // emptied the map. Erasing the entry also keeps this client out of the closing loop below.
    int seq = -1;
    if (auto it = provisional_.find(shared); it != provisional_.end()) {
        seq = it->second;
        provisional_.erase(it);
    }
    ++successCount_;
    // The first to open gets 3. When a second opens, it gets 1, the winner drops to 2 and attempts
    // still under way are closed at 0; a winner that nobody follows keeps its 3.
    if (successCount_ == 1) {
        winnerSeq_ = seq;
        winnerUrl_ = client.Url();
        if (LogOn()) LogUtil::Log("[WSNetProxyMgr]第一个连接成功的!" + client.Url());
        // A stopped race must not hand over its socket, but the address still earns its score.
        if (stopped_) {
            client.Close();
        } else {
            mgr_.ReportSuccess(this, shared);
        }
        mgr_.SetScore(winnerSeq_, winnerUrl_, 3);
        return;
    }
    const std::string url = client.Url();
    client.Close();
    // The check matters because SetScore takes a negative number as a request to append.
    if (seq >= 0) mgr_.SetScore(seq, url, 1);
    if (!winnerUrl_.empty()) mgr_.SetScore(winnerSeq_, winnerUrl_, 2);
    auto rest = std::move(provisional_);
    provisional_.clear();
    for (auto& [c, s] : rest) c->CloseSocket();
}

void ConcurrentConnectStrategy::Abandon() {
    stopped_ = true;
    auto self = shared_from_this();  // the attempts' events may hold the last references
    // The map is emptied before closing, so the loop walks a local copy that no event handler can
    // change.
    auto rest = std::move(provisional_);
    provisional_.clear();
    for (auto& [c, s] : rest) c->Close();
}

void ConcurrentConnectStrategy::CountDown() {
    // Opened attempts never count down, so zero means that each address failed: with three
    // addresses, one success and two failures leave 1.
    if (--pendingCount_ != 0) return;
    LogUtil::Log("[WSNetProxyMgr]全部连接失败!");
    if (!stopped_) mgr_.ReportFailure(this);
}

void ConcurrentConnectStrategy::OnError(IndexedWebSocket& client, const std::string& message) {
    // Keeps the race alive through the rest of the call: the failure callback may start a new
    // race, which drops the manager's reference, and clearing the events drops the client's.
    auto self = shared_from_this();
    CountDown();
    ConnectStrategy::OnError(client, message);
}

void ConcurrentConnectStrategy::OnClose(IndexedWebSocket& client, std::uint16_t code, const std::string& message) {
    auto self = shared_from_this();
    CountDown();
    ConnectStrategy::OnClose(client, code, message);
}

// The polling race's coroutine. It takes the strategy by value, so its frame keeps the strategy
// alive across the waits.
struct PollingRoutine {
    static engine::Routine Run(std::shared_ptr<PollingConnectStrategy> self) {
        std::vector<std::shared_ptr<IndexedWebSocket>> clients;
        std::size_t next = 0;
        for (;;) {
            // Three addresses are opened at 0, 2 and 4 s, and the first check for failure comes at
            // 6 s. Stopping ends new attempts, but the routine still waits for those under way.
            while (!self->stopped_ && !self->succeeded_ && next < self->urls_.size()) {
                auto client = std::make_shared<IndexedWebSocket>(static_cast<int>(next), self->urls_[next]);
                ++next;
                self->Watch(client);
                clients.push_back(client);
                client->Open();
                co_await engine::WaitForSeconds(PollingConnectStrategy::kStepSeconds);
            }
            if (self->succeeded_) co_return;
            // Attempts no longer connecting have failed, since a success would have returned
            // above. Failure is reported only when none is left, so a slow address can still win
            // after the last one was tried.
            std::erase_if(clients, [](const std::shared_ptr<IndexedWebSocket>& c) {
                return c->GetState() != WebSocketState::Connecting;
            });
            if (!clients.empty()) {
                co_await engine::WaitForSeconds(PollingConnectStrategy::kRecheckSeconds);
                continue;
            }
            LogUtil::Log("[WSNetProxyMgr]轮询连接错误: 全部连接失败!");
            if (!self->stopped_) self->mgr_.ReportFailure(self.get());
            co_return;
        }
    }
};

// Refreshes the weights, sorts and starts the routine. The list belongs to the manager and is
// sorted in place, so its order carries over to the next race; addresses without history keep
// their old weight.
void PollingConnectStrategy::Start() {
    const auto& datas = mgr_.Datas();
    if (datas) {
        for (auto& w : weighted_)
            if (auto it = datas->find(w.url); it != datas->end()) w.weight = it->second.GetWeight();
    }
    // Selection sort, best first; among equal weights the one nearest the front is taken.
    for (std::size_t i = 0; i < weighted_.size(); ++i) {
        std::size_t best = i;
        for (std::size_t j = i + 1; j < weighted_.size(); ++j)
            if (weighted_[j].weight > weighted_[best].weight) best = j;
        // The swap can reorder equals: A 0, B 0, C 3 becomes C, B, A.
        std::swap(weighted_[i], weighted_[best]);
    }
    // The routine reads this copy, so a later race sorting the shared list does not disturb it.
    urls_.clear();
    for (auto& w : weighted_) urls_.push_back(w.url);
    auto self = std::static_pointer_cast<PollingConnectStrategy>(shared_from_this());
    CoroutineMgr::Instance()->StartRoutine(PollingRoutine::Run(self));
}

void PollingConnectStrategy::OnOpen(IndexedWebSocket& client) {
    auto self = shared_from_this();
    client.ClearEvents();
    if (succeeded_) {
        client.Close();
    } else {
        // Winning from further back earns more: position 1 adds 2, position 2 adds 5. The front
        // address gains nothing, as it already leads.
        if (client.idx != 0) mgr_.SetScore(-1, client.Url(), 3 * client.idx - 1);
        succeeded_ = true;
        if (stopped_) {
            client.Close();
        } else {
            mgr_.ReportSuccess(this, SharedOf(client));
        }
    }
    stopped_ = true;
}

// ---- manager

void WSNetProxyMgr::Init() { ManagerFlags::Init(); }

void WSNetProxyMgr::Dispose() {
    if (strategy_) strategy_->Abandon();
    strategy_.reset();
    chosen_.reset();
    callback_ = nullptr;
    Singleton::Dispose();
}

// Later calls reuse the first list, whatever addresses they pass, which preserves the weights and
// order left by earlier races.
void WSNetProxyMgr::Connect(const std::vector<std::string>& urls, ResultCallback callback) {
    if (!weightedBuilt_) {
        weightedBuilt_ = true;
        weighted_.clear();
        for (const auto& u : urls) weighted_.push_back({u, 0});
    }
    if (!callback_) callback_ = std::move(callback);
    Start(weighted_, false);
}

void WSNetProxyMgr::Start(std::vector<WeightedUrl>& weighted, bool reset) {
    // Forgetting the old socket first means that its later close is no longer taken for a drop.
    chosen_.reset();
    if (strategy_) {
        strategy_->Stop();
        strategy_.reset();
    }
    if (reset) {
        PrefsUtil::DeleteKey(kWeightsKey);
        datas_.reset();
        Load();
    } else if (!datas_) {
        Load();
    }
    const float now = TimeSource::ScaledTime();
    // With the last concurrent race at 100 s, a reconnection after a drop at 350 s polls, while
    // one at 401 s opens all addresses again.
    const bool concurrent = firstRace_ || (dropped_ && now - lastConcurrentTime_ > kConcurrentAgainAfter);
    if (!datas_) datas_.emplace();
    if (concurrent) {
        std::vector<WeightedUrl> copy = weighted;
        strategy_ = std::make_shared<ConcurrentConnectStrategy>(*this, std::move(copy));
        lastConcurrentTime_ = now;
    } else {
        strategy_ = std::make_shared<PollingConnectStrategy>(*this, weighted);
    }
    firstRace_ = false;
    // Held here: the strategy may report at once from inside its Start.
    auto running = strategy_;
    running->Start();
}

// Leaves the history unset when nothing usable is stored; otherwise it skips malformed entries and
// keeps the rest.
void WSNetProxyMgr::Load() {
    const std::string text = PrefsUtil::ReadString(kWeightsKey);
    if (text.empty()) return;
    auto tree = JsonUtil::ParseObject(text);
    if (!tree) {
        LogUtil::LogError("[WSNetProxyMgr]加载连接数据出错:stored history is not a JSON object");
        return;
    }
    std::map<std::string, ConnectionData> loaded;
    for (auto it = tree->begin(); it != tree->end(); ++it) {
        const JsonValue& v = it.value();
        if (!v.is_object()) continue;
        auto url = v.find("url");
        auto sort = v.find("sort");
        if (url == v.end() || !url->is_string() || url->get_ref<const std::string&>().empty()) continue;
        if (sort == v.end() || !sort->is_array()) continue;
        ConnectionData d;
        d.url = url->get<std::string>();
        // A missing or out-of-range count falls back to 0 without losing the scores.
        if (auto idx = v.find("idx"); idx != v.end() && idx->is_number_integer()) {
            const auto n = idx->get<std::int64_t>();
            if (n >= 0 && n <= std::numeric_limits<int>::max()) d.idx = static_cast<int>(n);
        }
        bool ok = true;
        for (const auto& s : *sort) {
            if (!s.is_number_integer()) {
                ok = false;
                break;
            }
            const auto n = s.get<std::int64_t>();
            // One score outside -1000 to 1000, or one that is no integer, discards the whole
            // address.
            if (n < -1000 || n > 1000) {
                ok = false;
                break;
            }
            d.sort.push_back(static_cast<int>(n));
        }
        if (!ok) continue;
        loaded[it.key()] = std::move(d);
    }
    datas_ = std::move(loaded);
}

void WSNetProxyMgr::Store() {
    JsonValue tree = JsonValue::object();
    for (const auto& [key, d] : *datas_) {
        JsonValue entry = JsonValue::object();
        entry["url"] = d.url;
        // Left out when 0, which Load restores as the default.
        if (d.idx != 0) entry["idx"] = d.idx;
        entry["sort"] = d.sort;
        tree[key] = std::move(entry);
    }
    const std::string text = JsonUtil::Dump(tree);
    LogUtil::Log("[WSNetProxyMgr]保存:" + text);
    PrefsUtil::WriteString(kWeightsKey, text);
}

ConnectionData& WSNetProxyMgr::AddScore(const std::string& url, int score) {
    if (!datas_) datas_.emplace();
    auto [it, added] = datas_->try_emplace(url);
    ConnectionData& d = it->second;
    if (added) d.url = url;
    d.sort.push_back(score);
    // Dropping the front score and raising idx together keeps existing sequence numbers valid.
    if (d.sort.size() > ConnectionData::kMaxScores) {
        ++d.idx;
        d.sort.erase(d.sort.begin());
    }
    return d;
}

void WSNetProxyMgr::SetScore(int seq, const std::string& url, int score) {
    if (!datas_) return;
    auto it = datas_->find(url);
    if (it == datas_->end()) return;
    ConnectionData& d = it->second;
    if (seq < 0) {
        LogUtil::Log("[WSNetProxyMgr]新增分值:" + url + "," + std::to_string(score));
        AddScore(url, score);
    } else {
        // With idx 5, number 15 gives slot 9. After two more appends idx is 7 and it gives slot 7;
        // a negative slot means that the score has fallen off.
        const int p = seq - (d.idx + 1);
        if (p < 0 || p >= static_cast<int>(d.sort.size())) {
            LogUtil::Log("[WSNetProxyMgr]设置分值竟然不在范围内 idx:" + std::to_string(p));
        } else {
            auto& slot = d.sort[static_cast<std::size_t>(p)];
            if (slot == score) return;
            const int before = slot;
            slot = score;
            LogUtil::Log("[WSNetProxyMgr]设置分值,url:" + url + ",weight:" + std::to_string(score) + "," +
                         std::to_string(before) + "idx:" + std::to_string(p) + ",count:" + std::to_string(d.sort.size()));
        }
    }
    Store();
}

void WSNetProxyMgr::ReportSuccess(const ConnectStrategy* from, const std::shared_ptr<IndexedWebSocket>& client) {
    // Compares identity only, so a replaced strategy can neither install its socket nor reach the
    // callback.
    if (from != strategy_.get()) return;
    dropped_ = false;
    chosen_ = client;
    client->OnOwnerClosed([this](IndexedWebSocket& c) { OnChosenOwnerClosed(c); });
    client->OnClosed([this](WebSocketClient& c, std::uint16_t code, const std::string& m) {
        OnChosenClosed(static_cast<IndexedWebSocket&>(c), code, m);
    });
    if (LogOn()) LogUtil::Log("[WSNetProxyMgr]触发连接成功的事件! " + client->Url());
    if (callback_) {
        // Called through a copy, because the callback may lead to Dispose, which clears the stored
        // one while it runs.
        auto cb = callback_;
        cb(client);
    }
}

void WSNetProxyMgr::ReportFailure(const ConnectStrategy* from) {
    if (from != strategy_.get()) return;
    LogUtil::Log("[WSNetProxyMgr]触发连接失败的事件!");
    if (callback_) {
        auto cb = callback_;
        cb(nullptr);
    }
}

// Handles a drop of the chosen socket: it appends -3, taking a sum of 5 to 2, and marks the drop
// for the next Start. It does not reconnect by itself.
void WSNetProxyMgr::OnChosenClosed(IndexedWebSocket& client, std::uint16_t code, const std::string& message) {
    const bool isChosen = chosen_.get() == &client;
    LogUtil::LogFormat("[WSNetProxyMgr]连接被关闭:{0} closeCode:{1} message:{2}", isChosen, code, message);
    if (!isChosen) return;
    dropped_ = true;
    LogUtil::Log("[WSNetProxyMgr]掉线降权重!" + client.Url() + "," + message);
    SetScore(-1, client.Url(), -3);
}

void WSNetProxyMgr::OnChosenOwnerClosed(IndexedWebSocket& client) {
    const bool isChosen = chosen_.get() == &client;
    LogUtil::Log(std::string("[WSNetProxyMgr]连接正常关闭:") + (isChosen ? "True" : "False"));
    // Once cleared, a close event that follows for this socket fails the identity check above and
    // costs no points.
    if (isChosen) chosen_.reset();
}

void WSNetProxyMgr::DumpWeights() const {
    if (!datas_) {
        LogUtil::Log("[WSNetProxyMgr]datas is null!");
        return;
    }
    for (const auto& [key, d] : *datas_) {
        LogUtil::LogFormat("[WSNetProxyMgr]Url:{0} StartIdx:{1} Count:{2}", key, d.idx, d.sort.size());
        std::string line = "[WSNetProxyMgr]SortValue:";
        for (int s : d.sort) line += " " + std::to_string(s);
        LogUtil::Log(line);
    }
}

}  // namespace tovrane
