#pragma once

// How resources show in the lists, grids, prints and course windows: the name of a resource of any
// genre in the forms the screens need, the extraction flags that decide what a list shows, the choice
// of the row of a resource, and the commands that change one property of every resource selected in
// the current list. The list windows and the shell answer through TSelectionRessources.

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"
#include "model/records/ParcoursRessources.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TMesureTexte;
struct TListeCardinaux;

// Display genres (the lists of the shell); a resource genre g shows in GenreAffichageDeGenreRessource(g).
namespace GenreAffichage {
constexpr uint8_t Aucun = 0, Matieres = 1, Professeurs = 2, Classes = 3, Groupes = 5, Salles = 6, Cours = 7,
                  SessionsRencontre = 11, Rencontres = 12, Responsables = 17;
constexpr uint8_t Nombre = 18;
} // namespace GenreAffichage
uint8_t GenreAffichageDeGenreRessource(uint8_t genre);
// The lists whose elements stand for resources: teachers, classes, groups and rooms.
bool EstGenreDAffichageDeRessources(uint8_t genreAffichage);

// What the list windows show, read by the names and the commands; the list windows keep it up to date.
struct EtatAffichageRessources {
    uint8_t GenreListeDessinee = 0xFF;       // resource genre of the list being drawn (0 teachers, 2 classes)
    uint8_t ModeNommageParties = 0;          // how the class list names class parts: 0, 1 or 2
    int32_t GroupeDeTravail = 0;             // the current workgroup
    bool ClassesAvecParties = false;         // the class list shows class parts
    bool SallesAvecOccurrencesMultiples = false; // the room lists show the rooms of groups (unfolded)
    bool DerniereSelectionDansGrille = false; // the last selection was made in a timetable grid
    uint8_t DernierGenreSelectionne = 0;     // the last resource selected in a list
    uint32_t DerniereRessourceSelectionnee = 0;
};
EtatAffichageRessources& EtatAffRessource();

// Workgroups read here.
namespace GroupeDeTravailAff {
constexpr int32_t EmploiDuTemps = 3, Services = 5, Conseils = 7;
}

// ---- Names ----
// Teacher forms of NomCompletProfesseurCourant, class-part forms of NomPartieCourante.
// By genre, bit 7 ignored; another genre leaves the text as it is.
void NomRessourceCourante(uint8_t genre, int32_t formeProfesseur, int32_t formePartie, std::string& texte);
// Empty when the resource is not a live record; the genre's table is put back.
void NomRessource(uint8_t genre, uint32_t ressource, int32_t formeProfesseur, std::string& texte,
                  int32_t formePartie);
void NomRessourceCouranteSousForme(uint8_t genre, int32_t forme, std::string& texte);
// The name as the lists show it.
void NomRessourceCouranteDansListe(uint8_t genre, int32_t forme, bool retrait, std::string& texte);
void NomRessourceDansListe(uint8_t genre, uint32_t ressource, int32_t forme, std::string& texte, bool retrait);
// The list name and the suffix, fitted to `largeur` pixels as `mesure` measures (no fitting without it).
void NomRessourceCouranteAffichable(uint8_t genre, const TMesureTexte* mesure, int32_t largeur, std::string& texte,
                                   const std::string& suffixe, bool retrait, int32_t forme);
void NomRessourceAffichable(uint8_t genre, uint32_t ressource, const TMesureTexte* mesure, std::string& texte,
                            const std::string& suffixe, bool retrait, int32_t forme, int32_t largeur);
// Appends the current resource to a text of resources (", " between them): plain, its name; else its list
// name, a group in "[ ]" and a class part in "< >" (naming mode 0), and " (n)" when the current course
// holds a resource of several occurrences n times at once in some week. Bit g of `genresVus` marks genre g.
void AjouterNomRessourceCouranteAuTexte(uint8_t genre, bool simple, const TypeDomaineHebdomadaire& semaines,
                                        std::string& texte, uint8_t& genresVus);

// ---- Extraction (what the lists show) ----
// Genres 0, 1, 2 and 4; false for the others.
bool ExtraireRessourceCourante(uint8_t genre, bool extraite);
bool ExtraireRessource(uint8_t genre, uint32_t ressource, bool extraite);
bool ExtraireRessourcesDuTableau(uint8_t genre, const TListeCardinaux& liste, bool extraite);
// Every record of the genre, rooms of room groups apart; false for genre 3.
bool ExtraireToutesLesRessources(uint8_t genre, bool extraite);
bool RessourceCouranteExtraite(uint8_t genre);
bool RessourceExtraite(uint8_t genre, uint32_t ressource);
// Extracts what the resource needs to show in its list; `change` tells whether a list must be rebuilt.
void RendreRessourceVisible(uint8_t genre, uint32_t ressource, bool& change);

