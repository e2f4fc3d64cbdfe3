/*
 * Shows one day of courses lost to absences, with a grid row for each class and, under it, rows
 * for its related parts. The day comes from two values that outlive the window, the rank held by
 * JourPlanning and the weeks held by SemainesPlanningAbsences; the day list and the week selector
 * write them, then start a rebuild. ConstruirePlanning is the centre of the flow: it collects the
 * rows for the date, replaces the grid or shows a message, then has Disposer lay everything out.
 * The grid calls back into the window to draw titles and to obtain each row's lost stretches, so
 * the collected rows must stay in step with the grid on screen. Entrer and Sortir bracket the
 * active period, during which a hook also limits the courses of the day planning to those rows.
 */
#include "absences/ui/FichePlanningAbsences.h"
#include "absences/ui/FicheGrilleAbsences.h"

#include "absences/GrilleAbsences.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/calendar/VclEdDom.h"
#include "controls/calendar/VclObDom.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/ObjetsAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "courses/ui/FicheCours.h"
#include "datafile/OuvertureBase.h"
#include "model/courses/WinRubri.h"
#include "lists/ui/FicheAffEleves.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Patience.h"
#include "framework/time/Semaines.h"
#include "framework/base/Dictionnaire.h"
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

// The current window, held as its base type; a QPointer goes back to null by itself when the
// object is destroyed.
QPointer<TFormAffichageVOK> Instance;
// True from Entrer to Sortir, which is narrower than the life of Instance: a window can exist
// without being active.
bool Actif = false;

// Counts the days flagged as worked, so five flags set give five entries in the day list. A day of
// this planning is a rank among these days, from 0, not a weekday number.
int32_t JoursOuvres()
{
    const TypeInfosBase& infos = InfosBase();
    return int32_t(std::count(infos.JoursOuvres.begin(), infos.JoursOuvres.end(), true));
}

// Never below 1, so a base without a usable value still gives the grid one column and keeps the
// place arithmetic meaningful.
uint32_t PlacesParJour() { return uint32_t(std::max(InfosBase().NombrePlacesParJour, 1)); }

// The hook may be unset, and calling an empty std::function would throw; unset counts as parts not
// shown separately.
bool PartiesSeparees()
{
    const auto& depliees = CrochetsDesBlocsGrille().PartiesDeClassesDepliees;
    return depliees && depliees();
}

} // namespace fiche_planning_absences

namespace fpa = fiche_planning_absences;

// Returned by reference so that callers can write it. Being a function static, the chosen day
// survives the window and is found again by the next one, which is why Creer checks its range.
int32_t& JourPlanning()
{
    static int32_t jour = 0;
    return jour;
}

bool PlanningAbsencesActif() { return fpa::Actif; }

// Null when there is no window, or when Instance holds a form of another type.
TFichePlanningAbsences* FichePlanningAbsences()
{
    return qobject_cast<TFichePlanningAbsences*>(fpa::Instance.data());
}

TFichePlanningAbsences::TFichePlanningAbsences(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(fpa::Instance);
    Creer();
}

// Instance is cleared only while it still designates this object: a newer window may already have
// taken the place, and its pointer must survive the end of the old one.
TFichePlanningAbsences::~TFichePlanningAbsences()
{
    if (fpa::Instance == this)
        fpa::Instance = nullptr;
}

// Runs once, from the constructor. The controls are children of FPanel, itself a child of the
// form, so Qt's parent chain destroys them. FGrille is not made here but at each build that has
// rows to show.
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
    // An empty selection is ignored: the shared weeks keep their last value and the planning on
    // screen stays as it is, so a build started here has at least one week.
    FSelecteur->SurPostModificationDomaine = [this](QObject*, int32_t) {
        if (TCustomDomaine* d = FSelecteur->Domaine(1); d != nullptr && !d->Semaines().EstVide()) {
            SemainesPlanningAbsences() = d->Semaines();
            ExecuterSousPatience(TraduireCle("FicPlAbsPatientez"), [this] { ConstruirePlanning(); });
        }
    };
    // The selector numbers weeks from 1 while the date is asked for with an offset from the start
    // of the year: week 1 passes 0.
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
    // Entries are added in rank order, so the index of the list can be stored directly in
    // JourPlanning.
    for (int32_t rang = 0; rang < fpa::JoursOuvres(); ++rang)
        FListeJours->addItem(QString::fromStdString(NomJourOuvreDeRang(rang)));
    // The day remembered from an earlier window may no longer exist: rank 4 was valid with five
    // worked days, but with four the test 4 >= 4 brings it back to 0.
    if (JourPlanning() < 0 || JourPlanning() >= FListeJours->count())
        JourPlanning() = 0;
    // Done before the connection below, so restoring the day does not start a build while the
    // labels and the grid panel are still to be created.
    FListeJours->setCurrentIndex(JourPlanning());
    connect(FListeJours, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Qt reports -1 when the list has no current entry; it must not reach JourPlanning, which
        // is multiplied into a place number.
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

// The sizes are stored before Disposer runs, since both the fonts and the width of the row titles
// are computed from FTailles.
void TFichePlanningAbsences::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    FTailles = tailles;
    Disposer();
}

