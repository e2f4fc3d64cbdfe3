/*
 * Builds the default trimesters or semesters of a calendar, changes the weeks or the alternation
 * of an existing period, and refits periods when the year gets new dates. Relation records tie an
 * alternation, a period and a calendar together, so a change to a period goes on to those links,
 * to the weeks of the alternations and, through optional hooks, to the courses. A cutting notes
 * the records it adds in a Creations, which deletes them again if a later step fails. The tables'
 * work records are shared with the rest of the program: values are copied out before a call that
 * moves them, and position guards put the current records back.
 */
#include "model/calendar/PeriodesDecoupages.h"

#include "datafile/Xi.h"
#include "framework/codes/DataChange.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/TablesCalendrier.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <set>
#include <vector>

using calendrier::NombreSemainesScolaires;
using cadre::NumerosDansIndex;

namespace {

uint32_t SemainesOuvreesPeriodesDecoupages()
{
    // A negative setting counts as 0; converted straight to unsigned it would become a huge number
    // of weeks.
    return uint32_t(std::max(InfosBase().NombreSemaines, 0));
}

// The lists of what a cutting created, freed on leaving.
struct Creations {
    // Only records that were not there before are entered here, so undoing a cutting leaves the
    // periods, alternations and links it merely matched.
    TListeCardinauxTemporaire Relations, Alternances, Periodes;

    // Everything created goes again, in reverse order of dependency. The alternations were made
    // here, so their protected codes do not keep them.
    void Annuler()
    {
        SupprimerRelations(Relations.L);
        TAlternance* a = HandleAlternances();
        if (a) {
            XiPositionGuard garde(a);
            // Goes from the last entry to the first: removing entry i shifts only entries already
            // handled. Positions count from 1 while Elements counts from 0, and an empty list
            // never enters the loop.
            for (uint32_t i = Alternances.L.Nombre; i >= 1; --i)
                if (XiLireArticle(a, Alternances.L.Elements[i - 1]) && SupprimerAlternanceCourante(true))
                    SupprimerDeListeALaPosition(i, Alternances.L);
        }
        SupprimerPeriodes(Periodes.L);
    }
};

// Weeks from `debut` added one at a time while the set holds fewer than `cible` school weeks.
int32_t Completer(TypeDomaineHebdomadaire& semaines, int32_t debut, int32_t cible, int32_t derniere)
{
    // Weeks without school met on the way are included too but do not raise the count, so the
    // period stays one unbroken run and may be longer than `cible`.
    int32_t w = debut;
    for (; w <= derniere && NombreSemainesScolaires(semaines) < cible; ++w)
        semaines.Inclure(w);
    // The last week taken in. When nothing had to be added this is debut - 1, the end of what the
    // set already held, so a caller can start the next period at the result + 1.
    return w - 1;
}

// The three texts are keys handed to TraduireCle, not text to show. Numerateur goes to the
// alternation and serves only if that has to be created.
struct PeriodeParDefaut {
    const char* Libelle;
    const char* Abreviation;
    const char* Code;
    uint32_t Numerateur;
    int32_t Couleur;
};

// One period of a cutting: its alternation, the period and their link; the alternation's record
// and true on success.
bool CreerUnePeriode(const PeriodeParDefaut& d, const TypeDomaineHebdomadaire& semaines, uint32_t calendrier,
                     Creations& creations, uint32_t& alternance, uint32_t& periode)
{
    const std::string libelle = TraduireCle(d.Libelle);
    // The order matters: the link needs the record numbers that the first two calls put in
    // `alternance` and `periode`. The first failure stops the chain, and what was already made
    // stays noted in `creations` for undoing.
    return TrouverOuCreerAlternancePeriode(TraduireCle(d.Code), d.Numerateur, FrequenceHebdomadaire, alternance,
                                           creations.Alternances.L, false, semaines) &&
           CreerPeriodeDuDecoupage(libelle, semaines, calendrier, periode, creations.Periodes.L, libelle, d.Couleur,
                                   TraduireCle(d.Abreviation)) &&
           LierPeriodeAuCalendrier(alternance, periode, calendrier, creations.Relations.L);
}

// A relation created, or already there.
bool LierAlternance(uint32_t alternance, uint32_t periode, uint32_t calendrier, Creations& creations)
{
    // A link found here is not noted as created, so it survives an undone cutting.
    if (ChercherRelation(alternance, periode, calendrier))
        return true;
    if (!CreerRelation(alternance, periode, calendrier))
        return false;
    // Relies on CreerRelation leaving the new link as the table's current record.
    AjouterDansListeTrieeSansDoublon(XiNumeroCourant(HandleRelations()), creations.Relations.L);
    return true;
}

// Makes the alternation that runs over two periods: its numerator is the sum of both, its weeks
// their union, and it is linked to each of them in the calendar. Weeks are updated even if the
// code already exists, since the periods may just have been cut differently.
bool Combiner(const char* code, uint32_t a, uint32_t b, uint32_t pa, uint32_t pb, uint32_t calendrier,
              Creations& creations)
{
    uint32_t combinee = 0;
    return TrouverOuCreerAlternancePeriode(TraduireCle(code), NumerateurAlternance(a) + NumerateurAlternance(b),
                                           FrequenceHebdomadaire, combinee, creations.Alternances.L, true,
                                           DomaineSemainesPeriode(pa) | DomaineSemainesPeriode(pb)) &&
           LierAlternance(combinee, pa, calendrier, creations) && LierAlternance(combinee, pb, calendrier, creations);
}

// Runs a cutting with every table's position kept and the calendars' cached weeks opened.
template <class F>
bool Decouper(F decouper)
{
    // The guards are set before the cutting and outlive Annuler, so the positions put back are
    // those from before the call, whether the cutting succeeds or is undone.
    SemainesCalendriersOuvertes ouvertes;
    XiPositionGuard a(HandleAlternances()), p(HandlePeriodes()), r(HandleRelations());
    Creations creations;
    if (decouper(creations))
        return true;
    creations.Annuler();
    return false;
}

} // namespace

