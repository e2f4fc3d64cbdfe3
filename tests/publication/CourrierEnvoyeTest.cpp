/*
 * Checks the table of sent letters: its record as written to file and read back, its walks, and
 * what becomes of letters and their archive files when an addressee or a template is deleted. In
 * memory a letter refers to its addressee and template by record number, while the file holds
 * their Ident, so the tests create those records first and compare both forms. Many calls act on
 * the current record of a table, which is why a search comes before a deletion or a check.
 */
#include "publication/WinCourrierEnvoye.h"

#include "datafile/CadreTables.h"
#include "datafile/ModeProgramme.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Octets.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Professeurs.h"
#include "publication/WinLettreType.h"
#include "support/DossierTemporaire.h"
#include "support/EleveDeTest.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace courrier_envoye_test {

namespace fs = std::filesystem;

class CourrierEnvoyeTest : public vok::test::TablesDeTest {
protected:
    CourrierEnvoyeTest() : TablesDeTest(25, {&TableCourrierEnvoye, &TableLettreType}) {}
    // Lives as long as the test, so its count covers the messages raised since the start, not just
    // those of the last call.
    vok::test::MessagesEnregistres boite;

    // Returns the record number, not the Ident. It relies on the creation leaving the new record
    // current.
    static uint32_t Professeur(const std::string& nom)
    {
        EXPECT_TRUE(CreerProfesseur(nom, ""));
        return XiNumeroCourant(cadre::Handle(TableProfesseur));
    }
    // Runs the given walk and collects archive names in the order visited. The callback gets no
    // argument: it reads the letter the walk has made current, and returns 0 so that the walk goes
    // on.
    static std::vector<std::string> Archives(const std::function<int32_t(const TRoutineCourrier&)>& parcourir)
    {
        std::vector<std::string> v;
        parcourir([&] {
            v.push_back(cadre::LireTexte(CourrierEnvoyeCourant(), offsetof(TCourrierEnvoye, NomFichierArchive), 13));
            return 0;
        });
        return v;
    }
};

// The 96-byte record byte for byte; an addressee gone leaves the letter without one, an unknown template drops it.
TEST_F(CourrierEnvoyeTest, TheStoredRecordIsItsFileLayout)
{
    const uint32_t martin = Professeur("MARTIN");
    const uint32_t modele = LettreTypeDIdent(2);
    ASSERT_TRUE(AjouterCourrierEnvoye(0, 1, martin, modele, "00000001.ACP", "Conseil du 3e trimestre", 46000.75));
    EXPECT_FALSE(AjouterCourrierEnvoye(0, 1, martin, 9999, "00000002.ACP", "", 46000)) << "a template that does not exist";
    // The refused addition just above must leave the first letter current, since its bytes are
    // compared here.
    const TCourrierEnvoye* c = CourrierEnvoyeCourant();
    // Bytes that receive no value below, such as 6, 7 and 12 to 15, must remain zero in the file.
    // Texts are a length byte followed by the characters: 23 at offset 24 for the title, 12 at
    // offset 75 for the archive name.
    std::vector<uint8_t> attendu(96, 0);
    octets::PutU32(&attendu[0], c->Ident);
    attendu[4] = 0;
    attendu[5] = 1;
    octets::PutU32(&attendu[8], IdentProfesseur(martin));
    // Days with the time as a fraction: .75 is 18:00.
    const double date = 46000.75;
    std::memcpy(&attendu[16], &date, 8);
    attendu[24] = 23;
    std::memcpy(&attendu[25], "Conseil du 3e trimestre", 23);
    attendu[75] = 12;
    std::memcpy(&attendu[76], "00000001.ACP", 12);
    // The file takes the template's Ident, 2, whereas the record in memory holds the number
    // modele.
    octets::PutU32(&attendu[88], 2);
    std::vector<uint8_t> fichier(96, 0);
    cadre::EcrireArticle(TableCourrierEnvoye, *cadre::Etat(TableCourrierEnvoye), c, fichier.data());
    EXPECT_EQ(fichier, attendu);

    const cadre::Disposition& l = cadre::DispositionCourante(TableCourrierEnvoye);
    TCourrierEnvoye lu{};
    // An addressee Ident that is not found reads as 0 without a message: the single message
    // counted further down is the template's.
    octets::PutU32(&attendu[8], 777);
    ASSERT_TRUE(cadre::LireArticle(TableCourrierEnvoye, *cadre::Etat(TableCourrierEnvoye), l, attendu.data(), &lu, 0));
    EXPECT_EQ(+lu.Ressource, 0u);
    EXPECT_EQ(+lu.LettreType, modele);
    // A template gone: the letter is kept without one, and that is said.
    octets::PutU32(&attendu[88], 99);
    ASSERT_TRUE(cadre::LireArticle(TableCourrierEnvoye, *cadre::Etat(TableCourrierEnvoye), l, attendu.data(), &lu, 0));
    EXPECT_EQ(+lu.LettreType, 0u);
    ASSERT_EQ(boite.Textes().size(), 1u);
    EXPECT_TRUE(boite.Textes()[0].starts_with("NumeroLettreType incorrect pour le CourrierEnvoye ")) << boite.Textes()[0];

    // While the base is consulted only, no letter is added.
    Installer(ModeProgramme, ModesProgramme::Consultation);
    // The addressee and template are the ones accepted earlier, so the mode is what refuses the
    // letter.
    EXPECT_FALSE(AjouterCourrierEnvoye(0, 1, martin, modele, "00000003.ACP", "", 46000));

    // Bit 9 of the mask selects LettreType alone. This call prints the template's Ident; the next
    // prints its record number and adds a line for the template.
    EXPECT_EQ(TracerCourrierEnvoye(0b1000000000, "", 0, false, true), "CourrierEnvoye : LettreType = 2;");
    EXPECT_EQ(TracerCourrierEnvoye(0b1000000000, "", 1, true),
              " CourrierEnvoye : LettreType = " + std::to_string(modele) + ";\r\n   LettreType");
    ASSERT_TRUE(ModifierLettreTypeCourrierEnvoye(0));
    EXPECT_EQ(TracerCourrierEnvoye(0b1000000000, "", 0, true), "CourrierEnvoye : LettreType = 0;");
}

