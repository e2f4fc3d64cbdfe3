// The site kind: a teacher, class or part whose courses are taught on several sites changes site only
// at the transition hours, with the travel time between the sites, and a limited number of times a day.

#include "placement/model/ContraintesSites.h"

#include "datafile/Xi.h"
#include "framework/time/OutilDuree.h"
#include "model/records/Cours.h"
#include "model/courses/MasqueCours.h"
#include "model/courses/TableCours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "placement/model/ValeursPlaces.h"
#include "settings/InfosBase.h"
#include "settings/Trajets.h"

#include <algorithm>
#include <bit>
#include <iterator>

namespace {

using S = TypeDomaineHebdomadaire;
// Passed to the resource walk, the second value restricts it to rooms. The first is compared with
// the Genre of the context to choose between the two maxima of changes, and a Genre other than 0
// takes the one for classes.
constexpr uint8_t GProfContraintesSites = 0, GSalleContraintesSites = 4;

// Site 0 stands for no site and is left out, and a site already present is not added twice.
// CodeDeSites and Incompatibles rely on this: a set of size 1 is one known site, an empty set
// means nothing is known.
void Ajouter(std::vector<uint32_t>& sites, uint32_t site)
{
    if (site != 0 && std::find(sites.begin(), sites.end(), site) == sites.end())
        sites.push_back(site);
}

// The sites of a course over the weeks: its own, those of its rooms and of their room groups.
void SitesDeCours(uint32_t cours, uint32_t sitePropre, const S& semaines, std::vector<uint32_t>& sites)
{
    Ajouter(sites, sitePropre);
    ParcourirRessourcesDeGenreDuCours(
        cours, GSalleContraintesSites,
        [&](const TVisiteRessource& v) {
            Ajouter(sites, SiteDeSalle(v.Ressource));
            // A room and its group can carry different sites, so a single room may be enough to
            // give the course two sites.
            if (const uint32_t groupe = GroupeDeSallesDeSalle(v.Ressource); groupe != 0)
                Ajouter(sites, SiteDeSalle(groupe));
            return 0;
        },
        semaines, false, false, nullptr);
}

// Sums up a set in one number: {} gives 0 (unknown), {7} gives 7, {7, 9} gives -1 (several).
int32_t CodeDeSites(const std::vector<uint32_t>& sites)
{
    return sites.empty() ? 0 : sites.size() == 1 ? int32_t(sites.front()) : -1;
}

// Both known and not one and the same single site.
bool Incompatibles(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    // Two sets with several sites are incompatible even when equal: {7} with {7} passes, {7, 9}
    // with {7, 9} does not. An empty set conflicts with nothing.
    return !a.empty() && !b.empty() && !(a.size() == 1 && b.size() == 1 && a.front() == b.front());
}

// The test of Incompatibles on the codes of CodeDeSites: 0 differs from nothing, while -1 differs
// from every known code, itself included.
bool CodesDifferents(int32_t a, int32_t b)
{
    return a != 0 && b != 0 && (a == -1 || b == -1 || a != b);
}

// The longest travel, in places, from a site of the first set to a different site of the second; -1
// when one such pair has no travel.
int32_t Trajet(const std::vector<uint32_t>& de, const std::vector<uint32_t>& vers)
{
    const double pas = InfosBase().DureePlace;
    int32_t plusLong = 0;
    for (const uint32_t a : de)
        for (const uint32_t b : vers) {
            // Staying on the same site costs nothing, so {7} to {7} returns 0, as does an empty
            // set on either side. The callers then refuse no place.
            if (a == b)
                continue;
            const TTrajetSite* t = HandleTrajetsSites();
            // The search runs from a to b in that order, and the duration is read from t only once
            // it has succeeded. A single missing pair settles the result at -1, whatever the other
            // pairs gave.
            if (t == nullptr || !ChercherTrajet(a, b))
                return -1;
            // The travel time is converted into a number of places of the timetable; with no place
            // duration set, it counts as 0.
            const int32_t places = pas > 0 ? TOutilDuree::NombreDePasDeDureeDe(TypeDuree{t->DureeTrajet}, TypeDuree{pas}) : 0;
            plusLong = std::max(plusLong, places);
        }
    return plusLong;
}

using TSitesSemaine = TContrainteSite::TSitesSemaine;

// Copies the set into a fixed-size record that can be stored per week and compared as a whole.
// Sites beyond its capacity are left out.
TSitesSemaine SitesFixes(const std::vector<uint32_t>& sites)
{
    TSitesSemaine f;
    for (const uint32_t site : sites)
        if (f.Nombre < std::size(f.Sites))
            f.Sites[f.Nombre++] = site;
    return f;
}
std::vector<uint32_t>& VersVecteur(const TSitesSemaine& f, std::vector<uint32_t>& sites)
{
    sites.assign(f.Sites, f.Sites + f.Nombre);
    return sites;
}

} // namespace

