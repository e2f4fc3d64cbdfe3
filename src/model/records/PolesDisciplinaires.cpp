/*
 * Keeps the poles, each with a label and possibly a coordinating teacher, and the relations that
 * tie teachers to poles. Layouts, indexes, dump fields and deletion steps are declared as data,
 * and most functions hand them to the generic table functions of cadre. Each table has one shared
 * record buffer: searches and walks move its current record, on which the functions named Courant
 * or Courante act. A walk over the relations runs a routine on each one until it returns true.
 * InscrireTablesPolesDisciplinaires declares both tables and adds the steps that clear a deleted
 * teacher from them.
 */
#include "model/records/PolesDisciplinaires.h"
#include "framework/base/Crochets.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Professeurs.h"

#include <cstddef>
#include <cstring>
#include <vector>

using namespace cadre;

namespace {

using PoleDisc = TPoleDisciplinaire;
using RelationPole = TRelationProfPole;

constexpr uint16_t PLibelle = offsetof(PoleDisc, Libelle), PCoordinateur = offsetof(PoleDisc, Coordinateur);
constexpr uint16_t RProfesseur = offsetof(RelationPole, Professeur), RPole = offsetof(RelationPole, Pole);

constexpr PartieCle ClePoleLibelle[] = {{PLibelle, 31, ComparerChainesCourtes}};
constexpr PartieCle ClePoleCoordinateur[] = {{PCoordinateur, 4, ComparerCardinaux}};
// Calls number the indexes from 3 in this order: 3 is by label, 4 by coordinator. Reordering the
// entries would misdirect the literal 3 and 4 used further down.
constexpr Index IndexPole[] = {{true, ClePoleLibelle}, {false, ClePoleCoordinateur}};

// Before 11.0.3 the coordinator was stored as it stood in memory.
constexpr Champ ChampsPoleBrut[] = {
    {0, 4, MembreIdent, 4}, {4, 31, PLibelle, 31, Conversion::Texte}, {36, 4, PCoordinateur, 4}};
// The label fills bytes 4 to 34 and the coordinator starts at 36, so byte 35 of the 40 belongs to
// no field. Unlike the raw layout, this one converts the coordinator as a reference to the teacher
// table.
constexpr Champ ChampsPole[] = {{0, 4, MembreIdent, 4},
                                {4, 31, PLibelle, 31, Conversion::Texte},
                                {36, 4, PCoordinateur, 4, Conversion::Reference, &TableProfesseur,
                                 RegleReference::AbandonnerSiInconnue}};
// Both layouts are 40 bytes long, so size cannot tell them apart; the version bound on the first
// one does.
constexpr Disposition DispositionsPole[] = {{40, ChampsPoleBrut, {11, 0, 3, 0}, 3}, {40, ChampsPole}};

constexpr ChampTrace TracePole[] = {
    {"Libelle = '%s';", PLibelle, 31},
    {"Coordinateur = %d;", PCoordinateur, 4, GenreTrace::Entier},
};

// After the unnamed pole, the poles of the language.
void DefautsPoles()
{
    // The labels are translated when the poles are created and stored as plain text, so a later
    // change of language does not alter them.
    for (const char* cle :
         {"WinPoleDisciplinaireArtistique", "WinPoleDisciplinaireScientifique", "WinPoleDisciplinaireLitteraire"})
        CreerPoleDisciplinaire(TraduireCle(cle));
}

// The merged pole's coordinator is the teacher the source's became, none when it was not merged.
bool PreparerFusionPole(void* article, const TypeTransfertBases&)
{
    PoleDisc& p = *static_cast<PoleDisc*>(article);
    // Translation works on a local copy, so the record receives either the translated number or 0,
    // never the number the teacher had in the source base.
    uint32_t coordinateur = p.Coordinateur;
    if (coordinateur == 0 || !TraduireReference(coordinateur, TableProfesseur))
        coordinateur = 0;
    p.Coordinateur = coordinateur;
    // A coordinator that could not be translated does not change the result: the pole is kept
    // without one.
    return true;
}

constexpr Champ ChampsRelationPolesDisciplinaires[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, RProfesseur, 4, Conversion::Reference, &TableProfesseur, RegleReference::Abandonner},
    {8, 4, RPole, 4, Conversion::Reference, &TablePoleDisciplinaire, RegleReference::Abandonner}};
