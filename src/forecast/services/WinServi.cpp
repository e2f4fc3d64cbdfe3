/*
 * Computes the lines of the services display, by teacher or by class, from the courses of the open
 * bases. Detail lines are gathered base by base under dictionary entries, the entries are then
 * sorted into ranks, and total lines are built from the details and merged by key. A separate
 * index gives the display order, so a line keeps its record number when the order changes. Another
 * part fills the GEP lines, one teacher and one resource at a time, with conversions supplied by
 * the caller. Lines, dictionaries, settings and totals are single shared objects.
 */
#include "forecast/services/WinServi.h"
#include "model/courses/LectureCours.h"

#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "framework/time/ComparaisonCles.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/PrecisionCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Disciplines.h"
#include "model/records/DonneesRessources.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace services_affiches {

// The whole state of the unit: nothing else keeps lines.
struct TEtat {
    // The record number of a line is its position here plus one, so 0 can mean no line in every
    // list and map of this structure.
    std::vector<TLigneService> Lignes;
    std::vector<uint32_t> Ordre; // index 1
    // Record number of the current line, 0 for none. It is a number and not a pointer, so it
    // survives the growth of `Lignes`.
    uint32_t Courante = 0;
    std::vector<uint32_t> DuCours, Depliees[2], Selectionnes;
    std::vector<TLigneServiceGEP> LignesGEP;
    // Gives, for a course number, the record number of its line in `LignesGEP`; the two must be
    // cleared together.
    std::map<uint32_t, uint32_t> LigneGEPDeCours;
};

TEtat& Etat()
{
    static TEtat etat;
    return etat;
}

// The entries already found during one computation, by base and record: each name is keyed once.
struct TEntreesVues {
    // The base is part of each key because the same record number designates different records in
    // two bases.
    std::map<std::pair<int32_t, uint32_t>, uint32_t> Disciplines, Professeurs, Matieres;
    std::map<std::tuple<int32_t, uint8_t, uint32_t>, uint32_t> Ressources;
    void Vider()
    {
        Disciplines.clear();
        Professeurs.clear();
        Matieres.clear();
        Ressources.clear();
    }
};

TEntreesVues& Vues()
{
    static TEntreesVues vues;
    return vues;
}

// The merge key of a line: index 1 without `Visible`, so that a line is one line whatever its visibility.
bool MemeCle(const TLigneService& a, const TLigneService& b)
{
    // Durations, quotas, Ponderation and Alternance are not compared. Two lines that differ only
    // there become one, which keeps the Ponderation and Alternance of the first.
    return a.RangDiscipline == b.RangDiscipline && a.RangPrincipal == b.RangPrincipal &&
           a.RangSecondaire == b.RangSecondaire && a.RangMatiere == b.RangMatiere && a.Modalite == b.Modalite &&
           a.Base == b.Base && a.Cours == b.Cours && a.Discipline == b.Discipline && a.Ressource == b.Ressource &&
           a.Matiere == b.Matiere && a.Ressources == b.Ressources;
}

// Every field mixed here must also be compared by MemeCle. Otherwise two lines with equal keys
// could get different hashes and never be merged.
uint64_t HacherCle(const TLigneService& l)
{
    uint64_t h = 1469598103934665603ull;
    const auto melanger = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    for (uint64_t v : {uint64_t(l.RangDiscipline), uint64_t(l.RangPrincipal), uint64_t(l.RangSecondaire),
                       uint64_t(l.RangMatiere), uint64_t(l.Modalite), uint64_t(uint32_t(l.Base)), uint64_t(l.Cours),
                       uint64_t(l.Discipline), uint64_t(l.Ressource), uint64_t(l.Matiere)})
        melanger(v);
    // The order of the resources changes the hash, so lists must be sorted before they come here.
    // AjouterTrie and the rank sorting see to that.
    for (uint32_t r : l.Ressources)
        melanger(r);
    return h;
}

// Gives the display order. Total lines precede their details because the ranks they leave unset
// compare lower: a discipline line has no teacher rank, and a teacher line has no subject rank.
bool AvantDansIndex1(const TLigneService& a, const TLigneService& b)
{
    // Visible lines all come first, so the visible count also tells where they end in a freshly
    // sorted order.
    if (a.Visible != b.Visible)
        return a.Visible;
    if (a.RangDiscipline != b.RangDiscipline)
        return a.RangDiscipline < b.RangDiscipline;
    if (a.RangPrincipal != b.RangPrincipal)
        return a.RangPrincipal < b.RangPrincipal;
    if (a.RangSecondaire != b.RangSecondaire)
        return a.RangSecondaire < b.RangSecondaire;
    if (a.RangMatiere != b.RangMatiere)
        return a.RangMatiere < b.RangMatiere;
    // Resources by count, then element by element.
    if (a.Ressources.size() != b.Ressources.size())
        return a.Ressources.size() < b.Ressources.size();
    if (a.Ressources != b.Ressources)
        return a.Ressources < b.Ressources;
    // Last resort for lines of equal ranks. With it, two lines compare as equal only if their
    // whole key and their visibility are the same.
    return std::tie(a.Modalite, a.Base, a.Cours, a.Discipline, a.Ressource, a.Matiere) <
           std::tie(b.Modalite, b.Base, b.Cours, b.Discipline, b.Ressource, b.Matiere);
}

// Lines are inserted, or their durations added to the line of the same key; a lookup allocates nothing.
void Ajouter(TLigneService& a, const TLigneService& b)
{
    // Only the four durations are summed. Quotas and contributions are left out because they count
    // once per teacher, and the callers add them themselves.
    a.Duree += b.Duree;
    a.DureeComplementaire += b.DureeComplementaire;
    a.DureePonderee += b.DureePonderee;
    a.Ecart += b.Ecart;
}

// Finds a line by key through a map from hash to record number. It stores numbers, not addresses,
// so the vector may grow. The key fields of a line must not change while an instance is in use,
// since its stored hash would no longer match; this is why a new instance is built once the ranks
// are filled in.
class TInsertion {
public:
    explicit TInsertion(std::vector<TLigneService>& lignes) : FLignes(lignes)
    {
        // Room for the lines there and those to come, to limit rehashing: 100 lines reserve 264
        // places.
        FParCle.reserve(lignes.size() * 2 + 64);
        for (uint32_t i = 0; i < FLignes.size(); ++i)
            FParCle.emplace(HacherCle(FLignes[i]), i + 1);
    }
    // The record number of the line of that key, the line moved in when new (`cree`); otherwise it is left
    // as it was, for the caller to add its durations to the line found.
    uint32_t Inserer(TLigneService& ligne, bool& cree)
    {
        // Computed before the line is moved into the vector, because the move takes its resource
        // list away and the hash needs that list.
        const uint64_t h = HacherCle(ligne);
        // Different keys may share a hash, so each candidate is compared in full.
        for (auto [it, fin] = FParCle.equal_range(h); it != fin; ++it)
            if (MemeCle(FLignes[it->second - 1], ligne)) {
                cree = false;
                return it->second;
            }
        cree = true;
        // From here on the caller's line is moved from. It must be reached through the returned
        // number.
        FLignes.push_back(std::move(ligne));
        const uint32_t n = uint32_t(FLignes.size());
        FParCle.emplace(h, n);
        return n;
    }
    // The line moved in when its key is new; otherwise its durations added to the line found.
    void Cumuler(TLigneService& ligne)
    {
        bool cree = false;
        const uint32_t n = Inserer(ligne, cree);
        // A new line already carries its own durations; adding them here as well would count them
        // twice.
        if (!cree)
            Ajouter(FLignes[n - 1], ligne);
    }

private:
    std::vector<TLigneService>& FLignes;
    std::unordered_multimap<uint64_t, uint32_t> FParCle;
};

