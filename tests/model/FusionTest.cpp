/*
 * Runs the merge of one school base into another and checks what reaches the destination, what is
 * refused and what is put back. FusionTest builds a destination in slot 0 and a source in slot 1,
 * each with two small tables whose merge step can be made to fail, and replaces the merge hooks to
 * stand for dialogs, sessions and file opening. The tests then call FusionnerBases directly, or
 * the command above it, and read the tables, the options and the recorded messages.
 * FusionReplacementTest covers the later phase that places the merged courses again. The current
 * slot number, the settings and the hooks are global state, so each fixture sets them up before a
 * test.
 */
#include "framework/base/AfficherMessage.h"
#include "datafile/BaseCourante.h"
#include "model/calendar/Fusion.h"
#include "datafile/SauvegardeBase.h"
#include "framework/base/Crochets.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Exception.h"
#include "framework/codes/WinTranslation.h"
#include "framework/files/VclXFile.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AnneeScolaire.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

#pragma pack(push, 1)
// One-byte packing makes the record exactly 16 bytes, 4 for the key and 12 for the name, with no
// padding between them.
struct Eleve {
    uint32_t Ident;
    char Nom[12];
};
#pragma pack(pop)

// A table unit of the tests: one table per base, whose merge step copies the source's records into
// the destination, and can be told to throw or fail after a number of records.
struct UniteEleves {
    // Keyed by the address of the base. Declarer keeps pointers to the values of this map, which
    // stay valid because adding entries to a std::map does not move the existing ones.
    std::map<const TNetBase*, Eleve*> handles;
    uint8_t tampon[sizeof(Eleve)] = {};
    int lancerApres = -1;  // records added before the step throws
    int echouerApres = -1; // records added before the step gives false
    // Counts the merge steps that were started, so that 0 proves a refusal came before the data
    // phase.
    int appels = 0;

    ~UniteEleves()
    {
        for (auto& [b, h] : handles)
            XiDetruireTable(h);
    }

    // Declares the unit's table in a base and gives it its two callbacks: one that creates the
    // table with its index and key, one that merges it. A base has to be declared here before
    // Ajouter or Idents can work on it.
    void Declarer(TNetBase& base, std::string_view nom)
    {
        Eleve*& h = handles[&base];
        TNetXi* t = base.DeclarerTable(tampon, h, sizeof(Eleve), nom);
        Eleve** adresse = &h;
        // The address of the handle is captured, not its value, because the handle is only filled
        // when the table is created. The creation also has to come first inside the callback,
        // since the key is defined from the address of Ident in the created record.
        t->SurCreer = [adresse](TNetXi&) {
            XiCreerTable(*adresse, -1, sizeof(Eleve), 1);
            XiDefinirIndex(*adresse, 1, 1, true);
            XiDefinirCle(*adresse, 1, 1, &(*adresse)->Ident, 4, ComparerCardinaux);
        };
        // Walks the source in index order and adds each record to the destination. It captures
        // this, so the failure settings are read when the merge runs and a test can change them
        // after the base was built.
        t->SurTransfert = [this](TNetXi& s, TNetXi& d, TypeTransfertBases&) {
            ++appels;
            auto* hs = static_cast<Eleve*>(s.Handle());
            auto* hd = static_cast<Eleve*>(d.Handle());
            int ajoutes = 0;
            for (bool ok = XiPremier(hs, 1); ok; ok = XiSuivant(hs, 1)) {
                // The count is compared before the record is added. With lancerApres at 1, record
                // 5 goes in as 1005 and the throw comes on record 6; with -1 the test is never
                // true, as the count starts at 0.
                if (ajoutes == lancerApres)
                    throw Exception("panne de la table");
                if (ajoutes == echouerApres)
                    return false;
                *hd = *hs;
                // The shift tells the merged records from the destination's own: source record 5
                // is found as 1005 afterwards.
                hd->Ident += 1000;
                if (!XiAjouter(hd))
                    return false;
                ++ajoutes;
            }
            return true;
        };
    }

    // The ASSERT in this helper leaves the helper only; the calling test is marked as failed but
    // goes on.
    static void Ajouter(Eleve* h, uint32_t ident, const char* nom)
    {
        // Clears what the previous record left in the buffer. As at most 11 characters are copied
        // next, the twelfth byte stays zero and ends the name.
        std::memset(h, 0, sizeof(Eleve));
        h->Ident = ident;
        std::strncpy(h->Nom, nom, sizeof(h->Nom) - 1);
        ASSERT_TRUE(XiAjouter(h));
    }

