/*
 * Turns the precisions of a complex course into son courses, one per session, and can undo this.
 * The distributor first gives the groups a class part for their shared and split classes, an
 * existing one where it can and a planned one otherwise. The generator then lays out the sessions
 * of a mode in Preparer, and in Generer creates the planned parts, the sons and their resources,
 * so Preparer comes first. Both work on one TPrecisionsCoursComplexe, where a chosen part is a
 * real number or the complement of an index among the group's planned parts. Many calls move the
 * current course, hence the guards and repeated ChercherCours. The free functions at the end apply
 * this to one course or to the whole base.
 */
#include "model/courses/WinRepartitionCoursComplexe.h"
#include "model/courses/LectureCours.h"
#include "framework/base/Crochets.h"

#include "datafile/ApresChargement.h"
#include "datafile/CadreTables.h"
#include "datafile/Conversion.h"
#include "datafile/TableauIndices.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Alternances.h"
#include "model/records/Cours.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/CrochetsRoutinesCours.h"
#include "model/courses/PrecisionCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/WinAnalyseSuperposition.h"
#include "model/courses/WinCrsCo.h"
#include "model/courses/WinPrecisionCoursComplexe.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "settings/InfosBase.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <tuple>

using S = TypeDomaineHebdomadaire;
namespace G = GenreRessource;

