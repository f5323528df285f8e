#pragma once

#include <map>

#include "engine/assets/AssetManifest.h"
#include "pack/Sources.h"

namespace dusk::pack {

struct PackedFile {
    /// With the extension that tells its type: "MainUI.xml".
    std::string name;
    std::string origin;
    std::string bytes;
};

/// A package that is yet to be made.
struct Package {
    /// Stands for all that `make` depends on, the version of its method included. `make` runs only when this is new.
    std::string inputs;
    /// May run on any thread; throws to report a broken source.
    std::function<std::vector<PackedFile>()> make;
};

/// The packages that a content folder gives. Each step (`PlanTables`, `PlanPictures`, ...) adds its own.
class Plan {
public:
    Plan(const std::vector<Source>& sources, const Cache& cache, Problems& problems)
        : sources(sources), cache(cache), problems(problems) {}

    /// The sources below a folder that have one of the extensions. A source that no step takes is an error.
    std::vector<const Source*> Take(std::string_view folder, const std::set<std::string>& extensions);
    void ReportUntaken() const;

    /// Reserves a name among its kind ("sprite", "XML file") for a source. A twin or a bad name is reported.
    bool Claim(const std::string& kind, const std::string& name, const Source& source);

    /// Adds a package, under its name in lower case. `findable` are its files that `Assets::Find` shall know.
    void Add(const std::string& name, const std::vector<std::string>& findable, Package package);
    /// Adds a package of one file whose bytes are at hand.
    void AddFile(const std::string& name, PackedFile file);

    const std::vector<Source>& sources;
    const Cache& cache;
    Problems& problems;
    std::map<std::string, Package> packages;
    AssetManifest manifest;

private:
    std::set<const Source*> mTaken;
    std::map<std::string, std::string> mClaims;
};

std::string LowerCase(std::string text);
/// A short stand-in for a source in `Package::inputs`.
std::string Fingerprint(const Source& source);

void PlanTables(Plan& plan);
void PlanPictures(Plan& plan);
void PlanSounds(Plan& plan);
/// Bakes every character that the tables and templates use.
void PlanFonts(Plan& plan);
/// Comes after the other steps, since it looks up the assets that each document names.
void PlanDocuments(Plan& plan);

}  // namespace dusk::pack
