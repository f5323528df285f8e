/*
 * Starts the engine and builds a stage from the templates asked for. Each is instantiated
 * inactive, given an overlay canvas if it is a widget, and then switched on, so that the canvas is
 * there before the template becomes active. A camera is added if there is no main one by then, and
 * Dress at last fills in texts and switches nodes by name.
 */
#include "playtest/Show.h"

#include "engine/assets/TemplateAsset.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/Localize.h"
#include "tables/TableData.h"

namespace dusk {
namespace {

constexpr std::string_view kKeyMark = "i#";
constexpr int kOrderStep = 50;

// Whatever holds a camera is taken for a scene, as is a template whose graphics are all WorldText
// or that has none; these get no canvas here.
bool IsWidget(const Node& root) {
    const auto isOnCanvas = [](const Ref<Graphic>& graphic) { return !graphic.As<WorldText>(); };
    return !root.GetComponentInChildren<Camera>() &&
           std::ranges::any_of(root.GetComponentsInChildren<Graphic>(), isOnCanvas);
}

/// Gives a window the canvas that the game would, and puts a smaller widget in the middle of one.
void PutOnCanvas(const Ref<Node>& root, int order) {
    Ref<Node> holder = root;
    // A root that has a size but no canvas goes inside a new parent that carries the canvas; any
    // other root carries it itself.
    if (root->Size() != Vec2(0) && !root->GetComponent<Canvas>()) {
        holder = Node::Create("Canvas", root->Parent());
        root->SetParent(holder);
    }
    const Ref<Canvas> canvas = holder->GetOrAddComponent<Canvas>();
    canvas->SetMode(CanvasMode::Overlay);
    canvas->sortingOrder = order;
}

void AddCamera(const Showing& showing) {
    const Ref<Camera> camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->backgroundColor = Color::Rgb(0x2A2F42);
    // A zoom of 2 halves the height that the camera sees, so things look twice as large.
    camera->orthographicSize /= showing.zoom;
    camera->GetNode()->SetPosition({showing.lookAt.first, showing.lookAt.second});
}

Ref<Node> Require(const Node& stage, const std::string& name) {
    Ref<Node> node = stage.Find(name);
    if (!node) throw std::runtime_error("there is no node named " + name);
    return node;
}

// The order of the steps matters: a node named in both lists ends up on, and a text given by the
// caller replaces the localized one.
void Dress(const Node& stage, const Showing& showing) {
    for (const Ref<Text>& text : stage.GetComponentsInChildren<Text>()) {
        const std::string& name = text->GetNode()->Name();
        if (name.starts_with(kKeyMark)) text->SetText(Localize(name.substr(kKeyMark.size())));
    }
    for (const std::string& name : showing.off) Require(stage, name)->SetActive(false);
    for (const std::string& name : showing.on) {
        const Ref<Node> node = Require(stage, name);
        node->SetActive(true);
        if (const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>()) group->alpha = 1;
    }
    for (const std::string& pair : showing.texts) {
        const std::string name = pair.substr(0, pair.find('='));
        const Ref<Text> text = Require(stage, name)->GetComponentInChildren<Text>();
        // Without a '=' the name is the whole pair, and the substr below would start past its end.
        // In "Title=a=b" the first '=' splits, so the name is Title and the text is a=b.
        if (!text || name == pair) throw std::runtime_error("cannot fill in " + pair);
        text->SetText(pair.substr(name.size() + 1));
    }
}

}  // namespace

void Show(Driver& driver, const Showing& showing) {
    driver.StartEngine();
    Assets& assets = Service<Assets>();
    Font::SetDefault(assets.Find<Font>("Yan_Song_Ti_Chinese_SDF"));
    Service<LanguageHooks>().language = [language = driver.Machine().language] { return language; };
    TableData::Instance().LoadTables();
    // Test fixtures can be shown too. They come after the tables, which they would hide.
    const std::filesystem::path fixtures = assets.Folder().parent_path() / "test-packages";
    if (std::filesystem::exists(fixtures)) assets.AddFolder(fixtures);

    const Ref<Node> stage = Node::Create("Stage");
    int order = 0;
    for (const std::string& name : showing.templates) {
        const std::shared_ptr<Template> content = assets.Find<Template>(name);
        if (!content) throw std::runtime_error("there is no template named " + name);
        const Ref<Node> root = content->InstantiateInactive(stage);
        if (IsWidget(*root)) PutOnCanvas(root, order += kOrderStep);
        root->SetActive(true);
    }
    if (!Camera::Main()) AddCamera(showing);
    Dress(*stage, showing);
}

}  // namespace dusk
