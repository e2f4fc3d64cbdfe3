/*
 * Checks how the text of one cell becomes the value of a structure, weighting, alternation, day or
 * hour field. A cell is read in two modes: reporting, where a defect raises an exception carrying
 * a status, and correcting, where the field keeps a repaired or default value if it can. Statut
 * and Corriger wrap the two modes and empty the field first, so that cases in a table do not
 * influence one another. The grid laid out in SetUp determines the offsets and slots expected of
 * the day and hour fields.
 */
#include "exchange/colonnes/ChampsImport.h"

#include "framework/base/ChaineUnicode.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/records/JoursOuvres.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace champs_import_test {

using namespace vok::test;

// The base of 52 weeks of the course fixture, with a grid of 5 worked days of 10 places of 30 minutes, the
// places starting every hour from 8:00 (as slots of an hour whose second half is a break).
class ChampsImportTest : public FixtureOperationsCours {
protected:
    // The order matters: the counts come first, the dimensions are derived from them, the tables
    // are allocated to that size, and only then are the start times written.
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        TypeInfosBase& r = InfosBase();
        // 5 hours of 2 places make 10 places a day, and 5 days make the 50 places a week that the
        // day and hour test starts from.
        r.NombreJours = 5;
        r.NombreHeuresParJour = 5;
        r.NombrePlacesParHeure = 2;
        // Times are fractions of a day: an hour is 1/24, and 8.0/24 is 8:00.
        r.DureeHeure = 1.0 / 24;
        r.JoursOuvres = {true, true, true, true, true, false, false};
        CalculerDimensionsGrille(r);
        AllouerHoraires();
        // The bound is included, so the 10 places get 11 start times: place 0 at 8:00, place 1 at
        // 9:00, and so on to 18:00 for index 10.
        for (int32_t i = 0; i <= r.NombrePlacesParJour; ++i)
            FixerValeurHoraire(GenreHoraireDebut, i, -1, (8.0 + i) / 24);
        // The alternation cases are written for this number of weeks, as in "26/52".
        ASSERT_EQ(NombreSemainesAnnee(), 52);
    }

    // The status of a read in reporting mode; none when it passes.
    template <class Champ>
    static std::optional<uint8_t> Statut(Champ& champ, const std::string& texte)
    {
        // Without this, a value left by the previous case could pass for the result of this one.
        champ.Vider();
        try {
            champ.Importer(texte, false);
        } catch (const EExceptionImportStatut& e) {
            // A status must come with a text to show to the user. Exceptions of other types are
            // not caught and fail the test.
            EXPECT_FALSE(e.Message.empty());
            return e.Statut;
        }
        return std::nullopt;
    }
    template <class Champ>
    static void Corriger(Champ& champ, const std::string& texte)
    {
        // An exception is let through on purpose: cells that cannot be repaired throw in this mode
        // too, and the caller checks for it.
        champ.Vider();
        champ.Importer(texte, true);
    }

    // "6A", "<6B><LV2>ALL", "G1{6C,<6D><LV2>ESP}": a class, a part, a group and its members.
    static std::string Decrire(const TStructure& s)
    {
        // Parts and groups are recognised first; whatever is neither is written by its plain name,
        // as a class. Group members go through the same method, so a part inside a group is
        // written out in full.
        if (const auto* p = dynamic_cast<const TPartieStructure*>(&s))
            return "<" + p->Classe + "><" + p->Partition + ">" + p->Nom;
        if (const auto* g = dynamic_cast<const TGroupeStructure*>(&s)) {
            std::string texte = g->Nom + "{";
            for (size_t i = 0; i < g->Membres.size(); ++i)
                texte += (i ? "," : "") + Decrire(*g->Membres[i]);
            return texte + "}";
        }
        return s.Nom;
    }
    // An empty name stays as an entry of its own, which is how "6A++6B" is seen to give three
    // structures.
    static std::vector<std::string> Lues(const TChampStructures& champ)
    {
        std::vector<std::string> lues;
        for (int32_t i = 0; i < champ.NombreStructures(); ++i)
            lues.push_back(Decrire(*champ.Structure(i)));
        return lues;
    }
};

