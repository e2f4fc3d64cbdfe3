/*
 * Runs one shared window in which the user picks rows from a list, with option panels that filter
 * or complete the choice. A caller fills `Contexte`, calls Preparer to build the rows of a kind,
 * sets title, columns and list options, then calls Executer, which turns an event loop until a
 * result is set: 1 for validated, 2 for cancelled. The rows live in a global table read through a
 * cursor: PositionnerSurLigneListe moves it, TableLignesSelection reads the record under it. The
 * options are kept per kind in TableOptionsSelection, and changing one that filters rebuilds the
 * rows through ActualiserSelection. The free functions towards the end wrap this sequence for
 * particular choices and register it as hooks.
 */
#include "lists/ui/FicSelec.h"
#include "controls/buttons/BoutonsDialogue.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/NomenclaturesEditables.h"

#include "lists/ChoixRessourcesCours.h"
#include "lists/LignesListe.h"
#include "lists/ui/PiecesDialogues.h"

#include "controls/base/Application.h"
#include "controls/base/ApplicationTarvesk.h"
#include "controls/base/ImagesApplication.h"
#include "controls/waits/Patience.h"
#include "controls/base/QxLabel.h"
#include "controls/lists/QxSelecStd.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/base/VclFanto.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "grid/FicheAffPlanning.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/TablesCalendrier.h"
#include "model/calendar/ui/FicParametreEtablissementPeriodes.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/LibellesCours.h"
#include "model/records/Disciplines.h"
#include "model/records/Niveaux.h"
#include "model/records/GenresRessources.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/RessourcesPlanning.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinEtablissement.h"
#include "settings/TablesSites.h"
#include "settings/ui/CrochetsFenetresParametres.h"
#include "settings/ui/FicParametresPrincipale.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <memory>
#include <optional>

namespace fic_selec {

// The one window, made on demand by CreerFicheSelection and owned here; the pointers handed out by
// FicheSelection do not own it.
std::unique_ptr<TFicheSelection> Fiche;
// The kind of the present choice. It indexes TableOptionsSelection, so Preparer brings an
// out-of-range kind back to 0 before storing it.
uint8_t Type = 0;
// Asks the next Executer to place the window beside its rectangle. Executer consumes it, so a
// later showing stays where the window was left unless a caller sets it again.
bool Placer = true;
// Set when losing the activation closed the choice and the caller is asked to open it again;
// Executer, Valider and Annuler clear it.
bool Retour = false;

// Height of the strip at the foot, one pixel more than the 25-pixel buttons. The wanted window
// height and the list's height both count it.
constexpr int32_t HauteurBoutons = 26;

// The kind of a resource genre in the planning's choice.
uint8_t TypeDeGenre(uint8_t genre)
{
    // Genres 0 to 3 give the genre plus 2; whatever lies above gives 6, so genre 4 and genre 9
    // share a kind.
    switch (genre) {
    case 0: return 2;
    case 1: return 3;
    case 2: return 4;
    case 3: return 5;
    default: return 6;
    }
}

// The rectangle of a control on the screen.
QRect RectangleEcran(const QWidget* controle)
{
    // With no control the rectangle is null, its left and top being 0; Placer then leaves the
    // window at its last position.
    if (controle == nullptr)
        return {};
    return QRect(controle->mapToGlobal(QPoint(0, 0)), controle->size());
}

void DessinerTexte(TVokStringList* liste, const QRect& rect, const QString& texte)
{
    // A list without a canvas draws nothing.
    if (QPainter* canvas = liste->Canvas())
        canvas->drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, texte);
}

// The help page of co-teaching courses.
void AfficherAideCoEnseignement()
{
    // The hook may not be set; the help request then does nothing.
    if (const auto& aide = CrochetsDeLaFichePeriodes().AfficherAide)
        aide("MFicheCoEnseignement");
}

// Runs a prepared kind-0 window over texts and answers the chosen row.
// A choice of the parameter windows: the kind prepared, the caller's columns, beside the rectangle.
// The rows chosen (every selected one with `plusieurs`, else the first), in row order.
int32_t ExecuterDemandeLignes(const TDemandeSelectionParametres& d, bool plusieurs, std::vector<int32_t>& choisies)
{
    // The window and its state are shared by every request, so a choice still open is cancelled
    // before anything of it is overwritten.
    TFicheSelection& f = *FicheSelection();
    if (f.isVisible())
        f.Annuler();
    // Preparer comes before the settings below: it empties the selection and puts back the row
    // count, which would undo a preselection made earlier.
    f.Preparer(d.Type, 0, d.AvecLigneAucun, false, false);
    f.SetCaption(QString::fromStdString(d.Titre));
    // An empty text leaves the button with the caption it has.
    if (!d.Annuler.empty())
        f.BoutonAnnuler->SetCaption(QString::fromStdString(d.Annuler));
    f.ListeSelection->SupprimerColonnes();
    // Each column keeps its own copy of the caller's drawing routine. The grid row becomes a row
    // counted from 1: grid row 4 gives 5 without fixed rows, and 4 with one fixed row.
    for (const TColonneSelectionParametres& c : d.Colonnes)
        f.ListeSelection->AjouterColonne(
            c.Nom, c.Largeur, nullptr, nullptr,
            [dessiner = c.Dessiner](TVokStringList* l, int32_t, int32_t rang, QRect& rect, TListVokDrawState) {
                if (QPainter* canvas = l->Canvas(); canvas != nullptr && dessiner)
                    dessiner(*canvas, rect, rang - l->FixedRows() + 1);
            },
            nullptr, "");
    f.ListeSelection->Liste()->SetVokOptions(plusieurs ? AvecModification | AvecMultiSelec : AvecModification);
    if (d.OptionsGrille != 0)
        f.ListeSelection->Liste()->SetOptions(TListOptions(d.OptionsGrille));
    // No rows are built for kind 0, so its count comes from the request; for the other kinds
    // Preparer has already set the list's count.
    const int32_t lignes = d.Type == 0 ? d.NombreLignes : f.ListeSelection->RowCount();
    // The preselection counts from 1, and 0 or a row past the end selects nothing. Executer copies
    // it before it empties the list and puts it back.
    if (d.Preselection >= 1 && d.Preselection <= lignes)
        f.ListeSelection->SelectionnerLigne(static_cast<uint32_t>(d.Preselection));
    PlacerAuProchainAffichage() = true;
    // The empty validation routine means that the validate button closes the choice without asking
    // the caller.
    const int32_t resultat = f.Executer(d.Rectangle, lignes, {}, d.Recherche, false, false);
    choisies.clear();
    // The selection is still there once the window is hidden, so it is read after the loop. Any
    // result but 1 gives no rows, and a single choice keeps at most one.
    const int32_t n = resultat != 1 ? 0 : plusieurs ? f.ListeSelection->NombreLignesSelectionnees()
                                                    : std::min(f.ListeSelection->NombreLignesSelectionnees(), 1);
    // Selected rows are read by a position that starts at 1, not 0.
    for (int32_t i = 1; i <= n; ++i)
        choisies.push_back(static_cast<int32_t>(f.ListeSelection->LigneSelectionnee(i)));
    std::sort(choisies.begin(), choisies.end());
    return resultat;
}

int32_t ExecuterDemande(const TDemandeSelectionParametres& d, int32_t& ligne)
{
    std::vector<int32_t> choisies;
    const int32_t resultat = ExecuterDemandeLignes(d, false, choisies);
    // Rows count from 1, which leaves 0 free to mean that nothing was chosen.
    ligne = choisies.empty() ? 0 : choisies.front();
    return resultat;
}

// A kind-0 request over columns of texts, a typed text going to the first row whose text in column `recherche`
// begins with it.
TDemandeSelectionParametres DemandeDeColonnes(const QString& titre, const QString& annuler,
                                              const std::vector<TColonneDeTextes>& colonnes, size_t recherche,
                                              const QRect& rectangle)
{
    // The request holds copies of the texts in its closures, so it stays usable after `colonnes`
    // is gone.
    TDemandeSelectionParametres d;
    d.Titre = titre.toStdString();
    d.Annuler = annuler.toStdString();
    std::vector<std::vector<QString>> textes;
    for (const TColonneDeTextes& c : colonnes) {
        std::vector<QString>& t = textes.emplace_back();
        for (const std::string& texte : c.Textes)
            t.push_back(QString::fromStdString(texte));
        // The longest column gives the number of rows. With columns of 3 and 5 texts there are 5
        // rows, and the first column stays blank on rows 4 and 5.
        d.NombreLignes = std::max(d.NombreLignes, static_cast<int32_t>(t.size()));
        // Columns are named by their place: "1", "2" and so on, taken from the number already
        // added.
        d.Colonnes.push_back({std::to_string(d.Colonnes.size() + 1), c.Largeur,
                              [t](QPainter& canvas, const QRect& rect, int32_t ligne) {
                                  if (ligne >= 1 && ligne <= static_cast<int32_t>(t.size()))
                                      canvas.drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                                                      t[static_cast<size_t>(ligne - 1)]);
                              }});
    }
    // A search column that does not exist gives an empty list, so that every search answers -1.
    const std::vector<QString> cherchees = recherche < textes.size() ? textes[recherche] : std::vector<QString>();
    d.Recherche = [cherchees](const std::string& texte) {
        const QString t = QString::fromStdString(texte);
        // The first match from the top wins and case is ignored: "ma" over "Anglais", "Maths",
        // "Maternelle" answers row 2. An empty text matches row 1 when there is one.
        for (size_t i = 0; i < cherchees.size(); ++i)
            if (cherchees[i].startsWith(t, Qt::CaseInsensitive))
                return static_cast<int32_t>(i) + 1;
        return -1;
    };
    d.Rectangle = rectangle;
    return d;
}

// A kind-0 request over texts: one column of them.
TDemandeSelectionParametres DemandeDeTextes(const QString& titre, const QString& annuler,
                                            const std::vector<QString>& lignes, int32_t largeur,
                                            const QRect& rectangle)
{
    TColonneDeTextes colonne{largeur, {}};
    for (const QString& l : lignes)
        colonne.Textes.push_back(l.toStdString());
    return DemandeDeColonnes(titre, annuler, {colonne}, 0, rectangle);
}

int32_t ChoisirParmi(const QString& titre, const QString& annuler, const std::vector<QString>& lignes,
                     int32_t& choisie, int32_t preselection, const QRect& rectangle)
{
    TDemandeSelectionParametres d = DemandeDeTextes(titre, annuler, lignes, 240, rectangle);
    // The caller counts from 0 and the request from 1: 2 becomes 3, and -1 for no preselection
    // becomes 0, which selects nothing.
    d.Preselection = preselection + 1;
    int32_t ligne = 0;
    const int32_t resultat = ExecuterDemande(d, ligne);
    // Back to a count from 0; a cancelled choice gives row 0 and so -1.
    choisie = ligne - 1;
    return resultat;
}

// The selected rows that a grouped list keeps: for the course kinds (3, 4, 7) those compatible with each
// other, else every one that is not a header.
std::vector<uint32_t> LignesAGarder(const std::vector<uint32_t>& lignes, uint8_t type, int32_t contexteCours)
{
    if (type == 3 || type == 4 || type == 7)
        return DeselectionnerLignesIncompatibles(lignes, contexteCours);
    // The order of the rows is kept, so a caller can compare the answer with its own list to learn
    // whether a header was dropped.
    std::vector<uint32_t> gardees;
    for (uint32_t n : lignes)
        if (!EstLigneEnTete(static_cast<int32_t>(n)))
            gardees.push_back(n);
    return gardees;
}

} // namespace fic_selec

// The screen less the desktop's own bars (a task bar): the buttons at the window's foot stay in reach.
std::function<QRect()> TFicheSelection::GeometrieEcran = [] {
    // Kept as a replaceable function, called at each placing and sizing. With no screen at all a
    // 1024 by 768 area stands in, so the sizing still has numbers to work on.
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran != nullptr ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
};

TFicheSelection* FicheSelection()
{
    // Creates the window at the first request. The answer is null as long as no window exists and
    // there is no application object to create it under.
    CreerFicheSelection();
    return fic_selec::Fiche.get();
}

void CreerFicheSelection()
{
    // A widget cannot be built without the application object, so a call made too early does
    // nothing and a later one may succeed.
    if (fic_selec::Fiche || QCoreApplication::instance() == nullptr)
        return;
    fic_selec::Fiche = std::make_unique<TFicheSelection>();
    // Freed with the application, before Qt's own objects go.
    qAddPostRoutine(LibererFicheSelection);
}

void LibererFicheSelection()
{
    // The window goes before the rows table, since its list routines read that table.
    fic_selec::Fiche.reset();
    DetruireTableLignesSelection();
}

// The three accessors give references: callers write through them, for instance to ask for a new
// placing before Executer.
uint8_t& TypeSelection() { return fic_selec::Type; }
bool& PlacerAuProchainAffichage() { return fic_selec::Placer; }
bool& RetourApresDesactivation() { return fic_selec::Retour; }

