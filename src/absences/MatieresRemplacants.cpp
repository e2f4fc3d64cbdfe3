/*
 * Gives subjects to potential substitutes, takes them away, and checks the hours of priority-1
 * slots against those owed. The routines for lists of teachers loop over those for one teacher,
 * and the ones that give subjects finish each teacher with MarquerRemplacantPotentiel. Relations
 * to be removed by subject are gathered during the walk and deleted after it. Subjects are handled
 * by record number, except where a position in index 3 of the subjects' table is asked for.
 */
#include "absences/MatieresRemplacants.h"

#include "absences/WinRelationRemplacantMatiere.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/time/ListeCardinaux.h"
#include "model/records/Disponibilites.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"

#include <algorithm>

using namespace cadre;

namespace matieres_remplacants {
namespace {

// The placeholder is recognised by its record number, or by a code and a label that are both
// empty.
bool EstMatiereSansNom(uint32_t matiere)
{
    if (matiere == MatiereSansNom())
        return true;
    return CodeMatiere(matiere).empty() && LibelleMatiere(matiere).empty();
}

} // namespace
} // namespace matieres_remplacants

namespace mr = matieres_remplacants;

// Empty when the subjects' table has no handle.
std::vector<uint32_t> MatieresDansLOrdre()
{
    std::vector<uint32_t> matieres;
    if (!Handle(TableMatiere))
        return matieres;
    for (uint32_t m : NumerosDansIndex(TableMatiere, 3))
        if (!mr::EstMatiereSansNom(m))
            matieres.push_back(m);
    return matieres;
}

// Counts all the records of the index, those MatieresDansLOrdre leaves out included. If the
// placeholder stood at position 1, the first named subject would be at position 2 here but at
// index 0 of that vector.
uint32_t MatiereALaPosition(uint32_t position)
{
    void* h = Handle(TableMatiere);
    if (!h || position == 0)
        return 0;
    return XiArticleALaPosition(h, position, 3);
}

void PositionsMatieresDuRemplacant(uint32_t professeur, TListeCardinaux& positions)
{
    ReinitialiserListeCardinaux(positions);
    void* h = Handle(TableMatiere);
    if (!h)
        return;
    // The walk just notes the subjects; their positions are looked up once it is over.
    std::vector<uint32_t> matieres;
    ParcourirMatieresDuRemplacant(professeur, [&] {
        matieres.push_back(RelationRemplacantMatiereCourante()->NumeroMatiere);
        return false;
    });
    for (uint32_t m : matieres)
        if (const uint32_t p = XiPositionDeArticle(h, m, 3))
            AjouterDansListeTrieeSansDoublon(p, positions);
}

// `matieres` must be sorted, as each relation's subject is sought in it by a sorted search.
void RetirerMatieresDuRemplacant(uint32_t professeur, const TListeCardinaux& matieres)
{
    TListeCardinauxTemporaire relations;
    uint32_t position = 0;
    ParcourirMatieresDuRemplacant(professeur, [&] {
        const TRelationRemplacantMatiere* r = RelationRemplacantMatiereCourante();
        if (ChercherDansListeTriee(r->NumeroMatiere, matieres, position))
            AjouterRelationRemplacantMatiereCouranteALaListe(relations.L);
        return false;
    });
    // Deleted after the walk, so that the relations being walked do not change under it.
    if (relations.L.Nombre > 0)
        SupprimerRelationsRemplacantMatiere(relations.L);
}

void RetirerMatieresDesRemplacants(const TListeCardinaux& professeurs, const TListeCardinaux& matieres)
{
    for (uint32_t i = 0; i < professeurs.Nombre; ++i)
        RetirerMatieresDuRemplacant(professeurs.Elements[i], matieres);
}

// The search before each addition keeps pairs unique, so a second call adds nothing.
void AffecterToutesLesMatieres(uint32_t professeur)
{
    for (uint32_t m : MatieresDansLOrdre())
        if (!ChercherRelationRemplacantMatiere(professeur, m))
            AjouterRelationRemplacantMatiere(professeur, m);
}

void AffecterMatieresEnseignees(uint32_t professeur)
{
    // Checked before the deletion: without the teachers' table the existing relations stay.
    void* h = Handle(TableProfesseur);
    if (!h)
        return;
    ParcourirMatieresDuRemplacant(professeur, [] { return SupprimerRelationRemplacantMatiereCourante(); });
    // The last call works on the current teacher record, so the teacher is read first; the guard
    // puts the former position back at the end.
    XiPositionGuard garde(h);
    if (XiLireArticle(h, professeur))
        AffecterMatieresEnseigneesAuRemplacantCourant();
}

