/*
 * Binds the tips window as two nested classes: the outer component holds the bubble, and the
 * bubble holds the text and its transition. Code goes from a TipsUIBinding through content to text
 * and transition.
 */
#pragma once
// Bindings of the package "C505_tips": the tips window and its bubble.
#include "services/ui/binder/Binding.h"

namespace tovrane::C505_tips {

class TipContentBinding : public binder::Binding<TipContentBinding> {
public:
    static constexpr const char* Package = "C505_tips";
    // The package's spelling of the component, which differs from the class name; renaming the
    // class must leave this string alone.
    static constexpr const char* Component = "com_tipContent";
    static constexpr const char* URL = "ui://g7l3moc6anuhn";

    std::shared_ptr<ui::GTextField> text;
    std::shared_ptr<ui::Transition> transition;

    void ConstructFromResource() override {
        text = Child<ui::GTextField>(1, "text");
        transition = TransitionAt(0, "t0");
    }
};

class TipsUIBinding : public binder::Binding<TipsUIBinding> {
public:
    static constexpr const char* Package = "C505_tips";
    static constexpr const char* Component = "com_tips";
    static constexpr const char* URL = "ui://g7l3moc6anuho";

    std::shared_ptr<TipContentBinding> content;

    // The child is asked for as TipContentBinding, so that class has to be bound to its own URL
    // before a tips window is made.
    void ConstructFromResource() override { content = Child<TipContentBinding>(0, "content"); }
};

}  // namespace tovrane::C505_tips

namespace tovrane {

struct TipsBinder {
    static void BindAll();
};

}  // namespace tovrane
