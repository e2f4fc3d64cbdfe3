/*
 * Pins which conversion steps run for a base of a given version, in what order, and what the load
 * around them does. The first fixture swaps the whole step table for recorders, so a run is
 * observed as a list of steps, while the guard test asks about one step at a time and runs none.
 * The load fixture goes one level up: the registered after-load hook runs the completions, then
 * converts the current slot from its header version. The remaining tests cover the support
 * recoding, the old-format header, the counts block and the calendar message. Step table, hooks
 * and current slot are shared state, so both fixtures put back what they replaced.
 */
#include "framework/base/Crochets.h"
#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/Conversion.h"
#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"

#include "framework/base/Traces.h"
#include "framework/base/Version.h"
#include "framework/base/Dictionnaire.h"
#include "platform/RegistryStore.h"
#include "framework/files/Registre.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"
#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using E = EtapeConversion;

// Only the four numbers are set; the version's name keeps its default. The arguments run from the
// most significant number to the least, so Version(13, 0, 5, 7) is 13.0.5.7.
TypeVersion Version(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    TypeVersion v;
    v.Majeure = a;
    v.Mineure = b;
    v.Revision = c;
    v.Construction = d;
    return v;
}

// Every step records itself (the kernel's own included) with the flag it was told.
class Conversion : public ::testing::Test {
protected:
    // The conversions of this fixture run on slot 0. The slot matters to the result:
    // ConseilsBasePrincipale is due for base 0 and not for base 3.
    vok::test::GardeEmplacementBase principale{0};

    void SetUp() override
    {
        TEtapesConversion etapes;
        // The whole table is filled, so a step that runs out of turn or without being due shows up
        // in Executees, and no real conversion touches the tables.
        for (int i = 0; i < int(E::Nombre); ++i)
            etapes[size_t(i)] = [this, i](const TContexteConversion& c) {
                // The index is captured by value because the recorder is called long after the
                // loop has ended.
                Executees.push_back(E(i));
                if (E(i) == E::PrecisionsSalleGroupe)
                    Drapeau = c.Anterieure13024;
            };
        // The table is installed here and withdrawn in TearDown, not left to the destructor: the
        // recorders write into Executees, which is declared after this member and would therefore
        // be destroyed before it.
        etapesInstallees.emplace(EtapesDeConversion(), std::move(etapes));
    }
    void TearDown() override { etapesInstallees.reset(); }
    // A reference into the installed table, so a test can replace a single step while the others
    // go on recording.
    TEtapeConversion& Etape(E e) { return EtapesDeConversion()[size_t(e)]; }
    std::optional<TInstallationCrochet<TEtapesConversion>> etapesInstallees;
    std::vector<E> Executer(const TypeVersion& v)
    {
        // Executees starts empty for each run, whereas Drapeau is left alone: it holds what the
        // last PrecisionsSalleGroupe step was told, and a run without that step leaves the earlier
        // value in place.
        Executees.clear();
        ConvertirBaseVersion(v);
        return Executees;
    }
    std::vector<E> Executees;
    bool Drapeau = false;
};