TEST_F(ChampsImportTest, StructuresOfClassAndCourseCells)
{
    TChampStructures classe("CLASSE", "Classe", "", false);
    // With a single structure allowed, the plus sign does not separate: "6A+6B" is one class name
    // here, and two structures for the course field.
    classe.UneSeule = true;
    TChampStructures cours("CLASSES", "Classes", "", false);
    cours.FormesAcceptees = FormesStructures::Groupes | FormesStructures::Classes | FormesStructures::Parties;
    // No status means that the cell passes in both modes. With 1 it is reported, and Attendu is
    // what correcting mode makes of it. With 4 it is refused in both modes, and Attendu stays
    // empty.
    struct Cas {
        TChampStructures* Champ;
        std::string Cellule;
        std::vector<std::string> Attendu;
        std::optional<uint8_t> StatutRapport;
    };
    // In correcting mode a group name is cut to 16 characters, so "GroupeAuNomTropLong" becomes
    // "GroupeAuNomTropL", and the partition name of a part to 12, so "LV2EXTRALONGUE" becomes
    // "LV2EXTRALONG".
    const std::vector<Cas> cas = {
        {&classe, "<6B><LV2>ALL", {"<6B><LV2>ALL"}, std::nullopt},
        // An empty third part: a class of that name, refused only past 16 characters.
        {&classe, "<6B><LV2>", {"<6B><LV2>"}, std::nullopt},
        {&classe, "<6B><LANGUE2VIVANTE>", {"<6B><LANGUE2VIVANTE>"}, 1},
        {&classe, "6A+6B", {"6A+6B"}, std::nullopt},
        {&classe, "<6B><LV2EXTRALONGUE>ALL", {"<6B><LV2EXTRALONG>ALL"}, 1},
        {&cours, "6A+<6B><LV2>ALL+G1{6C+6D}", {"6A", "<6B><LV2>ALL", "G1{6C,6D}"}, std::nullopt},
        {&cours, "6A+<6B><LV2>ALL+G1{6C+<6D><LV2>ESP}", {"6A", "<6B><LV2>ALL", "G1{6C,<6D><LV2>ESP}"}, std::nullopt},
        {&cours, "G1{6A+6B}+G2{6C}", {"G1{6A,6B}", "G2{6C}"}, std::nullopt},
        {&cours, "G1{6A} +6B", {"G1{6A}", "6B"}, std::nullopt},
        {&cours, "GroupeAuNomTropLong{6A}", {"GroupeAuNomTropL{6A}"}, 1},
        {&cours, "6A++6B", {"6A", "", "6B"}, std::nullopt},
        // Outside text: unbalanced or nested braces and chevrons are refused, naming the cell.
        {&cours, "G1{6A+6B", {}, 4},
        {&cours, "G1{6A}}X", {}, 4},
        {&cours, "G1{G2{6A}}", {}, 4},
        {&cours, "6A}", {}, 4},
        {&cours, "<6B<LV2>>ALL", {}, 4},
        {&cours, "<6B>ALL>", {}, 4},
        {&cours, std::string(5000, 'A'), {}, 4},
    };
    for (const Cas& c : cas) {
        const std::string cellule = c.Cellule;
        EXPECT_EQ(Statut(*c.Champ, cellule), c.StatutRapport) << cellule;
        // Correcting mode must throw as well, with the same status. The message is searched for
        // the first 20 characters of the cell only, which covers short cells whole and the
        // 5000-letter one by its beginning.
        if (c.StatutRapport == 4) {
            try {
                Corriger(*c.Champ, cellule);
                ADD_FAILURE() << cellule;
            } catch (const EExceptionImportExportStructure& e) {
                EXPECT_EQ(e.Statut, 4);
                EXPECT_NE(e.Message.find(cellule.substr(0, 20)), std::string::npos) << e.Message;
            }
            continue;
        }
        Corriger(*c.Champ, cellule);
        std::vector<std::string> attendu = c.Attendu;
        // Correcting mode keeps a long class name whole (the resolver cuts it).
        EXPECT_EQ(Lues(*c.Champ), attendu) << cellule;
    }
}

