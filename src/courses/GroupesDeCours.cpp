/*
 * Finds, creates, names and attaches the group that stands for the classes and class parts of a
 * course, for one course, for a batch and for the edit commands. An existing group fits a course
 * when its components equal the course's classes and parts, which is checked by comparing sorted
 * lists. The work goes through current records shared by the whole program: ChercherCours sets the
 * course that the next calls read or change, and it is repeated after steps that may have moved
 * it. Changes to a group's components are carried into the courses that hold it. Dialogs and
 * refreshes are reached through hooks that may be unset.
 */
#include "courses/GroupesDeCours.h"

#include "courses/CrochetsCommandesCours.h"
#include "courses/SelectionCours.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Patience.h"
#include "framework/base/Traces.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffGroupeEtComposante.h"
#include "lists/WinTri.h"
#include "model/calendar/Periodes.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/RemplacementRessource.h"
#include "model/courses/TableCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/courses/WinRepartitionCoursComplexe.h"
#include "model/courses/WinRessourceLibre.h"
#include "model/courses/WinRubri.h"
#include "model/records/Classes.h"
#include "model/records/ConversionClasses.h"
#include "model/records/Cours.h"
#include "model/records/Domaines.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsGroupeMatiere.h"
#include "model/records/RessourcesParGenre.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <map>
#include <memory>

namespace {

namespace GG = GenreRessource;
using SG = TypeDomaineHebdomadaire;
// The longest group name. Names are cut to it before a search, so that a long entry is compared in
// the form it would be stored in.
constexpr size_t LongueurNomGroupeCours = 16;

// A null pointer means that no naming session is open, which is not the same as a session without
// any subject noted. The map lives from CreerMatieresDeNommage to LibererMatieresDeNommage.
std::unique_ptr<std::map<uint32_t, uint32_t>>& MatieresDeNommageTenues()
{
    static std::unique_ptr<std::map<uint32_t, uint32_t>> matieres;
    return matieres;
}

std::string MajusculesGroupe(std::string texte)
{
    // toupper is undefined for negative values, so each character goes through unsigned char
    // first.
    for (char& c : texte)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return texte;
}

std::string CouperGroupe(const std::string& texte, size_t longueur)
{
    return texte.size() > longueur ? texte.substr(0, longueur) : texte;
}

uint32_t GroupeCourantDeTable() { return XiNumeroCourant(cadre::Handle(groupes::TableGroupe)); }

// The classes and parts of the current course over the weeks, each sorted; and its teachers.
struct TRessourcesGroupables {
    std::vector<uint32_t> Classes, Parties, Professeurs, Groupes;
    // The number of classes plus parts, not of pupils. At 0 there is nothing to make a group of,
    // and the grouping routines give up.
    size_t Eleves() const { return Classes.size() + Parties.size(); }
};

TRessourcesGroupables RessourcesGroupablesCoursCourant(const SG& semaines)
{
    TListesParGenre listes{};
    ListerRessourcesDuCoursCourantParGenre(false, false, false, listes, semaines);
    auto vecteur = [&](uint8_t genre) {
        const TListeCardinaux& l = listes[genre];
        return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre);
    };
    TRessourcesGroupables r;
    r.Classes = vecteur(GG::Classe);
    r.Parties = vecteur(GG::Partie);
    r.Professeurs = vecteur(GG::Professeur);
    r.Groupes = vecteur(GG::Groupe);
    // The vectors above hold copies, so the lists of all kinds can be freed here, including the
    // kinds that were not read.
    for (TListeCardinaux& l : listes)
        LibererListeCardinaux(l);
    // The placeholder class stands for none.
    std::erase(r.Classes, RessourceSansNom(GG::Classe));
    std::erase(r.Parties, RessourceSansNom(GG::Partie));
    std::erase(r.Professeurs, RessourceSansNom(GG::Professeur));
    std::erase(r.Groupes, RessourceSansNom(GG::Groupe));
    return r;
}

void ComposantesTriees(uint32_t groupe, std::vector<uint32_t>& classes, std::vector<uint32_t>& parties)
{
    classes.clear();
    parties.clear();
    ParcourirComposantesDuGroupe(
        groupe,
        [&](const TVisiteRessource& v) {
            (v.Genre == GG::Classe ? classes : parties).push_back(v.Ressource);
            return false;
        },
        nullptr);
    // Sorted so that == compares two sets of components whatever order their relations were read
    // in.
    std::sort(classes.begin(), classes.end());
    std::sort(parties.begin(), parties.end());
}

bool GroupeDeComposantesExactes(uint32_t groupe, const TRessourcesGroupables& r)
{
    std::vector<uint32_t> c, p;
    ComposantesTriees(groupe, c, p);
    return c == r.Classes && p == r.Parties;
}

// The groups, in record order, whose components are exactly those classes and parts.
std::vector<uint32_t> GroupesExacts(const TRessourcesGroupables& r)
{
    std::vector<uint32_t> trouves;
    if (r.Eleves() == 0)
        return trouves;
    // A group with exactly these components must contain the first of them, so the groups of that
    // one component are the only candidates to examine. A class is taken as the starting point
    // when there is one, otherwise a part.
    const bool classe = !r.Classes.empty();
    const uint32_t premier = classe ? r.Classes.front() : r.Parties.front();
    std::vector<uint32_t> candidats;
    // The walk only notes the candidates. Testing one starts a walk over its components, which is
    // kept out of this one.
    ParcourirGroupesDeComposante(classe ? GG::Classe : GG::Partie, premier, [&] {
        candidats.push_back(GroupeCourantDeTable());
        return false;
    });
    // Callers that take the first group found get the one with the lowest record number, so this
    // order settles the choice between groups with equal components.
    std::sort(candidats.begin(), candidats.end());
    for (uint32_t g : candidats)
        if (g != groupes::GroupeSansNom() && GroupeDeComposantesExactes(g, r))
            trouves.push_back(g);
    return trouves;
}

