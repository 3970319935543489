#pragma once
// Stand-ins for the views the play rules drive, and a driver that paces the resolve steps as the
// board animation's pump does: effects end when the driver finishes them, and the next step comes
// 0.5 s of engine time after the last effect ended.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/play/BoardViews.h"
#include "game/play/DiceMergeData.h"
#include "game/play/PlaySystem.h"

namespace tovrane::test {

class FakeDiceEntity : public IDiceEntity {
public:
    void ShowNowDice(const std::vector<Piece>& pieces, int count, int state) override {
        now = pieces;
        nowCount = count;
        nowState = state;
        calls.push_back("ShowNowDice");
    }
    void ShowNextDice(const std::vector<Piece>& pieces, int count) override {
        next = pieces;
        nextCount = count;
        calls.push_back("ShowNextDice");
    }
    void ShowBoard(const std::vector<std::vector<Piece>>& pieces) override {
        board = pieces;
        calls.push_back("ShowBoard");
    }
    void ShowBoardDice(int x, int y, DiceType type) override {
        boardDice.emplace_back(x, y, type);
        calls.push_back("ShowBoardDice");
    }
    std::vector<engine::Vector3> GetRotatePositions(int count, int state) override {
        calls.push_back("GetRotatePositions");
        return std::vector<engine::Vector3>(static_cast<std::size_t>(count), engine::Vector3{static_cast<float>(state), 0, 0});
    }

    std::vector<std::string> calls;
    std::vector<Piece> now, next;
    int nowCount = -1, nowState = -1, nextCount = -1;
    std::vector<std::vector<Piece>> board;
    std::vector<PieceData> boardDice;
};

class FakeBoardView : public IGameBoardView {
public:
    void RotateDices(const std::vector<engine::Vector3>&, ViewCompletion complete) override { Hold("RotateDices", std::move(complete)); }
    void PlayMergeAnim(const DiceMergeData& record, ViewCompletion complete, ViewCompletion scoreChange) override {
        merges.push_back(record);
        calls.push_back("PlayMergeAnim");
        pending.push_back(std::move(scoreChange));
        pending.push_back(std::move(complete));
    }
    void GameOver(const std::vector<PieceData>& cleared, ViewCompletion complete) override {
        gameOverCleared = cleared;
        Hold("GameOver", std::move(complete));
    }
    void FlyDiceToNowDice(const std::vector<Piece>&, int, int, ViewCompletion complete) override {
        Hold("FlyDiceToNowDice", std::move(complete));
    }
    void DiceBack(int, int, ViewCompletion complete) override { Hold("DiceBack", std::move(complete)); }
    void PlayNextDiceShake(const std::vector<Piece>& oldNext, ViewCompletion complete) override {
        shakenNext = oldNext;
        Hold("PlayNextDiceShake", std::move(complete));
    }
    void NoReward() override { calls.push_back("NoReward"); }

    bool Busy() const { return !pending.empty(); }
    // Ends every effect, including those a completion starts.
    void FinishAll() {
        while (!pending.empty()) {
            auto done = std::move(pending.front());
            pending.pop_front();
            if (done) done();
        }
    }
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call ? 1 : 0;
        return n;
    }

    std::vector<std::string> calls;
    std::vector<DiceMergeData> merges;
    std::vector<PieceData> gameOverCleared;
    std::vector<Piece> shakenNext;
    std::deque<ViewCompletion> pending;

private:
    void Hold(const char* name, ViewCompletion complete) {
        calls.push_back(name);
        pending.push_back(std::move(complete));
    }
};

class FakeBoardScene : public IBoardSceneView {
public:
    void SetPayPalCardVisible(bool v) override { visible = v; }
    void SetPayPalCardText(const std::string& t) override { text = t; }
    void SetPayPalCardClick(std::function<void()> onClick) override { click = std::move(onClick); }
    bool visible = false;
    std::string text;
    std::function<void()> click;
};

// The board animation's pump, by hand: `step` advances the engine's clock.
class FakeAnimationDriver {
public:
    FakeAnimationDriver(PlaySystem& play, FakeBoardView& view, std::function<void(float)> step)
        : play_(play), view_(view), step_(std::move(step)) {}

    // Ends the running effects, waits the pause and asks for one step; true when it started one.
    bool Pump() {
        view_.FinishAll();
        step_(0.5f);
        const bool started = play_.DoCompound();
        view_.FinishAll();
        return started;
    }
    // Pumps until no group is pending and no effect started; the number of steps that started one.
    int ResolveAll(int maxPumps = 1000) {
        int effects = 0;
        for (int i = 0; i < maxPumps; ++i) {
            const bool started = Pump();
            effects += started ? 1 : 0;
            if (!started && (!play_.chess() || play_.chess()->piecedatas.empty())) break;
        }
        return effects;
    }

private:
    PlaySystem& play_;
    FakeBoardView& view_;
    std::function<void(float)> step_;
};

}  // namespace tovrane::test