// False for a teacher already marked, with nothing written; otherwise the result of the write.
bool MarquerRemplacantPotentiel(uint32_t professeur)
{
    if (RemplacantPotentielProfesseur(professeur))
        return false;
    return ModifierRemplacantPotentielProfesseur(professeur, true);
}

bool AffecterToutesLesMatieresAuxRemplacants(const TListeCardinaux& professeurs, bool& change)
{
    change = false;
    for (uint32_t i = 0; i < professeurs.Nombre; ++i) {
        AffecterToutesLesMatieres(professeurs.Elements[i]);
        // The call stands left of the || on purpose: with `change` first, the marking would be
        // skipped for the teachers after the first one changed.
        change = MarquerRemplacantPotentiel(professeurs.Elements[i]) || change;
    }
    return true;
}

bool AffecterMatieresEnseigneesAuxRemplacants(const TListeCardinaux& professeurs, bool& change)
{
    change = false;
    for (uint32_t i = 0; i < professeurs.Nombre; ++i) {
        AffecterMatieresEnseignees(professeurs.Elements[i]);
        change = MarquerRemplacantPotentiel(professeurs.Elements[i]) || change;
    }
    return true;
}

// Adds to the subjects each teacher has already and removes none. The list is taken as given,
// without the filter of MatieresDansLOrdre.
bool AffecterMatieresAuxRemplacants(const TListeCardinaux& professeurs, const std::vector<uint32_t>& matieres,
                                    bool& change)
{
    change = false;
    for (uint32_t i = 0; i < professeurs.Nombre; ++i) {
        const uint32_t p = professeurs.Elements[i];
        for (uint32_t m : matieres)
            if (!ChercherRelationRemplacantMatiere(p, m))
                AjouterRelationRemplacantMatiere(p, m);
        change = MarquerRemplacantPotentiel(p) || change;
    }
    return true;
}

// True as well when the table or the teacher cannot be read, since there is then nothing to
// compare.
bool PrioriteUnComplete(uint32_t professeur, const TypeDomaineHebdomadaire& semaines)
{
    void* h = Handle(TableProfesseur);
    if (!h)
        return true;
    uint32_t heures = 0;
    {
        XiPositionGuard garde(h);
        if (!XiLireArticle(h, professeur))
            return true;
        heures = static_cast<const TProfesseur*>(h)->NombreHeuresP1;
    }
    // Computed on 64 bits, with a negative setting counted as 0. 3 hours at 2 places an hour make
    // 6 places owed.
    const uint64_t attendu = uint64_t(heures) * uint64_t(std::max(InfosBase().NombrePlacesParHeure, 0));
    // One walk of the teacher's priority-1 slots, counted into every week they meet.
    struct Compte {
        // The walk takes a plain function and a pointer, so the week set and the counters travel
        // in this structure. Cell 0 is unused, which lets the week number serve as the index.
        const TypeDomaineHebdomadaire* Semaines;
        uint64_t Places[53] = {};
    } compte{&semaines};
    ParcourirDisponibilitesArticle(GA_Professeur, professeur, GD_RemplacementPriorite1, semaines, false, &compte,
                                   [](void* donnees) -> int32_t {
                                       auto& c = *static_cast<Compte*>(donnees);
                                       const TDisponibilite* d = DisponibiliteCourante();
                                       // A slot whose end comes before its start is skipped; the
                                       // unsigned subtraction below would wrap around.
                                       if (!d || d->PlaceFin < d->PlaceDebut)
                                           return 0;
                                       for (int32_t w = 1; w <= 52; ++w)
                                           if (d->DomaineDisponibilite.Contient(w) && c.Semaines->Contient(w))
                                               c.Places[w] += uint64_t(d->PlaceFin - d->PlaceDebut) + 1;
                                       return 0;
                                   });
    // Equality is required, so too many places fail like too few. With 6 places owed, slots 4..7
    // and 10..11 give 4 + 2 and pass, while a week with the first slot alone gives 4 and returns
    // false. With no hours owed, a week without slots passes.
    for (int32_t w = 1; w <= 52; ++w)
        if (semaines.Contient(w) && compte.Places[w] != attendu)
            return false;
    return true;
}