// Recomputes the whole layout from the panel's size and FTailles, so it can be called at any time
// after Creer. ConstruirePlanning needs it too, because a new grid has no geometry yet. The title
// line starts at y = 71 and the grid panel at 98; with a width step of 3 the row titles take 170
// pixels and the grid's heading starts at 175.
void TFichePlanningAbsences::Disposer()
{
    const QRect r = FPanel->rect();
    // The texts follow the display's size, a point smaller without the larger fonts.
    const int32_t points = std::max(FTailles.TaillePolice - (PolicesAgrandies() ? 0 : 1), 6);
    for (QWidget* w : std::initializer_list<QWidget*>{FTitreClasses, FTitreGrille, FLabelTitre, FListeJours}) {
        QFont police = w->font();
        police.setPointSize(points);
        w->setFont(police);
    }
    QFont grande = FLabelAucun->font();
    grande.setPointSize(points + 2);
    FLabelAucun->setFont(grande);
    FTitre->setGeometry(0, 0, r.width(), 24);
    FSelecteur->setGeometry(0, 27, r.width(), 36);
    const int32_t y = 27 + 36 + 8, largeurTitres = LargeurTitresLignes();
    FTitreClasses->setGeometry(0, y, largeurTitres, 24);
    // Measured after the fonts were changed above, because the day list and the date label are
    // placed from this width.
    const int32_t texte = FTitreGrille->fontMetrics().horizontalAdvance(FTitreGrille->text()) + 4;
    FTitreGrille->setGeometry(largeurTitres + 5, y, texte, 24);
    FListeJours->setGeometry(largeurTitres + 5 + texte + 4, y, 110, 22);
    FLabelTitre->setGeometry(largeurTitres + 5 + texte + 118, y, 200, 24);
    // A panel shorter than 98 pixels would give a negative height, hence the floor at 0.
    FPanelGrille->setGeometry(0, y + 27, r.width(), std::max(0, r.height() - y - 27));
    const QRect g = FPanelGrille->rect();
    FLabelAucun->setGeometry(largeurTitres, g.height() / 2 - 20, std::max(0, g.width() - largeurTitres - 4), 40);
    // There is no grid while a message is shown. When there is one, it stays hidden until both its
    // title width and its geometry are set.
    if (FGrille != nullptr) {
        FGrille->hide();
        FGrille->SetEpaisseurTitreLignes(largeurTitres);
        FGrille->setGeometry(g);
        FGrille->show();
    }
}

// The resource lists are emptied before Actualiser, whose build fills them again from the rows of
// the current day.
void TFichePlanningAbsences::Entrer()
{
    fpa::Actif = true;
    FTitre->SetCaption(QString::fromStdString(Titre()));
    PreparerSelecteurSemainesAbsences(FSelecteur, ObjetAffichage());
    FClasses.clear();
    FParties.clear();
    Actualiser(0);
}

// The grid and FLignes are left as they are; the next Entrer goes through Actualiser, which
// replaces both.
void TFichePlanningAbsences::Sortir()
{
    FClasses.clear();
    FParties.clear();
    if (FicheCoursVisible())
        CacherFicheCours();
    fpa::Actif = false;
}

// The argument is ignored: any refresh is a full rebuild, after which the selector is realigned on
// the shared weeks.
void TFichePlanningAbsences::Actualiser(int32_t)
{
    ExecuterSousPatience(TraduireCle("FicPlAbsPatientez"), [this] { ConstruirePlanning(); });
    ActualiserSelecteur();
}

// Only the first week of the selection counts, and never one below 1. The day is turned into its
// first place: rank 2 with 20 places per day gives place 40, the start of the third worked day.
double TFichePlanningAbsences::DateDuJour() const
{
    const int32_t w = std::max(TMethodesDomaine::PremiereSemaine(SemainesPlanningAbsences()), 1);
    return DateDePlace(uint32_t(std::max(JourPlanning(), 0)) * fpa::PlacesParJour(), w);
}

