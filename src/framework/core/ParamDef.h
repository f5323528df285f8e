/*
 * Gathers string constants in one place, so that code writing a value and code reading it can
 * share one spelling. A value saved under one of these texts is found again only under the same
 * text, so changing a text cuts the link to values already saved.
 */
#pragma once

/// Keys of preference and environment values.
namespace dusk::ParamDef {

inline constexpr char keyLodLevel[] = "lodLevel";
inline constexpr char envProgramVersion[] = "program_version";
inline constexpr char envResVersion[] = "resource_version";
inline constexpr char envSFVolume[] = "sound_effect_volume";
inline constexpr char envBGMVolume[] = "bgm_volume";
inline constexpr char user_account[] = "user_account";
inline constexpr char user_password[] = "user_password";
inline constexpr char last_uid[] = "last_uid";
inline constexpr char last_login_time[] = "last_login_time";
inline constexpr char last_login_server_ip[] = "last_login_server_ip";
inline constexpr char option_bgm[] = "OPTION_BGM";
// The text does not follow the constant's name here, so search for both when tracing its use.
inline constexpr char option_sf[] = "OPTION_SOUND";
inline constexpr char on[] = "ON";
inline constexpr char off[] = "OFF";
inline constexpr char FirstLogin[] = "FirstLogin";
inline constexpr char login_with_uid[] = "login_with_uid";
inline constexpr char ExtremityTimes[] = "ExtremityTimes";
// From here to `StoryUnlock` the texts are the bare numbers 1 to 13 without gaps. A new constant
// needs an unused number, or two of them would share one stored value.
inline constexpr char UseBattleOperationExplain[] = "1";
inline constexpr char ShownFumoGuide[] = "2";
inline constexpr char ShownArenaGuide[] = "3";
inline constexpr char ShownTalentGuide[] = "4";
inline constexpr char ShownFirstWelcomeGuide[] = "5";
inline constexpr char ShownWeaponGuide[] = "6";
inline constexpr char ShownFirstArenaGuide[] = "7";
inline constexpr char ShownFirstTourGuide[] = "8";
inline constexpr char ShownFirstTrainingGuide[] = "9";
inline constexpr char ShownFirstShenshouTrainingGuide[] = "10";
inline constexpr char ShownFirstKeyGuide[] = "11";
inline constexpr char ShownFirstWeaponGuide[] = "12";
inline constexpr char StoryUnlock[] = "13";
inline constexpr char loading_number[] = "LoadingNumber";
inline constexpr char vs_number[] = "VSNumber";
inline constexpr char netIp[] = "netIp";

}  // namespace dusk::ParamDef
