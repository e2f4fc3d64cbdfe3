/*
 * Keeps the relations saying which subjects a teacher can teach, with a duration total and a
 * main-subject mark on each. Three indexes serve three orders: a teacher's subjects with the main
 * ones first, a subject's teachers, and a teacher's subjects by falling total. The public walks
 * choose an index and go through ParcourirPairesM, which also makes the record at the other end of
 * the link current. Creation, the old stream reader and the check apply the same two tests, a
 * named teacher and a valid subject. The modifiers act on the current relation, so a search or a
 * walk comes first.
 */
#include "forecast/tables/WinRelationProfMatiere.h"
#include "forecast/tables/TablePrevision.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Format.h"
#include "framework/base/Traces.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/Professeurs.h"
#include "model/records/RessourcesAnciennes.h"
#include "model/records/WinMatiere.h"

#include <cstddef>
#include <cstring>

using namespace cadre;

namespace profs_matieres {
namespace {

// In the old single stream, after the services to distribute.
constexpr int32_t RangAncienProfsMatieres = 770;

constexpr uint16_t CProfM = offsetof(TRelationProfMatiere, Professeur), CMat = offsetof(TRelationProfMatiere, Matiere),
                   CDuree = offsetof(TRelationProfMatiere, DureeTmp),
                   CPrincipale = offsetof(TRelationProfMatiere, MatierePrincipale);
constexpr uint8_t VarianteDuree = 4, VariantePrincipale = 6;

// The mark sorts in reverse and the subject number forward: a teacher with subjects 2 and 3
// unmarked and 7 marked is walked as 7, 2, 3.
constexpr PartieCle CleProfPrincipale[] = {
    {CProfM, 4, ComparerCardinaux}, {CPrincipale, 1, ComparerOctetInverse}, {CMat, 4, ComparerCardinaux}};
constexpr auto CleMatProf = CleLien(CMat, CProfM);
// The subject is not part of this key, which therefore sets no order between relations with equal
// totals.
constexpr PartieCle CleProfDuree[] = {{CProfM, 4, ComparerCardinaux}, {CDuree, 4, ComparerCardinauxInverse}};
// The place in this array gives the index number, counted from 3, so the constants of
// IndexRelationProfMatiere must follow any reordering. The true flag is on the index whose key is
// the pair itself.
constexpr Index IndexProfMatiere[] = {{false, CleProfPrincipale}, {true, CleMatProf}, {false, CleProfDuree}};

// The stored record has 20 bytes though its last field ends at 17; the three left over are not
// mapped. In memory the packed record has 21, so the two sizes are not interchangeable.
constexpr auto ChampsProfMatiere = JoindreChamps(ChampsIdentLien(CProfM, TableProfesseur, CMat, TableMatiere),
                                                 std::array{Champ{12, 4, CDuree, 4}, Champ{16, 1, CPrincipale, 1}});
constexpr Disposition DispositionsProfMatiere[] = {{TailleEnregistrementRelationProfMatiere, ChampsProfMatiere}};

std::string TextePrincipale(const void* a)
{
    return BooleenEnTexte(static_cast<const TRelationProfMatiere*>(a)->MatierePrincipale != 0);
}

constexpr ChampTrace TraceProfMatiere[] = {
    {"Professeur = %d;", CProfM, 4, GenreTrace::Reference, nullptr, &TableProfesseur, 0},
    {"Matiere = %d;", CMat, 4, GenreTrace::Reference, nullptr, &TableMatiere, 0},
    {"DureeTmp = %d;", CDuree, 4, GenreTrace::Entier},
    {"MatierePrincipale = %s;", 0, 0, GenreTrace::Texte, TextePrincipale},
};

constexpr ControleReference ReferencesProfMatiere[] = {
    {CProfM, &TableProfesseur, false, "NumeroProf incorrect pour la relationProfMatiere "},
    {CMat, &TableMatiere, false, "NumeroMatiere incorrect pour la relationProfMatiere "},
};

// Existence alone would let the nameless subject through, so it is excluded by its number.
bool MatiereValide(uint32_t m) { return m != 0 && Existe(TableMatiere, m) && m != MatiereSansNom(); }

bool ParcourirPairesM(int32_t index, uint16_t membre, uint32_t valeur, uint16_t membreAutre, const Table& autre,
                     const std::function<bool()>& action)
{
    return ParcourirValeurAvecLien(TableRelationProfMatiere, index, membre, valeur, membreAutre, autre, action, [](void* a) {
        // The descending parts start from their largest value, so the seek lands on the first relation.
        static_cast<TRelationProfMatiere*>(a)->MatierePrincipale = 0xFF;
        // Under the cardinal comparison -1 reads as 4294967295, which comes first in falling
        // order. Starting from 0 would place the seek after a relation whose total is 500. The
        // index by subject has neither part in its key, so these presets do not matter there.
        static_cast<TRelationProfMatiere*>(a)->DureeTmp = -1;
    });
}

std::string TraceRelationM() { return TracerRelationProfMatiereCourante(0x7F); }

} // namespace
} // namespace profs_matieres

