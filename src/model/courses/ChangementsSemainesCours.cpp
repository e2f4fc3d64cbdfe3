/*
 * Rewrites the weeks of courses and of their resource relations when the base's calendar changes,
 * one course at a time, on the shared current record of the course table. Each bulk routine takes
 * the list of course numbers first, reads each course by number, computes its new potential weeks,
 * derives its placed weeks from them and the tables of week kinds, then passes the relations
 * through RecrireRelations. Sons are mostly skipped in the main loops and handled through their
 * father, whose family is checked for lost placed weeks before anything is written. Since helpers
 * act on whichever course is current, a course is read again after its father, a son or its
 * relations were worked on. The last part registers these routines as steps and hooks of the
 * calendar changes.
 */
#include "model/courses/ChangementsSemainesCours.h"
#include "framework/base/Crochets.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/codes/DataChange.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/ChangementAnnee.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/Quinzaines.h"
#include "model/records/Cours.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/FamilleCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/DomaineAffichage.h"
#include "model/records/DonneesRessources.h"
#include "model/records/Domaines.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

using S = TypeDomaineHebdomadaire;

// May be null, which the public routines test before they start. PotentielDecale, PotentielAdapte
// and ASupprimerNouvelleAnnee use it untested, so they need a caller that has tested it and made a
// course current.
TCours* C() { return TableCoursCourante(); }
TRelationCoursRessource* R() { return cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource); }

// The highest week of the set, compared with the length of the year to decide whether the set is
// cut or extended.
int32_t Derniere(const S& s) { return TMethodesDomaine::DerniereSemaine(s); }

// Weeks 1 to `derniere` stand for every week.
S Normaliser(const S& s, int32_t derniere)
{
    // With derniere = 38, the set 1 to 38 becomes Toutes, while 1 to 37 or 2 to 38 is returned as
    // it is. A derniere below 1 never normalises, so a year without weeks cannot turn a set into
    // the whole year.
    return derniere >= 1 && s == S::DeA(1, derniere) ? S::Toutes() : s;
}

const S& DuGenre(const TablesSemaines& tables, uint8_t periode)
{
    // The frequency of a course is first turned into an alternation kind, which is the index into
    // the three tables: 0, 1 or 2.
    return tables[GenreAlternanceDeFrequence(periode)];
}

TablesSemaines TablesDeLaBase()
{
    // The order matters: DuGenre indexes the array by kind and TablesProvisoires writes it back by
    // position.
    const TypeInfosBase& infos = InfosBase();
    return {infos.SemainesAnnee, infos.SemainesQ1, infos.SemainesQ2};
}

// The courses in record order, taken first: the routines delete some of them.
std::vector<uint32_t> TousLesCours()
{
    TCours* c = C();
    return c ? cadre::NumerosDansIndex(TableCours, 0) : std::vector<uint32_t>{};
}

bool Lire(uint32_t cours)
{
    // Makes the course current, or answers false for number 0, a missing table or a record that
    // cannot be read. Loops over numbers listed beforehand rely on that false to skip a course
    // deleted in the meantime.
    TCours* c = C();
    return c && cours != 0 && XiLireArticle(c, cours);
}

// Each relation of the course gets the weeks that `nouvelles` computes; false deletes it with its
// precisions. The course table's record is not touched.
void RecrireRelations(uint32_t cours, const std::function<bool(S& semaines, uint8_t genre)>& nouvelles)
{
    TRelationCoursRessource* r = R();
    if (!r)
        return;
    for (uint32_t relation : RelationsDuCours(cours)) {
        if (!XiLireArticle(r, relation))
            continue;
        S semaines = r->DomaineRelation;
        // The former weeks are kept so that an unchanged relation is not written. A relation is
        // also deleted when `nouvelles` answers true but leaves it no week, so callers need not
        // test for an empty set themselves.
        const S avant = semaines;
        if (!nouvelles(semaines, r->GenreRessource) || semaines.EstVide())
            SupprimerRelationCoursRessource(relation);
        else if (!(semaines == avant))
            ModifierSemainesRelationCourante(semaines);
    }
}

// Writes the potential and placed weeks of the current course.
void EcrireSemaines(const S& potentiel, const S* placees)
{
    TCours* c = C();
    if (!c)
        return;
    // Only a set that differs is written. A null `placees` leaves the placed weeks alone, which is
    // what callers pass for a course that is unplaced or has just been unplaced.
    if (!(c->DomainePotentiel == potentiel))
        FixerDomainePotentielCoursCourant(potentiel);
    if (placees && !(c->DomaineCours == *placees))
        FixerDomaineCoursCourant(*placees);
}

