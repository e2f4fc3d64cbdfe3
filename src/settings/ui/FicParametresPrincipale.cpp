#include "settings/ui/FicParametresPrincipale.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "controls/lists/QxControleCollectionAffichage.h"
#include "controls/lists/QxControleOngletsEtAffichages.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/skin/QxSkinPanelArrondi.h"
#include "controls/edits/Saisies.h"
#include "controls/gfx/SkinData.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/VCLTimer.h"
#include "model/calendar/AnneeScolaire.h"
#include "placement/model/ContextePlacementModele.h"
#include "placement/model/DemiPensionPlacement.h"
#include "placement/model/WinGestionViolation.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"
#include "settings/ui/CrochetsFenetresParametres.h"
#include "settings/ui/GroupesParametres.h"
#include "settings/ui/ServicesListesParametres.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>

bool InitialisationParametresEnCours = false;
bool HorairesPourImpression = false;
bool RepercuterSaisie = false;
bool CalendrierModifie = false;
bool PageDPAffichee = false;

namespace {

// A program-wide flag set for a while, put back on every path.
class ParametresDrapeauTemporaire {
public:
    ParametresDrapeauTemporaire(bool& drapeau, bool valeur) : FDrapeau(drapeau), FAncien(drapeau) { drapeau = valeur; }
    ~ParametresDrapeauTemporaire() { FDrapeau = FAncien; }
    ParametresDrapeauTemporaire(const ParametresDrapeauTemporaire&) = delete;
    ParametresDrapeauTemporaire& operator=(const ParametresDrapeauTemporaire&) = delete;

private:
    bool& FDrapeau;
    bool FAncien;
};

constexpr int32_t ParametresLargeurClient = 776;
constexpr int32_t ParametresHauteurClient = 566;
constexpr int32_t ParametresRayonPanneau = 8;

TFicheParametresPrincipale* ParametresFicheOuverte = nullptr;
TListeCardinaux* ParametresListeComplementaire = nullptr;

CrochetsFenetresParametres& CrochetsParametresUI()
{
    return CrochetsDesFenetresParametres();
}

template <class F, class... A>
void ParametresSiPresent(const F& crochet, A&&... arguments)
{
    if (crochet)
        crochet(std::forward<A>(arguments)...);
}

QFont ParametresPoliceOnglet()
{
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    police.setBold(true);
    return police;
}

} // namespace

CrochetsFenetresParametres& CrochetsDesFenetresParametres()
{
    static CrochetsFenetresParametres crochets;
    return crochets;
}

TFicheParametresPrincipale* FicheParametresPrincipale()
{
    return ParametresFicheOuverte;
}

TListeCardinaux* ListeComplementaireParametres()
{
    return ParametresListeComplementaire;
}

namespace {
bool ParametresViolationsEnAttente = false;
}

void DemanderRecalculViolations()
{
    ParametresViolationsEnAttente = true;
    if (ParametresFicheOuverte == nullptr)
        RecalculerViolationsEnAttente();
}

void RecalculerViolationsEnAttente()
{
    if (!ParametresViolationsEnAttente)
        return;
    ParametresViolationsEnAttente = false;
    TContextePlacementModele& contexte = ContexteModeleInstalle();
    ReconstruireViolationsSiNecessaire(contexte.GestionViolations.get(), contexte.Valeurs.get());
}

