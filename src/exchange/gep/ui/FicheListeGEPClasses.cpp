#include "exchange/gep/ui/FicheListeGEPClasses.h"

#include "exchange/gep/WinGEP.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/ui/CadreListeGEP.h"
#include "exchange/gep/ui/GroupeDeTravailGEP.h"
#include "lists/WinAffClasse.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"

#include "controls/FormAffichageVOK.h"
#include "controls/QxSkinBouton.h"
#include "controls/QxSkinListe.h"
#include "controls/QxSkinPanel.h"
#include "controls/QxSkinPanelTitre.h"
#include "controls/VclListe.h"
#include "controls/VokStringList.h"
#include "controls/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Format.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/translation/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/WinEtablissement.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace fiche_liste_gep_classes {

constexpr uint8_t GenreClassesGEP = 3;
// The GEP workgroup's number among the workgroups: the only one where the list is edited.
constexpr uint8_t ContexteGEP = 5;
// Extracted classes of the current establishment, no parts.
constexpr uint16_t OptionsContenu = OptionsListeClasses::Extraites | OptionsListeClasses::EtablissementCourant;

constexpr const char* ColNom = "ColClasseNom";
constexpr const char* ColSeparateur = "ColClassesSeparateur";
constexpr const char* ColDivision = "ColClasseNomDivisionGEP";

std::string NomLogiciel() { return NomLogicielGestion(0); }

// The content filled while the current GEP establishment is the establishment table's current record.
uint32_t EtablissementRempli = 0;

void RemplirClassesGEP(uint8_t tri)
{
    EtablissementRempli = EtablissementGEPCourant();
    void* h = cadre::Handle(TableEtablissement);
    if (h == nullptr) {
        RemplirContenuListeClasses(ContenuListeClasses, tri, OptionsContenu);
        return;
    }
    XiPositionGuard garde(h);
    XiLireArticle(h, EtablissementGEPCourant());
    RemplirContenuListeClasses(ContenuListeClasses, tri, OptionsContenu);
}

const TGenreFicheListe Genre{
    .GenreRessource = GenreClassesGEP,
    .GenreColonnes = GenreListeColonnes::Classes,
    .ColonneTriParDefaut = ColNom,
    .Tri = [] { return EtatTriListes().TriClasses; },
    .RemplirLignes = RemplirClassesGEP,
    .MettreAJourLignes = [] { MettreAJourContenuListeClasses(ContenuListeClasses); },
    .NombreLignes = [] { return NombreLignesClasses(ContenuListeClasses); },
};

uint32_t PositionDeLigne(const TVokStringList* l, int32_t ligne)
{
    return static_cast<uint32_t>(std::max(ligne - l->FixedRows() + 1, 0));
}

bool ClasseAvecDivision(uint32_t classe)
{
    void* h = cadre::Handle(TableClasse);
    if (h == nullptr || classe == 0)
        return false;
    XiPositionGuard garde(h);
    return XiLireArticle(h, classe) && DivisionGEPClasseCourante() != 0;
}

} // namespace fiche_liste_gep_classes
namespace flgc = fiche_liste_gep_classes;

