/*
 * Shows the councils of one session that are not placed or failed to place, narrowed to a chosen
 * participant, and runs a calculation over them on request. Changing the session or the
 * participant marks the list stale, and the refresh then rebuilds the council numbers, the rows,
 * the title and the fold state together. Row n stands for the council at index n - 1, which the
 * column reader and both directions of the selection depend on. The selection itself is held by
 * the planning and only mirrored here. A calculation temporarily changes the current session and
 * the extraction, and scoped objects put both back before the list is rebuilt.
 */
#include "councils/ui/FicListeConseilNonPlace.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/lists/WinAffichage.h"
#include "councils/WinCalCn.h"
#include "councils/WinConseilDeClasse.h"
#include "councils/WinOptCn.h"
#include "councils/WinSessionConseil.h"
#include "councils/ui/AffichageListeConseils.h"
#include "councils/ui/FicheAffichagePlanningConseil.h"
#include "councils/ui/WinRbCns.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Format.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Cours.h"
#include "placement/solver/ContextePlacement.h"
#include "settings/WinArchivageEtSauvegarde.h"

#include <QtCore/QEvent>

#include <algorithm>

namespace fiche_liste_conseil_non_place {

// The page unfolded, shared by every list.
bool GDeploye = true;
// Holds the 25-pixel buttons set 3 pixels down: 3 + 25 = 28, inside 30.
constexpr int32_t HauteurBoutons = 30;

// The run follows the wait window's own stop: the wait window holds the input while it shows.
class TSuiviPlacerTout : public IObservateurCalculConseils {
public:
    explicit TSuiviPlacerTout(IPatience* patience) : FPatience(patience) {}
    void TraiterMessages() override
    {
        // The inherited call comes first, so a stop noted while it runs is seen in the same pass.
        IObservateurCalculConseils::TraiterMessages();
        if (FPatience != nullptr && FPatience->Interrompu())
            ContextePlacement().Calcul.CalculInterrompu = true;
    }

private:
    // Borrowed: the form owns the wait window and must release it only after this observer is
    // gone.
    IPatience* FPatience;
};

// The extraction as it stood before the run, given back however the run ends: the councils extracted before are
// extracted again; those listed stay extracted.
class TExtractionGardee {
public:
    // Makes the extraction equal to the given list and remembers what was extracted before. With 3
    // and 5 extracted and 5 and 8 listed, 3 is taken out, 8 is put in and FExtraits keeps 3 and 5;
    // at the end 3 comes back and 8 stays.
    TExtractionGardee(uint32_t session, const std::vector<uint32_t>& listes)
    {
        // The binary search needs sorted numbers, while the caller's list must keep its own order
        // because its rows are numbered by it.
        std::vector<uint32_t> tries(listes);
        std::sort(tries.begin(), tries.end());
        ParcourirConseilsDeSession(session, [&] {
            const uint32_t conseil = XiNumeroCourant(ConseilsDeClasse::Courant());
            const bool liste = std::binary_search(tries.begin(), tries.end(), conseil);
            const bool extrait = ConseilsDeClasse::Courant()->EstExtrait != 0;
            if (extrait)
                FExtraits.push_back(conseil);
            if (extrait != liste)
                ChangerEstExtraitConseilCourant(liste);
            return false;
        });
    }
    ~TExtractionGardee()
    {
        try {
            // Reading each council moves the current record, so the table's position is held for
            // the length of the loop.
            XiPositionGuard garde(cadre::Handle(TableConseilDeClasse));
            for (const uint32_t conseil : FExtraits)
                if (LireConseil(conseil) && ConseilsDeClasse::Courant()->EstExtrait == 0)
                    ChangerEstExtraitConseilCourant(true);
        } catch (...) {
            // Nothing may leave a destructor; what could be given back was.
        }
    }
    // A copy would run the restoration a second time from its own destructor.
    TExtractionGardee(const TExtractionGardee&) = delete;
    TExtractionGardee& operator=(const TExtractionGardee&) = delete;

private:
    std::vector<uint32_t> FExtraits;
};

} // namespace fiche_liste_conseil_non_place
namespace flcnp = fiche_liste_conseil_non_place;

