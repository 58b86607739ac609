#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace tarn {

// The platform's persistent key-value store for preferences. A key holds one entry of one of
// three kinds (integer, float, text); setting a key replaces whatever it held. Reading a key
// that is missing, or holds another kind, gives the caller's default. Changes reach the disk
// at Flush, or whenever the store decides to write on its own.
class IPrefsStore {
  public:
    virtual ~IPrefsStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key,
                                  std::string_view defaultValue = {}) const = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Writes every entry to disk; false (and an error in the log) when that failed, in which
    // case the entries stay in memory and the next flush tries again.
    virtual bool Flush() = 0;
    // Whether the last flush that had something to write failed: what the player did since
    // is not on disk.
    virtual bool LastFlushFailed() const { return false; }
};

// One entry of a store.
using PrefsValue = std::variant<std::int32_t, float, std::string>;
using PrefsEntries = std::map<std::string, PrefsValue, std::less<>>;

// The entries in memory, shared by the stores below.
class PrefsStoreBase : public IPrefsStore {
  public:
    bool HasKey(std::string_view key) const override;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    const PrefsEntries& Entries() const { return _entries; }

  protected:
    PrefsEntries _entries;
};

// A store that lives only as long as the process: the default, and what tests use. It keeps
// a copy of the entries as of the last flush, to show what would have reached the disk.
class MemoryPrefsStore : public PrefsStoreBase {
  public:
    bool Flush() override;

    const PrefsEntries& Flushed() const { return _flushed; }
    int FlushCount() const { return _flushCount; }

  private:
    PrefsEntries _flushed;
    int _flushCount = 0;
};

// The store that the game's preferences go to. Until the program installs one (the file
// store, at start) it is an in-memory store, so that tests run without touching files.
IPrefsStore& CurrentPrefsStore();
// Installs `store` (nullptr installs a fresh in-memory store) and returns the previous one.
std::shared_ptr<IPrefsStore> SetCurrentPrefsStore(std::shared_ptr<IPrefsStore> store);

// The store in force now, shared.
std::shared_ptr<IPrefsStore> SharedCurrentPrefsStore();

// Installs a store for a scope (tests), restoring the previous one after. Made without a
// store it installs none and only restores: whatever the scope installs meanwhile (a game
// session opens the data folder's store) is undone after it.
class ScopedPrefsStore {
  public:
    ScopedPrefsStore() : _previous(SharedCurrentPrefsStore()) {}
    explicit ScopedPrefsStore(std::shared_ptr<IPrefsStore> store)
        : _previous(SetCurrentPrefsStore(std::move(store))) {}
    ~ScopedPrefsStore() { SetCurrentPrefsStore(std::move(_previous)); }
    ScopedPrefsStore(const ScopedPrefsStore&) = delete;
    ScopedPrefsStore& operator=(const ScopedPrefsStore&) = delete;

  private:
    std::shared_ptr<IPrefsStore> _previous;
};

}  // namespace tarn
