#pragma once

// The content of the class lists: one row per shown class, optionally one row per part of class right
// under its class and, for the forecast preparation, one row per level above its classes. Each row carries
// the sort value and text of the list's sort column computed once per sort (a part row copies its class's),
// so that painting, hints, search and selection work by position without sorting. The 28 class columns
// give their cells from here; the element codes of the class genre hold the class in the low 16 bits and
// the part in the high 16 bits.

#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "lists/ColonnesListe.h"
#include "lists/LignesListe.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#pragma pack(push, 1)
struct LigneListeClasses {
    uint8_t Sorte; // SorteLigneClasse
    uint32_t Niveau;
    uint32_t ClassesNecessaires, NombreClasses, EffectifPrevu, SommeEffectifs; // level rows only
    uint8_t Nouvelle;
    uint8_t ActiveDansPeriode;
    int32_t ValeurTri;
    uint8_t TexteTri[256]; // length byte and up to 255 Windows-1252 characters
    uint32_t OrdreClasse, OrdrePartition, OrdrePartie;
    uint32_t Element;
};
#pragma pack(pop)

namespace SorteLigneClasse {
constexpr uint8_t Classe = 0, Partie = 1, Niveau = 2;
}

// Indexes of the row table.
namespace IndexLignesClasses {
constexpr int32_t Element = 1, Affichage = 2, Recherche = 3;
}

namespace OptionsListeClasses {
constexpr uint16_t Selection = 0x0001, SecondeSelection = 0x0002, Toutes = 0x0004, Extraites = 0x0008,
                   Parties = 0x0010, SuivreDeploiement = 0x0020, TriCalcule = 0x0040, Niveaux = 0x0080,
                   ActiviteDansPeriode = 0x0100, SansInactives = 0x0200, LectureSeule = 0x0400,
                   NomsEnGras = 0x0800, EtablissementCourant = 0x1000;
} // namespace OptionsListeClasses

struct TypeContenuListeClasses {
    uint8_t NouvellesLignes = 0;
    uint16_t Options = 0;
    LigneListeClasses* Lignes = nullptr; // nil while freed
    uint8_t Colonne = 1;
};

// The content shared by the class list windows of every subsystem.
extern TypeContenuListeClasses ContenuListeClasses;
// The print's content while a print sorts it (TrierListeClasses on list 1), nil otherwise.
extern TypeContenuListeClasses* ContenuImpressionClasses;
// Whether the class lists show the parts under their classes; survives refills.
extern bool DeploiementClasses;

// ---- Element codes ----------------------------------------------------------------------------------

constexpr uint32_t MaxNumeroCodeClasse = 0xFFFF;
// The code of a class (partie 0) or of one of its parts. A record number past 16 bits cannot be coded:
// 0 and a message rather than a code naming another record.
uint32_t CodeClasse(uint32_t classe, uint32_t partie);
bool CodeElementClasse(uint32_t ressource, uint8_t genreRessource, uint32_t element, uint8_t genreElement,
                       uint32_t& code);
bool DecoderElementClasse(uint32_t code, uint32_t& ressource, uint8_t& genreRessource, uint8_t& genreElement,
                          uint32_t& element);

// ---- Content ----------------------------------------------------------------------------------------

constexpr uint8_t NombreColonnesClasses = 28;
namespace ColonneClasse {
constexpr uint8_t Nom = 1, Eff = 2, EffSaisi = 3, Niv = 5, MEF = 7, Mh = 8, JEG = 9, Calendrier = 11,
                  ProfPrincipal = 12, HS = 13, DemiJour = 20, Infos = 21, TauxOccupation = 22, DJT = 23, TravDemi = 24,
                  Etablissement = 26;
}

struct CelluleClasse {
    std::string Texte;
    int32_t Valeur = 0;
    uint8_t Alignement = 0; // 0 left, 1 centre, 2 right
    bool LectureSeule = false;
    bool Vide = false;
};
struct TClasse;
struct TPartieDeClasse;