const std::vector<TColonneListeGEPClasses>& ColonnesListeGEPClasses()
{
    static const std::vector<TColonneListeGEPClasses> colonnes{
        {flgc::ColNom, {77, 77, 127, 180, 231, 240, 334, 334, 334, 334}},
        {flgc::ColSeparateur, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {flgc::ColDivision, {77, 77, 127, 180, 231, 240, 334, 334, 334, 334}},
    };
    return colonnes;
}

bool ListeClassesGEPAffichee() { return OngletGEPAffiche("CLA"); }

TFicheListeGEPClasses::TFicheListeGEPClasses(QWidget* parent) : TCustomFicheListeClasses(flgc::Genre, parent)
{
    ConstruirePanneaux({"FicheListeGEPClasses", "PanelFenetreGEPClasse", "PanelListeGEPClasses", "ListeGEPClasses",
                        "TitreListeGEPClasses"});
    FListe->SetNombreTris(1);
    FTitreLong = FTitre = Format(TraduireCle("WinArborescenceListeGEPSCONET"), {flgc::NomLogiciel()});
    FPanelTitre->SetCaption(QString::fromStdString(FTitre));
    FEtablissement = std::make_unique<TPanneauEtablissementGEP>(FPanelFenetre);
    FEtablissement->Remplir();

    auto* boutons = new TQxSkinPanel(FPanelFenetre);
    boutons->setObjectName(QStringLiteral("PanelGEPClasseBoutons"));
    FBtnCorrespondance = new TQxbsSkinButton(boutons);
    FBtnCorrespondance->setObjectName(QStringLiteral("BtnCorrespondance"));
    FBtnCorrespondance->SetCaption(QString::fromStdString(TraduireCle("FicGEPMettreCorrespondanceAvecClasse") + " " +
                                                          flgc::NomLogiciel()));
    FBtnCorrespondance->setEnabled(false);
    FBtnCorrespondance->OnClick = [this](QObject*) { BtnCorrespondanceClick(); };

    FListe->SurAccederAuPremier = [](QObject*, TListCoord cellule) {
        AccederLigneClasse(ContenuListeClasses, static_cast<uint32_t>(std::max(cellule.Y, 1)));
        return false;
    };
    FListe->SurAvancer = FListe->SurAccederAuPremier;
    FListe->SurSauverPointeurs = [this](QObject*) {
        FGardePointeurs = std::make_unique<GardePointeursClasses>();
        if (ContenuListeClasses.Lignes != nullptr)
            XiEmpiler(ContenuListeClasses.Lignes);
    };
    FListe->SurRestaurerPointeurs = [this](QObject*) {
        if (ContenuListeClasses.Lignes != nullptr)
            XiDepiler(ContenuListeClasses.Lignes);
        FGardePointeurs.reset();
    };
    FListe->SurParseur = [](QObject*, const std::string& texte) { return static_cast<int32_t>(ChercherLigneClasse(texte)); };
    FListe->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne&, int32_t&) {
        return HintListeClasses(*FListe, static_cast<int32_t>(colonne), ligne);
    };
    FListe->SurRequeteModification = [](QObject*, TListCoord) { return true; };
    FListe->SurSelection = [this](QObject*) { PublierSelectionClasses(); };
    FListe->SurAfficherInfos = [this](QObject*) { ListeGEPClassesSurAfficherInfos(); };
    FListe->SurTrierColonnes = [this](QObject*, TypeTrisChanges) {
        if (!FApplicationColonnes)
            ListeGEPClassesSurTrierColonnes();
    };
    FListe->SurContinuerEdition = [](TVokCustomList* liste, TListCoord cellule, TypeToucheDeValidation touche,
                                     TListCoord& suivant) { ContinuerEditionClasses(liste, cellule, touche, suivant); };
    FListe->SurTerminerEdition = [](TVokCustomList*) { TerminerEditionClasses(); };
    FPanelFenetre->hide();
}

TFicheListeGEPClasses::~TFicheListeGEPClasses() = default;

// ---- Columns

void TFicheListeGEPClasses::DeclarerColonnes()
{
    FListe->SupprimerColonnes();
    const TRoutineDessinColonne titre = TitreListeGEP(
        flgc::ColSeparateur, {TraduireCle("FicGepTitreListeClassesVok"),
                              TraduireCle("FicGepTitreListeClasses") + " " + flgc::NomLogiciel(),
                              TraduireCle("FicGepTitreListeNomRessource"), "", ""});
    FListe->AjouterColonne(flgc::ColNom, 0, titre, nullptr, RoutineCelluleClasse(ColonneClasse::Nom),
                           nullptr, "");
    FListe->AjouterColonne(
        flgc::ColSeparateur, 0, titre, nullptr,
        [](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) { DessinerSeparateurGEP(l, rect); },
        nullptr, "");
    const auto saisie = [this](TVokStringList* l, int32_t, int32_t ligne, TypeToucheDeValidation&, bool&) {
        if (AccederLigneClasse(ContenuListeClasses, flgc::PositionDeLigne(l, ligne)))
            MettreEnCorrespondance();
    };
    FListe->AjouterColonne(flgc::ColDivision, 0, titre, nullptr,
                           CelluleBlancheGEP(RoutineCelluleClasse(IndiceColonneClasses(flgc::ColDivision))), saisie, "");
    FListe->Liste()->AffecterFusion(flgc::ColNom, 0, 1);
    FListe->Liste()->AffecterFusion(flgc::ColDivision, 0, 2);
}

