/*
 * Builds and runs the modal window around one minimiser object, which holds the counted values
 * while the window holds the choices and the running state. The constructor restores the settings,
 * creates the controls and makes the first computation; the destructor stores the settings again.
 * A change of range, entity or regime is handed to the minimiser first, then the window recomputes
 * and redraws. A run executes inside the click on the start button and calls back for progress and
 * stop requests; those callbacks pump messages, so other handlers can be entered in the middle of
 * a run. The handlers that change what is counted therefore test the running flag first.
 */
#include "placement/ui/FicMinimiseurPermanence.h"
#include "placement/solver/ContextePlacement.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/Noyau.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/QxGrille.h"
#include "model/courses/DomaineAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "placement/studyhalls/Permanences.h"
#include "placement/moves/WinEvaluation.h"
#include "placement/ui/FicAffClasseLibre.h"
#include "placement/ui/FicAffPermanenceEleve.h"
#include "placement/ui/FicStand.h"
#include "placement/ui/WinAffPermanence.h"
#include "settings/InfosBase.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cstdio>

namespace fic_minimiseur_permanence {

// In pixels. Inside a group, row n starts at 18 + n * HauteurCase, so rows 0, 1 and 2 sit at 18,
// 36 and 54.
constexpr int32_t Marge = 8, HauteurCase = 18, LargeurPanneau = 250;
// The colours of the blocks after a run.
constexpr uint32_t Blanc = 0xFFFFFF, Vert = 0x008000, Orange = 0x0080FF, Citron = 0x00FF00;

bool AvecEleves() { return InfosBase().GestionEleves; }

bool DemiPension()
{
    // One day with half-board is enough; an empty list gives false. The answer only picks the
    // caption of the third range option.
    const auto& jours = InfosBase().JoursDemiPension;
    return std::any_of(jours.begin(), jours.end(), [](bool b) { return b; });
}

} // namespace fic_minimiseur_permanence
namespace fmp = fic_minimiseur_permanence;

CrochetsMinimiseurPermanence& CrochetsDuMinimiseurPermanence()
{
    // One instance for the whole program, created at the first call. Its functions stay empty
    // until someone fills them, so callers test each one before calling it.
    static CrochetsMinimiseurPermanence crochets;
    return crochets;
}

const TReglagesMinimiseurPermanence* ReglagesMinimiseurPermanence(const TContextePlacement& contexte)
{
    // The pointer form of any_cast gives null instead of throwing when nothing, or another type,
    // is stored. The result points into the context itself and stops being valid once the stored
    // settings are replaced.
    return std::any_cast<TReglagesMinimiseurPermanence>(&contexte.Fenetres.ReglagesMinimiseurPermanence);
}

std::optional<TReglagesAffichagePermanence> ReglagesDeLAffichage(const TFormAffichageVOK* fiche)
{
    // Tested before the comparisons below: a null form would otherwise match a display whose
    // accessor returns null, and that display would then be dereferenced.
    if (fiche == nullptr)
        return std::nullopt;
    // No regime list goes with the classes, so ReprendreReglages leaves the boxes as the kept
    // settings checked them.
    if (fiche == FicheAffClasseLibre())
        return TReglagesAffichagePermanence{FicheAffClasseLibre()->PlagesCochees(), EntitePermanence::Classes, {}};
    if (TFicheAffPermanenceEleve* eleves = FicheAffPermanenceEleve(); fiche == eleves)
        return TReglagesAffichagePermanence{eleves->OptionsPlagesCochees(), EntitePermanence::Eleves,
                                            eleves->RegimesCoches()};
    return std::nullopt;
}

namespace fic_minimiseur_permanence {

TFormAffichageVOK* AffichageCourant()
{
    // The hook may be empty; that counts as having no display in view.
    const auto& courante = CrochetsDeFenetreGrilleZoom().FicheAffichageCourante;
    return courante ? courante() : nullptr;
}

} // namespace fic_minimiseur_permanence

// A negative valeurAvant means there is no earlier value to compare with. Now 3 and before 5 gives
// green "5 -> 3"; 7 and 5 gives orange "5 -> 7"; 5 and 5, or 5 and -1, gives white "5".
TAspectBloc AspectBloc(int32_t valeur, int32_t valeurAvant)
{
    TAspectBloc a;
    a.Couleur = valeurAvant < 0 || valeurAvant == valeur ? fmp::Blanc
                : valeur < valeurAvant                   ? fmp::Vert
                                                         : fmp::Orange;
    char texte[32];
    // The order matters: the unchanged case comes first, so a negative current value reaches the
    // next test only when it differs from the earlier one. Now -1 and before 4 is written "4 ->
    // 0", not "4 -> -1".
    if (valeurAvant < 0 || valeurAvant == valeur)
        std::snprintf(texte, sizeof texte, "%d", int(valeur));
    else if (valeur < 0)
        std::snprintf(texte, sizeof texte, "%d -> 0", int(valeurAvant));
    else
        std::snprintf(texte, sizeof texte, "%d -> %d", int(valeurAvant), int(valeur));
    a.Texte = texte;
    return a;
}

