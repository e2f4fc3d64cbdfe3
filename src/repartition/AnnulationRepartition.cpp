/*
 * Undoes distributions of courses into lessons, in three ways: the last run is reversed from its
 * memory, lessons are cut loose from their father as independent courses, or a father is turned
 * back into a simple course. The work goes through the current record of the tables, so a pointer
 * to the course shows whichever course was sought last, and the code seeks again after calls that
 * may move it. A placed course is taken off the grid before its structure changes and placed again
 * afterwards. The memory of the last run also tells the final clean-up which groups and partitions
 * it may delete.
 */
#include "repartition/AnnulationRepartition.h"

#include "courses/EtatsSuppressionCours.h"
#include "courses/SelectionCours.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Patience.h"
#include "framework/codes/DataChange.h"
#include "framework/base/Dictionnaire.h"
#include "lists/LignesListe.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/CrochetsRoutinesCours.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/WinRepartitionCoursComplexe.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Cours.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <memory>

namespace {


// Notes the current course when built and seeks it again when the scope is left, by a return or an
// exception as well. With no current course (0) nothing is sought and the cursor stays where the
// work left it.
class CoursCourantRemis {
public:
    CoursCourantRemis() : FCours(CoursCourant()) {}
    ~CoursCourantRemis()
    {
        if (FCours != 0)
            ChercherCours(FCours);
    }
    CoursCourantRemis(const CoursCourantRemis&) = delete;
    CoursCourantRemis& operator=(const CoursCourantRemis&) = delete;

private:
    uint32_t FCours;
};

std::set<uint32_t> Enregistrements(const cadre::Table& table)
{
    const std::vector<uint32_t> numeros = cadre::NumerosDansIndex(table, 0);
    return {numeros.begin(), numeros.end()};
}

std::set<uint32_t> Difference(const std::set<uint32_t>& apres, const std::set<uint32_t>& avant)
{
    std::set<uint32_t> r;
    // set_difference needs both ranges sorted, which std::set ensures. Records {3, 5, 8} after and
    // {3, 5} before give {8}.
    std::set_difference(apres.begin(), apres.end(), avant.begin(), avant.end(), std::inserter(r, r.end()));
    return r;
}

bool CoursTientRessource(uint32_t cours, uint8_t genre, uint32_t ressource)
{
    // Course 0 means no course to protect, so no resource counts as held.
    if (cours == 0)
        return false;
    for (uint32_t r : RelationsDuCours(cours)) {
        uint8_t g = 0;
        uint32_t res = 0;
        GenreEtRessourceDeRelation(r, g, res);
        if (g == genre && res == ressource)
            return true;
    }
    return false;
}

uint32_t RelationsDuCoursDeGenre(uint32_t cours, uint8_t genre)
{
    uint32_t n = 0;
    for (uint32_t r : RelationsDuCours(cours))
        n += GenreRessourceDeRelation(r) == genre;
    return n;
}

bool ResssourceUtiliseeParUnCours(uint8_t genre, uint32_t ressource)
{
    return !RelationsDeRessource(genre, ressource).empty();
}

void Informer(const std::string& texte)
{
    AfficherMessage(true, texte, "", true, 0, BoutonsMessage::OK, 0);
}

// The course taken off the grids, the change made, and the course put back as it stood.
struct TPlaceCours {
    uint8_t Etat = EtatCours::NonPlace;
    uint32_t Place = 0;
    uint8_t Periode = 0;
    bool Extrait = false;
};

// Works on the current course, which c must be. State, place, period and extraction are copied
// before the placing call, because that call changes the very record c refers to.
TPlaceCours Deplacer(TCours& c)
{
    TPlaceCours avant{c.Etat, c.Place, c.Periode, c.EstExtrait != 0};
    PlacerCoursCourantParCrochet(EtatCours::NonPlace, NONPLACE(), avant.Extrait, avant.Periode, SemainesCoursCourant());
    return avant;
}

// Counterpart of Deplacer: it places whichever course is current, so the caller must seek the
// right one first. The weeks are not part of the saved place and are read from the course at this
// moment.
void Replacer(const TPlaceCours& avant)
{
    PlacerCoursCourantParCrochet(avant.Etat, avant.Place, avant.Extrait, avant.Periode, SemainesCoursCourant());
    // The hook is optional; without it the sort keys are simply not refreshed.
    if (const auto& cles = CrochetsDesOperationsCours().MettreAJourClesDeTriCours)
        cles(6);
}

} // namespace

