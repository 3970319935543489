#pragma once
// What the login controller asks of the weak-network controller, which sits beside the login and
// includes it: the controller registers itself here while it lives. With none registered the
// login runs as with the switch off.
#include <memory>

namespace tovrane {

struct S2C_reg_login;

class WeakNetworkPort {
public:
    virtual ~WeakNetworkPort() = default;

    // At the start of every login: true for one made from the caches.
    virtual void SetWeakNetworkMode(bool on) = 0;
    // On every successful reply, before the models take it.
    virtual void CacheLoginReply(const S2C_reg_login& reply) = 0;
    // May replace the reply's preferences by the device's copy.
    virtual void ReconcilePreferences(S2C_reg_login& reply) = 0;
    // The reply a weak-network login handles as if the server had sent it; none when unusable.
    virtual std::shared_ptr<S2C_reg_login> GetCachedLoginReply() = 0;
    // When a login finishes: whether the caches allow offline play.
    virtual bool CheckOfflineMode() = 0;

    static WeakNetworkPort* Current() { return current_; }
    static void SetCurrent(WeakNetworkPort* port) { current_ = port; }

private:
    static inline WeakNetworkPort* current_ = nullptr;
};

}  // namespace tovrane
