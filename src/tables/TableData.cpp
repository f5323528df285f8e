/*
 * Builds the set of game tables, fills them from the package "data" and serves them through
 * `Table<T>()`. The constructor makes each listed table empty, so lookups work before loading;
 * `LoadTables` then passes each text to `LoadTable`, which swaps in a new table and parses it.
 * Names that fail are gathered into `mLoadProblem` and do not stop the rest. The hooks that lower
 * layers call are set here too, and look tables up at the time of the call.
 */
#include "tables/TableData.h"

#include <fmt/ranges.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "framework/audio/SoundHooks.h"
#include "framework/core/Localize.h"
#include "framework/effects/UIEffectCtrl.h"
#include "tables/AllTables.h"
#include "tables/IRunContext.h"

namespace dusk {
namespace {

// The new table is built before the old one is destroyed. References to the old table, and
// pointers to its lines, dangle afterwards.
template <class T>
TableLoadListener& Renew(std::unique_ptr<T>& field, std::string_view name) {
    field = std::make_unique<T>(std::string(name));
    return *field;
}

/// Puts an empty table into the field of that name.
TableLoadListener& Renew(TableData& data, std::string_view name) {
// Expands to one test per listed table, so only an unlisted name gets as far as the throw.
// `MapRelationTable` is not in the list.
#define DUSK_RENEW_TABLE(Name) \
    if (name == #Name) return Renew(data.m##Name, name);
    DUSK_TABLES(DUSK_RENEW_TABLE)
#undef DUSK_RENEW_TABLE
    throw std::invalid_argument(fmt::format("there is no table {}", name));
}

}  // namespace

// The field is read on each call, so a call after `LoadTable` gives the new table, while a
// reference kept from before does not.
#define DUSK_REACH_TABLE(Name)                 \
    template <>                                \
    const Name& Table<Name>() {                \
        return *TableData::Instance().m##Name; \
    }
DUSK_TABLES(DUSK_REACH_TABLE)
DUSK_REACH_TABLE(MapRelationTable)
#undef DUSK_REACH_TABLE

/// The framework lies below the tables, and reaches their rows through these.
static void InstallRowHooks() {
    SoundHooks& sound = Service<SoundHooks>();
    sound.musicLine = [](BGMType type, int param) -> std::optional<MusicInfo> {
        const auto* line = Table<MusicTable>().GetLineByMusicType(static_cast<MusicTable::MusicType>(type), param);
        return line ? std::optional(MusicInfo{line->musicName, line->volumn}) : std::nullopt;
    };
    sound.masterEffect = [](int cardID) {
        const auto* line = Table<CardInfoTable>().GetLineByID(cardID);
        return line ? std::optional(line->MasterEffect) : std::nullopt;
    };
    // The constant counts ten-thousandths: 5000 gives 0.5. The float divisor keeps the fraction.
    sound.duckFactor = [] { return Table<ConstantTable>().GetParam(ConstantTable::MusicFadeVolume) / 10000.f; };
    Service<EffectHooks>().effectLine = [](int id) {
        const auto* line = Table<EffectTable>().GetLineByID(id);
        return line ? std::optional(EffectInfo{line->name, line->LifeTime}) : std::nullopt;
    };
}

IRunContext& RunContext() { return Service<IRunContext>(); }

std::span<const std::string_view> TableData::NeedLoadedTable() {
#define DUSK_TABLE_NAME(Name) #Name,
    static constexpr std::string_view kNames[] = {DUSK_TABLES(DUSK_TABLE_NAME)};
#undef DUSK_TABLE_NAME
    return kNames;
}

TableData::TableData() : mMapRelationTable(std::make_unique<MapRelationTable>()) {
    for (const std::string_view name : NeedLoadedTable()) Renew(*this, name);
}

// Defined here because the header only declares the table classes, and `unique_ptr` needs the
// complete types to delete them.
TableData::~TableData() = default;

void TableData::LoadTables() {
    // The flag is set before any work, so a failed first load is not tried again.
    if (std::exchange(mLoaded, true)) return;
    if (const AssetPackagePtr package = Service<Assets>().OpenPackage("data")) {
        LoadTables(*package);
    } else {
        // Opening it logged why; the tables need not each say so.
        mLoadProblem = "the package \"data\" cannot be opened";
    }
    // Runs even when the package did not open; the hooks then search empty tables.
    InstallRowHooks();
}

void TableData::LoadTables(AssetPackage& package) {
    const auto open = package.KeepOpen();
    std::vector<std::string_view> unread;
    for (const std::string_view name : NeedLoadedTable()) {
        if (const auto asset = package.Load<TextAsset>(name)) {
            // Only a text that fails as a whole counts as unread. A table that merely skipped rows
            // does not.
            if (!LoadTable(name, asset->text)) unread.push_back(name);
        } else {
            Log::Error("table[TableData+{}] is missing from the package \"data\"", name);
            unread.push_back(name);
        }
    }
    if (unread.empty()) return;
    constexpr std::size_t kNamed = 3;
    // Five unread tables give three names " and 2 more"; `min` keeps the range inside the list
    // when there are fewer than three.
    mLoadProblem = fmt::format("the package \"data\" lacks readable tables: {}",
                               fmt::join(unread.begin(), unread.begin() + std::min(unread.size(), kNamed), ", "));
    if (unread.size() > kNamed) mLoadProblem += fmt::format(" and {} more", unread.size() - kNamed);
}

bool TableData::LoadTable(std::string_view name, std::string_view text) {
    if (name == "LanguageTable") {
        Service<LanguageHooks>().text = [](std::string_view key) { return Table<LanguageTable>().GetDescByKey(key); };
    }
    // The level register may point at the table that goes.
    *mMapRelationTable = {};
    // The old table is gone before parsing starts, so a faulty text does not bring its rows back.
    // An unknown name throws from `Renew`, outside the catch in `ProcessData`.
    return Renew(*this, name).ProcessData(text);
}

}  // namespace dusk