using namespace profs_matieres;

// A pair present in the destination is matched on (subject, teacher), not added.
constinit const Table TableRelationProfMatiere =
    TablePrevision<TRelationProfMatiere, "RelationProfMatiere", "la relationProfMatiere", 0>::DecrirePaires(
        0x5B, IndexProfMatiere, DispositionsProfMatiere, TraceProfMatiere, ReferencesProfMatiere, CMat,
        IndexRelationProfMatiere::MatiereProfesseur, {.verifierCourant = VerifierRelationProfMatiereCourante});

void InscrireTableRelationProfMatiere()
{
    VOK_UNITE_INSCRITE();
    TracerDansLeFichierDuProgramme("Initialisation du module WinRelationProfMatiere.");
    InscrireDeclaration(TableRelationProfMatiere);
    InscrireLecteurAncien(RangAncienProfsMatieres, TableRelationProfMatiere, LireRelationsProfMatiere);
    // False keeps the walk going after a deletion; true would stop the cascade at the first
    // relation.
    const auto supprimer = [] { return SupprimerRelationProfMatiereCourante(), false; };
    InscrireRelationsDe(TableProfesseur, RangSuppressionProfesseur::RelationsPrevisionnelles,
                        BitUtilisationProfesseur::RelationsProfMatiere, ParcourirMatieresDeProfesseur, supprimer);
    InscrireRelationsDe(TableMatiere, RangSuppressionMatiere::RelationProfMatiere,
                        BitUtilisationMatiere::RelationProfMatiere, ParcourirRelationsProfMatiereDeMatiere, supprimer);
}

void LireRelationsProfMatiere(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    LireFluxAvant10<TRelationProfMatiere>(
        TableRelationProfMatiere, flux, nombre, ajouter, TailleEnregistrementRelationProfMatiereAncien,
        [](TFluxAncienFormat& f, TRelationProfMatiere& r) {
            uint32_t professeur = f.Lire32();
            uint32_t matiere = f.Lire32();
            r.DureeTmp = int32_t(f.Lire32());
            r.MatierePrincipale = f.Lire8();
            // The reads above take 4 + 4 + 4 + 1 bytes, and these 3 complete the old record of 16,
            // before any test can refuse it.
            f.Sauter(3);
            // A number is translated before it is looked up, because the lookups search the
            // current tables and not the old stream's numbering. The links go into the record once
            // both have passed.
            if (!AppliquerTranslation(professeur, ContexteRessourcesAnciennes) || !ProfesseurNommeExiste(professeur) ||
                !TraduireReference(matiere, TableMatiere) || !MatiereValide(matiere))
                return false;
            r.Professeur = professeur;
            r.Matiere = matiere;
            return true;
        });
}

