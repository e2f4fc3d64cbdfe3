/*
 * Shows the placement settings as two panels side by side, option boxes on the left and a grid of
 * criterion weights on the right, and writes changes back at once. The settings stay in the model:
 * Actualiser copies them into the controls without firing handlers, rebuilds the list of visible
 * criteria and calls Disposer to size everything. A click on an option gathers the boxes, applies
 * them and runs Actualiser again. Weights are edited in the grid's second column and read from the
 * model when a cell is drawn. FCriteresVisibles links grid rows to criterion indexes for drawing,
 * editing and measuring alike.
 */
#include "placement/ui/FicPreferencesPlacement.h"
#include "controls/lists/VclListe.h"
#include "placement/solver/ContextePlacement.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPuceTitre.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Dictionnaire.h"
#include "placement/solver/WinOptio.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cstdlib>

namespace fic_preferences {

// The two widths are minimums: Disposer widens a panel when a caption needs more room.
constexpr int32_t LargeurPreferences = 330, LargeurCriteres = 380, Marge = 8, HauteurLigne = 20;
constexpr int32_t LargeurPoids = 50;

// Sets a box without its click handler, which would write the settings back.
void CocherSansEvenement(TQxCustomCBRB* boite, bool coche)
{
    // The handler is cleared explicitly because a moved-from object is not guaranteed to be empty;
    // it is put back once the state is set.
    auto gestionnaire = std::move(boite->OnClick);
    boite->OnClick = nullptr;
    boite->SetChecked(coche);
    boite->OnClick = std::move(gestionnaire);
}

// The width a control needs to show its caption whole.
int32_t LargeurNecessaire(QWidget* w)
{
    // Boxes and radio buttons need their text plus 30 pixels for the mark and its gap. Titles take
    // the right edge of the text from their own layout, and other widgets fall back on their size
    // hint.
    if (auto* c = qobject_cast<TQxCustomCBRB*>(w))
        return c->fontMetrics().horizontalAdvance(c->Caption()) + 30;
    if (auto* p = qobject_cast<TQxCustomPuceTitre*>(w))
        return p->Disposition(p->width(), p->height(), false).Texte.right() + 12;
    return w->sizeHint().width() + 2;
}

} // namespace fic_preferences
namespace fpp = fic_preferences;

