/*
 * Exercises the teacher operations: seeks, name forms, display texts, setters with their limits,
 * list forms, creation, deletion, usage tests and walks. The fixture wraps the hooks of the
 * teacher and change modules with recorders: faits logs what other units were asked, traitements
 * logs the treatment stack at each opened section. A test selects a teacher, acts, then compares
 * these logs and the current record with what it expects. Forms that take a teacher's number must
 * leave the caller's current teacher in place. SetUp clears both logs after creating its three
 * teachers, so a test starts from empty ones.
 */
#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/Statuts.h"
#include "model/records/TablesReference.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <map>
#include <string>
#include <vector>

namespace test_operations_professeurs {

// Points to the table's current record, whose content changes with each seek.
TProfesseur* Courant() { return cadre::Article<TProfesseur>(TableProfesseur); }

// Gives the number of the teacher with these names, or 0 when there is none.
uint32_t Numero(const char* nom, const char* prenom)
{
    // The guard puts the table back on the caller's teacher on return; the number is read before
    // that happens.
    XiPositionGuard garde(Courant());
    return ChercherProfesseurParNom(nom, prenom) ? XiNumeroCourant(Courant()) : 0;
}

bool Choisir(uint32_t professeur) { return cadre::Chercher(TableProfesseur, professeur); }

// The caller owns the returned list and has to free it with LibererListeCardinaux.
TListeCardinaux Liste(std::initializer_list<uint32_t> elements)
{
    TListeCardinaux liste{};
    for (uint32_t e : elements)
        AjouterEnFinDeListe(e, liste);
    return liste;
}

std::vector<uint32_t> Elements(const TListeCardinaux& liste)
{
    return std::vector<uint32_t>(liste.Elements, liste.Elements + liste.Nombre);
}

class OperationsProfesseursTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 23;
    vok::test::MessagesEnregistres boite;
    // What the later units were asked, in order.
    std::vector<std::string> faits;
    // The treatments under way each time a change opened its section (innermost last).
    std::vector<std::vector<std::string>> traitements;
    // Declared after the two logs because the recorders write into them: members are destroyed in
    // reverse order, so the installations go before the vectors do.
    TInstallationCrochet<CrochetsProfesseurs> installation{CrochetsDesProfesseurs(), Crochets()};
    TInstallationCrochet<CrochetsModifications> modifications{CrochetsDesModifications(), Modifications()};
    uint32_t durand = 0, dupont = 0, martin = 0;

    OperationsProfesseursTest()
        : TablesDeTest(Slot, {&TableProfesseur, &TableStatut, &TableEtablissementVS, &TableDiscipline, &TableMatiere})
    {
    }

    CrochetsProfesseurs Crochets()
    {
        // Starts from the hooks in place and replaces some of them. Each lambda's capture is
        // evaluated before the assignment, so reel holds the former routine and the recorder does
        // not call itself.
        CrochetsProfesseurs c = CrochetsDesProfesseurs();
        // Recorders in front of the resource data's and the availabilities' own routines, which still run.
        c.MettreAJourProfesseurCourant = [this, reel = c.MettreAJourProfesseurCourant] {
            faits.push_back("cache " + NomProfesseurCourant());
            reel();
        };
        c.AppliquerDisponibilitesParDefautCourante = [this, reel = c.AppliquerDisponibilitesParDefautCourante] {
            faits.push_back("dispos " + NomProfesseurCourant());
            reel();
        };
        // Recorders in front of the placement's statistics, which still run.
        c.RafraichirStatistiquesProfesseurs = [this, reel = c.RafraichirStatistiquesProfesseurs] {
            faits.push_back("stats");
            reel();
        };
        c.SupprimerStatistiquesProfesseur = [this, reel = c.SupprimerStatistiquesProfesseur](uint32_t p) {
            // The stack depth is logged beside the number, which lets the deletion test tell that
            // the statistics are dropped while the deletion's treatment is still open.
            faits.push_back("stats- " + std::to_string(p) + " " + std::to_string(PileDesTraitements().Nombre()));
            reel(p);
        };
        // Stand-in: the repartition, which answers for a teacher's disciplines, is not built yet.
        c.DisciplineProfesseurModifiee = [this](uint32_t p, uint32_t d) {
            faits.push_back("repartition " + NomProfesseur(p) + " " + NomDeDiscipline(d));
        };
        return c;
    }

    CrochetsModifications Modifications()
    {
        CrochetsModifications c = CrochetsDesModifications();
        // A recorder in front of the start-up's own routine, which still runs.
        c.DebutSectionReseau = [this, reel = c.DebutSectionReseau](bool a, bool b) {
            // The names are copied out, since the stack will have changed by the time a test reads
            // the log.
            std::vector<std::string> pile;
            for (uint32_t i = 0; i < PileDesTraitements().Nombre(); ++i)
                pile.emplace_back(PileDesTraitements().Nom(i));
            traitements.push_back(std::move(pile));
            reel(a, b);
        };
        return c;
    }

