/*
 * Shows the forecast services of one class as an editable grid and turns clicks into writes on the
 * service table. Actualiser takes the class from the shared display selection, has Infos rebuild
 * the rows, then restores the selected services and the layout. Grid callbacks pass a row through
 * PositionFASCP to reach the matching Infos row, for drawing, selection, hints and entry.
 * SaisirCellule writes a typed value and Actualiser reads everything back. Selections are carried
 * by service number, since positions move with rebuilds and sorts. The sort column lives outside
 * the instance and must match in the grid and in Infos.
 */
#include "forecast/ui/FicAffServiceClassePrev.h"

#include "controls/lists/VclListe.h"
#include "forecast/ui/InfosAffichageClassePrev.h"

#include "controls/base/ImagesApplication.h"
#include "controls/lists/QxSelecStd.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/services/WinServiceClassePrev.h"
#include "forecast/ui/ControlesPrevision.h"
#include "framework/base/Crochets.h"
#include "framework/services/QxConstantes.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/WinAffMatiere.h"
#include "lists/ui/WinElargissementColonne.h"
#include "model/records/Disciplines.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"

#include <QtCore/QPointer>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>

#include <algorithm>
#include <cmath>

namespace fic_aff_service_classe_prev {

// Given to RemplacerInstance by the constructor. As a QPointer it falls back to null if the widget
// it tracks is destroyed.
QPointer<TFormAffichageVOK> Instance;

// Height of the button strip at the bottom. Disposer uses it both to shorten the list and to place
// the strip, so the two stay joined.
constexpr int32_t HauteurBouton = 35;
// Index numbers passed to NumerosDansIndex when the disciplines and the weightings are collected
// for a choice; they decide which index of each table is read.
constexpr int32_t IndexDisciplinesFASCP = 6;
constexpr int32_t IndexPonderationsFASCP = 4;

using TColonneFASCP = TColonnePrevision;
// The columns in their display order, with their width and hint; the two last are not edited.
constexpr TColonneFASCP ColonnesFASCP[] = {
    {"ColActive", 20, "FicAffServiceClassePrevHintColActive"},
    {"ColMatiere", 90, "FicAffServiceClassePrevHintColMatiere"},
    {"ColModaliteDElection", 35, "FicAffServiceClassePrevHintColModaliteDElection"},
    {"ColDiscipline", 80, "FicAffServiceClassePrevHintColDiscipline"},
    {"ColEffectif", 40, "FicAffServiceClassePrevHintColEffectif"},
    {"ColDureeClasse", 50, "FicAffServiceClassePrevHintColDureeClasse"},
    {"ColDureeReduite", 50, "FicAffServiceClassePrevHintColDureeReduite"},
    {"ColDureeDedoublee", 50, "FicAffServiceClassePrevHinColDureeDedoubleet"},
    {"ColPonderation", 45, "FicAffServiceClassePrevHintColPonderation"},
    {"ColEffectifReduit", 40, "FicAffServiceClassePrevHintColEffectifReduit"},
    {"ColDureeEleve", 45, "FicAffServiceClassePrevHintColDureeEleve"},
};

// Looks the column up by name and returns the key of its title. ColActive has no entry, so it
// yields null and DessinerTitre leaves its title cell without text; a new column without an entry
// here would do the same.
const char* CleTitreFASCP(const std::string& nom)
{
    static const std::pair<const char*, const char*> titres[] = {
        {"ColMatiere", "WinAffServiceClassePrevTitreColMatiere"},
        {"ColModaliteDElection", "WinAffServiceClassePrevTitreColModaliteDElection"},
        {"ColDiscipline", "WinAffServiceClassePrevTitreColDiscipline"},
        {"ColEffectif", "WinAffServiceClassePrevTitreColEffectif"},
        {"ColDureeClasse", "WinAffServiceClassePrevTitreColDureeClasse"},
        {"ColDureeReduite", "WinAffServiceClassePrevTitreColDureeReduite"},
        {"ColDureeDedoublee", "WinAffServiceClassePrevTitreColDureeDedoublee"},
        {"ColPonderation", "WinAffServiceClassePrevTitreColPonderation"},
        {"ColEffectifReduit", "WinAffServiceClassePrevTitreColEffectifReduit"},
        {"ColDureeEleve", "WinAffServiceClassePrevTitreColDureeEleve"}};
    for (const auto& [colonne, cle] : titres)
        if (nom == colonne)
            return cle;
    return nullptr;
}

// The three durations share one entry path in SaisirCellule. ColDureeEleve stays out because it is
// not edited.
bool EstColonneDureeFASCP(const std::string& nom)
{
    return nom == "ColDureeClasse" || nom == "ColDureeReduite" || nom == "ColDureeDedoublee";
}

// The data position (from 0) of a grid row; -1 on the title row.
int32_t PositionFASCP(const TVokCustomList* liste, int32_t ligne) { return ligne - liste->FixedRows(); }

// A choice among texts in the shared selection window: the row chosen, -1 when cancelled.
int32_t ChoisirTexteFASCP(const char* cleTitre, const std::vector<std::string>& lignes, int32_t preselection)
{
    // Starts at -1 so that an untouched result is refused. With six texts only 0 to 5 get through,
    // and only when the window returned 1; the caller can then use the result as an index without
    // checking it again.
    int32_t choisie = -1;
    if (ChoisirTexteDansLaSelection(TraduireCle(cleTitre), TraduireCle("FicRessoBoutonFermer"), lignes, choisie,
                                    preselection) != 1 ||
        choisie < 0 || size_t(choisie) >= lignes.size())
        return -1;
    return choisie;
}

} // namespace fic_aff_service_classe_prev
namespace fascp = fic_aff_service_classe_prev;

