/*
 * Scores the places of the week for a course and writes on its record the best place, its value
 * and weeks, the number of possible places and an urgency figure. EvaluerPlacesCours reads the
 * course and hands a view of it to EvaluerPlacesCoursLu, which gets two figures (w from the
 * courses on its resources, k from the subject-related ones), publishes limits drawn from them in
 * the context, has the value grid filled and picks from it. The figures are kept per course while
 * a TGardeFiguresEvaluation lives. ReevaluerCours and EvaluerSiEnAttente serve the list of
 * outdated courses. Results go through the course table's current record, so the order of reads
 * and writes matters.
 */
#include "placement/moves/WinEvaluation.h"
#include "framework/base/Crochets.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "datafile/XiEstampilles.h"
#include "datafile/XiEnPlace.h"
#include "model/records/Cours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Domaines.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/moves/ContextePlacementDeplacements.h"
#include "placement/moves/EtatCalcul.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/moves/PlacementCours.h"
#include "placement/model/ValeursPlaces.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/moves/WinCousi.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using S = TypeDomaineHebdomadaire;

// Brings a 64-bit result back into the range of the values, Interdit to PlafondValeurs. The sums
// and products are made in 64 bits first, as a plain narrowing would wrap around.
int32_t SatureEvaluation(int64_t v) { return int32_t(std::clamp<int64_t>(v, int64_t(Interdit), int64_t(PlafondValeurs))); }

// One kept place of the scans.
struct TCandidat {
    // The defaults lose against any real place: the lowest value, a relaxation needed and the
    // largest metric.
    int32_t Valeur = Interdit;
    uint32_t Place = 0;
    // Lower is better. Only the scan of the every-week courses sets it; the scan by weeks A and B
    // leaves it at its default.
    uint32_t Metrique = 0x7FFFFFFF;
    bool Assoupli = true; // needs a relaxation
    uint8_t Genre = 0;    // 0 weeks A (or every week), 1 weeks B
};

// The weighted count of the courses of one class or part sharing a subject-pair constraint with the
// evaluated course.
// What the walks of the related courses read, reached through one pointer so that they allocate nothing.
struct TCoursLies {
    const S* Semaines;
    // The courses already counted for k in this evaluation, by number.
    std::vector<uint8_t>* Vus;
    uint32_t Matiere, Pere, Evalue;
    // Restarted for each resource, whereas Vus runs on over all the resources of one course.
    int32_t Compte;
};

// Adds up the weights of the related courses of one class or part. Vus is not cleared here, so a
// course met under two related resources counts for the first one walked only. Two courses under a
// DeuxJours constraint and one under another counted type give 2 + 2 + 1 = 5.
int32_t CompterCoursLies(uint8_t genre, uint32_t ressource, TCoursLies& lies)
{
    lies.Compte = 0;
    TCoursLies* l = &lies;
    // In place: the courses are looked at where they lie, the work records left alone.
    DrapeauxRelations enPlace;
    enPlace.sansRemise = true;
    ParcourirCoursDeRessourceEnPlace(genre, ressource, uint8_t(1u << StatutCours::Enseignement), *lies.Semaines, enPlace,
                                     [l](const TCoursEnPlace& v) {
        const TCours* c = v.C;
        std::vector<uint8_t>& vus = *l->Vus;
        const uint32_t cours = v.Cours;
        // A father is skipped because its sons are met on their own; the evaluated course is not
        // related to itself.
        if (cours == l->Evalue || c->Parente == ParenteCours::Pere)
            return 0;
        // Sons of the same father do not count against each other. Pere is 0 when the evaluated
        // course is no son.
        if (c->Parente == ParenteCours::Fils && c->CoursPere == l->Pere)
            return 0;
        if (cours >= vus.size())
            vus.resize(size_t(cours) + 1, 0);
        if (vus[cours])
            return 0;
        // Marked before the constraint is looked for, so that a course without one is not searched
        // again under the next resource.
        vus[cours] = 1;
        // A successful search leaves the constraint it found current in its table, and its type is
        // read from there just below.
        if (!ChercherContrainteMatiereSansType(0, c->Matiere, l->Matiere))
            return 0;
        const uint8_t type = HandleContraintesMatieres()->Incompatibilite;
        l->Compte += type == TypeContrainteMatiere::DeuxJours ? 2 : type == TypeContrainteMatiere::SuccessionInterdite ? 0 : 1;
        return 0;
    });
    return lies.Compte;
}

struct TRessource {
    uint8_t Genre;
    uint32_t Ressource;
};

