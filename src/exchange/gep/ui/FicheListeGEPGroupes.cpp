/*
 * Lists groups and their components beside the matched GEP group, and runs three commands:
 * matching one group, matching by an automatic pass, and assigning GEP students to matched groups.
 * The content is filled into the shared ContenuListeGroupes, and rows are translated back to
 * groups by GroupeDeLigne, which lets the commands tell group rows from component rows. The two
 * check boxes write straight to the shared OptionsDesGroupesGEP. For the student assignment the
 * selection must be published first, because EnsemblesGroupesAAffecter reads it from InfosGenre
 * and not from the list control.
 */
#include "exchange/gep/ui/FicheListeGEPGroupes.h"

#include "exchange/gep/WinGEP.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/ui/CadreListeGEP.h"
#include "exchange/gep/ui/GroupeDeTravailGEP.h"
#include "lists/WinAffGroupe.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"

#include "controls/lists/FormAffichageVOK.h"
#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "controls/buttons/QxCheckBox.h"
#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Format.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Groupes.h"
#include "model/records/WinEtablissement.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <string>
#include <string_view>

namespace fiche_liste_gep_groupes {

// Key under which EnsemblesGroupesAAffecter looks up the selection in InfosGenre.
constexpr uint8_t GenreGroupesGEP = 5;
// Extracted groups with their components, of the current establishment.
constexpr uint16_t OptionsContenu =
    OptionsListeGroupes::Extraites | OptionsListeGroupes::Composantes | OptionsListeGroupes::EtablissementCourant;

constexpr const char* ColNom = "ColGroupeNom";
constexpr const char* ColSeparateur = "ColGroupesSeparateur";
constexpr const char* ColGroupeGEP = "ColGroupeNomGroupeGEP";

std::string NomLogiciel() { return NomLogicielGestion(0); }

// One width per size setting: at the fifth, the name column takes 245 and the GEP column 347. The
// names must match those given to AjouterColonne in DeclarerColonnes, which uses the same
// constants.
constexpr TColonneListeGEP Colonnes[] = {
    {ColNom, {150, 170, 200, 220, 245, 270, 295, 295, 295, 295}},
    {ColSeparateur, LargeursSeparateurGEP},
    {ColGroupeGEP, {115, 115, 190, 270, 347, 360, 501, 501, 501, 501}},
};

const TGenreListeGEP GenreGEP{
    .Table = &groupes::TableGroupe,
    .Noms = {"FicheListeGEPGroupes", "PanelFenetreGEPGroupe", "PanelListeGEPGroupes", "ListeGEPGroupes",
             "TitreListeGEPGroupes"},
    .PanelBoutons = "PanelGEPGroupeBoutons",
    .ColonneNom = ColNom,
    .ColonneSeparateur = ColSeparateur,
    .Colonnes = Colonnes,
    .CleTitreBase = "FicGepTitreListeGroupesVok",
    .CleTitreGEP = "FicGepTitreListeGroupes",
    .CleCorrespondance = "FicGEPMettreCorrespondanceAvecGroupe",
    .CleMiseAJour = "FicListeGEPGroupeMettreAJourCorrespondance",
    .Tri = TriDesListesGEP<&TEtatTriListes::TriGroupes, &TEtatTriListes::TriGroupesEnAttente>(
        IndiceColonneGroupes, TrierListeGroupes),
    .Correspondance = CorrespondanceGroupe,
    .ContenuRempli = [] { return ContenuListeGroupes.Lignes != nullptr; },
    .ParEtablissement = true,
    .PanneauBoutonsPlat = true,
};

// The group of a group row at that display position; 0 for a component row or none.
uint32_t GroupeDeLigne(uint32_t position)
{
    LigneListeGroupes l{};
    // The order of the tests matters: l holds a row only once LigneGroupeALaPosition has returned
    // true, so Sorte is read last.
    if (position == 0 || !LigneGroupeALaPosition(ContenuListeGroupes, position, l) || l.Sorte != SorteLigneGroupe::Groupe)
        return 0;
    return l.Code & 0xFFFF;
}

bool GroupeExtrait(uint32_t groupe)
{
    return cadre::SurArticle(groupes::TableGroupe, groupe, false,
                             [](void* a) { return static_cast<const groupes::TGroupe*>(a)->EstExtrait != 0; });
}

// The sort must come first, since std::unique drops only adjacent equals: {7, 3, 7} becomes {3, 7,
// 7}, then {3, 7}.
void Ranger(std::vector<uint32_t>& v)
{
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

} // namespace fiche_liste_gep_groupes
namespace flgg = fiche_liste_gep_groupes;

std::span<const TColonneListeGEP> ColonnesListeGEPGroupes() { return flgg::Colonnes; }

// The stored option alone is not enough: with it on but no student relation in the base the result
// is false, and the option itself is left unchanged.
bool AffectationAutomatiqueActive()
{
    return OptionsDesGroupesGEP().AffectationAutomatiqueActive && NombreRelationsGroupeEleveGEP() > 0;
}

bool EnsemblesGroupesAAffecter(TEnsemblesGroupesGEP& ensembles)
{
    // Emptied first, so a structure passed in a second time does not keep its earlier groups.
    for (auto& e : ensembles.Ensembles)
        e.clear();
    // Extracted and all, in one walk in record order.
    std::vector<uint32_t> tous = cadre::NumerosDansIndex(groupes::TableGroupe, 0);
    std::sort(tous.begin(), tous.end());
    for (const uint32_t g : tous) {
        // Unmatched groups enter neither set. With 4 matched and extracted, 6 matched only and 9
        // unmatched, set 2 becomes {4, 6} and set 1 {4}. Set 1 is thus always contained in set 2.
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
        // Three conditions apply to a selected element: its code fits in 16 bits, as a group
        // number does, the list has a position for it, and it has a GEP group. The cheap range
        // test runs first and spares larger codes the two lookups.
        if (code <= 0xFFFF && PositionDuCodeGroupes(ContenuListeGroupes, code, false) != 0 &&
            groupes::GroupeGEPDuGroupe(code) != 0)
            ensembles.Ensembles[0].push_back(code);
    }
    // The selection arrives in its own order and may repeat a group, so set 0 is the one that
    // needs this; the other two were filled from sorted numbers.
    for (auto& e : ensembles.Ensembles)
        flgg::Ranger(e);
    return std::any_of(ensembles.Ensembles.begin(), ensembles.Ensembles.end(), [](const auto& e) { return !e.empty(); });
}

TFicheListeGEPGroupes::TFicheListeGEPGroupes(QWidget* parent) : TFicheListeGEP(flgg::GenreGEP, parent)
{
    // Given FBoutons as parent, the check boxes belong to the Qt object tree, and the members are
    // plain pointers that must not be deleted here.
    FCheckNommer = new TQxCheckBox(FBoutons);
    FCheckNommer->setObjectName(QStringLiteral("CheckOptionNommerGroupesVok"));
    FCheckNommer->SetCaption(QString::fromStdString(TraduireCle("WinEtatRenommerGroupesVok") + " " + flgg::NomLogiciel() +
                                                    " " + TraduireCle("WinEtatCorrespondant")));
    FCheckNommer->OnClick = [this](QObject*) { OptionsDesGroupesGEP().RenommerGroupesCommeGEP = FCheckNommer->Checked(); };
    FCheckAffecter = new TQxCheckBox(FBoutons);
    FCheckAffecter->setObjectName(QStringLiteral("CheckOptionAffecterEleves"));
    FCheckAffecter->SetCaption(QString::fromStdString(TraduireCle("FicListeGEPGroupeAffectationAutomatiqueEleve")));
    FCheckAffecter->OnClick = [this](QObject*) {
        OptionsDesGroupesGEP().AffectationAutomatiqueActive = FCheckAffecter->Checked();
    };
    FBtnCorrespondanceAuto = AjouterBouton("BtnCorrespondanceAuto", TraduireCle("FicListeGEPGroupeCorrespondancesAutomatiques"));
    FBtnCorrespondanceAuto->OnClick = [this](QObject*) { BtnCorrespondanceAutoClick(); };
    FBtnAffecterEleves = AjouterBouton("BtnAffecterEleves", TexteAvecLogiciel("FicListeGepGroupeAffecterEleves"));
    // Stays disabled until the first call of MontrerCommandes, which enables it whatever the
    // selection.
    FBtnAffecterEleves->setEnabled(false);
    FBtnAffecterEleves->OnClick = [this](QObject*) { AffecterElevesGEP(); };
    // The options first in the keyboard's order, as they stand above the commands.
    QWidget::setTabOrder(FCheckAffecter, FBtnCorrespondance);
    QWidget::setTabOrder(FBtnCorrespondance, FBtnCorrespondanceAuto);

    BrancherListeGroupes();
    // A column without a group column index, for which IndiceColonneGroupes gives 0, has an empty
    // hint. Otherwise the hint is the text of the cell.
    FListe->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne&, int32_t&) {
        const uint8_t indice = IndiceColonneGroupes(FListe->NomColonneVisible(static_cast<int32_t>(colonne)));
        return indice == 0 ? std::string() : ValeurCelluleGroupe(ContenuListeGroupes, ligne, indice).Texte;
    };
    FListe->SurContinuerEdition = [](TVokCustomList* liste, TListCoord cellule, TypeToucheDeValidation,
                                     TListCoord& suivant) {
        auto* l = dynamic_cast<TVokStringList*>(liste);
        if (l == nullptr)
            return;
        const uint8_t colonne = IndiceColonneGroupes(l->NomColonneVisible(cellule.X + 1));
        // Reset before the column test, so a column without an index leaves suivant at {0, 0}.
        // Otherwise only Y is filled in and X stays 0.
        suivant = {0, 0};
        if (colonne != 0)
            suivant.Y = ContinuerEditionGroupes(ContenuListeGroupes, LigneDeDonneesFicheListe(l, cellule.Y), colonne);
    };
    FListe->SurTerminerEdition = [](TVokCustomList*) { TerminerEditionGroupes(); };
}

