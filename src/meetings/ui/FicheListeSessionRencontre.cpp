/*
 * Lists the meeting sessions by name, lets their cells be edited, and decides which session is
 * current. The rows come from Lignes, a unit-wide vector that Actualiser and
 * SelectionnerSessionRencontre refill and that row and session lookups go through. A row choice
 * reaches ListeSessionsSurSelection, which stores the selection, derives SessionRencontreCourante
 * from it, then refreshes the classes panel and, on request, the other displays. SaisirCellule
 * sends an entry to a validator or a dialog, and an accepted change ends in a refresh.
 * Registration makes the class available by name and connects the shell's functions to the same
 * current session.
 */
#include "meetings/ui/FicheListeSessionRencontre.h"

#include "controls/lists/FormAffichageVOK.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/calendar/SaisieDateListe.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/ListeSessionsRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "meetings/ui/FicAffListeClasseSessionRencontre.h"
#include "meetings/ui/FicCreationSessionRencontre.h"
#include "meetings/ui/FicheListeProfesseurRencontre.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace fiche_liste_sessions_rencontre {

namespace G = GenreAffichageRencontres;

// The list kind of the sessions' columns.
constexpr uint8_t GenreColonnesSessions = 24;

// The rows: the sessions in the order of their names.
std::vector<uint32_t> Lignes;

// Data rows count from 1, which leaves 0 free to mean "no session". With three sessions, row 3
// gives Lignes[2], while rows 0 and 4 give 0.
uint32_t SessionDeLigneDonnees(uint32_t ligne)
{
    return ligne >= 1 && ligne <= Lignes.size() ? Lignes[ligne - 1] : 0;
}

// The inverse of SessionDeLigneDonnees: a session found at index 2 is on row 3, and one that is
// absent gives 0.
uint32_t LigneDeSession(uint32_t session)
{
    const auto it = std::find(Lignes.begin(), Lignes.end(), session);
    return it == Lignes.end() ? 0 : uint32_t(it - Lignes.begin()) + 1;
}

// These functions read Lignes at the time of the call, so the base class follows a refill without
// being told of it.
const TGenreFicheListe GenreFicheSessions{
    .GenreRessource = G::SessionsRencontre,
    .GenreColonnes = GenreColonnesSessions,
    .NombreLignes = [] { return uint32_t(Lignes.size()); },
    .LibererLignes = [] { Lignes.clear(); },
    .ElementDeLigne = SessionDeLigneDonnees,
    .LigneDElement = LigneDeSession,
    .NombreTotal = NombreSessions,
};

// One column of the list. Conseil and Titre are dictionary keys, not texts; Nom is the string by
// which DimensionnerColonnes finds the column again.
struct TColonneSession {
    const char* Nom;
    // The width at declaration, replaced by one of Largeurs when the columns are sized.
    int32_t Largeur;
    const char* Conseil;
    const char* Titre;
    // One width per width class, 0 to 9. DimensionnerColonnes brings a higher class down to 9, so
    // class 12 gives the name column 170.
    std::array<uint32_t, 10> Largeurs;
};
// The order counts: index + 1 is the column number that TexteCellule and SaisirCellule switch on,
// and that DeclarerColonnes tests for alignment and creation. A column inserted in the middle
// would shift every case after it.
constexpr std::array<TColonneSession, 6> Colonnes{{
    {"1", 84, "FicListeSessionRencontreNomSession", "WinConstNom", {95, 115, 115, 120, 140, 150, 170, 170, 170, 170}},
    {"2", 42, "FicListeSessionRencontreJourSession", "FicListeSessionRencontreTitreListeJour",
     {55, 60, 60, 65, 65, 65, 65, 65, 65, 65}},
    {"3", 42, "FicListeSessionRencontreDebutSession", "FicListeSessionRencontreTitreListeDebut",
     {55, 60, 55, 65, 65, 65, 65, 65, 65, 65}},
    {"4", 42, "FicListeSessionRencontreDureeSession", "FicListeSessionRencontreTitreListeDuree",
     {55, 60, 55, 60, 60, 60, 60, 60, 60, 60}},
    {"5", 42, "FicListeSessionRencontreDureeRencontreparDefaut", "FicListeSessionRencontreTitreListeRencontre",
     {55, 60, 70, 70, 70, 70, 80, 80, 80, 80}},
    {"6", 42, "FicListeSessionRencontrePeriodeSession", "WinConstPeriode", {55, 75, 70, 80, 87, 94, 109, 109, 109, 109}},
}};

