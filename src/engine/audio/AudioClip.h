#pragma once

#include <memory>
#include <string>

#include "engine/backend/AudioDevice.h"

namespace tarn {

// A sound loaded from a resource path ("Sound/coin" is "Sound/coin.wav" or ".ogg" under the
// assets). Clips are shared: loading a path again gives the same clip.
class AudioClip {
  public:
    // The clip, or null when the resource does not load on the current audio device.
    static std::shared_ptr<AudioClip> Load(const std::string& resourcePath);
    // Forgets the loaded clips (the next Load reads again).
    static void ClearCache();

    const std::string& GetPath() const { return _path; }
    // Length in seconds.
    float GetLength() const;
    // The clip's number on the current device (loading it there first if the device changed).
    ClipId DeviceClip() const;

    explicit AudioClip(std::string path) : _path(std::move(path)) {}

  private:
    std::string _path;
    mutable unsigned _generation = 0;
    mutable ClipId _clip = kNoClip;
};

}  // namespace tarn
