/*
 * Checks the letter templates at three levels: the table and its lookups, the byte layouts of a
 * stored record, and the files in the letters folder. Most operations act on the current record,
 * which an addition or a search by Ident sets, so the order of the calls matters throughout. The
 * last tests save a base, open it again and compare raw records, one of them after changing bytes
 * in the saved file. The counter of Idents runs through all of this: a new template takes the
 * counter + 1, and no two templates may end with the same Ident.
 */
#include "publication/WinLettreType.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Conversion.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/base/Dictionnaire.h"
#include "settings/InfosBase.h"
#include "support/BaseOuverte.h"
#include "support/DossierTemporaire.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"
#include "support/UtilisateurOrdinaire.h"
#include "support/VersionDeTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace lettre_type_test {

namespace fs = std::filesystem;

using vok::test::VersionDeTest;

class LettreTypeTest : public vok::test::TablesDeTest {
protected:
    LettreTypeTest() : TablesDeTest(23, {&TableLettreType}) {}
    vok::test::MessagesEnregistres boite;

    // Gives the current record as the bytes a base file would hold. The buffer starts at zero, so
    // bytes the writer leaves alone compare as zeros.
    static std::vector<uint8_t> Ecrit()
    {
        std::vector<uint8_t> fichier(TailleEnregistrementLettreType, 0);
        cadre::EcrireArticle(TableLettreType, *cadre::Etat(TableLettreType), LettreTypeCourante(), fichier.data());
        return fichier;
    }
    static std::vector<std::string> Fichiers()
    {
        std::vector<std::string> v;
        ParcourirLettresType(0, [&](uint32_t) {
            v.push_back(NomDuFichierLettreType());
            return 0;
        });
        return v;
    }
};

// A new base holds the five default templates in their order; a record is its 320-byte layout, and a base older
// than 12.0.8.0 reads the 96-byte one.
TEST_F(LettreTypeTest, DefaultsAndTheStoredLayouts)
{
    ASSERT_EQ(NombreLettresType(), 5u);
    EXPECT_EQ(Fichiers(), (std::vector<std::string>{"PROF_REMP.COU", "PROF_CONS.COU", "RESP_CONSEIL.COU",
                                                     "ELEV_CONS.COU", "ELEVE_CERTIF.COU"}));
    for (uint32_t ident = 1; ident <= 5; ++ident) {
        ASSERT_TRUE(ChercherLettreTypeParIdent(ident));
        EXPECT_TRUE(FichierPresentLettreType() && LettreTypeNonModifiable() && LettreTypeCourante()->EstDefaut);
    }
    EXPECT_EQ(NombreLettresType(0, CategorieLettreType::Conseil), 1u);
    EXPECT_EQ(NombreLettresType(2, CategorieLettreType::Divers), 1u);

    // After the addressee the flags come as EstDefaut, Modifiable and FichierPresent, so this
    // template is modifiable, is no default and has no file yet.
    ASSERT_TRUE(AjouterLettreType("Convocation", CategorieLettreType::Rencontre, 1, false, true, false, 46000.5,
                                  "convocation.COU"));
    EXPECT_EQ(+LettreTypeCourante()->Ident, 6u);
    // The expected record, field by field: Ident at 0, the title's length at 4 and its text from
    // 5, category at 45, addressee at 46, the file name's length at 47 and its text from 48, the
    // date as a double at 304, then the flags. Everything else must be zero.
    std::vector<uint8_t> attendu(320, 0);
    octets::PutU32(&attendu[0], 6);
    attendu[4] = 11;
    std::memcpy(&attendu[5], "Convocation", 11);
    attendu[45] = CategorieLettreType::Rencontre;
    attendu[46] = 1;
    attendu[47] = 15;
    std::memcpy(&attendu[48], "convocation.COU", 15);
    const double date = 46000.5;
    std::memcpy(&attendu[304], &date, 8);
    attendu[313] = 1;
    EXPECT_EQ(Ecrit(), attendu);

    const cadre::Disposition& l = cadre::DispositionPourVersion(TableLettreType, VersionDeTest(12, 0, 7, 9));
    ASSERT_EQ(l.taille, 96u);
    // The old layout agrees with the new one up to byte 47, but leaves 32 bytes for the file name.
    // The date therefore comes at 80 and the flags from 88.
    std::vector<uint8_t> vieux(96, 0);
    octets::PutU32(&vieux[0], 40);
    vieux[4] = 3;
    std::memcpy(&vieux[5], "Bac", 3);
    vieux[45] = 2;
    vieux[46] = 2;
    // The name fills its field completely, so there is no zero after it: the reader must go by the
    // length byte and stop before the date.
    vieux[47] = 32;
    std::memset(&vieux[48], 'A', 32);
    std::memcpy(&vieux[80], &date, 8);
    vieux[88] = 1;
    vieux[90] = 1;
    TLettreType lu{};
    ASSERT_TRUE(cadre::LireArticle(TableLettreType, *cadre::Etat(TableLettreType), l, vieux.data(), &lu, 0));
    EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TLettreType, NomDuFichier), 256), std::string(32, 'A'));
    EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TLettreType, Libelle), 41), "Bac");
    EXPECT_EQ(lu.Categorie, 2);
    // The three flags are checked as one number: present gives 1, modifiable 0 and default 4, so
    // 5.
    EXPECT_EQ(lu.FichierPresent + 2 * lu.Modifiable + 4 * lu.EstDefaut, 5);
    EXPECT_EQ(cadre::DispositionPourVersion(TableLettreType, VersionDeTest(12, 0, 8)).taille, 320u);
}

