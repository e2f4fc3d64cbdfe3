/*
 * Shows the report rows of the current council session as a seven-column list inside a display
 * panel. The rows are kept by the functions of BilanSession.h, not by the widget: cells, hints and
 * selection all read them by index when needed. Entering, re-sorting or switching between detail
 * and totals goes through one refresh, which changes those shared rows and then puts the selection
 * back on the same courses. Selecting rows passes their courses on to the application's course
 * selection. List row 0 holds the titles, so list row n shows report row n - 1 throughout.
 */
#include "councils/ui/FicheAffichageBilanSession.h"

#include "controls/base/ImagesApplication.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "councils/BilanSession.h"
#include "councils/WinSessionConseil.h"
#include "councils/ui/WinPlCns.h"
#include "courses/CrochetsCommandesCours.h"
#include "courses/SelectionCours.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/WinRubri.h"
#include "model/courses/TableCours.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <array>
#include <set>
#include <utility>
#include <vector>

namespace fiche_affichage_bilan_session {

// The display currently in use; the QPointer turns null by itself when the widget is destroyed.
QPointer<TFormAffichageVOK> Instance;
// True from Entrer to Sortir: the display can exist without being entered, and BilanSessionAffiche
// needs both.
bool Entre = false;

// One column of the list. Nom is a single digit that serves both as the column's name in the list
// and, through TriDeColonne, as its sort kind; Conseil and Titre are translation keys for the hint
// and the heading.
struct TColonne {
    const char* Nom;
    const char* Conseil;
    const char* Titre;
    std::array<int32_t, 7> Largeurs; // by the display's width class 1 to 7
};

// Declared in the list in this order. A Nom outside "1" to "7" would give kind 0, hence empty
// cells and no sort.
constexpr TColonne Colonnes[] = {
    {"1", "FicAffBilanSessionHint1", "FicAffBilanSessionClasse", {20, 50, 80, 130, 140, 150, 212}},
    {"2", "FicAffBilanSessionHint2", "FicAffBilanSessionJour", {20, 50, 80, 108, 108, 108, 108}},
    {"3", "FicAffBilanSessionHint3", "FicAffBilanSessionDuree", {20, 30, 50, 50, 50, 50, 50}},
    {"4", "FicAffBilanSessionHint4", "FicAffBilanSessionNonAssure", {20, 30, 50, 50, 50, 50, 50}},
    {"5", "FicAffBilanSessionHint5", "FicAffBilanSessionPriorite", {20, 30, 50, 50, 50, 50, 50}},
    {"6", "FicAffBilanSessionHint6", "FicAffBilanSessionProfesseur", {20, 50, 84, 140, 140, 150, 200}},
    {"7", "FicAffBilanSessionHint7", "FicAffBilanSessionMatiere", {20, 50, 84, 140, 140, 150, 200}},
};

constexpr int32_t HauteurTitre = 22;

// The sort kind of a column, 0 for a name that is none of the seven.
uint8_t TriDeColonne(const std::string& nom)
{
    // "4" gives 4, while "", "8" and "10" give 0: the length test keeps a longer name from being
    // judged by its first digit.
    return nom.size() == 1 && nom[0] >= '1' && nom[0] <= '7' ? uint8_t(nom[0] - '0') : 0;
}

} // namespace fiche_affichage_bilan_session
namespace fabis = fiche_affichage_bilan_session;

TFicheAffichageBilanSession* FicheAffichageBilanSession()
{
    // Null when there is no instance or when it is of another class, so callers have to test the
    // result.
    return qobject_cast<TFicheAffichageBilanSession*>(fabis::Instance.data());
}

bool BilanSessionAffiche() { return fabis::Entre && FicheAffichageBilanSession() != nullptr; }

