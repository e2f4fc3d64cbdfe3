/*
 * Lists the courses that get in the way of the current council session and lets the user change
 * their priority. FLignes holds the course numbers in row order, and rows are turned into courses
 * through it, so selections are saved as course numbers before it changes and put back afterwards.
 * Actualiser rebuilds everything from the current session, while a sort only reorders the rows.
 * Each selection change refills the shared course selection and course context, which the priority
 * change then works from. Entrer must build the columns before the rows are filled, and the sort
 * column outlives the display in GColonneTri.
 */
#include "councils/ui/FicheAffichageCoursGenantSession.h"

#include "controls/base/ImagesApplication.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "councils/LignesCoursGenants.h"
#include "councils/WinCoursGenantSession.h"
#include "councils/WinSessionConseil.h"
#include "councils/ui/FicChoixAffectationPrioriteCours.h"
#include "councils/ui/WinAffSessionConseil.h"
#include "councils/ui/WinPlCns.h"
#include "courses/CellulesCours.h"
#include "courses/ui/FicheCours.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Patience.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicheListeGenre.h"
#include "model/courses/TableCours.h"
#include "model/courses/TextesCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Domaines.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QPainter>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace fiche_cours_genants {

QPointer<TFormAffichageVOK> Instance;
// The sort column, remembered between entries.
std::string GColonneTri = "4";
constexpr uint8_t GenreCours = 7;
// A selection that changes by more rows than this is applied under the wait window.
constexpr int32_t EcartSansPatience = 50;
constexpr int32_t HauteurBandeau = 24;

// Each name is the column's position in the table. Entry 0 is a placeholder, so that index 0 can
// mean "not found" in ColonneDeNom and loops over real columns start at 1.
void ConstruireColonnes(std::vector<TColonneCoursGenant>& t)
{
    const auto colonne = [](const char* nom, TTitresColonne titres, uint8_t code, int32_t numero, const char* conseil) {
        TColonneCoursGenant c;
        c.Nom = nom;
        c.Titres = titres;
        c.LargeurDeclaree = 30;
        c.CodeTri = code;
        c.Numero = numero;
        c.Conseil = conseil;
        // Columns shared with the course list take their widths from it; the others keep the
        // default until set by hand.
        if (const TColonneListeCours* cours = ColonneListeCours(numero))
            c.Largeurs = cours->Largeurs;
        return c;
    };
    namespace N = ColonneCours;
    t = {
        colonne("0", {}, 0, 0, nullptr),
        colonne("1", TitresColonne("WinColonJHCourt", "WinColonJHLong"), 2, N::JourHeure, "FicAffCoursGenantSessionHint1"),
        colonne("2", VOK_TITRE_UNIQUE("WinAffParticipantConseilTitreDureeDuCours"), 1, N::Duree,
                "FicAffCoursGenantSessionHint2"),
        colonne("3", VOK_TITRE_UNIQUE("FicAffCoursGenantSessionPriorite"), CodeTriPriorite, 0,
                "FicAffCoursGenantSessionHint3"),
        colonne("4", TitresColonne("WinColonProfCourt", "WinColonProfLong"), 11, N::Prof, "FicAffCoursGenantSessionHint4"),
        colonne("5", TitresColonne("WinColonMatiereCourt", "WinColonMatiereLong"), 12, N::Matiere,
                "FicAffCoursGenantSessionHint5"),
        colonne("6", TitresColonne("WinColonClasseCourt", "WinColonClasseLong"), 13, N::Classe,
                "FicAffCoursGenantSessionHint6"),
    };
    // The priority column has numero 0, so its widths are given here. The index relies on the
    // order of the table above.
    t[3].Largeurs = LargeursColonne(60, 62, 64, 66, 70, 74, 78, 60);
}

std::vector<TColonneCoursGenant> GColonnes;

// Null for an unknown name and also for "0", the placeholder. Callers must test the result unless
// the name is known to be in the table.
const TColonneCoursGenant* ColonneDeNom(std::string_view nom)
{
    const auto& t = ColonnesCoursGenants();
    const uint8_t i = IndiceDansTableColonnes(t, nom);
    return i == 0 ? nullptr : &t[i];
}

