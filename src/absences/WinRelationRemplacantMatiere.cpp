/*
 * Keeps pairs of a teacher and a subject that this teacher can take as a replacement, searchable
 * from either side. Walks and deletions both start from a list of record numbers gathered in
 * advance, then make each pair current before acting on it. Pairs come from direct additions, from
 * the courses the current teacher already gives, or from older streams whose numbers must first be
 * translated. The two validity tests are shared by the direct addition, the old stream reader and
 * the check, so the same rule holds on these paths. Deleting a teacher or a subject removes its
 * pairs through steps registered at start.
 */
#include "absences/WinRelationRemplacantMatiere.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/RessourcesAnciennes.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"

#include <cstddef>
#include <cstring>
#include <vector>

using namespace cadre;

namespace remplacants_matieres {
namespace {

// After the courses, as the other tables of the absences.
constexpr int32_t RangAncienRemplacantsMatieres = 750;

constexpr uint16_t RRemplacant = offsetof(TRelationRemplacantMatiere, NumeroRemplacant),
                   RMatiere = offsetof(TRelationRemplacantMatiere, NumeroMatiere);

// One key per direction of search. The first part groups the pairs of one teacher, or of one
// subject, so that PairesDe can read them in a single run.
constexpr PartieCle ClePaireRemplacant[] = {{RRemplacant, 4, ComparerCardinaux}, {RMatiere, 4, ComparerCardinaux}};
constexpr PartieCle ClePaireMatiere[] = {{RMatiere, 4, ComparerCardinaux}, {RRemplacant, 4, ComparerCardinaux}};
// The entries must stay in step with IndexRemplacantMatiere and IndexMatiereRemplacant, which
// PairesDe uses to decide which member to fill and compare.
constexpr Index IndexPaires[] = {{true, ClePaireRemplacant}, {false, ClePaireMatiere}};

// Three fields of 4 bytes, at 0, 4 and 8. The teacher and the subject are converted as references
// between file and memory.
constexpr Champ ChampsPaires[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, RRemplacant, 4, Conversion::Reference, &TableProfesseur, RegleReference::Abandonner},
    {8, 4, RMatiere, 4, Conversion::Reference, &TableMatiere, RegleReference::Abandonner},
};
constexpr Disposition DispositionsPaires[] = {{TailleEnregistrementRelationRemplacantMatiere, ChampsPaires}};

constexpr ChampTrace TracePaires[] = {
    {"Remplacant = %d;", RRemplacant, 4, GenreTrace::Reference, nullptr, &TableProfesseur, 1u << 3},
    {"Matiere = %d;", RMatiere, 4, GenreTrace::Reference, nullptr, &TableMatiere, 1u << 4},
};

// Merges translate the teacher and the subject.
constexpr ControleReference ReferencesPaires[] = {
    {RRemplacant, &TableProfesseur, false, "NumeroRemplacant incorrect pour la relationRemplacantMatiere "},
    {RMatiere, &TableMatiere, false, "NumeroMatiere incorrect pour la relationRemplacantMatiere "},
};

bool ProfesseurValide(uint32_t professeur)
{
    // Existing is not enough: the teacher answered by ProfesseurSansNom() is refused, as a pair
    // must name a real replacement.
    return professeur != 0 && Existe(TableProfesseur, professeur) && professeur != ProfesseurSansNom();
}

bool MatiereValide(uint32_t matiere)
{
    // The same rule for subjects: 0, a number without a record and the one from MatiereSansNom()
    // are all refused.
    return matiere != 0 && Existe(TableMatiere, matiere) && matiere != MatiereSansNom();
}

std::string TracePaireCourante() { return TracerRelationRemplacantMatiere(1); }

std::vector<uint32_t> PairesDe(uint32_t valeur, int32_t index)
{
    std::vector<uint32_t> relations;
    TRelationRemplacantMatiere* r = RelationRemplacantMatiereCourante();
    // Zero stands for no teacher or subject and gives an empty list. The walks on the current
    // record count on this when nothing is current.
    if (!r || valeur == 0)
        return relations;
    XiPositionGuard garde(r);
    // Clearing the record leaves the second key part at its lowest value. For teacher 7 among
    // (7,3), (7,9), (8,1), the search for (7,0) leads to the first two pairs, and 8 ends the loop.
    std::memset(r, 0, sizeof *r);
    (index == IndexRemplacantMatiere ? r->NumeroRemplacant : r->NumeroMatiere) = valeur;
    XiChercher(r, index);
    if (XiResultat == 0)
        return relations;
    for (bool ok = XiNumeroCourant(r) != 0; ok; ok = XiSuivant(r, index) > 0) {
        if ((index == IndexRemplacantMatiere ? r->NumeroRemplacant : r->NumeroMatiere) != valeur)
            break;
        relations.push_back(XiNumeroCourant(r));
    }
    return relations;
}

// Each relation current with its other side current in that side's table; both positions put back.
bool ParcourirPaires(uint32_t valeur, int32_t index, const std::function<bool()>& routine)
{
    TRelationRemplacantMatiere* r = RelationRemplacantMatiereCourante();
    // The other side depends on the index: starting from a teacher the subjects are made current,
    // starting from a subject the teachers are.
    const Table& autre = index == IndexRemplacantMatiere ? TableMatiere : TableProfesseur;
    void* h = Handle(autre);
    if (!r || !h)
        return false;
    XiPositionGuard gardeRelations(r);
    XiPositionGuard gardeAutre(h);
    // The list is finished before the first call of the routine, which may therefore delete the
    // pair it is given.
    for (uint32_t relation : PairesDe(valeur, index)) {
        if (!XiLireArticle(r, relation))
            continue;
        // A pair whose teacher or subject on the other side cannot be read is skipped, so the
        // routine does not run beside a stale record.
        if (!XiLireArticle(h, index == IndexRemplacantMatiere ? r->NumeroMatiere : r->NumeroRemplacant))
            continue;
        if (routine())
            return true;
    }
    return false;
}

void SupprimerPairesDe(uint32_t valeur, int32_t index)
{
    // The search makes the pair current, which the deletion needs, and passes over a pair already
    // gone.
    for (uint32_t relation : PairesDe(valeur, index))
        if (Chercher(TableRelationRemplacantMatiere, relation))
            SupprimerRelationRemplacantMatiere();
}

} // namespace
} // namespace remplacants_matieres

