/*
 * Distributes simple courses: each one treated becomes a father whose sons are the lessons cut by
 * its own mode or the imposed one. ExecuterRepartition prepares the lists, runs TraiterRepartition
 * directly or through the progress window's hook, then makes the lessons independent, selects the
 * treated courses or remembers the run as a preview that can be undone. In between, the run lists
 * the courses, analyses their teaching lines and partitions, and makes the lessons course by
 * course. The steps share the lists of EtatRepartition(), searched by bisection and so kept
 * sorted, and one current course record. Since many calls move that record, the code copies what
 * it needs and reads the course again before relying on it. InscrireDistribution connects all this
 * to the windows, the course operations and the export.
 */
#include "repartition/Repartition.h"

#include "courses/EtatsSuppressionCours.h"
#include "courses/SelectionCours.h"
#include "datafile/Noyau.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "exchange/dbase/ConventionsDBase.h"
#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "courses/ModesPrecisions.h"
#include "courses/SeancesCoursComplexe.h"
#include "lists/LignesListe.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/Quinzaines.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/CrochetsRoutinesCours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/PrecisionCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/courses/WinPrecisionCoursComplexe.h"
#include "model/courses/WinRepartitionCoursComplexe.h"
#include "model/courses/WinRubri.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/Partitions.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinRelationCoursRessource.h"
#include "repartition/AnnulationRepartition.h"
#include "repartition/EnseignementsRepartition.h"
#include "repartition/ModesRepartition.h"
#include "repartition/PrecisionsRepartition.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

