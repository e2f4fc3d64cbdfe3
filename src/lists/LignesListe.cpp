/*
 * Keeps the current records of a few tables over a scope, and turns a list's option bits into one
 * consistent set. NormaliserOptionsListe applies its rules in a fixed order and leaves the choice
 * of source to GarderUneSource; ListeDeSelection follows the same ranking to name the selection
 * list that CodeDansSelection searches.
 */
#include "lists/LignesListe.h"

#include "model/courses/DomaineAffichage.h"

TGardeArticlesCourants::TGardeArticlesCourants(std::initializer_list<const cadre::Table*> tables)
{
    for (const cadre::Table* t : tables) {
        // Four tables at most are kept; those listed after them are passed over.
        if (FNombre == Maximum)
            break;
        FTables[FNombre] = t;
        FNumeros[FNombre] = NumeroCourantDe(cadre::Handle(*t));
        ++FNombre;
    }
}

TGardeArticlesCourants::~TGardeArticlesCourants()
{
    for (size_t i = 0; i < FNombre; ++i)
        if (void* h = cadre::Handle(*FTables[i]))
            XiRevenir(h, FNumeros[i]);
}

uint16_t GarderUneSource(uint16_t options, const TBitsSourceListe& bits)
{
    uint16_t o = options;
    // Selection and Toutes set together leave Selection; with no source bit set, Extraites is
    // added.
    if ((o & bits.Selection) != 0)
        o &= static_cast<uint16_t>(~(bits.SecondeSelection | bits.Toutes | bits.Extraites));
    else if ((o & bits.SecondeSelection) != 0)
        o &= static_cast<uint16_t>(~(bits.Toutes | bits.Extraites));
    else if ((o & bits.Toutes) != 0)
        o &= static_cast<uint16_t>(~bits.Extraites);
    else
        o |= bits.Extraites;
    return o;
}

uint8_t ListeDeSelection(uint16_t options, const TBitsSourceListe& bits)
{
    if ((options & bits.Selection) != 0)
        return 1;
    return (options & bits.SecondeSelection) != 0 ? 2 : 0;
}

bool CodeDansSelection(uint32_t code, uint8_t liste, const std::function<void(uint8_t, TListeCardinaux&)>& selection)
{
    TListeCardinaux s{};
    InitialiserListeCardinaux(s);
    selection(liste, s);
    TrierListeCardinaux(s);
    uint32_t position = 0;
    const bool dedans = ChercherDansListeTriee(code, s, position);
    LibererListeCardinaux(s);
    return dedans;
}

uint16_t NormaliserOptionsListe(uint16_t options, const TBitsOptionsListe& bits, bool deploye)
{
    uint16_t o = options | bits.TriCalcule;
    if ((o & bits.SansHorsPeriode) != 0)
        o |= bits.DansPeriode;
    o = GarderUneSource(o, bits);
    if ((o & bits.SuivreDeploiement) != 0 && deploye)
        o |= bits.Deploiement;
    // Comes after the SansHorsPeriode rule, which may just have added DansPeriode: over the
    // complete year both bits go.
    if (AnneeComplete())
        o &= static_cast<uint16_t>(~(bits.DansPeriode | bits.SansHorsPeriode));
    return o;
}
