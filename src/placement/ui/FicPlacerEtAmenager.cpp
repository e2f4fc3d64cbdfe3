/*
 * Places one course, moving others if needed, from a modal window that sets the options and
 * follows the search. OuvrirPlacerEtAmenager creates the window, gives it a target with FixerCible
 * and shows it; FormShow loads the options, BtnLancerClick stores them and calls the solver, and
 * FormHide refreshes the displays if the course was placed. The call is synchronous, so progress
 * and interruption work while it is on the stack, through the Suivi methods and CalculInterrompu.
 * GFiche holds the window and GEnCours the one that is running.
 */
#include "placement/ui/FicPlacerEtAmenager.h"
#include "placement/solver/ContextePlacement.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/Noyau.h"
#include "datafile/SauvegardeBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "grid/CommandesGrille.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "model/records/Cours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "placement/solver/PlacementAutomatique.h"
#include "placement/moves/PlacementCours.h"
#include "placement/solver/ResolutionEchecs.h"
#include "placement/model/StatistiquesPlacement.h"
#include "placement/moves/WinEvaluation.h"
#include "placement/solver/WinOptim.h"
#include "model/calendar/Periodes.h"
#include "settings/InfosBase.h"
#include "controls/forms/FichesFlottantes.h"
#include "controls/lists/WinAffichage.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <string>
#include <utility>

namespace {

TFichePlacerEtAmenager* GFiche = nullptr;
// Set only while BtnLancerClick is running, so a non-null value means that there is a window to
// report progress to.
TFichePlacerEtAmenager* GEnCours = nullptr;

// The bits of the base's ignored kinds that the four boxes stand for: 29 classes, 30 teachers, 31 rooms,
// 32 courses.
constexpr int32_t BitClasses = 29, BitProfs = 30, BitSalles = 31, BitCours = 32;
// Four bits from 29 on, so 29 to 32. The last lies outside a 32-bit word, hence the 64-bit
// constant before the shift.
constexpr uint64_t BitsBoites = uint64_t{0xF} << BitClasses;

bool Bit(uint64_t mot, int32_t bit) { return (mot >> bit) & 1; }

// The weeks of the active period are not the whole year: the questions say so.
std::string PrecisionPeriode()
{
    // The phrase brings its own leading space, so it can be added to a sentence without leaving a
    // gap when it is empty.
    return SemainesPeriodeActive() == TypeDomaineHebdomadaire::DeA(1, 52) ? std::string()
                                                                        : " " + TraduireCle("FicCalcuPeriodeActive");
}

bool OuiNonPlacerEtAmenager(const std::string& texte, const std::string& titre = {})
{
    return AfficherMessage(true, texte, titre, true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 0) ==
           ResultatMessage::Oui;
}

} // namespace

// Creates the controls without positions, which Disposer computes, and without option values,
// which FormShow loads at each showing.
TFichePlacerEtAmenager::TFichePlacerEtAmenager(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    QWidget* zone = ZoneClient();
    SetCaption(TexteTraduit("FicPlacePlaceEtAmenager"));
    LabelPasse = new QLabel(TexteTraduit("FicPlace1NiveauRecherche"), zone);
    LabelInfos = new QLabel(zone);
    LabelInfos->setWordWrap(true);
    LabelInfos->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Jauge1 = new TQxbsSkinGauge(zone);
    Jauge1->SetMinValue(0);
    Jauge1->SetMaxValue(120);
    GroupBoxOptions = new TQxSkinGroupBox(zone);
    GroupBoxOptions->SetCaption(" " + TexteTraduit("FicPlaceOptions") + " ");
    LabelSurIndisp = new QLabel(TexteTraduit("FicPlaceSurIndisp"), GroupBoxOptions);
    // Creates the option boxes inside the group with their object name and translated caption.
    auto boite = [this](const char* nom, const char* cle) {
        auto* b = new TQxSkinCheckBox(GroupBoxOptions);
        b->setObjectName(QString::fromLatin1(nom));
        b->SetCaption(TexteTraduit(cle));
        return b;
    };
    CheckInit = boite("CheckInit", "FicPlaceLabelInit");
    CheckSurIndispClasse = boite("CheckSurIndispClasse", "FicPlaceSurIndispRess");
    CheckSurIndispCours = boite("CheckSurIndispCours", "FicPlaceSurIndispCours");
    CheckSurIndispProf = boite("CheckSurIndispProf", "FicPlaceSurIndispProf");
    CheckSurIndispSalle = boite("CheckSurIndispSalle", "FicPlaceSurIndispSalle");
    CheckBoxDeplacerCoursFixe = boite("CheckBoxDeplacerCoursFixe", "FicPlaceAutoriserChangement");
    BtnAnnuler = new TQxbsSkinButton(zone);
    BtnAnnuler->SetCaption(TexteTraduit("FicPlaceAnnuler"));
    BtnAnnuler->OnClick = [this](QObject*) { BtnAnnulerClick(); };
    BtnLancer = new TQxbsSkinButton(zone);
    BtnLancer->SetCaption(TexteTraduit("FicPlaceLancerRecherche"));
    BtnLancer->OnClick = [this](QObject*) { BtnLancerClick(); };
    // The outcome is written in the skin's strong colour.
    OnPostInitSkinData = [this](TQxbsSkinData* skin) {
        // A null skin leaves the palette as it is.
        if (skin == nullptr)
            return;
        QPalette p = LabelInfos->palette();
        p.setColor(QPalette::WindowText, QCouleur(skin->SkinJeuxCouleurs().Couleurs[5]));
        LabelInfos->setPalette(p);
    };
    SetClientWidth(420);
    SetClientHeight(300);
    // Needed here to fit the height: the 300 set above is just a starting value.
    Disposer();
}