// The minimiser and the regime list come first because the restored settings are written into
// them. The controls are then created and aligned on what the minimiser holds, and the computation
// comes last, since it fills labels and redraws a grid that must already exist. Controls are given
// a Qt parent, which owns them.
TFicheMinimiseurPermanence::TFicheMinimiseurPermanence(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    setObjectName(QStringLiteral("FicheMinimiseurPermanence"));
    setWindowTitle(TexteTraduit("FicMinPermanenceTitre"));
    resize(900, 600);
    // 1, 2.
    FMinimiseur = CreerMinimiseur(ContextePlacement(), SemainesPeriodeActive(), fmp::AvecEleves());
    FRegimes = std::make_unique<TListeCheckBoxArticles>();

    auto groupe = [this](const char* nom, const char* cle) {
        auto* g = new TQxSkinGroupBox(this);
        g->setObjectName(QString::fromLatin1(nom));
        g->SetCaption(TexteTraduit(cle));
        return g;
    };
    auto radio = [](QWidget* parent, const char* nom, const QString& titre, int32_t rang) {
        auto* r = new TQxSkinRadioButton(parent);
        r->setObjectName(QString::fromLatin1(nom));
        r->SetCaption(titre);
        r->setGeometry(8, 18 + rang * fmp::HauteurCase, fmp::LargeurPanneau - 16, fmp::HauteurCase);
        return r;
    };
    // A null key leaves the caption unset. The resume button uses this, as its caption holds a
    // number that MettreAJourEtat writes at each update.
    auto bouton = [this](const char* nom, const char* cle) {
        auto* b = new TQxbsSkinButton(this);
        b->setObjectName(QString::fromLatin1(nom));
        if (cle)
            b->SetCaption(TexteTraduit(cle));
        return b;
    };

    // The range options: bits 0 (starts and ends), 1 (unavailabilities), 2 (half-board or midday).
    FGroupePlage = groupe("GroupBoxPlage", "FicMinPermanencePlages");
    // The index in these arrays is the bit number in the options mask. OptionsCochees relies on
    // the same order, so reordering the boxes would change the meaning of the stored settings.
    const char* noms[3] = {"CBPlageDebutFin", "CBPlageIndispo", "CBPlageDemiPension"};
    const char* cles[3] = {"FicAffClasseLibrePlagesDebutFin", "FicAffClasseLibrePlagesIndispo",
                           fmp::DemiPension() ? "FicAffClasseLibrePlagesDemiP" : "FicAffClasseLibrePlagesMiJournee"};
    for (int32_t i = 0; i < 3; ++i) {
        auto* c = new TQxSkinCheckBox(FGroupePlage);
        c->setObjectName(QString::fromLatin1(noms[i]));
        c->SetCaption(TexteTraduit(cles[i]));
        c->setGeometry(8, 18 + i * fmp::HauteurCase, fmp::LargeurPanneau - 16, fmp::HauteurCase);
        c->OnClick = [this](QObject*) { CBOptionsMouseUp(); };
        FOptions.push_back(c);
    }

    FGroupeMethode = groupe("GroupBoxMethode", "FicMinPermanenceMethode");
    FRadioStandard = radio(FGroupeMethode, "RadioBtnMethodeStandard", TexteTraduit("FicMinPermanenceMethodeStandard"), 0);
    FRadioAvancee = radio(FGroupeMethode, "RadioBtnMethodeAvancee", TexteTraduit("FicMinPermanenceMethodeAvancee"), 1);
    FRadioStandard->OnClick = [this](QObject*) { MethodeClick(false); };
    FRadioAvancee->OnClick = [this](QObject*) { MethodeClick(true); };
    FCheckInit = new TQxSkinCheckBox(FGroupeMethode);
    FCheckInit->setObjectName(QStringLiteral("CheckInit"));
    FCheckInit->SetCaption(QStringLiteral("Réinitialiser la famille des cours déplacés"));
    FCheckInit->setGeometry(8, 18 + 2 * fmp::HauteurCase, fmp::LargeurPanneau - 16, fmp::HauteurCase);

    FGroupeEntite = groupe("GroupBoxEntite", "FicMinPermanenceEntite");
    FRadioClasses = radio(FGroupeEntite, "RadioBtnEntiteClasse", {}, 0);
    FRadioEleves = radio(FGroupeEntite, "RadioBtnEntiteEleveRegime", {}, 1);
    // Kept for the layout and the captions; never offered.
    FRadioClassesEleves = radio(FGroupeEntite, "RadioBtnEntiteClasseEleve", {}, 1);
    FRadioClassesEleves->setEnabled(false);
    FRadioClassesEleves->hide();
    FRadioMinimisation = radio(FGroupeMethode, "RadioBtnMinimisation", {}, 2);
    FRadioMinimisation->setEnabled(false);
    FRadioMinimisation->hide();
    FRadioClasses->OnClick = [this](QObject*) { EntiteClick(EntitePermanence::Classes); };
    FRadioEleves->OnClick = [this](QObject*) { EntiteClick(EntitePermanence::Eleves); };
    // The board regimes counted for the students: the 4 most populated, the others through the pop-up.
    FPanelRegimes = new QWidget(FGroupeEntite);
    FPanelRegimes->setObjectName(QStringLiteral("PanelRegimes"));
    // Five rows: the label with its button, then four boxes. Position 0 is placed at y = 18 and
    // position 3 at y = 72, which ends at 90, the height of the panel.
    FPanelRegimes->setGeometry(8, 18 + 2 * fmp::HauteurCase, fmp::LargeurPanneau - 16, 5 * fmp::HauteurCase);
    FLabelRegimes = new QLabel(TexteTraduit("FicAffPermanenceEleveRegimes"), FPanelRegimes);
    // The label must have its final width here, since the button and the counter are placed from
    // it.
    FLabelRegimes->adjustSize();
    FBtnSelecRegimes = new TQxbsSkinButton(FPanelRegimes);
    FBtnSelecRegimes->setObjectName(QStringLiteral("BtnSelecRegimes"));
    FBtnSelecRegimes->SetGlyph(ChargerImageRessource(TClasseGraphique::Bitmap, "Btn3Points"));
    FBtnSelecRegimes->setGeometry(FLabelRegimes->width() + 4, 0, 22, fmp::HauteurCase);
    FLabelNbRegimes = new QLabel(FPanelRegimes);
    FLabelNbRegimes->setObjectName(QStringLiteral("LabelNbRegimes"));
    FLabelNbRegimes->setGeometry(FLabelRegimes->width() + 31, 0, 60, fmp::HauteurCase);
    // 3.
    CreerCheckBoxRegimes(*FRegimes);
    FRegimes->Disposer(FPanelRegimes, 4, [this](TCheckBoxArticle* b, int32_t position) {
        b->setGeometry(0, (position + 1) * fmp::HauteurCase, fmp::LargeurPanneau - 20, fmp::HauteurCase);
        b->OnClick = [this](QObject*) { RegimesChanges(); };
    });
    FBtnSelecRegimes->OnClick = [this](QObject*) {
        // A click can arrive during a run through the message pump; the choice of regimes must not
        // change then.
        if (FEnCours)
            return;
        const QRect r(FBtnSelecRegimes->mapToGlobal(QPoint(0, 0)), FBtnSelecRegimes->size());
        if (FRegimes->ChoisirArticles(r, TexteTraduit("FicAffPermanenceEleveChoixRegimes"), 100))
            RegimesChanges();
    };
    // Needs the regime boxes to exist, and must precede the default below, which checks the first
    // box not hidden when nothing was restored. That test uses isHidden because the window is not
    // shown yet, so isVisible would be false for each box.
    ReprendreReglages();
    if (FRegimes->NombreCoches() == 0)
        for (TCheckBoxArticle* b : FRegimes->Boites())
            if (!b->isHidden()) {
                FRegimes->CocherArticles({b->Article()});
                break;
            }

    // The arrival and departure bounds have no effect here.
    FPanelRamassage = new TQxSkinPanel(FGroupePlage);
    FPanelRamassage->setObjectName(QStringLiteral("PanelRamassage"));
    FPanelRamassage->hide();
    // The figures the visible captions are built from.
    FGroupeInvisible = new TQxSkinGroupBox(this);
    FGroupeInvisible->setObjectName(QStringLiteral("GroupBoxInvisible"));
    FEditTotal = new QLabel(FGroupeInvisible);
    FEditTotal->setObjectName(QStringLiteral("EditTotal"));
    FLabelNbMaximum = new QLabel(FGroupeInvisible);
    FLabelNbMaximum->setObjectName(QStringLiteral("LabelNbMaximum"));
    FGroupeInvisible->hide();

    FGroupeOccupation = groupe("GroupBoxOccupation", "FicMinPermanenceOccupation");
    FLabelMaximum = new QLabel(FGroupeOccupation);
    FLabelMaximum->setObjectName(QStringLiteral("LabelMaximum"));
    FLabelMaximum->setGeometry(8, 18, 150, fmp::HauteurCase);
    FEditMaximum = new QLabel(FGroupeOccupation);
    FEditMaximum->setObjectName(QStringLiteral("EditMaximum"));
    FEditMaximum->setGeometry(160, 18, 70, fmp::HauteurCase);
    FLabelMoyenne = new QLabel(TexteTraduit("FicMinPermanenceMoyenne"), FGroupeOccupation);
    FLabelMoyenne->setObjectName(QStringLiteral("LabelMoyenne"));
    FLabelMoyenne->setGeometry(8, 18 + fmp::HauteurCase, 150, fmp::HauteurCase);
    FEditMoyenne = new QLabel(FGroupeOccupation);
    FEditMoyenne->setObjectName(QStringLiteral("EditMoyenne"));
    FEditMoyenne->setGeometry(160, 18 + fmp::HauteurCase, 70, fmp::HauteurCase);

    FLabelGauge = new QLabel(this);
    FLabelGauge->setObjectName(QStringLiteral("LabelGauge"));
    FGauge = new TQxbsSkinGauge(this);
    FGauge->setObjectName(QStringLiteral("SkinGauge"));
    // Progression passes percentages straight to the gauge, so full scale is 100.
    FGauge->SetMaxValue(100);
    FBtnLancer = bouton("BtnLancer", "FicOptimLancerOptim");
    FBtnReprendre = bouton("BtnReprendre", nullptr);
    FBtnInterrompre = bouton("BtnInterrompre", "FicOptimInterrompre");
    FBtnFermer = bouton("BtnFermer", "FicOptimFermer");
    // Start and resume share one handler; the flag is passed on to the minimiser.
    FBtnLancer->OnClick = [this](QObject*) { BtnLancerClick(false); };
    FBtnReprendre->OnClick = [this](QObject*) { BtnLancerClick(true); };
    FBtnInterrompre->OnClick = [this](QObject*) { BtnInterrompreClick(); };
    FBtnFermer->OnClick = [this](QObject*) { done(0); };

    FGrille = new TQxCustomGrille(this);
    FGrille->setObjectName(QStringLiteral("GrillePlagesPermanence"));
    // 9.
    ConfigurerGrilleSemaine(*FGrille);
    FGrille->SetMinRowHeight(15);
    // A column is a day and a row is a place in the day, hence the order day, place in
    // DessinerCellule.
    FGrille->OnDrawCell = [this](QObject*, QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect) {
        DessinerCellule(peintre, colonne, ligne, rect);
    };
    FGrille->SurGrilleMouseUp = [this](QObject*, Qt::MouseButton, TShiftState, int32_t, int32_t, TCoordonneeGrille) {
        GrilleMouseUp();
    };
    FGrille->SurRequeteSeparateurGrille = [this](QObject*, TDirectionStyle, TCoordonneeGrille cellule) {
        return StyleLigneGrilleHoraire(*FGrille, cellule);
    };
    // A block's text is not crossed by the half-hour marks between its places.
    FGrille->SurSeparateurCouvert = [this](TDirectionStyle direction, int32_t place, int32_t jour) {
        // The separator lies between place - 1 and place of the same day, so the first place and
        // the end of the day have none to cover. It is hidden when both sides hold the same pair
        // of values: with 3 now and 5 before at places 4 and 5, the line at 5 is covered; if place
        // 6 holds 2 and 5, the line at 6 is drawn.
        const int32_t ppj = PlacesParJour();
        if (direction != ds_Horizontale || place <= 0 || place >= ppj || jour < 0)
            return false;
        uint32_t longueur = 0;
        int32_t v = -1, avant = -1, v0 = -1, avant0 = -1;
        FMinimiseur->ValeursALaPlace(uint32_t(jour * ppj + place), longueur, v, avant);
        FMinimiseur->ValeursALaPlace(uint32_t(jour * ppj + place - 1), longueur, v0, avant0);
        return (v > 0 || avant > 0) && v == v0 && avant == avant0;
    };

    // 5. The layout: the panels on the left, one under the other, the grid on the right.
    int32_t y = fmp::Marge;
    // A group's height is 18 for the caption, its rows, then 6. With three rows that is 78, so the
    // second group starts at 8 + 78 + 10 = 96. The entity group takes seven rows: two radio
    // buttons and the five of the regime panel.
    FGroupePlage->setGeometry(fmp::Marge, y, fmp::LargeurPanneau, 18 + 3 * fmp::HauteurCase + 6);
    y += FGroupePlage->height() + 10;
    FGroupeMethode->setGeometry(fmp::Marge, y, fmp::LargeurPanneau, 18 + 3 * fmp::HauteurCase + 6);
    y += FGroupeMethode->height() + 10;
    FGroupeOccupation->setGeometry(fmp::Marge, y, fmp::LargeurPanneau, 18 + 2 * fmp::HauteurCase + 6);
    y += FGroupeOccupation->height() + 10;
    FGroupeEntite->setGeometry(fmp::Marge, y, fmp::LargeurPanneau, 18 + 7 * fmp::HauteurCase + 6);
    const int32_t x = fmp::LargeurPanneau + 2 * fmp::Marge;
    FGrille->setGeometry(x, fmp::Marge, width() - x - fmp::Marge, height() - 80);
    FLabelGauge->setGeometry(x, height() - 66, 400, fmp::HauteurCase);
    FGauge->setGeometry(x, height() - 46, width() - x - fmp::Marge, 14);
    int32_t bx = width() - fmp::Marge;
    for (TQxbsSkinButton* b : {FBtnFermer, FBtnInterrompre, FBtnLancer, FBtnReprendre}) {
        // Placed from right to left in steps of 120 for a width of 112, which leaves gaps of 8.
        // With a window 900 wide, the close button starts at 892 - 120 = 772 and the next one at
        // 652.
        bx -= 120;
        b->setGeometry(bx, height() - 28, 112, 24);
    }

    // 6, 7.
    if (FMinimiseur->Entite() == EntitePermanence::Eleves)
        DonnerRegimes();
    // The buttons follow the minimiser rather than the kept settings, because ReprendreReglages
    // may have refused the students.
    FRadioClasses->SetChecked(FMinimiseur->Entite() != EntitePermanence::Eleves);
    FRadioEleves->SetChecked(FMinimiseur->Entite() == EntitePermanence::Eleves);
    for (int32_t i = 0; i < 3; ++i)
        FOptions[size_t(i)]->CocherSansNotification(((FMinimiseur->OptionsPlages() >> i) & 1u) != 0);
    FRadioEleves->setEnabled(fmp::AvecEleves());
    FPanelRegimes->setEnabled(fmp::AvecEleves() && FRadioEleves->Checked());
    FRadioStandard->SetChecked(!FAvance);
    FRadioAvancee->SetChecked(FAvance);
    AfficherTotalEntite();
    // This call forces the computation without refreshing anything. The last call of the
    // constructor does the reverse: it does not force, but sets the threshold, feeds the display
    // in view and draws the grid.
    RecalculerFenetre(true, false, false);
    // 9.
    FCheckInit->CocherSansNotification(false);
    MettreAJourEtat(FEnCours);
    RecalculerFenetre(false, false, true);
}