TFicheAffichageBilanSession::TFicheAffichageBilanSession(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(fabis::Instance);
    setObjectName(QStringLiteral("FicheAffichageBilanSession"));
    FPanel = new TQxSkinPanel(this);
    FPanel->setObjectName(QStringLiteral("PanelAffichageBilanSession"));
    FControleHeberge = FPanel;
    // The children are not in a layout; eventFilter places them again each time this panel is
    // resized.
    FPanel->installEventFilter(this);

    FMessage = new QWidget(FPanel);
    FMessage->setObjectName(QStringLiteral("PanelMessageAffichageBilanSession"));
    FLabelMessage = new QLabel(TexteTraduit("FicAffBilanSessionMessage"), FMessage);
    FLabelMessage->setAlignment(Qt::AlignCenter);
    FLabelMessage->setWordWrap(true);

    FTitre = new TQxSkinPanelTitre(FPanel);
    FTitre->setObjectName(QStringLiteral("TitreAffichageBilanSession"));
    FTitre->SetCaption(TexteTraduit("FicAffBilanSessionTitre"));

    FListe = new TQxSkinListe(FPanel);
    FListe->setObjectName(QStringLiteral("ListeBilanSession"));
    FListe->SetNombreTris(1);
    FListe->SetAvecBoutonDeploiement(true);
    // Deployed means detail shown, the opposite of the totals-only mode; the button's hint names
    // the mode a click would switch to.
    FListe->SetEstDeployee(!CumulSeulBilanSession());
    FListe->AffecterConseilBoutonDeploiement(
        TexteTraduit(CumulSeulBilanSession() ? "FicAffBilanSessionDetail" : "FicAffBilanSessionCumulParClasse"));
    FListe->OnBoutonDeploiementClick = [this](QObject*) { BtnDeploiementClick(); };
    FListe->SurTrierColonnes = [this](QObject*, TypeTrisChanges) { ListeBilanSessionSurTrierColonnes(); };
    FListe->SurSelection = [this](QObject*) { ListeBilanSessionSurSelection(); };
    // The list gives the cell being reached here, and DessinerCellule takes its row from
    // FLigneCourante, since the drawing callback passes on only the column name and the rectangle.
    // Both access events must record it, or cells would be drawn with another row's text.
    const auto acceder = [this](QObject*, TListCoord cellule) {
        FLigneCourante = cellule.Y;
        return false;
    };
    FListe->SurAccederAuPremier = acceder;
    FListe->SurAvancer = acceder;
    // Only the teacher and subject columns give a hint text, and only where the row has a course
    // or a subject. The title row is excluded before the subtraction, as ligne is unsigned and 0 -
    // 1 would wrap round.
    FListe->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne& nom, int32_t&) {
        nom = FListe->NomColonneVisible(int32_t(colonne));
        const TLigneBilanSession* l = ligne >= 1 ? LigneBilanSession(ligne - 1) : nullptr;
        if (l == nullptr)
            return std::string();
        if (nom == "6" && l->Cours != 0)
            return ProfesseursLigneBilanSession(*l);
        if (nom == "7" && l->Matiere != 0)
            return MatiereLigneBilanSession(*l);
        return std::string();
    };
}

TFicheAffichageBilanSession::~TFicheAffichageBilanSession()
{
    // Shared state is reset only if this object is still the registered instance; otherwise
    // destroying an old display would empty the report of the one that replaced it.
    if (fabis::Instance == this) {
        if (fabis::Entre)
            ViderBilanSession();
        fabis::Entre = false;
        fabis::Instance = nullptr;
    }
}

void TFicheAffichageBilanSession::DeclarerColonnes()
{
    // The columns are built once, on the first call from Entrer or from AppliquerTailles,
    // whichever comes first; later calls leave widths and sort column alone.
    if (std::exchange(FColonnesDeclarees, true))
        return;
    FListe->SupprimerColonnes();
    for (const fabis::TColonne& c : fabis::Colonnes) {
        // Copied into the drawing callbacks by value, because they run long after this loop has
        // ended.
        const std::string nom = c.Nom, titre = TraduireCle(c.Titre);
        FListe->AjouterColonne(
            nom, c.Largeurs[2],
            [titre](TVokStringList* l, int32_t, int32_t, QRect& r, TListVokDrawState) {
                if (QPainter* p = l->Canvas()) {
                    QFont f = p->font();
                    f.setBold(true);
                    p->setFont(f);
                    p->drawText(r, Qt::AlignCenter, QString::fromStdString(titre));
                }
            },
            nullptr,
            [this, nom](TVokStringList*, int32_t, int32_t, QRect& r, TListVokDrawState etat) {
                DessinerCellule(nom, r, (etat & gdSelected) != 0);
            },
            nullptr, TraduireCle(c.Conseil));
    }
    FListe->Liste()->SetFixedCols(0);
    FListe->Liste()->SetFixedRows(1);
    FListe->Liste()->SetDefaultRowHeight(19);
    FListe->Liste()->ShowHint = true;
    FListe->Liste()->ShowVokHint = true;
    // The sort kind is turned back into a column name: kind 2 gives "2", the reverse of
    // TriDeColonne.
    FListe->AffecterColonneDeTri(1, std::string(1, char('0' + TriBilanSession())));
}