// The list must already be sorted. Adding 5 to {3, 7} gives {3, 5, 7}, and adding 7 again changes
// nothing.
void AjouterTrie(std::vector<uint32_t>& liste, uint32_t valeur)
{
    const auto it = std::lower_bound(liste.begin(), liste.end(), valeur);
    if (it == liste.end() || *it != valeur)
        liste.insert(it, valeur);
}

// The open bases: every loaded slot, and the current base in any case.
std::vector<int32_t> BasesOuvertesServices()
{
    std::vector<int32_t> bases;
    // The current base is tested first and accepted without looking at its slot; another one needs
    // both a filled slot and a loaded base.
    for (int32_t i = 0; i < NombreBasesOuvertes; ++i)
        if (i == NumeroBaseCourante || (BasesOuvertes()[size_t(i)] != nullptr && BaseChargee(i)))
            bases.push_back(i);
    return bases;
}

// ---- Dictionary entries of the current base's records --------------------------------------------------

uint32_t EntreeRessource(uint8_t genre, uint32_t ressource);

// Discipline 0 gets an entry too, with an empty code, so courses without a discipline still have a
// line to go to. Disciplines of several bases with the same code share one entry.
uint32_t LireEntreeDiscipline(uint32_t discipline)
{
    const std::string code = discipline != 0 ? NomDeDiscipline(discipline) : std::string();
    bool cree = false;
    TDictionnairesServices& d = DictionnairesServices();
    const uint32_t entree = d.Disciplines.Entree(CleTexteServices(code, 8), cree);
    TEntreeDiscipline* e = d.Disciplines.Article(entree);
    // The code is written only on creation, whereas the label below is replaced at each reading.
    if (cree)
        e->Code = code;
    // The label of the last discipline seen with that code.
    e->Libelle = discipline != 0 ? LibelleDeDiscipline(discipline) : std::string();
    return entree;
}

// Answers 0, with no entry created, when the teacher cannot be read. Teachers of the same name in
// several bases share an entry, and the last one read gives its quota, contribution, record and
// base.
uint32_t LireEntreeProfesseur(uint32_t professeur)
{
    void* h = cadre::Handle(TableProfesseur);
    if (h == nullptr || professeur == 0)
        return 0;
    // The caller may be using the current teacher, so it is put back on return.
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, professeur))
        return 0;
    const auto* p = static_cast<const TProfesseur*>(h);
    TDictionnairesServices& d = DictionnairesServices();
    const std::string nom = NomCompletProfesseur(professeur, 2);
    bool cree = false;
    const uint32_t entree = d.Professeurs.Entree(CleTexteServices(nom, 46), cree);
    TEntreeProfesseur* e = d.Professeurs.Article(entree);
    e->Nom = nom;
    e->Civilite = p->Civilite;
    // The contribution is the sum of two fields of the record: an AHE of 1 and a Decharge of 2
    // give 3.
    e->Apport = p->AHE + p->Decharge;
    e->QuotiteAnnuelle = p->QuotiteAnnuelle;
    e->QuotiteService = p->QuotiteService;
    e->Professeur = professeur;
    e->Base = NumeroBaseCourante;
    return entree;
}

// The class name is filled for a class and for a part, and stays empty for a group. Any other kind
// gets entry 0.
uint32_t LireEntreeRessource(uint8_t genre, uint32_t ressource)
{
    TDictionnairesServices& d = DictionnairesServices();
    std::string nomClasse, nom;
    if (genre == GenreRessource::Classe) {
        nom = nomClasse = NomClasse(ressource);
    } else if (genre == GenreRessource::Partie) {
        // Asking for the class's entry from here goes only one level deep, since the class branch
        // asks for no other entry.
        const uint32_t classe = ClasseDePartie(ressource);
        // The class's own entry first.
        EntreeRessource(GenreRessource::Classe, classe);
        nomClasse = NomClasse(classe);
        nom = NomPartie(ressource, 0);
    } else if (genre == GenreRessource::Groupe) {
        nom = groupes::NomGroupe(ressource);
    } else {
        return 0;
    }
    bool cree = false;
    const uint32_t entree = d.Ressources.Entree(CleRessourceServices(nomClasse, genre, nom), cree);
    TEntreeRessource* e = d.Ressources.Article(entree);
    e->NomClasse = nomClasse;
    e->Genre = genre;
    e->Nom = nom;
    // Record and base are overwritten at each reading, so a shared entry points to the last base
    // that supplied it.
    e->Ressource = ressource;
    e->Base = NumeroBaseCourante;
    return entree;
}

// Subject 0 has an entry as well, with empty texts. Label and code are both in the key, so the
// same label with two codes makes two subjects.
uint32_t LireEntreeMatiere(uint32_t matiere)
{
    const std::string libelle = matiere != 0 ? LibelleMatiere(matiere) : std::string();
    const std::string code = matiere != 0 ? CodeMatiere(matiere) : std::string();
    bool cree = false;
    TDictionnairesServices& d = DictionnairesServices();
    const uint32_t entree = d.Matieres.Entree(CleMatiereServices(libelle, code), cree);
    if (cree)
        *d.Matieres.Article(entree) = {libelle, code};
    return entree;
}

// The entry of a key in one of the views, read the first time it is asked for.
template <class Vue, class Lire>
uint32_t EntreeMemorisee(Vue& vue, const typename Vue::key_type& cle, Lire lire)
{
    // A result of 0 is remembered too, so an unreadable record is not tried again. Reading a part
    // inserts its class in this same map while `it` is held, which is fine because insertion
    // leaves std::map iterators valid.
    auto [it, nouvelle] = vue.try_emplace(cle, 0);
    if (nouvelle)
        it->second = lire();
    return it->second;
}

uint32_t EntreeDiscipline(uint32_t discipline)
{
    return EntreeMemorisee(Vues().Disciplines, {NumeroBaseCourante, discipline},
                           [&] { return LireEntreeDiscipline(discipline); });
}

uint32_t EntreeProfesseur(uint32_t professeur)
{
    return EntreeMemorisee(Vues().Professeurs, {NumeroBaseCourante, professeur},
                           [&] { return LireEntreeProfesseur(professeur); });
}

uint32_t EntreeRessource(uint8_t genre, uint32_t ressource)
{
    // The current base is part of the key, so it must be set before the call;
    // LignesDesBasesOuvertes does this with its guard.
    return EntreeMemorisee(Vues().Ressources, {NumeroBaseCourante, genre, ressource},
                           [&] { return LireEntreeRessource(genre, ressource); });
}

