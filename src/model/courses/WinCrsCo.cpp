/*
 * Splits a course by weeks into a piece on the given weeks and a copy on the others, rescales the
 * alternations that go with those weeks, and works out the facts shown for a session of a complex
 * course. The split works on the current record of the course table: a family is taken father
 * first, then son by son, each member being duplicated, its links copied, and then cut down to the
 * weeks it keeps. Because helpers move that current record, functions remember course numbers and
 * read the course again after each step that may have moved it. The session part leaves its
 * results in two variables of this unit, which the accessors return until the next evaluation or
 * preparation.
 */
#include "model/courses/WinCrsCo.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/courses/CopiesCours.h"
#include "model/records/Cours.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/CrochetsRoutinesCours.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/WinSaisiePrecision.h"
#include "model/records/Calendriers.h"
#include "model/records/Disponibilites.h"
#include "model/records/Domaines.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/WinRelationCoursRessource.h"
#include "datafile/OuvertureBase.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>
#include <string>
#include <utility>

namespace {

using S = TypeDomaineHebdomadaire;

// Set for the length of a split by the guard in IsolerCoursSurSemaines, and put back to its
// previous value rather than to false, so a nested split does not clear it for the outer one.
bool FSeparationEnCours = false;

// This points at the record of the current course: after another course is read, a pointer
// obtained earlier shows that other course. Code that needs old values copies them first.
TCours* CCrsCo() { return TableCoursCourante(); }
TRelationCoursRessource* RCrsCo() { return cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource); }

// On success the course becomes the current one, so this serves both to test that a course exists
// and to come back to it. Number 0 is refused without a read.
bool LireCrsCo(uint32_t cours)
{
    TCours* c = CCrsCo();
    return c && cours != 0 && XiLireArticle(c, cours);
}

S SemainesDeLAnnee() { return InfosBase().SemainesAnnee & S::Toutes(); }

// The closed weeks of the calendar of the current course.
S SemainesCloturees(uint32_t calendrier)
{
    // Calendar 0 takes rank 0, and so does any calendar whose rank falls outside 0 to 2.
    const int32_t rang = calendrier == 0 ? 0 : int32_t(RangDuCalendrier(calendrier));
    return SemainesClotureesDesCalendriers(rang >= 0 && rang < 3 ? rang : 0);
}

uint32_t AlternanceParDefautCrsCo()
{
    TAlternance* h = HandleAlternances();
    if (!h)
        return 0;
    // The search moves the position in the alternation table; the guard gives callers that are
    // walking it their position back.
    XiPositionGuard garde(h);
    return ChercherAlternanceParDefaut() ? XiNumeroCourant(h) : 0;
}

// The value of the alternation of frequency 1 that the calendar's relations define on exactly the
// weeks: the union of the periods related to it in the calendar; 0 when none.
uint32_t ValeurAlternanceCalendrier(const S& semaines, uint32_t calendrier)
{
    TAlternance* a = HandleAlternances();
    if (!a)
        return 0;
    XiPositionGuard garde(a);
    uint32_t valeur = 0;
    ParcourirAlternances(IndexAlternanceNumerateur, [&] {
        if (a->ChoixFrequence != FrequenceHebdomadaire || a->Numerateur == 0)
            return 0;
        const uint32_t alternance = XiNumeroCourant(a);
        const uint32_t numerateur = a->Numerateur;
        // Starts empty for each alternation, then gathers the weeks of each period that the
        // calendar relates to it.
        S definies;
        PourChaqueRelationDeCalendrier(calendrier, [&] {
            const TRelationAlternancePeriodeCalendrier* r = HandleRelations();
            if (r && r->Alternance == alternance)
                definies = definies | DomaineSemainesPeriode(r->Periode);
            return 0;
        });
        // An alternation without related periods never matches, so empty weeks give 0 rather than
        // the value of an undefined alternation. The match is exact: periods covering weeks 1 to
        // 18 do not answer for weeks 1 to 17.
        if (!definies.EstVide() && (definies & S::Toutes()) == (semaines & S::Toutes())) {
            valeur = numerateur;
            return 1;
        }
        return 0;
    });
    return valeur;
}

// x / y to the nearest integer, halves away from zero.
uint64_t DivisionArrondie(uint64_t x, uint64_t y) { return (x + y / 2) / y; }

