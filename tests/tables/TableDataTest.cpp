/*
 * Checks how TableData fills the tables from the package "data" and what it reports when that
 * fails. The tests with faulty data write a package into a temporary folder, install Assets for
 * that folder and then call LoadTables. LoadProblem sums up the failure, while the log tells of
 * each table.
 */
#include "tables/TableData.h"

#include <zip.h>

#include "engine/storage/Files.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestContent.h"
#include "tables/AllTables.h"

namespace dusk {
namespace {

using TableLoading = EngineTest;

void WritePackage(const std::filesystem::path& file, const std::map<std::string, std::string>& entries) {
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    // With a last argument of 0 zip_source_buffer neither copies nor frees the text, and libzip
    // reads it in zip_close. The loop therefore binds to the strings in the caller's map, which
    // outlive that call.
    for (const auto& [name, text] : entries)
        zip_file_add(zip, name.c_str(), zip_source_buffer(zip, text.data(), text.size(), 0), 0);
    zip_close(zip);
}

TEST_F(TableLoading, ThePackedTablesLoadOnceAndWithoutAWord) {
    TableData::Instance().LoadTables();
    EXPECT_THAT(LoggedLines(), testing::IsEmpty());
    EXPECT_EQ(TableData::Instance().LoadProblem(), "");
    const ConstantTable::Line* line = Table<ConstantTable>().GetLineByID(ConstantTable::BaseTarotCount);
    ASSERT_TRUE(line);
    TableData::Instance().LoadTables();
    // The same address shows that the second LoadTables kept the lines already handed out.
    EXPECT_EQ(Table<ConstantTable>().GetLineByID(ConstantTable::BaseTarotCount), line);
}

TEST_F(TableLoading, MissingAndBrokenTablesDoNotStopTheOthers) {
    const TemporaryFolder folder;
    WritePackage(folder.path / "data",
                 {{"ArtifactTable.txt", "[{"}, {"PropertyTable.txt", R"([{"AttrID": 1, "HP": 9}])"}});
    Services::Install<Assets>(std::make_shared<Assets>(folder.path));
    TableData::Instance().LoadTables();

    EXPECT_TRUE(Logged("table[TableData+ApleSelectsTable] is missing"));
    EXPECT_TRUE(Logged("table[TableData+ArtifactTable] [json"));
    EXPECT_FALSE(Table<ApleSelectsTable>().GetLineByID(1, 0));
    EXPECT_EQ(Table<PropertyTable>().GetLineByID(1)->HP, 9);
    // Of the 64 tables PropertyTable alone is readable, which leaves 63: three by name and 60
    // more. A missing and a broken table count alike here.
    EXPECT_EQ(
        TableData::Instance().LoadProblem(),
        "the package \"data\" lacks readable tables: ApleSelectsTable, ArtifactSortTable, ArtifactTable and 60 more");
}

TEST_F(TableLoading, ADamagedPackageIsNamed) {
    const TemporaryFolder folder;
    const std::string whole = ReadFile(Service<Assets>().Folder() / "data").value();
    // An empty file, zero bytes, and the first half of a real package, which lacks the directory
    // that a zip keeps at its end.
    for (const std::string& bytes : {std::string(), std::string(4096, '\0'), whole.substr(0, whole.size() / 2)}) {
        ASSERT_TRUE(WriteFile(folder.path / "data", bytes));
        Services::Install<Assets>(std::make_shared<Assets>(folder.path));
        // A new TableData each time, so that the problem comes from this round's bytes and not
        // from an earlier load.
        Services::Install<TableData>(std::make_shared<TableData>());
        TableData::Instance().LoadTables();
        EXPECT_EQ(TableData::Instance().LoadProblem(), "the package \"data\" cannot be opened") << bytes.size();
        EXPECT_TRUE(Logged("Cannot open the package \"data\""));
    }
}

}  // namespace
}  // namespace dusk
