/*
 * Keeps, for one grid column, the meetings on each row and the blocks of linked rows cut from
 * them. Positions come in three scales: the minute of the day, the relative minute of the grid,
 * and the row, which is the relative minute less FDebut. Initialiser must run first, since it
 * sizes FLignes and sets the usable range that LignesDe tests. Changes go to FLignes before
 * FBlocs, because the blocks are derived by reading the rows.
 */
#include "meetings/ColonnesRencontres.h"

#include "meetings/WinRencontre.h"

#include <algorithm>

namespace {

constexpr int32_t MinutesHors = 1440;

bool Partage(const std::vector<uint32_t>& ligne, const std::vector<uint32_t>& groupe)
{
    // Both sorted: one walk.
    auto a = ligne.begin(), b = groupe.begin();
    while (a != ligne.end() && b != groupe.end()) {
        if (*a == *b)
            return true;
        if (*a < *b)
            ++a;
        else
            ++b;
    }
    return false;
}

// Keeps the group sorted and free of duplicates, which Partage and the binary searches over
// meetings need.
void Unir(const std::vector<uint32_t>& ligne, std::vector<uint32_t>& groupe)
{
    for (uint32_t r : ligne) {
        auto p = std::lower_bound(groupe.begin(), groupe.end(), r);
        if (p == groupe.end() || *p != r)
            groupe.insert(p, r);
    }
}

} // namespace

// With a session from 500 (8:20), minute 545 gives 45 + 20 = 65 in the hour layout, row 5 of the
// second column when columns have 60 rows, and 45 in the planning layout.
int32_t MinuteRelativeRencontre(TDispositionRencontres disposition, int32_t absolue, int32_t debutSession,
                                int32_t dureeSession)
{
    if (absolue < debutSession || absolue >= debutSession + dureeSession)
        return MinutesHors;
    return disposition == TDispositionRencontres::Heures ? absolue - debutSession + debutSession % 60
                                                         : absolue - debutSession;
}

int32_t MinuteAbsolueRencontre(TDispositionRencontres disposition, int32_t relative, int32_t debutSession)
{
    return disposition == TDispositionRencontres::Heures ? relative + debutSession - debutSession % 60
                                                         : relative + debutSession;
}

int32_t PremiereLigneTextesRencontre(int32_t lignes, int32_t duree)
{
    return lignes < duree ? (duree - lignes) / 2 : 0;
}

TPlaceRencontreColonne TColonneRencontres::LirePlace(uint32_t rencontre)
{
    const TRencontre r = LireRencontre(rencontre);
    return {r.Place, r.Duree};
}

// For 60 rows, three columns and a session of 130 minutes from 500, the usable minutes are 20 to
// 59, 60 to 119 and 120 to 149, the last found from (500 + 130) % 60 = 30.
void TColonneRencontres::Initialiser(TDispositionRencontres disposition, int32_t k, int32_t lignes, int32_t n,
                                     int32_t debutSession, int32_t dureeSession)
{
    FDisposition = disposition;
    FDebutSession = debutSession;
    FDureeSession = dureeSession;
    lignes = std::max(lignes, 0);
    FLignes.assign(size_t(lignes), {});
    FBlocs.clear();
    if (!Heures()) {
        FDebut = 0;
        FPremiereLigne = 0;
        FDerniereLigne = lignes - 1;
        return;
    }
    FDebut = (k - 1) * lignes;
    const int32_t fin = FDebut + lignes - 1;
    if (k <= 1) {
        FPremiereLigne = debutSession % 60 + FDebut;
        FDerniereLigne = dureeSession <= 60 ? FPremiereLigne + dureeSession - 1 : fin;
    } else {
        FPremiereLigne = FDebut;
        const int32_t reste = (debutSession + dureeSession) % 60;
        FDerniereLigne = k >= n && reste != 0 ? FDebut + reste - 1 : fin;
    }
    // A short session may cross the hour: 30 minutes from minute 50 of the hour would reach 79,
    // and the first column stops at 59.
    FDerniereLigne = std::min(FDerniereLigne, fin);
}

