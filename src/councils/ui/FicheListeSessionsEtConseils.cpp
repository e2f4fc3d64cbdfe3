/*
 * Runs the window that lists the council sessions, with the session's councils, participants or
 * unplaced councils placed under the list according to flags. Integrer installs the window in a
 * host, fills the lists and registers itself as the councils' list display, and Vider undoes this
 * and gives back the weeks saved on entry. Cell edits go through SaisirCellule to the Valider
 * methods, which check, write and then refresh the displays. The current session and the
 * selections kept by InfosGenre are shared state, so edits first make their session current. The
 * free functions at the end open the editors and register the hooks other modules use.
 */
#include "councils/ui/FicheListeSessionsEtConseils.h"

#include "controls/lists/FormAffichageVOK.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/calendar/SaisieDateListe.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "councils/ui/FicListeConseilNonPlace.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "councils/ActionsConseils.h"
#include "councils/WinConseilDeClasse.h"
#include "councils/WinHoraireSession.h"
#include "councils/WinSessionConseil.h"
#include "councils/ui/AffichageListeConseils.h"
#include "councils/ui/FicCompositionConseil.h"
#include "councils/ui/FicDupliquerSession.h"
#include "councils/ui/FicListeParticipantConseil.h"
#include "councils/ui/FicPerCns.h"
#include "councils/ui/FicSessi.h"
#include "councils/ui/FicheAffichageBilanSession.h"
#include "councils/ui/FicheAffichagePlanningConseil.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "lists/LignesSelection.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/FicheAffEleves.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/WinAffProfesseur.h"
#include "model/calendar/JoursFeries.h"
#include "model/records/Classes.h"
#include "model/records/Domaines.h"
#include "model/records/JoursOuvres.h"
#include "printing/DefinitionsImpression.h"
#include "printing/plannings/ListesPlanning.h"
#include "printing/plannings/OptionsPlanningSpecial.h"
#include "settings/InfosBase.h"

#include <QtGui/QFontMetrics>
#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace fiche_liste_sessions_conseils {

// The first two index InfosGenre, which holds the selection and the display of each kind; the
// third is the key under which the session columns' widths are redefined and applied.
constexpr uint8_t GenreSessions = 10, GenreConseils = 13, GenreColonnesSessions = 20;

// Nom is the name by which a column's width can be changed later, Largeur its width when declared,
// Conseil and Titre the translation keys of its hint and heading. Largeurs holds the ten
// alternative widths that Remplir hands over for the display sizes.
struct TColonneSession {
    const char* Nom;
    int32_t Largeur;
    const char* Conseil;
    const char* Titre;
    std::array<uint32_t, 10> Largeurs;
};
// The order of the rows is part of the logic: DeclarerColonnes numbers them from 1, and
// TexteCellule and SaisirCellule choose what to show or edit by that number. Moving or inserting a
// row means renumbering both switches.
constexpr std::array<TColonneSession, 8> Colonnes{{
    {"1", 140, "FicListeSessionEtConseilHintNomSession", "FicListeSessionEtConseilTitreNomSession",
     {35, 75, 65, 75, 80, 110, 110, 110, 110, 110}},
    {"2", 45, "FicListeSessionEtConseilHintDateDebutSession", "FicListeSessionEtConseilTitreDateDebutSession",
     {45, 53, 81, 60, 60, 60, 60, 60, 60, 60}},
    {"3", 45, "FicListeSessionEtConseilHintDateFinSession", "FicListeSessionEtConseilTitreDateFinSession",
     {45, 53, 81, 60, 60, 60, 60, 60, 60, 60}},
    {"4", 40, "FicListeSessionEtConseilHintHeureDebutSession", "FicListeSessionEtConseilTitreDebutSession",
     {35, 33, 36, 49, 49, 49, 49, 49, 49, 49}},
    {"5", 40, "FicListeSessionEtConseilHintDureeParJourSession", "FicListeSessionEtConseilTitreDuree",
     {35, 33, 36, 49, 49, 49, 49, 49, 49, 49}},
    {"6", 40, "FicListeSessionEtConseilHintPasHoraireSession", "FicListeSessionEtConseilTitrePasHoraire",
     {35, 33, 36, 49, 49, 49, 49, 49, 49, 49}},
    {"7", 42, "FicListeSessionEtConseilHintPeriodeSession", "FicListeSessionEtConseilTitreNomPeriode",
     {50, 55, 65, 80, 100, 120, 150, 150, 150, 150}},
    {"8", 40, "FicListeSessionEtConseilHintNbMaxConseils", "FicListeSessionEtConseilNbMax",
     {30, 30, 30, 40, 40, 40, 40, 40, 40, 40}},
}};

// Gives the text of one cell, the column counted from 1. Most columns come from the session's
// values; the start time and the period are read through functions that work on the current
// session record.
std::string TexteCellule(uint8_t colonne, uint32_t session)
{
    const TSessionConseil s = ValeursSessionConseil(session);
    const int32_t pas = s.PlacesParSequence;
    switch (colonne) {
    case 1:
        return LibelleSessionConseil(session);
    case 2:
        return FormatDateTime("dd/mm/yy", s.DateDebut);
    case 3:
        return FormatDateTime("dd/mm/yy", s.DateFin);
    case 4: {
        // The text function takes no session number, so the session must first be read as the
        // current record. The guard covers the table's position during that read, and a failed
        // read gives an empty cell.
        XiPositionGuard garde(SessionsConseil::Courant());
        return LireSessionConseil(session) ? TexteHeureDebutSessionCourante() : std::string();
    }
    case 5:
        // DureeHeure is a fraction of a day, hence the 1440 minutes; dividing by the places per
        // sequence gives the length of one place. With an hour of 1/24 day, 4 places per sequence
        // and a DureeParJour of 10, the result is 60 / 4 * 10 = 150 minutes. A step of zero is
        // caught first because it is the divisor.
        return pas == 0 ? std::string()
                        : TOutilDuree::MinutesEnHeuresEtMinutes(InfosBase().DureeHeure * 1440 / pas * s.DureeParJour);
    case 6: {
        // The step is stored as a number of places in one sequence, not as minutes, so 4 is shown
        // with the quarter-hour text. A value outside this table leaves the cell empty.
        static constexpr std::pair<int32_t, const char*> Pas[] = {{1, "FicListeSessionEtConseil1h"},
                                                                  {2, "FicListeSessionEtConseil30mn"},
                                                                  {4, "FicListeSessionEtConseil15mn"},
                                                                  {6, "FicListeSessionEtConseil10mn"}};
        for (const auto& [p, cle] : Pas)
            if (p == pas)
                return TraduireCle(cle);
        return {};
    }
    case 7: {
        XiPositionGuard garde(SessionsConseil::Courant());
        return LireSessionConseil(session) ? TextePeriodeSessionCourante() : std::string();
    }
    default:
        // Zero stands for no maximum entered and is shown as a dash rather than as a number.
        return s.NbMaxConseils == 0 ? std::string("-") : std::to_string(s.NbMaxConseils);
    }
}

