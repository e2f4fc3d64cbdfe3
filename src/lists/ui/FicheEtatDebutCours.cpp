/*
 * Shows how a day's lessons start, for a chosen date and range of slots, sorted by room or by
 * teacher. The controls write into the choice held by ChoixEtatDebutCours, then ActualiserEx
 * builds the rows in the shared ContenuEtatDebutCours, which the list's drawing callbacks read one
 * current row at a time. AppliquerColonnes orders and sizes the columns for the sort, then calls
 * Disposer to place everything. The choice must be normalised before the slot boxes are filled,
 * and the content built before the columns are applied.
 */
#include "lists/ui/FicheEtatDebutCours.h"

#include "lists/ui/FicPiecesFenetres.h"
#include "lists/EtatDebutCours.h"

#include "controls/buttons/QxRadioButton.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/DateUtils.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/JoursFeries.h"
#include "model/records/JoursOuvres.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>

namespace fiche_etat_debut_cours {

QPointer<TFormAffichageVOK> Instance;

// The constructor indexes this table with the ColonneEtatDebutCours values, so the entries must
// keep that order. IndiceLargeur reaches only the first seven widths; the last two numbers are the
// column's places in the two sorts, with the time first in both.
constexpr std::array<TColonneEtatDebutCours, 4> Colonnes = {{
    {"ColEtatDebutCoursHeure", {80, 100, 110, 120, 130, 140, 150, 0, 0, 120}, 1, 1},
    {"ColEtatDebutCoursSite", {100, 110, 120, 130, 140, 150, 160, 0, 0, 120}, 2, 4},
    {"ColEtatDebutCoursSalles", {120, 150, 180, 200, 225, 250, 275, 0, 0, 200}, 3, 3},
    {"ColEtatDebutCoursProfesseur", {120, 150, 180, 200, 225, 250, 275, 0, 0, 200}, 4, 2},
}};

// Slots count from 0: 10 places a day give 9. A base with no places gives 0 and not -1, so the
// range always has one slot.
int32_t DernierCreneau() { return std::max<int32_t>(0, InfosBase().NombrePlacesParJour - 1); }

bool PlusieursSites() { return InfosBase().ParametresSites.ModeSites != 0; }

// Turns the width step into a table index and clamps it: step 3 gives 2, step 0 gives 0 and step 9
// gives 6.
size_t IndiceLargeur(const TypeTailleAffichage& t) { return static_cast<size_t>(std::clamp<int32_t>(t.EtapeLargeur, 1, 7) - 1); }

void DessinerCellule(TVokStringList* liste, int32_t colonne, QRect& rect)
{
    QPainter* p = liste->Canvas();
    const TLigneEtatDebutCours* ligne = ContenuEtatDebutCours().LigneCourante();
    // Leaving before the save keeps save and restore paired; there is no current row once the
    // content is empty.
    if (p == nullptr || ligne == nullptr)
        return;
    p->save();
    QFont police = p->font();
    namespace G = GenreLigneEtatDebutCours;
    if (ligne->Genre == G::Creneau) {
        police.setBold(true);
        p->setBrush(QCouleur(TQxSkinListe::CouleurNiveauListe(liste, 1, 2)));
    } else if (ligne->Genre == G::Site && colonne != ColonneEtatDebutCours::Heure) {
        // On a site row the time column keeps the plain background, so the site's band starts
        // beside it.
        police.setBold(true);
        p->setBrush(QCouleur(TQxSkinListe::CouleurNiveauListe(liste, 2, 2)));
    } else {
        p->setBrush(QCouleur(TQxSkinListe::CouleurFondListe(liste)));
    }
    p->setFont(police);
    DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(ContenuEtatDebutCours().TexteCellule(colonne)),
                         DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS);
    p->restore();
}

void DessinerTitre(TVokStringList* liste, int32_t colonne, QRect& rect)
{
    QPainter* p = PinceauGras(liste);
    if (p == nullptr)
        return;
    // Titles are found by the shown position, because the sort moves the columns; cells instead
    // receive the fixed column index captured at creation.
    const std::string nom = liste->NomColonne(liste->ColonneVisible(colonne + 1));
    EcrireTexteCellule(*p, rect, 3, 2, QString::fromStdString(TitreColonneEtatDebutCours(nom)),
                       DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS);
    p->restore();
}

} // namespace fiche_etat_debut_cours
namespace fedc = fiche_etat_debut_cours;

