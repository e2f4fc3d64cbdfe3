/*
 * Builds the text records printed in one course block of a planning and merges such records into a
 * sorted list. Construire reads the course and its relations once into a Construction, then makes
 * one record from the printed teacher's share or, for the other genres, records led by the
 * teachers of the course. Each record is next widened with its teachers' shares, cut down by
 * Ajuster to what concerns the printed resource, and turned into names by Nommer, which comes last
 * because it works from the final lists. Teachers' shares and subjects are cached in the
 * Construction for that one build.
 */
#include "printing/plannings/ConstructionTextesBloc.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "datafile/XiCurseur.h"
#include "forecast/tables/WinPonderation.h"
#include "model/calendar/Alternances.h"
#include "model/courses/LectureCours.h"
#include "model/courses/LibellesCours.h"
#include "model/courses/PrecisionCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/NomsPlanning.h"
#include "printing/plannings/RessourcesPlanning.h"
#include "printing/plannings/TextesBlocsPlanning.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <tuple>

namespace construction_textes_bloc {

using S = TypeDomaineHebdomadaire;
namespace G = GenreRessource;

// What one build reads: the course once, its relations once.
struct Relation {
    uint32_t Numero;
    uint8_t Genre;
    uint32_t Ressource;
    S Semaines;
    // Filled for teachers' relations only; empty for the other genres.
    std::string NomGroupe;
};

struct Construction {
    uint32_t cours = 0;
    TCours c{};
    std::vector<Relation> relations;
    // The state and the context belong to the caller; Construire sets both pointers before any
    // step reads them.
    TEtatPlanning* e = nullptr;
    const TContexteTextesBloc* x = nullptr;
    uint8_t g = 0;     // the genre the texts are built for (a part's planning: its class)
    uint32_t r = 0;    // and its resource
    // These differ from g and r only while a part's planning is built: for part 21 of class 5, g
    // and r give class 5 while gPart and rPart give part 21.
    uint8_t gPart = 0; // the genre and resource the shares are taken for
    uint32_t rPart = 0;
    // A teacher's share (groups, students and rooms) and subject, asked by several steps of one build.
    struct PartProfesseur {
        // Indexed by genre, like the lists of a TTexteBloc.
        std::vector<uint32_t> Listes[5];
        std::string NomGroupe;
    };
    std::map<std::pair<uint32_t, bool>, PartProfesseur> parts; // (teacher, over the main window's weeks)
    std::map<uint32_t, uint32_t> matieres;
};

// Classes and parts answer to the same switch, and a genre outside the five is treated as hidden.
bool Cache(const TEtatPlanning& e, uint8_t genre)
{
    switch (genre) {
    case G::Professeur: return e.SansProfesseurs;
    case G::Groupe: return e.SansGroupes;
    case G::Classe:
    case G::Partie: return e.SansClasses;
    case G::Salle: return e.SansSalles;
    default: return true;
    }
}

// Keeps the list sorted and free of duplicates, which the binary search in Contient needs: adding
// 5 to 3, 8 gives 3, 5, 8, and adding 8 again changes nothing. The list must already be sorted on
// entry.
void Ajouter(std::vector<uint32_t>& liste, uint32_t v)
{
    const auto i = std::lower_bound(liste.begin(), liste.end(), v);
    if (i == liste.end() || *i != v)
        liste.insert(i, v);
}

void Retirer(std::vector<uint32_t>& liste, uint32_t v)
{
    liste.erase(std::remove(liste.begin(), liste.end(), v), liste.end());
}

bool Contient(const std::vector<uint32_t>& liste, uint32_t v)
{
    return std::binary_search(liste.begin(), liste.end(), v);
}

// Fails only when the course itself cannot be read. Without the relation table the list of
// relations stays empty, and a relation that cannot be copied is passed over, so the build goes on
// with what was found.
bool LireConstruction(uint32_t cours, Construction& k)
{
    if (!LireCours(cours, k.c))
        return false;
    k.cours = cours;
    auto* h = static_cast<TRelationCoursRessource*>(cadre::Handle(TableRelationCoursRessource));
    if (!h)
        return true;
    for (uint32_t n : RelationsDuCours(cours)) {
        TRelationCoursRessource r{};
        if (!XiLireCopie(h, n, r))
            continue;
        Relation rel{n, r.GenreRessource, r.Ressource, r.DomaineRelation, {}};
        if (rel.Genre == G::Professeur)
            rel.NomGroupe = cadre::LireTexte(&r, offsetof(TRelationCoursRessource, NomGroupe), 17);
        k.relations.push_back(std::move(rel));
    }
    return true;
}

// The course's resources of a genre whose relations meet the weeks, in record order.
std::vector<uint32_t> DeGenre(const Construction& k, uint8_t genre, const S& semaines)
{
    // Ajouter sorts by resource number and counts a resource with several relations once, so
    // front() of the result is the lowest number.
    std::vector<uint32_t> v;
    for (const Relation& rel : k.relations)
        if (rel.Genre == genre && !(rel.Semaines & semaines).EstVide())
            Ajouter(v, rel.Ressource);
    return v;
}

// Counts relations, not distinct teachers, and looks at no weeks: one teacher with two relations
// gives 2. Callers ask for more than 1 before they set a group name beside a teacher.
uint32_t RelationsProfesseurs(const Construction& k)
{
    return uint32_t(std::count_if(k.relations.begin(), k.relations.end(),
                                  [](const Relation& rel) { return rel.Genre == G::Professeur; }));
}

// The group name through which a teacher takes the course.
std::string NomGroupeDuProfesseur(const Construction& k, uint32_t professeur)
{
    // The teacher's first relation that has a name wins, in the order the relations were read and
    // whatever its weeks.
    for (const Relation& rel : k.relations)
        if (rel.Genre == G::Professeur && rel.Ressource == professeur && !rel.NomGroupe.empty())
            return rel.NomGroupe;
    return {};
}

// A resource's share of the course over the weeks: the parts asked of it, gathered in one record.
void Part(const Construction& k, uint8_t genre, uint32_t ressource, const S& semaines,
          std::initializer_list<uint8_t> parts, TPrecisionCours& p)
{
    for (uint8_t part : parts)
        ListerRessourcesPrecisionCours(part, k.cours, ressource, false, p, semaines, genre);
}

// Copies the elements out, so the result does not depend on the share record, which is local to
// the callers.
std::vector<uint32_t> Liste(const TListeCardinaux& l)
{
    return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre);
}

