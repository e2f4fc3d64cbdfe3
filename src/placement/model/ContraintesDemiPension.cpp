// The half-board kinds: the half-day bounds put back at every evaluation, the lunch services each
// class of the course can still use, and the constraint that keeps one service free for every class
// and teacher who eats, narrows the half-day bounds to the services left and prepares, for every start
// place, the lunch window and the shares that the cumulative half-day kinds read.

#include "placement/model/ContraintesDemiPension.h"

#include "framework/containers/TableauDomaine.h"
#include "framework/services/AssociationCardinalCardinal.h"
#include "framework/time/Temps.h"
#include "model/records/Cours.h"
#include "model/courses/MasqueCours.h"
#include "model/courses/TableCours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/ContraintesCumulDemiJournees.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/model/DemiPensionPlacement.h"
#include "placement/model/OccupationAnnuelle.h"
#include "placement/model/ValeursPlaces.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <bit>

namespace {

using S = TypeDomaineHebdomadaire;
// Groups, classes and parts are held to the services their counts still allow, while any other
// genre may use all the active services.
constexpr uint8_t GGroupe = 1, GClasseContraintesDemiPension = 2, GPartieContraintesDemiPension = 3; // 0: teachers
// The amount attached to each start that keeps the least-filled services open.
constexpr int32_t Bonus = 10;

// Seven is also the stride of the service counts, which are indexed by week and day: a day beyond
// it would fall on the cells of the next week.
uint32_t JoursDeGrilleContraintesDemiPension(const TContexteContraintesCours& c) { return std::min<uint32_t>(c.NombreDeJours(), 7); }

struct TMidi {
    uint32_t M = 0, P = 0;
};
TMidi Midi(const TContexteContraintesCours& c)
{
    const TypeMiJournee& mj = InfosBase().MiJournee;
    // Cutting both bounds to the day keeps every range built on them within the places of a single
    // day.
    return {std::min(mj.DebutMiJournee, c.PlacesParJour()), std::min(mj.DebutApresMidi, c.PlacesParJour())};
}

// One bit per service, at its index in the settings. A service whose end is not after its start is
// left out, as if inactive: with services 0 and 2 usable, the result is 5.
uint32_t ServicesActifs()
{
    uint32_t actifs = 0;
    const auto& services = InfosBase().MiJournee.ServicesDP;
    for (size_t i = 0; i < services.size(); ++i)
        if (services[i].Actif && services[i].Fin > services[i].Debut)
            actifs |= 1u << i;
    return actifs;
}

// The range is tested first, so the array of 7 days is not read beyond its end.
bool DemiPensionLeJour(uint32_t jour) { return jour < 7 && InfosBase().JoursDemiPension[jour]; }

// The n lowest bits: 3 gives 7. Shifting a 64-bit word by 64 is undefined in C++, hence the
// separate case for 64 and above.
uint64_t BitsContraintesDemiPension(uint32_t n) { return n >= 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1; }

// The occupied offsets of the course evaluated in the week (bit i for offset i).
uint64_t Occupes(const TContexteContraintesCours& c, int32_t semaine)
{
    // A simple course, or one without a mask, fills all its places in every week.
    if (c.ParenteEvaluee == ParenteCours::Simple || !c.MasqueCours)
        return BitsContraintesDemiPension(c.Duree);
    uint64_t occupes = 0;
    // Offsets from 64 on do not fit in the word and are left out. The result can be 0 in a week
    // where the mask gives the course no place, and callers must test for it before looking for
    // its first bit.
    for (uint32_t i = 0; i < std::min<uint32_t>(c.MasqueCours->NombrePositions, 64); ++i)
        if (c.MasqueCours->SemainesDePosition(i).Contient(semaine))
            occupes |= uint64_t{1} << i;
    return occupes;
}

const TMasqueCours* Masque(const TContexteContraintesCours& c)
{
    // Null stands for a solid course, by the same test on ParenteEvaluee as in Occupes, so that
    // both describe the same shape of course.
    return c.ParenteEvaluee != ParenteCours::Simple ? c.MasqueCours.get() : nullptr;
}

// The services of the set taken away from the starts that cover premiere..derniere; a start whose set
// empties is refused with the kind (none: 0). The weeks emptied somewhere are answered.
uint64_t RetirerServices(TValeursIntermediaires& vi, TValeursPlaces& valeurs, uint64_t semaines, uint32_t premiere,
                         uint32_t derniere, uint32_t services, uint32_t type, const TContexteContraintesCours& c,
                         TExclusions exclusions)
{
    return vi.ParcourirDebutsSemaines(
        semaines, premiere, exclusions, Masque(c), c.Duree, derniere, [&](uint64_t m, uint32_t d) {
            uint64_t vides = 0;
            PourChaqueSemaine(m, [&](int32_t s) {
                // Each value is a set of services: 5 (services 0 and 2) without service 0 leaves
                // 4.
                const uint32_t avant = uint32_t(vi.Valeur(s, d)), apres = avant & ~services;
                // Nothing was taken away. A set that was already empty also stops here, so a start
                // is refused only at the moment its last service goes, not again at each later
                // call.
                if (apres == avant)
                    return;
                vi.Fixer(s, d, int32_t(apres));
                if (apres == 0)
                    vides |= MotSemaine(s);
            });
            // With DiagAucun the sets are still narrowed, because later steps read them, but no
            // start is refused.
            if (vides != 0 && type != DiagAucun) {
                uint64_t sortie = 0;
                valeurs.InterdireSemainesPlace(vides, d, sortie, 0, 0, true, true, type);
            }
            return vides;
        });
}

} // namespace

