/*
 * Supervises the published HTML timetables: it lists the files of each category, shows which are
 * out of date, and deletes, republishes or opens them. InventorierCategorie refreshes a shared
 * table, Compter derives the totals from it, and Trier copies the rows of the current category and
 * filter into FLignes, which the list draws from. Actions on the selection work from these copies
 * and end with RafraichirCategorie, so that counts, rows and buttons agree again. One panel of
 * controls serves all the tabs and moves to the page being shown. A publication made elsewhere
 * reaches the open window through a hook and Instance.
 */
#include "publication/ui/FicHTML.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/dialogs/QxSkinCadreEditeur.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/ApresChargement.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicheListeGenre.h"
#include "model/calendar/Periodes.h"
#include "printing/DefinitionsImpression.h"
#include "publication/SiteHTML.h"
#include "publication/gfx/WinGestionHTML.h"
#include "publication/ui/ControlesPublication.h"
#include "settings/InfosBase.h"
#include "settings/ui/FicParametresPrincipale.h"

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtGui/QPainter>
#include <QtGui/QShowEvent>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <string>
#include <tuple>

namespace fic_html {
namespace {

namespace CP = CategoriePublication;

// The tabs in their order, by category.
constexpr std::array<uint8_t, 5> CategorieDOnglet = {CP::Professeurs, CP::Classes, CP::Eleves, CP::Salles,
                                                     CP::SessionsConseil};
// In the order of CategorieDOnglet, so both tables must change together. The students' position,
// 2, is also written out in the constructor and in ChoisirCategorie.
constexpr std::array<const char*, 5> ClesOnglets = {"WinConstProfesseurs", "WinConstClasses", "WinConstEleves",
                                                    "WinConstSalles", "FicHtmlConseils"};
// By category.
constexpr std::array<const char*, 5> ClesResume = {"FicHTMLProfesseurs", "FicHTMLClasses", "FicHTMLSalles",
                                                   "FicHTMLEleves", "FicHTMLSessions"};
// By category, not by tab: students and rooms stand in the opposite order here, so a tab index
// must first go through CategorieDOnglet.
constexpr std::array<const char*, 5> ClesTitreNom = {"FicHTML_RS_TitreNom_Prof", "FicHTML_RS_TitreNom_Classe",
                                                     "FicHTML_RS_TitreNom_Salle", "FicHTML_RS_TitreNom_Eleve",
                                                     "FicHTML_RS_TitreNom_Session"};

struct TColonne {
    const char* Nom;
    int32_t Largeur;
};
// These names also serve as keys: CleDeTri, the default sorts and the hiding of the period column
// compare them as text. A column renamed only here would get a constant sort key and no longer
// sort.
constexpr std::array<TColonne, 5> Colonnes = {{{"DateG", 130}, {"Nom", 220}, {"Periode", 220}, {"DateD", 90}, {"DateF", 90}}};
constexpr int32_t GenreInformation = 3;

std::string NomFichier(const TFichierPublie& f)
{
    return cadre::LireTexte(&f, offsetof(TFichierPublie, NomFichier), sizeof f.NomFichier);
}
std::string Nom(const TFichierPublie& f) { return cadre::LireTexte(&f, offsetof(TFichierPublie, Nom), sizeof f.Nom); }

// The full-year period's record, the current period left where it was; 0 when none.
uint32_t PeriodeAnneeComplete()
{
    if (HandlePeriodes() == nullptr)
        return 0;
    // The search moves the current period; the guard puts it back on leaving, after the result has
    // been read.
    XiPositionGuard garde(HandlePeriodes());
    return ChercherPeriodeAnneeComplete() ? PeriodeCourante() : 0;
}

std::string TextePeriode(const TFichierPublie& f, uint32_t anneeComplete)
{
    if (f.Type == TypePublication::EmploiSemaine)
        return TraduireCle("FicHTMLVOKAlaSemaine");
    // A zero period is ruled out before the comparison below, because anneeComplete is also 0 when
    // no full-year period exists and the two would match.
    if (f.Type != TypePublication::EmploiPeriode || f.Periode == 0)
        return "";
    if (f.Periode == anneeComplete)
        return TraduireCle("FicHTMLAnneeComplete");
    return LibellePeriode(f.Periode);
}

// The text of a sort column: names and periods by their text, dates by their value, the newest file first.
std::tuple<double, std::string> CleDeTri(const TFichierPublie& f, const std::string& colonne)
{
    if (colonne == "Nom")
        return {0, MajusculesLocales(Nom(f))};
    // Periods sort by their stored position, not by their displayed label.
    if (colonne == "Periode")
        return {double(f.PositionPeriode), ""};
    if (colonne == "DateD")
        return {f.DateDebut, ""};
    if (colonne == "DateF")
        return {f.DateFin, ""};
    // Negated so that an ascending sort puts the newest first: dates 100 and 101 become -100 and
    // -101, and -101 comes first.
    if (colonne == "DateG")
        return {-f.DateFichier, ""};
    return {0, ""};
}

// Takes a copy of what Regenerer needs, so the list of work survives a new inventory or a new
// sort.
TFichierARegenerer ARegenerer(const TFichierPublie& f)
{
    TFichierARegenerer r;
    r.Type = f.Type;
    r.Categorie = f.Categorie;
    r.Genre = f.Genre;
    r.Ressource = f.Ressource;
    r.Semaines = f.Semaines;
    r.Periode = f.Periode;
    r.NomFichier = NomFichier(f);
    return r;
}

void Informer(const std::string& texte)
{
    AfficherMessage(true, texte, "", true, 0, BoutonsMessage::OK, GenreInformation);
}

TQxbsSkinButton* Bouton(QWidget* parent, const char* nom, const char* cle, const QRect& place)
{
    auto* b = PlacerControle<TQxbsSkinButton>(parent, nom, place);
    b->SetCaption(TexteTraduit(cle));
    return b;
}

// The dialog shown, if any.
QPointer<TFicheHTML> Instance;

// The category the main window's current display shows: classes, students, rooms, council sessions, the
// courses by the classes or the rooms their tab was last set on; else the teachers.
uint8_t CategorieCourante()
{
    switch (GenreCourant()) {
    case 3:
        return CP::Classes;
    case 4:
        return CP::Eleves;
    case 6:
        return CP::Salles;
    case 10:
        return CP::SessionsConseil;
    case 7: {
        const auto& onglet = CrochetsDesAffichages().GenreOngletCourant;
        // Without the hook, 255 matches neither the classes nor the rooms and the teachers are
        // chosen.
        const uint8_t genre = onglet ? onglet() : uint8_t(255);
        return genre == 2 ? CP::Classes : genre == 4 ? CP::Salles : CP::Professeurs;
    }
    default:
        return CP::Professeurs;
    }
}

// The students' timetables are supervised where the base manages students in the school-life mode.
bool AvecEleves()
{
    // A missing hook counts as no. The constructor asks once, so the tabs and labels keep that
    // answer for the life of the window.
    const auto& vieScolaire = CrochetsDApresChargement().ModeVieScolaire;
    return InfosBase().GestionEleves && vieScolaire && vieScolaire();
}

// Where a category's label and count stand in the summary: in the tabs' order, three a line.
QPoint PlaceResume(size_t rang)
{
    // Rank 2 stands at (368, 28), and rank 3 starts the second line at (8, 52).
    return {8 + int(rang % 3) * 180, 28 + int(rang / 3) * 24};
}

} // namespace
} // namespace fic_html
namespace fh = fic_html;