    // Gives the keys in index order, so expected lists are written in ascending order whatever the
    // order of insertion. The walk moves the table's current record.
    std::vector<uint32_t> Idents(const TNetBase* base)
    {
        std::vector<uint32_t> r;
        Eleve* h = handles[base];
        for (bool ok = XiPremier(h, 1); ok; ok = XiSuivant(h, 1))
            r.push_back(h->Ident);
        return r;
    }
};

class FusionTest : public ::testing::Test {
protected:
    // A copy of the start-up's merge hooks, which the tests change; the start-up's come back at the end.
    std::optional<TInstallationCrochet<CrochetsFusion>> fusion;
    // Two units, so that a failure in the second table can be tested after the first one has been
    // merged whole.
    UniteEleves eleves, professeurs;
    // After the tables' units: the bases are freed before them. The merge loads its source in slot 2.
    vok::test::GardeEmplacementBase base2{2}, base1{1}, principale{0};
    vok::test::MessagesEnregistres boite;
    // Bound to a member of boite, so it has to be declared after it.
    std::vector<vok::test::MessageRecu>& messages = boite.Recus;
    std::vector<std::string> journal;

    void SetUp() override
    {
        // Installs the current hooks over themselves. A test can then overwrite any of them in
        // place, and the reset in TearDown brings the saved ones back.
        fusion.emplace(CrochetsDeLaFusion(), CrochetsDeLaFusion());
        Destination = CreerBase(0, {1, 2});
        Source = CreerBase(1, {5, 6, 7});
        // CreerBase leaves the slot it filled as the current one, here 1; the tests start from the
        // destination.
        NumeroBaseCourante = 0;
    }

    void TearDown() override
    {
        // The merge stays registered, as the start-up leaves it.
        fusion.reset();
        // Keeps a test that ended in the middle of a merge from leaving the flag set for the next
        // one.
        FusionEnCours = false;
    }

    // A base in a slot with the same grid and year as the others, two tables, and its pupils.
    TNetBase* CreerBase(int32_t slot, std::vector<uint32_t> idents)
    {
        NumeroBaseCourante = slot;
        TNetBase* b = CreerBaseCourante();
        eleves.Declarer(*b, "ELEVE");
        professeurs.Declarer(*b, "PROFESSEUR");
        // Runs once both units are declared and before any record is added, because the handles
        // are filled by the creation callbacks.
        b->CreerTables();
        for (uint32_t id : idents) {
            UniteEleves::Ajouter(eleves.handles[b], id, "eleve");
            UniteEleves::Ajouter(professeurs.handles[b], id, "prof");
        }
        // The same values go into every slot, so two bases built here are compatible until a test
        // changes one. With 2 places per hour and 10 hours a day there are 20 places a day, and
        // 100 a week make five days.
        TypeInfosBase& infos = InfosBases[size_t(slot)];
        infos.PremierJour = 2;
        infos.NombrePlacesParHeure = 2;
        infos.NombreHeuresParJour = 10;
        infos.DureeHeure = 1.0 / 24;
        infos.NombrePlacesParSemaine = 100;
        infos.DateDebutAnnee = 46265; // a Monday of September
        // First and last day included, the year has 308 days, which is exactly 44 weeks.
        infos.DateFinAnnee = 46265 + 307;
        // Carries the slot number, so that a test can see whether the destination's own settings
        // came back after a failure.
        infos.Commentaire = "base " + std::to_string(slot);
        SemainesFeriees(slot) = TypeDomaineHebdomadaire::DeA(8, 9);
        return b;
    }

    // Frees the options before returning. A test that looks at the chosen options or session lists
    // has to make the three calls itself and read them before the release.
    bool Fusionner(TDonneesFusion& donnees)
    {
        InitialiserOptionsFusion(donnees.Options);
        const bool r = FusionnerBases(1, 0, GenreFusion, donnees);
        LibererOptionsFusion(donnees.Options);
        return r;
    }

    TNetBase* Destination = nullptr;
    TNetBase* Source = nullptr;
};

