/*
 * Creates a course from a context of subject, resources and settings, and copies selected courses
 * over calendar weeks. Creation runs in a fixed order: the calendars are checked, the weeks
 * narrowed, the course record filled and stored, then the resources linked and the course left
 * unplaced. Most of these steps act on the current course of the shared course table, which is why
 * ChercherCours keeps coming back between calls. Duplication works instead on the list held by the
 * main course context, which it trims before handing over to the shared treatment loop.
 */
#include "courses/CreationCours.h"

#include "courses/CrochetsCommandesCours.h"
#include "courses/FiltresCours.h"
#include "courses/WinAffCours.h"
#include "courses/WinTraiterCours.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinTri.h"
#include "model/calendar/Periodes.h"
#include "model/courses/CopiesCours.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Calendriers.h"
#include "model/records/Cours.h"
#include "model/records/DonneesRessources.h"
#include "model/records/Domaines.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/moves/ContextePlacementDeplacements.h"
#include "placement/moves/WinCousi.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"

#include <algorithm>

namespace creation_cours {
namespace {

using S = TypeDomaineHebdomadaire;

// A context item's kind as a resource genre: teacher, group, class, part, room.
uint8_t GenreDeElement(uint8_t genre) { return genre >= 5 ? GenreRessource::Salle : uint8_t(genre - 1); }

// The base counts as having calendars as soon as rank 1 or rank 2 holds one; this decides which
// rule the coherence check applies.
bool BaseAvecCalendriers() { return CalendrierDuRang(1) != 0 || CalendrierDuRang(2) != 0; }

// Returns a copy, so a caller can remove courses from the context's list while looping over the
// result.
std::vector<uint32_t> SelectionCreation()
{
    const TListeCardinaux& l = ContexteCoursCourant().Cours;
    return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre);
}

} // namespace
} // namespace creation_cours

using namespace creation_cours;

// The calendar is both input and output: zero lets the first counted resource fix it, and later
// ones must match. With zero given, a class on calendar 1 sets it to 1, then a group on calendar 2
// resets it to zero and gives false.
bool CalendrierCoherentContexte(const TContexteCreationCours& contexte, uint32_t& calendrier)
{
    const bool avecCalendriers = BaseAvecCalendriers();
    for (const TElementContexteCreation& e : contexte.Elements) {
        // Skipping kind 0 also protects GenreDeElement, whose subtraction would turn it into 255.
        if (e.Genre == 0 || e.Genre == 1 || e.Genre >= 5)
            continue;
        const uint32_t sien = CalendrierRessource(GenreDeElement(e.Genre), e.Ressource);
        // With calendars in the base, a resource without one is refused; without calendars, it is
        // a resource that has one that is refused.
        const bool refuse = avecCalendriers ? sien == 0 || (calendrier != 0 && sien != calendrier) : sien != 0;
        if (refuse) {
            calendrier = 0;
            return false;
        }
        if (avecCalendriers && calendrier == 0)
            calendrier = sien;
    }
    return true;
}