TFicheParametresPrincipale::TFicheParametresPrincipale(QWidget* owner)
    : TQxSkinFormArrondie(owner), FListeComplementaire(std::make_unique<TListeCardinaux>())
{
    setObjectName(QStringLiteral("FicheParametresPrincipale"));
    QWidget* zone = ZoneClient();
    auto* colonne = new QVBoxLayout(zone);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);

    ControleCategoriePreference = new TQxControleCollectionAffichage(zone);
    ControleCategoriePreference->setObjectName(QStringLiteral("ControleCategoriePreference"));
    ControleCategoriePreference->SetHauteurOnglet(20);
    ControleCategoriePreference->Chevauchement = 5;
    ControleCategoriePreference->RayonCourbure = 16;
    ControleCategoriePreference->MargeTexte = 10;
    ControleCategoriePreference->Alignement = TAlignment::taRightJustify;
    ControleCategoriePreference->CouleurNonSelectionne = clSilver;
    ControleCategoriePreference->FontOngletActif = ParametresPoliceOnglet();
    ControleCategoriePreference->CouleurOngletActif = Qt::white;
    ControleCategoriePreference->setFixedHeight(ControleCategoriePreference->height());
    colonne->addWidget(ControleCategoriePreference);

    ControleOnglets = new TQxControleOngletsEtAffichages(zone);
    ControleOnglets->setObjectName(QStringLiteral("ControleOnglets"));
    ControleOnglets->SetHauteurOnglet(22);
    ControleOnglets->Chevauchement = 0;
    ControleOnglets->RayonCourbure = 7;
    ControleOnglets->MargeTexte = 6;
    ControleOnglets->FontOngletActif = ParametresPoliceOnglet();
    ControleOnglets->setFixedHeight(ControleOnglets->height());
    colonne->addWidget(ControleOnglets);

    PanelContainer = new TQxSkinPanel(zone);
    PanelContainer->setObjectName(QStringLiteral("PanelContainer"));
    PanelContainer->SetColor(CouleurHexa(0x808080));
    colonne->addWidget(PanelContainer, 1);
    SkinPanelArrondi = new TQxSkinPanelArrondi(PanelContainer);
    SkinPanelArrondi->setObjectName(QStringLiteral("SkinPanelArrondi"));
    SkinPanelArrondi->Arrondi().SetRayonCourbure(ParametresRayonPanneau);
    SkinPanelArrondi->Arrondi().SetCoinsArrondis({TCoinsArrondisKind::akBasGauche, TCoinsArrondisKind::akBasDroit});
    SkinPanelArrondi->Arrondi().SetBordure(false);

    PanelBouton = new TQxSkinPanel(zone);
    PanelBouton->setObjectName(QStringLiteral("PanelBouton"));
    PanelBouton->setFixedHeight(31);
    colonne->addWidget(PanelBouton);
    BtnFermer = new TQxbsSkinButton(PanelBouton);
    BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    DonnerRoleDialogue(*BtnFermer, TBoutonDialogue::Fermer);
    BtnFermer->OnClick = [this](QObject*) { BtnFermerClick(); };

    const auto requete = [this](QObject* sender, TObjetAffichage* objet, bool& activer) {
        ControleCategoriePreferenceQueryPageActivate(sender, objet, activer);
    };
    ControleCategoriePreference->OnQueryPageActivate = requete;
    ControleOnglets->OnQueryPageActivate = requete;
    ControleCategoriePreference->OnPageActivate = [this](QObject* sender, TObjetAffichage* objet) {
        ControleCategoriePreferencePageActivate(sender, objet);
    };
    ControleOnglets->OnPageActivate = [this](QObject* sender, TObjetAffichage* objet) {
        ControleOngletsPageActivate(sender, objet);
    };
    OnPostInitSkinData = [this](TQxbsSkinData* skin) {
        if (skin != nullptr)
            ControleCategoriePreference->SetColor(skin->SkinJeuxCouleurs().Couleurs[0]);
    };

    // FormCreate.
    {
        ParametresDrapeauTemporaire preparation(InitialisationParametresEnCours, true);
        // The half-board page marks the base modified only once it has been shown in this opening.
        PageDPAffichee = false;
        BtnFermer->SetCaption(TexteTraduit("WinEtatStrFermer"));
        SetCaption(TexteTraduit("WinEtatTitreFiche"));
    }
    InitialiserListeCardinaux(*FListeComplementaire);
    ParametresListeComplementaire = FListeComplementaire.get();
    TimerNotification = std::make_unique<TVokTimer>();
    TimerNotification->SetInterval(300);
    TimerNotification->SetOnTimer([this](TObject*) { NotifyTimer(); });
    TimerNotification->SetEnabled(true);

    SetClientWidth(ParametresLargeurClient);
    SetClientHeight(ParametresHauteurClient);
    Disposer();
}

TFicheParametresPrincipale::~TFicheParametresPrincipale()
{
    TimerNotification.reset();
    // The list and the page go first; then the colour changes the pages recorded take effect.
    if (ParametresListeComplementaire == FListeComplementaire.get())
        ParametresListeComplementaire = nullptr;
    LibererListeCardinaux(*FListeComplementaire);
    FListeComplementaire.reset();
    delete PageCourante;
    PageCourante = nullptr;
    OngletCourant = nullptr;
    // Once for every page that changed the break or the half-board.
    RecalculerViolationsEnAttente();
    if (Modifications & ModificationParametres::CouleurGenerale)
        ParametresSiPresent(CrochetsParametresUI().AppliquerJeuCouleursGroupes, JeuCouleursEnAttente);
    if (Modifications & (ModificationParametres::CouleursGroupes | ModificationParametres::AdaptationCouleurs))
        ParametresSiPresent(CrochetsParametresUI().ReconstruireBandeauGroupes);
}

