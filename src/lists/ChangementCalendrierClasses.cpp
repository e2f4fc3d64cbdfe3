/*
 * Works out which classes must change calendar together, asks the user, then writes the new
 * calendar to the whole set in one call. A command creates one TRelationsCalendrierClasses, and
 * each analysis reads links through it and fills a fresh RapportCalendrier. AnalyserClassesLiees
 * runs first, and aligned classes are examined only if it leaves Possible true. The confirmations
 * read the report without changing anything. Applying must break alignments before it writes
 * calendars, because a class already on the target calendar yields an empty report. The class sets
 * are sorted vectors, and the set operations here depend on that order.
 */
#include "lists/ChangementCalendrierClasses.h"

#include "lists/LignesListe.h"
#include "lists/WinAffClasse.h"
#include "lists/WinTri.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/courses/EtatsCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Disponibilites.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/VuesDisponibilites.h"
#include "settings/PreferencesUtilisateur.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>

namespace calendrier_classes {

// This is literal text, a backslash on each side of the letters, not a line-break character. The
// messages below put it between their sentences.
const std::string Crlf = "\\crlf\\";

bool Contient(const TClassesTriees& e, uint32_t c) { return std::binary_search(e.begin(), e.end(), c); }

// Keeps the vector sorted and free of repeats: inserting 5 into {2, 9} gives {2, 5, 9}, and
// inserting it again changes nothing. Appending with push_back instead would break Contient, Unir
// and Moins.
void Inserer(TClassesTriees& e, uint32_t c)
{
    const auto it = std::lower_bound(e.begin(), e.end(), c);
    if (it == e.end() || *it != c)
        e.insert(it, c);
}

// Both arguments must already be sorted, as std::set_union requires. The result is built aside and
// swapped in, since the output may not overlap the inputs.
void Unir(TClassesTriees& e, const TClassesTriees& autres)
{
    TClassesTriees u;
    u.reserve(e.size() + autres.size());
    std::set_union(e.begin(), e.end(), autres.begin(), autres.end(), std::back_inserter(u));
    e.swap(u);
}

// Gives the classes of `e` that are absent from `autres`, so {1, 2, 3} without {2, 7} is {1, 3}.
// Both inputs must be sorted.
TClassesTriees Moins(const TClassesTriees& e, const TClassesTriees& autres)
{
    TClassesTriees d;
    std::set_difference(e.begin(), e.end(), autres.begin(), autres.end(), std::back_inserter(d));
    return d;
}

void Normaliser(TClassesTriees& e)
{
    std::sort(e.begin(), e.end());
    e.erase(std::unique(e.begin(), e.end()), e.end());
}

// Copies the elements out, so the caller may release the list afterwards. Sorting here means the
// list may arrive in any order and with repeats.
TClassesTriees DeListe(const TListeCardinaux& l)
{
    TClassesTriees e(l.Elements, l.Elements + l.Nombre);
    Normaliser(e);
    return e;
}

std::string Noms(const TClassesTriees& classes)
{
    std::string texte;
    for (uint32_t c : classes) {
        if (!texte.empty())
            texte += ", ";
        texte += NomClasse(c);
    }
    return texte;
}

std::string T(const char* cle) { return TraduireCle(cle); }

// With confirmations switched off in the preferences, the answer is yes and no message appears.
// Callers therefore cannot take true to mean that the user saw the text.
bool Demander(const std::string& texte)
{
    if (!PreferencesUtilisateur().AfficherConfirmations)
        return true;
    return AfficherMessage(true, texte, "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non,
                           0) == ResultatMessage::Oui;
}

// Unlike Demander, this ignores the confirmation preference, so a refusal is shown even when
// questions are switched off.
void Refuser(const std::string& texte)
{
    AfficherMessage(true, texte, T("WinRessoModificationCalendrierImpossible"), true, 0, BoutonsMessage::OK,
                    GenreMessage::Alerte);
}

// Hands over the whole set in a single call, and makes no call for an empty set. The temporary
// list is initialised before use and released after the call.
void ModifierCalendrier(const TClassesTriees& classes, uint32_t calendrier)
{
    if (classes.empty())
        return;
    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    for (uint32_t c : classes)
        AjouterDansListeTrieeSansDoublon(c, liste);
    ModifierCalendrierClassesDuTableau(liste, calendrier);
    LibererListeCardinaux(liste);
}

void Actualiser() { ActualiserAffichagesListes(1); }

// The classes that the relation gives for every class of `depuis`, gathered.
template <class Relation>
void Rassembler(const TClassesTriees& depuis, Relation relation, TClassesTriees& dans)
{
    for (uint32_t c : depuis) {
        // Bound by reference to the list kept in the cache, so nothing is copied until the insert.
        // The gathered result may hold repeats and is unsorted; callers normalise it before any
        // set operation.
        const TClassesTriees& voisines = relation(c);
        dans.insert(dans.end(), voisines.begin(), voisines.end());
    }
}

// A relation read from the base once: the first time its key is asked, `lire` fills its value (counted in
// `lectures`); then the value kept.
template <class Cle, class Valeur, class Lire>
Valeur& Relation(std::map<Cle, Valeur>& relations, Cle cle, uint32_t& lectures, Lire lire)
{
    // try_emplace value-initialises a new entry, so a reader that returns early leaves an empty
    // list or false, and that answer is kept like any other. References into a std::map stay valid
    // when further keys are added, which lets callers hold one list while others are being read.
    auto [it, nouvelle] = relations.try_emplace(cle);
    if (nouvelle) {
        ++lectures;
        lire(it->second);
    }
    return it->second;
}

// A list of classes sorted without repeats, the classes of `hors` taken out.
void NormaliserSans(TClassesTriees& classes, const std::unordered_set<uint32_t>& hors)
{
    // `hors` is only tested for membership, so it can be a hash set. Removing elements from the
    // sorted vector keeps its order, and the result can go straight to Unir.
    Normaliser(classes);
    classes.erase(std::remove_if(classes.begin(), classes.end(), [&](uint32_t c) { return hors.count(c) != 0; }),
                  classes.end());
}

// The class fills the high 32 bits and the calendar the low 32, so two pairs cannot collide: class
// 3 with calendar 2 gives 0x0000000300000002. The cast must come before the shift, since shifting
// a 32-bit value by 32 is undefined.
uint64_t CleClasseCalendrier(uint32_t classe, uint32_t calendrier) { return (uint64_t(classe) << 32) | calendrier; }

} // namespace calendrier_classes

