/*
 * Maintains, per lunch service, week and day, how many classes have exactly one active service
 * left free. A placement updates the counts by difference: the classes of the course are counted
 * out with phase false before the change and in with phase true after it, with the same course,
 * place and weeks both times. A full recount instead goes through each class of the table. Both
 * paths judge a day with CompterDemiPensionJour, and nothing is counted unless DemiPensionComptee
 * holds.
 */
#include "placement/model/DemiPensionPlacement.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/ContextePlacementModele.h"
#include "placement/model/OccupationAnnuelle.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <vector>

namespace {

using S = TypeDomaineHebdomadaire;

// At least 1, since places are divided by it.
uint32_t PlacesParJour() { return uint32_t(std::max(InfosBase().NombrePlacesParJour, 1)); }

// The class of a class or of a part of class; 0 for another genre.
uint32_t ClasseDe(uint8_t genre, uint32_t ressource)
{
    if (genre == GenreRessource::Classe)
        return ressource;
    if (genre != GenreRessource::Partie)
        return 0;
    // Looking up the class moves the current part record, hence the guard. A part that can't be
    // read gives 0, which the caller skips.
    auto* partie = cadre::Article<TPartieDeClasse>(TablePartieDeClasse);
    XiPositionGuard garde(partie);
    return XiLireArticle(partie, ressource) ? partie->Classe : 0;
}

// The occupancy of a class, courses only, over the weeks.
void RemplirClasse(TVokAnnuelRessource& annuel, uint32_t classe, const S& semaines)
{
    // Emptied first because the callers reuse one object for class after class.
    annuel.Vider(-1);
    annuel.RemplirCours(GenreRessource::Classe, classe, false, 0, semaines, true);
}

} // namespace

bool DemiPensionComptee()
{
    const TypeInfosBase& infos = InfosBase();
    return infos.MiJournee.AvecDemiPension && (infos.MiJournee.AvecMaximaDP || infos.EquilibrerServicesDP);
}

bool ToucheMidi(uint8_t genre, uint32_t debut, uint32_t fin)
{
    const TypeMiJournee& mj = InfosBase().MiJournee;
    if (!mj.AvecDemiPension || (genre != GenreRessource::Classe && genre != GenreRessource::Partie))
        return false;
    // The break stops before DebutApresMidi. With a break from 8 to 12, a course on places 6 to 7
    // misses it, 7 to 8 touches it, and 6 to 12 is caught only by the spanning test below.
    auto dedans = [&](uint32_t p) { return p >= mj.DebutMiJournee && p < mj.DebutApresMidi; };
    // A course that spans the whole break touches it too.
    return dedans(debut) || dedans(fin) || (debut < mj.DebutMiJournee && fin >= mj.DebutApresMidi);
}

TComptesDemiPension ComptesDemiPensionDeLaBase()
{
    TComptesDemiPension comptes{};
    const auto& services = InfosBase().MiJournee.ServicesDP;
    for (size_t j = 0; j < comptes.size(); ++j)
        std::copy(services[j].ClassesContraintes.begin(), services[j].ClassesContraintes.end(), comptes[j].begin());
    return comptes;
}

void FixerComptesDemiPension(const TComptesDemiPension& comptes)
{
    auto& services = InfosBase().MiJournee.ServicesDP;
    for (size_t j = 0; j < comptes.size(); ++j)
        std::copy(comptes[j].begin(), comptes[j].end(), services[j].ClassesContraintes.begin());
}

void CompterDemiPensionJour(const uint32_t* ligne, int32_t semaine, uint32_t jour, bool ajouter,
                            TComptesDemiPension& comptes)
{
    if (!ligne || semaine < 1 || semaine > 52 || jour >= 7)
        return;
    const TypeMiJournee& mj = InfosBase().MiJournee;
    // Per service, the run of free places met so far within its bounds.
    std::array<uint32_t, 4> courant{};
    uint8_t notes = 0;
    const uint32_t fin = std::min(mj.DebutApresMidi, PlacesParJour());
    for (uint32_t p = mj.DebutMiJournee; p < fin; ++p) {
        const bool occupee = (ligne[p] & CaseAnnuelle::Valeur) != 0;
        for (size_t j = 0; j < 4; ++j) {
            const ServiceDP& s = mj.ServicesDP[j];
            if (!occupee && p >= s.Debut && p < s.Fin)
                ++courant[j];
            else
                courant[j] = 0;
            // A service is noted only when free from end to end: for places 8 to 10 the run
            // reaches 3 at place 10, and one occupied place resets it for good. The test on the
            // bounds keeps out an empty service, whose length 0 would equal a run of 0.
            if (s.Actif && s.Fin > s.Debut && courant[j] == s.Fin - s.Debut)
                notes |= uint8_t(1u << j);
        }
    }
    // Clearing the lowest bit must leave nothing: 0100 passes and gives service 2, while 0110 has
    // two free services and isn't counted.
    if (notes == 0 || (notes & (notes - 1)) != 0)
        return;
    const size_t j = size_t(__builtin_ctz(notes));
    // Week 2, day 1 falls at index 8; the bounds checked on entry keep the index at 363 or below.
    uint32_t& n = comptes[j][size_t(semaine - 1) * 7 + jour];
    // The count is unsigned, so counting out stops at 0 rather than wrapping.
    if (ajouter)
        ++n;
    else if (n > 0)
        --n;
}

