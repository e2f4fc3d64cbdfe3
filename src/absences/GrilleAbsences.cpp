/*
 * Keeps one grid of the absences of a set of teachers, a row per chosen week and a column per
 * place of the seven-day week. ConstruireGrilleAbsences fills it teacher by teacher, the column
 * queries sum it up over the rows, and SaisirAbsenceSurGrille cuts the absences found in its
 * cells, adds the new ones and rebuilds it. Cutting and re-entering work on the current record of
 * the absence table, so the order of calls matters: what is needed from an absence is read before
 * it is removed, and an added absence is entered in the cells while it is still current.
 */
#include "absences/GrilleAbsences.h"
#include "model/courses/LectureCours.h"

#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/InfosAbsences.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "datafile/Xi.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/WinMatiere.h"
#include "model/records/DonneesRessources.h"
#include "model/records/GenresRessources.h"
#include "model/records/Professeurs.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace {

using S = TypeDomaineHebdomadaire;

// The single grid shared by every function here. Rebuilding it destroys the cells, so a pointer
// from CelluleGrilleAbsences must not be kept across CreerGrilleAbsences or
// ConstruireGrilleAbsences.
std::vector<std::vector<TCelluleAbsences>>& LignesGrilleAbsences()
{
    static std::vector<std::vector<TCelluleAbsences>> lignes;
    return lignes;
}

constexpr int32_t CodePlusieurs = CodeRemplacementPlace::Plusieurs;

// The ligne-th week of the set (from 1), 0 beyond.
int32_t NiemeSemaine(const S& semaines, uint32_t ligne)
{
    uint32_t rang = 0;
    for (int32_t w = 1; w <= 52; ++w)
        if (semaines.Contient(w) && ++rang == ligne)
            return w;
    return 0;
}

// Keeps the list ascending and without duplicates. The removal from the grid and RetirerPlaces
// search the cells' absences by bisection and would miss entries in an unsorted list.
void InsererTrie(std::vector<uint32_t>& liste, uint32_t valeur)
{
    const auto it = std::lower_bound(liste.begin(), liste.end(), valeur);
    if (it == liste.end() || *it != valeur)
        liste.insert(it, valeur);
}

// The week place of a column of the seven-day week; false on a day not worked.
bool PlaceOuvreeDeColonne(uint32_t colonne, uint32_t& place)
{
    bool ok = false;
    place = PlaceOuvreeDansSemaine(colonne, ok);
    return ok;
}

// The substitute courses of the courses the absence touches between the calendar places, each with the
// weeks of the touched occurrences.
std::map<uint32_t, S> SubstitutsDeAbsence(uint32_t absence, uint32_t debut, uint32_t fin)
{
    std::map<uint32_t, S> substituts;
    const auto infos = InfosDeLAbsence(absence);
    if (!infos)
        return substituts;
    for (const TInfosAbsences::TEntree& e : infos->CoursTouches()) {
        // Both ends are inclusive: a course starting at place 10 with 4 places ends at 10 + 4 - 1
        // = 13, so it is touched by a range starting at its last place and not by one starting
        // just after it.
        const uint32_t premiere = PlaceCalendaire(e.Infos.PremierePlace, e.Infos.Semaine);
        const uint32_t derniere = PlaceCalendaire(e.Infos.PremierePlace + e.Infos.NombrePlaces - 1, e.Infos.Semaine);
        if (derniere < debut || premiere > fin)
            continue;
        S semaine;
        semaine.Inclure(e.Infos.Semaine);
        for (uint32_t s : ListeSubstitutsDuCours(e.Cours, semaine))
            substituts[s].Inclure(e.Infos.Semaine);
    }
    return substituts;
}

// The course the absence meets at a column of the seven-day week in the week, 0 on a day not worked.
int32_t CoursRencontre(const TInfosAbsences& infos, uint32_t colonne, int32_t semaine)
{
    uint32_t place = 0;
    if (!PlaceOuvreeDeColonne(colonne, place))
        return 0;
    // The mask lets through teaching courses only, so a substitute placed there is not taken for
    // the course met.
    return int32_t(infos.CoursALaPlace(place, semaine, uint8_t(1u << StatutCours::Enseignement)));
}

// The reason the cell's absences share; -1 when they differ or when a resource counted there is free (each
// resource has one absence at a place at most).
int32_t MotifDesAbsences(const TCelluleAbsences& c)
{
    // 0 means that no reason has been seen yet, and is also the answer for a cell without absence.
    // With 2 resources counted and a single absence of reason 7, the size 1 is below the counter
    // 2, so the answer is Differents: the other resource is free there.
    int32_t motif = 0;
    for (uint32_t absence : c.Absences) {
        const int32_t m = int32_t(MotifDeAbsence(absence));
        if (motif != 0 && m != motif)
            return MotifGrilleAbsences::Differents;
        motif = m;
    }
    if (motif != 0 && c.Absences.size() < c.Compteur)
        return MotifGrilleAbsences::Differents;
    return motif;
}