void ClesDeTriCours()
{
    if (const auto& cles = CrochetsDesOperationsCours().MettreAJourClesDeTriCours)
        cles(6);
}

// The group out of or into the current course over the weeks (the course stays current).
bool RetirerGroupeDuCoursCourant(uint32_t groupe, const SG& semaines)
{
    // The second argument is the resource taken out and the last one the resource put in, with 0
    // for none. This call therefore only removes, and the next function, with the two swapped,
    // only adds.
    return RemplacerRessourceDansCours(GG::Groupe, groupe, 1, true, semaines, NONPLACE(), 0);
}
bool MettreGroupeDansCoursCourant(uint32_t groupe, const SG& semaines)
{
    return RemplacerRessourceDansCours(GG::Groupe, 0, 1, true, semaines, NONPLACE(), groupe);
}

// The courses holding the resource over the weeks, in record order.
std::vector<uint32_t> CoursDeRessourceSurSemaines(uint8_t genre, uint32_t ressource, const SG& semaines)
{
    std::vector<uint32_t> cours;
    for (uint32_t relation : RelationsDeRessource(genre, ressource)) {
        SG s;
        DomaineRelationDeRelation(relation, s);
        // A relation without any week is counted as holding the resource, so its course is listed
        // whatever weeks are asked for.
        if (!(s & semaines).EstVide() || s.EstVide())
            cours.push_back(CoursDeRelation(relation));
    }
    // A course can hold the resource through several relations on different weeks; it must come
    // out once, or callers would treat it twice.
    std::sort(cours.begin(), cours.end());
    cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
    return cours;
}

// The course's groups over the weeks taken out of it.
void RetirerGroupesDuCoursCourant(const SG& semaines)
{
    // The list is a copy that lives until the loop ends, so taking groups out of the course does
    // not disturb the walk.
    for (uint32_t g : RessourcesGroupablesCoursCourant(semaines).Groupes)
        RetirerGroupeDuCoursCourant(g, semaines);
}

// The group's classes then parts into or out of the current course.
void ComposantesDansCoursCourant(uint32_t groupe, const SG& semaines, bool ajouter)
{
    std::vector<uint32_t> c, p;
    ComposantesTriees(groupe, c, p);
    for (auto [genre, liste] : {std::pair{GG::Classe, &c}, std::pair{GG::Partie, &p}})
        for (uint32_t x : *liste)
            RemplacerRessourceDansCours(genre, ajouter ? 0 : x, 1, true, semaines, NONPLACE(), ajouter ? x : 0);
}

// The union of the weeks of the periods of the course's calendar over which the test holds for the course
// (up to the first such period when asked); without periods the course's own weeks make one. The course is
// left current.
SG SemainesDesPeriodesOu(uint32_t cours, const std::function<bool(const SG&)>& test, bool premiere = false)
{
    SG u = SG::Vide();
    if (!ChercherCours(cours))
        return u;
    TPeriode* periodes = HandlePeriodes();
    if (!periodes || NombrePeriodes() == 0) {
        const SG s = DomainePotentielCours(cours);
        if (test(s))
            u = s;
        return u;
    }
    PourChaquePeriode(
        [&] {
            // The period's weeks are copied before the test, which may move the tables, and the
            // course is found again because the tests read the current course. The whole period is
            // added to the union: if the test holds on weeks 1 to 10 and 21 to 30 but not on 11 to
            // 20, the result is the first and last ranges, or 1 to 10 alone when only the first is
            // asked for.
            const SG s = periodes->DomainePeriode;
            ChercherCours(cours);
            if (!test(s))
                return 0;
            u = u | s;
            return premiere ? 1 : 0;
        },
        true, nullptr);
    ChercherCours(cours);
    return u;
}

std::string MessageDeCle(const char* cle) { return TraduireCle(cle); }

void Informer(const std::string& texte, int32_t genre)
{
    AfficherMessage(true, texte, "", genre, BoutonsMessage::OK, nullptr, 0, 0, 0, true);
}

void Biper()
{
    if (const auto& bip = CrochetsDesGroupesCours().Bip)
        bip();
}

std::vector<std::pair<uint8_t, uint32_t>> ElevesDuContexte(const ContexteCours& contexte)
{
    std::vector<std::pair<uint8_t, uint32_t>> eleves;
    ParcourirNoeudsContexte(contexte.Noeuds, [&](TNoeudContexte& n) {
        if (n.Ressource != 0 && n.Genre == GenreNoeud::Classe)
            eleves.push_back({GG::Classe, n.Ressource});
        else if (n.Ressource != 0 && n.Genre == GenreNoeud::Partie)
            eleves.push_back({GG::Partie, n.Ressource});
        return false;
    });
    // Grouped by kind; the stable sort keeps the order of the tree within each kind.
    std::stable_sort(eleves.begin(), eleves.end(), [](auto& a, auto& b) { return a.first < b.first; });
    return eleves;
}

std::vector<uint32_t> GroupesDuContexte(const ContexteCours& contexte)
{
    std::vector<uint32_t> g;
    ParcourirNoeudsContexte(contexte.Noeuds, [&](TNoeudContexte& n) {
        if (n.Ressource != 0 && n.Genre == GenreNoeud::Groupe && n.Ressource != groupes::GroupeSansNom())
            g.push_back(n.Ressource);
        return false;
    });
    return g;
}

void ContexteDepuisPremierCours()
{
    // Called after the resources of the course have changed, so that the context shows them again.
    // It is rebuilt from the first course only, and left as it is when the selection is empty or
    // that course cannot be found.
    ContexteCours& contexte = ContexteCoursCourant();
    if (contexte.Cours.Nombre == 0 || !ChercherCours(contexte.Cours.Elements[0]))
        return;
    RemplirContexteCoursCourant(false, true, contexte, SemainesCourantes());
}

void AfficherMasque()
{
    if (const auto& masque = CrochetsDesCommandesCours().AfficherMasqueCours)
        masque();
}

void ReinitialiserGrillesGroupe()
{
    if (const auto& r = CrochetsDesCommandesCours().ReinitialiserGrilles)
        r();
}

