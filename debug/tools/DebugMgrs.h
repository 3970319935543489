#pragma once
// The debug managers the start-up registers. The assistant re-applies the log switch; the GM and
// test managers keep their places in the start-up list and do nothing yet.
#include <string>

#include "framework/singleton/Singleton.h"

namespace tovrane {

class AssistDebugMgr : public Singleton<AssistDebugMgr> {
public:
    void Init() override;
};

class GMMgr : public Singleton<GMMgr> {};
class TestMgr : public Singleton<TestMgr> {};
class TestMgr_Logic : public Singleton<TestMgr_Logic> {};

// The engine's unique device identifier text.
struct DeviceUniqueId {
    static std::string Get();
};

}  // namespace tovrane