// Every absence of the teacher, by first place: (first, last, record).
std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> AbsencesDuProfesseur(uint32_t professeur)
{
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> liste;
    ParcourirAbsencesDeRessource(
        GenreRessource::Professeur, professeur,
        [&] {
            const TAbsence* a = AbsenceCourante();
            liste.emplace_back(uint32_t(a->PlaceDebut), uint32_t(a->PlaceFin), XiNumeroCourant(AbsenceCourante()));
            return uint8_t(0);
        },
        true);
    // ConstruireCellulesRessource relies on this order: it stops at the first absence starting
    // after the week and counts the free places between absences from left to right.
    std::sort(liste.begin(), liste.end());
    return liste;
}

// The courses the absence touches between the calendar places, each with the weeks of those occurrences.
TCoursEtSemaines CoursDeAbsenceEntre(uint32_t absence, uint32_t debut, uint32_t fin)
{
    TCoursEtSemaines cours;
    const auto infos = InfosDeLAbsence(absence);
    if (!infos)
        return cours;
    for (const TInfosAbsences::TEntree& e : infos->CoursTouches()) {
        const uint32_t premiere = PlaceCalendaire(e.Infos.PremierePlace, e.Infos.Semaine);
        const uint32_t derniere = PlaceCalendaire(e.Infos.PremierePlace + e.Infos.NombrePlaces - 1, e.Infos.Semaine);
        if (derniere >= debut && premiere <= fin)
            cours[e.Cours].Inclure(e.Infos.Semaine);
    }
    return cours;
}

// What an entry on the grid gathers while it cuts: the substitutes of the cut parts by resource, to tell the
// user those a new absence lost.
struct TContexteCoupe {
    TResultatSaisieAbsences& Resultat;
    std::map<uint32_t, std::map<uint32_t, S>> SubstitutsCoupes;
};

void RetirerPlaces(int32_t semaine, uint32_t a, uint32_t b, bool collecter, TContexteCoupe& contexte);

bool CoursExiste(uint32_t cours)
{
    TCours c{};
    return LireCours(cours, c);
}

void RetirerSubstituts(const std::map<uint32_t, S>& substituts)
{
    // Existence is asked again just before each withdrawal, because a substitute gathered earlier
    // may have been deleted since, by the removal of an absence or by an earlier turn of this
    // loop.
    for (const auto& [s, semaines] : substituts)
        if (CoursExiste(s))
            EmploiDuTempsParSemaine().RetirerSemainesSubstitut(s, semaines, 0);
}

void AjouterSansDoublon(std::vector<uint32_t>& liste, const std::vector<uint32_t>& ajout)
{
    for (uint32_t c : ajout)
        if (std::find(liste.begin(), liste.end(), c) == liste.end())
            liste.push_back(c);
}

} // namespace

void LibererGrilleAbsences() { LignesGrilleAbsences().clear(); }

void CreerGrilleAbsences(uint32_t nombreLignes)
{
    // Clearing first is what resets the cells: resizing alone would keep the counters and absences
    // of the rows already there.
    LibererGrilleAbsences();
    auto& lignes = LignesGrilleAbsences();
    lignes.resize(nombreLignes);
    for (auto& ligne : lignes) {
        ligne.resize(NombreColonnesGrilleAbsences());
        for (auto& cellule : ligne)
            cellule.Absences.reserve(5);
    }
}

uint32_t NombreLignesGrilleAbsences() { return uint32_t(LignesGrilleAbsences().size()); }

uint32_t NombreColonnesGrilleAbsences() { return NombrePlacesSemaineCalendaire(); }

// Rows count from 1 and columns from 0. Outside the grid the answer is null, which the loops over
// rows or columns use as their end.
TCelluleAbsences* CelluleGrilleAbsences(uint32_t ligne, uint32_t colonne)
{
    auto& lignes = LignesGrilleAbsences();
    if (ligne == 0 || ligne > lignes.size() || colonne >= lignes[ligne - 1].size())
        return nullptr;
    return &lignes[ligne - 1][colonne];
}

int32_t SemaineDeLigneGrilleAbsences(uint32_t ligne) { return NiemeSemaine(SemainesGrilleAbsences(), ligne); }

