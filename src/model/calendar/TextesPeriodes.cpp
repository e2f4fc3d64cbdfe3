/*
 * Builds and reads a temporary table of period rows for one calendar, and turns week sets and
 * alternations into display text. ListerPeriodesDuCalendrierDeRang creates the table, walks the
 * calendar's periods and adds one row per period or per run of consecutive weeks, depending on the
 * mode. The table pointer is both the handle and the buffer of the current record, so a row is
 * filled in place before it is added, and reading rows moves that same buffer. The caller owns the
 * pointer, which is null whenever there is no table. Date texts are computed from week numbers,
 * the year's first day and an offset in days.
 */
#include "model/calendar/TextesPeriodes.h"

#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/time/ComparaisonCles.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/TablesCalendrier.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

using calendrier::CopierCourte;

namespace {

// The year is reduced modulo 100, so it always fits the three-byte buffer: 2008 gives "08" plus
// the terminator.
std::string TexteDate(double date)
{
    uint16_t annee = 0, mois = 0, jour = 0;
    DecodeDate(date, annee, mois, jour);
    const std::string numero = jour == 1 ? "1er" : std::to_string(jour);
    char an[3];
    std::snprintf(an, sizeof an, "%02u", unsigned(annee % 100));
    return numero + " " + TMethodesCalendrier::NomDuMois(mois, true, false) + " " + an;
}

// The runs of consecutive weeks of a set, in week order.
std::vector<TypeDomaineHebdomadaire> Blocs(const TypeDomaineHebdomadaire& semaines)
{
    std::vector<TypeDomaineHebdomadaire> blocs;
    // A week opens a new run when the week before it is absent: {3, 4, 7} gives {3, 4} and {7}.
    // The test on w == 0 keeps Contient from being asked about week -1, and the first week found
    // always opens a run, so blocs.back() never meets an empty vector.
    for (int32_t w = 0; w < 56; ++w) {
        if (!semaines.Contient(w))
            continue;
        if (w == 0 || !semaines.Contient(w - 1))
            blocs.emplace_back();
        blocs.back().Inclure(w);
    }
    return blocs;
}

// Saves the current record of a table that may not exist.
struct PositionSauvee {
    // A null handle makes both the save and the restore do nothing, so callers need not test the
    // table first.
    explicit PositionSauvee(void* h) : handle(h)
    {
        if (handle)
            XiEmpiler(handle);
    }
    ~PositionSauvee()
    {
        if (handle)
            XiDepiler(handle);
    }
    // A copy would restore the same saved position a second time, hence no copying.
    PositionSauvee(const PositionSauvee&) = delete;
    PositionSauvee& operator=(const PositionSauvee&) = delete;
    void* handle;
};

} // namespace

// Resetting the pointer lets the function be called again on the same variable, and makes
// NombreLignes answer 0 afterwards.
void LibererTableTemporaire(TLignePeriode*& table)
{
    if (table)
        XiDetruireTable(table);
    table = nullptr;
}

// Any table already held by the variable is destroyed first, so the variable must be null or hold
// a live table on entry. Keys are declared by the address of their field inside the record buffer,
// which is why they can only be set once XiCreerTable has filled in the pointer.
void CreerTablePeriodesCalendrier(TLignePeriode*& table)
{
    LibererTableTemporaire(table);
    XiCreerTable(table, -1, sizeof(TLignePeriode), 4);
    XiDefinirIndex(table, IndexLigneLibelle, 2, true);
    XiDefinirCle(table, IndexLigneLibelle, 1, table->Libelle, sizeof table->Libelle, ComparerChainesCourtes);
    // The week set takes 7 bytes, one bit for each of the 56 weeks, and tells apart rows that
    // share a label, such as the runs of one period.
    XiDefinirCle(table, IndexLigneLibelle, 2, &table->Semaines, 7, ComparerDomainesParLeDebut);
    XiDefinirIndex(table, IndexLigneTri, 1, false);
    XiDefinirCle(table, IndexLigneTri, 1, &table->CleTri, 4, ComparerCardinaux);
    XiDefinirIndex(table, IndexLigneSemaines, 1, false);
    XiDefinirCle(table, IndexLigneSemaines, 1, &table->Semaines, 7, ComparerDomainesParLeDebut);
    XiDefinirIndex(table, IndexLigneAbreviation, 2, false);
    XiDefinirCle(table, IndexLigneAbreviation, 1, table->Abreviation, sizeof table->Abreviation,
                 ComparerChainesCourtes);
    XiDefinirCle(table, IndexLigneAbreviation, 2, &table->Semaines, 7, ComparerDomainesParLeDebut);
}