// Three versions, three expected lists, compared whole: a missing step, an extra one or two
// swapped steps all fail the test.
TEST_F(Conversion, StepsOfARecentBaseRunInTheTableOrder)
{
    EXPECT_EQ(Executer(Version(13, 0, 5, 7)), (std::vector<E>{E::PrecisionsSalleGroupe}));
    EXPECT_FALSE(Drapeau);
    EXPECT_EQ(VersionBaseCourante().Construction, 7u); // kept for the steps after loading
    EXPECT_EQ(Executer(Version(13, 0, 2, 0)),
              (std::vector<E>{E::CoursEtAlignementsPrevisionnels, E::CoursPersonnalises, E::AlternanceParDefautDesCours,
                              E::NaturesSupport, E::Groupes13023, E::PrecisionsSalleGroupe, E::Cours13025,
                              E::RelationsCoursParent, E::SuperpositionCours, E::RelationsCours13056,
                              E::CouleursPartitions, E::DivisionsGEPHomonymes}));
    EXPECT_TRUE(Drapeau);
    // A 10.0.0.1 base: the major-10 steps, and none of the 13.0 ones.
    EXPECT_EQ(Executer(Version(10, 0, 0, 1)),
              (std::vector<E>{E::MarcheTablesCours1000,
                              E::PonderationsParDefaut,
                              E::RelationsCoursRessources1000,
                              E::ServicesPrevisionnels,
                              E::StructuresPrevisionnelles1024,
                              E::CoursEtAlignementsPrevisionnels,
                              E::StructuresPrevisionnelles1023,
                              E::CoursPersonnalises,
                              E::AlternanceParDefautDesCours,
                              E::Calendriers,
                              E::RelationsCoursRessourcesMajeure10,
                              E::RelationsCoursRessources1023,
                              E::CalendriersDesClasses,
                              E::MatieresClassesDesCours,
                              E::Disponibilites,
                              E::TextesHorairesCreneaux,
                              E::DefinitionsColonnes,
                              E::Conseils,
                              E::ConseilsBasePrincipale,
                              E::CoursRecrits,
                              E::ResponsablesGEP,
                              E::Rencontres1050,
                              E::Rencontres1051,
                              E::Cours1051,
                              E::ContraintesMatieresClasses,
                              E::CoursEnfants,
                              E::Repartition,
                              E::MarcheCours11022,
                              E::Responsables,
                              E::Groupes11054,
                              E::AHE,
                              E::ElevesGroupesGEP,
                              E::MatieresGEP,
                              E::Cours12085,
                              E::IndisponibilitesConseils,
                              E::NaturesSupport,
                              E::Groupes13023,
                              E::Cours13025,
                              E::RelationsCoursParent,
                              E::SuperpositionCours,
                              E::RelationsCours13056,
                              E::LiensPartiesDeClasseManuels,
                              E::CouleursPartitions,
                              E::DivisionsGEPHomonymes}));
}

TEST(ConversionGardes, BoundariesOfTheVersionGuards)
{
    struct Cas {
        E Etape;
        TypeVersion V;
        // Slot number of the base. It changes the answer for ConseilsBasePrincipale, true for 0
        // and false for 3 at the same version, while Conseils is still due in slot 3.
        int32_t Base;
        bool Attendu;
    };
    const Cas cas[] = {
        {E::Repartition, Version(11, 0, 0, 0), 0, true}, // exactly 11.0.0.0, although later than 10.0.5.3
        {E::Repartition, Version(11, 0, 0, 1), 0, false},
        {E::Repartition, Version(10, 0, 5, 2), 0, true},
        {E::Repartition, Version(10, 0, 5, 3), 0, false},
        {E::ReparationCours90022, Version(9, 0, 0, 22), 0, true},
        {E::ReparationCours90022, Version(9, 0, 0, 21), 0, false},
        {E::MarcheTablesCours1000, Version(10, 0, 0, 2), 0, true},
        {E::MarcheTablesCours1000, Version(10, 0, 0, 3), 0, false},
        {E::PonderationsParDefaut, Version(10, 0, 0, 9), 0, true},
        {E::PonderationsParDefaut, Version(10, 0, 1, 0), 0, false},
        {E::ReparationMEF, Version(8, 4, 9, 99), 0, true},
        {E::ReparationMEF, Version(8, 5, 0, 0), 0, false}, // three numbers compared
        {E::TextesHorairesCreneaux, Version(10, 0, 3, 1), 0, true}, // up to, included
        {E::TextesHorairesCreneaux, Version(10, 0, 3, 2), 0, false},
        {E::ConseilsBasePrincipale, Version(10, 0, 4, 1), 0, true},
        {E::ConseilsBasePrincipale, Version(10, 0, 4, 1), 3, false},
        {E::Conseils, Version(10, 0, 4, 1), 3, true},
        {E::RelationsCoursRessourcesMajeure10, Version(10, 0, 5, 9), 0, true},
        {E::RelationsCoursRessourcesMajeure10, Version(9, 0, 0, 0), 0, false},
        {E::CalendriersDesClasses, Version(10, 0, 2, 2), 0, true},
        {E::CalendriersDesClasses, Version(9, 0, 0, 0), 0, false},
        {E::LettreType, Version(12, 0, 8, 0), 0, true},
        {E::LettreType, Version(12, 0, 7, 0), 0, false},
        {E::RessourcesParRangEtAlternances, Version(13, 0, 1, 0), 0, true},
        {E::RessourcesParRangEtAlternances, Version(12, 0, 9, 0), 0, false}, // only from 13.0
        {E::DossierArchives13, Version(13, 0, 1, 2), 0, true},
        {E::DossierArchives13, Version(13, 0, 1, 3), 0, false},
        {E::NaturesSupport, Version(13, 0, 2, 0), 0, true},
        {E::NaturesSupport, Version(13, 0, 2, 1), 0, false},
        {E::PrecisionsSalleGroupe, Version(12, 9, 9, 9), 0, false},
        {E::PrecisionsSalleGroupe, Version(14, 0, 0, 0), 0, true},
        {E::RelationsCoursParent, Version(13, 0, 4, 99), 0, true},
        {E::RelationsCoursParent, Version(13, 0, 5, 0), 0, false},
        {E::RelationsCours13056, Version(13, 0, 5, 6), 0, false},
        {E::LiensPartiesDeClasseManuels, Version(12, 9, 9, 9), 0, true},
        {E::LiensPartiesDeClasseManuels, Version(13, 0, 0, 0), 0, false}, // the major number only
        {E::CouleursPartitions, Version(13, 0, 5, 6), 0, true},
        {E::CouleursPartitions, Version(13, 0, 5, 7), 0, false},
        // Every base older than the program (13.0.5.7), whatever its version.
        {E::DivisionsGEPHomonymes, Version(13, 0, 5, 6), 0, true},
        {E::DivisionsGEPHomonymes, Version(13, 0, 5, 7), 0, false},
        {E::DivisionsGEPHomonymes, Version(6, 0, 0, 0), 0, true},
    };
    // The expectations are not fatal, so one run reports all the wrong rows, each with its step
    // number, version and slot.
    for (const Cas& c : cas)
        EXPECT_EQ(GardeEtapeConversion(c.Etape, c.V, c.Base), c.Attendu)
            << int(c.Etape) << " " << TexteVersion(c.V, false, 4, "") << " base " << c.Base;
}

