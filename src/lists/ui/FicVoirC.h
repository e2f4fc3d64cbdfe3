#pragma once

#include "controls/forms/QxFormArrondie.h"

#include <cstdint>
#include <functional>

class QLabel;
class TQxbsSkinButton;
class TQxSkinListe;
class QWidget;
struct TContenuListeClasses;

// A small pop-up list of classes with a three-line legend and a close button. It knows nothing of classes: its
// owner fills and draws the list and hears every action through one notification (a data row double-clicked,
// from 0; -1 the list's unfold button; -2 the window closed).
class TFicheVoirClasses : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    TFicheVoirClasses();

    TQxSkinListe* ListeSelection;
    QWidget* PanelAff;
    QLabel* Nbre;
    QLabel* Effectif;
    QLabel* LabelInterrogation;
    TQxbsSkinButton* BoutonFermer;

    std::function<void(int32_t)> Notification;
    // The data row under the last mouse press (from 0), -1 for none.
    int32_t LigneCliquee() const { return FLigneCliquee; }

    void ListeSelectionMouseDown(int32_t x, int32_t y);
    void ListeSelectionDblClick();
    void BoutonFermerClick();
    void FormDeactivate();

protected:
    void changeEvent(QEvent* evenement) override;

private:
    void Notifier(int32_t valeur);

    int32_t FLigneCliquee = -1;
};

// The owner's window (the free classes of a study-hall slot) shows it filled with its content, or hides it.
TFicheVoirClasses* FicheVoirClasses();
void AfficherListeClassesLibres(const TContenuListeClasses& contenu);
void MasquerListeClassesLibres();

// Fills the free classes display's two members.
void InscrireFicVoirC();
