/*
 * Indexes the tree below a template's root once, then serves lookups by name from that index. A
 * binding goes through Require, which asks Item and raises a fault with the owner's type on a
 * miss, while Optional goes straight to Find and stays silent.
 */
#include "framework/windows/Binder.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace dusk {

ChildMap::ChildMap(const Node& root) {
    std::vector<const Node*> parents{&root};
    // The list grows while it is walked, hence the index: push_back may move the elements. The
    // walk goes level by level and try_emplace keeps the first entry, so the shallowest name wins.
    // The root itself is not entered.
    for (size_t i = 0; i < parents.size(); ++i) {
        for (const auto& child : parents[i]->ChildList()) {
            mChildren.try_emplace(child->Name(), child.get());
            parents.push_back(child.get());
        }
    }
}

Ref<Node> ChildMap::Find(std::string_view path) const {
    if (const auto found = mChildren.find(path); found != mChildren.end()) return found->second;
    // The last slash splits the path: "Hero/TxtHP" finds "Hero" here by recursion, then asks that
    // node for "TxtHP".
    const size_t slash = path.rfind('/');
    const Ref<Node> ancestor = slash == path.npos ? nullptr : Find(path.substr(0, slash));
    return ancestor ? ancestor->Find(path.substr(slash + 1)) : nullptr;
}

Ref<Node> ChildMap::Item(std::string_view path) const {
    Ref<Node> child = Find(path);
    if (!child) Log::Error("Can't find node [{}]", path);
    return child;
}

void Binder::Click(std::string_view name, Delegate<> handler) const {
    Ref<Button> button;
    (*this)(button, name);
    if (button) button->onClick += std::move(handler);
}

Ref<Node> Binder::Require(std::string_view name) const {
    Ref<Node> child = mChildren.Item(name);
    if (!child) Log::Fault("{}:{} not found", TypeName(mOwner), name);
    return child;
}

void Binder::ReportMissing(std::string_view name, const std::type_info& component) const {
    Log::Fault("{}:{} has no {}", TypeName(mOwner), name, TypeName(component));
}

}  // namespace dusk
