#pragma once

#include "controls/forms/QxFormArrondie.h"

#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxbsSkinEdit;

// "Deuxième établissement": the name, number and kind of an establishment, asked before the data of a
// second establishment is imported. With a record to complete, its name and kind show at once and the
// validation writes the three values into it; without one, the caller reads them.
class TFicheSaisieEtablissement : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheSaisieEtablissement(QWidget* owner = nullptr);

    std::string NomEtablissement;
    std::string NumeroEtablissement; // at most 8 characters
    uint32_t GenreEtablissement = 0;
    uint32_t EtablissementAModifier = 0;

    QLabel* LabelTitre = nullptr;
    TQxbsSkinEdit* EditNomEtab = nullptr;
    TQxbsSkinEdit* EditNumero = nullptr;
    TQxbsSkinComboBox* CBTypeEtablissement = nullptr;
    TQxbsSkinButton* BtnValider = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Rafraichir();
    void RemplirTypes();
    void BtnTypeEtablissementClick();
    void BtnValiderClick();

    std::vector<uint32_t> FTypes;
};

// The window on that establishment, modal; true when validated (its values then written).
bool SaisirEtablissementAModifier(uint32_t etablissement);

// Fills the identity entry of the GEP establishment choice.
void InscrireSaisieEtablissement();