    void SetUp() override
    {
        TablesDeTest::SetUp();
        // The three names differ on purpose: one with an accented capital, one all in lower case,
        // one without a first name. The name forms and the seeks depend on these differences.
        ASSERT_TRUE(CreerProfesseur("Durand", "\xC3\x89mile"));
        ASSERT_TRUE(CreerProfesseur("dupont", "jean"));
        ASSERT_TRUE(CreerProfesseur("martin", ""));
        durand = Numero("Durand", "\xC3\x89mile");
        dupont = Numero("dupont", "jean");
        martin = Numero("martin", "");
        // Zero here means that one of the three was not found.
        ASSERT_NE(durand * dupont * martin, 0u);
        // The creations above have filled the logs themselves; without this, the exact comparisons
        // in the tests would fail.
        faits.clear();
        traitements.clear();
    }

    static std::string Nom(CodeTraitement code) { return std::string(NomTraitement(code)); }
};

TEST_F(OperationsProfesseursTest, SeeksFindTheirTeacherAndLookupsKeepTheCallersOne)
{
    struct Cas {
        const char* nom;
        uint32_t attendu; // 0: not found
    };
    // Blanks around the name are ignored but case is not, so "Martin" fails. "Durand" fails
    // because that teacher has a first name, which this seek does not accept.
    for (const Cas& c : {Cas{"  martin ", martin}, Cas{"martin", martin}, Cas{"Martin", 0}, Cas{"Durand", 0},
                         Cas{"inconnu", 0}}) {
        SCOPED_TRACE(c.nom);
        const bool trouve = ChercherProfesseurSansPrenom(c.nom);
        EXPECT_EQ(trouve, c.attendu != 0);
        if (trouve) {
            EXPECT_EQ(XiNumeroCourant(Courant()), c.attendu);
        }
    }
    EXPECT_TRUE(ChercherProfesseurParNom(std::string(40, 'x'), std::string(20, 'y')) == false);
    // The name keeps 30 characters and the first name 16. The seek that follows gets the full 40
    // and 20 and still succeeds, so it cuts its arguments as the record does.
    ASSERT_TRUE(CreerProfesseur(std::string(40, 'x'), std::string(20, 'y')));
    EXPECT_TRUE(ChercherProfesseurParNom(std::string(40, 'x'), std::string(20, 'y')));
    EXPECT_EQ(NomProfesseurCourant(), std::string(30, 'x'));
    EXPECT_EQ(PrenomProfesseurCourant(), std::string(16, 'y'));

    ASSERT_TRUE(ChercherProfesseurSansNom());
    EXPECT_TRUE(NomProfesseurCourantVide());
    EXPECT_FALSE(EstProfesseurNonDesigneCourant());
    ASSERT_TRUE(ChercherProfesseurNonDesigne());
    EXPECT_TRUE(EstProfesseurNonDesigneCourant());
    EXPECT_TRUE(ProfesseurCourantAOccurrencesMultiples());
    // The first name does not matter to "non désigné".
    ASSERT_TRUE(CreerProfesseur(TraduireCle("WinProfesseur/NomProfNonDesigné"), "Paul"));
    EXPECT_TRUE(EstProfesseurNonDesigneCourant());
    EXPECT_FALSE(ProfesseurCourantAOccurrencesMultiples());

    // From here dupont is current while the calls name durand or a placeholder; the last two
    // checks of the test confirm that none of them moved the table or replaced the record's
    // content.
    ASSERT_TRUE(Choisir(dupont));
    ASSERT_TRUE(ModifierRemplacantPotentielProfesseur(durand, true));
    EXPECT_NE(ProfesseurSansNom(), 0u);
    EXPECT_NE(ProfesseurNonDesigne(), 0u);
    EXPECT_EQ(ProfesseurDIdent(IdentProfesseur(durand)), durand);
    EXPECT_TRUE(RemplacantPotentielProfesseur(durand));
    EXPECT_FALSE(RemplacantPotentielProfesseur(dupont));
    EXPECT_EQ(MatierePrefProfesseur(durand), MatiereSansNom());
    EXPECT_EQ(NomCompletProfesseur(durand, 2), "Durand \xC3\x89mile");
    // An unknown number gives an empty code.
    EXPECT_EQ(CodeProfesseur(9999), "");
    EXPECT_EQ(XiNumeroCourant(Courant()), dupont);
    EXPECT_EQ(NomProfesseurCourant(), "dupont");
}

