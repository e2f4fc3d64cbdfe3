/*
 * GoogleTest takes ownership of the environment and the listener, so neither is deleted here.
 */
#include <gtest/gtest.h>

#include "support/TestEnvironment.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new vok::test::TestEnvironment);
    ::testing::UnitTest::GetInstance()->listeners().Append(new vok::test::ContexteParTest);
    return RUN_ALL_TESTS();
}
