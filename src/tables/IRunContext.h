#pragma once

#include <string>
#include <vector>

namespace dusk {

/// What the tables need to know about the run. They ask at every call and keep nothing.
/// Installed with `Services::Install<IRunContext>`.
class IRunContext {
public:
    virtual ~IRunContext() = default;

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
