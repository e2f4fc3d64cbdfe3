#include "lists/ui/FicheListeVSProfesseurs.h"

#include "lists/WinAffProfesseur.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/ColonnesVSProfesseurs.h"

#include "controls/QxSkinListe.h"
#include "controls/QxSkinPanel.h"
#include "controls/QxSkinPanelTitre.h"
#include "controls/VokStringList.h"
#include "controls/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/translation/Dictionnaire.h"

#include <QtWidgets/QLabel>

#include <algorithm>
#include <string_view>
#include <vector>

namespace fiche_liste_vs_professeurs {

constexpr uint8_t GenreProfesseurs = 2;
constexpr uint8_t ContexteServices = 4;

// The head of the services order; the rest of the name table follows.
constexpr std::string_view Tete[] = {
    "ColProfBidon",        "ColProfCiv",          "ColProfNom",             "ColProfPrenom",
    "ColProfCodeGrade",    "ColProfDateGrade",    "ColProfEchelonGrade",    "ColProfDateEchelon",
    "ColProfDisci",        "ColProfModAffectatuin", "ColProfDateAffectation", "ColProfModService",
    "ColProfDateInspection", "ColProfApp",        "ColProfAHE",             "ColProfDecharge",
    "ColProfFonction",     "ColProfSta",          "ColProfNatureSupport",   "ColProfSupport",
};

bool ModeConsultationVS() { return cadre::ModeConsultation(); }

} // namespace fiche_liste_vs_professeurs
namespace flvs = fiche_liste_vs_professeurs;

void PositionnerColonnesVSProfesseurs()
{
    TDefinitionColonne* table = TableColonnes();
    if (table == nullptr)
        return;
    XiPositionGuard garde(table);
    const auto& noms = NomsColonnes(GenreListeColonnes::Professeurs);
    std::vector<bool> places(noms.size(), false);
    std::vector<std::string_view> ordre;
    const auto ajouter = [&](std::string_view nom) {
        const auto it = std::find(noms.begin(), noms.end(), nom);
        if (it == noms.end() || places[size_t(it - noms.begin())])
            return;
        places[size_t(it - noms.begin())] = true;
        ordre.push_back(nom);
    };
    for (std::string_view nom : flvs::Tete)
        ajouter(nom);
    for (size_t i = 4; i <= 32 && i < noms.size(); ++i)
        ajouter(noms[i]);
    // The columns the order leaves out come after, so that no two share a position.
    for (size_t i = 0; i < noms.size(); ++i)
        ajouter(noms[i]);
    uint32_t position = 0;
    for (std::string_view nom : ordre)
        if (ChercherDefinitionColonne(flvs::ContexteServices, GenreListeColonnes::Professeurs, nom)) {
            table->Position = position++;
            XiModifier(table);
        }
}

TFicheListeVSProfesseurs::TFicheListeVSProfesseurs(QWidget* parent) : TCustomFicheListeProfesseurs(parent)
{
    setObjectName(QStringLiteral("FicheListeVSProfesseurs"));
    FPanelFenetre = new TQxSkinPanel(this);
    FPanelFenetre->setObjectName(QStringLiteral("PanelFenetreVSProfesseurs"));
    FPanelFenetre->SetBevelInner(TBevelCut::bvNone);
    FPanelFenetre->SetBevelOuter(TBevelCut::bvNone);
    FPanelListe = new TQxSkinPanel(FPanelFenetre);
    FPanelListe->setObjectName(QStringLiteral("PanelListeVSProfesseurs"));
    FListe = new TQxSkinListe(FPanelListe);
    FListe->setObjectName(QStringLiteral("ListeVSProfesseurs"));
    FPanelTitre = new TQxSkinPanelTitre(FPanelFenetre);
    FPanelTitre->SetCaption(QStringLiteral("VSProfesseur"));

    FListe->SetNombreTris(1);
    FListe->SetAvecBoutonCle(true);
    FTitreLong = TraduireCle("FicListeProfesseurTitreLong");
    FTitre = TraduireCle("FicListeProfesseurTitre");
    FPanelTitre->SetCaption(QString::fromStdString(FTitre));

    FListe->SurAccederAuPremier = [](QObject*, TListCoord cellule) {
        AccederProfesseurDeLigne(ContenuListeProfesseurs,
                                 static_cast<uint32_t>(std::max(cellule.Y, 1)));
        return false;
    };
    FListe->SurAvancer = FListe->SurAccederAuPremier;
    FListe->SurSauverPointeurs = [this](QObject*) { FGardePointeurs = std::make_unique<GardePointeursProfesseurs>(); };
    FListe->SurRestaurerPointeurs = [this](QObject*) { FGardePointeurs.reset(); };
    FListe->SurParseur = [](QObject*, const std::string& texte) {
        return static_cast<int32_t>(PositionTexteListeProfesseurs(texte));
    };
    FListe->SurRequeteCreation = [this](QObject*, TListCoord) { return ListeProfesseursSurRequeteEdition(); };
    FListe->SurRequeteModification = FListe->SurRequeteCreation;
    FListe->SurSelection = [this](QObject*) { ListeVSProfesseursSurSelection(); };
    FListe->SurSuppression = [this](QObject*) { ListeVSProfesseursSurSuppression(); };
    FListe->SurTrierColonnes = [this](QObject*, TypeTrisChanges) { ListeVSProfesseursSurTrierColonnes(); };
    FListe->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne&, int32_t&) {
        return HintListeProfesseurs(*FListe, static_cast<int32_t>(colonne), ligne);
    };
    FListe->SurContinuerEdition = [this](TVokCustomList* liste, TListCoord cellule, TypeToucheDeValidation touche,
                                         TListCoord& suivant) {
        FSaisieEnchainee = true;
        // The date editors then open on the last date entered.
        EditionContinueVSProfesseurs() = true;
        ContinuerEditionProfesseurs(liste, cellule, touche, suivant);
    };
    FListe->SurTerminerEdition = [this](TVokCustomList*) {
        FSaisieEnchainee = false;
        EditionContinueVSProfesseurs() = false;
        if (EtatTriListes().TriProfesseursEnAttente)
            TrierListeProfesseurs(0, true, true);
    };
    MontrerCompteurs(*FListe);
    FListe->SurAfficherInfos = [this](QObject*) {
        int32_t total = 0, affiches = 0, choisis = 0;
        Compteurs(total, affiches, choisis);
        FListe->LibelleExtraction().SetCaption(QStringLiteral("%1 / %2").arg(affiches).arg(total));
    };
    FListe->SurTailleColonneChangee = [this](QObject*, int32_t) { MemoriserColonnes(); };
    FListe->OnColumnMoved = [this](QObject*, int32_t, int32_t) { MemoriserColonnes(); };
    FPanelFenetre->hide();
}