TFicheHTML::TFicheHTML(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    setObjectName(QStringLiteral("FicheHTML"));
    SetBorderWidth(3);
    SetCaption(TexteTraduit("FicWebTitre"));
    MettreAJourFichiersImages();
    QWidget* zone = ZoneClient();
    QWidget* fils = PanneauDeControles(zone, "Fils", {8, 8, 744, 84});
    auto* titre = PlacerControle<TQxSkinPanelTitre>(fils, "TitreRecapVokModifies", {0, 0, 744, 22});
    titre->SetCaption(TexteTraduit("FicHTMLTitreRecapitulatif"));
    const bool eleves = fh::AvecEleves();
    for (uint8_t c = 0; c < 5; ++c) {
        // The labels are stored by category but placed by tab, so the category's tab is looked up
        // first. Without students the rooms move from rank 3 to rank 2, the place of the hidden
        // labels, and the council sessions stay at rank 4.
        const size_t onglet = size_t(std::find(fh::CategorieDOnglet.begin(), fh::CategorieDOnglet.end(), c) -
                                     fh::CategorieDOnglet.begin());
        // Without the students, the rooms take their place.
        const QPoint p = fh::PlaceResume(!eleves && c == CategoriePublication::Salles ? onglet - 1 : onglet);
        LabelsCategorie[c] = PlacerControle<QLabel>(fils, fh::ClesResume[c], {p.x(), p.y(), 130, 20});
        LabelsCategorie[c]->setText(TexteTraduit(fh::ClesResume[c]) + QStringLiteral("\u00a0:"));
        LabelsNombre[c] = PlacerControle<QLabel>(fils, "LabelNb", {p.x() + 130, p.y(), 40, 20});
    }
    LabelsCategorie[CategoriePublication::Eleves]->setVisible(eleves);
    LabelsNombre[CategoriePublication::Eleves]->setVisible(eleves);
    BtnMajTousLesVoks = fh::Bouton(fils, "BtnMajTousLesVoks", "FicHTMLMajTousVokModifies", {544, 52, 200, 26});
    BtnMajTousLesVoks->OnClick = [this](QObject*) { BtnMajTousLesVoksClick(); };

    PageControl = PlacerControle<TQxbsSkinPageControl>(zone, "PageControl", {8, 100, 744, 380});
    for (const char* cle : fh::ClesOnglets)
        PageControl->addTab(new QWidget, TexteTraduit(cle));
    PageControl->setTabVisible(2, eleves);
    // Built once on the first page; PageControlChange moves it to the page shown, so its controls
    // must not assume a fixed parent.
    PanelRessource = PanneauDeControles(PageControl->widget(0), "PanelRessource", {0, 0, 740, 350});
    TitreListeEmplois = PlacerControle<TQxSkinPanelTitre>(PanelRessource, "TitreListeEmplois", {4, 4, 732, 24});
    CheckBoxQueModifies = PlacerControle<TQxSkinCheckBox>(PanelRessource, "CheckBoxQueModifies", {300, 30, 200, 20});
    CheckBoxQueAJour = PlacerControle<TQxSkinCheckBox>(PanelRessource, "CheckBoxQueAJour", {510, 30, 200, 20});
    for (TQxSkinCheckBox* b : {CheckBoxQueModifies, CheckBoxQueAJour}) {
        // The boxes are ticked before their handler is attached, since CheckBoxClick uses the
        // list, which is created further down.
        b->SetChecked(true);
        b->OnClick = [this, b](QObject*) { CheckBoxClick(b); };
    }
    ListeEmplois = PlacerControle<TQxSkinListe>(PanelRessource, "ListeEmplois", {4, 54, 732, 256});
    BtnSupprimerSelection = fh::Bouton(PanelRessource, "BtnSupprimerSelection", "FicHTMLSupprimerLaSelection", {4, 316, 200, 26});
    BtnSupprimerSelection->OnClick = [this](QObject*) { BtnSupprimerSelectionClick(); };
    BtnGenererSelection = fh::Bouton(PanelRessource, "BtnGenererSelection", "FicHTMLMajSelection", {212, 316, 200, 26});
    BtnGenererSelection->OnClick = [this](QObject*) { BtnGenererSelectionClick(); };

    BtnRepertoire = fh::Bouton(zone, "BtnRepertoire", "FicHtmlParametre", {8, 488, 200, 26});
    BtnRepertoire->OnClick = [this](QObject*) { BtnRepertoireClick(); };
    BtnVisualiser = fh::Bouton(zone, "BtnVisualiser", "FicWebVisualiser", {444, 488, 150, 26});
    BtnVisualiser->OnClick = [this](QObject*) { BtnVisualiserClick(); };
    BtnFermer = fh::Bouton(zone, "BtnFermer", "FicWebFermer", {602, 488, 150, 26});
    DonnerRoleDialogue(*BtnFermer, TBoutonDialogue::Fermer);
    SetClientWidth(760);
    SetClientHeight(522);
    PreparerColonnes();
    // Connected only now: QTabWidget also emits currentChanged when its first tab is added, and
    // PageControlChange needs the panel and the list.
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { PageControlChange(); });
    InventorierTout();
    // Set last, so that the publication hook never finds a half-built window. The QPointer becomes
    // null by itself when the window is destroyed.
    fh::Instance = this;
}

