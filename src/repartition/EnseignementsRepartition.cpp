/*
 * Builds a table of lines that pair a course's teachers with its classes or parts of class, then
 * splits classes into partitions and parts so that several teachers can share them.
 * AnalyserEnseignementCours turns the current course into lines, AnalyserPartitions aligns what
 * the lines already hold, GenererPartitions creates what they lack and answers the courses it
 * could not serve, and AppliquerPartiesDesLignes carries the parts to the lessons made from a
 * course. Each step reads the lines left by the one before, so the order counts. The table and the
 * state of the pass are globals of this unit: two runs cannot overlap, and ViderTableEnseignements
 * separates them. A partition, part, class or teacher number of 0 means none.
 */
#include "repartition/EnseignementsRepartition.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "model/records/Classes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/RemplacementRessource.h"
#include "model/courses/TableCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/courses/TextesCours.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace {

// Both limits count stored characters. The name searches below cut to them before looking a name
// up, so that what is compared is what the record can hold.
constexpr size_t LongueurNomPartitionRepartition = 12;
constexpr size_t LongueurNomPartieRepartition = 16;

// Cut to that many stored characters (one byte each in the base), not UTF-8 bytes; trailing blanks removed.
std::string CouperNomStocke(std::string_view nom, size_t longueur)
{
    // The cut is made on the one-byte form: cutting the UTF-8 text could split an accented letter
    // in two and would count it twice.
    std::string stocke = Utf8VersWindows1252(nom);
    if (stocke.size() > longueur)
        stocke.resize(longueur);
    // Blanks are removed after the cut, because the cut itself can leave one at the end: "ARTS
    // PLAST" on 5 characters gives "ARTS " and then "ARTS".
    while (!stocke.empty() && stocke.back() == ' ')
        stocke.pop_back();
    return Windows1252VersUtf8(stocke);
}

size_t LongueurStockee(std::string_view nom)
{
    // A UTF-8 size would be too large for accented names: "Élève" has 5 stored characters but 7
    // bytes.
    return Utf8VersWindows1252(nom).size();
}

} // namespace

// Gives a partition name still free in the class. It tries the name cut to 12 characters, then a
// base of at most 10 followed by _A to _Z, then by AA to ZZ, which makes 702 suffixed tries.
// "Physique-Chimie" is tried as "Physique-Chi", then "Physique-C_A". On failure the answer is
// false and resultat stays empty.
bool NomPartitionUnique(uint32_t classe, std::string_view nom, std::string& resultat)
{
    resultat.clear();
    // The searches below move the current partition; the guard is there for the caller, who may be
    // relying on it.
    XiPositionGuard garde(cadre::Handle(TablePartition));
    const std::string essai = CouperNomStocke(nom, LongueurNomPartitionRepartition);
    if (!ChercherPartitionDeNom(classe, essai)) {
        resultat = essai;
        return true;
    }
    // Shortened so that the two suffix characters are kept by the record; otherwise every try would be the same.
    const std::string base = CouperNomStocke(essai, LongueurNomPartitionRepartition - 2);
    auto libre = [&](char premier, char second) {
        const std::string candidat = base + premier + second;
        if (ChercherPartitionDeNom(classe, candidat))
            return false;
        resultat = candidat;
        return true;
    };
    for (char second = 'A'; second <= 'Z'; ++second)
        if (libre('_', second))
            return true;
    for (char premier = 'A'; premier <= 'Z'; ++premier)
        for (char second = 'A'; second <= 'Z'; ++second)
            if (libre(premier, second))
                return true;
    return false;
}

// Gives a part name free in the partition. With chiffresDAbord the number is put on from the first
// try ("6AP1", "6AP2"); without it the bare base is tried first and numbers follow only if it is
// taken. The answer is false, with resultat empty, when the tries run out.
bool NomPartieUnique(uint32_t partition, bool chiffresDAbord, std::string_view nom, std::string& resultat)
{
    resultat.clear();
    XiPositionGuard garde(cadre::Handle(TablePartieDeClasse));
    // Two characters are kept back for the number, so that 1 to 99 fit in the 16 without
    // shortening the base any further. This also applies to the bare name tried first.
    const std::string base = CouperNomStocke(nom, LongueurNomPartieRepartition - 2);
    if (!chiffresDAbord && !ChercherPartieDeClasseParNom(partition, base)) {
        resultat = base;
        return true;
    }
    // Shortened names can repeat one another (a base ending in 1 gives the same name for 23 and 123): the search
    // goes well past the number of parts, then gives up instead of running on.
    const uint32_t essais = NombrePartiesDePartition(partition) + 1000;
    for (uint32_t n = 1; n <= essais; ++n) {
        const std::string numero = std::to_string(n);
        // The room left for the base shrinks as the number grows: 14 characters for a two-digit
        // number, 13 from 100 on. A base of 14 characters therefore loses its last one at 100, and
        // the name stays within 16.
        const size_t place = LongueurNomPartieRepartition - numero.size();
        const std::string candidat =
            (LongueurStockee(base) > place ? CouperNomStocke(base, place) : base) + numero;
        if (!ChercherPartieDeClasseParNom(partition, candidat)) {
            resultat = candidat;
            return true;
        }
    }
    return false;
}

// With the class name cut to 12 the result has at most 13 characters, which leaves room for a
// number of three digits within the 16 of a part name.
std::string NomPartieDeClasse(uint32_t classe)
{
    return CouperNomStocke(NomClasse(classe), 12) + "P";
}