bool CreerTrimestresParDefaut(uint32_t calendrier)
{
    if (!HandlePeriodes() || !HandleAlternances() || !HandleRelations())
        return false;
    return Decouper([calendrier](Creations& creations) {
        const uint32_t n = SemainesOuvreesPeriodesDecoupages();
        const int32_t c = std::clamp(NombreSemainesAnnee(), 1, SemainesMaxAnnee);
        const int32_t f = NombreSemainesScolaires(TypeDomaineHebdomadaire::DeA(1, c));
        // The target of school weeks for each of the first two trimesters: 12 when the year has
        // more than 24, otherwise a third rounded down. A year of 36 gives 12, one of 24 gives 8.
        const int32_t g = f > 24 ? 12 : f / 3;
        // The three numerators share out n so that they always add up to it: 35 gives 12, 12 and
        // 11, and 34 gives 12, 11 and 11.
        const PeriodeParDefaut t[3] = {
            {"WinPeriodeTrimestre1", "WinPeriodeT1", "WinAlternanceT1", (n + 2) / 3, PalettePeriodes[2]},
            {"WinPeriodeTrimestre2", "WinPeriodeT2", "WinAlternanceT2", (n + 1) / 3, PalettePeriodes[3]},
            {"WinPeriodeTrimestre3", "WinPeriodeT3", "WinAlternanceT3", n / 3, PalettePeriodes[4]}};
        uint32_t alt[3] = {}, per[3] = {};
        // Starts with g - 1 calendar weeks, which cannot hold g school weeks, then extends. With g
        // = 12 and no school in weeks 8 and 9, weeks 1 to 11 hold 9 school weeks, so 12, 13 and 14
        // are added and fin1 is 14. With g = 0 the set stays empty and fin1 is 0.
        TypeDomaineHebdomadaire t1 = g > 1 ? TypeDomaineHebdomadaire::DeA(1, g - 1) : TypeDomaineHebdomadaire{};
        const int32_t fin1 = Completer(t1, std::max(g, 1), g, c);
        if (!CreerUnePeriode(t[0], t1, calendrier, creations, alt[0], per[0]))
            return false;
        // The second trimester begins right after the first, takes g calendar weeks without
        // passing the end of the year, and is then lengthened by the weeks without school it
        // contains.
        TypeDomaineHebdomadaire t2 =
            g > 0 ? TypeDomaineHebdomadaire::DeA(fin1 + 1, std::min(fin1 + g, c)) : TypeDomaineHebdomadaire{};
        const int32_t fin2 = Completer(t2, std::min(fin1 + g, c) + 1, g, c);
        if (!CreerUnePeriode(t[1], t2, calendrier, creations, alt[1], per[1]))
            return false;
        // The third trimester takes the rest of the year, including the school weeks lost in
        // rounding: 23 school weeks give 7, 7 and 9.
        const TypeDomaineHebdomadaire t3 = TypeDomaineHebdomadaire::DeA(fin2 + 1, c);
        if (!CreerUnePeriode(t[2], t3, calendrier, creations, alt[2], per[2]))
            return false;
        // The pairs come last because they need the alternation and period records of all three
        // trimesters.
        return Combiner("WinAlternanceT12", alt[0], alt[1], per[0], per[1], calendrier, creations) &&
               Combiner("WinAlternanceT13", alt[0], alt[2], per[0], per[2], calendrier, creations) &&
               Combiner("WinAlternanceT23", alt[1], alt[2], per[1], per[2], calendrier, creations);
    });
}