void TFicheListeGEPClasses::Remplir()
{
    const bool visible = !FListe->isHidden();
    FListe->hide();
    DeclarerColonnes();
    FListe->SetRowCount(2);
    FListe->Liste()->SetFixedRows(2);
    FListe->Liste()->SetDefaultRowHeight(19);
    FListe->Liste()->SetVokOptions(ContexteColonnes() == flgc::ContexteGEP ? AvecModification : TVokOptions{});
    std::vector<std::array<uint32_t, 10>> largeurs;
    for (const TColonneListeGEPClasses& c : ColonnesListeGEPClasses())
        largeurs.push_back(c.Largeurs);
    RedefinirTaillesColonnes(*FListe, FGenre.GenreColonnes, largeurs);
    FGenre.RemplirLignes(FGenre.Tri());
    AppliquerColonnes();
    FListe->setVisible(visible);
}

void TFicheListeGEPClasses::AppliquerColonnes()
{
    // The shared sort column shows when it is one of ours; the name stands for it otherwise.
    const uint8_t tri = EtatTriListes().TriClasses;
    std::string colonne = flgc::ColNom;
    for (const TColonneListeGEPClasses& c : ColonnesListeGEPClasses())
        if (c.Nom != std::string_view(flgc::ColSeparateur) && tri != 0 && IndiceColonneClasses(c.Nom) == tri)
            colonne = c.Nom;
    FApplicationColonnes = true;
    FListe->AffecterColonneDeTri(1, colonne);
    FApplicationColonnes = false;
}

void TFicheListeGEPClasses::Disposer()
{
    const int32_t largeur = FPanelFenetre->width();
    int32_t haut = DisposerTitre(3);
    haut += FEtablissement->Disposer(haut, largeur, 3);
    const int32_t hauteurBoutons = 45;
    const int32_t basBoutons = std::max(haut, FPanelFenetre->height() - 3);
    QWidget* boutons = FBtnCorrespondance->parentWidget();
    boutons->setGeometry(0, std::max(haut, basBoutons - hauteurBoutons), largeur, hauteurBoutons);
    const int32_t hauteurBouton = std::min(hauteurBoutons, std::max(FBtnCorrespondance->sizeHint().height(), 24));
    FBtnCorrespondance->setGeometry(3, hauteurBoutons - hauteurBouton, std::max(0, largeur - 6), hauteurBouton);
    FPanelListe->setGeometry(0, haut, largeur, std::max(0, boutons->y() - 3 - haut));
    DisposerListe(0);
}

// ---- Life in a display

void TFicheListeGEPClasses::Integrer(QWidget* hote, uint16_t drapeaux)
{
    FPanelFenetre->hide();
    FEtablissement->Remplir();
    Remplir();
    MontrerDans(hote, Titre(drapeaux));
    FListe->InitialiserLignes(static_cast<int32_t>(FGenre.NombreLignes()), 0, 0);
    EcrireSelection(InfosGenre(flgc::GenreClassesGEP).Selection);
}

void TFicheListeGEPClasses::Actualiser(bool etapePropre)
{
    TypeInfosListe& infos = InfosGenre(flgc::GenreClassesGEP);
    FEtablissement->Remplir();
    // Another establishment chosen meanwhile: its rows, whatever the refresh.
    if (!ModeActualisation || flgc::EtablissementRempli != EtablissementGEPCourant()) {
        LireSelection(infos.Selection);
        FGenre.RemplirLignes(FGenre.Tri());
        FListe->InitialiserLignes(static_cast<int32_t>(FGenre.NombreLignes()), 2, 0);
        EcrireSelection(infos.Selection);
    } else {
        // The content stays; the rows of classes gone meanwhile go.
        FGenre.MettreAJourLignes();
        FListe->InitialiserLignes(static_cast<int32_t>(FGenre.NombreLignes()), 2, 0);
        EcrireSelection(infos.ASelectionner);
    }
    if (etapePropre)
        PublierSelectionClasses();
    ListeGEPClassesSurAfficherInfos();
    Disposer();
}