// Members are still alive in the body, so the minimiser and the boxes can be read. The regimes are
// stored even when classes are counted, so the choice is not lost.
TFicheMinimiseurPermanence::~TFicheMinimiseurPermanence()
{
    // The settings come back at the next opening.
    ContextePlacement().Fenetres.ReglagesMinimiseurPermanence =
        TReglagesMinimiseurPermanence{FAvance, FMinimiseur->OptionsPlages(), FMinimiseur->Entite(),
                                      FRegimes->ArticlesCoches()};
}

// At least 1, so that the index day * places + place still differs from one day to the next when
// the base gives zero.
int32_t TFicheMinimiseurPermanence::PlacesParJour() const { return std::max(InfosBase().NombrePlacesParJour, 1); }

uint8_t TFicheMinimiseurPermanence::OptionsCochees() const
{
    // Box i gives bit i: boxes 0 and 2 checked give 1 + 4 = 5.
    uint8_t options = 0;
    for (size_t i = 0; i < FOptions.size(); ++i)
        if (FOptions[i]->Checked())
            options = uint8_t(options | (1u << i));
    return options;
}

void TFicheMinimiseurPermanence::ReprendreReglages()
{
    // Null at the first opening: the method then keeps its default. The method comes from the kept
    // settings alone; the display in view takes precedence for the options, the entity and, if it
    // has some, the regimes.
    const TReglagesMinimiseurPermanence* reglages = ReglagesMinimiseurPermanence(ContextePlacement());
    if (reglages) {
        FAvance = reglages->Avance;
        FRegimes->CocherArticles(reglages->Regimes);
    }
    // The study-hall display in view lends its settings; otherwise those kept.
    if (const auto affichage = ReglagesDeLAffichage(fmp::AffichageCourant())) {
        FMinimiseur->FixerOptionsPlages(affichage->OptionsPlages);
        FMinimiseur->FixerEntite(affichage->Entite);
        if (affichage->Regimes)
            FRegimes->CocherArticles(*affichage->Regimes);
    } else if (reglages) {
        // Kept students are skipped when the base does not manage students; the minimiser then
        // stays on the entity it was created with.
        FMinimiseur->FixerOptionsPlages(reglages->OptionsPlages);
        if (reglages->Entite != EntitePermanence::Eleves || fmp::AvecEleves())
            FMinimiseur->FixerEntite(reglages->Entite);
    }
}