// A function-local static handed out by reference: DefinirColonnes reads it and the sort callback
// assigns through it. It outlives the display, so a display built later starts on the column last
// sorted.
std::string& ColonneTriServiceClassePrev()
{
    static std::string colonne = "ColActive";
    return colonne;
}

// The sort kind is the distance from the start of the row model's columns, so their order there is
// what gives the number its meaning. An unknown name returns 0, which cannot be told apart from
// the first column.
uint8_t TFicheAffServiceClassePrev::TriDeColonne(const std::string& nom)
{
    const auto& colonnes = TInfosAffichageServiceClassePrev::Colonnes();
    const auto it = std::find(colonnes.begin(), colonnes.end(), nom);
    return it == colonnes.end() ? 0 : uint8_t(it - colonnes.begin());
}

// Builds the panels, the list and the button, wires the list's callbacks, then defines the
// columns. Both inner panels start hidden; Actualiser shows them once it has found a class.
TFicheAffServiceClassePrev::TFicheAffServiceClassePrev(QWidget* parent) : TFicheAffichagePrevision(parent)
{
    setObjectName(QStringLiteral("FicheAffServiceClassePrev"));
    resize(700, 500);
    RemplacerInstance(fascp::Instance);
    FImageLigneActive = ImageRessource("LigneActive");
    FImageLigneDesactive = ImageRessource("LigneDesactive");

    CreerPanneau("PanelFenetreServiceClassePrev", RetaillagePanneau::Apres);

    PanelListeService = PanneauSansBord(FPanneau, "PanelListeService");
    FTitre = PanneauTitre(PanelListeService, "PanelTitreService");
    ListeServiceClassePrev = ListePrevision(PanelListeService, "ListeServiceClassePrev",
                                            {.ColonnesFixes = 0, .LignesFixes = 1, .HauteurLigne = 16,
                                             .Options = AvecMultiSelec | AvecModification | AvecSuppression,
                                             .Barres = TScrollStyle::ssVertical});

    PanelBouton = PanneauSansBord(FPanneau, "PanelBouton");
    BoutonDetailler = BoutonPrevision(PanelBouton, "BoutonDetailler",
                                      TexteTraduit("FicAffServiceClassePrevDetaillerService"),
                                      [this] { BoutonDetaillerClick(); });

    auto* s = ListeServiceClassePrev;
    // The title row gives position -1, raised to 0 here so that the conversion to unsigned cannot
    // turn it into a huge position.
    s->SurAccederAuPremier = [this](QObject*, TListCoord c) {
        return Infos.AllerALigne(uint32_t(std::max(0, fascp::PositionFASCP(ListeServiceClassePrev->Liste(), c.Y))));
    };
    // Pushes the service table's state, and the next callback pops it. The two must stay paired on
    // the same table handle, or the stack would be left unbalanced.
    s->SurSauverPointeurs = [](QObject*) { XiEmpiler(cadre::Handle(TableServiceClassePrev)); };
    s->SurRestaurerPointeurs = [](QObject*) { XiDepiler(cadre::Handle(TableServiceClassePrev)); };
    s->SurSelection = [this](QObject*) { MettreAJourBoutonDetailler(); };
    // Refuses entry for the whole grid in consultation mode. SaisirCellule tests the mode again,
    // because it is public and can be reached without this callback.
    s->SurRequeteModification = [](QObject*, TListCoord) { return !cadre::ModeConsultation(); };
    s->SurRequeteSelection = [this](QObject*, TListCoord c) { return ListeServiceClassePrevSurRequeteSelection(c.X, c.Y); };
    s->SurRequeteSuppression = [this](QObject*, TListCoord) { return ListeServiceClassePrevSurRequeteSuppression(); };
    s->SurSuppression = [this](QObject*) { ListeServiceClassePrevSurSuppression(); };
    s->SurTrierColonnes = [this](QObject*, TypeTrisChanges) { ListeServiceClassePrevSurTrierColonnes(); };
    // Reads the service table's current record and ignores the row passed in, so the text is right
    // only while that record is the row's service.
    s->SurAccederInfoFantome = [](QObject*, int32_t, int32_t) {
        const TServiceClassePrev* c = ServiceClassePrevCourant();
        return c != nullptr ? LibelleMatiere(c->Matiere) : std::string();
    };
    s->SurAutoriserHint = [](QObject*, uint32_t, const TypeNomColonne&) { return true; };
    s->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne&, int32_t&) {
        return ListeServiceClassePrevSurAccederHint(int32_t(colonne), int32_t(ligne));
    };
    DefinirColonnes();
    PanelListeService->hide();
    PanelBouton->hide();
}

