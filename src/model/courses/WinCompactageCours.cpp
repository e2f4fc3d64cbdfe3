/*
 * Merges courses that share an identifier and agree on chosen criteria, and holds back the weekly
 * timetable's recalculation meanwhile. A compaction lists the candidates of the current course,
 * merges the first into it and starts again until none is left. A merge pairs the kept course and
 * its sons with their pieces of the absorbed family, adds weeks and relations piece by piece, then
 * deletes the absorbed course. The steps work on the course table's current record, so the helpers
 * that read other courses put the position back. The suspension level is shared by the whole
 * program, and a compaction refuses to start while it is above 0.
 */
#include "model/courses/WinCompactageCours.h"
#include "model/courses/SemainesCours.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/records/Cours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/records/RessourcesParGenre.h"
#include "model/courses/TableCours.h"
#include "model/records/DonneesRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Program-wide, as the weekly timetable is: one counter for every base.
int32_t GNiveauSuspension = 0;
// True while FusionnerCours changes records. That method puts back the value it found, so a merge
// inside another does not clear the flag early.
bool GFusionEnCours = false;

void Recalculer()
{
    // The hook may be unset: the recalculation is then skipped without an error.
    if (const auto& recalculer = CrochetsDeLEmploiDuTempsParSemaine().Recalculer)
        recalculer();
}

} // namespace

CrochetsEmploiDuTempsParSemaine& CrochetsDeLEmploiDuTempsParSemaine()
{
    static CrochetsEmploiDuTempsParSemaine c;
    return c;
}

int32_t NiveauSuspensionRecalcul() { return GNiveauSuspension; }

bool FusionCoursEnCours() { return GFusionEnCours; }

TSuspensionRecalcul::TSuspensionRecalcul() : FActive(true) { ++GNiveauSuspension; }

TSuspensionRecalcul::~TSuspensionRecalcul() { Reprendre(); }

// The source is left inactive, so the level raised once by the pair is lowered once, by whichever
// object holds the suspension at the end.
TSuspensionRecalcul::TSuspensionRecalcul(TSuspensionRecalcul&& autre) noexcept
    : FActive(std::exchange(autre.FActive, false))
{
}

TSuspensionRecalcul& TSuspensionRecalcul::operator=(TSuspensionRecalcul&& autre) noexcept
{
    // Without this test, assigning an object to itself would end its own suspension.
    if (this != &autre) {
        // The suspension held so far is given up first. When both objects are active the level
        // goes from 2 to 1, so no recalculation runs here; the one taken over still counts.
        Reprendre();
        FActive = std::exchange(autre.FActive, false);
    }
    return *this;
}

void TSuspensionRecalcul::Reprendre()
{
    // A suspension ends once: the destructor does nothing after an explicit call or a move.
    if (!std::exchange(FActive, false))
        return;
    if (GNiveauSuspension > 0)
        --GNiveauSuspension;
    // Only the end of the outermost suspension recalculates: with two nested, the level goes 2, 1,
    // 0 and the hook runs at 0.
    if (GNiveauSuspension == 0)
        Recalculer();
}

TSuspensionRecalcul SuspendreRecalculEmploiDuTemps() { return TSuspensionRecalcul(); }

void ReprendreRecalculEmploiDuTemps()
{
    // The level is not lowered here: while a TSuspensionRecalcul is active this does nothing, and
    // the recalculation comes when the last one ends.
    if (GNiveauSuspension == 0)
        Recalculer();
}

void SignalerModificationCoursCourant()
{
    const TCours* c = TableCoursCourante();
    const auto& signaler = CrochetsDeLEmploiDuTempsParSemaine().CoursModifie;
    // Nothing is signalled during a suspension. A son is signalled under its father's number, any
    // other course under its own.
    if (GNiveauSuspension == 0 && c && signaler)
        signaler(c->Parente == ParenteCours::Fils ? c->CoursPere : CoursCourant());
}

// ---- Compaction -----------------------------------------------------------------------------------