uint32_t NombreLignes(TLignePeriode* table)
{
    return table ? XiNombreArticles(table) : 0;
}

// The routine receives the table's own record buffer, so its reference shows another row after
// each step and must not be kept. The guard puts the current record back on exit, and a null table
// answers 0.
int32_t PourChaqueLigne(TLignePeriode* table, const std::function<int32_t(TLignePeriode& ligne)>& routine)
{
    if (!table)
        return 0;
    XiPositionGuard garde(table);
    int32_t resultat = 0;
    for (bool ok = XiPremier(table, IndexLigneLibelle); ok && resultat == 0; ok = XiSuivant(table, IndexLigneLibelle))
        resultat = routine(*table);
    return resultat;
}

std::string LibelleLigne(const TLignePeriode& ligne)
{
    return calendrier::LireCourte(ligne.Libelle, LongueurLibelleLigne);
}

std::string AbreviationLigne(const TLignePeriode& ligne)
{
    return calendrier::LireCourte(ligne.Abreviation, LongueurAbreviationLigne);
}

std::string NombreSemainesLigne(const TLignePeriode& ligne)
{
    return std::to_string(ligne.NombreSemaines);
}

// Works on whichever alternation record is current, and also answers "?" when there is no table or
// no current record. A numerator of 18 in a base of 36 weeks gives the code followed by "  ( 18/36
// )".
std::string TexteAlternanceCourante()
{
    TAlternance* h = HandleAlternances();
    if (!h || XiNumeroCourant(h) == 0 || h->Numerateur == 0)
        return "?";
    return CodeAlternanceCourante() + "  ( " + std::to_string(h->Numerateur) + "/" +
           std::to_string(InfosBase().NombreSemaines) + " )";
}

std::string TexteAlternanceLigne(const TLignePeriode& ligne)
{
    TAlternance* h = HandleAlternances();
    if (!h)
        return "?";
    // The guard restores the caller's current alternation only after the text has been built from
    // the row's record.
    XiPositionGuard garde(h);
    return XiLireArticle(h, ligne.Alternance) ? TexteAlternanceCourante() : std::string("?");
}

// Week 1 starts at premiere + decalage and each later week 7 days further: with an offset of 0, a
// set starting at week 3 gives premiere + 14. A first week of 0 ignores the offset.
double DateDebutSemaines(const TypeDomaineHebdomadaire& semaines, int32_t decalage, double premiere)
{
    const int32_t w = TMethodesDomaine::PremiereSemaine(semaines);
    return w == 0 ? premiere : premiere + decalage + 7.0 * (w - 1);
}

// Adds 6 days to reach the last day of the week: with an offset of 0, a set ending at week 3 gives
// premiere + 20.
double DateFinSemaines(const TypeDomaineHebdomadaire& semaines, int32_t decalage, double premiere)
{
    const int32_t w = TMethodesDomaine::DerniereSemaine(semaines);
    return w == 0 ? premiere : premiere + decalage + 7.0 * (w - 1) + 6;
}

std::string TexteDateDebutSemaines(const TypeDomaineHebdomadaire& semaines, int32_t decalage, double premiere)
{
    return semaines.EstVide() ? std::string() : TexteDate(DateDebutSemaines(semaines, decalage, premiere));
}

std::string TexteDateFinSemaines(const TypeDomaineHebdomadaire& semaines, int32_t decalage, double premiere)
{
    return semaines.EstVide() ? std::string() : TexteDate(DateFinSemaines(semaines, decalage, premiere));
}

std::string TexteDateDebutDomaine(const TLignePeriode& ligne, int32_t decalage, double premiere)
{
    return TexteDateDebutSemaines(ligne.Semaines, decalage, premiere);
}

