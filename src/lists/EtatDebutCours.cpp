/*
 * Lists, for one day and a range of slots, the teachers who have a course there, each with the
 * first one, its rooms and its site. Construire fills FLignes with teacher rows and headings as it
 * finds them, and Ordonner then works out the display order as indices in FOrdre without moving
 * the rows. A display calls AccederLigne with a row number from 1, then TexteCellule for each
 * column, which reads the row just chosen. Actualiser drops the rows whose teacher or course is
 * gone. The chosen row is a pointer into FLignes, so it is reset whenever the rows are replaced.
 */
#include "lists/EtatDebutCours.h"

#include "lists/WinAffProfesseur.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/JoursFeries.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/JoursOuvres.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace etat_debut_cours {

constexpr uint8_t GenreProf = 0, GenreSalle = 4;
// The same name index serves to walk the teachers in Construire and to rank them in Ordonner, so
// both follow one order.
constexpr int32_t IndexNomProfesseurs = 3, IndexNomSalles = 3;
// The teacher's full name: name, then first name.
constexpr int32_t FormeNomComplet = 2;

TProfesseur* Prof() { return cadre::Article<TProfesseur>(TableProfesseur); }

// Success leaves the table's cursor on the teacher. Construire and Actualiser hold a guard for
// that reason, while AccederLigne lets the cursor stay there.
bool ProfesseurExiste(uint32_t professeur)
{
    TProfesseur* p = Prof();
    return p != nullptr && professeur != 0 && XiLireArticle(p, professeur);
}

bool CoursExiste(uint32_t cours)
{
    TCours* c = TableCoursCourante();
    return c != nullptr && cours != 0 && XiLireArticle(c, cours);
}

// Either a name or a first name is enough for a teacher not to count as anonymous, except for the
// undesignated teacher, who always does.
bool Anonyme(uint32_t professeur)
{
    if (professeur == ProfesseurNonDesigne())
        return true;
    return NomProfesseur(professeur).empty() && PrenomProfesseur(professeur).empty();
}

// The teachers of the current selection, when the teacher list says it.
std::vector<uint32_t> ProfesseursSelectionnes()
{
    std::vector<uint32_t> resultat;
    // With no selection hook the result is empty, and so is the list built from it.
    const auto& selection = CrochetsDeLaListeProfesseurs().Selection;
    if (!selection)
        return resultat;
    TListeCardinaux liste;
    InitialiserListeCardinaux(liste);
    selection(1, liste);
    // The numbers are copied out before the list is released just below.
    for (uint32_t i = 0; i < liste.Nombre; ++i)
        resultat.push_back(liste.Elements[i]);
    LibererListeCardinaux(liste);
    return resultat;
}

// The first course of the teacher inside the slots `premier`..`dernier` of the open day of rank `rang` in
// week `semaine`: its slot and record; slot -1 when the teacher has none there. A course before the range
// does not hide a later one inside it.
std::pair<int32_t, uint32_t> PremierCoursDuJour(uint32_t professeur, int32_t semaine, int32_t rang, int32_t premier,
                                                int32_t dernier)
{
    // Holds the search limits and the best course so far, so the callback needs to capture only
    // one reference. The lower limit of 1 place per day keeps the division and the remainder below
    // from dividing by zero.
    struct Recherche {
        int32_t Semaine, Rang, PlacesParJour, Premier, Dernier;
        int32_t Creneau = -1;
        uint32_t Cours = 0;
    } r{semaine, rang, std::max<int32_t>(1, InfosBase().NombrePlacesParJour), premier, dernier};
    TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Vide();
    semaines.Inclure(semaine);
    ParcourirCoursDeRessourceEnPlace(GenreProf, professeur, StatutsCoursHorsConseil, semaines, DrapeauxRelations{},
                                     [&r](const TCoursEnPlace& v) -> int32_t {
                                         // The walk is given the week already; the course's own
                                         // weeks are tested here as well, along with its being
                                         // placed.
                                         if (v.C == nullptr || !CoursEstPlace(*v.C) ||
                                             !v.C->DomaineCours.Contient(r.Semaine))
                                             return 0;
                                         const uint32_t place = PlaceDeCoursEnPlace(*v.C);
                                         if (place >= NONPLACE())
                                             return 0;
                                         // A place number counts slots through the open days: with
                                         // 24 places per day, place 53 is day rank 53 / 24 = 2 and
                                         // slot 53 % 24 = 5.
                                         if (static_cast<int32_t>(place) / r.PlacesParJour != r.Rang)
                                             return 0;
                                         const int32_t creneau = static_cast<int32_t>(place) % r.PlacesParJour;
                                         if (creneau < r.Premier || creneau > r.Dernier)
                                             return 0;
                                         // Keeps the earliest slot and, for two courses in the
                                         // same slot, the lower course number, so the result does
                                         // not depend on the order of the walk.
                                         if (r.Creneau < 0 || creneau < r.Creneau ||
                                             (creneau == r.Creneau && v.Cours < r.Cours)) {
                                             r.Creneau = creneau;
                                             r.Cours = v.Cours;
                                         }
                                         return 0;
                                     });
    return {r.Creneau, r.Cours};
}