// The subject, weighting and alternation a teacher's relation carries (its own, else the course's).
uint32_t MatiereDuProfesseur(Construction& k, uint32_t professeur)
{
    if (const auto i = k.matieres.find(professeur); i != k.matieres.end())
        return i->second;
    // 0 means that no subject was found for the teacher over the period; the course's is used
    // then, and the cache keeps that result as well.
    const uint32_t m = MatiereVueDeRessource(k.cours, G::Professeur, professeur, k.x->SemainesPeriode);
    return k.matieres[professeur] = m != 0 ? m : k.c.Matiere;
}

// The groups, classes, parts and rooms a teacher takes in the course, over the period or the main window's
// weeks; the group name the teacher's relation names.
const Construction::PartProfesseur& PartDuProfesseur(Construction& k, uint32_t professeur, bool fenetre)
{
    // When the window's weeks equal the period's, both requests get the same key and the share is
    // listed once.
    const auto cle = std::pair{professeur, fenetre && !(k.x->SemainesFenetre == k.x->SemainesPeriode)};
    if (const auto i = k.parts.find(cle); i != k.parts.end())
        return i->second;
    const S& semaines = cle.second ? k.x->SemainesFenetre : k.x->SemainesPeriode;
    // References to entries of a std::map stay valid when others are added, so a caller may hold
    // the returned share while further teachers are looked up.
    Construction::PartProfesseur& part = k.parts[cle];
    PrecisionCoursLocale p;
    // Each part's walk clears the group name: it is the one of the groups and students parts.
    Part(k, G::Professeur, professeur, semaines, {PartCours::Groupes, PartCours::Eleves}, p.p);
    part.NomGroupe = p.p.NomGroupe;
    Part(k, G::Professeur, professeur, semaines, {PartCours::Salles}, p.p);
    for (uint8_t genre = 0; genre < 5; ++genre)
        part.Listes[genre] = Liste(p.p.Ressources.Listes[genre]);
    return part;
}

uint32_t PonderationDuProfesseur(Construction& k, uint32_t professeur)
{
    // Only the first weighting of the share counts when there are several. Unlike the subject, it
    // is not cached and is listed again at each call.
    PrecisionCoursLocale p;
    Part(k, G::Professeur, professeur, k.x->SemainesPeriode, {PartCours::Ponderations}, p.p);
    return p.p.Ponderations.Nombre > 0 ? p.p.Ponderations.Elements[0] : k.c.Ponderation;
}

