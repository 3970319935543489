#pragma once
// A play-rules test in one line: the game tables loaded from a test document, a PlaySystem on fake
// views, the hooks recorded, and a driver pacing the resolve steps on the engine's clock.
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/message/Dispatchers.h"
#include "framework/message/ids/GameMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "game/play/PlayPort.h"
#include "game/table/CommonVOStatic.h"
#include "game/table/GameTables.h"
#include "services/table/ConfigMgr.h"
#include "tests/game/support/FakeBoard.h"
#include "tests/game/support/GameTablesFixture.h"
#include "tests/services/table/ConfigTestTables.h"

namespace tovrane::test {

// Dice rows that weigh every ordinary type, so any row a test reaches exists.
inline std::string AllTypesDiceRows() {
    std::string rows;
    for (int id = 1; id <= 7; ++id) {
        if (!rows.empty()) rows += ",";
        rows += R"({"id":)" + std::to_string(id) + R"(,"ProbabilityDice":[1,1,1,1,1,1,1]})";
    }
    return rows;
}

class PlayFixture : public GameTablesFixture {
protected:
    void SetUp() override {
        GameTablesFixture::SetUp();
        LoadTables("", AllTypesDiceRows());
    }
    void TearDown() override {
        play_.reset();
        GameTablesFixture::TearDown();
    }

    // The Common rows (after the built-in defaults) and Dice rows of a client document; the play
    // system is made afresh on them.
    void LoadTables(std::string_view commonRows, std::string_view diceRows) {
        play_.reset();
        std::string json = R"({"Common":[)";
        json.append(commonRows).append(R"(],"Dice":[)").append(diceRows).append(R"(],"DiceMerageReward":[]})");
        LoadClient(json);
        MakePlay();
    }

    void MakePlay() {
        dice_ = FakeDiceEntity{};
        view_ = FakeBoardView{};
        play_ = std::make_unique<PlaySystem>();
        play_->Init(PlayWorld{&dice_, &scene_, &view_});
        play_->InitSecond();
        driver_ = std::make_unique<FakeAnimationDriver>(*play_, view_, [this](float dt) { Advance(dt); });
        Port<PlayPort>::StandIn(playPort_);
        for (auto id : {UICtrlMsg::ShowTopCover, UICtrlMsg::HideTopCover, UICtrlMsg::OpenGameOverUI}) {
            UICtrlDispatcher::Instance().AddListener(id, UICtrlDispatcher::Listener::FromLambda([this, id](const std::any& arg) {
                uiMsgs_.push_back(id);
                if (id == UICtrlMsg::OpenGameOverUI) {
                    if (const auto* data = std::any_cast<GameOverData>(&arg)) gameOver_ = *data;
                }
            }));
        }
        for (auto id : {GameMsg::ScoreChanged, GameMsg::RewardScoreChanged}) {
            GameDispatcher::Instance().AddListener(id, GameDispatcher::Listener::FromLambda([this, id](const std::any& arg) {
                const int* value = std::any_cast<int>(&arg);
                gameMsgs_.push_back({id, value ? *value : -1});
            }));
        }
    }

    // Engine time in frames of 0.1 s (one long frame would be cut to the engine's longest step).
    void Advance(float seconds) {
        for (; seconds > 1e-4f; seconds -= 0.1f) Step(std::min(seconds, 0.1f));
    }

public:
    // rows[y] holds the cells x = 0, 1, ...: '1'...'7', 'B' (wildcard), 'H', 'V' (clearers), '.' empty.
    static ChessData Grid(const std::vector<std::string>& rows) {
        ChessData c(CommonVOStatic::values().playDataVer);
        for (std::size_t y = 0; y < rows.size(); ++y) {
            for (std::size_t x = 0; x < rows[y].size(); ++x) {
                const char ch = rows[y][x];
                if (ch == '.') continue;
                Piece& p = c.Cell(static_cast<int>(x), static_cast<int>(y));
                p.has = true;
                p.diceType = ch == 'B' ? DiceType::dice_B
                             : ch == 'H' ? DiceType::dice_H
                             : ch == 'V' ? DiceType::dice_V
                                         : static_cast<DiceType>(ch - '0');
            }
        }
        return c;
    }
    // The grid back in the same form.
    static std::vector<std::string> Rows(const ChessData& c) {
        std::vector<std::string> rows;
        for (int y = 0; y < c.Rows(); ++y) {
            std::string row;
            for (int x = 0; x < c.Cols(); ++x) {
                const Piece& p = c.Cell(x, y);
                const int t = ToInt(p.diceType);
                row += !p.has ? '.' : t == 8 ? 'B' : t == 100 ? 'H' : t == 101 ? 'V' : static_cast<char>('0' + t);
            }
            rows.push_back(row);
        }
        return rows;
    }
    static void SetNow(ChessData& c, std::vector<DiceType> types) {
        for (std::size_t i = 0; i < c.nowPiece.size(); ++i) {
            c.nowPiece[i].has = i < types.size();
            if (i < types.size()) c.nowPiece[i].diceType = types[i];
        }
    }
    static void SetNext(ChessData& c, std::vector<DiceType> types) {
        for (std::size_t i = 0; i < c.nextPiece.size(); ++i) {
            c.nextPiece[i].has = i < types.size();
            if (i < types.size()) c.nextPiece[i].diceType = types[i];
        }
    }

protected:
    const ChessData& chess() const { return *play_->chess(); }

    FakeDiceEntity dice_;
    FakeBoardView view_;
    FakeBoardScene scene_;
    std::unique_ptr<PlaySystem> play_;
    std::unique_ptr<FakeAnimationDriver> driver_;
    std::vector<std::string> sounds_;
    int mergeRewards_ = 0;
    // Sounds and merge rewards are recorded; the high score is the game's own.
    struct RecordingPlayPort final : PlayPort {
        explicit RecordingPlayPort(PlayFixture& f) : f(f) {}
        void PlayOnceEffect(std::string_view name) override { f.sounds_.emplace_back(name); }
        void OpenMergeReward() override { ++f.mergeRewards_; }
        PlayFixture& f;
    };
    RecordingPlayPort playPort_{*this};
    std::vector<UICtrlMsgId> uiMsgs_;
    std::vector<std::pair<GameMsgId, int>> gameMsgs_;
    std::optional<GameOverData> gameOver_;
};

}  // namespace tovrane::test
