/*
 * Holds the data behind the window that manages a room group: six tables of rows (candidate rooms
 * by verdict, member rooms, teacher and class priorities) and the changes made to the group. The
 * constructor computes the occupation grids, loads the priorities and fills the tables, and
 * Reconstruire refills some or all of them later. AjouterSalles, RetirerSalles and the two
 * Deplacer methods change the stored records but not the tables, so Reconstruire must follow
 * before the rows are read again. Rows count from 1, and AucuneLigne means no row. The text
 * methods read the current row, which AllerALaLigne sets.
 */
#include "placement/rooms/WinAffSalleGestionGroupe.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/DonneesRessources.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "model/records/WinPrioriteRessourceGroupeDeSalles.h"
#include "placement/model/OccupationAnnuelle.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <exception>

namespace {

constexpr uint8_t GSalleAffSalleGestionGroupe = GenreRessource::Salle;

// The weeks of the year the group's calendar is filled over.
TypeDomaineHebdomadaire SemainesCalendrierSalles()
{
    return InfosBase().SemainesAnnee;
}

// Counts the courses of the room per place and week (a room of several occurrences), with its
// availabilities.
std::unique_ptr<TVokAnnuelRessource> Occupation(uint32_t salle, bool seulementExtraits)
{
    auto occupation = std::make_unique<TVokAnnuelRessource>(true);
    occupation->FixerCompter(true);
    const TypeDomaineHebdomadaire semaines = SemainesCalendrierSalles();
    occupation->RemplirCours(GSalleAffSalleGestionGroupe, salle, seulementExtraits, 0, semaines, false);
    occupation->RemplirDisponibilites(GSalleAffSalleGestionGroupe, salle, semaines);
    return occupation;
}

// The form the compatibility test of the rooms reads.
TOccupationSalle OccupationSalle(const TVokAnnuelRessource& annuel)
{
    TOccupationSalle occupation;
    const uint32_t places = annuel.NombreCases();
    occupation.Dimensionner(places);
    for (uint32_t p = 0; p < places; ++p) {
        // Row 0 of the grid is the summary over the weeks, and rows 1 to 52 are the weeks
        // themselves.
        occupation.Resume[p] = annuel.Case(0, p);
        for (int32_t w = 1; w <= 52; ++w)
            occupation.FixerCaseSemaine(w, p, annuel.Case(uint32_t(w), p));
    }
    return occupation;
}

uint32_t MaxOccupation(const TVokAnnuelRessource* annuel, const TypeDomaineHebdomadaire& semaines)
{
    // The highest value found at one place of one week, not a sum: a week with 3 at one place and
    // 2 at another gives 3. The result is 0 without a grid or without weeks.
    uint32_t maximum = 0;
    if (!annuel)
        return 0;
    for (int32_t w = 1; w <= 52; ++w) {
        if (!semaines.Contient(w))
            continue;
        for (uint32_t p = 0; p < annuel->NombreCases(); ++p)
            maximum = std::max(maximum, annuel->ValeurCase(uint32_t(w), p));
    }
    return maximum;
}

// Entry n is the text key of bit n of a row's reasons, so the order must follow the bits that
// EvaluerAjoutSalleAuGroupe sets.
const char* const ClesRaisons[10] = {
    "InfoSalleGroupeIncompatibleElleMeme",         "InfoSalleGroupeIncompatibleSite",
    "InfoSalleGroupeIncompatibleCapacite",         "InfoSalleGroupeIncompatibleSalleDansGroupe",
    "InfoSalleGroupeIncompatibleDejaDansLeGroupe", "InfoSalleGroupeIncompatibleNbOccurences",
    "InfoSalleGroupeIncompatibleGroupeDansGroupe", "InfoSalleGroupeIncompatibleGroupeDeGroupe",
    "InfoSalleGroupeIncompatibleIndisponibilites", "InfoSalleGroupeIncompatibleOccupation",
};

bool ContientAffSalleGestionGroupe(const std::vector<uint32_t>& liste, uint32_t element)
{
    return std::find(liste.begin(), liste.end(), element) != liste.end();
}

// The order with the elements of `choisis` moved as the mode says (see DeplacerSalles).
std::vector<uint32_t> NouvelOrdre(const std::vector<uint32_t>& ordre, int32_t mode,
                                  const std::vector<uint32_t>& choisis, std::optional<size_t> cible)
{
    // An unknown mode returns the order unchanged. Elements of choisis that are not in the order
    // are ignored in every mode.
    std::vector<uint32_t> resultat = ordre;
    const auto choisi = [&](uint32_t e) { return ContientAffSalleGestionGroupe(choisis, e); };
    if (mode == TInfosAffichageSalleGestionGroupe::DeposerALaLigne) {
        // Filled by walking the order, so the moved elements keep their relative places whatever
        // the order of the selection.
        std::vector<uint32_t> deplaces;
        for (uint32_t e : ordre)
            if (choisi(e))
                deplaces.push_back(e);
        // Where the target stands once the moved elements are out of the order.
        size_t insertion = 0;
        // Counts the elements that stay put before the target. With A B C D, A and C moved and D
        // as target, only B counts, which gives B A C D. Without a target every remaining element
        // counts, and the moved ones go to the end.
        for (size_t i = 0; i < ordre.size() && (!cible || i < *cible); ++i)
            insertion += choisi(ordre[i]) ? 0 : 1;
        resultat.clear();
        for (uint32_t e : ordre)
            if (!choisi(e))
                resultat.push_back(e);
        resultat.insert(resultat.begin() + std::ptrdiff_t(insertion), deplaces.begin(), deplaces.end());
    } else if (mode == TInfosAffichageSalleGestionGroupe::Descendre) {
        // Going from the end lets a selected block move down together by one place: with B and C
        // selected, A B C D becomes A B D C, then A D B C. A selected element at the end stays
        // there.
        for (size_t i = resultat.size(); i-- > 1;)
            if (choisi(resultat[i - 1]) && !choisi(resultat[i]))
                std::swap(resultat[i - 1], resultat[i]);
    } else if (mode == TInfosAffichageSalleGestionGroupe::Monter) {
        // The mirror of the case above: going from the start, each selected element moves up one
        // place at most, and a block already at the top stays.
        for (size_t i = 1; i < resultat.size(); ++i)
            if (choisi(resultat[i]) && !choisi(resultat[i - 1]))
                std::swap(resultat[i - 1], resultat[i]);
    }
    return resultat;
}

} // namespace

