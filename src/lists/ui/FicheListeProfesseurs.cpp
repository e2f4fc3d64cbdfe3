#include "lists/ui/FicheListeProfesseurs.h"

#include "lists/WinAffProfesseur.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/Ficcolon.h"
#include "lists/ui/MenusTitresListes.h"
#include "lists/ui/PanneauCoursNonPlaces.h"

#include "controls/QxSkinListe.h"
#include "controls/QxSkinPanel.h"
#include "controls/QxSkinPanelTitre.h"
#include "controls/VclListe.h"
#include "controls/VokStringList.h"
#include "controls/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Patience.h"
#include "framework/time/Temps.h"
#include "framework/translation/Dictionnaire.h"
#include "grid/FicheAffGrilleZoom.h"
#include "model/records/ParcoursRessources.h"
#include "settings/GenresFamilles.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtGui/QCursor>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <string_view>
#include <vector>

namespace fiche_liste_professeurs {

constexpr uint8_t GenreProfesseurs = 2;
constexpr uint8_t ContextePrevisionnel = 1;

// The expanded state of the unplaced-courses popup, kept from one window to the next.
bool CoursNonPlacesDeploye = true;

bool EnConsultation() { return cadre::ModeConsultation(); }

} // namespace fiche_liste_professeurs
namespace flp = fiche_liste_professeurs;

bool DeposerSelectionSurGrille()
{
    TFicheAffGrilleZoom* grille = FicheAffGrilleZoom();
    const TypeInfosListe& infos = InfosGenre(flp::GenreProfesseurs);
    if (grille == nullptr || infos.Selection.Nombre == 0)
        return false;
    return grille->DeposerRessourceSousCurseur(QCursor::pos(), 2, GenreRessource::Professeur, infos.Selection.Elements[0]);
}

void BasculerModeStatistique()
{
    bool& mode = PreferencesUtilisateur().ListesStatistiquesParGenre[GenreRessource::Professeur];
    mode = !mode;
    ConstruireTableColonnes();
    if (const auto& modes = CrochetsDesColonnes().AppliquerModesStatistiques)
        modes();
    if (const uint8_t genre = GenreCourant()) {
        InfosGenre(genre).Affichage->AppliquerColonnes();
    }
    ActualiserAffichages(true, false, false, 0);
}