std::vector<uint32_t> SallesDuCours(uint32_t cours, int32_t semaine)
{
    std::vector<uint32_t> salles;
    TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Vide();
    semaines.Inclure(semaine);
    ParcourirRessourcesDeGenreDuCours(
        cours, GenreSalle,
        [&salles](const TVisiteRessource& v) -> int32_t {
            // A room tied to the course by several relations is listed once.
            if (std::find(salles.begin(), salles.end(), v.Ressource) == salles.end())
                salles.push_back(v.Ressource);
            return 0;
        },
        semaines, false, false, nullptr);
    return salles;
}

// The rooms in the room table's name order.
void TrierSalles(std::vector<uint32_t>& salles)
{
    void* h = cadre::Handle(TableSalle);
    if (h == nullptr)
        return;
    // Sorting on (rank, number) pairs settles equal ranks by room number. Without a room table the
    // rooms keep the order they came in.
    std::vector<std::pair<uint32_t, uint32_t>> rangs;
    for (uint32_t s : salles)
        rangs.emplace_back(XiPositionDeArticle(h, s, IndexNomSalles), s);
    std::sort(rangs.begin(), rangs.end());
    for (size_t i = 0; i < rangs.size(); ++i)
        salles[i] = rangs[i].second;
}

uint32_t SiteDe(uint32_t cours, int32_t semaine)
{
    // SiteDuCours receives only the weeks and works on the current course, so the course has to be
    // found first.
    if (!ChercherCours(cours))
        return 0;
    TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Vide();
    semaines.Inclure(semaine);
    return SiteDuCours(semaines);
}

} // namespace etat_debut_cours

namespace edc = etat_debut_cours;

// One content for the whole program, created at the first call: whoever builds it again changes it
// for all its users.
TEtatDebutCours& ContenuEtatDebutCours()
{
    static TEtatDebutCours contenu;
    return contenu;
}

// Leaves exactly one of the three choices set, the selection winning over the exclusion of
// anonymous teachers, and that over the extracted ones. With none set, the extracted ones are
// chosen. The other bits pass through unchanged.
uint8_t NormaliserModeEtatDebutCours(uint8_t mode)
{
    namespace M = ModeEtatDebutCours;
    if ((mode & M::Selection) != 0)
        return static_cast<uint8_t>(mode & ~(M::SansAnonymes | M::Extraits));
    if ((mode & M::SansAnonymes) != 0)
        return static_cast<uint8_t>(mode & ~M::Extraits);
    return static_cast<uint8_t>(mode | M::Extraits);
}

// An unknown column name gives an empty title.
std::string TitreColonneEtatDebutCours(const std::string& nom)
{
    if (nom == "ColEtatDebutCoursSalles")
        return TraduireCle("WinAffEtatDebutCoursSalles");
    if (nom == "ColEtatDebutCoursSite")
        return TraduireCle("WinAffEtatDebutCoursSite");
    if (nom == "ColEtatDebutCoursHeure")
        return TraduireCle("WinAffEtatDebutCoursHeure");
    if (nom == "ColEtatDebutCoursProfesseur")
        return TraduireCle("WinAffEtatDebutCoursProfesseur");
    return {};
}

// The time of day is dropped first. A day is built only if it is an open day of the base and not a
// holiday.
bool JourConstruitEtatDebutCours(double date)
{
    date = std::floor(date);
    return ValeurJourDeDate(JoursOuvresDeBase(-1), date) != 0 && !EstJourFerie(date);
}

namespace etat_debut_cours {

double DansAnnee(double date)
{
    const double debut = std::floor(PremiereDate()), fin = std::floor(DerniereDate());
    date = std::floor(date);
    // std::clamp requires its lower bound not to exceed the upper one, so when the year's dates
    // are reversed the date is only rounded down.
    return fin >= debut ? std::clamp(date, debut, fin) : date;
}

} // namespace etat_debut_cours