// Deleting an addressee takes his letters and no other; deleting a template leaves its letters without one; the
// walk between two dates ends with the last day.
TEST_F(CourrierEnvoyeTest, DeletionsAndWalks)
{
    const uint32_t martin = Professeur("MARTIN"), durand = Professeur("DURAND");
    const uint32_t lea = vok::test::AjouterEleveDeTest("LEA", "Paule", 0), tom = vok::test::AjouterEleveDeTest("TOM", "Jean", 0);
    const uint32_t modele = LettreTypeDIdent(4);
    vok::test::DossierTemporaire dossier{"vok_courriers_envoyes"};
    // The archive folder is a subfolder, so garde.ACO, one level up, can be reached only through a
    // name such as "../garde.ACO".
    vok::test::GardeValeur choisi(DossierCourriersEnvoyesChoisi(), dossier.Fichier("envoyes"));
    fs::create_directory(dossier / "envoyes");
    for (const char* nom : {"00000001.ACO", "00000002.ACO", "00000003.ACO", "00000004.ACP"})
        vok::test::EcrireFichier(dossier / "envoyes" / nom, "lettre");
    vok::test::EcrireFichier(dossier / "garde.ACO", "garde");
    // Late on day 46010, while the next letter is dated at the first instant of 46011: the pair
    // tests where the last day ends.
    ASSERT_TRUE(AjouterCourrierEnvoye(2, 1, lea, modele, "00000001.ACO", "", 46010.999));
    ASSERT_TRUE(AjouterCourrierEnvoye(2, 1, lea, modele, "00000002.ACO", "", 46011.0));
    ASSERT_TRUE(AjouterCourrierEnvoye(2, 1, tom, modele, "00000003.ACO", "", 46009.5));
    ASSERT_TRUE(AjouterCourrierEnvoye(0, 1, martin, LettreTypeDIdent(2), "00000004.ACP", "", 46010.0));
    ASSERT_TRUE(AjouterCourrierEnvoye(0, 0, durand, 0, "../garde.ACO", "", 46010.0));
    EXPECT_TRUE(cadre::UtilisationDe(TableProfesseur, martin, BitUtilisationProfesseur::Courriers));

    // The start counts with its time, so 46009.5 falls before 46009.7. The end covers its whole
    // day: 46010.999 is in and 46011.0 is out. The letter to martin on 46010 is left out because
    // it was added with 0, not 2, as first argument.
    EXPECT_EQ(Archives([](const TRoutineCourrier& r) { return ParcourirCourriersEnvoyesEntreDates(2, 46009.7, 46010, r); }),
              (std::vector<std::string>{"00000001.ACO"}));
    // The letters come by date and not by order of addition: the third one added, at 46009.5, is
    // first.
    EXPECT_EQ(Archives([](const TRoutineCourrier& r) { return ParcourirCourriersEnvoyesEntreDates(2, 46009, 46011, r); }),
              (std::vector<std::string>{"00000003.ACO", "00000001.ACO", "00000002.ACO"}));

    ASSERT_TRUE(SupprimerEleve(lea, false));
    EXPECT_EQ(Archives([&](const TRoutineCourrier& r) { return ParcourirCourriersDe(2, tom, r); }),
              (std::vector<std::string>{"00000003.ACO"}));
    // Five letters less the two to lea; tom's letter and its file stay.
    EXPECT_EQ(NombreCourriersEnvoyes(), 3u);
    EXPECT_FALSE(fs::exists(dossier / "envoyes" / "00000001.ACO") || fs::exists(dossier / "envoyes" / "00000002.ACO"));
    EXPECT_TRUE(fs::exists(dossier / "envoyes" / "00000003.ACO"));
    ASSERT_TRUE(ChercherProfesseurParNom("DURAND", ""));
    ASSERT_TRUE(SupprimerProfesseurCourant(true));
    EXPECT_EQ(NombreCourriersEnvoyes(), 2u);
    EXPECT_TRUE(fs::exists(dossier / "garde.ACO")) << "a name that is not an archive's reaches no file";

    // The template is used while a letter names it; deleted, its letters keep no reference.
    ASSERT_TRUE(ChercherLettreTypeParIdent(4));
    EXPECT_EQ(LettreTypeUtilisee(2), 2);
    ASSERT_TRUE(SupprimerLettreTypeCourante());
    // This callback returns 1, unlike the one in Archives, so the 0 expected here means that no
    // letter was visited.
    EXPECT_EQ(ParcourirCourriersDeLettreType(modele, [] { return 1; }), 0);
    EXPECT_EQ(Archives([&](const TRoutineCourrier& r) { return ParcourirCourriersDe(2, tom, r); }),
              (std::vector<std::string>{"00000003.ACO"}));
    // The other template is still named by the letter to martin, so deleting template 4 must not
    // have touched it.
    ASSERT_TRUE(ChercherLettreTypeParIdent(2));
    EXPECT_EQ(LettreTypeUtilisee(2), 2);
}