TInfosAffichageSalleGestionGroupe::TInfosAffichageSalleGestionGroupe(uint32_t groupe, bool renumeroter,
                                                                     bool sallesExtraites, uint8_t genrePriorite,
                                                                     bool coursExtraits,
                                                                     const TypeDomaineHebdomadaire& semainesActives)
    : FGroupe(groupe), FGenrePriorite(genrePriorite), FSallesExtraitesSeulement(sallesExtraites),
      FCoursExtraitsSeulement(coursExtraits), FSalleFictive(SalleSansNom()), FSemainesActives(semainesActives)
{
    // An unknown group leaves the object without tables, and the row queries then answer 0, null
    // or an empty text.
    if (!SalleExiste(groupe))
        return;
    FSiteGroupe = SiteDeSalle(groupe);
    FOccurrencesGroupe = NombreDOccurencesSalle(groupe);
    FCapaciteGroupe = CapaciteSalle(groupe);
    // The order of the steps below matters: the tables need the occupation grids for the missing
    // rooms and the verdicts, the ranks after renumbering as sort keys, and the lists of priority
    // resources.
    CalculerOccupation(true, false);
    if (renumeroter)
        RenumeroterSalles();
    ChargerPriorites();
    Reconstruire(0);
}

TInfosAffichageSalleGestionGroupe::~TInfosAffichageSalleGestionGroupe() = default;

