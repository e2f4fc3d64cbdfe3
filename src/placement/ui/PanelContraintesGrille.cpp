/*
 * Builds three groups of combo boxes, fills them from the current selection and passes the user's
 * changes to helper functions that write the limits. Actualiser is the way in: it keeps the
 * selection, shows the groups that suit the display genre, lays them out and then fills them
 * through Remplir. From then on a control's signal reaches its handler, which hands over the
 * controls of its group with the stored selection, so the controls themselves hold the values and
 * the panel keeps no copy. Disposer derives the geometry from text widths and from the groups
 * already placed, and runs again at each resize.
 */
#include "placement/ui/PanelContraintesGrille.h"

#include "controls/base/QxLabel.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "settings/InfosBase.h"

#include <QtGui/QFontMetrics>

#include <algorithm>

namespace panel_contraintes_grille {

// HauteurCombo is also the height given to the labels, so a label and the combo beside it line up
// with a shift of one pixel.
constexpr int32_t HauteurCombo = 17, LargeurNombre = 60, Marge = 7;

// Measures with the widget's current font, so the font has to be set before the call.
int32_t LargeurTexte(const QWidget* w, const QString& texte) { return QFontMetrics(w->font()).horizontalAdvance(texte); }

} // namespace panel_contraintes_grille
namespace pcg = panel_contraintes_grille;

// The parent owns the label. The bold font goes in before the text is measured: the width is taken
// from the label's font plus 4 pixels, and a bold title measured in the plain font could be cut.
TQxLabel* TPanelContraintesGrille::Libelle(QWidget* parent, const QString& texte, bool gras)
{
    auto* l = new TQxLabel(parent);
    l->SetTransparent(true);
    if (gras) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    l->SetCaption(texte);
    l->resize(pcg::LargeurTexte(l, texte) + 4, pcg::HauteurCombo);
    return l;
}

TPanelContraintesGrille::TPanelContraintesGrille(QWidget* parent) : TQxSkinPanel(parent)
{
    setObjectName(QStringLiteral("PanelContraintes"));
    PanelMaximumHoraire = new TQxSkinPanel(this);
    PanelJoursEcourtesGarantis = new TQxSkinPanel(this);
    PanelPlagesLibresGaranties = new TQxSkinPanel(this);

    LabelMaximumHoraire = Libelle(PanelMaximumHoraire, TexteTraduit("FicAffDonneeGrilleVokMaximumHoraire"), true);
    // Same order as the maxima array in Disposer, which pairs label i with combo i: day, morning,
    // afternoon.
    const char* clesMax[] = {"FicAffDonneeGrilleVokJ", "FicAffDonneeGrilleVokM", "FicAffDonneeGrilleVokAM"};
    for (size_t i = 0; i < 3; ++i)
        LabelsMax[i] = Libelle(PanelMaximumHoraire, TexteTraduit(clesMax[i]));
    ComboBoxMaxJournee = new TQxbsSkinComboBox(PanelMaximumHoraire);
    ComboBoxMaxMatin = new TQxbsSkinComboBox(PanelMaximumHoraire);
    ComboBoxMaxApresMidi = new TQxbsSkinComboBox(PanelMaximumHoraire);
    // The day's combo has a handler of its own because a new day maximum also adapts the two
    // half-day combos.
    connect(ComboBoxMaxJournee, &QComboBox::currentIndexChanged, this, [this] { ComboBoxMaxJourneeChange(); });
    for (TQxbsSkinComboBox* c : {ComboBoxMaxMatin, ComboBoxMaxApresMidi})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { ComboBoxMaxMatinOuApresMidiChange(); });

    LabelJoursEcourtesGarantis = Libelle(PanelJoursEcourtesGarantis, TexteTraduit("FicAffDonneeGrilleVokJoursEcourtesGarantis"), true);
    LabelsEcourtes[0] = Libelle(PanelJoursEcourtesGarantis, TexteTraduit("FicAffDonneeGrilleVokJoursEcourtesGarantisNb") + ", " +
                                                                TexteTraduit("FicAffDonneeGrilleVokJoursEcourtesGarantisMatin"));
    LabelsEcourtes[1] =
        Libelle(PanelJoursEcourtesGarantis, TexteTraduit("FicAffDonneeGrilleVokJoursEcourtesGarantisNb") + ", " +
                                                TexteTraduit("FicAffDonneeGrilleVokJoursEcourtesGarantisAprèsMidi"));
    // The tag is captured by value, so each combo keeps its own number once the loop is over. Tags
    // 0 and 1 make the first row, 2 and 3 the second.
    for (int32_t tag = 0; tag < 4; ++tag) {
        auto* c = new TQxbsSkinComboBox(PanelJoursEcourtesGarantis);
        CombosJoursEcourtes[size_t(tag)] = c;
        connect(c, &QComboBox::currentIndexChanged, this, [this, tag] { ComboBoxJoursEcourtesChange(tag); });
    }

    LabelPlagesLibresGaranties = Libelle(PanelPlagesLibresGaranties, TexteTraduit("FicAffDonneeGrilleVokPlagesLibresGaranties"), true);
    LabelLiberer = Libelle(PanelPlagesLibresGaranties, TexteTraduit("FicAffDonneeGrilleVokLiberer"));
    LabelJourneesLibres = Libelle(PanelPlagesLibresGaranties, TexteTraduit("FicAffDonneeGrilleVokJourneesLibres"));
    LabelDemiJourneesLibres = Libelle(PanelPlagesLibresGaranties, TexteTraduit("FicAffDonneeGrilleVokDemiJourneesLibres"));
    LabelMaxDemiJournees = Libelle(PanelPlagesLibresGaranties, TexteTraduit("FicAffDonneeGrilleVokMaxDemiJournees"));
    LabelMatin = Libelle(PanelPlagesLibresGaranties, TexteTraduit("FicAffDonneeGrilleVokM"));
    LabelApresMidi = Libelle(PanelPlagesLibresGaranties, TexteTraduit("FicAffDonneeGrilleVokAM"));
    ComboBoxJourneesLibres = new TQxbsSkinComboBox(PanelPlagesLibresGaranties);
    ComboBoxDemiJourneesLibres = new TQxbsSkinComboBox(PanelPlagesLibresGaranties);
    ComboBoxMatin = new TQxbsSkinComboBox(PanelPlagesLibresGaranties);
    ComboBoxApresMidi = new TQxbsSkinComboBox(PanelPlagesLibresGaranties);
    // One handler serves the four combos, since the values of this group are recorded together.
    for (TQxbsSkinComboBox* c : {ComboBoxJourneesLibres, ComboBoxDemiJourneesLibres, ComboBoxMatin, ComboBoxApresMidi})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { ComboBoxPlagesLibresChange(); });
    CheckBoxUneDemiJourneeParJour = new TQxSkinCheckBox(PanelPlagesLibresGaranties);
    CheckBoxUneDemiJourneeParJour->SetCaption(TexteTraduit("FicAffDonneeGrilleVokUneDemiJourneeParJour"));
    CheckBoxUneDemiJourneeParJour->OnClick = [this](QObject*) { CheckBoxUneDemiJourneeParJourClick(); };
    // Comes last because Disposer reads the labels and combos of all three groups through their
    // pointers.
    Disposer();
}