TFicheListeProfesseurs::TFicheListeProfesseurs(QWidget* parent) : TCustomFicheListeProfesseurs(parent)
{
    setObjectName(QStringLiteral("FicheListeProfesseurs"));
    FPanelFenetre = new TQxSkinPanel(this);
    FPanelFenetre->setObjectName(QStringLiteral("PanelFenetreProfesseurs"));
    FPanelFenetre->SetBevelInner(TBevelCut::bvNone);
    FPanelFenetre->SetBevelOuter(TBevelCut::bvNone);
    FPanelListe = new TQxSkinPanel(FPanelFenetre);
    FPanelListe->setObjectName(QStringLiteral("PanelListeProfesseurs"));
    FPanelTitre = new TQxSkinPanelTitre(FPanelFenetre);
    FPanelTitre->setObjectName(QStringLiteral("PanelTitreProfesseurs"));
    FListe = new TQxSkinListe(FPanelListe);
    FListe->setObjectName(QStringLiteral("ListeProfesseurs"));
    FCoursNonPlaces = std::make_unique<TPanneauCoursNonPlaces>(FPanelListe, flp::CoursNonPlacesDeploye,
                                                               [this] { PanelListeProfesseursPreResize(); });

    TVokStringList& l = *FListe->Liste();
    l.SetVokOptions(AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification);
    FListe->SetNombreTris(1);
    FListe->SetAvecBoutonCle(true);
    // No statistics in the forecast: its lists show characteristics only.
    FListe->SetAvecBoutonStat(ContexteColonnes() != flp::ContextePrevisionnel);
    l.LibelleCreationCourt = TraduireCle("FicListeProfesseurNouveauCourt");
    l.LibelleCreationLong = TraduireCle("FicListeProfesseurNouveauLong");
    FTitreLong = TraduireCle("FicListeProfesseurTitreLong");
    FTitre = TraduireCle("FicListeProfesseurTitre");
    FPanelTitre->SetCaption(QString::fromStdString(FTitre));
    FListe->AffecterConseilBoutonCle(TexteTraduit("FicListeProfesseurHintPersonnaliserListe"));

    FListe->SurAccederAuPremier = [](QObject*, TListCoord cellule) {
        AccederProfesseurDeLigne(ContenuListeProfesseurs, static_cast<uint32_t>(std::max(cellule.Y, 1)));
        return false;
    };
    FListe->SurAvancer = FListe->SurAccederAuPremier;
    FListe->SurSauverPointeurs = [this](QObject*) { FGardePointeurs = std::make_unique<GardePointeursProfesseurs>(); };
    FListe->SurRestaurerPointeurs = [this](QObject*) { FGardePointeurs.reset(); };
    FListe->SurParseur = [](QObject*, const std::string& texte) {
        return static_cast<int32_t>(PositionTexteListeProfesseurs(texte));
    };
    FListe->SurRequeteCreation = [](QObject*, TListCoord) { return !flp::EnConsultation() && CreationProfesseurPermise(); };
    FListe->SurRequeteModification = [](QObject*, TListCoord) { return !flp::EnConsultation(); };
    FListe->SurRequeteSuppression = FListe->SurRequeteModification;
    FListe->SurSelection = [this](QObject*) { ListeProfesseursSurSelection(); };
    FListe->SurSuppression = [this](QObject*) { ListeProfesseursSurSuppression(); };
    FListe->SurTrierColonnes = [this](QObject*, TypeTrisChanges) { ListeProfesseursSurTrierColonnes(); };
    FListe->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne&, int32_t&) {
        return HintListeProfesseurs(*FListe, static_cast<int32_t>(colonne), ligne);
    };
    FListe->SurAccederInfoFantome = [](QObject*, int32_t, int32_t) {
        return LibelleSelectionProfesseurs(InfosGenre(flp::GenreProfesseurs).Selection);
    };
    FListe->SurContinuerEdition = [](TVokCustomList* liste, TListCoord cellule, TypeToucheDeValidation touche,
                                     TListCoord& suivant) { ContinuerEditionProfesseurs(liste, cellule, touche, suivant); };
    FListe->SurTerminerEdition = [](TVokCustomList*) {
        ReclasserListeProfesseurs();
        if (EtatTriListes().TriProfesseursEnAttente)
            TrierListeProfesseurs(0, true, true);
    };
    MontrerCompteurs(*FListe);
    FListe->SurAfficherInfos = [this](QObject*) {
        if (!BaseChargee(0))
            return;
        int32_t total = 0, affiches = 0, choisis = 0;
        Compteurs(total, affiches, choisis);
        FListe->LibelleExtraction().SetCaption(QStringLiteral("%1 / %2").arg(affiches).arg(total));
    };
    FListe->SurTailleColonneChangee = [this](QObject*, int32_t colonne) { MemoriserLargeur(colonne); };
    FListe->OnColumnMoved = [this](QObject*, int32_t, int32_t) { MemoriserPositions(); };
    FListe->OnBoutonCleClick = [this](QObject*) {
        PersonnaliserColonnesListe(*FListe, GenreListeColonnes::Professeurs, [this] { AppliquerColonnes(); });
    };
    FListe->OnBoutonStatClick = [this](QObject*) { ListeProfesseursBoutonStatClick(); };
    FListe->OnMouseDown = [this](QObject*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        ListeProfesseursMouseDown(bouton, x, y);
    };
    FPanelFenetre->hide();
}

TFicheListeProfesseurs::~TFicheListeProfesseurs() = default;

TQxSkinPanel* TFicheListeProfesseurs::PanelCoursNonPlace() const { return FCoursNonPlaces->Panel(); }

// ---- Columns

std::string TFicheListeProfesseurs::ConseilColonne(const std::string& nom) const
{
    return FListe->Liste()->ConseilColonneNommee(nom);
}

void TFicheListeProfesseurs::DeclarerColonnes()
{
    DeclarerColonnesProfesseurs(*FListe, VueProfesseurs::Donnees);
    // The civility comes first on screen, but a teacher is made of a surname then a first name.
    CommencerCreationPar(*FListe, {"ColProfNom", "ColProfPrenom"});
}

void TFicheListeProfesseurs::Remplir()
{
    const bool visible = !FListe->isHidden();
    FListe->hide();
    TVokStringList& l = *FListe->Liste();
    l.SetVokOptions(l.VokOptions() | AvecSuppression);
    // The title row, and the creation row while the list creates.
    l.SetRowCount(std::max(l.RowCount(), 2));
    l.SetFixedRows((l.VokOptions() & AvecCreation) != 0 ? 2 : 1);
    DeclarerColonnes();
    FListe->SetNombreTris(1);
    RemplirContenuListeProfesseurs(ContenuListeProfesseurs, EtatTriListes().TriProfesseurs, SourceProfesseurs::Extraits);
    AppliquerColonnes();
    FListe->setVisible(visible);
}

