/*
 * Draws random elements, with or without weights, and shuffles lists in place. The draws throw on
 * an empty list, while both shuffles leave it as it is.
 */
#pragma once

#include "contracts/common.h"

#include <stdexcept>
#include <vector>

namespace game {

template <typename Entry>
concept IWeightable = requires(const Entry& entry) {
    { entry.weight } -> std::convertible_to<float>;
    entry.value;
};

template <typename T>
struct WeightableSimpleType {
    float weight = 0;
    T value{};
};

using WeightMultiplyValues = WeightableSimpleType<std::vector<int>>;

namespace WeightListExtensions {

template <IWeightable Entry>
auto GetRandomByWeight(const std::vector<Entry>& list) {
    if (list.empty())
        throw std::logic_error("Список пуст");
    float total = 0;
    for (const Entry& entry : list)
        total += entry.weight;
    float draw = Random().Float(0, total);
    for (const Entry& entry : list) {
        if (draw < entry.weight)
            return entry.value;
        draw -= entry.weight;
    }
    // Reached when rounding leaves the draw at or above the last weight, or when all weights are
    // zero.
    return list.back().value;
}

} // namespace WeightListExtensions

namespace ListExtensions {

template <typename T>
int RandomIndex(const std::vector<T>& list) {
    if (list.empty())
        throw std::out_of_range("an empty list has no random element");
    return Random().Int(0, static_cast<int>(list.size()));
}

/// Swaps every element with any other, so the orders are not equally likely.
template <typename T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    // Three elements give 27 equally likely series of draws, which cannot be split evenly among 6
    // orders.
    for (T& element : list)
        std::swap(element, list[RandomIndex(list)]);
    return list;
}

// The reference points into `list`, so it lives no longer than that element.
template <typename T>
const T& GetRandomElement(const std::vector<T>& list) {
    return list[RandomIndex(list)];
}

// Works on its own copy, so the caller's list keeps its elements; every element equal to `exclude`
// is dropped.
template <typename T>
T GetRandomElementExcept(std::vector<T> list, const T& exclude) {
    std::erase(list, exclude);
    if (list.empty())
        throw std::logic_error("List does not contain any elements except the excluded one.");
    return GetRandomElement(list);
}

} // namespace ListExtensions

namespace IListExtensions {

/// Fisher-Yates: every order is equally likely.
template <typename List>
void Shuffle(List& list) {
    const int count = static_cast<int>(std::size(list));
    // The range includes `i`, so an element may stay in place.
    for (int i = 0; i + 1 < count; ++i)
        std::swap(list[i], list[Random().Int(i, count)]);
}

} // namespace IListExtensions

namespace EnumHelper {

template <typename E>
int GetEnumCount() {
    return static_cast<int>(engine::EnumValues<E>().size());
}

} // namespace EnumHelper

} // namespace game