// Expects an existing session. Column 6 is handled by the default branch, where the whole-year
// period takes a dictionary text instead of a period label.
std::string TexteCellule(uint8_t colonne, uint32_t session)
{
    switch (colonne) {
    case 1:
        return LibelleSession(session);
    case 2:
        return FormatDateTime("dd/mm/yy", JourSession(session));
    case 3:
        return TOutilDuree::MinutesEnHeuresEtMinutes(DebutDeSession(session));
    case 4:
        return TOutilDuree::MinutesEnHeuresEtMinutes(DureeSession(session));
    case 5:
        return std::to_string(DureeRencontreSession(session)) + " mn";
    default: {
        const uint32_t periode = PeriodeSession(session);
        return periode == IdentPeriodeAnneeComplete() ? TraduireCle("WinAffSessionRencontreAnneeComplete")
                                                      : LibellePeriode(periode);
    }
    }
}

void Refuser(const std::string& texte)
{
    QApplication::beep();
    AfficherMessage(true, texte, "", true, 0, BoutonsMessage::OK, 0);
}

} // namespace fiche_liste_sessions_rencontre
namespace flsr = fiche_liste_sessions_rencontre;

TFicheListeSessionRencontre::TFicheListeSessionRencontre(QWidget* parent)
    : TFicheListeGenre(flsr::GenreFicheSessions, parent)
{
    ConstruirePanneaux({"FicheListeSessionRencontre", "PanelListeSessionRencontre", "PanelListeSessionsListe",
                        "ListeSessions", "PanelTitreListeSessionRencontre"});
    FTitre = TraduireCle("FicListeSessionRencontreTitreSession");
    FTitreLong = FTitre;
    TVokStringList& l = *FListe->Liste();
    l.LibelleCreationCourt = TraduireCle("FicListeSessionRencontreNouveauCourt");
    l.LibelleCreationLong = TraduireCle("FicListeSessionRencontreNouveauLong");
    l.SetDefaultRowHeight(16);
    ParcourirLignesParRang([this](int32_t ligne) { return SessionDeLigne(ligne); });
    FListe->SurSelection = [this](QObject*) { ListeSessionsSurSelection(true); };
    FListe->SurSuppression = [this](QObject*) {
        // Nothing is deleted while the current kind is another list's.
        if (GenreCourant() != flsr::G::SessionsRencontre)
            return;
        TListeCardinaux& choisies = InfosGenre(flsr::G::SessionsRencontre).Selection;
        // The selection is read from the rows just before the deletion, then passed on as a
        // separate vector: the refresh that the deletion causes can rewrite the shared list while
        // the ids are still in use.
        LireSelection(choisies);
        // The displays are refreshed by the deletion.
        SupprimerSessionSelectionnee(std::vector<uint32_t>(choisies.Elements, choisies.Elements + choisies.Nombre));
    };
    // One condition serves creation, change and deletion: all three are refused in consultation
    // mode.
    FListe->SurRequeteCreation = [](QObject*, TListCoord) { return !cadre::ModeConsultation(); };
    FListe->SurRequeteModification = FListe->SurRequeteCreation;
    FListe->SurRequeteSuppression = FListe->SurRequeteCreation;
    FListe->SurAccederInfoFantome = [](QObject*, int32_t, int32_t) {
        return LibelleSession(SessionRencontreCourante());
    };
    // Stays hidden until Integrer places the panel in its host.
    FPanelFenetre->hide();
}