// Called only when students are counted. While classes are counted, changes to the boxes wait here
// until EntiteClick switches to the students.
void TFicheMinimiseurPermanence::DonnerRegimes() { FMinimiseur->FixerRegimes(FRegimes->ArticlesCoches()); }

void TFicheMinimiseurPermanence::AfficherTotalEntite()
{
    // The minimiser counts its own entity; the other figure is read from the tables.
    const bool classesEnCours = FMinimiseur->Entite() == EntitePermanence::Classes;
    const uint32_t fiches = XiNombreArticles(cadre::Handle(TableClasse));
    // One record of the class table is left out of the count: 31 records give 30 classes. The test
    // for an empty table keeps the unsigned subtraction from wrapping to a huge number.
    const uint32_t classes = classesEnCours ? FMinimiseur->NombreEntites() : fiches > 0 ? fiches - 1 : 0;
    const uint32_t eleves = classesEnCours ? NombreEleves() : FMinimiseur->NombreEntites();
    FRadioClasses->SetCaption(TexteTraduit("FicMinPermanenceEntiteClasse") + QStringLiteral(" (%1)").arg(classes));
    FEditTotal->setText(QString::number(classesEnCours ? classes : eleves));
    FRadioClasses->SetCaption(TexteTraduit("FicMinPermanenceEntiteClasse") + QStringLiteral(" (%1)").arg(classes));
    FRadioClassesEleves->SetCaption(TexteTraduit("FicMinPermanenceEntiteClasseEleve") +
                                    QStringLiteral(" (%1)").arg(eleves));
    FRadioEleves->SetCaption(TexteTraduit("FicMinPermanenceEntiteEleveRegime") + QStringLiteral(" (%1)").arg(eleves));
}