namespace cc = calendrier_classes;

// One shared instance, built on the first call and returned by mutable reference so that other
// units can install their hooks. A hook left unset is an empty std::function, which is why the
// users here test it before calling.
CrochetsChangementCalendrierClasses& CrochetsDuChangementCalendrierClasses()
{
    static CrochetsChangementCalendrierClasses crochets;
    return crochets;
}

// ---- Relations ------------------------------------------------------------------------------------------

const TClassesTriees& TRelationsCalendrierClasses::ClassesDesGroupes(uint32_t classe)
{
    return cc::Relation(FGroupes, classe, FLectures, [classe](TClassesTriees& classes) {
        void* g = cadre::Handle(groupes::TableGroupe);
        void* c = cadre::Handle(TableClasse);
        if (g == nullptr || c == nullptr)
            return;
        // Groups are collected first and their classes walked afterwards. A group reached both
        // through the class and through one of its parts is noted twice, and normalising the list
        // makes it walked once.
        TClassesTriees groupesDeClasse;
        const auto noter = [&] {
            groupesDeClasse.push_back(XiNumeroCourant(g));
            return false;
        };
        ParcourirGroupesDeComposante(GenreRessource::Classe, classe, noter);
        for (uint32_t partie : PartiesDeLaClasse(classe))
            ParcourirGroupesDeComposante(GenreRessource::Partie, partie, noter);
        cc::Normaliser(groupesDeClasse);
        for (uint32_t groupe : groupesDeClasse)
            ParcourirClassesDuGroupe(groupe, [&] {
                classes.push_back(XiNumeroCourant(c));
                return false;
            });
        // The result may contain the class that was asked about. The analyses take it out
        // themselves through their visited or excluded sets.
        cc::Normaliser(classes);
    });
}

