/*
 * Declares a table of codes, each with an allowance flag, maps its stored and streamed records to
 * memory, and finds, creates and loads them. The flag starts at 1 by three routes: a cleared
 * record, a created one, and one read from data that predates the flag.
 */
#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "exchange/gep/tables/TableMiroirGEP.h"

#include "datafile/AncienFormat.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/MembresArticle.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/base/Dictionnaire.h"

#include <cstddef>

using namespace cadre;

namespace {

constexpr auto CleCodeMEFStat4 = CleDuCode<TMEFStat4GEP>();
constexpr Index IndexMEFStat4GEP[] = {{true, CleCodeMEFStat4}};

// The Ident, the code and the flag take 4 + 5 + 1 = 10 bytes of the 12; bytes 10 and 11 are not
// mapped.
constexpr Champ Champs12[] = {{0, 4, MembreIdent, 4}, {4, 5, VOK_TEXTE(TMEFStat4GEP, Code)}, {9, 1, VOK_MEMBRE(TMEFStat4GEP, IndemnitePP), 1}};
constexpr Disposition DispositionsMEFStat4GEP[] = {{12, Champs12}};
constexpr Champ Champs5[] = {{0, 5, VOK_TEXTE(TMEFStat4GEP, Code)}};
constexpr Disposition DispositionFlux5{5, Champs5};

const TMEFStat4GEP& Mv(const void* a) { return *static_cast<const TMEFStat4GEP*>(a); }

// The allowance came with 11.0.1.0: older bases have it everywhere.
bool ApresLectureMEFStat4(void* article, const Disposition& lue)
{
    // The stream layout is recognised by its address, so the reader must pass DispositionFlux5
    // itself and not a copy. Stored records are 12 bytes in any case, so for them the version of
    // the base decides, and whatever byte 9 gave is overwritten.
    if (&lue == &DispositionFlux5 || VersionAnterieureA(EnteteBaseCourante(), 11, 0, 1, 0, 4))
        static_cast<TMEFStat4GEP*>(article)->IndemnitePP = 1;
    return true;
}

constexpr ChampTrace TraceMEFStat4GEP[] = {
    {"Code = '%s';", VOK_MEMBRE(TMEFStat4GEP, Code), VOK_LARGEUR(TMEFStat4GEP, Code)},
    {"IndemnitePP = '%s';", 0, 0, GenreTrace::Texte,
     [](const void* a) { return TexteVraiFaux(Mv(a).IndemnitePP != 0); }},
};

} // namespace

constinit const Table TableMEFStat4GEP = MiroirGEP<TMEFStat4GEP, "MEFStat4GEP">::Decrire(
    0x3E, IndexMEFStat4GEP, DispositionsMEFStat4GEP, TraceMEFStat4GEP, {.apresLecture = ApresLectureMEFStat4});

void InscrireTableMEFStat4GEP() { InscrireDeclaration(TableMEFStat4GEP); }

void InitialiserMEFStat4GEP()
{
    InitialiserCourant(TableMEFStat4GEP);
    // Without a record there is nothing to fill, and the default is skipped.
    if (TMEFStat4GEP* m = Article<TMEFStat4GEP>(TableMEFStat4GEP))
        m->IndemnitePP = 1;
}

// 3 is the code key, the first one declared in IndexMEFStat4GEP.
uint32_t MEFStat4GEPDeCode(std::string_view code) { return NumeroDeTexte(TableMEFStat4GEP, 3, VOK_MEMBRE(TMEFStat4GEP, Code), VOK_LARGEUR(TMEFStat4GEP, Code), code); }

bool CreerMEFStat4GEP(std::string_view code)
{
    return Creer(TableMEFStat4GEP, [&](void* a) {
        static_cast<TMEFStat4GEP*>(a)->IndemnitePP = 1;
        PoserTexte(a, VOK_MEMBRE(TMEFStat4GEP, Code), VOK_LARGEUR(TMEFStat4GEP, Code), code);
    });
}

void LireMEFStat4GEPBaseAncienne(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    LireBlocParVersion(TableMEFStat4GEP, flux, nombre, ajouter, DispositionFlux5);
}
