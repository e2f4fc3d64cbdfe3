/*
 * Builds the rows of the teachers' absences over the statistics period, then sorts, folds and
 * words them. Remplir empties the list, has AjouterAbsence clip each absence to the period and add
 * its course rows, and ends with Trier. Rows never move inside FLignes: Trier writes sort keys and
 * DeplierReplier writes visibility, and Affichage turns both into a display order of indexes.
 * LigneParent is a 1-based position in FLignes, so removing or reordering its elements would break
 * the link between absences and courses.
 */
#include "absences/ListeAbsencesPeriode.h"

#include "absences/InfosAbsences.h"
#include "absences/OutilSubstitut.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "framework/base/FormatSettings.h"
#include "framework/containers/ScalairesTableaux.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinAffRessource.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

const std::vector<std::string>& NomsColonnesListeAbsences()
{
    // Trier turns the place of a name here into the column index, so this order has to stay that
    // of ColonneListeAbsences.
    static const std::vector<std::string> noms = {"NomProfesseur",      "Dates",         "Motif",
                                                  "Statut",             "HeuresAdmistratives", "HeuresPersonnelles",
                                                  "HeuresTotales",      "HeuresRemplacees",    "Remplacant"};
    return noms;
}

namespace liste_absences_periode {

// The table of worked days is indexed by the weekday of the date, so the answer is the same for a
// given weekday all year.
bool JourOuvre(double jour) { return InfosBase().JoursOuvres[size_t(JourDeDate(jour))]; }

// Kept at 1 or more because it serves as a divisor when places are turned into days.
uint32_t PlacesParJour() { return uint32_t(std::max(InfosBase().NombrePlacesParJour, 1)); }

// The day of calendar place 0, without its time: place p falls on day Origine() + p /
// PlacesParJour(). With 20 places a day, place 45 is place 5 of day 2.
double Origine() { return std::trunc(DateDePlaceCalendaire(0)); }


} // namespace liste_absences_periode

namespace lap = liste_absences_periode;

// Tries the date's own day first, then the six after it. `jour` is written on success alone, as a
// whole day without the time of `date`.
bool PremierJourOuvre(double date, double& jour)
{
    for (int32_t i = 0; i < 7; ++i)
        if (lap::JourOuvre(std::trunc(date) + i)) {
            jour = std::trunc(date) + i;
            return true;
        }
    return false;
}

// Same search going backwards; `jour` keeps its value when the result is false.
bool DernierJourOuvre(double date, double& jour)
{
    for (int32_t i = 0; i < 7; ++i)
        if (lap::JourOuvre(std::trunc(date) - i)) {
            jour = std::trunc(date) - i;
            return true;
        }
    return false;
}

void TListeAbsencesPeriode::Remplir(const std::vector<uint32_t>& professeurs)
{
    FLignes.clear();
    // The totals restart with the rows, as AjouterAbsence adds to both.
    FTotalAdministratif = FTotalPersonnel = FTotalRemplace = 0;
    for (uint32_t professeur : professeurs) {
        // The absence numbers are gathered first, so the rows are built once the walk of the
        // absences is over.
        std::vector<uint32_t> absences;
        ParcourirAbsencesDeRessource(GenreRessource::Professeur, professeur, [&] {
            absences.push_back(XiNumeroCourant(AbsenceCourante()));
            return uint8_t(0);
        });
        for (uint32_t absence : absences)
            AjouterAbsence(absence);
    }
    // Sorts the new rows by the column used before. The index is valid for the names: Trier
    // refuses the last column and turns an unknown name into 0. Trier sets FIndexTri again from
    // the name, so the -1 does not outlast this call.
    const int32_t index = FIndexTri;
    FIndexTri = -1;
    Trier(NomsColonnesListeAbsences()[size_t(index)]);
}

