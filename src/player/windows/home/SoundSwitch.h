#pragma once

namespace dusk {

class Image;
class Text;

/// Shows on a sound button whether sound is on.
void ShowSoundSwitch(Image& icon, Text& label);

}  // namespace dusk