constexpr Disposition DispositionsRelationPolesDisciplinaires[] = {{12, ChampsRelationPolesDisciplinaires}};
constexpr PartieCle CleRelationPole[] = {{RPole, 4, ComparerCardinaux}, {RProfesseur, 4, ComparerCardinaux}};
constexpr PartieCle CleRelationProfesseur[] = {{RProfesseur, 4, ComparerCardinaux}, {RPole, 4, ComparerCardinaux}};
// Index 3 sorts by pole then teacher, index 4 by teacher then pole. The relations of one pole or
// of one teacher are thus contiguous, which ParcourirRelations relies on to stop at the first
// different value.
constexpr Index IndexRelationPolesDisciplinaires[] = {{true, CleRelationPole}, {false, CleRelationProfesseur}};
constexpr ChampTrace TraceRelation[] = {
    {"Professeur = %d;", RProfesseur, 4, GenreTrace::Reference, nullptr, &TableProfesseur, 1u << 3},
    {"Pole = %d;", RPole, 4, GenreTrace::Reference, nullptr, &TablePoleDisciplinaire, 1u << 3},
};
// Used by the merge only, which translates both references and skips a relation without translation;
// the check is VerifierRelationProfPoleCourante.
constexpr ControleReference ReferencesRelationPolesDisciplinaires[] = {{RProfesseur, &TableProfesseur, false, ""},
                                                    {RPole, &TablePoleDisciplinaire, false, ""}};

// The result is the table's shared buffer, and callers test it for null before use.
PoleDisc* Pole() { return Article<PoleDisc>(TablePoleDisciplinaire); }
RelationPole* RelationPolesDisciplinaires() { return Article<RelationPole>(TableRelationProfPole); }

// The unnamed teacher may exist as a record but cannot belong to a pole. Creation and checking
// share this test, so they agree on what a valid relation is.
bool ProfesseurValidePolesDisciplinaires(uint32_t professeur)
{
    return ProfesseurExiste(professeur) && professeur != ProfesseurSansNom();
}

// The relations whose first key part on `index` is `valeur`, the table left on the next one
// before each routine runs, so that the routine may delete the relation it stands on.
bool ParcourirRelations(int32_t index, uint32_t valeur, const Table& autre, uint16_t membreAutre,
                        const TRoutinePole& routine)
{
    RelationPole* r = RelationPolesDisciplinaires();
    void* h = Handle(autre);
    if (!r || !h)
        return false;
    // Both tables are moved by the walk, the relations and the table at their other end, so each
    // has its guard.
    XiPositionGuard garde(r);
    XiPositionGuard gardeAutre(h);
    // Clearing the buffer leaves 0 in the second key part, so the search starts ahead of all the
    // relations of `valeur`: for pole 5 the key is (5, 0), which comes before (5, 2).
    std::memset(r, 0, sizeof *r);
    if (index == 3)
        r->Pole = valeur;
    else
        r->Professeur = valeur;
    XiChercher(r, index);
    bool ok = XiResultat > 0;
    bool resultat = false;
    // The buffer holds the next relation to handle at this point, so a changed first key part
    // means that the group is finished.
    while (ok && !resultat && (index == 3 ? r->Pole : r->Professeur) == valeur) {
        // The successor's number is noted first, then the current relation is read back for the
        // routine. With relations 7 and 9, the walk steps to 9, notes it, returns to 7 and runs
        // the routine; even if 7 is deleted, 9 can still be reached by number.
        const uint32_t courante = XiNumeroCourant(r);
        ok = XiSuivant(r, index);
        const uint32_t suivante = ok ? XiNumeroCourant(r) : 0;
        if (!XiLireArticle(r, courante))
            break;
        // Makes the record at the other end current too, so the routine can use the teacher or the
        // pole without looking it up.
        XiLireArticle(h, Lire32(r, membreAutre));
        resultat = routine();
        // The routine may have moved the table, so the successor is read again by number; if it
        // has gone meanwhile, the walk ends.
        if (ok && !XiLireArticle(r, suivante))
            break;
    }
    return resultat;
}

