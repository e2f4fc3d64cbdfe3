#pragma once

// The own frame of a print form that lays out its lines: a layout and a content group box holding check boxes,
// each bound to a boolean option of the form (its click copies the state at once), read from and written to the
// form's option set under its name; and the print form that lays out its lines under such a frame.

#include "printing/ui/FicheImpLignesDisposees.h"

#include <QtGui/QPainter>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class QRect;
class QWidget;
class TProprietes;
class TQRVCLBande;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinImprimante;

class TCadreOptionsImpression {
public:
    // The frame, hidden until the form's panel takes it, 530 pixels wide: the layout box 42 high on top of
    // the content box of the given height.
    TCadreOptionsImpression(QWidget* parent, const char* nom, int32_t hauteurContenu);

    QWidget* Cadre() const { return FCadre; }
    // A group box above the two others (a choice of layout, say), the frame growing by its height.
    TQxSkinGroupBox* AjouterEnTete(const char* nom, int32_t hauteur);
    // A group box between the layout box and the content box, the frame growing by its height.
    TQxSkinGroupBox* AjouterMilieu(const char* nom, int32_t hauteur);
    // The layout box shown or hidden, the content box of that height under it; the frame follows.
    void Agencer(bool disposition, int32_t hauteurContenu);
    TQxSkinGroupBox* Disposition() const { return FDisposition; }
    TQxSkinGroupBox* Contenu() const { return FContenu; }
    // The content box's caption key in place of "WinImpressionContenu".
    void TitreContenu(std::string cle) { FCleContenu = std::move(cle); }

    // A box of one of the two group boxes: its caption key, the option's saved name, default and value.
    TQxSkinCheckBox* Ajouter(TQxSkinGroupBox* boite, const char* nom, int32_t x, int32_t y, std::string cleTitre,
                             std::string option, bool parDefaut, bool& valeur);
    // The same with a default that follows the program (a display's current choice): asked at each loading.
    TQxSkinCheckBox* Ajouter(TQxSkinGroupBox* boite, const char* nom, int32_t x, int32_t y, std::string cleTitre,
                             std::string option, std::function<bool()> parDefaut, bool& valeur);
    // A row of a table of boxes: its name, place and width, caption key, the option's saved name, its value.
    struct TCase {
        const char* Nom;
        int32_t X, Y, Largeur;
        const char* CleTitre;
        const char* Option;
        bool& Valeur;
    };
    // The boxes of a table in a group box, each with that default.
    void Ajouter(TQxSkinGroupBox* boite, std::initializer_list<TCase> cases, bool parDefaut);
    // The options read from the set, the captions and the boxes set.
    void Charger(const TProprietes& proprietes);
    void Enregistrer(TProprietes& proprietes) const;

private:
    struct TCaseLue {
        TQxSkinCheckBox* Boite;
        std::string CleTitre, Option;
        std::function<bool()> ParDefaut;
        bool* Valeur;
    };
    QWidget* FCadre;
    TQxSkinGroupBox* FEnTete = nullptr;
    TQxSkinGroupBox* FMilieu = nullptr;
    TQxSkinGroupBox* FDisposition;
    TQxSkinGroupBox* FContenu;
    bool FAvecDisposition = true;
    std::string FCleContenu = "WinImpressionContenu";
    std::vector<TCaseLue> FCases;
};

// The panel's defaults of a print that titles its own pages: no page header or footer, their texts empty.
void ImpressionSansEnteteNiPied(TQxSkinImprimante& imprimante);

template <class TLigne>
class TFicheImpLignesAvecOptions : public TFicheImpLignesDisposees<TLigne> {
public:
    TFicheImpLignesAvecOptions(const TParametresFicheImpListe& parametres, const char* nomCadre,
                               int32_t hauteurContenu, QWidget* owner)
        : TFicheImpLignesDisposees<TLigne>(parametres, owner), FCadre(this, nomCadre, hauteurContenu)
    {
    }

protected:
    // Into the set the base writes (the root, or the current mode's nested set), after the panel's options.
    void EnregistrerOptionsFiche(TProprietes& proprietes) override
    {
        if (FOptionsLues)
            FCadre.Enregistrer(proprietes);
    }
    void ChargerOptionsFiche(TProprietes& proprietes) override
    {
        FOptionsLues = true;
        FCadre.Charger(proprietes);
        OptionsChargees();
        this->Redisposer();
    }
    // After the boxes took the options read: what a form adds of its own.
    virtual void OptionsChargees() {}
    // The options were read: only then are they written back.
    bool OptionsLues() const { return FOptionsLues; }
    QWidget* CadreContenu() const override { return FCadre.Cadre(); }

    TCadreOptionsImpression FCadre;

private:
    bool FOptionsLues = false;
};
