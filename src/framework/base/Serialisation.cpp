/*
 * Turns objects and simple values into a flat run of bytes and back. EcrireObjet puts down a class
 * name, a format name or NIL, then the fields; LireObjet takes them in the same order, finds the
 * class by its name and lets the new object or the format read the fields. Numbers pass through
 * EcrireEntierLE and LireEntierLE down to EcrireOctets and LireOctets, where ErreursStrictes
 * decides whether a short transfer raises or is only reported. Nothing in the stream marks a
 * value's type, so reads must repeat the order of the writes.
 */
#include "framework/base/Serialisation.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "framework/base/NomsDeClasse.h"
#include "framework/base/Dictionnaire.h"
#include "framework/base/RamasseMiettes.h"
#include "framework/base/Streams.h"
#include "framework/base/TextesFlux.h"

namespace {

// Stands for a null object in the class name's place and for "no format" in the format's place. A
// class registered under this name could not be read back, since LireObjet would return null for
// it.
const std::string Nil = "NIL";

// Objects nested deeper than this in a stream are refused rather than read by deep recursion.
constexpr int32_t ProfondeurMaximale = 256;

} // namespace

void LeverTranstypageIncorrect()
{
    throw EInvalidCast(TraduireCle("TranstypageIncorrect"));
}

// TCustomSerializable

void TCustomSerializable::Ecrire(IFormatter& /*formatter*/, TClassRef /*format*/)
{
}

// The defaults transfer no fields, so a class that overrides neither is stored as its two names
// alone. A class that overrides Ecrire needs a Lire that consumes exactly the same values, or
// everything after it in the stream is misread.
void TCustomSerializable::Lire(IFormatter& /*formatter*/, TClassRef /*format*/)
{
}

void* TCustomSerializable::ObtenirInterface(const TGUID& iid)
{
    // ISerializable is a second base, so its address differs from that of the object. The cast
    // must come before the conversion to void*, which would otherwise carry the wrong pointer.
    if (iid == ISerializable::IID)
        return static_cast<ISerializable*>(this);
    return TObjetInterfacable::ObtenirInterface(iid);
}

void* TCustomFormatSerialisation::ObtenirInterface(const TGUID& iid)
{
    // Here the class itself is the interface, so its own pointer is the answer and no cast to
    // another base is needed.
    if (iid == IID)
        return this;
    return TObjetInterfacable::ObtenirInterface(iid);
}

// TCustomFormatter

TCustomFormatter::TCustomFormatter(TStream* flux)
    : FPossedeFlux(flux == nullptr), FFlux(flux != nullptr ? flux : new TMemoryStream())
{
}

TCustomFormatter::~TCustomFormatter()
{
    // Only the memory stream made by the constructor is freed; a stream passed in stays with the
    // caller and must outlive the formatter.
    if (FPossedeFlux)
        delete FFlux;
}

void* TCustomFormatter::ObtenirInterface(const TGUID& iid)
{
    if (iid == IFormatter::IID)
        return static_cast<IFormatter*>(this);
    return TObjetInterfacable::ObtenirInterface(iid);
}

int32_t TCustomFormatter::GetPosition()
{
    return static_cast<int32_t>(FFlux->Position());
}

void TCustomFormatter::SetPosition(int32_t position)
{
    FFlux->SetPosition(position);
}

void TCustomFormatter::EcrireObjet(TObject* objet, TClassRef format)
{
    if (objet == nullptr) {
        EcrireChaine(Nil);
        return;
    }
    ISerializable* serialisable = InterrogerObjet<ISerializable>(objet);
    if (serialisable == nullptr)
        return;
    EcrireChaine(objet->ClassName());
    if (format != nullptr) {
        // The instance serves only to reach the format's virtual methods and is freed on leaving
        // this block, so a format cannot keep state from one object to the next in its own fields.
        std::unique_ptr<TObject> instance(format->NewInstance());
        auto* f = dynamic_cast<TCustomFormatSerialisation*>(instance.get());
        if (f == nullptr)
            throw EInvalidCast(TexteClasseIllisible(format->ClassName()));
        EcrireChaine(format->ClassName());
        f->Ecrire(*objet, *this);
    } else {
        // The format name is written even when there is none, because LireObjet expects two
        // strings before the fields.
        EcrireChaine(Nil);
        serialisable->Ecrire(*this, nullptr);
    }
}

