#pragma once

// The council list of the sessions window: the extracted councils of the current session, one row each in the
// order of their sort values, which follow the chosen column; the colour, the duration and the closing date
// edited in place; the selection kept in step with the planning's. The adapter offers it to the shell as the
// list display of the councils and carries the councils' commands of the main menu. The prints read the sort
// column, the sort values and the kept selection.

#include "lists/ui/FicheListeGenre.h"
#include "lists/ui/WinCustomFicheListe.h"

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class TQxSkinListe;
class TQxSkinPanelTitre;

// The sort column of the council list (a column name, "2" at start), and the sort value of the current council
// for it (2147483647 where the column gives none, which sorts last).
const std::string& ColonneTriConseils();
void ModifierColonneTriConseils(std::string_view nom);
constexpr uint32_t SansValeurTriConseil = 2147483647;
uint32_t ValeurTriConseilCourant();
// Every extracted council of the current session given its sort value (not a change of the base).
void RecalculerValeursTri();
// The councils of the list's selected rows added (sorted, once each); nothing without a selected row. Those
// councils selected again at their rows.
void SauverSelectionConseils(std::vector<uint32_t>& conseils);
void RestaurerSelectionConseils(const std::vector<uint32_t>& conseils);

// Columns of the council list (by their number there: 2 class, 3 state, 6 duration, 8 president, 9 room) declared
// on another list of councils under a name, width and hint of its own, drawn alike and not edited.
struct TColonneDeConseils {
    const char* Nom;
    uint8_t Colonne;
    int32_t Largeur;
    const char* Conseil;
};
void DeclarerColonnesDeConseils(TQxSkinListe& liste, std::initializer_list<TColonneDeConseils> colonnes,
                                std::function<uint32_t(uint32_t ligne)> conseilDeLigne);
// The list kind under which the council list's column widths are stored, and its columns' widths by width class
// (1 to 10), in column order ("1" to "9").
constexpr uint8_t GenreColonnesConseils = 18;
std::vector<std::array<uint32_t, 10>> LargeursColonnesConseils();

// The councils made the planning's selection (the sheets and the planning shown following it).
void SelectionnerConseilsDuPlanning(const std::vector<uint32_t>& conseils);

// The list of councils under the sessions.
class TListeConseilsSession : public TListeFiche {
public:
    explicit TListeConseilsSession(QWidget* parent);

    TQxSkinPanelTitre* Titre() const { return FTitre; }
    // The councils of the rows, in row order; a data row's council (from 1; 0 outside), a council's row (0: none).
    const std::vector<uint32_t>& Lignes() const { return FLignes; }
    uint32_t ConseilDeLigne(uint32_t ligne) const;
    uint32_t LigneDeConseil(uint32_t conseil) const;
    // The rows read again from the sort values, the planning's selection shown; with `appliquer` the list's
    // selection given to the planning.
    void Rafraichir(int32_t mode, bool appliquer);
    // The rows of the councils of the current session that it shows selected (only the first one in a single
    // selection list).
    void EcrireSelection(const std::vector<uint32_t>& conseils);
    std::vector<uint32_t> ConseilsSelectionnes() const;
    // The list sorted on its first sort key, the same councils selected.
    void TrierSurColonne();
    // The first council (in row order) whose class name starts with the text; its row, 0 when none.
    uint32_t LigneTapee(std::string_view texte) const;
    // "extracted / all" of the current session.
    static std::string TexteExtraction();
    void DeclarerColonnes();
    void Disposer(const QRect& zone);
    void AutoriserMultiSelection(bool multiple);
    // The in-place edits (columns 1, 6 and 7).
    void Saisir(TVokStringList* liste, uint8_t colonne, int32_t colonneGrille, int32_t ligne, bool& continuer);

private:
    void LireLignes();
    void AfficherInfos();

    TQxSkinPanelTitre* FTitre = nullptr;
    std::vector<uint32_t> FLignes;
    uint32_t FSessionTriee = 0;
    bool FMultiple = true;
};

// What the main menu asks of the council list display.
class ICommandesConseils {
public:
    virtual ~ICommandesConseils() = default;
    virtual void AjouterConseils() = 0;
    virtual void DupliquerSession() = 0;
    virtual void ModifierCouleur() = 0;
};

// What the adapter asks of the window that holds the list: its sizing and its buttons.
struct TFenetreListeConseils {
    std::function<void(const TypeTailleAffichage& tailles, TRectangleAffichage& rectangle)> Dimensionner;
    std::function<void()> AjouterConseils, DupliquerSession;
};

// The council list as the shell's list display of the councils.
class TAffichageListeConseils : public TCustomFicheListe, public ICommandesConseils {
public:
    TAffichageListeConseils(TFenetreListeConseils fenetre, TListeConseilsSession& liste);

    TQxSkinListe* Liste() override;
    void DimensionnerColonnes(const TypeTailleAffichage& tailles, TRectangleAffichage& rectangle) override;
    void LireSelection(TListeCardinaux& selection) override;
    void EcrireSelection(const TListeCardinaux& selection) override;
    void Actualiser(bool argument) override;
    int32_t ElementsAffiches(std::vector<uint32_t>& elements) override;
    int32_t TousLesElements(std::vector<uint32_t>& elements) override;
    int32_t ElementsSelectionnes(std::vector<uint32_t>& elements) override;

    void AjouterConseils() override;
    void DupliquerSession() override;
    void ModifierCouleur() override;

private:
    TFenetreListeConseils FFenetre;
    TListeConseilsSession& FListeConseils;
};

// The council list shown (null when none).
TListeConseilsSession* ListeConseilsAffichee();
void FixerListeConseilsAffichee(TListeConseilsSession* liste);

void InscrireAffichageListeConseils();