// The setter of the link between the course's unplacing and the source's (step 2 of both halves).
void DeplacerSiVide(bool forcer)
{
    TCours* c = CCrsCo();
    // Acts on a placed course that has no week left, or on any course when forced. A course
    // already unplaced, whose weeks may well be empty, is otherwise left alone.
    if (!((c->DomaineCours & S::Toutes()).EstVide() && CoursEstPlace(*c)) && !forcer)
        return;
    c->Etat = EtatCours::NonPlace;
    c->DomaineCours = {};
    // A son keeps its Place and its side: while the father is unplaced, EvaluerSeanceCourante
    // reads that Place as an offset from the father's start.
    if (c->Parente != ParenteCours::Fils) {
        c->Place = NONPLACE();
        if (c->Periode == PeriodeCours::SemaineA || c->Periode == PeriodeCours::SemaineB)
            c->Periode = PeriodeCours::SemaineQ;
    }
    XiModifier(c);
}

void CalculerDansDomaine()
{
    CalculerDansDomaineCoursEtFamille(nullptr);
}

// The teacher link's alternation when its weeks became `nouvelles`.
void AlternanceDeRelationAuxSemaines(const S& anciennes, const S& nouvelles, uint32_t calendrier)
{
    TRelationCoursRessource* r = RCrsCo();
    const uint32_t defaut = AlternanceParDefautCrsCo();
    // Links to resources other than teachers, and teacher links at the default alternation, carry
    // no value to rescale.
    if (!r || r->GenreRessource != GenreRessource::Professeur || r->Alternance == defaut)
        return;
    if ((nouvelles & SemainesCloturees(calendrier)).EstVide()) {
        ModifierAlternanceRelationCourante(defaut);
        return;
    }
    // An alternation with numerator 0 gives nothing to scale, so the count of worked weeks in the
    // old domain stands in for it.
    uint32_t v = NumerateurAlternance(r->Alternance);
    if (v == 0)
        v = uint32_t(NombreDeSemainesOuvrees(anciennes));
    ModifierAlternanceRelationCourante(AlternanceProportionnelle(v, anciennes, nouvelles, calendrier));
}

// The link's weeks within the course's potential weeks; a link left without any goes.
void AjusterRelationAuxSemainesDuCours(const S& potentiel, uint32_t calendrier)
{
    TRelationCoursRessource* r = RCrsCo();
    // Copied before the link is changed, since the alternation is rescaled by the ratio of the old
    // weeks to the new ones.
    const S anciennes = r->DomaineRelation;
    const S k = anciennes & potentiel;
    if ((k & S::Toutes()).EstVide()) {
        SupprimerRelationCoursRessourceCourante(true, true);
        return;
    }
    ModifierSemainesRelationCourante(k);
    AlternanceDeRelationAuxSemaines(anciennes, k, calendrier);
}

// Copies each link of the source meeting the weeks to the copy over those weeks, with its data and
// precisions.
void CopierRelationsCrsCo(uint32_t source, uint32_t copie, const S& semaines, uint32_t calendrier)
{
    TRelationCoursRessource* r = RCrsCo();
    if (!r)
        return;
    // The loop runs on a list of numbers and reads each link anew, because adding a link to the
    // copy moves the current link.
    for (uint32_t relation : RelationsDuCours(source)) {
        if (!XiLireArticle(r, relation))
            continue;
        const S dans = r->DomaineRelation & semaines;
        if ((dans & S::Toutes()).EstVide())
            continue;
        // A copy by value: once AjouterRessourceAuCours has made the new link current, the record
        // no longer shows the source link.
        const TRelationCoursRessource lue = *r;
        if (!AjouterRessourceAuCours(copie, lue.Ressource, lue.GenreRessource, dans))
            continue;
        const uint32_t nouvelle = RelationCourante();
        CopierDonneesRelation(relation, lue, nouvelle);
        // The new link is read again before its alternation is rescaled, from the full weeks of
        // the source link to the weeks it received itself.
        if (XiLireArticle(r, nouvelle))
            AlternanceDeRelationAuxSemaines(lue.DomaineRelation, r->DomaineRelation, calendrier);
        CopierPrecisionsDeRelation(relation, nouvelle, copie);
        CopierSaisiesPrecision(relation, nouvelle);
    }
}