uint32_t AlternanceDeRessource(const Construction& k, uint8_t genre, uint32_t ressource)
{
    void* h = cadre::Handle(TableRelationCoursRessource);
    if (!h)
        return k.c.Alternance;
    // The search moves to the relation that AlternanceDeRelationCourante then reads, so the two
    // calls must stay in this order; the guard keeps the table's position for whoever was using
    // it.
    XiPositionGuard garde(h);
    return ChercherRelationCoursRessource(genre, ressource, k.cours) ? AlternanceDeRelationCourante() : k.c.Alternance;
}

// The code that goes with the course's own period; Completer compares the alternation found with
// it and passes the answer to AlternanceAffichee.
std::string CodeAlternanceStandard(uint8_t periode)
{
    switch (periode) {
    case PeriodeCours::SemaineAB: return CodeAlternanceH();
    case PeriodeCours::SemaineA: return CodeAlternanceQ1();
    case PeriodeCours::SemaineB: return CodeAlternanceQ2();
    default: return CodeAlternanceQ();
    }
}

// The subject, occurrences, weighting, alternation, site and label of a record; `professeur` the teacher whose
// relation gives the subject, weighting and alternation (0: the course's, and the lead's alternation).
void Completer(TTexteBloc& t, Construction& k, uint32_t professeur)
{
    // The record's lead must be set before this call: with professeur at 0 the alternation is
    // looked up through GenrePrincipal and RessourcePrincipale.
    const TEtatPlanning& e = *k.e;
    if (!e.SansMatiere) {
        const uint32_t matiere = professeur != 0 ? MatiereDuProfesseur(k, professeur) : k.c.Matiere;
        if (matiere != MatiereSansNom())
            t.Matiere = QString::fromStdString(LibelleMatiere(matiere));
    }
    t.Occurrences = k.x->Occurrences;
    t.AlternanceBloc = k.x->Alternance;
    const uint32_t ponderation = professeur != 0 ? PonderationDuProfesseur(k, professeur) : k.c.Ponderation;
    // Without a weighting, or with a coefficient of 0 or less, both weighting fields of the record
    // are left untouched.
    const double coefficient = ponderation != 0 ? CoefficientPonderation(ponderation) : 0;
    if (coefficient > 0 && !e.SansPonderation) {
        t.Ponderation = QString::fromStdString(LibellePonderation(ponderation));
        t.CoefficientPonderation = coefficient;
    }
    if (!e.SansAlternance) {
        const uint32_t alternance = professeur != 0 ? AlternanceDeRessource(k, G::Professeur, professeur)
                                                    : AlternanceDeRessource(k, t.GenrePrincipal, t.RessourcePrincipale);
        if (alternance != 0 && AlternanceExiste(alternance)) {
            const std::string code = CodeAlternance(alternance);
            t.Alternance = AlternanceAffichee(QString::fromStdString(code), false, k.c.DomainePotentiel == S::Toutes(),
                                              code == CodeAlternanceStandard(k.c.Periode));
        }
    }
    if (InfosBase().ParametresSites.ModeSites != 0 && !e.SansSite) {
        // The site is asked over the main window's weeks, whereas the teacher's subject and
        // weighting are taken over the period.
        if (const uint32_t site = SiteDeCours(k.cours, k.x->SemainesFenetre); site != 0)
            t.Site = QString::fromStdString(NomDuSite(site));
    }
    if (!e.SansLibelle && k.c.LibelleCours != 0)
        t.Libelle = QString::fromStdString(TexteLibelleCours(k.c.LibelleCours));
}

// The groups, classes, parts and rooms of a teacher's share added to a record's lists (hidden genres kept out).
void AjouterPartProfesseur(TTexteBloc& t, Construction& k, uint32_t professeur)
{
    const Construction::PartProfesseur& part = PartDuProfesseur(k, professeur, false);
    // The lead is not listed a second time: with group 12 leading, a share of groups 12 and 14
    // adds only 14.
    for (uint8_t genre : {G::Groupe, G::Classe, G::Partie, G::Salle})
        if (!Cache(*k.e, genre))
            for (uint32_t r : part.Listes[genre])
                if (!(genre == t.GenrePrincipal && r == t.RessourcePrincipale))
                    Ajouter(t.Listes[genre], r);
}

// A teacher's planning: one record from the teacher's share.
TTexteBloc TexteDuProfesseur(Construction& k);