namespace {

// The lines are referred to by their place in this vector. The analysis appends to it; the later
// steps change lines where they stand and neither add nor remove any, which keeps indexes and
// pointers to lines valid.
std::vector<TLigneEnseignement> LignesDuRun;

// What the partition pass made and the courses whose lines it could not serve: those courses are given back
// as they were, with nothing made for them alone.
struct TPassePartitions {
    // A course entered here stops being one to treat at once: CoursATraiterDuRun answers false for
    // it and the rest of the pass goes on without it.
    std::set<uint32_t> CoursEchoues;
    // Numbers of what was created, in order of creation. DefaireCoursEchoues chooses from these
    // lists what to delete, so nothing that existed before the pass may be put in them.
    std::vector<uint32_t> Partitions, Parties;
    // For a course whose mode the pass changed, the mode it had before, so that it can be given
    // back if the course fails.
    std::map<uint32_t, uint8_t> ModesAvant;
};
TPassePartitions PasseDuRun;

// A part made by a distribution, marked as generated (after its subject when it is named after one) so that
// the clean-up knows it; 0 when refused.
uint32_t CreerPartieDistribution(const std::string& nom, uint32_t classe, uint32_t partition, uint32_t sujet)
{
    // Creation does not give the number, so the new part is looked up by its name in the
    // partition. The name must therefore be free beforehand, which NomPartieUnique sees to.
    if (!CreerPartieDeClasse(nom, classe, partition, false))
        return 0;
    void* h = cadre::Handle(TablePartieDeClasse);
    uint32_t partie = 0;
    {
        XiPositionGuard garde(h);
        if (ChercherPartieDeClasseParNom(partition, nom))
            partie = XiNumeroCourant(h);
    }
    // The part is listed before it is marked, so that it can still be taken back when its record
    // cannot be read afterwards.
    if (partie != 0)
        PasseDuRun.Parties.push_back(partie);
    // The marking below acts on the current part, hence the record read again once the guard's
    // block is closed.
    if (partie == 0 || !XiLireArticle(h, partie))
        return partie;
    // The mark with a subject is tried first; without a subject, or if that mark is refused, the
    // part gets the general one, so it is still known as generated.
    if (sujet == 0 || !ModifierGenerationAutomatiquePartieDeClasseCourante(1, sujet))
        ModifierGenerationAutomatiquePartieDeClasseCourante(5, 0);
    return partie;
}

// Borrowed from the caller of GenererPartitions and set only while it runs. The vector must be
// sorted, as it is searched by halves.
const std::vector<uint32_t>* CoursDuRun = nullptr;
// 0 when no mode is imposed and each course follows its own.
uint8_t ModeImposeDuRun = 0;

// The teacher relation of that rank (from 1) among the course's teacher relations; 0 when none.
uint32_t RelationProfesseurDeRang(uint32_t cours, uint32_t rang)
{
    // Only teacher relations are counted: for relations in the order teacher, class, teacher, rank
    // 2 is the third relation. The ranks kept in the lines are numbered in this same way.
    uint32_t k = 0;
    for (uint32_t r : RelationsDuCours(cours))
        if (GenreRessourceDeRelation(r) == GenreRessource::Professeur && ++k == rang)
            return r;
    return 0;
}

// The inverse of RelationProfesseurDeRang: the rank, from 1, of a teacher relation within its own
// course, or 0 when the relation is not that of a teacher.
uint32_t RangDeRelation(uint32_t relation)
{
    const uint32_t cours = CoursDeRelation(relation);
    uint32_t k = 0;
    for (uint32_t r : RelationsDuCours(cours))
        if (GenreRessourceDeRelation(r) == GenreRessource::Professeur) {
            ++k;
            if (r == relation)
                return k;
        }
    return 0;
}

// Outside GenererPartitions the list is null and the answer is false for any course. Within it, a
// course must be in the list and must not have failed yet.
bool CoursATraiterDuRun(uint32_t cours)
{
    return CoursDuRun && std::binary_search(CoursDuRun->begin(), CoursDuRun->end(), cours) &&
           PasseDuRun.CoursEchoues.count(cours) == 0;
}

// The courses to treat among the lines that a refused partition or part leaves without: not distributed.
template <typename Filtre>
void EchouerCoursDesLignes(Filtre&& filtre)
{
    std::vector<uint32_t> echoues;
    for (const auto& l : LignesDuRun)
        if (filtre(l) && CoursATraiterDuRun(l.Cours))
            echoues.push_back(l.Cours);
    PasseDuRun.CoursEchoues.insert(echoues.begin(), echoues.end());
}

// The lines the filter keeps given the part made for them, and its partition.
template <typename Filtre>
void DonnerPartieAuxLignes(Filtre&& filtre, uint32_t partition, uint32_t partie)
{
    // Partition and part are written together so that a line does not hold a part with the
    // partition of another. The filters used test Partie == 0, which leaves lines already served
    // as they are.
    for (auto& l : LignesDuRun)
        if (filtre(l)) {
            l.Partition = partition;
            l.Partie = partie;
        }
}

// The course's subject as the application shows it (code or label), on that many stored characters.
std::string NomMatiereCours(uint32_t cours, size_t longueur)
{
    const uint32_t m = MatiereCours(cours);
    if (m == 0)
        return {};
    // The hook may be unset, in which case the label is used.
    const auto& codes = CrochetsDesTextesCours().AvecCodesMatieres;
    return CouperNomStocke(codes && codes() ? CodeMatiere(m) : LibelleMatiere(m), longueur);
}

uint32_t NumeroPartition(uint32_t classe, const std::string& nom)
{
    // Reads the number while the search still has the partition current; the guard covers the
    // move.
    XiPositionGuard garde(cadre::Handle(TablePartition));
    return ChercherPartitionDeNom(classe, nom) ? XiNumeroCourant(cadre::Handle(TablePartition)) : 0;
}

// A partition the pass made, kept in its list so that a failed course's can be taken back.
uint32_t CreerPartitionDeLaPasse(const std::string& nom, uint32_t classe)
{
    // The name must be free in the class. The number is found again by name, so an older partition
    // of the same name would enter the list of those that can be deleted.
    if (!CreerPartition(nom, classe, GenreGeneration::PourMatiere))
        return 0;
    const uint32_t partition = NumeroPartition(classe, nom);
    if (partition != 0)
        PasseDuRun.Partitions.push_back(partition);
    return partition;
}

// Line numbers in the order of (group name, class, course), the table's group index.
std::vector<size_t> OrdreParGroupe()
{
    // Indexes are sorted instead of the lines themselves, since callers hold line numbers. The
    // sort being stable, lines equal on the three keys stay in table order.
    std::vector<size_t> ordre(LignesDuRun.size());
    for (size_t i = 0; i < ordre.size(); ++i)
        ordre[i] = i;
    std::stable_sort(ordre.begin(), ordre.end(), [](size_t a, size_t b) {
        const auto& x = LignesDuRun[a];
        const auto& y = LignesDuRun[b];
        return std::tie(x.NomGroupe, x.Classe, x.Cours) < std::tie(y.NomGroupe, y.Classe, y.Cours);
    });
    return ordre;
}

// Runs of lines with one non-empty group name in one class.
std::vector<std::vector<size_t>> RunsParGroupe()
{
    std::vector<std::vector<size_t>> runs;
    // Points into the table, which does not change here. It moves only over lines with a group
    // name, so a run is compared with its last real member.
    const TLigneEnseignement* precedente = nullptr;
    for (size_t i : OrdreParGroupe()) {
        const auto& l = LignesDuRun[i];
        if (l.NomGroupe.empty())
            continue;
        // Lines sorted as G1/6A, G1/6A, G1/6B give two runs, the first with two lines: one group
        // taught in two classes needs a part in each.
        if (!precedente || precedente->NomGroupe != l.NomGroupe || precedente->Classe != l.Classe)
            runs.emplace_back();
        runs.back().push_back(i);
        precedente = &l;
    }
    return runs;
}

// Borrowed for the length of one analysis or generation and set back to null at its end; with no
// gauge, or an unset callback, progress is simply not shown.
const TJaugeEnseignements* JaugeDuRun = nullptr;

void AvancerJauge(uint32_t valeur)
{
    if (JaugeDuRun && JaugeDuRun->Position)
        JaugeDuRun->Position(valeur);
}

void FixerJauge(uint32_t maximum)
{
    if (JaugeDuRun && JaugeDuRun->Maximum)
        JaugeDuRun->Maximum(maximum);
}

// Parts a failed attempt made, then those of its partitions left without part: deleted at once, since a
// partition without its parts would otherwise stay until the next run's clean-up. Answers the partitions deleted.
template <typename Parties, typename Partitions>
std::set<uint32_t> DefaireCreations(const Parties& parties, const Partitions& partitions)
{
    std::set<uint32_t> supprimees;
    if (void* h = cadre::Handle(TablePartieDeClasse))
        for (uint32_t p : parties)
            if (PartieDeClasseExiste(p) && XiLireArticle(h, p))
                SupprimerPartieDeClasseCourante(false, true);
    // This comes after the parts because only a partition with no part left may go. One that still
    // has a part is kept and is not in the answer, so the lines go on pointing to it.
    if (void* h = cadre::Handle(TablePartition))
        for (uint32_t p : partitions)
            if (PartitionExiste(p) && NombrePartiesDePartition(p) == 0 && XiLireArticle(h, p)) {
                SupprimerPartitionCourante(false, true);
                supprimees.insert(p);
            }
    return supprimees;
}

// The partition of the class in two parts that a single teacher's course of mode 6 or 7 shares out: the one
// named after the course's subject when it has exactly two parts, else a new one with two parts named after
// the class. 0 when it could not be made, and then nothing of it is left.
uint32_t PartitionDeuxParties(uint32_t cours, uint32_t classe)
{
    std::string nom = NomMatiereCours(cours, LongueurNomPartitionRepartition);
    if (nom.empty())
        nom = "PARTITION";
    // Only an exact count of two will do, as the course gives one line, hence one lesson, to each
    // part. A partition of that name with three parts is left alone and a new one is made under a
    // suffixed name.
    if (const uint32_t p = NumeroPartition(classe, nom); p != 0 && NombrePartiesDePartition(p) == 2)
        return p;
    std::string unique;
    // The partition is created directly, without entering the list of the pass: this routine takes
    // back its own failures.
    if (!NomPartitionUnique(classe, nom, unique) || !CreerPartition(unique, classe, GenreGeneration::PourMatiere))
        return 0;
    const uint32_t partition = NumeroPartition(classe, unique);
    if (partition == 0)
        return 0;
    std::vector<uint32_t> faites;
    // For class 6A the parts are named "6AP1" and "6AP2": the second search finds the first name
    // taken.
    for (int i = 0; i < 2; ++i) {
        std::string nomPartie;
        const uint32_t partie = NomPartieUnique(partition, true, NomPartieDeClasse(classe), nomPartie)
                                    ? CreerPartieDistribution(nomPartie, classe, partition, 0)
                                    : 0;
        if (partie == 0)
            break;
        faites.push_back(partie);
    }
    // The count in the base is checked as well as the parts made, so that a partition is handed
    // out only with exactly two parts.
    if (faites.size() == 2 && NombrePartiesDePartition(partition) == 2)
        return partition;
    DefaireCreations(faites, std::vector<uint32_t>{partition});
    return 0;
}

} // namespace

