#pragma once

// The record tables of the forecast class services (classes, their MEF and services, subjects and what a
// service names) in one slot, for the tests of their rows, windows and prints.

#include "forecast/WinClassePrev.h"
#include "forecast/WinMEF.h"
#include "forecast/WinModalite.h"
#include "forecast/WinPonderation.h"
#include "forecast/WinRelationClassePrevMEF.h"
#include "forecast/WinRelationMatiereMEF.h"
#include "forecast/WinRelationServiceClassePrevMatiereMef.h"
#include "forecast/WinRelationServicesClassePrev.h"
#include "forecast/WinServiceClassePrev.h"
#include "model/records/Disciplines.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"
#include "support/TablesDeTest.h"

namespace vok::test {

class TablesServicesClassesPrev : public TablesDeTest {
protected:
    explicit TablesServicesClassesPrev(int32_t slot)
        : TablesDeTest(slot, {&TableServiceClassePrev, &TableRelationServicesClassePrev,
                              &TableRelationServiceClassePrevMatiereMef, &TableClassePrev, &TableRelationClassePrevMEF,
                              &TableMEF, &TableRelationMatiereMEF, &TableMatiere, &TableDiscipline, &TablePonderation,
                              &TableModalite, &TableNiveau})
    {
    }
};

} // namespace vok::test