TChoixEtatDebutCours& ChoixEtatDebutCours()
{
    // Lives as long as the program, so a sheet opened again starts from the last day and slots
    // chosen.
    static TChoixEtatDebutCours choix;
    return choix;
}

const std::array<TColonneEtatDebutCours, 4>& ColonnesEtatDebutCours() { return fedc::Colonnes; }

TFicheEtatDebutCours* FicheEtatDebutCours() { return qobject_cast<TFicheEtatDebutCours*>(fedc::Instance.data()); }

TFicheEtatDebutCours::TFicheEtatDebutCours(QWidget* parent)
    : TFicheAffichagePanneau(&fedc::Instance, nullptr, QStringLiteral("PanelFenetre"), parent)
{
    FTitre = new TQxSkinPanelTitre(FPanneau);
    FTitre->SetCaption(TexteTraduit("FicAffEtatDebutCoursEtatDeDebutDesCours"));
    FPanelTri = new QWidget(FTitre);
    FPanelTri->setObjectName(QStringLiteral("PanelTri"));
    FRBTriParSalle = new TQxRadioButton(FPanelTri);
    FRBTriParSalle->SetCaption(TexteTraduit("FicAffEtatDebutCoursTrierParSalle"));
    FRBTriParProf = new TQxRadioButton(FPanelTri);
    FRBTriParProf->SetCaption(TexteTraduit("FicAffEtatDebutCoursTrierParProfesseur"));
    FRBTriParSalle->OnClick = [this](QObject*) { RBTriMouseUp(1); };
    FRBTriParProf->OnClick = [this](QObject*) { RBTriMouseUp(2); };

    FPanelDate = PanneauNomme(FPanneau, QStringLiteral("PanelDate"));
    FBtnPrecedent = new TQxbsSkinButton(FPanelDate);
    FBtnPrecedent->SetCaption(TexteTraduit("FicAffEtatDebutCoursJourPrecedent"));
    FChoixDate = new TQxbsSkinDateEdit(FPanelDate);
    FBtnSuivant = new TQxbsSkinButton(FPanelDate);
    FBtnSuivant->SetCaption(TexteTraduit("FicAffEtatDebutCoursJourSuivant"));
    FLabelEntre = new QLabel(TexteTraduit("FicAffEtatDebutCoursEntre"), FPanelDate);
    FComboDebut = new TQxbsSkinComboBox(FPanelDate);
    FLabelEt = new QLabel(TexteTraduit("FicAffEtatDebutCoursEt"), FPanelDate);
    FComboFin = new TQxbsSkinComboBox(FPanelDate);
    // The arrows only move the date by one day; saving the choice and refreshing are left to
    // ChoixDateChange.
    FBtnPrecedent->OnClick = [this](QObject*) { FChoixDate->SetDate(FChoixDate->Date() - 1); };
    FBtnSuivant->OnClick = [this](QObject*) { FChoixDate->SetDate(FChoixDate->Date() + 1); };
    FChoixDate->OnChange = [this](QObject*) { ChoixDateChange(); };
    // Clearing and refilling a box also emits this signal, so FRemplissage is what tells the
    // user's choice from the refill.
    connect(FComboDebut, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!FRemplissage)
            ComboDebutChange();
    });
    connect(FComboFin, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!FRemplissage)
            ComboFinChange();
    });

    FPanelListe = PanneauNomme(FPanneau, QStringLiteral("PanelListeEtatDebutCours"));
    FPanelAucunCours = PanneauNomme(FPanelListe, QStringLiteral("PanelAucunCours"));
    FTexteAucunCours = new QLabel(TexteTraduit("FicAffEtatDebutCoursAucunCours"), FPanelAucunCours);
    FTexteAucunCours->setAlignment(Qt::AlignCenter);
    FTexteAucunCours->setWordWrap(true);
    FListe = new TQxSkinListe(FPanelListe);
    FListe->Liste()->SetFixedCols(0);
    FListe->Liste()->SetFixedRows(1);
    FListe->Liste()->SetVokOptions(SansSelection);
    FListe->SetScrollBars(TScrollStyle::ssVertical);
    // The list calls this before drawing a row, to make it the current one that DessinerCellule
    // reads. Row 0 is the fixed title row, so it is brought to content row 1.
    const auto acceder = [](QObject*, TListCoord cellule) {
        ContenuEtatDebutCours().AccederLigne(static_cast<uint32_t>(std::max(cellule.Y, 1)));
        return false;
    };
    FListe->SurAccederAuPremier = acceder;
    FListe->SurAvancer = acceder;

    FChoixDate->SetMinDate(PremiereDate());
    FChoixDate->SetMaxDate(DerniereDate());
    FTriParSalle = true;
    FRBTriParSalle->SetChecked(true);
    FRBTriParProf->SetChecked(false);
    // The kept choice may date from other limits; the date control and the slot boxes below need
    // it within range.
    NormaliserChoix();
    // Set without its event: ChoixDateChange would refresh a list that does not have its columns
    // yet.
    FChoixDate->FixerDateSansEvenement(ChoixEtatDebutCours().Date);
    RemplirCombosCreneaux();
    ActiverBoutons();

    // The list's own columns, in their order of creation; their place comes with AppliquerColonnes.
    FListe->hide();
    FListe->SupprimerColonnes();
    const struct {
        int32_t Indice, Largeur;
        const char* Conseil;
    } creees[] = {{ColonneEtatDebutCours::Salles, 92, "FicAffEtatDebutCoursHintSalle"},
                  {ColonneEtatDebutCours::Site, 52, "FicAffEtatDebutCoursHintSite"},
                  {ColonneEtatDebutCours::Heure, 42, "FicAffEtatDebutCoursHintHeure"},
                  {ColonneEtatDebutCours::Professeur, 92, "FicAffEtatDebutCoursHintProfesseur"}};
    for (const auto& c : creees) {
        // Copied so that the drawing callback holds its own value; it outlives this loop and the
        // local table.
        const int32_t indice = c.Indice;
        FListe->AjouterColonne(
            fedc::Colonnes[size_t(indice)].Nom, c.Largeur,
            [](TVokStringList* l, int32_t colonne, int32_t, QRect& rect, TListVokDrawState) {
                fedc::DessinerTitre(l, colonne, rect);
            },
            nullptr,
            [indice](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
                fedc::DessinerCellule(l, indice, rect);
            },
            nullptr, TraduireCle(c.Conseil));
    }
    // AppliquerColonnes reads the site option from the built content, so the build comes first.
    // The second call is still needed, since ActualiserEx applies the columns only when that
    // option changes.
    ActualiserEx(true);
    AppliquerColonnes();
}

