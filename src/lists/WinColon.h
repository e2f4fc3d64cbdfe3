#pragma once

// The column definitions of every list, on screen and in print: one process-wide record table keyed by
// context (the workgroup showing the list, 1 to 9), list kind (even: screen; the next odd: print) and
// column name. Windows read the definitions of their context and kind when they lay out their columns
// and write back the user's choices; the whole table goes to the user's preferences file. Which columns
// a list offers at all is recomputed from the open base by the rules of ConstruireTableColonnes.

#include "framework/base/Crochets.h"
#include "lists/ColonnesListe.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TBinaryFormatterWithSize;

// The definition record, 132 bytes, stored byte for byte (little-endian) in the preferences file.
#pragma pack(push, 1)
struct TDefinitionColonne {
    uint8_t Contexte;
    uint8_t Impression; // the low bit of the kind: 0 screen, 1 print
    uint8_t GenreListe;
    uint8_t Nom[31];        // length byte and up to 30 characters
    uint8_t Options;        // OptionsColonne bits
    uint8_t TitreCourt[9];  // length byte and up to 8 characters
    uint8_t TitreLong[41];  // length byte and up to 40 characters
    uint8_t Reserve[3];
    uint32_t Position;      // 0 for the dummy column
    uint32_t Largeurs[10];  // screen widths of the width classes 1 to 7, two zeros, the print width
};
#pragma pack(pop)
static_assert(sizeof(TDefinitionColonne) == 132);
static_assert(offsetof(TDefinitionColonne, Options) == 34 && offsetof(TDefinitionColonne, TitreCourt) == 35 &&
              offsetof(TDefinitionColonne, TitreLong) == 44 && offsetof(TDefinitionColonne, Position) == 88 &&
              offsetof(TDefinitionColonne, Largeurs) == 92);

namespace OptionsColonne {
constexpr uint8_t Proposee = 1, Affichee = 2, Triable = 4, Creee = 8, Toutes = 15;
}

// The list kinds of the screen lists; the printed list of each is the next odd kind.
namespace GenreListeColonnes {
constexpr uint8_t Cours = 0, Matieres = 2, Professeurs = 4, Groupes = 6, Classes = 8, Eleves = 10, MEF = 12,
                  Salles = 14, ServicesClasse = 16, Poles = 26, ClassesPrev = 28, Responsables = 30;
}

constexpr size_t TailleDefinitionColonne = sizeof(TDefinitionColonne);
constexpr uint8_t NombreContextesColonnes = 9;
constexpr size_t LongueurMaxNomColonne = 30;
constexpr uint32_t IndexColonnesCle = 1, IndexColonnesPosition = 2, IndexColonnesImpression = 3;

// What the lists of the window side do when a rule changes what they offer; unset members do nothing.
struct CrochetsColonnes {
    // The id of the current workgroup, the context of the lists it shows.
    std::function<uint8_t()> ContexteCourant;
    VOK_PAR_INTERFACE(ContexteCourant, "shell/workgroups/GroupesDeTravailVOK", "les groupes de travail");
    // The display width class (1 to 7) of the main window's display area; 1 while unset.
    std::function<uint8_t()> ClasseLargeur;
    VOK_PAR_INTERFACE(ClasseLargeur, "shell/workgroups/GroupesDeTravailVOK", "les groupes de travail");
    // The statistics modes of the teacher and class lists applied to their column definitions.
    std::function<void()> AppliquerModesStatistiques;
    VOK_PAR_INTERFACE(AppliquerModesStatistiques, "lists/ui/RoutinesColonnes", "les routines de colonnes des listes");
    // An open room list shows "ColSalleSite" or not, and the open site list "ColNomSite", by multi-site.
    std::function<void(bool multiSite)> AppliquerSitesAuxListes;
    VOK_PAR_INTERFACE(AppliquerSitesAuxListes, "lists/ui/FicheAffichageEnListe", "les fenêtres de listes");
    // The summary of courses not assured, while shown, shows its site column by the base's site setting.
    std::function<void()> AppliquerSitesAuResumeAbsences;
    VOK_PAR_INTERFACE(AppliquerSitesAuResumeAbsences, "absences/ui/FicheResumeAbsence", "le résumé des absences");
    // The current display laid out again (its genre, or the shell's pending flag, asks for it).
    std::function<void()> RedisposerAffichageCourant;
    VOK_PAR_INTERFACE(RedisposerAffichageCourant, "lists/ui/FicheAffichageEnListe", "les fenêtres de listes");
    // The list window of the current display refreshed when the display shows one of the genres
    // (display genres: 3 classes, 5 groups, 7 courses).
    std::function<void(const std::vector<uint8_t>& genres)> ActualiserListeSiAffichee;
    VOK_PAR_INTERFACE(ActualiserListeSiAffichee, "lists/ui/FicheAffichageEnListe", "les fenêtres de listes");
    // The default order of the school-life teacher list applied to the teacher list of context 4.
    std::function<void()> OrdreListeVieScolaire;
    VOK_PAR_INTERFACE(OrdreListeVieScolaire, "lists/ui/FicheListeVSProfesseurs", "la liste des fiches de service");
};
VOK_CROCHETS(CrochetsColonnes, ContexteCourant, ClasseLargeur, AppliquerModesStatistiques, AppliquerSitesAuxListes,
             AppliquerSitesAuResumeAbsences, RedisposerAffichageCourant, ActualiserListeSiAffichee, OrdreListeVieScolaire);