// Loaded and converted on the first call, then kept, since cells are painted often.
const QImage& ImageCrayon()
{
    static const QImage image = ImageSansFuchsia(ImageRessource("crayon", TClasseGraphique::Bitmap));
    return image;
}

const QImage& ImagePrioritaire()
{
    static const QImage image = ImageSansFuchsia(ImageRessource("CoursPrioritaire"));
    return image;
}

// A 16 pixel image in a 60 pixel cell starts 22 pixels in. An image larger than the cell starts at
// its top left corner instead of at a negative offset.
void ImageCentree(QPainter& p, const QRect& rect, const QImage& image)
{
    p.drawImage(rect.left() + std::max(0, (rect.width() - image.width()) / 2),
                rect.top() + std::max(0, (rect.height() - image.height()) / 2), image);
}

bool Consultation() { return cadre::ModeConsultation(); }

} // namespace fiche_cours_genants
namespace fcg = fiche_cours_genants;

const std::vector<TColonneCoursGenant>& ColonnesCoursGenants()
{
    return TableColonnesConstruite(fcg::GColonnes, [] { fcg::ConstruireColonnes(fcg::GColonnes); });
}

TFicheAffichageCoursGenantSession* FicheAffichageCoursGenantSession()
{
    return qobject_cast<TFicheAffichageCoursGenantSession*>(fcg::Instance.data());
}

bool CoursGenantSessionAffiche()
{
    const TFicheAffichageCoursGenantSession* f = FicheAffichageCoursGenantSession();
    return f != nullptr && f->Entre();
}

// Acts on every course or on the selected ones, and does nothing without a session or in
// consultation mode.
void ChangerPrioriteCoursGenantsSessionCourante(bool tousLesCours, bool prioritaires)
{
    const uint32_t session = SessionConseilCourante();
    if (session == 0 || cadre::ModeConsultation())
        return;
    // The count only decides whether the wait window is shown: 50 courses are changed directly, 51
    // under the window. For the selection it comes from the course context, so AppliquerSelection
    // must have run since the selection last changed.
    const uint32_t nombre = tousLesCours ? NombreCours() : ContexteCoursCourant().Cours.Nombre;
    const auto changer = [&] { ChangerPrioriteCours(session, !tousLesCours, prioritaires); };
    if (nombre > uint32_t(fcg::EcartSansPatience))
        ExecuterSousPatience(TraduireCle("FicAffCoursGenantSessionModificationEnCours"), changer);
    else
        changer();
}