namespace {

// The list must be sorted in ascending order: on an unsorted one the bisection could miss a course
// that is there.
bool DansListe(const std::vector<uint32_t>& liste, uint32_t c)
{
    return std::binary_search(liste.begin(), liste.end(), c);
}

// Inserts at the sorted place and ignores a number already present, which keeps the precondition
// of DansListe and RetirerDeListe: 5 added to {3, 7} gives {3, 5, 7}, and a second 5 changes
// nothing.
void AjouterDansListe(std::vector<uint32_t>& liste, uint32_t c)
{
    const auto it = std::lower_bound(liste.begin(), liste.end(), c);
    if (it == liste.end() || *it != c)
        liste.insert(it, c);
}

// The answer tells whether the course was in the list. GenererSeancesCours relies on it to refuse
// a course that is not waiting, or that was already taken once.
bool RetirerDeListe(std::vector<uint32_t>& liste, uint32_t c)
{
    const auto it = std::lower_bound(liste.begin(), liste.end(), c);
    if (it == liste.end() || *it != c)
        return false;
    liste.erase(it);
    return true;
}

// The course's own mode or the imposed one is `v`.
bool ModeEst(uint8_t propre, uint8_t v)
{
    // Two different values can both match: with an own mode of 2 and an imposed mode of 3, the
    // tests for 2 and for 3 are both true. Callers that choose one mode therefore depend on the
    // order of their tests.
    return propre == v || EtatRepartition().ModeImpose == v;
}

// Without a window, or while no hook is set, the run cannot be cancelled and goes to its end.
bool RunAnnule()
{
    const TEtatRepartition& e = EtatRepartition();
    const auto& p = CrochetsDeProgressionDistribution();
    return e.AvecFenetre && p.Interrompu && p.Interrompu();
}

// Opens a gauge: the phase first, then its maximum, then position 0. Each hook is optional, and a
// run without a window shows nothing.
void Phase(uint8_t phase, uint32_t maximum)
{
    const auto& p = CrochetsDeProgressionDistribution();
    if (!EtatRepartition().AvecFenetre)
        return;
    if (p.ChangerPhase)
        p.ChangerPhase(phase);
    if (p.FixerMaximum)
        p.FixerMaximum(phase, maximum);
    if (p.FixerPosition)
        p.FixerPosition(phase, 0);
}

void Position(uint8_t phase, uint32_t position)
{
    const auto& p = CrochetsDeProgressionDistribution();
    if (EtatRepartition().AvecFenetre && p.FixerPosition)
        p.FixerPosition(phase, position);
}

// What a course holds, counted by relation. Groups and rooms are left out, since the cut of the
// lessons depends on teachers, classes and class parts alone.
struct TComptesCours {
    uint32_t Professeurs = 0, Classes = 0, Parties = 0;
    // Relation numbers, not teacher numbers: precisions, group names and subjects are looked up by
    // the relation. One entry for each unit of Professeurs.
    std::vector<uint32_t> RelationsProfesseurs;
};

TComptesCours CompterRessources(uint32_t cours, const TypeDomaineHebdomadaire& semaines)
{
    TComptesCours n;
    ParcourirRelationsDuCours(
        cours,
        [&n] {
            const TRelationCoursRessource* r = RelationCoursRessourceCourante();
            switch (r->GenreRessource) {
            case GenreRessource::Professeur:
                ++n.Professeurs;
                // The relation being walked is the current one only during this call, so its
                // number is kept now.
                n.RelationsProfesseurs.push_back(RelationCourante());
                break;
            case GenreRessource::Classe: ++n.Classes; break;
            case GenreRessource::Partie: ++n.Parties; break;
            default: break;
            }
            return 0;
        },
        semaines);
    return n;
}

// Gives the current course back at the end of the scope, by whatever return or exception it is
// left. Nothing is read when no course was current at the start or when that course has been
// deleted meanwhile.
class CoursRetabliRepartition {
public:
    CoursRetabliRepartition() : FCours(CoursCourant()) {}
    // Read again only when another course became current, so that a caller's unwritten record stays.
    ~CoursRetabliRepartition()
    {
        if (FCours != 0 && CoursCourant() != FCours && CoursExiste(FCours))
            ChercherCours(FCours);
    }
    CoursRetabliRepartition(const CoursRetabliRepartition&) = delete;
    CoursRetabliRepartition& operator=(const CoursRetabliRepartition&) = delete;

private:
    uint32_t FCours;
};

// The mode the lessons follow, the tests read in the order of the lesson making: the turns for 4, 2 and 7,
// the whole length for 3, 1 and 6.
uint8_t ModeDesSeances(uint8_t propre, uint32_t professeurs, uint32_t duree)
{
    // Tested before the turns: a course in mode 7 with two teachers and enough length would
    // otherwise be taken for mode 2.
    if (ModeEst(propre, 7))
        return 7;
    // Turns need at least two teachers and one unit of length for each: three teachers on a length
    // of 2 get none. An own or imposed mode 1, 3 or 6 also rules them out.
    const bool tours = !ModeEst(propre, 1) && !ModeEst(propre, 3) && !ModeEst(propre, 6) && professeurs >= 2 &&
                       duree >= professeurs;
    if (tours)
        return ModeEst(propre, 4) ? 4 : 2;
    if (ModeEst(propre, 3))
        return 3;
    if (ModeEst(propre, 1))
        return 1;
    if (ModeEst(propre, 6))
        return 6;
    // No mode fits, for instance mode 2 with a single teacher; the caller then makes no lesson.
    return 0;
}

// The stored modes in the session generator's own modes.
uint8_t ModeGenerateur(uint8_t mode)
{
    // Modes 2 and 7 share one generator mode, as do 3 and 6. The cut proper to the one-teacher
    // modes 6 and 7 is checked afterwards by AjusterSeancesUnProfesseur.
    switch (mode) {
    case 1: return ModeGeneration::Simple;
    case 2:
    case 7: return ModeGeneration::Alterne;
    case 3:
    case 6: return ModeGeneration::SimpleQ;
    case 4: return ModeGeneration::AlterneQ;
    default: return ModeGeneration::Aucun;
    }
}

// Candidates and courses to treat (the selection's courses, those sharing their resources, or every course).
void ListerCoursARepartir()
{
    // Fills two lists: the candidates, whose teaching lines are analysed, and the courses to
    // treat, which alone receive lessons. The tests of CoursARepartir also fill the lists of
    // courses set aside and may repair precisions, so listing is not a mere reading.
    TEtatRepartition& e = EtatRepartition();
    TCours* t = TableCoursCourante();
    if (!t)
        return;
    const TypeDomaineHebdomadaire semaines = SemainesCourantes();
    // CoursARepartir judges the current course, hence the read just before it.
    auto essayer = [&](uint32_t c) {
        if (ChercherCours(c) && CoursARepartir())
            AjouterDansListe(e.CoursATraiter, c);
    };
    if (e.SelectionSeule) {
        for (uint32_t c : e.SelectionDonnee) {
            if (!CoursExiste(c) || !ChercherCours(c))
                continue;
            AjouterDansListe(e.Candidats, c);
            const uint8_t mode = t->ModeRepartition;
            // Courses sharing a resource are drawn in for the analysis of partitions, a step that
            // a run on one course skips. Modes 6 and 7 do not draw them in either.
            if (e.Operation != OperationRepartition::UnCours && !ModeEst(mode, 6) && !ModeEst(mode, 7)) {
                for (uint32_t r : RelationsDuCours(c)) {
                    uint8_t genre = 0;
                    uint32_t ressource = 0;
                    GenreEtRessourceDeRelation(r, genre, ressource);
                    TypeDomaineHebdomadaire domaine;
                    DomaineRelationDeRelation(r, domaine);
                    // A relation outside the current weeks shares nothing that matters to this
                    // run.
                    if ((domaine & semaines).EstVide())
                        continue;
                    for (uint32_t autre : RelationsDeRessource(genre, ressource)) {
                        const uint32_t co = CoursDeRelation(autre);
                        DomaineRelationDeRelation(autre, domaine);
                        // The other course joins the candidates only. It is not tried, so it gets
                        // no lessons unless it is itself in the selection.
                        if (co != 0 && StatutCoursDe(co) == StatutCours::Enseignement && !(domaine & semaines).EstVide())
                            AjouterDansListe(e.Candidats, co);
                    }
                }
            }
            essayer(c);
        }
        return;
    }
    // The numbers are collected before the loop because trying a course moves the current record.
    std::vector<uint32_t> tous =
        NumerosRetenus(t, [](const TCours& c) { return c.StatutCours == StatutCours::Enseignement; });
    std::sort(tous.begin(), tous.end());
    for (uint32_t c : tous) {
        AjouterDansListe(e.Candidats, c);
        essayer(c);
    }
}

// The lessons of modes 1 to 4 (and the one-teacher modes) made by the session generator from the course's
// precisions; the stored precisions stay with the father.
bool GenererParLeGenerateur(uint32_t cours, uint8_t mode)
{
    // Answers true once the course has become a father. A null set of precisions, a distributor
    // answer of 2 or more, or a failed preparation leaves before any lesson is generated.
    const uint8_t gen = ModeGenerateur(mode);
    if (gen == ModeGeneration::Aucun)
        return false;
    std::unique_ptr<TPrecisionsCoursComplexe> p = PrecisionsDuCours(cours);
    if (!p)
        return false;
    TRepartiteurCoursComplexe repartiteur;
    // One teacher in mode 1 only on the road of the courses made independent (his group name made the parts);
    // elsewhere the mode still needs two teachers.
    const uint8_t options = EtatRepartition().Operation == OperationRepartition::Independants
                                 ? TRepartiteurCoursComplexe::OptionSimpleUnProfesseur
                                 : 0;
    if (repartiteur.Repartir(*p, gen, options) >= 2)
        return false;
    TGenerateurSeancesCoursComplexe generateur;
    if (!generateur.Preparer(*p, gen))
        return false;
    // False also when the father could not take its place back: its lessons are made all the same (it stays
    // off the grid), so the course is distributed.
    generateur.Generer();
    // The result is read from the course itself and not from Generer, whose answer can be false
    // although the lessons exist.
    return ParenteCoursDe(cours) == ParenteCours::Pere;
}

// The lessons of a single teacher (modes 6 and 7) as the mode cuts them: (offset, length, week kind), mode 7
// one after another, one per class or part (two for one class alone), mode 6 week A then week B.
std::vector<std::tuple<uint32_t, uint32_t, uint8_t>> SeancesUnProfesseur(uint8_t mode, const TComptesCours& n,
                                                                         uint32_t duree, uint8_t periode)
{
    // An empty answer means that the mode cannot cut this course, and the caller then leaves the
    // lessons as they are.
    std::vector<std::tuple<uint32_t, uint32_t, uint8_t>> seances;
    // Mode 1: the one lesson of the teacher's own lines (the parts its group name made).
    if (mode == 1)
        return {{0, duree, periode}};
    if (mode == 6) {
        seances.emplace_back(0, duree, PeriodeCours::SemaineA);
        seances.emplace_back(0, duree, PeriodeCours::SemaineB);
        return seances;
    }
    // A class alone gives two rows, otherwise there is one row per class or part. A class alone on
    // a length of 5 is cut into (0, 2) and (2, 3).
    const uint32_t lignes = n.Classes == 1 && n.Parties == 0 ? 2 : n.Classes + n.Parties;
    if (lignes == 0 || duree < lignes)
        return seances;
    const uint32_t part = duree / lignes;
    for (uint32_t b = 0; b + 1 < lignes; ++b)
        seances.emplace_back(part * b, part, periode);
    // The last lesson takes the remainder so that the lengths add up to the whole: a length of 7
    // for three parts gives 2, 2 and 3, at offsets 0, 2 and 4.
    seances.emplace_back(part * (lignes - 1), duree - part * (lignes - 1), periode);
    return seances;
}

// The generator cuts a single teacher's course in two whatever its classes: when its lessons are not those of
// the mode, they are made again one by one.
void AjusterSeancesUnProfesseur(uint32_t pere, uint8_t mode, const TComptesCours& n, uint32_t duree, uint8_t periode)
{
    // Needs exactly one teacher relation, since each lesson made again below is given to that one.
    if ((mode != 1 && mode != 6 && mode != 7) || n.RelationsProfesseurs.size() != 1)
        return;
    auto attendues = SeancesUnProfesseur(mode, n, duree, periode);
    if (attendues.empty())
        return;
    std::vector<std::tuple<uint32_t, uint32_t, uint8_t>> faites;
    // Listed before the new lessons are added, so that the deletion further down reaches the old
    // ones only.
    const std::vector<uint32_t> fils = ListerCoursFils(pere);
    for (uint32_t f : fils)
        if (ChercherCours(f))
            faites.emplace_back(TableCoursCourante()->Place, TableCoursCourante()->Duree, TableCoursCourante()->Periode);
    // Both lists are sorted because the order in which the lessons were made does not matter, only
    // their offsets, lengths and weeks.
    std::sort(faites.begin(), faites.end());
    std::sort(attendues.begin(), attendues.end());
    if (faites == attendues)
        return;
    if (!ChercherCours(pere))
        return;
    TSuspensionRecalcul suspension = SuspendreRecalculEmploiDuTemps();
    // The father off the grid meanwhile, then back at its place with the new lessons.
    const TCours avant = *TableCoursCourante();
    const bool place = !(avant.Etat == EtatCours::EnEchec || avant.Etat == EtatCours::NonPlace);
    if (place)
        PlacerCoursCourantParCrochet(EtatCours::NonPlace, NONPLACE(), avant.EstExtrait != 0, avant.Periode,
                                     avant.DomainePotentiel);
    // The new lessons first: a father left without son would become a simple course again.
    for (const auto& [debut, longueur, semaine] : attendues)
        if (ChercherCours(pere))
            AjouterSeanceCoursCourant(n.RelationsProfesseurs[0], debut, longueur, semaine);
    // Each son is read again before the deletion, which works on the current course.
    for (uint32_t f : fils)
        if (ChercherCours(f))
            SupprimerCoursEtDependances();
    if (place && ChercherCours(pere))
        PlacerCoursCourantParCrochet(avant.Etat, avant.Place, avant.EstExtrait != 0, avant.Periode,
                                     avant.DomainePotentiel);
    // The father is left current for the caller.
    ChercherCours(pere);
}

void TraiterCoursDeLaRepartition();

// The body the progress window runs, or that is called directly. The guards release what they hold
// on a normal end, a cancellation or an exception alike.
void TraiterRepartition()
{
    TEtatRepartition& e = EtatRepartition();
    // Restarted whatever ends the run.
    SauvegardeAutoSuspendue sauvegardes;
    // The lines live for this run only, whatever ends it.
    struct GardeTableEnseignements {
        // Emptied at the start as well, so that lines left in the table cannot mix with those of
        // this run.
        GardeTableEnseignements() { ViderTableEnseignements(); }
        ~GardeTableEnseignements() { ViderTableEnseignements(); }
    } lignes;
    TraiterCoursDeLaRepartition();
    // Done after a cancelled run too, since the treatment simply returns and partitions may
    // already have been made by then.
    if (e.Operation != OperationRepartition::UnCours)
        RecolorerPartitionsDesClasses();
}

// Three stages, each of which can shorten the list of courses to treat: the teaching lines of the
// candidates, the partitions (not for a run on one course), then the lessons. A cancellation
// between two courses keeps what is already made.
void TraiterCoursDeLaRepartition()
{
    TEtatRepartition& e = EtatRepartition();
    if (!SansAnnulationPrecedente())
        SupprimerElementsRepartitionInutilises();

    ListerCoursARepartir();
    if (e.CoursATraiter.empty()) {
        // With nothing to treat no phase will open, so the progress is told to stop here.
        if (e.AvecFenetre && CrochetsDeProgressionDistribution().Interrompre)
            CrochetsDeProgressionDistribution().Interrompre();
        return;
    }
    // Taken before the list shrinks: it is both the maximum of the lessons' gauge and the base of
    // its position.
    const uint32_t total = uint32_t(e.CoursATraiter.size());
    Phase(PhaseDistribution::Enseignements, uint32_t(e.Candidats.size()));
    uint32_t rang = 0;
    for (size_t i = 0; i < e.Candidats.size(); ++i) {
        Position(PhaseDistribution::Enseignements, ++rang);
        if (RunAnnule())
            return;
        TraiterMessagesAttente();
        if (CoursExiste(e.Candidats[i]) && ChercherCours(e.Candidats[i])) {
            const uint32_t c = e.Candidats[i];
            // Candidates that are not to be treated are analysed as well, and a failure on one of
            // them has no consequence here.
            const bool aTraiter = DansListe(e.CoursATraiter, c);
            // A course whose class could not take its two-part partition is left as it is, and listed.
            if (!AnalyserEnseignementCours(e.Operation == OperationRepartition::UnCours, e.ModeImpose, aTraiter) &&
                aTraiter) {
                // Out of the list, the course gets no lessons; the other list lets the user be
                // told at the end and select it.
                RetirerDeListe(e.CoursATraiter, c);
                AjouterDansListe(e.CoursSansPartition, c);
            }
        }
    }
    if (RunAnnule())
        return;
    if (e.Operation != OperationRepartition::UnCours) {
        auto jauge = [](uint8_t phase) {
            return TJaugeEnseignements{[phase](uint32_t maximum) { Phase(phase, maximum); },
                                       [phase](uint32_t position) { Position(phase, position); }};
        };
        AnalyserPartitions(jauge(PhaseDistribution::AnalysePartitions));
        if (RunAnnule())
            return;
        // A copy, because the loop removes courses from the list itself.
        const std::vector<uint32_t> aTraiter = e.CoursATraiter;
        // Courses whose partition or part could not be made are left as they are, and listed.
        for (uint32_t c : GenererPartitions(aTraiter, e.ModeImpose, jauge(PhaseDistribution::GenerationPartitions))) {
            RetirerDeListe(e.CoursATraiter, c);
            AjouterDansListe(e.CoursSansPartition, c);
        }
        if (RunAnnule())
            return;
    }
    Phase(PhaseDistribution::Seances, total);
    // A copy here too: GenererSeancesCours takes the course out of the list as it begins.
    const std::vector<uint32_t> copie = e.CoursATraiter;
    for (uint32_t c : copie) {
        if (!CoursExiste(c) || !ChercherCours(c))
            continue;
        TraiterMessagesAttente();
        // The parts are applied only to a course whose lessons were made; a refused one keeps its
        // resources untouched by this step.
        if (GenererSeancesCours(false))
            AppliquerPartiesDesLignes(c);
        // Courses dropped earlier count as done. With a total of 10, two dropped for their
        // partition and a first course treated, 7 remain and the gauge shows 3.
        Position(PhaseDistribution::Seances, total - uint32_t(e.CoursATraiter.size()));
        if (RunAnnule())
            break;
    }
}

// One sentence for each reason that has courses, then the question. With 1 course of contradicting
// precisions, 3 without mode and none without partition, the first sentence is singular, the
// second starts with "3 ", and the sum of 4 takes the plural in the question.
std::string TexteCoursNonRepartis(size_t nonPrecises, size_t sansMode, size_t sansPartition)
{
    std::string texte;
    if (nonPrecises == 1)
        texte += TraduireCle("WinReparComplexeNonPrec") + "\r\n";
    else if (nonPrecises > 1)
        texte += TraduireCle("WinReparComplexesNonPrec") + "\r\n";
    if (sansMode > 0)
        texte += std::to_string(sansMode) + " " + TraduireCle(sansMode == 1 ? "WinReparCoursNa" : "WinReparCoursNont") +
                 "\r\n";
    if (sansPartition > 0)
        texte += std::to_string(sansPartition) + " " +
                 TraduireCle(sansPartition == 1 ? "WinReparCoursSansPartition" : "WinReparCoursSansPartitions") + "\r\n";
    texte += TraduireCle("WinReparVV");
    texte += TraduireCle(nonPrecises + sansMode + sansPartition <= 1 ? "WinReparLe" : "WinReparLes");
    texte += TraduireCle("WinReparSelectionner");
    return texte;
}

// The group name only served to share the parts of the lessons; it stays where the GEP correspondence of the
// course gives the same name (the next export reads it).
void OublierNomsGroupesDesCoursIndependants(const std::vector<uint32_t>& cours)
{
    TCours* t = TableCoursCourante();
    for (auto c = cours.rbegin(); c != cours.rend(); ++c) {
        if (!t || !XiLireArticle(t, *c) || t->Parente == ParenteCours::Fils ||
            t->StatutCours != StatutCours::Enseignement)
            continue;
        uint32_t relation = 0, professeurs = 0;
        // The relation kept is that of the last teacher met. It is used only when the count is
        // exactly one, so there is no ambiguity about whose group name is cleared.
        for (uint32_t r : RelationsDuCours(*c)) {
            uint8_t g = 0;
            uint32_t res = 0;
            GenreEtRessourceDeRelation(r, g, res);
            if (g == GenreRessource::Professeur) {
                relation = r;
                ++professeurs;
            }
        }
        if (professeurs != 1)
            continue;
        std::string nom;
        NomGroupeRelation(relation, nom);
        if (!nom.empty() && nom != NomGroupeGEPDuCours(*c))
            ModifierNomGroupeRelation(relation, "");
    }
}

} // namespace

