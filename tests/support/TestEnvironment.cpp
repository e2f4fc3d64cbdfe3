#include "support/TestEnvironment.h"

#include "framework/base/FormatSettings.h"
#include "datafile/NetBase.h"
#include "framework/base/ObjetInterfacable.h"
#include "framework/base/Version.h"
#include "placement/solver/ContextePlacement.h"
#include "startup/UnitesDuNoyau.h"

namespace vok::test {

void TestEnvironment::SetUp()
{
    RestoreFrenchFormatSettings();
    // The same wiring as the program's: a test that needs another answer installs it for its own scope.
    InscrireUnitesDuNoyau();
    // Tables are declared in the layout of the current base's version: the program's until a test reads an older base.
    InitialiserVersionDuProgramme(EnteteBaseCourante());
}

void TestEnvironment::TearDown()
{
    FinaliserClasses();
}

ContexteParTest::ContexteParTest() = default;
ContexteParTest::~ContexteParTest() = default;

void ContexteParTest::OnTestStart(const ::testing::TestInfo&) { FGarde = std::make_unique<TGardeContextePlacement>(); }

void ContexteParTest::OnTestEnd(const ::testing::TestInfo&) { FGarde.reset(); }

} // namespace vok::test
