/*
 * Checks one course at a time for a place in the week. PreparerCoursSession reads the current
 * course record and cuts its weeks into ranges; for each range, Remplir marks a pair of week rows
 * with the blocked places of the course and its resources. TesterCoursSession then looks in each
 * range for a free run of the course's length, and on failure TesterPlacesGroupe calls itself with
 * fewer constraints to file the causes. Preparation must come first, since it also sets the flags
 * that decide whether half-board and breaks apply. The range objects are pooled, so only the first
 * NombreDomaines belong to the current course.
 */
#include "coherence/CoursSession.h"

#include "coherence/Ressources.h"
#include "coherence/Verificateur.h"
#include "coherence/Zones.h"
#include "datafile/CadreTables.h"
#include "model/calendar/Periodes.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/Disponibilites.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "settings/InfosBase.h"

#include <algorithm>

namespace {

constexpr TypeDiagnostics K(std::initializer_list<int32_t> types)
{
    TypeDiagnostics d;
    for (int32_t t : types)
        d.Inclure(t);
    return d;
}

// Indexed by PorteeIndispo, as is TypesPortee below, so the two tables must keep the same order.
// HorsQuinzaine is in none of the masks: the search does not see it, and the row given by the
// caller decides which week is searched.
constexpr uint32_t MasquePortee[4] = {0, CaseSession::RessourceDure | CaseSession::RessourceSouple,
                                      CaseSession::CoursDure | CaseSession::CoursSouple,
                                      CaseSession::RessourceDure | CaseSession::RessourceSouple | CaseSession::CoursDure |
                                          CaseSession::CoursSouple};
constexpr TypeDiagnostics TypesPortee[4] = {TypeDiagnostics{}, K({29, 30, 31, 44}), K({32, 42}),
                                            K({29, 30, 31, 32, 42, 44})};

// What a walk over availability records marks: flags by kind, the rows whose weeks they meet.
struct Marquage {
    TOccupationAB* Paire;
    uint32_t Dure, Souple;
    bool Hebdomadaire;
    TypeDomaineHebdomadaire Semaines, SemainesA, SemainesB;
};

// Works on the availability record the running walk has made current, so it only makes sense
// inside such a walk. Flags are OR-ed in, which lets one place carry those of the course and of
// its resources together.
void Marquer(Marquage& m)
{
    const auto* d = cadre::Article<TDisponibilite>(TableDisponibilite);
    if (d->GenreDisponibilite != GD_IndisponibiliteDure && d->GenreDisponibilite != GD_IndisponibiliteSouple)
        return;
    const uint32_t drapeau = d->GenreDisponibilite == GD_IndisponibiliteDure ? m.Dure : m.Souple;
    // A weekly course needs the place in every week; a fortnight one in the weeks of its row.
    const bool lignes[2] = {
        m.Hebdomadaire ? !(d->DomaineDisponibilite & m.Semaines).EstVide() : !(d->DomaineDisponibilite & m.SemainesA).EstVide(),
        m.Hebdomadaire ? !(d->DomaineDisponibilite & m.Semaines).EstVide() : !(d->DomaineDisponibilite & m.SemainesB).EstVide()};
    // A record met only in second-fortnight weeks marks both rows for a weekly course, but row 1
    // alone for a fortnight one.
    for (size_t w = 0; w < 2; ++w) {
        if (!lignes[w])
            continue;
        std::vector<uint32_t>& ligne = (*m.Paire)[w];
        // PlaceFin is included, and a range running past the row is cut at its end.
        for (uint32_t p = d->PlaceDebut; p <= d->PlaceFin && p < ligne.size(); ++p)
            ligne[p] |= drapeau;
    }
}

int32_t MarquerRoutine(void* donnees)
{
    Marquer(*static_cast<Marquage*>(donnees));
    return 0;
}

} // namespace

// ---- Week domain of a course ---------------------------------------------------------------------

TVTypeDomaineCours::TVTypeDomaineCours(TVCoursDeSessionCours* cours) : TVElementDe(cours, GenreElement::DomaineCours)
{
    // Allocated once here; Remplir only overwrites the cells when the object serves another
    // course.
    AllouerOccupationAB(Occupation);
}

TVCoursDeSessionCours& TVTypeDomaineCours::Cours() const { return *static_cast<TVCoursDeSessionCours*>(Proprietaire); }