const TVokAnnuelRessource* TInfosAffichageSalleGestionGroupe::OccupationRetenue() const
{
    // The grid of the extracted courses exists only when the window is limited to them; otherwise
    // the full grid of the group serves.
    return FOccupationExtraits ? FOccupationExtraits.get() : FOccupationGroupe.get();
}

void TInfosAffichageSalleGestionGroupe::CalculerOccupation(bool creer, bool seulementRetenue)
{
    // With seulementRetenue the full grid stays as it is and only the extracted one is rebuilt.
    // With creer, the first computation, the weekly values of the group are not refreshed
    // beforehand.
    if (!seulementRetenue) {
        if (!creer) {
            // The group's own weekly values follow the changes of its members first.
            if (TSalle* s = cadre::Article<TSalle>(TableSalle)) {
                XiPositionGuard garde(s);
                if (XiLireArticle(s, FGroupe)) {
                    MarquerRessourceAMettreAJour(GSalleAffSalleGestionGroupe, FGroupe);
                    MettreAJourRessource(GSalleAffSalleGestionGroupe, FGroupe);
                }
            }
        }
        FOccupationGroupe = Occupation(FGroupe, false);
    }
    // Dropped even when it is not rebuilt, so that OccupationRetenue falls back to the full grid.
    FOccupationExtraits.reset();
    if (FCoursExtraitsSeulement)
        FOccupationExtraits = Occupation(FGroupe, true);
}

TInfosAffichageSalleGestionGroupe::TTable* TInfosAffichageSalleGestionGroupe::Table(int32_t table)
{
    // Null for a number outside 0 to 5. The table pointed to may itself be absent, which is why
    // callers test both the pointer and its content.
    return table >= 0 && table < 6 ? &FTables[size_t(table)] : nullptr;
}

const TInfosAffichageSalleGestionGroupe::TTable* TInfosAffichageSalleGestionGroupe::Table(int32_t table) const
{
    return table >= 0 && table < 6 ? &FTables[size_t(table)] : nullptr;
}

void TInfosAffichageSalleGestionGroupe::RecreerTables(uint32_t drapeaux)
{
    // Bit t of the flags stands for table t, here and in the callers. The current row of a
    // recreated table is forgotten, since its rows will be others.
    DetruireTables(drapeaux);
    for (int32_t t = 0; t < 6; ++t)
        if (drapeaux & (1u << t)) {
            try {
                FTables[size_t(t)].emplace();
            } catch (const std::exception&) {
                // A table that cannot be created stays absent, and the filling methods skip it.
                FTables[size_t(t)].reset();
            }
            FLignesCourantes[size_t(t)] = AucuneLigne;
        }
}

bool TInfosAffichageSalleGestionGroupe::DetruireTables(uint32_t drapeaux)
{
    for (int32_t t = 0; t < 6; ++t)
        if (drapeaux & (1u << t)) {
            FTables[size_t(t)].reset();
            FLignesCourantes[size_t(t)] = AucuneLigne;
        }
    return true;
}

void TInfosAffichageSalleGestionGroupe::Inserer(std::vector<TLigne>& table, const TLigne& ligne)
{
    // Equal keys keep the order they came in.
    const auto ou = std::upper_bound(table.begin(), table.end(), ligne.Cle,
                                     [](uint32_t cle, const TLigne& l) { return cle < l.Cle; });
    table.insert(ou, ligne);
}

