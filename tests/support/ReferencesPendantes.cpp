/*
 * Walks every table of the current base and checks each reference its description lists, adding
 * one line of text per reference that finds no record. VerificationDeLaBase instead runs the
 * base's own check and collects its messages. Without a current base, the first returns an empty
 * list and the second its default result, which counts as passed.
 */
#include "support/ReferencesPendantes.h"

#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "support/MessagesEnregistres.h"

#include <cstring>

namespace vok::test {

namespace {

// Reads the field lowest byte first, four bytes at most: bytes 07 01 of a two-byte field give
// 0x0107, that is 263.
uint32_t LireValeur(const uint8_t* article, const cadre::Lien& l)
{
    uint32_t v = 0;
    for (uint8_t i = 0; i < l.largeur && i < 4; ++i)
        v |= uint32_t(article[l.membre + i]) << (8 * i);
    return v;
}

// The field's name as the description gives it: the first word of a reference test's message.
std::string NomDuLien(const cadre::Lien& l)
{
    std::string nom = l.nom ? l.nom : "";
    nom = nom.substr(0, nom.find(' '));
    return (nom.empty() ? "" : nom + " ") + "(octet " + std::to_string(l.membre) + ")";
}

} // namespace

std::vector<std::string> ReferencesPendantes()
{
    std::vector<std::string> pendantes;
    TNetBase* base = BaseCourante();
    if (!base)
        return pendantes;
    // Tables are numbered from 1, so the last number is included.
    for (int32_t i = 1; i <= base->NombreTables(); ++i) {
        const std::string& nom = base->Table(i)->Nom;
        const cadre::Table* d = cadre::TableDecrite(nom);
        if (!d) {
            pendantes.push_back(nom + " sans description");
            continue;
        }
        void* h = cadre::Handle(*d);
        if (!h)
            continue;
        const std::vector<cadre::Lien> liens = cadre::Liens(*d);
        if (liens.empty())
            continue;
        // The references are read from this copy, since h holds the current record and the
        // existence tests may move it.
        std::vector<uint8_t> copie(d->tailleArticle);
        XiPositionGuard garde(h);
        for (uint32_t n : cadre::NumerosDansIndex(h, 0)) {
            // The record stays current while its references are sought (some tests read the current
            // record); a seek in its own table puts it back.
            if (!XiLireArticle(h, n))
                continue;
            std::memcpy(copie.data(), h, copie.size());
            for (const cadre::Lien& l : liens) {
                const uint32_t v = LireValeur(copie.data(), l);
                // Zero in an optional field means no reference; sansObjet tells from the record
                // itself that the field does not apply.
                if ((v == 0 && l.optionnelle) || (l.sansObjet && l.sansObjet(copie.data())))
                    continue;
                // The target table can depend on the record, through cibleDe. With no table, the
                // link's own test decides, and a zero or a link without such a test counts as
                // dangling.
                const cadre::Table* cible = l.cibleDe ? l.cibleDe(copie.data()) : l.cible;
                const bool existe = cible ? cadre::Existe(*cible, v) : l.existe && v != 0 && l.existe(v);
                if (!existe)
                    pendantes.push_back(nom + " " + std::to_string(cadre::IdentDe(*d, n)) + " " + NomDuLien(l) +
                                        " -> " + (cible ? cible->nom : "?") + " " + std::to_string(v));
                XiLireArticle(h, n);
            }
        }
    }
    return pendantes;
}

ResultatVerification VerificationDeLaBase()
{
    ResultatVerification r;
    TNetBase* base = BaseCourante();
    if (!base)
        return r;
    // Has to exist before the check starts, to gather the texts it signals.
    MessagesEnregistres messages;
    r.Reussie = base->VerifierTables(false, true);
    r.Signales = messages.Textes();
    return r;
}

} // namespace vok::test
