/*
 * Declares the table of teacher pairs and registers what hangs on it: the old-stream reader, the
 * cascade run when a teacher is deleted and the probe telling whether a teacher is in use. A pair
 * is stored in the order it was given, so a question about one teacher goes through both indexes
 * and a question about two teachers searches both orders. Deletion, the probe and the test for an
 * incompatibility share one walk over a teacher's pairs, and differ in the action passed and in
 * whether his pair with himself counts. Adding, reading the old stream and checking demand the
 * same thing of both teachers: they exist and have a name.
 */
#include "forecast/tables/WinRelationProfsIncompatibles.h"
#include "forecast/tables/TablePrevision.h"

#include "datafile/CadreTablesLiens.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Traces.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/Professeurs.h"
#include "model/records/RessourcesAnciennes.h"

#include <cstddef>
#include <cstring>

using namespace cadre;

namespace profs_incompatibles {
namespace {

// In the old single stream, after the services to distribute.
constexpr int32_t RangAncienProfsIncompatibles = 772;

// The walks take one offset as the side holding the teacher and the other as the side to make
// current; the two halves of a walk swap them.
constexpr uint16_t CP1 = offsetof(TRelationProfsIncompatibles, Professeur1),
                   CP2 = offsetof(TRelationProfsIncompatibles, Professeur2);

// Professeur1 stands before Professeur2, the order in which CreerLien and ChercherLien are given
// the teachers.
constexpr BoutDeLien BoutsPaires[] = {
    VOK_BOUT_DE_LIEN(TRelationProfsIncompatibles, Professeur1, TableProfesseur, 3,
                     "NumeroProf1 incorrect pour la relationProfsIncompatibles ", 0),
    VOK_BOUT_DE_LIEN(TRelationProfsIncompatibles, Professeur2, TableProfesseur, 4,
                     "NumeroProf2 incorrect pour la relationProfsIncompatibles ", 1)};
using LiensPaires = AccesLiens<TRelationProfsIncompatibles, TableRelationProfsIncompatibles, BoutsPaires>;


// The pairs whose `membre` holds the teacher, each with the teacher of its other side current; his pair
// with himself only when asked.
bool ParcourirCote(int32_t index, uint16_t membre, uint32_t professeur, uint16_t membreAutre, bool avecLuiMeme,
                   const std::function<bool()>& action)
{
    return ParcourirValeurAvecLien(TableRelationProfsIncompatibles, index, membre, professeur, membreAutre, TableProfesseur, [&] {
        const TRelationProfsIncompatibles* r = RelationProfsIncompatiblesCourante();
        // A pair such as (7, 7) is met from both sides. Answering false passes over it and lets
        // the walk go on, where true would end it.
        if (!avecLuiMeme && r->Professeur1 == r->Professeur2)
            return false;
        // The action's answer goes back unchanged, so the caller decides where the walk stops.
        return action();
    });
}

std::string TracePaire() { return TracerRelationProfsIncompatiblesCourante(1); }

} // namespace
} // namespace profs_incompatibles

using namespace profs_incompatibles;

// A pair present in the destination is matched, not added.
constinit const Table TableRelationProfsIncompatibles =
    TablePrevision<TRelationProfsIncompatibles, "RelationProfsIncompatibles", "la relationProfsIncompatibles",
                   0>::DecrireLiens<LiensPaires>(0x2D, {.verifierCourant = VerifierRelationProfsIncompatiblesCourante});

void InscrireTableRelationProfsIncompatibles()
{
    VOK_UNITE_INSCRITE();
    TracerDansLeFichierDuProgramme("Initialisation du module WinRelationProfsIncompatibles.");
    InscrireDeclaration(TableRelationProfsIncompatibles);
    // The reader is tied to the rank of this table in the old stream.
    InscrireLecteurAncien(RangAncienProfsIncompatibles, TableRelationProfsIncompatibles,
                          LireRelationsProfsIncompatibles);
    // A deleted teacher takes every pair naming him, his pair with himself included.
    InscrireEtapeSuppression(TableProfesseur, RangSuppressionProfesseur::RelationsPrevisionnelles, [](uint32_t p) {
        // The comma deletes the current pair, then answers false so that the walk reaches the
        // following ones; true would stop it after one deletion. The pair (7, 7) goes during the
        // first half, so the second half no longer meets it.
        ParcourirProfsIncompatiblesDuProfesseur(
            p, [] { return SupprimerRelationProfsIncompatiblesCourante(), false; }, true);
    });
    // His pair with himself names no one else.
    InscrireSondeUtilisation(TableProfesseur, BitUtilisationProfesseur::RelationsProfIncompatibles,
                             [](uint32_t p) { return ParcourirProfsIncompatiblesDuProfesseur(p, [] { return true; }, false); });
}

