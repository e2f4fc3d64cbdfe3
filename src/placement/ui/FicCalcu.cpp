#include "placement/ui/FicCalcu.h"
#include "framework/base/Crochets.h"

#include "controls/QxSkinBouton.h"
#include "controls/QxSkinCheckBox.h"
#include "controls/QxSkinControles.h"
#include "controls/QxSkinGroupBox.h"
#include "controls/QxSkinMemo.h"
#include "controls/QxSkinPanel.h"
#include "controls/QxbsSkinTabs.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/translation/Dictionnaire.h"
#include "model/calendar/Periodes.h"
#include "model/records/Cours.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/FamilleCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Domaines.h"
#include "placement/PlacementAutomatique.h"
#include "placement/PlacementCours.h"
#include "placement/ResolutionEchecs.h"
#include "placement/WinOptio.h"
#include "placement/results/MultiCalcul.h"
#include "placement/ui/FicPreferencesPlacement.h"
#include "settings/InfosBase.h"
#include "shell/CommandesEchanges.h"
#include "shell/CommandesPlacement.h"
#include "shell/workgroups/WinAffichage.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

// A group box's caption framed by one blank each side.
QString CadreCalcu(const char* cle)
{
    return QStringLiteral(" ") + TexteTraduit(cle) + QStringLiteral(" ");
}

uint32_t TicksCalcu()
{
    const auto& compteur = CrochetsDuCalcul().CompteurTicks;
    return compteur ? uint32_t(compteur()) : 0;
}

QPointer<TFicheCalcul>& FicheCalcu_()
{
    static QPointer<TFicheCalcul> fiche;
    return fiche;
}

// The complex courses taken out of the extraction for a run.
std::vector<uint32_t>& CoursRetires()
{
    static std::vector<uint32_t> cours;
    return cours;
}

constexpr int32_t LargeurCalcu = 560, MargeCalcu = 8;

} // namespace

CrochetsFicheCalcul& CrochetsDeLaFicheCalcul()
{
    static CrochetsFicheCalcul crochets;
    return crochets;
}

std::string TitreSuppressionAmenagements()
{
    std::string titre = TraduireCle("WinConstSuppressionAmenagements");
    const std::string suite =
        SemainesCourantes() == TypeDomaineHebdomadaire::Toutes() ? "" : " " + TraduireCle("FicCalcuPeriodeActive");
    if (const size_t at = titre.find("%s"); at != std::string::npos)
        titre.replace(at, 2, suite);
    return titre;
}

TFicheCalcul::TFicheCalcul(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    Construire();
}

TFicheCalcul::~TFicheCalcul()
{
    if (FSablier)
        QApplication::restoreOverrideCursor();
    ReactiverFenetres();
}