namespace {

using TRelation = TRelationCoursRessource;

TCours* CCompactageCours() { return TableCoursCourante(); }
uint32_t NCompactageCours() { return XiNumeroCourant(CCompactageCours()); }

// Used both as the stored form of a full school year and as the filter that drops relations
// without weeks.
const TypeDomaineHebdomadaire Annee = TypeDomaineHebdomadaire::Toutes();

bool RencontreCompactageCours(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) { return !(a & b).EstVide(); }

// A union that makes the school year is kept as weeks 1 to 52.
TypeDomaineHebdomadaire NormaliserCompactageCours(const TypeDomaineHebdomadaire& d)
{
    return d == SemainesAnneeScolaire() ? Annee : d;
}

// Copies the record and puts the relation table back where it was, so callers may read relations
// in the middle of a walk. On number 0, a missing table or a failed read it answers false and
// leaves r untouched.
bool LireRelationCompactageCours(uint32_t relation, TRelation& r)
{
    auto* h = cadre::Article<TRelation>(TableRelationCoursRessource);
    if (!h || relation == 0)
        return false;
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, relation))
        return false;
    r = *h;
    return true;
}

// The relations of a course to a resource, in the course's relation order: their rank is the occurrence.
std::vector<uint32_t> RelationsARessource(uint32_t cours, uint8_t genre, uint32_t ressource)
{
    std::vector<uint32_t> liste;
    for (uint32_t n : RelationsDuCours(cours)) {
        TRelation r{};
        if (LireRelationCompactageCours(n, r) && r.GenreRessource == genre && r.Ressource == ressource &&
            RencontreCompactageCours(r.DomaineRelation, Annee))
            liste.push_back(n);
    }
    return liste;
}

// The relation of `cours` to the resource of `relation` at the same occurrence rank; 0 when none.
uint32_t RelationHomologue(const TRelation& r, uint32_t relation, uint32_t cours)
{
    // Rank matters when a course holds the same resource several times: the second relation of one
    // course answers to the second of the other, and to 0 when the other has just one. A relation
    // absent from its own course's filtered list also gives 0.
    const std::vector<uint32_t> miennes = RelationsARessource(r.Cours, r.GenreRessource, r.Ressource);
    const auto it = std::find(miennes.begin(), miennes.end(), relation);
    const std::vector<uint32_t> siennes = RelationsARessource(cours, r.GenreRessource, r.Ressource);
    const size_t rang = size_t(it - miennes.begin());
    return it != miennes.end() && rang < siennes.size() ? siennes[rang] : 0;
}

// A precision of a teacher relation, as the compaction compares them.
struct TPrecisionDeRelation {
    uint8_t GenreRessource;
    uint32_t Ressource;
    uint32_t NbRessources;
};

std::vector<TPrecisionDeRelation> Precisions(uint32_t relation)
{
    std::vector<TPrecisionDeRelation> precisions;
    ParcourirPrecisionsDeRelation(relation, [&] {
        const TPrecision* p = PrecisionCourante();
        precisions.push_back({p->GenreRessource, p->Ressource, uint32_t(p->NbRessources)});
        return false;
    });
    return precisions;
}

// Whether the relation carries data of its own: an alternation other than the default, a
// weighting, a named subject or a group name, whose first byte is its length.
bool PropreSansPrecisions(const TRelation& r)
{
    return r.Alternance != AlternanceDIdent(IdentAlternanceParDefaut()) || r.Ponderation != 0 ||
           r.Matiere != MatiereSansNom() || r.NomGroupe[0] != 0;
}

bool AvecDonneesPropres(uint32_t relation, const TRelation& r)
{
    return PropreSansPrecisions(r) || !Precisions(relation).empty();
}

std::vector<uint32_t> RelationsProfesseurs(uint32_t cours)
{
    std::vector<uint32_t> liste;
    for (uint32_t n : RelationsDuCours(cours)) {
        TRelation r{};
        if (LireRelationCompactageCours(n, r) && r.GenreRessource == GenreRessource::Professeur && RencontreCompactageCours(r.DomaineRelation, Annee))
            liste.push_back(n);
    }
    return liste;
}