bool CreerSemestresParDefaut(uint32_t calendrier)
{
    if (!HandlePeriodes() || !HandleAlternances() || !HandleRelations())
        return false;
    return Decouper([calendrier](Creations& creations) {
        const uint32_t n = SemainesOuvreesPeriodesDecoupages();
        const int32_t c = std::clamp(NombreSemainesAnnee(), 1, SemainesMaxAnnee);
        const int32_t total = NombreSemainesScolaires(TypeDomaineHebdomadaire::DeA(1, c));
        // The first semester aims at 18 school weeks when the year has more than 18, otherwise at
        // half of them rounded down: 36 gives 18, and 18 gives 9. The second semester takes what
        // remains.
        const int32_t s = total > 18 ? 18 : total / 2;
        const PeriodeParDefaut d[2] = {
            {"WinPeriodeSemestre1", "WinPeriodeS1", "WinAlternanceS1", (n + 1) / 2, PalettePeriodes[0]},
            {"WinPeriodeSemestre2", "WinPeriodeS2", "WinAlternanceS2", n / 2, PalettePeriodes[1]}};
        // No pair of semesters is combined, so both calls can write to the same two variables.
        uint32_t alt = 0, per = 0;
        // Starts with s calendar weeks and makes up for those without school: with s = 18 and four
        // such weeks among them, weeks 19 to 22 are added if they all have school, and the second
        // semester starts in week 23.
        TypeDomaineHebdomadaire s1 = s > 0 ? TypeDomaineHebdomadaire::DeA(1, s) : TypeDomaineHebdomadaire{};
        const int32_t fin1 = Completer(s1, s + 1, s, c);
        if (!CreerUnePeriode(d[0], s1, calendrier, creations, alt, per))
            return false;
        return CreerUnePeriode(d[1], TypeDomaineHebdomadaire::DeA(fin1 + 1, c), calendrier, creations, alt, per);
    });
}

// Looks the alternation up by its code alone. One that exists gets the frequency choice, and the
// weeks only with `majSemaines`; its numerator is left as it is. Only a newly created one is added
// to `creees`.
bool TrouverOuCreerAlternancePeriode(const std::string& code, uint32_t numerateur, uint8_t choix, uint32_t& resultat,
                                     TListeCardinaux& creees, bool majSemaines, const TypeDomaineHebdomadaire& semaines)
{
    resultat = AucunEnregistrement;
    TAlternance* a = HandleAlternances();
    if (!a)
        return false;
    XiPositionGuard garde(a);
    if (ChercherAlternanceDeCode(code)) {
        const uint32_t alternance = XiNumeroCourant(a);
        ModifierChoixFrequenceAlternanceCourante(choix);
        if (majSemaines) {
            ModifierDomaineAlternanceCourante(semaines);
            // Links in calendars where the alternation's periods no longer make its weeks go, and the
            // courses that followed it there on a period's weeks get the default alternation.
            TRelationAlternancePeriodeCalendrier* r = HandleRelations();
            std::vector<std::pair<uint32_t, uint32_t>> aRetirer; // (relation, calendar)
            // Links are gathered first and deleted afterwards, so the table does not change under
            // the walk. The inner walk joins the weeks of the alternation's periods in one
            // calendar: for weeks 1 to 24, periods 1 to 12 and 13 to 24 keep their links, while a
            // union of 1 to 26 loses them all.
            PourChaqueRelationDAlternance(alternance, [&] {
                TypeDomaineHebdomadaire periodes{};
                // Copied because the inner walk moves the relation's work record.
                const uint32_t cal = r->Calendrier;
                PourChaqueRelationDAlternance(alternance, [&] {
                    if (r->Calendrier == cal)
                        periodes = periodes | DomaineSemainesPeriode(r->Periode);
                    return 0;
                });
                if (!(periodes == semaines))
                    aRetirer.emplace_back(XiNumeroCourant(r), cal);
                return 0;
            });
            for (const auto& [relation, cal] : aRetirer) {
                XiPositionGuard g(r);
                if (!XiLireArticle(r, relation))
                    continue;
                // Read before the deletion, while the work record still names the period; the hook
                // needs these weeks afterwards.
                const TypeDomaineHebdomadaire semainesPeriode = DomaineSemainesPeriode(r->Periode);
                if (SupprimerRelationCourante(false))
                    if (const auto& f = CrochetsDesCours().RemplacerAlternanceCoursDuCalendrier)
                        f(cal, semainesPeriode, alternance, IdentAlternanceParDefaut());
            }
        }
        resultat = alternance;
        return true;
    }
    if (!CreerAlternance(code, numerateur, choix, semaines))
        return false;
    resultat = XiNumeroCourant(a);
    AjouterDansListeTrieeSansDoublon(resultat, creees);
    return true;
}