// ---- What a distribution created ----

TCreationsRepartition TCreationsRepartition::Releve()
{
    TCreationsRepartition r;
    r.Partitions = Enregistrements(TablePartition);
    r.Parties = Enregistrements(TablePartieDeClasse);
    r.Groupes = Enregistrements(groupes::TableGroupe);
    return r;
}

// Call it on the earlier snapshot and pass the later one. Records deleted between the two do not
// show up, only those added.
TCreationsRepartition TCreationsRepartition::Nouveaux(const TCreationsRepartition& apres) const
{
    TCreationsRepartition r;
    r.Partitions = Difference(apres.Partitions, Partitions);
    r.Parties = Difference(apres.Parties, Parties);
    r.Groupes = Difference(apres.Groupes, Groupes);
    return r;
}

void TCreationsRepartition::Ajouter(const TCreationsRepartition& autres)
{
    Partitions.insert(autres.Partitions.begin(), autres.Partitions.end());
    Parties.insert(autres.Parties.begin(), autres.Parties.end());
    Groupes.insert(autres.Groupes.begin(), autres.Groupes.end());
}

// Each number is checked for existence first, since the record may have gone since the run. With
// garderUtilises, parts and groups are spared when coursGarde holds them, whereas partitions are
// spared by their own test of use, which looks at the current record and so must follow the read.
void SupprimerCreationsRepartition(const TCreationsRepartition& creations, uint32_t coursGarde, bool garderUtilises)
{
    CoursCourantRemis garde;
    for (uint32_t p : creations.Parties) {
        if (!PartieDeClasseExiste(p) || (garderUtilises && CoursTientRessource(coursGarde, GenreRessource::Partie, p)))
            continue;
        void* h = cadre::Handle(TablePartieDeClasse);
        if (h && XiLireArticle(h, p))
            SupprimerPartieDeClasseCourante(false, true);
    }
    for (uint32_t p : creations.Partitions) {
        void* h = cadre::Handle(TablePartition);
        if (!PartitionExiste(p) || !h || !XiLireArticle(h, p))
            continue;
        if (garderUtilises && PartitionCouranteUtilisee())
            continue;
        SupprimerPartitionCourante(false, true);
    }
    for (uint32_t g : creations.Groupes) {
        if (!groupes::GroupeExiste(g) ||
            (garderUtilises && CoursTientRessource(coursGarde, GenreRessource::Groupe, g)))
            continue;
        groupes::SupprimerGroupe(g);
    }
}

// ---- Memory of the reversible run ----

TRepartitionPrecedente& RepartitionPrecedente()
{
    // Built at the first call and shared by the whole program, so it holds one run at a time.
    // Callers get a reference and change the memory directly.
    static TRepartitionPrecedente memoire;
    return memoire;
}

bool& SansAnnulationPrecedente()
{
    static bool valeur = false;
    return valeur;
}

// When set, undoing leaves the courses and their lessons alone and deletes only the created
// records that are not found in use.
bool& SeancesHorsPrecisions()
{
    static bool valeur = false;
    return valeur;
}

