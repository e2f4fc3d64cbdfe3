/*
 * Lists the meetings of one teacher or guardian that the current session still has to place, makes
 * a picked row the selected meeting, and runs the calculator on the listed meetings. A refresh
 * takes the resource from the meetings grid and rebuilds a vector of meeting numbers, from which
 * rows, cells and button states are derived. During a run the calculator calls back into the
 * window, which drops the meetings that got placed and answers whether to stop. The window has no
 * parent: its panel alone is lent to a tab sheet and has to come back before the window is freed.
 * The tab class at the end remembers the fold and shares the height between the host's list and
 * the tab.
 */
#include "meetings/ui/FicheRencontreNonPlaces.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/Couleurs.h"
#include "controls/base/ImagesApplication.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicheListeGenre.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/LignesRencontres.h"
#include "meetings/SelectionRencontres.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "meetings/ui/FicheGrilleRencontre.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "model/records/WinMatiere.h"
#include "settings/WinArchivageEtSauvegarde.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QPainter>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace fiche_rencontres_non_placees {

// The one open window. As a QPointer it turns null by itself when the widget is destroyed.
QPointer<TFicheRencontreNonPlaces> Fiche;

// Nom is the key given to the list and, through its first character, the case chosen in
// TexteCellule, so it has to stay one distinct character per column.
struct TColonneNonPlacee {
    const char* Nom;
    int32_t Largeur;
    const char* Titre;
};
// The widths add up to 449 with the teacher's column (45 + 4 x 101) and to 348 without it.
constexpr std::array<TColonneNonPlacee, 5> Colonnes{{
    {"1", 45, "FicRencontreNonPlaceDuree"},
    {"2", 101, "FicRencontreNonPlaceProfesseur"},
    {"3", 101, "FicRencontreNonPlaceEleve"},
    {"4", 101, "FicRencontreNonPlaceResponsable"},
    {"5", 101, "FicRencontreNonPlaceMatiere"},
}};

// With both guardians set, the dictionary's linking word joins the two names. With one, its name
// stands alone, whichever of the two places it holds.
std::string Gardiens(uint32_t rencontre)
{
    const uint32_t premier = PremierResponsableRencontre(rencontre), second = SecondResponsableRencontre(rencontre);
    if (premier != 0 && second != 0)
        return NomCompletResponsable(premier) + " " + TraduireCle("WinAffRencontreEt") + " " +
               NomCompletResponsable(second);
    return NomCompletResponsable(premier != 0 ? premier : second);
}

std::string TexteCellule(char colonne, uint32_t rencontre)
{
    switch (colonne) {
    case '1':
        return std::to_string(DureeRencontre(rencontre)) + " " + TraduireCle("FicRencontreNonPlaceAbrevMinute");
    case '2':
        return NomProfesseurRencontre(rencontre);
    case '3':
        return NomEleveRencontre(rencontre);
    case '4':
        return Gardiens(rencontre);
    // '5', the subject, and whatever other character might come.
    default:
        return LibelleMatiereRencontre(rencontre);
    }
}

// An unset hook counts as off, so the state colours are then asked for without the accessibility
// variant.
bool AccessibiliteCouleur()
{
    const auto& accessibilite = CrochetsDesImagesApplication().AccessibiliteCouleur;
    return accessibilite && accessibilite();
}