// A period is reused only if both its weeks and its label match; the same label on other weeks
// leads to a new period. Abbreviation, colour and root label are written in either case, whereas
// the closed flag is reset only on a new period, so a closed one that is reused stays closed.
bool CreerPeriodeDuDecoupage(const std::string& libelle, const TypeDomaineHebdomadaire& semaines, uint32_t calendrier,
                             uint32_t& resultat, TListeCardinaux& creees, const std::string& libelleRacine,
                             int32_t couleur, const std::string& abreviation)
{
    resultat = AucunEnregistrement;
    TPeriode* p = HandlePeriodes();
    if (!p)
        return false;
    XiPositionGuard garde(p);
    const bool existe = ChercherPeriode(semaines, libelle);
    if (!existe) {
        if (!CreerPeriode(libelle, semaines, calendrier))
            return false;
        AjouterDansListeTrieeSansDoublon(XiNumeroCourant(p), creees);
    }
    resultat = XiNumeroCourant(p);
    ModifierAbreviationPeriodeCourante(abreviation);
    ModifierCouleurPeriodeCourante(couleur);
    ModifierLibelleRacinePeriodeCourante(libelleRacine);
    if (!existe)
        ModifierEstClotureePeriodeCourante(false);
    return true;
}

// Links in two steps: first with the default alternation, which puts the period in the calendar,
// then with its own. The first must exist before the second, since
// ChangerAlternancePeriodeCourante passes over calendars that do not hold the period.
bool LierPeriodeAuCalendrier(uint32_t alternance, uint32_t periode, uint32_t calendrier, TListeCardinaux& creees)
{
    TRelationAlternancePeriodeCalendrier* r = HandleRelations();
    if (!r)
        return false;
    {
        XiPositionGuard garde(r);
        if (!ChercherRelation(IdentAlternanceParDefaut(), periode, calendrier)) {
            if (!CreerRelation(IdentAlternanceParDefaut(), periode, calendrier))
                return false;
            AjouterDansListeTrieeSansDoublon(XiNumeroCourant(r), creees);
        }
    }
    // A period that already has that alternation in the calendar is linked as wanted.
    if (AlternanceDePeriode(periode, calendrier) == alternance)
        return true;
    // This acts on every ranked calendar that holds the period, not just `calendrier`. It answers
    // false when nothing differs, so without the test above a period already linked as wanted
    // would make the cutting fail and be undone.
    return ModifierAlternancePeriode(periode, alternance);
}

// ---- A period's weeks and its own alternation ---------------------------------------------------

