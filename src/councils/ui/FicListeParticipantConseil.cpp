/*
 * Keeps a list of participants inside a host panel and hands its selection to the display beside
 * it. Integrer moves the panel into the host, has Remplir declare columns and options, then
 * invalidates the rows at once. Actualiser rebuilds the rows or only recomputes their sort keys,
 * puts back the selection stored in the genre's InfosGenre entry, and on request passes it on
 * through GererSelectionListeRessourcesConvoquees. Remplir also notes which display is current, so
 * it must run before a selection can reach the right target. The mode flag has to be set before a
 * list is built.
 */
#include "councils/ui/FicListeParticipantConseil.h"

#include "controls/lists/FormAffichageVOK.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "councils/WinParticipantConseil.h"
#include "councils/WinSessionConseil.h"
#include "councils/ui/FicheAffichageIndispoProf.h"
#include "councils/ui/FicheAffichagePlanningConseil.h"
#include "councils/ui/WinAffSessionConseil.h"
#include "councils/ui/WinRbCns.h"
#include "datafile/CadreTables.h"
#include "framework/base/Crochets.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "grid/GrilleZoomAvecLabel.h"

#include <QtCore/QEvent>
#include <QtCore/QMetaObject>
#include <QtGui/QFont>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

namespace fic_liste_participant_conseil {

// Both numbers are keys of InfosGenre: the list installs itself in the first entry, and looks in
// the second for a list display that accepts a participant filter.
constexpr uint8_t GenreParticipants = 16, GenreConseils = 13;

// Read when a list is constructed and again at each rebuild. Changing it under a living list would
// leave the base class built for one mode and the rows filled for the other.
bool GModeAutres = false;

// The widths by size index of the five columns that follow the font; occupation and TOP keep theirs.
struct TLargeursColonne {
    const char* Nom;
    // Ten entries because DimensionnerColonnes caps the size index at 9. Index 3, for instance,
    // gives ColParticipantNom 175; indices 0, 8 and 9 give width 0 in these five columns.
    std::array<int32_t, 10> Largeurs;
};
constexpr std::array<TLargeursColonne, 5> Largeurs{{
    {"ColParticipantCivilite", {0, 37, 42, 37, 48, 47, 47, 55, 0, 0}},
    {"ColParticipantNom", {0, 145, 160, 175, 190, 210, 206, 230, 0, 0}},
    {"ColParticipantAttribut", {0, 50, 60, 70, 87, 87, 89, 100, 0, 0}},
    {"ColParticipantFonction", {0, 85, 90, 92, 115, 120, 115, 135, 0, 0}},
    {"ColParticipantClasse", {0, 60, 70, 88, 100, 105, 148, 170, 0, 0}},
}};

bool EstAffichage(const char* onglet, const char* affichage)
{
    // The hook may be unset, in which case no display counts as current and the answer is false.
    const auto& courant = CrochetsDesAffichages().EstAffichageCourant;
    return courant && courant("CONS", onglet, affichage);
}

TFormAffichageVOK* FicheCourante()
{
    const auto& fiche = CrochetsDeFenetreGrilleZoom().FicheAffichageCourante;
    return fiche ? fiche() : nullptr;
}

// The interface a genre's list display answers, null without it.
template <class I>
I* InterfaceDuGenre(uint8_t genre)
{
    // The display is cast across to IInterface, then asked for I. The pointer returned is
    // borrowed: the genre's entry goes on owning the display, so use it at once rather than keep
    // it. The static_cast relies on QueryInterface having stored an I* in the void pointer.
    auto* objet = dynamic_cast<IInterface*>(InfosGenre(genre).Affichage.get());
    void* sortie = nullptr;
    return objet != nullptr && objet->QueryInterface(I::IID, &sortie) == S_OK ? static_cast<I*>(sortie) : nullptr;
}

bool EstColonneOccupation(const std::string& nom)
{
    return nom == "ColParticipantTOP" || nom == "ColParticipantOccupation";
}

// The list follows its host panel's size.
class TSuiviHote : public QObject {
public:
    // Made a child of the followed panel, so it dies with that panel at the latest.
    TSuiviHote(QWidget* hote, QWidget* fenetre, std::function<void()> disposer)
        : QObject(fenetre), FHote(hote), FDisposer(std::move(disposer))
    {
        hote->installEventFilter(this);
    }
    ~TSuiviHote() override
    {
        // The QPointer reads null once the host has been destroyed, and there is then no filter to
        // take off.
        if (FHote != nullptr)
            FHote->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (objet == FHote && e->type() == QEvent::Resize)
            FDisposer();
        // The resize is only observed. Returning true would stop the event from reaching the host
        // itself.
        return false;
    }

private:
    QPointer<QWidget> FHote;
    std::function<void()> FDisposer;
};

} // namespace fic_liste_participant_conseil
namespace flpc = fic_liste_participant_conseil;

