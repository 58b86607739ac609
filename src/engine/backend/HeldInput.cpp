/*
 * Turns raw key and finger reports into input events, remembering what is down so that releases
 * match presses and can be forced at once.
 */
#include "engine/backend/HeldInput.h"

namespace tarn {

void HeldInput::Key(KeyCode key, bool down, std::vector<InputEvent>& queue) {
    if (key == KeyCode::Unknown) {
        return;
    }
    if (down) {
        // A repeated press of a held key is dropped, except Backspace, whose repeats pass through.
        if (_keysHeld.insert(key).second || key == KeyCode::Backspace) {
            queue.push_back(InputEvent::KeyDown(key));
        }
    } else if (_keysHeld.erase(key) != 0) {
        queue.push_back(InputEvent::KeyUp(key));
    }
}

void HeldInput::ReleaseKeys(std::vector<InputEvent>& queue) {
    // Key erases the entry it releases, so the loop takes the first one afresh instead of holding
    // an iterator.
    while (!_keysHeld.empty()) {
        Key(*_keysHeld.begin(), false, queue);
    }
}

int HeldInput::FingerPointer(std::int64_t finger, bool take) {
    auto it = _fingers.find(finger);
    if (it != _fingers.end()) {
        return it->second;
    }
    if (!take) {
        return -1;
    }
    std::set<int> used;
    for (const auto& [f, p] : _fingers) {
        used.insert(p);
    }
    // Takes the lowest free number: with kFirstFinger and kFirstFinger + 2 in use, the new finger
    // gets kFirstFinger + 1.
    int pointer = kFirstFinger;
    while (used.count(pointer) != 0) {
        ++pointer;
    }
    _fingers.emplace(finger, pointer);
    return pointer;
}

void HeldInput::ReleaseFingers(Vector2 at, std::vector<InputEvent>& queue) {
    for (const auto& [finger, pointer] : _fingers) {
        queue.push_back(InputEvent::PointerUp(at, pointer));
    }
    _fingers.clear();
}

}  // namespace tarn