namespace {

// Whether the runs of U keep their boundaries when the period's weeks pass from O to W.
bool BornesInchangees(const TypeDomaineHebdomadaire& u, const TypeDomaineHebdomadaire& o,
                      const TypeDomaineHebdomadaire& w)
{
    // A run keeps its boundary when the edge week is in both O and W or in neither and, if in
    // both, the week just outside it is treated alike too. With U = 1 to 24 and O = 1 to 12, W = 1
    // to 14 passes because only inner weeks change; W = 2 to 12 fails at week 1.
    auto pareil = [&](int32_t s) { return o.Contient(s) == w.Contient(s); };
    auto dansLesDeux = [&](int32_t s) { return o.Contient(s) && w.Contient(s); };
    for (int32_t s = 1; s <= 52; ++s) {
        if (!u.Contient(s) || u.Contient(s - 1))
            continue;
        int32_t l = s;
        while (l < 52 && u.Contient(l + 1))
            ++l;
        if (!pareil(s) || (dansLesDeux(s) && !pareil(s - 1)) || !pareil(l) || (dansLesDeux(l) && !pareil(l + 1)))
            return false;
        // Resumes after the run just checked; week l + 1 is outside U or past 52.
        s = l;
    }
    return true;
}

int32_t RangAutre(uint32_t calendrier)
{
    // Ranks 1 and 2 are each other's counterpart; any other rank has none and gives 0.
    const int32_t rang = RangCalendrier(calendrier);
    return rang == 1 ? 2 : rang == 2 ? 1 : 0;
}

} // namespace

bool ChangerDomainePeriode(uint32_t periode, const TypeDomaineHebdomadaire& semaines)
{
    TPeriode* p = HandlePeriodes();
    TRelationAlternancePeriodeCalendrier* r = HandleRelations();
    TAlternance* a = HandleAlternances();
    if (!p || !r || !a)
        return false;
    SemainesCalendriersOuvertes ouvertes;
    XiPositionGuard gardeR(r), gardeA(a), gardeP(p);
    // Must be read before the change: the alternations are compared and corrected with the old
    // weeks, which the table no longer has afterwards.
    const TypeDomaineHebdomadaire anciennes = DomaineSemainesPeriode(periode);
    if (!ModifierDomainePeriode(periode, semaines))
        return false;
    const uint32_t defaut = IdentAlternanceParDefaut();
    std::set<uint32_t> vues;
    // Deleting a link changes the relations being walked, so the walk stops and starts again.
    // `vues` holds the links already handled, which keeps them from being treated twice and makes
    // the loop end.
    for (bool recommencer = true; recommencer;) {
        recommencer = false;
        PourChaqueRelationDePeriode(periode, [&] {
            const uint32_t relation = XiNumeroCourant(r);
            if (r->Alternance == defaut || !vues.insert(relation).second)
                return 0;
            const uint32_t alternance = r->Alternance, cal = r->Calendrier;
            // The alternation's weeks in the calendar before the change.
            TypeDomaineHebdomadaire u{};
            // The table already has the new weeks of this period, so its old ones are put in their
            // place; the other periods are read as they stand.
            PourChaqueRelationDAlternance(alternance, [&] {
                if (r->Calendrier == cal)
                    u = u | (r->Periode == periode ? anciennes : DomaineSemainesPeriode(r->Periode));
                return 0;
            });
            // Nothing to do while the new weeks stay within the alternation's and its runs keep
            // their boundaries.
            if ((semaines - u).EstVide() && BornesInchangees(u, anciennes, semaines))
                return 0;
            const int32_t autre = RangAutre(cal);
            const uint32_t calendrierAutre = CalendrierDeRang(autre);
            // When the counterpart calendar does not use the alternation, its weeks can follow the
            // period: 1 to 24 with a period going from 13-24 to 13-26 becomes 1 to 26. Otherwise
            // those weeks still serve the other calendar, so they stay, this link is deleted and
            // its courses get the default alternation.
            if (calendrierAutre == 0 || NombreRelationsAlternanceCalendrier(alternance, calendrierAutre) == 0) {
                XiPositionGuard g(a);
                if (XiLireArticle(a, alternance))
                    ModifierDomaineAlternanceCourante((a->DomaineAlternance - anciennes) | semaines);
                return 0;
            }
            TypeDomaineHebdomadaire semainesAlternance{};
            {
                XiPositionGuard g(a);
                if (XiLireArticle(a, alternance))
                    semainesAlternance = a->DomaineAlternance;
            }
            if (SupprimerRelation(relation)) {
                if (const auto& f = CrochetsDesCours().RemplacerAlternanceCoursDuCalendrier)
                    f(cal, semainesAlternance, alternance, defaut);
                recommencer = true;
                return 1;
            }
            return 0;
        });
    }
    return true;
}

