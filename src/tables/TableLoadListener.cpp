/*
 * Reads a table's text under two nested catches: a faulty row costs only itself, while a fault in
 * the whole text fails the load.
 */
#include "tables/TableLoadListener.h"

#include <exception>

#include "engine/core/Log.h"
#include "tables/TableRow.h"

namespace dusk {

bool TableLoadListener::ProcessData(std::string_view data) {
    try {
        ExtractRes(data);
        return true;
    } catch (const std::exception& error) {
        Log::Error("table[TableData+{}] {}", m_assetName, error.what());
        return false;
    }
}

void RowTable::ExtractRes(std::string_view text) {
    for (const TableRow& row : TableRow::ParseAll(text, m_assetName)) {
        try {
            AddRow(row);
        } catch (const std::exception& error) {
            row.LogSkipped(error.what());
        }
    }
    // Also runs after skipped rows. If it throws, the rows already added stay.
    OnRowsRead();
}

}  // namespace dusk
