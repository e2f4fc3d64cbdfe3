/*
 * Checks the texts and positions a timetable prints for its courses: hour, day and sequence
 * labels, names of subjects, teachers and class parts, and the cutting of a course to the printed
 * hours. The fixture sets up a small week with hours and hidden labels, which the first test reads
 * through TCoordsUtilesEmploi. The second creates records and reads their numbers from the current
 * record of each table, so each number is taken before that table's next creation. The last works
 * on plain values and needs no fixture.
 */
#include "printing/grids/CoursDansGrilleEmploi.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "settings/NomsJours.h"
#include "settings/PreferencesUtilisateur.h"
#include "support/GardeValeur.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cours_emploi_test {

using R = TRenduCoursVOK;

// Combines the display elements into one mask, each element giving a bit through BitImp; an empty
// list gives 0. The cast is needed because | works on int.
uint8_t Rendu(std::initializer_list<uint8_t> elements)
{
    uint8_t rendu = 0;
    for (uint8_t e : elements)
        rendu = static_cast<uint8_t>(rendu | BitImp(e));
    return rendu;
}

// Five open days, Wednesday closed, of ten places: 08h00, 08h30, then a break before 09h05.
class CoursEmploi : public vok::test::TablesDeTest {
protected:
    CoursEmploi() : TablesDeTest(35, {}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        TypeInfosBase& infos = InfosBase();
        infos.NombreJours = 5;
        infos.NombreHeuresParJour = 5;
        infos.NombrePlacesParHeure = 2;
        infos.PremierJour = 2; // Monday
        // Counted from the first day, Monday: the third entry closes Wednesday and the seventh
        // Sunday, which leaves five open days.
        infos.JoursOuvres = {true, true, false, true, true, true, false};
        CalculerDimensionsGrille(infos);
        // The hours must be allocated before their texts and indicators are set.
        AllouerHoraires();
        // Only places 0 to 4 of the ten receive texts; the others stay without a label, even when
        // one is forced.
        const std::vector<std::pair<std::string, std::string>> horaires{
            {"08h00", "08h30"}, {"08h30", "09h00"}, {"09h05", "09h35"}, {"09h35", "10h05"}, {"10h20", "10h50"}};
        for (int p = 0; p < static_cast<int>(horaires.size()); ++p) {
            FixerTexteHoraire(GenreHoraireDebut, p, horaires[size_t(p)].first);
            FixerTexteHoraire(GenreHoraireFin, p, horaires[size_t(p)].second);
            FixerIndicateurHoraire(GenreHoraireDebut, p, IndicateurVisibleImpression, -1, true);
            // The end of place 3 is the only hour hidden in print, so its label, "10h05", appears
            // only when forced.
            FixerIndicateurHoraire(GenreHoraireFin, p, IndicateurVisibleImpression, -1, p != 3);
        }
        // Sequences is dereferenced just after, so it has to be created first.
        CreerSequences();
        (*infos.Sequences)[1] = TypeSequence{"S2", false, true};
        (*infos.Sequences)[2] = TypeSequence{"S3", true, false};
    }
};

// An unforced end label is left out when the next place starts at the same time: place 0 ends at
// 08h30, where place 1 starts, but place 1 ends at 09h00 before a start at 09h05, so "9h00" is
// printed. The leading zero is dropped. A place beyond the first day is brought back to its place
// in the day: 12 is place 2, "9h05".
TEST_F(CoursEmploi, HourLabelsDayNamesAndBlocksOfPlaces)
{
    TCoordsUtilesEmploi c(TypeDomaineHebdomadaire::Toutes());
    struct Cas {
        int32_t genre;
        uint32_t place;
        bool forcer;
        const char* texte;
    };
    for (const Cas& k : {Cas{0, 0, false, "8h00"}, Cas{1, 0, false, ""}, Cas{1, 0, true, "8h30"},
                         Cas{1, 1, false, "9h00"}, Cas{1, 3, false, ""}, Cas{1, 3, true, "10h05"},
                         Cas{0, 4, false, "10h20"}, Cas{0, 12, false, "9h05"}, Cas{1, 6, false, ""},
                         Cas{0, 6, true, ""}}) {
        SCOPED_TRACE(std::to_string(k.genre) + " " + std::to_string(k.place) + (k.forcer ? " forcé" : ""));
        EXPECT_EQ(c.LibelleHoraire(k.genre, k.place, k.forcer), k.texte);
    }

    // Rank 2 is Thursday, Wednesday being closed.
    EXPECT_EQ(c.LibelleTranche(2, true), NomJourCalendrier(5, true));
    EXPECT_EQ(c.LibelleTranche(2, false), NomJourCalendrier(5, false));
    EXPECT_EQ(c.LibelleTranche(0, true), NomJourCalendrier(2, true));
    EXPECT_EQ(c.LibelleTranche(5, true), "");

    EXPECT_EQ(c.LibelleHeurePleine(1), "S2");
    EXPECT_EQ(c.LibelleHeurePleine(2), "") << "non imprimé";
    EXPECT_EQ(c.LibelleHeurePleine(9), "");

    TOptionsImprimableGrille options(nullptr);
    options.RenduGrille.JourDebut = 1;
    TypeArrayTranchesImp tranches;
    // Starts at JourDebut, here 1, and stops at rank 4, the last of five days.
    c.ListerTranches(options, tranches);
    EXPECT_EQ(tranches, (TypeArrayTranchesImp{1, 2, 3, 4})) << "pas au-delà des cinq jours de la base";
}