// The lists the figures fill, kept from one evaluation to the next (figures are never computed within
// figures).
struct TListesFigures {
    // One flag per course number, grown on demand by CompterCoursLies and set back to 0 before
    // each course's k.
    std::vector<uint8_t> Vus;
    std::vector<TRessource> Ressources;
    std::vector<uint32_t> Fils;
};

// The figures of one course (not a father), its subject and father given.
void FiguresDuCours(TListesFigures& listes, uint32_t cours, uint32_t matiere, uint32_t pere, const S& semaines,
                    int32_t& w, int32_t& k)
{
    // The resources are gathered first and walked afterwards. w is added to and k raised, neither
    // is reset here: for a father, w becomes the sum over its sons and k the largest of them.
    std::vector<TRessource>& ressources = listes.Ressources;
    ressources.clear();
    ParcourirRessourcesDuCours(
        cours,
        [&](const TVisiteRessource& v) -> int32_t {
            // Groups stay out of the list and so weigh on neither figure.
            if (v.Genre != GenreRessource::Groupe)
                ressources.push_back({v.Genre, v.Ressource});
            return 0;
        },
        nullptr, semaines, false, false);
    int32_t* compte = &w;
    DrapeauxRelations enPlace;
    enPlace.sansRemise = true;
    for (const TRessource& r : ressources) {
        // Nothing is filtered or remembered here: a course that shares two of the resources is
        // counted twice in w.
        ParcourirCoursDeRessourceEnPlace(r.Genre, r.Ressource, TousStatutsCours, semaines, enPlace,
                                         [compte](const TCoursEnPlace&) {
            ++*compte;
            return 0;
        });
    }
    // Without subject constraints k cannot rise, and the costlier walk through the families of
    // resources is spared.
    if (HandleContraintesMatieres() == nullptr || NombreContraintesMatieres() == 0)
        return;
    // Clears the flags but keeps the size, so that no memory is asked for again.
    listes.Vus.assign(listes.Vus.size(), 0);
    struct TPlus {
        TCoursLies Lies;
        int32_t Plus;
    } plus{{&semaines, &listes.Vus, matiere, pere, cours, 0}, 0};
    TPlus* p = &plus;
    DrapeauxParcours drapeaux;
    drapeaux.contenants = true;
    drapeaux.parent = true;
    drapeaux.contenus = true;
    for (const TRessource& r : ressources) {
        if (r.Genre != GenreRessource::Classe && r.Genre != GenreRessource::Partie)
            continue;
        ParcourirRessourcesDeGenreAvecEleves(
            r.Genre, r.Ressource,
            [p](const TVisiteRessource& v) {
                // The largest count among the related classes and parts is kept, not their sum.
                p->Plus = std::max(p->Plus, CompterCoursLies(v.Genre, v.Ressource, p->Lies));
                return false;
            },
            drapeaux, nullptr);
    }
    k = std::max(k, plus.Plus);
}

// The figures w and k of the course of the view (the current one); positions put back.
void Figures(TListesFigures& listes, const TVueCours& vue, const S& semaines, int32_t& w, int32_t& k)
{
    // Set before any return, so that a missing table or course number 0 gives 0 for both.
    w = 0;
    k = 0;
    TCours* c = TableCoursCourante();
    if (!c || vue.Numero == 0)
        return;
    XiPositionGuard garde(c);
    // A father's figures come from its sons alone; its own resources are not walked.
    if (vue.Parente == ParenteCours::Pere) {
        std::vector<uint32_t>* fils = &listes.Fils;
        fils->clear();
        // The sons looked at where they lie: the course table is left as it stands.
        ListerCoursFilsDans(vue.Numero, *fils);
        for (uint32_t f : *fils) {
            const XiArticleEnPlace<TCours> x(c, f);
            if (!x)
                continue;
            FiguresDuCours(listes, f, x->Matiere, x->Parente == ParenteCours::Fils ? uint32_t(x->CoursPere) : 0u,
                           semaines, w, k);
        }
    } else {
        FiguresDuCours(listes, vue.Numero, vue.Matiere, vue.Pere, semaines, w, k);
    }
}

// The figures read the relations, the resources with their families (a class's parts, linked parts,
// groups and their components), the subjects, statuses and kinship of the courses and the subject
// constraints: nothing that placing a course writes. While a keeper lives they are kept per course and
// weeks, under the stamps of those tables; the course table's are its subject index and its status and
// kinship index, whose keys hold every field of a course the figures read.
using TEstampillesFigures = std::array<uint64_t, 12>;