// When the class list window declares a column.
namespace PresenceColonneClasse {
constexpr uint8_t Toujours = 0, AvecEleves = 1, SansEleves = 2, Niveaux = 3, PlusieursEtablissements = 4;
}

// How the class list window declares a column: its rank there (0: not declared), its hint, the hint when
// places do not last one hour (the gap columns), a second key joined by a blank, and when it is declared.
struct TVueColonneClasse {
    uint8_t Rang = 0;
    const char* Conseil = nullptr;
    const char* ConseilSequences = nullptr;
    const char* ConseilSuite = nullptr;
    uint8_t Presence = PresenceColonneClasse::Toujours;
};

// How a class cell takes an entry: never, its name typed in, its head count typed in, its information text
// typed in, or a chooser opened (or a mark switched).
enum class TEditeurClasse : uint8_t { Aucun, Nom, Effectif, Infos, Choix };

// One class column: its stored name, titles, widths and entry flag, the cell of a class and of a part
// (null: an empty read-only cell), how the class list window declares it and how its cells take an entry.
struct TColonneClasse : TColonneListe {
    CelluleClasse (*Classe)(const TClasse& classe, uint32_t numero, bool niveaux) = nullptr;
    CelluleClasse (*Partie)(const TPartieDeClasse& partie, uint32_t numero) = nullptr;
    TVueColonneClasse Vue{};
    TEditeurClasse Editeur = TEditeurClasse::Aucun;
};

// How a row's cell looks beyond its text.
struct TCouleurCelluleClasse {
    // The list's own background rather than the entered cells' one: a read-only cell or list, a row out of
    // the chosen period, a level row.
    bool FondNormal = false;
    // Bold: a level row, and the name of a class whose parts the list folds under it.
    bool Gras = false;
    // In red: a class over its occupation rate.
    bool Alerte = false;
    // The mark beside a part's name (RGB), 0 for none: fuchsia for the partitions of the default colour,
    // lime for the others.
    uint32_t Marque = 0;
    // A part out of teaching: its cross.
    bool HorsEnseignement = false;
};

// The class columns, one row a column in the order of the stored names; index = the column's index.
const std::vector<TColonneClasse>& ColonnesClasses();

// The row model of the class lists: the cell of a class or part code (CodeClasse) answered by its record
// numbers; every cursor of the class, part and partition tables put back.
class TModeleLignesClasses : public TModeleColonnesGenre<TColonneClasse, ColonnesClasses> {
public:
    CelluleClasse Cellule(uint32_t code, uint8_t colonne, bool niveaux) const;
    // The cell of a row (a level row's one text from the row itself); false when the row's class or part
    // cannot be read, `cellule` left as it was.
    bool CelluleDeLigne(const LigneListeClasses& ligne, uint8_t colonne, bool niveaux, CelluleClasse& cellule) const;
    // How the row's cell (as `CelluleDeLigne` gave it) looks in a list of these options.
    TCouleurCelluleClasse Couleur(const LigneListeClasses& ligne, uint8_t colonne, const CelluleClasse& cellule,
                                  uint16_t options) const;
    // How the column's cells take an entry, and whether the row's does: none on a level row, the information
    // text and the choosers on class rows only, the out-of-teaching mark on part rows only.
    TEditeurClasse Editeur(uint8_t colonne) const;
    TEditeurClasse Editeur(const LigneListeClasses& ligne, uint8_t colonne) const;
};
const TModeleLignesClasses& ModeleLignesClasses();

// The options as the filling applies them (source bits, parts, period of the main window).
uint16_t NormaliserOptionsClasses(uint16_t options);
void RemplirContenuListeClasses(TypeContenuListeClasses& contenu, uint8_t colonne, uint16_t options);
void LibererContenuListeClasses(TypeContenuListeClasses& contenu);
void CopierContenuListeClasses(const TypeContenuListeClasses& contenu, TypeContenuListeClasses& copie);
void TrierContenuListeClasses(TypeContenuListeClasses& contenu, uint8_t colonne);
void MettreAJourContenuListeClasses(TypeContenuListeClasses& contenu);
void MarquerNouvellesLignesClasses(TypeContenuListeClasses& contenu);
void ReclasserNouvellesLignesClasses(TypeContenuListeClasses& contenu);
void TerminerEditionClasses();
// The row of the current class (and, when it has none yet, nothing else) added to the content.
void AjouterLigneClasseCourante(TypeContenuListeClasses& contenu);

