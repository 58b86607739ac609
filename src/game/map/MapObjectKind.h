#pragma once

namespace tarn {

// What a map object is. Each kind's class states its own once (its `Kind`), so code that
// treats one kind apart (counting coins, finding the door, exporting a rotating block's turn)
// asks the object instead of testing its class.
enum class MapObjectKind {
    Scenery,             // TemplateMapObject: anything placed that takes no part in play
    Floor,               // FloorObject
    MapSize,             // MapSizeObject: the map's extent, in the level-building scene
    PlayerMarker,        // PlayerMarkerObject: the start position, in the level-building scene
    Wall,                // MapWall
    Obstacle,            // ObstacleObject
    Coin,                // CoinObject
    Key,                 // KeyObject
    Lock,                // LockObject
    Door,                // DoorObject
    Stakes,              // StakesObject
    MovePlatform,        // MovePlatformObject
    MovePlatformButton,  // MovePlatfromButtonObject
    RotateBlock,         // RotateBlockPlatformObject
    RotateButton,        // RotatePlatformButton
};

}  // namespace tarn