TFichePlacerEtAmenager::~TFichePlacerEtAmenager()
{
    if (GFiche == this)
        GFiche = nullptr;
}

// Stacks the controls from top to bottom and fits the window's height to them. With 20-pixel rows
// the group starts at 52 and is 172 high, the outcome label starts at 228 and the buttons at 272,
// so the client height ends at 304.
void TFichePlacerEtAmenager::Disposer()
{
    const int32_t l = ZoneClient()->width();
    const int32_t marge = 8, ligne = 20;
    LabelPasse->setGeometry(marge, marge, l - 2 * marge, ligne);
    Jauge1->setGeometry(marge, marge + ligne + 2, l - 2 * marge, 16);
    int32_t y = marge + ligne + 24;
    const int32_t lg = l - 2 * marge - 16;
    int32_t yo = 18;
    CheckInit->setGeometry(8, yo, lg, ligne);
    yo += ligne + 4;
    LabelSurIndisp->setGeometry(8, yo, lg, ligne);
    yo += ligne;
    // This order sets the rows on screen: classes, teachers, rooms, courses.
    for (TQxSkinCheckBox* b : {CheckSurIndispClasse, CheckSurIndispProf, CheckSurIndispSalle, CheckSurIndispCours}) {
        b->setGeometry(24, yo, lg - 16, ligne);
        yo += ligne;
    }
    // The row is reserved even when FormShow hides the box, so the height does not depend on the
    // number of periods.
    CheckBoxDeplacerCoursFixe->setGeometry(8, yo, lg, ligne);
    GroupBoxOptions->setGeometry(marge, y, l - 2 * marge, yo + ligne + 10);
    y += GroupBoxOptions->height() + 4;
    LabelInfos->setGeometry(marge, y, l - 2 * marge, 40);
    y += 44;
    BtnLancer->setGeometry(l - marge - 150, y, 150, 24);
    BtnAnnuler->setGeometry(l - marge - 150 - 8 - 110, y, 110, 24);
    // Changing the height causes a resize event, which calls Disposer again; the test ends that
    // exchange once the height fits.
    if (ClientHeight() != y + 24 + marge)
        SetClientHeight(y + 24 + marge);
}

void TFichePlacerEtAmenager::resizeEvent(QResizeEvent* e)
{
    TQxSkinFormArrondie::resizeEvent(e);
    Disposer();
}

// To be called before a run, since BtnLancerClick passes both values to the solver. A period above
// SemaineAB is brought back to SemaineAB.
void TFichePlacerEtAmenager::FixerCible(uint32_t place, uint8_t periode)
{
    FPlace = place;
    FPeriode = periode > PeriodeCours::SemaineAB ? PeriodeCours::SemaineAB : periode;
}

void TFichePlacerEtAmenager::ActiverOptions(bool actives)
{
    for (TQxSkinCheckBox* b : {CheckInit, CheckSurIndispClasse, CheckSurIndispCours, CheckSurIndispProf,
                               CheckSurIndispSalle, CheckBoxDeplacerCoursFixe})
        b->setEnabled(actives);
    GroupBoxOptions->setEnabled(actives);
}

