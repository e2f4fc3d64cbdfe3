#include "datafile/CadreTablesOutils.h"

#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "framework/codes/WinTranslation.h"
#include "framework/translation/Dictionnaire.h"

namespace cadre {

std::string TexteVraiFaux(bool vrai) { return TraduireCle(vrai ? "WinConst/Vrai" : "WinConst/Faux"); }

bool TraduireReference(uint32_t& numero, std::string_view table)
{
    return AppliquerTranslation(numero, ContexteTable(table));
}

bool TraduireReference(uint32_t& numero, const Table& t) { return TraduireReference(numero, t.nom); }

bool TraduireOptionnelle(uint32_t& numero, std::string_view table)
{
    return numero == 0 || TraduireReference(numero, table);
}

bool TraduireChamp(void* article, uint16_t membre, std::string_view table)
{
    uint32_t valeur = Lire32(article, membre);
    if (valeur == 0)
        return true;
    if (!TraduireReference(valeur, table))
        return false;
    Poser32(article, membre, valeur);
    return true;
}

uint32_t ReferenceTraduite(uint32_t numero, std::string_view table, uint32_t defaut)
{
    return numero != 0 && TraduireReference(numero, table) ? numero : defaut;
}

} // namespace cadre