// Common end of the refused entries: a beep, then a message with a single OK button. The caller
// still has to return false itself.
void Refuser(const char* cle)
{
    QApplication::beep();
    AfficherMessage(true, TraduireCle(cle), "", true, 0, BoutonsMessage::OK, 0);
}

// A session's day: an open weekday that is no public holiday.
bool JourDeSession(double date)
{
    return ValeurJourDeDate(JoursOuvresDeBase(-1), date) != 0 && !EstJourFerie(date);
}

// The window built last, or null. AjouterConseilsSessionCourante, a free function, uses it to find
// the button beside which its selection window opens.
TFicheListeSessionsEtConseils* Instance = nullptr;

} // namespace fiche_liste_sessions_conseils
namespace flsc = fiche_liste_sessions_conseils;

// Builds all the panels once and leaves the optional ones hidden; Integrer later shows those its
// flags ask for. No rows are loaded here.
TFicheListeSessionsEtConseils::TFicheListeSessionsEtConseils(QWidget* parent)
    : TCustomFicheListeSessionsConseils(GenreFicheSessionsConseil(), parent)
{
    ConstruirePanneaux({"FicheListeSessionsEtConseils", "PanelFenetreSessionsEtConseils", "PanelFenetreSessions",
                        "ListeSessions", "PanelTitreSessionConseil"});
    FTitre = TraduireCle("FicListeSessionEtConseilTitreListeSession");
    FTitreLong = FTitre;
    TVokStringList& l = *FListe->Liste();
    l.LibelleCreationCourt = TraduireCle("FicListeSessionNouveauCourt");
    l.LibelleCreationLong = TraduireCle("FicListeSessionNouveauLong");
    l.SetDefaultRowHeight(16);
    // Lets the list's row walk translate a row into its session through the same lookup as drawing
    // and editing.
    ParcourirLignesParRang([this](int32_t ligne) { return SessionDeLigne(ligne); });
    FListe->SurSelection = [this](QObject*) { ListeSessionsSurSelection(); };
    FListe->SurSuppression = [this](QObject*) { SupprimerSessionCourante(); };
    // Creation, modification and deletion share this one test, so in consultation mode the list
    // refuses all three. It is evaluated at each request, not once when the window is built.
    FListe->SurRequeteCreation = [](QObject*, TListCoord) { return !ModeConsultation(); };
    FListe->SurRequeteModification = FListe->SurRequeteCreation;
    FListe->SurRequeteSuppression = FListe->SurRequeteCreation;
    FListe->SurAccederInfoFantome = [](QObject*, int32_t, int32_t) { return LibelleSessionConseilCourante(); };

    // The buttons under the sessions.
    FPanelBoutons = new QWidget(FPanelFenetre);
    FPanelBoutons->setObjectName(QStringLiteral("PanelBoutonSession"));
    const auto bouton = [this](const char* nom, const char* conseil) {
        auto* b = new TQxbsSkinButton(FPanelBoutons);
        b->setObjectName(QString::fromLatin1(nom));
        b->setToolTip(TexteTraduit(conseil));
        return b;
    };
    BtnCreer = bouton("BtnCreer", "FicListeSessionEtConseilBtnCreerConseilHint");
    BtnModifier = bouton("BtnModifier", "FicListeSessionEtConseilBtnModifierSessionHint");
    BtnDupliquer = bouton("BtnDupliquer", "FicListeSessionEtConseilBtnDupliquerSessionHint");
    BtnCreer->OnClick = [this](QObject*) { BtnCreerClick(); };
    BtnModifier->OnClick = [this](QObject*) { BtnModifierClick(); };
    BtnDupliquer->OnClick = [this](QObject*) { BtnDupliquerClick(); };
    // The session's participants under the sessions, in the participants' displays.
    FPanelParticipants = new TQxSkinPanel(FPanelFenetre);
    FPanelParticipants->setObjectName(QStringLiteral("PanelFenetreParticipants"));
    FPanelParticipants->SetBevelInner(TBevelCut::bvNone);
    FPanelParticipants->SetBevelOuter(TBevelCut::bvNone);
    FTitreParticipants = new TQxSkinPanelTitre(FPanelParticipants);
    FTitreParticipants->setObjectName(QStringLiteral("PanelTitreParticipants"));
    FTitreParticipants->SetCaption(TexteTraduit("FicListeSessionEtConseilTitreParticipants"));
    FHoteParticipants = new QWidget(FPanelParticipants);
    FHoteParticipants->setObjectName(QStringLiteral("VokPanel1"));
    FPanelParticipants->hide();
    FHoteNonPlaces = new QWidget(FPanelFenetre);
    FHoteNonPlaces->setObjectName(QStringLiteral("PanelConseilsNonPlaces"));
    FHoteNonPlaces->hide();
    FConseils = std::make_unique<TListeConseilsSession>(FPanelFenetre);
    FixerListeConseilsAffichee(FConseils.get());
    // The filter makes a resize of the pane place its contents again, see eventFilter.
    FPanelFenetre->installEventFilter(this);
    FPanelFenetre->hide();
    flsc::Instance = this;
}

TFicheListeSessionsEtConseils::~TFicheListeSessionsEtConseils()
{
    // A window built later may have taken the place of this one, so the pointer is cleared only if
    // it still designates this window.
    if (flsc::Instance == this)
        flsc::Instance = nullptr;
    // The registered adapter refers to FConseils and its callbacks capture this window, so it has
    // to leave the registry before the members are destroyed.
    RendreAffichageConseils();
    // Its page back in it before this window frees what it holds.
    if (FNonPlaces != nullptr)
        FNonPlaces->Vider();
    if (ListeConseilsAffichee() == FConseils.get())
        FixerListeConseilsAffichee(nullptr);
}

