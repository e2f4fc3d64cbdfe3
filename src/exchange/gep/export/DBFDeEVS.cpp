/*
 * Writes the dBase files that GEP imports from the courses of the current establishment, after
 * checking that subjects, teachers and classes have a GEP counterpart. EcrireFichiersEVS saves the
 * course selection, then the steps recompute the GEP links, run the checks, give groups and rooms
 * short unique codes, and call one writer per file. The order matters: the codes sit in the
 * NomsEVS singleton and the services in a shared work table, and the writers read both. A table
 * exposes one current record at a time, so records are read again after calls that may have moved
 * it. Failed checks go to the lists of EtatAssistantGEP or to a message, depending on its mode.
 */
#include "exchange/gep/export/DBFDeEVS.h"
#include "model/courses/LectureCours.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "courses/SelectionCours.h"
#include "datafile/OuvertureBase.h"
#include "exchange/gep/ConformiteMEF.h"
#include "exchange/gep/export/FinExport.h"
#include "exchange/gep/export/WinExpor.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/WinGEP.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/WinCorrespondanceClasse.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "framework/base/Dictionnaire.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Patience.h"
#include "lists/WinExtra.h"
#include "model/calendar/Periodes.h"
#include "model/records/Domaines.h"
#include "forecast/tables/WinAHE.h"
#include "forecast/tables/WinRelationProfAHE.h"
#include "model/calendar/Alternances.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Disciplines.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/Groupes.h"
#include "model/records/JoursOuvres.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/Salles.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

