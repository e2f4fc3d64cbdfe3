/*
 * Works out, over the statistics period, the course time that absences leave without its teacher,
 * as flat sorted lists in which total rows stand ahead of their detail. The per-teacher list goes
 * from teachers to absences to the courses touched; the per-class list goes from classes or parts
 * to their courses, the teachers of these and the teachers' absences. A total is an ordinary row
 * whose subject or course rank is 0, so sorting alone puts it in place, and folding changes
 * nothing but the Visible flags. Both lists read courses through the shared cursor of the course
 * table and take their detail level from one options object. Open per-teacher details are kept in
 * a register, which the hook set by InscrireCoursNonAssures uses to recompute one teacher.
 */
#include "absences/CoursNonAssures.h"
#include "model/courses/LectureCours.h"

#include "absences/InfosAbsences.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinAnnulationCours.h"
#include "absences/WinMotifAbsence.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "forecast/tables/WinPonderation.h"
#include "model/calendar/JoursFeries.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/DonneesRessources.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

TOptionsCoursNonAssures& OptionsCoursNonAssures()
{
    // Built on the first call and shared by reference, so a level stored by AppliquerNiveau is
    // what the next computation reads.
    static TOptionsCoursNonAssures options;
    return options;
}

namespace cours_non_assures {

// The resource sets compare genre by genre, the smaller set first.
bool RessourcesAvant(const TRessourcesNonAssurees& a, const TRessourcesNonAssurees& b)
{
    for (size_t g = 0; g < a.size(); ++g) {
        // Size decides before content: {9} comes before {1, 2}, and an empty set comes before any
        // other.
        if (a[g].size() != b[g].size())
            return a[g].size() < b[g].size();
        if (a[g] != b[g])
            return a[g] < b[g];
    }
    return false;
}

// Serves both as display order and as merge key: two rows of which neither comes before the other
// are the same occurrence. The reason of absence takes no part in it. Totals leave the later
// fields at 0 or empty, which places a teacher's total before its subtotals and a subtotal before
// its occurrences.
bool AvantProfesseur(const TLigneNonAssureProfesseur& a, const TLigneNonAssureProfesseur& b)
{
    if (a.RangProfesseur != b.RangProfesseur)
        return a.RangProfesseur < b.RangProfesseur;
    if (a.RangMatiere != b.RangMatiere)
        return a.RangMatiere < b.RangMatiere;
    if (RessourcesAvant(a.Ressources, b.Ressources))
        return true;
    // Asked the other way round, because a false answer above means either equal or after; place
    // and course may decide only when the sets are equal.
    if (RessourcesAvant(b.Ressources, a.Ressources))
        return false;
    if (a.Place != b.Place)
        return a.Place < b.Place;
    return a.RangCours < b.RangCours;
}

// The chronological rank comes before the teacher, so the rows of a subject read in time order.
// While occurrences are being merged that rank is still 0 for every row, and teacher, place and
// course tell them apart.
bool AvantClasse(const TLigneNonAssureClasse& a, const TLigneNonAssureClasse& b)
{
    return std::tie(a.RangClasse, a.RangPartie, a.RangMatiere, a.RangChronologique, a.RangProfesseur, a.Place,
                    a.RangCours) < std::tie(b.RangClasse, b.RangPartie, b.RangMatiere, b.RangChronologique,
                                            b.RangProfesseur, b.Place, b.RangCours);
}

// The period as calendar places, false when it holds none.
bool PlacesDeLaPeriode(uint32_t& premiere, uint32_t& derniere)
{
    const int64_t p1 = PlaceCalendaireDeDate(std::trunc(DateDebutPeriode()));
    // The end is taken as the place just before the day after the last date, so that the last day
    // counts whole. If that next day begins at place 30, the period ends at place 29.
    const int64_t p2 = PlaceCalendaireDeDate(std::trunc(DateFinPeriode()) + 1) - 1;
    // The bounds are still signed here, so a period ending before place 0 shows as negative
    // instead of wrapping to a huge place.
    if (p2 < 0 || p2 < p1)
        return false;
    premiere = uint32_t(std::max<int64_t>(p1, 0));
    derniere = uint32_t(std::min<int64_t>(p2, UINT32_MAX - 1));
    return true;
}

std::vector<uint32_t> AbsencesDuProfesseur(uint32_t professeur)
{
    // The numbers are copied out during the walk, so the caller can look up each absence and its
    // courses once the walk is over.
    std::vector<uint32_t> absences;
    ParcourirAbsencesDeRessource(
        GenreRessource::Professeur, professeur,
        [&] {
            absences.push_back(XiNumeroCourant(AbsenceCourante()));
            return uint8_t(0);
        },
        true);
    return absences;
}

bool PlaceFeriee(uint32_t placeCalendaire) { return EstJourFerie(std::trunc(DateDePlaceCalendaire(placeCalendaire))); }

TRessourcesNonAssurees RessourcesDuCours(uint32_t cours, const TypeDomaineHebdomadaire& semaine,
                                        const std::array<const TRangs*, 3>& rangs)
{
    TRessourcesNonAssurees r;
    // This order must match that of the rangs argument, which Calculer fills as group, class,
    // part; otherwise numbers would be looked up in another table's index.
    static constexpr uint8_t Genres[] = {GenreRessource::Groupe, GenreRessource::Classe, GenreRessource::Partie};
    for (size_t g = 0; g < 3; ++g) {
        ParcourirRessourcesDeGenreDuCours(
            cours, Genres[g],
            [&](const TVisiteRessource& v) {
                // A resource missing from its index has rank 0 and is left out of the set.
                if (const uint32_t rang = (*rangs[g])(v.Ressource))
                    r[g].push_back(rang);
                return 0;
            },
            semaine, false, false, nullptr);
        // Sorted and without duplicates, so that equal sets compare equal whatever order the walk
        // met them in; the merge key and the folding rely on it.
        std::sort(r[g].begin(), r[g].end());
        r[g].erase(std::unique(r[g].begin(), r[g].end()), r[g].end());
    }
    return r;
}

// A simple teaching course taught by several teachers together.
bool CoEnseigne(uint32_t cours)
{
    TCours c{};
    // A course that cannot be read counts as not co-taught.
    return LireCours(cours, c) && c.StatutCours == StatutCours::Enseignement && c.Parente == ParenteCours::Simple &&
           c.CoEnseignement != 0;
}

std::vector<TDetailParEnseignant*>& DetailsOuverts()
{
    // Holds plain pointers and owns nothing: a detail must be withdrawn with RetirerDetailOuvert
    // before it is destroyed, or the next recomputation would call through a dead pointer.
    static std::vector<TDetailParEnseignant*> details;
    return details;
}

} // namespace cours_non_assures

