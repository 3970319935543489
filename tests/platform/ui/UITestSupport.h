/*
 * Gives the toolkit tests a common fixture, with log queries and builders for two test packages.
 * The toolkit keeps its state in statics and singletons that all tests of a process share, so it
 * is reset before a test and largely again after it. Tests derive from the fixture, build trees
 * with CreateMain or CreateFeature, and query the log lines captured since the last clear.
 */
#pragma once
// A clean toolkit for each test: the test packages' assets root, no packages, bindings, strings or fonts
// left from another test, a fresh root, the log captured.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/UIFontRegistry.h"
#include "platform/ui/UIObjectFactory.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UISound.h"
#include "platform/ui/UIStrings.h"
#include "tests/support/TestPaths.h"

namespace tovrane::ui::test {

inline std::string TestAssetsRoot() { return tovrane::test::TestAssetsDir().string(); }

class UITest : public ::testing::Test {
protected:
    void SetUp() override {
        UIPackage::RemoveAllPackages();
        engine::Resources::SetRoot(TestAssetsRoot());
        UIObjectFactory::Clear();
        UIStrings::Instance().Clear();
        UIFontRegistry::Instance().Clear();
        UISound::Reset();
        GRoot::ResetInstance();
        engine::LogSink::Instance().SetCapture(true);
        // Clearing comes last, so that lines logged by the resets above do not count towards a
        // test's ErrorCount.
        engine::LogSink::Instance().Clear();
    }
    void TearDown() override {
        GRoot::ResetInstance();
        UIPackage::RemoveAllPackages();
        UIObjectFactory::Clear();
        UIStrings::Instance().Clear();
        engine::LogSink::Instance().Clear();
        engine::LogSink::Instance().SetCapture(false);
    }

    static bool Logged(std::string_view fragment) { return engine::LogSink::Instance().Contains(fragment); }
    static std::size_t ErrorCount() {
        std::size_t n = 0;
        for (const auto& line : engine::LogSink::Instance().Lines())
            n += line.level == engine::LogLevel::Error;
        return n;
    }
    // A component of the feature package (gears, transitions, relations, scrolling, texts).
    static std::shared_ptr<GComponent> CreateFeature(std::string_view component) {
        UIPackage::AddPackage("UIFeatures");
        auto object = UIPackage::CreateObject("UIFeatures", component);
        return object ? object->As<GComponent>() : nullptr;
    }
    // May be called more than once in a test: a loaded package is not read again, and each call
    // builds a new tree. Gives null if the item cannot be made.
    static std::shared_ptr<GComponent> CreateMain() {
        UIPackage::AddPackage("UITest");
        auto object = UIPackage::CreateObject("UITest", "com_main");
        return object ? object->As<GComponent>() : nullptr;
    }
};

}  // namespace tovrane::ui::test