const TClassesTriees& TRelationsCalendrierClasses::ClassesCoursCommuns(uint32_t classe)
{
    return cc::Relation(FCours, classe, FLectures, [classe](TClassesTriees& communes) {
        TListeCardinaux cours{}, classes{};
        InitialiserListeCardinaux(cours);
        InitialiserListeCardinaux(classes);
        CoursDeClasseEtParties(classe, cours);
        for (uint32_t i = 0; i < cours.Nombre; ++i)
            AjouterClassesDuCours(cours.Elements[i], classes);
        // The copy has to be made before the two lists are released below.
        communes = cc::DeListe(classes);
        LibererListeCardinaux(cours);
        LibererListeCardinaux(classes);
    });
}

const TClassesTriees& TRelationsCalendrierClasses::ClassesAlignees(uint32_t classe)
{
    return cc::Relation(FAlignees, classe, FLectures, [classe](TClassesTriees& classes) {
        // Without the hook the class simply has no aligned classes, and that empty list is kept
        // for the rest of the command.
        if (const auto& alignees = CrochetsDuChangementCalendrierClasses().ClassesAlignees)
            alignees(classe, [&classes](uint32_t x) { classes.push_back(x); });
        cc::Normaliser(classes);
    });
}

bool TRelationsCalendrierClasses::Incompatible(uint32_t classe, uint32_t calendrier)
{
    const auto lire = [classe, calendrier](bool& incompatible) {
        TCours* h = TableCoursCourante();
        if (h == nullptr)
            return;
        XiPositionGuard garde(h);
        TListeCardinaux cours{};
        InitialiserListeCardinaux(cours);
        CoursDeClasseEtParties(classe, cours);
        // Stops at the first course that cannot take the calendar. CalendrierModifieFamille
        // receives only the calendar, so it depends on XiLireArticle having just made the course
        // current; a course that cannot be read does not count as incompatible.
        for (uint32_t i = 0; i < cours.Nombre && !incompatible; ++i)
            incompatible = XiLireArticle(h, cours.Elements[i]) && CalendrierModifieFamille(calendrier);
        LibererListeCardinaux(cours);
    };
    return cc::Relation(FIncompatibles, cc::CleClasseCalendrier(classe, calendrier), FLectures, lire);
}

bool TRelationsCalendrierClasses::DisponibilitesASupprimer(uint32_t classe, uint32_t calendrier)
{
    // The callback gives 1 for an availability outside the weeks of the calendar, and a non-zero
    // result of the walk becomes the cached answer.
    const auto lire = [classe, calendrier](bool& aSupprimer) {
        aSupprimer =
            ParcourirToutesDisponibilitesArticleObjet(GA_Classe, classe, TypeDomaineHebdomadaire::Toutes(), true,
                                                      nullptr, [calendrier](void*) {
                                                          return DisponibiliteHorsSemainesCalendrier(calendrier) ? 1 : 0;
                                                      }) != 0;
    };
    return cc::Relation(FDisponibilites, cc::CleClasseCalendrier(classe, calendrier), FLectures, lire);
}

// ---- Analysis -------------------------------------------------------------------------------------------