// The start alone decides whether the column holds the meeting: one that runs past the column is
// cut at its last row, one that began before the usable rows is refused.
bool TColonneRencontres::LignesDe(uint32_t rencontre, int32_t& premiere, int32_t& derniere) const
{
    const TPlaceRencontreColonne p = LirePlace(rencontre);
    const int32_t relative = MinuteRelativeRencontre(FDisposition, p.Place, FDebutSession, FDureeSession);
    if (relative < FPremiereLigne || relative > FDerniereLigne || p.Duree <= 0)
        return false;
    premiere = relative - FDebut;
    derniere = std::min(premiere + p.Duree - 1, NombreLignes() - 1);
    return premiere >= 0 && premiere <= derniere;
}

void TColonneRencontres::Vider()
{
    for (auto& ligne : FLignes)
        ligne.clear();
    FBlocs.clear();
}

void TColonneRencontres::Remplir(const std::vector<uint32_t>& rencontres)
{
    Vider();
    for (uint32_t r : rencontres) {
        int32_t premiere = 0, derniere = 0;
        if (!LignesDe(r, premiere, derniere))
            continue;
        for (int32_t l = premiere; l <= derniere; ++l)
            Unir({r}, FLignes[size_t(l)]);
    }
    ConstruireBlocs(0, NombreLignes() - 1, FBlocs);
}

// The group grows with each row joined, so links pass from meeting to meeting: with A on rows 0 to
// 9, B on 5 to 14 and C on 12 to 20, each row from 0 to 20 gives the same block of 21 rows.
TBlocColonneRencontres TColonneRencontres::GroupeALaLigne(int32_t ligne) const
{
    TBlocColonneRencontres g;
    if (ligne < 0 || ligne >= NombreLignes() || FLignes[size_t(ligne)].empty())
        return g;
    g.Rencontres = FLignes[size_t(ligne)];
    // Up to the first row of the run (never across a full hour in the hour layout), then down to its end.
    int32_t premiere = ligne;
    while (premiere > 0 && !(Heures() && (FDebut + premiere) % 60 == 0) &&
           Partage(FLignes[size_t(premiere - 1)], g.Rencontres)) {
        --premiere;
        Unir(FLignes[size_t(premiere)], g.Rencontres);
    }
    int32_t derniere = premiere;
    while (derniere + 1 < NombreLignes() && !(Heures() && (FDebut + derniere + 1) % 60 == 0) &&
           Partage(FLignes[size_t(derniere + 1)], g.Rencontres)) {
        ++derniere;
        Unir(FLignes[size_t(derniere)], g.Rencontres);
    }
    g.Debut = FDebut + premiere;
    g.Hauteur = derniere - premiere + 1;
    return g;
}

void TColonneRencontres::ConstruireBlocs(int32_t premiere, int32_t derniere,
                                         std::vector<TBlocColonneRencontres>& blocs) const
{
    // Every group of the span gives a block, whatever its number of meetings.
    for (int32_t ligne = std::max(premiere, 0); ligne <= derniere && ligne < NombreLignes();) {
        TBlocColonneRencontres g = GroupeALaLigne(ligne);
        if (g.Rencontres.empty()) {
            ++ligne;
            continue;
        }
        // Resumes after the whole group, so that a run is built once.
        ligne = g.Debut - FDebut + g.Hauteur;
        blocs.push_back(std::move(g));
    }
}