// The inventory table is shared and lasts only as long as the window needs it, hence the null
// tests wherever it is read.
TFicheHTML::~TFicheHTML() { LibererInventaire(); }

void TFicheHTML::Actualiser()
{
    // The full inventory updates the counts of the five categories but not the rows, captions or
    // buttons, which the second call rebuilds.
    InventorierTout();
    RafraichirCategorie();
}

void TFicheHTML::PreparerColonnes()
{
    TVokStringList& l = *ListeEmplois->Liste();
    l.SetVokOptions(AvecMultiSelec | AvecSuppression);
    ListeEmplois->SupprimerColonnes();
    for (size_t i = 0; i < fh::Colonnes.size(); ++i) {
        // Captured by value, because the drawing functions run long after the loop has ended.
        const int32_t colonne = int32_t(i);
        ListeEmplois->AjouterColonne(
            fh::Colonnes[i].Nom, fh::Colonnes[i].Largeur,
            [this, colonne](TVokStringList* liste, int32_t, int32_t, QRect& rect, TListVokDrawState) {
                static constexpr const char* Titres[] = {"FicWebCreation", nullptr, "FicHTMLTitrePeriode", "FicWebDu",
                                                         "FicWebAu"};
                // The name column has no fixed title: it is looked up while drawing, so it follows
                // the tab without the columns being rebuilt.
                DessinerTitreFixeFicheListe(liste, colonne == 1 ? fh::ClesTitreNom[FCategorie] : Titres[colonne], rect);
            },
            nullptr,
            [this, colonne](TVokStringList* liste, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
                DessinerCellule(colonne, liste, ligne, rect);
            },
            nullptr, "");
    }
    l.SetFixedCols(0);
    // Row 0 holds the titles, so file i of FLignes is on row i + 1; DessinerCellule, Selectionnees
    // and CheckBoxClick all depend on this shift.
    l.SetFixedRows(1);
    ListeEmplois->SetNombreTris(2);
    ListeEmplois->AffecterColonneDeTri(1, "DateG");
    ListeEmplois->AffecterColonneDeTri(2, "Nom");
    ListeEmplois->AffecterLibelleTri(1, TexteTraduit("FicHTMLTri1"));
    ListeEmplois->AffecterLibelleTri(2, TexteTraduit("FicHTMLTri2"));
    ListeEmplois->SurTrierColonnes = [this](QObject*, TypeTrisChanges) {
        // Trier reads the sort columns back from the list, so the handler needs no argument.
        Trier();
        ListeEmplois->Liste()->update();
    };
    ListeEmplois->SurSelection = [this](QObject*) { ListeSurSelection(); };
    ListeEmplois->SurSuppression = [this](QObject*) { BtnSupprimerSelectionClick(); };
    ListeEmplois->SurAccederAuPremier = [](QObject*, TListCoord) { return false; };
    ListeEmplois->SurAvancer = ListeEmplois->SurAccederAuPremier;
}

