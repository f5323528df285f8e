/*
 * Gathers the packages of a build, and reports sources that clash or that nobody wants. A step
 * takes sources, claims names for them and adds packages; `ReportUntaken` makes sense only after
 * the last step. Clashes go to `problems` rather than being thrown, so one run can show several.
 */
#include "pack/Plan.h"

#include "engine/storage/Digest.h"

namespace dusk::pack {

std::vector<const Source*> Plan::Take(std::string_view folder, const std::set<std::string>& extensions) {
    std::vector<const Source*> taken;
    for (const Source& source : sources) {
        // The pointers lead into `sources`, which must not grow or be reordered while the plan is
        // in use.
        if (source.IsIn(folder) && extensions.contains(source.path.extension().string())) taken.push_back(&source);
    }
    mTaken.insert(taken.begin(), taken.end());
    return taken;
}

void Plan::ReportUntaken() const {
    for (const Source& source : sources) {
        if (!mTaken.contains(&source))
            problems.Add(source.origin + ": no package takes this file; see docs/content.md");
    }
}

bool Plan::Claim(const std::string& kind, const std::string& name, const Source& source) {
    if (name.find_first_of("#,\t\n\\") != std::string::npos) {
        problems.Add(source.origin + ": a name cannot hold '#' or ','");
        return false;
    }
    // Letter case does not tell names apart: "Gem" clashes with "gem" of the same kind. The first
    // claim stays, so the message can name its owner.
    const auto [owner, isNew] = mClaims.emplace(kind + ' ' + LowerCase(name), source.origin);
    if (!isNew) problems.Add(source.origin + ": the " + kind + " \"" + name + "\" is already made by " + owner->second);
    return isNew;
}

void Plan::Add(const std::string& name, const std::vector<std::string>& findable, Package package) {
    const std::string packageName = LowerCase(name);
    if (!packages.emplace(packageName, std::move(package)).second)
        problems.Add("two sources make the package " + packageName);
    // `emplace` keeps the first package that offers a file, so the order of the steps decides.
    for (const std::string& file : findable) manifest.packageOfFile.emplace(file, packageName);
}

void Plan::AddFile(const std::string& name, PackedFile file) {
    Add(name, {file.name}, {file.name + file.origin + Sha1Hex(file.bytes), [file] { return std::vector{file}; }});
}

std::string LowerCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return text;
}

// Path and origin count too, so a renamed source makes its package anew even with the same bytes.
std::string Fingerprint(const Source& source) {
    return source.path.generic_string() + source.origin + Sha1Hex(source.bytes);
}

}  // namespace dusk::pack