// The flags of the meetings the run may place: the listed ones set, the others cleared for the run; those set
// before set again at the end, whatever ends the run. Automatic backups wait meanwhile.
class TGardeCalculNonPlacees {
public:
    // `listees` has to be in ascending order because it is searched by halves: Reconstruire sorts
    // it, and the removals in Etape keep the order. It is read here and not kept, so the vector
    // may shrink during the run.
    explicit TGardeCalculNonPlacees(const std::vector<uint32_t>& listees)
    {
        // Suspended before the first flag changes and resumed after the last one, so no automatic
        // backup falls between the two.
        SuspendreSauvegardeAuto();
        for (uint32_t n : cadre::NumerosDansIndex(TableRencontre, 1)) {
            const bool listee = std::binary_search(listees.begin(), listees.end(), n);
            const bool extraite = LireRencontre(n).Extraite != 0;
            // Example: {4, 9} listed and flags found on {4, 7}. FMarquees becomes {4, 7}, 7 is
            // cleared, 9 is set, and 4 is not written since it already has the wanted value.
            if (extraite)
                FMarquees.push_back(n);
            if (extraite != listee)
                MarquerExtraiteN(n, listee);
        }
    }
    ~TGardeCalculNonPlacees()
    {
        // A number whose meeting is gone is passed over before its record is read, and one still
        // flagged is not written again.
        for (uint32_t n : FMarquees)
            if (ExisteRencontre(n) && LireRencontre(n).Extraite == 0)
                MarquerExtraiteN(n, true);
        ReprendreSauvegardeAuto();
    }
    // Not copyable: a copy's destructor would resume the backups and set the flags a second time.
    TGardeCalculNonPlacees(const TGardeCalculNonPlacees&) = delete;
    TGardeCalculNonPlacees& operator=(const TGardeCalculNonPlacees&) = delete;

private:
    std::vector<uint32_t> FMarquees;
};

} // namespace fiche_rencontres_non_placees
namespace frnp = fiche_rencontres_non_placees;

bool RencontreNonPlaceeListee(uint32_t rencontre)
{
    // Tested before the record is read, so a stale number simply gives false.
    if (!ExisteRencontre(rencontre))
        return false;
    const TRencontre r = LireRencontre(rencontre);
    const uint32_t session = SessionRencontreCourante();
    // Session 0 means none is current. Without that test, a meeting whose own session pointer is 0
    // would match it.
    return session != 0 && r.PointeurSessionRencontre == session && r.EstIndispensable != 0 &&
           (r.Etat == EtatRencontre::Echec || r.Etat == EtatRencontre::NonPlacee);
}

// The controls go under PanelPere and not directly under the window, because that panel is what
// moves into a tab sheet. The list has to exist before DeclarerColonnes, and both buttons before
// ActiverBoutons.
TFicheRencontreNonPlaces::TFicheRencontreNonPlaces(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FicheRencontreNonPlaces"));
    PanelPere = new TQxSkinPanel(this);
    PanelPere->setObjectName(QStringLiteral("PanelPere"));
    PanelPere->installEventFilter(this);
    FPanelContainer = new QWidget(PanelPere);
    PanelTitreMultiSelection = new TQxSkinPanel(FPanelContainer);
    PanelTitreMultiSelection->setObjectName(QStringLiteral("PanelTitreMultiSelection"));
    PanelTitre = new TQxSkinPanelTitre(PanelTitreMultiSelection);
    PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
    PanelTitreMultiSelection->hide();
    ListeRctNP = new TQxSkinListe(FPanelContainer);
    ListeRctNP->setObjectName(QStringLiteral("ListeRctNP"));
    BtnCalculer = new TQxbsSkinButton(FPanelContainer);
    BtnCalculer->setObjectName(QStringLiteral("BtnCalculer"));
    BtnCalculer->SetCaption(QString::fromStdString(TraduireCle("FicRencontreNonPlaceToutPlacer")));
    BtnCalculer->OnClick = [this](QObject*) { BtnCalculerClick(); };
    BtnArreter = new TQxbsSkinButton(FPanelContainer);
    BtnArreter->setObjectName(QStringLiteral("BtnArreter"));
    BtnArreter->SetCaption(QString::fromStdString(TraduireCle("FicRencontreNonPlaceArreter")));
    BtnArreter->OnClick = [this](QObject*) { BtnArreterClick(); };
    BtnArreter->setEnabled(false);

    TVokStringList& l = *ListeRctNP->Liste();
    l.SetVokOptions(0);
    l.SetDefaultRowHeight(16);
    ListeRctNP->SurAccederAuPremier = [this](QObject*, TListCoord cellule) {
        FLigneCourante = LigneDeDonneesFicheListe(ListeRctNP->Liste(), cellule.Y);
        return false;
    };
    ListeRctNP->SurAvancer = ListeRctNP->SurAccederAuPremier;
    ListeRctNP->SurSelection = [this](QObject*) { ListeRctNPSurSelection(); };
    DeclarerColonnes();
    // The vector is still empty here, so both buttons come out disabled until a resource is shown.
    ActiverBoutons(false);
}

