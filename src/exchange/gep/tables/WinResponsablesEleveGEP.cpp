/*
 * Describes the table of guardian pairs and keeps it consistent with the guardians' table. Each
 * pair is found by its GEP number on index 3, by its first guardian on index 4 and by its second
 * on index 5. Registration adds a step to the guardians' deletion, so that the pairs naming a
 * guardian are emptied of it through the same modifiers that callers use. A place holding 0 has no
 * guardian, and the repairs, walks and modifiers all rely on that value.
 */
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "exchange/gep/tables/TableMiroirGEP.h"
#include "framework/base/Crochets.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/MembresArticle.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/time/ComparaisonCles.h"

#include <cstddef>
#include <cstring>

using namespace cadre;

namespace {

using RespGEP = TResponsablesEleveGEP;

using IndexResponsablesEleveGEP =
    IndexPaireResponsables<VOK_MEMBRE(RespGEP, NumeroEREGEP), VOK_MEMBRE(RespGEP, ResponsableGEP1), VOK_MEMBRE(RespGEP, ResponsableGEP2)>;

// Four numbers of four bytes fill the 16 bytes. AbandonnerSiInconnue is the policy given to
// references that may be 0, as both guardians may.
constexpr Champ Champs16ResponsablesEleve[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, VOK_MEMBRE(RespGEP, NumeroEREGEP), 4},
    {8, 4, VOK_REFERENCE(RespGEP, ResponsableGEP1, TableResponsableGEP, AbandonnerSiInconnue)},
    {12, 4, VOK_REFERENCE(RespGEP, ResponsableGEP2, TableResponsableGEP, AbandonnerSiInconnue)}};
constexpr Disposition DispositionsResponsablesEleveGEP[] = {{16, Champs16ResponsablesEleve}};

// Bits 3 and 4 make the mask 8 + 16 = 24, the guardian's name and first names.
std::string TracerNoms(uint32_t responsable, int32_t indentation)
{
    return TracerResponsableGEP(responsable, (1u << 3) | (1u << 4), "", indentation);
}

// The number has no offset or width here because its callback formats it, as unsigned decimal
// text. The guardians print their Ident, and TracerNoms expands them.
constexpr ChampTrace TraceResponsablesEleveGEP[] = {
    {"NumeroEREGEP = '%s';", 0, 0, GenreTrace::Texte,
     [](const void* a) { return std::to_string(static_cast<const RespGEP*>(a)->NumeroEREGEP); }},
    {"ResponsableGEP1 = %d;", VOK_MEMBRE(RespGEP, ResponsableGEP1), 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentResponsableGEP,
     TracerNoms},
    {"ResponsableGEP2 = %d;", VOK_MEMBRE(RespGEP, ResponsableGEP2), 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentResponsableGEP,
     TracerNoms},
};

// The repairs need functions without argument, hence these two wrappers; clearing a place keeps
// the pair and its other guardian.
void Retirer1() { ModifierResponsableGEP1Courant(0); }
void Retirer2() { ModifierResponsableGEP2Courant(0); }

using MiroirResponsablesEleve = MiroirGEP<RespGEP, "ResponsablesEleveGEP", "le">;

// The true flag accepts 0, so an empty place is not reported as an incorrect reference.
constexpr ControleReference ReferencesResponsablesEleveGEP[] = {
    {VOK_MEMBRE(RespGEP, ResponsableGEP1), &TableResponsableGEP, true, MiroirResponsablesEleve::Incorrect<"NumeroResponsableGEP1">,
     nullptr, Retirer1},
    {VOK_MEMBRE(RespGEP, ResponsableGEP2), &TableResponsableGEP, true, MiroirResponsablesEleve::Incorrect<"NumeroResponsableGEP2">,
     nullptr, Retirer2},
};