void TFichePlacerEtAmenager::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    FormShow();
}

void TFichePlacerEtAmenager::hideEvent(QHideEvent* e)
{
    TQxSkinFormArrondie::hideEvent(e);
    FormHide();
}

void TFichePlacerEtAmenager::closeEvent(QCloseEvent* e)
{
    // Refusing the event keeps the window alive while BtnLancerClick may still be using its
    // members.
    if (!CanClose()) {
        e->ignore();
        return;
    }
    TQxSkinFormArrondie::closeEvent(e);
}

void TFichePlacerEtAmenager::reject()
{
    // Escape and the title's close button go here too: refused while running.
    if (CanClose())
        TQxSkinFormArrondie::reject();
}

void TFichePlacerEtAmenager::paintEvent(QPaintEvent* e)
{
    TQxSkinFormArrondie::paintEvent(e);
    // While a run is on, painting this window restores its parent's window if that was minimised.
    if (ContextePlacement().Resolution.PlacerEtAmenagerEnCours)
        if (QWidget* principale = parentWidget() ? parentWidget()->window() : nullptr;
            principale && principale->isMinimized())
            principale->showNormal();
}

void TFichePlacerEtAmenager::FormShow()
{
    const CrochetsFenetreGrilleZoom& k = CrochetsDeFenetreGrilleZoom();
    // Remembered so that FormHide can show the course sheet again if it was visible. Each hook is
    // tested first because it may be unset.
    FFicheCoursVisible = k.FicheCoursVisible && k.FicheCoursVisible();
    if (FFicheCoursVisible && k.MasquerFicheCours)
        k.MasquerFicheCours();
    FEnCours = false;
    BtnLancer->setEnabled(true);
    BtnLancer->setFocus();
    BtnAnnuler->SetCaption(TexteTraduit("FicPlaceAnnuler"));
    // The boxes are read from the base at each showing, so ticks left from a window closed without
    // a run are not kept.
    const uint64_t ignores = InfosBase().OptionsSolveur;
    CheckSurIndispSalle->SetChecked(Bit(ignores, BitSalles));
    CheckSurIndispProf->SetChecked(Bit(ignores, BitProfs));
    CheckSurIndispClasse->SetChecked(Bit(ignores, BitClasses));
    CheckSurIndispCours->SetChecked(Bit(ignores, BitCours));
    CheckBoxDeplacerCoursFixe->setVisible(NombrePeriodes() > 1);
    CheckBoxDeplacerCoursFixe->SetChecked(ContextePlacement().Recherche.DeplacerFixesPlacerAmenager);
    ActiverOptions(true);
    // Until a run succeeds, closing the window counts as a cancel and FormHide skips the refresh.
    FCoursPlace = false;
    Jauge1->SetValue(0);
    LabelPasse->setText(TexteTraduit("FicPlace1NiveauRecherche"));
    LabelInfos->clear();
}

