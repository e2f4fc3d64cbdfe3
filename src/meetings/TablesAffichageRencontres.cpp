/*
 * Turns the stored meetings of a session into plain data for drawing: ordered teacher columns,
 * runs of columns sharing a room, planning dimensions and sorted table rows.
 * ConstruireTableRencontres takes its columns from ColonnesProfesseursRencontres, reduces them to
 * one per teacher, collects the rows, fills their cells and sorts the rows last. Cells are
 * addressed by column position, so the columns must be in their final order before the first row
 * is made. The functions share no state: each call reads the tables again.
 */
#include "meetings/TablesAffichageRencontres.h"

#include "datafile/CadreTables.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/WinRelationSessionRencontreProfSalle.h"
#include "meetings/WinRencontre.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "model/records/Salles.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <tuple>
#include <unordered_map>

namespace tables_affichage_rencontres {

// The rank of each record in an alphabetical index, from 1.
std::unordered_map<uint32_t, uint32_t> Rangs(const cadre::Table& table)
{
    std::unordered_map<uint32_t, uint32_t> rangs;
    uint32_t rang = 0;
    // The increment comes before the insertion, so the first record gets 1 and 0 stays free for
    // RangDe to report a number the index does not hold.
    for (uint32_t n : cadre::NumerosDansIndex(table, 3))
        rangs.emplace(n, ++rang);
    return rangs;
}

uint32_t RangDe(const std::unordered_map<uint32_t, uint32_t>& rangs, uint32_t n)
{
    const auto i = rangs.find(n);
    return i != rangs.end() ? i->second : 0;
}

// A name as the row's short string keeps it: at most n characters, then its sort key (length byte and
// Windows-1252 characters) for the French order.
std::string Court(const std::string& texte, size_t n) { return PremiersCaracteres(texte, n); }
std::string CleTri(const std::string& texte)
{
    // Converted before measuring, so that the length counts one byte a character and not UTF-8
    // bytes, then cut to 255 because it must fit the single leading byte. "Zoé" gives 3, then
    // three characters; an empty text gives a lone zero byte.
    std::string cle = Utf8VersWindows1252(texte);
    cle.resize(std::min<size_t>(cle.size(), 255));
    cle.insert(cle.begin(), char(uint8_t(cle.size())));
    return cle;
}

std::string NomResponsableLigne(uint32_t responsable)
{
    if (responsable == 0)
        return {};
    // The limit of 20 applies to the joined text, so a long surname can push the first names out
    // of it.
    return Court(NomResponsable(responsable) + " " + PrenomsResponsable(responsable), 20);
}

} // namespace tables_affichage_rencontres
namespace tar = tables_affichage_rencontres;

std::vector<TColonneProfesseurRencontres> ColonnesProfesseursRencontres(uint32_t session, uint32_t classe,
                                                                        bool parSalle)
{
    const auto rangsProfesseurs = tar::Rangs(TableProfesseur);
    const auto rangsSalles = parSalle ? tar::Rangs(TableSalle) : std::unordered_map<uint32_t, uint32_t>{};
    // The ordered map does two jobs: its key removes repeated pairs and its order is the order of
    // the result.
    std::map<std::pair<uint32_t, uint32_t>, TColonneProfesseurRencontres> colonnes;
    std::unordered_map<uint32_t, uint32_t> sallesVues;
    for (uint32_t n : RencontresDeLaSession(session)) {
        const TRencontre r = LireRencontre(n);
        if (classe != 0 && r.PointeurClasse != classe)
            continue;
        const uint32_t professeur = r.PointeurProfesseur;
        // The room is looked up once per teacher and remembered, however many meetings the teacher
        // has in the session.
        auto vue = sallesVues.find(professeur);
        if (vue == sallesVues.end())
            vue = sallesVues.emplace(professeur, SalleDuProfesseurDansSession(professeur, session)).first;
        const uint32_t salle = vue->second;
        TColonneProfesseurRencontres c;
        // Rank 0 sorts before the named rooms, whose ranks start at 1. The room number itself is
        // still kept in Salle.
        c.RangSalle = parSalle && !NomSalle(salle).empty() ? tar::RangDe(rangsSalles, salle) : 0;
        c.RangProfesseur = tar::RangDe(rangsProfesseurs, professeur);
        c.Professeur = professeur;
        c.Salle = salle;
        colonnes.try_emplace({c.RangSalle, c.RangProfesseur}, c);
    }
    std::vector<TColonneProfesseurRencontres> resultat;
    resultat.reserve(colonnes.size());
    for (const auto& [cle, c] : colonnes)
        resultat.push_back(c);
    return resultat;
}

