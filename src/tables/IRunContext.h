#pragma once

#include <string>
#include <vector>

namespace dusk {

/// What the tables need to know about the player and the run. They ask at every call and keep nothing.
/// Installed with `TableData::SetRunContext`.
class IRunContext {
public:
    virtual ~IRunContext() = default;

    /// "Chinese" or "English".
    virtual std::string LocaLanguage() const = 0;
    virtual int GameLevel() const = 0;
    virtual int GameDay() const = 0;
    virtual int GameTotalDay() const = 0;
    virtual std::string GameStartTime() const = 0;
    virtual int DuplicateRandomIndex() const = 0;
    virtual int OccuIndex() const = 0;
    /// The artifacts the player carries, hidden ones included.
    virtual std::vector<int> OwnedArtifacts() const = 0;
    /// The point at which the current dungeon was entered.
    virtual int GetDuplicateStartPointID() const = 0;
    /// Reseeds the shared random source for the current place of the run.
    virtual void SetRandomSeed(int salt) = 0;
};

/// The context in use.
IRunContext& RunContext();

}  // namespace dusk
