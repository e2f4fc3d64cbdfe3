/*
 * Checks typed parameters in their binary form, their trace text, their assignment and their
 * creation from a type name. Ecrit and Relu are the two directions through a memory stream, and
 * the expected bytes are spelled out so that both are held to the same stored layout: a common
 * header, then the value. Parameters are handled through their common base, their concrete class
 * or their typed interface, with the same result. Those stored with the collector flag, and
 * objects read as values, belong to the collector after reading, which decides who may free them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "datafile/articles/ParametresTypes.h"
#include "framework/base/NomsDeClasse.h"
#include "framework/base/ServiceTarvesk.h"
#include "framework/base/Streams.h"

namespace {

using Octets = std::vector<uint8_t>;

// The items every parameter writes first: name "A" (length 1, then 'A'), tag 0, collector flag off.
const Octets Entete = {1, 0, 0, 0, 0x41, 0, 0, 0, 0, 0};

// The formatter works on the address of the stream, so the stream is declared first and outlives
// it. The bytes are returned by value.
Octets Ecrit(TCustomParametre& p)
{
    TMemoryStream m;
    TBinaryFormatter f(&m);
    p.Ecrire(f, nullptr);
    return m.Octets();
}

Octets AvecEntete(const Octets& valeur)
{
    Octets o = Entete;
    o.insert(o.end(), valeur.begin(), valeur.end());
    return o;
}

// P needs a default constructor, as reading fills in the name, the tag and the value. When the
// stored flag is set the collector takes the object too, and the caller must release it from the
// unique_ptr.
template <class P>
std::unique_ptr<P> Relu(const Octets& octets)
{
    TMemoryStream m(octets);
    TBinaryFormatter f(&m);
    auto p = std::make_unique<P>();
    p->Lire(f, nullptr);
    return p;
}

// The name "A" and the false flag match Entete byte for byte, so what is made here is written as
// Entete followed by the value.
template <class P>
std::unique_ptr<P> Parametre(const typename P::TypeElement& valeur)
{
    auto p = std::make_unique<P>("A", false);
    p->FixerValeur(valeur);
    return p;
}

} // namespace

TEST(ParametresTypes, StoredFormOfEachMember)
{
    struct Cas {
        const char* nom;
        // A function rather than the parameter itself: the cases are copied out of an initializer
        // list, and a unique_ptr cannot be copied.
        std::function<std::unique_ptr<TCustomParametre>()> creer;
        Octets valeur;
    };
    // Numbers are stored with the low byte first, so -2 in 32 bits is FE FF FF FF. Strings start
    // with a 4-byte length, which for a WideString counts 16-bit units and not bytes: "éa€" has
    // length 3 and takes 6 bytes. A null object is the string "NIL" in place of a class name.
    const std::vector<Cas> cas = {
        {"Booleen", [] { return Parametre<TParametreBooleen>(true); }, {0x01}},
        {"Cardinal", [] { return Parametre<TParametreCardinal>(0xDEADBEEF); }, {0xEF, 0xBE, 0xAD, 0xDE}},
        {"Integer", [] { return Parametre<TParametreInteger>(-2); }, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"Int64", [] { return Parametre<TParametreInt64>(-2); }, {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"Double", [] { return Parametre<TParametreDouble>(0.5); }, {0, 0, 0, 0, 0, 0, 0xE0, 0x3F}},
        {"Real", [] { return Parametre<TParametreReal>(1.0); }, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
        // A single is widened to an 8-byte float.
        {"Single", [] { return Parametre<TParametreSingle>(0.5f); }, {0, 0, 0, 0, 0, 0, 0xE0, 0x3F}},
        {"TDateTime", [] { return Parametre<TParametreTDateTime>(2.0); }, {0, 0, 0, 0, 0, 0, 0, 0x40}},
        // One hour is 1/24 of a day: 0x3FA5555555555555.
        {"Duree", [] { return Parametre<TParametreDuree>(TypeDureeStockee(1.0 / 24)); },
         {0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0xA5, 0x3F}},
        {"String vide", [] { return Parametre<TParametreString>(""); }, {0, 0, 0, 0}},
        {"String", [] { return Parametre<TParametreString>("ab"); }, {2, 0, 0, 0, 0x61, 0x62}},
        {"WideString vide", [] { return Parametre<TParametreWideString>(u""); }, {0, 0, 0, 0}},
        {"WideString", [] { return Parametre<TParametreWideString>(u"éa€"); },
         {3, 0, 0, 0, 0xE9, 0x00, 0x61, 0x00, 0xAC, 0x20}},
        {"Object nul", [] { return Parametre<TParametreObject>(nullptr); }, {3, 0, 0, 0, 'N', 'I', 'L'}},
    };
    for (const Cas& c : cas) {
        // Made anew for the case and freed at the end of the turn; none of these parameters is
        // under the collector.
        auto p = c.creer();
        EXPECT_EQ(Ecrit(*p), AvecEntete(c.valeur)) << c.nom;
    }
}

TEST(ParametresTypes, ValuesReadBackFromTheirStoredForm)
{
    const auto cardinal = Relu<TParametreCardinal>(AvecEntete({0xEF, 0xBE, 0xAD, 0xDE}));
    EXPECT_EQ(cardinal->Nom, "A");
    EXPECT_EQ(cardinal->Valeur(), 0xDEADBEEFu);
    EXPECT_EQ(Relu<TParametreInt64>(AvecEntete({0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}))->Valeur(), -2);
    EXPECT_EQ(Relu<TParametreSingle>(AvecEntete({0, 0, 0, 0, 0, 0, 0xE0, 0x3F}))->Valeur(), 0.5f);
    EXPECT_EQ(Relu<TParametreBooleen>(AvecEntete({0x01}))->Valeur(), true);
    EXPECT_EQ(Relu<TParametreWideString>(AvecEntete({2, 0, 0, 0, 0xE9, 0x00, 0xAC, 0x20}))->Valeur(), u"é€");

    EXPECT_DOUBLE_EQ(
        Relu<TParametreDuree>(AvecEntete({0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0xA5, 0x3F}))->Valeur().Valeur, 1.0 / 24);

    // A value cut short fails like the formatter, whatever the member.
    EXPECT_THROW(Relu<TParametreCardinal>(AvecEntete({0xEF, 0xBE})), EReadError);
    // Three bytes where a double needs eight.
    EXPECT_THROW(Relu<TParametreDouble>(AvecEntete({0, 0, 0})), EReadError);
    // The header alone: even a one-byte value must be present.
    EXPECT_THROW(Relu<TParametreBooleen>(Entete), EReadError);
    // Here the length itself is cut, two bytes out of four, before any character is reached.
    EXPECT_THROW(Relu<TParametreString>(AvecEntete({2, 0})), EReadError);
}

TEST(ParametresTypes, CollectorFlagAndTagTravelWithTheParameter)
{
    auto p = std::make_unique<TParametreInteger>("n", false, 7);
    p->Tag = 0x01020304;
    // Name length 1 and 'n', the tag 0x01020304 as 4, 3, 2, 1, the flag 0, then the value 7 given
    // to the constructor.
    const Octets attendu = {1, 0, 0, 0, 'n', 4, 3, 2, 1, 0, 7, 0, 0, 0};
    EXPECT_EQ(Ecrit(*p), attendu);

    // A parameter stored with its flag set goes back under the collector when read.
    Octets collecte = attendu;
    // Index 9 is the flag: 4 bytes of length, 1 of name and 4 of tag come before it.
    collecte[9] = 1;
    // Released because the collector now owns the parameter; a unique_ptr still holding it would
    // free it a second time.
    auto* relu = Relu<TParametreInteger>(collecte).release();
    EXPECT_TRUE(relu->DansRamasseMiettes());
    EXPECT_EQ(relu->Valeur(), 7);
    TServicesApplication::TraiterServices(); // frees it; the sanitizer tells if it stays
}

TEST(ParametresTypes, ObjectIsWrittenAsAnObjectAndReadBackUnderTheCollector)
{
    // A local object outside the collector. The object parameter only points to it and must not
    // free it when it goes.
    TParametreCardinal interne("n", false);
    interne.FixerValeur(5);
    TParametreObject p("A", false);
    p.FixerValeur(&interne);
    // 18 is the length of "TParametreCardinal", the class name that lets the reader create the
    // right object.
    Octets valeur = {18, 0, 0, 0};
    for (char c : std::string("TParametreCardinal"))
        valeur.push_back(static_cast<uint8_t>(c));
    // After the class name come the string "NIL", then the inner parameter's own items: name "n",
    // tag 0, flag 0 and value 5.
    const Octets suite = {3, 0, 0, 0, 'N', 'I', 'L', 1, 0, 0, 0, 'n', 0, 0, 0, 0, 0, 5, 0, 0, 0};
    valeur.insert(valeur.end(), suite.begin(), suite.end());
    EXPECT_EQ(Ecrit(p), AvecEntete(valeur));

    auto relu = Relu<TParametreObject>(AvecEntete(valeur));
    auto* objet = dynamic_cast<TParametreCardinal*>(relu->Valeur());
    ASSERT_NE(objet, nullptr);
    EXPECT_EQ(objet->Valeur(), 5u);
    // The inner flag was stored as 0, so it is reading the object as a value that puts it under
    // the collector.
    EXPECT_TRUE(objet->DansRamasseMiettes());

    // The copy shares the reference; neither parameter frees it, the collector does.
    TParametreObject copie;
    copie.Assigner(*relu);
    EXPECT_EQ(copie.Valeur(), objet);
    // The object outlives the parameter that read it, until the pass below. After that pass the
    // copy still holds the old address, which must not be used.
    relu.reset();
    TServicesApplication::TraiterServices();
}

TEST(ParametresTypes, AssignmentCopiesNameAndValueOfTheSameMemberOnly)
{
    TParametreCardinal source("source", false);
    source.FixerValeur(9);
    source.Tag = 4;
    TParametreCardinal cible("cible", false);
    cible.Assigner(source);
    EXPECT_EQ(cible.Nom, "source");
    EXPECT_EQ(cible.Valeur(), 9u);
    // The source has tag 4: assignment leaves the target's tag alone, unlike writing and reading,
    // which carry it.
    EXPECT_EQ(cible.Tag, 0);

    // Double and Real share an element type but are different members.
    TParametreReal reel("reel", false);
    TParametreDouble double_("double", false);
    double_.FixerValeur(1.5);
    // The name is taken before the member is compared, so a refused assignment leaves the new name
    // beside the old value: "reel" with 1.5.
    EXPECT_THROW(double_.Assigner(reel), EInvalidCast);
    EXPECT_EQ(double_.Nom, "reel");
    EXPECT_EQ(double_.Valeur(), 1.5);
}

TEST(ParametresTypes, TraceIsAParameterBlockWithTheValueLine)
{
    TCustomTraceur t;
    struct Cas {
        std::function<std::unique_ptr<TCustomParametre>()> creer;
        std::string attendu;
    };
    // The block is the class name, the type name two spaces in and the value four spaces in, each
    // line ended by CR LF. Decimals take a comma. A date counts days from 30/12/1899, so 45000 is
    // 15/03/2023; the fraction .75 is 18:00:00, and a whole day shows no time. The character
    // U+4E2D comes out as a question mark.
    const std::vector<Cas> cas = {
        {[] { return Parametre<TParametreCardinal>(7); }, "TParametreCardinal\r\n  CARDINAL\r\n    Valeur = 7\r\n"},
        {[] { return Parametre<TParametreBooleen>(false); }, "TParametreBooleen\r\n  BOOLEAN\r\n    Valeur = False\r\n"},
        {[] { return Parametre<TParametreInt64>(-12); }, "TParametreInt64\r\n  Int64\r\n    Valeur = -12\r\n"},
        {[] { return Parametre<TParametreDouble>(1.25); }, "TParametreDouble\r\n  Double\r\n    Valeur = 1,25\r\n"},
        {[] { return Parametre<TParametreSingle>(0.5f); }, "TParametreSingle\r\n  Single\r\n    Valeur = 0,5\r\n"},
        {[] { return Parametre<TParametreTDateTime>(45000.0); },
         "TParametreTDateTime\r\n  TDateTime\r\n    Valeur = 15/03/2023\r\n"},
        {[] { return Parametre<TParametreTDateTime>(45000.75); },
         "TParametreTDateTime\r\n  TDateTime\r\n    Valeur = 15/03/2023 18:00:00\r\n"},
        {[] { return Parametre<TParametreWideString>(u"é\u4E2D"); },
         "TParametreWideString\r\n  WideString\r\n    Valeur = é?\r\n"},
        {[] { return Parametre<TParametreObject>(nullptr); }, "TParametreObject\r\n  TObject\r\n    Valeur = NIL\r\n"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.creer()->Tracer(0, &t), c.attendu);

    TParametreDuree duree("A", false);
    duree.FixerValeur(TypeDureeStockee(1.0 / 24));
    // Only the start of the value line is checked; the way a duration is spelled is left open
    // here.
    EXPECT_NE(duree.Tracer(0, &t).find("  Duree\r\n    Valeur = "), std::string::npos);

    // An object value is traced as its own block, one level under the parameter's.
    TParametreCardinal interne("n", false);
    TParametreObject objet("A", false);
    objet.FixerValeur(&interne);
    // The inner parameter was never given a value and traces 0.
    EXPECT_EQ(objet.Tracer(0, &t),
              "TParametreObject\r\n  TObject\r\n    TParametreCardinal\r\n      CARDINAL\r\n        Valeur = 0\r\n");

    TParametreCardinal eteint("A", false);
    // With tracing off, the properties give an empty text rather than an empty block.
    eteint.SetTracageActif(false);
    EXPECT_EQ(eteint.TracerProprietes(&t), "");
}

TEST(ParametresTypes, CreatedFromTheirTypeNameInAnyCase)
{
    struct Cas {
        const char* type;
        TClassRef classe;
    };
    // Several type names may lead to one class: Uint32 and LONGCARD both give TParametreCardinal.
    // A name that is not known, such as Extended, gives a null class.
    for (const Cas& c : {Cas{"boolean", ClassOf<TParametreBooleen>()}, Cas{"Uint32", ClassOf<TParametreCardinal>()},
                         Cas{"LONGCARD", ClassOf<TParametreCardinal>()}, Cas{"longint", ClassOf<TParametreInteger>()},
                         Cas{"int64", ClassOf<TParametreInt64>()}, Cas{"real", ClassOf<TParametreReal>()},
                         Cas{"TYPEDUREESTOCKEE", ClassOf<TParametreDuree>()},
                         Cas{"widestring", ClassOf<TParametreWideString>()}, Cas{"tobject", ClassOf<TParametreObject>()},
                         Cas{"Extended", nullptr}})
        EXPECT_EQ(ClasseParametreDeType(c.type), c.classe) << c.type;

    std::unique_ptr<TCustomParametre> p(CreerParametreDeType("single", "Coef", false));
    ASSERT_NE(dynamic_cast<TParametreSingle*>(p.get()), nullptr);
    EXPECT_EQ(p->Nom, "Coef");
    // Creation by type name sets no value, so the parameter starts at zero.
    EXPECT_EQ(dynamic_cast<TParametreSingle*>(p.get())->Valeur(), 0.0f);
    // An unknown type gives null instead of throwing, so callers have to test the result.
    EXPECT_EQ(CreerParametreDeType("inconnu", "x", false), nullptr);

    // Known by class name too, so that a stream re-creates them.
    EXPECT_EQ(TGestionnaireNomsDeClasse::Classe("TParametreDuree"), ClassOf<TParametreDuree>());
}

TEST(ParametresTypes, EachMemberAnswersItsOwnTypedInterface)
{
    auto source = Parametre<TParametreReal>(2.5);
    // The interface pointer refers to the parameter itself and is not deleted apart from it;
    // source must outlive it.
    auto* i = Interroger<TParametreReal::Interface>(source.get());
    ASSERT_NE(i, nullptr);
    // Double and Real share an element type, not an interface.
    EXPECT_EQ(Interroger<TParametreDouble::Interface>(source.get()), nullptr);

    // Writing through the interface gives the whole stored form, header included, not just the
    // value.
    EXPECT_EQ(
        [&] {
            TMemoryStream m;
            TBinaryFormatter f(&m);
            i->Ecrire(f, nullptr);
            return m.Octets();
        }(),
        Ecrit(*source));

    TParametreReal copie("B", false);
    // Assignment through the interface also carries the name, and below it still refuses a
    // parameter of another member.
    Interroger<TParametreReal::Interface>(&copie)->Assigner(*source);
    EXPECT_EQ(copie.Nom, "A");
    EXPECT_EQ(copie.Valeur(), 2.5);
    TParametreDouble autre("C", false);
    EXPECT_THROW(Interroger<TParametreDouble::Interface>(&autre)->Assigner(*source), EInvalidCast);

    const Octets octets = Ecrit(*source);
    TMemoryStream m(octets);
    TBinaryFormatter f(&m);
    TParametreReal relu;
    Interroger<TParametreReal::Interface>(&relu)->Lire(f, nullptr);
    EXPECT_EQ(relu.Valeur(), 2.5);
}
