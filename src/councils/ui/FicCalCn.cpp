/*
 * Runs the placement of the current session's councils from a window and shows how far it has got.
 * The launch button passes the window itself to the calculation as observer; ChangerEtape then
 * sets buttons, labels and gauge for each stage, and ActualiserCompteurs recounts the councils
 * from the table and repaints. Interrupting raises a flag shared through the placement context.
 * Instance holds the current window: hiding it registers it as a floating form to be freed later,
 * and that registration must be withdrawn before the window is deleted by any other way.
 */
#include "councils/ui/FicCalCn.h"

#include "controls/forms/FichesFlottantes.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "councils/WinConseilDeClasse.h"
#include "councils/WinOptCn.h"
#include "councils/WinSessionConseil.h"
#include "councils/ui/FicRbCns.h"
#include "councils/ui/FicheAffichagePlanningConseil.h"
#include "courses/CrochetsCommandesCours.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Cours.h"
#include "placement/solver/ContextePlacement.h"

#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>

#include <numeric>

namespace fiche_calcul_conseil {

// QPointer turns null by itself when the window is destroyed, so FicheCalculConseil() does not
// hand out a dangling address.
QPointer<TFicheCalculConseil> Instance;

// State indexes of the counters.
constexpr size_t EnEchec = 0, Impose = 1, ToujoursPose = 2, Pose = 3, NonPlace = 4;

QLabel* Texte(QWidget* parent, const char* cle, const QRect& r, Qt::Alignment alignement = Qt::AlignLeft)
{
    auto* l = new QLabel(TexteTraduit(cle), parent);
    l->setGeometry(r);
    l->setAlignment(alignement | Qt::AlignVCenter);
    return l;
}

// During a run the current stage's label is enabled and red and the other one disabled and black;
// once the run has stopped or finished, both are enabled and black.
void Colorer(QLabel* l, bool actif, bool rouge)
{
    l->setEnabled(actif);
    l->setStyleSheet(rouge ? QStringLiteral("color: #FF0000;") : QStringLiteral("color: #000000;"));
}

} // namespace fiche_calcul_conseil
namespace fcalcn = fiche_calcul_conseil;