// The councils' list display given back to the default one while it is this window's adapter.
void TFicheListeSessionsEtConseils::RendreAffichageConseils()
{
    // A reference to the registry's own pointer, so the assignment below replaces the registered
    // display. The comparison is by identity: a display that another window has registered since
    // is left in place.
    std::shared_ptr<IAffichageListe>& affichage = InfosGenre(flsc::GenreConseils).Affichage;
    if ((FAdaptateur != nullptr && affichage.get() == static_cast<IAffichageListe*>(FAdaptateur)) ||
        (FNonPlaces != nullptr && affichage == FNonPlaces))
        affichage = TAffichageListeParDefaut::Instance();
    // This raw pointer owns nothing. Once the registry has let go of the adapter it may be
    // dangling, so it is forgotten whether or not the registry was changed.
    FAdaptateur = nullptr;
}

// Goes from grid row to data row, then to the session of that row. Callers treat 0 as a row
// without a session.
uint32_t TFicheListeSessionsEtConseils::SessionDeLigne(int32_t ligne) const
{
    return GenreFicheSessionsConseil().ElementDeLigne(LigneDeDonneesFicheListe(FListe->Liste(), ligne));
}

// The time step may be edited only while the session has no council. Drawing uses the same test to
// grey the cell, so what is shown and what is accepted agree.
bool TFicheListeSessionsEtConseils::PasSaisissable(uint32_t session)
{
    return !ModeConsultation() && NombreConseilsDeSession(session) == 0;
}

// Builds each column from the table with its four routines: heading, creation row, cell and entry.
// They run long after the loop has ended, so they capture the column number and the heading key by
// value.
void TFicheListeSessionsEtConseils::DeclarerColonnes()
{
    // Remplir comes back here at each integration; without this removal the columns would be added
    // again to those already declared.
    FListe->SupprimerColonnes();
    for (size_t i = 0; i < flsc::Colonnes.size(); ++i) {
        const flsc::TColonneSession& c = flsc::Colonnes[i];
        const auto colonne = static_cast<uint8_t>(i + 1);
        auto titre = [cle = c.Titre](TVokStringList* liste, int32_t, int32_t, QRect& rect, TListVokDrawState) {
            DessinerTitreFixeFicheListe(liste, cle, rect);
        };
        // Left empty for the other columns, so the text inviting to create a session appears in
        // the name column alone.
        TRoutineDessinColonne creation;
        if (colonne == 1)
            creation = [](TVokStringList* liste, int32_t, int32_t, QRect& rect, TListVokDrawState) {
                QPainter* p = liste->Canvas();
                if (p != nullptr && !ModeConsultation())
                    EcrireLibelleCreation(*p, rect, 3, TexteTraduit("FicListeSessionEtConseilnouvelleSession"),
                                          PolicesAgrandies() ? 8 : 7);
            };
        auto cellule = [this, colonne](TVokStringList* liste, int32_t, int32_t ligne, QRect& rect,
                                       TListVokDrawState etat) {
            QPainter* p = liste->Canvas();
            const uint32_t session = SessionDeLigne(ligne);
            if (p == nullptr || session == 0)
                return;
            // The brush and whatever the text drawing changes are confined to this cell by the
            // save and the restore.
            p->save();
            // A step that can no longer change takes the list's background; a date being entered shows on white.
            if (colonne == 6 && (etat & gdSelected) == 0 && !ModeConsultation() && !PasSaisissable(session))
                p->fillRect(rect, QCouleur(TQxSkinListe::CouleurFondListe(liste)));
            if ((colonne == 2 || colonne == 3) && EstSaisieDateEnCours() && (etat & gdSelected) != 0)
                p->setBrush(Qt::white);
            // The two columns of free text, name and period, are aligned left; dates, times and
            // counts are aligned right.
            const uint16_t format = colonne == 1 || colonne == 7 ? DT_LEFT | DT_SINGLELINE : DT_RIGHT | DT_SINGLELINE;
            DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(flsc::TexteCellule(colonne, session)), format);
            p->restore();
        };
        auto saisie = [this, colonne](TVokStringList* liste, int32_t colonneGrille, int32_t ligne,
                                      TypeToucheDeValidation& finale, bool& continuer) {
            SaisirCellule(liste, colonne, colonneGrille, ligne, finale, continuer);
        };
        FListe->AjouterColonne(c.Nom, c.Largeur, titre, creation, cellule, saisie, TraduireCle(c.Conseil));
    }
}

// Columns come first, because the widths redefined afterwards are attached to the declared columns
// by position. The final refresh is asked without selection handling, so filling the lists does
// not itself run ListeSessionsSurSelection and its refresh of the other displays.
void TFicheListeSessionsEtConseils::Remplir()
{
    PreparerListeEditee([this] { DeclarerColonnes(); });
    FConseils->DeclarerColonnes();
    std::vector<std::array<uint32_t, 10>> sessions;
    // One set of ten widths for each column, in the order of the declaration.
    for (const flsc::TColonneSession& c : flsc::Colonnes)
        sessions.push_back(c.Largeurs);
    RedefinirTaillesColonnes(*FListe, flsc::GenreColonnesSessions, sessions);
    RedefinirTaillesColonnes(*FConseils->Liste(), GenreColonnesConseils, LargeursColonnesConseils());
    Actualiser(false);
}