bool& ModeAutresParticipants() { return flpc::GModeAutres; }

TFicheListeParticipantConseil* FicheListeParticipantConseil()
{
    return dynamic_cast<TFicheListeParticipantConseil*>(InfosGenre(flpc::GenreParticipants).Affichage.get());
}

// The base class is told true for a session's participants, the reverse of the flag.
TFicheListeParticipantConseil::TFicheListeParticipantConseil(QWidget* parent)
    : TCustomFicheListeParticipantsSessions(!flpc::GModeAutres, parent)
{
    TVokStringList& l = *FListe->Liste();
    l.LibelleCreationCourt = TraduireCle("FicListeParticipantConseilCreationCourt");
    l.LibelleCreationLong = TraduireCle("FicListeParticipantConseilCreationLong");
    FPanelTitre->hide();
    FListe->SurRequeteCreation = [](QObject*, TListCoord) { return !cadre::ModeConsultation(); };
    FListe->SurTrierColonnes = [this](QObject*, TypeTrisChanges) { ListeParticipantsSurTrierColonnes(); };
    FListe->SurParseur = [this](QObject*, const std::string& texte) { return ListeParticipantsSurParseur(texte); };
    FListe->SurSelection = [this](QObject*) { ListeParticipantsSurSelection(); };
    FListe->SurAccederInfoFantome = [this](QObject*, int32_t, int32_t) {
        // The coordinates passed in are ignored: the text is the name in the first selected row,
        // or empty without a selection.
        const TArticleParticipant* a =
            FListe->NombreLignesSelectionnees() > 0 ? LigneParticipant(FListe->LigneSelectionnee(1)) : nullptr;
        return a != nullptr ? a->Nom : std::string();
    };
    FListe->SurAutoriserHint = [this](QObject*, uint32_t, const TypeNomColonne& nom) {
        return Session() == 0 && flpc::EstColonneOccupation(nom);
    };
    FListe->SurAccederHint = [this](QObject*, uint32_t position, uint32_t, TypeNomColonne& nom, int32_t&) {
        // The name is looked up again from the visible position and written back to the caller.
        // Cutting it at 30 characters leaves both occupation names whole, the longer one having
        // 24.
        nom = FListe->NomColonneVisible(int32_t(position)).substr(0, 30);
        return Session() == 0 && flpc::EstColonneOccupation(nom)
                   ? TraduireCle("FicListeParticipantConseilInfoIndisponibleSansSelectionSession")
                   : std::string();
    };
}

TFicheListeParticipantConseil::~TFicheListeParticipantConseil()
{
    // The panel lent to a display comes back to be freed with the window.
    if (FPanelFenetre->parentWidget() != this) {
        FPanelFenetre->hide();
        FPanelFenetre->setParent(this);
    }
}

TFicheListeParticipantConseil* InstallerListeParticipants(QWidget* hote)
{
    // The old list must go first: called after the new one is stored, this would find the new list
    // in the entry and remove it.
    RetirerListeParticipants();
    auto* liste = new TFicheListeParticipantConseil();
    // The entry becomes the owner, and the deleter casts back to the concrete class so that the
    // whole window is destroyed. The raw pointer returned to the caller is valid only until the
    // entry is replaced.
    InfosGenre(flpc::GenreParticipants).Affichage = std::shared_ptr<IAffichageListe>(
        liste, [](IAffichageListe* l) { delete static_cast<TFicheListeParticipantConseil*>(l); });
    liste->Integrer(hote, 0);
    return liste;
}

void RetirerListeParticipants()
{
    TypeInfosListe& infos = InfosGenre(flpc::GenreParticipants);
    // Only a list of this class is withdrawn, so a second call, or a call while another display
    // holds the entry, changes nothing.
    if (dynamic_cast<TFicheListeParticipantConseil*>(infos.Affichage.get()) == nullptr)
        return;
    // Emptied before the entry is replaced, since dropping that reference can delete the list. The
    // entry then gets the default display rather than null, because callers use Affichage without
    // testing it.
    infos.Affichage->Vider();
    infos.Affichage = TAffichageListeParDefaut::Instance();
}