TFicheListeSessionRencontre::~TFicheListeSessionRencontre()
{
    // The classes panel is shown under this list, so it is closed along with it.
    FermerClassesSession();
}

const std::vector<uint32_t>& TFicheListeSessionRencontre::Sessions() const { return flsr::Lignes; }

uint32_t TFicheListeSessionRencontre::SessionDeLigne(int32_t ligne) const
{
    // Two conversions: the grid's row to a data row, then the data row to a session. Callers must
    // test for 0, which stands for a row without a session.
    return flsr::SessionDeLigneDonnees(LigneDeDonneesFicheListe(FListe->Liste(), ligne));
}

void TFicheListeSessionRencontre::DeclarerColonnes()
{
    // The old columns go first, so that declaring them again does not add duplicates.
    FListe->SupprimerColonnes();
    for (size_t i = 0; i < flsr::Colonnes.size(); ++i) {
        const flsr::TColonneSession& c = flsr::Colonnes[i];
        const auto colonne = uint8_t(i + 1);
        // The key is captured as a pointer, which stays valid because it points to a string
        // literal of the constant table.
        auto titre = [cle = c.Titre](TVokStringList* liste, int32_t, int32_t, QRect& rect, TListVokDrawState) {
            DessinerTitreFixeFicheListe(liste, cle, rect);
        };
        TRoutineDessinColonne creation;
        // The other columns pass an empty routine, so the creation row has its label in the name
        // column alone.
        if (colonne == 1)
            creation = [](TVokStringList* liste, int32_t, int32_t, QRect& rect, TListVokDrawState) {
                QPainter* p = liste->Canvas();
                if (p != nullptr && !cadre::ModeConsultation())
                    EcrireLibelleCreation(*p, rect, 3, TexteTraduit("FicListeSessionRencontrenouvelleSession"),
                                          liste->font().pointSize() >= 12 ? 8 : 7);
            };
        // The session is looked up at each drawing instead of being captured, so a reordered list
        // needs no new declaration of its columns.
        auto cellule = [this, colonne](TVokStringList* liste, int32_t, int32_t ligne, QRect& rect,
                                       TListVokDrawState etat) {
            QPainter* p = liste->Canvas();
            const uint32_t session = SessionDeLigne(ligne);
            if (p == nullptr || session == 0)
                return;
            // Saving and restoring the painter keeps the white brush from reaching the cells drawn
            // next.
            p->save();
            // The day being entered shows on white.
            if (colonne == 2 && EstSaisieDateEnCours() && (etat & gdSelected) != 0)
                p->setBrush(Qt::white);
            // The name and the period are words and go to the left; the day, times and lengths go
            // to the right.
            const uint16_t format = colonne == 1 || colonne == 6 ? DT_LEFT | DT_SINGLELINE : DT_RIGHT | DT_SINGLELINE;
            DessinerTexteCellule(*p, rect, colonne <= 2 ? 3 : 5, 2, QString::fromStdString(flsr::TexteCellule(colonne, session)),
                                 format);
            p->restore();
        };
        auto saisie = [this, colonne](TVokStringList* liste, int32_t colonneGrille, int32_t ligne,
                                      TypeToucheDeValidation& finale, bool& continuer) {
            SaisirCellule(liste, colonne, colonneGrille, ligne, finale, continuer);
        };
        FListe->AjouterColonne(c.Nom, c.Largeur, titre, creation, cellule, saisie, TraduireCle(c.Conseil));
    }
}

void TFicheListeSessionRencontre::Remplir()
{
    PreparerListeEditee([this] { DeclarerColonnes(); });
    // With false, filling the list does not go through ListeSessionsSurSelection, so the current
    // session stays and the other displays are not refreshed.
    Actualiser(false);
}