// The bound being set wins and pushes the other if needed: with 10 to 12, setting the first to 15
// gives 15 to 15.
void TPlageDatesEtatDebutCours::FixerPremiere(double date)
{
    Premiere = edc::DansAnnee(date);
    if (Derniere < Premiere)
        Derniere = Premiere;
}

// The mirror case: with 10 to 12, setting the last to 8 gives 8 to 8.
void TPlageDatesEtatDebutCours::FixerDerniere(double date)
{
    Derniere = edc::DansAnnee(date);
    if (Premiere > Derniere)
        Premiere = Derniere;
}

// Both ends are included. The result may be empty when the range holds only closed days or
// holidays.
std::vector<double> TPlageDatesEtatDebutCours::Jours() const
{
    std::vector<double> jours;
    for (double d = std::floor(Premiere); d <= std::floor(Derniere); d += 1)
        if (JourConstruitEtatDebutCours(d))
            jours.push_back(d);
    return jours;
}

void TEtatDebutCours::Liberer()
{
    FLignes.clear();
    FOrdre.clear();
    // The pointer aims into the rows just cleared and must not outlive them.
    FCourante = nullptr;
}

void TEtatDebutCours::Construire(int32_t premierCreneau, int32_t dernierCreneau, uint8_t mode, bool plusieursSites,
                                 bool triParSalle, double date)
{
    // Emptying first means that each early return below leaves an empty list rather than the rows
    // of the previous day.
    Liberer();
    FPremier = premierCreneau;
    FDernier = dernierCreneau;
    FMode = NormaliserModeEtatDebutCours(mode);
    FPlusieursSites = plusieursSites;
    FTriParSalle = triParSalle;
    FDate = std::floor(date);
    TProfesseur* p = edc::Prof();
    if (p == nullptr || TableCoursCourante() == nullptr)
        return;
    const int32_t jour = JourSemaineDeDate(FDate);
    if (!JourConstruitEtatDebutCours(FDate))
        return;
    const int32_t semaine = SemaineDeLaDate(FDate);
    const int32_t rang = RangJourOuvre(-1, jour);
    // A date outside the numbered weeks stops here, before its week goes into the week sets used
    // by the searches.
    if (semaine < 1 || semaine > SemainesMaxAnnee)
        return;

    XiPositionGuard gardeProf(p);
    XiPositionGuard gardeCours(TableCoursCourante());
    std::vector<uint32_t> professeurs;
    // The selection is taken as it is. The anonymous and extracted filters apply only to the walk
    // of the whole table.
    if ((FMode & ModeEtatDebutCours::Selection) != 0)
        professeurs = edc::ProfesseursSelectionnes();
    else
        for (uint32_t n : cadre::NumerosDansIndex(TableProfesseur, edc::IndexNomProfesseurs)) {
            if ((FMode & ModeEtatDebutCours::SansAnonymes) != 0 && edc::Anonyme(n))
                continue;
            // The teacher is read first because p shows the table's current record, and the flag
            // has to be this teacher's.
            if ((FMode & ModeEtatDebutCours::Extraits) != 0 && (!XiLireArticle(p, n) || p->EstExtrait == 0))
                continue;
            professeurs.push_back(n);
        }
    // Headings are found again by index, since FLignes may move its rows as it grows.
    std::map<int32_t, size_t> titres; // slot -> its heading
    for (uint32_t professeur : professeurs) {
        if (!edc::ProfesseurExiste(professeur))
            continue;
        const auto [creneau, cours] = edc::PremierCoursDuJour(professeur, semaine, rang, FPremier, FDernier);
        // A teacher without a course in the range gets no row and does not count in a heading.
        if (creneau < 0)
            continue;
        if (!titres.contains(creneau)) {
            // The index is noted before the push, when the size is exactly the place the heading
            // will take. Three teachers starting at slot 4 give one heading whose count reaches 3.
            titres[creneau] = FLignes.size();
            FLignes.push_back({GenreLigneEtatDebutCours::Creneau, creneau, 0, 0, 0, 0, {}});
        }
        ++FLignes[titres[creneau]].Nombre;
        TLigneEtatDebutCours ligne;
        ligne.Genre = GenreLigneEtatDebutCours::Professeur;
        ligne.Creneau = creneau;
        ligne.Professeur = professeur;
        ligne.Cours = cours;
        ligne.Salles = edc::SallesDuCours(cours, semaine);
        // Must come before the site is chosen, which depends on the first room in this order.
        edc::TrierSalles(ligne.Salles);
        ligne.Site = edc::SiteDe(cours, semaine);
        // The site of the first room in name order, where the course is taught, when that room has one.
        if (!ligne.Salles.empty())
            if (const uint32_t site = SiteDeSalle(ligne.Salles.front()); site != 0)
                ligne.Site = site;
        FLignes.push_back(std::move(ligne));
    }
    if (FTriParSalle && FPlusieursSites) {
        // Used as a set of (slot, site) pairs, giving one heading for each. The pairs are
        // collected first because adding rows to FLignes while walking it would invalidate the
        // walk.
        std::map<std::pair<int32_t, uint32_t>, bool> sites;
        for (const TLigneEtatDebutCours& l : FLignes)
            if (l.Genre == GenreLigneEtatDebutCours::Professeur)
                sites[{l.Creneau, l.Site}] = true;
        for (const auto& [cle, _] : sites)
            FLignes.push_back({GenreLigneEtatDebutCours::Site, cle.first, cle.second, 0, 0, 0, {}});
    }
    Ordonner();
}

