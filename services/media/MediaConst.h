#pragma once
// Names of the audio clips the game and the main scene play, and of shader properties.
#include <array>
#include <string_view>

namespace tovrane {

struct AudioClipNames {
    static constexpr std::string_view BgmMainScene = "bgm_MainScene";
    static constexpr std::string_view Bomb = "bomb";
    static constexpr std::string_view DiceBack = "diceBack";
    static constexpr std::string_view DiceRotate = "diceRotate";
    static constexpr std::string_view Eliminate = "eliminate";
    static constexpr std::string_view FlyDice = "flyDice";
    static constexpr std::string_view GameOver = "gameover";
    static constexpr std::string_view Merge = "merge";
    static constexpr std::string_view NewReward = "newReward";
    static constexpr std::string_view NowDiceMove = "nowDiceMove";
    static constexpr std::string_view PushDice01 = "pushDice01";
    static constexpr std::string_view PushDice02 = "pushDice02";
    static constexpr std::string_view SelectProps = "selectProps";
    static constexpr std::string_view Split = "split";
    static constexpr std::string_view UIButtonDefault = "ui_ButtonDefault";
    static constexpr std::array<std::string_view, 15> All = {
        BgmMainScene, Bomb,        DiceBack,   DiceRotate,  Eliminate,  FlyDice,     GameOver,       Merge,
        NewReward,    NowDiceMove, PushDice01, PushDice02, SelectProps, Split, UIButtonDefault};
};

struct ShaderPropertyNames {
    static constexpr std::string_view FillColor = "_FillColor";
    static constexpr std::string_view FillPhase = "_FillPhase";
    static constexpr std::string_view Center = "_Center";
    static constexpr std::string_view Slider = "_Slider";
    static constexpr std::string_view SliderX = "_SliderX";
    static constexpr std::string_view SliderY = "_SliderY";
};

}  // namespace tovrane
