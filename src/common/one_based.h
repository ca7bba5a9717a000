#pragma once
// @brief A fixed row of values numbered from 1, as the program numbers the slots of a
// spread, the chosen cards, the Pentagram's positions and the rows of the analysis:
// value k stands at [k] for k = 1..N. Any other k is a fault of the program, which stops
// at once with the number rather than read or write beside the row.

#include <QtGlobal>

#include <array>
#include <concepts>
#include <cstddef>

namespace morvelin {

template <typename T, int N>
class OneBased {
    static_assert(N > 0);

public:
    constexpr OneBased() = default;
    // Value 1 first: OneBased<int, 3>{5, 17, 78}.
    template <typename... Values>
    requires(sizeof...(Values) == N
             && (std::convertible_to<Values, T> && ...)) constexpr OneBased(Values... values)
        : m_values{T(values)...}
    {
    }

    static constexpr int size() { return N; }
    static constexpr bool contains(int k) { return k >= 1 && k <= N; }

    constexpr T &operator[](int k) { return m_values[offset(k)]; }
    constexpr const T &operator[](int k) const { return m_values[offset(k)]; }

    // Value 1 to value N, for loops that need no number.
    constexpr auto begin() { return m_values.begin(); }
    constexpr auto end() { return m_values.end(); }
    constexpr auto begin() const { return m_values.begin(); }
    constexpr auto end() const { return m_values.end(); }

    friend constexpr bool operator==(const OneBased &, const OneBased &) = default;

private:
    static constexpr std::size_t offset(int k)
    {
        if (!contains(k))
            qFatal("OneBased: %d is outside 1..%d", k, N);
        return static_cast<std::size_t>(k - 1);
    }

    std::array<T, static_cast<std::size_t>(N)> m_values{};
};

} // namespace morvelin