// Gives each row a key compared field by field: slot, site rank, genre, absence of room, room
// ranks, teacher rank, then index. Only the indices are put in order. The rows must not change
// afterwards without another call, or FOrdre would no longer match them.
void TEtatDebutCours::Ordonner()
{
    // Sites in the site table's name order, the rows without site last; rooms compared rank by rank in the
    // room table's name order, the courses without room last; teachers by their place in the alphabetical
    // index.
    TProfesseur* p = edc::Prof();
    void* salles = cadre::Handle(TableSalle);
    TSite* sites = HandleSites();
    const bool parSite = FTriParSalle && FPlusieursSites;
    using Cle = std::tuple<int32_t, uint32_t, uint8_t, bool, std::vector<uint32_t>, uint32_t, size_t>;
    std::vector<Cle> cles;
    cles.reserve(FLignes.size());
    for (size_t i = 0; i < FLignes.size(); ++i) {
        const TLigneEtatDebutCours& l = FLignes[i];
        // Rank 0 keeps a slot heading ahead of its sites, whose ranks start at 1. A site heading
        // and its teachers share one rank, and the genre then separates them. A missing or
        // unranked site takes the highest value and goes last.
        uint32_t rangSite = 0;
        if (parSite && l.Genre != GenreLigneEtatDebutCours::Creneau) {
            rangSite = UINT32_MAX;
            if (l.Site != 0 && sites != nullptr)
                if (const uint32_t r = XiPositionDeArticle(sites, l.Site, IndexSiteNom); r != 0)
                    rangSite = r;
        }
        std::vector<uint32_t> rangsSalles;
        bool sansSalle = false;
        uint32_t rangProf = 0;
        if (l.Genre == GenreLigneEtatDebutCours::Professeur) {
            if (FTriParSalle) {
                // Needed because an empty list of ranks would compare lower than any other and put
                // these courses first.
                sansSalle = l.Salles.empty();
                // Lists compare from left to right: rooms ranked {2} come before {2, 5}, and {2,
                // 5} before {2, 7}.
                for (uint32_t s : l.Salles)
                    rangsSalles.push_back(salles != nullptr ? XiPositionDeArticle(salles, s, edc::IndexNomSalles) : s);
            } else if (p != nullptr) {
                // Ranked only when the sort is not by room. By room, the teacher rank stays 0 and
                // equal rows fall back on their index.
                rangProf = XiPositionDeArticle(p, l.Professeur, edc::IndexNomProfesseurs);
            }
        }
        // The index makes each key unique, so equal rows keep the order in which they were built
        // although std::sort does not promise it. It is also what the loop below takes back out.
        cles.emplace_back(l.Creneau, rangSite, l.Genre, sansSalle, std::move(rangsSalles), rangProf, i);
    }
    std::sort(cles.begin(), cles.end());
    FOrdre.clear();
    for (const Cle& c : cles)
        FOrdre.push_back(std::get<6>(c));
}

