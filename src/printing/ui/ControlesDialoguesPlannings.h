#pragma once

#include "controls/gfx/TexteTraduit.h"

#include <QtCore/QPoint>
#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <functional>
#include <tuple>

class QLabel;
class QWidget;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TPanneauImprimante;
class TQxbsSkinEdit;
class TQxbsSkinPageControl;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinPanel;
class TQxSkinRadioButton;
class TQxCustomCBRB;
class TVisualisation;

// The controls the planning print dialogs lay out by hand, at their places in pixels, with their captions
// from the dictionary; and the reading of their centimetre edits and number lists.

// The caption of a group box: one space before and after the text.
QString TexteEncadre(const char* cle);
QLabel* EtiquetteDialogue(QWidget* parent, const char* cle, int x, int y, int largeur = 120);
// The list prints' label: a text at its place, as wide as it (or as given), its height the font's.
QLabel* LibelleAjuste(QWidget* parent, const QString& texte, int x, int y, int largeur = 0);
TQxSkinGroupBox* GroupeDialogue(QWidget* parent, const char* cle, int x, int y, int largeur, int hauteur);
// A list of the numbers from `premier` to `dernier` (none when `dernier` is below `premier`).
TQxbsSkinComboBox* ListeDialogue(QWidget* parent, int x, int y, int largeur, int premier = 0, int dernier = -1);
// One digit (or `entiers` digits), a comma, one digit: centimetres, the blanks read as 0.
TQxbsSkinEdit* EditCentimetres(QWidget* parent, int x, int y, int entiers = 1);
// Tenths of a centimetre typed; an edit without digits counts 0.
int32_t DixiemesSaisis(const TQxbsSkinEdit* edit);
// Tenths of a centimetre as the edit shows them (kept within what it can show).
QString TexteDixiemes(int32_t dixiemes, int entiers = 1);
// The number the list shows, 0 without a selection.
int32_t NombreChoisi(const TQxbsSkinComboBox* liste);
// Selected without running the list's handlers (kept within the list, -1 for none).
void SelectionnerSansEvenement(TQxbsSkinComboBox* liste, int index);

// A check box or radio button with its caption (none without a key), 17 pixels high.
template <class T>
T* CaseDialogue(QWidget* parent, const char* cle, int x, int y, int largeur = 150)
{
    auto* c = new T(parent);
    if (cle)
        c->SetCaption(TexteTraduit(cle));
    c->setGeometry(x, y, largeur, 17);
    return c;
}

// The buttons under a planning print dialog, from the left: cancel (2, Escape), preview (6), print (1, Enter);
// 575 by 34 pixels, placed by the dialog.
struct TBoutonsPlanning {
    TQxSkinPanel* Panneau;
    TQxbsSkinButton* Annuler;
    TQxbsSkinButton* Apercu;
    TQxbsSkinButton* Imprimer;
};
TBoutonsPlanning BoutonsDialoguePlanning(QWidget* parent);

// The page title and footer edits with their labels at (5, y): side by side in a group 560 pixels wide, or
// stacked in one 270 pixels wide.
TQxSkinGroupBox* GroupeTitreEtPied(QWidget* parent, int y, TQxbsSkinEdit*& titre, TQxbsSkinEdit*& pied,
                                   bool empiles = false);

// The hours from and to and the seven day boxes of the print range, in a group 560 by 68 at `y`.
struct TPlageImpression {
    TQxSkinGroupBox* Groupe;
    TQxbsSkinComboBox* Debut;
    TQxbsSkinComboBox* Fin;
    std::array<TQxSkinCheckBox*, 7> Jours;
};
TPlageImpression GroupePlageImpression(QWidget* parent, int y);

// The planning output made ready for the print (on the printer, no zoom) or for its preview (zoomed, not full
// page), page by page, the dialog's tab kept for a preview (the first tab after a print).
void PreparerSortiePlanning(bool apercu, int onglet);

// The options tab's groups the planning dialogs share, held by the dialogs that offer them: the priority between
// speed and quality, and the schedule (the button that opens the school's hours, and where the hours print).
struct TGroupesOptionsPlanning {
    TQxSkinRadioButton *LaVitesse = nullptr, *LaQualite = nullptr;
    TQxbsSkinButton* BtnModifierHoraire = nullptr;
    TQxSkinRadioButton *HoraireDetaille1 = nullptr, *HoraireDetaille2 = nullptr, *HoraireDetaille3 = nullptr;

    // The priority group at `priorite` (quality at `xQualite`), the schedule group at `horaire` `largeur` wide;
    // their lines `lignesPriorite` and `lignesHoraire` wide.
    void CreerGroupesOptions(QWidget* parent, QPoint priorite, int xQualite, int lignesPriorite, QPoint horaire,
                             int largeur, int lignesHoraire);
};

// The click of a check box or radio button runs `f`; for `SurCoche`, only when it leaves it checked.
void SurClic(TQxCustomCBRB* c, std::function<void()> f);
void SurCoche(TQxCustomCBRB* c, std::function<void()> f);

// A group of font sizes 250 pixels wide at (x, y): the wanted size (1 to 20), and the smallest one unless
// `minimale` is null (the group then 46 pixels high instead of 70).
TQxSkinGroupBox* GroupeTailles(QWidget* parent, const char* cle, int x, int y, TQxbsSkinComboBox*& standard,
                               TQxbsSkinComboBox** minimale);
