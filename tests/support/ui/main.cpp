#include <gtest/gtest.h>

#include "shell/InscriptionInterface.h"
#include "support/TestEnvironment.h"

#include "controls/Application.h"

namespace {

// After the core's start-up, the interface's, as in the program.
class EnvironnementFenetres : public ::testing::Environment {
public:
    void SetUp() override { InscrireUnitesDeLInterface(); }
};

} // namespace

// Window tests: the application object lives for the whole program, offscreen unless told otherwise.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new vok::test::TestEnvironment);
    ::testing::AddGlobalTestEnvironment(new EnvironnementFenetres);
    return RUN_ALL_TESTS();
}
