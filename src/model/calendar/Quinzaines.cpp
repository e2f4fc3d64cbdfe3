/*
 * Turns a numbering of the weeks into the three week sets held by InfosBase and carries courses,
 * availabilities and absences along through hooks. The numbering is one shared array, filled from
 * a fresh alternation or from the stored sets, then adjusted and handed to AppliquerNumerotation,
 * which writes the sets that differ. Holiday weeks have a number too but enter none of the sets. A
 * change of the year's dates bypasses the numbering: one registered step computes the shifted
 * sets, a later one stores them.
 */
#include "model/calendar/Quinzaines.h"
#include "framework/base/Crochets.h"

#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/Periodes.h"
#include "settings/InfosBase.h"

#include <algorithm>

namespace {

constexpr int32_t Q1 = 1;
constexpr int32_t Q2 = 2;

int32_t Autre(int32_t numero)
{
    return numero == Q1 ? Q2 : Q1;
}

// Returns a reference so that AppliquerNumerotation can assign through it; 0 is the year, 1 is Q1
// and other values fall to Q2, the same mapping as EnsembleDuContexte.
TypeDomaineHebdomadaire& EnsembleDeBase(TypeInfosBase& infos, int32_t genre)
{
    return genre == 0 ? infos.SemainesAnnee : genre == 1 ? infos.SemainesQ1 : infos.SemainesQ2;
}

const TypeDomaineHebdomadaire& EnsembleDuContexte(const TContexteQuinzaine& c, int32_t genre)
{
    return genre == 0 ? c.SemainesAnnee : genre == 1 ? c.SemainesQ1 : c.SemainesQ2;
}

// The periods of the current Q1 or Q2 weeks that the new numbering moves to the other set.
std::vector<uint32_t> PeriodesTouchees(const TNumerotationQuinzaines& n)
{
    TListeCardinaux liste{};
    ListerPeriodesSemainesAB(liste);
    const std::vector<uint32_t> periodes(liste.Elements, liste.Elements + liste.Nombre);
    LibererListeCardinaux(liste);
    const TypeInfosBase& infos = InfosBase();
    std::vector<uint32_t> gardees;
    for (uint32_t periode : periodes) {
        const TypeDomaineHebdomadaire semaines = DomaineSemainesPeriode(periode);
        for (int32_t w = 1; w <= SemainesMaxAnnee; ++w) {
            if (!semaines.Contient(w))
                continue;
            // Compares with the sets still stored in InfosBase, so this must run before they are
            // overwritten. If week 10 is stored in Q1 and now numbered 2, that one week is enough
            // to keep the period.
            if ((n[size_t(w)] == Q1 && !infos.SemainesQ1.Contient(w)) ||
                (n[size_t(w)] == Q2 && !infos.SemainesQ2.Contient(w))) {
                gardees.push_back(periode);
                break;
            }
        }
    }
    return gardees;
}

} // namespace

// One array shared by all callers: what a function leaves in it stays until the next fill.
TNumerotationQuinzaines& NumerotationQuinzaines()
{
    static TNumerotationQuinzaines numerotation{};
    return numerotation;
}

void ViderNumerotation(TNumerotationQuinzaines& numerotation)
{
    numerotation.fill(0);
}

CrochetsQuinzaines& CrochetsDesQuinzaines()
{
    static CrochetsQuinzaines crochets;
    return crochets;
}

void CouleursQuinzainesParDefaut()
{
    InfosBase().CouleursQuinzaines = {CouleurQ1ParDefaut, CouleurQ2ParDefaut, 0, 0};
}

void ActiverQuinzaines()
{
    InfosBase().OptionAnnee = 1;
}

void NumeroterQuinzainesParDefaut(bool appliquer, bool mettreAJour)
{
    TNumerotationQuinzaines& n = NumerotationQuinzaines();
    const TypeDomaineHebdomadaire& feriees = SemainesFeriees();
    int32_t compteur = Q1;
    // A holiday week does not move the counter, so it takes the number of the worked week after it.
    for (int32_t w = 1; w <= SemainesMaxAnnee; ++w) {
        // With week 3 a holiday, weeks 1 to 5 receive 1, 2, 1, 1, 2.
        n[size_t(w)] = compteur;
        if (!feriees.Contient(w))
            compteur = Autre(compteur);
    }
    if (appliquer)
        AppliquerNumerotation(n, mettreAJour);
}

