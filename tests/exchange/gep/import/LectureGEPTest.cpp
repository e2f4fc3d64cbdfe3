#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/DBase.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/gepdedbf.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "framework/base/Exception.h"
#include "framework/files/Registre.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "settings/InfosBase.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/RegistreDeTest.h"
#include "support/TablesDeTest.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace test_lecture_gep {

using Ligne = std::map<std::string, std::string>;
using vok::test::MessagesEnregistres;

class LectureGEPTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 34;
    LectureGEPTest()
        : TablesDeTest(Slot, {&TableMatiereGEP, &TableDivisionGEP, &TableGroupeGEP, &TableRelationGroupeDivisionGEP,
                              &TableServiceGEP, &TableEtablissement})
    {
    }

    // A DBF file of text fields written by the program's writer into the test's folder.
    void Ecrire(const std::string& nom, const std::vector<std::pair<std::string, uint8_t>>& champs,
                const std::vector<Ligne>& lignes)
    {
        TFichierDBase f;
        DBaseNouveau(dossier.Fichier(nom), f);
        for (const auto& [champ, longueur] : champs)
            DBaseAjouterChamp(champ, tcdCaractere, longueur, f);
        size_t i = 0;
        DBaseEcrireFichier(f, nullptr, [&](TFichierDBase& d) {
            if (i == lignes.size())
                return true;
            for (const auto& [champ, valeur] : lignes[i])
                DBaseEcrireChaine(d, champ, valeur);
            ++i;
            return false;
        }, nullptr);
    }
    void Dater(const std::string& nom, std::chrono::seconds decalage)
    {
        std::filesystem::last_write_time(dossier.Fichier(nom), reference + decalage);
    }
    void Matieres(const std::string& nom = "X_TMT.DBF")
    {
        Ecrire(nom, {{"MATIMN", 6}, {"MATILC", 25}}, {{{"MATIMN", "MATHS"}, {"MATILC", "MATHEMATIQUES"}}});
    }
    bool Element(const std::string& nom, bool& incomplet) const
    {
        const int32_t i = description.Trouver(nom);
        if (i < 0)
            return false;
        incomplet = ElementGEPIncomplet(description, size_t(i));
        return true;
    }
    bool Construire(uint8_t mode, uint8_t prefixe = 1, bool parMenu = false)
    {
        lecture = {};
        lecture.Mode = mode;
        return ConstruireGrapheFichiersGEP(lecture, description, dossier.Chemin().string(), prefixe, parMenu);
    }
    bool Lire() { return LireFichiersGEP(lecture, description, dossier.Chemin().string()); }
    static bool Matiere(const std::string& code) { return ChercherMatiereGEPParCode(EtablissementCourant(), code); }
    static bool CreerMatiere(const std::string& code)
    {
        InitialiserMatiereGEP();
        FixerMatiereGEPCourante(code, code, code, "");
        return AjouterMatiereGEP();
    }

    vok::test::DossierTemporaire dossier{"vok-gep-lecture"};
    // A whole minute, so that seconds added below stay within it.
    const std::filesystem::file_time_type reference =
        std::chrono::floor<std::chrono::minutes>(std::filesystem::file_time_type::clock::now()) - std::chrono::hours(48);
    TLectureGEP lecture;
    TDescriptionGEP description;
};

TEST_F(LectureGEPTest, AFolderOfSubjectsAloneReadsOnlyTheSubjects)
{
    Matieres();
    Ecrire("F_TMT.DBF", {{"MATIMN", 6}, {"MATETP", 1}}, {{{"MATIMN", "MATHS"}, {"MATETP", "O"}}});
    // Opened from the GEP menu: the optional links are declared too.
    ASSERT_TRUE(Construire(4, 1, true));
    bool incomplet = true;
    ASSERT_TRUE(Element("Matières", incomplet));
    EXPECT_FALSE(incomplet);
    for (const char* autre : {"Classes", "Services", "Liens MEF/matière", "Professeurs", "Etablissement"}) {
        ASSERT_TRUE(Element(autre, incomplet)) << autre;
        EXPECT_TRUE(incomplet) << autre;
    }
    EXPECT_EQ(description.FichiersTrouves, 2u);
    ASSERT_TRUE(Lire());
    EXPECT_FALSE(lecture.LectureInterrompue);
    ASSERT_TRUE(Matiere("MATHS"));
    EXPECT_EQ(+cadre::Article<TMatiereGEP>(TableMatiereGEP)->ETP, 1) << "F_TMT.DBF is read too";
    EXPECT_EQ(cadre::Nombre(TableServiceGEP), 0u);
    // Otherwise only the required links: an element of optional files alone goes, F_TMT.DBF is not read.
    ASSERT_TRUE(Construire(4));
    EXPECT_EQ(description.Trouver("Calendrier"), -1);
    ASSERT_TRUE(Lire());
    ASSERT_TRUE(Matiere("MATHS"));
    EXPECT_EQ(+cadre::Article<TMatiereGEP>(TableMatiereGEP)->ETP, 0);
    EXPECT_FALSE(Construire(0));
    LibererTablesPrevisionGEP();
}

