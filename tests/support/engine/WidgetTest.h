#pragma once

#include "engine/input/HitTest.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/Template.h"
#include "support/engine/EngineTest.h"

namespace dusk {

/// Builds widgets from XML, and works them with a finger. Points are pixels from the middle of a 1920 x 1080 screen.
class WidgetTest : public EngineTest {
protected:
    WidgetTest() { Platform::Use(mPlatform); }
    ~WidgetTest() override { Services::Shutdown(); }

    /// The XML is the content of the root, which is a canvas unless `rootTag` says otherwise.
    void Build(const std::string& xml, const std::string& rootTag = "Canvas") {
        mRoot = Template::Parse({"test", fmt::format("<{0} name='Root'>{1}</{0}>", rootTag, xml)})->Instantiate();
        Frames();
    }
    Ref<Node> N(std::string_view name) const { return mRoot->Find(name); }
    template <class T>
    Ref<T> Get(std::string_view name) const {
        return N(name)->GetComponent<T>();
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            mPlatform.BeginFrame();
            Step();
        }
    }
    void Send(InputEvent event) {
        mPlatform.Post(std::move(event));
        Frames();
    }
    Vec2 OnScreen(Vec2 point) const { return mPlatform.ScreenSize() / 2.f + point * mPlatform.ScreenSize().y / 1080.f; }
    void Press(Vec2 point) { Send({InputEvent::Kind::PointerDown, OnScreen(point), true}); }
    void Move(Vec2 point) { Send({InputEvent::Kind::PointerMove, OnScreen(point), true}); }
    void Release(Vec2 point) { Send({InputEvent::Kind::PointerUp, OnScreen(point), true}); }
    void Tap(Vec2 point) {
        Press(point);
        Release(point);
    }
    std::string NameAt(Vec2 point) const {
        const Hit hit = HitTest(OnScreen(point));
        return hit ? hit.node->Name() : "";
    }

    HeadlessPlatform mPlatform;
    Ref<Node> mRoot;
    /// Owns the test's handlers.
    Scope mScope;
};

}  // namespace dusk
