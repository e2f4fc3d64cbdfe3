#pragma once

#include <gtest/gtest.h>

#include <memory>

class TGardeContextePlacement;

namespace vok::test {

// Sets the process up as every test expects it (French settings, the core's units wired as the
// program wires them), and runs the shutdown of singletons after the last test.
class TestEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;
};

// Each test starts with a placement context of its own, as if a main base had just been opened, unless it
// opens one itself; what a test leaves in it goes with it.
class ContexteParTest : public ::testing::EmptyTestEventListener {
public:
    ContexteParTest();
    ~ContexteParTest() override;
    void OnTestStart(const ::testing::TestInfo&) override;
    void OnTestEnd(const ::testing::TestInfo&) override;

private:
    std::unique_ptr<TGardeContextePlacement> FGarde;
};

} // namespace vok::test