TFicheEtatDebutCours::~TFicheEtatDebutCours()
{
    // This runs before the base destructor clears Instance, so the test still recognises the
    // current sheet. A replaced sheet must not free the content its successor uses.
    if (fedc::Instance == this)
        ContenuEtatDebutCours().Liberer();
}

// ---- Display operations

void TFicheEtatDebutCours::Entrer() { AppliquerColonnes(); }

void TFicheEtatDebutCours::Sortir() { ContenuEtatDebutCours().Liberer(); }

void TFicheEtatDebutCours::Actualiser(int32_t) { ActualiserEx(true); }

// ---- The choice of day and slots

void TFicheEtatDebutCours::NormaliserChoix()
{
    TChoixEtatDebutCours& c = ChoixEtatDebutCours();
    // Date 0 means that no day has been chosen yet.
    if (c.Date == 0)
        c.Date = Today();
    // Days are whole numbers and the time is the fraction: 45000.75 becomes 45000, which can then
    // be compared with the year's limits.
    c.Date = std::floor(c.Date);
    if (c.Date > std::floor(DerniereDate()))
        c.Date = std::floor(DerniereDate());
    if (c.Date <= std::floor(PremiereDate()))
        c.Date = std::floor(PremiereDate());
    const int32_t dernier = fedc::DernierCreneau();
    // A start outside the day goes back to the first slot and an end outside it to the last, so -1
    // for both gives the whole day.
    if (c.CreneauDebut < 0 || c.CreneauDebut > dernier)
        c.CreneauDebut = 0;
    if (c.CreneauFin < 0 || c.CreneauFin > dernier)
        c.CreneauFin = dernier;
    // A range kept from a base of longer days stays a range.
    if (c.CreneauFin < c.CreneauDebut)
        c.CreneauFin = c.CreneauDebut;
}