TEST_F(OperationsProfesseursTest, NameFormsLeaveOutEmptyPartsAndCapitaliseOnlyPlainLetters)
{
    // A successful seek leaves the civility current, so its number can be read from the table's
    // handle.
    ASSERT_TRUE(ChercherCiviliteParLibelle("Mme"));
    const uint32_t mme = XiNumeroCourant(cadre::Handle(TableCivilite));
    ASSERT_TRUE(Choisir(durand));
    ASSERT_TRUE(ModifierCiviliteProfesseurCourant(mme));
    ASSERT_TRUE(CreerProfesseur("\xC3\xA9tienne", "\xC3\xA0" "lbert")); // lower-case accented initials
    const uint32_t etienne = Numero("\xC3\xA9tienne", "\xC3\xA0" "lbert");
    ASSERT_TRUE(CreerProfesseur("", "solo"));
    const uint32_t solo = Numero("", "solo");

    struct Cas {
        uint32_t professeur;
        int32_t forme;
        const char* attendu;
    };
    const uint32_t D = durand, J = dupont, M = martin;
    // Missing parts take their separators with them: dupont has no civility, so form 10 drops the
    // parentheses, and martin has no first name, so form 3 drops the initial. Form 4 gives the
    // initials, "DJ" for dupont jean, but a single one takes a point, as in "M.". Forms outside 0
    // to 10, here 11 and -1, give an empty text.
    const Cas cas[] = {
        {D, 0, "Durand"},
        {D, 1, "\xC3\x89mile"},
        {D, 2, "Durand \xC3\x89mile"},
        {D, 3, "Durand \xC3\x89."},
        {D, 4, "D\xC3\x89"},
        {D, 5, "Mme Durand \xC3\x89mile"},
        {D, 6, "Mme Durand \xC3\x89."},
        {D, 7, "Mme Durand"},
        {D, 8, "\xC3\x89mile Durand"},
        {D, 9, "Mme \xC3\x89mile Durand"},
        {D, 10, "Durand \xC3\x89mile (Mme)"},
        {D, 11, ""},
        {D, -1, ""},
        {J, 3, "dupont J."},
        {J, 4, "DJ"},
        {J, 5, "dupont jean"},
        {J, 10, "dupont jean"},
        {M, 2, "martin"},
        {M, 3, "martin"},
        {M, 4, "M."},
        {M, 8, "martin"},
        {M, 9, "martin"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.professeur) + " forme " + std::to_string(c.forme));
        // The form works on the current teacher, so the choice is made anew for each case.
        ASSERT_TRUE(Choisir(c.professeur));
        EXPECT_EQ(NomCompletProfesseurCourant(c.forme), c.attendu);
    }
    ASSERT_TRUE(Choisir(etienne));
    EXPECT_EQ(NomCompletProfesseurCourant(4), "\xC3\xA9\xC3\xA0"); // accented letters stay as they are
    EXPECT_EQ(NomCompletProfesseurCourant(3), "\xC3\xA9tienne \xC3\xA0.");
    ASSERT_TRUE(Choisir(solo));
    // With an empty name the only initial comes from the first name and takes a point, as it does
    // for martin.
    EXPECT_EQ(NomCompletProfesseurCourant(4), "S.");
    EXPECT_EQ(NomCompletProfesseurCourant(2), "solo");
    EXPECT_EQ(LibelleCiviliteProfesseur(durand), "Mme");
}