// The class, part and statistics tables kept as they were.
class GardePointeursClasses : public TGardeArticlesCourants {
public:
    GardePointeursClasses();
};

bool AccederElementDeLigneClasse(TypeContenuListeClasses& contenu);
// Data row from 1 in display order.
bool AccederLigneClasse(TypeContenuListeClasses& contenu, uint32_t position);
bool LigneClasseDansSelection(const TypeContenuListeClasses& contenu);
// The display position of the typed text; the row count when beyond the last name.
uint32_t ChercherLigneClasse(std::string_view texte);

uint32_t NombreLignesClasses(const TypeContenuListeClasses& contenu);
// The code of a display position (0 when none), and the display position of a code (0 without row).
uint32_t ElementALaPositionClasses(const TypeContenuListeClasses& contenu, uint32_t position);
uint32_t PositionElementClasses(const TypeContenuListeClasses& contenu, uint32_t code);
// The row of a display position, copied; false when none.
bool LigneClasseALaPosition(const TypeContenuListeClasses& contenu, uint32_t position, LigneListeClasses& ligne);

// The cell of the current row; with `relire` the row's record is made current first and every table is
// put back after.
CelluleClasse CelluleLigneClasses(TypeContenuListeClasses& contenu, uint8_t colonne, bool relire);
CelluleClasse CelluleLigneClassesAPosition(TypeContenuListeClasses& contenu, uint32_t position, uint8_t colonne);

// The codes of the rows at these display positions, a level row giving every class and part of its level.
void CodesDesLignesClasses(const TypeContenuListeClasses& contenu, const std::vector<uint32_t>& positions,
                           TListeCardinaux& codes);
// The classes of the class rows, in record order of the rows.
std::vector<uint32_t> ClassesAffichees(const TypeContenuListeClasses& contenu);
// Every class but the placeholder, in name order.
std::vector<uint32_t> ToutesLesClassesListees();
// From the display row after `position`, the offset to the first active row of the same kind whose cell in
// that column is empty; one past the last row when none, 0 when the row is not found.
int32_t DecalageEditionSuivanteClasses(TypeContenuListeClasses& contenu, uint32_t position, uint8_t colonne);
// The ghost text of dragged class rows.
std::string InfoFantomeClasses();

// ---- Class operations -------------------------------------------------------------------------------

bool CreationClasseAutorisee();
bool FixerClasseCouranteExtraite(bool extraite);
bool FixerClasseExtraite(uint32_t classe, bool extraite);
// 0 all; 1 extracted = selected; 2 extracted and not selected; 3 extracted or selected.
void ExtraireClasses(uint8_t mode);
std::string MefsClasseCourante();
std::string SousFamilleClasseCourante();
// Creates the class of the creation row with its calendar, extracted, as a new row; false when refused.
bool CreerClasseDeLaListe(std::string_view nom);
// The calendar a new class takes: rank 1 over the whole year or a period of several calendars, else the
// calendar holding the chosen period.
uint32_t CalendrierPourNouvelleClasse();
// The calendar the calendar cell switches to: rank 2 after an odd rank, else rank 1.
uint32_t CalendrierCibleBascule(uint32_t calendrier);

// ---- Deletion ---------------------------------------------------------------------------------------

constexpr uint32_t MasqueSuppressionClasse = 0x101801;
constexpr uint16_t MasqueSuppressionPartie = 0x205;

struct TypeMultiEditionListeClasses {
    TListeCardinaux Classes{};
    TListeCardinaux Parties{};
    bool Confirme = false;
    std::string RefusClasses, RefusParties;
    std::vector<std::string> Textes; // the 14 message keys, translated where they are used

