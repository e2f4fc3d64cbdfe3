/*
 * Turns the resources chosen for a timetable print into an ordered list of grids and answers the
 * layout's questions about the current one: title, day labels, courses, and the marks of its
 * cells. Preparer rebuilds the list and puts the cursor on the first grid; Suivante and Atteindre
 * move it, and the other queries read the grid it stands on, mostly giving an empty answer when
 * there is none. Cells keep separate states for the whole and for two halves of the weeks,
 * numbered 0, 1 and 2. The derived classes change the list or the cells for unavailability,
 * study-hall and council prints.
 */
#include "printing/grids/WinImpressionRessourceGrille.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "datafile/XiCurseur.h"
#include "framework/base/DateUtils.h"
#include "framework/time/MethodesChaine.h"
#include "model/calendar/JoursFeries.h"
#include "model/calendar/Periodes.h"
#include "model/records/Calendriers.h"
#include "model/records/Civilites.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Disponibilites.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/JoursOuvres.h"
#include "model/records/OperationsEleves.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Salles.h"
#include "lists/WinAffProfesseur.h"
#include "placement/model/OccupationAnnuelle.h"
#include "printing/grids/CoursDansGrilleEmploi.h"
#include "printing/grids/CoursDansGrilleEmploiVariantes.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"
#include "settings/InfosBase.h"
#include "settings/NomsJours.h"
#include "settings/PreferencesUtilisateur.h"
#include "framework/base/Dictionnaire.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ressources_grilles {

// Works on its own copy of the string, so the caller's text is left as it was.
std::string Rogne(std::string texte)
{
    TMethodesChaine::SupprimerBlancs(texte);
    return texte;
}

// A grid of exactly one week has real dates: the day labels, the holidays and the split into
// halves all depend on this test.
bool UneSemaine(const TypeDomaineHebdomadaire& semaines) { return TMethodesDomaine::NombreDeSemaines(semaines) == 1; }

// The date of the open day of that rank in the week.
double DateDuJour(int32_t semaine, int32_t rang)
{
    // Week 1 starts at DateDebutAnnee: week 3 and a day index of 4 give that date plus 14 plus 4.
    // The truncation drops any time of day, so dates can be compared and stepped by whole days.
    return std::trunc(InfosBase().DateDebutAnnee + 7.0 * (semaine - 1) + JourOuvreDeRang(-1, rang));
}

// The dates of the weeks from the first printed day of the first week to the last printed day of the last,
// in the title's date format (0 long month, 1 short month, 2 month number).
std::string TexteDates(const TypeDomaineHebdomadaire& semaines, const TOptionsImprimableGrille& options,
                       int32_t formatDate)
{
    static constexpr const char* formats[] = {"duau dd mmmm yyyy", "duau dd mmm yy", "duau dd mm yy"};
    const int32_t debut = JourOuvreDeRang(-1, static_cast<int32_t>(options.RenduGrille.JourDebut));
    const int32_t fin = JourOuvreDeRang(-1, static_cast<int32_t>(options.RenduGrille.JourFin));
    // A negative day index counts as the first day of the week, and an out-of-range format takes
    // the nearest one: 5 gives the month as a number.
    return TMethodesDomaine::PeriodeEnChaine(semaines, std::max(debut, 0), std::max(fin, 0),
                                             formats[std::clamp(formatDate, 0, 2)], InfosBase().DateDebutAnnee);
}

// The text of the unit's resource string.
std::string Texte(const char* cle) { return TraduireCle(std::string("WinImpressionRessourceGrille_RS_") + cle); }

} // namespace ressources_grilles

// ---- The cells of a timetable ----

TDisponibilitesImpVOK::TDisponibilitesImpVOK() : TDisponibilitesImp(3)
{
    // The flag has a meaning only together with the mark: for halves 1 and 2, Etat fills it in
    // even when the mark is absent, so callers test both.
    for (auto& e : Entier)
        e.fill(true);
}

// The whole is never stored as such: element 0 is written as a mark on each half, and Etat works
// it out again. Elements above 2 and kinds from 7 on are ignored.
void TDisponibilitesImpVOK::Noter(TypeDisponibiliteImp genre, uint32_t element, bool entier)
{
    if (element == 0) {
        Noter(genre, 1, entier);
        Noter(genre, 2, entier);
    } else if (element <= 2 && genre < 7) {
        Marquer(genre, element);
        Entier[element][genre] = entier;
    }
}

// Returns whether the element is marked and, in `entier`, the flag noted with the mark.
bool TDisponibilitesImpVOK::Etat(TypeDisponibiliteImp genre, uint32_t element, bool& entier) const
{
    entier = false;
    if (genre >= 7)
        return false;
    if (element == 1 || element == 2) {
        entier = Entier[element][genre];
        return EstMarque(genre, element);
    }
    if (element != 0)
        return false;
    // The whole counts as marked only when both halves are marked with the same flag: half 1
    // entire and half 2 partial leaves the whole unmarked, though each half answers yes.
    const bool present = EstMarque(genre, 1) && EstMarque(genre, 2) && Entier[1][genre] == Entier[2][genre];
    entier = present && Entier[1][genre] && Entier[2][genre];
    return present;
}

bool TDisponibilitesImpVOK::EstPresent(TypeDisponibiliteImp genre, uint32_t element) const
{
    bool entier = false;
    return Etat(genre, element, entier);
}

// Tells the occupation of the grid's own resource from the one set by MarquerOccupation, which
// counts free teachers. The bound on `element` comes first because it protects the array index.
bool TDisponibilitesImpVOK::OccupationSimple(int32_t& valeur, uint32_t element) const
{
    return element <= 2 && LireOccupation(valeur, element) && !OccupationMarquee[element];
}

bool TDisponibilitesImpVOK::OccupationAvecMarque(int32_t& valeur, uint32_t element) const
{
    return element <= 2 && LireOccupation(valeur, element) && OccupationMarquee[element];
}

// Keeps the ordinary occupation either on the whole or on the halves, not on both: a value for the
// whole goes to the halves once one of them has its own, and a value for a half first splits the
// whole.
void TDisponibilitesImpVOK::AjouterOccupation(uint32_t element, int32_t valeur)
{
    int32_t u = 0;
    if (element == 0) {
        if (OccupationSimple(u, 1) || OccupationSimple(u, 2)) {
            AjouterOccupation(1, valeur);
            AjouterOccupation(2, valeur);
        } else
            CumulerOccupation(valeur, 0);
        return;
    }
    if (element > 2)
        return;
    if (OccupationSimple(u, 0)) {
        // A place taken stays taken.
        if (u <= -1 || valeur <= -1)
            return;
        // The whole is emptied before its value goes to the two halves. With 2 on the whole and 1
        // to add to half 1, both halves first receive 2, then half 1 receives the 1.
        Elements[0][impOccupation] = {false, -1};
        CumulerOccupation(u, 1);
        CumulerOccupation(u, 2);
    }
    CumulerOccupation(valeur, element);
}

void TDisponibilitesImpVOK::MarquerOccupation(uint32_t element, int32_t valeur)
{
    if (element > 2)
        return;
    // The flag comes before the value: AjouterOccupation looks at the cell through
    // OccupationSimple, which no longer sees a marked element.
    OccupationMarquee[element] = true;
    AjouterOccupation(element, valeur);
}

// Fills the matrix with cells of the derived type, one column per day slice and one cell per line.
// Earlier cells are destroyed, so references to them must not be kept across a call.
void TMatriceDisponibilitesVOK::Allouer(uint32_t)
{
    Cellules.clear();
    Cellules.resize(NombreTranches);
    for (auto& colonne : Cellules) {
        colonne.reserve(NombreLignes);
        for (uint32_t l = 0; l < NombreLignes; ++l)
            colonne.push_back(std::make_unique<TDisponibilitesImpVOK>());
    }
}

// The cast is valid because Allouer creates TDisponibilitesImpVOK cells and nothing else; Allouer
// must have run first.
TDisponibilitesImpVOK& TMatriceDisponibilitesVOK::CelluleVOK(uint32_t tranche, uint32_t ligne) const
{
    return static_cast<TDisponibilitesImpVOK&>(Cellule(tranche, ligne));
}

