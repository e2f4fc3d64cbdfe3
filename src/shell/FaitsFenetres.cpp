/*
 * Answers the menu state's questions from the application's global windows, lists and contexts,
 * and passes a few commands back to them. Nothing is cached: a call fetches its global object
 * again, so an answer holds only for the moment it is asked. Windows that may be absent are tested
 * before use and give false, zero or null. Several functions share their name with a global one
 * and forward to it with a leading ::, without which the name would mean the function itself.
 */
#include "shell/FaitsFenetres.h"

#include "absences/ui/FicheAssure.h"
#include "absences/ui/FicheGrilleAbsenceClasse.h"
#include "absences/ui/FicheGrilleAbsences.h"
#include "controls/base/ApplicationTarvesk.h"
#include "controls/lists/QxControleCollectionAffichage.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/WinAffichage.h"
#include "councils/WinConseilDeClasse.h"
#include "councils/WinOptCn.h"
#include "councils/ui/FicListeParticipantConseil.h"
#include "councils/ui/FicheAffichageBilanSession.h"
#include "councils/ui/FicheAffichageCoursGenantSession.h"
#include "councils/ui/FicheAffichageIndispoConseil.h"
#include "councils/ui/FicheAffichageIndispoProf.h"
#include "councils/ui/FicheAffichagePlanningConseil.h"
#include "councils/ui/WinRbCns.h"
#include "courses/GroupesDeCours.h"
#include "datafile/OuvertureBase.h"
#include "courses/ListeCours.h"
#include "courses/WinAffCoursDeRessource.h"
#include "courses/ui/CustomFicheListeCours.h"
#include "forecast/ui/FicAffRepartitionEquipePedagogique.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/ui/FicheAffichageServices.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/FicheAffPlanning.h"
#include "model/courses/WinRubri.h"
#include "model/records/RessourcesPlanning.h"
#include "placement/results/WinBoucl.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/ui/FicPoidsMa.h"
#include "repartition/ui/FicheRepartitionParProfesseur.h"
#include "repartition/ui/ListeServicesRepartition.h"
#include "settings/InfosBase.h"
#include "settings/ui/FenetresParametres.h"
#include "settings/ui/FicParametresPrincipale.h"
#include "shell/ApplicationVok.h"
#include "shell/CommandesEchanges.h"
#include "shell/EcranPrincipal.h"
#include "shell/workgroups/CompositionAffichage.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"

#include <optional>
#include <vector>

namespace faits_fenetres {
namespace {

std::vector<uint32_t> CoursSelectionnes()
{
    // The counted array is copied into a vector, the form the tests on the selected courses take.
    // With Nombre at 0 both bounds are equal and the vector is empty.
    const TListeCardinaux& l = ContexteCoursCourant().Cours;
    return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre);
}

// Null without workgroups, so the mail merge questions test the result before using it.
const TCompositionAffichage* Composition()
{
    const TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK();
    return groupes != nullptr ? groupes->Composition() : nullptr;
}

} // namespace

TObjetAffichage* AffichageCourant()
{
    const TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK();
    // The form is tested as well as the workgroups: a current display whose form is not there
    // gives null, not the display.
    return groupes != nullptr && groupes->FicheAffichageCourante() != nullptr ? groupes->AffichageCourant() : nullptr;
}

bool MettreAJourArborescence()
{
    // Passed by reference to be set by the workgroups; starting at false gives the answer when
    // there are none.
    bool change = false;
    if (TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK())
        groupes->MettreAJourArborescence(change, BaseChargee(0));
    return change;
}

void AfficherAffichageParChemin(const std::string& chemin)
{
    // The instance is tested first because the call below goes through the application object.
    if (TInstanceApplicationTarvesk::Existe())
        ApplicationVok().AfficherAffichageParChemin(chemin, false);
}

void ReconstruireBandeGroupes()
{
    // Both the main window and its strip can be absent; the request is then dropped, not kept for
    // later.
    if (TEcranPrincipal* ecran = EcranPrincipal(); ecran != nullptr && ecran->QxControleGroupesDeTravail != nullptr)
        ecran->QxControleGroupesDeTravail->Actualiser(false);
}

void ActiverBandeGroupes(bool actif)
{
    if (TEcranPrincipal* ecran = EcranPrincipal(); ecran != nullptr && ecran->QxControleGroupesDeTravail != nullptr)
        ecran->QxControleGroupesDeTravail->setEnabled(actif);
}