void ActualiserApresNommage()
{
    const auto& c = CrochetsDesCommandesCours();
    if (c.ActualiserListe)
        c.ActualiserListe(true);
    if (c.ActualiserGrille)
        c.ActualiserGrille();
}

} // namespace

CrochetsGroupesCours& CrochetsDesGroupesCours()
{
    static CrochetsGroupesCours crochets;
    return crochets;
}

// Given by reference, so the same call reads and sets it. It matters only to a course with a
// single class or part, since two or more are grouped in any case: at 2 such a course gets no
// group, at 1 a lone part gets one.
uint32_t& MinimumPartiesGroupe()
{
    static uint32_t minimum = 2;
    return minimum;
}

// True names the groups from the subject's code, false from its label; CreerGroupeDuCours cuts
// either to 6 characters.
bool& NommageGroupesParCodeMatiere()
{
    static bool parCode = true;
    return parCode;
}

// Opening a session again drops the subjects noted so far.
void CreerMatieresDeNommage() { MatieresDeNommageTenues() = std::make_unique<std::map<uint32_t, uint32_t>>(); }
void AjouterMatiereDeNommage(uint32_t cours, uint32_t matiere)
{
    // emplace keeps the first subject noted for a course, so a second call for the same course
    // changes nothing. Outside a session the call is ignored.
    if (MatieresDeNommageTenues())
        MatieresDeNommageTenues()->emplace(cours, matiere);
}
void LibererMatieresDeNommage() { MatieresDeNommageTenues().reset(); }
bool MatieresDeNommageExistent() { return MatieresDeNommageTenues() != nullptr; }
uint32_t MatiereDeNommage(uint32_t cours)
{
    // 0 covers both no open session and a course without an entry; CreerGroupeDuCours then falls
    // back on the course's own subject.
    const auto& m = MatieresDeNommageTenues();
    if (!m)
        return 0;
    const auto p = m->find(cours);
    return p == m->end() ? 0 : p->second;
}

// ---- Naming ----------------------------------------------------------------------------------------

std::string NomDeGroupeLibre(const std::string& initiale, const std::string& codeMatiere, const std::string& nom)
{
    // A given name is put in capitals, cut to 16 characters and used as it is when free. Otherwise
    // it is cut to 14 to leave room for two digits: "Anglais renforce 2" becomes "ANGLAIS
    // RENFORCE", and if that is taken "ANGLAIS RENFOR01" is tried next.
    if (!nom.empty()) {
        const std::string nomGroupe = CouperGroupe(MajusculesGroupe(nom), LongueurNomGroupeCours);
        if (!groupes::ChercherGroupeDeNom(nomGroupe))
            return nomGroupe;
        const std::string racine = CouperGroupe(nomGroupe, LongueurNomGroupeCours - 2);
        // Two digits only: past 99 the name would outgrow its 16 characters and repeat.
        for (int32_t n = 1; n <= 99; ++n) {
            char numero[4];
            std::snprintf(numero, sizeof numero, "%.2d", n);
            const std::string candidat = racine + numero;
            if (!groupes::ChercherGroupeDeNom(candidat))
                return candidat;
        }
        // Reached when the name and its 99 numbered forms are all taken. CreerGroupeDuCours asks
        // for the name before it creates anything, so the exception leaves no half-made group
        // behind.
        throw ENommageRessource(TraduireCle("WinGroupPlusDeNomLibre") + " " + nomGroupe);
    }
    // Without a given name, the initial and the subject make a base of at most 7 characters. A
    // number below 10 has a G before it: the base 6ANGL gives 6ANGLG1 to 6ANGLG9, then 6ANGL10.
    // The base leaves 9 characters for the number, so the cut to 16 does not touch it in practice.
    const std::string base = MajusculesGroupe(CouperGroupe(initiale + codeMatiere, 7));
    for (uint32_t n = 1;; ++n) {
        const std::string candidat =
            CouperGroupe(base + (n < 10 ? "G" + std::to_string(n) : std::to_string(n)), LongueurNomGroupeCours);
        if (!groupes::ChercherGroupeDeNom(candidat))
            return candidat;
    }
}

uint32_t CreerGroupeDuCours(uint32_t cours, const std::string& nom)
{
    XiPositionGuard gardeCours(TableCoursCourante());
    XiPositionGuard gardeMatiere(cadre::Handle(TableMatiere));
    if (!ChercherCours(cours))
        return 0;
    uint32_t matiere = MatiereCours(cours);
    // A subject noted for the naming session wins over the course's own, both in the name and in
    // the relation created below.
    if (const uint32_t m = MatiereDeNommage(cours))
        matiere = m;
    std::string code;
    if (matiere != 0 && matiere != MatiereSansNom())
        code = NommageGroupesParCodeMatiere() ? CodeMatiere(matiere) : LibelleMatiere(matiere);
    // 6 characters here plus the initial make the 7 that NomDeGroupeLibre keeps. Without a subject
    // the code stays empty and the name rests on the initial alone.
    code = CouperGroupe(MajusculesGroupe(code), 6);
    const TRessourcesGroupables r = RessourcesGroupablesCoursCourant(DomainePotentielCours(cours));
    std::string initiale;
    if (!r.Classes.empty())
        initiale = NomClasse(r.Classes.front()).substr(0, 1);
    else if (!r.Parties.empty())
        initiale = NomClasseDePartie(r.Parties.front()).substr(0, 1);
    const std::string nomGroupe = NomDeGroupeLibre(initiale, code, nom);
    if (!groupes::CreerGroupe(nomGroupe))
        return 0;
    // The code counts on CreerGroupe leaving the new group current, so its number is taken at
    // once, before another call can move the table.
    const uint32_t groupe = GroupeCourantDeTable();
    if (auto* g = cadre::Article<groupes::TGroupe>(groupes::TableGroupe); g && XiLireArticle(g, groupe)) {
        g->EstExtrait = 1;
        XiModifier(g);
    }
    if (matiere != 0 && matiere != MatiereSansNom())
        CreerRelationGroupeMatiere(groupe, matiere);
    // The components come from the lists read before the group existed. The group is not put into
    // the course here: that is left to the caller, which receives its number.
    for (uint32_t c : r.Classes)
        CreerRelationGroupeComposante(groupe, c, GG::Classe);
    for (uint32_t p : r.Parties)
        CreerRelationGroupeComposante(groupe, p, GG::Partie);
    MarquerBaseModifiee();
    return groupe;
}