namespace {

// Counts the nesting of objects being read for the life of the guard.
thread_local int32_t Profondeur = 0;

// Must be a local of each LireObjet call: nested objects come back through LireObjet and so add
// one level each. With a limit of 256, the 257th nested call raises.
struct TGardeProfondeur {
    TGardeProfondeur()
    {
        // The test precedes the increment because a constructor that throws gets no destructor
        // call; counting first would leave Profondeur one too high on this thread for good.
        if (Profondeur >= ProfondeurMaximale)
            throw EReadError(TexteImbricationTropProfonde());
        ++Profondeur;
    }
    ~TGardeProfondeur() { --Profondeur; }
};

} // namespace

TObject* TCustomFormatter::LireObjet(TClassRef /*format*/)
{
    TGardeProfondeur garde;
    std::string nomClasse;
    if (LireChaine(nomClasse) < 0)
        throw EReadError(TexteErreurLectureFlux());
    if (nomClasse == Nil)
        return nullptr;
    TClassRef classe = TGestionnaireNomsDeClasse::Classe(nomClasse);
    // The name comes from the stream, so both an unknown class and one that cannot be instantiated
    // are refused before NewInstance is called.
    if (classe == nullptr || !classe->Instanciable())
        throw EInvalidCast(TexteClasseIllisible(nomClasse));
    std::string nomFormat;
    if (LireChaine(nomFormat) < 0)
        throw EReadError(TexteErreurLectureFlux());
    if (nomFormat != Nil) {
        TClassRef format = TGestionnaireNomsDeClasse::Classe(nomFormat);
        // An unregistered format gives a null instance, which the cast below turns into the same
        // EInvalidCast as a class that is not a format.
        std::unique_ptr<TObject> instance(format != nullptr ? format->NewInstance() : nullptr);
        auto* f = dynamic_cast<TCustomFormatSerialisation*>(instance.get());
        if (f == nullptr)
            throw EInvalidCast(TexteClasseIllisible(nomFormat));
        // The format creates the object and reads its fields itself, so none of the steps below
        // apply to it.
        return f->Creer(classe, *this);
    }
    // Held by a unique_ptr until the end, so an object left half read by an exception in Lire is
    // freed and never reaches the caller.
    std::unique_ptr<TObject> objet(classe->NewInstance());
    // The object read belongs to the reader, even when its class hands new objects to the collector.
    if (ITemporaire* temporaire = InterrogerObjet<ITemporaire>(objet.get()))
        temporaire->RetirerDuRamasseMiettes();
    ISerializable* serialisable = InterrogerObjet<ISerializable>(objet.get());
    if (serialisable == nullptr)
        throw EInvalidCast(TexteClasseIllisible(nomClasse));
    serialisable->Lire(*this, nullptr);
    return objet.release();
}

// TBinaryFormatter

int64_t TBinaryFormatter::Restant()
{
    return Flux().Restant();
}

int32_t TBinaryFormatter::EcrireOctets(const void* buffer, int32_t count)
{
    // A null or negative count leaves both the buffer and the stream untouched, and is no error
    // even in strict mode.
    if (count <= 0)
        return 0;
    int32_t n = Flux().Write(buffer, count);
    if (n != count && ErreursStrictes)
        throw EWriteError(TexteErreurEcritureFlux());
    return n;
}

int32_t TBinaryFormatter::LireOctets(void* buffer, int32_t count)
{
    if (count <= 0)
        return 0;
    int32_t n = Flux().Read(buffer, count);
    // Outside strict mode the short count is the only sign of a truncated stream, so callers
    // compare it with the size they asked for.
    if (n != count && ErreursStrictes)
        throw EReadError(TexteErreurLectureFlux());
    return n;
}

int32_t TBinaryFormatter::EcrireEntierLE(uint64_t valeur, int32_t n)
{
    // Room for eight bytes, hence n may not exceed 8. The lowest byte goes first whatever the
    // machine's own order: 0x01020304 with n = 4 is stored as 04 03 02 01.
    uint8_t octets[8];
    for (int32_t i = 0; i < n; ++i)
        octets[i] = static_cast<uint8_t>(valeur >> (8 * i));
    return EcrireOctets(octets, n);
}

