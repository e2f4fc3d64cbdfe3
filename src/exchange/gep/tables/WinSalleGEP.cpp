#include "exchange/gep/tables/WinSalleGEP.h"
#include "exchange/gep/tables/TableMiroirGEP.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/translation/Dictionnaire.h"
#include "model/records/Salles.h"

#include <cstddef>

using namespace cadre;

namespace {

using S = TSalleGEP;
constexpr uint16_t MNomSalleGEP = offsetof(S, Nom), MTraiteSalleGEP = offsetof(S, Traite);
constexpr uint16_t LNomSalleGEP = sizeof(S::Nom);

constexpr auto CleNomSalle = CleDuNom<S>();
constexpr Index IndexSalleGEP[] = {{true, CleNomSalle}};

constexpr Champ ChampTraiteSalleGEP[] = {{20, 1, MTraiteSalleGEP, 1}};
constexpr auto Champs24Salle = JoindreChamps(ChampsIdentNom<S>(), ChampTraiteSalleGEP);
constexpr Disposition DispositionsSalleGEP[] = {{24, Champs24Salle}};
constexpr Champ Champs17[] = {{0, 16, MNomSalleGEP, LNomSalleGEP, Conversion::Texte}, {16, 1, MTraiteSalleGEP, 1}};
constexpr Disposition DispositionFlux17{17, Champs17};

std::string TexteTraite(uint8_t traite) { return TraduireCle(traite != 0 ? "WinConst/Vrai" : "WinConst/Faux"); }

constexpr ChampTrace TraceTraiteSalleGEP[] = {TraceTraite<S>};
constexpr auto TraceSalleGEP = JoindreTrace(TraceNom<S>(), TraceTraiteSalleGEP);

} // namespace

constinit const Table TableSalleGEP = MiroirGEP<S, "SalleGEP">::Decrire({
    .module = 0x3C,
    // Merges take the destination's room of the same name.
    .index = IndexSalleGEP,
    .dispositions = DispositionsSalleGEP,
    .trace = TraceSalleGEP,
});

void InscrireTableSalleGEP()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableSalleGEP);
    CrochetsSalles& salles = CrochetsDesSalles();
    RepondreAuxRenvois<TableSalleGEP>(salles.SalleGEPDIdent, salles.IdentSalleGEP, salles.TracerSalleGEP, 1u << 3);
    // A GEP room deleted leaves the rooms linked to it without GEP room.
    InscrireRetraitLiens(TableSalle, 0, offsetof(TSalle, SalleGEP), TableSalleGEP, 0,
                         [] { return ModifierSalleGEPSalleCourante(0); });
}

bool ChercherSalleGEPParNom(std::string_view nom) { return ChercherTexte(TableSalleGEP, 3, MNomSalleGEP, LNomSalleGEP, nom); }

bool CreerSalleGEP(std::string_view nom)
{
    return Creer(TableSalleGEP, [&](void* a) { PoserTexte(a, MNomSalleGEP, LNomSalleGEP, nom); });
}

bool ModifierTraiteSalleGEPCourant(bool traite)
{
    return ModifierMarqueTraite<AccesSalleGEP>(0x03, traite);
}

std::string NomSalleGEPCourant() { return TexteCourant(TableSalleGEP, MNomSalleGEP, LNomSalleGEP); }

std::string TraiteSalleGEPCourant()
{
    const S* s = Article<S>(TableSalleGEP);
    return TexteTraite(s ? s->Traite : 0);
}

void LireSallesGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    LireBlocParVersion(TableSalleGEP, flux, nombre, ajouter, DispositionFlux17);
}

