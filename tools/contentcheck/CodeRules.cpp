/*
 * Searches the project's sources for content named by literals and reports the names that the
 * content lacks. CheckCode walks the src folder, CheckFile goes through a file line by line, and
 * Mentions picks the patterns for that file. Content judges the names and remembers the missed
 * ones, so a name missed before is not reported again.
 */
#include <regex>

#include "contentcheck/Rules.h"
#include "engine/storage/Files.h"

namespace dusk::check {
namespace {

namespace fs = std::filesystem;

/// A way in which code names content. The expression's one group is the name.
struct Mention {
    Asset kind;
    /// A line without this text is not searched.
    std::string_view clue;
    std::regex pattern;
};

/// A call whose last or only text argument is a whole literal, not the stem of a name.
Mention Call(Asset kind, std::string_view function, std::string_view before = "") {
    // The comma or bracket after the closing quote tells a whole name from a stem: Localize("a")
    // matches, Localize("a_" + id) does not.
    return {kind, function, std::regex(fmt::format(R"re(\b{}\({}"([^"]+)"[,)])re", function, before))};
}

std::vector<Mention> Mentions(const fs::path& file, bool complete) {
    static const std::regex constant(R"re(\[\] = "([^"]+)")re");
    if (complete && file.filename() == "WindowDef.h") return {{Asset::Template, "[]", constant}};
    if (complete && file.filename() == "SceneDef.h") return {{Asset::Scene, "[]", constant}};

    // Lets one argument without quotes or commas stand before the name, so SetSprite("a") and
    // SetSprite(icon, "a") both match.
    constexpr std::string_view kWidget = R"((?:[^",]+, )?)";
    // Effects are found by the literal alone, whatever the call. One that ends in an underscore is
    // a stem and does not match.
    static const std::vector<Mention> calls = {
        Call(Asset::Key, "Localize"),
        Call(Asset::Key, "GetDescByKey"),
        Call(Asset::Sprite, "SetSprite", kWidget),
        Call(Asset::Item, "SetSpriteItem", kWidget),
        Call(Asset::Picture, "SetRawImage", kWidget),
        Call(Asset::Picture, "SetIndivalSprite", kWidget),
        {Asset::Effect, "\"Effect_", std::regex(R"re("(Effect_(?!PiaoZi|Tips)\w*[^_\W])"[,);])re")},
    };
    return calls;
}

void CheckFile(Content& content, const fs::path& file) {
    // Window names that no window goes by.
    static const std::set<std::string> unused = {"BattleFlyTextUI", "CardTipUI", "TempTestFuncUI", "Status"};
    const std::vector<Mention> mentions = Mentions(file, content.complete);
    std::istringstream text(ReadFile(file).value_or(""));
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        if (TrimBlanks(line).starts_with("//")) continue;
        for (const Mention& mention : mentions) {
            if (line.find(mention.clue) == line.npos) continue;
            for (std::sregex_iterator match(line.begin(), line.end(), mention.pattern), end; match != end; ++match) {
                if (mention.kind == Asset::Template && unused.contains((*match)[1])) continue;
                content.Need(fmt::format("{}:{}", file.lexically_relative(content.root).string(), number), mention.kind,
                             (*match)[1].str());
            }
        }
    }
}

}  // namespace

void CheckCode(Content& content) {
    if (content.root.empty()) return;
    // The set sorts the paths, since the iterator's own order is unspecified. Only the first use
    // of a missing name is reported, so this order decides which place that is.
    for (const fs::path& file : std::set<fs::path>(fs::recursive_directory_iterator(content.root / "src"), {})) {
        if (file.extension() == ".cpp" || file.extension() == ".h") CheckFile(content, file);
    }
}

}  // namespace dusk::check