void TFicheCalcul::Construire()
{
    SetCaption(TexteTraduit("FicCalcuTitre"));
    QWidget* zone = ZoneClient();
    int32_t y = MargeCalcu;
    FLabelTitre = new QLabel(zone);
    QFont gras = FLabelTitre->font();
    gras.setBold(true);
    FLabelTitre->setFont(gras);
    FLabelTitre->setGeometry(MargeCalcu, y, LargeurCalcu - 2 * MargeCalcu, 18);
    y += 22;

    FPages = new TQxbsSkinPageControl(zone);
    FPages->setGeometry(MargeCalcu, y, LargeurCalcu - 2 * MargeCalcu, 250);
    auto* infos = new TQxbsSkinTabSheet;
    auto* preferences = new TQxbsSkinTabSheet;
    auto* criteres = new TQxbsSkinTabSheet;
    FOngletInfos = infos;
    FOngletPreferences = preferences;
    FOngletCriteres = criteres;
    FPages->AjouterPage(infos, TexteTraduit("FicCalcuInformations"));
    FPages->AjouterPage(preferences, TexteTraduit("FicCalcuPreferences"));
    FPages->AjouterPage(criteres, TexteTraduit("FicCalcuCriteres"));

    FMemo = new TQxSkinMemo(infos);
    FMemo->setPlainText(TexteTraduit("FicCalcuMemoInfo") + QStringLiteral("\n") + TexteTraduit("FicCalcuMemoInfoSuite"));
    FMemo->setReadOnly(true);
    FMemo->setEnabled(false);
    FMemo->setGeometry(8, 8, 510, 80);
    FGroupeOptions = new TQxSkinGroupBox(infos);
    FGroupeOptions->SetCaption(CadreCalcu("FicCalcuOptions"));
    FGroupeOptions->setGeometry(8, 94, 510, 110);
    FArretPremierEchec = new TQxSkinCheckBox(FGroupeOptions);
    FArretPremierEchec->SetCaption(TexteTraduit("FicCalcuArretPremierEchec"));
    FArretPremierEchec->move(12, 20);
    FArretPremierEchec->OnClick = [this](QObject*) { CheckArretPremierEchecClick(); };
    FResoudreEchec = new TQxSkinCheckBox(FGroupeOptions);
    FResoudreEchec->SetCaption(TexteTraduit("FicCalcuResoudreEchec"));
    FResoudreEchec->move(12, 40);
    FResoudreEchec->OnClick = [this](QObject*) { CheckResoudreEchecClick(); };
    FRappel = new QLabel(TexteTraduit("FicCalcuRappelParametre"), FGroupeOptions);
    FRappel->setGeometry(12, 64, 480, 16);
    FDemiPension = new QLabel(TexteTraduit("FicCalcuDemiPension"), FGroupeOptions);
    FDemiPension->setGeometry(24, 84, 90, 16);
    FMaximaDemiPension = new QLabel(TexteTraduit("FicCalcuMaximaDemiPension"), FGroupeOptions);
    FMaximaDemiPension->setGeometry(114, 84, 130, 16);
    FRecreations = new QLabel(TexteTraduit("FicCalcuRecreations"), FGroupeOptions);
    FRecreations->setGeometry(260, 84, 110, 16);
    FSites = new QLabel(TexteTraduit("FicCalcuSites"), FGroupeOptions);
    FSites->setGeometry(380, 84, 100, 16);

    FPreferences = new TFichePreferencesPlacement(this);
    FPreferences->hide();
    FPreferences->PanelPreferences()->setParent(preferences);
    FPreferences->PanelPreferences()->move(4, 4);
    FPreferences->PanelPreferences()->show();
    FPreferences->PanelCriteres()->setParent(criteres);
    FPreferences->PanelCriteres()->move(4, 4);
    FPreferences->PanelCriteres()->show();
    const int32_t hauteurPages =
        std::max({250, FPreferences->PanelPreferences()->height() + FPages->HauteurOnglets() + 20,
                  FPreferences->PanelCriteres()->height() + FPages->HauteurOnglets() + 20});
    const int32_t largeurPages = std::max({LargeurCalcu - 2 * MargeCalcu, FPreferences->PanelPreferences()->width() + 20,
                                           FPreferences->PanelCriteres()->width() + 20});
    FPages->resize(largeurPages, hauteurPages);
    const int32_t largeur = largeurPages + 2 * MargeCalcu;
    y += hauteurPages + 8;

    FGroupeAvancement = new TQxSkinGroupBox(zone);
    FGroupeAvancement->SetCaption(CadreCalcu("FicCalcuEtatAvancement"));
    FGroupeAvancement->setGeometry(MargeCalcu, y, largeurPages, 190);
    FPanelCours = new QLabel(TexteTraduit("FicCalcuPanelCours"), FGroupeAvancement);
    FPanelCours->setFont(gras);
    FPanelCours->setGeometry(12, 20, 150, 16);
    FColonneExtraits = new QLabel(TexteTraduit("FicCalcuExtraits"), FGroupeAvancement);
    FColonneExtraits->setFont(gras);
    FColonneExtraits->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FColonneExtraits->setGeometry(170, 20, 90, 16);
    FColonnePeriode = new QLabel(FGroupeAvancement);
    FColonnePeriode->setFont(gras);
    FColonnePeriode->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FColonnePeriode->setGeometry(270, 20, largeurPages - 290, 16);
    const char* libelles[4] = {"FicCalcuEnEchec", "FicCalcuVerrouilles", "FicCalcuPlaces", "FicCalcuNonPlaces"};
    for (size_t i = 0; i < 4; ++i) {
        const int32_t yy = 38 + int32_t(i) * 17;
        FLibelles[i] = new QLabel(TexteTraduit(libelles[i]), FGroupeAvancement);
        FLibelles[i]->setGeometry(12, yy, 150, 16);
        for (size_t j = 0; j < 2; ++j) {
            FCompteurs[i][j] = new QLabel(QStringLiteral("0"), FGroupeAvancement);
            FCompteurs[i][j]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            FCompteurs[i][j]->setGeometry(j == 0 ? 170 : largeurPages - 110, yy, 90, 16);
        }
    }
    FLabelPhase = new QLabel(TexteTraduit("FicCalcuPlacementCours"), FGroupeAvancement);
    FLabelPhase->setGeometry(12, 110, 300, 16);
    FJauge = new TQxbsSkinGauge(FGroupeAvancement);
    FJauge->setGeometry(12, 128, largeurPages - 24, 16);
    FJauge->SetQxCouleur(CouleurPlacement);
    FLabelReclassement = new QLabel(TexteTraduit("FicCalcuReclassementCours"), FGroupeAvancement);
    FLabelReclassement->setGeometry(12, 150, 260, 16);
    FCompteurReclassement = new QLabel(FGroupeAvancement);
    FCompteurReclassement->setGeometry(280, 150, 80, 16);
    FLabelResolution = new QLabel(TexteTraduit("FicCalcuResolution"), FGroupeAvancement);
    FLabelResolution->setGeometry(12, 168, 120, 16);
    FJaugeResolution = new TQxbsSkinGauge(FGroupeAvancement);
    FJaugeResolution->setGeometry(140, 168, largeurPages - 152, 14);
    y += 196;

    FReinitFamille = new TQxSkinCheckBox(zone);
    FReinitFamille->SetCaption(QStringLiteral("  ") + TexteTraduit("FicCalcuReinitFamilleCoursDeplaces"));
    FReinitFamille->move(MargeCalcu, y);
    y += 24;

    FPersonnaliser = new TQxbsSkinButton(zone);
    FPersonnaliser->SetCaption(TexteTraduit("FicCalcuPersonnaliserCriteres"));
    FPersonnaliser->setGeometry(MargeCalcu, y, 220, 24);
    FPersonnaliser->OnClick = [this](QObject*) { PersonnaliserCriteresClick(); };
    FLancer = new TQxbsSkinButton(zone);
    FLancer->SetCaption(TexteTraduit("FicCalcuLancerCalcul"));
    FLancer->setGeometry(largeur - MargeCalcu - 250, y, 130, 24);
    FLancer->OnClick = [this](QObject*) { LancerCalculClick(); };
    FFermer = new TQxbsSkinButton(zone);
    FFermer->SetCaption(TexteTraduit("FicCalcuBtnFermer"));
    FFermer->setGeometry(largeur - MargeCalcu - 110, y, 110, 24);
    FFermer->OnClick = [this](QObject*) { BtnFermerClick(); };
    SetClientWidth(largeur);
    SetClientHeight(y + 24 + MargeCalcu);

    // The solver pass's time gauge follows the clock while messages are pumped.
    FMinuterie = new QTimer(this);
    FMinuterie->setInterval(500);
    connect(FMinuterie, &QTimer::timeout, this, [this] { ResolutionEcoulee(); });
}

