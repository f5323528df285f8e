#pragma once

#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

namespace dusk {

/// Each fuzzer defines this. Anything may be refused, but nothing may crash, throw or log a fault.
void Fuzz(std::string_view input);

}  // namespace dusk

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dusk::Log::SetPrintLevel(dusk::Log::Level::Fault);
    const dusk::Log::Listener faults([](dusk::Log::Level level, std::string_view) {
        if (level == dusk::Log::Level::Fault) std::abort();
    });
    dusk::Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