// ---- Half-day bounds ----

void TContrainteInitialisationInfosDJ::Appliquer(TValeursPlaces& valeurs, const S& semaines)
{
    TContrainteCours::Appliquer(valeurs, semaines);
    TContexteContraintesCours* c = ContexteCours();
    if (c == nullptr)
        return;
    const TMidi midi = Midi(*c);
    const uint32_t jours = JoursDeGrilleContraintesDemiPension(*c);
    const uint64_t semainesMot = MotSemaines(semaines);
    // One bit per admitted day, compared below with the days recorded in BornesRemises.
    uint64_t admis = 0;
    for (uint32_t j = 0; j < jours; ++j)
        if (c->JourAdmis(j))
            admis |= uint64_t{1} << j;
    // The days whose entries hold these bounds over these weeks since nobody wrote them need nothing.
    TContexteContraintesCours::TBornesRemises& remises = c->BornesRemises;
    // The record is usable only if it was made for the same two bounds and exactly the same weeks;
    // otherwise every admitted day is written again.
    const bool memes = remises.Valides && remises.Matin == midi.P && remises.ApresMidi == midi.M &&
                       remises.Semaines == semainesMot;
    const uint64_t tenus = memes ? admis & remises.Jours : 0;
    if (tenus != 0) {
        TVerificationBornesRemises& v = c->Verifications->BornesRemises;
        ++v.Sautees;
        // In this mode, the days about to be skipped are read back and compared with what would
        // have been written. Nothing is corrected: only the counters change.
        if (v.Active) {
            ++v.Verifiees;
            bool differentes = false;
            for (uint32_t j = 0; j < jours; ++j)
                if ((tenus >> j & 1) != 0)
                    PourChaqueSemaine(semainesMot, [&](int32_t semaine) {
                        const TypeInfoDJ& info = c->LireInfosDemiJournee(j, semaine);
                        differentes |= info.A != midi.P || info.B != midi.M || !info.Fenetres.empty() ||
                                       !info.Decompositions.empty();
                    });
            // A bool is added, so an evaluation counts once at most, however many days or weeks
            // differ.
            v.Differentes += differentes;
        }
    }
    // Both sides hold the mid-day until the half-board narrows them.
    for (uint32_t j = 0; j < jours; ++j)
        if ((admis >> j & 1) != 0 && (tenus >> j & 1) == 0)
            PourChaqueSemaine(semainesMot, [&](int32_t semaine) {
                TypeInfoDJ& info = c->InfosDemiJournee(j, semaine);
                // The bounds cross on purpose: A takes the start of the afternoon and B the start
                // of the mid-day. With a mid-day from 4 to 6, A is 6 and B is 4.
                info.A = midi.P;
                info.B = midi.M;
                // The windows and shares were computed for narrower bounds and no longer apply
                // once these are put back.
                info.Fenetres.clear();
                info.Decompositions.clear();
            });
    // Set after the entries are written. With unchanged bounds and weeks the new days join the old
    // ones: 3 with 4 gives 7. Otherwise only the days just written are kept.
    remises = {true, midi.P, midi.M, semainesMot, (memes ? remises.Jours : 0) | admis};
}

