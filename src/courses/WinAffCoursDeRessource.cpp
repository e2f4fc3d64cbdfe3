/*
 * Lists the courses of the chosen teachers, classes, class parts or other resources in one
 * in-memory table that holds both course rows and their total rows. RemplirTableCoursDeRessource
 * walks the relations of each resource, adds the course rows, then sums them into subject,
 * resource and class totals, in that order, because the totals are read back from the course rows.
 * Showing and hiding only changes the Visible field: one index sorts shown rows first for the
 * display, another ignores Visible and serves the walks. The table, its selection and the resource
 * sets its rows point to live in one shared holder and are replaced together at each fill. The
 * weighting change at the end works on the shared course context, not on this table.
 */
#include "courses/WinAffCoursDeRessource.h"

#include "courses/CrochetsCommandesCours.h"
#include "courses/FiltresCours.h"
#include "framework/base/AfficherMessage.h"
#include "courses/WinAffCours.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/courses/PrecisionCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TextesCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/DonneesRessources.h"
#include "model/records/Domaines.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RessourcesParGenre.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/PreferencesUtilisateur.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>

// Read both when the resources are listed and when a class total is worded, so a change shows in
// the rows only after the next fill.
bool AfficherPartiesDesClasses = true;
bool AfficherClassesDesParties = true;
bool ListeCoursDeRessourceActive = false;

