/*
 * Queues messages by id and hands them out from `Update`, one per call, so a sender never runs a
 * handler from inside `DispatchMessage`. Listeners are checked twice: on queuing, where an id
 * without an entry drops the message, and again on delivery.
 */
#include "framework/core/UIMsgMgr.h"

namespace dusk {

void UIMsgMgr::AttachListener(int id, MessageCallback handler) {
    if (handler) mHandlerMap[id] += std::move(handler);
}

void UIMsgMgr::DetachListener(int id, const MessageCallback& handler) {
    const auto found = mHandlerMap.find(id);
    if (!handler || found == mHandlerMap.end()) return;
    found->second -= handler;
    if (found->second.Handlers().empty()) mHandlerMap.erase(found);
}

void UIMsgMgr::DetachByObject(const Object* target) {
    for (auto& [id, handlers] : mHandlerMap) handlers.RemoveAll(target);
}

void UIMsgMgr::DispatchMessage(int id, Any first, Any second) {
    if (mHandlerMap.contains(id)) mMessageQueue.push_back({id, std::move(first), std::move(second)});
}

void UIMsgMgr::Update() {
    if (mMessageQueue.empty()) return;
    // Taken off the queue before any handler runs, so handlers may queue more or clear the queue.
    const Message message = std::move(mMessageQueue.front());
    mMessageQueue.pop_front();
    // The loop walks a copy, which lets handlers attach and detach. One detached by an earlier
    // handler is skipped, and one attached now waits for the next message.
    for (const MessageCallback& handler : HandlersOf(message.ID)) {
        const bool stillAttached = std::ranges::count(HandlersOf(message.ID), handler) > 0;
        if (stillAttached) handler(message.ID, message.Param1, message.Param2);
    }
}

void UIMsgMgr::UnInit() {
    mMessageQueue.clear();
    mHandlerMap.clear();
}

std::vector<MessageCallback> UIMsgMgr::HandlersOf(int id) const {
    const auto found = mHandlerMap.find(id);
    return found == mHandlerMap.end() ? std::vector<MessageCallback>() : found->second.Handlers();
}

void ShowToast(std::string text, std::optional<float> seconds) {
    UIMsgMgr::Instance().DispatchMessage(MsgDef::SHOW_TIPS, std::move(text), seconds ? Any(*seconds) : Any());
}

}  // namespace dusk