using namespace remplacants_matieres;

// The merge key begins at the teacher and covers 8 bytes, which requires the subject number to
// follow it directly in the record.
const Table TableRelationRemplacantMatiere{
    .nom = "RELATIONREMPLACANTMATIERE",
    .module = 0x2E,
    .tailleArticle = sizeof(TRelationRemplacantMatiere),
    .index = IndexPaires,
    .dispositions = DispositionsPaires,
    // A pair present in the destination is matched, not added.
    .membreCle = RRemplacant,
    .largeurCle = 8,
    .libelle = "RelationRemplacantMatiere",
    .trace = TracePaires,
    .correctionImpossible = "Correction impossible pour la relationRemplacantMatiere ",
    .references = ReferencesPaires,
    .etat = EtatDe<TRelationRemplacantMatiere>,
    .verifierCourant = VerifierRelationRemplacantMatiere,
};

void DeclarerTableRelationRemplacantMatiere(TNetBase& base) { Declarer(TableRelationRemplacantMatiere, base); }

void InscrireTableRelationRemplacantMatiere()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableRelationRemplacantMatiere);
    // A teacher or a subject deleted takes its pairs with it.
    InscrireEtapeSuppression(TableProfesseur, RangSuppressionProfesseur::MatieresRemplacant,
                             [](uint32_t professeur) { SupprimerPairesDe(professeur, IndexRemplacantMatiere); });
    InscrireEtapeSuppression(TableMatiere, RangSuppressionMatiere::RelationRemplacantMatiere,
                             [](uint32_t matiere) { SupprimerPairesDe(matiere, IndexMatiereRemplacant); });
    // The old reader translates teacher and subject numbers, so its rank must place it after the
    // reading of both.
    InscrireLecteurAncien(RangAncienRemplacantsMatieres, TableRelationRemplacantMatiere,
                          LireRelationsRemplacantMatiereAnciennes);
}

TRelationRemplacantMatiere* RelationRemplacantMatiereCourante()
{
    return Article<TRelationRemplacantMatiere>(TableRelationRemplacantMatiere);
}

uint32_t NombreRelationsRemplacantMatiere() { return Nombre(TableRelationRemplacantMatiere); }

bool ChercherRelationRemplacantMatiere(uint32_t remplacant, uint32_t matiere)
{
    TRelationRemplacantMatiere* r = RelationRemplacantMatiereCourante();
    if (!r)
        return false;
    std::memset(r, 0, sizeof *r);
    r->NumeroRemplacant = remplacant;
    r->NumeroMatiere = matiere;
    XiChercher(r, IndexRemplacantMatiere);
    // A result of 1 is the exact pair; a nearby key does not count. The table stays where the
    // search left it.
    return XiResultat == 1;
}

// ---- Changes --------------------------------------------------------------------------------------