TFicheRencontreNonPlaces::~TFicheRencontreNonPlaces() = default;

// Declares the columns from scratch, because their number depends on the resource: five beside a
// guardian, four beside a teacher, whose name would be the same on each row. The list stays hidden
// while its columns are incomplete.
void TFicheRencontreNonPlaces::DeclarerColonnes()
{
    ListeRctNP->hide();
    ListeRctNP->SupprimerColonnes();
    for (const frnp::TColonneNonPlacee& c : frnp::Colonnes) {
        // The teacher's column only beside a guardian's grid.
        if (c.Nom[0] == '2' && FGenreRessource == 2)
            continue;
        // The captured pointer leads to a string literal, which lives as long as the program, so
        // the list may keep this handler.
        auto titre = [cle = c.Titre](TVokStringList* liste, int32_t, int32_t, QRect& rect, TListVokDrawState) {
            DessinerTitreFixeFicheListe(liste, cle, rect);
        };
        // Reads the vector when the cell is painted, so a repaint is enough to show a changed
        // state. The handler holds `this`, so the list must not outlive the window.
        auto cellule = [this, colonne = c.Nom[0]](TVokStringList* liste, int32_t, int32_t ligne, QRect& rect,
                                                   TListVokDrawState etat) {
            QPainter* p = liste->Canvas();
            const uint32_t i = LigneDeDonneesFicheListe(liste, ligne);
            // Data rows count from 1 and 0 means none: row 3 shows FRencontres[2]. The upper bound
            // prevents a read past the end when the vector has become shorter than the rows on
            // screen.
            if (p == nullptr || i == 0 || i > FRencontres.size())
                return;
            const uint32_t rencontre = FRencontres[i - 1];
            p->save();
            // A selected cell keeps the background and pen it arrives with. Painting it here would
            // hide the selection.
            if ((etat & gdSelected) == 0) {
                p->fillRect(rect, QCouleur(TQxSkinListe::CouleurFondListe(liste)));
                p->setPen(QCouleur(TColor(CouleurTexteEtatRencontre(EtatDeRencontre(rencontre),
                                                                    frnp::AccessibiliteCouleur()))));
            }
            DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(frnp::TexteCellule(colonne, rencontre)),
                                 DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS);
            p->restore();
        };
        ListeRctNP->AjouterColonne(c.Nom, c.Largeur, titre, nullptr, cellule, nullptr, "");
    }
    TVokStringList& l = *ListeRctNP->Liste();
    // Raised to two before one row is made fixed, so that an ordinary row remains under the title.
    l.SetRowCount(std::max(l.RowCount(), 2));
    l.SetFixedRows(1);
    ListeRctNP->show();
}

void TFicheRencontreNonPlaces::AfficherRessource(uint8_t genre, uint32_t ressource)
{
    // Only a passage to or from genre 2 changes the columns. From 0 to 2 they are declared again;
    // from 0 to another genre the five declared by the constructor still fit.
    const bool colonnes = (genre == 2) != (FGenreRessource == 2);
    FGenreRessource = genre;
    FRessource = ressource;
    if (colonnes)
        DeclarerColonnes();
    Reconstruire();
}

