#pragma once

/// Ids of the messages carried by `UIMsgMgr`. A comment gives the parameters of a message that has any.
namespace dusk::MsgDef {

inline constexpr int SHOW_BATTLE_UI = 1;
inline constexpr int DESTROY_BATTLE_UI = 2;
inline constexpr int UPDATE_BATTLE_UI = 3;  ///< the battle's data
inline constexpr int CLEAR_USED_CARD_ZONE = 4;
inline constexpr int SHOW_BATTLE_END = 5;  ///< `BattleResultEnum`, the hero
inline constexpr int ENEMY_PUT_CARD = 6;
inline constexpr int SELF_PUT_CARD = 7;
inline constexpr int REFRESH_HAND_CARD = 8;
inline constexpr int SHOW_TIPS_FLY = 9;  ///< `FlyTextData`
inline constexpr int EXIT_BATTLE = 10;
inline constexpr int REMOVE_FROM_HAND_CARD = 11;
inline constexpr int NOT_ENOUGH_ENERGY_REFRESH_CARD = 12;
inline constexpr int UPDATE_WEAPON_BAR = 13;     ///< the battle's data
inline constexpr int SHOW_BATTLE_DIALOGUE = 14;  ///< dialogue number (int)

inline constexpr int REFRESH_ONE_CARD = 201;
inline constexpr int REFRESH_MAP_UI_POINT = 202;        ///< point id (int) or none
inline constexpr int REFRESH_DUPLICATE_UI_POINT = 203;  ///< `MapPointData`
inline constexpr int MAP_POINT_CLICK = 204;             ///< `MapPointData`
inline constexpr int SHOW_TIPS = 205;                   ///< localised text (std::string), seconds (float) or none
inline constexpr int SELECT_DUPLICATE_END_POINT = 206;  ///< `MapPointData`
inline constexpr int RESET_MAP_POINT = 207;
inline constexpr int LEVEL_UP = 208;  ///< bool
inline constexpr int PLAY_BATTLE_BGM = 209;
inline constexpr int STOP_BATTLE_BGM = 210;
inline constexpr int SHOW_LEVEL_UP_BTN = 211;
inline constexpr int SHOW_CHECK_BOX = 212;
inline constexpr int SHOW_ACTIVE_BTN = 213;              ///< bool
inline constexpr int SHOW_PLAYER_INFO = 214;             ///< bool
inline constexpr int SHOW_THE_LAST_JUDGMENT_INFO = 215;  ///< bool
inline constexpr int BABEL_BUILD_SUCCESSED = 216;
inline constexpr int DUPLICATE_POINT_UI_HIDE_WINDOW = 217;
inline constexpr int BATTLE_DATA_SAVE_TO_MAP = 218;  ///< `BattleResultEnum`, the hero

inline constexpr int MSG_SCENCE_LOAD_PROGRESS = 100;
inline constexpr int MSG_SCENCE_LOAD_FINISH = 101;    ///< scene name (std::string), the caller's parameter
inline constexpr int MSG_SCENCE_UNLOAD_FINISH = 102;  ///< scene name (std::string), the caller's parameter

inline constexpr int MSG_ADS_PREPARED = 300;
inline constexpr int MSG_ADS_COMPLETE = 301;

}  // namespace dusk::MsgDef
