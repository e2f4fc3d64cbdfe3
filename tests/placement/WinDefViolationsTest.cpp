/*
 * Exercises the relaxation of timetable constraints on a small school built by the EcolePlacement
 * fixture: how far a counted quantity exceeds a limit, how a tolerance lowers that excess, and
 * whether the result is admitted. The tests go from the standard set and its stored block, through
 * the single relaxation kinds, to potential violations, which turn a course and a place into a
 * quantity and a set of weeks. Those that need a particular limit write it into the teacher,
 * course or base records first, because evaluations read their limits from there. Many expected
 * margins are a count minus a limit, and a margin of zero is admitted in these cases.
 */
#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "placement/solver/ContextePlacement.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Professeurs.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/ContraintesCumulDemiJournees.h"
#include "placement/model/TypesContraintes.h"
#include "placement/model/ValeursPlacesAssouplies.h"
#include "placement/model/TypesDiagnostics.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/model/WinDefViolations.h"
#include "placement/model/WinRelationAssouplissementMatiereRessource.h"
#include "support/EcolePlacement.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace test_def_violations {

using S = TypeDomaineHebdomadaire;

// Fills the margins from index 0 upward and leaves the others as the default constructor sets
// them. The list must not be longer than Montants, since the index is not checked.
EvaluationAssouplissement Marges(std::initializer_list<int8_t> m)
{
    EvaluationAssouplissement e;
    size_t i = 0;
    for (int8_t v : m)
        e.Marges.Montants[i++] = v;
    return e;
}

// Takes pairs of byte index and value, so a test names only the bytes it cares about. The braces
// on q zero the others, which makes an unnamed byte a count of 0.
QuantiteViolation Quantite(std::initializer_list<std::pair<size_t, uint8_t>> octets)
{
    QuantiteViolation q{};
    for (auto [i, v] : octets)
        q.Octets[i] = v;
    return q;
}

class DefViolations : public vok::test::EcolePlacement {
protected:
    // Builds a key with its unnamed fields zeroed. The default range 4 is the one measured against
    // the whole-day maximum in the maximum-hours test, so calls that leave it out ask for the day.
    static CleViolation Cle(uint8_t genre, uint32_t ressource, uint8_t diagnostic, uint8_t plage = 4)
    {
        CleViolation c{};
        c.Genre = genre;
        c.Ressource = ressource;
        c.Diagnostic = diagnostic;
        c.Plage = plage;
        return c;
    }
    // Reads the teacher, lets the callback change it in place, then writes it back, so that later
    // evaluations find the new limits in the table. It returns void because the ASSERT macros need
    // that. A failed ASSERT leaves only this helper: the calling test goes on.
    void ModifierProf(uint32_t prof, const std::function<void(TProfesseur&)>& f)
    {
        auto* p = cadre::Article<TProfesseur>(TableProfesseur);
        ASSERT_TRUE(XiLireArticle(p, prof));
        f(*p);
        ASSERT_TRUE(XiModifier(p));
    }
    // Works on the shared current course record, so whatever course was loaded there before is
    // replaced by this one.
    static void ModifierCours(uint32_t cours, const std::function<void(TCours&)>& f)
    {
        TCours* c = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(c, cours));
        f(*c);
        ASSERT_TRUE(XiModifier(c));
    }
    // Returns the number of the record that is current once the subject is created, so nothing may
    // move the subject table between the two calls. The check is an EXPECT because ASSERT cannot
    // be used in a function that returns a value.
    static uint32_t Matiere(const std::string& code)
    {
        EXPECT_TRUE(CreerMatiere(code, code + " libellé"));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // Returns the number of the constraint between subjects a and b of the class, creating it only
    // when the search fails.
    static uint32_t ContrainteMatiere(uint32_t classe, uint32_t a, uint32_t b, uint8_t type, uint32_t maxHeures = 0)
    {
        // A new subject already holds its once-a-day record.
        if (!ChercherContrainteMatiere(classe, a, b, type)) {
            EXPECT_TRUE(DefinirContrainteMatieresClasse(classe, a, b, false, false, maxHeures, type));
        }
        // Searches again even after a creation, so that the current record, whose number is
        // returned, is surely the one with this class, these subjects and this type.
        EXPECT_TRUE(ChercherContrainteMatiere(classe, a, b, type));
        return XiNumeroCourant(HandleContraintesMatieres());
    }
    // A potential violation of the key over a range of places of the week.
    template <class V>
    static V Potentielle(const CleViolation& cle, uint32_t premiere, uint32_t nombre, uint32_t maitre = 0,
                         uint32_t esclave = 0)
    {
        // The descriptor starts zeroed, so the master and slave courses stay 0 for violations that
        // concern no pair.
        TDescripteurViolation d{};
        d.Cle = cle;
        d.Semaines = S::Toutes();
        d.Place = 40; // no half-board range
        d.PremierePlace = premiere;
        d.NombrePlaces = nombre;
        d.Reference1 = maitre;
        d.Reference2 = esclave;
        return V(d);
    }
    // Loads the course into the shared current record before evaluating, because the context
    // carries only a flag, the place and a zero, not the course number. The contribution comes
    // back by value, so results of successive calls can be compared.
    static ContributionPotentielle Evaluer(const TViolationPotentielle& v, uint32_t cours, int32_t place)
    {
        EXPECT_TRUE(XiLireArticle(TableCoursCourante(), cours));
        ContexteCoursViolation contexte{true, place, 0};
        ContributionPotentielle r;
        v.Evaluer(contexte, r);
        return r;
    }
};

// ---- The standard set ----

