/*
 * Checks that ModuleRegister fills the manager from the module table with the right names, order,
 * counts and classes. The lists below are compared with the table and the name constants, then
 * with the keys the manager reports after RegisterAll. A name without a class of its own gets a
 * placeholder; a test that wants a real class hands ModuleFactory a creator first and then
 * registers, and the real class takes over the same slot. The fixture resets the factory and the
 * manager, so creators don't carry over to the next test.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "services/module/DemoCoinsUI.h"
#include "services/module/ModelNames.h"
#include "services/module/ModuleNames.h"
#include "services/module/ModulePlaceholders.h"
#include "services/module/ModuleRegister.h"
#include "services/module/ModuleTable.h"
#include "tests/services/module/ModuleTestSupport.h"

namespace tovrane::test {
namespace {

// The registration table as the app's documentation lists it, kept apart from the code's table.
const std::vector<std::string_view> kModels{
    "ChooseItemModel", "ExchangeMain_amazon_gwModel", "Exchange_amazon_gwModel", "ExchangeEmail_CommonModel",
    "ExchangePeople_CommonModel", "ExchangeRecord_CommonModel", "ExchangeRule_CommonModel",
    "ExchangeScroll_CommonModel", "ExchangeSuccess_CommonModel", "Exchange_CommonModel",
    "Exchange_DiamondModel", "ExchangeMain_gwModel", "Exchange_gwModel", "NewMakeup_InviteModel", "VIPModel",
    "ExchangeMoneyModel", "GameOverModel", "GuidanceModel", "MainModel", "PauseModel", "RewardReceiveModel",
    "SettingModel", "TopModel", "ActivityModel", "BroadcastModel", "CheckInModel",
    "GPCardCongratulationModel", "GPCardExchangeModel", "PayPalTrialModel", "PayPalTrialFriendsModel",
    "RaffleModel", "GiftCardModel", "PayPalCardModel", "TaskAchievementConfigModel", "InfoModel",
    "LoginModel", "NetTimerModel", "NetworkErrorModel",
};
// Sixty windows against 57 window controllers: DemoCoinsUI, ExchangeEmail_IndonesiaUI and
// RewardBigReceiveUI have no controller named after them.
const std::vector<std::string_view> kUITypes{
    "DemoCoinsUI", "ChooseItemUI", "ExchangeMain_amazon_gwUI", "ExchangeEmail_CommonUI",
    "ExchangeEmail_IndonesiaUI", "ExchangePeople_CommonUI", "ExchangeRecord_CommonUI",
    "ExchangeRule_CommonUI", "ExchangeScroll_CommonUI", "ExchangeSuccess_CommonUI", "Exchange_DiamondUI",
    "ExchangeMain_gwUI", "NewMakeup_InviteUI", "VIPUI", "ExchangeMoneyUI", "GameOverUI", "GuidanceUI",
    "MainUI", "PauseUI", "RewardBigReceiveUI", "RewardReceiveUI", "SettingUI", "TopUI", "ActivityUI",
    "GetVerifyCodeUI", "CountryListDialogUI", "VerifyCodeUI", "BasicInfoUI", "BroadcastUI", "CheckInUI",
    "CommonCongratulationUI", "GameLoadingUI", "ReconnectUI", "UpdataUI", "WaterMaskUI",
    "GPCardCongratulationUI", "GPCardExchangeUI", "InviteUI", "ReferralCodeUI", "LoadingUI", "NetworkErrorUI",
    "PayPalTrialUI", "PayPalTrialFriendsUI", "PPRedeemUI", "LotteryRankUI", "RaffleRewardPopUI",
    "RaffleRulesUI", "TicketBannerUI", "RaffleUI", "FeedBackUI", "FullRateUI", "RateUsUI", "GiftWalletUI",
    "RedeemLoginUI", "RedeemUI", "RewardTransitionUI", "TaskAchievenmentUI", "TipsUI", "WakeUpRuleUI",
    "WakeUpUI",
};
// Order matters here as in the other lists: it becomes the registration order, and the manager
// walks controllers in it.
const std::vector<std::string_view> kCtrls{
    "HalvenorSDKCtrl", "ChooseItemCtrl", "ExchangeMain_amazon_gwCtrl", "Exchange_amazon_gwCtrl",
    "ExchangeEmail_CommonCtrl", "ExchangePeople_CommonCtrl", "ExchangeRecord_CommonCtrl",
    "ExchangeRule_CommonCtrl", "ExchangeScroll_CommonCtrl", "ExchangeSuccess_CommonCtrl",
    "Exchange_CommonCtrl", "Exchange_DiamondCtrl", "ExchangeMain_gwCtrl", "Exchange_gwCtrl", "VIPCtrl",
    "ExchangeMoneyCtrl", "GameOverCtrl", "MainCtrl", "PauseCtrl", "RewardReceiveCtrl", "SettingCtrl",
    "TopCtrl", "ChannelMsg_CommonCtrl", "CommonInitCtrl", "PreferencesDataReadyCtrl", "RaffleCtrl",
    "RedeemCtrl", "TaskAchievementCtrl", "HeartBeatCtrl", "IAPCtrl", "InfoCtrl", "InterstitialCtrl",
    "LangueCtrl", "LangueGameCtrl", "LoginCtrl", "ModuleControlCtrl", "NetTimerCtrl", "NetworkErrorCtrl",
    "OfflineTimeCtrl", "ReconnectCtrl", "StatisticCtrl", "UserSessionCtrl", "WeakNetworkCtrl",
};
// Each name is a window name plus "Ctrl", so a new entry needs its window in kUITypes as well.
const std::vector<std::string_view> kUICtrls{
    "ChooseItemUICtrl", "ExchangeMain_amazon_gwUICtrl", "ExchangeEmail_CommonUICtrl",
    "ExchangePeople_CommonUICtrl", "ExchangeRecord_CommonUICtrl", "ExchangeRule_CommonUICtrl",
    "ExchangeScroll_CommonUICtrl", "ExchangeSuccess_CommonUICtrl", "Exchange_DiamondUICtrl",
    "ExchangeMain_gwUICtrl", "NewMakeup_InviteUICtrl", "VIPUICtrl", "ExchangeMoneyUICtrl", "GameOverUICtrl",
    "GuidanceUICtrl", "MainUICtrl", "PauseUICtrl", "RewardReceiveUICtrl", "SettingUICtrl", "TopUICtrl",
    "ActivityUICtrl", "GetVerifyCodeUICtrl", "CountryListDialogUICtrl", "VerifyCodeUICtrl", "BasicInfoUICtrl",
    "BroadcastUICtrl", "CheckInUICtrl", "CommonCongratulationUICtrl", "GameLoadingUICtrl", "ReconnectUICtrl",
    "UpdataUICtrl", "WaterMaskUICtrl", "GPCardCongratulationUICtrl", "GPCardExchangeUICtrl", "InviteUICtrl",
    "ReferralCodeUICtrl", "LoadingUICtrl", "NetworkErrorUICtrl", "PayPalTrialUICtrl",
    "PayPalTrialFriendsUICtrl", "PPRedeemUICtrl", "LotteryRankUICtrl", "RaffleRewardPopUICtrl",
    "RaffleRulesUICtrl", "TicketBannerUICtrl", "RaffleUICtrl", "FeedBackUICtrl", "FullRateUICtrl",
    "RateUsUICtrl", "GiftWalletUICtrl", "RedeemLoginUICtrl", "RedeemUICtrl", "RewardTransitionUICtrl",
    "TaskAchievenmentUICtrl", "TipsUICtrl", "WakeUpRuleUICtrl", "WakeUpUICtrl",
};

// The manager reports its keys as strings, so the lists are copied into the same type for
// comparison.
std::vector<std::string> Texts(const std::vector<std::string_view>& names) {
    return {names.begin(), names.end()};
}

// N differs from table to table; as a vector, a table of the wrong length fails the comparison
// instead of the build.
template <std::size_t N>
std::vector<std::string_view> View(const std::array<std::string_view, N>& names) {
    return {names.begin(), names.end()};
}

class ModuleRegisterTest : public ModuleFixture {
protected:
    // Creators have to be in place before this runs, as it is here that each table name is turned
    // into a real object or a placeholder.
    static void RegisterAll() {
        ModuleRegister::RegisterModels();
        ModuleRegister::RegisterUITypes();
        ModuleRegister::RegisterCtrls();
        ModuleRegister::RegisterUICtrls();
    }
};

// These record their hooks and the placeholders leave no events, so a test can tell from Events
// which modules are real.
class RealRaffleModel : public RecordingModel {};
class RealLoginCtrl : public RecordingCtrl {};
class RealTipsUICtrl : public RecordingUICtrl {};
// No base class is needed, as a window is registered by its type alone.
struct RealLoadingUI {};

TEST_F(ModuleRegisterTest, TableHoldsEveryEntryInOrder) {
    EXPECT_EQ(View(ModuleTable::Models), kModels);
    EXPECT_EQ(View(ModuleTable::UITypes), kUITypes);
    EXPECT_EQ(View(ModuleTable::Ctrls), kCtrls);
    EXPECT_EQ(View(ModuleTable::UICtrls), kUICtrls);
    // The name lists are held to the same contents as the table, so an entry added to one alone
    // fails here.
    EXPECT_EQ(View(ModelNames::All), kModels);
    EXPECT_EQ(View(CtrlNames::All), kCtrls);
    EXPECT_EQ(View(UICtrlNames::All), kUICtrls);
    EXPECT_EQ(ModelNames::RaffleModel, "RaffleModel");
    EXPECT_EQ(CtrlNames::HalvenorSDKCtrl, "HalvenorSDKCtrl");
    // Keys match letter by letter: this spelling differs from TaskAchievementCtrl in kCtrls, so
    // changing one to match the other breaks lookups by the old key.
    EXPECT_EQ(UICtrlNames::TaskAchievenmentUICtrl, "TaskAchievenmentUICtrl");
}

TEST_F(ModuleRegisterTest, KeysAreUniqueWithinEachList) {
    for (const auto* list : {&kModels, &kUITypes, &kCtrls, &kUICtrls}) {
        std::set<std::string_view> unique(list->begin(), list->end());
        // A set drops duplicates, so a repeated name makes it smaller. Registering a name twice
        // replaces the first module, so a duplicate would lose one silently.
        EXPECT_EQ(unique.size(), list->size());
    }
}

TEST_F(ModuleRegisterTest, EveryWindowCtrlOwnsTheWindowOfItsName) {
    std::set<std::string_view> windows(kUITypes.begin(), kUITypes.end());
    for (auto uiCtrl : kUICtrls) {
        // Dropping the four letters of "Ctrl" gives the window: "VIPUICtrl" has 9 characters, the
        // first 5 are kept, and "VIPUI" is looked up. Windows without a controller aren't noticed
        // by this check.
        std::string window(uiCtrl.substr(0, uiCtrl.size() - 4));
        EXPECT_TRUE(windows.contains(window)) << uiCtrl;
    }
}

TEST_F(ModuleRegisterTest, RegistersAllModulesWithTheirCountsAndOrder) {
    RegisterAll();
    EXPECT_EQ(Mgr().ModelCount(), 38u);
    EXPECT_EQ(Mgr().UITypeCount(), 60u);
    EXPECT_EQ(Mgr().CtrlCount(), 43u);
    EXPECT_EQ(Mgr().UICtrlCount(), 57u);
    EXPECT_EQ(Mgr().ModelKeys(), Texts(kModels));
    EXPECT_EQ(Mgr().UITypeKeys(), Texts(kUITypes));
    EXPECT_EQ(Mgr().CtrlKeys(), Texts(kCtrls));
    EXPECT_EQ(Mgr().UICtrlKeys(), Texts(kUICtrls));

    BaseModel* login = Mgr().GetModel("LoginModel");
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->modelName, "LoginModel");
    EXPECT_EQ(Mgr().GetCtrl("RaffleCtrl")->ctrlName, "RaffleCtrl");
    // Registration leaves a controller enabled but not constructed; construction waits for Init.
    EXPECT_TRUE(Mgr().GetCtrl("RaffleCtrl")->isEnabled);
    EXPECT_FALSE(Mgr().GetCtrl("RaffleCtrl")->IsConstructed());
    EXPECT_EQ(Mgr().GetUICtrl("LoadingUICtrl")->ctrlName, "LoadingUICtrl");
    // ChooseItemUI has no type of its own registered, so its key leads to the shared placeholder
    // type.
    EXPECT_EQ(Mgr().GetUIType("ChooseItemUI"), std::type_index(typeid(PlaceholderUI)));
    EXPECT_EQ(Mgr().GetUIType("LoadingUICtrl"), std::nullopt) << "a window and its controller never share a key";
}

TEST_F(ModuleRegisterTest, DemoCoinsUIIsAComponentTypeNotAWindow) {
    // Holds before the test registers anything, so the factory already knows the real type.
    EXPECT_FALSE(ModuleFactory::IsPlaceholder(ModuleKind::UIType, "DemoCoinsUI"));
    RegisterAll();
    auto type = Mgr().GetUIType("DemoCoinsUI");
    ASSERT_TRUE(type);
    EXPECT_EQ(*type, std::type_index(typeid(DemoCoinsUI)));
    static_assert(std::is_base_of_v<engine::Component, DemoCoinsUI>);
    EXPECT_EQ(Mgr().GetUICtrl("DemoCoinsUICtrl"), nullptr) << "no controller owns it";
}

TEST_F(ModuleRegisterTest, RealClassesReplacePlaceholdersUnderTheSameName) {
    EXPECT_TRUE(ModuleFactory::IsPlaceholder(ModuleKind::Model, "RaffleModel"));
    EXPECT_TRUE(ModuleFactory::RegisterModel<RealRaffleModel>("RaffleModel"));
    EXPECT_TRUE(ModuleFactory::RegisterCtrl<RealLoginCtrl>("LoginCtrl"));
    EXPECT_TRUE(ModuleFactory::RegisterUICtrl<RealTipsUICtrl>("TipsUICtrl"));
    EXPECT_TRUE(ModuleFactory::RegisterUIType<RealLoadingUI>("LoadingUI"));
    // Registering the creator is enough to change the answer; RegisterAll hasn't run yet.
    EXPECT_FALSE(ModuleFactory::IsPlaceholder(ModuleKind::Model, "RaffleModel"));
    RegisterAll();

    EXPECT_NE(Mgr().GetModel<RealRaffleModel>("RaffleModel"), nullptr);
    EXPECT_NE(Mgr().GetCtrl<RealLoginCtrl>("LoginCtrl"), nullptr);
    EXPECT_NE(Mgr().GetUICtrl<RealTipsUICtrl>("TipsUICtrl"), nullptr);
    EXPECT_EQ(Mgr().GetUIType("LoadingUI"), std::type_index(typeid(RealLoadingUI)));
    // CheckInModel is still a placeholder, so asking for it as RealRaffleModel gives null instead
    // of a wrongly typed pointer.
    EXPECT_EQ(Mgr().GetModel<RealRaffleModel>("CheckInModel"), nullptr);
    EXPECT_EQ(Mgr().ModelKeys(), Texts(kModels));
    EXPECT_EQ(Mgr().CtrlKeys(), Texts(kCtrls));
    EXPECT_EQ(Mgr().UICtrlCount(), 57u);

    // The real modules run in their table slots among the placeholders.
    Mgr().Init();
    Mgr().StartUpAllModule();
    // All 138 modules (38 + 43 + 57) go through Init and StartUpAllModule, but only the three real
    // ones record: 3 constructs, 9 init events and 3 start-ups, 15 in all.
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            "RaffleModel.OnConstruct", "LoginCtrl.OnConstruct", "TipsUICtrl.OnConstruct",
                            "RaffleModel.AddListener", "RaffleModel.AddServerListener", "RaffleModel.OnInit",
                            "LoginCtrl.AddListener", "LoginCtrl.AddServerListener", "LoginCtrl.OnInit",
                            "TipsUICtrl.AddListener", "TipsUICtrl.AddServerListener", "TipsUICtrl.OnInit",
                            "RaffleModel.OnStartUp", "LoginCtrl.OnStartUp", "TipsUICtrl.OnStartUp"}));
}

TEST_F(ModuleRegisterTest, FactoryRefusesNamesOutsideTheTable) {
    EXPECT_FALSE(ModuleFactory::RegisterModel<RealRaffleModel>("RaffleModelX"));
    EXPECT_FALSE(ModuleFactory::RegisterCtrl<RealLoginCtrl>("LoginModel")) << "a model name is not a controller";
    // The name is in the table this time; the null creator is what gets refused, with its own
    // message.
    EXPECT_FALSE(ModuleFactory::RegisterModelCreator("RaffleModel", nullptr));
    EXPECT_EQ(ErrorLines(), (std::vector<std::string>{"[ModuleFactory]Model RaffleModelX Is Not In The Module Table",
                                                      "[ModuleFactory]Ctrl LoginModel Is Not In The Module Table",
                                                      "[ModuleFactory]Model RaffleModel Has No Creator"}));
    RegisterAll();
    // RaffleModelX added no 39th model and LoginModel no 44th controller.
    EXPECT_EQ(Mgr().ModelCount(), 38u);
    EXPECT_EQ(Mgr().CtrlCount(), 43u);
}

TEST_F(ModuleRegisterTest, CreatorGivingNoneLeavesThePlaceholder) {
    // A creator that returns null must not leave a hole in the table: the placeholder fills the
    // slot, the count stays at 38 and an error is logged.
    ModuleFactory::RegisterModelCreator("RaffleModel", [] { return std::shared_ptr<BaseModel>(); });
    RegisterAll();
    EXPECT_NE(Mgr().GetModel("RaffleModel"), nullptr);
    EXPECT_EQ(Mgr().ModelCount(), 38u);
    EXPECT_TRUE(HasError("[ModuleFactory]Model RaffleModel Creator Gave None"));
}

TEST_F(ModuleRegisterTest, RunningAgainReplacesEveryEntryWithoutDisposingTheOld) {
    // A recording class is used so that a hook run on the old object during the second RegisterAll
    // would show in Events.
    ModuleFactory::RegisterModel<RealRaffleModel>("RaffleModel");
    RegisterAll();
    BaseModel* first = Mgr().GetModel("RaffleModel");
    BaseCtrl* firstCtrl = Mgr().GetCtrl("LoginCtrl");
    RegisterAll();
    EXPECT_NE(Mgr().GetModel("RaffleModel"), first);
    EXPECT_NE(Mgr().GetCtrl("LoginCtrl"), firstCtrl);
    EXPECT_EQ(Mgr().ModelCount(), 38u);
    EXPECT_TRUE(Events().empty());

    // Only the new object takes part in the phases.
    Mgr().Init();
    Mgr().DisposeAllModule();
    // Each hook appears once; two RaffleModel objects in the walk would give every line twice.
    EXPECT_EQ(Events(), (std::vector<std::string>{"RaffleModel.OnConstruct", "RaffleModel.AddListener",
                                                  "RaffleModel.AddServerListener", "RaffleModel.OnInit",
                                                  "RaffleModel.RemoveListener", "RaffleModel.RemoveServerListener",
                                                  "RaffleModel.OnDispose"}));
}

TEST_F(ModuleRegisterTest, WholeLifecycleRunsOverTheTableAndSurvivesARestart) {
    RegisterAll();
    // The full order of calls from start to shutdown; DisposeAllModule empties the module tables
    // before Dispose drops the manager itself.
    Mgr().Init();
    Mgr().StartUp();
    Mgr().StartUpAllModule();
    Mgr().AllModuleReadData();
    Mgr().AllModuleGameStart();
    Mgr().DisposeAllModule();
    Mgr().DisposeBefore();
    Mgr().Dispose();
    for (const char* line : {"[ModuleMgr]InitModule", "[ModuleMgr]StartUpAllModule", "[ModuleMgr]AllModuleReadData",
                             "[ModuleMgr]AllModuleGameStart"}) {
        EXPECT_TRUE(HasLine(line)) << line;
    }
    // A complete run over placeholders logs no error, neither while registering nor while shutting
    // down.
    EXPECT_TRUE(ErrorLines().empty());

    // Mgr() now reaches a new manager, so the tables fill from empty and IsInit is false until
    // Init is called again.
    RegisterAll();
    EXPECT_EQ(Mgr().ModelCount(), 38u);
    EXPECT_EQ(Mgr().UITypeCount(), 60u);
    EXPECT_FALSE(Mgr().IsInit());
}

}  // namespace
}  // namespace tovrane::test