void TFicheHTML::DessinerCellule(int32_t colonne, TVokStringList* liste, int32_t ligne, QRect& rect)
{
    QPainter* p = liste->Canvas();
    const int32_t n = ligne - liste->FixedRows();
    // The title row gives -1 and row 1 gives 0. The upper bound covers a drawing asked for while
    // the list's row count and FLignes differ.
    if (p == nullptr || n < 0 || size_t(n) >= FLignes.size())
        return;
    const TFichierPublie& f = FLignes[size_t(n)];
    std::string texte;
    switch (colonne) {
    case 0:
        texte = DateTimeToStr(f.DateFichier);
        break;
    case 1:
        texte = fh::Nom(f);
        break;
    case 2:
        texte = fh::TextePeriode(f, FPeriodeAnnee);
        break;
    case 3:
        texte = DateToStr(f.DateDebut);
        break;
    default:
        texte = DateToStr(f.DateFin);
        break;
    }
    p->save();
    // Modified files are written in red; the pen is changed between save and restore so that the
    // colour does not reach the next cells.
    p->setPen(f.Modifie != 0 ? QColor(Qt::red) : QColor(Qt::black));
    EcrireTexteCellule(*p, rect, 3, 0, QString::fromStdString(texte), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    p->restore();
}

void TFicheHTML::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    // The category is chosen at the first real show only; later ones keep the tab the user was on.
    if (e->spontaneous() || FMontree)
        return;
    FMontree = true;
    ChoisirCategorie(fh::CategorieCourante());
}

