/*
 * Copies the displayed course rows of a resource into numbered print rows and lays them out in
 * pages of FN rows. Creer must run first, since it makes the table whose single work record each
 * new row is built in. Course, blank and legend rows then pass through Ajouter, which gives the
 * rank and the page-start flag. When a legend is active, its block is slipped in before the course
 * row that would otherwise enter the space kept for it at the page end.
 */
#include "printing/lists/ui/WinImpRessourceCours.h"

#include "courses/FiltresCours.h"
#include "courses/WinAffCoursDeRessource.h"
#include "datafile/Xi.h"
#include "framework/services/QxConstantes.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/LectureCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Cours.h"

#include <algorithm>
#include <cstring>

namespace win_imp_ressource_cours {

using C = TColonneCoursDeRessource;

// The skin set's entries (GroupesDeTravailVOK's order of the written colours).
constexpr size_t Sombre = 6, Moyen2 = 4, Claire = 2;


// Zeroing alone would leave black period slots and a black background, so the white colours are
// put back after it.
void Vider(TLigneImpRessourceCours& l)
{
    std::memset(static_cast<void*>(&l), 0, sizeof l);
    for (size_t i = 0; i < MaxPeriodesLigneRessourceCours; ++i)
        l.CouleursPeriodes[i] = clWhite;
    l.CouleurTexte1 = l.CouleurTexte2 = clBlack;
    l.Fond = clWhite;
}

// Gives 0 when the course cannot be read.
uint32_t CalendrierDuCours(uint32_t cours)
{
    TCours c{};
    return LireCours(cours, c) ? c.Calendrier : 0;
}

} // namespace win_imp_ressource_cours
namespace wirc = win_imp_ressource_cours;

// The tests run from the widest level to the narrowest, and the first empty field decides.
// Resource 12 with subject rank 3 and no course gives 3; with a course it gives 4.
int32_t NiveauLigneCours(const TLigneCoursDeRessource& s)
{
    if (s.Ressource == 0)
        return 1;
    if (s.RangMatiere == 0)
        return 2;
    return s.Cours == 0 ? 3 : 4;
}

TColor CouleurFondLigneCours(int32_t niveau, const TJeuxCouleurs& jeu)
{
    switch (niveau) {
    case 1: return jeu.Couleurs[wirc::Sombre];
    case 2: return jeu.Couleurs[wirc::Moyen2];
    case 3: return jeu.Couleurs[wirc::Claire];
    default: return clWhite;
    }
}

// On a subtotal row the resource is greyed (g = 2) and the subject stays black; a course row is
// grey for both values of g.
TColor CouleurTexteLigneCours(int32_t niveau, int32_t g)
{
    switch (niveau) {
    case 1: return clWhite;
    case 2: return clBlack;
    case 3: return g == 2 ? TColor(0x808080) : clBlack;
    default: return TColor(0x808080);
    }
}

// The flags add up: a child row without a course is bold and italic, 1 | 2 = 3.
uint8_t StyleLigneCours(const TLigneCoursDeRessource& s)
{
    uint8_t style = 0;
    if (s.Cours == 0)
        style |= StyleLigneRessourceCours::Gras;
    if (s.EstFils != 0)
        style |= StyleLigneRessourceCours::Italique;
    return style;
}

std::vector<uint32_t> PeriodesSlotsCalendrier(uint32_t calendrier)
{
    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    ListerPeriodesCalendrier(calendrier, false, liste);
    // The identifiers are copied out before the list that owns them is released.
    std::vector<uint32_t> periodes(liste.Elements, liste.Elements + liste.Nombre);
    LibererListeCardinaux(liste);
    // The full year is removed before the cut to 52, so it cannot take the slot of a real period.
    std::erase(periodes, IdentPeriodeAnneeComplete());
    // The row keeps 52 slots: a calendar holding more is cut, never written past them.
    if (periodes.size() > MaxPeriodesLigneRessourceCours)
        periodes.resize(MaxPeriodesLigneRessourceCours);
    return periodes;
}