// Gives the table itself: a caller who adds or removes lines shifts the numbers that
// AffecterPartitionLigne and AffecterPartieLigne take.
std::vector<TLigneEnseignement>& TableEnseignements() { return LignesDuRun; }

// To be called before the courses of a new run are analysed, as AjouterLigneEnseignement only
// appends.
void ViderTableEnseignements()
{
    LignesDuRun.clear();
    PasseDuRun = {};
}

// Adds one line for the current course, and none when no course is current. Teacher relation and
// resource may each be 0: a course without teacher still gives its classes, and a teacher without
// class still gives a line.
void AjouterLigneEnseignement(uint32_t relationProfesseur, uint32_t rang, uint32_t nombre, uint8_t genre,
                              uint32_t ressource)
{
    const uint32_t cours = CoursCourant();
    if (cours == 0)
        return;
    // A pairing that already has a precision of its own gets no line, so this distribution leaves
    // it out.
    if (relationProfesseur != 0 && ressource != 0 && ChercherPrecision(relationProfesseur, genre, ressource))
        return;
    TLigneEnseignement l;
    l.CodeMatiere = NomMatiereCours(cours, 6);
    // CodeMatiere2 keeps the course's subject even when CodeMatiere is replaced below by the
    // partition's name. AffecterPartitionLigne compares both.
    l.CodeMatiere2 = l.CodeMatiere;
    l.Cours = cours;
    l.NbProfesseurs = nombre;
    if (relationProfesseur != 0) {
        l.Professeur = RessourceDeRelation(relationProfesseur);
        l.RangProfesseur = rang;
        NomGroupeRelation(relationProfesseur, l.NomGroupe);
    }
    if (genre == GenreRessource::Partie && ressource != 0) {
        l.Classe = ClasseDePartie(ressource);
        l.Partition = PartitionDePartie(ressource);
        l.Partie = ressource;
        // A part's line is grouped under its partition's name. A maths course given to a part of
        // partition "GROUPES" has CodeMatiere "GROUPE" while CodeMatiere2 still shows maths.
        l.CodeMatiere = CouperNomStocke(NomPartition(l.Partition), 6);
    } else if (genre == GenreRessource::Classe && ressource != 0) {
        l.Classe = ressource;
        // A whole class points at once to its partition named after the subject, if there is one.
        // The name is taken on 12 characters, the length of a partition name, and not on the 6 of
        // the code.
        l.Partition = NumeroPartition(ressource, NomMatiereCours(cours, 12));
    }
    LignesDuRun.push_back(std::move(l));
}

