#pragma once

#include <array>

#include "contentcheck/Content.h"

namespace dusk::check {

void CheckTables(Content& content);
void CheckLanguage(Content& content);
void CheckTemplates(Content& content);
void CheckCode(Content& content);
void CheckPresentation(Content& content);
void CheckCards(Content& content);
void CheckBuffers(Content& content);
void CheckArtifacts(Content& content);
void CheckMonsters(Content& content);
void CheckMaps(Content& content);
void CheckEvents(Content& content);
void CheckChoices(Content& content);
void CheckProgression(Content& content);
void CheckCounts(Content& content);

struct Area {
    std::string_view name;
    void (*check)(Content&);
};

/// To add an area, give it a file and a line here.
inline constexpr auto kAreas = std::to_array<Area>({
    {"tables", CheckTables},
    {"language", CheckLanguage},
    {"templates", CheckTemplates},
    {"code", CheckCode},
    {"presentation", CheckPresentation},
    {"cards", CheckCards},
    {"buffers", CheckBuffers},
    {"artifacts", CheckArtifacts},
    {"monsters", CheckMonsters},
    {"maps", CheckMaps},
    {"events", CheckEvents},
    {"choices", CheckChoices},
    {"progression", CheckProgression},
    {"counts", CheckCounts},
});

/// How much there is of something, and how much a whole game has at least.
struct Count {
    std::string_view what;
    int count = 0;
    int least = 0;
};
std::vector<Count> CountContent(Content& content);

}  // namespace dusk::check
