/*
 * Feeds the package loader descriptors with known faults and checks that each is refused with a
 * log line naming the file, the path inside it and the reason. The table holds one small
 * descriptor for each fault; a test writes it to a temporary directory, points the resource root
 * there and tries to load it. Loading must give null and leave the packages loaded before usable.
 * Further tests cover the binding of children to groups, text that does not parse as JSON, and the
 * limit on how many faults are logged.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Resources.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GGroup.h"
#include "tests/platform/ui/UITestSupport.h"

namespace tovrane::ui::test {
namespace {

// One row of the table: a descriptor and the complaint it must cause. The rows go roughly from the
// package header to items, children, gears, relations, transitions, scrolling, lists and fonts.
// Many concern references, which must name something that exists and is of the right kind: a sound
// used as an image is refused although the item itself is valid. To add a rule to the loader, add
// a row that breaks just that rule and is otherwise well formed, or another complaint may hide
// whether the new one works.
struct BadCase {
    // Becomes the file name, the argument of AddPackage and the label in failure output, so it
    // must be usable as a file name and differ between rows. It is separate from the "name" inside
    // the descriptor, which is "X" nearly throughout. The rows can share one package id and name
    // because none of them is ever registered.
    const char* name;
    // Written to the file as it stands. The raw strings let JSON quotes go unescaped, and the line
    // breaks in some rows are ordinary JSON white space. Where a fault needs a second party, the
    // row supplies a valid one: "GearPage" has a controller "c1" with page "a", so that the
    // missing page "b" is the fault and not a missing controller. In that row the controllers come
    // after the children, so a gear must be checked against the whole component and not just
    // against what was read before it.
    const char* text;
    // Begins with the path to the fault: list positions count from 0 in square brackets, and items
    // and children add their name in round ones. In "UnknownType" the bad child is the second,
    // hence "items[0](com).children[1](btn_x).type". Controllers, gears, relations and transitions
    // show the position alone. A fault of a whole entry, such as a missing type, ends at the entry
    // without a field. The text may stop before the end of the real message, since it is looked
    // for within a line; "ShortId" and "TrackType" do so.
    const char* fault;  // expected after "Malformed package UI/<name>.json: "
};

// Each descriptor has exactly one fault.
const BadCase kCases[] = {
    {"NotObject", R"([1, 2])", "(descriptor): expected a JSON object"},
    {"ShortId", R"({"id":"abc","name":"X","items":[]})", "id: 'abc' is not a package id of 8"},
    {"NoName", R"({"id":"abcdefgh","items":[]})", "name: missing package name"},
    {"NoItems", R"({"id":"abcdefgh","name":"X"})", "items: expected an array of items"},
    {"ItemType", R"({"id":"abcdefgh","name":"X","items":[{"id":"a","type":"movie","name":"m"}]})",
     "items[0](m).type: 'movie' is not an item type"},
    {"BadGrid", R"({"id":"abcdefgh","name":"X","items":[{"id":"i","type":"image","name":"img","scale9Grid":[1,2,-3,4]}]})",
     "items[0](img).scale9Grid: expected four numbers [x, y, width, height], none negative"},
    {"DupId", R"({"id":"abcdefgh","name":"X","items":[{"id":"a","type":"sound","name":"s1"},
                  {"id":"a","type":"sound","name":"s2"}]})",
     "items[1](s2).id: item id 'a' is used twice"},
    {"UnknownType", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com",
                       "children":[{"type":"text","name":"ok"},{"type":"buton","name":"btn_x"}]}]})",
     "items[0](com).children[1](btn_x).type: unknown type 'buton'"},
    {"MissingType", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com",
                       "children":[{"name":"nameless"}]}]})",
     "items[0](com).children[0](nameless): missing type"},
    {"WrongKind", R"({"id":"abcdefgh","name":"X","items":[
                     {"id":"p","type":"component","name":"com_plain"},
                     {"id":"c","type":"component","name":"com","children":[{"type":"button","name":"b","src":"p"}]}]})",
     "items[1](com).children[0](b).src: child of the wrong kind: item 'p' (com_plain) is made as a "
     "'component', "
     "not a 'button'"},
    {"ImageIsSound", R"({"id":"abcdefgh","name":"X","items":[{"id":"s","type":"sound","name":"snd"},
                        {"id":"c","type":"component","name":"com","children":[{"type":"image","name":"i","src":"s"}]}]})",
     "items[1](com).children[0](i).src: item 's' (snd) is a sound, not an image"},
    {"NoSrc", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com",
                 "children":[{"type":"component","name":"inner"}]}]})",
     "items[0](com).children[0](inner).src: a 'component' child needs"},
    {"MissingItem", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com",
                       "children":[{"type":"component","name":"inner","src":"ui://abcdefghzz"}]}]})",
     "items[0](com).children[0](inner).src: no item 'zz' in this package"},
    {"BadValue", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com",
                    "children":[{"type":"text","name":"t","xy":"here"}]}]})",
     "items[0](com).children[0](t).xy: expected two numbers"},
    {"BadColour", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com",
                     "children":[{"type":"text","name":"t","color":"red"}]}]})",
     "items[0](com).children[0](t).color: 'red' is not a colour"},
    {"BadEnum", R"({"id":"abcdefgh","name":"X","items":[{"id":"b","type":"component","name":"btn",
                   "extension":"button","mode":"toggle"}]})",
     "items[0](btn).mode: 'toggle' is not one of common, check, radio"},
    {"BadExtension", R"({"id":"abcdefgh","name":"X","items":[{"id":"b","type":"component","name":"t",
                        "extension":"text"}]})",
     "items[0](t).extension: 'text' is not a kind a component can be made as"},
    {"NoGroup", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com",
                   "children":[{"type":"text","name":"t","group":"g"},{"type":"text","name":"g"}]}]})",
     "items[0](com).children[0](t).group: child of the wrong kind: no group child named 'g'"},
    {"Cycle", R"({"id":"abcdefgh","name":"X","items":[
                 {"id":"a","type":"component","name":"com_a","children":[{"type":"component","name":"x","src":"b"}]},
                 {"id":"b","type":"component","name":"com_b","children":[{"type":"component","name":"y","src":"a"}]}]})",
     "items[1](com_b): holds itself through 'a'"},
    {"Controller", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com",
                      "controllers":[{"name":"c1","pages":[1,2]}]}]})",
     "items[0](com).controllers[0].pages: expected an array of page names"},
    {"Transition", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com",
                      "transitions":[{"name":"t","duration":-1}]}]})",
     "items[0](com).transitions[0].duration: must not be negative"},
    {"GearController", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com","children":[{"type":"text","name":"t","gears":[{"type":"text","controller":"nope","values":{}}]}]}]})",
     "items[0](com).children[0](t).gears[0].controller: no controller 'nope' in this component"},
    {"GearPage", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com","children":[{"type":"text","name":"t","gears":[{"type":"text","controller":"c1","values":{"b":"x"}}]}],"controllers":[{"name":"c1","pages":["a"]}]}]})",
     "items[0](com).children[0](t).gears[0].values.b: no page 'b' in controller 'c1'"},
    {"GearKind", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com","children":[{"type":"graph","name":"g","gears":[{"type":"text","controller":"c1","values":{"a":"x"}}]}],"controllers":[{"name":"c1","pages":["a"]}]}]})",
     "items[0](com).children[0](g).gears[0].type: child of the wrong kind: a 'graph' child takes no 'text' gear"},
    {"GearValue", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com","children":[{"type":"text","name":"t","gears":[{"type":"xy","controller":"c1","values":{"a":"here"}}]}],"controllers":[{"name":"c1","pages":["a"]}]}]})",
     "items[0](com).children[0](t).gears[0].values.a: expected two numbers"},
    {"GearLook", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com","children":[{"type":"text","name":"t","gears":[{"type":"look","controller":"c1","values":{"a":{"alpha":2}}}]}],"controllers":[{"name":"c1","pages":["a"]}]}]})",
     "items[0](com).children[0](t).gears[0].values.a.alpha: must be within 0..1"},
    {"GearTween", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com","children":[{"type":"text","name":"t","gears":[{"type":"text","controller":"c1","values":{"a":"x"},"tween":{}}]}],"controllers":[{"name":"c1","pages":["a"]}]}]})",
     "items[0](com).children[0](t).gears[0].tween: a 'text' gear cannot tween"},
    {"GearTwice", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com","children":[{"type":"text","name":"t","gears":[{"type":"xy","controller":"c1","values":{}},{"type":"xy","controller":"c1","values":{}}]}],"controllers":[{"name":"c1","pages":["a"]}]}]})",
     "items[0](com).children[0](t).gears[1].type: a second 'xy' gear on one child"},
    {"GearVisible", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com","children":[{"type":"text","name":"t","gears":[{"type":"visible","controller":"c1","pages":["z"]}]}],"controllers":[{"name":"c1","pages":["a"]}]}]})",
     "items[0](com).children[0](t).gears[0].pages: no page 'z' in controller 'c1'"},
    {"RelationSide", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com","children":[{"type":"text","name":"t","relations":[{"target":"","sides":["leftish"]}]}]}]})",
     "items[0](com).children[0](t).relations[0].sides[0]: 'leftish' is not a side"},
    {"RelationTarget", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com","children":[{"type":"text","name":"t","relations":[{"target":"ghost","sides":["left"]}]}]}]})",
     "items[0](com).children[0](t).relations[0].target: no sibling 'ghost'"},
    {"TrackType", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com","children":[],"transitions":[{"name":"t","items":[{"type":"wobble"}]}]}]})",
     "items[0](com).transitions[0].items[0].type: 'wobble' is not one of xy, size"},
    {"TweenNoTo", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com","children":[],"transitions":[{"name":"t","items":[{"type":"xy","duration":1}]}]}]})",
     "items[0](com).transitions[0].items[0].to: a tween needs the value it ends at"},
    {"InstantNoValue", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com","children":[],"transitions":[{"name":"t","items":[{"type":"alpha","time":1}]}]}]})",
     "items[0](com).transitions[0].items[0].value: 'alpha' items need their value"},
    {"TrackTarget", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com","children":[],"transitions":[{"name":"t","items":[{"type":"alpha","target":"ghost","value":1}]}]}]})",
     "items[0](com).transitions[0].items[0].target: no child 'ghost' in this component"},
    {"LabelTwice", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com","children":[],"transitions":[{"name":"t","items":[{"type":"label","label":"L"},{"type":"label","time":1,"label":"L"}]}]}]})",
     "items[0](com).transitions[0].items[1]: label 'L' is used twice in this transition"},
    {"TrackPage", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com","children":[],"controllers":[{"name":"c1","pages":["a"]}],"transitions":[{"name":"t","items":[{"type":"controller","controller":"c1","value":"z"}]}]}]})",
     "items[0](com).transitions[0].items[0].value: no page 'z' in controller 'c1'"},
    {"NestedSelf", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com","children":[],"transitions":[{"name":"t","items":[{"type":"transition","value":"t"}]}]}]})",
     "items[0](com).transitions[0].items[0].value: no other transition 't' in this component"},
    {"TrackSound", R"({"id":"abcdefgh","name":"X","items":[{"id":"i","type":"image","name":"img"},{"id":"c","type":"component","name":"com","transitions":[{"name":"t","items":[{"type":"sound","value":"i"}]}]}]})",
     "items[1](com).transitions[0].items[0].value: item 'i' (img) is an image, not a sound"},
    {"AutoPlayTimes", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com","children":[],"transitions":[{"name":"t","autoPlay":true,"autoPlayTimes":0}]}]})",
     "items[0](com).transitions[0].autoPlayTimes: must be a count above 0, or -1 for endless"},
    {"ScrollDirection", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com","children":[],"scroll":{"direction":"diagonal"}}]})",
     "items[0](com).scroll.direction: 'diagonal' is not one of vertical, horizontal, both"},
    {"ListVirtual", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com","children":[{"type":"list","name":"l","virtual":true}]}]})",
     "items[0](com).children[0](l).virtual: a virtual list needs its defaultItem"},
    {"TreeVirtual", R"({"id":"abcdefgh","name":"X","items":[{"id":"r","type":"component","name":"row"},{"id":"c","type":"component","name":"com","children":[{"type":"tree","name":"tr","defaultItem":"r","virtual":true}]}]})",
     "items[1](com).children[0](tr).virtual: a tree shows all its open nodes; it is not virtual"},
    {"Restrict", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com","children":[{"type":"input","name":"in","restrict":"z-a"}]}]})",
     "items[0](com).children[0](in).restrict: 'z-a' has a range that runs backwards"},
    {"AutoSize", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com","children":[{"type":"text","name":"t","autoSize":"grow"}]}]})",
     "items[0](com).children[0](t).autoSize: 'grow' is not one of none, both, height, shrink"},
    {"FontFile", R"({"id":"abcdefgh","name":"X","items":[{"id":"f","type":"font","name":"fnt"}]})",
     "items[0](fnt).file: a font needs the file of its glyphs"},
    {"FontRef", R"({"id":"abcdefgh","name":"X","items":[{"id":"i","type":"image","name":"img"},{"id":"c","type":"component","name":"com","children":[{"type":"text","name":"t","font":"ui://abcdefghi"}]}]})",
     "items[1](com).children[0](t).font: item 'i' (img) is an image, not a font"},
    {"ButtonSound", R"({"id":"abcdefgh","name":"X","items":[{"id":"i","type":"image","name":"img"},{"id":"b","type":"component","name":"btn","extension":"button","sound":"i"}]})",
     "items[1](btn).sound: item 'i' (img) is an image, not a sound"},
    {"Selected", R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com","children":[],"controllers":[{"name":"c1","pages":["a"],"selected":"zz"}]}]})",
     "items[0](com).controllers[0].selected: expected the name of one of the controller's pages"},
};

// Gives each test a directory of its own with a "UI" folder, the place where the loader looks for
// descriptors below the resource root. A test that writes files there must still call SetRoot
// itself.
class MalformedPackageTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The process id keeps test processes that run at the same time from writing to or
        // deleting each other's files.
        dir_ = std::filesystem::temp_directory_path() / ("tovrane_ui_bad_" + std::to_string(::getpid()));
        // An output stream does not create missing folders, so without this the descriptors would
        // silently not be written.
        std::filesystem::create_directories(dir_ / "UI");
    }
    void TearDown() override {
        // Removes the whole directory with all the files written during the test; a directory that
        // is already gone is not an error.
        std::filesystem::remove_all(dir_);
        UITest::TearDown();
    }
    std::filesystem::path dir_;
};

// For "ShortId" the line looked for is "[UIPackage]Malformed package UI/ShortId.json: id: 'abc' is
// not a package id of 8". All rows run in one test with non-fatal checks, so one failing row does
// not keep the others from being tried.
TEST_F(MalformedPackageTest, EachFaultIsReportedWithItsPathAndAnsweredWithNone) {
    // This has to come before SetRoot: afterwards names are looked up in the temporary directory,
    // which has no such package.
    ASSERT_TRUE(UIPackage::AddPackage("UITest"));
    engine::Resources::SetRoot(dir_.string());
    for (const auto& c : kCases) {
        // The stream is a temporary that ends with this statement, so the file is flushed and
        // closed before the loader reads it.
        std::ofstream(dir_ / "UI" / (std::string(c.name) + ".json")) << c.text;
        // Without clearing, a line left by an earlier row could satisfy a later check, and the
        // failure output would show the wrong line.
        engine::LogSink::Instance().Clear();
        // The row's name is streamed out because the loop would otherwise not tell which
        // descriptor failed.
        EXPECT_EQ(UIPackage::AddPackage(c.name), nullptr) << c.name;
        const std::string expected =
            "[UIPackage]Malformed package UI/" + std::string(c.name) + ".json: " + c.fault;
        // On a failure the first logged line is printed beside the expected one. The empty case is
        // handled apart, since taking the front of an empty container is undefined.
        EXPECT_TRUE(Logged(expected)) << c.name << "\nexpected: " << expected << "\ngot: "
                                      << (engine::LogSink::Instance().Lines().empty()
                                              ? std::string("(nothing)")
                                              : engine::LogSink::Instance().Lines().front().text);
    }
    // The good package loaded before is untouched and still makes its components.
    EXPECT_EQ(UIPackage::GetPackages().size(), 1u);
    // The resource root still points to the temporary directory, so this component is built from
    // the package already in memory.
    auto main = UIPackage::CreateObject("UITest", "com_main");
    ASSERT_TRUE(main);
    EXPECT_EQ(main->As<GComponent>()->numChildren(), 13);
}

// The descriptor mixes one proper binding, "t" in "g", with a group in itself and two groups in
// each other. Unlike the rows of the table it loads successfully: the bad bindings are dropped one
// by one and the rest of the component is made.
TEST_F(MalformedPackageTest, GroupsBindToTheNamedGroupWhateverTheSortingOrder) {
    // A sorted child moves away from its descriptor index; the binding must still follow the names.
    std::ofstream(dir_ / "UI" / "Sorted.json") << R"({"id":"abcdefgh","name":"Sorted","items":[
        {"id":"c","type":"component","name":"com","children":[
            {"type":"text","name":"t","sortingOrder":1,"group":"g"},
            {"type":"group","name":"g"},
            {"type":"group","name":"h","group":"h"},
            {"type":"group","name":"p","group":"q"},
            {"type":"group","name":"q","group":"p"}]}]})";
    engine::Resources::SetRoot(dir_.string());
    ASSERT_TRUE(UIPackage::AddPackage("Sorted"));
    auto com = UIPackage::CreateObject("Sorted", "com");
    ASSERT_TRUE(com);
    auto main = com->As<GComponent>();
    // Children are fetched by name because the sorting order places "t" elsewhere than first,
    // where the descriptor has it.
    auto text = main->GetChild("t");
    auto g = main->GetChild<GGroup>("g");
    ASSERT_TRUE(text && g);
    // Taking the group by the descriptor's index after sorting would have bound "t" to another
    // child.
    EXPECT_EQ(text->group(), g);
    EXPECT_EQ(g->group(), nullptr);
    // Groups that would hold themselves are refused with a line, not followed for ever.
    EXPECT_EQ(main->GetChild("h")->group(), nullptr);
    EXPECT_TRUE(Logged("Sorted/com: child 'h' cannot be in group 'h', which is in it"));
    // Of the pair, "p" is bound to "q" first, which is still allowed. Putting "q" in "p" would
    // close the ring, so that second binding is the one refused.
    EXPECT_TRUE(Logged("Sorted/com: child 'q' cannot be in group 'p', which is in it"));
    // No group here is hidden, so every child must count as shown. A ring among the groups would
    // show up here too, as a question that never gets its answer.
    for (const auto& child : main->children()) EXPECT_TRUE(child->IsShownByGroup()) << child->name();
}

TEST_F(MalformedPackageTest, BrokenJsonIsReportedWithItsPath) {
    // The root is not redirected in this test, so the file comes from the resources the base
    // fixture uses and not from the temporary directory.
    EXPECT_EQ(UIPackage::AddPackage("UIBad"), nullptr);
    // The expected text stops after the file name, so the test does not depend on how the parser
    // words its complaint.
    EXPECT_TRUE(Logged("[UIPackage]Malformed package UI/UIBad.json: "));
    // A failed load must not stand in the way of the next one.
    EXPECT_TRUE(UIPackage::AddPackage("UITest"));
}

// Forty children with the same unknown type give forty faults in a single load, enough to pass the
// limit on logged lines.
TEST_F(MalformedPackageTest, ManyFaultsAreCappedInTheLog) {
    std::string children;
    // The comma goes in front of each entry but the first, since JSON allows none after the last.
    // The entries are named "n0" to "n39".
    for (int i = 0; i < 40; ++i)
        children += std::string(i ? "," : "") + R"({"type":"nope","name":"n)" + std::to_string(i) + "\"}";
    // The text is put together from three parts: the opening down to the children's bracket, the
    // forty entries, and the brackets that close the children, the component, the items and the
    // package.
    std::ofstream(dir_ / "UI" / "Many.json")
        << R"({"id":"abcdefgh","name":"X","items":[{"id":"c","type":"component","name":"com","children":[)"
        << children << "]}]}";
    engine::Resources::SetRoot(dir_.string());
    // The cap affects the log alone; the package is refused as with a single fault.
    EXPECT_EQ(UIPackage::AddPackage("Many"), nullptr);
    // Twenty faults are written out and one closing line sums up the rest: 20 + 1 = 21 errors.
    EXPECT_EQ(ErrorCount(), 21u);
    // The remainder is 40 - 20 = 20, so changing the number of children or the cap changes this
    // text as well.
    EXPECT_TRUE(Logged("20 more faults"));
}

}  // namespace
}  // namespace tovrane::ui::test
