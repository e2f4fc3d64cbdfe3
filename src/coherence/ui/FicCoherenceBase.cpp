/*
 * Runs the coherence check as a modal wizard: steps and gauge on top, the current failure in the
 * middle, buttons below. The main button calls the analyser's Poursuivre, which works inside the
 * click handler; its callbacks move the gauge and run Pomper, so further clicks are handled while
 * that call is still on the stack, and FEnCours tells the two situations apart. Once it returns,
 * AfficherEtape resets the window and, if a failure is held, AfficherEchec fills the middle panel
 * and AfficherVariables sets out the boxes of values to change. Static fields carry the window
 * size and the unticked steps from one opening to the next.
 */
#include "coherence/ui/FicCoherenceBase.h"

#include "coherence/AnalyseurCoherence.h"
#include "coherence/TypesVerification.h"
#include "coherence/ui/FicCoherenceVariable.h"
#include "controls/base/QxArrondi.h"
#include "controls/panels/QxHtmlLite.h"
#include "controls/base/QxLabel.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/panels/QxSkinEtapes.h"
#include "controls/edits/QxSkinMemo.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/Couleurs.h"
#include "datafile/CadreTables.h"
#include "framework/services/UtilitairesCouleur.h"
#include "framework/base/Dictionnaire.h"
#include "controls/base/ApplicationTarvesk.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCloseEvent>
#include <QtGui/QScreen>

#include <algorithm>

namespace {

// Texts of this window share one key prefix: T("Suggestions") looks up
// FicCoherenceBase_RS_Suggestions.
QString T(const char* cle)
{
    return QString::fromStdString(TraduireCle(std::string("FicCoherenceBase_RS_") + cle));
}

// Together they give the designed client height, 120 + 400 + 36 = 556. HauteurWizard is also the
// amount taken off the window until the first run.
constexpr int32_t HauteurHaut = 120;
constexpr int32_t HauteurBas = 36;
constexpr int32_t HauteurWizard = 400;
constexpr int32_t LargeurFiche = 760;
constexpr TColor VertProblemeResolu = 0x008000;

// Changes only the text role in a copy of the widget's own palette, so its other colours stay as
// they are.
void Colorer(QWidget* w, TColor couleur)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QCouleur(couleur));
    w->setPalette(p);
    w->update();
}

} // namespace

// Shared by every opening of the window. A size of 0 means none remembered yet; in EtapesDecochees
// bit i set means step i is unticked, so 0 has every step ticked.
int32_t TFormCoherenceBase::DerniereLargeur = 0;
int32_t TFormCoherenceBase::DerniereHauteur = 0;
uint8_t TFormCoherenceBase::EtapesDecochees = 0;

void TFormCoherenceBase::OublierMemoire()
{
    DerniereLargeur = 0;
    DerniereHauteur = 0;
    EtapesDecochees = 0;
}