// The order matters: the rows are collected first, the resources are drawn from them, and
// CreerGrille relies on both. The course window is hidden at the start because the course it shows
// may not belong to the new day; it comes back at the end only if one of its courses is among the
// new rows.
void TFichePlanningAbsences::ConstruirePlanning()
{
    if (FicheCoursVisible())
        CacherFicheCours();
    const double date = DateDuJour();
    FLignes = CollecterLignesPlanning(fpa::PartiesSeparees(), date);
    RessourcesDesLignes(FLignes, FClasses, FParties);
    FLabelTitre->setText(QString::fromStdString(FormatDateTime("dd mmmm yyyy", date)));
    delete FGrille;
    // Disposer and the title drawing test this pointer, so it must not keep the deleted grid when
    // a message is shown instead.
    FGrille = nullptr;
    // Tested before the rows: on a public holiday the message wins and no grid is made, even if
    // rows were collected.
    if (EstJourFerie(date)) {
        FLabelAucun->setText(TexteTraduit("FicPlAbsFerie"));
        FLabelAucun->show();
    } else if (FClasses.empty() && FParties.empty()) {
        FLabelAucun->setText(TexteTraduit("FicPlAbsAucunCoursAbsent"));
        FLabelAucun->show();
    } else {
        FLabelAucun->hide();
        CreerGrille();
        // The selection's course lost here: the course window shows it as a mask.
        const ContexteCours& contexte = ContexteCoursCourant();
        // Rows with course 0 carry no lost course and are skipped. The search covers only the
        // first Nombre entries of Elements.
        const bool montre = std::any_of(FLignes.begin(), FLignes.end(), [&](const TLignePlanning& l) {
            return l.Cours != 0 &&
                   std::find(contexte.Cours.Elements, contexte.Cours.Elements + contexte.Cours.Nombre, l.Cours) !=
                       contexte.Cours.Elements + contexte.Cours.Nombre;
        });
        if (montre)
            AfficherMasqueCours();
    }
    // Comes last, so that a grid just created receives its size and title width.
    Disposer();
}

namespace fiche_planning_absences {

// The lost stretches a row shows: its rows of the collection with a course.
std::vector<TVokJourneeRessource::TOccurrence> OccurrencesDeLaLigne(const std::vector<TLignePlanning>& lignes,
                                                                    uint8_t genre, uint32_t ressource)
{
    std::vector<TVokJourneeRessource::TOccurrence> occurrences;
    // Both ends are included in a stretch: places 4 to 7 give a length of 7 - 4 + 1 = 4. A row
    // whose end precedes its start is dropped, which keeps the length at 1 or more.
    for (const TLignePlanning& l : lignes)
        if (l.Cours != 0 && l.Genre == genre && l.Ressource == ressource && l.PlaceFin >= l.PlaceDebut)
            occurrences.push_back({l.Cours, l.PlaceDebut, l.PlaceFin - l.PlaceDebut + 1});
    return occurrences;
}

} // namespace fiche_planning_absences

