#include "model/records/IdentsTemporaires.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"

#include <map>
#include <set>
#include <utility>

namespace idents_temporaires {
namespace {

struct Libres {
    std::set<uint32_t> rendus; // freed Idents, the nearest to -1 last
    uint32_t plancher = 0;     // the lowest Ident handed so far; 0 none
};

std::map<std::pair<const TNetBase*, const cadre::Table*>, Libres>& Tous()
{
    static std::map<std::pair<const TNetBase*, const cadre::Table*>, Libres> tous;
    return tous;
}

} // namespace
} // namespace idents_temporaires

using namespace idents_temporaires;

uint32_t PrendreIdentTemporaire(const cadre::Table& d, uint32_t premier)
{
    void* h = cadre::Handle(d);
    if (!h)
        return 0;
    Libres& l = Tous()[{BaseCourante(), &d}];
    // No temporary record at all: the list starts again from -1 (whatever was deleted without a word).
    const bool aucun = !cadre::SansChangerCourant(d, [&] {
        cadre::Poser32(h, cadre::MembreIdent, premier);
        XiChercher(h, 1);
        return XiResultat != 0 && cadre::Lire32(h, cadre::MembreIdent) >= premier;
    });
    if (aucun) {
        l = Libres{};
        l.plancher = 0xFFFFFFFFu;
        return l.plancher;
    }
    while (!l.rendus.empty()) {
        const uint32_t ident = *l.rendus.rbegin();
        l.rendus.erase(std::prev(l.rendus.end()));
        if (!cadre::ExisteIdent(d, ident))
            return ident;
    }
    uint32_t ident = l.plancher == 0 ? 0xFFFFFFFFu : l.plancher - 1;
    while (ident >= premier && cadre::ExisteIdent(d, ident))
        --ident;
    if (ident >= premier) {
        l.plancher = ident;
        return ident;
    }
    // The range is used down to its end: one walk from -1 for a hole.
    for (ident = 0xFFFFFFFFu; ident >= premier; --ident)
        if (!cadre::ExisteIdent(d, ident))
            return ident;
    return 0;
}

void RendreIdentTemporaire(const cadre::Table& d, uint32_t ident)
{
    if (ident == 0)
        return;
    Libres& l = Tous()[{BaseCourante(), &d}];
    if (l.plancher != 0 && ident >= l.plancher)
        l.rendus.insert(ident);
}
