// Every registered binding against the package documents under assets/UI: each child, controller
// and transition it takes by index is there, of its kind and of the name the binding expects, so
// a renamed or moved node fails here rather than in front of a player.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/ui/UIObjectFactory.h"
#include "platform/ui/UIPackage.h"
#include "services/ui/binder/C505_tips.h"
#include "services/ui/binder/UIBinderRegistry.h"
#include "tests/services/ui/UITestSupport.h"
#include "tests/support/TestPaths.h"

namespace tovrane {
namespace {

// Packages whose bindings are registered before their documents are shipped (by package id).
const std::set<std::string> kNotShippedYet{"di24weo6"};

class BindingPackagesTest : public test::UIMgrFixture {
protected:
    void SetUp() override {
        UIMgrFixture::SetUp();
        UIBinderRegistry::BindAllPackages();
    }

    // Every error line written since the last call.
    static std::vector<std::string> TakeErrors() {
        std::vector<std::string> errors;
        for (const auto& line : engine::LogSink::Instance().Lines())
            if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
        engine::LogSink::Instance().Clear();
        return errors;
    }
};

TEST_F(BindingPackagesTest, EveryRegisteredBindingMatchesItsPackagesNodes) {
    ui::UIPackage::SetAssetsRoot(test::SourceAssetsDir().string());
    for (const auto& entry : std::filesystem::directory_iterator(test::SourceAssetsDir() / "UI")) {
        if (entry.path().extension() == ".json") ui::UIPackage::AddPackage(entry.path().stem().string());
    }
    TakeErrors();

    const std::vector<std::string> urls = ui::UIObjectFactory::URLs();
    ASSERT_FALSE(urls.empty());
    int checked = 0;
    for (const std::string& url : urls) {
        const std::string packageId = url.substr(ui::UIPackage::kURLPrefix.size(), ui::UIPackage::kIdLength);
        if (ui::UIPackage::GetById(packageId) == nullptr) {
            EXPECT_TRUE(kNotShippedYet.contains(packageId)) << url << ": no package document under assets/UI";
            continue;
        }
        ASSERT_TRUE(ui::UIPackage::GetItemByURL(url)) << url << ": the package has no such item";
        ui::GObjectPtr made = ui::UIPackage::CreateObjectFromURL(url);
        ASSERT_TRUE(made) << url;
        const ui::GComponentPtr expected = (*ui::UIObjectFactory::Find(url))();
        EXPECT_EQ(typeid(*made), typeid(*expected)) << url << ": not made as its binding";
        EXPECT_EQ(TakeErrors(), std::vector<std::string>{}) << url;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// The same check on a package whose node was renamed: the binding's line names the node.
TEST_F(BindingPackagesTest, ARenamedNodeIsAnErrorNamingIt) {
    std::ifstream in(test::SourceAssetsDir() / "UI" / "C505_tips.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string document = text.str();
    const std::string node = R"("name": "text")";
    const auto at = document.find(node);
    ASSERT_NE(at, std::string::npos);
    document.replace(at, node.size(), R"("name": "label")");
    std::filesystem::create_directories(assetsDir() / "UI");
    std::ofstream(assetsDir() / "UI" / "C505_tips.json") << document;
    ui::UIPackage::SetAssetsRoot(assetsDir().string());
    ASSERT_TRUE(ui::UIPackage::AddPackage("C505_tips"));
    TakeErrors();

    auto tips = C505_tips::TipsUIBinding::CreateInstance();
    ASSERT_TRUE(tips && tips->content);
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{
                                "[Binding]com_tipContent (ui://g7l3moc6anuhn): child 1 is named 'label', not 'text'"}));
}

}  // namespace
}  // namespace tovrane
