/*
 * Divides a complex course into groups, each headed by a teacher relation when there is one, and
 * records which relations a group takes whole, which classes it shares and which it splits. The
 * constructor reads the course's relations on the weeks given; Charger then rebuilds the groups
 * from the stored entries, or RepartitionParDefaut lays them out by simple rules. Edits go through
 * the course object, which keeps the table of unspecified relations in step with the group tables.
 * Enregistrer deletes the stored entries and writes the current state. Names of parts come from a
 * later pass, which leaves the group tables as they are and fills the generated maps.
 */
#include "model/courses/WinPrecisionCoursComplexe.h"

#include "datafile/CadreTables.h"
#include "datafile/TableauIndices.h"
#include "datafile/Xi.h"
#include "framework/files/Disque.h"
#include "model/courses/PrecisionCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinSaisiePrecision.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cstddef>
#include <set>

using S = TypeDomaineHebdomadaire;
namespace G = GenreRessource;

namespace {

// Thrown as ExceptionPrecisions. Inside Charger they are caught and returned as the error text;
// thrown from an edit or a permutation they reach the caller.
const char* const MessageRessourceDeGroupe = "Une ressource d'un groupe ne peut pas être précisée directement";
const char* const MessagePermutation = "La permutation doit fournir un prof par groupe exactement";
const char* const MessageTropDeGroupes = "Une relation prof apparaît dans plus de 2 groupes de précision";
const char* const MessagePrimaire = "Saisie précision primaire ni prof ni salle";
const char* const MessageLecture = "Erreur lecture saisie précision";
const char* const MessageFormat = "FormatPrecision inconnu pour SaisiePrecision";

// Ranks of the part-naming preferences used here.
constexpr size_t NommageSuffixe = 0, NommageDemi = 1, NommageTiers = 4, NommageDeuxTiers = 5,
                 NommageDivisionDemi = 6, NommageDivisionTiers = 7, NommageDivisionDefaut = 9;

std::string Nommage(size_t rang) { return InfosBase().NommageParties[rang]; }

std::unique_ptr<TTableauIndices> TablePrecisionCoursComplexe() { return std::make_unique<TTableauIndices>(8); }

// Elements are numbered from 1 to NombreElements inclusive, hence the loop bounds.
bool ContientPrecisionCoursComplexe(const TTableauIndices& t, uint32_t v)
{
    for (int32_t i = 1; i <= t.NombreElements; ++i)
        if (t.Element(i) == v)
            return true;
    return false;
}

std::vector<uint32_t> Elements(const TTableauIndices& t)
{
    // A copy, so that a caller such as Garder can remove elements from the table while it walks
    // the list.
    std::vector<uint32_t> v;
    for (int32_t i = 1; i <= t.NombreElements; ++i)
        v.push_back(t.Element(i));
    return v;
}

uint8_t Genre(uint32_t relation) { return GenreRessourceDeRelation(relation); }
uint32_t Ressource(uint32_t relation) { return RessourceDeRelation(relation); }

// The class of a class or class part relation.
uint32_t ClasseDeRelation(uint32_t relation)
{
    // A genre other than Partie gives back its own resource number, so the result is a class only
    // when the relation is for a class or a part.
    const uint8_t g = Genre(relation);
    const uint32_t r = Ressource(relation);
    return g == G::Partie ? ClasseDePartie(r) : r;
}

std::string Minuscules(std::string s)
{
    // Works byte by byte, so the bytes of a multi-byte UTF-8 character are not folded as one
    // letter. The cast matters because tolower is undefined for a negative char.
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Adds the text unless an equal one (case ignored) is there.
void AjouterSansRepetition(std::vector<std::string>& liste, const std::string& texte)
{
    // The first spelling met is the one kept: "Ang" followed by "ANG" leaves one entry, "Ang". The
    // generators compare the size of such a list with the number of groups to learn whether the
    // texts tell the groups apart.
    const std::string m = Minuscules(texte);
    for (const std::string& t : liste)
        if (Minuscules(t) == m)
            return;
    liste.push_back(texte);
}

} // namespace

// ---- TGroupeDePrecision ---------------------------------------------------------------------------

TGroupeDePrecision::TGroupeDePrecision(TPrecisionsCoursComplexe* proprietaire)
    : PrecisionsCours(proprietaire), Membres(TablePrecisionCoursComplexe()), ClassesPartagees(TablePrecisionCoursComplexe()), ClassesScindees(TablePrecisionCoursComplexe())
{
}

TGroupeDePrecision::~TGroupeDePrecision() = default;

// The teacher and the name of the group stay, so a group can be refilled without being built
// again. The course's unspecified table is not updated here; the caller sees to it.
void TGroupeDePrecision::ViderGroupe()
{
    Membres->Vider();
    ClassesPartagees->Vider();
    ClassesScindees->Vider();
    ReinitialiserGenere();
}

// The two maps hold positions in TypePartiesGenerees, so they must be emptied together with it or
// they would point at entries that are gone.
void TGroupeDePrecision::ReinitialiserGenere()
{
    TexteGenere.clear();
    GroupeTrouve = 0;
    TypePartiesGenerees.clear();
    PartiesPartagees.clear();
    PartiesScindees.clear();
}

// Compares counts, not keys: two shared classes with two entries in PartiesPartagees pass, two
// classes with one entry fail.
bool TGroupeDePrecision::Coherent() const
{
    return int32_t(PartiesPartagees.size()) == ClassesPartagees->NombreElements &&
           int32_t(PartiesScindees.size()) == ClassesScindees->NombreElements;
}

// Compares genre and resource instead of the relation number, because the components of a stored
// group are known only by those two values.
bool TGroupeDePrecision::ContientRelation(uint8_t genre, uint32_t ressource, const TTableauIndices& table) const
{
    for (int32_t i = 1; i <= table.NombreElements; ++i)
        if (Genre(table.Element(i)) == genre && Ressource(table.Element(i)) == ressource)
            return true;
    return false;
}

// Gives the group's subject when it is enough to tell the group from those of other teachers, else
// 0. With subjects 12, 12 and 30, the first two groups get 0 and the third gets 30.
uint32_t TGroupeDePrecision::MatiereExclusive(uint8_t mode) const
{
    if (mode >= 2 && mode <= 4)
        return 0;
    const auto trouvee = PrecisionsCours->Matieres.find(RelationProfesseur);
    const uint32_t matiere = trouvee == PrecisionsCours->Matieres.end() ? 0 : trouvee->second;
    // A group headed by the same teacher relation is no rival; a lone teacher heads two groups,
    // and these necessarily have the same subject.
    for (const auto& g : PrecisionsCours->Groupes)
        if (g.get() != this && g->RelationProfesseur != RelationProfesseur) {
            const auto autre = PrecisionsCours->Matieres.find(g->RelationProfesseur);
            if (autre != PrecisionsCours->Matieres.end() && autre->second == matiere)
                return 0;
        }
    return matiere;
}

// The sign of the code picks the map: -1, -2 and -3 are pieces of a split class, while 0 or a
// subject number is a part of a shared class. The division name is looked up here, so
// NommerDivision has to run first; without it the text is empty.
void TGroupeDePrecision::AjouterPartieGeneree(uint32_t relation, int64_t code, bool court)
{
    const uint32_t classe = ClasseDeRelation(relation);
    const auto division = PrecisionsCours->NomsDivision.find(relation);
    TPartieGeneree p;
    p.Classe = classe;
    p.Code = code;
    p.Nom = TUtilPrecisions::NomPartieGeneree(
        classe, code, division == PrecisionsCours->NomsDivision.end() ? std::string() : division->second, court);
    // The position is stored complemented, and must be taken before the push_back: the first part
    // gets 4294967295, the second 4294967294. The same maps receive part numbers from
    // ChercherGroupe, and counting down from the top keeps the two kinds apart; applying ~ again
    // gives the position back.
    const uint32_t indice = ~uint32_t(TypePartiesGenerees.size());
    TypePartiesGenerees.push_back(std::move(p));
    if (code == -1 || code == -2 || code == -3)
        PartiesScindees[relation] = indice;
    else
        PartiesPartagees[relation] = indice;
}

// The part goes to the shared map whatever the code, and an earlier entry for the same relation is
// replaced. No division text is passed, so a code of 0 yields a name without one.
void TGroupeDePrecision::AjouterPartieImposee(uint32_t relation, uint32_t reference, int64_t code)
{
    TPartieGeneree p;
    p.Classe = ClasseDeRelation(relation);
    p.Reference = reference;
    p.Code = code;
    p.Nom = TUtilPrecisions::NomPartieGeneree(p.Classe, code, std::string(), false);
    // Computed before the push_back below, while size() is still the position the new part will
    // take.
    PartiesPartagees[relation] = ~uint32_t(TypePartiesGenerees.size());
    TypePartiesGenerees.push_back(std::move(p));
}

// Looks for a stored group of the same name whose components agree with this group in both
// directions. A name alone is not enough, since a group with other classes may bear it;
// GroupeTrouve stays 0 unless all the tests pass.
void TGroupeDePrecision::ChercherGroupe()
{
    GroupeTrouve = 0;
    if (NomDuGroupe.empty() || !groupes::ChercherGroupeDeNom(NomDuGroupe))
        return;
    const uint32_t groupe = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    std::vector<std::pair<uint8_t, uint32_t>> composantes;
    ParcourirComposantesDuGroupe(
        groupe,
        [&](const TVisiteRessource& v) {
            composantes.emplace_back(v.Genre, v.Ressource);
            return false;
        },
        nullptr);
    auto estComposante = [&](uint8_t genre, uint32_t ressource) {
        return std::find(composantes.begin(), composantes.end(), std::make_pair(genre, ressource)) != composantes.end();
    };
    // First direction: what the stored group contains must be accounted for here. A class has to
    // be a whole member; a part has to be a member itself or come from a class this group shares
    // or splits.
    for (const auto& [genre, ressource] : composantes) {
        if (genre == G::Classe && !ContientRelation(G::Classe, ressource, *Membres))
            return;
        if (genre == G::Partie && !ContientRelation(G::Partie, ressource, *Membres)) {
            const uint32_t classe = ClasseDePartie(ressource);
            // The origin of the partition decides which table must hold the class: 2 and 4 call
            // for a split class, other values for a shared one.
            const uint8_t sorte = GenerationPartition(PartitionDePartie(ressource));
            const bool scindee = sorte == 2 || sorte == 4;
            if (!ContientRelation(G::Classe, classe, scindee ? *ClassesScindees : *ClassesPartagees))
                return;
        }
    }
    // Second direction: a class or part taken whole here must be a component of the stored group.
    // Members of other genres are not compared.
    for (uint32_t m : Elements(*Membres)) {
        const uint8_t genre = Genre(m);
        if ((genre == G::Classe || genre == G::Partie) && !estComposante(genre, Ressource(m)))
            return;
    }
    // A shared or split class must have exactly one part in the stored group. With none there is
    // nothing to attach, and with two the choice would be ambiguous, so both end the search.
    auto uniquePartie = [&](const TTableauIndices& classes, std::map<uint32_t, uint32_t>& parties) {
        for (uint32_t c : Elements(classes)) {
            uint32_t partie = 0;
            int32_t nombre = 0;
            for (const auto& [genre, ressource] : composantes)
                if (genre == G::Partie && ClasseDePartie(ressource) == Ressource(c)) {
                    partie = ressource;
                    ++nombre;
                }
            if (nombre != 1)
                return false;
            parties[c] = partie;
        }
        return true;
    };
    if (!uniquePartie(*ClassesPartagees, PartiesPartagees) || !uniquePartie(*ClassesScindees, PartiesScindees))
        return;
    // Set last, so a nonzero value means that a part was found for each shared and each split
    // class.
    GroupeTrouve = groupe;
}

// ---- TPrecisionsCoursComplexe -----------------------------------------------------------------------

TPrecisionsCoursComplexe::TPrecisionsCoursComplexe(uint32_t cours, std::unique_ptr<std::map<uint32_t, int32_t>> exclues,
                                                   const S& semaines)
    : CoursComplexe(cours), Exclues(std::move(exclues)), SemainesLues(semaines), NonPrecisees(TablePrecisionCoursComplexe())
{
    // One list per genre, indexed by the genre value itself.
    std::vector<uint32_t> parGenre[5];
    LireRelations(parGenre);
    std::vector<uint32_t> professeurs;
    // An excluded teacher gets neither a subject nor a group; it waits among the unspecified
    // relations.
    for (uint32_t r : parGenre[G::Professeur])
        if (!EstExclue(r)) {
            Matieres[r] = MatiereDeProfesseur(r);
            professeurs.push_back(r);
        } else
            NonPrecisees->AjouterTrie(r);
    // Sorted by relation number, so the order of the groups does not depend on the order in which
    // the relations are walked.
    std::sort(professeurs.begin(), professeurs.end());
    // There are at least two groups, since a division into one would divide nothing. Three
    // teachers give three groups; one teacher gives two groups that he heads both; none gives two
    // groups with relation 0.
    const size_t nombre = std::max<size_t>(professeurs.size(), 2);
    for (size_t i = 0; i < nombre; ++i) {
        auto g = std::make_unique<TGroupeDePrecision>(this);
        if (i < professeurs.size()) {
            g->RelationProfesseur = professeurs[i];
            NomGroupeRelation(professeurs[i], g->NomDuGroupe);
        } else if (professeurs.size() == 1)
            g->RelationProfesseur = professeurs[0];
        Groupes.push_back(std::move(g));
    }
    // Everything else starts as unspecified, except a class or part for which EstPrecisee holds,
    // as it cannot be assigned directly. Charger and the edits then take relations out of this
    // table.
    for (uint8_t genre = G::Groupe; genre <= G::Salle; ++genre)
        for (uint32_t r : parGenre[genre])
            if (!((genre == G::Classe || genre == G::Partie) && EstPrecisee(r)))
                NonPrecisees->AjouterTrie(r);
}

TPrecisionsCoursComplexe::~TPrecisionsCoursComplexe() = default;

// Adds to the lists without clearing them, and leaves them alone when the course is not found.
// Only relations met on the weeks read are walked.
void TPrecisionsCoursComplexe::LireRelations(std::vector<uint32_t> (&parGenre)[5]) const
{
    if (!ChercherCours(CoursComplexe))
        return;
    ParcourirRelationsDuCours(
        CoursComplexe,
        [&] {
            // The walk moves the current record, so the pointer is fetched again at each visit.
            const TRelationCoursRessource* r = RelationCoursRessourceCourante();
            // Guards the array, which has five lists: a genre of 5 or more is left out.
            if (r->GenreRessource < 5)
                parGenre[r->GenreRessource].push_back(RelationCourante());
            return 0;
        },
        SemainesLues);
}

bool TPrecisionsCoursComplexe::EstExclue(uint32_t relation) const
{
    // Without an exclusion map no relation is excluded.
    return Exclues && Exclues->count(relation) != 0;
}

uint32_t TPrecisionsCoursComplexe::MatiereDeProfesseur(uint32_t relation) const
{
    // The relation's own subject counts only if it is set, named and still exists; otherwise the
    // teacher teaches the course's subject. Enregistrer does the reverse and stores the unnamed
    // subject when the two are equal.
    const uint32_t propre = MatiereDeRelation(relation);
    if (propre != 0 && propre != MatiereSansNom() && MatiereExiste(propre))
        return propre;
    return MatiereCours(CoursComplexe);
}

uint32_t TPrecisionsCoursComplexe::MatiereGroupe(int32_t i) const
{
    // An index outside the groups throws std::out_of_range; a group whose teacher has no recorded
    // subject gives 0.
    const auto m = Matieres.find(Groupes.at(size_t(i))->RelationProfesseur);
    return m == Matieres.end() ? 0 : m->second;
}

// Keeps the groups with their teachers and names and replaces only their contents, so the number
// of groups stays what the constructor chose. Charger falls back on it when it has read nothing or
// failed.
void TPrecisionsCoursComplexe::RepartitionParDefaut()
{
    Directes.clear();
    NonPrecisees->Vider();
    // Without an entry here a split class counts as cut in halves, because MarqueScission then
    // answers -1.
    Scissions.clear();
    NomsDivision.clear();
    Matieres.clear();
    for (auto& g : Groupes)
        g->ViderGroupe();
    std::vector<uint32_t> parGenre[5];
    LireRelations(parGenre);
    // These count the relations as read, including excluded teachers and classes that the loop
    // below passes over.
    const size_t t = parGenre[G::Professeur].size(), g = parGenre[G::Groupe].size(),
                 c = parGenre[G::Classe].size(), p = parGenre[G::Partie].size();
    int32_t mode = 0;
    // One teacher with two classes gets one whole class per group; two teachers with one class
    // split it between them. In other cases the classes are shared by all the groups.
    if (t == 1 && c == 2 && p == 0 && g == 0)
        mode = 1;
    else if (t == 2 && c == 1 && p == 0 && g == 0)
        mode = 2;
    else if (t == 3 && c == 2 && p == 0 && g == 0)
        mode = 3;
    for (uint8_t genre = G::Professeur; genre <= G::Salle; ++genre) {
        int32_t i = 0;
        for (uint32_t r : parGenre[genre]) {
            // Counted before the test below, so a class that is passed over still uses up its
            // rank.
            ++i;
            if ((genre == G::Classe || genre == G::Partie) &&
                RessourceDuCoursDansSemaines(genre, Ressource(r), CoursComplexe, SemainesLues))
                continue;
            switch (genre) {
            case G::Professeur:
                if (EstExclue(r))
                    NonPrecisees->AjouterTrie(r);
                else
                    Matieres[r] = MatiereDeProfesseur(r);
                break;
            case G::Classe:
                for (size_t j = 0; j < Groupes.size(); ++j) {
                    if (mode == 1) {
                        // In mode 1, i is 1 then 2, so (i - 1) % 2 sends the first class to group
                        // 0 and the second to group 1.
                        if (size_t(i - 1) % 2 == j)
                            Groupes[j]->Membres->AjouterTrie(r);
                    } else if (mode == 2)
                        Groupes[j]->ClassesScindees->AjouterTrie(r);
                    else
                        Groupes[j]->ClassesPartagees->AjouterTrie(r);
                }
                break;
            case G::Groupe:
            case G::Partie:
                for (auto& grp : Groupes)
                    grp->Membres->AjouterTrie(r);
                break;
            default:
                NonPrecisees->AjouterTrie(r);
            }
        }
    }
}

// Returns a set of flags, several of which may be raised at once; Incoherente is returned alone
// and at once, as the other tests mean little when the groups do not match the teachers.
uint8_t TPrecisionsCoursComplexe::Validite() const
{
    using namespace ValiditePrecisions;
    if (!ChercherCours(CoursComplexe))
        return Incoherente;
    const size_t professeurs = Matieres.size(), groupes = Groupes.size();
    // Several teachers need one group each, and a single teacher needs exactly two groups. With no
    // teacher the number of groups is not tested.
    if ((professeurs > 1 && professeurs != groupes) || (professeurs == 1 && groupes != 2))
        return Incoherente;
    uint8_t drapeaux = 0;
    std::vector<uint32_t> cours{CoursComplexe};
    for (uint32_t f : ListerCoursFils(CoursComplexe))
        cours.push_back(f);
    for (uint32_t c : cours) {
        const S potentiel = DomainePotentielCours(c);
        // An empty difference means that the course or son can meet on all the weeks read. One
        // that covers only some of them is not examined.
        if ((SemainesLues - potentiel).EstVide()) {
            ParcourirRelationsDuCours(
                c,
                [&] {
                    const TRelationCoursRessource* r = RelationCoursRessourceCourante();
                    const S w = r->DomaineRelation & SemainesLues;
                    // Flags a relation present on some of the weeks read but not on all. If weeks
                    // 10 to 12 were read, a relation on weeks 11 to 20 lacks week 10 and is
                    // flagged, while one on weeks 20 to 30 has none of them and is not. Rooms may
                    // vary from week to week.
                    if (r->GenreRessource != G::Salle && !w.EstVide() && !(SemainesLues - r->DomaineRelation).EstVide())
                        drapeaux |= SemainesPartielles;
                    return 0;
                },
                S::Toutes());
        }
    }
    // Also receives the shared and split classes of the groups already seen, so a later group that
    // takes such a class whole is flagged as well.
    std::set<uint32_t> vues;
    std::map<uint32_t, int32_t> scindees;
    for (const auto& g : Groupes) {
        for (uint32_t m : Elements(*g->Membres)) {
            // With a single teacher both groups are his, so having the same whole member in the
            // two is accepted.
            if (vues.count(m) && professeurs > 1)
                drapeaux |= MembreRepete;
            vues.insert(m);
        }
        // The group is compared with itself too, and over the whole loop both orders of a pair are
        // seen, so testing one direction is enough.
        for (const auto& autre : Groupes) {
            if (g->ClassesPartagees->Intersecte(*autre->Membres) || g->ClassesScindees->Intersecte(*autre->Membres) ||
                g->ClassesScindees->Intersecte(*autre->ClassesPartagees))
                drapeaux |= ClassesMelees;
        }
        std::set<int32_t> marques;
        for (uint32_t c : Elements(*g->ClassesPartagees))
            vues.insert(c);
        for (uint32_t c : Elements(*g->ClassesScindees)) {
            vues.insert(c);
            // A class may be split between two groups; its third appearance raises the flag.
            if (++scindees[c] > 2)
                drapeaux |= ScindeeTropSouvent;
            // The mark is -1 or -2, so two values in the set mean that one group mixes classes
            // split in different ways.
            marques.insert(MarqueScission(c, false));
        }
        if (marques.size() > 1)
            drapeaux |= MarquesDifferentes;
    }
    if (NonPrecisees->NombreElements > 0)
        drapeaux |= ValiditePrecisions::NonPrecisees;
    return drapeaux;
}

// Exceptions do not leave this method: they become the error text of the result. Callers must look
// at Lue, since a course without usable entries also ends in the default layout, with no error
// text.
TLecturePrecisions TPrecisionsCoursComplexe::Charger()
{
    TLecturePrecisions resultat;
    try {
        // Turns the group number of a stored entry into an index in Groupes; -1 marks a number
        // whose entries are passed over. Numbers 0 and 2 fixed to groups 1 and 0 give {1, -1, 0}.
        std::vector<int32_t> carte;
        auto fixer = [&](int32_t numero, int32_t groupe) {
            if (numero < 0)
                return;
            if (size_t(numero) >= carte.size())
                carte.resize(size_t(numero) + 1, -1);
            carte[size_t(numero)] = groupe;
        };
        for (size_t j = 0; j < Groupes.size(); ++j) {
            const std::vector<int32_t> numeros = NumerosGroupesDeRelation(Groupes[j]->RelationProfesseur);
            if (numeros.size() == 1)
                fixer(numeros[0], int32_t(j));
            else if (numeros.size() == 2) {
                // A lone teacher heads both groups, so his two numbers map straight to them, and
                // the second group need not be looked at.
                if (NombreProfesseurs() <= 1) {
                    fixer(0, 0);
                    fixer(1, 1);
                    break;
                }
                fixer(0, int32_t(j));
                fixer(1, -1);
            } else if (numeros.size() > 2)
                throw ExceptionPrecisions(MessageTropDeGroupes);
        }
        // Only groups about to receive entries are emptied; nothing has been assigned yet, so the
        // unspecified table needs no change.
        for (int32_t a : carte)
            if (a >= 0)
                Groupes[size_t(a)]->ViderGroupe();
        std::vector<uint32_t> saisies;
        ListerSaisiesDuCours(CoursComplexe, saisies, SemainesLues);
        TSaisiePrecision* s = SaisiePrecisionCourante();
        for (uint32_t n : saisies) {
            if (!s || !XiLireArticle(s, n))
                throw ExceptionPrecisions(MessageLecture);
            // Worked on as a copy, so the entry does not hang on the shared current record while
            // the groups are being changed.
            const TSaisiePrecision lue = *s;
            // A number outside the map or mapped to nothing is no error: the entry is ignored and
            // does not count as read.
            if (lue.NumeroGroupePrecision < 0 || size_t(lue.NumeroGroupePrecision) >= carte.size() ||
                carte[size_t(lue.NumeroGroupePrecision)] < 0)
                continue;
            const int32_t a = carte[size_t(lue.NumeroGroupePrecision)];
            const uint32_t r = lue.RelationCoursRessource;
            switch (lue.FormePrecision) {
            case FormePrecision::TeteOuSalle: {
                const uint8_t genre = Genre(r);
                // The same form serves two ends: for a room it gives the teacher it goes with, for
                // a teacher it only confirms that the number was mapped to the right group.
                if (genre == G::Salle)
                    PreciserDirectement(r, Groupes[size_t(a)]->RelationProfesseur);
                else if (genre != G::Professeur)
                    throw ExceptionPrecisions(MessagePrimaire);
                else if (r != Groupes[size_t(a)]->RelationProfesseur)
                    throw ExceptionPrecisions(MessageLecture);
                break;
            }
            case FormePrecision::RessourceEntiere:
                // Mode 2 adds without taking the relation out of other groups, since it may have
                // been stored as a member of several.
                AffecterMembre(r, a, 2);
                break;
            case FormePrecision::ClassePartagee:
                AffecterClassePartagee(r, a, true);
                // A positive value in Scissions is an imposed partition, kept by class and not by
                // relation. One that no longer exists is dropped, and the class stays shared.
                if (lue.PartitionImposee != 0 && PartitionExiste(lue.PartitionImposee))
                    Scissions[ClasseDeRelation(r)] = lue.PartitionImposee;
                break;
            case FormePrecision::ClasseScindee:
                AffecterClasseScindee(r, a, true);
                // Must follow the call above, which resets the mark of the class to -1 and would
                // wipe out the -2.
                if (lue.PartitionPredefinie == 2)
                    Scissions[ClasseDeRelation(r)] = -2;
                break;
            default:
                throw ExceptionPrecisions(MessageFormat);
            }
            // One entry used is enough to keep the loaded layout.
            resultat.Lue = true;
        }
    } catch (const Exception& e) {
        resultat.Lue = false;
        resultat.Erreur = e.Message;
    } catch (const std::exception& e) {
        resultat.Lue = false;
        resultat.Erreur = TexteException(e);
    }
    // A partial read is not kept: the user would save it over entries it never saw.
    if (!resultat.Lue)
        RepartitionParDefaut();
    return resultat;
}

// Writes the teachers' relations first, then replaces the stored entries. With relationsSeules the
// entries are deleted and none is written, which leaves the course without stored groups.
void TPrecisionsCoursComplexe::Enregistrer(bool relationsSeules)
{
    const uint32_t matiereCours = MatiereCours(CoursComplexe);
    for (const auto& g : Groupes) {
        if (g->RelationProfesseur == 0)
            continue;
        const auto m = Matieres.find(g->RelationProfesseur);
        uint32_t matiere = m == Matieres.end() ? MatiereSansNom() : m->second;
        // A subject equal to the course's is stored as the unnamed one, so the teacher goes on
        // following the course if its subject changes; MatiereDeProfesseur undoes this on reading.
        if (matiere == matiereCours)
            matiere = MatiereSansNom();
        ModifierMatiereRelation(g->RelationProfesseur, matiere);
        // The relation gets at most the first 16 bytes of the name; the teacher's entry written
        // below is given the name uncut.
        ModifierNomGroupeRelation(g->RelationProfesseur, g->NomDuGroupe.substr(0, 16));
    }
    std::vector<uint32_t> saisies;
    // Entries are deleted for all weeks, while the new ones are written for the weeks read only.
    ListerSaisiesDuCours(CoursComplexe, saisies, S::Toutes());
    for (auto it = saisies.rbegin(); it != saisies.rend(); ++it)
        SupprimerSaisiePrecision(*it);
    if (relationsSeules)
        return;
    auto ecrire = [&](uint32_t relation, int32_t numero, uint8_t forme, uint32_t matiere, const std::string& nom,
                      int32_t sorte, uint32_t partition) {
        TSaisiePrecision s;
        InitialiserSaisiePrecision(s);
        s.RelationCoursRessource = relation;
        s.NumeroGroupePrecision = numero;
        s.FormePrecision = forme;
        s.DomainePrecise = SemainesLues;
        // With 0 the field keeps the value set by InitialiserSaisiePrecision.
        if (matiere != 0)
            s.MatierePrecisee = matiere;
        s.PartitionPredefinie = sorte;
        s.PartitionImposee = partition;
        cadre::PoserTexte(&s, offsetof(TSaisiePrecision, NomGroupePrecision), 256, nom);
        EnregistrerSaisiePrecision(s);
    };
    // The index becomes the stored group number, so the order of Groupes is part of what is saved.
    for (size_t i = 0; i < Groupes.size(); ++i) {
        const TGroupeDePrecision& g = *Groupes[i];
        const int32_t n = int32_t(i);
        if (g.RelationProfesseur != 0)
            ecrire(g.RelationProfesseur, n, FormePrecision::TeteOuSalle, MatiereGroupe(n), g.NomDuGroupe, 0, 0);
        for (uint32_t m : Elements(*g.Membres))
            ecrire(m, n, FormePrecision::RessourceEntiere, 0, "", 0, 0);
        for (uint32_t c : Elements(*g.ClassesPartagees))
            ecrire(c, n, FormePrecision::ClassePartagee, 0, "", 0, PartitionImposeeClasse(c));
        // Mark -2 is stored as 2 and mark -1 as 1; Charger turns the 2 back into -2 and leaves -1
        // for the rest.
        for (uint32_t c : Elements(*g.ClassesScindees))
            ecrire(c, n, FormePrecision::ClasseScindee, 0, "", MarqueScission(c, false) == -2 ? 2 : 1, 0);
        // A direct assignment names a teacher and not a group, so when one teacher heads two
        // groups it is written under both numbers. Reading it twice sets the same value again.
        for (const auto& [r, prof] : Directes)
            if (prof != 0 && prof == g.RelationProfesseur)
                ecrire(r, n, FormePrecision::TeteOuSalle, 0, "", 0, 0);
    }
}

// ---- Editing ---------------------------------------------------------------------------------------

bool TPrecisionsCoursComplexe::EstPrecisee(uint32_t relation) const
{
    const uint8_t genre = Genre(relation);
    // Tested on all weeks, whereas RepartitionParDefaut makes the same test on the weeks read
    // only.
    return (genre == G::Classe || genre == G::Partie) &&
           RessourceDuCoursDansSemaines(genre, Ressource(relation), CoursComplexe, S::Toutes());
}

// Gate of the editing methods: a relation of another course, or one that no longer exists, is
// quietly refused, while a class or part for which EstPrecisee holds throws.
bool TPrecisionsCoursComplexe::AppartientAuCours(uint32_t relation) const
{
    if (CoursDeRelation(relation) != CoursComplexe || !RelationCoursRessourceExiste(relation))
        return false;
    if (EstPrecisee(relation))
        throw ExceptionPrecisions(MessageRessourceDeGroupe);
    return true;
}

// Works out the state afresh instead of assuming it: the relation is unspecified only if no group
// holds it in one of its three tables. Call it after the tables have changed. Directes is not
// consulted, so RetirerPrecisionsDirectes erases its entry first.
void TPrecisionsCoursComplexe::MarquerNonPrecisee(uint32_t relation)
{
    NonPrecisees->Supprimer(relation);
    for (const auto& g : Groupes)
        if (ContientPrecisionCoursComplexe(*g->ClassesPartagees, relation) || ContientPrecisionCoursComplexe(*g->ClassesScindees, relation) ||
            ContientPrecisionCoursComplexe(*g->Membres, relation))
            return;
    NonPrecisees->AjouterTrie(relation);
}

// Leaves the relation unspecified in all cases; a caller that assigns it again must take it out of
// NonPrecisees afterwards.
void TPrecisionsCoursComplexe::RetirerDesGroupes(uint32_t relation)
{
    for (const auto& g : Groupes) {
        g->Membres->Supprimer(relation);
        g->ClassesPartagees->Supprimer(relation);
        g->ClassesScindees->Supprimer(relation);
    }
    Directes.erase(relation);
    NonPrecisees->AjouterTrie(relation);
}

// Mode 1 moves the relation into the group, mode 2 adds it and leaves the other groups alone,
// modes 0 and 3 take it out. Mode 3 skips the ownership test, so a relation that has since been
// deleted can still be removed.
void TPrecisionsCoursComplexe::AffecterMembre(uint32_t relation, int32_t groupe, int32_t mode)
{
    if (mode != 3 && !AppartientAuCours(relation))
        return;
    // A teacher heads a group and is not a member of one, unless it is excluded with the value -1.
    // EstExclue is tested first because Exclues may be null and at() would throw on a missing key.
    if (Genre(relation) == G::Professeur && !(EstExclue(relation) && Exclues->at(relation) == -1))
        return;
    TGroupeDePrecision& g = GroupeIndice(groupe);
    switch (mode) {
    case 1:
        RetirerDesGroupes(relation);
        [[fallthrough]];
    case 2:
        g.Membres->AjouterTrie(relation);
        NonPrecisees->Supprimer(relation);
        break;
    case 0:
    case 3:
        g.Membres->Supprimer(relation);
        MarquerNonPrecisee(relation);
        break;
    default:
        break;
    }
}

// Several groups may share a class, so the other groups' shared tables are left alone. The whole
// and split tables are cleared in all groups, as a class shared here and whole or split there
// would be flagged by Validite.
void TPrecisionsCoursComplexe::AffecterClassePartagee(uint32_t relation, int32_t groupe, bool ajouter)
{
    if (!AppartientAuCours(relation))
        return;
    TGroupeDePrecision& cible = GroupeIndice(groupe);
    if (ajouter) {
        for (const auto& g : Groupes) {
            g->Membres->Supprimer(relation);
            g->ClassesScindees->Supprimer(relation);
        }
        cible.ClassesPartagees->AjouterTrie(relation);
    } else
        cible.ClassesPartagees->Supprimer(relation);
    MarquerNonPrecisee(relation);
}

void TPrecisionsCoursComplexe::AffecterClasseScindee(uint32_t relation, int32_t groupe, bool ajouter)
{
    if (!AppartientAuCours(relation))
        return;
    TGroupeDePrecision& cible = GroupeIndice(groupe);
    if (ajouter) {
        for (const auto& g : Groupes) {
            g->Membres->Supprimer(relation);
            g->ClassesPartagees->Supprimer(relation);
        }
        cible.ClassesScindees->AjouterTrie(relation);
        // Starts as a split in halves and overwrites an earlier mark or imposed partition of the
        // class. A different mark has to be set after this call.
        Scissions[ClasseDeRelation(relation)] = -1;
    } else
        cible.ClassesScindees->Supprimer(relation);
    MarquerNonPrecisee(relation);
}

// With teacher 0 the entry is recorded but the relation stays unspecified, as RetirerDesGroupes
// has just put it there; Enregistrer writes nothing for it.
void TPrecisionsCoursComplexe::PreciserDirectement(uint32_t relation, uint32_t professeur)
{
    if (!AppartientAuCours(relation))
        return;
    RetirerDesGroupes(relation);
    Directes[relation] = professeur;
    if (professeur != 0)
        NonPrecisees->Supprimer(relation);
}

void TPrecisionsCoursComplexe::RetirerPrecisionsDirectes(uint32_t professeur, const TTableauIndices& gardees)
{
    // Collected first, because erasing from the map inside the range-for would invalidate its
    // iterator.
    std::vector<uint32_t> retirees;
    for (const auto& [r, p] : Directes)
        if (p == professeur && !ContientPrecisionCoursComplexe(gardees, r))
            retirees.push_back(r);
    for (uint32_t r : retirees) {
        Directes.erase(r);
        MarquerNonPrecisee(r);
    }
}

namespace {
// Takes out of the table whatever is not in the list to keep. The removal comes before the
// callback, since MarquerNonPrecisee searches the tables and would still find the relation.
template <typename F>
void Garder(TTableauIndices& table, const TTableauIndices& gardees, F marquer)
{
    for (uint32_t r : Elements(table))
        if (!ContientPrecisionCoursComplexe(gardees, r)) {
            table.Supprimer(r);
            marquer(r);
        }
}
} // namespace

void TPrecisionsCoursComplexe::GarderMembres(int32_t groupe, const TTableauIndices& gardees)
{
    Garder(*GroupeIndice(groupe).Membres, gardees, [this](uint32_t r) { MarquerNonPrecisee(r); });
}

void TPrecisionsCoursComplexe::GarderClassesPartagees(int32_t groupe, const TTableauIndices& gardees)
{
    Garder(*GroupeIndice(groupe).ClassesPartagees, gardees, [this](uint32_t r) { MarquerNonPrecisee(r); });
}

void TPrecisionsCoursComplexe::GarderClassesScindees(int32_t groupe, const TTableauIndices& gardees)
{
    Garder(*GroupeIndice(groupe).ClassesScindees, gardees, [this](uint32_t r) { MarquerNonPrecisee(r); });
}

void TPrecisionsCoursComplexe::NommerGroupe(int32_t groupe, const std::string& nom) { GroupeIndice(groupe).NomDuGroupe = nom; }

// A class shared by a single group has nobody to share with, so it becomes a whole member of that
// group.
void TPrecisionsCoursComplexe::AffecterAutomatiquement()
{
    // Gathered before a change is made, since AffecterMembre alters the very tables being read.
    // Mode 1 then takes the class out of the shared table.
    std::map<uint32_t, std::vector<int32_t>> porteurs;
    for (size_t j = 0; j < Groupes.size(); ++j)
        for (uint32_t c : Elements(*Groupes[j]->ClassesPartagees))
            porteurs[c].push_back(int32_t(j));
    for (const auto& [c, groupes] : porteurs)
        if (groupes.size() == 1)
            AffecterMembre(c, groupes[0], 1);
}

// Only the heads move: tables and names stay with their group, so each teacher takes over the
// pupils of the group he is given. Direct assignments are tied to the teacher and follow him. Only
// the number of teachers is checked.
void TPrecisionsCoursComplexe::PermuterProfesseurs(const std::vector<uint32_t>& professeurs)
{
    if (professeurs.size() != Groupes.size())
        throw ExceptionPrecisions(MessagePermutation);
    for (size_t i = 0; i < Groupes.size(); ++i)
        Groupes[i]->RelationProfesseur = professeurs[i];
}

// ---- Queries --------------------------------------------------------------------------------------

uint32_t TPrecisionsCoursComplexe::PartitionImposeeClasse(uint32_t relation) const
{
    // Scissions mixes two kinds of value: -1 and -2 are ways of splitting, positive ones are
    // partition numbers. Only the latter are returned, and 0 means that none is imposed.
    const auto s = Scissions.find(ClasseDeRelation(relation));
    if (s == Scissions.end() || s->second == -1 || s->second == -2 || s->second <= 0)
        return 0;
    return uint32_t(s->second);
}

// The opposite filter: only -1 and -2 pass. For a class with no entry, or with an imposed
// partition such as 57, the flag chooses between 0 for no mark and -1 for the default split in
// halves.
int32_t TPrecisionsCoursComplexe::MarqueScission(uint32_t relation, bool zeroPourAutres) const
{
    const auto s = Scissions.find(ClasseDeRelation(relation));
    if (s != Scissions.end() && (s->second == -1 || s->second == -2))
        return int32_t(s->second);
    return zeroPourAutres ? 0 : -1;
}

// Serves four queries: the table and the part map are passed in, so shared and split classes
// follow one rule. A class held by groups 0 and 1 with a part only in group 0 is incomplete; with
// a part in neither it is without part; with both it is in neither list.
template <typename F>
std::vector<uint32_t> TPrecisionsCoursComplexe::ListeClasses(F table, std::map<uint32_t, uint32_t> TGroupeDePrecision::*parties,
                                                             bool incompletes) const
{
    std::vector<uint32_t> resultat;
    // The set removes the repeats of a class held by several groups and returns the relations in
    // ascending order.
    std::set<uint32_t> classes;
    for (const auto& g : Groupes)
        for (uint32_t c : Elements(*table(*g)))
            classes.insert(c);
    for (uint32_t c : classes) {
        bool avecPartie = false, sansPartie = false;
        for (const auto& g : Groupes) {
            if (((*g).*parties).count(c))
                avecPartie = true;
            else if (ContientPrecisionCoursComplexe(*table(*g), c))
                sansPartie = true;
        }
        if (incompletes ? (avecPartie && sansPartie) : !avecPartie)
            resultat.push_back(c);
    }
    return resultat;
}

std::vector<uint32_t> TPrecisionsCoursComplexe::ClassesPartageesSansPartie() const
{
    return ListeClasses([](const TGroupeDePrecision& g) { return g.ClassesPartagees.get(); },
                        &TGroupeDePrecision::PartiesPartagees, false);
}

std::vector<uint32_t> TPrecisionsCoursComplexe::ClassesPartageesIncompletes() const
{
    return ListeClasses([](const TGroupeDePrecision& g) { return g.ClassesPartagees.get(); },
                        &TGroupeDePrecision::PartiesPartagees, true);
}

std::vector<uint32_t> TPrecisionsCoursComplexe::ClassesScindeesSansPartie() const
{
    return ListeClasses([](const TGroupeDePrecision& g) { return g.ClassesScindees.get(); },
                        &TGroupeDePrecision::PartiesScindees, false);
}

std::vector<uint32_t> TPrecisionsCoursComplexe::ClassesScindeesIncompletes() const
{
    return ListeClasses([](const TGroupeDePrecision& g) { return g.ClassesScindees.get(); },
                        &TGroupeDePrecision::PartiesScindees, true);
}

// ---- Generated names ------------------------------------------------------------------------------

void TPrecisionsCoursComplexe::NommerDivision(uint32_t relation, const std::string& nom) { NomsDivision[relation] = nom; }

void TPrecisionsCoursComplexe::ReinitialiserGenere()
{
    for (const auto& g : Groupes)
        g->ReinitialiserGenere();
}

// Picks the least that tells the groups sharing the class apart: the subject code, then the short
// label. The division is named first because AjouterPartieGeneree reads that name for a part whose
// code is 0.
void TPrecisionsCoursComplexe::GenererPartiesPartagees(uint32_t relation, uint8_t mode)
{
    std::vector<TGroupeDePrecision*> porteurs;
    std::vector<uint32_t> matieres;
    for (size_t i = 0; i < Groupes.size(); ++i)
        if (ContientPrecisionCoursComplexe(*Groupes[i]->ClassesPartagees, relation)) {
            porteurs.push_back(Groupes[i].get());
            matieres.push_back(MatiereGroupe(int32_t(i)));
        }
    std::vector<std::string> codes;
    // Falls back on the short label when a subject has no code, so an empty text stands for a
    // subject that is unset, gone or without a label.
    for (uint32_t m : matieres)
        AjouterSansRepetition(codes, TUtilPrecisions::CodeDeMatiere(m, true));
    const size_t k = porteurs.size();
    std::vector<std::string> nonVides;
    for (const std::string& c : codes)
        if (!c.empty())
            nonVides.push_back(c);
    // A single distinct code names the division. With none or several, the course's own subject
    // stands for them all, and the preference comes last. Codes "ANG" and "ESP" thus give the
    // course's code.
    std::string division;
    if (nonVides.size() == 1)
        division = nonVides[0];
    else
        division = TUtilPrecisions::CodeDeMatiere(MatiereCours(CoursComplexe), true);
    if (division.empty())
        division = Nommage(NommageDivisionDefaut);
    NommerDivision(relation, division);
    if (mode >= 2 && mode <= 4) {
        // In these modes the code is 0, so the parts take the division's text and not that of a
        // subject.
        for (TGroupeDePrecision* g : porteurs)
            g->AjouterPartieGeneree(relation, 0, false);
        return;
    }
    // As many different codes as groups means that the code is enough. Three groups with "ANG",
    // "ANG", "ESP" give 2 codes for 3, so the short labels are tried, unless a suffix is set.
    if (codes.size() == k || !Nommage(NommageSuffixe).empty()) {
        for (size_t i = 0; i < k; ++i)
            porteurs[i]->AjouterPartieGeneree(relation, matieres[i], false);
        return;
    }
    std::vector<std::string> courts;
    for (uint32_t m : matieres)
        AjouterSansRepetition(courts, TUtilPrecisions::CodeCourtDeMatiere(m));
    // The short label is used only if it separates all the groups; otherwise the names go back to
    // the code.
    const bool court = courts.size() == k;
    for (size_t i = 0; i < k; ++i)
        porteurs[i]->AjouterPartieGeneree(relation, matieres[i], court);
}

// For mark -2 the first group holding the class, in the order of Groupes, gets the two thirds and
// the next one the third, so reordering the groups changes who gets which. For mark -1 the holders
// all get the code of a half.
void TPrecisionsCoursComplexe::GenererPartiesScindees(uint32_t relation)
{
    const int32_t marque = MarqueScission(relation, false);
    NommerDivision(relation, Nommage(marque == -2 ? NommageDivisionTiers : NommageDivisionDemi));
    bool premier = true;
    for (const auto& g : Groupes)
        if (ContientPrecisionCoursComplexe(*g->ClassesScindees, relation)) {
            g->AjouterPartieGeneree(relation, marque == -2 ? (premier ? -2 : -3) : -1, false);
            premier = false;
        }
}

// ---- TUtilPrecisions -------------------------------------------------------------------------------

namespace TUtilPrecisions {

std::string CodeCourtDeMatiere(uint32_t matiere)
{
    if (matiere == 0 || !MatiereExiste(matiere))
        return {};
    const std::string libelle = LibelleMatiere(matiere);
    // Six characters, not six bytes: a label is UTF-8.
    size_t fin = 0;
    // Counts a character at its first byte, then swallows the continuation bytes, which have the
    // form 10xxxxxx. "Français" is cut after "França": six characters, seven bytes.
    for (int32_t n = 0; n < 6 && fin < libelle.size(); ++n) {
        ++fin;
        while (fin < libelle.size() && (static_cast<unsigned char>(libelle[fin]) & 0xC0) == 0x80)
            ++fin;
    }
    return libelle.substr(0, fin);
}

// Without repli a subject that has no code gives an empty text, which is how NomPartieGeneree
// calls it.
std::string CodeDeMatiere(uint32_t matiere, bool repli)
{
    if (matiere == 0 || !MatiereExiste(matiere))
        return {};
    std::string code = CodeMatiere(matiere);
    if (code.empty() && repli)
        code = CodeCourtDeMatiere(matiere);
    return code;
}

// Inverse of RepartitionVersMode: modes 0 to 4 give 5, 1, 3, 2, 4, and these read back as 0 to 4.
// Change the two tables together.
uint8_t ModeVersRepartition(uint8_t mode)
{
    switch (mode) {
    case 0: return 5;
    case 1: return 1;
    case 2: return 3;
    case 3: return 2;
    case 4: return 4;
    default: return 0;
    }
}

bool RepartitionVersMode(uint8_t code, uint8_t& mode)
{
    // The top bit is ignored for the mode: 0x83 reads as 3 and gives mode 2. The result looks at
    // the whole byte, so 0 sets mode 1 but returns false, while 0x80 sets mode 1 and returns true.
    switch (code & 0x7F) {
    case 0:
    case 1: mode = 1; break;
    case 2:
    case 7: mode = 3; break;
    case 3:
    case 6: mode = 2; break;
    case 4: mode = 4; break;
    default: mode = 0; break;
    }
    return code != 0;
}

// Joins the class name, if the preference asks for it, with a piece chosen by the code. For class
// "6A" and a subject coded "ANG", with both preferences on and no suffix, the name is "6AANG".
// With both off, a shared part is named by the suffix alone, which may be empty.
std::string NomPartieGeneree(uint32_t classe, int64_t code, const std::string& texte, bool court)
{
    const TypeInfosBase& infos = InfosBase();
    std::string nom = infos.NommageAutoPartiesClasse ? NomClasse(classe) : std::string();
    const bool avecMatiere = infos.NommageAutoPartiesMatiere;
    // The three negative codes take their text from the naming preferences alone, with neither
    // subject nor suffix.
    if (code == -1)
        nom += Nommage(NommageDemi);
    else if (code == -2)
        nom += Nommage(NommageDeuxTiers);
    else if (code == -3)
        nom += Nommage(NommageTiers);
    else if (code > 0) {
        // No fallback on this path: a subject without a code adds nothing unless the short form
        // was asked for.
        if (avecMatiere)
            nom += court ? CodeCourtDeMatiere(uint32_t(code)) : CodeDeMatiere(uint32_t(code), false);
        nom += Nommage(NommageSuffixe);
    } else {
        if (avecMatiere)
            nom += texte;
        nom += Nommage(NommageSuffixe);
    }
    return nom;
}

// Tells whether stored entries exist for the course on these weeks, without checking that Charger
// could use them.
bool APrecisionsSaisies(uint32_t cours, const TypeDomaineHebdomadaire& semaines)
{
    std::vector<uint32_t> saisies;
    ListerSaisiesDuCours(cours, saisies, semaines);
    return !saisies.empty();
}

} // namespace TUtilPrecisions
