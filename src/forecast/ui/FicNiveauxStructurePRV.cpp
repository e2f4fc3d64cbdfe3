/*
 * Lets the user tick the levels the structure cost shows, working on a copy of the lines so that
 * the stored choice stays as it was until validation. The constructor fills FLignes from
 * NiveauxChoisis(), builds a two-column list over it and sizes the window from the number of
 * lines. A click in the second column reaches BasculerNiveau, which flips the tick, sets the
 * validate button again and repaints; DessinerNiveau reads the same FLignes by row. Closing with
 * OK makes done() write the ticked levels back to NiveauxChoisis().
 */
#include "forecast/ui/FicNiveauxStructurePRV.h"

#include "forecast/ui/ControlesPrevision.h"
#include "controls/buttons/BoutonsDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"
#include "lists/ui/FicheAffEleves.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>

#include <algorithm>

namespace fic_niveaux_structure_prv {

constexpr int32_t HauteurLigne = 19;
constexpr int32_t LargeurBouton = 80, HauteurBouton = 25;

// The static is loaded when the first ticked cell is drawn and then reused, so painting does not
// decode the image again for each cell.
const QImage& Coche()
{
    static const QImage image = ChargerImageRessource(TClasseGraphique::Png, "CocheVerte");
    return image;
}

} // namespace fic_niveaux_structure_prv
namespace fnsp = fic_niveaux_structure_prv;

TFicheNiveauxStructurePRV::TFicheNiveauxStructurePRV(QWidget* bouton) : TQxSkinFormArrondie(bouton ? bouton->window() : nullptr)
{
    setObjectName(QStringLiteral("FicheNiveauxStructurePRV"));
    SetCaption(TexteTraduit("FicNiveauxStructurePRVChoixNiveaux"));
    SetBorderWidth(3);
    // Filled before the list is built: the scroll bar, the row count, the window's size and the
    // validate button all depend on it.
    FLignes = RemplirTableNiveauxStructure(NiveauxChoisis());
    QWidget* zone = ZoneClient();
    PanelNiveaux = PanneauSansBord(zone, "PanelNiveaux");
    ListeNiveaux = ListePrevision(PanelNiveaux, "ListeNiveaux",
                                  {.ColonnesFixes = 0, .LignesFixes = 1, .HauteurLigne = fnsp::HauteurLigne,
                                   .Options = AvecModification});
    TVokStringList* l = ListeNiveaux->Liste();
    QFont police = l->font();
    police.setPointSize(PolicesAgrandies() ? 8 : 7);
    l->setFont(police);
    // Up to 15 levels show without a scroll bar. The same limit serves below for the list's width
    // and height, so the three must change together.
    ListeNiveaux->SetScrollBars(FLignes.size() > 15 ? TScrollStyle::ssVertical : TScrollStyle::ssNone);
    ListeNiveaux->SurRequeteModification = [](QObject*, TListCoord) { return true; };
    ListeNiveaux->SurRequeteSelection = [](QObject*, TListCoord) { return true; };
    // One routine draws both columns, headings included; DessinerNiveau tells a heading from a
    // level by the row number.
    auto dessin = [this](TVokStringList* liste, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState e) {
        DessinerNiveau(liste, colonne, ligne, rect, e);
    };
    ListeNiveaux->AjouterColonne("1", 110, dessin, nullptr, dessin, nullptr, "");
    ListeNiveaux->AjouterColonne("2", 60, dessin, nullptr, dessin,
                                 [this](TVokStringList*, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
                                     continuer = false;
                                     BasculerNiveau(ligne);
                                 },
                                 "");
    ListeNiveaux->InitialiserLignes(int32_t(FLignes.size()), 0, 0);

    BtnAnnuler = BoutonPrevision(zone, "BtnAnnuler", TexteTraduit("FicNiveauxStructurePRVAnnuler"),
                                 TBoutonDialogue::Annuler);
    BtnValider = BoutonPrevision(zone, "BtnValider", TexteTraduit("FicNiveauxStructurePRVValider"),
                                 TBoutonDialogue::OK);
    BtnValider->setEnabled(ValidationNiveauxPossible(FLignes));

    const int32_t largeurListe =
        ListeNiveaux->LargeurNecessaire() + 2 + (FLignes.size() > 15 ? TQxSkinListe::LargeurAscenseur() : 0);
    // One row more for the heading. With 3 levels, 4 rows of 20 pixels plus 4 give a height of 84;
    // from 15 levels on it stays at 16 * 20 + 4 = 324.
    const int32_t lignes = std::min<int32_t>(int32_t(FLignes.size()), 15) + 1;
    const int32_t hauteurListe = lignes * (fnsp::HauteurLigne + 1) + 4;
    ListeNiveaux->setGeometry(0, 0, largeurListe, hauteurListe);
    ListeNiveaux->DisposerComposants();
    // The two buttons and their gap need 166 pixels, so the window is never narrower than 186, its
    // 10 pixel margins included, however narrow the list.
    const int32_t largeur = std::max(largeurListe, 2 * fnsp::LargeurBouton + 6) + 20;
    PanelNiveaux->setGeometry(10, 10, largeurListe, hauteurListe);
    const int32_t haut = 10 + hauteurListe + 10;
    PlacerBoutonsADroite(largeur, haut, fnsp::HauteurBouton,
                         {{BtnValider, fnsp::LargeurBouton}, {BtnAnnuler, fnsp::LargeurBouton}});
    SetClientWidth(largeur);
    SetClientHeight(haut + fnsp::HauteurBouton + 10);

    // Beside the button: 10 pixels right of its top right corner and 10 above, kept inside the screen.
    if (bouton != nullptr) {
        const QPoint coin = bouton->mapToGlobal(QPoint(bouton->width(), 0));
        const QScreen* ecran = QGuiApplication::screenAt(coin);
        const QRect e = ecran ? ecran->geometry() : QRect(0, 0, 1600, 1000);
        // Needs the window's final size, hence its place after SetClientWidth and SetClientHeight.
        // On the 1600 by 1000 fallback right() is 1599, so a window 200 wide starts at 1389 at
        // most.
        const int32_t gauche = std::min(coin.x() + 10, e.right() - 10 - width());
        const int32_t dessus = std::min(coin.y() - 10, e.bottom() - 40 - height());
        // The left and top limits are applied last: a window larger than the screen keeps its top
        // left corner visible and overflows right and down.
        move(std::max(e.left(), gauche), std::max(e.top(), dessus));
    }
}

