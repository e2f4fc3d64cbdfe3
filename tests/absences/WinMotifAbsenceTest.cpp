/*
 * Exercises the table of absence reasons: the defaults of a new base, label rules, protection of
 * defaults, storage in current and older formats, the range check, merging and text dumps. The
 * fixture starts from tables holding ten default reasons and the labels remembered for them.
 * Adding or searching makes a record current, and the functions ending in Courant then read or
 * change that record, so the order of calls matters throughout. Two numbers identify a reason: its
 * Ident, which is saved with it, and its record number, which the accessors take and
 * MotifAbsenceDIdent finds from the Ident.
 */
#include "absences/WinMotifAbsence.h"

#include "absences/WinAbsence.h"

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/ControlesLecture.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Crochets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Professeurs.h"
#include "settings/InfosBase.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace test_win_motif_absence {

class MotifsAbsenceTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 23;
    MotifsAbsenceTest() : TablesDeTest(Slot, {&TableMotifAbsence}) {}

    void SetUp() override
    {
        // The remembered default labels are the program's: each test's go with it.
        Installer(LibellesMotifsParDefaut(), LibellesMotifsParDefaut());
        // Comes after the installation because this set-up makes the ten defaults and fills the
        // remembered labels. In the reverse order the value kept aside would already be this
        // test's.
        TablesDeTest::SetUp();
    }

    // Gives the current record itself, not a copy: the next add or search changes what it shows,
    // and a field assigned here needs XiModifier to be saved.
    static TMotifAbsence& Courant() { return *cadre::Article<TMotifAbsence>(TableMotifAbsence); }

    // A 36-byte record of the base file, as the table's layout gives it.
    static std::array<uint8_t, 36> Enregistrement(uint32_t ident, uint32_t couleur, uint8_t statut,
                                                  const std::string& libelle1252, uint8_t statutDEP)
    {
        // Zeros matter: the label's unused bytes stay at 0, and the record is later compared in
        // full.
        std::array<uint8_t, 36> r{};
        for (int i = 0; i < 4; ++i) {
            // Least significant byte first: colour 0x00123456 becomes 56 34 12 00 in bytes 4 to 7.
            r[size_t(i)] = uint8_t(ident >> (8 * i));
            r[size_t(4 + i)] = uint8_t(couleur >> (8 * i));
        }
        r[8] = statut;
        // The label is a length byte followed by up to 25 characters in bytes 10 to 34, which
        // leaves byte 35 for the DEP status.
        r[9] = uint8_t(libelle1252.size());
        std::memcpy(&r[10], libelle1252.data(), std::min<size_t>(libelle1252.size(), 25));
        r[35] = statutDEP;
        return r;
    }
};

TEST_F(MotifsAbsenceTest, ANewBaseHasTheTenDefaultReasons)
{
    // In order of Ident, so couleurs[0] belongs to Ident 1.
    const uint32_t couleurs[] = {0x0000FFFF, 0x000000FF, 0x00FF8080, 0x00FF0000, 0x0040FF00,
                                 0x00FF80FF, 0x00FFFF00, 0x00808040, 0x000080FF, 0x00008080};
    ASSERT_EQ(NombreMotifsAbsence(), 10u);
    for (uint32_t i = 1; i <= 10; ++i) {
        // The accessors below want the record number, so the Ident is converted first.
        const uint32_t motif = MotifAbsenceDIdent(i);
        char cle[32];
        // Two digits in the key: 1 gives WinEtatMotifsAbsence01 and 10 gives
        // WinEtatMotifsAbsence10.
        std::snprintf(cle, sizeof cle, "WinEtatMotifsAbsence%02u", unsigned(i));
        EXPECT_EQ(LibelleMotifAbsence(motif), TraduireCle(cle)) << i;
        EXPECT_FALSE(LibelleMotifAbsence(motif).empty()) << i;
        EXPECT_EQ(CouleurMotifAbsence(motif), couleurs[i - 1]) << i;
        EXPECT_EQ(StatutMotifAbsence(motif), i <= 5 ? StatutMotifPersonnel : StatutMotifAdministratif) << i;
        EXPECT_EQ(TexteStatutMotif(motif), i <= 5 ? "Personnel" : "Administratif");
        EXPECT_EQ(StatutDEPMotifAbsence(motif), 0u);
        // The remembered labels count from 0 and are kept in Windows-1252, while the accessors
        // answer in UTF-8, hence the shift by one and the conversion.
        EXPECT_EQ(LibellesMotifsParDefaut()[i - 1], Utf8VersWindows1252(TraduireCle(cle)));
    }
    // An unknown record number gets a substitute text or an empty label instead of an error.
    EXPECT_EQ(TexteStatutMotif(99), "??");
    EXPECT_EQ(LibelleMotifAbsence(99), "");

    // Initialising the tables again gives nothing more.
    InitialiserToutesLesTables();
    EXPECT_EQ(NombreMotifsAbsence(), 10u);
}