namespace cna = cours_non_assures;

// ---- Per teacher --------------------------------------------------------------------------------------

void TDetailParEnseignant::Calculer(const std::vector<uint32_t>& professeurs,
                                    std::vector<TLigneNonAssureProfesseur>& lignes) const
{
    uint32_t p1 = 0, p2 = 0;
    // Nothing is appended in these cases; the rows already in lignes stay as they were.
    if (professeurs.empty() || !cna::PlacesDeLaPeriode(p1, p2))
        return;
    const uint8_t niveau = OptionsCoursNonAssures().NiveauDetailProfesseurs;
    const cna::TRangs rangProfesseur(cadre::NumerosDansIndex(TableProfesseur, 3));
    // Subjects are ranked by index 5 here but by index 3 in the per-class detail, so subject ranks
    // of the two lists cannot be compared.
    const cna::TRangs rangMatiere(cadre::NumerosDansIndex(TableMatiere, 5));
    const cna::TRangs rangCours(cadre::NumerosDansIndex(TableCoursCourante(), IndexCours::Tri));
    const cna::TRangs rangMotif(cadre::NumerosDansIndex(TableMotifAbsence, 3));
    const cna::TRangs rangGroupe(cadre::NumerosDansIndex(groupes::TableGroupe, 3));
    const cna::TRangs rangClasse(cadre::NumerosDansIndex(TableClasse, 3));
    const cna::TRangs rangPartie(cadre::NumerosDansIndex(TablePartieDeClasse, 3));
    const std::array<const cna::TRangs*, 3> rangsRessources{&rangGroupe, &rangClasse, &rangPartie};

    // The occurrences, merged on the unique key.
    std::map<TLigneNonAssureProfesseur, size_t, decltype(&cna::AvantProfesseur)> cles(&cna::AvantProfesseur);
    // The map above keeps positions in this vector, not pointers, since adding rows may move the
    // vector's storage.
    std::vector<TLigneNonAssureProfesseur> occurrences;
    // Points at the table's current record, so inside the walk below its fields are those of the
    // course being visited.
    TCours* c = TableCoursCourante();
    for (uint32_t professeur : professeurs) {
        const uint32_t rp = rangProfesseur(professeur);
        for (uint32_t absence : cna::AbsencesDuProfesseur(professeur)) {
            // Both ends are inclusive: with a period of 10 to 20, an absence of 5 to 9 is skipped
            // and one of 5 to 10 is kept.
            if (PlaceDebutAbsence(absence) > p2 || PlaceFinAbsence(absence) < p1)
                continue;
            const uint32_t motif = MotifDeAbsence(absence);
            InfosDeLAbsence(absence)->ParcourirCoursTouches(
                [&](const TInfosCoursSurAbsence& e, uint32_t) -> uint32_t {
                    if (c->Parente == ParenteCours::Pere)
                        return 0;
                    // The occurrence is placed by its first place in the absence's week, and that
                    // place alone decides whether it falls in the period and on a working day.
                    const uint32_t place = PlaceCalendaire(e.PremierePlace, e.Semaine);
                    if (place < p1 || place > p2 || cna::PlaceFeriee(place))
                        return 0;
                    const uint32_t cours = CoursCourant();
                    TLigneNonAssureProfesseur l;
                    l.Professeur = professeur;
                    l.RangProfesseur = rp;
                    l.Motif = motif;
                    l.RangMotif = rangMotif(motif);
                    l.Cours = cours;
                    l.RangCours = rangCours(cours);
                    l.Matiere = c->Matiere;
                    l.RangMatiere = rangMatiere(c->Matiere);
                    l.Place = int32_t(place);
                    // Read before the calls that take the course number, like the other fields of
                    // c, so the row does not depend on where those calls leave the cursor.
                    const double coefficient = CoefficientPonderation(c->Ponderation);
                    // What a substitute teacher covers is assured.
                    const uint32_t pas = TInfosAbsences::PlacesNonAssurees(cours, e);
                    // No row at all for a fully covered occurrence, hence no subtotal or total on
                    // its account either, since totals are built from the occurrences kept.
                    if (pas == 0)
                        return 0;
                    l.Pas = pas;
                    l.PasPonderes = double(pas) * coefficient;
                    l.Visible = niveau == 2;
                    l.Ressources = cna::RessourcesDuCours(cours, TypeDomaineHebdomadaire::DeA(e.Semaine, e.Semaine),
                                                     rangsRessources);
                    // A course without subject still needs a subtotal of its own.
                    if (l.RangMatiere == 0)
                        l.RangMatiere = UINT32_MAX;
                    // The map copies the row as its key, so l is still whole and can be moved into
                    // the list. A second hit on the same key adds its time: 2 steps, then 1, give
                    // one row of 3, which keeps the reason of the first hit.
                    auto [it, nouveau] = cles.try_emplace(l, occurrences.size());
                    if (nouveau)
                        occurrences.push_back(std::move(l));
                    else {
                        occurrences[it->second].Pas += l.Pas;
                        occurrences[it->second].PasPonderes += l.PasPonderes;
                    }
                    return 0;
                },
                uint8_t(1u << StatutCours::Enseignement), p1, p2);
        }
    }

    // The totals of each teacher and each teacher, subject and resources.
    std::map<TLigneNonAssureProfesseur, TLigneNonAssureProfesseur, decltype(&cna::AvantProfesseur)> totaux(&cna::AvantProfesseur);
    // Totals are gathered in a separate map, so the list does not grow while it is being read and
    // no total is summed into another. Occurrences of 2 and 3 steps in two subjects give subtotals
    // of 2 and 3 and a teacher's total of 5.
    for (const TLigneNonAssureProfesseur& o : occurrences) {
        TLigneNonAssureProfesseur t;
        t.Professeur = o.Professeur;
        t.RangProfesseur = o.RangProfesseur;
        t.Visible = true;
        // The subtotal starts as a copy of the teacher's total and adds subject and resources: the
        // same subject taught to two different sets of classes has two subtotals.
        TLigneNonAssureProfesseur s = t;
        s.RangMatiere = o.RangMatiere;
        s.Matiere = o.Matiere;
        s.Ressources = o.Ressources;
        s.Visible = niveau >= 1;
        for (TLigneNonAssureProfesseur* cle : {&t, &s}) {
            // The row is both key and starting value. Adding time to the value leaves the order of
            // the map intact, because the comparison ignores the steps.
            TLigneNonAssureProfesseur& total = totaux.try_emplace(*cle, *cle).first->second;
            total.Pas += o.Pas;
            total.PasPonderes += o.PasPonderes;
        }
    }
    for (auto& [cle, total] : totaux)
        occurrences.push_back(std::move(total));
    std::stable_sort(occurrences.begin(), occurrences.end(), &cna::AvantProfesseur);
    lignes.insert(lignes.end(), std::make_move_iterator(occurrences.begin()), std::make_move_iterator(occurrences.end()));
}

