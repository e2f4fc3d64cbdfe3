#include "framework/files/QxStream.h"

#include <algorithm>

bool TQxStream::EcrireBloc(TStream& flux, const void* octets, int32_t n)
{
    if (n < 0 || (n > 0 && octets == nullptr))
        return false;
    try {
        uint8_t taille[4];
        for (int i = 0; i < 4; ++i)
            taille[i] = static_cast<uint8_t>(static_cast<uint32_t>(n) >> (8 * i));
        if (flux.Write(taille, 4) != 4)
            return false;
        return n == 0 || flux.Write(octets, n) == n;
    } catch (const Exception&) {
        return false;
    }
}

int64_t TQxStream::Lire(TStream& flux, void* tampon, int32_t n, bool& complet)
{
    complet = false;
    try {
        uint8_t taille[4];
        if (flux.Read(taille, 4) != 4)
            return -1;
        uint32_t c = 0;
        for (int i = 3; i >= 0; --i)
            c = (c << 8) | taille[i];
        if (n < 0 || (n > 0 && tampon == nullptr))
            n = 0;
        uint32_t aLire = std::min(c, static_cast<uint32_t>(n));
        int32_t lus = aLire > 0 ? flux.Read(tampon, static_cast<int32_t>(aLire)) : 0;
        complet = lus == static_cast<int32_t>(aLire);
        // The rest of a larger block is skipped, never past the end of the stream.
        if (complet && c > aLire) {
            int64_t reste = std::min<int64_t>(static_cast<int64_t>(c - aLire), flux.Restant());
            flux.Seek(reste, TSeekOrigin::soCurrent);
        }
        return c;
    } catch (const Exception&) {
        complet = false;
        return -1;
    }
}

bool TQxStream::LireBloc(TStream& flux, void* tampon, int32_t n)
{
    bool complet = false;
    const int64_t c = Lire(flux, tampon, n, complet);
    return complet && c == n;
}

bool TQxStream::LireBlocAuMoins(TStream& flux, void* tampon, int32_t n)
{
    bool complet = false;
    const int64_t c = Lire(flux, tampon, n, complet);
    return complet && n >= 0 && c >= n;
}

int64_t TQxStream::TailleBlocSuivant(TStream& flux)
{
    const int64_t position = flux.Position();
    uint8_t compte[4];
    int64_t taille = -1;
    try {
        if (flux.Read(compte, 4) == 4) {
            uint32_t c = 0;
            for (int i = 3; i >= 0; --i)
                c = (c << 8) | compte[i];
            taille = c;
        }
    } catch (const Exception&) {
        taille = -1;
    }
    flux.SetPosition(position);
    return taille;
}
