/*
 * Turns resource counts, saved choices and typed text into what a timetable print needs before it
 * starts: how many resources, which scope, which titles and labels, how many copies. The scope
 * functions read one triplet of counts through a shared lookup, and the starting scope is chosen
 * with the same count function that callers use, so the two agree. The texts about weeks also
 * depend on the base's periods, open days and year start, so the same weeks can read differently
 * in another base.
 */
#include "printing/timetables/ReglesImpressionEmploi.h"

#include "framework/base/Dictionnaire.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/records/JoursOuvres.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cctype>

namespace regles_impression_emploi {

// A scope beyond the array yields an empty triplet instead of an out-of-range read. That triplet
// is static because a reference to it is returned, and a local one would dangle.
const ComptesImpression::Triplet& Portee(const ComptesImpression& comptes, uint8_t portee)
{
    static const ComptesImpression::Triplet vide;
    return portee < comptes.Portees.size() ? comptes.Portees[portee] : vide;
}

// "n texte", the singular key for one; empty for none.
std::string TexteCompteImpression(uint32_t n, const char* singulier, const char* pluriel)
{
    if (n == 0)
        return {};
    return std::to_string(n) + " " + TraduireCle(n == 1 ? singulier : pluriel);
}

} // namespace regles_impression_emploi

// The three counts mean different things by genre. With Imprimees 5, Exclues1 3 and Exclues2 2, a
// class print gives 5, or 8 when parts are shown, and a room print gives 10. An unknown genre
// gives 0.
int32_t NombreRessourcesImpressionEmploi(uint8_t genreImpression, const ComptesImpression& comptes, uint8_t portee,
                                         bool partiesAffichees)
{
    const ComptesImpression::Triplet& t = regles_impression_emploi::Portee(comptes, portee);
    switch (genreImpression) {
    case ImpEmploiProfesseurs:
    case ImpEmploiEleves:
        return static_cast<int32_t>(t.Imprimees);
    case ImpEmploiClasses:
    case ImpEmploiGroupes:
        return static_cast<int32_t>(t.Imprimees + (partiesAffichees ? t.Exclues1 : 0));
    case ImpEmploiSalles:
        return static_cast<int32_t>(t.Imprimees + t.Exclues1 + t.Exclues2);
    case ImpEmploiAffichageCourant:
        return 1;
    default:
        return 0;
    }
}

// Outside rooms only Imprimees decides: parts or components do not make a print possible by
// themselves, even when the list shows them.
bool AucuneRessourceImpressionEmploi(uint8_t genreImpression, const ComptesImpression& comptes)
{
    if (genreImpression == ImpEmploiAffichageCourant)
        return false;
    const ComptesImpression::Triplet& t = regles_impression_emploi::Portee(comptes, PorteeTout);
    if (genreImpression == ImpEmploiSalles)
        return t.Imprimees + t.Exclues1 + t.Exclues2 == 0;
    return t.Imprimees == 0;
}

// The fallback only widens. A saved extraction that is empty goes to all even if the selection
// holds resources, and a saved "all" is kept whatever the other scopes hold.
uint8_t PorteeInitialeImpressionEmploi(uint8_t sauvee, uint8_t genreImpression, const ComptesImpression& comptes,
                                       bool partiesAffichees)
{
    const auto nombre = [&](uint8_t p) { return NombreRessourcesImpressionEmploi(genreImpression, comptes, p, partiesAffichees); };
    if (sauvee == PorteeSelection && nombre(PorteeSelection) > 0)
        return PorteeSelection;
    if ((sauvee == PorteeSelection || sauvee == PorteeExtraction) && nombre(PorteeExtraction) > 0)
        return PorteeExtraction;
    return PorteeTout;
}

// Genres other than classes, groups and rooms leave all three labels empty, as do classes and
// groups while their parts are hidden.
TDetailNombresImpression DetailNombresImpressionEmploi(uint8_t genreImpression, const ComptesImpression& comptes,
                                                       uint8_t portee, bool partiesAffichees)
{
    using regles_impression_emploi::TexteCompteImpression;
    const ComptesImpression::Triplet& t = regles_impression_emploi::Portee(comptes, portee);
    TDetailNombresImpression d;
    switch (genreImpression) {
    case ImpEmploiClasses:
        if (partiesAffichees) {
            d.Ressources = TexteCompteImpression(t.Imprimees, "WinConstClasseMin", "WinConstClassesMin");
            d.SousRessources = TexteCompteImpression(t.Exclues1, "WinConstPartieMin", "WinConstPartiesMin");
        }
        break;
    case ImpEmploiGroupes:
        if (partiesAffichees) {
            d.Ressources = TexteCompteImpression(t.Imprimees, "WinConstGroupeMin", "WinConstGroupesMin");
            d.SousRessources = TexteCompteImpression(t.Exclues1, "WinConstComposanteMin", "WinConstComposantesMin");
        }
        break;
    case ImpEmploiSalles:
        // For rooms the main count is the isolated rooms, so it fills the third label and not the
        // first as it does for classes.
        d.Ressources = TexteCompteImpression(t.Exclues2, "WinConstGroupeMin", "WinConstGroupesMin");
        d.SousRessources = TexteCompteImpression(t.Exclues1, "FicImpressionEmploiSalleDeGroupe", "FicImpressionEmploiSallesDeGroupe");
        d.SallesIsolees = TexteCompteImpression(t.Imprimees, "FicImpressionEmploiSalleIsolee", "FicImpressionEmploiSallesIsolees");
        break;
    default:
        break;
    }
    return d;
}

