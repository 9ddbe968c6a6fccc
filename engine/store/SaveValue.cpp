/*
 * Finds which alternative a saved value holds and gives its tag, and turns tags into words for
 * messages.
 */
#include "engine/store/SaveValue.h"

namespace eng {

SaveValueType TypeOf(const SaveValue& value) {
    // Index order is the order of the alternatives in SaveValue; reordering them means changing
    // these cases.
    switch (value.index()) {
    case 0:
        return SaveValueType::Int32;
    case 1:
        return SaveValueType::Bool;
    case 2:
        return SaveValueType::Float;
    default:
        return SaveValueType::Text;
    }
}

std::string_view TypeName(SaveValueType type) {
    switch (type) {
    case SaveValueType::Int32:
        return "int32";
    case SaveValueType::Bool:
        return "bool";
    case SaveValueType::Float:
        return "float";
    case SaveValueType::Text:
        return "text";
    }
    return "unknown";
}

} // namespace eng