TFichePreferencesPlacement::TFichePreferencesPlacement(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Préférences de placement"));
    // Chooses between the hour and the sequence wording of some captions. It is read once here, so
    // Actualiser does not change those captions.
    const bool heure = UniteDecompteEnHeures();
    // One handler serves the radio buttons and check boxes. The factories below capture it by
    // reference but copy it into OnClick, so the copies remain valid after the constructor
    // returns.
    auto clic = [this](QObject*) { CheckBoxClick(); };

    FPanelPreferences = new TQxSkinPanel(this);
    FPanelPreferences->setObjectName(QStringLiteral("PanelPreferences"));
    auto puce = [this](const char* nom, const char* cle) {
        auto* p = new TQxSkinPuceTitre(FPanelPreferences);
        p->setObjectName(QString::fromLatin1(nom));
        p->SetCaption(TexteTraduit(cle));
        return p;
    };
    auto label = [this](const char* nom, const char* cle) {
        auto* l = new QLabel(TexteTraduit(cle), FPanelPreferences);
        l->setObjectName(QString::fromLatin1(nom));
        return l;
    };
    // Takes a parent, unlike the check box factory, because the two radio buttons of a pair share
    // a small panel of their own, apart from the other pairs.
    auto radio = [&clic](QWidget* parent, const char* nom, const char* cle) {
        auto* r = new TQxSkinRadioButton(parent);
        r->setObjectName(QString::fromLatin1(nom));
        r->SetCaption(TexteTraduit(cle));
        r->OnClick = clic;
        return r;
    };
    auto coche = [this, &clic](const char* nom, const char* cle) {
        auto* c = new TQxSkinCheckBox(FPanelPreferences);
        c->setObjectName(QString::fromLatin1(nom));
        c->SetCaption(TexteTraduit(cle));
        c->OnClick = clic;
        return c;
    };
    auto panneau = [this](const char* nom) {
        auto* p = new QWidget(FPanelPreferences);
        p->setObjectName(QString::fromLatin1(nom));
        return p;
    };

    FLabelPlagesCommeTrous = label("LabelPlagesCommeTrous", "FicPreferencesPlacementPlageCommeTrou");
    FLabelMaxHMat = label("LabelMaxHMat", "FicPreferencesPlacementMaxHoraireMat");
    FLabelMaxHRess = label("LabelMaxHRess", "FicPreferencesPlacementMaxHoraireRess");
    FLabelRegrouper = puce("LabelRegrouper", "FicPreferencesPlacementRegrouper");
    FLabelQuinzaine = puce("LabelQuinzaine", "FicPreferencesPlacementCoursQuinzaine");
    FLabelTrous = puce("LabelTrous", "FicPreferencesPlacementTrous");

    FPanelRegrouper = panneau("PanelPourRadioRegrouperCours");
    FRegrouperMiJournee =
        radio(FPanelRegrouper, "RadioButtonRegrouperMiJournee", "FicPreferencesPlacementRegrouperMiJournee");
    FRegrouperDebutJournee =
        radio(FPanelRegrouper, "RadioButtonRegrouperDebutJournee", "FicPreferencesPlacementRegrouperDebutJournee");
    const char* moyenne = heure ? "FicPreferencesPlacementMaxHoraire_AB" : "FicPreferencesPlacementMaxHoraireSeq_AB";
    FPanelMaxHRess = panneau("PanelMaxHRess");
    FMaxHRessQ = radio(FPanelMaxHRess, "RadioButtonMaxHRess_Q", "FicPreferencesPlacementMaxHoraire_Q");
    FMaxHRessAB = radio(FPanelMaxHRess, "RadioButtonMaxHRess_AB", moyenne);
    FPanelMaxHMat = panneau("PanelMaxHMat");
    FMaxHMatQ = radio(FPanelMaxHMat, "RadioButtonMaxHMat_Q", "FicPreferencesPlacementMaxHoraire_Q");
    FMaxHMatAB = radio(FPanelMaxHMat, "RadioButtonMaxHMat_AB", moyenne);

    FRegrouperQuinzaine = coche("CheckBoxRegrouperCoursQuinzaine", "FicPreferencesPlacementRegrouperMemePlage");
    FRepartirMemeMatiere =
        coche("CheckBoxRepartirCoursQuinzaineMemeMatiere", "FicPreferencesPlacementRepartirMemeMatiere");
    FTrousDemiHeure = coche("CheckBoxLaisserTrousDemiHeure", heure ? "FicPreferencesPlacementLaisserTrousDemiHeure"
                                                                   : "FicPreferencesPlacementLaisserTrousDemiSequence");
    FPourLesClasses = coche("CheckBoxPourLesClasses", "FicPreferencesPlacementPourLesClasses");
    FPourLesProfs = coche("CheckBoxPourLesProfs", "FicPreferencesPlacementPourLesProfs");

    FReinitPreferences = new TQxbsSkinButton(FPanelPreferences);
    FReinitPreferences->setObjectName(QStringLiteral("ButtonReinitPreferences"));
    FReinitPreferences->SetCaption(TexteTraduit("FicPreferencesPlacementParDefaut"));
    FReinitPreferences->OnClick = [this](QObject*) { ButtonReinitPreferencesClick(); };

    FPanelCriteres = new TQxSkinPanel(this);
    FPanelCriteres->setObjectName(QStringLiteral("PanelCriteres"));
    FGrille = new TQxSkinListe(FPanelCriteres);
    FGrille->setObjectName(QStringLiteral("GrilleCriteres"));
    FReinitCriteres = new TQxbsSkinButton(FPanelCriteres);
    FReinitCriteres->setObjectName(QStringLiteral("ButtonReinitCriteres"));
    FReinitCriteres->SetCaption(TexteTraduit("FicPreferencesPlacementParDefaut"));
    FReinitCriteres->OnClick = [this](QObject*) { ButtonReinitCriteresClick(); };

    // The descriptors must be ready before the closing Actualiser, which walks them to fill the
    // grid.
    InitialiserDescripteurs();
    TVokStringList* liste = FGrille->Liste();
    liste->SetFixedCols(0);
    liste->SetFixedRows(1);
    liste->SetVokOptions(AvecModification);
    liste->SetDefaultRowHeight(fpp::HauteurLigne);
    FGrille->SetScrollBars(TScrollStyle::ssNone);
    auto titre = [this](TVokStringList*, int32_t colonne, int32_t, QRect& rect, TListVokDrawState) {
        DessinerTitre(colonne, rect);
    };
    auto cellule = [this](TVokStringList*, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
        DessinerCellule(colonne, ligne, rect);
    };
    // Edits a weight in place. The text starts from the displayed weight and goes to the model as
    // text when the input helper returns true; nothing is written otherwise.
    auto saisie = [this](TVokStringList* l, int32_t colonne, int32_t ligne, TypeToucheDeValidation& finale,
                         bool& continuer) {
        continuer = false;
        // Grid rows include the title row, while CritereDeLigne counts data rows from 1. With one
        // fixed row, grid row 1 gives 1 - 1 + 1 = 1, the first visible criterion.
        const int32_t index = CritereDeLigne(ligne - l->FixedRows() + 1);
        if (index < 0)
            return;
        std::string texte = std::to_string(PoidsAffiche(index));
        if (SaisirTexteDansListe(l, TypeDonnee::Entier, colonne, ligne, 11, true, false, nullptr, finale, texte))
            SaisirPoidsCritere(ContextePlacement(), index, texte);
        // Refreshed whatever the outcome of the input, since a new weight may reach or leave the
        // defaults.
        FReinitCriteres->setEnabled(!CriteresParDefaut());
        l->viewport()->update();
    };
    // The label column starts at 380 - 16 - 50 - 4 = 310 pixels, the same minimum Disposer begins
    // from.
    FGrille->AjouterColonne("1", fpp::LargeurCriteres - 2 * fpp::Marge - fpp::LargeurPoids - 4, titre, nullptr, cellule, nullptr, "");
    FGrille->AjouterColonne("2", fpp::LargeurPoids, titre, nullptr, cellule, saisie, "");
    FGrille->OnDblClick = [this](QObject*) { GrilleCriteresDblClick(); };

    // Comes last because it writes to the controls created above and lays them out.
    Actualiser(false);
}