TFicheSelection::TFicheSelection()
    : TQxSkinFormArrondie(nullptr, nullptr, SkinDesSaisies(), QString())
{
    // Above the program's windows, without the modal mechanism: menus and timers keep working.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setModal(false);
    SetClientHeight(360);
    // The panels and controls get a Qt parent, which deletes them; the member pointers kept here
    // do not own them.
    QWidget* zone = ZoneClient();
    ListeSelection = ListeNommee(zone, QStringLiteral("ListeSelection"));
    ListeSelection->Liste()->SetDefaultRowHeight(17);
    CheckBoxExtrait = new TQxSkinCheckBox(zone);
    CheckBoxExtrait->setObjectName(QStringLiteral("CheckBoxExtrait"));
    CheckBoxExtrait->hide();
    PanelBoutons = new QWidget(zone);
    PanelBoutons->setObjectName(QStringLiteral("PanelBoutons"));
    // The last argument is the button's result: 1 and 2 are those that Valider and Annuler give to
    // Fermer, 0 stands for the New button, which ends nothing by itself.
    auto bouton = [this](const char* cle, const char* nom, int32_t resultat) {
        TQxbsSkinButton* b = BoutonModal(PanelBoutons, cle, nom, resultat, 80, 25);
        b->SetCanFocused(true);
        return b;
    };
    BoutonNouveau = bouton("FicSelecPanelNouveau", "BoutonNouveau", 0);
    BoutonAnnuler = bouton("FicSelecBtnAnnuler", "BoutonAnnuler", 2);
    DonnerRoleDialogue(*BoutonAnnuler, TBoutonDialogue::Annuler);
    BoutonValider = bouton("FicSelecBtnValider", "BoutonValider", 1);
    DonnerRoleDialogue(*BoutonValider, TBoutonDialogue::OK);
    BoutonNouveau->hide();

    // Goes through Rechercher rather than a fixed routine, so Preparer and Executer can change
    // FRecherche without touching the list again.
    ListeSelection->SurParseur = [this](QObject*, const std::string& texte) { return Rechercher(texte); };
    ListeSelection->SurSelection = [this](QObject*) {
        // The rules may reselect rows through ChoisirLignes, which can raise this event again; the
        // flag stops that recursion. The caller is told after the rules, and so sees the corrected
        // selection.
        if (FDansRegles)
            return;
        FDansRegles = true;
        AppliquerReglesSelection();
        FDansRegles = false;
        if (SurChangementSelection)
            SurChangementSelection(*this);
    };
    // A double click asks the list to edit the row: that request validates instead.
    ListeSelection->SurRequeteModification = [this](QObject*, TListCoord cellule) {
        return ListeSelectionSurRequeteModification(cellule);
    };
    ListeSelection->SurRequeteSelection = [this](QObject*, TListCoord cellule) {
        // The request comes with a grid row; the rows table wants one counted from 1 after the
        // fixed rows.
        return ListeSelectionSurRequeteSelection(cellule.Y - ListeSelection->Liste()->FixedRows() + 1);
    };
    ListeSelection->OnDblClick = [this](QObject*) { ListeSelectionDblClick(); };
    ListeSelection->OnKeyDown = [this](QObject*, int& touche, Qt::KeyboardModifiers) { ListeSelectionKeyDown(touche); };
    // A click is no arrow step.
    ListeSelection->OnMouseDown = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t) {
        FPasFleche = 0;
    };
    // The course list's period choice: the row clicked, once the list has taken the click.
    ListeSelection->OnMouseUp = [this](QObject*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        // Does something just for choices that set SurBasculerPeriode, where a click toggles a
        // period instead of selecting a row.
        if (bouton == Qt::LeftButton && SurBasculerPeriode)
            AjouterEnleverPeriodeAuCours(ListeSelection->Liste()->CelluleAuPoint(x, y).Y);
    };
    BoutonValider->OnClick = [this](QObject*) { Valider(); };
    BoutonNouveau->OnClick = [this](QObject*) { BoutonNouveauClick(); };
    // Only the extracted ones, or every item: the rows built again.
    CheckBoxExtrait->OnClick = [this](QObject*) {
        // The setting belongs to the kind and so outlasts this choice. Leaving when it already has
        // the box's value avoids a rebuild when the box is merely set from the option, as Preparer
        // does.
        uint8_t& extraits = TableOptionsSelection()[TypeSelection()].UniquementExtraits;
        const uint8_t coche = CheckBoxExtrait->Checked() ? 1 : 0;
        if (extraits == coche)
            return;
        extraits = coche;
        ActualiserSelection();
    };
    BoutonAnnuler->OnClick = [this](QObject*) { Annuler(); };

    // The panels come after the buttons and the list, which their handlers use, and the sizing
    // comes last because it reads every panel.
    ConstruirePanneaux();
    DimensionnerFenetreSelection();
}

int32_t HauteurClientSelection(int32_t voulue, int32_t haut, int32_t hauteurEcran)
{
    // Keeps the wanted height when it takes at most two thirds of the screen less 40, or when it
    // fits below the window's top. On a 768-pixel screen the limit is 728: a wanted 400 stays 400,
    // and 600 from a top of 100 ends at 700 and stays too.
    const int32_t b = hauteurEcran - 40;
    if (3 * voulue <= 2 * b || haut + voulue <= b)
        return voulue;
    // Two thirds rounded to the nearest pixel: 728 gives 1457 / 3 = 485. A wanted 700 from a top
    // of 100 is cut to 485, since 585 is still under 728.
    const int32_t deuxTiers = (2 * b + 1) / 3;
    if (haut + deuxTiers < b)
        return deuxTiers;
    // Too low for two thirds: what is left under the top, less 50. From a top of 300 on a
    // 768-pixel screen that is 418; from 600 it would be 118, not above 150, so 90 is used.
    const int32_t reste = hauteurEcran - haut - 50;
    return reste > 150 ? reste : 90;
}

TFicheSelection::~TFicheSelection() = default;

std::vector<uint32_t> TFicheSelection::LignesSelectionnees() const
{
    // Gives a sorted copy. AppliquerReglesSelection depends on that order: it compares whole
    // lists, and takes the front one as the topmost row.
    std::vector<uint32_t> lignes;
    for (int32_t i = 1; i <= ListeSelection->NombreLignesSelectionnees(); ++i)
        lignes.push_back(ListeSelection->LigneSelectionnee(i));
    std::sort(lignes.begin(), lignes.end());
    return lignes;
}

void TFicheSelection::ChoisirLignes(const std::vector<uint32_t>& lignes)
{
    // Replaces the whole selection. Emptying and reselecting can raise selection events, which is
    // why the selection handler carries the FDansRegles guard.
    ListeSelection->ViderSelection();
    for (uint32_t ligne : lignes)
        ListeSelection->SelectionnerLigne(ligne);
    ListeSelection->Liste()->update();
}

void TFicheSelection::AppliquerReglesSelection()
{
    // Runs after a selection change: it first trims the selection to rows that may stand together,
    // then sets the validate button from what remains. Several kinds leave early, so a new rule
    // must stand before the return of the kinds it concerns.
    const uint8_t t = TypeSelection();
    const OptionsTypeSelection& o = TableOptionsSelection()[t];
    // Co-teaching counts if it is on now or was on when the choice was prepared, because unticking
    // it is a change to validate as well, even with no row chosen.
    const bool coEnseignement = t == 15 && (o.CoursCoEnseignement != 0 || FCoEnseignementInitial != 0);
    // The period choice's validate button follows the chosen weeks, not the rows.
    if (SurBasculerPeriode)
        return;
    // Read-only: the list's own rules only.
    if (::ModeConsultation() && Contexte.ContexteCours != 3 &&
        !(FPermisEnConsultation && (Contexte.GroupeDeTravail == 7 || Contexte.PlanningCourant))) {
        // Here any chosen row will do. Course context 3 does not come this way, nor does a
        // permitted choice for working group 7 or for the planning: those go through the full
        // rules.
        BoutonValider->setEnabled(ListeSelection->NombreLignesSelectionnees() > 0 || coEnseignement);
        return;
    }
    const GroupementSelection& g = GroupementLignesSelection();
    std::vector<uint32_t> lignes = LignesSelectionnees();
    if (g.Groupee && t != 0) {
        // In a grouped list some rows are headers without a choice behind them, and the course
        // kinds also drop rows that do not go with the others.
        std::vector<uint32_t> gardees = fic_selec::LignesAGarder(lignes, t, Contexte.ContexteCours);
        // An arrow that lands on a header goes one row further.
        if (gardees.empty() && !lignes.empty() && FPasFleche != 0) {
            // With Down from row 4 onto header 5, row 6 is taken. Up onto a header in row 1 is
            // clamped back to 1, still a header, so nothing is kept and the selection empties.
            const int32_t cible = std::clamp(static_cast<int32_t>(lignes.front()) + FPasFleche, 1,
                                             std::max(1, ListeSelection->RowCount()));
            if (!EstLigneEnTete(cible))
                gardees.push_back(static_cast<uint32_t>(cible));
        }
        // The list is touched only on a real difference, since reselecting empties it first.
        if (gardees != lignes) {
            lignes = gardees;
            ChoisirLignes(lignes);
        }
    }
    if (lignes.empty()) {
        // The department choices validate their ticks, none among them.
        BoutonValider->setEnabled((coEnseignement && o.AvecCoEnseignement != 0) || t == 12 || t == 13);
        return;
    }
    // For these kinds one chosen row is enough; none of the checks on the row's record below
    // applies to them.
    if (t == 0 || t == 10 || t == 11 || t == 14 || t == 15 || t == 16 || (t == 5 && Contexte.GenreAffichage == 4)) {
        BoutonValider->setEnabled(true);
        return;
    }
    // A plain click on a class or partition row folds or unfolds what lies under it (an arrow does not).
    if (FPasFleche == 0 && PositionnerSurLigneListe(static_cast<int32_t>(lignes.front())) && lignes.size() == 1 &&
        (TableLignesSelection()->EstClasse != 0 || TableLignesSelection()->EstPartition != 0) &&
        (QApplication::keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) == 0 &&
        TableLignesSelection()->AvecSousLignes + TableLignesSelection()->EstPartition != 0) {
        // The condition has left the cursor on the clicked row, and that is the row folded or
        // unfolded. Moving the cursor between the two would act on another one.
        DeplierLigneCourante();
        int32_t nombre = static_cast<int32_t>(NombreLignesSelection());
        // Folding changes the number of records, so the groups are computed again. Headers are
        // list rows too: 12 records with 2 separators need 14 rows.
        if (g.Groupee && nombre > 0) {
            CalculerGroupes();
            nombre += GroupementLignesSelection().Separateurs;
        }
        ListeSelection->SetRowCount(nombre);
        ChoisirLignes(lignes);
    }
    // A planning choice allowed in read-only mode stops here: a chosen row is enough, and neither
    // the row flags nor the exclusions are looked at.
    if (FPermisEnConsultation && Contexte.PlanningCourant && ::ModeConsultation()) {
        BoutonValider->setEnabled(true);
        return;
    }
    // Rows that cannot be taken: of several, only the first stays.
    const bool parFlag = t == 3 || t == 5 || t == 7;
    // Row 1 passes without a look at its record when it is the none row. Kinds 3, 5 and 7 are
    // judged on Selectionnable, the others on SelectionnableInitial. Each call moves the shared
    // cursor, so whatever needs a given row afterwards must position again.
    auto acceptable = [&](uint32_t n) {
        if (n == 1 && g.AvecLigneAucun)
            return true;
        if (!PositionnerSurLigneListe(static_cast<int32_t>(n)))
            return false;
        const LigneSelection& r = *TableLignesSelection();
        return (parFlag ? r.Selectionnable : r.SelectionnableInitial) != 0;
    };
    // Taken before the exclusions below run, so the chosen rows are judged on their flags as they
    // stood at the click.
    bool toutes = std::all_of(lignes.begin(), lignes.end(), acceptable);
    if (!toutes && lignes.size() >= 2) {
        // The rows are sorted, so the one that stays is the topmost, not the one clicked last. It
        // is tested again, as it may be the one that failed.
        lignes.resize(1);
        ChoisirLignes(lignes);
        toutes = acceptable(lignes.front());
    }
    // The course mode's exclusions between the rows chosen together.
    const bool multiple = (ListeSelection->Liste()->VokOptions() & AvecMultiSelec) != 0;
    if (t == 5 || t == 7 || (FPermisEnConsultation && Contexte.PlanningCourant)) {
        // Gives the rows that can stay together. An empty answer is ignored, so this step does not
        // empty the selection.
        const std::vector<uint32_t> gardees = ExclurePartiesIncompatibles(lignes);
        if (gardees != lignes && !gardees.empty()) {
            lignes = gardees;
            ChoisirLignes(lignes);
        }
    } else if (t == 3 && multiple && Contexte.ContexteCours != 3) {
        // Nothing is taken out of `lignes` here: the exclusions bear on which further rows may
        // join, the question that ListeSelectionSurRequeteSelection puts.
        ExclureGroupesIncompatibles(lignes);
    } else if (t == 6 && multiple && Contexte.ContexteCours != 3) {
        ExclureSallesSansPlace(lignes);
    }
    // For kind 2 this is replaced: one selectable row among those chosen is enough, where the
    // other kinds need every row to be acceptable.
    bool valider = toutes;
    if (t == 2)
        valider = std::any_of(lignes.begin(), lignes.end(), [&](uint32_t n) {
            return PositionnerSurLigneListe(static_cast<int32_t>(n)) && TableLignesSelection()->Selectionnable != 0;
        });
    // In a grouped list an incompatible first row blocks the validation, except for the none row
    // and in course context 3. The cursor is positioned again because the tests above have moved
    // it.
    if (g.Groupee && PositionnerSurLigneListe(static_cast<int32_t>(lignes.front())) &&
        TableLignesSelection()->Compatible == 0 && !(lignes.front() == 1 && g.AvecLigneAucun) &&
        Contexte.ContexteCours != 3)
        valider = false;
    BoutonValider->setEnabled(valider);
}