TEST_F(OperationsProfesseursTest, DisplayTextsFollowTheGridAndTheFormatSettings)
{
    // Steps of 30 minutes, 20 a day, 5 days.
    ASSERT_TRUE(Choisir(durand));
    // The values are numbers of steps: 4 steps of 30 minutes show as "2" hours, 3 steps as one
    // hour and a half. A limit of 0 means none and shows as "*".
    ASSERT_TRUE(ModifierMaxHeuresParJourProfesseurCourant(4));
    ASSERT_TRUE(ModifierMaxHeuresMatinProfesseurCourant(0));
    ASSERT_TRUE(ModifierMaxHeuresApresMidiProfesseurCourant(3));
    EXPECT_EQ(TexteMaxHeuresParJourProfesseurCourant(), "2");
    EXPECT_EQ(TexteMaxHeuresMatinProfesseurCourant(), "*");
    EXPECT_EQ(TexteMaxHeuresProfesseurCourant(), "2-*-" + TOutilDuree::DureeEnChaine(TOutilDuree::DureeDeNombreDePas(3)));
    ASSERT_TRUE(ModifierMaxApresMidisTravaillesProfesseurCourant(3));
    // The mornings were not limited, hence "*", and the afternoons are limited to 3.
    EXPECT_EQ(TexteMaxDemiJourneesTravailleesProfesseurCourant(), "*-3");
    ASSERT_TRUE(ModifierJoursLibresGarantisProfesseurCourant(1));
    ASSERT_TRUE(ModifierDemiJoursLibresGarantisProfesseurCourant(2));
    EXPECT_EQ(TextePlagesLibresGarantiesProfesseurCourant(), "1-2");
    EXPECT_EQ(TexteJoursEcourtesProfesseurCourant(), "*-*");
    EXPECT_EQ(TexteRemplacantPotentielProfesseurCourant(), TraduireCle("WinConst/Faux"));

    EXPECT_EQ(TexteDateNaissanceProfesseurCourant(), "");
    ASSERT_TRUE(ModifierDateNaissanceProfesseurCourant(EncodeDate(1980, 5, 17)));
    EXPECT_EQ(TexteDateNaissanceProfesseurCourant(), "17/05/1980");
    ASSERT_TRUE(ModifierNoteInspectionProfesseurCourant(12.5));
    // The mark is shown with a decimal comma and two decimals.
    EXPECT_EQ(TexteNoteInspectionProfesseurCourant(), "12,50");

    // The computed fields come from the record once the cache is asked; the service is 18 hours.
    auto decharge = [](double d) {
        Courant()->Decharge = d;
        EXPECT_TRUE(XiModifier(Courant()));
    };
    // 18 hours of service less 3 of discharge leave 15.
    decharge(3.0 / 24);
    EXPECT_EQ(TexteServiceHorsDechargeProfesseurCourant(), TOutilDuree::DureeEnChaine(TypeDuree{15.0 / 24}));
    EXPECT_EQ(TexteDechargeProfesseurCourant(), TOutilDuree::DureeEnChaine(TypeDuree{3.0 / 24}));
    // 20 hours exceed the service of 18; the text is then empty and not a negative duration.
    decharge(20.0 / 24);
    EXPECT_EQ(TexteServiceHorsDechargeProfesseurCourant(), "");
    ASSERT_TRUE(Choisir(dupont));
    // Asked by number while dupont is current: the cache is refreshed for durand, as the log
    // shows, and the position is then restored.
    EXPECT_EQ(TexteDechargeProfesseur(durand), TOutilDuree::DureeEnChaine(TypeDuree{20.0 / 24}));
    EXPECT_EQ(XiNumeroCourant(Courant()), dupont);
    EXPECT_EQ(AHEProfesseurCourant(), 0.0);
    EXPECT_EQ(OccupationPondereeProfesseurCourant(), 0.0);
    EXPECT_EQ(DemiJourneesAbsenceProfesseurCourant(), 0u);
    // One entry for each computed value asked: two services and one discharge for Durand, then the
    // discharge by number, then three figures for dupont. The other texts of this test ask nothing
    // of the cache.
    EXPECT_EQ(faits, (std::vector<std::string>{"cache Durand", "cache Durand", "cache Durand", "cache Durand",
                                               "cache dupont", "cache dupont", "cache dupont"}));
}

