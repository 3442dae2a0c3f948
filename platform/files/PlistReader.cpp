#include "platform/files/PlistReader.h"

#include <plist/plist.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

namespace eng {
namespace {

struct PlistDeleter {
    void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};

Value fromInteger(uint64_t raw)
{
    // libplist keeps negative integers as the two's-complement bits of an int64.
    const auto v = static_cast<int64_t>(raw);
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
        return Value(static_cast<int>(v));
    return Value(static_cast<double>(v));
}

Value convert(plist_t node)
{
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return Value(b != 0);
    }
    case PLIST_UINT: {
        uint64_t u = 0;
        plist_get_uint_val(node, &u);
        return fromInteger(u);
    }
    case PLIST_UID: {
        uint64_t u = 0;
        plist_get_uid_val(node, &u);
        return fromInteger(u);
    }
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        return Value(d);
    }
    case PLIST_STRING:
    case PLIST_KEY: {
        uint64_t length = 0;
        const char* s = plist_get_string_ptr(node, &length);
        return s ? Value(std::string(s, length)) : Value(std::string());
    }
    case PLIST_DATA: {
        uint64_t length = 0;
        const char* bytes = plist_get_data_ptr(node, &length);
        return bytes ? Value(std::string(bytes, length)) : Value(std::string());
    }
    case PLIST_DATE: {
        int32_t sec = 0, usec = 0;
        plist_get_date_val(node, &sec, &usec);
        return Value(double(sec) + double(usec) / 1e6);
    }
    case PLIST_ARRAY: {
        ValueVector out;
        const uint32_t n = plist_array_get_size(node);
        out.reserve(n);
        for (uint32_t i = 0; i < n; ++i)
            out.push_back(convert(plist_array_get_item(node, i)));
        return Value(std::move(out));
    }
    case PLIST_DICT: {
        ValueMap out;
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        for (;;) {
            char* key = nullptr;
            plist_t item = nullptr;
            plist_dict_next_item(node, it, &key, &item);
            if (!item) {
                std::free(key);
                break;
            }
            out[key ? std::string(key) : std::string()] = convert(item);
            std::free(key);
        }
        std::free(it);
        return Value(std::move(out));
    }
    default:
        return Value();
    }
}

} // namespace

std::optional<Value> PlistReader::parse(const char* data, std::size_t size)
{
    if (!data || size == 0 || size > std::numeric_limits<uint32_t>::max())
        return std::nullopt;
    plist_t root = nullptr;
    plist_from_memory(data, static_cast<uint32_t>(size), &root);
    if (!root)
        return std::nullopt;
    std::unique_ptr<void, PlistDeleter> guard(root);
    return convert(root);
}

} // namespace eng