TEST_F(Conversion, AFailingStepIsTracedAndTheOthersStillRun)
{
    // This replaces one entry of the table already installed by SetUp. Being local to the test it
    // is undone before TearDown puts the whole table back, which keeps the two replacements
    // properly nested.
    TInstallationCrochet panne(Etape(E::Groupes13023),
                               TEtapeConversion([](const TContexteConversion&) { throw std::runtime_error("panne"); }));
    // Switched on before the conversion, because the text of the exception is looked for in the
    // tracer's contents afterwards.
    TTraceurParDefaut::Traceur().Actif = true;
    auto etapes = Executer(Version(13, 0, 2, 2));
    // DivisionsGEPHomonymes closes the table, so finding it at the end shows that the run went on
    // to the last step after the exception.
    EXPECT_EQ(etapes.back(), E::DivisionsGEPHomonymes);
    // Cours13025 comes after the failing step in the table order; a count of 1 means it was
    // neither dropped nor run again.
    EXPECT_EQ(std::count(etapes.begin(), etapes.end(), E::Cours13025), 1);
    EXPECT_NE(TTraceurParDefaut::Traceur().Contenu().find("panne"), std::string::npos);
}

// Checks the 27 old codes one by one. The mapping is not one to one: 050 and 055 both give 2412,
// and 170, 240 and 250 all give 3412, so an old code can't be found back from the new one.
TEST(ConversionRecodage, TheWholeTable)
{
    struct Cas {
        const char* Ancien;
        const char* Code;
        const char* Court;
    };
    const Cas cas[] = {
        {"010", "6212", "EFF.FAIBLE"}, {"020", "1112", "DIFF SCO"},   {"030", "2512", "PART.ENT"},
        {"040", "2212", "COOR.DISC"},  {"050", "2412", "RES.R"},      {"055", "2412", "RES.R"},
        {"056", "2422", "RES.R.1D"},   {"060", "2232", "DECH PCEG"},  {"110", "6312", "1ERE CHAIR"},
        {"120", "6412", "3ETB.1C"},    {"130", "6512", "2ETB.2CNL"},  {"140", "6112", "EFF.PLETHO"},
        {"150", "2112", "FCT.LABO"},   {"153", "2112", "FCT.LABO"},   {"154", "2122", "SUP.PED"},
        {"155", "2122", "SUP.PED"},    {"160", "4112", "ASSO.EPS"},   {"161", "4112", "ASSO.EPS"},
        {"170", "3412", "FORM.TICE"},  {"180", "2222", "COOR.TDISC"}, {"190", "1222", "ART/CULT"},
        {"191", "1212", "CHORALE"},    {"200", "2212", "COOR.DISC"},  {"220", "2132", "INST.EPS"},
        {"230", "2612", "U.P.TICE"},   {"240", "3412", "FORM.TICE"},  {"250", "3412", "FORM.TICE"},
    };
    for (const Cas& c : cas) {
        const TNatureSupportRecodee* r = NatureSupportRecodee(c.Ancien);
        // Fatal on purpose, since the next lines go through the pointer.
        ASSERT_NE(r, nullptr) << c.Ancien;
        EXPECT_EQ(r->Code, c.Code) << c.Ancien;
        EXPECT_EQ(r->LibelleCourt, c.Court) << c.Ancien;
    }
    // The code must match exactly: "05" and "0500" are not taken for 050. "2412" is a new code and
    // not an old one, so a value already recoded finds nothing.
    for (const char* autre : {"", "05", "0500", "057", "157", "210", "260", "2412"})
        EXPECT_EQ(NatureSupportRecodee(autre), nullptr) << autre;
    EXPECT_EQ(NatureSupportRecodee("130")->LibelleLong, "2 ETB DE 2 COMMUNES NON LIMITROPHES");
    EXPECT_EQ(NatureSupportRecodee("220")->LibelleLong, "COORDINATION INST. EPS/COLL.LOC.");
}

