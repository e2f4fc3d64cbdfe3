#pragma once

// The meeting sheet: the floating window that describes the meetings of the selection context, how many, their
// cumulated length, the day and start of a single placed one with its state, and the subjects, teachers,
// students, guardians and rooms they involve, each counted. Opened from a grid block, its rows take the colours
// of the calculator's diagnostics at the block's place. From it the user gives another subject to the current
// meetings of one subject. One sheet lives with the meetings workgroup, made on its first entry.

#include "controls/forms/QxSkinForm.h"
#include "framework/services/UtilitairesCouleur.h"

#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtGui/QImage>

#include <cstdint>
#include <string>

class QLabel;
class TBlocRencontre;
class TBlocShapeRencontre;
class TQxFlatBoutonImage;
class TQxMultiListes;
class TQxPanelArrondi;
class TSelectionRencontres;

// The title for n meetings: "n rencontre(s)", empty for none.
std::string TitreFicheRencontre(uint32_t nombre);
// The length shown for n meetings: below an hour the minutes and " mn", else hours and minutes; "Durée cumulée"
// before it for several.
std::string TexteDureeFicheRencontre(uint32_t nombre, int32_t duree);
// " - day - start" of a placed meeting, empty for one that is not.
std::string TexteDateFicheRencontre(uint32_t rencontre);
// The text of an item of a section (SectionRencontre), and its hint.
std::string TexteElementFicheRencontre(uint8_t section, uint32_t objet);
std::string ConseilElementFicheRencontre(uint8_t section, uint32_t objet);

// What the calculator's diagnostics at a place give an item's row.
struct TMarquesElementFicheRencontre {
    // The item's text in orange; a red lock before the count column.
    bool Orange = false;
    bool Verrou = false;
    // The square of the count column (0: none), and the picture telling that the gap between two meetings of
    // the resource is not kept.
    TColor Carre = 0;
    bool Ecart = false;
};
TMarquesElementFicheRencontre MarquesElementFicheRencontre(uint8_t section, uint32_t objet, int32_t place);

// The colours of the hint a row drags: over the sheet's lists, over the grid, elsewhere.
void CouleursFantomeFicheRencontre(bool surListes, bool surGrille, TColor& fond, TColor& texte);

class TFicheRencontre : public TQxFicheRubrique {
    Q_OBJECT

public:
    explicit TFicheRencontre(QWidget* parent = nullptr);
    ~TFicheRencontre() override;

    QLabel* LabelTitre = nullptr;
    TQxFlatBoutonImage* BoutonFermer = nullptr;
    QLabel* ImageEtatRencontre = nullptr;
    TQxMultiListes* MultiListes = nullptr;
    TQxPanelArrondi* PanelLegendeInfos = nullptr;
    QLabel* LabelDuree = nullptr;

    // Hidden, its lists' selections emptied and its header written; with meetings, the lists sized to the
    // sections and the sheet shown again when it was.
    void Afficher(const TSelectionRencontres& contexte);
    // Only while a redraw is asked: hidden, the selected item forgotten; then, when the context holds meetings
    // or `garderCachee` is off, sized, written and shown. The request is cleared.
    void Rafraichir(const TSelectionRencontres& contexte, bool garderCachee);
    void MettreAJourEntete(const TSelectionRencontres& contexte);
    void RafraichirListes();
    void AutoriserEdition(bool autoriser);
    bool EditionAutorisee() const { return FEdition; }
    // The selection block of a grid the sheet comes from (null: none).
    void FixerBloc(TBlocRencontre* bloc);
    TBlocRencontre* Bloc() const;
    // The absolute start of the block's place; -1 without block.
    int32_t PlaceDuBloc() const;
    int32_t LargeurLibelleDuree() const;
    // Moved aside from the first current meeting's cell of the meetings grid.
    void Placer();
    // The subject of a row of the subjects' list (from 1, after its title) given to the current meetings of
    // that subject, once the user chose it.
    void ChangerMatiere(int32_t ligne);
    // The item of a list's row (list 1 to 5, row from 0, the title's); 0 for the title or none.
    uint32_t ObjetDeLigne(int32_t liste, int32_t ligne) const;
    uint8_t SectionSelectionnee() const { return FSectionSelectionnee; }
    uint32_t ObjetSelectionne() const { return FObjetSelectionne; }
    void SelectionnerLigne(int32_t liste, int32_t ligne);

    int32_t HauteurMinimale() const { return FHauteurMinimale; }
    int32_t LargeurCalculee() const { return FLargeur; }

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void DimensionnerListes(const TSelectionRencontres& contexte);
    void CalculerTailles();
    void Disposer();

    QPointer<TBlocShapeRencontre> FBloc;
    QImage FImageEcart;
    uint8_t FSectionSelectionnee = 0;
    uint32_t FObjetSelectionne = 0;
    bool FEdition = true;
    bool FDisposition = false;
    bool FPlacee = false;
    int32_t FLargeurElement = 106;
    int32_t FLargeur = 275;
    int32_t FHauteurMinimale = 120;
};

// The sheet of the meetings workgroup; null before its first entry and once freed.
TFicheRencontre* FicheRencontre();

// The sheet's class for the workgroup and the grids' hooks.
void InscrireFicheRencontre();
