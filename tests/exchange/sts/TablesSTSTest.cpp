/*
 * Checks the STS-Web exchange tables against a temporary base: which tables a driver opens, how an
 * export is built and completed, how an import is prepared and transferred, and how children are
 * listed under their parent. The fixture sets a school grid for 2024, recreates the base and opens
 * an export driver; the import tests make a driver of their own. A test fills the base or adds
 * articles by hand, runs one step of a table, then reads the articles back by number or key order.
 * Base numbers and article numbers differ, and the correspondences link them, so a parent table is
 * filled before those that refer to it. Two substitute article classes log their calls in static
 * lists, which outlive a test and are cleared before a logged run.
 */
#include "exchange/sts/TablesSTS.h"

#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "forecast/tables/WinAHE.h"
#include "forecast/tables/WinModalite.h"
#include "model/calendar/TablesCalendrier.h"
#include "model/records/WinMatiere.h"
#include "forecast/tables/WinPonderation.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Alternances.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "model/records/Classes.h"
#include "model/records/Professeurs.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinContrat.h"
#include "model/records/WinEtablissement.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"
#include "support/InscriptionsDeTest.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// An establishment article whose integration answers by its code, to inject the results the integrations (not
// all built) give: "A" a warning kept in the trace, "M" a warning shown, "E" an error.
class TArticleUAJIntegrationDeTest : public TArticleUAJ {
public:
    using AncetreArticle = TArticleUAJ;
    using TArticleUAJ::TArticleUAJ;
    // Null means success; otherwise the caller owns the returned error. A code outside the three
    // letters, such as "1" or "Z", integrates without a word.
    TErreurStatut* Integrer() override
    {
        // Logged before the code is looked at, so that an article answering with an error still
        // shows up in the list.
        Integres().push_back(GetString(0));
        const std::string code = GetString(0);
        if (code == "A")
            return new TErreurStatut("avertissement " + code, StatutSTS::Avertissement);
        if (code == "M")
            return new TErreurStatut("montré " + code, StatutSTS::AvertissementAffiche);
        if (code == "E")
            return new TErreurStatut("erreur " + code, StatutSTS::Erreur);
        return nullptr;
    }
    // The log lives in a function-local static because the table creates the articles itself,
    // which leaves the test no object to hand a list to. It keeps its content from one transfer to
    // the next until cleared.
    static std::vector<std::string>& Integres()
    {
        static std::vector<std::string> integres;
        return integres;
    }
};
// These three objects do their work in their constructors, during static initialisation, so the
// class is declared to the framework before a test creates an article from its class reference.
// They must stay at namespace scope.
const TInscriptionClasse<TArticleUAJIntegrationDeTest> InscriptionUAJDeTest;
const TInscriptionClasseArticle<TArticleUAJIntegrationDeTest> InscriptionArticleUAJDeTest;
const TPublicationProprietes<TArticleUAJIntegrationDeTest, TArticleUAJ> ProprietesUAJDeTest{{}};

// A base of a school year from Monday 2 September 2024, five worked days of 8 places of an hour, the mid-day at
// place 4, and an export driver with its tables open.
class TablesSTS : public ::testing::Test {
protected:
    // The order matters: the base location is set first, then the grid settings, then the tables
    // are recreated and filled, and the driver opens last on a base that is ready.
    void SetUp() override
    {
        garde = std::make_unique<vok::test::GardeEmplacementBase>(7);
        TypeInfosBase& infos = InfosBase();
        infos.PremierJour = 2;
        infos.JoursOuvres = {true, true, true, true, true, false, false};
        infos.DateDebutAnnee = EncodeDate(2024, 9, 2);
        // The bounds are inclusive: 363 days after 2 September 2024 is Sunday 31 August 2025, so
        // the year holds 364 days, exactly 52 weeks.
        infos.DateFinAnnee = infos.DateDebutAnnee + 363;
        infos.NombreSemaines = 36;
        infos.NombrePlacesParJour = 8;
        // Durations are fractions of a day, so one hour is 1/24; the tests convert hours the same
        // way.
        infos.DureePlace = 1.0 / 24.0;
        // Both bounds are 4, so the mid-day takes up no place: places 0 to 3 are the morning, 4 to
        // 7 the afternoon.
        infos.MiJournee.DebutMiJournee = 4;
        infos.MiJournee.DebutApresMidi = 4;
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        // The mode has to be set before the tables are opened, because it decides which tables the
        // driver creates and in what order.
        Echange.Mode = 9;
        Echange.OuvrirTables();
    }
    // The tables are freed while the base location is still held. Echange is a member destroyed
    // after this method, hence after the guard is gone, so the release cannot wait for its
    // destructor.
    void TearDown() override
    {
        Echange.LibererTables();
        garde.reset();
    }

    // Gives the driver's table of a kind, cast to the class whose own methods a test needs; the
    // default suits tests that use the common operations. The reference is good while the driver's
    // tables stay open.
    template <class T = TTableImportExport>
    T& Table(TGenreArticle genre)
    {
        auto* table = dynamic_cast<T*>(Echange.TableDuGenre(genre));
        EXPECT_NE(table, nullptr);
        return *table;
    }
    // Adds an article of the kind with the cardinal fields given: its number.
    int32_t Ajouter(TGenreArticle genre, const std::vector<std::pair<int32_t, uint32_t>>& champs)
    {
        // The article is first made outside the table, at no position, and its fields are set
        // before AjouterArticleSTS files it, since the key fields must be known by then. Numbers
        // start at 1 in each table.
        TTableImportExport& table = Table(genre);
        auto* a = dynamic_cast<TArticleSTSWeb*>(TArticle::ObtenirArticle(table.ClasseArticle(), nullptr, PositionAucune));
        for (const auto& [champ, valeur] : champs)
            a->SetCardinal(champ, valeur);
        TErreurStatut* erreur = nullptr;
        const int32_t numero = AjouterArticleSTS(table, *a, erreur);
        // A non-fatal check, so the error is still freed when the addition fails; deleting a null
        // pointer does nothing.
        EXPECT_EQ(erreur, nullptr);
        delete erreur;
        return numero;
    }
    // Takes an article number, as returned by Ajouter or found through a correspondence, not the
    // number of a base record.
    TArticle& Article(TGenreArticle genre, int32_t numero) { return *Table(genre).Article(numero); }
    // Takes ownership of the error and renders it as text, for instance "68 erreur E", or "aucune"
    // for null, so that one comparison covers both status and message.
    static std::string Statut(TErreurStatut* e)
    {
        // Frees the error once the text has been built: e is still valid in the next line. This
        // local hides the fixture's member of the same name.
        std::unique_ptr<TErreurStatut> garde(e);
        return e == nullptr ? std::string("aucune") : std::to_string(e->Statut) + " " + e->Message;
    }

    // Declared first, so built before the base guard and the driver, and destroyed after them.
    MessagesEnregistres boite;
    std::unique_ptr<vok::test::GardeEmplacementBase> garde;
    TImportExport Echange;
};