// The steps of a load, registered for one test; the hooks of the start-up put back even when the test
// stops on a failed check.
class ConversionChargement : public ::testing::Test {
protected:
    // Copies of the start-up's, which the test registers into again.
    TInstallationCrochet<CrochetsBase> crochets{CrochetsDeLaBase(), CrochetsDeLaBase()};
    TInstallationCrochet<EtapesChargement> etapesChargement{EtapesDuChargement(), EtapesDuChargement()};
    // Filled by the completions and by the replaced step alike, so their relative order can be
    // read from one list.
    std::vector<std::string> ordre;

    void SetUp() override
    {
        // Registered in the opposite order to the one expected later, where "eleves" comes before
        // "professeurs". The order of the completions thus comes from the loader and not from the
        // order of registration.
        InscrireEtapeCompletion(EtapeCompletion::Professeurs, [this] { ordre.push_back("professeurs"); });
        InscrireEtapeCompletion(EtapeCompletion::Eleves, [this] { ordre.push_back("eleves"); });
        // Only this entry is replaced. It records the slot number found in its context, which
        // shows which base the conversion was run for.
        repartition.emplace(EtapesDeConversion()[size_t(E::Repartition)], [this](const TContexteConversion& c) {
            ordre.push_back("repartition " + std::to_string(c.NumeroBase));
        });
    }
    std::optional<TInstallationCrochet<TEtapeConversion>> repartition;
    // Both completions capture the fixture, so they are cleared before it goes; the replaced step
    // is put back for the same reason.
    void TearDown() override
    {
        InscrireEtapeCompletion(EtapeCompletion::Eleves, nullptr);
        InscrireEtapeCompletion(EtapeCompletion::Professeurs, nullptr);
        repartition.reset();
    }
};

TEST_F(ConversionChargement, EveryLoadCompletesThenConvertsTheBaseOfItsParameters)
{
    // The start-up may already have registered the conversion. Withdrawing it first gives a known
    // count, so that two registrations in a row must add exactly one hook.
    DesinscrireConversionApresChargement();
    const size_t n = CrochetsDeLaBase().ApresChargement.size();
    InscrireConversionApresChargement();
    InscrireConversionApresChargement(); // once only
    ASSERT_EQ(CrochetsDeLaBase().ApresChargement.size(), n + 1);
    // The old-format reading gets the old header and the counts.
    EXPECT_TRUE(EtapesDuChargement().LireEnteteAncien && EtapesDuChargement().LireComptesAncienFormat);

    // Slots no conversion ran for; the third made current.
    vok::test::GardeEmplacementBase zero(0), sept(7), deux(2);
    EnteteBaseCourante() = Version(11, 0, 0, 0);
    // The last hook is the one just registered; calling it alone avoids running the other
    // after-load hooks.
    EXPECT_TRUE(CrochetsDeLaBase().ApresChargement.back()());
    EXPECT_EQ(ordre, (std::vector<std::string>{"eleves", "professeurs", "repartition 2"}));
    EnteteBaseCourante() = Version(11, 0, 0, 1);
    ordre.clear();
    CrochetsDeLaBase().ApresChargement.back()();
    EXPECT_EQ(ordre, (std::vector<std::string>{"eleves", "professeurs"}));
    // The version is kept for the base's slot: the steps after loading read it later.
    EXPECT_EQ(VersionBaseCourante().Construction, 1u);
    // A slot never converted answers the version record read into it: slot 7 read none, so the
    // program's, not that of the base of slot 2.
    NumeroBaseCourante = 7;
    EXPECT_NE(VersionBaseCourante().Construction, 1u);
    // The addresses are compared, not the values: an unconverted slot answers with its header
    // itself, so a later change of that header is seen through VersionBaseCourante too.
    EXPECT_EQ(&VersionBaseCourante(), &EnteteBaseCourante());
    NumeroBaseCourante = 0;
    EXPECT_NE(VersionBaseCourante().Construction, 1u);
    // Going through slots 7 and 0 has not disturbed the version kept for slot 2.
    NumeroBaseCourante = 2;
    EXPECT_EQ(VersionBaseCourante().Construction, 1u);
}