void TFicheCalcul::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    if (const auto& cacher = CrochetsDesCommandesEchanges().CacherFicheCours)
        cacher();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == this || !w->isVisible() || !w->isEnabled() || w->isAncestorOf(this))
            continue;
        w->setEnabled(false);
        FDesactivees.emplace_back(w);
    }
    const bool annee = SemainesCourantes() == TypeDomaineHebdomadaire::Toutes();
    FLabelTitre->setText(TexteTraduit("FicCalcuLabelTitre"));
    FColonnePeriode->setText(annee ? TexteTraduit("FicCalcuTous")
                                   : TexteTraduit("FicCalcuLabelTitrePeriode") + QStringLiteral(" ") +
                                         QString::fromStdString(LibellePeriode(PeriodeChoisie())) +
                                         QStringLiteral(" ") + TexteTraduit("FicCalcuDeLaPeriode"));
    const TEtatCalcul& calcul = EtatCalcul();
    FResoudreEchec->CocherSansNotification(calcul.NiveauResolutionIntegree != 0);
    FArretPremierEchec->CocherSansNotification(calcul.ArretSurPremierEchec);
    const TypeInfosBase& infos = InfosBase();
    FDemiPension->setEnabled(infos.MiJournee.AvecDemiPension);
    FMaximaDemiPension->setVisible(infos.MiJournee.AvecMaximaDP);
    FRecreations->setEnabled(infos.RecreationMatin || infos.RecreationApresMidi);
    FSites->setEnabled(infos.ParametresSites.ModeSites != 0);
    FPreferences->Actualiser();
    FPages->setTabVisible(FPages->indexOf(FOngletCriteres), !CriteresParDefaut());
    FPages->setCurrentIndex(0);
    PreparerExtractionComplexes();
    MettreAJourCompteursCalcul(false);
    AfficherCompteurs();
    FixerEtat(Repos);
    FEchecsReinitialises = false;
    FJaugeResolution->hide();
    FLabelResolution->hide();
}

