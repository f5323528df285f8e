/*
 * Keeps the services in two views: a table of bare pointers by slot for quick lookup, and an
 * owning list in order of installation that Shutdown walks backwards. Each type remembers its slot
 * number for good, so the table is blanked at shutdown but not shortened.
 */
#include "engine/core/Services.h"

#include <vector>

#include "engine/core/Log.h"

namespace dusk {
namespace {

struct Entry {
    std::size_t slot;
    std::shared_ptr<void> service;
    void (*stop)(void*);
};

struct Registry {
    std::vector<void*> bySlot;
    std::vector<Entry> byAge;
};

Registry& TheRegistry() {
    static auto* registry = new Registry;  // Never destroyed: services end by Shutdown, not by static destructors.
    return *registry;
}

}  // namespace

std::size_t Services::NewSlot() {
    TheRegistry().bySlot.push_back(nullptr);
    return TheRegistry().bySlot.size() - 1;
}

void* Services::At(std::size_t slot) { return TheRegistry().bySlot[slot]; }

void Services::Put(std::size_t slot, std::shared_ptr<void> service, void (*stop)(void*)) {
    Registry& registry = TheRegistry();
    registry.bySlot[slot] = service.get();
    for (Entry& entry : registry.byAge) {
        if (entry.slot != slot) continue;
        entry.stop = stop;
        // The swap leaves the former service in the parameter, so it is destroyed only after both
        // views hold the new one.
        entry.service.swap(service);
        return;
    }
    registry.byAge.push_back({slot, std::move(service), stop});
}

void Services::Shutdown() {
    Registry& registry = TheRegistry();
    for (std::size_t i = registry.byAge.size(); i-- > 0;) {
        // A copy, because a stop hook may install a service and so move the list's entries.
        const Entry entry = registry.byAge[i];
        if (entry.stop) Guarded([&] { entry.stop(entry.service.get()); });
    }
    while (!registry.byAge.empty()) {
        const Entry entry = std::move(registry.byAge.back());
        registry.byAge.pop_back();
        // Cleared while `entry` still holds the service, so a lookup from its destructor finds
        // null.
        registry.bySlot[entry.slot] = nullptr;
    }
}

}  // namespace dusk
