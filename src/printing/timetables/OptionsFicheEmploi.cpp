/*
 * Carries the choices of the timetable print window to the report's options and back.
 * ChoixDesOptions reads the options into a TChoixImpressionEmploi; Appliquer writes them in the
 * form the print needs, dropping those that do not go together; Memoriser then writes the raw
 * choices back. Appliquer may shift the printed hours and marks this in the choices, so the same
 * object must go to Memoriser afterwards. The other functions check typed margins, set defaults,
 * and load or save the options with the window's state.
 */
#include "printing/timetables/OptionsFicheEmploi.h"

#include "framework/files/Proprietes.h"
#include "printing/ImpressionRapport.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/grids/WinImprimableEmploi.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

constexpr uint8_t BitOption(uint8_t membre) { return BitImp(membre); }

bool ContientOption(uint8_t ensemble, uint8_t membre) { return (ensemble & BitOption(membre)) != 0; }

// The complement is computed as an int, hence the cast back to 8 bits. With a set of 5 and a
// member whose bit is 4, present false gives 1 and present true leaves 5.
uint8_t AvecOption(uint8_t ensemble, uint8_t membre, bool present)
{
    return present ? static_cast<uint8_t>(ensemble | BitOption(membre)) : static_cast<uint8_t>(ensemble & ~BitOption(membre));
}

int32_t GrillesParPageEmploi(const TOptionsImprimableEmploi& o) { return o.NombreGrilleX * o.NombreGrilleY; }

// The sequence of a slot, from 1.
uint32_t SequenceDePlace(uint32_t place, uint32_t parSequence) { return place / parSequence + 1; }

// A decimal number, "." or "," as separator, blanks around allowed; nothing else.
std::optional<long double> NombreDeMarge(const std::string& texte)
{
    std::string s;
    for (char c : texte)
        s += c == ',' ? '.' : c;
    const auto debut = s.find_first_not_of(' ');
    if (debut == std::string::npos)
        return std::nullopt;
    s = s.substr(debut, s.find_last_not_of(' ') - debut + 1);
    // strtold alone would accept forms such as 1e3, 0x10, inf or nan; this filter refuses them,
    // and blanks inside the number too.
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '+')
            return std::nullopt;
    char* reste = nullptr;
    const long double x = std::strtold(s.c_str(), &reste);
    // The whole text must be consumed: "1.2.3" stops at the second point and a lone "-" reads
    // nothing, so both are refused. isfinite drops a number too large for the type.
    if (reste != s.c_str() + s.size() || !std::isfinite(x))
        return std::nullopt;
    return x;
}

} // namespace

// The result holds references into the report, so writing through it changes the report, which
// must outlive it.
TOptionsFicheEmploi OptionsDuRapport(TRapportEmploi& rapport)
{
    TImprimableEmploi& imprimable = rapport.ImprimableEmploi();
    return {rapport.Options(), imprimable.Options(), imprimable.OptionsEmploi()};
}

TChoixImpressionEmploi ChoixDesOptions(const TOptionsFicheEmploi& options)
{
    const TOptionsImprimableEmploi& o = options.Emploi;
    TChoixImpressionEmploi c;
    c.ImprimerModifies = o.ImprimerEmploisModifies;
    c.SautPageChaqueRessource = o.AutoriserSautPageAnticipe;
    c.RepeterMemeGrille = o.AutoriserRepetitionGrilles;
    c.MaximiserGrille = o.OptimiserNbGrillesParPage;
    c.PlagesUtiles = o.RenduGrille.SeulementHorairesUtiles;
    c.IgnorerGrillesSansCours = o.IgnorerGrillesVides;
    c.HorairesEnLignes = o.RenduGrille.HorairesEnLignes;
    c.ContenuTitre = o.ContenuTitre;
    c.Renvois = options.Imprimable.GestionRenvois;
    c.RenvoisParBloc = options.Imprimable.EstRenvoisParBloc;
    c.CoursAnnuel = ContientOption(o.FiltreCours, impQueCoursDuDomaine);
    if (o.GrilleAImprimer == impUneGrillePourDomaine || o.GrilleAImprimer == impUneGrilleParPeriode)
        c.GrillePeriodes = o.GrilleAImprimer;
    // The whole filter is kept because Appliquer can remove a member from the option; Memoriser
    // starts again from this copy.
    c.FiltreCoursChoisi = o.FiltreCours;
    return c;
}

void AppliquerReglesBase(const TFaitsImpressionEmploi& faits, TOptionsImprimableEmploi& o)
{
    if (faits.NombrePeriodes == 1) {
        o.GrilleAImprimer = impUneGrillePourDomaine;
        o.ContenuTitre = AvecOption(o.ContenuTitre, impTitreAvecPeriode, false);
    }
    if (faits.NombreSites == 1) {
        if (o.CouleurCours == impCouleurFondSite)
            o.CouleurCours = impCouleurFondMatiere;
        else if (o.CouleurCours == impCouleurTexteSite)
            o.CouleurCours = impCouleurTexteMatiere;
    }
}