TEST_F(DefViolations, TheStandardSetHoldsTenLockedRelaxations)
{
    // Declared before the set is created so that its destructor releases the set on every way out
    // of the test, including the early return of a failed ASSERT.
    struct Liberation {
        ~Liberation() { LibererAssouplissementsStandard(ContextePlacement()); }
    } liberation;
    CreerAssouplissementsStandard(ContextePlacement(), dimensions);
    const TJeuDAssouplissements& jeu = *ContextePlacement().Assouplissements;
    ASSERT_EQ(jeu.Nombre(), 10u);
    EXPECT_NE(dynamic_cast<TValeursPlacesAssouplies*>(ContextePlacement().Valeurs.get()), nullptr);
    // Bit n of the mask stands for resource kind n of a key: bit 0 is the kind used with prof1,
    // and bits 2 and 3 are those used with classe1 and partie1. So 0b01100 covers a class and its
    // parts.
    const uint8_t prof = 0b00001, classes = 0b01100;
    // The order matters, since other checks reach the relaxations by index. Diagnostics 4 and 54
    // each appear twice, once for teachers and once for classes, so a diagnostic alone does not
    // identify an entry.
    const std::pair<uint8_t, uint8_t> attendus[] = {{4, prof},      {4, classes},  {12, prof}, {13, prof},
                                                    {14, classes},  {15, classes}, {21, classes},
                                                    {33, classes},  {54, prof},    {54, classes}};
    for (uint32_t i = 0; i < 10; ++i) {
        const TAssouplissement& a = *jeu.Element(i);
        EXPECT_EQ(a.Diagnostic(), attendus[i].first) << i;
        EXPECT_EQ(a.Genres(), attendus[i].second) << i;
        EXPECT_EQ(a.Nombre(), 0) << i;
        EXPECT_FALSE(a.Actif()) << i;
        EXPECT_EQ(a.Semaines(), S::Toutes()) << i;
    }
    // The indexes follow the table above: 2 is diagnostic 12, 3 is 13, 6 is 21, 7 is 33 and 9 is
    // 54. The casts check the class made for the diagnostic, which the getters above would not
    // reveal.
    EXPECT_NE(dynamic_cast<const TAssouplissementPLG*>(jeu.Element(2)), nullptr);
    EXPECT_NE(dynamic_cast<const TAssouplissementDJT*>(jeu.Element(3)), nullptr);
    EXPECT_NE(dynamic_cast<const TAssouplissementMatieres*>(jeu.Element(6)), nullptr);
    EXPECT_NE(dynamic_cast<const TAssouplissementPoidsPedagogiques*>(jeu.Element(7)), nullptr);
    EXPECT_NE(dynamic_cast<const TAssouplissementJEG*>(jeu.Element(9)), nullptr);
    // Switched on, each takes its default parameters.
    jeu.Element(3)->FixerActif(true);
    TParametresAssouplissement p{};
    jeu.Element(3)->EcrireParametres(p);
    // The worked half-days have two parameters, both 1 by default. The three remaining slots of
    // the five stay 0.
    EXPECT_EQ(p, (TParametresAssouplissement{1, 1, 0, 0, 0}));
}

// Each kind is its row of the table: the class's name and its parameters, described by name, kind of
// tolerance and bounds.
TEST(CatalogueAssouplissements, EachKindIsItsRow)
{
    const S annee = S::Toutes();
    struct Cas {
        std::unique_ptr<TAssouplissement> Assouplissement;
        const char* Nom;
        std::vector<std::string> Parametres;
    };
    Cas cas[] = {
        {std::make_unique<TAssouplissementSeuilSimple>(4, annee, 1), "TAssouplissementSeuilSimple", {"Tolerance"}},
        {std::make_unique<TAssouplissementMatieres>(14, annee, 4), "TAssouplissementMatieres", {"Tolerance"}},
        {std::make_unique<TAssouplissementMaxHoraireRessource>(4, annee, 1), "TAssouplissementMaxHoraireRessource",
         {"Tolerance"}},
        {std::make_unique<TAssouplissementPoidsPedagogiques>(33, annee, 4), "TAssouplissementPoidsPedagogiques",
         {"Tolerance"}},
        {std::make_unique<TAssouplissementPLG>(12, annee, 1), "TAssouplissementPLG", {"Tolerance"}},
        {std::make_unique<TAssouplissementJEG>(54, annee, 1), "TAssouplissementJEG", {"Tolerance"}},
        {std::make_unique<TAssouplissementDJT>(13, annee, 1), "TAssouplissementDJT",
         {"SupplementMatins", "SupplementApresMidis"}},
    };
    // Equal sizes make the list below complete: a kind added to the catalogue fails here until it
    // has its own row.
    ASSERT_EQ(CatalogueAssouplissements().size(), std::size(cas));
    for (const Cas& c : cas) {
        const TTypeAssouplissement& t = c.Assouplissement->Type();
        EXPECT_STREQ(t.Nom, c.Nom);
        // Compares addresses, not contents: looking a kind up by name must give the very object
        // that an instance returns as its type.
        EXPECT_EQ(TypeAssouplissement(c.Nom), &t);
        // An ASSERT, because the loop below indexes the expected names with the real parameter
        // count.
        ASSERT_EQ(t.Parametres.size(), c.Parametres.size()) << c.Nom;
        for (size_t i = 0; i < t.Parametres.size(); ++i) {
            const TParametreAssouplissement& p = t.Parametres[i];
            EXPECT_EQ(p.Nom, c.Parametres[i]) << c.Nom;
            EXPECT_LE(p.Minimum, p.Defaut) << c.Nom;
            EXPECT_LE(p.Defaut, p.Maximum) << c.Nom;
        }
        // A parameter beyond the kind's is none: it is neither kept nor written.
        c.Assouplissement->FixerParametre(t.Parametres.size(), 9);
        EXPECT_EQ(c.Assouplissement->Parametre(t.Parametres.size()), 0) << c.Nom;
    }
    // An unknown name gives a null pointer, so a caller has to test the result before using it
    // unless the name is known to exist.
    EXPECT_EQ(TypeAssouplissement("TAssouplissementInconnu"), nullptr);
    const TTypeAssouplissement& djt = *TypeAssouplissement("TAssouplissementDJT");
    EXPECT_EQ(djt.Parametres[0].Genre, TGenreTolerance::Matins);
    EXPECT_EQ(djt.Parametres[1].Genre, TGenreTolerance::ApresMidis);
    EXPECT_EQ(TypeAssouplissement("TAssouplissementPoidsPedagogiques")->Parametres[0].Genre, TGenreTolerance::Points);
}