// One course of the family separated; the copy of a father becomes the new father of the sons' copies.
void IsolerMembreSurSemaines(uint32_t cours, const S& w, bool forcerDansW, bool forcerHorsW, uint32_t& nouveauPere)
{
    // A member that lies wholly inside or wholly outside the weeks is not split and stays as it
    // is.
    if (!LireCrsCo(cours) || !ModificationPartielleCours(w))
        return;
    TCours* c = CCrsCo();
    const uint8_t parente = c->Parente;
    const S annee = SemainesDeLAnnee();
    // The copy gets the weeks outside w and the original keeps those inside. With potential weeks
    // 1 to 10 and w = 1 to 4, the copy takes 5 to 10 and the original keeps 1 to 4.
    const S autres = (c->DomainePotentiel - w) & annee;
    // The original also loses any week outside the school year, which the copy does not receive.
    const S retires = (S::Toutes() - annee) | autres;
    if (!DupliquerCoursCourantSurSemaines(autres, forcerHorsW))
        return;
    const uint32_t copie = CoursCourant();
    if (parente == ParenteCours::Pere)
        nouveauPere = copie;
    else if (parente == ParenteCours::Fils && nouveauPere != 0) {
        // The copy of a son still counts as its own father after the duplication, so it is
        // attached here to the copy of the father. This relies on the father having been treated
        // before its sons.
        AjouterRelationCours(nouveauPere, copie);
        if (LireCrsCo(copie)) {
            c->Parente = ParenteCours::Fils;
            c->CoursPere = nouveauPere;
            XiModifier(c);
        }
        // The new father has gained a son, so its in-domain state is computed again. This makes
        // the father current, hence the new read of the copy below.
        if (LireCrsCo(nouveauPere))
            CalculerDansDomaine();
    }
    // The transfer runs while the original still has the weeks; they are taken from it just after.
    if (LireCrsCo(copie) && c->StatutCours == StatutCours::Enseignement)
        if (const auto& transferer = CrochetsDesRoutinesCours().TransfererSemainesCours)
            transferer(cours, copie, retires);
    if (LireCrsCo(cours))
        RetirerSemainesCoursCourant(retires, forcerDansW);
}

} // namespace

bool SeparationEnCours() { return FSeparationEnCours; }

// True when the weeks touch the current course and leave it at least one week that is not a
// holiday. For a course on weeks 1 to 10 and a change on 1 to 9, the answer is false if week 10 is
// in SemainesFeriees: the change then counts as a change of the whole course.
bool ModificationPartielleCours(const S& semaines)
{
    const TCours* c = CCrsCo();
    if (!c || CoursCourant() == 0 || c->StatutCours != StatutCours::Enseignement)
        return false;
    if ((c->DomainePotentiel & semaines & S::Toutes()).EstVide())
        return false;
    return !(((c->DomainePotentiel - semaines) - InfosBase().SemainesFeriees) & S::Toutes()).EstVide();
}

// Splits the whole family of the current course, even when that course is a son, and leaves the
// starting course current.
void IsolerCoursSurSemaines(const S& w)
{
    TCours* c = CCrsCo();
    if (!c || CoursCourant() == 0)
        return;
    const uint32_t depart = CoursCourant();
    // Released once at the end, after the current course is back (the guard below goes first).
    TSuspensionRecalcul suspension = SuspendreRecalculEmploiDuTemps();
    // Declared after the hold, so destroyed before it: the starting course is current again when
    // the release recomputes. The early returns below go through it too.
    struct Garde {
        uint32_t depart;
        bool avant = std::exchange(FSeparationEnCours, true);
        ~Garde()
        {
            LireCrsCo(depart);
            FSeparationEnCours = avant;
        }
    } garde{depart};
    const uint32_t tete = c->Parente == ParenteCours::Fils && c->CoursPere != 0 ? uint32_t(c->CoursPere) : depart;
    if (!LireCrsCo(tete) || !ModificationPartielleCours(w))
        return;
    bool forcerDansW = false, forcerHorsW = false;
    // A placed course whose placed weeks all lie on one side leaves the other piece without any,
    // so that piece must be unplaced. Placed on weeks 1 to 4 with w = 1 to 4, forcerHorsW is true
    // and the copy becomes unplaced.
    if (CoursEstPlace(*c)) {
        forcerDansW = (c->DomaineCours & w & S::Toutes()).EstVide();
        forcerHorsW = ((c->DomaineCours - w) & S::Toutes()).EstVide();
    }
    std::vector<uint32_t> fils;
    if (c->Parente == ParenteCours::Pere) {
        fils = ListerCoursFils(tete);
        // One son without a placed week on a side forces that side for the whole family, so that
        // father and sons are unplaced together. The loop changes the current course; c no longer
        // shows the father after it.
        if (CoursEstPlace(*c) && !(forcerDansW && forcerHorsW))
            for (uint32_t f : fils)
                if (LireCrsCo(f)) {
                    forcerDansW = forcerDansW || (c->DomaineCours & w & S::Toutes()).EstVide();
                    forcerHorsW = forcerHorsW || ((c->DomaineCours - w) & S::Toutes()).EstVide();
                }
    }
    uint32_t nouveauPere = 0;
    // The father goes first, because its copy gives nouveauPere, which the copies of the sons
    // need.
    IsolerMembreSurSemaines(tete, w, forcerDansW, forcerHorsW, nouveauPere);
    for (uint32_t f : fils)
        IsolerMembreSurSemaines(f, w, forcerDansW, forcerHorsW, nouveauPere);
}