// Adds one absence row, then a hidden row for each touched course occurrence that has substitutes.
// Adds nothing when the absence has no place left in the period.
void TListeAbsencesPeriode::AjouterAbsence(uint32_t absence)
{
    const uint32_t d = lap::PlacesParJour();
    const double o = lap::Origine();
    const uint32_t debutAbsence = PlaceDebutAbsence(absence), finAbsence = PlaceFinAbsence(absence);
    const double debutPeriode = std::trunc(DateDebutPeriode()), finPeriode = std::trunc(DateFinPeriode());
    // The integer divisions give whole days, compared here with the whole days of the period; an
    // absence that ends the day before or begins the day after is left out.
    if (o + finAbsence / d < debutPeriode || o + debutAbsence / d > finPeriode)
        return;
    double premier = 0, dernier = 0;
    if (!PremierJourOuvre(debutPeriode, premier) || !DernierJourOuvre(finPeriode, dernier))
        return;
    // Clips the absence to the worked ends of the period, both places included. With 20 places a
    // day, a first worked day 3 and a last one 7, the bounds are 3 * 20 = 60 and (7 + 1) * 20 - 1
    // = 159, so an absence over 50..200 becomes 60..159. The subtraction is done signed because
    // the period may begin before the origin.
    const int64_t s = std::max<int64_t>(int64_t(premier - o) * d, debutAbsence);
    const int64_t f = std::min<int64_t>(int64_t(dernier - o + 1) * d - 1, finAbsence);
    // Empty when, for example, the absence lies wholly in the unworked days before the first
    // worked one.
    if (s > f || f < 0)
        return;

    const uint32_t professeur = RessourceAbsence(absence);
    const uint32_t motif = MotifDeAbsence(absence);
    const bool personnel = StatutMotifAbsence(motif) == StatutMotifPersonnel;
    TLigneListeAbsences a;
    NomRessource(GenreAbsence(absence), professeur, 3, a.NomAbsent, 0);
    a.NomAbsent = PremiersCaracteres(a.NomAbsent, 46);
    a.Visible = true;
    a.Motif = motif;
    a.Debut = int32_t(s);
    a.Fin = int32_t(f);
    a.Ressource = professeur;
    a.Absence = absence;
    // Below the keys of the course rows, which start at 0, so that the absence stays above its
    // courses.
    a.CleTriCours = -1;
    FLignes.push_back(a);
    // The size after the insertion is the row's 1-based number. The row is its own parent, which
    // gives the whole block one LigneParent to be grouped by.
    const size_t ligneAbsence = FLignes.size();
    FLignes.back().LigneParent = uint32_t(ligneAbsence);

    InfosDeLAbsence(absence)->ParcourirCoursTouches(
        [&](const TInfosCoursSurAbsence& e, uint32_t) -> uint32_t {
            TCours* c = TableCoursCourante();
            // A father course adds neither a row nor time to the absence.
            if (c->Parente == ParenteCours::Pere)
                return 0;
            const uint32_t cours = CoursCourant();
            // One occurrence is one week of the course, so the substitutes are sought in that week
            // alone.
            const TypeDomaineHebdomadaire semaine = TypeDomaineHebdomadaire::DeA(e.Semaine, e.Semaine);
            // Adds up the whole length of the substitutes, reduced courses left out: two
            // substitutes of 2 and 4 places give 6.
            const uint32_t r = TOutilSubstitut::DureeDesSubstituts(cours, semaine, TOutilSubstitut::SansReduits);
            // The time lost goes entirely to one side, by the status of the absence's reason; the
            // other is 0.
            const uint32_t p = personnel ? e.NombrePlaces : 0, ad = personnel ? 0 : e.NombrePlaces;
            if (r != 0) {
                TLigneListeAbsences l;
                l.LigneCours = true;
                l.CoursCoEnseigne = c->StatutCours == StatutCours::Enseignement && c->Parente == ParenteCours::Simple &&
                                    c->CoEnseignement != 0;
                // Read by position and not through a kept reference, since adding rows can move
                // the vector's memory.
                l.NomAbsent = FLignes[ligneAbsence - 1].NomAbsent;
                l.Motif = motif;
                l.Debut = int32_t(PlaceCalendaire(e.PremierePlace, e.Semaine));
                // Fin is the last place taken, hence the -1: 4 places from place 10 end at 13.
                l.Fin = int32_t(PlaceCalendaire(e.PremierePlace + e.NombrePlaces - 1, e.Semaine));
                l.PlacesRemplacees = r;
                l.PlacesPersonnelles = p;
                l.PlacesAdministratives = ad;
                l.Ressource = professeur;
                l.Cours = cours;
                l.Absence = absence;
                l.Semaines = semaine;
                l.LigneParent = uint32_t(ligneAbsence);
                FLignes.push_back(std::move(l));
            }
            // Taken after the insertion above, which could have left an earlier reference
            // dangling.
            TLigneListeAbsences& parent = FLignes[ligneAbsence - 1];
            parent.PlacesPersonnelles += p;
            parent.PlacesAdministratives += ad;
            parent.PlacesRemplacees += r;
            if (r != 0)
                parent.Deployable = true;
            // The same amounts as in the absence row, so each total equals the sum over the
            // absence rows; adding the course rows as well would count the replaced occurrences
            // twice.
            FTotalAdministratif += ad;
            FTotalPersonnel += p;
            FTotalRemplace += r;
            return 0;
        },
        uint8_t(1u << StatutCours::Enseignement), uint32_t(std::max<int64_t>(s, 0)), uint32_t(f));
}