// The standard set's stored block, as the program wrote it before its kinds' parameters were described as data
// (hexadecimal, three entries a line): each kind keeps the parameter bytes it has and writes zeros for the others.
TEST_F(DefViolations, TheStandardSetsStoredBlockIsReadAndWrittenAsBefore)
{
    struct Liberation {
        ~Liberation() { LibererAssouplissementsStandard(ContextePlacement()); }
    } liberation;
    CreerAssouplissementsStandard(ContextePlacement(), dimensions);
    TJeuDAssouplissements& jeu = *ContextePlacement().Assouplissements;
    // Writes each byte as two lowercase digits, high half first, so 16 bytes make 32 characters
    // and an offset in the block is twice as far in the string.
    const auto hex = [](const TBlocAssouplissements& b) {
        std::string s;
        for (uint8_t o : b) {
            constexpr char chiffres[] = "0123456789abcdef";
            s += chiffres[o >> 4];
            s += chiffres[o & 15];
        }
        return s;
    };
    TypeVersion v13{};
    v13.Majeure = 13;
    // The block is the first base's.
    BaseCouranteGuard premiere(0);

    // Every entry with five parameter bytes, some switched on, the worked half-days with no extra morning.
    TBlocAssouplissements stocke = jeu.EcrireBloc();
    // An entry takes 16 bytes: byte 9 is the switch, byte 10 the number of violations admitted,
    // and bytes 11 to 15 the parameters. For entry 9 this gives 9 % 2 = 1, 9 % 4 = 1 and 16 * 9 +
    // 1 = 145, read in the expected text as 01 01 91.
    for (size_t i = 0; i < 10; ++i) {
        uint8_t* e = &stocke[16 * i];
        e[9] = uint8_t(i % 2);
        e[10] = uint8_t(i % 4);
        for (size_t k = 0; k < 5; ++k)
            e[11 + k] = uint8_t(16 * i + k + 1);
    }
    // Entry 3 is the kind with two parameters. Its first becomes 0 while its second stays 16 * 3 +
    // 2 = 50, or 32 in hexadecimal, which shows that a single zero is a value to keep and not a
    // missing parameter.
    stocke[3 * 16 + 11] = 0;
    // Offset 192 is 12 * 16, so the block has room for twelve entries although ten are used. The
    // 32-bit value after them comes back low byte first, as 03000000, and the later steps leave it
    // unchanged.
    octets::PutU32(&stocke[192], 3);
    jeu.LireBloc(stocke, v13);
    const char* lu = "feffffffffff1f000400000100000000feffffffffff1f020401011100000000feffffffffff1f000c00022100000000"
                     "feffffffffff1f000d01030032000000feffffffffff1f020e00004100000000feffffffffff1f020f01015100000000"
                     "feffffffffff1f021500026100000000feffffffffff1f022101037100000000feffffffffff1f003600008100000000"
                     "feffffffffff1f0236010191000000000000000000000000000000000000000000000000000000000000000000000000"
                     "03000000";
    // Five parameter bytes went in for each entry, but one comes out, or two for entry 3. Entry 1
    // shows it: 11 remains, and the 12 to 15 that followed it are now zeros.
    EXPECT_EQ(hex(jeu.EcrireBloc()), lu);

    // Switched on again, a kind keeps the parameters it holds; with none, it takes its defaults.
    for (uint32_t i = 0; i < jeu.Nombre(); ++i)
        jeu.Element(i)->FixerActif(true);
    const char* actives = "feffffffffff1f000401010100000000feffffffffff1f020401011100000000feffffffffff1f000c01022100000000"
                          "feffffffffff1f000d01030032000000feffffffffff1f020e01014100000000feffffffffff1f020f01015100000000"
                          "feffffffffff1f021501026100000000feffffffffff1f022101037100000000feffffffffff1f003601018100000000"
                          "feffffffffff1f0236010191000000000000000000000000000000000000000000000000000000000000000000000000"
                          "03000000";
    EXPECT_EQ(hex(jeu.EcrireBloc()), actives);

    // "Valeurs standards": every kind at its defaults, one violation admitted.
    jeu.ValeursStandards();
    const char* standards = "feffffffffff1f000401010100000000feffffffffff1f020401010100000000feffffffffff1f000c01010100000000"
                            "feffffffffff1f000d01010101000000feffffffffff1f020e01010100000000feffffffffff1f020f01010100000000"
                            "feffffffffff1f021501010100000000feffffffffff1f022101010100000000feffffffffff1f003601010100000000"
                            "feffffffffff1f0236010101000000000000000000000000000000000000000000000000000000000000000000000000"
                            "03000000";
    EXPECT_EQ(hex(jeu.EcrireBloc()), standards);
}

// ---- Relaxation kinds ----