// Puts the current course into lines: its teachers crossed with its classes and parts. Two
// teachers with one class and one part give four lines, less those with a precision. False is
// answered only when the class had to be cut in two and could not be; the course then has its
// ordinary line and the caller must not distribute it.
bool AnalyserEnseignementCours(bool sansPartitions, uint8_t modeImpose, bool aTraiter)
{
    const uint32_t cours = CoursCourant();
    if (cours == 0)
        return true;
    std::vector<uint32_t> profs, groupes, classes, parties;
    for (uint32_t r : RelationsDuCours(cours)) {
        switch (GenreRessourceDeRelation(r)) {
        case GenreRessource::Professeur: profs.push_back(r); break;
        case GenreRessource::Groupe: groupes.push_back(r); break;
        case GenreRessource::Classe: classes.push_back(r); break;
        case GenreRessource::Partie: parties.push_back(r); break;
        default: break;
        }
    }
    // A run of one course keeps its classes in the lines too: without them its lessons would have no students.
    const uint32_t T = uint32_t(profs.size());
    auto lignesSans = [&](uint32_t nombre) {
        for (uint32_t r : classes)
            AjouterLigneEnseignement(0, 0, nombre, GenreRessource::Classe, RessourceDeRelation(r));
        for (uint32_t r : parties)
            AjouterLigneEnseignement(0, 0, nombre, GenreRessource::Partie, RessourceDeRelation(r));
    };
    auto lignesDe = [&](uint32_t rel, uint32_t rang, uint32_t nombre) {
        for (uint32_t r : classes)
            AjouterLigneEnseignement(rel, rang, nombre, GenreRessource::Classe, RessourceDeRelation(r));
        for (uint32_t r : parties)
            AjouterLigneEnseignement(rel, rang, nombre, GenreRessource::Partie, RessourceDeRelation(r));
    };
    // A course with one teacher, several classes and no group passes by this branch: the loop at
    // the end gives it the same lines, with rank 1 and a count of 1.
    if (T < 2 && !(classes.size() >= 2 && groupes.empty())) {
        if (T == 0) {
            lignesSans(0);
            return true;
        }
        // One teacher and one class by mode 6 or 7: a line per half of the class, one lesson each.
        const uint8_t propre = ModeRepartitionCours(cours);
        // Either the course's own mode or the imposed one is enough to ask for the two halves.
        const bool unProf = propre == 6 || propre == 7 || modeImpose == 6 || modeImpose == 7;
        if (aTraiter && unProf && !sansPartitions && classes.size() == 1 && parties.empty()) {
            const uint32_t classe = RessourceDeRelation(classes[0]);
            // A class already detailed for this teacher is not cut; lignesDe then leaves it out
            // for the same reason.
            if (!ChercherPrecision(profs[0], GenreRessource::Classe, classe)) {
                const uint32_t partition = PartitionDeuxParties(cours, classe);
                // The search for the partition may have moved the current course, and
                // AjouterLigneEnseignement works on whichever is current.
                ChercherCours(cours);
                if (partition == 0) {
                    // Not distributed: its line stays that of a course left as it is.
                    lignesDe(profs[0], 1, 1);
                    return false;
                }
                std::vector<uint32_t> deux = PartiesDePartition(partition);
                // Sorted by part number so that the same half comes first from one run to the
                // next; AppliquerLignesUnProfesseur gives the lessons out in line order.
                std::sort(deux.begin(), deux.end());
                for (uint32_t partie : deux)
                    AjouterLigneEnseignement(profs[0], 1, 1, GenreRessource::Partie, partie);
                return true;
            }
            ChercherCours(cours);
        }
        lignesDe(profs[0], 1, 1);
        return true;
    }
    if (T == 0) {
        lignesSans(0);
        return true;
    }
    for (uint32_t k = 0; k < T; ++k) {
        // A teacher with neither class nor part keeps a line with class 0, so that he still shows
        // in the table. GenererPartitions passes over such lines.
        if (classes.empty() && parties.empty())
            AjouterLigneEnseignement(profs[k], k + 1, T, GenreRessource::Classe, 0);
        else
            lignesDe(profs[k], k + 1, T);
    }
    return true;
}

// Changing the partition of one line changes it for all lines with the same two codes and the same
// class, so that a subject does not end up spread over several partitions of that class. A number
// out of range, or a partition already in place, changes nothing.
void AffecterPartitionLigne(size_t ligne, uint32_t partition)
{
    if (ligne >= LignesDuRun.size() || LignesDuRun[ligne].Partition == partition)
        return;
    // A copy, because the loop writes to the table, the model line included.
    const TLigneEnseignement modele = LignesDuRun[ligne];
    for (auto& l : LignesDuRun)
        if (l.CodeMatiere == modele.CodeMatiere && l.CodeMatiere2 == modele.CodeMatiere2 && l.Classe == modele.Classe)
            l.Partition = partition;
}

// Gives a part to one line, and brings its partition along when that differs. A null part, one
// without partition or one the line already has is ignored.
void AffecterPartieLigne(size_t ligne, uint32_t partie)
{
    if (ligne >= LignesDuRun.size() || LignesDuRun[ligne].Partie == partie || partie == 0)
        return;
    const uint32_t partition = PartitionDePartie(partie);
    if (partition == 0)
        return;
    const uint32_t cours = LignesDuRun[ligne].Cours;
    // Two lines of one course may not share a part: two teachers of the same course would
    // otherwise be given the same students. The request is dropped without a word, so callers must
    // not count on it being met.
    for (const auto& l : LignesDuRun)
        if (l.Cours == cours && l.Partie == partie)
            return;
    if (partition != LignesDuRun[ligne].Partition)
        AffecterPartitionLigne(ligne, partition);
    LignesDuRun[ligne].Partie = partie;
}

void HarmoniserPartitionsParGroupe()
{
    // Courses already reset because of a clash; the later runs skip their lines, so one group
    // cannot bring back what another has cleared.
    std::set<uint32_t> regles;
    for (const auto& run : RunsParGroupe()) {
        std::vector<size_t> lignes;
        std::vector<uint32_t> coursDuRun;
        std::set<uint32_t> partitions;
        for (size_t i : run) {
            const auto& l = LignesDuRun[i];
            if (regles.count(l.Cours))
                continue;
            lignes.push_back(i);
            if (std::find(coursDuRun.begin(), coursDuRun.end(), l.Cours) == coursDuRun.end())
                coursDuRun.push_back(l.Cours);
            if (l.Partition != 0)
                partitions.insert(l.Partition);
        }
        if (lignes.empty())
            continue;
        // Lines of one group in one class must agree on a partition. If they name two, neither is
        // preferred: the courses concerned lose partition and part on all their lines, those in
        // other classes or groups too, and are left to the generation.
        if (partitions.size() > 1) {
            for (auto& l : LignesDuRun)
                if (std::find(coursDuRun.begin(), coursDuRun.end(), l.Cours) != coursDuRun.end())
                    l.Partition = l.Partie = 0;
            regles.insert(coursDuRun.begin(), coursDuRun.end());
            continue;
        }
        // With one partition named, the lines that had none receive it, together with those of the
        // same subject and class, through AffecterPartitionLigne.
        if (partitions.size() == 1)
            for (size_t i : lignes)
                AffecterPartitionLigne(i, *partitions.begin());
        std::set<uint32_t> partiesPrises;
        for (uint32_t c : coursDuRun) {
            uint32_t partition = 0;
            std::vector<uint32_t> parties;
            for (size_t i : lignes) {
                const auto& l = LignesDuRun[i];
                if (l.Cours != c)
                    continue;
                if (l.Partition != 0)
                    partition = l.Partition;
                if (l.Partie != 0 && std::find(parties.begin(), parties.end(), l.Partie) == parties.end())
                    parties.push_back(l.Partie);
            }
            if (partition == 0 && parties.empty())
                continue;
            uint32_t partie = 0;
            if (parties.size() > 1) {
                for (uint32_t p : parties)
                    if (!partiesPrises.count(p)) {
                        partie = p;
                        break;
                    }
            } else if (parties.size() == 1) {
                partie = parties[0];
            }
            for (size_t i : lignes) {
                auto& l = LignesDuRun[i];
                if (l.Cours != c || l.Partie != 0)
                    continue;
                if (partie != 0)
                    AffecterPartieLigne(i, partie);
                else if (partition != 0)
                    l.Partition = partition;
            }
            if (partie != 0)
                partiesPrises.insert(partie);
        }
    }
}