// Relies on Numero, Periode and ChoixSemaine of the owning course being already set.
void TVTypeDomaineCours::Remplir(const TypeDomaineHebdomadaire& semaines)
{
    TVCoursDeSessionCours& c = Cours();
    Semaines = semaines;
    const TypeInfosBase& infos = InfosBase(c.Verificateur->NumeroBase);
    // Both rows are wiped before any marking, because Marquer only adds flags and those of the
    // previous course would otherwise remain.
    for (size_t w = 0; w < 2; ++w) {
        const bool horsQuinzaine = (w == 1 && c.ChoixSemaine == 1) || (w == 0 && c.ChoixSemaine == 2);
        std::fill(Occupation[w].begin(), Occupation[w].end(), horsQuinzaine ? CaseSession::HorsQuinzaine : 0u);
    }
    Marquage m{&Occupation, CaseSession::CoursDure, CaseSession::CoursSouple, c.Periode == PeriodeCours::SemaineAB,
               semaines, semaines & infos.SemainesQ1, semaines & infos.SemainesQ2};
    ParcourirDisponibilitesArticle(GA_Cours, c.Numero, GD_IndisponibiliteDure, semaines, false, &m, MarquerRoutine);
    ParcourirDisponibilitesArticle(GA_Cours, c.Numero, GD_IndisponibiliteSouple, semaines, false, &m, MarquerRoutine);

    // The resources: groups passed over, a part standing for its class.
    m.Dure = CaseSession::RessourceDure;
    m.Souple = CaseSession::RessourceSouple;
    // One pointer captured: the routine stays within std::function's own storage (no allocation per course).
    struct Visite {
        TVCoursDeSessionCours* Cours;
        Marquage* Marques;
    } visite{&c, &m};
    ParcourirRessourcesDuCours(
        c.Numero,
        [v = &visite](const TVisiteRessource& r) -> int32_t {
            if (r.Genre == GenreRessource::Groupe)
                return 0;
            // These two flags are only ever raised here. They build up over all the ranges of the
            // course, and PreparerCoursSession lowers them before the first one.
            if (r.Genre != GenreVerif::Salle)
                v->Cours->AutreQueSalle = true;
            if (r.Genre == GenreVerif::Classe || r.Genre == GenreVerif::PartieDeClasse)
                v->Cours->AvecClasse = true;
            for (uint8_t k : {GD_IndisponibiliteDure, GD_IndisponibiliteSouple})
                ParcourirDisponibilitesRessource(r.Genre, r.Ressource, k, false, v->Marques->Semaines, false, v->Marques,
                                                 [](void* donnees) -> int32_t {
                                                     Marquer(*static_cast<Marquage*>(donnees));
                                                     return 0;
                                                 });
            return 0;
        },
        nullptr, semaines, false, false);
}

// ---- The course under test -----------------------------------------------------------------------

TVCoursDeSessionCours::TVCoursDeSessionCours(TVerificateur* verificateur) : Verificateur(verificateur) {}

TVListe* TVCoursDeSessionCours::ListeDuGenre(uint8_t genre) { return genre == GenreElement::DomaineCours ? &Domaines : nullptr; }

uint8_t TVCoursDeSessionCours::ClasseFrequence() const { return ClasseFrequenceCours(Periode, ChoixSemaine); }

uint8_t TVCoursDeSessionCours::LigneQuinzaine() const
{
    // A free choice (3) also gives row 0; TesterCoursSession tries row 1 itself when that fails.
    return Periode != PeriodeCours::SemaineAB && ChoixSemaine == 2 ? 1 : 0;
}