bool AjouterRelationRemplacantMatiere(uint32_t remplacant, uint32_t matiere)
{
    // Both sides are tested before the engine is asked for a record, so a refused pair leaves the
    // table untouched.
    if (!ProfesseurValide(remplacant) || !MatiereValide(matiere))
        return false;
    return Creer(TableRelationRemplacantMatiere, [&](void* a) {
        auto* r = static_cast<TRelationRemplacantMatiere*>(a);
        r->NumeroRemplacant = remplacant;
        r->NumeroMatiere = matiere;
    });
}

// Adds the current record as it stands, without the validity tests of
// AjouterRelationRemplacantMatiere; the caller fills it and tests it first, as the old stream
// reader does.
bool AjouterArticleRelationRemplacantMatiere() { return AjouterCourant(TableRelationRemplacantMatiere); }

bool SupprimerRelationRemplacantMatiere() { return SupprimerCourant(TableRelationRemplacantMatiere, true); }

bool SupprimerRelationsRemplacantMatiere(TListeCardinaux& liste)
{
    // Nothing to delete counts as success, and no data change is started for it.
    if (liste.Nombre == 0)
        return true;
    // The whole list is deleted inside one data change rather than one change per pair.
    return RunDataChange(Code(TableRelationRemplacantMatiere, 3, 1), [&] {
        return PourChaqueDuTableau(TableRelationRemplacantMatiere, liste, [] { return SupprimerRelationRemplacantMatiere(); });
    });
}

// ---- Walks ----------------------------------------------------------------------------------------

bool ParcourirMatieresDuRemplacant(uint32_t remplacant, const std::function<bool()>& routine)
{
    return ParcourirPaires(remplacant, IndexRemplacantMatiere, routine);
}

bool ParcourirMatieresDuRemplacantCourant(const std::function<bool()>& routine)
{
    void* h = Handle(TableProfesseur);
    // With no current teacher the number is 0 and the walk visits nothing.
    return h && ParcourirMatieresDuRemplacant(XiNumeroCourant(h), routine);
}

bool ParcourirRemplacantsDeMatiere(uint32_t matiere, const std::function<bool()>& routine)
{
    return ParcourirPaires(matiere, IndexMatiereRemplacant, routine);
}

bool ParcourirRemplacantsDeMatiereCourante(const std::function<bool()>& routine)
{
    void* h = Handle(TableMatiere);
    return h && ParcourirRemplacantsDeMatiere(XiNumeroCourant(h), routine);
}

bool AjouterRelationRemplacantMatiereCouranteALaListe(TListeCardinaux& liste)
{
    if (TRelationRemplacantMatiere* r = RelationRemplacantMatiereCourante())
        AjouterDansListeTrieeSansDoublon(XiNumeroCourant(r), liste);
    return false;
}

bool SupprimerRelationRemplacantMatiereCourante()
{
    // The result of the deletion is dropped, because the false returned below is an order to
    // continue, not a report.
    SupprimerRelationRemplacantMatiere();
    return false;
}

// Gives the current teacher a pair for each valid subject found in the teaching courses the
// teacher takes part in. Subjects are collected first and pairs added after the walk, so the pair
// table does not change while courses are being read.
void AffecterMatieresEnseigneesAuRemplacantCourant()
{
    void* h = Handle(TableProfesseur);
    if (!h || XiNumeroCourant(h) == 0)
        return;
    // The number is copied now because the handle's position could move during the walk.
    const uint32_t professeur = XiNumeroCourant(h);
    TListeCardinaux matieres{};
    InitialiserListeCardinaux(matieres);
    ParcourirCoursDeRessourceCourante(GenreRessource::Professeur, StatutCours::Enseignement,
                                      TypeDomaineHebdomadaire::Toutes(), DrapeauxRelations{true, true, true}, [&] {
                                          const TRelationCoursRessource* r = RelationCoursRessourceCourante();
                                          const TCours* c = TableCoursCourante();
                                          uint32_t matiere = r ? r->Matiere : 0;
                                          // The subject on the course's link with the teacher
                                          // comes first, and the course's own subject replaces it
                                          // when it is 0 or unnamed. A link with 9 on a course
                                          // with 14 gives 9; a link with 0 gives 14.
                                          if ((matiere == 0 || matiere == MatiereSansNom()) && c)
                                              matiere = c->Matiere;
                                          if (matiere != 0)
                                              AjouterDansListeTrieeSansDoublon(matiere, matieres);
                                          return 0;
                                      });
    for (uint32_t i = 0; i < matieres.Nombre; ++i)
        if (!ChercherRelationRemplacantMatiere(professeur, matieres.Elements[i]))
            AjouterRelationRemplacantMatiere(professeur, matieres.Elements[i]);
    // The list owns its storage, so it is released after its last use; no return stands between
    // its creation and this line.
    LibererListeCardinaux(matieres);
}