// The end of every rewrite of one course: its distribution mode checked, the durations shown invalidated.
void TerminerCours()
{
    // Works on the current course, so the caller must have read it again after changing its
    // relations.
    ValiderModeRepartitionCoursCourant();
    InvaliderDureesCours();
}

// ---- Shift of the year ----

struct Decalage {
    // `d` is the number of weeks dropped at the start, premiere - 1; `derniere` and `ancienne` are
    // still counted in the old numbering. With premiere = 3 and derniere = 40, d is 2 and the new
    // year runs from 1 to 38.
    int32_t d, derniere, ancienne;
    const TablesSemaines& tables;
};

// The shifted potential weeks of the current course, normalised; false when nothing is left.
bool PotentielDecale(const Decalage& x, S& potentiel)
{
    // Nothing is written here, so DecalerFamille can call it to look ahead at a son's result and
    // DecalerCoursCourant can call it again for the real rewrite.
    potentiel = C()->DomainePotentiel;
    if (!DecalerSemaines(potentiel, x.d, x.derniere, true, x.ancienne))
        return false;
    potentiel = Normaliser(potentiel, x.derniere - x.d);
    return true;
}

// The current course shifted; false when its potential weeks leave the year (the caller deletes).
bool DecalerCoursCourant(const Decalage& x)
{
    S potentiel;
    if (!PotentielDecale(x, potentiel))
        return false;
    TCours* c = C();
    const uint32_t cours = XiNumeroCourant(c);
    if (CoursEstPlace(*c)) {
        // The placed weeks are not shifted themselves: they are derived again from the shifted
        // potential weeks and the new weeks of the course's kind. Only a simple course is unplaced
        // here when none remain; for a family DecalerFamille has already done it through the
        // father.
        const S placees = potentiel & DuGenre(x.tables, c->Periode);
        if (placees.EstVide() && c->Parente == ParenteCours::Simple) {
            DeplacerCoursCourant();
            EcrireSemaines(potentiel, nullptr);
        } else
            EcrireSemaines(potentiel, &placees);
    } else
        EcrireSemaines(potentiel, nullptr);
    // Relations are shifted on their own weeks, not on those of the course, so a resource present
    // for part of the course keeps its part. One whose weeks all leave the year is deleted, though
    // the course stays.
    RecrireRelations(cours, [&](S& semaines, uint8_t) {
        if (!DecalerSemaines(semaines, x.d, x.derniere, true, x.ancienne))
            return false;
        semaines = Normaliser(semaines, x.derniere - x.d);
        return true;
    });
    Lire(cours);
    TerminerCours();
    return true;
}

void DecalerFamille(uint32_t pere, const Decalage& x)
{
    // Three passes. The first writes no weeks: it looks for a placed son whose shifted weeks miss
    // those of its kind, and one such son is enough to unplace the father. The second shifts the
    // sons, the last the father.
    const std::vector<uint32_t> fils = ListerCoursFils(pere);
    for (uint32_t f : fils) {
        if (!Lire(f) || !CoursEstPlace(*C()))
            continue;
        S potentiel;
        if (PotentielDecale(x, potentiel) && (potentiel & DuGenre(x.tables, C()->Periode)).EstVide()) {
            if (Lire(pere))
                DeplacerCoursCourant();
            break;
        }
    }
    for (uint32_t f : fils)
        if (Lire(f) && !DecalerCoursCourant(x)) {
            // One son without potential weeks deletes the whole session through its father. The
            // function stops there, as the remaining sons and the father need no shift any more.
            if (Lire(pere))
                SupprimerSeanceCouranteParCrochet();
            return;
        }
    if (Lire(pere) && !DecalerCoursCourant(x) && Lire(pere))
        SupprimerSeanceCouranteParCrochet();
}

void ApresRecalculDesSemaines()
{
    // Run once after all courses are shifted, not per course: the constraint data is recomputed if
    // its hook is set, then every resource is marked for update.
    if (const auto& contraintes = CrochetsDesOperationsCours().RecalculerDonneesContraintes)
        contraintes();
    MarquerToutesLesRessourcesAMettreAJour();
}

// ---- New dates ----

struct NouvelleAnnee {
    // References to the caller's options and tables: the object must not outlive the call that
    // builds it.
    const OptionsNouvelleAnnee& options;
    const TablesSemaines& tables;
    int32_t nombre, ancien;
    S calendrier1, calendrier2;
    // Left at 0 unless the periods are dropped and the base has at least two calendars; 0 makes
    // ASupprimerNouvelleAnnee skip the matching test.
    uint32_t calendrierRang1 = 0, calendrierRang2 = 0; // when the option applies
};