TFicheCalculConseil::TFicheCalculConseil(QWidget* owner) : TFicheExecutionRencontres(owner)
{
    setObjectName(QStringLiteral("FicheCalculConseil"));
    fcalcn::Instance = this;
    // The session chosen in the sessions list is the one placed.
    const TListeCardinaux& choix = InfosGenre(10).Selection;
    // With nothing selected, or a number that no longer names a session, the current session stays
    // as it was. Of several selected ones the first is taken.
    if (choix.Nombre > 0 && ExisteSessionConseil(choix.Elements[0]))
        FixerSessionConseilCourante(choix.Elements[0]);
    SetCaption(TexteTraduit("FicCalCnCalculateur"));
    Construire();
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

TFicheCalculConseil::~TFicheCalculConseil()
{
    // Freed by its owner before the idle pass: the pass must not free it again.
    RetirerFicheFlottante(this);
    // The test keeps the end of an older window from clearing the pointer to a newer one.
    if (fcalcn::Instance == this)
        fcalcn::Instance = nullptr;
}

void TFicheCalculConseil::Construire()
{
    resize(468, 287);
    auto* titre = fcalcn::Texte(this, "FicCalCnTPlacement", QRect(12, 30, 444, 18), Qt::AlignHCenter);
    QFont gras = titre->font();
    gras.setBold(true);
    titre->setFont(gras);
    auto* realise = fcalcn::Texte(this, "FicCalCnVokRealise", QRect(12, 50, 444, 30), Qt::AlignHCenter);
    realise->setWordWrap(true);
    auto* resultats = new TQxSkinGroupBox(this);
    resultats->setObjectName(QStringLiteral("PanelResultats"));
    resultats->SetCaption(QStringLiteral(" ") + TexteTraduit("FicCalCnResultats") + QStringLiteral(" "));
    resultats->setGeometry(12, 84, 444, 150);
    fcalcn::Texte(resultats, "FicCalCnLabel6", QRect(100, 18, 80, 18), Qt::AlignHCenter);
    fcalcn::Texte(resultats, "FicCalCnLabel7", QRect(180, 18, 80, 18), Qt::AlignHCenter);
    fcalcn::Texte(resultats, "FicCalCnLabel8", QRect(260, 18, 80, 18), Qt::AlignHCenter);
    fcalcn::Texte(resultats, "FicCalCnLabel9", QRect(340, 18, 80, 18), Qt::AlignHCenter);
    fcalcn::Texte(resultats, "FicCalCnLabel2", QRect(10, 38, 90, 18));
    fcalcn::Texte(resultats, "FicCalCnLabel5", QRect(10, 58, 90, 18));
    for (size_t i = 0; i < FComptes.size(); ++i) {
        // Failures, locks, placed, left by column; the extraction's row above the session's.
        FComptes[i] = new QLabel(QStringLiteral("0"), resultats);
        // Even indexes are the extraction's and odd ones the session's. For i = 5, column 5 / 2 =
        // 2 and row 5 % 2 = 1 give x = 260 and y = 58. Afficher lists its values in this same
        // order.
        FComptes[i]->setGeometry(100 + 80 * int32_t(i / 2), 38 + 20 * int32_t(i % 2), 80, 18);
        FComptes[i]->setAlignment(Qt::AlignCenter);
    }
    FLabelPlacement = fcalcn::Texte(resultats, "FicCalCnLabelPlacement", QRect(10, 82, 200, 18));
    FGaugeCalculateur = new TQxbsSkinGauge(resultats);
    FGaugeCalculateur->setObjectName(QStringLiteral("GaugeCalculateur"));
    FGaugeCalculateur->setGeometry(210, 83, 224, 16);
    FLabelEchecs = fcalcn::Texte(resultats, "FicCalCnLabelEchecs", QRect(10, 110, 200, 18));
    FGaugeEchecs = new TQxbsSkinGauge(resultats);
    FGaugeEchecs->setObjectName(QStringLiteral("GaugeEchecs"));
    FGaugeEchecs->setGeometry(210, 111, 224, 16);
    FGaugeEchecs->SetMinValue(0);
    FGaugeEchecs->SetMaxValue(0);
    FGaugeEchecs->SetValue(0);
    const auto bouton = [this](const char* nom, const char* cle, int32_t x) {
        auto* b = new TQxbsSkinButton(this);
        b->setObjectName(QString::fromLatin1(nom));
        b->SetCaption(TexteTraduit(cle));
        b->setGeometry(x, 248, 140, 25);
        return b;
    };
    FAnnuler = bouton("BoutonAnnuler", "FicCalCnBtnAnnuler", 12);
    FInterrompre = bouton("BoutonInterrompre", "FicCalCnBtnInterrompre", 164);
    FLancer = bouton("BoutonLancerCalcul", "FicCalCnLancerCalcul", 316);
    // FEtape starts at 0, the value of a running first pass, so the idle state of the buttons is
    // set by hand here. From the first launch on, ChangerEtape governs all three.
    FInterrompre->setEnabled(false);
    fcalcn::Colorer(FLabelPlacement, true, false);
    fcalcn::Colorer(FLabelEchecs, false, false);
    FLancer->OnClick = [this](QObject*) { BoutonLancerCalculClick(); };
    FAnnuler->OnClick = [this](QObject*) { BoutonAnnulerClick(); };
    FInterrompre->OnClick = [this](QObject*) { BoutonInterrompreClick(); };
}

void TFicheCalculConseil::showEvent(QShowEvent* e)
{
    TFicheExecutionRencontres::showEvent(e);
    if (const auto& cacher = CrochetsDesCommandesCours().CacherFicheCours)
        cacher();
    CacherFicheConseils();
    FLancer->setFocus();
    ActualiserCompteurs(true);
}

void TFicheCalculConseil::hideEvent(QHideEvent* e)
{
    TFicheExecutionRencontres::hideEvent(e);
    RemiseEnPagePlanningConseil() = true;
    // Deleting the window here would destroy it while its own event handler is running, so it is
    // registered for a later freeing, with a callback that clears Instance.
    if (fcalcn::Instance == this)
        EnregistrerFicheFlottante(this, std::function<void()>([] { fcalcn::Instance = nullptr; }));
    ActualiserAffichages(true, true, true, 0);
}

void TFicheCalculConseil::BoutonLancerCalculClick()
{
    // A second click during a run would start a calculation inside the first one; a session number
    // of 0 means there is nothing to place.
    if (FEnCours || SessionConseilCourante() == 0)
        return;
    FEnCours = true;
    // The destructor runs on each way out, exceptions included, so FEnCours cannot stay true. A
    // stage still below 2 means that neither a stop nor an end was announced.
    struct TFinDeCalcul {
        TFicheCalculConseil& Fiche;
        ~TFinDeCalcul()
        {
            Fiche.FEnCours = false;
            // A run broken off by an error ends as a stopped one: the window can be closed or started again.
            if (Fiche.FEtape < 2)
                Fiche.ChangerEtape(2);
        }
    } fin{*this};
    // Forced, since FEtape is already 0 on the first launch and ChangerEtape would return without
    // touching the buttons.
    ChangerEtape(0, true);
    // The flag stays up after an interrupted run; left so, it would make the interrupt button skip
    // its question in this one.
    ContextePlacement().Calcul.CalculInterrompu = false;
    // Declared after the guard and so destroyed before it: when the guard changes the stage, the
    // calculation object is already gone.
    TCalculConseils calcul(this);
    CalculerConseilsSessionCourante(calcul);
}

void TFicheCalculConseil::BoutonAnnulerClick() { hide(); }

void TFicheCalculConseil::BoutonInterrompreClick()
{
    // Raising the flag is all that happens here; the buttons change when ChangerEtape is told of
    // the stop. If the flag is already up the question is not asked again, and an answer other
    // than yes leaves it down.
    bool& interrompu = ContextePlacement().Calcul.CalculInterrompu;
    if (!interrompu &&
        AfficherMessage(true, TraduireCle("FicCalCnVVInterromprePlacementAutomatique"), "", true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, 1) != ResultatMessage::Oui)
        return;
    interrompu = true;
}

void TFicheCalculConseil::ChangerEtape(uint8_t etape, bool forcer)
{
    if (etape > 3 || (etape == FEtape && !forcer))
        return;
    if (etape == 1) {
        // The failures the first pass left, counted as it ended, make the second gauge's length.
        FEtape = 0;
        // Compter must run with stage 0 here: at stage 1 it moves the failures still to treat into
        // the column of those left, and FExt[EnEchec] would give too short a gauge.
        Compter();
        FMaximumEchecs = FExt[fcalcn::EnEchec];
    }
    // Set before the counters are refreshed, because Compter and Afficher choose their columns and
    // gauge from it.
    FEtape = etape;
    // A stopped run (2) can be launched again; after a finished one (3) the window can just be
    // closed.
    FLancer->setEnabled(etape == 2);
    FAnnuler->setEnabled(etape >= 2);
    FInterrompre->setEnabled(etape <= 1);
    fcalcn::Colorer(FLabelPlacement, etape != 1, etape == 0);
    fcalcn::Colorer(FLabelEchecs, etape != 0, etape == 1);
    ActualiserCompteurs(true);
    // Without failures the second gauge would stand at 0 out of 0, so it is drawn full as 1 out of
    // 1. This comes after the refresh, which at stage 3 writes to the other gauge.
    if (etape == 3 && FMaximumEchecs == 0) {
        FGaugeEchecs->SetMaxValue(1);
        FGaugeEchecs->SetValue(1);
    }
}

void TFicheCalculConseil::Compter()
{
    FExt = {};
    FTot = {};
    int32_t abandonnes = 0;
    ParcourirConseilsSessionCourante([&] {
        const TCours* c = TableCoursCourante();
        // The state indexes arrays of five, so a value above 4 would write past their end; such a
        // council is left out of the counts.
        if (c->Etat > 4)
            return false;
        const bool extrait = ConseilsDeClasse::Courant()->EstExtrait != 0;
        ++(extrait ? FExt : FTot)[c->Etat];
        // A failure the solver gave up on keeps its reason.
        if (extrait && c->Etat == EtatCours::EnEchec && c->RaisonEchec != 0)
            ++abandonnes;
        return false;
    });
    // Until here FTot holds just the councils outside the extraction. With 3 extracted and 2
    // others in one state, FExt has 3 and FTot becomes 5.
    for (size_t i = 0; i < FTot.size(); ++i)
        FTot[i] += FExt[i];
    if (FEtape == 1) {
        // The failures still to treat are shown as left.
        const int32_t aTraiter = FExt[fcalcn::EnEchec] - abandonnes;
        // With 10 extracted failures, 4 of them given up, 6 show as left and 4 as failed; a
        // session total of 12 failures drops by the same 6, to 6.
        FExt[fcalcn::NonPlace] = aTraiter;
        FExt[fcalcn::EnEchec] = abandonnes;
        FTot[fcalcn::NonPlace] += aTraiter;
        FTot[fcalcn::EnEchec] -= aTraiter;
    } else {
        // Not recomputed at stage 1, whose gauge is measured by FMaximumEchecs instead.
        FMaximum = std::accumulate(FExt.begin(), FExt.end(), 0);
    }
    // Read after the shift above, so at stage 1 it is the failures still to treat: 10 at the start
    // and 6 left make Afficher set the gauge to 4.
    FReste = FExt[fcalcn::NonPlace];
}

void TFicheCalculConseil::ActualiserCompteurs(bool forcer)
{
    const int64_t maintenant = Horloge();
    // FDernierAffichage is -1 until the first display, which therefore passes. After one at 1000,
    // a call at 1099 is dropped and one at 1100 goes through, which spares a full walk of the
    // councils for each call.
    if (!forcer && FDernierAffichage >= 0 && maintenant - FDernierAffichage < 100)
        return;
    FDernierAffichage = maintenant;
    Compter();
    Afficher();
}

void TFicheCalculConseil::Afficher()
{
    // Stages 0, 2 and 3 write to the placement gauge, so the failures gauge keeps the last value
    // it had at stage 1.
    TQxbsSkinGauge* jauge = FEtape == 1 ? FGaugeEchecs : FGaugeCalculateur;
    const int32_t maximum = FEtape == 1 ? FMaximumEchecs : FMaximum;
    jauge->SetMinValue(0);
    jauge->SetMaxValue(maximum);
    jauge->SetValue(maximum - FReste);
    const int32_t valeurs[8] = {FExt[fcalcn::EnEchec],
                                FTot[fcalcn::EnEchec],
                                FExt[fcalcn::Impose] + FExt[fcalcn::ToujoursPose],
                                FTot[fcalcn::Impose] + FTot[fcalcn::ToujoursPose],
                                FExt[fcalcn::Pose],
                                FTot[fcalcn::Pose],
                                FExt[fcalcn::NonPlace],
                                FTot[fcalcn::NonPlace]};
    for (size_t i = 0; i < FComptes.size(); ++i)
        FComptes[i]->setNum(valeurs[i]);
    // repaint() draws at once; update() would wait for the event loop, while the run is still
    // inside the click handler.
    if (isVisible())
        repaint();
}

TFicheCalculConseil* FicheCalculConseil() { return fcalcn::Instance.data(); }

void AfficherCalculConseils()
{
    if (TFicheCalculConseil* ancienne = fcalcn::Instance.data()) {
        // A window in the middle of a run must stay: the calculation holds it as observer and the
        // guard of the launch writes to it at the end.
        if (ancienne->EnCours())
            return;
        RetirerFicheFlottante(ancienne);
        fcalcn::Instance = nullptr;
        delete ancienne;
    }
    auto* fiche = new TFicheCalculConseil();
    fiche->show();
}

void InscrireFicCalCn()
{
    VOK_UNITE_INSCRITE();
    fcalcn::Instance = nullptr;
}