// The course table gives its birth and two index stamps instead of a stamp of the whole table. The
// resource tables fill the slots from 7 on, one per genre up to Salle: with 12 slots, Salle may be
// 4 at most, and a further genre or table needs a larger array.
TEstampillesFigures EstampillesFigures()
{
    TCours* c = TableCoursCourante();
    TEstampillesFigures e{XiNaissance(c),
                          XiEstampilleIndex(c, IndexCours::Matiere),
                          XiEstampilleIndex(c, IndexCours::Parente),
                          XiEstampille(RelationCoursRessourceCourante()),
                          XiEstampille(HandleContraintesMatieres()),
                          XiEstampille(cadre::Handle(TableRelationPartiesDeClasse)),
                          XiEstampille(cadre::Handle(TableRelationGroupeComposante))};
    for (uint8_t genre = 0; genre <= uint8_t(TGenreRessource::Salle); ++genre)
        e[7 + genre] = XiEstampille(TableDeGenreRessource(genre));
    return e;
}

struct TFiguresGardees {
    // An entry of another generation is stale: a new keeper or a change of stamps starts one.
    uint32_t Generation = 1;
    TEstampillesFigures Estampilles{};
    struct TEntree {
        // 0 matches no generation, as the keeper's count starts at 1: an entry never filled is
        // stale from the start.
        uint32_t Generation = 0;
        S Semaines{};
        int32_t W = 0, K = 0;
    };
    std::vector<TEntree> ParCours;
    TListesFigures Listes;
};

TFiguresGardees& FiguresGardees(TContextePlacementDeplacements& x)
{
    return x.FiguresGardees.Obtenir<TFiguresGardees>();
}

// The figures of the course of the view, kept ones while they hold.
void FiguresGardeesOuCalculees(TContextePlacementDeplacements& x, const TVueCours& vue, const S& semaines, int32_t& w,
                               int32_t& k)
{
    // Three outcomes: no keeper, computed and not stored; a kept entry that still holds, copied;
    // otherwise computed and stored for the next call.
    const TGardesFiguresEvaluation& gardes = x.GardesFigures;
    TCours* c = TableCoursCourante();
    const uint32_t cours = vue.Numero;
    TFiguresGardees& f = FiguresGardees(x);
    if (gardes.Gardes == 0 || cours == 0) {
        Figures(f.Listes, vue, semaines, w, k);
        return;
    }
    const TEstampillesFigures e = EstampillesFigures();
    // One changed stamp makes the entries of all courses stale at once, by the generation alone,
    // without going through them.
    if (e != f.Estampilles) {
        f.Estampilles = e;
        ++f.Generation;
    }
    // Sized for the whole course table at the first need rather than one course at a time.
    if (cours >= f.ParCours.size())
        f.ParCours.resize(std::max<size_t>(size_t{cours} + 1, size_t{XiNombreArticles(c)} + 1));
    TFiguresGardees::TEntree& entree = f.ParCours[cours];
    // Each course keeps one entry only: asked for other weeks, the figures are computed again and
    // replace it.
    if (entree.Generation == f.Generation && entree.Semaines == semaines) {
        w = entree.W;
        k = entree.K;
        return;
    }
    Figures(f.Listes, vue, semaines, w, k);
    entree = {f.Generation, semaines, w, k};
}

// Relies on the order of the states: those numbered from Impose to Pose count as placed, so a new
// state put between them would too.
bool EstPlaceEvaluation(uint8_t etat) { return etat >= EtatCours::Impose && etat <= EtatCours::Pose; }

// The figures of the current course, for the questions asked outside an evaluation.
void FiguresDuCoursCourant(TListesFigures& listes, const S& semaines, int32_t& w, int32_t& k)
{
    w = 0;
    k = 0;
    TCours* c = TableCoursCourante();
    if (!c || XiNumeroCourant(c) == 0)
        return;
    Figures(listes, TVueCours(*c, XiNumeroCourant(c)), semaines, w, k);
}

} // namespace

// CoursPere is taken only from a son; for any other course Pere is 0, which the figures read as
// having no father.
TVueCours::TVueCours(const TCours& article, uint32_t numero)
    : Article(article), Numero(numero), Place(article.Place), Duree(article.Duree), Matiere(article.Matiere),
      Pere(article.Parente == ParenteCours::Fils ? article.CoursPere : 0), Etat(article.Etat),
      Periode(article.Periode), Parente(article.Parente), Statut(article.StatutCours),
      FilsVolatiles(article.CoursFilsVolatiles != 0)
{
}