namespace evs {
namespace {

using S = TypeDomaineHebdomadaire;
// One-letter names, the same letters dBase uses for its field types, so that the layout tables
// below read like a dBase structure.
constexpr TTypeChampDBase C = tcdCaractere, N = tcdNumerique, D = tcdDate, L = tcdLogique;

// The length comes from the array type of the field, so the read stays inside the field and a
// plain pointer does not compile.
template <size_t T>
std::string TexteCourt(const uint8_t (&champ)[T])
{
    return cadre::LireTexte(champ, 0, uint16_t(T));
}

std::string NomGEP() { return NomLogicielGestion(0); }

bool Multi() { return EstMultiEtablissement(); }

// A course of the current establishment (always, in a base of one establishment).
bool DeLEtablissementCourant(uint32_t cours)
{
    // With one establishment the answer is known without touching the course.
    if (!Multi())
        return true;
    // CoursCourantDEtablissement looks at the current course, so the test runs through SurCours
    // for the course asked about.
    return SurCours(cours, false, [] { return CoursCourantDEtablissement(EtablissementCourant()); });
}

// A teaching course, not the father of a complex course, of the current establishment.
bool CoursDeService(uint32_t cours, const TCours& c)
{
    // Simple courses and sons pass, fathers do not: a complex course is counted through its sons
    // and not once more for itself. The tests on the record already in hand come before the
    // establishment test, which has to go to the course.
    return c.StatutCours == StatutCours::Enseignement && c.Parente != ParenteCours::Pere &&
           DeLEtablissementCourant(cours);
}

// The courses of the base kept from a first walk: resources per genre over the year.
struct TCoursVu {
    uint32_t Cours;
    std::vector<uint32_t> Professeurs, Groupes, Classes, Parties, Salles;
};
// Each course of the base read in turn, the course table's position kept; false without a course table.
template <class Visiter>
bool ParcourirCoursDeLaBase(Visiter visiter)
{
    // The visitor receives the table's own record, not a copy. A visitor that reads another course
    // through the same table sees the fields change under it, and has to read its course again
    // before using them.
    TCours* c = TableCoursCourante();
    if (c == nullptr)
        return false;
    // Puts the table back on its former course on leaving, so a caller in the middle of its own
    // walk is not disturbed.
    XiPositionGuard garde(c);
    const uint32_t n = NombreCours();
    // Course numbers start at 1. A number whose record cannot be read is passed over without
    // ending the walk.
    for (uint32_t cours = 1; cours <= n; ++cours)
        if (XiLireArticle(c, cours))
            visiter(cours, *c);
    return true;
}

// Takes a snapshot of the service courses with their resources over all the weeks, so that later
// steps can move the course and relation tables freely. It does not follow later changes: it has
// to be built after the links and the course preparation are up to date.
std::vector<TCoursVu> CoursDeService()
{
    std::vector<TCoursVu> vus;
    ParcourirCoursDeLaBase([&](uint32_t cours, TCours& c) {
        if (!CoursDeService(cours, c))
            return;
        TCoursVu v{cours, {}, {}, {}, {}, {}};
        v.Professeurs = RessourcesDeGenreDuCours(cours, GenreRessource::Professeur, S::Toutes());
        v.Groupes = RessourcesDeGenreDuCours(cours, GenreRessource::Groupe, S::Toutes());
        v.Classes = RessourcesDeGenreDuCours(cours, GenreRessource::Classe, S::Toutes());
        v.Parties = RessourcesDeGenreDuCours(cours, GenreRessource::Partie, S::Toutes());
        v.Salles = RessourcesDeGenreDuCours(cours, GenreRessource::Salle, S::Toutes());
        vus.push_back(std::move(v));
    });
    return vus;
}

// Null for number 0, a table without a handle or a failed read. The pointer is to the table's
// current record, so the next read of the same table changes what it shows: copy any field that
// must outlive that read.
template <class T>
T* Lire(const cadre::Table& table, uint32_t numero)
{
    void* h = cadre::Handle(table);
    return h != nullptr && numero != 0 && XiLireArticle(h, numero) ? cadre::Article<T>(table) : nullptr;
}

uint32_t EtablissementDeClasse(uint32_t classe)
{
    const TClasse* c = Lire<TClasse>(TableClasse, classe);
    return c ? c->Etablissement : 0;
}

bool ClasseDeLEtablissementCourant(uint32_t classe)
{
    // The class is read only in a base of several establishments. A class that cannot be read then
    // counts as establishment 0.
    return !Multi() || EtablissementDeClasse(classe) == EtablissementCourant();
}

// Shows the check's refusal, as the error it is, with an OK button.
bool Refuser(const std::string& texte, const std::string& titre = {})
{
    // The false result lets a check end with "return Refuser(...)".
    AfficherMessage(true, texte, titre, true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
    return false;
}

// ---- Windows-1252 classification, as GEP's names are made of those bytes ----

uint8_t Majuscule1252(uint8_t b)
{
    // Plain letters and the accented range lie 32 below their lower case: 0x61 becomes 0x41 and
    // 0xE9 becomes 0xC9. 0xF7 is left alone because 32 less is 0xD7, which is no letter either;
    // AlphaNumerique1252 leaves both out.
    if (b >= 'a' && b <= 'z')
        return uint8_t(b - 32);
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7)
        return uint8_t(b - 32);
    // These three lie outside the regular ranges and their capitals are 16 below: 0x9C becomes
    // 0x8C.
    if (b == 0x9A || b == 0x9C || b == 0x9E)
        return uint8_t(b - 16);
    // The capital of 0xFF is not 32 below it, so it has a case of its own.
    if (b == 0xFF)
        return 0x9F;
    return b;
}

bool AlphaNumerique1252(uint8_t b)
{
    return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == 0x83 || b == 0x8A ||
           b == 0x8C || b == 0x8E || b == 0x9A || b == 0x9C || b == 0x9E || b == 0x9F || b == 0xAA || b == 0xB5 ||
           b == 0xBA || (b >= 0xC0 && b <= 0xD6) || (b >= 0xD8 && b <= 0xF6) || b >= 0xF8;
}

bool CaractereRetire(uint8_t b)
{
    // These bytes are removed although AlphaNumerique1252 accepts them, and only their capital
    // forms are listed. The name therefore has to be in capitals first: 0xE9 would be kept as it
    // stands, but raised to 0xC9 it is removed.
    static constexpr uint8_t Accentuees[] = {0xC8, 0xC9, 0xCB, 0xCF, 0xD4, 0xC0, 0xD9, 0xC7};
    if (std::find(std::begin(Accentuees), std::end(Accentuees), b) != std::end(Accentuees))
        return true;
    // Separators that are kept in a group code although they are neither letters nor digits.
    if (b == ' ' || b == '-' || b == '_' || b == '\\' || b == '/')
        return false;
    return !AlphaNumerique1252(b);
}

std::string Majuscules1252(std::string octets)
{
    for (char& ch : octets)
        ch = char(Majuscule1252(uint8_t(ch)));
    return octets;
}

// The suffix letters after "Z" go on through the digits then start again: each step gives a new pair, so
// the loop ends with a free code.
char LettreSuivante(char x) { return x == 'Z' ? '0' : x == '9' ? 'A' : char(x + 1); }

} // namespace

// ---- Layouts ----

std::vector<TChampEVS> ChampsFichierEVS(const std::string& fichier, uint8_t genre, uint8_t version)
{
    // Version 6 belongs to the first set but not to the second, so it has a mixed layout: in Y_GRO
    // it loses GROCMS like 4, 5 and 7, yet keeps FSELEC. Test both flags when adding a field.
    const bool v47 = version >= 4 && version <= 7;
    const bool v457 = version == 4 || version == 5 || version == 7;
    const bool k3 = genre == GenreGEP;
    std::vector<TChampEVS> f;
    // Adds the field when its condition holds. The order of the calls is the order of the columns
    // in the file, so a new field goes where the reader of the file expects it and not at the end
    // by habit. A file name with no branch below gives an empty layout.
    auto si = [&](bool condition, TChampEVS champ) {
        if (condition)
            f.push_back(champ);
    };
    if (fichier == "Y_GRO") {
        si(!v47, {"GROCMS", C, 1});
        si(true, {"GROCOD", C, 8});
        si(k3, {"GROLIB", C, 20});
        si(k3, {"GROEFPR", N, 2});
        si(k3, {"GROEFCO", N, 2});
        si(k3, {"GROEFDC", N, 2});
        si(k3 && version != 0, {"GROLED", C, 1});
        si(k3 && !v457, {"FSELEC", L, 1});
        si(!k3, {"GROEFF", N, 2});
        si(!k3, {"GROANFF", C, 4});
    } else if (fichier == "Y_GPD") {
        si(!v47, {"GPDCMS", C, 1});
        si(true, {"GROCOD", C, 8});
        si(true, {"DIVCOD", C, 5});
        si(k3, {"GPDEFPR", N, 2});
        si(k3, {"GPDEFCO", N, 2});
        si(k3, {"GPDEFDC", N, 2});
        si(!k3, {"DIVEFF", N, 2});
    } else if (fichier == "Y_SAL") {
        f = {{"SALCOD", C, 5}, {"SALGRO", C, 5}, {"SALLOC", C, 2}, {"SALCAP", N, 3}, {"SALCOM", C, 20}};
    } else if (fichier == "Y_ALT") {
        // Versions 4, 5 and 7 have a code of three characters and no ALTCOF; the others have two
        // characters followed by ALTCOF of one.
        f.push_back({"ALTCOD", C, uint8_t(v457 ? 3 : 2)});
        si(!v457, {"ALTCOF", C, 1});
        f.push_back({"ALTLIC", C, 10});
        f.push_back({"ALTLIL", C, 40});
        f.push_back({"ALTNUM", N, 2});
    } else if (fichier == "Y_MEN") {
        si(!v457, {"MENCMS", C, 1});
        si(true, {"MENNUM", C, 5});
        si(true, {"MATIMN", C, uint8_t(version == 0 ? 3 : 5)});
        si(version == 5 || version == 7, {"PRGELE", C, 1});
        si(true, {"MOCOCO", C, 2});
        si(true, {"ELSTCO", C, 8});
        si(true, {"ELSTTY", C, 1});
        // NUMIND is present in every version of this file but at two places: here, or after MENHPO
        // for versions 4, 5 and 7. The two conditions are opposites, so the field is never added
        // twice.
        si(!v457, {"NUMIND", C, 10});
        si(!v457, {"AINIGR", C, 10});
        si(!v457, {"DISCCO", C, 5});
        si(!v457 && version != 0, {"SAFFCO", C, 10});
        si(true, {"MENHEN", N, 5, 2});
        si(!v457, {"MENPAR", C, 1});
        si(true, {"MENHAG", N, 5, 2});
        // MENHCO has three decimals for versions 2 and 3, two for 0, 1 and 6, and is absent for 4,
        // 5 and 7. A writer may still set it, since Nombre skips a missing field.
        si(version == 2 || version == 3, {"MENHCO", N, 6, 3});
        si(version == 0 || version == 1 || version == 6, {"MENHCO", N, 5, 2});
        si(true, {"MENHPO", N, 5, 2});
        si(v457, {"NUMIND", C, 10});
        si(!v457, {"MENSDD", D, 8});
        si(!v457, {"MENVAL", C, 1});
        si(!v457, {"FSELEC", L, 1});
    } else if (fichier == "Y_COU" && k3) {
        si(!v457, {"COUCMS", C, 1});
        f.push_back({"MENNUM", C, 5});
        f.push_back({"COUJOU", C, 1});
        f.push_back({"COUSEQ", C, 2});
        f.push_back({"ALTCOD", C, uint8_t(v457 ? 3 : 2)});
        f.push_back({"ALTNUM", N, 2});
        f.push_back({"SALCOD", C, 5});
        si(!v457, {"COUSED", C, 2});
        si(!v457, {"COUSEF", C, 2});
    } else if (fichier == "Y_COU") {
        // For the other kinds the same file name has quite another layout: the course row carries
        // subject, structure and teacher itself instead of pointing to a Y_MEN row by MENNUM.
        f = {{"COUJOU", C, 1}, {"COUSEQ", C, 3}, {"COUNBSQ", C, 2}, {"MATIMN", C, 5}, {"MOCOCO", C, 2},
             {"ELSTCO", C, 8}, {"ELSTTY", C, 1}, {"NUMIND", C, 10}, {"SALCOD", C, 5}};
    } else if (fichier == "Y_PPD") {
        f = {{"NUMIND", C, 10}, {"DIVCOD", C, 5}, {"MEFST4", C, 4}, {"DIVORD", C, 1}};
    } else if (fichier == "Y_VSD") {
        f = {{"NUMIND", C, 10}, {"VSERCO", C, 3}, {"VSDNBU", N, 6, 2}};
    }
    return f;
}

// The order of the list is the order of writing, and the export stops at the first file that
// fails. A name added here needs a layout in ChampsFichierEVS and a writer in the map of
// EcrireFichiersEVSEtapes.
std::vector<std::string> FichiersEVS(uint8_t genre, uint8_t version)
{
    std::vector<std::string> f = {"Y_GRO", "Y_GPD", "Y_SAL"};
    if (genre == GenreGEP) {
        f.insert(f.end(), {"Y_ALT", "Y_MEN", "Y_COU"});
        if (version == 7)
            f.insert(f.end(), {"Y_PPD", "Y_VSD"});
    } else if (genre == GenreVS) {
        f.push_back("Y_COU");
    }
    return f;
}

// ---- Names ----

TNomsEVS& NomsEVS()
{
    // Shared by the renaming, which fills it, and the writers, which read the codes back. The
    // export replaces it by a fresh value at its start; outside that, its flags stay raised once
    // set.
    static TNomsEVS n;
    return n;
}

std::string NomGroupeNettoye(const std::string& nom, bool* change)
{
    // Converted before cutting so that one character is one byte and the limit of 16 never splits
    // an accented letter. Capitals come before the removal because CaractereRetire knows the
    // accented letters by their capitals.
    std::string octets = Majuscules1252(Utf8VersWindows1252(nom));
    if (octets.size() > 16)
        octets.resize(16);
    // The cut comes before the removal, and removed characters are not replaced: a name of 20
    // bytes with two bad ones among the first 16 leaves 14.
    std::string propre;
    for (char ch : octets)
        if (!CaractereRetire(uint8_t(ch)))
            propre += ch;
    // Tells only of removed characters, not of the change to capitals nor of the cut: "3e A+"
    // gives "3E A" with true, "3e a" gives "3E A" with false.
    if (change)
        *change = propre.size() != octets.size();
    return propre;
}

namespace {

// A group's exportability and the rooms': used by a course of the year (of the current establishment).
struct TUsages {
    std::set<uint32_t> Groupes, Salles;
};
TUsages Usages(const std::vector<TCoursVu>& cours)
{
    TUsages u;
    for (const TCoursVu& v : cours) {
        u.Groupes.insert(v.Groupes.begin(), v.Groupes.end());
        u.Salles.insert(v.Salles.begin(), v.Salles.end());
    }
    return u;
}

// A group nobody uses in a service course is left out. With several establishments it must also
// hold a class of the current one; a group shared by two establishments passes for both.
bool GroupeExportable(uint32_t groupe, const TUsages& u)
{
    if (!u.Groupes.count(groupe))
        return false;
    if (!Multi())
        return true;
    bool trouve = false;
    ParcourirClassesDuGroupe(groupe, [&] {
        trouve = ClasseDeLEtablissementCourant(XiNumeroCourant(cadre::Handle(TableClasse)));
        // A true answer ends the walk at the first class that fits.
        return trouve;
    });
    return trouve;
}

bool SalleExportable(uint32_t salle, const TUsages& u)
{
    const TSalle* s = Lire<TSalle>(TableSalle, salle);
    if (s == nullptr)
        return false;
    return u.Salles.count(salle) != 0 || (!Multi() && TexteCourt(s->Nom).empty());
}

// Every record of a table in its index 3, current in turn.
void ParcourirIndex3(const cadre::Table& table, const std::function<void(uint32_t)>& routine)
{
    void* h = cadre::Handle(table);
    if (h == nullptr)
        return;
    XiPositionGuard garde(h);
    // The numbers are gathered before the routine runs, so the routine may move this table without
    // breaking the walk along the index. It receives the number only and reads the record itself.
    std::vector<uint32_t> numeros;
    for (bool encore = XiPremier(h, 3); encore; encore = XiSuivant(h, 3))
        numeros.push_back(XiNumeroCourant(h));
    for (uint32_t n : numeros)
        routine(n);
}

// Gives 0 when the group has no GEP group, when the linked one no longer exists, or when its name
// is empty. A result other than 0 means that the GEP name is the code: RenommerGroupe then leaves
// the group alone and CodeGroupeGEP returns that name.
uint32_t GroupeGEPAvecNom(uint32_t groupe)
{
    const groupes::TGroupe* g = Lire<groupes::TGroupe>(groupes::TableGroupe, groupe);
    if (g == nullptr || g->GroupeGEP == 0 || !GroupeGEPExiste(g->GroupeGEP))
        return 0;
    return NomGroupeGEP(g->GroupeGEP).empty() ? 0 : g->GroupeGEP;
}

// The code (Windows-1252) no record of the kind took yet becomes the record's, in the order they are given;
// a code taken already renames the record further.
bool PrendreCode(std::set<std::string>& pris, const std::string& code, uint32_t numero,
                 std::map<uint32_t, std::string>& codes, std::vector<uint32_t>& ordre, bool& renomme)
{
    // The set compares Windows-1252 bytes, while the map receives UTF-8. A refused code raises the
    // flag and stores nothing, so the caller tries its next candidate; the flag is never lowered
    // here.
    if (!pris.insert(code).second) {
        renomme = true;
        return false;
    }
    codes[numero] = Windows1252VersUtf8(code);
    ordre.push_back(numero);
    return true;
}

void RenommerGroupe(uint32_t groupe, std::set<std::string>& pris)
{
    TNomsEVS& noms = NomsEVS();
    // A group matched with a named GEP group needs no code of its own. It enters neither the code
    // map nor the order list.
    if (GroupeGEPAvecNom(groupe) != 0)
        return;
    const groupes::TGroupe* g = Lire<groupes::TGroupe>(groupes::TableGroupe, groupe);
    if (g == nullptr)
        return;
    bool change = false;
    std::string propre = NomGroupeNettoye(TexteCourt(g->Nom), &change);
    if (change)
        noms.GroupesRenommes = true;
    // An empty cleaned name gets a name of its own so that GEP receives a code.
    if (propre.empty()) {
        propre = "G";
        noms.GroupesRenommes = true;
    }
    // First the plain name is tried on eight characters, then seven with one suffix letter, then
    // six with two. "ANGLAIS1" already taken goes on with "ANGLAISA", "ANGLAISB" and so on to
    // "ANGLAIS9", then "ANGLAIAA" and "ANGLAIBA". The first suffix turns fastest, and a full round
    // of the second shortens the prefix by one more.
    size_t longueur = 8;
    char x = 0, y = 0;
    // Bounded: 36 x 37 pairs of suffixes over shrinking prefixes always meet a free code.
    for (int32_t essai = 0; essai < 36 * 37 * 8; ++essai) {
        // A short name is not padded: the suffix follows its last character, so "3A" goes on with
        // "3AA".
        std::string candidat = propre.substr(0, std::min(longueur, propre.size()));
        if (x)
            candidat += x;
        if (y)
            candidat += y;
        // A GEP group of that name that the group does not stand for pushes the candidate aside.
        for (int32_t i = 0; i < 16 && ChercherGroupeGEP(EtablissementCourant(), candidat.substr(0, 8)); ++i) {
            noms.GroupesRenommes = true;
            // Sixteen characters are kept here but only the first eight are looked up and taken:
            // "ANGLAIS1" becomes "_ANGLAIS1", whose code is "_ANGLAIS".
            candidat = ("_" + candidat).substr(0, 16);
        }
        if (PrendreCode(pris, candidat.substr(0, 8), groupe, noms.CodeGroupe, noms.OrdreGroupes, noms.GroupesRenommes))
            break;
        if (!x) {
            x = 'A';
            if (longueur == 8)
                longueur = 7;
        } else if (x == '9') {
            // After the last single suffix the second letter starts, and from then on both are
            // present: the first goes back to "A" below, never to nothing.
            x = 0;
            if (!y) {
                y = 'A';
                longueur = longueur > 1 ? longueur - 1 : 1;
            } else {
                y = LettreSuivante(y);
                if (y == 'A')
                    longueur = longueur > 1 ? longueur - 1 : 1;
            }
            x = 'A';
        } else {
            x = LettreSuivante(x);
        }
    }
    if (longueur < 8)
        noms.GroupesRenommes = true;
}

// Unlike a group, a room keeps its length and has its last two characters overwritten. "B204"
// already taken goes on with "B2A4" to "B294", then "B20A", then "B2AA". A room for which no
// attempt finds a free code gets no entry, and CodeSalleGEP then answers an empty text.
void RenommerSalle(uint32_t salle, std::set<std::string>& pris)
{
    TNomsEVS& noms = NomsEVS();
    const TSalle* s = Lire<TSalle>(TableSalle, salle);
    if (s == nullptr)
        return;
    std::string nom = Majuscules1252(Utf8VersWindows1252(TexteCourt(s->Nom)));
    // Up to 15 characters are kept as the full name, of which the first five make the code;
    // EcrireYSAL writes the longer form beside the code when they differ.
    if (nom.size() > 15)
        nom.resize(15);
    // A one-character code is padded with "_" to three, so that it keeps its character before the two
    // suffix letters.
    std::string base = nom.substr(0, 5);
    char c = 0, d = 0;
    for (int32_t essai = 0; essai < 37 * 37 + 1; ++essai) {
        std::string code = base;
        if (c || d) {
            // With the padding a room "7" goes on with "7A_", then "7_A" and "7AA". It also
            // guarantees that the two positions written below exist, even for an empty name.
            if (code.size() < 2)
                code.resize(3, '_');
            if (c)
                code[code.size() - 2] = c;
            if (d)
                code[code.size() - 1] = d;
        }
        if (PrendreCode(pris, code, salle, noms.CodeSalle, noms.OrdreSalles, noms.SallesRenommees)) {
            noms.NomCompletSalle[salle] = Windows1252VersUtf8(nom);
            return;
        }
        // The letter before the last turns fastest; once it has passed "9", the last one advances
        // and the other is left as the name has it for one attempt.
        if (!c) {
            c = 'A';
        } else if (c == '9') {
            d = d ? LettreSuivante(d) : 'A';
            c = 0;
        } else {
            c = LettreSuivante(c);
        }
    }
}

} // namespace

// Builds the group codes again from nothing, in the order of index 3: of two groups with the same
// short code, the first in the index keeps it and the other gets a suffix. The GEP links have to
// be up to date before, as a matched group is left out. Only codes are rebuilt; the flag of
// renamed groups is not reset.
void RenommerGroupesPourGEP()
{
    TNomsEVS& noms = NomsEVS();
    noms.CodeGroupe.clear();
    noms.OrdreGroupes.clear();
    const TUsages u = Usages(CoursDeService());
    std::set<std::string> pris;
    ParcourirIndex3(groupes::TableGroupe, [&](uint32_t groupe) {
        if (GroupeExportable(groupe, u))
            RenommerGroupe(groupe, pris);
    });
}

void RenommerSallesPourGEP()
{
    TNomsEVS& noms = NomsEVS();
    noms.CodeSalle.clear();
    noms.NomCompletSalle.clear();
    noms.OrdreSalles.clear();
    const TUsages u = Usages(CoursDeService());
    std::set<std::string> pris;
    ParcourirIndex3(TableSalle, [&](uint32_t salle) {
        if (!SalleExportable(salle, u))
            return;
        const TSalle* s = Lire<TSalle>(TableSalle, salle);
        // A record standing for several rooms gets no code. It is only remembered by the flag,
        // which leads to a message at the end of the export, and courses held in it are written
        // without a room.
        if (s->NombreDOccurences < 2)
            RenommerSalle(salle, pris);
        else
            noms.GroupesDeSallesNonTransferes = true;
    });
}

std::vector<std::pair<std::string, std::string>> GroupesRenommesPourGEP()
{
    std::vector<std::pair<std::string, std::string>> paires;
    for (uint32_t groupe : NomsEVS().OrdreGroupes) {
        const groupes::TGroupe* g = Lire<groupes::TGroupe>(groupes::TableGroupe, groupe);
        const std::string nom = g ? TexteCourt(g->Nom) : std::string();
        // The comparison is exact, and codes are in capitals, so a group "3a" with the code "3A"
        // is listed even though its letters are the same.
        if (const std::string code = CodeGroupeGEP(groupe); code != nom)
            paires.emplace_back(nom, code);
    }
    return paires;
}

std::vector<std::pair<std::string, std::string>> SallesRenommeesPourGEP()
{
    std::vector<std::pair<std::string, std::string>> paires;
    for (uint32_t salle : NomsEVS().OrdreSalles) {
        const TSalle* s = Lire<TSalle>(TableSalle, salle);
        const std::string nom = s ? TexteCourt(s->Nom) : std::string();
        const std::string code = CodeSalleGEP(salle);
        // Both sides are raised to capitals, so a room whose code differs from its name by case
        // alone is not listed.
        if (Majuscules1252(Utf8VersWindows1252(code)) != Majuscules1252(Utf8VersWindows1252(nom)))
            paires.emplace_back(nom, code);
    }
    return paires;
}

// The GEP group's name wins over any code made here. An empty answer means that the renaming did
// not keep the group, and GroupesExportables uses it to leave the group out.
std::string CodeGroupeGEP(uint32_t groupe)
{
    if (const uint32_t gep = GroupeGEPAvecNom(groupe); gep != 0)
        return NomGroupeGEP(gep);
    const auto it = NomsEVS().CodeGroupe.find(groupe);
    return it != NomsEVS().CodeGroupe.end() ? it->second : std::string();
}

// The name of the GEP division when the class has one that can be read, else the class's own name.
// Never a renamed code: classes without a division are stopped by the checks before any writing.
std::string CodeClasseGEP(uint32_t classe)
{
    const TClasse* c = Lire<TClasse>(TableClasse, classe);
    if (c == nullptr)
        return {};
    if (c->DivisionGEP != 0)
        if (const TDivisionGEP* d = Lire<TDivisionGEP>(TableDivisionGEP, c->DivisionGEP))
            return TexteCourt(d->Nom);
    return TexteCourt(c->Nom);
}

std::string CodeSalleGEP(uint32_t salle)
{
    // Searched with find so that asking about an unknown room adds no empty entry to the map,
    // which EcrireYSAL walks to list the rooms.
    const auto it = NomsEVS().CodeSalle.find(salle);
    return it != NomsEVS().CodeSalle.end() ? it->second : std::string();
}

// ---- Checks ----

namespace {

uint32_t ProfesseurGEP(uint32_t professeur) { return ProfesseurGEPDuProfesseur(professeur, EtablissementCourant()); }

// Depends on the teacher's link in the current establishment. Empty for teacher 0, for a teacher
// without a GEP teacher and for a record that cannot be read.
std::string NumeroIndividu(uint32_t professeur)
{
    const uint32_t gep = professeur ? ProfesseurGEP(professeur) : 0;
    const TProfesseurGEP* p = gep ? Lire<TProfesseurGEP>(TableProfesseurGEP, gep) : nullptr;
    return p ? TexteCourt(p->NumeroIndividu) : std::string();
}

// Cuts to n characters. It counts in Windows-1252, where a character is one byte; cutting the
// UTF-8 text itself could leave half of an accented letter.
std::string Coupe(const std::string& texte, size_t n)
{
    std::string o = Utf8VersWindows1252(texte);
    if (o.size() > n)
        o.resize(n);
    return Windows1252VersUtf8(o);
}

// In the wizard's mode the failure goes into the list and the walk goes on; else it is shown and ends the walk.
bool Echec(std::vector<uint32_t>& liste, uint32_t numero, const std::string& texte)
{
    // A true result means that the walk goes on, not that the check passed. That is why the checks
    // end by testing that their list is empty.
    if (EtatAssistantGEP().ModeAssistantGEP) {
        liste.push_back(numero);
        return true;
    }
    return Refuser(texte);
}

} // namespace

// Two separate settings of this state matter here: ModeAssistantGEP sends failures to the lists
// instead of messages, and AssistantGEPOuvert silences some of the messages at the end of the
// export.
TEtatAssistantGEP& EtatAssistantGEP()
{
    static TEtatAssistantGEP etat;
    return etat;
}

bool ControlerMatieresPourGEP()
{
    std::vector<uint32_t>& liste = EtatAssistantGEP().MatieresNonConformesGEP;
    liste.clear();
    const std::vector<TCoursVu> cours = CoursDeService();
    // A set, so that a subject taught in a hundred courses is reported once, in record order.
    std::set<uint32_t> enseignees;
    TCours* c = TableCoursCourante();
    {
        XiPositionGuard garde(c);
        for (const TCoursVu& v : cours) {
            if (!XiLireArticle(c, v.Cours))
                continue;
            // The course's subject and those its relations carry of their own.
            enseignees.insert(uint32_t(c->Matiere));
            // The relations' own subjects are looked up for simple courses; a son brings in its
            // main subject only.
            if (c->Parente != ParenteCours::Fils)
                for (uint32_t relation : RelationsDuCours(v.Cours))
                    if (const uint32_t propre = MatiereDeRelation(relation); propre != 0)
                        enseignees.insert(propre);
        }
    }
    for (uint32_t matiere : enseignees) {
        // The subject without a name needs no counterpart, so courses that use it do not block the
        // export here.
        if (matiere == MatiereSansNom() || MatiereGEPAssociee(matiere, EtablissementCourant()) != 0)
            continue;
        const TMatiere* m = Lire<TMatiere>(TableMatiere, matiere);
        if (m == nullptr)
            continue;
        // The code and label cut as the text of the message holds them (12 characters before them).
        const std::string texte = TraduireCleFormat(
            "EVSMatiereSansCorrespondant_SS",
            {Coupe(Coupe(TexteCourt(m->Code), 6) + " " + TexteCourt(m->Libelle), 37), NomGEP()});
        if (!Echec(liste, matiere, texte))
            return false;
    }
    // In the wizard's mode the failures were gathered and this is what refuses. Otherwise the
    // first failure has already left, and the list is still empty.
    return liste.empty();
}

bool ControlerProfesseursPourGEP()
{
    std::set<uint32_t> avecCours;
    for (const TCoursVu& v : CoursDeService())
        avecCours.insert(v.Professeurs.begin(), v.Professeurs.end());
    std::vector<uint32_t>& liste = EtatAssistantGEP().ProfesseursNonConformesGEP;
    liste.clear();
    bool ok = true;
    ParcourirIndex3(TableProfesseur, [&](uint32_t professeur) {
        // The walk along the index cannot be ended from here, so after a refusal the remaining
        // teachers are passed over by the test on ok. Without it a message would appear for each
        // one.
        if (!ok || !avecCours.count(professeur) || ProfesseurGEP(professeur) != 0)
            return;
        ok = Echec(liste, professeur,
                   TraduireCleFormat("EVSProfesseurSansCorrespondant_SS", {NomCompletProfesseur(professeur, 0), NomGEP()}));
    });
    // The walk follows the index, but the list is left in record number order.
    std::sort(liste.begin(), liste.end());
    return ok && liste.empty();
}

bool ControlerClassesPourGEP()
{
    std::set<uint32_t> avecCours;
    for (const TCoursVu& v : CoursDeService()) {
        avecCours.insert(v.Classes.begin(), v.Classes.end());
        // A class taught only through its parts needs its division too, so each part counts for
        // its class.
        for (uint32_t p : v.Parties)
            avecCours.insert(::ClasseDePartie(p));
    }
    std::vector<uint32_t>& liste = EtatAssistantGEP().ClassesNonConformesGEP;
    liste.clear();
    bool ok = true;
    ParcourirIndex3(TableClasse, [&](uint32_t classe) {
        const TClasse* c = Lire<TClasse>(TableClasse, classe);
        if (!ok || c == nullptr || c->DivisionGEP != 0 || !ClasseDeLEtablissementCourant(classe) || !avecCours.count(classe))
            return;
        ok = Echec(liste, classe, TraduireCleFormat("EVSClasseSansCorrespondant_SS", {TexteCourt(c->Nom), NomGEP()}));
    });
    std::sort(liste.begin(), liste.end());
    return ok && liste.empty();
}

// Compares the weeks of the first GEP constant with those of the base. Without any constant
// nothing is compared and the check passes. Unlike the other three it has no list: it shows its
// message in the wizard's mode as well.
bool ControlerNombreSemainesPourGEP()
{
    bool different = false;
    ParcourirConstantesGEP(0, [&] {
        const auto* k = cadre::Article<TConstanteGEP>(TableConstanteGEP);
        different = k->CSTSEM != InfosBase().NombreSemaines;
        return true;
    });
    if (different)
        return Refuser(TraduireCle("EVSNombreSemainesDifferent"), TraduireCle("EVSTransfertImpossible"));
    return true;
}

bool ControlerDonneesPourGEP()
{
    // Stops at the first check that fails, so one message at most is shown. In the wizard's mode
    // the lists of the checks not reached keep what an earlier run left in them.
    return ControlerMatieresPourGEP() && ControlerProfesseursPourGEP() && ControlerClassesPourGEP() &&
           ControlerNombreSemainesPourGEP();
}

// ---- Courses ----

namespace {

// The CSTSEM of the first GEP constant; -1 without one.
int32_t SemainesGEP()
{
    // The value -1 keeps "no constant" apart from a real number of weeks; EcrireYALT applies its
    // limit only from 0 up.
    int32_t semaines = -1;
    ParcourirConstantesGEP(0, [&] {
        semaines = cadre::Article<TConstanteGEP>(TableConstanteGEP)->CSTSEM;
        return true;
    });
    return semaines;
}

// The map holds positions counted from 1, with 0 for no service, hence the subtraction. The upper
// bound guards against a position beyond the table. The pointer goes into the Services vector and
// is valid until that table is built again.
const TServiceTravailGEP* ServiceDuCours(uint32_t cours)
{
    const TTableServicesTravailGEP& t = ServicesTravailGEP();
    const auto it = t.ServiceDuCours.find(cours);
    if (it == t.ServiceDuCours.end() || it->second == 0 || it->second > t.Services.size())
        return nullptr;
    return &t.Services[it->second - 1];
}

std::string NumeroService(const TServiceTravailGEP& s)
{
    if (s.ServiceGEP != 0)
        if (const TServiceGEP* g = Lire<TServiceGEP>(TableServiceGEP, s.ServiceGEP))
            return TexteCourt(g->Matricule);
    // A service unknown to GEP gets a number made from its own: 37 gives "Y0037", which fills the
    // five characters of MENNUM. The length is tested before the subtraction because sizes are
    // unsigned and 4 minus 5 would wrap round.
    std::string n = std::to_string(s.Numero);
    return "Y" + std::string(n.size() < 4 ? 4 - n.size() : 0, '0') + n;
}

std::string CodeStructure(const TServiceTravailGEP& s)
{
    // Structure is a record number whose table depends on the genre: group of the base, class of
    // the base, GEP group, GEP division. Reading it without the genre would give a record of the
    // wrong table. The writers mark genres 0 and 2 as "G" and the others as "D".
    switch (s.GenreStructure) {
    case 0: return CodeGroupeGEP(s.Structure);
    case 1: return CodeClasseGEP(s.Structure);
    case 2: return NomGroupeGEP(s.Structure);
    case 3:
        if (const TDivisionGEP* d = Lire<TDivisionGEP>(TableDivisionGEP, s.Structure))
            return TexteCourt(d->Nom);
        return {};
    default: return {};
    }
}

// Pads with zeros on the left and never cuts: 7 on two places gives "07", 112 stays "112".
std::string Chiffres(uint32_t n, size_t largeur)
{
    std::string t = std::to_string(n);
    return std::string(t.size() < largeur ? largeur - t.size() : 0, '0') + t;
}

// Durations are held as fractions of a day: 0.0625 gives 1.5 hours.
double Heures(double jours) { return jours * 24; }

} // namespace

std::string CodeDisciplineGEP(uint32_t discipline)
{
    const TDiscipline* d = Lire<TDiscipline>(TableDiscipline, discipline);
    const TDisciplineGEP* g = d && d->DisciplineGEP ? Lire<TDisciplineGEP>(TableDisciplineGEP, d->DisciplineGEP) : nullptr;
    return g ? TexteCourt(g->Nom) : std::string();
}

namespace {

} // namespace

// Tells whether a course has rows in Y_COU. It must be placed, have exactly one teacher over all
// the weeks, and that teacher's record must not stand for several people. The services work table
// has to be built beforehand, else no course has a service and all are refused.
bool CoursEcritPourGEP(uint32_t cours)
{
    TCours c{};
    if (!LireCours(cours, c) || !CoursDeService(cours, c) || !CoursEstPlace(c))
        return false;
    const TServiceTravailGEP* s = ServiceDuCours(cours);
    // The same condition as in EcrireYMEN. Keeping the two alike ensures that the MENNUM of a
    // course row names a service that was written.
    if (s == nullptr || s->MatiereGEP == 0 || s->Structure == 0)
        return false;
    const std::vector<uint32_t> profs = RessourcesDeGenreDuCours(cours, GenreRessource::Professeur, S::Toutes());
    if (profs.size() != 1)
        return false;
    const TProfesseur* p = Lire<TProfesseur>(TableProfesseur, profs[0]);
    return p != nullptr && p->NombreDOccurences <= 1;
}

namespace {

// Two courses of one identifier that differ only by their weeks: same kind, subject, weighting, modality,
// discipline, election, duration, week kind, distribution, overlapping weeks and the same resources.
bool Jumeaux(const TCours& a, uint32_t coursA, const TCours& b, uint32_t coursB)
{
    if (a.Parente != b.Parente || a.Matiere != b.Matiere || a.Ponderation != b.Ponderation ||
        a.Modalite != b.Modalite || a.Discipline != b.Discipline || a.ModaliteDElection != b.ModaliteDElection ||
        a.Duree != b.Duree || a.Periode != b.Periode || a.ModeRepartition != b.ModeRepartition)
        return false;
    const S placeesA = a.DomaineCours, placeesB = b.DomaineCours, potA = a.DomainePotentiel, potB = b.DomainePotentiel;
    // Placed weeks must meet, except when both courses are unplaced. One placed and one unplaced
    // course are therefore no twins, since their intersection is empty but only one side is.
    if ((placeesA & placeesB).EstVide() && !(placeesA.EstVide() && placeesB.EstVide()))
        return false;
    if ((potA & potB).EstVide())
        return false;
    // Relies on the genre values running without a gap from teacher to room. Each list is sorted
    // because the same resources may have been entered in another order in the two courses.
    for (uint8_t genre = GenreRessource::Professeur; genre <= GenreRessource::Salle; ++genre) {
        std::vector<uint32_t> ra = RessourcesDeGenreDuCours(coursA, genre, potA),
                              rb = RessourcesDeGenreDuCours(coursB, genre, potB);
        std::sort(ra.begin(), ra.end());
        std::sort(rb.begin(), rb.end());
        if (ra != rb)
            return false;
    }
    return true;
}

} // namespace

// Lists the courses whose alternation is the default one (record 1) or none, unless the weeks of
// their twins make up for it. A son is listed by the number of its father. The result is true when
// something was listed.
bool ListerCoursSansAlternance(std::vector<uint32_t>& liste)
{
    liste.clear();
    TCours* c = TableCoursCourante();
    if (c == nullptr)
        return false;
    XiPositionGuard garde(c);
    std::set<uint32_t> traites;
    const uint32_t n = NombreCours();
    for (uint32_t cours = 1; cours <= n; ++cours) {
        if (!XiLireArticle(c, cours) || c->StatutCours != StatutCours::Enseignement || c->Parente == ParenteCours::Pere ||
            traites.count(cours) || !DeLEtablissementCourant(cours))
            continue;
        // The establishment test goes through SurCours, so the course is read again before its
        // fields are used.
        XiLireArticle(c, cours);
        traites.insert(cours);
        uint32_t alternance = c->Alternance;
        const uint32_t identifiant = c->IdentifiantCours, pere = c->Parente == ParenteCours::Fils ? c->CoursPere : cours;
        // Identifier 0 links a course to no other, so no twins are searched for it.
        if (alternance <= 1 && identifiant != 0) {
            // The twins without an alternation of their own: their weeks together may form one.
            const TCours moi = *c;
            S semaines = moi.DomainePotentiel;
            std::vector<uint32_t> jumeaux;
            for (uint32_t autre = 1; autre <= n; ++autre) {
                // All the courses are searched, not just the following ones. A twin with an
                // alternation of its own is left out, since it needs nothing from this course.
                if (autre == cours || !XiLireArticle(c, autre) || c->IdentifiantCours != identifiant || c->Alternance > 1 ||
                    !Jumeaux(moi, cours, *c, autre))
                    continue;
                // Jumeaux has listed the resources of both courses; the twin is read again so that
                // the weeks united below are its own.
                XiLireArticle(c, autre);
                jumeaux.push_back(autre);
                // A twin united here is handled with this course.
                if (traites.insert(autre).second)
                    semaines = semaines | c->DomainePotentiel;
            }
            if (!jumeaux.empty() && XiLireArticle(c, cours)) {
                // The united weeks are put in the record in memory only, to let
                // AlternanceEffectiveCoursCourant judge them. With weeks 1 to 3 here and 3 to 5 in
                // the twin, it judges weeks 1 to 5. Nothing is written, and the read that follows
                // drops the change; without it the next user of the record would see false weeks.
                c->DomainePotentiel = semaines;
                alternance = AlternanceEffectiveCoursCourant();
                XiLireArticle(c, cours);
            }
        }
        if (alternance <= 1)
            liste.push_back(pere);
    }
    return !liste.empty();
}

namespace {

// The establishment's teaching courses other than sons that the test keeps, each current during its test.
bool ListerCoursNonFilsPourGEP(std::vector<uint32_t>& liste, const std::function<bool(uint32_t cours)>& retenir)
{
    liste.clear();
    ParcourirCoursDeLaBase([&](uint32_t cours, TCours& c) {
        // Fathers are kept and sons are not, the reverse of CoursDeService: these lists are about
        // whole courses as the user sees them.
        if (c.StatutCours != StatutCours::Enseignement || c.Parente == ParenteCours::Fils ||
            !DeLEtablissementCourant(cours))
            return;
        // Makes the course current again after the establishment test, because some of the tests
        // passed in look at the current course and ignore the number.
        XiLireArticle(&c, cours);
        if (retenir(cours))
            liste.push_back(cours);
    });
    return !liste.empty();
}

} // namespace

bool ListerCoursComplexesPourGEP(std::vector<uint32_t>& liste)
{
    return ListerCoursNonFilsPourGEP(liste, [](uint32_t cours) {
        // No teacher at all counts as well as several. Teachers are taken over all the weeks, so
        // two who take turns also make the course complex.
        return RessourcesDeGenreDuCours(cours, GenreRessource::Professeur, S::Toutes()).size() != 1;
    });
}

bool ListerCoursNonConformesMEFPourGEP(std::vector<uint32_t>& liste)
{
    return ListerCoursNonFilsPourGEP(liste, [](uint32_t) { return CoursCourantNonConformeMEF(); });
}

// Cuts a course into numbered half hours of its day, counted from 1. With 2 places an hour and 10
// hours a day, a course on places 22 and 23 gives 2 x 22 / 2 = 22, modulo 20 is 2, so sequence 3,
// then sequence 4. The modulo restarts the count each day as long as a day has s x q places.
std::vector<TSequenceEVS> SequencesDuCours(uint32_t p0, uint32_t d)
{
    const TypeInfosBase& infos = InfosBase();
    // At least 1 for each setting, because all three are used in a division or a modulo.
    const uint32_t s = uint32_t(std::max(1, infos.NombrePlacesParHeure));
    const uint32_t p = uint32_t(std::max(1, infos.NombrePlacesParJour));
    const uint32_t q = uint32_t(std::max(1, infos.NombreHeuresParJour));
    std::vector<TSequenceEVS> sequences;
    for (uint32_t place = p0; place < p0 + d; ++place) {
        const int32_t jour = JourSemaineDePlace(place);
        // The list ends at the first place that falls on a day from 7 up, on calendar day 1, or
        // twelve hours or more after the start of the day; the rest of the course is dropped.
        // Sequences therefore go no higher than 24 and fit the two digits of COUSEQ.
        if (jour >= 7 || JourSemaineVersJourCalendrier(-1, jour) == 1 || place % p >= 12 * s)
            break;
        // With one place an hour a single place covers two half hours: place 12 in days of 10
        // hours gives sequences 5 and 6.
        for (uint32_t demi = 0; demi < (s == 1 ? 2u : 1u); ++demi)
            sequences.push_back({uint32_t(jour) + 1, ((2 * place) / s) % (2 * q) + demi + 1});
    }
    return sequences;
}

// Gives the course an identifier of its own when another course shares it, so that the two are no
// longer taken for twins. A son is handled through its father, and the father's other sons follow.
void ExclureCoursSansAlternanceJumeles(uint32_t cours)
{
    TCours* c = TableCoursCourante();
    if (c == nullptr)
        return;
    XiPositionGuard garde(c);
    if (!XiLireArticle(c, cours))
        return;
    if (c->Parente == ParenteCours::Fils && c->CoursPere != 0)
        cours = c->CoursPere;
    if (!XiLireArticle(c, cours))
        return;
    const uint32_t identifiant = c->IdentifiantCours;
    bool partage = false;
    const uint32_t n = NombreCours();
    // Sons are not counted as sharing, since a father's own sons may bear its identifier. Only
    // another simple course or father makes a new identifier necessary.
    for (uint32_t autre = 1; autre <= n && !partage; ++autre)
        partage = autre != cours && XiLireArticle(c, autre) && c->IdentifiantCours == identifiant &&
                  c->Parente != ParenteCours::Fils;
    // The search has moved the table, so the course is made current again before it receives its
    // new identifier.
    if (!partage || !XiLireArticle(c, cours))
        return;
    NouvelIdentifiantCoursCourant();
    const uint32_t nouveau = c->IdentifiantCours;
    if (c->Parente == ParenteCours::Pere)
        ParcourirCoursFilsDuCoursCourant([&] {
            TCours* f = TableCoursCourante();
            // The sons are aligned on their father and written one by one; left with the old
            // identifier they would still be linked to the former twins.
            f->IdentifiantCours = nouveau;
            XiModifier(f);
            return 0;
        });
}

void AfficherAnneeCompletePourGEP()
{
    // A base without periods has no period to choose; only its current weeks are then widened to
    // the whole year.
    if (HandlePeriodes() != nullptr && NombrePeriodes() > 0)
        PeriodeChoisie() = IdentPeriodeAnneeComplete();
    SemainesCourantes() = S::Toutes();
    ChangerDomaineAffichage();
    MarquerBaseModifiee();
}

void ExtraireCoursSansAlternance(const std::vector<uint32_t>& liste)
{
    for (uint32_t cours : liste)
        ExclureCoursSansAlternanceJumeles(cours);
    // Detached first, so that the end of the preparation does not merge them back into their twins.
    TerminerPreparationCoursPourGEP();
    AfficherAnneeCompletePourGEP();
    std::vector<uint32_t> extraits;
    if (TableCoursCourante() == nullptr)
        return;
    // Read again after the end of the preparation, which may have changed the courses: only those
    // that still are teaching courses and not sons are extracted.
    for (uint32_t cours : liste)
        if (TCours c{}; LireCours(cours, c) && c.Parente != ParenteCours::Fils && c.StatutCours == StatutCours::Enseignement)
            extraits.push_back(cours);
    std::sort(extraits.begin(), extraits.end());
    FixerExtractionCoursSelon(extraits);
    MarquerBaseModifiee();
}

} // namespace evs