// The suffix must stand at the very end and include its leading dot: ".Str.Vok" alone is accepted,
// while "Str.Vok" and "a.Str.Vok.bak" are not.
TEST(FusionFichiers, ForecastStructureFilesAreRecognisedInAnyCase)
{
    struct Cas {
        const char* nom;
        bool previsionnel;
    } cas[] = {
        {"/bases/2026.Str.Vok", true}, {"C:STRUCT.STR.VOK", true}, {"a.str.vok", true},  {".Str.Vok", true},
        {"/bases/2026.vok", false},    {"Str.Vok", false},         {"a.Str.Vok.bak", false}, {"", false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(EstFichierPrevisionnel(c.nom), c.previsionnel) << c.nom;
}

TEST(FusionInscription, TheStartUpInstallsThePhaseHooksOnce)
{
    // The start-up has run: a second registration adds nothing.
    const size_t debut = CrochetsDeLaBase().DebutPhase.size(), fin = CrochetsDeLaBase().FinPhase.size();
    // An ASSERT and not an EXPECT, since the next line calls the hook.
    ASSERT_TRUE(CrochetsOuverture().FusionEnCours);
    EXPECT_FALSE(CrochetsOuverture().FusionEnCours());
    InscrireFusion();
    EXPECT_EQ(CrochetsDeLaBase().DebutPhase.size(), debut);
    EXPECT_EQ(CrochetsDeLaBase().FinPhase.size(), fin);
}

TEST_F(FusionTest, ForecastFileIsRefusedBeforeLoading)
{
    bool ouvert = false;
    // The file entry of slot 0 supplies the folder and name the dialog is expected to start from.
    EntreeFichierBase(0).SetNomFichier("/bases/College.vok");
    EntreeFichierBase(0).SetRepertoire("/bases");
    CrochetsDeLaFusion().ChoisirFichier = [](const std::string& filtre, const std::string& dossier, std::string& nom) {
        // The dialog starts on the open base.
        EXPECT_EQ(filtre, TraduireCle("WinFusionFiltreFichier"));
        EXPECT_EQ(dossier, "/bases");
        EXPECT_EQ(nom, "/bases/College.vok");
        nom = "/tmp/Structures.sTr.VoK";
        return true;
    };
    // The assignment both records the call and gives true, so an opening that should not happen
    // would show in ouvert.
    CrochetsDeLaFusion().OuvrirBase = [&](const std::string&, bool) { return ouvert = true; };
    EXPECT_FALSE(FusionnerAvecUneBase());
    EXPECT_FALSE(ouvert);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Texte, TraduireCle("WinFusionImpossibleAvecPrevisionnel"));
    // Without this check, a key with no text would let the comparison above pass on two empty
    // strings.
    EXPECT_FALSE(messages[0].Texte.empty());
    // TearDown does not reset the file entry, so the test clears what it wrote there.
    EntreeFichierBase(0).SetNomFichier("");
    EntreeFichierBase(0).SetRepertoire("");
}

// Each case changes one setting of the source and expects one message, with the key that belongs
// to that setting. No merge step may have run, and no copies of the destination's tables may
// remain.
TEST_F(FusionTest, IncompatibleGridOrFirstDayIsRefusedBeforeAnyDataMoves)
{
    struct Cas {
        const char* quoi;
        void (*changer)(TypeInfosBase&);
        const char* cle;
    } cas[] = {
        {"first day", [](TypeInfosBase& i) { i.PremierJour = 1; }, "WinFusionErreurPremierJour"},
        {"steps per sequence", [](TypeInfosBase& i) { i.NombrePlacesParHeure = 4; }, "WinFusionErreurGrille"},
        {"sequences", [](TypeInfosBase& i) { i.NombreHeuresParJour = 9; }, "WinFusionErreurGrille"},
        {"sequence length", [](TypeInfosBase& i) { i.DureeHeure = 55.0 / 1440; }, "WinFusionErreurGrille"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // Builds the source afresh, so each case differs from the destination by its own change
        // only. The sequence length case, for instance, sets 55 minutes against 60 and must not
        // inherit the 9 hours of the case before it.
        CreerBase(1, {5, 6, 7});
        c.changer(InfosBases[1]);
        messages.clear();
        TDonneesFusion donnees;
        EXPECT_FALSE(Fusionner(donnees));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].Texte, TraduireCle(c.cle));
        EXPECT_EQ(messages[0].Titre, TraduireCle("WinFusionImpossible"));
        EXPECT_EQ(eleves.appels, 0);
        EXPECT_EQ(eleves.Idents(Destination), (std::vector<uint32_t>{1, 2}));
        EXPECT_FALSE(Destination->CopiesExistent);
    }
}

