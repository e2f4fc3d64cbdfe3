#include "support/TestEnvironment.h"

#include "framework/base/FormatSettings.h"
#include "framework/base/ObjetInterfacable.h"
#include "startup/UnitesDuNoyau.h"

namespace vok::test {

void TestEnvironment::SetUp()
{
    RestoreFrenchFormatSettings();
    // The same wiring as the program's: a test that needs another answer installs it for its own scope.
    InscrireUnitesDuNoyau();
}

void TestEnvironment::TearDown()
{
    FinaliserClasses();
}

} // namespace vok::test
