/*
 * Sorts an object list in place through the descendant's Comparer, and separately supplies default
 * SMTP settings and a completeness test for them.
 */
#include "framework/services/ListeObjetTriable.h"

void TListeObjetTriable::Trier(uint8_t octet, int32_t parametre)
{
    // An empty list must not reach TriRapide, which reads a pivot before testing its bounds.
    if (Count() > 1)
        TriRapide(0, Count() - 1, octet, parametre);
}

void TListeObjetTriable::TriRapide(int32_t bas, int32_t haut, uint8_t octet, int32_t parametre)
{
    int32_t i;
    do {
        i = bas;
        int32_t j = haut;
        // The pivot is kept as a pointer, so exchanges may move it within the list without
        // changing what is compared.
        TObject* pivot = Item((bas + haut) / 2);
        do {
            // The bounds keep an inconsistent comparison from walking off the list.
            while (i < haut && Comparer(Item(i), pivot, parametre, octet) < 0)
                ++i;
            while (j > bas && Comparer(Item(j), pivot, parametre, octet) > 0)
                --j;
            if (i <= j) {
                Exchange(i, j);
                ++i;
                --j;
            }
        } while (i <= j);
        // The left part is sorted by recursion and the right part by the outer loop. For 3, 1, 2
        // the pivot is 1; the first exchange gives 1, 3, 2, and the loop continues on places 1 to
        // 2.
        if (bas < j)
            TriRapide(bas, j, octet, parametre);
        bas = i;
    } while (i < haut);
}

int32_t TListeObjetTriable::ComparerDecroissant(uint32_t a, uint32_t b)
{
    // Compared rather than subtracted, since an unsigned 32-bit difference may not fit the signed
    // result.
    return a > b ? -1 : (a < b ? 1 : 0);
}

const TypeParametresSmtp& ParametresSmtpParDefaut()
{
    // Built on the first call and shared by later ones. It has no server name, so
    // ParametresSmtpIncomplets returns true for it.
    static const TypeParametresSmtp defaut = [] {
        TypeParametresSmtp p;
        p.PortIpServeur = 25;
        p.PortIpProxy = 8080;
        return p;
    }();
    return defaut;
}

bool ParametresSmtpIncomplets(const TypeParametresSmtp& p)
{
    if (p.NomServeur.empty() || p.PortIpServeur == 0 || p.NomExpediteur.empty() || p.AdresseExpediteur.empty())
        return true;
    // Proxy fields count only when the proxy is enabled, so an empty proxy name is otherwise
    // accepted.
    if (p.UtiliserProxy && (p.NomProxy.empty() || p.PortIpProxy == 0))
        return true;
    return p.AvecAuthentification && (p.Identifiant.empty() || p.MotDePasse.empty());
}