// The adapted potential weeks of the current course; false when none are left (the course stays).
bool PotentielAdapte(const NouvelleAnnee& a, S& potentiel)
{
    potentiel = C()->DomainePotentiel;
    // A course of all weeks follows the year whatever its length, so it needs neither cutting nor
    // extending.
    if (potentiel == S::Toutes())
        return true;
    // When the periods are not kept, every course falls back to all weeks, since its former weeks
    // were expressed in periods that no longer apply.
    if (a.options.parCalendriers) {
        potentiel = S::Toutes();
        return true;
    }
    const int32_t derniere = Derniere(potentiel);
    if (derniere > a.nombre)
        potentiel = potentiel & S::DeA(1, a.nombre);
    // A course that ran to the end of the old year runs to the end of the new one. From 40 to 44
    // weeks, 30 to 40 becomes 30 to 44 but 30 to 39 is unchanged; from 40 to 36 weeks, 30 to 40
    // becomes 30 to 36 and 38 to 40 becomes empty.
    if (derniere == a.ancien && a.nombre > a.ancien)
        potentiel = potentiel | S::DeA(a.ancien + 1, a.nombre);
    potentiel = Normaliser(potentiel, a.nombre);
    return !potentiel.EstVide();
}

void AdapterCoursCourant(const NouvelleAnnee& a)
{
    // Leaves before any write when no potential week remains. The caller has already deleted such
    // simple and father courses, so this mainly concerns a son.
    S potentiel;
    if (!PotentielAdapte(a, potentiel))
        return;
    TCours* c = C();
    const uint32_t cours = XiNumeroCourant(c);
    if (CoursEstPlace(*c)) {
        const S placees = potentiel & DuGenre(a.tables, c->Periode);
        // The `deplacer` option unplaces simple courses even if they still have placed weeks.
        // Fathers and sons get their placed weeks written here instead; unplacing a family goes
        // through the father, in the caller.
        if ((placees.EstVide() || a.options.deplacer) && c->Parente == ParenteCours::Simple) {
            DeplacerCoursCourant();
            EcrireSemaines(potentiel, nullptr);
        } else
            EcrireSemaines(potentiel, &placees);
    } else
        EcrireSemaines(potentiel, nullptr);
    RecrireRelations(cours, [&](S& semaines, uint8_t genre) {
        if (a.options.retirerSalles && genre == GenreRessource::Salle)
            return false;
        if (a.options.parCalendriers) {
            // The relation's old weeks serve only to decide whether it survives: it must share a
            // week with one of the two calendar sets. It then takes the weeks of the course, which
            // are all weeks under this option.
            if ((semaines & a.calendrier1).EstVide() && (semaines & a.calendrier2).EstVide())
                return false;
            semaines = potentiel;
            return true;
        }
        const int32_t derniere = Derniere(semaines);
        if (derniere > a.nombre)
            semaines = semaines & S::DeA(1, a.nombre);
        // The added weeks are limited to the course's own potential weeks, so that extending a
        // resource never makes it present when the course is not.
        if (derniere == a.ancien && a.nombre > a.ancien)
            semaines = semaines | (S::DeA(a.ancien + 1, a.nombre) & potentiel);
        semaines = Normaliser(semaines, a.nombre);
        return true;
    });
    Lire(cours);
}

bool ASupprimerNouvelleAnnee(const NouvelleAnnee& a)
{
    // Tests the weeks the course had before any adaptation, so it must run before
    // AdapterCoursCourant. By calendars, a course is deleted only if it belongs to one of the two
    // ranked calendars and has no week in that calendar's set; otherwise it needs a week from 1 to
    // `nombre`.
    const TCours& c = *C();
    if (!a.options.garderCours)
        return true;
    if (a.options.parCalendriers) {
        if (a.calendrierRang1 != 0 && c.Calendrier == a.calendrierRang1)
            return (c.DomainePotentiel & a.calendrier1).EstVide();
        if (a.calendrierRang2 != 0 && c.Calendrier == a.calendrierRang2)
            return (c.DomainePotentiel & a.calendrier2).EstVide();
        return false;
    }
    return (c.DomainePotentiel & S::DeA(1, a.nombre)).EstVide();
}

// The base's week tables replaced for the lifetime of the object.
class TablesProvisoires {
public:
    // The former tables are copied before the new ones are put in place; the destructor restores
    // them however the block is left. Copying is forbidden because a second object would restore
    // the tables a second time.
    explicit TablesProvisoires(const TablesSemaines& tables) : FAvant(TablesDeLaBase())
    {
        Poser(tables);
    }
    ~TablesProvisoires() { Poser(FAvant); }
    TablesProvisoires(const TablesProvisoires&) = delete;
    TablesProvisoires& operator=(const TablesProvisoires&) = delete;

private:
    static void Poser(const TablesSemaines& t)
    {
        TypeInfosBase& infos = InfosBase();
        infos.SemainesAnnee = t[0];
        infos.SemainesQ1 = t[1];
        infos.SemainesQ2 = t[2];
    }
    TablesSemaines FAvant;
};

