#pragma once
// What the play rules call outside the board: sounds, the high score of the player's record, the
// main screen's merge reward and the board's PayPal card. Its own bodies are the game's behaviour
// (the audio manager, the preferences record, the gifts switch); a test stands in for it.
#include <string>
#include <string_view>

#include "framework/port/Port.h"

namespace tovrane {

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

private:
    int heldHighScore_ = 0;
};

}  // namespace tovrane
