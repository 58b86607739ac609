#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/HeadlessRunner.h"
#include "engine/support/TestComponents.h"

namespace tarn::test {

// Points the asset root at the engine's test fixtures and gives each test a fresh registry
// and journal.
class EngineFixture : public ::testing::Test {
  protected:
    EngineFixture() {
        Resources::SetAssetRootOverride(TARN_SOURCE_DIR "/tests/engine/fixtures");
        RegisterTestComponents(registry);
        Journal::Clear();
    }
    ~EngineFixture() override { Resources::SetAssetRootOverride({}); }

    ComponentRegistry registry;
};

}  // namespace tarn::test
