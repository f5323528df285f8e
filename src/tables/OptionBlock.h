#pragma once

#include <string>
#include <vector>

#include "tables/TableLoadListener.h"

namespace dusk {

/// The buttons of a map event: the base of every line that has them. The three lists run in parallel.
struct OptionBlock {
    struct Option {
        std::string Text;  ///< Language key of the label.
        int Options = 0;   ///< Event function id.
        std::string Param;
    };

    int OptionsCount = 0;
    std::vector<std::string> TextList;
    std::vector<Option> OptionList;
    std::vector<int> FuncIDList;

    /// Reads "OptionsCount", and "Text", "Options" and "Param" followed by each option's number.
    void ReadOptions(const TableRow& row);
};

/// A table whose lines carry an option block.
class OptionTable : public RowTable {
public:
    using RowTable::RowTable;
    using Option = OptionBlock::Option;

    /// The parameter of the line's first button with that function id; empty when there is none.
    static std::string GetLineParam(const OptionBlock& line, int option);
};

}  // namespace dusk
