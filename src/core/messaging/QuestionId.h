#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/messaging/IdTable.h"
#include "engine/base/Guid.h"
#include "engine/base/Vector2.h"

namespace tarn {

// What the game's questions carry; the game defines them.
class CanPlayerMoveAnswerDto;
struct CanPlayerMoveQuestion;
struct CoinCountDto;
class MapInformation;
class MapObjectContainer;
struct PrefsDTO;
enum class KeyType : std::int32_t;

// The questions of the game's question bus, in order, each with the type of its argument
// (void: none) and of its answer.
#define TARN_QUESTION_IDS(QUESTION)                                                           \
    QUESTION(MapInformation, void, tarn::MapInformation*) /* the current level */             \
    QUESTION(CanPlayerMove, CanPlayerMoveQuestion*, CanPlayerMoveAnswerDto*) /* this step? */ \
    QUESTION(SceneObjectMapContainer, void, tarn::MapObjectContainer*) /* live map objects */ \
    QUESTION(CoinCount, void, CoinCountDto*)             /* the coins still to find */        \
    QUESTION(PlayerPosition, void, Vector2)              /* where the player stands */        \
    QUESTION(AvailableKeys, void, std::vector<KeyType>*) /* the collected key colours */      \
    QUESTION(Prefs, void, PrefsDTO*) /* the settings record shared by the screen */

struct QuestionId {
    TARN_ID_TABLE(QuestionId, TARN_QUESTION_IDS)
    TARN_QUESTION_IDS(TARN_QUESTION_ENTRY)
};

}  // namespace tarn