// One set of hooks for the whole process, created at the first call. A hook may be unset, so the
// users in this unit test it before calling.
CrochetsPublicationEmplois& CrochetsDePublicationEmplois()
{
    static CrochetsPublicationEmplois crochets;
    return crochets;
}

// ---- The grids of the printed resources ----

TRessourcesGrilles::TRessourcesGrilles(uint8_t genre) : GenreSource(genre) {}

TRessourcesGrilles::~TRessourcesGrilles() { Liberer(); }

// Keeps its own table, so the caller can change or free the one it passed. The grids are not
// rebuilt until Preparer is called.
void TRessourcesGrilles::DefinirRessources(const TTableRessourcesImp& ressources)
{
    RessourcesAImprimer = std::make_unique<TTableRessourcesImp>();
    RessourcesAImprimer->AjouterTable(ressources);
}

// The caller owns the copy; null means that no resources were ever set.
std::unique_ptr<TTableRessourcesImp> TRessourcesGrilles::CopieRessources() const
{
    if (!RessourcesAImprimer)
        return nullptr;
    auto copie = std::make_unique<TTableRessourcesImp>();
    copie->AjouterTable(*RessourcesAImprimer);
    return copie;
}

// Also sends the cursor back to before the first grid, since an index into an emptied list would
// mean nothing.
void TRessourcesGrilles::Liberer()
{
    Grilles.clear();
    Prepare = false;
    Courante = -1;
}

// Goes to the first grid by way of Suivante, so an empty list sets FinAtteinte at once.
void TRessourcesGrilles::Commencer()
{
    Prepare = true;
    Courante = -1;
    FinAtteinte = false;
    Suivante();
}

// Adds the grids of one resource after those of another, in the order of the table;
// ChangementRessource and GrillesDeRessource rely on a resource's grids being neighbours. Without
// timetable options or resources the list stays empty and the result is 0.
uint32_t TRessourcesGrilles::Preparer(const TOptionsImprimableGrille& options)
{
    Liberer();
    const TOptionsImprimableEmploi* emploi = OptionsEmploiDeGrille(options);
    if (emploi != nullptr && RessourcesAImprimer)
        for (uint32_t i = 0; i < RessourcesAImprimer->Nombre(); ++i)
            AjouterGrillesRessource(RessourcesAImprimer->Ressource(i), RessourcesAImprimer->Genre(i), *emploi);
    Commencer();
    return static_cast<uint32_t>(Grilles.size());
}

// Chooses how one resource is split: one grid per week, one per period of its calendars, or a
// single grid for the period of the options. With no weeks in the options it adds nothing.
void TRessourcesGrilles::AjouterGrillesRessource(uint32_t ressource, uint8_t genre, const TOptionsImprimableEmploi& options)
{
    // One table serves all the grids of this resource while they are being added; AjouterGrille
    // copies it into each.
    auto ressourcesCours = std::make_shared<TTableRessources>(16);
    RessourcesCoursDeGrille(ressource, genre, options.FiltreCours, *ressourcesCours);
    if (options.Semaines.EstVide())
        return;
    if (options.EstVOKParSemaine) {
        // Weeks go in ascending order, so weeks 5 and 3 in the domain give a grid for 3, then one
        // for 5, both with period 0.
        for (int32_t s = 1; s <= 55; ++s)
            if (options.Semaines.Contient(s)) {
                TypeDomaineHebdomadaire une = TypeDomaineHebdomadaire::Vide();
                une.Inclure(s);
                AjouterGrille(ressource, ressourcesCours, une, 0, genre);
            }
        return;
    }
    std::vector<uint32_t> periodes;
    if (options.GrilleAImprimer == impUneGrilleParPeriode) {
        // A resource without a calendar of its own (0) is given the periods of all the calendars.
        const uint32_t calendrier = CalendrierDeRessourceImp(ressource, genre);
        std::vector<uint32_t> calendriers;
        if (calendrier != 0)
            calendriers.push_back(calendrier);
        else
            for (uint32_t rang = 1; rang <= NombreCalendriers(); ++rang)
                calendriers.push_back(CalendrierDuRang(rang));
        // A period that covers the full domain of weeks gets no grid of its own here.
        for (uint32_t c : calendriers)
            ParcourirPeriodes(
                3,
                [&] {
                    const uint32_t p = ::PeriodeCourante();
                    if (PeriodeDansCalendrier(p, c) && DomaineSemainesPeriode(p) != TypeDomaineHebdomadaire::Toutes())
                        periodes.push_back(p);
                    return 0;
                },
                true);
    } else
        periodes.push_back(options.Periode);
    const auto& modifie = CrochetsDePublicationEmplois().ModifieDepuisPublication;
    for (uint32_t p : periodes) {
        // Keeps a period only if the timetable changed in at least one calendar it belongs to.
        // Periods below 2 are asked about once, under calendar 0; the others under each calendar
        // that contains them.
        if (options.ImprimerEmploisModifies) {
            std::vector<uint32_t> calendriers;
            if (p < 2)
                calendriers.push_back(0);
            else
                for (uint32_t rang = 1; rang <= NombreCalendriers(); ++rang)
                    if (const uint32_t c = CalendrierDuRang(rang); PeriodeDansCalendrier(p, c))
                        calendriers.push_back(c);
            // The same change may be pending for one kind of publication and not for the other, so
            // the question says which: 1 for HTML, 0 otherwise.
            const uint8_t sorte = options.EstPublicationHTML ? 1 : 0;
            const uint8_t genrePublication = TConvertisseurGenre::GenrePublicationDeGenreGrille(genre);
            const TypeDomaineHebdomadaire semaines = DomaineSemainesPeriode(p);
            // If the hook is unset, `change` is false and the period gives no grid.
            const bool change = modifie && std::any_of(calendriers.begin(), calendriers.end(), [&](uint32_t c) {
                return modifie(ressource, genrePublication, c, sorte, semaines);
            });
            if (!change)
                continue;
        }
        // Empty weeks tell AjouterGrille to take those of the period.
        AjouterGrille(ressource, ressourcesCours, TypeDomaineHebdomadaire::Vide(), p, genre);
    }
}

// Takes either weeks or a period: given weeks win and set the period to 0, while empty weeks are
// replaced by those of the period. A period of 0 therefore also marks a grid defined by its weeks.
void TRessourcesGrilles::AjouterGrille(uint32_t ressource, const std::shared_ptr<TTableRessources>& ressources,
                                       const TypeDomaineHebdomadaire& semaines, uint32_t periode, uint8_t genre,
                                       std::vector<int32_t> jours)
{
    TGrille g;
    g.Ressource = ressource;
    g.GenreImp = genre;
    g.RessourcesCours = std::make_shared<TTableRessources>(16);
    // An own copy, so the grid no longer depends on the table passed in.
    g.RessourcesCours->AjouterTable(*ressources);
    if (!semaines.EstVide()) {
        g.Periode = 0;
        g.Semaines = semaines;
    } else {
        g.Periode = periode;
        g.Semaines = DomaineSemainesPeriode(periode);
    }
    g.Jours = std::move(jours);
    Grilles.push_back(std::move(g));
}

// Null before Commencer, after the last grid and on an empty list. The pointer goes into the
// vector, so adding or clearing grids makes it invalid.
const TRessourcesGrilles::TGrille* TRessourcesGrilles::GrilleCourante() const
{
    return Courante >= 0 && static_cast<size_t>(Courante) < Grilles.size() ? &Grilles[static_cast<size_t>(Courante)]
                                                                             : nullptr;
}

// Counted from 1, so that 0 can mean no current grid; Atteindre takes the same numbers.
uint32_t TRessourcesGrilles::NumeroGrille() const { return GrilleCourante() ? static_cast<uint32_t>(Courante + 1) : 0; }

// Moves on by one grid; past the last one the cursor returns to -1 and FinAtteinte becomes true.
// With two grids the index goes -1, 0, 1, -1, and one more call starts again at 0, so a loop has
// to test FinAtteinte.
void TRessourcesGrilles::Suivante()
{
    if (const TGrille* avant = GrilleCourante()) {
        ++Courante;
        const TGrille* apres = GrilleCourante();
        // Both the number and the kind are compared, since numbers of different kinds can
        // coincide: teacher 12 followed by class 12 is a change.
        ChangementRessource = apres != nullptr && (apres->Ressource != avant->Ressource || apres->GenreImp != avant->GenreImp);
        if (apres == nullptr)
            Courante = -1;
    } else {
        Courante = Grilles.empty() ? -1 : 0;
        ChangementRessource = false;
    }
    FinAtteinte = GrilleCourante() == nullptr;
}