// Carries a run from its checks to its result. Up to the question about the arrangements nothing
// has been changed, so the early returns leave the base and the window as they were.
void TFichePlacerEtAmenager::BtnLancerClick()
{
    if (FEnCours)
        return;
    TCours* c = TableCoursCourante();
    const uint32_t cours = CoursCourant();
    // Without a current table, without a current course or with a record that cannot be read, the
    // click does nothing.
    if (c == nullptr || cours == 0 || !XiLireArticle(c, cours))
        return;
    // Kept for FormHide, which runs after this method and needs the course of the run.
    FCours = cours;
    const TypeDomaineHebdomadaire semaines = SemainesEffectivesCoursCourant(SemainesPeriodeActive(), false, true);
    const CrochetsSemainesCours& absences = CrochetsDesSemainesCours();
    // Arrangements already made for the course in these weeks are removed before the search, but
    // only if the user agrees; a refusal gives up the run.
    if (absences.CoursAnnuleOuRemplaceDansSemaines && absences.CoursAnnuleOuRemplaceDansSemaines(cours, semaines)) {
        if (!OuiNonPlacerEtAmenager(TraduireCle("FicCrsNPConfirmSuppressionAmenagements"),
                    TraduireCleFormat("WinConstSuppressionAmenagements", {PrecisionPeriode()})))
            return;
        if (absences.SupprimerAmenagementsCours)
            absences.SupprimerAmenagementsCours(cours, semaines);
        // Finds the course again after the removal, before the run goes on with it.
        ChercherCours(cours);
    }
    // Only the four bits of the boxes change: the other kinds the base ignores stay as they are.
    uint64_t ignores = InfosBase().OptionsSolveur & ~BitsBoites;
    // Sets a bit and never clears one, which works because the mask above has cleared all four.
    // With classes and rooms ticked, bits 29 and 31 are set and bits 30 and 32 stay at 0.
    const auto mettre = [&ignores](bool coche, int32_t bit) {
        if (coche)
            ignores |= uint64_t{1} << bit;
    };
    mettre(CheckSurIndispClasse->Checked(), BitClasses);
    mettre(CheckSurIndispProf->Checked(), BitProfs);
    mettre(CheckSurIndispSalle->Checked(), BitSalles);
    mettre(CheckSurIndispCours->Checked(), BitCours);
    // Stored before the solver is called and kept afterwards, so the next showing offers the same
    // ticks.
    InfosBase().OptionsSolveur = ignores;
    ContextePlacement().Placement.ReinitialiserFamilleDeplaces = CheckInit->Checked();
    ContextePlacement().Recherche.DeplacerFixesPlacerAmenager = CheckBoxDeplacerCoursFixe->Checked();
    BtnAnnuler->SetCaption(TexteTraduit("FicPlaceInterrompre"));
    BtnLancer->setEnabled(false);
    ActiverOptions(false);
    LabelInfos->hide();
    Jauge1->SetMinValue(0);
    Jauge1->SetMaxValue(120);
    Jauge1->SetValue(0);
    // An interruption of an earlier run would otherwise still be set, and a failure would be
    // reported as an interruption.
    ContextePlacement().Calcul.CalculInterrompu = false;
    ContextePlacement().Resolution.PlacerEtAmenagerEnCours = true;
    FEnCours = true;
    // Resets the three running marks however the method is left, including by an exception. It
    // holds references, so it acts on the global pointer and the window's member themselves.
    struct TFin {
        TFichePlacerEtAmenager*& EnCoursGlobal;
        bool& EnCours;
        ~TFin()
        {
            EnCoursGlobal = nullptr;
            ContextePlacement().Resolution.PlacerEtAmenagerEnCours = false;
            EnCours = false;
        }
    } fin{GEnCours, FEnCours};
    GEnCours = this;
    // Returns only when the search is over. A click on the cancel button can reach BtnAnnulerClick
    // before then only if events are processed inside this call.
    const bool place = PlacerEtAmenagerCours(ContextePlacement(), cours, FPlace, FPeriode, semaines);
    FCoursPlace = place;
    ContextePlacement().Resolution.PlacerEtAmenagerEnCours = false;
    // After a success the start button stays off and the window can just be closed; after a
    // failure the user may change the options and try again.
    BtnLancer->setEnabled(!place);
    ActiverOptions(true);
    if (place) {
        Jauge1->SetValue(Jauge1->MaxValue());
        BtnAnnuler->SetCaption(TexteTraduit("FicPlaceFermer"));
        LabelInfos->setText("\r\n" + TexteTraduit("FicPlacePlacementEffectuee"));
    } else {
        Jauge1->SetValue(0);
        BtnAnnuler->SetCaption(TexteTraduit("FicPlaceAnnuler"));
        // A failure has two messages: one when the user stopped the search, the other when it
        // ended without a solution.
        LabelInfos->setText(ContextePlacement().Calcul.CalculInterrompu
                                ? "\r\n" + TexteTraduit("FicPlacePlacementInterrompu")
                                : TexteTraduit("FicPlacePasDeSolution") + "\r\n" + TexteTraduit("FicPlaceCoursDepositionnesSansPlace"));
    }
    LabelInfos->show();
    if (const auto& toutes = CrochetsDuCalcul().AppliquerToutesLesAbsences)
        toutes();
    // The course is made current again after the hook has gone through the absences.
    ChercherCours(cours);
}

// Announces a search level and empties the gauge for it. Levels 0 and 1 share the first-level
// text; 3 shows the number followed by its suffix.
void TFichePlacerEtAmenager::SuiviNiveau(uint32_t niveau)
{
    Jauge1->SetValue(0);
    LabelPasse->setText(niveau <= 1 ? TexteTraduit("WinOptimNiveauDeRecherche1")
                                    : QString::number(niveau) + TexteTraduit("WinOptimEmeNiveauDeRecherche"));
    TraiterMessagesAttente();
}