// ---- Periods ----

struct Periodes {
    S p1Ancienne, p1Nouvelle, p2Ancienne, p2Nouvelle;
    S Convertir(const S& s) const { return ConvertirSemainesPeriodes(p1Ancienne, p1Nouvelle, p2Ancienne, p2Nouvelle, s); }
};

// The weeks of the week kind of the current course within the weeks of its calendar rank, for the
// time of the work every week but those closed in that rank.
S SemainesGenreEtRang(uint8_t periode)
{
    // The rank is that of the current course: the course whose `periode` is passed must be the
    // current one.
    const int32_t rang = int32_t(RangCalendrierCoursCourant());
    return DuGenre(TablesDeLaBase(), periode) & (S::Toutes() - SemainesClotureesDesCalendriers(rang));
}

void ConvertirCoursCourant(const Periodes& p)
{
    TCours* c = C();
    const uint32_t cours = XiNumeroCourant(c);
    const S potentiel = p.Convertir(c->DomainePotentiel);
    if (CoursEstPlace(*c)) {
        // Unlike the shift of the year, an empty result unplaces the course whatever its kinship.
        // The year tables come from the base here, as only the periods have moved.
        const S placees = potentiel & SemainesGenreEtRang(c->Periode);
        if (placees.EstVide()) {
            DeplacerCoursCourant();
            EcrireSemaines(potentiel, nullptr);
        } else
            EcrireSemaines(potentiel, &placees);
    } else
        EcrireSemaines(potentiel, nullptr);
    // A relation left without weeks takes its resource out of the course.
    RecrireRelations(cours, [&](S& semaines, uint8_t) {
        semaines = p.Convertir(semaines);
        return true;
    });
    Lire(cours);
    ValiderModeRepartitionCoursCourant();
}

// An empty `partie` is contained in every set, even an empty one.
bool Contient(const S& ensemble, const S& partie) { return (partie - ensemble).EstVide(); }

} // namespace

// ---- Shift of the year ----

void DecalerSemainesDesCours(int32_t premiere, int32_t derniere, int32_t ancienneDerniere, const TablesSemaines& tables)
{
    TCours* c = C();
    if (!c)
        return;
    XiPositionGuard garde(c);
    const Decalage x{premiere - 1, derniere, ancienneDerniere, tables};
    for (uint32_t cours : TousLesCours()) {
        // Sons are skipped because DecalerFamille rewrites them with their father; taking them
        // here as well would shift them twice.
        if (!Lire(cours) || c->StatutCours != StatutCours::Enseignement || c->Parente == ParenteCours::Fils)
            continue;
        if (c->Parente == ParenteCours::Pere)
            DecalerFamille(cours, x);
        else if (!DecalerCoursCourant(x) && Lire(cours))
            SupprimerSeanceCouranteParCrochet();
    }
    ApresRecalculDesSemaines();
}

void DecalerSemainesDesSubstitutions(int32_t premiere, int32_t derniere, int32_t ancienneDerniere)
{
    const int32_t d = premiere - 1;
    // The hook receives the number of weeks to drop, `d`, not the first week kept.
    if (const auto& liens = CrochetsDesOperationsCours().DecalerLiensEtAnnulations)
        liens(d, derniere, ancienneDerniere);
    TCours* c = C();
    if (!c)
        return;
    XiPositionGuard garde(c);
    for (uint32_t cours : TousLesCours()) {
        if (!Lire(cours) || c->StatutCours < StatutCours::Remplacement || c->StatutCours > StatutCours::Permanence)
            continue;
        // For these courses the placed weeks are the reference: they are shifted and then written
        // as potential weeks too, so both sets are equal afterwards. There is no normalisation to
        // all weeks, unlike normal courses.
        S placees = c->DomaineCours;
        if (!DecalerSemaines(placees, d, derniere, false, ancienneDerniere)) {
            if (const auto& retirer = CrochetsExternesDeLaTableCours().RetirerCoursDesSemaines)
                retirer(cours);
            continue;
        }
        FixerDomaineCoursCourant(placees);
        FixerDomainePotentielCoursCourant(placees);
        RecrireRelations(cours, [&](S& semaines, uint8_t) {
            // The answer is not needed: a relation left empty by the shift is deleted by
            // RecrireRelations.
            DecalerSemaines(semaines, d, derniere, false, ancienneDerniere);
            return true;
        });
    }
}

// ---- New dates ----