bool GroupeNommeDuCours(const std::string& nom, uint32_t cours, uint32_t& groupe)
{
    groupe = 0;
    XiPositionGuard garde(TableCoursCourante());
    if (!ChercherCours(cours))
        return false;
    const TRessourcesGroupables r = RessourcesGroupablesCoursCourant(DomainePotentielCours(cours));
    // A group that bears the name but has other components is refused, and the search goes on with
    // the next candidate. On success the group is read again, because comparing its components may
    // have moved the tables.
    auto essayer = [&](const std::string& candidat) {
        if (!groupes::ChercherGroupeDeNom(candidat))
            return false;
        const uint32_t g = GroupeCourantDeTable();
        if (!GroupeDeComposantesExactes(g, r))
            return false;
        groupe = g;
        XiLireArticle(cadre::Handle(groupes::TableGroupe), g);
        return true;
    };
    const std::string entier = CouperGroupe(nom, LongueurNomGroupeCours);
    if (essayer(entier))
        return true;
    // The same numbering as in NomDeGroupeLibre, so a group that had to take a numbered name is
    // found again. A gap in the numbers does not end the search: 03 is tried even if 02 does not
    // exist.
    const std::string racine = CouperGroupe(nom, LongueurNomGroupeCours - 2);
    for (int32_t n = 1; n <= 99; ++n) {
        char numero[4];
        std::snprintf(numero, sizeof numero, "%.2d", n);
        if (essayer(racine + numero))
            return true;
    }
    return false;
}

bool EstNomGroupeNumerote(uint32_t groupe)
{
    // A group without a subject is never taken as numbered, whatever its name.
    if (!ChercherRelationGroupeMatiere(groupe))
        return false;
    const std::string nom = groupes::NomGroupe(groupe);
    // The first blank must be the second character and the last two characters must be digits: "6
    // ANGL01" passes, "6ANGL01" has no blank, and "A 5" fails because a blank comes before its
    // only digit.
    const size_t blanc = nom.find(' ');
    return blanc == 1 && nom.size() >= 2 && std::isdigit(static_cast<unsigned char>(nom[nom.size() - 1])) &&
           std::isdigit(static_cast<unsigned char>(nom[nom.size() - 2]));
}

// ---- Grouping of one course ------------------------------------------------------------------------

uint32_t IdentifierGroupeDuCoursCourant(const TParametresGroupeCours* parametres)
{
    TCours* c = TableCoursCourante();
    const uint32_t cours = CoursCourant();
    if (!c || cours == 0 || c->StatutCours != StatutCours::Enseignement)
        return 0;
    const SG w = parametres ? parametres->Semaines : SG::Toutes();
    const TRessourcesGroupables r = RessourcesGroupablesCoursCourant(w);
    const size_t C = r.Eleves();
    const size_t T = r.Professeurs.size();
    if (C == 0)
        return 0;
    const std::vector<uint32_t> existants = GroupesExacts(r);
    ChercherCours(cours);
    // Without parameters the course can only join a group that already exists: no group is
    // created, and those it holds are not taken out.
    if (!parametres) {
        if (existants.empty())
            return 0;
        MettreGroupeDansCoursCourant(existants.front(), w);
        ClesDeTriCours();
        return existants.front();
    }
    // Two or more classes or parts always go on. With a single one the minimum decides: a part
    // counts towards it, a class only when the name is imposed.
    const size_t P = r.Parties.size() + (parametres->NomImpose ? r.Classes.size() : 0);
    if (!(C > 1 || P >= MinimumPartiesGroupe()))
        return 0;
    std::string nom = parametres->Nom;
    const bool nomDonne = !nom.empty();
    // A lone part gives the group its name: class 6A and part ANGL1 make 6A_ANGL1. When class,
    // separator and part pass 15 characters, the part's name is used alone, cut to 16.
    if (nom.empty() && r.Classes.empty() && r.Parties.size() == 1) {
        const std::string classe = NomClasseDePartie(r.Parties.front());
        const std::string partie = NomPartie(r.Parties.front(), 0);
        nom = classe.size() + 1 + partie.size() > 15 ? partie : classe + "_" + partie;
        nom = CouperGroupe(nom, LongueurNomGroupeCours);
    }
    // The existing group to take: with one teacher, the one the father holds too.
    auto existantChoisi = [&]() -> uint32_t {
        if (existants.empty())
            return 0;
        if (T == 1 && c->Parente == ParenteCours::Fils) {
            // A son prefers the exact group that its father holds on the same weeks, so that both
            // share one group. With several teachers, or no group in common, the first in record
            // order is taken.
            const uint32_t pere = c->CoursPere;
            for (uint32_t g : existants)
                if (ChercherRelationDansSemaines(GG::Groupe, g, pere, true, false, w))
                    return g;
        }
        return existants.front();
    };
    ChercherCours(cours);
    // The groups held on these weeks leave before the chosen one enters, so that the course ends
    // with a single group there. The exact groups were listed earlier and are not affected by this
    // removal.
    RetirerGroupesDuCoursCourant(w);
    uint32_t groupe = 0;
    // Without a name, an existing group serves unless the name is imposed or none fits. With a
    // name, a group that bears it, plain or numbered, and has the same components comes first.
    // Failing that, a name given by the caller or imposed leads to a creation, whereas a name
    // derived from a lone part gives way to an existing group with the right components.
    if (nom.empty()) {
        if (parametres->NomImpose || existants.empty())
            groupe = CreerGroupeDuCours(cours, "");
        else
            groupe = existantChoisi();
    } else if (GroupeNommeDuCours(nom, cours, groupe)) {
    } else if (nomDonne || parametres->NomImpose) {
        groupe = CreerGroupeDuCours(cours, nom);
    } else if (const uint32_t g = existantChoisi(); g != 0) {
        groupe = g;
        // An existing group takes the derived name only if its present one has the numbered form;
        // any other name is kept.
        if (EstNomGroupeNumerote(g))
            groupes::ModifierNomGroupe(g, NomDeGroupeLibre("", "", nom));
    } else {
        groupe = CreerGroupeDuCours(cours, nom);
    }
    ChercherCours(cours);
    if (groupe == 0)
        return 0;
    MettreGroupeDansCoursCourant(groupe, w);
    ClesDeTriCours();
    ChercherCours(cours);
    return groupe;
}