// 32 little-endian 16-bit values: minor, release, build, then the settings 0x100, 0x101, ...
std::vector<uint8_t> EnteteAncienOctets(uint16_t mineure, uint16_t revision, uint16_t construction)
{
    // The three numbers and the 29 settings make 32 values, or 64 bytes. The settings run from
    // 0x100 to 0x11C, all different, so a value found at the wrong index can be recognised.
    std::vector<uint8_t> o;
    auto mot = [&o](uint16_t v) {
        o.push_back(uint8_t(v & 0xFF));
        o.push_back(uint8_t(v >> 8));
    };
    mot(mineure);
    mot(revision);
    mot(construction);
    for (uint16_t i = 0; i < 29; ++i)
        mot(uint16_t(0x100 + i));
    return o;
}

TypeEnteteAncien Decoder(const std::vector<uint8_t>& o, uint32_t majeure)
{
    // The span has a fixed length, so the vector must hold at least TailleEnteteAncien bytes; the
    // constructor used here relies on the caller for that.
    return DecoderEnteteAncien(std::span<const uint8_t, TailleEnteteAncien>(o.data(), TailleEnteteAncien), majeure);
}

// The shift applies when three conditions meet: major 6, minor 0 and a third value of 0. The test
// decodes one record that meets them, then two that each miss one.
TEST(AncienFormat, OldHeaderRecordWithTheShiftOf60Bases)
{
    TypeEnteteAncien e = Decoder(EnteteAncienOctets(2, 1, 7), 8);
    EXPECT_EQ(e.Mineure(), 2);
    EXPECT_EQ(e.Revision(), 1);
    EXPECT_EQ(e.Construction(), 7);
    EXPECT_EQ(e.Valeurs[3], 0x100);
    EXPECT_EQ(e.Valeurs[31], 0x11C);

    // 6.0 with a third value of 0: the values from the fourth on move up one place.
    e = Decoder(EnteteAncienOctets(0, 3, 0), 6);
    // The fourth value, 0x100, stays where it was and is also copied to the next place, which is
    // why indexes 3 and 4 are equal. From there each value sits one place later and the last,
    // 0x11C, drops out, leaving 0x11B at index 31.
    EXPECT_EQ(e.Valeurs[3], 0x100);
    EXPECT_EQ(e.Valeurs[4], 0x100);
    EXPECT_EQ(e.Valeurs[5], 0x101);
    EXPECT_EQ(e.Valeurs[31], 0x11B);
    // Not for 6.1, nor for 7.0.
    EXPECT_EQ(Decoder(EnteteAncienOctets(1, 3, 0), 6).Valeurs[4], 0x101);
    EXPECT_EQ(Decoder(EnteteAncienOctets(0, 3, 0), 7).Valeurs[4], 0x101);

    // Kept per base.
    const auto octets = EnteteAncienOctets(0, 4, 2);
    {
        vok::test::GardeEmplacementBase cinq(5);
        // Here the major number comes from the version passed, 12, so no shift is applied and the
        // last value stays 0x11C.
        LireEnteteAncien(octets.data(), Version(12, 0, 4, 2));
    }
    // The guard of slot 5 has gone by now; the record is reached by its slot number, whichever
    // base is current.
    EXPECT_EQ(EnteteAncien(5).Revision(), 4);
    EXPECT_EQ(EnteteAncien(5).Valeurs[31], 0x11C);
}