// Each name is built from a mask of elements, and falls back to a plain form when the mask is
// empty or the data asked for is missing.
TEST_F(CoursEmploi, NamesOfSubjectsTeachersAndParts)
{
    struct CasMatiere {
        std::string code;
        uint8_t rendu;
        const char* texte;
    };
    // The code is trimmed before use. The label replaces an empty code, so a subject is never
    // printed blank.
    for (const CasMatiere& c : {CasMatiere{" MA ", Rendu({R::impAffLibelle}), "Maths"},
                                CasMatiere{" MA ", Rendu({R::impAffCode}), "MA"},
                                CasMatiere{" MA ", Rendu({R::impAffCode, R::impAffLibelle}), "MA Maths"},
                                CasMatiere{"", Rendu({R::impAffCode}), "Maths"}, CasMatiere{"MA", 0, "Maths"}})
        EXPECT_EQ(TexteMatiereEmploi(c.code, "Maths", c.rendu), c.texte) << c.code << int(c.rendu);

    if (!ChercherCiviliteParLibelle("Mme"))
        ASSERT_TRUE(CreerCivilite("Mme"));
    // Read now, since the number is that of the current record and is needed later for the
    // teacher.
    const uint32_t mme = XiNumeroCourant(cadre::Handle(TableCivilite));
    ASSERT_TRUE(CreerProfesseur("DUPONT", "élise"));
    // Both changes apply to the current teacher, so they must come before the next one is created.
    ASSERT_TRUE(ModifierAbreviationProfesseurCourant("DUP"));
    ASSERT_TRUE(ModifierCiviliteProfesseurCourant(mme));
    const uint32_t dupont = XiNumeroCourant(cadre::Handle(TableProfesseur));
    ASSERT_TRUE(CreerProfesseur("MARTIN", ""));
    const uint32_t martin = XiNumeroCourant(cadre::Handle(TableProfesseur));
    struct CasProf {
        uint32_t prof;
        uint8_t rendu;
        const char* texte;
    };
    // With every element asked for, the abbreviation wins over the rest. MARTIN has no
    // abbreviation, title or first name, and falls back to the name alone.
    const uint8_t tout = Rendu({R::impAffProfAbrev, R::impAffProfCivilite, R::impAffProfPrenom});
    // The initial is a way of showing the first name and does nothing without impAffProfPrenom. It
    // is put in upper case, accent included: "élise" gives "É.".
    for (const CasProf& c :
         {CasProf{dupont, tout, "DUP"}, CasProf{martin, tout, "MARTIN"},
          CasProf{dupont, Rendu({R::impAffProfCivilite}), "Mme DUPONT"},
          CasProf{dupont, Rendu({R::impAffProfCivilite, R::impAffProfPrenom, R::impAffProfQueInitiale}), "Mme DUPONT É."},
          CasProf{dupont, Rendu({R::impAffProfCivilite, R::impAffProfPrenom}), "Mme DUPONT élise"},
          CasProf{dupont, Rendu({R::impAffProfPrenom, R::impAffProfQueInitiale}), "DUPONT É."},
          CasProf{dupont, Rendu({R::impAffProfPrenom}), "DUPONT élise"}, CasProf{dupont, 0, "DUPONT"},
          CasProf{dupont, Rendu({R::impAffProfNom}), "DUPONT"}, CasProf{dupont, Rendu({R::impAffProfQueInitiale}), "DUPONT"},
          CasProf{martin, Rendu({R::impAffProfCivilite, R::impAffProfPrenom}), "MARTIN"}})
        EXPECT_EQ(TexteProfesseurEmploi(c.prof, c.rendu), c.texte) << int(c.rendu);

    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
    // The partition comes first, because the part is created with its number.
    ASSERT_TRUE(CreerPartition("Langues", classe, 0));
    ASSERT_TRUE(CreerPartieDeClasse("G1", classe, XiNumeroCourant(cadre::Handle(TablePartition)), true));
    const uint32_t partie = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
    struct CasPartie {
        uint8_t preference;
        bool complet;
        const char* texte;
    };
    // The user's preference counts only for the complete form: 1 gives class, partition and part,
    // 2 leaves the partition out, and 0 keeps the short "<G1>".
    for (const CasPartie& c : {CasPartie{1, false, "<G1>"}, CasPartie{1, true, "<6A> <Langues> G1"},
                               CasPartie{2, true, "<6A> G1"}, CasPartie{0, true, "<G1>"}}) {
        // The preference is shared by the whole program, so a guard local to one turn of the loop
        // sets it for that case.
        vok::test::GardeValeur preference(PreferencesUtilisateur().AffichageNomParties, c.preference);
        EXPECT_EQ(TextePartieEmploi(partie, c.complet), c.texte) << int(c.preference);
    }
}

