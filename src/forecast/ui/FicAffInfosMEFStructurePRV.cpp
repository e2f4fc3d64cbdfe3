/*
 * Shows a small modal window listing the MEFs of one structure with their head counts.
 * AfficherInfosMEFStructure builds it on the stack, fills it, gives it the point to open near and
 * runs it. Filling reads the lines first, then hides the columns they do not need and sizes list,
 * panel, button and window to fit. The place on screen is worked out at the show event, once that
 * size is known, and the cells are drawn straight from FLignes.
 */
#include "forecast/ui/FicAffInfosMEFStructurePRV.h"

#include "forecast/ui/ControlesPrevision.h"
#include "controls/buttons/BoutonsDialogue.h"
#include "controls/base/Application.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>

#include <algorithm>

namespace fic_aff_infos_mef_structure_prv {

constexpr int32_t HauteurLigne = 19;
constexpr int32_t LargeurBouton = 80, HauteurBouton = 25;
constexpr int32_t Bordure = 10;
constexpr const char* ColMef = "ColMef";
constexpr const char* ColEffectif = "ColEffectif";
constexpr const char* ColEffectifparClasse = "ColEffectifparClasse";
constexpr const char* ColEffectifparGroupe = "ColEffectifparGroupe";

QRect EcranPrincipal(QWidget* repli)
{
    // The choice goes from the main form's screen to that of `repli`, then to the primary one, and
    // ends with a fixed rectangle if there is no screen. On a second monitor the rectangle's left
    // and top may differ from 0, hence their use in showEvent.
    QWidget* principale = Application() != nullptr ? Application()->MainForm() : nullptr;
    const QScreen* ecran = principale != nullptr ? principale->screen() : repli != nullptr ? repli->screen() : nullptr;
    if (ecran == nullptr)
        ecran = QGuiApplication::primaryScreen();
    return ecran != nullptr ? ecran->geometry() : QRect(0, 0, 1600, 1000);
}

} // namespace fic_aff_infos_mef_structure_prv
namespace faim = fic_aff_infos_mef_structure_prv;

TFicheListeInfosMEFStructurePRV::TFicheListeInfosMEFStructurePRV(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    setObjectName(QStringLiteral("FicheListeInfosMEFStructurePRV"));
    SetCaption(QStringLiteral("Detail des MEFs de la structure"));
    SetBorderWidth(faim::Bordure);
    QWidget* zone = ZoneClient();
    PanelListe = PanneauSansBord(zone, "PanelListe");
    ListeInfos = ListePrevision(PanelListe, "ListeInfos",
                                {.ColonnesFixes = 0, .LignesFixes = 1, .HauteurLigne = faim::HauteurLigne, .Options = 0,
                                 .Barres = TScrollStyle::ssVertical});
    // Refusing each selection keeps the list a plain display; no line can become current.
    ListeInfos->SurRequeteSelection = [](QObject*, TListCoord) { return false; };
    BtnFermer = BoutonPrevision(zone, "BtnFermer", TexteTraduit("FicRessoBoutonFermer"), TBoutonDialogue::Seul);
    DefinirColonnesInfosMEF();
}

void TFicheListeInfosMEFStructurePRV::RemplirEtDefinir(uint32_t structure)
{
    // The order counts: the number of rows comes from FLignes, and the fitting that follows reads
    // both the lines and the list's own measures.
    FLignes = RemplirInfosMEFStructure(structure);
    ListeInfos->InitialiserLignes(int32_t(FLignes.size()), 0, 0);
    AjusterFenetreInfosMEF();
}

void TFicheListeInfosMEFStructurePRV::DefinirColonnesInfosMEF()
{
    // The same callback serves the title and the body of the four columns; DessinerInfo tells them
    // apart by the row and the column's name.
    auto dessin = [this](TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
        DessinerInfo(l, colonne, ligne, rect);
    };
    ListeInfos->SupprimerColonnes();
    ListeInfos->AjouterColonne(faim::ColMef, 200, dessin, nullptr, dessin, nullptr, "");
    ListeInfos->AjouterColonne(faim::ColEffectif, 75, dessin, nullptr, dessin, nullptr, "");
    ListeInfos->AjouterColonne(faim::ColEffectifparClasse, 75, dessin, nullptr, dessin, nullptr, "");
    ListeInfos->AjouterColonne(faim::ColEffectifparGroupe, 75, dessin, nullptr, dessin, nullptr, "");
}

