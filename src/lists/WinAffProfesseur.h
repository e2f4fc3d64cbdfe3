#pragma once

// The content of the teacher lists: one row per listed teacher in display order, each row carrying the
// sort value and text of the list's sort column computed in advance, so that painting never computes a
// key. The column table gives every teacher column its text, sort value, emptiness test, alignment and
// edit routines; the extraction flag of the teachers decides what the ordinary teacher list shows.

#include "framework/base/Crochets.h"
#include "lists/ColonnesListe.h"
#include "lists/LignesListe.h"
#include "framework/time/ListeCardinaux.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#pragma pack(push, 1)
struct TypeLigneListeProfesseurs {
    uint32_t Professeur;
    uint8_t Marqueur;
    int32_t ValeurTri;
    uint8_t TexteTri[256]; // length byte and up to 255 Windows-1252 characters
    uint32_t PositionNom;
};
#pragma pack(pop)

// Indexes of the row table.
namespace IndexLignesProfesseurs {
constexpr int32_t Professeur = 1, Affichage = 2, Texte = 3;
}

// Source flags: only the lowest of 1, 2, 4, 8 counts; none gives 0x10. 0x20 is for presentation only.
namespace SourceProfesseurs {
constexpr uint8_t Selection = 1, SecondeListe = 2, Rencontres = 4, Tous = 8, Extraits = 0x10, FondUni = 0x20;
}

// The value being entered in a cell: a text, a record reference or a duration in days.
struct TypeValeurEditionProfesseur {
    std::string Texte;
    uint32_t Reference = 0;
    double Duree = 0;
};

struct TypeContenuListeProfesseurs {
    uint8_t Marqueur = 0;
    uint8_t Source = 0;
    TypeLigneListeProfesseurs* Lignes = nullptr; // nil while the content is empty
    uint8_t Colonne = 0;
    std::string NomEnAttente; // surname typed in the creation row, until the first name comes
    TypeValeurEditionProfesseur ValeurEdition;
};

// The content of the teacher list shown (one at a time).
extern TypeContenuListeProfesseurs ContenuListeProfesseurs;
// The print's content while a print sorts it (TrierListeProfesseurs on list 1), nil otherwise.
extern TypeContenuListeProfesseurs* ContenuImpressionProfesseurs;

// ---- Columns -----------------------------------------------------------------------------------------

using TRoutineTexteProfesseur = std::string (*)();
using TRoutineValeurProfesseur = int32_t (*)();
using TRoutineVideProfesseur = bool (*)();
using TRoutineEditionProfesseur = bool (*)(TypeContenuListeProfesseurs& contenu);

// How a teacher cell reads (for the teacher the row model has made current) and is edited.
struct TypeContenuColonneProfesseur {
    int16_t Alignement = 0; // 0 left, 1 centred, 2 right
    TRoutineTexteProfesseur Texte = nullptr;
    TRoutineValeurProfesseur Valeur = nullptr;
    TRoutineVideProfesseur Vide = nullptr;
    TRoutineEditionProfesseur Creation = nullptr;
    TRoutineEditionProfesseur Modification = nullptr;
    uint8_t Edition = 0; // 0 never edited, 1 text in the cell, other: the column's own editor
    uint8_t LongueurMax = 0;
    uint8_t Obligatoire = 0;
};

// The teacher list windows, each declaring the columns its view of a row names.
namespace VueProfesseurs {
constexpr size_t Donnees = 0, Services = 1, Absences = 2, Nombre = 3;
}

// One teacher column: its stored name, titles and widths, its cell, its default print position in the
// services workgroup (0: not printed there by default) and how each teacher window declares it.
struct TypeColonneProfesseur : TColonneListe, TypeContenuColonneProfesseur {
    uint8_t PositionImpressionServices = 0;
    std::array<TVueColonne, VueProfesseurs::Nombre> Vues{};
};

// The empty test of the numeric columns: a zero stays a value.
bool ColonneJamaisVide();

// The teacher columns, one row a column in the order of the stored names; index = the column's index.
const std::vector<TypeColonneProfesseur>& ColonnesProfesseurs();
void InitialiserColonnesProfesseurs();
// A column at the end of the teacher table while it lives (a test's own column); the column definitions
// take it when they are made again.
class TColonneProfesseurAjoutee {
public:
    explicit TColonneProfesseurAjoutee(const TypeColonneProfesseur& colonne);
    ~TColonneProfesseurAjoutee();
    TColonneProfesseurAjoutee(const TColonneProfesseurAjoutee&) = delete;
    TColonneProfesseurAjoutee& operator=(const TColonneProfesseurAjoutee&) = delete;
};