void TFicheParametresPrincipale::Disposer()
{
    const int32_t largeur = BtnFermer->width() > 0 ? BtnFermer->width() : 75;
    BtnFermer->setGeometry(PanelBouton->width() - largeur - 8, 4, largeur, 23);
    PanelContainerResize();
}

void TFicheParametresPrincipale::PanelContainerResize()
{
    SkinPanelArrondi->setGeometry(ParametresRayonPanneau, 0, std::max(0, PanelContainer->width() - 2 * ParametresRayonPanneau),
                                  std::max(0, PanelContainer->height() - ParametresRayonPanneau));
    if (PageCourante != nullptr)
        PageCourante->setGeometry(ParametresRayonPanneau, 0, std::max(0, SkinPanelArrondi->width() - 2 * ParametresRayonPanneau),
                                  std::max(0, SkinPanelArrondi->height() - ParametresRayonPanneau));
}

void TFicheParametresPrincipale::Preparer(TGroupesParametres* groupes)
{
    Groupes = groupes;
    if (groupes == nullptr)
        return;
    if (TQxbsSkinData* skin = QxSkinData()) {
        groupes->AppliquerJeuCouleurs(skin->SkinJeuxCouleurs());
        JeuCouleursEnAttente = skin->SkinJeuxCouleurs();
    } else {
        JeuCouleursEnAttente = groupes->JeuCouleurs;
    }
    ControleCategoriePreference->AffecterCollection(groupes);
}

void TFicheParametresPrincipale::DefinirSeulementEtablissement(bool seulement)
{
    SeulementEtablissement = seulement;
    if (!seulement)
        return;
    const int32_t hauteur = ControleCategoriePreference->height();
    ControleCategoriePreference->hide();
    SetClientHeight(ClientHeight() - hauteur);
    if (Groupes != nullptr)
        if (TGroupeDeTravail* etab = Groupes->GroupeParNom("ETAB"); etab != nullptr && etab->Activer(false, false))
            ControleCategoriePreferencePageActivate(ControleCategoriePreference, etab);
}

void TFicheParametresPrincipale::ReactiverOngletCourant()
{
    if (OngletCourant == nullptr)
        return;
    OngletCourant->Activer(true, false);
    ControleCategoriePreference->Actualiser(false);
}

void TFicheParametresPrincipale::ControleCategoriePreferenceQueryPageActivate(QObject*, TObjetAffichage*,
                                                                              bool& activer)
{
    activer = true;
    const auto& selection = CrochetsParametresUI().SelectionVisible;
    if (isVisible() && selection && selection())
        activer = false;
    if (EntreeEnCours()) {
        activer = false;
        EtatsSaisieEnPlace |= EtatSaisie::ValideeDehors;
    }
}

void TFicheParametresPrincipale::ControleCategoriePreferencePageActivate(QObject*, TObjetAffichage* objet)
{
    auto* groupe = dynamic_cast<TGroupeDeTravail*>(objet);
    if (groupe == nullptr)
        return;
    ControleOnglets->update();
    const TColor couleur = groupe->JeuxCouleurs().Couleurs[5];
    ControleOnglets->CouleurNonSelectionne = couleur;
    PanelContainer->SetColor(couleur);
    ControleOnglets->AffecterOnglets(groupe->Onglets());
}

void TFicheParametresPrincipale::ControleOngletsPageActivate(QObject*, TObjetAffichage* objet)
{
    // The page shown stays until the new one is: it leaves the panel now and goes last.
    std::unique_ptr<QWidget> ancienne(PageCourante);
    PageCourante = nullptr;
    if (ancienne != nullptr) {
        ancienne->hide();
        ancienne->setParent(nullptr);
    }
    auto* onglet = dynamic_cast<TOngletParametre*>(objet);
    if (onglet != nullptr && !onglet->ClassePage.empty()) {
        // Before the page is made: the list page reads its kind of list from the current tab.
        OngletCourant = onglet;
        if (QWidget* page = CreerPageParametre(onglet->ClassePage, this)) {
            page->setObjectName(QString());
            page->hide();
            page->setParent(SkinPanelArrondi);
            PageCourante = page;
            PanelContainerResize();
            page->show();
        }
    }
}