int32_t TListeAbsencesPeriode::CleDeTri(const TLigneListeAbsences& l, int32_t index) const
{
    switch (index) {
    // Teachers and reasons by rank: Trier reads their indexes once.
    case ColonneListeAbsences::Dates:
        return l.Debut;
    case ColonneListeAbsences::Statut:
        // Administrative absences come before personal ones.
        return StatutMotifAbsence(l.Motif) == StatutMotifPersonnel ? 1 : 0;
    case ColonneListeAbsences::HeuresAdmistratives:
        return int32_t(l.PlacesAdministratives);
    case ColonneListeAbsences::HeuresPersonnelles:
        return int32_t(l.PlacesPersonnelles);
    case ColonneListeAbsences::HeuresTotales:
        return int32_t(l.PlacesAdministratives + l.PlacesPersonnelles);
    case ColonneListeAbsences::HeuresRemplacees:
        return int32_t(l.PlacesRemplacees);
    default:
        return 0;
    }
}

// Writes the keys that Affichage compares and leaves the rows where they are.
bool TListeAbsencesPeriode::Trier(const std::string& colonne)
{
    const auto& noms = NomsColonnesListeAbsences();
    if (colonne == noms[ColonneListeAbsences::Remplacant])
        return false;
    const auto it = std::find(noms.begin(), noms.end(), colonne);
    FIndexTri = it == noms.end() ? 0 : int32_t(it - noms.begin());
    // The ranks of teachers and reasons read once for the whole walk.
    std::unordered_map<uint32_t, int32_t> rangs;
    // One table of ranks is enough because a single column is sorted per call. Ranks start at 1 in
    // index order: records 12, 7, 30 get 1, 2, 3. A number missing from the index gets 0 and comes
    // first.
    auto rangDans = [&](const cadre::Table& table, uint32_t numero) {
        if (rangs.empty()) {
            int32_t rang = 0;
            for (uint32_t n : cadre::NumerosDansIndex(table, 3))
                rangs[n] = ++rang;
        }
        const auto r = rangs.find(numero);
        return r == rangs.end() ? 0 : r->second;
    };
    auto cle = [&](const TLigneListeAbsences& l) {
        if (FIndexTri == ColonneListeAbsences::NomProfesseur)
            return rangDans(TableProfesseur, l.Ressource);
        if (FIndexTri == ColonneListeAbsences::Motif)
            return rangDans(TableMotifAbsence, l.Motif);
        return CleDeTri(l, FIndexTri);
    };
    for (TLigneListeAbsences& l : FLignes)
        if (!l.LigneCours) {
            l.CleTri = cle(l);
            l.CleTriCours = -1;
        }
    for (TLigneListeAbsences& l : FLignes)
        if (l.LigneCours) {
            // The course takes its absence's key, so the block moves as one, and keeps its own
            // value to be ordered inside it. By replaced hours, an absence of 6 places with
            // courses of 4 and 2 gives the pairs (6, -1), (6, 2), (6, 4).
            l.CleTri = FLignes[l.LigneParent - 1].CleTri;
            l.CleTriCours = cle(l);
        }
    return true;
}

