#include "exchange/gep/ui/FicheListeGEPProfesseurs.h"

#include "exchange/gep/WinGEP.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/ui/CadreListeGEP.h"
#include "exchange/gep/ui/GroupeDeTravailGEP.h"
#include "lists/WinAffProfesseur.h"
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
#include "controls/gfx/DessinCellule.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Crochets.h"
#include "framework/translation/Dictionnaire.h"
#include "model/records/Professeurs.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>
#include <string_view>

namespace fiche_liste_gep_professeurs {

constexpr uint8_t GenreProfesseursGEP = 2;
// The GEP workgroup's number among the workgroups: the only one where the list is edited.
constexpr uint8_t ContexteGEP = 5;

constexpr const char* ColNom = "ColProfNomEtPrenom";
constexpr const char* ColSeparateur = "ColProfSeparateur";
constexpr const char* ColNomGEP = "ColProfNomProfesseurGEP";
constexpr const char* ColPrenomGEP = "ColProfPrenomProfesseurGEP";

std::string NomLogiciel() { return NomLogicielGestion(0); }

uint32_t ProfesseurDeLigne(const TVokStringList* l, int32_t ligne)
{
    return ProfesseurALaPosition(ContenuListeProfesseurs, static_cast<uint32_t>(std::max(ligne - l->FixedRows() + 1, 0)));
}

} // namespace fiche_liste_gep_professeurs
namespace flgp = fiche_liste_gep_professeurs;

std::string NomProfesseurGEPDuProfesseur(uint32_t professeur, bool prenom)
{
    if (professeur == 0)
        return {};
    const uint32_t gep = ProfesseurGEPDuProfesseur(professeur, EtablissementGEPCourant());
    if (gep == 0)
        return {};
    void* h = cadre::Handle(TableProfesseurGEP);
    if (h == nullptr)
        return {};
    XiPositionGuard garde(h);
    return prenom ? PrenomProfesseurGEP(gep) : NomProfesseurGEP(gep);
}

const std::vector<TColonneListeGEPProfesseurs>& ColonnesListeGEPProfesseurs()
{
    static const std::vector<TColonneListeGEPProfesseurs> colonnes{
        {flgp::ColNom, {110, 145, 165, 220, 257, 294, 331, 331, 331, 331}},
        {flgp::ColSeparateur, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {flgp::ColNomGEP, {70, 85, 115, 150, 182, 214, 256, 256, 256, 256}},
        {flgp::ColPrenomGEP, {70, 85, 115, 150, 182, 214, 256, 256, 256, 256}},
    };
    return colonnes;
}

TFicheListeGEPProfesseurs::TFicheListeGEPProfesseurs(QWidget* parent) : TCustomFicheListeProfesseurs(parent)
{
    ConstruirePanneaux({"FicheListeGEPProfesseurs", "PanelFenetreGEPProfesseur", "PanelListeGEPProfesseurs",
                        "ListeGEPProfesseurs", "TitreListeGEPProfesseurs"});
    FListe->SetNombreTris(1);
    FTitreLong = FTitre = TraduireCleFormat("WinArborescenceListeGEPSCONET", {flgp::NomLogiciel()});
    FPanelTitre->SetCaption(QString::fromStdString(FTitre));
    FEtablissement = std::make_unique<TPanneauEtablissementGEP>(FPanelFenetre);
    FEtablissement->Remplir();

    auto* boutons = new TQxSkinPanel(FPanelFenetre);
    boutons->setObjectName(QStringLiteral("PanelGEPProfesseurBoutons"));
    FBtnCorrespondance = new TQxbsSkinButton(boutons);
    FBtnCorrespondance->setObjectName(QStringLiteral("BtnCorrespondance"));
    // Across the window: a new caption must not narrow the button.
    FBtnCorrespondance->SetCharteGraphique(false);
    FBtnCorrespondance->SetCaption(QString::fromStdString(TraduireCle("FicGEPMettreCorrespondanceAvecProf") + " " +
                                                          flgp::NomLogiciel()));
    FBtnCorrespondance->setEnabled(false);
    FBtnCorrespondance->OnClick = [this](QObject*) { BtnCorrespondanceClick(); };

    BrancherListeProfesseurs();
    FListe->SurRequeteModification = [](QObject*, TListCoord) { return true; };
    FListe->SurSelection = [this](QObject*) { PublierSelectionProfesseurs(); };
    FListe->SurAfficherInfos = [this](QObject*) { ListeGEPProfesseursSurAfficherInfos(); };
    FListe->SurTrierColonnes = [this](QObject*, TypeTrisChanges) {
        if (!FApplicationColonnes)
            ListeGEPProfesseursSurTrierColonnes();
    };
    FListe->SurContinuerEdition = [](TVokCustomList* liste, TListCoord cellule, TypeToucheDeValidation touche,
                                     TListCoord& suivant) { ContinuerEditionProfesseurs(liste, cellule, touche, suivant); };
    FListe->SurTerminerEdition = [this](TVokCustomList*) {
        if (EtatTriListes().TriProfesseursEnAttente)
            TrierListeProfesseurs(0, true, true);
        ListeGEPProfesseursSurAfficherInfos();
    };
    FPanelFenetre->hide();
}

TFicheListeGEPProfesseurs::~TFicheListeGEPProfesseurs() = default;

// ---- Columns

void TFicheListeGEPProfesseurs::DeclarerColonnes()
{
    FListe->SupprimerColonnes();
    const TRoutineDessinColonne titre =
        TitreListeGEP(flgp::ColSeparateur, {TraduireCle("FicGepTitreListeProfesseursVok"),
                                            TraduireCle("FicGepTitreListeProfesseurs") + " " + flgp::NomLogiciel(),
                                            TraduireCle("FicGepTitreListeNomRessource"), flgp::ColPrenomGEP,
                                            TraduireCle("FicGepTitreListePrenomRessource")});
    FListe->AjouterColonne(flgp::ColNom, 0, titre, nullptr,
                           RoutineCelluleProfesseur(IndiceColonneProfesseurs(flgp::ColNom)), nullptr, "");
    FListe->AjouterColonne(
        flgp::ColSeparateur, 0, titre, nullptr,
        [](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) { DessinerSeparateurGEP(l, rect); },
        nullptr, "");
    for (const bool prenom : {false, true}) {
        // The GEP side stands out: white cells, black text, selected or not.
        const auto cellule = [prenom](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            QPainter* p = l->Canvas();
            if (p == nullptr)
                return;
            const std::string texte = NomProfesseurGEPDuProfesseur(flgp::ProfesseurDeLigne(l, ligne), prenom);
            p->save();
            p->setBrush(QColor(Qt::white));
            p->setPen(QColor(Qt::black));
            DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(texte), DT_LEFT | DT_SINGLELINE);
            p->restore();
        };
        const auto saisie = [this](TVokStringList* l, int32_t, int32_t ligne, TypeToucheDeValidation&, bool&) {
            if (AccederProfesseurDeLigne(ContenuListeProfesseurs,
                                         static_cast<uint32_t>(std::max(ligne - l->FixedRows() + 1, 0))))
                MettreEnCorrespondance();
        };
        FListe->AjouterColonne(prenom ? flgp::ColPrenomGEP : flgp::ColNomGEP, 0, titre, nullptr, cellule, saisie, "");
    }
    FListe->Liste()->AffecterFusion(flgp::ColNom, 0, 1);
    FListe->Liste()->AffecterFusion(flgp::ColNomGEP, 0, 2);
    FListe->Liste()->AffecterFusion(flgp::ColPrenomGEP, 0, 2);
}