TEST_F(OperationsProfesseursTest, SettersKeepTheirLimitsAndRefuseThePlaceholderBeforePushing)
{
    ASSERT_TRUE(ChercherProfesseurSansNom());
    // Lambdas without captures convert to plain function pointers, which lets a single loop try
    // all the setters that must refuse the placeholder.
    for (bool (*refuse)() : std::initializer_list<bool (*)()>{
             [] { return ModifierNomProfesseurCourant("X"); }, [] { return ModifierPrenomProfesseurCourant("X"); },
             [] { return ModifierQuotiteProfesseurCourant(0.5); }, [] { return ModifierMaxHeuresParJourProfesseurCourant(4); },
             [] { return ModifierStatutProfesseurCourant(StatutProvisoireParDefaut()); },
             [] { return ModifierCommentaireProfesseurCourant("x"); }, [] { return ModifierAccepteSMSProfesseurCourant(true); },
             [] { return ModifierHeureMatinsEcourtesProfesseurCourant(3); }})
        EXPECT_FALSE(refuse());
    // No section was opened, so the refusals came before any treatment was started.
    EXPECT_TRUE(traitements.empty());
    // The placeholder takes a civility, a discipline and a preferred subject.
    EXPECT_TRUE(ModifierCiviliteProfesseurCourant(CiviliteSansLibelle()));
    EXPECT_TRUE(ModifierMatierePrefProfesseurCourant(MatiereSansNom()));

    ASSERT_TRUE(Choisir(durand));
    // Setting the day to 6 lowers the morning from 8 to 6 but leaves the afternoon at 0, because 0
    // means no limit and is not a value to compare.
    ASSERT_TRUE(ModifierMaxHeuresMatinProfesseurCourant(8));
    ASSERT_TRUE(ModifierMaxHeuresApresMidiProfesseurCourant(0));
    ASSERT_TRUE(ModifierMaxHeuresParJourProfesseurCourant(6));
    EXPECT_EQ(uint32_t(Courant()->MaxHeuresMatin), 6u);
    EXPECT_EQ(uint32_t(Courant()->MaxHeuresApresMidi), 0u);
    // The day's limit also works the other way: 10 asked for the morning is brought down to 6.
    ASSERT_TRUE(ModifierMaxHeuresMatinProfesseurCourant(10));
    EXPECT_EQ(uint32_t(Courant()->MaxHeuresMatin), 6u);
    // Once the day has no limit, the afternoon takes 10 as asked.
    ASSERT_TRUE(ModifierMaxHeuresParJourProfesseurCourant(0));
    ASSERT_TRUE(ModifierMaxHeuresApresMidiProfesseurCourant(10));
    EXPECT_EQ(uint32_t(Courant()->MaxHeuresApresMidi), 10u);
    // A day has 20 steps numbered from 0, so 20 and 25 are both brought back to 19. In the same
    // way, 9 shortened mornings become 5, the number of days.
    ASSERT_TRUE(ModifierHeureMatinsEcourtesProfesseurCourant(20));
    EXPECT_EQ(uint32_t(Courant()->HeureMatinsEcourtes), 19u);
    ASSERT_TRUE(ModifierHeureApresMidisEcourtesProfesseurCourant(25));
    EXPECT_EQ(uint32_t(Courant()->HeureApresMidisEcourtes), 19u);
    ASSERT_TRUE(ModifierNombreMatinsEcourtesProfesseurCourant(9));
    EXPECT_EQ(uint32_t(Courant()->NombreMatinsEcourtes), 5u);
    ASSERT_TRUE(ModifierAbreviationProfesseurCourant("ABCDEFGH"));
    EXPECT_EQ(CodeProfesseurCourant(), "ABCDE");

    // References that do not exist, a name and first name taken.
    EXPECT_FALSE(ModifierCiviliteProfesseurCourant(999));
    EXPECT_FALSE(ModifierDisciplineProfesseurCourant(999));
    EXPECT_FALSE(ModifierStatutProfesseurCourant(999));
    EXPECT_FALSE(ModifierEtablissementVSProfesseurCourant(999));
    EXPECT_FALSE(ModifierMatierePrefProfesseurCourant(999));
    // The changes run one after the other. "DUPONT" with the present first name is free, but
    // "Jean" would then make a second dupont jean, case ignored. The name is put back just below,
    // and the first name must be untouched.
    EXPECT_FALSE(ModifierNomProfesseurCourant("DUPONT") && ModifierPrenomProfesseurCourant("Jean"));
    EXPECT_TRUE(ModifierNomProfesseurCourant("Durand"));
    EXPECT_EQ(PrenomProfesseurCourant(), "\xC3\x89mile");

    // Written only when different; the same discipline writes nothing.
    ASSERT_TRUE(ModifierLieuNaissanceProfesseurCourant("Lyon"));
    // Cleared after the first write, so that the log shows only whether the repeated value is
    // written again.
    traitements.clear();
    EXPECT_TRUE(ModifierLieuNaissanceProfesseurCourant("Lyon"));
    EXPECT_TRUE(ModifierDisciplineProfesseurCourant(Courant()->Discipline));
    EXPECT_TRUE(traitements.empty());
    EXPECT_TRUE(faits.empty());
    ASSERT_TRUE(CreerDiscipline("MATHS"));
    ASSERT_TRUE(ChercherDisciplineParNom("MATHS"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableDiscipline));
    ASSERT_TRUE(Choisir(dupont));
    EXPECT_TRUE(ModifierDisciplineProfesseur(durand, maths));
    // The repartition is told once, about durand and the new discipline, although dupont is the
    // current teacher.
    EXPECT_EQ(faits, std::vector<std::string>{"repartition Durand MATHS"});
    EXPECT_EQ(XiNumeroCourant(Courant()), dupont);
}

TEST_F(OperationsProfesseursTest, ListFormsRunUnderTheirOwnCodeAndKeepTheFailures)
{
    // The placeholder stands in the middle, to check that its refusal does not keep the next
    // teacher from being changed.
    TListeCardinaux liste = Liste({durand, ProfesseurSansNom(), dupont});
    // The result is true because at least one entry was changed. The list then holds only those
    // that failed, so the caller can see who is left.
    EXPECT_TRUE(ModifierQuotiteTableauProfesseurs(liste, 0.5));
    EXPECT_EQ(Elements(liste), std::vector<uint32_t>{ProfesseurSansNom()});
    // Two sections for the two teachers changed, none for the placeholder. In each, the code of
    // the list form is outermost and that of the single form lies within it.
    ASSERT_EQ(traitements.size(), 2u);
    EXPECT_EQ(traitements[0], (std::vector<std::string>{Nom(0x80130217), Nom(0x80130216)}));
    TListeCardinaux vide{};
    // An empty list counts as a success.
    EXPECT_TRUE(ModifierStatutTableauProfesseurs(vide, StatutProvisoireParDefaut()));
    // Every entry failing: false, and the list whole.
    TListeCardinaux refuses = Liste({durand, dupont});
    EXPECT_FALSE(ModifierCiviliteTableauProfesseurs(refuses, 999));
    EXPECT_EQ(refuses.Nombre, 2u);
    LibererListeCardinaux(liste);
    LibererListeCardinaux(refuses);
}