uint32_t EntreeMatiere(uint32_t matiere)
{
    return EntreeMemorisee(Vues().Matieres, {NumeroBaseCourante, matiere},
                           [&] { return LireEntreeMatiere(matiere); });
}

// ---- The courses that count ------------------------------------------------------------------------------

// The courses of the current base to count, fathers replaced by their sons.
std::vector<uint32_t> CoursAComptabiliser()
{
    std::vector<uint32_t> cours;
    const bool extraitsSeuls = ReglagesServices().SeulementCoursExtraits;
    const uint32_t n = NombreCours();
    // One mark per course number. Slot 0 stays unset, so a son whose father number is 0 is left
    // out.
    std::vector<uint8_t> compte(size_t(n) + 1, 0);
    // All marks are set before the second walk, because a father may have a higher number than its
    // son.
    for (uint32_t i = 1; i <= n; ++i)
        if (TCours c{}; LireCours(i, c))
            compte[i] = c.StatutCours == StatutCours::Enseignement && c.DansDomaine != 0 &&
                        (!extraitsSeuls || c.EstExtrait != 0);
    for (uint32_t i = 1; i <= n; ++i) {
        TCours c{};
        if (!LireCours(i, c))
            continue;
        // A son counts with its father: the father stands for the complex course in the walk.
        const uint32_t pere = c.Parente == ParenteCours::Fils ? c.CoursPere : i;
        // The father itself is never listed, and a son follows the father's mark, not its own. If
        // course 5 counts and has sons 6 and 7, the list receives 6 and 7; if 5 does not count,
        // neither is kept.
        if (c.Parente == ParenteCours::Pere || pere > n || !compte[pere])
            continue;
        cours.push_back(i);
    }
    return cours;
}

double DureeCoursCourante()
{
    // The course stores its length as a number of places: 4 places with a DureePlace of 0.25 give
    // 1. The course wanted must be current.
    const TCours* c = TableCoursCourante();
    return c != nullptr ? c->Duree * InfosBase().DureePlace : 0;
}

struct TRessourcesCours {
    std::vector<std::pair<uint8_t, uint32_t>> Toutes;
};

// Returns the resources as a copy, each pair of kind and number once, in the order met. Callers
// can then move the current records while going through it.
TRessourcesCours RessourcesDuCoursCourant()
{
    TRessourcesCours r;
    VisiterRessourcesDuCoursCourant([&](uint8_t genre, uint32_t ressource) {
        if (std::find(r.Toutes.begin(), r.Toutes.end(), std::make_pair(genre, ressource)) == r.Toutes.end())
            r.Toutes.emplace_back(genre, ressource);
    });
    return r;
}

// ---- Teacher display -------------------------------------------------------------------------------------

void DetailsProfesseursDeLaBase(TInsertion& insertion)
{
    TCours* c = TableCoursCourante();
    void* relations = cadre::Handle(TableRelationCoursRessource);
    if (c == nullptr || relations == nullptr)
        return;
    // The two tables are moved throughout the loop; the guards give the caller its current course
    // and relation back.
    XiPositionGuard gardeCours(c);
    XiPositionGuard gardeRelations(relations);
    const bool nulle = ReglagesServices().AvecPonderationNulle;
    for (uint32_t cours : CoursAComptabiliser()) {
        // Makes the course current, which DureeCoursCourante and RessourcesDuCoursCourant both
        // rely on.
        if (!XiLireArticle(c, cours))
            continue;
        // Kept in locals because the searches made for each teacher can move the course record.
        const uint32_t matiereCours = c->Matiere, ponderationCours = c->Ponderation, modalite = c->Modalite,
                       alternanceCours = c->Alternance;
        const double duree = DureeCoursCourante();
        const TRessourcesCours ressources = RessourcesDuCoursCourant();
        for (const auto& [genre, professeur] : ressources.Toutes) {
            if (genre != GenreRessource::Professeur)
                continue;
            // The course is read again for each teacher, since the previous turn may have moved
            // it. A teacher with no relation to the course gives no line.
            if (!XiLireArticle(c, cours) || !ChercherRelationRessourceDuCours(cours, GenreRessource::Professeur, professeur))
                continue;
            // Copied: what follows moves the relation table's current record.
            const TRelationCoursRessource rel = *RelationCoursRessourceCourante();
            const uint32_t alternance = rel.Alternance != 0 ? rel.Alternance : alternanceCours;
            const double prorata =
                DureeProrataSemaines(0, TypeDuree{duree}, rel.DomaineRelation, InfosBase().SemainesAnnee).Valeur;
            const TPartProfesseur p = PartDuProfesseurAuCours(cours, professeur, TypeDomaineHebdomadaire::Toutes());
            // The weighting comes from the most precise source that has one: the relation, then
            // the teacher's part, then the course. With 0, 4 and 7 in that order, 4 is taken.
            const uint32_t ponderation = rel.Ponderation != 0    ? rel.Ponderation
                                         : p.Ponderation != 0    ? p.Ponderation
                                                                 : ponderationCours;
            const double coefficient = ponderation != 0 ? CoefficientPonderation(ponderation) : 1.0;
            // A zero coefficient drops the line unless the settings ask for such lines. Having no
            // weighting at all is different: it gives 1.0 and the line stays.
            if (coefficient == 0 && !nulle)
                continue;
            TLigneService l;
            l.Ressource = EntreeProfesseur(professeur);
            // Same order of sources as for the weighting, but the unnamed subject counts as
            // absent, so it does not hide a real subject further down.
            const uint32_t matiere = rel.Matiere != 0 && rel.Matiere != MatiereSansNom() ? rel.Matiere
                                     : p.Matiere != 0 && p.Matiere != MatiereSansNom()     ? p.Matiere
                                                                                           : matiereCours;
            l.Matiere = EntreeMatiere(matiere);
            l.Ponderation = ponderation;
            {
                void* hp = cadre::Handle(TableProfesseur);
                XiPositionGuard gp(hp);
                // A teacher that cannot be read goes under discipline 0. The block limits the
                // guard, so the teacher table is back in place before the line is completed.
                l.Discipline = EntreeDiscipline(XiLireArticle(hp, professeur)
                                                    ? static_cast<const TProfesseur*>(hp)->Discipline
                                                    : 0);
            }
            // Kinds are taken by numeric range, so this depends on the order of the GenreRessource
            // values between Groupe and Partie.
            for (const auto& [g, r] : p.Eleves)
                if (g >= GenreRessource::Groupe && g <= GenreRessource::Partie)
                    AjouterTrie(l.Ressources, EntreeRessource(g, r));
            l.Alternance = alternance;
            l.Modalite = modalite;
            l.Cours = cours;
            l.Base = NumeroBaseCourante;
            l.Duree = prorata;
            l.DureePonderee = AppliquerPonderation(TypeDuree{prorata}, coefficient).Valeur;
            // What the weighting adds: a duration of 2 weighted to 3 gives 1, and weighted to 1
            // gives -1.
            l.Ecart = l.DureePonderee - l.Duree;
            // Ranks are not known yet, so lines are merged on dictionary entries, course and base.
            insertion.Cumuler(l);
        }
    }
}

