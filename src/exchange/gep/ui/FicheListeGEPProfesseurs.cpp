/*
 * Shows each teacher beside the name and first name of the matched GEP teacher, which are looked
 * up again at each drawing instead of being stored in rows. NomProfesseurGEPDuProfesseur does this
 * lookup for the current GEP establishment, and registration also hands it to the other teacher
 * lists through a hook. An edit in a GEP cell makes the row's teacher current and then starts the
 * match on it. Unlike the group list, this one offers no multiple selection and disables the whole
 * control outside the GEP column context.
 */
#include "exchange/gep/ui/FicheListeGEPProfesseurs.h"

#include "exchange/gep/WinGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/ui/CadreListeGEP.h"
#include "exchange/gep/ui/GroupeDeTravailGEP.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/DessinCellule.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "model/records/Professeurs.h"

#include <QtGui/QPainter>

#include <memory>

namespace fiche_liste_gep_professeurs {

constexpr const char* ColNom = "ColProfNomEtPrenom";
constexpr const char* ColSeparateur = "ColProfSeparateur";
constexpr const char* ColNomGEP = "ColProfNomProfesseurGEP";
constexpr const char* ColPrenomGEP = "ColProfPrenomProfesseurGEP";

// The GEP side has two columns of equal width: at the fifth size they take 182 each, 364 together,
// against 257 for the name.
constexpr TColonneListeGEP Colonnes[] = {
    {ColNom, {110, 145, 165, 220, 257, 294, 331, 331, 331, 331}},
    {ColSeparateur, LargeursSeparateurGEP},
    {ColNomGEP, {70, 85, 115, 150, 182, 214, 256, 256, 256, 256}},
    {ColPrenomGEP, {70, 85, 115, 150, 182, 214, 256, 256, 256, 256}},
};

const TGenreListeGEP GenreGEP{
    .Table = &TableProfesseur,
    .Noms = {"FicheListeGEPProfesseurs", "PanelFenetreGEPProfesseur", "PanelListeGEPProfesseurs",
             "ListeGEPProfesseurs", "TitreListeGEPProfesseurs"},
    .PanelBoutons = "PanelGEPProfesseurBoutons",
    .ColonneNom = ColNom,
    .ColonneSeparateur = ColSeparateur,
    .Colonnes = Colonnes,
    .CleTitreBase = "FicGepTitreListeProfesseursVok",
    .CleTitreGEP = "FicGepTitreListeProfesseurs",
    .CleCorrespondance = "FicGEPMettreCorrespondanceAvecProf",
    .CleMiseAJour = "FicListeGEPProfesseurMettreAJourCorrespondance",
    .Tri = TriDesListesGEP<&TEtatTriListes::TriProfesseurs, &TEtatTriListes::TriProfesseursEnAttente>(
        IndiceColonneProfesseurs, TrierListeProfesseurs),
    .Correspondance = CorrespondanceProfesseur,
    .ContenuRempli = [] { return ContenuListeProfesseurs.Lignes != nullptr; },
    .BoutonsLarges = true,
    .GarderCelluleEnEdition = true,
};

// The displayed line is converted to a data row before the content is asked for the teacher, so
// the result follows the list's own row mapping.
uint32_t ProfesseurDeLigne(const TVokStringList* l, int32_t ligne)
{
    return ProfesseurALaPosition(ContenuListeProfesseurs, LigneDeDonneesFicheListe(l, ligne));
}

} // namespace fiche_liste_gep_professeurs
namespace flgp = fiche_liste_gep_professeurs;

// Gives an empty string for teacher 0, for a teacher without a match in the current establishment,
// and when the GEP teacher table has no handle. Cell drawing calls this for every GEP cell it
// paints, so these ordinary cases end quietly.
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
    // Set before the name is read from the table. The returned string is complete before the guard
    // is destroyed, as locals are released after the return value is built.
    XiPositionGuard garde(h);
    return prenom ? PrenomProfesseurGEP(gep) : NomProfesseurGEP(gep);
}

std::span<const TColonneListeGEP> ColonnesListeGEPProfesseurs() { return flgp::Colonnes; }

