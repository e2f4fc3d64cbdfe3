/*
 * Builds the rows that detail the MEFs of one structure, decides which head-count columns are
 * worth showing and places the window. The rows come from walking the structure's links to MEF
 * subjects, and they are copies, so the column tests work on them without the tables. Each row
 * carries a numeric key that alone decides the order.
 */
#include "forecast/displays/WinAffInfosMEFStructurePRV.h"

#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/structures/WinRelationStructureMatiereMEF.h"
#include "forecast/structures/WinStructurePRV.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"

#include <algorithm>

namespace {

// Lower case over the Windows-1252 letters (ASCII and the accented capitals).
std::string MinusculesIMS(const std::string& utf8)
{
    // One byte per letter lets accented capitals be lowered by a fixed offset: É is 0xC9 and é is
    // 0xE9.
    std::string octets = Utf8VersWindows1252(utf8);
    for (char& c : octets) {
        // Read as unsigned, since a signed char would make accented letters negative and miss the
        // range. 0xD7 is the multiplication sign, not a letter.
        const auto o = static_cast<unsigned char>(c);
        if ((o >= 'A' && o <= 'Z') || (o >= 0xC0 && o <= 0xDE && o != 0xD7))
            c = static_cast<char>(o + 0x20);
    }
    return Windows1252VersUtf8(octets);
}

// True for no rows at all, as front is read only from within the walk.
bool ToutesEgalesIMS(const std::vector<TLigneInfoMEF>& lignes, uint32_t TLigneInfoMEF::*champ)
{
    return std::all_of(lignes.begin(), lignes.end(), [&](const TLigneInfoMEF& l) { return l.*champ == lignes.front().*champ; });
}

} // namespace

// Returns no rows when a table isn't open or the structure doesn't exist; links whose MEF is
// absent are skipped. Returning false from the callback goes on to the next link.
std::vector<TLigneInfoMEF> RemplirInfosMEFStructure(uint32_t structure)
{
    std::vector<TLigneInfoMEF> lignes;
    void* mefs = cadre::Handle(TableMEF);
    void* relations = cadre::Handle(TableRelationMatiereMEF);
    if (!mefs || !relations || !cadre::Existe(TableStructurePRV, structure))
        return lignes;
    PourChaqueLienDeStructurePRV(structure, [&] {
        const uint32_t relation = XiNumeroCourant(relations);
        const TRelationMatiereMEF x = cadre::SurArticle(TableRelationMatiereMEF, relation, TRelationMatiereMEF{},
                                                        [](void* a) { return *static_cast<TRelationMatiereMEF*>(a); });
        if (x.MEF == 0 || !cadre::Existe(TableMEF, x.MEF))
            return false;
        TLigneInfoMEF l;
        l.Libelle = MinusculesIMS(LibelleLongMEF(x.MEF));
        l.Effectif = x.Effectif;
        l.EffectifParGroupe = x.EffectifParGroupe;
        l.EffectifParClasse = cadre::SurArticle(TableMEF, x.MEF, 0u, [](void* a) { return static_cast<TMEF*>(a)->EffectifParClasse; });
        // Position 3 with 28 pupils gives 3028, before position 4 with 5 pupils at 4005. The order
        // by MEF holds for head counts below 1000.
        l.Cle = l.Effectif + 1000 * XiPositionDeArticle(mefs, x.MEF, 5);
        lignes.push_back(std::move(l));
        return false;
    });
    std::stable_sort(lignes.begin(), lignes.end(), [](const TLigneInfoMEF& a, const TLigneInfoMEF& b) { return a.Cle < b.Cle; });
    return lignes;
}

bool ColonneEffectifParClasseVisible(const std::vector<TLigneInfoMEF>& lignes)
{
    return lignes.size() > 1 && !ToutesEgalesIMS(lignes, &TLigneInfoMEF::EffectifParClasse);
}

bool ColonneEffectifParGroupeVisible(const std::vector<TLigneInfoMEF>& lignes)
{
    return lignes.size() > 1 && !ToutesEgalesIMS(lignes, &TLigneInfoMEF::EffectifParGroupe);
}

// Works relative to the monitor, then adds its origin back. On a monitor starting at 1920 and 1920
// wide, a window 400 wide asked at 3700 gets min(1780, 1500) + 1920 = 3420, ending at 3820.
TPlacementInfosMEF PlacerInfosMEF(int32_t x, int32_t y, int32_t moniteurGauche, int32_t moniteurHaut, int32_t moniteurLargeur,
                                  int32_t moniteurHauteur, int32_t largeur, int32_t hauteur)
{
    return {std::min(x - moniteurGauche, moniteurLargeur - largeur - 20) + moniteurGauche,
            std::min(y - moniteurHaut, moniteurHauteur - hauteur - 40) + moniteurHaut};
}