// The widgets are Qt children and are deleted with their parents; a criteria panel moved into
// another window belongs to that window.
TFichePreferencesPlacement::~TFichePreferencesPlacement() = default;

int32_t TFichePreferencesPlacement::CritereDeLigne(int32_t ligne) const
{
    // The test below 1 comes first, so a negative row is not cast to a huge size_t. With visible
    // criteria {0, 2, 5}, row 2 gives 2 and row 4 gives -1.
    if (ligne < 1 || size_t(ligne) > FCriteresVisibles.size())
        return -1;
    return FCriteresVisibles[size_t(ligne - 1)];
}

// Works in two passes for the left panel: first the widest need sets the common width l, then y
// runs down the panel as the controls are placed. The grid and its panel follow, then the window
// itself. The grid's row count and FCriteresVisibles must be up to date on entry, which Actualiser
// sees to.
void TFichePreferencesPlacement::Disposer()
{
    // Every caption whole, at any font size: the width of the widest, the heights of the font.
    int32_t l = fpp::LargeurPreferences - 2 * fpp::Marge;
    // The indent counts towards the need: a caption needing 310 pixels at indent 20 raises l from
    // 314 to 330, and the panel to 346. The indents given here must match those passed to placer
    // below, or a caption could be cut.
    const auto besoin = [&l](QWidget* w, int32_t retrait) { l = std::max(l, retrait + fpp::LargeurNecessaire(w)); };
    for (QWidget* w : {static_cast<QWidget*>(FLabelRegrouper), static_cast<QWidget*>(FLabelQuinzaine),
                       static_cast<QWidget*>(FLabelTrous)})
        besoin(w, 0);
    for (QWidget* w : {static_cast<QWidget*>(FRegrouperMiJournee), static_cast<QWidget*>(FRegrouperDebutJournee),
                       static_cast<QWidget*>(FRegrouperQuinzaine), static_cast<QWidget*>(FRepartirMemeMatiere),
                       static_cast<QWidget*>(FLabelMaxHMat), static_cast<QWidget*>(FLabelMaxHRess),
                       static_cast<QWidget*>(FTrousDemiHeure), static_cast<QWidget*>(FLabelPlagesCommeTrous)})
        besoin(w, 10);
    for (QWidget* w : {static_cast<QWidget*>(FMaxHMatQ), static_cast<QWidget*>(FMaxHMatAB),
                       static_cast<QWidget*>(FMaxHRessQ), static_cast<QWidget*>(FMaxHRessAB),
                       static_cast<QWidget*>(FPourLesClasses), static_cast<QWidget*>(FPourLesProfs)})
        besoin(w, 20);
    const int32_t largeurPreferences = l + 2 * fpp::Marge;
    // Row heights follow the font but keep a floor: a font height of 13 gives 18, one of 20 gives
    // 24.
    const int32_t ligne = std::max(18, FPanelPreferences->fontMetrics().height() + 4);
    const int32_t titre = std::max(16, FPanelPreferences->fontMetrics().height() + 2);

    int32_t y = fpp::Marge;
    // Places a control from its indent to the right margin, then moves y past it with a gap of 2.
    auto placer = [&y, l](QWidget* w, int32_t hauteur, int32_t retrait = 0) {
        w->setGeometry(fpp::Marge + retrait, y, l - retrait, hauteur);
        y += hauteur + 2;
    };
    // Stacks two radio buttons in coordinates local to their panel. The panel must be placed
    // first, because its width is read here; its height of 2 * ligne holds both.
    auto paire = [ligne](QWidget* panneau, QWidget* a, QWidget* b) {
        a->setGeometry(0, 0, panneau->width(), ligne);
        b->setGeometry(0, ligne, panneau->width(), ligne);
    };
    placer(FLabelRegrouper, std::max(18, FLabelRegrouper->sizeHint().height()));
    placer(FPanelRegrouper, 2 * ligne, 10);
    paire(FPanelRegrouper, FRegrouperMiJournee, FRegrouperDebutJournee);
    y += 4;
    placer(FLabelQuinzaine, std::max(18, FLabelQuinzaine->sizeHint().height()));
    placer(FRegrouperQuinzaine, ligne, 10);
    placer(FRepartirMemeMatiere, ligne, 10);
    placer(FLabelMaxHMat, titre, 10);
    placer(FPanelMaxHMat, 2 * ligne, 20);
    paire(FPanelMaxHMat, FMaxHMatQ, FMaxHMatAB);
    placer(FLabelMaxHRess, titre, 10);
    placer(FPanelMaxHRess, 2 * ligne, 20);
    paire(FPanelMaxHRess, FMaxHRessQ, FMaxHRessAB);
    y += 4;
    placer(FLabelTrous, std::max(18, FLabelTrous->sizeHint().height()));
    placer(FTrousDemiHeure, ligne, 10);
    placer(FLabelPlagesCommeTrous, titre, 10);
    // The classes box 2 pixels under the gap label, the teachers box right under it.
    placer(FPourLesClasses, ligne, 20);
    // Takes back the gap that placer has just added.
    y -= 2;
    placer(FPourLesProfs, ligne, 20);
    y += 6;
    // This height serves the reset buttons of both panels.
    const int32_t bouton = std::max(24, FReinitPreferences->fontMetrics().height() + 10);
    const int32_t largeurBouton =
        std::max(130, FReinitPreferences->fontMetrics().horizontalAdvance(FReinitPreferences->Caption()) + 24);
    FReinitPreferences->setGeometry(largeurPreferences - fpp::Marge - largeurBouton, y, largeurBouton, bouton);
    y += bouton + fpp::Marge;
    // From here y is the full height of the left panel, and is reused as the minimum height of the
    // right one.
    FPanelPreferences->resize(largeurPreferences, y);

    // The grid as high as its rows and as wide as its longest label with its range, its reset button at
    // its foot.
    int32_t libelles = fpp::LargeurCriteres - 2 * fpp::Marge - fpp::LargeurPoids - 4;
    {
        // These fonts and offsets mirror DessinerCellule and must change with it, or the range
        // would be clipped. A label of 200 pixels with a range of 110 needs 3 + 200 + 8 + 110 + 6
        // = 327, so the column grows from 310 to 327.
        QFont gras(QStringLiteral("Arial"), 8);
        gras.setBold(true);
        const QFontMetrics mesureLibelle(gras), mesureBornes(QFont(QStringLiteral("Courier New"), 8));
        for (int32_t index : FCriteresVisibles) {
            const DescripteurCritere& d = DescripteursCriteres()[size_t(index)];
            libelles = std::max(libelles, 3 + mesureLibelle.horizontalAdvance(TexteTraduit(d.CleLibelle.c_str())) + 8 +
                                              mesureBornes.horizontalAdvance(QString::fromStdString(TexteBornesCritere(index))) + 6);
        }
    }
    FGrille->AffecterLargeurColonneNommee("1", libelles);
    const int32_t largeurGrille = libelles + fpp::LargeurPoids + 4;
    // RowCount includes the title row: ten visible criteria make 11 rows, so 11 * 21 + 6 = 237
    // pixels.
    const int32_t hauteurGrille = FGrille->Liste()->RowCount() * (fpp::HauteurLigne + 1) + 6;
    FGrille->setGeometry(fpp::Marge, fpp::Marge, largeurGrille, hauteurGrille);
    const int32_t boutonCriteres =
        std::max(130, FReinitCriteres->fontMetrics().horizontalAdvance(FReinitCriteres->Caption()) + 24);
    const int32_t largeurCriteres = largeurGrille + 2 * fpp::Marge;
    FReinitCriteres->setGeometry(largeurCriteres - fpp::Marge - boutonCriteres, fpp::Marge + hauteurGrille + 6,
                                 boutonCriteres, bouton);
    // At least as high as the left panel, so that the two line up at the foot.
    FPanelCriteres->resize(largeurCriteres, std::max(y, fpp::Marge + hauteurGrille + 6 + bouton + fpp::Marge));
    // A panel another window holds keeps its place there.
    if (FPanelCriteres->parentWidget() == this)
        FPanelCriteres->move(largeurPreferences, 0);
    const QSize taille(largeurPreferences + largeurCriteres, std::max(y, FPanelCriteres->height()));
    // The minimum follows the content, while resize keeps a larger current size: the window grows
    // when needed but is not shrunk here.
    setMinimumSize(taille);
    resize(taille.expandedTo(size()));
}