void TFicheCalcul::hideEvent(QHideEvent* e)
{
    RestaurerExtractionComplexes();
    ReactiverFenetres();
    TQxSkinFormArrondie::hideEvent(e);
}

void TFicheCalcul::closeEvent(QCloseEvent* e)
{
    if (EnCours()) {
        e->ignore();
        return;
    }
    TQxSkinFormArrondie::closeEvent(e);
}

void TFicheCalcul::reject()
{
    if (!EnCours())
        TQxSkinFormArrondie::reject();
}

void TFicheCalcul::ReactiverFenetres()
{
    for (const QPointer<QWidget>& w : FDesactivees)
        if (w)
            w->setEnabled(true);
    FDesactivees.clear();
}

void TFicheCalcul::ActiverOptions(bool actif)
{
    FGroupeOptions->setEnabled(actif);
    FOngletPreferences->setEnabled(actif);
    FOngletCriteres->setEnabled(actif);
    FPersonnaliser->setEnabled(actif);
    FReinitFamille->setEnabled(actif);
}

void TFicheCalcul::FixerEtat(uint8_t etat)
{
    FEtat = std::min<uint8_t>(etat, Repos);
}

void TFicheCalcul::CouleurReclassement(bool rouge)
{
    const QString style = rouge ? QStringLiteral("color: #FF0000;") : QStringLiteral("color: #000000;");
    FLabelReclassement->setStyleSheet(style);
    FCompteurReclassement->setStyleSheet(style);
}

void TFicheCalcul::PasseResoluteur(bool active)
{
    if (active) {
        FixerEtat(Resoluteur);
        CouleurReclassement(true);
        FLabelReclassement->setText(TexteTraduit("FicCalcuPasseResoluteur"));
        FCompteurReclassement->setText(QStringLiteral("0"));
        if (!FSablier) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            FSablier = true;
        }
        FDebutResolution = TicksCalcu();
        const uint64_t fin = uint64_t(FDebutResolution) + DureeResolution;
        FFinResolution = uint32_t(std::min<uint64_t>(fin, std::numeric_limits<uint32_t>::max()));
        // The gauge holds the time spent since the start of the pass.
        FJaugeResolution->SetMinValue(0);
        FJaugeResolution->SetMaxValue(int32_t(FFinResolution - FDebutResolution));
        FJaugeResolution->SetValue(0);
        FMinuterie->start();
    } else {
        FMinuterie->stop();
        FixerEtat(Placement);
        CouleurReclassement(false);
        FLabelReclassement->setText(TexteTraduit("FicCalcuReclassementCours"));
        FCompteurReclassement->clear();
        if (FSablier) {
            QApplication::restoreOverrideCursor();
            FSablier = false;
        }
        FJaugeResolution->hide();
        FLabelResolution->hide();
    }
}

bool TFicheCalcul::ResolutionEcoulee()
{
    const uint32_t maintenant = TicksCalcu();
    const uint32_t ecoule = maintenant >= FDebutResolution ? maintenant - FDebutResolution : 0;
    FJaugeResolution->SetValue(int32_t(std::min(ecoule, FFinResolution - FDebutResolution)));
    if (ecoule > 1999) {
        FJaugeResolution->show();
        FLabelResolution->show();
    }
    return maintenant >= FFinResolution;
}

void TFicheCalcul::AfficherPasseCourante(uint32_t passe, uint32_t maximum)
{
    FCompteurReclassement->setText(QString::asprintf("%u/%u", passe, maximum));
}

