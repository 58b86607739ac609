/*
 * Fills the component registry with the map's classes, giving each a name and binding named
 * settings to members through member pointers. RegisterMapComponents has RegisterEnums add the
 * enumerations, then adds the component classes group by group. Kinds built on BaseMapObject go
 * through RegisterMapObject, which binds the shared template path and returns the builder so that
 * their own settings can be chained on; the others call the registry directly. The names are
 * string literals separate from the C++ identifiers, so renaming a member or enumerator leaves its
 * registered name unchanged.
 */
#include "game/map/RegisterMapComponents.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/level/model/RotatePlatformType.h"
#include "game/map/CoinCounter.h"
#include "game/map/CoinObject.h"
#include "game/map/DoorObject.h"
#include "game/map/FloorObject.h"
#include "game/map/KeyContainer.h"
#include "game/map/KeyContainerUI.h"
#include "game/map/KeyObject.h"
#include "game/map/LevelAim.h"
#include "game/map/LockObject.h"
#include "game/map/MapObjectContainer.h"
#include "game/map/MapSizeObject.h"
#include "game/map/MapWall.h"
#include "game/map/MovePlatformObject.h"
#include "game/map/MovePlatfromButtonObject.h"
#include "game/map/ObstacleObject.h"
#include "game/map/PlayerMarkerObject.h"
#include "game/map/RotateBlockPlatformObject.h"
#include "game/map/RotatePlatformBase.h"
#include "game/map/RotatePlatformButton.h"
#include "game/map/StakesObject.h"
#include "game/map/TemplateMapObject.h"
#include "game/map/TileVariant.h"

