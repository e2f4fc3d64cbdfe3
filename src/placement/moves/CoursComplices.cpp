/*
 * Finds which other courses stand in the way of a course at a given place. Calculer records the
 * violations the course would cause there in a manager of its own and turns each retained one into
 * a group: courses that lift it alone, and courses to be taken together. Combiner then enumerates
 * the sets of courses answering every group within a budget and sorts them, so the groups must be
 * filled first. CalculerParType instead lists the accomplices per diagnostic; for this it takes a
 * placed course out of the timetable and puts it back before returning.
 */
#include "placement/moves/CoursComplices.h"
#include "placement/moves/ContextePlacementDeplacements.h"

#include "datafile/Xi.h"
#include "model/calendar/Alternances.h"
#include "model/records/Cours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinPrioriteRessourceGroupeDeSalles.h"
#include "placement/model/ContextePlacementModele.h"
#include "placement/model/Assouplissements.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/moves/PlacementCours.h"
#include "placement/model/ValeursPlacesAssouplies.h"
#include "placement/moves/WinEvaluation.h"
#include "placement/model/WinGestionViolation.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <limits>

void TCoursComplices::Vider()
{
    FGroupes.clear();
    FCombinaisons.clear();
}

void TCoursComplices::AjouterGroupe(TGroupeComplices groupe) { FGroupes.push_back(std::move(groupe)); }

// Depth-first walk over the groups: travail holds the courses chosen so far, and each level adds
// what lifts its own group, recurses, then takes it back. With a budget of 2 and two groups whose
// Seuls are 5, 7 and 7, 9, it records {5, 7}, {5, 9}, {7} and {7, 9}; in the third, 7 already
// lifts the second group and is not added twice. A group with neither Seuls nor Ensemble ends the
// branch, so a violation that no course lifts leaves no combination.
void TCoursComplices::Parcourir(size_t groupe, uint32_t budget, std::vector<uint32_t>& travail)
{
    if (groupe == FGroupes.size()) {
        if (!travail.empty() && travail.size() <= budget)
            FCombinaisons.push_back({travail, 0, 0});
        return;
    }
    const TGroupeComplices& g = FGroupes[groupe];
    // A full working set goes on only where it already lifts this group: dropping it there would lose a
    // combination within the budget.
    if (travail.size() >= budget) {
        const auto dedans = [&travail](uint32_t cours) {
            return std::find(travail.begin(), travail.end(), cours) != travail.end();
        };
        if (std::any_of(g.Seuls.begin(), g.Seuls.end(), dedans) ||
            (!g.Ensemble.empty() && std::all_of(g.Ensemble.begin(), g.Ensemble.end(), dedans)))
            Parcourir(groupe + 1, budget, travail);
        return;
    }
    for (uint32_t cours : g.Seuls) {
        // Remembers whether this level pushed the course, so that the pop below cannot remove a
        // choice made for an earlier group.
        const bool ajoute = std::find(travail.begin(), travail.end(), cours) == travail.end();
        if (ajoute)
            travail.push_back(cours);
        Parcourir(groupe + 1, budget, travail);
        if (ajoute)
            travail.pop_back();
    }
    // The full case has returned above, so travail is shorter than budget and the unsigned
    // subtraction cannot wrap.
    if (g.Ensemble.empty() || g.Ensemble.size() > budget - travail.size())
        return;
    const size_t avant = travail.size();
    for (uint32_t cours : g.Ensemble)
        if (std::find(travail.begin(), travail.end(), cours) == travail.end())
            travail.push_back(cours);
    Parcourir(groupe + 1, budget, travail);
    // Cuts back to the length noted before, because the courses of Ensemble already present were
    // not pushed and must stay.
    travail.resize(avant);
}