// Enters one absence in one cell. `increment` is 1 when the resource is counted there for the
// first time and 0 when it already was, by an overlapping absence or before a cut. The counter is
// raised first because the tests below read it: under 2 means that this resource is alone in the
// cell.
void AjouterALaGrille(const TInfosAbsences* infos, int32_t semaine, uint32_t ligne, uint32_t colonne,
                      uint32_t increment)
{
    TCelluleAbsences* c = CelluleGrilleAbsences(ligne, colonne);
    if (infos == nullptr || c == nullptr)
        return;
    c->Compteur += increment;
    const int32_t motif = int32_t(MotifDeAbsence(infos->Absence()));
    if (c->Motif != 0)
        c->Motif = c->Motif == motif ? motif : MotifGrilleAbsences::Differents;
    else
        c->Motif = c->Compteur < 2 ? motif : MotifGrilleAbsences::Differents;
    const int32_t rencontre = semaine > 0 ? CoursRencontre(*infos, colonne, semaine) : 0;
    // A second resource turns the course into Plusieurs even when it meets the same one, and also
    // when it meets none while the cell already had a course. The replacement code below follows
    // the same rule.
    if (rencontre != 0)
        c->Cours = c->Compteur < 2 ? rencontre : CodePlusieurs;
    else if (c->Compteur > 1 && c->Cours != 0)
        c->Cours = CodePlusieurs;
    uint32_t place = 0;
    const int32_t e = PlaceOuvreeDeColonne(colonne, place) ? infos->CodeRemplacementALaPlace(place, semaine) : 0;
    if (e != 0)
        c->Code = c->Compteur < 2 ? e : CodePlusieurs;
    else if (c->Compteur > 1 && c->Code != 0)
        c->Code = CodePlusieurs;
    InsererTrie(c->Absences, infos->Absence());
    // Put back after a cut, the resource was counted before: the rule on the counter alone would see the
    // other resources as differing even when they share the reason.
    if (increment == 0)
        c->Motif = MotifDesAbsences(*c);
}

// Counts a resource as present on the columns, both ends included. It brings no reason of its own,
// so a reason already in the cell no longer holds for all the resources counted there and becomes
// Differents.
void CompterPlacesLibres(uint32_t ligne, uint32_t premiere, uint32_t derniere)
{
    for (uint32_t colonne = premiere; colonne <= derniere; ++colonne) {
        TCelluleAbsences* c = CelluleGrilleAbsences(ligne, colonne);
        if (c == nullptr)
            return;
        ++c->Compteur;
        if (c->Motif != 0)
            c->Motif = MotifGrilleAbsences::Differents;
        if (c->Compteur > 1 && c->Cours > 0)
            c->Cours = CodePlusieurs;
    }
}

void RetirerAbsenceCouranteDeLaGrille()
{
    TAbsence* courante = AbsenceCourante();
    if (courante == nullptr)
        return;
    const uint32_t absence = XiNumeroCourant(courante);
    // The whole grid is searched instead of the weeks of the record, so each trace of the absence
    // goes. The record itself is not touched: the caller removes it from the table afterwards.
    auto& lignes = LignesGrilleAbsences();
    for (uint32_t r = 1; r <= lignes.size(); ++r) {
        const int32_t semaine = SemaineDeLigneGrilleAbsences(r);
        for (uint32_t colonne = 0; colonne < lignes[r - 1].size(); ++colonne) {
            TCelluleAbsences& c = lignes[r - 1][colonne];
            const auto it = std::lower_bound(c.Absences.begin(), c.Absences.end(), absence);
            if (it == c.Absences.end() || *it != absence)
                continue;
            c.Absences.erase(it);
            // Code and course were merged from several absences and cannot be undone by
            // subtraction, so they are computed again from the absences that remain in the cell.
            c.Code = 0;
            c.Cours = 0;
            uint32_t place = 0;
            const bool ouvre = PlaceOuvreeDeColonne(colonne, place);
            for (uint32_t autre : c.Absences) {
                const int32_t d = ouvre && semaine != 0
                                      ? TInfosAbsences::CodeRemplacementAbsenceALaPlace(autre, place, semaine)
                                      : 0;
                if (d > 0)
                    c.Code = c.Code == 0 ? d : (c.Code != d ? CodePlusieurs : c.Code);
                const auto infos = semaine != 0 ? InfosDeLAbsence(autre) : nullptr;
                const int32_t rencontre = infos ? CoursRencontre(*infos, colonne, semaine) : 0;
                // The course is kept only while a single resource is counted and its absences
                // agree on it. The counter is not lowered by the removal, so a cell with 2
                // resources gives Plusieurs even with one absence left.
                if (rencontre != 0)
                    c.Cours = c.Compteur < 2 && (c.Cours == 0 || c.Cours == rencontre) ? rencontre : CodePlusieurs;
            }
            // The resource of the absence stays counted, now free there.
            c.Motif = MotifDesAbsences(c);
        }
    }
}