// ---- The list windows' side ----

// One column of the selection dialog: name, width, and the painter that draws its cells.
struct TColonneSelection {
    std::string Nom;
    int32_t Largeur = 0;
    std::string Dessin;
};
struct TDemandeSelection {
    std::string Titre;          // caption, translated
    std::string TexteAnnuler;   // the cancel button, translated
    std::vector<TColonneSelection> Colonnes;
    int32_t NombreLignes = 0;
};

// What the shell and the list windows do for the commands; tests give a fake.
class TSelectionRessources {
public:
    virtual ~TSelectionRessources() = default;
    // The display genre of the current display (0 when none).
    virtual uint8_t GenreCourant() = 0;
    // The selected elements of a display genre.
    virtual std::vector<uint32_t> Selection(uint8_t genreAffichage) = 0;
    // Locates an element in its list: its record is made current in its table; false when not found.
    virtual bool LocaliserElement(uint8_t genreAffichage, uint32_t element, int32_t& ligne, uint8_t& genre,
                                  uint32_t& ressource, uint8_t& drapeau) = 0;
    // The shared selection dialog: the row chosen (from 1), 0 when cancelled.
    virtual int32_t Choisir(const TDemandeSelection& demande) = 0;
    // The numeric entry of a head count, opened on `valeur`; false when cancelled.
    virtual bool SaisirEffectif(int32_t& valeur) = 0;
    // A yes/no box with a check box: its modal result; the box's state comes back in `coche`.
    virtual int32_t ConfirmerAvecCase(const std::string& texte, const std::string& caseACocher, bool& coche) = 0;
    // The list of the display genre re-sorts when it is sorted on the column.
    virtual void TrierSiColonneTriee(uint8_t genreAffichage, int32_t colonne) = 0;
    virtual void Actualiser() = 0;
    // The display of a genre shows the resource (a class part with its class); the element that stands for it.
    virtual bool MontrerRessource(uint8_t genreAffichage, uint8_t genre, uint32_t ressource, uint32_t& element) = 0;
    // Both selection lists of the display genre hold this element alone.
    virtual void SelectionnerSeul(uint8_t genreAffichage, uint32_t element) = 0;
    // Every non-fixed row of the current list selected, and the selection read back.
    virtual void SelectionnerToutesLesLignes() = 0;
    // After a selection in a grid: the grids drop theirs, the course window shows the shared context and its
    // courses are selected again.
    virtual void AbandonnerSelectionsDesGrilles() = 0;
    virtual void AfficherMasqueCours() = 0;
    virtual void RestaurerSelectionCours() = 0;
    // The resource carries the checked mark of the resource selection.
    virtual bool EstRessourceCochee(uint8_t genre, uint32_t ressource) = 0;
};

struct CrochetsAffRessource {
    // The shell's side; without it the commands do nothing.
    TSelectionRessources* Selection = nullptr;
    VOK_PAR_INTERFACE(Selection, "lists/ui/FicheAffichageEnListe", "les fenêtres de listes");
    // The forecast: a teacher renamed (civility) in the service computations.
    std::function<void(uint32_t professeur)> ProfesseurRenomme;
};
VOK_CROCHETS(CrochetsAffRessource, Selection, ProfesseurRenomme);
CrochetsAffRessource& CrochetsDeAffRessource();

bool LocaliserRessourceDansListe(uint8_t genreAffichage, uint32_t element, int32_t& ligne, uint8_t& genre,
                                 uint32_t& ressource, uint8_t& drapeau);
bool PremiereRessourceSelectionnee(uint8_t& genre, uint32_t& ressource);
bool RessourceDansLaSelection(uint8_t genreAffichage, uint8_t genre, uint32_t ressource);
void SelectionnerTout();
void SelectionnerRessourceDansListe(uint8_t genre, uint32_t ressource);

// ---- Commands on the selection of the current list (nothing in consultation mode) ----
void ModifierDisciplineDeLaSelection();
void ModifierCiviliteDeLaSelection();
void ModifierSiteDeLaSelection();
void ModifierNiveauDeLaSelection();
void ModifierHSMaxDeLaSelection();
void ModifierEffectifDeLaSelection();
void LibererSallesDeLaSelection();

// ---- Walk callbacks ----
// `Donnees` of the visit: a TTexteRessources.
struct TTexteRessources {
    std::string Texte;
    uint8_t GenresVus = 0;
    bool Simple = false;
    TypeDomaineHebdomadaire Semaines{};
};
bool AjouterNomRessourceVisiteeAuTexte(const TVisiteRessource& visite);
// The resource of the current course-resource relation into a sorted list.
bool AjouterRessourceDeRelationALaListe(TListeCardinaux& liste);
