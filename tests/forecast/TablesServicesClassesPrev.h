#pragma once

// The record tables of the forecast class services (classes, their MEF and services, subjects and what a
// service names) in one slot, for the tests of their rows, windows and prints.

#include "forecast/tables/WinClassePrev.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/tables/WinRelationClassePrevMEF.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/services/WinRelationServiceClassePrevMatiereMef.h"
#include "forecast/services/WinRelationServicesClassePrev.h"
#include "forecast/services/WinServiceClassePrev.h"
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