TEST_F(FusionTest, SameSettingsMergeWithoutDialogAndTakeTheSessionsOfTheYear)
{
    // A sequence length within the duration tolerance is the same grid.
    InfosBases[1].DureeHeure = 1.0 / 24 * (1 + 1e-14);
    bool dialogue = false;
    const double debut = InfosBases[0].DateDebutAnnee, fin = InfosBases[0].DateFinAnnee;
    CrochetsDeLaFusion().ChoisirOptions = [&](TChoixOptionsFusion&) { return dialogue = true; };
    CrochetsDeLaFusion().SessionsConseils = [&] {
        // The sessions are asked for while the source is the current base, not the destination.
        EXPECT_EQ(NumeroBaseCourante, 1);
        // A session is kept when both its ends lie within the destination's year, bounds included.
        // Session 11 starts a day too early and 14 ends a day too late; 12 starts on the first day
        // and 13 ends on the last, so both stay.
        return std::vector<TSessionFusion>{{11, debut - 1, debut + 10}, {12, debut, debut + 10}, {13, fin - 5, fin},
                                           {14, fin - 5, fin + 1}};
    };
    CrochetsDeLaFusion().SessionsRencontres = [&] {
        // The same rule on one-day sessions: 21 on the first day and 23 on the last are kept, 22
        // on the day after is dropped.
        return std::vector<TSessionFusion>{{21, debut, debut}, {22, fin + 1, fin + 1}, {23, fin, fin}};
    };
    TDonneesFusion donnees;
    InitialiserOptionsFusion(donnees.Options);
    EXPECT_TRUE(FusionnerBases(1, 0, GenreFusion, donnees));
    EXPECT_FALSE(dialogue);
    EXPECT_EQ(donnees.Options.CasCalendrier(), EtatFusion::MemesCalendriers);
    // Copies the counted array into a vector, which gtest can compare and print.
    auto liste = [](const TListeCardinaux& l) { return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre); };
    EXPECT_EQ(liste(donnees.Options.SessionsConseils), (std::vector<uint32_t>{12, 13}));
    EXPECT_EQ(liste(donnees.Options.SessionsRencontres), (std::vector<uint32_t>{21, 23}));
    LibererOptionsFusion(donnees.Options);
    EXPECT_EQ(eleves.Idents(Destination), (std::vector<uint32_t>{1, 2, 1005, 1006, 1007}));
    EXPECT_EQ(professeurs.Idents(Destination), (std::vector<uint32_t>{1, 2, 1005, 1006, 1007}));
    EXPECT_FALSE(Destination->CopiesExistent);
    EXPECT_TRUE(messages.empty());
}