// Brings the controls in line with the settings. CheckBoxClick ends by calling this, so setting
// the boxes must stay silent or a click would set off further writes.
void TFichePreferencesPlacement::Actualiser(bool repeindre)
{
    const TChoixPreferencesPlacement choix = LireChoixPreferences();
    fpp::CocherSansEvenement(FRegrouperMiJournee, choix.RegrouperMiJournee);
    // One boolean drives both buttons of a pair, the second taking the opposite value, so exactly
    // one is asked to be checked.
    fpp::CocherSansEvenement(FRegrouperDebutJournee, !choix.RegrouperMiJournee);
    fpp::CocherSansEvenement(FMaxHRessQ, choix.MaxHorairesRessourceParSemaine);
    fpp::CocherSansEvenement(FMaxHRessAB, !choix.MaxHorairesRessourceParSemaine);
    fpp::CocherSansEvenement(FMaxHMatQ, choix.MaxHorairesMatiereParSemaine);
    fpp::CocherSansEvenement(FMaxHMatAB, !choix.MaxHorairesMatiereParSemaine);
    fpp::CocherSansEvenement(FRegrouperQuinzaine, choix.RegrouperMemePlage);
    fpp::CocherSansEvenement(FRepartirMemeMatiere, choix.RepartirMemeMatiere);
    fpp::CocherSansEvenement(FTrousDemiHeure, choix.LaisserTrousDemiHeure);
    fpp::CocherSansEvenement(FPourLesClasses, choix.PlagesCommeTrousClasses);
    fpp::CocherSansEvenement(FPourLesProfs, choix.PlagesCommeTrousProfesseurs);
    FReinitPreferences->setEnabled(!PreferencesParDefaut());
    FReinitCriteres->setEnabled(!CriteresParDefaut());

    // Holds indexes into DescripteursCriteres, not copies. If descriptors 0 and 2 are visible and
    // 1 is hidden, the list is {0, 2} and the second data row shows descriptor 2.
    FCriteresVisibles.clear();
    const auto& descripteurs = DescripteursCriteres();
    for (size_t i = 0; i < descripteurs.size(); ++i)
        if (descripteurs[i].Visible)
            FCriteresVisibles.push_back(int32_t(i));
    // One row more than the criteria, for the title. It is set before Disposer, which derives the
    // grid's height from it.
    FGrille->SetRowCount(int32_t(FCriteresVisibles.size()) + 1);
    Disposer();
    if (repeindre)
        FGrille->Liste()->viewport()->update();
}