TFormCoherenceBase::TFormCoherenceBase(QWidget* owner, int32_t numeroBase)
    : TQxSkinFormArrondie(owner), FAnalyseur(std::make_unique<TAnalyseurCoherence>(numeroBase))
{
    // SkinGauge is not created yet at this point: the callback reads the member when it is called,
    // so the analyser must not be run before the constructor has built the widgets.
    FAnalyseur->FixerRappels([this](int32_t valeur) { SkinGauge->SetValue(valeur); }, [this] { Pomper(); });

    SetAide(false);
    SetConfiguration(false);
    SetFermer(true);
    SetResizeable(true);
    SetCaption(T("CaptionFiche"));
    QWidget* client = ZoneClient();

    PanelTopEtape = new TQxSkinPanel(client);
    SkinEtapes = new TQxSkinEtapes(PanelTopEtape);
    SkinEtapes->SetCaption(T("EtapesTitre"));
    SkinEtapes->SetAvecCheckbox(true);
    SkinEtapes->SetEtapes({T("LigneEtapeCours"), T("LigneEtapeOccupation"), T("LigneEtapeCroisee"),
                           T("LigneEtapeMatieres")});
    // Puts back the ticks of the last closing. With EtapesDecochees = 2, only bit 1 is set, so the
    // second step comes up unticked and the other three ticked.
    for (int32_t i = 0; i < 4; ++i)
        SkinEtapes->CocherEtape(i, !((EtapesDecochees >> i) & 1));
    HtmlLiteEtape = new TQxhtmlLite(PanelTopEtape);
    LabelGauge = new TQxLabel(PanelTopEtape);
    LabelGauge->SetCaption(T("DiagnosticEnCours"));
    LabelGauge->SetTransparent(true);
    SkinGauge = new TQxbsSkinGauge(PanelTopEtape);
    SkinGauge->SetMinValue(0);
    SkinGauge->SetMaxValue(100);
    SkinGauge->SetValue(0);
    LabelGauge->hide();
    SkinGauge->hide();

    PanelWizard = new TQxSkinPanel(client);
    LabelProbleme = new TQxLabel(PanelWizard);
    LabelProbleme->SetWordWrap(true);
    LabelProbleme->SetTransparent(true);
    QFont gras = LabelProbleme->font();
    gras.setBold(true);
    LabelProbleme->setFont(gras);
    SkinPaneEnonce = new TQxSkinPanelTitre(PanelWizard);
    SkinPaneEnonce->SetCaption(T("EnonceProbleme"));
    HtmlLiteDetail = new TQxhtmlLite(PanelWizard);
    SkinPanelTitreResolution = new TQxSkinPanelTitre(PanelWizard);
    SkinPanelTitreResolution->SetCaption(T("ResolutionProbleme"));
    PanelVariable = new TQxSkinPanel(PanelWizard);
    SkinScrollBoxVariable = new TQxbsSkinScrollBox(PanelVariable);
    // The inner widget's size is set by hand in AfficherVariables; it has to be able to grow wider
    // than the viewport for the boxes to scroll.
    SkinScrollBoxVariable->setWidgetResizable(false);
    SkinScrollBoxVariable->setWidget(new QWidget);
    PanelArrondiStatus = new TQxPanelArrondi(PanelWizard);
    SkinButtonReverifier = new TQxbsSkinButton(PanelArrondiStatus);
    SkinButtonReverifier->SetCaption(T("BoutonReverifier"));
    LabelStatut = new TQxLabel(PanelArrondiStatus);
    LabelStatut->SetTransparent(true);
    LabelStatut->setFont(gras);
    SkinPanelTitreSuggestion = new TQxSkinPanelTitre(PanelWizard);
    SkinPanelTitreSuggestion->SetCaption(T("Suggestions"));
    SkinPanelTitreDetail = new TQxSkinPanelTitre(PanelWizard);
    SkinPanelTitreDetail->SetCaption(T("DetailProbleme"));
    SkinMemoSuggestion = new TQxSkinMemo(PanelWizard);
    SkinMemoSuggestion->setReadOnly(true);

    PanelBottomBoutons = new TQxSkinPanel(client);
    SkinButtonFermer = new TQxbsSkinButton(PanelBottomBoutons);
    SkinButtonFermer->SetCaption(T("BoutonFermer"));
    SkinButtonExtraire = new TQxbsSkinButton(PanelBottomBoutons);
    SkinButtonSuite = new TQxbsSkinButton(PanelBottomBoutons);
    SkinButtonSuite->SetCaption(T("BoutonLancer"));

    // One button starts, interrupts, skips a failure, continues and runs again: only its caption
    // changes, and the handler decides from FEnCours, not from the caption.
    SkinButtonSuite->OnClick = [this](QObject*) { SkinButtonSuiteClick(); };
    SkinButtonReverifier->OnClick = [this](QObject*) { SkinButtonReverifierClick(); };
    SkinButtonExtraire->OnClick = [this](QObject*) { SkinButtonExtraireClick(); };
    SkinButtonFermer->OnClick = [this](QObject*) { close(); };

    // Values of a consulted base are not changed from here.
    SkinScrollBoxVariable->setEnabled(!cadre::ModeConsultation());

    SetClientWidth(LargeurFiche);
    SetClientHeight(HauteurHaut + HauteurWizard + HauteurBas);
    AfficherEtape();
    // Until the first run the window holds the steps alone.
    FHauteurMinimaleEnAttente = height();
    // The full height was noted just above because it is lost after this resize; as long as it is
    // not 0 it also marks that no run has been started. The minimum comes down first, since Qt
    // would hold the resize at the old minimum.
    setMinimumHeight(height() - HauteurWizard);
    resize(width(), height() - HauteurWizard);
    // Qt delays the resize event of a window not yet shown, so the layout is done here explicitly.
    Disposer();
}

