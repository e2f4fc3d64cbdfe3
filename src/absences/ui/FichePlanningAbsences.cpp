#include "absences/ui/FichePlanningAbsences.h"
#include "absences/ui/FicheGrilleAbsences.h"

#include "absences/GrilleAbsences.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "controls/QxSkinPanel.h"
#include "controls/QxSkinPanelTitre.h"
#include "controls/QxbsSkinBoxCtrls.h"
#include "controls/VclEdDom.h"
#include "controls/VclObDom.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Patience.h"
#include "framework/time/Semaines.h"
#include "framework/translation/Dictionnaire.h"
#include "grid/Blocs.h"
#include "grid/GrilleZoom.h"
#include "grid/JourneeRessource.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/JoursFeries.h"
#include "model/records/Classes.h"
#include "model/records/JoursOuvres.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "printing/plannings/CoursDuJourPlanning.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace fiche_planning_absences {

QPointer<TFormAffichageVOK> Instance;
bool Actif = false;

int32_t JoursOuvres()
{
    const TypeInfosBase& infos = InfosBase();
    return int32_t(std::count(infos.JoursOuvres.begin(), infos.JoursOuvres.end(), true));
}

uint32_t PlacesParJour() { return uint32_t(std::max(InfosBase().NombrePlacesParJour, 1)); }

bool PartiesSeparees()
{
    const auto& depliees = CrochetsDesBlocsGrille().PartiesDeClassesDepliees;
    return depliees && depliees();
}

} // namespace fiche_planning_absences

namespace fpa = fiche_planning_absences;

int32_t& JourPlanning()
{
    static int32_t jour = 0;
    return jour;
}

bool PlanningAbsencesActif() { return fpa::Actif; }

TFichePlanningAbsences* FichePlanningAbsences()
{
    return qobject_cast<TFichePlanningAbsences*>(fpa::Instance.data());
}

TFichePlanningAbsences::TFichePlanningAbsences(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(fpa::Instance);
    Creer();
}

TFichePlanningAbsences::~TFichePlanningAbsences()
{
    if (fpa::Instance == this)
        fpa::Instance = nullptr;
}

void TFichePlanningAbsences::Creer()
{
    FPanel = new TQxSkinPanel(this);
    FPanel->setObjectName(QStringLiteral("PanelPlanningAbsences"));
    FControleHeberge = FPanel;
    FTitre = new TQxSkinPanelTitre(FPanel);
    FTitre->setObjectName(QStringLiteral("PanelTitre"));
    FSelecteur = new TObjetDomaine(FPanel);
    FSelecteur->setObjectName(QStringLiteral("ObjetDomaineAbsence"));
    FSelecteur->SetNombreDomaines(1);
    FSelecteur->SetOptionDomaine(TypeOptionDomaine::OdSansBouton);
    FSelecteur->SetCellHint(true);
    FSelecteur->SetAvecCouleursParametrables(true);
    if (TCustomDomaine* d = FSelecteur->Domaine(1))
        d->SetModeEdition(TypeModeEditionCustomDomaine::meUneSeuleSemaine);
    FSelecteur->SurPostModificationDomaine = [this](QObject*, int32_t) {
        if (TCustomDomaine* d = FSelecteur->Domaine(1); d != nullptr && !d->Semaines().EstVide()) {
            SemainesPlanningAbsences() = d->Semaines();
            ExecuterSousPatience(TraduireCle("FicPlAbsPatientez"), [this] { ConstruirePlanning(); });
        }
    };
    FSelecteur->SurAccederInfoFantome = [](QObject*, int32_t semaine) {
        return TMethodesCalendrier::DateDeLaSemaine(semaine - 1, InfosBase().DateDebutAnnee);
    };
    FSelecteur->SurCouleurCelluleActive = [](QObject*, int32_t semaine) { return CouleurSemaineActive(semaine); };
    FSelecteur->SurCouleurCelluleInerte = [this](QObject*, int32_t semaine) {
        const TCustomDomaine* d = FSelecteur->Domaine(1);
        return CouleurSemaineInerte(semaine, d != nullptr && d->SemainesActives().Contient(semaine));
    };

    FTitreClasses = new QLabel(TexteTraduit("FicPlAbsTitreClasses"), FPanel);
    FTitreClasses->setObjectName(QStringLiteral("PanelTitreClassesEtEffectif"));
    FTitreGrille = new QLabel(TexteTraduit("FicPlAbsCoursNAyantPasLieu"), FPanel);
    FTitreGrille->setObjectName(QStringLiteral("PanelTitreGrille"));
    FListeJours = new TQxbsSkinComboBox(FPanel);
    FListeJours->setObjectName(QStringLiteral("ListeJoursPlanning"));
    for (int32_t rang = 0; rang < fpa::JoursOuvres(); ++rang)
        FListeJours->addItem(QString::fromStdString(NomJourOuvreDeRang(rang)));
    if (JourPlanning() < 0 || JourPlanning() >= FListeJours->count())
        JourPlanning() = 0;
    FListeJours->setCurrentIndex(JourPlanning());
    connect(FListeJours, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0)
            return;
        JourPlanning() = i;
        ExecuterSousPatience(TraduireCle("FicPlAbsPatientez"), [this] { ConstruirePlanning(); });
    });
    FLabelTitre = new QLabel(FPanel);
    FLabelTitre->setObjectName(QStringLiteral("LabelTitre"));
    FPanelGrille = new TQxSkinPanel(FPanel);
    FPanelGrille->setObjectName(QStringLiteral("PanelGrille"));
    FLabelAucun = new QLabel(QStringLiteral("Aucun cours annulé ou jour férié"), FPanelGrille);
    FLabelAucun->setObjectName(QStringLiteral("LabelAucunEtFerie"));
    FLabelAucun->setAlignment(Qt::AlignCenter);
    QFont police = FLabelAucun->font();
    police.setBold(true);
    police.setPointSize(police.pointSize() + 2);
    FLabelAucun->setFont(police);
    ActualiserSelecteur();
}

