/*
 * Supplies the GEP list windows with drawing routines, ready-made panels and lists, and the combo
 * that switches establishment. The title and cell factories return closures which a list calls
 * back for a cell; the closures check the list and its canvas before painting and put the
 * painter's state back afterwards. In the establishment panel, Remplir decides whether the panel
 * is hidden, and Disposer relies on that state, so the panel has to be filled before it is laid
 * out. A line picked in the combo goes through Choisir, which changes the current GEP
 * establishment and then asks for a refresh.
 */
#include "exchange/gep/ui/CadreListeGEP.h"

#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/ui/GroupeDeTravailGEP.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/DessinCellule.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/WinEtablissement.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <array>
#include <string_view>

std::string LibelleOuLongMatiereGEP(uint32_t matiereGEP)
{
    if (matiereGEP == 0)
        return {};
    std::string libelle = LibelleMatiereGEP(matiereGEP);
    return libelle.empty() ? LibelleLongMatiereGEP(matiereGEP) : libelle;
}

// Bit m stands for modality m, hence the shift by m and the letter at m - 1. For example 10
// (binary 1010) has bits 1 and 3 set and gives "S, F".
std::string TexteModalites(uint32_t modalites)
{
    static constexpr std::array<const char*, 5> Lettres = {"S", "O", "F", "N", "X"};
    std::string texte;
    for (uint32_t m = 1; m <= 5; ++m)
        if ((modalites & (1u << m)) != 0)
            texte += (texte.empty() ? "" : ", ") + std::string(Lettres[m - 1]);
    return texte;
}

void DessinerSeparateurGEP(TVokStringList* liste, const QRect& rect)
{
    if (QPainter* p = liste != nullptr ? liste->Canvas() : nullptr)
        p->fillRect(rect, QColor(Qt::gray));
}

void DessinerTitreGEP(QPainter& peintre, const QRect& zone, const std::string& texte, bool surFond)
{
    // The bold font is set on the list's shared painter; without the save and restore it would
    // carry over to whatever is drawn next.
    peintre.save();
    QFont gras = peintre.font();
    gras.setBold(true);
    peintre.setFont(gras);
    const QString t = QString::fromStdString(texte);
    const auto format = DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
    if (surFond)
        DessinerTexteCellule(peintre, zone, 3, 2, t, format);
    else
        EcrireTexteCellule(peintre, zone, 2, 2, t, format);
    peintre.restore();
}

// The closure keeps the separateur pointer itself, not a copy of its text, so that text must
// outlive the routine; a string literal does. The captions are moved into the closure.
TRoutineDessinColonne TitreListeGEP(const char* separateur, TTitresListeGEP titres)
{
    return [separateur, titres = std::move(titres)](TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect,
                                                    TListVokDrawState) {
        QPainter* p = l != nullptr ? l->Canvas() : nullptr;
        if (p == nullptr || (ligne != 0 && ligne != 1))
            return;
        const std::string nom = l->NomColonne(l->ColonneVisible(colonne + 1));
        if (nom == separateur) {
            DessinerSeparateurGEP(l, rect);
            return;
        }
        // The caller's rectangle stays as it is: the first-row step works on this copy, which
        // RectangleFusionne may change to the area of the merged title.
        QRect zone = rect;
        std::string texte = !titres.ColonneParticuliere.empty() && nom == titres.ColonneParticuliere
                                ? titres.TitreParticulier
                                : titres.Colonne;
        // The first row drops the caption chosen above: a result of 1 from RectangleFusionne
        // selects the base's caption, another result the GEP one.
        if (ligne == 0)
            texte = l->RectangleFusionne(nom, colonne + 1, ligne, zone) == 1 ? titres.Base : titres.GEP;
        DessinerTitreGEP(*p, zone, texte);
    };
}