// Courses are not searched again: a row that is kept has the slot, rooms and site found by
// Construire.
void TEtatDebutCours::Actualiser()
{
    FCourante = nullptr;
    std::vector<TLigneEtatDebutCours> gardees;
    {
        TProfesseur* p = edc::Prof();
        TCours* c = TableCoursCourante();
        if (p == nullptr || c == nullptr) {
            Liberer();
            return;
        }
        XiPositionGuard gardeProf(p);
        XiPositionGuard gardeCours(c);
        std::map<int32_t, uint32_t> parCreneau;
        std::map<std::pair<int32_t, uint32_t>, uint32_t> parSite;
        // Teacher rows are filtered and counted in a first pass, because a heading can be kept or
        // dropped only once all its teachers have been seen.
        for (const TLigneEtatDebutCours& l : FLignes)
            if (l.Genre == GenreLigneEtatDebutCours::Professeur && edc::ProfesseurExiste(l.Professeur) &&
                edc::CoursExiste(l.Cours)) {
                ++parCreneau[l.Creneau];
                ++parSite[{l.Creneau, l.Site}];
                gardees.push_back(l);
            }
        // Slot headings receive the new count, and headings left without a teacher disappear. The
        // kept headings now follow the teachers, which Ordonner puts right.
        for (TLigneEtatDebutCours& l : FLignes)
            if (l.Genre == GenreLigneEtatDebutCours::Creneau && parCreneau[l.Creneau] > 0) {
                l.Nombre = parCreneau[l.Creneau];
                gardees.push_back(l);
            } else if (l.Genre == GenreLigneEtatDebutCours::Site && parSite[{l.Creneau, l.Site}] > 0) {
                gardees.push_back(l);
            }
    }
    FLignes = std::move(gardees);
    Ordonner();
}

// Rows count from 1, and 0 or a number past the end gives null. The pointer holds until the rows
// are next built, refreshed or released.
const TLigneEtatDebutCours* TEtatDebutCours::Ligne(uint32_t ligne) const
{
    if (ligne < 1 || ligne > FOrdre.size())
        return nullptr;
    return &FLignes[FOrdre[ligne - 1]];
}

// No guard is taken: for a teacher row, success leaves the teacher and the course as the current
// records.
bool TEtatDebutCours::AccederLigne(uint32_t ligne)
{
    FCourante = Ligne(ligne);
    if (FCourante == nullptr)
        return false;
    // A heading has no record behind it to check.
    if (FCourante->Genre != GenreLigneEtatDebutCours::Professeur)
        return true;
    const bool existent = edc::ProfesseurExiste(FCourante->Professeur) && ChercherCours(FCourante->Cours);
    // The row is forgotten when its teacher or course is gone, so TexteCellule gives empty cells
    // for it.
    if (!existent)
        FCourante = nullptr;
    return existent;
}

std::string TEtatDebutCours::TexteCellule(int32_t colonne) const
{
    const TLigneEtatDebutCours* l = FCourante;
    if (l == nullptr)
        return {};
    namespace G = GenreLigneEtatDebutCours;
    namespace C = ColonneEtatDebutCours;
    // Site 0 and a site with an empty name both show the "without site" label.
    const auto nomSite = [](uint32_t site) {
        const std::string nom = site != 0 ? NomDuSite(site) : std::string();
        return nom.empty() ? TraduireCle("WinAffEtatDebutCoursSansSite") : nom;
    };
    switch (colonne) {
    case C::Heure:
        return l->Genre == G::Creneau ? "  " + TexteHoraire(GenreHoraireDebut, l->Creneau) : std::string();
    case C::Site:
        // Sorted by room, the site stands on its heading and not on the teachers; otherwise each
        // teacher row shows its own. By room without several sites there is no site heading, so
        // the column stays empty.
        if ((FTriParSalle && l->Genre == G::Site) || (!FTriParSalle && l->Genre == G::Professeur))
            return nomSite(l->Site);
        return {};
    case C::Salles: {
        if (l->Genre != G::Professeur)
            return {};
        std::string texte;
        // The rooms were sorted when the row was built, so the text follows their name order.
        for (uint32_t salle : l->Salles)
            texte += (texte.empty() ? "" : ", ") + NomSalle(salle);
        return texte;
    }
    case C::Professeur:
        // A slot heading shows its number of teachers in this column, with the singular label
        // below 2.
        if (l->Genre == G::Creneau)
            return std::to_string(l->Nombre) + " " +
                   TraduireCle(l->Nombre < 2 ? "WinAffEtatDebutCoursProfesseur" : "WinAffEtatDebutCoursProfesseurs");
        if (l->Genre == G::Professeur)
            return NomCompletProfesseur(l->Professeur, edc::FormeNomComplet);
        return {};
    default: return {};
    }
}