TEST_F(MotifsAbsenceTest, LabelsAreUniqueWithoutRegardToCaseAndCutTo25)
{
    const std::string maladie = LibelleMotifAbsence(MotifAbsenceDIdent(1));
    std::string majuscules = maladie;
    std::transform(majuscules.begin(), majuscules.end(), majuscules.begin(), ::toupper);
    EXPECT_FALSE(AjouterMotifAbsence(0, 0, majuscules));
    EXPECT_TRUE(AjouterMotifAbsence(0x123456, StatutMotifPersonnel, "Grève"));
    // The add leaves the new record current, and its Ident follows the ten defaults.
    EXPECT_EQ(IdentMotifAbsence(XiNumeroCourant(&Courant())), 11u);
    // Case is ignored for accented letters too: È matches è.
    EXPECT_FALSE(AjouterMotifAbsence(0, 0, "GRÈVE"));
    EXPECT_TRUE(AjouterMotifAbsence(0, 0, "Greve")); // an accent makes another label
    // 37 characters are given. The add succeeds and keeps the first 25, which end with the first
    // letter of the last word.
    EXPECT_TRUE(AjouterMotifAbsence(0, 0, "Convocation au tribunal administratif"));
    EXPECT_EQ(LibelleMotifAbsenceCourant(), "Convocation au tribunal a");
    // The text sought is cut to 25 characters as well, so the difference in the ending does not
    // count.
    EXPECT_TRUE(ChercherMotifAbsenceDeLibelle("CONVOCATION AU TRIBUNAL ADMINISTRATIF DE LYON"));
    // Ten defaults plus Grève, Greve and the cut label; the two refused adds left nothing behind.
    EXPECT_EQ(NombreMotifsAbsence(), 13u);

    // A renaming onto another label is refused too, and leaves the record as it was.
    ASSERT_TRUE(ChercherMotifAbsenceDeLibelle("greve"));
    // The current record is the one without an accent, so this new label belongs to another record
    // and is a duplicate.
    EXPECT_FALSE(ModifierLibelleMotifAbsenceCourant("grève"));
    EXPECT_EQ(LibelleMotifAbsenceCourant(), "Greve");
    EXPECT_TRUE(ModifierLibelleMotifAbsenceCourant("Stage"));
    EXPECT_TRUE(ModifierCouleurMotifAbsenceCourant(0x00ABCDEF));
    EXPECT_TRUE(ModifierStatutMotifAbsenceCourant(StatutMotifPersonnel));
    EXPECT_TRUE(ModifierStatutDEPMotifAbsenceCourant(3));
    EXPECT_EQ(CouleurMotifAbsenceCourant(), 0x00ABCDEFu);
    EXPECT_EQ(TexteStatutMotifCourant(), "Personnel");
    EXPECT_EQ(TexteStatutDEPCourant(), "Raison individuelle");
}