// Keepers nest. Only the outermost one starts a new generation and series, so an inner one goes on
// using the figures already kept.
TGardeFiguresEvaluation::TGardeFiguresEvaluation(TContextePlacementDeplacements& contexte) : FContexte(contexte)
{
    TFiguresGardees& f = FiguresGardees(contexte);
    TGardesFiguresEvaluation& gardes = contexte.GardesFigures;
    if (gardes.Gardes++ == 0) {
        ++f.Generation;
        ++gardes.Serie;
        // Room for every course at once, so that the run does not grow the list.
        if (TCours* c = TableCoursCourante())
            f.ParCours.resize(std::max<size_t>(f.ParCours.size(), size_t{XiNombreArticles(c)} + 1));
    }
}

TGardeFiguresEvaluation::~TGardeFiguresEvaluation()
{
    // When the last keeper leaves, what was kept becomes stale. The context must outlive the
    // keeper.
    if (--FContexte.GardesFigures.Gardes == 0)
        ++FiguresGardees(FContexte).Generation;
}

// Makes the course the current one on the way. A course that cannot be read gives no weeks at all.
S SemainesEffectivesCalcul(uint32_t cours, const S& semaines, bool modeCalcul)
{
    TCours* c = TableCoursCourante();
    if (!LireCoursTraite(c, cours))
        return {};
    return SemainesEffectivesCalcul(*c, semaines, modeCalcul);
}

S SemainesEffectivesCalcul(const TCours& article, const S& semaines, bool modeCalcul)
{
    // The weeks of the calculation bound the result whether modeCalcul is set or not.
    return SemainesEffectivesDe(article, semaines, modeCalcul, modeCalcul) & SemainesDeCalcul();
}

// Works on the current course and computes afresh, even while a keeper lives. Both figures are
// computed and one is dropped; without a current course the answer is 0.
int32_t PoidsRessourcesCours(TContextePlacementDeplacements& contexte, const S& semaines)
{
    int32_t w = 0, k = 0;
    FiguresDuCoursCourant(FiguresGardees(contexte).Listes, semaines, w, k);
    return w;
}

int32_t PoidsCoursLies(TContextePlacementDeplacements& contexte, const S& semaines)
{
    int32_t w = 0, k = 0;
    FiguresDuCoursCourant(FiguresGardees(contexte).Listes, semaines, w, k);
    return k;
}

bool EvaluerPlacesCoursSemaines(TContextePlacementDeplacements& x, uint32_t cours, const S& semaines)
{
    return EvaluerPlacesCours(x, cours, ModeEvaluationCours::Normal, false, semaines, {});
}

// Brings the current course up to date if it waits on the list; otherwise nothing is computed. The
// list holds fathers, so a son is looked up under its father's number while the evaluation is done
// for the current course itself.
void EvaluerSiEnAttente()
{
    TCours* c = TableCoursCourante();
    if (!c || XiNumeroCourant(c) == 0)
        return;
    // Called by the course texts, below the placement: the open base's context.
    TContextePlacementDeplacements& x = ContexteDeplacementsInstalle();
    TListeReevaluation& liste = x.Reevaluation;
    const uint32_t cours = c->Parente == ParenteCours::Fils ? c->CoursPere : CoursCourant();
    if (!liste.Cours.Contient(cours))
        return;
    // Taken off before the evaluation, so that the course leaves the list even when the evaluation
    // returns false.
    RetirerCoursAReevaluer(liste);
    EvaluerPlacesCoursSemaines(x, XiNumeroCourant(c), SemainesEffectivesCalcul(XiNumeroCourant(c), SemainesPeriodeActive(), ModeCalculActif(x.JeuNormal.get())));
}

bool EvaluerPlacesCours(TContextePlacementDeplacements& x, uint32_t cours, int32_t mode, bool avecDiagnostics,
                        const S& semaines, TypeDiagnostics typesIgnores)
{
    TCours* c = TableCoursCourante();
    if (!LireCoursTraite(c, cours))
        return false;
    return EvaluerPlacesCoursLu(x, TVueCours(*c, cours), mode, avecDiagnostics, semaines, typesIgnores);
}

