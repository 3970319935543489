/*
 * Checks how a model builds its storage key from its name and the user id, how saving, loading and
 * deleting use that key in the preferences, and in which order Reset runs the hooks. The id comes
 * through a port that LogIn fills, and a key built with an id is kept, so a test logs in before it
 * touches data. Results are compared with the raw preference text as well as through the model.
 */
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/util/JsonRecord.h"
#include "platform/engine/PlayerPrefs.h"
#include "services/config/PrefsUtil.h"
#include "tests/services/module/ModuleTestSupport.h"

namespace tovrane::test {

struct CheckInState {
    int days = 0;
    // Not zero, so a loaded value of 2 can only come from the stored text and not from a default.
    int streak = 5;
    std::string last;
};
TOVRANE_JSON_RECORD(CheckInState, days, streak, last)

namespace {

using Strings = std::vector<std::string>;

class BaseModelTest : public ModuleFixture {
protected:
    void SetUp() override {
        ModuleFixture::SetUp();
        Mgr().RegisterModel("CheckInModel", model);
    }
    struct FixedUid final : ModelUidPort {
        std::string uid;
        std::string Uid() override { return uid; }
    };
    static void LogIn(std::string uid) {
        // One static object serves every LogIn call, so a later login changes the id in place and
        // the port never refers to a dead local.
        static FixedUid fixed;
        fixed.uid = std::move(uid);
        Port<ModelUidPort>::StandIn(fixed);
    }

    std::shared_ptr<RecordingModel> model = std::make_shared<RecordingModel>();
};

TEST_F(BaseModelTest, DataKeyIsPrefixNameAndUid) {
    LogIn("1234");
    EXPECT_EQ(model->GetDataKey(), "M_CheckInModel_1234");
    EXPECT_EQ(model->dataKey, "M_CheckInModel_1234");
}

TEST_F(BaseModelTest, DataKeyIsKeptOnceBuilt) {
    LogIn("1234");
    model->GetDataKey();
    LogIn("999");
    // The kept key wins over the new user: after 999 logs in, the model still uses the key of
    // 1234.
    EXPECT_EQ(model->GetDataKey(), "M_CheckInModel_1234");
}

TEST_F(BaseModelTest, DataKeyBeforeLoginIsNotKept) {
    EXPECT_EQ(model->GetDataKey(), "M_CheckInModel_");
    // Keeping the key without an id would tie the model to it even after login, so it is rebuilt
    // on each call until an id exists.
    EXPECT_TRUE(model->dataKey.empty());
    LogIn("77");
    EXPECT_EQ(model->GetDataKey(), "M_CheckInModel_77");
}

TEST_F(BaseModelTest, SetDataKeyHasNoPrefix) {
    auto vip = std::make_shared<RecordingModel>();
    Mgr().RegisterModel("VIPModel", vip);
    vip->SetDataKey("x");
    // The set key is name and suffix without the M_ prefix, and GetDataKey returns it unchanged.
    EXPECT_EQ(vip->GetDataKey(), "VIPModel_x");
}

TEST_F(BaseModelTest, SaveLoadHasDeleteGoThroughThePreferences) {
    LogIn("1234");
    EXPECT_FALSE(model->HasData());
    EXPECT_EQ(model->LoadData<CheckInState>(), std::nullopt);

    model->SaveData(CheckInState{0, 2, "2024/01/01"});
    EXPECT_TRUE(model->HasData());
    // A days value of 0 equals its default and is left out of the text; on loading, the missing
    // field is 0 again.
    EXPECT_EQ(engine::PlayerPrefs::GetString("M_CheckInModel_1234"), R"({"streak":2,"last":"2024/01/01"})");
    auto loaded = model->LoadData<CheckInState>();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->days, 0);
    EXPECT_EQ(loaded->streak, 2);
    EXPECT_EQ(loaded->last, "2024/01/01");

    model->DeleteData();
    EXPECT_FALSE(model->HasData());
}

TEST_F(BaseModelTest, CorruptStoredDataLoadsAsNoneAndIsKept) {
    LogIn("1234");
    // Cut off after the colon, so it cannot be parsed. HasData reports that text is stored, not
    // that it can be read.
    engine::PlayerPrefs::SetString("M_CheckInModel_1234", "{\"days\":");
    EXPECT_EQ(model->LoadData<CheckInState>(), std::nullopt);
    EXPECT_TRUE(model->HasData());
}

TEST_F(BaseModelTest, ResetIsDisposeThenInit) {
    model->Init();
    // Drops the events of the first Init, so the list below holds only what Reset causes.
    Events().clear();
    model->Reset();
    // Listeners go before OnDispose and come back before OnInit, the order a model's hooks may
    // rely on.
    EXPECT_EQ(Events(), (Strings{"CheckInModel.RemoveListener", "CheckInModel.RemoveServerListener",
                                 "CheckInModel.OnDispose", "CheckInModel.AddListener",
                                 "CheckInModel.AddServerListener", "CheckInModel.OnInit"}));
}

}  // namespace
}  // namespace tovrane::test