void TDetailParEnseignant::Construire(const std::vector<uint32_t>& professeurs)
{
    FLignes.clear();
    // Remembered even for teachers who yield no row, so that Contient still accepts them when a
    // later absence gives them some.
    FProfesseurs = professeurs;
    Calculer(professeurs, FLignes);
    RefaireMotifs();
}

void TDetailParEnseignant::RecalculerProfesseur(uint32_t professeur)
{
    if (!Contient(professeur))
        return;
    // Removes totals and subtotals too, since they carry the teacher's number; Calculer brings
    // back a full set.
    std::erase_if(FLignes, [&](const TLigneNonAssureProfesseur& l) { return l.Professeur == professeur; });
    std::vector<TLigneNonAssureProfesseur> nouvelles;
    // The new rows take their visibility from the current detail level, so totals folded or
    // unfolded by hand for this teacher are reset, while the other teachers' rows keep their
    // state.
    Calculer({professeur}, nouvelles);
    FLignes.insert(FLignes.end(), std::make_move_iterator(nouvelles.begin()), std::make_move_iterator(nouvelles.end()));
    std::stable_sort(FLignes.begin(), FLignes.end(), &cna::AvantProfesseur);
    // The sums cover every teacher of the detail, so they are rebuilt from the whole list instead
    // of being corrected by a difference.
    RefaireMotifs();
}

