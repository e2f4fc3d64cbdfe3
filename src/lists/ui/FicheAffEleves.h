#pragma once

// The display listing the students of what the current display selects (classes, parts of classes, groups
// through their components), or of the part the parts window designates, or of the group the group window
// shows. Students are added to the shown class or part from the creation row, taken out of it by deleting
// or dragging their row away, and moved to another part of their class by dropping the row on that part in
// the class list. While it is shown it stands as the students' list display.

#include "lists/ui/FicheAffichagePanneau.h"

#include "framework/base/Crochets.h"

#include <QtCore/QPoint>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMenu;
class QRect;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TVokStringList;
class IAffichageListe;

class TFicheAffEleves : public TFicheAffichagePanneau {
    Q_OBJECT

public:
    explicit TFicheAffEleves(QWidget* parent = nullptr);
    ~TFicheAffEleves() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;

    // The students of the rows in row order; the selected student (at most one).
    int32_t ElementsAffiches(std::vector<uint32_t>& elements) const;
    int32_t ElementsSelectionnes(std::vector<uint32_t>& elements) const;

    // The shown element: its resource (class of a part), itself, its genre (1 group, 2 class, 3 part).
    uint32_t RessourceAffichee() const { return FRessource; }
    uint32_t ElementAffiche() const { return FElement; }
    uint8_t GenreElementAffiche() const { return FGenreElement; }

    // The sort column (a ColonneEleve index) and the option rank an option column shows (1 to 3).
    static uint8_t& ColonneDeTri();
    static std::array<uint32_t, 3>& RangsOptions();
    void Trier();
    void ChoisirRangOption(int32_t colonneOption, uint32_t rang);
    // The texts of a student's cell and sort key for a ColonneEleve index.
    static std::string TexteCellule(uint32_t eleve, uint8_t colonne);
    static std::string CleTri(uint32_t eleve, uint8_t colonne);

    // The row's student removed from the shown class or part, or put into the part of the class list at the
    // screen point.
    void SupprimerOuDeposer(QPoint ecran);
    // The part of the class list under the screen point that may take the selected student; 0 when none.
    uint32_t CibleDepot(QPoint ecran) const;
    // The creation row: students chosen and put into the shown class or part.
    void AjouterEleves();

    TQxSkinListe* ListeEleve() const { return FListe; }
    TQxSkinPanel* PanelListeEleve() const { return FPanelListe; }
    TQxSkinPanelTitre* PanelTitreEleve() const { return FTitre; }
    uint32_t EleveSelectionne() const { return FEleveSelectionne; }

private:
    void DeclarerColonnes();
    void Remplir();
    void Disposer() override;
    void DessinerTitre(TVokStringList* liste, int32_t colonne, QRect& rect);
    void MenuOptions(int32_t x);
    bool LocaliserPremier(uint32_t code, uint32_t& ressource, uint32_t& element, uint8_t& genre) const;

    std::vector<uint32_t> FEleves;
    uint32_t FEleveSelectionne = 0;
    uint32_t FRessource = 0, FElement = 0;
    uint8_t FGenreListe = 0, FGenreElement = 0;
    int32_t FLigneCourante = 1;
    bool FGlisse = false;
    TQxSkinPanelTitre* FTitre = nullptr;
    TQxSkinPanel* FPanelListe = nullptr;
    TQxSkinListe* FListe = nullptr;
    QMenu* FMenuOptions = nullptr;
    std::shared_ptr<IAffichageListe> FInterface, FAffichagePrecedent;
};

// The shell's large-font flag; true while unset, as at start.
bool PolicesAgrandies();
// The creation-row caption of the resource lists: "WinAffRessourceAjouter" centred in bold navy.
void DessinerCreationRessource(TVokStringList* liste, int32_t colonne, int32_t ligne, QRect& rect, uint8_t etat);

// Set between the display's entry and exit.
bool FicheAffElevesAffichee();
TFicheAffEleves* FicheAffEleves();

// What the window reaches of later units.
struct CrochetsFicheAffEleves {
    // The list selection window of students, opened at a point with a title, for adding students to a class
    // (genre 2) or a part of class (genre 3): the chosen students; none when cancelled.
    std::function<std::vector<uint32_t>(QPoint position, const std::string& titre, uint8_t genre, uint32_t ressource)>
        ChoisirEleves;
    // The main screen's reference font has the larger size (12 points, as on a 96 dpi screen).
    std::function<bool()> PolicesAgrandies;
};
VOK_CROCHETS(CrochetsFicheAffEleves, ChoisirEleves, PolicesAgrandies);
CrochetsFicheAffEleves& CrochetsDeLaFicheAffEleves();

// Enters the display class.
void InscrireFicheAffEleves();
