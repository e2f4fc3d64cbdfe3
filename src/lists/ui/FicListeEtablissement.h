#pragma once

// The small modal list of the schools of the base, each shown by its RNE number and its name, from which the
// class list (and the merge options) pick one school.

#include "controls/forms/QxFormArrondie.h"

#include <cstdint>
#include <string>

class TQxSkinListe;
class TQxbsSkinButton;

class TFicheListeEtablissement : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    TFicheListeEtablissement();

    // The preselection before showing, the choice after OK; 0 for none.
    uint32_t EtablissementChoisi = 0;

    TQxSkinListe* VOKListe;
    TQxbsSkinButton* BtnAnnuler;
    TQxbsSkinButton* BtnValider;

    void FormShow();
    void BtnValiderClick();
    // The school of the first selected row; 0 without one.
    uint32_t EtablissementSelectionne() const;

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    uint32_t FSauve = 0;
};

// The text of a column (0 the RNE number, 1 the kind and the name) for the current school.
std::string TexteCelluleEtablissementCourant(int32_t colonne);

// The chooser run modally with the caption (when not empty), started on `etablissement` (0 for none): true
// with the school chosen on OK, the school untouched otherwise.
bool ChoisirEtablissement(uint32_t& etablissement, const std::string& caption);
