#pragma once

// The window in which the user confirms a student's move to another class and ticks the parts of the new
// class the student joins; a part that has a group or clashing courses with a ticked one cannot be ticked.

#include "controls/forms/QxFormArrondie.h"

#include <cstdint>
#include <vector>

class TQxLabel;
class TQxSkinListe;
class TQxSkinPanel;
class TQxbsSkinButton;

class TFicheAffChangementClasse : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    // One row of the list: a partition's heading (no part) or one of its parts.
    struct LignePartie {
        uint32_t PartieDeClasse = 0;
        uint32_t Partition = 0;
        bool Cochee = false;
        bool Bloquee = false;
    };

    TFicheAffChangementClasse(uint32_t eleve, uint32_t ancienneClasse, uint32_t nouvelleClasse);

    TQxbsSkinButton* BtnCreerValider;
    TQxbsSkinButton* BtnAnnulerFermer;
    TQxSkinPanel* PanelNomEleve;
    TQxSkinPanel* PanelAncienneClasse;
    TQxSkinPanel* PanelNouvelleClasse;
    TQxLabel* LabelAncienneClasse;
    TQxSkinListe* ListePartiesAffectees;

    const std::vector<LignePartie>& Lignes() const { return FLignes; }
    void FormShow();
    // A click on a row (from 0, headings included): a part not blocked is ticked or unticked, and the blocked
    // marks recomputed.
    void ListePartiesAffecteesSurSelection(int32_t ligne);
    // The move made: the new class (or none), then each part's row, in order.
    void AppliquerChangement();

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    uint32_t FEleve, FAncienne, FNouvelle;
    std::vector<LignePartie> FLignes;
};

// The current student put into the class (0: taken out of its class), its parts chosen in the window when
// the class has partitions; true when the change was confirmed and made.
bool ChangerEleveDeClasse(uint32_t nouvelleClasse);

void InscrireFicAffChangementClasse();