// A letter whose template is gone is reported, and repaired by clearing the reference.
TEST_F(CourrierEnvoyeTest, TheCheckClearsATemplateThatIsGone)
{
    const uint32_t martin = Professeur("MARTIN");
    ASSERT_TRUE(AjouterCourrierEnvoye(0, 1, martin, LettreTypeDIdent(2), "00000004.ACP", "", 46010.0));
    const uint32_t lettre = XiNumeroCourant(CourrierEnvoyeCourant());
    {
        // Within this block deleting a template no longer clears the reference in its letters,
        // which leaves one pointing to a missing record. The closing brace ends the effect before
        // the check runs.
        cadre::TCascadesRetirees sansCascades(TableLettreType);
        ASSERT_TRUE(ChercherLettreTypeParIdent(2));
        ASSERT_TRUE(SupprimerLettreTypeCourante());
    }
    // Makes the letter current again by its number, since the check works on the current record.
    ASSERT_TRUE(cadre::Chercher(TableCourrierEnvoye, lettre));
    // The check returns false even though it repairs: it reports once and sets the reference to 0.
    // The second call, with false as first argument, then finds nothing wrong, which shows the
    // repair has held.
    EXPECT_FALSE(VerifierCourrierEnvoyeCourant(true, true));
    ASSERT_EQ(boite.Textes().size(), 1u);
    EXPECT_TRUE(boite.Textes()[0].starts_with("NumeroLettreType incorrect pour le CourrierEnvoye ")) << boite.Textes()[0];
    EXPECT_EQ(+CourrierEnvoyeCourant()->LettreType, 0u);
    EXPECT_TRUE(VerifierCourrierEnvoyeCourant(false, true));
}

} // namespace courrier_envoye_test