// Lays the panel out again because the list starts 24 pixels lower when the title is shown.
void TFicheRencontreNonPlaces::AfficherTitreMultiSelection(bool afficher)
{
    PanelTitreMultiSelection->setVisible(afficher);
    Disposer();
}

// Collects the resource's meetings of the current session that RencontreNonPlaceeListee accepts,
// then shows them. Without a resource or a session the vector and the title are empty, and the
// remaining steps still run, so the rows of the former resource disappear.
void TFicheRencontreNonPlaces::Reconstruire()
{
    FRencontres.clear();
    const uint32_t session = SessionRencontreCourante();
    std::string titre;
    if (FRessource != 0 && session != 0) {
        const std::vector<uint32_t> rencontres = FGenreRessource == 2
                                                     ? RencontresDuProfesseurDansSession(session, FRessource, false)
                                                     : RencontresDuResponsableDansSession(session, FRessource, false);
        for (uint32_t n : rencontres)
            if (RencontreNonPlaceeListee(n))
                FRencontres.push_back(n);
        // The order is needed by the binary search in TGardeCalculNonPlacees as well as by the
        // display.
        std::sort(FRencontres.begin(), FRencontres.end());
        titre = FGenreRessource == 2 ? NomCompletProfesseur(FRessource, 6) : NomCompletResponsable(FRessource);
    }
    PanelTitre->SetCaption(QString::fromStdString(titre));
    if (SurListeModifiee)
        SurListeModifiee(*this);
    MontrerLignes();
    const std::vector<uint32_t>& choisies = SelectionRencontres().Rencontres();
    // MontrerLignes has just emptied the list's selection. It is set again from the first meeting
    // of the selection context, when that one is listed; further selected meetings are not looked
    // at.
    const auto premiere = choisies.empty() ? FRencontres.end()
                                           : std::find(FRencontres.begin(), FRencontres.end(), choisies.front());
    if (premiere != FRencontres.end())
        ListeRctNP->SelectionnerLigne(uint32_t(premiere - FRencontres.begin()) + 1);
    ActiverBoutons(false);
    // The height: ten rows at most, four at least, and the title's.
    const int32_t lignes = int32_t(FRencontres.size()) + 1;
    // `lignes` includes the title. 2 meetings give 3, raised to 4 rows; 5 give 6, shown as 7; from
    // 8 on it stays at 10. With rows 16 high that makes 74, 122 and 170 pixels.
    const int32_t montrees = lignes >= 10 ? 10 : lignes >= 4 ? lignes + 1 : 4;
    FHauteurListe = ListeRctNP->Liste()->DefaultRowHeight() * montrees + 10;
}

// The selection is emptied before the rows are set up again; otherwise a row number chosen earlier
// could end up designating another meeting.
void TFicheRencontreNonPlaces::MontrerLignes()
{
    ListeRctNP->ViderSelection();
    ListeRctNP->InitialiserLignes(int32_t(FRencontres.size()), 0, 0);
    Disposer();
}

// Watches the panel and not the window, since the panel's size follows the tab sheet while the
// window's does not. The event is passed on, not consumed.
bool TFicheRencontreNonPlaces::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == PanelPere && evenement->type() == QEvent::Resize)
        Disposer();
    return QWidget::eventFilter(objet, evenement);
}

void TFicheRencontreNonPlaces::Disposer()
{
    // isHidden tells whether the title itself was hidden, whereas isVisible would also be false
    // while the tab sheet is off screen, and the title would then lose its height.
    const int32_t hauteurTitre = PanelTitreMultiSelection->isHidden() ? 0 : 24;
    const int32_t largeur = std::max(0, PanelPere->width() - 4);
    FPanelContainer->setGeometry(2, 2, largeur, std::max(0, PanelPere->height() - 4));
    PanelTitreMultiSelection->setGeometry(0, 0, largeur, hauteurTitre);
    PanelTitre->setGeometry(0, 0, largeur, hauteurTitre);
    const int32_t hauteurBoutons = 30;
    ListeRctNP->setGeometry(0, hauteurTitre, largeur,
                            std::max(0, FPanelContainer->height() - hauteurTitre - hauteurBoutons));
    // Both buttons are placed from the right edge, 22 high in the strip of 30. At a width of 351
    // this one starts at 221 and the stop button at 121, ending 10 pixels before it.
    BtnCalculer->setGeometry(std::max(0, largeur - 20 - 110), FPanelContainer->height() - 26, 110, 22);
    BtnArreter->setGeometry(std::max(0, largeur - 20 - 110 - 10 - 90), FPanelContainer->height() - 26, 90, 22);
}