bool AjouterRelationProfMatiere(uint32_t professeur, uint32_t matiere)
{
    // No starting values are passed for the total and the main mark: they have their own
    // modifiers.
    return ProfesseurNommeExiste(professeur) && MatiereValide(matiere) &&
           CreerPaire(TableRelationProfMatiere, CProfM, professeur, CMat, matiere);
}

bool SupprimerRelationProfMatiereCourante(bool sansConfirmation)
{
    return SupprimerCourant(TableRelationProfMatiere, sansConfirmation);
}

// Subject first here, teacher first in AjouterRelationProfMatiere: both are 32-bit numbers, so the
// compiler does not notice a swap.
bool ChercherRelationProfMatiere(uint32_t matiere, uint32_t professeur)
{
    return ChercherPaire(TableRelationProfMatiere, IndexRelationProfMatiere::MatiereProfesseur, CMat, matiere, CProfM,
                         professeur);
}

// DureeTmp is part of the ProfesseurDuree key, so the change can move the relation in the walk by
// duration; calling this from inside that walk alters the order being followed.
bool ModifierDureeTmpRelationProfMatiere(int32_t valeur)
{
    return ModifierCourant(TableRelationProfMatiere, VarianteDuree,
                           [valeur](void* a) { static_cast<TRelationProfMatiere*>(a)->DureeTmp = valeur; });
}

// The mark is in the ProfesseurPrincipale key, so the change can move the relation in
// ParcourirMatieresDeProfesseur. Writing 1 or 0 keeps the subjects marked here in one group, since
// the key compares the byte's value.
bool ModifierMatierePrincipaleRelationProfMatiere(bool principale)
{
    return ModifierCourant(TableRelationProfMatiere, VariantePrincipale, [principale](void* a) {
        static_cast<TRelationProfMatiere*>(a)->MatierePrincipale = principale ? 1 : 0;
    });
}

bool ParcourirRelationsProfMatiereDeMatiere(uint32_t matiere, const std::function<bool()>& action)
{
    return ParcourirPairesM(IndexRelationProfMatiere::MatiereProfesseur, CMat, matiere, CProfM, TableProfesseur, action);
}

bool ParcourirRelationsProfMatiereDeMatiereCourante(const std::function<bool()>& action)
{
    return DepuisLeCourant(TableMatiere, ParcourirRelationsProfMatiereDeMatiere, action);
}

bool ParcourirMatieresDeProfesseur(uint32_t professeur, const std::function<bool()>& action)
{
    return ParcourirPairesM(IndexRelationProfMatiere::ProfesseurPrincipale, CProfM, professeur, CMat, TableMatiere,
                           action);
}

bool ParcourirMatieresDeProfesseurCourant(const std::function<bool()>& action)
{
    return DepuisLeCourant(TableProfesseur, ParcourirMatieresDeProfesseur, action);
}

bool ParcourirMatieresDeProfesseurParDuree(uint32_t professeur, const std::function<bool()>& action)
{
    return ParcourirPairesM(IndexRelationProfMatiere::ProfesseurDuree, CProfM, professeur, CMat, TableMatiere, action);
}

bool VerifierRelationProfMatiereCourante(bool reparer, bool signaler)
{
    return VerifierReferences<TRelationProfMatiere>(
        TableRelationProfMatiere, reparer, signaler, TraceRelationM, [] { SupprimerRelationProfMatiereCourante(); },
        {[](const TRelationProfMatiere& r) { return ProfesseurNommeExiste(r.Professeur); },
         [](const TRelationProfMatiere& r) { return MatiereValide(r.Matiere); }});
}

bool VerifierRelationsProfMatiere(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TableRelationProfMatiere, VerifierRelationProfMatiereCourante, reparer, signaler);
}

std::string TracerRelationProfMatiereCourante(uint64_t champs, const std::string& suffixe, int32_t indentation,
                                              bool idents, bool recursif)
{
    // TracerCourant takes recursif, idents and indentation in another order than this function's
    // own parameters; bool and int32_t convert silently, so a slip would compile.
    return TracerCourant(TableRelationProfMatiere, champs, suffixe, recursif, idents, indentation);
}