TFicheListeVSProfesseurs::~TFicheListeVSProfesseurs() = default;

// ---- Columns

void TFicheListeVSProfesseurs::DeclarerColonnes()
{
    DeclarerColonnesProfesseurs(*FListe, VueProfesseurs::Services,
                                [](uint8_t indice, const TVueColonne& vue, TDeclarationColonneProfesseur& d) {
        if (vue.Mode == TVueColonne::Substitut) {
            d.Titre = nullptr;
            d.Conseil.clear();
            return;
        }
        if (indice < ColonneVSProfesseur::CodeGrade || indice > ColonneVSProfesseur::Support)
            return;
        // The service-sheet columns: the two-row header and their editors on the row's teacher.
        d.Titre = [](TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
            DessinerEnteteColonneVS(l, colonne, ligne, rect);
        };
        d.Saisie = [indice](TVokStringList* l, int32_t colonne, int32_t ligne, TypeToucheDeValidation& finale,
                            bool& continuer) {
            continuer = false;
            if (!AccederProfesseurDeLigne(ContenuListeProfesseurs,
                                          static_cast<uint32_t>(std::max(ligne - l->FixedRows() + 1, 0))))
                return;
            SaisirColonneVSProfesseurs(indice, l, colonne, ligne, finale, continuer);
        };
    });
    // The grade with the echelon, and the assignment with its date, under one title each.
    for (std::string_view nom : {"ColProfCodeGrade", "ColProfDateGrade", "ColProfEchelonGrade", "ColProfDateEchelon"})
        FListe->Liste()->AffecterFusion(std::string(nom), 0, 1);
    for (std::string_view nom : {"ColProfModAffectatuin", "ColProfDateAffectation"})
        FListe->Liste()->AffecterFusion(std::string(nom), 0, 2);
}

void TFicheListeVSProfesseurs::Remplir()
{
    const bool visible = !FListe->isHidden();
    FListe->hide();
    DeclarerColonnes();
    FListe->SetRowCount(2);
    FListe->Liste()->SetFixedRows(2);
    // Never a creation row: teachers are created in the timetable workgroup's list.
    FListe->Liste()->SetVokOptions(AvecMultiSelec | AvecSuppression | AvecModification);
    RemplirContenuListeProfesseurs(ContenuListeProfesseurs, EtatTriListes().TriProfesseurs, SourceProfesseurs::Extraits);
    AppliquerColonnes();
    FListe->setVisible(visible);
}

void TFicheListeVSProfesseurs::AppliquerColonnes()
{
    TDefinitionColonne* table = TableColonnes();
    if (table == nullptr)
        return;
    AppliquerDefinitionsColonnes(*FListe, GenreListeColonnes::Professeurs, 0);
    const std::string tri(NomColonneDIndice(GenreListeColonnes::Professeurs, EtatTriListes().TriProfesseurs));
    FListe->AffecterColonneDeTri(1, FListe->ColonneEstAffichee(tri) ? tri : std::string("ColProfNom"));
}