// `calcul` tells whether a run is going on. Outside a run, placing needs a base open for writing
// and at least one listed meeting still failed or unplaced. The states are read afresh, because
// the vector may date from before a change.
void TFicheRencontreNonPlaces::ActiverBoutons(bool calcul)
{
    BtnArreter->setEnabled(calcul);
    const bool aPlacer = std::any_of(FRencontres.begin(), FRencontres.end(), [](uint32_t n) {
        const uint8_t etat = EtatDeRencontre(n);
        return etat == EtatRencontre::Echec || etat == EtatRencontre::NonPlacee;
    });
    BtnCalculer->setEnabled(!calcul && !cadre::ModeConsultation() && aPlacer);
}

// Replaces the whole selection context by the meeting of the chosen row, or leaves it empty when
// no row is selected. The other views are then brought into line: the grid hides its own
// selection, the displays are refreshed, and the meeting sheet is asked to redraw.
void TFicheRencontreNonPlaces::ListeRctNPSurSelection()
{
    TSelectionRencontres& contexte = SelectionRencontres();
    contexte.Vider(SessionRencontreCourante());
    const uint32_t i = ListeRctNP->NombreLignesSelectionnees() > 0 ? ListeRctNP->LigneSelectionnee(1) : 0;
    // ChoisirRencontreCourante receives no number; the Chercher just before it designates the
    // meeting, so the two have to stay in this order.
    if (i >= 1 && i <= FRencontres.size() && AccesRencontre::Chercher(FRencontres[i - 1]))
        ChoisirRencontreCourante(true, contexte);
    // The meetings list shows the meeting chosen.
    if (GenreCourant() == GenreAffichageRencontres::Rencontres)
        if (const auto& liste = InfosGenre(GenreAffichageRencontres::Rencontres).Affichage)
            liste->Actualiser(false);
    if (TFicheGrilleRencontre* grille = FicheGrilleRencontre(); grille != nullptr && grille->Grille() != nullptr)
        grille->Grille()->CacherSelection();
    ActualiserAffichages(false, true, true, 0);
    // The meeting sheet refreshes only while a redraw is asked, so the flag goes up before the
    // hook is called.
    AffichagesRencontres().Redessiner = true;
    if (const auto& rafraichir = CrochetsDeLaGrilleRencontre().RafraichirFicheRencontre)
        rafraichir();
}