void TFicheAffichageBilanSession::AppliquerTailles(const TypeTailleAffichage& tailles)
{
    DeclarerColonnes();
    // Turns the width class into an index and holds it in the table: 0 gives index 0, 4 gives 3, 9
    // gives 6.
    const size_t classe = size_t(std::clamp<int32_t>(tailles.EtapeLargeur, 1, 7) - 1);
    QFont police = FListe->Liste()->font();
    if (tailles.TaillePolice > 0 && police.pointSize() != tailles.TaillePolice) {
        police.setPointSize(tailles.TaillePolice);
        FListe->Liste()->setFont(police);
    }
    if (tailles.HauteurLigne > 0)
        FListe->Liste()->SetDefaultRowHeight(tailles.HauteurLigne);
    for (const fabis::TColonne& c : fabis::Colonnes)
        FListe->AffecterLargeurColonneNommee(c.Nom, c.Largeurs[classe]);
}

// Long dates start at class 4, where the day column widens from 80 to 108.
bool TFicheAffichageBilanSession::DatesLongues() const { return FTailles.EtapeLargeur >= 4; }

std::string TFicheAffichageBilanSession::TexteCellule(const std::string& colonne, uint32_t ligne) const
{
    const TLigneBilanSession* l = LigneBilanSession(ligne);
    if (l == nullptr)
        return {};
    // Column 5 has no text and falls to the default; DessinerCellule draws an image there instead.
    switch (fabis::TriDeColonne(colonne)) {
    case 1:
        return ClasseLigneBilanSession(*l);
    case 2:
        // The time is joined to the date only for a course that has a place; a total row or an
        // unplaced course gets the date part alone.
        return l->Cours != 0 && l->Place >= 0 ? DateLigneBilanSession(*l, DatesLongues()) + HeureLigneBilanSession(*l)
                                              : DateLigneBilanSession(*l, DatesLongues());
    case 3:
        return DureeLigneBilanSession(*l);
    case 4:
        return DureeNonAssureeLigneBilanSession(*l);
    case 6:
        return ProfesseursLigneBilanSession(*l);
    case 7:
        return MatiereLigneBilanSession(*l);
    default:
        return {};
    }
}

// Draws one cell of the row last recorded in FLigneCourante. Painter changes are enclosed in save
// and restore so that bold, underline and pen don't spread to the next cells.
void TFicheAffichageBilanSession::DessinerCellule(const std::string& colonne, QRect& rect, bool selection)
{
    QPainter* p = FListe->Liste()->Canvas();
    const TLigneBilanSession* l = FLigneCourante >= 1 ? LigneBilanSession(uint32_t(FLigneCourante - 1)) : nullptr;
    if (p == nullptr || l == nullptr)
        return;
    p->save();
    // A row without a course is a total row.
    const bool total = l->Cours == 0;
    QFont f = p->font();
    f.setBold(total || (colonne == "1" && l->Genre == 3));
    f.setUnderline(colonne == "1" && !total && l->Genre == 3);
    p->setFont(f);
    // A selected cell keeps the background and pen the list has set. Otherwise total rows are
    // always coloured, course rows only outside consultation mode.
    if (!selection && (total || !ModeConsultation())) {
        p->fillRect(rect, QCouleur(TQxSkinListe::CouleurNiveauListe(FListe->Liste(), total ? 1 : 2, 7)));
        p->setPen(Qt::black);
    }
    const uint8_t c = fabis::TriDeColonne(colonne);
    if (c == 5) {
        if (PrioritaireLigneBilanSession(*l)) {
            // Centred in the cell; an image larger than the cell starts at its top left corner
            // instead of at a negative offset.
            const QImage image = ImageRessource("CoursPrioritaire");
            if (!image.isNull())
                p->drawImage(QPoint(rect.left() + std::max(0, (rect.width() - image.width()) / 2),
                                    rect.top() + std::max(0, (rect.height() - image.height()) / 2)),
                             image);
        }
    } else if (c == 2 && !total && l->Place >= 0) {
        // The date on the left, the start time on the right.
        const QRect r = rect.adjusted(3, 0, -3, 0);
        p->drawText(r, Qt::AlignVCenter | Qt::AlignLeft,
                    QString::fromStdString(DateLigneBilanSession(*l, DatesLongues())));
        p->drawText(r, Qt::AlignVCenter | Qt::AlignRight, QString::fromStdString(HeureLigneBilanSession(*l)));
    } else {
        const QString texte = QString::fromStdString(TexteCellule(colonne, uint32_t(FLigneCourante - 1)));
        const Qt::Alignment alignement = c == 3 || c == 4 ? Qt::AlignRight : c == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
        const int32_t marge = c == 1 || c == 4 || c == 7 ? 5 : 2;
        p->drawText(rect.adjusted(marge, 0, -marge, 0), Qt::AlignVCenter | alignement, texte);
    }
    p->restore();
}

