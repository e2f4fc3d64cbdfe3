/*
 * Describes the country table as data (keys, file layouts, trace, deletion rule) in TablePays and
 * hands nearly every operation to the shared table functions together with that description.
 * InscrireTablePays registers DeclarerTablePays under the table's name, which lets the table be
 * declared on a base. Records are handled by number in memory, while an Ident names them in
 * references. The functions of paysLieuxGEP serve the records that point to a country and mostly
 * settle the reference 0 themselves before calling the global ones.
 */
#include "model/records/WinPays.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/time/ComparaisonCles.h"

#include <cstddef>

using namespace cadre;

namespace {

// Byte offsets in the packed TPays, by which the descriptions below reach its members.
constexpr uint16_t MCodePays = offsetof(TPays, Code), MNomPays = offsetof(TPays, Nom),
                   MNationalite = offsetof(TPays, Nationalite);
constexpr PartieCle CleNomPays[] = {{MNomPays, 31, ComparerChainesCourtes}};
constexpr PartieCle CleCodePays[] = {{MCodePays, 4, ComparerChainesCourtes}};
constexpr PartieCle CleNationalite[] = {{MNationalite, 31, ComparerChainesCourtes}};
// True goes with the name and the nationality, whose duplicates are refused, and false with the
// code, which several countries may share. The order matters: the searches pass 3 for the name,
// first here, and 5 for the nationality, third here.
constexpr Index IndexPays[] = {{true, CleNomPays}, {false, CleCodePays}, {true, CleNationalite}};
// Each entry gives the offset and size in the file, then the member and its size in memory.
constexpr Champ ChampsPays[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, MCodePays, 4, Conversion::Texte},
    {8, 31, MNomPays, 31, Conversion::Texte},
    {39, 31, MNationalite, 31, Conversion::Texte},
};
// The fields end at 39 + 31 = 70, so the last two bytes of a 72-byte record match no member.
constexpr Disposition DispositionsPays[] = {{72, ChampsPays}};
// Single stream before version 10: no Ident, the rank stands for the country.
constexpr Champ ChampsPaysAnciens[] = {
    {0, 4, MCodePays, 4, Conversion::Texte},
    {4, 31, MNomPays, 31, Conversion::Texte},
    {35, 31, MNationalite, 31, Conversion::Texte},
};
// Without the four bytes of the Ident each text sits four bytes earlier, and the record ends at 35
// + 31 = 66.
constexpr Disposition DispositionPaysAncienne{66, ChampsPaysAnciens};

constexpr ChampTrace TracePays[] = {
    {"Nom = '%s';", MNomPays, 31},
    {"Nationalite = '%s';", MNationalite, 31},
    {"Code = '%s';", MCodePays, 4},
};

// A base starts with no country.

} // namespace

// The mask 0x7D is bits 0 and 2 to 6. Bit 1, ElevePaysNat, is left out, so that use alone does not
// block a deletion. The value 5 of indexCleSecours is the number by which the nationality is
// searched. A new use needs its bit in this mask to forbid deletion.
const Table TablePays{
    .nom = "PAYS",
    .module = 0x0C,
    .tailleArticle = sizeof(TPays),
    .index = IndexPays,
    .dispositions = DispositionsPays,
    .membreCle = MNomPays,
    .largeurCle = 31,
    .indexCleSecours = 5,
    .libelle = "Pays",
    .trace = TracePays,
    .parDefaut = ModeDefauts::Vide,
    .nonSupprimableSi = 0x7D,
    .etat = EtatDe<TPays>,
};

void DeclarerTablePays(TNetBase& base) { Declarer(TablePays, base); }
void InscrireTablePays()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TablePays.nom, DeclarerTablePays);
}

uint32_t PaysSansNom() { return 0; }
uint32_t PaysDIdent(uint32_t ident) { return NumeroDIdent(TablePays, ident); }
bool ExistePaysDIdent(uint32_t ident) { return ExisteIdent(TablePays, ident); }
uint32_t IdentPays(uint32_t pays) { return IdentDe(TablePays, pays); }
bool PaysExiste(uint32_t pays) { return Existe(TablePays, pays); }
uint32_t NombreDePays() { return Nombre(TablePays); }

bool CreerPays(std::string_view nom, std::string_view nationalite, std::string_view code)
{
    // The sizes given are those of whole fields, one more than the characters kept. They must
    // follow the arrays of TPays, or a text could spill into the next member.
    return Creer(TablePays, [&](void* a) {
        PoserTexte(a, MNomPays, 31, nom);
        PoserTexte(a, MNationalite, 31, nationalite);
        PoserTexte(a, MCodePays, 4, code);
    });
}