// The result must be heeded: after a false there are no ranges, and TesterCoursSession would loop
// over nothing and return true.
bool TVCoursDeSessionCours::PreparerCoursSession()
{
    TCours* c = TableCoursCourante();
    Semaines = TypeDomaineHebdomadaire::Vide();
    AutreQueSalle = false;
    AvecClasse = false;
    // Only the count goes back to zero; the range objects stay in the pool with their allocated
    // rows.
    NombreDomaines = 0;
    if (!c)
        return false;
    Periode = c->Periode;
    ChoixSemaine = c->ChoixSemaine;
    Numero = XiNumeroCourant(c);
    // Must be read before the first AjouterGroupeCours, which intersects every range with it.
    DomainePotentiel = c->DomainePotentiel;
    Duree = c->Duree;
    AvecInterClasse = c->AvecInterClasse;
    if (c->Fractionnable && c->Calendrier != 0) {
        const uint32_t calendrier = c->Calendrier;
        // Periods are gathered first and turned into ranges afterwards, so the availability walks
        // of Remplir do not run inside the period walk.
        std::vector<TypeDomaineHebdomadaire> periodes;
        ParcourirPeriodes(IndexPeriodeDomaine, [&]() -> int32_t {
            if (PeriodeCouranteDansCalendrier(calendrier))
                periodes.push_back(DomaineSemainesPeriode(PeriodeCourante()));
            return 0;
        }, true);
        for (const TypeDomaineHebdomadaire& p : periodes)
            AjouterGroupeCours(p);
    } else {
        AjouterGroupeCours(TypeDomaineHebdomadaire::Toutes());
    }
    return !Semaines.EstVide();
}

// Keeps the weeks common to the school year, the period and the course. With a period of weeks 10
// to 20 and a course allowed in 15 to 30, the range is 15 to 20. An empty result adds no range.
void TVCoursDeSessionCours::AjouterGroupeCours(const TypeDomaineHebdomadaire& semainesPeriode)
{
    const TypeDomaineHebdomadaire w = InfosBase(Verificateur->NumeroBase).SemainesAnnee & semainesPeriode & DomainePotentiel;
    if (w.EstVide())
        return;
    Semaines = Semaines | w;
    // The domains of the earlier courses are used again.
    if (NombreDomaines >= uint32_t(Domaines.Nombre()))
        new TVTypeDomaineCours(this);
    auto* d = static_cast<TVTypeDomaineCours*>(Domaines.Element(int32_t(NombreDomaines++)));
    d->Remplir(w);
}

// Counts consecutive usable places and, once the run is long enough, tests the window of d places
// ending at i. A window refused by half-board or a break leaves the run intact, so the next one
// starts one place later.
bool TVCoursDeSessionCours::TrouverPlace(const TVTypeDomaineCours& g, uint8_t ligne, bool demi, uint8_t portee,
                                         bool recreations) const
{
    const TVerificateur& v = *Verificateur;
    const uint32_t p = v.PlacesParJour, d = Duree;
    // Also protects the divisions by p below.
    if (p == 0 || d == 0)
        return false;
    const TypeInfosBase& infos = InfosBase(v.NumeroBase);
    const std::vector<uint32_t>& cases = g.Occupation[ligne & 1];
    const uint32_t masque = MasquePortee[portee & 3];
    // With an empty row the subtraction wraps round to a huge value; the empty() test in the loop
    // is what stops the scan then.
    const uint32_t derniere = std::min<uint32_t>(v.DernierePlaceSemaine, uint32_t(cases.size()) - 1);
    const uint32_t m = v.PlaceRecreation(0), a = v.PlaceRecreation(1);
    uint32_t suite = 0;
    for (uint32_t i = 0; i <= derniere && !cases.empty(); ++i) {
        if (PlaceDansDemiJourneeFermee(i, v.NumeroBase) || (cases[i] & masque) != 0) {
            suite = 0;
            continue;
        }
        // The count restarts at each day's first place, so a run never spans two days and a course
        // longer than p places finds none.
        suite = i % p == 0 ? 1 : suite + 1;
        if (suite < d)
            continue;
        // With p = 10, d = 2 and i = 13, the window starts at s = 12, which is place f = 2 of day
        // 1.
        const uint32_t s = i - d + 1, f = s % p, jour = s / p;
        // Refuses a window overlapping the half-board one. With bounds 4 and 6 and d = 2, f = 3 is
        // refused, while f = 2 and f = 6 pass because they merely touch it.
        if (demi && jour < infos.JoursDemiPension.size() && infos.JoursDemiPension[jour] && f < v.SecondeBorneDP &&
            v.PremiereBorneDP < f + d)
            continue;
        // A break counts only when strictly inside the course. With m = 2 and d = 2, f = 1 is
        // refused, but f = 0 ends at the break and f = 2 starts on it.
        if (recreations && ((f < m && m < f + d) || (f < a && a < f + d)))
            continue;
        return true;
    }
    return false;
}

