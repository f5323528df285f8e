/*
 * Turns tagged text into characters that each point at a style. The parser cuts the source into
 * tags and runs of text, and a candidate tag that is refused goes through `Append` like other
 * text. Opening a tag, or closing an open one, pushes a new style and never pops an old one,
 * because earlier characters still refer to it by index. `mOpen` separately keeps the tags in
 * force, from which `Close` rebuilds the style.
 */
#include "engine/text/RichText.h"

#include <charconv>

#include "engine/text/Utf8.h"

namespace dusk {
namespace {

constexpr float kLargestSize = 1000;
/// Bounds the work that a hostile text can ask for.
constexpr std::size_t kDeepestNesting = 32;
constexpr std::size_t kLongestTag = 2048;

std::string_view Unquote(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> ParseTagColor(std::string_view value) {
    static constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
        {"white", "#FFFFFF"}, {"black", "#000000"},  {"red", "#FF0000"},    {"green", "#00FF00"},
        {"blue", "#0000FF"},  {"yellow", "#FFFF00"}, {"orange", "#FF8000"}, {"grey", "#808080"},
    };
    for (const auto& [name, hex] : kNamed) {
        if (value == name) return Color::Parse(hex);
    }
    return value.starts_with('#') ? Color::Parse(value) : std::nullopt;
}

bool ApplySize(std::string_view value, TextStyle& style) {
    float number = 0;
    const auto [end, error] = std::from_chars(value.begin(), value.end(), number);
    // Phrased as a negated range so that NaN, which fails every comparison, is refused too.
    if (error != std::errc{} || !(number > 0 && number <= kLargestSize)) return false;
    const std::string_view unit(end, value.end());
    // Each form resets the other, so an inner size replaces an outer one: 80% gives size 0 and
    // scale 0.8, and 40 gives size 40 and scale 1.
    if (unit == "%") {
        style.size = 0;
        style.scale = number / 100;
    } else if (unit.empty()) {
        style.size = number;
        style.scale = 1;
    }
    return unit == "%" || unit.empty();
}

class Parser {
public:
    RichText Parse(std::string_view source) {
        // Style 0 is the default, and `Append` and `ReadTag` rely on there being a last style.
        mText.styles.emplace_back();
        while (!source.empty()) {
            // The search for the end is capped, so a text full of unclosed brackets does not scan
            // its whole remainder at each one.
            const std::size_t close = source[0] == '<' ? source.substr(0, kLongestTag).find('>') : source.npos;
            const bool isTag = close != source.npos && ReadTag(source.substr(1, close - 1));
            // Searching from 1 steps over a refused bracket at the front, so each pass uses up at
            // least one byte.
            const std::size_t used = isTag ? close + 1 : std::min(source.find('<', 1), source.size());
            if (!isTag) Append(source.substr(0, used));
            source.remove_prefix(used);
        }
        return std::move(mText);
    }

private:
    struct Tag {
        std::string_view name;
        std::string_view value;
        int link = -1;
    };

    /// False for something that only looks like a tag.
    static bool Apply(const Tag& tag, TextStyle& style) {
        if (tag.name == "color") return (style.color = ParseTagColor(tag.value)).has_value();
        if (tag.name == "size") return ApplySize(tag.value, style);
        if (tag.name == "b") {
            style.bold = true;
        } else if (tag.name == "i") {
            style.italic = true;
        } else if (tag.name == "u") {
            style.underline = true;
        } else if (tag.name == "s") {
            style.strike = true;
            // A missing or unreadable colour does not refuse the tag; it just leaves the strike
            // without a colour of its own.
            style.strikeColor = ParseTagColor(tag.value);
        } else if (tag.name == "material") {
            style.outline = FindOutlinePreset(tag.value);
        } else if (tag.name == "link") {
            style.link = tag.link;
        } else {
            return false;
        }
        return true;
    }

    bool ReadTag(std::string_view body) {
        if (body == "br") {
            Append("\n");
            return true;
        }
        if (body.starts_with('/')) return Close(body == "/font" ? "material" : body.substr(1));

        const std::size_t equals = body.find('=');
        // Both views point into the source, which must outlive the parse.
        Tag tag{body.substr(0, equals), equals == body.npos ? "" : Unquote(body.substr(equals + 1))};
        if (tag.name == "s color") tag.name = "s";
        // This is the index that the push below will fill. The link is added only once the tag is
        // accepted, so a refused one leaves no entry.
        if (tag.name == "link") tag.link = static_cast<int>(mText.links.size());

        TextStyle style = mText.styles.back();
        // `style` is a copy, so a refusal here changes nothing. With 32 tags open, the next one
        // stays text.
        if (mOpen.size() == kDeepestNesting || !Apply(tag, style)) return false;
        if (tag.link >= 0) mText.links.push_back({std::string(tag.value), ""});
        mOpen.push_back(tag);
        mText.styles.push_back(style);
        return true;
    }

    // Tags may close out of order, so the style is made anew from those still open.
    bool Close(std::string_view name) {
        const auto last = std::ranges::find(mOpen.rbegin(), mOpen.rend(), name, &Tag::name);
        TextStyle style;
        // With nothing to close, a known name is swallowed and an unknown one such as `</x>` stays
        // text. Colour and size are named outright because `Apply` would refuse their empty value.
        if (last == mOpen.rend()) return name == "color" || name == "size" || Apply({name, ""}, style);
        // The base of a reverse iterator lies one past its element, hence the step before
        // converting.
        mOpen.erase(std::next(last).base());
        // Replayed in opening order so that later tags win: after `<b><i></b>` only italic
        // remains.
        for (const Tag& tag : mOpen) Apply(tag, style);
        mText.styles.push_back(style);
        return true;
    }

    void Append(std::string_view text) {
        mText.characters += DecodeUtf8(text);
        // Only the characters just added get the latest style; earlier ones keep theirs.
        mText.styleOf.resize(mText.characters.size(), static_cast<int>(mText.styles.size()) - 1);
        if (const int link = mText.styles.back().link; link >= 0) mText.links[link].text += text;
    }

    RichText mText;
    std::vector<Tag> mOpen;
};

}  // namespace

std::optional<TextOutline> FindOutlinePreset(std::string_view name) {
    if (name.ends_with("BlackOutline")) return TextOutline{{0.07f, 0.055f, 0.086f, 1}, 0.09f};
    if (name.ends_with("GreyOutline")) return TextOutline{{0.9f, 0.88f, 0.84f, 1}, 0.08f};
    if (name.ends_with("CinerousOutline")) return TextOutline{{0.1f, 0.14f, 0.11f, 1}, 0.09f};
    return std::nullopt;
}

RichText RichText::Parse(std::string_view source) { return Parser().Parse(source); }

RichText RichText::Plain(std::string_view source) {
    RichText text;
    text.characters = DecodeUtf8(source);
    text.styleOf.resize(text.characters.size());
    text.styles.emplace_back();
    return text;
}

std::string StripTags(std::string_view source) { return EncodeUtf8(RichText::Parse(source).characters); }

}  // namespace dusk
