/*
 * Scrambles short texts by exclusive or with a pseudo-random stream, and wraps the result in a
 * comparable, serializable value. Semer sets the generator from a key, Suivant draws 16-bit words
 * from it, and Crypter reseeds for each zone so that the same key gives the same stream. Coder
 * builds 16 bytes whose first four stay in clear and key the other twelve, which is why Decoder
 * takes no key. The generator's state is shared by the whole process, so nothing else may seed or
 * draw between a seeding and the draws that rely on it.
 */
#include "framework/files/Codage.h"
#include "framework/base/Crochets.h"
#include "framework/base/InscriptionsFramework.h"

#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Format.h"
#include "framework/base/Dictionnaire.h"
#include "framework/base/Exception.h"
#include "framework/base/NomsDeClasse.h"
#include "platform/Installation.h"
#include "platform/LectureBornee.h"
#include "framework/base/Streams.h"
#include "framework/base/TextesFlux.h"

#include <unicode/ucol.h>

#include <array>
#include <functional>
#include <cmath>
#include <cstring>
#include <fstream>

namespace {

// Fixed values of the scrambler: coded forms made with other values cannot be read.
constexpr uint16_t GraineA = 0x6A3D;
constexpr uint16_t GraineB = 0xB7C1;
constexpr uint16_t GraineC = 0x2E94;
constexpr uint16_t GraineD = 0xD05B;
constexpr uint16_t RedemarrageCompteur = 0x2710;

// Once seeded, A, C and K produce the values that fill T, while B, D and K2 choose which slot is
// read next. Seme tells whether a seeding has completed.
struct Etat {
    uint16_t A = 0, B = 0, C = 0, D = 0, K = 0, K2 = 0;
    std::array<uint16_t, TGraineFibonacci::LongueurTable> T{};
    bool Seme = false;
};

// A function-local static is built at first use, so seeding during static initialisation finds a
// constructed state.
Etat& Generateur()
{
    static Etat etat = [] {
        Etat e;
        return e;
    }();
    return etat;
}

// A coded form is 16 bytes; a stream announcing far more is not one of ours.
constexpr uint32_t TailleCodeMaximale = 256;

// The unit's start-up seeds the generator with the empty text.
const bool SemeAuDemarrage = (TGraineFibonacci::Semer(""), true);

} // namespace

// With x = 1, y = 2 and k = 0, the sum 0x0003 is swapped to r = 0x0300, leaving x = 2, y = 0x0300
// and k = 1. The casts keep the arithmetic modulo 65536, on which the sequence depends.
uint16_t TGraineFibonacci::Pas(uint16_t& x, uint16_t& y, uint16_t& k)
{
    uint16_t s = static_cast<uint16_t>(x + y + k);
    uint16_t r = static_cast<uint16_t>((s >> 8) | (s << 8));
    k = static_cast<uint16_t>(k + 1);
    x = y;
    y = r;
    return r;
}

// All words and both counters restart from fixed values, so the sequence depends on the text alone
// and not on earlier draws. The order of the four steps per byte is part of the coded format:
// changing it makes existing codes unreadable.
void TGraineFibonacci::Semer(std::string_view texte)
{
    Etat& e = Generateur();
    e.A = GraineA;
    e.B = GraineB;
    e.C = GraineC;
    e.D = GraineD;
    e.K = 0;
    e.K2 = 1;
    for (unsigned char b : texte) {
        // Each step updates its words and counter first; the assignment then overwrites one word.
        uint16_t r = Pas(e.A, e.C, e.K);
        e.A = static_cast<uint16_t>(r + b);
        r = Pas(e.A, e.D, e.K);
        e.B = static_cast<uint16_t>(b + r);
        r = Pas(e.B, e.C, e.K);
        e.C = static_cast<uint16_t>(b + r);
        r = Pas(e.B, e.D, e.K);
        e.D = static_cast<uint16_t>(b + r);
    }
    for (uint16_t& t : e.T)
        t = Pas(e.A, e.C, e.K);
    e.Seme = true;
}

uint16_t TGraineFibonacci::Suivant()
{
    Etat& e = Generateur();
    if (e.K == RedemarrageCompteur)
        e.K = 0;
    // One stream picks the slot, and the other refills it once its value is taken, so words leave
    // the table in a different order from the one in which they were made.
    uint16_t i = static_cast<uint16_t>(Pas(e.B, e.D, e.K2) % LongueurTable);
    uint16_t r = e.T[i];
    e.T[i] = Pas(e.A, e.C, e.K);
    return r;
}

