#pragma once

#include <string>

namespace dusk {

/// The answer of a play check.
struct CardStatus {
    enum class StatusType {
        CanPlay,
        MustPlayAfter,
        CannotPlayOut,
        MustPlayWithoutOther,
        MustPlayAt,
        CannotPlay,
        CardSetUpError,
        NotEnoughEnergy,
        CannotUseAttack,
        CannotUseSkill,
        CannotUseGod,
        OutOfRound
    };

    bool CanPlay() const { return Type == StatusType::CanPlay; }

    StatusType Type = StatusType::CanPlay;
    /// The reason for a refusal, in the player's language.
    std::string Desc;
};

}  // namespace dusk
