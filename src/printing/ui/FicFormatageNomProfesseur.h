#pragma once

#include "controls/forms/QxFormArrondie.h"

#include <QtCore/QStringList>

#include <cstdint>

class TQxbsSkinButton;
class TQxSkinTreeControl;

// How teacher names are written in the extra information of a printed timetable: the abbreviation, or the
// name with civility, first name and only its initial.
class TFicheFormatageNomProfesseur : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheFormatageNomProfesseur(QWidget* owner = nullptr);

    // The entries' keys: their index in `Entrees`.
    enum : uintptr_t { EntreeAbreviation = 0, EntreeNom = 1, EntreePrenom = 2, EntreeInitiale = 3, EntreeCivilite = 4 };

    TQxSkinTreeControl* TreeControl = nullptr;
    TQxbsSkinButton* BtnFermer = nullptr;
    TQxbsSkinButton* BtnValider = nullptr;
    // The bits of FormatNomProfImp.
    uint8_t FormatNomProf = 0;
    QStringList Entrees;

    void RemplirArbre();
    // Sets or clears the entry's bit; another key changes nothing.
    void CocherFormat(uintptr_t cle, bool valeur);
    void TreeControlMouseUp();

protected:
    void showEvent(QShowEvent* e) override;
};

// Shows the dialog on the format; true, the format changed to the user's choice, when validated.
bool ChoisirFormatNomProfesseur(uint8_t& format, QWidget* owner = nullptr);
