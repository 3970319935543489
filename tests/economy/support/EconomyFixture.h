#pragma once
// The cash-out tables read from a test client document, with the player-info model, the loaded
// preferences store and the exchange model live in the module registry. Balance requests are
// captured as their texts; the device language is the fixture's.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/exchange/ExchangePort.h"
#include "economy/exchange/Exchange_CommonModel.h"
#include "economy/table/ExchangeCommonVOStatic.h"
#include "economy/table/ExchangeTables.h"
#include "framework/util/JsonUtil.h"
#include "net/info/InfoPorts.h"
#include "net/info/InfoModel.h"
#include "net/info/PlayerBalances.h"
#include "net/prefs/PreferencesMgr.h"
#include "net/protocol/ProtoCodec.h"
#include "tests/support/ScriptedPrefs.h"
#include "net/protocol/ProtoRegistry.h"
#include "services/module/ModuleMgr.h"
#include "services/table/ConfigMgr.h"
#include "tests/services/table/ConfigTestTables.h"

namespace tovrane::test {

// CardLocal rows: Default, Indonesia and a country at 15.5 to the dollar.
inline constexpr std::string_view kCardLocalRows = R"("CardLocal":[
    {"id":0,"Codename":"en","currency":"$","Value":1,"CardType":2,"CardType2":3},
    {"id":2,"Codename":"in","currency":"Rp","Value":1,"CardType":19,"CardType2":3},
    {"id":12,"Codename":"es_MX","currency":"MX$","Value":15.5,"CardType":2,"CardType2":3}])";

class TestPorts final : public ExchangePort {
public:
    bool IsVipActive() override { return vip; }
    BuildType GetBuildType() override { return buildType; }
    std::string DeviceLanguage() override { return language; }
    // Each fly is kept; it lands at once unless the test holds it.
    void ShowPayPalRewardAnim(const std::function<void()>& done, Money amount) override {
        flown.push_back(amount);
        if (land && done) done();
    }

    bool vip = false;
    bool land = true;
    std::vector<Money> flown;
    BuildType buildType = BuildType::Debug;
    std::string language = "en_US";
};

class EconomyFixture : public ConfigFixture {
protected:
    static constexpr std::string_view kClientTables[] = {
        "ExchangeCommon", "CardLocal",     "ActivityCard",  "ActivityCardMission", "AmazonValueCard", "CardStatus",
        "AmazonCard",     "PayPalCard",    "DiamondOutput", "DiamondRedeem",       "FastCard",        "ScratchCond"};

    void SetUp() override {
        ConfigFixture::SetUp();
        Port<ExchangePort>::StandIn(ports);
    }
    void TearDown() override {
        if (started_) {
            ModuleMgr::Instance()->DisposeAllModule();
            PlayerBalances::Instance().Reset();
        }
        Port<PreferencesLoginPort>::Reset();
        Port<PreferencesSendPort>::Reset();
        ConfigFixture::TearDown();
    }

    // The twelve tables from `tables` (members of the client document, without braces), then the
    // modules and the preferences loaded from `preferences`.
    void Start(std::string_view tables, std::string_view preferences = "{}") {
        // A table the document leaves out would stop its group's parse; it is empty here instead.
        JsonValue document = JsonValue::parse("{" + std::string(tables) + "}");
        for (std::string_view name : kClientTables) {
            if (!document.contains(name)) document[std::string(name)] = JsonValue::array();
        }
        // A document name of its own: the shared loader may still hold an earlier test's text.
        static int documents = 0;
        AppSetting::ConfigVersion = std::string(kVersion) + std::to_string(++documents);
        WriteAsset("Data/Config/Client_" + AppSetting::ConfigVersion + ".bytes",
                   JsonEncryptUtil::EncryptText("", document.dump()));
        RestartEngine();
        for (IVOModel* table : Tables()) ConfigMgr::Instance()->RegisterConfig(std::string(table->VOName()), table);
        ConfigMgr::Instance()->ParseClientConfigs();

        ProtoRegistry::RegisterAll();
        Port<InfoSessionPort>::StandIn(session_);
        PreferencesLoginData login;
        login.basic = JsonUtil::Parse(R"({"USD":0,"credit":100,"gifts_switch":true})");
        login.preferences = JsonUtil::Parse(std::string(preferences));
        login.login_days = 4;
        test::PreferencesLogin().loginData = [login] { return login; };
        test::PreferencesSend().send = [](const BaseC2SJsonProto&) { return true; };
        ModuleMgr::Instance()->RegisterModel("InfoModel", std::make_shared<InfoModel>());
        ModuleMgr::Instance()->RegisterModel("Exchange_CommonModel", std::make_shared<Exchange_CommonModel>());
        RegisterMoreModules();
        ModuleMgr::Instance()->InitModule();
        ModuleMgr::Instance()->StartUpAllModule();
        PlayerBalances::Instance().Init();
        PreferencesMgr* prefs = PreferencesMgr::Instance();
        prefs->Init();
        prefs->StartUp();
        prefs->LoadFromLogin();
        started_ = true;
        SetBalances(0, 0);
        Basic().gifts_switch = true;
    }

    // Modules a test adds to the registry before they start.
    virtual void RegisterMoreModules() {}

    static std::vector<IVOModel*> Tables() {
        return {ExchangeCommonVOModel::Instance(), CardLocalVOModel::Instance(),  ActivityCardVOModel::Instance(),
                ActivityCardMissionVOModel::Instance(), AmazonValueCardVOModel::Instance(),
                CardStatusVOModel::Instance(), AmazonCardVOModel::Instance(), PayPalCardVOModel::Instance(),
                DiamondOutputVOModel::Instance(), DiamondRedeemVOModel::Instance(), FastCardVOModel::Instance(),
                ScratchCondVOModel::Instance()};
    }

    static tovrane::Basic& Basic() { return InfoModel::Current()->EnsureBasic(); }
    static void SetBalances(float payPal, float amazon) {
        auto coins = std::make_shared<SPEC_COIN_Basic>();
        coins->PP = payPal;
        coins->AWS = amazon;
        Basic().SPEC_COIN = coins;
    }
    static PreferencesMgr& Prefs() { return *PreferencesMgr::Instance(); }

    TestPorts ports;
    std::vector<std::string> sent;
    bool offline = false;

private:
    // Online unless the test says otherwise; every send is kept as its text.
    struct Session final : InfoSessionPort {
        explicit Session(EconomyFixture& f) : f(f) {}
        bool IsOfflineBlocked() override { return f.offline; }
        bool Send(const BaseC2SJsonProto& message) override {
            auto text = ProtoCodec::ToJsonText(message);
            f.sent.push_back(text ? *text : std::string("<unregistered>"));
            return true;
        }
        EconomyFixture& f;
    };
    Session session_{*this};
    bool started_ = false;
};

}  // namespace tovrane::test