// No teacher in the share: the lead and the listed resources from the whole course, by genre.
TTexteBloc TexteSansProfesseur(Construction& k)
{
    const TEtatPlanning& e = *k.e;
    TTexteBloc t;
    const S& semaines = k.x->SemainesPeriode;
    // Ranks the candidates for the lead: the first genre with a resource over the period gives it,
    // by its lowest number. With no teacher, groups 9 and 14 and class 3, group 9 leads. On a
    // teacher's or a room's planning the printed genre is no candidate.
    std::vector<uint8_t> ordre;
    if (k.g == G::Professeur)
        ordre = {G::Groupe, G::Classe, G::Partie, G::Salle};
    else if (k.g == G::Salle)
        ordre = {G::Professeur, G::Groupe, G::Classe, G::Partie};
    else
        ordre = {G::Professeur, G::Groupe, G::Classe, G::Partie, G::Salle};
    bool trouve = false;
    for (uint8_t genre : ordre) {
        const std::vector<uint32_t> v = DeGenre(k, genre, semaines);
        if (!v.empty()) {
            t.GenrePrincipal = genre;
            t.RessourcePrincipale = v.front();
            trouve = true;
            break;
        }
    }
    // The lead stays in the record even when it is not shown, because the alternation and the
    // sorting use it. It is not shown when its genre is hidden, when it is the printed resource,
    // or when it is a class.
    if (trouve)
        t.AvecPrincipale = !Cache(e, t.GenrePrincipal) && !(t.GenrePrincipal == k.g && t.RessourcePrincipale == k.r) &&
                           t.GenrePrincipal != G::Classe;
    for (uint8_t genre = G::Professeur; genre <= G::Salle; ++genre) {
        if (Cache(e, genre) || genre == k.g)
            continue;
        for (uint32_t r : DeGenre(k, genre, semaines)) {
            if (trouve && genre == t.GenrePrincipal && r == t.RessourcePrincipale)
                continue;
            // On a class's planning the parts of other classes that share the course are left out.
            if (genre == G::Partie && k.g == G::Classe && ClasseDePartie(r) != k.r)
                continue;
            // The group gives way to its parts. If parts are hidden it adds nothing, since the
            // loop moves on without listing the group in either case. The callback returns false
            // so that the walk goes on to the next component.
            if (genre == G::Groupe && e.PartiesAuLieuDesGroupes) {
                ParcourirComposantesDuGroupe(
                    r,
                    [&](const TVisiteRessource& v) {
                        if (v.Genre == G::Partie && !Cache(e, G::Partie))
                            Ajouter(t.Listes[G::Partie], v.Ressource);
                        return false;
                    },
                    nullptr);
                continue;
            }
            Ajouter(t.Listes[genre], r);
        }
    }
    // A teacher's planning keeps the teacher's relation for the subject, weighting and alternation.
    uint32_t professeur = 0;
    if (k.g == G::Professeur)
        professeur = k.r;
    else if (trouve && t.GenrePrincipal == G::Professeur)
        professeur = t.RessourcePrincipale;
    Completer(t, k, professeur);
    return t;
}

// Tries four sources in turn: the group name, when the planning names groups; the students of the
// share; its rooms; and at last the whole course through TexteSansProfesseur. With group 14 and
// classes 3 and 7 in the share, group 14 leads and both classes are listed.
TTexteBloc TexteDuProfesseur(Construction& k)
{
    const TEtatPlanning& e = *k.e;
    const Construction::PartProfesseur& part = PartDuProfesseur(k, k.r, false);
    const std::string& nomGroupe = part.NomGroupe;
    const std::vector<uint32_t>& groupes = part.Listes[G::Groupe];
    const std::vector<uint32_t>& classes = part.Listes[G::Classe];
    const std::vector<uint32_t>& parties = part.Listes[G::Partie];
    const std::vector<uint32_t>& salles = part.Listes[G::Salle];
    TTexteBloc t;
    if (!nomGroupe.empty() && e.NomDesGroupes) {
        // The name stands in for a lead: no resource number is set here, and Nommer knows the case
        // by a group name with resource 0. The genre puts the name in the classes' row.
        t.GenrePrincipal = G::Classe;
        t.NomGroupe = QString::fromStdString(nomGroupe);
        t.AvecPrincipale = !e.SansClasses;
    } else if (!groupes.empty() || !classes.empty() || !parties.empty()) {
        t.GenrePrincipal = !groupes.empty() ? G::Groupe : !classes.empty() ? G::Classe : G::Partie;
        t.RessourcePrincipale = !groupes.empty() ? groupes.front() : !classes.empty() ? classes.front() : parties.front();
        // SansClasses decides for the lead whichever of the three genres it has, while the lists
        // below follow each genre's own switch.
        t.AvecPrincipale = !e.SansClasses;
        for (uint8_t genre : {G::Groupe, G::Classe, G::Partie}) {
            if (Cache(e, genre))
                continue;
            for (uint32_t r : part.Listes[genre])
                if (!(genre == t.GenrePrincipal && r == t.RessourcePrincipale))
                    Ajouter(t.Listes[genre], r);
        }
    } else if (!salles.empty()) {
        t.GenrePrincipal = G::Salle;
        t.RessourcePrincipale = salles.front();
        t.AvecPrincipale = !e.SansSalles;
    } else {
        return TexteSansProfesseur(k);
    }
    if (!e.SansSalles)
        for (uint32_t s : salles)
            if (!(t.GenrePrincipal == G::Salle && s == t.RessourcePrincipale))
                Ajouter(t.Listes[G::Salle], s);
    // The subject, weighting and alternation of the printed teacher's relation, whoever leads.
    Completer(t, k, k.r);
    return t;
}

