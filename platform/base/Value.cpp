/*
 * Reads a variant as whichever kind the caller asks for: each scalar read switches on the held
 * type and converts, falling back to false, 0 or empty text for containers and none. The const
 * container reads leave the value alone, while the non-const ones turn it into the requested
 * container first.
 */
#include "platform/base/Value.h"

#include "platform/base/NumberConversion.h"

#include <cstdlib>

namespace eng {

const Value Value::Null{};

Value::Value(ValueVector v) : data_(std::move(v)) {}
Value::Value(ValueMap v) : data_(std::move(v)) {}

// Type lists its kinds in the order of the variant's alternatives, so the index is the type: a
// held int has index 2, which is Type::Int. A new kind must go at the same position in both lists.
Value::Type Value::getType() const { return Type(data_.index()); }

bool Value::asBool() const
{
    switch (getType()) {
    case Type::Bool: return std::get<bool>(data_);
    case Type::Int: return std::get<int>(data_) != 0;
    case Type::Float: return std::get<float>(data_) != 0;
    case Type::Double: return std::get<double>(data_) != 0;
    case Type::String: {
        const std::string& s = std::get<std::string>(data_);
        // Only these exact spellings are false; "0.0", "False" and "no" all read as true.
        return !(s.empty() || s == "0" || s == "false");
    }
    default: return false;
    }
}

int Value::asInt() const
{
    switch (getType()) {
    case Type::Bool: return std::get<bool>(data_) ? 1 : 0;
    case Type::Int: return std::get<int>(data_);
    case Type::Float: return clampToInt(std::get<float>(data_));
    case Type::Double: return clampToInt(std::get<double>(data_));
    // Text is read as a whole number, so "1e3" gives 1 here but 1000 from asDouble().
    case Type::String: return parseIntClamped(std::get<std::string>(data_));
    default: return 0;
    }
}

double Value::asDouble() const
{
    switch (getType()) {
    case Type::Bool: return std::get<bool>(data_) ? 1 : 0;
    case Type::Int: return std::get<int>(data_);
    case Type::Float: return std::get<float>(data_);
    case Type::Double: return std::get<double>(data_);
    // Text that does not start with a number gives 0.
    case Type::String: return std::atof(std::get<std::string>(data_).c_str());
    default: return 0;
    }
}

// Going through double lets every kind share one conversion. Large ints lose precision: 16777217
// becomes 16777216.
float Value::asFloat() const { return narrowToFloat(asDouble()); }

std::string Value::asString() const
{
    switch (getType()) {
    case Type::Bool: return std::get<bool>(data_) ? "true" : "false";
    case Type::Int: return std::to_string(std::get<int>(data_));
    case Type::Float: return std::to_string(std::get<float>(data_));
    case Type::Double: return std::to_string(std::get<double>(data_));
    case Type::String: return std::get<std::string>(data_);
    default: return {};
    }
}

const ValueVector& Value::asValueVector() const
{
    // A static, so the reference returned for a value of another kind stays valid after the call.
    static const ValueVector empty;
    return getType() == Type::Vector ? std::get<ValueVector>(data_) : empty;
}

const ValueMap& Value::asValueMap() const
{
    static const ValueMap empty;
    return getType() == Type::Map ? std::get<ValueMap>(data_) : empty;
}

ValueVector& Value::asValueVector()
{
    // Any other content is discarded: a value holding 5 becomes an empty vector. Constness picks
    // the overload, so even a plain read through a non-const Value does this; read through a const
    // reference to keep the content.
    if (getType() != Type::Vector)
        data_ = ValueVector{};
    return std::get<ValueVector>(data_);
}

ValueMap& Value::asValueMap()
{
    // The same replacement as for vectors, so calling this on a value that holds a vector loses
    // its elements.
    if (getType() != Type::Map)
        data_ = ValueMap{};
    return std::get<ValueMap>(data_);
}

} // namespace eng