void TFicheListeParticipantConseil::Integrer(QWidget* hote, uint16_t)
{
    FPanelFenetre->hide();
    // Without a host the panel keeps its parent and geometry, but is still refilled and shown.
    if (hote != nullptr) {
        FPanelFenetre->setParent(hote);
        // The previous follower is deleted first; left alive, it would still resize the panel to
        // the old host's rectangle.
        delete FSuiviHote.data();
        FSuiviHote = new flpc::TSuiviHote(hote, FPanelFenetre, [this, hote] {
            FPanelFenetre->setGeometry(hote->rect());
            Disposer();
        });
        FPanelFenetre->setGeometry(hote->rect());
        Disposer();
    }
    // Columns come before rows: the refresh fills and sorts a list whose columns must already be
    // declared.
    Remplir();
    FPanelFenetre->show();
    Invalider(true, true);
}

void TFicheListeParticipantConseil::Remplir()
{
    // isHidden tells only whether the list itself was hidden. Integrer calls this with the panel
    // hidden, when isVisible would be false and the list would stay hidden after the last line.
    const bool visible = !FListe->isHidden();
    FListe->hide();
    FListe->SupprimerColonnes();
    DeclarerColonnesFicheListe(*FListe, FGenre);
    CommencerCreationPar(*FListe, {"ColParticipantAttribut", "ColParticipantNom", "ColParticipantOccupation",
                                   "ColParticipantTOP"});
    if (const char* tri = NomColonneParticipant(ColonneDeTriParticipants()))
        FListe->AffecterColonneDeTri(1, tri);
    FEnAffichagePlanning = flpc::EstAffichage("PART", "PLANNING");
    FEnAffichageIndisponibilites = flpc::EstAffichage("PART", "INDISPO");
    TVokStringList& l = *FListe->Liste();
    uint32_t options = AvecMultiSelec | AvecSuppression | AvecModification;
    const bool sansCreation = FEnAffichagePlanning || FEnAffichageIndisponibilites || cadre::ModeConsultation();
    if (!sansCreation)
        options |= AvecCreation;
    l.SetVokOptions(options);
    // One row more than the fixed ones is kept: 2 rows for 1 fixed, or 3 for 2 when there is a
    // creation row. The count is raised before the fixed rows are set, so they never exceed it.
    l.SetRowCount(std::max(l.RowCount(), sansCreation ? 2 : 3));
    l.SetFixedRows(sansCreation ? 1 : 2);
    FListe->setVisible(visible);
}

void TFicheListeParticipantConseil::Actualiser(bool notifier)
{
    TypeInfosListe& infos = InfosGenre(flpc::GenreParticipants);
    // An empty table is rebuilt at each refresh, even when nothing marked it.
    if (FAReconstruire || NombreLignesParticipants() == 0) {
        // The session is set before filling, because both calls below pass Session() on.
        FixerSession(SessionConseilCourante());
        const bool session = !flpc::GModeAutres;
        if (session)
            ExecuterSousPatience(TraduireCle("FicListeParticipantConseilRemplissage"),
                                 [this] { RemplirParticipants(true, Session()); });
        else
            RemplirParticipants(false, Session());
        FAReconstruire = false;
    } else {
        CalculerClesDeTri();
    }
    TListeFiche::RemplirLignes(int32_t(NombreLignesParticipants()), 2);
    // The selection is put back after the rows are filled, from the copy that
    // GererSelectionListeRessourcesConvoquees stored in the genre's entry.
    EcrireSelection(infos.Selection);
    if (notifier)
        GererSelectionListeRessourcesConvoquees();
}

void TFicheListeParticipantConseil::Vider()
{
    // The panel returns to this window, so destroying the host no longer takes it along. Deleting
    // the follower also removes its event filter from that host. Integrer can then be called
    // again.
    FPanelFenetre->hide();
    FPanelFenetre->setParent(this);
    delete FSuiviHote.data();
    DetruireTableParticipants();
}

void TFicheListeParticipantConseil::Disposer()
{
    DisposerPanelListe(0);
    DisposerListe(0);
}

void TFicheListeParticipantConseil::DimensionnerColonnes(const TypeTailleAffichage& tailles,
                                                         TRectangleAffichage& rectangle)
{
    const bool visible = !FListe->isHidden();
    FListe->hide();
    // An index above 9 reads the last entry: 12 becomes 9.
    const size_t i = std::min<size_t>(tailles.IndiceLargeur, 9);
    QFont police = FListe->Liste()->font();
    // At least 1, as Qt refuses a point size of zero or less.
    police.setPointSize(std::max(tailles.TaillePolice, 1));
    FListe->Liste()->setFont(police);
    for (const flpc::TLargeursColonne& c : flpc::Largeurs)
        FListe->AffecterLargeurColonneNommee(c.Nom, c.Largeurs[i]);
    FListe->Liste()->SetDefaultRowHeight(std::max(tailles.HauteurLigne, 1));
    FListe->setVisible(visible);
    // The right edge can only move left. With Gauche at 10 and 400 needed, a Droite of 600 becomes
    // 410 and one of 300 stays. Measured last, once font and widths are set.
    rectangle.Droite = std::min(rectangle.Droite, rectangle.Gauche + FListe->LargeurNecessaire());
}

