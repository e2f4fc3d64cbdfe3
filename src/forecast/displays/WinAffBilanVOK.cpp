/*
 * Compares planned with assured teaching time over a range of dates and holds the result as a
 * foldable tree. CalculerBilan turns the dates into calendar places and weeks, walks the course
 * table, and adds each retained course to subject, level and class rows through TCumul, after
 * which the rows are sorted, merged and given their visibility. The tree is a flat vector: a row's
 * children are the rows after it with a higher Genre, so folding and display depend on that sort
 * order. FAffichees maps shown positions to rows and must be rebuilt by IndexerAffichage after
 * each change of visibility. The chosen dates and depth live in function statics, apart from any
 * one summary object.
 */
#include "forecast/displays/WinAffBilanVOK.h"

#include "forecast/preparation/WinAffPreparationRecapitulatifServiceClasse.h"

#include "datafile/Xi.h"
#include "framework/containers/ScalairesTableaux.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/JoursFeries.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Niveaux.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace win_aff_bilan_vok {

// Kinds of resource a relation can point to. They are a separate numbering from GenreLigneBilan,
// where Classe is also 2 but means a depth in the tree.
constexpr uint8_t GenreClasse = 2, GenrePartie = 3;

// A class reached by a course through one relation: its weeks and the subject it is taught under there.
struct TClasseDuCours {
    uint32_t Classe;
    uint32_t Matiere;
    // The relation's own weeks, not yet cut to the range; CalculerBilan tests them week by week.
    TypeDomaineHebdomadaire Semaines;
};

// The classes of the course, each under its relation's own subject, else the course's.
void ClassesDuCours(uint32_t cours, uint32_t matiereCours, std::vector<uint32_t>& relations,
                    std::vector<TClasseDuCours>& classes)
{
    // Both vectors are the caller's buffers, reused from course to course, so old entries must go
    // first.
    classes.clear();
    RelationsDuCours(cours, relations);
    for (uint32_t relation : relations) {
        uint8_t genre = 0;
        uint32_t ressource = 0;
        GenreEtRessourceDeRelation(relation, genre, ressource);
        if (genre != GenreClasse && genre != GenrePartie)
            continue;
        // A part of a class counts for its whole class, so one class can appear several times in
        // the result when a course reaches it through several relations.
        const uint32_t classe = genre == GenreClasse ? ressource : ClasseDePartie(ressource);
        if (classe == 0)
            continue;
        // The relation's subject wins only when MatiereReelle accepts it; otherwise the class is
        // counted under the course's subject.
        const uint32_t propre = MatiereDeRelation(relation);
        TClasseDuCours c{classe, MatiereReelle(propre) ? propre : matiereCours, {}};
        DomaineRelationDeRelation(relation, c.Semaines);
        classes.push_back(c);
    }
}

// The rows as they are summed, by record numbers (subject, level, class; 0 where the row has none).
using TCle = std::tuple<uint8_t, uint32_t, uint32_t, uint32_t>;

// Finds or creates the row of a key and adds durations to it. The map keeps positions rather than
// pointers because push_back can move the rows. Those positions stop being valid once
// TrierEtFusionner has reordered the vector, so all summing must come before it.
class TCumul {
public:
    explicit TCumul(std::vector<TLigneBilanVOK>& lignes) : FLignes(lignes) {}

    void Cumuler(uint8_t genre, uint32_t matiere, uint32_t niveau, uint32_t classe, double prevu, double assure)
    {
        // The size before the insertion is the position the new row will take, so a new key must
        // be followed by exactly one push_back.
        auto [it, nouvelle] = FIndex.try_emplace(TCle{genre, matiere, niveau, classe}, uint32_t(FLignes.size()));
        if (nouvelle) {
            TLigneBilanVOK l;
            l.Genre = genre;
            l.LibelleMatiere = LibelleMatiere(matiere);
            // A level row for classes without a level keeps an empty label, which is what sorts it
            // ahead of the named levels.
            if (genre != GenreLigneBilan::Matiere && niveau != 0)
                l.LibelleNiveau = LibelleNiveau(niveau);
            if (genre == GenreLigneBilan::Classe)
                l.NomClasse = NomClasse(classe);
            FLignes.push_back(std::move(l));
        }
        TLigneBilanVOK& l = FLignes[it->second];
        l.DureePrevue += prevu;
        l.DureeAssuree += assure;
        l.Ecart = l.DureeAssuree - l.DureePrevue;
    }

private:
    std::vector<TLigneBilanVOK>& FLignes;
    std::map<TCle, uint32_t> FIndex;
};

