/*
 * Gives the animation tests a shared fixture: Build turns markup into a live tree, keeps it in
 * mRoot and returns the wanted component, and an Ear added to that root logs its notices.
 */
#pragma once

#include "engine/anim/Notice.h"
#include "engine/scene/Template.h"
#include "support/engine/EngineTest.h"

namespace dusk {

class AnimTest : public EngineTest {
protected:
    /// Writes down the notices that reach its node.
    struct Ear : Component, NoticeReceiver {
        bool OnNotice(std::string_view name, std::span<const float> arguments) override {
            heard += name;
            for (const float argument : arguments) heard += fmt::format(" {}", argument);
            heard += ";";
            // Comes after the text is complete, since the node goes at once.
            if (name == "Vanish") GetNode()->DestroyNow();
            return true;
        }
        std::string heard;
    };

    template <class T>
    Ref<T> Build(const std::string& xml) {
        mRoot = Template::Parse({"test.xml", "<Node>" + xml + "</Node>"})->Instantiate();
        return mRoot->GetComponentInChildren<T>();
    }

    Ref<Node> mRoot;
};

}  // namespace dusk