// One state for the whole program, handed out by reference. Its lists are emptied at the end of a
// run, but the imposed mode and the repair option stay as the caller set them.
TEtatRepartition& EtatRepartition()
{
    static TEtatRepartition e;
    return e;
}

// The hooks are empty until a window fills them, so each is tested before being called.
CrochetsProgressionDistribution& CrochetsDeProgressionDistribution()
{
    static CrochetsProgressionDistribution c;
    return c;
}

// Judges the current course for the run in progress. The order of the tests counts: a course is
// reported as contradicting or without mode only after it has proved to belong to the run, so
// courses outside the selection are not announced to the user.
bool CoursARepartir()
{
    TEtatRepartition& e = EtatRepartition();
    TCours* t = TableCoursCourante();
    const uint32_t cours = CoursCourant();
    if (!t || cours == 0)
        return false;
    const uint8_t mode = t->ModeRepartition;
    if (t->Parente == ParenteCours::Pere || mode == 5 || t->StatutCours != StatutCours::Enseignement)
        return false;
    const TypeDomaineHebdomadaire semaines = SemainesCourantes();
    const TComptesCours n = CompterRessources(cours, semaines);
    // This operation refuses a course as soon as one of its teachers has more than one occurrence.
    if (e.Operation == OperationRepartition::AvecParties)
        for (uint32_t r : n.RelationsProfesseurs)
            if (NombreDOccurencesRessource(GenreRessource::Professeur, RessourceDeRelation(r)) > 1)
                return false;
    // Counting the resources may have moved the current record, and the tests below read it
    // through t.
    if (!ChercherCours(cours))
        return false;
    // A run on a selection goes by the given list, a general run by the extraction mark of the
    // course.
    if (e.SelectionSeule ? !DansListe(e.SelectionDonnee, cours) : t->EstExtrait == 0)
        return false;
    if (!PrecisionsCoursCourantCompatibles(false, false)) {
        ChercherCours(cours);
        // Contradicting precisions are either repaired, and the course goes on, or the course is
        // listed and refused. The independent operation does not repair, even when the option is
        // set.
        if (e.ReparerPrecisions && e.Operation != OperationRepartition::Independants) {
            PrecisionsCoursCourantCompatibles(true, false);
        } else {
            AjouterDansListe(e.ComplexesNonPrecises, cours);
            ChercherCours(cours);
            return false;
        }
    }
    if (!ChercherCours(cours))
        return false;
    const uint32_t p = n.Professeurs, s = n.Classes + n.Parties, duree = t->Duree;
    // Two teachers without any mode leave the cut undecided, so the course is reported. With fewer
    // than two it passes without a report, and GenererSeancesCours then leaves it alone for lack
    // of a mode.
    if (mode == 0 && e.ModeImpose == 0 && p >= 2) {
        AjouterDansListe(e.CoursSansMode, cours);
        return false;
    }
    // Each teacher in turn needs at least one unit: three teachers on a length of 2 are refused.
    if ((ModeEst(mode, 2) || ModeEst(mode, 4)) && p > duree)
        return false;
    // These modes alternate the weeks, so the course must run in both. A run on one course accepts
    // it on that alone; the other operations also need exactly two teachers and at least one class
    // or part.
    if (ModeEst(mode, 3) || ModeEst(mode, 4)) {
        if (t->Periode != PeriodeCours::SemaineAB)
            return false;
        if (e.Operation == OperationRepartition::UnCours)
            return true;
        if (p != 2 || s == 0)
            return false;
    }
    // The one-teacher modes divide the pupils, which takes a class or at least two parts.
    if ((ModeEst(mode, 6) || ModeEst(mode, 7)) && !(p == 1 && (n.Classes >= 1 || n.Parties >= 2)))
        return false;
    // Mode 6 makes one lesson in week A and one in week B, hence a course on both weeks and two
    // rows at most.
    if (ModeEst(mode, 6) && !(t->Periode == PeriodeCours::SemaineAB && s <= 2))
        return false;
    // Same rows as in SeancesUnProfesseur, each needing one unit: a class alone needs a length of
    // 2, three parts a length of 3.
    if (ModeEst(mode, 7)) {
        if (n.Classes == 1 && n.Parties == 0 && duree < 2)
            return false;
        if (s >= 2 && duree < s)
            return false;
    }
    return true;
}