// Works on the current course and does nothing without one. Its DomainePotentiel must already be
// stored, since it bounds the weeks on which resources are linked.
void AppliquerRessourcesContexte(const TContexteCreationCours& contexte, TypeDomaineHebdomadaire semaines)
{
    TCours* h = TableCoursCourante();
    const uint32_t cours = CoursCourant();
    if (!h || cours == 0)
        return;
    if (semaines.EstVide())
        semaines = h->DomainePotentiel;
    const S potentiel = h->DomainePotentiel;
    for (const TElementContexteCreation& e : contexte.Elements) {
        if (e.Genre == 0 || e.Ressource == 0)
            continue;
        const uint8_t genre = GenreDeElement(e.Genre);
        // Requested weeks are kept only if they all lie in the course's potential weeks; otherwise
        // the whole potential is taken, not the overlap. With a potential of weeks 1 to 10, asking
        // for 5 to 12 links over 1 to 10.
        const S w = (semaines - potentiel).EstVide() ? semaines : potentiel;
        // A part is looked for over all weeks, not just w, and one already found is not linked
        // again.
        if (genre == GenreRessource::Partie &&
            NombreOccurrencesRessourceDansCours(genre, e.Ressource, cours, true, S::Toutes()) > 0)
            continue;
        const uint32_t deja = NombreOccurrencesRessourceDansCours(genre, e.Ressource, cours, false, w);
        uint32_t capacite = 1, compte = 1, besoin = e.Nombre != 0 ? 1 : 0;
        // Teachers and rooms can be linked several times, up to the occurrences of their record;
        // the other kinds keep a capacity of one.
        if (genre == GenreRessource::Professeur || genre == GenreRessource::Salle) {
            capacite = std::max<uint32_t>(1, NombreOccurrencesRessourceDeGenre(genre, e.Ressource));
            compte = std::min(e.Nombre, capacite);
            besoin = 1;
        }
        // All or nothing for an item. With capacity 3 and 2 asked, one existing link gives 3 and
        // both are added; two existing links give 4 and none is.
        if (capacite < deja + besoin * compte)
            continue;
        for (uint32_t i = 0; i < compte; ++i)
            AjouterRessourceAuCours(cours, e.Ressource, genre, w);
    }
    ChercherCours(cours);
    MarquerRessourcesDuCoursCourantAMettreAJour();
    ChercherCours(cours);
    {
        // The suspension lasts until the closing brace, so it covers the placement call but not
        // the re-evaluation that follows.
        TSuspensionRecalcul suspension = SuspendreRecalculEmploiDuTemps();
        PlacerCoursCourantParCrochet(EtatCours::NonPlace, NONPLACE(), true, h->Periode, semaines);
    }
    // A course still unplaced is not moved, so no placement fed it to the re-evaluation list: it waits there
    // itself, and its sheet and list count its free places before any calculation.
    ChercherCours(cours);
    AjouterCoursAReevaluer(ContexteDeplacementsInstalle().Reevaluation);
    ChercherCours(cours);
    InvaliderDureesCours();
    ExtraireCoursCourant(true);
}