// Orders a parent before its children: labels missing on the parent are empty and sort first, and
// when all three labels are equal the lower Genre wins. A subject row thus precedes its row
// without level, which precedes the classes of that row.
int32_t ComparerLignes(const TLigneBilanVOK& a, const TLigneBilanVOK& b)
{
    if (const int32_t r = ComparerChainesSansCasse(a.LibelleMatiere, b.LibelleMatiere))
        return r;
    if (const int32_t r = ComparerChainesSansCasse(a.LibelleNiveau, b.LibelleNiveau))
        return r;
    if (const int32_t r = ComparerChainesSansCasse(a.NomClasse, b.NomClasse))
        return r;
    return int32_t(a.Genre) - int32_t(b.Genre);
}

// Rows sorted by their labels; rows whose labels compare equal are one row, as the unique key makes them.
void TrierEtFusionner(std::vector<TLigneBilanVOK>& lignes)
{
    // Sorting first brings equal rows side by side, so comparing with the last kept row is enough
    // to merge. Two subject records whose labels differ only in case become one subject, and their
    // level and class rows interleave under it.
    std::stable_sort(lignes.begin(), lignes.end(),
                     [](const TLigneBilanVOK& a, const TLigneBilanVOK& b) { return ComparerLignes(a, b) < 0; });
    std::vector<TLigneBilanVOK> fusion;
    fusion.reserve(lignes.size());
    for (TLigneBilanVOK& l : lignes) {
        if (!fusion.empty() && ComparerLignes(fusion.back(), l) == 0) {
            fusion.back().DureePrevue += l.DureePrevue;
            fusion.back().DureeAssuree += l.DureeAssuree;
            fusion.back().Ecart = fusion.back().DureeAssuree - fusion.back().DureePrevue;
        } else {
            fusion.push_back(std::move(l));
        }
    }
    lignes = std::move(fusion);
}

double Jour(double date) { return std::trunc(date); }

// Weeks count from 1 at the first day of the year: week 3 starts 2 x 7 = 14 days after it.
double PremierJourSemaine(int32_t semaine) { return Jour(PremiereDate() + 7.0 * (semaine - 1)); }

} // namespace win_aff_bilan_vok
namespace wabv = win_aff_bilan_vok;

TInfosAffichageBilanVOK::TInfosAffichageBilanVOK() : FDateDebut(PremiereDate()), FDateFin(DerniereDate()) {}

