#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/Commands.h"

namespace tarn::test {

// The shipped levels: assets/Map/map1.json .. map30.json, made from levels/src/mapN.txt.
constexpr int kLevelCount = 30;

inline std::string LevelTestName(const ::testing::TestParamInfo<int>& info) {
    return "Level" + std::to_string(info.param);
}

}  // namespace tarn::test