// A teacher relation R of A against B: true when they differ.
bool ComparerRelationProfesseur(uint32_t relation, uint32_t b, bool& d)
{
    TRelation r{};
    if (!LireRelationCompactageCours(relation, r))
        return false;
    // A teacher that B lacks is not a difference by itself. It only raises d when the relation has
    // data of its own, which makes CoursIdentiques compare the full resources.
    if (RelationsARessource(b, r.GenreRessource, r.Ressource).empty()) {
        if (!d)
            d = AvecDonneesPropres(relation, r);
        return false;
    }
    const uint32_t homologue = RelationHomologue(r, relation, b);
    TRelation h{};
    if (homologue == 0 || !LireRelationCompactageCours(homologue, h))
        return false;
    // d only ever goes from false to true, so one flag can gather the answers of a whole series of
    // relations.
    d = d || PropreSansPrecisions(r) || PropreSansPrecisions(h);
    // The length byte is compared along with the characters, hence the + 1; bytes beyond the
    // name's length are ignored.
    if (r.Alternance != h.Alternance || r.Ponderation != h.Ponderation || r.Matiere != h.Matiere ||
        std::memcmp(r.NomGroupe, h.NomGroupe, size_t(r.NomGroupe[0]) + 1) != 0)
        return true;
    // k1 counts the precisions read up to the first one without a match, k2 stays 0 unless all
    // matched. With {p, q} against {p}, q fails and 2 differs from 0; with {p} against {p, q}, 1
    // differs from 2; two empty lists give 0 and 0, no difference, and leave d alone.
    const std::vector<TPrecisionDeRelation> siennes = Precisions(homologue);
    size_t k1 = 0, k2 = 0;
    bool complet = true;
    for (const TPrecisionDeRelation& p : Precisions(relation)) {
        ++k1;
        if (std::none_of(siennes.begin(), siennes.end(), [&](const TPrecisionDeRelation& q) {
                return q.GenreRessource == p.GenreRessource && q.Ressource == p.Ressource &&
                       q.NbRessources == p.NbRessources;
            })) {
            complet = false;
            break;
        }
    }
    if (complet)
        k2 = siennes.size();
    d = d || k1 != 0 || k2 != 0;
    return k1 != k2;
}

// The resources of a course over its own potential weeks, groups included.
void RessourcesSurPotentiel(uint32_t cours, RessourcesParGenre& r)
{
    TCours* c = CCompactageCours();
    XiPositionGuard garde(c);
    // The resources are gathered from the current record, so the course is made current first; the
    // guard then restores the position. A course that cannot be read adds nothing.
    if (XiLireArticle(c, cours))
        AjouterRessourcesDuCours(c->DomainePotentiel, r);
}

bool RessourcesCoursIdentiques(uint32_t a, uint32_t b)
{
    RessourcesParGenreLocales ra, rb;
    RessourcesSurPotentiel(a, ra.r);
    RessourcesSurPotentiel(b, rb.r);
    return ComparerRessourcesParGenre(ra.r, rb.r) == 0;
}

bool LireCoursCompactageCours(uint32_t cours, TCours& c)
{
    TCours* h = CCompactageCours();
    if (!h || cours == 0)
        return false;
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, cours))
        return false;
    c = *h;
    return true;
}

// The first other course sharing the current course's identifier whose father is `pere`; 0 when none.
uint32_t PieceDePere(uint32_t pere)
{
    uint32_t trouve = 0;
    ParcourirCoursDeMemeIdentifiant(
        [&] {
            if (!FiltreCoursDePere(*CCompactageCours(), pere))
                return 0;
            trouve = NCompactageCours();
            return 1;
        },
        false);
    return trouve;
}

// Keeps the list sorted and without duplicates, as the binary search in ListerCoursCompactables
// needs.
void AjouterTrie(std::vector<uint32_t>& liste, uint32_t n)
{
    auto it = std::lower_bound(liste.begin(), liste.end(), n);
    if (it == liste.end() || *it != n)
        liste.insert(it, n);
}