void AdapterCoursANouvelleAnnee(const OptionsNouvelleAnnee& options, const TablesSemaines& tables, int32_t nombre,
                                int32_t ancienNombre, const TypeDomaineHebdomadaire& semainesCalendrier2,
                                const TypeDomaineHebdomadaire& semainesCalendrier1)
{
    TCours* c = C();
    if (!c)
        return;
    XiPositionGuard garde(c);
    // The parameters give calendar 2 before calendar 1, whereas the structure holds 1 before 2;
    // the two are put in order here. Both have the same type, so a swap would compile silently.
    NouvelleAnnee a{options, tables, nombre, ancienNombre, semainesCalendrier1, semainesCalendrier2};
    const bool deuxCalendriers = options.parCalendriers && NombreDeCalendriers() >= 2;
    if (deuxCalendriers) {
        a.calendrierRang1 = CalendrierDeRang(1);
        a.calendrierRang2 = CalendrierDeRang(2);
    }
    for (uint32_t cours : TousLesCours()) {
        if (!Lire(cours) || c->StatutCours != StatutCours::Enseignement || c->Parente == ParenteCours::Fils)
            continue;
        if (ASupprimerNouvelleAnnee(a)) {
            SupprimerSeanceCouranteParCrochet();
            continue;
        }
        // State and place are noted before the adaptation, which may unplace the course; they are
        // needed below to try to put it back where it was.
        const uint8_t etat = c->Etat;
        const uint32_t place = c->Place;
        if (c->Parente == ParenteCours::Pere) {
            // Same look-ahead as in DecalerFamille: if one son would have no placed week left, the
            // father is unplaced before any son is rewritten. The sons are then adapted, and the
            // father is read again since a son is current.
            const std::vector<uint32_t> fils = ListerCoursFils(cours);
            for (uint32_t f : fils) {
                S potentiel;
                if (Lire(f) && PotentielAdapte(a, potentiel) && (potentiel & DuGenre(tables, c->Periode)).EstVide()) {
                    if (Lire(cours))
                        DeplacerCoursCourant();
                    break;
                }
            }
            for (uint32_t f : fils)
                if (Lire(f))
                    AdapterCoursCourant(a);
            if (!Lire(cours))
                continue;
        }
        AdapterCoursCourant(a);
        // With two calendars the course's weeks have been widened to all weeks, so its old place
        // is not taken for granted: the course is unplaced and put back only if the hook accepts
        // the place. It stays unplaced if `deplacer` is set, if no week of its kind remains or if
        // the hook is not set.
        if (deuxCalendriers && etat >= EtatCours::Impose && etat <= EtatCours::Pose) {
            DeplacerCoursCourant();
            const S placees = c->DomainePotentiel & DuGenre(tables, c->Periode);
            if (!options.deplacer && !placees.EstVide()) {
                const auto& placable = CrochetsDesOperationsCours().CoursPlacable;
                bool accepte = false;
                {
                    // The hook receives no tables, so the new ones are set in the base just for
                    // its answer. The block ends before the course is placed, with the former
                    // tables restored.
                    TablesProvisoires provisoires(tables);
                    accepte = placable && placable(place, c->Duree, c->Periode, c->DomainePotentiel);
                }
                if (accepte)
                    PlacerCoursCourantParCrochet(etat, place, c->EstExtrait != 0, c->Periode, placees);
            }
        }
        TerminerCours();
    }
}

void RetirerCoursDAbsences()
{
    TCours* c = C();
    if (c) {
        XiPositionGuard garde(c);
        const auto& retirer = CrochetsExternesDeLaTableCours().RetirerCoursDesSemaines;
        for (uint32_t cours : TousLesCours())
            if (Lire(cours) && c->StatutCours >= StatutCours::Remplacement && c->StatutCours <= StatutCours::Permanence &&
                retirer)
                retirer(cours);
    }
    // Runs even when the course table is missing.
    if (const auto& annulations = CrochetsDesOperationsCours().SupprimerToutesLesAnnulations)
        annulations();
}

// ---- Periods ----

TypeDomaineHebdomadaire ConvertirSemainesPeriodes(const TypeDomaineHebdomadaire& ancienneP1,
                                                  const TypeDomaineHebdomadaire& nouvelleP1,
                                                  const TypeDomaineHebdomadaire& ancienneP2,
                                                  const TypeDomaineHebdomadaire& nouvelleP2,
                                                  const TypeDomaineHebdomadaire& semaines)
{
    // Sharing a single week with an old period counts as being in it and brings in the whole new
    // period. With P1 moved from 1-10 to 1-12, week 3 alone becomes 1 to 12, and 1-10 plus week 25
    // becomes 1-12 plus week 25.
    const bool dansP1 = !(semaines & ancienneP1).EstVide();
    const bool dansP2 = !(semaines & ancienneP2).EstVide();
    if (!dansP1 && !dansP2)
        return semaines;
    // Both old periods are removed before either new one is added. If P1 grows to 1-12 while P2
    // was 11-20, removing P2 afterwards would take weeks 11 and 12 out of the new P1.
    S resultat = semaines - ancienneP1 - ancienneP2;
    if (dansP1)
        resultat = resultat | nouvelleP1;
    if (dansP2)
        resultat = resultat | nouvelleP2;
    return resultat == SemainesAnneeScolaire() ? S::Toutes() : resultat;
}