void TFichePlanningAbsences::ActualiserSelecteur() { ActualiserSelecteurSemainesAbsences(FSelecteur, SemainesPlanningAbsences()); }

void TFichePlanningAbsences::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    Disposer();
}

void TFichePlanningAbsences::Disposer()
{
    const QRect r = FPanel->rect();
    FTitre->setGeometry(0, 0, r.width(), 24);
    FSelecteur->setGeometry(0, 27, r.width(), 36);
    const int32_t y = 27 + 36 + 8, largeurTitres = 130;
    FTitreClasses->setGeometry(0, y, largeurTitres, 24);
    const int32_t texte = FTitreGrille->fontMetrics().horizontalAdvance(FTitreGrille->text()) + 4;
    FTitreGrille->setGeometry(largeurTitres + 5, y, texte, 24);
    FListeJours->setGeometry(largeurTitres + 5 + texte + 4, y, 110, 22);
    FLabelTitre->setGeometry(largeurTitres + 5 + texte + 118, y, 200, 24);
    FPanelGrille->setGeometry(0, y + 27, r.width(), std::max(0, r.height() - y - 27));
    const QRect g = FPanelGrille->rect();
    FLabelAucun->setGeometry(largeurTitres, g.height() / 2 - 20, std::max(0, g.width() - largeurTitres - 4), 40);
    if (FGrille != nullptr)
        FGrille->setGeometry(g);
}

void TFichePlanningAbsences::Entrer()
{
    fpa::Actif = true;
    FTitre->SetCaption(QString::fromStdString(Titre()));
    FClasses.clear();
    FParties.clear();
    Actualiser(0);
}

void TFichePlanningAbsences::Sortir()
{
    FClasses.clear();
    FParties.clear();
    fpa::Actif = false;
}

void TFichePlanningAbsences::Actualiser(int32_t)
{
    ExecuterSousPatience(TraduireCle("FicPlAbsPatientez"), [this] { ConstruirePlanning(); });
    ActualiserSelecteur();
}

double TFichePlanningAbsences::DateDuJour() const
{
    const int32_t w = std::max(TMethodesDomaine::PremiereSemaine(SemainesPlanningAbsences()), 1);
    return DateDePlace(uint32_t(std::max(JourPlanning(), 0)) * fpa::PlacesParJour(), w);
}

