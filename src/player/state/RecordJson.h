#pragma once

// Maps described records to JSON and back. It includes the JSON library, so include it from .cpp files only.

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dusk::RecordJson {

using Json = nlohmann::ordered_json;

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Shared = std::same_as<T, std::shared_ptr<typename T::element_type>>;

template <Record T>
void ForEachMember(auto visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<T, mod_public | mod_inherited>>(visit);
}

/// The tree of a text; a discarded value for one that is malformed, or absurdly deep or wide. Reading stops at the
/// first token past those bounds, so the cost of a hostile text is that of its first few kilobytes.
Json Parse(std::string_view text);
/// The string that the member `name` of the outermost object holds, read in one pass that builds no tree and stops
/// there, within the bounds of `Parse`; none when there is no such string before the text ends or goes wrong. What
/// comes after it is not read, so a text that gives one may still be malformed.
std::optional<std::string> FindString(std::string_view text, std::string_view name);
/// Compact text. Bytes that are not UTF-8 are replaced.
std::string Dump(const Json& json);

template <class T>
Json Write(const T& value) {
    if constexpr (Record<T>) {
        Json object = Json::object();
        ForEachMember<T>([&](auto member) { object[member.name] = Write(value.*member.pointer); });
        return object;
    } else if constexpr (List<T>) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(Write(element));
        return array;
    } else if constexpr (Optional<T> || Shared<T>) {
        return value ? Write(*value) : Json();
    } else {
        return value;
    }
}

/// Sets what `json` holds into `value`. Absent members keep their values and unknown keys are skipped. So is anything
/// of the wrong type, but the result is then false.
template <class T>
bool Read(const Json& json, T& value) {
    if constexpr (Record<T>) {
        if (!json.is_object()) return false;
        bool sound = true;
        ForEachMember<T>([&](auto member) {
            if (auto found = json.find(member.name); found != json.end()) sound &= Read(*found, value.*member.pointer);
        });
        return sound;
    } else if constexpr (List<T>) {
        if (!json.is_array()) return json.is_null();
        value.clear();
        for (const Json& entry : json)
            if (typename T::value_type element{}; Read(entry, element)) value.push_back(std::move(element));
        return value.size() == json.size();
    } else if constexpr (Optional<T> || Shared<T>) {
        value.reset();
        if (json.is_null()) return true;
        std::remove_reference_t<decltype(*value)> content{};
        if (!Read(json, content)) return false;
        if constexpr (Optional<T>)
            value = std::move(content);
        else
            value = std::make_shared<decltype(content)>(std::move(content));
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        auto number = static_cast<int>(value);
        const bool sound = Read(json, number);
        value = static_cast<T>(number);
        return sound;
    } else if constexpr (std::same_as<T, std::string>) {
        if (json.is_string()) value = json.get<std::string>();
        return json.is_string() || json.is_null();
    } else {
        bool fits = json.is_number();
        if constexpr (std::same_as<T, bool>)
            fits = json.is_boolean();
        else if constexpr (std::integral<T>)
            fits = json.is_number_unsigned() ? std::in_range<T>(json.get<uint64_t>())
                                             : json.is_number_integer() && std::in_range<T>(json.get<int64_t>());
        if (fits) value = json.get<T>();
        return fits;
    }
}

}  // namespace dusk::RecordJson