// The detail lines of every open base, each one of a key already there added to that line.
void LignesDesBasesOuvertes(std::vector<TLigneService>& lignes, void (*details)(TInsertion& insertion))
{
    // A single insertion serves all bases. It can also meet lines that were in the vector before
    // the call, which is why the calculation empties the vector first.
    TInsertion insertion(lignes);
    for (int32_t base : BasesOuvertesServices()) {
        // Entries, courses and settings are read for the current base, so the switch must come
        // before `details`; the guard ends it at each turn.
        BaseCouranteGuard garde(base);
        details(insertion);
    }
}

// Works in stages that must keep their order: details of all bases, ranks, total lines, overall
// totals, then the disciplines added by the forecast structures. Each stage reads what the one
// before has written.
void CalculerServicesProfesseurs()
{
    TEtat& etat = Etat();
    TDictionnairesServices& d = DictionnairesServices();
    const uint8_t niveau = ReglagesServices().NiveauDetailProfesseur;
    LignesDesBasesOuvertes(etat.Lignes, DetailsProfesseursDeLaBase);
    // Sorted only now, because an entry added by the last base can shift the rank of all the
    // others.
    d.Disciplines.Classer();
    d.Professeurs.Classer();
    d.Ressources.Classer();
    d.Matieres.Classer();
    for (TLigneService& l : etat.Lignes) {
        // Level 4 shows the details. The total lines appear from lower levels: disciplines always,
        // teachers above 1, subjects above 2. Hidden lines are still computed, so the level can
        // change what is seen but not the totals.
        l.Visible = niveau == 4;
        l.RangDiscipline = d.Disciplines.Rang(l.Discipline);
        l.RangPrincipal = l.RangSecondaire = d.Professeurs.Rang(l.Ressource);
        l.RangMatiere = d.Matieres.Rang(l.Matiere);
        // Entry numbers become ranks, and must be sorted again since the two orders differ:
        // entries {1, 2} with ranks 9 and 4 give {4, 9}.
        std::vector<uint32_t> rangs;
        rangs.reserve(l.Ressources.size());
        for (uint32_t e : l.Ressources)
            rangs.push_back(d.Ressources.Rang(e));
        std::sort(rangs.begin(), rangs.end());
        l.Ressources = std::move(rangs);
    }
    // Totals: each teacher's quota and contribution once, with the first discipline met.
    struct TTravail {
        double QuotiteMoinsApport = 0, Pondere = 0;
    };
    // Keyed by discipline rank then teacher rank, so the teachers of one discipline lie side by
    // side for the totals below.
    std::map<std::pair<uint32_t, uint32_t>, TTravail> travail;
    std::map<uint32_t, bool> professeurVu;
    // Built after the ranks are written, because they are part of the key.
    TInsertion insertion(etat.Lignes);
    const size_t nombreDetails = etat.Lignes.size();
    // At most three total lines a detail line, and the empty discipline lines: no line moves below.
    etat.Lignes.reserve(4 * nombreDetails + d.Disciplines.Nombre() + 16);
    for (size_t i = 0; i < nombreDetails; ++i) {
        const TLigneService& detail = etat.Lignes[i];
        const TEntreeProfesseur* prof = d.Professeurs.Article(detail.Ressource);
        double q = 0, a = 0;
        // The quota and contribution belong to the teacher, not to each course. They enter the
        // sums with the teacher's first detail line only; q and a stay 0 for the next ones.
        const bool premiere = !professeurVu[detail.RangPrincipal];
        if (premiere && prof != nullptr) {
            professeurVu[detail.RangPrincipal] = true;
            q = prof->QuotiteService;
            a = prof->Apport;
        }
        bool cree = false;
        // Discipline line.
        TLigneService ld;
        // Teacher, subject and resources are left unset, so all details of a discipline fall on
        // the same key.
        ld.RangDiscipline = detail.RangDiscipline;
        ld.Discipline = detail.Discipline;
        ld.Visible = true;
        ld.Quotite = q;
        ld.Apport = a;
        Ajouter(ld, detail);
        uint32_t n = insertion.Inserer(ld, cree);
        // When the line existed, `ld` was not moved and still holds the figures to add. When it is
        // new, it already has them, quota included.
        if (!cree) {
            TLigneService& e = etat.Lignes[n - 1];
            Ajouter(e, ld);
            e.Quotite += q;
            e.Apport += a;
        }
        // Teacher line.
        TLigneService lp;
        lp.RangDiscipline = detail.RangDiscipline;
        lp.Discipline = detail.Discipline;
        lp.RangPrincipal = detail.RangPrincipal;
        lp.RangSecondaire = detail.RangSecondaire;
        lp.Ressource = detail.Ressource;
        // The line exists at every level, and only its visibility depends on the setting.
        lp.Visible = niveau > 1;
        lp.Quotite = q;
        lp.Apport = a;
        Ajouter(lp, detail);
        n = insertion.Inserer(lp, cree);
        {
            TLigneService& e = etat.Lignes[n - 1];
            if (!cree) {
                Ajouter(e, lp);
                e.Quotite += q;
                e.Apport += a;
            }
            // Set afresh from the running sums, not accumulated. With a quota of 18 and a
            // contribution of 2, a weighted duration of 15 gives nothing, and once it reaches 17
            // the field becomes 1.
            if (e.DureePonderee + e.Apport > e.Quotite)
                e.HeuresEnPlus = e.DureePonderee + e.Apport - e.Quotite;
        }
        // The teacher's row of the work table, under the discipline of the first line met.
        const auto cleTravail = std::make_pair(detail.RangDiscipline, detail.RangPrincipal);
        // The row holds what remains to be taught: a quota of 18 less a contribution of 2 gives
        // 16.
        if (premiere)
            travail[cleTravail].QuotiteMoinsApport = q - a;
        // Searched without creating, so a teacher's lines under another discipline than the first
        // do not make a second row there.
        if (auto it = travail.find(cleTravail); it != travail.end())
            it->second.Pondere += detail.DureePonderee;
        // Subject line.
        TLigneService lm = detail;
        // With course and base at 0, the lines of one teacher, subject and set of resources are
        // merged across courses and bases.
        lm.Cours = 0;
        lm.Base = 0;
        lm.Ecart = detail.Ecart;
        lm.Visible = niveau > 2;
        lm.Alternance = 0;
        n = insertion.Inserer(lm, cree);
        if (!cree)
            Ajouter(etat.Lignes[n - 1], lm);
    }
    TTotauxServices& totaux = TotauxServices();
    for (TLigneService& l : etat.Lignes) {
        // Only discipline lines go on. They already hold the sum of their details, so adding
        // teacher or subject lines would count the same hours again.
        if (l.RangSecondaire != 0)
            continue;
        // Starts at the first teacher row of the discipline and stops when the discipline rank
        // changes.
        for (auto it = travail.lower_bound({l.RangDiscipline, 0});
             it != travail.end() && it->first.first == l.RangDiscipline; ++it) {
            const double qa = it->second.QuotiteMoinsApport, w = it->second.Pondere;
            // Surplus and shortage are kept apart and do not cancel out. One teacher 2 above and
            // another 3 below give 2 in HeuresEnPlus and -3 in HeuresEnMoins, which is held as a
            // negative number.
            if (w >= qa) {
                l.HeuresEnPlus += w - qa;
                totaux.HeuresEnPlus += w - qa;
            } else {
                l.HeuresEnMoins -= qa - w;
                totaux.HeuresEnMoins -= qa - w;
            }
        }
        totaux.Duree += l.Duree;
        totaux.DureeComplementaire += l.DureeComplementaire;
        totaux.Quotite += l.Quotite;
        totaux.Apport += l.Apport;
        totaux.Ecart += l.Ecart;
    }
    // Disciplines without teachers held by the forecast structures.
    const auto& postes = CrochetsDesServicesAffiches().PourChaquePosteStructurePRV;
    // The hook is optional; without it no discipline is added.
    if (postes) {
        std::vector<uint32_t> entrees;
        // All entries are gathered before sorting, since a rank read halfway could be shifted by
        // the next new entry.
        postes([&](uint32_t discipline) { entrees.push_back(EntreeDiscipline(discipline)); });
        d.Disciplines.Classer();
        for (uint32_t e : entrees) {
            TLigneService l;
            l.Discipline = e;
            l.RangDiscipline = d.Disciplines.Rang(e);
            l.Visible = true;
            bool cree = false;
            insertion.Inserer(l, cree);
        }
    }
    // The second sort may have moved existing disciplines: one that held rank 1 takes rank 2 if a
    // new code comes before it. Every line is therefore ranked again.
    for (TLigneService& l : etat.Lignes)
        l.RangDiscipline = d.Disciplines.Rang(l.Discipline);
}