// True when the current course calls for a distribution: its precisions contradict any, or it has
// no mode while two of its teacher relations share a week. With a mode set, only the contradiction
// counts. The current course is given back on return.
bool CoursRepartissable(bool sansSalles)
{
    TCours* t = TableCoursCourante();
    const uint32_t cours = CoursCourant();
    if (!t || cours == 0 || t->Parente == ParenteCours::Pere || t->ModeRepartition == 5 ||
        t->StatutCours != StatutCours::Enseignement || t->CoEnseignement != 0)
        return false;
    const uint8_t mode = t->ModeRepartition;
    CoursRetabliRepartition garde;
    if (!PrecisionsCoursCourantCompatibles(false, sansSalles))
        return true;
    if (mode != 0)
        return false;
    // Teacher relations that share weeks.
    std::vector<TypeDomaineHebdomadaire> domaines;
    for (uint32_t r : RelationsDuCours(cours))
        if (GenreRessourceDeRelation(r) == GenreRessource::Professeur) {
            TypeDomaineHebdomadaire d;
            DomaineRelationDeRelation(r, d);
            // Each teacher's weeks are compared with those already seen. Teachers on weeks with
            // nothing in common replace one another and need no distribution.
            for (const auto& autre : domaines)
                if (!(autre & d).EstVide())
                    return true;
            domaines.push_back(d);
        }
    return false;
}