void AnalyserClassesLiees(uint32_t calendrier, uint32_t classe, RapportCalendrier& rapport,
                          TRelationsCalendrierClasses& relations)
{
    // When the class itself is incompatible, the walk is skipped and LieesIncompatibles stays
    // empty. The confirmations and the menu command use that emptiness to tell this refusal from
    // one caused by a linked class.
    if (relations.Incompatible(classe, calendrier)) {
        rapport.Possible = false;
        return;
    }
    // Every class met so far (the class, the linked ones, hence every frontier) is visited.
    std::unordered_set<uint32_t> vues{classe};
    // The braces make a vector with one element, the class number; parentheses would make a vector
    // of that many zeros.
    TClassesTriees frontiere{classe};
    for (;;) {
        TClassesTriees n;
        // Each round adds the group neighbours of the frontier, then the classes sharing a course
        // with the frontier or with those neighbours. If 1 shares a group with 2, and 2 a course
        // with 5, the first round from {1} yields {2, 5} at once and the second finds nothing new.
        cc::Rassembler(frontiere, [&](uint32_t c) -> const TClassesTriees& { return relations.ClassesDesGroupes(c); }, n);
        cc::NormaliserSans(n, vues);
        TClassesTriees partage;
        const auto coursCommuns = [&](uint32_t c) -> const TClassesTriees& { return relations.ClassesCoursCommuns(c); };
        cc::Rassembler(frontiere, coursCommuns, partage);
        cc::Rassembler(n, coursCommuns, partage);
        n.insert(n.end(), partage.begin(), partage.end());
        cc::NormaliserSans(n, vues);
        // An incompatible class does not stop the walk: it also enters Liees and the next
        // frontier, so the refusal can name every incompatible class reached, not just the first.
        for (uint32_t c : n)
            if (relations.Incompatible(c, calendrier)) {
                cc::Inserer(rapport.LieesIncompatibles, c);
                rapport.Possible = false;
            }
        if (n.empty())
            break;
        // Marking the round as visited before it becomes the frontier makes the loop end, even
        // when the links form a cycle.
        vues.insert(n.begin(), n.end());
        cc::Unir(rapport.Liees, n);
        frontiere.swap(n);
    }
}

void AnalyserClasseAlignee(uint32_t calendrier, uint32_t classe, uint32_t alignee, RapportCalendrier& rapport,
                           TRelationsCalendrierClasses& relations)
{
    if (relations.Incompatible(alignee, calendrier)) {
        cc::Inserer(rapport.AligneesBloquees, alignee);
        return;
    }
    TClassesTriees vues;
    // Classes already known to move need no second examination: the linked ones passed the
    // compatibility test before this call, and the followers were accepted with their own ties.
    // Excluding them also keeps AligneesSuivantes disjoint from Liees.
    std::unordered_set<uint32_t> exclues{alignee, classe};
    exclues.insert(rapport.Liees.begin(), rapport.Liees.end());
    exclues.insert(rapport.AligneesSuivantes.begin(), rapport.AligneesSuivantes.end());
    TClassesTriees frontiere{alignee};
    for (;;) {
        TClassesTriees n;
        cc::Rassembler(frontiere, [&](uint32_t c) -> const TClassesTriees& { return relations.ClassesAlignees(c); }, n);
        cc::NormaliserSans(n, exclues);
        // The frontier was just filtered out as excluded, but its own groups and courses still
        // have to be followed, so it is put back for the two steps below. The last NormaliserSans
        // of the round removes it again.
        n.insert(n.end(), frontiere.begin(), frontiere.end());
        TClassesTriees plus;
        cc::Rassembler(n, [&](uint32_t c) -> const TClassesTriees& { return relations.ClassesDesGroupes(c); }, plus);
        cc::NormaliserSans(plus, exclues);
        n.insert(n.end(), plus.begin(), plus.end());
        // A class can arrive both by alignment and by group; removing repeats here avoids
        // gathering its shared courses twice.
        cc::Normaliser(n);
        plus.clear();
        cc::Rassembler(n, [&](uint32_t c) -> const TClassesTriees& { return relations.ClassesCoursCommuns(c); }, plus);
        n.insert(n.end(), plus.begin(), plus.end());
        cc::NormaliserSans(n, exclues);
        // One incompatible class anywhere in the closure blocks the aligned class, and what was
        // gathered in `vues` is dropped. If 4 is aligned and shares a course with 6, which is
        // incompatible, then 4 goes to AligneesBloquees and 6 is not recorded.
        if (std::any_of(n.begin(), n.end(), [&](uint32_t c) { return relations.Incompatible(c, calendrier); })) {
            cc::Inserer(rapport.AligneesBloquees, alignee);
            return;
        }
        if (n.empty())
            break;
        exclues.insert(n.begin(), n.end());
        cc::Unir(vues, n);
        frontiere.swap(n);
    }
    cc::Inserer(rapport.AligneesSuivantes, alignee);
    cc::Unir(rapport.AligneesSuivantes, vues);
}