// ---- Class display ---------------------------------------------------------------------------------------

void DetailsClassesDeLaBase(TInsertion& insertion)
{
    TCours* c = TableCoursCourante();
    void* relations = cadre::Handle(TableRelationCoursRessource);
    void* parties = cadre::Handle(TablePartieDeClasse);
    if (c == nullptr || relations == nullptr)
        return;
    XiPositionGuard gardeCours(c);
    XiPositionGuard gardeRelations(relations);
    for (uint32_t cours : CoursAComptabiliser()) {
        if (!XiLireArticle(c, cours))
            continue;
        const uint32_t matiereCours = c->Matiere, ponderationCours = c->Ponderation, modalite = c->Modalite,
                       alternanceCours = c->Alternance;
        const double duree = DureeCoursCourante();
        const TRessourcesCours ressources = RessourcesDuCoursCourant();
        // Which teacher serves which resource.
        std::vector<std::pair<uint32_t, TPartProfesseur>> parts;
        // The share of each teacher is worked out once per course, before the resources are
        // walked, because each resource is compared with all of them.
        for (const auto& [genre, r] : ressources.Toutes)
            if (genre == GenreRessource::Professeur)
                parts.emplace_back(r, PartDuProfesseurAuCours(cours, r, TypeDomaineHebdomadaire::Toutes()));
        for (const auto& [genre, ressource] : ressources.Toutes) {
            // Groups give no line of their own in this display; they can only appear among the
            // resources that accompany the line.
            if (genre != GenreRessource::Classe && genre != GenreRessource::Partie)
                continue;
            TLigneService l;
            l.RangDiscipline = 1;
            l.Ressource = EntreeRessource(genre, ressource);
            if (genre == GenreRessource::Partie) {
                // Ties the part to its class, which gives the line its main rank later on. For a
                // class, the two entries are the same.
                l.Classe = EntreeRessource(GenreRessource::Classe, ClasseDePartie(ressource));
                XiPositionGuard gp(parties);
                if (parties != nullptr && XiLireArticle(parties, ressource))
                    l.LigneDePartie = static_cast<const TPartieDeClasse*>(parties)->HorsEnseignement != 0;
            } else {
                l.Classe = l.Ressource;
            }
            // The course's values serve as defaults, and each is replaced only if the relation
            // carries its own.
            uint32_t matiere = matiereCours, ponderation = ponderationCours, alternance = alternanceCours;
            // Without a relation the line is still made, with a duration of 0.
            double prorata = 0;
            if (XiLireArticle(c, cours) && ChercherRelationRessourceDuCours(cours, genre, ressource)) {
                const TRelationCoursRessource* rel = RelationCoursRessourceCourante();
                if (rel->Matiere != 0 && rel->Matiere != MatiereSansNom())
                    matiere = rel->Matiere;
                if (rel->Ponderation != 0)
                    ponderation = rel->Ponderation;
                if (rel->Alternance != 0)
                    alternance = rel->Alternance;
                prorata = DureeProrataSemaines(genre, TypeDuree{duree}, rel->DomaineRelation, InfosBase().SemainesAnnee)
                              .Valeur;
            }
            bool avecPart = false;
            for (const auto& [prof, p] : parts)
                for (const auto& e : p.Eleves)
                    if (e.first == genre && e.second == ressource) {
                        // Only the first teacher found with this resource may replace the subject;
                        // the following ones are just added to the list of teachers.
                        if (!avecPart && p.Matiere != 0 && p.Matiere != MatiereSansNom())
                            matiere = p.Matiere;
                        avecPart = true;
                        AjouterTrie(l.Ressources, EntreeProfesseur(prof));
                    }
            // When no teacher's share names this resource, all the teachers of the course are
            // listed. With teachers A and B and only A having the class in its share, the line
            // shows A alone.
            if (!avecPart)
                for (const auto& [prof, p] : parts)
                    AjouterTrie(l.Ressources, EntreeProfesseur(prof));
            l.Matiere = EntreeMatiere(matiere);
            l.Modalite = modalite;
            l.Ponderation = ponderation;
            l.Cours = cours;
            l.Alternance = alternance;
            l.Base = NumeroBaseCourante;
            l.Duree = prorata;
            l.DureePonderee =
                AppliquerPonderation(TypeDuree{prorata}, ponderation != 0 ? CoefficientPonderation(ponderation) : 1.0)
                    .Valeur;
            // Records what else takes part in the course, by kind, leaving the line's own resource
            // out. The size test keeps a kind beyond the array from being used as an index.
            for (const auto& [g, r] : ressources.Toutes)
                if (!(g == genre && r == ressource) && g < l.CoursAvec.size())
                    AjouterTrie(l.CoursAvec[g], r);
            // If a line of the same key exists, only durations are added, and its own list of
            // accompanying resources stays.
            insertion.Cumuler(l);
        }
    }
}