// Prepares the state that Appliquer fills for each related course and RendreValeursIntermediaires
// reads at the end. It also works out, per week, the sites where the course starts and ends and
// the changes it contains, so it must run before both.
void TContrainteSite::AllouerValeursIntermediaires(TValeursPlaces& valeurs, const S& semaines)
{
    TContrainteIndirecteCours::AllouerValeursIntermediaires(valeurs, semaines);
    const TContexteContraintesCours* c = ContexteCours();
    // One cell per place and week, at place x 52 + week - 1. Without a context the table stays
    // empty, which the other two methods test before indexing it.
    const size_t taille = c != nullptr ? size_t(std::max(c->Dimensions.NombrePlacesParSemaine, 0)) * 52 : 0;
    FCoursLies.assign(taille, TCoursLie{});
    std::fill(std::begin(FSemainesDuJour), std::end(FSemainesDuJour), 0);
    const TSitesSemaine sites = SitesFixes(FSites);
    std::fill(std::begin(FChangements), std::end(FChangements), 0);
    const TMasqueCours* masque = c != nullptr && c->ParenteEvaluee == ParenteCours::Pere ? c->MasqueCours.get() : nullptr;
    TCours* t = TableCoursCourante();
    // Without a mask the course has the same sites at its start and end in every week, and no
    // change inside.
    if (masque == nullptr || t == nullptr) {
        std::fill(std::begin(FDebut), std::end(FDebut), sites);
        std::fill(std::begin(FFin), std::end(FFin), sites);
        return;
    }
    // A complex course through its mask: the sites of its first and last blocks, week by week, and the
    // changes of site inside it.
    XiPositionGuard garde(t);
    // The complex course's own sites stand where it holds the resource itself; where several courses
    // hold it, all of its sites.
    FSitesLie.clear();
    SitesDeCours(c->Cours, c->SiteCours, semaines, FSitesLie);
    // A copy is needed, because FSitesLie is cleared and refilled for each son met below.
    const TSitesSemaine propres = SitesFixes(FSitesLie);
    // Only the weeks of the domain are written here, so Appliquer must be given weeks taken from
    // that domain.
    PourChaqueSemaine(MotSemaines(semaines), [&](int32_t semaine) {
        TSitesSemaine& debut = FDebut[semaine - 1];
        TSitesSemaine& fin = FFin[semaine - 1];
        debut = fin = {};
        uint32_t filsPrecedent = 0;
        int32_t code = 0, precedent = 0, codePremier = 0;
        bool premierBloc = false, commence = false;
        TSitesSemaine courant;
        for (uint32_t j = 0; j < masque->NombrePositions && j < c->Duree; ++j) {
            if (!masque->SemainesDePosition(j).Contient(semaine))
                continue;
            const uint32_t fils = uint32_t(masque->CoursOccupant(semaine, j));
            // The sites are worked out when the occupant changes; the following places of the same
            // son reuse them.
            if (fils != filsPrecedent || j == 0) {
                if (fils == c->Cours) {
                    courant = propres;
                } else if (fils == 0 || fils == uint32_t(PlusieursCoursOccupants) || !XiLireArticle(t, fils)) {
                    // No single occupant can be read at this place, so the sites used for an
                    // ordinary course stand in.
                    courant = sites;
                } else {
                    FSitesLie.clear();
                    // The read above has put the son in t, so t->Site is the son's site. Its rooms
                    // are looked up for this week alone, as they may differ in another.
                    SitesDeCours(fils, t->Site, DomaineDeMot(MotSemaine(semaine)), FSitesLie);
                    courant = SitesFixes(FSitesLie);
                }
                code = courant.Nombre == 0 ? 0 : courant.Nombre == 1 ? int32_t(courant.Sites[0]) : -1;
                filsPrecedent = fils;
            }
            // A place whose site is unknown neither starts, ends nor breaks the sequence. Places
            // with codes 3, 3, 0, 5 give a start at 3, an end at 5 and one change.
            if (code == 0)
                continue;
            if (!commence) {
                commence = premierBloc = true;
                debut = courant;
                codePremier = code;
            } else {
                if (CodesDifferents(precedent, code))
                    ++FChangements[semaine - 1];
                if (premierBloc && code != codePremier)
                    premierBloc = false;
            }
            fin = courant;
            precedent = code;
        }
    });
}