std::vector<TGroupeSalleRencontres> GroupesSallesRencontres(const std::vector<TColonneProfesseurRencontres>& colonnes)
{
    std::vector<TGroupeSalleRencontres> groupes;
    for (size_t i = 0; i < colonnes.size(); ++i) {
        // The room is compared as well as its rank, because rank 0 can cover several different
        // rooms. Rooms 7, 7, 9 give the runs {0, 2, 7} and {2, 1, 9}. The test for an empty list
        // comes first, so i - 1 is not read for the first column.
        if (!groupes.empty() && colonnes[i].RangSalle == colonnes[i - 1].RangSalle &&
            colonnes[i].Salle == colonnes[i - 1].Salle)
            ++groupes.back().Nombre;
        else
            groupes.push_back({int32_t(i), 1, colonnes[i].Salle});
    }
    return groupes;
}

std::string NomSalleColonnesRencontres(uint32_t salle, const char* cleSansSalle)
{
    std::string nom = salle != 0 ? NomSalle(salle) : std::string();
    return nom.empty() ? TraduireCle(cleSansSalle) : nom;
}

TDimensionsPlanningRencontres DimensionsPlanningRencontres(int32_t colonnes, int32_t duree)
{
    TDimensionsPlanningRencontres d;
    d.Lignes = std::max(duree, 0);
    d.Colonnes = std::max(colonnes, 0);
    d.LignesVisibles = std::min(d.Lignes, 60);
    // Capped first, then raised: 20 teachers show 16 columns and 3 teachers show 6. The visible
    // count can thus exceed Colonnes and is no bound for indexing teachers.
    d.ColonnesVisibles = std::max(std::min(d.Colonnes, 16), 6);
    return d;
}

bool LigneHeurePlanningRencontres(int32_t debutSession, int32_t dureeSession, int32_t ligne)
{
    const int32_t m = debutSession + ligne;
    // With a start at 480 and row 59, m is 539 and ends an hour. A session of 90 minutes gets the
    // line; one of 60 does not, since 539 is its last minute.
    return (m + 1) % 60 == 0 && m < debutSession + dureeSession - 1;
}

std::string TitreLignePlanningRencontres(int32_t debutSession, int32_t ligne)
{
    // Counted from the session's start and not from the clock: a start at 482 titles the rows for
    // 482, 487, 492.
    return ligne % 5 == 0 ? TOutilDuree::MinutesEnHeuresEtMinutes(double(debutSession + ligne)) : std::string();
}