bool TBinaryFormatter::LireEntierLE(uint64_t& valeur, int32_t n)
{
    uint8_t octets[8];
    // The value is assembled in a local and assigned last, so a short read leaves the caller's
    // variable as it was.
    if (LireOctets(octets, n) != n)
        return false;
    uint64_t v = 0;
    for (int32_t i = 0; i < n; ++i)
        v |= static_cast<uint64_t>(octets[i]) << (8 * i);
    valeur = v;
    return true;
}

int32_t TBinaryFormatter::EcrireBloc(const void* buffer, int32_t count)
{
    return EcrireOctets(buffer, count);
}

int32_t TBinaryFormatter::LireBloc(void* buffer, int32_t count)
{
    return LireOctets(buffer, count);
}

// Defines the write and read of one integer type, with its width taken from sizeof. Signed values
// survive the trip through uint64_t: for int32_t, -2 is widened to FFFFFFFFFFFFFFFE, its low four
// bytes FE FF FF FF are stored, and the 0xFFFFFFFE read back is cast to -2 again. The read returns
// 0 rather than a partial count when bytes are missing.
#define VOK_PAIRE_SCALAIRE(Nom, Type)                                                                                  \
    int32_t TBinaryFormatter::Ecrire##Nom(Type valeur)                                                                 \
    {                                                                                                                  \
        return EcrireEntierLE(static_cast<uint64_t>(valeur), static_cast<int32_t>(sizeof(Type)));                      \
    }                                                                                                                  \
    int32_t TBinaryFormatter::Lire##Nom(Type& valeur)                                                                  \
    {                                                                                                                  \
        uint64_t v = 0;                                                                                                \
        if (!LireEntierLE(v, static_cast<int32_t>(sizeof(Type))))                                                      \
            return 0;                                                                                                  \
        valeur = static_cast<Type>(v);                                                                                 \
        return static_cast<int32_t>(sizeof(Type));                                                                     \
    }

VOK_PAIRE_SCALAIRE(OctetA, uint8_t)
VOK_PAIRE_SCALAIRE(OctetB, int8_t)
VOK_PAIRE_SCALAIRE(OctetC, char)
VOK_PAIRE_SCALAIRE(MotA, uint16_t)
VOK_PAIRE_SCALAIRE(MotB, int16_t)
VOK_PAIRE_SCALAIRE(Entier, int32_t)
VOK_PAIRE_SCALAIRE(Cardinal, uint32_t)
VOK_PAIRE_SCALAIRE(Int64, int64_t)

#undef VOK_PAIRE_SCALAIRE

int32_t TBinaryFormatter::EcrireBooleen(bool valeur)
{
    return EcrireEntierLE(valeur ? 1 : 0, 1);
}

int32_t TBinaryFormatter::LireBooleen(bool& valeur)
{
    uint64_t v = 0;
    if (!LireEntierLE(v, 1))
        return 0;
    // Any non-zero byte counts as true, though the writer stores only 0 or 1.
    valeur = v != 0;
    return 1;
}

int32_t TBinaryFormatter::EcrireDouble(double valeur)
{
    uint64_t bits = 0;
    // Copies the bit pattern, not the number, so NaN and -0.0 are kept too. 1.0 is
    // 0x3FF0000000000000 and is stored as six zero bytes, then F0 3F.
    std::memcpy(&bits, &valeur, sizeof bits);
    return EcrireEntierLE(bits, 8);
}

int32_t TBinaryFormatter::LireDouble(double& valeur)
{
    uint64_t bits = 0;
    if (!LireEntierLE(bits, 8))
        return 0;
    std::memcpy(&valeur, &bits, sizeof bits);
    return 8;
}

int32_t TBinaryFormatter::EcrireExtended(double valeur)
{
    auto octets = DoubleVersExtended(valeur);
    return EcrireOctets(octets.data(), 10);
}

int32_t TBinaryFormatter::LireExtended(double& valeur)
{
    std::array<uint8_t, 10> octets{};
    int32_t n = LireOctets(octets.data(), 10);
    // The conversion needs all ten bytes; with fewer, the value stays unchanged and the short
    // count is returned.
    if (n == 10)
        valeur = ExtendedVersDouble(octets);
    return n;
}

