/*
 * Pins down the binary format of the formatters byte by byte, in both directions, over memory
 * streams. Expected bytes are built by hand with Chaine and operator+, while Ecrit captures what a
 * formatter really writes, so a matching error in writer and reader cannot hide. Objects travel as
 * a class name, a format name and then their fields, which requires their classes to be registered
 * through Inscriptions before anything is read back. The remaining tests feed damaged, oversized
 * or foreign input and fix whether the outcome is a short count, -1 or an exception.
 */
#include "framework/base/Serialisation.h"

#include <cmath>
#include <limits>

#include "framework/base/Erreur.h"
#include "framework/base/NomsDeClasse.h"
#include "framework/base/Streams.h"

// Classes re-created from streams are named by their C++ name: they live at global scope.

// A serialisable with two fields and an optional held object.
class TPointSerie : public TCustomSerializable {
public:
    // Enfant is owned, so it must come from new or be null; deleting it frees the whole chain
    // below.
    ~TPointSerie() override { delete Enfant; }
    // The order of the fields is the stored format and must match Lire. The recursion through
    // Enfant stops at a null pointer, which is written as the lone name "NIL".
    void Ecrire(IFormatter& f, TClassRef format) override
    {
        f.EcrireEntier(X);
        f.EcrireChaine(Nom);
        f.EcrireObjet(Enfant, format);
    }
    void Lire(IFormatter& f, TClassRef format) override
    {
        f.LireEntier(X);
        f.LireChaine(Nom);
        // The typed read throws EInvalidCast when the stream holds another class, so a TAutreSerie
        // can never end up behind this pointer. release() hands the object over to Enfant, whose
        // owner is this point.
        Enfant = LireObjetDe<TPointSerie>(f, format).release();
    }
    int32_t X = 0;
    std::string Nom;
    TPointSerie* Enfant = nullptr;
};

// Another serialisable, never expected where a point is.
class TAutreSerie : public TCustomSerializable {
public:
};

// A format that writes a point as one cardinal only.
class TFormatCompact : public TCustomFormatSerialisation {
public:
    // X alone is stored, so Nom and Enfant do not survive this format. The cast is made on a
    // reference and throws std::bad_cast if the object is no TPointSerie.
    void Ecrire(TObject& objet, IFormatter& f) override { f.EcrireCardinal(static_cast<uint32_t>(dynamic_cast<TPointSerie&>(objet).X)); }
    void Lire(TObject& objet, IFormatter& f) override
    {
        uint32_t x = 0;
        f.LireCardinal(x);
        dynamic_cast<TPointSerie&>(objet).X = static_cast<int32_t>(x);
    }
    TObject* Creer(TClassRef classe, IFormatter& f) override
    {
        // The unique_ptr frees the new object if Lire throws, for instance on a class that is not
        // a point; on success the caller takes ownership.
        std::unique_ptr<TObject> objet(classe->NewInstance());
        Lire(*objet, f);
        return objet.release();
    }
};