void AnalyserChangementCalendrier(uint32_t calendrier, uint32_t classe, RapportCalendrier& rapport,
                                  TRelationsCalendrierClasses& relations)
{
    // A class already on the calendar leaves the report as it came: possible, with no linked or
    // aligned classes. Any analysis whose result matters must therefore run before the calendars
    // are written.
    if (CalendrierRessource(GenreRessource::Classe, classe) == calendrier)
        return;
    if (!rapport.Disponibilites && relations.DisponibilitesASupprimer(classe, calendrier))
        rapport.Disponibilites = true;
    AnalyserClassesLiees(calendrier, classe, rapport, relations);
    if (!rapport.Possible) {
        // Nothing will change, so no availability will be lost; the flag set above for the class
        // itself is withdrawn.
        rapport.Disponibilites = false;
        return;
    }
    const auto avecDisponibilites = [&](const TClassesTriees& classes) {
        return std::any_of(classes.begin(), classes.end(),
                           [&](uint32_t c) { return relations.DisponibilitesASupprimer(c, calendrier); });
    };
    if (!rapport.Disponibilites && avecDisponibilites(rapport.Liees))
        rapport.Disponibilites = true;
    // Alignments of the linked classes count as much as those of the class, since they all change
    // calendar. Linked classes and the class itself are then taken out because they move anyway.
    TClassesTriees alignees;
    cc::Rassembler(TClassesTriees{classe}, [&](uint32_t c) -> const TClassesTriees& { return relations.ClassesAlignees(c); },
               alignees);
    cc::Rassembler(rapport.Liees, [&](uint32_t c) -> const TClassesTriees& { return relations.ClassesAlignees(c); },
               alignees);
    cc::Normaliser(alignees);
    alignees = cc::Moins(alignees, rapport.Liees);
    alignees.erase(std::remove(alignees.begin(), alignees.end(), classe), alignees.end());
    for (uint32_t x : alignees)
        // A class already taken along by an earlier aligned class would only be found again.
        if (!cc::Contient(rapport.AligneesSuivantes, x))
            AnalyserClasseAlignee(calendrier, classe, x, rapport, relations);
    if (!rapport.Disponibilites && avecDisponibilites(rapport.AligneesSuivantes))
        rapport.Disponibilites = true;
}

// ---- Confirmations --------------------------------------------------------------------------------------

bool ConfirmerChangementCalendrierClasse(uint32_t, uint32_t, const RapportCalendrier& r)
{
    if (!r.Possible) {
        std::string texte;
        if (r.LieesIncompatibles.empty())
            texte = cc::T("WinRessoModificationCalendrierCoursClasseIncompatibles");
        else if (r.LieesIncompatibles.size() == 1)
            texte = cc::T("WinRessoModificationCalendrierEntraineModifClasse") + " " + NomClasse(r.LieesIncompatibles[0]) +
                    cc::Crlf + cc::T("WinRessoModificationCalendrierMaisCoursClasseIncompatibles");
        else
            texte = cc::T("WinRessoModificationCalendrierEntraineModifClasses") + " " + cc::Noms(r.LieesIncompatibles) + "." + cc::Crlf +
                    cc::T("WinRessoModificationCalendrierMaisCoursClassesIncompatibles");
        cc::Refuser(texte);
        return false;
    }
    // Appending leaves this vector unsorted, which is fine as it serves only for its size and
    // first element. The two sets are disjoint, so the size is the true number of classes dragged
    // along.
    TClassesTriees entrainees = r.Liees;
    entrainees.insert(entrainees.end(), r.AligneesSuivantes.begin(), r.AligneesSuivantes.end());
    if (entrainees.empty()) {
        if (!r.Disponibilites)
            return true;
        return cc::Demander(cc::T("WinRessoModificationCalendrierSuppressionDisponibiliteClasse") + cc::Crlf +
                        cc::T("WinRessoModificationCalendrierConfirmationModification"));
    }
    // The separator is added only when both lists have names: linked classes A, B and follower C
    // read "A, B, C", while an empty side leaves no stray comma.
    std::string texte = entrainees.size() == 1
                            ? cc::T("WinRessoModificationCalendriernécessiteModifClasse") + " " + NomClasse(entrainees[0])
                            : cc::T("WinRessoModificationCalendriernécessiteModifClasses") + " " + cc::Noms(r.Liees) +
                                  (r.Liees.empty() || r.AligneesSuivantes.empty() ? "" : ", ") +
                                  cc::Noms(r.AligneesSuivantes);
    texte += "." + cc::Crlf;
    if (r.Disponibilites)
        texte += cc::T("WinRessoModificationCalendrierSuppressionDisponibilite") + cc::Crlf;
    texte += cc::T("WinRessoModificationCalendrierConfirmezVous");
    return cc::Demander(texte);
}