// The row model of the teacher lists: a cell answered by the teacher's record number. It makes the teacher,
// its information record and its statistics current for the column's routine and puts every cursor back.
struct TCelluleProfesseur {
    std::string Texte;
    bool Vide = false;
};
struct TCleTriProfesseur {
    std::string Texte;
    int32_t Valeur = 0; // a missing value sorts last
    bool Trouve = false; // false: no such teacher
};
class TModeleLignesProfesseurs {
public:
    std::string Texte(uint32_t professeur, uint8_t colonne) const;
    TCelluleProfesseur Cellule(uint32_t professeur, uint8_t colonne) const;
    TCleTriProfesseur CleTri(uint32_t professeur, uint8_t colonne) const;
    bool Vide(uint32_t professeur, uint8_t colonne) const;
    // The councils of the chosen session (all, marked; false without one) and the meeting occupation rate.
    bool Conseils(uint32_t professeur, uint32_t& total, uint32_t& marques) const;
    int32_t TauxRencontre(uint32_t professeur) const;
    // The colour: false when the cell takes the edited columns' background rather than the list's.
    bool FondNormal(uint8_t colonne, uint8_t source) const;
    // How the column is edited; null for an unknown column.
    const TypeColonneProfesseur* Editeur(uint8_t colonne) const;
};
const TModeleLignesProfesseurs& ModeleLignesProfesseurs();

// Text of a column for the teacher of the content's current row (seek: made current first, every cursor
// put back after); the text routine, else the decimal value, else empty.
std::string TexteCelluleProfesseur(TypeContenuListeProfesseurs& contenu, uint8_t colonne, bool chercher);
std::string TexteCelluleProfesseurALaPosition(TypeContenuListeProfesseurs& contenu, uint32_t position,
                                              uint8_t colonne);
int32_t ValeurTriCelluleProfesseur(TypeContenuListeProfesseurs& contenu, uint8_t colonne, bool chercher);
bool CelluleProfesseurVide(TypeContenuListeProfesseurs& contenu, uint8_t colonne, bool chercher);
// False for columns 30 and 31 in the absences workgroup's context, and for an edited column unless the
// content asks for the plain background everywhere (0x20).
bool FondNormalColonneProfesseur(const TypeContenuListeProfesseurs& contenu, uint8_t colonne);

// Figures of drawn columns, for the window side.
// Councils of the teacher in the session chosen for the display: false when it has none.
bool ConseilsProfesseurCourant(uint32_t& total, uint32_t& marques);
// The occupation rate in the current meeting session; 2147483647 when no slot can be attended.
int32_t TauxRencontreProfesseurCourant();
std::string TexteTauxRencontre(int32_t taux);
// Half-days shown in days: "3" for 6, "3" + decimal separator + "5" for 7.
std::string TexteDemiJourneesEnJours(uint32_t demiJournees);

// ---- Content ------------------------------------------------------------------------------------------

uint8_t NormaliserSourceProfesseurs(uint8_t source);
void RemplirContenuListeProfesseurs(TypeContenuListeProfesseurs& contenu, uint8_t colonne, uint8_t source);
void LibererContenuListeProfesseurs(TypeContenuListeProfesseurs& contenu);
void FixerTriContenuListeProfesseurs(TypeContenuListeProfesseurs& contenu, uint8_t colonne);
void AjouterLigneProfesseurCourant(TypeContenuListeProfesseurs& contenu);
void VerifierContenuListeProfesseurs(TypeContenuListeProfesseurs& contenu);
void CopierContenuListeProfesseurs(const TypeContenuListeProfesseurs& contenu, TypeContenuListeProfesseurs& copie);
void MarquerLignesNouvellesProfesseurs(TypeContenuListeProfesseurs& contenu);
void ReclasserListeProfesseurs();
uint32_t NombreLignesProfesseurs(const TypeContenuListeProfesseurs& contenu);
// The teacher of a display position (1-based); 0 when there is none.
uint32_t ProfesseurALaPosition(const TypeContenuListeProfesseurs& contenu, uint32_t position);
// The display position of a teacher's row; 0 without row.
uint32_t PositionDuProfesseur(const TypeContenuListeProfesseurs& contenu, uint32_t professeur);