int32_t CreerCoursDepuisContexte(const TContexteCreationCours& contexte, const TypeDomaineHebdomadaire& semaines,
                                 uint32_t calendrier)
{
    if (!TableCoursCourante())
        return 0;
    // Checked before a record exists, so a refusal leaves no half-made course. The call may also
    // fill calendrier, which the week computations below rely on.
    if (!CalendrierCoherentContexte(contexte, calendrier)) {
        AfficherMessage(true, TraduireCle("WinAffCoursCalendrierCoursIncohérent"),
                        TraduireCle("WinAffCoursCreationCoursImpossible"), true, 0, BoutonsMessage::OK, 3);
        return 0;
    }
    S w = semaines - SemainesClotureesDesCalendriers(int32_t(RangDuCalendrier(calendrier)));
    w = DomaineSemainesCalendrier(w, calendrier);
    // A domain equal to the whole school year is stored as S::Toutes(); a narrower one is clipped
    // to the school year.
    if (w == SemainesDeLAnneeScolaire())
        w = S::Toutes();
    else if (w != S::Toutes())
        w = w & SemainesDeLAnneeScolaire();
    const CrochetsTableCoursExterne& externes = CrochetsExternesDeLaTableCours();
    // The subject is read from the first element whatever its kind, so the order of Elements
    // matters; an empty context gives zero.
    const uint32_t matiere = contexte.Elements.empty() ? 0 : contexte.Elements[0].Ressource;
    const uint32_t ponderation = externes.PonderationParDefaut ? externes.PonderationParDefaut() : 0;
    if (!CreerCours(StatutCours::Enseignement, matiere, ponderation))
        return 0;
    TCours* h = TableCoursCourante();
    const uint32_t cours = CoursCourant();
    h->EstAlterne = contexte.EstAlterne ? 1 : 0;
    h->Place = NONPLACE();
    h->EstExtrait = 1;
    h->Etat = EtatCours::NonPlace;
    h->Duree = contexte.Duree;
    // A frequency other than SemaineAB is stored as SemaineQ.
    h->Periode = contexte.Frequence == PeriodeCours::SemaineAB ? PeriodeCours::SemaineAB : PeriodeCours::SemaineQ;
    h->ChoixSemaine = contexte.ChoixSemaine;
    h->Parente = ParenteCours::Simple;
    if (externes.ModaliteParDefaut)
        h->Modalite = externes.ModaliteParDefaut();
    h->ModaliteDElection = contexte.Elements.empty() ? 0 : contexte.Elements[0].ModaliteDElection;
    h->Familles = 0;
    h->AvecInterClasse = contexte.AvecInterClasse ? 1 : 0;
    h->Fractionnable = contexte.Fractionnable ? 1 : 0;
    // An unplaced course has no weeks of its own yet; the weeks it may use go into
    // DomainePotentiel.
    h->DomaineCours = S{};
    h->DomainePotentiel = w;
    h->Calendrier = calendrier;
    // A simple course is its own father.
    h->CoursPere = cours;
    XiModifier(h);
    NouvelIdentifiantCoursCourant();
    ChercherCours(cours);
    CalculerDansDomaineCoursEtFamille(nullptr);
    ChercherCours(cours);
    // Computed after the first save and the domain calculation, hence the second XiModifier to
    // store it.
    h->Alternance = AlternanceEffectiveCoursCourant();
    XiModifier(h);
    // The weeks passed are those just stored as potential, so resources are linked over exactly w.
    AppliquerRessourcesContexte(contexte, w);
    ChercherCours(cours);
    MettreAJourClesDeTriCours(6);
    ChercherCours(cours);
    const uint32_t groupes = NombreRessourcesDeGenreDuCours(cours, GenreRessource::Groupe, S::Toutes());
    const uint32_t parties = NombreRessourcesDeGenreDuCours(cours, GenreRessource::Partie, S::Toutes());
    const uint32_t classes = NombreRessourcesDeGenreDuCours(cours, GenreRessource::Classe, S::Toutes());
    ChercherCours(cours);
    // Needs the links made above. Two parts, or one part with a class, make the course a group
    // course; one part alone does not.
    FixerEnGroupeCoursCourant(groupes > 0 || parties > 1 || (parties == 1 && classes > 0));
    return 1;
}