void QuinzainesParDefaut(bool mettreAJour)
{
    // The holiday weeks come first because the numbering reads them to decide where the counter
    // moves.
    RecalculerSemainesFeriees(false, mettreAJour);
    ViderNumerotation(NumerotationQuinzaines());
    NumeroterQuinzainesParDefaut(false, mettreAJour);
    AppliquerNumerotation(NumerotationQuinzaines(), mettreAJour);
}

void ChargerNumerotation(TNumerotationQuinzaines& n)
{
    const TypeInfosBase& infos = InfosBase();
    int32_t dernier = 0;
    n[0] = 0;
    for (int32_t w = 1; w <= SemainesMaxAnnee; ++w) {
        if (infos.SemainesQ1.Contient(w))
            n[size_t(w)] = dernier = Q1;
        else if (infos.SemainesQ2.Contient(w))
            n[size_t(w)] = dernier = Q2;
        else
            n[size_t(w)] = dernier == 0 ? Q1 : Autre(dernier);
    }
}

void DecalerNumerotation(TNumerotationQuinzaines& n, int32_t semaine, int32_t derniere)
{
    // `semaine` itself keeps its number; the bounds are clipped to 1 and 52, so entry 0 is never
    // touched.
    for (int32_t w = std::max(semaine + 1, 1); w <= std::min(derniere, SemainesMaxAnnee); ++w)
        n[size_t(w)] = Autre(n[size_t(w)]);
}

void RenumeroterQuinzainesApresFeries(const TypeDomaineHebdomadaire& anciennes, const TypeDomaineHebdomadaire& nouvelles,
                                      bool decaler, bool mettreAJour)
{
    TNumerotationQuinzaines& n = NumerotationQuinzaines();
    // The stored sets still follow the old holidays here, which gives the starting point for the
    // changes below.
    ChargerNumerotation(n);
    for (int32_t w = 1; w <= SemainesMaxAnnee; ++w) {
        const bool maintenant = nouvelles.Contient(w), avant = anciennes.Contient(w);
        if (decaler) {
            // Each week that becomes or stops being a holiday flips everything after it. From 1,
            // 2, 1, 2, 1, a new holiday in week 3 gives 1, 2, 1, 1, 2; a second change further on
            // flips the rest back.
            if (maintenant != avant)
                DecalerNumerotation(n, w, SemainesMaxAnnee);
        } else if (!maintenant && avant) {
            // Without the shift, only the freed week's old holiday run is renumbered, and the
            // weeks after the run keep their numbers. Old holidays 3 and 4, both loaded as 1,
            // become 1 and 2 when both are freed.
            int32_t fin = w;
            while (fin < SemainesMaxAnnee && anciennes.Contient(fin + 1))
                ++fin;
            DecalerNumerotation(n, w, fin);
        }
    }
    AppliquerNumerotation(n, mettreAJour);
}

TContexteQuinzaine ContexteQuinzaine(const TNumerotationQuinzaines& n)
{
    TContexteQuinzaine c;
    c.SemainesAnnee = TypeDomaineHebdomadaire::DeA(1, SemainesMaxAnnee) - SemainesFeriees();
    for (int32_t w = 1; w <= SemainesMaxAnnee; ++w) {
        if (!c.SemainesAnnee.Contient(w))
            continue;
        // A worked week still numbered 0 stays in the year's set but joins neither Q1 nor Q2.
        if (n[size_t(w)] == Q1)
            c.SemainesQ1.Inclure(w);
        else if (n[size_t(w)] == Q2)
            c.SemainesQ2.Inclure(w);
    }
    return c;
}