void InscrireCascadesPolesDisciplinaires()
{
    VOK_UNITE_INSCRITE();
    // No guard is needed here, as ParcourirRelations sets its own on both tables it moves.
    InscrireEtapeSuppression(TableProfesseur, RangSuppressionProfesseur::RelationsPoles, [](uint32_t professeur) {
        ParcourirPolesDuProfesseur(professeur, RetirerRelationProfPoleCourante);
    });
    InscrireEtapeSuppression(TableProfesseur, RangSuppressionProfesseur::CoordinateursPoles, [](uint32_t professeur) {
        PoleDisc* p = Pole();
        if (!p)
            return;
        XiPositionGuard garde(p);
        // Poles outlive their coordinator: only the field is reset, whereas the step above deletes
        // the relations themselves.
        ParcourirValeur(TablePoleDisciplinaire, 4, PCoordinateur, professeur, RetirerCoordinateurPoleCourant);
    });
}

} // namespace

const Table TablePoleDisciplinaire{
    .nom = "POLEDISCIPLINAIRE",
    .module = 0x80,
    .tailleArticle = sizeof(PoleDisc),
    .index = IndexPole,
    .dispositions = DispositionsPole,
    .membreCle = PLibelle,
    .largeurCle = 31,
    .libelle = "PoleDisciplinaire",
    .trace = TracePole,
    .champsIdentifiants = 1,
    .parDefaut = ModeDefauts::SansLibelle,
    .defauts = DefautsPoles,
    // A base without poles only.
    .avecDefauts = [] { return Nombre(TablePoleDisciplinaire) == 0; },
    .preparerFusion = PreparerFusionPole,
    .etat = EtatDe<PoleDisc>,
};

const Table TableRelationProfPole{
    .nom = "RELATIONPROFPOLE",
    .module = 0x81,
    .tailleArticle = sizeof(RelationPole),
    .index = IndexRelationPolesDisciplinaires,
    .dispositions = DispositionsRelationPolesDisciplinaires,
    // Merges take the destination's relation of the same pair.
    .membreCle = RPole,
    .largeurCle = 4,
    .libelle = "RelationProfPole",
    .trace = TraceRelation,
    .champsIdentifiants = 1,
    .correctionImpossible = "Correction impossible pour la relationProfPole ",
    .references = ReferencesRelationPolesDisciplinaires,
    .parDefaut = ModeDefauts::Vide,
    .etat = EtatDe<RelationPole>,
    .verifierCourant = VerifierRelationProfPoleCourante,
};

void InscrireTablesPolesDisciplinaires()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TablePoleDisciplinaire);
    InscrireDeclaration(TableRelationProfPole);
    InscrireCascadesPolesDisciplinaires();
}

// ---- Poles ----

