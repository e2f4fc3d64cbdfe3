#include "printing/ui/CadreOptionsImpression.h"

#include "controls/QxSkinCheckBox.h"
#include "controls/QxSkinGroupBox.h"
#include "controls/gfx/TexteTraduit.h"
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
    FCadre->resize(coi::Largeur, 46 + hauteurContenu);
    FCadre->hide();
    FDisposition = new TQxSkinGroupBox(FCadre);
    FDisposition->setObjectName(QStringLiteral("GroupBoxDisposition"));
    FDisposition->setGeometry(0, 0, coi::Largeur, 42);
    FContenu = new TQxSkinGroupBox(FCadre);
    FContenu->setObjectName(QStringLiteral("GroupBoxContenu"));
    FContenu->setGeometry(0, 46, coi::Largeur, hauteurContenu);
}

TQxSkinCheckBox* TCadreOptionsImpression::Ajouter(TQxSkinGroupBox* boite, const char* nom, int32_t x, int32_t y,
                                                  std::string cleTitre, std::string option, bool parDefaut,
                                                  bool& valeur)
{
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

void TCadreOptionsImpression::Charger(const TProprietes& p)
{
    FDisposition->SetCaption(QStringLiteral(" ") + TexteTraduit("WinImpressionDisposition") + QStringLiteral(" "));
    FContenu->SetCaption(QStringLiteral(" ") + TexteTraduit("WinImpressionContenu") + QStringLiteral(" "));
    for (const TCase& c : FCases) {
        *c.Valeur = p.LireBooleen(c.Option, c.ParDefaut());
        c.Boite->SetCaption(TexteTraduit(c.CleTitre.c_str()));
        c.Boite->SetChecked(*c.Valeur);
    }
}

void TCadreOptionsImpression::Enregistrer(TProprietes& p) const
{
    for (const TCase& c : FCases)
        p.Ajouter(c.Option, ValeurBooleen(*c.Valeur));
}