// Expects the previous grid to be deleted already, and FLignes, FClasses and FParties to describe
// the current day. Columns are the places of the day, rows are the resources.
void TFichePlanningAbsences::CreerGrille()
{
    FGrille = new TGrilleZoom(FPanelGrille);
    FGrille->setObjectName(QStringLiteral("GrillePlanningAbsences"));
    const TypeInfosBase& infos = InfosBase();
    const int32_t d = int32_t(fpa::PlacesParJour());
    // One row per class, each followed by its parts.
    std::vector<std::pair<uint8_t, uint32_t>> lignes;
    // A part related to two of the classes is repeated under each of them, so a resource can own
    // several rows.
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
    FGrille->SetHorzCadreAdjust(TCadreAdjust::caLeft);
    FGrille->SetVertCadreAdjust(TCadreAdjust::caCenter);
    FGrille->SetGrilleOption(TGrilleOption::go_RowSelection);
    FGrille->SetEpaisseurTitreColonnes(26);
    FGrille->SetEpaisseurTitreLignes(LargeurTitresLignes());
    FGrille->SetMargeDroite(4);
    FGrille->SetTitreLignesTransparent(true);
    FGrille->SetTitreColonnesTransparent(true);
    // The grid's number is one above the index used here: row 1 is entry 0 of FLignesGrille. The
    // column titles follow the same shift.
    FGrille->OnDrawLabelTitreLigne = [this](QObject*, QPainter& p, QRect& r, int32_t i, bool, bool& fait) {
        DessinerTitreLigne(p, r, i - 1, fait);
    };
    FGrille->OnDrawLabelTitreColonne = [this](QObject*, QPainter& p, QRect& r, int32_t i, bool, bool& fait) {
        DessinerTitreColonne(p, r, i - 1, fait);
    };
    // A title at each place whose start the base's grid shows, and the day's end after the last.
    QStringList colonnes;
    // Makes d + 1 titles for d columns: with 20 places, titles 0 to 19 are starts and title 20 is
    // the end of the day. A hidden start gives an empty string rather than no entry, so that title
    // and column indices stay aligned.
    for (int32_t i = 0; i <= d; ++i) {
        if (i == d)
            colonnes << QString::fromStdString(TexteHoraire(GenreHoraireFin, d - 1));
        else
            colonnes << (IndicateurHoraire(GenreHoraireDebut, i, IndicateurVisibleGrille) ? QString::fromStdString(TexteHoraire(GenreHoraireDebut, i)) : QString());
    }
    FGrille->SetTitreColonnes(colonnes);
    // Kept in the same order as the grid's rows, since DessinerTitreLigne finds the resource of a
    // row by its index here.
    FLignesGrille = lignes;
    QStringList titres;
    const double date = DateDuJour();
    for (int32_t i = 0; i < n; ++i) {
        const auto [genre, ressource] = lignes[size_t(i)];
        FGrille->FixerTypeJournee(i, GenreVersTypeGrille(genre));
        FGrille->FixerRessourceJournee(i, ressource);
        // The same first place as in DateDuJour; the two must agree for the row to show the day
        // whose date it is given below.
        FGrille->ChangerValeurJournee(i, uint32_t(JourPlanning() * d));
        // The callback set here copies the genre and the resource, because the loop's variables
        // are gone when it runs, but reads FLignes through the window at the time of the call.
        if (TVokJourneeRessource* j = FGrille->Journee(i)) {
            j->FixerModeDate(1);
            j->FixerDate(date);
            // The row shows the occurrences an absence takes away, not the whole day.
            j->OccurrencesImposees = [this, genre = genre, ressource = ressource] {
                return fpa::OccurrencesDeLaLigne(FLignes, genre, ressource);
            };
        }
        titres << QString::fromStdString(genre == GenreRessource::Classe ? NomClasse(ressource)
                                                                        : NomPartie(ressource, 0));
    }
    FGrille->SetTitreLignes(titres);
    // Comes once each row has its resource, its date and its source of occurrences.
    FGrille->RecalculerJournees();
    FGrille->show();
}

// From 110 to 250 pixels, as the step is held between 0 and 7; step 3 gives 170. Disposer and
// CreerGrille both use it, which keeps the headings above the grid aligned with its row titles.
int32_t TFichePlanningAbsences::LargeurTitresLignes() const
{
    return 110 + 20 * std::clamp<int32_t>(FTailles.EtapeLargeur, 0, 7);
}

// The part of the row title kept for the head count, from 34 to 62 pixels; step 3 gives 46,
// leaving 124 of the 170 for the name.
int32_t TFichePlanningAbsences::LargeurEffectif() const
{
    return 34 + 4 * std::clamp<int32_t>(FTailles.EtapeLargeur, 0, 7);
}