void TDetailParEnseignant::Vider()
{
    FLignes.clear();
    FMotifs.clear();
    FProfesseurs.clear();
}

bool TDetailParEnseignant::Contient(uint32_t professeur) const
{
    return std::find(FProfesseurs.begin(), FProfesseurs.end(), professeur) != FProfesseurs.end();
}

void TDetailParEnseignant::RefaireMotifs()
{
    // Keyed by rank, so the summaries come out in the order of the reasons' index.
    std::map<uint32_t, TRecapitulatifMotif> motifs;
    for (const TLigneNonAssureProfesseur& l : FLignes) {
        // Totals are skipped: 2 missed steps stand in the occurrence, in its subtotal and in the
        // teacher's total, and would otherwise count as 6.
        if (l.RangCours == 0)
            continue;
        TRecapitulatifMotif& m = motifs[l.RangMotif];
        m.Motif = l.Motif;
        m.RangMotif = l.RangMotif;
        m.Pas += l.Pas;
        m.PasPonderes += l.PasPonderes;
        m.Professeurs.push_back(l.RangProfesseur);
    }
    FMotifs.clear();
    for (auto& [rang, m] : motifs) {
        // A teacher was added once per occurrence; sorting first brings the repeats together, as
        // std::unique drops only neighbours.
        std::sort(m.Professeurs.begin(), m.Professeurs.end());
        m.Professeurs.erase(std::unique(m.Professeurs.begin(), m.Professeurs.end()), m.Professeurs.end());
        FMotifs.push_back(std::move(m));
    }
}

namespace cours_non_assures {

// Returns positions in the full list. DeplierReplier expects such a position, so a row picked
// among the visible ones must be mapped back through this result.
template <class L>
std::vector<size_t> Visibles(const std::vector<L>& lignes)
{
    std::vector<size_t> v;
    for (size_t i = 0; i < lignes.size(); ++i)
        if (lignes[i].Visible)
            v.push_back(i);
    return v;
}

template <class L>
void Niveau(std::vector<L>& lignes, uint8_t niveau)
{
    // Level 0 leaves the totals, level 1 adds the subtotals, level 2 shows everything. The flags
    // are set afresh, so folding done by hand is lost.
    for (L& l : lignes)
        l.Visible = l.RangMatiere == 0 || (niveau == 1 && l.RangCours == 0) || niveau == 2;
}

// The rows of the clicked total are the rows that follow it up to the next total of its level or above;
// its children are those of the next level. Expanding shows the children; collapsing hides everything below.
template <class L, class Groupe>
void Basculer(std::vector<L>& lignes, size_t ligne, const Groupe& memeGroupe)
{
    if (ligne >= lignes.size())
        return;
    const L& t = lignes[ligne];
    // An occurrence has nothing below it to fold.
    if (t.RangCours != 0)
        return;
    const bool premierNiveau = t.RangMatiere == 0;
    size_t fin = ligne + 1;
    // Relies on the sorted order. Under a first-level total the block runs to the end of the
    // group; under a subtotal it also stops at the next row whose course rank is 0, which is the
    // next subtotal.
    while (fin < lignes.size() && memeGroupe(t, lignes[fin]) && (premierNiveau || lignes[fin].RangCours != 0))
        ++fin;
    // Happens for a class total that stands there only to head its parts: the next row belongs to
    // another group.
    if (fin == ligne + 1)
        return;
    auto enfant = [&](const L& l) { return premierNiveau ? l.RangCours == 0 : true; };
    bool ouvert = false;
    // One visible child is enough for the total to count as open.
    for (size_t i = ligne + 1; i < fin && !ouvert; ++i)
        ouvert = enfant(lignes[i]) && lignes[i].Visible;
    // Take a total at 0, subtotals at 1 and 4, occurrences at 2, 3 and 5, with only the total
    // visible. Toggling 0 shows 1 and 4, toggling 1 then shows 2 and 3, and toggling 0 again hides
    // 1 to 5, so the next opening starts from the subtotals alone.
    for (size_t i = ligne + 1; i < fin; ++i) {
        if (ouvert)
            lignes[i].Visible = false;
        else if (enfant(lignes[i]))
            lignes[i].Visible = true;
    }
}

} // namespace cours_non_assures

