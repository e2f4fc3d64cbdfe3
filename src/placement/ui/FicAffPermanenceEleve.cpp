/*
 * Shows one week's study-hall ranges in a grid of day columns and place rows, and beside it the
 * students of the clicked range. Entrer restores or initialises the settings, then
 * RecalculerAffichage passes week, motives, range options and board regimes to FPermanence,
 * computes, and has Actualiser redraw. Changing one of those settings goes through the same
 * recomputation, while the exit regimes only filter the list through RemplirListeEleves.
 * FPlageSelectionnee links the two halves: a click sets it, the list is filled from it, and a
 * recomputation resets it. Sortir stores the settings in the context for the next Entrer.
 */
#include "placement/ui/FicAffPermanenceEleve.h"
#include "placement/solver/ContextePlacement.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/calendar/VclEdDom.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/DateUtils.h"
#include "framework/time/Semaines.h"
#include "framework/base/Dictionnaire.h"
#include "grid/GrilleZoom.h"
#include "grid/QxGrille.h"
#include "placement/studyhalls/Permanences.h"
#include "placement/studyhalls/PlagesPermanence.h"
#include "placement/ui/FicStand.h"
#include "placement/ui/WinAffPermanence.h"
#include "settings/InfosBase.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cstdio>

namespace fic_aff_permanence_eleve {

// A QPointer turns null by itself once the widget is destroyed, so it cannot dangle. It is typed
// on the base form, hence the cast in FicheAffPermanenceEleve.
QPointer<TFormAffichageVOK> Instance;

// Pixels. HauteurCase is the height of one check box row and also of the bold title above the
// boxes, so a block of n boxes takes n + 1 rows.
constexpr int32_t Marge = 6, HauteurCase = 18, LargeurOptions = 200;

} // namespace fic_aff_permanence_eleve
namespace fape = fic_aff_permanence_eleve;

// The pointer form of any_cast gives null, without throwing, when the context holds nothing or a
// value of another type. The result points inside the context's own value, so it must not be kept
// across a Sortir, which replaces that value.
const TReglagesPermanenceEleve* ReglagesPermanenceEleve(const TContextePlacement& contexte)
{
    return std::any_cast<TReglagesPermanenceEleve>(&contexte.Fenetres.ReglagesPermanenceEleve);
}

CrochetsAffPermanenceEleve& CrochetsDeAffPermanenceEleve()
{
    // Built on the first call and shared from then on. Its functions start empty, so callers test
    // them before calling.
    static CrochetsAffPermanenceEleve crochets;
    return crochets;
}

TFicheAffPermanenceEleve* FicheAffPermanenceEleve()
{
    // Null both when no form exists and when the form registered is not of this class.
    return qobject_cast<TFicheAffPermanenceEleve*>(fape::Instance.data());
}