void IsolerCoursSurPeriode(const TListeCardinaux& cours, uint32_t periode)
{
    const S semaines = DomaineSemainesPeriode(periode);
    for (uint32_t i = 0; i < cours.Nombre; ++i) {
        if (!LireCrsCo(cours.Elements[i]))
            continue;
        // Computed for each course, since the closed weeks taken out depend on its own calendar.
        IsolerCoursSurSemaines(semaines - SemainesCloturees(CCrsCo()->Calendrier));
    }
}

// Adds a copy of the current course limited to the weeks. On true the copy is current; on false
// the source is still the one to work on. The caller removes the weeks from the source.
bool DupliquerCoursCourantSurSemaines(const S& semaines, bool forcer)
{
    TCours* c = CCrsCo();
    if (!c || CoursCourant() == 0 || c->StatutCours != StatutCours::Enseignement)
        return false;
    // Kept for two uses: restoring the record if the addition fails, and giving the old weeks and
    // the calendar afterwards.
    const TCours source = *c;
    const uint32_t o = CoursCourant();
    c->RaisonEchec = 0;
    c->DerniereModif = Now();
    // The record in memory is cut and then added as a new course; the source is not written, so
    // its stored weeks stay whole.
    c->DomainePotentiel = c->DomainePotentiel & semaines;
    c->DomaineCours = c->DomaineCours & semaines;
    if (!AjouterCoursCourant()) {
        *c = source;
        XiLireArticle(c, o);
        return false;
    }
    const uint32_t copie = CoursCourant();
    DeplacerSiVide(forcer);
    CalculerDansDomaine();
    c->DerniereModif = Now();
    XiModifier(c);
    // The alternation is scaled from the source's weeks to those of the copy, which is why the
    // source's domains are passed as the old ones.
    AjusterAlternanceCoursCourant(source.DomainePotentiel, source.DomaineCours, c->DomainePotentiel);
    LireCrsCo(copie);
    CopierDisponibilitesDuCours(o);
    if (LireCrsCo(copie)) {
        // The copy starts as its own father; IsolerMembreSurSemaines then replaces this for a son.
        c->CoursPere = copie;
        XiModifier(c);
    }
    CopierRelationsCrsCo(o, copie, semaines, source.Calendrier);
    const auto& operations = CrochetsDesOperationsCours();
    if (operations.CopierRelationsServiceGEP)
        operations.CopierRelationsServiceGEP(o, copie);
    LireCrsCo(copie);
    const bool pere = c->Parente == ParenteCours::Pere;
    if (!pere && operations.RecalculerSessionsGenees)
        operations.RecalculerSessionsGenees();
    if (operations.MettreAJourClesDeTriCours)
        operations.MettreAJourClesDeTriCours(6);
    LireCrsCo(copie);
    // Violations are copied for a placed course that is not a father.
    if (!pere && c->Etat != EtatCours::NonPlace)
        if (const auto& copier = CrochetsDesRoutinesCours().CopierViolationsDuCours)
            copier(o, copie);
    LireCrsCo(copie);
    return true;
}