// With lancer true this is a toggle: it ends a run in progress, or starts one if the maximum is
// above the threshold. A refused start leaves FEnCours false and the controls as they were, so the
// caller must read FEnCours afterwards. With false it only refreshes figures and buttons.
bool TFicheMinimiseurPermanence::MettreAJourEtat(bool lancer)
{
    bool ok = FMinimiseur->Maximum() > FSeuil;
    // 1.
    if (lancer) {
        if (FEnCours) {
            FEnCours = false;
            // The reset option holds for one run and has to be checked again for the next.
            FCheckInit->CocherSansNotification(false);
        } else if (ok) {
            FEnCours = true;
            FArret = false;
        } else {
            // Cleared so that step 3, which switches the controls over, is skipped when nothing
            // started.
            lancer = false;
            ok = false;
        }
    }
    // 2.
    if (!FEnCours) {
        FGauge->SetValue(0);
        FLabelGauge->hide();
        // A threshold of 0 asks for a new default, which is why callers set FSeuil to 0 first. One
        // that the maximum no longer exceeds is replaced too: with both at 12 there would be
        // nothing left to lower. While a run lasts the threshold is left alone.
        if (FSeuil == 0 || FSeuil >= FMinimiseur->Maximum()) {
            FSeuil = FMinimiseur->SeuilParDefaut();
            FBtnLancer->setEnabled(FSeuil < FMinimiseur->Maximum());
        }
        ok = FMinimiseur->Maximum() > FSeuil;
    }
    // 3.
    if (lancer) {
        // The stop button is enabled exactly when the settings and the close button are not.
        const bool libre = !FEnCours;
        FBtnInterrompre->setEnabled(FEnCours);
        for (QWidget* w : std::initializer_list<QWidget*>{FBtnFermer, FGroupePlage, FCheckInit, FGroupeMethode,
                                                          FGroupeEntite})
            w->setEnabled(libre);
        FBtnLancer->setEnabled(libre && ok);
        // The group has just been enabled as a whole; the students' button must still follow what
        // the base manages.
        if (libre)
            FRadioEleves->setEnabled(fmp::AvecEleves());
        FPanelRegimes->setEnabled(FGroupeEntite->isEnabled() && fmp::AvecEleves() && FRadioEleves->Checked());
    }
    // 4.
    const int32_t niveaux = TMinimiseurPermanence::NombreDeNiveaux(ContextePlacement());
    // Resuming is offered only when idle, with a maximum still above the threshold and at least
    // one level held by the context.
    const bool reprise = !FEnCours && ok && niveaux >= 1;
    FBtnReprendre->setVisible(reprise);
    FBtnReprendre->setEnabled(reprise);
    FBtnReprendre->SetCaption(QString::fromStdString(TraduireCleFormat("FicOptimReprendreOptimisation", {niveaux})));
    // 5.
    FEditMoyenne->setText(QString::number(FMinimiseur->Moyenne(), 'f', FEnCours ? 3 : 1));
    FEditMaximum->setText(QString::number(FMinimiseur->Maximum()));
    FLabelNbMaximum->setText(QString::number(FMinimiseur->NombreAuMaximum()));
    // Built from the hidden label filled just before, so the two lines must keep this order.
    FLabelMaximum->setText(TexteTraduit("FicMinPermanenceMaximum") +
                           QStringLiteral(" (%1)\u00A0:").arg(FLabelNbMaximum->text()));
    FLabelNbRegimes->setText(QStringLiteral("%1 / %2").arg(FRegimes->NombreCoches()).arg(FRegimes->Nombre()));
    return ok;
}