TFicheAffichageCoursGenantSession::TFicheAffichageCoursGenantSession(QWidget* parent) : TFormAffichageVOK(parent)
{
    setObjectName(QStringLiteral("FicheAffichageCoursGenantSession"));
    RemplacerInstance(fcg::Instance);
    FPanel = new TQxSkinPanel(this);
    FPanel->setObjectName(QStringLiteral("PanelFenetreCoursSession"));
    // The base class places this panel, which may then sit under another parent; resizeEvent
    // allows for that.
    FControleHeberge = FPanel;
    FTitre = new TQxSkinPanelTitre(FPanel);
    FTitre->setObjectName(QStringLiteral("TitreCoursSession"));
    FListe = new TQxSkinListe(FPanel);
    FListe->setObjectName(QStringLiteral("ListeCoursSession"));
    FMessage = new TQxSkinPanel(FPanel);
    FMessage->setObjectName(QStringLiteral("PanelMessageCoursSession"));
    FMessage->SetCaption(TexteTraduit("FicAffCoursGenantSessionMessage"));
    // The sort code of the remembered column.
    if (const TColonneCoursGenant* c = fcg::ColonneDeNom(fcg::GColonneTri))
        FCodeTri = c->CodeTri;

    TQxSkinListe& l = *FListe;
    l.Liste()->SetFixedCols(0);
    l.Liste()->SetDefaultRowHeight(19);
    l.Liste()->ShowVokHint = true;
    l.SetScrollBars(TScrollStyle::ssBoth);
    l.SetNombreTris(1);
    l.SurSelection = [this](QObject*) { ListeCoursSessionSurSelection(); };
    l.SurTrierColonnes = [this](QObject*, TypeTrisChanges) { ListeCoursSessionSurTrierColonnes(); };
    // This handler counts columns from 1, as NomColonneVisible does, while the grid handlers below
    // count from 0 and add 1. The name found is also handed back to the list through nom.
    l.SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne& nom, int32_t&) {
        nom = FListe->NomColonneVisible(int32_t(colonne));
        return ConseilCellule(nom, ligne);
    };
    l.SurAutoriserHint = [](QObject*, uint32_t, const TypeNomColonne&) { return true; };
    // Only the title rows answer here, with the hint of the column; cells of the body give an
    // empty text and are served by ConseilCellule.
    l.OnVokHint = [this](QObject*, int32_t c, int32_t r) {
        const TColonneCoursGenant* colonne = fcg::ColonneDeNom(FListe->NomColonneVisible(c + 1));
        return colonne != nullptr && r < FListe->Liste()->FixedRows() ? TraduireCle(colonne->Conseil) : std::string();
    };
    l.OnMouseDown = [this](QObject*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        // The pressed cell is kept until the release, to tell a click from a drag. Any other
        // button stores (-1, -1), which matches no cell.
        FAppui = bouton == Qt::LeftButton ? FListe->Liste()->CelluleAuPoint(x, y) : TListCoord{-1, -1};
        // The pencil under the priority title.
        if (FAppui.X >= 0 && FAppui.Y == 1 && FListe->Liste()->FixedRows() >= 2 &&
            FListe->NomColonneVisible(FAppui.X + 1) == "3")
            BoutonModifierPrioritesClick();
    };
    l.OnMouseUp = [this](QObject*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        const TListCoord relache = FListe->Liste()->CelluleAuPoint(x, y);
        // The press is used up whatever follows, so a later release cannot pair with an old one.
        const TListCoord appui = std::exchange(FAppui, TListCoord{-1, -1});
        // A click on a priority cell, once the list has taken it (its row selected).
        if (bouton == Qt::LeftButton && relache == appui && relache.Y >= FListe->Liste()->FixedRows() &&
            FListe->NomColonneVisible(relache.X + 1) == "3") {
            // The row is worked out now, from the grid position of the release. The call itself
            // waits for the event loop, so that the list has finished its own mouse handling, and
            // is dropped if the display is destroyed meanwhile.
            const uint32_t ligne = LigneDeDonneesFicheListe(FListe->Liste(), relache.Y);
            QTimer::singleShot(0, this, [this, ligne] { CliquerPriorite(ligne); });
        }
    };
    FPanel->OnPreResize = [this](QObject*) { Disposer(); };
    // Title and list stay hidden until Actualiser finds a session to show.
    FListe->hide();
    FTitre->hide();
}

TFicheAffichageCoursGenantSession::~TFicheAffichageCoursGenantSession()
{
    // A display that has been replaced, or was already left, must not clear the sheets its
    // successor may be using.
    if (fcg::Instance == this && FEntre)
        Sortir();
}

bool TFicheAffichageCoursGenantSession::Entre() const { return FEntre; }

void TFicheAffichageCoursGenantSession::Entrer()
{
    FEntre = true;
    // Done on each entry, since consultation mode changes the number of title rows.
    ConstruireColonnes();
    Actualiser(0);
}

// The rows and session are dropped first, so a late call finds no course for its row. FEntre falls
// last: CoursGenantSessionAffiche still answers true while the sheets are being hidden.
void TFicheAffichageCoursGenantSession::Sortir()
{
    FSession = 0;
    FLignes.clear();
    FNombreSelectionnes = 0;
    if (const auto& cacher = CrochetsDuPlanningConseils().CacherFicheConseil)
        cacher();
    CacherFicheCours();
    FEntre = false;
}