// Removes the weeks from the current course and from its links, and leaves the same course
// current. With `forcer`, the course is unplaced even if placed weeks remain.
void RetirerSemainesCoursCourant(const S& semaines, bool forcer)
{
    TCours* c = CCrsCo();
    if (!c || CoursCourant() == 0)
        return;
    const uint32_t cours = CoursCourant();
    // Taken before the subtraction, because the alternation is scaled from these weeks to the
    // remaining ones.
    const S ancienPotentiel = c->DomainePotentiel, ancienPlace = c->DomaineCours;
    c->DomainePotentiel = c->DomainePotentiel - semaines;
    c->DomaineCours = c->DomaineCours - semaines;
    XiModifier(c);
    AjusterAlternanceCoursCourant(ancienPotentiel, ancienPlace, c->DomainePotentiel);
    LireCrsCo(cours);
    DeplacerSiVide(forcer);
    // Read into locals before the loop, so that the links are cut against the course's weeks
    // whatever record the calls below leave current.
    const S potentiel = c->DomainePotentiel;
    const uint32_t calendrier = c->Calendrier;
    TRelationCoursRessource* r = RCrsCo();
    // A link that has none of the removed weeks is left untouched, alternation included.
    if (r)
        for (uint32_t relation : RelationsDuCours(cours))
            if (XiLireArticle(r, relation) && !(r->DomaineRelation & semaines & S::Toutes()).EstVide())
                AjusterRelationAuxSemainesDuCours(potentiel, calendrier);
    LireCrsCo(cours);
    CalculerDansDomaine();
    LireCrsCo(cours);
    c->DerniereModif = Now();
    XiModifier(c);
    if (c->Parente != ParenteCours::Pere && CoursEstPlace(*c))
        if (const auto& retirer = CrochetsDesRoutinesCours().RetirerViolationsSurSemaines)
            retirer(semaines, PlaceCoursCourant());
    LireCrsCo(cours);
}

// ---- Alternations ----

uint32_t AlternanceProportionnelle(uint32_t valeur, const S& anciennes, const S& nouvelles, uint32_t calendrier)
{
    // Scales a value by the ratio of the new weeks to the old ones and returns an alternation
    // bearing the result, an existing one if possible. The ratio comes from the calendar's
    // alternation values when both week sets have one, otherwise from counts of worked weeks; the
    // two measures are never mixed.
    const uint64_t d = ValeurAlternanceCalendrier(anciennes, calendrier);
    const uint64_t n = ValeurAlternanceCalendrier(nouvelles, calendrier);
    uint64_t x;
    // With valeur 5, d = 36 and n = 18, the result is (90 + 18) / 36 = 3, the rounding of 2.5.
    if (d != 0 && n != 0)
        x = DivisionArrondie(uint64_t(valeur) * n, d);
    else {
        const uint64_t comptees = uint64_t(NombreDeSemainesOuvrees(anciennes));
        // Old weeks without a counted week give no ratio: the value is kept as it was.
        x = comptees == 0 ? valeur : DivisionArrondie(uint64_t(valeur) * uint64_t(NombreDeSemainesOuvrees(nouvelles)), comptees);
    }
    // Capped before the comparison and the cast, so that a large product does not wrap to a small
    // numerator.
    x = std::min<uint64_t>(x, UINT32_MAX);
    TAlternance* a = HandleAlternances();
    if (!a)
        return 0;
    {
        XiPositionGuard garde(a);
        uint32_t trouvee = 0;
        ParcourirAlternances(IndexAlternanceNumerateur, [&] {
            if (a->Numerateur == x) {
                trouvee = XiNumeroCourant(a);
                return 1;
            }
            return 0;
        });
        if (trouvee != 0)
            return trouvee;
    }
    // The code has three characters: 7 gives Al7, 18 gives A18, 123 stays 123, and 1234 is cut to
    // 123.
    const std::string chiffres = std::to_string(x);
    const std::string code = chiffres.size() == 1 ? "Al" + chiffres : chiffres.size() == 2 ? "A" + chiffres : chiffres.substr(0, 3);
    {
        XiPositionGuard garde(a);
        // The number is read while the new alternation is still current, before the guard restores
        // the position. If the creation fails, the default alternation is returned.
        if (CreerAlternance(code, uint32_t(x), FrequenceHebdomadaire, {}))
            return XiNumeroCourant(a);
    }
    return AlternanceParDefautCrsCo();
}

