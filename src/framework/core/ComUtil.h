#pragma once

#include "engine/core/Math.h"
#include "framework/core/TextUtil.h"

#include <chrono>

/// General utilities. Those for texts are in TextUtil.h, those for nodes in "framework/windows/NodeUtil.h".
namespace dusk::ComUtil {

/// From the platform's cryptographic source: for draws that must not be reproducible.
int GetRandomSeed();

inline bool IsEqualFloat(float a, float b) { return std::abs(a - b) < 0.001f; }

enum class ColorType { White = 1, Green, Blue, Purple, Yellow, Red, Gray, Black, Orange };
/// White for an unknown value.
Color GetColor(ColorType type);

/// Unix seconds as local time, and back.
std::chrono::local_seconds TSToDateTime(uint32_t stamp);
uint32_t DatetimeToTS(std::chrono::local_seconds time);

/// Typed access to the preference store. A write is durable when it returns.
void SetPlayerLocalData(std::string_view key, int value);
void SetPlayerLocalData(std::string_view key, float value);
void SetPlayerLocalData(std::string_view key, std::string_view value);
int GetPlayerLocalData(std::string_view key, int fallback);
float GetPlayerLocalData(std::string_view key, float fallback);
std::string GetPlayerLocalData(std::string_view key, std::string_view fallback);

/// Does nothing: toasts go through `ShowToast`.
inline void ShowTips(std::string_view) {}

/// A copy of a shared record.
template <class T>
std::shared_ptr<T> Clone(const std::shared_ptr<T>& record) {
    return record ? std::make_shared<T>(*record) : nullptr;
}

}  // namespace dusk::ComUtil
