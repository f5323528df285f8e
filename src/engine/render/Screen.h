#pragma once

#include "engine/render/Texture.h"

namespace dusk {

/// The size of the picture in pixels. Its shape is always between 16:9 and 21:9.
Vec2 ScreenSize();

/// The screen as the scenes would draw it now. It is rasterised only if it is itself ever drawn.
TexturePtr CaptureScreen();

}  // namespace dusk