// ---- Columns and rows

void TFicheListeGEPGroupes::DeclarerColonnes()
{
    FListe->SupprimerColonnes();
    const TRoutineDessinColonne titre = TitreGEP("FicGepTitreListeNomRessource");
    // Builds one drawing routine per column. The inner lambda copies the column and the bold flag,
    // because it is called long after DeclarerColonnes has returned, and it looks up
    // FGenre.DessinerCellule at each drawing.
    const auto dessin = [this](uint8_t colonne, bool grasSurGroupe) {
        return [this, colonne, grasSurGroupe](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
            QPainter* p = l->Canvas();
            if (p == nullptr || FGenre.DessinerCellule == nullptr)
                return;
            // save and restore keep the bold font from carrying over to cells drawn later with the
            // same painter. Both early returns stand before save, so the pair stays balanced.
            p->save();
            if (grasSurGroupe && flgg::GroupeDeLigne(LigneDeDonneesFicheListe(l, ligne)) != 0) {
                QFont gras = p->font();
                gras.setBold(true);
                p->setFont(gras);
            }
            FGenre.DessinerCellule(l, colonne, ligne, rect, etat);
            p->restore();
        };
    };
    FListe->AjouterColonne(flgg::ColNom, 0, titre, nullptr, dessin(ColonneGroupe::Nom, false), nullptr, "");
    AjouterSeparateur(titre);
    // GroupeDeLigne gives 0 on a component row, so editing the GEP cell there starts no match.
    const auto saisie = [this](TVokStringList* l, int32_t, int32_t ligne, TypeToucheDeValidation&, bool&) {
        if (const uint32_t g = flgg::GroupeDeLigne(LigneDeDonneesFicheListe(l, ligne)))
            MettreEnCorrespondance(g);
    };
    FListe->AjouterColonne(flgg::ColGroupeGEP, 0, titre, nullptr,
                           CelluleBlancheGEP(dessin(ColonneGroupe::NomGroupeGEP, true)), saisie, "");
    FListe->Liste()->AffecterFusion(flgg::ColNom, 0, 1);
    FListe->Liste()->AffecterFusion(flgg::ColGroupeGEP, 0, 2);
}