TPanelContraintesGrille::~TPanelContraintesGrille() = default;

// The order matters: Remplir reads the stored selection, and Disposer counts only the groups
// already made visible. A class selection gets two groups, a teacher selection three. For another
// genre the selection is still stored but nothing is filled.
void TPanelContraintesGrille::Actualiser(uint8_t genreAffichage, const TSelectionLimites& selection)
{
    constexpr uint8_t Professeurs = 2, Classes = 3;
    FSelection = selection;
    const bool visible = genreAffichage == Professeurs || genreAffichage == Classes;
    setVisible(visible);
    PanelMaximumHoraire->setVisible(visible);
    PanelJoursEcourtesGarantis->setVisible(visible);
    PanelPlagesLibresGaranties->setVisible(genreAffichage == Professeurs);
    // Disabling the panel disables its children too, so in consultation mode the values are shown
    // but cannot be changed.
    setEnabled(!cadre::ModeConsultation());
    Disposer();
    if (visible)
        Remplir();
}

void TPanelContraintesGrille::Remplir(bool garde)
{
    // isHidden gives the group's own state, not whether it is on screen, so the fill also works
    // while the window around it is not shown yet.
    if (PanelMaximumHoraire->isHidden())
        return;
    FRemplissage = garde;
    // The day's maximum is filled first because the half-day combos are adapted to it, and their
    // values are selected only once their lists are ready.
    RemplirMaxHeuresJournee(ComboBoxMaxJournee, FSelection);
    AdapterMaxHeuresDemiJournees(ComboBoxMaxJournee, ComboBoxMaxMatin, ComboBoxMaxApresMidi, FSelection);
    SelectionnerMaxHeuresDemiJournees(ComboBoxMaxMatin, ComboBoxMaxApresMidi, FSelection);
    RemplirJoursEcourtes(CombosJoursEcourtes, FSelection);
    // Hidden for classes, whose selection has no use for the free slots.
    if (!PanelPlagesLibresGaranties->isHidden())
        RemplirPlagesLibresGaranties(ComboBoxJourneesLibres, ComboBoxDemiJourneesLibres, ComboBoxMatin,
                                     CheckBoxUneDemiJourneeParJour, ComboBoxApresMidi, FSelection);
    FRemplissage = false;
}

