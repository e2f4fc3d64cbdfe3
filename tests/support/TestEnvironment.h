#pragma once

#include <gtest/gtest.h>

namespace vok::test {

// Sets the process up as every test expects it (French settings, the core's units wired as the
// program wires them), and runs the shutdown of singletons after the last test.
class TestEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;
};

} // namespace vok::test
