/*
 * Builds, at fixed pixel positions, the captioned controls that the planning print dialogs share,
 * and converts between what their edits and lists show and the numbers behind them. The controls
 * are created under the given parent, which owns them, while callers keep plain pointers. The
 * larger groups are composed from the small builders of labels, lists and boxes.
 * PreparerSortiePlanning stands apart: it sets the shared output state ahead of a print or a
 * preview.
 */
#include "printing/ui/ControlesDialoguesPlannings.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"
#include "printing/VclCanva.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/FicPParm.h"
#include "printing/ui/VclPrevi.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QLabel>

#include <algorithm>

QString TexteEncadre(const char* cle)
{
    return QLatin1Char(' ') + TexteTraduit(cle) + QLatin1Char(' ');
}

QLabel* EtiquetteDialogue(QWidget* parent, const char* cle, int x, int y, int largeur)
{
    auto* l = new QLabel(cle ? TexteTraduit(cle) : QString(), parent);
    l->setGeometry(x, y, largeur, 16);
    return l;
}

QLabel* LibelleAjuste(QWidget* parent, const QString& texte, int x, int y, int largeur)
{
    auto* l = new QLabel(texte, parent);
    l->move(x, y);
    if (largeur > 0)
        l->resize(largeur, l->sizeHint().height());
    else
        l->adjustSize();
    return l;
}

TQxSkinGroupBox* GroupeDialogue(QWidget* parent, const char* cle, int x, int y, int largeur, int hauteur)
{
    auto* g = new TQxSkinGroupBox(parent);
    g->SetCaption(TexteEncadre(cle));
    g->setGeometry(x, y, largeur, hauteur);
    return g;
}

TQxbsSkinComboBox* ListeDialogue(QWidget* parent, int x, int y, int largeur, int premier, int dernier)
{
    auto* l = new TQxbsSkinComboBox(parent);
    l->setGeometry(x, y, largeur, 21);
    // Both ends are included: 1 to 20 gives twenty entries at indexes 0 to 19. The default bounds
    // 0 and -1 never enter the loop and leave the list for the caller to fill.
    for (int i = premier; i <= dernier; ++i)
        l->addItem(QString::number(i));
    return l;
}

TQxbsSkinEdit* EditCentimetres(QWidget* parent, int x, int y, int entiers)
{
    auto* e = new TQxbsSkinEdit(parent);
    // In the mask each 9 takes a digit, the comma stays fixed, and the space after the semicolon
    // marks a position not typed yet.
    e->setInputMask(entiers >= 2 ? QStringLiteral("99,9; ") : QStringLiteral("9,9; "));
    e->setGeometry(x, y, entiers >= 2 ? 48 : 40, 21);
    return e;
}

int32_t DixiemesSaisis(const TQxbsSkinEdit* edit)
{
    // A tenth of a centimetre is a millimetre, so the conversion to millimetres gives the tenths
    // directly: 2,5 typed gives 25.
    return TexteCmEnMm(BlancsEnZeros(edit->text()));
}

QString TexteDixiemes(int32_t dixiemes, int entiers)
{
    // With one whole digit, 7 gives "0,7" and 125 is held at 99, shown as "9,9"; with two, they
    // give "00,7" and "12,5". The clamp also stops negative values, whose quotient and remainder
    // could each carry a minus sign.
    dixiemes = std::clamp(dixiemes, 0, entiers >= 2 ? 999 : 99);
    // Every position filled: a blank before the digits would be read as a digit when the mask moves it.
    return QStringLiteral("%1,%2").arg(dixiemes / 10, entiers >= 2 ? 2 : 1, 10, QLatin1Char('0')).arg(dixiemes % 10);
}

int32_t NombreChoisi(const TQxbsSkinComboBox* liste)
{
    // The number comes from the entry's text, not from its index: in a list from 1 to 20, index 4
    // gives 5. A text that is not a number gives 0.
    return liste->currentIndex() < 0 ? 0 : liste->currentText().toInt();
}

void SelectionnerSansEvenement(TQxbsSkinComboBox* liste, int index)
{
    const QSignalBlocker garde(liste);
    // With 20 entries an index of 25 selects the last, 19. In an empty list both bounds are -1,
    // which leaves no selection.
    liste->setCurrentIndex(std::clamp(index, -1, liste->count() - 1));
}

TBoutonsPlanning BoutonsDialoguePlanning(QWidget* parent)
{
    TBoutonsPlanning b{};
    b.Panneau = new TQxSkinPanel(parent);
    b.Panneau->SetBevelOuter(TBevelCut::bvNone);
    b.Panneau->setGeometry(5, 0, 575, 34);
    b.Annuler =
        CreerBoutonDialogue(b.Panneau, TBoutonDialogue::Annuler,
            TexteTraduit("FicPlannCancelBtn"), QRect(0, 4, 100, 25));
    b.Apercu = new TQxbsSkinButton(b.Panneau);
    b.Apercu->SetCaption(TexteTraduit("FicPlannBtnPrevoir"));
    // Preview has a result of its own, so the caller of the dialog can tell it from print and
    // cancel.
    b.Apercu->SetModalResult(ResultatMessage::Oui);
    b.Apercu->setGeometry(110, 4, 100, 25);
    b.Imprimer =
        CreerBoutonDialogue(b.Panneau, TBoutonDialogue::OK, TexteTraduit("FicPlannImprimer"), QRect(220, 4, 100, 25));
    return b;
}