// Spreads the partitions and parts already in the lines without creating any: first within groups,
// then by teacher. Made to run after the analysis of the courses and before GenererPartitions,
// which then has fewer lines left to serve.
void AnalyserPartitions(const TJaugeEnseignements& jauge)
{
    JaugeDuRun = &jauge;
    const uint32_t n = uint32_t(LignesDuRun.size());
    FixerJauge(2 * n);
    HarmoniserPartitionsParGroupe();
    // Runs of one subject in one class: a teacher with one part there gives it to his other lines of the run.
    std::map<std::tuple<std::string, uint32_t, uint32_t>, std::vector<size_t>> parProfesseur;
    for (size_t i = 0; i < LignesDuRun.size(); ++i) {
        const auto& l = LignesDuRun[i];
        // If teacher 12 has part 40 for a code in 6A through one course and no part in a second
        // course under the same code, the key brings both lines together and the second receives
        // 40.
        if (l.Professeur != 0 && l.Classe != 0)
            parProfesseur[{l.CodeMatiere, l.Classe, l.Professeur}].push_back(i);
    }
    for (const auto& [cle, lignes] : parProfesseur) {
        std::vector<uint32_t> parties;
        for (size_t i : lignes)
            if (const uint32_t p = LignesDuRun[i].Partie; p != 0 && std::find(parties.begin(), parties.end(), p) == parties.end())
                parties.push_back(p);
        // With no part there is nothing to give, and with two or more there is no telling which
        // one the other lines should take.
        if (parties.size() != 1)
            continue;
        for (size_t i : lignes)
            if (LignesDuRun[i].Partie == 0)
                AffecterPartieLigne(i, parties[0]);
    }
    // The gauge was set to twice the number of lines and jumps here to its end.
    AvancerJauge(2 * n);
    JaugeDuRun = nullptr;
}