TRoutineDessinColonne CelluleBlancheGEP(TRoutineDessinColonne dessin)
{
    return [dessin = std::move(dessin)](TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect,
                                        TListVokDrawState etat) {
        QPainter* p = l != nullptr ? l->Canvas() : nullptr;
        if (p == nullptr || !dessin)
            return;
        p->save();
        p->setBrush(QColor(Qt::white));
        p->setPen(QColor(Qt::black));
        // Passed on as selected: the list routines then keep the brush and pen they are given.
        dessin(l, colonne, ligne, rect, static_cast<TListVokDrawState>(etat | gdSelected));
        p->restore();
    };
}

uint32_t EtablissementDeLigneGEP(int32_t ligne)
{
    if (ligne < 0)
        return 0;
    uint32_t trouve = 0;
    int32_t rang = 0;
    ParcourirEtablissements(1, [&] {
        if (rang++ == ligne)
            trouve = EtablissementCourant();
        return trouve != 0;
    });
    return trouve;
}

TQxSkinListe* CreerListeGEP(QWidget* parent, const std::string& nom)
{
    auto* liste = new TQxSkinListe(parent);
    liste->setObjectName(QString::fromStdString(nom));
    liste->Liste()->SetFixedCols(0);
    liste->Liste()->SetFixedRows(1);
    liste->Liste()->SetDefaultRowHeight(19);
    return liste;
}

TQxSkinPanel* CreerPanelGEP(QWidget* parent, const std::string& nom, bool plat)
{
    auto* panel = new TQxSkinPanel(parent);
    panel->setObjectName(QString::fromStdString(nom));
    if (plat) {
        panel->SetBevelInner(TBevelCut::bvNone);
        panel->SetBevelOuter(TBevelCut::bvNone);
    }
    return panel;
}

// The combo belongs to the panel, and the panel to the parent given. The connection captures this
// object, so it must stay at the same address while the combo can emit. Qt emits activated for a
// user's choice, not for setCurrentIndex, so filling the combo does not call Choisir.
TPanneauEtablissementGEP::TPanneauEtablissementGEP(QWidget* parent)
{
    FPanel = CreerPanelGEP(parent, "PanelEtablissement", true);
    FCombo = new TQxbsSkinComboBox(FPanel);
    FCombo->setObjectName(QStringLiteral("ComboEtablissement"));
    QObject::connect(FCombo, &QComboBox::activated, FPanel, [this](int ligne) { Choisir(ligne); });
    FPanel->hide();
}

void TPanneauEtablissementGEP::Remplir()
{
    if (!EstMultiEtablissement()) {
        FPanel->hide();
        return;
    }
    int32_t courant = 0;
    const std::vector<std::string> lignes = ListerEtablissements(courant);
    // Clearing and refilling change the current index several times; blocking the signals hides
    // these passing states from listeners.
    FCombo->blockSignals(true);
    FCombo->Vider();
    for (const std::string& l : lignes)
        FCombo->addItem(QString::fromStdString(l));
    FCombo->setCurrentIndex(courant);
    FCombo->blockSignals(false);
    FPanel->show();
}

int32_t TPanneauEtablissementGEP::Disposer(int32_t haut, int32_t largeur, int32_t ecart)
{
    // isHidden tells whether the panel itself was hidden. isVisible would also be false while the
    // parent window is not yet shown, and the layout would then reserve no room.
    if (FPanel->isHidden())
        return 0;
    // At least 22 pixels: a hint of 18 with a gap of 4 returns 26.
    const int32_t hauteur = std::max(FCombo->sizeHint().height(), 22);
    FPanel->setGeometry(0, haut, largeur, hauteur);
    FCombo->setGeometry(0, 0, largeur, hauteur);
    return hauteur + ecart;
}

void TPanneauEtablissementGEP::Choisir(int32_t ligne)
{
    const uint32_t e = EtablissementDeLigneGEP(ligne);
    if (e == 0 || e == EtablissementGEPCourant())
        return;
    // The establishment is changed before the refresh, so that the refreshed display reads the new
    // one. The hook is optional and is tested before the call.
    FixerEtablissementGEPCourant(e);
    if (const auto& a = CrochetsDesAffichages().ActualiserAffichageCourant)
        a(1);
}
