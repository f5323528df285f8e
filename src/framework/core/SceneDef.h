/*
 * Holds scene names as string constants. A text can differ from its constant's name: `TrainScene`
 * is "TrainRoom" and `SelectOccupationScene` is "SelectOccupation".
 */
#pragma once

/// Names of the activities' scenes.
namespace dusk::SceneDef {

inline constexpr char MainScene[] = "MainScene";
inline constexpr char BeginScene[] = "BeginScene";
inline constexpr char BattleScene[] = "BattleScene";
inline constexpr char TrainScene[] = "TrainRoom";
inline constexpr char GameSettlementScene[] = "GameSettlementScene";
inline constexpr char SelectOccupationScene[] = "SelectOccupation";
inline constexpr char GamePass[] = "GamePass";

}  // namespace dusk::SceneDef