namespace {

uint32_t CreerPartitionGroupe(const std::string& nom, uint32_t classe, const std::vector<uint32_t>& cours)
{
    // A partition is made for the whole set of courses of a group. 0 is answered when no name is
    // free or the creation is refused, and the caller then fails those courses.
    std::string unique;
    if (!NomPartitionUnique(classe, nom, unique))
        return 0;
    uint32_t partition = NumeroPartition(classe, unique);
    if (partition == 0)
        partition = CreerPartitionDeLaPasse(unique, classe);
    if (partition == 0)
        return 0;
    // A course with several lines in the class is treated once; the inner loop serves its other
    // lines.
    std::set<uint32_t> faits;
    for (const auto& l : std::vector<TLigneEnseignement>(LignesDuRun)) {
        if (l.Classe != classe || l.NomGroupe.empty() || l.Partie != 0 || faits.count(l.Cours) ||
            std::find(cours.begin(), cours.end(), l.Cours) == cours.end())
            continue;
        faits.insert(l.Cours);
        const uint32_t courant = CoursCourant();
        // A course without mode would make no lesson, so it is given mode 1. The 0 it had is noted
        // first, so that DefaireCoursEchoues can put it back if the course fails.
        if (ChercherCours(l.Cours) && TableCoursCourante()->ModeRepartition == 0) {
            PasseDuRun.ModesAvant.emplace(l.Cours, 0);
            FixerModeRepartitionCoursCourant(1);
        }
        // ChercherCours moved the current course; the caller's one is put back.
        if (courant != 0)
            ChercherCours(courant);
        for (auto& autre : LignesDuRun)
            if (autre.Cours == l.Cours && autre.Classe == classe)
                autre.Partition = partition;
    }
    return partition;
}

// One part serves the whole group in the class: its lines without part share it whatever their
// course or teacher, so the group keeps the same students from one course to the next. The first
// group in 6A gets "6AP1", the next "6AP2". If the part is refused, the courses to treat among
// those lines fail.
void CreerPartieGroupe(const std::string& nomGroupe, uint32_t classe, uint32_t partition)
{
    auto duGroupe = [&](const TLigneEnseignement& l) {
        return l.NomGroupe == nomGroupe && l.Classe == classe && l.Partie == 0;
    };
    std::string nom;
    const uint32_t partie = NomPartieUnique(partition, true, NomPartieDeClasse(classe), nom)
                                ? CreerPartieDistribution(nom, classe, partition, 0)
                                : 0;
    if (partie == 0) {
        EchouerCoursDesLignes(duGroupe);
        return;
    }
    DonnerPartieAuxLignes(duGroupe, partition, partie);
}

void GenererPartitionGroupe(size_t ligne)
{
    // Copied because the calls below write to the table while the group name and class are still
    // needed.
    const TLigneEnseignement modele = LignesDuRun[ligne];
    std::vector<size_t> lignes;
    std::vector<uint32_t> cours;
    for (size_t i : OrdreParGroupe()) {
        const auto& l = LignesDuRun[i];
        if (l.NomGroupe != modele.NomGroupe || l.Classe != modele.Classe || l.Partie != 0 || !CoursATraiterDuRun(l.Cours))
            continue;
        lignes.push_back(i);
        if (std::find(cours.begin(), cours.end(), l.Cours) == cours.end())
            cours.push_back(l.Cours);
    }
    if (lignes.empty())
        return;
    // The name starts as the first line's code and falls back to "PARTITION" once a line
    // disagrees: two lines both coded MATHS give "MATHS", one MATHS and one FRANC give
    // "PARTITION". It matters only if a partition has to be created.
    std::string nom = LignesDuRun[lignes[0]].CodeMatiere;
    const uint32_t partition = LignesDuRun[lignes[0]].Partition;
    bool unePartition = true;
    for (size_t i : lignes) {
        const auto& l = LignesDuRun[i];
        if (l.Partition != partition)
            unePartition = false;
        if (l.CodeMatiere != nom || !unePartition || (l.Partition != 0 && NomPartition(l.Partition) != nom))
            nom = "PARTITION";
    }
    // Lines that agree on 0 have no partition in common: there is none to reuse.
    unePartition = unePartition && partition != 0;
    // A group found in a single course and without partition needs no partition of its own; its
    // lines are left to GenererPartitionMatiere.
    if (cours.size() < 2 && !unePartition)
        return;
    const uint32_t p = unePartition ? partition : CreerPartitionGroupe(nom.empty() ? "PARTITION" : nom, modele.Classe, cours);
    if (p == 0) {
        // Without a partition none of the group's courses can be served, so all of them are given
        // up together.
        EchouerCoursDesLignes([&](const TLigneEnseignement& l) {
            return std::find(cours.begin(), cours.end(), l.Cours) != cours.end();
        });
        return;
    }
    CreerPartieGroupe(modele.NomGroupe, modele.Classe, p);
    // The new partition may now differ from what other lines of a group hold; the lines are
    // aligned again before the next group is looked at.
    HarmoniserPartitionsParGroupe();
}

// The subject part of a teacher or a relation: named after the subject of his relations when asked and they
// agree on a real one, else after the class (numbered from 1).
void CreerPartieEnseignant(const std::string& court, uint32_t professeur, uint32_t relation, uint32_t classe,
                           bool matiere, uint32_t partition)
{
    // Stays 0 unless the teacher's relations behind these lines agree on one real subject.
    // Relations in maths and physics leave it at 0, and the part is then named after the class.
    uint32_t sujet = 0;
    if (matiere && professeur > 1) {
        std::set<uint32_t> sujets;
        for (const auto& l : LignesDuRun)
            if (l.CodeMatiere == court && l.Classe == classe && l.Professeur == professeur)
                for (uint32_t r : RelationsDuCours(l.Cours))
                    if (GenreRessourceDeRelation(r) == GenreRessource::Professeur && RessourceDeRelation(r) == professeur &&
                        (relation == 0 || r == relation))
                        sujets.insert(MatiereDeRelation(r));
        if (sujets.size() == 1 && *sujets.begin() != 0 && *sujets.begin() != MatiereSansNom())
            sujet = *sujets.begin();
    }
    std::string base;
    if (sujet != 0) {
        const auto& codes = CrochetsDesTextesCours().AvecCodesMatieres;
        base = CouperNomStocke(codes && codes() ? CodeMatiere(sujet) : LibelleMatiere(sujet), 6);
    }
    // A part named after a subject may take the bare name ("MATHS", then "MATHS1"), while one
    // named after the class is numbered from the first.
    const bool chiffres = base.empty();
    if (chiffres)
        base = NomPartieDeClasse(classe);
    const uint32_t rang = relation != 0 ? RangDeRelation(relation) : 0;
    // With a relation, rank and course are compared too: the same teacher number can come back in
    // other lines, which are to get a part of their own.
    auto sesLignes = [&](const TLigneEnseignement& l) {
        return l.CodeMatiere == court && l.Classe == classe && l.Professeur == professeur && l.Partie == 0 &&
               (relation == 0 || (l.RangProfesseur == rang && l.Cours == CoursDeRelation(relation)));
    };
    std::string nom;
    const uint32_t partie =
        NomPartieUnique(partition, chiffres, base, nom) ? CreerPartieDistribution(nom, classe, partition, sujet) : 0;
    if (partie == 0) {
        EchouerCoursDesLignes(sesLignes);
        return;
    }
    // For number 0 or 1 the part is created in the partition but the lines keep none;
    // AppliquerPartiesDesLignes then works from their class.
    if (professeur <= 1)
        return;
    DonnerPartieAuxLignes(sesLignes, partition, partie);
}

// Serves all the lines of one code in one class in a single call: finds or creates the partition,
// then makes a part for each teacher, or each teacher relation, still without one. Lines served
// this way hold a part, so the loop of GenererPartitions passes over them.
void GenererPartitionMatiere(size_t ligne)
{
    const TLigneEnseignement modele = LignesDuRun[ligne];
    uint32_t partition = 0;
    std::vector<uint32_t> professeurs, relations, servis;
    bool modeUn = false;
    for (const auto& l : LignesDuRun) {
        if (l.CodeMatiere != modele.CodeMatiere || l.Classe != modele.Classe)
            continue;
        // The first partition met is taken, even from a line that needs nothing, since new parts
        // must join the one the class already uses for this subject.
        if (partition == 0 && l.Partition != 0)
            partition = l.Partition;
        if (l.Partie != 0 || !CoursATraiterDuRun(l.Cours) || l.Professeur == 0)
            continue;
        // A course without mode makes no lesson: parts for it would stay unused in the class.
        if (ModeImposeDuRun == 0 && ModeRepartitionCours(l.Cours) == 0)
            continue;
        // Noted so that these courses, and no others, fail if the partition cannot be made.
        servis.push_back(l.Cours);
        // A teacher with fewer than two occurrences gets one part for all his lines. From two on,
        // his number does not tell the occurrences apart, so each relation gets a part of its own.
        if (NombreDOccurencesRessource(GenreRessource::Professeur, l.Professeur) < 2) {
            if (std::find(professeurs.begin(), professeurs.end(), l.Professeur) == professeurs.end())
                professeurs.push_back(l.Professeur);
        } else if (const uint32_t r = RelationProfesseurDeRang(l.Cours, l.RangProfesseur);
                   r != 0 && std::find(relations.begin(), relations.end(), r) == relations.end()) {
            relations.push_back(r);
        }
        if (ModeRepartitionCours(l.Cours) == 1)
            modeUn = true;
    }
    // Cutting the class takes at least two claimants: one alone can teach the whole class. If a
    // partition exists already, even one claimant gets a part in it.
    if (professeurs.size() + relations.size() < 2 && partition == 0)
        return;
    if (partition == 0) {
        std::string nom;
        const std::string base = modele.CodeMatiere.empty() ? std::string("PARTITION") : modele.CodeMatiere;
        if (NomPartitionUnique(modele.Classe, base, nom))
            partition = CreerPartitionDeLaPasse(nom, modele.Classe);
        if (partition == 0) {
            EchouerCoursDesLignes([&](const TLigneEnseignement& l) {
                return std::find(servis.begin(), servis.end(), l.Cours) != servis.end();
            });
            return;
        }
        // The lines still without part point to the new partition before the parts are made, so
        // that they show it even if a part is then refused.
        for (auto& l : LignesDuRun)
            if (l.CodeMatiere == modele.CodeMatiere && l.Classe == modele.Classe && l.Partie == 0)
                l.Partition = partition;
    }
    // Parts are named after a subject only under mode 1, whether one of the courses has it or it
    // is imposed.
    const bool matiere = modeUn || ModeImposeDuRun == 1;
    for (uint32_t p : professeurs)
        CreerPartieEnseignant(modele.CodeMatiere, p, 0, modele.Classe, matiere, partition);
    for (uint32_t r : relations)
        CreerPartieEnseignant(modele.CodeMatiere, RessourceDeRelation(r), r, modele.Classe, matiere, partition);
}

} // namespace