// A group's, class's or room's planning (a part's through its class): the teachers of the share lead.
std::vector<TTexteBloc> TextesDesProfesseurs(Construction& k)
{
    const TEtatPlanning& e = *k.e;
    std::vector<TTexteBloc> textes;
    PrecisionCoursLocale p;
    // Asked with gPart and rPart, so a part's planning gets the teachers of the part although k.g
    // is its class.
    Part(k, k.gPart, k.rPart, k.x->SemainesPeriode, {PartCours::Professeurs}, p.p);
    const std::vector<uint32_t> professeurs = Liste(p.p.Ressources.Listes[G::Professeur]);
    if (professeurs.empty()) {
        textes.push_back(TexteSansProfesseur(k));
        return textes;
    }
    auto mene = [&](uint32_t professeur) {
        TTexteBloc t;
        t.GenrePrincipal = G::Professeur;
        t.RessourcePrincipale = professeur;
        t.AvecPrincipale = !e.SansProfesseurs;
        return t;
    };
    // One record led by the first teacher; the others are not listed in it.
    if (k.g == G::Salle && e.MatiereSeule) {
        TTexteBloc t = mene(professeurs.front());
        Completer(t, k, professeurs.front());
        textes.push_back(std::move(t));
        return textes;
    }
    // One record when every teacher teaches the course's subject and sees the whole course.
    bool commun = std::all_of(professeurs.begin(), professeurs.end(),
                              [&](uint32_t prof) { return MatiereDuProfesseur(k, prof) == k.c.Matiere; });
    // A simple course on a class's planning needs only the common subject to be merged; the shares
    // are not compared.
    const bool simpleDeLaClasse = k.g == G::Classe && k.c.Parente == ParenteCours::Simple;
    if (commun && !simpleDeLaClasse) {
        const S& w = k.x->SemainesFenetre;
        // Students are counted as groups plus parts for a class, as groups plus classes otherwise,
        // and shares are compared by these counts over the window. If the course has 2 groups, 1
        // part and 1 room, a teacher with 1 group, 1 part and that room gives 2 against 3, and
        // each teacher then gets a separate record.
        const size_t eleves = DeGenre(k, G::Groupe, w).size() +
                              DeGenre(k, k.g == G::Classe ? G::Partie : G::Classe, w).size();
        const size_t salles = DeGenre(k, G::Salle, w).size();
        for (uint32_t prof : professeurs) {
            const Construction::PartProfesseur& r = PartDuProfesseur(k, prof, true);
            const size_t siens = r.Listes[G::Groupe].size() + r.Listes[k.g == G::Classe ? G::Partie : G::Classe].size();
            if (siens != eleves || r.Listes[G::Salle].size() != salles)
                commun = false;
        }
    }
    if (commun) {
        TTexteBloc t = mene(professeurs.front());
        // The other teachers join the first one's record as a list; the subject, weighting and
        // alternation of the record are those of the first.
        if (!e.SansProfesseurs)
            for (size_t i = 1; i < professeurs.size(); ++i)
                Ajouter(t.Listes[G::Professeur], professeurs[i]);
        Completer(t, k, professeurs.front());
        textes.push_back(std::move(t));
        return textes;
    }
    for (uint32_t prof : professeurs) {
        TTexteBloc t = mene(prof);
        Completer(t, k, prof);
        textes.push_back(std::move(t));
    }
    return textes;
}

bool GroupeContientClasse(uint32_t groupe, uint32_t classe)
{
    // A class counts as contained as soon as one of its parts is in the group, not only when the
    // whole class is.
    if (EstComposanteDuGroupe(groupe, G::Classe, classe))
        return true;
    for (uint32_t partie : PartiesDeLaClasse(classe))
        if (EstComposanteDuGroupe(groupe, G::Partie, partie))
            return true;
    return false;
}