// The recursion ends because each inner call drops an option or narrows the scope.
bool TVCoursDeSessionCours::TesterPlacesGroupe(const TVTypeDomaineCours& g, uint8_t ligne, bool demi, uint8_t portee,
                                               bool recreations)
{
    if (TrouverPlace(g, ligne, demi, portee, recreations))
        return true;
    TypeDiagnostics types;
    if (recreations)
        types.Inclure(DiagRecreation);
    if (demi)
        types.Inclure(DiagDemiPensionPasDeService);
    if (!recreations && !demi)
        types.Inclure(DiagOccupe);
    types |= TypesPortee[portee & 3];
    auto* echec = new TVEchec(Verificateur, types);
    echec->Semaines = g.Semaines;
    RemplirEchecCours(*echec);

    // The causes, each test filing its own failure: the last one is the most specific.
    auto test = [&](bool h, bool r, uint8_t s) { return TesterPlacesGroupe(g, ligne, h, s, r); };
    // True when the blocked places alone do not explain the failure: either none are considered,
    // or a place exists once half-board and breaks are ignored.
    if (portee == PorteeIndispo::Aucune || ((demi || recreations) && TrouverPlace(g, ligne, false, portee, false))) {
        // Each option is tried alone first, then both with narrower scopes. The && chain stops at
        // the first failing test, so its failure stays the last one filed.
        if (demi && recreations) {
            (void)(test(true, false, portee) && test(false, true, portee) &&
                   (portee != PorteeIndispo::Toutes || test(true, true, PorteeIndispo::Aucune)) &&
                   (portee != PorteeIndispo::Toutes || test(true, true, PorteeIndispo::Cours)) &&
                   (portee != PorteeIndispo::Toutes || test(true, true, PorteeIndispo::Ressources)));
        } else if ((demi || recreations) && portee == PorteeIndispo::Toutes) {
            (void)(test(demi, recreations, PorteeIndispo::Aucune) && test(demi, recreations, PorteeIndispo::Cours) &&
                   test(demi, recreations, PorteeIndispo::Ressources));
        }
    } else if (portee == PorteeIndispo::Toutes) {
        // If the course's own unavailabilities leave a place, those of its resources are tried
        // alone. When both pass, only their combination blocks the course and the failure filed
        // above stands.
        if (test(false, false, PorteeIndispo::Cours))
            test(false, false, PorteeIndispo::Ressources);
    }
    // Still false when every inner test passes: those only look for causes.
    return false;
}

bool TVCoursDeSessionCours::TesterCoursSession(bool demiPension, bool recreations)
{
    // Half-board does not concern a course whose only resources are rooms or groups.
    const bool demi = demiPension && AutreQueSalle && !TVCours::DepasseLaPlusCourte(Verificateur->ZonesCourantes(), Duree);
    const bool pauses = recreations && AvecInterClasse && AvecClasse;
    const bool libre = Periode != PeriodeCours::SemaineAB && ChoixSemaine == 3;
    // Stops at NombreDomaines, not at the pool's size, since later entries may still hold a
    // previous course's weeks.
    for (uint32_t i = 0; i < NombreDomaines; ++i) {
        const auto& g = *static_cast<const TVTypeDomaineCours*>(Domaines.Element(int32_t(i)));
        if (TesterPlacesGroupe(g, LigneQuinzaine(), demi, PorteeIndispo::Toutes, pauses))
            continue;
        if (libre) {
            // Either week will do.
            Verificateur->ViderEchecs();
            // The failures were emptied just before, so a place in the second week leaves none
            // from the first, and a second failure leaves only its own causes.
            if (TesterPlacesGroupe(g, 1, demi, PorteeIndispo::Toutes, pauses))
                continue;
        }
        return false;
    }
    return true;
}

void TVCoursDeSessionCours::RemplirEchecCours(TVEchec& echec) const
{
    echec.IndiceDomaine = -1;
    echec.Numero = Numero;
    echec.GenreEchec = GenreVerif::Cours;
    echec.Listes[0].Ajouter(Numero);
    echec.IndiceFrequence = -1;
    echec.ClasseFrequence = ClasseFrequence();
    // Counted over a fortnight: a weekly course of 3 places gives 6, one held every other week
    // gives 3.
    const int32_t total = int32_t(Periode == PeriodeCours::SemaineAB ? 2 * Duree : Duree);
    echec.Totaux[0] = total;
    echec.Totaux[1] = total;
    Verificateur->NoterPosition(echec);
}