void TFicheCalcul::RemplirJaugeResolution()
{
    FJaugeResolution->SetValue(FJaugeResolution->MaxValue());
}

void TFicheCalcul::PhaseOptimisation(bool active)
{
    const TCompteursCalcul& n = CompteursCalcul();
    if (active) {
        FixerEtat(Optimisation);
        FLabelPhase->setText(TexteTraduit("FicCalcuOptimisation"));
        FJauge->SetQxCouleur(CouleurOptimisation);
        FJauge->SetMinValue(0);
        FJauge->SetMaxValue(int32_t(n.TotalExtraits / 10));
    } else {
        FixerEtat(Placement);
        FLabelPhase->setText(TexteTraduit("FicCalcuPlacementCours"));
        FJauge->SetQxCouleur(CouleurPlacement);
    }
}

void TFicheCalcul::AfficherCompteurs()
{
    const TCompteursCalcul& n = CompteursCalcul();
    FJauge->SetMinValue(0);
    FJauge->SetMaxValue(int32_t(n.TotalExtraits));
    FJauge->SetValue(int32_t(n.TotalExtraits - std::min(n.ResteExtraits, n.TotalExtraits)));
    const uint32_t valeurs[4][2] = {{n.Extraits[0], n.Tous[0]},
                                    {n.Extraits[1] + n.Extraits[2], n.Tous[1] + n.Tous[2]},
                                    {n.Extraits[3], n.Tous[3]},
                                    {n.Extraits[4], n.Tous[4]}};
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = 0; j < 2; ++j)
            FCompteurs[i][j]->setText(QString::number(valeurs[i][j]));
    repaint();
}

void TFicheCalcul::CheckArretPremierEchecClick()
{
    EtatCalcul().ArretSurPremierEchec = FArretPremierEchec->Checked();
    FEchecsReinitialises = false;
    FLancer->setFocus();
}

void TFicheCalcul::CheckResoudreEchecClick()
{
    EtatCalcul().NiveauResolutionIntegree = FResoudreEchec->Checked() ? 2 : 0;
    FLancer->setFocus();
}

void TFicheCalcul::PersonnaliserCriteresClick()
{
    const int32_t index = FPages->indexOf(FOngletCriteres);
    FPages->setTabVisible(index, true);
    FPages->setCurrentIndex(index);
}

void TFicheCalcul::LancerCalculClick()
{
    if (EnCours())
        return;
    const CrochetsFicheCalcul& k = CrochetsDeLaFicheCalcul();
    const TypeDomaineHebdomadaire semaines = SemainesCourantes();
    if (k.AmenagementsPresents && k.AmenagementsPresents(semaines)) {
        if (AfficherMessage(true, TraduireCle("FicCalcuConfirmSuppressionAmenagements"), TitreSuppressionAmenagements(),
                            true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 3) != ResultatMessage::Oui)
            return;
        if (k.SupprimerAmenagements)
            k.SupprimerAmenagements(semaines);
    }
    QPointer<TFicheCalcul> garde(this);
    FLancer->setEnabled(false);
    FFermer->SetCaption(TexteTraduit("FicCalcuInterrompre"));
    // A one-shot choice: the next run only.
    EtatPlacementCours().ReinitialiserFamilleDeplaces = FReinitFamille->Checked();
    FReinitFamille->CocherSansNotification(false);
    FixerEtat(Placement);
    ActiverOptions(false);
    if (EtatCalcul().ArretSurPremierEchec && !FEchecsReinitialises) {
        ReinitialiserEchecs();
        FEchecsReinitialises = true;
    }
    LancerPlacementAutomatique();
    if (!garde)
        return;
    FixerEtat(Repos);
    ActiverOptions(true);
    ActualiserAffichages(false, true, false, 0);
    FFermer->SetCaption(TexteTraduit("FicCalcuBtnFermer"));
    FLancer->setEnabled(true);
}