// Runs the calculator synchronously on the listed meetings. Events are handled during the run, so
// a second call can arrive before the first has returned: FCalculEnCours turns it away.
void TFicheRencontreNonPlaces::BtnCalculerClick()
{
    if (FCalculEnCours || cadre::ModeConsultation() || FRencontres.empty())
        return;
    // Cleared here, or the stop of a former run would end this one at its first question.
    FArretSouhaite = false;
    FCalculEnCours = true;
    ActiverBoutons(true);
    try {
        frnp::TGardeCalculNonPlacees garde(FRencontres);
        // The run holds the event loop and the wait window is modal: its own interrupt button is the stop.
        FPatience = CreerPatience(TraduireCle("FicRencontreNonPlaceTraitementEnCours"),
                                  QxPOInfinie | QxPOAvecInterruption);
        // Declared after the guard and therefore destroyed before it: the wait window closes
        // first, then the flags are set again and the backups resume. Resetting the pointer also
        // ends the event handling in ArretDemande.
        struct TFinPatience {
            std::shared_ptr<IPatience>& Patience;
            ~TFinPatience()
            {
                if (Patience != nullptr)
                    Patience->Masquer();
                Patience.reset();
            }
        } finPatience{FPatience};
        FPatience->Afficher();
        // An invalid timer makes the first ArretDemande handle events at once, without counting
        // from a former run.
        FDernierePompe.invalidate();
        // `this` is the listener: Etape and ArretDemande are called back before this call returns.
        CalculateurRencontres().CalculerRencontres(SessionRencontreCourante(), this, false);
    } catch (...) {
        // The guard and the wait window are already undone by the unwinding. What remains is to
        // leave the running state, or the window would refuse further runs; the exception then
        // goes on to the caller.
        FCalculEnCours = false;
        ActiverBoutons(false);
        throw;
    }
    FCalculEnCours = false;
    MarquerBaseModifiee();
    // With the grid active, the selection is dropped, since the run may have moved what it
    // designates, and the list is read again from the base. Otherwise the vector stays as Etape
    // left it.
    if (GrilleRencontresActive()) {
        if (TFicheGrilleRencontre* grille = FicheGrilleRencontre(); grille != nullptr && grille->Grille() != nullptr)
            grille->Grille()->CacherSelection();
        SelectionRencontres().Vider(SessionRencontreCourante());
        AffichagesRencontres().Redessiner = true;
        if (const auto& rafraichir = CrochetsDeLaGrilleRencontre().RafraichirFicheRencontre)
            rafraichir();
        Reconstruire();
        if (TFicheGrilleRencontre* grille = FicheGrilleRencontre(); grille != nullptr && grille->Grille() != nullptr)
            grille->Grille()->RecalculerJournees();
    }
    // Asked after the rebuild, so that the button follows the new states: it stays disabled when
    // everything listed was placed.
    ActiverBoutons(false);
    ActualiserAffichages(true, true, true, 0);
    ListeRctNP->Liste()->viewport()->update();
}

// Records the wish and nothing more. The run ends when the calculator next calls ArretDemande.
void TFicheRencontreNonPlaces::BtnArreterClick()
{
    FArretSouhaite = true;
    BtnArreter->setEnabled(false);
}

// Called by the calculator from within its run. It keeps the wait window alive by handling events,
// at most once per 50 ms: asked 10, 40 and 65 ms after the last time, it does so on the third
// call.
bool TFicheRencontreNonPlaces::ArretDemande()
{
    // A few times a second the input that came meanwhile is read: only the modal wait window takes it.
    if (FPatience != nullptr && (!FDernierePompe.isValid() || FDernierePompe.elapsed() >= 50)) {
        // Restarted before the events are handled, so a question asked from inside them does not
        // handle them again straight away.
        FDernierePompe.restart();
        QCoreApplication::processEvents();
    }
    // The wish sticks: once true it holds until the next BtnCalculerClick, whatever the wait
    // window answers later.
    if (FPatience != nullptr && FPatience->Interrompu())
        FArretSouhaite = true;
    return FArretSouhaite;
}

void TFicheRencontreNonPlaces::Etape(uint8_t evenement, TCalculateurRencontres&)
{
    if (evenement != EvenementCalculRencontres::Etape && evenement != EvenementCalculRencontres::Fin)
        return;
    // Keeps only the meetings still failed or unplaced, so the list shrinks as the run advances.
    // The order of the others is unchanged, and the vector stays sorted.
    std::erase_if(FRencontres, [](uint32_t n) {
        const uint8_t etat = EtatDeRencontre(n);
        return etat != EtatRencontre::Echec && etat != EtatRencontre::NonPlacee;
    });
    MontrerLignes();
    ListeRctNP->Liste()->viewport()->update();
    if (SurListeModifiee)
        SurListeModifiee(*this);
}

