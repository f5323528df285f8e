#include "engine/text/Font.h"
#include "engine/text/Format.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "fuzz/Fuzz.h"

namespace dusk {

/// A rich text, as a mail or a typed name brings it: formatted, parsed and laid out.
void Fuzz(std::string_view input) {
    StripTags(input);
    TextLayout::Make(RichText::Parse(Format(input, 7, "word")), *Font::Default(), {.maxWidth = 300});
}

}  // namespace dusk