// The title, addressee and modifiable flag are unique together; the lookups by number keep the current record;
// the trace keeps its field names.
TEST_F(LettreTypeTest, UniqueTitlesLookupsAndTrace)
{
    const std::string conseil = TraduireCle("WinLettreTypeConseil");
    // A default template already has this title and addressee and is not modifiable, so the
    // addition is refused. The third attempt differs by its modifiable flag alone and succeeds.
    EXPECT_FALSE(AjouterLettreType(conseil, CategorieLettreType::Divers, 1, false, false, true, 0, "x.COU"));
    EXPECT_FALSE(AjouterLettreType("convocation au conseil de classe", CategorieLettreType::Divers, 1, false, false,
                                   true, 0, "x.COU"))
        << "titles compare without regard to case";
    ASSERT_TRUE(AjouterLettreType(conseil, CategorieLettreType::Divers, 1, false, true, true, 0, "x.COU"));
    EXPECT_EQ(+LettreTypeCourante()->Ident, 6u) << "a refused insertion leaves the counter";
    // Remembered so as to check that the lookups by number, including those that find nothing,
    // leave the current record where it was.
    const uint32_t courant = XiNumeroCourant(LettreTypeCourante());

    EXPECT_EQ(NomDuFichierDeLettreType(LettreTypeDIdent(1)), "PROF_REMP.COU");
    EXPECT_EQ(NomDuFichierDeLettreType(9999), "");
    EXPECT_EQ(LibelleDeLettreType(9999), "");
    EXPECT_EQ(XiNumeroCourant(LettreTypeCourante()), courant);
    EXPECT_FALSE(ExisteLettreTypeDIdent(99));

    // The mask has bits 3 to 10 set, one for each of the eight fields shown; the last argument is
    // the number of blanks in front. With a mask of 0, only the closing text follows the table's
    // name.
    EXPECT_EQ(TracerLettreType(0b11111111000, "fin", 2),
              "  LettreType : Libelle = '" + conseil + "'; Categorie = '" + TraduireCle("WinCourrierStructureDivers") +
                  "'; Type destinatire = 'responsable'; NomDuFichier = 'x.COU'; DateCreation = '" + DateToStr(0) +
                  "'; FichierPresent = 'vrai'; Modifiable = 'vrai'; EstDefaut = 'faux'; fin");
    EXPECT_EQ(TracerLettreType(0, "fin", 2), "  LettreType fin");
    EXPECT_EQ(TracerLettreTypeNumero(9999, 0b100, "", 1), " LettreType N°9999 inconnu");

    // The defaults of one addressee and category lose their flag.
    RetirerDefaut(0, CategorieLettreType::Conseil);
    ASSERT_TRUE(ChercherLettreTypeParIdent(2));
    EXPECT_FALSE(LettreTypeCourante()->EstDefaut);
    ASSERT_TRUE(ChercherLettreTypeParIdent(1));
    EXPECT_TRUE(LettreTypeCourante()->EstDefaut);
    EXPECT_EQ(LettreTypeUtilisee(3), 0);
    EXPECT_FALSE(LettreTypeVerrouillee());
}

