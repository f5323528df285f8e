/*
 * Adds up, at each call, what buffers and artifacts give to one attribute.
 */
#include "battle/rules/CharacterAttr.h"

namespace dusk {

// The tighter of two limits, where 0 sets none: 0 and 15 give 15, 10 and 15 give 10.
int CharacterAttr::hit_max() const {
    const auto [low, high] = std::minmax({Property.hit_max, FromBuffers(AttrEnum::HitMax)});
    return high <= 0 ? 0 : low != 0 ? low : high;
}

int CharacterAttr::FromBuffers(AttrEnum attribute) const {
    int sum = 0;
    for (const BufferPtr& buffer : bufferList) sum += buffer->GetProperty(attribute);
    return sum;
}

int CharacterAttr::FromArtifacts(AttrEnum attribute) const {
    return Util::GetArtifactProperty(static_cast<int>(attribute), Property.Weapons);
}

}  // namespace dusk
