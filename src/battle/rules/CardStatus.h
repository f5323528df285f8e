#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/core/Localize.h"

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

    /// A refusal for the reason that a language key gives, with the values of its slots.
    template <class... Values>
    static CardStatus Refusal(StatusType type, std::string_view key, Values... values) {
        return {type, [=] { return Localize(key, values...); }};
    }

    bool CanPlay() const { return Type == StatusType::CanPlay; }
    /// The reason for a refusal, in the player's language.
    std::string Desc() const { return reason ? reason() : std::string(); }

    StatusType Type = StatusType::CanPlay;
    /// Put into words only when asked, since plays are checked far more often than a refusal is shown. It reads the
    /// tables then, so ask soon after the check.
    std::function<std::string()> reason;
};

}  // namespace dusk
