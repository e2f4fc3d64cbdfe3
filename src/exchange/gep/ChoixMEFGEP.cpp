/*
 * Answers the MEF questions of the course choice from the GEP tables when the base was built from
 * GEP. InscrireChoixMEFGEP wraps four hooks, and MEFDepuisGEP is asked again at each call, so a
 * change of base needs no new registration. A class is followed through its GEP division to the
 * MEFs, and from a MEF to its GEP subjects, with the visited record read as the current one of its
 * table.
 */
#include "exchange/gep/ChoixMEFGEP.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "framework/base/Crochets.h"
#include "lists/ChoixRessourcesCours.h"
#include "model/records/Classes.h"
#include "model/records/WinEtablissement.h"
#include "settings/InfosBase.h"

#include <algorithm>

namespace choix_mef_gep {
namespace {

uint32_t DivisionGEPDeClasse(uint32_t classe)
{
    // Gives 0 when the class cannot be read, which the callers treat like a class without a
    // division.
    return cadre::SurArticle(TableClasse, classe, 0u,
                             [](void* a) { return uint32_t(static_cast<const TClasse*>(a)->DivisionGEP); });
}

} // namespace
} // namespace choix_mef_gep

using namespace choix_mef_gep;

bool MEFDepuisGEP() { return OptionPremierEtablissement() == 1; }

bool MEFGEPDisponibles() { return InfosBase().ConformiteMEF && NombreRelationsDivisionMEFGEP() != 0; }

bool ClasseAvecMEFGEP(uint32_t classe)
{
    // The visitor stops at the first MEF, and the walk's result then tells that there was one.
    const uint32_t division = DivisionGEPDeClasse(classe);
    return division != 0 && ParcourirMEFsDeLaDivisionGEP(division, [] { return true; });
}

void MatieresMEFGEP(uint32_t matiere, std::vector<uint32_t>& matieresGEP)
{
    void* h = cadre::Handle(TableMatiereGEP);
    if (!h)
        return;
    // Subjects are added to what the caller's list already holds; returning false keeps the walk
    // going.
    PourChaqueMatiereGEPDeMatiere(matiere, [&] {
        const uint32_t m = XiNumeroCourant(h);
        if (std::find(matieresGEP.begin(), matieresGEP.end(), m) == matieresGEP.end())
            matieresGEP.push_back(m);
        return false;
    });
}

uint8_t ConformiteMEFGEP(uint32_t classe, const std::vector<uint32_t>& matieresGEP)
{
    const uint32_t division = DivisionGEPDeClasse(classe);
    void* mefs = cadre::Handle(TableMEFGEP);
    void* matieres = cadre::Handle(TableMatiereGEP);
    if (division == 0 || !mefs || !matieres)
        return 0;
    // Any modality: the subject is in the MEF's programme.
    const bool conforme = ParcourirMEFsDeLaDivisionGEP(division, [&] {
        return PourChaqueMatiereGEPDeMEFGEP(XiNumeroCourant(mefs), [&] {
            return std::find(matieresGEP.begin(), matieresGEP.end(), XiNumeroCourant(matieres)) != matieresGEP.end();
        });
    });
    return conforme ? 1 : 2;
}

void InscrireChoixMEFGEP()
{
    VOK_UNITE_INSCRITE();
    CrochetsChoixRessourcesCours& choix = CrochetsDuChoixRessourcesCours();
    // The previous hook is captured before being replaced, so a base not built from GEP still gets
    // its answer; with no previous hook the answer is false.
    choix.MEFDisponibles = [propres = crochets::Envelopper(choix.MEFDisponibles)] {
        return MEFDepuisGEP() ? MEFGEPDisponibles() : propres && propres();
    };
    choix.ClasseAvecMEF = [propres = crochets::Envelopper(choix.ClasseAvecMEF)](uint32_t classe) {
        return MEFDepuisGEP() ? ClasseAvecMEFGEP(classe) : propres && propres(classe);
    };
    choix.MatieresMEF = [propres = crochets::Envelopper(choix.MatieresMEF)](uint32_t matiere, std::vector<uint32_t>& matieresMEF) {
        if (MEFDepuisGEP())
            MatieresMEFGEP(matiere, matieresMEF);
        else if (propres)
            propres(matiere, matieresMEF);
    };
    choix.ConformiteMEF = [propres = crochets::Envelopper(choix.ConformiteMEF)](uint32_t classe,
                                                                                const std::vector<uint32_t>& matieresMEF) -> uint8_t {
        if (MEFDepuisGEP())
            return ConformiteMEFGEP(classe, matieresMEF);
        return propres ? propres(classe, matieresMEF) : 0;
    };
}