TEST_F(OperationsProfesseursTest, CreationGivesOnlyRealTeachersThePlaceholdersAvailabilities)
{
    ASSERT_TRUE(CreerProfesseur("Petit", "Anne"));
    // The availabilities are applied first and the statistics refreshed after, both for the new
    // teacher.
    EXPECT_EQ(faits, (std::vector<std::string>{"dispos Petit", "stats"}));
    faits.clear();
    EXPECT_FALSE(CreerProfesseur("PETIT", "anne")); // taken, case ignored
    EXPECT_TRUE(faits.empty());
    // The existing "non désigné" is deleted first so that its name is free to be created again.
    ASSERT_TRUE(cadre::Supprimer(TableProfesseur, ProfesseurNonDesigne(), false));
    // Drops what the deletion itself logged, so that the empty log below speaks of the creation
    // alone.
    faits.clear();
    ASSERT_TRUE(CreerProfesseur(TraduireCle("WinProfesseur/NomProfNonDesigné"), ""));
    EXPECT_TRUE(faits.empty());
}

TEST_F(OperationsProfesseursTest, DeletionRunsTheRegisteredStepsInRankOrderThenDropsTheStatistics)
{
    // The log is compared entry by entry, so only the steps registered below may answer for this
    // table.
    const cadre::TCascadesRetirees cascades(TableProfesseur);
    // Steps are registered at ranks 27, 14 and 1, in falling order. They are expected at 1, 14,
    // 27, which shows that the rank decides and not the order of registration.
    for (int32_t rang = RangSuppressionProfesseur::Publications; rang >= RangSuppressionProfesseur::Absences; rang -= 13)
        cadre::InscrireEtapeSuppression(TableProfesseur, rang, [this, rang](uint32_t p) {
            // The name is read inside the step, so the record must still exist while the steps
            // run.
            faits.push_back("etape " + std::to_string(rang) + " " + NomProfesseur(p));
        });
    ASSERT_TRUE(ChercherProfesseurSansNom());
    EXPECT_FALSE(SupprimerProfesseurCourant(false));
    EXPECT_TRUE(faits.empty());

    ASSERT_TRUE(Choisir(durand));
    // The statistics are expected one level above this depth, that is, inside the treatment of the
    // deletion.
    const uint32_t profondeur = PileDesTraitements().Nombre();
    ASSERT_TRUE(SupprimerProfesseurCourant(false));
    EXPECT_EQ(faits, (std::vector<std::string>{"etape 1 Durand", "etape 14 Durand", "etape 27 Durand",
                                               "stats- " + std::to_string(durand) + " " +
                                                   std::to_string(profondeur + 1)}));
    faits.clear();
    // "non désigné" goes without force; the placeholder stays in the list.
    const uint32_t nonDesigne = ProfesseurNonDesigne();
    TListeCardinaux liste = Liste({nonDesigne, ProfesseurSansNom(), martin});
    EXPECT_TRUE(SupprimerProfesseursDuTableau(liste));
    EXPECT_EQ(Elements(liste), std::vector<uint32_t>{ProfesseurSansNom()});
    EXPECT_FALSE(ProfesseurExiste(martin));
    EXPECT_FALSE(ProfesseurExiste(nonDesigne));
    // Two teachers deleted, with three steps and one statistics entry each, make 8. The refused
    // placeholder adds nothing.
    EXPECT_EQ(faits.size(), 8u);
    LibererListeCardinaux(liste);
}

TEST_F(OperationsProfesseursTest, UsesTestOnlyTheAskedBitsAndKeepTheLastResult)
{
    const cadre::TCascadesRetirees cascades(TableProfesseur);
    std::map<uint32_t, int> appels;
    for (uint32_t bit : {BitUtilisationProfesseur::Absences, BitUtilisationProfesseur::CoursStatut0,
                         BitUtilisationProfesseur::ModificationsRessource, BitUtilisationProfesseur::Publications})
        cadre::InscrireSondeUtilisation(TableProfesseur, bit, [this, &appels, bit](uint32_t p) {
            ++appels[bit];
            return p == durand;
        });
    ASSERT_TRUE(Choisir(durand));
    TUtilisationsProfesseur trouvees;
    // The request is in two words: the first covers bits 0 to 31 and the second those from 32 up.
    // The found bits of the first word go into Bits, and the return value gives those of the
    // second.
    EXPECT_EQ(UtilisationsProfesseurCourant({1u << BitUtilisationProfesseur::Absences | 1u << 31, 0}, trouvees), 0);
    EXPECT_EQ(trouvees.Bits, 1u << BitUtilisationProfesseur::Absences | 1u << 31);
    // Two probes were called once each and the other two not at all: a bit that is not asked costs
    // nothing.
    EXPECT_EQ(appels, (std::map<uint32_t, int>{{2, 1}, {31, 1}}));
    // Bit 0 of the second word is use 32. It is found for durand, so the call returns 1 and Bits
    // is 0.
    EXPECT_EQ(UtilisationsProfesseurCourant({0, 1}, trouvees), 1);
    EXPECT_EQ(trouvees.Bits, 0u);
    EXPECT_EQ(appels[32], 1);

    ASSERT_TRUE(ChercherProfesseurNonDesigne());
    // Every use is asked, but the probes answer for durand alone, so only the bit that marks "non
    // désigné" itself remains.
    EXPECT_EQ(UtilisationsProfesseurCourant({0xFFFFFFFF, 0xFF}, trouvees), 0);
    EXPECT_EQ(trouvees.Bits, 1u << BitUtilisationProfesseur::NonDesigne);
    ASSERT_TRUE(ChercherProfesseurSansNom());
    UtilisationsProfesseurCourant({0b11, 0}, trouvees);
    EXPECT_EQ(trouvees.Bits, 1u);
    // The last result can be read again without running the probes.
    EXPECT_EQ(DernieresUtilisationsProfesseur().Bits, 1u);
    // A placeholder still used is not deleted even forced.
    cadre::InscrireSondeUtilisation(TableProfesseur, BitUtilisationProfesseur::Publications,
                                    [](uint32_t) { return true; });
    // Force overrides the protection of the placeholder, but not the fact that something still
    // uses it.
    EXPECT_FALSE(SupprimerProfesseurCourant(true));
}