bool TGraineFibonacci::Seme()
{
    // SemeAuDemarrage is still false before this unit's static initialisation, so a call made that
    // early answers false.
    return SemeAuDemarrage && Generateur().Seme;
}

void TNombreAleatoire::Initialiser(std::string_view texte)
{
    TGraineFibonacci::Semer(texte);
}

uint16_t TNombreAleatoire::Suivant()
{
    return TGraineFibonacci::Suivant();
}

void TZoneEncryption::Crypter(std::string& zone) const
{
    TNombreAleatoire::Initialiser(FCle);
    size_t i = 0;
    // Each word covers two bytes, low half first. A zone of 5 bytes uses three words, the last one
    // for its low half only.
    for (; i + 1 < zone.size(); i += 2) {
        uint16_t v = TNombreAleatoire::Suivant();
        zone[i] = static_cast<char>(static_cast<uint8_t>(zone[i]) ^ (v & 0xFF));
        zone[i + 1] = static_cast<char>(static_cast<uint8_t>(zone[i + 1]) ^ (v >> 8));
    }
    if (i < zone.size())
        zone[i] = static_cast<char>(static_cast<uint8_t>(zone[i]) ^ (TNombreAleatoire::Suivant() & 0xFF));
}

std::string TEncryption::CrypterChaine(std::string_view texte, size_t n)
{
    // A prefix length beyond the text is cut to it, and then nothing is left to scramble.
    // Otherwise the prefix comes out unchanged, so a second call finds the same key and the
    // exclusive or cancels.
    n = std::min(n, texte.size());
    std::string r(texte.substr(0, n));
    std::string reste(texte.substr(n));
    TZoneEncryption(r).Crypter(reste);
    return r + reste;
}

// ---------------------------------------------------------------------------------------------------------------

std::string CleCodageDuTexte(std::string_view texte)
{
    // With no line break, find gives npos and substr takes the whole text. "1234 \r\nnote" gives
    // "1234", while "12345" gives an empty string.
    std::string_view ligne = texte.substr(0, texte.find('\n'));
    while (!ligne.empty() && (ligne.back() == '\r' || ligne.back() == ' '))
        ligne.remove_suffix(1);
    const bool valide =
        ligne.size() == 4 && std::all_of(ligne.begin(), ligne.end(), [](char c) { return c >= '0' && c <= '9'; });
    return valide ? std::string(ligne) : std::string();
}

const std::string& CleCodageParDefaut()
{
    // The result is kept for the life of the process, even when empty: a missing or malformed
    // setting makes each later call throw without reading the file again.
    static const std::string cle = [] {
        const std::optional<std::string> texte =
            LireFichierBorne(DossierDonneesInstallation() / "securite" / "cle-codage.txt", TailleMaxReglageSecurite);
        return texte ? CleCodageDuTexte(*texte) : std::string();
    }();
    if (cle.empty())
        throw Exception(Format(TraduireCle("CodageCleParDefautIntrouvable"), {"securite/cle-codage.txt"}));
    return cle;
}

TCustomCodage::TCustomCodage(std::string_view clair) : FCode(Coder(clair)) {}

std::string TCustomCodage::Clair() const
{
    return Decoder(FCode);
}

void TCustomCodage::SetClair(std::string_view clair)
{
    FCode = Coder(clair);
}

void TCustomCodage::AffecterCode(std::string_view code)
{
    // The bytes are copied into a new string before the old one is replaced, so the argument may
    // be a view into FCode itself.
    if (code != FCode)
        FCode = std::string(code);
}

std::string TCustomCodage::CodeBrutEnTexte(const uint8_t* octets, size_t nombre)
{
    // A count of 0 also gives the empty value, since all_of holds on an empty range.
    if (octets == nullptr || std::all_of(octets, octets + nombre, [](uint8_t o) { return o == 0; }))
        return {};
    return std::string(reinterpret_cast<const char*>(octets), nombre);
}

void TCustomCodage::AffecterCodeBrut(const uint8_t* octets, size_t nombre)
{
    AffecterCode(CodeBrutEnTexte(octets, nombre));
}

std::string TCustomCodage::Coder(std::string_view clair, std::string_view cle)
{
    return Coder(clair, cle, Now());
}