void TPanelContraintesGrille::ComboBoxMaxJourneeChange()
{
    // Adapted before the write, so that the half-day values handed over come from combos already
    // fitted to the new day maximum.
    AdapterMaxHeuresDemiJournees(ComboBoxMaxJournee, ComboBoxMaxMatin, ComboBoxMaxApresMidi, FSelection);
    AppliquerMaxHeures(ComboBoxMaxJournee, ComboBoxMaxMatin, ComboBoxMaxApresMidi, FSelection);
}

void TPanelContraintesGrille::ComboBoxMaxMatinOuApresMidiChange()
{
    AppliquerMaxHeures(ComboBoxMaxJournee, ComboBoxMaxMatin, ComboBoxMaxApresMidi, FSelection);
}

// All four combos are passed with the tag, which tells the helper which of them the user changed.
void TPanelContraintesGrille::ComboBoxJoursEcourtesChange(int32_t tag)
{
    AppliquerJoursEcourtes(CombosJoursEcourtes, FSelection, tag);
}

void TPanelContraintesGrille::ComboBoxPlagesLibresChange()
{
    EnregistrerPlagesLibresGaranties(ComboBoxJourneesLibres, ComboBoxDemiJourneesLibres, ComboBoxMatin,
                                     CheckBoxUneDemiJourneeParJour, ComboBoxApresMidi, FSelection);
}

void TPanelContraintesGrille::CheckBoxUneDemiJourneeParJourClick()
{
    // Stops the write in two cases: Remplir is setting the box, or the box is grey and so has no
    // single value to give to the selection.
    if (FRemplissage || CheckBoxUneDemiJourneeParJour->State() == TCheckBoxState::cbGrayed)
        return;
    EnregistrerPlagesLibresGaranties(ComboBoxJourneesLibres, ComboBoxDemiJourneesLibres, ComboBoxMatin,
                                     CheckBoxUneDemiJourneeParJour, ComboBoxApresMidi, FSelection);
}

// The base class handles the event first; the groups are then stretched to the new width.
void TPanelContraintesGrille::resizeEvent(QResizeEvent* e)
{
    TQxSkinPanel::resizeEvent(e);
    Disposer();
}