// A width of 800 for a sum of 1000 gives 0.8. The test also avoids a division by zero.
double EchelleColonnesCours(double W, double somme)
{
    return somme > 0 ? W / somme : 1.0;
}

std::vector<TLegendeRessourceCours> PreparerLegendeCours(bool lignesCoursAffichees)
{
    std::vector<TLegendeRessourceCours> legende;
    if (!lignesCoursAffichees || SemainesPeriodeActiveCours() == TypeDomaineHebdomadaire::DeA(1, 52) ||
        NombrePeriodes() <= 1)
        return legende;
    // Calendar ranks start at 1, and a rank without a calendar is skipped.
    const uint32_t n = NombreCalendriers();
    for (uint32_t rang = 1; rang <= n; ++rang) {
        const uint32_t c = CalendrierDuRang(rang);
        if (c == 0)
            continue;
        // A calendar of 17 periods gives three rows, starting at 0, 7 and 14 and holding 7, 7 and
        // 3 periods. One without periods gives no row.
        const uint32_t m = uint32_t(PeriodesSlotsCalendrier(c).size());
        for (uint32_t premiere = 0; premiere < m; premiere += PeriodesParLegendeRessourceCours)
            legende.push_back({c, premiere, std::min(PeriodesParLegendeRessourceCours, m - premiere)});
    }
    return legende;
}

void TLignesRessourceCours::Creer(uint32_t N, bool legende, std::vector<TLegendeRessourceCours> lignesLegende)
{
    FLignes.Creer();
    FN = N;
    // Without a legend the rows passed in are dropped, so T() is 0; an empty list in turn switches
    // FLegende off.
    FLignesLegende = legende ? std::move(lignesLegende) : std::vector<TLegendeRessourceCours>{};
    FLegende = legende && !FLignesLegende.empty();
}

// The row must be the work record returned by FLignes.Nouvelle(), because the table adds that
// record and not a copy of l.
void TLignesRessourceCours::Ajouter(TLigneImpRessourceCours& l)
{
    const uint32_t numero = FLignes.Nombre() + 1;
    // With FN = 20, ranks 1, 21 and 41 start a page if they hold ordinary rows; blank and legend
    // rows are not flagged. FN is tested before the modulo, and 0 means no paging.
    l.PremiereDePage = l.Legende == 0 && FN != 0 && (numero - 1) % FN == 0 ? 1 : 0;
    FLignes.Ajouter(numero);
}

void TLignesRessourceCours::AjouterLigneVide()
{
    TLigneImpRessourceCours& l = FLignes.Nouvelle();
    wirc::Vider(l);
    l.Legende = -1;
    Ajouter(l);
}

// With FN = 20 and 45 rows, 15 blank rows bring the count to 60. A page already full, or an empty
// table, gets nothing.
void TLignesRessourceCours::CompleterPage()
{
    if (FN == 0)
        return;
    while (FLignes.Nombre() % FN != 0)
        AjouterLigneVide();
}

// Adds T() + 1 rows: a blank separator, then the legend. Legende counts from 1 because 0 marks an
// ordinary row, hence the k - 1 when indexing.
void TLignesRessourceCours::AjouterLegende()
{
    AjouterLigneVide();
    for (uint32_t k = 1; k <= T(); ++k) {
        TLigneImpRessourceCours& l = FLignes.Nouvelle();
        wirc::Vider(l);
        l.Legende = int32_t(k);
        l.Calendrier = FLignesLegende[k - 1].Calendrier;
        Ajouter(l);
    }
}