// Makes the lessons of the current course, which must be waiting in the list of courses to treat.
// True means that it is now a father with its lessons; the course current at the call is given
// back in every case.
bool GenererSeancesCours(bool depuisAnalyse)
{
    TEtatRepartition& e = EtatRepartition();
    TCours* t = TableCoursCourante();
    const uint32_t cours = CoursCourant();
    e.CoursEnGeneration = cours;
    // Taken out before the other tests, so a course is tried once whatever the outcome and cannot
    // be treated again when it is reached by another road.
    if (!t || cours == 0 || !RetirerDeListe(e.CoursATraiter, cours))
        return false;
    if (t->Parente != ParenteCours::Simple || t->StatutCours != StatutCours::Enseignement)
        return false;
    CoursRetabliRepartition garde;
    // The record as it was before generation: the own mode, the length and the weeks are needed
    // after the course has been rewritten.
    const TCours initial = *t;
    const uint8_t propre = initial.ModeRepartition;
    if (propre == 0 && e.ModeImpose == 0)
        return false;
    // Coming from the analysis, outside a run on one course, the own mode or the imposed one must
    // be applicable. The course is read again before the second test because the first may have
    // moved the record.
    if (depuisAnalyse && e.Operation != OperationRepartition::UnCours &&
        !(propre != 0 && ModeRepartitionApplicable(propre)) &&
        !(e.ModeImpose != 0 && ChercherCours(cours) && ModeRepartitionApplicable(e.ModeImpose)))
        return false;
    ChercherCours(cours);
    const TComptesCours n = CompterRessources(cours, SemainesCourantes());
    // A course without teacher counts as having one, so it cannot fall into the turns.
    const uint8_t mode = ModeDesSeances(propre, std::max<uint32_t>(1, n.Professeurs), initial.Duree);
    if (mode == 0)
        return false;
    // The generator reads the course's stored mode: the imposed one is written for the call, and the own
    // mode given back when the course could not be distributed.
    if (mode != propre && ChercherCours(cours))
        FixerModeRepartitionCoursCourant(mode);
    bool fait = false;
    try {
        fait = GenererParLeGenerateur(cours, mode);
    } catch (const std::exception&) {
        // A standard exception counts as a failure of this course alone, and the run goes on with
        // the next.
        fait = false;
    }
    if (!fait) {
        // The own mode is written back only while the course is still simple and the mode was
        // really changed.
        if (ParenteCoursDe(cours) == ParenteCours::Simple && ChercherCours(cours) &&
            TableCoursCourante()->ModeRepartition != propre)
            FixerModeRepartitionCoursCourant(propre);
        return false;
    }
    // Works with the counts, length and weeks read before the generation, as the father may have
    // changed since.
    AjusterSeancesUnProfesseur(cours, mode, n, initial.Duree, initial.Periode);
    if (ChercherCours(cours) && e.Operation == OperationRepartition::AvecParties)
        FixerPersonnaliseForceCoursCourant(true);
    if (e.Operation == OperationRepartition::AvecParties || e.Operation == OperationRepartition::UnCours)
        AjouterDansListe(e.CoursTraites, cours);
    // The list holds fathers for the two operations above and sons for these two.
    // ExecuterRepartition depends on it: it goes up from the sons to the fathers to dissolve, and
    // recognises the fathers of a preview by their first son.
    if (e.Operation == OperationRepartition::Apercu || e.Operation == OperationRepartition::Independants)
        for (uint32_t fils : ListerCoursFils(cours))
            AjouterDansListe(e.CoursTraites, fils);
    InvaliderDureesCours();
    return true;
}

