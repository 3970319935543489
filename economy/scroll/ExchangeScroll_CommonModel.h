#pragma once
// The withdrawal ticker's texts: masked sample addresses from the Email table, shuffled each time
// the main scene shows, taken in turn (from the first again after the last), with a random card
// amount in local money and a random 10 to 30 minutes.
#include <any>
#include <string>
#include <vector>

#include "services/module/BaseModel.h"

namespace tovrane {

struct ActivityCardVO;

class ExchangeScroll_CommonModel : public BaseModel {
public:
    static constexpr const char* kName = "ExchangeScroll_CommonModel";
    static constexpr const char* kTextKey = "exchange_sdk5";
    // Every space a no-break space (U+00A0).
    static constexpr const char* kFallback =
        "{0}\u00a0withdrawal\u00a0in\u00a0{1}\u00a0{2}\u00a0in\u00a0{3}\u00a0mins\u00a0ago";
    static constexpr int kMinMinutes = 10;
    static constexpr int kMaxMinutes = 30;

    std::vector<std::string> nameList;
    int nameCursor = 0;

    void OnMainSceneShown(const std::any& param = {});
    std::string NextText();
    // The ActivityCard rows of the player's invited state, read once.
    const std::vector<const ActivityCardVO*>& CardList();
    // For i from 0 to n - 1, j drawn from 0 to n - 2; entries i and j swap when they differ.
    static void Shuffle(std::vector<std::string>& names);

protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
    void AddListener() override;
    void RemoveListener() override;

private:
    bool cardsRead_ = false;
    std::vector<const ActivityCardVO*> cards_;
};

}  // namespace tovrane
