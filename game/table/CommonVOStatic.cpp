#include "game/table/CommonVOStatic.h"

#include "game/table/GameTables.h"
#include "services/table/StaticFieldReader.h"
#include "services/table/StaticValues.h"

namespace tovrane {

CommonVOStatic::Values& CommonVOStatic::values() { return HeldStaticValues<CommonVOStatic>(); }

void CommonVOStatic::ResetDefaults() { ResetStaticValues<CommonVOStatic>(); }

void CommonVOStatic::InitStaticField() {
    using K = CommonVOStaticKey;
    auto& v = values();
    StaticFieldReader read(*CommonVOModel::Instance());
    read.Read(K::dice_w, v.dice_w);
    read.Read(K::dice_h, v.dice_h);
    read.Read(K::dice2x_w, v.dice2x_w);
    read.Read(K::dice2x_h, v.dice2x_h);
    read.Read(K::chess_col, v.chess_col);
    read.Read(K::chess_row, v.chess_row);
    read.Read(K::oncePieceCnt, v.oncePieceCnt);
    read.Read(K::playDataVer, v.playDataVer);
    read.Read(K::scoreReward, v.scoreReward);
    read.Read(K::AloneAndPairProbability, v.AloneAndPairProbability);
    read.Read(K::Eliminate, v.Eliminate);
    read.Read(K::DiamondOpen, v.DiamondOpen);
    read.Read(K::ExchangeBomb, v.ExchangeBomb);
    read.Read(K::PpNotOpenDiamondProbability, v.PpNotOpenDiamondProbability);
    read.Read(K::PpOpenDiamondProbability, v.PpOpenDiamondProbability);
    read.Read(K::DayOpenDiamond, v.DayOpenDiamond);
    read.Read(K::MergeTimes, v.MergeTimes);
    read.Read(K::ContinuousMergeTimes, v.ContinuousMergeTimes);
    read.Read(K::PopUpCooling, v.PopUpCooling);
    read.Read(K::TrueExchangeDay, v.TrueExchangeDay);
    read.Read(K::ContinuousRefuse, v.ContinuousRefuse);
    read.Read(K::OrderPopup, v.OrderPopup);
}

}  // namespace tovrane
