/*
 * Checks what the player sees and hears: music, effects, models, scenes and contact entries, each
 * with the assets it names. Rows are checked wherever they are present. Demands for particular
 * ids, and for names that the game composes itself, mostly wait until the content is complete or
 * the table is written.
 */
#include "contentcheck/References.h"
#include "contentcheck/Rules.h"
#include "framework/core/TextUtil.h"
#include "tables/PresentationTables.h"

namespace dusk::check {
namespace {

using MusicType = MusicTable::MusicType;

void CheckMusic(Content& content) {
    const Target byType{"MusicTable", "type"};
    for (const Row* row : content.All(byType.table)) {
        row->Between("type", 1, 5);
        row->Need("index", Asset::Sound);
    }
    // A sound with two candidates would reseed the rules' random source each time it is heard.
    for (const auto& [type, clips] : content.Groups(byType)) Content::Unique(clips, "param");

    // What follows asks for rows that are absent, which is pointless for a table that is not
    // written. The rows that do exist have been checked above.
    if (!content.IsWritten(byType.table)) return;
    // Each entry is a type with the first and last param that the game asks for. Map with 1 and 3
    // needs the params 1, 2 and 3, while 0 and 0 needs just the one row with param 0.
    const std::tuple<MusicType, int, int> asked[] = {{MusicType::Start, 1, 2},
                                                     {MusicType::Map, 1, 3},
                                                     {MusicType::Fight, 0, 0},
                                                     {MusicType::UI, 2, 23},
                                                     {MusicType::CardEffect, 0, 0}};
    for (const auto& [type, first, last] : asked) {
        // The params are gathered into a set once for each type, so every gap in the range is
        // reported by itself and not only the first.
        const std::set<int> present = Values(content.Where(byType, static_cast<int>(type)), "param");
        for (int param = first; param <= last; ++param) {
            if (!present.contains(param)) {
                content.Fail(byType.table, fmt::format("the game needs a row with type {} and param {}",
                                                       static_cast<int>(type), param));
            }
        }
    }
}

/// The names that the code puts together or hands on.
void CheckComposedNames(Content& content) {
    // The prefix goes before each name and is empty unless given, so most lists hold whole names.
    const auto need = [&](Asset kind, std::initializer_list<std::string_view> names, std::string_view prefix = "") {
        for (const std::string_view name : names) content.Need("the game", kind, fmt::format("{}{}", prefix, name));
    };
    need(Asset::Template, {"UIRoot", "CardTemplate", "ArtifactItemTemplate", "ChineseLogo", "EnglishLogo"});
    need(Asset::Sprite, {"Sound_on", "Sound_off", "card_ribbon_0", "Artifact_Level1", "Artifact_Level2",
                         "Artifact_Level3", "battle_Win", "battle_Lose", "battle_Escape", "map_link_line1",
                         "map_link_line2", "box_bg_red", "box_bg_blue"});
    need(Asset::Picture, {"event_divination", "event_box", "event_shop", "event_water", "event_camp", "event_recyle",
                          "event_forge", "eventInset_34"});
    for (const std::string language : {"Chinese", "English"}) {
        // Gives names such as "Chinese_Effect_UI_MapName_01". Each language needs its own full
        // set, so a new language must be added to the loop's list along with its assets.
        need(Asset::Effect, {"01", "02", "03"}, language + "_Effect_UI_MapName_");
        need(Asset::Picture, {"card_tips", "artifact_tips", "player_state", "card_state", "boss_state"},
             language + "_guide_");
    }
}

}  // namespace

void CheckPresentation(Content& content) {
    CheckMusic(content);

    if (content.complete) content.NeedIds({"EffectTable", "ID"}, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    Content::Unique(content.All("EffectTable"), "ID");
    for (const Row* row : content.All("EffectTable")) {
        row->Need("name", Asset::Effect);
        // Text that is no number gives an empty optional, which is never greater than 0, so it
        // fails together with zero and negative times. The scale of a model is tested in the same
        // way.
        row->Expect(ParseFloat(row->Text("LifeTime")) > 0, "LifeTime",
                    "must be above 0, since windows wait for the end");
    }

    // Model 1 is asked for even when the content is not complete, unlike the ids of effects and
    // scenes.
    content.NeedIds(kModel, {1});
    Content::Unique(content.All(kModel.table), "ID");
    for (const Row* row : content.All(kModel.table)) {
        row->Need("ResPath", Asset::Model);
        row->Expect(ParseFloat(row->Text("scale")) > 0, "scale", "must be above 0");
    }

    if (content.complete) content.NeedIds(kScene, {1, 2, 3});
    Content::Unique(content.All(kScene.table), "ID");
    for (const Row* row : content.All(kScene.table)) {
        row->Need("Path", Asset::Scene);
        // A chapter's row, numbered by game level, names its own versions of these pictures.
        if ((*row)["ID"] > 3) continue;
        // The chapter's name is put in lower case before it is joined on, so a Name of "Forest"
        // needs "event_shop_forest" and "Map_Dungeon_forest".
        const std::string chapter = ComUtil::ToLower(row->Text("Name"));
        for (const char* picture : {"event_divination", "event_shop", "event_water", "event_camp", "event_forge",
                                    "service_forge", "Map_Dungeon"})
            content.Need(kScene.table, Asset::Picture, fmt::format("{}_{}", picture, chapter));
    }

    Content::Unique(content.All("SystemContactTheOfficialTable"), "ID");
    Content::Gapless(content.All("SystemContactTheOfficialTable"), "ID");
    for (const Row* row : content.All("SystemContactTheOfficialTable")) {
        row->Need("title", Asset::Key);
        row->Need("content", Asset::Key);
        // The link matters only where skip is 1; other rows may leave it empty.
        row->Expect((*row)["skip"] != 1 || row->Text("skipUrl").starts_with("http"), "skipUrl",
                    "the button needs a web link");
    }

    if (content.complete) CheckComposedNames(content);
}

}  // namespace dusk::check