// Closes a window already open, so there is at most one, and makes a new one whose panel alone
// goes into the sheet.
void OuvrirRencontresNonPlacees(QWidget* onglet)
{
    FermerRencontresNonPlacees();
    auto* fiche = new TFicheRencontreNonPlaces();
    frnp::Fiche = fiche;
    fiche->PanelPere->hide();
    fiche->PanelPere->setParent(onglet);
    if (onglet != nullptr)
        fiche->PanelPere->setGeometry(onglet->rect());
    // Changing the parent hides a Qt widget, so it has to be shown again explicitly.
    fiche->PanelPere->show();
}

// Does nothing without a window. The shared pointer is cleared first, so code called during the
// closing finds no window open.
void FermerRencontresNonPlacees()
{
    TFicheRencontreNonPlaces* fiche = frnp::Fiche.data();
    if (fiche == nullptr)
        return;
    frnp::Fiche = nullptr;
    fiche->PanelPere->hide();
    // The panel goes back under its window to be destroyed with it. Left in the sheet, it would
    // survive with handlers pointing to a freed window.
    fiche->PanelPere->setParent(fiche);
    // The object lives on until the event loop serves deleteLater. Its callback refers to the
    // hosting tab, which may be gone by then.
    fiche->SurListeModifiee = nullptr;
    fiche->deleteLater();
}

// Reads from the grid which resource to show. Without a grid, genre and resource stay 0 and the
// list comes out empty.
void RafraichirRencontresNonPlacees()
{
    TFicheRencontreNonPlaces* fiche = frnp::Fiche.data();
    if (fiche == nullptr)
        return;
    uint8_t genre = 0;
    uint32_t ressource = 0;
    if (TFicheGrilleRencontre* grille = FicheGrilleRencontre(); grille != nullptr && grille->Grille() != nullptr) {
        genre = grille->Grille()->GenreJournees();
        ressource = grille->Grille()->Ressource1Journees();
        // The second resource serves only when the first is 0.
        if (ressource == 0)
            ressource = grille->Grille()->Ressource2Journees();
    }
    if (QWidget* onglet = fiche->PanelPere->parentWidget(); onglet != nullptr && onglet != fiche)
        fiche->PanelPere->setGeometry(onglet->rect());
    fiche->AfficherRessource(genre, ressource);
}

TFicheRencontreNonPlaces* FicheRencontresNonPlacees() { return frnp::Fiche.data(); }

// `deploye` is held by reference: the variable has to outlive this object and receives the user's
// folds directly. `redisposer` is called without a test, so it must not be empty. The panel stays
// hidden until Disposer runs with the tab integrated.
TOngletRencontresNonPlacees::TOngletRencontresNonPlacees(QWidget* fenetre, bool& deploye,
                                                         std::function<void()> redisposer)
    : FDeploye(deploye), FRedisposer(std::move(redisposer))
{
    FPanel = new TQxSkinPanel(fenetre);
    FPanel->setObjectName(QStringLiteral("PanelRencontreNonPlace"));
    FPanel->SetBevelInner(TBevelCut::bvNone);
    FPanel->SetBevelOuter(TBevelCut::bvNone);
    FPage = new TQxbsSkinPageControlPopup(FPanel);
    FPage->setObjectName(QStringLiteral("PageRencontreNonPlaces"));
    FPage->SetQxMode(true);
    FPage->SetQxRayonCourbure(7);
    FOnglet = new TQxbsSkinTabSheet();
    FOnglet->setObjectName(QStringLiteral("TabRencontreNonPlaces"));
    FPage->AjouterPage(FOnglet, QString::fromStdString(TraduireCle("FicRencontreNonPlaceRencontreNonPlace")));
    FPage->ApresChargement();
    FPage->SurDeploiement = [this](QObject*) {
        // A page that already matches the remembered fold asks for no new layout. This covers the
        // fold applied by Integrer.
        if (FPage->Deploye == FDeploye)
            return;
        FDeploye = FPage->Deploye;
        FRedisposer();
    };
    FPanel->hide();
}