void TFicheMinimiseurPermanence::RecalculerFenetre(bool forcer, bool actualiserSiCalcule, bool toujoursActualiser)
{
    // Set by the minimiser's answer. The refresh happens if toujoursActualiser is true, or if
    // actualiserSiCalcule is true and something was computed; otherwise the window stays as it
    // was.
    bool calcule = false;
    ExecuterSousPatience(TraduireCle("FicMinPermanenceCalcul"),
                         [&] { calcule = FMinimiseur->Calculer(forcer, false); });
    if (toujoursActualiser || (actualiserSiCalcule && calcule)) {
        // The values may have changed, so the old threshold is dropped before MettreAJourEtat
        // derives a new one.
        FSeuil = 0;
        MettreAJourEtat(false);
        PousserResultats();
        FGrille->RafraichirGrille();
    }
}

void TFicheMinimiseurPermanence::PousserResultats()
{
    // Cleared before the display is looked up, so the results no longer count as pending even when
    // no study-hall display is in view.
    FResultats = false;
    const TFormAffichageVOK* courant = fmp::AffichageCourant();
    if (courant == nullptr)
        return;
    if (courant == FicheAffClasseLibre())
        FicheAffClasseLibre()->Calculer(true);
    else if (courant == FicheAffPermanenceEleve())
        FicheAffPermanenceEleve()->RecalculerAffichage(true);
    else
        return;
    if (const auto& rafraichir = CrochetsDuDomaineAffichage().RafraichirAffichages)
        rafraichir();
}

// ---- ISuiviMinimisation