int32_t AdapterCoursAuxPeriodes(uint32_t calendrier, const TypeDomaineHebdomadaire& ancienneP1,
                                const TypeDomaineHebdomadaire& nouvelleP1, const TypeDomaineHebdomadaire& nouvelleP2,
                                const TypeDomaineHebdomadaire& ancienneP2)
{
    TCours* c = C();
    // Equal old and new weeks of P1 end the call at once, whatever the weeks of P2. Note the order
    // of the last two parameters: new P2 before old P2, the reverse of ConvertirSemainesPeriodes.
    if (!c || ancienneP1 == nouvelleP1)
        return 1;
    XiPositionGuard garde(c);
    const Periodes p{ancienneP1, nouvelleP1, ancienneP2, nouvelleP2};
    // Courses are sorted into two lists before any write, so each choice rests on weeks not yet
    // converted.
    std::vector<uint32_t> aSupprimer, aConvertir;
    for (uint32_t cours : TousLesCours()) {
        if (!Lire(cours) || c->StatutCours != StatutCours::Enseignement || c->Parente == ParenteCours::Fils ||
            c->Calendrier != calendrier)
            continue;
        // Refers to the current record, so it holds only until the next read.
        const S& potentiel = c->DomainePotentiel;
        const bool toutP1 = Contient(potentiel, ancienneP1);
        const bool partieP1 = !(potentiel & ancienneP1).EstVide();
        // A course is deleted when its weeks are exactly the old P1 and P1 now has none. It is
        // converted when it holds all of old P1, or part of it together with all of old P2; a
        // course with only part of P1 otherwise keeps its weeks.
        if (nouvelleP1.EstVide() && potentiel == ancienneP1)
            aSupprimer.push_back(cours);
        else if (toutP1 || (partieP1 && Contient(potentiel, ancienneP2)))
            aConvertir.push_back(cours);
    }
    for (uint32_t cours : aSupprimer)
        if (Lire(cours))
            SupprimerSeanceCouranteParCrochet();
    for (uint32_t cours : aConvertir) {
        if (!Lire(cours))
            continue;
        if (c->Parente == ParenteCours::Pere) {
            const std::vector<uint32_t> fils = ListerCoursFils(cours);
            // The father is unplaced once if a placed son would lose its placed weeks, before the
            // sons are converted. ConvertirCoursCourant then finds the family's new state when it
            // reads each member.
            for (uint32_t f : fils)
                if (Lire(f) && CoursEstPlace(*c) &&
                    (p.Convertir(c->DomainePotentiel) & SemainesGenreEtRang(c->Periode)).EstVide()) {
                    if (Lire(cours))
                        DeplacerCoursCourant();
                    break;
                }
            for (uint32_t f : fils)
                if (Lire(f))
                    ConvertirCoursCourant(p);
            if (!Lire(cours))
                continue;
        }
        ConvertirCoursCourant(p);
        MarquerRessourcesDuCoursCourantAMettreAJour();
        InvaliderDureesCours();
    }
    return 1;
}

// ---- Week A and week B ----

void RecalculerDomaineCoursDeSemaine(int32_t genre, const TypeDomaineHebdomadaire& nouvelles)
{
    TCours* c = C();
    if (!c)
        return;
    XiPositionGuard garde(c);
    const auto& operations = CrochetsDesOperationsCours();
    for (uint32_t cours : TousLesCours()) {
        if (!Lire(cours) || !CoursEstPlace(*c) || GenreAlternanceDeFrequence(c->Periode) != genre)
            continue;
        // Placed weeks are taken again from the potential weeks, not from the former placed ones,
        // so weeks can come back as well as go. With potential weeks 1 to 10 and new weeks 1, 3,
        // 5, 7, 9, 11, the course is placed in 1, 3, 5, 7 and 9. Potential weeks and relations are
        // untouched.
        const S placees = c->DomainePotentiel & nouvelles;
        if (!placees.EstVide()) {
            FixerDomaineCoursCourant(placees);
            if (operations.MettreAJourRemplacementsCours)
                operations.MettreAJourRemplacementsCours();
        } else if (c->StatutCours >= StatutCours::Remplacement && c->StatutCours <= StatutCours::Permanence) {
            if (const auto& retirer = CrochetsExternesDeLaTableCours().RetirerCoursDesSemaines)
                retirer(cours);
        } else if (c->Parente != ParenteCours::Fils || LireCoursPereDuCoursCourant())
            DeplacerCoursCourant();
    }
    CalculerCoursDansDomaine();
}

