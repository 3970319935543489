/*
 * Keeps raw pointers to the managers in one list and runs start-up and disposal over it in phases.
 * Registered managers belong to their callers, while placeholders are owned here in a second list
 * and only pointed to from the first. Registration has to come before StartUp for a manager to
 * take part in it.
 */
#include "services/app/GlobalMgr.h"

#include <algorithm>
#include <typeinfo>

#include "framework/launch/FrameRoot.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ListenerHolders.h"
#include "services/module/ModuleMgr.h"

namespace tovrane {

void GlobalMgr::Register(IMgr* mgr) {
    if (!mgr || std::find(managers_.begin(), managers_.end(), mgr) != managers_.end()) return;
    managers_.push_back(mgr);
}

void GlobalMgr::RegisterPlaceholder(const std::string& name) {
    placeholders_.push_back(std::make_unique<PlaceholderMgr>(name));
    // The pointer stays valid when placeholders_ grows, because the vector moves the unique_ptr
    // and not the object.
    managers_.push_back(placeholders_.back().get());
}

void GlobalMgr::StartUp() {
    LogUtil::Log("[GlobalMgr]StartUp Start");
    // Copies: a manager's pass may register another, which joins the next pass only.
    auto list = managers_;
    for (IMgr* mgr : list) mgr->Init();
    // A second loop, so every StartUp can count on all listed managers having finished Init.
    for (IMgr* mgr : list) mgr->StartUp();
    ModuleMgr::Instance()->StartUpAllModule();
    AppDispatcher::Instance().Dispatch(AppMsg::GlobalStartUpEnd);
    LogUtil::Log("[GlobalMgr]StartUp End");
}

void GlobalMgr::DisposeAll() {
    auto list = managers_;
    for (IMgr* mgr : list) mgr->DisposeBefore();
    for (IMgr* mgr : list) mgr->Dispose();
    // The root object goes only after all managers have had their Dispose, which may still need
    // it.
    if (auto* root = FrameRoot::monoManagerRoot.Get()) engine::Object::Destroy(root);
    FrameRoot::monoManagerRoot = {};
    // Pointers are dropped before the placeholders they refer to are destroyed.
    managers_.clear();
    placeholders_.clear();
}

void GlobalMgr::Dispose() {
    // Only empties the lists; the managers' own disposal is run by DisposeAll.
    managers_.clear();
    placeholders_.clear();
    SimpleSingleton<GlobalMgr>::Dispose();
}

std::vector<std::string> GlobalMgr::Names() const {
    std::vector<std::string> out;
    for (IMgr* mgr : managers_) {
        // Placeholders share one type, so their stored name is used; others are named by their
        // runtime type.
        if (auto* p = dynamic_cast<PlaceholderMgr*>(mgr)) {
            out.push_back(p->Name());
        } else {
            out.push_back(engine::ListenerHolders::ShortTypeName(typeid(*mgr)));
        }
    }
    return out;
}

}  // namespace tovrane