uint32_t TCoursComplices::Combiner(uint32_t budget)
{
    FCombinaisons.clear();
    if (FGroupes.empty())
        return 0;
    std::vector<uint32_t> travail;
    travail.reserve(budget);
    Parcourir(0, budget, travail);
    // A single combination needs no ordering, so its two urgency figures stay at 0.
    if (FCombinaisons.size() > 1) {
        TCours* c = TableCoursCourante();
        XiPositionGuard garde(c);
        for (TEnsembleGenant& e : FCombinaisons) {
            int32_t minimum = std::numeric_limits<int32_t>::max();
            int64_t somme = 0;
            for (uint32_t cours : e.Cours) {
                // A course that cannot be read counts as 0.
                const int32_t n = c != nullptr && XiLireArticle(c, cours) ? c->NonUrgence : 0;
                minimum = std::min(minimum, n);
                // Clamped after each addition, so the cast to int32_t below keeps the value.
                somme = std::clamp<int64_t>(somme + n, std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max());
            }
            // The smallest NonUrgence is stored negated so that an ascending sort puts the larger
            // one first: courses of 3 and 8 give -3 and a sum of 11, and come after a pair of 5
            // and 5 at -5. Negating the lowest int32_t would overflow, so it is replaced by the
            // largest value.
            e.OpposeNonUrgenceMinimale = minimum == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : -minimum;
            e.SommeNonUrgence = int32_t(somme);
        }
        // Fewer courses first, then the less urgent (the larger smallest NonUrgence, then the larger sum).
        std::stable_sort(FCombinaisons.begin(), FCombinaisons.end(), [](const TEnsembleGenant& a, const TEnsembleGenant& b) {
            if (a.Cours.size() != b.Cours.size())
                return a.Cours.size() < b.Cours.size();
            if (a.OpposeNonUrgenceMinimale != b.OpposeNonUrgenceMinimale)
                return a.OpposeNonUrgenceMinimale < b.OpposeNonUrgenceMinimale;
            // Full ties keep the order in which Parcourir found them, the sort being stable.
            return a.SommeNonUrgence > b.SommeNonUrgence;
        });
    }
    return uint32_t(FCombinaisons.size());
}