// ---- Writers ----

namespace evs {
namespace {

struct TContexteEVS {
    uint8_t Genre = GenreGEP, Version = 0;
    std::filesystem::path Dossier;
    std::vector<TCoursVu> Cours;
    std::vector<uint32_t> SansAlternance;
    // Filled by EcrireYCOU while it gathers its rows, which is why that writer takes the context
    // by plain reference. The end of the export reads it to choose its message.
    std::vector<uint32_t> NonConformesMEF;
};

// A field missing from the layout is skipped. A writer can thus name the fields of all versions
// and kinds, and ChampsFichierEVS alone decides what reaches the file.
void Chaine(TFichierDBase& f, const char* champ, const std::string& v)
{
    if (DBaseChamp(f, champ))
        DBaseEcrireChaine(f, champ, v);
}
void Nombre(TFichierDBase& f, const char* champ, double v)
{
    if (DBaseChamp(f, champ))
        DBaseEcrireNombre(f, champ, v);
}

// Writes one file: its layout, then one record per entry the generator gives (false: no more).
void EcrireFichier(const TContexteEVS& k, const std::string& nom, const std::function<bool(TFichierDBase&)>& article)
{
    TFichierDBase f;
    DBaseNouveau((k.Dossier / (nom + ".DBF")).string(), f);
    for (const TChampEVS& c : ChampsFichierEVS(nom, k.Genre, k.Version))
        DBaseAjouterChamp(c.Nom, c.Type, c.Longueur, f, c.Decimales);
    // The generator answers true when it filled a record, while the dBase routine wants true at
    // the end, hence the negation.
    DBaseEcrireFichier(f, nullptr, [&](TFichierDBase& d) { return !article(d); }, nullptr);
    DBaseFermer(f);
}

// A list of items written one per record.
template <class T>
std::function<bool(TFichierDBase&)> Liste(const std::vector<T>& items, std::function<void(TFichierDBase&, const T&)> remplir)
{
    // The position is shared because a std::function may be copied: with a plain counter each copy
    // would start from its own value. The items are held by reference, so the list must live until
    // the file is written, as the writers' local lists do.
    auto i = std::make_shared<size_t>(0);
    return [&items, remplir, i](TFichierDBase& f) {
        if (*i >= items.size())
            return false;
        remplir(f, items[(*i)++]);
        return true;
    };
}

// A group passes when a service course uses it and it has a code. The set gives them in record
// number order, so Y_GRO and Y_GPD list the same groups in the same order.
std::vector<uint32_t> GroupesExportables(const TContexteEVS& k)
{
    std::set<uint32_t> utilises;
    for (const TCoursVu& v : k.Cours)
        utilises.insert(v.Groupes.begin(), v.Groupes.end());
    std::vector<uint32_t> groupes;
    for (uint32_t g : utilises)
        if (!CodeGroupeGEP(g).empty()) {
            if (EstMultiEtablissement()) {
                bool trouve = false;
                ParcourirClassesDuGroupe(g, [&] {
                    const TClasse* c = cadre::Article<TClasse>(TableClasse);
                    trouve = c->Etablissement == EtablissementCourant();
                    return trouve;
                });
                if (!trouve)
                    continue;
            }
            groupes.push_back(g);
        }
    return groupes;
}

void EcrireYGRO(const TContexteEVS& k)
{
    const std::vector<uint32_t> groupes = GroupesExportables(k);
    EcrireFichier(k, "Y_GRO", Liste<uint32_t>(groupes, [&](TFichierDBase& f, const uint32_t& g) {
                      Chaine(f, "GROCOD", CodeGroupeGEP(g));
                      const double effectif = EffectifRessource(GenreRessource::Groupe, g);
                      Nombre(f, k.Genre == GenreGEP ? "GROEFDC" : "GROEFF", effectif);
                      if (k.Genre == GenreVS) {
                          const groupes::TGroupe* r = cadre::Handle(groupes::TableGroupe) && XiLireArticle(cadre::Handle(groupes::TableGroupe), g)
                                                 ? cadre::Article<groupes::TGroupe>(groupes::TableGroupe)
                                                 : nullptr;
                          if (r && r->GroupeGEP != 0 && GroupeGEPExiste(r->GroupeGEP)) {
                              // Read to make the GEP group current, since ANFFGroupeGEPCourant
                              // takes no number.
                              XiLireArticle(cadre::Handle(TableGroupeGEP), r->GroupeGEP);
                              Chaine(f, "GROANFF", ANFFGroupeGEPCourant());
                          }
                      }
                  }));
    // This changes the base itself, once the file is written. The files that follow are not
    // affected, because the codes come from the GEP group or the code map and not from the group's
    // name.
    if (OptionsDesGroupesGEP().RenommerGroupesCommeGEP)
        for (uint32_t g : groupes)
            groupes::ModifierNomGroupe(g, CodeGroupeGEP(g));
}

void EcrireYGPD(const TContexteEVS& k)
{
    struct TLigne {
        uint32_t Groupe, Classe;
        double Effectif;
    };
    std::vector<TLigne> lignes;
    for (uint32_t g : GroupesExportables(k)) {
        // One row per group and class. Parts are added to their class: two parts of 12 and 10
        // students of one class give a single row of 22.
        std::map<uint32_t, double> classes;
        ParcourirComposantesDuGroupe(g, [&](const TVisiteRessource& v) {
            if (v.Genre == GenreRessource::Classe)
                classes[v.Ressource] += EffectifRessource(GenreRessource::Classe, v.Ressource);
            else if (v.Genre == GenreRessource::Partie)
                classes[::ClasseDePartie(v.Ressource)] += EffectifRessource(GenreRessource::Partie, v.Ressource);
            return false;
        }, nullptr);
        for (const auto& [classe, effectif] : classes) {
            const TClasse* c = cadre::Handle(TableClasse) && XiLireArticle(cadre::Handle(TableClasse), classe)
                                   ? cadre::Article<TClasse>(TableClasse)
                                   : nullptr;
            if (c && (!EstMultiEtablissement() || c->Etablissement == EtablissementCourant()))
                lignes.push_back({g, classe, effectif});
        }
    }
    EcrireFichier(k, "Y_GPD", Liste<TLigne>(lignes, [&](TFichierDBase& f, const TLigne& l) {
                      Chaine(f, "GROCOD", CodeGroupeGEP(l.Groupe));
                      Chaine(f, "DIVCOD", CodeClasseGEP(l.Classe));
                      // These two fields exist only in the GEP layout; for the other kinds the
                      // calls do nothing.
                      Nombre(f, "GPDEFPR", 0);
                      Nombre(f, "GPDEFCO", 0);
                      Nombre(f, k.Genre == GenreGEP ? "GPDEFDC" : "DIVEFF", l.Effectif);
                  }));
}

void EcrireYSAL(const TContexteEVS& k)
{
    std::vector<uint32_t> salles;
    for (const auto& [salle, code] : NomsEVS().CodeSalle) {
        const TSalle* s = cadre::Handle(TableSalle) && XiLireArticle(cadre::Handle(TableSalle), salle)
                              ? cadre::Article<TSalle>(TableSalle)
                              : nullptr;
        // Unnamed rooms are left out, as are records that stand for several rooms.
        if (s && s->NombreDOccurences == 1 && !cadre::LireTexte(s->Nom, 0, sizeof s->Nom).empty())
            salles.push_back(salle);
    }
    EcrireFichier(k, "Y_SAL", Liste<uint32_t>(salles, [&](TFichierDBase& f, const uint32_t& s) {
                      const std::string code = CodeSalleGEP(s), complet = NomsEVS().NomCompletSalle[s];
                      Chaine(f, "SALCOD", code);
                      Nombre(f, "SALCAP", 0);
                      // The comment field is used only when the code lost something: "GYMNASE" has
                      // the code "GYMNA" and its full name in SALCOM, "B204" has none.
                      if (complet != code)
                          Chaine(f, "SALCOM", complet);
                  }));
}

// The GEP alternation of the code's first 3 characters; 0 without.
uint32_t AlternanceGEP(const std::string& code)
{
    void* h = cadre::Handle(TableAlternanceGEP);
    if (h == nullptr || !ChercherAlternanceGEPParCode(code.substr(0, 3)))
        return 0;
    return XiNumeroCourant(h);
}

void EcrireYALT(const TContexteEVS& k)
{
    std::vector<uint32_t> alternances;
    // Record order, the first (the default every-week alternation) excepted.
    if (TAlternance* h = HandleAlternances()) {
        XiPositionGuard garde(h);
        for (uint32_t a = 2; a <= XiNombreArticles(h); ++a)
            if (XiLireArticle(h, a))
                alternances.push_back(a);
    }
    const int32_t cstsem = SemainesGEP();
    EcrireFichier(k, "Y_ALT", Liste<uint32_t>(alternances, [&](TFichierDBase& f, const uint32_t& a) {
                      const std::string code = CodeAlternance(a);
                      int32_t num = int32_t(NumerateurAlternance(a));
                      // The numerator never exceeds the weeks of the GEP constant, when there is
                      // one: 38 against a constant of 36 is written as 36.
                      if (cstsem >= 0 && cstsem < num)
                          num = cstsem;
                      Chaine(f, "ALTCOD", code);
                      // An alternation unknown to GEP is still written, with its code and
                      // numerator only.
                      if (const uint32_t g = AlternanceGEP(code); g != 0) {
                          XiLireArticle(cadre::Handle(TableAlternanceGEP), g);
                          const auto* r = cadre::Article<TAlternanceGEP>(TableAlternanceGEP);
                          Chaine(f, "ALTCOF", cadre::LireTexte(r->ALTCOF, 0, sizeof r->ALTCOF));
                          Chaine(f, "ALTLIC", cadre::LireTexte(r->ALTLIC, 0, sizeof r->ALTLIC));
                          Chaine(f, "ALTLIL", cadre::LireTexte(r->ALTLIL, 0, sizeof r->ALTLIL));
                          // For the GEP code "H" the numerator recorded by GEP replaces the one
                          // computed above, limit included, when it differs from the weeks of the
                          // base and a constant exists.
                          if (cadre::LireTexte(r->ALTCOD, 0, sizeof r->ALTCOD) == "H" &&
                              r->ALTNUM != InfosBase().NombreSemaines && cstsem >= 0)
                              num = r->ALTNUM;
                      }
                      Nombre(f, "ALTNUM", num);
                  }));
}

void EcrireYMEN(const TContexteEVS& k)
{
    // Pointers into the services work table, not copies: the table must not be built again before
    // the file is written.
    std::vector<const TServiceTravailGEP*> services;
    for (const TServiceTravailGEP& s : ServicesTravailGEP().Services)
        if (s.MatiereGEP != 0 && s.Structure != 0)
            services.push_back(&s);
    EcrireFichier(k, "Y_MEN", Liste<const TServiceTravailGEP*>(services, [&](TFichierDBase& f, const TServiceTravailGEP* const& s) {
                      Chaine(f, "MENNUM", NumeroService(*s));
                      Chaine(f, "MATIMN", CodeMatiereGEP(s->MatiereGEP));
                      // The modality is the position in the string, from 1: 1 gives "S" and 3
                      // gives "F". The range is tested first because 0 would index before the
                      // string.
                      if (s->ModaliteDElection >= 1 && s->ModaliteDElection <= 5)
                          Chaine(f, "PRGELE", std::string(1, "SOFNX"[s->ModaliteDElection - 1]));
                      if (s->ModaliteGEP != 0)
                          Chaine(f, "MOCOCO", CodeModaliteGEP(s->ModaliteGEP));
                      Chaine(f, "ELSTCO", CodeStructure(*s));
                      Chaine(f, "ELSTTY", s->GenreStructure == 0 || s->GenreStructure == 2 ? "G" : "D");
                      Chaine(f, "NUMIND", NumeroIndividu(s->Professeur));
                      if (s->ServiceGEP != 0)
                          if (const TServiceGEP* g = Lire<TServiceGEP>(TableServiceGEP, s->ServiceGEP))
                              Chaine(f, "AINIGR", TexteCourt(g->NumeroAgent));
                      // Record 1 is passed over like 0, so such a service has an empty DISCCO.
                      if (s->Discipline > 1)
                          Chaine(f, "DISCCO", CodeDisciplineGEP(s->Discipline));
                      Nombre(f, "MENHEN", Heures(s->H1));
                      if (s->H2 != s->H1)
                          Chaine(f, "MENPAR", "P");
                      Nombre(f, "MENHAG", Heures(s->H2));
                      Nombre(f, "MENHCO", Heures(s->H4));
                      // Written as a difference: with H2 at 0.125 and H3 at 0.1875 of a day the
                      // field holds 1.5 hours.
                      Nombre(f, "MENHPO", Heures(s->H3 - s->H2));
                  }));
}

// The alternation a course of kind 3 goes under (0 none): Q split into Q1 and Q2 by its weeks.
uint32_t AlternanceEcrite(const TCours& c)
{
    uint32_t a = c.Alternance;
    // Only a course held in one of the two week kinds is moved to Q1 or Q2. When the base has no
    // alternation with that code, the course stays under Q.
    if (c.Periode != PeriodeCours::SemaineAB && CodeAlternance(a) == CodeAlternanceQ()) {
        const std::string q = c.Periode == PeriodeCours::SemaineA ? CodeAlternanceQ1() : CodeAlternanceQ2();
        if (ChercherAlternanceDeCode(q))
            a = AlternanceCourante();
    }
    return a;
}

std::string SalleDuCours(const TCoursVu& v)
{
    // A room is named only when it is the single one over all the weeks and its record stands for
    // one room; otherwise the row has an empty room.
    if (v.Salles.size() != 1)
        return {};
    const TSalle* s = cadre::Handle(TableSalle) && XiLireArticle(cadre::Handle(TableSalle), v.Salles[0])
                          ? cadre::Article<TSalle>(TableSalle)
                          : nullptr;
    return s && s->NombreDOccurences == 1 ? CodeSalleGEP(v.Salles[0]) : std::string();
}

void EcrireYCOU(TContexteEVS& k)
{
    struct TLigne {
        uint32_t Cours;
        TSequenceEVS Sequence;
        uint32_t Alternance;
        std::string Salle;
    };
    std::vector<TLigne> lignes;
    TCours* c = TableCoursCourante();
    {
        XiPositionGuard garde(c);
        for (const TCoursVu& v : k.Cours) {
            // A course under the default alternation is not written. The read comes right after
            // CoursEcritPourGEP so that the alternation tested is this course's.
            if (!CoursEcritPourGEP(v.Cours) || !XiLireArticle(c, v.Cours) || c->Alternance <= 1)
                continue;
            const uint32_t a = AlternanceEcrite(*c);
            // GEP must know the alternation, else the course is left out of the file.
            if (AlternanceGEP(CodeAlternance(a)) == 0)
                continue;
            XiLireArticle(c, v.Cours);
            // The course is noted for the final message but still written.
            if (CoursCourantNonConformeMEF())
                k.NonConformesMEF.push_back(v.Cours);
            // Read once more, because the place and duration used below are those of the current
            // course.
            XiLireArticle(c, v.Cours);
            const std::string salle = SalleDuCours(v);
            // One row per half hour: a course of one hour gives two rows that differ by COUSEQ
            // alone.
            for (const TSequenceEVS& s : SequencesDuCours(PlaceCoursCourant(), c->Duree))
                lignes.push_back({v.Cours, s, a, salle});
        }
    }
    EcrireFichier(k, "Y_COU", Liste<TLigne>(lignes, [&](TFichierDBase& f, const TLigne& l) {
                      const TServiceTravailGEP* s = ServiceDuCours(l.Cours);
                      Chaine(f, "MENNUM", s ? NumeroService(*s) : std::string());
                      Chaine(f, "COUJOU", std::to_string(l.Sequence.Jour));
                      Chaine(f, "COUSEQ", Chiffres(l.Sequence.Sequence, 2));
                      Chaine(f, "ALTCOD", CodeAlternance(l.Alternance));
                      Nombre(f, "ALTNUM", NumerateurAlternance(l.Alternance));
                      Chaine(f, "SALCOD", l.Salle);
                      Chaine(f, "COUSED", "01");
                      Chaine(f, "COUSEF", "36");
                  }));
}

void EcrireYCOU5(const TContexteEVS& k)
{
    const TypeInfosBase& infos = InfosBase();
    // Entry 0 is no course: it stands for a first row that gives the number of places in a day and
    // in an hour, the units in which the rows below are expressed.
    std::vector<uint32_t> cours = {0};
    for (const TCoursVu& v : k.Cours)
        if (TCours c{}; CoursEcritPourGEP(v.Cours) && LireCours(v.Cours, c) && c.DansDomaine)
            cours.push_back(v.Cours);
    // The kind-5 file takes every establishment's courses: the walk above kept the current one's only in
    // a base of several, which this file does not ask for.
    EcrireFichier(k, "Y_COU", Liste<uint32_t>(cours, [&](TFichierDBase& f, const uint32_t& n) {
                      if (n == 0) {
                          Chaine(f, "COUSEQ", Chiffres(uint32_t(infos.NombrePlacesParJour), 3));
                          Chaine(f, "COUNBSQ", Chiffres(uint32_t(infos.NombrePlacesParHeure), 2));
                          return;
                      }
                      TCours c{};
                      LireCours(n, c);
                      const uint32_t p0 = PlaceCours(n), p = uint32_t(std::max(1, infos.NombrePlacesParJour));
                      const uint32_t duree = c.Duree;
                      const TServiceTravailGEP* s = ServiceDuCours(n);
                      // Places are written as they are, not as half hours: with 20 places a day, a
                      // course of 4 places starting on place 45 gives day 3, "005" and "04". The
                      // day counts from 1 and the place in the day from 0.
                      Chaine(f, "COUJOU", std::to_string(p0 / p + 1));
                      Chaine(f, "COUSEQ", Chiffres(p0 % p, 3));
                      Chaine(f, "COUNBSQ", Chiffres(duree, 2));
                      if (s) {
                          Chaine(f, "MATIMN", CodeMatiereGEP(s->MatiereGEP));
                          if (s->ModaliteGEP != 0)
                              Chaine(f, "MOCOCO", CodeModaliteGEP(s->ModaliteGEP));
                          Chaine(f, "ELSTCO", CodeStructure(*s));
                          Chaine(f, "ELSTTY", s->GenreStructure == 0 || s->GenreStructure == 2 ? "G" : "D");
                          Chaine(f, "NUMIND", NumeroIndividu(s->Professeur));
                      }
                      for (const TCoursVu& v : k.Cours)
                          if (v.Cours == n)
                              Chaine(f, "SALCOD", SalleDuCours(v));
                  }));
}

bool NumeroRetenu(const std::string& numero) { return !numero.empty() && numero[0] != 'E' && numero[0] != 'X'; }

void EcrireYPPD(const TContexteEVS& k)
{
    std::set<uint32_t> avecCours;
    for (const TCoursVu& v : k.Cours)
        avecCours.insert(v.Professeurs.begin(), v.Professeurs.end());
    struct TLigne {
        uint32_t ProfesseurGEP, Division;
        std::string MEFStat4;
        uint8_t Rang;
    };
    // Keyed by GEP teacher and division, and the first entry stays. Someone recorded as both first
    // and second main teacher of a class has one row, of rank 1.
    std::map<std::pair<uint32_t, uint32_t>, TLigne> lignes;
    void* hc = cadre::Handle(TableClasse);
    const uint32_t n = hc ? XiNombreArticles(hc) : 0;
    for (uint32_t classe = 1; classe <= n; ++classe) {
        const TClasse* c = Lire<TClasse>(TableClasse, classe);
        if (c == nullptr || c->DivisionGEP == 0)
            continue;
        // Copied out of the class record, which later reads of the table may change.
        const uint32_t division = c->DivisionGEP, pp[2] = {c->ProfPrincipal, c->ProfPrincipal2};
        for (uint8_t rang = 1; rang <= 2; ++rang) {
            const uint32_t prof = pp[rang - 1];
            const uint32_t gep = prof ? ProfesseurGEP(prof) : 0;
            if (gep == 0 || !avecCours.count(prof) || !NumeroRetenu(NumeroIndividu(prof)))
                continue;
            std::string mef;
            ParcourirMEFsDeLaDivisionGEP(division, [&] {
                const auto* m = cadre::Article<TMEFGEP>(TableMEFGEP);
                const std::string code = TexteCourt(m->CodeMEFStat4).substr(0, 4);
                // The first MEF of the division whose four-character code is known to the MEFStat4
                // table is taken and ends the walk. A division with none gives no row.
                if (!code.empty() && MEFStat4GEPDeCode(code) != 0)
                    mef = code;
                return !mef.empty();
            });
            if (!mef.empty())
                lignes.emplace(std::make_pair(gep, division), TLigne{gep, division, mef, rang});
        }
    }
    std::vector<TLigne> liste;
    for (const auto& [cle, l] : lignes)
        liste.push_back(l);
    EcrireFichier(k, "Y_PPD", Liste<TLigne>(liste, [&](TFichierDBase& f, const TLigne& l) {
                      const TProfesseurGEP* p = Lire<TProfesseurGEP>(TableProfesseurGEP, l.ProfesseurGEP);
                      const TDivisionGEP* d = Lire<TDivisionGEP>(TableDivisionGEP, l.Division);
                      Chaine(f, "NUMIND", p ? TexteCourt(p->NumeroIndividu) : std::string());
                      Chaine(f, "DIVCOD", d ? TexteCourt(d->Nom) : std::string());
                      Chaine(f, "MEFST4", l.MEFStat4);
                      Chaine(f, "DIVORD", std::to_string(l.Rang));
                  }));
}

void EcrireYVSD(const TContexteEVS& k)
{
    std::set<uint32_t> avecCours;
    for (const TCoursVu& v : k.Cours)
        avecCours.insert(v.Professeurs.begin(), v.Professeurs.end());
    struct TLigne {
        uint32_t ProfesseurGEP;
        std::string Code;
        double Duree;
    };
    std::map<uint32_t, TLigne> lignes;
    // The teachers in record order, each one's AHE in the relations' index: its first reduction is taken.
    void* hp = cadre::Handle(TableProfesseur);
    const uint32_t n = hp ? XiNombreArticles(hp) : 0;
    for (uint32_t prof = 1; prof <= n; ++prof) {
        if (!avecCours.count(prof) || Lire<TProfesseur>(TableProfesseur, prof) == nullptr)
            continue;
        const uint32_t gep = ProfesseurGEP(prof);
        // Two teachers linked to one GEP teacher give one row, that of the first teacher in record
        // order with an accepted AHE.
        if (gep == 0 || !NumeroRetenu(NumeroIndividu(prof)) || lignes.count(gep))
            continue;
        PourChaqueAHEDeProfesseur(prof, [&] {
            const TAHE* a = cadre::Article<TAHE>(TableAHE);
            const TRelationProfAHE* rel = RelationProfAHECourante();
            const std::string code = a ? TexteCourt(a->Code) : std::string();
            // Only these two codes are exported; for another one the walk goes on to the teacher's
            // next AHE.
            if (rel == nullptr || (code != "110" && code != "6312"))
                return false;
            lignes.emplace(gep, TLigne{gep, code, rel->DureeAHE});
            return true;
        });
    }
    std::vector<TLigne> liste;
    for (const auto& [g, l] : lignes)
        liste.push_back(l);
    EcrireFichier(k, "Y_VSD", Liste<TLigne>(liste, [&](TFichierDBase& f, const TLigne& l) {
                      const TProfesseurGEP* p = Lire<TProfesseurGEP>(TableProfesseurGEP, l.ProfesseurGEP);
                      Chaine(f, "NUMIND", p ? TexteCourt(p->NumeroIndividu) : std::string());
                      Chaine(f, "VSERCO", l.Code);
                      // Rounded to whole minutes first, which absorbs the inexactness of a
                      // fraction of a day, then to hundredths of an hour: 80 minutes give 1.33.
                      const double minutes = std::floor(l.Duree * 24 * 60 + 0.5);
                      Nombre(f, "VSDNBU", std::nearbyint(minutes / 60 * 100) / 100);
                  }));
}

} // namespace
} // namespace evs