TEST_F(LectureGEPTest, FilesAreLookedForInTheChosenFolderAloneWhateverTheirCase)
{
    Matieres("x_tmt.dbf");
    std::filesystem::create_directory(dossier.Chemin() / "sous");
    Ecrire("X_DIV.DBF", {{"DIVCOD", 8}}, {{{"DIVCOD", "3A"}}});
    lecture.Mode = 1;
    ASSERT_TRUE(ConstruireGrapheFichiersGEP(lecture, description, (dossier.Chemin() / "sous").string(), 1, false));
    bool incomplet = false;
    ASSERT_TRUE(Element("Classes", incomplet));
    EXPECT_TRUE(incomplet) << "a file of the parent folder is not taken";
    ASSERT_TRUE(Construire(1));
    ASSERT_TRUE(Element("Matières", incomplet));
    EXPECT_FALSE(incomplet);
    ASSERT_TRUE(Lire());
    EXPECT_TRUE(Matiere("MATHS"));
}

TEST_F(LectureGEPTest, ElementsAreReadAfterWhatTheyNeedAndStudentRunsReadTheComplementaryCopies)
{
    Ecrire("X_GPD.DBF", {{"GROCOD", 10}, {"DIVCOD", 10}}, {{{"GROCOD", "LV2ESP"}, {"DIVCOD", "3A"}}});
    Ecrire("X_GRO.DBF", {{"GROCOD", 16}}, {{{"GROCOD", "LV2ESP"}}});
    Ecrire("X_DIV.DBF", {{"DIVCOD", 16}}, {{{"DIVCOD", "3A"}}});
    ASSERT_TRUE(Construire(1));
    ASSERT_TRUE(Lire());
    EXPECT_TRUE(ChercherDivisionGEP(EtablissementCourant(), true, "3A LV2ESP")) << "the link read after both ends";
    EXPECT_EQ(cadre::Nombre(TableRelationGroupeDivisionGEP), 2u);

    // In the student runs, F_TMT.DBF is the list of subjects, read by the subjects' reader.
    Matieres("F_TMT.DBF");
    ASSERT_TRUE(Construire(16, 0));
    EXPECT_GE(description.Trouver("F_TMT.DBF"), 0);
    EXPECT_EQ(description.Trouver("X_TMT.DBF"), -1);
    ASSERT_TRUE(Lire());
    EXPECT_TRUE(Matiere("MATHS"));
}

TEST_F(LectureGEPTest, MainFilesMustBeWrittenWithinFifteenMinutes)
{
    struct Cas {
        const char* Nom;
        std::chrono::seconds Ecart;
        bool Accepte;
    };
    using namespace std::chrono_literals;
    const std::vector<Cas> cas = {{"15 minutes", 15min, true},
                                  {"15 minutes 59 seconds: seconds ignored", 15min + 59s, true},
                                  {"16 minutes", 16min, false},
                                  {"a day and a minute", 24h + 1min, false},
                                  {"16 minutes before", -16min, false}};
    for (const Cas& c : cas) {
        Matieres();
        Ecrire("X_SAL.DBF", {{"SALCOD", 15}}, {{{"SALCOD", "S101"}}});
        Dater("X_TMT.DBF", 0s);
        Dater("X_SAL.DBF", c.Ecart);
        // The old mirror of a correspondence run stays when the user stops at the question.
        RecreerTablesGEP(1);
        ASSERT_TRUE(CreerMatiere("ANCIEN"));
        ASSERT_TRUE(Construire(2));
        MessagesEnregistres messages(ResultatMessage::Non);
        EXPECT_EQ(Lire(), c.Accepte) << c.Nom;
        EXPECT_EQ(messages.Nombre(), c.Accepte ? 0u : 1u) << c.Nom;
        EXPECT_EQ(lecture.LectureInterrompue, !c.Accepte) << c.Nom;
        EXPECT_EQ(Matiere("ANCIEN"), !c.Accepte) << c.Nom;
        EXPECT_EQ(Matiere("MATHS"), c.Accepte) << c.Nom;
        if (!c.Accepte)
            EXPECT_TRUE(messages.Contient("n'ont pas la même date ou la même heure")) << c.Nom;
        // Without a question in the forecast mode; the establishment takes the latest date.
        ASSERT_TRUE(Construire(4));
        MessagesEnregistres aucun;
        ASSERT_TRUE(Lire()) << c.Nom;
        EXPECT_EQ(aucun.Nombre(), 0u);
        const int32_t tmt = description.Trouver("X_TMT.DBF"), sal = description.Trouver("X_SAL.DBF");
        const double derniere = std::max(description.Elements[size_t(tmt)].DateFichier,
                                         description.Elements[size_t(sal)].DateFichier);
        EXPECT_DOUBLE_EQ(cadre::Article<TEtablissement>(TableEtablissement)->DateFichiersGEP, derniere) << c.Nom;
    }
}