void TFicheCalcul::BtnFermerClick()
{
    TEtatCalcul& calcul = EtatCalcul();
    switch (FEtat) {
    case Placement:
    case Optimisation:
        calcul.DemandeArretCalcul = true;
        break;
    case Resoluteur: {
        const int32_t reponse =
            AfficherMessage(true, TraduireCle("FicCalcuConfirmArretResoluteur"), "", true, 0,
                            BoutonsMessage::Oui | BoutonsMessage::Non | BoutonsMessage::Annuler, 3);
        if (reponse == ResultatMessage::Oui) {
            calcul.CalculInterrompu = true;
            calcul.DemandeArretCalcul = true;
        } else if (reponse == ResultatMessage::Non) {
            calcul.CalculInterrompu = true;
        }
        break;
    }
    default:
        hide();
        close();
        break;
    }
}

TFicheCalcul* FicheCalcul()
{
    return FicheCalcu_().data();
}

void LancerFicheCalcul(bool modal)
{
    QPointer<TFicheCalcul>& fiche = FicheCalcu_();
    if (fiche) {
        if (fiche->EnCours())
            return;
        delete fiche.data();
    }
    fiche = new TFicheCalcul;
    fiche->setAttribute(Qt::WA_DeleteOnClose);
    if (modal)
        fiche->exec();
    else
        fiche->show();
}

void PreparerExtractionComplexes()
{
    TCours* c = TableCoursCourante();
    if (!c)
        return;
    const CrochetsFicheCalcul& k = CrochetsDeLaFicheCalcul();
    if (k.ViderSelectionCours)
        k.ViderSelectionCours();
    std::vector<uint32_t>& retires = CoursRetires();
    retires.clear();
    {
        XiPositionGuard garde(c);
        const uint32_t n = NombreCours();
        for (uint32_t cours = 1; cours <= n; ++cours)
            if (XiLireArticle(c, cours) && c->Parente == ParenteCours::Pere && c->EstExtrait && (c->Familles & 1) != 0)
                retires.push_back(cours);
    }
    for (uint32_t cours : retires)
        ExtraireCours(cours, false);
    PropagerExtractionAuxFils(true);
}

void RestaurerExtractionComplexes()
{
    PropagerExtractionAuxFils(true);
    std::vector<uint32_t>& retires = CoursRetires();
    for (uint32_t cours : retires)
        ExtraireCours(cours, true);
    retires.clear();
    // A series shows nothing between its runs.
    if (EtatCalcul().MultiCalcul)
        return;
    if (const auto& trier = CrochetsDeLaFicheCalcul().TrierListeCours)
        trier();
    ActualiserAffichages(true, false, false, 0);
}

void InscrireFicheCalcul()
{
    VOK_UNITE_INSCRITE();
    CrochetsCalcul& calcul = CrochetsDuCalcul();
    calcul.FicheCalculEnCours = [] { return FicheCalcul() != nullptr && FicheCalcul()->EnCours(); };
    calcul.PasseResoluteur = [](bool active) {
        if (TFicheCalcul* f = FicheCalcul())
            f->PasseResoluteur(active);
    };
    calcul.PhaseOptimisation = [](bool active) {
        if (TFicheCalcul* f = FicheCalcul())
            f->PhaseOptimisation(active);
    };
    calcul.AfficherCompteurs = [] {
        if (TFicheCalcul* f = FicheCalcul(); f && f->isVisible())
            f->AfficherCompteurs();
    };
    CrochetsResolution& resolution = CrochetsDeLaResolution();
    resolution.AfficherPasseCalcul = [](uint32_t passe, uint32_t maximum) {
        if (TFicheCalcul* f = FicheCalcul())
            f->AfficherPasseCourante(passe, maximum);
    };
    resolution.RemplirJaugeCalcul = [] {
        if (TFicheCalcul* f = FicheCalcul(); f && f->EnCours())
            f->RemplirJaugeResolution();
    };
    CrochetsMultiCalcul& multi = CrochetsDuMultiCalcul();
    multi.PreparerExtractionComplexes = PreparerExtractionComplexes;
    multi.RestaurerExtractionComplexes = RestaurerExtractionComplexes;
    CrochetsCommandesPlacement& commandes = CrochetsDesCommandesPlacement();
    commandes.LancerFicheCalcul = LancerFicheCalcul;
    commandes.EtatFicheCalcul = [] { return FicheCalcul() ? FicheCalcul()->Etat() : TFicheCalcul::Repos; };
    commandes.FixerEtatFicheCalcul = [](uint8_t etat) {
        if (TFicheCalcul* f = FicheCalcul())
            f->FixerEtat(etat);
    };
}