namespace tarn {

namespace {

// Every kind derived from BaseMapObject carries the template path.
template <class T>
ComponentTypeBuilder<T> RegisterMapObject(ComponentRegistry& registry, const char* name) {
    auto builder = registry.Register<T>(name);
    // The pointer names the base class member, so one line serves each T derived from
    // BaseMapObject.
    builder.Field("templatePath", &BaseMapObject::templatePath);
    return builder;
}

// Pairs each enumerator with its text by hand. An enumerator added to one of these types has no
// registered name until a pair is added here too.
void RegisterEnums(ComponentRegistry& registry) {
    registry.RegisterEnum<KeyType>("KeyType", {{"Blue", KeyType::Blue},
                                               {"Yellow", KeyType::Yellow},
                                               {"Black", KeyType::Black},
                                               {"Red", KeyType::Red}});
    registry.RegisterEnum<KeyState>(
        "KeyState", {{"Active", KeyState::Active}, {"Disabled", KeyState::Disabled}});
    registry.RegisterEnum<LockStatus>("LockStatus", {{"Active", LockStatus::Active},
                                                     {"GetKey", LockStatus::GetKey},
                                                     {"Disabled", LockStatus::Disabled}});
    registry.RegisterEnum<DoorState>("DoorState",
                                     {{"Closed", DoorState::Closed}, {"Open", DoorState::Open}});
    registry.RegisterEnum<StakesState>(
        "StakesState",
        {{"Off", StakesState::Off}, {"On", StakesState::On}, {"OffToOn", StakesState::OffToOn}});
    // The same spellings as ToString(MovePlatformState) returns, so a direction reads alike in
    // both places.
    registry.RegisterEnum<MovePlatformState>("MovePlatformState",
                                             {{"LeftToRight", MovePlatformState::LeftToRight},
                                              {"RightToLeft", MovePlatformState::RightToLeft},
                                              {"TopToBottom", MovePlatformState::TopToBottom},
                                              {"BottomToTop", MovePlatformState::BottomToTop}});
    // A platform keeps this state privately while it runs; its registration below exposes the
    // direction but not this.
    registry.RegisterEnum<MovePlatformPlayerState>(
        "MovePlatformPlayerState",
        {{"PlayerOutsidePlatform", MovePlatformPlayerState::PlayerOutsidePlatform},
         {"PlayerGoToCenterPlatform", MovePlatformPlayerState::PlayerGoToCenterPlatform},
         {"PlayerOnPlatform", MovePlatformPlayerState::PlayerOnPlatform}});
    registry.RegisterEnum<MovePlatformButtonType>(
        "MovePlatformButtonType",
        {{"On", MovePlatformButtonType::On}, {"Off", MovePlatformButtonType::Off}});
    // The names pair four sides two at a time, and each of the 4 * 3 / 2 = 6 pairs appears once.
    registry.RegisterEnum<RotatePlatformType>("RotatePlatformType",
                                              {{"LeftTop", RotatePlatformType::LeftTop},
                                               {"LeftRight", RotatePlatformType::LeftRight},
                                               {"TopRight", RotatePlatformType::TopRight},
                                               {"LeftBottom", RotatePlatformType::LeftBottom},
                                               {"TopBottom", RotatePlatformType::TopBottom},
                                               {"RightBottom", RotatePlatformType::RightBottom}});
    // RotateBlockPlatformObject tracks this during play and resets it to OutsidePlatform in
    // Initialization, so it is not among the block's settings below.
    registry.RegisterEnum<RotatePlatformState>(
        "RotatePlatformState", {{"OutsidePlatform", RotatePlatformState::OutsidePlatform},
                                {"InsidePlatform", RotatePlatformState::InsidePlatform}});
    registry.RegisterEnum<RotatePlatformButtonType>(
        "RotatePlatformButtonType",
        {{"On", RotatePlatformButtonType::On}, {"Off", RotatePlatformButtonType::Off}});
    registry.RegisterEnum<RotatePlatformButtonState>(
        "RotatePlatformButtonState", {{"PlayerInside", RotatePlatformButtonState::PlayerInside},
                                      {"PlayerOutside", RotatePlatformButtonState::PlayerOutside}});
}

}  // namespace

void RegisterMapComponents(ComponentRegistry& registry) {
    // Enumerations go in first, so their names are already known to the registry when fields of
    // those types, such as MovePlatfromState, are added.
    RegisterEnums(registry);

    // Passive kinds.
    registry.Register<TemplateMapObject>("TemplateMapObject")
        .Field("templatePath", &TemplateMapObject::templatePath);
    // Takes its path through TemplateMapObject, so it is registered directly and not with
    // RegisterMapObject.
    registry.Register<FloorObject>("FloorObject")
        .Field("templatePath", &TemplateMapObject::templatePath);
    // This class derives from Component and IMapObject, not from BaseMapObject, so
    // RegisterMapObject cannot bind its path. Its setting is spelled with a capital T, unlike the
    // templatePath of the other kinds.
    registry.Register<MapSizeObject>("MapSizeObject")
        .Field("TemplatePath", &MapSizeObject::TemplatePath);
    // Declares its own TemplatePath for the same reason as the map size object.
    registry.Register<PlayerMarkerObject>("PlayerMarkerObject")
        .Field("TemplatePath", &PlayerMarkerObject::TemplatePath);

    // Kinds that take part in play.
    RegisterMapObject<ObstacleObject>(registry, "ObstacleObject");
    // Walls, like obstacles and coins, have no setting beyond the template path.
    RegisterMapObject<MapWall>(registry, "MapWall");
    RegisterMapObject<CoinObject>(registry, "CoinObject");
    // In this call KeyType names a data member; the enumeration registered above under the same
    // word is a separate entry.
    RegisterMapObject<KeyObject>(registry, "KeyObject").Field("KeyType", &KeyObject::KeyType);
    RegisterMapObject<LockObject>(registry, "LockObject").Field("KeyType", &LockObject::KeyType);
    RegisterMapObject<DoorObject>(registry, "DoorObject")
        .Field("DoorClosed", &DoorObject::DoorClosed);
    RegisterMapObject<StakesObject>(registry, "StakesObject")
        .Field("InitStakeState", &StakesObject::InitStakeState);
    // The setting keeps the member's spelling, which differs from the enumeration's name,
    // MovePlatformState. The value must be in place before Initialization, which derives the
    // centre line from it: a horizontal platform keeps only the centre's y, a vertical one only
    // its x.
    RegisterMapObject<MovePlatformObject>(registry, "MovePlatformObject")
        .Field("MovePlatfromState", &MovePlatformObject::MovePlatfromState);
    // Initialization picks the first picture from these three values, so they must be set before
    // it runs. With the type left at On, ButtonOnSprite is shown.
    RegisterMapObject<MovePlatfromButtonObject>(registry, "MovePlatfromButtonObject")
        .Field("movePlatformButtonType", &MovePlatfromButtonObject::movePlatformButtonType)
        .Field("ButtonOnSprite", &MovePlatfromButtonObject::ButtonOnSprite)
        .Field("ButtonOffSprite", &MovePlatfromButtonObject::ButtonOffSprite);
    // Gives the variant shown at the start; Initialization activates it, and each turn then moves
    // this same member on to the next type.
    RegisterMapObject<RotateBlockPlatformObject>(registry, "RotateBlockPlatformObject")
        .Field("RotatePlatformType", &RotateBlockPlatformObject::RotatePlatformType);
    // The sprite settings put On and Off first, whereas the moving platform button has
    // ButtonOnSprite and ButtonOffSprite; the two sets of names are not interchangeable.
    RegisterMapObject<RotatePlatformButton>(registry, "RotatePlatformButton")
        .Field("OnButtonSprite", &RotatePlatformButton::OnButtonSprite)
        .Field("OffButtonSprite", &RotatePlatformButton::OffButtonSprite)
        .Field("rotatePlatformButtonType", &RotatePlatformButton::rotatePlatformButtonType);

    // The block's variants (child objects, not map objects).
    registry.Register<RotatePlatformBase>("RotatePlatformBase")
        .Field("RotatePlatformType", &RotatePlatformBase::RotatePlatformType);

    // Play scene components.
    registry.Register<MapObjectContainer>("MapObjectContainer");
    registry.Register<CoinCounter>("CoinCounter");
    registry.Register<KeyContainer>("KeyContainer");
    registry.Register<KeyContainerUI>("KeyContainerUI");
    // The one component of this group with a setting; the container, the counter and the key
    // classes are registered by name alone.
    registry.Register<LevelAim>("LevelAim").Field("camera", &LevelAim::camera);

    // Looks only.
    registry.Register<TileVariant>("TileVariant").Field("sprites", &TileVariant::sprites);
}

}  // namespace tarn