namespace {

// The parts and partitions the pass made that no line of a course still to distribute holds are deleted, the
// lines let go of them, and the failed courses take back the mode the pass gave them.
void DefaireCoursEchoues()
{
    // A part shared with a course that did not fail must stay, even if the failed course was the
    // reason for making it.
    std::set<uint32_t> tenues;
    for (const auto& l : LignesDuRun)
        if (l.Partie != 0 && CoursATraiterDuRun(l.Cours))
            tenues.insert(l.Partie);
    std::set<uint32_t> parties;
    for (uint32_t p : PasseDuRun.Parties)
        if (!tenues.count(p))
            parties.insert(p);
    const std::set<uint32_t> partitions = DefaireCreations(parties, PasseDuRun.Partitions);
    // Lines must not keep the number of something deleted. A part or partition that was kept stays
    // on its lines, those of failed courses included.
    for (auto& l : LignesDuRun) {
        if (parties.count(l.Partie))
            l.Partie = 0;
        if (partitions.count(l.Partition))
            l.Partition = 0;
    }
    // Only failed courses get their former mode back; the others need the one given by the pass
    // for their lessons to be made.
    for (const auto& [cours, mode] : PasseDuRun.ModesAvant)
        if (PasseDuRun.CoursEchoues.count(cours) && ChercherCours(cours))
            FixerModeRepartitionCoursCourant(mode);
}

} // namespace

// Creates the partitions and parts the lines lack, by group first and then by subject, and answers
// the courses it could not serve, in ascending order. coursATraiter must be sorted. Groups come
// first because their courses must share one part, which the subject pass would make separately
// for each teacher.
std::vector<uint32_t> GenererPartitions(const std::vector<uint32_t>& coursATraiter, uint8_t modeImpose,
                                        const TJaugeEnseignements& jauge)
{
    // What the analysis recorded is dropped here: the halves made by PartitionDeuxParties belong
    // to lines already complete and must not be taken back by this pass.
    PasseDuRun = {};
    JaugeDuRun = &jauge;
    ModeImposeDuRun = modeImpose;
    CoursDuRun = &coursATraiter;
    const uint32_t n = uint32_t(LignesDuRun.size());
    // Each line is counted once in each of the two passes: 30 lines give a maximum of 60, with
    // positions 1 to 30 and then 31 to 60.
    FixerJauge(2 * n);
    uint32_t position = 0;
    for (size_t i : OrdreParGroupe()) {
        AvancerJauge(++position);
        if (i >= LignesDuRun.size())
            continue;
        const auto& l = LignesDuRun[i];
        // The state is read again at each turn, since an earlier call may have given this line its
        // part or failed its course.
        if (!l.NomGroupe.empty() && l.Professeur != 0 && l.Classe != 0 && l.Partie == 0 && CoursATraiterDuRun(l.Cours))
            GenererPartitionGroupe(i);
    }
    // Then the lines of one subject in one class, in the order of (subject, class, teacher, rank, part, course).
    std::vector<size_t> ordre(LignesDuRun.size());
    // The order is worked out after the group pass, whose parts are among the sort keys.
    for (size_t i = 0; i < ordre.size(); ++i)
        ordre[i] = i;
    std::stable_sort(ordre.begin(), ordre.end(), [](size_t a, size_t b) {
        const auto& x = LignesDuRun[a];
        const auto& y = LignesDuRun[b];
        return std::tie(x.CodeMatiere, x.Classe, x.Professeur, x.RangProfesseur, x.Partie, x.Cours) <
               std::tie(y.CodeMatiere, y.Classe, y.Professeur, y.RangProfesseur, y.Partie, y.Cours);
    });
    for (size_t i : ordre) {
        AvancerJauge(++position);
        const auto& l = LignesDuRun[i];
        if (l.Professeur != 0 && l.Classe != 0 && l.Partie == 0 && CoursATraiterDuRun(l.Cours))
            GenererPartitionMatiere(i);
    }
    AvancerJauge(2 * n);
    // This must come before CoursDuRun is set back to null: with no list, no course would count as
    // one to treat, no part would seem held, and all those just made would be deleted.
    if (!PasseDuRun.CoursEchoues.empty())
        DefaireCoursEchoues();
    // Copied out before the state of the pass is emptied.
    std::vector<uint32_t> echoues(PasseDuRun.CoursEchoues.begin(), PasseDuRun.CoursEchoues.end());
    JaugeDuRun = nullptr;
    CoursDuRun = nullptr;
    PasseDuRun = {};
    return echoues;
}

namespace {

// The lessons of a single teacher (modes 6 and 7) in the order of their weeks then places: the b-th takes the
// b-th line of the teacher alone (its part, else its class) when there are as many lines as lessons.
void AppliquerLignesUnProfesseur(uint32_t pere, uint32_t professeur, const std::vector<uint32_t>& fils)
{
    const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
    std::vector<const TLigneEnseignement*> lignes;
    for (const auto& l : LignesDuRun)
        if (l.Cours == pere && l.Professeur == professeur && l.RangProfesseur == 1 && (l.Partie != 0 || l.Classe != 0))
            lignes.push_back(&l);
    // Unless lines and lessons match one for one there is no sure pairing, and the lessons stay as
    // they were made.
    if (lignes.size() != fils.size())
        return;
    std::vector<std::tuple<uint8_t, uint32_t, uint32_t>> ordre;
    for (uint32_t f : fils)
        if (ChercherCours(f))
            ordre.emplace_back(TableCoursCourante()->Periode, TableCoursCourante()->Place, f);
    // The course number comes last in the key, to settle lessons with the same period and place.
    // With parts 41 and 42 in line order, the earliest lesson takes 41 and the next one 42.
    std::sort(ordre.begin(), ordre.end());
    for (size_t b = 0; b < ordre.size(); ++b) {
        const uint32_t f = std::get<2>(ordre[b]);
        const TLigneEnseignement& l = *lignes[b];
        const uint8_t genre = l.Partie != 0 ? GenreRessource::Partie : GenreRessource::Classe;
        const uint32_t ressource = l.Partie != 0 ? l.Partie : l.Classe;
        // The other lines' classes and parts leave the lesson, and the class of its part.
        auto dUneLigne = [&](uint32_t TLigneEnseignement::*champ, uint32_t r) {
            // Only classes and parts that come from these lines may be taken off a lesson;
            // whatever else it holds is left in place.
            return std::any_of(lignes.begin(), lignes.end(), [&](const TLigneEnseignement* x) { return x->*champ == r; });
        };
        for (uint32_t p : RessourcesDeGenreDuCours(f, GenreRessource::Partie, toutes))
            if (p != l.Partie && dUneLigne(&TLigneEnseignement::Partie, p) && ChercherCours(f))
                RetirerRessourceDuCours(GenreRessource::Partie, p, toutes);
        // When the line has a part its class goes as well, or the whole class would attend with
        // the half. ChercherCours comes before each removal, which acts on the current course.
        for (uint32_t c : RessourcesDeGenreDuCours(f, GenreRessource::Classe, toutes))
            if ((c != l.Classe || l.Partie != 0) && dUneLigne(&TLigneEnseignement::Classe, c) && ChercherCours(f))
                RetirerRessourceDuCours(GenreRessource::Classe, c, toutes);
        const std::vector<uint32_t> deja = RessourcesDeGenreDuCours(f, genre, toutes);
        if (std::find(deja.begin(), deja.end(), ressource) == deja.end())
            AjouterRessourceAuCours(f, ressource, genre, toutes);
    }
}

} // namespace

