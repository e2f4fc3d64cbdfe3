#include "exchange/gep/tables/WinMEFStat4GEP.h"

#include "datafile/AncienFormat.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/translation/Dictionnaire.h"

#include <cstddef>

using namespace cadre;

namespace {

using M = TMEFStat4GEP;
constexpr uint16_t MCode = offsetof(M, Code), MIndemnite = offsetof(M, IndemnitePP);
constexpr uint16_t LCode = sizeof(M::Code);

constexpr PartieCle CleCode[] = {{MCode, LCode, ComparerChainesCourtes}};
constexpr Index IndexMEFStat4GEP[] = {{true, CleCode}};

constexpr Champ Champs12[] = {{0, 4, MembreIdent, 4}, {4, 5, MCode, LCode, Conversion::Texte}, {9, 1, MIndemnite, 1}};
constexpr Disposition DispositionsMEFStat4GEP[] = {{12, Champs12}};
constexpr Champ Champs5[] = {{0, 5, MCode, LCode, Conversion::Texte}};
constexpr Disposition DispositionFlux5{5, Champs5};

const M& Mv(const void* a) { return *static_cast<const M*>(a); }

// The allowance came with 11.0.1.0: older bases have it everywhere.
bool ApresLecture(void* article, const Disposition& lue)
{
    if (&lue == &DispositionFlux5 || VersionAnterieureA(EnteteBaseCourante, 11, 0, 1, 0, 4))
        static_cast<M*>(article)->IndemnitePP = 1;
    return true;
}

constexpr ChampTrace TraceMEFStat4GEP[] = {
    {"Code = '%s';", MCode, LCode},
    {"IndemnitePP = '%s';", 0, 0, GenreTrace::Texte,
     [](const void* a) { return TraduireCle(Mv(a).IndemnitePP != 0 ? "WinConst/Vrai" : "WinConst/Faux"); }},
};

} // namespace

const Table TableMEFStat4GEP{
    .nom = "MEFSTAT4GEP",
    .module = 0x3E,
    .tailleArticle = sizeof(M),
    .index = IndexMEFStat4GEP,
    .dispositions = DispositionsMEFStat4GEP,
    .membreCle = MCode,
    .largeurCle = LCode,
    .libelle = "MEFStat4GEP",
    .libelleInconnu = "MEFStat4GEP",
    .trace = TraceMEFStat4GEP,
    .champsIdentifiants = 1,
    .defauts = [] { TreatmentScope t(Code(TableMEFStat4GEP, 0)); },
    .apresLecture = ApresLecture,
    .etat = EtatDe<M>,
    .aDeclarer = EtatADeclarer<M>,
};

void InscrireTableMEFStat4GEP()
{
    InscrireDeclarationTable(TableMEFStat4GEP.nom, [](TNetBase& base) { Declarer(TableMEFStat4GEP, base); });
}

void InitialiserMEFStat4GEP()
{
    InitialiserCourant(TableMEFStat4GEP);
    if (M* m = Article<M>(TableMEFStat4GEP))
        m->IndemnitePP = 1;
}

bool ChercherMEFStat4GEPParCode(std::string_view code) { return ChercherTexte(TableMEFStat4GEP, 3, MCode, LCode, code); }
uint32_t MEFStat4GEPDeCode(std::string_view code) { return NumeroDeTexte(TableMEFStat4GEP, 3, MCode, LCode, code); }
uint32_t NombreMEFStat4GEP() { return Nombre(TableMEFStat4GEP); }
bool AjouterMEFStat4GEP() { return AjouterCourant(TableMEFStat4GEP); }

bool CreerMEFStat4GEP(std::string_view code)
{
    return Creer(TableMEFStat4GEP, [&](void* a) {
        static_cast<M*>(a)->IndemnitePP = 1;
        PoserTexte(a, MCode, LCode, code);
    });
}

bool ModifierIndemnitePPMEFStat4GEP(uint8_t indemnite)
{
    return ModifierCourant(TableMEFStat4GEP, 0x02, [&](void* a) { static_cast<M*>(a)->IndemnitePP = indemnite; });
}

std::string CodeMEFStat4GEPCourant() { return TexteCourant(TableMEFStat4GEP, MCode, LCode); }

std::string TracerMEFStat4GEPCourant(uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    return TracerCourant(TableMEFStat4GEP, champs, suffixe, false, false, indentation);
}

void LireMEFStat4GEPBaseAncienne(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    LireBlocAncienFormat(TableMEFStat4GEP, flux, nombre, ajouter,
                         VersionAnterieureA(EnteteBaseCourante, 10, 0, 0, 0, 1) ? DispositionFlux5
                                                                                : DispositionCourante(TableMEFStat4GEP));
}