bool TFicheSelection::EnConsultation() const
{
    // Read-only as the keys and the list options see it. Course context 3 and a permitted planning
    // choice are exempt; the working group plays no part here, unlike in AppliquerReglesSelection.
    return ::ModeConsultation() && Contexte.ContexteCours != 3 && !(FPermisEnConsultation && Contexte.PlanningCourant);
}

void TFicheSelection::ListeSelectionKeyDown(int& touche)
{
    // Remembers the arrow for the selection event that follows, where the rules use it to step
    // over headers and to leave folding alone. Any other key sets it back to 0.
    FPasFleche = touche == Qt::Key_Down ? 1 : touche == Qt::Key_Up ? -1 : 0;
    const bool entree = touche == Qt::Key_Return || touche == Qt::Key_Enter;
    const uint8_t t = TypeSelection();
    const int32_t selectionnees = ListeSelection->NombreLignesSelectionnees();
    if (entree) {
        // Enter takes the choice only through the validate button, and only on a row that may be chosen.
        bool accepte = selectionnees > 0;
        // Kinds 0 and 10 are taken on the selection alone; for the others the record of the first
        // chosen row must have been selectable from the start.
        if (accepte && t != 0 && t != 10)
            accepte = PositionnerSurLigneListe(static_cast<int32_t>(ListeSelection->LigneSelectionnee(1))) &&
                      TableLignesSelection()->SelectionnableInitial != 0;
        // The list's own use of the key (an edit in place) goes no further.
        if (accepte && BoutonValider->isEnabled()) {
            // Enter goes through the button's own click, so the caller's validation routine is
            // asked as it is for the mouse.
            BoutonValider->setFocus(Qt::TabFocusReason);
            BoutonValider->Cliquer();
        }
        // The key is passed by reference and cleared even when the choice was refused, so Enter
        // does not reach the list in either case.
        touche = 0;
        return;
    }
    // In read-only mode, and for keys other than the arrows, the button keeps its state.
    if (EnConsultation() || FPasFleche == 0)
        return;
    if (selectionnees == 0) {
        BoutonValider->setEnabled(false);
        return;
    }
    // No record is consulted for these two kinds: a chosen row is enough, and the caller is told
    // at once.
    if (t == 0 || t == 10) {
        BoutonValider->setEnabled(true);
        if (SurChangementSelection)
            SurChangementSelection(*this);
        return;
    }
    // The row the arrow leads to (the present one past either end) decides the button.
    const int32_t courante = static_cast<int32_t>(ListeSelection->LigneSelectionnee(1));
    // From row 10 of 10, Down would lead to 11, so row 10 itself is tested; Up from row 1 likewise
    // tests row 1.
    int32_t cible = courante + FPasFleche;
    if (cible < 1 || cible > ListeSelection->RowCount())
        cible = courante;
    // When the target has no record the button keeps its state.
    if (PositionnerSurLigneListe(cible))
        BoutonValider->setEnabled(TableLignesSelection()->SelectionnableInitial != 0);
}

bool TFicheSelection::ListeSelectionSurRequeteModification(TListCoord cellule)
{
    // The rooms' occurrences are typed in their own column: that cell is edited, not validated.
    if (TypeSelection() == 6 && ListeSelection->NomColonneVisible(cellule.X + 1) == "NbOccurenceAjoutees")
        return true;
    // Validates once per choice: after that FResultat is no longer 0. If the caller's routine
    // refuses, FResultat stays 0 and another double click may try again. The answer false keeps
    // the cell from being edited.
    if (FResultat == 0 && BoutonValider->isEnabled() && isVisible())
        Valider();
    return false;
}

bool TFicheSelection::ListeSelectionSurRequeteSelection(int32_t ligne)
{
    // Asked before the list takes a row; true lets it in. Only a Shift or Ctrl addition in a
    // multiple choice of kind 3 or 6, outside course context 3, is examined.
    const uint8_t t = TypeSelection();
    const bool multiple = (ListeSelection->Liste()->VokOptions() & AvecMultiSelec) != 0;
    const bool ajout = (EtatTouchesListe.Modificateurs & (Qt::ShiftModifier | Qt::ControlModifier)) != 0;
    if ((t != 3 && t != 6) || !multiple || Contexte.ContexteCours == 3 || !ajout)
        return true;
    // The exclusions of the rows already chosen decide whether this one may join them.
    const std::vector<uint32_t> lignes = LignesSelectionnees();
    if (t == 3)
        ExclureGroupesIncompatibles(lignes);
    else
        ExclureSallesSansPlace(lignes);
    // The exclusions have just been worked out for the chosen rows, so the flag now tells whether
    // this row can join them. A row without a record is refused.
    return PositionnerSurLigneListe(ligne) && TableLignesSelection()->Selectionnable != 0;
}

void TFicheSelection::ListeSelectionDblClick()
{
    const uint8_t t = TypeSelection();
    // A result already set means that the choice is over and its rows must no longer change.
    // Ungrouped lists have no headers to drop.
    if (FResultat != 0 || t == 0 || EnConsultation() || !GroupementLignesSelection().Groupee)
        return;
    // The same trimming as in AppliquerReglesSelection; when no row can be kept, the selection is
    // emptied.
    const std::vector<uint32_t> lignes = LignesSelectionnees();
    const std::vector<uint32_t> gardees = fic_selec::LignesAGarder(lignes, t, Contexte.ContexteCours);
    if (gardees != lignes)
        ChoisirLignes(gardees);
}

void TFicheSelection::CBCoursCoEnseignementMouseUp()
{
    // Written at index 15 directly, as the panel holding this box is shown for kind 15 alone.
    uint8_t& coEnseignement = TableOptionsSelection()[15].CoursCoEnseignement;
    coEnseignement = CBCoursCoEnseignement->Checked() ? 1 : 0;
    if (coEnseignement != 0) {
        // This list frees nothing by itself: it must be released on every path, so the release
        // comes right after the one test that reads it.
        TListeCardinaux cours{};
        for (uint32_t c : CoursDuContexte(Contexte))
            AjouterDansListeTrieeSansDoublon(c, cours);
        // All the courses must allow co-teaching, and there must be at least one: with 3 courses
        // of which 2 allow it, the tick is refused.
        const bool possible = cours.Nombre > 0 && NombreCoursCoEnseignementPossibleDeListe(cours) == cours.Nombre;
        LibererListeCardinaux(cours);
        if (!possible) {
            // The option and the box go back together, and without notification, so that this
            // handler is not run again by its own correction.
            coEnseignement = 0;
            CBCoursCoEnseignement->CocherSansNotification(false);
            fic_selec::AfficherAideCoEnseignement();
        }
    }
    // The co-teaching state can allow a validation without any row, so the button is decided
    // again.
    AppliquerReglesSelection();
}

int32_t TFicheSelection::Rechercher(const std::string& texte) const
{
    // -1 means no match. That is also the answer while no search is set, as for kind 0 until
    // Executer receives one.
    return FRecherche ? FRecherche(texte) : -1;
}

CrochetsFicheSelection& CrochetsDeLaFicheSelection()
{
    // A local static is built at its first use, so another unit can set its hooks at startup
    // whatever the order in which units are initialised.
    static CrochetsFicheSelection crochets;
    return crochets;
}

void TFicheSelection::ConstruireLignes() { ConstruireLignesSelection(Contexte); }

void TFicheSelection::Preparer(uint8_t type, uint8_t sousType, bool avecLigneAucun, bool pourCours, bool avecNouveau)
{
    // An unknown kind becomes 0, whose rows are the caller's affair, so the option table is not
    // read out of range.
    TypeSelection() = type < NombreTypesSelection ? type : 0;
    // The previous caller's routines must not fire for the new choice. Callers therefore set
    // theirs after Preparer, not before.
    SurChangementSelection = nullptr;
    SurBasculerPeriode = nullptr;
    Contexte.Type = TypeSelection();
    Contexte.AvecLigneAucun = avecLigneAucun;
    Contexte.PourCours = pourCours;
    FPourCours = pourCours;
    // The shell's state at the time of the choice; a caller's own planning stays.
    ContexteSelection lu;
    // Without the hook the fresh context keeps its default values, and the merge below then relies
    // on what the caller put in `Contexte`.
    if (const auto& lire = CrochetsDeLaFicheSelection().LireContexte)
        lire(lu);
    lu.Type = Contexte.Type;
    lu.AvecLigneAucun = avecLigneAucun;
    lu.PourCours = pourCours;
    // The caller's flag is added to the shell's. For the planning's resources, the pupil and the
    // edited group, the shell's value wins and the caller's fills in where it is empty or 0.
    lu.PlanningCourant = lu.PlanningCourant || Contexte.PlanningCourant;
    if (lu.RessourcesDuPlanning.empty())
        lu.RessourcesDuPlanning = std::move(Contexte.RessourcesDuPlanning);
    if (lu.Eleve == 0)
        lu.Eleve = Contexte.Eleve;
    if (lu.GroupeEdite == 0)
        lu.GroupeEdite = Contexte.GroupeEdite;
    // A course window that asks gives its own courses and resources; otherwise the shell's selected courses.
    if (!Contexte.CoursContexte.empty() || Contexte.ContexteCours != 0) {
        // The opposite priority from the fields above: courses or a course context given by the
        // caller replace the shell's. Both fields go together, so a context is not paired with
        // foreign courses.
        lu.CoursContexte = std::move(Contexte.CoursContexte);
        lu.ContexteCours = Contexte.ContexteCours;
    }
    if (lu.RessourcesContexte.empty())
        lu.RessourcesContexte = std::move(Contexte.RessourcesContexte);
    lu.SalleCreation = Contexte.SalleCreation;
    lu.NonDesignePermis = Contexte.NonDesignePermis;
    if (lu.Pole == 0)
        lu.Pole = Contexte.Pole;
    // Replaces the whole context. A field that callers set before Preparer must be carried into
    // `lu` above, or it is lost here.
    Contexte = std::move(lu);
    // Both calculations read the merged context, so they must follow the assignment.
    CalculerOptionsMEF(Contexte);
    FAvecDiagnostic = AvecDiagnosticChoix(Contexte);
    LargeurForcee = 0;
    CreerTableLignesSelection();
    FSousType = sousType;
    FAvecNouveau = avecNouveau;
    // The caller's data of the previous choice goes too; a caller fills it again after this call.
    DonneesAppelant.clear();

    // The kind's search: subjects by label, else the resources of its genre (classes for kinds 5 and 7).
    const uint8_t t = TypeSelection();
    // Kind 0 gets no search here: its texts are known to the caller alone, who gives the routine
    // to Executer.
    if (t == 0)
        FRecherche = nullptr;
    else if (t == 14)
        FRecherche = [](const std::string& texte) { return RechercherPonderation(texte); };
    else if (t == 15)
        FRecherche = [](const std::string& texte) { return RechercherModalite(texte); };
    else if (t == 1)
        FRecherche = [](const std::string& texte) { return RechercherMatiere(texte); };
    else
        FRecherche = [t](const std::string& texte) {
            return RechercherRessource(t == 5 || t == 7 ? uint8_t(2) : GenreDeTypeSelection(t), texte);
        };
    // The caption must agree in gender with the things listed, hence two translation keys.
    const bool extraitesFeminin = t == 1 || t == 4 || t == 5 || t == 6;
    CheckBoxExtrait->SetCaption(TexteTraduit(extraitesFeminin ? "FicSelecUniquementExtraites"
                                                               : "FicSelecUniquementExtraits"));
    CheckBoxExtrait->SetChecked(TableOptionsSelection()[t].UniquementExtraits != 0);
    CheckBoxExtrait->setVisible(TableOptionsSelection()[t].AvecExtraction != 0);

    // The rows of kind 0 are drawn by the caller, so there is nothing to build. The others are
    // built behind a wait display, after the options and the context are settled.
    if (t != 0)
        PatienterParDefaut(TraduireCle("FicSelecSelectionCours"), [this] { ConstruireLignes(); });
    BoutonNouveau->setVisible(avecNouveau);

    // A previous choice may have left a title row, as ChoisirProfesseursPole does, so the fixed
    // rows go back to 0 before the rows are counted.
    ListeSelection->Liste()->SetFixedRows(0);
    ListeSelection->Liste()->ViderSelection();
    PoserLignesDeLaTable();
    // Kept so that AppliquerReglesSelection can tell that co-teaching was on at the start, even
    // after it is unticked. 0 for the other kinds.
    FCoEnseignementInitial = t == 15 ? TableOptionsSelection()[15].CoursCoEnseignement : 0;
    // Nothing is chosen yet, so validating is possible just where co-teaching is already on.
    BoutonValider->setEnabled(t == 15 && TableOptionsSelection()[15].CoursCoEnseignement != 0);
}

void TFicheSelection::PoserLignesDeLaTable()
{
    const uint8_t t = TypeSelection();
    GroupementSelection& g = GroupementLignesSelection();
    // Emptied first, so that the separators of an earlier list are not counted in this one.
    g = {};
    g.AvecLigneAucun = Contexte.AvecLigneAucun;
    // Groups exist just with more than one calendar: kind 7 in every use, kinds 3, 4 and 5 when
    // the choice is for a course.
    g.Groupee = NombreDeCalendriers() > 1 && (t == 7 || (FPourCours && (t == 3 || t == 4 || t == 5)));
    int32_t lignes = static_cast<int32_t>(NombreLignesSelection());
    // CalculerGroupes fills the same structure that `g` refers to, so the separators are read
    // after it: 20 records with 3 separators make 23 list rows. An empty table gets no headers.
    if (g.Groupee && lignes > 0) {
        CalculerGroupes();
        lignes += g.Separateurs;
    }
    ListeSelection->SetRowCount(lignes);
}