uint32_t PoleDisciplinaireSansLibelle() { return 0; }
bool ChercherPoleParIdent(uint32_t ident) { return ChercherIdent(TablePoleDisciplinaire, ident); }
bool ChercherPoleParLibelle(std::string_view libelle)
{
    return ChercherTexte(TablePoleDisciplinaire, 3, PLibelle, 31, libelle);
}
uint32_t IdentPole(uint32_t pole) { return IdentDe(TablePoleDisciplinaire, pole); }
uint32_t PoleDIdent(uint32_t ident) { return NumeroDIdent(TablePoleDisciplinaire, ident); }
bool PoleExiste(uint32_t pole) { return Existe(TablePoleDisciplinaire, pole); }
bool ExistePoleDIdent(uint32_t ident) { return ExisteIdent(TablePoleDisciplinaire, ident); }
uint32_t NombrePoles() { return Nombre(TablePoleDisciplinaire); }
// 0 is also the number of the unlabelled pole, so it does not by itself prove that the table is
// unavailable.
uint32_t PoleCourant()
{
    PoleDisc* p = Pole();
    return p ? XiNumeroCourant(p) : 0;
}
std::string LibellePoleCourant() { return TexteCourant(TablePoleDisciplinaire, PLibelle, 31); }
std::string LibellePole(uint32_t pole) { return Texte(TablePoleDisciplinaire, pole, PLibelle, 31); }
uint32_t CoordinateurPole(uint32_t pole)
{
    return SurArticle(TablePoleDisciplinaire, pole, uint32_t(0), [](void* a) { return static_cast<PoleDisc*>(a)->Coordinateur; });
}
bool AjouterPoleCourant() { return AjouterCourant(TablePoleDisciplinaire); }
bool CreerPoleDisciplinaire(std::string_view libelle)
{
    return Creer(TablePoleDisciplinaire, [&](void* a) { PoserTexte(a, PLibelle, 31, libelle); });
}
bool ModifierLibellePoleCourant(std::string_view libelle)
{
    return ModifierCourant(TablePoleDisciplinaire, 0x00, [&](void* a) { PoserTexte(a, PLibelle, 31, libelle); });
}
bool ModifierLibellePole(uint32_t pole, std::string_view libelle)
{
    PoleDisc* p = Pole();
    if (!p)
        return false;
    XiPositionGuard garde(p);
    // The order matters: if the pole cannot be read, the change must not run, or it would rename
    // whichever pole is current.
    return XiLireArticle(p, pole) && ModifierLibellePoleCourant(libelle);
}
bool ModifierCoordinateurPoleCourant(uint32_t professeur)
{
    // 0 means no coordinator and is accepted without a lookup; any other number must be an
    // existing teacher.
    if (professeur != 0 && !ProfesseurExiste(professeur))
        return false;
    return ModifierCourant(TablePoleDisciplinaire, 0x01,
                           [&](void* a) { static_cast<PoleDisc*>(a)->Coordinateur = professeur; });
}
bool ModifierCoordinateurPole(uint32_t pole, uint32_t professeur)
{
    PoleDisc* p = Pole();
    if (!p)
        return false;
    XiPositionGuard garde(p);
    return XiLireArticle(p, pole) && ModifierCoordinateurPoleCourant(professeur);
}
bool SupprimerPoleCourant()
{
    PoleDisc* p = Pole();
    if (!p || !XiLireArticle(p, XiNumeroCourant(p)))
        return false;
    // The number is kept apart from the buffer, since the steps below may leave another pole
    // current.
    const uint32_t pole = XiNumeroCourant(p);
    return RunDataChange(Code(TablePoleDisciplinaire, 3), [&] {
        // The relations go first, while their pole still exists: one left behind would fail
        // VerifierRelationProfPoleCourante. The pole is then read again so that XiSupprimer acts
        // on it and not on another record.
        SupprimerRelationsDuPole(pole);
        return XiLireArticle(p, pole) && XiSupprimer(p);
    });
}
bool SupprimerPole(uint32_t pole)
{
    PoleDisc* p = Pole();
    // Record 0, the unlabelled pole, is refused here.
    if (!p || pole == 0 || !XiLireArticle(p, pole))
        return false;
    return SupprimerPoleCourant();
}
bool ParcourirPolesCoordonnesParProfesseurCourant(const TRoutinePole& routine)
{
    void* h = Handle(TableProfesseur);
    if (!h)
        return false;
    // Index 4 is ordered by coordinator; the value sought is the number of the teacher current in
    // the teacher table, so the caller must have positioned it.
    return ParcourirValeur(TablePoleDisciplinaire, 4, PCoordinateur, XiNumeroCourant(h), routine);
}
bool RetirerCoordinateurPoleCourant()
{
    ModifierCoordinateurPoleCourant(ProfesseurSansNom());
    // The result of the change is dropped and false returned in every case, so this can serve as a
    // walk routine that does not stop at the first pole.
    return false;
}
std::string TracerPoleCourant(uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    return TracerCourant(TablePoleDisciplinaire, champs, suffixe, false, false, indentation);
}
std::string TracerPole(uint32_t pole, uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    return Tracer(TablePoleDisciplinaire, pole, champs, suffixe, false, false, indentation);
}

// ---- Teachers of poles ----

