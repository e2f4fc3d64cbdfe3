/*
 * Computes new cell values for the availability brushes in two flag layouts, one for occupancy
 * pairs and one for course masks. The four cell functions are pure: they take a cell and return
 * the new one, which the caller stores. The copy and the merge write straight into their target.
 */
#include "placement/model/ReglesPinceaux.h"

#include <algorithm>

namespace regles_pinceaux {
constexpr uint32_t Voeu = CaseAnnuelle::Genre0, Optionnelle = CaseAnnuelle::Genre1, Indisponible = CaseAnnuelle::Genre2;
constexpr uint32_t Plein = CaseAnnuelle::MemesSemaines;
} // namespace regles_pinceaux
namespace rpx = regles_pinceaux;

uint32_t ChoisirEtatCase(uint32_t a, uint32_t c, bool marquer)
{
    const bool voeuSurLibre = a == rpx::Voeu && (c & (rpx::Optionnelle | rpx::Indisponible)) == 0;
    const bool remplace = a != rpx::Voeu && !(a == rpx::Optionnelle && (c & rpx::Indisponible) != 0);
    if (voeuSurLibre || remplace) {
        // A wish joins the flags already there and keeps an earlier solid mark. The two
        // unavailabilities replace the whole set, so an earlier solid mark goes unless `marquer`
        // puts it back.
        uint32_t drapeaux = a == rpx::Voeu ? (c & CaseAnnuelle::Drapeaux) | a : a;
        if (marquer)
            drapeaux |= rpx::Plein;
        return (c & ~CaseAnnuelle::Drapeaux) | drapeaux;
    }
    // A wish beside an unavailability, or an optional one on an unavailable cell: added to a hatched cell.
    return marquer && (c & rpx::Plein) == 0 ? c | a : c;
}

uint32_t RetirerDrapeaux(uint32_t f, uint32_t c, bool marquer)
{
    const bool sansDrapeau = (c & CaseAnnuelle::Drapeaux) == 0;
    uint32_t r = c & ~(f & CaseAnnuelle::Drapeaux);
    if (marquer && sansDrapeau)
        r |= rpx::Plein;
    return r;
}

uint32_t AppliquerEtatCase(uint32_t a, uint32_t c, bool marquer)
{
    using namespace CaseMasqueCours;
    const uint32_t plein = marquer ? Pleine : 0;
    const bool ajoutSeul = marquer && (c & Pleine) == 0;
    switch (a) {
    case Voeu:
        if ((c & (Indisponible | Optionnelle)) == 0)
            return c | Voeu | plein;
        return ajoutSeul ? c | Voeu : c;
    case Optionnelle:
        if ((c & Indisponible) == 0)
            return (c & ~Voeu) | Optionnelle | plein;
        return ajoutSeul ? c | Optionnelle : c;
    case Indisponible: return (c & ~(Optionnelle | Voeu)) | Indisponible | plein;
    default: return c;
    }
}

uint32_t RetirerEtatCase(uint32_t a, uint32_t c, bool marquer)
{
    using namespace CaseMasqueCours;
    uint32_t r = c & ~a;
    // A cell left without state becomes a solid free cell; a forbidden place stays forbidden.
    if (marquer && (r & ~Interdite) == 0)
        r = (r & Interdite) | Pleine;
    else if (!marquer)
        r &= ~Pleine;
    return r;
}

void CopierOccupationAB(const TOccupationAB& source, TOccupationAB& cible) { cible = source; }

void FusionnerOccupationAB(const TOccupationAB& source, TOccupationAB& cible, bool remplacer, bool convertir)
{
    const auto convertie = [convertir](uint32_t f) {
        return convertir && (f & rpx::Optionnelle) != 0 ? (f & ~rpx::Optionnelle) | rpx::Indisponible : f;
    };
    for (size_t d = 0; d < 2; ++d) {
        // The target grows with empty cells but never shrinks; its cells past the end of the
        // source are left alone, unconverted too.
        if (cible[d].size() < source[d].size())
            cible[d].resize(source[d].size(), 0);
        for (size_t i = 0; i < source[d].size(); ++i) {
            uint32_t vs = 0, fs = 0, vc = 0, fc = 0;
            DecomposerCaseAnnuelle(source[d][i], vs, fs);
            DecomposerCaseAnnuelle(cible[d][i], vc, fc);
            fs = convertie(fs);
            fc = convertie(fc);
            if (remplacer) {
                cible[d][i] = vs | fs | fc;
                continue;
            }
            // A solid source whose states the target holds already leaves the target as it is.
            const bool inchangee = (fs & rpx::Plein) != 0 && ((fs & ~rpx::Plein) & ~fc) == 0;
            // The value is dropped in both cases. A solid wish merged into a wish with an optional
            // unavailability leaves those flags alone; a solid unavailability merged into a wish
            // gives both states, not solid.
            cible[d][i] = inchangee ? fc : (fs | fc) & ~rpx::Plein;
        }
    }
}
