/*
 * Loads the gifts for the start of a run and draws three of them. Rows are grouped by slot;
 * GetLines seeds the shared source and then, for slots 1 to 3, draws a line and its punishment,
 * which is noted in the line itself.
 */
#include "tables/SoulAwardTable.h"

#include "tables/IRunContext.h"
#include "tables/ReadRecord.h"
#include "tables/WeightedDraw.h"

namespace dusk {

void SoulAwardTable::AddRow(const TableRow& row) {
    Line soul;
    soul.ID = row.StrictInt("ID");
    soul.Probability = row.StrictInt("Probability");
    soul.Desc = row.Text("Desc");
    for (const int i : {1, 2}) {
        const std::string title = Numbered("AwardTitle", i);
        if (row.Has(title) && !row.Text(title).empty()) {
            const std::string result = Numbered("AwardResult", i);
            // The presence of the second result key decides DataType, even if its value is 0.
            soul.AwardList.push_back({row.Has(result + "2") ? 1 : 0,
                                      row.Text(title),
                                      row.Text(Numbered("AwardDesc", i)),
                                      {row.Int(result + "1"), row.OptionalInt(result + "2")}});
        }
    }
    for (const int i : {1, 2, 3}) {
        if (const int weight = row.OptionalInt(Numbered("PunishProp", i))) {
            soul.PunishList.push_back({weight, row.Text(Numbered("PunisTitle", i)), row.Text(Numbered("PunishDesc", i)),
                                       row.Int(Numbered("PunishID", i))});
        }
    }
    const Line& line = table.emplace_back(std::move(soul));
    mSlots.Add(line.ID, line);
}

Lines<SoulAwardTable::Line> SoulAwardTable::GetLines() const {
    Util::SetRandomSeed(RunContext().GameStartTime());
    // Braces evaluate from left to right, so the slots take their random numbers in a fixed order;
    // function arguments would not promise that.
    return {GetLineByID(1), GetLineByID(2), GetLineByID(3)};
}

const SoulAwardTable::Line* SoulAwardTable::GetLineByID(int id) const {
    const Line* picked = PickByWeight(mSlots[id], &Line::Probability);
    if (picked) {
        RandomPunishData(*picked);
    }
    return picked;
}

void SoulAwardTable::RandomPunishData(const Line& line) {
    // The pointer leads into the line's own PunishList, and a later draw of the same line can
    // replace it.
    if (const SoulPunishData* punishment = PickByWeight(line.PunishList, &SoulPunishData::Prop)) {
        line.PunishData = punishment;
    }
}

}  // namespace dusk