// ---- Services the classes of the course can use ----

TContrainteInitialisationInfosDP::~TContrainteInitialisationInfosDP() = default;

void TContrainteInitialisationInfosDP::Appliquer(TValeursPlaces& valeurs, const S& semaines)
{
    TContrainteCours::Appliquer(valeurs, semaines);
    TContexteContraintesCours* c = ContexteCours();
    if (c == nullptr || c->PlacesParJour() == 0)
        return;
    // Emptied before anything else, because the days without half-board are skipped below and must
    // not keep the sets of an earlier evaluation.
    c->ViderServices();
    const TypeInfosBase& infos = InfosBase();
    const TypeMiJournee& mj = infos.MiJournee;
    // The counts matter only when a service has a maximum or the services are balanced. Without
    // either, they stay at 0, the timetables of the classes are not read and the weight of the
    // course stays at 0.
    const bool comptees = mj.AvecMaximaDP || infos.EquilibrerServicesDP;
    // The replacement set rebuilds the counts from each week's timetable, the normal set reads the base's.
    TComptesDemiPension comptes{};
    if (comptees) {
        const auto& desSemaines = CrochetsDuPlacement().CompterServicesDemiPension;
        // Without a counting function in place, the replacement set falls back on the counts of
        // the base.
        if (Remplacements && desSemaines)
            desSemaines(semaines, comptes);
        else
            comptes = ComptesDemiPensionDeLaBase();
    }
    const uint32_t parJour = c->PlacesParJour(), jours = JoursDeGrilleContraintesDemiPension(*c);
    const TMidi midi = Midi(*c);
    const uint32_t actifs = ServicesActifs();

    // The classes of the course (a part stands for its class), each once, with the weeks it is met.
    std::vector<TClasseVue>& vues = FVues;
    // The list is a member so that its storage serves again from one evaluation to the next; it
    // must therefore be emptied here.
    vues.clear();
    TCours* t = TableCoursCourante();
    // Without a course number there is no relation to walk, and the list of classes stays empty.
    if (t != nullptr && c->Cours != 0) {
        XiPositionGuard garde(t);
        const S* semainesRelation = &semaines;
        std::vector<TClasseVue>* liste = &vues;
        ParcourirRelationsDuCours(
            c->Cours,
            [semainesRelation, liste] {
                const TRelationCoursRessource* r = RelationCoursRessourceCourante();
                if (r == nullptr || (r->GenreRessource != GClasseContraintesDemiPension && r->GenreRessource != GPartieContraintesDemiPension))
                    return 0;
                // A relation counts only for the weeks it shares with those evaluated, and is
                // dropped when there are none.
                const S w = r->DomaineRelation & *semainesRelation;
                if (w.EstVide())
                    return 0;
                // The second value is a mere flag: 1 says that the number is that of a part, which
                // the loop below turns into its class.
                liste->push_back({r->Ressource, r->GenreRessource == GPartieContraintesDemiPension ? 1u : 0u, w});
                return 0;
            },
            semaines);
    }
    uint32_t derniere = 0, nombreClasses = 0;
    std::vector<uint32_t>& classesVues = FClassesVues;
    classesVues.clear();
    if (!FAnnuel)
        FAnnuel = std::make_unique<TVokAnnuelRessource>(false);
    FLigne.resize(parJour);
    for (const TClasseVue& v : vues) {
        uint32_t classe = v.Classe;
        if (v.Partition != 0) {
            const uint32_t partition = PartitionDePartie(v.Classe);
            // Parts of one partition that follow each other belong to the same class, so the class
            // is looked up only for the first. A partition of 0 is not used as a shortcut.
            if (partition != 0 && partition == derniere)
                continue;
            classe = ClasseDePartie(v.Classe);
            derniere = partition;
        }
        // Catches a class reached by several routes, such as directly and through a part, which
        // would otherwise weigh twice. A number of 0, when no class is found, is dropped.
        if (classe == 0 || std::find(classesVues.begin(), classesVues.end(), classe) != classesVues.end())
            continue;
        classesVues.push_back(classe);
        ++nombreClasses;
        if (!comptees)
            continue;
        // The class's current service no longer counts: the course may change it.
        FAnnuel->Vider(-1);
        // The annual timetable object is shared by all the classes of the loop, so it is emptied
        // before each one is loaded.
        FAnnuel->RemplirCours(GClasseContraintesDemiPension, classe, false, 0, v.Semaines, true);
        for (uint32_t j = 0; j < jours && (j + 1) * parJour <= FAnnuel->NombreCases(); ++j) {
            if (!c->JourAdmis(j))
                continue;
            PourChaqueSemaine(MotSemaines(v.Semaines), [&](int32_t semaine) {
                FAnnuel->LireJour(uint32_t(semaine), j, FLigne.data(), parJour);
                uint32_t libres = 0;
                for (uint32_t i = 0; i < mj.ServicesDP.size(); ++i) {
                    const ServiceDP& s = mj.ServicesDP[i];
                    if ((actifs >> i & 1) == 0)
                        continue;
                    bool libre = true;
                    // Only the part of the service inside the mid-day is examined, and one
                    // occupied place is enough to rule the service out.
                    for (uint32_t p = std::max(s.Debut, midi.M); p < std::min(s.Fin, midi.P) && libre; ++p)
                        libre = (FLigne[p] & CaseAnnuelle::Valeur) == 0;
                    if (libre)
                        libres |= 1u << i;
                }
                // A class is taken to eat at a service only when it is the single one free for it:
                // 4, for instance, points to service 2. With several free, or none, the service
                // cannot be told and the counts stay as they are.
                if (std::popcount(libres) == 1) {
                    // Weeks are numbered from 1: week 3, day 2 is cell 2 * 7 + 2 = 16.
                    uint32_t& n = comptes[size_t(std::countr_zero(libres))][size_t(semaine - 1) * 7 + j];
                    // The count is unsigned, so taking one from 0 would turn it into a huge
                    // number.
                    if (n > 0)
                        --n;
                }
            });
        }
    }

    // The course's weight: the classes it brings to a service.
    int64_t n = 0;
    if (comptees) {
        const uint32_t impose = c->ComptesImposes ? c->ComptesImposes->Valeur(0xFFFFFFFFu) : 0;
        // 0 and the all-ones value both mean that no weight is imposed, and the weight is then the
        // number of classes found above. One more is added when a resource is evaluated alone
        // against a class whose number is 0.
        if (impose != 0 && impose != 0xFFFFFFFFu)
            n = impose;
        else
            n = int64_t(nombreClasses) + (c->Option(OptionsContexte::RessourceSeule) && c->GenreAutre == GClasseContraintesDemiPension &&
                                                  c->RessourceAutre == 0
                                              ? 1
                                              : 0);
    }
    for (uint32_t j = 0; j < jours; ++j) {
        if (!c->JourAdmis(j) || !DemiPensionLeJour(j))
            continue;
        PourChaqueSemaine(MotSemaines(semaines), [&](int32_t semaine) {
            TServicesDemiPension& sv = c->Services(j, semaine);
            sv.Possibles = sv.MoinsRemplis = 0;
            const size_t k = size_t(semaine - 1) * 7 + j;
            // The fullest service of that day and week, used as a yardstick when no maximum is
            // set.
            int64_t plusGrand = 0;
            for (const auto& compte : comptes)
                plusGrand = std::max<int64_t>(plusGrand, compte[k]);
            int32_t meilleur = 100;
            for (uint32_t i = 0; i < mj.ServicesDP.size(); ++i) {
                if ((actifs >> i & 1) == 0)
                    continue;
                // A maximum of 0 is raised to 1 to keep the division possible. Without maxima, the
                // capacity is just above the fullest service with the course added: counts of 3
                // and 1 with a weight of 1 give a capacity of 5 and rates of 80 and 40, so none is
                // ruled out.
                const int64_t capacite =
                    mj.AvecMaximaDP ? std::max<int64_t>(mj.ServicesDP[i].MaximumClasses, 1) : plusGrand + n + 1;
                const int32_t taux = MulDiv(int64_t(comptes[i][k]) + n, 100, capacite);
                // With a maximum of 4, a weight of 1 is accepted on a count of 3 (100) and refused
                // on 4 (125). A course that brings no class closes no service, even an overfull
                // one.
                if (taux <= 100 || n == 0)
                    sv.Possibles |= 1u << i;
                // Starting from 100, a service that would be exactly full still enters through the
                // equality branch, while an overfull one never does. Services with equal rates are
                // kept together in the set.
                if (taux < meilleur) {
                    meilleur = taux;
                    sv.MoinsRemplis = 1u << i;
                } else if (taux == meilleur) {
                    sv.MoinsRemplis |= 1u << i;
                }
            }
        });
    }
}