bool TInfosAffichageSalleGestionGroupe::Reconstruire(int32_t genre)
{
    try {
        // The genre says how much to redo. Within a case the order is fixed: RemplirSallesDuGroupe
        // counts the occurrences, CalculerSallesManquantes compares them with the need and sets
        // the maxima, and ClasserSalles reads those maxima.
        switch (genre) {
        case 0:
            RecreerTables(ToutesLesTables);
            RemplirSallesDuGroupe();
            CalculerSallesManquantes();
            ClasserSalles();
            RemplirPriorites(TablesPriorites);
            break;
        case 1:
            // 0x07 sets bits 0, 1 and 2, so only tables 0 to 2 are recreated. The rooms are
            // classified with the maxima of the last CalculerSallesManquantes.
            RecreerTables(0x07);
            ClasserSalles();
            break;
        case 2:
        case 3:
            RecreerTables(TablesSalles);
            RemplirSallesDuGroupe();
            CalculerSallesManquantes();
            ClasserSalles();
            break;
        case 4:
            RecreerTables(1u << TableSallesDuGroupe);
            RemplirSallesDuGroupe();
            // The number of missing rooms is reused as it stands, not computed again.
            AjouterLignesManquantes();
            break;
        case 5:
            RecreerTables(1u << TablePriorite());
            RemplirPriorites(1u << TablePriorite());
            break;
        case 6:
            RecreerTables(TablesPriorites | (1u << TableSallesDuGroupe));
            // Only the grid of the extracted courses is rebuilt, before the missing rooms that
            // depend on it.
            CalculerOccupation(false, true);
            RemplirSallesDuGroupe();
            CalculerSallesManquantes();
            RemplirPriorites(TablesPriorites);
            break;
        default:
            return false;
        }
    } catch (const std::exception&) {
        // The tables keep whatever had been filled before the failure, so the caller must not take
        // them as complete.
        return false;
    }
    return true;
}

std::vector<TInfosAffichageSalleGestionGroupe::TMembre> TInfosAffichageSalleGestionGroupe::Membres() const
{
    std::vector<TMembre> membres;
    auto* r = cadre::Article<TRelationSalles>(TableRelationSalles);
    if (!r)
        return membres;
    XiPositionGuard garde(r);
    // Returns a snapshot in rank order, with the record number of each relation, so that callers
    // can change ranks without walking the index they are modifying.
    ParcourirRelationsDuGroupeParPriorite(FGroupe, [&] {
        membres.push_back({r->Salle, XiNumeroCourant(r), r->Priorite});
        return false;
    });
    return membres;
}

void TInfosAffichageSalleGestionGroupe::RemplirSallesDuGroupe()
{
    // The counts are redone even when the member table is absent, because the number of missing
    // rooms depends on them.
    FNombreMembres = 0;
    FOccurrencesMembres = 0;
    TTable& table = FTables[TableSallesDuGroupe];
    auto* r = cadre::Article<TRelationSalles>(TableRelationSalles);
    if (!r)
        return;
    XiPositionGuard garde(r);
    ParcourirMembresGroupe(FGroupe, [&] {
        ++FNombreMembres;
        // A room of several occurrences counts once as a member but with all its occurrences here:
        // two rooms of 1 and 3 occurrences make 2 members and 4 occurrences.
        FOccurrencesMembres += NombreDOccurencesSalle(r->Salle);
        if (table)
            Inserer(*table, {r->Salle, r->Priorite, 0});
        return false;
    }, MembresSimples | MembresGroupes);
}

void TInfosAffichageSalleGestionGroupe::CalculerSallesManquantes()
{
    // The yearly maximum always comes from the full grid, while the active one follows the limit
    // to extracted courses and the active weeks.
    FMaxOccupationAnnee = MaxOccupation(FOccupationGroupe.get(), TypeDomaineHebdomadaire::DeA(1, 52));
    FMaxOccupationActive = MaxOccupation(OccupationRetenue(), FSemainesActives);
    // The comparison comes first because the subtraction is unsigned and would wrap. A maximum of
    // 5 with 3 occurrences gives 2 missing rooms; 3 with 5 gives 0.
    FSallesManquantes = FMaxOccupationActive > FOccurrencesMembres ? FMaxOccupationActive - FOccurrencesMembres : 0;
    AjouterLignesManquantes();
}

void TInfosAffichageSalleGestionGroupe::AjouterLignesManquantes()
{
    TTable& table = FTables[TableSallesDuGroupe];
    if (!table)
        return;
    // Key 0 places these rows before the members, whose ranks start at 1. They therefore fill rows
    // 1 to FSallesManquantes, which AjouterSalles and DeplacerSalles count on.
    for (uint32_t i = 0; i < FSallesManquantes; ++i)
        Inserer(*table, {FSalleFictive, 0, 0});
}

