/*
 * Reads a script line by line, takes the first word as the command and hands the rest of the line
 * to RunCommand as a stream. Each command pulls its own arguments from that stream with Next or
 * Rest, whose exceptions RunScript turns into a Stuck that names the line.
 */
#include "playtest/Script.h"

#include <sstream>

namespace dusk {
namespace {

template <class T>
T Next(std::istream& words) {
    T value{};
    if (!(words >> value)) throw std::runtime_error("an argument is missing or malformed");
    return value;
}

// Takes everything up to the end of the line, inner spaces included, so a name or text of several
// words needs no quotes.
std::string Rest(std::istream& words) {
    std::string rest;
    std::getline(words >> std::ws, rest);
    if (rest.empty()) throw std::runtime_error("an argument is missing");
    return rest;
}

void RunCommand(Driver& driver, const std::string& command, std::istream& words, std::ostream& out) {
    if (command == "wait") {
        driver.Wait(Next<float>(words));
    } else if (command == "until") {
        driver.UntilWindow(Rest(words));
    } else if (command == "closed") {
        driver.UntilClosed(Rest(words));
    } else if (command == "tap") {
        driver.Tap(Rest(words));
    } else if (command == "drag") {
        const auto node = Next<std::string>(words);
        // Braces evaluate their items from left to right, so DX is read before DY; the arguments
        // of a parenthesised call have no such order.
        driver.Drag(node, Vec2{Next<float>(words), Next<float>(words)});
    } else if (command == "type") {
        driver.Type(Rest(words));
        driver.PressKey(Key::Enter);
    } else if (command == "windows") {
        for (const std::string& window : OpenWindows()) out << window << '\n';
    } else if (command == "texts") {
        for (const ShownText& shown : ShownTexts()) {
            out << shown.node->Path() << ": " << shown.text << (shown.overflows ? "  [overflows]\n" : "\n");
        }
    } else if (command == "buttons") {
        for (const Ref<Node>& node : TappableNodes()) out << node->Path() << '\n';
    } else if (command == "shot") {
        driver.Shoot(Rest(words));
    } else if (command == "restart") {
        driver.Start();
    } else {
        throw std::runtime_error("unknown command");
    }
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& out) {
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        std::istringstream words(line);
        std::string command;
        if (!(words >> command) || command.starts_with('#')) continue;
        try {
            RunCommand(driver, command, words, out);
        } catch (const std::exception& error) {
            throw Stuck(fmt::format("line {}, \"{}\": {}", number, line, error.what()));
        }
        out.flush();
    }
}

}  // namespace dusk