TEST_F(DefViolations, SimpleThreshold)
{
    TAssouplissementSeuilSimple a(4, S::Toutes(), 1);
    a.FixerParametre(0, 2);
    // With a tolerance of 2, an excess of 3 becomes 3 - 2 = 1, still above zero and so refused.
    EvaluationAssouplissement e = Marges({3});
    a.AppliquerSeuil(e);
    EXPECT_EQ(e.Marges.Montants[0], 1);
    EXPECT_FALSE(e.Admis);
    // -120 - 20 is -140, below what a signed byte holds. Wrapped, it would read as 116 and turn
    // ample room into a refusal.
    e = Marges({-120});
    a.FixerParametre(0, 20);
    a.AppliquerSeuil(e);
    EXPECT_EQ(e.Marges.Montants[0], -128) << "saturated, not wrapped into an excess";
    EXPECT_TRUE(e.Admis);

    // The second test of a place does not depend on the week being enabled.
    a.FixerParametre(0, 2);
    // The margin given back is tolerance + 1 - excess. With a tolerance of 2, an excess of 2 gives
    // 1 and an excess of 1 gives 2, while an excess of 3 would give 0 and is refused.
    int32_t marge = 0;
    EXPECT_TRUE(a.TesterPlace(3, 0, marge, 2, nullptr, false));
    EXPECT_EQ(marge, 1);
    EXPECT_TRUE(a.TesterPlace(3, 0, marge, 1, nullptr, true));
    EXPECT_EQ(marge, 2);
    EXPECT_FALSE(a.TesterPlace(3, 0, marge, 3, nullptr, false));
}

// Checks which limit applies to each range of the day before any tolerance is taken off.
TEST_F(DefViolations, MaximumHoursOfAResource)
{
    ModifierProf(prof1, [](TProfesseur& p) { p.MaxHeuresParJour = 8, p.MaxHeuresMatin = 4, p.MaxHeuresApresMidi = 3; });
    TAssouplissementMaxHoraireRessource a(4, S::Toutes(), 1);
    // Each margin is the quantity minus the limit of its range: 5 - 4 for the morning, 3 - 3 for
    // the afternoon, 8 - (4 + 3) for the two together and 8 - 8 for the day. Range 5 has no
    // allowance here, so its 2 remain whole.
    struct Cas {
        uint8_t plage;
        uint8_t quantite;
        int8_t marge;
        bool admis;
    } cas[] = {{1, 5, 1, false}, {2, 3, 0, true}, {3, 8, 1, false}, {4, 8, 0, true}, {5, 2, 2, false}};
    for (const Cas& k : cas) {
        EvaluationAssouplissement e;
        a.EvaluerQuantite(Cle(0, prof1, 4, k.plage), Quantite({{0, k.quantite}}), e);
        EXPECT_EQ(e.Marges.Montants[0], k.marge) << int(k.plage);
        EXPECT_EQ(e.Admis, k.admis) << int(k.plage);
    }
}

// Checks that the subtraction is done in a wider type and narrowed, with saturation, only at the
// end.
TEST_F(DefViolations, PedagogicalWeightsComputeBeyondAByte)
{
    // 2 places an hour and a day limit of 100 points: 200, which a byte would read as -56.
    InfosBase().PoidsPedagogiques = {0, 10, 100, 12};
    TAssouplissementPoidsPedagogiques a(33, S::Toutes(), 0b1100);
    EvaluationAssouplissement e;
    a.EvaluerQuantite(Cle(2, classe1, 33, 4), Quantite({{0, 10}}), e);
    // 10 - 200 is -190, held at -128. With the limit misread as -56, the result would be 66 and a
    // light day would be refused.
    EXPECT_EQ(e.Marges.Montants[0], -128);
    EXPECT_TRUE(e.Admis);
    a.EvaluerQuantite(Cle(2, classe1, 34, 1), Quantite({{0, 23}}), e);
    // The limit of range 1 is 10 points * 2 places = 20, so 23 leaves an excess of 3.
    EXPECT_EQ(e.Marges.Montants[0], 3);
    EXPECT_FALSE(e.Admis);
    a.EvaluerQuantite(Cle(2, classe1, 36, 3), Quantite({{0, 44}}), e);
    // Range 3 adds two limits, as it does for the maximum hours: (10 + 12) * 2 = 44, which 44 just
    // reaches. Reaching a limit is admitted.
    EXPECT_EQ(e.Marges.Montants[0], 0);
    EXPECT_TRUE(e.Admis);
}