bool ChangerAlternancePeriodeCourante(uint32_t nouvelle)
{
    TPeriode* p = HandlePeriodes();
    TRelationAlternancePeriodeCalendrier* r = HandleRelations();
    TAlternance* a = HandleAlternances();
    if (!p || !r || !a || XiNumeroCourant(p) == 0 || EstPeriodeCouranteAnneeComplete())
        return false;
    SemainesCalendriersOuvertes ouvertes;
    XiPositionGuard gardeR(r), gardeA(a), gardeP(p);
    // Number and weeks are copied now, as the calls below may move the period table's work record.
    const uint32_t periode = XiNumeroCourant(p);
    const TypeDomaineHebdomadaire semainesPeriode = p->DomainePeriode;
    const uint32_t defaut = IdentAlternanceParDefaut();
    const auto& crochets = CrochetsDesCours();
    // `change` tells whether some calendar had another alternation. In the lines that update
    // `reussi` the call stands first, so it still runs after an earlier failure.
    bool change = false, reussi = true;
    for (int32_t rang = 1; rang <= NombreDeCalendriers(); ++rang) {
        const uint32_t cal = CalendrierDeRang(rang);
        if (cal == 0 || !PeriodeDansCalendrier(periode, cal))
            continue;
        const uint32_t ancienne = AlternanceDePeriode(periode, cal);
        if (ancienne == nouvelle)
            continue;
        change = true;
        if (ancienne != defaut && ancienne != AucunEnregistrement) {
            TypeDomaineHebdomadaire semainesAncienne{};
            {
                XiPositionGuard g(a);
                if (XiLireArticle(a, ancienne))
                    semainesAncienne = a->DomaineAlternance;
            }
            // The link is deleted here only if the old alternation has exactly this period's
            // weeks; one that spans more, such as a pair of trimesters, is not unlinked by this
            // step.
            if (semainesAncienne == semainesPeriode) {
                XiPositionGuard g(r);
                if (ChercherRelation(ancienne, periode, cal))
                    reussi = SupprimerRelationCourante(false) && reussi;
            }
            ReattacherAlternanceParDefaut(ancienne);
            const std::string code = CodeAlternance(ancienne);
            if ((code == CodeAlternanceH() || code == CodeAlternanceQ() || code == CodeAlternanceQ1() ||
                 code == CodeAlternanceQ2()) &&
                crochets.RecalculerCoursAlternance)
                crochets.RecalculerCoursAlternance(ancienne);
        }
        if (nouvelle != defaut) {
            // In every calendar where the new alternation's periods make other weeks, its link goes,
            // and the courses that followed it there on those weeks get the default alternation.
            TypeDomaineHebdomadaire anciennesSemaines{};
            {
                // Taken before the alternation receives the period's weeks further down, because
                // the hook needs the weeks its courses followed until now.
                XiPositionGuard g(a);
                if (XiLireArticle(a, nouvelle))
                    anciennesSemaines = a->DomaineAlternance;
            }
            for (int32_t autreRang = 0; autreRang <= NombreDeCalendriers(); ++autreRang) {
                const uint32_t autre = CalendrierDeRang(autreRang);
                TypeDomaineHebdomadaire u{};
                std::vector<uint32_t> liens;
                PourChaqueRelationDAlternance(nouvelle, [&] {
                    if (r->Calendrier == autre) {
                        u = u | DomaineSemainesPeriode(r->Periode);
                        liens.push_back(XiNumeroCourant(r));
                    }
                    return 0;
                });
                // A calendar where the new alternation already makes exactly this period's weeks
                // keeps its links. If it is linked there to weeks 1 to 12 and the period has 1 to
                // 14, those links go.
                if (liens.empty() || u == semainesPeriode)
                    continue;
                for (uint32_t lien : liens) {
                    XiPositionGuard g(r);
                    if (XiLireArticle(r, lien))
                        reussi = SupprimerRelationCourante(false) && reussi;
                }
                if (crochets.RemplacerAlternanceCoursDuCalendrier)
                    crochets.RemplacerAlternanceCoursDuCalendrier(autre, anciennesSemaines, nouvelle, defaut);
            }
            {
                // Written only if weeks or frequency differ, so an alternation that already fits
                // is not modified.
                XiPositionGuard g(a);
                if (XiLireArticle(a, nouvelle) &&
                    !(a->DomaineAlternance == semainesPeriode && a->ChoixFrequence == FrequenceHebdomadaire)) {
                    reussi = ModifierDomaineAlternanceCourante(semainesPeriode) && reussi;
                    reussi = ModifierChoixFrequenceAlternanceCourante(FrequenceHebdomadaire) && reussi;
                }
            }
            XiPositionGuard g(r);
            reussi = CreerRelation(nouvelle, periode, cal) && reussi;
        }
        // A period that had no alternation of its own is passed to the hook as having the default
        // one.
        if (crochets.RemplacerAlternanceCoursDuCalendrier)
            crochets.RemplacerAlternanceCoursDuCalendrier(cal, semainesPeriode,
                                                          ancienne == AucunEnregistrement ? defaut : ancienne, nouvelle);
    }
    // False also when the alternation was already in place everywhere, not only after a failed
    // step.
    return change && reussi;
}