void TFicheListeGEPGroupes::RemplirContenu()
{
    RemplirContenuListeGroupes(ContenuListeGroupes, EtatTriListes().TriGroupes, flgg::OptionsContenu);
}

// Outside the GEP column context the rows can still be selected together, but the cells are not
// offered for editing.
uint8_t TFicheListeGEPGroupes::OptionsListe() const
{
    return ContexteColonnes() == ContexteColonnesGEP ? (AvecMultiSelec | AvecModification) : TVokOptions{AvecMultiSelec};
}

void TFicheListeGEPGroupes::Disposer()
{
    DisposerCommandes(3, 0, {FCheckNommer, FCheckAffecter, FBtnCorrespondance, FBtnCorrespondanceAuto, FBtnAffecterEleves});
}

// ---- Life in a display

void TFicheListeGEPGroupes::PreparerIntegration()
{
    // The student commands only where GEP students of GEP groups were imported.
    const bool eleves = NombreRelationsGroupeEleveGEP() > 0;
    FCheckAffecter->setVisible(eleves);
    FBtnAffecterEleves->setVisible(eleves);
    // Shows the effective state, not the stored option: with the option on and no relations, the
    // box is unchecked.
    FCheckAffecter->SetChecked(AffectationAutomatiqueActive());
}

// ---- Handlers

void TFicheListeGEPGroupes::RendreCourante(uint32_t element)
{
    // LocaliserElement resolves a group or a component element. Only the resource and its kind are
    // kept; groupe and genreGroupe are there to receive its other outputs. Element 0 and an
    // element that is not found both clear the current resource.
    uint32_t groupe = 0, ressource = 0;
    uint8_t genreGroupe = 0, genre = 0;
    if (element != 0 && LocaliserElement(element, groupe, genreGroupe, ressource, genre))
        RessourceCourante() = {ressource, genre};
    else
        RessourceCourante() = {0, 0};
}

