#include "repartition/DeductionRelationsProfesseurs.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "forecast/tables/WinRelationProfMatiere.h"
#include "forecast/tables/WinRelationProfNiveau.h"
#include "framework/base/Crochets.h"
#include "framework/base/Traces.h"
#include "framework/time/Semaines.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Niveaux.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "repartition/WinRelationServiceRepartClasse.h"
#include "repartition/WinServiceRepartition.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace deduction_profs {
namespace {

// Every teacher in record-number order, but the nameless one and "non désigné", who teach nothing of
// their own.
template <class F>
void PourChaqueVraiProfesseur(F&& f)
{
    cadre::Parcourir(TableProfesseur, 0, [&] {
        if (!NomProfesseurCourantVide() && !EstProfesseurNonDesigneCourant())
            f(XiNumeroCourant(cadre::Handle(TableProfesseur)));
        return false;
    });
}

// The teacher's teaching courses over the whole year, the relation and the course current.
template <class F>
void PourChaqueCoursDuProfesseur(uint32_t professeur, F&& f)
{
    ParcourirCoursDeRessource(GenreRessource::Professeur, professeur, StatutCours::Enseignement,
                              TypeDomaineHebdomadaire::Toutes(), DrapeauxRelations{true, true, true}, [&] {
                                  f();
                                  return int32_t(0);
                              });
}

// The subject the teacher teaches in the current course: that of his relation when it names one, else
// the course's.
uint32_t MatiereEnseigneeDansCoursCourant()
{
    const TRelationCoursRessource* r = RelationCoursRessourceCourante();
    if (r && r->Matiere != 0 && r->Matiere != MatiereSansNom())
        return r->Matiere;
    const TCours* c = TableCoursCourante();
    return c ? c->Matiere : 0;
}

// The relation (teacher, subject) made sure of, then its total raised; a total that would pass the field's
// width stays at its largest value. False when the relation can be neither found nor added.
bool AjouterDureeAMatiere(uint32_t professeur, uint32_t matiere, int64_t duree)
{
    if (!ChercherRelationProfMatiere(matiere, professeur) &&
        !(AjouterRelationProfMatiere(professeur, matiere) && ChercherRelationProfMatiere(matiere, professeur)))
        return false;
    const int64_t total = int64_t(RelationProfMatiereCourante()->DureeTmp) + duree;
    ModifierDureeTmpRelationProfMatiere(int32_t(std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(),
                                                                    std::numeric_limits<int32_t>::max())));
    return true;
}

void MarquerMatieresPrincipales(uint32_t professeur)
{
    bool premiere = true;
    int32_t plusGrande = 0;
    ParcourirMatieresDeProfesseurParDuree(professeur, [&] {
        TRelationProfMatiere* r = RelationProfMatiereCourante();
        if (premiere) {
            plusGrande = r->DureeTmp;
            premiere = false;
        }
        if (r->DureeTmp != plusGrande)
            return true;
        if (!r->MatierePrincipale)
            ModifierMatierePrincipaleRelationProfMatiere(true);
        return false;
    });
}

void DeduireMatieresDuProfesseur(uint32_t professeur)
{
    // Taken first, so that no relation changes while the course walk runs.
    std::vector<std::pair<uint32_t, int64_t>> durees;
    PourChaqueCoursDuProfesseur(professeur, [&] {
        const TCours* c = TableCoursCourante();
        durees.emplace_back(MatiereEnseigneeDansCoursCourant(), c ? int64_t(c->Duree) : 0);
    });
    // The GEP services stand in only when no course gave a subject: a relation kept from before must not
    // make a teacher with courses take them too.
    bool parLesCours = false;
    for (const auto& [matiere, duree] : durees)
        parLesCours = AjouterDureeAMatiere(professeur, matiere, duree) || parLesCours;

    if (!parLesCours) {
        durees.clear();
        PourChaqueProfesseurGEPDuProfesseur(professeur, [&] {
            const uint32_t professeurGEP = XiNumeroCourant(cadre::Handle(TableProfesseurGEP));
            PourChaqueServiceGEPDeProfesseur(professeurGEP, [&] {
                const TServiceGEP* s = cadre::Article<TServiceGEP>(TableServiceGEP);
                if (const uint32_t matiere = MatiereDeMatiereGEP(s->MatiereGEP); matiere != 0)
                    durees.emplace_back(matiere, int64_t(s->DureeEnseignee));
                return false;
            });
            return false;
        });
        for (const auto& [matiere, duree] : durees)
            AjouterDureeAMatiere(professeur, matiere, duree);
    }
    MarquerMatieresPrincipales(professeur);
}