// Any one difference in start date, end date or closed weeks is enough to open the dialog with the
// calendar question, and the answers must land in the options. The merge itself still succeeds.
TEST_F(FusionTest, DifferentYearOrClosedWeeksAskForTheCalendarChoice)
{
    struct Cas {
        const char* quoi;
        void (*changer)();
    } cas[] = {
        {"start one day later", [] { InfosBases[1].DateDebutAnnee += 1; }},
        {"end one day earlier", [] { InfosBases[1].DateFinAnnee -= 1; }},
        {"closed weeks", [] { SemainesFeriees(1).Inclure(20); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // The destination is rebuilt too, since the merge of the previous case added records to
        // it.
        CreerBase(0, {1, 2});
        CreerBase(1, {5});
        c.changer();
        TChoixOptionsFusion vu;
        CrochetsDeLaFusion().ChoisirOptions = [&](TChoixOptionsFusion& choix) {
            // Keeps what the dialog was asked, to be checked after the merge has returned.
            vu.ChoixCalendrier = choix.ChoixCalendrier;
            choix.Calendrier = 3;
            choix.Semaines = TypeDomaineHebdomadaire::DeA(10, 20);
            return true;
        };
        TDonneesFusion donnees;
        InitialiserOptionsFusion(donnees.Options);
        EXPECT_TRUE(FusionnerBases(1, 0, GenreFusion, donnees));
        EXPECT_TRUE(vu.ChoixCalendrier);
        EXPECT_EQ(donnees.Options.CasCalendrier(), EtatFusion::CalendriersDifferents);
        EXPECT_EQ(donnees.Options.Calendrier, 3u);
        EXPECT_EQ(donnees.Options.Semaines, TypeDomaineHebdomadaire::DeA(10, 20));
        LibererOptionsFusion(donnees.Options);
    }
}

// The dialog fills in every answer each time, and the table states which ones may count. With the
// same calendars, the calendar answer 4 is ignored and stays 0; the ticked councils replace the
// full list only when the calendars differ and school life mode is on.
TEST_F(FusionTest, DialogAnswersFillTheOptionsThatAskedForThem)
{
    auto& c = CrochetsDeLaFusion();
    const double debut = InfosBases[0].DateDebutAnnee;
    // Both sessions fall on the first day of the year, so the date filter keeps them and any
    // reduction to 12 alone comes from the dialog.
    c.SessionsConseils = [&] { return std::vector<TSessionFusion>{{11, debut, debut}, {12, debut, debut}}; };
    c.AbsencesPresentes = [] { return true; };
    c.ChoisirOptions = [](TChoixOptionsFusion& choix) {
        choix.AvecAbsences = false;
        choix.CodeEtablissement = "0750001ABCD";
        choix.ConseilsCoches = {12};
        choix.Calendrier = 4;
        return true;
    };
    auto liste = [](const TListeCardinaux& l) { return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre); };
    struct Cas {
        const char* quoi;
        bool dateDifferente, vieScolaire;
        std::vector<uint32_t> conseils;
        uint32_t calendrier;
    } cas[] = {
        {"same calendars", false, true, {11, 12}, 0},
        {"different calendars", true, false, {11, 12}, 4},
        {"different calendars, school life", true, true, {12}, 4},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        CreerBase(0, {1, 2});
        CreerBase(1, {5});
        if (k.dateDifferente)
            InfosBases[1].DateFinAnnee += 7;
        c.ModeVieScolaire = [&k] { return k.vieScolaire; };
        TDonneesFusion donnees;
        InitialiserOptionsFusion(donnees.Options);
        donnees.Options.Etat |= EtatFusion::ChoisirEtablissement; // as the establishment check finds it
        EXPECT_TRUE(FusionnerBases(1, 0, GenreFusion, donnees));
        EXPECT_EQ(donnees.Options.AvecAbsences, 0);
        // The answer has 11 characters, of which the option keeps the first 8.
        EXPECT_EQ(donnees.Options.CodeEtablissement, "0750001A");
        EXPECT_EQ(donnees.Options.Calendrier, k.calendrier);
        EXPECT_EQ(liste(donnees.Options.SessionsConseils), k.conseils);
        LibererOptionsFusion(donnees.Options);
    }
}

// Cancelling gives false like a refusal, but without a message, as the user made the choice.
TEST_F(FusionTest, CancelledOptionsMergeNothingAndTellNothing)
{
    // True for the source only. That is enough to open the dialog although the calendars are the
    // same, which is why ChoixCalendrier must be false in it.
    CrochetsDeLaFusion().AbsencesPresentes = [] { return NumeroBaseCourante == 1; };
    TChoixOptionsFusion vu;
    CrochetsDeLaFusion().ChoisirOptions = [&](TChoixOptionsFusion& choix) {
        vu.ChoixCalendrier = choix.ChoixCalendrier;
        return false;
    };
    TDonneesFusion donnees;
    InitialiserOptionsFusion(donnees.Options);
    EXPECT_FALSE(FusionnerBases(1, 0, GenreFusion, donnees));
    EXPECT_TRUE(donnees.Options.Etat & EtatFusion::AbsencesOuAmenagements);
    EXPECT_FALSE(vu.ChoixCalendrier);
    LibererOptionsFusion(donnees.Options);
    EXPECT_EQ(eleves.appels, 0);
    EXPECT_EQ(eleves.Idents(Destination), (std::vector<uint32_t>{1, 2}));
    EXPECT_TRUE(messages.empty());
}

// The failure strikes inside the second table: the throwing case has moved one of its records by
// then, the other case two. Both tables and the settings must read as before the merge, and the
// copies used for that must be gone.
TEST_F(FusionTest, StepFailingMidwayLeavesTheDestinationAsItWas)
{
    struct Cas {
        const char* quoi;
        int lancer, echouer;
    } cas[] = {{"throws", 1, -1}, {"gives false", -1, 2}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        messages.clear();
        professeurs.lancerApres = c.lancer;
        professeurs.echouerApres = c.echouer;
        // The second table fails after the first was merged whole and some of its own records moved.
        CrochetsDeLaFusion().RafraichirRelationsClassesMatieres = [] { InfosBases[0].Commentaire = "changee"; };
        TDonneesFusion donnees;
        EXPECT_FALSE(Fusionner(donnees));
        EXPECT_EQ(eleves.Idents(Destination), (std::vector<uint32_t>{1, 2}));
        EXPECT_EQ(professeurs.Idents(Destination), (std::vector<uint32_t>{1, 2}));
        EXPECT_EQ(InfosBases[0].Commentaire, "base 0");
        EXPECT_FALSE(Destination->CopiesExistent);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].Titre, TraduireCle("WinFusionImpossible"));
        // Searching backwards from position 0 finds a match only at the start, so this asks that
        // the text begin with the translated sentence; details may follow it.
        EXPECT_EQ(messages[0].Texte.rfind(TraduireCle("WinFusionEchecBaseRestauree"), 0), 0u);
        // Only an exception carries a text of its own to pass on; a step that gives false has
        // none.
        if (c.lancer >= 0) {
            EXPECT_NE(messages[0].Texte.find("panne de la table"), std::string::npos);
        }
        // The restored tables are the ones the base works with: a later merge goes through.
        professeurs.lancerApres = professeurs.echouerApres = -1;
        EXPECT_TRUE(Fusionner(donnees));
        EXPECT_EQ(professeurs.Idents(Destination), (std::vector<uint32_t>{1, 2, 1005, 1006, 1007}));
        CreerBase(0, {1, 2});
    }
}