void TFicheListeGEPProfesseurs::Remplir()
{
    const bool visible = !FListe->isHidden();
    FListe->hide();
    DeclarerColonnes();
    FListe->SetRowCount(2);
    FListe->Liste()->SetFixedRows(2);
    FListe->Liste()->SetDefaultRowHeight(19);
    // The match cell stays shown while the selector is open.
    FListe->Liste()->SetViderAvantEdition(false);
    FListe->Liste()->SetVokOptions(AvecModification);
    std::vector<std::array<uint32_t, 10>> largeurs;
    for (const TColonneListeGEPProfesseurs& c : ColonnesListeGEPProfesseurs())
        largeurs.push_back(c.Largeurs);
    RedefinirTaillesColonnes(*FListe, FGenre.GenreColonnes, largeurs);
    FGenre.RemplirLignes(FGenre.Tri());
    AppliquerColonnes();
    FListe->setVisible(visible);
}

void TFicheListeGEPProfesseurs::AppliquerColonnes()
{
    // The shared sort column shows when it is one of ours; the name stands for it otherwise.
    const uint8_t tri = EtatTriListes().TriProfesseurs;
    std::string colonne = flgp::ColNom;
    for (const TColonneListeGEPProfesseurs& c : ColonnesListeGEPProfesseurs())
        if (c.Nom != std::string_view(flgp::ColSeparateur) && IndiceColonneProfesseurs(c.Nom) == tri && tri != 0)
            colonne = c.Nom;
    FApplicationColonnes = true;
    FListe->AffecterColonneDeTri(1, colonne);
    FApplicationColonnes = false;
}

void TFicheListeGEPProfesseurs::Disposer()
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

void TFicheListeGEPProfesseurs::Integrer(QWidget* hote, uint16_t drapeaux)
{
    FPanelFenetre->hide();
    FEtablissement->Remplir();
    FListe->SetEnabled(ContexteColonnes() == flgp::ContexteGEP);
    Remplir();
    MontrerDans(hote, Titre(drapeaux));
    FListe->InitialiserLignes(static_cast<int32_t>(FGenre.NombreLignes()), 0, 0);
    EcrireSelection(InfosGenre(flgp::GenreProfesseursGEP).Selection);
}

