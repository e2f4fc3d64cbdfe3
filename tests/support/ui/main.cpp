#include <gtest/gtest.h>

#include "absences/ui/FicheCoursActualisee.h"
#include "councils/ui/FicRbCns.h"
#include "courses/ui/FicCrsCo.h"
#include "courses/ui/FicheCours.h"
#include "shell/InscriptionInterface.h"
#include "support/TestEnvironment.h"

#include "controls/base/Application.h"
#include "controls/forms/FichesFlottantes.h"

namespace {

// After the core's start-up, the interface's, as in the program.
class EnvironnementFenetres : public ::testing::Environment {
public:
    void SetUp() override { InscrireUnitesDeLInterface(); }
};

// The course sheets are the program's own, made on first use and kept: one a test left open would lie over
// the next test's window and take its mouse. The forms waiting for the idle pass go as that pass would
// free them: one a test left registered is not the next test's.
class FichesDuProgrammeLiberees : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        LibererFicheCours();
        LibererFicheCoursActualisee();
        LibererFicheCoursComplexe();
        LibererFicheConseils();
        LibererFichesFlottantes();
    }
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
    ::testing::UnitTest::GetInstance()->listeners().Append(new vok::test::ContexteParTest);
    ::testing::AddGlobalTestEnvironment(new EnvironnementFenetres);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FichesDuProgrammeLiberees);
    return RUN_ALL_TESTS();
}
