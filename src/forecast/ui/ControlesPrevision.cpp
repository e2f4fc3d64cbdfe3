/*
 * Builds and wires the controls of the forecast's windows: each maker creates a Qt child of the
 * given parent, names it, sets what the caller asked for and returns it, the parent keeping
 * ownership. Behaviour is attached through callbacks: a totals strip drives the scrolling of its
 * list, and double clicks pass through an event filter. The remaining functions are plain
 * calculations of places and column widths, plus a choice by label that turns a selected line back
 * into a record number.
 */
#include "forecast/ui/ControlesPrevision.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/skin/QxSkinPanel.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicSelec.h"

#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>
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
    // The order of the table is the order of the calls, and an empty optional makes no call. The
    // fixed colour can sit beside the integers because TColor is the same type as int32_t; were it
    // to change, this table would no longer compile.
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

TQxSkinListe* ListeTotauxPrevision(QWidget* parent, const char* nom, TQxSkinListe* suivie, TFormeListePrevision forme,
                                   int32_t decalage, std::function<void()> ensuite)
{
    // `forme` is a copy, so the caller's settings stay as they were. Of these four fields the
    // fixed columns alone can be chosen by the caller; the other three are overwritten.
    forme.ColonnesFixes = forme.ColonnesFixes.value_or(0);
    forme.LignesFixes = 0;
    forme.Options = 0;
    forme.Barres = TScrollStyle::ssHorizontal;
    TQxSkinListe* totaux = ListePrevision(parent, nom, forme);
    SuivreDefilementHorizontal(totaux, suivie, decalage, std::move(ensuite));
    return totaux;
}

void SuivreDefilementHorizontal(TQxSkinListe* meneuse, TQxSkinListe* suivie, int32_t decalage,
                                std::function<void()> ensuite)
{
    // This takes the OnTopLeftChanged place of `meneuse`, so a handler set earlier is replaced;
    // extra work belongs in `ensuite`. Both lists are held as bare pointers and must live as long
    // as `meneuse` can scroll.
    meneuse->OnTopLeftChanged = [meneuse, suivie, decalage, ensuite = std::move(ensuite)](QObject*) {
        const int32_t voulue = meneuse->PremiereColonneVisible() + decalage;
        // With `decalage` 1, a leader at column 2 puts the follower at 3. The comparison also ends
        // the exchange when two lists follow each other with opposite offsets.
        if (suivie->PremiereColonneVisible() != voulue)
            suivie->AffecterPremiereColonneVisible(voulue);
        if (ensuite)
            ensuite();
    };
}

namespace {

// The filter a control owns that takes its double clicks.
class TFiltreDoubleClic : public QObject {
public:
    TFiltreDoubleClic(QWidget* controle, std::function<bool(const QMouseEvent&)> action)
        : QObject(controle), FAction(std::move(action))
    {
        // The control is the filter's QObject parent as well as its target, so the filter is
        // deleted with it and nobody keeps a pointer to it.
        controle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::MouseButtonDblClick && FAction(*static_cast<QMouseEvent*>(evenement)))
            return true;
        return QObject::eventFilter(objet, evenement);
    }

private:
    std::function<bool(const QMouseEvent&)> FAction;
};

} // namespace

void SurDoubleClic(QWidget* controle, std::function<void()> action)
{
    // The event parameter is what selects the other overload: a lambda without it would match this
    // same function again and recurse without end.
    SurDoubleClic(controle, [action = std::move(action)](const QMouseEvent&) {
        action();
        return true;
    });
}

void SurDoubleClic(QWidget* controle, std::function<bool(const QMouseEvent&)> action)
{
    new TFiltreDoubleClic(controle, std::move(action));
}

// Without `clic`, OnClick is not assigned at all, which is how the overload with a role below uses
// it.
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

void DisposerFenetreListe(TQxSkinPanel* fenetre, TQxSkinPanelTitre* titre, QWidget* bouton, TQxSkinListe* liste,
                          int32_t x, int32_t y, int32_t largeur, int32_t hauteur)
{
    fenetre->setGeometry(x, y, largeur, hauteur);
    titre->setGeometry(0, 0, largeur, 25);
    // Centred in the 25 pixel title: a button 19 high goes to y 3, one higher than 25 to y 0.
    bouton->move(3, std::max(0, (25 - bouton->height()) / 2));
    liste->setGeometry(0, 27, largeur, std::max(0, hauteur - 27));
}

void PlacerBoutonsADroite(int32_t largeur, int32_t haut, int32_t hauteur,
                          std::initializer_list<std::pair<QWidget*, int32_t>> boutons)
{
    // The first pair is the rightmost button. In a width of 400, buttons of 80 and 90 go to x 310,
    // then 214.
    int32_t droite = largeur - 10;
    for (const auto& [bouton, largeurBouton] : boutons) {
        bouton->setGeometry(droite - largeurBouton, haut, largeurBouton, hauteur);
        droite -= largeurBouton + 6;
    }
}

size_t EtapeTaille(uint8_t etape) { return size_t(std::clamp<uint8_t>(etape, 1, 7) - 1); }

int32_t LargeurParEtape(std::string_view nom, uint8_t etape, std::initializer_list<TLargeursColonnes> cas,
                        const TLargeursParEtape& autres)
{
    const size_t i = EtapeTaille(etape);
    for (const TLargeursColonnes& c : cas)
        if (std::find(c.Noms.begin(), c.Noms.end(), nom) != c.Noms.end())
            return c.Largeurs[i];
    return autres[i];
}

void MettreEnGras(QPainter& peintre, bool gras)
{
    QFont police = peintre.font();
    police.setBold(gras);
    peintre.setFont(police);
}

// `lignes` runs parallel to `numeros`, so the chosen line is directly the index of the record. If
// `actuel` occurs twice the later one is preselected; if it is absent, -1 is passed.
uint32_t ChoisirNumeroParLibelle(const char* cleTitre, const std::vector<uint32_t>& numeros,
                                 const std::function<std::string(uint32_t)>& libelle, uint32_t actuel)
{
    std::vector<std::string> lignes;
    int32_t actuelle = -1;
    for (size_t i = 0; i < numeros.size(); ++i) {
        lignes.push_back(libelle(numeros[i]));
        if (numeros[i] == actuel)
            actuelle = int32_t(i);
    }
    int32_t choisie = -1;
    if (ChoisirTexteDansLaSelection(TraduireCle(cleTitre), TraduireCle("FicRessoBoutonFermer"), lignes, choisie,
                                    actuelle) != 1 ||
        choisie < 0 || size_t(choisie) >= numeros.size())
        return 0;
    return numeros[size_t(choisie)];
}
