/*
 * Turns print columns into fixed 64-byte records and moves a counted run of them through a stream.
 * Writing sends a four-byte count, then one block a column; reading takes them back in the same
 * order and hands each column to a callback. Both directions spell out the layout by hand, so a
 * field changed in one must change in the other.
 */
#include "settings/ColonnesImpressionPreferences.h"

#include "framework/base/Octets.h"
#include "framework/base/Serialisation.h"
#include "framework/base/Streams.h"

#include <algorithm>

std::array<uint8_t, TailleColonneImpressionPreferences> OctetsColonneImpressionPreferences(
    const TColonneImpressionPreferences& c)
{
    // The fields fill the record exactly: 31 bytes of name with its length, 1 of state, 21 of
    // title, 3 spare, then 4 and 4 make 64.
    std::vector<uint8_t> v;
    octets::ByteWriter w(v);
    w.ShortString(c.Nom, 30);
    w.U8(c.Etat);
    w.ShortString(c.Titre, 20);
    w.Zeros(3);
    w.U32(c.Ordre);
    w.U32(c.Largeur);
    std::array<uint8_t, TailleColonneImpressionPreferences> o{};
    std::copy_n(v.begin(), std::min(v.size(), o.size()), o.begin());
    return o;
}

bool EcrireColonnesImpressionPreferences(TBinaryFormatterWithSize& flux,
                                         const std::vector<TColonneImpressionPreferences>& colonnes)
{
    uint8_t compte[4];
    octets::PutU32(compte, uint32_t(colonnes.size()));
    if (flux.EcrireBloc(compte, 4) != 4)
        return false;
    for (const TColonneImpressionPreferences& c : colonnes) {
        const auto o = OctetsColonneImpressionPreferences(c);
        if (flux.EcrireBloc(o.data(), int32_t(o.size())) != int32_t(o.size()))
            return false;
    }
    return true;
}

bool LireColonnesImpressionPreferences(TBinaryFormatterWithSize& flux,
                                       const std::function<void(const TColonneImpressionPreferences&)>& lue)
{
    uint8_t compte[4];
    if (flux.LireBloc(compte, 4) != 4)
        return false;
    const uint32_t nombre = octets::GetU32(compte);
    // Each record takes its length and 64 bytes: a count the stream cannot hold is not read.
    const int64_t reste = flux.Flux().Size() - flux.Flux().Position();
    // The product is taken in 64 bits, so a huge count cannot wrap and pass the test.
    if (int64_t(nombre) * int64_t(4 + TailleColonneImpressionPreferences) > reste)
        return false;
    for (uint32_t i = 0; i < nombre; ++i) {
        std::array<uint8_t, TailleColonneImpressionPreferences> o{};
        if (flux.LireBloc(o.data(), int32_t(o.size())) != int32_t(o.size()))
            return false;
        octets::ByteReader r(o);
        TColonneImpressionPreferences c;
        r.ShortString(c.Nom, 30);
        r.U8(c.Etat);
        // Passes over the title (a length byte and 20 characters) and the spare bytes, so the
        // order is read at byte 56.
        r.Skip(21 + 3);
        r.U32(c.Ordre);
        lue(c);
    }
    return true;
}