// Handles the current related course: records it at its starting place for the final count of
// changes, then refuses the places around it that the transition hours or the travel times rule
// out.
void TContrainteSite::Appliquer(TValeursPlaces& valeurs, const S& semaines)
{
    const TContexteContraintesCours* c = ContexteCours();
    const TCours* lie = c != nullptr ? c->ArticleLie() : nullptr;
    if (c == nullptr || lie == nullptr || lie->Duree == 0 || c->PlacesParJour() == 0 || FCoursLies.empty())
        return;
    const TypeInfosBase& infos = InfosBase();
    const uint32_t parJour = c->PlacesParJour();
    const uint32_t debut = c->PlaceCours(), jour = debut / parJour;
    if (jour >= c->NombreDeJours() || !c->JourAdmis(jour))
        return;
    const uint32_t premiere = jour * parJour, derniere = premiere + parJour - 1;
    // The related course is cut at the end of its day. With 10 places per day, a start at 27 and a
    // duration of 5, the day runs from 20 to 29 and 3 places are kept.
    const uint32_t duree = std::min<uint32_t>(lie->Duree, derniere + 1 - debut);
    DelimiterViolation(premiere, derniere, 0, 0xFFFFFFFFu, 4);

    const uint64_t w = MotSemaines(semaines);
    // Lets RendreValeursIntermediaires skip the weeks in which this day has no related course.
    if (jour < std::size(FSemainesDuJour))
        FSemainesDuJour[jour] |= w;
    // The related course's rooms with their weeks: an ordinary course has the sites of each week's rooms;
    // a complex course or a son keeps the sites of the first week for the others.
    std::vector<TSalleLiee>& salles = FSallesLie;
    salles.clear();
    const uint32_t siteLie = lie->Site;
    const bool simple = lie->Parente == ParenteCours::Simple;
    {
        XiPositionGuard garde(c->TableCours());
        std::vector<TSalleLiee>* liste = &salles;
        // For a course that is not ordinary, w & (~w + 1) keeps the lowest week of w: 1100 in
        // binary gives 0100.
        ParcourirRessourcesDeGenreDuCours(
            c->NumeroLie(), GSalleContraintesSites,
            [liste](const TVisiteRessource& v) {
                const uint32_t groupe = GroupeDeSallesDeSalle(v.Ressource);
                liste->push_back({SiteDeSalle(v.Ressource), groupe != 0 ? SiteDeSalle(groupe) : 0,
                                  MotSemaines(v.Semaines)});
                return 0;
            },
            simple ? semaines : DomaineDeMot(w & (~w + 1)), false, false, nullptr);
    }
    // Per week, the rooms that hold it (bit i for room i; every room past the 64th counts as always held).
    uint64_t sallesDeLaSemaine[52]{};
    // The masks are compared when weeks are grouped. With room 0 held in both of two weeks and
    // room 1 in the second only, they are 1 and 3, and the weeks are treated apart. For a course
    // that is not ordinary, all weeks get the same mask.
    PourChaqueSemaine(w & MasqueSemainesAnnee, [&](int32_t semaine) {
        uint64_t m = 0;
        for (size_t i = 0; i < salles.size(); ++i)
            if (i >= 64 || !simple || (salles[i].Semaines & MotSemaine(semaine)) != 0)
                m |= i < 64 ? uint64_t{1} << i : 0;
        sallesDeLaSemaine[semaine - 1] = m;
    });
    // Rebuilds FSitesLie for one mask, overwriting the previous group's sites. Testing i >= 64
    // first also avoids a shift beyond the width of the word.
    auto sitesDesSalles = [&](uint64_t m) {
        FSitesLie.clear();
        Ajouter(FSitesLie, siteLie);
        for (size_t i = 0; i < salles.size(); ++i)
            if (i >= 64 || (m >> i & 1) != 0) {
                Ajouter(FSitesLie, salles[i].Site);
                Ajouter(FSitesLie, salles[i].SiteGroupe);
            }
    };
    const uint16_t longueur = uint16_t(duree);
    const TMasqueCours* masque = c->MasqueCours.get();
    const TypeParametresSites& p = infos.ParametresSites;
    const uint32_t position = debut - premiere;
    // The weeks whose first and last sites of the course are the same go together: one group for an
    // ordinary course.
    uint64_t restantes = w & MasqueSemainesAnnee;
    std::vector<uint32_t>& sitesDebut = FSitesDebut;
    std::vector<uint32_t>& sitesFin = FSitesFin;
    while (restantes != 0) {
        // The number of the lowest bit left is used as the week number itself, hence the - 1 on
        // the tables. This week matches itself, so each turn removes at least one week and the
        // loop ends.
        const int32_t modele = int32_t(std::countr_zero(restantes));
        uint64_t groupe = 0;
        PourChaqueSemaine(restantes, [&](int32_t semaine) {
            if (FDebut[semaine - 1] == FDebut[modele - 1] && FFin[semaine - 1] == FFin[modele - 1] &&
                sallesDeLaSemaine[semaine - 1] == sallesDeLaSemaine[modele - 1])
                groupe |= MotSemaine(semaine);
        });
        restantes &= ~groupe;
        sitesDesSalles(sallesDeLaSemaine[modele - 1]);
        const int32_t code = CodeDeSites(FSitesLie);
        VersVecteur(FDebut[modele - 1], sitesDebut);
        VersVecteur(FFin[modele - 1], sitesFin);
        const bool incompatibleDebut = Incompatibles(FSitesLie, sitesDebut);
        const bool incompatibleFin = Incompatibles(FSitesLie, sitesFin);
        const TCoursLie fiche{code, incompatibleDebut, incompatibleFin, longueur};
        // Written before the compatibility test, since a compatible course still counts in the
        // day's changes. The whole record sits at the starting place: place 27 in week 3 goes to
        // cell 27 x 52 + 2 = 1406.
        PourChaqueSemaine(groupe, [&](int32_t semaine) { FCoursLies[size_t(debut) * 52 + size_t(semaine - 1)] = fiche; });
        if (!incompatibleDebut && !incompatibleFin)
            continue;

        uint64_t sortie = 0;
        if (p.ModeSites == 2) {
            // The window of the related course between the transition hours around it.
            const uint32_t fin = position + duree - 1;
            const bool actives[3] = {p.Pause1Active, p.Pause2Active, p.Pause3Active};
            const int32_t heures[3] = {p.PlacePause1, p.PlacePause2, p.PlacePause3};
            // Without a transition hour on one side, the window reaches that end of the day. The
            // last match wins in both loops, so the hours must be in rising order to give the
            // nearest ones. With 10 places, hours 2, 4 and 8, and a related course on places 5 and
            // 6, a is 4 and b is 7.
            uint32_t a = 0, b = parJour - 1;
            for (int i = 0; i < 3; ++i)
                if (actives[i] && heures[i] >= 0 && uint32_t(heures[i]) <= position)
                    a = uint32_t(heures[i]);
            for (int i = 2; i >= 0; --i)
                if (actives[i] && heures[i] > 0 && uint32_t(heures[i]) > fin && uint32_t(heures[i]) <= parJour)
                    b = uint32_t(heures[i]) - 1;
            // Nothing is refused on this side when a transition hour falls exactly at the start of
            // the related course.
            if (premiere + a < debut)
                valeurs.InterdireDebutsSemaines(groupe, premiere + a, sortie, 0, 0, true, true,
                                                DiagSitesIncompatiblesHeureTransition, {}, masque, c->Duree,
                                                debut - 1);
            if (premiere + b >= debut + duree)
                valeurs.InterdireDebutsSemaines(groupe, debut + duree, sortie, 0, 0, true, true,
                                                DiagSitesIncompatiblesHeureTransition, {}, masque, c->Duree,
                                                premiere + b);
        }

        // Travel times: from the course's last sites to the related one before it, from the related one
        // to the course's first sites after it.
        const int32_t avant = Trajet(sitesFin, FSitesLie);
        const int32_t apres = Trajet(FSitesLie, sitesDebut);
        // Needed only if the course can still fit in the day after the related one.
        if (apres != 0 && parJour >= position + duree + c->Duree) {
            // A missing travel (-1) closes the rest of the day. Otherwise, with a related course
            // on 23 and 24 and a travel of 3 places, the range is 25 to 27, cut at the end of the
            // day.
            const uint32_t dernier = apres < 0 ? derniere : std::min(derniere, debut + duree + uint32_t(apres) - 1);
            valeurs.InterdireDebutsSemaines(groupe, debut + duree, sortie, 0, 0, true, true,
                                            DiagSitesIncompatiblesDureeTrajet, {}, masque, c->Duree, dernier);
        }
        if (avant != 0 && position >= c->Duree) {
            // The inner min keeps the unsigned subtraction from wrapping below 0, and the max
            // keeps the range within the day. A start at 23 and a travel of 2 places give 21 to
            // 22.
            const uint32_t premier =
                avant < 0 ? premiere : std::max(premiere, debut - std::min(debut, uint32_t(avant)));
            valeurs.InterdireDebutsSemaines(groupe, premier, sortie, 0, 0, true, true,
                                            DiagSitesIncompatiblesDureeTrajet, {}, masque, c->Duree, debut - 1);
        }
    }
}

