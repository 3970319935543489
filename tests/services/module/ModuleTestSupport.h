/*
 * Each overridden hook of a recording module appends the module's name and the hook to one shared
 * list, which tests compare to see what the manager ran and in what order. ModuleFixture empties
 * that list and resets the shared state before and after each test, so a test starts with no
 * modules registered. Its helpers read the engine's log sink for the messages the manager and the
 * factory write.
 */
#pragma once
// Shared by the module tests: a fixture that leaves the registry, the dispatchers, the factory and
// the excluded list as it found them, and modules that record every hook they run.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/launch/AppSetting.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/RedDotDispatcher.h"
#include "framework/message/WSNetDispatcher.h"
#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "services/module/BaseCtrl.h"
#include "services/module/BaseModel.h"
#include "services/module/BaseUICtrl.h"
#include "services/module/ModuleFactory.h"
#include "services/module/ModuleMgr.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::test {

// "<name>.<Hook>" per hook run, across all recording modules of a test.
inline std::vector<std::string>& Events() {
    // A static inside an inline function is one object for the whole program, so all test files
    // share this list.
    static std::vector<std::string> events;
    return events;
}

inline void Record(const std::string& who, std::string_view hook) { Events().push_back(who + "." + std::string(hook)); }

// The hooks replace the base versions without calling them. A subclass that overrides a hook must
// call the one here if its event is to be recorded.
class RecordingModel : public BaseModel {
public:
    using BaseModel::dataKey;

protected:
    void OnConstruct() override { Record(modelName, "OnConstruct"); }
    void OnInit() override { Record(modelName, "OnInit"); }
    void OnStartUp() override { Record(modelName, "OnStartUp"); }
    void OnReadData() override { Record(modelName, "OnReadData"); }
    void OnGameStart() override { Record(modelName, "OnGameStart"); }
    void OnReset() override { Record(modelName, "OnReset"); }
    void OnDispose() override { Record(modelName, "OnDispose"); }
    void AddListener() override { Record(modelName, "AddListener"); }
    void RemoveListener() override { Record(modelName, "RemoveListener"); }
    void AddServerListener() override { Record(modelName, "AddServerListener"); }
    void RemoveServerListener() override { Record(modelName, "RemoveServerListener"); }
};

// One template serves both controller bases. Its base depends on the parameter, so ctrlName is
// found only through this->.
template <class Base>
class RecordingCtrlOf : public Base {
protected:
    void OnConstruct() override { Record(this->ctrlName, "OnConstruct"); }
    void OnInit() override { Record(this->ctrlName, "OnInit"); }
    void OnStartUp() override { Record(this->ctrlName, "OnStartUp"); }
    void OnReadData() override { Record(this->ctrlName, "OnReadData"); }
    void OnGameStart() override { Record(this->ctrlName, "OnGameStart"); }
    void OnDispose() override { Record(this->ctrlName, "OnDispose"); }
    void AddListener() override { Record(this->ctrlName, "AddListener"); }
    void RemoveListener() override { Record(this->ctrlName, "RemoveListener"); }
    void AddServerListener() override { Record(this->ctrlName, "AddServerListener"); }
    void RemoveServerListener() override { Record(this->ctrlName, "RemoveServerListener"); }
};

using RecordingCtrl = RecordingCtrlOf<BaseCtrl>;

class RecordingUICtrl : public RecordingCtrlOf<BaseUICtrl> {
public:
    // The payload is ignored, so events show that the window call arrived but not what it carried.
    void OpenUI(const std::any&) override { Record(ctrlName, "OpenUI"); }
    void CloseUI(const std::any&) override { Record(ctrlName, "CloseUI"); }
};

class ModuleFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Events().clear();
        Reset();
    }
    void TearDown() override {
        Reset();
        Events().clear();
        EngineFixture::TearDown();
    }

    // Asks for the instance on each call, so after Dispose it gives the new manager, not the old
    // one.
    static ModuleMgr& Mgr() { return *ModuleMgr::Instance(); }

    static std::vector<std::string> ErrorLines() {
        std::vector<std::string> out;
        for (const auto& line : engine::LogSink::Instance().Lines()) {
            if (line.level == engine::LogLevel::Error) out.push_back(line.text);
        }
        return out;
    }
    // Matches the whole text at any log level; HasError looks only at Error lines.
    static bool HasLine(std::string_view text) {
        for (const auto& line : engine::LogSink::Instance().Lines()) {
            if (line.text == text) return true;
        }
        return false;
    }
    static bool HasError(std::string_view text) {
        for (const auto& line : ErrorLines()) {
            if (line == text) return true;
        }
        return false;
    }

private:
    // The manager, the factory, every dispatcher and the ports reset through the registry; the
    // setting below is a plain field.
    static void Reset() {
        engine::ResetRegistry::ResetAll();
        // Left uncleared, a name excluded in one test would keep that controller off in the next.
        AppSetting::ExcludedCtrlNames.clear();
    }
};

}  // namespace tovrane::test