// The re-placement of the merged courses under the start-up's course and placement units, on the placement
// school. The source is read only for its courses' numbers, statuses and kinship: the school stands for both
// bases, each course translated to itself.
class FusionReplacementTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        // Replacer records its translations in this state, so it has to exist before a test body
        // runs; TearDown destroys it before the school.
        InitialiserTranslations();
        // The weekly timetable of the arrangements, recorded on the way; its refusal of one course injected.
        Installer(CrochetsDeLaFusion().PlacerHebdomadaire,
                  [this, reelle = CrochetsDeLaFusion().PlacerHebdomadaire](uint32_t n, int32_t place) {
                      // Thrown before the call is recorded, so a refused course leaves no "placer"
                      // entry in hebdo.
                      if (n == refuse)
                          throw Exception("Fusion impossible : le cours de substitution est hors grille");
                      hebdo.push_back("placer" + std::to_string(n));
                      // The hook installed before is captured by value and still called, so the
                      // weekly timetable really changes and is not just logged.
                      reelle(n, place);
                  });
        Installer(CrochetsDeLaFusion().RetirerHebdomadaire,
                  [this, reelle = CrochetsDeLaFusion().RetirerHebdomadaire](uint32_t n) {
                      hebdo.push_back("retirer" + std::to_string(n));
                      reelle(n);
                  });
    }
    void TearDown() override
    {
        DetruireTranslations();
        EcolePlacement::TearDown();
    }
    // A course as the data phase leaves it: not placed, its place in the source as its best place.
    static void Fusionne(uint32_t cours, uint32_t place, bool maintenu, uint8_t statut = StatutCours::Enseignement)
    {
        // The table's single record buffer: reading an article loads it, and the changes reach the
        // table only through XiModifier.
        TCours* c = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(c, cours));
        c->StatutCours = statut;
        c->Etat = EtatCours::NonPlace;
        c->Place = NONPLACE();
        c->DomaineCours = S::Vide();
        c->MeilleurePlace = place;
        // The former state carries the wish to keep the course in place: Impose when it was
        // maintained, Pose otherwise. The re-placement reads it together with the best place.
        c->AncienEtat = maintenu ? EtatCours::Impose : EtatCours::Pose;
        ASSERT_TRUE(XiModifier(c));
    }
    static TCours Lire(uint32_t cours)
    {
        TCours* c = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(c, cours));
        // Returns a copy, because the next read overwrites the buffer.
        return *c;
    }
    // Gives each listed course a translation to itself, then runs the re-placement with the same
    // slot as source and destination. A course left out of the list has no translation, which is
    // how a test keeps it out of the merge.
    void Replacer(std::initializer_list<uint32_t> traduits)
    {
        for (uint32_t n : traduits)
            AjouterTranslation(ContexteTable(TableCours.nom), n, n);
        TypeTransfertBases t;
        t.Source = t.Destination = Slot;
        EXPECT_TRUE(ReplacerCoursFusionnes(t));
    }

    uint32_t refuse = 0;
    std::vector<std::string> hebdo;
};