TEST_F(MotifsAbsenceTest, DefaultReasonsAreProtectedAndTheirForcedDeletionTakesTheirAbsences)
{
    // An absence of reason 1 and one of reason 2.
    ASSERT_TRUE(CreerProfesseur("MARTIN", ""));
    // Record numbers are noted right after each creation, since the current record may change with
    // the next call.
    const uint32_t martin = XiNumeroCourant(cadre::Handle(TableProfesseur));
    ASSERT_TRUE(AjouterAbsence(0, 3, MotifAbsenceDIdent(1), martin, 0));
    const uint32_t absenceMaladie = XiNumeroCourant(AbsenceCourante());
    ASSERT_TRUE(AjouterAbsence(4, 7, MotifAbsenceDIdent(2), martin, 0));
    const uint32_t absenceConge = XiNumeroCourant(AbsenceCourante());
    ASSERT_TRUE(ChercherMotifAbsenceDIdent(1));
    const uint32_t maladie = XiNumeroCourant(&Courant());
    EXPECT_TRUE(EstMotifParDefaut());
    // The answer combines the bits asked for: 1 for a default reason and 2 for one used by
    // absences, so 1 + 2 = 3 here.
    EXPECT_EQ(UsageMotifAbsence(UtilisationMotif::ParDefaut | UtilisationMotif::Absences), 3u);
    // The last answer is remembered and can be read again without another search.
    EXPECT_EQ(DerniereUsageMotifAbsence(), 3u);
    EXPECT_FALSE(ModifierLibelleMotifAbsenceCourant("Autre"));
    EXPECT_FALSE(SupprimerMotifAbsenceCourant(false));
    EXPECT_TRUE(ModifierCouleurMotifAbsenceCourant(0)); // only the label is the default's
    ASSERT_TRUE(ChercherMotifAbsenceDIdent(2));
    // Reason 2 is a default as well, but that bit was not asked for, so the answer is 2 and not 3.
    EXPECT_EQ(UsageMotifAbsence(UtilisationMotif::Absences), 2u);
    EXPECT_TRUE(MotifAbsenceProtege());

    ASSERT_TRUE(ChercherMotifAbsenceDIdent(1));
    // With true the deletion goes past the protection that refused it above. It removes the
    // absences of this reason and leaves those of reason 2.
    EXPECT_TRUE(SupprimerMotifAbsenceCourant(true));
    EXPECT_FALSE(ExisteAbsence(absenceMaladie));
    EXPECT_TRUE(ExisteAbsence(absenceConge));
    EXPECT_FALSE(ExisteMotifAbsence(maladie));

    // A reason of the user's own: renamed and deleted freely.
    ASSERT_TRUE(AjouterMotifAbsence(0, 0, "Grève"));
    EXPECT_FALSE(EstMotifParDefaut());
    EXPECT_FALSE(MotifAbsenceProtege());
    EXPECT_TRUE(ModifierLibelleMotifAbsenceCourant("Grève nationale"));
    EXPECT_TRUE(SupprimerMotifAbsenceCourant(false));
    // Ten defaults less the forced deletion make nine; Grève was added and then deleted.
    EXPECT_EQ(NombreMotifsAbsence(), 9u);
}

TEST_F(MotifsAbsenceTest, AReasonWithAnEmptyLabelIsNeverADefault)
{
    ASSERT_TRUE(AjouterMotifAbsence(0, 0, ""));
    EXPECT_FALSE(EstMotifParDefaut());
    // As after a restart, before any default reason was made in the run: no label is remembered.
    TInstallationCrochet oublies(LibellesMotifsParDefaut(), std::array<std::string, NombreMotifsParDefaut>{});
    // All ten remembered labels are now empty, so comparing texts alone would take this record for
    // a default and lock it. An empty label has to be ruled out first.
    EXPECT_FALSE(EstMotifParDefaut());
    EXPECT_TRUE(ModifierCouleurMotifAbsenceCourant(0x00FF00));
    EXPECT_TRUE(ModifierLibelleMotifAbsenceCourant("Autre"));
    // Back to the empty label, so that the deletion is tried in that state too.
    ASSERT_TRUE(ModifierLibelleMotifAbsenceCourant(""));
    EXPECT_TRUE(SupprimerMotifAbsenceCourant(false));
    // The defaults of the base are no longer recognised either.
    ASSERT_TRUE(ChercherMotifAbsenceDIdent(1));
    // A default is known by its remembered label and not by its Ident: Ident 1 alone does not
    // protect it.
    EXPECT_FALSE(EstMotifParDefaut());
}