namespace {

using S = TypeDomaineHebdomadaire;

bool SeRencontrent(const S& a, const S& b) { return !(a & b).EstVide(); }

// The binary search needs v in ascending order, and inserting at the position found keeps it so.
void AjouterSansDoublon(std::vector<uint32_t>& v, uint32_t x)
{
    const auto i = std::lower_bound(v.begin(), v.end(), x);
    if (i == v.end() || *i != x)
        v.insert(i, x);
}

uint8_t FrequenceDePeriode(uint8_t periode)
{
    return periode == PeriodeCours::SemaineA   ? FrequenceQ1
           : periode == PeriodeCours::SemaineB ? FrequenceQ2
                                               : FrequenceHebdomadaire;
}

bool ModeCalcul(const TContextePlacementDeplacements& contexte)
{
    const auto& jeu = contexte.JeuNormal;
    return jeu && jeu->EnModeCalcul;
}

// The first relation of the violation whose field (on its index, with the violation second) is the course.
bool ChercherRelation(TRelationViolationCours* h, int32_t index, uint32_t cours, uint32_t violation, bool pere)
{
    InitialiserRelationViolationCours(*h);
    (pere ? h->CoursPere : h->Reste.PereCompliceEsclave) = cours;
    h->Violation = violation;
    XiChercher(h, index);
    // The record found is compared with both key fields, since a search can end on a neighbouring
    // key. On success h stays on that record, and the callers read its other fields.
    return XiResultat > 0 && (pere ? h->CoursPere : h->Reste.PereCompliceEsclave) == cours && h->Violation == violation;
}

// The violations of the private manager of a kind of the filter; with `nonAdmis`, those the relaxation
// set does not admit (all of them when it is off).
std::vector<uint32_t> ViolationsRetenues(TGestionViolations& gestion, uint64_t filtre, bool nonAdmis, const S& semaines,
                                         const TJeuDAssouplissements* jeu)
{
    std::vector<uint32_t> retenues;
    TViolation* hv = gestion.Tables().Violations();
    for (uint32_t n : gestion.Violations()) {
        // The bound on Diagnostic must come before the shift, which is undefined from 64 upwards.
        // Diagnostic 41, for instance, is kept when bit 41 of filtre is set.
        if (!XiLireArticle(hv, n) || hv->Cle.Diagnostic >= 64 || (filtre & (uint64_t{1} << hv->Cle.Diagnostic)) == 0)
            continue;
        if (nonAdmis && jeu != nullptr && jeu->Actif) {
            const TAssouplissement* a = jeu->ChercherPourCle(hv->Cle, hv->DomaineViole);
            // A violation is dropped when a relaxation matches its key and the test answers 0;
            // without a matching relaxation it is retained.
            if (a != nullptr && XiLireArticle(hv, n) && gestion.TesterAssouplissement(a, semaines, jeu->MaxContraintes) == 0)
                continue;
        }
        retenues.push_back(n);
    }
    return retenues;
}

// The half-board accomplices of the current course at the place: for a father, those of each son at its
// own place; otherwise the placed courses met through a class, starting on the same day, sharing weeks and
// covering a place of a half-board service in use.
void ComplicesDemiPension(uint32_t place, uint8_t periode, const S& semaines, std::vector<uint32_t>& liste)
{
    TCours* c = TableCoursCourante();
    const TypeInfosBase& infos = InfosBase();
    // At least 1, as it divides places below.
    const uint32_t ppj = uint32_t(std::max(infos.NombrePlacesParJour, 1));
    const uint32_t cours = XiNumeroCourant(c);
    if (c->Parente == ParenteCours::Pere) {
        XiPositionGuard garde(c);
        for (uint32_t fils : ListerCoursFils(cours))
            if (XiLireArticle(c, fils))
                ComplicesDemiPension(place + c->Place, periode == PeriodeCours::SemaineAB ? c->Periode : periode,
                                     semaines, liste);
        return;
    }
    const uint32_t jour = place / ppj;
    TFiltreCousinRecherche filtre;
    ParcourirCousinsDuCoursCourant(
        semaines, 0xFF, filtre, false,
        [&](void*, uint8_t genre, const S&, TFiltreCousinRecherche&) {
            const TCours* k = TableCoursCourante();
            const uint32_t autre = XiNumeroCourant(TableCoursCourante());
            if (genre != GenreRessource::Classe || autre == cours || k->Parente == ParenteCours::Pere ||
                !(k->Etat == EtatCours::Impose || k->Etat == EtatCours::ToujoursPose || k->Etat == EtatCours::Pose))
                return false;
            // Courses of opposite fortnights never meet; SemaineAB meets either one.
            if (k->Periode != PeriodeCours::SemaineAB && periode != PeriodeCours::SemaineAB && k->Periode != periode)
                return false;
            const uint32_t debut = uint32_t(PlaceDuCours(*k));
            if (debut / ppj != jour || !SeRencontrent(k->DomaineCours, semaines))
                return false;
            // Both ranges exclude their end. A course starting at 4 for 2 places gives fin 6: it
            // meets a service from 5 to 7, but not one that starts at 6. A duration of 0 is taken
            // as 1.
            const uint32_t premier = debut % ppj, fin = premier + std::max(k->Duree, 1u);
            for (const ServiceDP& service : infos.MiJournee.ServicesDP)
                if (service.Actif && premier < service.Fin && service.Debut < fin) {
                    AjouterSansDoublon(liste, autre);
                    break;
                }
            return false;
        },
        nullptr);
}

} // namespace

