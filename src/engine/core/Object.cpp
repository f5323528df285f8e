/*
 * Shortens type names for messages and words the error for following an empty or destroyed
 * reference.
 */
#include "engine/core/Object.h"

#include <boost/core/demangle.hpp>

#include "engine/core/Ref.h"

namespace dusk {

std::string TypeName(const std::type_info& type) {
    std::string name = boost::core::demangle(type.name());
    for (const std::string_view noise : {"dusk::", "(anonymous namespace)::"}) {
        // Removes every occurrence, also inside template arguments: dusk::Event<dusk::Rect>
        // becomes Event<Rect>.
        for (auto at = name.find(noise); at != std::string::npos; at = name.find(noise)) name.erase(at, noise.size());
    }
    return name;
}

void ThrowDeadRef(const std::type_info& pointerType, bool wasSet) {
    throw DeadRef(std::string(wasSet ? "followed a destroyed " : "followed an empty ") + TypeName(pointerType));
}

}  // namespace dusk
