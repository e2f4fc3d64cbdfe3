#include "exchange/colonnes/ImportsCours.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/colonnes/SourcesTexte.h"
#include "framework/files/Streams.h"
#include "framework/translation/Dictionnaire.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/JoursOuvres.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinMatiere.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace imports_cours_test {

using namespace vok::test;

// The course fixture's 52 weeks with 5 worked days of 8 one-hour places from 8:00.
class ImportsCoursTest : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        TypeInfosBase& r = InfosBase();
        r.NombreJours = 5;
        r.NombreHeuresParJour = 8;
        r.NombrePlacesParHeure = 1;
        r.DureeHeure = 1.0 / 24;
        r.JoursOuvres = {true, true, true, true, true, false, false};
        CalculerDimensionsGrille(r);
        AllouerHoraires();
        for (int32_t i = 0; i <= r.NombrePlacesParJour; ++i)
            FixerValeurHoraire(GenreHoraireDebut, i, -1, (8.0 + i) / 24);
    }

    // Imports the delimited text, its columns "1", "2"… mapped to the named fields; the report's lines when the
    // run refuses some.
    static std::vector<std::string> Importer(TImportationEnColonnes& import, const std::string& texte,
                                             const std::vector<std::string>& champs)
    {
        TMemoryStream flux(std::vector<uint8_t>(texte.begin(), texte.end()));
        TSourceImportTxt source(flux, 0, ';', "COURS.TXT");
        std::unique_ptr<TCorrespondanceImport> colonnes;
        source.ColonnesDePremiereLigne(colonnes);
        TCorrespondanceImport correspondance;
        for (size_t i = 0; i < champs.size(); ++i)
            correspondance.Associer(std::to_string(i + 1), import.ChampParNom(champs[i]));
        MessagesEnregistres messages;
        try {
            import.Importer(source, correspondance);
        } catch (const ERapportErreurImportExport& e) {
            return e.Lignes;
        }
        return {};
    }
    // The course of the subject (by label); 0 when none.
    static uint32_t CoursDeMatiere(const std::string& libelle)
    {
        if (!ChercherMatiereParLibelle(libelle))
            return 0;
        const uint32_t matiere = XiNumeroCourant(cadre::Handle(TableMatiere));
        TCours* c = TableCoursCourante();
        for (bool encore = XiPremier(c, IndexCours::Ident); encore; encore = XiSuivant(c, IndexCours::Ident))
            if (c->Matiere == matiere)
                return XiNumeroCourant(c);
        return 0;
    }
    static const std::vector<std::string> Colonnes;
};

const std::vector<std::string> ImportsCoursTest::Colonnes = {"DUREE", "FREQUENCE", "PROFESSEUR", "CODEMATIERE",
                                                             "LIBELLEMATIERE", "CLASSE", "SALLE", "JOUR", "HEURE"};

