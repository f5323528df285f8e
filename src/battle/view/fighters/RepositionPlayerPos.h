#pragma once

#include "engine/scene/Node.h"

namespace dusk {

/// A place where a fighter stands.
class IGetPlayerPosition {
public:
    virtual Vec2 GetPosition() const = 0;
    virtual void MovePositionByDelta(Vec2 delta) = 0;
    virtual void EnableStage(bool enable) = 0;

protected:
    ~IGetPlayerPosition() = default;
};

/// Such a place in a backdrop; its parent is the fighter's stage. It files itself with the battle under `NodeName`.
class RepositionPlayerPos : public Component, public IGetPlayerPosition {
public:
    void Load(Attributes& attributes) override;
    void Awake() override;

    Vec2 GetPosition() const override { return GetNode()->Position(); }
    void MovePositionByDelta(Vec2 delta) override;
    void EnableStage(bool enable) override { GetNode()->Parent()->SetActive(enable); }

private:
    std::string NodeName;
};

}  // namespace dusk
