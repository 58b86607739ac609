/*
 * Keeps typed preference entries in a map and holds the one store the program currently uses.
 * Getters and setters go through Find and Put, which settle how a key's kind is matched or
 * replaced. The current store sits in a shared slot that starts as an in-memory store and is never
 * left empty by the installer.
 */
#include "engine/services/PrefsStore.h"

namespace tarn {

namespace {

// Null both for a missing key and for an entry of another kind, which is how a getter falls back
// to its default: GetInt on a key holding 2.5f finds nothing.
template <class T>
const T* Find(const PrefsEntries& entries, std::string_view key) {
    auto it = entries.find(key);
    return it == entries.end() ? nullptr : std::get_if<T>(&it->second);
}

template <class T>
void Put(PrefsEntries& entries, std::string_view key, T value) {
    auto it = entries.find(key);
    if (it == entries.end()) {
        entries.emplace(std::string(key), PrefsValue(std::move(value)));
    } else {
        // Assigning to the variant may change the entry's kind, so a key never holds two values.
        it->second = std::move(value);
    }
}

std::shared_ptr<IPrefsStore>& CurrentSlot() {
    static std::shared_ptr<IPrefsStore> store = std::make_shared<MemoryPrefsStore>();
    return store;
}

}  // namespace

bool PrefsStoreBase::HasKey(std::string_view key) const {
    return _entries.contains(key);
}

std::int32_t PrefsStoreBase::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const std::int32_t* value = Find<std::int32_t>(_entries, key);
    return value != nullptr ? *value : defaultValue;
}

float PrefsStoreBase::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(_entries, key);
    return value != nullptr ? *value : defaultValue;
}

std::string PrefsStoreBase::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(_entries, key);
    return value != nullptr ? *value : std::string(defaultValue);
}

void PrefsStoreBase::SetInt(std::string_view key, std::int32_t value) {
    Put(_entries, key, value);
}

void PrefsStoreBase::SetFloat(std::string_view key, float value) {
    Put(_entries, key, value);
}

void PrefsStoreBase::SetString(std::string_view key, std::string_view value) {
    Put(_entries, key, std::string(value));
}

void PrefsStoreBase::DeleteKey(std::string_view key) {
    auto it = _entries.find(key);
    if (it != _entries.end()) {
        _entries.erase(it);
    }
}

void PrefsStoreBase::DeleteAll() {
    _entries.clear();
}

bool MemoryPrefsStore::Flush() {
    _flushed = _entries;
    ++_flushCount;
    return true;
}

IPrefsStore& CurrentPrefsStore() {
    return *CurrentSlot();
}

std::shared_ptr<IPrefsStore> SharedCurrentPrefsStore() {
    return CurrentSlot();
}

std::shared_ptr<IPrefsStore> SetCurrentPrefsStore(std::shared_ptr<IPrefsStore> store) {
    if (!store) {
        store = std::make_shared<MemoryPrefsStore>();
    }
    // After the swap `store` holds the previous one; if the caller drops the result and nobody
    // else shares it, references from CurrentPrefsStore dangle.
    std::swap(CurrentSlot(), store);
    return store;
}

}  // namespace tarn
