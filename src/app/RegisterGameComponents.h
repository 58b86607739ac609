#pragma once

namespace tarn {

class ComponentRegistry;

// Registers every component type the game's screens and templates name: the engine's own,
// the core's tickers and every part of the game.
void RegisterGameComponents(ComponentRegistry& registry);

}  // namespace tarn
