#pragma once

#include "engine/core/Any.h"
#include "engine/core/Delegate.h"
#include "framework/core/MonoSingleton.h"
#include "framework/core/MsgDef.h"

#include <deque>
#include <map>

namespace dusk {

/// `{this, &Window::OnMessage}`, for a method `(int id, const Any& first, const Any& second)` or one without arguments.
using MessageCallback = Delegate<int, const Any&, const Any&>;

/// The queued message bus. It delivers one message a frame, to the handlers of its id in the order they were attached.
class UIMsgMgr : public MonoSingleton<UIMsgMgr> {
public:
    /// Attaching the same object's same method again changes nothing.
    void AttachListener(int id, MessageCallback handler);
    void DetachListener(int id, const MessageCallback& handler);
    void DetachByObject(const Object* target);

    /// Queues a message, unless nobody listens to its id right now.
    void DispatchMessage(int id, Any first = {}, Any second = {});

    /// Whether every queued message has been delivered.
    bool IsIdle() const { return mMessageQueue.empty(); }

private:
    struct Message {
        int ID = 0;
        Any Param1;
        Any Param2;
    };

    void Update() override;
    void UnInit() override;
    std::vector<MessageCallback> HandlersOf(int id) const;

    std::map<int, Event<int, const Any&, const Any&>> mHandlerMap;
    std::deque<Message> mMessageQueue;
};

/// Shows a localised text as a toast, for the default time unless `seconds` is given.
void ShowToast(std::string text, std::optional<float> seconds = {});

}  // namespace dusk