// The panel is hidden while its rows are rebuilt, then shown in the host. The classes panel must
// be put in the same host before ActualiserClasses, which places it only when it exists and is not
// hidden.
void TFicheListeSessionRencontre::Integrer(QWidget* hote, uint16_t drapeaux)
{
    FPanelFenetre->hide();
    Remplir();
    MontrerDans(hote, Titre(drapeaux));
    AfficherClassesSession(hote);
    EcrireSelection(InfosGenre(flsr::G::SessionsRencontre).Selection);
    ActualiserClasses();
}

void TFicheListeSessionRencontre::DimensionnerColonnes(const TypeTailleAffichage& tailles,
                                                       TRectangleAffichage& rectangle)
{
    // The period column appears only when the base has at least one calendar.
    FListe->AfficherColonne("6", NombreDeCalendriers() > 0);
    // The widths of the display's width class: the sessions' columns keep no definitions.
    for (const flsr::TColonneSession& c : flsr::Colonnes)
        FListe->AffecterLargeurColonneNommee(c.Nom, int32_t(c.Largeurs[std::min<size_t>(tailles.IndiceLargeur, 9)]));
    AppliquerTaillesColonnes(*FListe, flsr::GenreColonnesSessions, rectangle, tailles, nullptr);
    const int32_t largeur = std::max(0, rectangle.Droite - rectangle.Gauche);
    // The sessions take the upper half of the rectangle, and the classes panel copies that height
    // below: a rectangle 600 high gives the list 300.
    const int32_t hauteur = std::max(0, rectangle.Bas - rectangle.Haut) / 2;
    FPanelFenetre->setGeometry(rectangle.Gauche, rectangle.Haut, largeur, hauteur);
    Disposer();
    // Comes after setGeometry, because the classes panel is placed from the geometry of the
    // sessions' panel.
    ActualiserClasses();
}

void TFicheListeSessionRencontre::ActualiserClasses()
{
    ActualiserClassesSession();
    // Under the sessions, as wide and as high.
    if (TFicheAffListeClasseSessionRencontre* classes = FicheClassesSession();
        classes != nullptr && classes->PanelPresent() && !classes->PanelFenetreClasseRencontre->isHidden()) {
        // QRect::bottom() is the last row inside the rectangle, hence the + 1; the 6 is the gap. A
        // panel at 0 with a height of 300 has its bottom at 299, so the classes start at 306.
        const QRect g = FPanelFenetre->geometry();
        classes->PanelFenetreClasseRencontre->setGeometry(g.left(), g.bottom() + 1 + 6, g.width(), g.height());
        classes->PanelFenetreClasseRencontre->raise();
    }
}

void TFicheListeSessionRencontre::Disposer()
{
    // The title is laid out first, since its result tells DisposerPanelListe where to work; the
    // list comes last.
    DisposerPanelListe(DisposerTitre(5));
    DisposerListe(4);
}

void TFicheListeSessionRencontre::Actualiser(bool avecSelection)
{
    flsr::Lignes = SessionsParLibelle();
    TypeInfosListe& infos = InfosGenre(flsr::G::SessionsRencontre);
    // A refresh that keeps the list's own selection reads it first; another selects what waits to be.
    if (!ModeActualisation)
        LireSelection(infos.Selection);
    FListe->InitialiserLignes(int32_t(flsr::Lignes.size()), 2, 0);
    // The selection holds session numbers, not rows, so a session is found again even when a new
    // name has moved its row.
    EcrireSelection(ModeActualisation ? infos.ASelectionner : infos.Selection);
    FAReconstruire = false;
    if (avecSelection)
        ListeSessionsSurSelection(true);
    ActualiserClasses();
}