CrochetsColonnes& CrochetsDesColonnes();

// ---- Table life and lookup -------------------------------------------------------------------------

// The table's work record (its handle), or null while there is none.
TDefinitionColonne* TableColonnes();
// Frees any table, creates an empty one, and with defaults fills it (3,456 definitions).
void CreerTableColonnes(bool avecDefauts);
void DetruireTableColonnes();
// Seeks (context, kind, name cut to 30 characters) through index 1; true makes it the current record.
bool ChercherDefinitionColonne(uint8_t contexte, uint8_t genreListe, std::string_view nom);
// The definition sought as above, `changer` run on the current record and the definition written; false,
// nothing written, without it or when `changer` answers false. The table's cursor stays on it.
bool ModifierDefinitionColonne(uint8_t contexte, uint8_t genreListe, std::string_view nom,
                               const std::function<bool(TDefinitionColonne&)>& changer);
// The same on the definition of a record number.
bool ModifierDefinitionColonneNumero(uint32_t numero, const std::function<void(TDefinitionColonne&)>& changer);
// The definitions of a list kind in a context, walked through an index (0 record order, IndexColonnesPosition
// position order), each made current and given with its record number; a false answer ends the walk.
void ParcourirDefinitionsDuGenre(uint8_t contexte, uint8_t genreListe, int32_t index,
                                 const std::function<bool(const TDefinitionColonne&, uint32_t numero)>& routine);
// The kind's definitions of a context from the one sought (by name) on, in position order while they are the
// kind's: what a window that lays its columns out reads.
void ParcourirDefinitionsDepuis(uint8_t contexte, uint8_t genreListe, std::string_view nom,
                                const std::function<void(const TDefinitionColonne&)>& routine);
// The current definition's record number (0: none); a definition made current again by number (false for 0
// or a free record).
uint32_t DefinitionColonneCourante();
bool RevenirADefinitionColonne(uint32_t numero);
// A new definition written from the current record as `remplir` sets it, or a record deleted.
bool AjouterDefinitionColonne(const std::function<void(TDefinitionColonne&)>& remplir);
bool SupprimerDefinitionColonne(uint32_t numero);
// In context ContexteForce (the current workgroup when 0): sets or clears the mask's bits of the
// definition's options and writes it; false, changing nothing, when it does not exist.
bool ModifierDrapeauColonne(uint8_t genreListe, std::string_view nom, bool actif, uint8_t masque);
// Stands for the current workgroup in ModifierDrapeauColonne while non-zero.
extern uint8_t ContexteForce;
// The current workgroup (1 to 9) whose displays show the lists; 3 while the shell does not tell.
uint8_t ContexteCourantColonnes();

// The columns a list or a list print may never leave out (the column choosers add their own to them).
extern const std::array<std::string_view, 18> ColonnesObligatoires;
bool EstColonneObligatoire(std::string_view nom);

// The text fields of the current definition, in UTF-8.
std::string NomColonne(const TDefinitionColonne& d);
std::string TitreCourtColonne(const TDefinitionColonne& d);
std::string TitreLongColonne(const TDefinitionColonne& d);
// The entry of Largeurs for the current display width class.
size_t IndiceLargeurCourante();

// ---- Names ----------------------------------------------------------------------------------------