TEST_F(ImportsCoursTest, CoursesArePlacedOnlyWhereTheLineGivesAFreePlace)
{
    const std::string lundi = NomJourDeRang(0, true);
    const std::string mardi = NomJourDeRang(1, true);
    TImportEnColonnesCours import;
    const std::vector<std::string> refus = Importer(import,
                                                    "2h00;H;Martin;MA;Maths;6A+6B;Salle 1;" + lundi + ";9h00\r\n" +
                                                        "1h00;H;Durand;FR;Français;6A;;" + mardi + ";\r\n" +
                                                        "1h00;H;Durand;AN;Anglais;6A;;;10h00\r\n" +
                                                        "1h00;Q;Petit;HG;Histoire;6C;;" + mardi + ";8h00\r\n" +
                                                        "1h00;H;Martin;PH;Physique;;;" + lundi + ";10h00\r\n" +
                                                        "1h00;Q1;;ES;Espagnol;;;" + mardi + ";8h00",
                                                    Colonnes);
    // The last line has no resource: refused with the line named.
    ASSERT_EQ(refus.size(), 1u);
    EXPECT_NE(refus[0].find("COURS.TXT"), std::string::npos) << refus[0];
    EXPECT_NE(refus[0].find(TraduireCle("FicImportErreurLigneIgnoreePasDeRessource")), std::string::npos) << refus[0];
    EXPECT_EQ(CoursDeMatiere("Espagnol"), 0u);
    struct Cas {
        const char* Matiere;
        bool Place;
        uint32_t PlaceAttendue;
        uint8_t Periode;
        uint32_t Duree;
    };
    // Day without hour, hour without day, fortnightly, and a place its teacher already holds: unplaced.
    for (const Cas& c : {Cas{"Maths", true, 1, PeriodeCours::SemaineAB, 2}, Cas{"Français", false, 0, 2, 1},
                         Cas{"Anglais", false, 0, 2, 1}, Cas{"Histoire", false, 0, PeriodeCours::SemaineQ, 1},
                         Cas{"Physique", false, 0, 2, 1}}) {
        const uint32_t cours = CoursDeMatiere(c.Matiere);
        ASSERT_NE(cours, 0u) << c.Matiere;
        const TCours lu = Lu(cours);
        EXPECT_EQ(lu.Etat == EtatCours::NonPlace, !c.Place) << c.Matiere;
        EXPECT_EQ(uint32_t{lu.Place}, c.Place ? c.PlaceAttendue : NONPLACE()) << c.Matiere;
        EXPECT_EQ(uint32_t{lu.Periode}, uint32_t{c.Periode}) << c.Matiere;
        EXPECT_EQ(uint32_t{lu.Duree}, c.Duree) << c.Matiere;
        EXPECT_EQ(uint32_t{lu.EstExtrait}, 1u) << c.Matiere;
        EXPECT_EQ(uint32_t{lu.CoursPere}, cours) << c.Matiere;
        EXPECT_TRUE(lu.DomainePotentiel == S::DeA(1, 52)) << c.Matiere;
    }
    const uint32_t maths = CoursDeMatiere("Maths");
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(maths, GenreRessource::Classe, S::Toutes()), 2u);
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(maths, GenreRessource::Professeur, S::Toutes()), 1u);
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(maths, GenreRessource::Salle, S::Toutes()), 1u);
    // Two identifiers in a row, from the base's counter.
    EXPECT_EQ(uint32_t{Lu(CoursDeMatiere("Français")).IdentifiantCours}, uint32_t{Lu(maths).IdentifiantCours} + 1);
}

TEST_F(ImportsCoursTest, ALineTheCourseTableRefusesTouchesNoOtherCourse)
{
    const uint32_t ancien = Cours(S::Toutes());
    const uint32_t avant = NombreCours();
    // Injected failure: a default weighting that does not exist makes the course table refuse every course.
    Installer(CrochetsExternesDeLaTableCours().PonderationParDefaut, [] { return 987654u; });
    TImportEnColonnesCours import;
    const std::vector<std::string> refus =
        Importer(import, "1h00;H;Martin;MA;Maths;6A;Salle 1;" + NomJourDeRang(0, true) + ";8h00", Colonnes);
    ASSERT_EQ(refus.size(), 1u);
    EXPECT_NE(refus[0].find("COURS.TXT"), std::string::npos) << refus[0];
    EXPECT_NE(refus[0].find(TraduireCle("WinImportationEnColonnesDataCoursNonCree")), std::string::npos) << refus[0];
    EXPECT_EQ(NombreCours(), avant);
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(ancien, GenreRessource::Professeur, S::Toutes()), 0u);
    EXPECT_EQ(NombreRessourcesDeGenreDuCours(ancien, GenreRessource::Classe, S::Toutes()), 0u);
    EXPECT_EQ(Lu(ancien).Etat, EtatCours::NonPlace);
}

} // namespace imports_cours_test