// The rows must already hold the change. With blocks on rows 0 to 9, 20 to 29 and 40 to 49 and a
// meeting just added on 25 to 34, the span widens to 20 to 34 and the result is position 1, one
// block gone, one new.
TChangementBlocs TColonneRencontres::Reconstruire(int32_t premiere, int32_t derniere)
{
    // Blocks are sorted and apart: those meeting the span follow each other; each widens it.
    size_t debut = 0;
    while (debut < FBlocs.size() && FBlocs[debut].Debut - FDebut + FBlocs[debut].Hauteur - 1 < premiere)
        ++debut;
    size_t fin = debut;
    while (fin < FBlocs.size() && FBlocs[fin].Debut - FDebut <= derniere) {
        premiere = std::min(premiere, FBlocs[fin].Debut - FDebut);
        derniere = std::max(derniere, FBlocs[fin].Debut - FDebut + FBlocs[fin].Hauteur - 1);
        ++fin;
    }
    std::vector<TBlocColonneRencontres> nouveaux;
    ConstruireBlocs(premiere, derniere, nouveaux);
    TChangementBlocs changement{debut, fin - debut, nouveaux.size()};
    FBlocs.erase(FBlocs.begin() + std::ptrdiff_t(debut), FBlocs.begin() + std::ptrdiff_t(fin));
    FBlocs.insert(FBlocs.begin() + std::ptrdiff_t(debut), std::make_move_iterator(nouveaux.begin()),
                  std::make_move_iterator(nouveaux.end()));
    return changement;
}

TChangementBlocs TColonneRencontres::AjouterRencontre(uint32_t rencontre)
{
    int32_t premiere = 0, derniere = 0;
    // A meeting already shown may have moved in its record, so its old rows are freed before the
    // new ones are filled.
    if (BlocDeLaRencontre(rencontre) >= 0)
        RetirerRencontre(rencontre);
    if (!LignesDe(rencontre, premiere, derniere))
        return {};
    for (int32_t l = premiere; l <= derniere; ++l)
        Unir({rencontre}, FLignes[size_t(l)]);
    return Reconstruire(premiere, derniere);
}

TChangementBlocs TColonneRencontres::RetirerRencontre(uint32_t rencontre)
{
    // The rows it held are inside the blocks holding it, whatever its record says now.
    int32_t premiere = NombreLignes(), derniere = -1;
    for (const TBlocColonneRencontres& b : FBlocs)
        if (std::binary_search(b.Rencontres.begin(), b.Rencontres.end(), rencontre)) {
            premiere = std::min(premiere, b.Debut - FDebut);
            derniere = std::max(derniere, b.Debut - FDebut + b.Hauteur - 1);
        }
    if (derniere < premiere)
        return {};
    for (int32_t l = premiere; l <= derniere; ++l) {
        auto& ligne = FLignes[size_t(l)];
        auto p = std::lower_bound(ligne.begin(), ligne.end(), rencontre);
        if (p != ligne.end() && *p == rencontre)
            ligne.erase(p);
    }
    // Taking out a link can split a block: with A on rows 0 to 9, B on 5 to 14 and C on 12 to 20,
    // removing B replaces one block by two.
    return Reconstruire(premiere, derniere);
}

bool TColonneRencontres::DebutDeDeplacement(int32_t ligne, int32_t hauteur, int32_t& debut) const
{
    // The last top row from which the block still ends within the usable rows.
    const int32_t premiere = FPremiereLigne - FDebut, derniere = FDerniereLigne - FDebut - hauteur + 1;
    if (derniere < premiere || hauteur <= 0)
        return false;
    int32_t l = std::clamp(ligne, premiere, derniere);
    if (!Heures()) {
        // With a session from 500, 15 rows wanted at row 30 would run from 8:50 to 9:05; the block
        // goes to row 40 (9:00) or, if that is past the last possible top, to row 25 so as to end
        // at 9:00.
        const int32_t dansHeure = (FDebutSession + FDebut + l) % 60;
        if (dansHeure + hauteur > 60) {
            const int32_t heureSuivante = l + 60 - dansHeure;
            l = heureSuivante <= derniere ? heureSuivante : heureSuivante - hauteur;
        }
    }
    debut = FDebut + l;
    return true;
}

int32_t TColonneRencontres::BlocDeLaRencontre(uint32_t rencontre) const
{
    for (size_t i = 0; i < FBlocs.size(); ++i)
        if (std::binary_search(FBlocs[i].Rencontres.begin(), FBlocs[i].Rencontres.end(), rencontre))
            return int32_t(i);
    return -1;
}
