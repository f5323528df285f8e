/*
 * Turns rows into effect and music lines and finds lines by id, type or weight. A music line is
 * stored in `table` and grouped by type in `dict`; the clip lookups narrow one group down to
 * candidates, and ChooseClip then has GetRandomList pick one of them.
 */
#include "tables/PresentationTables.h"

#include "tables/IRunContext.h"
#include "tables/ReadRecord.h"
#include "tables/WeightedDraw.h"

namespace dusk {

namespace {

// An empty candidate list comes back from GetRandomList unchanged and gives null.
const MusicTable::Line* ChooseClip(const Lines<MusicTable::Line>& candidates) {
    const auto chosen = MusicTable::GetRandomList(candidates, 1);
    return chosen.empty() ? nullptr : chosen.front();
}

}  // namespace

const ModelResourceTable::Line* ModelResourceTable::GetLineByID(int id) const {
    return FirstLine(table, &Line::ID, id);
}

BOOST_DESCRIBE_STRUCT(EffectTable::Line, (), (ID, name, ResPath, LifeTime))

void EffectTable::AddRow(const TableRow& row) { table.push_back(ReadRecord<Line>(row)); }

const EffectTable::Line* EffectTable::GetLineByID(int id) const { return FirstLine(table, &Line::ID, id); }

BOOST_DESCRIBE_STRUCT(MusicTable::Line, (), (ordinal, param, musicName, weight))

void MusicTable::AddRow(const TableRow& row) {
    constexpr float kFullVolume = 10000;
    Line clip = ReadRecord<Line>(row, {{"musicName", "index"}});
    const int type = row.StrictInt("type");
    clip.musicType = static_cast<MusicType>(type);
    // A volume of 0 keeps the default of 1; 5000 becomes 0.5.
    if (const int volume = row.Int("volumn")) {
        clip.volumn = static_cast<float>(volume) / kFullVolume;
    }
    // `dict` points into `table`, which works because a deque does not move its elements when it
    // grows at the end.
    dict.Add(type, table.emplace_back(std::move(clip)));
}

const MusicTable::Line* MusicTable::GetLineByMusicType(MusicType type, int param) const {
    const Lines<Line>& clips = dict[static_cast<int>(type)];
    if (clips.empty()) {
        Log::Error("音乐表：不存在此类型数据");
        return nullptr;
    }
    // With no line for `param`, the lines with param 0 stand in; if those are missing too, the
    // result is null.
    const Lines<Line> own = AllLines(clips, &Line::param, param);
    return ChooseClip(own.empty() ? AllLines(clips, &Line::param, 0) : own);
}

const MusicTable::Line* MusicTable::GetLineByMusicType(MusicType type) const {
    return ChooseClip(AllLines(dict[static_cast<int>(type)], [](const Line& line) { return line.weight != 0; }));
}

Lines<MusicTable::Line> MusicTable::GetRandomList(const Lines<Line>& list, int count) {
    if (count < 1 || count >= std::ssize(list)) {
        return list;
    }
    RunContext().SetRandomSeed(0);
    return WeightedShuffle(list, &Line::weight, count,
                           [](int n) { return static_cast<int>(Util::RandomRange(0, n - 1)); });
}

std::vector<std::string> MusicTable::GetAllMusicAccessName() const {
    std::vector<std::string> names;
    for (const Line& line : table) {
        if (line.weight > 0) {
            names.push_back(line.musicName);
        }
    }
    return names;
}

}  // namespace dusk