// Selected courses that are still fathers lose their lessons and become simple again; the courses
// listed as treated are deleted outright. The records created by the run go last, once the lessons
// that could use them are gone.
void AnnulerRepartitionPrecedente()
{
    TRepartitionPrecedente& memoire = RepartitionPrecedente();
    TCours* t = TableCoursCourante();
    if (t) {
        CoursCourantRemis garde;
        const bool garderSeances = SeancesHorsPrecisions();
        if (!garderSeances) {
            for (uint32_t f : memoire.SelectionPrecedente) {
                // The order of the tests matters: t shows course f only after ChercherCours has
                // found it. A course that is no longer a father is left as it is.
                if (!CoursExiste(f) || !ChercherCours(f) || t->Parente != ParenteCours::Pere)
                    continue;
                const TPlaceCours avant = Deplacer(*t);
                // Held until the end of this turn, so the deletions and the placing back both
                // happen while recalculation is suspended.
                TSuspensionRecalcul suspension = SuspendreRecalculEmploiDuTemps();
                for (uint32_t fils : ListerCoursFils(f))
                    if (ChercherCours(fils))
                        SupprimerCoursEtDependances();
                // Deleting the lessons moved the cursor, so the father is sought again before its
                // fields are written through t.
                if (ChercherCours(f)) {
                    t->Parente = ParenteCours::Simple;
                    // The generator left the father "personalised": the course gets its own mode back.
                    if (const auto mode = memoire.ModesPrecedents.find(f); mode != memoire.ModesPrecedents.end()) {
                        t->ModeRepartition = mode->second;
                        t->ModeRepartitionReel = 0;
                    }
                    // The record is written before the father is placed again, so the placing
                    // finds a simple course with its own mode.
                    XiModifier(t);
                    InvaliderDureesCours();
                    Replacer(avant);
                }
            }
            for (uint32_t c : memoire.CoursTraitesPrecedents)
                if (CoursExiste(c) && ChercherCours(c))
                    SupprimerCoursEtDependances();
        }
        // An empty selection gives 0, for which CoursTientRessource answers false.
        const uint32_t premier = memoire.SelectionPrecedente.empty() ? 0 : memoire.SelectionPrecedente.front();
        SupprimerCreationsRepartition(memoire.Creations, premier, garderSeances);
    }
    // Done even when there is no course table, so a second undo finds nothing left to reverse.
    OublierRepartitionPrecedente();
}

void OublierRepartitionPrecedente()
{
    // The flags SansAnnulationPrecedente and SeancesHorsPrecisions live outside this object and
    // keep their values. Once the memory is empty, SupprimerElementsRepartitionInutilises has no
    // groups left to consider.
    RepartitionPrecedente() = TRepartitionPrecedente{};
}

// ---- Independent courses ----

std::vector<uint32_t> RendreSeancesIndependantes(bool selectionSeule, const std::vector<uint32_t>& selection)
{
    // Collects the lessons made independent, not their fathers, which are deleted.
    std::vector<uint32_t> traites;
    TCours* t = TableCoursCourante();
    if (!t)
        return traites;
    CoursCourantRemis garde;
    // Only fathers with lessons are dissolved: a course the generation did not reach has none and stays.
    std::vector<uint32_t> aTraiter;
    // Candidates are gathered before anything changes, because the loop below deletes courses from
    // the table being walked. The seek comes first, as the other tests read the current record.
    auto retenir = [&](uint32_t c) {
        if (ChercherCours(c) && t->StatutCours == StatutCours::Enseignement && t->Parente == ParenteCours::Pere &&
            NombreCoursFils(c) > 0)
            aTraiter.push_back(c);
    };
    if (selectionSeule) {
        for (uint32_t c : selection)
            retenir(c);
    } else {
        // Without a selection, only teaching courses that are in the domain and extracted are
        // considered; a selection passed in skips those two conditions.
        for (uint32_t c : NumerosRetenus(t, [](const TCours& c) {
                 return c.StatutCours == StatutCours::Enseignement && c.DansDomaine != 0 && c.EstExtrait != 0;
             }))
            retenir(c);
    }
    const uint32_t nonPlace = NONPLACE();
    // A negative count becomes 0, and then every lesson ends unplaced, since no place is below 0.
    const uint32_t placesSemaine = uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0));
    for (uint32_t pere : aTraiter) {
        if (!ChercherCours(pere))
            continue;
        // A copy, because t will show the lessons in turn while the father's state and place are
        // still needed to work out theirs.
        const TCours lu = *t;
        const uint8_t etat = lu.Etat;
        const uint32_t place = lu.Place;
        PlacerCoursCourantParCrochet(EtatCours::NonPlace, nonPlace, lu.EstExtrait != 0, lu.Periode,
                                     SemainesCoursCourant());
        const std::vector<uint32_t> fils = ListerCoursFils(pere);
        TSuspensionRecalcul suspension = SuspendreRecalculEmploiDuTemps();
        for (uint32_t s : fils) {
            if (!ChercherCours(s))
                continue;
            // While a lesson belongs to a father, its place is an offset from the father's place.
            // It must be read before the next call unplaces the lesson.
            const uint32_t decalage = t->Place;
            const uint8_t periode = t->Periode;
            PlacerCoursCourantParCrochet(EtatCours::NonPlace, nonPlace, true, periode, SemainesCoursCourant());
            SupprimerRelationCoursDuFils(s);
            if (!ChercherCours(s))
                continue;
            t->Parente = ParenteCours::Simple;
            t->CoursPere = 0;
            t->ModeRepartition = 0;
            t->ModeRepartitionReel = 0;
            // Clears the lowest bit and leaves the others: 5 becomes 4.
            t->InfosCours = uint16_t(t->InfosCours & ~1u);
            XiModifier(t);
            // An offset past the end of the week leaves the lesson unplaced.
            uint32_t cible = nonPlace;
            // Each value must lie within the week before they are added, and the sum is made in 64
            // bits so that it cannot wrap. With 240 places, a father at 200 and an offset of 30
            // give 230, while an offset of 50 gives 250 and no place.
            if (place < placesSemaine && decalage < placesSemaine && uint64_t(place) + decalage < placesSemaine)
                cible = place + decalage;
            // The lesson inherits the father's state only together with a real place.
            const uint8_t etatFils = cible == nonPlace ? EtatCours::NonPlace : etat;
            // A lesson without a group gets the group of its students (found, or made when it needs one).
            if (RelationsDuCoursDeGenre(s, GenreRessource::Groupe) == 0) {
                std::string nom;
                // The first teacher relation that yields a name decides it; later teachers are
                // passed over once the name is filled.
                for (uint32_t r : RelationsDuCours(s))
                    if (GenreRessourceDeRelation(r) == GenreRessource::Professeur && nom.empty())
                        NomGroupeRelation(r, nom);
                try {
                    if (ChercherCours(s))
                        if (const uint32_t g = TGenerateurSeancesCoursComplexe::GroupePourSeance(nom, t->Matiere))
                            AjouterRessourceAuCours(s, g, GenreRessource::Groupe, t->DomainePotentiel);
                } catch (const std::exception&) {
                    // No free group name: the lesson keeps its classes and parts alone.
                }
                // Sought again whether the group was added, not found or refused by an exception,
                // because the placing below acts on the current course.
                ChercherCours(s);
            }
            PlacerCoursCourantParCrochet(etatFils, cible, true, periode, SemainesCoursCourant());
            ExtraireCoursCourant(true);
            traites.push_back(s);
        }
        // The father goes only after its lessons have been detached, their relation removed and
        // their father number set to 0, so the deletion finds nothing tying them to it.
        if (ChercherCours(pere))
            SupprimerCoursEtDependances();
        InvaliderDureesCours();
    }
    if (!traites.empty())
        MarkCurrentBaseModified();
    return traites;
}

