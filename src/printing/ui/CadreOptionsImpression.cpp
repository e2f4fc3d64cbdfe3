/*
 * Builds the options frame of a print form: stacked group boxes of one width, with check boxes
 * tied to the form's boolean options. Each check box is registered with its caption key, saved
 * name, default and a pointer to the form's value, and loading and saving walk that one list.
 * Agencer recomputes the whole stack when a group box is added or the layout box is shown or
 * hidden. The bound values must outlive the frame, which only points at them.
 */
#include "printing/ui/CadreOptionsImpression.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/gfx/TexteTraduit.h"
#include "printing/ui/QxSkinImprimante.h"
#include "framework/files/Proprietes.h"

#include <QtWidgets/QWidget>

namespace cadre_options_impression {
constexpr int32_t Largeur = 530;
}
namespace coi = cadre_options_impression;

TCadreOptionsImpression::TCadreOptionsImpression(QWidget* parent, const char* nom, int32_t hauteurContenu)
    : FCadre(new QWidget(parent))
{
    FCadre->setObjectName(QString::fromLatin1(nom));
    // Hidden explicitly, so that showing the parent does not reveal the frame with it.
    FCadre->hide();
    FDisposition = new TQxSkinGroupBox(FCadre);
    FDisposition->setObjectName(QStringLiteral("GroupBoxDisposition"));
    FContenu = new TQxSkinGroupBox(FCadre);
    FContenu->setObjectName(QStringLiteral("GroupBoxContenu"));
    Agencer(true, hauteurContenu);
}

TQxSkinGroupBox* TCadreOptionsImpression::AjouterEnTete(const char* nom, int32_t hauteur)
{
    FEnTete = new TQxSkinGroupBox(FCadre);
    FEnTete->setObjectName(QString::fromLatin1(nom));
    FEnTete->resize(coi::Largeur, hauteur);
    // The content height already set is passed back in, so only the positions and the frame's
    // total height change.
    Agencer(FAvecDisposition, FContenu->height());
    return FEnTete;
}

TQxSkinGroupBox* TCadreOptionsImpression::AjouterMilieu(const char* nom, int32_t hauteur)
{
    FMilieu = new TQxSkinGroupBox(FCadre);
    FMilieu->setObjectName(QString::fromLatin1(nom));
    FMilieu->resize(coi::Largeur, hauteur);
    Agencer(FAvecDisposition, FContenu->height());
    return FMilieu;
}

void TCadreOptionsImpression::Agencer(bool disposition, int32_t hauteurContenu)
{
    constexpr int32_t Ecart = 4, HauteurDisposition = 42;
    FAvecDisposition = disposition;
    int32_t y = 0;
    if (FEnTete != nullptr) {
        FEnTete->move(0, 0);
        y = FEnTete->height() + Ecart;
    }
    // Qt counts a child never shown yet as hidden, though it will appear with its parent; show()
    // is only for a box that was hidden explicitly before.
    if (!disposition)
        FDisposition->hide();
    else if (FDisposition->isHidden() && FDisposition->testAttribute(Qt::WA_WState_ExplicitShowHide))
        FDisposition->show();
    FDisposition->setGeometry(0, y, coi::Largeur, HauteurDisposition);
    // A hidden layout box takes no room. With content 100 high and no other box, the content sits
    // at 42 + 4 = 46 and the frame is 146 high; without the layout box it sits at 0 and the frame
    // is 100 high.
    if (disposition)
        y += HauteurDisposition + Ecart;
    if (FMilieu != nullptr) {
        FMilieu->move(0, y);
        y += FMilieu->height() + Ecart;
    }
    FContenu->setGeometry(0, y, coi::Largeur, hauteurContenu);
    FCadre->resize(coi::Largeur, y + hauteurContenu);
}

TQxSkinCheckBox* TCadreOptionsImpression::Ajouter(TQxSkinGroupBox* boite, const char* nom, int32_t x, int32_t y,
                                                  std::string cleTitre, std::string option, bool parDefaut,
                                                  bool& valeur)
{
    // A fixed default is wrapped in a function too, so that loading treats both kinds alike.
    return Ajouter(boite, nom, x, y, std::move(cleTitre), std::move(option), [parDefaut] { return parDefaut; }, valeur);
}

TQxSkinCheckBox* TCadreOptionsImpression::Ajouter(TQxSkinGroupBox* boite, const char* nom, int32_t x, int32_t y,
                                                  std::string cleTitre, std::string option,
                                                  std::function<bool()> parDefaut, bool& valeur)
{
    auto* b = new TQxSkinCheckBox(boite);
    b->setObjectName(QString::fromLatin1(nom));
    b->setGeometry(x, y, 250, 17);
    b->OnClick = [b, &valeur](QObject*) { valeur = b->Checked(); };
    FCases.push_back({b, std::move(cleTitre), std::move(option), std::move(parDefaut), &valeur});
    return b;
}

void TCadreOptionsImpression::Ajouter(TQxSkinGroupBox* boite, std::initializer_list<TCase> cases, bool parDefaut)
{
    // The box comes back 250 wide; the width given in the table replaces that.
    for (const TCase& c : cases)
        Ajouter(boite, c.Nom, c.X, c.Y, c.CleTitre, c.Option, parDefaut, c.Valeur)->resize(c.Largeur, 17);
}

void TCadreOptionsImpression::Charger(const TProprietes& p)
{
    FDisposition->SetCaption(QStringLiteral(" ") + TexteTraduit("WinImpressionDisposition") + QStringLiteral(" "));
    FContenu->SetCaption(QStringLiteral(" ") + TexteTraduit(FCleContenu) + QStringLiteral(" "));
    // The form's value is set along with the box, so the option can be read without waiting for a
    // click.
    for (const TCaseLue& c : FCases) {
        *c.Valeur = p.LireBooleen(c.Option, c.ParDefaut());
        c.Boite->SetCaption(TexteTraduit(c.CleTitre.c_str()));
        c.Boite->SetChecked(*c.Valeur);
    }
}

void TCadreOptionsImpression::Enregistrer(TProprietes& p) const
{
    // The bound value is what gets saved, not the state of the box, so a value changed by the form
    // itself is written too.
    for (const TCaseLue& c : FCases)
        p.Ajouter(c.Option, ValeurBooleen(*c.Valeur));
}

void ImpressionSansEnteteNiPied(TQxSkinImprimante& imprimante)
{
    imprimante.SetEnteteAffichage(false);
    imprimante.SetA_TitrePage(std::string());
    imprimante.SetPiedAffichage(false);
    imprimante.SetA_PiedPage(std::string());
}
