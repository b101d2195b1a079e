#pragma once

#include "texts/Failures.h"

#include <QString>

#include <array>
#include <cstddef>

namespace Puzzle {

[[noreturn]] void throwOutOfBounds(qint64 index, qint64 upper);

// A fixed array with entries 0 to Upper. Every access is checked: an index outside the bounds
// stores nothing and throws OutOfBoundsException.
template <typename T, qint64 Upper>
class BoundedArray
{
public:
    static constexpr qint64 upperBound = Upper;

    T &operator[](qint64 index) { return m_items[checked(index)]; }
    const T &operator[](qint64 index) const { return m_items[checked(index)]; }
    T &operator()(qint64 index) { return m_items[checked(index)]; }
    const T &operator()(qint64 index) const { return m_items[checked(index)]; }

    void fill(const T &value) { m_items.fill(value); }

    bool operator==(const BoundedArray &) const = default;

private:
    static std::size_t checked(qint64 index)
    {
        if (index < 0 || index > Upper)
            throwOutOfBounds(index, Upper);
        return std::size_t(index);
    }

    std::array<T, std::size_t(Upper) + 1> m_items{};
};

// A fixed two-dimensional array with entries (0..Upper1, 0..Upper2), checked like BoundedArray.
// The cell arrays of the model are indexed (column, row).
template <typename T, qint64 Upper1, qint64 Upper2>
class BoundedArray2
{
public:
    static constexpr qint64 upperBound1 = Upper1;
    static constexpr qint64 upperBound2 = Upper2;

    T &operator()(qint64 i, qint64 j) { return m_items[checked(i, j)]; }
    const T &operator()(qint64 i, qint64 j) const { return m_items[checked(i, j)]; }

    void fill(const T &value) { m_items.fill(value); }

    bool operator==(const BoundedArray2 &) const = default;

private:
    static std::size_t checked(qint64 i, qint64 j)
    {
        if (i < 0 || i > Upper1)
            throwOutOfBounds(i, Upper1);
        if (j < 0 || j > Upper2)
            throwOutOfBounds(j, Upper2);
        return std::size_t(i) * std::size_t(Upper2 + 1) + std::size_t(j);
    }

    std::array<T, std::size_t(Upper1 + 1) * std::size_t(Upper2 + 1)> m_items{};
};

} // namespace Puzzle
