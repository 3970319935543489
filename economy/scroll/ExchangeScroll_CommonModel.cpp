#include "economy/scroll/ExchangeScroll_CommonModel.h"

#include <cmath>
#include <utility>

#include "economy/exchange/ExchangeCardUtil.h"
#include "economy/table/ExchangeTables.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/text/Format.h"
#include "net/usersession/PlayerInviteInfo.h"
#include "platform/engine/Random.h"
#include "services/langue/LangueCtrl.h"

namespace tovrane {

namespace {
using CtrlListener = CtrlDispatcher::Listener;
}  // namespace

void ExchangeScroll_CommonModel::AddListener() {
    // Before the ticker opens on the same showing.
    CtrlDispatcher::Instance().AddPriorityListener(
        CtrlMsg::MainSceneShown, CtrlListener::Bind<&ExchangeScroll_CommonModel::OnMainSceneShown>(this));
}

void ExchangeScroll_CommonModel::RemoveListener() {
    CtrlDispatcher::Instance().RemovePriorityListener(
        CtrlMsg::MainSceneShown, CtrlListener::Bind<&ExchangeScroll_CommonModel::OnMainSceneShown>(this));
}

void ExchangeScroll_CommonModel::OnMainSceneShown(const std::any& /*param*/) {
    for (const EmailVO& row : EmailVOModel::Instance()->GetVOList()) nameList.push_back(ExchangeCardUtil::MaskEmail(row.email));
    Shuffle(nameList);
}

void ExchangeScroll_CommonModel::Shuffle(std::vector<std::string>& names) {
    const int n = static_cast<int>(names.size());
    for (int i = 0; i < n; ++i) {
        // Range's upper end is exclusive: j runs from 0 to n - 2.
        const int j = engine::Random::Range(0, n - 1);
        if (j != i) std::swap(names[static_cast<std::size_t>(i)], names[static_cast<std::size_t>(j)]);
    }
}

const std::vector<const ActivityCardVO*>& ExchangeScroll_CommonModel::CardList() {
    if (!cardsRead_) {
        cardsRead_ = true;
        const bool invited = PlayerInviteInfo::Instance()->IsInvited();
        for (const ActivityCardVO& row : ActivityCardVOModel::Instance()->GetVOList()) {
            if (row.iscode == invited) cards_.push_back(&row);
        }
    }
    return cards_;
}

std::string ExchangeScroll_CommonModel::NextText() {
    std::string name;
    if (nameCursor < static_cast<int>(nameList.size())) name = nameList[static_cast<std::size_t>(nameCursor++)];
    if (nameCursor >= static_cast<int>(nameList.size())) nameCursor = 0;
    // No card row for the player: the amount is 0 rather than a draw from nothing.
    std::int64_t amount = 0;
    const auto& cards = CardList();
    if (!cards.empty()) {
        const ActivityCardVO* card = cards[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(cards.size())))];
        amount = ExchangeCardUtil::ToLocalInt(card->CardDenomination, true);
    }
    const int minutes = engine::Random::Range(kMinMinutes, kMaxMinutes + 1);
    const std::string format = LangueText::GetText(kTextKey, kFallback);
    return Format(format, name, ExchangeCardUtil::GetCurrency(), amount, minutes);
}

}  // namespace tovrane