// Takes the figures in valeurs as given, where CalculerParType computes them itself. The answer is
// true as soon as one violation is retained, even if its group turns out empty.
bool TCoursComplices::Calculer(const TContextePlacementModele& contexte, uint32_t cours, const S& semainesDonnees,
                               uint64_t filtre, bool nonAdmisSeulement, uint8_t periode, uint32_t place,
                               TValeursPlacesAssouplies& valeurs)
{
    Vider();
    TCours* c = TableCoursCourante();
    if (c == nullptr)
        return false;
    XiPositionGuard garde(c);
    if (!LireCoursTraite(c, cours))
        return false;
    // Relations are matched on the father, so the brothers of a son count as the course itself and
    // are not offered as accomplices.
    const uint32_t tete = c->Parente == ParenteCours::Fils && c->CoursPere != 0 ? c->CoursPere : cours;
    const S semaines =
        SemainesEffectivesCalcul(cours, semainesDonnees, contexte.JeuNormal && contexte.JeuNormal->EnModeCalcul);
    FValeurs = &valeurs;
    TGestionViolations gestion;
    gestion.EnregistrerViolationsCours(cours, semaines, place, valeurs, FrequenceDePeriode(periode), valeurs.Assouplissements);
    XiLireArticle(c, cours);
    const std::vector<uint32_t> retenues = ViolationsRetenues(gestion, filtre, nonAdmisSeulement, semaines, valeurs.Assouplissements);
    TViolation* hv = gestion.Tables().Violations();
    TRelationViolationCours* hr = gestion.Tables().Relations();
    for (uint32_t violation : retenues) {
        if (!XiLireArticle(hv, violation))
            continue;
        TGroupeComplices g;
        g.Diagnostic = hv->Cle.Diagnostic;
        const bool parPere = ChercherRelation(hr, IndexRelationPere, tete, violation, true);
        if (parPere && hr->Reste.CompliceEsclave != 0) {
            // The current course is a master: its slave alone lifts it.
            g.Seuls.push_back(hr->Reste.PereCompliceEsclave);
        } else if (!parPere && ChercherRelation(hr, IndexRelationPereComplice, tete, violation, false)) {
            // The current course is another's accomplice: that course alone.
            g.Seuls.push_back(hr->CoursPere);
        } else {
            // With parPere true the second search was skipped, so hr still stands on the course's
            // own relation. If semaines covers weeks 1 to 10 and that relation contributes in 3 to
            // 5, a course contributing in week 8 alone is passed over.
            const S contribution = parPere ? hr->Reste.DomaineContribution & semaines : semaines;
            for (uint32_t n : gestion.RelationsDeViolation(violation)) {
                if (!XiLireArticle(hr, n) || hr->Cours == cours || hr->CoursPere == tete ||
                    !SeRencontrent(hr->Reste.DomaineContribution, contribution))
                    continue;
                // Still violated without it: it must go with the others.
                AjouterSansDoublon(hr->DomaineVioleSiCoursAbsent.EstVide() ? g.Seuls : g.Ensemble, hr->CoursPere);
            }
            // Seuls {4} and Ensemble {6, 9} become Ensemble {4, 6, 9}, while 4 is still offered
            // alone.
            if (!g.Seuls.empty() && !g.Ensemble.empty())
                for (uint32_t x : g.Seuls)
                    AjouterSansDoublon(g.Ensemble, x);
        }
        FGroupes.push_back(std::move(g));
    }
    FValeurs = nullptr;
    return !retenues.empty();
}

