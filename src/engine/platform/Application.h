#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/platform/Platform.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

namespace dusk {

class Device;

/// One life of a game on a platform: it joins the frame loop to input and drawing. Destroying it quits the game and
/// ends every service, after which another may be made.
class Application : public Object {
public:
    /// A device from an earlier life on the same display keeps what it compiled, which takes long on a slow GL.
    explicit Application(Platform& platform, std::shared_ptr<Device> device = nullptr);
    ~Application() override;

    /// Steps and shows frames until the game or the player asks to quit.
    void Run();
    /// One frame with nothing drawn.
    void Step();
    /// One frame, sorted and batched but not rasterised.
    const Frame& StepAndRecord();
    /// One frame, drawn and read back.
    Bitmap StepAndShoot();

private:
    void Record();
    Device& GetDevice();

    Platform& mPlatform;
    DrawList mDrawList;
    Frame mFrame;
    bool mRecording = false;
    std::shared_ptr<Device> mDevice;
};

}  // namespace dusk