int32_t TBinaryFormatter::EcrireChaine(const std::string& valeur)
{
    // The length is stored as a signed 32-bit number, so a longer text is refused in either mode
    // before anything is written.
    if (valeur.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        throw EWriteError(TexteErreurEcritureFlux());
    const auto longueur = static_cast<int32_t>(valeur.size());
    int32_t n = EcrireEntier(longueur);
    // -1 means that the length itself could not be written. Otherwise the result counts the text's
    // bytes without the four of the length: "abc" takes 7 bytes in the stream and returns 3.
    if (n < 4)
        return -1;
    if (longueur == 0)
        return 0;
    return EcrireOctets(valeur.data(), longueur);
}

int32_t TBinaryFormatter::LireChaine(std::string& valeur)
{
    int32_t longueur = 0;
    if (LireEntier(longueur) < 4)
        return -1;
    // A negative length is read as an empty string, not as an error.
    if (longueur <= 0) {
        valeur.clear();
        return 0;
    }
    // Never trust the stored length: take at most what the stream still holds.
    int64_t disponible = Restant();
    std::string texte(static_cast<size_t>(std::min<int64_t>(longueur, disponible)), '\0');
    // Reads from the stream directly, not through LireOctets, so strict mode cannot raise before
    // the text received has been stored in valeur.
    int32_t n = texte.empty() ? 0 : Flux().Read(texte.data(), static_cast<int32_t>(texte.size()));
    texte.resize(static_cast<size_t>(n));
    valeur = std::move(texte);
    // Compared with the stored length, not the reduced one. With a length of 10 and 6 bytes left,
    // valeur gets those 6 bytes; the call then returns 6, or raises in strict mode.
    if (n != longueur && ErreursStrictes)
        throw EReadError(TexteErreurLectureFlux());
    return n;
}

int32_t TBinaryFormatter::EcrireChaineLarge(const std::u16string& valeur)
{
    // Half the usual limit, because each unit takes two bytes and the byte count must also fit an
    // int32_t.
    if (valeur.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max() / 2))
        throw EWriteError(TexteErreurEcritureFlux());
    // The length counts UTF-16 units while the result counts bytes: u"ab" stores the length 2,
    // then 61 00 62 00, and returns 4.
    const auto longueur = static_cast<int32_t>(valeur.size());
    if (EcrireEntier(longueur) < 4)
        return -1;
    std::vector<uint8_t> octets;
    octets.reserve(valeur.size() * 2);
    for (char16_t c : valeur) {
        octets.push_back(static_cast<uint8_t>(c & 0xFF));
        octets.push_back(static_cast<uint8_t>(c >> 8));
    }
    return longueur == 0 ? 0 : EcrireOctets(octets.data(), static_cast<int32_t>(octets.size()));
}

int32_t TBinaryFormatter::LireChaineLarge(std::u16string& valeur)
{
    int32_t longueur = 0;
    if (LireEntier(longueur) < 4)
        return -1;
    if (longueur <= 0) {
        valeur.clear();
        return 0;
    }
    // Halved to compare units with units; an odd last byte in the stream is not asked for.
    int64_t disponible = Restant() / 2;
    std::vector<uint8_t> octets(static_cast<size_t>(std::min<int64_t>(longueur, disponible)) * 2);
    int32_t n = octets.empty() ? 0 : Flux().Read(octets.data(), static_cast<int32_t>(octets.size()));
    // Built from the bytes received, not from the stored length; half a unit at the end is dropped
    // by the division.
    std::u16string texte(static_cast<size_t>(n / 2), u'\0');
    for (size_t i = 0; i < texte.size(); ++i)
        texte[i] = static_cast<char16_t>(octets[2 * i] | (octets[2 * i + 1] << 8));
    valeur = std::move(texte);
    if (n != 2 * static_cast<int64_t>(longueur) && ErreursStrictes)
        throw EReadError(TexteErreurLectureFlux());
    return n;
}

int64_t TBinaryFormatter::EcrireFlux(TStream& source)
{
    int64_t taille = source.Size();
    // An empty source writes nothing at all, as this class stores no size for streams.
    if (taille <= 0)
        return taille;
    // The whole source is copied whatever its position was on entry, and that position is not
    // restored.
    source.SetPosition(0);
    try {
        Flux().CopyFrom(source, taille);
    } catch (const EStreamError&) {
        // A failed copy raises in both modes; strict mode only changes the exception into the
        // formatter's own write error.
        if (ErreursStrictes)
            throw EWriteError(TexteErreurEcritureFlux());
        throw;
    }
    return taille;
}