// To be called once the current link already has its new weeks; the argument gives the weeks it
// had before.
void RecalculerAlternanceRelation(const S& anciennes, uint32_t calendrier)
{
    TRelationCoursRessource* r = RCrsCo();
    if (r && RelationCourante() != 0)
        AlternanceDeRelationAuxSemaines(anciennes, r->DomaineRelation, calendrier);
}

void AjusterAlternanceCoursCourant(const S& ancienPotentiel, const S& ancienPlace, const S& nouveauPotentiel)
{
    TCours* c = CCrsCo();
    if (!c || CoursCourant() == 0)
        return;
    // Without a week in common with the closed weeks of the calendar, no scaling is done and the
    // effective alternation is set.
    if ((nouveauPotentiel & SemainesCloturees(c->Calendrier)).EstVide()) {
        FixerAlternanceCoursCourant(AlternanceEffectiveCoursCourant());
        return;
    }
    const uint32_t defaut = AlternanceParDefautCrsCo();
    // An automatic alternation is taken if it differs from the default; otherwise the value is
    // scaled below.
    const uint32_t alternance = c->AlternanceAutomatique ? AlternanceEffectiveCoursCourant() : defaut;
    if (alternance != defaut) {
        FixerAlternanceCoursCourant(alternance);
        return;
    }
    // The course's own alternation gives the value if it has one, otherwise the worked weeks it
    // was placed on. With 10 such weeks and counts going from 36 to 18, (180 + 18) / 36 gives 5.
    const uint32_t v = c->Alternance != defaut && c->Alternance != 0 ? NumerateurAlternance(c->Alternance)
                                                                      : uint32_t(NombreDeSemainesOuvrees(ancienPlace));
    FixerAlternanceCoursCourant(AlternanceProportionnelle(v, ancienPotentiel, nouveauPotentiel, c->Calendrier));
}

// ---- Sessions of a complex course -------------------------------------------------------------------

namespace {

// Keeps the last completed evaluation; an evaluation that stops for lack of a current course or a
// father leaves it as it was.
TEtatSeance FEtatSeance{};
std::vector<TLignePartitionsDeClasse> FPartitionsDeClasse;

// Side 0 is week A and side 1 is week B. A period that is neither A nor B occupies both sides.
bool SurLeCote(uint8_t periode, int32_t cote)
{
    return cote == 0 ? periode != PeriodeCours::SemaineB : periode != PeriodeCours::SemaineA;
}

// Week sides that can meet: a course of A never meets one of B.
bool CotesCompatibles(uint8_t a, uint8_t b)
{
    return !((a == PeriodeCours::SemaineA && b == PeriodeCours::SemaineB) ||
             (a == PeriodeCours::SemaineB && b == PeriodeCours::SemaineA));
}

std::vector<std::pair<uint8_t, uint32_t>> RessourcesDe(uint32_t cours)
{
    std::vector<std::pair<uint8_t, uint32_t>> v;
    for (uint32_t r : RelationsDuCours(cours)) {
        uint8_t g = 0;
        uint32_t x = 0;
        GenreEtRessourceDeRelation(r, g, x);
        v.emplace_back(g, x);
    }
    return v;
}

} // namespace

const TEtatSeance& EtatSeanceCourante() { return FEtatSeance; }

// A session on the same side as its father takes the father's alternation; on another side it
// takes its own effective one. A course that is not a son is compared with itself and so gets its
// own alternation.
uint32_t AlternancePourSeance()
{
    const uint32_t cours = CoursCourant();
    TCours* c = TableCoursCourante();
    if (!c || cours == 0)
        return 0;
    const uint8_t periode = c->Periode;
    const uint32_t pere = c->Parente == ParenteCours::Fils ? uint32_t{c->CoursPere} : cours;
    uint32_t alternance = 0;
    uint8_t periodePere = periode;
    if (ChercherCours(pere)) {
        alternance = TableCoursCourante()->Alternance;
        periodePere = TableCoursCourante()->Periode;
    }
    // The session must be current again here, as AlternanceEffectiveCoursCourant works on the
    // current course.
    ChercherCours(cours);
    return periodePere == periode ? alternance : AlternanceEffectiveCoursCourant();
}