TEST_F(TablesSTS, EachDirectionOpensItsTablesInRegistryOrder)
{
    // The trailing underscore is there because export is a C++ keyword. The order of the 21 names
    // is part of what is checked, not just their presence.
    const std::vector<std::string> export_ = {
        "TTableImportExportUAJ",         "TTableImportExportAnneeScolaire", "TTableImportExportTypeAHE",
        "TTableImportExportMatiere",     "TTableImportExportFonction",      "TTableImportExportMEFStat4",
        "TTableImportExportTauxPonderation", "TTableImportExportAlternances", "TTableImportExportModCours",
        "TTableImportExportContrat",     "TTableImportExportIndividu",      "TTableImportExportDivision",
        "TTableImportExportGroupe",      "TTableImportExportService",       "TTableImportExportEnseignant",
        "TTableImportExportDivisionAppartenance", "TTableImportExportARE",  "TTableImportExportINDEMNITE",
        "TTableImportExportHoraires",    "TTableImportExportSemaines",      "TTableImportExportCours"};
    std::vector<std::string> vus;
    for (const auto& table : Echange.Tables) {
        vus.push_back(table->ClassName());
        // Also ties the name given for a kind to the class of the object really opened for it, so
        // the two cannot drift apart.
        EXPECT_EQ(table->ClassName(), NomClasseTableDuGenre(table->Genre()));
    }
    EXPECT_EQ(vus, export_);

    // A second driver, open at the same time as the fixture's one, with the import mode.
    TImportExport import;
    import.Mode = 1;
    import.OuvrirTables();
    std::vector<std::string> importees;
    for (const auto& table : import.Tables)
        importees.push_back(table->ClassName());
    // For the import, the count and three landmarks stand for the whole list. The weighting rates
    // come twelfth here but seventh in the export, so the two directions do not share one order.
    EXPECT_EQ(importees.size(), 23u);
    EXPECT_EQ(importees.front(), "TTableImportExportUAJ");
    EXPECT_EQ(importees[11], "TTableImportExportTauxPonderation");
    EXPECT_EQ(importees.back(), "TTableImportExportDivisionAppartenance");
}

TEST_F(TablesSTS, CorrespondencesNeverSetReadAsNone)
{
    TTableImportExport& matieres = Table(AR_MATIERE);
    uint32_t autre = 0;
    // Asked before anything was stored: the table answers false for a number it has no entry for,
    // instead of failing.
    EXPECT_FALSE(matieres.Correspondance(3, autre));
    matieres.AjouterCorrespondance(3, 12);
    EXPECT_TRUE(matieres.Correspondance(3, autre));
    EXPECT_EQ(autre, 12u);
    EXPECT_FALSE(matieres.Correspondance(2, autre)); // below, created on the way
    EXPECT_FALSE(matieres.Correspondance(4, autre)); // past the end
    // Zero is the value for "none": storing it over 12 clears the entry. An article number of 0
    // could therefore not be told from a missing correspondence.
    matieres.AjouterCorrespondance(3, 0);
    EXPECT_FALSE(matieres.Correspondance(3, autre));
    // The same question through the driver, which finds the table by its kind, must give the same
    // answer.
    EXPECT_TRUE(Echange.Correspondance(AR_MATIERE, 3, autre) == false);
}

TEST_F(TablesSTS, TheTransferReportsWarningsAndStopsAtTheFirstError)
{
    // A table standing outside any driver, built directly on the substitute class, so that its
    // articles answer by their code when transferred.
    TTableImportExport table(ClassOf<TArticleUAJIntegrationDeTest>(), AR_UAJ);
    // Appends one article per code. The table is not emptied between two calls, so a later
    // transfer goes over the earlier articles again.
    const auto lire = [&](const std::vector<std::string>& codes) {
        for (const std::string& code : codes) {
            TArticle* a = TArticle::ObtenirArticle(table.ClasseArticle(), nullptr, PositionAucune);
            a->SetString(0, code);
            TErreurStatut* erreur = nullptr;
            AjouterArticleSTS(table, *a, erreur);
            delete erreur;
        }
    };
    // This driver opens no tables: the transfer needs it here as the place where the warnings are
    // gathered.
    TImportExport import;
    import.Mode = 1;
    TArticleUAJIntegrationDeTest::Integres().clear();

    lire({"1", "A", "M"});
    // A warning kept in the trace only gives the table's summary warning; every warning goes to the summary.
    EXPECT_EQ(Statut(table.Importer(import)),
              "136 " + TraduireCleFormat("TableImporExportWarningTransfertVersVOK", {table.ClassName()}));
    EXPECT_EQ(TArticleUAJIntegrationDeTest::Integres(), (std::vector<std::string>{"1", "A", "M"}));
    // Both kinds of warning reach the driver's list, with the same prefix and in the order of the
    // articles.
    EXPECT_EQ(import.Avertissements, (std::vector<std::string>{"WARNING : avertissement A", "WARNING : montré M"}));

    // The table now holds 1, A, M, E, Z. The log is cleared again, so that the next check sees the
    // second transfer alone.
    lire({"E", "Z"});
    TArticleUAJIntegrationDeTest::Integres().clear();
    // The error comes back as it is and takes precedence over the summary warning that A would
    // otherwise have caused.
    EXPECT_EQ(Statut(table.Importer(import)), "68 erreur E");
    // Articles are taken in the order they were added: sorted by code, E would have come before M.
    // Z comes after the error and is not reached.
    EXPECT_EQ(TArticleUAJIntegrationDeTest::Integres(), (std::vector<std::string>{"1", "A", "M", "E"}));

    // Only shown warnings: nothing more to say.
    TTableImportExport montres(ClassOf<TArticleUAJIntegrationDeTest>(), AR_UAJ);
    // A fresh table is needed, because the first one still holds A and E, whose results would hide
    // that of M.
    TArticle* a = TArticle::ObtenirArticle(montres.ClasseArticle(), nullptr, PositionAucune);
    a->SetString(0, "M");
    TErreurStatut* erreur = nullptr;
    AjouterArticleSTS(montres, *a, erreur);
    EXPECT_EQ(Statut(montres.Importer(import)), "aucune");
}

TEST_F(TablesSTS, TheBaseTableCountIsTakenWhenTheTransferStarts)
{
    TImportExport import;
    import.Mode = 1;
    import.OuvrirTables();
    // The cast to a reference throws std::bad_cast if the driver opened another class for this
    // kind, which ends the test at once.
    auto& etablissements = dynamic_cast<TTableImportExportUAJ&>(*import.TableDuGenre(AR_UAJ));
    ASSERT_NE(etablissements.TableDeBase(), nullptr);
    // The import table is empty, so nothing is integrated; the transfer still has to record the
    // count of the base table.
    EXPECT_EQ(Statut(etablissements.Importer(import)), "aucune");
    // Before any article is integrated, the counter holds the number of establishments already in
    // the base, not zero.
    EXPECT_EQ(etablissements.NombreCrees, int32_t(XiNombreArticles(cadre::Handle(TableEtablissement))));
    // A kind may have no base table behind it, as the academy here: callers of TableDeBase must
    // expect null.
    EXPECT_EQ(import.TableDuGenre(AR_ACADEMIE)->TableDeBase(), nullptr);
}