namespace {

// Longest group name used here: the name entered for a group is cut to it, and Desambiguiser
// receives it as its limit.
constexpr size_t LongueurNomGroupe = 16;

// Does not return, so the cases of Preparer can call it as a plain check and go on below it.
[[noreturn]] void Refuser(const char* cle) { throw ERepartitionCoursComplexe(TraduireCle(cle)); }

std::string MinusculesAscii(std::string s)
{
    // The cast matters where char is signed: an accented byte would be negative, which tolower
    // does not accept.
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Ignores case. An empty debut is the beginning of any text, so GroupePourSeance tests for an
// empty name before filtering with this.
bool CommencePar(const std::string& texte, const std::string& debut)
{
    return MinusculesAscii(texte).rfind(MinusculesAscii(debut), 0) == 0;
}

// The current course's classes and parts over every week, sorted.
void ClassesEtParties(std::vector<uint32_t>& classes, std::vector<uint32_t>& parties)
{
    // The lists are initialised and released by hand; the vectors take copies of the numbers, so
    // nothing points into the lists after the release.
    TListesParGenre listes{};
    for (auto& l : listes)
        InitialiserListeCardinaux(l);
    ListerRessourcesDuCoursCourantParGenre(false, false, false, listes, S::Toutes());
    for (uint32_t i = 0; i < listes[G::Classe].Nombre; ++i)
        classes.push_back(listes[G::Classe].Elements[i]);
    for (uint32_t i = 0; i < listes[G::Partie].Nombre; ++i)
        parties.push_back(listes[G::Partie].Elements[i]);
    for (auto& l : listes)
        LibererListeCardinaux(l);
    // Sorting and removing duplicates lets GroupePourSeance compare two sets with a plain ==, and
    // makes a size of 1 mean a single distinct class or part even when the course holds it through
    // several relations.
    std::sort(classes.begin(), classes.end());
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    std::sort(parties.begin(), parties.end());
    parties.erase(std::unique(parties.begin(), parties.end()), parties.end());
}

// Puts the course back current at the end of a routine, also when it throws.
class CoursCourantGarde {
public:
    // A course number of 0 means that none was current at the start; the destructor then leaves
    // the table where it is.
    CoursCourantGarde() : FCours(CoursCourant()) {}
    ~CoursCourantGarde()
    {
        if (FCours != 0)
            ChercherCours(FCours);
    }
    // A copy would put the course back a second time, at the end of its own scope.
    CoursCourantGarde(const CoursCourantGarde&) = delete;
    CoursCourantGarde& operator=(const CoursCourantGarde&) = delete;

private:
    uint32_t FCours;
};

// Reads the course into the table's record, lets the caller change it there and writes it back.
// Without a table or when the read fails, the change is not run and the result is false.
bool EcrireCours(uint32_t cours, const std::function<void(TCours&)>& changer)
{
    TCours* c = TableCoursCourante();
    if (!c || !XiLireArticle(c, cours))
        return false;
    changer(*c);
    return XiModifier(c);
}

} // namespace

// ---- Modes and sessions ---------------------------------------------------------------------------

uint8_t TGenerateurSeancesCoursComplexe::ModesPossibles(const TPrecisionsCoursComplexe& precisions)
{
    const uint32_t pere = precisions.CoursComplexe;
    // One bit per mode, at the position of the mode's number. The tests below add or remove bits,
    // and the result can be 0: one teacher, a duration of 1 and a course that does not run on both
    // weeks leave no mode.
    uint8_t modes = (1u << ModeGeneration::Simple) | (1u << ModeGeneration::Alterne);
    const int32_t n = precisions.NombreGroupes();
    // The Q modes exchange two groups between week A and week B, so they need a course that runs
    // on both and exactly two groups, the same conditions on which Preparer refuses.
    if (PeriodeCoursDe(pere) == PeriodeCours::SemaineAB && n == 2)
        modes |= (1u << ModeGeneration::SimpleQ) | (1u << ModeGeneration::AlterneQ);
    const uint32_t duree = DureeCours(pere);
    // An alternation cuts the duration into slices of at least one unit, one per group: three
    // groups in a duration of 2 cannot alternate.
    if (duree < 2 || int64_t(duree) < n)
        modes &= uint8_t(~((1u << ModeGeneration::Alterne) | (1u << ModeGeneration::AlterneQ)));
    // A lone teacher cannot hold two groups at the same time, which Simple and AlterneQ both ask
    // for; the modes left let the groups follow one another.
    if (precisions.NombreProfesseurs() == 1)
        modes &= uint8_t(~((1u << ModeGeneration::Simple) | (1u << ModeGeneration::AlterneQ)));
    return modes;
}

std::vector<uint32_t> TGenerateurSeancesCoursComplexe::ProfsDuGroupe(int32_t groupe) const
{
    // The group's own teacher stands first, and the order matters: Preparer reads the session's
    // subject from the first entry, Generer the alternation and the weighting. The teachers tied
    // to him through Directes come after.
    const uint32_t tete = Precisions->GroupeIndice(groupe).RelationProfesseur;
    std::vector<uint32_t> profs{tete};
    for (const auto& [relation, professeur] : Precisions->Directes)
        if (professeur == tete && GenreRessourceDeRelation(relation) == G::Professeur)
            profs.push_back(relation);
    return profs;
}

bool TGenerateurSeancesCoursComplexe::Preparer(TPrecisionsCoursComplexe& precisions, uint8_t mode)
{
    // Only the pointer is kept, so the precisions must live until Generer has run. Seances and
    // Mode are replaced at the very end: a refusal or an unknown mode leaves the earlier ones in
    // place.
    Precisions = &precisions;
    const uint32_t pere = precisions.CoursComplexe;
    const uint32_t d = DureeCours(pere);
    const uint8_t f = PeriodeCoursDe(pere);
    const int32_t n = precisions.NombreGroupes();
    // Teachers beyond the number of groups lead no session of their own.
    const int32_t p = std::min(precisions.NombreProfesseurs(), n);
    std::vector<TSeanceCoursComplexe> seances;
    // The first two arguments are both group indices: the first says which students come, the
    // second whose teachers take them. They differ as soon as groups change teacher.
    auto seance = [&](int32_t groupe, int32_t profs, uint8_t freq, uint32_t place, uint32_t duree) {
        TSeanceCoursComplexe s;
        s.GroupePrec = groupe;
        s.Profs = ProfsDuGroupe(profs);
        s.Freq = freq;
        s.PlaceRel = place;
        s.Duree = duree;
        seances.push_back(std::move(s));
    };
    const char* const ModeQ = "WinRepartitionCoursComplexeModeQPourCoursQ";
    const char* const DeuxGroupes = "WinRepartitionCoursComplexeModeQRequiert2Groupes";
    const char* const Duree = "WinRepartitionCoursComplexeDureeInsuffisantePourAlternance";
    switch (mode) {
    case ModeGeneration::Simple:
        for (int32_t g = 0; g < n; ++g)
            seance(g, g, f, 0, d);
        break;
    case ModeGeneration::SimpleQ:
        if (f != PeriodeCours::SemaineAB)
            Refuser(ModeQ);
        if (n != 2)
            Refuser(DeuxGroupes);
        // i / 2 is the teacher and i % 2 the week. With two teachers, groups 0 and 1 go to teacher
        // 0 on weeks 0 and 1, then groups 1 and 0 to teacher 1, so that in each week the two
        // teachers have different groups. With one teacher only the first two sessions exist.
        for (int32_t i = 0; i < 2 * p; ++i)
            seance(i < 2 ? i : 3 - i, i / 2, uint8_t(i % 2), 0, d);
        break;
    case ModeGeneration::Alterne:
        // A single teacher takes two groups one after the other. The second slice receives the odd
        // unit: a duration of 5 gives 2 at place 0 and 3 at place 2.
        if (p == 1) {
            if (d < 2)
                Refuser(Duree);
            seance(0, 0, f, 0, d / 2);
            seance(1, 0, f, d / 2, d - d / 2);
        } else {
            // With fewer units than groups, some slice would have a duration of 0.
            if (int64_t(d) < n)
                Refuser(Duree);
            // Each teacher t meets the groups in turn, starting from his own and shifted by the
            // rank k. For three groups, teacher 0 has 0, 1, 2, teacher 1 has 1, 2, 0 and teacher 2
            // has 2, 0, 1: no group is in two places at the same rank.
            for (int32_t i = 0; i < n * n; ++i) {
                const int32_t t = i / n, k = i % n;
                if (k == 0)
                    seance(t % n, t, f, 0, d / uint32_t(n));
                else {
                    // The reference is used up before the next session is added: the push may move
                    // the vector's elements, so the place is computed into a copy first.
                    const TSeanceCoursComplexe& avant = seances.back();
                    const uint32_t place = avant.PlaceRel + avant.Duree;
                    // What is left is shared among the ranks still to come, so rounding never
                    // loses a unit. A duration of 7 for three groups gives 2 at place 0, 5 / 2 = 2
                    // at place 2 and 3 / 1 = 3 at place 4.
                    seance((t + k) % n, t, f, place, (d - place) / uint32_t(n - k));
                }
            }
        }
        break;
    case ModeGeneration::AlterneQ:
        if (f != PeriodeCours::SemaineAB)
            Refuser(ModeQ);
        if (n != 2)
            Refuser(DeuxGroupes);
        if (d < 2)
            Refuser(Duree);
        // i / 4 is the teacher, (i / 2) % 2 the week and i % 2 the half of the session.
        for (int32_t i = 0; i < 8; ++i) {
            // Teacher 0 has groups 0 then 1 in week 0 and 1 then 0 in week 1, teacher 1 the
            // reverse. In each half of each week the two groups are thus with different teachers.
            const int32_t groupe = (i == 0 || i == 3 || i == 5 || i == 6) ? 0 : 1;
            if (i % 2 == 0)
                seance(groupe, i / 4, uint8_t((i / 2) % 2), 0, d / 2);
            else {
                // An odd i follows the first half of the same teacher and week, so the last
                // session's duration is the place where this one starts. A duration of 5 gives 2,
                // then 3 at place 2.
                const uint32_t place = seances.back().Duree;
                seance(groupe, i / 4, uint8_t((i / 2) % 2), place, d - place);
            }
        }
        break;
    default:
        return false;
    }
    for (TSeanceCoursComplexe& s : seances) {
        // The subject is that of the session's first teacher, and the father's when that teacher
        // has no entry in Matieres.
        const auto m = s.Profs.empty() ? precisions.Matieres.end() : precisions.Matieres.find(s.Profs[0]);
        s.Matiere = m != precisions.Matieres.end() ? m->second : MatiereCours(pere);
    }
    Seances = std::move(seances);
    Mode = mode;
    return true;
}

// ---- Groups of sessions -----------------------------------------------------------------------------

std::string TGenerateurSeancesCoursComplexe::NomGroupeSeance(const std::string& base)
{
    // Names a group after the classes and parts of the current course, so the caller must have
    // made that course current. One class alone gives its name, one part alone the class and the
    // part, and the rest the base followed by a level letter and a suffix.
    std::vector<uint32_t> classes, parties;
    ClassesEtParties(classes, parties);
    std::string nom;
    if (classes.size() == 1 && parties.empty())
        nom = NomClasse(classes[0]);
    else if (parties.size() == 1 && classes.empty()) {
        const std::string classe = NomClasseDePartie(parties[0]);
        nom = NomPartie(parties[0], 0);
        // The class is put in front unless the part's name already begins with it: part "G1" of
        // class "3A" becomes "3A_G1", while "3AG1" stays as it is.
        if (!CommencePar(nom, classe))
            nom = classe + "_" + nom;
    } else {
        std::string lettre;
        bool differentes = false;
        // Compares the first characters of the class names: 3A and 3B give "3", while 3A and 4B
        // differ and take the translated prefix for several levels. Empty names are passed over,
        // and if none is left that prefix is used too.
        auto voir = [&](const std::string& n) {
            if (n.empty())
                return;
            const std::string premiere = n.substr(0, 1);
            if (lettre.empty())
                lettre = premiere;
            else if (lettre != premiere)
                differentes = true;
        };
        for (uint32_t c : classes)
            voir(NomClasse(c));
        for (uint32_t p : parties)
            voir(NomClasseDePartie(p));
        if (differentes || lettre.empty())
            lettre = TraduireCle("WinRepartitionCoursComplexeLettrePrefixeNomGroupeMultiNiveau").substr(0, 1);
        nom = base + lettre + TraduireCle("WinRepartitionCoursComplexeLettreSuffixeNomGroupe");
    }
    return MajusculesLocales(nom);
}

uint32_t TGenerateurSeancesCoursComplexe::GroupePourSeance(const std::string& nomGroupe, uint32_t matiere)
{
    // Finds or creates the group whose components are exactly the classes and parts of the current
    // course. Returns 0 when the course has neither, or when a single class has no single matching
    // group.
    const uint32_t cours = CoursCourant();
    std::vector<uint32_t> classes, parties;
    ClassesEtParties(classes, parties);
    if (classes.empty() && parties.empty())
        return 0;
    // A group equal to the whole set must contain its first element, so it is enough to look at
    // the groups of that one component.
    const uint8_t genrePremier = classes.empty() ? G::Partie : G::Classe;
    const uint32_t premier = classes.empty() ? parties[0] : classes[0];
    std::vector<uint32_t> candidats;
    // The numbers are gathered before any group is examined, so that walking the components of a
    // candidate does not disturb this walk.
    ParcourirGroupesDeComposante(genrePremier, premier, [&] {
        candidats.push_back(XiNumeroCourant(cadre::Handle(groupes::TableGroupe)));
        return false;
    });
    std::vector<uint32_t> egaux;
    for (uint32_t g : candidats) {
        std::vector<uint32_t> c, p;
        ParcourirComposantesDuGroupe(
            g,
            [&](const TVisiteRessource& v) {
                if (v.Genre == G::Classe)
                    c.push_back(v.Ressource);
                else if (v.Genre == G::Partie)
                    p.push_back(v.Ressource);
                return false;
            },
            nullptr);
        std::sort(c.begin(), c.end());
        std::sort(p.begin(), p.end());
        // Both sides are sorted, so this is equality of sets: a group with one more class, or one
        // less, is not accepted.
        if (c == classes && p == parties)
            egaux.push_back(g);
    }
    // The name only narrows the choice. When no equal group begins with it, they all stay
    // candidates, and one with another name can still be taken.
    if (!nomGroupe.empty() && !egaux.empty()) {
        std::vector<uint32_t> nommes;
        for (uint32_t g : egaux)
            if (CommencePar(groupes::NomGroupe(g), nomGroupe))
                nommes.push_back(g);
        if (!nommes.empty())
            egaux = nommes;
    }
    // The walks above may have moved the current course, and the naming below reads its classes
    // and parts again.
    ChercherCours(cours);
    // Only a sole candidate is reused; several equal groups are treated below like none.
    if (egaux.size() == 1)
        return egaux[0];
    // A whole class alone needs no group to stand for it, whereas a single part goes on and
    // receives one.
    if (parties.empty() && classes.size() <= 1)
        return 0;
    std::string base = nomGroupe;
    // Without a given name the base comes from a subject: the one passed by the caller or, when it
    // is 0, the course's own.
    if (base.empty()) {
        const uint32_t m = matiere != 0 ? matiere : MatiereCours(cours);
        base = NomGroupeSeance(TUtilPrecisions::CodeDeMatiere(m, true));
        ChercherCours(cours);
    }
    std::string candidat = base;
    uint32_t compteur = 0;
    // A final # asks for a numbered name from the start: "ANG#" is tried as "ANG1" with the
    // counter at 1, so the first retry uses 2. Without it the bare name is tried first and the
    // first retry uses 1.
    if (!base.empty() && base.back() == '#') {
        base.pop_back();
        candidat = base + "1";
        compteur = 1;
    }
    // A refused creation leads to another name. The limit of 1000 retries ends the loop when the
    // refusal does not come from the name.
    while (!groupes::CreerGroupe(candidat)) {
        if (++compteur > 1000)
            throw ENommageRessource("Impossibilite répétée de créer des groupes");
        candidat = Desambiguiser(base, compteur, true, LongueurNomGroupe);
    }
    // CreerGroupe leaves the new group current in its table; its number is read at once, before
    // another call moves that position.
    const uint32_t groupe = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    cadre::Article<groupes::TGroupe>(groupes::TableGroupe)->EstExtrait = 1;
    groupes::ModifierQuotiteServiceGroupe(groupe, true);
    for (uint32_t c : classes)
        CreerRelationGroupeComposante(groupe, c, G::Classe);
    for (uint32_t p : parties)
        CreerRelationGroupeComposante(groupe, p, G::Partie);
    // The callers go on with the course that was current on entry.
    ChercherCours(cours);
    return groupe;
}

// ---- Planned parts ----------------------------------------------------------------------------------

void TGenerateurSeancesCoursComplexe::CreerPartiesGenerees()
{
    // Creates first the partitions named in NomsDivision, then the planned parts of the groups,
    // and last the missing half of some partitions. FPartiesCreees receives one entry per planned
    // part, in the same order, since the groups' choices refer to them by index.
    TPrecisionsCoursComplexe& pr = *Precisions;
    // Class -> partition created for it.
    std::map<uint32_t, uint32_t> creees;
    for (const auto& [relation, nom] : pr.NomsDivision) {
        const uint32_t classe = RessourceDeRelation(relation);
        // A class reached through two relations receives only one partition, the one of the first
        // relation met.
        if (GenreRessourceDeRelation(relation) != G::Classe || creees.count(classe))
            continue;
        // Kinds 2 to 4 belong to reserved names; any other name makes a partition of kind 5.
        uint8_t genre = GenreDeNomReserve(nom);
        if (genre < 2 || genre > 4)
            genre = 5;
        CreerPartitionNommee(nom, classe, genre);
        creees[classe] = XiNumeroCourant(cadre::Handle(TablePartition));
    }
    FPartiesCreees.assign(size_t(pr.NombreGroupes()), {});
    for (int32_t g = 0; g < pr.NombreGroupes(); ++g) {
        for (TPartieGeneree& plan : pr.GroupeIndice(g).TypePartiesGenerees) {
            // A plan with a reference goes into that existing partition, the others into the one
            // created above for their class. When there is none the number is 0, and the part is
            // recorded as 0.
            const uint32_t partition = plan.Reference != 0 ? plan.Reference : creees[plan.Classe];
            uint32_t partie = 0;
            if (partition != 0) {
                // The call returns the part's number inside its partition, used by the link of
                // code -1, while the record number is read from the table's current position.
                const uint32_t numero = CreerPartieNommee(plan.Nom, partition);
                partie = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
                // How the part is tied to its origin: a subject gives (1, subject), the mark -1
                // gives (2, its number in the partition), -2 gives (4, 2) and -3 gives (4, 1).
                // Code 0 keeps (5, 0).
                std::pair<uint8_t, uint32_t> liaison{5, 0};
                if (plan.Code == -3)
                    liaison = {4, 1};
                else if (plan.Code == -2)
                    liaison = {4, 2};
                else if (plan.Code == -1)
                    liaison = {2, numero};
                else if (plan.Code > 0)
                    liaison = {1, uint32_t(plan.Code)};
                ModifierGenerationAutomatiquePartieDeClasseCourante(liaison.first, liaison.second);
            }
            plan.Reserve = partie;
            // The 0 of a part that was not created is pushed as well; skipping it would shift the
            // indices of the following ones.
            FPartiesCreees[size_t(g)].push_back(partie);
        }
    }
    // A split partition has two halves, but the groups may have planned only one of them. When a
    // partition just created, of kind 2 or 4, has a single part, the other one is added, so that
    // the rest of the class has a part too.
    for (const auto& [classe, partition] : creees) {
        if (NombrePartiesDePartition(partition) != 1)
            continue;
        const uint8_t genre = GenerationPartition(partition);
        if (genre != 2 && genre != 4)
            continue;
        const int64_t code = genre == 2 ? -1 : -3;
        CreerPartieNommee(TUtilPrecisions::NomPartieGeneree(classe, code, "", false), partition);
        // Kind 2 ties the added half as (2, 2) and kind 4 as (4, 1), the same pairs as for the
        // planned parts above.
        ModifierGenerationAutomatiquePartieDeClasseCourante(genre, genre == 2 ? 2 : 1);
    }
}

// ---- Generation -------------------------------------------------------------------------------------

void TGenerateurSeancesCoursComplexe::AjouterRessourcesSeance(uint32_t fils, const TSeanceCoursComplexe& seance)
{
    // Fills one son: its teachers, the members of its group, the resources tied directly to the
    // group's teacher, the chosen class parts, and last the group that stands for the students.
    // The group comes last because it is looked up from the classes and parts the son already has.
    TPrecisionsCoursComplexe& pr = *Precisions;
    TGroupeDePrecision& groupe = pr.GroupeIndice(seance.GroupePrec);
    // Copies one of the father's relations with the weeks it has there, so that a resource present
    // for part of the year stays so in the son. The kind and the resource are returned for the
    // caller to open a group.
    auto copier = [&](uint32_t relation) {
        uint8_t genre = 0;
        uint32_t ressource = 0;
        GenreEtRessourceDeRelation(relation, genre, ressource);
        S semaines;
        DomaineRelationDeRelation(relation, semaines);
        AjouterRessourceAuCours(fils, ressource, genre, semaines);
        return std::make_pair(genre, ressource);
    };
    for (uint32_t prof : seance.Profs)
        copier(prof);
    for (int32_t i = 1; i <= groupe.Membres->NombreElements; ++i) {
        const auto [genre, ressource] = copier(groupe.Membres->Element(i));
        // A group among the members also brings its classes and parts into the son, as relations
        // of their own.
        if (genre == G::Groupe)
            ParcourirComposantesDuGroupe(
                ressource,
                [&](const TVisiteRessource& v) {
                    if (v.Genre == G::Classe || v.Genre == G::Partie)
                        AjouterRessourceAuCours(fils, v.Ressource, v.Genre, S::Toutes());
                    return false;
                },
                nullptr);
    }
    // The tied teachers are left out here because ProfsDuGroupe has already put them in the
    // session.
    for (const auto& [relation, professeur] : pr.Directes)
        if (professeur == groupe.RelationProfesseur && GenreRessourceDeRelation(relation) != G::Professeur)
            copier(relation);
    auto partieChoisie = [&](uint32_t valeur) -> uint32_t {
        // A value with the high bit set is the complement of an index among the planned parts:
        // 0xFFFFFFFF is index 0 and 0xFFFFFFFE index 1. It is looked up in the list of this group,
        // and an index outside it gives 0, so no part is added.
        if ((valeur & 0x80000000u) == 0)
            return valeur;
        const size_t indice = ~valeur;
        const auto& creees = FPartiesCreees.at(size_t(seance.GroupePrec));
        return indice < creees.size() ? creees[indice] : 0;
    };
    // The key is the class relation, not the class: the part takes the weeks during which the
    // father has that class.
    for (const auto* parties : {&groupe.PartiesPartagees, &groupe.PartiesScindees})
        for (const auto& [classe, valeur] : *parties) {
            const uint32_t partie = partieChoisie(valeur);
            S semaines;
            DomaineRelationDeRelation(classe, semaines);
            if (partie != 0)
                AjouterRessourceAuCours(fils, partie, G::Partie, semaines);
        }
    ChercherCours(fils);
    // The first session of the group finds or creates the record and keeps it in GroupeTrouve; the
    // later sessions reuse it, so the same students do not end up under several groups.
    if (groupe.GroupeTrouve == 0)
        groupe.GroupeTrouve = GroupePourSeance(groupe.NomDuGroupe.substr(0, LongueurNomGroupe),
                                               groupe.MatiereExclusive(Mode));
    else {
        // The son's group relations are replaced by the single known group. They are listed before
        // being deleted, so the walk does not run over relations that disappear under it.
        std::vector<uint32_t> liens;
        ParcourirRessourcesDeGenreDuCours(
            fils, G::Groupe,
            [&](const TVisiteRessource&) {
                liens.push_back(RelationCourante());
                return 0;
            },
            S::Toutes(), true, true, nullptr);
        for (uint32_t l : liens)
            SupprimerRelationCoursRessource(l);
        AjouterRessourceAuCours(fils, groupe.GroupeTrouve, G::Groupe, DomainePotentielCours(fils));
    }
}

bool TGenerateurSeancesCoursComplexe::Generer()
{
    // Preparer must have set Precisions and Seances. The father is taken off its place if it has
    // one, emptied of old sons, given a son per session, then put back, and the result says
    // whether it recovered its former state.
    if (!Precisions)
        return false;
    CoursCourantGarde garde;
    const uint32_t pere = Precisions->CoursComplexe;
    const S semaines = Precisions->SemainesLues;
    // Held from the start, so that the separation and the undoing below recompute nothing themselves.
    TSuspensionRecalcul suspension = SuspendreRecalculEmploiDuTemps();
    // Comes before the sons, which look up their parts in the list filled here.
    CreerPartiesGenerees();
    if (!ChercherCours(pere))
        return false;
    // A copy, because the table's record is overwritten many times below and the former state,
    // place and period are needed at the end.
    const TCours avant = *TableCoursCourante();
    const bool place = !(avant.Etat == EtatCours::EnEchec || avant.Etat == EtatCours::NonPlace);
    if (!place)
        IsolerCoursSurSemaines(semaines);
    else
        PlacerCoursCourantParCrochet(EtatCours::NonPlace, NONPLACE(), avant.EstExtrait != 0, avant.Periode, semaines);
    // Removes the sons of an earlier generation, and does nothing if the course is not yet a
    // father. A placed course has been taken off its place above, since Depersonnaliser runs its
    // overlap check only on one that has a place.
    Depersonnaliser(pere);
    EcrireCours(pere, [](TCours& c) { c.Parente = ParenteCours::Pere; });
    ChercherCours(pere);
    // Taken after the change to father, so each session starts from the same record and not from
    // the one the previous son left in the table.
    const TCours modele = *TableCoursCourante();
    for (const TSeanceCoursComplexe& s : Seances) {
        TCours* c = TableCoursCourante();
        *c = modele;
        // The sons of a placed course start without a place, and it is the placing of the father
        // below that concerns them. Those of an unplaced course take its state.
        c->Etat = place ? EtatCours::NonPlace : avant.Etat;
        // The place of a son is relative to its father's, which is why Preparer starts at 0.
        c->Place = s.PlaceRel;
        c->Duree = s.Duree;
        c->Periode = (s.Freq == PeriodeCours::SemaineQ && !place) ? PeriodeCours::SemaineA : s.Freq;
        c->ModeRepartition = 0;
        c->ModeRepartitionReel = 0;
        c->Parente = ParenteCours::Fils;
        c->CoursPere = pere;
        c->InfosCours = uint16_t(c->InfosCours & ~1u);
        c->Matiere = s.Matiere;
        // A session whose record cannot be added is skipped, and the following ones are still
        // tried.
        if (!AjouterCoursCourant())
            continue;
        const uint32_t fils = CoursCourant();
        NouvelIdentifiantCoursCourant();
        AjouterRelationCours(pere, fils);
        AjouterRessourcesSeance(fils, s);
        // The first teacher's relation in the father decides the alternation and the weighting of
        // the son; a session without teachers keeps those of the model.
        const uint32_t premier = s.Profs.empty() ? 0 : s.Profs[0];
        const uint32_t alternance = premier ? AlternanceDeRelation(premier) : 0;
        const uint32_t ponderation = premier ? PonderationDeRelation(premier) : 0;
        ChercherCours(fils);
        uint32_t nouvelle = 0;
        // An alternation chosen for the teacher wins over the default one. Otherwise, if the
        // session runs on other weeks than the father, for example week A of a course on both, the
        // son stores its own effective alternation.
        if (alternance != 0 && alternance != AlternanceDIdent(IdentAlternanceParDefaut()))
            nouvelle = alternance;
        else if (s.Freq != modele.Periode)
            nouvelle = AlternanceEffectiveCoursCourant();
        EcrireCours(fils, [&](TCours& f) {
            f.CoursPere = pere;
            if (nouvelle != 0)
                f.Alternance = nouvelle;
            if (ponderation != 0)
                f.Ponderation = ponderation;
        });
    }
    bool resultat = true;
    ChercherCours(pere);
    // The father is placed again only once the sons exist, with its former state, place and
    // period. A different state afterwards makes the result false, but the sons remain.
    if (place) {
        PlacerCoursCourantParCrochet(avant.Etat, avant.Place, avant.EstExtrait != 0, avant.Periode, semaines);
        resultat = EtatCoursDe(pere) == avant.Etat;
    }
    const uint8_t reel = TUtilPrecisions::ModeVersRepartition(Mode);
    ChercherCours(pere);
    // The course's mode becomes 5 whichever mode was generated; the other field keeps the code of
    // the mode actually used.
    FixerModeRepartitionCoursCourant(5);
    EcrireCours(pere, [&](TCours& c) { c.ModeRepartitionReel = reel; });
    return resultat;
}

// ---- Back to a simple course ------------------------------------------------------------------------

void TGenerateurSeancesCoursComplexe::Depersonnaliser(uint32_t cours)
{
    // Turns a father back into a simple course by deleting its sons; any other course is left
    // untouched.
    if (ParenteCoursDe(cours) != ParenteCours::Pere)
        return;
    CoursCourantGarde garde;
    const uint8_t etat = EtatCoursDe(cours);
    // Only a course that has a place can cause an overlap, so the registered check is asked for
    // that one alone. It runs before the first deletion, so a refusal leaves the course whole;
    // with no check registered the work goes on.
    if (etat != EtatCours::EnEchec && etat != EtatCours::NonPlace)
        if (const auto& possible = CrochetsDesRoutinesCours().DepersonnalisationSansSuperposition)
            if (!possible(cours))
                throw ERepartitionCoursComplexe(
                    "La dépersonnalisation provoque une superposition, dépositionnez le cours d'abord.");
    TSuspensionRecalcul suspension = SuspendreRecalculEmploiDuTemps();
    for (uint32_t fils : ListerCoursFils(cours))
        SupprimerCours(fils);
    EcrireCours(cours, [](TCours& c) {
        c.ModeRepartition = 0;
        c.Parente = ParenteCours::Simple;
    });
    // Done at the very end, when the course is already simple and its sons are gone.
    if (const auto& appliquer = CrochetsDesRoutinesCours().AppliquerAbsencesAuCours)
        appliquer(cours);
}

// ---- Distribution -----------------------------------------------------------------------------------

namespace {

// Stands for a group that needs no part of the class. It is not 0, so NombreAffectes counts the
// group as served and a solution can still be full.
constexpr uint32_t SansBesoin = 0xFFFFFFFFu;
// Weight of a part by its compatibility category: up to the fourth, each one is worth ten of the
// next.
constexpr int32_t Poids[5] = {1000, 100, 10, 1, -1};

// Neither nil nor the complement of an index: the number of a part that exists in the base.
bool EstPartieReelle(uint32_t valeur) { return valeur != 0 && (valeur & 0x80000000u) == 0; }

bool ContientRepartitionCoursComplexe(const TTableauIndices& t, uint32_t v)
{
    // The elements of a TTableauIndices are numbered from 1.
    for (int32_t i = 1; i <= t.NombreElements; ++i)
        if (t.Element(i) == v)
            return true;
    return false;
}

uint32_t ProfesseurDeRelation(uint32_t relation) { return relation ? RessourceDeRelation(relation) : 0; }

// The parts chosen so far for a class by the groups, in group order.
std::vector<uint32_t> PartiesChoisies(TPrecisionsCoursComplexe& p, uint32_t classe, bool moities)
{
    // Gathers only parts that exist: a planned part has no record yet, so it can be compared
    // neither by partition nor by link. The same part appears twice if two groups chose it.
    std::vector<uint32_t> parties;
    for (int32_t g = 0; g < p.NombreGroupes(); ++g) {
        const auto& choix = moities ? p.GroupeIndice(g).PartiesScindees : p.GroupeIndice(g).PartiesPartagees;
        const auto c = choix.find(classe);
        if (c != choix.end() && EstPartieReelle(c->second))
            parties.push_back(c->second);
    }
    return parties;
}

bool PartiesLiees(const std::vector<uint32_t>& parties)
{
    // Two groups that share the same part are not in conflict; only two different parts that are
    // linked are.
    for (size_t i = 0; i < parties.size(); ++i)
        for (size_t j = i + 1; j < parties.size(); ++j)
            if (parties[i] != parties[j] && PartiesDeClasseLiees(parties[i], parties[j]))
                return true;
    return false;
}

// The partition of every part, or 0 when they differ.
uint32_t PartitionCommune(const std::vector<uint32_t>& parties)
{
    // An empty list gives 0 as well, so the callers treat no part and parts of different
    // partitions alike.
    uint32_t partition = 0;
    for (uint32_t q : parties) {
        const uint32_t r = PartitionDePartie(q);
        if (partition != 0 && r != partition)
            return 0;
        partition = r;
    }
    return partition;
}

// A course's weeks counted once for every week when it runs every week, half of them otherwise.
int32_t CompteSemaines(const S& semaines, uint8_t periode)
{
    // The half is rounded down: 5 weeks of a fortnightly course count for 2.
    const int32_t n = TMethodesDomaine::NombreDeSemaines(semaines);
    return periode == PeriodeCours::SemaineAB ? n : n / 2;
}

} // namespace

uint32_t TSolutionPartitionPartage::NombreAffectes() const
{
    // Groups marked SansBesoin are counted too: what is measured is how many groups still lack a
    // part.
    uint32_t n = 0;
    for (uint32_t i = 0; i < Nombre && i < Parties.size(); ++i)
        if (Parties[i] != 0)
            ++n;
    return n;
}

bool TSolutionPartitionPartage::ToutesExclusives() const
{
    // Groups without a part and groups without a need are ignored, so an empty solution passes
    // this test.
    for (uint32_t i = 0; i < Nombre && i < Parties.size(); ++i)
        if (Parties[i] != 0 && Parties[i] != SansBesoin && Compatibilites[i] != CompatibilitePartieProf::MatiereExclusiveVoyantProf)
            return false;
    return true;
}

int32_t TSolutionPartitionPartage::Score(uint32_t n) const
{
    // n is the number of groups. One or two groups without a part are tolerated only when all the
    // chosen parts are in the best case, and three or more give -1, which PartagerPartitions never
    // keeps.
    const int64_t manquants = int64_t(n) - int64_t(NombreAffectes());
    if (manquants > 2 || ((manquants == 1 || manquants == 2) && !ToutesExclusives()))
        return -1;
    int32_t score = 0;
    // With three groups, of which one has no need and the others hold parts of categories 0 and 1,
    // the score is 1000 + 100 = 1100.
    for (uint32_t i = 0; i < Nombre && i < Parties.size(); ++i)
        if (Parties[i] != 0 && Parties[i] != SansBesoin)
            score += Poids[Compatibilites[i]];
    return score;
}

bool EchangerMoities(const TComptesMoitie& h1, const TComptesMoitie& h2)
{
    // h1 is the half meant for the first group; true asks for an exchange. Subjects come before
    // teachers: with s1 at 4 against 2 and s2 at 3 against 3, the answer is given here and the
    // teachers are not looked at.
    if (h1.s1 > h2.s1 && h1.s2 <= h2.s2)
        return true;
    if (h2.s2 > h1.s2 && h2.s1 <= h1.s1)
        return false;
    // A half that has only ever had one of the two teachers stays with him. Here the first half
    // knows only the second teacher, so it must change sides.
    if (h1.t1 == 0 && h1.t2 > 0)
        return true;
    if (h2.t2 == 0 && h2.t1 > 0)
        return true;
    if (h1.t2 == 0 && h1.t1 > 0)
        return false;
    if (h2.t1 == 0 && h2.t2 > 0)
        return false;
    // When both halves know both teachers or neither, the first is moved if it has had more of the
    // first teacher and no more of the second. Equal counts give false and keep the order of the
    // partition.
    return h1.t1 > h2.t1 && h1.t2 <= h2.t2;
}

uint8_t TRepartiteurCoursComplexe::Repartir(TPrecisionsCoursComplexe& precisions, uint8_t mode, uint8_t options)
{
    // Returns 0 when everything has a part, 1 when something is left unspecified or incomplete, 2
    // for precisions that are not valid, 3 after an exception and 4 for a mode that is not
    // possible.
    const uint8_t validite = precisions.Validite();
    // Unspecified resources are the only flag that does not stop the distribution.
    if (validite & ~ValiditePrecisions::NonPrecisees)
        return 2;
    uint8_t resultat = validite ? 1 : 0;
    // ModesPossibles removes the Simple mode for a single teacher; this option lets the caller ask
    // for it all the same.
    const bool simpleUnProfesseur = (options & OptionSimpleUnProfesseur) && mode == ModeGeneration::Simple &&
                                    precisions.NombreProfesseurs() == 1;
    const uint8_t possibles = TGenerateurSeancesCoursComplexe::ModesPossibles(precisions);
    // The limit of 7 is tested first, so the shift stays within the eight bits of the mode mask.
    if (mode > 7 || (!simpleUnProfesseur && !(possibles & (1u << mode))))
        return 4;
    CoursCourantGarde garde;
    Precisions = &precisions;
    Mode = mode;
    Options = options;
    // The exception is turned into a code so that Precisions is reset in every case: it points to
    // the caller's object, which may disappear after the call.
    try {
        DiagnostiquerParties();
        if (!Distribuer())
            resultat = 1;
    } catch (const std::exception&) {
        resultat = 3;
    }
    Precisions = nullptr;
    return resultat;
}

void TRepartiteurCoursComplexe::DiagnostiquerParties()
{
    // The categories of a previous course would otherwise remain and offer its parts again.
    for (auto& c : Compatibilites)
        c.clear();
    TPrecisionsCoursComplexe& p = *Precisions;
    std::vector<uint32_t> parties;
    for (int32_t g = 0; g < p.NombreGroupes(); ++g) {
        const TTableauIndices& classes = *p.GroupeIndice(g).ClassesPartagees;
        for (int32_t i = 1; i <= classes.NombreElements; ++i)
            for (uint32_t q : PartiesDeLaClasse(RessourceDeRelation(classes.Element(i))))
                parties.push_back(q);
    }
    // A class shared by several groups is met once per group. Keeping each part once prevents
    // duplicate entries in the categories.
    std::sort(parties.begin(), parties.end());
    parties.erase(std::unique(parties.begin(), parties.end()), parties.end());
    // Without the option the first half of every pair is 0, so pairs are compared on the teacher's
    // subject alone.
    const uint32_t premier = (Options & OptionMatiereDuCours) ? MatiereCours(p.CoursComplexe) : 0;
    // Teacher -> pair, in the order of the teacher links; a teacher met twice keeps the last.
    std::vector<std::pair<uint32_t, std::pair<uint32_t, uint32_t>>> paires;
    for (const auto& [lien, matiere] : p.Matieres) {
        const uint32_t prof = ProfesseurDeRelation(lien);
        auto it = std::find_if(paires.begin(), paires.end(), [&](const auto& e) { return e.first == prof; });
        if (it != paires.end())
            it->second = {premier, matiere};
        else
            paires.push_back({prof, {premier, matiere}});
    }
    for (uint32_t q : parties)
        DiagnostiquerPartie(q, paires);
}

void TRepartiteurCoursComplexe::DiagnostiquerPartie(
    uint32_t partie, const std::vector<std::pair<uint32_t, std::pair<uint32_t, uint32_t>>>& paires)
{
    using Paire = std::pair<uint32_t, uint32_t>;
    // Puts one part in a compatibility category for each teacher, from the courses it already has
    // over the weeks read. A teacher for whom no case applies does not get the part among his
    // options.
    TPrecisionsCoursComplexe& p = *Precisions;
    const S w = p.SemainesLues;
    std::vector<uint32_t> cours;
    ParcourirCoursDeRessourceParStatuts(G::Partie, partie, TousStatutsCours, w, DrapeauxRelations{}, [&] {
        const TCours* c = TableCoursCourante();
        const bool pereAvecFils = c->Parente == ParenteCours::Pere && !ListerCoursFils(CoursCourant()).empty();
        const uint32_t pere = c->Parente == ParenteCours::Fils ? c->CoursPere : CoursCourant();
        // A father that has sons is left out because the sons are counted themselves. The course
        // being distributed and its sons are left out too, or the result of an earlier
        // distribution would influence this one.
        if (!pereAvecFils && pere != p.CoursComplexe)
            cours.push_back(CoursCourant());
        return 0;
    });
    Paire notee{0, 0};
    // notee is the single pair met so far and (0, 0) means none. A second, different pair turns it
    // into this mixed value, which it then keeps because no pair from a course equals it.
    const Paire melee{0xFFFFFFFFu, 0x7FFFFFFFu};
    auto noter = [&](const Paire& q) {
        if (notee == Paire{0, 0})
            notee = q;
        else if (q != notee)
            notee = melee;
    };
    // Per teacher, bit 1 means that the part already has him with his own pair, bit 2 that it has
    // him with another one.
    std::map<uint32_t, uint8_t> vus;
    auto paireDe = [&](uint32_t prof) -> const Paire* {
        for (const auto& e : paires)
            if (e.first == prof)
                return &e.second;
        return nullptr;
    };
    std::vector<uint32_t> liens;
    for (uint32_t c : cours)
        ParcourirRelationsDuCours(
            c,
            [&] {
                if (RelationCoursRessourceCourante()->GenreRessource == G::Professeur)
                    liens.push_back(RelationCourante());
                return 0;
            },
            w);
    for (uint32_t lien : liens) {
        const uint32_t prof = ProfesseurDeRelation(lien);
        const Paire* propre = paireDe(prof);
        // Courses with teachers who are not part of this distribution say nothing about it and are
        // not noted.
        if (!propre)
            continue;
        const uint32_t c = CoursDeRelation(lien);
        uint32_t matiere = MatiereDeRelation(lien);
        // A relation without a subject of its own is taught in the subject of its course.
        if (matiere == 0 || matiere == MatiereSansNom())
            matiere = MatiereCours(c);
        uint32_t premier = 0;
        // For a son the subject compared is that of its father, as for the course being
        // distributed.
        if (Options & OptionMatiereDuCours) {
            const uint32_t pere = ParenteCoursDe(c) == ParenteCours::Fils ? IdentRelationCoursPere(c) : c;
            premier = MatiereCours(pere);
        }
        const Paire q{premier, matiere};
        noter(q);
        vus[prof] |= q == *propre ? 1 : 2;
    }
    // In these modes the groups pass from teacher to teacher, so the part will meet every pair.
    // Two teachers with different pairs make the part mixed, and each of them is marked as seen
    // with another subject.
    if (Mode >= 2 && Mode <= 4 && p.NombreProfesseurs() > 1)
        for (const auto& [t, q] : paires) {
            noter(q);
            for (const auto& [autre, r] : paires)
                if (autre != t && r != q)
                    vus[autre] |= 2;
        }
    for (const auto& [t, q] : paires) {
        const uint8_t marques = vus.count(t) ? vus[t] : 0;
        const bool memes = notee == q;
        // Counts the teachers with this very pair: a part reserved for a pair is exclusive to a
        // teacher only if he is alone in having it.
        int32_t avecPaire = 0;
        for (const auto& [autre, r] : paires)
            if (r == q)
                ++avecPaire;
        // The first case that fits decides. If teachers T and U have the same pair and the part
        // has only had T, then T gets the best category, while U, not alone with the pair and
        // never seen, goes on to the test on the part's own subject.
        int32_t categorie = -1;
        if (memes && (marques & 1))
            categorie = CompatibilitePartieProf::MatiereExclusiveVoyantProf;
        else if (memes && avecPaire <= 1)
            categorie = CompatibilitePartieProf::MatiereExclusive;
        else if (marques & 1)
            categorie = CompatibilitePartieProf::VoyantProfMemeMatiere;
        else if (marques & 2)
            categorie = CompatibilitePartieProf::IncompatibleVoyantAutreMatiere;
        else {
            // A part that tells nothing through its courses may still have been generated for a
            // subject: its link is then (1, subject), and it suits the teacher of that subject.
            std::pair<uint8_t, uint32_t> liaison{0, 0};
            LireGenerationAutomatiquePartie(partie, liaison);
            if (liaison.first == 1 && liaison.second == q.second)
                categorie = CompatibilitePartieProf::NomDeMatiere;
        }
        if (categorie >= 0)
            Compatibilites[categorie].push_back({t, partie});
    }
}

bool TRepartiteurCoursComplexe::ChercherPartage(uint32_t partition, const std::vector<uint32_t>& professeurs,
                                                const std::vector<uint32_t>& exclues,
                                                TSolutionPartitionPartage& resultat) const
{
    // Gives each group of the list a different part of the partition. professeurs has one entry
    // per group, 0 where the group needs none, and the result keeps the same order. Among linked
    // parts only the first is a candidate, since two linked parts must not go to different groups.
    std::vector<uint32_t> candidates;
    for (uint32_t q : PartiesDePartition(partition)) {
        bool liee = false;
        for (uint32_t c : candidates)
            liee = liee || PartiesDeClasseLiees(c, q);
        if (!liee)
            candidates.push_back(q);
    }
    // Parts that other groups already hold are not offered again.
    for (uint32_t e : exclues)
        candidates.erase(std::remove(candidates.begin(), candidates.end(), e), candidates.end());
    const uint32_t n = uint32_t(professeurs.size());
    TSolutionPartitionPartage solution, meilleure;
    solution.Parties.assign(n, 0);
    solution.Compatibilites.assign(n, CompatibilitePartieProf::IncompatibleVoyantAutreMatiere);
    meilleure = solution;
    uint32_t meilleurCompte = 0;
    bool fini = false;
    // Tries the groups one after the other, solution.Nombre being the depth. The search ends at
    // the first solution that serves every group, which stays in place in solution; otherwise the
    // one serving the most is kept aside in meilleure.
    std::function<void()> explorer = [&] {
        const uint32_t k = solution.Nombre;
        if (k == n)
            return;
        if (professeurs[k] == 0) {
            // No choice to make: the group is marked and the search goes on with the next one.
            solution.Parties[k] = SansBesoin;
            solution.Compatibilites[k] = CompatibilitePartieProf::IncompatibleVoyantAutreMatiere;
            solution.Nombre = k + 1;
            explorer();
            if (!fini) {
                // The deeper calls put Nombre back to their own depth, so it equals n here only
                // when this group is the last one.
                if (solution.Nombre == n) {
                    const uint32_t c = solution.NombreAffectes();
                    if (c == n)
                        fini = true;
                    else if (c > meilleurCompte) {
                        meilleurCompte = c;
                        meilleure = solution;
                    }
                }
                solution.Nombre = k;
            }
            return;
        }
        std::vector<std::pair<uint32_t, uint8_t>> options;
        // Better categories come first, so the first full solution found favours the best part for
        // the first groups. A part already listed in a better category is not listed again.
        for (uint8_t cat = 0; cat < 4; ++cat)
            for (const auto& compatibilite : Compatibilites[cat]) {
                // A plain copy: the lambda below may not capture a structured binding with every compiler.
                const auto q = compatibilite.second;
                if (compatibilite.first == professeurs[k] &&
                    std::find(candidates.begin(), candidates.end(), q) != candidates.end() &&
                    std::none_of(options.begin(), options.end(), [&](const auto& o) { return o.first == q; }))
                    options.push_back({q, cat});
            }
        // Going without a part is tried last. It allows an incomplete solution when two teachers
        // can only use the same part: with T1 and T2 both suited to A alone, T1 gets A and T2
        // nothing, which counts 1.
        options.push_back({0, CompatibilitePartieProf::IncompatibleVoyantAutreMatiere});
        for (const auto& [q, cat] : options) {
            solution.Parties[k] = q;
            solution.Compatibilites[k] = cat;
            solution.Nombre = k + 1;
            const auto place = std::find(candidates.begin(), candidates.end(), q);
            const bool retiree = q != 0 && place != candidates.end();
            size_t rang = 0;
            if (retiree) {
                // The part goes back to exactly the same rank after the trial, so the other
                // branches see the candidates in the same order.
                rang = size_t(place - candidates.begin());
                candidates.erase(place);
            }
            explorer();
            if (retiree)
                candidates.insert(candidates.begin() + std::ptrdiff_t(rang), q);
            if (fini)
                return;
            if (solution.Nombre == n) {
                const uint32_t c = solution.NombreAffectes();
                if (c == n) {
                    fini = true;
                    return;
                }
                // Strictly more: among solutions serving as many groups, the first one found is
                // kept.
                if (c > meilleurCompte) {
                    meilleurCompte = c;
                    meilleure = solution;
                }
            }
            solution.Nombre = k;
        }
    };
    explorer();
    if (!fini)
        solution = meilleure;
    // When nothing was kept, meilleure still has Nombre at 0, which is below n. A solution in
    // which no group is served is refused as well.
    if (n == 0 || solution.Nombre < n || solution.NombreAffectes() == 0)
        return false;
    resultat = solution;
    return true;
}

bool TRepartiteurCoursComplexe::Complete() const
{
    for (const auto& g : Precisions->Groupes)
        if (!g->Coherent())
            return false;
    return true;
}

bool TRepartiteurCoursComplexe::Distribuer()
{
    // Goes from the surest source to the least sure: the links given by named groups, then the
    // existing partitions, then planned parts. It stops as soon as every group is coherent, so
    // parts are planned only where the existing ones were not enough.
    Precisions->ReinitialiserGenere();
    AppliquerLiensDonnes();
    if (Complete())
        return true;
    RepartirDedoublements();
    PartagerPartitions();
    if (Complete())
        return true;
    CompleterPartiesGenerees();
    return Complete();
}

void TRepartiteurCoursComplexe::AppliquerLiensDonnes()
{
    TPrecisionsCoursComplexe& p = *Precisions;
    // A named group may already exist with the same students, in which case its parts are the
    // starting choices.
    for (const auto& g : p.Groupes)
        if (!g->NomDuGroupe.empty())
            g->ChercherGroupe();
    for (const uint32_t classe : [&] {
             std::vector<uint32_t> v;
             for (const auto& g : p.Groupes)
                 for (int32_t i = 1; i <= g->ClassesPartagees->NombreElements; ++i)
                     v.push_back(g->ClassesPartagees->Element(i));
             std::sort(v.begin(), v.end());
             v.erase(std::unique(v.begin(), v.end()), v.end());
             return v;
         }()) {
        const std::vector<uint32_t> choisies = PartiesChoisies(p, classe, false);
        // Linked parts cannot serve different groups, so the choices found through the names are
        // dropped altogether and the distribution starts afresh. The split classes are still
        // looked at afterwards.
        if (PartiesLiees(choisies)) {
            p.ReinitialiserGenere();
            break;
        }
        // Asked again for each class, since the parts fixed in the previous turns change the
        // answer. Classes without any part or with all of them are left alone.
        const auto entamees = p.ClassesPartageesIncompletes();
        if (std::find(entamees.begin(), entamees.end(), classe) == entamees.end())
            continue;
        const uint32_t partition = PartitionCommune(choisies);
        // The missing parts must come from the same partition as the chosen ones; parts of
        // different partitions give no base to complete.
        if (partition == 0) {
            p.ReinitialiserGenere();
            break;
        }
        // A group that does not hold the class, or already has a part of it, gets 0 and therefore
        // needs nothing in the search.
        std::vector<uint32_t> profs;
        for (const auto& g : p.Groupes)
            profs.push_back(ContientRepartitionCoursComplexe(*g->ClassesPartagees, classe) && !g->PartiesPartagees.count(classe)
                                ? ProfesseurDeRelation(g->RelationProfesseur)
                                : 0);
        TSolutionPartitionPartage s;
        if (ChercherPartage(partition, profs, choisies, s))
            for (size_t g = 0; g < profs.size(); ++g)
                if (profs[g] != 0 && EstPartieReelle(s.Parties[g]))
                    p.GroupeIndice(int32_t(g)).FixerPartiePartagee(classe, s.Parties[g]);
    }
    std::vector<uint32_t> scindees;
    for (const auto& g : p.Groupes)
        for (int32_t i = 1; i <= g->ClassesScindees->NombreElements; ++i)
            scindees.push_back(g->ClassesScindees->Element(i));
    std::sort(scindees.begin(), scindees.end());
    scindees.erase(std::unique(scindees.begin(), scindees.end()), scindees.end());
    // Same work for the split classes, but a conflict here ends the whole step after the reset.
    for (uint32_t classe : scindees) {
        const std::vector<uint32_t> choisies = PartiesChoisies(p, classe, true);
        if (PartiesLiees(choisies)) {
            p.ReinitialiserGenere();
            return;
        }
        const auto entamees = p.ClassesScindeesIncompletes();
        if (std::find(entamees.begin(), entamees.end(), classe) == entamees.end())
            continue;
        const uint32_t partition = PartitionCommune(choisies);
        if (partition == 0) {
            p.ReinitialiserGenere();
            return;
        }
        // A split class has two halves: if the chosen part is one of the first two parts of the
        // partition, the groups still without a part take the other one. If it is neither, nothing
        // is fixed.
        const std::vector<uint32_t> moities = PartiesDePartition(partition);
        const uint32_t h1 = moities.size() > 0 ? moities[0] : 0, h2 = moities.size() > 1 ? moities[1] : 0;
        const uint32_t c = choisies[0];
        const uint32_t autre = c == h1 ? h2 : c == h2 ? h1 : 0;
        if (autre != 0)
            for (const auto& g : p.Groupes)
                if (ContientRepartitionCoursComplexe(*g->ClassesScindees, classe) && !g->PartiesScindees.count(classe))
                    g->FixerPartieScindee(classe, autre);
    }
}

TComptesMoitie TRepartiteurCoursComplexe::EvaluerMoitie(uint32_t moitie, uint32_t t1, uint32_t t2, uint32_t s1,
                                                        uint32_t s2) const
{
    // Counts, for one half, the weeks it already has with each of the two teachers and in each of
    // the two subjects. A second teacher or subject of 0 means that there is no second group and
    // counts nothing.
    TComptesMoitie n;
    const S w = Precisions->SemainesLues;
    const uint32_t distribue = Precisions->CoursComplexe;
    std::vector<uint32_t> cours;
    ParcourirCoursDeRessourceEnPlace(G::Partie, moitie, TousStatutsCours, w, DrapeauxRelations{},
                                     [&](const TCoursEnPlace& v) {
                                         // Fathers are skipped in favour of their sons, and the
                                         // course being distributed with its own sons must not
                                         // weigh on its own distribution.
                                         if (v.C->Parente != ParenteCours::Pere && v.C->CoursPere != distribue &&
                                             v.Cours != distribue)
                                             cours.push_back(v.Cours);
                                         return 0;
                                     });
    for (uint32_t c : cours) {
        const S potentiel = DomainePotentielCours(c);
        const uint8_t periode = PeriodeCoursDe(c);
        // The weeks whose subject was read from a teacher's relation; the course's own subject
        // counts only for the others.
        S comptees;
        ParcourirRelationsDuCours(
            c,
            [&] {
                const TRelationCoursRessource* r = RelationCoursRessourceCourante();
                if (r->GenreRessource != G::Professeur)
                    return 0;
                const S s = r->DomaineRelation & w & potentiel;
                const int32_t k = CompteSemaines(s, periode);
                if (r->Ressource == t1)
                    n.t1 += k;
                else if (t2 != 0 && r->Ressource == t2)
                    n.t2 += k;
                if (r->Matiere == s1) {
                    n.s1 += k;
                    comptees = comptees | s;
                } else if (s2 != 0 && r->Matiere == s2) {
                    n.s2 += k;
                    comptees = comptees | s;
                }
                return 0;
            },
            w);
        // For example, over 30 weeks, a relation in s1 on 10 of them in a course whose subject is
        // s2 gives 10 to s1 and the 20 remaining to s2.
        const S reste = (w & potentiel) - comptees;
        if (!reste.EstVide()) {
            const uint32_t m = MatiereCours(c);
            if (m == s1)
                n.s1 += CompteSemaines(reste, periode);
            else if (s2 != 0 && m == s2)
                n.s2 += CompteSemaines(reste, periode);
        }
    }
    return n;
}

void TRepartiteurCoursComplexe::RepartirDedoublements()
{
    TPrecisionsCoursComplexe& p = *Precisions;
    const auto& noms = InfosBase().NommageParties;
    for (uint32_t classe : p.ClassesScindeesSansPartie()) {
        // The mark -2 looks for the partition under the reserved name 7, any other mark under name
        // 6.
        const std::string nom = noms[p.MarqueScission(classe, false) == -2 ? 7 : 6];
        // A class without that partition is left for CompleterPartiesGenerees. When it is found,
        // it is the current partition, whose number is read just below.
        if (!ChercherPartitionDeNom(RessourceDeRelation(classe), nom))
            continue;
        const uint32_t partition = XiNumeroCourant(cadre::Handle(TablePartition));
        std::vector<int32_t> groupes;
        for (int32_t g = 0; g < p.NombreGroupes(); ++g)
            if (ContientRepartitionCoursComplexe(*p.GroupeIndice(g).ClassesScindees, classe))
                groupes.push_back(g);
        if (groupes.empty())
            continue;
        // Only the first two groups holding the class are compared; the second teacher and subject
        // are 0 when there is one group.
        const uint32_t t1 = ProfesseurDeRelation(p.GroupeIndice(groupes[0]).RelationProfesseur),
                       s1 = p.MatiereGroupe(groupes[0]);
        const uint32_t t2 = groupes.size() > 1 ? ProfesseurDeRelation(p.GroupeIndice(groupes[1]).RelationProfesseur) : 0,
                       s2 = groupes.size() > 1 ? p.MatiereGroupe(groupes[1]) : 0;
        const std::vector<uint32_t> moities = PartiesDePartition(partition);
        if (moities.size() < 2)
            continue;
        uint32_t h1 = moities[0], h2 = moities[1];
        // The history of the halves is compared only when a half stays with its teacher, in Simple
        // mode, or when one group alone receives a half. In the other cases the order of the
        // partition stands.
        if (Mode == ModeGeneration::Simple || groupes.size() == 1)
            if (EchangerMoities(EvaluerMoitie(h1, t1, t2, s1, s2), EvaluerMoitie(h2, t1, t2, s1, s2)))
                std::swap(h1, h2);
        // The first group takes one half and the groups after it the other.
        for (size_t i = 0; i < groupes.size(); ++i)
            p.GroupeIndice(groupes[i]).FixerPartieScindee(classe, i == 0 ? h1 : h2);
    }
}

void TRepartiteurCoursComplexe::PartagerPartitions()
{
    TPrecisionsCoursComplexe& p = *Precisions;
    const uint32_t n = uint32_t(p.NombreGroupes());
    for (uint32_t classe : p.ClassesPartageesSansPartie()) {
        std::vector<uint32_t> profs;
        for (const auto& g : p.Groupes)
            profs.push_back(ContientRepartitionCoursComplexe(*g->ClassesPartagees, classe) ? ProfesseurDeRelation(g->RelationProfesseur) : 0);
        std::vector<uint32_t> partitions;
        // An imposed partition is the only one tried, even if another would score better.
        if (const uint32_t fixee = p.PartitionImposeeClasse(classe))
            partitions.push_back(fixee);
        else
            partitions = PartitionsDeClasse(RessourceDeRelation(classe));
        TSolutionPartitionPartage gardee;
        int32_t meilleur = -1;
        for (uint32_t partition : partitions) {
            const uint8_t genre = GenerationPartition(partition);
            // Kinds 2 to 4 are those of the reserved names, used for split classes; they are not
            // offered for sharing a class between groups.
            if (genre >= 2 && genre <= 4)
                continue;
            TSolutionPartitionPartage s;
            if (!ChercherPartage(partition, profs, {}, s))
                continue;
            const int32_t score = s.Score(n);
            // Starting at -1, this never keeps a solution that Score refuses, and between equal
            // scores the first partition wins.
            if (score > meilleur) {
                meilleur = score;
                gardee = s;
            }
        }
        if (meilleur < 0)
            continue;
        // Groups marked SansBesoin and those left without a part are not touched. The latter make
        // the class incomplete, which CompleterPartiesGenerees handles.
        for (size_t g = 0; g < profs.size(); ++g)
            if (profs[g] != 0 && EstPartieReelle(gardee.Parties[g]))
                p.GroupeIndice(int32_t(g)).FixerPartiePartagee(classe, gardee.Parties[g]);
    }
}

void TRepartiteurCoursComplexe::CompleterPartiesGenerees()
{
    TPrecisionsCoursComplexe& p = *Precisions;
    for (uint32_t classe : p.ClassesPartageesSansPartie())
        if (p.PartitionImposeeClasse(classe) == 0)
            p.GenererPartiesPartagees(classe, Mode);
    for (uint32_t classe : p.ClassesScindeesSansPartie())
        p.GenererPartiesScindees(classe);
    for (uint32_t classe : p.ClassesPartageesIncompletes()) {
        const std::vector<uint32_t> choisies = PartiesChoisies(p, classe, false);
        // Only parts that exist are listed, so a class whose parts are all planned has nothing to
        // start from here.
        if (choisies.empty())
            continue;
        // The part planned for a group that lacks one goes into the partition of the parts already
        // chosen, so that the groups share one and the same division of the class.
        const uint32_t partition = PartitionDePartie(choisies[0]);
        for (int32_t g = 0; g < p.NombreGroupes(); ++g) {
            TGroupeDePrecision& groupe = p.GroupeIndice(g);
            if (ContientRepartitionCoursComplexe(*groupe.ClassesPartagees, classe) && !groupe.PartiesPartagees.count(classe))
                groupe.AjouterPartieImposee(classe, partition, p.MatiereGroupe(g));
        }
    }
}

// ---- Courses as a whole -----------------------------------------------------------------------------

uint8_t AnalyserCoursComplexe(uint32_t cours)
{
    // Gives 0 unless the course is a father whose teachers, classes, parts and rooms are all
    // occupied by its sons at each unit of its duration. Otherwise bit 1 is set, with 4 added if
    // the sons have the father's site and 2 if they have its subject: 7 means all three.
    if (ParenteCoursDe(cours) != ParenteCours::Pere)
        return 0;
    CoursCourantGarde garde;
    // A course on both weeks is checked for week 0 and week 1 separately, as its sons may each run
    // on one only.
    auto semainesDe = [](uint8_t periode) {
        return periode == PeriodeCours::SemaineAB ? std::vector<uint8_t>{0, 1} : std::vector<uint8_t>{periode};
    };
    auto ressources = [](uint32_t c, uint8_t genre) {
        std::vector<uint32_t> v;
        ParcourirRelationsDuCours(
            c,
            [&] {
                if (RelationCoursRessourceCourante()->GenreRessource == genre)
                    v.push_back(RelationCoursRessourceCourante()->Ressource);
                return 0;
            },
            S::Toutes());
        return v;
    };
    const uint32_t duree = DureeCours(cours);
    const std::vector<uint32_t> fils = ListerCoursFils(cours);
    // (genre, week kind, place) -> resources of the sons there.
    std::map<std::tuple<uint8_t, uint8_t, uint32_t>, std::vector<uint32_t>> occupees;
    for (uint32_t f : fils) {
        // The son's own place, relative to its father's.
        TCours k{};
        if (!LireCours(f, k))
            continue;
        const uint32_t debut = k.Place;
        // The end is cut at the father's duration: a son at place 3 with a duration of 4 in a
        // father of 6 fills 3 to 5. A son starting beyond it fills nothing.
        const uint32_t fin = debut >= duree ? debut : std::min(debut + DureeCours(f), duree);
        for (uint8_t genre : {G::Professeur, G::Classe, G::Partie, G::Salle}) {
            const std::vector<uint32_t> r = ressources(f, genre);
            for (uint8_t semaine : semainesDe(PeriodeCoursDe(f)))
                for (uint32_t place = debut; place < fin; ++place) {
                    auto& v = occupees[{genre, semaine, place}];
                    v.insert(v.end(), r.begin(), r.end());
                }
        }
    }
    auto dans = [](const std::vector<uint32_t>& v, uint32_t x) { return std::find(v.begin(), v.end(), x) != v.end(); };
    for (uint8_t genre : {G::Professeur, G::Classe, G::Partie, G::Salle}) {
        const std::vector<uint32_t> r = ressources(cours, genre);
        for (uint8_t semaine : semainesDe(PeriodeCoursDe(cours)))
            for (uint32_t place = 0; place < duree; ++place) {
                const auto& v = occupees[{genre, semaine, place}];
                // This second lookup may add an entry; the reference taken just above stays valid,
                // because a map does not move its elements.
                const auto& parties = occupees[{G::Partie, semaine, place}];
                for (uint32_t x : r) {
                    if (dans(v, x))
                        continue;
                    bool parPartition = false;
                    // A class does not have to appear itself: it is covered if every part of one
                    // of its partitions is with some son at that moment.
                    if (genre == G::Classe)
                        for (uint32_t partition : PartitionsDeClasse(x)) {
                            const std::vector<uint32_t> qs = PartiesDePartition(partition);
                            parPartition = parPartition || (!qs.empty() && std::all_of(qs.begin(), qs.end(), [&](uint32_t q) {
                                                                return dans(parties, q);
                                                            }));
                        }
                    if (!parPartition)
                        return 0;
                }
            }
    }
    uint8_t resultat = 1;
    TCours pere{};
    LireCours(cours, pere);
    const uint32_t site = pere.Site, matiere = pere.Matiere;
    // A father without a subject, or with the nameless one, never gets the bit for the subject.
    bool memeSite = true, memeMatiere = matiere != 0 && matiere != MatiereSansNom();
    for (uint32_t f : fils) {
        TCours k{};
        LireCours(f, k);
        memeSite = memeSite && k.Site == site;
        memeMatiere = memeMatiere && k.Matiere == matiere;
    }
    if (memeSite)
        resultat |= 4;
    if (memeMatiere)
        resultat |= 2;
    return resultat;
}

std::unique_ptr<TPrecisionsCoursComplexe> PrecisionsDuCours(uint32_t cours)
{
    // Null for a course that is not simple, when neither of these two state bits is set, or when
    // the entries cannot be turned into precisions. The caller owns the result.
    if (ParenteCoursDe(cours) != ParenteCours::Simple || (EtatPrecisionsDuCours(cours) & (1 | 4)) == 0)
        return nullptr;
    CoursCourantGarde garde;
    auto p = std::make_unique<TPrecisionsCoursComplexe>(cours, nullptr, DomainePotentielCours(cours));
    try {
        // The entries are copied before being used, as the calls below move the current records.
        std::vector<TPrecision> lues;
        ParcourirPrecisionsDuCours(cours, [&] {
            lues.push_back(*PrecisionCourante());
            return false;
        });
        std::map<uint32_t, std::vector<uint32_t>> sallesAttachees;
        std::set<std::pair<uint32_t, uint32_t>> retirees; // (teacher relation, resource relation)
        std::vector<uint32_t> concernees;
        for (const TPrecision& e : lues) {
            // A precision on a resource the course no longer has is ignored, and so is one whose
            // teacher relation leads no group.
            if (!ChercherRelationRessourceDuCours(cours, e.GenreRessource, e.Ressource))
                continue;
            uint32_t lien = RelationCourante();
            int32_t groupe = -1;
            for (int32_t g = 0; g < p->NombreGroupes(); ++g)
                if (p->GroupeIndice(g).RelationProfesseur == e.RelationCoursRessource) {
                    groupe = g;
                    break;
                }
            if (groupe < 0)
                continue;
            std::string nom;
            NomGroupeRelation(e.RelationCoursRessource, nom);
            if (!nom.empty())
                p->NommerGroupe(groupe, nom);
            switch (e.GenreRessource) {
            case G::Groupe:
            case G::Partie:
            case G::Classe:
                // A precision withdraws the resource from that teacher: it goes to the others, below.
                retirees.insert({uint32_t{e.RelationCoursRessource}, lien});
                concernees.push_back(lien);
                break;
            case G::Salle: {
                // A room of several occurrences: one link per occurrence, the next one not yet attached.
                const uint32_t salle = e.Ressource;
                // A count of 0 still stands for one room.
                for (int32_t k = 0; k < std::max<int32_t>(1, int32_t{e.NbRessources}); ++k) {
                    // Shared by all precisions on the same room, so two teachers who each name it
                    // receive different occurrences.
                    auto& deja = sallesAttachees[salle];
                    lien = 0;
                    for (uint32_t r : RelationsDuCours(cours))
                        if (GenreRessourceDeRelation(r) == G::Salle && RessourceDeRelation(r) == e.Ressource &&
                            std::find(deja.begin(), deja.end(), r) == deja.end()) {
                            lien = r;
                            break;
                        }
                    if (lien == 0)
                        break;
                    deja.push_back(lien);
                    p->PreciserDirectement(lien, e.RelationCoursRessource);
                }
                break;
            }
            default:
                break;
            }
        }
        // Each teacher takes the resources named by a precision that none withdraws from him; a resource
        // no precision names stays for the distribution to place.
        std::sort(concernees.begin(), concernees.end());
        concernees.erase(std::unique(concernees.begin(), concernees.end()), concernees.end());
        // With teachers P1, P2 and P3 and a class withdrawn from P1 only, P2 and P3 share that
        // class. A class is added as shared, any other resource becomes a member of the group.
        for (uint32_t lien : concernees)
            for (int32_t g = 0; g < p->NombreGroupes(); ++g) {
                const uint32_t prof = p->GroupeIndice(g).RelationProfesseur;
                if (prof == 0 || retirees.count({prof, lien}) != 0)
                    continue;
                if (GenreRessourceDeRelation(lien) == G::Classe)
                    p->AffecterClassePartagee(lien, g, true);
                else
                    p->AffecterMembre(lien, g, 2);
            }
        p->AffecterAutomatiquement();
        // The loop over the entries named only the groups of teachers with a precision; this one
        // reaches them all, whatever the steps before did.
        for (int32_t g = 0; g < p->NombreGroupes(); ++g) {
            std::string nom;
            NomGroupeRelation(p->GroupeIndice(g).RelationProfesseur, nom);
            if (!nom.empty())
                p->NommerGroupe(g, nom);
        }
    } catch (const ExceptionPrecisions&) {
        return nullptr;
    }
    return p;
}

uint8_t RepartirCoursComplexe(uint32_t cours)
{
    if (ParenteCoursDe(cours) != ParenteCours::Simple)
        return 0;
    CoursCourantGarde garde;
    uint8_t resultat = 0;
    // Runs at the end of both paths, success and exception. After a generation the course is a
    // father and keeps its mode; only a course that stayed simple goes back to 0.
    auto terminer = [&] {
        ReinitialiserPrecisionsDuCours(cours, true);
        // Written only when it changes: the pass over every course after a base opens must not mark it
        // modified.
        if (ParenteCoursDe(cours) == ParenteCours::Simple && ChercherCours(cours) &&
            TableCoursCourante()->ModeRepartition != 0)
            FixerModeRepartitionCoursCourant(0);
    };
    try {
        std::unique_ptr<TPrecisionsCoursComplexe> p = PrecisionsDuCours(cours);
        if (p) {
            p->Enregistrer(false);
            uint8_t mode = 0;
            // Translates the mode stored in the course into a generation mode, where 0 generates
            // nothing. Without a stored mode, one teacher gives 0 and several give 1.
            switch (ModeRepartitionCours(cours)) {
            case 0: mode = p->NombreProfesseurs() == 1 ? 0 : 1; break;
            case 1: mode = 1; break;
            case 2:
            case 7: mode = 3; break;
            case 3:
            case 6: mode = 2; break;
            case 4: mode = 4; break;
            default: mode = 0; break;
            }
            if (mode != 0) {
                TRepartiteurCoursComplexe repartiteur;
                resultat = repartiteur.Repartir(*p, mode, 0);
                // A result of 1 is accepted too: the sessions are generated even if some resource
                // could not be given a precise place.
                if (resultat < 2) {
                    TGenerateurSeancesCoursComplexe generateur;
                    if (!generateur.Preparer(*p, mode) || !generateur.Generer())
                        resultat = 3;
                }
            }
        }
    } catch (...) {
        // The precisions are reset even when the work fails, then the exception goes on to the
        // caller.
        terminer();
        throw;
    }
    terminer();
    return resultat;
}

bool CoursAvecGroupeNecessaire(uint32_t cours, const TypeDomaineHebdomadaire& semaines)
{
    // The sons of a complex course carry the groups, so the father never needs one.
    if (ParenteCoursDe(cours) == ParenteCours::Pere)
        return false;
    int32_t classes = 0, groupesAvecComposantes = 0, parties = 0;
    ParcourirRelationsDuCours(
        cours,
        [&] {
            const TRelationCoursRessource* r = RelationCoursRessourceCourante();
            if (r->GenreRessource == G::Classe)
                ++classes;
            else if (r->GenreRessource == G::Partie)
                ++parties;
            else if (r->GenreRessource == G::Groupe && NombreComposantesDuGroupe(r->Ressource) > 0)
                ++groupesAvecComposantes;
            return 0;
        },
        semaines);
    // One class alone needs no group; two classes, or a class and a group that has components, do.
    // A single part is enough. Empty groups do not count.
    return classes + groupesAvecComposantes > 1 || parties > 0;
}

uint32_t GroupeDuCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines)
{
    if (!CoursAvecGroupeNecessaire(cours, semaines))
        return 0;
    CoursCourantGarde garde;
    std::string nom;
    uint32_t matiere = MatiereCours(cours);
    if (ParenteCoursDe(cours) == ParenteCours::Fils) {
        const uint32_t pere = IdentRelationCoursPere(cours);
        // A son takes the group name stored on the father's teacher relation: the first teacher
        // with a name who is also in this son over the weeks.
        for (uint32_t lien : RelationsDuCours(pere)) {
            if (GenreRessourceDeRelation(lien) != G::Professeur)
                continue;
            std::string n;
            NomGroupeRelation(lien, n);
            if (!n.empty() && ChercherRelationDansSemaines(G::Professeur, RessourceDeRelation(lien), cours, true, false, semaines)) {
                nom = n;
                break;
            }
        }
        for (uint32_t frere : ListerCoursFils(pere))
            if (frere != cours && MatiereCours(frere) == matiere)
                matiere = 0;
    }
    // GroupePourSeance works on the current course, and the searches above may have moved it.
    if (!ChercherCours(cours))
        return 0;
    return TGenerateurSeancesCoursComplexe::GroupePourSeance(nom, matiere);
}

