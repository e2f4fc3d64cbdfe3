/*
 * Works out which places and weeks of the courses an absence touches and keeps them as sorted
 * lists of zones, one list per course. AjouterZonesDAbsence cuts the calendar span by week, clips
 * it to the placed courses of the resource and hands the pieces over week by week; AjouterZone
 * then joins pieces that differ by their weeks alone. Readers get the result through Zones, Tout
 * or Nombre.
 */
#include "absences/ZonesParCours.h"
#include "model/courses/LectureCours.h"

#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <vector>

bool PlaceEtDureeAvant(const TPlaceEtDuree& a, const TPlaceEtDuree& b)
{
    // Weeks decide last, so zones of one place and kind stand together with the shorter ones
    // first. The insertion in AjouterZone relies on this order.
    if (a.Place != b.Place)
        return a.Place < b.Place;
    if (a.Periode != b.Periode)
        return a.Periode < b.Periode;
    if (a.Duree != b.Duree)
        return a.Duree < b.Duree;
    return TMethodesDomaine::ComparerDomainesParLaFin(a.Semaines, b.Semaines) < 0;
}

TypeDomaineHebdomadaire TMultiAssociationCardinalPlaceEtDuree::AjouterZone(uint32_t cours, uint32_t place,
                                                                           uint32_t duree, uint8_t periode,
                                                                           TypeDomaineHebdomadaire semaines)
{
    std::vector<TPlaceEtDuree>& zones = FZones[cours];
    for (auto it = zones.begin(); it != zones.end(); ++it) {
        if (it->Place != place || it->Periode != periode)
            continue;
        if (it->Duree == duree) {
            semaines = semaines | it->Semaines;
            // The erase invalidates the iterator, hence the weeks taken over just before and the
            // break just after.
            zones.erase(it);
            break;
        }
        if (it->Duree < duree && it->Semaines == semaines) {
            zones.erase(it);
            break;
        }
    }
    const TPlaceEtDuree zone{place, duree, periode, semaines};
    zones.insert(std::upper_bound(zones.begin(), zones.end(), zone, PlaceEtDureeAvant), zone);
    return semaines;
}

const std::vector<TPlaceEtDuree>& TMultiAssociationCardinalPlaceEtDuree::Zones(uint32_t cours) const
{
    // A lookup with find leaves the map unchanged for an unknown course, and the shared empty
    // vector gives the returned reference something lasting to point to.
    static const std::vector<TPlaceEtDuree> aucune;
    const auto it = FZones.find(cours);
    return it == FZones.end() ? aucune : it->second;
}

size_t TMultiAssociationCardinalPlaceEtDuree::Nombre() const
{
    size_t n = 0;
    for (const auto& [cours, zones] : FZones)
        n += zones.size();
    return n;
}

void TZonesParCours::AjouterZoneDuCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines)
{
    TCours c{};
    if (!LireCours(cours, c))
        return;
    AjouterZone(cours, PlaceCours(cours), c.Duree, c.Periode, c.DomaineCours & semaines);
}

void TZonesParCours::AjouterZonesDAbsence(uint8_t genre, uint32_t ressource, uint32_t placeDebut, uint32_t placeFin,
                                          bool seulementAbsences)
{
    uint32_t p1 = 0, p2 = 0;
    int32_t w1 = 0, w2 = 0;
    if (!BornesOuvreesDePlaces(placeDebut, placeFin, p1, p2, w1, w2))
        return;
    const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::DeA(w1, w2) - SemainesFeriees();
    if (semaines.EstVide())
        return;
    // The floor of 1 keeps the unsigned subtraction from wrapping when the week has no places.
    const uint32_t derniere = uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 1)) - 1;
    struct Occupation {
        uint32_t Cours, Place, Duree;
        uint8_t Periode;
        TypeDomaineHebdomadaire Semaines;
    };
    std::vector<Occupation> occupations;
    ParcourirCoursDeRessourceParStatuts(genre, ressource, TousStatutsCours, semaines, DrapeauxRelations{}, [&] {
        const TCours* c = TableCoursCourante();
        if (c->Parente != ParenteCours::Pere && c->Etat >= EtatCours::Impose && c->Etat <= EtatCours::Pose)
            occupations.push_back({CoursCourant(), PlaceCoursCourant(), c->Duree, c->Periode, c->DomaineCours});
        return 0;
    });
    // Zones over the week places a..b of each week of the set, for one course.
    auto zones = [&](const Occupation& o, uint32_t a, uint32_t b, const TypeDomaineHebdomadaire& dans) {
        // A length of 0 would make the last place below wrap round for a course at place 0.
        if (o.Duree == 0)
            return;
        a = std::max(a, o.Place);
        b = std::min(b, o.Place + o.Duree - 1);
        if (a > b)
            return;
        for (int32_t w = 1; w <= 55; ++w) {
            if (!dans.Contient(w))
                continue;
            for (uint32_t d = a; d <= b;) {
                uint32_t j = 0;
                if (!seulementAbsences) {
                    j = b - d + 1;
                } else {
                    // With places 10 to 13 and the resource absent at 10, 12 and 13, the runs are
                    // 10 for one place and 12 for two.
                    while (d + j <= b) {
                        const uint32_t p = PlaceCalendaire(d + j, w);
                        if (!RessourceAbsenteSurPlaces(genre, ressource, p, p))
                            break;
                        ++j;
                    }
                }
                if (j > 0)
                    AjouterZone(o.Cours, d, j, o.Periode, TypeDomaineHebdomadaire::DeA(w, w));
                // A place where the resource is present gives j = 0; the step of 1 moves past it
                // and keeps the loop going.
                d += std::max<uint32_t>(j, 1);
            }
        }
    };
    for (const Occupation& o : occupations) {
        const TypeDomaineHebdomadaire s = o.Semaines & semaines;
        // In a span of several weeks the first runs from p1 to the week's end, the last from its
        // start to p2, those between are whole. With 60 places a week, place 50 of week 10 to
        // place 5 of week 12 gives 50..59, 0..59 and 0..5. Within one week both bounds apply
        // together.
        if (w1 == w2) {
            zones(o, p1, p2, s);
            continue;
        }
        if (s.Contient(w1))
            zones(o, p1, derniere, TypeDomaineHebdomadaire::DeA(w1, w1));
        if (s.Contient(w2))
            zones(o, 0, p2, TypeDomaineHebdomadaire::DeA(w2, w2));
        zones(o, 0, derniere, s - TypeDomaineHebdomadaire::DeA(w1, w1) - TypeDomaineHebdomadaire::DeA(w2, w2));
    }
}