TEST_F(TablesSTS, DayHoursComeFromTheGridOrItsPlaces)
{
    TypeInfosBase& infos = InfosBase();
    // The closed half-days are indexed from 0 for Monday, while HorairesDuJourSTS counts days from
    // 1: index 2 is day 3, Wednesday.
    infos.MatinsFermes = {};
    infos.ApresMidisFermes = {};
    infos.MatinsFermes[2] = true;     // Wednesday morning
    infos.ApresMidisFermes[3] = true; // Thursday afternoon
    infos.MatinsFermes[4] = true;     // Friday all day
    infos.ApresMidisFermes[4] = true;
    // Article tells whether the day gives an article. The hours are written as four digits, HHMM,
    // and stay empty for a day that gives none.
    struct Cas {
        int32_t Jour;
        bool Article;
        const char* Debut;
        const char* Fin;
    };
    // With no hours defined the day starts at 08:00: eight places of an hour end at 16:00, and
    // place 4 starts at 12:00.
    const std::vector<Cas> cas = {
        {1, true, "0800", "1600"}, // nothing closed, hours undefined
        {3, true, "1200", "1600"}, // mid-day at place 4: the afternoon's 4 places from noon
        {4, true, "0800", "1200"}, // the morning's 4 places
        {5, false, "", ""},        // closed morning and afternoon
        {6, false, "", ""},        // not worked
    };
    for (const Cas& c : cas) {
        std::string debut, fin;
        EXPECT_EQ(HorairesDuJourSTS(c.Jour, debut, fin), c.Article) << c.Jour;
        EXPECT_EQ(debut, c.Debut) << c.Jour;
        EXPECT_EQ(fin, c.Fin) << c.Jour;
    }

    // Defined hours: the start of the first place, the end of the last; Thursday's last place has no end hour.
    AllouerHoraires();
    // Hours are given in minutes over the 1440 of a day: 8 h 30 is 510 / 1440. Just two are set,
    // the start of place 0 and the end of place 7.
    FixerValeurHoraire(GenreHoraireDebut, 0, -1, (8 * 60 + 30) / 1440.0);
    FixerValeurHoraire(GenreHoraireFin, 7, -1, (17 * 60 + 5) / 1440.0);
    EXPECT_EQ(Statut(Table(AR_HORAIRE).ConstruireExport(Echange)), "aucune");
    std::vector<std::string> jours;
    // Articles are read in the order of key 0, here that of the days, rather than by number.
    for (const int32_t n : NumerosDansLOrdre(Table(AR_HORAIRE), 0)) {
        TArticle& h = Article(AR_HORAIRE, n);
        jours.push_back(std::to_string(h.GetCardinal(0)) + " " + h.GetString(1) + "-" + h.GetString(2));
    }
    // Wednesday starts at place 4, which has no start hour set and keeps 12:00. Thursday ends with
    // place 3, which has no end hour: 08:30 plus four places of an hour gives 12:30. Friday is
    // closed, hence four lines and not five.
    EXPECT_EQ(jours, (std::vector<std::string>{"1 0830-1705", "2 0830-1705", "3 1200-1705", "4 0830-1230"}));
    // The hours live outside the fixture, whose TearDown does not free them. The checks above are
    // non-fatal, so this line is reached even when one fails.
    LibererHoraires();
}

TEST_F(TablesSTS, AlternationsOfOnePositionGiveTheirWeeks)
{
    TypeInfosBase& infos = InfosBase();
    infos.SemainesQ1 = {};
    // Week 5 falls outside the domain 1 to 4 given below, and week 40 is past the 36 weeks of the
    // year as well: neither may come out.
    for (const int32_t w : {1, 3, 5, 40})
        infos.SemainesQ1.Inclure(w);
    TAlternance* h = HandleAlternances();
    {
        XiPositionGuard g(h);
        // The search makes Q1 the current record, which the next call modifies; swapping the two
        // would change the domain of another alternation.
        ASSERT_TRUE(ChercherAlternanceDeCode(CodeAlternanceQ1()));
        ASSERT_TRUE(ModifierDomaineAlternanceCourante(TypeDomaineHebdomadaire::DeA(1, 4)));
    }
    // A cycle position beyond the three week sets of the grid.
    ASSERT_TRUE(CreerAlternance("Z'", 4, 8, TypeDomaineHebdomadaire::Toutes()));

    EXPECT_EQ(Statut(Table(AR_ALTERNANCE).ConstruireExport(Echange)), "aucune");
    std::vector<std::string> codes;
    for (const int32_t n : NumerosDansLOrdre(Table(AR_ALTERNANCE), 0))
        codes.push_back(Article(AR_ALTERNANCE, n).GetString(0));
    // The default alternation has no weeks; Q holds two positions.
    EXPECT_EQ(codes, (std::vector<std::string>{CodeAlternanceH(), CodeAlternanceQ1(), CodeAlternanceQ2()}));
    // The omission is reported as a warning on the driver, while the build itself still returns no
    // error.
    EXPECT_EQ(Echange.Avertissements,
              (std::vector<std::string>{"WARNING : " + TraduireCleFormat("TablesSTSAlternanceSansSemaines",
                                                                          {std::string("Z'"), int64_t(3)})}));

    // The weeks hang under the alternations, so they are built after them.
    EXPECT_EQ(Statut(Table(AR_SEMAINE).ConstruireExport(Echange)), "aucune");
    // Q1: weeks 1 and 3 of its domain 1-4 that SemainesQ1 holds, each from the Sunday before its Monday.
    TArticleSTSWeb& q1 = dynamic_cast<TArticleSTSWeb&>(Article(AR_ALTERNANCE, 2));
    std::vector<int32_t> semaines;
    Table(AR_SEMAINE).ListerFils(q1, semaines);
    // Fatal, because the next lines index the two entries.
    ASSERT_EQ(semaines.size(), 2u);
    // Week 1 starts on Monday 2 September, so its Sunday is the 1st; week 3 starts on Monday the
    // 16th, so its Sunday is the 15th.
    EXPECT_EQ(Article(AR_SEMAINE, semaines[0]).GetTDateTime(1), EncodeDate(2024, 9, 1));
    EXPECT_EQ(Article(AR_SEMAINE, semaines[1]).GetTDateTime(1), EncodeDate(2024, 9, 15));
}

TEST_F(TablesSTS, ApostrophesLeaveAlternationCodesAfterTheBuild)
{
    ASSERT_TRUE(CreerAlternance("A'", 4, 1, TypeDomaineHebdomadaire::Toutes()));
    EXPECT_EQ(Statut(Table(AR_ALTERNANCE).ConstruireExport(Echange)), "aucune");
    // Completion works on the articles that the build left in the table, so it has to come second.
    EXPECT_EQ(Statut(Table(AR_ALTERNANCE).CompleterExport(Echange)), "aucune");
    std::vector<std::string> codes;
    for (const int32_t n : NumerosDansLOrdre(Table(AR_ALTERNANCE), 0))
        codes.push_back(Article(AR_ALTERNANCE, n).GetString(0) + "/" + Article(AR_ALTERNANCE, n).GetString(1));
    // Both text fields must have lost the apostrophe. The search looks for one entry because the
    // base's own alternations are exported along with it.
    EXPECT_NE(std::find(codes.begin(), codes.end(), "A/A"), codes.end());
}