TFormCoherenceBase::~TFormCoherenceBase() = default;

// Inverse of the constructor's loop: with the second and fourth steps unticked the result is 2 + 8
// = 10. Read at each start of a run and again on closing.
uint8_t TFormCoherenceBase::DecocheesDeLaListe() const
{
    uint8_t decochees = 0;
    for (int32_t i = 0; i < 4; ++i)
        if (!SkinEtapes->EtapeCochee(i))
            decochees |= uint8_t(1u << i);
    return decochees;
}

// Called back by the analyser during a check. The display is rebuilt only when the step or
// sub-step has changed, as AfficherEtape reloads the texts and hides the failure panel. Processing
// events here is what lets a click on the interrupt button get through.
void TFormCoherenceBase::Pomper()
{
    if (FAnalyseur->Etape() != FEtapeAffichee || FAnalyseur->SousEtape() != FSousEtapeAffichee)
        AfficherEtape();
    QCoreApplication::processEvents();
}

// Notes the step shown, for Pomper's comparison, and returns the window to its state without a
// failure: panel hidden, extraction hidden, new check disabled. A caller that has a failure to
// show must therefore call AfficherEchec afterwards.
void TFormCoherenceBase::AfficherEtape()
{
    const TAnalyseurCoherence& a = *FAnalyseur;
    FEtapeAffichee = a.Etape();
    FSousEtapeAffichee = a.SousEtape();
    // The list counts its rows from 0, the steps are numbered one higher.
    SkinEtapes->SetSelectionSimple(int32_t(a.Etape()) - 1);
    // A range test, so it depends on the order in which the steps are declared. The gauge also
    // stays visible when the check has stopped on a failure within one of these steps.
    const bool etapeEnCours = a.Etape() >= EtapeCoherence::Cours && a.Etape() <= EtapeCoherence::Matieres;
    LabelGauge->setVisible(etapeEnCours);
    SkinGauge->setVisible(etapeEnCours);
    HtmlLiteEtape->ChargerTexte(QString::fromStdString(a.TexteEtape()));
    QString quoi;
    switch (a.Etape()) {
    case EtapeCoherence::Cours:
        quoi = T("lesCours");
        break;
    // Only sub-steps 0, 2 and 4 have a wording of their own; any other number, such as 1 or 5,
    // gets the general resource text.
    case EtapeCoherence::Occupation:
        quoi = (a.SousEtape() == 0 ? T("leProf")
                : a.SousEtape() == 2 ? T("laClasse")
                : a.SousEtape() == 4 ? T("laSalle")
                                     : T("laRessource")) +
               T("etLesCours");
        break;
    case EtapeCoherence::Croisee:
        quoi = a.SousEtape() == 0 ? T("lesProfsClassesCours") : T("lesClassesProfsCours");
        break;
    case EtapeCoherence::Matieres:
        quoi = T("lesMatieresRessourcesCours");
        break;
    default:
        break;
    }
    SkinButtonExtraire->SetCaption(T("BoutonExtraire") + quoi);
    SkinButtonExtraire->setEnabled(false);
    SkinButtonExtraire->hide();
    SkinButtonReverifier->setEnabled(false);
    AlignerBoutons();
    PanelWizard->hide();
    FEchecAffiche = false;
    // Lets the new step be painted now, because the caller may go straight back into a long check.
    QCoreApplication::processEvents();
}

// Sets the buttons from right to left, 8 pixels apart. In a panel 760 wide the first one ends at
// 752; if it is 100 wide it starts at 652 and the next ends at 644. To be called again after any
// change of caption or visibility.
void TFormCoherenceBase::AlignerBoutons()
{
    int32_t droite = PanelBottomBoutons->width() - 8;
    for (TQxbsSkinButton* b : {SkinButtonSuite, SkinButtonExtraire, SkinButtonFermer}) {
        // isHidden and not isVisible: before the window is shown isVisible is false for every
        // button, and none would be placed.
        if (b->isHidden())
            continue;
        // Applied before the width is read, since the position is worked out from the styled size.
        b->AppliquerCharteGraphique();
        b->move(droite - b->width(), (PanelBottomBoutons->height() - b->height()) / 2);
        droite -= b->width() + 8;
    }
}

