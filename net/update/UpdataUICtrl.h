#pragma once
// The update prompt of the login: a demanded update (the game goes no further) or an offered one,
// whose close lets the login go on. While it shows, the start-up flag keeps the reconnect window
// away; closing it clears the flag. Inert with SwitchConfig::EnableUpdateWindow off.
#include <any>
#include <functional>
#include <memory>
#include <optional>

#include "net/protocol/ProtoRecords.h"
#include "net/update/UpdataUI.h"
#include "services/ui/HeldWindowCtrl.h"

namespace tovrane {

// The update record of the login reply and what closing the prompt runs (none for a demanded one).
struct UpdateRequest {
    std::optional<Update> update;
    std::function<void()> onClose;
};

class UpdataUICtrl : public HeldWindowCtrl<UpdataUI> {
public:
    static constexpr const char* kName = "UpdataUICtrl";
    static constexpr int kPageDemanded = 0;
    static constexpr int kPageOffered = 1;

    std::optional<UpdateRequest> request;

    UpdataUICtrl();

    // OpenUI opens the prompt with the page when none is open. CloseUI runs the request's close
    // action, closes the prompt and clears the start-up flag.
    void CloseUI(const std::any& data) override;

    void OnOfferUpdate(const std::any& param);
    void OnDemandUpdate(const std::any& param);
    // The update record as JSON to the channel's store page; the prompt stays.
    void GoUpdate();

protected:
    void Listen(Subscriptions& on) override;
};

}  // namespace tovrane