TEST_F(TablesSTS, AServiceTeachersRateIsTheirWeightedAverageWhenAccepted)
{
    auto& enseignants = Table<TTableImportExportEnseignant>(AR_ENSEIGNANT);
    const double deuxHeures = 2.0 / 24.0;
    // HeuresAgent and TauxAgent are what the teacher article already carries; Cours lists the
    // durations and rates then added one by one. Accepte125 says whether the base knows the
    // weighting 5/4. Attendu is compared with the last rate returned.
    struct Cas {
        const char* Nom;
        double HeuresAgent;
        double TauxAgent;
        std::vector<std::pair<double, double>> Cours;
        bool Accepte125;
        double Attendu;
    };
    // First case: (2 h x 1.5 + 2 h x 1.0) / 4 h = 1.25, kept because 5/4 exists. Without it, 2 h
    // against 2 h gives the larger rate, 1.5. A second course at 1.0 makes 4 h against 2 h, so 1.0
    // wins. In the last case the durations add up to zero, which leaves no average, and the
    // course's own rate is expected.
    const std::vector<Cas> cas = {
        {"moyenne acceptée", deuxHeures, 1.5, {{deuxHeures, 1.0}}, true, 1.25},
        {"moyenne refusée, durées égales : le plus grand", deuxHeures, 1.5, {{deuxHeures, 1.0}}, false, 1.5},
        {"la plus longue durée", deuxHeures, 1.5, {{deuxHeures, 1.0}, {deuxHeures, 1.0}}, false, 1.0},
        {"même taux", deuxHeures, 1.5, {{deuxHeures, 1.5}}, false, 1.5},
        {"sans heures", 0, 1.5, {{deuxHeures, 1.2}}, false, 1.2},
        {"durées qui s'annulent", deuxHeures, 1.5, {{-deuxHeures, 1.0}}, false, 1.0},
    };
    for (const Cas& c : cas) {
        if (c.Accepte125)
            ASSERT_TRUE(CreerPonderation(5, 4, true));
        // A new teacher for each case, with a first field not used before, so that durations
        // gathered for one case do not weigh on the next.
        const int32_t n = Ajouter(AR_ENSEIGNANT, {{0, uint32_t(enseignants.NombreArticles() + 1)}});
        auto& e = dynamic_cast<TArticleEnseignant&>(Article(AR_ENSEIGNANT, n));
        e.SetDuree(3, TypeDureeStockee(c.HeuresAgent));
        e.SetDouble(4, c.TauxAgent);
        double taux = 0;
        for (const auto& [duree, t] : c.Cours)
            taux = enseignants.TauxPondere(e, duree, t);
        EXPECT_DOUBLE_EQ(taux, c.Attendu) << c.Nom;
        if (c.Accepte125) {
            // Removes the 5/4 weighting, which the search first makes current; left in place, it
            // would make 1.25 acceptable in the cases that expect a refusal.
            ASSERT_TRUE(ChercherPonderationDeValeur(5, 4));
            ASSERT_TRUE(SupprimerPonderation(true));
        }
    }
}