// Checks that this kind judges a place on the sum of the excesses of the constraint's counters,
// where a simple threshold looks at one counter.
TEST_F(DefViolations, PedagogicalWeightsSumTheExcessesOfEverySpanOfTheConstraint)
{
    // The weights constraint keeps four counters (its spans of the day); at (week 5, place 3) the first is
    // 2 beyond its limit. The manager computing, the values know the constraint they apply.
    struct GestionEnCalcul {
        GestionEnCalcul()
        {
            ContextePlacement().CreerGestionViolations();
            ContextePlacement().GestionViolations->EnCalcul = true;
        }
        ~GestionEnCalcul() { ContextePlacement().LibererGestionViolations(); }
    } gestion;
    TValeursPlacesAssouplies valeurs(dimensions, ContextePlacement().ReserveVI, ContextePlacement().ReserveVIAssouplies, nullptr);
    TContraintePoidsPedagogiques contrainte;
    // The count comes before the allocation, which then provides the four tables fetched by index
    // below. The allocation names the base class explicitly, so the call goes to that version
    // without virtual dispatch.
    contrainte.DefinirNombreSousDomaines(4);
    contrainte.TContrainteIndirecte::AllouerValeursIntermediaires(valeurs, S::Toutes());
    TViolable violable(DiagPoidsPedagogiquesJournee, &contrainte);
    violable.ReinitialiserViolable(valeurs, S::Toutes());
    // The values now hold the address of a local object, which is why the test sets it back to
    // null at the end, before that object is destroyed.
    valeurs.DefinirViolableCourant(&violable);
    std::vector<TValeursIntermediairesAssouplies*> listes;
    for (uint32_t i = 0; i < 4; ++i) {
        listes.push_back(dynamic_cast<TValeursIntermediairesAssouplies*>(contrainte.ValeursIntermediaire(i)));
        ASSERT_NE(listes.back(), nullptr);
        // A value v means an excess of 1 - v, so 1 is a counter exactly at its limit, adding
        // nothing to the sum. The fourth table keeps this value throughout; the first is then set
        // to -1, an excess of 2.
        listes.back()->FixerPartout(1, S::Toutes());
    }
    listes[0]->Fixer(5, 3, -1);
    TAssouplissementPoidsPedagogiques a(33, S::Toutes(), 0b1100);
    a.FixerParametre(0, 1);
    int32_t marge = 0;
    struct Cas {
        int32_t deuxieme, troisieme; // values of the other spans
        bool admis;
    };
    // Excesses 2 + 1 - v: another span with room left makes up for it, one beyond its limit adds to it.
    const Cas cas[] = {{1, 1, false}, {2, 1, true}, {3, 0, true}, {2, 0, false}, {4, -1, true}};
    for (const Cas& k : cas) {
        listes[1]->Fixer(5, 3, k.deuxieme);
        listes[2]->Fixer(5, 3, k.troisieme);
        // Reset for each case, because a refusal is expected to leave the margin at 0 and a value
        // kept from the previous case would hide a change.
        marge = 0;
        EXPECT_EQ(a.TesterPlaceValeurs(5, 3, marge, *listes[0], nullptr, false), k.admis)
            << k.deuxieme << " " << k.troisieme;
        EXPECT_EQ(marge, k.admis ? 1 : 0);
    }
    // Within the tolerance on its own, the simple threshold answers with its margin first.
    a.FixerParametre(0, 2);
    EXPECT_TRUE(a.TesterPlaceValeurs(5, 3, marge, *listes[0], nullptr, false));
    EXPECT_EQ(marge, 1);
    a.FixerParametre(0, 3);
    EXPECT_TRUE(a.TesterPlaceValeurs(5, 3, marge, *listes[0], nullptr, false));
    EXPECT_EQ(marge, 2);
    // Another kind weighs its own table alone.
    TAssouplissementMaxHoraireRessource m(4, S::Toutes(), 0b1101);
    m.FixerParametre(0, 1);
    // This much room would make up for the excess under the summing kind: 2 - 3 + 2 = 1. Here only
    // the excess of 2 in the given table counts, and it passes the tolerance of 1.
    listes[1]->Fixer(5, 3, 4);
    EXPECT_FALSE(m.TesterPlaceValeurs(5, 3, marge, *listes[0], nullptr, false));
    valeurs.DefinirViolableCourant(nullptr);
}

// The tolerance lets a guaranteed free day be replaced, but only if a free half-day exists to
// stand in for it.
TEST_F(DefViolations, AMissingFreeDayBecomesAMissingHalfDay)
{
    ModifierProf(prof1, [](TProfesseur& p) { p.JoursLibresGarantis = 1, p.DemiJoursLibresGarantis = 0; });
    // Closed half-days and days without a free half-day could change what counts as free, so they
    // are cleared to leave the quantity alone in charge of the result.
    InfosBase().MatinsFermes.fill(false);
    InfosBase().ApresMidisFermes.fill(false);
    InfosBase().JoursSansDemiJourneeLibre = 0;
    TAssouplissementPLG a(12, S::Toutes(), 1);
    a.FixerParametre(0, 1);
    // Every day of the five worked; on Wednesday the afternoon may stay free, or not.
    for (bool apresMidiLibre : {true, false}) {
        // A day takes three bytes: morning at 3 * d, noon at 3 * d + 1 and afternoon at 3 * d + 2.
        // Wednesday is d = 2, so its afternoon is byte 8.
        QuantiteViolation q{};
        for (int d = 0; d < 5; ++d)
            q.Octets[3 * d] = q.Octets[3 * d + 2] = 1;
        if (apresMidiLibre)
            q.Octets[3 * 2 + 2] = 0;
        EvaluationAssouplissement e;
        a.EvaluerQuantite(Cle(0, prof1, 12), q, e);
        EXPECT_EQ(e.Marges.Montants[0], 1) << apresMidiLibre;
        EXPECT_FALSE(e.Admis);
        // The tolerance of 1 brings the margin to 0 in both cases, yet only the week with a free
        // afternoon is admitted. A margin of 0 is therefore not enough for this kind.
        a.AppliquerSeuil(e);
        EXPECT_EQ(e.Marges.Montants[0], 0);
        EXPECT_EQ(e.Admis, apresMidiLibre);
    }
    // A free Thursday gives the free day.
    QuantiteViolation q{};
    for (int d = 0; d < 5; ++d)
        if (d != 3)
            q.Octets[3 * d] = 1;
    EvaluationAssouplissement e;
    a.EvaluerQuantite(Cle(0, prof1, 12), q, e);
    EXPECT_TRUE(e.Admis);
}

// Margin 0 concerns late starts and margin 1 early ends, and the tolerance is shared between the
// two.
TEST_F(DefViolations, ShortenedDaysToleranceInDays)
{
    TAssouplissementJEG a(54, S::Toutes(), 1);
    // One day is missing on each side. A tolerance of 1 would cover either alone, but 1 + 1 = 2
    // days are missing, so only a tolerance of 2 admits them.
    for (auto [tolerance, admis] : {std::pair{1, false}, std::pair{2, true}}) {
        a.FixerParametre(0, uint8_t(tolerance));
        EvaluationAssouplissement e = Marges({1, 1});
        a.AppliquerSeuil(e);
        EXPECT_EQ(e.Admis, admis) << tolerance;
    }
    // Two late starts guaranteed, only one day starting before the late place in the week.
    ModifierProf(prof1, [](TProfesseur& p) { p.NombreMatinsEcourtes = 2, p.HeureMatinsEcourtes = 2; });
    // Two bytes describe a day, the one for an early start being at 2 * d. Four of the five days
    // are marked, which leaves one late start for two guaranteed: 2 - 1 = 1.
    QuantiteViolation q{};
    for (int d = 0; d < 4; ++d)
        q.Octets[2 * d] = 1;
    EvaluationAssouplissement e;
    a.EvaluerQuantite(Cle(0, prof1, 54), q, e);
    EXPECT_EQ(e.Marges.Montants[0], 1);
    EXPECT_EQ(e.Marges.Montants[1], -5) << "no early end guaranteed, five days without one";
}