bool ChercherPaysParNom(std::string_view nom) { return ChercherTexte(TablePays, 3, MNomPays, 31, nom); }
bool ChercherPaysParNationalite(std::string_view nationalite)
{
    return ChercherTexte(TablePays, 5, MNationalite, 31, nationalite);
}
bool ChercherPaysParIdent(uint32_t ident) { return ChercherIdent(TablePays, ident); }
bool ChercherPaysParPosition(uint32_t position) { return ChercherPosition(TablePays, position); }

std::string NomPays(uint32_t pays) { return Texte(TablePays, pays, MNomPays, 31); }
std::string NationalitePays(uint32_t pays) { return Texte(TablePays, pays, MNationalite, 31); }
std::string CodePays(uint32_t pays) { return Texte(TablePays, pays, MCodePays, 4); }
std::string NomPaysCourant() { return TexteCourant(TablePays, MNomPays, 31); }
std::string NationalitePaysCourant() { return TexteCourant(TablePays, MNationalite, 31); }
std::string CodePaysCourant() { return TexteCourant(TablePays, MCodePays, 4); }

// The name, like the nationality and the code, is an index key, so the write is handed to
// ModifierCourant instead of being made directly on the record.
bool ModifierNomPaysCourant(std::string_view nom)
{
    return ModifierCourant(TablePays, 0x00, [&](void* a) { PoserTexte(a, MNomPays, 31, nom); });
}
bool ModifierNationalitePaysCourant(std::string_view nationalite)
{
    return ModifierCourant(TablePays, 0x02, [&](void* a) { PoserTexte(a, MNationalite, 31, nationalite); });
}
bool ModifierCodePaysCourant(std::string_view code)
{
    return ModifierCourant(TablePays, 0x04, [&](void* a) { PoserTexte(a, MCodePays, 4, code); });
}

// Bit 7 asks nothing.
uint32_t PaysCourantUtilise(uint32_t demandees) { return UtilisationsCourant(TablePays, demandees & 0x7F); }
uint32_t UtilisationPays() { return DernieresUtilisations(TablePays); }
// Asks the uses afresh, so it also replaces what UtilisationPays returns. A country used only as a
// student's nationality gives 0x02 & 0x7D = 0 and may go, while one used by a place, bit 4, gives
// 0x10 and is kept.
bool PaysCourantNonSupprimable() { return PaysCourantUtilise(TablePays.nonSupprimableSi) != 0; }
bool SupprimerPaysCourant(bool forcer) { return SupprimerCourant(TablePays, forcer); }
bool AjouterPaysCourant() { return AjouterCourant(TablePays); }
void InitialiserPays() { InitialiserCourant(TablePays); }
bool VerifierTablePays(bool reparer, bool signaler) { return Verifier(TablePays, reparer, signaler); }

std::string TracerPays(uint32_t pays, uint64_t champs, const std::string& suffixe, bool recursif, bool idents,
                       int32_t indentation)
{
    return Tracer(TablePays, pays, champs, suffixe, recursif, idents, indentation);
}

std::string TracerPaysCourant(uint64_t champs, const std::string& suffixe, bool recursif, bool idents,
                              int32_t indentation)
{
    return TracerCourant(TablePays, champs, suffixe, recursif, idents, indentation);
}

void LirePaysAnciens(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    LireBlocParVersion(TablePays, flux, nombre, ajouter, DispositionPaysAncienne);
}

namespace paysLieuxGEP {

// Works in place: valeur holds an Ident on entry and a record number on return, so a second call
// on the same variable would take the number for an Ident. An unknown Ident leaves 0 along with
// false.
bool PaysLu(uint32_t& valeur)
{
    if (valeur == 0)
        return true;
    valeur = PaysDIdent(valeur);
    return valeur != 0;
}

// The leading :: is needed in these functions, as the plain name would find the one of this
// namespace and call itself without end.
uint32_t IdentPays(uint32_t pays) { return pays != 0 ? ::IdentPays(pays) : 0; }
bool PaysExiste(uint32_t pays) { return pays != 0 && ::PaysExiste(pays); }
std::string NomPays(uint32_t pays) { return pays != 0 ? ::NomPays(pays) : std::string(); }

std::string TracerPays(uint32_t pays, int32_t indentation)
{
    // Bit 3 alone selects the name, without the nationality or the code.
    return ::TracerPays(pays, uint64_t(1) << 3, "", false, false, indentation);
}

} // namespace paysLieuxGEP
