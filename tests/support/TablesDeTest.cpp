#include "support/TablesDeTest.h"

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "framework/codes/WinTranslation.h"
#include "settings/InfosBase.h"

namespace vok::test {

TablesDeTest::TablesDeTest(int32_t slot, std::initializer_list<const cadre::Table*> tables)
    : FSlot(slot), FTables(tables)
{
}

void TablesDeTest::SetUp()
{
    FGarde = std::make_unique<GardeEmplacementBase>(FSlot);
    FCascades.clear();
    for (const cadre::Table* t : FTables)
        FCascades.push_back(cadre::CopierCascades(*t));
    // The program's defaults, whatever ran before: a base saved here has a grid its file can hold.
    InitialiserInfosBase(FSlot);
    FCrochetsBase = CrochetsDeLaBase();
    CrochetsDeLaBase().RapportChargement = [this](TNetBase&, TNetXi& t, uint32_t lus, uint32_t ajoutes) {
        rapports.push_back(t.Nom + " " + std::to_string(lus) + "/" + std::to_string(ajoutes));
    };
    InitialiserTranslations();
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
}

void TablesDeTest::TearDown()
{
    while (!FInstallations.empty())
        FInstallations.pop_back();
    // The slot after the fixture's receives the bases a test reloads; the last slot has none after it.
    if (FSlot + 1 < NombreBasesOuvertes)
        LibererEmplacementBase(FSlot + 1);
    FGarde.reset();
    CrochetsDeLaBase() = FCrochetsBase;
    for (size_t i = 0; i < FTables.size(); ++i)
        cadre::RemettreCascades(*FTables[i], i < FCascades.size() ? FCascades[i] : nullptr);
    DetruireTranslations();
    cadre::ViderComptesAncienFormat();
    ErreurChargement() = false;
}

} // namespace vok::test