void TFicheListeVSProfesseurs::MemoriserColonnes()
{
    MemoriserDefinitionsColonnes(*FListe, GenreListeColonnes::Professeurs);
}

void TFicheListeVSProfesseurs::DimensionnerColonnes(const TypeTailleAffichage& tailles, TRectangleAffichage& rectangle)
{
    AppliquerTaillesColonnes(*FListe, GenreListeColonnes::Professeurs, rectangle, tailles, nullptr);
    FPanelFenetre->setGeometry(rectangle.Gauche, rectangle.Haut, std::max(0, rectangle.Droite - rectangle.Gauche),
                               std::max(0, rectangle.Bas - rectangle.Haut));
    Disposer();
}

void TFicheListeVSProfesseurs::Disposer()
{
    int32_t haut = 0;
    if (!FPanelTitre->isHidden()) {
        FPanelTitre->setGeometry(0, 0, FPanelFenetre->width(), std::max(FPanelTitre->sizeHint().height(), 22));
        haut = FPanelTitre->height() + 5;
    }
    FPanelListe->setGeometry(0, haut, FPanelFenetre->width(), std::max(0, FPanelFenetre->height() - haut));
    const int32_t b = FPanelListe->BorderWidth();
    FListe->setGeometry(b, b, std::max(0, FPanelListe->width() - 2 * b),
                        std::max(0, FPanelListe->height() - 2 * b - 4));
}

// ---- Life in a display

void TFicheListeVSProfesseurs::Integrer(QWidget* hote, uint16_t drapeaux)
{
    FPanelFenetre->hide();
    FListe->SetEnabled(ContexteColonnes() == flvs::ContexteServices);
    Remplir();
    FTriGarde = EtatTriListes().TriProfesseurs;
    FIntegree = true;
    FListe->AffecterColonneDeTri(1, "ColProfNom");
    TrierListeProfesseurs(0, true, false);
    if (hote != nullptr)
        FPanelFenetre->setParent(hote);
    FPanelTitre->SetCaption(QString::fromStdString(Titre(drapeaux)));
    FPanelFenetre->show();
    FListe->InitialiserLignes(static_cast<int32_t>(NombreLignesProfesseurs(ContenuListeProfesseurs)), 0, 0);
    EcrireSelection(InfosGenre(flvs::GenreProfesseurs).Selection);
}

void TFicheListeVSProfesseurs::Actualiser(bool etapePropre)
{
    TypeInfosListe& infos = InfosGenre(flvs::GenreProfesseurs);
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
    if (etapePropre)
        RemisEnSelection(!ModeActualisation);
}

void TFicheListeVSProfesseurs::Vider()
{
    if (GenreCourant() != flvs::GenreProfesseurs)
        return;
    LibererContenuListeProfesseurs(ContenuListeProfesseurs);
    FPanelFenetre->hide();
    // The timetable workgroup's teacher list finds its own sort column again.
    if (FIntegree)
        EtatTriListes().TriProfesseurs = FTriGarde;
    FIntegree = false;
    FPanelFenetre->setParent(this);
}

// ---- Handlers

void TFicheListeVSProfesseurs::RemisEnSelection(bool complet)
{
    TypeInfosListe& infos = InfosGenre(flvs::GenreProfesseurs);
    LireSelection(infos.Selection);
    EcrireSelection(infos.Selection);
    if (complet)
        CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    if (infos.ASelectionner.Nombre > 0) {
        const uint32_t p = infos.Selection.Nombre > 0 ? infos.Selection.Elements[0] : infos.ASelectionner.Elements[0];
        RessourceCourante() = {p, 0};
    }
    if (const auto& actualiser = CrochetsDesAffichages().ActualiserAffichageCourant)
        actualiser(0);
}

void TFicheListeVSProfesseurs::ListeVSProfesseursSurSelection() { RemisEnSelection(false); }

bool TFicheListeVSProfesseurs::ListeProfesseursSurRequeteEdition() { return !flvs::ModeConsultationVS(); }

void TFicheListeVSProfesseurs::ListeVSProfesseursSurSuppression()
{
    if (flvs::ModeConsultationVS())
        return;
    SupprimerSelectionProfesseurs();
}

void TFicheListeVSProfesseurs::ListeVSProfesseursSurTrierColonnes()
{
    EtatTriListes().TriProfesseurs = IndiceColonneProfesseurs(FListe->ColonneDeTri(1));
    TrierListeProfesseurs(0, true, true);
    FListe->Liste()->update();
    if (const auto& actualiser = CrochetsDesAffichages().ActualiserAffichageCourant)
        actualiser(0);
}

void InscrireFicheListeVSProfesseurs()
{
    VOK_UNITE_INSCRITE();
    CrochetsDesColonnes().OrdreListeVieScolaire = PositionnerColonnesVSProfesseurs;
    InscrireClasseAffichage("TFicheListeVSProfesseurs", [] { return std::make_unique<TFicheListeVSProfesseurs>(); });
}