TEST_F(MotifsAbsenceTest, RecordsGoThroughTheBaseFileByteForByte)
{
    ASSERT_TRUE(AjouterMotifAbsence(0x00123456, StatutMotifPersonnel, "Grève"));
    ASSERT_TRUE(ModifierStatutDEPMotifAbsenceCourant(2));
    // A grid the file can hold.
    InfosBase().NombreJours = 5;
    InfosBase().NombreHeuresParJour = 10;
    InfosBase().NombrePlacesParHeure = 2;
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    // In the file è is the single byte E8, so the label's length byte is 5, where UTF-8 would need
    // 6.
    const std::array<uint8_t, 36> attendu = Enregistrement(11, 0x00123456, 1, "Gr\xE8ve", 2);
    // The record is sought anywhere in the image, so the test does not depend on where the table
    // lies in it.
    EXPECT_NE(std::search(image.begin(), image.end(), attendu.begin(), attendu.end()), image.end());

    // Empties the tables first, so that what is found afterwards comes from the image.
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    // The ten defaults and Grève: loading did not make a second set of defaults.
    EXPECT_EQ(NombreMotifsAbsence(), 11u);
    ASSERT_TRUE(ChercherMotifAbsenceDIdent(11));
    EXPECT_EQ(LibelleMotifAbsenceCourant(), "Grève");
    EXPECT_EQ(CouleurMotifAbsenceCourant(), 0x00123456u);
    EXPECT_EQ(TexteStatutDEPCourant(), "Système éducatif");
    ASSERT_TRUE(AjouterMotifAbsence(0, 0, "Stage"));
    EXPECT_EQ(IdentMotifAbsence(XiNumeroCourant(&Courant())), 12u); // the counter came back with the file
    EXPECT_TRUE(rapports.empty());

    // The layouts by version: byte 35 is read from 13.0.1 on; a length byte above 25 is clamped.
    std::array<uint8_t, 36> lu = Enregistrement(40, 0x00FF00, 0, "Formation continue", 1);
    cadre::EtatTable& etat = *cadre::Etat(TableMotifAbsence);
    // A separate record receives the reading, so the current one is not used for it.
    TMotifAbsence m{};
    TypeVersion version;
    version.Majeure = 13;
    version.Revision = 0;
    ASSERT_TRUE(cadre::LireArticle(TableMotifAbsence, etat, cadre::DispositionPourVersion(TableMotifAbsence, version),
                                   lu.data(), &m, 0));
    // Byte 35 holds 1, but the layout of this version does not take it in, and the field reads 0.
    EXPECT_EQ(m.StatutDEP, 0u);
    EXPECT_EQ(m.Ident, 40u);
    version.Revision = 1;
    ASSERT_TRUE(cadre::LireArticle(TableMotifAbsence, etat, cadre::DispositionPourVersion(TableMotifAbsence, version),
                                   lu.data(), &m, 0));
    EXPECT_EQ(m.StatutDEP, 1u);
    // The text has 18 characters, but its length byte now claims 200, more than the field can
    // hold.
    lu[9] = 200;
    ASSERT_TRUE(cadre::LireArticle(TableMotifAbsence, etat, cadre::DispositionCourante(TableMotifAbsence), lu.data(),
                                   &m, 0));
    // Element 0 of Libelle is its length.
    EXPECT_EQ(m.Libelle[0], 25u);
}