// ---- Older streams --------------------------------------------------------------------------------

void LireRelationsRemplacantMatiereAnciennes(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // Streams that are not older than this version have the current layout and go to the generic
    // reader; the rest of the function handles the older record.
    if (!VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1)) {
        LireBlocAncienFormat(TableRelationRemplacantMatiere, flux, nombre, ajouter,
                             DispositionCourante(TableRelationRemplacantMatiere));
        return;
    }
    // The announced count is checked against what remains in the stream before any record is read
    // or skipped.
    flux.ExigerReste(nombre, TailleEnregistrementRelationRemplacantMatiereAncien);
    TRelationRemplacantMatiere* r = RelationRemplacantMatiereCourante();
    if (!ajouter || !r) {
        // Even when nothing is added, the block must be consumed so that the next reader starts at
        // its own data. The product is computed as size_t rather than in 32 bits.
        flux.Sauter(size_t(nombre) * TailleEnregistrementRelationRemplacantMatiereAncien);
        return;
    }
    const uint32_t contexte = ContexteTable(TableRelationRemplacantMatiere.nom);
    uint32_t ajoutees = 0;
    for (uint32_t rang = 1; rang <= nombre; ++rang) {
        // Both numbers are read before any test, so a rejected pair still advances the stream by
        // its full width.
        uint32_t professeur = flux.Lire32();
        uint32_t matiere = flux.Lire32();
        // The teacher is translated through the context of the older resources, the subject
        // through its own table. Both variables are rewritten in place, and the validity tests
        // below then apply to the translated numbers.
        const bool traduits = AppliquerTranslation(professeur, ContexteRessourcesAnciennes) &&
                              TraduireReference(matiere, TableMatiere);
        if (traduits && ProfesseurValide(professeur) && MatiereValide(matiere)) {
            std::memset(r, 0, sizeof *r);
            r->NumeroRemplacant = professeur;
            r->NumeroMatiere = matiere;
            // A pair seen twice is left out and reported rather than refusing the whole base.
            if (AjouterArticleRelationRemplacantMatiere()) {
                // The rank counts the pairs read, including rejected ones. With three pairs and
                // the second refused, ranks 1 and 3 are recorded and `ajoutees` ends at 2.
                AjouterTranslation(contexte, rang, XiNumeroCourant(r));
                ++ajoutees;
            }
        }
        // Clears the result left by a refused addition, so that the loading control does not take
        // it for a failure of the load.
        XiResultat = 0;
        ControlerChargement();
    }
    EtatTable* e = Etat(TableRelationRemplacantMatiere);
    // A report is made only when some pairs were left out and a hook is installed to receive it.
    if (ajoutees != nombre && e && e->descripteur && CrochetsDeLaBase().RapportChargement)
        CrochetsDeLaBase().RapportChargement(*e->descripteur->Base, *e->descripteur, nombre, ajoutees);
}

// ---- Check, dump ----------------------------------------------------------------------------------

bool VerifierRelationRemplacantMatiere(bool reparer, bool signaler)
{
    TRelationRemplacantMatiere* r = RelationRemplacantMatiereCourante();
    // Without a current pair there is nothing to judge, and the check passes.
    if (!r || XiNumeroCourant(r) == 0)
        return true;
    const std::string impossible = TableRelationRemplacantMatiere.correctionImpossible;
    auto supprimer = [] { SupprimerRelationRemplacantMatiere(); };
    // The subject is checked only if the teacher passed, since a repair may have deleted the pair.
    // The messages follow the order of ReferencesPaires: teacher at 0, subject at 1.
    return VerifierAvecReparation(reparer, signaler, ReferencesPaires[0].incorrect, impossible,
                                  [r] { return ProfesseurValide(r->NumeroRemplacant); }, [] {}, TracePaireCourante,
                                  supprimer) &&
           VerifierAvecReparation(reparer, signaler, ReferencesPaires[1].incorrect, impossible,
                                  [r] { return MatiereValide(r->NumeroMatiere); }, [] {}, TracePaireCourante, supprimer);
}

bool VerifierTableRelationRemplacantMatiere(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TableRelationRemplacantMatiere, VerifierRelationRemplacantMatiere, reparer, signaler);
}

std::string TracerRelationRemplacantMatiere(uint64_t champs, const std::string& commentaire, int32_t retrait,
                                            bool idents, bool recursif)
{
    // TracerCourant takes the recursion flag, the identifier flag, then the indent, the reverse of
    // the order received here. The types convert silently, so a mix-up would not be caught by the
    // compiler.
    return TracerCourant(TableRelationRemplacantMatiere, champs, commentaire, recursif, idents, retrait);
}