void TFicheParametresPrincipale::NotifyTimer()
{
    const auto& visible = CrochetsParametresUI().FicheCoursVisible;
    if (visible && visible())
        ParametresSiPresent(CrochetsParametresUI().CacherFicheCours);
}

void TFicheParametresPrincipale::FormShow()
{
    ParametresSiPresent(CrochetsParametresUI().CacherFicheCours);
    ParametresSiPresent(CrochetsParametresUI().CacherFicheCoursActualisee);
    ReinitialiserEditionListes();
    EtatsSaisieEnPlace = 0;
}

void TFicheParametresPrincipale::BtnFermerClick()
{
    ParametresSiPresent(CrochetsParametresUI().RafraichirAffichagesALaFermeture);
}

bool TFicheParametresPrincipale::FormCloseQuery() const
{
    return !EntreeEnCours();
}

void TFicheParametresPrincipale::FormClose()
{
    // The pairing of the alternation weeks and what the evaluation periods derive from it.
    CalculerCorrespondanceSemaines();
    if (DemiPensionComptee())
        RecalculerDemiPension(false);
    ParametresSiPresent(CrochetsParametresUI().RafraichirPermanences);
    ParametresSiPresent(CrochetsParametresUI().RafraichirCoursEtGrilles);
    const auto& poids = CrochetsParametresUI().RafraichirPoidsMatieres;
    if (!(poids && poids()))
        ParametresSiPresent(CrochetsParametresUI().RafraichirTousAffichages);
}

void TFicheParametresPrincipale::FormHide()
{
    if (CalendrierModifie)
        ParametresSiPresent(CrochetsParametresUI().RecalculerCalendrierAbsences);
    ParametresSiPresent(CrochetsParametresUI().TrierListeCourante);
    ParametresSiPresent(CrochetsParametresUI().RafraichirFicheCours);
}

void TFicheParametresPrincipale::done(int resultat)
{
    if (!FormCloseQuery())
        return;
    FormClose();
    FFermeture = true;
    TQxSkinFormArrondie::done(resultat);
}

void TFicheParametresPrincipale::closeEvent(QCloseEvent* e)
{
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    TQxSkinFormArrondie::closeEvent(e);
}

void TFicheParametresPrincipale::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    // Centred on the screen, not on the window it was opened from.
    if (QScreen* ecran = screen())
        move(ecran->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    FFermeture = false;
    FormShow();
    Disposer();
}

void TFicheParametresPrincipale::hideEvent(QHideEvent* e)
{
    TQxSkinFormArrondie::hideEvent(e);
    FormHide();
}

void OuvrirParametres(bool seulementEtablissement, const std::string& groupe, const std::string& onglet)
{
    TGroupesParametres* groupes = GroupesParametres();
    if (groupes == nullptr)
        return;
    groupes->Selectionner(groupe, onglet);
    // The window goes on every path, an error included, which then reaches the caller.
    auto fiche = std::make_unique<TFicheParametresPrincipale>(QApplication::activeWindow());
    struct Reference {
        explicit Reference(TFicheParametresPrincipale* f) { ParametresFicheOuverte = f; }
        ~Reference() { ParametresFicheOuverte = nullptr; }
    } reference(fiche.get());
    if (const auto& skin = CrochetsParametresUI().SkinFiches)
        if (TQxbsSkinData* donnees = skin())
            fiche->SetQxSkinData(donnees);
    fiche->Preparer(groupes);
    fiche->DefinirSeulementEtablissement(seulementEtablissement);
    fiche->AfficherModal();
}

void OuvrirHorairesPourImpression()
{
    ParametresDrapeauTemporaire impression(HorairesPourImpression, true);
    OuvrirParametres(false, "ETAB", "HORAIRES");
}

void InitialiserModuleParametre()
{
    TypeInfosBase& infos = InfosBase();
    InitialiserDemiJourneesFermees(infos.MatinsFermes, infos.ApresMidisFermes);
    infos.ParametresSites = TypeParametresSites();
    DatesAnneeParDefaut();
    for (int i = 0; i < NombreInfosBases; ++i)
        InfosBase(i).NombreSemaines = 0;
    ReinitialiserModesConsultation(infos);
    RepercuterSaisie = false;
    ReinitialiserEditionListes();
}