// Puts the window into a host and shows the parts that the flags ask for. The flags can be
// combined: 0x20 councils and buttons, 0x40 multiple selection of councils, 0x200 participants,
// 0x400 unplaced councils.
void TFicheListeSessionsEtConseils::Integrer(QWidget* hote, uint16_t drapeaux)
{
    FPanelFenetre->hide();
    // The displayed weeks are saved at the first integration only. A second one before Vider finds
    // the flag already set and keeps the first copy, which would otherwise be replaced by weeks a
    // session has since imposed.
    if (!std::exchange(FSemainesGardees, true))
        FSemainesAvant = SemainesCourantes();
    FPanelBoutons->setVisible(!ModeConsultation() && (drapeaux & 0x20u) != 0);
    // Flag 0x20: the councils shown, their list the councils' list display (0x40: several rows selected).
    RendreAffichageConseils();
    if ((drapeaux & 0x20u) != 0) {
        TFenetreListeConseils fenetre;
        fenetre.Dimensionner = [this](const TypeTailleAffichage& t, TRectangleAffichage& r) { DimensionnerColonnes(t, r); };
        fenetre.AjouterConseils = [this] { BtnCreerClick(); };
        fenetre.DupliquerSession = [this] { BtnDupliquerClick(); };
        auto adaptateur = std::make_shared<TAffichageListeConseils>(std::move(fenetre), *FConseils);
        // Taken before the move below, which empties the local pointer. The registry becomes the
        // owner; this copy serves to recognise the adapter when it is withdrawn.
        FAdaptateur = adaptateur.get();
        adaptateur->CreerMenuContextuel(9616);
        InfosGenre(flsc::GenreConseils).Affichage = std::move(adaptateur);
    }
    FConseils->PanelListe()->setVisible((drapeaux & 0x20u) != 0);
    Remplir();
    FConseils->AutoriserMultiSelection((drapeaux & 0x40u) != 0);
    MontrerDans(hote, Titre(drapeaux));
    EcrireSelection(InfosGenre(flsc::GenreSessions).Selection);
    MettreAJourCommandes();
    // Flag 0x400: the unplaced councils of the participant chosen, as the councils' list display.
    FHoteNonPlaces->setVisible((drapeaux & 0x400u) != 0);
    if ((drapeaux & 0x400u) != 0) {
        if (FNonPlaces == nullptr) {
            // Owned by its pointer, shared with the councils' list display: no parent to free it a second time.
            FNonPlaces = std::make_shared<TFicheListeConseilNonPlace>();
            FNonPlaces->SurHauteurChangee = [this] { PlacerBoutons(); };
        }
        FNonPlaces->Integrer(FHoteNonPlaces, 0);
        FNonPlaces->FixerSession(SessionConseilCourante());
        // With 0x420 the adapter installed above stays the councils' display and the unplaced page
        // is merely shown; with 0x400 alone the page takes that role.
        if ((drapeaux & 0x20u) == 0)
            InfosGenre(flsc::GenreConseils).Affichage = FNonPlaces;
    }
    FPanelParticipants->setVisible((drapeaux & 0x200u) != 0);
    if ((drapeaux & 0x200u) != 0) {
        // The participants' panel counts in the layout once it is made visible, so the layout is
        // redone here, giving the host its size before the participants' list is put into it.
        PlacerBoutons();
        InstallerListeParticipants(FHoteParticipants);
    }
}

// Called back by the display with the size chosen: applies the widths to both lists, then fits the
// pane and lays it out.
void TFicheListeSessionsEtConseils::DimensionnerColonnes(const TypeTailleAffichage& tailles,
                                                         TRectangleAffichage& rectangle)
{
    // A cell entry in progress is ended before the column under it changes width or place.
    if (EntreeEnCours())
        TerminerSaisieEnCours(true);
    const auto& estCourant = CrochetsDesAffichages().EstAffichageCourant;
    // Width indices 0 to 2 give short captions, since 2 + 1 is below 4 and 3 + 1 is not. The
    // planning of the councils asks for them at any width. The hook may be unset, so it is tested
    // before the call.
    FPetitsBoutons = tailles.IndiceLargeur + 1 < 4 || (estCourant && estCourant("CONS", "CONS", "PLANNING"));
    // The pane as wide as the wider of the two lists needs; the council list counts only where it shows.
    TRectangleAffichage conseils = rectangle;
    // The council list works on its own copy of the rectangle, so that both lists start from the
    // same bounds before their right edges are compared.
    AppliquerTaillesColonnes(*FConseils->Liste(), GenreColonnesConseils, conseils, tailles, nullptr);
    AppliquerTaillesColonnes(*FListe, flsc::GenreColonnesSessions, rectangle, tailles, nullptr);
    // isHidden is used rather than isVisible: the pane itself is hidden during Integrer, and
    // isVisible would then be false for every child, including those meant to be shown.
    if (!FConseils->PanelListe()->isHidden())
        rectangle.Droite = std::max(rectangle.Droite, conseils.Droite);
    const int32_t largeur = std::max(0, rectangle.Droite - rectangle.Gauche);
    const int32_t hauteur = std::max(0, rectangle.Bas - rectangle.Haut);
    FPanelFenetre->setGeometry(rectangle.Gauche, rectangle.Haut, largeur, hauteur);
    Disposer();
}

// The title is placed first because the list panel starts from the position it returns;
// PlacerBoutons then shortens that panel to make room underneath.
void TFicheListeSessionsEtConseils::Disposer()
{
    DisposerPanelListe(DisposerTitre(5));
    PlacerBoutons();
}

