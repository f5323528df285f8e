/*
 * Unpacks compressed blocks and marks up the difference between two texts. `MinEdit` decodes both
 * texts, asks `LongestCommonRun` which characters they share in order, then walks those matches
 * and tags the gaps between them.
 */
#include "framework/core/Util.h"

#include "engine/core/Log.h"
#include "engine/storage/Encoding.h"
#include "engine/text/Utf8.h"

#include <limits>
#include <stdexcept>

namespace dusk::Util {
namespace {

/// A character that both texts keep: its position in each.
struct Match {
    size_t before = 0;
    size_t after = 0;
};

/// The longest run of characters common to both texts. Among equally long runs the earliest positions win.
std::vector<Match> LongestCommonRun(std::u32string_view before, std::u32string_view after) {
    // The best run that ends at one matching pair. `previous` indexes the link before it, or is -1
    // at the start of a run.
    struct Link {
        Match match;
        int length = 1;
        int previous = -1;
    };
    std::vector<Link> links;
    int best = -1;
    for (size_t i = 0; i < before.size(); ++i) {
        for (size_t j = 0; j < after.size(); ++j) {
            if (before[i] != after[j]) continue;
            Link link{{i, j}};
            // `>=` compares with the length found so far, so the first link of a given length is
            // kept. After a link of length 1 makes this one 2, another of length 1 no longer
            // qualifies, but one of length 2 makes it 3.
            for (int k = 0; k < std::ssize(links); ++k) {
                const Link& earlier = links[k];
                if (earlier.match.before < i && earlier.match.after < j && earlier.length >= link.length)
                    link = {{i, j}, earlier.length + 1, k};
            }
            if (best < 0 || link.length > links[best].length) best = static_cast<int>(links.size());
            links.push_back(link);
        }
    }
    std::vector<Match> run;
    // The links lead from the end of the run to its start, hence the insertion at the front.
    for (int at = best; at >= 0; at = links[at].previous) run.insert(run.begin(), links[at].match);
    return run;
}

}  // namespace

std::string UnCompress(std::string_view bytes) {
    if (bytes.empty() || StatedBlockLength(bytes) == 0u) return std::string(bytes);
    std::optional<std::string> plain = DecompressBlock(bytes, std::numeric_limits<std::size_t>::max());
    if (!plain) throw std::runtime_error("Util.UnCompress: damaged block");
    return std::move(*plain);
}

std::string MinEdit(std::string_view before, std::string_view after) {
    Log::Debug("{}:{}", before, after);
    // Whole characters are compared, so that a tag can never land inside one.
    const std::u32string a = DecodeUtf8(before);
    const std::u32string b = DecodeUtf8(after);
    const std::vector<Match> run = LongestCommonRun(a, b);
    if (run.empty()) return {};

    std::u32string marked;
    // The first position in each text that is not yet handled.
    Match from;
    const auto markGapUpTo = [&](Match to) {
        // New text wins over dropped text. From "abcd" to "axd" the gap between a and d shows a
        // coloured x and no trace of "bc"; from "abc" to "ac" it shows b struck out.
        if (to.after > from.after) {
            marked += U"<color=#EF3C00>" + b.substr(from.after, to.after - from.after) + U"</color>";
        } else if (to.before > from.before) {
            marked += U"<s color=#FF0000>" + a.substr(from.before, to.before - from.before) + U"</s>";
        }
    };
    for (Match match : run) {
        markGapUpTo(match);
        marked += a[match.before];
        from = {match.before + 1, match.after + 1};
    }
    // Handles what follows the last match, up to the ends of both texts.
    markGapUpTo({a.size(), b.size()});
    return EncodeUtf8(marked);
}

}  // namespace dusk::Util
