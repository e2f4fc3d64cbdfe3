/*
 * Computes the DansDomaine flag of course records for a period, and switches the displayed period.
 * CalculerFamille is the core: it flags a simple course by itself and a father through its sons;
 * the walk of the whole table and the hook on a calendar change both go through it. The displayed
 * period and weeks are shared state, reached through PeriodeChoisie and SemainesCourantes. They
 * have to be set first, then the calendars' weeks computed, then the flags; the refresh comes last
 * because the displays read the results.
 */
#include "model/courses/DomaineAffichage.h"
#include "framework/base/Crochets.h"

#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/Periodes.h"
#include "model/records/Cours.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Calendriers.h"
#include "model/records/DonneesRessources.h"
#include "model/records/Domaines.h"

#include <unordered_set>
#include <vector>

namespace {

using S = TypeDomaineHebdomadaire;

bool Rencontre(const S& a, const S& b) { return !(a & b).EstVide(); }

// The period given, else the displayed one.
uint32_t PeriodeOuAffichee(const uint32_t* periode) { return periode != nullptr ? *periode : PeriodeChoisie(); }

// The weeks of the period; none when the period is gone.
S SemainesDePeriode(uint32_t periode) { return PeriodeExiste(periode) ? DomaineSemainesPeriode(periode) : S{}; }

// One course, the current record: in its calendar's period, then by its placed weeks, or by the weeks it
// may take when it is not placed or its placed weeks miss the period.
bool CalculerDansDomaineCours(TCours* c, uint32_t periode, const S& semaines)
{
    bool dans = TesterCalendrierCoursCourant(periode) != 0;
    // A course placed outside the period can still be in by its potential weeks: placed in week 3
    // with potential weeks 3 to 10, it is in for a period of weeks 8 to 12. An empty semaines,
    // from a period that is gone, meets nothing and gives false.
    if (dans && (c->Etat == EtatCours::EnEchec || c->Etat == EtatCours::NonPlace || !Rencontre(c->DomaineCours, semaines)))
        dans = Rencontre(c->DomainePotentiel, semaines);
    // Written on a change alone, which spares a table write for the courses whose flag stands.
    if (c->DansDomaine != uint8_t(dans)) {
        c->DansDomaine = uint8_t(dans);
        XiModifier(c);
    }
    return dans;
}

// The family of the current record; the father's number when there was a family (0 otherwise).
uint32_t CalculerFamille(TCours* c, uint32_t periode, const S& semaines)
{
    if (c->StatutCours != StatutCours::Enseignement)
        return 0;
    XiPositionGuard garde(c);
    // A son whose father is gone is done alone.
    const uint32_t courant = XiNumeroCourant(c);
    // The condition does the move itself: when the father can be read and really is a father, he
    // stays current for what follows; otherwise the son is read back.
    if (c->Parente == ParenteCours::Fils && c->CoursPere != 0 && c->CoursPere != courant &&
        (!XiLireArticle(c, c->CoursPere) || c->Parente != ParenteCours::Pere))
        XiLireArticle(c, courant);
    if (c->Parente != ParenteCours::Pere) {
        CalculerDansDomaineCours(c, periode, semaines);
        return 0;
    }
    const uint32_t pere = XiNumeroCourant(c);
    bool dans = false;
    ParcourirCoursFilsDuCoursCourant([&] {
        // The call stands left of the || so that it runs for each son; the other way round, the
        // first son found in would leave the flags of the next ones stale.
        dans = CalculerDansDomaineCours(c, periode, semaines) || dans;
        return 0;
    });
    // The walk moved the current record, so the father is read back before the write. His flag
    // comes from the sons alone and is 0 when he has none.
    if (XiLireArticle(c, pere) && c->DansDomaine != uint8_t(dans)) {
        c->DansDomaine = uint8_t(dans);
        XiModifier(c);
    }
    return pere;
}

void CalculerTousLesCours(uint32_t periode)
{
    TCours* c = TableCoursCourante();
    if (c == nullptr)
        return;
    const S semaines = SemainesDePeriode(periode);
    XiPositionGuard garde(c);
    // A family is done once, from whichever member comes first.
    std::unordered_set<uint32_t> peres;
    for (uint32_t cours : cadre::NumerosDansIndex(c, IndexCours::Ident)) {
        if (!XiLireArticle(c, cours))
            continue;
        const uint32_t pereDuFils = c->CoursPere;
        if (c->Parente == ParenteCours::Fils && peres.contains(pereDuFils))
            continue;
        if (c->Parente == ParenteCours::Pere && peres.contains(cours))
            continue;
        // Courses without a family answer 0 and are not remembered, so two sons of the same
        // missing father are each done on their own.
        if (const uint32_t pere = CalculerFamille(c, periode, semaines); pere != 0)
            peres.insert(pere);
    }
}

S SemainesDeLAnneeEntiere()
{
    const int32_t n = NombreSemainesAnnee();
    // A year of 40 weeks gives 1 to 40; a count of 0, or of 52 and above, gives the full set.
    return n >= 1 && n <= 51 ? S::DeA(1, n) : S::Toutes();
}

} // namespace