TEST_F(OperationsProfesseursTest, WalksStopWhereTheirRoutineSays)
{
    std::vector<uint32_t> vus;
    // Makes a routine that notes the visited teacher and gives a fixed answer. reponse is copied,
    // because the parameter no longer exists when the walk calls the returned lambda.
    const auto noter = [&](bool reponse) {
        return [&, reponse] {
            vus.push_back(XiNumeroCourant(Courant()));
            return reponse;
        };
    };
    // The number 9999 exists nowhere and must be passed over without ending the walk.
    TListeCardinaux liste = Liste({durand, 9999, dupont, martin});
    ASSERT_TRUE(Choisir(martin));
    // In this walk true means go on, the opposite of the walks by status below. It runs from the
    // end of the list to its start, so martin comes first and durand last.
    EXPECT_TRUE(ParcourirProfesseursDuTableau(liste, noter(true)));
    EXPECT_EQ(vus, (std::vector<uint32_t>{martin, dupont, durand}));
    vus.clear();
    // A false answer stops after the first teacher visited and becomes the result.
    EXPECT_FALSE(ParcourirProfesseursDuTableau(liste, noter(false)));
    EXPECT_EQ(vus, std::vector<uint32_t>{martin});
    TListeCardinaux vide{};
    EXPECT_TRUE(ParcourirProfesseursDuTableau(vide, noter(false)));
    // martin was selected before the walks and is current again after them, although one visited
    // other teachers.
    EXPECT_EQ(XiNumeroCourant(Courant()), martin);

    ASSERT_TRUE(Choisir(dupont));
    ASSERT_TRUE(ModifierStatutProfesseurCourant(StatutProvisoireParDefaut()));
    ASSERT_TRUE(Choisir(martin));
    ASSERT_TRUE(ModifierStatutProfesseurCourant(StatutProvisoireParDefaut()));
    vus.clear();
    // Here false means go on: both teachers are visited and the result is false. With true the
    // walk stops at dupont and returns true.
    EXPECT_FALSE(ParcourirProfesseursDeStatut(StatutProvisoireParDefaut(), noter(false)));
    EXPECT_EQ(vus, (std::vector<uint32_t>{dupont, martin}));
    vus.clear();
    EXPECT_TRUE(ParcourirProfesseursDeStatut(StatutProvisoireParDefaut(), noter(true)));
    EXPECT_EQ(vus, std::vector<uint32_t>{dupont});

    TListeCardinaux numeros{}, positions{};
    // Both additions have to answer false, or the second would be skipped and the walk would stop.
    ParcourirProfesseurs(3, [&] { return AjouterProfesseurCourantALaListe(&numeros) || AjouterPositionProfesseurCourantALaListe(positions); });
    EXPECT_EQ(numeros.Nombre, NombreDeProfesseurs());
    // Five teachers: the three of the fixture, the placeholder and "non désigné", each added by
    // its position in the walk.
    EXPECT_EQ(Elements(positions), (std::vector<uint32_t>{1, 2, 3, 4, 5}));
    LibererListeCardinaux(liste);
    LibererListeCardinaux(numeros);
    LibererListeCardinaux(positions);
}