std::string TitreImpressionEmploi(uint8_t genreImpression, bool html, bool parSemaine)
{
    const char* ressources = nullptr;
    switch (genreImpression) {
    case ImpEmploiProfesseurs: ressources = "des professeurs"; break;
    case ImpEmploiClasses: ressources = "des classes"; break;
    case ImpEmploiEleves: ressources = "des élèves"; break;
    case ImpEmploiGroupes: ressources = "des groupes"; break;
    case ImpEmploiSalles: ressources = "des salles"; break;
    default: break;
    }
    // The current display and unknown genres get this fixed title, on which neither the HTML mode
    // nor the per-week print has an effect.
    if (ressources == nullptr)
        return "Impression des emplois du temps";
    std::string titre = std::string(html ? "Génération HTML" : "Impression") + " des emplois du temps " + ressources;
    if (parSemaine)
        titre += " à la semaine";
    return titre;
}

std::string DatesTitreImpressionEmploi(const TypeDomaineHebdomadaire& semaines)
{
    if (!TMethodesDomaine::EstUnSeulBloc(semaines))
        return {};
    const uint8_t ouverts = EnsembleJoursOuvres();
    // Finds the highest open day in the mask, where bit 0 is day 0: a mask of 31 (days 0 to 4)
    // stops at 4. An empty mask stops at 0.
    int32_t dernier = 6;
    while (dernier > 0 && (ouverts & (1u << dernier)) == 0)
        --dernier;
    const int32_t premier = std::clamp(JourOuvreDeRang(-1, 0), 0, 6);
    // The last day is raised to the first one if it would come before it, so the text never runs
    // backwards within a week.
    return " - " + TMethodesDomaine::PeriodeEnChaine(semaines, premier, std::max(dernier, premier), "duau dd mmmm yyyy",
                                                     InfosBase().DateDebutAnnee);
}

std::string TexteDomaineImpression(const TypeDomaineHebdomadaire& semaines)
{
    if (semaines.EstVide())
        return "(Vide)";
    if (semaines == SemainesAnneeScolaire())
        return "(" + TraduireCle("WinConstAnnee") + ")";
    // What the periods found so far do not cover. It must end empty for the weeks to count as made
    // of periods.
    TypeDomaineHebdomadaire reste = semaines;
    int32_t comptees = 0;
    std::string nom;
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::DeA(1, 52);
    ParcourirPeriodes(
        0,
        [&] {
            const uint32_t p = PeriodeCourante();
            const TypeDomaineHebdomadaire d = DomaineSemainesPeriode(p);
            // Skips the period that spans the whole year, empty periods and those that reach
            // outside the printed weeks. The test uses the full set and not the remainder, so
            // overlapping periods are all counted.
            if (d == annee || d.EstVide() || !(d - semaines).EstVide())
                return 0;
            ++comptees;
            nom = LibellePeriode(p);
            reste = reste - d;
            return 0;
        },
        true);
    // With periods 1-10 and 11-20, weeks 1-20 leave no remainder and count 2, which reads "(2/4)"
    // in a base of 5 periods. Weeks 1-21 leave week 21 and give "(Perso.)".
    if (!reste.EstVide() || comptees == 0)
        return "(Perso.)";
    if (comptees == 1)
        return "(" + nom + ")";
    return "(" + std::to_string(comptees) + "/" + std::to_string(NombrePeriodes() - 1) + ")";
}

int32_t NombreCopiesSaisi(const std::string& texte)
{
    size_t debut = texte.find_first_not_of(' '), fin = texte.find_last_not_of(' ');
    if (debut == std::string::npos)
        return 1;
    const std::string t = texte.substr(debut, fin - debut + 1);
    // The length limit comes before the conversion, so the number cannot overflow. It counts
    // leading zeros: "007" gives 7 but "0012" gives 1.
    if (t.empty() || t.size() > 3)
        return 1;
    int32_t n = 0;
    for (char c : t) {
        // The cast is needed because isdigit is undefined for negative char values, which accented
        // letters can have. A sign is refused here too, so "-5" gives 1.
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return 1;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= 999 ? n : 1;
}