void TFicheListeInfosMEFStructurePRV::AjusterFenetreInfosMEF()
{
    ListeInfos->AfficherColonne(faim::ColEffectifparClasse, ColonneEffectifParClasseVisible(FLignes));
    ListeInfos->AfficherColonne(faim::ColEffectifparGroupe, ColonneEffectifParGroupeVisible(FLignes));
    // A bar only when the rows do not all fit.
    ListeInfos->SetScrollBars(FLignes.size() > 9 ? TScrollStyle::ssVertical : TScrollStyle::ssNone);
    // Up to 9 lines the list takes the height it needs. From 10 on it is fixed at 11 rows, title
    // included, of 19 + 1 pixels, so 220, and the width grows by the scroll bar.
    const int32_t hauteur = FLignes.size() > 9 ? (1 + 10) * (faim::HauteurLigne + 1) : ListeInfos->HauteurNecessaire();
    const int32_t largeur = ListeInfos->LargeurNecessaire() + (FLignes.size() > 9 ? TQxSkinListe::LargeurAscenseur() : 0);
    ListeInfos->setGeometry(0, 0, largeur, hauteur);
    ListeInfos->DisposerComposants();
    PanelListe->setGeometry(0, 0, largeur, hauteur);
    // The client area is at least 90 wide so that the button fits under a narrow list. It is set
    // against the right edge: with a list 275 wide it starts at x 195.
    const int32_t client = std::max(largeur, faim::LargeurBouton + 10);
    BtnFermer->setGeometry(client - faim::LargeurBouton, hauteur + 8, faim::LargeurBouton, faim::HauteurBouton);
    SetClientWidth(client);
    SetClientHeight(hauteur + 8 + faim::HauteurBouton);
}

void TFicheListeInfosMEFStructurePRV::FixerPoint(int32_t x, int32_t y)
{
    FX = x;
    FY = y;
}

void TFicheListeInfosMEFStructurePRV::showEvent(QShowEvent* e)
{
    const QRect m = faim::EcranPrincipal(parentWidget());
    // The point (0, 0) doubles as "no point given", the value FX and FY have until FixerPoint is
    // called.
    if (FX == 0 && FY == 0)
        move(m.left() + (m.width() - width()) / 2, m.top() + (m.height() - height()) / 2);
    else {
        const TPlacementInfosMEF p = PlacerInfosMEF(FX, FY, m.left(), m.top(), m.width(), m.height(), width(), height());
        move(p.Gauche, p.Haut);
    }
    TQxSkinFormArrondie::showEvent(e);
}

void TFicheListeInfosMEFStructurePRV::DessinerInfo(TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect)
{
    QPainter* p = l ? l->Canvas() : nullptr;
    if (p == nullptr)
        return;
    // The callback counts columns from 0 and the name lookup from 1. Going by name keeps the right
    // content in each column when one of the head count columns is hidden.
    const std::string nom = l->NomColonneVisible(colonne + 1);
    p->save();
    if (ligne < l->FixedRows()) {
        MettreEnGras(*p);
        const char* titre = nom == faim::ColMef ? "MEF" : nom == faim::ColEffectif ? "Effectif"
                          : nom == faim::ColEffectifparClasse ? "Elè. / Cl." : "Elè. / Gr.";
        DessinerTexteCellule(*p, rect, 2, 2, QString::fromUtf8(titre), DT_CENTER | DT_SINGLELINE);
        p->restore();
        return;
    }
    const size_t i = size_t(ligne - l->FixedRows());
    p->setBrush(QColor(Qt::white));
    p->setPen(QColor(Qt::black));
    QString texte;
    // A row beyond the lines read is drawn with an empty text.
    if (i < FLignes.size()) {
        const TLigneInfoMEF& info = FLignes[i];
        if (nom == faim::ColMef)
            texte = QString::fromStdString(info.Libelle);
        else
            texte = QString::number(nom == faim::ColEffectif             ? info.Effectif
                                    : nom == faim::ColEffectifparClasse ? info.EffectifParClasse
                                                                        : info.EffectifParGroupe);
    }
    DessinerTexteCellule(*p, rect, 3, 2, texte, (nom == faim::ColMef ? DT_LEFT : DT_RIGHT) | DT_SINGLELINE | DT_END_ELLIPSIS);
    p->restore();
}

void AfficherInfosMEFStructure(uint32_t structure, int32_t x, int32_t y, QWidget* owner)
{
    TFicheListeInfosMEFStructurePRV fiche(owner);
    fiche.RemplirEtDefinir(structure);
    fiche.FixerPoint(x, y);
    // exec returns once the window is closed, and the form is destroyed on leaving this function.
    fiche.exec();
}