// ---- Whole base ---------------------------------------------------------------------------------------

void RepartirTousLesCoursComplexes()
{
    if (!TableCoursCourante())
        return;
    CoursCourantGarde garde;
    for (uint32_t cours : cadre::NumerosDansIndex(static_cast<void*>(TableCoursCourante()), IndexCours::Ident)) {
        // Each number is looked up again, since the treatment of an earlier course can delete or
        // add courses.
        if (!ChercherCours(cours))
            continue;
        // A relation that repeats the subject of its course gets the nameless subject instead, so
        // that it follows the course. DiagnostiquerPartie reads it that way and falls back to the
        // course's subject.
        const uint32_t matiere = TableCoursCourante()->Matiere;
        for (uint32_t lien : RelationsDuCours(cours))
            if (MatiereDeRelation(lien) == matiere && matiere != MatiereSansNom())
                ModifierMatiereRelation(lien, MatiereSansNom());
        RepartirCoursComplexe(cours);
    }
}

void AnalyserSuperpositionsDesCours()
{
    if (!TableCoursCourante())
        return;
    CoursCourantGarde garde;
    TAnalyseurSuperposition analyseur(0);
    for (uint32_t cours : cadre::NumerosDansIndex(static_cast<void*>(TableCoursCourante()), IndexCours::Ident)) {
        TCours c{};
        if (!LireCours(cours, c))
            continue;
        // A father left without sons becomes a simple course again and is not analysed in this
        // pass.
        if (c.Parente == ParenteCours::Pere && ListerCoursFils(cours).empty()) {
            PereSansFilsEnCoursSimpleDeCours(cours);
            continue;
        }
        // Sons are left out and only their father is analysed; a course without a place cannot
        // overlap anything.
        if (c.Parente == ParenteCours::Fils || !CoursEstPlace(c))
            continue;
        // The analysis is run week by week over the 52 weeks, each time with an occupation reduced
        // to that single week, and only for the weeks the course has.
        for (int32_t semaine = 1; semaine <= 52; ++semaine) {
            if (!c.DomaineCours.Contient(semaine))
                continue;
            TOccupationCours o;
            o.Place = c.Place;
            o.Duree = c.Duree;
            o.Periode = c.Periode;
            o.Semaines = S::DeA(semaine, semaine);
            analyseur.Analyser(cours, o, 0);
        }
    }
}

void InscrireRoutinesCours()
{
    // Registers the two whole-base passes: the overlap analysis as a conversion step, and the
    // distribution of the complex courses as a step after loading.
    VOK_UNITE_INSCRITE();
    InscrireEtapeConversion(EtapeConversion::SuperpositionCours,
                            [](const TContexteConversion&) { AnalyserSuperpositionsDesCours(); });
    InscrireEtapeApresChargement(EtapeApresChargement::CoursComplexes, [] {
        RepartirTousLesCoursComplexes();
        return false;
    });
}