// Returns false, with nothing computed or written, for a course of zero duration, one that is not
// normal teaching, or when the context has no constraint set or value grid. In modes other than
// Normal and Bousculement it fills the values and stops there, leaving the course record's results
// alone.
bool EvaluerPlacesCoursLu(TContextePlacementDeplacements& x, const TVueCours& vue, int32_t mode, bool avecDiagnostics,
                          const S& semaines, TypeDiagnostics typesIgnores)
{
    if (vue.Duree == 0 || vue.Statut != StatutCours::Enseignement)
        return false;
    TCours* c = TableCoursCourante();
    const uint32_t cours = vue.Numero;
    // The results are written through the work record: the course made current again for them, read again
    // only when a walk below left another current.
    auto redevenirCourant = [c, cours] {
        if (XiNumeroCourant(c) != cours)
            XiLireArticle(c, cours);
    };
    auto& jeu = x.JeuNormal;
    auto& valeursPlaces = x.Valeurs;
    if (!jeu || !valeursPlaces)
        return false;
    ++x.EvaluationsFaites;
    const TypeInfosBase& infos = InfosBase();
    // At least 1, since both numbers are used as divisors below.
    const uint32_t ppj = uint32_t(std::max(infos.NombrePlacesParJour, 1));
    const uint32_t pph = uint32_t(std::max(infos.NombrePlacesParHeure, 1));
    const uint32_t np = NONPLACE();

    // 2. The lunch break of every day and the gap cap.
    TParametresCoursEvalue& publie = x.CoursEvalue;
    // Held within the day, so that the subtractions below cannot go under 0.
    const uint32_t midi = std::min(infos.MiJournee.DebutMiJournee, ppj);
    const uint32_t apresMidi = std::min(infos.MiJournee.DebutApresMidi, ppj);
    publie.DebutDejeuner.fill(midi);
    publie.FinDejeuner.fill(apresMidi);
    // The longer of the morning and the afternoon. With 20 places a day and a lunch break from 8
    // to 10, that is max(8, 20 - 10) = 10.
    publie.PlafondTrou = std::max(midi, ppj - apresMidi);

    // 3, 4. The effective weeks and the figures.
    const S E = SemainesEffectivesCalcul(vue.Article, semaines, jeu->EnModeCalcul);
    int32_t w = 0, k = 0;
    FiguresGardeesOuCalculees(x, vue, E, w, k);
    // The range of the values shared out over the w courses: with w = 4 each bound is a quarter of
    // the full one. Below 1 the full range stands, which also avoids a division by zero.
    publie.BorneInferieure = w < 1 ? Interdit : Interdit / w;
    publie.BorneSuperieure = w < 1 ? PlafondValeurs : PlafondValeurs / w;
    publie.ExcesCoursLies = std::max(k - 1, 0);

    // 5. The values.
    TValeursPlaces& valeurs = *valeursPlaces;
    const CrochetsCoursVolatils& volatils = CrochetsDesCoursVolatils();
    // All three conditions are needed: ReevaluerCours clears the course's volatile flag for a
    // moment precisely to come through the ordinary path instead.
    const bool filsEvalues = vue.Parente == ParenteCours::Pere && vue.FilsVolatiles && volatils.Evaluer;
    if (filsEvalues)
        volatils.Evaluer(x, cours, E, mode, avecDiagnostics, valeurs, typesIgnores);
    else
        jeu->CalculerValeurs(cours, E, mode, nullptr, valeurs, typesIgnores, avecDiagnostics);
    if (mode != ModeEvaluationCours::Normal && mode != ModeEvaluationCours::Bousculement)
        return true;
    // The sons' evaluation writes the father: read as it left it, the rest from the view.
    if (filsEvalues)
        XiLireArticle(c, cours);
    else
        redevenirCourant();
    const TCours& a = filsEvalues ? *c : vue.Article;

    // 8. The candidates.
    const uint64_t semainesAnnee = MotSemaines(infos.SemainesAnnee);
    const uint64_t semainesA = MotSemaines(infos.SemainesQ1), semainesB = MotSemaines(infos.SemainesQ2);
    const uint64_t e = MotSemaines(E);
    const bool chaqueSemaine = a.Periode == PeriodeCours::SemaineAB;
    TPeriodesCalendrier calendrier;
    calendrier.Charger(a.Calendrier);
    const uint64_t b = valeurs.MeilleuresSemaines(e, !chaqueSemaine, a.Fractionnable && jeu->EnModeCalcul,
                                                  calendrier);
    uint64_t b0 = b & semainesAnnee;
    const uint64_t b1 = b & semainesA, b2 = b & semainesB;
    // A course held every week needs weeks of both kinds. If it may take A weeks but none is left
    // among the best ones (or likewise for B), b0 becomes 0 and evaluerPlace refuses every place.
    if ((b1 == 0 && (e & semainesA) != 0) || (b2 == 0 && (e & semainesB) != 0))
        b0 = 0;
    // Twice the urgency figure left by the previous evaluation, so it must be taken before step 16
    // writes the new one. Only the Bousculement mode compares with it.
    const int32_t seuil = SatureEvaluation(int64_t(a.NonUrgence) * 2);
    const uint32_t duree = vue.Duree;
    const uint32_t placesSemaine = std::min(valeurs.NombrePlaces(), np);
    TCandidat meilleur{}, second{};
    // np as a place means that no candidate has been found.
    meilleur.Place = second.Place = np;
    uint32_t possibles = 0;

    // Fills the candidate and counts it among the possible places when it needs no relaxation,
    // whether or not it is kept afterwards. In the scan by weeks, a place open in both A and B is
    // therefore counted twice.
    auto evaluerPlace = [&](uint32_t p, uint64_t mot, TCandidat& candidat) {
        const uint32_t q = p % ppj;
        // The course must end within its day: with 20 places a day and a duration of 4, position
        // 16 fits and 17 does not.
        if (q + duree > ppj || mot == 0)
            return false;
        const int32_t v = valeurs.MinimumMotOuInterdit(mot, p);
        if (v == Interdit || (mode == ModeEvaluationCours::Bousculement && v <= seuil))
            return false;
        candidat.Valeur = v;
        candidat.Place = p;
        candidat.Assoupli = !valeurs.SemainesAdmises(mot, p);
        if (!candidat.Assoupli)
            ++possibles;
        return true;
    };
    auto position = [&](const TCandidat& x) { return x.Place >= np ? 0xFFFFFFFFu : x.Place % ppj; };
    // Strict order: no relaxation first, then the higher value, the lower metric and the earlier
    // position in the day. A full tie beats nothing, so the place met first, on the earlier day,
    // stays.
    auto bat = [&](const TCandidat& x, const TCandidat& y) {
        if (y.Assoupli && !x.Assoupli)
            return true;
        if (x.Assoupli && !y.Assoupli)
            return false;
        if (x.Valeur != y.Valeur)
            return x.Valeur > y.Valeur;
        if (x.Metrique != y.Metrique)
            return x.Metrique < y.Metrique;
        return position(x) < position(y);
    };

    if (chaqueSemaine) {
        for (uint32_t p = 0; p < placesSemaine; ++p) {
            TCandidat x{};
            if (!evaluerPlace(p, b0, x))
                continue;
            const uint32_t q = p % ppj;
            if (infos.RegrouperAutourMiJournee) {
                const uint32_t m = midi;
                // Distance to midday, from the end of a course before it and from the start of one
                // after it. With midday at 8 and a duration of 2, positions 4 and 10 both give 2;
                // position 7, across midday, gives 1.
                x.Metrique = q + duree <= m ? m - (q + duree) : q >= m ? q - m : m - q;
            } else {
                x.Metrique = q;
            }
            if (bat(x, second) || (!x.Assoupli && meilleur.Assoupli)) {
                if (bat(x, meilleur)) {
                    // The former best becomes the second, which keeps the pair in order without a
                    // second scan.
                    second = meilleur;
                    meilleur = x;
                } else {
                    second = x;
                }
            }
        }
    } else {
        for (uint8_t genre : {uint8_t(0), uint8_t(1)}) {
            const uint64_t mot = genre == 0 ? b1 : b2;
            for (uint32_t p = 0; p < placesSemaine; ++p) {
                TCandidat x{};
                x.Genre = genre;
                if (!evaluerPlace(p, mot, x))
                    continue;
                // At equal value, a place replaces the second only on the day the second already
                // stands on.
                const bool memeJour = second.Place < np && second.Place / ppj == p / ppj;
                if (!((x.Valeur > second.Valeur || (x.Valeur == second.Valeur && memeJour)) &&
                      (second.Assoupli || !x.Assoupli)))
                    continue;
                // True when the last place occupied comes before lunch: with lunch at 8 and a
                // duration of 2, position 6 ends on 7 and qualifies, position 7 does not.
                const bool avantDejeuner = (p + duree - 1) % ppj < midi;
                // At equal value the later place wins only if it ends before lunch. The same place
                // met again for the B weeks does not push out the one of the A weeks.
                if ((x.Valeur > meilleur.Valeur || (x.Valeur == meilleur.Valeur && p != meilleur.Place && avantDejeuner)) &&
                    (meilleur.Assoupli || !x.Assoupli)) {
                    second = meilleur;
                    meilleur = x;
                } else {
                    second = x;
                }
            }
        }
    }

    // 11. The course's own place.
    auto semainesDuGenre = [&](uint8_t genre) { return chaqueSemaine ? b0 : genre == 0 ? b1 : b2; };
    // Values left from another grid hold no entry for a place past their own.
    const bool aUnePlace = EstPlaceEvaluation(a.Etat) && a.Place < placesSemaine;
    TCandidat courant{};
    courant.Place = np;
    if (aUnePlace) {
        courant.Place = a.Place;
        courant.Genre = a.Periode == PeriodeCours::SemaineB ? 1 : 0;
        const uint64_t mot = semainesDuGenre(courant.Genre);
        // Without weeks for its kind, the course's own place counts as needing a relaxation and is
        // worth Interdit.
        courant.Assoupli = mot == 0 || !valeurs.SemainesAdmises(mot, courant.Place);
        courant.Valeur = mot == 0 ? Interdit : valeurs.MinimumMot(mot, courant.Place);
        const bool differe = courant.Place != meilleur.Place || (!chaqueSemaine && courant.Genre != meilleur.Genre);
        // At equal value the course's own place is preferred, so that it is not sent elsewhere for
        // no gain: worth 40 where it stands and 40 at the best place found, it stays, and the
        // place found becomes the second.
        if (meilleur.Place >= np ||
            (differe && mot != 0 && courant.Valeur == meilleur.Valeur && (!courant.Assoupli || meilleur.Assoupli))) {
            second = meilleur;
            meilleur = courant;
        }
    }

    // 12. The result.
    c->MeilleurePlace = meilleur.Place;
    const bool unePlace = meilleur.Place < np;
    if (chaqueSemaine) {
        c->MeilleureSemaine = PeriodeCours::SemaineAB;
        // A best place that needs a relaxation is still recorded as the place, but with the value
        // Interdit and all the effective weeks. The branch for A or B weeks below keeps its value.
        if (unePlace && !meilleur.Assoupli) {
            c->ValeurMeilleurePlace = valeurs.MinimumMot(b0, meilleur.Place);
            c->DomaineMeilleurePlace = DomaineDeMot(b);
        } else {
            c->ValeurMeilleurePlace = Interdit;
            c->DomaineMeilleurePlace = E;
        }
    } else if (unePlace) {
        c->MeilleureSemaine = meilleur.Genre == 0 ? PeriodeCours::SemaineA : PeriodeCours::SemaineB;
        c->ValeurMeilleurePlace = valeurs.MinimumMot(semainesDuGenre(meilleur.Genre), meilleur.Place);
        c->DomaineMeilleurePlace = DomaineDeMot(b);
    } else {
        // With no place found, the kind of week comes from the course's own choice: 2 in the low
        // two bits gives B, anything else A.
        c->MeilleureSemaine = (a.ChoixSemaine & 3) == 2 ? PeriodeCours::SemaineB : PeriodeCours::SemaineA;
        c->ValeurMeilleurePlace = Interdit;
        c->DomaineMeilleurePlace = E;
    }
    c->NbPlacesPossibles = possibles;
    XiModifier(c);

    // 13. The free places by day, less the k - 1 richest days.
    const uint32_t jours = uint32_t(std::max(infos.NombreJours, 0));
    std::array<int64_t, 7> parJour{};
    int64_t n = 0;
    for (uint32_t p = 0; p < placesSemaine; ++p) {
        const uint32_t jour = p / ppj;
        if (jour >= jours || jour >= parJour.size() || p % ppj + duree > ppj)
            continue;
        if (valeurs.SemainesPossibles(b0, p)) {
            ++parJour[jour];
            ++n;
        }
    }
    int64_t nPrime = n;
    // With k = 3 and days of 5, 3 and 4 free places, n is 12; 5 and then 4 are taken away and
    // nPrime is 3. Once every day is emptied, further turns take away 0.
    for (int32_t i = 0; i < k - 1; ++i) {
        size_t riche = 0;
        for (size_t j = 1; j < std::min<size_t>(jours, parJour.size()); ++j)
            if (parJour[j] > parJour[riche])
                riche = j;
        nPrime -= parJour[riche];
        parJour[riche] = 0;
    }

    // 14. Reference and alternative.
    TCandidat reference = meilleur, alternative = second;
    // A placed course is measured from where it stands, against the best place elsewhere; an
    // unplaced one from its best place, against the second.
    if (aUnePlace) {
        reference = courant;
        const bool aSaMeilleurePlace =
            meilleur.Place == courant.Place && (chaqueSemaine || meilleur.Genre == courant.Genre);
        alternative = aSaMeilleurePlace ? second : meilleur;
    }

    // 15. A placed course whose best place moved waits to be re-placed.
    if (x.Calcul.CollecteCoursAReplacer && (c->Etat == EtatCours::ToujoursPose || c->Etat == EtatCours::Pose) &&
        c->MeilleurePlace != c->Place)
        x.CoursAReplacer.Ajouter(cours);

    // 16. The urgency.
    int32_t nonUrgence;
    // The gap between the alternative and the reference: 30 against 50 gives -20, so the more the
    // course would lose by going elsewhere, the lower the figure. A reference without place or
    // weeks counts as Interdit.
    if (alternative.Place < np && !alternative.Assoupli) {
        const int32_t va = valeurs.MinimumMot(semainesDuGenre(alternative.Genre), alternative.Place);
        const uint64_t motRef = semainesDuGenre(reference.Genre);
        const int32_t vr = reference.Place < np && motRef != 0 ? valeurs.MinimumMot(motRef, reference.Place) : Interdit;
        nonUrgence = SatureEvaluation(int64_t(va) - int64_t(vr));
    } else {
        // No alternative free of relaxation: a low figure that falls with the duration and w. A
        // duration of 8 with 4 places an hour and w = 5 gives -10 * (4 * 31 + 5) = -1290.
        nonUrgence = SatureEvaluation(-10 * (int64_t(duree * 2 / pph) * 31 + w));
    }
    nonUrgence = SatureEvaluation(int64_t(nonUrgence) * infos.CriteresPlacement[0]);
    // Free places raise the figure: nPrime = 3 and n = 12 add 360 within the range of the values.
    // Each step is saturated before the next, so that a large product cannot overflow.
    nonUrgence = SatureEvaluation(int64_t(nonUrgence) + int64_t(SatureEvaluation(int64_t(SatureEvaluation(nPrime * n)) * 10)));
    if (infos.CriteresPlacement[10] < 0 && !chaqueSemaine)
        nonUrgence = SatureEvaluation(int64_t(nonUrgence) - 800);
    c->NonUrgence = nonUrgence;
    XiModifier(c);

    // 17. Evaluated over every week it may take in the period: it leaves the list.
    RetirerCoursEvalueDeLaListe(x, *c, mode, typesIgnores, semaines);

    // 18. A best place without weeks: the failed or unplaced course is recorded at no place.
    if (EvaluationSansSemainesAMeilleurePlace(*c)) {
        PlacerCours(x, cours, c->Etat, c->EstExtrait, np, c->Periode, SemainesPeriodeActive(), true);
        // Read again without testing the number, because the placement works on this same course
        // and the callers expect its record current.
        XiLireArticle(c, cours);
    } else {
        redevenirCourant();
    }
    return true;
}