std::vector<size_t> TDetailParEnseignant::LignesVisibles() const { return cna::Visibles(FLignes); }

void TDetailParEnseignant::AppliquerNiveau(uint8_t niveau)
{
    // Stored as well as applied, so that rows computed later by Construire or RecalculerProfesseur
    // appear at the same level.
    OptionsCoursNonAssures().NiveauDetailProfesseurs = niveau;
    cna::Niveau(FLignes, niveau);
}

void TDetailParEnseignant::DeplierReplier(size_t ligne)
{
    // The teacher's number is compared besides the rank because teachers missing from the index
    // would share rank 0. The resources count for a subtotal, since one subject may have several.
    cna::Basculer(FLignes, ligne, [](const TLigneNonAssureProfesseur& t, const TLigneNonAssureProfesseur& l) {
        return l.RangProfesseur == t.RangProfesseur && l.Professeur == t.Professeur &&
               (t.RangMatiere == 0 || (l.RangMatiere == t.RangMatiere && l.Ressources == t.Ressources));
    });
}

// ---- Per class ----------------------------------------------------------------------------------------

void TDetailParClasse::Construire(const std::vector<TRessourceClasse>& ressources)
{
    // Cleared before the checks, so an empty request or period leaves an empty list and not the
    // previous one.
    FLignes.clear();
    uint32_t p1 = 0, p2 = 0;
    if (ressources.empty() || !cna::PlacesDeLaPeriode(p1, p2))
        return;
    const TOptionsCoursNonAssures& options = OptionsCoursNonAssures();
    const uint8_t niveau = options.NiveauDetailClasses;
    const cna::TRangs rangProfesseur(cadre::NumerosDansIndex(TableProfesseur, 3));
    const cna::TRangs rangMatiere(cadre::NumerosDansIndex(TableMatiere, 3));
    const cna::TRangs rangCours(cadre::NumerosDansIndex(TableCoursCourante(), IndexCours::Tri));
    const cna::TRangs rangMotif(cadre::NumerosDansIndex(TableMotifAbsence, 3));
    const cna::TRangs rangClasse(cadre::NumerosDansIndex(TableClasse, 3));
    const cna::TRangs rangPartie(cadre::NumerosDansIndex(TablePartieDeClasse, 3));
    const uint32_t j = uint32_t(std::max(InfosBase().NombrePlacesParJour, 1));
    const TypeDomaineHebdomadaire periode = TMethodesDomaine::DomaineEntreDeuxDates(
        std::trunc(DateDebutPeriode()), std::trunc(DateFinPeriode()), std::trunc(InfosBase().DateDebutAnnee));

    // The teachers' absences cut at the ends of their weeks, read once per teacher.
    std::map<uint32_t, std::vector<TAbsence>> morceaux;
    // Also remembers teachers without absences, as an empty list, so they are not read again. The
    // returned reference stays valid when other teachers are added, because std::map does not move
    // its elements.
    auto morceauxDe = [&](uint32_t professeur) -> const std::vector<TAbsence>& {
        auto [it, nouveau] = morceaux.try_emplace(professeur);
        std::vector<TAbsence>& liste = it->second;
        if (nouveau)
            ParcourirAbsencesProfesseurParSemaine(professeur, [&](const TAbsence& m) {
                if (m.PlaceFin >= p1 && m.PlaceDebut <= p2)
                    liste.push_back(m);
                return uint8_t(0);
            });
        return liste;
    };

    std::map<TLigneNonAssureClasse, size_t, decltype(&cna::AvantClasse)> cles(&cna::AvantClasse);
    std::vector<TLigneNonAssureClasse> occurrences;
    TCours* c = TableCoursCourante();
    for (const TRessourceClasse& r : ressources) {
        // A part is filed under its class, with a part rank of its own; rows of the class itself
        // keep part rank 0 and so come before those of its parts.
        uint32_t classe = r.Ressource, partie = 0;
        if (r.Genre == GenreRessource::Partie) {
            partie = r.Ressource;
            classe = ClasseDePartie(partie);
        }
        std::vector<uint32_t> coursVus;
        // The courses are listed before any is handled, because the loop below reads records
        // through the same table cursor.
        ParcourirCoursDeRessource(r.Genre, r.Ressource, StatutCours::Enseignement, periode, {}, [&] {
            coursVus.push_back(CoursCourant());
            return 0;
        });
        // A course met twice must be handled once: the merge further down adds steps, so a second
        // pass would turn 2 missed steps into 4.
        std::sort(coursVus.begin(), coursVus.end());
        coursVus.erase(std::unique(coursVus.begin(), coursVus.end()), coursVus.end());
        for (uint32_t cours : coursVus) {
            // The read has to come first, as the other tests look at the record it loads into c.
            if (!XiLireArticle(c, cours) || c->Parente == ParenteCours::Pere || c->StatutCours != 0 ||
                c->Etat == EtatCours::EnEchec || c->Etat == EtatCours::NonPlace)
                continue;
            // The fields are copied because the calls below may load another record; c is not read
            // again for this course.
            const uint32_t placeCours = c->Place, duree = c->Duree;
            const TypeDomaineHebdomadaire semainesCours = c->DomaineCours;
            const uint32_t matiere = c->Matiere;
            const bool coEnseigne = c->Parente == ParenteCours::Simple && c->CoEnseignement != 0; // status 0 checked above
            for (uint32_t professeur : RessourcesDeGenreDuCours(cours, GenreRessource::Professeur, semainesCours)) {
                // Taken by value: the clipping below must not alter the list kept for the
                // teacher's other courses.
                for (TAbsence m : morceauxDe(professeur)) {
                    // The piece clipped to the period.
                    m.PlaceDebut = std::max(m.PlaceDebut, p1);
                    m.PlaceFin = std::min(m.PlaceFin, p2);
                    int32_t semaine = 0;
                    bool ok = false;
                    PlaceEtSemaineDePlaceCalendaire(m.PlaceDebut, semaine, ok);
                    // With 10 places a day, week 3 starts at (3 - 1) * 7 * 10 = 140. The week is
                    // checked just after: for week 0 this value wraps round, and the piece is
                    // dropped before it is used.
                    const uint32_t debutSemaine = uint32_t(semaine - 1) * 7 * j;
                    if (semaine < 1 || semaine > 52 || !semainesCours.Contient(semaine) || !periode.Contient(semaine))
                        continue;
                    // The piece and the course as places of the full week.
                    const uint32_t a = m.PlaceDebut - debutSemaine, b = m.PlaceFin - debutSemaine;
                    const uint32_t cDebut = PlaceReelleDansSemaine(placeCours);
                    const uint32_t cFin = PlaceReelleDansSemaine(placeCours + duree - 1);
                    // The part common to absence and course, both ends included. A piece of 12 to
                    // 25 against a course of 24 to 27 gives 24 to 25, that is 2 steps; with d
                    // greater than f they do not meet.
                    const uint32_t d = std::max(a, cDebut), f = std::min(b, cFin);
                    if (d > f)
                        continue;
                    // The row stands at the first missed place, which is later than the course's
                    // start when the absence begins during the course.
                    const uint32_t placeCal = debutSemaine + d;
                    if (cna::PlaceFeriee(placeCal))
                        continue;
                    const int32_t code = TInfosAbsences::CodeRemplacement(cours, placeCours, semaine);
                    // A replacement code is shown or hidden by the option for its kind, and a
                    // maintained course must also be co-taught. Without a code the options play no
                    // part: the occurrence is kept when the course is cancelled in that week.
                    bool garder = false;
                    if (code == CodeRemplacementPlace::Permanence)
                        garder = options.AfficherPermanence;
                    else if (code == CodeRemplacementPlace::Maintenu)
                        garder = coEnseigne && options.AfficherCoEnseignement;
                    else if (code != CodeRemplacementPlace::Aucun)
                        garder = options.AfficherRemplacement;
                    else
                        garder = DomaineAnnulationCours(cours).Contient(semaine);
                    if (!garder)
                        continue;
                    TLigneNonAssureClasse l;
                    l.Classe = classe;
                    l.RangClasse = rangClasse(classe);
                    l.PartieDeClasse = partie;
                    l.RangPartie = partie ? rangPartie(partie) : 0;
                    l.Professeur = professeur;
                    l.RangProfesseur = rangProfesseur(professeur);
                    l.Cours = cours;
                    l.RangCours = rangCours(cours);
                    l.Matiere = matiere;
                    l.RangMatiere = rangMatiere(matiere);
                    // Rank 0 marks a total, so such a course would pass for one and stay visible
                    // at every level; the highest rank sorts it last instead.
                    if (l.RangMatiere == 0)
                        l.RangMatiere = UINT32_MAX;
                    l.Motif = m.Motif;
                    l.RangMotif = rangMotif(m.Motif);
                    l.Place = int32_t(placeCal);
                    l.Pas = f - d + 1;
                    l.Visible = niveau == 2;
                    // The row has space for one room: the callback returns 1 after the first,
                    // where the collecting walks return 0. Without a room the field stays 0.
                    ParcourirRessourcesDeGenreDuCours(
                        cours, GenreRessource::Salle,
                        [&](const TVisiteRessource& v) {
                            l.Salle = v.Ressource;
                            return 1;
                        },
                        TypeDomaineHebdomadaire::DeA(semaine, semaine), false, false, nullptr);
                    // Pieces of one teacher that start at the same place merge; others stay apart.
                    // For a course at 24 to 27, absences of 20 to 24 and 26 to 30 give a row at 24
                    // with 1 step and one at 26 with 2.
                    auto [it, nouveau] = cles.try_emplace(l, occurrences.size());
                    if (nouveau)
                        occurrences.push_back(l);
                    else
                        occurrences[it->second].Pas += l.Pas;
                }
            }
        }
    }

    // Chronological ranks: by place, teacher and course.
    {
        // Positions are sorted, not the rows themselves. If ordre becomes {2, 0, 1}, row 2 gets
        // rank 1, row 0 rank 2 and row 1 rank 3.
        std::vector<size_t> ordre(occurrences.size());
        for (size_t i = 0; i < ordre.size(); ++i)
            ordre[i] = i;
        std::stable_sort(ordre.begin(), ordre.end(), [&](size_t x, size_t y) {
            const auto &a = occurrences[x], &b = occurrences[y];
            return std::tie(a.Place, a.RangProfesseur, a.RangCours) < std::tie(b.Place, b.RangProfesseur, b.RangCours);
        });
        for (size_t i = 0; i < ordre.size(); ++i)
            occurrences[ordre[i]].RangChronologique = uint32_t(i + 1);
    }

    // A co-taught occurrence: one row without teacher carries its duration and room, each teacher's row
    // keeps only his name; all share the earliest chronological rank.
    {
        // The teacher is left out of the key, so teachers missing the same course from the same
        // place fall together. A single absent co-teacher makes a group too and gets the same pair
        // of rows.
        std::map<std::tuple<uint32_t, uint32_t, uint32_t, int32_t>, std::vector<size_t>> parOccurrence;
        for (size_t i = 0; i < occurrences.size(); ++i) {
            const auto& o = occurrences[i];
            if (cna::CoEnseigne(o.Cours))
                parOccurrence[{o.RangClasse, o.RangPartie, o.Cours, o.Place}].push_back(i);
        }
        for (auto& [cle, rangs] : parOccurrence) {
            uint32_t rang = UINT32_MAX;
            for (size_t i : rangs)
                rang = std::min(rang, occurrences[i].RangChronologique);
            // Copied before the loop below empties the rows, so it keeps the room of the group's
            // first row.
            TLigneNonAssureClasse sans = occurrences[rangs.front()];
            sans.Professeur = 0;
            sans.RangProfesseur = 0;
            sans.Motif = 0;
            sans.RangMotif = 0;
            sans.Pas = 0;
            // The longest absence counts, not the sum, as the class loses the time once: teachers
            // missing 2 and 3 steps give 3, not 5.
            for (size_t i : rangs)
                sans.Pas = std::max(sans.Pas, occurrences[i].Pas);
            sans.RangChronologique = rang;
            for (size_t i : rangs) {
                occurrences[i].Pas = 0;
                occurrences[i].Salle = 0;
                // With the rank shared, the teacherless row comes first through its teacher rank
                // of 0, ahead of the ranked teachers' rows.
                occurrences[i].RangChronologique = rang;
            }
            occurrences.push_back(sans);
        }
    }

    // Totals of the class or part, of the class of a part, and of the class or part and subject.
    std::map<std::tuple<uint32_t, uint32_t, uint32_t>, TLigneNonAssureClasse> totaux;
    for (const TLigneNonAssureClasse& o : occurrences) {
        TLigneNonAssureClasse t;
        t.Classe = o.Classe;
        t.RangClasse = o.RangClasse;
        t.PartieDeClasse = o.PartieDeClasse;
        t.RangPartie = o.RangPartie;
        t.Visible = true;
        // Gives a part's rows a class row to stand under, even when the class itself was not asked
        // for. The part's time is not added to it, so it may show 0 steps.
        if (o.PartieDeClasse) {
            TLigneNonAssureClasse classe = t;
            classe.PartieDeClasse = 0;
            classe.RangPartie = 0;
            totaux.try_emplace({classe.RangClasse, 0, 0}, classe);
        }
        // Teachers' rows of a co-taught occurrence carry no time.
        totaux.try_emplace({t.RangClasse, t.RangPartie, 0}, t).first->second.Pas += o.Pas;
        // The steps were added to the row inside the map, not to t, so this copy still starts from
        // 0.
        TLigneNonAssureClasse s = t;
        s.RangMatiere = o.RangMatiere;
        s.Matiere = o.Matiere;
        s.Visible = niveau >= 1;
        totaux.try_emplace({s.RangClasse, s.RangPartie, s.RangMatiere}, s).first->second.Pas += o.Pas;
    }
    for (auto& [cle, total] : totaux)
        occurrences.push_back(total);
    // Needed after the totals and teacherless rows were appended at the end; folding depends on
    // each total standing directly before its rows.
    std::stable_sort(occurrences.begin(), occurrences.end(), &cna::AvantClasse);
    FLignes = std::move(occurrences);
}

