#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/messaging/IdTable.h"
#include "engine/base/Guid.h"
#include "engine/base/Vector2.h"

namespace tarn {

// What the game's events carry; the game defines them.
class IMapObject;
enum class KeyType : std::int32_t;

// The events of the game's event bus, in order, each with the one type of payload its senders
// pass and its consumers take (void: none).
#define TARN_EVENT_IDS(EVENT)                                                                      \
    EVENT(TopButtonPressed, void)          /* move (or pan the map view) up */                     \
    EVENT(BottomButtonPressed, void)       /* move down */                                         \
    EVENT(LeftButtonPressed, void)         /* move left */                                         \
    EVENT(RightButtonPressed, void)        /* move right */                                        \
    EVENT(StopPlayer, void)                /* a move button was released */                        \
    EVENT(MovePlayer, Vector2)             /* the player's new position */                         \
    EVENT(RegisterMapObject, IMapObject*)  /* a map object announcing itself on its first frame */ \
    EVENT(DestroyMapObject, IMapObject*)   /* a map object about to go (a collected coin) */       \
    EVENT(AllCoinsFound, void)             /* the last coin was taken */                           \
    EVENT(GoToWinState, void)              /* the player walked into the open door */              \
    EVENT(PlayerDie, void)                 /* raised spikes hit the player */                      \
    EVENT(ViewMapOn, void)                 /* the map viewing mode starts */                       \
    EVENT(ViewMapOff, void)                /* the map viewing mode ends */                         \
    EVENT(PlayerOnMovePlatform, void)      /* the player stepped onto a moving platform */         \
    EVENT(PlayerOnMovePlatformNow, void)   /* the player is still on a moving platform */          \
    EVENT(PlayerOutsideMovePlatform, void) /* the player has left the moving platforms */          \
    EVENT(MovePlatformButtonPressed, IMapObject*) /* the pressed moving-platform button */         \
    EVENT(RotateButtonPressed, IMapObject*)       /* the pressed rotate button */                  \
    EVENT(ObtainKey, KeyType)                     /* the colour of a collected key */              \
    EVENT(PauseButtonPressed, void)                                                                \
    EVENT(PlayBackgroundMusic, void)                                                               \
    EVENT(StopBackgroundMusic, void)                                                               \
    EVENT(PlaySound, Guid) /* an entry of the sound table: the clip to play */                     \
    EVENT(StopSound, Guid) /* an entry of the sound table: the clip to stop */

struct EventId {
    TARN_ID_TABLE(EventId, TARN_EVENT_IDS)
    TARN_EVENT_IDS(TARN_EVENT_ENTRY)

    // The type of the entries that carry a `Payload`.
    template <class Payload>
    using Entry = EventEntry<EventId, Payload>;
};

}  // namespace tarn