TComptesDemiPension RecalculerDemiPension(bool sansCopie)
{
    TComptesDemiPension comptes{};
    // Here the result is all zeros and the base's counts are left as they are, whatever sansCopie
    // says.
    if (!DemiPensionComptee())
        return comptes;
    auto* classe = cadre::Article<TClasse>(TableClasse);
    XiPositionGuard garde(classe);
    TVokAnnuelRessource annuel(false);
    const uint32_t ppj = PlacesParJour();
    std::vector<uint32_t> ligne(ppj);
    std::vector<uint32_t> classes;
    // The class numbers are listed before any occupancy is filled, so the scan doesn't depend on
    // the table's position during the filling.
    for (bool ok = XiPremier(classe, 0); ok; ok = XiSuivant(classe, 0))
        classes.push_back(XiNumeroCourant(classe));
    for (uint32_t numero : classes) {
        RemplirClasse(annuel, numero, S::Toutes());
        for (int32_t w = 1; w <= 52; ++w)
            for (uint32_t d = 0; d < 7 && d * ppj < annuel.NombreCases(); ++d) {
                annuel.LireJour(uint32_t(w), d, ligne.data(), ppj);
                CompterDemiPensionJour(ligne.data(), w, d, true, comptes);
            }
    }
    if (!sansCopie)
        FixerComptesDemiPension(comptes);
    return comptes;
}

void CompterDemiPensionCours(TContextePlacementModele& contexte, uint32_t cours, bool phase, uint32_t place,
                             const S& semaines)
{
    if (!DemiPensionComptee())
        return;
    TCours* c = TableCoursCourante();
    // The course is read only when it isn't already the current record.
    if (!c || cours == 0 || (XiNumeroCourant(c) != cours && !XiLireArticle(c, cours)))
        return;
    const uint32_t ppj = PlacesParJour();
    if (place >= uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0)))
        return;
    // With 20 places a day, place 47 is day 2, place 7.
    const uint32_t jour = place / ppj;
    const uint32_t debut = place % ppj;
    // Inclusive end; a length of 0 counts as one place, so the end never falls before the start.
    const uint32_t fin = debut + std::max<uint32_t>(c->Duree, 1) - 1;
    // The classes met, each counted once in this phase. The lists and the day's occupancy are kept from
    // one placement to the next: a placement allocates nothing once they have grown.
    std::vector<std::pair<uint32_t, S>>& classes = contexte.ClassesDemiPension;
    classes.clear();
    struct TMidi {
        const S* Semaines;
        uint32_t Debut, Fin;
        std::vector<std::pair<uint32_t, S>>* Classes;
    } midi{&semaines, debut, fin, &classes};
    // The visitor captures this single pointer to locals of the call, so it must not be kept
    // beyond the visit.
    const TMidi* m = &midi;
    ParcourirRessourcesDuCours(
        cours,
        [m](const TVisiteRessource& v) -> int32_t {
            if (!ToucheMidi(v.Genre, m->Debut, m->Fin))
                return 0;
            const S communes = RelationCoursRessourceCourante()->DomaineRelation & *m->Semaines;
            const uint32_t classe = ClasseDe(v.Genre, v.Ressource);
            if (classe == 0 || communes.EstVide())
                return 0;
            std::vector<std::pair<uint32_t, S>>& classes = *m->Classes;
            // A class can be met several times, directly or through its parts. Weeks 1 to 10 and 5
            // to 20 merge into 1 to 20, so no week of the class is counted twice.
            auto it = std::find_if(classes.begin(), classes.end(), [&](const auto& e) { return e.first == classe; });
            if (it == classes.end())
                classes.emplace_back(classe, communes);
            else
                it->second = it->second | communes;
            return 0;
        },
        nullptr, semaines, true, false);
    if (classes.empty())
        return;
    TCours* t = TableCoursCourante();
    XiPositionGuard gardeCours(t);
    auto* table = cadre::Article<TClasse>(TableClasse);
    XiPositionGuard gardeClasse(table);
    // The changes go into a copy, written back once after the last class.
    TComptesDemiPension comptes = ComptesDemiPensionDeLaBase();
    // Only the course's day of each class: its other days play no part in the count.
    if (!contexte.AnnuelDemiPension)
        contexte.AnnuelDemiPension = std::make_unique<TVokAnnuelRessource>(false, 1);
    TVokAnnuelRessource& annuel = *contexte.AnnuelDemiPension;
    // The window holds just this day, so the row is read below as day 0 while the count still
    // receives the real day.
    annuel.FixerFenetre(jour * ppj, ppj);
    std::vector<uint32_t>& ligne = contexte.LigneDemiPension;
    ligne.resize(ppj);
    for (const auto& [classe, communes] : classes) {
        // Filled over the shared weeks only, the same weeks that are read back below.
        RemplirClasse(annuel, classe, communes);
        for (int32_t w = 1; w <= 52; ++w)
            if (communes.Contient(w)) {
                annuel.LireJour(uint32_t(w), 0, ligne.data(), ppj);
                CompterDemiPensionJour(ligne.data(), w, jour, phase, comptes);
            }
    }
    FixerComptesDemiPension(comptes);
}