// Sets the size on the panels and on the three titles; other children without a font of their own
// inherit it from their panel. Positions are not recomputed here but at the next Actualiser. Grid
// cells keep the fixed fonts chosen in DessinerCellule. The size must be above zero, as QFont
// requires.
void TFichePreferencesPlacement::FixerTailleFonte(int32_t taille)
{
    for (QWidget* w : {static_cast<QWidget*>(FPanelPreferences), static_cast<QWidget*>(FPanelCriteres),
                       static_cast<QWidget*>(FLabelRegrouper), static_cast<QWidget*>(FLabelQuinzaine),
                       static_cast<QWidget*>(FLabelTrous)}) {
        QFont police = w->font();
        police.setPointSize(taille);
        w->setFont(police);
    }
}

// Rebuilds the whole set of choices from the controls, whichever one was clicked. For a radio pair
// one button is enough: RegrouperMiJournee false means the start of the day. Actualiser then reads
// the settings back, so the controls and reset buttons show what the model holds.
void TFichePreferencesPlacement::CheckBoxClick()
{
    TChoixPreferencesPlacement choix;
    choix.RegrouperMiJournee = FRegrouperMiJournee->Checked();
    choix.RegrouperMemePlage = FRegrouperQuinzaine->Checked();
    choix.RepartirMemeMatiere = FRepartirMemeMatiere->Checked();
    choix.LaisserTrousDemiHeure = FTrousDemiHeure->Checked();
    choix.MaxHorairesMatiereParSemaine = FMaxHMatQ->Checked();
    choix.MaxHorairesRessourceParSemaine = FMaxHRessQ->Checked();
    choix.PlagesCommeTrousClasses = FPourLesClasses->Checked();
    choix.PlagesCommeTrousProfesseurs = FPourLesProfs->Checked();
    AppliquerChoixPreferences(ContextePlacement(), choix);
    Actualiser(false);
}