// Adds to the lists already in parType without clearing them, and these must be sorted. Unlike
// Calculer, it names the courses of the relations themselves, not their fathers, and ignores the
// admitted relaxations.
bool TCoursComplices::CalculerParType(TContextePlacementDeplacements& contexte, uint32_t cours, const S& semainesDonnees,
                                      uint64_t filtre, TComplicesParType& parType, uint8_t periode, uint32_t place)
{
    TCours* c = TableCoursCourante();
    auto& jeuContraintes = contexte.JeuNormal;
    TValeursPlacesAssouplies* valeurs = contexte.ValeursAssouplies();
    auto& gestionBase = contexte.GestionViolations;
    if (c == nullptr || !jeuContraintes || valeurs == nullptr || !gestionBase)
        return false;
    XiPositionGuard garde(c);
    if (!LireCoursTraite(c, cours))
        return false;
    const S semaines = SemainesEffectivesCalcul(cours, semainesDonnees, ModeCalcul(contexte));
    // Copied whole before the removal, as the state, place, period and weeks are needed to put the
    // course back.
    const TCours avant = *c;
    const bool place1a3 =
        avant.Etat == EtatCours::Impose || avant.Etat == EtatCours::ToujoursPose || avant.Etat == EtatCours::Pose;
    // The count of places in the week is one past the last index: with 50 places, numbered 0 to
    // 49, it is 50.
    const uint32_t nonPlace = uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0));
    // The values must be computed without the course's present placement. From here on, a return
    // before the final PlacerCours would leave the course out of the timetable.
    if (place1a3)
        PlacerCours(contexte, cours, EtatCours::NonPlace, avant.EstExtrait, nonPlace, avant.Periode, semaines, true);
    XiLireArticle(c, cours);
    // The former value is restored rather than false, in case a calculation was already under way.
    const bool enCalcul = gestionBase->EnCalcul;
    gestionBase->EnCalcul = true;
    jeuContraintes->CalculerValeursALaPlace(cours, semaines, place, false, {}, *valeurs);
    gestionBase->EnCalcul = enCalcul;
    XiLireArticle(c, cours);
    const uint32_t tete = c->Parente == ParenteCours::Fils && c->CoursPere != 0 ? c->CoursPere : cours;
    {
        TGestionViolations gestion;
        gestion.EnregistrerViolationsCours(cours, semaines, place, *valeurs, FrequenceDePeriode(periode),
                                           valeurs->Assouplissements);
        XiLireArticle(c, cours);
        TViolation* hv = gestion.Tables().Violations();
        TRelationViolationCours* hr = gestion.Tables().Relations();
        for (uint32_t violation : ViolationsRetenues(gestion, filtre, false, semaines, valeurs->Assouplissements)) {
            if (!XiLireArticle(hv, violation) || hv->Cle.Diagnostic >= parType.size())
                continue;
            auto& liste = parType[hv->Cle.Diagnostic];
            // The list is made before any accomplice is found: an empty list means the type is
            // violated but no course was named.
            if (!liste)
                liste.emplace();
            if (ChercherRelation(hr, IndexRelationPereComplice, tete, violation, false)) {
                AjouterSansDoublon(*liste, hr->Cours);
            } else if (ChercherRelation(hr, IndexRelationPere, tete, violation, true) && hr->Reste.CompliceEsclave != 0) {
                AjouterSansDoublon(*liste, hr->Reste.CompliceEsclave);
            } else {
                for (uint32_t n : gestion.RelationsDeViolation(violation))
                    if (XiLireArticle(hr, n) && hr->Cours != cours && hr->CoursPere != tete &&
                        SeRencontrent(hr->Reste.DomaineContribution, semaines))
                        AjouterSansDoublon(*liste, hr->Cours);
            }
        }
    }
    // A half-board maximum alone (not the lack of a service) is lifted by the courses at lunch time.
    constexpr uint32_t PasDeService = 40, MaximaDepasses = 41;
    const uint64_t interdits = valeurs->TypesInterdits(place, MotSemaines(semaines)).Mot();
    const auto dans = [](uint64_t m, uint32_t t) { return (m & (uint64_t{1} << t)) != 0; };
    // With 40 and 41 both in filtre and both forbidden, no half-board list is made here; with 41
    // alone in filtre it is made even if 40 is forbidden too.
    if (dans(filtre, MaximaDepasses) && dans(interdits, MaximaDepasses) &&
        !(dans(filtre, PasDeService) && dans(interdits, PasDeService)) && XiLireArticle(c, cours)) {
        auto& liste = parType[MaximaDepasses];
        if (!liste)
            liste.emplace();
        ComplicesDemiPension(place, periode, semaines, *liste);
    }
    // Comes last because the half-board search above reads the course as the current record and
    // runs while it is still unplaced.
    if (place1a3 && XiLireArticle(c, cours))
        PlacerCours(contexte, cours, avant.Etat, avant.EstExtrait, avant.Place, avant.Periode, avant.DomaineCours, true);
    return std::any_of(parType.begin(), parType.end(), [](const auto& l) { return l.has_value(); });
}