// What the definitions take of a column that its kind's own column table gives (the teachers', the
// students', the guardians'): entered by the unit that owns that table, in the table's order; the table of
// definitions is made again with them.
struct TColonneDefinie {
    std::string_view Nom{};
    TTitresColonne Titres{};
    TLargeursColonne Largeurs = LargeursColonneCommunes;
    // The default position in the printed list of the services workgroup (0: not printed there by default).
    uint32_t PositionImpressionServices = 0;
};
void InscrireColonnesDuGenre(uint8_t genreListe, std::vector<TColonneDefinie> colonnes);
// The same from a kind's column table (rooms, subjects, MEF: no print position of the services).
template <class Table>
void InscrireTableColonnesDuGenre(uint8_t genreListe, const Table& table)
{
    std::vector<TColonneDefinie> colonnes;
    for (const auto& c : table)
        colonnes.push_back({c.Nom, c.Titres, c.Largeurs, 0});
    InscrireColonnesDuGenre(genreListe, std::move(colonnes));
}

// The column names of a list kind (either of its pair), index 0 the dummy column; empty for other kinds.
const std::vector<std::string_view>& NomsColonnes(uint8_t genreListe);
// The index of a name in its kind's table (first 30 characters, compared exactly); 0 when unknown.
uint8_t IndiceColonneCours(std::string_view nom);
uint8_t IndiceColonneMatieres(std::string_view nom);
uint8_t IndiceColonneMEF(std::string_view nom);
uint8_t IndiceColonneProfesseurs(std::string_view nom);
uint8_t IndiceColonneClasses(std::string_view nom);
uint8_t IndiceColonneEleves(std::string_view nom);
uint8_t IndiceColonneGroupes(std::string_view nom);
uint8_t IndiceColonneSalles(std::string_view nom);
uint8_t IndiceColonneResponsables(std::string_view nom);
uint8_t IndiceColonnePoles(std::string_view nom);
uint8_t IndiceColonneClassesPrev(std::string_view nom);
// The name at an index of a kind's table; the dummy column's when out of range.
std::string_view NomColonneDIndice(uint8_t genreListe, uint8_t indice);
const std::vector<std::string_view>& NomsColonnesPoles();

// The ten default widths of a column of a kind.
std::array<uint32_t, 10> LargeursParDefautColonne(uint8_t genreListe, uint8_t indice);
// Default positions in the printed course list and in the printed teacher list of a context.
uint32_t PositionImpressionCours(uint8_t indice);
uint32_t PositionImpressionProfesseur(uint8_t contexte, uint8_t indice);

// ---- Walks and snapshots ----------------------------------------------------------------------------

void EmpilerColonne();
void DepilerColonne();
void SauvegarderTableColonnes();
void RestaurerTableColonnes(bool restaurer);

// ---- Building and rules -------------------------------------------------------------------------------

void ConstruireTableColonnes();
void AppliquerRegleSites();
void AppliquerReglePeriodes();
void AppliquerRegleCalendriers();
void AppliquerRegleInterclasse();
void AppliquerRegleGroupesAGenerer(bool actif);
bool EstMultiSite();
// Bit c (1 to 9) of `contextes` chooses context c, 0 all; the list bits are those of MasqueListeColonnes.
void ReinitialiserColonnesEcran(uint16_t contextes, uint32_t listes);
void ReinitialiserColonnesImpression();

namespace MasqueListeColonnes {
constexpr uint32_t Matieres = 0x2, Professeurs = 0x4, Classes = 0x8, Eleves = 0x10, Groupes = 0x20, Salles = 0x40,
                   Cours = 0x80, MEF = 0x100, ServicesClasse = 0x200, Responsables = 0x20000;
}

// ---- Persistence ---------------------------------------------------------------------------------------

// The count then each definition in record order, each a sized block; nil writes nothing and succeeds.
bool EcrireColonnes(TBinaryFormatterWithSize* flux);
// Takes from each stored definition that exists only its shown bit, position and the widths of the
// current width class and of print; false when a block cannot be read. Nil succeeds.
bool LireColonnes(TBinaryFormatterWithSize* flux);
// The 132 bytes of a definition as stored, and back.
std::array<uint8_t, TailleDefinitionColonne> OctetsDefinitionColonne(const TDefinitionColonne& d);
TDefinitionColonne DefinitionColonneDOctets(const uint8_t* octets);

// The table with its defaults, its preferences block, the course-column access of the kernel's steps and
// the steps after loading and at a new base.
void InscrireColonnes();
