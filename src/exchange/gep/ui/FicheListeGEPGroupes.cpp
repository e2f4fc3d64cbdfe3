#include "exchange/gep/ui/FicheListeGEPGroupes.h"

#include "exchange/gep/WinGEP.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/ui/CadreListeGEP.h"
#include "exchange/gep/ui/GroupeDeTravailGEP.h"
#include "lists/WinAffGroupe.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"

#include "controls/FormAffichageVOK.h"
#include "controls/QxBoiteDeDialogue.h"
#include "controls/QxCheckBox.h"
#include "controls/QxMessagesNCheckBox.h"
#include "controls/QxSkinBouton.h"
#include "controls/QxSkinListe.h"
#include "controls/QxSkinPanel.h"
#include "controls/QxSkinPanelTitre.h"
#include "controls/VclListe.h"
#include "controls/VokStringList.h"
#include "controls/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Format.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/translation/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinEtablissement.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <string>
#include <string_view>

namespace fiche_liste_gep_groupes {

constexpr uint8_t GenreGroupesGEP = 5;
constexpr uint8_t ContexteGEP = 5;
// Extracted groups with their components, of the current establishment.
constexpr uint16_t OptionsContenu =
    OptionsListeGroupes::Extraites | OptionsListeGroupes::Composantes | OptionsListeGroupes::EtablissementCourant;

constexpr const char* ColNom = "ColGroupeNom";
constexpr const char* ColSeparateur = "ColGroupesSeparateur";
constexpr const char* ColGroupeGEP = "ColGroupeNomGroupeGEP";

std::string NomLogiciel() { return NomLogicielGestion(0); }

uint32_t PositionDeLigne(const TVokStringList* l, int32_t ligne)
{
    return static_cast<uint32_t>(std::max(ligne - l->FixedRows() + 1, 0));
}

// The group of a group row at that display position; 0 for a component row or none.
uint32_t GroupeDeLigne(uint32_t position)
{
    LigneListeGroupes l{};
    if (position == 0 || !LigneGroupeALaPosition(ContenuListeGroupes, position, l) || l.Sorte != SorteLigneGroupe::Groupe)
        return 0;
    return l.Code & 0xFFFF;
}

bool GroupeExtrait(uint32_t groupe)
{
    return cadre::SurArticle(groupes::TableGroupe, groupe, false,
                             [](void* a) { return static_cast<const groupes::TGroupe*>(a)->EstExtrait != 0; });
}

void Ranger(std::vector<uint32_t>& v)
{
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

} // namespace fiche_liste_gep_groupes
namespace flgg = fiche_liste_gep_groupes;

const std::vector<TColonneListeGEPGroupes>& ColonnesListeGEPGroupes()
{
    static const std::vector<TColonneListeGEPGroupes> colonnes{
        {flgg::ColNom, {150, 170, 200, 220, 245, 270, 295, 295, 295, 295}},
        {flgg::ColSeparateur, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {flgg::ColGroupeGEP, {115, 115, 190, 270, 347, 360, 501, 501, 501, 501}},
    };
    return colonnes;
}

bool AffectationAutomatiqueActive()
{
    return OptionsDesGroupesGEP().AffectationAutomatiqueActive && NombreRelationsGroupeEleveGEP() > 0;
}

bool EnsemblesGroupesAAffecter(TEnsemblesGroupesGEP& ensembles)
{
    for (auto& e : ensembles.Ensembles)
        e.clear();
    // Extracted and all, in one walk in record order.
    std::vector<uint32_t> tous = cadre::NumerosDansIndex(groupes::TableGroupe, 0);
    std::sort(tous.begin(), tous.end());
    for (const uint32_t g : tous) {
        if (groupes::GroupeGEPDuGroupe(g) == 0)
            continue;
        ensembles.Ensembles[2].push_back(g);
        if (flgg::GroupeExtrait(g))
            ensembles.Ensembles[1].push_back(g);
    }
    // The selection's groups the list shows as group rows.
    const TListeCardinaux& selection = InfosGenre(flgg::GenreGroupesGEP).Selection;
    for (uint32_t i = 0; i < selection.Nombre; ++i) {
        const uint32_t code = selection.Elements[i];
        if (code <= 0xFFFF && PositionDuCodeGroupes(ContenuListeGroupes, code, false) != 0 &&
            groupes::GroupeGEPDuGroupe(code) != 0)
            ensembles.Ensembles[0].push_back(code);
    }
    for (auto& e : ensembles.Ensembles)
        flgg::Ranger(e);
    return std::any_of(ensembles.Ensembles.begin(), ensembles.Ensembles.end(), [](const auto& e) { return !e.empty(); });
}

TFicheListeGEPGroupes::TFicheListeGEPGroupes(QWidget* parent) : TCustomFicheListeGroupes(parent)
{
    ConstruirePanneaux({"FicheListeGEPGroupes", "PanelFenetreGEPGroupe", "PanelListeGEPGroupes", "ListeGEPGroupes",
                        "TitreListeGEPGroupes"});
    FListe->SetNombreTris(1);
    FTitreLong = FTitre = Format(TraduireCle("WinArborescenceListeGEPSCONET"), {flgg::NomLogiciel()});
    FPanelTitre->SetCaption(QString::fromStdString(FTitre));
    FEtablissement = std::make_unique<TPanneauEtablissementGEP>(FPanelFenetre);
    FEtablissement->Remplir();

    auto* boutons = new TQxSkinPanel(FPanelFenetre);
    boutons->setObjectName(QStringLiteral("PanelGEPGroupeBoutons"));
    boutons->SetBevelInner(TBevelCut::bvNone);
    boutons->SetBevelOuter(TBevelCut::bvNone);
    const auto bouton = [boutons](const char* nom, const std::string& texte) {
        auto* b = new TQxbsSkinButton(boutons);
        b->setObjectName(QString::fromLatin1(nom));
        b->SetCaption(QString::fromStdString(texte));
        return b;
    };
    FCheckNommer = new TQxCheckBox(boutons);
    FCheckNommer->setObjectName(QStringLiteral("CheckOptionNommerGroupesVok"));
    FCheckNommer->SetCaption(QString::fromStdString(TraduireCle("WinEtatRenommerGroupesVok") + " " + flgg::NomLogiciel() +
                                                    " " + TraduireCle("WinEtatCorrespondant")));
    FCheckNommer->OnClick = [this](QObject*) { OptionsDesGroupesGEP().RenommerGroupesCommeGEP = FCheckNommer->Checked(); };
    FCheckAffecter = new TQxCheckBox(boutons);
    FCheckAffecter->setObjectName(QStringLiteral("CheckOptionAffecterEleves"));
    FCheckAffecter->SetCaption(QString::fromStdString(TraduireCle("FicListeGEPGroupeAffectationAutomatiqueEleve")));
    FCheckAffecter->OnClick = [this](QObject*) {
        OptionsDesGroupesGEP().AffectationAutomatiqueActive = FCheckAffecter->Checked();
    };
    FBtnCorrespondance =
        bouton("BtnCorrespondance", TraduireCle("FicGEPMettreCorrespondanceAvecGroupe") + " " + flgg::NomLogiciel());
    FBtnCorrespondance->setEnabled(false);
    FBtnCorrespondance->OnClick = [this](QObject*) { BtnCorrespondanceClick(); };
    FBtnCorrespondanceAuto = bouton("BtnCorrespondanceAuto", TraduireCle("FicListeGEPGroupeCorrespondancesAutomatiques"));
    FBtnCorrespondanceAuto->OnClick = [this](QObject*) { BtnCorrespondanceAutoClick(); };
    FBtnAffecterEleves =
        bouton("BtnAffecterEleves", TraduireCle("FicListeGepGroupeAffecterEleves") + " " + flgg::NomLogiciel());
    FBtnAffecterEleves->setEnabled(false);
    FBtnAffecterEleves->OnClick = [this](QObject*) { AffecterElevesGEP(); };

    FListe->SurAccederAuPremier = [](QObject*, TListCoord cellule) {
        AllerALigneGroupe(ContenuListeGroupes, static_cast<uint32_t>(std::max(cellule.Y, 1)));
        return false;
    };
    FListe->SurAvancer = FListe->SurAccederAuPremier;
    FListe->SurSauverPointeurs = [](QObject*) {
        for (void* h : {cadre::Handle(groupes::TableGroupe), cadre::Handle(TableRelationGroupeComposante),
                        cadre::Handle(TableClasse), cadre::Handle(TablePartieDeClasse)})
            if (h != nullptr)
                XiEmpiler(h);
        if (ContenuListeGroupes.Lignes != nullptr)
            XiEmpiler(ContenuListeGroupes.Lignes);
    };
    FListe->SurRestaurerPointeurs = [](QObject*) {
        if (ContenuListeGroupes.Lignes != nullptr)
            XiDepiler(ContenuListeGroupes.Lignes);
        for (void* h : {cadre::Handle(TablePartieDeClasse), cadre::Handle(TableClasse),
                        cadre::Handle(TableRelationGroupeComposante), cadre::Handle(groupes::TableGroupe)})
            if (h != nullptr)
                XiDepiler(h);
    };
    FListe->SurParseur = [](QObject*, const std::string& texte) { return static_cast<int32_t>(ChercherLigneGroupe(texte)); };
    FListe->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne&, int32_t&) {
        const uint8_t indice = IndiceColonneGroupes(FListe->NomColonneVisible(static_cast<int32_t>(colonne)));
        return indice == 0 ? std::string() : ValeurCelluleGroupe(ContenuListeGroupes, ligne, indice).Texte;
    };
    FListe->SurRequeteModification = [](QObject*, TListCoord) { return true; };
    FListe->SurSelection = [this](QObject*) { PublierSelectionGroupes(); };
    FListe->SurAfficherInfos = [this](QObject*) { ListeGEPGroupesSurAfficherInfos(); };
    FListe->SurTrierColonnes = [this](QObject*, TypeTrisChanges) { ListeGEPGroupesSurTrierColonnes(); };
    FListe->SurContinuerEdition = [](TVokCustomList* liste, TListCoord cellule, TypeToucheDeValidation,
                                     TListCoord& suivant) {
        auto* l = dynamic_cast<TVokStringList*>(liste);
        if (l == nullptr)
            return;
        const uint8_t colonne = IndiceColonneGroupes(l->NomColonneVisible(cellule.X + 1));
        suivant = {0, 0};
        if (colonne != 0)
            suivant.Y = ContinuerEditionGroupes(ContenuListeGroupes, flgg::PositionDeLigne(l, cellule.Y), colonne);
    };
    FListe->SurTerminerEdition = [](TVokCustomList*) { TerminerEditionGroupes(); };
    FPanelFenetre->hide();
}

TFicheListeGEPGroupes::~TFicheListeGEPGroupes() = default;

QWidget* TFicheListeGEPGroupes::PanelBoutons() const { return FBtnCorrespondance->parentWidget(); }

// ---- Columns and rows

void TFicheListeGEPGroupes::DeclarerColonnes()
{
    FListe->SupprimerColonnes();
    const TRoutineDessinColonne titre = TitreListeGEP(
        flgg::ColSeparateur, {TraduireCle("FicGepTitreListeGroupesVok"),
                              TraduireCle("FicGepTitreListeGroupes") + " " + flgg::NomLogiciel(),
                              TraduireCle("FicGepTitreListeNomRessource"), "", ""});
    const auto dessin = [this](uint8_t colonne, bool grasSurGroupe) {
        return [this, colonne, grasSurGroupe](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
            QPainter* p = l->Canvas();
            if (p == nullptr || FGenre.DessinerCellule == nullptr)
                return;
            p->save();
            if (grasSurGroupe && flgg::GroupeDeLigne(flgg::PositionDeLigne(l, ligne)) != 0) {
                QFont gras = p->font();
                gras.setBold(true);
                p->setFont(gras);
            }
            FGenre.DessinerCellule(l, colonne, ligne, rect, etat);
            p->restore();
        };
    };
    FListe->AjouterColonne(flgg::ColNom, 0, titre, nullptr, dessin(ColonneGroupe::Nom, false), nullptr, "");
    FListe->AjouterColonne(
        flgg::ColSeparateur, 0, titre, nullptr,
        [](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) { DessinerSeparateurGEP(l, rect); },
        nullptr, "");
    const auto saisie = [this](TVokStringList* l, int32_t, int32_t ligne, TypeToucheDeValidation&, bool&) {
        if (const uint32_t g = flgg::GroupeDeLigne(flgg::PositionDeLigne(l, ligne)))
            MettreEnCorrespondance(g);
    };
    FListe->AjouterColonne(flgg::ColGroupeGEP, 0, titre, nullptr,
                           CelluleBlancheGEP(dessin(ColonneGroupe::NomGroupeGEP, true)), saisie, "");
    FListe->Liste()->AffecterFusion(flgg::ColNom, 0, 1);
    FListe->Liste()->AffecterFusion(flgg::ColGroupeGEP, 0, 2);
}

void TFicheListeGEPGroupes::RemplirLignes()
{
    FEtablissementRempli = EtablissementGEPCourant();
    void* h = cadre::Handle(TableEtablissement);
    if (h == nullptr) {
        RemplirContenuListeGroupes(ContenuListeGroupes, EtatTriListes().TriGroupes, flgg::OptionsContenu);
        return;
    }
    XiPositionGuard garde(h);
    XiLireArticle(h, EtablissementGEPCourant());
    RemplirContenuListeGroupes(ContenuListeGroupes, EtatTriListes().TriGroupes, flgg::OptionsContenu);
}

void TFicheListeGEPGroupes::Remplir()
{
    const bool visible = !FListe->isHidden();
    FListe->hide();
    DeclarerColonnes();
    FListe->SetRowCount(2);
    FListe->Liste()->SetFixedRows(2);
    FListe->Liste()->SetDefaultRowHeight(19);
    FListe->Liste()->SetVokOptions(ContexteColonnes() == flgg::ContexteGEP ? (AvecMultiSelec | AvecModification)
                                                                          : TVokOptions{AvecMultiSelec});
    std::vector<std::array<uint32_t, 10>> largeurs;
    for (const TColonneListeGEPGroupes& c : ColonnesListeGEPGroupes())
        largeurs.push_back(c.Largeurs);
    RedefinirTaillesColonnes(*FListe, FGenre.GenreColonnes, largeurs);
    RemplirLignes();
    AppliquerColonnes();
    FListe->setVisible(visible);
}

void TFicheListeGEPGroupes::AppliquerColonnes()
{
    const uint8_t tri = EtatTriListes().TriGroupes;
    std::string colonne = flgg::ColNom;
    for (const TColonneListeGEPGroupes& c : ColonnesListeGEPGroupes())
        if (c.Nom != std::string_view(flgg::ColSeparateur) && tri != 0 && IndiceColonneGroupes(c.Nom) == tri)
            colonne = c.Nom;
    FListe->SetNombreTris(1);
    const auto surTri = FListe->SurTrierColonnes;
    FListe->SurTrierColonnes = nullptr;
    FListe->AffecterColonneDeTri(1, colonne);
    FListe->SurTrierColonnes = surTri;
}

void TFicheListeGEPGroupes::Disposer()
{
    const int32_t largeur = FPanelFenetre->width();
    int32_t haut = DisposerTitre(3);
    haut += FEtablissement->Disposer(haut, largeur, 3);
    // From the top, each a button high across the width; a hidden control takes no height.
    const int32_t hauteurBouton = std::max(FBtnCorrespondance->sizeHint().height(), 24);
    int32_t y = 0;
    for (QWidget* c : std::initializer_list<QWidget*>{FCheckNommer, FCheckAffecter, FBtnCorrespondance,
                                                      FBtnCorrespondanceAuto, FBtnAffecterEleves}) {
        if (c->isHidden())
            continue;
        c->setGeometry(3, y, std::max(0, largeur - 6), hauteurBouton);
        y += hauteurBouton;
    }
    QWidget* boutons = PanelBoutons();
    const int32_t basBoutons = std::max(haut, FPanelFenetre->height() - 3);
    boutons->setGeometry(0, std::max(haut, basBoutons - y), largeur, y);
    FPanelListe->setGeometry(0, haut, largeur, std::max(0, boutons->y() - 3 - haut));
    DisposerListe(0);
}

// ---- Life in a display

void TFicheListeGEPGroupes::Integrer(QWidget* hote, uint16_t drapeaux)
{
    FPanelFenetre->hide();
    FEtablissement->Remplir();
    // The student commands only where GEP students of GEP groups were imported.
    const bool eleves = NombreRelationsGroupeEleveGEP() > 0;
    FCheckAffecter->setVisible(eleves);
    FBtnAffecterEleves->setVisible(eleves);
    FCheckAffecter->SetChecked(AffectationAutomatiqueActive());
    Remplir();
    MontrerDans(hote, Titre(drapeaux));
    FListe->InitialiserLignes(static_cast<int32_t>(FGenre.NombreLignes()), 0, 0);
    EcrireSelection(InfosGenre(flgg::GenreGroupesGEP).Selection);
    ListeGEPGroupesSurAfficherInfos();
}

void TFicheListeGEPGroupes::Actualiser(bool etapePropre)
{
    TypeInfosListe& infos = InfosGenre(flgg::GenreGroupesGEP);
    FEtablissement->Remplir();
    // Another establishment chosen meanwhile: its rows, whatever the refresh.
    if (!ModeActualisation || FEtablissementRempli != EtablissementGEPCourant()) {
        LireSelection(infos.Selection);
        RemplirLignes();
        FListe->InitialiserLignes(static_cast<int32_t>(FGenre.NombreLignes()), 2, 0);
        EcrireSelection(infos.Selection);
    } else {
        FGenre.MettreAJourLignes();
        FListe->InitialiserLignes(static_cast<int32_t>(FGenre.NombreLignes()), 2, 0);
        EcrireSelection(infos.ASelectionner);
    }
    if (etapePropre)
        PublierSelectionGroupes();
    ListeGEPGroupesSurAfficherInfos();
    Disposer();
}

void TFicheListeGEPGroupes::Vider()
{
    if (GenreCourant() != flgg::GenreGroupesGEP)
        return;
    LibererContenuListeGroupes(ContenuListeGroupes);
    FPanelFenetre->hide();
    Reprendre();
}

// ---- Handlers

void TFicheListeGEPGroupes::PublierSelectionGroupes()
{
    TypeInfosListe& infos = InfosGenre(flgg::GenreGroupesGEP);
    LireSelection(infos.Selection);
    EcrireSelection(infos.Selection);
    if (!ModeActualisation)
        CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    uint32_t element = 0;
    if (infos.ASelectionner.Nombre > 0)
        element = infos.Selection.Nombre > 0 ? infos.Selection.Elements[0] : infos.ASelectionner.Elements[0];
    uint32_t groupe = 0, ressource = 0;
    uint8_t genreGroupe = 0, genre = 0;
    if (element != 0 && LocaliserElement(element, groupe, genreGroupe, ressource, genre))
        RessourceCourante() = {ressource, genre};
    else
        RessourceCourante() = {0, 0};
    ListeGEPGroupesSurAfficherInfos();
}

std::vector<uint32_t> TFicheListeGEPGroupes::GroupesSelectionnes(bool& composante)
{
    composante = false;
    std::vector<uint32_t> groupes;
    const int32_t n = FListe->NombreLignesSelectionnees();
    for (int32_t i = 1; i <= n; ++i) {
        const uint32_t position = FListe->LigneSelectionnee(i);
        if (const uint32_t g = flgg::GroupeDeLigne(position))
            groupes.push_back(g);
        else if (position != 0)
            composante = true;
    }
    return groupes;
}

void TFicheListeGEPGroupes::ListeGEPGroupesSurAfficherInfos()
{
    if (ContenuListeGroupes.Lignes == nullptr)
        return;
    int32_t total = 0, affiches = 0, choisis = 0;
    Compteurs(total, affiches, choisis);
    FListe->LibelleExtraction().SetCaption(QStringLiteral("%1 / %2").arg(affiches).arg(total));
    FCheckNommer->SetChecked(OptionsDesGroupesGEP().RenommerGroupesCommeGEP);
    bool composante = false;
    const std::vector<uint32_t> groupes = GroupesSelectionnes(composante);
    const bool un = choisis == 1 && !composante && groupes.size() == 1;
    FBtnCorrespondance->setEnabled(un);
    FBtnAffecterEleves->setEnabled(true);
    if (!un)
        return;
    const bool tousLies = std::all_of(groupes.begin(), groupes.end(), [](uint32_t g) { return groupes::GroupeGEPDuGroupe(g) != 0; });
    FBtnCorrespondance->SetCaption(QString::fromStdString(
        TraduireCle(tousLies ? "FicListeGEPGroupeMettreAJourCorrespondance" : "FicGEPMettreCorrespondanceAvecGroupe") + " " +
        flgg::NomLogiciel()));
}

void TFicheListeGEPGroupes::ListeGEPGroupesSurTrierColonnes()
{
    const std::string colonne = FListe->ColonneDeTri(1);
    if (colonne == flgg::ColSeparateur) {
        AppliquerColonnes();
        return;
    }
    const uint8_t indice = IndiceColonneGroupes(colonne);
    if (indice == 0)
        return;
    EtatTriListes().TriGroupes = indice;
    TrierListeGroupes(0, true, true);
    FListe->Liste()->update();
}

void TFicheListeGEPGroupes::MettreEnCorrespondance(uint32_t groupe)
{
    if (!CorrespondanceGroupe(EtablissementGEPCourant(), groupe))
        return;
    if (FListe->ColonneDeTri(1) == flgg::ColGroupeGEP)
        EtatTriListes().TriGroupesEnAttente = true;
}

void TFicheListeGEPGroupes::TrierSiEnAttente()
{
    if (EtatTriListes().TriGroupesEnAttente)
        TrierListeGroupes(0, true, true);
    FListe->Liste()->viewport()->update();
    ListeGEPGroupesSurAfficherInfos();
}

void TFicheListeGEPGroupes::BtnCorrespondanceClick()
{
    PublierSelectionGroupes();
    bool composante = false;
    const std::vector<uint32_t> groupes = GroupesSelectionnes(composante);
    if (groupes.size() != 1 || composante)
        return;
    MettreEnCorrespondance(groupes.front());
    TrierSiEnAttente();
}

void TFicheListeGEPGroupes::BtnCorrespondanceAutoClick()
{
    const std::vector<uint32_t> apparies = CorrespondancesAutomatiquesGroupes(EtablissementGEPCourant());
    if (!apparies.empty() && FListe->ColonneDeTri(1) == flgg::ColGroupeGEP)
        EtatTriListes().TriGroupesEnAttente = true;
    TrierSiEnAttente();
}

void TFicheListeGEPGroupes::AffecterElevesGEP()
{
    PublierSelectionGroupes();
    TEnsemblesGroupesGEP ensembles;
    if (!EnsemblesGroupesAAffecter(ensembles)) {
        AfficherMessage(true, Format(TraduireCle("WinAffGepgroupeAucunGroupeEnCorrespondnace"), {flgg::NomLogiciel()}), "",
                        true, 0, BoutonsMessage::OK, 3);
        return;
    }
    const auto& skin = CrochetsDesMessagesNCheckBox().SkinDataApplication;
    TQxConfirmationNCheckBox boite(nullptr, {QxBYes, QxBNo}, skin ? skin() : nullptr);
    boite.SetMessageQuestion(QString::fromStdString(Format(TraduireCle("WinAffGepgroupeVoulezVousAffecter"), {flgg::NomLogiciel()})));
    static constexpr const char* Libelles[] = {"WinAffGEPGroupeSelection", "WinAffGEPGroupeExtraction", "WinAffGEPGroupeTous"};
    bool premiere = true;
    for (size_t i = 0; i < 3; ++i) {
        const QString nom = QString::number(i);
        const bool active = !ensembles.Ensembles[i].empty();
        boite.AjouterCaseACocher(QString::fromStdString(TraduireCle(Libelles[i])), 0, nom, -1, active && premiere, nullptr);
        boite.SetCaseActive(nom, active);
        premiere = premiere && !active;
    }
    boite.Executer();
    if (ResultatModal(boite.BoutonPresse()) != ResultatMessage::Oui)
        return;
    for (size_t i = 0; i < 3; ++i)
        if (boite.CaseCochee(QString::number(i))) {
            AffecterElevesAuxGroupes(ensembles.Ensembles[i]);
            break;
        }
    FListe->Liste()->viewport()->update();
}

void InscrireFicheListeGEPGroupes()
{
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFicheListeGEPGroupes", [] { return std::make_unique<TFicheListeGEPGroupes>(); });
}