// The message joins the fault, with the cell and the limit of 16 characters, to the list of forms
// that the field accepts. They are listed as class, part, group, whatever the order in which the
// flags are combined. The expected text is built from the translation keys and so does not depend
// on the language.
TEST_F(ChampsImportTest, StructureReportNamesTheAcceptedForms)
{
    TChampStructures cours("CLASSES", "Classes", "", false);
    cours.FormesAcceptees = FormesStructures::Groupes | FormesStructures::Classes | FormesStructures::Parties;
    try {
        cours.Importer("UneClasseAuNomTropLong", false);
        FAIL();
    } catch (const EExceptionImportExportStructure& e) {
        EXPECT_EQ(e.FormesAcceptees, cours.FormesAcceptees);
        EXPECT_EQ(e.Message, TraduireCleFormat("WinImportationEnColonnesDataNomClasseTropLong",
                                               {"UneClasseAuNomTropLong", 16}) +
                                 "\r\n\r\n" + TraduireCle("WinImportationEnColonnesDataImportSpecStructure") +
                                 "\r\n- " + TraduireCle("WinImportationEnColonnesDataImportSpecNomClasse") + "\r\n- " +
                                 TraduireCle("WinImportationEnColonnesDataImportSpecNomPartieDivision") + "\r\n- " +
                                 TraduireCle("WinImportationEnColonnesDataImportSpecNomGroupe"));
    }
}

TEST_F(ChampsImportTest, WeightingsAndAlternations)
{
    TChampPonderation ponderation("PONDERATION", "Pondération", "", false);
    struct CasP {
        const char* Cellule;
        std::optional<uint8_t> Statut;
        double Numerateur, Denominateur;
    };
    // Comma and point both serve as decimal mark, the sign is dropped ("-3/2" gives 3 and 2), and
    // a missing denominator is 1. A fault on either side resets both: "1/x" becomes 1/1 and not 1
    // over a default.
    for (const CasP& c : {CasP{"3/0", 1, 1, 1}, CasP{"-3/2", std::nullopt, 3, 2}, CasP{"1,5", std::nullopt, 1.5, 1},
                          CasP{"2.5/0,5", std::nullopt, 2.5, 0.5}, CasP{"abc", 1, 1, 1}, CasP{"1/x", 1, 1, 1},
                          CasP{"inf", 1, 1, 1}, CasP{"", 3, 1, 1}}) {
        EXPECT_EQ(Statut(ponderation, c.Cellule), c.Statut) << c.Cellule;
        // The empty cell is checked in reporting mode alone.
        if (*c.Cellule == '\0')
            continue;
        Corriger(ponderation, c.Cellule);
        EXPECT_DOUBLE_EQ(ponderation.Numerateur, c.Numerateur) << c.Cellule;
        EXPECT_DOUBLE_EQ(ponderation.Denominateur, c.Denominateur) << c.Cellule;
    }

    TChampAlternance alternance("ALTERNANCE", "Alternance", "", false);
    struct CasA {
        const char* Cellule;
        std::optional<uint8_t> Statut;
        const char* Code;
        int32_t Semaines;
    };
    // The form is a code with its weeks over those of the year. Spaces around it, text after it or
    // a total other than 52 are reported, yet correcting still finds Q1 and 26. Without brackets,
    // "2" gives 2 weeks while "H" and "ABCD" give all 52.
    for (const CasA& c : {CasA{"Q1(26/52)", std::nullopt, "Q1", 26}, CasA{"  Q1(26/52) ", 1, "Q1", 26},
                          CasA{"Q1(26/36)", 1, "Q1", 26}, CasA{"Q1(26/52)X", 1, "Q1", 26},
                          CasA{"Q1(60/52)", 1, "Q1", 60}, CasA{"2", std::nullopt, "2", 2},
                          CasA{"H", std::nullopt, "H", 52}, CasA{"ABCD", 1, "ABCD", 52},
                          CasA{"Q1(", 1, "Q1", 0}}) {
        EXPECT_EQ(Statut(alternance, c.Cellule), c.Statut) << c.Cellule;
        Corriger(alternance, c.Cellule);
        EXPECT_EQ(alternance.Code, c.Code) << c.Cellule;
        EXPECT_EQ(alternance.NombreSemaines, c.Semaines) << c.Cellule;
    }
    EXPECT_EQ(Statut(alternance, ""), 3);
    // An emptied alternation is not blank: it goes back to code H over the whole year.
    alternance.Vider();
    EXPECT_EQ(alternance.Code, "H");
    EXPECT_EQ(alternance.NombreSemaines, 52);
}