bool ZoomAffiche() { return GrilleZoomAffichee(); }
bool BlocPlanningDeplace() { return BlocSelectionPlanningDeplace(); }
bool BlocZoomDeplace() { return BlocSelectionZoomDeplace(); }
std::string LibelleBoutonCoursGenants() { return LibelleDuBoutonCoursGenants(); }
bool PlanningCoursVide() { return NombreRessourcesPlanning() == 0; }
bool PlanningCoursMatieres() { return PlanningCoursMatieresChoisies(); }
uint8_t TypeRessourcePlanning()
{
    // The fallback 0 is also the kind of the teachers, so the value alone does not tell a missing
    // planning from one showing teachers.
    const TFicheAffPlanning* fiche = FicheAffPlanning();
    return fiche != nullptr ? fiche->GenreListe() : uint8_t(0);
}

bool RessourceSite() { return InfosBase(0).ParametresSites.ModeSites != 0; }
bool ExisteMEF() { return NombreDeMEF() > 0; }

bool MettreAJourGroupesParametres() { return ::MettreAJourGroupesParametres(); }

namespace {
// Finds the group and tab behind an Options item and hands them to the given test. An item without
// a match gives false and the test is not called, which also keeps the empty optional from being
// read.
bool Page(const std::string& element, bool (*test)(const std::string&, const std::string&))
{
    const std::optional<TParametreOptions> p = ParametreDeLElement(element);
    return p.has_value() && test(p->Groupe, p->Onglet);
}
} // namespace

bool ParametreCourant(const std::string& element) { return Page(element, ParametreEstCourant); }
bool ParametreVisible(const std::string& element) { return Page(element, ParametreEstVisible); }
// The global is a variable: without the :: the name would be this function, whose address converts
// to true.
bool HorairesPourImpression() { return ::HorairesPourImpression; }

bool PlanningConseilAffiche() { return PlanningConseilEntre(); }
bool BilanSessionAffiche() { return ::BilanSessionAffiche(); }
bool AutresParticipantsAffiches() { return ModeAutresParticipants(); }
bool IndispoProfAffiche() { return ::IndispoProfAffiche(); }
bool CoursGenantSessionAffiche() { return ::CoursGenantSessionAffiche(); }
bool IndispoConseilAffiche() { return ::IndispoConseilAffiche(); }
bool SessionConseil() { return SessionConseilCourante() != 0; }
bool ConseilsAResoudre() { return NombreConseilsEnEchecSessionCourante() > 0; }
bool ConseilsSelectionnes() { return !OccupationPlanningConseils().ConseilsSelectionnes.empty(); }
// One council in the session gives false, two give true.
bool ConseilsDeSessionDistincts() { return NombreConseilsDeSession(SessionConseilCourante()) >= 2; }

// The display flag alone is not enough: the form must exist too.
bool PoidsMatieresAffiches() { return ::PoidsMatieresAffiches() && FichePoidsMatieres() != nullptr; }

bool LigneSelectionneePoidsMatieres()
{
    // A row selected in a subjects list that is hidden does not count, hence the visibility test.
    TFichePoidsMatieres* fiche = FichePoidsMatieres();
    return fiche != nullptr && fiche->ListePoidsMatieres()->isVisible() &&
           fiche->ListePoidsMatieres()->NombreLignesSelectionnees() > 0;
}

bool LignesNonSelectionneesPoidsMatieres()
{
    TFichePoidsMatieres* fiche = FichePoidsMatieres();
    return fiche != nullptr &&
           size_t(fiche->ListePoMaClasses()->NombreLignesSelectionnees()) != fiche->LignesClasses().size();
}

// The service lines selected in the teacher or class services display.
bool ServicesPartagesSelectionnes() { return ::ServicesPartagesSelectionnes(); }
bool RepartitionEquipeAffichee() { return AffichageEquipePedagogiqueActif(); }
bool ModificationMultiCalculEnAttente() { return CriteresMultiCalcul(ContextePlacement()).ParametresModifies; }
bool CoursRessourceAffiche() { return ListeCoursDeRessourceActive; }

int32_t NombreSelectionnes(uint8_t genre)
{
    // Compteurs fills three counts at once; the first two are only received here, the third is the
    // answer.
    int32_t total = 0, affiches = 0, selectionnes = 0;
    InfosGenre(genre).Affichage->Compteurs(total, affiches, selectionnes);
    return selectionnes;
}

bool ToutEstSelectionne() { return ::ToutEstSelectionne(); }
// Affichage is followed without a test, here and in the other queries by genre, so the genre must
// have a display; only its list may be missing.
bool ListeExiste(uint8_t genre) { return InfosGenre(genre).Affichage->Liste() != nullptr; }

bool LignesNonSelectionnees(uint8_t genre)
{
    // RowCount includes the fixed rows, which are taken off first: 11 rows with 1 fixed leave 10,
    // so 9 selected gives true and 10 gives false.
    TQxSkinListe* liste = InfosGenre(genre).Affichage->Liste();
    return liste != nullptr &&
           liste->Liste()->NombreLignesSelectionnees() != liste->RowCount() - liste->Liste()->FixedRows();
}

