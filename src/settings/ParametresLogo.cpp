/*
 * Translates the heading settings between their struct and the fixed byte image held in a base's
 * record, and computes the size limits of a logo. The reader and the writer walk the same fields
 * in the same order, so a change to one needs the same change in the other. The functions for the
 * current base decode or encode the whole image at each call.
 */
#include "settings/ParametresLogo.h"

#include "framework/base/Octets.h"
#include "settings/InfosBase.h"

#include <cmath>
#include <vector>

namespace parametres_logo {

// The alignment follows 22 free bytes after the styles.
constexpr size_t PositionAlignement = 420;

// Writes to the record it is given, not to the current base, since a reset can concern another
// slot.
void Defauts(TypeInfosBase& infos)
{
    EcrireParametresLogo(TParametresLogo{}, infos.ParametresLogo);
}

} // namespace parametres_logo

// The two sizes come from separate headers; they must agree for the record's array to convert to
// the fixed-extent spans below.
static_assert(TailleImageParametresLogo == size_t(TailleParametresLogo));

TParametresLogo LireParametresLogo(std::span<const uint8_t, TailleImageParametresLogo> image)
{
    using namespace parametres_logo;
    TParametresLogo p;
    octets::ByteReader in(image);
    int32_t entier = 0;
    bool b = false;
    in.Bool(p.AfficherLogo);
    in.Skip(3);
    in.I32(entier), p.LargeurLogo = entier;
    in.I32(entier), p.HauteurLogo = entier;
    in.Bool(p.AfficherTexte);
    in.Bool(p.GarderProportions);
    in.Bool(p.TexteADroite);
    in.Bool(p.AfficherCadre);
    for (std::string& ligne : p.LignesTexte)
        in.ShortString(ligne, LongueurLigneEntete);
    for (size_t i = 0; i < p.LignesVisibles.size(); ++i)
        in.Bool(b), p.LignesVisibles[i] = b;
    in.ShortString(p.Police1, LongueurLigneEntete);
    in.ShortString(p.Police2, LongueurLigneEntete);
    for (int16_t& t : p.TaillesLignes)
        in.I16(t);
    for (int16_t& s : p.StylesLignes)
        in.I16(s);
    // The fields so far end at 398, so this skips 22 bytes. The subtraction is unsigned: fields
    // reaching past 420 would make it wrap.
    in.Skip(PositionAlignement - in.Position());
    in.U8(p.AlignementTexte);
    return p;
}

void EcrireParametresLogo(const TParametresLogo& p, std::span<uint8_t, TailleImageParametresLogo> image)
{
    using namespace parametres_logo;
    std::vector<uint8_t> flux;
    flux.reserve(TailleImageParametresLogo);
    octets::ByteWriter w(flux);
    w.Bool(p.AfficherLogo);
    w.Zeros(3);
    w.I32(p.LargeurLogo);
    w.I32(p.HauteurLogo);
    w.Bool(p.AfficherTexte);
    w.Bool(p.GarderProportions);
    w.Bool(p.TexteADroite);
    w.Bool(p.AfficherCadre);
    for (const std::string& ligne : p.LignesTexte)
        w.ShortString(ligne, LongueurLigneEntete);
    for (bool visible : p.LignesVisibles)
        w.Bool(visible);
    w.ShortString(p.Police1, LongueurLigneEntete);
    w.ShortString(p.Police2, LongueurLigneEntete);
    for (int16_t t : p.TaillesLignes)
        w.I16(t);
    for (int16_t s : p.StylesLignes)
        w.I16(s);
    w.Zeros(PositionAlignement - flux.size());
    w.U8(p.AlignementTexte);
    // Fills the 3 bytes after the alignment, so that the copy covers the whole image and leaves no
    // old bytes in it.
    w.Zeros(TailleImageParametresLogo - flux.size());
    std::copy(flux.begin(), flux.end(), image.begin());
}

TParametresLogo ParametresLogoCourants()
{
    // The result is a decoded copy; changes to it reach the record only through
    // FixerParametresLogoCourants.
    return LireParametresLogo(InfosBase(NumeroBaseCouranteDemande).ParametresLogo);
}

void FixerParametresLogoCourants(const TParametresLogo& parametres)
{
    EcrireParametresLogo(parametres, InfosBase(NumeroBaseCouranteDemande).ParametresLogo);
}

void InitialiserParametresLogo()
{
    parametres_logo::Defauts(InfosBase(NumeroBaseCouranteDemande));
}

bool LimitesLogo(int32_t largeurImage, int32_t hauteurImage, bool garderProportions, TLimitesLogo& limites)
{
    if (largeurImage <= 0 || hauteurImage <= 0)
        return false;
    if (!garderProportions) {
        limites = TLimitesLogo{};
        return true;
    }
    const double r = double(largeurImage) / hauteurImage;
    const double s = double(hauteurImage) / largeurImage;
    TLimitesLogo l;
    // Tests whether the picture, scaled to the full height of 84, still fits the width of 252.
    // Truncating first lets a scaled width of 252.9 pass as 252. A 100 by 200 picture gives 42, so
    // its limits run from 28 by 56 to 42 by 84.
    if (std::trunc(r * HauteurEntete) < LargeurEntete + 1) {
        // The height limits the size.
        l.HauteurMax = HauteurEntete;
        l.LargeurMax = int32_t(std::trunc(HauteurEntete * r));
        l.LargeurMin = CoteMinimalLogo;
        l.HauteurMin = int32_t(std::trunc(s * CoteMinimalLogo));
    } else {
        // A 1000 by 200 picture would be 420 wide at full height, so the width limits it: at most
        // 252 by 50, at least 140 by 28.
        l.LargeurMax = LargeurEntete;
        l.HauteurMax = int32_t(std::trunc(LargeurEntete * s));
        l.HauteurMin = CoteMinimalLogo;
        l.LargeurMin = int32_t(std::trunc(r * CoteMinimalLogo));
    }
    limites = l;
    return true;
}

void InscrireParametresLogo()
{
    // Must run before the records are initialised, as only later resets call the registered
    // function.
    InscrireInitialisationInfosBase(parametres_logo::Defauts);
}