// The teacher table, its information table and the resource statistics kept as they were.
class GardePointeursProfesseurs : public TGardeArticlesCourants {
public:
    GardePointeursProfesseurs();
};

bool AccederProfesseurLigneCourante(TypeContenuListeProfesseurs& contenu);
bool AccederProfesseurDeLigne(TypeContenuListeProfesseurs& contenu, uint32_t position);
uint32_t PositionTexteListeProfesseurs(std::string_view texte);
std::string LibelleSelectionProfesseurs(const TListeCardinaux& selection);
bool CreationProfesseurPermise();

// ---- The current teacher (the windows read him again by number after a dialog) --------------------------

// The current teacher, 0 without one.
uint32_t ProfesseurCourant();
// The teacher made current; false, and none current, without such a teacher (0 included).
bool RendreProfesseurCourant(uint32_t professeur);
// The same with his information record found (false without one).
bool RendreProfesseurCourantAvecInfos(uint32_t professeur);
// The first teacher of the list's selection made current, with his information record; without a selection
// the current teacher's. False without a teacher or without a record.
bool RendreCourantPremierProfesseurSelectionne(const TListeCardinaux& selection);
// The teachers of a selection; the current teacher without one (none without a current teacher).
std::vector<uint32_t> ProfesseursSelectionnesOuCourant(const TListeCardinaux& selection);
// The information records of the teachers (made when missing) added to a sorted list, the current teacher kept.
void InfosDesProfesseurs(const std::vector<uint32_t>& professeurs, TListeCardinaux& infos);

// ---- Extraction ---------------------------------------------------------------------------------------

bool ExtraireProfesseurCourant(bool extrait);
bool ExtraireProfesseur(uint32_t professeur, bool extrait);
// 0 all; 1 extracted = selected; 2 extracted and not selected; 3 extracted or selected.
void ExtraireProfesseurs(uint8_t mode);

// What the teacher lists reach of the windows and of later subsystems.
struct CrochetsListeProfesseurs {
    // The teachers entry's first (1) or second (2) list of the selections by genre.
    std::function<void(uint8_t liste, TListeCardinaux& selection)> Selection;
    VOK_PAR_INTERFACE(Selection, "lists/ui/WinAffProfesseur", "la liste des professeurs");
    // The teachers of the meetings of the current session (of the chosen class when one is).
    std::function<void(TListeCardinaux& professeurs)> ProfesseursRencontres;
    // The teacher's room in the current meeting session, and its occupation rate there.
    std::function<std::string(uint32_t professeur)> SalleRencontre;
    std::function<int32_t(uint32_t professeur)> TauxRencontre;
    // The councils of the teacher in the chosen session: all and marked; false without one.
    std::function<bool(uint32_t professeur, uint32_t& total, uint32_t& marques)> Conseils;
    // The GEP teacher matched to the teacher: surname or first name; empty without match.
    std::function<std::string(uint32_t professeur, bool prenom)> NomProfesseurGEP;
    VOK_PAR_INTERFACE(NomProfesseurGEP, "exchange/gep/ui/FicheListeGEPProfesseurs", "les correspondances GEP");
    // The family the current column context uses for teachers (0 none).
    std::function<uint32_t()> FamilleDuContexte;
    VOK_PAR_INTERFACE(FamilleDuContexte, "lists/ui/FicChoixFamille", "le choix des familles");
    // The publication value of the teacher.
    std::function<int32_t(uint32_t professeur)> ValeurPublication;
};
VOK_CROCHETS(CrochetsListeProfesseurs, Selection, ProfesseursRencontres, SalleRencontre,
             TauxRencontre, Conseils, NomProfesseurGEP, FamilleDuContexte, ValeurPublication);
CrochetsListeProfesseurs& CrochetsDeLaListeProfesseurs();

// The teacher's overtime (weighted occupation, out-of-class activities and discharge beyond its service) as a
// duration; empty when the record is missing. Keeps the table's position.
std::string TexteHSAProfesseur(uint32_t professeur);
// The teacher's overtime (days): weighted courses, AHE and discharge less the service; 0 for no teacher.
double HSAProfesseur(uint32_t professeur);

// The column table and the teacher entry of the sorters.
void InscrireWinAffProfesseur();