// Builds the controls and wires their callbacks without asking for a computation; the first one
// comes from Entrer. The drawing callbacks go through FPermanence, which is created only at the
// end, so nothing before that point may make the grid draw or look up a range.
TFicheAffPermanenceEleve::TFicheAffPermanenceEleve(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(fape::Instance);
    FInfos = std::make_unique<TInfosElevesPermanence>();
    FRegimes = std::make_unique<TListeCheckBoxArticles>();
    FRegimesSortie = std::make_unique<TListeCheckBoxArticles>();
    FPanel = new QWidget(this);
    FControleHeberge = FPanel;

    FChoixSemaine = new TCustomDomaine(FPanel);
    FChoixSemaine->setObjectName(QStringLiteral("ObjetChoixSemaine"));
    ConfigurerChoixSemainePermanence(*FChoixSemaine);
    // A new week changes the ranges themselves, so it needs a full recomputation and not just a
    // redraw.
    FChoixSemaine->SurPostModificationDomaine = [this](QObject*) { RecalculerAffichage(false); };

    FGrille = new TQxCustomGrille(FPanel);
    FGrille->setObjectName(QStringLiteral("GrillePlagesPermanence"));
    ConfigurerGrilleSemaine(*FGrille);
    FGrille->SetMinRowHeight(15);
    FGrille->OnDrawCell = [this](QObject*, QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect) {
        DessinerCellule(peintre, colonne, ligne, rect);
    };
    FGrille->SurGrilleMouseDown = [this](QObject*, Qt::MouseButton bouton, TShiftState, int32_t, int32_t,
                                         TCoordonneeGrille c) {
        // The grid's column is the day and its row the place in the day. Other mouse buttons leave
        // the selection as it is.
        if (bouton == Qt::LeftButton)
            SelectionnerPlage(c.Colonne, c.Ligne);
    };
    FGrille->SurRequeteSeparateurGrille = [this](QObject*, TDirectionStyle, TCoordonneeGrille cellule) {
        return StyleLigneGrilleHoraire(*FGrille, cellule);
    };
    // A range's text is not crossed by the half-hour marks between its places.
    FGrille->SurSeparateurCouvert = [this](TDirectionStyle direction, int32_t place, int32_t jour) {
        // A separator is covered when the place below it and the place above it belong to the same
        // range. For a range on places 4 to 6, the lines at places 5 and 6 are covered, while the
        // one at 4 stays because place 3 gives another range or none. Place 0 has nothing above
        // it.
        TPlagePermanence* plage = direction == ds_Horizontale && place > 0 ? PlageALaPlace(jour, place) : nullptr;
        return plage != nullptr && plage == PlageALaPlace(jour, place - 1);
    };

    FOptionsPanel = new QWidget(FPanel);
    FOptionsPanel->setObjectName(QStringLiteral("GroupBoxOptions"));
    auto titre = [](QWidget* parent, const char* cle, int32_t x) {
        auto* l = new QLabel(TexteTraduit(cle), parent);
        l->setGeometry(x, 0, fape::LargeurOptions, fape::HauteurCase);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    auto caseOption = [this](const char* nom, const char* cle, int32_t x, int32_t rang) {
        auto* c = new TQxSkinCheckBox(FOptionsPanel);
        c->setObjectName(QString::fromLatin1(nom));
        c->SetCaption(TexteTraduit(cle));
        // Row 0 is left to the group's title, so the box of rank 0 sits one row down, at y = 18.
        c->setGeometry(x, (rang + 1) * fape::HauteurCase, fape::LargeurOptions - 10, fape::HauteurCase);
        c->OnClick = [this](QObject*) { CBOptionsMouseUp(); };
        return c;
    };
    titre(FOptionsPanel, "FicAffPermanenceEleveMotif", 0);
    // The position in this vector is the bit number in MotifsCoches and in the stored settings.
    // Reordering the boxes would change the meaning of the mask given to FPermanence.
    FMotifs = {caseOption("CBCoursNonRemplaces", "FicAffPermanenceEleveCBNomRemplaces", 0, 0),
               caseOption("CBCoursPermanence", "FicAffPermanenceEleveEnPermanences", 0, 1),
               caseOption("CBPlacesSansCours", "FicAffPermanenceElevePlacesSansCours", 0, 2)};
    titre(FOptionsPanel, "FicAffPermanenceElevePlages", fape::LargeurOptions);
    // As with the motives, the position is the bit number. Actualiser also relies on index 2 being
    // the midday option, whose caption it changes.
    FOptions = {caseOption("CBPlageDebutFin", "FicAffPermanenceElevePlagesDebutFin", fape::LargeurOptions, 0),
                caseOption("CBPlageIndispo", "FicAffPermanenceElevePlagesIndispo", fape::LargeurOptions, 1),
                caseOption("CBPlageDemiPension", "FicAffPermanenceElevePlagesMiJournee", fape::LargeurOptions, 2)};

    // The board regimes counted: the 4 most populated, the others through the pop-up.
    FPanelRegimes = new QWidget(FOptionsPanel);
    FPanelRegimes->setObjectName(QStringLiteral("PanelRegimes"));
    FPanelRegimes->setGeometry(2 * fape::LargeurOptions, 0, fape::LargeurOptions, 5 * fape::HauteurCase);
    QLabel* labelRegimes = titre(FPanelRegimes, "FicAffPermanenceEleveRegimes", 0);
    labelRegimes->adjustSize();
    FBtnSelecRegimes = new TQxbsSkinButton(FPanelRegimes);
    FBtnSelecRegimes->setObjectName(QStringLiteral("BtnSelecRegimes"));
    FBtnSelecRegimes->SetCaption(QStringLiteral("…"));
    FBtnSelecRegimes->setGeometry(labelRegimes->width() + 4, 0, 22, fape::HauteurCase);
    FLabelNbRegimes = new QLabel(FPanelRegimes);
    FLabelNbRegimes->setGeometry(labelRegimes->width() + 31, 0, 60, fape::HauteurCase);
    CreerCheckBoxRegimes(*FRegimes);
    FRegimes->Disposer(FPanelRegimes, 4, [this](TCheckBoxArticle* b, int32_t position) {
        // Positions 0 to 3 fill rows 1 to 4 under the title, which is exactly the panel's height
        // of five rows.
        b->setGeometry(0, (position + 1) * fape::HauteurCase, fape::LargeurOptions - 4, fape::HauteurCase);
        b->OnClick = [this](QObject*) { CBOptionsMouseUp(); };
    });
    // With four regimes or fewer they all have a box in the panel, so the choice button and the
    // "checked / total" label would add nothing.
    const bool plusDeQuatre = FRegimes->Nombre() > 4;
    FBtnSelecRegimes->setVisible(plusDeQuatre);
    FLabelNbRegimes->setVisible(plusDeQuatre);
    FBtnSelecRegimes->OnClick = [this](QObject*) {
        const QRect r(FBtnSelecRegimes->mapToGlobal(QPoint(0, 0)), FBtnSelecRegimes->size());
        // The pop-up is anchored to the button's rectangle in screen coordinates. The week is
        // recomputed only when the choice reports true.
        if (FRegimes->ChoisirArticles(r, TexteTraduit("FicAffPermanenceEleveChoixRegimes"), 100))
            RecalculerAffichage(false);
    };

    // The exit regimes listed: the 6 most populated in two columns of three.
    FPanelRegimesSortie = new QWidget(FPanel);
    FPanelRegimesSortie->setObjectName(QStringLiteral("GroupeBoxRegimesSortie"));
    QLabel* labelSortie = titre(FPanelRegimesSortie, "FicAffPermanenceEleveRegimesSortie", 0);
    labelSortie->adjustSize();
    FBtnSelecRegimesSortie = new TQxbsSkinButton(FPanelRegimesSortie);
    FBtnSelecRegimesSortie->setObjectName(QStringLiteral("BtnSelecRegimesSortie"));
    FBtnSelecRegimesSortie->SetCaption(QStringLiteral("…"));
    FBtnSelecRegimesSortie->setGeometry(labelSortie->width() + 4, 0, 22, fape::HauteurCase);
    FLabelNbRegimesSortie = new QLabel(FPanelRegimesSortie);
    FLabelNbRegimesSortie->setGeometry(labelSortie->width() + 31, 0, 60, fape::HauteurCase);
    CreerCheckBoxRegimesSortie(*FRegimesSortie);
    FRegimesSortie->Disposer(FPanelRegimesSortie, 6, [this](TCheckBoxArticle* b, int32_t k) {
        // Fills downwards, then to the right: box k = 4 goes to column 1 and row 2, so x = 170 and
        // y = 36.
        b->setGeometry((k / 3) * 170, (k % 3 + 1) * fape::HauteurCase, 166, fape::HauteurCase);
        // The exit regimes do not enter the computation, so this refills the list and keeps the
        // selected range.
        b->OnClick = [this](QObject*) { RegimesSortieChanges(); };
    });
    const bool plusDeSix = FRegimesSortie->Nombre() > 6;
    FBtnSelecRegimesSortie->setVisible(plusDeSix);
    FLabelNbRegimesSortie->setVisible(plusDeSix);
    FBtnSelecRegimesSortie->OnClick = [this](QObject*) {
        const QRect r(FBtnSelecRegimesSortie->mapToGlobal(QPoint(0, 0)), FBtnSelecRegimesSortie->size());
        if (FRegimesSortie->ChoisirArticles(r, TexteTraduit("FicAffPermanenceEleveChoixRegimesSortie"), 200))
            RegimesSortieChanges();
    };

    FTitreListe = new TQxSkinPanelTitre(FPanel);
    FTitreListe->setObjectName(QStringLiteral("TitreListeEleves"));
    FListe = new TQxSkinListe(FPanel);
    FListe->setObjectName(QStringLiteral("ListeEleves"));
    FListe->Liste()->SetFixedCols(0);
    // The fixed row carries the column titles. RemplirListeEleves adds it to the row count and
    // DessinerEleve subtracts it again.
    FListe->Liste()->SetFixedRows(1);
    FListe->SetScrollBars(TScrollStyle::ssVertical);
    auto cellule = [this](TVokStringList*, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
        DessinerEleve(colonne, ligne, rect);
    };
    auto titreColonne = [this](TVokStringList*, int32_t colonne, int32_t, QRect& rect, TListVokDrawState) {
        DessinerTitreListe(colonne, rect);
    };
    // The drawing methods recognise a column by this name and not by its position, so renaming one
    // here means changing DessinerTitreListe and DessinerEleve too.
    FListe->AjouterColonne("ColNomElevesPerm", 150, titreColonne, nullptr, cellule, nullptr, "");
    FListe->AjouterColonne("ColRegimeSortieElevesPerm", 40, titreColonne, nullptr, cellule, nullptr,
                           TraduireCle("FicAffPermanenceEleveRSHint"));
    FListe->AjouterColonne("ColRegimeElevesPerm", 100, titreColonne, nullptr, cellule, nullptr, "");
    FBoutonImprimer = new TQxbsSkinButton(FPanel);
    FBoutonImprimer->setObjectName(QStringLiteral("BoutonImprimer"));
    FBoutonImprimer->SetCaption(TexteTraduit("FicAffPermanenceEleveImprimer"));
    FBoutonImprimer->OnClick = [this](QObject*) { BoutonImprimerClick(); };

    // Week 1 is only a starting value: RecalculerAffichage sets the chosen week before it
    // computes.
    FPermanence = CreerPermanence(true, TypeDomaineHebdomadaire::DeA(1, 1), true);
    Disposer();
}

TFicheAffPermanenceEleve::~TFicheAffPermanenceEleve()
{
    // Cleared only if this form is still the registered one, so that destroying an old form does
    // not drop a newer one that has taken its place.
    if (fape::Instance == this)
        fape::Instance = nullptr;
}

// Kept at 1 or more, since place numbers are built by multiplying by it. It is read anew at each
// call and so follows a change in the settings.
int32_t TFicheAffPermanenceEleve::PlacesParJour() const { return std::max(InfosBase().NombrePlacesParJour, 1); }

void TFicheAffPermanenceEleve::resizeEvent(QResizeEvent* e)
{
    TFormAffichageVOK::resizeEvent(e);
    Disposer();
}

void TFicheAffPermanenceEleve::Disposer()
{
    // Below 900 by 560 the panel keeps that size and extends past the form instead of squeezing
    // its controls. At l = 900, gauche is 578: the grid runs from x = 6 to 578 and the list from
    // 584 to 894, which leaves a margin of 6 on the right.
    const int32_t l = std::max(width(), 900), h = std::max(height(), 560);
    FPanel->setGeometry(0, 0, l, h);
    const int32_t largeurListe = 310;
    const int32_t gauche = l - largeurListe - 2 * fape::Marge;
    FChoixSemaine->setGeometry(fape::Marge, fape::Marge, gauche - fape::Marge, 40);
    FOptionsPanel->setGeometry(fape::Marge, 52, gauche - fape::Marge, 5 * fape::HauteurCase);
    // The grid starts 4 pixels under the options, at 52 + 90 + 4 = 146, and takes the remaining
    // height less the margin. With h = 560 that is 408.
    FGrille->setGeometry(fape::Marge, 52 + 5 * fape::HauteurCase + 4, gauche - fape::Marge,
                         h - (52 + 5 * fape::HauteurCase + 4) - fape::Marge);
    const int32_t x = gauche + fape::Marge;
    FPanelRegimesSortie->setGeometry(x, fape::Marge, largeurListe + fape::Marge, 4 * fape::HauteurCase + 4);
    FTitreListe->setGeometry(x, 4 * fape::HauteurCase + 14, largeurListe, 22);
    FListe->setGeometry(x, 4 * fape::HauteurCase + 38, largeurListe, h - (4 * fape::HauteurCase + 38) - 40);
    FBoutonImprimer->setGeometry(x + largeurListe - 110, h - 32, 110, 24);
}

// ---- Settings

int32_t TFicheAffPermanenceEleve::SemaineChoisie() const
{
    // The selector holds a set of weeks, but the display works on one, the first. A result under 1
    // is raised to week 1.
    return std::max(1, TMethodesDomaine::PremiereSemaine(FChoixSemaine->Semaines()));
}

void TFicheAffPermanenceEleve::FixerSemaine(int32_t semaine)
{
    FChoixSemaine->AffecterSemaines(TypeDomaineHebdomadaire::DeA(semaine, semaine));
}

// Packs the boxes into a mask, box i giving bit i: the first and third checked give 1 + 4 = 5.
// Entrer unpacks it the same way.
uint8_t TFicheAffPermanenceEleve::MotifsCoches() const
{
    uint8_t m = 0;
    for (size_t i = 0; i < FMotifs.size(); ++i)
        if (FMotifs[i]->Checked())
            m = uint8_t(m | (1u << i));
    return m;
}

uint8_t TFicheAffPermanenceEleve::OptionsPlagesCochees() const
{
    uint8_t m = 0;
    for (size_t i = 0; i < FOptions.size(); ++i)
        if (FOptions[i]->Checked())
            m = uint8_t(m | (1u << i));
    return m;
}

std::vector<uint32_t> TFicheAffPermanenceEleve::RegimesCoches() const { return FRegimes->ArticlesCoches(); }
std::vector<uint32_t> TFicheAffPermanenceEleve::RegimesSortieCoches() const { return FRegimesSortie->ArticlesCoches(); }

// Boxes are set without notification because their click handler recomputes the week; restoring
// them one by one would otherwise run a computation per box on half-restored settings. The single
// computation comes at the end.
void TFicheAffPermanenceEleve::Entrer()
{
    if (const TReglagesPermanenceEleve* reglages = ReglagesPermanenceEleve(ContextePlacement())) {
        FixerSemaine(reglages->Semaine);
        // Bit i goes back to box i: a stored 5 checks boxes 0 and 2 and unchecks box 1.
        for (size_t i = 0; i < FMotifs.size(); ++i)
            FMotifs[i]->CocherSansNotification(((reglages->Motifs >> i) & 1u) != 0);
        for (size_t i = 0; i < FOptions.size(); ++i)
            FOptions[i]->CocherSansNotification(((reglages->OptionsPlages >> i) & 1u) != 0);
        FRegimes->CocherArticles(reglages->Regimes);
        FRegimesSortie->CocherArticles(reglages->RegimesSortie);
    } else {
        // Nothing is stored yet: the initial week, all motives and range options, and one regime
        // of each kind are taken.
        FixerSemaine(SemaineInitialePermanence());
        for (TQxSkinCheckBox* c : FMotifs)
            c->CocherSansNotification(true);
        for (TQxSkinCheckBox* c : FOptions)
            c->CocherSansNotification(true);
        auto premiereVisible = [](TListeCheckBoxArticles& liste) {
            for (TCheckBoxArticle* b : liste.Boites())
                if (!b->isHidden()) {
                    liste.CocherArticles({b->Article()});
                    return;
                }
            // No box is on display, so the list starts with nothing checked.
            liste.CocherArticles({});
        };
        premiereVisible(*FRegimes);
        premiereVisible(*FRegimesSortie);
    }
    RecalculerAffichage(false);
}

void TFicheAffPermanenceEleve::Sortir()
{
    // Assigning replaces the whole stored value. The initialisers follow the field order of
    // TReglagesPermanenceEleve, where the motives and range options share a type, so a swap of the
    // two would compile unnoticed. The selected range is not kept.
    ContextePlacement().Fenetres.ReglagesPermanenceEleve = TReglagesPermanenceEleve{
        SemaineChoisie(), MotifsCoches(), OptionsPlagesCochees(), RegimesCoches(), RegimesSortieCoches()};
}

// ---- Computation and display

void TFicheAffPermanenceEleve::RecalculerAffichage(bool silencieux)
{
    // The selected range comes from the previous computation, so the pointer and the list rows
    // filled from it are dropped before Calculer runs.
    FPlageSelectionnee = nullptr;
    FInfos->RemplirLignes(nullptr, {});
    FPermanence->FixerSemaine(SemaineChoisie());
    FPermanence->FixerMotifs(MotifsCoches());
    FPermanence->FixerOptionsPlages(OptionsPlagesCochees());
    FPermanence->FixerRegimes(RegimesCoches());
    FPermanence->Calculer();
    ++FNombreCalculs;
    // In silent mode the titles, list and grid are left as they were, and it is up to the caller
    // to call Actualiser before the new result shows.
    if (!silencieux)
        Actualiser(0);
}

// Redraws from the last computation without starting another; the argument is not used.
void TFicheAffPermanenceEleve::Actualiser(int32_t)
{
    ActualiserTitres();
    RemplirListeEleves();
    // The midday option is labelled as half-board as soon as one day in the settings has it, and
    // as midday when none does.
    FOptions[2]->SetCaption(TexteTraduit(std::any_of(InfosBase().JoursDemiPension.begin(), InfosBase().JoursDemiPension.end(), [](bool b) { return b; }) ? "FicAffPermanenceElevePlagesDemiP"
                                                                     : "FicAffPermanenceElevePlagesMiJournee"));
    FLabelNbRegimes->setText(QStringLiteral("%1 / %2").arg(FRegimes->NombreCoches()).arg(FRegimes->Nombre()));
    FGrille->RafraichirGrille();
}

bool TFicheAffPermanenceEleve::JourFerie(int32_t jour) const { return JourFeriePermanence(SemaineChoisie(), jour); }

std::string TFicheAffPermanenceEleve::TitreJour(int32_t jour) const
{
    return TitreJourPermanence(SemaineChoisie(), jour, "FicAffPermanenceEleveFerie");
}

void TFicheAffPermanenceEleve::ActualiserTitres()
{
    QStringList titres;
    // One title per open day, in order, so the column index is the day index used by the other
    // methods.
    for (size_t j = 0; j < JoursOuvertsPermanence().size(); ++j)
        titres << QString::fromStdString(TitreJour(int32_t(j)));
    FGrille->SetTitreColonnes(titres);
}

TPlagePermanence* TFicheAffPermanenceEleve::PlageALaPlace(int32_t jour, int32_t place) const
{
    // The upper bound on place matters because days follow one another in the numbering: with 10
    // places a day, place 10 of day 0 would otherwise be read as place 0 of day 1.
    if (jour < 0 || place < 0 || place >= PlacesParJour())
        return nullptr;
    // Day and place become one number in the week: with 10 places a day, day 2 and place 3 give
    // 23.
    return FPermanence->PlageALaPlace(uint32_t(jour * PlacesParJour() + place));
}

std::string TFicheAffPermanenceEleve::TexteBloc(TPlagePermanence& plage)
{
    char texte[32];
    // 25 students in 2 classes give "25 (2)". Two numbers of at most 10 digits, the punctuation
    // and the final zero need 24 characters, so 32 are enough.
    std::snprintf(texte, sizeof texte, "%u (%u)", plage.NombreEleves(), plage.NombreClasses());
    return texte;
}

void TFicheAffPermanenceEleve::SelectionnerPlage(int32_t jour, int32_t place)
{
    TPlagePermanence* plage = PlageALaPlace(jour, place);
    // A click outside the ranges keeps the current selection and its list.
    if (plage == nullptr)
        return;
    FPlageSelectionnee = plage;
    RemplirListeEleves();
    FGrille->RafraichirGrille();
}

void TFicheAffPermanenceEleve::BoutonImprimerClick()
{
    // Calling an empty std::function throws, so without a registered print function the click does
    // nothing.
    if (CrochetsDeAffPermanenceEleve().ImprimerListe)
        CrochetsDeAffPermanenceEleve().ImprimerListe("IMPSP", "ELEVE", "PERMANENCE");
}

void TFicheAffPermanenceEleve::CBOptionsMouseUp() { RecalculerAffichage(false); }

void TFicheAffPermanenceEleve::RegimesSortieChanges() { RemplirListeEleves(); }

// Refills the list from the selected range and the checked exit regimes, without recomputing the
// week. With no range selected, the title asks the user to choose one.
void TFicheAffPermanenceEleve::RemplirListeEleves()
{
    // The selected rows refer to the old content and would point at other students after the
    // refill.
    FListe->Liste()->ViderSelection();
    FInfos->RemplirLignes(FPlageSelectionnee, RegimesSortieCoches());
    // One row more than the content for the column titles, so an empty list still has 1 row. A
    // negative count is taken as 0.
    FListe->SetRowCount(std::max(FInfos->NombreLignes(), 0) + 1);
    FListe->LibelleExtraction().SetCaption(QString::number(FInfos->NombreLignesEleves()));
    FTitreListe->SetCaption(FPlageSelectionnee != nullptr
                                ? QString::fromStdString(TraduireCleFormat("FicAffPermanenceEleveTitreListeEleves",
                                                                           {FPlageSelectionnee->Libelle()}))
                                : TexteTraduit("FicAffPermanenceEleveSelectionnezPlage"));
    FLabelNbRegimesSortie->setText(
        QStringLiteral("%1 / %2").arg(FRegimesSortie->NombreCoches()).arg(FRegimesSortie->Nombre()));
    // Live only with a print form behind it.
    const auto& imprimable = CrochetsDeAffPermanenceEleve().ListeImprimable;
    // ListeImprimable is tested before being called, as it may be empty too. The button needs both
    // functions set and a true answer.
    FBoutonImprimer->setEnabled(CrochetsDeAffPermanenceEleve().ImprimerListe && imprimable && imprimable());
    // The row count may be the same as before with different students, so a repaint is asked for
    // explicitly.
    FListe->Liste()->viewport()->update();
}

// Each cell of a range draws the whole block, clipped to its own rectangle. The slices join into
// one block with its text centred over the full height, whichever cells the grid chooses to
// repaint.
void TFicheAffPermanenceEleve::DessinerCellule(QPainter& peintre, int32_t jour, int32_t place, const QRect& rect)
{
    peintre.fillRect(rect, QCouleur(clWindow));
    if (TPlagePermanence* plage = PlageALaPlace(jour, place)) {
        // The block from the range's first place to its last.
        const int32_t debut = int32_t(plage->PlaceDansJour());
        // The last place is included: a range starting at place 4 and lasting 3 ends at place 6.
        const int32_t fin = debut + int32_t(plage->Duree()) - 1;
        const QRect haut = FGrille->RectangleCellule({jour, debut});
        const QRect bas = FGrille->RectangleCellule({jour, fin});
        const QRect bloc(haut.topLeft(), bas.bottomRight());
        const bool choisie = plage == FPlageSelectionnee;
        peintre.save();
        // Without the clip, each cell would paint over its neighbours in the block.
        peintre.setClipRect(rect);
        // The fill stops one pixel inside the block, leaving an edge of the background between
        // adjoining ranges.
        peintre.fillRect(bloc.adjusted(1, 1, -1, -1), choisie ? QCouleur(clHighlight) : QColor(Qt::white));
        QFont police = peintre.font();
        police.setBold(true);
        peintre.setFont(police);
        peintre.setPen(choisie ? QColor(Qt::white) : QColor(Qt::black));
        peintre.drawText(bloc, Qt::AlignCenter, QString::fromStdString(TexteBloc(*plage)));
        peintre.restore();
    }
    // Hatched after the block so that a holiday also covers the ranges of its column.
    if (JourFerie(jour))
        HachurerRectangle(peintre, rect, 4, clBlack, clWhite);
}

void TFicheAffPermanenceEleve::DessinerTitreListe(int32_t colonne, QRect& rect)
{
    QPainter* canvas = FListe->Liste()->Canvas();
    if (canvas == nullptr)
        return;
    // The lookup takes the drawn column's index plus one. A name that is neither of the two tested
    // below gets the board regime title.
    const std::string nom = FListe->Liste()->NomColonneVisible(colonne + 1);
    const char* cle = nom == "ColNomElevesPerm"            ? "FicAffPermanenceEleveRechercheNom"
                      : nom == "ColRegimeSortieElevesPerm" ? "FicAffPermanenceEleveRS"
                                                           : "FicAffPermanenceEleveRechercheRegime";
    canvas->save();
    QFont police = canvas->font();
    police.setBold(true);
    canvas->setFont(police);
    DessinerTexteCellule(*canvas, rect, 3, 2, TexteTraduit(cle), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    canvas->restore();
}

void TFicheAffPermanenceEleve::DessinerEleve(int32_t colonne, int32_t ligne, QRect& rect)
{
    QPainter* canvas = FListe->Liste()->Canvas();
    // Content rows are numbered from 1: with one fixed row, list row 1 gives r = 1 and the title
    // row gives 0, which the test below rejects. The upper test covers a repaint that comes after
    // the content was emptied but before the row count was updated.
    const int32_t r = ligne - FListe->Liste()->FixedRows() + 1;
    if (canvas == nullptr || r < 1 || r > FInfos->NombreLignes())
        return;
    // Paired with the restore at the end, so that the bold font of a class row does not carry over
    // to the next cells drawn.
    canvas->save();
    const std::string nom = FListe->Liste()->NomColonneVisible(colonne + 1);
    if (FInfos->EstLigneClasse(r)) {
        // A class header runs across the row: its name on the left, its count on the right.
        QFont police = canvas->font();
        police.setBold(true);
        canvas->setFont(police);
        // Filled in all three columns, the middle one receiving no text, so that the row reads as
        // one band.
        canvas->fillRect(rect, QCouleur(clBtnFace));
        if (nom == "ColNomElevesPerm")
            DessinerTexteCellule(*canvas, rect, 3, 2, QString::fromStdString(FInfos->NomClasseLigne(r)),
                                 DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        else if (nom == "ColRegimeElevesPerm")
            DessinerTexteCellule(*canvas, rect, 6, 2, QString::fromStdString(FInfos->TexteElevesConcernes(r)),
                                 DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    } else {
        // The two leading spaces indent the student under the class header.
        const std::string texte = nom == "ColNomElevesPerm"            ? "  " + FInfos->NomEleveLigne(r)
                                  : nom == "ColRegimeSortieElevesPerm" ? FInfos->RegimeSortieLigne(r)
                                                                       : FInfos->RegimeLigne(r);
        DessinerTexteCellule(*canvas, rect, 3, 2, QString::fromStdString(texte), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    canvas->restore();
}