// Opening makes a new window, so the callback has to be set again after it. With `avec` false just
// the flag changes, and the next Disposer hides the panel.
void TOngletRencontresNonPlacees::Integrer(bool avec)
{
    FAvec = avec;
    if (!FAvec)
        return;
    OuvrirRencontresNonPlacees(FOnglet);
    if (TFicheRencontreNonPlaces* f = FicheRencontresNonPlacees())
        f->SurListeModifiee = [this](TFicheRencontreNonPlaces&) { FRedisposer(); };
    FPage->Deployer(FDeploye);
}

// The window is shared between the lists, so a tab that did not take it leaves it open for the one
// showing it.
void TOngletRencontresNonPlacees::Retirer()
{
    if (FAvec)
        FermerRencontresNonPlacees();
    FAvec = false;
    FPanel->hide();
}

void TOngletRencontresNonPlacees::MontrerMultiSelection(uint32_t lignesSelectionnees) const
{
    if (TFicheRencontreNonPlaces* fiche = FicheRencontresNonPlacees(); fiche != nullptr && FAvec)
        fiche->AfficherTitreMultiSelection(lignesSelectionnees > 1);
}

// Takes the tab's height from the bottom of the host panel. With haut 30, hauteur 500 and a page
// 200 high, the list keeps 280; the tab's panel starts at 310 and is 220 high, ending at 530 like
// the host. Without the tab the list keeps the height less 4.
int32_t TOngletRencontresNonPlacees::Disposer(int32_t haut, int32_t hauteur, int32_t largeur, int32_t bordure)
{
    FPanel->setVisible(FAvec);
    TFicheRencontreNonPlaces* fiche = FicheRencontresNonPlacees();
    if (!FAvec || fiche == nullptr)
        return std::max(0, hauteur - 4);
    const int32_t nombre = int32_t(fiche->RencontresNonPlacees().size());
    // The tab strip over the panel.
    FPage->HauteurDeployee = FPage->HauteurRepliee() + fiche->HauteurNecessaire();
    FPage->setEnabled(nombre > 0);
    // An empty list is folded whatever the remembered choice, and unfolds again by itself when
    // meetings come back.
    const bool deployer = nombre > 0 && FDeploye;
    if (FPage->Deploye != deployer) {
        // The fold made here is no choice of the user's.
        const bool garde = FDeploye;
        // Deployer can run SurDeploiement, which overwrites FDeploye and asks for a layout, thus
        // entering this method again. That inner pass finds the page already folded and goes no
        // further; the remembered value is put back afterwards.
        FPage->Deployer(deployer);
        FDeploye = garde;
    }
    FPage->setTabText(0, nombre > 0 ? QString::fromStdString(TraduireCle("FicRencontreNonPlaceRencontreNonPlace") +
                                                              ": " + std::to_string(nombre))
                                    : QString::fromStdString(TraduireCle("FicRencontreNonPlaceAucuneRencontreNonPlace")));
    FPage->setTabEnabled(0, nombre > 0);
    // Read after the fold has been settled, since the height depends on it.
    const int32_t h = FPage->Deploye ? FPage->HauteurNecessaire() : FPage->HauteurRepliee();
    const int32_t liste = std::max(0, hauteur - h - 20);
    FPanel->setGeometry(bordure, haut + liste, std::max(0, largeur - 2 * bordure), h + 20);
    FPage->setGeometry(2, 10, std::max(0, FPanel->width() - 4), h + 10);
    // No layout manager holds the panel, so it gets the sheet's size here; the resize then reaches
    // eventFilter, which lays out its content.
    fiche->PanelPere->setGeometry(FOnglet->rect());
    return liste;
}