TEST_F(MotifsAbsenceTest, OlderStreamsOfReasons)
{
    // Before 10.0.1: 32-byte records without Ident; leading blanks and tabs become underscores.
    EnteteBaseCourante().Majeure = 10;
    // The reader picks its record layout from this header, so the version must be set before it is
    // called.
    EnteteBaseCourante().Mineure = 0;
    EnteteBaseCourante().Revision = 0;
    // Colour in bytes 0 to 3, status in 4, length in 5 and text from 6, which leaves room for 26
    // characters.
    auto ancien = [](uint32_t couleur, uint8_t statut, const std::string& libelle) {
        std::vector<uint8_t> r(32, 0);
        for (int i = 0; i < 4; ++i)
            r[size_t(i)] = uint8_t(couleur >> (8 * i));
        r[4] = statut;
        r[5] = uint8_t(libelle.size());
        std::memcpy(&r[6], libelle.data(), libelle.size());
        return r;
    };
    std::vector<uint8_t> flux;
    // The third label equals the second but for its case, so it must be refused as a duplicate.
    for (const std::vector<uint8_t>& r : {ancien(0xFF, 1, "\tStage"), ancien(0xFF00, 0, "  Jury"),
                                          ancien(0xFF0000, 0, "  JURY"), ancien(0x80, 1, "Sortie")})
        flux.insert(flux.end(), r.begin(), r.end());
    // Clears earlier translations, so that ranks 1 to 4 below can come from this reading alone.
    DetruireTranslations();
    InitialiserTranslations();
    TFluxAncienFormat lecture(flux);
    LireMotifsAbsenceAncienFormat(lecture, 4, true);
    EXPECT_EQ(lecture.Reste(), 0u);
    // The ten defaults and three of the four records, JURY being refused.
    EXPECT_EQ(NombreMotifsAbsence(), 13u);
    // The report gives the records read, then those kept.
    EXPECT_EQ(rapports, std::vector<std::string>{"MOTIFABSENCE 4/3"});
    // Rank in the stream against the label expected. Rank 3, the duplicate, is tested apart.
    const std::pair<uint32_t, const char*> rangs[] = {{1, "_Stage"}, {2, "__Jury"}, {4, "Sortie"}};
    for (auto [rang, libelle] : rangs) {
        // A copy, because the translation replaces the rank by the record number in its argument.
        uint32_t motif = rang;
        ASSERT_TRUE(AppliquerTranslation(motif, ContexteTable("MOTIFABSENCE"))) << rang;
        EXPECT_EQ(LibelleMotifAbsence(motif), libelle);
        EXPECT_EQ(StatutDEPMotifAbsence(motif), 0u);
    }
    uint32_t jury = 3;
    // The refused duplicate has no translation, not even to the record that already bears its
    // label.
    EXPECT_FALSE(AppliquerTranslation(jury, ContexteTable("MOTIFABSENCE")));

    // Without the flag the records are passed over; a count beyond what remains is refused.
    TFluxAncienFormat passe(flux);
    LireMotifsAbsenceAncienFormat(passe, 4, false);
    // The four records of 32 bytes were still consumed, so a reader would go on at the right
    // place.
    EXPECT_EQ(passe.Reste(), 0u);
    TFluxAncienFormat court(flux);
    // Five records need 160 bytes and the stream has 128.
    EXPECT_THROW(LireMotifsAbsenceAncienFormat(court, 5, true), EReadVokError);
    // Lowers the loading error flag before the next reading, which is meant to succeed.
    ErreurChargement() = false;

    // From 10.0.1: the records of the base file, Idents kept.
    EnteteBaseCourante().Revision = 1;
    const std::array<uint8_t, 36> recent = Enregistrement(70, 0x10, 0, "Examen", 2);
    TFluxAncienFormat flux36(recent);
    LireMotifsAbsenceAncienFormat(flux36, 1, true);
    EXPECT_EQ(LibelleMotifAbsence(MotifAbsenceDIdent(70)), "Examen");
    EXPECT_EQ(StatutDEPMotifAbsence(MotifAbsenceDIdent(70)), 2u);
}

TEST_F(MotifsAbsenceTest, TheCheckResetsOutOfRangeFields)
{
    ASSERT_TRUE(AjouterMotifAbsence(0, 0, "Grève"));
    const uint32_t motif = XiNumeroCourant(&Courant());
    // One above 0x00FFFFFF, the largest 24-bit colour. The three fields are assigned straight in
    // the record, without the functions that normally change them.
    Courant().CouleurMotif = 0x01000000;
    Courant().StatutMotif = 7;
    Courant().StatutDEP = 4;
    ASSERT_TRUE(XiModifier(&Courant()));
    vok::test::MessagesEnregistres boite;
    // With false as first argument, faults are reported and nothing is corrected; the result tells
    // whether the table was in order.
    EXPECT_FALSE(VerifierTableMotifAbsence(false, true));
    const std::string trace = "MotifAbsence : N°" + std::to_string(motif) + "; Libelle = 'Grève';";
    const std::vector<std::string> attendus = {
        "CouleurMotif incorrect pour le motif d'absence " + trace,
        "StatutMotif incorrect pour le motif d'absence " + trace,
        "StatutDEP incorrect pour le motif d'absence " + trace,
    };
    EXPECT_EQ(boite.Textes(), attendus);
    boite.Effacer();
    // The same three messages come back, which shows that the first pass corrected nothing. This
    // pass corrects, yet still returns false because it found faults.
    EXPECT_FALSE(VerifierTableMotifAbsence(true, true));
    EXPECT_EQ(boite.Textes(), attendus);
    // Reads the record again, so that the values tested are the saved ones.
    ASSERT_TRUE(cadre::Chercher(TableMotifAbsence, motif));
    EXPECT_EQ(CouleurMotifAbsenceCourant(), 0u);
    EXPECT_EQ(TexteStatutMotifCourant(), "Administratif");
    EXPECT_EQ(TexteStatutDEPCourant(), "Aucun");
    boite.Effacer();
    // A further check finds nothing: the corrections were saved, each field going back to 0.
    EXPECT_TRUE(VerifierTableMotifAbsence(false, true));
    EXPECT_TRUE(boite.Textes().empty());
    EXPECT_EQ(NombreMotifsAbsence(), 11u);
}