// Runs a change of the report rows while keeping the selection. Row numbers don't survive a sort
// or a rebuild, so selected rows are remembered by class and course and looked up again
// afterwards.
void TFicheAffichageBilanSession::Rafraichir(const std::function<void()>& changer)
{
    std::vector<std::pair<uint32_t, uint32_t>> gardees;
    for (int32_t i = 1; i <= FListe->NombreLignesSelectionnees(); ++i)
        if (const TLigneBilanSession* l = LigneBilanSession(FListe->LigneSelectionnee(i) - 1))
            gardees.emplace_back(l->Classe, l->Cours);
    // Row pointers obtained before this call must not be used after it, as the rows may have been
    // rebuilt; that is why values were copied.
    changer();
    FListe->ViderSelection();
    // A negative answer means the pair is no longer among the rows, and its selection is dropped.
    // The + 1 skips the title row: report row 4 is list row 5.
    for (const auto& [classe, cours] : gardees)
        if (const int32_t ligne = LigneBilanDeCours(classe, cours); ligne >= 0)
            FListe->SelectionnerLigne(uint32_t(ligne) + 1);
    FListe->InitialiserLignes(int32_t(NombreLignesBilanSession()), 2, 0);
    FListe->Liste()->viewport()->update();
}

void TFicheAffichageBilanSession::Entrer()
{
    fabis::Entre = true;
    FTitre->SetCaption(QString::fromStdString(TitreAffichage(std::string(), 0, std::string())));
    DeclarerColonnes();
    Actualiser(0);
}

// Undoes Entrer: empties the shared rows and hides the course and council windows, through hooks
// that may be unset and are therefore tested first.
void TFicheAffichageBilanSession::Sortir()
{
    ViderBilanSession();
    const CrochetsCommandesCours& commandes = CrochetsDesCommandesCours();
    if (commandes.CacherFicheCours)
        commandes.CacherFicheCours();
    if (const auto& cacher = CrochetsDuPlanningConseils().CacherFicheConseil)
        cacher();
    fabis::Entre = false;
}

// Rebuilds everything for the current session, with the sort and mode in force. Without an
// existing session, the message replaces title and list, and the rows are emptied so that none of
// a former session remain.
void TFicheAffichageBilanSession::Actualiser(int32_t)
{
    const uint32_t session = SessionConseilCourante();
    const bool avecSession = session != 0 && ExisteSessionConseil(session);
    FTitre->setVisible(avecSession);
    FListe->setVisible(avecSession);
    FMessage->setVisible(!avecSession);
    if (!avecSession) {
        ViderBilanSession();
        FListe->InitialiserLignes(0, 2, 0);
        PanelAffichageBilanSessionPreResize();
        return;
    }
    FTitre->SetCaption(QString::fromStdString(TitreAffichage(LibelleSessionConseil(session), 1, std::string())));
    Rafraichir([session] { ConstruireBilanSession(session, TriBilanSession(), CumulSeulBilanSession()); });
    PanelAffichageBilanSessionPreResize();
}