void TFicheAffichageCoursGenantSession::ConstruireColonnes()
{
    TQxSkinListe& l = *FListe;
    const bool consultation = fcg::Consultation();
    // The second title row exists only to carry the pencil, so consultation mode, where priorities
    // cannot be changed, has one row. The mouse handler tests this count before taking a press as
    // one on the pencil.
    l.Liste()->SetFixedRows(consultation ? 1 : 2);
    l.Liste()->SetVokOptions(TVokOptions(AvecMultiSelec));
    // Columns of an earlier entry go first, or they would be added twice.
    l.SupprimerColonnes();
    const auto& table = ColonnesCoursGenants();
    for (size_t i = 1; i < table.size(); ++i) {
        const TColonneCoursGenant& c = table[i];
        l.AjouterColonne(
            std::string(c.Nom), c.LargeurDeclaree,
            [this](TVokStringList* liste, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
                DessinerTitre(liste, colonne, ligne, rect);
            },
            nullptr,
            [this](TVokStringList* liste, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState etat) {
                DessinerCellule(liste, colonne, ligne, rect, (etat & gdSelected) != 0);
            },
            nullptr, std::string());
    }
    // Makes the lookup below certain to succeed, as "4" is in the table; its result is used
    // without a test.
    if (!fcg::ColonneDeNom(fcg::GColonneTri))
        fcg::GColonneTri = "4";
    l.AffecterColonneDeTri(1, fcg::GColonneTri);
    FCodeTri = fcg::ColonneDeNom(fcg::GColonneTri)->CodeTri;
}

void TFicheAffichageCoursGenantSession::Actualiser(int32_t)
{
    // The selected courses keep their rows' selection, wherever the rows go.
    const std::vector<uint32_t> selection = CoursSelectionnes();
    FLignes.clear();
    FSession = SessionConseilCourante();
    // A session number can be set while the session itself no longer exists; both cases end in the
    // message panel.
    const bool avecSession = FSession != 0 && ExisteSessionConseil(FSession);
    if (avecSession) {
        FTitre->show();
        FListe->show();
        FMessage->hide();
        FLignes = CoursGenantsDeSession(FSession, FCodeTri);
        FListe->InitialiserLignes(int32_t(FLignes.size()), 1, 0);
        // Courses that are no longer in the list simply drop out of the selection.
        Reselectionner(selection);
        if (FListe->NombreLignesSelectionnees() > 0)
            AfficherMasqueCours();
        else {
            CacherFicheCours();
            ViderSelectionGenre(fcg::GenreCours);
        }
        FTitre->SetCaption(QString::fromStdString(LibelleSessionConseil(FSession) + " - " +
                                                  TraduireCle("FicAffCoursGenantSessionCoursDansSession")));
        if (const auto& rafraichir = CrochetsDuPlanningConseils().ActualiserFicheConseil)
            rafraichir();
    } else {
        FSession = 0;
        FTitre->SetCaption(TexteTraduit("FicAffCoursGenantSessionCoursConcernatLaSession"));
        FTitre->hide();
        FListe->hide();
        FMessage->show();
        FMessage->raise();
        CacherFicheCours();
        FListe->ViderSelection();
        FListe->InitialiserLignes(0, 1, 0);
    }
    // A negative count tells the handler below that there is no earlier selection to compare with,
    // so the selection is applied without the wait window. The call is needed even when the
    // selection looks the same, because it rebuilds the course context.
    FNombreSelectionnes = -1;
    ListeCoursSessionSurSelection();
    Disposer();
    // The priorities may have changed under rows that stay: every cell painted again.
    FListe->Liste()->viewport()->update();
}

void TFicheAffichageCoursGenantSession::CalculerLignes() { TrierCoursGenants(FLignes, FSession, FCodeTri); }

// Rows count from 1. With FLignes = {40, 12}, row 2 gives 12, while rows 0 and 3 give 0, which
// callers take as "no course".
uint32_t TFicheAffichageCoursGenantSession::CoursDeLigne(uint32_t ligne) const
{
    return ligne >= 1 && ligne <= FLignes.size() ? FLignes[ligne - 1] : 0;
}