TEST_F(TablesSTS, OnlyKeptIndemnitiesCountTowardsTheLimits)
{
    // Individual 1 principal teacher of divisions 1 and 2, individual 2 of division 2.
    const int32_t i1d1 = Ajouter(AR_INDEMNITE, {{0, 1}, {1, 1}, {2, 1}});
    // Dropped on completion, individual 1 already having an indemnity. As it is dropped, it does
    // not use up the place of division 2, which is why individual 2 keeps the next one.
    Ajouter(AR_INDEMNITE, {{0, 1}, {1, 2}, {2, 1}});
    const int32_t i2d2 = Ajouter(AR_INDEMNITE, {{0, 2}, {1, 2}, {2, 1}});
    EXPECT_EQ(Statut(Table(AR_INDEMNITE).CompleterExport(Echange)), "aucune");
    EXPECT_EQ(NumerosDansLOrdre(Table(AR_INDEMNITE), 0), (std::vector<int32_t>{i1d1, i2d2}));
    // Anomaly 7 is raised by the article dropped for individual 1, while 6 stays clear because no
    // kept article was followed by another for the same division.
    EXPECT_TRUE(Echange.AAnomalie(7));
    EXPECT_FALSE(Echange.AAnomalie(6));

    // In a sensitive zone two of each are allowed.
    TImportExport sensible;
    sensible.Mode = 9;
    sensible.OuvrirTables();
    auto* e = static_cast<TEtablissement*>(cadre::Handle(TableEtablissement));
    // Loads the default establishment into the record that e points to. The field is changed after
    // that and written back by XiModifier; a later search would overwrite the change.
    ASSERT_TRUE(ChercherEtablissement(EtablissementParDefaut()));
    // Set once the tables are open, and still taken into account: the limit is not fixed when the
    // driver opens them.
    e->Sensible = 1;
    ASSERT_TRUE(XiModifier(e));
    TTableImportExport& indemnites = *sensible.TableDuGenre(AR_INDEMNITE);
    for (const uint32_t division : {1u, 2u, 3u}) {
        auto* a = TArticle::ObtenirArticle(indemnites.ClasseArticle(), nullptr, PositionAucune);
        a->SetCardinal(0, 1);
        a->SetCardinal(1, division);
        TErreurStatut* erreur = nullptr;
        AjouterArticleSTS(indemnites, *a, erreur);
        delete erreur;
    }
    EXPECT_EQ(Statut(indemnites.CompleterExport(sensible)), "aucune");
    // Three divisions for one individual: the first two are kept, the third exceeds the limit and
    // raises the anomaly.
    EXPECT_EQ(NumerosDansLOrdre(indemnites, 0), (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(sensible.AAnomalie(7));
}

TEST_F(TablesSTS, TheWriterListsEachParentsChildrenByTheKeyIndexes)
{
    // The division and the group both get number 1, each in its own table, so a service's
    // structure number alone cannot tell which of them is its parent.
    const int32_t division = Ajouter(AR_DIVISION, {});
    const int32_t groupe = Ajouter(AR_GROUPE, {});
    // Services: of division 1 (two subjects), of group 1 (same structure number).
    const int32_t s1 = Ajouter(AR_SERVICE, {{2, uint32_t(division)}, {0, 1}});
    const int32_t s2 = Ajouter(AR_SERVICE, {{2, uint32_t(division)}, {0, 2}});
    auto& sg = Table(AR_SERVICE);
    // Added by hand because Ajouter sets cardinal fields alone, and field 3, a boolean, is what
    // marks the structure as a group.
    auto* g = TArticle::ObtenirArticle(sg.ClasseArticle(), nullptr, PositionAucune);
    g->SetCardinal(2, uint32_t(groupe));
    g->SetBooleen(3, true);
    TErreurStatut* erreur = nullptr;
    const int32_t s3 = AjouterArticleSTS(sg, *g, erreur);
    ASSERT_EQ(erreur, nullptr);
    // A service of division 2, which has no article: it must not slip into the list of division 1.
    Ajouter(AR_SERVICE, {{2, uint32_t(division) + 1}});

    std::vector<int32_t> fils;
    Table(AR_SERVICE).ListerFils(dynamic_cast<TArticleEchangeSTS&>(Article(AR_DIVISION, division)), fils);
    EXPECT_EQ(fils, (std::vector<int32_t>{s1, s2}));
    // Emptied between two lists, so that each comparison bears on the children of one parent.
    fils.clear();
    Table(AR_SERVICE).ListerFils(dynamic_cast<TArticleEchangeSTS&>(Article(AR_GROUPE, groupe)), fils);
    EXPECT_EQ(fils, (std::vector<int32_t>{s3}));

    // Teachers of service 2; indemnities of an individual, two at most.
    const int32_t e1 = Ajouter(AR_ENSEIGNANT, {{0, uint32_t(s2)}, {2, 7}});
    Ajouter(AR_ENSEIGNANT, {{0, uint32_t(s1)}, {2, 7}});
    const int32_t e2 = Ajouter(AR_ENSEIGNANT, {{0, uint32_t(s2)}, {2, 3}});
    fils.clear();
    Table(AR_ENSEIGNANT).ListerFils(dynamic_cast<TArticleEchangeSTS&>(Article(AR_SERVICE, s2)), fils);
    // The second was added later but comes first: under one service, teachers follow field 2, 3
    // before 7.
    EXPECT_EQ(fils, (std::vector<int32_t>{e2, e1}));

    const int32_t individu = Ajouter(AR_INDIVIDU, {});
    for (const uint32_t d : {1u, 2u, 3u})
        Ajouter(AR_INDEMNITE, {{0, uint32_t(individu)}, {1, d}});
    fils.clear();
    Table(AR_INDEMNITE).ListerFils(dynamic_cast<TArticleEchangeSTS&>(Article(AR_INDIVIDU, individu)), fils);
    // Three were added, but the listing itself stops at two, without CompleterExport having been
    // run.
    EXPECT_EQ(fils, (std::vector<int32_t>{1, 2}));
}

TEST_F(TablesSTS, DivisionMembershipsAddTheirHeadCounts)
{
    auto& appartenances = Table<TTableImportExportDivisionAppartenance>(AR_DIVISION_APPARTENANCE);
    // The arguments are the group, the division and the head count. The first two form the key: a
    // pair already present adds to its article instead of making a second one.
    EXPECT_EQ(Statut(appartenances.Ajouter(1, 4, 12)), "aucune");
    EXPECT_EQ(Statut(appartenances.Ajouter(1, 4, 3)), "aucune");
    // A head count of zero is accepted and changes nothing.
    EXPECT_EQ(Statut(appartenances.Ajouter(1, 4, 0)), "aucune");
    EXPECT_EQ(Statut(appartenances.Ajouter(1, 5, 7)), "aucune");
    EXPECT_EQ(Statut(appartenances.Ajouter(2, 4, 1)), "aucune");
    // Five calls but three pairs: (1,4), (1,5) and (2,4). The first gathers 12 + 3 + 0 = 15.
    EXPECT_EQ(appartenances.NombreArticles(), 3);
    EXPECT_EQ(Article(AR_DIVISION_APPARTENANCE, 1).GetCardinal(2), 15u);
    // Under group 1, its two divisions.
    const int32_t groupe = Ajouter(AR_GROUPE, {});
    std::vector<int32_t> fils;
    appartenances.ListerFils(dynamic_cast<TArticleEchangeSTS&>(Article(AR_GROUPE, groupe)), fils);
    EXPECT_EQ(fils, (std::vector<int32_t>{1, 2}));
}

TEST_F(TablesSTS, TheMainDisciplineTakesTheTotalAndTheOthersMinusOne)
{
    TImportExport import;
    import.Mode = 1;
    import.OuvrirTables();
    // The counterpart of Ajouter for the import driver. A function fills the article, since these
    // fields are integers and durations as well as cardinals.
    auto ajouter = [&](TGenreArticle genre, const std::function<void(TArticle&)>& remplir) {
        TTableImportExport& t = *import.TableDuGenre(genre);
        auto* a = TArticle::ObtenirArticle(t.ClasseArticle(), nullptr, PositionAucune);
        remplir(*a);
        TErreurStatut* erreur = nullptr;
        const int32_t n = AjouterArticleSTS(t, *a, erreur);
        EXPECT_EQ(erreur, nullptr);
        delete erreur;
        return n;
    };
    const auto heures = [](double h) { return TypeDureeStockee(h / 24.0); };
    const int32_t i1 = ajouter(AR_INDIVIDU, [](TArticle& a) { a.SetInteger(1, 10); });
    const int32_t i2 = ajouter(AR_INDIVIDU, [](TArticle& a) { a.SetInteger(1, 20); });
    // Individual 1 has 2 h, 3 h and 1 h: the 3 h discipline is the main one, though neither first
    // nor last.
    for (const double h : {2.0, 3.0, 1.0})
        ajouter(AR_PROF_DISC, [&](TArticle& a) {
            a.SetCardinal(0, uint32_t(i1));
            static_cast<TArticleImportExport&>(a).SetDuree(2, heures(h));
        });
    ajouter(AR_PROF_DISC, [&](TArticle& a) {
        a.SetCardinal(0, uint32_t(i2));
        static_cast<TArticleImportExport&>(a).SetDuree(2, heures(4));
    });
    TTableImportExport& disciplines = *import.TableDuGenre(AR_PROF_DISC);
    // The totals are worked out while preparing the import, before anything is transferred to the
    // base.
    EXPECT_EQ(Statut(disciplines.PreparerImport(import)), "aucune");
    std::vector<double> lues;
    for (const int32_t n : NumerosDansLOrdre(disciplines, 0))
        lues.push_back(
            std::round(static_cast<TArticleImportExport*>(disciplines.Article(n))->GetDuree(2).Valeur * 24.0));
    // The main discipline holds 2 + 3 + 1 = 6 and the two others -1. Individual 2 has a single
    // discipline, which keeps its 4 h.
    EXPECT_EQ(lues, (std::vector<double>{-1, 6, -1, 4}));
}

TEST_F(TablesSTS, WeightingsOfAnOpenBaseAreKeptOnImport)
{
    ASSERT_TRUE(CreerPonderation(3, 2, true));
    const uint32_t avant = NombreDePonderations();
    ASSERT_GT(avant, 0u);
    // The modes that import into an open base: preparing the rates must leave the existing
    // weightings as they were.
    for (const uint8_t mode : {2, 3}) {
        TImportExport import;
        import.Mode = mode;
        import.OuvrirTables();
        EXPECT_EQ(Statut(import.TableDuGenre(AR_TAUX_POND)->PreparerImport(import)), "aucune");
        // Cast to int for the message, as a uint8_t would be printed as a character.
        EXPECT_EQ(NombreDePonderations(), avant) << int(mode);
        EXPECT_EQ(Statut(import.TableDuGenre(AR_TYPE_AHE)->PreparerImport(import)), "aucune");
    }
    // A new base takes the file's weightings alone, with the default one its courses are created with.
    const uint32_t defaut = PonderationParDefaut();
    ASSERT_NE(defaut, 0u);
    TImportExport nouvelle;
    nouvelle.Mode = 1;
    nouvelle.OuvrirTables();
    EXPECT_EQ(Statut(nouvelle.TableDuGenre(AR_TAUX_POND)->PreparerImport(nouvelle)), "aucune");
    // One weighting is left, and the next check shows that it is the default one under its old
    // number, not a copy created again.
    EXPECT_EQ(NombreDePonderations(), 1u);
    EXPECT_EQ(PonderationParDefaut(), defaut);
}

TEST_F(TablesSTS, ContractsWithACodeAreExportedWithTheirCorrespondence)
{
    ASSERT_TRUE(CreerContrat("A"));
    // Read at once, while "A" is still the current record: creating "Z" moves the position.
    const uint32_t pu = XiNumeroCourant(cadre::Handle(TableContrat));
    ASSERT_TRUE(CreerContrat("Z"));
    TTableImportExport& contrats = Table(AR_CONTRAT);
    EXPECT_EQ(Statut(contrats.ConstruireExport(Echange)), "aucune");
    uint32_t article = 0;
    // The correspondence goes from the number of the contract in the base to the number of its
    // article.
    ASSERT_TRUE(contrats.Correspondance(int32_t(pu), article));
    EXPECT_EQ(contrats.Article(int32_t(article))->GetString(0), "A");

    // A second build finds every code already there: the export stops, naming them.
    TErreurStatut* erreur = contrats.ConstruireExport(Echange);
    // The error is examined directly, not through Statut, because the order in which the message
    // names the codes is not part of the check. The test then has to free it.
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(erreur->Statut, StatutSTS::ErreurAffichee);
    EXPECT_NE(erreur->Message.find("A"), std::string::npos);
    EXPECT_NE(erreur->Message.find("Z"), std::string::npos);
    delete erreur;
}

TEST_F(TablesSTS, TheYearAndTheEstablishmentAreOneArticleEach)
{
    EXPECT_EQ(Statut(Table(AR_ANNEE_SCOLAIRE).ConstruireExport(Echange)), "aucune");
    // The year is named after its start date: 2 September 2024 gives 2024.
    EXPECT_EQ(Article(AR_ANNEE_SCOLAIRE, 1).GetCardinal(0), 2024u);
    // Makes the default establishment current, since the next call changes the number of the
    // current one.
    ASSERT_TRUE(ChercherEtablissement(EtablissementParDefaut()));
    ASSERT_TRUE(ModifierNumeroRNEEtablissementCourant("0123456A"));
    EXPECT_EQ(Statut(Table(AR_UAJ).ConstruireExport(Echange)), "aucune");
    EXPECT_EQ(Article(AR_UAJ, 1).GetString(0), "0123456A");
}

} // namespace

namespace {

TEST_F(TablesSTS, SubjectsWithAGEPSubjectGoUnderTheirSTSCode)
{
    // Creates a subject and returns its number. The check is EXPECT because the fatal ASSERT
    // macros cannot be used in a function that returns a value.
    const auto matiere = [](const std::string& code) {
        EXPECT_TRUE(CreerMatiere(code, code));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    };
    const uint32_t maths = matiere("MATHS");
    const uint32_t algebre = matiere("ALG");
    const uint32_t francais = matiere("FRANC");
    // The GEP subject is prepared in the current record, then written by the add; its number can
    // be read after that.
    InitialiserMatiereGEP();
    FixerMatiereGEPCourante("061300", "MATHS", "Maths", "Mathematiques");
    ASSERT_TRUE(AjouterMatiereGEP());
    const uint32_t gep = XiNumeroCourant(cadre::Handle(TableMatiereGEP));
    // Two subjects of the base linked to one GEP subject.
    ASSERT_TRUE(CreerRelationMatiereMatiereGEP(maths, gep, "MATHS", "061300"));
    ASSERT_TRUE(CreerRelationMatiereMatiereGEP(algebre, gep, "MATHS", "061300"));
    TTableImportExport& matieres = Table(AR_MATIERE);
    EXPECT_EQ(Statut(matieres.ConstruireExport(Echange)), "aucune");
    uint32_t a = 0, b = 0;
    ASSERT_TRUE(matieres.Correspondance(int32_t(maths), a));
    ASSERT_TRUE(matieres.Correspondance(int32_t(algebre), b));
    EXPECT_EQ(a, b); // one STS-Web code, one article
    EXPECT_EQ(matieres.Article(int32_t(a))->GetString(0), "061300");
    // A subject without a link to a GEP subject is left out, without an error.
    EXPECT_FALSE(matieres.Correspondance(int32_t(francais), a));
    // Two subjects leading to the same code share one article here, whereas a contract code met
    // twice stops the export.
    EXPECT_EQ(matieres.NombreArticles(), 1);
}

TEST_F(TablesSTS, AHETypesFromTheFilesAndMEFSTAT4AreExported)
{
    // Two types differing by their GEP flag: 631 has it and is exported, 632 does not and is
    // passed over.
    for (const auto& [code, gep] : {std::pair{"631", true}, std::pair{"632", false}}) {
        InitialiserAHE();
        ASSERT_TRUE(AjouterAHECourant());
        ASSERT_TRUE(ModifierCodeAHECourant(code));
        ASSERT_TRUE(ModifierLibelleAHECourant(std::string("L") + code));
        ASSERT_TRUE(ModifierDepuisGEPAHECourant(gep));
    }
    EXPECT_EQ(Statut(Table(AR_TYPE_AHE).ConstruireExport(Echange)), "aucune");
    ASSERT_EQ(Table(AR_TYPE_AHE).NombreArticles(), 1);
    EXPECT_EQ(Article(AR_TYPE_AHE, 1).GetString(0), "631");
    EXPECT_EQ(Article(AR_TYPE_AHE, 1).GetString(1), "L631");

    ASSERT_TRUE(CreerMEFStat4GEP("1001"));
    ASSERT_TRUE(ModifierIndemnitePPMEFStat4GEP(1));
    // Taken before the second creation, which changes the current record.
    const uint32_t mef = XiNumeroCourant(cadre::Handle(TableMEFStat4GEP));
    ASSERT_TRUE(CreerMEFStat4GEP("2112"));
    TTableImportExport& mefs = Table(AR_MEFSTAT4);
    EXPECT_EQ(Statut(mefs.ConstruireExport(Echange)), "aucune");
    uint32_t article = 0;
    ASSERT_TRUE(mefs.Correspondance(int32_t(mef), article));
    EXPECT_EQ(mefs.Article(int32_t(article))->GetString(0), "1001");
    // Field 3 carries the indemnity flag set on the record above.
    EXPECT_TRUE(mefs.Article(int32_t(article))->GetBooleen(3));
    EXPECT_EQ(mefs.NombreArticles(), 2);
    // Built twice, every code is refused: the export stops and names them.
    TErreurStatut* erreur = mefs.ConstruireExport(Echange);
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(erreur->Statut, StatutSTS::ErreurAffichee);
    // The refused codes are listed together, separated by commas, rather than stopping at the
    // first one.
    EXPECT_NE(erreur->Message.find("1001, 2112"), std::string::npos) << erreur->Message;
    delete erreur;
}

} // namespace

namespace {

TEST_F(TablesSTS, ModalitiesGoUnderTheirGEPCodeAndFunctionsOncePerCode)
{
    const auto gep = [](const std::string& code) {
        EXPECT_TRUE(CreerModaliteGEP(code));
        return XiNumeroCourant(cadre::Handle(TableModaliteGEP));
    };
    const uint32_t cg = gep("CG");
    const uint32_t dg = gep("DG");
    // A base just initialised may already have a modality "CG"; it is then linked to the GEP one
    // instead of being created a second time.
    if (ChercherModaliteDeCode("CG"))
        ASSERT_TRUE(ModifierModaliteGEPModalite(cg));
    else
        ASSERT_TRUE(CreerModalite(cg, "CG", "Cours"));
    const auto modalite = [](uint32_t g, const std::string& code) {
        EXPECT_TRUE(CreerModalite(g, code, code));
        return XiNumeroCourant(cadre::Handle(TableModalite));
    };
    const uint32_t d1 = modalite(dg, "D1");
    const uint32_t d2 = modalite(dg, "D2");
    // GEP number 0 stands for no link.
    const uint32_t sans = modalite(0, "XX");
    TTableImportExport& modalites = Table(AR_MOD_COURS);
    EXPECT_EQ(Statut(modalites.ConstruireExport(Echange)), "aucune");
    // The code under which a modality is exported, or "-" when it has no correspondence, which
    // keeps a failure readable.
    const auto code = [&](uint32_t m) {
        uint32_t article = 0;
        return modalites.Correspondance(int32_t(m), article) ? modalites.Article(int32_t(article))->GetString(0)
                                                              : std::string("-");
    };
    EXPECT_EQ(code(d1), "DG");
    EXPECT_EQ(code(sans), "CG"); // without a GEP modality, that of "CG"
    uint32_t a1 = 0, a2 = 0;
    ASSERT_TRUE(modalites.Correspondance(int32_t(d1), a1));
    ASSERT_TRUE(modalites.Correspondance(int32_t(d2), a2));
    // D1 and D2 are both linked to DG, so they share its article.
    EXPECT_EQ(a1, a2);

    // ENS appears twice, and the last teacher has no function.
    for (const char* fonction : {"ENS", "DOC", "ENS", ""}) {
        InitialiserProfesseurGEP();
        // The record count makes the names differ, even for the two teachers with the same
        // function.
        FixerIdentiteProfesseurGEPCourant(std::string("N") + fonction + std::to_string(XiNombreArticles(cadre::Handle(TableProfesseurGEP))),
                                          "NOM", "Prenom");
        // Written straight into the current record, so it has to come after the initialisation and
        // before the add that stores it.
        calendrier::PoserCourte(static_cast<TProfesseurGEP*>(cadre::Handle(TableProfesseurGEP))->Fonction, 50, fonction);
        ASSERT_TRUE(AjouterProfesseurGEPCourant());
    }
    EXPECT_EQ(Statut(Table(AR_FONCTION).ConstruireExport(Echange)), "aucune");
    std::vector<std::string> fonctions;
    for (const int32_t n : NumerosDansLOrdre(Table(AR_FONCTION), 0))
        fonctions.push_back(Article(AR_FONCTION, n).GetString(0));
    // The repeated code gives one article and the empty one gives none. The order is that of first
    // appearance, not the alphabet.
    EXPECT_EQ(fonctions, (std::vector<std::string>{"ENS", "DOC"}));
}

} // namespace

namespace {

TEST_F(TablesSTS, PrincipalTeachersOfAnExportedClassGetAnIndemnityUnderItsMEFSTAT4)
{
    const auto courant = [](const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); };
    ASSERT_TRUE(CreerProfesseur("DUPONT", "Jean"));
    const uint32_t p1 = courant(TableProfesseur);
    ASSERT_TRUE(CreerProfesseur("MARTIN", "Anne"));
    const uint32_t p2 = courant(TableProfesseur);
    // The MEFSTAT4 without indemnity comes first among the MEF of the division: it is passed over.
    ASSERT_TRUE(CreerMEFStat4GEP("2111"));
    ASSERT_TRUE(ModifierIndemnitePPMEFStat4GEP(0));
    ASSERT_TRUE(CreerMEFStat4GEP("1001"));
    const uint32_t stat4 = courant(TableMEFStat4GEP);
    InitialiserDivisionGEPCourante();
    FixerNomDivisionGEPCourante("6A");
    ASSERT_TRUE(AjouterDivisionGEPCourante());
    const uint32_t divisionGEP = courant(TableDivisionGEP);
    for (const char* code : {"2111", "1001"}) {
        InitialiserMEFGEP();
        // The division is linked to two MEF, 2111 first and 1001 second, so the expected MEFSTAT4
        // is not simply the first one found.
        FixerCodesMEFGEP(std::string("M") + code, "");
        ASSERT_TRUE(AjouterMEFGEP());
        ASSERT_TRUE(ModifierCodeMEFStat4MEFGEP(code));
        ASSERT_TRUE(AjouterRelationDivisionMEFGEP(divisionGEP, courant(TableMEFGEP)));
    }
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t classe = courant(TableClasse);
    ASSERT_TRUE(ModifierDivisionGEPClasseCourante(divisionGEP));
    // Both principal teachers are set, but p2 is given no correspondence below and so gets no
    // indemnity.
    ASSERT_TRUE(ModifierProfPrincipalClasseCourante(p1));
    ASSERT_TRUE(ModifierProfPrincipal2ClasseCourante(p2));
    ASSERT_TRUE(CreerClasse("6B")); // not exported
    ASSERT_TRUE(ModifierProfPrincipalClasseCourante(p1));

    // Built first because an indemnity stores the number of the MEFSTAT4 article, found through
    // this table's correspondences.
    EXPECT_EQ(Statut(Table(AR_MEFSTAT4).ConstruireExport(Echange)), "aucune");
    // The builders of divisions and individuals give these correspondences; p2 has no individual.
    const int32_t division = Ajouter(AR_DIVISION, {});
    Table(AR_DIVISION).AjouterCorrespondance(int32_t(classe), uint32_t(division));
    const int32_t individu = Ajouter(AR_INDIVIDU, {});
    Table(AR_INDIVIDU).AjouterCorrespondance(int32_t(p1), uint32_t(individu));

    EXPECT_EQ(Statut(Table(AR_INDEMNITE).ConstruireExport(Echange)), "aucune");
    // Of three possible indemnities one remains: p2 has no individual, and 6B has no exported
    // division.
    ASSERT_EQ(Table(AR_INDEMNITE).NombreArticles(), 1);
    TArticle& indemnite = Article(AR_INDEMNITE, 1);
    EXPECT_EQ(indemnite.GetCardinal(0), uint32_t(individu));
    EXPECT_EQ(indemnite.GetCardinal(1), uint32_t(division));
    uint32_t article = 0;
    ASSERT_TRUE(Table(AR_MEFSTAT4).Correspondance(int32_t(stat4), article));
    // Field 2 holds the article number of 1001, not its number in the base.
    EXPECT_EQ(indemnite.GetCardinal(2), article);
}

} // namespace