void TRessourcesGrilles::Atteindre(uint32_t grille)
{
    if (grille == 0 || grille > Grilles.size())
        return;
    // Stops one before the target and lets Suivante do the last step, so its flags are set as in a
    // normal advance: grid 3 sets index 1, then 2. For grid 1 the index is -1 and no change of
    // resource is reported.
    Courante = static_cast<int32_t>(grille) - 2;
    Suivante();
}

uint32_t TRessourcesGrilles::RessourceCourante() const { return GrilleCourante() ? GrilleCourante()->Ressource : 0; }
uint8_t TRessourcesGrilles::GenreCourant() const { return GrilleCourante() ? GrilleCourante()->GenreImp : 0; }
TypeDomaineHebdomadaire TRessourcesGrilles::DomaineCourant() const
{
    return GrilleCourante() ? GrilleCourante()->Semaines : TypeDomaineHebdomadaire::Vide();
}
uint32_t TRessourcesGrilles::PeriodeCourante() const { return GrilleCourante() ? GrilleCourante()->Periode : 0; }

// Records where the current grid was printed; the page queries below find their grids by this
// value.
void TRessourcesGrilles::NoterPage(int32_t page)
{
    if (GrilleCourante() != nullptr)
        Grilles[static_cast<size_t>(Courante)].Page = page;
}