TFicheListeConseilNonPlace::TFicheListeConseilNonPlace(QWidget* parent) : TCustomFicheListe(parent)
{
    setObjectName(QStringLiteral("FicheListeConseilNonPlace"));
    FPage = new TQxbsSkinPageControlPopup(this);
    FPage->setObjectName(QStringLiteral("PageConseilsNonPlaces"));
    FPage->SetQxMode(true);
    FPage->SetQxRayonCourbure(7);
    FOnglet = new TQxbsSkinTabSheet();
    FOnglet->setObjectName(QStringLiteral("TabConseilsNonPlaces"));
    FPage->AjouterPage(FOnglet, TexteTraduit("FicListeConseilNonPlaceAucun"));
    FListe = new TQxSkinListe(FOnglet);
    FListe->setObjectName(QStringLiteral("ListeConseils"));
    FPanelBouton = new QWidget(FOnglet);
    FPanelBouton->setObjectName(QStringLiteral("PanelBouton"));
    FArreter = new TQxbsSkinButton(FPanelBouton);
    FArreter->setObjectName(QStringLiteral("BtnArreter"));
    FArreter->SetCaption(TexteTraduit("FicListeConseilNonPlaceArreter"));
    FCalculer = new TQxbsSkinButton(FPanelBouton);
    FCalculer->setObjectName(QStringLiteral("BtnCalculer"));
    FCalculer->SetCaption(TexteTraduit("FicListeConseilNonPlaceToutPlacer"));
    FArreter->OnClick = [this](QObject*) { BtnArreterClick(); };
    FCalculer->OnClick = [this](QObject*) { BtnCalculerClick(); };
    FListe->SurSelection = [this](QObject*) { ListeConseilsSurSelection(); };
    FPage->ApresChargement();
    FPage->HauteurDeployee = 200;
    // Connected after the initial setup, so nothing done above can alter the shared fold state
    // through this handler.
    FPage->SurDeploiement = [this](QObject*) {
        flcnp::GDeploye = FPage->Deploye;
        AjusterHauteurPage();
    };
    // The page control sizes the tab, so the tab's own resize event is what triggers the layout.
    FOnglet->installEventFilter(this);
    FCalculer->setEnabled(false);
    FArreter->setEnabled(false);
}

TFicheListeConseilNonPlace::~TFicheListeConseilNonPlace() = default;

int32_t TFicheListeConseilNonPlace::QueryInterface(const TGUID& iid, void** out)
{
    // The cast matters: the caller gets back a void pointer, which has to hold the address of the
    // interface part of the object rather than that of the object itself.
    if (iid == IFiltreParticipantConseil::IID) {
        *out = static_cast<IFiltreParticipantConseil*>(this);
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

bool TFicheListeConseilNonPlace::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == FOnglet && e->type() == QEvent::Resize)
        Disposer();
    return TCustomFicheListe::eventFilter(objet, e);
}

// Lays out the list above a strip of buttons kept at the bottom; a tab shorter than the strip
// gives it all its height and leaves the list none.
void TFicheListeConseilNonPlace::Disposer()
{
    const QRect r = FOnglet->rect();
    const int32_t boutons = std::min(flcnp::HauteurBoutons, r.height());
    FListe->setGeometry(0, 0, r.width(), std::max(0, r.height() - boutons));
    FPanelBouton->setGeometry(0, r.height() - boutons, r.width(), boutons);
    // The 18 pixels are three gaps of 6. A tab 318 wide gives buttons of 150, with FCalculer at
    // 162 and FArreter at 6.
    const int32_t largeur = std::max(90, (r.width() - 18) / 2);
    FCalculer->setGeometry(std::max(0, r.width() - 6 - largeur), 3, largeur, 25);
    FArreter->setGeometry(std::max(0, FCalculer->x() - 6 - largeur), 3, largeur, 25);
    // The class and the president share what the other columns leave.
    int32_t autres = 0;
    for (int32_t i = 1; i <= FListe->NombreColonnes(); ++i)
        if (const auto nom = FListe->NomColonne(i); nom != "Classe" && nom != "President")
            autres += FListe->LargeurColonneNommee(nom);
    // Uses the list width set just above. With a list of 318 and 132 taken by the other columns,
    // each of the two gets (318 - 132 - 20) / 2 = 83; the floor of 1 keeps the width positive in a
    // narrow tab.
    const int32_t part = std::max(1, (FListe->width() - autres - 20) / 2);
    FListe->AffecterLargeurColonneNommee("Classe", part);
    FListe->AffecterLargeurColonneNommee("President", part);
}

