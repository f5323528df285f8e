/*
 * Reads a row's numbered button columns into parallel lists and looks up a button's parameter by
 * its function id.
 */
#include "tables/OptionBlock.h"

#include "tables/LineSearch.h"
#include "tables/ReadRecord.h"

namespace dusk {

void OptionBlock::ReadOptions(const TableRow& row) {
    OptionsCount = row.Int("OptionsCount");
    // Columns count from 1. The lists are appended to, not cleared, so a block must be read only
    // once.
    for (int i = 1; i <= OptionsCount; ++i) {
        const Option option{row.Text(Numbered("Text", i)), row.Int(Numbered("Options", i)),
                            row.Text(Numbered("Param", i))};
        TextList.push_back(option.Text);
        FuncIDList.push_back(option.Options);
        OptionList.push_back(option);
    }
}

std::string OptionTable::GetLineParam(const OptionBlock& line, int option) {
    const Option* found = FirstLine(line.OptionList, &Option::Options, option);
    return found ? found->Param : "";
}

}  // namespace dusk
