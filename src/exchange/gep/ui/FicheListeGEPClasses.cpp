/*
 * Puts the class names in one column and the matched GEP division in another, on top of a shared
 * GEP list base steered by the constant GenreGEP. The constructor wires the edit handlers,
 * DeclarerColonnes builds the columns, and the other overrides turn selected elements into the
 * current resource, the counters and the state of the match button. Rows come from the shared
 * ContenuListeClasses, not from a copy held here. InscrireFicheListeGEPClasses makes the display
 * creatable by its class name and hands the tab test to the class lists.
 */
#include "exchange/gep/ui/FicheListeGEPClasses.h"

#include "exchange/gep/WinGEP.h"
#include "exchange/gep/ui/CadreListeGEP.h"
#include "exchange/gep/ui/GroupeDeTravailGEP.h"
#include "lists/WinAffClasse.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/FicPiecesFenetres.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "model/records/Classes.h"

#include <algorithm>
#include <memory>
#include <string>

namespace fiche_liste_gep_classes {

// Extracted classes of the current establishment, no parts.
constexpr uint16_t OptionsContenu = OptionsListeClasses::Extraites | OptionsListeClasses::EtablissementCourant;

constexpr const char* ColNom = "ColClasseNom";
constexpr const char* ColSeparateur = "ColClassesSeparateur";
constexpr const char* ColDivision = "ColClasseNomDivisionGEP";

constexpr TColonneListeGEP Colonnes[] = {
    {ColNom, {77, 77, 127, 180, 231, 240, 334, 334, 334, 334}},
    {ColSeparateur, LargeursSeparateurGEP},
    {ColDivision, {77, 77, 127, 180, 231, 240, 334, 334, 334, 334}},
};

const TGenreListeGEP GenreGEP{
    .Table = &TableClasse,
    .Noms = {"FicheListeGEPClasses", "PanelFenetreGEPClasse", "PanelListeGEPClasses", "ListeGEPClasses",
             "TitreListeGEPClasses"},
    .PanelBoutons = "PanelGEPClasseBoutons",
    .ColonneNom = ColNom,
    .ColonneSeparateur = ColSeparateur,
    .Colonnes = Colonnes,
    .CleTitreBase = "FicGepTitreListeClassesVok",
    .CleTitreGEP = "FicGepTitreListeClasses",
    .CleCorrespondance = "FicGEPMettreCorrespondanceAvecClasse",
    .CleMiseAJour = "FicListeGEPClasseMettreAJourCorrespondance",
    .Tri = TriDesListesGEP<&TEtatTriListes::TriClasses, &TEtatTriListes::TriClassesEnAttente>(
        IndiceColonneClasses, TrierListeClasses),
    .Correspondance = CorrespondanceClasse,
    .ContenuRempli = [] { return ContenuListeClasses.Lignes != nullptr; },
    .ParEtablissement = true,
};

// DivisionGEPClasseCourante takes no class number: it depends on the record XiLireArticle has just
// made current, so the order around && matters. A failed read gives false without asking for a
// division, as do class 0 and a table without a handle.
bool ClasseAvecDivision(uint32_t classe)
{
    void* h = cadre::Handle(TableClasse);
    if (h == nullptr || classe == 0)
        return false;
    // Taken before the read moves the table's current record, and released on return, once the
    // result has been computed.
    XiPositionGuard garde(h);
    return XiLireArticle(h, classe) && DivisionGEPClasseCourante() != 0;
}

} // namespace fiche_liste_gep_classes
namespace flgc = fiche_liste_gep_classes;

std::span<const TColonneListeGEP> ColonnesListeGEPClasses() { return flgc::Colonnes; }

bool ListeClassesGEPAffichee() { return OngletGEPAffiche("CLA"); }

TFicheListeGEPClasses::TFicheListeGEPClasses(QWidget* parent)
    : TFicheListeGEP(flgc::GenreGEP, GenreFicheClasses<flgc::OptionsContenu>, parent)
{
    BrancherListeClasses();
    FListe->SurContinuerEdition = [](TVokCustomList* liste, TListCoord cellule, TypeToucheDeValidation touche,
                                     TListCoord& suivant) { ContinuerEditionClasses(liste, cellule, touche, suivant); };
    FListe->SurTerminerEdition = [](TVokCustomList*) { TerminerEditionClasses(); };
}

void TFicheListeGEPClasses::DeclarerColonnes()
{
    // Clearing first lets the columns be declared again without doubling them.
    FListe->SupprimerColonnes();
    const TRoutineDessinColonne titre = TitreGEP("FicGepTitreListeNomRessource");
    FListe->AjouterColonne(flgc::ColNom, 0, titre, nullptr, RoutineCelluleClasse(ColonneClasse::Nom), nullptr, "");
    AjouterSeparateur(titre);
    // CorrespondreCourant receives no class, so the row's class has to be made current first. If
    // the row cannot be reached, nothing is matched.
    const auto saisie = [this](TVokStringList* l, int32_t, int32_t ligne, TypeToucheDeValidation&, bool&) {
        if (AccederLigneClasse(ContenuListeClasses, LigneDeDonneesFicheListe(l, ligne)))
            CorrespondreCourant();
    };
    FListe->AjouterColonne(flgc::ColDivision, 0, titre, nullptr,
                           CelluleBlancheGEP(RoutineCelluleClasse(IndiceColonneClasses(flgc::ColDivision))), saisie, "");
    FListe->Liste()->AffecterFusion(flgc::ColNom, 0, 1);
    FListe->Liste()->AffecterFusion(flgc::ColDivision, 0, 2);
}

void TFicheListeGEPClasses::RendreCourante(uint32_t element)
{
    // The class number is in the low 16 bits: element 0x0002000C gives class 12. Element 0 clears
    // the current resource.
    RessourceCourante() = element != 0 ? TRessourceCourante{element & 0xFFFF, 2} : TRessourceCourante{0, 0};
}

void TFicheListeGEPClasses::Compter(int32_t& total, int32_t& affiches, int32_t& choisis)
{
    // Counted here: the shared counters read the window the class genre shows, which may be another.
    total = static_cast<int32_t>(NombreDeClasses()) - 1;
    affiches = static_cast<int32_t>(ClassesAffichees(ContenuListeClasses).size());
    choisis = FListe->NombreLignesSelectionnees();
}

void TFicheListeGEPClasses::MontrerCommandes(int32_t choisis)
{
    FBtnCorrespondance->setEnabled(choisis == 1);
    TListeCardinaux selection;
    LireSelection(selection);
    uint32_t classe = 0;
    // Stops at the first selected element that has a position in the displayed content. With 21
    // not listed and 24 listed, classe becomes 24 and later elements are not looked at.
    for (uint32_t i = 0; i < selection.Nombre && classe == 0; ++i)
        if (PositionElementClasses(ContenuListeClasses, selection.Elements[i]) != 0)
            classe = selection.Elements[i] & 0xFFFF;
    // The release has to follow the last read of selection.Elements. classe is a copy and stays
    // usable.
    LibererListeCardinaux(selection);
    // With no listed class in the selection, the button keeps its previous caption.
    if (classe != 0)
        LegenderCorrespondance(flgc::ClasseAvecDivision(classe));
}

void InscrireFicheListeGEPClasses()
{
    VOK_UNITE_INSCRITE();
    // The class lists reach the tab test through this hook, so they need no include of this unit.
    CrochetsDeLaListeClasses().ListeClassesGEPAffichee = ListeClassesGEPAffichee;
    InscrireClasseAffichage("TFicheListeGEPClasses", [] { return std::make_unique<TFicheListeGEPClasses>(); });
}