void TInfosAffichageSalleGestionGroupe::ClasserSalles()
{
    TSalle* s = cadre::Article<TSalle>(TableSalle);
    if (!s || !FOccupationGroupe)
        return;
    const TOccupationSalle occupation = OccupationSalle(*FOccupationGroupe);
    // The rooms are gathered first and judged afterwards, so the walk over the room table is
    // finished before the evaluation begins.
    std::vector<std::pair<uint32_t, uint32_t>> salles; // room, position in the name order
    {
        XiPositionGuard garde(s);
        uint32_t position = 0;
        ParcourirSalles(3, [&] {
            // Counted before the filter, so a skipped room leaves a gap in the keys. Only their
            // order matters.
            ++position;
            if (s->Nom[0] != 0 && (!FSallesExtraitesSeulement || s->EstExtraite))
                salles.emplace_back(XiNumeroCourant(s), position);
            return false;
        });
    }
    for (const auto& [salle, position] : salles) {
        uint32_t raisons = 0;
        const int32_t r = EvaluerAjoutSalleAuGroupe(FGroupe, salle, FCapaciteGroupe, false, int32_t(FMaxOccupationActive),
                                                    int32_t(FMaxOccupationAnnee), &raisons, occupation,
                                                    FOccurrencesGroupe, FSiteGroupe);
        // The reasons are kept only for a result of 0, the incompatible case; for 1 and 2 the row
        // carries none.
        const TLigne ligne{salle, position, uint16_t(r == 0 ? raisons : 0)};
        // A result of 1 means free and 2 partly free. The group itself gets -1, for which Table
        // returns null, so it appears in no list.
        const int32_t table = r == 1   ? TableSallesLibres
                              : r == 2 ? TableSallesPartielles
                              : (raisons & RaisonAjoutSalle::GroupeLuiMeme) ? -1
                                                                            : TableSallesIncompatibles;
        if (TTable* t = Table(table); t && *t)
            Inserer(**t, ligne);
    }
}

void TInfosAffichageSalleGestionGroupe::ChargerPriorites()
{
    FProfesseursPrioritaires.clear();
    FClassesPrioritaires.clear();
    MettreAJourPrioritesGroupeDeSalles(FGroupe, &FProfesseursPrioritaires, &FClassesPrioritaires,
                                       FCoursExtraitsSeulement, FSemainesActives);
}

void TInfosAffichageSalleGestionGroupe::RemplirPriorites(uint32_t drapeaux)
{
    auto* p = cadre::Article<TPrioriteRessourceGroupeDeSalles>(TablePrioriteRessourceGroupeDeSalles);
    if (!p)
        return;
    XiPositionGuard garde(p);
    const auto remplir = [&](int32_t table, const std::vector<uint32_t>& ressources, uint8_t genre) {
        TTable* t = Table(table);
        if (!(drapeaux & (1u << table)) || !t || !*t)
            return;
        // A successful search leaves p on the record found, from which the rank is read as the
        // sort key. A resource without a record gets no row.
        for (uint32_t ressource : ressources)
            if (ChercherPriorite(FGroupe, genre, ressource))
                Inserer(**t, {ressource, p->PrioriteRessource, 0});
    };
    remplir(TablePrioritesProfesseurs, FProfesseursPrioritaires, GenreRessource::Professeur);
    remplir(TablePrioritesClasses, FClassesPrioritaires, GenreRessource::Classe);
}

void TInfosAffichageSalleGestionGroupe::RenumeroterSalles()
{
    RenumeroterPrioritesGroupe(FGroupe);
}