void TFicheHTML::ChoisirCategorie(uint8_t categorie)
{
    // A hidden students' tab must not become current, so the teachers replace it.
    if (categorie == CategoriePublication::Eleves && !PageControl->isTabVisible(2))
        categorie = CategoriePublication::Professeurs;
    const auto onglet = std::find(fh::CategorieDOnglet.begin(), fh::CategorieDOnglet.end(), categorie);
    if (onglet == fh::CategorieDOnglet.end())
        return;
    const int index = int(onglet - fh::CategorieDOnglet.begin());
    // setCurrentIndex emits nothing when the index does not change. Opening on the teachers,
    // already at index 0, would otherwise leave the panel unfilled.
    if (PageControl->currentIndex() == index)
        PageControlChange();
    else
        PageControl->setCurrentIndex(index);
}

void TFicheHTML::PageControlChange()
{
    const int index = std::clamp(PageControl->currentIndex(), 0, 4);
    QWidget* page = PageControl->widget(index);
    PanelRessource->setParent(page);
    PanelRessource->setGeometry(page->rect());
    // setParent hides a widget even when it was visible, so it must be shown again after each
    // move.
    PanelRessource->show();
    // Set before the refresh, which reads FCategorie for its inventory, counts and rows.
    FCategorie = fh::CategorieDOnglet[size_t(index)];
    TitreListeEmplois->SetCaption(TexteTraduit(FCategorie == CategoriePublication::SessionsConseil ? "FicHtmlSessionsGenerees"
                                                                                                 : "FicHtmlVokGeneres"));
    RafraichirCategorie();
}

// Counts one category from the table as it stands, so InventorierCategorie must have run before.
// Without a table both counts become 0.
void TFicheHTML::Compter(uint8_t categorie)
{
    uint32_t total = 0, modifies = 0;
    TFichierPublie* x = TableFichiersXML();
    if (x != nullptr)
        for (bool ok = XiPremier(x, IndexFichiersXML::Modifie); ok; ok = XiSuivant(x, IndexFichiersXML::Modifie))
            if (x->Categorie == categorie) {
                ++total;
                modifies += x->Modifie != 0 ? 1 : 0;
            }
    FTotaux[categorie] = total;
    FModifies[categorie] = modifies;
    // The summary shows the modified files only; the total is kept for the captions and the view
    // button.
    LabelsNombre[categorie]->setText(QString::number(modifies));
    // The button covers the five categories, so it looks at all the stored counts and not just the
    // one that changed.
    BtnMajTousLesVoks->setEnabled(std::any_of(FModifies.begin(), FModifies.end(), [](uint32_t n) { return n > 0; }));
}

void TFicheHTML::InventorierTout()
{
    for (uint8_t c = 0; c < 5; ++c) {
        InventorierCategorie(c);
        Compter(c);
    }
}