TFicheAffServiceClassePrev::~TFicheAffServiceClassePrev()
{
    // Cleared only when it still points here: if another display has taken the place, its pointer
    // must survive the end of this one.
    if (fascp::Instance == this)
        fascp::Instance = nullptr;
}

void TFicheAffServiceClassePrev::Entrer()
{
    // The columns are rebuilt at each entry, which applies the shared sort column again before the
    // rows are filled.
    DefinirColonnes();
    Actualiser(0);
}

// ---- Columns ----------------------------------------------------------------------------------------------

void TFicheAffServiceClassePrev::DefinirColonnes()
{
    // This method runs in the constructor and again at each entry. Without this removal the
    // columns would be added a second time.
    ListeServiceClassePrev->SupprimerColonnes();
    for (const auto& c : fascp::ColonnesFASCP) {
        const std::string nom = c.Nom;
        // These two columns get no entry routine. SaisirCellule has no branch for them either, so
        // both places must change together if one becomes editable.
        const bool editable = nom != "ColEffectifReduit" && nom != "ColDureeEleve";
        TRoutineSaisieColonne saisie;
        if (editable)
            saisie = [this, nom](TVokStringList*, int32_t colonne, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
                // SaisirCellule carries the entry through to the write by itself, with its own
                // windows. The column name is captured by value because the loop's string is gone
                // by the time the routine runs.
                continuer = false;
                SaisirCellule(nom, colonne, ligne);
            };
        ListeServiceClassePrev->AjouterColonne(
            nom, c.Largeur,
            [this](TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
                DessinerTitre(l, colonne, ligne, rect);
            },
            nullptr,
            [this, nom](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
                DessinerCellule(nom, l, ligne, rect, etat);
            },
            saisie, TraduireCle(c.Cle));
    }
    // The grid's sort column and the sort of Infos are set from the same name. If they differed,
    // the grid would announce one order and the rows would follow another.
    ListeServiceClassePrev->SetNombreTris(1);
    ListeServiceClassePrev->AffecterColonneDeTri(1, ColonneTriServiceClassePrev());
    Infos.AffecterTri(TriDeColonne(ColonneTriServiceClassePrev()));
}