// Recomputes everything from the course table; former rows, folds and the current row are lost. A
// course shared by several classes counts in full on each class row but once on their level and
// subject rows, so a parent is not the sum of its children: 2 hours given to two classes of one
// level show 2 on each class, 2 on the level and 2 on the subject.
void TInfosAffichageBilanVOK::CalculerBilan(double debut, double fin)
{
    FDateDebut = debut;
    FDateFin = fin;
    const double premierJour = wabv::Jour(PremiereDate());
    const int64_t placesParJour = std::max(InfosBase().NombrePlacesParJour, 0);
    // Places are numbered through the year, day after day. With 20 places a day, a range from day
    // 7 to day 13 (the first day being 0) gives places 140 to 13 x 20 + 19 = 279. Dates before the
    // year are held at 0.
    FPremierePlace = uint32_t(std::max<int64_t>(0, int64_t(wabv::Jour(debut) - premierJour) * placesParJour));
    FDernierePlace =
        uint32_t(std::max<int64_t>(0, int64_t(wabv::Jour(fin) - premierJour) * placesParJour + placesParJour - 1));
    FSemaines = TMethodesDomaine::DomaineEntreDeuxDates(debut, fin, PremiereDate());
    FLignes.clear();
    FAffichees.clear();
    FCourante = -1;
    FTotalPrevu = FTotalAssure = 0;

    TCours* c = TableCoursCourante();
    const auto& placeCalendaire = CrochetsDesJoursFeries().PlaceCalendaire;
    // Without the place hook or with no places in a day, weeks can't be located and the division
    // below would be by zero; the summary then stays empty with zero totals.
    if (c == nullptr || !placeCalendaire || placesParJour == 0 || FSemaines.EstVide()) {
        AppliquerNiveau();
        return;
    }
    const auto& annuleOuRemplace = CrochetsDesSemainesCours().CoursAnnuleOuRemplaceDansSemaines;
    // The loop moves the course table's current record, which the duration and place functions
    // below read, so the caller's position is guarded.
    XiPositionGuard garde(c);
    wabv::TCumul cumul(FLignes);
    std::vector<uint32_t> relations;
    std::vector<wabv::TClasseDuCours> classes;
    // Per set of the course's relations reached in a week: the planned and assured durations of those weeks.
    std::map<std::vector<uint32_t>, std::pair<double, double>> parAtteintes;
    std::vector<uint32_t> atteintes;
    std::map<uint32_t, std::set<uint32_t>> classesParMatiere;
    std::set<uint32_t> niveaux;

    const uint32_t nombre = NombreCours();
    for (uint32_t cours = 1; cours <= nombre; ++cours) {
        if (!XiLireArticle(c, cours))
            continue;
        const uint8_t statut = c->StatutCours;
        if (statut != StatutCours::Enseignement && statut != StatutCours::Remplacement)
            continue; // councils take no part; cancelled courses and study halls count no week
        if (c->Parente == ParenteCours::Pere || c->Etat < EtatCours::Impose || c->Etat > EtatCours::Pose)
            continue;
        // A first, coarse cut by whole weeks; the place test below then drops the days of those
        // weeks that lie outside the range.
        const TypeDomaineHebdomadaire semaines = FSemaines & c->DomaineCours;
        if (semaines.EstVide())
            continue;
        const double duree = DureeCoursCouranteEnDuree().Valeur;
        const int32_t place = int32_t(PlaceCoursCourant());
        wabv::ClassesDuCours(cours, c->Matiere, relations, classes);
        if (classes.empty())
            continue;
        parAtteintes.clear();
        for (int32_t w = 1; w <= 55; ++w) {
            if (!semaines.Contient(w))
                continue;
            const int64_t calendaire = placeCalendaire(place, w);
            // Compared as signed 64-bit values, so a negative place falls below the range instead
            // of wrapping to a large one.
            if (calendaire < int64_t(FPremierePlace) || calendaire > int64_t(FDernierePlace))
                continue;
            // A substitution adds assured time only, since it was never planned. A teaching course
            // adds to both, to planned alone when cancelled or replaced that week, and to neither
            // on a public holiday.
            double prevu = 0, assure = duree;
            if (statut == StatutCours::Enseignement) {
                // The integer division gives the day: place 143 with 20 places a day is day 7,
                // counted from 0.
                if (EstJourFerie(premierJour + double(calendaire / placesParJour)))
                    continue;
                prevu = duree;
                TypeDomaineHebdomadaire semaine;
                semaine.Inclure(w);
                if (annuleOuRemplace && annuleOuRemplace(cours, semaine))
                    assure = 0;
            }
            // Weeks reaching the same relations share one sum, so the rows are updated once per
            // combination rather than once per week.
            atteintes.clear();
            for (uint32_t i = 0; i < classes.size(); ++i)
                if (classes[i].Semaines.Contient(w))
                    atteintes.push_back(i);
            if (atteintes.empty())
                continue;
            auto& somme = parAtteintes[atteintes];
            somme.first += prevu;
            somme.second += assure;
        }
        for (const auto& [indices, somme] : parAtteintes) {
            // The sets drop repeats: a class reached both directly and through one of its parts,
            // under the same subject, receives the duration once.
            classesParMatiere.clear();
            for (uint32_t i : indices)
                classesParMatiere[classes[i].Matiere].insert(classes[i].Classe);
            for (const auto& [matiere, ensemble] : classesParMatiere) {
                niveaux.clear();
                for (uint32_t classe : ensemble) {
                    const uint32_t niveau = NiveauRecapitulatifDeClasse(classe);
                    cumul.Cumuler(GenreLigneBilan::Classe, matiere, niveau, classe, somme.first, somme.second);
                    niveaux.insert(niveau);
                }
                for (uint32_t niveau : niveaux)
                    cumul.Cumuler(GenreLigneBilan::Niveau, matiere, niveau, 0, somme.first, somme.second);
                cumul.Cumuler(GenreLigneBilan::Matiere, matiere, 0, 0, somme.first, somme.second);
                // Totals are added once per subject, so a course taught under two subjects counts
                // in both, in line with the subject rows.
                FTotalPrevu += somme.first;
                FTotalAssure += somme.second;
            }
        }
    }
    wabv::TrierEtFusionner(FLignes);
    AppliquerNiveau();
}

void TInfosAffichageBilanVOK::FixerNiveau(uint8_t niveau)
{
    FNiveau = std::min<uint8_t>(niveau, GenreLigneBilan::Classe);
    AppliquerNiveau();
}

