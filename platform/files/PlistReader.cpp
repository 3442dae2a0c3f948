#include "platform/files/PlistReader.h"

#include <plist/plist.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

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

// Deeper than any real file; a deeper list is refused before it can exhaust the stack.
constexpr int kMaxDepth = 256;

// Reads a big-endian unsigned number of `width` bytes at `at`; false when it does not fit in `size`.
bool readNumber(const unsigned char* data, std::size_t size, uint64_t at, unsigned width, uint64_t& out)
{
    if (width == 0 || width > 8 || at > size || size - at < width)
        return false;
    out = 0;
    for (unsigned i = 0; i < width; ++i)
        out = out << 8 | data[at + i];
    return true;
}

// A binary list's object table, as far as needed to look at dictionary keys.
class BinaryObjects {
public:
    BinaryObjects(const unsigned char* data, std::size_t size) : data_(data), size_(size)
    {
        constexpr std::size_t kTrailer = 32;
        if (size < 8 + kTrailer || std::memcmp(data, "bplist", 6) != 0)
            return;
        const unsigned char* trailer = data + size - kTrailer;
        offsetWidth_ = trailer[6];
        refWidth_ = trailer[7];
        uint64_t count = 0, table = 0;
        if (!readNumber(trailer, kTrailer, 8, 8, count) || !readNumber(trailer, kTrailer, 24, 8, table))
            return;
        if (offsetWidth_ == 0 || offsetWidth_ > 8 || refWidth_ == 0 || refWidth_ > 8 || count > size ||
            table > size || (size - table) / offsetWidth_ < count)
            return;
        count_ = count;
        table_ = table;
    }

    // Where object `index` starts; false when outside the file.
    bool offsetOf(uint64_t index, uint64_t& at) const
    {
        return index < count_ && readNumber(data_, size_, table_ + index * offsetWidth_, offsetWidth_, at) && at < size_;
    }

    // The object's marker type (high nibble), element count and where its contents start.
    bool header(uint64_t at, unsigned& type, uint64_t& length, uint64_t& contents) const
    {
        if (at >= size_)
            return false;
        type = data_[at] >> 4;
        length = data_[at] & 0x0f;
        contents = at + 1;
        if (length != 0x0f)
            return true;
        // A longer count follows as an integer object: marker 0x1N, then 2^N bytes.
        if (contents >= size_ || (data_[contents] >> 4) != 1)
            return false;
        const unsigned width = 1u << (data_[contents] & 0x0f);
        if (!readNumber(data_, size_, contents + 1, width, length))
            return false;
        contents += 1 + width;
        return true;
    }

    // True when the string object `index` holds a U+0000 (ASCII, UTF-8 or UTF-16).
    bool stringHasNul(uint64_t index) const
    {
        uint64_t at = 0, length = 0, contents = 0;
        unsigned type = 0;
        if (!offsetOf(index, at) || !header(at, type, length, contents))
            return false;
        const unsigned unit = type == 6 ? 2 : 1;
        if ((type != 5 && type != 6 && type != 7) || contents > size_ || (size_ - contents) / unit < length)
            return false;
        for (uint64_t i = 0; i < length; ++i) {
            const unsigned char* c = data_ + contents + i * unit;
            if (c[0] == 0 && (unit == 1 || c[1] == 0))
                return true;
        }
        return false;
    }

    // False when some dictionary has a key holding a U+0000, or the dictionaries claim more keys than the
    // file has bytes (no real list does; a crafted one would make this walk slow).
    bool keysAreSafe() const
    {
        std::vector<bool> checked(std::size_t(count_), false);
        uint64_t budget = size_;
        for (uint64_t index = 0; index < count_; ++index) {
            uint64_t at = 0, length = 0, contents = 0;
            unsigned type = 0;
            if (!offsetOf(index, at) || !header(at, type, length, contents) || type != 0xd)
                continue;
            for (uint64_t k = 0; k < length; ++k) {
                uint64_t key = 0;
                if (!readNumber(data_, size_, contents + k * refWidth_, refWidth_, key))
                    break;
                if (budget-- == 0)
                    return false;
                if (key >= count_ || checked[std::size_t(key)])
                    continue;
                checked[std::size_t(key)] = true;
                if (stringHasNul(key))
                    return false;
            }
        }
        return true;
    }

private:
    const unsigned char* data_;
    std::size_t size_;
    unsigned offsetWidth_ = 0;
    unsigned refWidth_ = 0;
    uint64_t count_ = 0;
    uint64_t table_ = 0;
};

std::optional<Value> convert(plist_t node, int depth)
{
    if (depth > kMaxDepth)
        return std::nullopt;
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
        for (uint32_t i = 0; i < n; ++i) {
            std::optional<Value> item = convert(plist_array_get_item(node, i), depth + 1);
            if (!item)
                return std::nullopt;
            out.push_back(std::move(*item));
        }
        return Value(std::move(out));
    }
    case PLIST_DICT: {
        ValueMap out;
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        std::unique_ptr<void, decltype(&std::free)> iterGuard(it, &std::free);
        for (;;) {
            char* key = nullptr;
            plist_t item = nullptr;
            plist_dict_next_item(node, it, &key, &item);
            std::unique_ptr<char, decltype(&std::free)> keyGuard(key, &std::free);
            if (!item)
                break;
            std::optional<Value> value = convert(item, depth + 1);
            if (!value)
                return std::nullopt;
            out[key ? std::string(key) : std::string()] = std::move(*value);
        }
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
    // libplist asserts (ends the process) when it hands out a dictionary key holding a U+0000.
    if (!BinaryObjects(reinterpret_cast<const unsigned char*>(data), size).keysAreSafe())
        return std::nullopt;
    plist_t root = nullptr;
    plist_from_memory(data, static_cast<uint32_t>(size), &root);
    if (!root)
        return std::nullopt;
    std::unique_ptr<void, PlistDeleter> guard(root);
    return convert(root, 0);
}

} // namespace eng
