/*
 * Pins down how ModuleMgr runs its modules through their phases: construct, init, start up, read
 * data, game start, dispose. SetUp registers two recording modules of each kind, a test drives the
 * manager, and the events they leave are compared with the exact order expected, either whole or
 * for one hook through Of. Lookups, exclusion by name, switching controllers on and off, resetting
 * models and registering during a walk are checked against the same events and the manager's log
 * lines. Init comes first in the tests that follow a module's hooks.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "tests/services/module/ModuleTestSupport.h"

namespace tovrane::test {
namespace {

using Strings = std::vector<std::string>;

class ModuleMgrTest : public ModuleFixture {
protected:
    void SetUp() override {
        // The base resets the manager, so it has to run before anything is registered.
        ModuleFixture::SetUp();
        Mgr().RegisterModel("M1", std::make_shared<RecordingModel>());
        Mgr().RegisterModel("M2", std::make_shared<RecordingModel>());
        Mgr().RegisterCtrl("C1", std::make_shared<RecordingCtrl>());
        Mgr().RegisterCtrl("C2", std::make_shared<RecordingCtrl>());
        Mgr().RegisterUICtrl("U1", std::make_shared<RecordingUICtrl>());
        Mgr().RegisterUICtrl("U2", std::make_shared<RecordingUICtrl>());
    }

    // Events of one hook, in the order the modules ran it.
    static Strings Of(std::string_view hook) {
        Strings out;
        // The dot makes the whole hook name match: for "OnInit" the suffix is ".OnInit", and
        // "M1.OnInit" gives "M1".
        std::string suffix(1, '.');
        suffix.append(hook);
        for (const auto& e : Events()) {
            if (e.ends_with(suffix)) out.push_back(e.substr(0, e.find('.')));
        }
        return out;
    }
};

// Registration order within each kind, with models before controllers before window controllers; a
// phase that reaches every module once gives this list.
const Strings kAll{"M1", "M2", "C1", "C2", "U1", "U2"};

TEST_F(ModuleMgrTest, InitConstructsEveryModuleBeforeInitialisingAny) {
    Mgr().Init();

    // Six OnConstruct events, then three per module, 24 in all: a module's OnInit can count on
    // every other module being constructed, but not on later ones being initialised.
    const Strings expected{
        "M1.OnConstruct",       "M2.OnConstruct",    "C1.OnConstruct",       "C2.OnConstruct",
        "U1.OnConstruct",       "U2.OnConstruct",    "M1.AddListener",       "M1.AddServerListener",
        "M1.OnInit",            "M2.AddListener",    "M2.AddServerListener", "M2.OnInit",
        "C1.AddListener",       "C1.AddServerListener", "C1.OnInit",         "C2.AddListener",
        "C2.AddServerListener", "C2.OnInit",         "U1.AddListener",       "U1.AddServerListener",
        "U1.OnInit",            "U2.AddListener",    "U2.AddServerListener", "U2.OnInit"};
    EXPECT_EQ(Events(), expected);
    EXPECT_TRUE(Mgr().IsInit());
    EXPECT_TRUE(HasLine("[ModuleMgr]InitModule"));
    EXPECT_TRUE(Mgr().GetCtrl("C1")->IsConstructed());
}

TEST_F(ModuleMgrTest, LaterPhasesWalkModelsThenCtrlsThenUICtrlsAndLog) {
    Mgr().Init();
    Mgr().StartUp();
    EXPECT_TRUE(Of("OnStartUp").empty()) << "the manager's own start-up leaves the modules alone";

    struct Phase {
        void (ModuleMgr::*run)();
        const char* hook;
        const char* line;
    };
    const Phase phases[] = {
        {&ModuleMgr::StartUpAllModule, "OnStartUp", "[ModuleMgr]StartUpAllModule"},
        {&ModuleMgr::AllModuleReadData, "OnReadData", "[ModuleMgr]AllModuleReadData"},
        {&ModuleMgr::AllModuleGameStart, "OnGameStart", "[ModuleMgr]AllModuleGameStart"},
    };
    for (const auto& phase : phases) {
        SCOPED_TRACE(phase.hook);
        EXPECT_FALSE(HasLine(phase.line));
        (Mgr().*phase.run)();
        EXPECT_EQ(Of(phase.hook), kAll);
        EXPECT_TRUE(HasLine(phase.line));
    }
}

TEST_F(ModuleMgrTest, DisposeAllModuleDisposesInOrderAndEmptiesTheModuleTables) {
    Mgr().RegisterUIType("W", std::type_index(typeid(int)));
    Mgr().Init();
    Events().clear();

    Mgr().DisposeAllModule();

    // Each module drops both kinds of listener before its own OnDispose, and finishes before the
    // next one starts.
    const Strings expected{"M1.RemoveListener", "M1.RemoveServerListener", "M1.OnDispose",
                           "M2.RemoveListener", "M2.RemoveServerListener", "M2.OnDispose",
                           "C1.RemoveListener", "C1.RemoveServerListener", "C1.OnDispose",
                           "C2.RemoveListener", "C2.RemoveServerListener", "C2.OnDispose",
                           "U1.RemoveListener", "U1.RemoveServerListener", "U1.OnDispose",
                           "U2.RemoveListener", "U2.RemoveServerListener", "U2.OnDispose"};
    EXPECT_EQ(Events(), expected);

    EXPECT_EQ(Mgr().GetModel("M1"), nullptr);
    EXPECT_EQ(Mgr().GetCtrl("C1"), nullptr);
    EXPECT_EQ(Mgr().GetUICtrl("U1"), nullptr);
    EXPECT_TRUE(HasError("[ModuleMgr]No Have This Model M1"));
    EXPECT_TRUE(HasError("[ModuleMgr]No Have This Ctrl C1"));
    EXPECT_TRUE(HasError("[ModuleMgr]No Have This UICtrl U1"));
    // Window types stay registered.
    EXPECT_EQ(Mgr().GetUIType("W"), std::type_index(typeid(int)));
}

TEST_F(ModuleMgrTest, FailedLookupsLogTheirTextsAndAnswerNone) {
    EXPECT_EQ(Mgr().GetModel("Nope"), nullptr);
    EXPECT_EQ(Mgr().GetUIType("Nope"), std::nullopt);
    EXPECT_EQ(Mgr().GetCtrl("Nope"), nullptr);
    EXPECT_EQ(Mgr().GetUICtrl("Nope"), nullptr);
    // Whole texts are compared, so the spacing and capitals of the window type message, which
    // differ from the other three, matter.
    const Strings expected{"[ModuleMgr]No Have This Model Nope", "[ModuleMgr] No Have this UI Nope",
                           "[ModuleMgr]No Have This Ctrl Nope", "[ModuleMgr]No Have This UICtrl Nope"};
    EXPECT_EQ(ErrorLines(), expected);
}

TEST_F(ModuleMgrTest, NamesAreCaseSensitive) {
    EXPECT_NE(Mgr().GetModel("M1"), nullptr);
    EXPECT_EQ(Mgr().GetModel("m1"), nullptr);
}

TEST_F(ModuleMgrTest, TypedLookupAnswersNoneForAnotherClass) {
    EXPECT_NE(Mgr().GetModel<RecordingModel>("M1"), nullptr);
    EXPECT_NE(Mgr().GetUICtrl<RecordingUICtrl>("U1"), nullptr);
    // C1 exists but is a RecordingCtrl, so the typed lookup gives null and logs a different text
    // from the one for a missing name.
    EXPECT_EQ(Mgr().GetCtrl<RecordingUICtrl>("C1"), nullptr);
    EXPECT_TRUE(HasError("[ModuleMgr]Ctrl C1 Is Not The Requested Class"));
}

TEST_F(ModuleMgrTest, RegisteringANameAgainReplacesItInPlace) {
    // Made while the first M1 is still registered, so the two objects can't share an address and
    // the pointer comparison below holds. The old pointer is only compared, never followed.
    auto replacement = std::make_shared<RecordingModel>();
    BaseModel* old = Mgr().GetModel("M1");
    Mgr().RegisterModel("M1", replacement);

    EXPECT_EQ(Mgr().GetModel("M1"), replacement.get());
    EXPECT_NE(Mgr().GetModel("M1"), old);
    // M1 keeps its first place instead of moving to the end, so replacing a module doesn't change
    // the order of the phases.
    EXPECT_EQ(Mgr().ModelKeys(), (Strings{"M1", "M2"}));
    EXPECT_EQ(replacement->modelName, "M1");
    EXPECT_EQ(Mgr().GetCtrl("C1")->ctrlName, "C1");
    EXPECT_EQ(Mgr().GetUICtrl("U2")->ctrlName, "U2");
}

TEST_F(ModuleMgrTest, ExcludedCtrlOnlyReadsData) {
    // The names take effect in Init, after SetUp has registered the modules, and one list serves
    // controllers and window controllers alike.
    AppSetting::ExcludedCtrlNames = {"C1", "U2"};
    Mgr().Init();
    Mgr().StartUpAllModule();
    Mgr().AllModuleReadData();
    Mgr().AllModuleGameStart();
    Mgr().DisposeAllModule();

    Strings c1, u2;
    for (const auto& e : Events()) {
        if (e.starts_with("C1.")) c1.push_back(e);
        if (e.starts_with("U2.")) u2.push_back(e);
    }
    // Being switched off stops construct, init, start-up, game start and dispose, but data is
    // still read.
    EXPECT_EQ(c1, Strings{"C1.OnReadData"});
    EXPECT_EQ(u2, Strings{"U2.OnReadData"});
    EXPECT_EQ(Of("OnInit"), (Strings{"M1", "M2", "C2", "U1"}));
}

TEST_F(ModuleMgrTest, ExcludedCtrlIsSwitchedOffAndNotConstructed) {
    AppSetting::ExcludedCtrlNames = {"C1"};
    Mgr().Init();
    auto* c1 = Mgr().GetCtrl("C1");
    EXPECT_FALSE(c1->isEnabled);
    EXPECT_FALSE(c1->IsConstructed());
}

TEST_F(ModuleMgrTest, CtrlAlreadySwitchedOffIsLeftAlone) {
    Mgr().GetCtrl("C2")->isEnabled = false;
    Mgr().Init();
    Mgr().StartUpAllModule();
    EXPECT_EQ(Of("OnConstruct"), (Strings{"M1", "M2", "C1", "U1", "U2"}));
    EXPECT_EQ(Of("OnStartUp"), (Strings{"M1", "M2", "C1", "U1", "U2"}));
    EXPECT_FALSE(Mgr().GetCtrl("C2")->isEnabled);
}

TEST_F(ModuleMgrTest, SetCtrlActiveOnARunningCtrlChangesNothing) {
    Mgr().Init();
    Events().clear();
    Mgr().SetCtrlActive("C1", true);
    Mgr().SetUICtrlActive("U1", true);
    EXPECT_TRUE(Events().empty());
}

TEST_F(ModuleMgrTest, SetCtrlActiveOffThenOnRunsDisposeThenConstructInitStartUp) {
    Mgr().Init();
    Events().clear();

    Mgr().SetCtrlActive("C1", false);
    EXPECT_EQ(Events(), (Strings{"C1.RemoveListener", "C1.RemoveServerListener", "C1.OnDispose"}));
    EXPECT_FALSE(Mgr().GetCtrl("C1")->isEnabled);
    EXPECT_FALSE(Mgr().GetCtrl("C1")->IsConstructed());

    Events().clear();
    // A second switch-off runs nothing, so OnDispose isn't repeated on a controller already
    // disposed.
    Mgr().SetCtrlActive("C1", false);
    EXPECT_TRUE(Events().empty());

    Mgr().SetCtrlActive("C1", true);
    // Switching on ends with OnStartUp even though StartUpAllModule never ran here, so a
    // controller started late catches up that far and no further: OnReadData and OnGameStart don't
    // run.
    EXPECT_EQ(Events(), (Strings{"C1.OnConstruct", "C1.AddListener", "C1.AddServerListener", "C1.OnInit",
                                 "C1.OnStartUp"}));
    EXPECT_TRUE(Mgr().GetCtrl("C1")->isEnabled);
    EXPECT_TRUE(Mgr().GetCtrl("C1")->IsConstructed());
}

TEST_F(ModuleMgrTest, SetUICtrlActiveStopsAndStartsAWindowCtrl) {
    Mgr().Init();
    Events().clear();
    Mgr().SetUICtrlActive("U2", false);
    Mgr().SetUICtrlActive("U2", true);
    EXPECT_EQ(Events(), (Strings{"U2.RemoveListener", "U2.RemoveServerListener", "U2.OnDispose", "U2.OnConstruct",
                                 "U2.AddListener", "U2.AddServerListener", "U2.OnInit", "U2.OnStartUp"}));
}

TEST_F(ModuleMgrTest, ExcludedCtrlCanBeStartedAtRunTime) {
    AppSetting::ExcludedCtrlNames = {"C1"};
    Mgr().Init();
    Events().clear();
    Mgr().SetCtrlActive("C1", true);
    EXPECT_EQ(Events(), (Strings{"C1.OnConstruct", "C1.AddListener", "C1.AddServerListener", "C1.OnInit",
                                 "C1.OnStartUp"}));
}

TEST_F(ModuleMgrTest, ActivatingAMissingModuleOnlyLogs) {
    Mgr().SetCtrlActive("X", true);
    Mgr().SetUICtrlActive("Y", false);
    Mgr().ResetModel("Z");
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(ErrorLines(), (Strings{"[ModuleMgr]No Have This Ctrl X", "[ModuleMgr]No Have This UICtrl Y",
                                     "[ModuleMgr]No Have This Model Z"}));
}

TEST_F(ModuleMgrTest, ResetModelDisposesThenInitialisesOneModel) {
    Mgr().Init();
    Events().clear();
    Mgr().ResetModel("M2");
    // A reset is dispose then init: OnConstruct doesn't run again, unlike when a controller is
    // switched off and on, and neither does OnStartUp. The model's own OnReset hook isn't part of
    // it.
    EXPECT_EQ(Events(), (Strings{"M2.RemoveListener", "M2.RemoveServerListener", "M2.OnDispose", "M2.AddListener",
                                 "M2.AddServerListener", "M2.OnInit"}));
    EXPECT_TRUE(Of("OnReset").empty());
}

TEST_F(ModuleMgrTest, ResetAllModelResetsEveryModelInOrder) {
    Mgr().Init();
    Events().clear();
    Mgr().ResetAllModel();
    EXPECT_EQ(Of("OnDispose"), (Strings{"M1", "M2"}));
    EXPECT_EQ(Of("OnInit"), (Strings{"M1", "M2"}));
    // Of shows only the order within one hook. Each reset leaves six events, so M1 fills indexes 0
    // to 5, and index 5 being its OnInit shows that M1 is done before M2 is disposed.
    EXPECT_EQ(Events().front(), "M1.RemoveListener");
    EXPECT_EQ(Events()[5], "M1.OnInit");
}

TEST_F(ModuleMgrTest, ManagerDisposeDropsTheInstanceAndItsTables) {
    ModuleMgr* old = ModuleMgr::Instance();
    Mgr().Dispose();
    EXPECT_EQ(old->ModelCount(), 0u);
    ModuleMgr* fresh = ModuleMgr::Instance();
    EXPECT_NE(fresh, old);
    EXPECT_EQ(fresh->CtrlCount(), 0u);
    EXPECT_FALSE(fresh->IsInit());
}

// A module registered by a hook waits for the next phase; the walk neither skips nor repeats.
class RegisteringModel : public RecordingModel {
protected:
    // Adds a new name and replaces one that the walk has already passed, both from inside the
    // walk.
    void OnStartUp() override {
        RecordingModel::OnStartUp();
        ModuleMgr::Instance()->RegisterModel("Late", std::make_shared<RecordingModel>());
        ModuleMgr::Instance()->RegisterModel("M1", std::make_shared<RecordingModel>());
    }
};

TEST_F(ModuleMgrTest, ModulesRegisteredDuringAPhaseWaitForTheNextPhase) {
    // Takes the M2 slot, so when its OnStartUp runs M1 has had its turn and the controllers
    // haven't.
    Mgr().RegisterModel("M2", std::make_shared<RegisteringModel>());
    Mgr().Init();
    Mgr().StartUpAllModule();
    EXPECT_EQ(Of("OnStartUp"), kAll);
    EXPECT_EQ(Mgr().ModelKeys(), (Strings{"M1", "M2", "Late"}));
    Mgr().AllModuleReadData();
    // Late runs last among the models but before the controllers. The M1 here is the replacement,
    // registered after Init had already run.
    EXPECT_EQ(Of("OnReadData"), (Strings{"M1", "M2", "Late", "C1", "C2", "U1", "U2"}));
}

class ThrowingCtrl : public RecordingCtrl {
protected:
    void OnGameStart() override { throw std::runtime_error("boom"); }
};

TEST_F(ModuleMgrTest, AHookThatThrowsLeavesThePhase) {
    Mgr().RegisterCtrl("C1", std::make_shared<ThrowingCtrl>());
    Mgr().Init();
    EXPECT_THROW(Mgr().AllModuleGameStart(), std::runtime_error);
    // C1 throws without recording, and C2, U1 and U2 are never reached: a phase doesn't catch, so
    // one failing hook stops the rest. The log line is written after the walk, so it is missing
    // too.
    EXPECT_EQ(Of("OnGameStart"), (Strings{"M1", "M2"}));
    EXPECT_FALSE(HasLine("[ModuleMgr]AllModuleGameStart"));
}

TEST_F(ModuleMgrTest, NullModulesAreNotRegistered) {
    Mgr().RegisterModel("N", nullptr);
    Mgr().RegisterCtrl("N", nullptr);
    Mgr().RegisterUICtrl("N", nullptr);
    // The two of each kind from SetUp remain, so a null adds no entry under N.
    EXPECT_EQ(Mgr().ModelCount(), 2u);
    EXPECT_EQ(Mgr().CtrlCount(), 2u);
    EXPECT_EQ(Mgr().UICtrlCount(), 2u);
}

}  // namespace
}  // namespace tovrane::test