// The buttons, 25 pixels high, under the sessions, which take a third of the pane (a quarter over the
// participants' planning); the participants under them.
void TFicheListeSessionsEtConseils::PlacerBoutons()
{
    const int32_t largeur = FPanelFenetre->width();
    const bool participants = !FPanelParticipants->isHidden();
    // Nothing is placed under the sessions when neither buttons nor participants are shown, or
    // when the list panel currently sits in another parent and its coordinates no longer belong to
    // this pane.
    if ((!FPanelBoutons->isHidden() || participants) && FPanelListe->parentWidget() == FPanelFenetre) {
        const int32_t haut = FPanelListe->y();
        // A quarter over the participants' planning; beside the session summary the whole pane.
        const auto& estCourant = CrochetsDesAffichages().EstAffichageCourant;
        const int32_t part = participants && estCourant && estCourant("CONS", "PART", "PLANNING") ? 4 : 3;
        // The share is measured from the top of the pane, title included. With a pane 900 high and
        // the list starting at 30, a third gives 300 - 30 = 270 and a quarter 225 - 30 = 195.
        // Beside the summary, the 35 pixels kept back are a gap of 5, the buttons' 25 and a margin
        // of 5. The list keeps at least 60 pixels in both cases.
        const int32_t hauteur = BilanSessionAffiche() ? std::max(60, FPanelFenetre->height() - haut - 35)
                                                      : std::max(60, FPanelFenetre->height() / part - haut);
        FPanelListe->setGeometry(FPanelListe->x(), haut, FPanelListe->width(), hauteur);
        int32_t bas = haut + hauteur;
        if (!FPanelBoutons->isHidden()) {
            FPanelBoutons->setGeometry(5, bas + 5, std::max(0, largeur - 10), 25);
            // Three equal buttons with two gaps of 5: a panel 310 wide gives buttons of 100 at 0,
            // 105 and 210.
            const int32_t w = std::max(0, (FPanelBoutons->width() - 10) / 3);
            BtnCreer->setGeometry(0, 0, w, 25);
            BtnModifier->setGeometry(w + 5, 0, w, 25);
            BtnDupliquer->setGeometry(2 * (w + 5), 0, w, 25);
            // The long captions only where all three fit their buttons.
            const std::pair<TQxbsSkinButton*, std::pair<const char*, const char*>> legendes[] = {
                {BtnCreer, {"FicTaillBtnCreerConseilPetit", "FicTaillBtnAjouterConseilGrand"}},
                {BtnModifier, {"FicTaillBtnModifierConseilPetit", "FicTaillBtnModifierConseilGrand"}},
                {BtnDupliquer, {"FicTaillBtnDupliquerConseilPetit", "FicTaillBtnDupliquerConseilGrand"}}};
            // The choice is made for the three buttons together: one long caption that does not
            // fit, with 10 pixels of margin, turns all of them to the short form. The test uses
            // the translated text, so it depends on the language.
            bool petits = FPetitsBoutons;
            for (const auto& [bouton, cles] : legendes)
                petits = petits || QFontMetrics(bouton->font()).horizontalAdvance(TexteTraduit(cles.second)) + 10 > w;
            for (const auto& [bouton, cles] : legendes)
                bouton->SetCaption(TexteTraduit(petits ? cles.first : cles.second));
            FPanelBoutons->raise();
            // The gap of 5 and the buttons' 25, so that bas is again the bottom of what has been
            // placed.
            bas += 30;
        }
        // The unplaced councils at the bottom, as high as their page; over the participants' planning its open
        // page takes a third of the pane.
        int32_t nonPlaces = 0;
        if (FNonPlaces != nullptr && part == 4) {
            const int32_t tiers = FPanelFenetre->height() / 3;
            // The page's height-change callback leads back to this method, so the height is set
            // only when it differs from the one in place.
            if (tiers > 0 && FNonPlaces->Page()->HauteurDeployee != tiers)
                FNonPlaces->FixerHauteurDepliee(tiers);
        }
        if (FNonPlaces != nullptr && !FHoteNonPlaces->isHidden()) {
            // The page gets the height it wants, up to what is left. With a pane of 900, bas at
            // 330 and 200 wanted, the host goes from 695 to 895. The 5 added afterwards make the
            // reserve 205, so the participants get 900 - 330 - 5 - 205 = 360 and, starting at 335,
            // end at 695 where the host begins.
            nonPlaces = std::min(FNonPlaces->HauteurVoulue(), std::max(0, FPanelFenetre->height() - bas - 10));
            FHoteNonPlaces->setGeometry(5, FPanelFenetre->height() - nonPlaces - 5, std::max(0, largeur - 10), nonPlaces);
            FNonPlaces->Page()->setGeometry(0, 0, FHoteNonPlaces->width(), nonPlaces);
            nonPlaces += 5;
        }
        if (participants) {
            FPanelParticipants->setGeometry(5, bas + 5, std::max(0, largeur - 10),
                                            std::max(0, FPanelFenetre->height() - bas - 5 - nonPlaces));
            FTitreParticipants->setGeometry(0, 0, FPanelParticipants->width(), 22);
            FHoteParticipants->setGeometry(0, 28, FPanelParticipants->width(),
                                           std::max(0, FPanelParticipants->height() - 28));
            // The names keep at least 100 pixels.
            if (TQxSkinListe* liste = InfosGenre(16).Affichage->Liste())
                liste->AffecterLargeurColonneNommee(
                    "ColParticipantNom", std::max(100, liste->LargeurColonneNommee("ColParticipantNom")));
        }
    }
    // The councils take what is left under the buttons.
    if (!FConseils->PanelListe()->isHidden()) {
        // The councils start 5 pixels under the buttons, or under the sessions when the buttons
        // are hidden. This reads the positions set above, so it must come after them.
        const int32_t haut = FPanelBoutons->isHidden() ? FPanelListe->y() + FPanelListe->height() + 5
                                                       : FPanelBoutons->y() + FPanelBoutons->height() + 5;
        FConseils->Disposer(QRect(5, haut, std::max(0, largeur - 10), std::max(0, FPanelFenetre->height() - haut - 5)));
    }
    // The list is fitted into its panel once the panel has its final height; the spare width below
    // is measured on the result.
    DisposerListe(4);
    // The session names take what the columns leave of the list, as wide as the councils under it.
    if (const int32_t reste = FListe->width() - FListe->LargeurNecessaire(); reste > 0)
        FListe->AffecterLargeurColonneNommee("1", FListe->LargeurColonneNommee("1") + reste);
}

// The event is still handed to the base class, so placing the contents does not consume it.
bool TFicheListeSessionsEtConseils::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == FPanelFenetre && e->type() == QEvent::Resize)
        PlacerBoutons();
    return TCustomFicheListeSessionsConseils::eventFilter(objet, e);
}

// Reloads the rows and puts the selection back. In refresh mode the selection to restore is the
// one waiting in ASelectionner; otherwise it is the one on screen, which must be read before the
// rows are rebuilt.
void TFicheListeSessionsEtConseils::Actualiser(bool avecSelection)
{
    TypeInfosListe& infos = InfosGenre(flsc::GenreSessions);
    if (!ModeActualisation)
        LireSelection(infos.Selection);
    // The rows are computed before the grid is initialised, since the grid takes its number of
    // rows from them.
    GenreFicheSessionsConseil().RemplirLignes(0);
    FListe->InitialiserLignes(static_cast<int32_t>(GenreFicheSessionsConseil().NombreLignes()), 2, 0);
    EcrireSelection(ModeActualisation ? infos.ASelectionner : infos.Selection);
    FAReconstruire = false;
    // Optional because the selection handler itself refreshes the displays; Remplir asks for a
    // refresh without it.
    if (avecSelection)
        ListeSessionsSurSelection();
    FConseils->Rafraichir(2, false);
    if (FNonPlaces != nullptr && !FHoteNonPlaces->isHidden()) {
        FNonPlaces->FixerSession(SessionConseilCourante());
        FNonPlaces->Actualiser(false);
    }
    MettreAJourCommandes();
}