// The candidates of the current course X into the list; true when nothing is left to merge.
bool ListerCoursCompactables(std::vector<uint32_t>& liste)
{
    if (NombreCoursDeMemeIdentifiant() == 0)
        return true;
    const uint32_t x = NCompactageCours();
    ParcourirCoursDeMemeIdentifiant(
        [&] {
            const TCours candidat = *CCompactageCours();
            const uint32_t n = NCompactageCours();
            // A son never enters the list. It can only strike out its father, when that father was
            // listed earlier and this son differs from X: a family merges whole or not at all.
            if (candidat.Parente == ParenteCours::Fils) {
                const uint32_t pere = candidat.CoursPere;
                auto it = std::lower_bound(liste.begin(), liste.end(), pere);
                if (it != liste.end() && *it == pere && !CoursIdentiques(x, n, TousCriteresCoursIdentiques))
                    liste.erase(it);
            } else if (CoursIdentiques(x, n, TousCriteresCoursIdentiques))
                AjouterTrie(liste, n);
            return 0;
        },
        false);
    return liste.empty();
}

// One course X (the current one) takes what its piece of the absorbed family holds.
void FusionnerCoursHomologue(uint32_t absorbe, uint32_t piece)
{
    const uint32_t x = NCompactageCours();
    TCours y{};
    // The piece is copied before any change, so later steps still see its first state, weeks and
    // failure reason.
    if (piece == 0 || !LireCoursCompactageCours(piece, y))
        return;
    // Relations of the piece onto X: a homologue takes the union of weeks, another one comes as a copy.
    auto* r = cadre::Article<TRelation>(TableRelationCoursRessource);
    for (uint32_t relation : RelationsDuCours(piece)) {
        TRelation source{};
        if (!r || !LireRelationCompactageCours(relation, source) || !RencontreCompactageCours(source.DomaineRelation, Annee))
            continue;
        XiPositionGuard garde(r);
        // The rank is looked up again for each relation, copies already added included. If the
        // piece holds a teacher twice and X once, the first relation widens X's weeks and the
        // second is added as a copy.
        const uint32_t homologue = RelationHomologue(source, relation, x);
        if (homologue != 0 && XiLireArticle(r, homologue)) {
            ModifierSemainesRelationCourante(NormaliserCompactageCours(r->DomaineRelation | source.DomaineRelation));
        } else {
            *r = source;
            r->Position = 0;
            r->Cours = x;
            AjouterRelationCoursRessourceCourante();
        }
    }
    TCours* c = CCompactageCours();
    // Only the piece's record is lowered from imposed to placed. The copy y keeps the imposed
    // state, which X still takes below if it was not placed.
    if (y.Etat == EtatCours::Impose && XiLireArticle(c, piece)) {
        c->Etat = EtatCours::Pose;
        XiModifier(c);
    }
    // The table may now stand on the piece, so X is read again before its fields are changed.
    if (!XiLireArticle(c, x))
        return;
    c->DomainePotentiel = NormaliserCompactageCours(c->DomainePotentiel | y.DomainePotentiel);
    c->DomaineCours = c->DomaineCours | y.DomaineCours;
    // X keeps its own state unless it was not placed. The failure reason comes after, so that a
    // failed state just taken from the piece brings its reason along.
    if (c->Etat == EtatCours::NonPlace)
        c->Etat = y.Etat;
    if (c->Etat == EtatCours::EnEchec && c->RaisonEchec == 0)
        c->RaisonEchec = y.RaisonEchec;
    if (y.EstExtrait)
        c->EstExtrait = true;
    XiModifier(c);
    // Worked out once the merged weeks are written to the record, since the alternation is that of
    // the current course; it is then marked as automatic.
    c->Alternance = AlternanceEffectiveCoursCourant();
    c->AlternanceAutomatique = true;
    XiModifier(c);
    MarquerRessourcesDuCoursCourantAMettreAJour();
    // A father is left out, and so is a course without a place: violations are reported on simple
    // courses and sons that are placed.
    if (c->Parente != ParenteCours::Pere && c->Place != NONPLACE())
        if (const auto& reporter = CrochetsDuCompactageCours().ReporterViolationsSurCoursCourant)
            reporter(absorbe);
    // The calls above may have moved the course table, and the caller expects X to be current.
    XiLireArticle(c, x);
}

} // namespace

CrochetsCompactageCours& CrochetsDuCompactageCours()
{
    static CrochetsCompactageCours c;
    return c;
}