// ---- One course ----

void ModifierDomainePotentielCoursCourant(const TypeDomaineHebdomadaire& nouvelles,
                                          const TypeDomaineHebdomadaire& concernees)
{
    TCours* c = C();
    if (!c || XiNumeroCourant(c) == 0 || c->StatutCours != StatutCours::Enseignement)
        return;
    const uint32_t cours = XiNumeroCourant(c);
    // Numbers are listed first because reading each son changes the current course; the starting
    // course is made current again at the end.
    std::vector<uint32_t> famille{cours};
    if (c->Parente == ParenteCours::Pere)
        for (uint32_t f : ListerCoursFils(cours))
            famille.push_back(f);
    const S annee = SemainesAnneeScolaire();
    for (uint32_t membre : famille) {
        if (!Lire(membre))
            continue;
        const S avant = c->DomainePotentiel;
        FixerDomainePotentielCoursCourant(nouvelles);
        // `concernees` limits what the relations follow, not the course's own weeks. From 1-10 to
        // 5-15 with 8-20 concerned, weeks 11-15 are added and none removed, so a relation on 3-10
        // becomes 3-15.
        const S ajoutees = (nouvelles - avant) & concernees;
        const S retirees = (avant - nouvelles) & concernees;
        RecrireRelations(membre, [&](S& semaines, uint8_t) {
            semaines = (semaines | ajoutees) - retirees;
            // A relation that now covers the whole school year is stored as all weeks, the form
            // the rest of the code compares with.
            if (semaines == annee)
                semaines = S::Toutes();
            return true;
        });
    }
    Lire(cours);
    ValiderModeRepartitionCoursCourant();
    MarquerRessourcesDuCoursCourantAMettreAJour();
    InvaliderDureesCours();
}

// ---- Fortnight numbering ----

std::vector<uint32_t> CoursAReverifierQuinzaine(const std::vector<uint32_t>& periodes)
{
    std::vector<uint32_t> cours;
    TCours* c = C();
    if (!c)
        return cours;
    XiPositionGuard garde(c);
    for (uint32_t n : TousLesCours()) {
        // Courses of every week do not depend on the numbering of fortnights. The whole year is
        // recognised in both its forms, 1 to 52 and Toutes.
        if (!Lire(n) || c->StatutCours != StatutCours::Enseignement || c->Parente == ParenteCours::Fils ||
            !CoursEstPlace(*c) || c->Periode == PeriodeCours::SemaineAB || c->DomainePotentiel == S::DeA(1, 52) ||
            c->DomainePotentiel == S::Toutes())
            continue;
        // A course without calendar follows every period.
        const uint32_t calendrier = c->Calendrier;
        const bool couvre = std::any_of(periodes.begin(), periodes.end(), [&](uint32_t p) {
            return (calendrier == 0 || PeriodeDansCalendrier(p, calendrier)) &&
                   (DomaineSemainesPeriode(p) - c->DomainePotentiel).EstVide();
        });
        if (couvre)
            cours.push_back(n);
    }
    return cours;
}

// ---- Standard alternations ----

void AttribuerAlternanceStandard(uint32_t alternance)
{
    // The code selects the week kind; an alternation with any other code changes no course.
    const std::string code = CodeAlternance(alternance);
    uint8_t periode = 0;
    if (code == CodeAlternanceH())
        periode = PeriodeCours::SemaineAB;
    else if (code == CodeAlternanceQ())
        periode = PeriodeCours::SemaineQ;
    else if (code == CodeAlternanceQ1())
        periode = PeriodeCours::SemaineA;
    else if (code == CodeAlternanceQ2())
        periode = PeriodeCours::SemaineB;
    else
        return;
    const uint32_t parDefaut = AlternanceDIdent(IdentAlternanceParDefaut());
    ParcourirCoursSelonIndex(IndexCours::Placement, [&] {
        const TCours& c = *C();
        // Only courses still on the default alternation and flagged automatic are taken, so one
        // chosen by hand is kept. The weeks must be Toutes, as a standard alternation says nothing
        // of a restricted set.
        if (c.StatutCours == StatutCours::Enseignement && c.Alternance == parDefaut &&
            c.DomainePotentiel == S::Toutes() && c.AlternanceAutomatique != 0 && c.Periode == periode)
            FixerAlternanceCoursCourant(alternance);
        return 0;
    });
}