// Adds one son to the current father, `place` being the offset inside it. Relation 0 makes a
// lesson without teacher holding all the father's classes and parts. Returns the son's number and
// leaves the father current, or returns 0 when the father, the relation, a zero length or the
// insertion is refused.
uint32_t AjouterSeanceCoursCourant(uint32_t relationProfesseur, uint32_t place, uint32_t duree, uint8_t periode)
{
    TCours* t = TableCoursCourante();
    const uint32_t pere = CoursCourant();
    if (!t || pere == 0 || t->Parente != ParenteCours::Pere || duree == 0)
        return 0;
    uint8_t genre = 0;
    uint32_t professeur = 0;
    if (relationProfesseur != 0) {
        GenreEtRessourceDeRelation(relationProfesseur, genre, professeur);
        // A relation of another course, or of a resource that is not a teacher, is refused before
        // anything is written.
        if (genre != GenreRessource::Professeur || CoursDeRelation(relationProfesseur) != pere)
            return 0;
    }
    if (!ChercherCours(pere))
        return 0;
    // A copy, since reading relations and other courses can change the record that serves as the
    // model.
    const TCours modele = *t;
    std::string nomGroupe;
    if (relationProfesseur != 0)
        NomGroupeRelation(relationProfesseur, nomGroupe);
    // The father's classes and parts this teacher's precisions leave him.
    std::vector<std::pair<uint8_t, uint32_t>> lignes;
    for (uint32_t r : RelationsDuCours(pere)) {
        uint8_t g = 0;
        uint32_t res = 0;
        GenreEtRessourceDeRelation(r, g, res);
        if (g != GenreRessource::Classe && g != GenreRessource::Partie)
            continue;
        // A precision of this teacher on a class or part excludes it from his lessons, so its mere
        // existence drops the row.
        if (relationProfesseur != 0 && ChercherPrecision(relationProfesseur, g, res))
            continue;
        lignes.emplace_back(g, res);
    }
    TSuspensionRecalcul suspension = SuspendreRecalculEmploiDuTemps();
    ChercherCours(pere);
    *t = modele;
    // The new record starts as the father's; what belongs to the father alone is replaced before
    // the insertion: state, place, length, weeks, modes and parentage.
    t->Etat = EtatCours::NonPlace;
    t->Place = place;
    t->Duree = duree;
    t->Periode = periode;
    t->ModeRepartition = 0;
    t->ModeRepartitionReel = 0;
    t->Parente = ParenteCours::Fils;
    t->CoursPere = pere;
    // Clears the lowest bit and keeps the other flags inherited from the father.
    t->InfosCours = uint16_t(t->InfosCours & ~1u);
    // The teacher's own subject replaces the father's, unless it is missing or is the unnamed one.
    if (relationProfesseur != 0)
        if (const uint32_t m = MatiereDeRelation(relationProfesseur); m != 0 && m != MatiereSansNom())
            t->Matiere = m;
    if (!AjouterCoursCourant())
        return 0;
    const uint32_t fils = CoursCourant();
    // The record copied from the father carries his identifier, so the son takes a new one.
    NouvelIdentifiantCoursCourant();
    AjouterRelationCours(pere, fils);
    const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
    // The group name belongs to the relation, so it is copied from the father's relation onto the
    // one just made for the son.
    if (professeur != 0 && AjouterRessourceAuCours(fils, professeur, GenreRessource::Professeur, toutes) && !nomGroupe.empty())
        if (ChercherRelationRessourceDuCours(fils, GenreRessource::Professeur, professeur))
            ModifierNomGroupeRelation(RelationCourante(), nomGroupe);
    for (const auto& [g, res] : lignes)
        AjouterRessourceAuCours(fils, res, g, toutes);
    // A lesson on other weeks than its father, such as week A of a course on both, cannot keep the
    // inherited alternation unexamined: the effective one is stored when there is one.
    if (ChercherCours(fils) && periode != modele.Periode) {
        if (const uint32_t alternance = AlternanceEffectiveCoursCourant(); alternance != 0) {
            TCours* f = TableCoursCourante();
            ModifierArticleLu(f, fils, [alternance](TCours& c) { c.Alternance = alternance; });
        }
    }
    InvaliderDureesCours();
    ChercherCours(pere);
    return fils;
}