std::vector<uint32_t> TFicheAffichageCoursGenantSession::CoursSelectionnes() const
{
    std::vector<uint32_t> cours;
    for (int32_t i = 1; i <= FListe->NombreLignesSelectionnees(); ++i)
        if (const uint32_t k = CoursDeLigne(FListe->LigneSelectionnee(i)))
            cours.push_back(k);
    // Sorted by course number, not by row, for the binary search in Reselectionner.
    std::sort(cours.begin(), cours.end());
    return cours;
}

// The courses must be in ascending order. Any earlier selection is dropped, then each row whose
// course is found is selected.
void TFicheAffichageCoursGenantSession::Reselectionner(const std::vector<uint32_t>& cours)
{
    FListe->ViderSelection();
    for (size_t i = 0; i < FLignes.size(); ++i)
        if (std::binary_search(cours.begin(), cours.end(), FLignes[i]))
            FListe->SelectionnerLigne(uint32_t(i + 1));
}

// Unlike Actualiser, keeps the set of courses and changes only their order. An unknown column name
// leaves the previous sort in force.
void TFicheAffichageCoursGenantSession::ListeCoursSessionSurTrierColonnes()
{
    const std::string nom = FListe->ColonneDeTri(1);
    const TColonneCoursGenant* c = fcg::ColonneDeNom(nom);
    if (c == nullptr)
        return;
    // Remembered even when there are no rows, so that the next refresh already sorts by this
    // column.
    fcg::GColonneTri = nom;
    FCodeTri = c->CodeTri;
    if (FLignes.empty())
        return;
    // The selected courses stay selected in their new rows.
    const std::vector<uint32_t> selection = CoursSelectionnes();
    CalculerLignes();
    FListe->InitialiserLignes(int32_t(FLignes.size()), 0, 0);
    Reselectionner(selection);
    FListe->MontrerSelection();
    // The context is filled again from the rows as they now stand. The selection of the genre
    // needs no change, since the same courses are selected.
    ContexteCours& contexte = ContexteCoursCourant();
    ViderContexteCours(contexte);
    InitialiserContexteCours(contexte);
    for (int32_t i = 1; i <= FListe->NombreLignesSelectionnees(); ++i)
        RemplirContexteRessourcesCours(CoursDeLigne(FListe->LigneSelectionnee(i)), false, contexte, SemainesCourantes());
    FListe->Liste()->viewport()->update();
}

// Compares counts, not rows: going from 10 to 60 selected rows is a change of 50 and runs
// directly, 10 to 61 runs under the wait window, and swapping one row for another counts as 0.
void TFicheAffichageCoursGenantSession::ListeCoursSessionSurSelection()
{
    const int32_t n = FListe->NombreLignesSelectionnees();
    if (FNombreSelectionnes >= 0 && std::abs(n - FNombreSelectionnes) > fcg::EcartSansPatience)
        ExecuterSousPatience(TraduireCle("FicAffCoursGenantSessionSelectionEnCours"), [this] { AppliquerSelection(); });
    else
        AppliquerSelection();
}

void TFicheAffichageCoursGenantSession::AppliquerSelection()
{
    const int32_t n = FListe->NombreLignesSelectionnees();
    // Both shared stores are emptied before the loop, otherwise courses no longer selected would
    // stay in them.
    ViderSelectionGenre(fcg::GenreCours);
    ContexteCours& contexte = ContexteCoursCourant();
    ViderContexteCours(contexte);
    InitialiserContexteCours(contexte);
    uint32_t premier = 0;
    for (int32_t i = 1; i <= n; ++i)
        if (const uint32_t k = CoursDeLigne(FListe->LigneSelectionnee(i))) {
            // This list is kept sorted by course number, while the context is filled in the order
            // of the list's selection.
            AjouterDansListeTrieeSansDoublon(k, InfosGenre(fcg::GenreCours).Selection);
            RemplirContexteRessourcesCours(k, false, contexte, SemainesCourantes());
            // Keeps the first course met in the selection, which need not have the smallest
            // number.
            premier = premier == 0 ? k : premier;
        }
    FNombreSelectionnes = n;
    // The table is positioned on that course before the sheet is shown, and the sheet is left
    // alone if the course is not found.
    if (premier != 0 && ChercherCours(premier))
        AfficherMasqueCours();
}