bool ModifierAlternancePeriodeCourante(uint32_t alternance)
{
    if (!HandlePeriodes() || PeriodeCourante() == 0 || EstPeriodeCouranteAnneeComplete())
        return false;
    // The refusals above come first, so a refused call never starts a data change.
    return RunDataChange(0x80600204, [alternance] { return ChangerAlternancePeriodeCourante(alternance); });
}

bool ModifierAlternancePeriode(uint32_t periode, uint32_t alternance)
{
    TPeriode* p = HandlePeriodes();
    if (!p || periode == 0)
        return false;
    // The period is made current only for the call; the guard then returns the table to the
    // caller's record.
    XiPositionGuard garde(p);
    return XiLireArticle(p, periode) && ModifierAlternancePeriodeCourante(alternance);
}

// ---- New year dates ----------------------------------------------------------------------------

bool DecalerSemainesAnnee(const TypeDomaineHebdomadaire& semaines, int32_t semainePremiere, int32_t semaineDerniere,
                          int32_t ancienneDerniere, TypeDomaineHebdomadaire& resultat)
{
    // Renumbers weeks so that `semainePremiere` becomes week 1: with 3, week 10 becomes 8. On
    // false, `resultat` is empty and no week of the set is left in the new year.
    resultat = {};
    const int32_t nouvelleDerniere = std::min(semaineDerniere - semainePremiere + 1, SemainesMaxAnnee);
    if (nouvelleDerniere < 1)
        return false;
    // A set covering the whole old year covers the whole new one, whatever its length.
    if (ancienneDerniere >= 1 && semaines == TypeDomaineHebdomadaire::DeA(1, ancienneDerniere)) {
        resultat = TypeDomaineHebdomadaire::DeA(1, nouvelleDerniere);
        return true;
    }
    for (int32_t w = std::max(semainePremiere, 1); w <= semaineDerniere && w <= 55; ++w)
        if (semaines.Contient(w))
            resultat.Inclure(w - semainePremiere + 1);
    // A set that reached the end of the old year follows the new end. With an old last week of 40
    // and a new year from 3 to 45, weeks 30 to 40 become 28 to 38, then 39 to 43 are added.
    if (semaines.Contient(ancienneDerniere))
        for (int32_t w = ancienneDerniere - semainePremiere + 2; w <= nouvelleDerniere; ++w)
            resultat.Inclure(w);
    return !resultat.EstVide();
}

namespace {

// Calendars left with fewer than three periods lose their periods but the full year.
void RetirerCalendriersIncomplets()
{
    const uint32_t anneeComplete = IdentPeriodeAnneeComplete();
    const uint32_t defaut = IdentAlternanceParDefaut();
    for (int32_t rang = 1; rang <= NombreDeCalendriers(); ++rang) {
        const uint32_t cal = CalendrierDeRang(rang);
        if (cal == 0 || NombrePeriodesCalendrier(cal) >= 3)
            continue;
        // The periods are listed beforehand because the loop removes them from the calendar; this
        // list has to be freed by hand.
        TListeCardinaux liste{};
        ListerPeriodesCalendrier(cal, true, liste);
        for (uint32_t i = 0; i < liste.Nombre; ++i) {
            const uint32_t periode = liste.Elements[i];
            if (periode != anneeComplete && ChercherRelation(defaut, periode, cal))
                RetirerPeriodeDuCalendrier(periode, cal);
        }
        LibererListeCardinaux(liste);
    }
}

} // namespace