// The place counts from the start of the week: place 13 is day 1, row 3. The course is then cut to
// rows 4 and 5, so 13 to 16 becomes start 4, duration 2. A course with no row left is refused, as
// 10 to 13 is, while one place more keeps row 4. Days outside 1 to 3 are refused too: place 4 is
// day 0 and place 44 is day 4.
TEST(CoursEmploiPieces, ACourseInsideThePrintedHoursAndDays)
{
    TRenduGrille rendu;
    rendu.HeureDebut = 4;
    rendu.HeureFin = 5;
    rendu.JourDebut = 1;
    rendu.JourFin = 3;
    struct Cas {
        uint32_t place, longueur;
        bool garde;
        TypeTrancheImp jour;
        uint32_t debut, duree;
    };
    // Ten places a day.
    for (const Cas& c : {Cas{13, 4, true, 1, 4, 2}, Cas{14, 1, true, 1, 4, 1}, Cas{15, 3, true, 1, 5, 1},
                         Cas{10, 4, false, 0, 0, 0}, Cas{10, 5, true, 1, 4, 1}, Cas{16, 2, false, 0, 0, 0},
                         Cas{4, 2, false, 0, 0, 0}, Cas{44, 2, false, 0, 0, 0}, Cas{34, 2, true, 3, 4, 2}}) {
        SCOPED_TRACE(std::to_string(c.place) + "+" + std::to_string(c.longueur));
        TypeTrancheImp jour = -1;
        uint32_t debut = 0, duree = 0;
        ASSERT_EQ(PieceDeCoursEmploi(c.place, c.longueur, 10, rendu, jour, debut, duree), c.garde);
        // The outputs are compared only for a course that is kept.
        if (c.garde) {
            EXPECT_EQ(jour, c.jour);
            EXPECT_EQ(debut, c.debut);
            EXPECT_EQ(duree, c.duree);
        }
    }

    TypeDomaineHebdomadaire une = TypeDomaineHebdomadaire::Vide();
    une.Inclure(7);
    // Weeks A and B take the first and second half of the cell, the other periods its whole width.
    // When a single week is printed nothing has to share the cell, so week B gets 0 as well.
    EXPECT_EQ(MoitieDeCoursEmploi(PeriodeCours::SemaineA, TypeDomaineHebdomadaire::Toutes()), 1);
    EXPECT_EQ(MoitieDeCoursEmploi(PeriodeCours::SemaineB, TypeDomaineHebdomadaire::Toutes()), 2);
    EXPECT_EQ(MoitieDeCoursEmploi(PeriodeCours::SemaineAB, TypeDomaineHebdomadaire::Toutes()), 0);
    EXPECT_EQ(MoitieDeCoursEmploi(PeriodeCours::SemaineQ, TypeDomaineHebdomadaire::Toutes()), 0);
    EXPECT_EQ(MoitieDeCoursEmploi(PeriodeCours::SemaineB, une), 0) << "une seule semaine : pas de moitiés";

    EXPECT_EQ(TexteAlternanceEmploi("Q3", 18, 36), "Q3 (18/36)");
}

} // namespace cours_emploi_test
