#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Node.h"

#include <map>

namespace dusk {

/// The descendants of a node by name. Where a name repeats, the shallowest wins.
class ChildMap {
public:
    ChildMap() = default;
    explicit ChildMap(const Node& root);

    /// A name, or several such as "Hero/TxtHP", each somewhere below the one before. Empty when there is none.
    Ref<Node> Find(std::string_view path) const;
    /// `Find`, and an error in the log when there is none.
    Ref<Node> Item(std::string_view path) const;

private:
    std::map<std::string, Ref<Node>, std::less<>> mChildren;
};

/// Fills the fields of a window or a view from its template. A missing child or component is a fault that names the
/// owner and the child, and leaves the field empty.
class Binder {
public:
    /// `owner` only names the culprit in the log.
    Binder(const Ref<Node>& root, const std::type_info& owner) : mChildren(*root), mOwner(owner) {}

    /// Binds a `Ref<Node>` to the child, and any other `Ref` to the child's component of that type.
    template <class T>
    void operator()(Ref<T>& field, std::string_view name) const {
        const Ref<Node> child = Require(name);
        field = From<T>(child);
        if (child && !field) ReportMissing(name, typeid(T));
    }
    /// Binds numbered children: `bind(mStars, "Star", 3)` takes "Star1" to "Star3".
    template <class T>
    void operator()(std::vector<Ref<T>>& fields, std::string_view prefix, int count) const {
        fields.resize(count);
        for (int i = 0; i < count; ++i) (*this)(fields[i], std::string(prefix) + std::to_string(i + 1));
    }
    /// For a child or component that only some templates have.
    template <class T>
    void Optional(Ref<T>& field, std::string_view name) const {
        field = From<T>(mChildren.Find(name));
    }
    /// Adds the component to the child if the template has none.
    template <class T>
    void Add(Ref<T>& field, std::string_view name) const {
        const Ref<Node> child = Require(name);
        field = child ? child->GetOrAddComponent<T>() : nullptr;
    }
    /// Has the child's `Button` call the handler: `bind.Click("BtnOk", {this, &Window::OnOk})`.
    void Click(std::string_view name, Delegate<> handler) const;

    const ChildMap& Children() const { return mChildren; }

private:
    template <class T>
    static Ref<T> From(const Ref<Node>& child) {
        if constexpr (std::is_same_v<T, Node>) {
            return child;
        } else {
            return child ? child->GetComponent<T>() : nullptr;
        }
    }
    Ref<Node> Require(std::string_view name) const;
    void ReportMissing(std::string_view name, const std::type_info& component) const;

    ChildMap mChildren;
    const std::type_info& mOwner;
};

}  // namespace dusk
