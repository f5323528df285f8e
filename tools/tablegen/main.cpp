#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "tablegen/JsonDBExporter.h"

namespace {

namespace fs = std::filesystem;
using dusk::JsonDBExporter;
using dusk::JsonDBTypes;

/// Creates or refreshes the description of the table that `sample` is named after.
void ReBuild(const fs::path& types, const fs::path& sample) {
    const fs::path stored = types / sample.filename();
    JsonDBTypes db = fs::exists(stored) ? JsonDBTypes::Load(stored) : JsonDBTypes{};
    db.JsonDBFile = {sample.stem().string(), JsonDBExporter::ReadDB(sample)};
    db.ReBuild();
    JsonDBExporter::WriteDB(stored, db.Serialize());
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Writes the readers in src/tables/Generated from the column lists in tools/tablegen/types.");
    fs::path root = ".";
    fs::path sample;
    app.add_option("--root", root, "The project's folder")->check(CLI::ExistingDirectory);
    app.add_option("--rebuild", sample, "First add the new columns of this <Table>.json")->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    try {
        const fs::path types = root / "tools/tablegen/types";
        if (!sample.empty()) {
            ReBuild(types, sample);
        }
        for (const auto& entry : fs::directory_iterator(types)) {
            JsonDBExporter::Export(JsonDBTypes::Load(entry.path()), root);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "tablegen: {}\n", error.what());
        return 1;
    }
    return 0;
}