void TFicheSelection::ActualiserSelection()
{
    const uint8_t t = TypeSelection();
    // Rebuilds the rows after an option has changed. The context is kept as Preparer merged it,
    // and so are the caller's columns and notification.
    CreerTableLignesSelection();
    if (t != 0) {
        // Its own wait window must not pass for a deactivation.
        const bool enBoucle = FEnBoucle;
        // With the flag down, changeEvent does not take the loss of activation for a cancel. The
        // former value is put back, not true, because a rebuild can also happen outside the loop.
        FEnBoucle = false;
        PatienterParDefaut(TraduireCle("FicSelecSelectionCours"), [this] { ConstruireLignes(); });
        FEnBoucle = enBoucle;
    }
    // Old row numbers mean nothing in the new table, so the selection goes before the new count is
    // set.
    ListeSelection->Liste()->ViderSelection();
    PoserLignesDeLaTable();
    // The department choices come ticked with the department's teachers or its coordinator.
    if (t != 12 && t != 13)
        ReinitialiserListeCardinaux(RessourcesMarquees());
    // No row is selected after a rebuild, so the button goes off, except for kinds 12 and 13,
    // where the ticks are the choice and none is a valid answer.
    BoutonValider->setEnabled(ListeSelection->NombreLignesSelectionnees() > 0 || t == 12 || t == 13);
    DimensionnerFenetreSelection();
    // The focus goes to the list just when it can take it: the matching options may have disabled
    // it.
    if (ListeSelection->isVisible() && ListeSelection->isEnabled())
        ListeSelection->Liste()->setFocus();
    ListeSelection->Liste()->update();
    // The caller is told even though no row is chosen, since its view of the rows is out of date.
    if (SurChangementSelection)
        SurChangementSelection(*this);
}

void TFicheSelection::Placer(const QRect& r)
{
    // Starts from the last position and changes just the directions that the rectangle gives; a
    // null rectangle moves nothing.
    const QRect ecran = GeometrieEcran();
    int32_t gauche = FPosition.x();
    int32_t haut = FPosition.y();
    auto centrer = [&] {
        gauche = ecran.x() + (ecran.width() - width()) / 2;
        haut = ecran.y() + (ecran.height() - height()) / 2;
    };
    if (r.top() > 0) {
        // Slightly above the rectangle's top. If the window would then pass the bottom of the
        // screen, it is centred in both directions.
        haut = r.top() - 12;
        if (haut + height() > ecran.y() + ecran.height())
            centrer();
    }
    if (r.left() != 0) {
        const int32_t droite = r.x() + r.width();
        // To the right if it fits, else to the left. For a 300-pixel window on a 1920-pixel
        // screen, a rectangle at 1000 of width 80 gives 1080; one at 1700 would end at 2080, so
        // the window goes to 1400.
        if (droite + width() < ecran.width()) {
            gauche = droite;
        } else {
            gauche = r.left() - width();
            if (gauche <= 0)
                centrer();
        }
    }
    // Stored as well as applied, because showEvent moves the window to FPosition again.
    FPosition = QPoint(gauche, haut);
    move(FPosition);
}

void TFicheSelection::showEvent(QShowEvent* evenement)
{
    TQxSkinFormArrondie::showEvent(evenement);
    // A window not yet activated since its showing has no activation to lose: changeEvent waits
    // for this flag before it treats a deactivation as a cancel.
    FActiveeDepuisAffichage = isActiveWindow();
    // Where it was placed or last left, not where the form would put itself.
    move(FPosition);
}

void TFicheSelection::hideEvent(QHideEvent* evenement)
{
    // Remembers where the user left the window for the next showing. The arrow step and the forced
    // width belong to this showing and end with it.
    FPosition = pos();
    FPasFleche = 0;
    LargeurForcee = 0;
    TQxSkinFormArrondie::hideEvent(evenement);
}

int32_t TFicheSelection::Executer(const QRect& rectangle, int32_t nombreLignes, TValidation validation,
                                  TRecherche recherche, bool forcerNouveau, bool permisEnConsultation)
{
    if (nombreLignes != 0 || forcerNouveau)
        BoutonNouveau->SetCaption(TexteTraduit("FicSelecPanelNouveau"));
    // Read-only: one row, nothing changed in place; the planning may still ask when its caller allows it.
    FPermisEnConsultation = permisEnConsultation;
    // EnConsultation reads the permission set just above, so the order matters. Options 0 take
    // away both the editing and the multiple selection.
    if (EnConsultation())
        ListeSelection->Liste()->SetVokOptions(0);
    // A preselection made by the caller stays.
    const TListeCardinaux& actuelle = ListeSelection->Liste()->Selection();
    // A real copy: `actuelle` refers to the list's own selection, which the next line empties.
    const std::vector<uint32_t> preselection(actuelle.Elements, actuelle.Elements + actuelle.Nombre);
    ListeSelection->Liste()->ViderSelection();
    ListeSelection->SetRowCount(nombreLignes);
    // Rows past the new count are dropped: with preselected rows 2 and 9 and a count of 5, row 2
    // alone comes back.
    for (uint32_t ligne : preselection)
        if (static_cast<int32_t>(ligne) <= nombreLignes)
            ListeSelection->SelectionnerLigne(ligne);
    // Kind 15 with co-teaching on keeps the state that Preparer gave the button, as it can be
    // validated without a row.
    if (TypeSelection() != 15 || TableOptionsSelection()[15].CoursCoEnseignement == 0)
        BoutonValider->setEnabled(ListeSelection->NombreLignesSelectionnees() > 0);
    // -1 toggles nothing, since real rows start at 0 there; it just asks whether the present weeks
    // can be validated.
    if (SurBasculerPeriode)
        BoutonValider->setEnabled(SurBasculerPeriode(-1));
    // The boxes are set from the options before the sizing, which depends on the panels they open.
    PreparerAffichage();
    // Sized where it stands, then placed with that size.
    DimensionnerFenetreSelection();
    if (PlacerAuProchainAffichage()) {
        // Consumed at once, so that showing the window again within this choice keeps the place
        // the user gave it.
        PlacerAuProchainAffichage() = false;
        Placer(rectangle);
    }
    RetourApresDesactivation() = false;
    FValidation = std::move(validation);
    FPermisEnConsultation = permisEnConsultation;
    // An empty search keeps the one that Preparer set for the kind.
    if (recherche)
        FRecherche = std::move(recherche);
    FResultat = 0;
    show();
    raise();
    activateWindow();
    // The window can be destroyed while the loop turns, for instance with the application. From
    // then on no member may be touched, which is why the condition below tests this pointer before
    // FResultat.
    QPointer<TFicheSelection> moi(this);
    // Until a button, a deactivation or the application's end gives a result.
    FEnBoucle = true;
    // False means that the loop ended without a result; the choice then counts as cancelled.
    const bool fini = TournerJusqua([&moi, this] { return moi.isNull() || FResultat != 0; });
    if (moi.isNull())
        return 2;
    if (!fini)
        FResultat = 2;
    FEnBoucle = false;
    if (isVisible())
        hide();
    return FResultat;
}