void TFicheAffichageCoursGenantSession::CliquerPriorite(uint32_t ligne)
{
    const uint32_t k = CoursDeLigne(ligne);
    // The click arrives late, through the timer, so the row may have gone meanwhile; CoursDeLigne
    // then gives 0. Courses that cannot disturb sessions are ignored.
    if (fcg::Consultation() || k == 0 || FSession == 0 || !CoursPeutGenerSessions(k))
        return;
    ChercherCours(k);
    // The selected courses take the opposite of the clicked course's priority.
    ChangerPrioriteCoursGenantsSessionCourante(false, !CoursEstGenantPourSession(k, FSession));
}

// A cancelled choice changes nothing. The dialog gets the number of selected rows and answers both
// the priority and whether it applies to every course.
void TFicheAffichageCoursGenantSession::BoutonModifierPrioritesClick()
{
    if (fcg::Consultation() || FSession == 0)
        return;
    bool prioritaire = false, tous = false;
    if (ChoisirAffectationPriorites(FListe->NombreLignesSelectionnees(), prioritaire, tous))
        ChangerPrioriteCoursGenantsSessionCourante(tous, prioritaire);
}

std::string TFicheAffichageCoursGenantSession::ConseilCellule(const std::string& colonne, uint32_t ligne) const
{
    const TColonneCoursGenant* c = fcg::ColonneDeNom(colonne);
    const uint32_t k = CoursDeLigne(ligne);
    TCours* table = TableCoursCourante();
    if (c == nullptr || k == 0 || table == nullptr)
        return {};
    // ChercherCours moves the table's current record, and the hint can be asked for at any moment.
    // The guard is taken first so that it covers the move and every return after it.
    XiPositionGuard garde(table);
    if (!ChercherCours(k))
        return {};
    std::string texte;
    switch (c->Numero) {
    case ColonneCours::JourHeure: {
        const TJourHeureCours jh = JourHeureCoursCourant();
        // The hint puts a space between day and hour; the narrower cell joins them without one.
        return jh.Jour + " " + jh.Heure;
    }
    case ColonneCours::Prof:
        TexteProfesseursDuCours(", ", SemainesCourantes(), texte);
        return texte;
    case ColonneCours::Matiere:
        TexteMatiereCoursCourant(texte);
        return texte;
    case ColonneCours::Classe: {
        uint8_t genres = 0;
        TexteRessourcesDuCours(genres, ", ", SemainesCourantes(), texte);
        return texte;
    }
    // Duration and priority have no hint in the body.
    default:
        return {};
    }
}