// The name of a listed resource: empty when it does not take the course over the period.
QString NomListe(const Construction& k, const TTexteBloc& t, uint8_t genre, uint32_t r, int32_t genreImprime)
{
    if (!ParticipeAuCoursSurPeriode(genre, r, k.cours, genreImprime, k.x->SemainesPeriode))
        return {};
    QString nom = QString::fromStdString(NomRessourceAffiche(genre, r, *k.e, k.x->ParCode, k.x->CivilitesAffichees));
    // The teacher's group follows the name only if the course has several teacher relations and
    // the record does not carry that same group name already.
    if (genre == G::Professeur && k.e->NomDesGroupes && RelationsProfesseurs(k) > 1) {
        const QString groupe = QString::fromStdString(NomGroupeDuProfesseur(k, r));
        if (!groupe.isEmpty() && groupe != t.NomGroupe)
            nom += QLatin1Char(' ') + groupe;
    }
    return nom;
}

void Nommer(TTexteBloc& t, const Construction& k, int32_t genreImprime)
{
    // One row of names per genre, emptied first, so nothing remains of an earlier naming.
    t.Noms.assign(5, QStringList());
    if (t.AvecPrincipale) {
        // A group name without a resource, as TexteDuProfesseur sets it, is printed as it is;
        // otherwise the lead's own name is looked up, and an empty one adds nothing.
        if (!t.NomGroupe.isEmpty() && t.RessourcePrincipale == 0)
            t.Noms[t.GenrePrincipal] << t.NomGroupe;
        else if (const QString nom = QString::fromStdString(NomRessourceAffiche(
                     t.GenrePrincipal, t.RessourcePrincipale, *k.e, k.x->ParCode, k.x->CivilitesAffichees));
                 !nom.isEmpty()) {
            QString complet = nom;
            if (t.GenrePrincipal == G::Professeur && k.e->NomDesGroupes && RelationsProfesseurs(k) > 1) {
                const QString groupe = QString::fromStdString(NomGroupeDuProfesseur(k, t.RessourcePrincipale));
                if (!groupe.isEmpty() && groupe != t.NomGroupe)
                    complet += QLatin1Char(' ') + groupe;
            }
            t.Noms[t.GenrePrincipal] << complet;
        }
    }
    for (uint8_t genre = G::Professeur; genre <= G::Salle; ++genre) {
        // In alphabetical order: by position in the genre's name index.
        std::vector<std::pair<uint32_t, uint32_t>> parNom;
        for (uint32_t r : t.Listes[genre])
            parNom.emplace_back(PositionDeRessource(genre, r), r);
        // The pairs sort on the position first, and on the resource number when two positions are
        // equal.
        std::sort(parNom.begin(), parNom.end());
        for (const auto& [position, r] : parNom)
            if (const QString nom = NomListe(k, t, genre, r, genreImprime); !nom.isEmpty())
                t.Noms[genre] << nom;
    }
    t.RangSalles = genreImprime == G::Salle ? G::Classe : G::Salle;
}

// Works on resource numbers and leaves Noms alone, so Construire calls it before Nommer. On a
// teacher's or a room's planning it does no more than take the printed resource out of its own
// list.
void Ajuster(TTexteBloc& t, uint8_t genre, uint32_t r, bool nomDesGroupes)
{
    auto lead = [&](std::initializer_list<uint8_t> genres) {
        return std::find(genres.begin(), genres.end(), t.GenrePrincipal) != genres.end();
    };
    // The printed resource is the grid's own.
    if (genre < 5)
        Retirer(t.Listes[genre], r);
    switch (genre) {
    case G::Groupe:
        // On a group's planning the whole student side goes, lists and lead alike; teachers and
        // rooms stay.
        for (uint8_t g : {G::Groupe, G::Classe, G::Partie})
            t.Listes[g].clear();
        if (lead({G::Groupe, G::Classe, G::Partie}))
            t.AvecPrincipale = false;
        break;
    case G::Classe: {
        t.Listes[G::Classe].clear();
        // A class lead that carries a group name stands for that group and is kept.
        if (t.GenrePrincipal == G::Classe && t.NomGroupe.isEmpty())
            t.AvecPrincipale = false;
        if (t.GenrePrincipal == G::Groupe && !GroupeContientClasse(t.RessourcePrincipale, r))
            t.AvecPrincipale = false;
        if (t.GenrePrincipal == G::Partie && ClasseDePartie(t.RessourcePrincipale) != r)
            t.AvecPrincipale = false;
        // The groups must be cut before the parts, because the test on the parts reads the groups
        // that remain.
        std::erase_if(t.Listes[G::Groupe], [&](uint32_t g) { return !GroupeContientClasse(g, r); });
        std::erase_if(t.Listes[G::Partie], [&](uint32_t p) {
            if (ClasseDePartie(p) != r)
                return true;
            // When groups are named, a part already covered by a listed group or by the leading
            // group is dropped. For class 5 with its part 21 in group 9, group 9 stays and part 21
            // goes; when groups are not named, both stay.
            if (!nomDesGroupes)
                return false;
            const auto& groupes = t.Listes[G::Groupe];
            return std::any_of(groupes.begin(), groupes.end(),
                               [&](uint32_t g) { return EstComposanteDuGroupe(g, G::Partie, p); }) ||
                   (t.GenrePrincipal == G::Groupe && EstComposanteDuGroupe(t.RessourcePrincipale, G::Partie, p));
        });
        break;
    }
    case G::Partie:
        // A part's planning keeps no class and no part, and of the listed groups just those the
        // part belongs to. Construire puts a student's own parts back afterwards.
        t.Listes[G::Classe].clear();
        t.Listes[G::Partie].clear();
        if (lead({G::Partie, G::Classe}))
            t.AvecPrincipale = false;
        std::erase_if(t.Listes[G::Groupe], [&](uint32_t g) { return !EstComposanteDuGroupe(g, G::Partie, r); });
        break;
    default: break;
    }
}