    TypeMultiEditionListeClasses() = default;
    ~TypeMultiEditionListeClasses();
    TypeMultiEditionListeClasses(const TypeMultiEditionListeClasses&) = delete;
    TypeMultiEditionListeClasses& operator=(const TypeMultiEditionListeClasses&) = delete;
};

// The reasons among bits 0, 11, 12 and 20 that forbid deleting the current class.
uint32_t RaisonsSuppressionClasseCourante();
std::string TexteReferenceClasse(uint8_t bit);
std::string TexteReferencePartie(uint8_t bit);
// "<class> part".
std::string NomPartiePourMessage(uint32_t partie);
void InitialiserSuppressionClasses(TypeMultiEditionListeClasses& demande, const TListeCardinaux& codes);
void VerifierSuppressionClasses(TypeMultiEditionListeClasses& demande);
void VerifierSuppressionParties(TypeMultiEditionListeClasses& demande);
bool ConfirmerSuppressionClasses(TypeMultiEditionListeClasses& demande);
void TerminerSuppressionClasses(TypeMultiEditionListeClasses& demande);
// The classes and parts of the class genre's second list.
void SupprimerClassesSelectionnees();
// The current part after its checks and a confirmation; true when deleted.
bool SupprimerPartieCourante();

// ---- Main teachers ----------------------------------------------------------------------------------

struct ProfsPrincipaux {
    uint32_t Premier = 0, Second = 0;
    bool operator==(const ProfsPrincipaux&) const = default;
};
// The chooser's rule for a click on a teacher (`aucun`, the placeholder teacher, for the row of none).
ProfsPrincipaux AppliquerChoixProfPrincipal(ProfsPrincipaux pp, uint32_t professeur, uint32_t aucun);
// The conflict bits of a nomination.
namespace ConflitNomination {
constexpr uint8_t Conseils = 0x04, Cours = 0x20;
}
// The question of a nomination with conflicts: true on yes, `conflits` keeping the kinds to resolve.
bool ConfirmerNominationProfPrincipal(uint32_t professeur, uint32_t classe, uint8_t& conflits);
// Whether the teacher may become a main teacher of the current class; the councils un-placed for it.
bool NommerProfPrincipal(uint32_t professeur, uint32_t& deposes);
// After a validation of the chooser: nominations of what changed, a refused one put back, the count of
// un-placed councils reported; false when nothing changed.
bool ValiderProfsPrincipaux(uint32_t classe, const ProfsPrincipaux& anciens);
// A teacher who leaves the teaching team of a class: his places in the class's councils of the sessions not
// yet over are removed after the question (always asked); false when he has none there or on no.
bool RetirerProfesseurDesConseilsDeClasse(uint32_t professeur, uint32_t classe);
// Whether he still takes part in some of those councils.
bool ProfesseurDansConseilsAVenir(uint32_t professeur, uint32_t classe);

// ---- School -----------------------------------------------------------------------------------------

// The class's GEP division is set and belongs to another school.
bool CorrespondanceARetirer(uint32_t classe, uint32_t etablissement);
// True without question when the current class keeps its correspondence; else asks, and removes it on yes.
bool ConfirmerChangementEtablissement(uint32_t etablissement);
// The classes of the selection moved to the school after the question; false on no.
bool ChangerEtablissementClasses(const TListeCardinaux& codes, uint32_t etablissement);

