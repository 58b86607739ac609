/*
 * Checks that a value container remembers the exact static type it was given, gives it back only
 * as that type, and lets an empty value be read as a null pointer.
 */
#include <gtest/gtest.h>

#include "core/messaging/Value.h"
#include "core/utils/Direction.h"

namespace tarn {
namespace {

enum class Shade { Light, Dark };
struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};

TEST(Value, HoldsOneTypedValueAndRefusesOthers) {
    EXPECT_TRUE(Value().IsNone());
    EXPECT_EQ(Value(3).As<int>(), 3);
    EXPECT_EQ(Value(Vector2(1, 2)).As<Vector2>(), Vector2(1, 2));
    EXPECT_THROW(Value(3).As<float>(), TypeError);

    Value dir(Direction::Left);
    EXPECT_TRUE(dir.Is<Direction>());
    EXPECT_FALSE(dir.Is<Shade>());
    EXPECT_EQ(dir.As<Direction>(), Direction::Left);
    EXPECT_EQ(dir.ToString(), "Left");  // written by name through ToString(Direction)
    // Shade has no ToString of its own, so its underlying number is written: Dark is the second
    // enumerator, hence 1.
    EXPECT_EQ(Value(Shade::Dark).ToString(), "1");

    Derived d;
    Value asBase(static_cast<Base*>(&d));
    EXPECT_TRUE(asBase.Is<Base*>());
    EXPECT_FALSE(asBase.Is<Derived*>());  // the exact type sent is the type received
    EXPECT_EQ(asBase.As<Base*>(), &d);
    EXPECT_EQ(asBase.TryAs<Derived*>(), nullptr);
    EXPECT_EQ(Value().As<Base*>(), nullptr);
    EXPECT_EQ(asBase.TypeName(), "Base");
}

}  // namespace
}  // namespace tarn