void TFicheEtatDebutCours::RemplirCombosCreneaux()
{
    const TChoixEtatDebutCours& c = ChoixEtatDebutCours();
    FRemplissage = true;
    FComboDebut->clear();
    FComboFin->clear();
    // The start box stops at the chosen end and the end box begins at the chosen start, so neither
    // can reverse the range. With 10 slots and a range of 2 to 5, the start box lists 0 to 5 and
    // the end box 2 to 9.
    for (int32_t creneau = 0; creneau <= c.CreneauFin; ++creneau)
        FComboDebut->addItem(QString::fromStdString(TexteHoraire(GenreHoraireDebut, creneau)));
    FComboDebut->setCurrentIndex(c.CreneauDebut);
    for (int32_t creneau = c.CreneauDebut; creneau <= fedc::DernierCreneau(); ++creneau)
        FComboFin->addItem(QString::fromStdString(TexteHoraire(GenreHoraireDebut, creneau)));
    // The end box begins at the start slot, so its index is an offset: a range of 2 to 5 selects
    // index 3.
    FComboFin->setCurrentIndex(c.CreneauFin - c.CreneauDebut);
    FRemplissage = false;
}

void TFicheEtatDebutCours::ComboDebutChange()
{
    if (FComboDebut->currentIndex() < 0)
        return;
    // The start box begins at slot 0, so its index is the slot itself. The refill that follows
    // moves the beginning of the end box.
    ChoixEtatDebutCours().CreneauDebut = FComboDebut->currentIndex();
    RemplirCombosCreneaux();
    ActualiserEx(true);
}

void TFicheEtatDebutCours::ComboFinChange()
{
    if (FComboFin->currentIndex() < 0)
        return;
    // The reverse of the offset used when filling: index 4 with a start of 2 is slot 6.
    ChoixEtatDebutCours().CreneauFin = FComboFin->currentIndex() + ChoixEtatDebutCours().CreneauDebut;
    RemplirCombosCreneaux();
    ActualiserEx(true);
}

void TFicheEtatDebutCours::ActiverBoutons()
{
    const double jour = std::floor(FChoixDate->Date());
    // Compared by whole days, so a time of day cannot leave an arrow enabled on the last or first
    // day.
    FBtnSuivant->setEnabled(jour < std::floor(FChoixDate->MaxDate()));
    FBtnPrecedent->setEnabled(jour > std::floor(FChoixDate->MinDate()));
}

void TFicheEtatDebutCours::ChoixDateChange()
{
    const double date = FChoixDate->Date();
    if (date == 0)
        return; // a date still being typed
    ChoixEtatDebutCours().Date = std::floor(date);
    ActiverBoutons();
    ActualiserEx(true);
}

void TFicheEtatDebutCours::DatesAnneeScolaireChangees()
{
    // The new limits go in first because the clamping below reads them back from the control.
    FChoixDate->SetMinDate(PremiereDate());
    FChoixDate->SetMaxDate(DerniereDate());
    // An empty date field gives 0; the last day chosen is used instead.
    double date = std::floor(FChoixDate->Date() != 0 ? FChoixDate->Date() : ChoixEtatDebutCours().Date);
    date = std::min(date, std::floor(FChoixDate->MaxDate()));
    date = std::max(date, std::floor(FChoixDate->MinDate()));
    ChoixEtatDebutCours().Date = date;
    // The event is held back, so ChoixDateChange does not run and the arrows have to be updated
    // here.
    FChoixDate->FixerDateSansEvenement(date);
    ActiverBoutons();
}

// ---- Sort and refresh

