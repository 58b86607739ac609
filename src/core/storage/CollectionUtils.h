#pragma once

#include <cstddef>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <utility>

#include "core/Errors.h"
#include "core/storage/TextForms.h"
#include "engine/base/Log.h"

namespace tarn {

// Generic helpers on lists and maps. A missing key reads as the value type's default; a list
// or inner map under a key is created on first use. Nothing here catches failures.
class CollectionUtils {
  public:
    // The value under key, or the value type's default (nullptr, 0, false, empty).
    template <class Map>
    static typename Map::mapped_type GetDictionaryValue(const Map& map,
                                                        const typename Map::key_type& key) {
        auto it = map.find(key);
        return it == map.end() ? typename Map::mapped_type{} : it->second;
    }

    // Appends value to the list under key, creating the list first when the key has none.
    template <class Map, class V>
    static void AddValueToDictionary(Map& map, const typename Map::key_type& key, V&& value) {
        auto it = map.find(key);
        if (it == map.end()) {
            it = map.emplace(key, typename Map::mapped_type{}).first;
        }
        it->second.push_back(std::forward<V>(value));
    }

    // Adds (innerKey, value) to the map under key, creating it first when the key has none.
    // DuplicateKeyError when the inner map already holds innerKey; it keeps its first value.
    template <class Map, class V>
    static void AddValueToDictionary(Map& map, const typename Map::key_type& key,
                                     const typename Map::mapped_type::key_type& innerKey,
                                     V&& value) {
        auto it = map.find(key);
        if (it == map.end()) {
            it = map.emplace(key, typename Map::mapped_type{}).first;
        }
        if (!it->second.emplace(innerKey, std::forward<V>(value)).second) {
            throw DuplicateKeyError("key \"" + TextForms::ToText(innerKey).value_or("") +
                                    "\" is already there under \"" +
                                    TextForms::ToText(key).value_or("") + "\"");
        }
    }

    // An element drawn uniformly; IndexError for an empty list. The second form draws with
    // the caller's generator (a seeded one for replays).
    template <class List, class Generator>
    static const typename List::value_type& GetRandomValue(const List& list, Generator& generator) {
        if (list.empty()) {
            throw IndexError("a random element of an empty list");
        }
        std::uniform_int_distribution<std::size_t> index(0, list.size() - 1);
        return list[index(generator)];
    }
    template <class List>
    static const typename List::value_type& GetRandomValue(const List& list) {
        return GetRandomValue(list, DefaultGenerator());
    }

    // The last element; IndexError for an empty list.
    template <class List>
    static const typename List::value_type& GetLastValue(const List& list) {
        if (list.empty()) {
            throw IndexError("the last element of an empty list");
        }
        return list[list.size() - 1];
    }

    // The key of the first pair, in iteration order, whose value equals value; the default
    // key when none does. AbsentValueError when a pair met on the way has an absent value.
    template <class Map, class V>
    static typename Map::key_type FindKeyByValue(const Map& map, const V& value) {
        for (const auto& [key, stored] : map) {
            if (IsAbsent(stored)) {
                throw AbsentValueError("a pair with an absent value, key \"" +
                                       TextForms::ToText(key).value_or("") + "\"");
            }
            if (stored == value) {
                return key;
            }
        }
        return typename Map::key_type{};
    }

    // Adds every item, in order, to the collection.
    template <class Collection, class Items>
    static void AddAllToCollection(Collection& collection, const Items& items) {
        for (const auto& item : items) {
            if constexpr (requires { collection.push_back(item); }) {
                collection.push_back(item);
            } else {
                collection.insert(item);
            }
        }
    }

    // The element texts with the separator before each one once the text is not empty;
    // absent elements are skipped.
    template <class List>
    static std::string JoinCollection(const List& list, char separator) {
        std::string text;
        for (const auto& element : list) {
            std::optional<std::string> piece = TextForms::ToText(element);
            if (!piece) {
                continue;
            }
            if (!text.empty()) {
                text += separator;
            }
            text += *piece;
        }
        return text;
    }

    // "{1,2,3,}": every element followed by ","; AbsentValueError for an absent element.
    template <class List>
    static std::string GetCollectionString(const List& list) {
        std::string text = "{";
        for (const auto& element : list) {
            text += Required(element);
            text += ',';
        }
        text += '}';
        return text;
    }

    template <class List>
    static void DebugCollection(const List& list) {
        Log::Message(GetCollectionString(list));
    }

    // Logs "{(key=1, value=a)(key=2, value=b)}"; AbsentValueError for an absent value.
    template <class Map>
    static void DebugDictionary(const Map& map) {
        std::string text = "{";
        for (const auto& [key, value] : map) {
            text += "(key=" + Required(key) + ", value=" + Required(value) + ")";
        }
        text += '}';
        Log::Message(text);
    }

    // Logs the rows, every element followed by `space` and every row by a line break.
    template <class Matrix>
    static void DebugMatrix(const Matrix& matrix, char space) {
        std::string text;
        for (const auto& row : matrix) {
            for (const auto& element : row) {
                text += Required(element);
                text += space;
            }
            text += '\n';
        }
        Log::Message(text);
    }

    // Fills every slot with a newly made default element (a new object for smart pointers).
    template <class Array>
    static void InitializeArray(Array& array) {
        for (auto& slot : array) {
            slot = MakeDefault<std::remove_reference_t<decltype(slot)>>();
        }
    }

  private:
    static std::mt19937& DefaultGenerator() {
        static std::mt19937 generator{std::random_device{}()};
        return generator;
    }

    template <class T>
    static bool IsAbsent(const T& value) {
        if constexpr (detail::IsOptional<T>::value || detail::IsSmartPointer<T>::value ||
                      std::is_pointer_v<T>) {
            return !value;
        } else {
            return false;
        }
    }

    template <class T>
    static std::string Required(const T& value) {
        std::optional<std::string> text = TextForms::ToText(value);
        if (!text) {
            throw AbsentValueError("an absent element has no text");
        }
        return *text;
    }

    template <class T>
    static T MakeDefault() {
        if constexpr (detail::IsSmartPointer<T>::value) {
            using Element = typename T::element_type;
            return T(new Element());
        } else {
            return T{};
        }
    }
};

}  // namespace tarn
