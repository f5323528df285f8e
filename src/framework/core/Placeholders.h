#pragma once

#include "engine/scene/Node.h"

// Classes without behaviour, for trying things out in a scene. Nothing in the game depends on them.
namespace dusk {

struct PlayerFormatData;

class BaseData {
public:
    virtual ~BaseData() = default;
    virtual void OnUpdate() {}
    virtual void Init() {}

protected:
    BaseData() = default;
};

struct TestClass {
    std::string myString;
    Ref<Node> go;
    std::string go_id;
    Vec3 somePosition{0};
    Color color;
    std::vector<int> myArray{2, 43, 12};
};

class TestCompression : public Component {};

class JobParall : public Component {};

class BuildingList : public Component {
public:
    std::vector<std::shared_ptr<PlayerFormatData>> buildingList;
};

}  // namespace dusk