TEST_F(OperationsProfesseursTest, DeletedReferencesLeaveTheTeachersOnTheirDefaults)
{
    ASSERT_TRUE(CreerStatut("Contractuel", StatutKindProvisoire, false));
    ASSERT_TRUE(ChercherStatutParLibelle("Contractuel"));
    const uint32_t contractuel = XiNumeroCourant(cadre::Handle(TableStatut));
    ASSERT_TRUE(CreerEtablissementVS("Coll\xC3\xA8ge Nord"));
    ASSERT_TRUE(ChercherEtablissementVSParNom("Coll\xC3\xA8ge Nord"));
    const uint32_t nord = XiNumeroCourant(cadre::Handle(TableEtablissementVS));
    ASSERT_TRUE(Choisir(durand));
    ASSERT_TRUE(ModifierStatutProfesseurCourant(contractuel));
    ASSERT_TRUE(ModifierEtablissementVSProfesseurCourant(nord));
    EXPECT_EQ(NomEtablissementVSProfesseurCourant(), "Coll\xC3\xA8ge Nord");
    EXPECT_EQ(LibelleStatutProfesseurCourant(), "Contractuel");

    // The usage test works on the current status, so the table is put back on it first. The use is
    // found, and the unforced deletion goes through all the same.
    ASSERT_TRUE(cadre::Chercher(TableStatut, contractuel));
    EXPECT_EQ(UtilisationsStatutCourant(Utilisation::StatutProfesseur), Utilisation::StatutProfesseur);
    ASSERT_TRUE(SupprimerStatutCourant(false));
    ASSERT_TRUE(cadre::Chercher(TableEtablissementVS, nord));
    EXPECT_EQ(UtilisationsEtablissementVSCourant(Utilisation::EtablissementVSProfesseur),
              Utilisation::EtablissementVSProfesseur);
    ASSERT_TRUE(SupprimerEtablissementVSCourant(false));
    // durand is read again from the table, since the deletions changed the stored record.
    ASSERT_TRUE(Choisir(durand));
    // The teacher falls back to the permanent default status, although the deleted one was a
    // provisional kind. The establishment has no default row and becomes 0.
    EXPECT_EQ(uint32_t(Courant()->Statut), StatutDefinitifParDefaut());
    EXPECT_EQ(uint32_t(Courant()->EtablissementVS), 0u);

    // The disciplines: a discipline without translation gives way to the placeholder.
    ASSERT_TRUE(CreerDiscipline("MATHS"));
    ASSERT_TRUE(ChercherDisciplineParNom("MATHS"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableDiscipline));
    ASSERT_TRUE(ModifierDisciplineProfesseur(durand, maths));
    ASSERT_TRUE(ModifierDisciplineProfesseur(dupont, maths));
    // The two translations cross: maths becomes the placeholder and the placeholder becomes maths.
    // Each teacher must therefore be translated once only, as a second pass would bring it back to
    // where it started.
    AjouterTranslation(ContexteTable(TableDiscipline.nom), maths, DisciplineSansNom());
    AjouterTranslation(ContexteTable(TableDiscipline.nom), DisciplineSansNom(), maths);
    ASSERT_TRUE(Choisir(dupont));
    ASSERT_TRUE(ModifierDisciplineProfesseurCourant(DisciplineSansNom()));
    // A discipline of 0 is refused: a teacher without one points to the placeholder.
    ASSERT_TRUE(ModifierDisciplineProfesseur(martin, 0) == false);
    TraduireDisciplinesDesProfesseurs();
    EXPECT_EQ(XiNumeroCourant(Courant()), dupont);
    EXPECT_EQ(uint32_t(Courant()->Discipline), maths);
    ASSERT_TRUE(Choisir(durand));
    EXPECT_EQ(uint32_t(Courant()->Discipline), DisciplineSansNom());
}

TEST_F(OperationsProfesseursTest, ADeletedMainTeacherLeavesItsClasses)
{
    ASSERT_TRUE(CreerClasse("6A"));
    ASSERT_TRUE(cadre::Chercher(TableClasse, cadre::NumeroDeTexte(TableClasse, 3, offsetof(TClasse, Nom), sizeof(TClasse::Nom), "6A")));
    ASSERT_TRUE(ModifierProfPrincipalClasseCourante(durand));
    // The second main teacher is set as well, to check that deleting the first does not disturb
    // it.
    ASSERT_TRUE(ModifierProfPrincipal2ClasseCourante(dupont));
    const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
    ASSERT_TRUE(Choisir(durand));
    TUtilisationsProfesseur trouvees;
    // No probe is registered in this test: the answer comes from the real link between classes and
    // teachers.
    UtilisationsProfesseurCourant({1u << BitUtilisationProfesseur::Classes, 0}, trouvees);
    EXPECT_EQ(trouvees.Bits, 1u << BitUtilisationProfesseur::Classes);
    // Being main teacher is reported as a use but does not stop the unforced deletion.
    ASSERT_TRUE(SupprimerProfesseurCourant(false));
    EXPECT_TRUE(EstProfesseurPrincipalDeClasse(dupont, classe));
    ASSERT_TRUE(Choisir(dupont));
    ASSERT_TRUE(SupprimerProfesseurCourant(false));
    ASSERT_TRUE(cadre::Chercher(TableClasse, classe));
    const TClasse* c = cadre::Article<TClasse>(TableClasse);
    // Both fields end on the placeholder teacher and not on 0.
    EXPECT_EQ(uint32_t(c->ProfPrincipal), ProfesseurSansNom());
    EXPECT_EQ(uint32_t(c->ProfPrincipal2), ProfesseurSansNom());
}

} // namespace test_operations_professeurs