TEST_F(FusionReplacementTest, MergedCoursesArePlacedAgainOrTakenOut)
{
    Fusionne(c2, 9, true);           // placeable, kept in place
    Fusionne(c3, 7, true);           // two places from the day's last one: refused
    Fusionne(quinzaine, 100, false); // beyond the grid
    // Arrangements: with resources; without; one that the weekly timetable refuses.
    Fusionne(c11, 12, false, StatutCours::Remplacement);
    {
        // Placed in weeks 3 and 4 of the source.
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, c11));
        // Set apart from Fusionne, which does not fill this field; the check on DomaineCours below
        // expects these two weeks back.
        t->DomaineMeilleurePlace = S::DeA(3, 4);
        ASSERT_TRUE(XiModifier(t));
    }
    const uint32_t sansRessources = Cours(1, {});
    Fusionne(sansRessources, 12, false, StatutCours::Annule);
    Fusionne(c10, 20, false, StatutCours::Permanence);
    // The weekly timetable will throw for this course. The pass must take it out, go on with the
    // others and still give true.
    refuse = c10;
    // c1 stands placed with no best place: taken off; c9, without a translation, is left alone.
    Replacer({c1, c2, c3, quinzaine, c11, sansRessources, c10});

    const TCours p2 = Lire(c2);
    EXPECT_EQ(p2.Place, 9u);
    EXPECT_EQ(p2.Etat, EtatCours::Impose);
    EXPECT_EQ(p2.AncienEtat, EtatCours::Impose);
    for (uint32_t n : {c1, c3, quinzaine}) {
        const TCours c = Lire(n);
        EXPECT_EQ(c.Etat, EtatCours::NonPlace) << n;
        EXPECT_EQ(c.Place, NONPLACE()) << n;
    }
    // Failing to place a course does not wipe its former state: c3 keeps Impose and the
    // fortnightly one keeps Pose, as Fusionne wrote them.
    EXPECT_EQ(Lire(c3).AncienEtat, EtatCours::Impose);
    EXPECT_EQ(Lire(quinzaine).AncienEtat, EtatCours::Pose);
    EXPECT_EQ(Lire(c9).Place, 30u);
    EXPECT_EQ(Lire(c9).Etat, EtatCours::Pose);
    // The arrangement with resources stands in the weekly timetable at its place, in its weeks.
    EXPECT_EQ(Lire(c11).Etat, EtatCours::Pose);
    EXPECT_EQ(Lire(c11).Place, 12u);
    EXPECT_EQ(Lire(c11).DomaineCours, S::DeA(3, 4));
    // In the source's course order.
    EXPECT_EQ(hebdo, (std::vector<std::string>{"retirer" + std::to_string(c10), "placer" + std::to_string(c11),
                                               "retirer" + std::to_string(sansRessources)}));
}

// The father is still placed, at place 0, which is a real place and not NONPLACE. Only its kept
// flag goes: both its state and its former state fall from Impose to Pose, while c2, which the
// hook does not name, stays Impose.
TEST_F(FusionReplacementTest, AKeptFatherWithTooManyArrangementsLosesItsFlag)
{
    // Injects the volatile courses' refusal, which needs a school far beyond this one.
    Installer(CrochetsDeLaFusion().TropDeCombinaisons, [this](uint32_t n) { return n == pere; });
    Fusionne(pere, 0, true);
    Fusionne(c2, 9, true);
    Replacer({pere, c2});
    EXPECT_EQ(Lire(pere).Place, 0u);
    EXPECT_EQ(Lire(pere).Etat, EtatCours::Pose);
    EXPECT_EQ(Lire(pere).AncienEtat, EtatCours::Pose);
    EXPECT_EQ(Lire(c2).Etat, EtatCours::Impose);
}