TEST_F(MotifsAbsenceTest, AMergeMatchesLabelsWithoutRegardToCase)
{
    const uint32_t maladie = MotifAbsenceDIdent(1);
    const std::string libelle = LibelleMotifAbsence(maladie);
    std::string minuscules = libelle;
    std::transform(minuscules.begin(), minuscules.end(), minuscules.begin(), ::tolower);
    const int32_t autre = Slot + 1;
    {
        // Makes the other base current until the end of the block, so that the merge below runs
        // with the first one current again.
        BaseCouranteGuard g(autre);
        // The recreated tables hold no defaults, so the two reasons added get record numbers 1 and
        // 2, from which the translations below start.
        RecreerToutesLesTables();
        ASSERT_TRUE(AjouterMotifAbsence(0xFF, 1, minuscules));
        ASSERT_TRUE(ModifierStatutDEPMotifAbsenceCourant(3));
        ASSERT_TRUE(AjouterMotifAbsence(0xFF00, 0, "Grève"));
    }
    // Empties the two phase hooks for this test, so the merge runs without calling them.
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[autre].get(), 1, nullptr));
    // The lower-case label joined an existing default, and Grève alone was added.
    EXPECT_EQ(NombreMotifsAbsence(), 11u);
    uint32_t source = 1;
    ASSERT_TRUE(AppliquerTranslation(source, ContexteTable("MOTIFABSENCE")));
    EXPECT_EQ(source, maladie);
    // In mode 1 a matched reason keeps its own label and DEP status, although the source has 3 for
    // the latter.
    EXPECT_EQ(LibelleMotifAbsence(maladie), libelle);
    EXPECT_EQ(StatutDEPMotifAbsence(maladie), 0u);
    uint32_t greve = 2;
    ASSERT_TRUE(AppliquerTranslation(greve, ContexteTable("MOTIFABSENCE")));
    EXPECT_EQ(LibelleMotifAbsence(greve), "Grève");
    // The added reason takes the next Ident of the receiving base.
    EXPECT_EQ(IdentMotifAbsence(greve), 11u);

    // Mode 3 also brings the DEP category of the reasons matched.
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[autre].get(), 3, nullptr));
    // Both labels are now present, so the second merge adds nothing.
    EXPECT_EQ(NombreMotifsAbsence(), 11u);
    EXPECT_EQ(StatutDEPMotifAbsence(maladie), 3u);
}

TEST_F(MotifsAbsenceTest, Dumps)
{
    EXPECT_EQ(DecrireMotifAbsenceDe(12, 0b1111111), "MotifAbsence N°12 inconnu");
    // The last two arguments are a text to append and the number of spaces to put in front.
    EXPECT_EQ(DecrireMotifAbsenceDe(12, 0b1, "fin", 2), "  MotifAbsence N°12 inconnu fin");
    const uint32_t motif = MotifAbsenceDIdent(2);
    // Each bit of the mask asks for a part of the description, and bit 1 is left off here. The
    // colour is hexadecimal, padded with spaces to eight characters.
    EXPECT_EQ(DecrireMotifAbsenceDe(motif, 0b1111101),
              "MotifAbsence : N°" + std::to_string(motif) +
                  "; Ident = 2; CouleurMotif =       FF; StatutMotif = Personnel; StatutDEP = Aucun; Libelle = '" +
                  LibelleMotifAbsence(motif) + "';");
    // An empty mask leaves the table's name alone, without even the number.
    EXPECT_EQ(DecrireMotifAbsenceDe(motif, 0), "MotifAbsence");
}

} // namespace test_win_motif_absence