bool ChercherRelationProfPole(uint32_t pole, uint32_t professeur)
{
    // Index 3 needs both key parts.
    return ChercherCle<RelationPole>(TableRelationProfPole, 3, [&](RelationPole& r) {
        r.Pole = pole;
        r.Professeur = professeur;
    });
}
bool ExisteRelationProfPole(uint32_t pole, uint32_t professeur)
{
    // The same search with the current relation preserved, which lets CreerRelationProfPole test
    // for a duplicate without moving its caller.
    return SansChangerCourant(TableRelationProfPole, [&] { return ChercherRelationProfPole(pole, professeur); });
}
bool AjouterRelationProfPoleCourante() { return AjouterCourant(TableRelationProfPole); }
// The teacher comes first here, while the search functions take the pole first. Both are plain
// uint32_t, so the compiler does not notice swapped arguments.
bool CreerRelationProfPole(uint32_t professeur, uint32_t pole)
{
    if (!ProfesseurValidePolesDisciplinaires(professeur) || !PoleExiste(pole) || ExisteRelationProfPole(pole, professeur))
        return false;
    return Creer(TableRelationProfPole, [&](void* a) {
        RelationPole& r = *static_cast<RelationPole*>(a);
        r.Professeur = professeur;
        r.Pole = pole;
    });
}
bool SupprimerRelationProfPoleCourante(bool forcer) { return SupprimerCourant(TableRelationProfPole, forcer); }
bool RetirerRelationProfPoleCourante()
{
    SupprimerRelationProfPoleCourante(true);
    // Returning true would end the walk after one deletion and leave the other relations in place.
    return false;
}
bool SupprimerRelationsDuPoleCourant()
{
    PoleDisc* p = Pole();
    return p && SupprimerRelationsDuPole(XiNumeroCourant(p));
}
bool SupprimerRelationsDuPole(uint32_t pole)
{
    // Deleting during the walk works because ParcourirRelations notes the successor before it runs
    // the routine. A pole without relations also gives true.
    ParcourirProfesseursDuPole(pole, RetirerRelationProfPoleCourante);
    return true;
}
bool ParcourirProfesseursDuPole(uint32_t pole, const TRoutinePole& routine)
{
    // The index, the other table and the member go together: index 3 fixes the pole, so the
    // teacher is what remains to be read. ParcourirPolesDuProfesseur is the mirror image with
    // index 4.
    return ParcourirRelations(3, pole, TableProfesseur, RProfesseur, routine);
}
bool ParcourirProfesseursDuPoleCourant(const TRoutinePole& routine)
{
    PoleDisc* p = Pole();
    return p && ParcourirProfesseursDuPole(XiNumeroCourant(p), routine);
}
uint32_t NombreProfesseursDuPole(uint32_t pole)
{
    uint32_t n = 0;
    ParcourirProfesseursDuPole(pole, [&] {
        ++n;
        // False keeps the walk going to the end; true would stop the count at 1.
        return false;
    });
    return n;
}
bool EstRelationDuProfesseur(uint32_t professeur)
{
    // Looks only at the relation in the buffer and reads nothing, so it has meaning once a search
    // or a walk has made a relation current.
    RelationPole* r = RelationPolesDisciplinaires();
    return r && r->Professeur == professeur;
}
bool ParcourirPolesDuProfesseur(uint32_t professeur, const TRoutinePole& routine)
{
    return ParcourirRelations(4, professeur, TablePoleDisciplinaire, RPole, routine);
}
bool ParcourirPolesDuProfesseurCourant(const TRoutinePole& routine)
{
    void* h = Handle(TableProfesseur);
    return h && ParcourirPolesDuProfesseur(XiNumeroCourant(h), routine);
}
std::string TracerRelationProfPoleCourante(uint64_t champs, const std::string& suffixe, bool recursif, bool idents,
                                           int32_t indentation)
{
    return TracerCourant(TableRelationProfPole, champs, suffixe, recursif, idents, indentation);
}

bool VerifierRelationProfPoleCourante(bool reparer, bool signaler)
{
    RelationPole* r = RelationPolesDisciplinaires();
    if (!r)
        return true;
    auto tracer = [] { return TracerCourant(TableRelationProfPole, 1); };
    auto supprimer = [] { SupprimerCourant(TableRelationProfPole, true); };
    const std::string impossible = TableRelationProfPole.correctionImpossible;
    // A lost teacher or pole has no replacement value, so the correction passed is empty and
    // deletion of the relation is the remedy supplied. The two checks are joined by &&: the pole
    // is examined only when the teacher's check returned true, so not after a failed one.
    return VerifierAvecReparation(
               reparer, signaler, "NumeroProf incorrect pour la relationProfPole ", impossible,
               [&] { return ProfesseurValidePolesDisciplinaires(r->Professeur); }, [] {}, tracer, supprimer) &&
           VerifierAvecReparation(
               reparer, signaler, "NumeroPole incorrect pour la relationProfPole ", impossible,
               [&] { return PoleExiste(r->Pole) && r->Pole != PoleDisciplinaireSansLibelle(); }, [] {}, tracer,
               supprimer);
}
