/*
 * Holds the non-template parts of the integer array helpers and the bit set. Indexes are checked
 * before use, and a bad one changes nothing; EqualsAt and BitFlags::Set also log it.
 */
#include "framework/util/Collections.h"

#include <chrono>

namespace tovrane {

std::vector<std::int32_t> IntArrayUtil::Append(const std::vector<std::int32_t>& array, std::int32_t value) {
    // The result is a new array; the caller's stays as it was.
    std::vector<std::int32_t> grown;
    grown.reserve(array.size() + 1);
    grown.assign(array.begin(), array.end());
    grown.push_back(value);
    return grown;
}

void IntArrayUtil::SetAt(std::vector<std::int32_t>& array, std::int64_t index, std::int32_t value) {
    // The sign is tested before the cast, since -1 would become a huge unsigned index.
    if (index >= 0 && static_cast<std::uint64_t>(index) < array.size()) array[static_cast<std::size_t>(index)] = value;
}

std::int64_t IntArrayUtil::IndexOf(const std::vector<std::int32_t>& array, std::int32_t value) {
    // Finds the first match: 7 in {5, 7, 7} gives 1.
    const auto it = std::find(array.begin(), array.end(), value);
    return it == array.end() ? -1 : static_cast<std::int64_t>(it - array.begin());
}

bool IntArrayUtil::EqualsAt(const std::vector<std::int32_t>& array, std::int64_t index, std::int32_t value) {
    if (index < 0 || static_cast<std::uint64_t>(index) >= array.size()) {
        LogUtil::LogErrorFormat("[IntArrayUtil]EqualsAt: index {0} outside an array of {1}", index, array.size());
        return false;
    }
    return array[static_cast<std::size_t>(index)] == value;
}

void IntArrayUtil::Shuffle(std::vector<std::int32_t>& array) {
    // Only the low 32 bits of the clock count form the seed. Passing a generator with a fixed seed
    // to the other form makes the order repeatable.
    std::mt19937 generator(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    Shuffle(array, generator);
}

bool BitFlags::Set(std::size_t index, bool value) {
    if (index >= bits_.size()) {
        LogUtil::LogErrorFormat("[BitFlags]Set: index {0} outside {1} bits", index, bits_.size());
        return false;
    }
    bits_[index] = value;
    return true;
}

}  // namespace tovrane