namespace evs {
namespace {

// Every way out but the extraction ends the courses' preparation and puts back the course selection; then the
// display flags are those of the displayed period again and the course list is refreshed. An error already
// passing is the one told: one of the end's own is then dropped.
struct TFinEVS {
    std::vector<uint32_t> Selection;
    bool Extrait = false;
    // Last: ended before the selection it puts back goes.
    TFinExport Fin{[this] {
        // After an extraction the preparation has already been ended and the extracted courses are
        // the new selection; putting the old one back would undo what the user asked for.
        if (!Extrait) {
            TerminerPreparationCoursPourGEP();
            RestaurerSelectionCours(Selection, &ContexteCoursCourant());
        }
        CalculerCoursDansDomaine();
        if (const auto& actualiser = CrochetsDeLExtraction().ActualiserListeCours)
            actualiser();
    }};
};

TResultatEVS EcrireFichiersEVSEtapes(uint8_t genre, const std::string& dossier, uint32_t periode, TFinEVS& fin);

} // namespace
} // namespace evs

TResultatEVS EcrireFichiersEVS(uint8_t genre, const std::string& dossier, uint32_t periode)
{
    evs::TFinEVS fin;
    // Saved before the first step runs, so that the selection put back is the user's own.
    SauverSelectionCours(fin.Selection);
    TResultatEVS r = evs::EcrireFichiersEVSEtapes(genre, dossier, periode, fin);
    fin.Fin.Terminer();
    return r;
}