// Takes a grid row, heading included: with one fixed row, row 1 is FLignes[0], while row 0 gives
// -1 and is ignored, as is a row past the last level.
void TFicheNiveauxStructurePRV::BasculerNiveau(int32_t ligne)
{
    const int32_t i = ligne - ListeNiveaux->Liste()->FixedRows();
    if (i < 0 || size_t(i) >= FLignes.size())
        return;
    FLignes[size_t(i)].Choisi = !FLignes[size_t(i)].Choisi;
    BtnValider->setEnabled(ValidationNiveauxPossible(FLignes));
    ListeNiveaux->Liste()->viewport()->update();
}

// An OK with no level ticked is turned into a cancel and leaves the stored choice alone, so
// NiveauxChoisis() is not emptied even when done() is called without going through the button.
void TFicheNiveauxStructurePRV::done(int resultat)
{
    if (resultat == ResultatMessage::OK && ValidationNiveauxPossible(FLignes))
        NiveauxChoisis() = NiveauxCoches(FLignes);
    TQxSkinFormArrondie::done(resultat == ResultatMessage::OK && !ValidationNiveauxPossible(FLignes) ? ResultatMessage::Annuler
                                                                                                    : resultat);
}

void TFicheNiveauxStructurePRV::DessinerNiveau(TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect, uint8_t etat)
{
    QPainter* p = l ? l->Canvas() : nullptr;
    if (p == nullptr)
        return;
    p->save();
    MettreEnGras(*p);
    if (ligne < l->FixedRows()) {
        DessinerTexteCellule(*p, rect, 2, 2,
                             TexteTraduit(colonne == 0 ? "FicNiveauxStructurePRVLibelle" : "FicNiveauxStructurePRVChoix"),
                             DT_CENTER | DT_SINGLELINE);
        p->restore();
        return;
    }
    // Headings have already returned, so the subtraction cannot go negative before the conversion
    // to an unsigned index.
    const size_t i = size_t(ligne - l->FixedRows());
    const bool selectionnee = (etat & gdSelected) != 0;
    p->setBrush(selectionnee ? QCouleur(l->CouleurSelection) : QCouleur(l->Color()));
    p->setPen(selectionnee ? QColor(Qt::white) : QColor(Qt::black));
    if (i < FLignes.size()) {
        if (colonne == 0)
            DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(FLignes[i].Libelle), DT_LEFT | DT_SINGLELINE);
        else {
            // This column draws no text, so it paints its own background; for an unticked level
            // that fill is all the cell gets.
            p->fillRect(rect, p->brush());
            if (FLignes[i].Choisi)
                p->drawImage(rect.left() + 20, rect.top() + 2, fnsp::Coche());
        }
    }
    p->restore();
}