void TFicheListeProfesseurs::AppliquerColonnes()
{
    TDefinitionColonne* table = TableColonnes();
    if (table == nullptr)
        return;
    // Read first: hiding the sort column moves the list's cursor, which must not stand for the user's sort.
    const std::string tri(NomColonneDIndice(GenreListeColonnes::Professeurs, EtatTriListes().TriProfesseurs));
    const bool visible = !FListe->isHidden();
    FListe->hide();
    FApplicationColonnes = true;
    AppliquerDefinitionsColonnes(*FListe, GenreListeColonnes::Professeurs);
    // A sort on a hidden column goes back to the name.
    FApplicationColonnes = false;
    FListe->AffecterColonneDeTri(1, FListe->ColonneEstAffichee(tri) ? tri : std::string("ColProfNom"));
    FListe->setVisible(visible);
    MettreAJourBoutonStatistiques();
}

void TFicheListeProfesseurs::MettreAJourBoutonStatistiques()
{
    const bool stat = PreferencesUtilisateur().ListesStatistiquesParGenre[GenreRessource::Professeur];
    FListe->SetEstStatistique(stat);
    FListe->AffecterConseilBoutonStat(TexteTraduit(stat ? "EcranPriAffichageStat" : "EcranPriAffichageCaract"));
}

void TFicheListeProfesseurs::MemoriserLargeur(int32_t colonne)
{
    TDefinitionColonne* table = TableColonnes();
    if (table == nullptr)
        return;
    const std::string nom = FListe->NomColonne(colonne);
    XiPositionGuard garde(table);
    if (nom.empty() || !ChercherDefinitionColonne(ContexteColonnes(), GenreListeColonnes::Professeurs, nom))
        return;
    table->Largeurs[IndiceLargeurCourante()] = static_cast<uint32_t>(FListe->LargeurColonneNommee(nom));
    XiModifier(table);
}

void TFicheListeProfesseurs::MemoriserPositions()
{
    TDefinitionColonne* table = TableColonnes();
    if (table == nullptr)
        return;
    XiPositionGuard garde(table);
    for (int32_t i = 1; i <= FListe->NombreColonnes(); ++i) {
        const std::string nom = FListe->NomColonne(i);
        if (!ChercherDefinitionColonne(ContexteColonnes(), GenreListeColonnes::Professeurs, nom))
            continue;
        table->Position = static_cast<uint32_t>(FListe->PositionColonneNommee(nom));
        XiModifier(table);
    }
}

void TFicheListeProfesseurs::DimensionnerColonnes(const TypeTailleAffichage& tailles, TRectangleAffichage& rectangle)
{
    AppliquerTaillesColonnes(*FListe, GenreListeColonnes::Professeurs, rectangle, tailles, nullptr);
    FPanelFenetre->setGeometry(rectangle.Gauche, rectangle.Haut, std::max(0, rectangle.Droite - rectangle.Gauche),
                               std::max(0, rectangle.Bas - rectangle.Haut));
    int32_t haut = 0;
    if (!FPanelTitre->isHidden()) {
        FPanelTitre->setGeometry(0, 0, FPanelFenetre->width(), std::max(FPanelTitre->sizeHint().height(), 22));
        haut = FPanelTitre->height() + 5;
    }
    FPanelListe->setGeometry(0, haut, FPanelFenetre->width(), std::max(0, FPanelFenetre->height() - haut));
    PanelListeProfesseursPreResize();
}

void TFicheListeProfesseurs::PanelListeProfesseursPreResize()
{
    const int32_t b = FPanelListe->BorderWidth();
    const int32_t largeur = std::max(0, FPanelListe->width() - 2 * b);
    const int32_t hauteur = std::max(0, FPanelListe->height() - 2 * b);
    FCoursNonPlaces->Disposer(*FListe, b, b, largeur, hauteur - b);
}

// ---- Life in a display

void TFicheListeProfesseurs::Integrer(QWidget* hote, uint16_t drapeaux)
{
    FAvecCoursNonPlaces = (drapeaux & 8u) != 0;
    if (FAvecCoursNonPlaces)
        FCoursNonPlaces->Attacher();
    FPanelFenetre->hide();
    const uint8_t contexte = ContexteColonnes();
    // Teachers are edited in the forecast and the timetable data only.
    FListe->SetEnabled(true);
    FListe->Liste()->SetVokOptions(contexte == 1 || contexte == 3
                                       ? FListe->Liste()->VokOptions() | AvecModification | AvecCreation
                                       : FListe->Liste()->VokOptions() & ~(AvecModification | AvecCreation));
    FListe->SetAvecBoutonStat(contexte != flp::ContextePrevisionnel);
    Remplir();
    if (hote != nullptr)
        FPanelFenetre->setParent(hote);
    FPanelTitre->SetCaption(QString::fromStdString(Titre(drapeaux)));
    FPanelFenetre->show();
    FListe->InitialiserLignes(static_cast<int32_t>(NombreLignesProfesseurs(ContenuListeProfesseurs)), 0, 0);
    EcrireSelection(InfosGenre(flp::GenreProfesseurs).Selection);
}