// Limits the number of changes once the related courses are recorded. This cannot be done in
// Appliquer, because the cost of a gap depends on both its neighbours and on the total of the day.
void TContrainteSite::RendreValeursIntermediaires(TValeursPlaces& valeurs, const S& semaines)
{
    const TContexteContraintesCours* c = ContexteCours();
    if (c != nullptr && c->PlacesParJour() > 0 && !FCoursLies.empty()) {
        const TypeParametresSites& p = InfosBase().ParametresSites;
        const int32_t maximum = c->Genre == GProfContraintesSites ? p.MaxChangementsProfesseurs : p.MaxChangementsClasses;
        const uint32_t parJour = c->PlacesParJour(), jours = c->NombreDeJours();
        const TMasqueCours* masque = c->MasqueCours.get();
        for (uint32_t jour = 0; jour < jours; ++jour) {
            if (!c->JourAdmis(jour))
                continue;
            const uint32_t premiere = jour * parJour, derniere = premiere + parJour - 1;
            // A day without related courses has no change to count and no gap to refuse.
            const uint64_t semainesDuJour = jour < std::size(FSemainesDuJour) ? FSemainesDuJour[jour] : ~0ull;
            // Two passes are needed: the first completes the day's total, the second compares each
            // gap with it.
            PourChaqueSemaine(MotSemaines(semaines) & semainesDuJour, [&](int32_t semaine) {
                auto fiche = [&](uint32_t place) -> const TCoursLie& {
                    return FCoursLies[size_t(place) * 52 + size_t(semaine - 1)];
                };
                // The changes of the day as it stands, those inside the course first.
                int32_t changements = FChangements[semaine - 1];
                const TCoursLie* precedent = nullptr;
                // Goes from one related course to the next by its duration; a duration of 0 marks
                // a place where none starts. Codes 3, 5, 3 add two changes.
                for (uint32_t g = premiere; g <= derniere;) {
                    const TCoursLie& f = fiche(g);
                    if (f.Duree == 0) {
                        ++g;
                        continue;
                    }
                    if (precedent != nullptr && CodesDifferents(precedent->Code, f.Code))
                        ++changements;
                    precedent = &f;
                    g += f.Duree;
                }
                // Each free gap before a related course, and the one after the last.
                const uint64_t mot = MotSemaine(semaine);
                uint64_t sortie = 0;
                precedent = nullptr;
                uint32_t libre = premiere;
                for (uint32_t g = premiere; g <= derniere;) {
                    const TCoursLie& f = fiche(g);
                    if (f.Duree == 0) {
                        ++g;
                        continue;
                    }
                    // What putting the course just before it would add.
                    int32_t ajout = 0;
                    // The course adds changes only if it conflicts with both neighbours, or with
                    // the next one when nothing precedes. Between 3 and 3, a course on site 5
                    // turns no change into two, so 2; between 3 and 8 one change becomes two, so
                    // 1. If it agrees with one neighbour, it adds none.
                    if (f.IncompatibleFin && g != premiere &&
                        (precedent == nullptr || precedent->IncompatibleDebut))
                        ajout = precedent == nullptr || precedent->Code != f.Code ? 1 : 2;
                    // The maximum itself is allowed: with a maximum of 2 and one change already, a
                    // gap adding 1 stays open and a gap adding 2 is refused.
                    if (libre < g && ajout != 0 && maximum < ajout + changements)
                        valeurs.InterdireDebutsSemaines(mot, libre, sortie, 0, 0, true, true,
                                                        DiagSitesIncompatiblesNbTransitions, {}, masque, c->Duree,
                                                        g - 1);
                    precedent = &f;
                    g += f.Duree;
                    libre = g;
                }
                // After the last related course a conflict adds exactly one change, so the gap
                // closes as soon as the total has reached the maximum. Without a related course in
                // the day, nothing is refused.
                if (precedent != nullptr && libre <= derniere && precedent->IncompatibleDebut &&
                    changements >= maximum)
                    valeurs.InterdireDebutsSemaines(mot, libre, sortie, 0, 0, true, true,
                                                    DiagSitesIncompatiblesNbTransitions, {}, masque, c->Duree,
                                                    derniere);
            });
        }
    }
    // The base class finishes last, after this method's refusals, and is called even when there
    // was nothing to weigh.
    TContrainteIndirecteCours::RendreValeursIntermediaires(valeurs, semaines);
}
