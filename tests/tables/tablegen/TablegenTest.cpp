/*
 * Holds the table generator to three promises: the readers in the source tree match their
 * descriptions, a rebuild keeps the columns it has and only appends, and an export leaves an
 * edited extension header alone. The first test reads the real tree, the second works on rows in
 * memory, and the third writes to a folder under the temp directory.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "tablegen/JsonDBExporter.h"

namespace dusk {
namespace {

namespace fs = std::filesystem;
using Type = JsonDBTypes::DBPropertyType;
using testing::HasSubstr;

TEST(Tablegen, TheReadersInTheTreeAreItsOutput) {
    const fs::path root = DUSK_SOURCE_DIR;
    int described = 0;
    for (const auto& entry : fs::directory_iterator(root / "tools/tablegen/types")) {
        const JsonDBTypes db = JsonDBTypes::Load(entry.path());
        EXPECT_TRUE(JsonDBExporter::IsCurrent(db, root)) << db.DBName() << " has drifted: run tablegen";
        EXPECT_EQ(db.Serialize(), JsonDBExporter::ReadDB(entry.path()));
        ++described;
    }
    const auto isHeader = [](const fs::directory_entry& entry) { return entry.path().extension() == ".h"; };
    // Equal counts catch a header whose description is gone, which the loop above cannot see.
    EXPECT_EQ(described, std::ranges::count_if(fs::directory_iterator(root / "src/tables/Generated"), isHeader));
}

TEST(Tablegen, ReBuildOnlyAppendsNewKeys) {
    const JsonDBTypes::DBConfig byHand{"Scale", "scale", Type::FLOAT, "1"};
    JsonDBTypes db{{{"T", R"([{"z": 1, "": 2, "scale": 3, "a": 4}, {"late": 5}])"}}, {byHand}};
    db.ReBuild();
    // The empty key is passed over, scale keeps its hand-made entry, and late, found only in the
    // second row, is not added. New keys follow the order of the row, z before a.
    EXPECT_EQ(db.PoppertyConfig, (std::vector<JsonDBTypes::DBConfig>{byHand, {"z", "z"}, {"a", "a"}}));

    db.JsonDBFile->text = "[]";
    db.ReBuild();
    EXPECT_EQ(db.PoppertyConfig.size(), 3u);
    db.JsonDBFile->text = "{}";
    EXPECT_THAT([&] { db.ReBuild(); }, testing::ThrowsMessage<std::invalid_argument>("DB must array"));
}

TEST(Tablegen, ExportRewritesTheReaderAndSparesTheExtension) {
    const fs::path root = fs::temp_directory_path() / ("tablegen-" + std::to_string(getpid()));
    const fs::path extension = root / "src/tables/Extend/T.Extend.h";
    JsonDBTypes db{{{"T", "[]"}}, {}};
    // Export does not make the folders itself, so it throws while they are missing.
    EXPECT_THROW(JsonDBExporter::Export(db, root), fs::filesystem_error);

    fs::create_directories(root / "src/tables/Generated");
    fs::create_directories(extension.parent_path());
    JsonDBExporter::Export(db, root);
    EXPECT_THAT(JsonDBExporter::ReadDB(extension), HasSubstr("class T : public generated::T<>"));
    JsonDBExporter::WriteDB(extension, "edited");

    db.AppendDBConfig({"Name", "name", Type::STRING, "a\"b"});
    EXPECT_FALSE(JsonDBExporter::IsCurrent(db, root));
    JsonDBExporter::Export(db, root);
    EXPECT_THAT(JsonDBExporter::ReadDB(root / "src/tables/Generated/T.Generated.h"),
                HasSubstr(R"(map(Name, {"name", "a\"b"});)"));
    EXPECT_EQ(JsonDBExporter::ReadDB(extension), "edited");
    fs::remove_all(root);
}

}  // namespace
}  // namespace dusk