// The order counts: HTML overrides any mode. Notes under the grid stay there with 2 grids a page
// and move after the page from 3; notes gathered at the end move there when they are shown by
// block.
TypeGestionRenvoisImp RenvoisPermis(TypeGestionRenvoisImp mode, int32_t grillesParPage, bool parBlocAffiche, bool html)
{
    if (html)
        return impRenvoisApresPage;
    if (mode == impRenvoisSousBloc && grillesParPage >= 3)
        return impRenvoisApresPage;
    if (mode == impRenvoisCumulesALaFin && parBlocAffiche)
        return impRenvoisApresPage;
    return mode;
}

bool RenvoisParBlocAffiche(const TChoixImpressionEmploi& c) { return c.RepeterMemeGrille || c.RenvoisParBloc; }

int32_t LignesRenvoisSousGrille(int32_t grillesParPage) { return grillesParPage <= 1 ? 3 : 2; }

void Appliquer(TChoixImpressionEmploi& c, const TFaitsImpressionEmploi& faits, const TOptionsFicheEmploi& options)
{
    TOptionsRapport& rapport = options.Rapport;
    TOptionsImprimableEmploi& o = options.Emploi;
    if (!faits.SemainesAnnee) {
        o.FiltreCours = AvecOption(o.FiltreCours, impQueCoursDuDomaine, false);
        o.GrilleAImprimer = impUneGrillePourDomaine;
    }
    const int32_t grilles = GrillesParPageEmploi(o);
    // For a 2 by 2 page, repeating gives 4 repetitions and at most 1 grid a page; without
    // repeating, 1 repetition and 4 grids. On a page of one grid, repeating has no effect.
    rapport.NbRepetitionsPourMassicotage = c.RepeterMemeGrille ? grilles : 1;
    // Starts from the choice and not from the option, so a mode replaced by an earlier call does
    // not stick.
    options.Imprimable.GestionRenvois = RenvoisPermis(c.Renvois, grilles, RenvoisParBlocAffiche(c), faits.Html);
    options.Imprimable.EstRenvoisParBloc = RenvoisParBlocAffiche(c);
    o.NbGrillesMaxParPage = rapport.NbRepetitionsPourMassicotage > 1 ? 1 : grilles;
    o.ImprimerEmploisModifies = c.ImprimerModifies && !faits.ParSemaine;
    o.IgnorerGrillesVides = c.IgnorerGrillesSansCours;
    o.AutoriserRepetitionGrilles = c.RepeterMemeGrille && grilles > 1;
    // Early page breaks and the optimised number of grids are allowed only when several different
    // grids can share a page.
    const bool libre = !o.AutoriserRepetitionGrilles && o.NbGrillesMaxParPage != 1;
    o.AutoriserSautPageAnticipe = c.SautPageChaqueRessource && libre;
    o.OptimiserNbGrillesParPage = c.MaximiserGrille && libre;
    o.RenduGrille.SeulementHorairesUtiles = c.PlagesUtiles;
    o.RenduGrille.SeulementTranchesUtiles = c.PlagesUtiles;
    o.ContenuTitre = c.ContenuTitre;
    AjusterHorairesSequences(c, o);
}

// The two flags record what was moved, for RetablirHorairesSequences to undo. It must run before
// another call here, or the hours would shift twice.
void AjusterHorairesSequences(TChoixImpressionEmploi& c, TOptionsImprimableEmploi& o)
{
    // Full hours after the mid-day break: a sequence from the break on begins one slot later.
    c.PremiereHeureDecalee = c.DerniereHeureDecalee = false;
    TRenduGrille& r = o.RenduGrille;
    if (!r.AvecHeuresPleinesApresPauseDJ || o.HorairesAffiches != impHorairesParSequence || r.PlacesParSequence == 0)
        return;
    const uint32_t s = r.PlacesParSequence;
    // With 4 slots a sequence and FinDemiPension at 18, d is 2 and b is 5. A start at slot 16 is
    // in sequence 5 and moves to 18; an end at 23 is in sequence 6 and moves to 25 if
    // NombreBlocsPlaces is above 6.
    const uint32_t d = r.FinDemiPension % s, b = r.FinDemiPension / s + 1;
    const uint32_t premiere = SequenceDePlace(r.HeureDebut, s), derniere = SequenceDePlace(r.HeureFin, s);
    if (premiere > 1 && premiere >= b) {
        r.HeureDebut += d;
        c.PremiereHeureDecalee = true;
    }
    if (derniere < r.NombreBlocsPlaces && derniere >= b) {
        r.HeureFin += d;
        c.DerniereHeureDecalee = true;
    }
}