// This kind fills four margins: mornings, afternoons, a third that agrees with their total, and
// days worked in both halves.
TEST_F(DefViolations, WorkedHalfDays)
{
    TAssouplissementDJT a(13, S::Toutes(), 1);
    QuantiteViolation q{};
    for (int d = 0; d < 7; ++d)
        q.Octets[3 * d] = 1; // seven mornings
    q.Octets[2] = 1;         // one afternoon, on Monday
    ModifierProf(prof1, [](TProfesseur& p) { p.MaxMatinsTravailles = 8, p.MaxApresMidisTravailles = 8; });
    EvaluationAssouplissement e;
    a.EvaluerQuantite(Cle(0, prof1, 13), q, e);
    EXPECT_LE(e.Marges.Montants[0], 0) << "8 mornings mean no maximum";
    EXPECT_TRUE(e.Admis);

    ModifierProf(prof1, [](TProfesseur& p) {
        p.MaxMatinsTravailles = 5, p.MaxApresMidisTravailles = 1, p.TravailEnDemiJournee = 1;
    });
    // The same quantity now meets real limits: 7 - 5 = 2 mornings and 1 - 1 = 0 afternoons, while
    // the third margin agrees with 8 half-days against 5 + 1. Reusing e relies on the evaluation
    // replacing the earlier margins.
    a.EvaluerQuantite(Cle(0, prof1, 13), q, e);
    EXPECT_EQ(e.Marges.Montants[0], 2);
    EXPECT_EQ(e.Marges.Montants[1], 0);
    EXPECT_EQ(e.Marges.Montants[2], 2);
    EXPECT_EQ(e.Marges.Montants[3], 1) << "Monday's two half-days";
    // Two extra mornings and one extra afternoon. The first margin becomes 2 - 2 = 0, and the
    // third agrees with taking off both supplements: 2 - (2 + 1) = -1.
    a.FixerParametre(0, 2);
    a.FixerParametre(1, 1);
    a.AppliquerSeuil(e);
    EXPECT_EQ(e.Marges.Montants[0], 0);
    EXPECT_EQ(e.Marges.Montants[2], -1);
    EXPECT_EQ(e.Marges.Montants[3], -1);
    EXPECT_TRUE(e.Admis);
}

// A relaxation of a subject constraint applies only to subjects tied to it by a relation record.
// Without one the key is not concerned at all, whatever the tolerance.
TEST_F(DefViolations, SubjectsAreRelaxedOnlyWhenTicked)
{
    const uint32_t maths = Matiere("MATHS"), eps = Matiere("EPS");
    const uint32_t contrainte = ContrainteMatiere(classe1, maths, eps, TypeContrainteMatiere::MemeJournee);
    TAssouplissementMatieres a(15, S::Toutes(), 0b1100);
    // The key names a part while the relations below are created for its class, so the match
    // depends on going from the part to the class.
    CleViolation cle = Cle(3, partie1, 15);
    cle.ContrainteMatiere = contrainte;
    EXPECT_FALSE(a.Concerne(cle)) << "no subject ticked";
    ASSERT_TRUE(CreerRelationAssouplissementMatiere(15, 2, classe1, maths));
    ASSERT_TRUE(CreerRelationAssouplissementMatiere(15, 2, classe1, eps));
    EXPECT_TRUE(a.Concerne(cle)) << "a part answers for its class";
    EXPECT_TRUE(a.Concerne(Cle(2, classe1, 4))) << "another kind";
    EvaluationAssouplissement e;
    // One occurrence is allowed, so a count of 2 gives a margin of 1, refused because no tolerance
    // has been set.
    a.EvaluerQuantite(cle, Quantite({{0, 2}}), e);
    EXPECT_EQ(e.Marges.Montants[0], 1);
    EXPECT_FALSE(e.Admis);
}

// ---- Potential violations ----

TEST_F(DefViolations, ASuccessionCountsWhereTheFirstSubjectMeetsTheSecond)
{
    const uint32_t maths = Matiere("MATHS"), eps = Matiere("EPS");
    const uint32_t contrainte = ContrainteMatiere(classe1, maths, eps, TypeContrainteMatiere::SuccessionInterdite);
    // The master teaches maths every week; the slave teaches sport in weeks 1-10 only.
    ModifierCours(c9, [&](TCours& c) { c.Matiere = maths; });
    const uint32_t esclave = Cours(1, {{GProf, prof2}, {GClasse, classe1}});
    TRelationCoursRessource* rel = RelationCoursRessourceCourante();
    for (uint32_t n : RelationsDuCours(esclave)) {
        ASSERT_TRUE(XiLireArticle(rel, n));
        rel->Matiere = eps;
        rel->DomaineRelation = S::DeA(1, 10);
        ASSERT_TRUE(XiModifier(rel));
    }
    // The master is evaluated at place 30, so the slave at 31 follows it directly. It is placed in
    // all weeks, which leaves its relations as the only reason for the result to stop at week 10.
    Placer(esclave, 31, S::Toutes());
    CleViolation cle = Cle(2, classe1, DiagSuccessionMatiere);
    cle.ContrainteMatiere = contrainte;
    // The range covers places 30 and 31, which are the places of the two courses in the
    // evaluations below.
    auto v = Potentielle<TViolationSuccessionMatiere>(cle, 30, 2, c9, esclave);

    const ContributionPotentielle maitre = Evaluer(v, c9, 30);
    EXPECT_EQ(maitre.Semaines, S::DeA(1, 10));
    EXPECT_EQ(maitre.Contribution.Octets[0], 1);
    EXPECT_EQ(maitre.CompliceEsclave, esclave);
    EXPECT_EQ(maitre.Complice, 0u);

    const ContributionPotentielle r = Evaluer(v, esclave, 31);
    EXPECT_EQ(r.Complice, c9) << "the slave names the master";
    EXPECT_TRUE(r.Semaines.EstVide()) << "the slave does not teach maths";
    // The place range differs but the key and both courses match, so it is the same violation.
    // Changing only the slave, as in the next check, makes it another.
    EXPECT_TRUE(v.MemeViolation(Potentielle<TViolationSuccessionMatiere>(cle, 0, 1, c9, esclave)));
    EXPECT_FALSE(v.MemeViolation(Potentielle<TViolationSuccessionMatiere>(cle, 30, 2, c9, c1)));
}