bool TInfosAffichageSalleGestionGroupe::AjouterSalles(const std::vector<uint32_t>& salles, uint32_t ligne)
{
    try {
        // Without a target row the new rooms go after the last member.
        uint32_t rang = FNombreMembres + 1;
        std::vector<TMembre> aDecaler;
        if (ligne != AucuneLigne && FNombreMembres > 0) {
            // Converts a row into a rank by removing the missing-room rows on top: with 2 of them,
            // row 4 is rank 2, and rows 1 and 2 both give rank 1.
            rang = ligne > FSallesManquantes ? ligne - FSallesManquantes : 1;
            // Listed before the new relations are created, so the added rooms are not shifted in
            // their turn.
            for (const TMembre& m : Membres())
                if (m.Rang >= rang)
                    aDecaler.push_back(m);
        }
        // Accepted rooms take the ranks that follow one another; the members after them move by as many.
        uint32_t acceptees = 0;
        for (size_t i = 0; i < salles.size(); ++i) {
            // From the second room on, the group may already hold rooms added by this loop, so the
            // test is made against its present state. The first room goes straight to the
            // creation.
            if (i > 0 && !PeutAjouterSalleAuGroupe(FGroupe, salles[i]))
                continue;
            // A refused room uses no rank. With a starting rank of 2 and three rooms of which the
            // second is refused, the new ones take 2 and 3, and the former member of rank 2 moves
            // to 4.
            if (!CreerRelationSalles(FGroupe, salles[i], rang + acceptees))
                continue;
            ++acceptees;
            ModifierSiteSalle(salles[i], FSiteGroupe);
        }
        for (const TMembre& m : aDecaler)
            ModifierPrioriteRelationSalles(m.Relation, m.Rang + acceptees);
        // Refreshes the weekly values of the group and rebuilds the grids with its new members.
        CalculerOccupation(false, false);
        if (acceptees < salles.size())
            AfficherMessage(true,
                            TraduireCleFormat("WinAffSalleGestionGroupeAjoutSalleImpossible",
                                              {int32_t(salles.size() - acceptees), int32_t(salles.size())}),
                            "", true, 0, BoutonsMessage::OK, 3);
    } catch (const std::exception&) {
        return false;
    }
    // True also when some rooms were refused, which the message has told; false comes only from an
    // exception.
    return true;
}