// Entry point of a distribution. `listeCours` is read only with `selectionSeule`; a null one means
// the current selection of courses. An exception is passed on after the lists of the run have been
// emptied.
void ExecuterRepartition(uint8_t operation, bool selectionSeule, bool avecFenetre, const std::vector<uint32_t>* listeCours)
{
    TEtatRepartition& e = EtatRepartition();
    if (!TableCoursCourante())
        return;
    e.Operation = operation;
    e.SelectionSeule = selectionSeule;
    e.AvecFenetre = avecFenetre;
    if (selectionSeule) {
        if (listeCours)
            e.SelectionDonnee = *listeCours;
        else
            SauverSelectionCours(e.SelectionDonnee);
        // DansListe bisects this list, so it must be sorted whatever the order the caller gave.
        std::sort(e.SelectionDonnee.begin(), e.SelectionDonnee.end());
        e.SelectionDonnee.erase(std::unique(e.SelectionDonnee.begin(), e.SelectionDonnee.end()),
                                e.SelectionDonnee.end());
    }
    e.Candidats.clear();
    e.ComplexesNonPrecises.clear();
    e.CoursSansMode.clear();
    e.CoursSansPartition.clear();
    e.CoursATraiter.clear();
    e.CoursTraites.clear();
    const uint32_t courant = CoursCourant();
    TCreationsRepartition avant;
    if (operation == OperationRepartition::Apercu) {
        // The previous preview is undone before a new one, so that the courses start simple again
        // and the creations recorded below are those of this run.
        if (!SansAnnulationPrecedente())
            AnnulerRepartitionPrecedente();
        avant = TCreationsRepartition::Releve();
    }
    // Noted after that undo and before the run, which may write the imposed mode into the courses.
    std::map<uint32_t, uint8_t> modesInitiaux;
    for (uint32_t c : e.SelectionDonnee)
        if (CoursExiste(c))
            modesInitiaux.emplace(c, ModeRepartitionCours(c));
    // Runs on the normal end and on an exception. The given selection is emptied only when this
    // run filled it, because courses may also have been listed there by the precisions window.
    auto liberer = [&] {
        e.Candidats.clear();
        e.CoursTraites.clear();
        e.CoursATraiter.clear();
        e.CoursSansMode.clear();
        e.CoursSansPartition.clear();
        e.ComplexesNonPrecises.clear();
        if (selectionSeule)
            e.SelectionDonnee.clear();
        e.CoursEnGeneration = 0;
    };
    try {
        const auto& progression = CrochetsDeProgressionDistribution();
        if (avecFenetre && progression.Executer)
            progression.Executer(TraiterRepartition);
        else
            TraiterRepartition();
    } catch (...) {
        liberer();
        throw;
    }
    // Courses of the selection that are fathers now, whether this run made them so or they already
    // were: the independent operation dissolves both.
    std::vector<uint32_t> peres;
    for (uint32_t c : e.SelectionDonnee)
        if (CoursExiste(c) && ParenteCoursDe(c) == ParenteCours::Pere)
            peres.push_back(c);
    if (operation == OperationRepartition::Independants) {
        std::vector<uint32_t> faits;
        ExecuterSousPatience2(TraduireCle("WinReparTraitementEnCours"), [&] {
            // The treated courses are sons, so their fathers are added, then the selected fathers.
            // Several sons bring the same father, hence the removal of duplicates.
            std::vector<uint32_t> aDissoudre = e.CoursTraites;
            for (uint32_t c : e.CoursTraites)
                if (CoursExiste(c) && ParenteCoursDe(c) == ParenteCours::Fils) {
                    TCours* t = TableCoursCourante();
                    if (XiLireArticle(t, c) && t->CoursPere != 0)
                        aDissoudre.push_back(uint32_t{t->CoursPere});
                }
            for (uint32_t c : peres)
                aDissoudre.push_back(c);
            std::sort(aDissoudre.begin(), aDissoudre.end());
            aDissoudre.erase(std::unique(aDissoudre.begin(), aDissoudre.end()), aDissoudre.end());
            // The first argument is false only for a general run that found nothing to dissolve.
            faits = RendreSeancesIndependantes(selectionSeule || !aDissoudre.empty(), aDissoudre);
        });
        // The list now holds the courses the dissolution returned, sorted again for the list
        // functions.
        e.CoursTraites = faits;
        std::sort(e.CoursTraites.begin(), e.CoursTraites.end());
        OublierNomsGroupesDesCoursIndependants(e.CoursTraites);
    }
    if (operation != OperationRepartition::Apercu) {
        if (!e.ComplexesNonPrecises.empty() || !e.CoursSansMode.empty() || !e.CoursSansPartition.empty()) {
            const int32_t reponse = AfficherMessage(
                true,
                TexteCoursNonRepartis(e.ComplexesNonPrecises.size(), e.CoursSansMode.size(), e.CoursSansPartition.size()),
                "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 0);
            // On yes, the selection shown at the end is that of the courses left aside, in place
            // of the treated ones.
            if (reponse == ResultatMessage::Oui) {
                e.CoursTraites = e.CoursSansMode;
                for (uint32_t c : e.ComplexesNonPrecises)
                    AjouterDansListe(e.CoursTraites, c);
                for (uint32_t c : e.CoursSansPartition)
                    AjouterDansListe(e.CoursTraites, c);
            }
        }
        MarquerBaseModifiee();
        // Courses may have been deleted in the meantime, so only the existing ones are selected.
        std::vector<uint32_t> existants;
        for (uint32_t c : e.CoursTraites)
            if (CoursExiste(c))
                existants.push_back(c);
        RestaurerSelectionCours(existants, &ContexteCoursCourant());
    } else {
        TRepartitionPrecedente& memoire = RepartitionPrecedente();
        if (!SansAnnulationPrecedente()) {
            // Only the courses this run made fathers go back to simple courses at the undo.
            for (uint32_t c : e.SelectionDonnee)
                if (CoursExiste(c) && ParenteCoursDe(c) == ParenteCours::Pere &&
                    std::find(memoire.SelectionPrecedente.begin(), memoire.SelectionPrecedente.end(), c) ==
                        memoire.SelectionPrecedente.end() &&
                    !ListerCoursFils(c).empty() && DansListe(e.CoursTraites, ListerCoursFils(c).front()))
                {
                    memoire.SelectionPrecedente.push_back(c);
                    // The mode from before the run, for the undo to give back.
                    if (const auto m = modesInitiaux.find(c); m != modesInitiaux.end())
                        memoire.ModesPrecedents.emplace(c, m->second);
                }
            for (uint32_t c : e.CoursTraites)
                memoire.CoursTraitesPrecedents.push_back(c);
            // What exists now and did not before is what this run created, added to the creations
            // already remembered.
            memoire.Creations.Ajouter(avant.Nouveaux(TCreationsRepartition::Releve()));
        }
        if (courant != 0 && CoursExiste(courant))
            ChercherCours(courant);
    }
    liberer();
}

// Answers from the memory of the preview, so a part is no longer recognised once it has left that
// memory. Part 0 stands for none.
bool PartieCreeeParRepartition(uint32_t partie)
{
    return partie != 0 && RepartitionPrecedente().Creations.Parties.count(partie) != 0;
}

void PurgerRessourcesGenereesInutilisees() { SupprimerElementsRepartitionInutilises(); }

// Runs the tests without distributing anything. The lists of courses without mode and with
// contradicting precisions are not emptied here, so they remain for the caller to read; the
// working lists are.
void ListerCoursARepartirSeulement(uint8_t operation, bool selectionSeule, bool avecFenetre)
{
    TEtatRepartition& e = EtatRepartition();
    CoursRetabliRepartition garde;
    e.Operation = operation;
    e.SelectionSeule = selectionSeule;
    e.AvecFenetre = avecFenetre;
    if (selectionSeule)
        SauverSelectionCours(e.SelectionDonnee);
    // Sorted in both cases, as CoursARepartir bisects it.
    std::sort(e.SelectionDonnee.begin(), e.SelectionDonnee.end());
    e.Candidats.clear();
    e.CoursATraiter.clear();
    ListerCoursARepartir();
    e.SelectionDonnee.clear();
    e.CoursATraiter.clear();
    e.Candidats.clear();
}

namespace {

// The preview of the precisions window on these courses, by the mode chosen there; contradicting precisions
// are repaired as the window allows.
void ApercuPrecisions(uint8_t mode, const std::vector<uint32_t>& cours)
{
    TEtatRepartition& e = EtatRepartition();
    // The former values are kept and put back on both exits; an imposed mode left behind would
    // apply to the next run as well.
    const uint8_t impose = std::exchange(e.ModeImpose, mode);
    const bool reparer = std::exchange(e.ReparerPrecisions, true);
    try {
        ExecuterRepartition(OperationRepartition::Apercu, true, false, &cours);
    } catch (...) {
        e.ModeImpose = impose;
        e.ReparerPrecisions = reparer;
        throw;
    }
    e.ModeImpose = impose;
    e.ReparerPrecisions = reparer;
}

// A copy, so that a run changing the context's list cannot disturb the courses being walked.
std::vector<uint32_t> CoursDuContexteCourant()
{
    const ContexteCours& contexte = ContexteCoursCourant();
    return std::vector<uint32_t>(contexte.Cours.Elements, contexte.Cours.Elements + contexte.Cours.Nombre);
}

// An alternation fits a course while it is the default one or describes the course's potential weeks.
bool AlternanceConvient(uint32_t alternance, const TypeDomaineHebdomadaire& potentiel)
{
    if (alternance == 0 || alternance == AlternanceDIdent(IdentAlternanceParDefaut()))
        return true;
    TAlternance* a = HandleAlternances();
    if (!a)
        return true;
    XiPositionGuard garde(a);
    // An alternation that cannot be read does not fit, and so gets replaced by the default one.
    return XiLireArticle(a, alternance) && a->DomaineAlternance == potentiel;
}

// For every course that is not a son: an alternation that no longer fits becomes the default one,
// when there is one, then a simple course loses a mode that does not apply to it.
void CorrigerAlternancesEtModes()
{
    TCours* t = TableCoursCourante();
    if (!t)
        return;
    CoursRetabliRepartition garde;
    const std::vector<uint32_t> cours =
        NumerosRetenus(t, [](const TCours& c) { return c.Parente != ParenteCours::Fils; });
    const uint32_t defaut = AlternanceDIdent(IdentAlternanceParDefaut());
    for (uint32_t c : cours) {
        if (!ChercherCours(c))
            continue;
        if (!AlternanceConvient(t->Alternance, t->DomainePotentiel) && defaut != 0) {
            t->Alternance = defaut;
            XiModifier(t);
        }
        // Read again, because the record may have been written just above and the mode is examined
        // on the current course.
        if (ChercherCours(c) && t->Parente == ParenteCours::Simple)
            EffacerModeInapplicable();
    }
}

} // namespace

void InscrireDistribution()
{
    VOK_UNITE_INSCRITE();
    // The editor's precision adjustment tries its copies by the preview the precisions window runs, without
    // touching the previous preview's memory.
    CrochetsDesSeancesCoursComplexe().AjusterPrecisionsApresRemplacement = [](uint8_t genre, uint32_t ressource,
                                                                               bool remplacee) {
        AjusterPrecisionsApresRemplacement(genre, ressource, remplacee, [](uint32_t copie) {
            std::vector<uint32_t> liste{copie};
            ExecuterRepartition(OperationRepartition::Apercu, true, false, &liste);
        });
    };
    auto& operations = CrochetsDesOperationsCours();
    // The hook says whether rooms count, the test whether they are left out: the flag is reversed.
    operations.ControleCoursCourantAvantCalcul = [](bool avecSalles, bool) { return CoursRepartissable(!avecSalles); };
    operations.AjusterRelationSemaineAB = [](uint32_t relation, uint32_t decalage, uint32_t duree, uint8_t periode) {
        const uint32_t pere = CoursDeRelation(relation);
        // The lesson is added to the current course, so the relation's own course is made current
        // first.
        if (pere != 0 && ChercherCours(pere))
            AjouterSeanceCoursCourant(relation, decalage, duree, periode);
    };
    CrochetsDesQuinzaines().CorrigerAlternancesCours = CorrigerAlternancesEtModes;

    auto& precisions = CrochetsDeRepartitionPrecisions();
    precisions.CalculerRepartition = [](uint8_t mode) {
        if (const uint32_t c = CoursCourant(); c != 0)
            ApercuPrecisions(mode, {c});
    };
    precisions.CalculerRepartitionSelection = [](uint8_t mode) { ApercuPrecisions(mode, CoursDuContexteCourant()); };
    // The preview given up: the courses simple again, what it made and nothing uses deleted.
    precisions.AppliquerRepartition = [] {
        AnnulerRepartitionPrecedente();
        SupprimerElementsRepartitionInutilises();
    };
    // The preview kept as the courses' distribution.
    precisions.LibererListesRepartition = [] { OublierRepartitionPrecedente(); };
    precisions.ActualiserRessourcesRepartition = [] { SupprimerElementsRepartitionInutilises(); };
    // A course given to the engine (a father the window opens on) is only listed: giving up a preview never
    // undoes a distribution the preview did not make.
    precisions.AjouterCoursARepartir = [](uint32_t cours) {
        if (cours != 0)
            AjouterDansListe(EtatRepartition().SelectionDonnee, cours);
    };
    precisions.CoursARePlacer = [] { return !RepartitionPrecedente().SelectionPrecedente.empty(); };
    // True while a course of the last preview, or one given to the engine, is still a father;
    // courses deleted since are passed over.
    precisions.CoursRepartis = [] {
        auto pere = [](uint32_t c) { return CoursExiste(c) && ParenteCoursDe(c) == ParenteCours::Pere; };
        const auto& apercu = RepartitionPrecedente().SelectionPrecedente;
        const auto& donnes = EtatRepartition().SelectionDonnee;
        return std::any_of(apercu.begin(), apercu.end(), pere) || std::any_of(donnes.begin(), donnes.end(), pere);
    };
    // Undoing the preview puts each course back as one simple course at its place: refused (and said) when
    // that course would overlap another.
    precisions.VerifierChevauchementsRepartition = [] {
        const auto& sansSuperposition = CrochetsDesRoutinesCours().DepersonnalisationSansSuperposition;
        // Without the overlap test nothing can be refused, so the undo is allowed.
        if (!sansSuperposition)
            return true;
        size_t gardes = 0, peres = 0;
        for (uint32_t c : RepartitionPrecedente().SelectionPrecedente)
            if (CoursExiste(c) && ParenteCoursDe(c) == ParenteCours::Pere) {
                ++peres;
                if (!sansSuperposition(c))
                    ++gardes;
            }
        // A single course that cannot go back is enough to refuse the whole undo.
        if (gardes == 0)
            return true;
        AfficherMessage(true, TexteComplexesGardes(peres), "", true, 0, BoutonsMessage::OK, 0);
        return false;
    };

    // The trailing underscore is needed because `export` is a C++ keyword.
    auto& export_ = CrochetsDeLExportDBase();
    // The courses of the export's context distributed for the export only, undone after it.
    export_.RepartirCoursPourExport = [] {
        const std::vector<uint32_t> cours = CoursDuContexteCourant();
        // An empty context starts no run, so the previous preview is not undone for nothing.
        if (!cours.empty())
            ExecuterRepartition(OperationRepartition::Apercu, true, false, &cours);
    };
    export_.AnnulerRepartitionCoursExport = [] { AnnulerRepartitionPrecedente(); };
}