// During a refresh, with no row selected and session 7 waiting, 7 stays current. Outside a refresh
// the empty selection is copied over the waiting one, and the current session becomes 0. When
// several rows are selected, the first element of the selection is taken.
void TFicheListeSessionRencontre::ListeSessionsSurSelection(bool actualiser)
{
    TypeInfosListe& infos = InfosGenre(flsr::G::SessionsRencontre);
    LireSelection(infos.Selection);
    // A row chosen is what waits to be selected too; no row chosen leaves the waiting session current.
    if (!ModeActualisation || infos.Selection.Nombre > 0)
        CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    uint32_t& courante = SessionRencontreCourante();
    if (infos.ASelectionner.Nombre > 0)
        courante = infos.Selection.Nombre > 0 ? infos.Selection.Elements[0] : infos.ASelectionner.Elements[0];
    else
        courante = 0;
    // A number still waiting may belong to a session deleted since, so it is checked before other
    // windows use it.
    if (courante != 0 && !ExisteSession(courante))
        courante = 0;
    // Must follow the choice above, so that the classes shown are those of the new current
    // session.
    ActualiserClasses();
    if (actualiser)
        ActualiserAffichages(false, false, false, 1);
}

void TFicheListeSessionRencontre::SelectionnerSessionRencontre(uint32_t session)
{
    // An unknown session, or a base without any, leaves the current session and the selection
    // untouched.
    if (NombreSessions() == 0 || !ExisteSession(session))
        return;
    SessionRencontreCourante() = session;
    TypeInfosListe& infos = InfosGenre(flsr::G::SessionsRencontre);
    ReinitialiserListeCardinaux(infos.Selection);
    AjouterDansListeTrieeSansDoublon(session, infos.Selection);
    // Both lists get the session, so ListeSessionsSurSelection finds it whether or not a refresh
    // is in progress.
    CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    // The rows are rebuilt before the selection is written, because a session just created has no
    // row in the old vector.
    flsr::Lignes = SessionsParLibelle();
    FListe->InitialiserLignes(int32_t(flsr::Lignes.size()), 2, 0);
    EcrireSelection(infos.Selection);
    ListeSessionsSurSelection(true);
}

bool TFicheListeSessionRencontre::ValiderLibelle(uint32_t session, const std::string& texte)
{
    const std::string libelle = QString::fromStdString(texte).trimmed().toStdString();
    // An unchanged name is accepted without a write: " Mars " typed on the session "Mars" returns
    // true at once.
    if (libelle == LibelleSession(session))
        return true;
    // The order of the tests matters. ModifierLibelleSession receives no session number, so
    // Chercher must first have reached the record, and that happens only once the name is known to
    // be neither empty nor taken.
    if (libelle.empty() || NomSessionPris(libelle, session) || !AccesSessionRencontre::Chercher(session) ||
        !ModifierLibelleSession(libelle)) {
        flsr::Refuser(TraduireCle("FicRessoNomDejaDansListe"));
        return false;
    }
    // The rows are sorted by name, so a new name can move this one.
    Actualiser(false);
    return true;
}

bool TFicheListeSessionRencontre::ValiderJour(uint32_t session, double jour)
{
    // The time of day is dropped so that whole days are compared: 45000.6 becomes 45000. The first
    // and last days of the year are themselves accepted.
    jour = std::floor(jour);
    if (jour < std::floor(PremiereDate()) || jour > std::floor(DerniereDate())) {
        flsr::Refuser(DateToStr(jour) + " " + TraduireCle("FicListeSessionRencontreDateHorsAnnee"));
        return false;
    }
    // Zero accepts the day. The holiday text is for the exact value JourFerie; any other non-zero
    // value gets the second text.
    if (const uint8_t erreurs = ErreursJourSession(jour); erreurs != 0) {
        flsr::Refuser(TraduireCle(erreurs == ErreurSessionRencontre::JourFerie ? "FicListeSessionRencontreDateFerie"
                                                                               : "FicListeSessionRencontreDateNeCorrespondPas"));
        return false;
    }
    if (!ModifierJourSessionN(session, jour))
        return false;
    ActualiserAffichages(true, true, true, 0);
    return true;
}