bool ListeAvecLignes(uint8_t genre)
{
    // One row that is itself fixed gives false; a second row makes it true.
    TQxSkinListe* liste = InfosGenre(genre).Affichage->Liste();
    return liste != nullptr && liste->RowCount() > liste->Liste()->FixedRows();
}

bool ListeExtraite()
{
    // With 40 elements and 25 shown the answer is true; an empty list compares 0 with 0 and gives
    // false.
    int32_t total = 0, affiches = 0, selectionnes = 0;
    InfosGenre(GenreCourant()).Affichage->Compteurs(total, affiches, selectionnes);
    return affiches < total;
}

bool LigneSelectionneeDansListe(uint8_t genre)
{
    TQxSkinListe* liste = InfosGenre(genre).Affichage->Liste();
    return liste != nullptr && liste->Liste()->NombreLignesSelectionnees() > 0;
}

bool SelectionRetenueDansPeriode() { return TousCoursSelectionnesBloques(CoursSelectionnes()); }
bool SelectionHorsPortee() { return TousCoursSelectionnesNonTraitables(CoursSelectionnes()); }
bool SelectionSansSemaineDisponible() { return TousCoursSelectionnesClotures(CoursSelectionnes()); }
bool SelectionGroupeNomme() { return SelectionAvecGroupeNomme(); }
bool SelectionGroupeNommable() { return ::SelectionGroupeNommable(); }
bool CoursRetenuDansPeriode() { return CoursCourantBloqueSurPeriodeActive(); }
bool CoursTouchantSemainesCalendrier() { return CoursCourantHorsSemainesModifiables(); }
// The duplication permission is read from the Place flag of the selection's states, the deletion
// one below from Evaluation.
bool DuplicationPermise() { return EtatsSelectionCours().Place; }
bool SuppressionPermise() { return EtatsSelectionCours().Evaluation; }
bool SelectionDepuisGrille() { return SelectionDepuisGrilleCours(); }

bool RepartitionProfesseursAffichee() { return FenetreRepartitionActive(); }

bool LigneSelectionneeRepartitionProfesseurs()
{
    // The form may exist while another display is showing, so its selection counts only when the
    // repartition window is active.
    const TFicheRepartitionParProfesseur* f = FicheRepartitionParProfesseur();
    return FenetreRepartitionActive() && f != nullptr && !f->ProfesseursSelectionnes().empty();
}

bool LignesNonSelectionneesRepartitionProfesseurs()
{
    const TFicheRepartitionParProfesseur* f = FicheRepartitionParProfesseur();
    // One row is taken off the list's count before comparing: with 6 rows, 4 teachers selected
    // gives true and 5 gives false.
    return FenetreRepartitionActive() && f != nullptr &&
           f->ProfesseursSelectionnes().size() < size_t(f->ListeDesProfesseurs->RowCount() - 1);
}

bool LigneSelectionneeRegroupement()
{
    const TListeServicesRepartition* l = ListeServicesRepartition();
    return l != nullptr && l->LigneSelectionnee();
}

bool BoutonRepartitionActif(const std::string& bouton)
{
    const TListeServicesRepartition* l = ListeServicesRepartition();
    return l != nullptr && l->BoutonActif(bouton);
}

bool GrilleAbsencesAffichee() { return FicheGrilleAbsencesActive(); }
// While the courses not assured are shown, the change of the selected resources is hidden.
bool AssureAffiche() { return FicheAssureActive(); }
bool GrilleAbsenceClasseAffichee() { return FicheGrilleAbsenceClasse() != nullptr && GrilleAbsenceClasseActive(); }

bool PublipostageCourrierPossible()
{
    const TCompositionAffichage* c = Composition();
    return c != nullptr && c->PublipostageCourrierPossible();
}

bool PublipostageSMSPossible()
{
    const TCompositionAffichage* c = Composition();
    return c != nullptr && c->PublipostageSMSPossible();
}

TFicheAffGrilleZoom* GrilleCourante()
{
    // The cast gives null when the current form is of another type, so a grid window that exists
    // but is not the current display is not returned.
    const TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK();
    return groupes != nullptr ? dynamic_cast<TFicheAffGrilleZoom*>(groupes->FicheAffichageCourante()) : nullptr;
}

void PourChaqueVolet(const std::function<void(TGrilleZoomAvecLabel&)>& routine)
{
    // Works on the grid window itself, current display or not. Panes are numbered from 1 and
    // IndiceZoom from 0: a value of 2 visits panes 1, 2 and 3. A null pane is skipped, and the
    // bound is read again at each turn, so a routine that changes IndiceZoom changes the end of
    // the loop.
    if (TFicheAffGrilleZoom* zoom = FicheAffGrilleZoom())
        for (int32_t i = 1; i <= IndiceZoom + 1; ++i)
            if (TGrilleZoomAvecLabel* volet = zoom->Grille(i))
                routine(*volet);
}

} // namespace faits_fenetres