void TFicheListeProfesseurs::Actualiser(bool etapePropre)
{
    PanelListeProfesseursPreResize();
    TypeInfosListe& infos = InfosGenre(flp::GenreProfesseurs);
    if (!ModeActualisation) {
        LireSelection(infos.Selection);
        RemplirContenuListeProfesseurs(ContenuListeProfesseurs, EtatTriListes().TriProfesseurs,
                                       SourceProfesseurs::Extraits);
        FListe->InitialiserLignes(static_cast<int32_t>(NombreLignesProfesseurs(ContenuListeProfesseurs)), 2, 0);
        EcrireSelection(infos.Selection);
    } else {
        VerifierContenuListeProfesseurs(ContenuListeProfesseurs);
        FListe->InitialiserLignes(static_cast<int32_t>(NombreLignesProfesseurs(ContenuListeProfesseurs)), 2, 0);
        EcrireSelection(infos.ASelectionner);
    }
    FAReconstruire = false;
    TransmettreSelection(etapePropre);
}

void TFicheListeProfesseurs::Vider()
{
    if (GenreCourant() != flp::GenreProfesseurs)
        return;
    LibererContenuListeProfesseurs(ContenuListeProfesseurs);
    FPanelFenetre->hide();
    FCoursNonPlaces->Detacher();
    FAvecCoursNonPlaces = false;
    FPanelFenetre->setParent(this);
}

// ---- Handlers

void TFicheListeProfesseurs::TransmettreSelection(bool actualiser)
{
    TypeInfosListe& infos = InfosGenre(flp::GenreProfesseurs);
    LireSelection(infos.Selection);
    EcrireSelection(infos.Selection);
    if (!ModeActualisation)
        CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    // A selection the user just made counts even while the second selection is empty.
    if (infos.Selection.Nombre > 0 || infos.ASelectionner.Nombre > 0) {
        const uint32_t p = infos.Selection.Nombre > 0 ? infos.Selection.Elements[0] : infos.ASelectionner.Elements[0];
        uint32_t ressource = 0, derniere = 0;
        uint8_t genre = 0, dernierGenre = 0;
        if (LocaliserElement(p, ressource, genre, derniere, dernierGenre))
            RessourceCourante() = {ressource, genre};
    }
    if (actualiser)
        if (const auto& f = CrochetsDesAffichages().ActualiserAffichageCourant)
            f(0);
}

void TFicheListeProfesseurs::ListeProfesseursSurSelection()
{
    // The shell follows the user's selection: the secondary selection is what the list selects when it is
    // refreshed in place, or made again on coming back to a display of teachers.
    TypeInfosListe& infos = InfosGenre(flp::GenreProfesseurs);
    LireSelection(infos.Selection);
    CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    TransmettreSelection(true);
    PanelListeProfesseursPreResize();
}

void TFicheListeProfesseurs::ListeProfesseursSurSuppression()
{
    // Rows dragged onto a shown timetable pane are shown there, never deleted.
    if (FListe->Liste()->SuppressionGlissee() && DeposerSelectionSurGrille())
        return;
    if (flp::EnConsultation())
        return;
    SupprimerSelectionProfesseurs();
}

void TFicheListeProfesseurs::ListeProfesseursSurTrierColonnes()
{
    if (FApplicationColonnes)
        return;
    EtatTriListes().TriProfesseurs = IndiceColonneProfesseurs(FListe->ColonneDeTri(1));
    TrierListeProfesseurs(0, true, true);
}

void TFicheListeProfesseurs::ListeProfesseursBoutonStatClick()
{
    ExecuterSousPatience(TraduireCle("EcranPriCalculEnCours"), BasculerModeStatistique);
}

void TFicheListeProfesseurs::ListeProfesseursMouseDown(Qt::MouseButton bouton, int32_t x, int32_t y)
{
    if (bouton != Qt::LeftButton)
        return;
    const TListCoord cellule = FListe->Liste()->CelluleAuPoint(x, y);
    if (cellule.Y != 0)
        return;
    const std::string nom = FListe->NomColonneVisible(cellule.X + 1);
    if (nom == "ColProfCns")
        OuvrirMenuTitreListe(*FListe, nom, false, 0);
    else if (nom == "ColProfFamille")
        OuvrirMenuTitreListe(*FListe, nom, true, GenreFamille::Professeur);
}

void InscrireFicheListeProfesseurs()
{
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFicheListeProfesseurs", [] { return std::make_unique<TFicheListeProfesseurs>(); });
}