// Returns the numbers, from 1, of the grids noted on the page, ordered by resource rather than by
// print order.
std::vector<uint32_t> TRessourcesGrilles::GrillesDePage(int32_t page) const
{
    std::vector<std::pair<uint32_t, uint32_t>> trouvees;
    for (size_t i = 0; i < Grilles.size(); ++i)
        if (Grilles[i].Page == page)
            trouvees.emplace_back(Grilles[i].Ressource, static_cast<uint32_t>(i + 1));
    // The sort is stable, so the grids of one resource stay in print order: grids 1, 2 and 3 of
    // resources 9, 4 and 9 come out as 2, 1, 3.
    std::stable_sort(trouvees.begin(), trouvees.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<uint32_t> grilles;
    for (const auto& [ressource, grille] : trouvees)
        grilles.push_back(grille);
    return grilles;
}

// This list and the kinds, periods and weeks of a page follow the order of GrillesDePage, so the
// same index refers to the same grid in all of them. A resource with two grids on the page appears
// twice.
std::vector<uint32_t> TRessourcesGrilles::RessourcesDePage(int32_t page) const
{
    std::vector<uint32_t> ressources;
    for (uint32_t g : GrillesDePage(page))
        ressources.push_back(Grilles[g - 1].Ressource);
    return ressources;
}

std::vector<TypeGenreRessourceGrilleImp> TRessourcesGrilles::GenresDePage(int32_t page) const
{
    std::vector<TypeGenreRessourceGrilleImp> genres;
    for (uint32_t g : GrillesDePage(page))
        genres.push_back(static_cast<TypeGenreRessourceGrilleImp>(Grilles[g - 1].GenreImp));
    return genres;
}

std::vector<uint32_t> TRessourcesGrilles::PeriodesDePage(int32_t page) const
{
    std::vector<uint32_t> periodes;
    for (uint32_t g : GrillesDePage(page))
        periodes.push_back(Grilles[g - 1].Periode);
    return periodes;
}

std::vector<TypeDomaineHebdomadaire> TRessourcesGrilles::DomainesDePage(int32_t page) const
{
    std::vector<TypeDomaineHebdomadaire> domaines;
    for (uint32_t g : GrillesDePage(page))
        domaines.push_back(Grilles[g - 1].Semaines);
    return domaines;
}

// Takes the first unbroken run of grids with this number and stops at the first other one, which
// suits the order in which Preparer adds them. An unknown resource gives an empty list.
std::vector<uint32_t> TRessourcesGrilles::GrillesDeRessource(uint32_t ressource) const
{
    std::vector<uint32_t> grilles;
    size_t i = 0;
    while (i < Grilles.size() && Grilles[i].Ressource != ressource)
        ++i;
    for (; i < Grilles.size() && Grilles[i].Ressource == ressource; ++i)
        grilles.push_back(static_cast<uint32_t>(i + 1));
    return grilles;
}

// Has an answer only for a group's grid. The user's preference picks the form of the part names: 1
// becomes 3, 2 stays 2, the rest becomes 0.
std::string TRessourcesGrilles::LibelleComposantes(int32_t forme) const
{
    const TGrille* g = GrilleCourante();
    if (g == nullptr || g->GenreImp != GroupeImp)
        return {};
    const uint8_t preference = PreferencesUtilisateur().AffichageNomParties;
    return NomsComposantesDuGroupe(g->Ressource, forme != 0, preference == 1 ? 3 : preference == 2 ? 2 : 0, ",");
}

namespace ressources_grilles {

// A main teacher as the teacher-name format says: its code when asked and given, else its full name.
std::string NomProfesseurPrincipal(uint32_t professeur, uint8_t format)
{
    // A blank code is no use in a label, so the choice falls through to the full name.
    if ((format & FormatNomProfImp::Abreviation) != 0) {
        std::string code = Rogne(CodeProfesseur(professeur));
        if (!code.empty())
            return code;
    }
    const bool civilite = (format & FormatNomProfImp::Civilite) != 0, prenom = (format & FormatNomProfImp::Prenom) != 0,
               initiale = (format & FormatNomProfImp::Initiale) != 0;
    // Without the first name, the initial option has no effect. Title and first name give 5, or 6
    // with the initial; the first name alone gives 2, or 3 with the initial.
    const int32_t forme = !prenom ? (civilite ? 7 : 0) : initiale ? (civilite ? 6 : 3) : (civilite ? 5 : 2);
    return NomCompletProfesseur(professeur, forme);
}

} // namespace ressources_grilles

// Works in both directions: on a teacher print it lists the classes the teacher is responsible
// for, on a class or pupil print the teachers responsible for the class. It gives an empty text
// when the matching option is off or nothing is found.
std::string TRessourcesGrilles::LibelleProfesseursPrincipaux(const TOptionsImprimableGrille& options, int32_t forme) const
{
    using namespace ressources_grilles;
    const TGrille* g = GrilleCourante();
    const TOptionsImprimableEmploi* emploi = OptionsEmploiDeGrille(options);
    if (g == nullptr || emploi == nullptr)
        return {};
    static constexpr const char* courts[] = {"ProfesseurPrincipal", "ProfPrinci", "PP"};
    const char* court = courts[std::clamp(forme, 0, 2)];
    if (GenreSource == ProfesseurImp) {
        if ((emploi->Infos & InfosEmploiImp::ProfesseurPrincipalDe) == 0 || g->GenreImp != ProfesseurImp)
            return {};
        std::vector<std::string> classes;
        // Run with a class current, so it reads the name from the current record and needs no
        // number.
        const auto noter = [&] {
            classes.push_back(NomClasseCourante());
            return false;
        };
        // Two walks, because a class can name a first and a second main teacher and this one may
        // be either.
        ParcourirClassesDeProfPrincipal(g->Ressource, noter);
        ParcourirClassesDeProfPrincipal2(g->Ressource, noter);
        if (classes.empty())
            return {};
        std::string liste;
        // A blank class name brings no comma with it.
        for (const std::string& c : classes)
            liste += (liste.empty() || Rogne(c).empty() ? "" : ", ") + c;
        return Texte(court) + " " + Texte(classes.size() == 1 ? "DeLaClasse" : "DesClasses") + " " + liste;
    }
    // The class comes from the grid itself, from a part's class or from the pupil's class; 0 means
    // there is none and ends with an empty label.
    uint32_t classe = 0;
    if (GenreSource == ClasseImp)
        classe = g->GenreImp == ClasseImp ? g->Ressource : g->GenreImp == PartieImp ? ClasseDePartie(g->Ressource) : 0;
    else if (GenreSource == EleveImp)
        classe = ClasseDeEleve(g->Ressource);
    if (classe == 0 || (emploi->Infos & InfosEmploiImp::ProfesseurPrincipal) == 0)
        return {};
    // Both teachers are read from one copy of the class record, the first main teacher before the
    // second; number 0 means the place is not filled.
    std::vector<uint32_t> principaux;
    if (auto* h = static_cast<TClasse*>(cadre::Handle(TableClasse)); h != nullptr)
        if (TClasse c{}; XiLireCopie(h, classe, c))
            for (uint32_t p : {uint32_t(c.ProfPrincipal), uint32_t(c.ProfPrincipal2)})
                if (p != 0 && !Rogne(NomCompletProfesseur(p, 0)).empty()) // not the unnamed teacher
                    principaux.push_back(p);
    if (principaux.empty())
        return {};
    std::string noms;
    for (uint32_t p : principaux)
        noms += (noms.empty() ? "" : ", ") + NomProfesseurPrincipal(p, emploi->FormatNomProf);
    // The long form agrees with the number of teachers, while forms 1 and 2 use the same short
    // label for one or two.
    const char* libelle = forme != 0 ? court : principaux.size() == 1 ? "ProfesseurPrincipal" : "ProfesseursPrincipaux";
    return Texte(libelle) + ": " + noms;
}

// Builds the teacher's service line from the parts asked for in `bits`, in a fixed order, and only
// for a teacher's grid.
std::string TRessourcesGrilles::LibelleServiceProfesseur(uint16_t bits) const
{
    using ressources_grilles::Texte;
    const TGrille* g = GrilleCourante();
    if (g == nullptr || g->GenreImp != ProfesseurImp)
        return {};
    // Each text with the teacher current: working one out moves the table.
    const auto texteDe = [professeur = g->Ressource](std::string (*texte)()) {
        return cadre::SurArticle(TableProfesseur, professeur, std::optional<std::string>{},
                                 [texte](void*) { return std::optional<std::string>{texte()}; });
    };
    // Worked out even when the duration is not asked for, because it also shows whether the
    // teacher could be reached: without a value the whole line is dropped.
    const std::optional<std::string> quotite = texteDe(TexteQuotiteProfesseurCourant);
    if (!quotite)
        return {};
    std::string texte;
    if ((bits & InfosEmploiImp::Duree) != 0)
        texte += Texte("Duree") + ": " + *quotite + "; ";
    if ((bits & InfosEmploiImp::AHE) != 0) {
        texte += Texte("AHEE") + ": " + texteDe(TexteOccupationPondereeProfesseurCourant).value_or("") + "; ";
        texte += Texte("AHEA") + ": " + texteDe(TexteDureeRestanteProfesseurCourant).value_or("") + "; ";
    }
    if ((bits & InfosEmploiImp::HSA) != 0)
        texte += Texte("HSA") + ": " + TexteHSAProfesseur(g->Ressource);
    return texte;
}

// A pupil's grid shows the information of the pupil's class, and nothing when the pupil has none;
// kinds without a case give an empty text.
std::string TRessourcesGrilles::InfosCourantes() const
{
    const TGrille* g = GrilleCourante();
    if (g == nullptr)
        return {};
    switch (g->GenreImp) {
    case ProfesseurImp:
        return InfosProfesseur(g->Ressource);
    case ClasseImp:
        return InfosClasse(g->Ressource);
    case EleveImp: {
        const uint32_t classe = ClasseDeEleve(g->Ressource);
        return classe != 0 ? InfosClasse(classe) : std::string();
    }
    default:
        return {};
    }
}

// Notes each grid of the list, not just the current one, and leaves the cursor where it is.
// `sortes` and `date` go to the hook unchanged.
void TRessourcesGrilles::MarquerPublication(uint8_t sortes, double date) const
{
    const auto& noter = CrochetsDePublicationEmplois().NoterPublication;
    // A base opened for consultation is only read: a print there is not noted in it.
    if (!noter || cadre::ModeConsultation())
        return;
    for (const TGrille& g : Grilles) {
        std::vector<uint32_t> calendriers;
        // The same choice of calendars as in the selection of modified timetables, so a
        // publication is noted under the calendars that selection later asks about. If the two
        // differed, a timetable just printed could still pass for modified.
        if (g.Periode < 2)
            calendriers.push_back(0);
        else
            for (uint32_t rang = 1; rang <= NombreCalendriers(); ++rang)
                if (const uint32_t c = CalendrierDuRang(rang); PeriodeDansCalendrier(g.Periode, c))
                    calendriers.push_back(c);
        for (uint32_t c : calendriers)
            noter(g.Ressource, TConvertisseurGenre::GenrePublicationDeGenreGrille(g.GenreImp), c, sortes, date, g.Semaines);
    }
}

// Creates the object that supplies the courses of the current grid; the caller owns it, and it is
// null when there is no grid.
std::unique_ptr<TCoursDansGrille> TRessourcesGrilles::CreerCoursDansGrille(const TOptionsImprimableGrille& options)
{
    const TGrille* g = GrilleCourante();
    if (g == nullptr)
        return nullptr;
    const TOptionsImprimableEmploi* emploi = OptionsEmploiDeGrille(options);
    // A weekly print passes only the weeks; the other form also passes the period, which is 0 when
    // the grid was defined by its weeks.
    if (emploi != nullptr && emploi->EstVOKParSemaine)
        return std::make_unique<TCoursDansGrilleEmploiParSemaine>(g->Ressource, g->Semaines, g->GenreImp,
                                                                  *g->RessourcesCours);
    return std::make_unique<TCoursDansGrilleEmploi>(g->Ressource, g->Periode, g->Semaines, g->GenreImp,
                                                    *g->RessourcesCours);
}

namespace ressources_grilles {

// What NoterDisponibilite needs, handed to it through the untyped argument of the walk. It borrows
// the matrix and the coordinates, so it may not outlive the call that built it.
struct TNotation {
    TMatriceDisponibilitesVOK* Matrice;
    const TCoordsUtilesGrille* Coordonnees;
    TypeDomaineHebdomadaire Semaines;
};

// The record kinds a print's marks select, in the order they are noted.
constexpr std::array<std::pair<uint8_t, TypeDisponibiliteImp>, 5> GenresNotes{
    {{GD_Voeu, impVoeu},
     {GD_IndisponibiliteSouple, impIndisponibiliteSouple},
     {GD_IndisponibiliteDure, impIndisponibilite},
     {GD_RemplacementPriorite1, impPriorite1},
     {GD_RemplacementPriorite2, impPriorite2}}};

// Whether the weeks meet those of every period of the year.
bool DansToutesLesPeriodes(const TypeDomaineHebdomadaire& semaines)
{
    // A single period without a common week settles the answer, and if no period is walked the
    // result stays true.
    bool toutes = true;
    ParcourirPeriodes(
        3,
        [&] {
            if ((DomaineSemainesPeriode(::PeriodeCourante()) & semaines).EstVide()) {
                toutes = false;
                return 1;
            }
            return 0;
        },
        true);
    return toutes;
}

// Called once per record, with that record current: marks the cells of the places it covers.
// Places outside the printed days or lines are passed over, and the marks already in a cell can
// hold back a weaker one.
int32_t NoterDisponibilite(void* donnees)
{
    const TNotation& n = *static_cast<const TNotation*>(donnees);
    const TDisponibilite* d = DisponibiliteCourante();
    const int32_t placesParJour = InfosBase().NombrePlacesParJour;
    if (d == nullptr || placesParJour <= 0)
        return 0;
    const TypeDomaineHebdomadaire& semaines = d->DomaineDisponibilite;
    uint32_t element = 0;
    // Picks the element: a record whose weeks fall only among those of SemainesQ1 goes to half 1,
    // only among those of SemainesQ2 to half 2, and one in both to the whole. A one-week grid has
    // no halves and uses the whole.
    if (!UneSemaine(n.Semaines)) {
        const bool a = !(semaines & InfosBase().SemainesQ1).EstVide(), b = !(semaines & InfosBase().SemainesQ2).EstVide();
        element = !a ? 2 : !b ? 1 : 0;
    }
    // Depends on the record's weeks alone, so it is worked out once, before the loop over the
    // places.
    const bool entier = DansToutesLesPeriodes(semaines);
    // Both ends belong to the record. A place is a day and a rank in that day: with 20 places per
    // day, place 45 is day 2, rank 5.
    for (uint32_t p = d->PlaceDebut; p <= d->PlaceFin && p < 0x10000; ++p) {
        const int32_t jour = static_cast<int32_t>(p) / placesParJour;
        // A negative index means that the day is not among the printed slices; the line index
        // below works the same way.
        const int32_t c = n.Coordonnees->IndiceTranche(jour);
        if (c < 0 || c >= static_cast<int32_t>(n.Matrice->NombreTranches))
            continue;
        // In a single week a holiday column carries no marks, since AnnotationTranche writes that
        // it is a holiday.
        if (UneSemaine(n.Semaines) && EstJourFerieDansSemaines(jour, n.Semaines))
            continue;
        const int32_t r = n.Coordonnees->IndiceLigne(p - static_cast<uint32_t>(jour * placesParJour));
        if (r < 0 || r >= static_cast<int32_t>(n.Matrice->NombreLignes))
            continue;
        TDisponibilitesImpVOK& cellule = n.Matrice->CelluleVOK(static_cast<uint32_t>(c), static_cast<uint32_t>(r));
        bool tout = false;
        switch (d->GenreDisponibilite) {
        // A wish gives way to an unavailability, hard or soft, that is entire for the same
        // element; beside a partial one it is still noted.
        case GD_Voeu:
            if (!((cellule.Etat(impIndisponibilite, element, tout) && tout) ||
                  (cellule.Etat(impIndisponibiliteSouple, element, tout) && tout)))
                cellule.Noter(impVoeu, element, entier);
            break;
        // Gives way only to an entire hard unavailability on the same element.
        case GD_IndisponibiliteSouple:
            if (!(cellule.Etat(impIndisponibilite, element, tout) && tout))
                cellule.Noter(impIndisponibiliteSouple, element, entier);
            break;
        case GD_IndisponibiliteDure:
            cellule.Noter(impIndisponibilite, element, entier);
            break;
        // Replacement priorities are always noted as entire, whatever weeks the record covers.
        case GD_RemplacementPriorite1:
            cellule.Noter(impPriorite1, element, true);
            break;
        // Priority 1 hides priority 2 on the same element. This needs the priority 1 records of a
        // resource to be noted first, as the order of GenresNotes ensures.
        case GD_RemplacementPriorite2:
            if (!cellule.EstPresent(impPriorite1, element))
                cellule.Noter(impPriorite2, element, true);
            break;
        default:
            break;
        }
    }
    return 0;
}

} // namespace ressources_grilles

// Builds the marks of the current grid in two steps: the closed half-days from the settings, then
// the records of the resources behind the grid, limited to the kinds set in `disponibilites`. With
// no current grid the matrix comes back allocated but without marks.
std::unique_ptr<TMatriceDisponibilitesVOK> TRessourcesGrilles::MatriceDisponibilites(uint8_t disponibilites,
                                                                                     const TCoordsUtilesGrille& coordonnees) const
{
    using namespace ressources_grilles;
    auto matrice = std::make_unique<TMatriceDisponibilitesVOK>(static_cast<uint32_t>(coordonnees.Tranches().size()),
                                                               static_cast<uint32_t>(coordonnees.NombreLignes()));
    matrice->Allouer(3);
    const TGrille* g = GrilleCourante();
    if (g == nullptr)
        return matrice;
    const int32_t placesParJour = InfosBase().NombrePlacesParJour;
    // Closed half-days are the same for all resources, so they are set on the whole cell, without
    // reading any record.
    if ((disponibilites & BitImp(impDJnonTravaillees)) != 0 && placesParJour > 0)
        for (uint32_t c = 0; c < matrice->NombreTranches; ++c) {
            const TypeTrancheImp t = coordonnees.Tranches()[c];
            if (UneSemaine(g->Semaines) && EstJourFerieDansSemaines(t, g->Semaines))
                continue;
            for (uint32_t r = 0; r < matrice->NombreLignes; ++r) {
                // The reverse of the split in NoterDisponibilite: day 2 with 20 places per day and
                // a line starting at rank 5 give place 45.
                const uint32_t place = static_cast<uint32_t>(t * placesParJour) + coordonnees.PlaceDeLigne(static_cast<int32_t>(r));
                if (PlaceDansDemiJourneeFermee(place))
                    matrice->CelluleVOK(c, r).Noter(impDJnonTravaillees, 0, true);
            }
        }
    // The resources whose records count: for a pupil, the classes and parts; for other kinds up to
    // SalleImp, the resource itself. The kinds after it leave the table empty, so they get no
    // marks from records.
    TTableRessources ressources(16);
    if (g->GenreImp == EleveImp)
        TConvertisseurGenre::AjouterClassesEtPartiesDeEleve(g->Ressource, ressources);
    else if (g->GenreImp <= SalleImp)
        ressources.Ajouter(g->Ressource, TConvertisseurGenre::GenreRessourceDeGenreGrille(g->GenreImp));
    // Lives on the stack, which is enough because the walks below end before this method returns.
    TNotation notation{matrice.get(), &coordonnees, g->Semaines};
    for (uint32_t i = 0; i < ressources.Nombre(); ++i) {
        const uint8_t genre = ressources.Genre(i);
        // A part's records are its class's; a group carries none (its number is no teacher's).
        uint8_t genreArticle = 0;
        if (genre == RessProfesseur)
            genreArticle = GA_Professeur;
        else if (genre == RessClasse || genre == RessPartie)
            genreArticle = GA_Classe;
        else if (genre == RessSalle)
            genreArticle = GA_Salle;
        else
            continue;
        const uint32_t article = RessourcePorteuseDeDisponibilites(genre, ressources.Ressource(i));
        // One walk per kind, and only for the kinds asked for; all the records of a kind are
        // handled before those of the next.
        for (const auto& [genreDisponibilite, marque] : GenresNotes)
            if ((disponibilites & BitImp(marque)) != 0)
                ParcourirDisponibilitesArticle(genreArticle, article, genreDisponibilite, g->Semaines, false, &notation,
                                               NoterDisponibilite);
    }
    return matrice;
}

// The plain timetable shows exactly the marks selected in the rendering options.
std::unique_ptr<TMatriceDisponibilites> TRessourcesGrilles::CreerDisponibilites(const TOptionsImprimableGrille& options,
                                                                              const TCoordsUtilesGrille& coordonnees)
{
    return MatriceDisponibilites(options.RenduGrille.Disponibilites, coordonnees);
}

// Holidays are named on one-week grids only: when a column stands for several weeks, no single
// date belongs to it.
std::string TRessourcesGrilles::AnnotationTranche(TypeTrancheImp tranche, int32_t, const TOptionsImprimableGrille&)
{
    const TGrille* g = GrilleCourante();
    if (g != nullptr && ressources_grilles::UneSemaine(g->Semaines) && EstJourFerieDansSemaines(tranche, g->Semaines))
        return TraduireCle("WinImpressionRessourceGrilleFerie");
    return {};
}

// The day name, followed by day and month when the grid covers one week. A slice without an open
// day gets an empty name.
std::string TRessourcesGrilles::TitreTranche(TypeTrancheImp tranche, bool formeLongue, const TOptionsImprimableGrille&)
{
    const int32_t jour = JourOuvreDeRang(-1, tranche);
    std::string texte = jour >= 0 ? NomJourDeRang(jour, formeLongue) : std::string();
    const TGrille* g = GrilleCourante();
    if (g != nullptr && ressources_grilles::UneSemaine(g->Semaines))
        texte += " " + FormatDateTime("dd/mm", ressources_grilles::DateDuJour(TMethodesDomaine::PremiereSemaine(g->Semaines), tranche));
    return texte;
}

// Builds the resource's name with the additions asked for; without options it is the bare name.
// Kinds without a case and council participants that are not found give an empty title.
std::string TRessourcesGrilles::TitreRessource(uint32_t ressource, uint8_t genre, const TOptionsImprimableEmploi* options) const
{
    using ressources_grilles::Rogne;
    const uint8_t complement = options != nullptr ? options->ComplementTitre : 0;
    const auto avec = [&](TypeOptionComplementTitreEmploi o) { return (complement & BitImp(o)) != 0; };
    // Trims both sides and the result, so a missing first name or civility leaves no stray blank.
    const auto joindre = [](const std::string& a, const std::string& b) { return Rogne(Rogne(a) + " " + Rogne(b)); };
    switch (genre) {
    case ProfesseurImp: {
        std::string t = Rogne(NomProfesseur(ressource));
        if (avec(impTitreAvecCivilite))
            t = joindre(LibelleCiviliteProfesseur(ressource), t);
        if (avec(impTitreAvecPrenom))
            t = joindre(t, PrenomProfesseur(ressource));
        if (avec(impTitreAvecDiscipline)) {
            std::string discipline;
            // The subject is read with the teacher's record current; if it is empty, the dash is
            // left out as well.
            discipline = cadre::SurArticle(TableProfesseur, ressource, std::string{},
                                           [](void*) { return Rogne(NomDisciplineProfesseurCourant()); });
            if (!discipline.empty())
                t = Rogne(t + " - " + discipline);
        }
        return t;
    }
    case ParticipantConseilImp: {
        // Participants are not read from a table here: their names come from the current council
        // session, so without a hook or a session there is no title.
        const auto& session = CrochetsDesConseilsImp().SessionCourante;
        ISessionConseilImp* s = session ? session() : nullptr;
        std::string civilite, nom;
        if (s == nullptr || !s->Participant(ressource, civilite, nom))
            return {};
        std::string t = Rogne(nom);
        if (avec(impTitreAvecCivilite))
            t = joindre(civilite, t);
        return t;
    }
    case GroupeImp:
        return Rogne(groupes::NomGroupe(ressource));
    case ClasseImp:
        return Rogne(NomClasse(ressource));
    case PartieImp: {
        const uint8_t preference = PreferencesUtilisateur().AffichageNomParties;
        return Rogne(NomPartie(ressource, preference == 1 ? 3 : preference == 2 ? 2 : 0));
    }
    case SalleImp: {
        std::string t = Rogne(NomSalle(ressource));
        // A capacity of 0 and a room that cannot be read both show as "[-]"; a room of 30 shows as
        // "[30]".
        if (avec(impTitreAvecCapacite)) {
            int32_t capacite = 0;
            if (auto* h = static_cast<TSalle*>(cadre::Handle(TableSalle)); h != nullptr)
                if (TSalle salle{}; XiLireCopie(h, ressource, salle))
                    capacite = salle.Capacite;
            t += " [" + (capacite == 0 ? std::string("-") : std::to_string(capacite)) + "]";
        }
        return t;
    }
    case EleveImp: {
        std::string t = Rogne(NomFamilleEleve(ressource));
        if (avec(impTitreAvecPrenom))
            t = joindre(t, PrenomEleve(ressource));
        // A pupil can be in several classes; the walk makes each one current in the class table,
        // and the names go into one pair of parentheses, separated by blanks.
        std::vector<std::string> classes;
        ParcourirClassesDeEleve(ressource, [&] {
            classes.push_back(Rogne(NomClasse(XiNumeroCourant(cadre::Handle(TableClasse)))));
            return false;
        });
        if (!classes.empty()) {
            std::string liste;
            for (const std::string& c : classes)
                liste += (liste.empty() ? "" : " ") + c;
            t = Rogne(t + " (" + liste + ")");
        }
        return t;
    }
    default:
        return {};
    }
}

// Puts together, in this order, the resource, the period, the dates and the user's comment. A grid
// defined by its weeks has period 0 and so gets neither period nor dates in the title.
std::string TRessourcesGrilles::Titre(const TOptionsImprimableGrille& options, int32_t formatDate)
{
    using ressources_grilles::Rogne;
    const TGrille* g = GrilleCourante();
    if (g == nullptr)
        return {};
    const TOptionsImprimableEmploi* emploi = OptionsEmploiDeGrille(options);
    std::string titre = TitreRessource(g->Ressource, g->GenreImp, emploi);
    const uint8_t contenu = emploi != nullptr ? emploi->ContenuTitre : 0;
    if ((contenu & BitImp(impTitreAvecPeriode)) != 0 && g->Periode != 0 && PeriodeExiste(g->Periode)) {
        // A period that covers all weeks is shown with a fixed text instead of its own label.
        const std::string nom = DomaineSemainesPeriode(g->Periode) == TypeDomaineHebdomadaire::Toutes()
                                    ? TraduireCle("WinPeriodeAnneeComplete")
                                    : LibellePeriode(g->Periode);
        titre = Rogne(titre) + " - " + Rogne(nom);
    }
    if ((contenu & BitImp(impTitreAvecDate)) != 0 && g->Periode != 0 && PeriodeExiste(g->Periode))
        titre = Rogne(titre) + " (" +
                ressources_grilles::TexteDates(DomaineSemainesPeriode(g->Periode), options, formatDate) + ")";
    if (emploi != nullptr && !emploi->CommentaireTitre.empty())
        titre = Rogne(titre) + " " + Rogne(emploi->CommentaireTitre);
    return titre;
}

// ---- The unavailability print ----

void TRessourcesGrillesIndisponibilite::OccupationDeRessource(uint32_t ressource, uint8_t genre,
                                                              const TypeDomaineHebdomadaire& semaines,
                                                              TOccupationAB& paire, bool& compter)
{
    // Fills `paire` with the resource's occupation in the two halves of the weeks, by place in the
    // week, and says through `compter` whether the values are counts or just taken and free.
    const uint8_t genreRessource = TConvertisseurGenre::GenreRessourceDeGenreGrille(genre);
    compter = false;
    // Only a room that exists in more than one copy is counted, since several courses can be in it
    // at once. A room that cannot be read is treated as a single one.
    if (genre == SalleImp) {
        if (auto* h = static_cast<TSalle*>(cadre::Handle(TableSalle)); h != nullptr) {
            TSalle salle{};
            compter = XiLireCopie(h, ressource, salle) && salle.NombreDOccurences > 1;
        }
    }
    TVokAnnuelRessource annuel;
    // The counting mode is set before the courses are entered, as it governs how they are added
    // up.
    annuel.FixerCompter(compter);
    annuel.Vider(-1);
    annuel.RemplirCours(genreRessource, ressource, false, 0, semaines,
                        genreRessource != RessGroupe && genreRessource != RessPartie);
    AllouerOccupationAB(paire);
    annuel.ExtrairePaire(paire, semaines);
}

// Transfers a pair of half occupations into the cells. Both the grid's own resource and the
// teachers checked for being free go through it, so the two can be compared element by element.
void TRessourcesGrillesIndisponibilite::NoterPaire(const TOccupationAB& paire, bool compter,
                                                   const TypeDomaineHebdomadaire& semaines,
                                                   TMatriceDisponibilitesVOK& matrice,
                                                   const TCoordsUtilesGrille& coordonnees)
{
    const int32_t placesParJour = InfosBase().NombrePlacesParJour;
    if (placesParJour <= 0)
        return;
    const bool a = !(semaines & InfosBase().SemainesQ1).EstVide(), b = !(semaines & InfosBase().SemainesQ2).EstVide();
    for (uint32_t c = 0; c < matrice.NombreTranches; ++c) {
        const TypeTrancheImp t = coordonnees.Tranches()[c];
        for (uint32_t r = 0; r < matrice.NombreLignes; ++r) {
            // Day times places per day plus the line's place in the day: the same index as in the
            // occupation vectors.
            const size_t p = static_cast<size_t>(coordonnees.PlaceDeLigne(static_cast<int32_t>(r))) +
                             static_cast<size_t>(t) * static_cast<size_t>(placesParJour);
            const auto valeur = [&](int32_t moitie) -> uint32_t {
                const std::vector<uint32_t>& v = paire[static_cast<size_t>(moitie)];
                // A place beyond the end of the vector reads as free, so a short or empty vector
                // is no special case.
                return p < v.size() ? v[p] & CaseAnnuelle::Valeur : 0;
            };
            // If the grid's weeks touch just one half, its value stands for both. A course there
            // then fills the whole cell, not half of it.
            const uint32_t occupationA = a ? valeur(0) : b ? valeur(1) : 0;
            const uint32_t occupationB = b ? valeur(1) : a ? valeur(0) : 0;
            TDisponibilitesImpVOK& cellule = matrice.CelluleVOK(c, r);
            // Counts are kept per half, even when equal. Without counting, the same nonzero value
            // in both halves takes the whole cell with -1, while different values take each
            // occupied half separately.
            if (compter) {
                if (occupationA != 0)
                    cellule.AjouterOccupation(1, static_cast<int32_t>(occupationA));
                if (occupationB != 0)
                    cellule.AjouterOccupation(2, static_cast<int32_t>(occupationB));
            } else if (occupationA != 0 && occupationA == occupationB)
                cellule.AjouterOccupation(0, -1);
            else {
                if (occupationA != 0)
                    cellule.AjouterOccupation(1, -1);
                if (occupationB != 0)
                    cellule.AjouterOccupation(2, -1);
            }
        }
    }
}

void TRessourcesGrillesIndisponibilite::NoterOccupation(uint32_t ressource, uint8_t genre,
                                                        const TypeDomaineHebdomadaire& semaines,
                                                        TMatriceDisponibilitesVOK& matrice,
                                                        const TCoordsUtilesGrille& coordonnees)
{
    TOccupationAB paire;
    bool compter = false;
    OccupationDeRessource(ressource, genre, semaines, paire, compter);
    NoterPaire(paire, compter, semaines, matrice, coordonnees);
}

// The occupations kept for teachers hold for one preparation, so they are dropped before the new
// list is built; otherwise courses changed since then would not show.
uint32_t TRessourcesGrillesIndisponibilite::Preparer(const TOptionsImprimableGrille& options)
{
    FOccupations.clear();
    FDemandes = 0;
    return TRessourcesGrilles::Preparer(options);
}

namespace ressources_grilles {

// Negative means taken. A count of 0 or more, as used for a room in several copies, does not make
// the element taken here.
bool PrisSimple(const TDisponibilitesImpVOK& cellule, uint32_t element)
{
    int32_t v = 0;
    return cellule.OccupationSimple(v, element) && v < 0;
}

// Free on the element: no course there (and, for the class, no unavailability).
bool Libre(const TDisponibilitesImpVOK& cellule, uint32_t element, bool avecIndisponibilites)
{
    // An unavailability blocks an element just as a course does, but only when the caller asks for
    // it.
    const auto pris = [&](uint32_t e) {
        return PrisSimple(cellule, e) || (avecIndisponibilites && cellule.EstPresent(impIndisponibilite, e));
    };
    // The whole is free only if neither it nor a half is taken. With a course in half 1, elements
    // 0 and 1 are not free but element 2 is.
    if (element == 0)
        return !pris(0) && !pris(1) && !pris(2);
    return !pris(0) && !pris(element);
}

} // namespace ressources_grilles

// Counts, for each place where the class is free, how many of the teachers are free too. The
// matrix must already hold the class's courses and unavailabilities, because the first pass reads
// them to find those places.
void TRessourcesGrillesIndisponibilite::NoterProfesseursLibres(const std::vector<uint32_t>& professeurs,
                                                               const TypeDomaineHebdomadaire& semaines,
                                                               TMatriceDisponibilitesVOK& matrice,
                                                               const TCoordsUtilesGrille& coordonnees)
{
    using ressources_grilles::Libre;
    if (professeurs.empty() || matrice.NombreTranches == 0 || matrice.NombreLignes == 0)
        return;
    for (uint32_t c = 0; c < matrice.NombreTranches; ++c)
        for (uint32_t r = 0; r < matrice.NombreLignes; ++r) {
            TDisponibilitesImpVOK& cellule = matrice.CelluleVOK(c, r);
            // Starts a marked count at 0, so a place where no teacher is free shows 0 instead of
            // nothing. If the whole cell is free, the halves are left alone, as they would repeat
            // it.
            for (uint32_t k = 0; k < 3; ++k)
                if (Libre(cellule, k, true)) {
                    cellule.MarquerOccupation(k, 0);
                    if (k == 0)
                        break;
                }
        }
    for (uint32_t professeur : professeurs) {
        TMatriceDisponibilitesVOK seul(matrice.NombreTranches, matrice.NombreLignes);
        seul.Allouer(3);
        ++FDemandes;
        // The key holds the teacher and the weeks, so grids with the same weeks share one
        // computation. The new entry starts empty and is filled just below, before it is read.
        auto [trouvee, nouvelle] = FOccupations.try_emplace({professeur, MotDeSemaines(semaines.Octets)});
        bool compter = false;
        if (nouvelle)
            OccupationDeRessource(professeur, ProfesseurImp, semaines, trouvee->second, compter);
        // Counting is off: for this purpose a teacher is either taken or free.
        NoterPaire(trouvee->second, false, semaines, seul, coordonnees);
        for (uint32_t c = 0; c < matrice.NombreTranches; ++c)
            for (uint32_t r = 0; r < matrice.NombreLignes; ++r) {
                TDisponibilitesImpVOK& cellule = matrice.CelluleVOK(c, r);
                const TDisponibilitesImpVOK& sienne = seul.CelluleVOK(c, r);
                for (uint32_t m = 0; m < 3; ++m) {
                    int32_t v = 0;
                    // Only elements opened in the first pass are counted. The teacher's own
                    // unavailabilities are not looked at, as `seul` holds courses alone. If three
                    // teachers are free on the whole cell, it receives 1 three times.
                    if (cellule.OccupationAvecMarque(v, m) && Libre(sienne, m, false)) {
                        cellule.MarquerOccupation(m, 1);
                        if (m == 0)
                            break;
                    }
                }
            }
    }
}

// Adds occupation, and free teachers if asked, to the common marks. The order matters: marks
// first, then the resource's courses, then the teachers, whose count depends on both.
std::unique_ptr<TMatriceDisponibilites> TRessourcesGrillesIndisponibilite::CreerDisponibilites(
    const TOptionsImprimableGrille& options, const TCoordsUtilesGrille& coordonnees)
{
    const TOptionsImprimableEmploi* emploi = OptionsEmploiDeGrille(options);
    const bool libres = emploi != nullptr && emploi->AvecProfesseursLibres;
    // Looking for free teachers needs the class's hard unavailabilities in the matrix, so they are
    // added even when the rendering options leave them out.
    uint8_t d = options.RenduGrille.Disponibilites;
    if (libres)
        d = static_cast<uint8_t>(d | BitImp(impIndisponibilite));
    std::unique_ptr<TMatriceDisponibilitesVOK> matrice = MatriceDisponibilites(d, coordonnees);
    const TGrille* g = GrilleCourante();
    if (g == nullptr)
        return matrice;
    // The search for free teachers also needs the courses of the class, whether or not the
    // occupation was asked for.
    if ((d & BitImp(impOccupation)) != 0 || libres)
        NoterOccupation(g->Ressource, g->GenreImp, g->Semaines, *matrice, coordonnees);
    if (GenreSource == ClasseImp && libres) {
        // The teachers of the courses of the grid's resources.
        std::vector<uint32_t> professeurs;
        for (uint32_t i = 0; i < g->RessourcesCours->Nombre(); ++i)
            ParcourirCoursDeRessource(g->RessourcesCours->Genre(i), g->RessourcesCours->Ressource(i),
                                      StatutCours::Enseignement, g->Semaines, {}, [&] {
                                          const uint32_t cours = ::CoursCourant();
                                          ParcourirRessourcesDeGenreDuCours(
                                              cours, RessProfesseur,
                                              [&](const TVisiteRessource& v) {
                                                  // A teacher of several courses is kept once,
                                                  // otherwise the same person would be counted several
                                                  // times in a free place.
                                                  if (std::find(professeurs.begin(), professeurs.end(), v.Ressource) ==
                                                      professeurs.end())
                                                      professeurs.push_back(v.Ressource);
                                                  return 0;
                                              },
                                              g->Semaines, false, false, nullptr);
                                          return 0;
                                      });
        std::sort(professeurs.begin(), professeurs.end());
        NoterProfesseursLibres(professeurs, g->Semaines, *matrice, coordonnees);
    }
    return matrice;
}

// ---- The study-hall print ----

uint32_t TRessourcesGrillesPermanence::Preparer(const TOptionsImprimableGrille& options)
{
    // Makes a single grid for the weeks of the options and does not look at the table of resources
    // to print, so none has to be set.
    Liberer();
    const TOptionsImprimableEmploi* emploi = OptionsEmploiDeGrille(options);
    if (emploi != nullptr && !emploi->Semaines.EstVide()) {
        // Resource number 1 only fills the place that the grid needs; the title below does not use
        // it.
        auto une = std::make_shared<TTableRessources>(16);
        une->Ajouter(1, TConvertisseurGenre::GenreRessourceDeGenreGrille(GenreSource));
        AjouterGrille(1, une, emploi->Semaines, 0, GenreSource);
    }
    Commencer();
    return static_cast<uint32_t>(Grilles.size());
}

std::unique_ptr<TCoursDansGrille> TRessourcesGrillesPermanence::CreerCoursDansGrille(const TOptionsImprimableGrille&)
{
    const TGrille* g = GrilleCourante();
    if (g == nullptr)
        return nullptr;
    return std::make_unique<TCoursDansGrilleEmploiPermanence>(g->Ressource, g->Semaines, g->GenreImp, *g->RessourcesCours);
}

// Does not depend on the current grid: a fixed text, followed by the comment from the options when
// there is one.
std::string TRessourcesGrillesPermanence::Titre(const TOptionsImprimableGrille& options, int32_t)
{
    const TOptionsImprimableEmploi* emploi = OptionsEmploiDeGrille(options);
    return ressources_grilles::Rogne(TraduireCle("WinImpressionRessourceGrilleTitrePermanence") + " " +
                                     ressources_grilles::Rogne(emploi != nullptr ? emploi->CommentaireTitre : ""));
}

// ---- The council print ----

namespace ressources_grilles {

// A day is open when its entry in the table of open days is not 0.
bool JourOuvre(double date)
{
    const TypeTableJours ouverts = JoursOuvresDeBase(-1);
    return ValeurJourDeDate(ouverts, date) != 0;
}

// Searches downwards from week 55, so the first hit is the last week; 0 means an empty domain.
int32_t DerniereSemaineDe(const TypeDomaineHebdomadaire& semaines)
{
    for (int32_t s = 55; s > 0; --s)
        if (semaines.Contient(s))
            return s;
    return 0;
}

} // namespace ressources_grilles

// Passes on the number of each resource and not its kind, since all the grids of this print are
// made for council participants.
uint32_t TRessourcesGrillesConseil::Preparer(const TOptionsImprimableGrille& options)
{
    Liberer();
    const TOptionsImprimableEmploi* emploi = OptionsEmploiDeGrille(options);
    if (emploi != nullptr && RessourcesAImprimer)
        for (uint32_t i = 0; i < RessourcesAImprimer->Nombre(); ++i)
            AjouterGrillesConseil(RessourcesAImprimer->Ressource(i), *emploi);
    Commencer();
    return static_cast<uint32_t>(Grilles.size());
}

// Cuts the span of the chosen weeks into grids of `n` open days for one participant. Here the
// columns are calendar dates, kept in the grid's Jours, and no longer days of a typical week.
void TRessourcesGrillesConseil::AjouterGrillesConseil(uint32_t participant, const TOptionsImprimableEmploi& options)
{
    using namespace ressources_grilles;
    const int32_t premiere = TMethodesDomaine::PremiereSemaine(options.Semaines);
    const int32_t derniere = DerniereSemaineDe(options.Semaines);
    const int32_t n = options.NombreJoursParGrille;
    // Also protects the divisions by `n` further down.
    if (premiere == 0 || n <= 0)
        return;
    const double debut = DateDuJour(premiere, static_cast<int32_t>(options.RenduGrille.JourDebut));
    double fin = DateDuJour(derniere, static_cast<int32_t>(options.RenduGrille.JourFin));
    // Holds the last requested date, before the span is extended below; the labels use it to leave
    // the added days blank.
    DerniereDate = fin;
    const TypeTableJours ouverts = JoursOuvresDeBase(-1);
    // A base without an open day, or an end before the start, gives no grid.
    if (SommeTableJours(ouverts) == 0 || fin < debut)
        return;
    // With 12 open days and 5 per grid, 12 leaves a remainder, so the end moves to 5 * (2 + 1) - 1
    // = 14 open days after the start, which makes 15 days and three full grids.
    const int32_t ouvres = NombreDeJoursOuvresEntre(ouverts, debut, fin);
    // The last grid completed with the working days that follow.
    if (ouvres % n != 0)
        fin = AvancerJoursOuvres(n * (ouvres / n + 1) - 1, ouverts, debut);
    // Stays 0 outside the session planning, and also when no council session is current.
    uint32_t session = 0;
    if (PlanningSession) {
        const auto& courante = CrochetsDesConseilsImp().SessionCourante;
        if (ISessionConseilImp* s = courante ? courante() : nullptr)
            session = s->SessionDuParticipant(participant);
    }
    const auto aucune = std::make_shared<TTableRessources>(16);
    std::vector<int32_t> jours;
    int32_t comptes = 0;
    // Goes by calendar day and skips the closed ones before counting, so `comptes` and `jours`
    // hold open days only.
    for (double d = debut; d <= fin; d += 1) {
        if (!JourOuvre(d))
            continue;
        jours.push_back(static_cast<int32_t>(d));
        // Closes a grid after `n` open days and again on the end date, so that a remainder is not
        // lost. The equality is exact, as the dates are whole numbers raised by 1.
        if (++comptes % n == 0 || d == fin) {
            AjouterGrille(participant, aucune, options.Semaines, 0, ParticipantConseilImp, jours);
            // For this print the period field carries the session number. It is written after the
            // call because AjouterGrille sets it to 0 when it is given weeks.
            Grilles.back().Periode = session;
            // The grid received its own copy of the days, so the list can be reused for the next
            // one.
            jours.clear();
        }
    }
}

// Passes the list of dates as well as the weeks, because the columns of this grid are dates.
std::unique_ptr<TCoursDansGrille> TRessourcesGrillesConseil::CreerCoursDansGrille(const TOptionsImprimableGrille&)
{
    const TGrille* g = GrilleCourante();
    if (g == nullptr)
        return nullptr;
    return std::make_unique<TCoursDansGrilleEmploiConseil>(g->Ressource, g->Jours, g->Semaines, PlanningSession,
                                                           g->GenreImp, *g->RessourcesCours);
}

// The slice is a date here, so a holiday can be recognised whatever the number of weeks; days
// added to complete the last grid get no annotation.
std::string TRessourcesGrillesConseil::AnnotationTranche(TypeTrancheImp tranche, int32_t, const TOptionsImprimableGrille&)
{
    if (tranche <= DerniereDate && EstJourFerie(tranche))
        return TraduireCle("WinImpressionRessourceGrilleFerie");
    return {};
}

// Days after the last requested one keep their column but have an empty heading.
std::string TRessourcesGrillesConseil::TitreTranche(TypeTrancheImp tranche, bool formeLongue, const TOptionsImprimableGrille&)
{
    if (tranche > DerniereDate)
        return {};
    return NomJourCalendrier(DayOfWeek(tranche), formeLongue) + " " + FormatDateTime("dd/mm", tranche);
}

std::string TRessourcesGrillesConseil::Titre(const TOptionsImprimableGrille& options, int32_t formatDate)
{
    using namespace ressources_grilles;
    const TGrille* g = GrilleCourante();
    if (g == nullptr)
        return {};
    const TOptionsImprimableEmploi* emploi = OptionsEmploiDeGrille(options);
    // The session planning has a general title; otherwise the participant's name comes first. The
    // name of the current session follows in both cases, if there is one.
    std::string titre = PlanningSession ? Texte("PlanningConseilsSession")
                                        : Rogne(TitreRessource(g->Ressource, ParticipantConseilImp, emploi)) + " - " +
                                              Texte("ConseilsSession");
    const auto& courante = CrochetsDesConseilsImp().SessionCourante;
    if (ISessionConseilImp* s = courante ? courante() : nullptr)
        titre = Rogne(titre + " " + Rogne(s->Nom()));
    // The dates come from the weeks of the options, since the grid's period field holds a session
    // number and not a period.
    if (emploi != nullptr && (emploi->ContenuTitre & BitImp(impTitreAvecDate)) != 0 && !emploi->Semaines.EstVide())
        titre += " (" + TexteDates(emploi->Semaines, options, formatDate) + ")";
    if (emploi != nullptr && !emploi->CommentaireTitre.empty())
        titre = Rogne(titre) + " " + Rogne(emploi->CommentaireTitre);
    return titre;
}
