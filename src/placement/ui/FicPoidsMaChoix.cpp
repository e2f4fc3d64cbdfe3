/*
 * Builds a small stay-on-top window that offers the weights 0 to 10 as eleven list rows, with a
 * validate and a cancel button. Selecting a row goes through ListeChoixSurSelection, which keeps
 * the weight in FPoids and enables the validate button. That button and a double click both lead
 * to BoutonValiderClick, which hands FPoids to the weights model. The form does not close itself:
 * it calls SurFermeture, which its user sets.
 */
#include "placement/ui/FicPoidsMaChoix.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/Dictionnaire.h"
#include "placement/model/WinPoidsMa.h"
#include "placement/solver/ContextePlacement.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>

namespace fic_poids_ma_choix {

constexpr int32_t NombrePoids = 11;
constexpr int32_t HauteurLigne = 18;
constexpr int32_t LargeurListe = 180;
constexpr int32_t Marge = 8;
constexpr int32_t LargeurBouton = 80, HauteurBouton = 22;

} // namespace fic_poids_ma_choix

TFichePoidsMatiereChoix::TFichePoidsMatiereChoix(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    SetCaption(TexteTraduit("FicPoidsMaChoixTitre"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    FListeChoix = new TQxSkinListe(ZoneClient());
    TVokStringList* l = FListeChoix->Liste();
    l->SetFixedCols(0);
    l->SetFixedRows(0);
    l->SetDefaultRowHeight(fic_poids_ma_choix::HauteurLigne);
    l->SetVokOptions(0);
    FListeChoix->SetScrollBars(TScrollStyle::ssNone);
    FListeChoix->LibelleSelection().SetVisible(false);
    FListeChoix->LibelleExtraction().SetVisible(false);
    // No texts are stored: the zero-based row number is the weight itself, so the third row draws
    // 2.
    auto cellule = [this](TVokStringList*, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
        QPainter* canvas = FListeChoix->Liste()->Canvas();
        if (canvas == nullptr)
            return;
        DessinerTexteCellule(*canvas, rect, 2, 2, QString::number(ligne), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    };
    FListeChoix->AjouterColonne("1", fic_poids_ma_choix::LargeurListe - 4, nullptr, nullptr, cellule, nullptr, "");
    FListeChoix->InitialiserLignes(fic_poids_ma_choix::NombrePoids, 0, 0);
    FListeChoix->setGeometry(fic_poids_ma_choix::Marge, fic_poids_ma_choix::Marge, fic_poids_ma_choix::LargeurListe, fic_poids_ma_choix::NombrePoids * (fic_poids_ma_choix::HauteurLigne + l->ListLineWidth()) + 11);
    FListeChoix->SurSelection = [this](QObject*) { ListeChoixSurSelection(); };
    FListeChoix->OnDblClick = [this](QObject*) {
        // A double click can arrive while FPoids is 11, the value for no single row, which must
        // not reach the model.
        if (FPoids <= 10)
            BoutonValiderClick();
    };

    auto bouton = [this](const char* cle, int32_t x) {
        auto* b = new TQxbsSkinButton(ZoneClient());
        b->SetCaption(TexteTraduit(cle));
        // QRect::bottom is the last pixel inside the list, hence the + 1 before the margin.
        b->setGeometry(x, FListeChoix->geometry().bottom() + 1 + fic_poids_ma_choix::Marge, fic_poids_ma_choix::LargeurBouton, fic_poids_ma_choix::HauteurBouton);
        return b;
    };
    FBoutonFermer = bouton("FicPoidsMaChoixAnnuler", fic_poids_ma_choix::Marge);
    FBoutonValider = bouton("FicPoidsMaChoixValider", fic_poids_ma_choix::Marge + fic_poids_ma_choix::LargeurListe - fic_poids_ma_choix::LargeurBouton);
    FBoutonValider->setEnabled(false);
    FBoutonValider->OnClick = [this](QObject*) { BoutonValiderClick(); };
    FBoutonFermer->OnClick = [this](QObject*) {
        if (SurFermeture)
            SurFermeture();
    };
    SetClientWidth(fic_poids_ma_choix::LargeurListe + 2 * fic_poids_ma_choix::Marge);
    SetClientHeight(FBoutonValider->geometry().bottom() + 1 + fic_poids_ma_choix::Marge);
    // Centred last, since rect() must already have its final size.
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->geometry().center() - rect().center());
}

void TFichePoidsMatiereChoix::ListeChoixSurSelection()
{
    const bool un = FListeChoix->NombreLignesSelectionnees() == 1;
    // Selected rows count from 1 and weights from 0: row 1 gives 0, row 11 gives 10. No row or
    // several rows give 11.
    FPoids = un ? FListeChoix->LigneSelectionnee(1) - 1 : 11;
    FBoutonValider->setEnabled(un);
}

void TFichePoidsMatiereChoix::BoutonValiderClick()
{
    // A false result leaves the chooser open for a further choice. SurFermeture is tested because
    // calling an empty std::function throws.
    if (AppliquerPoidsChoisi(ContextePlacement().PoidsMatieres, FPoids) && SurFermeture)
        SurFermeture();
}