bool PlagesDuCoursRencontre(uint32_t ligne, uint32_t colonne, uint32_t& premiere, uint32_t& derniere)
{
    const TCelluleAbsences* c = CelluleGrilleAbsences(ligne, colonne);
    const uint32_t parJour = uint32_t(std::max(InfosBase().NombrePlacesParJour, 0));
    if (c == nullptr || c->Cours <= 0 || c->Cours == CodePlusieurs || parJour == 0)
        return false;
    const int32_t cours = c->Cours;
    // The search stays within the day: with 10 places per day, column 23 gives the day 20 to 29.
    // Comparing with these bounds before stepping also keeps the unsigned column from going below
    // 0. The two results are written only when the answer is true.
    const uint32_t debutJour = colonne - colonne % parJour, finJour = debutJour + parJour - 1;
    auto meme = [&](uint32_t k) {
        const TCelluleAbsences* autre = CelluleGrilleAbsences(ligne, k);
        return autre != nullptr && autre->Cours == cours;
    };
    premiere = derniere = colonne;
    while (premiere > debutJour && meme(premiere - 1))
        --premiere;
    while (derniere < finJour && meme(derniere + 1))
        ++derniere;
    return true;
}

// The first row sets the reason and the others must equal it, a row without absence (reason 0)
// included: reason 4 in one week and none in the next gives Differents.
int32_t MotifCommunALaPlace(uint32_t colonne)
{
    int32_t motif = 0;
    for (uint32_t r = 1; r <= NombreLignesGrilleAbsences(); ++r) {
        const TCelluleAbsences* c = CelluleGrilleAbsences(r, colonne);
        if (c == nullptr)
            break;
        if (r == 1)
            motif = c->Motif;
        else if (c->Motif != motif)
            return MotifGrilleAbsences::Differents;
    }
    return motif;
}

int32_t CodeCommunALaPlace(uint32_t colonne, uint32_t cours)
{
    int32_t premier = 0;
    uint32_t place = 0;
    const bool ouvre = PlaceOuvreeDeColonne(colonne, place);
    for (uint32_t r = 1; r <= NombreLignesGrilleAbsences(); ++r) {
        const TCelluleAbsences* c = CelluleGrilleAbsences(r, colonne);
        if (c == nullptr)
            break;
        int32_t code = c->Code;
        // A cell without a stored code may still have a substitution of the course in that week,
        // so the course itself is asked, on worked days only.
        if (code == 0 && ouvre)
            code = TInfosAbsences::CodeRemplacement(cours, place, SemaineDeLigneGrilleAbsences(r));
        if (r == 1)
            premier = code;
        else if (premier == 0 && code != 0)
            return CodePlusieurs;
    }
    return premier;
}

uint32_t RessourceAbsenteALaPlace(uint32_t colonne)
{
    uint32_t ressource = 0;
    for (uint32_t r = 1; r <= NombreLignesGrilleAbsences(); ++r) {
        const TCelluleAbsences* c = CelluleGrilleAbsences(r, colonne);
        if (c == nullptr)
            break;
        // Resources counted free there are not absent.
        const size_t absents = c->Absences.size();
        // Two absences in one cell end the search at once. A resource absent in a later week but
        // not in the first gives Plusieurs too, since the weeks do not agree. The code is returned
        // as an unsigned number, so it has to be compared after the same conversion.
        if (absents >= 2)
            return uint32_t(CodePlusieurs);
        if (absents == 1) {
            if (r > 1 && ressource == 0)
                return uint32_t(CodePlusieurs);
            if (r == 1 && !c->Absences.empty())
                ressource = RessourceAbsence(c->Absences.front());
        }
    }
    return ressource;
}

bool AjouterEtAppliquerAbsence(uint8_t genre, uint32_t ressource, uint32_t motif, uint32_t debut, uint32_t fin)
{
    return AjouterAbsenceEtAppliquer(debut, fin, motif, ressource, genre);
}

// The inverse of SemaineDeLigneGrilleAbsences: with weeks 3, 5 and 8 chosen, week 5 is row 2, and
// week 4 gives 0, which is no row.
uint32_t LigneDeSemaineGrilleAbsences(int32_t semaine)
{
    const S& semaines = SemainesGrilleAbsences();
    if (semaine < 1 || semaine > 52 || !semaines.Contient(semaine))
        return 0;
    uint32_t ligne = 0;
    for (int32_t w = 1; w <= semaine; ++w)
        ligne += semaines.Contient(w) ? 1 : 0;
    return ligne;
}

void InscrireAbsenceCourante()
{
    TAbsence* courante = AbsenceCourante();
    const uint32_t parSemaine = NombrePlacesSemaineCalendaire();
    if (courante == nullptr || parSemaine == 0)
        return;
    const uint32_t absence = XiNumeroCourant(courante);
    const uint32_t debut = courante->PlaceDebut, fin = courante->PlaceFin;
    const auto infos = InfosDeLAbsence(absence);
    if (!infos)
        return;
    // With 100 places per week, an absence from 250 to 310 covers weeks 250 / 100 + 1 = 3 to 310 /
    // 100 + 1 = 4: columns 50 to 99 of the first and 0 to 10 of the second. Weeks that are not
    // chosen have no row and are passed over.
    for (int32_t w = int32_t(debut / parSemaine) + 1; w <= int32_t(fin / parSemaine) + 1 && w <= 52; ++w) {
        const uint32_t ligne = LigneDeSemaineGrilleAbsences(w);
        if (ligne == 0)
            continue;
        const uint32_t premiere = parSemaine * uint32_t(w - 1), derniere = premiere + parSemaine - 1;
        // Entered with increment 0, because the removal left the resource counted in these cells.
        // On a grid where its teacher was not yet counted, the counters would be too low.
        for (uint32_t p = std::max(debut, premiere); p <= std::min(fin, derniere); ++p)
            AjouterALaGrille(infos.get(), w, ligne, p - premiere, 0);
    }
}