TFicheListeGEPProfesseurs::TFicheListeGEPProfesseurs(QWidget* parent) : TFicheListeGEP(flgp::GenreGEP, parent)
{
    BrancherListeProfesseurs();
    FListe->SurContinuerEdition = [](TVokCustomList* liste, TListCoord cellule, TypeToucheDeValidation touche,
                                     TListCoord& suivant) { ContinuerEditionProfesseurs(liste, cellule, touche, suivant); };
    // Ending an edit runs a sort only if one is pending, so a match made from a cell can reorder
    // the rows afterwards.
    FListe->SurTerminerEdition = [this](TVokCustomList*) { TrierSiEnAttente(); };
}

void TFicheListeGEPProfesseurs::DeclarerColonnes()
{
    FListe->SupprimerColonnes();
    const TRoutineDessinColonne titre =
        TitreGEP("FicGepTitreListeNomRessource", flgp::ColPrenomGEP, "FicGepTitreListePrenomRessource");
    FListe->AjouterColonne(flgp::ColNom, 0, titre, nullptr,
                           RoutineCelluleProfesseur(IndiceColonneProfesseurs(flgp::ColNom)), nullptr, "");
    AjouterSeparateur(titre);
    // One pass per GEP column, false for the name and true for the first name, which also fixes
    // their order. The drawing routine captures prenom by value because the loop variable is gone
    // when it is called.
    for (const bool prenom : {false, true}) {
        // The GEP side stands out: white cells, black text, selected or not.
        const auto cellule = [prenom](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            QPainter* p = l->Canvas();
            if (p == nullptr)
                return;
            const std::string texte = NomProfesseurGEPDuProfesseur(flgp::ProfesseurDeLigne(l, ligne), prenom);
            // The white brush and black pen are undone by restore, so the selection state, which
            // this routine ignores, is not disturbed for other cells.
            p->save();
            p->setBrush(QColor(Qt::white));
            p->setPen(QColor(Qt::black));
            DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(texte), DT_LEFT | DT_SINGLELINE);
            p->restore();
        };
        // Both GEP columns start the same match. CorrespondreCourant takes no teacher, so it runs
        // only after AccederProfesseurDeLigne has succeeded for the row.
        const auto saisie = [this](TVokStringList* l, int32_t, int32_t ligne, TypeToucheDeValidation&, bool&) {
            if (AccederProfesseurDeLigne(ContenuListeProfesseurs, LigneDeDonneesFicheListe(l, ligne)))
                CorrespondreCourant();
        };
        FListe->AjouterColonne(prenom ? flgp::ColPrenomGEP : flgp::ColNomGEP, 0, titre, nullptr, cellule, saisie, "");
    }
    FListe->Liste()->AffecterFusion(flgp::ColNom, 0, 1);
    FListe->Liste()->AffecterFusion(flgp::ColNomGEP, 0, 2);
    // The two GEP columns carry the same number 2, where the name column has 1.
    FListe->Liste()->AffecterFusion(flgp::ColPrenomGEP, 0, 2);
}

// Editing is offered in every context here; it is PreparerIntegration that blocks it elsewhere by
// disabling the list.
uint8_t TFicheListeGEPProfesseurs::OptionsListe() const { return AvecModification; }

void TFicheListeGEPProfesseurs::PreparerIntegration() { FListe->SetEnabled(ContexteColonnes() == ContexteColonnesGEP); }

void TFicheListeGEPProfesseurs::MontrerCommandes(int32_t choisis)
{
    FBtnCorrespondance->setEnabled(choisis == 1);
    // Leaves before the lookup, so with none or several selected the button is disabled and keeps
    // its last caption.
    if (choisis != 1)
        return;
    // A zero from PremierSelectionne also leaves the caption alone. Otherwise the caption depends
    // on whether a match exists in the current establishment.
    if (const uint32_t professeur = PremierSelectionne())
        LegenderCorrespondance(ProfesseurGEPDuProfesseur(professeur, EtablissementGEPCourant()) != 0);
}

void InscrireFicheListeGEPProfesseurs()
{
    VOK_UNITE_INSCRITE();
    // Through this hook the teacher lists can show GEP names without including this unit; the
    // function must keep its two parameters, the teacher and the first-name flag.
    CrochetsDeLaListeProfesseurs().NomProfesseurGEP = NomProfesseurGEPDuProfesseur;
    InscrireClasseAffichage("TFicheListeGEPProfesseurs", [] { return std::make_unique<TFicheListeGEPProfesseurs>(); });
}
