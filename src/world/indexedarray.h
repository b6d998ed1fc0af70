// A fixed array indexed First..Last, so a record's "array[1..4]" is read with
// the same numbers the game uses (sides 1..4, factions 0..7, slots 1..15) and
// holds exactly Last - First + 1 elements, keeping the record's saved layout.
#pragma once
#include <array>
#include <cassert>
#include <cstddef>

template <typename T, int First, int Last>
struct IndexedArray {
    static_assert(Last >= First, "an indexed array needs at least one element");
    static constexpr int FirstIndex = First;
    static constexpr int LastIndex = Last;

    std::array<T, static_cast<std::size_t>(Last - First + 1)> Items{};

    // True when i is one of the array's indexes; callers test indexes read from
    // records with it before they index.
    static constexpr bool Holds(long long i) { return i >= First && i <= Last; }

    constexpr T& operator[](int i) {
        assert(Holds(i));
        return Items[static_cast<std::size_t>(i - First)];
    }
    constexpr const T& operator[](int i) const {
        assert(Holds(i));
        return Items[static_cast<std::size_t>(i - First)];
    }

    constexpr void Fill(const T& value) { Items.fill(value); }
    constexpr auto begin() { return Items.begin(); }
    constexpr auto end() { return Items.end(); }
    constexpr auto begin() const { return Items.begin(); }
    constexpr auto end() const { return Items.end(); }
    static constexpr std::size_t size() { return static_cast<std::size_t>(Last - First + 1); }

    bool operator==(const IndexedArray&) const = default;
};
