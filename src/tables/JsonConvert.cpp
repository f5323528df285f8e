/*
 * Converts a cell's text to the type of the bound field, with one overload per type. Each overload
 * writes only if the row has the key, so the initializers of the record serve as the values for
 * absent keys, while the property's default serves for text that is present but unusable.
 */
#include "tables/JsonConvert.h"

#include "framework/core/TextUtil.h"

namespace dusk {

void JsonConvert::Mapper::operator()(int& field, const JsonPropertyAttribute& property) const {
    if (mRow.Has(property.mPropertyName)) {
        const std::string& text = mRow.Text(property.mPropertyName);
        mRow.CheckNumber(property.mPropertyName, text);
        field = ParseInt(text).value_or(property.intDefault);
    }
}

void JsonConvert::Mapper::operator()(float& field, const JsonPropertyAttribute& property) const {
    if (mRow.Has(property.mPropertyName)) {
        const std::string& text = mRow.Text(property.mPropertyName);
        mRow.CheckNumber(property.mPropertyName, text);
        field = ParseFloat(text).value_or(property.floatDefault);
    }
}

void JsonConvert::Mapper::operator()(bool& field, const JsonPropertyAttribute& property) const {
    if (mRow.Has(property.mPropertyName)) {
        const std::string word = ComUtil::ToLower(TrimBlanks(mRow.Text(property.mPropertyName)));
        // With a default of true, "yes" and an empty text both give true; only the word "false"
        // gives false.
        field = word == "true" || (word != "false" && property.boolDefault);
    }
}

void JsonConvert::Mapper::operator()(std::string& field, const JsonPropertyAttribute& property) const {
    if (mRow.Has(property.mPropertyName)) {
        const std::string_view text = mRow.Text(property.mPropertyName);
        field = text.empty() ? property.strDefault : text;
    }
}

}  // namespace dusk
