/*
 * Asks the current platform for the picture size, and captures the screen by recording its draw
 * list at once while leaving the rendering to the texture's source function.
 */
#include "engine/render/Screen.h"

#include "engine/render/Device.h"
#include "engine/render/DrawList.h"

namespace dusk {

Vec2 ScreenSize() { return Platform::Current().ScreenSize(); }

TexturePtr CaptureScreen() {
    auto frame = std::make_shared<Frame>();
    DrawList().Record(*frame);
    const Viewport picture = Platform::Current().Picture();
    return std::make_shared<Texture>("screen", picture.width, picture.height, true, [frame, picture](Device& device) {
        return device.Render(*frame, picture.width, picture.height);
    });
}

}  // namespace dusk