// The level a visited class or part of class gives; 0 for any other resource.
uint32_t NiveauDeRessource(const TVisiteRessource& visite)
{
    if (visite.Genre == GenreRessource::Classe)
        return NiveauClasse(visite.Ressource);
    if (visite.Genre == GenreRessource::Partie)
        return NiveauClasse(ClasseDePartie(visite.Ressource));
    return 0;
}

void DeduireNiveauxDuProfesseur(uint32_t professeur, const std::vector<uint32_t>& tousNiveaux)
{
    std::set<uint32_t> enseignes;
    PourChaqueCoursDuProfesseur(professeur, [&] {
        const uint32_t cours = CoursCourant();
        ParcourirRessourcesDuCours(
            cours,
            [&](const TVisiteRessource& visite) {
                if (const uint32_t niveau = NiveauDeRessource(visite); niveau != 0)
                    enseignes.insert(niveau);
                return int32_t(0);
            },
            nullptr, TypeDomaineHebdomadaire::Toutes(), false, false);
    });
    for (uint32_t niveau : enseignes)
        AjouterRelationProfNiveau(professeur, niveau, 1);
    // The pair being unique, this adds only the levels he does not teach.
    for (uint32_t niveau : tousNiveaux)
        AjouterRelationProfNiveau(professeur, niveau, 2);
}

// The services allocated to the teacher, fathers longest first with their sons, each with its subject and
// classes; `f` answers true to stop.
template <class F>
void PourChaqueClasseDesServicesDe(uint32_t professeur, F&& f)
{
    ParcourirServicesRepartitionDeProfesseur(
        professeur,
        [&] {
            TServiceRepartition* s = ServiceRepartitionCourant();
            const uint32_t service = XiNumeroCourant(s);
            const uint32_t matiere = s->Matiere;
            return ParcourirClassesDeServiceRepartition(
                service, [&] { return f(RelationServiceRepartClasseCourante()->NumeroClasse, matiere); });
        },
        true);
}

} // namespace
} // namespace deduction_profs

using namespace deduction_profs;

void InscrireDeductionRelationsProfesseurs()
{
    VOK_UNITE_INSCRITE();
    TracerDansLeFichierDuProgramme("Initialisation du module DeductionRelationsProfesseurs.");
}

void DeduireRelationsProfMatiere()
{
    PourChaqueVraiProfesseur(DeduireMatieresDuProfesseur);
}

void DeduireRelationsProfNiveau()
{
    const std::vector<uint32_t> niveaux = cadre::NumerosDansIndex(TableNiveau, 3);
    PourChaqueVraiProfesseur([&](uint32_t professeur) { DeduireNiveauxDuProfesseur(professeur, niveaux); });
}

bool ConflitDeClassesEntreProfesseurs(uint32_t professeurA, uint32_t professeurB)
{
    bool conflit = false;
    if (professeurA == professeurB) {
        // Each class with the subject under which it was first met.
        std::vector<std::pair<uint32_t, uint32_t>> vues;
        PourChaqueClasseDesServicesDe(professeurA, [&](uint32_t classe, uint32_t matiere) {
            auto vue = std::find_if(vues.begin(), vues.end(), [classe](const auto& v) { return v.first == classe; });
            if (vue == vues.end()) {
                vues.emplace_back(classe, matiere);
                return false;
            }
            return conflit = vue->second != matiere;
        });
        return conflit;
    }
    std::set<uint32_t> classesDeA;
    PourChaqueClasseDesServicesDe(professeurA, [&](uint32_t classe, uint32_t) {
        classesDeA.insert(classe);
        return false;
    });
    if (classesDeA.empty())
        return false;
    PourChaqueClasseDesServicesDe(professeurB,
                                  [&](uint32_t classe, uint32_t) { return conflit = classesDeA.count(classe) != 0; });
    return conflit;
}