// Places the groups from top to bottom, each one starting where the previous one ends, so the
// blocks below must keep their order. A hidden group is placed as well but adds nothing to the
// final height.
void TPanelContraintesGrille::Disposer()
{
    const int32_t largeur = std::max(width(), 1);
    // Maximum hours: three groups side by side, each combo as wide as the wider of its two fixed texts.
    const int32_t largeurMax =
        std::max(pcg::LargeurTexte(ComboBoxMaxJournee, TexteTraduit("FicMaxHrTelQuel")), pcg::LargeurTexte(ComboBoxMaxJournee, TexteTraduit("FicMaxHrSans"))) + 25;
    LabelMaximumHoraire->move(pcg::Marge, 2);
    int32_t x = pcg::Marge;
    // QRect::bottom and right give the last pixel inside, hence the + 1 before a gap. The title
    // starts at 2 and is 17 high, so bottom is 18 and y is 18 + 1 + 7 = 26.
    const int32_t y = LabelMaximumHoraire->geometry().bottom() + 1 + pcg::Marge;
    const std::array<TQxbsSkinComboBox*, 3> maxima{ComboBoxMaxJournee, ComboBoxMaxMatin, ComboBoxMaxApresMidi};
    for (size_t i = 0; i < 3; ++i) {
        LabelsMax[i]->move(x, y);
        maxima[i]->setGeometry(LabelsMax[i]->geometry().right() + 1 + 5, y - 1, largeurMax, pcg::HauteurCombo);
        x = maxima[i]->geometry().right() + 1 + 15;
    }
    // With y at 26 the group is 26 + 17 + 7 = 50 pixels high.
    PanelMaximumHoraire->setGeometry(0, 0, largeur, y + pcg::HauteurCombo + pcg::Marge);

    // Shortened days: two rows, the hour combos aligned after the wider label.
    LabelJoursEcourtesGarantis->move(pcg::Marge, 2);
    int32_t ligne = LabelJoursEcourtesGarantis->geometry().bottom() + 1 + 4;
    const int32_t xLibelles = pcg::Marge + pcg::LargeurNombre + 5;
    const int32_t xHeures = xLibelles + std::max(LabelsEcourtes[0]->width(), LabelsEcourtes[1]->width()) + 5;
    // Row r uses combo 2r for the count and 2r + 1 for the hour, so the second row takes combos 2
    // and 3. Rows start at 23 and 44.
    for (size_t r = 0; r < 2; ++r) {
        CombosJoursEcourtes[2 * r]->setGeometry(pcg::Marge, ligne, pcg::LargeurNombre, pcg::HauteurCombo);
        LabelsEcourtes[r]->move(xLibelles, ligne);
        CombosJoursEcourtes[2 * r + 1]->setGeometry(xHeures, ligne, pcg::LargeurNombre + 10, pcg::HauteurCombo);
        ligne += pcg::HauteurCombo + 4;
    }
    // The loop leaves a gap of 4 after the last row, taken back here: 65 + 7 - 4 = 68 pixels.
    PanelJoursEcourtesGarantis->setGeometry(0, PanelMaximumHoraire->geometry().bottom() + 1, largeur, ligne + pcg::Marge - 4);

    // Free slots: free days, then free half-days 20 pixels after; worked half-days below their label.
    LabelPlagesLibresGaranties->move(pcg::Marge, 2);
    const int32_t yPlages = LabelPlagesLibresGaranties->geometry().bottom() + 1 + 4;
    LabelLiberer->move(pcg::Marge, yPlages);
    // The position of a combo from the first group can serve here because both groups start at x =
    // 0. The label's right edge takes over when a long translation would run into that column.
    const int32_t xLibres = std::max(ComboBoxMaxJournee->x() + 10, LabelLiberer->geometry().right() + 1 + 10);
    LabelJourneesLibres->move(xLibres, yPlages);
    ComboBoxJourneesLibres->setGeometry(LabelJourneesLibres->geometry().right() + 1 + 5, yPlages - 1, pcg::LargeurNombre, pcg::HauteurCombo);
    const int32_t xDemi = ComboBoxJourneesLibres->geometry().right() + 1 + 20;
    LabelDemiJourneesLibres->move(xDemi, yPlages);
    ComboBoxDemiJourneesLibres->setGeometry(LabelDemiJourneesLibres->geometry().right() + 1 + 5, yPlages - 1, pcg::LargeurNombre,
                                            pcg::HauteurCombo);
    const int32_t yMax = yPlages + pcg::HauteurCombo + 4;
    LabelMaxDemiJournees->move(pcg::Marge, yMax);
    const int32_t yTravail = yMax + pcg::HauteurCombo + 2;
    LabelMatin->move(pcg::Marge, yTravail);
    ComboBoxMatin->setGeometry(LabelMatin->geometry().right() + 1 + 5, yTravail - 1, largeurMax, pcg::HauteurCombo);
    // The afternoon lines up with the free half-days above, unless the morning combo reaches
    // further and pushes it right.
    const int32_t xApresMidi = std::max(ComboBoxMatin->geometry().right() + 1 + 15, xDemi);
    LabelApresMidi->move(xApresMidi, yTravail);
    ComboBoxApresMidi->setGeometry(LabelApresMidi->geometry().right() + 1 + 5, yTravail - 1, largeurMax, pcg::HauteurCombo);
    const int32_t yCoche = yTravail + pcg::HauteurCombo + 4;
    // At least 50 wide: a panel of 60 would leave 60 - 14 = 46, so 50 is used.
    CheckBoxUneDemiJourneeParJour->setGeometry(pcg::Marge, yCoche, std::max(largeur - 2 * pcg::Marge, 50), pcg::HauteurCombo);
    PanelPlagesLibresGaranties->setGeometry(0, PanelJoursEcourtesGarantis->geometry().bottom() + 1, largeur,
                                            yCoche + pcg::HauteurCombo + pcg::Marge);

    // Sums the shown groups only. With the heights 50, 68 and 108, teachers get 226 + 25 = 251 and
    // classes 118 + 25 = 143. With no group shown the sum is 0 and the height is left as it is.
    int32_t hauteur = 0;
    for (QWidget* p : {static_cast<QWidget*>(PanelMaximumHoraire), static_cast<QWidget*>(PanelJoursEcourtesGarantis),
                       static_cast<QWidget*>(PanelPlagesLibresGaranties)})
        if (!p->isHidden())
            hauteur += p->height();
    // As tall as its shown groups, without resizing again from its own resize.
    if (height() != hauteur + 25 && hauteur > 0)
        setFixedHeight(hauteur + 25);
}
