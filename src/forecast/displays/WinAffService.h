#pragma once

// What every column of the teacher and class service displays writes in its cells: texts, background and
// font colours (0x00BBGGRR), font style and pictures by name, read from the current service line and the
// dictionaries of WinServi; the needs of a discipline, the totals row, and expanding and collapsing groups
// of lines. The prints of these displays and the column export take the same texts.

#include "lists/ColonnesListe.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

struct TLigneService;

// In a namespace of their own: other units have text routines of the same names.
namespace AffService {

// Unit settings, reset at program start.
struct TReglagesAffService {
    uint8_t ChoixAffichagePonderation = 0; // 0 the weighting difference, else the weighting's label
    bool AvecBesoinsTRMD = false;
};
TReglagesAffService& ReglagesAffService();

enum class GenreLigneService : uint8_t { Discipline, Ressource, Matiere, Detail };
GenreLigneService GenreDeLigne(const TLigneService& ligne);

// ---- Texts of the current line -----------------------------------------------------------------------------
std::string TexteDisciplineLigne();
std::string TexteRessourcePrincipaleLigne();
// The part's name when the line is about a part of class; `texte` unchanged otherwise.
void TextePartieDeClasseLigne(std::string& texte);
std::string TexteRessourcesLigne();
std::string TexteCoursAvecLigne();
std::string TexteMatiereLigne();
std::string TexteModaliteLigne();
std::string TexteAlternanceLigne();
std::string TexteDureeLigne();
std::string TexteDureePondereeLigne();
std::string TexteDureeComplementaireLigne();
std::string TextePonderationLigne();
std::string TexteQuotiteLigne();
std::string TexteApportLigne();
std::string TexteHeuresEnPlusLigne();
std::string TexteHeuresEnMoinsLigne();
std::string TexteBesoinsLigne();
std::string TexteBesoinsTRMDLigne();
// The TRMD needs of the current discipline line (days).
double BesoinsTRMDLigne();

// ---- Totals row --------------------------------------------------------------------------------------------
std::string TexteTotalDuree();
std::string TexteTotalDureeComplementaire();
std::string TexteTotalQuotite();
std::string TexteTotalApport();
std::string TexteTotalEcart();
std::string TexteTotalHeuresEnPlus();
std::string TexteTotalHeuresEnMoins();
std::string TexteTotalEcartEtDuree();
std::string TexteTotalBesoins();
std::string TexteTotalBesoinsTRMD();

// ---- Drawing -----------------------------------------------------------------------------------------------
namespace StylePolice {
constexpr uint8_t Normal = 0, Gras = 1, Italique = 2;
}
uint8_t StylePoliceLigne();
// The seven colours of the list's skin (colours 0 to 6), 0x00BBGGRR.
using TJeuCouleursService = std::array<uint32_t, 7>;
// `courante`: the colour a selected cell keeps (the canvas's brush, the list font's colour).
uint32_t CouleurFondCellule(const TJeuCouleursService& jeu, bool selectionne, int32_t profondeur, uint32_t courante);
uint32_t CouleurPoliceCellule(const TJeuCouleursService& jeu, bool selectionne, int32_t profondeur, uint32_t courante);

namespace AlignementService {
constexpr uint8_t Gauche = 0, Centre = 1, Droite = 2;
}

// One cell as its draw routine makes it: margins 3 and 2.
struct TCelluleService {
    std::string Texte;
    std::string SecondTexte; // the discipline's label, drawn as the second part of a two-text cell
    bool DeuxTextes = false;
    uint8_t Alignement = AlignementService::Gauche;
    uint8_t Style = StylePolice::Normal;
    uint32_t Fond = 0, Police = 0;
    std::string Image; // a picture by name, empty for none
    uint8_t PositionImage = 0; // 0 right edge (2 in, 1 down), 1 right edge centred (3 in), 2 top-left
};

// A column of the displays, as the lists' columns: its key (its name and both its titles), its depth, its
// alignment.
struct TColonneService : TColonneListe {
    int32_t Profondeur = 0;
    uint8_t Alignement = 0;
};
// The columns of the teacher display (class display false), in order; the TRMD column only with
// AvecBesoinsTRMD.
std::vector<TColonneService> ColonnesServices(bool professeur);
// The current line's cell of the column of that key.
TCelluleService CelluleService(const std::string& cle, const TJeuCouleursService& jeu, bool selectionne,
                               uint32_t brosse, uint32_t policeListe);
// The text only, for the prints and the column export.
std::string TexteColonneService(const std::string& cle);
// The totals row of the teacher display: the column key and the text of its total (colour 5 behind).
struct TTotalService {
    const char* Cle;
    std::string (*Texte)();
};
const std::vector<TTotalService>& TotauxDesServices();

// Expands or collapses the group of the current line, which stays current; false for a detail line.
bool BasculerLigneService();

// ---- Row model ---------------------------------------------------------------------------------------------
// The rows of both service displays: the shown lines in display order. A data row's line (from 1; 0 beyond the
// shown lines), the data row of every shown line (made once for a walk over many), and a line's text and cell
// by column key, the line made current.
class TModeleLignesServices {
public:
    uint32_t NombreLignes() const;
    uint32_t LigneDeRang(uint32_t rang) const;
    std::unordered_map<uint32_t, uint32_t> RangsDesLignes() const;
    std::string Texte(uint32_t ligne, const std::string& cle) const;
    TCelluleService Cellule(uint32_t ligne, const std::string& cle, const TJeuCouleursService& jeu,
                            bool selectionne) const;
    // Each shown line in display order, made current (the prints' walk); the current line given back after.
    void PourChaqueLigne(const std::function<void(const TLigneService& ligne)>& routine) const;
};
const TModeleLignesServices& ModeleLignesServices();

} // namespace AffService
