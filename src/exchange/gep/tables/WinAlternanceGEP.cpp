/*
 * Declares a table of week alternations keyed by a short code, and loads it from a stream.
 * Champs68 and Champs64 map stored bytes to TAlternanceGEP, with and without an Ident.
 * LireAlternancesGEPFlux chooses by the version of the current base: recent records go to the
 * common block reader, older ones through a filter and a loop that numbers, adds and translates
 * them one by one.
 */
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/TableMiroirGEP.h"

#include "datafile/AncienFormat.h"
#include "datafile/MembresArticle.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"

#include <cstddef>
#include <cstring>
#include <vector>

using namespace cadre;

namespace {

using A = TAlternanceGEP;

constexpr PartieCle CleCode[] = {{VOK_MEMBRE(A, ALTCOD), VOK_LARGEUR(A, ALTCOD), ComparerChainesCourtes}};
constexpr Index IndexAlternanceGEP[] = {{true, CleCode}};

constexpr Champ Champs68[] = {{0, 4, MembreIdent, 4},
                              {4, 4, VOK_TEXTE(A, ALTCOD)},
                              {8, 4, VOK_MEMBRE(A, ALTNUM), 4},
                              {12, 2, VOK_TEXTE(A, ALTCOF)},
                              {14, 11, VOK_TEXTE(A, ALTLIC)},
                              {25, 41, VOK_TEXTE(A, ALTLIL)},
                              {66, 1, VOK_MEMBRE(A, Traite), 1}};
constexpr Disposition DispositionsAlternanceGEP[] = {{68, Champs68}};
// The order of Champs68 with offsets 4 lower, there being no Ident: ALTNUM moves from 8 to 4,
// where the filter below reads it.
constexpr Champ Champs64[] = {{0, 4, VOK_TEXTE(A, ALTCOD)},   {4, 4, VOK_MEMBRE(A, ALTNUM), 4},
                              {8, 2, VOK_TEXTE(A, ALTCOF)},     {10, 11, VOK_TEXTE(A, ALTLIC)},
                              {21, 41, VOK_TEXTE(A, ALTLIL)}, {62, 1, VOK_MEMBRE(A, Traite), 1}};
constexpr Disposition DispositionFlux64{64, Champs64};

// An old stream's record: a code without NUL, of 1 to 52 weeks.
bool AlternanceAncienneRetenue(const uint8_t* fiche)
{
    // A length byte comes before the text. A length of 9 is cut to 3, so the search stops before
    // the week count at offset 4; a length of 0 finds no NUL and the empty code passes.
    const size_t longueur = std::min<size_t>(fiche[0], VOK_LARGEUR(A, ALTCOD) - 1u);
    if (std::memchr(fiche + 1, 0, longueur) != nullptr)
        return false;
    const int32_t semaines = int32_t(octets::GetU32(fiche + 4));
    return semaines >= 1 && semaines <= 52;
}

} // namespace

// Merges take the destination's alternation of the same code.
constinit const Table TableAlternanceGEP = MiroirGEP<A, "AlternanceGEP">::Decrire(
    0x36, IndexAlternanceGEP, DispositionsAlternanceGEP, {});

void InscrireTableAlternanceGEP() { InscrireDeclaration(TableAlternanceGEP); }

void LireAlternancesGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    if (!VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1)) {
        LireBlocAncienFormat(TableAlternanceGEP, flux, nombre, ajouter, DispositionCourante(TableAlternanceGEP));
        return;
    }
    // The records that fail the filter leave the block silently: the others keep their ranks in the
    // stream for the translation.
    flux.ExigerReste(nombre, DispositionFlux64.taille);
    EtatTable* e = Etat(TableAlternanceGEP);
    if (!ajouter || !e || !e->h) {
        // The block is stepped over whole, so that the stream stands at what follows it.
        flux.Sauter(size_t(nombre) * DispositionFlux64.taille);
        return;
    }
    const uint32_t contexte = ContexteTable(TableAlternanceGEP.nom);
    uint32_t retenus = 0, ajoutes = 0;
    std::vector<uint8_t> fiche(DispositionFlux64.taille);
    for (uint32_t rang = 1; rang <= nombre; ++rang) {
        flux.LireOctets(fiche.data(), fiche.size());
        if (!AlternanceAncienneRetenue(fiche.data()))
            continue;
        ++retenus;
        if (LireArticle(TableAlternanceGEP, *e, DispositionFlux64, fiche.data(), e->h, 0)) {
            // dernierIdent moves on once the add has succeeded, so a refused record uses up no
            // Ident. A counter at its maximum wraps to 0, and then nothing is added.
            const uint32_t ident = e->dernierIdent + 1;
            if (ident != 0) {
                static_cast<A*>(e->h)->Ident = ident;
                if (XiAjouter(e->h)) {
                    e->dernierIdent = ident;
                    ++ajoutes;
                    // Of three records whose second is filtered out, ranks 1 and 3 get a
                    // translation and retenus ends at 2.
                    AjouterTranslation(contexte, rang, XiNumeroCourant(e->h));
                }
            }
        }
        XiResultat = 0;
        ControlerChargement();
    }
    // Filtered records are in neither count; a difference means a kept record could not be read or
    // added.
    if (ajoutes != retenus && e->descripteur && CrochetsDeLaBase().RapportChargement)
        CrochetsDeLaBase().RapportChargement(*e->descripteur->Base, *e->descripteur, retenus, ajoutes);
}