TEST(AncienFormat, CountsBlockSizeFollowsTheVersion)
{
    const std::pair<TypeVersion, int32_t> tailles[] = {
        {Version(6, 0, 0, 9), 104}, {Version(6, 0, 1, 0), 124}, {Version(6, 1, 1, 0), 128},
        {Version(6, 2, 2, 0), 132}, {Version(7, 3, 9, 9), 188}, {Version(8, 0, 5, 99), 200},
        {Version(8, 0, 6, 0), 208}, {Version(8, 4, 9, 0), 208}, {Version(8, 5, 0, 0), 280},
        {Version(8, 9, 9, 9), 280}, {Version(9, 0, 0, 0), 324}, {Version(13, 0, 5, 0), 324},
        {Version(5, 9, 0, 0), 0},
    };
    for (const auto& [v, taille] : tailles)
        EXPECT_EQ(TailleComptesAncienFormat(v), taille) << TexteVersion(v, false, 4, "");

    // A 7.x block: 47 counts, read in order; the others stay 0.
    std::vector<uint8_t> octets;
    // The four bytes of each count differ, so a reading in the wrong byte order can't pass. The
    // count at index 46 is 0x01020300 + 0x2E = 0x0102032E.
    for (uint32_t i = 0; i < 47; ++i)
        for (int b = 0; b < 4; ++b)
            octets.push_back(uint8_t((0x01020300u + i) >> (8 * b)));
    // One byte past the block: the position must stop at 47 x 4 = 188 and leave it unread.
    octets.push_back(0xEE);
    vok::test::GardeEmplacementBase zero(0);
    {
        vok::test::GardeEmplacementBase quatre(4);
        TFluxAncienFormat f(octets);
        LireComptesAncienFormat(f, Version(7, 0, 0, 0));
        EXPECT_EQ(f.Position(), 188u);
        EXPECT_EQ(ComptesAncienFormat()[0], 0x01020300u);
        EXPECT_EQ(ComptesAncienFormat(4)[46], 0x0102032Eu);
        EXPECT_EQ(ComptesAncienFormat(4)[47], 0u);
        NumeroBaseCourante = 0;
        EXPECT_EQ(ComptesAncienFormat(4)[46], 0x0102032Eu); // kept per base

        // Short for a 9.0 block, or a version without a block: the reading fails, the counts cleared.
        NumeroBaseCourante = 4;
        // 189 bytes are too few for the 324 of a 9.0 block. The counts left by the successful
        // reading must not survive the failure, otherwise the base would seem to have records it
        // never read.
        TFluxAncienFormat g(octets);
        EXPECT_THROW(LireComptesAncienFormat(g, Version(9, 0, 0, 0)), EReadVokError);
        EXPECT_EQ(ComptesAncienFormat()[0], 0u);
        TFluxAncienFormat h(octets);
        EXPECT_THROW(LireComptesAncienFormat(h, Version(5, 0, 0, 0)), EReadVokError);
    }
}

TEST(ConversionMessage, CalendarsConvertedAreToldUntilTheBoxIsTicked)
{
    vok::test::DossierTemporaire dossier("vok-conversion");
    // The ticked box is remembered through the registry, so the store is pointed at a file of the
    // temporary folder before it is initialised.
    RegistryStore::SetUserFile(dossier / "registre.ini");
    InitialiserRegistre(Version(13, 0, 5, 7));

    InformerConversionCalendriers(); // no routine installed: nothing shown, nothing kept
    std::vector<std::string> vus;
    // Captured by reference, so the test changes the answer of the installed routine between two
    // calls.
    bool cocher = false;
    TInstallationCrochet message(CrochetsDeLaConversion().MessageAvecCaseACocher,
                                 TMessageAvecCaseACocher([&](const std::string& texte, const std::string& caseACocher) {
                                     vus.push_back(texte);
                                     EXPECT_EQ(caseACocher, TraduireCle("WinOldVeNePlusAfficher"));
                                     return cocher;
                                 }));
    InformerConversionCalendriers();
    cocher = true;
    // Shown a second time, since the first answer left the box unticked. This answer ticks it, so
    // the third call shows nothing and two texts are recorded in all.
    InformerConversionCalendriers();
    InformerConversionCalendriers(); // ticked: never again
    ASSERT_EQ(vus.size(), 2u);
    EXPECT_EQ(vus[0], TraduireCle("WinOldVeCalendriers1") + "\n" + TraduireCle("WinOldVeCalendriers2") + "\n" +
                          TraduireCle("WinOldVeParametres") + " > " + TraduireCle("WinOldVePeriodes"));

    // The registry is released before the store forgets its file, and both happen before the
    // temporary folder goes at the end of the test.
    LibererRegistre();
    RegistryStore::SetUserFile({});
}

} // namespace