void TFicheAffichageBilanSession::ListeBilanSessionSurTrierColonnes()
{
    // Nothing to sort when there is neither a row nor a session behind the report.
    if (NombreLignesBilanSession() == 0 && SessionBilanCourante() == 0)
        return;
    uint8_t tri = fabis::TriDeColonne(FListe->ColonneDeTri(1));
    // The duration and priority columns leave the sort as it was.
    if (tri == 0 || tri == 3 || tri == 5) {
        // The list has already marked the clicked column, so the mark is put back on the sort
        // really in force.
        tri = TriBilanSession();
        FListe->AffecterColonneDeTri(1, std::string(1, char('0' + tri)));
    }
    Rafraichir([tri] { TrierBilanSession(tri); });
}

void TFicheAffichageBilanSession::BtnDeploiementClick()
{
    // Read once before the change: the refresh alters the mode, and the button and hint below must
    // match the new one.
    const bool cumul = !CumulSeulBilanSession();
    Rafraichir([cumul] { FixerCumulSeulBilanSession(cumul); });
    FListe->SetEstDeployee(!cumul);
    FListe->AffecterConseilBoutonDeploiement(
        TexteTraduit(cumul ? "FicAffBilanSessionDetail" : "FicAffBilanSessionCumulParClasse"));
}

void TFicheAffichageBilanSession::ListeBilanSessionSurSelection()
{
    // A set, since several selected rows may hold the same course: rows with courses 12, 0, 7 and
    // 12 give 7 and 12, and the search goes to 7. Total rows add nothing, so selecting only them
    // passes on an empty selection.
    std::set<uint32_t> cours;
    for (int32_t i = 1; i <= FListe->NombreLignesSelectionnees(); ++i)
        if (const TLigneBilanSession* l = LigneBilanSession(FListe->LigneSelectionnee(i) - 1); l && l->Cours != 0)
            cours.insert(l->Cours);
    RestaurerSelectionCours(std::vector<uint32_t>(cours.begin(), cours.end()), &ContexteCoursCourant());
    if (!cours.empty())
        ChercherCours(*cours.begin());
    if (const auto& masque = CrochetsDesCommandesCours().AfficherMasqueCours)
        masque();
}

void TFicheAffichageBilanSession::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    // Widths and font are set before the base class places the window, and the children are laid
    // out last, on the panel's final size.
    AppliquerTailles(tailles);
    TFormAffichageVOK::Placer(tailles, rectangle);
    PanelAffichageBilanSessionPreResize();
}

void TFicheAffichageBilanSession::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    // The columns must have this class's widths before the list is measured, so asking for the
    // size also changes the list. The width can only shrink, and the height is left as received.
    AppliquerTailles(tailles);
    largeur = std::min(largeur, FListe->LargeurNecessaire());
}

bool TFicheAffichageBilanSession::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == FPanel && e->type() == QEvent::Resize)
        PanelAffichageBilanSessionPreResize();
    return TFormAffichageVOK::eventFilter(objet, e);
}

// The title at the top, the list 5 pixels below it over the rest; the message in place of both.
void TFicheAffichageBilanSession::PanelAffichageBilanSessionPreResize()
{
    // For a panel 300 high, the list starts at 27 and is 273 high; below 27 its height is held at
    // 0.
    const QRect r = FPanel->rect();
    FTitre->setGeometry(0, 0, r.width(), fabis::HauteurTitre);
    FListe->setGeometry(0, fabis::HauteurTitre + 5, r.width(), std::max(0, r.height() - fabis::HauteurTitre - 5));
    FMessage->setGeometry(r.adjusted(10, 10, -10, -10));
    FLabelMessage->setGeometry(FMessage->rect());
}

void InscrireFicheAffichageBilanSession()
{
    VOK_UNITE_INSCRITE();
    fabis::Entre = false;
    // Registers a factory under the class name, so a display is made on demand rather than here.
    InscrireClasseAffichage("TFicheAffichageBilanSession", [] { return std::make_unique<TFicheAffichageBilanSession>(); });
}