// A guardian going: the pairs lose it where it is second, then where it is first.
void RetirerResponsable(uint32_t responsable)
{
    // A pair naming guardian 7 in both places goes from (7, 7) to (7, 0) here, then to (0, 0) on
    // the next line. The index number and the member must go together: 5 for the second guardian,
    // 4 for the first. The pair itself stays, even when empty.
    RetirerLiens(TableResponsablesEleveGEP, 5, VOK_MEMBRE(RespGEP, ResponsableGEP2), responsable, [] { return ModifierResponsableGEP2Courant(0); });
    RetirerLiens(TableResponsablesEleveGEP, 4, VOK_MEMBRE(RespGEP, ResponsableGEP1), responsable, [] { return ModifierResponsableGEP1Courant(0); });
}

} // namespace

// Merges take the destination's pair of the same number.
constinit const Table TableResponsablesEleveGEP = MiroirResponsablesEleve::Decrire(
    0x4C, IndexResponsablesEleveGEP::index, DispositionsResponsablesEleveGEP, TraceResponsablesEleveGEP,
    {
        .references = ReferencesResponsablesEleveGEP,
    });

void InscrireTableResponsablesEleveGEP()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableResponsablesEleveGEP);
    // The step is attached to the guardians' table, not to this one, so it runs when a guardian is
    // deleted. Without it the pairs would keep the number of a guardian that is gone.
    InscrireEtapeSuppression(TableResponsableGEP, RangSuppressionResponsableGEP::ResponsablesEleves,
                             RetirerResponsable);
}

void InitialiserResponsablesEleveGEP()
{
    if (RespGEP* p = AccesResponsablesEleveGEP::Courant()) {
        // Clearing comes first, then the two guardians receive the placeholder that their own
        // table gives.
        InitialiserCourant(TableResponsablesEleveGEP);
        p->ResponsableGEP1 = p->ResponsableGEP2 = ResponsableGEPSansNom();
    }
}


bool ChercherResponsablesEleveGEPParNumero(uint32_t numero)
{
    // The whole work record is zeroed before the number is set, so values the caller had prepared
    // in it are lost.
    return ChercherCle<RespGEP>(TableResponsablesEleveGEP, 3, [&](RespGEP& p) {
        std::memset(&p, 0, sizeof p);
        p.NumeroEREGEP = numero;
    });
}

bool CreerResponsablesEleveGEP(uint32_t numero)
{
    return Creer(TableResponsablesEleveGEP, [&](void* a) {
        // The number must be written after the initialisation, which clears the record.
        InitialiserResponsablesEleveGEP();
        static_cast<RespGEP*>(a)->NumeroEREGEP = numero;
    });
}

// The argument is ignored here too; deletion is called with true.
bool SupprimerResponsablesEleveGEPCourant(bool) { return SupprimerCourant(TableResponsablesEleveGEP, true); }

bool SupprimerTousLesResponsablesElevesGEP()
{
    return ViderTable(TableResponsablesEleveGEP, [] { return SupprimerResponsablesEleveGEPCourant(); });
}

bool ModifierResponsableGEP1Courant(uint32_t responsable)
{
    // The existence test applies to a number other than 0, which is what lets Retirer1 and the
    // guardian's deletion empty the place.
    return AccesResponsablesEleveGEP::ModifierReferenceOptionnelle(0x02, offsetof(RespGEP, ResponsableGEP1), responsable,
                                                                   AccesResponsableGEP::Existe);
}
bool ModifierResponsableGEP2Courant(uint32_t responsable)
{
    return AccesResponsablesEleveGEP::ModifierReferenceOptionnelle(0x04, offsetof(RespGEP, ResponsableGEP2), responsable,
                                                                   AccesResponsableGEP::Existe);
}

bool PourChaqueResponsablesEleveGEPDeResponsable1(uint32_t responsable, const std::function<bool()>& routine)
{
    // Asking for guardian 0 would match the pairs whose place is empty, so it answers false
    // without calling the routine.
    return responsable != 0 && ParcourirValeur(TableResponsablesEleveGEP, 4, VOK_MEMBRE(RespGEP, ResponsableGEP1), responsable, routine);
}

bool PourChaqueResponsablesEleveGEPDeResponsable2(uint32_t responsable, const std::function<bool()>& routine)
{
    // Same guard against 0, on index 5, which is ordered by the second guardian.
    return responsable != 0 && ParcourirValeur(TableResponsablesEleveGEP, 5, VOK_MEMBRE(RespGEP, ResponsableGEP2), responsable, routine);
}