// A file name from the base that could leave the letters folder is emptied when it is read, reported by the
// check, and never reaches the disk; a new record refuses it.
TEST_F(LettreTypeTest, FileNamesThatLeaveTheFolderAreRefused)
{
    vok::test::DossierTemporaire dossier{"vok_lettres_type"};
    // Points the letters folder at a temporary one for the length of the test.
    vok::test::GardeValeur choisi(DossierCourrierChoisi(), dossier.Fichier("Courrier"));
    fs::create_directory(dossier / "Courrier");
    // This file sits one level above the letters folder, exactly where "../garde.COU" leads, so
    // its survival shows that nothing followed that path.
    vok::test::EcrireFichier(dossier / "garde.COU", "garde");
    for (const char* nom : {"../garde.COU", "/tmp/garde.COU", "a/b.COU", "a\\b.COU", ".."}) {
        SCOPED_TRACE(nom);
        EXPECT_FALSE(NomDeFichierLettreTypeValide(nom));
        EXPECT_FALSE(AjouterLettreType("T", 0, 0, false, true, true, 0, nom));
        // AjouterLettreType refuses these names, so the record is written byte by byte to reach
        // the reader, as a base file would bring it: the length at 47, then the name.
        std::vector<uint8_t> fiche(320, 0);
        octets::PutU32(&fiche[0], 77);
        fiche[4] = 1;
        fiche[5] = 'T';
        fiche[47] = uint8_t(std::strlen(nom));
        std::memcpy(&fiche[48], nom, std::strlen(nom));
        TLettreType lu{};
        // The record itself is accepted and just its file name is emptied, so one bad name does
        // not cost the whole template.
        ASSERT_TRUE(cadre::LireArticle(TableLettreType, *cadre::Etat(TableLettreType),
                                       cadre::DispositionCourante(TableLettreType), fiche.data(), &lu, 0));
        EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TLettreType, NomDuFichier), 256), "");
    }
    // Such a record in the table: the check reports it, and its deletion leaves the disk alone.
    ASSERT_TRUE(AjouterLettreType("Sans fichier", 0, 0, false, true, false, 0, ""));
    // An empty name is what a refused one becomes on reading, so this record stands for it. A
    // single message means that the five default templates pass the check.
    EXPECT_FALSE(VerifierTableLettreType(false, true));
    ASSERT_EQ(boite.Textes().size(), 1u);
    EXPECT_TRUE(boite.Textes()[0].starts_with("NomDuFichier incorrect pour la LettreType ")) << boite.Textes()[0];
    ASSERT_TRUE(SupprimerLettreTypeCourante());
    EXPECT_TRUE(fs::exists(dossier / "garde.COU"));
    EXPECT_EQ(NombreLettresType(), 5u);
}