// Goes through each chosen week from left to right so that the teacher is counted once per column,
// absent or free. With 100 places and absences 10 to 19 and 15 to 24, columns 0 to 9 are counted
// free, 10 to 19 absent, 15 to 19 entered again without counting, 20 to 24 absent and 25 to 99
// free.
void ConstruireCellulesRessource(uint32_t professeur)
{
    const uint32_t parSemaine = NombrePlacesSemaineCalendaire();
    if (parSemaine == 0)
        return;
    const auto absences = AbsencesDuProfesseur(professeur);
    const S& semaines = SemainesGrilleAbsences();
    uint32_t ligne = 0;
    for (int32_t w = 1; w <= 52; ++w) {
        if (!semaines.Contient(w))
            continue;
        ++ligne;
        const uint32_t premiere = parSemaine * uint32_t(w - 1), derniere = premiere + parSemaine - 1;
        // l: the first place of the week not yet counted for the teacher.
        uint32_t l = 0;
        for (const auto& [debut, fin, absence] : absences) {
            if (debut > derniere)
                break;
            if (fin < premiere)
                continue;
            const uint32_t m = std::max(debut, premiere) - premiere, n = std::min(fin, derniere) - premiere;
            if (l < m)
                CompterPlacesLibres(ligne, l, m - 1);
            const auto infos = InfosDeLAbsence(absence);
            // Places an overlapping absence of the teacher already counted are not counted twice.
            for (uint32_t p = m; p <= n; ++p)
                AjouterALaGrille(infos.get(), w, ligne, p, p >= l ? 1 : 0);
            l = std::max(l, n + 1);
        }
        if (l < parSemaine)
            CompterPlacesLibres(ligne, l, parSemaine - 1);
    }
}

void ConstruireGrilleAbsences(const std::vector<uint32_t>& professeurs)
{
    const S semaines = SemainesGrilleAbsences();
    uint32_t nombre = 0;
    for (int32_t w = 1; w <= 52; ++w)
        nombre += semaines.Contient(w) ? 1 : 0;
    // The rows must match the chosen weeks one for one, as the rows are turned back into weeks by
    // their rank in the same set.
    CreerGrilleAbsences(nombre);
    for (uint32_t professeur : professeurs)
        ConstruireCellulesRessource(professeur);
}

int64_t PremierePlaceOuvreeApres(uint32_t place, int32_t semaine)
{
    const uint32_t parSemaine = NombrePlacesSemaineCalendaire();
    if (parSemaine == 0)
        return -1;
    const int32_t w = std::clamp(semaine, 1, 52);
    // The week is brought into 1 to 52 and the place into the week. The search for a worked place
    // may still leave the week, which SaisirAbsenceSurGrille allows for by comparing both ends.
    return PlaceOuvreeOuSuivante(parSemaine * uint32_t(w - 1) + std::min(place, parSemaine - 1));
}

int64_t DernierePlaceOuvreeAvant(uint32_t place, int32_t semaine)
{
    const uint32_t parSemaine = NombrePlacesSemaineCalendaire();
    if (parSemaine == 0)
        return -1;
    const int32_t w = std::clamp(semaine, 1, 52);
    return PlaceOuvreeOuPrecedente(parSemaine * uint32_t(w - 1) + std::min(place, parSemaine - 1));
}

void RecalculerEmploiDuTempsPourCours(const TCoursEtSemaines& cours)
{
    // All substitutes are gathered before any is withdrawn: withdrawing while listing would change
    // the lists still to be read, and a substitute found through several courses or weeks is
    // handled once with all its weeks.
    std::map<uint32_t, S> substituts;
    for (const auto& [c, semaines] : cours) {
        if (!CoursExiste(c))
            continue;
        for (int32_t w = 1; w <= 52; ++w) {
            if (!semaines.Contient(w))
                continue;
            S semaine;
            semaine.Inclure(w);
            for (uint32_t s : ListeSubstitutsDuCours(c, semaine))
                substituts[s].Inclure(w);
        }
    }
    RetirerSubstituts(substituts);
}