int32_t TFicheListeConseilNonPlace::HauteurVoulue() const
{
    return FPage->Deploye ? FPage->HauteurDeployee : FPage->HauteurRepliee() + 10;
}

void TFicheListeConseilNonPlace::AjusterHauteurPage()
{
    FPage->resize(FPage->width(), HauteurVoulue());
    if (SurHauteurChangee)
        SurHauteurChangee();
}

void TFicheListeConseilNonPlace::FixerHauteurDepliee(int32_t hauteur)
{
    FPage->HauteurDeployee = hauteur;
    AjusterHauteurPage();
}

// The columns are declared before the rows are built by the final refresh. Qt hides a widget when
// its parent changes, hence the explicit show afterwards.
void TFicheListeConseilNonPlace::Integrer(QWidget* hote, uint16_t)
{
    FArreter->setEnabled(false);
    Remplir();
    FixerHauteurDepliee(200);
    FPage->setParent(hote);
    FPage->show();
    Invalider(true, true);
}

// Taking the page back from the host keeps it alive, since Qt destroys children along with their
// parent.
void TFicheListeConseilNonPlace::Vider()
{
    FPage->hide();
    FPage->setParent(this);
}

void TFicheListeConseilNonPlace::Remplir()
{
    FListe->hide();
    FListe->SupprimerColonnes();
    FListe->Liste()->SetFixedRows(1);
    DeclarerColonnesDeConseils(*FListe,
                               {{"Classe", 2, 1, "FicListeSessionEtConseilHintClasseDuCoursConseil"},
                                {"Etat", 3, 30, "FicListeSessionEtConseilHintEtatDuCoursConseil"},
                                {"Duree", 6, 42, "FicListeSessionEtConseilHintDureeConseil"},
                                {"President", 8, 1, "FicListeSessionEtConseilHintPresidentConseil"},
                                {"Salle", 9, 60, "FicListeSessionEtConseilHintSalleConseil"}},
                               [this](uint32_t ligne) {
                                   // Reads FConseils at call time, so a rebuild needs no new
                                   // declaration; 0 answers for the fixed row and for rows past
                                   // the end.
                                   return ligne >= 1 && ligne <= FConseils.size() ? FConseils[ligne - 1] : 0;
                               });
    FListe->show();
    Disposer();
}

void TFicheListeConseilNonPlace::ConstruireListeConseilsNonPlaces()
{
    FConseils.clear();
    for (const uint32_t conseil : ConseilsDuParticipantDansSession(FSession, FGenreParticipant, FParticipant)) {
        const uint8_t etat = ValeursCours(CoursDeConseil(conseil)).Etat;
        if (etat == EtatCours::EnEchec || etat == EtatCours::NonPlace)
            FConseils.push_back(conseil);
    }
}

void TFicheListeConseilNonPlace::Actualiser(bool)
{
    // The flag is lowered before the rebuild. The new rows start without the planning's selection,
    // so it is read and applied again here.
    if (FAReconstruire) {
        FAReconstruire = false;
        ConstruireListeConseilsNonPlaces();
        FListe->InitialiserLignes(int32_t(FConseils.size()), 0, 0);
        TListeCardinaux selection;
        LireSelection(selection);
        EcrireSelection(selection);
        LibererListeCardinaux(selection);
    } else {
        FListe->InitialiserLignes(int32_t(FConseils.size()), 2, 0);
    }
    const bool avec = !FConseils.empty();
    FPage->setTabText(0, avec ? QString::fromStdString(Format(TraduireCle("FicListeConseilNonPlaceTitre"),
                                                              {int32_t(FConseils.size())}))
                              : TexteTraduit("FicListeConseilNonPlaceAucun"));
    FPage->setEnabled(avec);
    // An empty list stays folded whatever the shared state says.
    FPage->Deployer(avec && flcnp::GDeploye);
    AjusterHauteurPage();
    FCalculer->setEnabled(avec);
    FListe->Liste()->viewport()->update();
}

// The base is told not to refresh at once: the stale flag must be up first, otherwise the refresh
// would keep the old councils.
void TFicheListeConseilNonPlace::Invalider(bool maintenant, bool argument)
{
    TCustomFicheListe::Invalider(false, argument);
    FAReconstruire = true;
    if (maintenant)
        Actualiser(argument);
}

