#pragma once

namespace dusk {

/// The kinds of floating text: HP lost, a blocked hit, a buff, a debuff, a tip, HP healed, a miss, energy gained.
enum class TextType { Blood, Defence, ZengYiStatus, FuMianStatus, Tips, HuiXue, Miss, HuiNengLiang };

}  // namespace dusk