bool ConfirmerChangementCalendrierSelection(const TClassesTriees& s, const TClassesTriees& rs, const TClassesTriees& rl,
                                            bool disponibilites, const TClassesTriees& touchees)
{
    // `rs` holds the classes refused for their own courses and `rl` those refused through a linked
    // class. The texts name in `o` the classes affected without having been selected.
    const size_t n = s.size(), d = rs.size() + rl.size();
    const TClassesTriees o = cc::Moins(cc::Moins(cc::Moins(touchees, s), rs), rl);
    const std::string noms = cc::Noms(o);
    const bool uneSeule = n == 1, uneAutre = o.size() == 1;
    const std::string lignesDisponibilites =
        disponibilites ? cc::T("WinRessoModificationCalendrierSuppressionDisponibilite") + cc::Crlf : "";
    // Every selected class is refused, so this is a refusal and not a question. The test on `n`
    // keeps an empty selection, where both counts are 0, from landing here.
    if (d == n && n != 0) {
        std::string texte;
        if (rs.size() == n)
            texte = cc::T(uneSeule ? "WinRessoModificationCoursClasseIncompatible"
                               : "WinRessoModificationCoursClassesIncompatibles");
        else if (rl.size() == n)
            texte = cc::T(uneSeule ? (uneAutre ? "WinRessoModificationClasseNecessiteModifClasse"
                                           : "WinRessoModificationClasseNecessiteModifClasses")
                               : (uneAutre ? "WinRessoModificationClassesNecessiteModifClasse"
                                           : "WinRessoModificationClassesNecessiteModifClasses")) +
                    " " + noms + "." + cc::Crlf +
                    cc::T(uneAutre ? "WinRessoModificationMaisCoursClasseIncompatible"
                               : "WinRessoModificationMaisCoursClassesIncompatibles");
        else {
            texte = cc::T("WinRessoModificationCalendrierCoursCertainesClassesIncompatibles");
            // `o` is empty when the linked classes standing in the way are themselves selected;
            // the message then names the classes whose own courses are incompatible.
            if (o.empty())
                texte += " : " + cc::Noms(rs);
            else
                texte += cc::Crlf +
                         cc::T(uneAutre ? "WinRessoModificationAutresClassesNecessiteModifClasse"
                                    : "WinRessoModificationAutresClassesNecessiteModifClasses") +
                         " " + noms + "." + cc::Crlf +
                         cc::T(uneAutre ? "WinRessoModificationMaisCoursClasseIncompatible"
                                    : "WinRessoModificationMaisCoursClassesIncompatibles");
        }
        cc::Refuser(texte);
        return false;
    }
    // A partial refusal still lets the remaining classes change: with 3 selected and 1 refused the
    // text shows "(1/3)" and asks whether to go on.
    if (d > 0) {
        std::string texte = cc::T("WinRessoModificationDesClassesNePeuventPasEtreModifiees") + " (" + std::to_string(d) + "/" +
                            std::to_string(n) + ").";
        if (!o.empty())
            texte += cc::Crlf +
                     cc::T(uneAutre ? "WinRessoModificationAutresClassesNecessiteModifClasse"
                                : "WinRessoModificationAutresClassesNecessiteModifClasses") +
                     " " + noms + "." + cc::Crlf + lignesDisponibilites + cc::T("WinRessoModificationCalendrierConfirmationModifications");
        else
            texte += cc::Crlf + lignesDisponibilites + cc::T("WinRessoModificationCalendrierConfirmationAutresClasses");
        return cc::Demander(texte);
    }
    if (!o.empty())
        return cc::Demander(cc::Crlf +
                        cc::T(uneSeule ? (uneAutre ? "WinRessoModificationClasseNecessiteModifClasse"
                                               : "WinRessoModificationClasseNecessiteModifClasses")
                                   : (uneAutre ? "WinRessoModificationClassesNecessiteModifClasse"
                                               : "WinRessoModificationClassesNecessiteModifClasses")) +
                        " " + noms + "." + cc::Crlf + lignesDisponibilites +
                        cc::T("WinRessoModificationCalendrierConfirmationModifications"));
    // With no refusal, no other class affected and no availability lost, the change goes through
    // without a question.
    if (!disponibilites)
        return true;
    return cc::Demander(cc::T("WinRessoModificationCalendrierSuppressionDisponibiliteSelection") + cc::Crlf +
                    cc::T("WinRessoModificationCalendrierConfirmationModifications"));
}