void TFormCoherenceBase::Disposer()
{
    // This is the last of the three main panels to be created, so null means that a resize came
    // before there was anything to lay out.
    if (PanelBottomBoutons == nullptr)
        return;
    const int32_t l = ZoneClient()->width(), h = ZoneClient()->height();
    PanelTopEtape->setGeometry(0, 0, l, HauteurHaut);
    SkinEtapes->setGeometry(8, 8, 330, HauteurHaut - 16);
    HtmlLiteEtape->setGeometry(346, 8, std::max(l - 354, 10), HauteurHaut - 50);
    LabelGauge->setGeometry(346, HauteurHaut - 38, 160, 18);
    SkinGauge->setGeometry(510, HauteurHaut - 38, std::max(l - 518, 10), 16);
    // Never higher than the bottom of the steps, even in a window too short for both.
    PanelBottomBoutons->setGeometry(0, std::max(h - HauteurBas, HauteurHaut), l, HauteurBas);
    // 0 in the short window before the first run (156 - 120 - 36), 400 at the designed height.
    const int32_t hw = std::max(h - HauteurHaut - HauteurBas, 0);
    PanelWizard->setGeometry(0, HauteurHaut, l, hw);

    // The wizard panel: the problem and its statement, the values to change, the status and the actions.
    const int32_t m = 8, largeur = std::max(l - 2 * m, 10);
    LabelProbleme->setGeometry(m, 4, largeur, 28);
    SkinPaneEnonce->setGeometry(m, 32, largeur, 20);
    HtmlLiteDetail->setGeometry(m, 52, largeur, 62);
    SkinPanelTitreResolution->setGeometry(m, 118, largeur, 20);
    // Extra height goes to the values, which keep at least 100 pixels (240 - 140). With hw = 400
    // they run from 140 to 290, the status starts at 292, the suggestions' title at 324 and their
    // text at 346 with a height of 50. Below hw = 350 the minimum applies and the lower rows run
    // past the panel.
    const int32_t basVariables = std::max(hw - 110, 240);
    PanelVariable->setGeometry(m, 140, largeur, basVariables - 140);
    SkinScrollBoxVariable->setGeometry(0, 0, PanelVariable->width(), PanelVariable->height());
    PanelArrondiStatus->setGeometry(m, basVariables + 2, largeur, 30);
    SkinButtonReverifier->AppliquerCharteGraphique();
    SkinButtonReverifier->move(6, (30 - SkinButtonReverifier->height()) / 2);
    LabelStatut->setGeometry(SkinButtonReverifier->width() + 12, 6, std::max(largeur - SkinButtonReverifier->width() - 18, 10),
                             18);
    SkinPanelTitreSuggestion->setGeometry(m, basVariables + 34, largeur, 20);
    SkinMemoSuggestion->setGeometry(m, basVariables + 56, largeur, std::max(hw - basVariables - 60, 10));
    SkinPanelTitreDetail->hide();
    AlignerBoutons();
}

void TFormCoherenceBase::resizeEvent(QResizeEvent* e)
{
    TQxSkinFormArrondie::resizeEvent(e);
    Disposer();
    // Sizes count only once PremierLancement is done; otherwise the short starting height would be
    // remembered as the user's.
    if (FSuivreTaille) {
        DerniereLargeur = width();
        DerniereHauteur = height();
    }
}