TEST_F(FusionTest, CommandLoadsTheSourceIntoAFreeSlotAndFreesItAfterwards)
{
    // The source is opened from a real file name into the slot the command gives.
    vok::test::DossierTemporaire dossier("vok-fusion");
    const fs::path fichier = dossier / "source.vok";
    // The file only has to exist, since the opening hook below builds the source itself and does
    // not read it.
    std::ofstream(fichier) << "x";
    // Empties the slot that SetUp filled, so the command finds it free.
    BasesOuvertes()[1].reset();
    // The loaded source's closed weeks are rebuilt from its holidays (none here): so are ours.
    SemainesFeriees(0) = CalculerSemainesFeriees(InfosBases[0].DateDebutAnnee, InfosBases[0].DateFinAnnee);
    auto& c = CrochetsDeLaFusion();
    int32_t slotOuvert = -1;
    std::vector<std::string> fait;
    c.OuvrirBase = [&](const std::string& nom, bool silencieux) {
        EXPECT_EQ(nom, fichier.string());
        EXPECT_FALSE(silencieux);
        // The opening knows that a merge runs: it keeps away from the settings file.
        EXPECT_TRUE(CrochetsOuverture().FusionEnCours && CrochetsOuverture().FusionEnCours());
        // Notes the slot the command made current before opening, then builds the source there as
        // a real opening would.
        slotOuvert = NumeroBaseCourante;
        CreerBase(NumeroBaseCourante, {5, 6});
        return true;
    };
    c.FermerBase = [&] { fait.push_back("fermer" + std::to_string(NumeroBaseCourante)); };
    TInstallationCrochet suspendre(CrochetsDeLaSauvegardeAutomatique().Suspendre,
                                   [&] { fait.push_back("suspendre"); });
    TInstallationCrochet reprendre(CrochetsDeLaSauvegardeAutomatique().Reprendre,
                                   [&] { fait.push_back("reprendre"); });
    c.AfficherRapportFusion = [&] { fait.push_back("rapport"); };
    c.LibererRapportFusion = [&] { fait.push_back("liberer"); };
    c.TrierListes = [&] { fait.push_back("trier" + std::to_string(NumeroBaseCourante)); };
    // The displayed weeks, which loading the source changes, come back.
    TInstallationCrochet<TypeDomaineHebdomadaire> semaines(SemainesCourantes(), TypeDomaineHebdomadaire::DeA(3, 4));
    TDonneesFusion donnees;
    // Slot 0 belongs to the destination, so the source goes into slot 1 at the lowest.
    const int32_t slotAttendu = std::max(1, FichiersOuverts().Nombre());
    EXPECT_TRUE(ExecuterFusion(fichier.string(), donnees));
    EXPECT_EQ(slotOuvert, slotAttendu);
    EXPECT_EQ(FichiersOuverts().Nombre(), slotAttendu); // the source's file entry left
    EXPECT_TRUE(EntreeFichierBase(0).Modifie());
    const std::string s = std::to_string(slotAttendu);
    // Automatic saving is suspended and resumed before the source is closed, the lists are sorted
    // with slot 0 current again, and the report is shown before it is released.
    EXPECT_EQ(fait, (std::vector<std::string>{"suspendre", "reprendre", "fermer" + s, "trier0", "rapport", "liberer"}));
    EXPECT_EQ(SemainesCourantes(), TypeDomaineHebdomadaire::DeA(3, 4));
    EXPECT_EQ(BasesOuvertes()[size_t(slotAttendu)], nullptr);
    EXPECT_EQ(NumeroBaseCourante, 0);
    EXPECT_FALSE(FusionEnCours);
    EXPECT_EQ(eleves.Idents(Destination), (std::vector<uint32_t>{1, 2, 1005, 1006}));

    // A missing file: told, nothing opened, the slot stays free.
    fs::remove(fichier);
    fait.clear();
    EXPECT_FALSE(ExecuterFusion(fichier.string(), donnees));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Texte,
              TraduireCle("WinFichiLabase") + " " + fichier.string() + " " + TraduireCle("WinFichinexistepas"));
    // Resuming the automatic saving, sorting and releasing the report happen on failure too. There
    // is no "fermer", as nothing was opened, and no "rapport", as nothing was merged.
    EXPECT_EQ(fait, (std::vector<std::string>{"suspendre", "reprendre", "trier0", "liberer"}));
    EXPECT_EQ(SemainesCourantes(), TypeDomaineHebdomadaire::DeA(3, 4));
    EXPECT_EQ(BasesOuvertes()[size_t(slotAttendu)], nullptr);
    EXPECT_EQ(eleves.Idents(Destination), (std::vector<uint32_t>{1, 2, 1005, 1006}));
}

} // namespace
