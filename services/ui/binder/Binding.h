#pragma once
// The shape every generated binding shares: a component class of its item's kind (GComponent,
// GButton for "btn_" items, GProgressBar for "pb_" items) tied to the item's URL, made by the
// toolkit whenever the item is made once its binder registered it, with typed fields taken by
// index in ConstructFromResource, each with the name the package gives its node
// (`Child<ui::GTextField>(1, "text")`): a node of another name or kind is an error line, and the
// binding test checks every registered binding against the packages.
//
//     class com_loading : public binder::Binding<com_loading> {
//     public:
//         TOVRANE_BINDING_ITEM("CS608_loading", "9euvtldh", "d4qv0", com_loading)
//         ...
//     };
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/Controller.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GImage.h"
#include "platform/ui/GProgressBar.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/Transition.h"
#include "platform/ui/UILog.h"
#include "platform/ui/UIObjectFactory.h"
#include "platform/ui/UIPackage.h"

// The package name, the component name and the URL ("ui://" + package id + item id) of a binding.
#define TOVRANE_BINDING_ITEM(packageName, packageId, itemId, componentName) \
    static constexpr const char* Package = packageName;                    \
    static constexpr const char* Component = #componentName;               \
    static constexpr const char* URL = "ui://" packageId itemId;

// A binding that takes no children of its own yet (they come with its window). A "btn_" or "pb_"
// item names its kind's class as the last argument.
#define TOVRANE_PLAIN_BINDING(packageName, packageId, itemId, componentName, ...)                    \
    class componentName : public binder::Binding<componentName __VA_OPT__(, ) __VA_ARGS__> {         \
    public:                                                                                         \
        TOVRANE_BINDING_ITEM(packageName, packageId, itemId, componentName)                         \
    };

namespace tovrane::binder {

template <class Self, class Base = ui::GComponent>
class Binding : public Base {
public:
    // The toolkit's object of (Package, Component) as this binding; none when the package is not
    // loaded or the item is not bound to this class.
    static std::shared_ptr<Self> CreateInstance() {
        ui::GObjectPtr object = ui::UIPackage::CreateObject(Self::Package, Self::Component);
        return object ? object->template As<Self>() : nullptr;
    }
    static void Register() { ui::UIObjectFactory::SetPackageItemExtension<Self>(Self::URL); }

protected:
    template <class T>
    std::shared_ptr<T> Child(int index, std::string_view name) {
        auto typed = this->template GetChildAt<T>(index);
        if (auto child = this->GetChildAt(index); child) CheckName("child", index, child->name(), name);
        return typed;
    }
    std::shared_ptr<ui::Controller> ControllerAt(int index, std::string_view name) {
        auto controller = this->GetControllerAt(index);
        if (controller) CheckName("controller", index, controller->name(), name);
        return controller;
    }
    std::shared_ptr<ui::Transition> TransitionAt(int index, std::string_view name) {
        auto transition = this->GetTransitionAt(index);
        if (transition) CheckName("transition", index, transition->name(), name);
        return transition;
    }

private:
    static void CheckName(std::string_view what, int index, std::string_view found, std::string_view expected) {
        if (found == expected) return;
        ui::LogError("[Binding]", std::string(Self::Component) + " (" + Self::URL + "): " + std::string(what) + " " +
                                      std::to_string(index) + " is named '" + std::string(found) + "', not '" +
                                      std::string(expected) + "'");
    }
};

}  // namespace tovrane::binder