// ---- Application ----------------------------------------------------------------------------------------

namespace calendrier_classes {

// Calls the hook for the class and for each linked class against each blocked one: class 1 with
// Liees {2, 5} and AligneesBloquees {4} gives the pairs (1, 4), (2, 4) and (5, 4).
void RompreAlignements(uint32_t classe, const RapportCalendrier& r)
{
    const auto& supprimer = CrochetsDuChangementCalendrierClasses().SupprimerAlignementsCommuns;
    if (!supprimer)
        return;
    for (uint32_t y : r.AligneesBloquees) {
        supprimer(classe, y);
        for (uint32_t l : r.Liees)
            supprimer(l, y);
    }
}

} // namespace calendrier_classes

// Does not look at Possible; asking first is up to the caller. Inserer and Unir keep the set
// sorted, and a class present in several lists is written once.
void AppliquerChangementCalendrierClasse(uint32_t calendrier, uint32_t classe, const RapportCalendrier& r)
{
    cc::RompreAlignements(classe, r);
    TClassesTriees classes = r.Liees;
    cc::Inserer(classes, classe);
    cc::Unir(classes, r.AligneesSuivantes);
    cc::ModifierCalendrier(classes, calendrier);
}

void BasculerCalendrierClasse(uint32_t classe, uint32_t calendrier)
{
    if (cadre::ModeConsultation())
        return;
    {
        // The inner block ends the life of the cache before the displays are refreshed. The
        // refresh happens even when the user declines or the change is refused.
        TRelationsCalendrierClasses relations;
        RapportCalendrier rapport;
        AnalyserChangementCalendrier(calendrier, classe, rapport, relations);
        if (ConfirmerChangementCalendrierClasse(calendrier, classe, rapport))
            AppliquerChangementCalendrierClasse(calendrier, classe, rapport);
    }
    cc::Actualiser();
}