// Built sorted and without duplicates, as the sorted search in EcrireSelection requires.
void TFicheListeConseilNonPlace::LireSelection(TListeCardinaux& selection)
{
    ReinitialiserListeCardinaux(selection);
    for (const uint32_t c : OccupationPlanningConseils().ConseilsSelectionnes)
        AjouterDansListeTrieeSansDoublon(c, selection);
}

void TFicheListeConseilNonPlace::EcrireSelection(const TListeCardinaux& selection)
{
    FListe->ViderSelection();
    for (size_t i = 0; i < FConseils.size(); ++i) {
        uint32_t position = 0;
        if (ChercherDansListeTriee(FConseils[i], selection, position))
            FListe->SelectionnerLigne(uint32_t(i + 1));
    }
}

// Only the first selected row counts; with no valid row an empty list is passed on, which clears
// the planning's selection.
void TFicheListeConseilNonPlace::ListeConseilsSurSelection()
{
    std::vector<uint32_t> conseils;
    if (FListe->NombreLignesSelectionnees() > 0)
        if (const uint32_t ligne = FListe->LigneSelectionnee(1); ligne >= 1 && ligne <= FConseils.size())
            conseils.push_back(FConseils[ligne - 1]);
    SelectionnerConseilsDuPlanning(conseils);
}

void TFicheListeConseilNonPlace::FixerSession(uint32_t session)
{
    // Setting the same session again costs nothing, whereas the participant filter below rebuilds
    // on each call.
    if (session == FSession)
        return;
    FSession = session;
    Invalider(true, true);
}

void TFicheListeConseilNonPlace::FixerFiltreParticipant(uint8_t genre, uint32_t participant)
{
    FGenreParticipant = genre;
    FParticipant = participant;
    Invalider(true, true);
}

void TFicheListeConseilNonPlace::BtnArreterClick()
{
    // Only raises the flag; the calculation ends when it next looks at it.
    ContextePlacement().Calcul.CalculInterrompu = true;
    FArreter->setEnabled(false);
}

void TFicheListeConseilNonPlace::BtnCalculerClick()
{
    SuspendreSauvegardeAuto();
    FCalculer->setEnabled(false);
    FArreter->setEnabled(true);
    // Clears a stop left by an earlier run, which would otherwise end this one at its start.
    ContextePlacement().Calcul.CalculInterrompu = false;
    FPatience = CreerPatience(TraduireCle("FicConseilNonPlaceTraitementEnCours"), QxPOInfinie | QxPOAvecInterruption);
    // Declared before the other scoped objects, so it is destroyed last: the extraction is given
    // back and the observer is gone before the session changes back and the wait window is
    // released. It also covers the early return and exceptions.
    struct TFin {
        TFicheListeConseilNonPlace& Liste;
        uint32_t SessionAvant = SessionConseilCourante();
        ~TFin()
        {
            FixerSessionConseilCourante(SessionAvant);
            if (Liste.FPatience != nullptr)
                Liste.FPatience->Masquer();
            Liste.FPatience.reset();
            RemiseEnPagePlanningConseil() = true;
            if (const auto& participants = InfosGenre(16).Affichage)
                participants->Invalider(true, true);
            ReprendreSauvegardeAuto();
            // Nothing runs any more: a stop now would hold over the next calculation, of councils or courses.
            Liste.FArreter->setEnabled(false);
            // Rebuilds from the new states: councils now placed leave the list, and FCalculer is
            // enabled again only if some remain.
            Liste.Invalider(true, true);
        }
    } fin{*this};
    if (FPatience != nullptr)
        FPatience->Afficher();
    if (FSession == 0 || !ExisteSessionConseil(FSession))
        return;
    FixerSessionConseilCourante(FSession);
    XiPositionGuard garde(cadre::Handle(TableSessionConseil));
    // Must follow the choice of session and use FConseils before the closing refresh replaces it.
    flcnp::TExtractionGardee extraction(FSession, FConseils);
    flcnp::TSuiviPlacerTout suivi(FPatience.get());
    TCalculConseils calcul(&suivi);
    CalculerConseilsSessionCourante(calcul);
}

// Puts the shared fold state back to unfolded, whatever earlier lists left in it.
void InscrireFicListeConseilNonPlace()
{
    flcnp::GDeploye = true;
}
