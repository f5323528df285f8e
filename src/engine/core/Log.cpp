#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <vector>

namespace dusk::Log {
namespace {

struct State {
    State() { console.set_pattern("%H:%M:%S.%e %^%l%$ %v"); }

    std::recursive_mutex mutex;
    spdlog::logger console{"", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    Level printLevel = Level::Warn;
    std::vector<Listener*> listeners;
};

State& TheLog() {
    static auto* state = new State;
    return *state;
}

}  // namespace

void Write(Level level, std::string_view line) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                     spdlog::level::critical};
    State& log = TheLog();
    const std::lock_guard lock(log.mutex);
    if (level >= log.printLevel) log.console.log(kLevels[static_cast<int>(level)], line);
    for (Listener* listener : log.listeners) listener->mHear(level, line);
}

void SetPrintLevel(Level level) {
    const std::lock_guard lock(TheLog().mutex);
    TheLog().printLevel = level;
}

Listener::Listener(std::function<void(Level, std::string_view)> hear) : mHear(std::move(hear)) {
    const std::lock_guard lock(TheLog().mutex);
    TheLog().listeners.push_back(this);
}

Listener::~Listener() {
    const std::lock_guard lock(TheLog().mutex);
    std::erase(TheLog().listeners, this);
}

}  // namespace dusk::Log