bool SeanceSoeurAvecRessource(uint8_t genre, uint32_t ressource)
{
    const uint32_t cours = CoursCourant();
    const TCours* c = TableCoursCourante();
    if (!c || cours == 0 || c->Parente != ParenteCours::Fils)
        return false;
    // Copied because reading each sister replaces the record that c points to.
    const TCours seance = *c;
    bool trouvee = false;
    for (uint32_t s : ListerCoursFils(seance.CoursPere)) {
        if (s == cours || !ChercherCours(s))
            continue;
        const TCours soeur = *TableCoursCourante();
        // The ends are exclusive: a session at place 2 lasting 2 covers 2 and 3, so a sister
        // starting at 4 does not overlap it.
        const bool chevauche = soeur.Place < seance.Place + seance.Duree && seance.Place < soeur.Place + soeur.Duree;
        if (chevauche && CotesCompatibles(soeur.Periode, seance.Periode) &&
            ChercherRelationRessourceDuCours(s, genre, ressource)) {
            trouvee = true;
            break;
        }
    }
    ChercherCours(cours);
    return trouvee;
}

void EvaluerSeanceCourante()
{
    const uint32_t cours = CoursCourant();
    TCours* h = TableCoursCourante();
    if (!h || cours == 0)
        return;
    // The session and its father are both copied, since the searches below keep changing the
    // current course.
    const TCours c = *h;
    const uint32_t pereNo = c.Parente == ParenteCours::Fils ? uint32_t{c.CoursPere} : cours;
    if (!ChercherCours(pereNo))
        return;
    const TCours f = *TableCoursCourante();
    ChercherCours(cours);
    const auto& ponderationDefaut = CrochetsExternesDeLaTableCours().PonderationParDefaut;
    TEtatSeance e;
    // Without the weighting hook, the weighting is not tested and the alternation alone decides at
    // this point.
    e.SeanceAVider = (ponderationDefaut && c.Ponderation != ponderationDefaut()) || c.Alternance != AlternancePourSeance();
    ChercherCours(cours);
    const std::vector<uint32_t> liens = RelationsDuCours(cours);
    const auto premier = std::find_if(liens.begin(), liens.end(),
                                      [](uint32_t r) { return GenreRessourceDeRelation(r) == GenreRessource::Professeur; });
    const std::vector<uint32_t> fils = ListerCoursFils(pereNo);
    // In consultation mode, or for a session without a teacher, the branch below resets both
    // flags, whatever was found above.
    if (!::ModeConsultation() && premier != liens.end()) {
        const uint32_t prof = RessourceDeRelation(*premier);
        int32_t seances = 0;
        for (uint32_t s : fils)
            seances += ChercherRelationRessourceDuCours(s, GenreRessource::Professeur, prof) ? 1 : 0;
        e.ProfesseurDansPlusieursSeances = seances > 1;
        // Any link listed after the first teacher, whatever its genre, sets the flag, so the
        // result depends on the order of RelationsDuCours.
        e.SeanceAVider = e.SeanceAVider || c.Matiere != f.Matiere || premier + 1 != liens.end();
    } else {
        e.SeanceAVider = false;
        e.ProfesseurDansPlusieursSeances = false;
    }
    const uint32_t aucune = uint32_t(InfosBase().NombrePlacesParSemaine);
    // The number of places in the week stands for "no free place" and remains if the search finds
    // nothing; side 2 means both sides.
    e.PremierePlaceLibre = aucune;
    e.LongueurPlaceLibre = 0;
    e.CotePlaceLibre = 2;
    e.EtatSeance = c.Etat;
    if (::ModeConsultation()) {
        ChercherCours(cours);
        FEtatSeance = e;
        return;
    }
    // Both in "SemaineQ": no side is fixed, either one will do.
    uint8_t cote = f.Periode == PeriodeCours::SemaineQ ? c.Periode : f.Periode;
    if (cote == PeriodeCours::SemaineQ)
        cote = PeriodeCours::SemaineAB;
    const std::vector<std::pair<uint8_t, uint32_t>> ressources = RessourcesDe(cours);
    const bool perePlace = CoursEstPlace(f);
    const auto& caseAnnuelle = CrochetsDesRoutinesCours().CaseAnnuelleRessource;
    // One entry for each place of the father and each side, true as soon as one resource of the
    // session has no occurrence left there.
    std::vector<std::array<bool, 2>> occupee(f.Duree, {false, false});
    for (uint32_t p = 0; p < f.Duree; ++p)
        for (int32_t k = 0; k < 2; ++k)
            for (const auto& [g, r] : ressources) {
                // A resource counted as having no occurrence is treated as having one, otherwise
                // it would be full everywhere.
                const uint32_t n = std::max<uint32_t>(1, NombreOccurrencesRessourceDeGenre(g, r));
                uint32_t utilisees = 0;
                // The session itself counts: its copy must not land on it.
                if (!perePlace) {
                    // With an unplaced father, use is counted among its own sessions, whose places
                    // run from 0 to the father's duration.
                    for (uint32_t s : fils) {
                        if (!ChercherCours(s))
                            continue;
                        const TCours& soeur = *TableCoursCourante();
                        if (soeur.Place <= p && p < soeur.Place + soeur.Duree && SurLeCote(soeur.Periode, k) &&
                            ChercherRelationRessourceDuCours(s, g, r))
                            ++utilisees;
                    }
                } else if (caseAnnuelle) {
                    // With a placed father, the busiest week of that side within the session's
                    // potential weeks decides. With n = 2 and weeks using 1, 0 and 2, utilisees
                    // reaches 2 and the place is occupied.
                    const TypeInfosBase& infos = InfosBase();
                    const S semaines = (k == 0 ? infos.SemainesQ1 : infos.SemainesQ2) & c.DomainePotentiel;
                    for (int32_t w = 1; w <= 52 && utilisees < n; ++w)
                        if (semaines.Contient(w))
                            utilisees = std::max(utilisees, caseAnnuelle(g, r, f.Place + p, w, 0).first);
                }
                if (utilisees >= n) {
                    occupee[p][size_t(k)] = true;
                    // Leaves the loop on resources alone: one full resource settles this place and
                    // side.
                    break;
                }
            }
    ChercherCours(cours);
    bool trouve = false;
    for (uint32_t p = 0; p < f.Duree; ++p) {
        const bool libreA = !occupee[p][0], libreB = !occupee[p][1];
        // The first free place fixes the side for the whole run, even if a longer run comes later.
        // On both sides over 4 places, with A taken at 0 and B taken at 3, the run starts at place
        // 0 on side B and its length is 3.
        if (!trouve) {
            int32_t debut = -1;
            if (cote == PeriodeCours::SemaineAB && (libreA || libreB))
                debut = libreA && libreB ? 2 : libreA ? 0 : 1;
            else if (cote == PeriodeCours::SemaineA && libreA)
                debut = 0;
            else if (cote == PeriodeCours::SemaineB && libreB)
                debut = 1;
            if (debut >= 0) {
                trouve = true;
                e.PremierePlaceLibre = p;
                e.LongueurPlaceLibre = 1;
                e.CotePlaceLibre = uint8_t(debut);
            }
            continue;
        }
        // A run begun on both sides ends as soon as one of them is taken; it does not carry on
        // with the other.
        const bool fin = (e.CotePlaceLibre == 0 && !libreA) || (e.CotePlaceLibre == 1 && !libreB) ||
                         (e.CotePlaceLibre == 2 && (!libreA || !libreB));
        if (fin)
            break;
        ++e.LongueurPlaceLibre;
    }
    FEtatSeance = e;
}

// Rebuilds the list for the class, dropping the previous one. Each partition row is followed
// directly by the rows of its parts, so the order of the rows is what ties a part to its
// partition.
void PreparerPartitionsDeClasse(uint32_t classe)
{
    FPartitionsDeClasse.clear();
    for (uint32_t partition : PartitionsDeClasse(classe)) {
        TLignePartitionsDeClasse l;
        l.LignePartition = 1;
        l.LignePartition2 = 1;
        l.Enregistrement = partition;
        FPartitionsDeClasse.push_back(l);
        for (uint32_t partie : PartiesDePartition(partition)) {
            TLignePartitionsDeClasse q;
            q.LignePartie = 1;
            q.Enregistrement = partie;
            FPartitionsDeClasse.push_back(q);
        }
    }
}

uint32_t NombreLignesPartitionsDeClasse() { return uint32_t(FPartitionsDeClasse.size()); }
// The reference is to the shared list, whose rows change at the next preparation and vanish with
// LibererPartitionsDeClasse; a caller that needs them longer must copy them.
const std::vector<TLignePartitionsDeClasse>& PartitionsDeClasseLignes() { return FPartitionsDeClasse; }
void LibererPartitionsDeClasse() { FPartitionsDeClasse.clear(); }