// Opens the window to its full height, once: the pending height is set to 0 at the end and later
// calls return at once. FSuivreTaille is switched on last, after the window's own resizing.
void TFormCoherenceBase::PremierLancement()
{
    if (FHauteurMinimaleEnAttente == 0)
        return;
    setMinimumHeight(FHauteurMinimaleEnAttente);
    // The size the user last gave it in this run of the program; before that, the full designed height.
    const QSize taille(DerniereLargeur > 0 ? DerniereLargeur : width(),
                       DerniereHauteur > 0 ? DerniereHauteur : FHauteurMinimaleEnAttente);
    // The maximum is applied last, so it wins if it is smaller than the minimum.
    resize(taille.expandedTo(minimumSize()).boundedTo(maximumSize()));
    // Kept within the work area of its screen.
    if (QScreen* ecran = screen()) {
        const QRect zone = ecran->availableGeometry();
        // right() is the last pixel inside the area, hence the + 1: on an area of 0 to 1919 a
        // frame 800 wide starts at 1120 at most. The left and top edges are applied last, so a
        // window larger than the screen keeps its top left corner in view.
        const int32_t x = std::max(zone.left(), std::min(geometry().x(), zone.right() + 1 - frameGeometry().width()));
        const int32_t y = std::max(zone.top(), std::min(geometry().y(), zone.bottom() + 1 - frameGeometry().height()));
        move(x, y);
    }
    FHauteurMinimaleEnAttente = 0;
    FSuivreTaille = true;
}

void TFormCoherenceBase::FixerStatut(const QString& texte, TColor couleur)
{
    LabelStatut->SetCaption(texte);
    Colorer(LabelStatut, couleur);
}

// The first click stays in this method for the whole run; a click during the run enters it a
// second time, from the events handled by Pomper, and only asks for the stop.
void TFormCoherenceBase::SkinButtonSuiteClick()
{
    PremierLancement();
    if (FEnCours) {
        // The check stops at its next element.
        FAnalyseur->Interrompre();
        // The button stays disabled until the outer call gets back from Poursuivre and enables it
        // again, so a further click cannot start a second run on top of the first.
        FEnCours = false;
        SkinButtonSuite->setEnabled(false);
        AlignerBoutons();
        return;
    }
    // During the run this button alone stays usable, now as the interrupt button.
    SkinButtonSuite->SetCaption(T("BoutonInterrompre"));
    SkinButtonExtraire->setEnabled(false);
    SkinButtonFermer->setEnabled(false);
    SkinButtonReverifier->setEnabled(false);
    FEnCours = true;
    AlignerBoutons();

    // Read at each start, so ticks changed between two runs count from the next one.
    FAnalyseur->FixerEtapesDecochees(DecocheesDeLaListe());
    FAnalyseur->Poursuivre();
    FEnCours = false;
    SkinButtonSuite->setEnabled(true);
    SkinButtonFermer->setEnabled(true);
    // A failure still held at step Fin is not shown: the run counts as finished. A run that stops
    // with no failure held also goes to the second branch and offers to run again.
    if (FAnalyseur->EchecCourant() != nullptr && FAnalyseur->Etape() != EtapeCoherence::Fin) {
        // In this order, because AfficherEtape hides the panel that AfficherEchec shows. The focus
        // comes after both: AfficherEchec is what enables the button that receives it.
        AfficherEtape();
        AfficherEchec(false);
        FixerStatut(QString(), clBlack);
        SkinButtonSuite->SetCaption(T("BoutonIgnorer"));
        SkinButtonReverifier->setFocus();
    } else {
        AfficherEtape();
        SkinButtonSuite->SetCaption(T("BoutonRelancer"));
        // The focus follows the outcome: on running again when there are results, on closing when
        // there are none.
        if (FAnalyseur->Resultats() != 0)
            SkinButtonSuite->setFocus();
        else
            SkinButtonFermer->setFocus();
    }
    AlignerBoutons();
}

