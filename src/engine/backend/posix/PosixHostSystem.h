#pragma once

#include "engine/backend/PlatformServices.h"

namespace tarn {

// The environment of the process, /proc/self/exe, and the locale from LC_ALL, LC_MESSAGES or
// LANG (the first one set and not "C" or "POSIX").
class PosixHostSystem : public IHostSystem {
  public:
    std::optional<std::string> Environment(std::string_view name) const override;
    std::filesystem::path ExecutablePath() const override;
    std::string Locale() const override;
};

}  // namespace tarn
