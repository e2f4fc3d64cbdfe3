/*
 * Modal window that has a level's structure model compute its numbers of classes and groups. The
 * caller gives the model with AffecterModele before showing; showEvent then reads the rows,
 * decides whether the option box and the red error text appear, and lays the window out again. The
 * button hands the work to the model, marks the base as modified and closes the window. The option
 * itself lives in a global, so it outlasts each window.
 */
#include "forecast/ui/FicCalculNombreStructures.h"

#include "forecast/displays/WinAffStructurePrev.h"
#include "forecast/ui/ControlesPrevision.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"

#include <QtWidgets/QLabel>

namespace fic_calcul_nombre_structures {

constexpr int32_t Largeur = 400;
constexpr int32_t LargeurBouton = 80, HauteurBouton = 25;

} // namespace fic_calcul_nombre_structures
namespace fcns = fic_calcul_nombre_structures;

bool CalculerUniquementLignesVides = false;

TFicheCalculNombreStructures::TFicheCalculNombreStructures(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    setObjectName(QStringLiteral("FicheCalculNombreStructures"));
    SetCaption(QStringLiteral("Calcul automatique du nombre de structures"));
    SetBorderWidth(3);
    QWidget* zone = ZoneClient();
    PanelCalcul = new TQxSkinPanel(zone);
    PanelCalcul->SetBevelInner(TBevelCut::bvNone);
    PanelCalcul->SetBevelOuter(TBevelCut::bvNone);
    CBUniquementLignesVides = ControleNomme<TQxSkinCheckBox>(PanelCalcul, "CBUniquementLignesVides");
    CBUniquementLignesVides->SetCaption(TexteTraduit("FicCalculNombreStructuresUniquementLignesVides"));
    // Set without notification: this only shows the stored option, it is not a click to be written
    // back.
    CBUniquementLignesVides->CocherSansNotification(CalculerUniquementLignesVides);
    CBUniquementLignesVides->OnClick = [this](QObject*) {
        CalculerUniquementLignesVides = CBUniquementLignesVides->Checked();
    };
    LabelExplication = ControleNomme<QLabel>(PanelCalcul, "LabelExplication");
    LabelExplication->setWordWrap(true);
    LabelExplication->setText(TexteTraduit("FicCalculNombreStructuresInfos1") + QLatin1Char('\n') +
                              TexteTraduit("FicCalculNombreStructuresInfos2") + QLatin1Char('\n') +
                              TexteTraduit("FicCalculNombreStructuresInfos3") + QLatin1Char('\n') +
                              TexteTraduit("FicCalculNombreStructuresInfos4"));
    LabelErreur = ControleNomme<QLabel>(PanelCalcul, "LabelErreur");
    LabelErreur->setWordWrap(true);
    LabelErreur->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    LabelErreur->setText(TexteTraduit("FicCalculNombreStructuresPourEffectuerLeCalcul"));

    BtnAnnuler = BoutonPrevision(zone, "BtnAnnuler", QStringLiteral("&Annuler"), TBoutonDialogue::Annuler);
    BtnCalculer = BoutonPrevision(zone, "BtnCalculer", QStringLiteral("&Calculer"));
    BtnCalculer->SetDefault(true);
    // The window closes with OK even when BtnCalculerClick returned early (no model, or
    // consultation mode), so OK alone does not prove that numbers were computed.
    BtnCalculer->OnClick = [this](QObject*) {
        BtnCalculerClick();
        done(ResultatMessage::OK);
    };
    SetClientWidth(fcns::Largeur);
    CBUniquementLignesVides->hide();
    LabelErreur->hide();
    PlacerControlesCalcul();
}

void TFicheCalculNombreStructures::showEvent(QShowEvent* e)
{
    // Done at showing time because the model arrives after construction; done before the base
    // class handles the event so that the height is already settled.
    ActualiserCalculNombreStructures();
    TQxSkinFormArrondie::showEvent(e);
}

bool TFicheCalculNombreStructures::VerifierLignesMelangees() const
{
    if (FModele == nullptr)
        return false;
    // -1 until a structure row is met, then 0 or 1 for that first row. Numbers 0, 0, 3 give
    // premier = 0, and the third row, at 1, returns true; 2, 5, 3 never differ and return false.
    int8_t premier = -1;
    for (const TLigneStructurePrev& l : FModele->Lignes()) {
        if (!FModele->EstLigneStructure(l))
            continue;
        const int8_t avecNombre = l.NombreStructures != 0 ? 1 : 0;
        if (premier < 0)
            premier = avecNombre;
        else if (avecNombre != premier)
            return true;
    }
    return false;
}

void TFicheCalculNombreStructures::ActualiserCalculNombreStructures()
{
    // Kept in fields because PlacerControlesCalcul and BtnCalculerClick need the decision itself:
    // a Qt child reports itself invisible as long as its window is not shown.
    FCaseVisible = VerifierLignesMelangees();
    FErreurVisible = FModele != nullptr && !FModele->NombresStructuresCalculables();
    CBUniquementLignesVides->setVisible(FCaseVisible);
    LabelErreur->setVisible(FErreurVisible);
    PlacerControlesCalcul();
}

// Stacks the box, the explanation and the error, counting only those shown, then fits the window
// height. With the box, a text 60 high and an error 30 high: y goes 38, 98, 138, the buttons sit
// at 10 + 138 + 12 = 160 and the client height is 195.
void TFicheCalculNombreStructures::PlacerControlesCalcul()
{
    const int32_t largeur = fcns::Largeur - 20;
    int32_t y = 0;
    if (FCaseVisible) {
        CBUniquementLignesVides->setGeometry(0, 0, largeur, 20);
        y = 18 + 20;
    }
    LabelExplication->setFixedWidth(largeur);
    // The width must be fixed first: the wrapped text's height depends on it.
    LabelExplication->adjustSize();
    LabelExplication->move(0, y);
    y += LabelExplication->height();
    if (FErreurVisible) {
        LabelErreur->setFixedWidth(largeur);
        LabelErreur->adjustSize();
        LabelErreur->move(0, y + 10);
        y += 10 + LabelErreur->height();
    }
    PanelCalcul->setGeometry(10, 10, largeur, y);
    const int32_t haut = PanelCalcul->y() + y + 12;
    PlacerBoutonsADroite(fcns::Largeur, haut, fcns::HauteurBouton,
                         {{BtnCalculer, fcns::LargeurBouton}, {BtnAnnuler, fcns::LargeurBouton}});
    SetClientHeight(haut + fcns::HauteurBouton + 10);
}

void TFicheCalculNombreStructures::BtnCalculerClick()
{
    if (FModele == nullptr || ModeConsultation())
        return;
    // The option counts only while the box offers it.
    FModele->CalculerNombresStructures(CalculerUniquementLignesVides && FCaseVisible);
    MarquerBaseModifiee();
}