void TFicheSelection::Fermer(int32_t resultat)
{
    // The result is set before hiding, since it is what the loop tests. The loss of activation
    // caused by hiding is ignored by changeEvent, which leaves aside a window that is not visible.
    FResultat = resultat;
    hide();
    // Wakes the loop that waits for the next message.
    if (FEnBoucle)
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

void TFicheSelection::Valider()
{
    // The result only once the caller's routine accepts: a refusal keeps the choice open.
    if (FValidation && !FValidation()) {
        // FResultat is not touched, so the loop in Executer goes on waiting and the user can
        // change the choice.
        setResult(0);
        return;
    }
    RetourApresDesactivation() = false;
    Fermer(1);
}

namespace fic_selec {

uint32_t NombreDe(const cadre::Table& table)
{
    return cadre::Nombre(table);
}

// The settings page and tab where an item of the sub-kind is created; empty for the sub-kinds that the
// settings do not hold.
std::pair<const char*, const char*> PageDuSousType(uint8_t sousType)
{
    switch (sousType) {
    case 1: return {"GEN", "ALT"};
    case 2: return {"GEN", "DISC"};
    // The sites are a page of the school's settings.
    case 3: return {"ETAB", "SITE"};
    case 4: return {"GEN", "MODALITE"};
    case 5: return {"GEN", "NIV"};
    case 6: return {"GEN", "POND"};
    case 9: return {"GEN", "LIBCOURS"};
    // Sub-kinds 8 and 10 to 19 also end here, but BoutonNouveauClick deals with them before it
    // asks.
    default: return {nullptr, nullptr};
    }
}

} // namespace fic_selec

void TFicheSelection::BoutonNouveauClick()
{
    // The settings window edits the same tables: nothing is created under it (a school type is not there).
    if (FicheParametresPrincipale() != nullptr && FSousType != 15)
        return;
    // Three ways to create: sub-kinds 10 to 19 open a reference list, 8 uses the partitions hook,
    // and the others open a page of the settings window.
    if (FSousType >= 10 && FSousType <= 19) {
        NouveauDansListeEdition();
        return;
    }
    if (FSousType == 8) {
        // The parts window taking the activation closes the choice, which its caller opens again after.
        if (const auto& creer = CrochetsDeLaFicheSelection().CreerPartitions)
            creer();
        return;
    }
    const auto [page, onglet] = fic_selec::PageDuSousType(FSousType);
    if (page == nullptr)
        return;
    const bool aucun = Contexte.AvecLigneAucun;
    // Out of the settings window's way while it is open; its taking the focus is no cancel.
    const bool visible = isVisible();
    {
        // FEnBoucle is just the flag that changeEvent and Fermer read. The loop in Executer waits
        // on FResultat, which hiding leaves at 0, so the choice goes on once the settings are
        // closed.
        const bool enBoucle = FEnBoucle;
        FEnBoucle = false;
        hide();
        OuvrirParametres(false, page, onglet);
        FEnBoucle = enBoucle;
    }
    int32_t lignes = 0;
    switch (FSousType) {
    case 1:
        // Each table turns its record count into a row count by its own rule. For TableDiscipline,
        // 30 records make 30 rows with the none row and 29 without; for TableSite, 4 records make
        // 5 rows.
        lignes = static_cast<int32_t>(fic_selec::NombreDe(TableAlternance)) - 1;
        break;
    case 2:
        lignes = static_cast<int32_t>(fic_selec::NombreDe(TableDiscipline)) - (aucun ? 0 : 1);
        break;
    case 3:
        lignes = static_cast<int32_t>(fic_selec::NombreDe(TableSite)) + 1;
        break;
    case 5:
        lignes = static_cast<int32_t>(fic_selec::NombreDe(TableNiveau)) + 1;
        break;
    case 9:
        lignes = static_cast<int32_t>(fic_selec::NombreDe(TableLibelleCours)) + (aucun ? 1 : 0);
        break;
    case 4:
    case 6: {
        // The modalities or weightings built again, the window's options and columns kept.
        const uint8_t sousType = FSousType;
        // Preparer drops the notification and the caller's data, so they are saved around it
        // together with the title. The columns are not touched by it and need no saving.
        const auto notification = SurChangementSelection;
        const std::vector<uint32_t> donnees = DonneesAppelant;
        const QString titre = Caption();
        Preparer(sousType == 4 ? 15 : 14, sousType, aucun, FPourCours, FAvecNouveau);
        SetCaption(titre);
        SurChangementSelection = notification;
        DonneesAppelant = donnees;
        // Preparer has already put the new count in the list, group headers included.
        lignes = ListeSelection->RowCount();
        break;
    }
    default:
        break;
    }
    // A table without records would give -1 under the rules that subtract one, so the count stops
    // at 0.
    ReinitialiserLignesSelection(std::max(lignes, 0), visible);
}

void TFicheSelection::NouveauDansListeEdition()
{
    // Sub-kinds 10 to 19: the reference list of the kind, opened where this window stands.
    static constexpr TypeListeEdition types[] = {
        TypeListeEdition::Grades,           TypeListeEdition::ModalitesAffectation, TypeListeEdition::ModalitesService,
        TypeListeEdition::Fonctions,        TypeListeEdition::NaturesSupport,       TypeListeEdition::TypesEtablissement,
        TypeListeEdition::Statuts,          TypeListeEdition::EtablissementsVS,     TypeListeEdition::Regimes,
        TypeListeEdition::RegimesSortie};
    // The sub-kind is the index: 12 gives entry 2, ModalitesService. The ten entries match the
    // range 10 to 19 that the caller has checked.
    const TypeListeEdition type = types[FSousType - 10];
    const bool visible = isVisible();
    const bool enBoucle = FEnBoucle;
    // Out of the way while the list is edited: its taking the focus is no cancel.
    FEnBoucle = false;
    hide();
    // The window is hidden by now, but its geometry still holds its last place.
    if (const auto& editer = CrochetsDeLaFicheSelection().EditerListeNomenclature)
        editer(geometry().topLeft(), static_cast<uint8_t>(type));
    FEnBoucle = enBoucle;
    // The table's count, plus the none row for the kinds whose placeholder is not a record of theirs.
    const bool plusUn = FSousType <= 14 || FSousType == 17;
    // Read after the editing, so that new or deleted entries are counted.
    const auto nombre = static_cast<int32_t>(LignesListeEdition(type).size());
    // These three are sub-kinds 15, 18 and 19, which `plusUn` does not include, so at most one row
    // is added. Five entries make 6 rows for sub-kinds 12 and 18, and stay 5 for 16.
    const bool placeholderCache = type == TypeListeEdition::Regimes || type == TypeListeEdition::RegimesSortie ||
                                  type == TypeListeEdition::TypesEtablissement;
    ReinitialiserLignesSelection(nombre + (placeholderCache ? 1 : 0) + (plusUn && !placeholderCache ? 1 : 0), visible);
}

void TFicheSelection::ReinitialiserLignesSelection(int32_t nombreLignes, bool etaitVisible)
{
    // The visibility before the editing is passed in, because the caller has hidden the window
    // itself and isVisible alone would say no.
    const bool visible = etaitVisible || isVisible();
    if (isVisible())
        hide();
    // Puts the choice back to unanswered, so the loop in Executer goes on waiting.
    FResultat = 0;
    ListeSelection->Liste()->ViderSelection();
    ListeSelection->SetRowCount(nombreLignes);
    DimensionnerFenetreSelection();
    // Shown again if it was visible, or if a deactivation had asked for a return. Otherwise just
    // the rows are renewed.
    if (visible || RetourApresDesactivation()) {
        show();
        raise();
        activateWindow();
    }
}

void TFicheSelection::Annuler()
{
    // Clears the request to return: a cancel by the user must not make the caller open the choice
    // again.
    RetourApresDesactivation() = false;
    Fermer(2);
}

void TFicheSelection::done(int resultat)
{
    // The buttons and Escape come here through the dialog: validation asks the caller's routine first.
    if (resultat == 1)
        Valider();
    else
        Annuler();
}

void TFicheSelection::changeEvent(QEvent* evenement)
{
    TQxSkinFormArrondie::changeEvent(evenement);
    // A click in another window of the program cancels the choice.
    // The ghost window of a drag taking the focus is no such click.
    if (evenement->type() != QEvent::ActivationChange || !isVisible())
        return;
    // From here on a loss of activation can count as a cancel.
    if (isActiveWindow()) {
        FActiveeDepuisAffichage = true;
        return;
    }
    // Null when another application takes the activation: the choice then stays open, and a window
    // of this program is needed to cancel it.
    QWidget* active = QApplication::activeWindow();
    if (FEnBoucle && FActiveeDepuisAffichage && active != nullptr && qobject_cast<TFantome*>(active) == nullptr) {
        // Ctrl held, or the parts window opened from the New button, asks the caller to come back to the choice.
        const auto& parties = CrochetsDeLaFicheSelection().FichePartiesEnCreation;
        // The key and the hook are read before closing, but the wish to return is stored after it,
        // for the caller to find once Executer has answered.
        const bool retour =
            (parties && parties()) || (QApplication::keyboardModifiers() & Qt::ControlModifier) != 0;
        Fermer(2);
        RetourApresDesactivation() = retour;
    }
}

int32_t ChoisirTexteDansLaSelection(const std::string& titre, const std::string& annuler,
                                    const std::vector<std::string>& lignes, int32_t& choisie, int32_t preselection)
{
    std::vector<QString> textes;
    textes.reserve(lignes.size());
    for (const std::string& l : lignes)
        textes.push_back(QString::fromStdString(l));
    // The window opens beside the control that has the focus; without one it appears where it was
    // last left.
    const QWidget* origine = QApplication::focusWidget();
    return fic_selec::ChoisirParmi(QString::fromStdString(titre), QString::fromStdString(annuler), textes, choisie,
                                   preselection, fic_selec::RectangleEcran(origine));
}

int32_t ChoisirTextesDansLaSelection(const std::string& titre, const std::string& annuler,
                                     const std::vector<std::string>& lignes, int32_t largeur, const QRect& rectangle,
                                     std::vector<int32_t>& choisies)
{
    std::vector<QString> textes;
    textes.reserve(lignes.size());
    for (const std::string& l : lignes)
        textes.push_back(QString::fromStdString(l));
    const TDemandeSelectionParametres d =
        fic_selec::DemandeDeTextes(QString::fromStdString(titre), QString::fromStdString(annuler), textes, largeur,
                                   rectangle.isNull() ? fic_selec::RectangleEcran(QApplication::focusWidget())
                                                      : rectangle);
    std::vector<int32_t> rangs;
    const int32_t resultat = fic_selec::ExecuterDemandeLignes(d, true, rangs);
    // The rows come back counted from 1 and are given out from 0. Those outside the texts are
    // dropped, and a cancel leaves the list empty.
    choisies.clear();
    for (int32_t r : rangs)
        if (r >= 1 && r <= d.NombreLignes)
            choisies.push_back(r - 1);
    return resultat;
}

int32_t ChoisirLigneDansLaSelection(const std::string& titre, const std::string& annuler,
                                    const std::vector<TColonneDeTextes>& colonnes, size_t recherche,
                                    const QRect& rectangle, int32_t& choisie)
{
    // A null rectangle means beside the control that has the focus.
    const TDemandeSelectionParametres d = fic_selec::DemandeDeColonnes(
        QString::fromStdString(titre), QString::fromStdString(annuler), colonnes, recherche,
        rectangle.isNull() ? fic_selec::RectangleEcran(QApplication::focusWidget()) : rectangle);
    int32_t ligne = 0;
    const int32_t resultat = fic_selec::ExecuterDemande(d, ligne);
    // -1 when nothing was chosen.
    choisie = ligne - 1;
    return resultat;
}

bool ChoisirRessourcesPourPlanning(uint8_t genre, std::vector<uint32_t>& choisis, const QWidget* origine)
{
    TFicheSelection& f = *FicheSelection();
    if (f.isVisible())
        f.Annuler();
    // The shared context still holds the last choice, and Preparer merges what it finds there, so
    // it is emptied before this choice fills it.
    f.Contexte = {};
    f.Contexte.PlanningCourant = true;
    // What the planning shows now is handed over as pairs of genre and resource. Preparer keeps
    // these pairs unless the shell's context brings its own.
    for (const TRessourcePlanning& r : RessourcesPlanning())
        f.Contexte.RessourcesDuPlanning.emplace_back(r.GenreChoisi, r.RessourceChoisie);
    f.Preparer(fic_selec::TypeDeGenre(genre), 0, false, false, false);
    f.SetCaption(QString::fromStdString(LibelleGenreRessource(genre)));
    f.ListeSelection->SupprimerColonnes();
    f.ListeSelection->AjouterColonne(
        "1", 240, nullptr, nullptr,
        [](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            // Drawing moves the shared cursor too, so no code may count on its place across a
            // repaint. A row without a record stays blank.
            if (!PositionnerSurLigneListe(ligne - l->FixedRows() + 1))
                return;
            const LigneSelection& r = *TableLignesSelection();
            fic_selec::DessinerTexte(l, rect, QString::fromStdString(NomRessourceEx(r.Genre, r.Article, 0, 0)));
        },
        nullptr, "");
    f.ListeSelection->Liste()->SetVokOptions(AvecModification | AvecMultiSelec);
    PlacerAuProchainAffichage() = true;
    const int32_t lignes = f.ListeSelection->RowCount();
    // The last argument, together with PlanningCourant, lets this choice work in read-only mode.
    // The empty search keeps the one for the kind.
    if (f.Executer(fic_selec::RectangleEcran(origine), lignes, {}, {}, false, true) != 1)
        return false;
    // Emptied after the validation, so a cancel leaves the caller's list as it was.
    choisis.clear();
    // Only the chosen rows of the genre that may be chosen: a class already shown stays out.
    for (int32_t i = 1; i <= f.ListeSelection->NombreLignesSelectionnees(); ++i)
        if (PositionnerSurLigneListe(static_cast<int32_t>(f.ListeSelection->LigneSelectionnee(i)))) {
            const LigneSelection& r = *TableLignesSelection();
            // Other kinds of rows can be selected in the same list, such as partitions, so each
            // one is checked against the genre asked for.
            if (r.Genre == genre && r.EstPartition == 0 && r.Selectionnable != 0)
                choisis.push_back(r.Article);
        }
    // A validation that leaves no usable row counts as no choice.
    return !choisis.empty();
}

bool ChoisirProfesseursPole(uint32_t pole, bool plusieurs, const QRect& rectangle, std::vector<uint32_t>& choisis)
{
    TFicheSelection& f = *FicheSelection();
    if (f.isVisible())
        f.Annuler();
    // Emptied before Preparer, since building the rows of these kinds puts the first ticks in this
    // list. Emptying it afterwards would lose them.
    ReinitialiserListeCardinaux(RessourcesMarquees());
    f.Contexte = {};
    f.Contexte.Pole = pole;
    f.Preparer(plusieurs ? 13 : 12, 0, false, false, false);
    f.SetCaption(TexteTraduit(plusieurs ? "FicAffPlanningPoleDisciplinaireProfesseurs" : "FicAlignementProfesseurs"));
    f.BoutonAnnuler->SetCaption(TexteTraduit(plusieurs ? "FicAffPlanningPoleDisciplinaireAnnuler" : "FicAlignementAnnuler"));
    const char* aucun = plusieurs ? "FicAffPlanningPoleDisciplinaireAucun" : "FicListePoleDisciplinaireAucun";
    const char* titre = plusieurs ? "FicAffPlanningPoleDisciplinaireNom" : "FicAffectationProfesseurNom";
    // A click on the first row (the teacher without name) clears the ticks; another toggles its teacher, or
    // makes him the only one ticked in the coordinator's choice.
    f.SurChangementSelection = [plusieurs](TFicheSelection& fiche) {
        TQxSkinListe* liste = fiche.ListeSelection;
        if (liste->NombreLignesSelectionnees() > 0 &&
            PositionnerSurLigneListe(static_cast<int32_t>(liste->LigneSelectionnee(1)))) {
            // Ticks are stored as the teacher's position, in a sorted list, and not as the record
            // number; the result is converted back at the end.
            const uint32_t prof = TableLignesSelection()->Article;
            const uint32_t rang = PositionDeRessource(0, prof);
            TListeCardinaux& marques = RessourcesMarquees();
            uint32_t position = 0;
            const bool marque = ChercherDansListeTriee(rang, marques, position);
            // `marque` was read before this, so it still tells the former state after the list is
            // emptied.
            if (NomProfesseur(prof).empty() || !plusieurs)
                ReinitialiserListeCardinaux(marques);
            // With several allowed, a click adds an unticked teacher or takes a ticked one away.
            // In the single choice the list has just been emptied, so the teacher is added even
            // when he was the one ticked.
            if (!NomProfesseur(prof).empty() && (!plusieurs || !marque))
                AjouterDansListeTrieeSansDoublon(rang, marques);
            else if (marque && plusieurs)
                RetirerDeListeTriee(rang, marques);
        }
        // The row is let go so that a second click toggles it again; the ticks are the choice.
        liste->Liste()->ViderSelection();
        // Having no tick is a valid answer, so the button does not depend on the number of ticks.
        fiche.BoutonValider->setEnabled(true);
        liste->Liste()->update();
    };
    f.ListeSelection->SupprimerColonnes();
    // The first routine draws the title row and the second the teachers.
    f.ListeSelection->AjouterColonne(
        "1", 200,
        [titre](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
            QPainter* canvas = l->Canvas();
            if (canvas == nullptr)
                return;
            QFont police = canvas->font();
            police.setBold(true);
            canvas->setFont(police);
            canvas->drawText(rect, Qt::AlignCenter, TexteTraduit(titre));
        },
        nullptr,
        [aucun](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            QPainter* canvas = l->Canvas();
            if (canvas == nullptr || !PositionnerSurLigneListe(ligne - l->FixedRows() + 1))
                return;
            const uint32_t prof = TableLignesSelection()->Article;
            uint32_t position = 0;
            // Loaded at the first drawing and kept, so that repaints do not read the resource
            // again.
            static const QImage coche = ChargerImageRessource(TClasseGraphique::Png, "CocheVerte");
            // The tick is centred in a 20-pixel strip: an image 14 wide starts 3 pixels in. When
            // the image is missing, no tick is drawn.
            if (ChercherDansListeTriee(PositionDeRessource(0, prof), RessourcesMarquees(), position) && !coche.isNull())
                canvas->drawImage(rect.left() + (20 - coche.width()) / 2, rect.top() + (rect.height() - coche.height()) / 2,
                                  coche);
            const QRect texte = rect.adjusted(18, 0, 0, 0);
            if (NomProfesseur(prof).empty())
                canvas->drawText(texte, Qt::AlignCenter, TexteTraduit(aucun));
            else
                canvas->drawText(texte.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                                 QString::fromStdString(NomCompletProfesseur(prof, 2)));
        },
        nullptr, "");
    // After Preparer, which sets the fixed rows to 0. With one fixed row, grid row 1 is record 1.
    f.ListeSelection->Liste()->SetFixedRows(1);
    // No option at all: neither editing nor multiple selection, because the ticks and not the
    // selected rows carry the choice.
    f.ListeSelection->Liste()->SetVokOptions(0);
    PlacerAuProchainAffichage() = true;
    // The title row above the teachers.
    const int32_t lignes = static_cast<int32_t>(NombreLignesSelection()) + 1;
    // The count includes the title row. The routine accepts every validation, so an answer without
    // ticks goes through.
    const bool valide = f.Executer(rectangle, lignes, [] { return true; }, {}, false, false) == 1;
    choisis.clear();
    // A cancel leaves `choisis` empty. A position that no longer gives a teacher answers 0 and is
    // left out.
    if (valide) {
        const TListeCardinaux& marques = RessourcesMarquees();
        for (uint32_t i = 0; i < marques.Nombre; ++i)
            if (const uint32_t prof = RessourceALaPosition(0, marques.Elements[i]); prof != 0)
                choisis.push_back(prof);
    }
    // The list of ticks is global; emptied here, it does not leave its ticks to the next choice.
    ReinitialiserListeCardinaux(RessourcesMarquees());
    return valide;
}

bool ChoisirPartiesEleve(uint32_t eleve, const QWidget* origine)
{
    TFicheSelection& f = *FicheSelection();
    if (f.isVisible())
        f.Annuler();
    f.Contexte = {};
    f.Contexte.Eleve = eleve;
    f.Preparer(5, 0, false, false, false);
    // The student's parts, whatever the display.
    if (f.Contexte.GenreAffichage != 4) {
        // Preparer builds the rows for the display that the shell reports. When that is not 4,
        // they are built again as the pupil's parts and counted anew.
        f.Contexte.GenreAffichage = 4;
        CreerTableLignesSelection();
        ConstruireLignesPartiesEleve(f.Contexte);
        f.ListeSelection->SetRowCount(static_cast<int32_t>(NombreLignesSelection()));
    }
    const uint32_t classe = ClasseDeEleve(eleve);
    f.SetCaption(TexteTraduit("WinConstPartiesDeClasse") + QLatin1Char(' ') +
                 QString::fromStdString(NomRessourceEx(2, classe, 0, 0)));
    // Works on the rows just built, so it comes after the possible rebuild and before the first
    // drawing.
    CalculerExclusionsParties();
    // A click toggles the mark in the row's record and lets the row go, so the marks and not the
    // selection hold the choice.
    f.SurChangementSelection = [](TFicheSelection& fiche) {
        TQxSkinListe* liste = fiche.ListeSelection;
        if (liste->NombreLignesSelectionnees() > 0 &&
            PositionnerSurLigneListe(static_cast<int32_t>(liste->LigneSelectionnee(1))))
            BasculerMarquePartieCourante();
        liste->Liste()->ViderSelection();
        liste->Liste()->update();
    };
    f.ListeSelection->SupprimerColonnes();
    f.ListeSelection->AjouterColonne(
        "1", 200, nullptr, nullptr,
        [](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            QPainter* canvas = l->Canvas();
            if (canvas == nullptr || !PositionnerSurLigneListe(ligne - l->FixedRows() + 1))
                return;
            const LigneSelection& r = *TableLignesSelection();
            QFont police = canvas->font();
            police.setBold(true);
            // A partition row serves as a heading: white on gray, with neither mark nor italics.
            if (r.EstPartition != 0) {
                canvas->fillRect(rect, Qt::gray);
                canvas->setPen(Qt::white);
                canvas->setFont(police);
                canvas->drawText(rect.adjusted(3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                                 QString::fromStdString(NomPartition(r.Article)));
                return;
            }
            // A part that cannot be chosen now is shown in italics.
            police.setItalic(r.Selectionnable == 0);
            canvas->setFont(police);
            if (r.Marque != 0) {
                canvas->setPen(QColor(0, 160, 0));
                canvas->drawText(QRect(rect.left() + 4, rect.top(), 14, rect.height()), Qt::AlignCenter,
                                 QString(QChar(0x2714)));
                // The pen goes back to black, or the name would be drawn in the green of the mark.
                canvas->setPen(Qt::black);
            }
            canvas->drawText(rect.adjusted(20, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                             QString::fromStdString(NomRessourceEx(3, r.Article, 0, 0)));
        },
        nullptr, "");
    f.ListeSelection->Liste()->SetVokOptions(0);
    PlacerAuProchainAffichage() = true;
    const QRect rectangle = fic_selec::RectangleEcran(origine);
    // Only tells whether the choice was validated; the marks themselves stay in the rows table.
    return f.Executer(rectangle, f.ListeSelection->RowCount(), {}, {}, false, false) == 1;
}

void InscrireFicSelec(std::function<bool()>& selectionVisible, std::function<void()>& cacherSelection)
{
    VOK_UNITE_INSCRITE();
    // Gives the option table its starting values before any choice can read them.
    InitialiserOptionsSelection();
    // Looks at the pointer directly: FicheSelection would create the window just to say that it is
    // not visible.
    auto visible = [] { return fic_selec::Fiche != nullptr && fic_selec::Fiche->isVisible(); };
    selectionVisible = visible;
    cacherSelection = [] {
        if (fic_selec::Fiche != nullptr && fic_selec::Fiche->isVisible())
            fic_selec::Fiche->Annuler();
    };
    CrochetsDesFenetresParametres().SelectionVisible = visible;
    CrochetsDesFenetresParametres().ChoisirDansLaSelection =
        [](const std::string& titre, const std::string& annuler, const std::vector<std::string>& lignes,
           int32_t& choisie) { return ChoisirTexteDansLaSelection(titre, annuler, lignes, choisie); };
    CrochetsDesFenetresParametres().ExecuterSelection = fic_selec::ExecuterDemande;
    // Wrapped so that GeometrieEcran is looked up at each call and a replacement made later is
    // followed.
    CrochetsDesFenetresParametres().EcranSelection = [] { return TFicheSelection::GeometrieEcran(); };
    CrochetsDuPlanning().PreparerSelection = ChoisirRessourcesPourPlanning;
    CrochetsDeLaFichePeriodes().ChoisirAlternance = [](const std::vector<uint32_t>& alternances,
                                                       uint32_t actuelle) -> std::optional<uint32_t> {
        std::vector<std::string> codes;
        int32_t preselection = -1;
        if (TAlternance* h = HandleAlternances())
            for (uint32_t a : alternances) {
                // The place is the number of codes already added: if the current one is third in
                // the list, 2 codes stand before it and the preselection is 2.
                if (a == actuelle)
                    preselection = static_cast<int32_t>(codes.size());
                // One code for each entry in the same order, so the chosen row is also the index
                // in `alternances`. Without a handle the list is empty and the answer is none.
                codes.push_back(SurArticleLu(h, a, std::string(), [] { return CodeAlternanceCourante(); }));
            }
        int32_t choisie = -1;
        if (ChoisirTexteDansLaSelection(TraduireCle("FicSelecAlternance"), {}, codes, choisie, preselection) != 1 ||
            choisie < 0 || choisie >= static_cast<int32_t>(alternances.size()))
            return std::nullopt;
        return alternances[static_cast<size_t>(choisie)];
    };
}

// ---- The option panels

namespace fic_selec {

void Montrer(QWidget* w, bool visible)
{
    w->setVisible(visible);
    w->setEnabled(visible);
}

QWidget* Panneau(QWidget* parent, const char* nom)
{
    auto* p = new QWidget(parent);
    p->setObjectName(QString::fromLatin1(nom));
    // Hidden until DisposerPanneaux decides which panels the kind needs.
    p->hide();
    return p;
}

template <class T>
T* Controle(QWidget* parent, const char* nom, const char* cle)
{
    auto* c = new T(parent);
    c->setObjectName(QString::fromLatin1(nom));
    // A null key leaves the caption empty, for texts that depend on the choice and are set at
    // display time.
    if (cle != nullptr)
        c->SetCaption(TexteTraduit(cle));
    return c;
}

TQxLabel* Echantillon(QWidget* parent, TColor couleur)
{
    auto* l = new TQxLabel(parent);
    l->SetColor(couleur);
    l->resize(14, 14);
    return l;
}

TQxLabel* Image(QWidget* parent, const char* nom)
{
    auto* l = new TQxLabel(parent);
    l->setAutoFillBackground(false);
    const QImage image = ImageRessource(nom);
    auto* dessin = new QLabel(l);
    dessin->setPixmap(QPixmap::fromImage(image));
    // A missing image leaves a space of the same size as a colour sample, so the legends stay
    // aligned.
    dessin->resize(image.isNull() ? QSize(14, 14) : image.size());
    l->resize(dessin->size());
    return l;
}

} // namespace fic_selec

int32_t HauteurDetailsContraintes(size_t lignes)
{
    // The height goes by steps, not by the row: up to 6 rows give 62, 7 give 80, 8 give 98 and
    // more give 118.
    if (lignes <= 6)
        return 62;
    if (lignes == 7)
        return 80;
    if (lignes == 8)
        return 98;
    return 118;
}

void TFicheSelection::ConstruirePanneaux()
{
    using fic_selec::Controle;
    using fic_selec::Panneau;
    QWidget* zone = ZoneClient();
    PanelSTSWEB = Panneau(zone, "PanelSTSWEB");
    CBoxSTSWEB = Controle<TQxSkinCheckBox>(PanelSTSWEB, "CBoxSTSWEB", "FicSelecTousSTSWEB");
    PanelModalite = Panneau(zone, "PanelModalite");
    CBConformeCoEnseignement =
        Controle<TQxSkinCheckBox>(PanelModalite, "CBConformeCoEnseignement", "FicSelecTousModalites");
    LabelExportSolvane = Controle<TQxLabel>(zone, "LabelExportSolvane", "FicSelecExportSOLVANE");
    LabelExportSolvane->SetWordWrap(true);
    LabelExportSolvane->hide();

    PanelCorrespondance1 = Panneau(zone, "PanelCorrespondance1");
    RadioButtonCreer = Controle<TQxSkinRadioButton>(PanelCorrespondance1, "RadioButtonCreer", nullptr);
    RadioButtonCorrespondance =
        Controle<TQxSkinRadioButton>(PanelCorrespondance1, "RadioButtonCorrespondance", "FicSelecCorrespondance");
    RadioButtonIgnorer =
        Controle<TQxSkinRadioButton>(PanelCorrespondance1, "RadioButtonIgnorer", "FicSelecAucuneCorrespondance");
    CBClassesVOKSansCorrespondance = Controle<TQxSkinCheckBox>(PanelCorrespondance1, "CBClassesVOKSansCorrespondance",
                                                               "FicSelecClassesSansCorrespondance");
    PanelCorrespondance2 = Panneau(zone, "PanelCorrespondance2");
    RadioButtonNomGEP = Controle<TQxSkinRadioButton>(PanelCorrespondance2, "RadioButtonNomGEP", nullptr);
    RadioButtonNomVOK = Controle<TQxSkinRadioButton>(PanelCorrespondance2, "RadioButtonNomVOK", "FicSelecNomVOK");

    PanelContraintesRessource = Panneau(zone, "PanelContraintesRessource");
    RBSansContraintes =
        Controle<TQxSkinRadioButton>(PanelContraintesRessource, "RBSansContraintes", "FicSelecRBSansContraintes");
    RBAvecContraintes =
        Controle<TQxSkinRadioButton>(PanelContraintesRessource, "RBAvecContraintes", "FicSelecRBAvecContraintes");
    BtnLegende = new TQxbsSkinButton(PanelContraintesRessource);
    BtnLegende->setObjectName(QStringLiteral("BtnLegende"));
    BtnLegende->SetGlyph(ImageRessource("DeployerPourListe"));
    BtnLegende->resize(19, 19);

    PanelContraintesDetaillees = Panneau(zone, "PanelContraintesDetaillees");
    for (const LigneContrainte& l : LignesContraintes()) {
        QWidget* ligne = new QWidget(PanelContraintesDetaillees);
        // Skips the first 8 characters of the box's name and joins the rest to "PanelContrainte";
        // the names in the table must therefore be at least 8 characters long.
        ligne->setObjectName(QStringLiteral("PanelContrainte") + QString::fromLatin1(l.CaseACocher + 8));
        auto* boite = Controle<TQxSkinCheckBox>(ligne, l.CaseACocher, l.Cle);
        // The constraint's number is kept on the box and read at the click, not captured, because
        // PreparerAffichage and DisposerPanneaux change that of the third box with the kind.
        boite->setProperty("tag", l.Tag);
        QWidget* legende = nullptr;
        switch (l.Legende) {
        case 0: legende = fic_selec::Echantillon(ligne, CouleurVerte()); break;
        case 1: legende = fic_selec::Echantillon(ligne, CouleurRouge()); break;
        case 2: legende = fic_selec::Echantillon(ligne, CouleurOrange()); break;
        default: legende = fic_selec::Image(ligne, l.Image); break;
        }
        legende->setObjectName(QStringLiteral("Legende"));
        // The two vectors run parallel to LignesContraintes; other methods reach a row by its
        // index there, so the order must be the same in all three.
        PanelsContraintes.push_back(ligne);
        CasesContraintes.push_back(boite);
        boite->OnClick = [this, boite](QObject*) {
            // The option changes first, then all the boxes are read again from the options, and
            // the rows are rebuilt last with the new filter.
            BasculerContrainte(TypeSelection(), static_cast<uint8_t>(boite->property("tag").toInt()), boite->Checked());
            AfficherContraintesAcceptees();
            ChangerContraintes();
        };
    }

    PanelMEF = Panneau(zone, "PanelMEF");
    CheckBoxMef = Controle<TQxSkinCheckBox>(PanelMEF, "CheckBoxMef", "FicSelecConformeMEFVok");
    PanelLegendeMEF = new QWidget(PanelMEF);
    PanelLegendeMEF->setObjectName(QStringLiteral("PanelLegendeMEF"));
    fic_selec::Echantillon(PanelLegendeMEF, CouleurVerte())->setObjectName(QStringLiteral("LabelCouleurConforme"));
    fic_selec::Echantillon(PanelLegendeMEF, CouleurRouge())->move(0, 16);
    // Names the second sample by taking the last label created so far, so it must run before the
    // two text labels are added to the same panel.
    PanelLegendeMEF->findChildren<TQxLabel*>().back()->setObjectName(QStringLiteral("LabelCouleurNonConforme"));
    LabelConformeMef = Controle<TQxLabel>(PanelLegendeMEF, "LabelConformeMef", nullptr);
    LabelNonConformeMef = Controle<TQxLabel>(PanelLegendeMEF, "LabelNonConformeMef", nullptr);
    PanelBarreMEF = new QWidget(PanelMEF);
    PanelBarreMEF->setObjectName(QStringLiteral("PanelBarreMEF"));
    PanelBarreMEF->setStyleSheet(QStringLiteral("background-color: gray"));
    BtnTotalementLibre = Controle<TQxSkinRadioButton>(PanelMEF, "BtnTotalementLibre", "FicSelecLibrePourTousCours");
    BtnPartiellementLibre =
        Controle<TQxSkinRadioButton>(PanelMEF, "BtnPartiellementLibre", "FicSelecLibreCertainsCours");

    PanelCheckBoxAffectation = Panneau(zone, "PanelCheckBoxAffectation");
    LabelTitreAffectation =
        Controle<TQxLabel>(PanelCheckBoxAffectation, "LabelTitreAffectation", "FicSelecAffecterSimultanement");
    RBTout = Controle<TQxSkinRadioButton>(PanelCheckBoxAffectation, "RBTout", "FicSelecRBAffecterTout");
    RBSelection = Controle<TQxSkinRadioButton>(PanelCheckBoxAffectation, "RBSelection", "FicSelecRBAffecterSelection");

    PanelCoEnseignement = Panneau(zone, "PanelCoEnseignement");
    CBCoursCoEnseignement =
        Controle<TQxSkinCheckBox>(PanelCoEnseignement, "CBCoursCoEnseignement", "FicSelecCoursDeCoEnseignement");
    BoutonAideCoEnseignement = new TQxbsSkinButton(PanelCoEnseignement);
    BoutonAideCoEnseignement->setObjectName(QStringLiteral("BoutonAideCoEnseignement"));
    BoutonAideCoEnseignement->SetGlyph(ImageRessource("MonsieurFiche"));
    BoutonAideCoEnseignement->setToolTip(TexteTraduit("FicSelecHintCoEnseignement"));
    BoutonAideCoEnseignement->resize(18, 18);

    // The handlers: each changes the kind's options, then the rows are built again.
    RBSansContraintes->OnClick = [this](QObject*) {
        // The boxes change without notification: each handler would otherwise change its option
        // and rebuild the rows, where one rebuild at the end is enough.
        ChoisirSansContraintes(TypeSelection());
        for (TQxSkinCheckBox* c : CasesContraintes)
            c->CocherSansNotification(false);
        FFiltreContraintes = false;
        ChangerContraintes();
    };
    RBAvecContraintes->OnClick = [this](QObject*) {
        ChoisirAvecContraintes(TypeSelection());
        for (TQxSkinCheckBox* c : CasesContraintes)
            c->CocherSansNotification(true);
        // Accepting constraints also opens their details, so the user sees at once which ones are
        // ticked.
        FFiltreContraintes = true;
        FDetailsContraintes = true;
        ChangerContraintes();
    };
    BtnLegende->OnClick = [this](QObject*) { BtnLegendeClick(); };
    BtnTotalementLibre->OnClick = [this](QObject*) {
        TableOptionsSelection()[TypeSelection()].LibreTotalement = 1;
        ChangerContraintes();
    };
    BtnPartiellementLibre->OnClick = [this](QObject*) {
        TableOptionsSelection()[TypeSelection()].LibreTotalement = 0;
        ChangerContraintes();
    };
    CheckBoxMef->OnClick = [this](QObject*) {
        TableOptionsSelection()[TypeSelection()].CocheMEF = CheckBoxMef->Checked() ? 1 : 0;
        ChangerContraintes();
    };
    RBTout->OnClick = [](QObject*) {
        // Just recorded for the caller: these two options do not filter the list, so nothing is
        // rebuilt.
        TableOptionsSelection()[TypeSelection()].AffecterTout = 1;
        TableOptionsSelection()[TypeSelection()].AffecterSelection = 0;
    };
    RBSelection->OnClick = [](QObject*) {
        TableOptionsSelection()[TypeSelection()].AffecterTout = 0;
        TableOptionsSelection()[TypeSelection()].AffecterSelection = 1;
    };
    CBCoursCoEnseignement->OnClick = [this](QObject*) { CBCoursCoEnseignementMouseUp(); };
    BoutonAideCoEnseignement->OnClick = [](QObject*) { fic_selec::AfficherAideCoEnseignement(); };
    RadioButtonCorrespondance->OnClick = [this](QObject*) {
        // A matching needs a row, so the list is opened and the validation waits until one is
        // chosen.
        RadioButtonNomGEP->setEnabled(true);
        RadioButtonNomVOK->setEnabled(true);
        RadioButtonNomVOK->CocherSansNotification(true);
        BoutonValider->setEnabled(false);
        ListeSelection->SetEnabled(true);
    };
    // Shared by the two choices that need no row: the list is emptied and disabled. `nomGEP` tells
    // which name stays ticked, none of the two when it is false.
    auto sansListe = [this](bool nomGEP) {
        RadioButtonNomGEP->setEnabled(false);
        RadioButtonNomVOK->setEnabled(false);
        RadioButtonNomGEP->CocherSansNotification(nomGEP);
        if (!nomGEP)
            RadioButtonNomVOK->CocherSansNotification(false);
        BoutonValider->setEnabled(true);
        ListeSelection->ViderSelection();
        ListeSelection->SetEnabled(false);
    };
    RadioButtonCreer->OnClick = [sansListe](QObject*) { sansListe(true); };
    RadioButtonIgnorer->OnClick = [sansListe](QObject*) { sansListe(false); };
    CBClassesVOKSansCorrespondance->OnClick = [this](QObject*) {
        Contexte.SansCorrespondance = CBClassesVOKSansCorrespondance->Checked();
        ActualiserSelection();
        // ActualiserSelection has just turned the button off as no row is chosen; it comes back on
        // for the choices that do without a row.
        BoutonValider->setEnabled(!RadioButtonCorrespondance->Checked() ||
                                  ListeSelection->NombreLignesSelectionnees() > 0);
    };
}

void TFicheSelection::PreparerAffichage()
{
    const uint8_t t = TypeSelection();
    const OptionsTypeSelection& o = TableOptionsSelection()[t];
    CheckBoxMef->SetCaption(OptionPremierEtablissement() == 1
                                ? TexteTraduit("FicSelecConformeMEFGEP").arg(QStringLiteral("GEP"))
                                : TexteTraduit("FicSelecConformeMEFVok"));
    // This method sets the boxes from the kind's options without notification, since a
    // notification would rebuild the rows before the window is even shown.
    CheckBoxMef->CocherSansNotification(o.CocheMEF != 0);
    // The third constraint box stands for a different constraint number depending on the kind.
    CasesContraintes[2]->setProperty("tag", TagIndisponibiliteSouple(t));
    if (o.AvecExtraction != 0)
        CheckBoxExtrait->CocherSansNotification(o.UniquementExtraits != 0);
    BtnTotalementLibre->CocherSansNotification(o.LibreTotalement != 0);
    BtnPartiellementLibre->CocherSansNotification(o.LibreTotalement == 0);
    RBTout->CocherSansNotification(o.AffecterTout != 0);
    RBSelection->CocherSansNotification(o.AffecterSelection != 0);
    // Kind 1 shows no constraint panel, even when a diagnostic exists.
    if (FAvecDiagnostic && t != 1)
        AfficherContraintesAcceptees();
    FPasFleche = 0;
}

void TFicheSelection::ChangerContraintes()
{
    ActualiserSelection();
}

void TFicheSelection::BtnLegendeClick()
{
    // Opens or closes the detail panel only: the filter is unchanged, so the rows stay and just
    // the sizes are worked out again.
    FDetailsContraintes = !FDetailsContraintes;
    DimensionnerFenetreSelection();
}

void TFicheSelection::AfficherContraintesAcceptees()
{
    const uint8_t t = TypeSelection();
    const auto& lignes = LignesContraintes();
    // Boxes and constraint rows share their index; the double bound stops at the shorter of the
    // two.
    for (size_t i = 0; i < lignes.size() && i < CasesContraintes.size(); ++i)
        CasesContraintes[i]->CocherSansNotification(LigneContrainteCochee(t, lignes[i]));
    const bool sans = SansContraintes(t);
    RBSansContraintes->CocherSansNotification(sans);
    RBAvecContraintes->CocherSansNotification(!sans);
    // Keeps the flag in step with the two radio buttons: DisposerPanneaux shows the legend button
    // and the details by it.
    FFiltreContraintes = !sans;
}

void TFicheSelection::AjouterEnleverPeriodeAuCours(int32_t ligne)
{
    // Clicks on the title rows toggle nothing. The test also keeps the index below from being
    // negative, as -1 is the mere question that Executer asks.
    if (ligne < ListeSelection->Liste()->FixedRows() || !SurBasculerPeriode)
        return;
    // The caller counts from 0 after the title rows: grid row 3 with one fixed row gives 2. The
    // answer tells whether the chosen weeks can be validated.
    const bool valide = SurBasculerPeriode(ligne - ListeSelection->Liste()->FixedRows());
    // The row is not kept chosen; emptying the selection runs its rules, the button follows the weeks after.
    ListeSelection->ViderSelection();
    BoutonValider->setEnabled(valide);
    ListeSelection->Liste()->update();
}

void TFicheSelection::DisposerPanneaux()
{
    using fic_selec::Montrer;
    const uint8_t t = TypeSelection();
    const OptionsTypeSelection& o = TableOptionsSelection()[t];
    // Shows the panels for the kind and lays out their contents to the list's width, with a floor
    // of 100. Their place in the window is set afterwards by DimensionnerFenetreSelection, which
    // calls this method twice, before and after it has fixed the width.
    const int32_t l = std::max(ListeSelection->width(), 100);
    Montrer(PanelSTSWEB, t == 14 && o.ControleSTSWeb != 0);
    PanelSTSWEB->setGeometry(0, 0, l, 60);
    CBoxSTSWEB->setGeometry(6, 38, l - 12, 20);
    Montrer(PanelModalite, t == 15 && o.ControleModalite != 0);
    PanelModalite->setGeometry(0, 0, l, 60);
    CBConformeCoEnseignement->setGeometry(6, 38, l - 12, 20);
    Montrer(LabelExportSolvane, t == 16);
    LabelExportSolvane->resize(l - 8, 30);
    Montrer(CheckBoxExtrait, o.AvecExtraction != 0);
    Montrer(PanelCorrespondance1, o.AvecCorrespondance != 0);
    Montrer(PanelCorrespondance2, o.AvecCorrespondance != 0);
    const bool gep = OptionPremierEtablissement() == 1;
    const QString logiciel = gep ? QStringLiteral("GEP") : QStringLiteral("SCONET");
    RadioButtonCreer->SetCaption(TexteTraduit("FicSelecCreerClasse").arg(logiciel));
    RadioButtonNomGEP->SetCaption(TexteTraduit("FicSelecNomGEP").arg(logiciel));
    PanelCorrespondance1->resize(l, 80);
    RadioButtonCreer->setGeometry(6, 2, l - 12, 18);
    RadioButtonCorrespondance->setGeometry(6, 20, l - 12, 18);
    RadioButtonIgnorer->setGeometry(6, 38, l - 12, 18);
    CBClassesVOKSansCorrespondance->setGeometry(6, 58, l - 12, 20);
    PanelCorrespondance2->resize(l, 38);
    RadioButtonNomGEP->setGeometry(6, 2, l - 12, 17);
    RadioButtonNomVOK->setGeometry(6, 19, l - 12, 17);

    const bool diagnostic = FAvecDiagnostic && t != 1;
    // The accepted constraints are adjusted before any of them is shown.
    if (diagnostic)
        AjusterToutesContraintesAcceptees();
    Montrer(PanelContraintesRessource, diagnostic);
    PanelContraintesRessource->resize(l, 36);
    RBSansContraintes->setGeometry(6, 1, l - 30, 17);
    RBAvecContraintes->setGeometry(6, 18, l - 30, 17);
    BtnLegende->move(l - 21, 36 - 21);
    BtnLegende->setVisible(FFiltreContraintes);
    // Three conditions: the kind has constraints, the user accepts some, and the details are
    // unfolded.
    const bool details = diagnostic && FFiltreContraintes && FDetailsContraintes;
    Montrer(PanelContraintesDetaillees, details);
    FHauteurDetails = 0;
    if (details) {
        const std::vector<size_t> montrees = DisposerLignesContraintes(t);
        // All the rows are hidden first, because the set for this kind may be smaller than the one
        // shown before.
        for (QWidget* p : PanelsContraintes)
            p->hide();
        int32_t haut = 2;
        // Rows follow each other every 20 pixels from 2, so the third shown stands at 42 whatever
        // its index in the table.
        for (size_t i : montrees) {
            QWidget* ligne = PanelsContraintes[i];
            ligne->setGeometry(0, haut, l, 20);
            CasesContraintes[i]->setGeometry(6, 1, l - 36, 18);
            if (auto* legende = ligne->findChild<QWidget*>(QStringLiteral("Legende")))
                legende->move(l - legende->width() - 8, (20 - legende->height()) / 2);
            ligne->show();
            haut += 20;
        }
        // The boxes not shown are unticked on screen. No handler runs, so the stored options are
        // not changed by this.
        for (size_t i = 0; i < PanelsContraintes.size(); ++i)
            if (std::find(montrees.begin(), montrees.end(), i) == montrees.end())
                CasesContraintes[i]->CocherSansNotification(false);
        CasesContraintes[2]->setProperty("tag", TagIndisponibiliteSouple(t));
        FHauteurDetails = HauteurDetailsContraintes(montrees.size());
        PanelContraintesDetaillees->resize(l, FHauteurDetails);
    }

    // The MEF check box and its legend, the bar, the free-period buttons.
    const bool mef = o.ControleMEF != 0;
    // Whether free for all the courses or for some of them makes a difference just when there are
    // several, in a choice for courses outside any special course context.
    const bool libres = FPourCours && CoursDuContexte(Contexte).size() > 1 && Contexte.ContexteCours == 0;
    CheckBoxMef->setVisible(mef);
    CheckBoxMef->setEnabled(mef && o.ControleMEFActif != 0);
    CheckBoxMef->setGeometry(6, 2, l - 12, 22);
    PanelLegendeMEF->setVisible(mef);
    PanelLegendeMEF->setGeometry(6, 24, l - 12, 30);
    const bool actif = o.ControleMEFActif != 0;
    // Three texts: kind 4 has its own, the others depend on whether the check can work. When it
    // cannot, the two lines hold a warning in place of a legend.
    const char* conforme = t == 4   ? "FicSelecClassesConformesMatiereDuCours"
                           : actif ? "FicSelecMatiereConformeClasseDuCours"
                                   : "FicSelecAumoins1ClasseSansMEF";
    const char* nonConforme = t == 4   ? "FicSelecClassesNonConformesMatiereDuCours"
                              : actif ? "FicSelecMatieresNonConformesClasseDuCours"
                                      : "FicSelecAumoins1ClasseSansMEF2";
    const bool echantillons = t == 4 || actif;
    LabelConformeMef->SetCaption(TexteTraduit(conforme));
    LabelNonConformeMef->SetCaption(TexteTraduit(nonConforme));
    for (const char* nom : {"LabelCouleurConforme", "LabelCouleurNonConforme"})
        if (auto* e = PanelLegendeMEF->findChild<QWidget*>(QString::fromLatin1(nom)))
            e->setVisible(echantillons);
    // Leaves room for the 14-pixel samples and a gap; without samples the text starts at the edge.
    const int32_t decalage = echantillons ? 18 : 0;
    LabelConformeMef->setGeometry(decalage, 0, l - 12 - decalage, 15);
    LabelNonConformeMef->setGeometry(decalage, 15, l - 12 - decalage, 15);
    QPalette palette = LabelNonConformeMef->palette();
    // Black as a legend, red as a warning.
    palette.setColor(QPalette::WindowText, echantillons ? QColor(Qt::black) : QColor(Qt::red));
    LabelConformeMef->setPalette(palette);
    LabelNonConformeMef->setPalette(palette);
    PanelBarreMEF->setVisible(mef && !details);
    PanelBarreMEF->setGeometry(0, 53, l, 1);
    // The height adds up from what is shown: 54 for the check box and legend, 34 for the two
    // free-period buttons, then 2 of margin if there is anything. Both give 90, the first alone
    // 56, the buttons alone 36.
    int32_t hauteurMEF = mef ? 54 : 0;
    BtnTotalementLibre->setVisible(libres);
    BtnPartiellementLibre->setVisible(libres);
    BtnTotalementLibre->setGeometry(6, hauteurMEF, l - 12, 17);
    BtnPartiellementLibre->setGeometry(6, hauteurMEF + 17, l - 12, 17);
    if (libres)
        hauteurMEF += 34;
    if (hauteurMEF > 0)
        hauteurMEF += 2;
    // Kept in a member because HauteurPanneauxDessous and the final placing must count the same
    // height.
    FHauteurMEF = hauteurMEF;
    Montrer(PanelMEF, hauteurMEF > 0);
    PanelMEF->resize(l, hauteurMEF);

    Montrer(PanelCheckBoxAffectation, o.AvecAffectation != 0);
    PanelCheckBoxAffectation->resize(l, 51);
    LabelTitreAffectation->setGeometry(6, 0, l - 12, 17);
    RBTout->setGeometry(6, 17, l - 12, 17);
    RBSelection->setGeometry(6, 34, l - 12, 17);
    RBSelection->setEnabled(o.AffecterSelectionActif != 0);

    Montrer(PanelCoEnseignement, t == 15 && o.AvecCoEnseignement != 0);
    PanelCoEnseignement->resize(l, 20);
    CBCoursCoEnseignement->setGeometry(6, 1, l - 32, 18);
    // 2: the courses of the choice are not all alike, the box greyed.
    CBCoursCoEnseignement->FixerEtatSansNotification(o.CoursCoEnseignement == 2   ? TCheckBoxState::cbGrayed
                                                     : o.CoursCoEnseignement != 0 ? TCheckBoxState::cbChecked
                                                                                  : TCheckBoxState::cbUnchecked);
    BoutonAideCoEnseignement->move(l - 20, 1);

    BoutonNouveau->setVisible(FAvecNouveau);
    // The legend button's hint.
    const char* hint = o.AvecPeriodeRemplacant != 0
                           ? (FDetailsContraintes ? "FicSelecMasquerLegendeRemplacant" : "FicSelecAfficherLegendeRemplacant")
                           : (FDetailsContraintes ? "FicSelecMasquerChoixContraintes" : "FicSelecAfficherChoixContraintes");
    BtnLegende->setToolTip(TexteTraduit(hint));
    // For the replacement periods the legend button also stays pressed while the details are open.
    if (o.AvecPeriodeRemplacant != 0)
        BtnLegende->SetDown(FDetailsContraintes);
}

int32_t TFicheSelection::HauteurPanneauxDessus() const
{
    // Asks isHidden, the panel's own state, and not isVisible, which would be false for every
    // panel while the window itself is hidden, as it is when Executer sizes it. The heights must
    // match the steps by which DimensionnerFenetreSelection places these panels.
    int32_t h = 0;
    // The two panels share one place at the top, so 60 is counted once.
    if (!PanelSTSWEB->isHidden() || !PanelModalite->isHidden())
        h += 60;
    if (!CheckBoxExtrait->isHidden())
        h += 22;
    if (!PanelCorrespondance1->isHidden())
        h += PanelCorrespondance1->height();
    if (!PanelContraintesRessource->isHidden())
        h += PanelContraintesRessource->height();
    if (!PanelContraintesDetaillees->isHidden())
        h += FHauteurDetails + 2;
    return h;
}

int32_t TFicheSelection::HauteurPanneauxDessous() const
{
    // Counterpart for the panels under the list: a panel added there must be counted here too, or
    // it would cover the buttons.
    int32_t h = 0;
    if (!LabelExportSolvane->isHidden())
        h += LabelExportSolvane->height() + 2;
    if (!PanelCorrespondance2->isHidden())
        h += PanelCorrespondance2->height();
    if (!PanelMEF->isHidden())
        h += FHauteurMEF;
    if (!PanelCheckBoxAffectation->isHidden())
        h += PanelCheckBoxAffectation->height();
    if (!PanelCoEnseignement->isHidden())
        h += PanelCoEnseignement->height() + 4;
    return h;
}

void TFicheSelection::DimensionnerFenetreSelection(bool recalculerHauteur)
{
    const uint8_t t = TypeSelection();
    const OptionsTypeSelection& o = TableOptionsSelection()[t];
    // The first pass settles which panels are shown and how high they are, which the height below
    // needs.
    DisposerPanneaux();
    // The height first: the list's needed width counts its vertical strip, which the rows decide.
    const int32_t dessus = HauteurPanneauxDessus();
    const int32_t dessous = HauteurPanneauxDessous();
    if (recalculerHauteur) {
        // Room for at least nine rows even when the list is short: with rows of 17 that is 9 * 17
        // + 9 = 162, and 192 with the buttons' strip and the margin when no panel is shown.
        const int32_t ligne = ListeSelection->Liste()->DefaultRowHeight();
        const int32_t voulue = std::max(9 * ligne + 9, ListeSelection->HauteurNecessaire()) + dessus + dessous +
                               fic_selec::HauteurBoutons + 4;
        // Cut down by the window's top and the screen's height; the list and not the panels gives
        // up the difference.
        SetClientHeight(HauteurClientSelection(voulue, FPosition.y(), GeometrieEcran().height()));
    }
    // The width: what the list needs, at least what the panels shown need, at least the buttons.
    const int32_t necessaire = ListeSelection->LargeurNecessaire();
    int32_t largeur = necessaire;
    if (!PanelContraintesDetaillees->isHidden())
        largeur = std::max(largeur, 280);
    if (o.AvecExtraction != 0)
        largeur = std::max(largeur, 130);
    if (o.ControleMEF != 0)
        largeur = std::max(largeur, 255);
    if (!BtnTotalementLibre->isHidden())
        largeur = std::max(largeur, 200);
    if (o.AvecAffectation != 0)
        largeur = std::max(largeur, 170);
    // A forced width takes the place of the buttons' total. It is a floor and not a limit: a wider
    // list or panel still wins.
    int32_t base = LargeurForcee;
    if (base == 0) {
        for (const QWidget* b : {BoutonNouveau, BoutonAnnuler, BoutonValider})
            if (!b->isHidden())
                base += b->width();
        base = std::max(base, 100);
    }
    largeur = std::max(largeur, base);
    if (largeur != necessaire && ListeSelection->ColCount() > 0) {
        // The column shown first (second with the MEF box), by its place on screen: a list of defined columns
        // numbers them from 1 and would take no column 0.
        const int32_t place = ListeSelection->ColCount() == 1 || CheckBoxMef->isHidden() ? 0 : 1;
        TVokStringList& liste = *ListeSelection->Liste();
        // The whole surplus goes to one column: with 180 needed, 240 given and a column of 120,
        // the column becomes 180, so the list fills the window.
        const int32_t nouvelle = std::max(10, liste.LargeurColonneGrille(place) + largeur - necessaire);
        if (const int32_t numero = liste.ColonneVisible(place + 1); numero > 0)
            liste.AffecterLargeurColonne(numero, nouvelle);
        else
            liste.AffecterLargeurColonneGrille(place, nouvelle);
    }
    SetClientWidth(largeur);
    // The list takes its final width before the second pass, because DisposerPanneaux measures its
    // panels on it.
    ListeSelection->resize(largeur, ListeSelection->height());
    DisposerPanneaux();
    const int32_t hauteur = ClientHeight();
    // The list gets what the panels and the buttons leave, and 0 rather than a negative height
    // when they leave nothing.
    const int32_t hauteurListe = std::max(0, hauteur - fic_selec::HauteurBoutons - dessus - dessous - 4);
    // Above the list, from the top: STS-Web or modalities, extraction, matching, constraints and details.
    int32_t y = 0;
    // Both stand at the top in the same place, so `y` is set to 60 and not added to.
    for (QWidget* p : {PanelSTSWEB, PanelModalite}) {
        p->move(0, 0);
        if (!p->isHidden())
            y = 60;
    }
    if (!CheckBoxExtrait->isHidden()) {
        CheckBoxExtrait->setGeometry(6, y + 2, largeur - 12, 20);
        y += 22;
    }
    if (!PanelCorrespondance1->isHidden()) {
        PanelCorrespondance1->move(0, y);
        y += PanelCorrespondance1->height();
    }
    if (!PanelContraintesRessource->isHidden()) {
        PanelContraintesRessource->move(0, y);
        y += PanelContraintesRessource->height();
    }
    if (!PanelContraintesDetaillees->isHidden()) {
        PanelContraintesDetaillees->move(0, y);
        y += FHauteurDetails + 2;
    }
    ListeSelection->setGeometry(0, y, largeur, hauteurListe);
    y += hauteurListe;
    // Under it: the export note, the names of the matching, MEF, assignment and co-teaching.
    if (!LabelExportSolvane->isHidden()) {
        LabelExportSolvane->setGeometry(4, y + 2, largeur - 8, 30);
        y += 32;
    }
    for (QWidget* p : {PanelCorrespondance2, PanelMEF, PanelCheckBoxAffectation}) {
        if (p->isHidden())
            continue;
        p->move(0, y);
        // The MEF panel is counted by the height kept in FHauteurMEF, the same that
        // HauteurPanneauxDessous adds.
        y += p == PanelMEF ? FHauteurMEF : p->height();
    }
    if (!PanelCoEnseignement->isHidden())
        PanelCoEnseignement->move(0, y + 2);
    // Placed from the window's bottom and not from `y`, so the buttons stay at the foot whatever
    // the panels take.
    PanelBoutons->setGeometry(0, hauteur - fic_selec::HauteurBoutons, largeur, fic_selec::HauteurBoutons);
    // From the right: Validate, Cancel, then New. With a width of 320 and buttons of 80 they stand
    // at 240, 160 and 80.
    int32_t x = largeur - BoutonValider->width();
    BoutonValider->move(x, 0);
    x -= BoutonAnnuler->width();
    BoutonAnnuler->move(x, 0);
    BoutonNouveau->move(BoutonNouveau->isHidden() ? 0 : x - BoutonNouveau->width(), 0);
}
