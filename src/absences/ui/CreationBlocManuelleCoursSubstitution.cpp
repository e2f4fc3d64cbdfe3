/*
 * Lets the user draw an exceptional course on a weekly grid, using a temporary course as the
 * working copy. CreerCoursTrace makes that course and fills the shared course context,
 * SignalerTrace keeps the course sheet in step with the drawing, and ValiderCoursTrace asks for
 * confirmation and makes the exceptional course. ApresCreation then deletes the temporary course,
 * while AbandonnerCoursTrace undoes a drawing that is given up. The steps pass course numbers on
 * through CoursTrace, CoursTemporaireValide and CoursExceptionnel, where 0 means none.
 */
#include "absences/ui/CreationBlocManuelleCoursSubstitution.h"
#include "placement/solver/ContextePlacement.h"

#include "absences/CoursTemporaires.h"
#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/WinAbsen.h"
#include "absences/ui/FicheCoursActualisee.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/files/Disque.h"
#include "framework/base/Dictionnaire.h"
#include "grid/GrilleZoom.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Cours.h"
#include "model/records/Domaines.h"
#include "placement/model/JeuxContraintesCours.h"

#include <exception>
#include <vector>

namespace {

// Copies the numbers out of the shared context, so the list stays valid when the context is
// emptied or refilled. The two pointers select the vector's range constructor, and a count of 0
// gives an empty list.
std::vector<uint32_t> CoursDuContexte()
{
    const ContexteCours& c = ContexteCoursCourant();
    return {c.Cours.Elements, c.Cours.Elements + c.Cours.Nombre};
}

} // namespace

TypeDomaineHebdomadaire TCreationBlocManuelleCoursSubstitutionOrphelin::SemainesCreation() const
{
    return SemainesCourantes();
}

// Hands out a plain pointer: the placement context keeps ownership, so the caller must not delete
// it.
TJeuDeContraintesCours* TCreationBlocManuelleCoursSubstitutionOrphelin::JeuDeContraintes() const
{
    return ContextePlacement().JeuRemplacements.get();
}

TypeDiagnostics TCreationBlocManuelleCoursSubstitutionOrphelin::DiagnosticsDecisifs() const
{
    return TypeDiagnostics{DiagOccupe, DiagOccupeVerrouilleSouple, DiagOccupeVerrouilleDure, DiagAbsenceRessource};
}

bool TCreationBlocManuelleCoursSubstitutionOrphelin::JourFerieSurPlace(uint32_t place, int32_t semaine) const
{
    return PlaceEstFeriee(place, semaine);
}

// Both result numbers are cleared first, so that a failed attempt cannot leave those of an earlier
// drawing for ApresCreation. CoursTrace is set only once the course has its subject and its
// relations.
bool TCreationBlocManuelleCoursSubstitutionOrphelin::CreerCoursTrace()
{
    CoursTemporaireValide = 0;
    CoursExceptionnel = 0;
    const uint32_t t = EmploiDuTempsParSemaine().CreerCoursTemporaire(0, {}, Duree, Semaines);
    TCours* c = TableCoursCourante();
    if (t == 0 || c == nullptr)
        return false;
    XiPositionGuard garde(c);
    if (!XiLireArticle(c, t))
        return false;
    // The subject is written into the record just read, so the reading of t must come first and
    // XiModifier must follow.
    c->Matiere = Matiere;
    XiModifier(c);
    // Taken as a copy while the table still stands on the new course; the relations below are
    // created with this same potential domain.
    const TypeDomaineHebdomadaire potentiel = c->DomainePotentiel;
    for (const auto& [genre, ressource] : RessourcesDuTrace())
        CreerRelationTemporaire(t, ressource, genre, potentiel);
    CoursTrace = t;
    // Emptied before being filled, so resources of a previously selected course do not mix with
    // those of the drawn one. The relations already exist at this point.
    ViderContexteCours(ContexteCoursCourant());
    RemplirContexteRessourcesCours(t, false, ContexteCoursCourant(), Semaines);
    return true;
}

// The course goes first, then the selection, then the blocks of the open grids, so that nothing is
// redrawn from a course already deleted. The other open grids are refreshed even when there is no
// zoom grid.
void TCreationBlocManuelleCoursSubstitutionOrphelin::AbandonnerCoursTrace()
{
    SupprimerRelationsEtCoursTemporaire(CoursTrace);
    TGrilleZoom* grille = GrilleZoom();
    if (grille != nullptr) {
        grille->MasquerSelection();
        grille->FixerCoursSelectionnes({});
    }
    for (TCustomGrilleZoom* g : GrillesOuvertes())
        g->RafraichirTousLesBlocs();
    if (grille != nullptr)
        grille->RafraichirGrille();
    ViderContexteCours(ContexteCoursCourant());
}