void TFicheAffichageCoursGenantSession::DessinerTitre(TVokStringList* liste, int32_t colonne, int32_t ligne, QRect& rect)
{
    QPainter* p = liste->Canvas();
    const TColonneCoursGenant* c = fcg::ColonneDeNom(FListe->NomColonneVisible(colonne + 1));
    if (p == nullptr || c == nullptr)
        return;
    const bool priorite = c->CodeTri == CodeTriPriorite;
    if (ligne >= 1) {
        // The second title row: the pencil of the priority column.
        p->fillRect(rect, p->brush());
        if (priorite)
            fcg::ImageCentree(*p, rect, fcg::ImageCrayon());
        return;
    }
    // Long title where it fits, else the short one.
    const QString longTitre = TexteTraduit(c->Titres.Long), court = TexteTraduit(c->Titres.Court);
    // The 4 pixels are the margins of 2 on each side used for drawing below: in a cell 60 wide the
    // long title is taken up to 56 pixels.
    const QString texte = p->fontMetrics().horizontalAdvance(longTitre) <= rect.width() - 4 ? longTitre : court;
    p->save();
    if (priorite) {
        QFont police = p->font();
        police.setBold(true);
        p->setFont(police);
    }
    DessinerTexteCellule(*p, rect, 2, 2, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    p->restore();
}

void TFicheAffichageCoursGenantSession::DessinerCellule(TVokStringList* liste, int32_t colonne, int32_t ligne, QRect& rect,
                                                        bool selectionnee)
{
    QPainter* p = liste->Canvas();
    const TColonneCoursGenant* c = fcg::ColonneDeNom(FListe->NomColonneVisible(colonne + 1));
    // The painted row counts the title rows too, so it is turned into a data row before the course
    // is looked up.
    const uint32_t k = CoursDeLigne(LigneDeDonneesFicheListe(liste, ligne));
    if (p == nullptr || c == nullptr || k == 0)
        return;
    p->save();
    p->fillRect(rect, p->brush());
    if (c->CodeTri == CodeTriPriorite) {
        if (CoursEstGenantPourSession(k, FSession))
            fcg::ImageCentree(*p, rect, fcg::ImagePrioritaire());
    } else {
        const TModeleLignesCours& modele = ModeleLignesCours();
        // On a selected row the pen set by the list is kept, so the text stays in the selection's
        // colour; other rows take the colour of their course.
        if (!selectionnee)
            p->setPen(QCouleur(modele.Couleur(k)));
        std::string texte;
        if (c->Numero == ColonneCours::JourHeure) {
            const TJourHeureCours jh = modele.JourHeure(k);
            texte = jh.Jour + jh.Heure;
        } else {
            texte = modele.Texte(k, c->Numero, SemainesCourantes());
        }
        EcrireTexteCellule(*p, rect, 3, 2, QString::fromStdString(texte),
                           DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
    // Gives back the pen changed above, so that one course's colour does not run into the next
    // cell.
    p->restore();
}

// Applies the font, row height and column widths as well as measuring, so the list is already
// changed when it returns. The height argument is left untouched.
void TFicheAffichageCoursGenantSession::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur,
                                                            int32_t&)
{
    TQxSkinListe& l = *FListe;
    QFont police = l.Liste()->font();
    // A size of 0 or less keeps the current font, and an equal one avoids setting it again.
    if (tailles.TaillePolice > 0 && police.pointSize() != tailles.TaillePolice) {
        police.setPointSize(tailles.TaillePolice);
        l.Liste()->setFont(police);
    }
    // A line height of 14 gives 19, the minimum, and 20 gives 23.
    l.Liste()->SetDefaultRowHeight(std::max(19, tailles.HauteurLigne + 3));
    // Larger size indices all use the widths at index 6.
    const size_t indice = std::min<size_t>(tailles.IndiceLargeur, 6);
    const auto& table = ColonnesCoursGenants();
    for (size_t i = 1; i < table.size(); ++i)
        l.AffecterLargeurColonneNommee(std::string(table[i].Nom), int32_t(table[i].Largeurs[indice]));
    // Never more than the width on offer: with 500 available and a list needing 420 the answer is
    // 428.
    largeur = std::min(largeur, l.LargeurNecessaire() + 8);
}

void TFicheAffichageCoursGenantSession::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    Disposer();
}

void TFicheAffichageCoursGenantSession::resizeEvent(QResizeEvent* e)
{
    TFormAffichageVOK::resizeEvent(e);
    // The panel follows this widget only while it is its child; once hosted elsewhere, its size is
    // set there and only its contents are laid out here.
    if (FPanel->parentWidget() == this)
        FPanel->setGeometry(rect());
    Disposer();
}

// In a panel 300 high the title takes 24, the list starts at 29 and gets 271. The message covers
// the whole panel, as it is shown when title and list are hidden.
void TFicheAffichageCoursGenantSession::Disposer()
{
    const QRect r = FPanel->rect();
    FTitre->setGeometry(0, 0, r.width(), fcg::HauteurBandeau);
    FListe->setGeometry(0, fcg::HauteurBandeau + 5, r.width(), std::max(r.height() - fcg::HauteurBandeau - 5, 0));
    FMessage->setGeometry(r);
}

void InscrireFicheAffichageCoursGenantSession()
{
    VOK_UNITE_INSCRITE();
    // Registration puts the sort back on the "4" column, dropping what was remembered.
    fcg::GColonneTri = "4";
    InscrireClasseAffichage("TFicheAffichageCoursGenantSession",
                            [] { return std::make_unique<TFicheAffichageCoursGenantSession>(); });
}