// Stands for a reader that fails half way, as a damaged file or a full memory would make it.
void LecteurQuiEchoue(TLectureGEP&, TFichierDBase&)
{
    InitialiserMatiereGEP();
    FixerMatiereGEPCourante("MOITIE", "MOITIE", "MOITIE", "");
    AjouterMatiereGEP();
    throw Exception("disque illisible");
}

TEST_F(LectureGEPTest, AFailedRunPutsTheMirrorBackAsItWas)
{
    ASSERT_TRUE(CreerMatiere("ANCIEN"));
    InfosBase().VersionGEP = 3;
    Matieres();
    ASSERT_TRUE(Construire(1));
    const int32_t tmt = description.Trouver("X_TMT.DBF");
    ASSERT_GE(tmt, 0);
    description.Elements[size_t(tmt)].Lecteur = LecteurQuiEchoue;
    EXPECT_FALSE(Lire());
    EXPECT_TRUE(lecture.LectureInterrompue);
    EXPECT_TRUE(Matiere("ANCIEN"));
    EXPECT_FALSE(Matiere("MOITIE"));
    EXPECT_EQ(cadre::Nombre(TableMatiereGEP), 1u);
    EXPECT_EQ(+InfosBase().VersionGEP, 3);
    ASSERT_FALSE(lecture.Avertissements.empty());
    EXPECT_NE(lecture.Avertissements.back().find("disque illisible"), std::string::npos);
    EXPECT_EQ(TablesDePrevisionGEP().Enseignants, nullptr);
    // The same files read by their own reader replace the mirror.
    ASSERT_TRUE(Construire(1));
    ASSERT_TRUE(Lire());
    EXPECT_FALSE(Matiere("ANCIEN"));
    EXPECT_TRUE(Matiere("MATHS"));
    LibererTablesPrevisionGEP();
}

TEST_F(LectureGEPTest, AFileThatCannotBeOpenedIsNamedAndTheRunGoesOn)
{
    Matieres();
    {
        std::ofstream f(dossier.Fichier("X_SAL.DBF"));
        f << "pas un fichier DBase";
    }
    ASSERT_TRUE(Construire(1));
    MessagesEnregistres messages;
    ASSERT_TRUE(Lire());
    EXPECT_EQ(messages.Nombre(), 0u);
    EXPECT_TRUE(Matiere("MATHS"));
    ASSERT_EQ(lecture.Avertissements.size(), 1u);
    EXPECT_NE(lecture.Avertissements[0].find("X_SAL.DBF"), std::string::npos) << lecture.Avertissements[0];
    LibererTablesPrevisionGEP();
}

TEST_F(LectureGEPTest, TheEstablishmentNumberAndTheFolderRememberedForIt)
{
    std::string rne;
    EXPECT_FALSE(LireRNEFichierUAA(dossier.Chemin().string(), rne));
    Ecrire("F_UAA.DBF", {{"UAARNE", 8}}, {{{"UAARNE", "0691234A"}}});
    std::filesystem::create_directory(dossier.Chemin() / "sous");
    EXPECT_FALSE(LireRNEFichierUAA((dossier.Chemin() / "sous").string(), rne)) << "the parent folder is not read";
    ASSERT_TRUE(LireRNEFichierUAA(dossier.Chemin().string(), rne));
    EXPECT_EQ(rne, "0691234A");

    vok::test::RegistreDeTest registre(dossier.Chemin() / "registre.ini");
    const uint32_t e = EtablissementParDefaut();
    EcrireValeurSession("Base GEP", "/gep/dernier");
    EXPECT_EQ(LireDossierBaseGEP(e), "/gep/dernier") << "no number: the last GEP folder";
    ASSERT_TRUE(ModifierNumeroRNEEtablissement(e, "069\\12=A"));
    EXPECT_EQ(LireDossierBaseGEP(e), "/gep/dernier") << "nothing remembered for it yet";
    EnregistrerDossierBaseGEP(e, "/gep/lycee");
    EXPECT_EQ(LireDossierBaseGEP(e), "/gep/lycee");
    EXPECT_EQ(LireValeurSession("ExportBaseGEP 06912A"), "/gep/lycee") << "the key holds letters and digits only";
}

} // namespace test_lecture_gep