// An index outside FLignesGrille paints nothing and is reported through dessine as not drawn.
void TFichePlanningAbsences::DessinerTitreLigne(QPainter& peintre, QRect& rect, int32_t indice, bool& dessine)
{
    dessine = indice >= 0 && indice < int32_t(FLignesGrille.size());
    if (!dessine)
        return;
    const uint8_t genre = FLignesGrille[size_t(indice)].first;
    const uint32_t ressource = FLignesGrille[size_t(indice)].second;
    peintre.fillRect(rect, QCouleur(CouleurTitresLignes()));
    const int32_t effectif = LargeurEffectif();
    const QRect nom(rect.left(), rect.top(), std::max(rect.width() - effectif, 0), rect.height());
    // QRect's right edge is the last pixel inside, hence the + 1: for a title from 0 to 169 and a
    // count of 46, the name covers 0 to 123 and the count starts at 124.
    const QRect droite(rect.right() - effectif + 1, rect.top(), effectif, rect.height());
    QFont police = peintre.font();
    peintre.setPen(QCouleur(clBlack));
    QString texte, compte;
    int32_t retrait = 4;
    // A part is set apart from its class by italics, a deeper indent and the name of its partition
    // in angle brackets.
    if (genre == GenreRessource::Partie) {
        police.setItalic(true);
        texte = QString::fromStdString("<" + NomPartition(PartitionDePartie(ressource)) + "> " + NomPartie(ressource, 0));
        compte = QString::fromStdString("(" + TexteEffectifPartie(ressource) + ")");
        retrait = 10;
    } else {
        // Bold when the parts are shown, or when a course lost here is not one of the class itself.
        const bool horsClasse = std::any_of(FLignes.begin(), FLignes.end(), [&](const TLignePlanning& l) {
            return l.Genre == GenreRessource::Classe && l.Ressource == ressource && l.HorsClasse;
        });
        police.setBold(fpa::PartiesSeparees() || horsClasse);
        texte = QString::fromStdString(NomClasse(ressource));
        compte = QString::fromStdString("(" + TexteEffectifClasse(ressource) + ")");
    }
    peintre.setFont(police);
    peintre.drawText(nom.adjusted(retrait, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     peintre.fontMetrics().elidedText(texte, Qt::ElideRight, std::max(nom.width() - retrait, 0)));
    // The count is drawn in the plain font, whatever style the name needed.
    police.setItalic(false);
    police.setBold(false);
    peintre.setFont(police);
    peintre.drawText(droite, Qt::AlignCenter | Qt::TextSingleLine, compte);
    // The rows share their edges: a row but the first shown starts one pixel higher.
    QRect cadre = rect;
    if (FGrille != nullptr && indice > FGrille->PremiereLigneVisible())
        cadre.adjust(0, -1, 0, 0);
    DessinerCadre3D(peintre, cadre, QCouleur(clBtnHighlight), QCouleur(clBtnShadow), 1);
}

void TFichePlanningAbsences::DessinerTitreColonne(QPainter& peintre, QRect& rect, int32_t indice, bool& dessine)
{
    // Without a grid the list of titles is empty and the tests below draw nothing; decltype does
    // not evaluate its operand, so the null pointer is not followed there.
    const auto& titres = FGrille != nullptr ? FGrille->CadreColonnes()->Titres() : decltype(FGrille->CadreColonnes()->Titres()){};
    const QString texte =
        indice >= 0 && indice < int32_t(titres.size()) ? titres[size_t(indice)].Texte : QString();
    const int32_t colonnes = FGrille != nullptr ? FGrille->ColCount() : 0;
    // Set even when the title is empty, so a place with a hidden start is reported as drawn too.
    dessine = true;
    peintre.setPen(QCouleur(clBlack));
    const int32_t largeur = rect.width();
    QRect r = rect;
    if (!texte.isEmpty()) {
        // A title wider than its column spreads over both sides.
        const int32_t exces = peintre.fontMetrics().horizontalAdvance(texte) + 4 - largeur;
        // A text of 36 pixels in a column of 20 exceeds it by 36 + 4 - 20 = 20, so the rectangle
        // grows by 11 on each side; the shift by half a column below then centres it on the
        // column's left edge.
        if (exces > 0)
            r.adjust(-exces / 2 - 1, 0, exces / 2 + 1, 0);
        // The first column has no neighbour on its left, so its title starts at its own edge and
        // overflows only to the right.
        if (indice == 0)
            peintre.drawText(rect.adjusted(1, 0, exces > 0 ? exces : 0, 0), Qt::AlignLeft | Qt::AlignVCenter, texte);
        else
            // Centred on the boundary between this column and the previous one.
            peintre.drawText(r.translated(-largeur / 2, 0), Qt::AlignCenter, texte);
    }
    // The end of the day at the right edge of the last column.
    if (indice == colonnes - 1 && colonnes < int32_t(titres.size()) && !titres[size_t(colonnes)].Texte.isEmpty()) {
        // This title has no column of its own, being one past the last index, so it is drawn
        // inside the last column in addition to that column's own title.
        const QString fin = titres[size_t(colonnes)].Texte;
        const int32_t w = peintre.fontMetrics().horizontalAdvance(fin) + 2;
        peintre.drawText(QRect(rect.right() - w, rect.top(), w, rect.height()), Qt::AlignRight | Qt::AlignVCenter, fin);
    }
}

// The value 0 counts as no colour at both steps: the window's own colour comes first, then the
// skin's, then clBtnFace.
TColor TFichePlanningAbsences::CouleurTitresLignes() const
{
    // Black at creation: the skin's first colour stands for it.
    if (FCouleurTitresLignes != 0)
        return FCouleurTitresLignes;
    const TColor skin = PremiereCouleurSkin(ObjetAffichage());
    return skin != 0 ? skin : clBtnFace;
}

void InscrireFichePlanningAbsences()
{
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFichePlanningAbsences", [] { return std::make_unique<TFichePlanningAbsences>(); });
    // The hook answers whether a course is kept for a resource. It refuses nothing while the
    // planning is inactive or for a resource other than a class or a part; otherwise course,
    // resource and genre must all match one of the window's rows.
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