// ---- A service free for every class and teacher who eats ----

void TContrainteDeDemiPension::AllouerValeursIntermediaires(TValeursPlaces& valeurs, const S& semaines)
{
    // Two sets per start and week are needed: 0 for the services left free by the courses, 1 for
    // those that are also allowed to the resource. The number must be fixed before the base class
    // allocates them.
    if (NombreSousDomaines() != 2)
        DefinirNombreSousDomaines(2);
    TContrainteIndirecteCours::AllouerValeursIntermediaires(valeurs, semaines);
    TContexteContraintesCours* c = ContexteCours();
    TValeursIntermediaires* libres = ValeursIntermediaire(0);
    TValeursIntermediaires* affectes = ValeursIntermediaire(1);
    // Set ahead of the early returns, because the two other methods read it.
    FActifs = ServicesActifs();
    if (c == nullptr || libres == nullptr || affectes == nullptr)
        return;
    libres->FixerPartout(0, semaines);
    affectes->FixerPartout(0, semaines);
    const uint32_t parJour = c->PlacesParJour(), duree = c->Duree;
    // A course that cannot fit in a day has no start to follow, so both sets stay empty
    // everywhere.
    if (duree == 0 || duree > parJour)
        return;
    const TMidi midi = Midi(*c);
    const auto& services = InfosBase().MiJournee.ServicesDP;
    // An ignored kind becomes DiagAucun: its sets are kept up to date, but it refuses no start.
    const uint32_t typePas = c->TypesIgnores.Contient(DiagDemiPensionPasDeService) ? DiagAucun
                                                                                   : DiagDemiPensionPasDeService;
    const uint32_t typeMax = c->TypesIgnores.Contient(DiagDemiPensionMaximaDepasses) ? DiagAucun
                                                                                     : DiagDemiPensionMaximaDepasses;
    const bool classe = c->Genre == GClasseContraintesDemiPension || c->Genre == GPartieContraintesDemiPension || c->Genre == GGroupe;
    const uint64_t w = MotSemaines(semaines);
    for (uint32_t j = 0; j < JoursDeGrilleContraintesDemiPension(*c); ++j) {
        if (!c->JourAdmis(j) || !DemiPensionLeJour(j))
            continue;
        const uint32_t d0 = j * parJour;
        DelimiterViolation(d0, d0 + parJour - 1, 0xFFFFFFFFu, 0xFFFFFFFFu, 4);
        // The first start from which the course reaches the mid-day: with M = 4 and 2 places it is
        // 3, since the course then covers 3 and 4. A longer course would give a negative value and
        // begins at the start of the day.
        const uint32_t h = midi.M < duree ? d0 : d0 + midi.M - duree + 1;
        const uint32_t fin = d0 + midi.P; // exclusive
        // The assigned services of each week, the weeks grouped by their set.
        uint64_t parEnsemble[16]{};
        PourChaqueSemaine(w, [&](int32_t semaine) {
            TServicesDemiPension& sv = c->Services(j, semaine);
            // The starting set of this evaluation, which Appliquer then narrows as the related
            // courses are met.
            sv.Affectes = (classe ? sv.Possibles : FActifs) & FActifs;
            parEnsemble[sv.Affectes & 15] |= MotSemaine(semaine);
        });
        // No service left: the course keeps off the mid-day.
        if (parEnsemble[0] != 0 && typeMax != DiagAucun && midi.M < midi.P) {
            uint64_t sortie = 0;
            valeurs.InterdireDebutsSemaines(parEnsemble[0], d0 + midi.M, sortie, 0, 0, true, true, typeMax, {},
                                            Masque(*c), duree, d0 + midi.P - 1);
        }
        auto remplir = [&](TValeursIntermediaires& vi, uint64_t semainesVi, uint32_t ensemble, uint32_t type) {
            // Each start first receives the full set, then loses the services that the course
            // itself would cover from there. For a course of 2 places and services at places 4 and
            // 5, start 3 keeps the second, while start 4 covers both, ends up empty and is
            // refused.
            for (uint32_t p = h; p < fin; ++p)
                vi.FixerMot(semainesVi, p, int32_t(ensemble));
            for (uint32_t i = 0; i < services.size(); ++i)
                if ((ensemble >> i & 1) != 0)
                    RetirerServices(vi, valeurs, semainesVi, d0 + services[i].Debut, d0 + services[i].Fin - 1, 1u << i,
                                    type, *c, {});
        };
        remplir(*libres, w, FActifs, typePas);
        // The empty set is left out: its weeks were dealt with above, and the sets of their starts
        // stay at 0.
        for (uint32_t ensemble = 1; ensemble < 16; ++ensemble)
            if (parEnsemble[ensemble] != 0)
                remplir(*affectes, parEnsemble[ensemble], ensemble, typeMax);
    }
}

