#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "tables/LineIndex.h"

namespace dusk {

class TableRow;

/// The way to any table: `Table<CardInfoTable>().GetLineByID(id)`.
template <class T>
const T& Table();

/// Base of every loaded table.
class TableLoadListener {
public:
    explicit TableLoadListener(std::string assetName) : m_assetName(std::move(assetName)) {}
    virtual ~TableLoadListener() = default;
    TableLoadListener(const TableLoadListener&) = delete;
    TableLoadListener& operator=(const TableLoadListener&) = delete;

    /// Parses the table's whole text. A failure is logged, ends the parse and gives false.
    bool ProcessData(std::string_view data);

    /// The name of the table's asset, which is also the name of its class.
    const std::string m_assetName;

protected:
    virtual void ExtractRes(std::string_view /*text*/) {}
};

/// A table that is read row by row, and so keeps the rows before a faulty one.
/// Its lines live in a deque, so that indexes can point at them while it grows.
class RowTable : public TableLoadListener {
public:
    using TableLoadListener::TableLoadListener;

protected:
    void ExtractRes(std::string_view text) final;
    virtual void AddRow(const TableRow& row) = 0;
    /// Runs once all rows are in, for checks across rows. What it throws fails the table's load.
    virtual void OnRowsRead() {}
};

}  // namespace dusk