// ---- Batch grouping --------------------------------------------------------------------------------

bool CoursDejaGroupe(const SG& semaines)
{
    const TRessourcesGroupables r = RessourcesGroupablesCoursCourant(semaines);
    // Exactly one group, with each class and part of the course among its components. The group
    // may have more components than the course, so this is looser than the exact comparison used
    // to find a group.
    if (r.Groupes.size() != 1)
        return false;
    const uint32_t g = r.Groupes.front();
    for (uint32_t x : r.Classes)
        if (!EstComposanteDuGroupe(g, GG::Classe, x))
            return false;
    for (uint32_t x : r.Parties)
        if (!EstComposanteDuGroupe(g, GG::Partie, x))
            return false;
    return true;
}

bool CoursAGrouperSurUnePeriode()
{
    const uint32_t cours = CoursCourant();
    if (cours == 0)
        return false;
    // One ungrouped period is enough, so the walk stops at the first and a non-empty result means
    // yes.
    return !SemainesDesPeriodesOu(cours, [](const SG& s) { return !CoursDejaGroupe(s); }, true).EstVide();
}

bool CoursAGrouper(uint32_t drapeaux, const SG& semaines)
{
    TCours* c = TableCoursCourante();
    if (!c || CoursCourant() == 0 || c->Parente == ParenteCours::Pere)
        return false;
    const uint8_t statut = c->StatutCours;
    // Teaching courses always pass this test; the statuses from Remplacement to Permanence pass
    // only with the AutresStatuts flag. The range relies on the numeric order of the status
    // values.
    if (statut != StatutCours::Enseignement &&
        (statut < StatutCours::Remplacement || statut > StatutCours::Permanence ||
         (drapeaux & DrapeauxGroupement::AutresStatuts) == 0))
        return false;
    if (CoursDejaGroupe(semaines))
        return false;
    const TRessourcesGroupables r = RessourcesGroupablesCoursCourant(semaines);
    if (r.Eleves() == 0)
        return false;
    if ((drapeaux & DrapeauxGroupement::TestEtablissement) != 0) {
        // The establishment tested is the current record of its table, so the caller chooses it by
        // its position. If the table is missing the condition is dropped.
        void* etablissements = cadre::Handle(TableEtablissement);
        if (etablissements && !CoursCourantDEtablissement(XiNumeroCourant(etablissements)))
            return false;
    }
    // With at most one teacher the course is accepted. With several, the flag AutresStatuts
    // refuses only a teaching course that is not simple; without the flag the hook decides, and an
    // unset hook means no.
    if (r.Professeurs.size() <= 1)
        return true;
    if ((drapeaux & DrapeauxGroupement::AutresStatuts) != 0)
        return !(statut == StatutCours::Enseignement && !TestCoursSimple(CoursCourant()));
    const auto& sts = CrochetsDesGroupesCours().CoursAPlusieursProfesseursSTSWeb;
    return sts && sts();
}

void GrouperCours(const std::vector<uint32_t>* liste, uint32_t drapeaux, const SG& semaines)
{
    TCours* table = TableCoursCourante();
    if (!table)
        return;
    XiPositionGuard garde(table);
    // The numbers are copied before the loop, since grouping changes the courses while they are
    // walked. A null list stands for all the courses of the table.
    const std::vector<uint32_t> tous =
        liste ? *liste : cadre::NumerosDansIndex(static_cast<void*>(table), IndexCours::Ident);
    for (uint32_t cours : tous) {
        if (!ChercherCours(cours) || !CoursAGrouper(drapeaux, semaines))
            continue;
        const uint32_t groupe = GroupeDuCours(cours, semaines);
        if (groupe == 0 || !ChercherCours(cours))
            continue;
        // Groups are replaced only on the weeks the course has: asked for weeks 1 to 20, a course
        // on 15 to 30 is changed on 15 to 20.
        const SG w = semaines & DomainePotentielCours(cours);
        RetirerGroupesDuCoursCourant(w);
        ChercherCours(cours);
        // A course of another status receives its group through the hook, whose answer 1 is logged
        // as a refusal. A teaching course takes the direct way below.
        if (table->StatutCours != StatutCours::Enseignement) {
            const auto& poser = CrochetsDesGroupesCours().PoserGroupeDansCours;
            if (poser && poser(groupe, w) == 1) {
                char ligne[160];
                std::snprintf(ligne, sizeof ligne, "!!! Ajout groupe %u (%s) dans cours %u refusé !!!",
                              groupes::IdentGroupe(groupe), groupes::NomGroupe(groupe).c_str(), cours);
                TracerDansLeFichierDuProgramme(ligne);
            }
            continue;
        }
        MettreGroupeDansCoursCourant(groupe, w);
    }
}

void GrouperTousLesCours(bool autresStatuts, bool testEtablissement)
{
    GrouperCours(nullptr,
                 (autresStatuts ? DrapeauxGroupement::AutresStatuts : 0) |
                     (testEtablissement ? DrapeauxGroupement::TestEtablissement : 0),
                 SG::Toutes());
}