void TFicheEtatDebutCours::RBTriMouseUp(int32_t tag)
{
    // Another tag leaves the sort as it is; both buttons are then set from FTriParSalle, so
    // exactly one is checked.
    if (tag == 1)
        FTriParSalle = true;
    else if (tag == 2)
        FTriParSalle = false;
    FRBTriParSalle->SetChecked(FTriParSalle);
    FRBTriParProf->SetChecked(!FTriParSalle);
    AppliquerColonnes();
    ActualiserEx(false);
}

void TFicheEtatDebutCours::ActualiserEx(bool complet)
{
    TEtatDebutCours& contenu = ContenuEtatDebutCours();
    const TChoixEtatDebutCours& c = ChoixEtatDebutCours();
    // The rows are kept only when neither the day nor the sort has changed, as when the active
    // sort is clicked again. The slots are not compared, so a change of slots has to ask for a
    // complete refresh.
    const bool garder = !complet && std::floor(FChoixDate->Date()) == contenu.Date() &&
                        contenu.TriParSalle() == FTriParSalle;
    // Read before the build, which receives the option anew, so that the two values can be
    // compared afterwards.
    const bool sites = contenu.PlusieursSites();
    if (garder)
        contenu.Actualiser();
    else
        contenu.Construire(c.CreneauDebut, c.CreneauFin, ModeEtatDebutCours::SansAnonymes, fedc::PlusieursSites(),
                           FTriParSalle, c.Date);
    const uint32_t n = contenu.NombreLignes();
    if (n > 0) {
        FListe->InitialiserLignes(static_cast<int32_t>(n), 0, 0);
        FListe->show();
        FPanelAucunCours->hide();
    } else {
        FListe->hide();
        const double jour = contenu.Date();
        // The holiday test comes first, so a holiday falling on a working weekday is announced as
        // a holiday and not as a day without lessons.
        const char* cle = EstJourFerie(jour)                                   ? "WinAffEtatDebutCoursJoursFerie"
                          : ValeurJourDeDate(JoursOuvresDeBase(-1), jour) != 0 ? "FicAffEtatDebutCoursAucunCours"
                                                                               : "WinAffEtatDebutCoursJourNonOuvré";
        FTexteAucunCours->setText(TexteTraduit(cle));
        FPanelAucunCours->show();
    }
    FPanelTri->setVisible(n > 0);
    // The site column follows the option the rows were built with.
    if (sites != contenu.PlusieursSites())
        AppliquerColonnes();
    FListe->Liste()->update();
}

// ---- Columns and layout

void TFicheEtatDebutCours::AppliquerColonnes()
{
    // isHidden tells the list's own state; isVisible would also be false while a parent is not
    // shown, and the list would then stay hidden.
    const bool visible = !FListe->isHidden();
    FListe->hide();
    const size_t l = fedc::IndiceLargeur(Tailles());
    for (const TColonneEtatDebutCours& c : fedc::Colonnes) {
        FListe->AffecterLargeurColonneNommee(c.Nom, static_cast<int32_t>(c.Largeurs[l]));
        // The same columns serve both sorts; only their places change.
        FListe->DeplacerColonne(c.Nom, FTriParSalle ? c.PositionParSalle : c.PositionParProfesseur);
        const bool autorisee = std::string_view(c.Nom) != "ColEtatDebutCoursSite" ||
                               ContenuEtatDebutCours().PlusieursSites();
        FListe->AutoriserColonne(c.Nom, autorisee);
        FListe->AfficherColonne(c.Nom, FListe->ColonneNommeeEstAutorisee(c.Nom));
    }
    // Restored before Disposer, which reads and restores this state in its own turn.
    FListe->setVisible(visible);
    Disposer();
}

void TFicheEtatDebutCours::AppliquerTailles()
{
    const TypeTailleAffichage& t = Tailles();
    QFont police = FListe->font();
    // The floors keep the list readable when the steps are very small; Qt also refuses a point
    // size of 0 or less.
    police.setPointSize(std::max<int32_t>(6, t.TaillePolice));
    FListe->setFont(police);
    const size_t l = fedc::IndiceLargeur(t);
    for (const TColonneEtatDebutCours& c : fedc::Colonnes)
        FListe->AffecterLargeurColonneNommee(c.Nom, static_cast<int32_t>(c.Largeurs[l]));
    FListe->Liste()->SetDefaultRowHeight(std::max<int32_t>(16, t.HauteurLigne));
}