bool TInfosAffichageSalleGestionGroupe::RetirerSalles(const std::vector<uint32_t>& salles)
{
    try {
        // The search makes the relation current and the removal acts on that current relation, so
        // nothing may come between them. A room that is not a member is skipped.
        for (uint32_t salle : salles)
            if (ChercherRelationSalles(FGroupe, salle))
                SupprimerRelationSallesCourante(false);
        // Closes the gaps that the removed members left in the ranks.
        RenumeroterSalles();
        CalculerOccupation(false, false);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool TInfosAffichageSalleGestionGroupe::DeplacerSalles(int32_t mode, const std::vector<uint32_t>& salles,
                                                       uint32_t ligne)
{
    try {
        const std::vector<TMembre> membres = Membres();
        std::vector<uint32_t> ordre;
        for (const TMembre& m : membres)
            ordre.push_back(m.Salle);
        std::optional<size_t> cible;
        if (ligne != AucuneLigne) {
            // A missing-room row stands for the first real member.
            const uint32_t vraie = std::max(ligne, FSallesManquantes + 1);
            // The row is resolved through the table shown, then looked up among the stored members
            // by its room. If it is not found there is no target, and a drop goes to the end.
            const uint32_t salle = Element(TableSallesDuGroupe, vraie);
            const auto ou = std::find(ordre.begin(), ordre.end(), salle);
            if (salle != 0 && ou != ordre.end())
                cible = size_t(ou - ordre.begin());
        }
        const std::vector<uint32_t> nouvel = NouvelOrdre(ordre, mode, salles, cible);
        // Writes only the ranks that change. The ranks compared are those of the snapshot, and the
        // result runs from 1 without gaps.
        for (size_t i = 0; i < nouvel.size(); ++i)
            for (const TMembre& m : membres)
                if (m.Salle == nouvel[i] && m.Rang != i + 1)
                    ModifierPrioriteRelationSalles(m.Relation, uint32_t(i + 1));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void TInfosAffichageSalleGestionGroupe::DeplacerPriorites(int32_t mode, const std::vector<uint32_t>& ressources,
                                                          uint32_t ligne)
{
    const std::vector<uint32_t> montres = ListePriorites();
    std::optional<size_t> cible;
    // A row beyond the list gives no target, so a drop there goes to the end.
    if (ligne != AucuneLigne && ligne <= montres.size())
        cible = size_t(ligne - 1);
    const std::vector<uint32_t> nouvel = NouvelOrdre(montres, mode, ressources, cible);
    const uint8_t genre = FGenrePriorite == 0 ? GenreRessource::Professeur : GenreRessource::Classe;
    auto* p = cadre::Article<TPrioriteRessourceGroupeDeSalles>(TablePrioriteRessourceGroupeDeSalles);
    if (!p)
        return;
    XiPositionGuard garde(p);
    // The records not shown keep their places among the shown ones.
    std::vector<uint32_t> stockes;
    ParcourirPrioritesDeGroupeDeSalles(FGroupe, [&] {
        if (p->GenreRessource == genre)
            stockes.push_back(p->Ressource);
        return false;
    });
    std::vector<uint32_t> fusion;
    size_t suivant = 0;
    // Merges the new order of the shown resources with the stored ones. With A X B C stored, X not
    // shown and C A B as the new order, A brings in C and A, X is kept next, B follows and C is
    // already there: C A X B.
    for (uint32_t ressource : stockes) {
        if (!ContientAffSalleGestionGroupe(nouvel, ressource)) {
            fusion.push_back(ressource);
            continue;
        }
        while (!ContientAffSalleGestionGroupe(fusion, ressource) && suivant < nouvel.size())
            fusion.push_back(nouvel[suivant++]);
    }
    while (suivant < nouvel.size())
        fusion.push_back(nouvel[suivant++]);
    // Ranks count from 1, as the priority records keep them.
    for (size_t i = 0; i < fusion.size(); ++i)
        if (ChercherPriorite(FGroupe, genre, fusion[i]) && p->PrioriteRessource != i + 1)
            ModifierPrioriteCourante(uint32_t(i + 1));
}

uint32_t TInfosAffichageSalleGestionGroupe::NombreLignes(int32_t table) const
{
    const TTable* t = Table(table);
    return t && *t ? uint32_t((*t)->size()) : 0;
}

uint32_t TInfosAffichageSalleGestionGroupe::Element(int32_t table, uint32_t ligne) const
{
    const TTable* t = Table(table);
    // 0 stands for no element: absent table, no row, or a row past the end.
    if (!t || !*t || ligne == AucuneLigne || ligne > (*t)->size())
        return 0;
    return (**t)[ligne - 1].Element;
}

uint32_t TInfosAffichageSalleGestionGroupe::LigneDe(int32_t table, uint32_t element) const
{
    const TTable* t = Table(table);
    // The tables numbered below the member table are not searched. For an element present several
    // times, such as the room of the missing rows, the first row is returned.
    if (table < TableSallesDuGroupe || !t || !*t)
        return AucuneLigne;
    for (size_t i = 0; i < (*t)->size(); ++i)
        if ((**t)[i].Element == element)
            return uint32_t(i + 1);
    return AucuneLigne;
}

bool TInfosAffichageSalleGestionGroupe::AllerALaLigne(int32_t table, uint32_t ligne)
{
    // A row of the member table is accepted by its position alone, since the room of a missing row
    // may have no number. A table number out of range is refused here, before it serves as an
    // index below.
    if (Element(table, ligne) == 0 && !(table == TableSallesDuGroupe && ligne != AucuneLigne &&
                                        ligne <= NombreLignes(table)))
        return false;
    FLignesCourantes[size_t(table)] = ligne;
    return true;
}

const TInfosAffichageSalleGestionGroupe::TLigne* TInfosAffichageSalleGestionGroupe::LigneCourante(int32_t table) const
{
    const TTable* t = Table(table);
    if (!t || !*t)
        return nullptr;
    const uint32_t ligne = FLignesCourantes[size_t(table)];
    // The pointer leads into the table itself, so it holds only until rows are inserted or the
    // table is recreated.
    return ligne != AucuneLigne && ligne <= (*t)->size() ? &(**t)[ligne - 1] : nullptr;
}

std::vector<uint32_t> TInfosAffichageSalleGestionGroupe::ListePriorites() const
{
    std::vector<uint32_t> liste;
    if (const TTable* t = Table(TablePriorite()); t && *t)
        for (const TLigne& l : **t)
            liste.push_back(l.Element);
    return liste;
}

std::string TInfosAffichageSalleGestionGroupe::TexteSalle(int32_t table, bool& gras) const
{
    // Set before the early return, so the caller gets a defined value even without a text.
    gras = false;
    // The tables after the member table hold teachers or classes, whose numbers must not be read
    // as rooms.
    const TLigne* l = table <= TableSallesDuGroupe ? LigneCourante(table) : nullptr;
    if (!l || l->Element == 0)
        return {};
    const uint32_t occurrences = NombreDOccurencesSalle(l->Element);
    // A room of several occurrences is shown in bold with their number: a room named B12 with 3
    // occurrences gives "B12 (3)".
    gras = occurrences > 1;
    std::string texte = NomSalle(l->Element);
    if (occurrences > 1)
        texte += " (" + std::to_string(occurrences) + ")";
    return texte;
}

bool TInfosAffichageSalleGestionGroupe::EstLigneManquante() const
{
    const TLigne* l = LigneCourante(TableSallesDuGroupe);
    // Both conditions count: the room shared by the missing rows, and key 0, which no member has
    // when ranks start at 1.
    return l && l->Element == FSalleFictive && l->Cle == 0;
}

std::string TInfosAffichageSalleGestionGroupe::TexteCapacite(int32_t table) const
{
    const TLigne* l = table <= TableSallesDuGroupe ? LigneCourante(table) : nullptr;
    return l && l->Element != 0 ? TexteCapaciteSalle(l->Element) : std::string();
}

std::string TInfosAffichageSalleGestionGroupe::TexteOccupation(int32_t table) const
{
    const TLigne* l = table <= TableSallesDuGroupe ? LigneCourante(table) : nullptr;
    std::string texte;
    if (l && l->Element != 0)
        TexteDureeRessource(GSalleAffSalleGestionGroupe, l->Element, texte);
    return texte;
}

std::string TInfosAffichageSalleGestionGroupe::TextePriorite() const
{
    const TLigne* l = LigneCourante(TablePriorite());
    if (!l)
        return {};
    // Genre 0 reads the element as a teacher and the others as a class, the same choice as in
    // DeplacerPriorites.
    return FGenrePriorite == 0 ? NomCompletProfesseur(l->Element, 3) : NomClasse(l->Element);
}

uint16_t TInfosAffichageSalleGestionGroupe::Raisons(uint32_t ligne) const
{
    const TTable& t = FTables[TableSallesIncompatibles];
    // Reads the row given without touching the current one; 0 means no reason or no such row.
    return t && ligne != AucuneLigne && ligne <= t->size() ? (*t)[ligne - 1].Raisons : 0;
}

std::string TInfosAffichageSalleGestionGroupe::TexteRaisons() const
{
    const TLigne* l = LigneCourante(TableSallesIncompatibles);
    std::string texte;
    if (!l)
        return texte;
    // The texts come in bit order, one per line: reasons of 6, bits 1 and 2, give the site text
    // and then the capacity text.
    for (int bit = 0; bit < 10; ++bit) {
        if (!(l->Raisons & (1u << bit)))
            continue;
        if (!texte.empty())
            texte += "\r\n";
        texte += TraduireCle(ClesRaisons[bit]);
    }
    return texte;
}