void GrouperListeDeCours(const std::vector<uint32_t>& liste, bool autresStatuts)
{
    GrouperCours(&liste, autresStatuts ? DrapeauxGroupement::AutresStatuts : 0, SG::Toutes());
}

// ---- Two groups as one -----------------------------------------------------------------------------

bool ComposantesDeMemesClasses(uint32_t groupe1, uint32_t groupe2)
{
    // Parts are brought back to their class and duplicates dropped, so a group made of class 6A
    // and a group made of two parts of 6A count as alike.
    auto classes = [](uint32_t g) {
        std::vector<uint32_t> c, p;
        ComposantesTriees(g, c, p);
        for (uint32_t x : p)
            c.push_back(ClasseDePartie(x));
        std::sort(c.begin(), c.end());
        c.erase(std::unique(c.begin(), c.end()), c.end());
        return c;
    };
    return classes(groupe1) == classes(groupe2);
}

namespace {

// The course unplaced, `retire` and its components out, `mis` and its components in, placed again; whether
// `mis` was free at the course's place (only tested when `tester`).
bool EchangerGroupeDansCours(uint32_t cours, uint32_t retire, uint32_t mis, const SG& semaines, bool tester)
{
    if (!ChercherCours(cours))
        return false;
    // A copy of the whole record, not a pointer: unplacing the course changes the record, while
    // its former place, length and state are still needed for the test and for placing it again.
    const TCours avant = *TableCoursCourante();
    // The course is unplaced first, so that it does not itself occupy the place when the incoming
    // resources are tested there.
    PlacerCoursCourantParCrochet(EtatCours::NonPlace, NONPLACE(), avant.EstExtrait != 0, avant.Periode,
                                 avant.DomaineCours);
    ChercherCours(cours);
    RetirerGroupeDuCoursCourant(retire, semaines);
    ComposantesDansCoursCourant(retire, semaines, false);
    bool libre = true;
    // A course that had no place has nothing to clash with, so it goes through without a test.
    if (tester && avant.Place != NONPLACE()) {
        std::vector<uint32_t> c, p;
        ComposantesTriees(mis, c, p);
        auto essai = [&](uint8_t genre, uint32_t x) {
            ChercherCours(cours);
            return RessourceLibreSurPlaces(genre, x, avant.Periode, avant.Place, avant.Duree, avant.DomaineCours, 0);
        };
        // The group and each of its components must be free at the former place. Once one of them
        // is not, && skips the remaining tests.
        libre = essai(GG::Groupe, mis);
        for (uint32_t x : c)
            libre = libre && essai(GG::Classe, x);
        for (uint32_t x : p)
            libre = libre && essai(GG::Partie, x);
    }
    // If something is busy, the group taken out goes back in with its components. The course then
    // regains its former resources and place, and the answer false tells the caller that the
    // exchange did not happen.
    const uint32_t entrant = libre ? mis : retire;
    ChercherCours(cours);
    ComposantesDansCoursCourant(entrant, semaines, true);
    ChercherCours(cours);
    MettreGroupeDansCoursCourant(entrant, semaines);
    ChercherCours(cours);
    if (avant.Place != NONPLACE() && avant.Etat != EtatCours::NonPlace)
        PlacerCoursCourantParCrochet(avant.Etat, avant.Place, avant.EstExtrait != 0, avant.Periode,
                                     avant.DomaineCours);
    ChercherCours(cours);
    ClesDeTriCours();
    return libre;
}

} // namespace

bool RemplacerGroupeDansCours(uint32_t garde, uint32_t remplace, const SG& semaines)
{
    XiPositionGuard gardeGroupes(cadre::Handle(groupes::TableGroupe));
    XiPositionGuard gardeCours(TableCoursCourante());
    // Listed before the first exchange, because each exchange changes the relations of the
    // replaced group from which the list is built.
    const std::vector<uint32_t> liste = CoursDeRessourceSurSemaines(GG::Groupe, remplace, semaines);
    std::vector<uint32_t> faits;
    bool tous = true;
    for (uint32_t cours : liste) {
        if (!EchangerGroupeDansCours(cours, remplace, garde, semaines, true)) {
            tous = false;
            break;
        }
        faits.push_back(cours);
    }
    // All or nothing. The course that failed has already put its own group back, so only the
    // courses in faits are exchanged the other way, without a test since they held those resources
    // at those places before.
    if (!tous) {
        for (uint32_t cours : faits)
            EchangerGroupeDansCours(cours, garde, remplace, semaines, false);
        return false;
    }
    // Deleted last, once the listed courses have all moved to the kept group; until then the way
    // back needs it and its components.
    groupes::SupprimerGroupe(remplace);
    return true;
}

void IdentifierGroupes(uint32_t groupeA, uint32_t groupeB, const SG& semaines)
{
    if (!ComposantesDeMemesClasses(groupeA, groupeB)) {
        Informer(MessageDeCle("WinGroupCompIssuesMemeClasse"), 0);
        return;
    }
    // a is the group kept and b the one replaced and deleted. After the confirmation these working
    // copies are used, not the parameters. Without a confirmation hook nothing is done.
    uint32_t a = groupeA, b = groupeB;
    const auto& confirmer = CrochetsDesGroupesCours().ConfirmerRemplacement;
    if (!confirmer || !confirmer(GG::Groupe, a, b))
        return;
    if (RemplacerGroupeDansCours(a, b, semaines)) {
        if (const auto& actualiser = CrochetsDesCommandesCours().ActualiserListe)
            actualiser(true);
        Informer(MessageDeCle("WinGroupIdentificationterminee"), 3);
    } else {
        Informer(MessageDeCle("WinGroupIdentificationimpossible") + " " + MessageDeCle("WinGroupIncompatibles"), 0);
    }
}

// ---- Components ------------------------------------------------------------------------------------