namespace evs {
namespace {

TResultatEVS EcrireFichiersEVSEtapes(uint8_t genre, const std::string& dossier, uint32_t periode, TFinEVS& fin)
{
    // Sets the flags that EcrireYCOU5 reads in DansDomaine. They are computed again for the
    // displayed period when the export ends, whatever its outcome.
    if (genre == GenreVS && periode != 0)
        CalculerCoursDansDomainePourPeriode(periode);
    TResultatEVS r;
    TNomsEVS& noms = NomsEVS();
    // Clears the flags as well as the codes. The renaming only raises them, so without this a
    // previous export would bring its messages back.
    noms = TNomsEVS{};
    // The links to GEP recomputed with the courses as they stand, in full mode: the courses prepared and the
    // services work table built again, with or without the wizard (one road).
    EtablirCorrespondancesGEP(1, 0);
    if (!ControlerDonneesPourGEP()) {
        r.ControleRefuse = true;
        return r;
    }
    // Runs after the links and the checks, because a group matched with GEP keeps GEP's name, and
    // before the writers, which would otherwise find no code and leave the groups and rooms out.
    RenommerGroupesPourGEP();
    RenommerSallesPourGEP();
    TContexteEVS k;
    k.Genre = genre;
    k.Version = InfosBase().VersionGEP;
    k.Dossier = dossier;
    // Taken after the preparation so that the snapshot holds the courses as they will be written.
    // All the writers share it.
    k.Cours = CoursDeService();
    if (genre == GenreGEP)
        ListerCoursSansAlternance(k.SansAlternance);
    r.CoursSansAlternance = k.SansAlternance;
    const std::map<std::string, std::function<void()>> ecrivains = {
        {"Y_GRO", [&] { EcrireYGRO(k); }},
        {"Y_GPD", [&] { EcrireYGPD(k); }},
        {"Y_SAL", [&] { EcrireYSAL(k); }},
        {"Y_ALT", [&] { EcrireYALT(k); }},
        {"Y_MEN", [&] { EcrireYMEN(k); }},
        {"Y_COU", [&] { genre == GenreGEP ? EcrireYCOU(k) : EcrireYCOU5(k); }},
        {"Y_PPD", [&] { EcrireYPPD(k); }},
        {"Y_VSD", [&] { EcrireYVSD(k); }},
    };
    for (const std::string& fichier : FichiersEVS(genre, k.Version)) {
        try {
            // A file name without a writer makes "at" throw an exception that the handler below
            // does not catch, so the list of files and this map must agree.
            ExecuterSousPatience2(TraduireCleFormat("EVSEcritureFichier_S", {fichier + ".DBF"}), ecrivains.at(fichier));
            r.Ecrits.push_back(fichier + ".DBF");
        } catch (const EDBError& e) {
            // The first file that fails ends the export without success. Those already written
            // remain in the folder and in the list of written files.
            r.Fichier = fichier + ".DBF";
            r.Message = e.Message;
            AfficherMessage(true, TraduireCleFormat("EVSFichierNonEcrit_SS", {r.Fichier, r.Message}),
                            TraduireCle("EVSTransfertImpossible"), true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
            return r;
        }
    }
    r.Reussi = true;
    const std::string gep = NomLogicielGestion(0);
    auto dire = [](const std::string& texte) { AfficherMessage(true, texte, "", true, 0, BoutonsMessage::OK, 3); };
    // The wizard has shown the renamed names and the MEF faults in its own steps.
    const bool assistant = EtatAssistantGEP().AssistantGEPOuvert;
    if (noms.GroupesRenommes && !assistant)
        dire(TraduireCleFormat("EVSGroupesRenommes_S", {gep}));
    if (noms.SallesRenommees && !assistant)
        dire(TraduireCleFormat("EVSSallesRenommees_S", {gep}));
    // Said with the wizard open too, unlike the two messages before it.
    if (noms.GroupesDeSallesNonTransferes)
        dire(TraduireCleFormat("EVSGroupesDeSallesNonTransferes_S", {gep}));
    r.CoursNonConformesMEF = k.NonConformesMEF;
    // Three cases: MEF faults without the wizard give their message; no fault gives the closing
    // message, with the question when courses lack an alternation; faults with the wizard open
    // give neither, so the extraction is not offered.
    if (!k.NonConformesMEF.empty() && !assistant) {
        dire(TraduireCleFormat("EVSCoursNonConformesMEF_SS", {gep, gep}));
    } else if (k.NonConformesMEF.empty()) {
        std::string texte = TraduireCleFormat("EVSRecuperationPossible_S", {gep});
        if (genre == GenreGEP)
            texte += "\r\n" + TraduireCle("EVSInitialiserConstantes");
        if (!k.SansAlternance.empty())
            texte += "\r\n" + TraduireCleFormat("EVSCoursSansAlternance_D", {int64_t(k.SansAlternance.size())});
        const int32_t reponse =
            AfficherMessage(true, texte, "", true, 0,
                            k.SansAlternance.empty() ? BoutonsMessage::OK : (BoutonsMessage::Oui | BoutonsMessage::Non),
                            k.SansAlternance.empty() ? 3 : 1);
        if (!k.SansAlternance.empty() && reponse == ResultatMessage::Oui) {
            // The flag is raised only once the extraction has succeeded. If it fails on the way,
            // the end of the export still puts the former selection back.
            ExtraireCoursSansAlternance(k.SansAlternance);
            fin.Extrait = true;
        }
    }
    return r;
}

} // namespace
} // namespace evs
