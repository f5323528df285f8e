#pragma once

#include "engine/text/Format.h"
#include "framework/core/TextUtil.h"

#include <functional>
#include <string>
#include <string_view>

namespace dusk {

/// What localisation needs from the layers above. Each fills in its own: `Service<LanguageHooks>().text = ...`.
struct LanguageHooks {
    /// A key's text in the language in use. Unset until the language table is loaded.
    std::function<std::string(std::string_view key)> text;
    /// The language in use: "Chinese" or "English". English while unset.
    std::function<std::string()> language;
};

namespace UtilExtension {

/// The text of a language key: empty for an empty key, and the key itself while no language table is loaded.
std::string Localize(std::string_view key);
/// `Localize` with its slots filled in; see `Format`.
template <class First, class... Rest>
std::string Localize(std::string_view key, const First& first, const Rest&... rest) {
    return Format(Localize(key), first, rest...);
}

/// The language in use: "Chinese" or "English".
std::string CurrentLanguage();
inline bool IsChinese() { return CurrentLanguage() == "Chinese"; }
/// A label and its value, joined by the colon of the language in use: "免费次数：1", "Free uses: 1".
std::string LabelAndValue(std::string_view label, std::string_view value);
/// "chinese_" or "english_" followed by `name`: the name of a language's own asset.
std::string AppendLanguage(std::string_view name);

/// Wraps a card name in the outline preset of its level (0 to 2). Any other level leaves it unchanged.
std::string ChangeFontSdf(std::string_view text, int type);

}  // namespace UtilExtension

using UtilExtension::Localize;

}  // namespace dusk
