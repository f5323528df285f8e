/*
 * Answers text and language queries through the two `LanguageHooks` callbacks, with fallbacks
 * while they are unset, and builds the language-dependent strings on those answers.
 */
#include "framework/core/Localize.h"

#include "engine/core/Services.h"

#include <array>

namespace dusk::UtilExtension {

std::string Localize(std::string_view key) {
    const auto& text = Service<LanguageHooks>().text;
    // The hook is not asked about an empty key, and calling an unset `std::function` would throw.
    return key.empty() || !text ? std::string(key) : text(key);
}

std::string CurrentLanguage() {
    const auto& language = Service<LanguageHooks>().language;
    return language ? language() : "English";
}

std::string LabelAndValue(std::string_view label, std::string_view value) {
    return fmt::format("{}{}{}", label, IsChinese() ? "：" : ": ", value);
}

std::string AppendLanguage(std::string_view name) {
    return fmt::format("{}_{}", ComUtil::ToLower(CurrentLanguage()), name);
}

std::string ChangeFontSdf(std::string_view text, int type) {
    static constexpr std::array Outlines{"BlackOutline", "GreyOutline", "CinerousOutline"};
    // Type 1 picks "GreyOutline", while -1 and 3 return the text unwrapped.
    if (type < 0 || type >= std::ssize(Outlines)) return std::string(text);
    return fmt::format("<material=\"Yan_Song_Ti_Chinese_SDF {}\">{}</font>", Outlines[type], text);
}

}  // namespace dusk::UtilExtension