std::string TCustomCodage::Coder(std::string_view clair, std::string_view cle, double instant)
{
    std::string k(cle.empty() ? std::string_view(CleCodageParDefaut()) : cle);
    // A short key is filled with zeros on the right, "7" becoming "7000", because the loop below
    // overwrites four characters.
    if (k.size() < 4)
        k.resize(4, '0');
    // The salt: the key's first four characters scrambled with the four low-order bytes of the moment.
    uint8_t t[8];
    std::memcpy(t, &instant, sizeof t);
    std::string kPrime = k;
    for (int i = 0; i < 4; ++i)
        kPrime[static_cast<size_t>(i)] = static_cast<char>(t[i]); // the double's bytes, least significant first
    // The moment's four bytes act as the key here, and the four scrambled bytes that follow them
    // become the salt.
    std::string sel = TEncryption::CrypterChaine(kPrime + k, 4).substr(4, 4);

    std::string jour = std::to_string(static_cast<int64_t>(std::trunc(instant)));
    std::string aujourdhui = std::to_string(static_cast<int64_t>(std::trunc(Today())));
    std::string p = sel + Utf8VersWindows1252(clair);
    p += '\0';
    p += jour + aujourdhui + jour + jour + jour + aujourdhui;
    // Cuts to 4 salt bytes and 12 of content. For "abc" on day 45000, the content is "abc", the
    // zero byte and "45000450". A text of 12 characters leaves no room for the zero byte, and a
    // longer one is cut.
    p.resize(static_cast<size_t>(TailleCode()) + 4);
    return TEncryption::CrypterChaine(p, 4);
}

std::string TCustomCodage::Decoder(std::string_view code)
{
    if (code.empty())
        return {};
    std::string u = TEncryption::CrypterChaine(code, 4);
    if (u.size() <= 4)
        return {};
    std::string clair = u.substr(4);
    // The zero byte ends the text and the digits after it are filling; without one, all 12 bytes
    // are text.
    size_t zero = clair.find('\0');
    if (zero != std::string::npos)
        clair.resize(zero);
    return Windows1252VersUtf8(clair);
}

int32_t TCustomCodage::Comparer(const TCustomCodage& autre) const
{
    // The codes themselves cannot be compared: the salt varies with the moment of coding, so equal
    // texts may have different codes.
    std::string a = Clair(), b = autre.Clair();
    // The collator is opened once and kept. If it cannot be opened, or a comparison fails, the
    // byte order below decides.
    static UCollator* collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* c = ucol_open("fr_FR", &status);
        return U_FAILURE(status) ? nullptr : c;
    }();
    if (collator != nullptr) {
        UErrorCode status = U_ZERO_ERROR;
        UCollationResult r = ucol_strcollUTF8(collator, a.data(), static_cast<int32_t>(a.size()), b.data(),
                                              static_cast<int32_t>(b.size()), &status);
        if (U_SUCCESS(status))
            return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
    }
    return a < b ? -1 : (a == b ? 0 : 1);
}

int32_t TCustomCodage::Comparer(TObject* autre, void*)
{
    if (auto* codage = dynamic_cast<TCustomCodage*>(autre))
        return Comparer(*codage);
    // std::less gives a total order even for unrelated objects, which the built-in < on pointers
    // does not guarantee.
    std::less<const TObject*> avant;
    return avant(this, autre) ? -1 : (this == autre ? 0 : 1);
}

void* TCustomCodage::ObtenirInterface(const TGUID& iid)
{
    if (iid == IComparable::IID)
        return static_cast<IComparable*>(this);
    return TCustomSerializable::ObtenirInterface(iid);
}

void TCustomCodage::Ecrire(IFormatter& formatter, TClassRef)
{
    formatter.EcrireCardinal(static_cast<uint32_t>(FCode.size()));
    if (!FCode.empty())
        formatter.EcrireBloc(FCode.data(), static_cast<int32_t>(FCode.size()));
}

void TCustomCodage::Lire(IFormatter& formatter, TClassRef)
{
    uint32_t taille = 0;
    // The length is checked before anything is allocated from it.
    if (formatter.LireCardinal(taille) < 4 || taille > TailleCodeMaximale)
        throw EReadError(TexteErreurLectureFlux());
    std::string code(taille, '\0');
    if (taille > 0 && formatter.LireBloc(code.data(), static_cast<int32_t>(taille)) != static_cast<int32_t>(taille))
        throw EReadError(TexteErreurLectureFlux());
    // Assigned only after a complete read, so a failed one leaves the previous value in place.
    FCode = std::move(code);
}

void InscrireClassesCodage()
{
    VOK_UNITE_INSCRITE();
    InscrireClasse<TCustomCodage>();
}
