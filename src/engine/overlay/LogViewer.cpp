/*
 * Keeps the newest log lines and, while open, shows them with the frame rate over a dark shade.
 * Lines arrive through `Hear` on the thread that logs and wait in a deque under the mutex, also
 * while the viewer is closed; `Update` joins them into the label's text on the game's side.
 * Whether it is open is held in the label node's active flag alone, which `SetOpen` switches
 * together with the frame rate's.
 */
#include "engine/overlay/LogViewer.h"

#include "engine/platform/Platform.h"

namespace dusk {
namespace {

constexpr std::size_t kLinesKept = 34;
constexpr std::size_t kLongestLine = 400;

std::string_view MarkOf(Log::Level level) {
    switch (level) {
        case Log::Level::Warn: return "warning: ";
        case Log::Level::Error: return "error: ";
        case Log::Level::Fault: return "FAULT: ";
        default: return "";
    }
}

}  // namespace

Ref<LogViewer> LogViewer::Create() {
    const Ref<Node> node = Node::Create("LogViewer");
    node->KeepAcrossScenes();
    return node->AddComponent<LogViewer>();
}

void LogViewer::Awake() {
    Overlay::Awake();
    mLabel = AddLabel(22, TextVerticalAlign::Bottom);
    mLabel->SetRichText(false);
    mFrameRate = Node::Create("FrameRate", GetNode());
    mFrameRate->AddComponent<FrameRateOverlay>();
    // The counter's own `Awake` has scaled its node down to pixels. This parent is scaled already,
    // so without going back to 1 the counter would shrink twice.
    mFrameRate->SetScale(1);
    SetOpen(false);
}

void LogViewer::SetOpen(bool open) {
    mLabel->SetActive(open);
    mFrameRate->SetActive(open);
}

void LogViewer::Update() {
    for (const InputEvent& event : Platform::Current().Events()) {
        if (event.key == Key::LogViewer) SetOpen(!IsOpen());
    }
    if (!IsOpen()) return;

    std::string text;
    {
        const std::lock_guard lock(mMutex);
        for (const std::string& line : mLines) text.append(line).append("\n");
    }
    // Set after the lock is released, so that a thread that logs waits for the joining at most.
    mLabel->SetText(text);
}

void LogViewer::Draw(DrawList& list) {
    if (!IsOpen()) return;
    Mesh shade;
    shade.AddQuad(GetNode()->LocalRect().min, GetNode()->LocalRect().max);
    list.Add(shade, GetNode()->World(), {.tint = {0, 0, 0, 0.75f}});
}

void LogViewer::Hear(Log::Level level, std::string_view line) {
    const std::lock_guard lock(mMutex);
    // The cut applies to the line alone; the mark comes on top of the 400.
    mLines.push_back(std::string(MarkOf(level)).append(line.substr(0, kLongestLine)));
    if (mLines.size() > kLinesKept) mLines.pop_front();
}

}  // namespace dusk