// Shows the analyser's current failure. Solved, it keeps only the statement; otherwise it gives
// the problem, the statement with its detail and one suggestion per line. With no failure held,
// the boxes are taken back and the panel hidden.
void TFormCoherenceBase::AfficherEchec(bool resolu)
{
    // Cleared before anything else, so a solved problem does not keep its old suggestions.
    SkinMemoSuggestion->clear();
    const TInterpretationEchec* e = FAnalyseur->EchecCourant();
    if (e == nullptr) {
        if (FVariables)
            FVariables->ReprendreBoites();
        PanelWizard->hide();
        return;
    }
    if (resolu) {
        LabelProbleme->SetCaption(T("ProblemeResolu"));
        HtmlLiteDetail->ChargerTexte(QString::fromStdString(e->TexteEnonce()));
    } else {
        LabelProbleme->SetCaption(QString::fromStdString(e->TexteProbleme()));
        HtmlLiteDetail->ChargerTexte(QString::fromStdString(e->TexteEnonce() + e->TexteDetail()));
        std::vector<std::string> lignes;
        e->Suggestions(lignes);
        QStringList texte;
        for (const std::string& l : lignes)
            texte << QString::fromStdString(l);
        SkinMemoSuggestion->setPlainText(texte.join(QLatin1Char('\n')));
    }
    AfficherVariables();
    FEchecAffiche = true;
    PanelWizard->show();
    SkinButtonExtraire->show();
    SkinButtonExtraire->setEnabled(true);
    SkinButtonReverifier->setEnabled(true);
    AlignerBoutons();
}

// Rebuilds the row of value boxes for the current failure. Each Placer call receives the box to
// its left and returns the one the next call should follow, so the order of the blocks below is
// the order on screen.
void TFormCoherenceBase::AfficherVariables()
{
    if (FVariables)
        FVariables->ReprendreBoites();
    const TInterpretationEchec* e = FAnalyseur->EchecCourant();
    if (e == nullptr)
        return;
    // Made at the first failure, then reused for the later ones; Preparer gives it the new failure
    // before any box is placed.
    if (!FVariables)
        FVariables = std::make_unique<TFormCoherenceVariable>();
    const TVerificateurEchecAcces& echec = e->Echec();
    uint32_t partenaire = 0;
    // A partner is named only when there is exactly one; with two, or an empty list, it stays 0.
    // Elements are numbered from 1.
    if (e->NombrePartenaires() == 1 && echec.Listes[2] && echec.Listes[2]->NombreElements >= 1)
        partenaire = echec.Listes[2]->Element(1);
    // Copies one of the failure's lists into a vector; a list that is absent gives an empty one.
    const auto liste = [&echec](size_t n) {
        std::vector<uint32_t> elements;
        if (echec.Listes[n])
            for (int32_t i = 1; i <= echec.Listes[n]->NombreElements; ++i)
                elements.push_back(echec.Listes[n]->Element(i));
        return elements;
    };
    FVariables->Preparer(e->GenreIndisponibiliteEchec(), echec.GenreEchec, echec.Semaines, liste(0), liste(2),
                         echec.GenreAssocie, partenaire, echec.GenreEchec, echec.Numero);
    // The boxes the failure's kinds depend on, side by side.
    QWidget* hote = SkinScrollBoxVariable->widget();
    // Starts again from the visible area, so the width needed by the previous failure's boxes is
    // not kept.
    hote->resize(std::max(SkinScrollBoxVariable->viewport()->width(), 10), std::max(SkinScrollBoxVariable->viewport()->height(), 10));
    const TypeDiagnostics genres = e->GenresComparables();
    QWidget* precedente = nullptr;
    // The break gives one box per group however many of its kinds are present: with 29 and 31 both
    // there, the box is placed once, at 29. The groups below work the same way, and a kind named
    // in none of them brings no box.
    for (int32_t genre : {29, 30, 31, 32, 42, 43, 44, 51, 52})
        if (genres.Contient(genre)) {
            precedente = FVariables->PlacerIndisponibilites(hote, precedente);
            break;
        }
    for (int32_t genre = 4; genre <= 11; ++genre)
        if (genres.Contient(genre)) {
            precedente = FVariables->PlacerMaximaHoraires(hote, precedente);
            break;
        }
    for (int32_t genre : {14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28})
        if (genres.Contient(genre)) {
            precedente = FVariables->PlacerContraintesMatieres(hote, precedente, liste(3));
            break;
        }
    for (int32_t genre = 33; genre <= 36; ++genre)
        if (genres.Contient(genre)) {
            precedente = FVariables->PlacerPoids(hote, precedente);
            break;
        }
    if (genres.Contient(13))
        precedente = FVariables->PlacerDemiJourneesTravaillees(hote, precedente);
    if (genres.Contient(12))
        precedente = FVariables->PlacerPlagesLibres(hote, precedente);
    if (genres.Contient(54))
        precedente = FVariables->PlacerHorairesAmenages(hote, precedente);
    // Last, a failing course's own duration and breaks, or the courses of a resource's failure.
    QWidget* premiere = nullptr;
    // Looks for a box at the left edge, to pass to the course list; if several qualify the last
    // child wins. isVisibleTo is needed because the wizard panel may still be hidden here, which
    // would make isVisible false for all of them.
    for (QObject* o : hote->children())
        if (auto* w = qobject_cast<QWidget*>(o); w != nullptr && w->isVisibleTo(hote) && w->x() == 0)
            premiere = w;
    // A failing course always gets its box; for other failures the list is placed only if it has
    // lines.
    if (echec.ModeVerification == ModeVerification::Cours)
        precedente = FVariables->PlacerCours(hote, precedente);
    else if (FVariables->NombreLignesListeCours() > 0)
        FVariables->PlacerListeCours(hote, precedente, premiere);
    // right() is one less than the outer edge: a box at 300 and 200 wide gives 499, so the host
    // becomes 500 wide, or stays at the viewport's width if that is larger.
    if (precedente != nullptr)
        hote->resize(std::max(hote->width(), precedente->geometry().right() + 1), hote->height());
}

