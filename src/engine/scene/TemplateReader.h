#pragma once

#include "engine/scene/Template.h"

namespace dusk {

/// Reads a template's XML into nodes and components, with its parameters filled in and the templates it uses expanded.
TemplateNode ReadTemplate(const Template::Source& source, const Template::Library& library, Problems& problems);

}  // namespace dusk
