#pragma once

// The base of the forecast's displays: one panel fills the rectangle the composition gives, and the display lays
// its content out again each time it is placed.

#include "controls/lists/FormAffichageVOK.h"
#include "forecast/ui/ControlesPrevision.h"
#include "framework/services/UtilitairesCouleur.h"

#include <QtCore/QPointer>

#include <cstddef>
#include <cstdint>
#include <string>

class QRect;
class TQxSkinPanel;
class TQxSkinListe;
class TQxSkinPanelTitre;
class TVokStringList;

class TFicheAffichagePrevision : public TFormAffichageVOK {
public:
    using TFormAffichageVOK::TFormAffichageVOK;

    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;

    // The panel that fills the display, and the display's title panel.
    TQxSkinPanel* Panneau() const { return FPanneau; }
    TQxSkinPanelTitre* Bandeau() const { return FTitre; }

    // The displays' lists: their row height and the colour of their fixed rows (red 254, green 255, blue 217).
    static constexpr int32_t HauteurLigne = 19;
    static constexpr TColor CouleurFixe = 14286846;

protected:
    // The panel's content laid out to the panel's new size.
    virtual void Disposer() = 0;

    // When the panel's content is laid out besides each placing: at each resize of the panel, before or after the
    // panel takes its new size.
    enum class RetaillagePanneau : uint8_t { Aucun, Avant, Apres };
    // Whether the panel is shown at each placing, or by the display when it has something to show.
    enum class VisibilitePanneau : uint8_t { AuPlacement, ParContenu };
    // The panel that fills the display, made, named and hosted by the display.
    TQxSkinPanel* CreerPanneau(const char* nom, RetaillagePanneau retaillage,
                               VisibilitePanneau visibilite = VisibilitePanneau::AuPlacement);

    TQxSkinPanel* FPanneau = nullptr;
    // Made by the derived display, on the panel or inside it.
    TQxSkinPanelTitre* FTitre = nullptr;

private:
    VisibilitePanneau FVisibilite = VisibilitePanneau::AuPlacement;
};

// A cell of a totals row or column of the forecast's lists: the list's colour of rank `couleur` behind (its dark
// one by default), the text white and bold.
void DessinerCelluleTotalPrevision(TVokStringList* liste, const QRect& rect, const std::string& texte, uint16_t format,
                                   size_t couleur = 6);
// A column title of the forecast's lists: the text of its key bold (margins 2 and 2), black where asked.
void DessinerTitreGrasPrevision(TVokStringList* liste, const QRect& rect, const char* cle, uint16_t format, bool noir);
// The grid column showing the column of that name; -1 when it is not shown.
int32_t ColonneGrillePrevision(const TVokStringList* liste, const std::string& nom);

// A display computed from next year's structure (the structure itself, its cost, the TRMD): by the MEF head
// counts or by the forecast classes' (ModeCalculStructurePrev), the base's mode read when the display is built
// and again after the user chose another; the display its kind's one instance while it lives.
class TFicheAffichageStructurePrevision : public TFicheAffichagePrevision {
public:
    TFicheAffichageStructurePrevision(QWidget* parent, QPointer<TFormAffichageVOK>& instance);
    ~TFicheAffichageStructurePrevision() override;

    uint8_t Mode() const { return FMode; }

protected:
    bool ParClassesPrev() const;
    // The base's mode read again.
    void RelireMode();
    // The mode as the titles name it: by class, by MEF.
    std::string LibelleMode() const;
    // The title panel showing the display's title and its mode.
    void AfficherTitreEtMode();

    // A named column of the display's list: its titles and data cells drawn, and a click or an entry on a cell
    // handled, by the display's routines told the column's name; the column of that name of the totals strip
    // under the list, drawn by its routine.
    void AjouterColonneNommee(TQxSkinListe* liste, const std::string& nom, int32_t largeur, const std::string& conseil);
    void AjouterColonneTotal(TQxSkinListe* totaux, const std::string& nom, int32_t largeur);
    virtual void DessinerTitre(const std::string& /*colonne*/, TVokStringList* /*liste*/, int32_t /*ligne*/,
                               QRect& /*rect*/) {}
    virtual void DessinerCellule(const std::string& /*colonne*/, TVokStringList* /*liste*/, int32_t /*ligne*/,
                                 QRect& /*rect*/, uint8_t /*etat*/) {}
    virtual void DessinerTotal(const std::string& /*colonne*/, TVokStringList* /*liste*/, QRect& /*rect*/) {}
    // `continuer` asks for the entry to go on below.
    virtual void ActionCellule(const std::string& /*colonne*/, int32_t /*ligneGrille*/, bool& /*continuer*/) {}

private:
    QPointer<TFormAffichageVOK>& FInstance;
    uint8_t FMode = 0;
};