std::vector<size_t> TDetailParClasse::LignesVisibles() const { return cna::Visibles(FLignes); }

void TDetailParClasse::AppliquerNiveau(uint8_t niveau)
{
    OptionsCoursNonAssures().NiveauDetailClasses = niveau;
    cna::Niveau(FLignes, niveau);
}

void TDetailParClasse::DeplierReplier(size_t ligne)
{
    // Class and part must both match, so folding a class total leaves the rows of its parts alone;
    // these answer to the part's own total.
    cna::Basculer(FLignes, ligne, [](const TLigneNonAssureClasse& t, const TLigneNonAssureClasse& l) {
        return l.RangClasse == t.RangClasse && l.RangPartie == t.RangPartie &&
               (t.RangMatiere == 0 || l.RangMatiere == t.RangMatiere);
    });
}

// ---- Open details -------------------------------------------------------------------------------------

void InscrireDetailOuvert(TDetailParEnseignant* detail)
{
    auto& d = cna::DetailsOuverts();
    // Registering a detail twice has no effect, so it is not recomputed twice for one change.
    if (std::find(d.begin(), d.end(), detail) == d.end())
        d.push_back(detail);
}

void RetirerDetailOuvert(TDetailParEnseignant* detail) { std::erase(cna::DetailsOuverts(), detail); }

void RecalculerCoursNonAssuresProfesseur(uint32_t professeur)
{
    // Details that do not list the teacher return at once, through the test at the head of
    // RecalculerProfesseur.
    for (TDetailParEnseignant* d : cna::DetailsOuverts())
        d->RecalculerProfesseur(professeur);
}

void InscrireCoursNonAssures()
{
    VOK_UNITE_INSCRITE();
    // Puts the display options and both detail levels back to their defaults.
    OptionsCoursNonAssures() = {};
    // The forecast's AHE totals have no share yet: only the absences' one is called, the teacher current.
    CrochetsDesDonneesRessources().ApresRecalculProfesseur = [](uint32_t professeur) {
        // Takes no number and works on the current teacher, so it runs before the recomputation
        // starts its own walks through the tables.
        CalculerDemiJourneesAbsenceProfesseurCourant();
        RecalculerCoursNonAssuresProfesseur(professeur);
    };
}