TEST_F(DefViolations, IncompatibilitiesCountOccurrencesAndMaximaPlaces)
{
    const uint32_t maths = Matiere("MATHS");
    // Three places long, so that counting occurrences gives 1 and counting places gives 3. A
    // course of one place could not tell the two classes apart.
    const uint32_t cours = Cours(3, {{GProf, prof2}, {GClasse, classe1}});
    ModifierCours(cours, [&](TCours& c) { c.Matiere = maths; });
    const uint32_t incompatibilite = ContrainteMatiere(classe1, maths, maths, TypeContrainteMatiere::MemeJournee);
    const uint32_t maximum = ContrainteMatiere(classe1, maths, maths, TypeContrainteMatiere::MaxHeuresJour, 4);
    CleViolation cle = Cle(2, classe1, DiagMatieresIncompatiblesJournee);
    cle.ContrainteMatiere = incompatibilite;
    const ContributionPotentielle i = Evaluer(Potentielle<TViolationIncompatibiliteMatiere>(cle, 0, 8), cours, 2);
    EXPECT_EQ(i.Contribution.Octets[0], 1);
    EXPECT_EQ(i.Semaines, S::Toutes());
    // The diagnostic and the constraint change together, since the key must point to a constraint
    // of the type its diagnostic speaks of.
    cle.Diagnostic = DiagMaximumHoraireMatiereJourneeAB;
    cle.ContrainteMatiere = maximum;
    const ContributionPotentielle m = Evaluer(Potentielle<TViolationCumulMatiere>(cle, 0, 8), cours, 2);
    EXPECT_EQ(m.Contribution.Octets[0], 3);
    // A course of another subject does not count.
    ModifierCours(cours, [](TCours& c) { c.Matiere = MatiereSansNom(); });
    EXPECT_TRUE(Evaluer(Potentielle<TViolationCumulMatiere>(cle, 0, 8), cours, 2).Semaines.EstVide());
}

TEST_F(DefViolations, HalfDayAndShortenedDayContributions)
{
    // With these bounds, places 0 to 3 of a day are the morning, place 4 is noon and the afternoon
    // starts at 5.
    InfosBase().MiJournee.DebutMiJournee = 4;
    InfosBase().MiJournee.DebutApresMidi = 5;
    // Tuesday (places 8 to 15), a course of 2 from place 3 of the day: morning and noon.
    const auto demi = Evaluer(Potentielle<TViolationRepartitionDemiJournees>(Cle(0, prof1, 12), 0, 40), c1, 11);
    // Place 11 is place 3 of Tuesday, and the course also covers place 4. Tuesday is d = 1, so its
    // bytes are 3, 4 and 5, and the last stays 0.
    EXPECT_EQ(demi.Contribution.Octets[3], 1);
    EXPECT_EQ(demi.Contribution.Octets[4], 1);
    EXPECT_EQ(demi.Contribution.Octets[5], 0);

    // Late starts from place 2: a course at places 3-4 of Tuesday touches neither zone.
    ModifierProf(prof1, [](TProfesseur& p) { p.NombreMatinsEcourtes = 1, p.HeureMatinsEcourtes = 2; });
    const auto v = Potentielle<TViolationJoursEcourtesGarantis>(Cle(0, prof1, 54), 0, 40);
    const auto rien = Evaluer(v, c1, 11);
    EXPECT_TRUE(rien.Semaines.EstVide());
    // Place 9 is place 1 of Tuesday, before the late start at 2. The early-start byte of d = 1 is
    // 2 * 1 = 2.
    const auto tot = Evaluer(v, c1, 9);
    EXPECT_FALSE(tot.Semaines.EstVide());
    EXPECT_EQ(tot.Contribution.Octets[2], 1);
}

// ---- The storage of potential violations kept across evaluations ----