// Overwrites folds made row by row. At depth 1, subjects are shown unfolded, levels shown folded
// and classes hidden.
void TInfosAffichageBilanVOK::AppliquerNiveau()
{
    for (TLigneBilanVOK& l : FLignes) {
        l.Visible = FNiveau >= l.Genre;
        l.Deplie = l.Genre < FNiveau;
    }
    IndexerAffichage();
}

void TInfosAffichageBilanVOK::IndexerAffichage()
{
    FAffichees.clear();
    for (uint32_t i = 0; i < FLignes.size(); ++i)
        if (FLignes[i].Visible)
            FAffichees.push_back(i);
    // Shown positions have changed, so no row stays current after a rebuild.
    FCourante = -1;
}

bool TInfosAffichageBilanVOK::AllerALaLigneAffichee(uint32_t n)
{
    if (n < 1 || n > FAffichees.size()) {
        FCourante = -1;
        return false;
    }
    FCourante = FAffichees[n - 1];
    return true;
}

// The pointer leads into FLignes and holds only until the next CalculerBilan.
const TLigneBilanVOK* TInfosAffichageBilanVOK::LigneCourante() const
{
    return FCourante >= 0 && size_t(FCourante) < FLignes.size() ? &FLignes[size_t(FCourante)] : nullptr;
}

const TLigneBilanVOK* TInfosAffichageBilanVOK::LigneAffichee(uint32_t n) const
{
    return n >= 1 && n <= FAffichees.size() ? &FLignes[FAffichees[n - 1]] : nullptr;
}

void TInfosAffichageBilanVOK::BasculerLigne(uint32_t n)
{
    if (n < 1 || n > FAffichees.size())
        return;
    const uint32_t indice = FAffichees[n - 1];
    TLigneBilanVOK& ligne = FLignes[indice];
    const bool etaitDeplie = ligne.Deplie;
    ligne.Deplie = !etaitDeplie;
    // The descendants end at the first row of the same or a lower Genre. Unfolding a subject shows
    // its levels but not their classes, and each descendant is marked folded so that it opens one
    // step at a time.
    for (uint32_t i = indice + 1; i < FLignes.size() && FLignes[i].Genre > ligne.Genre; ++i) {
        TLigneBilanVOK& suivante = FLignes[i];
        if (etaitDeplie)
            suivante.Visible = false;
        else if (suivante.Genre == ligne.Genre + 1)
            suivante.Visible = true;
        suivante.Deplie = false;
    }
    IndexerAffichage();
}

double& DateDebutBilan()
{
    static double date = 0;
    return date;
}

double& DateFinBilan()
{
    static double date = 0;
    return date;
}

uint8_t& NiveauBilan()
{
    static uint8_t niveau = 0;
    return niveau;
}

// Only the start tells whether a range was chosen. The bounds are checked last because the end of
// a final week, start + 6, can pass the last day of the year and is then brought back to it.
void InitialiserDatesBilan(double aujourdhui)
{
    const double premier = PremiereDate(), dernier = DerniereDate();
    if (DateDebutBilan() == 0) {
        int32_t semaine = 1;
        if (aujourdhui >= premier && aujourdhui <= dernier)
            semaine = SemaineDeLaDate(aujourdhui);
        else if (aujourdhui > dernier)
            semaine = SemaineDeLaDate(dernier);
        DateDebutBilan() = wabv::PremierJourSemaine(semaine);
        DateFinBilan() = DateDebutBilan() + 6;
    }
    if (DateDebutBilan() < premier || DateDebutBilan() > dernier)
        DateDebutBilan() = premier;
    if (DateFinBilan() < premier || DateFinBilan() > dernier)
        DateFinBilan() = dernier;
}

// The caller's week choice is changed too, so that it matches the dates returned. Weeks 3 and 5
// become 3 to 5, starting 14 days after the first day of the year and ending 28 + 6 = 34 days
// after it.
void DatesDesSemainesBilan(TypeDomaineHebdomadaire& semaines, double& debut, double& fin)
{
    if (TMethodesDomaine::PremiereSemaine(semaines) == 0)
        semaines = TMethodesDomaine::DomaineDeLaDate(false, true, DateDebutBilan(), PremiereDate());
    if (!TMethodesDomaine::EstUnSeulBloc(semaines))
        semaines = TMethodesDomaine::Enveloppe(semaines);
    const int32_t premiere = std::max(1, TMethodesDomaine::PremiereSemaine(semaines));
    const int32_t derniere = std::max(premiere, TMethodesDomaine::DerniereSemaine(semaines));
    debut = wabv::PremierJourSemaine(premiere);
    fin = wabv::PremierJourSemaine(derniere) + 6;
}
