#pragma once
// The player's game record kept in step with the server. The client's copy lives in the local
// cache file; after the login it is compared with the copy of the login reply and the fields that
// differ go out as C2S_game_data. Field changes queued by name go out in batches (slow every 2 s,
// fast every 1 s), each batch raising data_ver by one; only fields of the record reach the server
// (the upload is rebuilt from the comparison), so a queued name that is not one is dropped with a
// log line the first time. The board is not part of this record. Main thread only.
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/port/Port.h"
#include "framework/singleton/Singleton.h"
#include "framework/time/Timer.h"
#include "framework/util/JsonTree.h"
#include "net/protocol/ProtoRecords.h"

namespace tovrane {

struct GameDataField {
    static constexpr std::string_view data_ver = "data_ver";
};
struct GameDataEvent {
    static constexpr std::string_view data_ver = "GameData_data_ver";
};

// The record shared with the server.
struct GameData {
    std::int64_t data_ver = 0;

    JsonValue ToJson() const;
    // A cached or server copy; a field of the wrong kind keeps its default.
    static GameData FromJson(const JsonValue& value);
    static bool IsField(std::string_view name) { return name == GameDataField::data_ver; }
};

// Whether the session can take the upload, and the send itself.
struct GameDataSendPort {
    TOVRANE_PORT(GameDataSendPort, optional);
    // Connected, the network reachable and logged in.
    virtual bool Ready();
    virtual bool Send(const BaseC2SJsonProto& message);
};

class GameDataMgr : public Singleton<GameDataMgr> {
public:
    static constexpr float kSlowInterval = 2.0f;
    static constexpr float kFastInterval = 1.0f;

    void Init() override;
    void StartUp() override;
    void DisposeBefore() override;
    void Dispose() override;

    std::int64_t GetDataVer() const { return dataVer_; }
    void SetDataVer(std::int64_t value);
    const GameData& GetGameData() const { return record_; }
    const std::optional<JsonTree>& ServerCopy() const { return serverCopy_; }

    void SaveField(std::string_view name, JsonTree value);
    void SaveFieldSoon(std::string_view name, JsonTree value);
    void SaveFieldNow(std::string_view name, JsonTree value);
    void PutField(std::string_view name, JsonTree value);

    void LoadLocal();
    void OnLoginSuccess(const std::any& param = {});
    void FlushSlow();
    void FlushFast();
    // Also the app-pause listener; the payload is ignored.
    void FlushAll(const std::any& param = {});
    void SendIfDirty();
    // True when there was nothing to upload or the upload went out.
    bool SendDiff(const JsonValue& serverCopy, const JsonValue& local);

    const C2S_game_data& Outgoing() const { return outgoing_; }

private:
    using Queue = std::vector<std::pair<std::string, JsonTree>>;
    void Flush(Queue& queue);
    void OnSlowTick(TimerTask& task);
    void OnFastTick(TimerTask& task);
    void Compare();

    std::int64_t dataVer_ = 0;
    GameData record_;
    bool hasRecord_ = false;
    std::optional<JsonTree> serverCopy_;
    C2S_game_data outgoing_;
    Queue slowQueue_;
    Queue fastQueue_;
    std::vector<std::string> droppedLogged_;
    TimerTaskPtr slowTimer_;
    TimerTaskPtr fastTimer_;
};

}  // namespace tovrane