// Checks the current failure again after the user has changed values, and reports the outcome in
// the status line. Both panels are disabled meanwhile, so that a click handled during the check
// cannot start another action.
void TFormCoherenceBase::SkinButtonReverifierClick()
{
    if (FAnalyseur->EchecCourant() == nullptr)
        return;
    PanelWizard->setEnabled(false);
    PanelBottomBoutons->setEnabled(false);
    switch (FAnalyseur->Reverifier()) {
    case TAnalyseurCoherence::TReverification::Resolu:
        FixerStatut(QStringLiteral("  ") + T("ProblemeResolu"), VertProblemeResolu);
        // The same button now continues instead of ignoring; AfficherEchec realigns the row for
        // the new caption.
        SkinButtonSuite->SetCaption(T("BoutonPoursuivre"));
        AfficherEchec(true);
        break;
    case TAnalyseurCoherence::TReverification::Subsiste:
        FixerStatut(QStringLiteral("  ") + T("ProblemeSubsiste"), clBlack);
        AfficherEchec(false);
        break;
    case TAnalyseurCoherence::TReverification::Aggrave:
        FixerStatut(QStringLiteral("  ") + T("ProblemeAggrave"), clRed);
        AfficherEchec(false);
        break;
    case TAnalyseurCoherence::TReverification::Erreur:
        // The check broke down: said in the status, never taken for a solved problem.
        FixerStatut(QStringLiteral("  ") + T("EtapeIncomplete") + QStringLiteral(" : ") +
                        QString::fromStdString(FAnalyseur->MessageErreur()),
                    clRed);
        break;
    }
    PanelWizard->setEnabled(true);
    PanelBottomBoutons->setEnabled(true);
    AlignerBoutons();
}

// Closing goes through closeEvent, so the ticks are remembered after an extraction too.
void TFormCoherenceBase::SkinButtonExtraireClick()
{
    FAnalyseur->Extraire();
    close();
}

// Refused during a run, because Poursuivre is still on the stack and returns into this window.
// Otherwise the ticks are saved and the boxes taken back before the base class closes.
void TFormCoherenceBase::closeEvent(QCloseEvent* e)
{
    if (FEnCours) {
        e->ignore();
        return;
    }
    EtapesDecochees = DecocheesDeLaListe();
    if (FVariables)
        FVariables->ReprendreBoites();
    TQxSkinFormArrondie::closeEvent(e);
}

void TFormCoherenceBase::done(int resultat)
{
    // Escape and the title's close button end here too: never while a step runs.
    if (FEnCours)
        return;
    TQxSkinFormArrondie::done(resultat);
}

// Modal: returns once the window is closed, and the form is then destroyed with its analyser. Only
// the static size and ticks remain for the next opening.
void OuvrirAnalyseur(QWidget* owner)
{
    // In the application's forms skin once the application object exists.
    std::unique_ptr<TFormCoherenceBase> fiche = CreerFicheHabillee<TFormCoherenceBase>(owner);
    fiche->AfficherModal();
}