void DecalerPeriodes(int32_t semainePremiere, int32_t semaineDerniere, int32_t ancienneDerniere)
{
    TPeriode* p = HandlePeriodes();
    TAlternance* a = HandleAlternances();
    if (!p || !a)
        return;
    SemainesCalendriersOuvertes ouvertes;
    const TypeDomaineHebdomadaire nouvelleAnnee =
        TypeDomaineHebdomadaire::DeA(1, semaineDerniere - semainePremiere + 1);
    // A lone period is the full year, which needs no shift; the alternations are then left alone
    // as well.
    if (NombrePeriodes() > 1) {
        XiPositionGuard garde(p);
        for (uint32_t n : NumerosDansIndex(p, 0)) {
            if (!XiLireArticle(p, n) || EstPeriodeCouranteAnneeComplete())
                continue;
            TypeDomaineHebdomadaire decalees{};
            if (!DecalerSemainesAnnee(p->DomainePeriode, semainePremiere, semaineDerniere, ancienneDerniere, decalees))
                SupprimerPeriodeCourante(false);
            else
                ModifierDomainePeriodeCourante(decalees == nouvelleAnnee ? TypeDomaineHebdomadaire::Toutes() : decalees);
        }
        XiPositionGuard gardeA(a);
        for (uint32_t n : NumerosDansIndex(a, 0)) {
            if (!XiLireArticle(a, n) || a->DomaineAlternance.EstVide() ||
                EstDomaineAnneeComplete(a->DomaineAlternance))
                continue;
            TypeDomaineHebdomadaire decalees{};
            // Unlike a period, an alternation with no week left in the new year is neither deleted
            // nor changed.
            if (DecalerSemainesAnnee(a->DomaineAlternance, semainePremiere, semaineDerniere, ancienneDerniere, decalees))
                ModifierDomaineAlternanceCourante(decalees);
        }
    }
    // Comes after the deletions above, which can bring a calendar below three periods.
    RetirerCalendriersIncomplets();
}

void AdapterPeriodesNouvelleAnnee(bool garder, int32_t nouvelleDerniere, int32_t ancienneDerniere)
{
    TPeriode* p = HandlePeriodes();
    if (!p)
        return;
    SemainesCalendriersOuvertes ouvertes;
    XiPositionGuard garde(p);
    // Without `garder`, every period but record 1 is up for deletion, then the hooks deal with the
    // calendars and the courses. With it, periods are trimmed or extended at the end of the year,
    // without the renumbering that DecalerPeriodes does.
    if (!garder) {
        if (NombrePeriodes() > 1)
            for (uint32_t n : NumerosDansIndex(p, 0))
                if (n != 1 && XiLireArticle(p, n))
                    SupprimerPeriodeCourante(false);
        if (const auto& f = CrochetsDesCalendriers().SupprimerTousLesCalendriers)
            f();
        if (const auto& f = CrochetsDesCours().DonnerCalendrierSansLibelle)
            f();
        return;
    }
    if (NombrePeriodes() > 1) {
        for (uint32_t n : NumerosDansIndex(p, 0)) {
            if (n == 1 || !XiLireArticle(p, n))
                continue;
            // Copied because both tests below need the original weeks, even after the record has
            // been written.
            const TypeDomaineHebdomadaire semaines = p->DomainePeriode;
            const int32_t premiere = TMethodesDomaine::PremiereSemaine(semaines);
            const int32_t derniere = TMethodesDomaine::DerniereSemaine(semaines);
            // A period that starts after the new last week would have no week left.
            if (premiere > nouvelleDerniere) {
                SupprimerPeriodeCourante(false);
                continue;
            }
            // Reopened straight in the table.
            p->EstCloturee = false;
            XiModifier(p);
            // With a new last week of 40, weeks 30 to 44 become 30 to 40. ChangerDomainePeriode is
            // used so that the period's links and alternations follow.
            if (derniere > nouvelleDerniere)
                ChangerDomainePeriode(n, semaines & TypeDomaineHebdomadaire::DeA(1, nouvelleDerniere));
            // A period that ended with the old year is extended to the new end: going from 40 to
            // 43, weeks 30 to 40 become 30 to 43. One that ended earlier keeps its weeks. This
            // case and the one above exclude each other.
            if (derniere == ancienneDerniere && derniere < nouvelleDerniere)
                ChangerDomainePeriode(n, semaines | TypeDomaineHebdomadaire::DeA(derniere + 1, nouvelleDerniere));
        }
    }
    RetirerCalendriersIncomplets();
}