void TFicheListeGEPClasses::Vider()
{
    if (GenreCourant() != flgc::GenreClassesGEP)
        return;
    LibererContenuListeClasses(ContenuListeClasses);
    FPanelFenetre->hide();
    Reprendre();
}

// ---- Handlers

void TFicheListeGEPClasses::PublierSelectionClasses()
{
    TypeInfosListe& infos = InfosGenre(flgc::GenreClassesGEP);
    LireSelection(infos.Selection);
    EcrireSelection(infos.Selection);
    if (!ModeActualisation)
        CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    if (infos.ASelectionner.Nombre > 0) {
        const uint32_t c = infos.Selection.Nombre > 0 ? infos.Selection.Elements[0] : infos.ASelectionner.Elements[0];
        RessourceCourante() = {c & 0xFFFF, 2};
    } else {
        RessourceCourante() = {0, 0};
    }
    ListeGEPClassesSurAfficherInfos();
}

void TFicheListeGEPClasses::ListeGEPClassesSurAfficherInfos()
{
    if (ContenuListeClasses.Lignes == nullptr)
        return;
    // Counted here: the shared counters read the window the class genre shows, which may be another.
    const int32_t total = static_cast<int32_t>(NombreDeClasses()) - 1;
    const int32_t affiches = static_cast<int32_t>(ClassesAffichees(ContenuListeClasses).size());
    const int32_t choisis = FListe->NombreLignesSelectionnees();
    FListe->LibelleExtraction().SetCaption(QStringLiteral("%1 / %2").arg(affiches).arg(total));
    FBtnCorrespondance->setEnabled(choisis == 1);
    TListeCardinaux selection;
    LireSelection(selection);
    uint32_t classe = 0;
    for (uint32_t i = 0; i < selection.Nombre && classe == 0; ++i)
        if (PositionElementClasses(ContenuListeClasses, selection.Elements[i]) != 0)
            classe = selection.Elements[i] & 0xFFFF;
    LibererListeCardinaux(selection);
    if (classe == 0)
        return;
    FBtnCorrespondance->SetCaption(QString::fromStdString(
        TraduireCle(flgc::ClasseAvecDivision(classe) ? "FicListeGEPClasseMettreAJourCorrespondance"
                                                     : "FicGEPMettreCorrespondanceAvecClasse") +
        " " + flgc::NomLogiciel()));
}

void TFicheListeGEPClasses::ListeGEPClassesSurTrierColonnes()
{
    const std::string colonne = FListe->ColonneDeTri(1);
    if (colonne == flgc::ColSeparateur) {
        AppliquerColonnes();
        return;
    }
    const uint8_t indice = IndiceColonneClasses(colonne);
    if (indice == 0)
        return;
    EtatTriListes().TriClasses = indice;
    TrierListeClasses(0, true, true);
    FListe->Liste()->update();
}

void TFicheListeGEPClasses::MettreEnCorrespondance()
{
    void* h = cadre::Handle(TableClasse);
    if (h == nullptr)
        return;
    if (!CorrespondanceClasse(EtablissementGEPCourant(), XiNumeroCourant(h)))
        return;
    // A sort on the division puts the class where its new division goes.
    if (FListe->ColonneDeTri(1) == flgc::ColDivision)
        EtatTriListes().TriClassesEnAttente = true;
}

void TFicheListeGEPClasses::BtnCorrespondanceClick()
{
    PublierSelectionClasses();
    TListeCardinaux selection;
    LireSelection(selection);
    const uint32_t classe = selection.Nombre > 0 ? selection.Elements[0] & 0xFFFF : 0;
    LibererListeCardinaux(selection);
    void* h = cadre::Handle(TableClasse);
    if (classe == 0 || h == nullptr || !XiLireArticle(h, classe))
        return;
    MettreEnCorrespondance();
    if (EtatTriListes().TriClassesEnAttente)
        TrierListeClasses(0, true, true);
    FListe->Liste()->update();
    ListeGEPClassesSurAfficherInfos();
}

void InscrireFicheListeGEPClasses()
{
    VOK_UNITE_INSCRITE();
    CrochetsDeLaListeClasses().ListeClassesGEPAffichee = ListeClassesGEPAffichee;
    InscrireClasseAffichage("TFicheListeGEPClasses", [] { return std::make_unique<TFicheListeGEPClasses>(); });
}