std::vector<size_t> TListeAbsencesPeriode::Affichage() const
{
    std::vector<size_t> ordre(FLignes.size());
    std::iota(ordre.begin(), ordre.end(), size_t(0));
    // Hidden rows go to the end, so the first NombreLignesAffichees() indexes are what is shown.
    // LigneParent is compared before CleTriCours, or the courses of two absences with equal keys
    // would mix. Rows of one block share name and absence, so after CleTriCours the start and then
    // the course number decide.
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t x, size_t y) {
        const TLigneListeAbsences &a = FLignes[x], &b = FLignes[y];
        if (a.Visible != b.Visible)
            return a.Visible;
        if (a.CleTri != b.CleTri)
            return a.CleTri < b.CleTri;
        if (a.LigneParent != b.LigneParent)
            return a.LigneParent < b.LigneParent;
        if (a.CleTriCours != b.CleTriCours)
            return a.CleTriCours < b.CleTriCours;
        if (const int32_t n = ComparerChainesSansCasse(a.NomAbsent, b.NomAbsent))
            return n < 0;
        if (a.Debut != b.Debut)
            return a.Debut < b.Debut;
        if (a.Absence != b.Absence)
            return a.Absence < b.Absence;
        return a.Cours < b.Cours;
    });
    return ordre;
}

size_t TListeAbsencesPeriode::NombreLignesAffichees() const
{
    return size_t(std::count_if(FLignes.begin(), FLignes.end(), [](const TLigneListeAbsences& l) { return l.Visible; }));
}

// `position` refers to the order Affichage gives now. Positions outside the visible rows, course
// rows and absences without course rows are ignored.
void TListeAbsencesPeriode::DeplierReplier(size_t position)
{
    const std::vector<size_t> ordre = Affichage();
    if (position >= ordre.size() || position >= NombreLignesAffichees())
        return;
    TLigneListeAbsences& a = FLignes[ordre[position]];
    if (a.LigneCours || !a.Deployable)
        return;
    const bool montrer = !a.Deployee;
    // The absence row shares this LigneParent, so the LigneCours test is what keeps it visible
    // when folding. The keys do not change, but an order obtained earlier from Affichage is out of
    // date afterwards.
    for (TLigneListeAbsences& l : FLignes)
        if (l.LigneCours && l.LigneParent == a.LigneParent)
            l.Visible = montrer;
    a.Deployee = montrer;
}

std::string TexteDuree(uint32_t places) { return TOutilDuree::NombreDePasEnChaine(double(places)); }

std::string TexteDureeOuTiret(uint32_t places) { return places == 0 ? std::string("-") : TexteDuree(places); }

std::string TexteDatesLigneAbsence(const TLigneListeAbsences& l)
{
    const int32_t d = int32_t(lap::PlacesParJour());
    // Negative places are brought to 0 so that the division and the remainder below stay in range.
    const int32_t s = std::max(l.Debut, 0), f = std::max(l.Fin, 0);
    const std::string debut = TexteHoraire(0, s % d), fin = TexteHoraire(1, f % d);
    const double o = lap::Origine();
    // Within one day, the full date is followed by both times: with 20 places a day, 45..58 is day
    // 2, from place 5 to place 18. Over several days the first date shows day and month, and the
    // last one the full date.
    if (s / d == f / d)
        return DateToStr(o + s / d) + " " + TraduireCle("FicLsAbsStrde") + " " + debut + " " + TraduireCle("FicLsAbsStrAAccent") + " " + fin;
    const std::string sep(1, FormatSettings().DateSeparator);
    return FormatDateTime("dd", o + s / d) + sep + FormatDateTime("mm", o + s / d) + " " +
           TraduireCle("FicLsAbsStrAAccent") + " " + debut + " " + TraduireCle("FicLsAbsStrAu") + " " + DateToStr(o + f / d) + " " +
           TraduireCle("FicLsAbsStrAAccent") + " " + fin;
}

// An absence row has course 0 and so an empty text; a course row asks for the week of its own
// occurrence.
std::string TexteRemplacantLigne(const TLigneListeAbsences& l)
{
    return l.Cours ? TOutilSubstitut::TexteRemplacement(l.Cours, l.Semaines) : std::string();
}
