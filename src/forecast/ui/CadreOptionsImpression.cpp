/*
 * Builds a print options frame of two group boxes and ties each check box in it to a boolean of
 * the caller and to a named option. Boxes are added first; loading then fills the booleans and the
 * boxes from the properties, a click updates the boolean, and saving writes the booleans back. A
 * separate function draws the activity cell of a service line.
 */
#include "forecast/ui/CadreOptionsImpression.h"

#include "controls/ImagesApplication.h"
#include "controls/QxSkinCheckBox.h"
#include "controls/QxSkinGroupBox.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/files/Proprietes.h"
#include "printing/lists/VclQrReport.h"

#include <QtWidgets/QWidget>

TCadreOptionsImpression::TCadreOptionsImpression(QWidget* parent, const char* nom, int32_t hauteurContenu)
    : FCadre(new QWidget(parent))
{
    FCadre->setObjectName(QString::fromLatin1(nom));
    // The layout box is 42 high and the contents start at 46, leaving a gap of 4: contents of 100
    // make a frame of 146.
    FCadre->resize(530, 46 + hauteurContenu);
    FCadre->hide();
    FDisposition = new TQxSkinGroupBox(FCadre);
    FDisposition->setObjectName(QStringLiteral("GroupBoxDisposition"));
    FDisposition->setGeometry(0, 0, 530, 42);
    FContenu = new TQxSkinGroupBox(FCadre);
    FContenu->setObjectName(QStringLiteral("GroupBoxContenu"));
    FContenu->setGeometry(0, 46, 530, hauteurContenu);
}

TQxSkinCheckBox* TCadreOptionsImpression::Ajouter(TQxSkinGroupBox* boite, const char* nom, int32_t x, int32_t y,
                                                  std::string cleTitre, std::string option, bool parDefaut,
                                                  bool& valeur)
{
    auto* b = new TQxSkinCheckBox(boite);
    b->setObjectName(QString::fromLatin1(nom));
    b->setGeometry(x, y, 250, 17);
    // The boolean is held by reference here and by address in the list, so it must live as long as
    // the box can be clicked, loaded or saved.
    b->OnClick = [b, &valeur](QObject*) { valeur = b->Checked(); };
    FCases.push_back({b, std::move(cleTitre), std::move(option), parDefaut, &valeur});
    return b;
}

void TCadreOptionsImpression::Charger(const TProprietes& p)
{
    FDisposition->SetCaption(QStringLiteral(" ") + TexteTraduit("WinImpressionDisposition") + QStringLiteral(" "));
    FContenu->SetCaption(QStringLiteral(" ") + TexteTraduit("WinImpressionContenu") + QStringLiteral(" "));
    // An option missing from the properties takes the default given to Ajouter. The value is set
    // before the box, which then shows it.
    for (const TCase& c : FCases) {
        *c.Valeur = p.LireBooleen(c.Option, c.ParDefaut);
        c.Boite->SetCaption(TexteTraduit(c.CleTitre.c_str()));
        c.Boite->SetChecked(*c.Valeur);
    }
}

void TCadreOptionsImpression::Enregistrer(TProprietes& p) const
{
    // Saves the bound booleans and not the state of the boxes, so a value changed by code is
    // written too.
    for (const TCase& c : FCases)
        p.Ajouter(c.Option, ValeurBooleen(*c.Valeur));
}

void DessinerActiviteService(TQRVCLBande& bande, const TQRVCLReport& rapport, QPainter& canevas, const QRect& rect,
                             bool actif, bool noirEtBlanc, TColor fond, const char* imageActive,
                             const char* imageInactive)
{
    namespace F = FormatTexteBande;
    if (noirEtBlanc) {
        bande.DessinerCellule(canevas, rect,
                              TexteTraduit(actif ? "FicImpPreparationServiceClasseActif"
                                                 : "FicImpPreparationServiceClasseInactif"),
                              F::Gauche | F::CentreVertical | F::LigneSeule, BorduresBande::Toutes, fond, false, false,
                              clBlack, true);
        return;
    }
    // Background and borders are painted first, then the picture goes on top.
    bande.DessinerCellule(canevas, rect, QString(), F::Centre | F::CentreVertical | F::LigneSeule,
                          BorduresBande::Toutes, fond, false, false, clBlack, true);
    const int32_t cote = rect.height();
    // As wide as the line is high and centred across the cell: 60 wide and 20 high puts it 20 from
    // the left edge.
    const QRect carre(rect.left() + (rect.width() - cote) / 2, rect.top(), cote, cote);
    rapport.DessinerImage(canevas, carre, ImageRessource(actif ? imageActive : imageInactive), fond);
}