void AppliquerNumerotation(const TNumerotationQuinzaines& n, bool mettreAJour)
{
    const CrochetsQuinzaines& crochets = CrochetsDesQuinzaines();
    const TContexteQuinzaine c = ContexteQuinzaine(n);
    std::vector<uint32_t> periodes;
    if (mettreAJour) {
        // Taken before the loop below replaces the stored sets it compares with.
        periodes = PeriodesTouchees(n);
        if (crochets.SuivreDisponibilites)
            crochets.SuivreDisponibilites(c);
    }
    TypeInfosBase& infos = InfosBase();
    for (int32_t genre = 0; genre <= 2; ++genre) {
        const TypeDomaineHebdomadaire& nouveau = EnsembleDuContexte(c, genre);
        if (EnsembleDeBase(infos, genre) == nouveau)
            continue;
        // The hook runs while InfosBase still holds the old set of this kind, and receives the new
        // one as its argument.
        if (mettreAJour && crochets.RecalculerSemainesCoursFrequence)
            crochets.RecalculerSemainesCoursFrequence(genre, nouveau);
        EnsembleDeBase(infos, genre) = nouveau;
    }
    if (mettreAJour && crochets.CorrigerAlternancesCours)
        crochets.CorrigerAlternancesCours();
    // Runs even without `mettreAJour`, unlike the other hooks here.
    if (crochets.ReevaluerApresChangementQuinzaine)
        crochets.ReevaluerApresChangementQuinzaine();
    if (mettreAJour && !periodes.empty() && crochets.CoursAReverifierQuinzaine) {
        const std::vector<uint32_t> cours = crochets.CoursAReverifierQuinzaine(periodes);
        if (!cours.empty() && crochets.DeposerCoursQuinzaine) {
            uint32_t deposes = 0;
            // The count is captured by reference and read after the call, so the wait window has
            // to finish the work before it returns.
            auto travail = [&] { deposes = crochets.DeposerCoursQuinzaine(cours); };
            if (crochets.SousFenetreAttente)
                crochets.SousFenetreAttente(TraduireCle("FicAffFrequenceTraitementEnCours"), travail);
            else
                travail();
            if (deposes > 0)
                AfficherMessage(true, TraduireCle("FicAffFrequenceDesCoursDepositionnes"), "", true, 0,
                                BoutonsMessage::OK, 0);
        }
    }
    if (mettreAJour && crochets.AppliquerToutesLesAbsences)
        crochets.AppliquerToutesLesAbsences();
}

void InscrireQuinzaines()
{
    VOK_UNITE_INSCRITE();
    // The shifted year keeps its worked weeks less the new holiday weeks, and its Q1 and Q2 weeks
    // carried to their new numbers.
    InscrireDecalageSemaines(EtapeChangementDates::ContexteQuinzaines, [](ContexteChangementDates& contexte) {
        const TypeInfosBase& infos = InfosBase();
        // Filled first, because both intersections below use it to drop holiday weeks.
        contexte.SemainesAnnee = TypeDomaineHebdomadaire::DeA(1, SemainesMaxAnnee) - SemainesFeriees();
        contexte.SemainesQ1 =
            DecalerDomaine(infos.SemainesQ1, contexte.SemainePremiere, contexte.SemaineDerniere) & contexte.SemainesAnnee;
        contexte.SemainesQ2 =
            DecalerDomaine(infos.SemainesQ2, contexte.SemainePremiere, contexte.SemaineDerniere) & contexte.SemainesAnnee;
    });
    InscrireDecalageSemaines(EtapeChangementDates::EnregistrerQuinzaines, [](ContexteChangementDates& contexte) {
        TypeInfosBase& infos = InfosBase();
        infos.SemainesAnnee = contexte.SemainesAnnee;
        infos.SemainesQ1 = contexte.SemainesQ1;
        infos.SemainesQ2 = contexte.SemainesQ2;
        // Comes after the three sets are stored, so the correspondence is computed with the new
        // ones in place.
        CalculerCorrespondanceSemaines();
    });
}

void DesinscrireQuinzaines()
{
    // An empty routine replaces each of the two registered steps.
    InscrireDecalageSemaines(EtapeChangementDates::ContexteQuinzaines, nullptr);
    InscrireDecalageSemaines(EtapeChangementDates::EnregistrerQuinzaines, nullptr);
}
