/*
 * Describes the STATUT table to the generic table layer and wraps that layer's operations for
 * callers. The constant arrays give keys, file layout and dump format; TableStatut gathers them
 * with the default and protection callbacks, and registration hands the table over by name.
 * Functions named for the current status work on the record the table stands on, so a caller
 * positions it first; those taking a number go to that record themselves. A missing table handle
 * gives false, 0 or empty text.
 */
#include "model/records/Statuts.h"

#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/codes/WinTraitement.h"
#include "framework/base/Dictionnaire.h"

#include <cstddef>

using namespace cadre;

namespace {

// Offsets follow TStatut if its members move, but the width 51 is repeated by hand in keys,
// layout, trace and text calls and must change with Libelle[51].
constexpr uint16_t SLibelle = offsetof(TStatut, Libelle), SStatut = offsetof(TStatut, Statut),
                   SDefaut = offsetof(TStatut, Defaut);
constexpr PartieCle CleLibelleStatuts[] = {{SLibelle, 51, ComparerChainesCourtes}};
// The inverse comparison puts default statuses (1) before the others (0); labels order the records
// within each group.
constexpr PartieCle CleListeStatuts[] = {{SDefaut, 1, ComparerOctetInverse}, {SLibelle, 51, ComparerChainesCourtes}};
constexpr PartieCle CleGenre[] = {{SDefaut, 1, ComparerOctetInverse}, {SStatut, 1, ComparerOctet}};
// Order matters: label searches pass 3 for the first index, so the 5 in DefautDuGenre is the
// third, CleGenre.
constexpr Index IndexStatut[] = {{true, CleLibelleStatuts}, {false, CleListeStatuts}, {false, CleGenre}};
// File offset and width, then member offset and width. The fields end at byte 57 (56 + 1) of a
// 60-byte record, leaving three bytes unmapped.
constexpr Champ ChampsStatut[] = {
    {0, 4, MembreIdent, 4},
    {4, 51, SLibelle, 51, Conversion::Texte},
    {55, 1, SStatut, 1},
    {56, 1, SDefaut, 1},
};
constexpr Disposition DispositionsStatut[] = {{60, ChampsStatut}};

// A kind byte other than 0 or 1 gives empty text.
std::string TexteGenre(uint8_t statut)
{
    switch (statut) {
    case StatutKindDefinitif:
        return TraduireCle("WinStatutDefinitif");
    case StatutKindProvisoire:
        return TraduireCle("WinStatutProvisoire");
    default:
        return {};
    }
}

std::string TexteBooleenStatuts(bool v) { return TraduireCle(v ? "WinConst/Vrai" : "WinConst/Faux"); }

// The last two entries have no offset or width: their text is computed from the record by a
// lambda.
constexpr ChampTrace TraceStatut[] = {
    {"Libelle = '%s';", SLibelle, 51},
    {"Statut = '%s';", 0, 0, GenreTrace::Texte,
     [](const void* a) { return TexteGenre(static_cast<const TStatut*>(a)->Statut); }},
    {"Defaut = '%s';", 0, 0, GenreTrace::Texte,
     [](const void* a) { return TexteBooleenStatuts(static_cast<const TStatut*>(a)->Defaut != 0); }},
};

void DefautsStatuts()
{
    CreerStatut(TraduireCle("WinStatutDefinitif"), StatutKindDefinitif, true);
    CreerStatut(TraduireCle("WinStatutProvisoire"), StatutKindProvisoire, true);
}

// Protection rests on the Defaut flag alone, so a renamed default status stays protected.
bool ParDefautStatuts(const void* a) { return static_cast<const TStatut*>(a)->Defaut != 0; }

// Finds the default status of a kind by key (Defaut = 1, Statut = genre). Returns 0 when the table
// has no handle or no record matches.
uint32_t DefautDuGenre(uint8_t genre)
{
    auto* h = Article<TStatut>(TableStatut);
    if (!h)
        return 0;
    // Taken before the key overwrites the record buffer, because the search moves the table away
    // from the caller's record.
    XiPositionGuard garde(h);
    h->Defaut = 1;
    h->Statut = genre;
    XiChercher(h, 5);
    return XiResultat == 1 ? XiNumeroCourant(h) : 0;
}

} // namespace

const Table TableStatut{
    .nom = "STATUT",
    .module = 0x82,
    .tailleArticle = sizeof(TStatut),
    .index = IndexStatut,
    .dispositions = DispositionsStatut,
    .membreCle = SLibelle,
    .largeurCle = 51,
    .libelle = "Statut",
    .trace = TraceStatut,
    .parDefaut = ModeDefauts::Vide,
    .defauts = DefautsStatuts,
    .protege = ParDefautStatuts,
    .etat = EtatDe<TStatut>,
};

void DeclarerTableStatut(TNetBase& base) { Declarer(TableStatut, base); }

void InscrireTableStatuts() { InscrireDeclarationTable(TableStatut.nom, DeclarerTableStatut); }

uint32_t StatutDefinitifParDefaut() { return DefautDuGenre(StatutKindDefinitif); }
uint32_t StatutProvisoireParDefaut() { return DefautDuGenre(StatutKindProvisoire); }
bool StatutCourantParDefaut()
{
    const auto* h = Article<TStatut>(TableStatut);
    return h && h->Defaut != 0;
}
bool ChercherStatutParLibelle(std::string_view libelle)
{
    return ChercherTexte(TableStatut, 3, SLibelle, 51, libelle);
}
// Not the negation of StatutProvisoire: an unknown status is true for both, and a kind byte
// outside 0 and 1 is false for both.
bool StatutDefinitif(uint32_t statut)
{
    return SurArticle(TableStatut, statut, true,
                      [](void* a) { return static_cast<TStatut*>(a)->Statut == StatutKindDefinitif; });
}
bool StatutProvisoire(uint32_t statut)
{
    return SurArticle(TableStatut, statut, true,
                      [](void* a) { return static_cast<TStatut*>(a)->Statut == StatutKindProvisoire; });
}
std::string TexteStatutCourant()
{
    const auto* h = Article<TStatut>(TableStatut);
    return h ? TexteGenre(h->Statut) : std::string();
}
std::string TexteDefautCourant()
{
    const auto* h = Article<TStatut>(TableStatut);
    return h ? TexteBooleenStatuts(h->Defaut != 0) : std::string();
}
uint32_t UtilisationsStatutCourant(uint32_t demandees) { return UtilisationsCourant(TableStatut, demandees); }
// Asks for both use bits, 0x01 | 0x02 = 0x03; either one is enough for true.
bool StatutCourantUtilise()
{
    return UtilisationsStatutCourant(Utilisation::StatutParDefaut | Utilisation::StatutProfesseur) != 0;
}
bool CreerStatut(std::string_view libelle, uint8_t statut, bool defaut)
{
    return Creer(TableStatut, [&](void* a) {
        auto* s = static_cast<TStatut*>(a);
        PoserTexte(a, SLibelle, 51, libelle);
        s->Statut = statut;
        s->Defaut = defaut ? 1 : 0;
    });
}
bool ModifierStatutStatutCourant(uint8_t statut)
{
    return ModifierCourant(TableStatut, 0x02, [&](void* a) { static_cast<TStatut*>(a)->Statut = statut; });
}
bool VerifierTableStatut(bool reparer, bool signaler) { return Verifier(TableStatut, reparer, signaler); }
std::string TracerStatutCourant(uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    return TracerCourant(TableStatut, champs, suffixe, false, false, indentation);
}
std::string TracerStatut(uint32_t statut, uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    return Tracer(TableStatut, statut, champs, suffixe, false, false, indentation);
}