void TFicheListeSessionRencontre::SaisirCellule(TVokStringList* liste, uint8_t colonne, int32_t colonneGrille,
                                                int32_t ligne, TypeToucheDeValidation& finale, bool& continuer)
{
    // Set before the first return, so each way out leaves it false.
    continuer = false;
    if (cadre::ModeConsultation())
        return;
    if (EstLigneCreationFicheListe(liste, ligne)) {
        // On the creation row, columns other than the name do nothing. After the dialog succeeds,
        // the new session's number is read from the current record of the session table, so
        // nothing may move that record in between.
        if (colonne == 1 && CreerSessionRencontreParDialogue())
            SelectionnerSessionRencontre(XiNumeroCourant(cadre::Handle(TableSessionRencontre)));
        return;
    }
    const uint32_t session = SessionDeLigne(ligne);
    if (session == 0)
        return;
    // The row edited is the current session.
    if (SessionRencontreCourante() != session)
        SelectionnerSessionRencontre(session);
    switch (colonne) {
    case 1: {
        // The entry works on a copy; the session changes only if the entry is confirmed and
        // ValiderLibelle accepts it.
        std::string texte = LibelleSession(session);
        if (SaisirTexteDansListe(liste, TypeDonnee::Texte, colonneGrille, ligne, LongueurLibelleSession, true, true,
                                 ToucheValidationRetour, finale, texte))
            ValiderLibelle(session, texte);
        break;
    }
    case 2: {
        double jour = JourSession(session);
        uint8_t fin = 0;
        if (SaisirDateDansListe(liste, colonneGrille, ligne, jour, fin, PremiereDate(), DerniereDate()))
            ValiderJour(session, jour);
        break;
    }
    // Columns 3, 4 and 5 become the dialog's codes 1, 2 and 3. The dialog is given no session
    // number, which is why the edited row was made current above.
    case 3:
    case 4:
    case 5:
        if (ModifierSessionRencontreParDialogue(uint8_t(colonne - 2)))
            ActualiserAffichages(true, true, true, 0);
        break;
    case 6:
        if (ChangerPeriodeSessionSelectionnee({session}))
            Actualiser(false);
        break;
    default:
        break;
    }
}

void TFicheListeSessionRencontre::Vider()
{
    // Lignes is shared, so the rows are left alone when another kind of list is the current one.
    if (GenreCourant() != flsr::G::SessionsRencontre)
        return;
    flsr::Lignes.clear();
    FermerClassesSession();
    Reprendre();
}

void InscrireFicheListeSessionRencontre(const TListesRencontresShell& shell)
{
    VOK_UNITE_INSCRITE();
    // The rows and the classes panel outlive any one list, so registration starts by emptying the
    // first and closing the second.
    flsr::Lignes.clear();
    FermerClassesSession();
    InscrireClasseAffichage("TFicheListeSessionRencontre", [] { return std::make_unique<TFicheListeSessionRencontre>(); });
    // The shell's members are references, so these assignments fill its owner's functions
    // directly. The existence test covers a current number whose session has been deleted.
    shell.SessionRencontre = [] { return SessionRencontreCourante() != 0 && ExisteSession(SessionRencontreCourante()); };
    shell.AjouterClasseSession = [] { AjouterClassesSession(); };
    // The range is tested before the conversion to 8 bits, where 257 would otherwise turn into 1.
    // Codes outside 1 to 3 return false and open no dialog.
    shell.ModifierSessionRencontre = [](int32_t quoi) {
        return quoi >= 1 && quoi <= 3 && ModifierSessionRencontreParDialogue(uint8_t(quoi));
    };
    shell.AffecterSalleProfesseurs = [] { AffecterSalleProfesseursRencontre({}); };
}