// What the class lists reach of the windows and of later subsystems.
struct CrochetsListeClasses {
    // The class genre's first (1) or second (2) list of the selections by genre; writing the first list and
    // having the list window show it.
    std::function<void(uint8_t liste, TListeCardinaux& selection)> Selection;
    VOK_PAR_INTERFACE(Selection, "lists/ui/WinAffClasse", "la liste des classes");
    std::function<void(const TListeCardinaux& codes)> Selectionner;
    VOK_PAR_INTERFACE(Selectionner, "lists/ui/WinAffClasse", "la liste des classes");
    // The family the current column context uses for classes (0 none).
    std::function<uint32_t()> FamilleDuContexte;
    VOK_PAR_INTERFACE(FamilleDuContexte, "lists/ui/FicChoixFamille", "le choix des familles");
    // The MEF of a class joined by ", " (codes or long labels); whether it has one.
    std::function<std::string(uint32_t classe, bool codes)> MefsClasse;
    std::function<bool(uint32_t classe)> ClasseAvecMEF;
    // Per level of the forecast structures: the largest count of classes needed; the planned head count.
    std::function<void(const std::function<void(uint32_t niveau, uint32_t classes)>&)> ParcourirBesoinsNiveaux;
    std::function<uint32_t(uint32_t niveau)> EffectifPrevuNiveau;
    std::function<bool()> BesoinsMasques;
    // The displays on screen that change cells: the GEP class list, the forecast service preparation.
    std::function<bool()> ListeClassesGEPAffichee;
    VOK_PAR_INTERFACE(ListeClassesGEPAffichee, "exchange/gep/ui/FicheListeGEPClasses", "les correspondances GEP");
    std::function<bool()> PreparationServicesAffichee;
    VOK_PAR_INTERFACE(PreparationServicesAffichee, "forecast/ui/FicAffPreparationService", "la préparation des services");
    // The publication mark of a class or part (genre 2 or 3).
    std::function<int32_t(uint8_t genre, uint32_t ressource)> ValeurPublication;
    // The council conflicts of a nomination (mask 0x24), and the un-placing of the councils in conflict.
    std::function<uint8_t(uint32_t professeur, uint32_t classe, uint8_t masque)> VerifierNominationProfPrincipal;
    std::function<uint32_t(uint32_t professeur, uint32_t classe, uint8_t conflits)> DepositionnerConseils;
    // The course-resource relations that put the teacher in the class's council courses of the sessions whose
    // end is not past.
    std::function<std::vector<uint32_t>(uint32_t professeur, uint32_t classe)> ParticipationsConseilsAVenir;
    // The two questions of a nomination that carry a box or two choices: yes, and the box or the first choice.
    std::function<bool(const std::string& titre, const std::string& texte, const std::string& caseACocher,
                       bool& coche)>
        ConfirmerAvecCase;
    VOK_PAR_INTERFACE(ConfirmerAvecCase, "lists/ui/WinAffClasse", "la liste des classes");
    std::function<bool(const std::string& titre, const std::string& question, const std::string& ligne,
                       const std::string& choix1, const std::string& choix2, bool& premier)>
        ConfirmerAvecDeuxChoix;
    VOK_PAR_INTERFACE(ConfirmerAvecDeuxChoix, "lists/ui/WinAffClasse", "la liste des classes");
    // The GEP correspondences of the class, of its groups and of its parts removed; the management software.
    std::function<void(uint32_t classe)> RetirerCorrespondancesGEP;
    std::function<std::string()> NomLogicielGestion;
    // The free-classes grid is the current display: refreshed after an extraction.
    std::function<void()> RafraichirClassesLibres;
    VOK_PAR_INTERFACE(RafraichirClassesLibres, "lists/ui/WinAffClasse", "la liste des classes");
};
VOK_CROCHETS(CrochetsListeClasses, Selection, Selectionner, FamilleDuContexte, MefsClasse, ClasseAvecMEF,
             ParcourirBesoinsNiveaux, EffectifPrevuNiveau, BesoinsMasques, ListeClassesGEPAffichee,
             PreparationServicesAffichee, ValeurPublication, VerifierNominationProfPrincipal, DepositionnerConseils,
             ParticipationsConseilsAVenir,
             ConfirmerAvecCase, ConfirmerAvecDeuxChoix, RetirerCorrespondancesGEP, NomLogicielGestion,
             RafraichirClassesLibres);
CrochetsListeClasses& CrochetsDeLaListeClasses();

// The sorter of the class lists.
void InscrireWinAffClasse();