// Carries a change of selection to everything that depends on it: the stored selections, the
// current session, the council list, the commands and the other displays.
void TFicheListeSessionsEtConseils::ListeSessionsSurSelection()
{
    TypeInfosListe& infos = InfosGenre(flsc::GenreSessions);
    LireSelection(infos.Selection);
    // While the displays are being refreshed the list may be momentarily without selection.
    // ASelectionner is then kept, and it serves below as the selection, so the session is not
    // lost.
    if (!ModeActualisation || infos.Selection.Nombre > 0)
        CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    // The base keeps the first session as current, its weeks the displayed weeks.
    const TListeCardinaux& choisies = infos.Selection.Nombre > 0 ? infos.Selection : infos.ASelectionner;
    TCustomFicheListeSessionsConseils::EcrireSelection(choisies);
    // The selected councils belonged to the session just left. They are cleared before the council
    // list and the displays are refreshed, which would otherwise work with them.
    ReinitialiserListeCardinaux(InfosGenre(flsc::GenreConseils).Selection);
    RemiseEnPagePlanningConseil() = true;
    FConseils->Rafraichir(2, false);
    MettreAJourCommandes();
    ActualiserAffichages(false, false, false, 1);
}

// Makes one session the sole selection. A number that no longer exists is ignored and the present
// selection stays.
void TFicheListeSessionsEtConseils::SelectionnerSession(uint32_t session)
{
    if (!ExisteSessionConseil(session))
        return;
    TypeInfosListe& infos = InfosGenre(flsc::GenreSessions);
    ReinitialiserListeCardinaux(infos.Selection);
    AjouterDansListeTrieeSansDoublon(session, infos.Selection);
    // Both lists receive the session, so that it is found again whether the next refresh runs in
    // refresh mode or not.
    CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    // The rows are rebuilt first because a session just created or duplicated may have no row yet
    // to select.
    GenreFicheSessionsConseil().RemplirLignes(0);
    FListe->InitialiserLignes(static_cast<int32_t>(GenreFicheSessionsConseil().NombreLignes()), 2, 0);
    TCustomFicheListeSessionsConseils::EcrireSelection(infos.Selection);
    ListeSessionsSurSelection();
}

// Brings the buttons, and the participants' list where it is displayed, into line with the current
// session.
void TFicheListeSessionsEtConseils::MettreAJourCommandes()
{
    const bool session = SessionConseilCourante() != 0;
    for (TQxbsSkinButton* b : {BtnCreer, BtnModifier, BtnDupliquer})
        b->setEnabled(session && !ModeConsultation());
    // Over the participants' grid and planning, their list follows the session.
    const auto& estCourant = CrochetsDesAffichages().EstAffichageCourant;
    if (TFicheListeParticipantConseil* participants = FicheListeParticipantConseil();
        participants != nullptr && estCourant &&
        (estCourant("CONS", "PART", "INDISPO") || estCourant("CONS", "PART", "PLANNING"))) {
        participants->FixerSession(SessionConseilCourante());
        participants->Invalider(true, true);
    }
}

// Renames a session after trimming the spaces around the name. An unchanged name is accepted at
// once, without writing or refreshing; an empty one, or one held by another session, is refused.
bool TFicheListeSessionsEtConseils::ValiderLibelle(uint32_t session, const std::string& texte)
{
    const std::string libelle = QString::fromStdString(texte).trimmed().toStdString();
    if (libelle == LibelleSessionConseil(session))
        return true;
    bool pris = libelle.empty();
    {
        // The search by name moves the current record, so it has a guard of its own whose scope
        // ends before the session is read again below. A match on the session itself does not
        // count as a duplicate.
        XiPositionGuard garde(SessionsConseil::Courant());
        pris = pris || (ChercherSessionConseilDeLibelle(libelle) && XiNumeroCourant(SessionsConseil::Courant()) != session);
    }
    // The order matters: the rename acts on the current record, so the session must be read just
    // before, and neither happens when the name is taken.
    if (pris || !LireSessionConseil(session) || !RenommerSessionConseilCourante(libelle)) {
        flsc::Refuser("FicListeSessionEtConseilNomDejaDansListe");
        return false;
    }
    ActualiserAffichages(true, true, true, 0);
    return true;
}

// Common end of both date entries: the dates and the councils change together, or nothing is
// refreshed. The displayed weeks and the layout request are set before the refresh that uses them.
bool TFicheListeSessionsEtConseils::AppliquerDates(uint32_t session, double debut, double fin)
{
    if (!ChangerDatesSessionAvecConseils(session, false, true, debut, fin))
        return false;
    DefinirSemainesSession(debut, fin);
    RemiseEnPagePlanningConseil() = true;
    ActualiserAffichages(true, true, true, 0);
    return true;
}

// Checks a new first day and adapts the last one, so that the end is neither before the start nor
// more than 31 days after it.
bool TFicheListeSessionsEtConseils::ValiderDebut(uint32_t session, double date)
{
    // Drops any time of day, so that whole days are compared.
    date = std::floor(date);
    if (!flsc::JourDeSession(date)) {
        flsc::Refuser("FicListeSessionEtConseilDateNeCorrespondPas");
        return false;
    }
    const TSessionConseil s = ValeursSessionConseil(session);
    // An end of zero means none was entered, and the session then lasts one day. For a session
    // from day 100 to 120, a start at 125 gives 125 to 125, and a start at 80 brings the end back
    // to 80 + 31 = 111.
    double fin = s.DateFin == 0 ? date : double(s.DateFin);
    if (date > fin)
        fin = date;
    else if (fin > date + 31)
        fin = date + 31;
    return AppliquerDates(session, date, fin);
}

