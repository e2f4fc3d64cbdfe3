#include "support/TestEnvironment.h"

#include "framework/base/FormatSettings.h"
#include "framework/base/ObjetInterfacable.h"

namespace vok::test {

void TestEnvironment::SetUp()
{
    RestoreFrenchFormatSettings();
}

void TestEnvironment::TearDown()
{
    FinaliserClasses();
}

} // namespace vok::test