void TFicheHTML::RafraichirCategorie()
{
    InventorierCategorie(FCategorie);
    Compter(FCategorie);
    FPeriodeAnnee = fh::PeriodeAnneeComplete();
    // Every modified file is also in the total, so the subtraction cannot go below zero: 12 files
    // with 3 modified give 3 and 9. The counts ignore the filter, so the captions stay the same
    // when a box is unticked.
    const uint32_t modifies = FModifies[FCategorie], aJour = FTotaux[FCategorie] - modifies;
    CheckBoxQueModifies->SetCaption(
        QString::fromStdString(TraduireCle("FicHTMLModifies") + " (" + std::to_string(modifies) + ")"));
    CheckBoxQueAJour->SetCaption(QString::fromStdString(TraduireCle("FicHTMLAJour") + " (" + std::to_string(aJour) + ")"));
    ListeEmplois->AfficherColonne("Periode", FCategorie != CategoriePublication::SessionsConseil);
    // The selection is held as row numbers, which would point to other files once the rows are
    // rebuilt.
    ListeEmplois->ViderSelection();
    Trier();
    BtnSupprimerSelection->setEnabled(false);
    BtnGenererSelection->setEnabled(false);
    BtnVisualiser->setEnabled(FTotaux[FCategorie] > 0);
}

// Rebuilds FLignes from the inventory, then sorts it. The records are copied, so the rows outlive
// a change of the table, but each call invalidates the pointers given earlier by Selectionnees.
void TFicheHTML::Trier()
{
    FLignes.clear();
    TFichierPublie* x = TableFichiersXML();
    if (x != nullptr)
        for (bool ok = XiPremier(x, IndexFichiersXML::Nom); ok; ok = XiSuivant(x, IndexFichiersXML::Nom)) {
            const bool modifie = x->Modifie != 0;
            // Outside Tous, the file's state must equal what the filter wants: with AJour a
            // modified file compares true with false and is left out, while an up-to-date one
            // compares false with false and stays.
            if (x->Categorie == FCategorie &&
                (FFiltre == FiltreSupervisionHTML::Tous || modifie == (FFiltre == FiltreSupervisionHTML::Modifies)))
                FLignes.push_back(*x);
        }
    const std::string premiere = ListeEmplois->ColonneDeTri(1).substr(0, 30);
    std::string seconde = ListeEmplois->ColonneDeTri(2).substr(0, 30);
    // A second sort on the same column would add nothing; an empty name gives the same key for
    // each file and leaves the decision to the name.
    if (seconde == premiere)
        seconde.clear();
    // Up to date first, then modified; within each, the sort columns, then the name.
    std::stable_sort(FLignes.begin(), FLignes.end(), [&](const TFichierPublie& a, const TFichierPublie& b) {
        return std::make_tuple(a.Modifie != 0, fh::CleDeTri(a, premiere), fh::CleDeTri(a, seconde), MajusculesLocales(fh::Nom(a))) <
               std::make_tuple(b.Modifie != 0, fh::CleDeTri(b, premiere), fh::CleDeTri(b, seconde), MajusculesLocales(fh::Nom(b)));
    });
    // The list is given its row count only once FLignes is complete, since its cells are drawn
    // from there.
    ListeEmplois->InitialiserLignes(int32_t(FLignes.size()), 0, 0);
    ListeEmplois->Liste()->update();
}

void TFicheHTML::CheckBoxClick(TQxSkinCheckBox* boite)
{
    // The selection kept across the filter by the companions' names.
    std::vector<std::string> choisis;
    // Names are gathered before Trier runs, because it empties FLignes and the pointers would no
    // longer be valid.
    for (const TFichierPublie* f : Selectionnees())
        choisis.push_back(fh::NomFichier(*f));
    TQxSkinCheckBox* autre = boite == CheckBoxQueModifies ? CheckBoxQueAJour : CheckBoxQueModifies;
    // At least one box stays ticked: unticking the modified files when they alone are shown ticks
    // the up-to-date ones, and the filter becomes AJour. The last case of the choice below relies
    // on this.
    if (!boite->Checked() && !autre->Checked())
        autre->SetChecked(true);
    FFiltre = CheckBoxQueModifies->Checked() && CheckBoxQueAJour->Checked() ? FiltreSupervisionHTML::Tous
              : CheckBoxQueAJour->Checked()                                ? FiltreSupervisionHTML::AJour
                                                                           : FiltreSupervisionHTML::Modifies;
    Trier();
    ListeEmplois->ViderSelection();
    // Files still shown get their selection back at their new row; those the filter now hides lose
    // it.
    for (size_t i = 0; i < FLignes.size(); ++i)
        if (std::find(choisis.begin(), choisis.end(), fh::NomFichier(FLignes[i])) != choisis.end())
            ListeEmplois->SelectionnerLigne(uint32_t(i + 1));
    ListeSurSelection();
}