bool Construire(uint32_t cours, std::vector<TTexteBloc>& textes, TEtatPlanning& e, const TContexteTextesBloc& x)
{
    textes.clear();
    Construction k;
    k.e = &e;
    k.x = &x;
    // textes is already empty here, so a course that cannot be read leaves no records from an
    // earlier call.
    if (!LireConstruction(cours, k))
        return false;
    uint8_t genre = uint8_t(e.GenreImprime);
    uint32_t ressource = e.RessourceImprimee;
    // A student of a part taking the course: the part's planning for this block.
    if (x.Eleve != 0 && genre == G::Classe) {
        // Only parts that take the course over the period are candidates, and the walk ends at the
        // first one that matches. If none does, the block is built as the class's planning.
        const std::vector<uint32_t> parties = DeGenre(k, G::Partie, x.SemainesPeriode);
        uint32_t partie = 0;
        ParcourirRessourcesDeEleve(
            x.Eleve, G::Partie,
            [&](const TVisiteRessource& v) {
                if (Contient(parties, v.Ressource))
                    partie = v.Ressource;
                return partie != 0;
            },
            nullptr);
        if (partie != 0) {
            genre = G::Partie;
            ressource = partie;
        }
    }
    // Fixed before g and r may move to the part's class below; TextesDesProfesseurs needs both
    // pairs.
    k.gPart = genre;
    k.rPart = ressource;
    k.g = genre;
    k.r = ressource;
    if (genre == G::Professeur) {
        textes.push_back(TexteDuProfesseur(k));
    } else if (genre == G::Partie) {
        // Through the part's class, restricted to the part.
        k.g = G::Classe;
        k.r = ClasseDePartie(ressource);
        // The flag sits in the caller's state, so it is raised for this one call and then put back
        // to its former value.
        const bool avant = e.TraitementClasseDePartie;
        e.TraitementClasseDePartie = true;
        textes = TextesDesProfesseurs(k);
        e.TraitementClasseDePartie = avant;
    } else if (genre <= G::Salle) {
        textes = TextesDesProfesseurs(k);
    }
    // Back from the class to the part for the rest of the build.
    k.g = genre;
    k.r = ressource;

    const S& semaines = x.SemainesPeriode;
    for (TTexteBloc& t : textes) {
        const bool menePar = t.GenrePrincipal == G::Professeur && t.RessourcePrincipale != 0;
        // Adds the groups and parts of the course whether or not they concern this class; Ajuster
        // takes the others out below. With groups hidden, the parts are not added here either.
        if (genre == G::Classe && !e.SansGroupes) {
            for (uint32_t g : DeGenre(k, G::Groupe, semaines))
                Ajouter(t.Listes[G::Groupe], g);
            if (!e.SansClasses)
                for (uint32_t p : DeGenre(k, G::Partie, semaines))
                    Ajouter(t.Listes[G::Partie], p);
        }
        // The shares of the record's teachers, where the planning shows what they bring.
        const bool completer = (genre == G::Classe && (!e.SansClasses || !e.SansGroupes)) ||
                               (genre == G::Partie && !e.SansSalles) || genre == G::Groupe || genre == G::Salle;
        if (menePar && completer) {
            AjouterPartProfesseur(t, k, t.RessourcePrincipale);
            // The loop walks a copy because AjouterPartProfesseur writes into the lists of the
            // same record.
            for (uint32_t prof : std::vector<uint32_t>(t.Listes[G::Professeur]))
                AjouterPartProfesseur(t, k, prof);
        }
        // Has to come before the comparison with NomGroupe below: once the unshown teacher's group
        // name is the record's own, that test finds no difference and the groups stay listed.
        if ((genre == G::Classe || genre == G::Partie) && e.NomDesGroupes && menePar && !t.AvecPrincipale &&
            t.NomGroupe.isEmpty())
            t.NomGroupe = QString::fromStdString(NomGroupeDuProfesseur(k, t.RessourcePrincipale));
        Ajuster(t, genre, ressource, e.NomDesGroupes);
        // A teacher taking the course through a group of another name is named with it, in place of the groups.
        if (menePar && e.NomDesGroupes && RelationsProfesseurs(k) > 1) {
            const QString groupe = QString::fromStdString(NomGroupeDuProfesseur(k, t.RessourcePrincipale));
            if (!groupe.isEmpty() && groupe != t.NomGroupe) {
                t.GroupeDifferent = true;
                t.Listes[G::Groupe].clear();
            }
        }
        // Runs after Ajuster, which clears the parts on a part's planning, so that the student's
        // parts taking the course are listed there too. A part that already leads is not repeated.
        if (x.Eleve != 0 && !e.SansGroupes)
            ParcourirRessourcesDeEleve(
                x.Eleve, G::Partie,
                [&](const TVisiteRessource& v) {
                    if (Contient(DeGenre(k, G::Partie, semaines), v.Ressource) &&
                        !(t.GenrePrincipal == G::Partie && t.RessourcePrincipale == v.Ressource))
                        Ajouter(t.Listes[G::Partie], v.Ressource);
                    return false;
                },
                nullptr);
        Nommer(t, k, genre);
    }
    // The engine reads the printed resource's record after the texts.
    PositionnerRessource(uint8_t(e.GenreImprime), e.RessourceImprimee);
    // A genre beyond the rooms has built no record and gives false.
    return !textes.empty();
}