uint32_t PeriodeAffichee() { return PeriodeChoisie(); }

bool AnneeComplete() { return HandlePeriodes() == nullptr || EstDomaineAnneeComplete(SemainesCourantes()); }

bool PeriodeCloturee() { return NombrePeriodes() > 0 && EstClotureePeriode(PeriodeChoisie()); }

int32_t CalculerDansDomaineCoursEtFamille(const uint32_t* periode)
{
    TCours* c = TableCoursCourante();
    if (c == nullptr || XiNumeroCourant(c) == 0)
        return 0;
    const uint32_t p = PeriodeOuAffichee(periode);
    CalculerFamille(c, p, SemainesDePeriode(p));
    return 0;
}

void CalculerCoursDansDomaine() { CalculerTousLesCours(PeriodeChoisie()); }

void CalculerCoursDansDomainePourPeriode(uint32_t periode) { CalculerTousLesCours(periode); }

CrochetsDomaineAffichage& CrochetsDuDomaineAffichage()
{
    static CrochetsDomaineAffichage crochets;
    return crochets;
}

void RafraichirApresChangementPeriode()
{
    MarquerToutesLesRessourcesAMettreAJour();
    InvaliderDureesCours();
    const CrochetsDomaineAffichage& c = CrochetsDuDomaineAffichage();
    // Pointers avoid copying the routines; an empty hook is passed over and the next one still
    // runs.
    for (const auto* etape :
         {&c.MettreAJourCachesCours, &c.RafraichirAffichages, &c.RafraichirAffichagesEnAttente, &c.RestaurerSelectionCours})
        if (*etape)
            (*etape)();
}

void ChangerDomaineAffichage()
{
    CalculerSemainesDesCalendriersCourants();
    CalculerSemainesDesCalendriers();
    CalculerCoursDansDomaine();
    if (const auto& choix = CrochetsDesDomaines().MettreAJourChoixPeriodes)
        choix();
    ExecuterSousPatience(TraduireCle("WinAffDomainePatientezSurChangementDomaineAffichage"),
                         RafraichirApresChangementPeriode);
}

uint32_t CalendrierDeBande(uint32_t numero) { return numero == 0 ? 0 : CalendrierDuRang(numero); }

bool EstSemainesAnneeEntiere(const TypeDomaineHebdomadaire& semaines)
{
    return semaines.EstVide() || semaines == S::Toutes() || semaines == SemainesDeLAnneeEntiere();
}