// The counterpart for the last day, where the start gives way if needed. With a start at day 100,
// an end at 90 gives 90 to 90. An end at 140 shows the message about the maximum length and is
// brought back to 131, and the dates are then applied.
bool TFicheListeSessionsEtConseils::ValiderFin(uint32_t session, double date)
{
    date = std::floor(date);
    if (!flsc::JourDeSession(date)) {
        flsc::Refuser("FicListeSessionEtConseilDateCorrespondPasJourOuvre");
        return false;
    }
    const TSessionConseil s = ValeursSessionConseil(session);
    double debut = s.DateDebut;
    if (date < debut) {
        debut = date;
    } else if (date > debut + 31) {
        AfficherMessage(true, TraduireCle("FicListeSessionEtConseilDureeDeUnMois"), "", true, 0, BoutonsMessage::OK, 3);
        date = debut + 31;
    }
    return AppliquerDates(session, debut, date);
}

// Entry point of all cell edits, called by the list with the column's number in the table and its
// position in the grid. Leaving continuer false tells the list not to go on to another cell.
void TFicheListeSessionsEtConseils::SaisirCellule(TVokStringList* liste, uint8_t colonne, int32_t colonneGrille,
                                                  int32_t ligne, TypeToucheDeValidation& finale, bool& continuer)
{
    continuer = false;
    if (ModeConsultation())
        return;
    if (EstLigneCreationFicheListe(liste, ligne)) {
        // Only the name column creates; a new session is made through the editor.
        // The refresh of the creation reads the list's selection: the new session is selected after it.
        if (const uint32_t nouvelle = colonne == 1 ? CreerSessionAvecFiche() : 0; nouvelle != 0)
            SelectionnerSession(nouvelle);
        return;
    }
    const uint32_t session = SessionDeLigne(ligne);
    if (session == 0)
        return;
    // The editors opened below work on the current session, not on a number passed to them, so the
    // clicked session is selected first.
    if (SessionConseilCourante() != session)
        SelectionnerSession(session);
    const TypeInfosBase& infos = InfosBase();
    switch (colonne) {
    case 1: {
        std::string texte = LibelleSessionConseil(session);
        // Nothing is written when the entry is abandoned. The length is limited to what a session
        // name can hold.
        if (SaisirTexteDansListe(liste, TypeDonnee::Texte, colonneGrille, ligne, int32_t(LongueurLibelleSessionConseil),
                                 true, true, ToucheValidationRetour, finale, texte))
            ValiderLibelle(session, texte);
        break;
    }
    case 2:
    case 3: {
        const TSessionConseil s = ValeursSessionConseil(session);
        double date = colonne == 2 ? s.DateDebut : s.DateFin;
        uint8_t fin = 0;
        // The calendar is bounded by the first and last day of the school year; the validation
        // then checks the day itself.
        if (SaisirDateDansListe(liste, colonneGrille, ligne, date, fin, infos.DateDebutAnnee, infos.DateFinAnnee))
            colonne == 2 ? ValiderDebut(session, date) : ValiderFin(session, date);
        break;
    }
    case 6:
        // Opens the editor on the step while the session has no council; otherwise the click has
        // no effect.
        if (PasSaisissable(session))
            OuvrirFicheSessionCourante(4);
        break;
    case 7: {
        uint32_t periode = 0;
        // Each condition depends on the one before: a period must be chosen, then the session made
        // current, and then changed. The displays are refreshed only if all three succeed.
        if (ChoisirPeriodeSession(periode) && LireSessionConseil(session) &&
            ChangerPeriodeSessionConseilCourante(periode))
            ActualiserAffichages(true, true, true, 0);
        break;
    }
    default:
        // Columns 4, 5 and 8 arrive here and open the editor with focus 1, 2 and 3; the step above
        // uses 4.
        OuvrirFicheSessionCourante(colonne == 4 ? 1 : colonne == 5 ? 2 : 3);
        break;
    }
}

// Deletes the current session after confirmation. Councils already placed forbid it, and the
// message gives their number; councils not yet placed do not prevent it.
void TFicheListeSessionsEtConseils::SupprimerSessionCourante()
{
    const uint32_t session = SessionConseilCourante();
    if (ModeConsultation() || session == 0 || !ExisteSessionConseil(session))
        return;
    const uint32_t places = NombreConseilsPlacesDeSession(session);
    if (places != 0) {
        const std::string combien = places == 1 ? TraduireCle("FicListeSessionEtConseilUnConseilPlace")
                                                : std::to_string(places) + TraduireCle("FicListeSessionEtConseilConseilsPlaces");
        AfficherMessage(true,
                        TraduireCle("FicListeSessionEtConseilSuppressionDe") + LibelleSessionConseil(session) +
                            TraduireCle("FicListeSessionEtConseilImpossible") + "\r\n" +
                            TraduireCle("FicListeSessionEtConseilCetteSessionContient") + combien,
                        "", true, 0, BoutonsMessage::OK, 3);
        return;
    }
    // Asked whatever the confirmation preference: a deletion takes the session's hours and councils with it.
    if (AfficherMessage(true, TraduireCle("FicListeSessionEtConseilSupprimerSession"), "", true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, 1) != ResultatMessage::Oui)
        return;
    // The deletion acts on the current record, so the session is read again just before it, after
    // the question has been answered.
    if (!LireSessionConseil(session) || !SupprimerSessionConseilCourante())
        return;
    // The base selection and both stored ones are emptied before the refresh, so that none of them
    // still names the deleted session.
    TCustomFicheListeSessionsConseils::EcrireSelection(TListeCardinaux{});
    ReinitialiserListeCardinaux(InfosGenre(flsc::GenreSessions).Selection);
    ReinitialiserListeCardinaux(InfosGenre(flsc::GenreSessions).ASelectionner);
    ActualiserAffichages(true, true, true, 0);
}

void TFicheListeSessionsEtConseils::BtnCreerClick()
{
    if (AjouterConseilsSessionCourante())
        MettreAJourCommandes();
}

void TFicheListeSessionsEtConseils::BtnModifierClick() { OuvrirFicheSessionCourante(4); }

void TFicheListeSessionsEtConseils::BtnDupliquerClick()
{
    // The copy is the current session: the list shows it selected.
    if (DupliquerSessionCourante())
        SelectionnerSession(SessionConseilCourante());
}