// Does not test for consultation mode; the overload that opens the chooser does. A calendar of 0
// is rejected here, before any analysis.
void ChangerCalendrierClassesSelectionnees(uint32_t calendrier, const std::vector<uint32_t>& codes)
{
    void* hc = cadre::Handle(TableClasse);
    void* hk = cadre::Handle(TableCalendrier);
    if (hc == nullptr || calendrier == 0)
        return;
    XiPositionGuard gardeClasses(hc);
    std::optional<XiPositionGuard> gardeCalendriers;
    if (hk != nullptr)
        gardeCalendriers.emplace(hk);
    TRelationsCalendrierClasses relations;
    TClassesTriees s, rs, rl, suivantes, touchees, aRompre;
    bool disponibilites = false;
    std::vector<RapportCalendrier> rapports;
    for (uint32_t code : codes) {
        uint32_t ressource = 0, element = 0;
        uint8_t genreRessource = 0, genreElement = 0;
        // Selected entries that cannot be decoded, are not classes or no longer exist are skipped,
        // and do not count in the totals shown to the user.
        if (!DecoderElementClasse(code, ressource, genreRessource, genreElement, element) ||
            genreElement != GenreRessource::Classe || !ClasseExiste(element))
            continue;
        const uint32_t c = element;
        cc::Inserer(s, c);
        RapportCalendrier r;
        AnalyserChangementCalendrier(calendrier, c, r, relations);
        // Liees is filled even when the class is refused, so it joins the classes to change only
        // if the change is possible. `touchees` takes it in both cases because the messages name
        // those classes too.
        if (r.Possible)
            cc::Unir(suivantes, r.Liees);
        cc::Unir(suivantes, r.AligneesSuivantes);
        cc::Unir(touchees, r.Liees);
        cc::Unir(touchees, r.AligneesSuivantes);
        cc::Unir(touchees, r.LieesIncompatibles);
        if (!r.AligneesBloquees.empty())
            cc::Inserer(aRompre, c);
        // An empty LieesIncompatibles means that the class's own courses refuse the calendar,
        // hence `rs`; otherwise a linked class is the cause, hence `rl`.
        if (!r.Possible)
            cc::Inserer(r.LieesIncompatibles.empty() ? rs : rl, c);
        disponibilites = disponibilites || r.Disponibilites;
    }
    // The set to write is the selection without the refused classes, plus those dragged along: {1,
    // 2, 3} with 2 refused and 7 following gives {1, 3, 7}.
    TClassesTriees q = cc::Moins(cc::Moins(s, rs), rl);
    cc::Unir(q, suivantes);
    if (ConfirmerChangementCalendrierSelection(s, rs, rl, disponibilites, touchees)) {
        // This loop must precede the write: once a class is on the calendar, its analysis returns
        // at once with no blocked classes and no alignment would be broken. Repeating the analysis
        // rereads no relation, and the cached alignments stay as first read even while the hook
        // deletes some.
        for (uint32_t c : aRompre) {
            // Analysed again: the report of the first pass is not kept per class.
            RapportCalendrier r;
            AnalyserChangementCalendrier(calendrier, c, r, relations);
            cc::RompreAlignements(c, r);
        }
        cc::ModifierCalendrier(q, calendrier);
        // The classes are currently sorted by the column that has just changed, so the sort is
        // marked as pending.
        if (EtatTriListes().TriClasses == ColonneClasse::Calendrier)
            EtatTriListes().TriClassesEnAttente = true;
    }
}

void ChangerCalendrierClassesSelectionnees()
{
    if (cadre::ModeConsultation())
        return;
    const auto& choisir = CrochetsDuChangementCalendrierClasses().ChoisirRangCalendrier;
    // Without a chooser the rank is 0, as on cancelling: no calendar is changed, but the displays
    // are still refreshed.
    const uint32_t rang = choisir ? choisir() : 0;
    if (rang != 0) {
        TListeCardinaux selection{};
        InitialiserListeCardinaux(selection);
        if (const auto& lire = CrochetsDeLaListeClasses().Selection)
            lire(1, selection);
        // The selection is copied before the list is released. If no selection hook is installed
        // the list stays empty, and so does the vector.
        const std::vector<uint32_t> codes(selection.Elements, selection.Elements + selection.Nombre);
        LibererListeCardinaux(selection);
        ChangerCalendrierClassesSelectionnees(CalendrierDuRang(rang), codes);
    }
    cc::Actualiser();
}

// Replaces the content of `liees`. It comes back empty when the class already has that calendar or
// when its own courses refuse it; linked classes that are incompatible are included.
void ClassesLiees(uint32_t classe, TClassesTriees& liees)
{
    TRelationsCalendrierClasses relations;
    RapportCalendrier r;
    AnalyserChangementCalendrier(CalendrierDuRang(1), classe, r, relations);
    liees = r.Liees;
}

// Neither tests consultation mode nor refreshes the displays. If the class's own courses are
// incompatible, the report lists no other class and the class alone is changed.
void ChangerCalendrierClasse(uint32_t classe, uint32_t calendrier)
{
    TRelationsCalendrierClasses relations;
    RapportCalendrier r;
    AnalyserChangementCalendrier(calendrier, classe, r, relations);
    AppliquerChangementCalendrierClasse(calendrier, classe, r);
}

void InscrireChangementCalendrierClassesInterface(std::function<void()>& modifierCalendrierClasses)
{
    VOK_UNITE_INSCRITE();
    modifierCalendrierClasses = [] { ChangerCalendrierClassesSelectionnees(); };
}