// Filters the selection, asks for confirmation in words that depend on the active period, closed
// periods and fixed courses, then copies each remaining course.
void DupliquerCours()
{
    if (!TableCoursCourante())
        return;
    ContexteCours& principal = ContexteCoursCourant();
    std::vector<uint32_t> selection = SelectionCreation();
    std::string rapport;
    FiltrerCoursNonTraitables(selection, rapport);
    // Courses rejected by the filter also leave the context's list, which is tested again before
    // the treatment.
    for (uint32_t c : SelectionCreation())
        if (std::find(selection.begin(), selection.end(), c) == selection.end())
            RetirerDeListeTriee(c, principal.Cours);
    if (selection.empty()) {
        AfficherMessage(PreferencesUtilisateur().AfficherConfirmations, rapport, std::string(), true, 0,
                        BoutonsMessage::OK, 3);
        return;
    }
    const auto cle = [](std::string_view k) { return TraduireCle(k); };
    const std::string fin = "\r\n";
    const bool un = selection.size() == 1, annee = AnneeCompleteActive();
    const bool dedans = TousCoursDansPeriodeActive(selection), clotures = ExisteCoursSurSemainesCloturees(selection);
    const uint32_t fixes = NombreCoursFixes(selection);
    const std::string periode = cle("WinAffCoursPeriodeActive") + " " + LibellePeriode(PeriodeActive());
    const std::string ligneClotures =
        cle(PlusieursPeriodesCloturees(selection) ? "WinAffCoursPeriodesCloturees" : "WinAffCoursPeriodeCloturee") + " " +
        LibellesPeriodesCloturees(selection);
    std::string titre, texte;
    bool forcee = false, avecChoix = false;
    // Closed periods are mentioned only when the complete year is active; with a shorter period,
    // what counts is whether the courses lie inside it.
    if (!annee && dedans)
        texte = cle(un ? "WinAffCoursConfirmezCetteDuplication" : "WinAffCoursConfirmezLaDuplication");
    else if (!annee) {
        forcee = true;
        titre = periode;
        if (un && fixes > 0) {
            titre += fin + cle("WinAffCoursAttentionCoursFixe");
            texte = cle("WinAffCoursConfirmezVousDuplicationCoursSurPeriodeActive");
        } else if (un)
            texte = cle("WinAffCoursCoursEstDupliqueSurPeriodeActive") + fin + cle("WinAffCoursConfirmezCetteDuplication");
        else if (fixes > 0) {
            texte = cle("WinAffCoursCoursSontDupliquesSurPeriodeActive");
            avecChoix = true;
        } else
            texte = cle("WinAffCoursCoursSontDupliquesSurPeriodeActive") + fin + cle("WinAffCoursConfirmezCetteDuplication");
    } else if (clotures) {
        forcee = true;
        titre = ligneClotures;
        texte = cle(un ? "WinAffCoursCoursDupliqueUniquementPeriodesNonCloturees"
                       : "WinAffCoursCoursSontDupliquesUniquementSurPeriodesNonCloturees") +
                fin + cle("WinAffCoursConfirmezLaDuplication");
    } else
        texte = cle("WinAffCoursConfirmezCetteDuplication");
    texte += rapport;
    bool oui = false;
    if (avecChoix) {
        // Static, so the last choice is offered again next time. It starts at true: if no options
        // window is installed, a plain yes keeps only the variable courses.
        static bool variablesSeules = true;
        const auto& options = CrochetsDesCommandesCours().ConfirmerAvecOptions;
        const int32_t reponse =
            options ? options(titre, texte, cle("WinAffCoursCertainsCoursSontFixes"), cle("WinAffCoursConfirmezLaDuplication"),
                              cle("WinAffCoursUniquementDesCoursVariables"), cle("WinAffCoursDeTousLesCours"),
                              variablesSeules)
                    : AfficherMessage(true, texte + fin + cle("WinAffCoursConfirmezLaDuplication"), titre, true, 0,
                                      BoutonsMessage::Oui | BoutonsMessage::Non, 1);
        oui = reponse == ResultatMessage::Oui;
        if (oui && variablesSeules) {
            std::vector<uint32_t> variables = selection;
            GarderCoursVariables(variables);
            // Fixed courses are dropped from the context's list; of three courses with one fixed,
            // two remain. If none remains, the command stops as if refused.
            for (uint32_t c : selection)
                if (std::find(variables.begin(), variables.end(), c) == variables.end())
                    RetirerDeListeTriee(c, principal.Cours);
            oui = principal.Cours.Nombre > 0;
        }
    } else
        oui = AfficherMessage(forcee || PreferencesUtilisateur().AfficherConfirmations, texte, titre, true, 0,
                              BoutonsMessage::Oui | BoutonsMessage::Non, 1) == ResultatMessage::Oui;
    if (!oui || principal.Cours.Nombre == 0)
        return;
    if (const auto& reinitialiser = CrochetsDesCommandesCours().ReinitialiserGrilles)
        reinitialiser();
    const S semaines = SemainesDesCalendriers(0);
    TOptionsTraitementCours opts;
    opts.AvecJauge = true;
    opts.SansFiltre = true;
    opts.ActualiserGrillesClasses = true;
    TraiterCoursSelection(
        [semaines] {
            bool fait = false;
            // The copy is recognised by the current course having changed, so the source must be
            // noted before the call.
            const uint32_t source = CoursCourant();
            CopierCoursSurSemaines(std::nullopt, TableCoursCourante()->DomainePotentiel & semaines, false, fait, true);
            return CoursCourant() != source;
        },
        nullptr, opts, SemainesUniformes(semaines));
    // The treatment moves the current course, so the context is prepared again and the first
    // listed course becomes current.
    PreparerContexteCoursCourant(principal);
    MarquerToutesLesRessourcesAMettreAJour();
    if (principal.Cours.Nombre > 0)
        ChercherCours(principal.Cours.Elements[0]);
}