// Follows the same stages as the teacher display, with class and part in place of discipline and
// teacher. All lines share discipline rank 1, so the discipline dictionary needs no sorting here.
void CalculerServicesClasses()
{
    TEtat& etat = Etat();
    TDictionnairesServices& d = DictionnairesServices();
    const uint8_t niveau = ReglagesServices().NiveauDetailClasse;
    LignesDesBasesOuvertes(etat.Lignes, DetailsClassesDeLaBase);
    d.Professeurs.Classer();
    d.Ressources.Classer();
    d.Matieres.Classer();
    for (TLigneService& l : etat.Lignes) {
        l.RangDiscipline = 1;
        // Details show at level 3 and subject lines above level 1. Class and part totals are
        // visible at every level.
        l.Visible = niveau == 3;
        // The main rank is that of the class even for a part, which keeps a part's lines beside
        // those of its class.
        l.RangPrincipal = d.Ressources.Rang(l.Classe);
        l.RangSecondaire = d.Ressources.Rang(l.Ressource);
        l.RangMatiere = d.Matieres.Rang(l.Matiere);
        std::vector<uint32_t> rangs;
        for (uint32_t e : l.Ressources)
            rangs.push_back(d.Professeurs.Rang(e));
        // Sorted again because the ranks need not follow the order of the entry numbers.
        std::sort(rangs.begin(), rangs.end());
        l.Ressources = std::move(rangs);
    }
    TInsertion insertion(etat.Lignes);
    const size_t nombreDetails = etat.Lignes.size();
    // At most three total lines a detail line: no line moves below.
    etat.Lignes.reserve(4 * nombreDetails + 16);
    for (size_t i = 0; i < nombreDetails; ++i) {
        const TLigneService& detail = etat.Lignes[i];
        const bool horsEnseignement = detail.LigneDePartie;
        // Builds a total line from the current detail and merges it. The two arguments choose the
        // level: the class itself, or one of its parts.
        const auto totaliser = [&](uint32_t rangSecondaire, uint32_t ressource) {
            TLigneService l;
            l.RangDiscipline = 1;
            l.RangPrincipal = detail.RangPrincipal;
            l.RangSecondaire = rangSecondaire;
            l.Ressource = ressource;
            l.Classe = detail.Classe;
            l.Visible = true;
            // A part outside teaching adds nothing to the plain durations, yet its weighted
            // duration is still counted just below.
            if (!horsEnseignement) {
                l.Duree = detail.Duree;
                l.DureeComplementaire = detail.DureeComplementaire;
            }
            l.DureePonderee = detail.DureePonderee;
            insertion.Cumuler(l);
        };
        // A class total has the class's rank in both places. A detail of part rank 5 in class rank
        // 4 feeds line (4, 4) here and line (4, 5) just after.
        totaliser(detail.RangPrincipal, detail.Classe);
        const TEntreeRessource* r = d.Ressources.Article(detail.Ressource);
        if (r != nullptr && r->Genre == GenreRessource::Partie)
            totaliser(detail.RangSecondaire, detail.Ressource);
        TLigneService lm = detail;
        lm.Cours = 0;
        lm.Base = 0;
        lm.Alternance = 0;
        // This line gathers several courses, so the companions of a single one would be
        // misleading.
        for (auto& g : lm.CoursAvec)
            g.clear();
        lm.Visible = niveau > 1;
        insertion.Cumuler(lm);
    }
}

} // namespace services_affiches
namespace sa = services_affiches;

// Built on first use and shared by the whole program: changing the settings through this reference
// affects the next calculation, not the lines already made.
TReglagesServices& ReglagesServices()
{
    static TReglagesServices reglages;
    return reglages;
}

TDictionnairesServices& DictionnairesServices()
{
    static TDictionnairesServices d;
    return d;
}

// The calculation resets this object at its start and fills it in the teacher display only; after
// a class display it holds its initial values.
TTotauxServices& TotauxServices()
{
    static TTotauxServices t;
    return t;
}

CrochetsServicesAffiches& CrochetsDesServicesAffiches()
{
    static CrochetsServicesAffiches c;
    return c;
}

// Builds a comparison key from a text cut to `largeur` characters, so two longer texts with the
// same beginning share a dictionary entry. `largeur` may not exceed 255, because the buffer holds
// one length byte and the characters.
std::string CleTexteServices(const std::string& utf8, size_t largeur)
{
    // Converted before cutting: in this encoding a character is one byte, so the cut cannot split
    // one.
    std::string w = Utf8VersWindows1252(utf8);
    if (w.size() > largeur)
        w.resize(largeur);
    uint8_t chaine[256] = {};
    // The length goes first, followed by the characters and zeros. \"ab\" with a width of 8 gives
    // 2, 'a', 'b' and six zeros.
    chaine[0] = uint8_t(w.size());
    std::copy(w.begin(), w.end(), chaine + 1);
    GrandVecteur<uint8_t> cle;
    AjouterCleDeTri(ComparerChainesCourtes, chaine, uint32_t(largeur + 1), cle);
    return std::string(cle.begin(), cle.end());
}

// The class name leads the key, so a class and its parts share the same beginning. The kind
// separates a class from a part or group that bears the same name.
std::string CleRessourceServices(const std::string& nomClasse, uint8_t genre, const std::string& nom)
{
    GrandVecteur<uint8_t> g;
    AjouterCleDeTri(ComparerOctet, &genre, 1, g);
    return CleTexteServices(nomClasse, 46) + std::string(g.begin(), g.end()) + CleTexteServices(nom, 46);
}

std::string CleMatiereServices(const std::string& libelle, const std::string& code)
{
    return CleTexteServices(libelle, 30) + CleTexteServices(code, 6);
}

void CreerTableServices()
{
    sa::TEtat& etat = sa::Etat();
    LibererTableServices();
    etat.Lignes.reserve(256);
}

// Forgets the lines with everything that holds their numbers: order, current line, unfolded and
// selected lists. The GEP lines and the dictionaries are not touched.
void LibererTableServices()
{
    sa::TEtat& etat = sa::Etat();
    etat.Lignes.clear();
    etat.Ordre.clear();
    etat.Courante = 0;
    etat.DuCours.clear();
    etat.Depliees[0].clear();
    etat.Depliees[1].clear();
    etat.Selectionnes.clear();
}

// The remembered entries go with the dictionaries, because they are numbers in them and would
// otherwise point to entries that are gone.
void CreerDictionnairesServices()
{
    sa::Vues().Vider();
    TDictionnairesServices& d = DictionnairesServices();
    d.Disciplines.Vider();
    d.Professeurs.Vider();
    d.Ressources.Vider();
    d.Matieres.Vider();
}

// Recomputes everything for the chosen display and ends with the sort, which needs the final ranks
// and visibility.
void CalculerServicesSansPatience()
{
    sa::TEtat& etat = sa::Etat();
    etat.Lignes.clear();
    etat.Courante = 0;
    TotauxServices() = {};
    // The dictionaries keep their entries but the memory is emptied, so each record is read again
    // and its entry gets the present values.
    sa::Vues().Vider();
    if (ReglagesServices().Affichage == AffichageServices::Classe)
        sa::CalculerServicesClasses();
    else
        sa::CalculerServicesProfesseurs();
    TrierLignesServices();
}

void CalculerServices()
{
    ExecuterSousPatience(TraduireCle("WinServiCalculServicesEnCours"), CalculerServicesSansPatience);
}

void TrierLignesServices()
{
    sa::TEtat& etat = sa::Etat();
    etat.Ordre.resize(etat.Lignes.size());
    for (uint32_t i = 0; i < etat.Ordre.size(); ++i)
        etat.Ordre[i] = i + 1;
    std::stable_sort(etat.Ordre.begin(), etat.Ordre.end(), [&](uint32_t a, uint32_t b) {
        return sa::AvantDansIndex1(etat.Lignes[a - 1], etat.Lignes[b - 1]);
    });
}

