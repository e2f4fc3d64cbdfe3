/*
 * Fills test tables with classes, students, teachers, letter templates and sent letters, has the
 * archive list built for one kind of recipient and a range of days, and compares its rows with
 * expected text. The fixture flattens a row into one string and reads the rows in the order of a
 * chosen index, so a single comparison checks sorting, grouping and counts together. The list
 * lives outside the fixture and a new build replaces its content, so rows must be read before the
 * next build.
 */
#include "publication/ListeArchiveCourrier.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Professeurs.h"
#include "publication/WinCourrierEnvoye.h"
#include "publication/WinLettreType.h"
#include "support/EleveDeTest.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace liste_archive_courrier_test {

class ListeArchiveCourrierTest : public vok::test::TablesDeTest {
protected:
    ListeArchiveCourrierTest() : TablesDeTest(27, {&TableCourrierEnvoye, &TableLettreType}) {}
    void TearDown() override
    {
        // The list goes before the base class takes down its tables, and does not carry over into
        // the next test.
        DetruireListeArchiveCourrier();
        TablesDeTest::TearDown();
    }

    static uint32_t Classe(const std::string& nom)
    {
        EXPECT_TRUE(CreerClasse(nom));
        // Relies on the creation leaving the new record current. EXPECT_TRUE does not stop the
        // test, so after a failed creation this number is not that of a new class.
        return XiNumeroCourant(cadre::Handle(TableClasse));
    }
    // The rows in the order of an index: type, class, name, count, and the template's label of a letter.
    static std::vector<std::string> Lignes(int32_t index)
    {
        std::vector<std::string> v;
        TLigneArchiveCourrier* l = ListeArchiveCourrier();
        for (uint32_t n : cadre::NumerosDansIndex(l, index)) {
            // Reading loads record n into l, so its fields are copied into the string before the
            // next read replaces them.
            XiLireArticle(l, n);
            // A class header has an empty name, which leaves two blanks: type 1, class 4A and 2
            // letters give "1 4A  2".
            std::string ligne = std::to_string(l->TypeLigne) + " " + cadre::LireTexte(l, offsetof(TLigneArchiveCourrier, Classe), 17) +
                                " " + cadre::LireTexte(l, offsetof(TLigneArchiveCourrier, Nom), 256) + " " +
                                std::to_string(l->NombreCourriers);
            if (l->EstLettre)
                ligne += " " + cadre::LireTexte(l, offsetof(TLigneArchiveCourrier, LibelleLettreType), 41);
            v.push_back(ligne);
        }
        return v;
    }
};

TEST_F(ListeArchiveCourrierTest, HeadersCountTheirGroupsLetters)
{
    const uint32_t a = Classe("4A"), b = Classe("4B");
    const uint32_t lea = vok::test::AjouterEleveDeTest("LEA", "Paule", a), tom = vok::test::AjouterEleveDeTest("TOM", "Jean", b);
    const uint32_t conseil = LettreTypeDIdent(4), certificat = LettreTypeDIdent(5);
    const std::string libelle = LibelleDeLettreType(conseil), autre = LibelleDeLettreType(certificat);
    // Dates are day numbers with the time as fraction: 46010.5 is noon of day 46010.
    ASSERT_TRUE(AjouterCourrierEnvoye(2, 1, lea, conseil, "00000001.ACO", "", 46010.5));
    ASSERT_TRUE(AjouterCourrierEnvoye(2, 2, lea, certificat, "00000002.ACO", "", 46011.5));
    ASSERT_TRUE(AjouterCourrierEnvoye(2, 1, tom, conseil, "00000003.ACO", "", 46012.5));
    // The last day counts whole: TOM's letter at 46012.5 is kept by a range ending at 46012.
    ConstruireListeArchiveCourrier(2, 46010, 46012);
    EXPECT_EQ(Lignes(IndexArchiveCourrier::Affichage),
              (std::vector<std::string>{"1 4A  2", "2 4A LEA 2", "3 4A LEA 1 " + autre, "3 4A LEA 1 " + libelle,
                                        "1 4B  1", "2 4B TOM 1", "3 4B TOM 1 " + libelle}));
    // The window's sort keys of students: class, then name.
    EXPECT_EQ(Lignes(IndexArchiveCourrier::Tri),
              (std::vector<std::string>{"1 4A  2", "2 4A LEA 2", "1 4B  1", "2 4B TOM 1", "3 4A LEA 1 " + libelle,
                                        "3 4A LEA 1 " + autre, "3 4B TOM 1 " + libelle}));

    // Teachers: a person header each, the last one included; a template gone gives its label.
    const auto professeur = [](const std::string& nom) {
        EXPECT_TRUE(CreerProfesseur(nom, ""));
        return XiNumeroCourant(cadre::Handle(TableProfesseur));
    };
    const uint32_t martin = professeur("MARTIN"), durand = professeur("DURAND");
    const uint32_t remplacement = LettreTypeDIdent(1);
    ASSERT_TRUE(AjouterCourrierEnvoye(0, 0, martin, remplacement, "00000004.ACP", "", 46010.5));
    ASSERT_TRUE(AjouterCourrierEnvoye(0, 0, durand, remplacement, "00000005.ACP", "", 46010.6));
    ASSERT_TRUE(AjouterCourrierEnvoye(0, 0, durand, remplacement, "00000006.ACP", "", 46010.7));
    // The search makes the template current and the deletion acts on the current one, so the order
    // matters. The three letters already entered still refer to it.
    ASSERT_TRUE(ChercherLettreTypeParIdent(1));
    ASSERT_TRUE(SupprimerLettreTypeCourante());
    // A range of one day takes the letters at .5, .6 and .7 of day 46010. The student rows of the
    // first build are gone.
    ConstruireListeArchiveCourrier(0, 46010, 46010);
    const std::string supprimee = TraduireCle("WinAffArchiveCourrierLettreTypeSupprimee");
    EXPECT_EQ(Lignes(IndexArchiveCourrier::Affichage),
              (std::vector<std::string>{"2  DURAND 2", "3  DURAND 1 " + supprimee, "3  DURAND 1 " + supprimee,
                                        "2  MARTIN 1", "3  MARTIN 1 " + supprimee}));

    // With no letter in the range there is no header either.
    ConstruireListeArchiveCourrier(0, 46020, 46030);
    EXPECT_TRUE(Lignes(IndexArchiveCourrier::Affichage).empty());
}

} // namespace liste_archive_courrier_test
