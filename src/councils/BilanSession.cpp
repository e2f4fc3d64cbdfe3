/*
 * Builds and serves the table of lessons lost to one council session, held in a single state for
 * the whole process. A build walks the session's councils, tests the lessons the hindering walk
 * yields for each one, and stores a detail row per class or part of class with the places lost.
 * Totals are then appended behind the detail rows and an index vector puts the visible rows first.
 * A new sort redoes only the totals and the order, so it relies on the detail rows of the last
 * build. The text functions turn a stored row into display strings, reading course, timetable and
 * name records at the time of the call.
 */
#include "councils/BilanSession.h"

#include "councils/WinConseilDeClasse.h"
#include "councils/WinCoursGenantSession.h"
#include "councils/WinHoraireSession.h"
#include "councils/WinSessionConseil.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Semaines.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TextesCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/JoursOuvres.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <set>
#include <tuple>
#include <utility>

namespace bilan_session {
namespace {

// The name indexes of the classes, subjects and teachers.
constexpr int32_t IndexNom = 3;

// Lignes holds the detail rows in [0, Details) and the totals behind them. Ordre indexes Lignes,
// so a change to the rows must be followed by Ordonner before they are read by display line.
struct TEtat {
    uint32_t Session = 0;
    TSessionConseil Valeurs{};
    uint8_t Tri = TriBilan::Classe;
    bool CumulSeul = false;
    std::vector<TLigneBilanSession> Lignes; // the detail rows first, then the totals
    size_t Details = 0;
    std::vector<uint32_t> Ordre; // row indexes, visible first then by sort value
    uint32_t Visibles = 0;
};

TEtat& Etat()
{
    static TEtat etat;
    return etat;
}

// The unique key of the rows: class, lesson, place, subject (unsigned), then the teachers.
bool AvantCle(const TLigneBilanSession& a, const TLigneBilanSession& b)
{
    // The place is compared unsigned, so a place of -1 comes after the real places instead of
    // before them.
    const auto cle = [](const TLigneBilanSession& l) {
        return std::make_tuple(l.Classe, l.Cours, uint32_t(l.Place), l.Matiere);
    };
    if (cle(a) != cle(b))
        return cle(a) < cle(b);
    return a.Professeurs < b.Professeurs;
}

// Gives the rank by name of a record, so that sort values follow names rather than record numbers.
// A zero number or an absent table gives 0.
uint32_t Position(const cadre::Table& table, uint32_t numero)
{
    void* h = cadre::Handle(table);
    return h != nullptr && numero != 0 ? XiPositionDeArticle(h, numero, IndexNom) : 0;
}

TypeDomaineHebdomadaire UneSemaine(int32_t w)
{
    TypeDomaineHebdomadaire s = TypeDomaineHebdomadaire::Vide();
    s.Inclure(w);
    return s;
}

// The day is the whole quotient of the place by the places per day: with 40 per day, place 95 is
// day 2, the start date moved on by two working days. Places of day 0, negative places and a
// session without places per day give the start date itself.
double DateDePlace(const TSessionConseil& s, int32_t place)
{
    const int32_t jour = s.DureeParJour > 0 && place > 0 ? place / s.DureeParJour : 0;
    return jour == 0 ? s.DateDebut : AvancerJoursOuvres(jour, JoursOuvresDeBase(-1), s.DateDebut);
}

using TRessources = std::set<std::pair<uint8_t, uint32_t>>;

// Each resource is kept as a kind and number pair, since the same number can occur in two kinds.
// When only mandatory ones are wanted, a visit without a current relation is left out.
TRessources RessourcesDuCours(uint32_t cours, bool obligatoiresSeulement)
{
    TRessources r;
    ParcourirRessourcesDuCours(
        cours,
        [&](const TVisiteRessource& v) -> int32_t {
            const TRelationCoursRessource* relation = RelationCoursRessourceCourante();
            if (!obligatoiresSeulement || (relation != nullptr && relation->RessourceObligatoire != 0))
                r.emplace(v.Genre, v.Ressource);
            return 0;
        },
        nullptr, TypeDomaineHebdomadaire::Toutes(), true, true);
    return r;
}

std::vector<uint32_t> PositionsProfesseurs(uint32_t cours, const TypeDomaineHebdomadaire& semaine)
{
    std::vector<uint32_t> positions;
    for (const uint32_t p : RessourcesDeGenreDuCours(cours, GenreRessource::Professeur, semaine))
        if (const uint32_t position = Position(TableProfesseur, p))
            positions.push_back(position);
    // Sorted and without duplicates, the same set of teachers gives the same vector whatever the
    // order of the walk. Row uniqueness and the per-teacher totals compare these vectors directly.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}

// The lesson current in the hindering walk, against the council at places [a, a + d) on the date.
void ExaminerCours(TEtat& e, std::set<std::tuple<uint32_t, uint32_t, uint32_t, uint32_t, std::vector<uint32_t>>>& cles,
                   const TRessources& obligatoires, int32_t a, int32_t d, double date)
{
    TCours* c = TableCoursCourante();
    if (c == nullptr || XiNumeroCourant(c) == 0)
        return;
    // Copied by value because the searches below can move the table's current record under the
    // pointer.
    const TCours cours = *c;
    const uint32_t numero = XiNumeroCourant(c);
    if (cours.Parente == ParenteCours::Pere || cours.StatutCours == StatutCours::ConseilDeClasse || !CoursEstPlace(cours))
        return;
    int32_t s = 0, longueur = 0;
    {
        // The lesson's start and length are converted to session places for the council's date, so
        // they compare directly with a and d. The guard covers just this search and conversion.
        XiPositionGuard garde(c);
        if (!ChercherCours(numero) || !OccupationCoursCourantDansSession(e.Session, s, longueur, date))
            return;
    }
    const int32_t perdu = TempsPerduParCours(a, d, s, longueur);
    if (perdu == 0)
        return;
    // All the lesson's resources count here, mandatory or not; it is the council's side that is
    // limited to mandatory ones. One shared resource is enough.
    const TRessources ressources = RessourcesDuCours(numero, false);
    if (std::none_of(ressources.begin(), ressources.end(), [&](const auto& r) { return obligatoires.contains(r); }))
        return;
    // Teachers and cancellations are looked up for the single week of the council's date, while
    // the classes and parts further down are taken over all weeks.
    const TypeDomaineHebdomadaire semaine =
        UneSemaine(TMethodesCalendrier::NumeroDeSemaine(false, date, InfosBase().DateDebutAnnee));
    // The cancellation test applies to teaching lessons alone and is skipped when the hook is not
    // set.
    if (cours.StatutCours == StatutCours::Enseignement)
        if (const auto& annule = CrochetsDesSemainesCours().CoursAnnuleOuRemplaceDansSemaines;
            annule && annule(numero, semaine))
            return;
    TLigneBilanSession l;
    l.Visible = !e.CumulSeul;
    // Subject 0 is the mark of a row without subject, as in most totals, so a lesson without one
    // is filed under record 1.
    l.Matiere = cours.Matiere != 0 ? cours.Matiere : 1;
    l.Cours = numero;
    l.Perdu = perdu;
    l.Place = s;
    l.Professeurs = PositionsProfesseurs(numero, semaine);
    // The row is reused, with its three resource fields overwritten at each call. The key holds
    // the class but not the kind, and spans the whole build: a lesson already stored for a class
    // at that place adds no second row, even when another council meets it.
    const auto ajouter = [&](uint8_t genre, uint32_t ressource, uint32_t classe) {
        l.Genre = genre;
        l.Ressource = ressource;
        l.Classe = classe;
        if (cles.emplace(l.Classe, l.Cours, uint32_t(l.Place), l.Matiere, l.Professeurs).second)
            e.Lignes.push_back(l);
    };
    // Classes go before parts, so a lesson given to both a class and one of its parts keeps the
    // class row, and the part's row is refused as a duplicate.
    for (const uint32_t classe : RessourcesDeGenreDuCours(numero, GenreRessource::Classe, TypeDomaineHebdomadaire::Toutes()))
        ajouter(GenreRessource::Classe, classe, classe);
    for (const uint32_t partie : RessourcesDeGenreDuCours(numero, GenreRessource::Partie, TypeDomaineHebdomadaire::Toutes()))
        ajouter(GenreRessource::Partie, partie, ClasseDePartie(partie));
}

// The totals the sort kind groups the detail rows under.
void AjouterTotaux(TEtat& e)
{
    std::map<std::tuple<uint32_t, int32_t, uint32_t, std::vector<uint32_t>>, size_t> totaux;
    // Drops the totals of the previous sort; this works because the detail rows come first.
    e.Lignes.resize(e.Details);
    const size_t details = e.Details;
    for (size_t i = 0; i < details; ++i) {
        // A copy, not a reference: the push_back below can reallocate the vector while this row is
        // still needed.
        const TLigneBilanSession l = e.Lignes[i];
        TLigneBilanSession t;
        switch (e.Tri) {
        case TriBilan::Jour:
            // Rounds the place down to the first of its day: with 40 places per day, place 95
            // gives 80, so lessons of one day share a key.
            t.Place = e.Valeurs.DureeParJour > 0 ? e.Valeurs.DureeParJour * (l.Place / e.Valeurs.DureeParJour) : 0;
            break;
        case TriBilan::Professeurs:
            t.Professeurs = l.Professeurs;
            break;
        case TriBilan::Matiere:
            t.Matiere = l.Matiere;
            break;
        default:
            t.Classe = t.Ressource = l.Classe;
            t.Genre = GenreRessource::Classe;
            break;
        }
        // Fields the sort does not fill keep their defaults, so the key differs only by the
        // grouping field. The map stores the index the total is about to take at the end of the
        // rows.
        const auto cle = std::make_tuple(t.Classe, t.Place, t.Matiere, t.Professeurs);
        auto [it, nouveau] = totaux.emplace(cle, e.Lignes.size());
        if (nouveau)
            e.Lignes.push_back(std::move(t));
        e.Lignes[it->second].Perdu += l.Perdu;
    }
}

// The main criterion is multiplied by 1000 and the secondary rank added, which keeps groups apart
// while ranks stay below 1000. A total has rank 0 for the field it leaves empty, so it normally
// comes ahead of its own detail rows: with class rank 2, the class total is 2000 and a lesson of
// subject rank 5 is 2005.
uint32_t ValeurTri(const TEtat& e, const TLigneBilanSession& l, const std::map<uint32_t, int32_t>& perduParClasse)
{
    const uint32_t a = Position(TableClasse, l.Classe);
    const uint32_t d = Position(TableMatiere, l.Matiere);
    switch (e.Tri) {
    case TriBilan::Classe:
        return d + a * 1000;
    case TriBilan::Jour:
        return a + uint32_t(std::max(l.Place, 0)) * 1000;
    case TriBilan::Perdu: {
        const auto it = perduParClasse.find(l.Classe);
        const uint32_t total = it == perduParClasse.end() ? 0 : uint32_t(it->second);
        // The total is subtracted so that the classes losing most come first, and the offset keeps
        // the unsigned result from dropping below zero for totals up to 2147. With d = 5, a = 2
        // and a total of 3, the value is 2144485652.
        return d + a * 1000 - total * 1000000u + 2147483647u;
    }
    case TriBilan::Professeurs: {
        const uint32_t t = l.Professeurs.empty()
                               ? 0
                               : l.Professeurs[0] * 1000 + (l.Professeurs.size() > 1 ? l.Professeurs[1] : 0);
        return a + t * 1000;
    }
    case TriBilan::Matiere:
        return a + d * 1000;
    // The duration and priority sorts give every row 0, which leaves the order to the unique key:
    // by class, the class total first since its lesson number is 0.
    default:
        return 0;
    }
}

void Ordonner(TEtat& e)
{
    // Detail rows need their class's total to sort beside it. The map is empty when the totals are
    // grouped by day, teachers or subject, which do not use it.
    std::map<uint32_t, int32_t> perduParClasse;
    for (const TLigneBilanSession& l : e.Lignes)
        if (l.Cours == 0 && l.Genre == GenreRessource::Classe)
            perduParClasse[l.Classe] = l.Perdu;
    for (TLigneBilanSession& l : e.Lignes)
        l.ValeurTri = ValeurTri(e, l, perduParClasse);
    e.Ordre.resize(e.Lignes.size());
    std::iota(e.Ordre.begin(), e.Ordre.end(), 0u);
    // Hidden rows go to the end, so the first Visibles entries of Ordre are exactly the rows to
    // show. The key settles equal sort values, as std::sort does not keep their earlier order.
    std::sort(e.Ordre.begin(), e.Ordre.end(), [&](uint32_t i, uint32_t j) {
        const TLigneBilanSession &a = e.Lignes[i], &b = e.Lignes[j];
        if (a.Visible != b.Visible)
            return a.Visible;
        if (a.ValeurTri != b.ValeurTri)
            return a.ValeurTri < b.ValeurTri;
        return AvantCle(a, b);
    });
    e.Visibles = uint32_t(std::count_if(e.Lignes.begin(), e.Lignes.end(), [](const auto& l) { return l.Visible; }));
}

} // namespace
} // namespace bilan_session
namespace bs = bilan_session;

// Both spans exclude their end, so touching ones lose nothing. For a council at 10 lasting 4: a
// lesson at 12 of length 4 loses 2, one at 8 of length 3 ends at 11 and loses 1, and one at 8 of
// length 10 covers the council and loses 4.
int32_t TempsPerduParCours(int32_t a, int32_t duree, int32_t debut, int32_t longueur)
{
    const int32_t fin = debut + longueur;
    if (a <= debut && debut <= a + duree)
        return std::max(0, std::min(longueur, a + duree - debut));
    if (a <= fin && fin <= a + duree)
        return fin - a;
    if (debut < a && fin > a + duree)
        return duree;
    return 0;
}

uint32_t SessionBilanCourante() { return bs::Etat().Session; }
uint8_t TriBilanSession() { return bs::Etat().Tri; }
bool CumulSeulBilanSession() { return bs::Etat().CumulSeul; }

// The sort kind, the totals-only flag and the session values are left as they were.
void ViderBilanSession()
{
    bs::TEtat& e = bs::Etat();
    e.Session = 0;
    e.Lignes.clear();
    e.Details = 0;
    e.Ordre.clear();
    e.Visibles = 0;
}

void ConstruireBilanSession(uint32_t session, uint8_t tri, bool cumulSeul)
{
    bs::TEtat& e = bs::Etat();
    ViderBilanSession();
    // Out-of-range kinds are brought to the nearest bound, 0 to 1 and 9 to 7. Sort and flag are
    // stored before the session is checked, so they hold even for an empty table.
    e.Tri = std::clamp<uint8_t>(tri, 1, 7);
    e.CumulSeul = cumulSeul;
    if (session == 0 || !ExisteSessionConseil(session))
        return;
    e.Session = session;
    e.Valeurs = ValeursSessionConseil(session);
    TSessionConseil* courante = SessionsConseil::Courant();
    TCours* cours = TableCoursCourante();
    if (courante == nullptr || cours == nullptr)
        return;
    XiPositionGuard gardeSession(courante);
    XiPositionGuard gardeCours(cours);
    if (!LireSessionConseil(session))
        return;
    std::set<std::tuple<uint32_t, uint32_t, uint32_t, uint32_t, std::vector<uint32_t>>> cles;
    // Council numbers are gathered before any is examined, because the work on each one moves
    // current records.
    std::vector<uint32_t> conseils;
    ParcourirConseilsDeSession(session, [&] {
        conseils.push_back(XiNumeroCourant(cadre::Handle(TableConseilDeClasse)));
        return false;
    });
    for (const uint32_t conseil : conseils) {
        const uint32_t coursConseil = CoursDeConseil(conseil);
        if (!ChercherCours(coursConseil) || !CoursCourantDansSessionCourante())
            continue;
        // Copied because the hindering walk makes each lesson it visits current in this same
        // table.
        const TCours c = *TableCoursCourante();
        const int32_t a = int32_t(c.Place), d = int32_t(c.Duree);
        const double date = bs::DateDePlace(e.Valeurs, a);
        const bs::TRessources obligatoires = bs::RessourcesDuCours(coursConseil, true);
        // With no mandatory resource no lesson could match, so the walk is spared.
        if (obligatoires.empty())
            continue;
        ParcourirCoursGenantsDuConseil(
            conseil, false,
            [&] {
                bs::ExaminerCours(e, cles, obligatoires, a, d, date);
                return 0;
            },
            date);
    }
    e.Details = e.Lignes.size();
    // Totals must exist before ordering, since the order covers them and the lost-time sort reads
    // them.
    bs::AjouterTotaux(e);
    bs::Ordonner(e);
}

void TrierBilanSession(uint8_t tri)
{
    // The totals follow the sort; the detail rows gathered at the last build stay as they are.
    bs::TEtat& e = bs::Etat();
    e.Tri = std::clamp<uint8_t>(tri, 1, 7);
    bs::AjouterTotaux(e);
    bs::Ordonner(e);
}

// Totals stay visible in both modes. Ordering again is needed although the sort values do not
// change, because the visible rows must be brought back to the front and counted.
void FixerCumulSeulBilanSession(bool cumulSeul)
{
    bs::TEtat& e = bs::Etat();
    e.CumulSeul = cumulSeul;
    for (TLigneBilanSession& l : e.Lignes)
        if (l.Cours != 0)
            l.Visible = !cumulSeul;
    bs::Ordonner(e);
}

uint32_t NombreLignesBilanSession()
{
    const bs::TEtat& e = bs::Etat();
    return e.Visibles < e.Lignes.size() ? e.Visibles : uint32_t(e.Lignes.size());
}

// The pointer looks into the row vector, so it must not be kept across a build or a new sort, both
// of which can reallocate it.
const TLigneBilanSession* LigneBilanSession(uint32_t ligne)
{
    const bs::TEtat& e = bs::Etat();
    return ligne < NombreLignesBilanSession() ? &e.Lignes[e.Ordre[ligne]] : nullptr;
}

bool TotalDeClasseDansBilan(uint32_t classe)
{
    const bs::TEtat& e = bs::Etat();
    return std::any_of(e.Lignes.begin(), e.Lignes.end(), [&](const TLigneBilanSession& l) {
        return l.Cours == 0 && l.Genre == GenreRessource::Classe && l.Classe == classe;
    });
}

// Only shown rows are searched, so a lesson is not found in totals-only mode. A lesson number of 0
// finds the class's total when there is one.
int32_t LigneBilanDeCours(uint32_t classe, uint32_t cours)
{
    for (uint32_t i = 0; i < NombreLignesBilanSession(); ++i)
        if (const TLigneBilanSession* l = LigneBilanSession(i); l->Classe == classe && l->Cours == cours)
            return int32_t(i);
    return -1;
}

std::string ClasseLigneBilanSession(const TLigneBilanSession& l)
{
    // The form of a part's name depends on whether its class has a total row, and so on the
    // current sort.
    if (l.Genre == GenreRessource::Partie)
        return NomPartie(l.Ressource, TotalDeClasseDansBilan(l.Classe) ? 0 : 2);
    return l.Ressource != 0 ? NomClasse(l.Ressource) : "";
}

std::string DateLigneBilanSession(const TLigneBilanSession& l, bool datesLongues)
{
    const bs::TEtat& e = bs::Etat();
    // Day, teacher and subject totals all have kind 0; only the day total also carries a place,
    // the others keeping -1. The other totals have no date text.
    const bool jour = l.Cours == 0 && l.Genre == 0 && l.Place >= 0;
    if (l.Cours == 0 && !jour)
        return "";
    if (l.Place < 0)
        return TraduireCle("FicAffBilanSessionNonPlace");
    return FormatDateTime(datesLongues ? "dd/mm/yyyy" : "dd/mm/yy", bs::DateDePlace(e.Valeurs, l.Place));
}

std::string HeureLigneBilanSession(const TLigneBilanSession& l)
{
    const bs::TEtat& e = bs::Etat();
    if (l.Cours == 0)
        return "";
    // The test on the places per day also protects the remainder below from a division by zero.
    if (l.Place < 0 || e.Valeurs.DureeParJour <= 0)
        return TraduireCle("FicAffBilanSessionNonPlace");
    THoraireSession* h = HorairesSession::Courant();
    if (h == nullptr)
        return "";
    XiPositionGuard garde(h);
    // The remainder is the place within the day: with 40 per day, place 95 gives 15.
    return ChercherHoraireSession(e.Session, l.Place % e.Valeurs.DureeParJour, PositionPlage::Debut)
               ? "  " + TexteHoraireSessionCourant()
               : "";
}

// This is the lesson's full duration from its record, not the part lost, and it is empty when the
// lesson can no longer be found.
std::string DureeLigneBilanSession(const TLigneBilanSession& l)
{
    if (l.Cours == 0)
        return "";
    TCours* c = TableCoursCourante();
    if (c == nullptr)
        return "";
    XiPositionGuard garde(c);
    std::string texte;
    if (ChercherCours(l.Cours))
        TexteDureeCoursCourant(texte);
    return texte;
}

std::string DureeNonAssureeLigneBilanSession(const TLigneBilanSession& l)
{
    // Totals go through the same conversion from places to a duration, as their lost places are
    // already summed.
    return TOutilDuree::DureeEnChaine(AffecterDuree(l.Perdu * DureeDePlaceDeSession(bs::Etat().Session)));
}

std::string ProfesseursLigneBilanSession(const TLigneBilanSession& l)
{
    void* h = cadre::Handle(TableProfesseur);
    std::string texte;
    for (const uint32_t position : l.Professeurs) {
        // Rows store name ranks, so each is turned back into a record through the same index; a
        // rank that no longer leads to a teacher is skipped.
        const uint32_t professeur = h != nullptr ? XiArticleALaPosition(h, position, bs::IndexNom) : 0;
        if (professeur == 0)
            continue;
        if (!texte.empty())
            texte += ", ";
        texte += NomCompletProfesseur(professeur, 2);
    }
    return texte;
}

std::string MatiereLigneBilanSession(const TLigneBilanSession& l)
{
    return l.Matiere != 0 ? LibelleMatiere(l.Matiere) : "";
}

bool PrioritaireLigneBilanSession(const TLigneBilanSession& l)
{
    return l.Cours != 0 && CoursEstGenantPourSession(l.Cours, bs::Etat().Session);
}
