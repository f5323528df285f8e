/*
 * Keeps one shared list of handlers in registration order and hands out copies of it, so `Execute`
 * can go on looping while a handler registers or unregisters others.
 */
#include "framework/core/ExecutePureEvents.h"

#include "engine/core/Services.h"

#include <algorithm>

namespace dusk::ExecutePureEvents {
namespace {

struct Registry {
    std::vector<Ref<Object>> handlers;
};

}  // namespace

void RegisterEvent(Object* handler) {
    // A second entry would make `Execute` call the handler twice.
    if (!IsRegistered(handler)) Service<Registry>().handlers.emplace_back(handler);
}

void UnRegeisterEvent(Object* handler) { std::erase(Service<Registry>().handlers, Ref(handler)); }

bool IsRegistered(const Ref<Object>& handler) { return std::ranges::count(Service<Registry>().handlers, handler) > 0; }

std::vector<Ref<Object>> Handlers() { return Service<Registry>().handlers; }

}  // namespace dusk::ExecutePureEvents
