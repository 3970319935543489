/*
 * Binds the text and the progress bar of the start-up loading window, and offers the class to
 * window code as LoadingUIBinding.
 */
#pragma once
// Bindings of the package "CS608_loading": the start-up loading window.
#include "services/ui/binder/Binding.h"

namespace tovrane::CS608_loading {

class com_loading : public binder::Binding<com_loading> {
public:
    static constexpr const char* Package = "CS608_loading";
    static constexpr const char* Component = "com_loading";
    static constexpr const char* URL = "ui://9euvtldhd4qv0";

    std::shared_ptr<ui::GTextField> text;
    std::shared_ptr<ui::GProgressBar> bar;

    void ConstructFromResource() override {
        // The short field names differ from the children's: text is txt_testMark and bar is
        // pb_loading, so searching the package for the field names finds neither.
        text = Child<ui::GTextField>(3, "txt_testMark");
        bar = Child<ui::GProgressBar>(4, "pb_loading");
    }
};

}  // namespace tovrane::CS608_loading

namespace tovrane {

using LoadingUIBinding = CS608_loading::com_loading;

struct CS608_loadingBinder {
    static void BindAll();
};

}  // namespace tovrane
