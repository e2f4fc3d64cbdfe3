#pragma once

// The own frame of a forecast print form: a layout and a content group box holding check boxes, each bound
// to a boolean option of the form (its click copies the state at once), read from and written to the form's
// property set under its name; the print form that lays out its lines under such a frame; and the activity
// cell of the service prints.

#include "printing/ui/FicheImpLignesDisposees.h"

#include <QtGui/QPainter>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QPainter;
class QRect;
class QWidget;
class TProprietes;
class TQRVCLBande;
class TQRVCLReport;
class TQxSkinCheckBox;
class TQxSkinGroupBox;

class TCadreOptionsImpression {
public:
    // The frame, hidden until the form's panel takes it, 530 pixels wide: the layout box 42 high on top of
    // the content box of the given height.
    TCadreOptionsImpression(QWidget* parent, const char* nom, int32_t hauteurContenu);

    QWidget* Cadre() const { return FCadre; }
    TQxSkinGroupBox* Disposition() const { return FDisposition; }
    TQxSkinGroupBox* Contenu() const { return FContenu; }

    // A box of one of the two group boxes: its caption key, the option's saved name, default and value.
    TQxSkinCheckBox* Ajouter(TQxSkinGroupBox* boite, const char* nom, int32_t x, int32_t y, std::string cleTitre,
                             std::string option, bool parDefaut, bool& valeur);
    // The options read from the set, the captions and the boxes set.
    void Charger(const TProprietes& proprietes);
    void Enregistrer(TProprietes& proprietes) const;

private:
    struct TCase {
        TQxSkinCheckBox* Boite;
        std::string CleTitre, Option;
        bool ParDefaut;
        bool* Valeur;
    };
    QWidget* FCadre;
    TQxSkinGroupBox* FDisposition;
    TQxSkinGroupBox* FContenu;
    std::vector<TCase> FCases;
};

template <class TLigne>
class TFicheImpLignesAvecOptions : public TFicheImpLignesDisposees<TLigne> {
public:
    TFicheImpLignesAvecOptions(const TParametresFicheImpListe& parametres, const char* nomCadre,
                               int32_t hauteurContenu, QWidget* owner)
        : TFicheImpLignesDisposees<TLigne>(parametres, owner), FCadre(this, nomCadre, hauteurContenu)
    {
    }
    void EnregistrerOptions() override
    {
        TFicheImpListe::EnregistrerOptions();
        if (FOptionsLues)
            FCadre.Enregistrer(this->ProprietesOptions());
    }

protected:
    void ChargerOptionsFiche(TProprietes& proprietes) override
    {
        FOptionsLues = true;
        FCadre.Charger(proprietes);
        OptionsChargees();
        this->Redisposer();
    }
    // After the boxes took the options read: what a form adds of its own.
    virtual void OptionsChargees() {}
    QWidget* CadreContenu() const override { return FCadre.Cadre(); }

    TCadreOptionsImpression FCadre;

private:
    bool FOptionsLues = false;
};

// The activity cell of a service line, all borders on its background: in black and white the text
// "FicImpPreparationServiceClasseActif" or "…Inactif" left, else the picture centred in a square of the line's
// height.
void DessinerActiviteService(TQRVCLBande& bande, const TQRVCLReport& rapport, QPainter& canevas, const QRect& rect,
                             bool actif, bool noirEtBlanc, TColor fond, const char* imageActive,
                             const char* imageInactive);