std::vector<uint32_t> RepartirCoursParProfesseur(bool selection)
{
    // Works in two stages: simple courses with a distribution mode are first distributed, then the
    // fathers in the list are dissolved into independent lessons. Courses that are already fathers
    // go straight to the second stage.
    std::vector<uint32_t> cours;
    if (selection)
        SauverSelectionCours(cours);
    else {
        TCours* t = TableCoursCourante();
        if (!t)
            return {};
        cours = NumerosRetenus(t, [](const TCours& c) {
            return c.StatutCours == StatutCours::Enseignement && c.DansDomaine != 0 && c.EstExtrait != 0 &&
                   c.Parente != ParenteCours::Fils;
        });
    }
    // A lesson counts for its father.
    for (uint32_t& c : cours)
        if (ParenteCoursDe(c) == ParenteCours::Fils)
            if (TCours* t = TableCoursCourante(); t && XiLireArticle(t, c) && t->CoursPere != 0)
                c = t->CoursPere;
    // Several lessons of one father now carry the same number: lessons 12 and 13 of father 7 give
    // 7, 7, reduced to a single 7. Sorting comes first because unique removes only neighbours that
    // are equal.
    std::sort(cours.begin(), cours.end());
    cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
    {
        CoursCourantRemis garde;
        for (uint32_t c : cours)
            if (ParenteCoursDe(c) == ParenteCours::Simple && ModeRepartitionCours(c) != 0) {
                try {
                    RepartirCoursComplexe(c);
                } catch (const std::exception&) {
                    // A course that cannot be distributed stays as it is.
                }
            }
    }
    // Passed as a selection in both cases, since the list is already filtered. A course whose
    // distribution failed has no lessons and is dropped there.
    const std::vector<uint32_t> faits = RendreSeancesIndependantes(true, cours);
    // The selection moves to the new lessons because the fathers it may have held no longer exist.
    if (selection && !faits.empty())
        RestaurerSelectionCours(faits, &ContexteCoursCourant());
    return faits;
}