void TFicheListeParticipantConseil::ListeParticipantsSurTrierColonnes()
{
    if (NombreLignesParticipants() == 0) {
        // An empty list keeps its sort column.
        if (const char* tri = NomColonneParticipant(ColonneDeTriParticipants()))
            FListe->AffecterColonneDeTri(1, tri);
        return;
    }
    // A column that is not recognised gives 0 and leaves the stored sort column as it was.
    if (const uint8_t colonne = IndiceColonneParticipant(FListe->ColonneDeTri(1)))
        ColonneDeTriParticipants() = colonne;
    Actualiser(true);
}

int32_t TFicheListeParticipantConseil::ListeParticipantsSurParseur(const std::string& texte)
{
    return int32_t(LigneParticipantDuTexte(texte));
}

void TFicheListeParticipantConseil::ListeParticipantsSurSelection()
{
    // The council sheet's occupation no longer holds a selected council.
    ReinitialiserOccupation(OccupationPlanningConseils(), Session());
    // A new selection allows one more retry if the display beside is still missing.
    FRelancePostee = false;
    GererSelectionListeRessourcesConvoquees();
}

void TFicheListeParticipantConseil::GererSelectionListeRessourcesConvoquees()
{
    // Stored before it is handed on, so that a later refresh can restore it.
    LireSelection(InfosGenre(flpc::GenreParticipants).Selection);
    DiffuserSelectionParticipants();
}

std::vector<uint32_t> TFicheListeParticipantConseil::CodesSelectionnes()
{
    std::vector<uint32_t> codes;
    for (int32_t i = 1; i <= FListe->NombreLignesSelectionnees(); ++i)
        if (const TArticleParticipant* a = LigneParticipant(FListe->LigneSelectionnee(i)))
            codes.push_back(CoderParticipant(a->Genre, a->Participant));
    // Sorting brings equal codes together, as std::unique drops only neighbours: 7, 3, 7 becomes
    // 3, 7.
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

void TFicheListeParticipantConseil::DiffuserSelectionParticipants()
{
    if (!FEnAffichageIndisponibilites && !FEnAffichagePlanning)
        return;
    TFormAffichageVOK* courante = flpc::FicheCourante();
    // std::exchange returns the old flag, so only the first miss posts a call. That call reads the
    // selection again instead of carrying a copy, and Qt drops it if the list is destroyed before
    // its turn.
    if (courante == nullptr) {
        // The display beside is made after its list: one retry at the next turn of the event loop.
        if (!std::exchange(FRelancePostee, true))
            QMetaObject::invokeMethod(
                this, [this] { GererSelectionListeRessourcesConvoquees(); }, Qt::QueuedConnection);
        return;
    }
    if (FEnAffichageIndisponibilites) {
        // The current form may be of another class, and then nothing is sent.
        if (auto* indispo = qobject_cast<TFicheAffichageIndispoProf*>(courante)) {
            indispo->FixerParticipantsIndispo(CodesSelectionnes());
            indispo->Actualiser(1);
        }
        return;
    }
    // Without a selected row these values go out as they are: participant 0 means none, which
    // lifts the filter.
    uint8_t genre = GenreParticipantConseil::Autre;
    uint32_t participant = 0;
    if (FListe->NombreLignesSelectionnees() > 0)
        if (const TArticleParticipant* a = LigneParticipant(FListe->LigneSelectionnee(1))) {
            genre = a->Genre;
            participant = a->Participant;
        }
    if (auto* planning = qobject_cast<TFicheAffichagePlanningConseil*>(courante)) {
        // Session and participant are both set before the refresh, so it works on the new pair.
        planning->FixerSession(Session());
        planning->FixerParticipant(genre, participant);
        planning->Actualiser(1);
    }
    // A display without a list is not asked for the filter interface.
    if (InfosGenre(flpc::GenreConseils).Affichage->Liste() != nullptr)
        if (auto* filtre = flpc::InterfaceDuGenre<IFiltreParticipantConseil>(flpc::GenreConseils))
            filtre->FixerFiltreParticipant(genre, participant);
}

void InscrireFicListeParticipantConseil()
{
    VOK_UNITE_INSCRITE();
    flpc::GModeAutres = false;
    InscrireClasseAffichage("TFicheListeParticipantConseil", [] { return std::make_unique<TFicheListeParticipantConseil>(); });
}