bool TFicheMinimiseurPermanence::ArretDemande()
{
    // The run occupies the interface thread, so a click on the stop button is handled only while
    // messages are pumped. Pumping comes first so that such a click is seen in this same call.
    TraiterMessagesAttente();
    return FArret;
}

void TFicheMinimiseurPermanence::Progression(int32_t pourcent, int32_t passe)
{
    FGauge->SetValue(pourcent);
    FLabelGauge->setText(passe <= 0 ? TexteTraduit("FicMinPermanenceOptimisationEnCours")
                                    : QString::fromStdString(
                                          TraduireCleFormat("FicMinPermanenceOptimisationEnCoursPasse", {passe})));
    FLabelGauge->show();
    // False, so that the figures are updated without toggling the running state.
    MettreAJourEtat(false);
    // The grid is redrawn only from the first numbered pass on; before that just the gauge and the
    // figures move.
    if (passe > 0)
        FGrille->RafraichirGrille();
    TraiterMessagesAttente();
}

// ---- Events

void TFicheMinimiseurPermanence::BtnLancerClick(bool reprendre)
{
    // Switches to the running state, or leaves it off when the maximum is not above the threshold.
    // Called during a run it would end that state; the start button is disabled and the resume
    // button hidden meanwhile.
    MettreAJourEtat(true);
    if (!FEnCours)
        return;
    // The run moves courses under the weekly arrangements of the period: they go first, once confirmed.
    const TypeDomaineHebdomadaire semaines = SemainesPeriodeActive();
    const CrochetsMinimiseurPermanence& k = CrochetsDuMinimiseurPermanence();
    if (k.ExisteAmenagements && k.ExisteAmenagements(semaines)) {
        // Weeks 1 to 52 are the whole year and need no precision; for a shorter period the message
        // gets a space and the active-period text.
        const bool annee = semaines == TypeDomaineHebdomadaire::DeA(1, 52);
        const std::string precision = annee ? std::string() : " " + TraduireCle("FicCalcuPeriodeActive");
        const int32_t reponse =
            AfficherMessage(true, TraduireCle("FicMinimiseurConfirmSuppressionAmenagements"),
                            TraduireCleFormat("WinConstSuppressionAmenagements", {precision}), true, 0,
                            BoutonsMessage::Oui | BoutonsMessage::Non, 1);
        if (reponse != ResultatMessage::Oui) {
            // Anything but yes cancels: the second toggle gives the controls back, and nothing has
            // been removed yet.
            MettreAJourEtat(true);
            return;
        }
        if (k.SupprimerAmenagements)
            k.SupprimerAmenagements(semaines);
    }
    // Written to the context before the run, which does not receive this option as an argument.
    TMinimiseurPermanence::FixerReinitialiserFamille(ContextePlacement(), FCheckInit->Checked());
    // Closes the run when the function is left, by an exception too, so the window cannot stay
    // locked. Being destroyed last, it acts after the absences are applied and the grid is
    // redrawn, both still in the running state.
    struct TFin {
        TFicheMinimiseurPermanence& Fiche;
        ~TFin()
        {
            Fiche.FSeuil = 0;
            // Tested because the toggle would start a new running state if the window were already
            // idle.
            if (Fiche.FEnCours)
                Fiche.MettreAJourEtat(true);
            Fiche.FResultats = true;
        }
    } fin{*this};
    // Returns when the run is over or stopped. The window passes itself as the follower, so
    // Progression and ArretDemande are called from within this line.
    FMinimiseur->MinimiserAvance(FSeuil, this, reprendre, FAvance);
    if (k.AppliquerAbsences)
        k.AppliquerAbsences();
    FGrille->RafraichirGrille();
}

void TFicheMinimiseurPermanence::BtnInterrompreClick()
{
    // Only raises the flag; the run goes on until the minimiser next asks ArretDemande. Each start
    // clears it.
    if (FEnCours)
        FArret = true;
}

void TFicheMinimiseurPermanence::done(int resultat)
{
    // Messages are pumped during a run, so a request to close can arrive while the minimiser is
    // still working for this window.
    if (FEnCours)
        return;
    TQxSkinFormArrondie::done(resultat);
}

void TFicheMinimiseurPermanence::MethodeClick(bool avance)
{
    if (FAvance != avance)
        FAvance = avance;
    // Nothing is recomputed: the method does not affect the count, it is read when a run starts.
    MettreAJourEtat(false);
}

void TFicheMinimiseurPermanence::EntiteClick(uint8_t entite)
{
    if (FEnCours || FMinimiseur->Entite() == entite)
        return;
    if (entite == EntitePermanence::Eleves && !fmp::AvecEleves()) {
        // Puts the choice back on the classes, since the click has already moved it.
        FRadioClasses->SetChecked(true);
        return;
    }
    (entite == EntitePermanence::Eleves ? FRadioEleves : FRadioClasses)->SetChecked(true);
    // The entity, then its regimes, must reach the minimiser before the recomputation. The totals
    // come last, as NombreEntites then counts the new entity.
    FMinimiseur->FixerEntite(entite);
    if (entite == EntitePermanence::Eleves)
        DonnerRegimes();
    FPanelRegimes->setEnabled(fmp::AvecEleves() && entite == EntitePermanence::Eleves);
    RecalculerFenetre(false, true, true);
    AfficherTotalEntite();
}

