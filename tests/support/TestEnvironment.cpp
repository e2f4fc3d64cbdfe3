#include "support/TestEnvironment.h"

#include "framework/base/ObjetInterfacable.h"

namespace vok::test {

void TestEnvironment::SetUp()
{
}

void TestEnvironment::TearDown()
{
    FinaliserClasses();
}

} // namespace vok::test