void TFicheListeGEPProfesseurs::Actualiser(bool etapePropre)
{
    TypeInfosListe& infos = InfosGenre(flgp::GenreProfesseursGEP);
    FEtablissement->Remplir();
    if (!ModeActualisation) {
        LireSelection(infos.Selection);
        FGenre.RemplirLignes(FGenre.Tri());
        FListe->InitialiserLignes(static_cast<int32_t>(FGenre.NombreLignes()), 2, 0);
        EcrireSelection(infos.Selection);
    } else {
        // The content stays; the rows of teachers deleted meanwhile go.
        FGenre.MettreAJourLignes();
        FListe->InitialiserLignes(static_cast<int32_t>(FGenre.NombreLignes()), 2, 0);
        EcrireSelection(infos.ASelectionner);
    }
    if (etapePropre)
        PublierSelectionProfesseurs();
    ListeGEPProfesseursSurAfficherInfos();
}

void TFicheListeGEPProfesseurs::Vider()
{
    if (GenreCourant() != flgp::GenreProfesseursGEP)
        return;
    LibererContenuListeProfesseurs(ContenuListeProfesseurs);
    FPanelFenetre->hide();
    Reprendre();
}

// ---- Handlers

uint32_t TFicheListeGEPProfesseurs::PremierSelectionne()
{
    TListeCardinaux selection;
    LireSelection(selection);
    const uint32_t premier = selection.Nombre > 0 ? selection.Elements[0] : 0;
    LibererListeCardinaux(selection);
    return premier;
}

void TFicheListeGEPProfesseurs::PublierSelectionProfesseurs()
{
    TypeInfosListe& infos = InfosGenre(flgp::GenreProfesseursGEP);
    LireSelection(infos.Selection);
    EcrireSelection(infos.Selection);
    if (!ModeActualisation)
        CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    if (infos.ASelectionner.Nombre > 0) {
        const uint32_t p = infos.Selection.Nombre > 0 ? infos.Selection.Elements[0] : infos.ASelectionner.Elements[0];
        RessourceCourante() = {p, 0};
    } else {
        RessourceCourante() = {0, 0};
    }
    ListeGEPProfesseursSurAfficherInfos();
}

void TFicheListeGEPProfesseurs::ListeGEPProfesseursSurAfficherInfos()
{
    if (ContenuListeProfesseurs.Lignes == nullptr)
        return;
    int32_t total = 0, affiches = 0, choisis = 0;
    Compteurs(total, affiches, choisis);
    FListe->LibelleExtraction().SetCaption(QStringLiteral("%1 / %2").arg(affiches).arg(total));
    FBtnCorrespondance->setEnabled(choisis == 1);
    if (choisis != 1)
        return;
    const uint32_t professeur = PremierSelectionne();
    if (professeur == 0)
        return;
    const bool lie = ProfesseurGEPDuProfesseur(professeur, EtablissementGEPCourant()) != 0;
    FBtnCorrespondance->SetCaption(QString::fromStdString(
        TraduireCle(lie ? "FicListeGEPProfesseurMettreAJourCorrespondance" : "FicGEPMettreCorrespondanceAvecProf") +
        " " + flgp::NomLogiciel()));
}

void TFicheListeGEPProfesseurs::ListeGEPProfesseursSurTrierColonnes()
{
    const std::string colonne = FListe->ColonneDeTri(1);
    if (colonne == flgp::ColSeparateur) {
        AppliquerColonnes();
        return;
    }
    const uint8_t indice = IndiceColonneProfesseurs(colonne);
    if (indice == 0)
        return;
    EtatTriListes().TriProfesseurs = indice;
    TrierListeProfesseurs(0, true, true);
    FListe->Liste()->viewport()->update();
}

void TFicheListeGEPProfesseurs::MettreEnCorrespondance()
{
    void* h = cadre::Handle(TableProfesseur);
    if (h == nullptr)
        return;
    const uint32_t professeur = XiNumeroCourant(h);
    if (!CorrespondanceProfesseur(EtablissementGEPCourant(), professeur))
        return;
    // Both GEP cells of the row show the new match.
    FListe->Liste()->viewport()->update();
    // A sort on a GEP column puts the teacher where its new name goes.
    const std::string colonne = FListe->ColonneDeTri(1);
    if (colonne == flgp::ColNomGEP || colonne == flgp::ColPrenomGEP)
        EtatTriListes().TriProfesseursEnAttente = true;
}

void TFicheListeGEPProfesseurs::BtnCorrespondanceClick()
{
    PublierSelectionProfesseurs();
    const uint32_t professeur = PremierSelectionne();
    void* h = cadre::Handle(TableProfesseur);
    if (professeur == 0 || h == nullptr || !XiLireArticle(h, professeur))
        return;
    MettreEnCorrespondance();
    if (EtatTriListes().TriProfesseursEnAttente)
        TrierListeProfesseurs(0, true, true);
    FListe->Liste()->viewport()->update();
    ListeGEPProfesseursSurAfficherInfos();
}

void InscrireFicheListeGEPProfesseurs()
{
    VOK_UNITE_INSCRITE();
    CrochetsDeLaListeProfesseurs().NomProfesseurGEP = NomProfesseurGEPDuProfesseur;
    InscrireClasseAffichage("TFicheListeGEPProfesseurs", [] { return std::make_unique<TFicheListeGEPProfesseurs>(); });
}
