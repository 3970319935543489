#pragma once
// An entry of the window manager's queue of windows opened one after another.
#include <any>
#include <memory>

namespace tovrane {

class BaseUI;

struct UISequenceItem {
    std::shared_ptr<BaseUI> ui;
    std::any data;
    bool isOpened = false;
};

}  // namespace tovrane