// An unknown number is ignored. Visibility is the first sort criterion, so the order stays as it
// was until TrierLignesServices runs again.
void ModifierVisibiliteLigneService(uint32_t numero, bool visible)
{
    if (TLigneService* l = LigneService(numero))
        l->Visible = visible;
}

uint32_t NombreLignesServicesVisibles()
{
    const sa::TEtat& etat = sa::Etat();
    return uint32_t(std::count_if(etat.Lignes.begin(), etat.Lignes.end(), [](const TLigneService& l) { return l.Visible; }));
}

uint32_t NombreLignesServices() { return uint32_t(sa::Etat().Lignes.size()); }

// Goes through the lines by record number, not in display order, making each one current. A
// nonzero answer stops the walk and is returned; otherwise the result is 0.
int32_t PourChaqueLigneService(const std::function<int32_t()>& routine)
{
    sa::TEtat& etat = sa::Etat();
    const uint32_t avant = etat.Courante;
    int32_t reponse = 0;
    for (uint32_t i = 1; i <= etat.Lignes.size() && reponse == 0; ++i) {
        etat.Courante = i;
        reponse = routine();
    }
    // The routine may have changed the current line; whatever it did, the one from before the walk
    // returns.
    etat.Courante = avant;
    return reponse;
}

// Adds the current line if it belongs to the current course. Lines of another base are refused, as
// the same number there is another course. It returns 0 so that a walk by PourChaqueLigneService
// goes on.
int32_t AjouterLigneDuCoursCourant(std::vector<uint32_t>& liste)
{
    const TLigneService* l = LigneServiceCourante();
    TCours* c = TableCoursCourante();
    if (l != nullptr && c != nullptr && l->Cours != 0 && l->Base == NumeroBaseCourante &&
        l->Cours == XiNumeroCourant(c))
        sa::AjouterTrie(liste, sa::Etat().Courante);
    return 0;
}

// Copies the current teacher's title to its entry, so that teacher must be current and read
// beforehand. Only an entry last filled from this base matches.
void MettreAJourProfesseurDictionnaire()
{
    void* h = cadre::Handle(TableProfesseur);
    if (h == nullptr)
        return;
    const uint32_t professeur = XiNumeroCourant(h);
    if (professeur == 0)
        return;
    const auto* p = static_cast<const TProfesseur*>(h);
    // Found by record, not by name: the name may be what changed.
    for (TEntreeProfesseur& e : DictionnairesServices().Professeurs.Entrees())
        if (e.Professeur == professeur && e.Base == NumeroBaseCourante)
            e.Civilite = p->Civilite;
}

uint32_t& NumeroLigneServiceCourante() { return sa::Etat().Courante; }

// The address holds only until lines are added or cleared. Keep the record number for anything
// longer.
TLigneService* LigneService(uint32_t numero)
{
    sa::TEtat& etat = sa::Etat();
    return numero >= 1 && numero <= etat.Lignes.size() ? &etat.Lignes[numero - 1] : nullptr;
}

TLigneService* LigneServiceCourante() { return LigneService(sa::Etat().Courante); }

uint32_t LigneServiceDAffichage(uint32_t n)
{
    const sa::TEtat& etat = sa::Etat();
    return n >= 1 && n <= etat.Ordre.size() ? etat.Ordre[n - 1] : 0;
}

std::vector<uint32_t>& LignesDuCoursCourant() { return sa::Etat().DuCours; }

// Only 0 selects the first list; any other number selects the second, so no value goes past the
// array.
std::vector<uint32_t>& LignesDepliees(int32_t liste) { return sa::Etat().Depliees[liste == 0 ? 0 : 1]; }

std::vector<uint32_t>& ListeServicesSelectionnes() { return sa::Etat().Selectionnes; }

// Total lines and lines of other bases are skipped. A son is replaced by its father, and
// duplicates go at the end: lines on sons 6 and 7 of course 5 give {5}.
std::vector<uint32_t> CoursDesServicesSelectionnes()
{
    std::vector<uint32_t> cours;
    for (uint32_t n : ListeServicesSelectionnes()) {
        const TLigneService* l = LigneService(n);
        TCours c{};
        if (l == nullptr || l->Cours == 0 || l->Base != NumeroBaseCourante || !LireCours(l->Cours, c))
            continue;
        cours.push_back(c.Parente == ParenteCours::Fils ? c.CoursPere : l->Cours);
    }
    std::sort(cours.begin(), cours.end());
    cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
    return cours;
}

// Hands the whole list over in one call, even when it is empty. Nothing happens in consultation
// mode.
void ExtraireCoursDesServicesSelectionnes()
{
    if (!cadre::ModeConsultation())
        FixerExtractionCoursSelon(CoursDesServicesSelectionnes());
}

void EnleverCoursDesServicesSelectionnes()
{
    if (cadre::ModeConsultation())
        return;
    // The list is a copy made before the loop, so changing the extraction cannot disturb it.
    // Courses not extracted are left alone.
    for (uint32_t cours : CoursDesServicesSelectionnes())
        if (CoursExtrait(cours))
            ExtraireCours(cours, false);
}

// ---- GEP ----------------------------------------------------------------------------------------------------

void CreerTableServicesGEP()
{
    LibererTableServicesGEP();
}

void LibererTableServicesGEP()
{
    sa::Etat().LignesGEP.clear();
    sa::Etat().LigneGEPDeCours.clear();
}

const std::vector<TLigneServiceGEP>& LignesServicesGEP() { return sa::Etat().LignesGEP; }

uint32_t LigneGEPDuCours(uint32_t cours)
{
    const auto& m = sa::Etat().LigneGEPDeCours;
    const auto it = m.find(cours);
    return it == m.end() ? 0 : it->second;
}