bool RelationsProfesseursIdentiques(uint32_t a, uint32_t b, bool& donneesPropres)
{
    // The result tells whether the teachers' relations agree; donneesPropres tells whether one of
    // them has data of its own. After a false result it reflects only the relations compared so
    // far.
    donneesPropres = false;
    for (uint32_t relation : RelationsProfesseurs(a))
        if (ComparerRelationProfesseur(relation, b, donneesPropres))
            return false;
    // The first loop does not visit teachers that only B has, so B's relations are searched too,
    // unless the flag is already up.
    if (!donneesPropres)
        for (uint32_t relation : RelationsProfesseurs(b)) {
            TRelation r{};
            if (LireRelationCompactageCours(relation, r) && AvecDonneesPropres(relation, r)) {
                donneesPropres = true;
                break;
            }
        }
    return true;
}

bool CoursIdentiques(uint32_t a, uint32_t b, uint32_t m)
{
    TCours x{}, y{};
    if (!LireCoursCompactageCours(a, x) || !LireCoursCompactageCours(b, y))
        return false;
    // Bit n of the mask turns criterion n on: 0x5 compares just the kinship (0) and the subject
    // (2). A mask of 0 accepts two courses that can be read.
    auto bit = [m](int n) { return (m >> n & 1) != 0; };
    auto place = [](const TCours& c) { return CoursEstPlace(c); };
    // Tried in this order, stopping at the first failure. Criterion 13 accepts different states if
    // neither course is placed. Criteria 18 and 19 ask the opposite of equality: the weeks must
    // not overlap.
    const std::pair<int, std::function<bool()>> criteres[] = {
        {0, [&] { return x.Parente == y.Parente; }},
        {1, [&] { return y.Parente != ParenteCours::Pere || x.CoursFilsVolatiles == y.CoursFilsVolatiles; }},
        {2, [&] { return x.Matiere == y.Matiere; }},
        {3, [&] { return x.Site == y.Site; }},
        {4, [&] { return x.Ponderation == y.Ponderation; }},
        {6, [&] { return x.Modalite == y.Modalite; }},
        {7, [&] { return x.CoEnseignement == y.CoEnseignement && (!x.CoEnseignement || RessourcesCoursIdentiques(a, b)); }},
        {8, [&] { return x.Discipline == y.Discipline; }},
        {9, [&] { return x.ModaliteDElection == y.ModaliteDElection; }},
        {10, [&] { return x.AvecInterClasse == y.AvecInterClasse; }},
        {11, [&] { return x.InfosCours == y.InfosCours; }},
        {12, [&] { return x.LibelleCours == y.LibelleCours; }},
        {13, [&] { return x.Etat == y.Etat || (!place(x) && !place(y)); }},
        {14, [&] { return x.Place == y.Place; }},
        {15, [&] { return x.Duree == y.Duree; }},
        {16, [&] { return x.Periode == y.Periode; }},
        {17, [&] { return x.ChoixSemaine == y.ChoixSemaine; }},
        {18, [&] { return !RencontreCompactageCours(x.DomaineCours, y.DomaineCours); }},
        {19, [&] { return !RencontreCompactageCours(x.DomainePotentiel, y.DomainePotentiel); }},
        {5, [&] { return x.AlternanceAutomatique && y.AlternanceAutomatique; }},
        {20, [&] { return x.ModeRepartition == y.ModeRepartition; }},
        {21,
         [&] {
             // Simple courses may differ by their teachers, classes or rooms, as long as no
             // teacher relation has data of its own; otherwise the resources must be the same.
             if (y.Parente != ParenteCours::Simple)
                 return RessourcesCoursIdentiques(a, b);
             bool propres = false;
             if (!RelationsProfesseursIdentiques(a, b, propres))
                 return false;
             return !propres || RessourcesCoursIdentiques(a, b);
         }},
    };
    for (const auto& [n, critere] : criteres)
        if (bit(n) && !critere())
            return false;
    return true;
}

// Expects an empty list, since candidates are added to it. For a father, its own candidates come
// first, then each son's pass strikes out the families that do not match; the walk stops as soon
// as the list is empty.
bool ExisteCoursCompactable(std::vector<uint32_t>& liste)
{
    if (ListerCoursCompactables(liste))
        return false;
    if (CCompactageCours()->Parente != ParenteCours::Pere)
        return true;
    return ParcourirCoursFilsDuCoursCourant([&] { return ListerCoursCompactables(liste) ? 1 : 0; }) == 0;
}