TQxSkinGroupBox* GroupeTitreEtPied(QWidget* parent, int y, TQxbsSkinEdit*& titre, TQxbsSkinEdit*& pied, bool empiles)
{
    auto* g = GroupeDialogue(parent, "FicPparmEnteteEtPiedDePage", 5, y, empiles ? 270 : 560, empiles ? 120 : 66);
    // `rang` is the row, 0 or 1. Stacked, the rows are 46 pixels apart with the label above its
    // edit: labels at 18 and 64, edits at 36 and 82. Side by side they are 24 apart with the label
    // on the left: edits at 16 and 40.
    const auto ligne = [&](const char* cle, int rang, int longueur) {
        EtiquetteDialogue(g, cle, 8, empiles ? 18 + rang * 46 : 18 + rang * 24, empiles ? 250 : 100);
        auto* e = new TQxbsSkinEdit(g);
        e->setMaxLength(longueur);
        if (empiles)
            e->setGeometry(8, 36 + rang * 46, 254, 21);
        else
            e->setGeometry(110, 16 + rang * 24, 440, 21);
        return e;
    };
    titre = ligne("FicPlannTitreDePage", 0, 100);
    pied = ligne("FicPlannPiedDePage", 1, 255);
    return g;
}

TPlageImpression GroupePlageImpression(QWidget* parent, int y)
{
    TPlageImpression p{};
    p.Groupe = GroupeDialogue(parent, "FicPlannPlageImpression", 5, y, 560, 68);
    EtiquetteDialogue(p.Groupe, "WinConstDe", 8, 18, 25);
    // Both hour lists are left empty, and the day boxes below without a caption, for the dialog to
    // fill.
    p.Debut = ListeDialogue(p.Groupe, 35, 16, 70);
    EtiquetteDialogue(p.Groupe, "WinConstA", 115, 18, 20);
    p.Fin = ListeDialogue(p.Groupe, 137, 16, 70);
    // The boxes are 78 pixels apart: the last starts at 8 + 6 * 78 = 476 and ends at 552, inside
    // the group's 560.
    for (size_t d = 0; d < p.Jours.size(); ++d)
        p.Jours[d] = CaseDialogue<TQxSkinCheckBox>(p.Groupe, nullptr, 8 + int(d) * 78, 44, 76);
    return p;
}

void PreparerSortiePlanning(bool apercu, int onglet)
{
    EtatPlanning().OngletDialogue = apercu ? onglet : 0;
    TVokCanvasDestination& d = VokCanvasDestination();
    d.SetSurImprimante(!apercu);
    d.SetAvecZoom(apercu);
    // Only a preview turns full page off; a print leaves the setting as it was.
    if (apercu)
        d.SetPleinePage(false);
    // Cleared in both modes, so that no pointer from an earlier output stays in the shared
    // destination.
    d.SetImage(nullptr);
    d.SetDefilement(nullptr);
    EtatPlanning().ApercuPageParPage = true;
}

void TGroupesOptionsPlanning::CreerGroupesOptions(QWidget* parent, QPoint priorite, int xQualite, int lignesPriorite,
                                                  QPoint horaire, int largeur, int lignesHoraire)
{
    auto* groupe = GroupeDialogue(parent, "FicPlannPriorite", priorite.x(), priorite.y(), 270, 40);
    LaVitesse = CaseDialogue<TQxSkinRadioButton>(groupe, "FicPlannVitesse", 8, 16, lignesPriorite);
    LaQualite = CaseDialogue<TQxSkinRadioButton>(groupe, "FicPlannQualite", xQualite, 16, lignesPriorite);
    groupe = GroupeDialogue(parent, "FicPlannHoraire", horaire.x(), horaire.y(), largeur, 100);
    BtnModifierHoraire = new TQxbsSkinButton(groupe);
    BtnModifierHoraire->SetCaption(TexteTraduit("FicpparmModifierLesHorairesAImprimer"));
    BtnModifierHoraire->setGeometry(8, 16, lignesHoraire, 24);
    // The two arrays run in parallel: caption i goes to the radio button of member i, at y 44, 61
    // and 78. A reordering has to touch both.
    const char* const cles[3] = {"FicPlannSurGrille", "FicPlannDansLeCours", "FicPlannParNumero"};
    TQxSkinRadioButton** horaires[3] = {&HoraireDetaille1, &HoraireDetaille2, &HoraireDetaille3};
    for (size_t i = 0; i < 3; ++i)
        *horaires[i] = CaseDialogue<TQxSkinRadioButton>(groupe, cles[i], 8, 44 + int(i) * 17, lignesHoraire);
}

// The handler replaces the one the control had, so a control takes either SurClic or SurCoche, not
// both.
void SurClic(TQxCustomCBRB* c, std::function<void()> f)
{
    c->OnClick = [f = std::move(f)](QObject*) { f(); };
}

void SurCoche(TQxCustomCBRB* c, std::function<void()> f)
{
    // The plain pointer `c` stays valid because the handler is stored in that same control.
    c->OnClick = [c, f = std::move(f)](QObject*) {
        if (c->Checked())
            f();
    };
}

TQxSkinGroupBox* GroupeTailles(QWidget* parent, const char* cle, int x, int y, TQxbsSkinComboBox*& standard,
                               TQxbsSkinComboBox** minimale)
{
    auto* g = GroupeDialogue(parent, cle, x, y, 250, minimale != nullptr ? 70 : 46);
    EtiquetteDialogue(g, "FicPlannTaillePossible", 8, 18, 150);
    // The lists start at 1, so a size is selected by its value minus one: size 8 is at index 7.
    standard = ListeDialogue(g, 170, 16, 50, 1, 20);
    if (minimale != nullptr) {
        EtiquetteDialogue(g, "FicPlannTailleMinimale", 8, 44, 150);
        *minimale = ListeDialogue(g, 170, 42, 50, 1, 20);
    }
    return g;
}
