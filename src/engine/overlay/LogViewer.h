#pragma once

#include <deque>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/overlay/Overlay.h"

namespace dusk {

/// Shows the end of the log and the frame rate over the game. F9 opens and closes it.
class LogViewer : public Overlay {
public:
    /// Makes a closed viewer that is kept across scene loads.
    static Ref<LogViewer> Create();

    void Awake() override;
    void Update() override;
    void Draw(DrawList& list) override;

    bool IsOpen() const { return mLabel->GetNode()->IsActiveSelf(); }
    void SetOpen(bool open);

private:
    void Hear(Log::Level level, std::string_view line);

    Ref<Text> mLabel;
    Ref<Node> mFrameRate;
    /// Any thread may log.
    std::mutex mMutex;
    std::deque<std::string> mLines;
    Log::Listener mListener{[this](Log::Level level, std::string_view line) { Hear(level, line); }};
};

}  // namespace dusk