void TContrainteDeDemiPension::Appliquer(TValeursPlaces& valeurs, const S& semaines)
{
    TContexteContraintesCours* c = ContexteCours();
    const TCours* lie = c != nullptr ? c->ArticleLie() : nullptr;
    TValeursIntermediaires* libres = ValeursIntermediaire(0);
    TValeursIntermediaires* affectes = ValeursIntermediaire(1);
    if (c == nullptr || lie == nullptr || lie->Duree == 0 || libres == nullptr || affectes == nullptr ||
        c->PlacesParJour() == 0)
        return;
    const uint32_t parJour = c->PlacesParJour();
    const uint32_t place = c->PlaceCours();
    const uint32_t jour = place / parJour;
    // On a day without half-board there is no service to protect, so a related course there has no
    // effect.
    if (jour >= JoursDeGrilleContraintesDemiPension(*c) || !DemiPensionLeJour(jour) || !c->JourAdmis(jour))
        return;
    const uint32_t d0 = jour * parJour, debut = place - d0, fin = debut + lie->Duree - 1;
    DelimiterViolation(d0, d0 + parJour - 1, 0xFFFFFFFFu, 0xFFFFFFFFu, 4);
    const auto& services = InfosBase().MiJournee.ServicesDP;
    uint32_t couverts = 0;
    // The end of a service is exclusive and that of the course inclusive: a service from 4 to 6 is
    // covered by a course over positions 5 to 7, but not by one that starts at 6.
    for (uint32_t i = 0; i < services.size(); ++i)
        if ((FActifs >> i & 1) != 0 && debut < services[i].Fin && fin >= services[i].Debut)
            couverts |= 1u << i;
    if (couverts == 0)
        return;
    const uint64_t w = MotSemaines(semaines);
    // This set belongs to the day, not to a start, and is what the bounds are narrowed from at the
    // end. It must be updated before the return below, which skips only the work on starts.
    PourChaqueSemaine(w, [&](int32_t semaine) { c->Services(jour, semaine).Affectes &= ~couverts; });
    const TMidi midi = Midi(*c);
    if (midi.M >= midi.P || c->Duree == 0 || c->Duree > parJour)
        return;
    // The starts where the related course is the evaluated course's own are left alone.
    TExclusions exclusions;
    if (c->CacheExiste() && c->ChercherDomaine() && c->DomaineCourant() != nullptr) {
        const TTableauDomaine& domaine = *c->DomaineCourant();
        // One word of weeks for each position of the day. Positions beyond the end of the cached
        // domain keep 0 and so exclude nothing.
        FExclusions.assign(parJour, 0);
        for (uint32_t i = 0; i < parJour && int32_t(i) < domaine.Nombre(); ++i)
            FExclusions[i] = MotSemaines(domaine.LireDomaine(int32_t(i)));
        exclusions = FExclusions;
    }
    const uint32_t typePas = c->TypesIgnores.Contient(DiagDemiPensionPasDeService) ? DiagAucun
                                                                                   : DiagDemiPensionPasDeService;
    const uint32_t typeMax = c->TypesIgnores.Contient(DiagDemiPensionMaximaDepasses) ? DiagAucun
                                                                                     : DiagDemiPensionMaximaDepasses;
    // The range is the whole mid-day and not just the services covered: a course placed anywhere
    // in it meets a resource that has lost these services. Starts that stay clear of the mid-day
    // are not touched.
    RetirerServices(*libres, valeurs, w, d0 + midi.M, d0 + midi.P - 1, couverts, typePas, *c, exclusions);
    RetirerServices(*affectes, valeurs, w, d0 + midi.M, d0 + midi.P - 1, couverts, typeMax, *c, exclusions);
}