// Returns pointers into FLignes, valid until the next Trier; work that goes on longer must copy
// the records.
std::vector<const TFichierPublie*> TFicheHTML::Selectionnees() const
{
    std::vector<const TFichierPublie*> r;
    for (int32_t i = 1; i <= ListeEmplois->NombreLignesSelectionnees(); ++i) {
        const uint32_t ligne = ListeEmplois->LigneSelectionnee(i);
        // Rows count from 1, so row 1 is FLignes[0]; the title row and rows past the end are
        // skipped.
        if (ligne >= 1 && ligne <= FLignes.size())
            r.push_back(&FLignes[ligne - 1]);
    }
    return r;
}

void TFicheHTML::ListeSurSelection()
{
    const size_t n = Selectionnees().size();
    BtnSupprimerSelection->setEnabled(n > 0);
    // Council sessions are republished one at a time, while the other categories accept a multiple
    // selection. Deletion has no such limit.
    BtnGenererSelection->setEnabled(FCategorie == CategoriePublication::SessionsConseil ? n == 1 : n > 0);
}

void TFicheHTML::BtnSupprimerSelectionClick()
{
    // Whole records are copied, so the deletion does not depend on FLignes while it runs.
    std::vector<TFichierPublie> choisis;
    for (const TFichierPublie* f : Selectionnees())
        choisis.push_back(*f);
    // An empty selection returns before the question is asked, which matters because the list's
    // own delete event also arrives here without passing by the button.
    if (choisis.empty() ||
        AfficherMessage(true, TraduireCle(choisis.size() == 1 ? "FicWebSupprimerFichier" : "FicWebSupprimerFichiers"), "",
                        true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 1) != ResultatMessage::Oui)
        return;
    const TCheminsPublication chemins = CalculerChemins();
    std::shared_ptr<IPatience> patience =
        CreerPatience(TraduireCle("FicHtmlSuppressionEnCours"), QxPOAvecInterruption | QxPOChiffreProgression);
    if (patience) {
        patience->FixerValeurMax(uint32_t(choisis.size()));
        patience->Afficher();
    }
    bool arrete = false;
    for (const TFichierPublie& f : choisis) {
        // Tested between two files, so a file already begun is finished and an interruption leaves
        // whole deletions behind it.
        if (patience && patience->Interrompu()) {
            arrete = true;
            break;
        }
        const std::string nom = fh::NomFichier(f);
        // The stored name has no extension, so it is added for the decoding. A name that cannot be
        // decoded is used as the page name itself.
        const std::optional<TNomPublie> decode = DecoderNomPublie(nom + ".xml");
        // Each timetable of its own kind: a weekly one's page, a period's pages of its weeks.
        TGestionnaireHTML gestionnaire(chemins.Racine, f.Type);
        gestionnaire.SupprimerPage(f.Type, FCategorie, false, decode ? NomPagePeriodes(f.Genre, decode->Ident) : nom, nom);
        if (patience)
            patience->Avancer(1);
    }
    // Stopped or not, the navigation pages follow what is left, so that none links to a file deleted.
    TGestionnaireHTML::MettreAJourIndex(FCategorie);
    if (patience)
        patience->Masquer();
    RafraichirCategorie();
    // The refresh above has just recounted the files on disk; the category's common pages go only
    // when none is left.
    if (FTotaux[FCategorie] == 0)
        SupprimerPagesCategorie(FCategorie);
    if (arrete)
        fh::Informer(TraduireCle("FicHtmlInterruption"));
}

