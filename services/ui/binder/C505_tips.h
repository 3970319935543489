#pragma once
// Bindings of the package "C505_tips": the tips window and its bubble.
#include "services/ui/binder/Binding.h"

namespace tovrane::C505_tips {

class TipContentBinding : public binder::Binding<TipContentBinding> {
public:
    static constexpr const char* Package = "C505_tips";
    static constexpr const char* Component = "com_tipContent";
    static constexpr const char* URL = "ui://g7l3moc6anuhn";

    std::shared_ptr<ui::GTextField> text;
    std::shared_ptr<ui::Transition> transition;

    void ConstructFromResource() override {
        text = GetChildAt<ui::GTextField>(1);
        transition = GetTransitionAt(0);
    }
};

class TipsUIBinding : public binder::Binding<TipsUIBinding> {
public:
    static constexpr const char* Package = "C505_tips";
    static constexpr const char* Component = "com_tips";
    static constexpr const char* URL = "ui://g7l3moc6anuho";

    std::shared_ptr<TipContentBinding> content;

    void ConstructFromResource() override { content = GetChildAt<TipContentBinding>(0); }
};

}  // namespace tovrane::C505_tips

namespace tovrane {

struct TipsBinder {
    static void BindAll();
};

}  // namespace tovrane