void TFicheAffServiceClassePrev::DessinerTitre(TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect)
{
    QPainter* p = l != nullptr ? l->Canvas() : nullptr;
    if (p == nullptr || ligne != 0)
        return;
    // The drawing callback counts columns from 0 while the name lookup counts from 1, hence the
    // added 1.
    const char* cle = fascp::CleTitreFASCP(l->NomColonneVisible(colonne + 1));
    if (cle == nullptr)
        return;
    p->save();
    MettreEnGras(*p);
    EcrireTexteCellule(*p, rect, 3, 2, TexteTraduit(cle), DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    p->restore();
}

// Paints one data cell in three steps: background, then pen, then image or text. The text comes
// from Infos.TexteCellule by column name, so the display formats no value itself.
void TFicheAffServiceClassePrev::DessinerCellule(const std::string& c, TVokStringList* l, int32_t ligne, QRect& rect,
                                                 uint8_t etat)
{
    QPainter* p = l != nullptr ? l->Canvas() : nullptr;
    const int32_t position = fascp::PositionFASCP(l, ligne);
    const TLigneServiceClassePrev* r = position >= 0 ? Infos.Ligne(uint32_t(position)) : nullptr;
    if (p == nullptr || r == nullptr)
        return;
    // A father's row names itself as its own father; a son's row names another service.
    const bool pere = r->Pere == r->Service;
    const bool groupe = Infos.EstLigneGroupe(uint32_t(position));
    // The state is read on the father, so the sons are greyed together with it.
    const bool actif = EstActifServiceClassePrev(r->Pere);
    const bool selectionnee = (etat & gdSelected) != 0;
    p->save();
    // Fills and sets the pen only on unselected cells; a selected one keeps the background and pen
    // it arrives with.
    if (!selectionnee) {
        // The cell's background: the group rows and the fathers' subjects stand out, what cannot be typed in
        // lies on the list's background, and so does every cell of a deactivated service.
        TColor fond = clWindow;
        // The order of the tests matters: a group row of a deactivated service takes the list's
        // background and never reaches the group colour. For an active father, ColMatiere takes
        // the third colour of the set while ColEffectif stays on the window colour unless the row
        // is a group.
        if (!actif || c == "ColDureeEleve" || c == "ColEffectifReduit" || (c == "ColActive" && !pere))
            fond = TQxSkinListe::CouleurFondListe(l);
        else if (groupe || (pere && c == "ColMatiere")) {
            TJeuxCouleurs jeu{};
            TQxSkinListe::JeuCouleursListe(l, jeu);
            fond = jeu.Couleurs[2];
        }
        p->fillRect(rect, QCouleur(fond));
        p->setPen(QColor(Qt::black));
    }
    // Only fathers carry the state image. The cell has no text, so it ends here with its own
    // restore to balance the save.
    if (c == "ColActive") {
        if (pere)
            p->drawImage(rect.topLeft() + QPoint(2, 2), actif ? FImageLigneActive : FImageLigneDesactive);
        p->restore();
        return;
    }
    // Must follow the background step, which sets the pen to black. A selected row keeps its own
    // pen, so the red is not shown there.
    if (c == "ColEffectif" && !selectionnee && Infos.EffectifEnRouge(uint32_t(position)))
        p->setPen(QColor(Qt::red));
    // Names are aligned left and the election mode is centred; the remaining columns, which hold
    // figures, are aligned right.
    const uint16_t alignement = c == "ColMatiere" || c == "ColDiscipline" ? DT_LEFT
                                : c == "ColModaliteDElection"          ? DT_CENTER
                                                                       : DT_RIGHT;
    EcrireTexteCellule(*p, rect, 2, 2, QString::fromStdString(Infos.TexteCellule(uint32_t(position), c)),
                       alignement | DT_SINGLELINE | DT_END_ELLIPSIS);
    p->restore();
}

// ---- Refresh and selection ----------------------------------------------------------------------------------

void TFicheAffServiceClassePrev::Actualiser(int32_t)
{
    // Rebuilds the whole display for the first selected class. The argument is ignored, so
    // Actualiser(0) and Actualiser(1) do the same here.
    const auto& selection = InfosAffichageClassePrev().Selection;
    // A class number can stay in the shared selection after its record is gone; it is then treated
    // like an empty selection, with Classe at 0 and only the prompt visible.
    Classe = selection.empty() || !ClassePrevExiste(selection.front()) ? 0 : selection.front();
    if (Classe == 0) {
        PanelListeService->hide();
        PanelBouton->hide();
        FPanneau->SetCaption(TexteTraduit("FicAffServiceClassePrevSelectionnerClasse"));
        return;
    }
    FPanneau->SetCaption(QString());
    FTitre->SetCaption(QString::fromStdString(TitreAffichage(NomClassePrev(Classe), 1, "")));
    // Must come before the rows are rebuilt, as the selected services are noted by number and
    // looked up again in the new rows. After a change of class the old numbers find no row and
    // drop out.
    MemoriserSelection();
    Infos.AffecterClasse(Classe);
    ListeServiceClassePrev->InitialiserLignes(int32_t(Infos.NombreLignes()), 2, 0);
    RestaurerSelection();
    MettreAJourBoutonDetailler();
    PanelListeService->show();
    PanelBouton->show();
    // Runs after the panels are shown and the rows are filled, and sets the column widths from the
    // panel's current size.
    Disposer();
    ListeServiceClassePrev->Liste()->Invalidate();
}

int32_t TFicheAffServiceClassePrev::PositionDeService(uint32_t service) const
{
    // A plain scan of the rows in their present order. The position found holds only until the
    // next sort or rebuild.
    for (uint32_t i = 0; i < Infos.NombreLignes(); ++i)
        if (Infos.Ligne(i)->Service == service)
            return int32_t(i);
    return -1;
}

// Copies the list kept by MettreAJourBoutonDetailler. A separate copy is needed because that
// method empties its list each time it runs, including from the selection callback.
void TFicheAffServiceClassePrev::MemoriserSelection() { SelectionMemorisee = Infos.ServicesSelectionnes; }

// Selects the memorised services again at their new positions. Services without a row, or
// deactivated since, are passed over without an error.
void TFicheAffServiceClassePrev::RestaurerSelection()
{
    ListeServiceClassePrev->ViderSelection();
    for (uint32_t service : SelectionMemorisee)
        if (const int32_t position = PositionDeService(service); position >= 0 && EstActifServiceClassePrev(service))
            ListeServiceClassePrev->SelectionnerLigne(uint32_t(position) + 1);
    MettreAJourBoutonDetailler();
    ListeServiceClassePrev->Liste()->Invalidate();
}

// Despite its name, this method also rebuilds Infos.ServicesSelectionnes from the grid's
// selection. Deletion, detailing and MemoriserSelection read that list, so it must run after any
// change of selection.
void TFicheAffServiceClassePrev::MettreAJourBoutonDetailler()
{
    Infos.ServicesSelectionnes.clear();
    const int32_t n = ListeServiceClassePrev->NombreLignesSelectionnees();
    int32_t premiere = -1;
    for (int32_t i = 1; i <= n; ++i) {
        // The selection holds data rows from 1.
        const int32_t position = int32_t(ListeServiceClassePrev->LigneSelectionnee(i)) - 1;
        if (const TLigneServiceClassePrev* r = position >= 0 ? Infos.Ligne(uint32_t(position)) : nullptr) {
            // Keeps the first selected row that Infos knows. It stays -1 when nothing is selected,
            // which disables the button.
            if (premiere < 0)
                premiere = position;
            Infos.ServicesSelectionnes.push_back(r->Service);
        }
    }
    if (premiere < 0) {
        BoutonDetailler->setEnabled(false);
        return;
    }
    // Moves to the first selected row, which also decides the button's caption.
    Infos.AllerALigne(uint32_t(premiere));
    const TLigneServiceClassePrev* r = Infos.Ligne(uint32_t(premiere));
    // The button works on one father at a time, outside consultation mode. Two selected fathers or
    // a single son leave it disabled.
    BoutonDetailler->setEnabled(Infos.ServicesSelectionnes.size() == 1 && r->Pere == r->Service &&
                                !cadre::ModeConsultation());
    // A father without sons offers to be detailed; from one son on, the caption speaks of creating
    // a sub-service. BoutonDetaillerClick runs the same call in both cases.
    BoutonDetailler->SetCaption(TexteTraduit(r->NombreFils > 0 ? "FicAffServiceClassePrevCreerSousService"
                                                               : "FicAffServiceClassePrevDetaillerService"));
}

void TFicheAffServiceClassePrev::BoutonDetaillerClick()
{
    // Repeats two of the button's conditions, since this public method can be called without the
    // button. That the service is a father is checked only where the button is enabled.
    if (cadre::ModeConsultation() || Infos.ServicesSelectionnes.size() != 1)
        return;
    const int32_t position = PositionDeService(Infos.ServicesSelectionnes.front());
    if (position < 0)
        return;
    // Detailler takes a row position, hence the search by service number just before. The refresh
    // that follows brings the resulting rows into the grid.
    Infos.Detailler(uint32_t(position));
    Actualiser(0);
}

void TFicheAffServiceClassePrev::ListeServiceClassePrevSurTrierColonnes()
{
    // The selection is noted before the sort and restored after it, because the same grid rows
    // then hold other services. The rows are only reordered, so no full Actualiser is needed.
    MemoriserSelection();
    ColonneTriServiceClassePrev() = ListeServiceClassePrev->ColonneDeTri(1);
    Infos.AffecterTri(TriDeColonne(ColonneTriServiceClassePrev()));
    RestaurerSelection();
}

// Decides whether a cell may select its row. A click on ColActive does not select, as that column
// switches the state, and a deactivated service cannot be selected.
bool TFicheAffServiceClassePrev::ListeServiceClassePrevSurRequeteSelection(int32_t colonne, int32_t ligne)
{
    const int32_t position = fascp::PositionFASCP(ListeServiceClassePrev->Liste(), ligne);
    // Moving to the row is a side effect that remains even when the selection is refused just
    // below.
    if (position < 0 || !Infos.AllerALigne(uint32_t(position)))
        return false;
    return ListeServiceClassePrev->NomColonneVisible(colonne + 1) != "ColActive" &&
           EstActifServiceClassePrev(Infos.Ligne(uint32_t(position))->Service);
}

bool TFicheAffServiceClassePrev::ListeServiceClassePrevSurRequeteSuppression() const
{
    if (cadre::ModeConsultation() || Infos.ServicesSelectionnes.empty())
        return false;
    // One father in the selection refuses the whole deletion: two sons and a father selected
    // together delete nothing.
    return std::none_of(Infos.ServicesSelectionnes.begin(), Infos.ServicesSelectionnes.end(),
                        [](uint32_t s) { return EstPereServiceClassePrev(s); });
}

void TFicheAffServiceClassePrev::ListeServiceClassePrevSurSuppression()
{
    // The condition is tested again at the moment of deleting, since the selection or the mode may
    // differ from when the grid asked.
    if (!ListeServiceClassePrevSurRequeteSuppression())
        return;
    // The rows are rebuilt only when the deletion reports success; otherwise the grid still
    // matches the table.
    if (Infos.SupprimerServicesSelectionnes())
        Actualiser(1);
}

std::string TFicheAffServiceClassePrev::ListeServiceClassePrevSurAccederHint(int32_t colonne, int32_t ligne)
{
    // The title row gives -1 and therefore no text from here.
    const int32_t position = fascp::PositionFASCP(ListeServiceClassePrev->Liste(), ligne);
    const TLigneServiceClassePrev* r = position >= 0 ? Infos.Ligne(uint32_t(position)) : nullptr;
    if (r == nullptr)
        return {};
    const std::string nom = ListeServiceClassePrev->NomColonneVisible(colonne);
    if (nom == "ColMatiere") {
        const std::string mefs = TInfosAffichageServiceClassePrev::TexteMefsService(r->Service);
        const std::string libelle = LibelleMatiere(LireServiceClassePrev(r->Service).Matiere);
        const QFontMetrics mesure(ListeServiceClassePrev->Liste()->font());
        // The current column width, which Disposer may have enlarged, less 4 pixels. At 90 pixels
        // the limit is 86: a text of 100 pixels is cut, so the hint starts with the full subject
        // name, while one of 80 gives only the mefs text.
        const int32_t largeur = ListeServiceClassePrev->LargeurColonneNommee("ColMatiere") - 4;
        if (mesure.horizontalAdvance(QString::fromStdString(Infos.TexteCellule(uint32_t(position), "ColMatiere"))) >
            largeur)
            return libelle + " : " + mefs;
        return mefs;
    }
    if (nom == "ColDiscipline")
        return Infos.TexteCellule(uint32_t(position), "ColDiscipline");
    return {};
}

// ---- Entries ------------------------------------------------------------------------------------------------

bool TFicheAffServiceClassePrev::StockerEtActualiser(bool fait)
{
    if (!fait)
        return false;
    // Reached only after a successful write. A refused one leaves the rows, and pointers into
    // them, as they were.
    Actualiser(1);
    return true;
}

// Runs the entry of one cell from start to finish: checks the row, opens the window suited to the
// column, writes the choice and refreshes. Cancelling a window leaves the service unchanged, and
// an unknown column name does nothing.
void TFicheAffServiceClassePrev::SaisirCellule(const std::string& c, int32_t colonneGrille, int32_t ligne)
{
    TVokStringList* l = ListeServiceClassePrev->Liste();
    const int32_t position = fascp::PositionFASCP(l, ligne);
    const TLigneServiceClassePrev* r = position >= 0 ? Infos.Ligne(uint32_t(position)) : nullptr;
    if (r == nullptr || cadre::ModeConsultation())
        return;
    // Copied out of the row before any write, because a refresh rebuilds the rows and the row
    // pointer must not be used after it.
    const uint32_t service = r->Service;
    const bool pere = r->Pere == service;
    const bool groupe = Infos.EstLigneGroupe(uint32_t(position));
    const bool actif = EstActifServiceClassePrev(r->Pere);
    // Puts the service table back on this service. The Modifier functions without a number in
    // their arguments work on the current record, and a window opened in between may have moved
    // it, so this is called just before them.
    auto courant = [service] { return cadre::Chercher(TableServiceClassePrev, service); };

    // Stands ahead of the test on the active state; placed after it, a deactivated service could
    // never be switched on again.
    if (c == "ColActive") {
        if (!pere || !courant())
            return;
        // The new flag is the present state: an active service passes true and is deactivated, an
        // inactive one passes false and is activated.
        const bool desactiver = actif;
        if (!ModifierDesactiveServiceClassePrev(desactiver))
            return;
        // A deactivated service may not stay selected. Infos' list is emptied too, because
        // Actualiser memorises that list before rebuilding the rows.
        if (desactiver) {
            ListeServiceClassePrev->ViderSelection();
            Infos.ServicesSelectionnes.clear();
        }
        Actualiser(1);
        return;
    }
    // A deactivated service takes no entry; a group row's values are typed on its sons.
    if (!actif || (groupe && c != "ColMatiere"))
        return;
    // A copy of the values before entry, used to preselect the current choice in the windows
    // below.
    const TServiceClassePrev valeurs = LireServiceClassePrev(service);

    if (c == "ColMatiere") {
        // A father keeps its subject; only a son's can be changed here.
        if (pere)
            return;
        // Without a primary screen a 1024 by 768 area stands in, which puts the window at 341,
        // 512.
        const QRect ecran = QGuiApplication::primaryScreen() != nullptr ? QGuiApplication::primaryScreen()->geometry()
                                                                       : QRect(0, 0, 1024, 768);
        std::vector<TMatiereChoisie> choisies;
        // The conditions run from left to right: the table is set back on the service only after
        // the window has closed with a subject, just before the write. Only the first subject
        // chosen is used.
        if (ChoisirMatieres(&choisies, false, 0, QRect(ecran.width() / 3, ecran.height() * 2 / 3, 110, 300)) == 1 &&
            !choisies.empty() && courant())
            StockerEtActualiser(ModifierMatiereServiceClassePrev(choisies.front().Matiere));
        return;
    }
    if (c == "ColModaliteDElection") {
        // The modes in their order 0 to 5, as the user reads them.
        static const char* const cles[] = {"FicPrAppAucune",                  "FicPrAppModaliteSansCode",
                                           "FicPrAppModaliteObligatoireCode", "FicPrAppModaliteFacultativeCode",
                                           "FicPrAppModaliteNormaleCode",     "FicPrAppModaliteExtraCode"};
        std::vector<std::string> lignes;
        for (const char* cle : cles)
            lignes.push_back(TraduireCle(cle));
        // The row chosen is the mode itself, so the keys above must keep their order. A stored
        // mode above 5 preselects nothing.
        const int32_t choisie = fascp::ChoisirTexteFASCP("FicPrAppModalitesDElection", lignes,
                                                         valeurs.ModaliteDElection <= 5 ? valeurs.ModaliteDElection : -1);
        if (choisie >= 0 && courant())
            StockerEtActualiser(ModifierModaliteDElectionServiceClassePrev(uint8_t(choisie)));
        return;
    }
    if (c == "ColDiscipline") {
        // A result of 0 means no choice and writes nothing. Disciplines without a name, and the
        // unnamed one, are listed under the text for none.
        const uint32_t discipline = ChoisirNumeroParLibelle(
            "FicRessoDisciplines", cadre::NumerosDansIndex(TableDiscipline, fascp::IndexDisciplinesFASCP),
            [](uint32_t d) {
                const std::string nom = NomDiscipline(d, " ");
                return nom.empty() || d == DisciplineSansNom() ? TraduireCle("FicCoursAucune") : nom;
            },
            valeurs.Discipline);
        if (discipline != 0 && courant())
            StockerEtActualiser(ModifierDisciplineServiceClassePrev(discipline));
        return;
    }
    if (c == "ColPonderation") {
        // Works like the discipline: 0 writes nothing, and the weighting in use is preselected.
        const uint32_t ponderation = ChoisirNumeroParLibelle(
            "FicAffServiceClassePrevPonderations",
            cadre::NumerosDansIndex(TablePonderation, fascp::IndexPonderationsFASCP),
            [](uint32_t p) { return LibellePonderation(p); }, valeurs.Ponderation);
        if (ponderation != 0 && courant())
            StockerEtActualiser(ModifierPonderationServiceClassePrev(ponderation));
        return;
    }
    if (c == "ColEffectif") {
        std::string texte = std::to_string(valeurs.Effectif);
        TypeToucheDeValidation finale{};
        if (!SaisirTexteDansListe(l, TypeDonnee::Entier, colonneGrille, ligne, 3, true, false, ToucheValidationRetour,
                                  finale, texte))
            return;
        bool lu = false;
        // An empty or non-numeric text leaves the flag false and is dropped, as is a negative
        // number; 0 is accepted. The write takes the service number, so the table needs no
        // repositioning.
        const int32_t effectif = QString::fromStdString(texte).trimmed().toInt(&lu);
        if (lu && effectif >= 0)
            StockerEtActualiser(ModifierEffectifServiceClassePrevDeNumero(service, effectif));
        return;
    }
    if (fascp::EstColonneDureeFASCP(c)) {
        const double place = InfosBase().DureePlace;
        const double actuelle = c == "ColDureeClasse"    ? valeurs.DureeClasse
                                : c == "ColDureeReduite" ? valeurs.DureeReduite
                                                         : valeurs.DureeDedoublee;
        // Durations are chosen as a count of places. With a place of 30, a stored 90 becomes step
        // 3, and choosing 4 stores 120. Rounding absorbs the small errors of floating-point
        // division, and a place of 0 or less gives step 0 instead of a division.
        const int32_t pas = place > 0 ? int32_t(std::lround(actuelle / place)) : 0;
        // Kept at 1 or more, so that the clamp below always has a valid range.
        const int32_t maximum = std::max(1, InfosBase().NombrePlacesParJour);
        const QRect cellule = l->RectangleCelluleEcran(colonneGrille, ligne);
        // A flat rectangle along the cell's bottom edge, as wide as the cell.
        const QRect ancrage(cellule.bottomLeft(), QSize(cellule.width(), 0));
        const int32_t choix =
            TSaisie::ChoisirDuree(TexteTraduit("WinAffServiceClassePrevSelectionDuree"), 1, false, nullptr,
                                  TraduireCle("WinConstAucun"), ancrage, -1, std::clamp(pas, 0, maximum), maximum);
        // Only a negative result is a cancel: 0 is a real choice and stores a duration of 0.
        if (choix < 0)
            return;
        const double duree = choix * place;
        const bool fait = c == "ColDureeClasse"    ? ModifierDureeClasseServiceClassePrevDeNumero(service, duree)
                          : c == "ColDureeReduite" ? ModifierDureeReduiteServiceClassePrevDeNumero(service, duree)
                                                   : ModifierDureeDedoubleeServiceClassePrevDeNumero(service, duree);
        StockerEtActualiser(fait);
    }
}

// ---- Layout -------------------------------------------------------------------------------------------------

void TFicheAffServiceClassePrev::AppliquerTailles()
{
    // Applies the font and row height received from outside, then puts the columns back to their
    // own widths. That reset undoes the widening done by Disposer, so repeated layouts do not add
    // up.
    TVokStringList* l = ListeServiceClassePrev->Liste();
    QFont police = l->font();
    // The minimum guards against a size of 0, which Qt does not accept as a point size.
    police.setPointSize(std::max(1, FTailles.TaillePolice));
    l->setFont(police);
    l->SetDefaultRowHeight(std::max(16, FTailles.HauteurLigne));
    for (const auto& c : fascp::ColonnesFASCP)
        ListeServiceClassePrev->AffecterLargeurColonneNommee(c.Nom, c.Largeur);
}

void TFicheAffServiceClassePrev::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    FTailles = tailles;
    AppliquerTailles();
    // The width comes in as what is available and goes out as what is needed, never larger than it
    // came. The height is left untouched.
    largeur = std::min(largeur, ListeServiceClassePrev->LargeurNecessaire() + TQxSkinListe::LargeurAscenseur() + 4);
}