TTableRencontres ConstruireTableRencontres(uint32_t session, uint32_t classe, bool parSalle)
{
    TTableRencontres t;
    // Always grouped by room first, to keep one column a teacher; unless grouped, in teacher order.
    t.Colonnes = ColonnesProfesseursRencontres(session, classe, true);
    // Only the order changes here: RangSalle still holds the room rank.
    if (!parSalle)
        std::sort(t.Colonnes.begin(), t.Colonnes.end(),
                  [](const auto& a, const auto& b) { return a.RangProfesseur < b.RangProfesseur; });
    {
        // A teacher keeps one column.
        std::vector<uint32_t> vus;
        // Keeps the first column of each teacher in the order just set. The list of teachers seen
        // is captured by reference, so copies of the predicate share it.
        std::erase_if(t.Colonnes, [&](const TColonneProfesseurRencontres& c) {
            if (std::find(vus.begin(), vus.end(), c.Professeur) != vus.end())
                return true;
            vus.push_back(c.Professeur);
            return false;
        });
    }
    std::unordered_map<uint32_t, size_t> colonneDe;
    for (size_t i = 0; i < t.Colonnes.size(); ++i)
        colonneDe.emplace(t.Colonnes[i].Professeur, i);

    // The rows, in the order the meetings make them.
    std::map<std::tuple<uint32_t, uint32_t, uint32_t>, size_t> ligneDe;
    for (uint32_t n : RencontresDeLaSession(session)) {
        const TRencontre r = LireRencontre(n);
        if (classe != 0 && r.PointeurClasse != classe)
            continue;
        const std::vector<uint32_t> gardiens = ResponsablesDeRencontre(n);
        const uint32_t r1 = !gardiens.empty() ? gardiens[0] : 0, r2 = gardiens.size() > 1 ? gardiens[1] : 0;
        // The pair of guardians is ordered: for one student, guardians 8 then 9 and 9 then 8 make
        // two rows.
        if (!ligneDe.try_emplace({r.PointeurEleve, r1, r2}, t.Lignes.size()).second)
            continue;
        TLigneTableRencontres l;
        l.Eleve = r.PointeurEleve;
        l.Responsable1 = r1;
        l.Responsable2 = r2;
        l.TexteResponsable1 = tar::NomResponsableLigne(r1);
        l.TexteResponsable2 = tar::NomResponsableLigne(r2);
        l.TexteEleve = tar::Court(NomEleve(r.PointeurEleve), 25);
        l.RencontresParColonne.assign(t.Colonnes.size(), 0);
        t.Lignes.push_back(std::move(l));
    }

    // Each row's cells from its student's meetings of the session.
    for (TLigneTableRencontres& l : t.Lignes)
        for (uint32_t n : RencontresEleveDansSession(session, l.Eleve)) {
            // This walk does not filter by class, so it can meet a teacher who has no column. A
            // cell already filled keeps its first meeting.
            const auto c = colonneDe.find(ProfesseurRencontre(n));
            if (c == colonneDe.end() || l.RencontresParColonne[c->second] != 0)
                continue;
            const std::vector<uint32_t> gardiens = ResponsablesDeRencontre(n);
            // all_of is true on an empty list, hence the separate test, without which a meeting
            // linked to nobody would fit any row. A row with guardians 8 and 9 accepts a meeting
            // with 8 alone; a row with 8 alone refuses one with both.
            const bool siens = !gardiens.empty() && std::all_of(gardiens.begin(), gardiens.end(), [&](uint32_t g) {
                return g == l.Responsable1 || g == l.Responsable2;
            });
            if (siens)
                l.RencontresParColonne[c->second] = n;
        }

    // By names; rows of the same names stay apart, in the order of their keys.
    struct TCle {
        std::string Eleve, Responsable;
    };
    std::vector<TCle> cles;
    cles.reserve(t.Lignes.size());
    for (const TLigneTableRencontres& l : t.Lignes)
        cles.push_back({tar::CleTri(l.TexteEleve), tar::CleTri(l.TexteResponsable1)});
    // Positions are sorted instead of rows, because cles[i] belongs to the row at i and would no
    // longer match if the rows moved.
    std::vector<size_t> ordre(t.Lignes.size());
    std::iota(ordre.begin(), ordre.end(), size_t{0});
    std::sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) {
        if (const int32_t e = ComparerChainesCourtes(cles[a].Eleve.data(), cles[b].Eleve.data(), 0); e != 0)
            return e < 0;
        if (const int32_t r = ComparerChainesCourtes(cles[a].Responsable.data(), cles[b].Responsable.data(), 0); r != 0)
            return r < 0;
        const auto& la = t.Lignes[a];
        const auto& lb = t.Lignes[b];
        // No two rows share these three numbers, so the order is total and the same at each
        // refresh.
        return std::tie(la.Eleve, la.Responsable1, la.Responsable2) < std::tie(lb.Eleve, lb.Responsable1, lb.Responsable2);
    });
    std::vector<TLigneTableRencontres> triees;
    triees.reserve(ordre.size());
    for (size_t i : ordre)
        triees.push_back(std::move(t.Lignes[i]));
    t.Lignes = std::move(triees);
    return t;
}