// Run once the lessons of the course exist: finds for each lesson whose students it teaches, then
// replaces the class with the part in that teacher's lines. The course current on entry is made
// current again at the end.
void AppliquerPartiesDesLignes(uint32_t pere)
{
    const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
    const uint32_t courant = CoursCourant();
    std::vector<uint32_t> profsPere;
    for (uint32_t r : RelationsDuCours(pere))
        if (GenreRessourceDeRelation(r) == GenreRessource::Professeur)
            profsPere.push_back(RessourceDeRelation(r));
    const uint32_t P = uint32_t(profsPere.size());
    uint8_t mode = 0;
    if (ChercherCours(pere)) {
        const TCours* t = TableCoursCourante();
        // The mode really applied comes first; the one asked for serves only when there is none.
        mode = t->ModeRepartitionReel != 0 ? t->ModeRepartitionReel : t->ModeRepartition;
    }
    const std::vector<uint32_t> fils = ListerCoursFils(pere);
    // The turns of the rotating modes, by the lessons' offsets.
    std::vector<uint32_t> places;
    for (uint32_t f : fils)
        if (ChercherCours(f))
            places.push_back(TableCoursCourante()->Place);
    // Sorted and without duplicates, the places number the turns: lessons at 8, 8 and 12 give turn
    // 1 for place 8 and turn 2 for place 12.
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    // With one teacher there is nobody to swap with: the lessons share out his lines instead. A
    // single lesson follows the general path below.
    if (P == 1 && fils.size() >= 2) {
        AppliquerLignesUnProfesseur(pere, profsPere[0], fils);
        if (courant != 0)
            ChercherCours(courant);
        return;
    }
    for (uint32_t f : fils) {
        const std::vector<uint32_t> profs = RessourcesDeGenreDuCours(f, GenreRessource::Professeur, toutes);
        // With no teacher, or several, the lesson cannot be tied to one teacher's lines.
        if (profs.size() != 1 || !ChercherCours(f))
            continue;
        const uint32_t place = TableCoursCourante()->Place;
        // k is 1 in week B and 0 otherwise, and serves below to swap two teachers.
        const uint32_t k = TableCoursCourante()->Periode == PeriodeCours::SemaineB ? 1 : 0;
        const auto ou = std::find(profsPere.begin(), profsPere.end(), profs[0]);
        if (ou == profsPere.end())
            continue;
        // Whose lines the lesson teaches: in modes 2 to 4 the teachers swap their students from turn to turn
        // or from week A to week B, as the lessons were made.
        const uint32_t j = uint32_t(ou - profsPere.begin()) + 1;
        const uint32_t r = uint32_t(std::lower_bound(places.begin(), places.end(), place) - places.begin()) + 1;
        uint32_t proprietaire = j;
        // Mode 3 swaps two teachers by week: the first has his own lines in week A and the
        // second's in week B, and the second does the reverse.
        if (P == 2 && mode == 3)
            proprietaire = j == 1 ? k + 1 : 2 - k;
        else if (P >= 2 && (mode == 2 || mode == 4)) {
            // The owner moves on by one at each turn. With three teachers, the third one at turn 2
            // gives ((2 - 1) + (3 - 1)) % 3 + 1 = 1, so he has the first one's students.
            const uint32_t u = ((r - 1) + (j - 1)) % P + 1;
            // Mode 2 stops at the turn; mode 4 swaps by week as well. With two teachers, the first
            // at turn 2 has u = 2, hence owner 2 in week A and 1 in week B.
            proprietaire = mode == 2 ? u : (u == 1 ? k + 1 : 2 - k);
        }
        // The owner stays between 1 and P in each case above, which keeps this index within the
        // list.
        const uint32_t professeur = profsPere[proprietaire - 1];
        const std::vector<uint32_t> classes = RessourcesDeGenreDuCours(f, GenreRessource::Classe, toutes);
        const std::vector<uint32_t> parties = RessourcesDeGenreDuCours(f, GenreRessource::Partie, toutes);
        for (const auto& l : std::vector<TLigneEnseignement>(LignesDuRun)) {
            // The rank is compared as well as the number, because one teacher number can hold two
            // ranks in the same course.
            if (l.Cours != pere || l.Professeur != professeur || l.RangProfesseur != proprietaire)
                continue;
            // A line left without part (its creation refused) gives its class, unless the lesson has the class
            // or a part of it already.
            if (l.Partie == 0 && l.Classe != 0 && std::find(classes.begin(), classes.end(), l.Classe) == classes.end() &&
                std::none_of(parties.begin(), parties.end(), [&](uint32_t p) { return ClasseDePartie(p) == l.Classe; })) {
                AjouterRessourceAuCours(f, l.Classe, GenreRessource::Classe, toutes);
                continue;
            }
            if (l.Partie == 0 || std::find(parties.begin(), parties.end(), l.Partie) != parties.end())
                continue;
            // Another part of the same partition on the lesson is the generator's own choice: kept.
            if (std::any_of(parties.begin(), parties.end(),
                            [&](uint32_t p) { return PartitionDePartie(p) == l.Partition; }))
                continue;
            // The removal below acts on the current course, so the lesson must be found again
            // first.
            if (!ChercherCours(f))
                continue;
            // The part takes the place of its class: if both stayed, the lesson would still have
            // the whole class.
            if (std::find(classes.begin(), classes.end(), l.Classe) != classes.end())
                RetirerRessourceDuCours(GenreRessource::Classe, l.Classe, toutes);
            AjouterRessourceAuCours(f, l.Partie, GenreRessource::Partie, toutes);
        }
    }
    if (courant != 0)
        ChercherCours(courant);
}
