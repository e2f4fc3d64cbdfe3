#pragma once

// The list-window class of the meetings of the current session (TCustomFicheListeRencontres): the rows of the
// meetings' row table (meetings/LignesRencontres.h) filled and sorted as the display's sort column says, the
// selection read and written by meeting, the counts, the cells drawn by column (the texts, the state and wish
// pictures, the state's colour) and the in-place changes of the duration, the subject and the priority. The
// concrete list windows (the meetings list of the meetings workgroup, the meetings display) derive from it and add
// their columns, whose numbers are those of ColonneRencontre. Also the genre entries 11 and 12 of the main window
// and what the meetings' core reads of it.

#include "lists/ui/FicheListeGenre.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class QImage;
class QRect;
class TQxSkinListe;
class TVokStringList;
enum class TypeToucheDeValidation : uint8_t;

// The kind of every meetings list: genre 12, the stored sort column of the meetings list display by the current
// genre, the row table's fill and rows, the meeting of a row and the row of a meeting, the meetings of the base
// for the total.
const TGenreFicheListe& GenreFicheRencontres();

class TCustomFicheListeRencontres : public TFicheListeGenre {
public:
    explicit TCustomFicheListeRencontres(const TGenreFicheListe& genre = GenreFicheRencontres(),
                                         QWidget* parent = nullptr);

    // True when the meeting has a row (it is then both outputs); the meetings table left on the meeting either way.
    bool LocaliserElement(uint32_t element, uint32_t& premiereRessource, uint8_t& premierGenre,
                          uint32_t& derniereRessource, uint8_t& dernierGenre) override;
    // The meetings of the base (every session), the rows, the selected rows.
    void Compteurs(int32_t& total, int32_t& affiches, int32_t& selectionnes) override;
};

// A data row's cell of a column (ColonneRencontre): its text in the state's colour, or its picture centred, on the
// list's background unless selected or consulted.
void DessinerCelluleRencontre(TVokStringList* liste, uint8_t colonne, int32_t ligne, QRect& rect, uint8_t etat);
// A picture of the meetings' cells, loaded once.
const QImage& ImageRencontre(const std::string& nom);
// A column of a meetings list: its name and width, its hint's key, the title over both title rows (or the group's
// over it and its partner, with its own `SousTitre` below), its number in ColonneRencontre.
struct TColonneListeRencontre {
    const char* Nom;
    int32_t Largeur;
    const char* Conseil;
    const char* Titre;
    const char* SousTitre;
    uint8_t Colonne;
};
// The columns put into the list with the meetings' cells, the entries of the columns `saisissable` lets.
void DeclarerColonnesListeRencontre(TQxSkinListe& liste, std::span<const TColonneListeRencontre> colonnes,
                                    bool (*saisissable)(uint8_t colonne));
// The hint of a data row's cell of the named column: the wish's text, the teacher's full name, the student, the
// guardians shown, the subject's label, the room, the two wishes of the priority, the reason of a failure.
std::string HintCelluleRencontre(const std::string& colonne, uint32_t ligne);

// The in-place change of a cell: the duration typed (refused outside 3..30 or beyond what the place allows), the
// subject chosen and confirmed, the priority of the current meetings; nothing in consultation mode.
void SaisirCelluleRencontre(TVokStringList* liste, uint8_t colonne, int32_t colonneGrille, int32_t ligne,
                            TypeToucheDeValidation& finale, bool& continuer);

// The genre entry of a meetings grid kind: 1, 2, 3, 4 use the entries 10, 2, 4, 12; 0 for another.
uint8_t IndiceSelectionTypeGrilleRencontre(uint8_t type);
// The grid kind kept, and the resource made the only element of both selections of the kind's genre entry.
void SelectionnerRessourceGrilleRencontre(uint8_t type, uint32_t ressource);
uint8_t TypeGrilleRencontre();
// The selection of the genre entry made these elements, its display told.
void SelectionnerElementsDuGenre(uint8_t genre, const std::vector<uint32_t>& elements);

// The genre entries 11 and 12 (an element locates itself), the main window's genre and selections as the meetings'
// core reads them, and the display state of the program's start.
void InscrireWinAffRencontreInterface();
