#pragma once

#include "printing/ImpressionOptions.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"

#include <cstdint>
#include <optional>
#include <string>

class TProprietes;
class TRapport;
class TRapportEmploi;

// The option state of the timetable print window without its widgets: the choices the window keeps until a
// print starts, the print-time rules that force options for that print, and the raw choices written back
// afterwards so that the saved options never hold what a print forced.

// What the base and the window's mode decide, read once when the window shows.
struct TFaitsImpressionEmploi {
    bool SemainesAnnee = true; // the printing weeks are exactly the weeks 1 to 52
    bool ParSemaine = false;
    bool Html = false;
    int32_t NombrePeriodes = 1;
    int32_t NombreSites = 1;
};

// The choices that reach the options only when a print starts.
struct TChoixImpressionEmploi {
    bool ImprimerModifies = false;
    bool SautPageChaqueRessource = false;
    bool RepeterMemeGrille = false;
    bool MaximiserGrille = false;
    bool PlagesUtiles = false;
    bool IgnorerGrillesSansCours = false;
    bool HorairesEnLignes = true;
    TypeOptionsContenuTitreEmploi ContenuTitre = 0;
    TypeGestionRenvoisImp Renvois = impRenvoisAucun;
    bool RenvoisParBloc = false;
    // The radio buttons of the periods row as the user left them.
    bool CoursAnnuel = false;
    std::optional<TypeGrilleImprimer> GrillePeriodes;
    // The course filter the controls make (annual courses and the filter boxes).
    TypeOptionsFiltreCours FiltreCoursChoisi = 0;
    // The moves of the sequence shift, to undo after the print.
    bool PremiereHeureDecalee = false;
    bool DerniereHeureDecalee = false;

    friend bool operator==(const TChoixImpressionEmploi&, const TChoixImpressionEmploi&) = default;
};

// The three option objects of a timetable report that the window shows.
struct TOptionsFicheEmploi {
    TOptionsRapport& Rapport;
    TOptionsImprimable& Imprimable;
    TOptionsImprimableEmploi& Emploi;
};
TOptionsFicheEmploi OptionsDuRapport(TRapportEmploi& rapport);

// The pending choices as the options hold them when the window shows.
TChoixImpressionEmploi ChoixDesOptions(const TOptionsFicheEmploi& options);

// The base's rules on the loaded options: one period prints one grid for the weeks and drops the period
// from the title; one site turns a site colouring into the subject colouring of the same kind.
void AppliquerReglesBase(const TFaitsImpressionEmploi& faits, TOptionsImprimableEmploi& options);

// The footnote mode the window keeps for a layout: under each grid only below 3 grids a page, gathered at
// the end not while the footnotes are arranged like the grids, always after the page in HTML.
TypeGestionRenvoisImp RenvoisPermis(TypeGestionRenvoisImp mode, int32_t grillesParPage, bool parBlocAffiche,
                                    bool html);
// Whether the footnotes shown arranged like the grids: forced while the same grid is repeated.
bool RenvoisParBlocAffiche(const TChoixImpressionEmploi& choix);
// The lines footnotes may take under a grid: 3 with one grid a page, else 2.
int32_t LignesRenvoisSousGrille(int32_t grillesParPage);

// The print-time options, in the order the print needs them; moves the hour range by the sequence shift and
// remembers it in `choix`.
void Appliquer(TChoixImpressionEmploi& choix, const TFaitsImpressionEmploi& faits, const TOptionsFicheEmploi& options);
// The raw choices back into the options after a print, whatever its outcome, and at closing; undoes the
// sequence shift.
void Memoriser(TChoixImpressionEmploi& choix, const TFaitsImpressionEmploi& faits, const TOptionsFicheEmploi& options);
// The sequence shift alone: forward before a print (remembered in `choix`), undone after it.
void AjusterHorairesSequences(TChoixImpressionEmploi& choix, TOptionsImprimableEmploi& options);
void RetablirHorairesSequences(TChoixImpressionEmploi& choix, TOptionsImprimableEmploi& options);

// A margin typed in centimetres: none for a text that is no number (the margin keeps its value); else cut so
// that it and the opposite margin stay within two thirds of the page's smaller side (tenths of a millimetre),
// never below 0.
std::optional<long double> MargeSaisie(const std::string& texte, long double margeOpposee, int32_t largeurPage,
                                       int32_t hauteurPage);

// On first use a resource's timetable does not show the resource's own genre in its courses.
void OptionsParDefautDuGenre(uint8_t genreImpression, TRenduCoursVOK& rendu);

// What the window keeps in the options tree besides the report's options.
struct TEtatFicheEmploi {
    int32_t OngletActif = 0;
    int32_t ChoixDonnees = 0;
    // The e-mail header frame's tab, when the window has the frame.
    std::optional<int32_t> OngletEmail;
};

// The report's options, then the window's own keys; a missing key raises EExceptionProprieteInexistante.
// The e-mail frame's tab is read only when the window has the frame and the key exists.
void LireOptionsFiche(const TProprietes& arbre, TRapport& rapport, TEtatFicheEmploi& etat);
// Empties the tree, then writes the report's options and the window's keys.
void EcrireOptionsFiche(TProprietes& arbre, TRapport& rapport, const TEtatFicheEmploi& etat);