uint32_t PeriodeDeCellule(uint32_t calendrier, const TypeDomaineHebdomadaire& semaines)
{
    TPeriode* h = HandlePeriodes();
    if (h == nullptr)
        return 0;
    if (EstSemainesAnneeEntiere(semaines))
        return IdentPeriodeAnneeComplete();
    XiPositionGuard garde(h);
    // The search leaves the period it found current, and PeriodeCourante reads it before the guard
    // puts the table back.
    return calendrier != 0 &&
                   PeriodeDuCalendrierCommenceSemaine(calendrier, TMethodesDomaine::PremiereSemaine(semaines))
               ? PeriodeCourante()
               : 0;
}

TChoixPeriode ChoisirPeriodeAffichee(uint32_t calendrier, const TypeDomaineHebdomadaire& semaines)
{
    // Mode 0 is already the answer for a base without period table, with the displayed period and
    // the weeks as given.
    TChoixPeriode choix{0, PeriodeChoisie(), semaines};
    TPeriode* h = HandlePeriodes();
    if (h == nullptr)
        return choix;
    {
        // The block ends the guard's life before the base is marked, so the period table is
        // already back in place by then.
        XiPositionGuard garde(h);
        if (NombrePeriodes() > 1) {
            const uint32_t annee = IdentPeriodeAnneeComplete();
            const uint32_t periode =
                EstSemainesAnneeEntiere(semaines) ? 0 : PeriodeDeCellule(CalendrierDeBande(calendrier), semaines);
            // Whole-year weeks, a band without calendar and a cell without period all arrive here
            // as 0 and end in the whole year.
            if (periode != 0 && periode != annee) {
                PeriodeChoisie() = periode;
                SemainesCourantes() = DomaineSemainesPeriode(periode);
                choix.Mode = 2;
            } else {
                PeriodeChoisie() = annee;
                SemainesCourantes() = S::Toutes();
                choix.Mode = 1;
            }
            CalculerSemainesDesCalendriersCourants();
            CalculerSemainesDesCalendriers();
            CalculerCoursDansDomaine();
            ExecuterSousPatience(TraduireCle("FicMenusPatientezSurChangementPeriode"),
                                 RafraichirApresChangementPeriode);
            choix.Periode = PeriodeChoisie();
            choix.Semaines = SemainesCourantes();
        } else {
            choix.Mode = -1;
        }
    }
    MarquerBaseModifiee();
    return choix;
}

TDomaineAfficheRemis::TDomaineAfficheRemis(bool rafraichir)
    : FPeriode(PeriodeChoisie()), FSemaines(SemainesCourantes()), FRafraichir(rafraichir)
{
}

TDomaineAfficheRemis::~TDomaineAfficheRemis()
{
    // Both values go back before the computations, which depend on them.
    PeriodeChoisie() = FPeriode;
    SemainesCourantes() = FSemaines;
    CalculerSemainesDesCalendriersCourants();
    CalculerSemainesDesCalendriers();
    CalculerCoursDansDomaine();
    if (FRafraichir)
        RafraichirApresChangementPeriode();
}

void InscrireDomaineAffichage()
{
    VOK_UNITE_INSCRITE();
    CrochetsDesDomaines().ChangerDomaineAffichage = ChangerDomaineAffichage;
    // A course whose calendar changed: its family follows.
    CrochetsExternesDeLaTableCours().ApresCalendrier = [] { CalculerDansDomaineCoursEtFamille(nullptr); };
    cadre::CrochetsDuCadreTables().SemainesSelectionnees = [] { return SemainesCourantes(); };
    auto& fusion = CrochetsDeLaFusion();
    fusion.LireSemainesAffichees = [] { return SemainesCourantes(); };
    // DansDomaine is left as it stands here; recomputing it is a separate hook, filled below.
    fusion.FixerSemainesAffichees = [](const TypeDomaineHebdomadaire& semaines) {
        SemainesCourantes() = semaines;
        CalculerSemainesDesCalendriers();
    };
    fusion.CalculerCoursDansDomaine = CalculerCoursDansDomaine;
}