int64_t TBinaryFormatter::LireFlux(TStream& destination)
{
    int64_t taille = Flux().Size();
    if (taille <= 0)
        return 0;
    // With no stored size to go by, this takes the formatter's entire stream from its start, not
    // from the current position. It therefore gives back what EcrireFlux wrote only when nothing
    // else is in that stream.
    Flux().SetPosition(0);
    destination.CopyFrom(Flux(), taille);
    return taille;
}

// TBinaryFormatterWithSize

int32_t TBinaryFormatterWithSize::EcrireBloc(const void* buffer, int32_t count)
{
    if (EcrireEntier(count) < 4) {
        if (ErreursStrictes)
            throw EWriteError(TexteErreurEcritureFlux());
        return -1;
    }
    return EcrireOctets(buffer, count);
}

int32_t TBinaryFormatterWithSize::LireBloc(void* buffer, int32_t count)
{
    int32_t taille = -1;
    // Since taille starts at -1, a size that could not be read and a negative stored size end in
    // the same failure.
    if (LireEntier(taille) < 4 || taille < 0) {
        if (ErreursStrictes)
            throw EReadError(TexteErreurLectureFlux());
        return -1;
    }
    if (taille == count)
        return LireOctets(buffer, count);
    // The caller's buffer holds count bytes, so a larger stored block is cut to fit. A stored size
    // of 3 with a count of 8 reads 3 bytes and leaves the other 5 of the buffer alone.
    const int32_t aLire = std::max(0, std::min(count, taille));
    const int32_t lus = aLire == 0 ? 0 : Flux().Read(buffer, aLire);
    bool complet = lus == aLire;
    // The position must end after the whole block, or the next read would start inside it. For a
    // stored size of 10 and a count of 4, four bytes are read and six skipped.
    if (complet && taille > count) {
        // Skip the rest of the stored block, but never past the end of the stream.
        int64_t aSauter = static_cast<int64_t>(taille) - std::max(count, 0);
        if (aSauter > Restant()) {
            Flux().Seek(0, TSeekOrigin::soEnd);
            complet = false;
        } else {
            Flux().Seek(aSauter, TSeekOrigin::soCurrent);
        }
    }
    if (ErreursStrictes)
        throw EReadError(TexteErreurLectureFlux());
    // The stored size can exceed count: 10 is returned in the case above although only 4 bytes
    // reached the buffer. A caller must not take the result as the number of bytes filled in.
    return complet ? taille : lus;
}

int32_t TBinaryFormatterWithSize::EcrireChaine(const std::string& valeur)
{
    // The inherited form already starts with the length, so no second size is added and strings
    // are laid out alike in both formatters.
    return TBinaryFormatter::EcrireChaine(valeur);
}

int32_t TBinaryFormatterWithSize::LireChaine(std::string& valeur)
{
    return TBinaryFormatter::LireChaine(valeur);
}

int64_t TBinaryFormatterWithSize::EcrireFlux(TStream& source)
{
    int64_t taille = source.Size();
    // The size field holds 32 bits, so a larger source is refused before anything is written.
    if (taille > std::numeric_limits<int32_t>::max())
        throw EWriteError(TexteErreurEcritureFlux());
    if (EcrireEntier(static_cast<int32_t>(taille)) < 4) {
        if (ErreursStrictes)
            throw EWriteError(TexteErreurEcritureFlux());
        return -1;
    }
    // An empty stream is still stored, as a size of 0, so that LireFlux finds its place.
    if (taille > 0) {
        source.SetPosition(0);
        Flux().CopyFrom(source, taille);
    }
    return taille;
}

int64_t TBinaryFormatterWithSize::LireFlux(TStream& destination)
{
    int32_t taille = -1;
    if (LireEntier(taille) < 4)
        return -1;
    // Checked before copying and raised in either mode, so a size larger than what the stream
    // still holds leaves the destination untouched.
    if (taille < 0 || taille > Restant())
        throw EReadError(TexteErreurLectureFlux());
    // Copies from just after the size, so several streams may follow one another, unlike in the
    // base class.
    if (taille > 0)
        destination.CopyFrom(Flux(), taille);
    return taille;
}

