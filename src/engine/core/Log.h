#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace dusk {

/// The log. It belongs to the process, so it also hears start-up and shut-down. Any thread may write.
namespace Log {

/// An Error is a refusal or bad input that was handled. A Fault is a defect of ours; tests fail on any.
enum class Level { Debug, Warn, Error, Fault };

/// Each control character of the line is written as an escape, such as \n or \x1B, first: a text that the line quotes
/// from a file or a reply can then neither end it nor steer a terminal. Other text, Chinese among it, stays.
void Write(Level level, std::string_view line);

/// Lines below this level are not printed. Listeners hear them all the same.
void SetPrintLevel(Level level);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warn, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Fault(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Fault, fmt::format(format, std::forward<Args>(args)...));
}

/// A place for a debugger's breakpoint.
inline void Break() {}

/// Hears every line for as long as it lives.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> hear);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    friend void Write(Level, std::string_view);
    std::function<void(Level, std::string_view)> mHear;
};

}  // namespace Log

/// Runs a callback and logs whatever it throws as a fault. A net, never control flow.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Write(Log::Level::Fault, error.what());
    }
}

}  // namespace dusk
