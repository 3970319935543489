#pragma once
// Where the basic-info bar shows its balances, published so reward animations know where to fly.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Fwd.h"
#include "platform/ui/UITypes.h"

namespace tovrane {

struct BasicInfoLayout {
    ui::Vector2 coinIconPos;
    std::shared_ptr<ui::GTextField> coinText;
    ui::Vector2 diamondIconPos;
    std::shared_ptr<ui::GTextField> diamondText;
    ui::Vector2 cashIconPos;
    std::shared_ptr<ui::GTextField> cashText;
    std::string uiName = "BasicInfoUI";
    std::string name2;
    std::string name3;
    std::string name4;
    std::function<std::string(double)> formatter1;
    std::function<std::string(double)> formatter2;
    std::function<std::string(double)> formatter3;
};

}  // namespace tovrane
