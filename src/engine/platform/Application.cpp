#include "engine/platform/Application.h"

#include <climits>

#include "engine/core/FrameLoop.h"
#include "engine/core/Services.h"
#include "engine/render/Device.h"

namespace dusk {
namespace {

constexpr int kMiddleQualityRows = 1080;

}  // namespace

Application::Application(Platform& platform, std::shared_ptr<Device> device)
    : mPlatform(platform), mDevice(std::move(device)) {
    Platform::Use(platform);
    platform.CancelQuit();
    Service<FrameLoop>().On(Phase::Draw) += {this, &Application::Record};
}

// Textures go before the device, so that they can still give their memory back.
Application::~Application() {
    Services::Shutdown();
    mFrame = {};
}

void Application::Run() {
    // No frame begins once the game is to end: one may take a while, as while the first scene loads.
    while (!mPlatform.QuitRequested() && !mPlatform.IsEndRequested()) {
        const Frame& frame = StepAndRecord();
        // Not shown once the game is to end: the first frame shown starts the display, which takes a while.
        if (mPlatform.QuitRequested() || mPlatform.IsEndRequested()) break;
        GetDevice().Show(frame, mPlatform.Picture(), mPlatform.QualityLevel() == 2 ? INT_MAX : kMiddleQualityRows);
        mPlatform.Present();
    }
}

void Application::Step() { Service<FrameLoop>().Step(mPlatform.BeginFrame()); }

const Frame& Application::StepAndRecord() {
    mRecording = true;
    Step();
    mRecording = false;
    return mFrame;
}

Bitmap Application::StepAndShoot() {
    const Frame& frame = StepAndRecord();
    return GetDevice().Picture(frame, mPlatform.Picture().width, mPlatform.Picture().height);
}

void Application::Record() {
    if (mRecording) mDrawList.Record(mFrame);
}

Device& Application::GetDevice() {
    if (!mDevice) {
        mPlatform.OpenDisplay();
        mDevice = std::make_shared<Device>();
    }
    return *mDevice;
}

}  // namespace dusk