// ---- De-personalisation ----

bool DepersonnaliserCoursCourant(std::vector<uint32_t>* traites, std::vector<uint32_t>* complexesGardes)
{
    // Handles the current course. A course that is not a father gives true without being added to
    // traites, as there is nothing to undo.
    TCours* t = TableCoursCourante();
    const uint32_t pere = CoursCourant();
    if (!t || pere == 0 || !XiLireArticle(t, pere))
        return false;
    if (t->Parente != ParenteCours::Pere)
        return true;
    const uint8_t etat = t->Etat;
    // Only a placed father can overlap other courses, so a failed or unplaced one needs no check.
    // For the others the hook decides, and without a hook the change is allowed.
    bool libre = etat == EtatCours::EnEchec || etat == EtatCours::NonPlace;
    if (!libre) {
        const auto& sansSuperposition = CrochetsDesRoutinesCours().DepersonnalisationSansSuperposition;
        libre = !sansSuperposition || sansSuperposition(pere);
    }
    // The hook may have moved the cursor, and Deplacer below needs the father as current course.
    ChercherCours(pere);
    if (!libre) {
        if (complexesGardes)
            complexesGardes->push_back(pere);
        return false;
    }
    const TPlaceCours avant = Deplacer(*t);
    try {
        TGenerateurSeancesCoursComplexe::Depersonnaliser(pere);
    } catch (const std::exception&) {
        // Unplaced, the father cannot overlap: nothing else refuses it.
    }
    if (!ChercherCours(pere))
        return false;
    // Both modes are reset before the father is placed again, so that it returns to the grid as an
    // undivided course.
    FixerModeRepartitionCoursCourant(0);
    FixerModeRepartitionReelCoursCourant(0);
    InvaliderDureesCours();
    if (ChercherCours(pere))
        Replacer(avant);
    MarkCurrentBaseModified();
    if (traites)
        traites->push_back(pere);
    ChercherCours(pere);
    // The answer is read from the record after the work, not assumed from the calls having run.
    return t->Parente == ParenteCours::Simple;
}

std::string TexteComplexesGardes(size_t demandes)
{
    // The wording follows the number of courses asked for, not the number kept: one course kept
    // out of five still gets the plural text.
    if (demandes < 2)
        return TraduireCle("WinReparChevauchement") + "\r\n" + TraduireCle("WinReparDepositionnezLePourChangement");
    return TraduireCle("WinReparChevauchementCertainsCours") + "\r\n" +
           TraduireCle("WinReparDepositionnezLesPourChangement");
}

bool DepersonnaliserCours(bool selection, const std::vector<uint32_t>& cours, std::vector<uint32_t>* traites,
                          std::vector<uint32_t>* nonExtraits)
{
    std::vector<uint32_t> faits, gardes;
    {
        // The inner block ends before any message is shown, so the progress window is hidden and
        // the current course is back by then.
        CoursCourantRemis garde;
        // The count goes down from the number of courses and shows at each multiple of 10.
        const std::shared_ptr<IPatience> patience =
            CreerPatience(TraduireCle("WinGestionViolationReconstructionDesAssouplissements"),
                          QxPOChiffreProgression | QxPODecroissant);
        // Hides the window on every way out, exceptions included. It is declared after patience
        // and therefore destroyed before it, while the pointer is still valid.
        struct TMasquer {
            IPatience* P;
            ~TMasquer()
            {
                if (P)
                    P->Masquer();
            }
        } masquer{patience.get()};
        uint32_t restants = uint32_t(cours.size());
        if (patience) {
            patience->FixerValeurMax(restants);
            patience->FixerValeur(restants);
            patience->Afficher();
        }
        for (uint32_t c : cours) {
            // The count drops before the course is sought, so missing courses count too. With 25
            // courses the display starts at 25 and then shows 20, 10 and 0.
            if (patience && --restants % 10 == 0)
                patience->FixerValeur(restants);
            if (!ChercherCours(c))
                continue;
            // Read before the work, which can change the current record. The course is reported in
            // nonExtraits even if it was kept for overlapping.
            const bool nonExtrait = TableCoursCourante()->EstExtrait == 0;
            DepersonnaliserCoursCourant(&faits, &gardes);
            if (nonExtrait && nonExtraits)
                nonExtraits->push_back(c);
        }
    }
    if (!gardes.empty())
        Informer(TexteComplexesGardes(cours.size()));
    // With nothing treated, the selection the user had is restored and a message says so.
    if (selection) {
        if (!faits.empty())
            RestaurerSelectionCours(faits, &ContexteCoursCourant());
        else {
            RestaurerSelectionCours(cours, &ContexteCoursCourant());
            Informer(TraduireCle("WinReparAucunCoursTraite"));
        }
    }
    // Comes after the courses have let go of their groups and parts, since only unused ones are
    // deleted.
    SupprimerElementsRepartitionInutilises();
    // The caller's list is replaced, not extended, and stays untouched when nothing was treated.
    if (traites && !faits.empty())
        *traites = faits;
    return !faits.empty();
}

