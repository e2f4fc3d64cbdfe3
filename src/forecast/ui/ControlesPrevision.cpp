#include "forecast/ui/ControlesPrevision.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/skin/QxSkinPanel.h"

#include <QtGui/QPainter>

#include <utility>

TQxSkinPanel* PanneauSansBord(QWidget* parent, const char* nom)
{
    auto* p = new TQxSkinPanel(parent);
    p->setObjectName(QString::fromLatin1(nom));
    p->SetBevelInner(TBevelCut::bvNone);
    p->SetBevelOuter(TBevelCut::bvNone);
    return p;
}

TQxSkinPanelTitre* PanneauTitre(QWidget* parent, const char* nom)
{
    auto* p = new TQxSkinPanelTitre(parent);
    p->setObjectName(QString::fromLatin1(nom));
    return p;
}

TQxSkinListe* ListePrevision(QWidget* parent, const char* nom, const TFormeListePrevision& forme)
{
    auto* liste = new TQxSkinListe(parent);
    liste->setObjectName(QString::fromLatin1(nom));
    TVokStringList* l = liste->Liste();
    using Reglage = void (TVokCustomList::*)(int32_t);
    const std::pair<const std::optional<int32_t>*, Reglage> entiers[] = {
        {&forme.ColonnesFixes, &TVokCustomList::SetFixedCols},
        {&forme.LignesFixes, &TVokCustomList::SetFixedRows},
        {&forme.HauteurLigne, &TVokCustomList::SetDefaultRowHeight},
        {&forme.CouleurFixe, &TVokCustomList::SetFixedColor}};
    for (const auto& [valeur, regler] : entiers)
        if (*valeur)
            (l->*regler)(**valeur);
    if (forme.Options)
        l->SetVokOptions(*forme.Options);
    if (forme.Barres)
        liste->SetScrollBars(*forme.Barres);
    return liste;
}

TQxbsSkinButton* BoutonPrevision(QWidget* parent, const char* nom, const QString& legende, std::function<void()> clic)
{
    auto* b = new TQxbsSkinButton(parent);
    b->setObjectName(QString::fromLatin1(nom));
    b->SetCaption(legende);
    if (clic)
        b->OnClick = [clic = std::move(clic)](QObject*) { clic(); };
    return b;
}

TQxbsSkinButton* BoutonPrevision(QWidget* parent, const char* nom, const QString& legende, TBoutonDialogue role)
{
    TQxbsSkinButton* b = BoutonPrevision(parent, nom, legende);
    DonnerRoleDialogue(*b, role);
    return b;
}

void MettreEnGras(QPainter& peintre)
{
    QFont police = peintre.font();
    police.setBold(true);
    peintre.setFont(police);
}