void TFichePreferencesPlacement::ButtonReinitPreferencesClick()
{
    ReinitialiserPreferences(ContextePlacement());
    Actualiser(false);
}

// Asks for a repaint, since the weights are drawn from the model and have no control that
// Actualiser could set.
void TFichePreferencesPlacement::ButtonReinitCriteresClick()
{
    ReinitialiserCriteres();
    Actualiser(true);
}

// Writes no weight itself: that is done by the input callback of column "2". This marks the base
// as modified and refreshes the reset button.
void TFichePreferencesPlacement::GrilleCriteresDblClick()
{
    MarquerBaseModifiee();
    FReinitCriteres->setEnabled(!CriteresParDefaut());
}

// Column "1" alone has a title. The column is recognised by its name, and the lookup counts from 1
// while the drawing callback counts from 0, hence colonne + 1.
void TFichePreferencesPlacement::DessinerTitre(int32_t colonne, QRect& rect)
{
    QPainter* canvas = FGrille->Liste()->Canvas();
    if (canvas == nullptr || FGrille->Liste()->NomColonneVisible(colonne + 1) != "1")
        return;
    canvas->save();
    QFont police = canvas->font();
    police.setBold(true);
    canvas->setFont(police);
    DessinerTexteCellule(*canvas, rect, 3, 2, TexteTraduit("FicCalcuCriteresDeCalcul"), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    canvas->restore();
}

void TFichePreferencesPlacement::DessinerCellule(int32_t colonne, int32_t ligne, QRect& rect)
{
    QPainter* canvas = FGrille->Liste()->Canvas();
    // Same row conversion as for input; a row without a criterion gives -1 and is left undrawn.
    const int32_t index = CritereDeLigne(ligne - FGrille->Liste()->FixedRows() + 1);
    if (canvas == nullptr || index < 0)
        return;
    const DescripteurCritere& d = DescripteursCriteres()[size_t(index)];
    canvas->save();
    QFont gras(QStringLiteral("Arial"), 8);
    gras.setBold(true);
    canvas->setFont(gras);
    if (FGrille->Liste()->NomColonneVisible(colonne + 1) == "1") {
        const QString libelle = TexteTraduit(d.CleLibelle.c_str());
        DessinerTexteCellule(*canvas, rect, 3, 2, libelle, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        // Measured while the bold font is still set, before the switch to Courier New. A label of
        // 120 pixels makes the range start 128 pixels from the cell's left edge.
        const int32_t x = canvas->fontMetrics().horizontalAdvance(libelle) + 8;
        canvas->setFont(QFont(QStringLiteral("Courier New"), 8));
        QRect bornes = rect.adjusted(x, 0, 0, 0);
        DessinerTexteCellule(*canvas, bornes, 0, 2, QString::fromStdString(TexteBornesCritere(index)),
                             DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    } else {
        // The weight is read again at each drawing, so repainting the viewport is enough to show a
        // new value.
        DessinerTexteCellule(*canvas, rect, 3, 2, QString::number(PoidsAffiche(index)),
                             DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
    canvas->restore();
}