// Adds each suitable course to the GEP line of its teacher, subject, modality, resource and course
// kind. The function hooks in `gep` are optional, but without MatiereGEP no course gets a line.
// Lines already present are added to, so call CreerTableServicesGEP first for a fresh result.
void RemplirServicesGEP(const TGEPServices& gep)
{
    sa::TEtat& etat = sa::Etat();
    TCours* c = TableCoursCourante();
    void* relations = cadre::Handle(TableRelationCoursRessource);
    if (c == nullptr || relations == nullptr)
        return;
    TypeInfosBase& infos = InfosBase();
    // The default is written to the shared base settings through the reference, so it stays after
    // this call.
    if (infos.NombreSemaines == 0)
        infos.NombreSemaines = 36;
    XiPositionGuard gardeCours(c);
    XiPositionGuard gardeRelations(relations);
    using TCleGEP = std::tuple<uint32_t, uint32_t, std::string, uint8_t, uint32_t, uint8_t>;
    // Holds the line number of each key, filled first with the lines already there so that they
    // are found again.
    std::map<TCleGEP, uint32_t> cles;
    for (uint32_t i = 0; i < etat.LignesGEP.size(); ++i) {
        const TLigneServiceGEP& l = etat.LignesGEP[i];
        cles.emplace(TCleGEP{l.Professeur, l.MatiereGEP, l.Modalite, l.Genre, l.Ressource, l.GenreCours}, i + 1);
    }
    const uint32_t n = NombreCours();
    for (uint32_t cours = 1; cours <= n; ++cours) {
        if (!XiLireArticle(c, cours) || c->Parente == ParenteCours::Pere || c->StatutCours != StatutCours::Enseignement)
            continue;
        if (gep.TesterCours && !gep.TesterCours(cours))
            continue;
        if (gep.RecalerCours) {
            gep.RecalerCours(cours);
            // The hook may have changed the course, so it is read again before its fields are
            // used.
            XiLireArticle(c, cours);
        }
        // Done before the remaining tests, so a course that fails one of them no longer points to
        // a line.
        etat.LigneGEPDeCours.erase(cours);
        const sa::TRessourcesCours ressources = sa::RessourcesDuCoursCourant();
        uint32_t professeur = 0, nombreProfesseurs = 0, groupe = 0, classe = 0;
        for (const auto& [genre, r] : ressources.Toutes) {
            // The count rises for every teacher but only the first is kept, because the increment
            // is inside the condition. With two teachers it reaches 2 and the course is rejected
            // below.
            if (genre == GenreRessource::Professeur && nombreProfesseurs++ == 0)
                professeur = r;
            else if (genre == GenreRessource::Groupe && groupe == 0)
                groupe = r;
            else if (genre == GenreRessource::Classe && classe == 0)
                classe = r;
        }
        if (nombreProfesseurs != 1 || (gep.TesterProfesseur && !gep.TesterProfesseur(professeur)))
            continue;
        uint32_t alternance = c->Alternance;
        // Alternation 1 can be replaced by another one given by the hook. If it remains 1, the
        // course is left out unless all courses are wanted.
        if (alternance == 1 && gep.AutreAlternance) {
            if (const uint32_t autre = gep.AutreAlternance(cours); autre != 0)
                alternance = autre;
        }
        if (alternance == 1 && !gep.TousLesCours)
            continue;
        const uint32_t matiereGEP = gep.MatiereGEP ? gep.MatiereGEP(c->Matiere) : 0;
        if (matiereGEP == 0)
            continue;
        TLigneServiceGEP l;
        l.Professeur = professeur;
        l.MatiereGEP = matiereGEP;
        // A course without a modality, or whose modality has an empty code, goes under \"CG\".
        l.Modalite = c->Modalite != 0 ? CodeModalite(c->Modalite) : std::string("CG");
        if (l.Modalite.empty())
            l.Modalite = "CG";
        // A group has priority over a class when the course has both, and a course with neither is
        // left out.
        if (groupe != 0) {
            const uint32_t composante = gep.ComposanteGroupe ? gep.ComposanteGroupe(groupe) : 0;
            // The kind tells which numbering `Ressource` uses: 2 for a component and 0 for the
            // group itself; below, 3 for a division and 1 for the class. Component 8 and group 8
            // therefore have different keys.
            l.Genre = composante != 0 ? 2 : 0;
            l.GenreRessource = GenreRessource::Groupe;
            l.Ressource = composante != 0 ? composante : groupe;
        } else if (classe != 0) {
            const uint32_t division = gep.DivisionGEP ? gep.DivisionGEP(classe) : 0;
            l.Genre = division != 0 ? 3 : 1;
            l.GenreRessource = GenreRessource::Classe;
            l.Ressource = division != 0 ? division : classe;
        } else {
            continue;
        }
        l.GenreCours = gep.GenreCours ? gep.GenreCours(cours) : 0;
        // The duration over the alternation's weeks.
        TypeDomaineHebdomadaire semaines = c->DomainePotentiel;
        // The teacher's own weeks replace the course's potential weeks when the relation is found.
        if (ChercherRelationRessourceDuCours(cours, GenreRessource::Professeur, professeur))
            semaines = RelationCoursRessourceCourante()->DomaineRelation;
        // Read again before its duration and weighting are used, in case the search moved the
        // record.
        XiLireArticle(c, cours);
        const double d =
            DureeProrataSemaines(0, TypeDuree{c->Duree * infos.DureePlace}, semaines, InfosBase().SemainesAnnee).Valeur;
        // A weighting can raise the duration but not lower it: 0.5 is brought up to 1, while 1.5
        // stays.
        const double coefficient = std::max(1.0, c->Ponderation != 0 ? CoefficientPonderation(c->Ponderation) : 1.0);
        // The number prepared is the one the line will have once it is pushed just below. For a
        // known key it is ignored and the old number is used.
        auto [it, nouvelle] = cles.try_emplace(TCleGEP{l.Professeur, l.MatiereGEP, l.Modalite, l.Genre, l.Ressource,
                                                       l.GenreCours},
                                               uint32_t(etat.LignesGEP.size() + 1));
        if (nouvelle)
            etat.LignesGEP.push_back(l);
        TLigneServiceGEP& e = etat.LignesGEP[it->second - 1];
        // New and existing lines take the same path here, so the durations are added only after
        // the push.
        e.Duree += d;
        e.DureePonderee += d * coefficient;
        if (e.GenreCours >= 1 && e.GenreCours <= 3)
            e.DureeGenres1A3 += d;
        etat.LigneGEPDeCours[cours] = it->second;
    }
    // One group total for the lines of the same subject, modality, kind and resource.
    std::map<std::tuple<uint32_t, std::string, uint8_t, uint32_t>, double> groupes;
    // Leaves teacher and course kind out of the key, and sums everything before any line is given
    // its total. Two teachers with 2 and 3 hours on the same group both get 5.
    for (const TLigneServiceGEP& l : etat.LignesGEP)
        groupes[{l.MatiereGEP, l.Modalite, l.Genre, l.Ressource}] += l.Duree;
    for (TLigneServiceGEP& l : etat.LignesGEP)
        l.TotalGroupe = groupes[{l.MatiereGEP, l.Modalite, l.Genre, l.Ressource}];
}

// Prepares the dictionaries and plugs this unit into two events: the renaming of a teacher and the
// end of a base's loading.
void InscrireServicesAffiches()
{
    VOK_UNITE_INSCRITE();
    CreerDictionnairesServices();
    CrochetsDeAffRessource().ProfesseurRenomme = [](uint32_t professeur) {
        void* h = cadre::Handle(TableProfesseur);
        if (h == nullptr)
            return;
        XiPositionGuard garde(h);
        // Makes the renamed teacher current, as the update expects, while the guard keeps the
        // caller's position.
        if (XiLireArticle(h, professeur))
            MettreAJourProfesseurDictionnaire();
    };
    // Each base opening starts the dictionaries again.
    auto& apres = CrochetsDeLOuvertureNoyau().TraitementsApresChargement;
    // The earlier treatment is wrapped in the new one and run first, so registering here does not
    // displace what others had set. It may be empty, hence the test inside.
    apres = [avant = crochets::Envelopper(apres)] {
        if (avant)
            avant();
        CreerDictionnairesServices();
    };
}
