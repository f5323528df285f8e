/*
 * Reads a particle system's settings from attributes into plain fields, which ParticleSystem then
 * consults as it spawns, places and draws. The curves among them are keyed from 0 to 1, as shares
 * of a particle's life.
 */
#include "engine/anim/Emitter.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Attributes.h"

namespace dusk {

bool ParseAttribute(std::string_view text, Spread& spread) {
    const std::size_t sign = text.find('~');
    // Without a '~' both ends parse the whole text, so "3" gives 3 to 3, while "2~5" is split. If
    // the second half fails, `least` has already been changed.
    return ParseAttribute(text.substr(0, sign), spread.least) &&
           ParseAttribute(sign == text.npos ? text : text.substr(sign + 1), spread.most);
}

void Emitter::Load(Attributes& attributes) {
    attributes("sprite", sprite);
    attributes("additive", additive);
    attributes("burst", burst);
    attributes("rate", rate);
    attributes("duration", duration);
    attributes("delay", delay);
    attributes("prewarm", prewarm);
    attributes("area", area);
    attributes("radius", radius);
    attributes("trail", trail);
    attributes("life", life);
    attributes("angle", angle);
    attributes("speed", speed);
    attributes("gravity", gravity);
    attributes("drag", drag);
    attributes("sway", sway);
    attributes("width", width);
    attributes("aspect", aspect);
    attributes("turn", turn);
    attributes("spin", spin);
    attributes("align", align);
    attributes("grow", grow);
    attributes("alpha", alpha);
    attributes("color", color);
}

}  // namespace dusk