namespace {

using Octets = std::vector<uint8_t>;

// Constructed at the start of each test that re-creates objects, so that none depends on another
// having run first. Registering the same class again is harmless, as the latest registration under
// a name is the one found.
struct Inscriptions {
    Inscriptions()
    {
        TGestionnaireNomsDeClasse::Enregistrer(ClassOf<TPointSerie>());
        TGestionnaireNomsDeClasse::Enregistrer(ClassOf<TAutreSerie>());
        TGestionnaireNomsDeClasse::Enregistrer(ClassOf<TFormatCompact>());
    }
};

// Returns the exact bytes produced by the callback. With avecTaille the formatter is the one that
// puts a four-byte size before blocks and streams. The memory stream is declared first so that it
// outlives the formatter pointing to it.
Octets Ecrit(const std::function<void(TBinaryFormatter&)>& ecrire, bool avecTaille = false)
{
    TMemoryStream m;
    std::unique_ptr<TBinaryFormatter> f(avecTaille ? new TBinaryFormatterWithSize(&m) : new TBinaryFormatter(&m));
    ecrire(*f);
    return m.Octets();
}

// Builds a stored string by hand: a four-byte little-endian length, then the bytes without
// terminator. Just the lowest length byte is filled in, so s must stay under 256 bytes.
Octets Chaine(const std::string& s)
{
    Octets o{static_cast<uint8_t>(s.size()), 0, 0, 0};
    o.insert(o.end(), s.begin(), s.end());
    return o;
}

// The left operand is taken by value, so appending to it leaves the caller's bytes as they were.
Octets operator+(Octets a, const Octets& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST(Serialisation, ScalarsAndStringsAreTheirLittleEndianBytes)
{
    struct Cas {
        const char* nom;
        std::function<void(TBinaryFormatter&)> ecrire;
        Octets attendu;
    };
    // The wide string's prefix counts UTF-16 units, not bytes: two units, then four bytes. For the
    // extended value -2.5 = -1.25 * 2^1, the mantissa with its explicit leading bit starts with
    // 0xA0, and the exponent 16383 + 1 = 0x4000 plus the sign bit gives 0xC000, stored as 00 C0.
    const std::vector<Cas> cas = {
        {"AB", [](auto& f) { f.EcrireChaine("AB"); }, {0x02, 0, 0, 0, 0x41, 0x42}},
        {"empty", [](auto& f) { f.EcrireChaine(""); }, {0, 0, 0, 0}},
        {"wide", [](auto& f) { f.EcrireChaineLarge(u"é€"); }, {0x02, 0, 0, 0, 0xE9, 0x00, 0xAC, 0x20}},
        {"bool", [](auto& f) { f.EcrireBooleen(true); }, {0x01}},
        {"bytes", [](auto& f) { f.EcrireOctetA(0xFE); f.EcrireOctetB(-2); f.EcrireOctetC('z'); }, {0xFE, 0xFE, 0x7A}},
        {"words", [](auto& f) { f.EcrireMotA(0x1234); f.EcrireMotB(-2); }, {0x34, 0x12, 0xFE, 0xFF}},
        {"integer", [](auto& f) { f.EcrireEntier(-2); }, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"cardinal", [](auto& f) { f.EcrireCardinal(0x80000001u); }, {0x01, 0, 0, 0x80}},
        {"int64", [](auto& f) { f.EcrireInt64(0x0102030405060708LL); }, {8, 7, 6, 5, 4, 3, 2, 1}},
        {"double", [](auto& f) { f.EcrireDouble(1.5); }, {0, 0, 0, 0, 0, 0, 0xF8, 0x3F}},
        {"float element", [](auto& f) { f.EcrireDouble(static_cast<float>(1.5f)); }, {0, 0, 0, 0, 0, 0, 0xF8, 0x3F}},
        {"extended 1", [](auto& f) { f.EcrireExtended(1.0); }, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
        {"extended -2.5", [](auto& f) { f.EcrireExtended(-2.5); }, {0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0xC0}},
        {"extended 0", [](auto& f) { f.EcrireExtended(0.0); }, Octets(10, 0)},
        {"block", [](auto& f) { f.EcrireBloc("xyz", 3); }, {0x78, 0x79, 0x7A}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Ecrit(c.ecrire), c.attendu) << c.nom;
}

TEST(Serialisation, ReadsHandWrittenBytes)
{
    Octets o = Chaine("AB") + Octets{0xFE, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F} +
               Octets{0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0xC0, 0x01, 0, 0, 0, 0x41, 0x00};
    TMemoryStream m(o);
    TBinaryFormatter f(&m);
    std::string s;
    int32_t i = 0;
    bool b = false;
    double d = 0, x = 0;
    std::u16string w;
    // String reads return the payload bytes without the four-byte prefix: 2 for "AB", and also 2
    // for the single wide character at the end. Scalar reads return their stored size. The calls
    // must follow the order in which o was assembled.
    EXPECT_EQ(f.LireChaine(s), 2);
    EXPECT_EQ(f.LireEntier(i), 4);
    EXPECT_EQ(f.LireBooleen(b), 1);
    EXPECT_EQ(f.LireDouble(d), 8);
    EXPECT_EQ(f.LireExtended(x), 10);
    EXPECT_EQ(f.LireChaineLarge(w), 2);
    EXPECT_EQ(s, "AB");
    EXPECT_EQ(i, -2);
    EXPECT_TRUE(b);
    EXPECT_EQ(d, 1.5);
    EXPECT_EQ(x, -2.5);
    EXPECT_EQ(w, u"A");
    // At the end: nothing read, values untouched.
    EXPECT_EQ(f.LireEntier(i), 0);
    EXPECT_EQ(i, -2);
}

TEST(Serialisation, ExtendedCoversTheEdgesOfDoubles)
{
    // Values at the limits of a double, including subnormal ones such as 1e-310, which the wider
    // exponent range of the extended type holds as ordinary numbers. Each must come back equal,
    // with no rounding on the round trip.
    const double valeurs[] = {std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::infinity(), 1e-310, 123456.789};
    for (double v : valeurs)
        EXPECT_EQ(ExtendedVersDouble(DoubleVersExtended(v)), v) << v;
    // NaN differs from itself, so it cannot go through the equality loop above.
    EXPECT_TRUE(std::isnan(ExtendedVersDouble(DoubleVersExtended(std::nan("")))));
    // Beyond the range of doubles: infinite, or zero.
    EXPECT_EQ(ExtendedVersDouble({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x7F}), std::numeric_limits<double>::infinity());
    // The exponent word 0x0001 stands for 2^-16382, far below the smallest double, 2^-1074.
    EXPECT_EQ(ExtendedVersDouble({0, 0, 0, 0, 0, 0, 0, 0x80, 0x01, 0x00}), 0.0);
}

TEST(Serialisation, LengthsTakenFromTheStreamAreNeverTrusted)
{
    // A string claiming 2 GB with three bytes behind it.
    TMemoryStream m(Octets{0xFF, 0xFF, 0xFF, 0x7F, 0x61, 0x62, 0x63});
    TBinaryFormatter f(&m);
    std::string s = "avant";
    // The read yields what is there and reports 3, the bytes really obtained, instead of the
    // announced 0x7FFFFFFF.
    EXPECT_EQ(f.LireChaine(s), 3);
    EXPECT_EQ(s, "abc");

    TMemoryStream m2(Octets{0xFF, 0xFF, 0xFF, 0x7F, 0x61});
    TBinaryFormatter strict(&m2);
    // With this flag the same kind of shortfall becomes an exception instead of a shorter result.
    strict.ErreursStrictes = true;
    std::u16string w;
    EXPECT_THROW(strict.LireChaineLarge(w), EReadError);

    // Two of the four length bytes are present, so no length is known: the result is -1, distinct
    // from an empty string's 0, and the target keeps its old text.
    TMemoryStream m3(Octets{0x02, 0x00});
    TBinaryFormatter court(&m3);
    s = "inchangé";
    EXPECT_EQ(court.LireChaine(s), -1);
    EXPECT_EQ(s, "inchangé");
}

TEST(Serialisation, FramedBlockReadWithAnotherSize)
{
    Octets bloc = Ecrit([](auto& f) { f.EcrireBloc("abc", 3); }, true);
    ASSERT_EQ(bloc, (Octets{3, 0, 0, 0, 0x61, 0x62, 0x63}));
    // The extra byte after the frame makes a read that runs past its end visible in the position.
    Octets suite = bloc + Octets{0x2A};

    struct Cas {
        int32_t demande;
        int32_t resultat;
        std::string rempli;
    };
    // The stored size decides how far the stream moves, the requested size how much is copied.
    // Asking for 5 fills 3 bytes; asking for 2 copies "ab" and skips the "c", yet still returns 3.
    // The position is 4 + 3 = 7 each time, ready for the next value.
    for (const Cas& c : {Cas{3, 3, "abc"}, Cas{5, 3, "abc"}, Cas{2, 3, "ab"}}) {
        TMemoryStream m(suite);
        TBinaryFormatterWithSize f(&m);
        char tampon[8] = {};
        EXPECT_EQ(f.LireBloc(tampon, c.demande), c.resultat) << c.demande;
        EXPECT_EQ(std::string(tampon), c.rempli) << c.demande;
        EXPECT_EQ(m.Position(), 7) << c.demande;
    }

    TMemoryStream m(suite);
    TBinaryFormatterWithSize strict(&m);
    strict.ErreursStrictes = true;
    char tampon[8] = {};
    // In strict mode a request of 2 against a stored 3 throws, but the frame has already been
    // consumed, so the position is again 7.
    EXPECT_THROW(strict.LireBloc(tampon, 2), EReadError);
    EXPECT_EQ(m.Position(), 7);
}

TEST(Serialisation, TruncatedOrBogusFramesAreShortReads)
{
    char tampon[16] = {};
    {
        // Stored size larger than the stream: the skip stops at the end and the read is short.
        TMemoryStream m(Octets{0x40, 0, 0, 0, 0x61, 0x62});
        TBinaryFormatterWithSize f(&m);
        // The frame announces 0x40 = 64 bytes and two follow; the result counts the frame bytes
        // actually passed over, here 2.
        EXPECT_EQ(f.LireBloc(tampon, 2), 2);
        EXPECT_EQ(m.Position(), 6);
    }
    {
        // Read as a signed size this is -1, which is refused with the same result as a size prefix
        // that is itself cut short.
        TMemoryStream m(Octets{0xFF, 0xFF, 0xFF, 0xFF});
        TBinaryFormatterWithSize f(&m);
        EXPECT_EQ(f.LireBloc(tampon, 2), -1);
    }
    {
        TMemoryStream m(Octets{0x01, 0});
        TBinaryFormatterWithSize f(&m);
        EXPECT_EQ(f.LireBloc(tampon, 1), -1);
    }
    {
        // A stream value claiming more than there is: refused before any copy.
        TMemoryStream m(Octets{0x00, 0x00, 0x10, 0x00, 1, 2, 3});
        TBinaryFormatterWithSize f(&m);
        TMemoryStream cible;
        // The announced size is 0x00100000, about a million bytes, against three available. The
        // exception comes with the target still empty, so no partial value is left behind.
        EXPECT_THROW(f.LireFlux(cible), EReadError);
        EXPECT_EQ(cible.Size(), 0);
    }
}

TEST(Serialisation, StreamValuesFramedAndUnframed)
{
    TMemoryStream source(Octets{9, 8, 7});
    // The position is moved on purpose: EcrireFlux writes the source from its beginning, wherever
    // it stands. Its result counts the payload, 3, and leaves out the four size bytes.
    source.SetPosition(2);
    EXPECT_EQ(Ecrit([&](auto& f) { EXPECT_EQ(f.EcrireFlux(source), 3); }, true), (Octets{3, 0, 0, 0, 9, 8, 7}));
    EXPECT_EQ(Ecrit([&](auto& f) { f.EcrireFlux(source); }), (Octets{9, 8, 7}));
    TMemoryStream vide;
    EXPECT_EQ(Ecrit([&](auto& f) { EXPECT_EQ(f.EcrireFlux(vide), 0); }), Octets{});

    TMemoryStream m(Octets{3, 0, 0, 0, 9, 8, 7, 0x55});
    TBinaryFormatterWithSize f(&m);
    TMemoryStream cible;
    EXPECT_EQ(f.LireFlux(cible), 3);
    EXPECT_EQ(cible.Octets(), (Octets{9, 8, 7}));
    EXPECT_EQ(m.Position(), 7);

    // Unframed: the whole stream is the value.
    TMemoryStream m2(Octets{1, 2});
    // Reading without a frame likewise starts from the beginning, so both bytes arrive although
    // the position was 1. With no size to stop at, such a value has to be the last thing in its
    // stream.
    m2.SetPosition(1);
    TBinaryFormatter brut(&m2);
    TMemoryStream cible2;
    EXPECT_EQ(brut.LireFlux(cible2), 2);
    EXPECT_EQ(cible2.Octets(), (Octets{1, 2}));
}

TEST(Serialisation, ObjectsAreClassNameFormatNameThenFields)
{
    Inscriptions inscriptions;
    TPointSerie p;
    p.X = 7;
    p.Nom = "A";
    p.Enfant = new TPointSerie;
    p.Enfant->X = 1;
    // Without a format class, "NIL" takes the place of the format name. The last "NIL" is
    // different: it stands where the child's own Enfant would give a class name and means there is
    // no object.
    Octets attendu = Chaine("TPointSerie") + Chaine("NIL") + Octets{7, 0, 0, 0} + Chaine("A") + Chaine("TPointSerie") +
                     Chaine("NIL") + Octets{1, 0, 0, 0} + Chaine("") + Chaine("NIL");
    Octets ecrit = Ecrit([&](auto& f) { f.EcrireObjet(&p, nullptr); });
    EXPECT_EQ(ecrit, attendu);

    TMemoryStream m(ecrit);
    TBinaryFormatter f(&m);
    auto lu = LireObjetDe<TPointSerie>(f);
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->X, 7);
    EXPECT_EQ(lu->Nom, "A");
    ASSERT_NE(lu->Enfant, nullptr);
    EXPECT_EQ(lu->Enfant->X, 1);
    EXPECT_EQ(lu->Enfant->Enfant, nullptr);

    EXPECT_EQ(Ecrit([](auto& f) { f.EcrireObjet(nullptr, nullptr); }), Chaine("NIL"));
    TObject pasSerialisable;
    // An object that cannot be serialised leaves no trace at all, not even the "NIL" of a null
    // pointer.
    EXPECT_EQ(Ecrit([&](auto& f) { f.EcrireObjet(&pasSerialisable, nullptr); }), Octets{});
    TMemoryStream nil(Chaine("NIL"));
    TBinaryFormatter fn(&nil);
    EXPECT_EQ(fn.LireObjet(nullptr), nullptr);
}

TEST(Serialisation, FormatClassWritesAndRecreates)
{
    Inscriptions inscriptions;
    TPointSerie p;
    p.X = 300;
    Octets ecrit = Ecrit([&](auto& f) { f.EcrireObjet(&p, ClassOf<TFormatCompact>()); });
    // 300 is 0x012C, hence 2C 01 00 00. No name or child follows, which shows that the format
    // replaced the point's own Ecrire.
    EXPECT_EQ(ecrit, Chaine("TPointSerie") + Chaine("TFormatCompact") + Octets({0x2C, 0x01, 0, 0}));
    TMemoryStream m(ecrit);
    TBinaryFormatter f(&m);
    // No format is passed for reading; the name stored in the stream selects it.
    auto lu = LireObjetDe<TPointSerie>(f);
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->X, 300);
}

TEST(Serialisation, OnlyRegisteredClassesOfTheExpectedTypeAreRecreated)
{
    Inscriptions inscriptions;
    struct Cas {
        const char* nom;
        Octets flux;
    };
    // Each stream is well formed up to the name that is refused, so the exception comes from the
    // class check and not from missing bytes. In the last entry the outer point is accepted and
    // the refusal comes from the nested read in TPointSerie::Lire.
    const std::vector<Cas> refuses = {
        {"unknown class", Chaine("TInconnue") + Chaine("NIL")},
        {"unknown format", Chaine("TPointSerie") + Chaine("TInconnu")},
        {"format that is no format", Chaine("TPointSerie") + Chaine("TAutreSerie")},
        {"other type", Chaine("TAutreSerie") + Chaine("NIL")},
        {"case matters", Chaine("TPOINTSERIE") + Chaine("NIL")},
        {"held object of another type", Chaine("TPointSerie") + Chaine("NIL") + Octets{1, 0, 0, 0} + Chaine("") +
                                            Chaine("TAutreSerie") + Chaine("NIL")},
    };
    for (const auto& c : refuses) {
        TMemoryStream m(c.flux);
        TBinaryFormatter f(&m);
        EXPECT_THROW(LireObjetDe<TPointSerie>(f), EInvalidCast) << c.nom;
    }
    // A truncated object: the length of the format name is cut.
    TMemoryStream m(Chaine("TPointSerie") + Octets{3, 0});
    TBinaryFormatter f(&m);
    EXPECT_THROW(f.LireObjet(nullptr), EReadError);
}

TEST(Serialisation, DeeplyNestedObjectsAreRefused)
{
    Inscriptions inscriptions;
    // One level stops exactly where its Enfant begins, so repeating these bytes nests the points
    // in one another instead of putting them side by side. Every level costs a recursive call,
    // which is why the depth must be bounded.
    const Octets niveau = Chaine("TPointSerie") + Chaine("NIL") + Octets{0, 0, 0, 0} + Chaine("");
    Octets flux;
    for (int i = 0; i < 100000; ++i)
        flux.insert(flux.end(), niveau.begin(), niveau.end());
    TMemoryStream m(flux);
    TBinaryFormatter f(&m);
    EXPECT_THROW(f.LireObjet(nullptr), EReadError);
}

TEST(NomsDeClasse, LaterRegistrationUnderOneNameWins)
{
    // Static because the registry hands back the very pointers it was given, which must stay valid
    // after this test. Their names are equal, so the address is what tells them apart.
    static const TClass premiere("TClasseHomonyme", nullptr);
    static const TClass seconde("TClasseHomonyme", nullptr);
    TGestionnaireNomsDeClasse::Enregistrer(&premiere);
    TGestionnaireNomsDeClasse::Enregistrer(&seconde);
    EXPECT_EQ(TGestionnaireNomsDeClasse::Classe("TClasseHomonyme"), &seconde);
    EXPECT_EQ(TGestionnaireNomsDeClasse::Classe("TClasseInconnue"), nullptr);
    // The units' own classes are there from the start.
    EXPECT_EQ(TGestionnaireNomsDeClasse::Classe("TErreur")->ClassName(), "TErreur");
}