TEST_F(ChampsImportTest, DaysAndStartHours)
{
    // Places run from 0 to 49, so 50, one past the last, can mark what is not placed without
    // clashing with a real place.
    const int32_t nonPlace = InfosBase().NombrePlacesParSemaine;
    ASSERT_EQ(nonPlace, 50);
    TChampJourOuvres jour("JOUR", "Jour", "", false);
    struct CasJ {
        std::string Cellule;
        std::optional<uint8_t> Statut;
        int32_t Decalage;
    };
    // The offset is the day's rank times the 10 places of a day: rank 2 gives 20 and rank 4 gives
    // 40, in capitals too. Rank 5 has a name but is not a worked day in this grid, so it is
    // refused like an invented one.
    for (const CasJ& c : {CasJ{NomJourDeRang(0, true), std::nullopt, 0}, CasJ{NomJourDeRang(2, true), std::nullopt, 20},
                          CasJ{MajusculesLocales(NomJourDeRang(4, true)), std::nullopt, 40},
                          CasJ{NomJourDeRang(5, true), 3, nonPlace}, CasJ{"Jourdi", 3, nonPlace},
                          CasJ{TraduireCle("WinExportNonPlace"), std::nullopt, nonPlace}}) {
        EXPECT_EQ(Statut(jour, c.Cellule), c.Statut) << c.Cellule;
        Corriger(jour, c.Cellule);
        EXPECT_EQ(jour.Decalage, c.Decalage) << c.Cellule;
    }

    TChampHeureCours heure("HEURE", "Heure", "", false);
    struct CasH {
        const char* Cellule;
        std::optional<uint8_t> Statut;
        int32_t Creneau;
    };
    // Slots start at 8:00, 9:00, 10:00…; within half a step (15 minutes) of a start falls on it.
    for (const CasH& c : {CasH{"8h00", std::nullopt, 0}, CasH{"9h08", std::nullopt, 1}, CasH{"8h52", std::nullopt, 1},
                          CasH{"9h20", 1, nonPlace}, CasH{"20h00", 1, nonPlace}, CasH{"", std::nullopt, nonPlace},
                          // A side without digits or past the integers is an unknown hour, in either mode.
                          CasH{"h08", 1, nonPlace}, CasH{"8h", 1, nonPlace}, CasH{"99999999999h00", 1, nonPlace}}) {
        EXPECT_EQ(Statut(heure, c.Cellule), c.Statut) << c.Cellule;
        Corriger(heure, c.Cellule);
        EXPECT_EQ(heure.Creneau, c.Creneau) << c.Cellule;
    }
    // The translated text for "not placed" is accepted as an hour, as it is for a day.
    Corriger(heure, TraduireCle("WinExportNonPlace"));
    EXPECT_EQ(heure.Creneau, nonPlace);
}

} // namespace champs_import_test
