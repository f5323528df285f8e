/*
 * Parses small XML templates, turns them into nodes and checks the results: the order of component
 * notices, which nodes survive a scene change, rectangle layout, reuse of templates and the
 * reporting of mistakes. The probe component writes each notice into a trace held as a service,
 * and the tests read and empty that trace between steps. Templates used by name come from a small
 * library inside the parse helper.
 */
#include <gmock/gmock.h>

#include "engine/scene/Attributes.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "support/engine/EngineTest.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Trace {
    std::string text;
};

class Probe : public Component {
public:
    void Load(Attributes& attributes) override {
        attributes("value", value);
        attributes("partner", partner);
    }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    int value = 0;
    Ref<Node> partner;

private:
    void Note(const char* notice) { Service<Trace>().text += GetNode()->Name() + "." + notice + " "; }
};
DUSK_COMPONENT(Probe);

struct SceneTest : EngineTest {
    static std::shared_ptr<Template> Parse(std::string xml, Problems* problems = nullptr) {
        const auto library = [](const std::string& name) -> std::optional<Template::Source> {
            // This template uses itself, so parsing has to notice the loop instead of expanding it
            // without end.
            if (name == "Loop") return Template::Source{"loop.xml", R"(<Node><Use template="Loop"/></Node>)"};
            if (name != "Kit") return std::nullopt;
            // The width has a default of 50 and is put into the size, so a use with width 70
            // measures (70, 10).
            return Template::Source{"kit.xml", R"(<Node size="$width,10"><params width="50" value=""/>
                <Probe name="Label" value="$value"/><Node name="Body"/></Node>)"};
        };
        return Template::Parse({"test.xml", std::move(xml)}, library, problems);
    }
    // Reading also empties the trace, so each check sees only the notices since the one before.
    static std::string Notices() { return std::exchange(Service<Trace>().text, ""); }
};

TEST_F(SceneTest, NoticesComeInOrderAndOnlyOnceActive) {
    const Ref<Node> root = Parse(R"(<Probe name="A"><Probe name="B"/></Probe>)")->InstantiateInactive();
    Step();
    EXPECT_EQ(Notices(), "");
    root->SetActive(true);
    // Awake goes from the children up, and OnEnable from the parent down.
    EXPECT_EQ(Notices(), "B.awake A.awake A.enable B.enable ");
    Step();
    EXPECT_EQ(Notices(), "A.start B.start A.update B.update ");

    const Ref<Node> child = root->Find("B");
    child->SetActive(false);
    child->SetActive(true);
    // Destruction waits for the step: B still gets one update before it is disabled and destroyed,
    // and the reference holds until then. Being enabled again does not bring a second start.
    child->Destroy();
    EXPECT_TRUE(child);
    Step();
    EXPECT_EQ(Notices(), "B.disable B.enable A.update B.update B.disable B.destroy ");
    EXPECT_FALSE(child);
    EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(SceneTest, ALoneSceneDestroysAllButTheKeptAtOnce) {
    Scenes& scenes = Service<Scenes>();
    const auto content = Parse("<Node/>");
    const Ref<Node> first = scenes.Load("First", *content);
    const Ref<Node> added = scenes.Load("Added", *content, SceneMode::Added);
    // The kept node begins as a child of the first scene, so it has to survive the destruction of
    // its parent.
    const Ref<Node> kept = Node::Create("Keeper", first);
    kept->KeepAcrossScenes();
    scenes.Load("Second", *content);
    EXPECT_FALSE(first);
    EXPECT_FALSE(added);
    EXPECT_EQ(scenes.Find("Keeper"), kept);
    // Using a reference to a destroyed node as a parent throws instead of making a node without
    // one.
    EXPECT_THROW(Node::Create("Orphan", first), DeadRef);
}

TEST_F(SceneTest, RectanglesFollowTheirAnchors) {
    const Ref<Node> root = Parse(R"(<Node size="200,100" pos="10,0" scale="2">
        <Node name="Bar" anchor="stretch-top" pivot="top" margin="10,0,30,0" size="0,20"/></Node>)")
                               ->Instantiate();
    const Ref<Node> bar = root->Find("Bar");
    // The root spans -190 to 210 after scaling. The margins of 10 and 30 count double, giving -170
    // to 150, and the height of 20 becomes 40, from 60 up to the top at 100.
    EXPECT_EQ(bar->WorldBounds(), (Rect{{-170, 60}, {150, 100}}));
    root->SetWidth(100);
    EXPECT_EQ(bar->WorldBounds(), (Rect{{-70, 60}, {50, 100}}));

    const Vec2 before = bar->Position();
    // The bar keeps its place in the world on moving, so it has to take on the scale of 2 that it
    // had from its old parent.
    bar->SetParent(Node::Create("Elsewhere"), true);
    EXPECT_EQ(bar->Position(), before);
    EXPECT_EQ(bar->Scale(), Vec2(2));
}

TEST_F(SceneTest, AUsedTemplateTakesParametersOverridesAndChildren) {
    const Ref<Node> root = Parse(R"(<Node>
        <Use template="Kit" name="One" width="70" value="3"><Node name="Extra" into="Body"/></Use>
        <Use template="Kit" name="Two"><set node="Label" value="4" pos="1,2" partner="Body"/></Use></Node>)")
                               ->Instantiate();
    EXPECT_EQ(root->Find("One")->Size(), Vec2(70, 10));
    EXPECT_EQ(root->FindChild("One/Label")->GetComponent<Probe>()->value, 3);
    EXPECT_TRUE(root->FindChild("One/Body/Extra"));

    const Ref<Node> clone = root->Find("Two")->Clone(root);
    const Ref<Probe> probe = clone->GetComponentInChildren<Probe>();
    EXPECT_EQ(probe->value, 4);
    EXPECT_EQ(probe->GetNode()->LocalPosition(), Vec2(1, 2));
    // The reference must lead to the clone's own Body, not to that of the node it was copied from.
    EXPECT_EQ(probe->partner, clone->Find("Body"));
}

TEST_F(SceneTest, MistakesAreReportedWithFileAndLine) {
    EXPECT_THAT(Parse("<Node>\n<Nope/>\n<Probe valve='1' partner='Nobody'/></Node>")->Check(),
                ElementsAre("test.xml:2: unknown tag <Nope>", HasSubstr("test.xml:3: <Probe> bad partner"),
                            "test.xml:3: <Probe> has no attribute valve"));
    // In turn an unclosed node, no text, an unknown template and one that uses itself. Each gives
    // no template and exactly one problem.
    for (const char* broken : {"<Node><Node></Node>", "", "<Use template='Missing'/>", "<Use template='Loop'/>"}) {
        Problems problems;
        EXPECT_EQ(Parse(broken, &problems), nullptr) << broken;
        EXPECT_THAT(problems, ElementsAre(HasSubstr(".xml:1: ")));
    }
}

}  // namespace
}  // namespace dusk