void TFicheEtatDebutCours::Disposer()
{
    const bool visible = !FListe->isHidden();
    FListe->hide();
    // The column widths must be set before LargeurNecessaire adds up what the list needs.
    AppliquerTailles();
    const int32_t largeurFenetre = FPanneau->width();
    const int32_t besoin = FListe->LargeurNecessaire();
    // Columns needing 480 in a window of 900 give 480; a need of 0 takes the whole window.
    const int32_t largeur = besoin > 0 ? std::min(largeurFenetre, besoin) : largeurFenetre;
    FListe->setVisible(visible);

    const int32_t hauteurTitre = std::max(FTitre->sizeHint().height(), 22);
    // The title and the date bar keep minimum widths of 300 and 560, so a narrow list does not cut
    // off their controls.
    FTitre->setGeometry(0, 0, std::max(largeur, 300), hauteurTitre);
    const int32_t texte = FTitre->fontMetrics().horizontalAdvance(FTitre->Caption()) + 30;
    // The sort buttons take what the caption leaves: a title 480 wide with a caption of 200 puts
    // them at 235 with 245 pixels, that is 117 for each button and 10 between them.
    FPanelTri->setGeometry(texte + 5, 0, std::max(0, FTitre->width() - texte - 5), hauteurTitre);
    const int32_t largeurRB = std::max(0, (FPanelTri->width() - 10) / 2);
    FRBTriParSalle->setGeometry(0, 2, largeurRB, hauteurTitre - 4);
    FRBTriParProf->setGeometry(largeurRB + 10, 2, largeurRB, hauteurTitre - 4);

    const int32_t hauteurDate = 28;
    FPanelDate->setGeometry(0, hauteurTitre + 5, std::max(largeur, 560), hauteurDate);
    int32_t x = 10;
    // Each call moves x past the control and a gap of 5, so the order of the calls is the order on
    // screen: a first button 90 wide at 10 puts the date at 105. Heights are held to 24 in the 28
    // pixel bar.
    const auto placer = [&](QWidget* w, int32_t largeurW) {
        const int32_t h = std::min(hauteurDate - 4, std::max(w->sizeHint().height(), 20));
        w->setGeometry(x, (hauteurDate - h) / 2, largeurW, h);
        x += largeurW + 5;
    };
    placer(FBtnPrecedent, std::max(FBtnPrecedent->sizeHint().width(), 90));
    placer(FChoixDate, 90);
    placer(FBtnSuivant, std::max(FBtnSuivant->sizeHint().width(), 90));
    placer(FLabelEntre, FLabelEntre->sizeHint().width());
    placer(FComboDebut, 70);
    placer(FLabelEt, FLabelEt->sizeHint().width());
    placer(FComboFin, 70);

    // QRect::bottom is the last row inside the rectangle, hence the + 1 before the gap of 10: a
    // title 22 high puts the bar at 27 and the list panel at 65.
    const int32_t haut = FPanelDate->geometry().bottom() + 1 + 10;
    FPanelListe->setGeometry(0, haut, largeurFenetre, std::max(0, FPanneau->height() - haut));
    const int32_t b = FPanelListe->BorderWidth();
    FListe->setGeometry(b, b, largeur, std::max(0, FPanelListe->height() - 2 * b - 2));
    // Takes its height from the list, so the list must be placed first.
    FPanelAucunCours->setGeometry(10 * b, 10 * b, std::max(largeur, 300), FListe->height());
    FTexteAucunCours->setGeometry(0, 0, FPanelAucunCours->width(), std::min(FPanelAucunCours->height(), 60));
}

void InscrireFicheEtatDebutCours()
{
    // The factory builds a new sheet at each call, and its base constructor puts it in the place
    // of the previous one.
    InscrireClasseAffichage("TFicheEtatDebutCours", [] { return std::make_unique<TFicheEtatDebutCours>(); });
}