bool AjouterComposanteAuGroupe(uint8_t genre, uint32_t composante, uint32_t groupe)
{
    // The relation comes first: if it cannot be created, neither the precisions nor the courses
    // are touched.
    if (!CreerRelationGroupeComposante(groupe, composante, genre))
        return false;
    const auto& k = CrochetsDesGroupesCours();
    if (k.NoterModificationGroupe)
        k.NoterModificationGroupe(groupe);
    // The group's precisions hold for the component too.
    struct TPrecisionACopier {
        uint32_t Relation, Cours, Professeur;
    };
    // Copied out before anything is added, because AjouterPrecision would otherwise add precisions
    // during the walk over them.
    std::vector<TPrecisionACopier> precisions;
    ParcourirPrecisionsDeRessource(GG::Groupe, groupe, [&] {
        const TPrecision* p = PrecisionCourante();
        precisions.push_back({p->RelationCoursRessource, p->Cours, p->Professeur});
        return false;
    });
    for (const TPrecisionACopier& p : precisions)
        AjouterPrecision(p.Relation, p.Cours, p.Professeur, genre, composante);
    XiPositionGuard garde(TableCoursCourante());
    // The courses that hold the group must show its new component as well, or their classes and
    // parts would no longer match it and the exact search would miss the group.
    for (uint32_t cours : CoursDeRessourceSurSemaines(GG::Groupe, groupe, SG::Toutes())) {
        if (!ChercherCours(cours))
            continue;
        RemplacerRessourceDansCours(genre, 0, 1, true, SG::Toutes(), NONPLACE(), composante);
        ClesDeTriCours();
    }
    if (k.SuivreComposante)
        k.SuivreComposante(genre, composante, groupe, true);
    if (const auto& gep = CrochetsDeLaConversionClasses().MettreAJourCorrespondanceGEP; gep && groupes::GroupeGEPDuGroupe(groupe) != 0)
        gep(GG::Groupe, groupe);
    return true;
}

bool RetirerComposanteDuGroupe(uint8_t genre, uint32_t composante, uint32_t groupe)
{
    if (!ChercherRelationGroupeComposante(groupe, composante, genre))
        return false;
    std::vector<uint32_t> selection;
    SauverSelectionCours(selection);
    XiPositionGuard garde(TableCoursCourante());
    // Listed before the relation is deleted, so that the courses to update are those that held the
    // group with this component.
    const std::vector<uint32_t> liste = CoursDeRessourceSurSemaines(GG::Groupe, groupe, SG::Toutes());
    // Searched again because the deletion works on the current relation, and the calls since the
    // first search may have moved it.
    if (ChercherRelationGroupeComposante(groupe, composante, genre))
        SupprimerRelationGroupeComposanteCourante(true);
    // Counted after the deletion: 0 means that the component was the last one, and the group then
    // leaves the courses too instead of staying in them without any class or part.
    const bool dernier = NombreComposantesDuGroupe(groupe) == 0;
    for (uint32_t cours : liste) {
        if (!ChercherCours(cours))
            continue;
        RemplacerRessourceDansCours(genre, composante, 1, true, SG::Toutes(), NONPLACE(), 0);
        if (dernier) {
            ChercherCours(cours);
            RetirerGroupeDuCoursCourant(groupe, SG::Toutes());
        }
        ClesDeTriCours();
    }
    const auto& k = CrochetsDesGroupesCours();
    if (k.SuivreComposante)
        k.SuivreComposante(genre, composante, groupe, false);
    if (const auto& gep = CrochetsDeLaConversionClasses().MettreAJourCorrespondanceGEP; gep && groupes::GroupeGEPDuGroupe(groupe) != 0)
        gep(GG::Groupe, groupe);
    RestaurerSelectionCours(selection, nullptr);
    return true;
}

bool GroupeNonModifiable(uint32_t groupe)
{
    XiPositionGuard garde(TableCoursCourante());
    // Only sons are examined. The group cannot be modified when a son holds it on weeks that are
    // not common with its father: a son with the group on weeks 1 to 20 and a father with it on 1
    // to 15 leave 16 to 20, and the answer is true.
    for (uint32_t relation : RelationsDeRessource(GG::Groupe, groupe)) {
        const uint32_t cours = CoursDeRelation(relation);
        if (!ChercherCours(cours) || TableCoursCourante()->Parente != ParenteCours::Fils)
            continue;
        SG s;
        DomaineRelationDeRelation(relation, s);
        const uint32_t pere = TableCoursCourante()->CoursPere;
        SG communes = SG::Vide();
        SemainesCommunesRessourceDuCours(GG::Groupe, groupe, pere, communes, s);
        if (!(s - communes).EstVide())
            return true;
    }
    return false;
}

// ---- Edit menu -------------------------------------------------------------------------------------

void RemplacerComposantesParGroupe(uint32_t groupe, uint32_t cours)
{
    if (!ChercherCours(cours))
        return;
    std::vector<uint32_t> gc, gp;
    ComposantesTriees(groupe, gc, gp);
    // Collects the periods over which the course's classes and parts are exactly the group's. On
    // the other periods the course keeps the groups it has.
    const SG u = SemainesDesPeriodesOu(cours, [&](const SG& s) {
        const TRessourcesGroupables r = RessourcesGroupablesCoursCourant(s);
        return r.Eleves() != 0 && r.Classes == gc && r.Parties == gp;
    });
    if (!u.EstVide()) {
        // Taking groups out and putting one in can change the weeks of the course. The alternation
        // and the weeks are noted first, and the alternation is set back only if the weeks have
        // changed.
        const uint32_t alternance = AlternanceCours(cours);
        const SG domaineAvant = DomainePotentielCours(cours);
        ChercherCours(cours);
        RetirerGroupesDuCoursCourant(u);
        ChercherCours(cours);
        MettreGroupeDansCoursCourant(groupe, u);
        if (ChercherCours(cours) && DomainePotentielCours(cours) != domaineAvant)
            FixerAlternanceCoursCourant(alternance);
        ClesDeTriCours();
    }
    // Done even when no period matched, so that the context always reflects the first course.
    ContexteDepuisPremierCours();
}