bool DepersonnaliserSelectionOuExtraction(bool selection)
{
    std::vector<uint32_t> cours;
    TCours* t = TableCoursCourante();
    if (!t)
        return false;
    if (selection) {
        SauverSelectionCours(cours);
        // A selected lesson stands for its father, which is the course that can be undone; the
        // duplicates this creates are removed below.
        for (uint32_t& c : cours)
            if (XiLireArticle(t, c) && t->Parente == ParenteCours::Fils && t->CoursPere != 0)
                c = t->CoursPere;
        std::sort(cours.begin(), cours.end());
        cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
    } else {
        cours = NumerosRetenus(t, [](const TCours& c) {
            return c.StatutCours == StatutCours::Enseignement && c.Parente != ParenteCours::Fils &&
                   c.DansDomaine == 1 && c.EstExtrait == 1;
        });
    }
    return DepersonnaliserCours(selection, cours, nullptr, nullptr);
}

void SupprimerElementsRepartitionInutilises()
{
    CoursCourantRemis garde;
    // Groups keep no mark of their origin: only those the run's memory holds are candidates.
    for (uint32_t g : RepartitionPrecedente().Creations.Groupes)
        if (groupes::GroupeExiste(g) && !ResssourceUtiliseeParUnCours(GenreRessource::Groupe, g))
            groupes::SupprimerGroupe(g);
    if (void* h = cadre::Handle(TablePartition)) {
        TPartition* table = cadre::Article<TPartition>(TablePartition);
        // Kinds 2 to 4 are also the class's own automatic partitions (halves, thirds, girls and boys), which a
        // user makes before any course uses them: only those the run's memory holds go.
        const std::vector<uint32_t> partitions = NumerosRetenus(table, [table](const TPartition& p) {
            // The walk makes p the current record, so XiNumeroCourant gives its number. An unused
            // partition of kind 3 numbered 40 is a candidate only if the memory holds 40, while
            // one of kind 5 is a candidate either way.
            const uint8_t generation = p.CreeParRepartition;
            return generation == GenreGeneration::PourMatiere || generation == 5 ||
                   (generation >= 2 && generation <= 4 &&
                    RepartitionPrecedente().Creations.Partitions.count(XiNumeroCourant(table)));
        });
        // Deletion waits until the walk is over, and each partition is read again because the test
        // of use and the deletion both act on the current record.
        for (uint32_t p : partitions)
            if (XiLireArticle(h, p) && !PartitionCouranteUtilisee())
                SupprimerPartitionCourante(false, false);
    }
    if (void* h = cadre::Handle(TablePartieDeClasse)) {
        const std::vector<uint32_t> parties =
            NumerosRetenus(cadre::Article<TPartieDeClasse>(TablePartieDeClasse), [](const TPartieDeClasse& p) {
                return p.GenerationAutomatique == 1 || p.GenerationAutomatique == 5;
            });
        // Two tests must agree: no course relation names the part, and the part's own test finds
        // no other use. Partitions were handled first, so the existence of each part is settled by
        // reading it here.
        for (uint32_t p : parties)
            if (XiLireArticle(h, p) && !ResssourceUtiliseeParUnCours(GenreRessource::Partie, p) &&
                !PartieDeClasseCouranteUtilisee())
                SupprimerPartieDeClasseCourante(false, false);
    }
}

void InscrireAnnulationRepartition()
{
    VOK_UNITE_INSCRITE();
}