void Trier(const std::vector<TTexteBloc>& textes, std::vector<TTexteBloc>& tries, const TEtatPlanning& e)
{
    // Orders by Renvoi first; alternation, genre of the lead and its number only separate records
    // with the same Renvoi.
    auto avant = [](const TTexteBloc& a, const TTexteBloc& b) {
        return std::tie(a.Renvoi, a.AlternanceBloc, a.GenrePrincipal, a.RessourcePrincipale) <
               std::tie(b.Renvoi, b.AlternanceBloc, b.GenrePrincipal, b.RessourcePrincipale);
    };
    // tries is not cleared, so successive calls can merge several blocks, provided it is already
    // in this order. Records with equal keys keep their order of arrival, and those with Renvoi 0
    // are left out: 2, 0, 1 gives 1, 2.
    for (const TTexteBloc& t : textes) {
        if (t.Renvoi == 0)
            continue;
        // The subject is cleared in a copy, so the records in textes keep theirs.
        TTexteBloc copie = t;
        if (e.SansMatiere)
            copie.Matiere.clear();
        // std::move is only a cast here; the record is emptied inside insert, after upper_bound
        // has read it.
        tries.insert(std::upper_bound(tries.begin(), tries.end(), copie, avant), std::move(copie));
    }
}

} // namespace construction_textes_bloc

// Needs no Construction, so it can be applied to a record outside a build; names already in Noms
// are not changed by it.
void AjusterListesDuBloc(TTexteBloc& texte, uint8_t genreImprime, uint32_t ressourceImprimee, bool nomDesGroupes)
{
    construction_textes_bloc::Ajuster(texte, genreImprime, ressourceImprimee, nomDesGroupes);
}

// Replaces the content of textes; false means that the course could not be read or that no record
// was built.
bool ConstruireTextesDuBloc(uint32_t cours, std::vector<TTexteBloc>& textes, TEtatPlanning& etat,
                            const TContexteTextesBloc& contexte)
{
    return construction_textes_bloc::Construire(cours, textes, etat, contexte);
}

void TrierTextesBlocs(const std::vector<TTexteBloc>& textes, std::vector<TTexteBloc>& tries,
                      const TEtatPlanning& etat)
{
    construction_textes_bloc::Trier(textes, tries, etat);
}