namespace changements_semaines_cours {
namespace {

// The hold of the weekly timetable over a change of school year.
std::optional<TSuspensionRecalcul>& SuspensionNouvelleAnnee()
{
    // Static because suspending and resuming are two separate steps that must share the object:
    // the first fills it, the second empties it, which destroys the suspension.
    static std::optional<TSuspensionRecalcul> suspension;
    return suspension;
}

void RecalculerCoursDuCalendrier(int32_t rang, int32_t avant)
{
    const uint32_t calendrier = CalendrierDeRang(rang);
    const auto& recalculer = CrochetsDesCours().RecalculerSemainesCoursDuCalendrier;
    // `avant` is compared with the number of periods less one: with 4 periods, nothing is
    // recomputed if it is 3. The value -2 can never match, as the lowest result is -1 for no
    // period, so it forces the recomputation.
    if (recalculer && CalendrierExiste(calendrier) && NombrePeriodesCalendrier(calendrier) - 1 != avant)
        recalculer(calendrier);
}

void InscrireEtapesNouvelleAnnee()
{
    InscrireEtapeChangementAnnee(EtapeChangementAnnee::SuspendreEmploiDuTemps, [](ContexteChangementAnnee&) {
        SuspensionNouvelleAnnee().emplace(SuspendreRecalculEmploiDuTemps());
    });
    InscrireEtapeChangementAnnee(EtapeChangementAnnee::ReprendreEmploiDuTemps, [](ContexteChangementAnnee&) {
        SuspensionNouvelleAnnee().reset();
    });
    InscrireEtapeChangementAnnee(EtapeChangementAnnee::Cours, [](ContexteChangementAnnee& x) {
        OptionsNouvelleAnnee options;
        options.garderCours = x.Choix.ConserverCours;
        // Unplacing and removing rooms make sense only for courses that are kept, so both are off
        // when the courses are deleted.
        options.deplacer = x.Choix.ConserverCours && x.Choix.DepositionnerCours;
        options.retirerSalles = x.Choix.ConserverCours && x.Choix.EnleverSallesCours;
        options.parCalendriers = !x.Choix.ConserverPeriodes;
        AdapterCoursANouvelleAnnee(options, {x.SemainesAnnee, x.SemainesQ1, x.SemainesQ2}, x.NombreSemaines,
                                   x.AncienNombreSemaines, x.Choix.SemainesPeriode2, x.Choix.SemainesPeriode1);
    });
    InscrireEtapeChangementAnnee(EtapeChangementAnnee::CoursDesCalendriers, [](ContexteChangementAnnee& x) {
        // Without the periods every calendar lost its own: the courses of both are recomputed.
        RecalculerCoursDuCalendrier(1, x.Choix.ConserverPeriodes ? x.PeriodesCalendrier1 : -2);
        RecalculerCoursDuCalendrier(2, x.Choix.ConserverPeriodes ? x.PeriodesCalendrier2 : -2);
    });
}

} // namespace
} // namespace changements_semaines_cours

void InscrireChangementsSemainesCours()
{
    VOK_UNITE_INSCRITE();
    // Two separate steps: normal courses with the new week tables, then substitutions, which need
    // no tables because their placed weeks are shifted directly.
    InscrireDecalageSemaines(EtapeChangementDates::SemainesCours, [](ContexteChangementDates& x) {
        DecalerSemainesDesCours(x.SemainePremiere, x.SemaineDerniere, x.SemaineAncienneDerniere,
                                {x.SemainesAnnee, x.SemainesQ1, x.SemainesQ2});
    });
    InscrireDecalageSemaines(EtapeChangementDates::AutresTablesCours, [](ContexteChangementDates& x) {
        DecalerSemainesDesSubstitutions(x.SemainePremiere, x.SemaineDerniere, x.SemaineAncienneDerniere);
    });
    changements_semaines_cours::InscrireEtapesNouvelleAnnee();
    CrochetsDesCours().RecalculerCoursAlternance = AttribuerAlternanceStandard;
    CrochetsQuinzaines& quinzaines = CrochetsDesQuinzaines();
    quinzaines.RecalculerSemainesCoursFrequence = RecalculerDomaineCoursDeSemaine;
    quinzaines.CoursAReverifierQuinzaine = CoursAReverifierQuinzaine;
    // Answers the number of courses that could not be placed again. The count is read before the
    // lists are freed, and both lists are freed here, as they are filled for this call only.
    quinzaines.DeposerCoursQuinzaine = [](const std::vector<uint32_t>& cours) {
        TListeCardinaux liste{}, deposes{};
        for (uint32_t n : cours)
            AjouterEnFinDeListe(n, liste);
        ListerCoursNonReplacables(liste, deposes);
        const uint32_t nombre = deposes.Nombre;
        LibererListeCardinaux(liste);
        LibererListeCardinaux(deposes);
        return nombre;
    };
}
