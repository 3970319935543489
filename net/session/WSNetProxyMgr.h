#pragma once
// Picks the socket the session uses by racing the server's addresses. The first race of a newly
// made manager, and a reconnection after a drop when the last concurrent race is over 300 s old,
// open every address at once and take the first to open; every other race tries one address
// every 2 s, best summed score first. Scores (the last 10 per address) are kept in the stored
// preferences under "WSNetProxyMgr_UrlsWeight".
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/singleton/Singleton.h"
#include "net/session/WebSocketClient.h"

namespace tovrane {

struct WeightedUrl {
    std::string url;
    int weight = 0;
};

struct ConnectionData {
    static constexpr std::size_t kMaxScores = 10;

    std::string url;
    // Scores discarded from the front of `sort` so far.
    int idx = 0;
    std::vector<int> sort;

    int GetWeight() const;
};

class WSNetProxyMgr;

class ConnectStrategy : public std::enable_shared_from_this<ConnectStrategy> {
public:
    explicit ConnectStrategy(WSNetProxyMgr& mgr) : mgr_(mgr) {}
    virtual ~ConnectStrategy() = default;

    virtual void Start() = 0;
    // Only marks the race stopped: a later success closes its socket instead of reporting.
    virtual void Stop() = 0;
    // The manager goes: attempts still under way are closed and their events cleared, so none
    // keeps the race (and the race them) alive past it.
    virtual void Abandon() { Stop(); }
    virtual void OnError(IndexedWebSocket& client, const std::string& message);
    virtual void OnOpen(IndexedWebSocket& client);
    virtual void OnClose(IndexedWebSocket& client, std::uint16_t code, const std::string& message);

    void Watch(const std::shared_ptr<IndexedWebSocket>& client);

protected:
    WSNetProxyMgr& mgr_;
};

class ConcurrentConnectStrategy : public ConnectStrategy {
public:
    ConcurrentConnectStrategy(WSNetProxyMgr& mgr, std::vector<WeightedUrl> urls)
        : ConnectStrategy(mgr), urls_(std::move(urls)) {}

    void Start() override;
    void Stop() override { stopped_ = true; }
    void Abandon() override;
    void OnError(IndexedWebSocket& client, const std::string& message) override;
    void OnOpen(IndexedWebSocket& client) override;
    void OnClose(IndexedWebSocket& client, std::uint16_t code, const std::string& message) override;

private:
    void CountDown();

    std::vector<WeightedUrl> urls_;
    int pendingCount_ = 0;
    int successCount_ = 0;
    bool stopped_ = false;
    int winnerSeq_ = -1;
    std::string winnerUrl_;
    // Each attempt's provisional score, by its sequence number.
    std::map<std::shared_ptr<IndexedWebSocket>, int> provisional_;
};

class PollingConnectStrategy : public ConnectStrategy {
public:
    static constexpr float kStepSeconds = 2.0f;
    static constexpr float kRecheckSeconds = 1.0f;

    PollingConnectStrategy(WSNetProxyMgr& mgr, std::vector<WeightedUrl>& weighted)
        : ConnectStrategy(mgr), weighted_(weighted) {}

    void Start() override;
    void Stop() override { stopped_ = true; }
    void OnOpen(IndexedWebSocket& client) override;

    const std::vector<std::string>& Order() const { return urls_; }

private:
    friend struct PollingRoutine;
    std::vector<WeightedUrl>& weighted_;
    std::vector<std::string> urls_;
    bool stopped_ = false;
    bool succeeded_ = false;
};

class WSNetProxyMgr : public Singleton<WSNetProxyMgr> {
public:
    static constexpr const char* kWeightsKey = "WSNetProxyMgr_UrlsWeight";
    static constexpr float kConcurrentAgainAfter = 300.0f;
    using ResultCallback = std::function<void(std::shared_ptr<IndexedWebSocket>)>;

    void Init() override;
    void Dispose() override;

    // The session's entry: the weighted list is made once (weight 0) and the callback kept once.
    void Connect(const std::vector<std::string>& urls, ResultCallback callback);
    void Start(std::vector<WeightedUrl>& weighted, bool reset);
    void DumpWeights() const;

    // The score history (none until the first race loads it).
    const std::optional<std::map<std::string, ConnectionData>>& Datas() const { return datas_; }
    const std::vector<WeightedUrl>& Weighted() const { return weighted_; }
    const std::shared_ptr<IndexedWebSocket>& Chosen() const { return chosen_; }
    bool Dropped() const { return dropped_; }
    bool FirstRace() const { return firstRace_; }
    const std::shared_ptr<ConnectStrategy>& Strategy() const { return strategy_; }

    // Appends a score (the oldest beyond ten falls off); stores nothing.
    ConnectionData& AddScore(const std::string& url, int score);
    // Sets the score with sequence number `seq` (a negative one appends) and stores; nothing for
    // an address without history.
    void SetScore(int seq, const std::string& url, int score);

    void ReportSuccess(const ConnectStrategy* from, const std::shared_ptr<IndexedWebSocket>& client);
    void ReportFailure(const ConnectStrategy* from);

private:
    void Load();
    void Store();
    void OnChosenClosed(IndexedWebSocket& client, std::uint16_t code, const std::string& message);
    void OnChosenOwnerClosed(IndexedWebSocket& client);

    std::vector<WeightedUrl> weighted_;
    bool weightedBuilt_ = false;
    std::optional<std::map<std::string, ConnectionData>> datas_;
    bool firstRace_ = true;
    bool dropped_ = false;
    float lastConcurrentTime_ = -kConcurrentAgainAfter;
    std::shared_ptr<ConnectStrategy> strategy_;
    ResultCallback callback_;
    std::shared_ptr<IndexedWebSocket> chosen_;
};

}  // namespace tovrane
