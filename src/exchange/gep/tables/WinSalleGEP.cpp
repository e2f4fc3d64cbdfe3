#include "exchange/gep/tables/WinSalleGEP.h"
#include "exchange/gep/tables/TableMiroirGEP.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/MembresArticle.h"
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

constexpr auto CleNomSalle = CleDuNom<S>();
constexpr Index IndexSalleGEP[] = {{true, CleNomSalle}};

constexpr Champ ChampTraiteSalleGEP[] = {{20, 1, VOK_MEMBRE(S, Traite), 1}};
constexpr auto Champs24Salle = JoindreChamps(ChampsIdentNom<S>(), ChampTraiteSalleGEP);
constexpr Disposition DispositionsSalleGEP[] = {{24, Champs24Salle}};
constexpr Champ Champs17[] = {{0, 16, VOK_TEXTE(S, Nom)}, {16, 1, VOK_MEMBRE(S, Traite), 1}};
constexpr Disposition DispositionFlux17{17, Champs17};

std::string TexteTraite(uint8_t traite) { return TraduireCle(traite != 0 ? "WinConst/Vrai" : "WinConst/Faux"); }

constexpr ChampTrace TraceTraiteSalleGEP[] = {TraceTraite<S>};
constexpr auto TraceSalleGEP = JoindreTrace(TraceNom<S>(), TraceTraiteSalleGEP);

} // namespace

// Merges take the destination's room of the same name.
constinit const Table TableSalleGEP = MiroirGEP<S, "SalleGEP">::Decrire(
    0x3C, IndexSalleGEP, DispositionsSalleGEP, TraceSalleGEP);

void InscrireTableSalleGEP()
{
    VOK_UNITE_INSCRITE();
    CrochetsSalles& salles = CrochetsDesSalles();
    InscrireAvecRenvois<TableSalleGEP>(salles.SalleGEPDIdent, salles.IdentSalleGEP, salles.TracerSalleGEP, 1u << 3);
    // A GEP room deleted leaves the rooms linked to it without GEP room.
    InscrireRetraitLiens(TableSalle, 0, offsetof(TSalle, SalleGEP), TableSalleGEP, 0,
                         [] { return ModifierSalleGEPSalleCourante(0); });
}

bool ChercherSalleGEPParNom(std::string_view nom) { return ChercherTexte(TableSalleGEP, 3, VOK_MEMBRE(S, Nom), VOK_LARGEUR(S, Nom), nom); }

bool CreerSalleGEP(std::string_view nom)
{
    return Creer(TableSalleGEP, [&](void* a) { PoserTexte(a, VOK_MEMBRE(S, Nom), VOK_LARGEUR(S, Nom), nom); });
}

bool ModifierTraiteSalleGEPCourant(bool traite)
{
    return ModifierMarqueTraite<AccesSalleGEP>(0x03, traite);
}

std::string NomSalleGEPCourant() { return TexteCourant(TableSalleGEP, VOK_MEMBRE(S, Nom), VOK_LARGEUR(S, Nom)); }

std::string TraiteSalleGEPCourant()
{
    const S* s = Article<S>(TableSalleGEP);
    return TexteTraite(s ? s->Traite : 0);
}

void LireSallesGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    LireBlocParVersion(TableSalleGEP, flux, nombre, ajouter, DispositionFlux17);
}

