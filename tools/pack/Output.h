#pragma once

#include "pack/Plan.h"

namespace dusk::pack {

/// Brings a package folder up to date with the plan: writes what changed and removes what is no longer planned.
/// Returns the number of packages written.
std::size_t WritePackages(const Plan& plan, const std::filesystem::path& folder);

}  // namespace dusk::pack