// Undoes Integrer when the display is left.
void TFicheListeSessionsEtConseils::Vider()
{
    // Paired with the save in Integrer: the weeks are given back once, and a second call without a
    // new integration does not overwrite the weeks chosen since.
    if (std::exchange(FSemainesGardees, false)) {
        SemainesCourantes() = FSemainesAvant;
        CalculerSemainesDesCalendriers();
    }
    // The weeks are returned whatever the current kind; the panels and the registered displays are
    // withdrawn only when it is the sessions.
    if (GenreCourant() != flsc::GenreSessions)
        return;
    FPanelParticipants->hide();
    RetirerListeParticipants();
    RendreAffichageConseils();
    if (FNonPlaces != nullptr)
        FNonPlaces->Vider();
    FHoteNonPlaces->hide();
    Reprendre();
}

// Opens the editor of the current session, focus naming the field to start on. It returns false,
// without refreshing, in consultation mode, without a session or when the editor reports no
// change.
bool OuvrirFicheSessionCourante(int32_t focus)
{
    if (ModeConsultation() || SessionConseilCourante() == 0)
        return false;
    if (!ModifierSessionAvecFiche(focus, SessionConseilCourante()))
        return false;
    ActualiserAffichages(true, true, true, 0);
    return true;
}

// Adds councils to the current session in two steps, classes then composition. It returns true
// only once councils have been created and the displays refreshed.
bool AjouterConseilsSessionCourante()
{
    const uint32_t session = SessionConseilCourante();
    TFicheSelection* f = FicheSelection();
    if (ModeConsultation() || session == 0 || f == nullptr)
        return false;
    // A cancelled composition asks the classes again.
    for (;;) {
        // The selection window is shared, so its title, columns and options are set again on each
        // pass of the loop.
        f->Preparer(4, 0, false, false, false);
        f->SetCaption(TexteTraduit("FicListeSessionEtConseilFicheSelectionCaption"));
        f->BoutonAnnuler->SetCaption(TexteTraduit("FicListeSessionEtConseilBoutonAnnuler"));
        // One column: the class of each row, or none on the row standing for none.
        f->ListeSelection->SupprimerColonnes();
        f->ListeSelection->AjouterColonne(
            "1", 170, nullptr, nullptr,
            [f](TVokStringList* l, int32_t, int32_t rang, QRect& r, TListVokDrawState) {
                QPainter* p = l->Canvas();
                if (p == nullptr || !PositionnerSurLigneListe(rang - l->FixedRows() + 1))
                    return;
                const uint32_t classe = TableLignesSelection()->Article;
                const std::string nom = classe == 0 && f->AvecLigneAucun() ? TraduireCle("FicListeSessionEtConseilAucune")
                                                                          : NomClasse(classe);
                DessinerTexteCellule(*p, r, 3, 2, QString::fromStdString(nom), DT_LEFT | DT_SINGLELINE);
            },
            nullptr, "");
        f->ListeSelection->Liste()->SetVokOptions(AvecModification | AvecMultiSelec);
        f->ListeSelection->Liste()->SetOptions(goFixedHorzLine | goHorzLine | goThumbTracking);
        PlacerAuProchainAffichage() = true;
        // The window opens beside the creation button when a session window exists; the command
        // can also run without one, and the rectangle is then empty.
        const QWidget* origine = flsc::Instance != nullptr ? static_cast<QWidget*>(flsc::Instance->BtnCreer) : nullptr;
        const QRect place = origine != nullptr ? QRect(origine->mapToGlobal(QPoint(0, 0)), origine->size()) : QRect();
        // Any answer other than 1 abandons the whole operation, whereas a cancelled composition
        // below returns to this choice.
        if (f->Executer(place, static_cast<int32_t>(NombreLignesSelection())) != 1)
            return false;
        TParamCreationConseil parametres;
        if (!ChoisirCompositionConseils(parametres))
            continue;
        if (parametres.Classes.empty() || !CreerConseilsDeClasses(session, parametres))
            return false;
        RecalculerValeursTri();
        // The new councils are the councils selected.
        TListeCardinaux& conseils = InfosGenre(flsc::GenreConseils).Selection;
        // The selection is replaced, not extended, and the insertion keeps it sorted and without
        // duplicates.
        ReinitialiserListeCardinaux(conseils);
        for (const uint32_t c : parametres.ConseilsCrees)
            AjouterDansListeTrieeSansDoublon(c, conseils);
        // The planning's selection too, which the council list shows.
        if (const auto& appliquer = CrochetsDesActionsConseils().AppliquerSelection)
            appliquer(parametres.ConseilsCrees, true);
        ActualiserAffichages(true, true, true, 0);
        return true;
    }
}

// Registers the window's factory and the hooks through which drawing, printing and plannings learn
// about the session without knowing this window. Each hook reads the current session when it is
// called, so none has to be renewed when the selection changes.
void InscrireFicheListeSessionsEtConseils()
{
    VOK_UNITE_INSCRITE();
    flsc::Instance = nullptr;
    InscrireClasseAffichage("TFicheListeSessionsEtConseils",
                            [] { return std::make_unique<TFicheListeSessionsEtConseils>(); });
    CrochetsDuDessinProfesseurs().NomSessionConseils = [] { return LibelleSessionConseilCourante(); };
    CrochetsDesDefinitionsImpression().SessionConseilSelectionnee = [] { return SessionConseilCourante() != 0; };
    // A scope of 1 counts the extracted councils, any other scope all the councils of the session,
    // and without a session the answer is 0.
    CrochetsDesListesPlanning().NombreConseils = [](uint8_t portee) {
        const uint32_t s = SessionConseilCourante();
        return s == 0 ? 0u : portee == 1 ? NombreConseilsExtraitsDeSession(s) : NombreConseilsDeSession(s);
    };
    CrochetsDesOptionsPlanningSpecial().SessionConseilCourante = [](TSessionConseilPlanning& planning) {
        const uint32_t s = SessionConseilCourante();
        // Without a session the hook returns false and leaves the caller's structure untouched.
        if (s == 0)
            return false;
        const TSessionConseil v = ValeursSessionConseil(s);
        planning.CreneauxParJour = v.DureeParJour;
        planning.Debut = v.DateDebut;
        planning.Fin = v.DateFin;
        return true;
    };
}