void TFichePlacerEtAmenager::SuiviRemettreJauge(int32_t maximum)
{
    // A maximum of at least 1 keeps a range in the gauge when there is nothing to count.
    Jauge1->SetMaxValue(std::max(maximum, 1));
    Jauge1->SetValue(0);
    TraiterMessagesAttente();
}

void TFichePlacerEtAmenager::SuiviAvancerJauge(int32_t pas)
{
    // Stops at the maximum: with 118 out of 120, a step of 5 gives 120.
    Jauge1->SetValue(std::min(Jauge1->Value() + pas, Jauge1->MaxValue()));
    TraiterMessagesAttente();
}

TFichePlacerEtAmenager* FenetreAmenagementEnCours() { return GEnCours; }

// One button with two roles: during a run it asks whether to interrupt, otherwise it closes the
// window.
void TFichePlacerEtAmenager::BtnAnnulerClick()
{
    if (FEnCours) {
        // The flag takes the answer itself, so a No leaves the search running. Nothing is closed
        // here: BtnLancerClick finishes in its own time and updates the window.
        ContextePlacement().Calcul.CalculInterrompu = OuiNonPlacerEtAmenager(TraduireCle("FicPlaceVoulezVousInterrompre"));
        return;
    }
    // Hiding runs FormHide, so the displays are refreshed before done ends the modal call with the
    // result.
    hide();
    if (isModal())
        done(FCoursPlace ? Accepted : Rejected);
}

// After a placement it recomputes the statistics and refreshes the course list and the displays,
// then shows the course sheet. Without one, it just puts the sheet back if FormShow had hidden it.
void TFichePlacerEtAmenager::FormHide()
{
    const CrochetsFenetreGrilleZoom& k = CrochetsDeFenetreGrilleZoom();
    if (FCoursPlace) {
        const uint32_t cours = FCours;
        RecalculerStatistiquesSansAffichage(ContextePlacement());
        // The search is repeated after the steps below, so that each goes on from this course even
        // if the one before left another current.
        ChercherCours(cours);
        // The course list selects the course again and is drawn again with the displays.
        const CrochetsCommandesGrille& liste = CrochetsDesCommandesGrille();
        if (liste.SelectionListeCours)
            liste.SelectionListeCours({cours});
        if (liste.ActualiserListeCours)
            liste.ActualiserListeCours();
        ChercherCours(cours);
        RafraichirAffichageCourant();
        ChercherCours(cours);
        if (k.AfficherMasqueCours)
            k.AfficherMasqueCours();
    } else if (FFicheCoursVisible && k.AfficherMasqueCours) {
        k.AfficherMasqueCours();
    }
}

TFichePlacerEtAmenager* FenetrePlacerEtAmenager() { return GFiche; }

void OuvrirPlacerEtAmenager()
{
    // The window works on the current course, so without one it does not open.
    if (CoursCourant() == 0)
        return;
    // Defaults used when no block is selected or the selected one has no place: no target place,
    // and both weeks.
    uint32_t place = NONPLACE();
    uint8_t periode = PeriodeCours::SemaineAB;
    // The grid's chosen place: the block the user moved in the current pane.
    if (TFicheAffGrilleZoom* f = FicheAffGrilleZoom())
        if (TGrilleZoomAvecLabel* volet = f->Grille(f->GrilleCourante()))
            if (TBloc* bloc = volet->Grille()->BlocSelection(); bloc != nullptr && bloc->Place < NONPLACE()) {
                place = bloc->Place;
                periode = bloc->Semaine;
            }
    // A window of an earlier run still waiting for the idle pass goes first.
    if (GFiche != nullptr) {
        // The slot is emptied first, then the old window is taken off the waiting list before its
        // deletion, so neither keeps a pointer to a deleted object.
        TFichePlacerEtAmenager* ancienne = std::exchange(GFiche, nullptr);
        RetirerFicheFlottante(ancienne);
        delete ancienne;
    }
    // Parented to the active window, which is the one paintEvent restores if it is minimised.
    GFiche = new TFichePlacerEtAmenager(QApplication::activeWindow());
    GFiche->FixerCible(place, periode);
    {
        // The inner block limits the suspension of the automatic backups to the time the modal
        // window is open.
        SauvegardeAutoSuspendue pause;
        GFiche->AfficherModal();
    }
    // The window is not deleted here but registered with the address of GFiche; a later opening
    // deletes it if it is still there.
    EnregistrerFicheFlottante(GFiche, &GFiche);
}
