#include "framework/widgets/ControlLook.h"

#include "engine/anim/Tint.h"
#include "engine/scene/Node.h"

namespace dusk {

namespace {

/// Grey enough to read as not ready beside a lit control, light enough to keep its label and price readable.
constexpr Color kUnready = Color::Rgb(0x8C8494);

}  // namespace

void ShowReady(Node& control, bool ready) { control.GetOrAddComponent<Tint>()->color = ready ? Color() : kUnready; }

bool LooksReady(const Node& control) {
    const Ref<Tint> tint = control.GetComponent<Tint>();
    return !tint || tint->color == Color();
}

}  // namespace dusk