TEST_F(DefViolations, AReserveGivesBackAPotentialViolationOnlyToAKindOfItsOwnClass)
{
    // Makes descriptors that differ only by diagnostic and courses, so what the reserve gives back
    // can depend on nothing else.
    const auto descripteur = [&](uint8_t diagnostic, uint32_t maitre, uint32_t esclave) {
        TDescripteurViolation d{};
        d.Cle = Cle(2, classe1, diagnostic);
        d.Semaines = S::Toutes();
        d.NombrePlaces = 40;
        d.Reference1 = maitre;
        d.Reference2 = esclave;
        return d;
    };
    TReserveViolations reserve;
    // A succession's storage comes back to the next succession with the new descriptor's two courses.
    std::unique_ptr<TViolationPotentielle> succession = CreerViolationPotentielle(descripteur(14, c1, c2), reserve);
    ASSERT_NE(dynamic_cast<TViolationSuccessionMatiere*>(succession.get()), nullptr);
    // Kept only to compare addresses after ownership has moved to the reserve. It is never
    // dereferenced.
    const TViolationPotentielle* adresse = succession.get();
    RendreViolationPotentielle(std::move(succession), reserve);
    // Neither a kind of another class nor a kind without a class of its own takes it.
    std::unique_ptr<TViolationPotentielle> demiJournees = CreerViolationPotentielle(descripteur(12, 0, 0), reserve);
    EXPECT_NE(dynamic_cast<TViolationRepartitionDemiJournees*>(demiJournees.get()), nullptr);
    std::unique_ptr<TViolationPotentielle> simple = CreerViolationPotentielle(descripteur(4, 0, 0), reserve);
    const TViolationPotentielle& simpleLue = *simple;
    // typeid through a reference gives the dynamic type, which must be exactly the base class. A
    // dynamic_cast would also accept a derived class and prove nothing here.
    EXPECT_EQ(typeid(simpleLue), typeid(TViolationPotentielle));
    EXPECT_EQ(reserve.Taille(), 1u);
    // The two courses are swapped compared with the first request. The same address shows that the
    // storage was reused, and the swapped courses show that nothing of the old descriptor remains.
    std::unique_ptr<TViolationPotentielle> reprise = CreerViolationPotentielle(descripteur(14, c2, c1), reserve);
    EXPECT_EQ(reprise.get(), adresse);
    // A cast to a reference throws if the class does not match, so no null check is needed before
    // the fields are read.
    const auto& paire = dynamic_cast<const TViolationMaitreEsclave&>(*reprise);
    EXPECT_EQ(paire.CoursMaitre, c2);
    EXPECT_EQ(paire.CoursEsclave, c1);
    EXPECT_EQ(reserve.Taille(), 0u);

    // Given back, each waits for its own class; one made directly as a class of its own is not kept.
    RendreViolationPotentielle(std::move(demiJournees), reserve);
    RendreViolationPotentielle(std::move(simple), reserve);
    RendreViolationPotentielle(std::make_unique<TViolationSite>(descripteur(37, c1, c2)), reserve);
    // Three objects were given back but only two are held: the site violation was destroyed.
    EXPECT_EQ(reserve.Taille(), 2u);
    // Diagnostic 13 takes the object made for 12, since both use the same class. The temporary
    // pointer destroys it at the end of the statement without giving it back, so the final size
    // can reach 0.
    EXPECT_NE(dynamic_cast<TViolationRepartitionDemiJournees*>(CreerViolationPotentielle(descripteur(13, 0, 0), reserve).get()),
              nullptr);
    const std::unique_ptr<TViolationPotentielle> autreSimple = CreerViolationPotentielle(descripteur(4, 0, 0), reserve);
    const TViolationPotentielle& autreSimpleLue = *autreSimple;
    EXPECT_EQ(typeid(autreSimpleLue), typeid(TViolationPotentielle));
    EXPECT_EQ(reserve.Taille(), 0u);
}

TEST_F(DefViolations, AWalkOverTheWeeksReadsTheResourceOnceAndAnswersAsEachWeekAlone)
{
    ModifierProf(prof1, [](TProfesseur& p) {
        p.MaxHeuresParJour = 5, p.MaxMatinsTravailles = 3, p.MaxApresMidisTravailles = 2;
        p.NombreMatinsEcourtes = 2, p.HeureMatinsEcourtes = 2, p.JoursLibresGarantis = 1;
    });
    TAssouplissementMaxHoraireRessource maximum(4, S::Toutes(), 1);
    TAssouplissementPLG libres(12, S::Toutes(), 1);
    TAssouplissementDJT travailles(13, S::Toutes(), 1);
    TAssouplissementJEG ecourtes(54, S::Toutes(), 1);
    const std::pair<const TAssouplissement*, uint8_t> sortes[] = {{&maximum, 4}, {&libres, 12}, {&travailles, 13}, {&ecourtes, 54}};
    for (auto [a, diagnostic] : sortes) {
        // One set of readings serves the eight quantities of a kind, and a new one is made for the
        // next kind, whose limits are different.
        TLecturesAssouplissement lectures;
        for (uint8_t n = 0; n < 8; ++n) {
            // The same bytes are filled for layouts of three and of two bytes a day, and byte 0
            // also serves as a plain count, so the four kinds all receive quantities that vary
            // with n.
            QuantiteViolation q{};
            for (uint8_t d = 0; d < n && d < 7; ++d)
                q.Octets[3 * d] = q.Octets[2 * d + 1] = 1;
            q.Octets[0] = n;
            EvaluationAssouplissement seule, dansLeParcours;
            a->EvaluerQuantite(Cle(0, prof1, diagnostic), q, seule);
            a->EvaluerQuantiteLue(Cle(0, prof1, diagnostic), q, lectures, dansLeParcours);
            EXPECT_EQ(seule.Admis, dansLeParcours.Admis) << int(diagnostic) << " " << int(n);
            // Compares every margin byte, so a difference is caught even where both evaluations
            // agree on admission.
            EXPECT_EQ(std::memcmp(&seule.Marges, &dansLeParcours.Marges, sizeof seule.Marges), 0)
                << int(diagnostic) << " " << int(n);
        }
        EXPECT_TRUE(lectures.Lues) << int(diagnostic);
    }
    // The readings hold what the walk read first: a walk never spans a change of the record.
    TLecturesAssouplissement lectures;
    EvaluationAssouplissement e;
    // The day limit read here is 5, so 6 is refused. Once the record says 6, the same readings
    // still give 6 - 5 = 1, while the evaluation without readings finds 6 - 6 = 0 and admits it.
    maximum.EvaluerQuantiteLue(Cle(0, prof1, 4), Quantite({{0, 6}}), lectures, e);
    EXPECT_FALSE(e.Admis);
    ModifierProf(prof1, [](TProfesseur& p) { p.MaxHeuresParJour = 6; });
    maximum.EvaluerQuantiteLue(Cle(0, prof1, 4), Quantite({{0, 6}}), lectures, e);
    EXPECT_FALSE(e.Admis);
    maximum.EvaluerQuantite(Cle(0, prof1, 4), Quantite({{0, 6}}), e);
    EXPECT_TRUE(e.Admis) << "a lone evaluation reads the record as it is";
}

} // namespace test_def_violations