void Memoriser(TChoixImpressionEmploi& c, const TFaitsImpressionEmploi& faits, const TOptionsFicheEmploi& options)
{
    TOptionsImprimableEmploi& o = options.Emploi;
    o.FiltreCours = c.FiltreCoursChoisi;
    // Without SemainesAnnee, Appliquer forced these two options, so the choices are written back
    // here.
    if (!faits.SemainesAnnee) {
        o.FiltreCours = AvecOption(o.FiltreCours, impQueCoursDuDomaine, c.CoursAnnuel);
        if (c.GrillePeriodes)
            o.GrilleAImprimer = *c.GrillePeriodes;
    }
    o.AutoriserRepetitionGrilles = c.RepeterMemeGrille;
    o.AutoriserSautPageAnticipe = c.SautPageChaqueRessource;
    o.OptimiserNbGrillesParPage = c.MaximiserGrille;
    o.IgnorerGrillesVides = c.IgnorerGrillesSansCours;
    o.NbGrillesMaxParPage = GrillesParPageEmploi(o);
    o.RenduGrille.HorairesEnLignes = c.HorairesEnLignes;
    o.RenduGrille.SeulementHorairesUtiles = c.PlagesUtiles;
    o.RenduGrille.SeulementTranchesUtiles = c.PlagesUtiles;
    options.Imprimable.GestionRenvois = c.Renvois;
    options.Imprimable.EstRenvoisParBloc = c.RenvoisParBloc;
    o.ContenuTitre = c.ContenuTitre;
    o.ImprimerEmploisModifies = c.ImprimerModifies;
    RetablirHorairesSequences(c, o);
}

void RetablirHorairesSequences(TChoixImpressionEmploi& c, TOptionsImprimableEmploi& o)
{
    TRenduGrille& r = o.RenduGrille;
    // Computes the same shift as AjusterHorairesSequences, so PlacesParSequence and FinDemiPension
    // must not change between the two calls. A start moved from 16 to 18 goes back to 16; the
    // minimum keeps the unsigned hours from wrapping below 0.
    const uint32_t d = r.PlacesParSequence == 0 ? 0 : r.FinDemiPension % r.PlacesParSequence;
    if (c.PremiereHeureDecalee)
        r.HeureDebut -= std::min(d, r.HeureDebut);
    if (c.DerniereHeureDecalee)
        r.HeureFin -= std::min(d, r.HeureFin);
    c.PremiereHeureDecalee = c.DerniereHeureDecalee = false;
}

std::optional<long double> MargeSaisie(const std::string& texte, long double margeOpposee, int32_t largeurPage,
                                       int32_t hauteurPage)
{
    const std::optional<long double> valeur = NombreDeMarge(texte);
    if (!valeur)
        return std::nullopt;
    // Tenths of a millimetre to centimetres.
    const long double limite = std::min(largeurPage, hauteurPage) * 2.0L / 3.0L / 100.0L;
    // On a page of 2100 by 2970 the limit is 14, whatever the orientation. Typing 10 opposite 6
    // gives 8; typing -1 gives 0.
    long double x = std::max<long double>(*valeur, 0);
    if (x + margeOpposee > limite)
        x = limite - margeOpposee;
    // Needed when the opposite margin alone exceeds the limit: the difference is then negative,
    // and 0 is kept.
    return std::max<long double>(x, 0);
}

void OptionsParDefautDuGenre(uint8_t genreImpression, TRenduCoursVOK& rendu)
{
    // Turns off, in the courses, the kind of resource whose timetables are printed, for instance
    // the teacher in teachers' timetables. Nothing is turned on, and other kinds leave rendu
    // unchanged.
    switch (genreImpression) {
    case ImpEmploiProfesseurs:
        rendu.Professeur.Actif = 0;
        break;
    case ImpEmploiSalles:
        rendu.Salle.Actif = 0;
        break;
    case ImpEmploiEleves:
        rendu.ClasseGroupePartie.Actif = 0;
        break;
    default:
        break;
    }
}

void LireOptionsFiche(const TProprietes& arbre, TRapport& rapport, TEtatFicheEmploi& etat)
{
    rapport.ChargerOptions(arbre);
    TypeValeurPropriete valeur;
    arbre.Lire("NumeroOngletFiche", valeur);
    etat.OngletActif = EntierDeValeur(valeur);
    arbre.Lire("ChoixDonnees", valeur);
    etat.ChoixDonnees = EntierDeValeur(valeur);
    // The tab is read only if the caller gave OngletEmail a value beforehand, 0 included. The
    // parent is looked up before the dotted path into it.
    if (etat.OngletEmail && arbre.Existe("FrameEnTeteEmail") && arbre.Existe("FrameEnTeteEmail.Onglet")) {
        arbre.Lire("FrameEnTeteEmail.Onglet", valeur);
        etat.OngletEmail = EntierDeValeur(valeur);
    }
}

void EcrireOptionsFiche(TProprietes& arbre, TRapport& rapport, const TEtatFicheEmploi& etat)
{
    // Emptying comes first; done later it would erase the report's options too.
    arbre.Vider();
    rapport.EnregistrerOptions(arbre);
    arbre.Ajouter("NumeroOngletFiche", ValeurEntier(etat.OngletActif));
    arbre.Ajouter("ChoixDonnees", ValeurEntier(etat.ChoixDonnees));
    if (etat.OngletEmail) {
        auto cadre = std::make_unique<TProprietes>();
        cadre->Ajouter("Onglet", ValeurEntier(*etat.OngletEmail));
        // release gives up ownership of the subtree, so cadre no longer deletes it.
        arbre.Ajouter("FrameEnTeteEmail", ValeurProprietes(cadre.release()));
    }
}