namespace {

// Cuts the places `a` to `b` of the week, both included, out of the current absence. The record is
// removed whole and what lies before and after the cut is added again as new absences: 100 to 200
// cut from 130 to 150 leaves 100 to 129 and 151 to 200. The current record is therefore no longer
// the one it was called on.
void RetirerPlacesCourante(int32_t semaine, uint32_t a, uint32_t b, bool collecter, TContexteCoupe& contexte)
{
    TAbsence* courante = AbsenceCourante();
    const uint32_t parSemaine = NombrePlacesSemaineCalendaire();
    if (courante == nullptr || parSemaine == 0 || semaine < 1 || semaine > 52)
        return;
    if (b < a)
        std::swap(a, b);
    a = std::min(a, parSemaine - 1);
    b = std::min(b, parSemaine - 1);
    const uint32_t p1 = parSemaine * uint32_t(semaine - 1) + a, p2 = parSemaine * uint32_t(semaine - 1) + b;
    const uint32_t absence = XiNumeroCourant(courante);
    // The record is packed: its fields are copied out before any use by reference.
    const uint32_t debut = courante->PlaceDebut, fin = courante->PlaceFin, motif = courante->Motif;
    const uint32_t ressource = courante->Ressource;
    const uint8_t genre = courante->Genre;
    if (p2 < debut || p1 > fin)
        return;
    // Comes before RetirerAbsence because it finds the absence through the current record, which
    // the removal takes away.
    RetirerAbsenceCouranteDeLaGrille();
    const uint32_t debutCoupe = std::max(debut, p1), finCoupe = std::min(fin, p2);
    // The substitutes and the courses are read from the absence, so both must be gathered before
    // it is removed.
    const std::map<uint32_t, S> substituts = SubstitutsDeAbsence(absence, debutCoupe, finCoupe);
    auto& coupes = contexte.SubstitutsCoupes[ressource];
    // Inserting leaves the entry of a substitute that an earlier cut already noted. That is enough
    // here: only the course numbers are read when the lost replacements are looked for.
    coupes.insert(substituts.begin(), substituts.end());
    const TCoursEtSemaines cours = collecter ? CoursDeAbsenceEntre(absence, debutCoupe, finCoupe) : TCoursEtSemaines{};
    std::vector<uint32_t> nonRemis;
    if (!RetirerAbsence(absence, false, &nonRemis))
        AjouterSansDoublon(contexte.Resultat.CoursNonRemis, nonRemis);
    if (collecter)
        RecalculerEmploiDuTempsPourCours(cours);
    if (debut < p1) {
        // `p1` is above `debut`, so subtracting 1 cannot wrap below 0. The end goes back to a
        // worked place; if that falls before the start, no worked place is left on this side and
        // nothing is added.
        const int64_t l = PlaceOuvreeOuPrecedente(p1 - 1);
        if (l >= int64_t(debut) &&
            AjouterAbsenceEtAppliquer(debut, uint32_t(l), motif, ressource, genre))
            InscrireAbsenceCourante();
    }
    if (p2 < fin) {
        const int64_t f = PlaceOuvreeOuSuivante(p2 + 1);
        // The sign is tested first because a negative answer means that no worked place was found
        // and must not be converted to an unsigned place.
        if (f >= 0 && f <= int64_t(fin) &&
            AjouterAbsenceEtAppliquer(uint32_t(f), fin, motif, ressource, genre))
            InscrireAbsenceCourante();
    }
}

void RetirerPlaces(int32_t semaine, uint32_t a, uint32_t b, bool collecter, TContexteCoupe& contexte)
{
    const uint32_t parSemaine = NombrePlacesSemaineCalendaire();
    const uint32_t ligne = LigneDeSemaineGrilleAbsences(semaine);
    if (ligne == 0 || parSemaine == 0)
        return;
    if (b < a)
        std::swap(a, b);
    // Never past the cells of the row.
    b = std::min(b, parSemaine - 1);
    const uint32_t premiere = parSemaine * uint32_t(semaine - 1), derniere = premiere + parSemaine - 1;
    for (uint32_t f = a; f <= b; ++f) {
        const TCelluleAbsences* cellule = CelluleGrilleAbsences(ligne, f);
        if (cellule == nullptr)
            break;
        // A copy, because the cut erases the absence from this cell's list and may insert others
        // while the loop runs.
        const std::vector<uint32_t> absences = cellule->Absences;
        for (uint32_t absence : absences) {
            // A cut before may have taken it out already.
            cellule = CelluleGrilleAbsences(ligne, f);
            if (cellule == nullptr || !std::binary_search(cellule->Absences.begin(), cellule->Absences.end(), absence) ||
                !ExisteAbsence(absence))
                continue;
            const uint32_t debut = PlaceDebutAbsence(absence), fin = PlaceFinAbsence(absence);
            if (fin < premiere || debut > derniere)
                continue;
            TAbsence* table = AbsenceCourante();
            // Makes the absence the current record, which RetirerPlacesCourante cuts without being
            // told its number.
            if (table == nullptr || !XiLireArticle(table, absence))
                continue;
            // The range is reduced to the part of the absence within this week and turned into
            // columns. With the week starting at 200 and an absence from 195 to 230, a range of
            // columns 10 to 50 becomes 10 to 30.
            RetirerPlacesCourante(semaine, std::max(a, std::max(debut, premiere) - premiere),
                                  std::min(b, std::min(fin, derniere) - premiere), collecter, contexte);
        }
    }
}

} // namespace