void TFicheAffServiceClassePrev::Disposer()
{
    const int32_t largeur = FPanneau->width();
    const int32_t hauteur = FPanneau->height();
    // Must come before the width is measured, because it restores the columns' own widths.
    AppliquerTailles();
    int32_t necessaire = ListeServiceClassePrev->LargeurNecessaire() + TQxSkinListe::LargeurAscenseur();
    // Spare room goes to the subject and discipline columns, the ones with long texts. If the list
    // needs 560 pixels in a panel of 700, 140 are offered, and the width actually added is counted
    // in.
    if (necessaire < largeur) {
        TTableElargissementsColonnes elargissement;
        elargissement.AjouterColonne("ColMatiere", 2, 0);
        elargissement.AjouterColonne("ColDiscipline", 2, 0);
        necessaire += elargissement.Elargir(*ListeServiceClassePrev, largeur - necessaire);
    }
    const int32_t l1 = std::min(largeur, necessaire);
    PanelListeService->setGeometry(0, 0, l1, std::max(0, hauteur - fascp::HauteurBouton));
    FTitre->setGeometry(0, 0, l1, 22);
    // The list starts at 27: the title's 22 pixels and a gap of 5.
    ListeServiceClassePrev->setGeometry(0, 27, l1, std::max(0, PanelListeService->height() - 27));
    ListeServiceClassePrev->DisposerComposants();
    PanelBouton->setGeometry(0, std::max(0, hauteur - fascp::HauteurBouton), l1, fascp::HauteurBouton);
    const QFontMetrics mesure(BoutonDetailler->font());
    // Measured on the wider of the two captions, so the button keeps its size when the selection
    // changes its text.
    const int32_t lb = std::max(mesure.horizontalAdvance(TexteTraduit("FicAffServiceClassePrevCreerSousService")),
                                mesure.horizontalAdvance(TexteTraduit("FicAffServiceClassePrevDetaillerService"))) +
                       30;
    // Aligned on the list's right edge: a list of 400 pixels and a button of 150 put it at 250. It
    // never starts left of 0.
    BoutonDetailler->setGeometry(std::max(0, l1 - lb), 5, lb, 25);
}

void InscrireFicAffServiceClassePrev()
{
    VOK_UNITE_INSCRITE();
    // The factory builds a new display without a parent at each call.
    InscrireClasseAffichage("TFicheAffServiceClassePrev", [] { return std::make_unique<TFicheAffServiceClassePrev>(); });
}