namespace cours_de_ressource {
namespace {

using L = TLigneCoursDeRessource;
using S = TypeDomaineHebdomadaire;
using G = TGenreLigneCoursDeRessource;

// The subjects' label order.
constexpr int32_t IndexLibelleMatiere = 1;
// The first dimension of the stored levels; a base number outside 0 to 39 uses entry 0.
constexpr size_t NombreBases = 40;

// The state behind every function here. Table is also the buffer of its current record: a search,
// a read or a step overwrites the fields seen through the pointer, which is why rows are often
// copied before further calls.
struct Detenteur {
    uint8_t Genre = 0;
    uint32_t Ressource = 0;
    L* Table = nullptr;
    // A copy of the selection, since the level and the wording of class totals still read it long
    // after the fill.
    TSelectionCoursDeRessource Selection;
    // Slot n of a row's AutresRessources at n - 1.
    std::vector<std::unique_ptr<RessourcesParGenreLocales>> Autres;
};

// Built on first use, so no other static object has to be constructed before it.
Detenteur& D()
{
    static Detenteur d;
    return d;
}

// Static because Ensemble hands out references: the empty set has to outlive each call.
const RessourcesParGenre& EnsembleVide()
{
    static const RessourcesParGenreLocales vide;
    return vide.r;
}

// Slots count from 1, so slot 3 is Autres[2]; 0, the value in resource and class totals, and an
// out-of-range slot both give the empty set. The reference holds until the sets are cleared by the
// next fill or release.
const RessourcesParGenre& Ensemble(uint32_t slot)
{
    const auto& autres = D().Autres;
    return slot == 0 || slot > autres.size() ? EnsembleVide() : autres[slot - 1]->r;
}

// The index stores slot numbers but sorts by what the slots contain: two courses with the same
// other resources in slots 4 and 9 compare equal and so share one subject total. A set must
// therefore already be in Autres when its row is inserted or searched.
int32_t ComparerAutres(const void* a, const void* b, uint32_t)
{
    // The key arrives as raw bytes, so it is copied out instead of being read through a cast
    // pointer.
    uint32_t sa, sb;
    std::memcpy(&sa, a, 4);
    std::memcpy(&sb, b, 4);
    if (sa == sb)
        return 0;
    const int32_t c = ComparerRessourcesParGenre(Ensemble(sa), Ensemble(sb));
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// Each base starts at level 3, the one that shows course rows, for its three kinds of display.
std::array<std::array<uint8_t, 3>, NombreBases>& Niveaux()
{
    static std::array<std::array<uint8_t, 3>, NombreBases> niveaux = [] {
        std::array<std::array<uint8_t, 3>, NombreBases> n{};
        for (auto& b : n)
            b.fill(3);
        return n;
    }();
    return niveaux;
}

// 0 teacher, 1 group, 2 class (and class part); rooms follow the teachers' level.
size_t RangNiveau(uint8_t genreAffichage)
{
    return genreAffichage == GenreRessource::Groupe ? 1
           : genreAffichage == GenreRessource::Classe || genreAffichage == GenreRessource::Partie ? 2
                                                                                                   : 0;
}

// Index Affichage and index Cle share the same key parts, apart from Visible at the head of the
// first. The order of the parts is what makes the totals work: a total has zeros in its last
// parts, so it sorts just before the rows it sums.
void CreerTable()
{
    L*& t = D().Table;
    XiCreerTable(t, -1, sizeof(L), 4);
    for (int32_t index : {IndexCoursDeRessource::Affichage, IndexCoursDeRessource::Cle}) {
        const bool visible = index == IndexCoursDeRessource::Affichage;
        int32_t p = 1;
        // The number of parts, 9 with Visible and 8 without, has to match the XiDefinirCle calls
        // that follow.
        XiDefinirIndex(t, index, visible ? 9 : 8, true);
        // Compared in reverse, so that 1 comes before 0 and shown rows hold ranks 1 to n without
        // gaps. NombreLignesVisibles and the display ranks depend on it.
        if (visible)
            XiDefinirCle(t, index, p++, &t->Visible, 1, ComparerOctetInverse);
        XiDefinirCle(t, index, p++, &t->GenreRegroupement, 1, ComparerOctet);
        XiDefinirCle(t, index, p++, &t->RangRegroupement, 4, ComparerCardinaux);
        XiDefinirCle(t, index, p++, &t->GenreRessource, 1, ComparerOctet);
        XiDefinirCle(t, index, p++, &t->RangRessource, 4, ComparerCardinaux);
        XiDefinirCle(t, index, p++, &t->RangMatiere, 4, ComparerCardinaux);
        XiDefinirCle(t, index, p++, &t->RangModalite, 4, ComparerCardinaux);
        XiDefinirCle(t, index, p++, &t->AutresRessources, 4, ComparerAutres);
        // Last part of the key: it separates courses that agree on everything else, and its 0 puts
        // the subject total ahead of them.
        XiDefinirCle(t, index, p++, &t->Cours, 4, ComparerCardinaux);
    }
    // These two indexes accept repeated values, since one course may have a row under several
    // resources and several sons share a father.
    XiDefinirIndex(t, IndexCoursDeRessource::CoursOuPere, 1, false);
    XiDefinirCle(t, IndexCoursDeRessource::CoursOuPere, 1, &t->CoursOuPere, 4, ComparerCardinaux);
    XiDefinirIndex(t, IndexCoursDeRessource::Cours, 1, false);
    XiDefinirCle(t, IndexCoursDeRessource::Cours, 1, &t->Cours, 4, ComparerCardinaux);
}

// Rows keep the subject's rank in label order rather than its number, so a plain integer
// comparison sorts them by label. 0 stands for no subject.
uint32_t PositionMatiere(uint32_t matiere)
{
    void* m = cadre::Handle(TableMatiere);
    return m && matiere != 0 ? XiPositionDeArticle(m, matiere, IndexLibelleMatiere) : 0;
}

// Inverse of PositionMatiere. It gives back the same subject as long as the label order has not
// changed since the table was filled.
uint32_t MatiereALaPosition(uint32_t position)
{
    void* m = cadre::Handle(TableMatiere);
    return m && position != 0 ? XiArticleALaPosition(m, position, IndexLibelleMatiere) : 0;
}

// Without a weighting or without the hook the factor is 1, so the weighted duration equals the
// alternated one.
double Coefficient(uint32_t ponderation)
{
    const auto& coefficient = CrochetsDesCoursDeRessource().CoefficientPonderation;
    return ponderation != 0 && coefficient ? coefficient(ponderation) : 1.0;
}

uint8_t NiveauAffiche() { return NiveauCoursDeRessource(D().Selection.GenreAffichage); }

// The course, relation and resource current.
void AjouterLigneCours(uint8_t genre, uint32_t ressource, const S& w)
{
    // Fathers are left out: their sons come in as rows of their own and are tied to them by
    // CoursOuPere. A course whose calendar test gives 0 for the active period is left out too.
    TCours* c = TableCoursCourante();
    const TRelationCoursRessource* r = RelationCoursRessourceCourante();
    if (!c || !r || CoursCourant() == 0 || c->Parente == ParenteCours::Pere ||
        TesterCalendrierCoursCourant(PeriodeActive()) == 0)
        return;
    const uint32_t cours = CoursCourant();
    Detenteur& d = D();
    L l{};
    // A class part is grouped under its class, so that its rows sort beside the class's own and
    // feed the same class total; another resource forms its own group.
    if (genre == GenreRessource::Partie) {
        l.GenreRegroupement = GenreRessource::Classe;
        l.RessourceRegroupement = ClasseDePartie(ressource);
        l.RangRegroupement = PositionDeRessource(GenreRessource::Classe, l.RessourceRegroupement);
    } else {
        l.GenreRegroupement = genre;
        l.RessourceRegroupement = ressource;
        l.RangRegroupement = PositionDeRessource(genre, ressource);
    }
    l.GenreRessource = genre;
    l.Ressource = ressource;
    l.RangRessource = PositionDeRessource(genre, ressource);
    const S semainesRelation = r->DomaineRelation;
    l.Semaines = w & semainesRelation;
    l.DureeNette = DureeCoursCouranteEnDuree();
    {
        // The alternation is read after the prorata and before the guard gives the alternation
        // table its position back, so both calls stay inside this block in this order.
        TAlternance* a = HandleAlternances();
        std::unique_ptr<XiPositionGuard> garde = a ? std::make_unique<XiPositionGuard>(a) : nullptr;
        l.DureeAlternee = DureeProrataSemaines(genre, l.DureeNette, semainesRelation, w);
        l.Alternance = a ? AlternanceCourante() : 0;
    }
    // A teacher's weighting belongs to the relation and may differ between two teachers of one
    // course; other resources take the course's.
    l.Ponderation = genre == GenreRessource::Professeur ? PonderationDeRelationCourante() : c->Ponderation;
    l.DureePonderee = l.DureeAlternee * Coefficient(l.Ponderation);
    // With 2 h alternated, a coefficient of 1.5 and 10 worked weeks, the weighted duration is 3 h
    // and the two cumulated ones are 20 h and 30 h.
    const double n = NombreDeSemainesOuvrees(w);
    l.CumulDureeAlternee = l.DureeAlternee * n;
    l.CumulDureePonderee = l.DureePonderee * n;
    l.RangMatiere = PositionMatiere(MatiereDeRelationCourante());
    {
        // A teacher's row lists the students' side and another row the teachers' side, over the
        // active weeks.
        PrecisionCoursLocale p;
        ListerRessourcesPrecisionRelationCourante(
            genre == GenreRessource::Professeur ? PartCours::Eleves : PartCours::Professeurs, w, p.p, true);
        // The set is stored before the row is inserted because the insertion compares rows through
        // their slots. The slot is the size after the push, hence counted from 1.
        auto autres = std::make_unique<RessourcesParGenreLocales>();
        CopierRessourcesParGenre(p.p.Ressources, autres->r);
        d.Autres.push_back(std::move(autres));
        l.AutresRessources = uint32_t(d.Autres.size());
    }
    // Course rows start out shown only at level 3 and with the timetable space selected.
    l.Visible = d.Selection.EspaceEmploiDuTemps && NiveauAffiche() == 3 ? 1 : 0;
    l.Cours = cours;
    l.EstFils = c->Parente == ParenteCours::Fils ? 1 : 0;
    // A course that is not a son carries its own number here, so a search on this field finds both
    // ordinary courses and the sons of a father.
    l.CoursOuPere = l.EstFils ? c->CoursPere : cours;
    const auto& position = CrochetsDesCoursDeRessource().PositionModalite;
    l.RangModalite = position && c->Modalite != 0 ? position(c->Modalite) : 0;
    // The row is composed apart and copied into the table's buffer at the last moment, just before
    // the insertion that reads it.
    std::memcpy(static_cast<void*>(d.Table), &l, sizeof(L));
    if (!XiAjouter(d.Table)) {
        // The same relation met twice (merged occurrences) adds one row; the set it made goes.
        d.Autres.pop_back();
    }
}

// Adds the durations of r into the total of the key, or makes it.
void AjouterAuTotal(const L& cle, const L& r, bool visible)
{
    L* t = D().Table;
    // Over a full year of several periods the net duration of a total is left at zero, which
    // TexteDuree shows as an empty cell.
    const bool sansDureeNette = PlusieursPeriodes() && AnneeCompleteActive();
    std::memcpy(static_cast<void*>(t), &cle, sizeof(L));
    // This index leaves Visible out, so an existing total is found whether it is shown or hidden.
    XiChercher(t, IndexCoursDeRessource::Cle);
    // A result of 1 means the key was found and the buffer now holds that total, ready to be added
    // to.
    if (XiResultat == 1) {
        t->DureeAlternee += r.DureeAlternee;
        t->DureePonderee += r.DureePonderee;
        t->CumulDureeAlternee += r.CumulDureeAlternee;
        t->CumulDureePonderee += r.CumulDureePonderee;
        t->DureeNette = sansDureeNette ? TypeDuree{} : t->DureeNette + r.DureeNette;
        t->Semaines = t->Semaines | r.Semaines;
        XiModifier(t);
        return;
    }
    // The failed search may have changed the buffer, so the key is copied again before the new
    // total is built.
    std::memcpy(static_cast<void*>(t), &cle, sizeof(L));
    t->DureeNette = sansDureeNette ? TypeDuree{} : r.DureeNette;
    t->DureeAlternee = r.DureeAlternee;
    t->DureePonderee = r.DureePonderee;
    t->CumulDureeAlternee = r.CumulDureeAlternee;
    t->CumulDureePonderee = r.CumulDureePonderee;
    t->EstFils = 0;
    t->Visible = visible ? 1 : 0;
    XiAjouter(t);
}

// Reads each course row once and adds it to its subject total and its resource total, and also to
// a class total when it is grouped under a class. For example, a 2 h course of one class part adds
// 2 h to that part's subject total, to the part's total and to the class's total.
void AjouterTotaux()
{
    L* t = D().Table;
    // Counted before any total is added: new totals take later record numbers, so the loop does
    // not sum them again.
    const uint32_t nombre = XiNombreArticles(t);
    const uint8_t niveau = NiveauAffiche();
    const bool classe = RangNiveau(D().Selection.GenreAffichage) == 2;
    for (uint32_t n = 1; n <= nombre; ++n) {
        if (!XiLireArticle(t, n))
            continue;
        // AjouterAuTotal reuses the table's buffer, so the course row is kept in a copy for all
        // the additions.
        const L r = *t;
        L cle = r;
        // Clearing the course gives the key of the subject total; modality and other resources
        // stay in it, so one subject taught in two modalities gets two totals.
        cle.Cours = 0;
        cle.CoursOuPere = 0;
        cle.Alternance = 0;
        AjouterAuTotal(cle, r, niveau > 1);
        // Clearing the subject parts as well turns the same key into that of the resource total.
        cle.RangMatiere = 0;
        cle.RangModalite = 0;
        cle.AutresRessources = 0;
        cle.Ponderation = 0;
        // In a class display at level 0 the resource totals start hidden, leaving the class
        // totals; in other displays they start shown.
        AjouterAuTotal(cle, r, !classe || niveau != 0);
        if (r.GenreRegroupement == GenreRessource::Classe) {
            // A class total is marked by a zero resource within the class group. Its rank 0 places
            // it ahead of the class's own resource total.
            cle.GenreRessource = GenreRessource::Classe;
            cle.Ressource = 0;
            cle.RangRessource = 0;
            cle.Semaines = S::Vide();
            AjouterAuTotal(cle, r, true);
        }
    }
}

// The elements to walk, each once, in the order of the list.
std::vector<TElementCoursDeRessource> ListerRessourcesSelection(const TSelectionCoursDeRessource& s)
{
    std::vector<TElementCoursDeRessource> liste;
    auto ajouter = [&](uint8_t g, uint32_t r) {
        if (r == 0)
            return;
        // A resource already listed keeps its first place. Without this test, a class chosen along
        // with one of its parts would be walked twice.
        for (const auto& e : liste)
            if (e.Genre == g && e.Ressource == r)
                return;
        liste.push_back({g, r});
    };
    // The two flags say whether a part brings in its class and whether a class brings in its
    // parts.
    auto ajouterAvecSuite = [&](const TElementCoursDeRessource& e, bool classes, bool parties) {
        ajouter(e.Genre, e.Ressource);
        if (e.Genre == GenreRessource::Partie && classes)
            ajouter(GenreRessource::Classe, ClasseDePartie(e.Ressource));
        if (e.Genre == GenreRessource::Classe && parties)
            ParcourirPartiesDeLaClasse(e.Ressource, [&] {
                ajouter(GenreRessource::Partie, XiNumeroCourant(cadre::Handle(TablePartieDeClasse)));
                return false;
            });
    };
    // In lists that hold parts, the parts come first and the two display options decide what is
    // added; otherwise classes and parts always bring each other in.
    if (s.ListesAvecParties) {
        for (const auto& e : s.Elements)
            if (e.Genre == GenreRessource::Partie)
                ajouterAvecSuite(e, AfficherClassesDesParties, false);
        for (const auto& e : s.Elements)
            if (e.Genre != GenreRessource::Partie)
                ajouterAvecSuite(e, false, AfficherPartiesDesClasses);
    } else {
        for (const auto& e : s.Elements)
            ajouterAvecSuite(e, true, true);
    }
    return liste;
}

// Returns a copy and gives the table its position back, so callers can look at a row in the middle
// of a walk. Number 0, an unknown row or the absence of a table gives nothing.
std::optional<L> Lire(uint32_t ligne)
{
    L* t = D().Table;
    if (!t || ligne == 0)
        return std::nullopt;
    XiPositionGuard garde(t);
    if (!XiLireArticle(t, ligne))
        return std::nullopt;
    return *t;
}

// Acts on the current row and writes only on a change. The write moves the row within index
// Affichage, so a loop that calls this has to walk index Cle.
void FixerVisible(uint8_t visible)
{
    L* t = D().Table;
    if (t->Visible != visible) {
        t->Visible = visible;
        XiModifier(t);
    }
}

bool MemeRessource(const L& a, const L& b)
{
    return a.GenreRegroupement == b.GenreRegroupement && a.RangRegroupement == b.RangRegroupement &&
           a.GenreRessource == b.GenreRessource && a.RangRessource == b.RangRessource;
}

// The slots are compared by content: the total holds the slot of the first course it summed, and
// the other courses have slots of their own.
bool MemeMatiere(const L& a, const L& b)
{
    return MemeRessource(a, b) && a.RangMatiere == b.RangMatiere && a.RangModalite == b.RangModalite &&
           ComparerAutres(&a.AutresRessources, &b.AutresRessources, 4) == 0;
}

// The rows after `ligne` in index 2 while the test holds, each current in the table for the routine.
template <class F>
void PourLesSuivants(uint32_t ligne, const std::function<bool(const L&)>& tant, const F& routine)
{
    // The row itself is left out. The walk stops at the first row that fails the test, so the test
    // must describe rows that are adjacent in index Cle. The routine receives the live buffer, not
    // a copy.
    L* t = D().Table;
    if (!XiLireArticle(t, ligne))
        return;
    // Places the position in index Cle on the row just read, so that XiSuivant continues from
    // there.
    XiChercher(t, IndexCoursDeRessource::Cle);
    for (bool ok = XiSuivant(t, IndexCoursDeRessource::Cle); ok && tant(*t);
         ok = XiSuivant(t, IndexCoursDeRessource::Cle))
        routine(*t);
}

// The wording follows what the user selected, not the rows present. A class chosen itself takes
// precedence over its parts; with parts alone, one is named and several are counted, so two parts
// of a class give its name and 2.
std::string TexteTotalClasse(const L& l)
{
    const Detenteur& d = D();
    const uint32_t classe = l.RessourceRegroupement;
    bool classeChoisie = false;
    std::vector<uint32_t> parties;
    for (const auto& e : d.Selection.Elements) {
        if (e.Genre == GenreRessource::Classe && e.Ressource == classe)
            classeChoisie = true;
        else if (e.Genre == GenreRessource::Partie && ClasseDePartie(e.Ressource) == classe)
            parties.push_back(e.Ressource);
    }
    const bool avecParties = d.Selection.ListesAvecParties;
    const std::string nom = NomClasse(classe);
    if (classeChoisie || parties.empty())
        return TraduireCleFormat(AfficherPartiesDesClasses || !avecParties
                                     ? "WinAffCoursDeRessourceFormatClasseEtSesParties"
                                     : "WinAffCoursDeRessourceFormatClasseSansSesParties",
                                 {nom});
    if (parties.size() == 1) {
        const std::string partie = NomPartie(parties[0], 2);
        if (AfficherClassesDesParties || !avecParties)
            return TraduireCleFormat("WinAffCoursDeRessourceFormatClasseEtUnePartie", {nom, partie});
        return TraduireCleFormat("WinAffCoursDeRessourceFormatPartieSansSaClasse", {partie});
    }
    return TraduireCleFormat("WinAffCoursDeRessourceFormatClasseEtNParties", {nom, int32_t(parties.size())});
}

// Names follow the order of the genres, then the order within each list, separated by commas.
std::string TexteAutres(const RessourcesParGenre& r)
{
    std::string texte;
    for (uint8_t g = 0; g < NombreGenresRessources; ++g)
        for (uint32_t i = 0; i < r.Listes[g].Nombre; ++i) {
            std::string nom;
            NomRessource(g, r.Listes[g].Elements[i], 3, nom, 2);
            if (!texte.empty())
                texte += ", ";
            texte += nom;
        }
    return texte;
}

std::string TexteDuree(TypeDuree d) { return d == 0.0 ? std::string() : TOutilDuree::DureeEnChaine(d); }

// Counts weeks 1 to 52; anything a domain holds outside that range is not counted.
uint32_t NombreDeSemaines(const S& s)
{
    uint32_t n = 0;
    for (int32_t w = 1; w <= 52; ++w)
        n += s.Contient(w) ? 1 : 0;
    return n;
}

constexpr int32_t GenreConfirmation = 1, GenreInformation = 3;

// The current weeks of every calendar made weeks 1 to 52 less its closed weeks, put back on every path.
class GardeSemainesCalendriers {
public:
    GardeSemainesCalendriers() : FCourantes(SemainesCourantes())
    {
        // The calendars' weeks are computed from the current weeks, so they are recalculated after
        // the assignment, here and again when the saved weeks come back.
        SemainesCourantes() = S::Toutes();
        CalculerSemainesDesCalendriers();
    }
    ~GardeSemainesCalendriers()
    {
        SemainesCourantes() = FCourantes;
        CalculerSemainesDesCalendriers();
    }
    // A copy would put the weeks back a second time, possibly before the original has finished
    // with them.
    GardeSemainesCalendriers(const GardeSemainesCalendriers&) = delete;
    GardeSemainesCalendriers& operator=(const GardeSemainesCalendriers&) = delete;

private:
    S FCourantes;
};

// The box is asked only when shown; one not shown answers yes.
bool Demander(bool afficher, const std::string& texte, const std::string& titre)
{
    if (!afficher)
        return true;
    return AfficherMessage(true, texte, titre, true, 0, BoutonsMessage::Oui | BoutonsMessage::Non,
                           GenreConfirmation) == ResultatMessage::Oui;
}

void Informer(bool afficher, const std::string& texte, const std::string& titre)
{
    if (afficher)
        AfficherMessage(true, texte, titre, true, 0, BoutonsMessage::OK, GenreInformation);
}

// The teacher's relation to the current course over its weeks takes the weighting.
void FixerPonderationRelation(uint32_t professeur, uint32_t cours, uint32_t ponderation)
{
    TRelationCoursRessource* r = RelationCoursRessourceCourante();
    if (!r)
        return;
    {
        // The guard ends with this block, so the relation table has its former position back
        // before the course is compacted.
        XiPositionGuard garde(r);
        if (CoursDeRessourceAuRang(GenreRessource::Professeur, professeur, cours, SemainesCoursCourant(), 1))
            ModifierPonderationRelationCourante(ponderation);
    }
    // Compaction and the marking of the teacher take place even when no relation was found over
    // the course's weeks.
    CompacterCoursCourant();
    MarquerRessourceAMettreAJour(GenreRessource::Professeur, professeur);
}

} // namespace
} // namespace cours_de_ressource

using namespace cours_de_ressource;

// The kind is not stored but read from the parts AjouterTotaux cleared, so the tests go from the
// most detailed row to the least. With course 0, subject rank 0 and a resource the row is a
// resource total; with resource 0 too, a class total.
TGenreLigneCoursDeRessource GenreLigne(const TLigneCoursDeRessource& l)
{
    if (l.Cours != 0)
        return G::Cours;
    if (l.RangMatiere != 0)
        return G::TotalMatiere;
    return l.Ressource != 0 ? G::TotalRessource : G::TotalClasse;
}

uint8_t NiveauCoursDeRessource(uint8_t genreAffichage)
{
    const size_t base = size_t(NumeroBaseCourante) < NombreBases ? size_t(NumeroBaseCourante) : 0;
    return Niveaux()[base][RangNiveau(genreAffichage)];
}

void FixerNiveauCoursDeRessource(uint8_t genreAffichage, uint8_t niveau)
{
    const size_t base = size_t(NumeroBaseCourante) < NombreBases ? size_t(NumeroBaseCourante) : 0;
    // Levels above 3 are brought down to 3, the highest one AppliquerNiveau knows.
    Niveaux()[base][RangNiveau(genreAffichage)] = std::min<uint8_t>(niveau, 3);
}

bool PlusieursPeriodes() { return NombrePeriodes() >= 2; }

// The table goes before the sets, since its index comparison reads them. Calling it with no table
// does nothing harmful.
void LibererTableCoursDeRessource()
{
    Detenteur& d = D();
    if (d.Table)
        XiDetruireTable(d.Table);
    d.Table = nullptr;
    d.Autres.clear();
}

// Rebuilds everything from the selection. A pointer, a row number or a set reference obtained from
// the earlier table no longer holds afterwards.
void RemplirTableCoursDeRessource(const TSelectionCoursDeRessource& selection)
{
    LibererTableCoursDeRessource();
    Detenteur& d = D();
    d.Selection = selection;
    d.Genre = selection.Elements.empty() ? selection.GenreAffichage : selection.Elements.front().Genre;
    d.Ressource = selection.Elements.empty() ? 0 : selection.Elements.front().Ressource;
    CreerTable();
    TCours* c = TableCoursCourante();
    if (!c)
        return;
    // The walk below makes one course after another current; the guard gives the caller its course
    // back.
    XiPositionGuard gardeCours(c);
    const S w = SemainesPeriodeActiveCours();
    for (const auto& e : ListerRessourcesSelection(selection)) {
        void* table = TableDeGenreRessource(e.Genre);
        if (!table)
            continue;
        // The resource must be current in its own table for ParcourirCoursDeRessourceCourante, and
        // the former position returns after each element.
        XiPositionGuard garde(table);
        if (!XiLireArticle(table, e.Ressource))
            continue;
        ParcourirCoursDeRessourceCourante(e.Genre, StatutCours::Enseignement, w, {}, [&] {
            AjouterLigneCours(e.Genre, e.Ressource, w);
            return 0;
        });
    }
    // Called once every resource has been walked, because the totals are computed from the
    // finished course rows.
    AjouterTotaux();
    XiPremier(d.Table, IndexCoursDeRessource::Affichage);
}

TLigneCoursDeRessource* TableCoursDeRessource() { return D().Table; }
const TSelectionCoursDeRessource& SelectionTableCoursDeRessource() { return D().Selection; }

uint32_t NombreLignesCoursDeRessource() { return D().Table ? XiNombreArticles(D().Table) : 0; }

uint32_t NombreLignesVisibles()
{
    L* t = D().Table;
    if (!t)
        return 0;
    XiPositionGuard garde(t);
    // The searched key is all zeros, so it sorts ahead of each hidden row and behind each shown
    // one.
    std::memset(static_cast<void*>(t), 0, sizeof(L));
    t->Visible = 0;
    // Index 1 puts the shown rows first: the first hidden one gives the count.
    const uint32_t position = XiChercher(t, IndexCoursDeRessource::Affichage);
    // With 12 rows of which 7 are shown, the search stops at position 8 and the count is 7. A
    // result of 0 means nothing lies at or after the key, so all rows are shown.
    return XiResultat == 0 ? XiNombreArticles(t) : position - 1;
}

// Leaves the table on the row found, with no guard. Rank 0, a rank past the end or no table gives
// 0.
uint32_t LigneCoursDeRessourceAuRang(uint32_t rang)
{
    L* t = D().Table;
    if (!t || rang == 0 || !XiAllerALaPosition(t, IndexCoursDeRessource::Affichage, rang))
        return 0;
    return XiNumeroCourant(t);
}

// A hidden row has no display rank and gives 0, although it does have a position in the index.
uint32_t RangLigneCoursDeRessource(uint32_t ligne)
{
    const auto l = Lire(ligne);
    if (!l || l->Visible == 0)
        return 0;
    return XiPositionDeArticle(D().Table, ligne, IndexCoursDeRessource::Affichage);
}

// The caller's copy is left untouched when the row does not exist.
bool LireLigneCoursDeRessource(uint32_t ligne, TLigneCoursDeRessource& copie)
{
    const auto l = Lire(ligne);
    if (l)
        copie = *l;
    return bool(l);
}

const RessourcesParGenre& AutresRessourcesDeLigne(const TLigneCoursDeRessource& ligne)
{
    return Ensemble(ligne.AutresRessources);
}

// Stores the level for the current base and display, then sets each row to match it. This replaces
// rows opened or closed one at a time by BasculerLigneCoursDeRessource.
void AppliquerNiveau(uint8_t niveau)
{
    niveau = std::min<uint8_t>(niveau, 3);
    FixerNiveauCoursDeRessource(D().Selection.GenreAffichage, niveau);
    if (const auto& cacher = CrochetsDesCommandesCours().CacherFicheCours)
        cacher();
    // The course context starts again empty, so it keeps no course whose row the new level hides.
    ViderContexteCours(ContexteCoursCourant());
    InitialiserContexteCours(ContexteCoursCourant());
    if (L* t = D().Table) {
        XiPositionGuard garde(t);
        // Index 2 does not hold Visible: changing it keeps the walk in place.
        for (bool ok = XiPremier(t, IndexCoursDeRessource::Cle); ok; ok = XiSuivant(t, IndexCoursDeRessource::Cle)) {
            const G g = GenreLigne(*t);
            // Level 2, for example, shows class, resource and subject totals and hides the course
            // rows.
            const bool visible = g == G::TotalClasse || (g == G::TotalRessource && niveau >= 1) ||
                                 (g == G::TotalMatiere && niveau >= 2) || niveau == 3;
            FixerVisible(visible ? 1 : 0);
        }
    }
    MarquerBaseModifiee();
}

// Opens or closes what lies under a total row. Returns false, with nothing changed, for a course
// row or an unknown one.
bool BasculerLigneCoursDeRessource(uint32_t ligne)
{
    L* t = D().Table;
    const auto l = Lire(ligne);
    if (!l || l->Cours != 0)
        return false;
    XiPositionGuard garde(t);
    // Kept as a copy because the walks below move the buffer that the comparisons would otherwise
    // read.
    const L total = *l;
    switch (GenreLigne(total)) {
    case G::TotalMatiere: {
        // The first course after the total decides for all of them: if it is hidden, every course
        // of the subject is shown, even when some already were.
        std::optional<uint8_t> nouveau;
        PourLesSuivants(ligne, [&](const L& r) { return MemeMatiere(r, total); }, [&](const L& r) {
            if (!nouveau)
                nouveau = r.Visible ? 0 : 1;
            FixerVisible(*nouveau);
        });
        break;
    }
    case G::TotalRessource: {
        std::optional<uint8_t> nouveau;
        PourLesSuivants(ligne, [&](const L& r) { return MemeRessource(r, total); }, [&](const L& r) {
            const G g = GenreLigne(r);
            if (!nouveau)
                nouveau = r.Visible ? 0 : 1;
            // Closing hides subject totals and courses together, while opening shows only the
            // subject totals, so courses appear when their subject is opened.
            if (g == G::TotalMatiere || (*nouveau == 0 && g == G::Cours))
                FixerVisible(*nouveau);
        });
        break;
    }
    case G::TotalClasse: {
        bool montre = false;
        // Whether the class is open is read in display order: if the next row is shown and belongs
        // to the same group, something under the class is visible. The search sets the position in
        // that index before the step forward.
        if (XiLireArticle(t, ligne) && XiChercher(t, IndexCoursDeRessource::Affichage) != 0 &&
            XiSuivant(t, IndexCoursDeRessource::Affichage))
            montre = t->Visible != 0 && t->GenreRegroupement == total.GenreRegroupement &&
                     t->RangRegroupement == total.RangRegroupement;
        PourLesSuivants(
            ligne,
            [&](const L& r) {
                return r.GenreRegroupement == total.GenreRegroupement && r.RangRegroupement == total.RangRegroupement;
            },
            [&](const L& r) {
                // An open class hides everything beneath it; a closed one shows only its resource
                // totals, one level at a time.
                if (montre)
                    FixerVisible(0);
                else if (GenreLigne(r) == G::TotalRessource)
                    FixerVisible(1);
            });
        break;
    }
    case G::Cours:
        return false;
    }
    return true;
}

// Turns selected rows into course numbers and rebuilds the shared context from them; total rows
// are passed over. Sons 12 and 13 of father 10 give 10 once, or 12 and 13 when garderFils is set.
std::vector<uint32_t> AppliquerSelectionCoursDeRessource(const std::vector<uint32_t>& lignes, bool garderFils)
{
    ContexteCours& x = ContexteCoursCourant();
    ViderContexteCours(x);
    InitialiserContexteCours(x);
    std::vector<uint32_t> selection;
    const S w = SemainesPeriodeActiveCours();
    for (uint32_t n : lignes) {
        const auto l = Lire(n);
        if (!l || l->Cours == 0)
            continue;
        // The context receives the row's own course, son or not; garderFils only affects the list
        // returned.
        RemplirContexteRessourcesCours(l->Cours, false, x, w);
        selection.push_back(garderFils ? l->Cours : l->CoursOuPere);
    }
    PreparerContexteCoursCourant(x);
    // Sorting comes first because std::unique removes only neighbouring duplicates.
    std::sort(selection.begin(), selection.end());
    selection.erase(std::unique(selection.begin(), selection.end()), selection.end());
    return selection;
}

std::vector<uint32_t> RangsDuContexteCoursDeRessource()
{
    std::vector<uint32_t> rangs;
    L* t = D().Table;
    if (!t)
        return rangs;
    XiPositionGuard garde(t);
    const TListeCardinaux& cours = ContexteCoursCourant().Cours;
    // A father in the context brings back the rows of its sons; a son selected alone, its own row.
    for (uint32_t i = 0; i < cours.Nombre; ++i)
        for (const int32_t index : {IndexCoursDeRessource::CoursOuPere, IndexCoursDeRessource::Cours}) {
            // The buffer serves as the search key: it is cleared, given the one field this index
            // sorts on, then overwritten by the row found.
            std::memset(static_cast<void*>(t), 0, sizeof(L));
            (index == IndexCoursDeRessource::Cours ? t->Cours : t->CoursOuPere) = cours.Elements[i];
            XiChercher(t, index);
            for (bool ok = XiResultat == 1;
                 ok && (index == IndexCoursDeRessource::Cours ? t->Cours : t->CoursOuPere) == cours.Elements[i];
                 ok = XiSuivant(t, index))
                if (t->Visible != 0)
                    rangs.push_back(XiPositionDeArticle(t, XiNumeroCourant(t), IndexCoursDeRessource::Affichage));
        }
    // An ordinary course has the same number in both fields and comes up through both indexes, so
    // its ranks appear twice before this.
    std::sort(rangs.begin(), rangs.end());
    rangs.erase(std::unique(rangs.begin(), rangs.end()), rangs.end());
    return rangs;
}

void RemplirContexteCoursRessource()
{
    ContexteCours& x = ContexteCoursCourant();
    ViderContexteCours(x);
    InitialiserContexteCours(x);
    L* t = D().Table;
    if (!t)
        return;
    // The courses are gathered first and the context is filled once the walk is over and the table
    // has its position back.
    std::vector<uint32_t> cours;
    {
        XiPositionGuard garde(t);
        // In this index the rows of one course are adjacent, so comparing with the last number
        // kept is enough to list each course once.
        for (bool ok = XiPremier(t, IndexCoursDeRessource::Cours); ok; ok = XiSuivant(t, IndexCoursDeRessource::Cours))
            if (t->Cours != 0 && (cours.empty() || cours.back() != t->Cours))
                cours.push_back(t->Cours);
    }
    for (uint32_t c : cours)
        RemplirContexteRessourcesCours(c, false, x, SemainesCourantes());
    PreparerContexteCoursCourant(x);
}

const char* NomColonneCoursDeRessource(TColonneCoursDeRessource colonne)
{
    // The names follow the order of the column enumeration: a new column needs its name at the
    // same place, and a number outside the list gives an empty string.
    static constexpr const char* noms[NombreColonnesCoursDeRessource] = {
        "ColRessourcePrincipale", "ColMatiere",     "ColModalite",
        "ColRessource",           "ColFrequence",   "ColEtat",
        "ColDomaineRelation",     "ColDureeNette",  "ColAlternance",
        "ColDureeAlternee",       "ColCumulDomaineDureeAlternee", "ColPonderation",
        "ColDureePonderee",       "ColCumulDureePonderee",
    };
    const auto n = size_t(colonne);
    return n < NombreColonnesCoursDeRessource ? noms[n] : "";
}

// For course rows with alternation 0 or 1 the column shows a number of weeks instead of an
// alternation code.
bool FrequenceEnSemaines(const TLigneCoursDeRessource& l)
{
    return l.Cours != 0 && (l.Alternance == 0 || l.Alternance == 1);
}

// Works on a copy of the row, so filling cells does not move the table. An unknown row gives an
// empty text.
std::string TexteColonneCoursDeRessource(uint32_t ligne, TColonneCoursDeRessource colonne)
{
    const auto lu = Lire(ligne);
    if (!lu)
        return {};
    const L& l = *lu;
    using C = TColonneCoursDeRessource;
    switch (colonne) {
    case C::RessourcePrincipale: {
        // Class totals are treated first because their resource is 0 and has no name to look up.
        if (GenreLigne(l) == G::TotalClasse)
            return TexteTotalClasse(l);
        std::string nom;
        NomRessource(l.GenreRessource, l.Ressource, 3, nom, 2);
        // Two leading spaces set class parts in beneath their class.
        return l.GenreRessource == GenreRessource::Partie ? "  " + nom : nom;
    }
    case C::Matiere:
        return l.RangMatiere != 0 ? LibelleMatiere(MatiereALaPosition(l.RangMatiere)) : std::string();
    case C::Modalite: {
        const auto& crochets = CrochetsDesCoursDeRessource();
        const auto& code = CrochetsDesTextesCours().CodeModalite;
        // Both hooks are needed, one to get from the rank back to the modality and one to get its
        // code; without either the cell stays empty.
        if (l.RangModalite == 0 || !crochets.ModaliteALaPosition || !code)
            return {};
        return code(crochets.ModaliteALaPosition(l.RangModalite));
    }
    case C::Ressource:
        return TexteAutres(Ensemble(l.AutresRessources));
    case C::DureeNette:
        return TexteDuree(l.DureeNette);
    case C::Alternance:
        // A course on weeks 1 to 10 shows 10. Totals, whose alternation was cleared, show nothing.
        if (FrequenceEnSemaines(l))
            return std::to_string(NombreDeSemaines(l.Semaines));
        return l.Alternance != 0 ? CodeAlternance(l.Alternance) : std::string();
    case C::DureeAlternee:
        return TexteDuree(l.DureeAlternee);
    case C::CumulDomaineDureeAlternee:
        return TexteDuree(l.CumulDureeAlternee);
    case C::Ponderation: {
        const auto& libelle = CrochetsDesTextesCours().LibellePonderation;
        // A subject total still carries the weighting of the first course it summed, so the test
        // on the course keeps that value out of the cell.
        return l.Cours != 0 && l.Ponderation != 0 && libelle ? libelle(l.Ponderation) : std::string();
    }
    case C::DureePonderee:
        return TexteDuree(l.DureePonderee);
    case C::CumulDureePonderee:
        return TexteDuree(l.CumulDureePonderee);
    case C::Frequence:
    case C::Etat:
    case C::DomaineRelation:
        return {}; // drawn
    }
    return {};
}

// One shared set of hooks, reached by reference so that it can be filled in from elsewhere. A hook
// may be empty, which is why callers here test it before the call.
CrochetsCoursDeRessource& CrochetsDesCoursDeRessource()
{
    static CrochetsCoursDeRessource crochets;
    return crochets;
}

// Gives the weighting to the courses of the shared context, for one teacher. The questions asked
// depend on closed periods first, then on the active period. Returns true once at least one course
// has changed, false on an empty context or a refusal.
bool ChangerPonderationSelection(uint32_t professeur, uint32_t ponderation)
{
    const CrochetsCommandesCours& crochets = CrochetsDesCommandesCours();
    TCours* c = TableCoursCourante();
    const TListeCardinaux& liste = ContexteCoursCourant().Cours;
    // Copied out of the context, so the questions and the loop keep working on the same courses
    // whatever later calls do to it.
    const std::vector<uint32_t> cours(liste.Elements, liste.Elements + liste.Nombre);
    if (!c || cours.empty())
        return false;
    // What the user is told depends on the true active period: judged before the weeks are widened.
    const uint32_t cloturees = NombreCoursSurSemainesCloturees(cours);
    const bool dansPeriode = TousCoursDansPeriodeActive(cours);
    const std::string titreCloture =
        TraduireCle(PeriodesClotureesDeLaSelection(cours).size() > 1 ? "WinAffCoursDeRessourcePeriodesCloturees"
                                                                     : "WinAffCoursDeRessourcePeriodeCloturee") +
        " " + LibellesPeriodesCloturees(cours);
    const std::string titrePeriode =
        TraduireCle("WinAffCoursDeRessourcePeriodeActive") + " " + LibellePeriode(PeriodeActive());
    // When the user has turned confirmations off, some boxes below are skipped and count as yes;
    // those called with true are shown regardless.
    const bool confirmations = PreferencesUtilisateur().AfficherConfirmations;
    if (crochets.CacherFicheCours)
        crochets.CacherFicheCours();
    GardeSemainesCalendriers semaines;
    bool oui = true;
    if (cours.size() == 1) {
        // A single course on closed weeks is refused with a message. Outside the active period the
        // user is asked, and within it the change goes ahead without a question.
        if (cloturees > 0) {
            Informer(true, TraduireCle("WinAffCoursDeRessourceAucunCoursNaEteModifie"), titreCloture);
            oui = false;
        } else if (!dansPeriode) {
            oui = Demander(true,
                           TraduireCle("WinAffCoursDeRessourceLaPonderationNePeutEtreDifferentPeriodeAAutre") + "\r\n" +
                               TraduireCle("WinAffCoursConfirmezCetteModificationSurToutesLesPeriodesDuCours"),
                           titrePeriode);
        }
    } else if (cloturees == cours.size()) {
        // With every course on closed weeks nothing can change, so the command stops even if the
        // message itself is turned off.
        Informer(confirmations, TraduireCle("WinAffCoursDeRessourceAucunCoursNaEteModifie"), titreCloture);
        oui = false;
    } else if (cloturees > 0) {
        // With 2 courses out of 5 on closed weeks the text ends with (2/5), and a yes changes the
        // other three.
        oui = Demander(confirmations,
                       TraduireCle("WinAffCoursDeRessourceDesCoursNOntPasEteModifies") + " (" +
                           std::to_string(cloturees) + "/" + std::to_string(cours.size()) + ").",
                       titreCloture);
    } else if (dansPeriode) {
        oui = Demander(confirmations, TraduireCle("WinAffCoursDeRessourceConfirmezCetteModificationSurTouteSelection"),
                       std::string());
    } else {
        // Asked even with confirmations turned off, because the change reaches periods other than
        // the active one.
        oui = Demander(true,
                       TraduireCle("WinAffCoursDeRessourceLaPonderationNePeutEtreDifferentPeriodeAAutre") + "\r\n" +
                           TraduireCle("WinAffCoursConfirmezCetteModificationSurToutesLesPeriodesDesCours"),
                       titrePeriode);
    }
    bool change = false;
    if (oui) {
        XiPositionGuard garde(c);
        const S toutes = S::Toutes();
        for (uint32_t n : cours) {
            if (!XiLireArticle(c, n))
                continue;
            // The courses in closed periods stay as they are.
            if (cloturees > 0 && !(c->DomainePotentiel & SemainesClotureesDesCalendriers(int32_t(
                                                              RangDuCalendrier(c->Calendrier)))).EstVide())
                continue;
            // With fewer than two teachers over the whole year, the weighting is set on the course
            // itself. The call stands to the left of the || so that it still runs after an earlier
            // course has changed.
            if (NombreRessourcesDeGenreDuCoursCourant(GenreRessource::Professeur, toutes) < 2)
                change = AffecterPonderationCoursCourant(ponderation) || change;
            else {
                // With several teachers only this teacher's relation is changed, and the others
                // keep their weighting. It relies on the course read at the top of the loop being
                // current.
                FixerPonderationRelation(professeur, n, ponderation);
                change = true;
            }
        }
    }
    // Runs after a refusal too, since the course window was hidden before the questions.
    if (crochets.AfficherMasqueCours)
        crochets.AfficherMasqueCours();
    return change;
}