void RetirerPlacesAbsenceCourante(int32_t semaine, uint32_t a, uint32_t b, bool collecter,
                                  TResultatSaisieAbsences& resultat)
{
    // The context lives for this call only: the courses not put back reach the caller through
    // `resultat`, the substitutes noted by the cut are dropped with it.
    TContexteCoupe contexte{resultat, {}};
    RetirerPlacesCourante(semaine, a, b, collecter, contexte);
}

void RetirerPlacesDesAbsences(int32_t semaine, uint32_t a, uint32_t b, bool collecter,
                              TResultatSaisieAbsences& resultat)
{
    TContexteCoupe contexte{resultat, {}};
    RetirerPlaces(semaine, a, b, collecter, contexte);
}

uint32_t MotifSaisi(uint32_t colonne, bool effacer, uint32_t motif)
{
    // 0 stands for erasing. Choosing the reason that the column already shows in all weeks
    // therefore takes it off, while a column of mixed reasons gets the chosen one.
    if (effacer || motif == 0 || MotifCommunALaPlace(colonne) == int32_t(motif))
        return 0;
    return motif;
}

bool PlaceMontreMotif(uint32_t placeSemaine, uint32_t motif)
{
    // Without this test a column free of absences, whose common reason is 0, would seem to show
    // reason 0.
    if (motif == 0)
        return false;
    return MotifCommunALaPlace(PlaceReelleDansSemaine(placeSemaine)) == int32_t(motif);
}

TResultatSaisieAbsences SaisirAbsenceSurGrille(const std::vector<uint32_t>& professeurs, uint32_t a, uint32_t b,
                                               bool effacer, uint32_t motifChoisi)
{
    TResultatSaisieAbsences resultat;
    const uint32_t parSemaine = NombrePlacesSemaineCalendaire();
    if (parSemaine == 0)
        return resultat;
    if (b < a)
        std::swap(a, b);
    a = std::min(a, parSemaine - 1);
    b = std::min(b, parSemaine - 1);
    // The cells hold the absences the entry cuts: they are those of these teachers and no other.
    ConstruireGrilleAbsences(professeurs);
    // Read from the grid, so it needs the build just above. The first column alone decides between
    // adding and erasing for the whole range.
    const uint32_t motif = MotifSaisi(a, effacer, motifChoisi);
    const bool collecter = motif == 0;
    const S semaines = SemainesGrilleAbsences();
    // Runs on each way out from here on, exceptions included, so that the absences are merged and
    // the grid rebuilt even after a partial entry. It holds a reference to the list, which belongs
    // to the caller and outlives it.
    struct TFusion {
        const std::vector<uint32_t>& Professeurs;
        ~TFusion()
        {
            for (uint32_t p : Professeurs) {
                FusionnerAbsencesDeRessource(GenreRessource::Professeur, p);
                MarquerRessourceAMettreAJour(GenreRessource::Professeur, p);
            }
            // The merge joined absences the cells still name apart.
            ConstruireGrilleAbsences(Professeurs);
        }
    } fusion{professeurs};
    // Declared after `fusion` and therefore destroyed before it: the suspension has ended when the
    // absences are merged and the teachers marked.
    TEmploiDuTempsParSemaine::TSuspension suspension(EmploiDuTempsParSemaine());
    for (int32_t w = 1; w <= 52; ++w) {
        if (!semaines.Contient(w))
            continue;
        // A new context for each week, so that a substitute cut in one week is not reported again
        // as lost in the next.
        TContexteCoupe contexte{resultat, {}};
        RetirerPlaces(w, a, b, collecter, contexte);
        if (motif == 0)
            continue;
        const int64_t premiere = PremierePlaceOuvreeApres(a, w), derniere = DernierePlaceOuvreeAvant(b, w);
        // Happens when the range has no worked place in this week: the first one found lies after
        // the range and the last one before it. The cut has been made, but no absence is added.
        if (premiere < 0 || derniere < 0 || premiere > derniere)
            continue;
        for (uint32_t professeur : professeurs) {
            if (!AjouterAbsenceEtAppliquer(uint32_t(premiere), uint32_t(derniere), motif, professeur,
                                           GenreRessource::Professeur))
                continue;
            // The number is read at once, while the absence just added is still the current
            // record.
            const uint32_t nouvelle = XiNumeroCourant(AbsenceCourante());
            InscrireAbsenceCourante();
            // A substitution of the cut absence that the new one no longer has is told to the user.
            bool perdu = false;
            // Looked at after the new absence has been applied, when a substitute that still
            // exists counts as kept. A teacher without any cut gets an empty list here and so
            // reports no loss.
            for (const auto& [s, sem] : contexte.SubstitutsCoupes[professeur])
                perdu = perdu || !CoursExiste(s);
            if (perdu)
                resultat.RemplacementsSupprimes.push_back(
                    {nouvelle, NomCompletProfesseur(professeur, 2), professeur,
                     TexteDatesAbsence(uint32_t(premiere), uint32_t(derniere)), w, uint32_t(premiere)});
        }
    }
    return resultat;
}