// A rename moves the file and records it; a refused rename (a folder the user cannot write) leaves the record
// and says why; a deletion takes the file.
TEST_F(LettreTypeTest, RenamingAndDeletingTheFile)
{
    vok::test::DossierTemporaire dossier{"vok_lettres_type"};
    vok::test::GardeValeur choisi(DossierCourrierChoisi(), dossier.Fichier("Courrier"));
    fs::create_directory(dossier / "Courrier");
    vok::test::EcrireFichier(dossier / "Courrier" / "a.COU", "lettre");
    ASSERT_TRUE(AjouterLettreType("Lettre", 2, 0, false, true, false, 0, "a.COU"));
    // RenommerFichierLettreType takes only the new name: the old one comes from the current
    // record, here the template just added.
    ASSERT_TRUE(RenommerFichierLettreType("b.COU"));
    EXPECT_EQ(NomDuFichierLettreType(), "b.COU");
    EXPECT_TRUE(FichierPresentLettreType());
    EXPECT_TRUE(fs::exists(dossier / "Courrier" / "b.COU") && !fs::exists(dossier / "Courrier" / "a.COU"));
    // Another template's file is never overwritten: the rename is refused and both files stay.
    vok::test::EcrireFichier(dossier / "Courrier" / "autre.COU", "autre lettre");
    EXPECT_FALSE(RenommerFichierLettreType("autre.COU"));
    EXPECT_EQ(boite.Nombre(), 1u);
    EXPECT_EQ(NomDuFichierLettreType(), "b.COU");
    EXPECT_EQ(vok::test::LireFichier(dossier / "Courrier" / "autre.COU"), "autre lettre");
    EXPECT_EQ(vok::test::LireFichier(dossier / "Courrier" / "b.COU"), "lettre");

    // Renaming needs write permission on the folder, not on the file, so others lose it on the
    // letters folder. They keep read and search permission on both levels, without which the
    // attempt would fail before reaching the rename.
    fs::permissions(dossier.Chemin(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(dossier / "Courrier", fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    // With the flag put to false beforehand, "absent" in the result shows that a refused rename
    // does not mark the file as present.
    ASSERT_TRUE(ModifierFichierPresent(false));
    // Removes the message of the refused overwrite above, so that the count of 1 concerns the next
    // attempt alone.
    boite.Effacer();
    // Runs the rename without the privileges of the test and brings the outcome, the recorded
    // name, the flag and the message back in one string, so that a failure shows all four at once.
    const std::string recu = vok::test::CommeUtilisateurOrdinaire([this] {
        const bool fait = RenommerFichierLettreType("c.COU");
        // The user reads why in French, not the system's own text.
        const bool francais = boite.Nombre() == 1 &&
                              boite.Textes()[0].find(TraduireCle("ErreurSystemeAccesRefuse")) != std::string::npos;
        return std::string(fait ? "renommé" : "refusé") + " " + NomDuFichierLettreType() + " " +
               (FichierPresentLettreType() ? "présent" : "absent") + (francais ? " expliqué" : " inexpliqué");
    });
    EXPECT_EQ(recu, "refusé b.COU absent expliqué");
    EXPECT_TRUE(fs::exists(dossier / "Courrier" / "b.COU"));
    EXPECT_FALSE(RenommerFichierLettreType("../c.COU"));
    EXPECT_EQ(NomDuFichierLettreType(), "b.COU");

    ASSERT_TRUE(SupprimerLettreTypeCourante());
    EXPECT_FALSE(fs::exists(dossier / "Courrier" / "b.COU"));
    EXPECT_EQ(NombreLettresType(), 5u);
}

// The step of bases of exactly 12.0.8.0 raises a counter left below the Idents held.
TEST_F(LettreTypeTest, TheConversionStepRaisesTheCounter)
{
    // The defaults hold Idents 1 to 5. With the counter at 2, the next template would take 3,
    // which is already in use.
    cadre::Etat(TableLettreType)->dernierIdent = 2;
    const TypeVersion v = VersionDeTest(12, 0, 8);
    const TEtapeConversion& etape = EtapesDeConversion()[size_t(EtapeConversion::LettreType)];
    // The table of steps can hold an empty entry, and calling an empty function would throw.
    ASSERT_TRUE(etape);
    etape(TContexteConversion{v, NumeroBaseCourante, false});
    // The counter rises to the highest Ident held and no further, so the next template takes 6
    // without a gap.
    EXPECT_EQ(CompteurLettreTypeDeBase(NumeroBaseCourante), 5u);
    ASSERT_TRUE(AjouterLettreType("Nouvelle", 2, 0, false, true, false, 0, "n.COU"));
    EXPECT_EQ(+LettreTypeCourante()->Ident, 6u);
}

// Every file record of the table, in record order.
std::vector<std::vector<uint8_t>> Enregistrements()
{
    // Whole records are compared rather than chosen fields, so a difference in any stored byte
    // shows.
    std::vector<std::vector<uint8_t>> v;
    ParcourirLettresType(0, [&](uint32_t) {
        std::vector<uint8_t> fichier(TailleEnregistrementLettreType, 0);
        cadre::EcrireArticle(TableLettreType, *cadre::Etat(TableLettreType), LettreTypeCourante(), fichier.data());
        v.push_back(fichier);
        return 0;
    });
    return v;
}

class LettresTypeEnregistrees : public vok::test::BaseOuverte {};

// A base saved and opened again holds its templates as they were, Idents, titles and flags.
TEST_F(LettresTypeEnregistrees, ASavedBaseOpensWithItsTemplates)
{
    const std::string chemin = dossier.Fichier("lettres.vok");
    std::vector<std::vector<uint8_t>> avant;
    {
        // The base is built in a slot of its own, given up at the end of the block, so that what
        // is read later has to come from the file.
        vok::test::GardeEmplacementBase autre(5);
        RecreerToutesLesTables();
        InitialiserInfosBase(5);
        InitialiserToutesLesTables();
        ASSERT_TRUE(AjouterLettreType("Réunion", CategorieLettreType::Rencontre, 1, false, true, false, 46001.25,
                                      "Réunion.COU"));
        ASSERT_TRUE(ChercherLettreTypeParIdent(2));
        // A default template loses its flag so that the saved base differs from a new one:
        // defaults recreated at opening would be noticed.
        ASSERT_TRUE(ModifierEstDefaut(false));
        avant = Enregistrements();
        FixerNomBaseCourante(chemin);
        ASSERT_TRUE(EnregistrerBaseCourante());
        FixerNomBaseCourante("");
    }
    ASSERT_EQ(avant.size(), 6u);
    ASSERT_TRUE(OuvrirBase(chemin, true)) << ::testing::PrintToString(messages.Textes());
    EXPECT_EQ(Enregistrements(), avant);
    ASSERT_TRUE(AjouterLettreType("Suivante", 2, 0, false, true, false, 0, "s.COU"));
    // Ident 7 shows that the counter was saved with the templates, which already used 1 to 6.
    EXPECT_EQ(+LettreTypeCourante()->Ident, 7u);
}

// Templates stored with Ident 0 are kept: once the table is read they take the counter + 1 in file order, even
// when the stored counter lags behind the Idents held (a first record renumbered at once would take Ident 2 from
// the record after it); saving writes them under their new Idents.
TEST_F(LettresTypeEnregistrees, TemplatesStoredWithIdentZeroGetIdentsOfTheirOwn)
{
    const std::string chemin = dossier.Fichier("lettres.vok");
    std::vector<std::vector<uint8_t>> avant;
    {
        vok::test::GardeEmplacementBase autre(5);
        RecreerToutesLesTables();
        InitialiserInfosBase(5);
        InitialiserToutesLesTables();
        ASSERT_TRUE(AjouterLettreType("Réunion", CategorieLettreType::Rencontre, 1, false, true, false, 46001.25,
                                      "Réunion.COU"));
        avant = Enregistrements();
        FixerNomBaseCourante(chemin);
        ASSERT_TRUE(EnregistrerBaseCourante());
        FixerNomBaseCourante("");
    }
    ASSERT_EQ(avant.size(), 6u);
    std::string fichier = vok::test::LireFichier(chemin);
    // Finds a run of bytes in the saved file and checks that it occurs exactly once, since a patch
    // at the wrong occurrence would damage other data. On failure it returns npos, which the
    // callers test before writing.
    const auto place = [&](const std::vector<uint8_t>& octets) {
        const std::string_view cherche(reinterpret_cast<const char*>(octets.data()), octets.size());
        const size_t p = fichier.find(cherche);
        EXPECT_NE(p, std::string::npos);
        EXPECT_EQ(fichier.find(cherche, p + 1), std::string::npos);
        return p;
    };
    // The directory stores a name after its length, 10 for "LettreType"; searching with that byte
    // avoids stopping at the same word inside another text.
    const std::string entree = std::string(1, char(10)) + "LettreType";
    const size_t repertoire = place(std::vector<uint8_t>(entree.begin(), entree.end()));
    ASSERT_NE(repertoire, std::string::npos);
    // Reading 6 here, the counter as saved, confirms the position before it is overwritten with 1.
    ASSERT_EQ(octets::GetU32(reinterpret_cast<const uint8_t*>(fichier.data()) + repertoire + PositionDonneesEntree), 6u);
    octets::PutU32(reinterpret_cast<uint8_t*>(fichier.data()) + repertoire + PositionDonneesEntree, 1);
    std::vector<std::vector<uint8_t>> attendus = avant;
    // The first and last records, Idents 1 and 6, are set to 0. Idents 2 to 5 remain, so the
    // counter must first rise from 1 to 5; the two records then take 6 and 7 in file order.
    for (const auto& [rang, ident] : {std::pair<size_t, uint32_t>{0, 6}, {5, 7}}) {
        // The record is found by its original bytes, and its Ident is their first four, so the
        // zero is written at the very position found.
        const size_t p = place(avant[rang]);
        ASSERT_NE(p, std::string::npos);
        octets::PutU32(reinterpret_cast<uint8_t*>(fichier.data()) + p, 0);
        octets::PutU32(attendus[rang].data(), ident);
    }
    vok::test::EcrireFichier(chemin, fichier);

    ASSERT_TRUE(OuvrirBase(chemin, true)) << ::testing::PrintToString(messages.Textes());
    std::vector<std::vector<uint8_t>> lus = Enregistrements();
    // Both lists are sorted so that the comparison depends on the contents of the records and not
    // on the order in which the table gives them.
    std::sort(lus.begin(), lus.end());
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(lus, attendus);
    EXPECT_EQ(CompteurLettreTypeDeBase(NumeroBaseCourante), 7u);
    ASSERT_TRUE(EnregistrerBaseCourante());
    fichier = vok::test::LireFichier(chemin);
    // The result is not needed: `place` itself checks that each renumbered record stands exactly
    // once in the file saved again.
    for (const std::vector<uint8_t>& a : attendus)
        place(a);
    ASSERT_TRUE(AjouterLettreType("Suivante", 2, 0, false, true, false, 0, "s.COU"));
    // The counter stood at 7 after the two renumberings, so the next template takes 8.
    EXPECT_EQ(+LettreTypeCourante()->Ident, 8u);
}

} // namespace lettre_type_test