// With FN = 30 and T() = 4, the legend goes in once the page holds 25 rows, and 25 + 1 + 4 fills
// it exactly, so this course row opens the next page. Requiring FN > T() + 1 leaves room for at
// least one course row and keeps the unsigned subtraction from wrapping.
void TLignesRessourceCours::AjouterLigneCours(uint32_t ligneSource, uint32_t ressource, bool derniere,
                                             const TJeuxCouleurs& jeu)
{
    TLigneCoursDeRessource s{};
    if (!LireLigneCoursDeRessource(ligneSource, s))
        return;
    // The legend takes the last T + 1 rows of a page.
    if (FLegende && FN > T() + 1 && FLignes.Nombre() % FN == FN - T() - 1)
        AjouterLegende();
    const auto texte = [ligneSource](wirc::C c) { return TexteColonneCoursDeRessource(ligneSource, c); };
    // The work record is taken only now because AjouterLegende fills and adds the same one.
    TLigneImpRessourceCours& l = FLignes.Nouvelle();
    wirc::Vider(l);
    l.Niveau = NiveauLigneCours(s);
    l.Ressource = ressource;
    l.DerniereDeRessource = derniere ? 1 : 0;
    l.ClasseEntiere = l.Niveau == 1 ? 1 : 0;
    Ecrire(l.TexteRessource, texte(wirc::C::RessourcePrincipale));
    Ecrire(l.Matiere, texte(wirc::C::Matiere));
    Ecrire(l.Modalite, texte(wirc::C::Modalite));
    l.CoEnseignement = s.Cours != 0 && TestCoursSimple(s.Cours) ? 1 : 0;
    Ecrire(l.Autres, texte(wirc::C::Ressource));
    if (s.Cours != 0 && NombreCalendriers() > 0) {
        l.Calendrier = wirc::CalendrierDuCours(s.Cours);
        const std::vector<uint32_t> periodes = PeriodesSlotsCalendrier(l.Calendrier);
        XiPositionGuard garde(HandlePeriodes());
        // Counts all the calendar's slots, including those left white below; at most 52, so it
        // fits the byte.
        l.NombrePeriodes = uint8_t(periodes.size());
        // Slot i stays tied to the calendar's i-th period. A period sharing no week with the row
        // keeps its white, unlabelled slot instead of shifting the next ones.
        for (size_t i = 0; i < periodes.size(); ++i)
            if (TPeriode* p = PeriodeLue(periodes[i]); p != nullptr && !(p->DomainePeriode & s.Semaines).EstVide()) {
                // Only the low 24 bits are kept: 0x0112AB34 becomes 0x12AB34.
                l.CouleursPeriodes[i] = TColor(uint32_t(p->Couleur) & 0xFFFFFFu);
                Ecrire(l.LibellesPeriodes[i], LireChaineImp(p->Abreviation));
            }
    }
    Ecrire(l.Duree, texte(wirc::C::DureeNette));
    Ecrire(l.Alternance, texte(wirc::C::Alternance));
    Ecrire(l.Hebdo, texte(wirc::C::DureeAlternee));
    Ecrire(l.Annuel, texte(wirc::C::CumulDomaineDureeAlternee));
    Ecrire(l.Ponderation, texte(wirc::C::Ponderation));
    Ecrire(l.PondereHebdo, texte(wirc::C::DureePonderee));
    Ecrire(l.PondereAnnuel, texte(wirc::C::CumulDureePonderee));
    l.CouleurTexte1 = CouleurTexteLigneCours(l.Niveau, 2);
    l.CouleurTexte2 = CouleurTexteLigneCours(l.Niveau, 3);
    l.Fond = CouleurFondLigneCours(l.Niveau, jeu);
    l.Style = StyleLigneCours(s);
    Ajouter(l);
}

uint32_t TLignesRessourceCours::AjouterLignesAffichees(uint32_t ressource, const TJeuxCouleurs& jeu)
{
    const uint32_t S = NombreLignesVisibles();
    // The rows are gathered before any is added, because ranks giving 0 are dropped and the last
    // real row must be known to receive its flag.
    std::vector<uint32_t> sources;
    sources.reserve(S);
    for (uint32_t q = 1; q <= S; ++q)
        if (const uint32_t n = LigneCoursDeRessourceAuRang(q))
            sources.push_back(n);
    for (size_t q = 0; q < sources.size(); ++q)
        AjouterLigneCours(sources[q], ressource, q + 1 == sources.size(), jeu);
    // Counts the source rows found, not the blank and legend rows added among them.
    return uint32_t(sources.size());
}
