#pragma once
// Bindings of the two diamond-exchange packages. Both carry the package id "di24weo6" and the
// same four component URLs; the registry binds NM_DiamondExchange later, so its classes are the
// ones made for those URLs. Their children are bound with their window.
#include "services/ui/binder/Binding.h"

#define TOVRANE_DIAMOND_BINDINGS_(packageName)                                                   \
    class btn_close : public binder::Binding<btn_close, ui::GButton> {                          \
    public:                                                                                     \
        TOVRANE_BINDING_ITEM(packageName, "di24weo6", "q33d8", btn_close)                       \
    };                                                                                          \
    class com_gift : public binder::Binding<com_gift> {                                         \
    public:                                                                                     \
        TOVRANE_BINDING_ITEM(packageName, "di24weo6", "q33da", com_gift)                        \
    };                                                                                          \
    class com_diamonds : public binder::Binding<com_diamonds> {                                 \
    public:                                                                                     \
        TOVRANE_BINDING_ITEM(packageName, "di24weo6", "q33dd", com_diamonds)                    \
    };                                                                                          \
    class com_exchange : public binder::Binding<com_exchange> {                                 \
    public:                                                                                     \
        TOVRANE_BINDING_ITEM(packageName, "di24weo6", "q33dx", com_exchange)                    \
    };

namespace tovrane::NewMakeup_DiamondExchange {
TOVRANE_DIAMOND_BINDINGS_("NewMakeup_DiamondExchange")
class com_exchangedim : public binder::Binding<com_exchangedim> {
public:
    TOVRANE_BINDING_ITEM("NewMakeup_DiamondExchange", "di24weo6", "q33di", com_exchangedim)
};
}  // namespace tovrane::NewMakeup_DiamondExchange

namespace tovrane::NM_DiamondExchange {
TOVRANE_DIAMOND_BINDINGS_("NM_DiamondExchange")
}  // namespace tovrane::NM_DiamondExchange

#undef TOVRANE_DIAMOND_BINDINGS_

namespace tovrane {

struct NewMakeup_DiamondExchangeBinder {
    static void BindAll();
};
struct NM_DiamondExchangeBinder {
    static void BindAll();
};

}  // namespace tovrane