// Removes the absences that start between the two places; one that started earlier stays, even if
// it reaches into the range. The numbers are collected first so that no record is deleted during
// the walk over the table.
std::vector<uint32_t> SupprimerAbsencesProfesseurEntre(uint32_t professeur, uint32_t debut, uint32_t fin)
{
    std::vector<uint32_t> absences;
    ParcourirAbsencesDeRessource(
        GenreRessource::Professeur, professeur,
        [&] {
            const TAbsence* a = AbsenceCourante();
            if (a->PlaceDebut >= debut && a->PlaceDebut <= fin)
                absences.push_back(XiNumeroCourant(AbsenceCourante()));
            return uint8_t(0);
        },
        true);
    std::vector<uint32_t> nonRemis;
    std::map<uint32_t, S> substituts;
    {
        TEmploiDuTempsParSemaine::TSuspension suspension(EmploiDuTempsParSemaine());
        for (uint32_t absence : absences) {
            // Read before the absence is removed, with the weeks united when several absences
            // share a substitute. The substitutes are withdrawn once all absences are gone, still
            // within the suspension.
            for (const auto& [s, semaines] : SubstitutsDeAbsence(absence, 0, UINT32_MAX))
                substituts[s] = substituts[s] | semaines;
            std::vector<uint32_t> liste;
            if (!RetirerAbsence(absence, true, &liste))
                AjouterSansDoublon(nonRemis, liste);
        }
        RetirerSubstituts(substituts);
    }
    MarquerRessourceAMettreAJour(GenreRessource::Professeur, professeur);
    return nonRemis;
}

std::vector<uint32_t> SupprimerAbsencesDesProfesseurs(const std::vector<uint32_t>& professeurs)
{
    std::vector<uint32_t> nonRemis;
    for (uint32_t p : professeurs)
        AjouterSansDoublon(nonRemis, SupprimerAbsencesProfesseurEntre(p, 0, UINT32_MAX));
    return nonRemis;
}

std::string MessageCoursNonRemis(const std::vector<uint32_t>& cours)
{
    if (cours.empty())
        return {};
    std::string texte = "Les cours suivants n'ont pas pu être remis à leur place\u00A0:";
    for (uint32_t numero : cours) {
        texte += "\n- cours n°\u00A0" + std::to_string(IdentCours(numero));
        // The identity number of the course is given in any case, its subject only when the record
        // can be read.
        if (TCours c{}; LireCours(numero, c))
            texte += " (" + LibelleMatiere(c.Matiere) + ")";
    }
    return texte;
}

// ---- Fortnight colours ----

uint8_t GenreDeSemaine(int32_t semaine)
{
    const TypeInfosBase& infos = InfosBase();
    // Tested first, so that the sets are not asked about a week above 55. Q2 is then asked before
    // Q1, so a week found in both gives 1; a week in neither gives 3.
    if (semaine > 55)
        return 3;
    if (infos.SemainesQ2.Contient(semaine))
        return 1;
    if (infos.SemainesQ1.Contient(semaine))
        return 0;
    return 3;
}

uint8_t GenreDeDomaine(const TypeDomaineHebdomadaire& semaines)
{
    const TypeInfosBase& infos = InfosBase();
    const bool q1 = !(semaines & infos.SemainesQ1).EstVide(), q2 = !(semaines & infos.SemainesQ2).EstVide();
    if (q1 && !q2)
        return 0;
    if (q2 && !q1)
        return 1;
    // Reached both when the weeks touch the two fortnights and when they touch neither, so 2 does
    // not prove a mix.
    return 2;
}

TColor CouleurGenreSemaine(int32_t semaine)
{
    const uint8_t genre = GenreDeSemaine(semaine);
    // Only genres 0 and 1 index the fortnight colours; a week of no fortnight gives 3 and must not
    // reach the array.
    if (genre <= 1)
        return TColor(InfosBase().CouleursQuinzaines[genre]);
    return 255;
}

TColor CouleurSemaineDansDomaine(const TypeDomaineHebdomadaire& semaines, int32_t semaine)
{
    if (!semaines.Contient(semaine))
        return clSilver;
    return Assombrir(true, CouleurGenreSemaine(semaine));
}

TColor CouleurSemaineActive(int32_t semaine) { return CouleurGenreSemaine(semaine); }

TColor CouleurSemaineInerte(int32_t semaine, bool choisissable)
{
    return choisissable ? Assombrir(true, CouleurGenreSemaine(semaine)) : clSilver;
}
