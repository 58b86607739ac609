#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/input/Input.h"

namespace tarn {

// What a window's input source keeps between its events: the keys held down and the pointer
// number of each finger on the screen.
class HeldInput {
  public:
    static constexpr int kFirstFinger = 1;

    // A key going down or up, as the game sees it: a key held down repeats, and the game gets
    // one press (text fields take repeated Backspace to rub out more); a key that is not held
    // does not go up. Unknown keys are dropped.
    void Key(KeyCode key, bool down, std::vector<InputEvent>& queue);
    // Lets go of every held key.
    void ReleaseKeys(std::vector<InputEvent>& queue);

    // The pointer number of a finger (any number the device gives it). A new finger, when
    // `take`, gets the lowest number from kFirstFinger that no other finger holds; -1 for a
    // finger that is not down and is not to be taken.
    int FingerPointer(std::int64_t finger, bool take);
    void DropFinger(std::int64_t finger) { _fingers.erase(finger); }
    // Lifts every finger at `at`.
    void ReleaseFingers(Vector2 at, std::vector<InputEvent>& queue);

  private:
    std::set<KeyCode> _keysHeld;
    std::map<std::int64_t, int> _fingers;  // device finger -> pointer number
};

}  // namespace tarn