// The course stays on the list if the evaluation left something out: another mode, ignored types,
// or weeks not covered. With potential weeks 1 to 10 in the period and 1 to 6 evaluated, 7 to 10
// remain and it stays. The removal acts on the current course, so c must be that one.
void RetirerCoursEvalueDeLaListe(TContextePlacementDeplacements& x, const TCours& c, int32_t mode,
                                 TypeDiagnostics typesIgnores, const S& semaines)
{
    if (mode == ModeEvaluationCours::Normal && typesIgnores.EstVide() &&
        ((c.DomainePotentiel & SemainesPeriodeActive() & SemainesDeCalcul()) - semaines).EstVide())
        RetirerCoursAReevaluer(x.Reevaluation);
}

// Holds only when a real place was recorded with no weeks to hold it, for a failed or unplaced
// course; a placed one is never concerned.
bool EvaluationSansSemainesAMeilleurePlace(const TCours& c)
{
    return c.DomaineMeilleurePlace.EstVide() && c.MeilleurePlace < NONPLACE() &&
           (c.Etat == EtatCours::EnEchec || c.Etat == EtatCours::NonPlace);
}

void ReevaluerCours(TContextePlacementDeplacements& x, uint32_t cours)
{
    TCours* c = TableCoursCourante();
    if (!LireCoursTraite(c, cours))
        return;
    const S semaines = SemainesEffectivesCalcul(cours, SemainesPeriodeActive(), ModeCalculActif(x.JeuNormal.get()));
    if (c->Parente == ParenteCours::Pere && c->CoursFilsVolatiles) {
        // The sons are evaluated where they stand.
        c->CoursFilsVolatiles = 0;
        // The cleared flag is recorded before the evaluation, which reads the course again.
        XiModifier(c);
        EvaluerPlacesCoursSemaines(x, cours, semaines);
        // The flag is put back on the record as the evaluation left it, so that the new results
        // are kept. This is done whatever the evaluation returned.
        XiLireArticle(c, cours);
        c->CoursFilsVolatiles = 1;
        XiModifier(c);
        return;
    }
    EvaluerPlacesCoursSemaines(x, cours, semaines);
}

void InscrireEvaluation(TListeReevaluation& liste)
{
    VOK_UNITE_INSCRITE();
    // At start-up, for the session's choices that every base's list takes.
    liste.Evaluer = ReevaluerCours;
}
