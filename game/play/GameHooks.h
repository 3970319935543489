#pragma once
// The calls the play rules make into parts of the app that live above or beside this library.
// Start-up fills them; an empty hook does nothing (a check answers false, a text is empty).
#include <functional>
#include <string>
#include <string_view>

namespace tovrane {

struct GameHooks {
    // A one-shot sound effect by name ("Audio/" + name).
    std::function<void(std::string_view)> playOnceEffect;
    // The merge reward flow of the main screen.
    std::function<void()> openMergeReward;
    // Whether the gift features are on.
    std::function<bool()> isGiftsOpen;
    // The PayPal balance as the board's card shows it.
    std::function<std::string()> formatPayPalBalance;
    // The gift-card exchange, opened from the board's card.
    std::function<void()> openGiftCardExchange;

    static GameHooks& Instance();
};

// The stored high score. It belongs to the player's preference record; until start-up installs
// its reader and writer, a value kept here for the run stands in.
class HighScoreStore {
public:
    static int Get();
    static void Set(int value);
    static void Install(std::function<int()> reader, std::function<void(int)> writer);
};

}  // namespace tovrane