void TFicheMinimiseurPermanence::CBOptionsMouseUp()
{
    // Compares the boxes with the mask the minimiser holds, so a click that changes nothing costs
    // no computation.
    if (FEnCours || OptionsCochees() == FMinimiseur->OptionsPlages())
        return;
    FMinimiseur->FixerOptionsPlages(OptionsCochees());
    RecalculerFenetre(false, true, true);
}

void TFicheMinimiseurPermanence::RegimesChanges()
{
    if (FEnCours)
        return;
    if (FMinimiseur->Entite() == EntitePermanence::Eleves)
        DonnerRegimes();
    // Also done when classes are counted, as it updates the "checked / total" label.
    RecalculerFenetre(false, true, true);
}

void TFicheMinimiseurPermanence::GrilleMouseUp()
{
    if (FEnCours)
        return;
    // After a run the results wait for the first click on the grid, which sends them to the
    // display in view. Later clicks only redraw, until another run ends.
    if (FResultats) {
        PousserResultats();
        RecalculerFenetre(false, true, true);
    } else {
        FGrille->RafraichirGrille();
    }
}

// ---- The grid

void TFicheMinimiseurPermanence::DessinerCellule(QPainter& peintre, int32_t jour, int32_t place, const QRect& rect)
{
    peintre.fillRect(rect, QCouleur(clWindow));
    const int32_t ppj = PlacesParJour();
    if (jour < 0 || place < 0 || place >= ppj)
        return;
    const TypeInfosBase& infos = InfosBase();
    // DebutApresMidi is the first place of the afternoon: with 10, places 0 to 9 belong to the
    // morning. A closed half-day is hatched and left at once, so it gets neither block nor lunch
    // line.
    const bool matin = uint32_t(place) < infos.MiJournee.DebutApresMidi;
    const size_t j = size_t(jour) % 7;
    if (matin ? infos.MatinsFermes[j] : infos.ApresMidisFermes[j]) {
        HachurerRectangle(peintre, rect, 4, clBlack, clWhite);
        return;
    }
    auto valeurs = [&](int32_t p, int32_t& v, int32_t& avant) {
        uint32_t longueur = 0;
        FMinimiseur->ValeursALaPlace(uint32_t(jour * ppj + p), longueur, v, avant);
    };
    int32_t v = -1, avant = -1;
    valeurs(place, v, avant);
    if (v > 0 || avant > 0) {
        // The block runs over the neighbouring places of the day with the same two values.
        int32_t debut = place, fin = place;
        // Walks up, then down, while the pair of values stays the same, without leaving the day.
        // With the same pair at places 3 to 5, each of the three cells finds 3 and 5 and so works
        // out the same block.
        for (int32_t a = -1, b = -1; debut > 0; --debut) {
            valeurs(debut - 1, a, b);
            if (a != v || b != avant)
                break;
        }
        for (int32_t a = -1, b = -1; fin + 1 < ppj; ++fin) {
            valeurs(fin + 1, a, b);
            if (a != v || b != avant)
                break;
        }
        const QRect haut = FGrille->RectangleCellule({jour, debut});
        const QRect bas = FGrille->RectangleCellule({jour, fin});
        const QRect bloc = QRect(haut.topLeft(), bas.bottomRight()).adjusted(2, 2, -2, -3);
        const TAspectBloc aspect = AspectBloc(v, avant);
        peintre.save();
        // Each cell draws the whole block but keeps only its own part. The text is centred on the
        // block, so the pieces join into one drawing whichever cells are repainted.
        peintre.setClipRect(rect);
        // The colour value has red in its low byte, so 0x0080FF is orange and not blue.
        peintre.fillRect(bloc, QCouleur(TColor(aspect.Couleur)));
        QFont police = peintre.font();
        police.setBold(true);
        peintre.setFont(police);
        peintre.setPen(Qt::black);
        peintre.drawText(bloc, Qt::AlignCenter, QString::fromStdString(aspect.Texte));
        peintre.restore();
    }
    // The lunch range between two lime lines.
    const int32_t premiere = int32_t(infos.MiJournee.DebutMiJournee);
    // The last lunch place is the one before the afternoon: with lunch from 8 and afternoon from
    // 10, the lines go above place 8 and below place 9. With both at 8 the last would be 7, before
    // the first, and no lower line is drawn.
    const int32_t derniere = int32_t(infos.MiJournee.DebutApresMidi) - 1;
    peintre.save();
    peintre.setPen(QPen(QCouleur(TColor(fmp::Citron)), 2));
    if (place == premiere)
        peintre.drawLine(rect.topLeft(), rect.topRight());
    if (place == derniere && derniere >= premiere)
        peintre.drawLine(rect.bottomLeft(), rect.bottomRight());
    peintre.restore();
}

void AfficherMinimiseurPermanence()
{
    // Lives until the modal display returns; its destruction is what stores the settings for the
    // next opening.
    auto fiche = std::make_unique<TFicheMinimiseurPermanence>(QApplication::activeWindow());
    fiche->AfficherModal();
}
