#pragma once
// What the play rules call outside the board: sounds, the high score of the player's record, the
// main screen's merge reward and the board's PayPal card. Its own bodies are the game's behaviour
// (the audio manager, the preferences record, the gifts switch); a test stands in for it.
#include <string>
#include <string_view>

#include "framework/port/Port.h"

namespace tovrane {

struct BaseVO;

struct PlayPort {
    TOVRANE_PORT(PlayPort, optional);

    // A one-shot sound effect by name ("Audio/" + name).
    virtual void PlayOnceEffect(std::string_view name);
    // The stored high score: `highScore` of the preferences record once it is loaded; until then a
    // value held for the run stands in.
    virtual int HighScore();
    virtual void SetHighScore(int value);
    // The merge reward flow of the main screen; nothing while it is not built.
    virtual void OpenMergeReward() {}
    // Whether the gift features are on (the gifts switch of the player's info).
    virtual bool IsGiftsOpen();
    // The PayPal balance as the board's card shows it, and the gift-card exchange it opens; empty
    // and nothing while the exchange is not built.
    virtual std::string FormatPayPalBalance() { return {}; }
    virtual void OpenGiftCardExchange() {}
    // The sprite path of the board card's country icon; empty leaves the icon the board has.
    virtual std::string PayPalIconSprite() { return {}; }
    // A sound on a free extra channel, beside the one-shot one.
    virtual void PlayParallelEffect(std::string_view name);
    // A short vibration when the player allows it.
    virtual void Vibrate();
    // The player's PayPal cash in dollars (the PayPal special coin of the player info).
    virtual double PayPalCash();
    // A won PayPal amount as the board shows it: "$" and two decimals here; the app fills in the
    // player's local money form.
    virtual std::string FormatLocalMoney(double dollars);
    // The per-merge credit through the balance front, naming the table row behind it.
    virtual void ChangePayPalCash(double dollars, const BaseVO* row, std::string_view field);

private:
    int heldHighScore_ = 0;
};

}  // namespace tovrane