// The first call of a drawing, with apresChangement false, creates and shows the sheet; later
// calls only pass on the new length. The sheet is looked up again afterwards because it may not
// exist or may have been hidden.
void TCreationBlocManuelleCoursSubstitutionOrphelin::SignalerTrace(bool apresChangement)
{
    if (!apresChangement) {
        CreerFicheCoursActualisee();
        if (TFicheCoursActualisee* fiche = FicheCoursActualisee())
            fiche->Afficher(CoursDuContexte(), Semaines, true, GrilleZoom());
    }
    // Every frame follows the length being drawn.
    if (TFicheCoursActualisee* fiche = FicheCoursActualisee(); fiche != nullptr && fiche->isVisible())
        fiche->AppliquerOccupation(Duree);
}

// Returns true only when an exceptional course was made. The context is emptied before the
// question and refilled only on success, with the new course in place of the drawn one.
bool TCreationBlocManuelleCoursSubstitutionOrphelin::ValiderCoursTrace()
{
    ViderContexteCours(ContexteCoursCourant());
    // The sheet stays above the other windows: it would hide the question; it comes back after it.
    if (TFicheCoursActualisee* fiche = FicheCoursActualisee())
        fiche->hide();
    bool fait = false;
    if (AfficherMessage(true, TraduireCle("WinCreationBlocManuelleConfirmationCreationCoursExceptionnel"), "", true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, 1) == ResultatMessage::Oui) {
        TCours* c = TableCoursCourante();
        if (c != nullptr) {
            XiPositionGuard garde(c);
            try {
                // The table is placed on the drawn course before the exceptional one is made from
                // it. If the reading fails, nothing is made and the method returns false.
                if (XiLireArticle(c, CoursTrace))
                    CoursExceptionnel = EmploiDuTempsParSemaine().CreerCoursExceptionnel(0, Semaines, Place, false);
            } catch (const std::exception& e) {
                // The place was taken meanwhile, or a resource is away: said, nothing made.
                CoursExceptionnel = 0;
                AfficherMessage(true, TraduireCle("WinCreationBlocManuelleCreationCoursImpossible") + "\r\n"
                    + TexteException(e),
                                "", true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
            }
        }
        if (CoursExceptionnel != 0) {
            // The temporary course is not deleted here: its number is left for ApresCreation,
            // which removes it and refreshes the grids.
            CoursTemporaireValide = CoursTrace;
            RemplirContexteRessourcesCours(CoursExceptionnel, false, ContexteCoursCourant(), Semaines);
            fait = true;
        }
    }
    if (TFicheCoursActualisee* fiche = FicheCoursActualisee())
        fiche->Afficher(CoursDuContexte(), Semaines, false, GrilleZoom());
    return fait;
}

// Does nothing unless ValiderCoursTrace succeeded. The number is reset right after the deletion,
// so a second call cannot delete the same course twice.
void TCreationBlocManuelleCoursSubstitutionOrphelin::ApresCreation()
{
    if (CoursTemporaireValide == 0)
        return;
    SupprimerRelationsEtCoursTemporaire(CoursTemporaireValide);
    CoursTemporaireValide = 0;
    // The grid shows the new course where the drawn block was, selected, without waiting for the displays'
    // refresh.
    if (TGrilleZoom* grille = GrilleZoom()) {
        grille->MasquerSelection();
        grille->FixerCoursSelectionnes({});
        // The days are recalculated before the blocks are refreshed, and the new course is
        // selected only after that, when its block can be found.
        grille->RecalculerJournees();
        for (TCustomGrilleZoom* g : GrillesOuvertes())
            g->RafraichirTousLesBlocs();
        if (CoursExceptionnel != 0)
            grille->SelectionnerCours(CoursExceptionnel, Semaines);
        grille->RafraichirGrille();
    }
}

void InscrireCreationBlocManuelleCoursSubstitution()
{
    VOK_UNITE_INSCRITE();
    // The courses' tool takes this one in for the weekly grids.
    CrochetsDeGrilleZoom().CreationBlocManuelleCours =
        [](TCustomGrille& grille, bool substitutions) -> std::shared_ptr<ICreationBlocManuelle> {
        // A null result means this tool does not apply: the grid is not a zoom grid, or it does
        // not show substitutions.
        auto* zoom = dynamic_cast<TGrilleZoom*>(&grille);
        if (zoom == nullptr || !substitutions)
            return nullptr;
        return std::make_shared<TCreationBlocManuelleCoursSubstitutionOrphelin>(zoom);
    };
}