namespace {

TEST_F(TablesSTS, AServiceWeightingRateIsOneForTheDefaultARatioOfOneAndAnUnknownWeighting)
{
    void* h = cadre::Handle(TablePonderation);
    ASSERT_TRUE(CreerPonderation(3, 2, false));
    const uint32_t troisDemis = XiNumeroCourant(h);
    // 2/2 is a weighting other than the default, whose ratio is nevertheless 1.
    ASSERT_TRUE(CreerPonderation(2, 2, false));
    const uint32_t deuxDemis = XiNumeroCourant(h);
    // The rate is the first number over the second: 3 / 2 = 1.5.
    EXPECT_DOUBLE_EQ(TTableImportExportService::TauxDePonderation(troisDemis), 1.5);
    EXPECT_DOUBLE_EQ(TTableImportExportService::TauxDePonderation(deuxDemis), 1.0);
    EXPECT_DOUBLE_EQ(TTableImportExportService::TauxDePonderation(PonderationParDefaut()), 1.0);
    // No weighting has this number: the rate falls back to 1, which leaves durations unchanged.
    EXPECT_DOUBLE_EQ(TTableImportExportService::TauxDePonderation(troisDemis + 100), 1.0);
}

} // namespace

namespace {

// A service article that records what its table asks of it, in place of the course generation of the services
// and courses integration (not built yet); a service of subject 99 fails, one of subject 98 warns.
class TArticleServiceDeTest : public TArticleService {
public:
    using AncetreArticle = TArticleService;
    using TArticleService::TArticleService;
    // Logs the service number and how many teachers it was given, before answering, so that a
    // failing call is recorded too.
    TErreurStatut* GenererCoursDuService(const std::vector<int32_t>& enseignants) override
    {
        Journal().push_back("S" + std::to_string(Numero()) + ":" + std::to_string(enseignants.size()));
        if (GetCardinal(0) == 99)
            return new TErreurStatut("erreur", StatutSTS::Erreur);
        return nullptr;
    }
    // Called on one service of a set, with the numbers of the whole set. The warning depends on
    // the subject of the service called.
    TErreurStatut* GenererCoursCoEnseignement(const std::vector<int32_t>& services) override
    {
        std::string ligne = "C";
        for (const int32_t s : services)
            ligne += std::to_string(s) + ",";
        Journal().push_back(ligne);
        return GetCardinal(0) == 98 ? new TErreurStatut("avertissement", StatutSTS::Avertissement) : nullptr;
    }
    static std::vector<std::string>& Journal()
    {
        static std::vector<std::string> journal;
        return journal;
    }
};
// As for the establishment article above, these must exist before the tests create services from
// the class.
const TInscriptionClasse<TArticleServiceDeTest> InscriptionServiceDeTest;
const TInscriptionClasseArticle<TArticleServiceDeTest> InscriptionArticleServiceDeTest;
const TPublicationProprietes<TArticleServiceDeTest, TArticleService> ProprietesServiceDeTest{{}};

TEST_F(TablesSTS, ServicesMakeTheirCoursesAndCoTaughtOnesShareASet)
{
    TImportExport import;
    import.Mode = 1;
    import.OuvrirTables();
    // The services stand in a table of their own, on the substitute class, while their teachers go
    // into the driver's table, where the generation looks for them.
    TTableImportExport services(ClassOf<TArticleServiceDeTest>(), AR_SERVICE);
    // Structure is the number of the division or group, Heures is in hours, and Enseignants is how
    // many teachers to add under the service.
    struct Service {
        uint32_t Matiere, Modalite, Structure;
        double Heures;
        bool CoEns;
        int32_t Enseignants;
    };
    const auto ajouter = [&](const Service& s) {
        TArticle* a = TArticle::ObtenirArticle(services.ClasseArticle(), nullptr, PositionAucune);
        a->SetCardinal(0, s.Matiere);
        a->SetCardinal(1, s.Modalite);
        a->SetCardinal(2, s.Structure);
        static_cast<TArticleImportExport*>(a)->SetDuree(4, TypeDureeStockee(s.Heures / 24.0));
        a->SetBooleen(5, s.CoEns);
        TErreurStatut* erreur = nullptr;
        const int32_t n = AjouterArticleSTS(services, *a, erreur);
        EXPECT_EQ(erreur, nullptr);
        delete erreur;
        TTableImportExport& enseignants = *import.TableDuGenre(AR_ENSEIGNANT);
        for (int32_t e = 0; e < s.Enseignants; ++e) {
            TArticle* ens = TArticle::ObtenirArticle(enseignants.ClasseArticle(), nullptr, PositionAucune);
            // Links the teacher to its service by number. The individuals are numbered from 1, so
            // that two teachers of one service differ.
            ens->SetCardinal(0, uint32_t(n));
            ens->SetCardinal(2, uint32_t(e + 1));
            AjouterArticleSTS(enseignants, *ens, erreur);
            delete erreur;
        }
        return n;
    };
    // A service generates its own courses when it is not co-taught, or when it already has two
    // teachers. Services 3 and 4 form a set although their subjects differ and 4 has no teacher; 5
    // has the same structure but 3 h instead of 2.
    ajouter({10, 1, 1, 2, false, 1}); // 1: its own courses
    ajouter({10, 1, 2, 2, true, 2});  // 2: co-taught by two teachers, its own courses
    ajouter({10, 1, 5, 2, true, 1});  // 3 and 4: one set
    ajouter({11, 1, 5, 2, true, 0});
    ajouter({98, 1, 5, 3, true, 1});  // 5: other hours, a set of its own, which warns
    TArticleServiceDeTest::Journal().clear();
    EXPECT_EQ(Statut(GenererCoursDesServicesSTS(services, import)), "aucune");
    EXPECT_EQ(TArticleServiceDeTest::Journal(), (std::vector<std::string>{"S1:1", "S2:2", "C3,4,", "C5,"}));
    // The warning goes to the driver's list and the generation still returns no error.
    EXPECT_EQ(import.Avertissements, (std::vector<std::string>{"WARNING : avertissement"}));

    // The first error ends the generation.
    ajouter({99, 2, 0, 1, false, 0});
    TArticleServiceDeTest::Journal().clear();
    EXPECT_EQ(Statut(GenererCoursDesServicesSTS(services, import)), "68 erreur");
    // Services 1 to 5 are still in the table, yet none is logged: service 6 is handled first, so
    // the order is not that of the numbers, and its error stops the rest.
    EXPECT_EQ(TArticleServiceDeTest::Journal(), (std::vector<std::string>{"S6:0"}));
}

} // namespace