void LireRelationsProfsIncompatibles(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // The function given here handles one record: it fills the pair and answers true, or answers
    // false to refuse it.
    LireFluxAvant10<TRelationProfsIncompatibles>(
        TableRelationProfsIncompatibles, flux, nombre, ajouter, TailleEnregistrementRelationProfsIncompatiblesAncien,
        [](TFluxAncienFormat& f, TRelationProfsIncompatibles& r) {
            // Both teachers are ranks of the old stream's combined resources.
            uint32_t p1 = f.Lire32();
            // Both numbers are read before either is tested, so a refused record takes the same 8
            // bytes from the stream as an accepted one.
            uint32_t p2 = f.Lire32();
            // The translation replaces the old rank in place by a teacher's number. The existence
            // tests must therefore come after it, as they look that number up in the current base.
            if (!AppliquerTranslation(p1, ContexteRessourcesAnciennes) ||
                !AppliquerTranslation(p2, ContexteRessourcesAnciennes) || !ProfesseurNommeExiste(p1) ||
                !ProfesseurNommeExiste(p2))
                return false;
            // The fields are written once both teachers are accepted, so a refusal leaves the
            // record as it was.
            r.Professeur1 = p1;
            r.Professeur2 = p2;
            return true;
        });
}

bool AjouterRelationProfsIncompatibles(uint32_t professeur1, uint32_t professeur2)
{
    // Both teachers are tested before the link is created. The order given is the order stored,
    // which is why SontProfsIncompatibles has to look both ways.
    return ProfesseurNommeExiste(professeur1) && ProfesseurNommeExiste(professeur2) &&
           LiensPaires::CreerLien(professeur1, professeur2);
}

bool SupprimerRelationProfsIncompatiblesCourante(bool sansConfirmation)
{
    return SupprimerCourant(TableRelationProfsIncompatibles, sansConfirmation);
}

bool ChercherRelationProfsIncompatibles(uint32_t professeur1, uint32_t professeur2)
{
    return LiensPaires::ChercherLien(professeur1, professeur2);
}

bool SontProfsIncompatibles(uint32_t professeurA, uint32_t professeurB)
{
    if (professeurB == 0)
        return ProfesseurAIncompatibilite(professeurA);
    // The searches move the table's current record, hence the wrapper that puts it back. With (12,
    // 7) stored and the question (7, 12), the first search fails and the reversed one finds the
    // pair.
    return professeurA != 0 && SansChangerCourant(TableRelationProfsIncompatibles, [&] {
               return ChercherRelationProfsIncompatibles(professeurA, professeurB) ||
                      ChercherRelationProfsIncompatibles(professeurB, professeurA);
           });
}

bool ProfesseurCourantAutoIncompatible()
{
    // Zero means that no teacher is current; the answer is then false without a search.
    const uint32_t p = NumeroDuCourant(TableProfesseur);
    return p != 0 && ChercherRelationProfsIncompatibles(p, p);
}

bool ProfesseurAIncompatibilite(uint32_t professeur)
{
    // The action answers true at once, so one pair with someone else is enough. A teacher whose
    // one pair is (7, 7) gives false.
    return professeur != 0 && ParcourirProfsIncompatiblesDuProfesseur(professeur, [] { return true; }, false);
}

bool ParcourirProfsIncompatiblesDuProfesseur(uint32_t professeur, const std::function<bool()>& action,
                                             bool avecLuiMeme)
{
    // The second half runs when the first has met no true answer. For teacher 7 with the pairs (7,
    // 9) and (4, 7), the first half makes 9 current and the second makes 4 current.
    return ParcourirCote(IndexRelationProfsIncompatibles::Premier, CP1, professeur, CP2, avecLuiMeme, action) ||
           ParcourirCote(IndexRelationProfsIncompatibles::Second, CP2, professeur, CP1, avecLuiMeme, action);
}

bool ParcourirProfsIncompatiblesDuProfesseurCourant(const std::function<bool()>& action, bool avecLuiMeme)
{
    void* h = Handle(TableProfesseur);
    return h && ParcourirProfsIncompatiblesDuProfesseur(XiNumeroCourant(h), action, avecLuiMeme);
}

bool VerifierRelationProfsIncompatiblesCourante(bool reparer, bool signaler)
{
    // The tests follow the order of the fields and refuse a nameless teacher as well as a missing
    // one. Repair means deleting the pair, without confirmation, since one teacher left alone
    // makes no pair.
    return VerifierReferences<TRelationProfsIncompatibles>(
        TableRelationProfsIncompatibles, reparer, signaler, TracePaire, [] { SupprimerRelationProfsIncompatiblesCourante(); },
        {[](const TRelationProfsIncompatibles& r) { return ProfesseurNommeExiste(r.Professeur1); },
         [](const TRelationProfsIncompatibles& r) { return ProfesseurNommeExiste(r.Professeur2); }});
}

bool VerifierRelationsProfsIncompatibles(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TableRelationProfsIncompatibles, VerifierRelationProfsIncompatiblesCourante, reparer,
                                 signaler);
}

std::string TracerRelationProfsIncompatiblesCourante(uint64_t champs, const std::string& suffixe,
                                                     int32_t indentation, bool idents, bool recursif)
{
    // The framework takes the last three arguments in another order than this function does:
    // recursif, idents, then indentation.
    return TracerCourant(TableRelationProfsIncompatibles, champs, suffixe, recursif, idents, indentation);
}