std::string TexteDateFinDomaine(const TLignePeriode& ligne, int32_t decalage, double premiere)
{
    return TexteDateFinSemaines(ligne.Semaines, decalage, premiere);
}

// A rank other than 1 or 2 returns before the caller's table is touched; otherwise the previous
// table is replaced.
void ListerPeriodesDuCalendrierDeRang(int32_t rang, TLignePeriode*& table, int32_t mode)
{
    if (rang != 1 && rang != 2)
        return;
    CreerTablePeriodesCalendrier(table);
    const uint32_t cal = CalendrierDeRang(rang);
    TPeriode* p = HandlePeriodes();
    if (cal != 0 && p) {
        PositionSauvee alternances(HandleAlternances());
        TLignePeriode* t = table;
        // A period covering exactly this whole set gets no row.
        const TypeDomaineHebdomadaire anneeComplete = TypeDomaineHebdomadaire::DeA(1, SemainesMaxAnnee);
        ParcourirPeriodes(
            0,
            [&] {
                if (!PeriodeCouranteDansCalendrier(cal) || p->DomainePeriode == anneeComplete)
                    return 0;
                const TypeDomaineHebdomadaire semaines = p->DomainePeriode;
                const uint32_t periode = PeriodeCourante();
                // Clears what the previous row left in the shared buffer, then sets the fields
                // common to every mode. Alternance starts at 1, the value that stands for "not
                // computed".
                auto nouvelle = [&] {
                    *t = TLignePeriode{};
                    t->Alternance = 1;
                    t->Couleur = p->Couleur;
                    t->EstCloturee = p->EstCloturee ? 1 : 0;
                };
                // One row carries the whole week set here, and NombreSemaines and CleTri stay 0.
                if (mode == ModeLignesPeriodes) {
                    nouvelle();
                    t->Semaines = semaines;
                    t->Periode = periode;
                    CopierCourte(t->Libelle, p->Libelle, LongueurLibelleLigne);
                    CopierCourte(t->Abreviation, p->Abreviation, LongueurAbreviationLigne);
                    XiAjouter(t);
                    return 0;
                }
                const std::vector<TypeDomaineHebdomadaire> blocs = Blocs(semaines);
                // Both values belong to the whole period, so they are computed at its first run
                // and reused for the others.
                std::optional<uint32_t> alternance, ouvrees;
                for (size_t k = 0; k < blocs.size(); ++k) {
                    nouvelle();
                    t->Semaines = blocs[k];
                    // In weeks-only mode the label and the period number stay empty, so rows
                    // differ in the unique index by their weeks alone.
                    if (mode != ModeLignesSemaines) {
                        t->Periode = periode;
                        CopierCourte(t->Libelle, p->Libelle, LongueurLibelleLigne);
                    }
                    if (mode == ModeLignesCompletes) {
                        CopierCourte(t->Abreviation, p->Abreviation, LongueurAbreviationLigne);
                        if (!alternance)
                            alternance = AlternancePeriodeCourante(cal);
                        if (!ouvrees)
                            ouvrees = uint32_t(TMethodesDomaine::NombreDeSemaines(semaines - SemainesFeriees()));
                        t->Alternance = *alternance;
                        t->NombreSemaines = *ouvrees;
                        // Sorts by first week, then by number of weeks: 5 weeks in a run starting
                        // at week 12 give 1205. The count cannot reach 100, so it never spills
                        // into the week part.
                        t->CleTri = *ouvrees + 100 * uint32_t(TMethodesDomaine::PremiereSemaine(blocs[k]));
                    }
                    // A period made of a single run keeps its plain label; one with two runs gets
                    // " (1)" and " (2)" after it.
                    if (mode == ModeLignesNumerotees && blocs.size() > 1) {
                        const std::string libelle = calendrier::LireCourte(p->Libelle, LongueurLibellePeriode) +
                                                    " (" + std::to_string(k + 1) + ")";
                        calendrier::PoserCourte(t->Libelle, LongueurLibelleLigne, libelle);
                    }
                    XiAjouter(t);
                }
                return 0;
            },
            true);
    }
    // Also covers a rank without a calendar, so callers can test the pointer alone.
    if (NombreLignes(table) == 0)
        LibererTableTemporaire(table);
}
