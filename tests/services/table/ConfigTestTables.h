#pragma once
// Small tables and a fixture that writes enciphered documents with the test key, shared by the
// configuration tests.
#include <string>
#include <string_view>
#include <vector>

#include "framework/launch/AppSetting.h"
#include "framework/util/JsonEncryptUtil.h"
#include "services/table/BaseVOModel.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAesKey.h"

namespace tovrane::test {

struct WordVO : BaseVO {
    std::string en;
    std::string zh;
};
TOVRANE_JSON_RECORD_DERIVED(WordVO, BaseVO, en, zh)

// A local table indexed by key that keeps its raw rows.
class WordVOModel : public BaseVOModel<WordVOModel, WordVO> {
public:
    std::string_view DescName() const override { return "words.xlsx"; }
    std::string_view FileName() const override { return "Local"; }
    std::string_view VOName() const override { return "Word"; }
    VOIdentifyType IdentifyType() const override { return VOIdentifyType::Local; }
    const std::vector<std::string>& HeadFields() const override {
        static const std::vector<std::string> fields{"id", "key", "en", "zh"};
        return fields;
    }
    bool HasStringKey() const override { return true; }
    bool HasStaticField() const override { return false; }
    bool IsUseFieldKeyObjDict() const override { return true; }
};

struct CountVO : BaseVO {
    int amount = 0;
};
TOVRANE_JSON_RECORD_DERIVED(CountVO, BaseVO, amount)

// A second local table and a client key/value table.
class CountVOModel : public BaseVOModel<CountVOModel, CountVO> {
public:
    std::string_view DescName() const override { return "counts.xlsx"; }
    std::string_view FileName() const override { return "Local"; }
    std::string_view VOName() const override { return "Count"; }
    VOIdentifyType IdentifyType() const override { return VOIdentifyType::Local; }
    const std::vector<std::string>& HeadFields() const override {
        static const std::vector<std::string> fields{"id", "amount"};
        return fields;
    }
    bool HasStringKey() const override { return false; }
    bool HasStaticField() const override { return false; }
};

class SettingVOModel : public BaseVOModel<SettingVOModel, BaseVO> {
public:
    std::string_view DescName() const override { return "settings.xlsx"; }
    std::string_view FileName() const override { return "Client"; }
    std::string_view VOName() const override { return "Setting"; }
    VOIdentifyType IdentifyType() const override { return VOIdentifyType::All; }
    const std::vector<std::string>& HeadFields() const override {
        static const std::vector<std::string> fields{"id", "staticKey", "staticValue"};
        return fields;
    }
    bool HasStringKey() const override { return false; }
    bool HasStaticField() const override { return true; }
    int staticFieldCalls = 0;

protected:
    void InitVOStaticField() override { ++staticFieldCalls; }
};

class ConfigFixture : public EngineFixture {
protected:
    static constexpr std::string_view kVersion = "20210720145226";

    void SetUp() override {
        EngineFixture::SetUp();
        saved_ = {AppSetting::ConfigVersion, AppSetting::BuildStamp, AppSetting::RemoteConfigName,
                  AppSetting::LocalConfigName};
        savedPrefer_ = AppSetting::PreferLocalConfig;
        savedRollback_ = AppSetting::UseRollbackConfig;
        AppSetting::ConfigVersion = std::string(kVersion);
        AppSetting::BuildStamp = std::string(kVersion);
        AppSetting::RemoteConfigName = std::string(kVersion);
        AppSetting::LocalConfigName = std::string("W").append(kVersion);
        AppSetting::PreferLocalConfig = false;
        AppSetting::UseRollbackConfig = false;
    }
    void TearDown() override {
        AppSetting::ConfigVersion = saved_[0];
        AppSetting::BuildStamp = saved_[1];
        AppSetting::RemoteConfigName = saved_[2];
        AppSetting::LocalConfigName = saved_[3];
        AppSetting::PreferLocalConfig = savedPrefer_;
        AppSetting::UseRollbackConfig = savedRollback_;
        EngineFixture::TearDown();
    }

    // The packaged document of a kind ("Local" or "Client"), enciphered with the test key.
    void WriteDocument(std::string_view kind, std::string_view json) const {
        WriteRaw(kind, JsonEncryptUtil::EncryptText("", json));
    }
    void WriteRaw(std::string_view kind, std::string_view text) const {
        WriteAsset(DocumentPath(kind) + ".bytes", text);
    }
    // Where the tables look for the document of a kind: "Data/Config/<kind>_<version>".
    static std::string DocumentPath(std::string_view kind) {
        return std::string("Data/Config/") + std::string(kind) + "_" + AppSetting::ConfigVersion;
    }
    // A version of its own, and so a file name no earlier load used, in a fresh assets folder:
    // nothing a load read before can answer for the next document.
    void FreshDocuments() {
        NewAssetsDir();
        AppSetting::ConfigVersion = std::string(kVersion) + "." + std::to_string(++documents_);
    }

    ScopedTestAesKey key_;

private:
    std::vector<std::string> saved_;
    bool savedPrefer_ = false;
    bool savedRollback_ = false;
    // For the whole program: a document of one test is never named as one of another.
    static inline int documents_ = 0;
};

}  // namespace tovrane::test