// Republishes the files one by one and touches neither the rows nor the counts, so the caller must
// refresh afterwards. CreerPatience may give no wait window, and the work then runs without
// progress or stop.
void TFicheHTML::Republier(const std::vector<TFichierARegenerer>& liste)
{
    // Avoids opening a wait window with a maximum of 0.
    if (liste.empty())
        return;
    std::shared_ptr<IPatience> patience =
        CreerPatience(TraduireCle("FicHtmlRegenerationEnCours"), QxPOAvecInterruption | QxPOChiffreProgression);
    if (patience) {
        patience->FixerValeurMax(uint32_t(liste.size()));
        patience->Afficher();
    }
    for (const TFichierARegenerer& f : liste) {
        // A stop ends the run without a word.
        if (patience && patience->Interrompu())
            break;
        Regenerer(f);
        if (patience)
            patience->Avancer(1);
    }
    if (patience)
        patience->Masquer();
}

void TFicheHTML::BtnGenererSelectionClick()
{
    const std::vector<const TFichierPublie*> choisis = Selectionnees();
    // The same rule as for the button's state, checked again before any work.
    if (FCategorie == CategoriePublication::SessionsConseil && choisis.size() != 1)
        return;
    std::vector<TFichierARegenerer> liste;
    // Files that are up to date are skipped even when selected; a selection made only of them
    // republishes nothing.
    for (const TFichierPublie* f : choisis)
        if (f->Modifie != 0)
            liste.push_back(fh::ARegenerer(*f));
    Republier(liste);
    RafraichirCategorie();
}

void TFicheHTML::BtnMajTousLesVoksClick()
{
    std::vector<TFichierARegenerer> liste;
    for (uint8_t c = 0; c < 5; ++c) {
        // The inventory is refreshed before reading, so the modified marks are current. The work
        // is gathered for all categories first, and a single progress run then covers it.
        InventorierCategorie(c);
        TFichierPublie* x = TableFichiersXML();
        if (x != nullptr)
            for (bool ok = XiPremier(x, IndexFichiersXML::Nom); ok; ok = XiSuivant(x, IndexFichiersXML::Nom))
                if (x->Categorie == c && x->Modifie != 0)
                    liste.push_back(fh::ARegenerer(*x));
    }
    Republier(liste);
    // Files of several categories may have changed, so all the counts are redone before the shown
    // one is rebuilt.
    InventorierTout();
    RafraichirCategorie();
}

void TFicheHTML::BtnVisualiserClick()
{
    // The category's pages are written first, so that the page opened matches the present files.
    EcrirePagesRessources(FCategorie);
    const std::filesystem::path page = CalculerChemins().Racine / (CategorieSite(FCategorie).Dossier + ".html");
    // Without the hook nothing is opened, but the pages have been written.
    if (const auto& ouvrir = CrochetsDuCadreEditeur().OuvrirUrl)
        ouvrir(QUrl::fromLocalFile(QString::fromStdString(page.string())));
}

void TFicheHTML::BtnRepertoireClick()
{
    OuvrirParametres(false, "PREF", "HTML");
    // The settings may have changed what the inventory finds, so the shown category is read again.
    RafraichirCategorie();
}

void GererPagesHTML()
{
    // The window lives on the stack for the modal run; its end frees the inventory and clears
    // Instance.
    TFicheHTML fiche;
    fiche.AfficherModal();
}

void InscrireFicHTML(std::function<bool()>& repertoirePret, std::function<void()>& gererPages)
{
    VOK_UNITE_INSCRITE();
    // Both parameters are references to the shell's functions, so these assignments are what makes
    // its commands work.
    repertoirePret = CreerRacine;
    gererPages = GererPagesHTML;
    // After a publication, an open supervision shows what it left.
    CrochetsDesDefinitionsImpression().RecreerFicheHTML = [] {
        // With no supervision open there is nothing to refresh, and the next one takes its
        // inventory when it is built.
        if (fh::Instance)
            fh::Instance->Actualiser();
    };
}
