#pragma once

#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <system_error>

#include "engine/backend/FileSystem.h"
#include "engine/base/DateTime.h"
#include "engine/services/DataFolder.h"

namespace tarn {

// Dates in test messages.
inline void PrintTo(const DateTime& date, std::ostream* out) {
    *out << date.ToString();
}

}  // namespace tarn

namespace tarn::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tarn-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(), "mkdtemp");
        }
        _path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    // The names of the entries in the folder, but for the lock file that every save makes.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_path)) {
            if (entry.path().filename() != FolderLockFileName) {
                names.insert(entry.path().filename().string());
            }
        }
        return names;
    }

  private:
    std::filesystem::path _path;
};

// A temporary folder that is the data folder while it lives.
class ScopedDataFolder : public TempFolder {
  public:
    ScopedDataFolder() { SetDataFolderOverride(Path()); }
    ~ScopedDataFolder() { SetDataFolderOverride({}); }
};

// Runs the scope under a fixed time zone, e.g. "<+03>-3" (three hours east of universal time).
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = getenv("TZ")) {
            _previous = old;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (_previous) {
            setenv("TZ", _previous->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

  private:
    std::optional<std::string> _previous;
};

// Fixes the current time for the scope.
class ScopedNow {
  public:
    explicit ScopedNow(const DateTime& now) { DateTime::SetNowOverride(now); }
    ~ScopedNow() { DateTime::SetNowOverride(std::nullopt); }
    ScopedNow(const ScopedNow&) = delete;
    ScopedNow& operator=(const ScopedNow&) = delete;
};

}  // namespace tarn::test