void TFichePlanningAbsences::ConstruirePlanning()
{
    const double date = DateDuJour();
    FLignes = CollecterLignesPlanning(fpa::PartiesSeparees(), date);
    RessourcesDesLignes(FLignes, FClasses, FParties);
    FLabelTitre->setText(QString::fromStdString(FormatDateTime("dd mmmm yyyy", date)));
    delete FGrille;
    FGrille = nullptr;
    if (EstJourFerie(date)) {
        FLabelAucun->setText(TexteTraduit("FicPlAbsFerie"));
        FLabelAucun->show();
    } else if (FClasses.empty() && FParties.empty()) {
        FLabelAucun->setText(TexteTraduit("FicPlAbsAucunCoursAbsent"));
        FLabelAucun->show();
    } else {
        FLabelAucun->hide();
        CreerGrille();
    }
    Disposer();
}

void TFichePlanningAbsences::CreerGrille()
{
    FGrille = new TGrilleZoom(FPanelGrille);
    FGrille->setObjectName(QStringLiteral("GrillePlanningAbsences"));
    const TypeInfosBase& infos = InfosBase();
    const int32_t d = int32_t(fpa::PlacesParJour());
    // One row per class, each followed by its parts.
    std::vector<std::pair<uint8_t, uint32_t>> lignes;
    for (const uint32_t classe : FClasses) {
        lignes.emplace_back(GenreRessource::Classe, classe);
        for (const uint32_t partie : FParties)
            if (RessourcesEnRelation(GenreRessource::Classe, classe, GenreRessource::Partie, partie))
                lignes.emplace_back(GenreRessource::Partie, partie);
    }
    const int32_t n = int32_t(lignes.size());
    FGrille->SetCellulesParLigne(1);
    FGrille->SetCellulesParColonne(std::max(infos.NombrePlacesParHeure, 1));
    FGrille->ChangerOrientation(1);
    FGrille->SetColCount(d);
    FGrille->SetVisibleCol(d);
    FGrille->SetRowCount(n);
    FGrille->SetVisibleRow(16);
    FGrille->ChangerDomaine(SemainesPlanningAbsences());
    FGrille->SetPrioriteAffichage(TPrioriteAffichage::paLignes);
    FGrille->SetHorzCadreAdjust(TCadreAdjust::caBarre);
    FGrille->SetVertCadreAdjust(TCadreAdjust::caCenter);
    FGrille->SetGrilleOption(TGrilleOption::go_RowSelection);
    FGrille->SetEpaisseurTitreColonnes(26);
    FGrille->SetEpaisseurTitreLignes(130);
    FGrille->SetMargeDroite(4);
    FGrille->SetTitreLignesTransparent(true);
    FGrille->SetTitreColonnesTransparent(true);
    QStringList colonnes;
    for (int32_t i = 0; i < d; ++i)
        colonnes << QString::fromStdString(TexteHoraire(GenreHoraireDebut, i));
    FGrille->SetTitreColonnes(colonnes);
    QStringList titres;
    for (int32_t i = 0; i < n; ++i) {
        const auto [genre, ressource] = lignes[size_t(i)];
        FGrille->FixerTypeJournee(i, GenreVersTypeGrille(genre));
        FGrille->FixerRessourceJournee(i, ressource);
        FGrille->ChangerValeurJournee(i, uint32_t(JourPlanning() * d));
        if (genre == GenreRessource::Classe)
            titres << QString::fromStdString(NomClasse(ressource) + " (" + TexteEffectifClasse(ressource) + ")");
        else
            titres << QString::fromStdString("   <" + NomPartition(PartitionDePartie(ressource)) + "> " +
                                             NomPartie(ressource, 0) + " (" + TexteEffectifPartie(ressource) + ")");
    }
    FGrille->SetTitreLignes(titres);
    FGrille->RecalculerJournees();
    FGrille->show();
}

void InscrireFichePlanningAbsences()
{
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFichePlanningAbsences", [] { return std::make_unique<TFichePlanningAbsences>(); });
    CrochetsDuCoursDuJourPlanning().CoursGardeParAbsences = [](uint32_t cours, uint8_t genre, uint32_t ressource) {
        const TFichePlanningAbsences* f = fpa::Actif ? FichePlanningAbsences() : nullptr;
        if (f == nullptr || (genre != GenreRessource::Classe && genre != GenreRessource::Partie))
            return true;
        const auto& l = f->Lignes();
        return std::any_of(l.begin(), l.end(), [&](const TLignePlanning& ligne) {
            return ligne.Cours == cours && ligne.Ressource == ressource && ligne.Genre == genre;
        });
    };
}