void TContrainteDeDemiPension::RendreValeursIntermediaires(TValeursPlaces& valeurs, const S& semaines)
{
    TContexteContraintesCours* c = ContexteCours();
    TValeursIntermediaires* affectes = ValeursIntermediaire(1);
    if (c != nullptr && c->PlacesParJour() > 0) {
        c->ViderInfosDemiJournee();
        const uint32_t parJour = c->PlacesParJour(), duree = c->Duree, jours = JoursDeGrilleContraintesDemiPension(*c);
        const TMidi midi = Midi(*c);
        const auto& services = InfosBase().MiJournee.ServicesDP;
        const uint64_t w = MotSemaines(semaines);
        // The number of starts from which the course fits in the day. At 0, only the bounds of the
        // half-days are set below.
        const uint32_t debuts = duree > 0 && duree <= parJour ? parJour - duree + 1 : 0;
        // The per-start data of a week whose bounds, services and offsets another week of the day had
        // already are copied from it.
        struct TModele {
            uint64_t Occupes;
            uint32_t A, B, Affectes;
            int32_t Semaine;
        };
        // One model per week at most, hence 52. The list starts again for each day, because a
        // model is found by its week within the day being handled.
        TModele modeles[52];
        for (uint32_t j = 0; j < jours; ++j) {
            if (!c->JourAdmis(j))
                continue;
            uint32_t nombreModeles = 0;
            PourChaqueSemaine(w, [&](int32_t semaine) {
                TypeInfoDJ& info = c->InfosDemiJournee(j, semaine);
                // The search starts from crossed bounds and widens to the span of the services
                // left. With a mid-day from 4 to 8 and services 4 to 5 and 6 to 8, it gives A = 4
                // and B = 8; with no service left, the bounds stay at 8 and 4.
                uint32_t a = midi.P, b = midi.M;
                const uint32_t aff = DemiPensionLeJour(j) ? c->Services(j, semaine).Affectes : 0;
                for (uint32_t i = 0; i < services.size(); ++i)
                    if ((aff >> i & 1) != 0) {
                        a = std::min(a, services[i].Debut);
                        b = std::max(b, services[i].Fin);
                    }
                info.A = a;
                info.B = b;
                const uint64_t occupes = Occupes(*c, semaine);
                // The course has no place in this week or cannot fit in the day, so there is
                // nothing to prepare per start. The test also protects the bit searches below,
                // which need at least one bit set.
                if (occupes == 0 || debuts == 0)
                    return;
                for (uint32_t m = 0; m < nombreModeles; ++m)
                    if (modeles[m].Occupes == occupes && modeles[m].A == a && modeles[m].B == b &&
                        modeles[m].Affectes == aff) {
                        const TypeInfoDJ& modele = c->LireInfosDemiJournee(j, modeles[m].Semaine);
                        info.Fenetres = modele.Fenetres;
                        info.Decompositions = modele.Decompositions;
                        return;
                    }
                modeles[nombreModeles++] = {occupes, a, b, aff, semaine};
                // The first and last occupied offsets: for 6 (offsets 1 and 2), f is 1 and l is 2.
                // From start s, the course thus spans s + f to s + l.
                const uint32_t f = uint32_t(std::countr_zero(occupes));
                const uint32_t l = 63 - uint32_t(std::countl_zero(occupes));
                const bool fenetres = a < b;
                // Without a service left there is no lunch period and the list of windows stays
                // empty, whereas the shares are computed for every start in all cases.
                info.Fenetres.resize(fenetres ? debuts : 0);
                info.Decompositions.resize(debuts);
                for (uint32_t s = 0; s < debuts; ++s) {
                    uint32_t x = a, y = b;
                    if (fenetres) {
                        // Within the lunch period, the window is what the services the course leaves free span.
                        if (s + f < b && s + l >= a) {
                            x = midi.P;
                            y = midi.M;
                            for (uint32_t i = 0; i < services.size(); ++i)
                                if ((aff >> i & 1) != 0 && !(services[i].Debut <= s + l && services[i].Fin > s + f)) {
                                    x = std::min(x, services[i].Debut);
                                    y = std::max(y, services[i].Fin);
                                }
                        }
                        info.Fenetres[s] = {x, y};
                    }
                    info.Decompositions[s] = DecomposerPlage(s, occupes, x, y, midi.M, midi.P);
                }
            });
        }
        // The starts that keep the least-filled services open.
        if ((c->Genre == GClasseContraintesDemiPension || c->Genre == GPartieContraintesDemiPension) && affectes != nullptr && debuts > 0 && FActifs != 0) {
            uint32_t s0 = midi.P, e0 = midi.M;
            for (uint32_t i = 0; i < services.size(); ++i)
                if ((FActifs >> i & 1) != 0) {
                    s0 = std::min(s0, services[i].Debut);
                    e0 = std::max(e0, services[i].Fin);
                }
            // The first start that reaches the earliest service: with a service at 4 and 2 places
            // it is 3. The comparison comes first because the values are unsigned and the
            // subtraction could wrap.
            const uint32_t premier = s0 + 1 > duree ? s0 + 1 - duree : 0;
            const uint32_t dernier = std::min(e0, debuts); // exclusive
            for (uint32_t j = 0; j < jours; ++j) {
                if (!c->JourAdmis(j) || !DemiPensionLeJour(j))
                    continue;
                for (uint32_t s = premier; s < dernier; ++s) {
                    const uint32_t place = j * parJour + s;
                    uint64_t gagnantes = 0;
                    PourChaqueSemaine(w, [&](int32_t semaine) {
                        const uint32_t moins = c->Services(j, semaine).MoinsRemplis;
                        // All the least-filled services must remain open from this start, not just
                        // one of them. An empty set earns nothing, as the test would otherwise be
                        // true for every start.
                        if (moins != 0 && (uint32_t(affectes->Valeur(semaine, place)) & moins) == moins)
                            gagnantes |= MotSemaine(semaine);
                    });
                    // The weeks are gathered so that each place gets a single call, with DiagAucun
                    // because nothing is being refused here.
                    if (gagnantes != 0)
                        valeurs.PenaliserSemaines(gagnantes, place, true, DiagAucun, Bonus);
                }
            }
        }
    }
    // Comes after the sets have been read for the bonus, and runs even when there is no context.
    TContrainteIndirecteCours::RendreValeursIntermediaires(valeurs, semaines);
}