// Splits the selection by row type: group numbers are returned, and composante reports that at
// least one other row was selected. Rows for group 12, a component and group 15 give {12, 15} with
// composante true. Position 0 counts as neither.
std::vector<uint32_t> TFicheListeGEPGroupes::GroupesSelectionnes(bool& composante)
{
    composante = false;
    std::vector<uint32_t> groupes;
    const int32_t n = FListe->NombreLignesSelectionnees();
    // Selected rows are numbered from 1, hence the inclusive upper bound.
    for (int32_t i = 1; i <= n; ++i) {
        const uint32_t position = FListe->LigneSelectionnee(i);
        if (const uint32_t g = flgg::GroupeDeLigne(position))
            groupes.push_back(g);
        else if (position != 0)
            composante = true;
    }
    return groupes;
}

void TFicheListeGEPGroupes::MontrerCommandes(int32_t choisis)
{
    FCheckNommer->SetChecked(OptionsDesGroupesGEP().RenommerGroupesCommeGEP);
    bool composante = false;
    const std::vector<uint32_t> groupes = GroupesSelectionnes(composante);
    // choisis alone does not suffice, as the one selected row may be a component. The size test
    // also guarantees that groupes.front() below has an element to return.
    const bool un = choisis == 1 && !composante && groupes.size() == 1;
    FBtnCorrespondance->setEnabled(un);
    // Enabled even without a selection, because the extracted groups and all matched groups can be
    // assigned without one.
    FBtnAffecterEleves->setEnabled(true);
    if (un)
        LegenderCorrespondance(groupes::GroupeGEPDuGroupe(groupes.front()) != 0);
}

// Returns false, without matching, for no group, several groups or a selection that includes a
// component. True means that the match was started for the single group; the outcome of
// MettreEnCorrespondance is not reported.
bool TFicheListeGEPGroupes::CorrespondreSelection()
{
    bool composante = false;
    const std::vector<uint32_t> groupes = GroupesSelectionnes(composante);
    if (groupes.size() != 1 || composante)
        return false;
    MettreEnCorrespondance(groupes.front());
    return true;
}

void TFicheListeGEPGroupes::BtnCorrespondanceAutoClick()
{
    const std::vector<uint32_t> apparies = CorrespondancesAutomatiquesGroupes(EtablissementGEPCourant());
    // New matches change the row order only when the list is sorted on a GEP column. The flag must
    // be set before TrierSiEnAttente, which acts on a pending sort; with no new pair it is left as
    // it was.
    if (!apparies.empty() && EstColonneGEP(FListe->ColonneDeTri(1)))
        EtatTriListes().TriGroupesEnAttente = true;
    TrierSiEnAttente();
}

void TFicheListeGEPGroupes::AffecterElevesGEP()
{
    // Must precede EnsemblesGroupesAAffecter, which takes the selected groups from the published
    // selection.
    PublierSelection();
    TEnsemblesGroupesGEP ensembles;
    if (!EnsemblesGroupesAAffecter(ensembles)) {
        AfficherMessage(true, Format(TraduireCle("WinAffGepgroupeAucunGroupeEnCorrespondnace"), {flgg::NomLogiciel()}), "",
                        true, 0, BoutonsMessage::OK, 3);
        return;
    }
    // The hook may be unset, in which case the box gets a null skin.
    const auto& skin = CrochetsDesMessagesNCheckBox().SkinDataApplication;
    TQxConfirmationNCheckBox boite(nullptr, {QxBYes, QxBNo}, skin ? skin() : nullptr);
    boite.SetMessageQuestion(QString::fromStdString(Format(TraduireCle("WinAffGepgroupeVoulezVousAffecter"), {flgg::NomLogiciel()})));
    static constexpr const char* Libelles[] = {"WinAffGEPGroupeSelection", "WinAffGEPGroupeExtraction", "WinAffGEPGroupeTous"};
    // Remains true until a non-empty set has been met, so exactly one box starts checked. With an
    // empty selection but some extracted groups, box 0 is disabled and unchecked, box 1 is
    // checked, and box 2 is enabled but unchecked. At least one set has groups here, since the
    // all-empty case returned above.
    bool premiere = true;
    for (size_t i = 0; i < 3; ++i) {
        const QString nom = QString::number(i);
        const bool active = !ensembles.Ensembles[i].empty();
        boite.AjouterCaseACocher(QString::fromStdString(TraduireCle(Libelles[i])), 0, nom, -1, active && premiere, nullptr);
        boite.SetCaseActive(nom, active);
        premiere = premiere && !active;
    }
    boite.Executer();
    // Any result other than Yes leaves without assigning.
    if (ResultatModal(boite.BoutonPresse()) != ResultatMessage::Oui)
        return;
    // The box names "0" to "2" are the set indices, which links each box to its groups. The break
    // means that one set at most is assigned, the lowest checked index winning.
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