// Extended reals: sign and 15-bit exponent (bias 16383) in the top two bytes, then a 64-bit
// mantissa whose top bit is the explicit integer bit.

std::array<uint8_t, 10> DoubleVersExtended(double valeur)
{
    // Splits the double into sign, 11-bit exponent and 52-bit fraction. No rounding occurs, as the
    // wider format holds more of both. 1.0 has exponent 1023 and fraction 0; it becomes exponent
    // 16383 (0x3FFF) and mantissa 2^63, stored as seven zero bytes, then 80 FF 3F.
    uint64_t bits = 0;
    std::memcpy(&bits, &valeur, sizeof bits);
    const bool negatif = (bits >> 63) != 0;
    const int32_t exposant = static_cast<int32_t>((bits >> 52) & 0x7FF);
    uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    uint16_t exposantX = 0;
    uint64_t mantisse = 0;
    if (exposant == 0x7FF) {
        // Infinity and NaN keep the all-ones exponent; a zero fraction still means infinity after
        // the shift.
        exposantX = 0x7FFF;
        mantisse = (uint64_t{1} << 63) | (fraction << 11);
    } else if (exposant == 0) {
        // For a zero, both fields stay 0 and only the sign is added below, so -0.0 keeps its sign.
        if (fraction != 0) {
            // Subnormal double: normal in the wider format.
            int32_t e = 1 - 1023;
            // Shifts until the leading one reaches bit 52, lowering the exponent each time. The
            // smallest double has fraction 1: 52 shifts bring e from -1022 to -1074, stored as
            // 15309. The loop ends because the fraction is not zero here.
            while ((fraction & (uint64_t{1} << 52)) == 0) {
                fraction <<= 1;
                --e;
            }
            exposantX = static_cast<uint16_t>(e + 16383);
            mantisse = fraction << 11;
        }
    } else {
        exposantX = static_cast<uint16_t>(exposant - 1023 + 16383);
        // The shift by 11 moves the fraction from bits 0-51 to bits 11-62, just under the integer
        // bit, which a double leaves implied and this format stores.
        mantisse = (uint64_t{1} << 63) | (fraction << 11);
    }
    if (negatif)
        exposantX |= 0x8000;
    std::array<uint8_t, 10> octets{};
    for (int i = 0; i < 8; ++i)
        octets[static_cast<size_t>(i)] = static_cast<uint8_t>(mantisse >> (8 * i));
    octets[8] = static_cast<uint8_t>(exposantX & 0xFF);
    octets[9] = static_cast<uint8_t>(exposantX >> 8);
    return octets;
}

double ExtendedVersDouble(const std::array<uint8_t, 10>& octets)
{
    uint64_t mantisse = 0;
    for (int i = 0; i < 8; ++i)
        mantisse |= static_cast<uint64_t>(octets[static_cast<size_t>(i)]) << (8 * i);
    const uint16_t haut = static_cast<uint16_t>(octets[8] | (octets[9] << 8));
    const bool negatif = (haut & 0x8000) != 0;
    const int32_t exposant = haut & 0x7FFF;
    double resultat;
    if (exposant == 0x7FFF) {
        // The shift drops the explicit integer bit, so only the fraction tells infinity from NaN.
        resultat = (mantisse << 1) == 0 ? std::numeric_limits<double>::infinity()
                                        : std::numeric_limits<double>::quiet_NaN();
    } else if (mantisse == 0) {
        resultat = 0.0;
    } else {
        // mantisse * 2^(exposant - 16383 - 63); exponent 0 is the denormal form (exponent 1 - bias).
        const int32_t e = (exposant == 0 ? 1 : exposant) - 16383 - 63;
        // A mantissa below 2^64 scaled by 2^-2000 is already far under the smallest double, so the
        // floor on e changes no result. For 1.0, e is -63 and 2^63 * 2^-63 gives 1 again; values
        // too large for a double become infinite.
        resultat = std::ldexp(static_cast<double>(mantisse), std::max(e, -2000));
    }
    // The sign is applied last, which also turns a stored negative zero back into -0.0.
    return negatif ? -resultat : resultat;
}