bool FusionnerCours(uint32_t garde, uint32_t absorbe)
{
    TCours* c = CCompactageCours();
    if (!c || garde == absorbe || !XiLireArticle(c, garde))
        return false;
    // Every piece of the absorbed family is found before anything changes.
    std::vector<std::pair<uint32_t, uint32_t>> pieces; // (course of K's family, piece of B's)
    pieces.emplace_back(garde, PieceDePere(absorbe));
    if (c->Parente == ParenteCours::Pere)
        ParcourirCoursFilsDuCoursCourant([&] {
            pieces.emplace_back(NCompactageCours(), PieceDePere(absorbe));
            return 0;
        });
    XiLireArticle(c, garde);
    // One missing piece refuses the merge while no record has been changed yet.
    if (std::any_of(pieces.begin(), pieces.end(), [](const auto& p) { return p.second == 0; }))
        return false;
    // Read now because the absorbed course's weeks are needed for the transfer, after the merge
    // has altered records.
    TCours b{};
    if (!LireCoursCompactageCours(absorbe, b))
        return false;
    const bool avant = std::exchange(GFusionEnCours, true);
    struct Remise {
        bool valeur;
        ~Remise() { GFusionEnCours = valeur; }
    } remise{avant};
    for (const auto& [cours, piece] : pieces)
        if (XiLireArticle(c, cours))
            FusionnerCoursHomologue(absorbe, piece);
    // The transfer comes before the deletion, while the absorbed course still exists, and concerns
    // teaching courses only.
    if (XiLireArticle(c, garde) && c->StatutCours == StatutCours::Enseignement)
        if (const auto& transferer = CrochetsDeLEmploiDuTempsParSemaine().TransfererCours)
            transferer(absorbe, garde, b.DomaineCours);
    if (XiLireArticle(c, absorbe)) {
        const auto& supprimer = CrochetsDuCompactageCours().SupprimerSeanceCourante;
        supprimer ? supprimer() : SupprimerCoursCourant();
    }
    XiLireArticle(c, garde);
    return true;
}

bool CompacterCoursCourant()
{
    TCours* c = CCompactageCours();
    if (GNiveauSuspension != 0 || !c || NCompactageCours() == 0)
        return false;
    const uint32_t initial = NCompactageCours();
    // A son is compacted through its father, as families merge whole.
    if (c->Parente == ParenteCours::Fils && !XiLireArticle(c, c->CoursPere))
        return false;
    bool resultat = false;
    std::vector<uint32_t> liste;
    // The list is sorted, so the lowest number goes first. If 5 is current and 8 and 12 match it,
    // 8 is merged, the list is made again, 12 is merged, then nothing is left and the answer is
    // true.
    while (ExisteCoursCompactable(liste)) {
        const uint32_t garde = NCompactageCours();
        bool fusionne = false;
        {
            // Ends with this block: the recalculation follows each merge, not each record written.
            TSuspensionRecalcul suspension;
            fusionne = FusionnerCours(garde, liste.front());
        }
        liste.clear();
        XiLireArticle(c, garde);
        // A refused merge would be offered again on the next pass, so the loop must end here.
        if (!fusionne)
            break;
        resultat = true;
    }
    XiLireArticle(c, initial);
    return resultat;
}

bool CompacterListeDeCours(const TListeCardinaux& liste)
{
    TCours* c = CCompactageCours();
    if (liste.Nombre == 0)
        return true;
    if (!c || liste.Elements == nullptr)
        return false;
    // The list is read first: a merge may delete a course that comes later in it.
    const std::vector<uint32_t> numeros(liste.Elements, liste.Elements + liste.Nombre);
    // Each compaction moves the course table; the caller finds its position again at the end.
    XiPositionGuard garde(c);
    bool resultat = true;
    for (uint32_t cours : numeros)
        if (XiLireArticle(c, cours))
            resultat = CompacterCoursCourant() && resultat;
    return resultat;
}