void NommerRegroupement()
{
    ContexteCours& contexte = ContexteCoursCourant();
    if (contexte.Cours.Nombre == 0)
        return;
    const uint32_t cours = contexte.Cours.Elements[0];
    XiPositionGuard garde(TableCoursCourante());
    const SG montrees = SemainesCourantes();
    // With only part of the year shown, each class or part must cover all the shown weeks of the
    // course, or be absent from them. A course shown on weeks 1 to 10 with a class on 1 to 5 only
    // is refused with a message, as one group could not describe it throughout.
    if (montrees != SG::Toutes() && ChercherCours(cours)) {
        const SG duCours = DomainePotentielCours(cours) & montrees;
        for (uint32_t relation : RelationsDuCours(cours)) {
            const uint8_t genre = GenreRessourceDeRelation(relation);
            if (genre != GG::Classe && genre != GG::Partie)
                continue;
            SG s;
            DomaineRelationDeRelation(relation, s);
            if (!(s & montrees).EstVide() && (s & duCours) != duCours) {
                Informer(MessageDeCle("WinGroupPourNommerLeGroupe"), 3);
                AfficherMasque();
                return;
            }
        }
    }
    ReinitialiserGrillesGroupe();
    const auto& saisir = CrochetsDesGroupesCours().SaisirNomGroupe;
    const std::string nom = saisir ? saisir("") : std::string();
    // An empty name comes from an unset hook or an empty answer; the course mask is shown again
    // and nothing changes.
    if (nom.empty()) {
        AfficherMasque();
        return;
    }
    const std::vector<std::pair<uint8_t, uint32_t>> eleves = ElevesDuContexte(contexte);
    bool fait = false;
    // Searched with the name cut to its stored length. A free name leads to a new group; a name in
    // use is accepted further down only if that group has exactly the selected components.
    if (!groupes::ChercherGroupeDeNom(CouperGroupe(nom, LongueurNomGroupeCours))) {
        if (groupes::CreerGroupe(nom)) {
            const uint32_t groupe = GroupeCourantDeTable();
            if (auto* g = cadre::Article<groupes::TGroupe>(groupes::TableGroupe); XiLireArticle(g, groupe)) {
                g->EstExtrait = 1;
                XiModifier(g);
            }
            ExecuterSousPatience(MessageDeCle("WinGroupTraitementEnCours"), [&] {
                // The new group is in no course yet, so adding components here builds the group
                // alone. The next call then puts it into the course, which it can do only once the
                // components are complete, since it compares them.
                for (const auto& [genre, x] : eleves)
                    AjouterComposanteAuGroupe(genre, x, groupe);
                RemplacerComposantesParGroupe(groupe, cours);
            });
            fait = true;
        }
    } else {
        const uint32_t groupe = GroupeCourantDeTable();
        std::vector<uint32_t> gc, gp, cc, cp;
        ComposantesTriees(groupe, gc, gp);
        for (const auto& [genre, x] : eleves)
            (genre == GG::Classe ? cc : cp).push_back(x);
        std::sort(cc.begin(), cc.end());
        std::sort(cp.begin(), cp.end());
        // Both sides are sorted, so the comparison ignores the order of selection. The existing
        // group is then used as it is, and neither it nor its name changes.
        if (gc == cc && gp == cp) {
            RemplacerComposantesParGroupe(groupe, cours);
            fait = true;
        } else {
            Biper();
            Informer(MessageDeCle("WinGroupNomDejaDansListe"), 0);
        }
    }
    if (fait)
        ActualiserApresNommage();
    AfficherMasque();
}

void ModifierNomGroupe()
{
    ReinitialiserGrillesGroupe();
    const std::vector<uint32_t> liste = GroupesDuContexte(ContexteCoursCourant());
    if (liste.empty()) {
        AfficherMasque();
        return;
    }
    // When the selection holds several named groups, only the first is renamed.
    const uint32_t groupe = liste.front();
    const auto& saisir = CrochetsDesGroupesCours().SaisirNomGroupe;
    const std::string ancien = groupes::NomGroupe(groupe);
    const std::string nom = saisir ? saisir(ancien) : std::string();
    if (!nom.empty() && nom != ancien) {
        XiPositionGuard garde(cadre::Handle(groupes::TableGroupe));
        // Finding the group itself does not count as a name in use: that happens when the new
        // text, once cut to 16 characters, matches the name it already has.
        const bool pris = groupes::ChercherGroupeDeNom(CouperGroupe(nom, LongueurNomGroupeCours)) &&
                          GroupeCourantDeTable() != groupe;
        if (pris || !groupes::ModifierNomGroupe(groupe, nom)) {
            Biper();
            Informer(MessageDeCle("WinGroupNomDejaDansListe"), 0);
        } else {
            ActualiserApresNommage();
        }
    }
    AfficherMasque();
}

bool SelectionAvecGroupeNomme() { return !GroupesDuContexte(ContexteCoursCourant()).empty(); }

bool SelectionGroupeNommable()
{
    const std::vector<std::pair<uint8_t, uint32_t>> eleves = ElevesDuContexte(ContexteCoursCourant());
    const size_t parties = std::count_if(eleves.begin(), eleves.end(), [](auto& e) { return e.first == GG::Partie; });
    // Two classes or parts, or a single part, can be named as a group; a lone class cannot.
    return eleves.size() >= 2 || parties >= 1;
}

void InscrireGroupesDeCours()
{
    VOK_UNITE_INSCRITE();
    TracerDansLeFichierDuProgramme("Initialisation du module WinGroup.");
    CrochetsGroupeEtComposante& k = CrochetsDuGroupeEtComposante();
    k.GroupeNonEditable = GroupeNonModifiable;
    k.AjouterComposanteAuGroupe = AjouterComposanteAuGroupe;
    k.RetirerComposanteDuGroupe = RetirerComposanteDuGroupe;
    // The hook passes no weeks, so merging two groups from there covers the whole year.
    k.IdentifierGroupes = [](uint32_t a, uint32_t b) { IdentifierGroupes(a, b, SG::Toutes()); };
}
