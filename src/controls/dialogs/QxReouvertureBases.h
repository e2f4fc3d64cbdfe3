#pragma once

#include "controls/forms/QxFormArrondie.h"
#include "framework/base/Crochets.h"

#include <QtCore/QPointer>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QMenu;
class TQxMenuItem;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxbsSkinData;
class TVokPanel;

// The menus of the bases opened before: one item per remembered slot, a separator and the settings item; the
// bases that can no longer be reached are forgotten and the others renumbered from 1.

struct CrochetsBasesRecentes {
    // After the dialog stored a new number of bases: the shell rebuilds its menus.
    std::function<void()> SurNombreBasesChange;
    // A base item was chosen: the shell reopens the base whose number is the item's tag.
    std::function<void(TQxMenuItem* element)> SurBaseRecenteClick;
    // The skin of the settings dialog.
    std::function<TQxbsSkinData*()> SkinDataParametrage;
};
VOK_CROCHETS(CrochetsBasesRecentes, SurNombreBasesChange, SurBaseRecenteClick, SkinDataParametrage);
CrochetsBasesRecentes& CrochetsDesBasesRecentes();

// The items of one menu, in order (at most 22).
using TElementsBasesRecentes = std::vector<QPointer<TQxMenuItem>>;

void CreerMenuBasesRecentes(TElementsBasesRecentes& elements, QMenu* parent);
void ActualiserMenuBasesRecentes(TElementsBasesRecentes& elements);
void OuvrirParametrageBasesRecentes();
// A base is forgotten only when its folder is there without its file; a base whose medium or share is
// absent (its folder missing) is kept for when it comes back.
bool BaseAccessible(const std::string& chemin);

// How many bases the menus remember (1 to 20).
class TFicheNombreBases : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheNombreBases(QWidget* owner = nullptr);

    TVokPanel* PanelNombreBases;
    QLabel* LabelNombreBases;
    QLabel* LabelAfficherMenuRouvrir;
    TQxbsSkinComboBox* ComboNombreBases;
    TQxbsSkinButton* BtnAnnuler;
    TQxbsSkinButton* BtnValider;

    void ActualiserBoutons();

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    void Valider();
};
