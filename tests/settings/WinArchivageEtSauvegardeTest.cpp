/*
 * Exercises the automatic archiving and periodic saving of the open base from outside, on real
 * files in a temporary folder. The fixture supplies a base file, a private data folder and a clock
 * read from a member; a test moves that clock, calls an entry point or fires a timer by hand, then
 * compares the names found in the archive folder. Hooks stand in for the saving of the open base,
 * and a message recorder answers the questions and keeps their texts. Settings, hooks, timers and
 * the current base name are shared by the whole process, so the order of set-up and tear-down
 * matters, and tests that replace anything more put it back themselves.
 */
#include "framework/base/AfficherMessage.h"
#include "datafile/BaseCourante.h"
#include "datafile/FichiersBase.h"
#include "model/calendar/Fusion.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "framework/files/VclFichi.h"
#include "settings/WinArchivageEtSauvegarde.h"

#include "framework/base/DateUtils.h"
#include "framework/time/VCLTimer.h"
#include "platform/RegistryStore.h"
#include "settings/FluxInfosBase.h"
#include "settings/InfosBase.h"
#include "framework/files/Registre.h"
#include "support/BaseDeTest.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include "framework/base/Crochets.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Returns an empty string for a file that cannot be opened, so a missing file and an empty one
// look alike here. Where that matters, compare with a non-empty text.
std::string Lire(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void Ecrire(const fs::path& p, const std::string& contenu)
{
    // The temporary stream is closed at the end of this statement, so the contents are on disk
    // when the function returns. Failures are silent: with no parent folder, no file appears.
    std::ofstream(p, std::ios::binary) << contenu;
}

// Gives the bare names of the entries, folders and links included, as a set so that the order of
// the directory listing does not count. A folder that does not exist gives an empty set instead of
// an exception, which lets a test expect "no archive" without creating the folder first.
std::set<std::string> Fichiers(const fs::path& dossier)
{
    std::set<std::string> noms;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dossier, ec))
        noms.insert(e.path().filename().string());
    return noms;
}

// The members are destroyed after TearDown, in reverse order of declaration. The hooks are
// declared first and so are put back last, and the temporary folder still exists while TearDown
// runs.
class Archivage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The value is copied because the pointer from getenv may no longer be valid once setenv
        // has run.
        if (const char* v = std::getenv("XDG_DATA_HOME"))
            AncienXdg = v;
        // Set before the default archive folder is asked for, otherwise the archives would land in
        // the real user's data folder.
        setenv("XDG_DATA_HOME", (Racine / "donnees").c_str(), 1);
        fs::create_directories(Racine / "bases");
        Base = Racine / "bases" / "College.VOK";
        Ecrire(Base, "contenu de la base");
        FixerNomBaseCourante(Base.string());
        // Again now that the user's data folder is the test's: the archive folder's default comes from it.
        InitialiserInfosBase(0);
        Defaut = DossierArchivesParDefaut();
        // 14:00 is one hour past the 13:00 moment that the tests of the daily archive rely on, so
        // by default an opening is late enough to archive.
        Maintenant = EncodeDateTime(2026, 9, 5, 14, 0, 0, 0);
        // The clock reads the member at each call, so assigning Maintenant is enough to move the
        // time. The lambda holds the fixture's address and must not outlive it, hence the
        // restoring member below.
        CrochetsDArchivage().Horloge = [this] { return Maintenant; };
    }
    void TearDown() override
    {
        // Runs while the test's hooks, base name and data folder are still in place; the
        // environment is put back only afterwards.
        FinaliserArchivage();
        FixerNomBaseCourante("");
        // A variable that was set but empty is treated like one that was absent, and is unset.
        if (AncienXdg.empty())
            unsetenv("XDG_DATA_HOME");
        else
            setenv("XDG_DATA_HOME", AncienXdg.c_str(), 1);
    }

    // The test's clock and the windows' answers; the start-up's hooks come back after it.
    TInstallationCrochet<CrochetsArchivage> archivage{CrochetsDArchivage(), CrochetsDArchivage()};
    vok::test::DossierTemporaire Racine{"vok-archivage"};
    vok::test::GardeEmplacementBase principale{0};
    vok::test::MessagesEnregistres boite{ResultatMessage::Oui};
    fs::path Base;
    std::string AncienXdg, Defaut;
    double Maintenant = 0;
};

// Checks both directions of the naming rule: base path and clock to archive name, then archive
// name back to base name, stamp and date.
TEST_F(Archivage, ArchiveNamesAndTheirStamps)
{
    // The 59 seconds are cut off, not rounded: the name says 13h00, not 13h01. Two archives of one
    // base made within the same minute therefore share a name.
    Maintenant = EncodeDateTime(2026, 9, 5, 13, 0, 59, 0);
    std::string nom;
    ASSERT_TRUE(NomArchive("/ecole/College.VOK", nom));
    EXPECT_EQ(nom, "College_05092026_13h00.arch");
    // Only the last extension is removed, in either case of letters, so the dot inside mon.lycee
    // stays in the archive name.
    EXPECT_TRUE(NomArchive("/ecole/mon.lycee.vok", nom));
    EXPECT_EQ(nom, "mon.lycee_05092026_13h00.arch");
    // An archive is not archived again, and neither is the temporary copy: only the base extension
    // yields a name.
    EXPECT_FALSE(NomArchive("/ecole/College_05092026_13h00.arch", nom));
    EXPECT_FALSE(NomArchive("/ecole/College.Tmp", nom));
    EXPECT_TRUE(EstUneArchive("/a/b.ARCH"));
    // The extension has to end the name, so a partly written file with a suffix after .arch does
    // not pass for an archive.
    EXPECT_FALSE(EstUneArchive("/a/b.arch.tmp12"));

    // NomBase is compared only for accepted names; for the refused ones it is a placeholder.
    struct Cas {
        const char* Fichier;
        bool Accepte;
        const char* NomBase;
    };
    // The stamp is day, month, year, then hour and minute, each at fixed width. It has to be read
    // from the end, since Mon_lycee shows that the base name may itself hold underscores. The
    // calendar is checked too, not just the digits: 30022026 has the right shape but is refused.
    const Cas cas[] = {
        {"College_05092026_13h00.arch", true, "College"},
        {"/dossier/X_31122099_23h59.ARCH", true, "X"},
        {"Mon_lycee_01012026_00h00.arch", true, "Mon_lycee"},
        {"_05092026_13h00.arch", false, ""},         // no base name
        {"College_05132026_13h00.arch", false, ""},  // 13th month
        {"College_32092026_13h00.arch", false, ""},  // 32nd day
        {"College_30022026_13h00.arch", false, ""},  // 30 February
        {"College_05092026_24h00.arch", false, ""},  // hour 24
        {"College_05090026_13h00.arch", false, ""},  // year 0026
        {"College_05092026_13h60.arch", false, ""},  // minute 60
        {"College_05092026-13h00.arch", false, ""},
        {"College_05092026_13h00.vok", false, ""},
        {"College_5092026_13h00.arch", false, ""},
    };
    for (const Cas& c : cas) {
        std::string base, stamp;
        double date = 0;
        EXPECT_EQ(DecomposerNomArchive(c.Fichier, base, stamp, date), c.Accepte) << c.Fichier;
        if (c.Accepte) {
            EXPECT_EQ(base, c.NomBase) << c.Fichier;
        }
    }
    std::string base, stamp;
    double date = 0;
    ASSERT_TRUE(DecomposerNomArchive("College_05092026_13h07.arch", base, stamp, date));
    // The stamp keeps its leading underscore, so base name + stamp + ".arch" rebuilds the file
    // name exactly.
    EXPECT_EQ(stamp, "_05092026_13h07");
    EXPECT_DOUBLE_EQ(date, EncodeDateTime(2026, 9, 5, 13, 7, 0, 0));
}

// Follows one base over two days, through both routes to an archive: the timer, which saves the
// open base through a hook, and the opening, which copies the file on disk. The two texts, "base
// ouverte" and "contenu de la base", tell which route produced an archive.
TEST_F(Archivage, DailyMomentArchivesAtOpeningOnlyPastTheSetTimeThenOnTheTimer)
{
    // 09:00: too early, the timer waits for 13:00.
    Maintenant = EncodeDateTime(2026, 9, 5, 9, 0, 0, 0);
    ArchivageALOuverture();
    ArmerTimerArchivage();
    EXPECT_FALSE(fs::exists(Defaut));
    EXPECT_TRUE(TimerArchivage().Enabled());
    // From 09:00 to 13:00 is 4 hours, or 14,400,000 ms.
    EXPECT_EQ(TimerArchivage().Interval(), 4u * 3'600'000);

    // At 13:00 the timer saves the open base into the archive and is armed for the same time tomorrow.
    std::vector<std::string> copies;
    // The hook receives the full destination path and must create the file itself, since the
    // checks below read it back.
    CrochetsDArchivage().EnregistrerCopieSous = [&](const std::string& f) {
        copies.push_back(f);
        Ecrire(f, "base ouverte");
        return true;
    };
    std::vector<std::string> dossiers;
    CrochetsDArchivage().AjouterUnDossierDArchivage = [&](const std::string& d) { dossiers.push_back(d); };
    Maintenant = EncodeDateTime(2026, 9, 5, 13, 0, 0, 0);
    // Fired by hand: no real time passes, so the clock has to be moved first.
    TimerArchivage().Tick();
    const fs::path archive = fs::path(Defaut) / "College_05092026_13h00.arch";
    EXPECT_EQ(copies, (std::vector<std::string>{archive.string()}));
    EXPECT_EQ(Lire(archive), "base ouverte");
    EXPECT_EQ(dossiers, (std::vector<std::string>{Defaut}));
    // Re-armed at exactly 13:00, the timer waits 24 hours rather than 0 ms, which would make it
    // fire again at once.
    EXPECT_EQ(TimerArchivage().Interval(), 86'400'000u);
    EXPECT_TRUE(boite.Recus.empty()); // the default folder is created without asking

    // Reopened at 14:00 the same day: there is an archive of today already.
    Maintenant = EncodeDateTime(2026, 9, 5, 14, 0, 0, 0);
    ArchivageALOuverture();
    EXPECT_EQ(Fichiers(Defaut).size(), 1u);
    // The next day at 14:00 the base file is copied.
    Maintenant = EncodeDateTime(2026, 9, 6, 14, 0, 0, 0);
    ArchivageALOuverture();
    EXPECT_EQ(Fichiers(Defaut),
              (std::set<std::string>{"College_05092026_13h00.arch", "College_06092026_14h00.arch"}));
    // The hook is still installed and would have written "base ouverte"; this text shows that the
    // opening copied the file instead.
    EXPECT_EQ(Lire(fs::path(Defaut) / "College_06092026_14h00.arch"), "contenu de la base");
}

// Runs the other two moments first, reaching three archives, then goes through the refusals, none
// of which may change that count.
TEST_F(Archivage, OtherMomentsAndWhatIsNeverArchived)
{
    // A reference to the live settings of slot 0: each assignment below takes effect at the next
    // call.
    TypeInfosBase& r = InfosBase(0);
    r.MomentsArchivage = MomentArchivage::AChaqueOuverture;
    Maintenant = EncodeDateTime(2026, 9, 5, 8, 0, 0, 0);
    ArchivageALOuverture();
    // Five minutes later, so that the second archive has its own name; in the same minute the
    // count could not show two.
    Maintenant = EncodeDateTime(2026, 9, 5, 8, 5, 0, 0);
    ArchivageALOuverture();
    EXPECT_EQ(Fichiers(Defaut).size(), 2u);

    r.MomentsArchivage = MomentArchivage::PremiereOuvertureDuJour;
    Maintenant = EncodeDateTime(2026, 9, 5, 8, 10, 0, 0);
    ArchivageALOuverture();
    EXPECT_EQ(Fichiers(Defaut).size(), 2u);
    // 07:00 is before the 13:00 of the daily moment: the first opening of the day archives
    // whatever the hour.
    Maintenant = EncodeDateTime(2026, 9, 6, 7, 0, 0, 0);
    ArchivageALOuverture();
    EXPECT_EQ(Fichiers(Defaut).size(), 3u);

    // Switched off, another slot, consultation mode, a file that is not a base, a missing base file.
    r.MomentsArchivage = MomentArchivage::AChaqueOuverture;
    // A new day, so an archive made by mistake in the cases below would get a new name and raise
    // the count above three.
    Maintenant = EncodeDateTime(2026, 9, 7, 7, 0, 0, 0);
    r.ArchivageAutomatique = false;
    ArchivageALOuverture();
    r.ArchivageAutomatique = true;
    NumeroBaseCourante = 1;
    Archiver(true);
    // Each condition is undone before the next is tried. Left in place, it could by itself explain
    // the next refusal and hide a broken rule.
    NumeroBaseCourante = 0;
    CrochetsDArchivage().ModeConsultation = [] { return true; };
    ArchivageALOuverture();
    CrochetsDArchivage().ModeConsultation = nullptr;
    const fs::path copie = Racine / "bases" / "College.Tmp";
    Ecrire(copie, "x");
    FixerNomBaseCourante(copie.string());
    // The name is held both by the global setting and by the open base's entry; both are changed
    // so that they agree on the file being tested. The entry may be null, hence the test.
    if (TNetBase* b = BaseCourante())
        b->NomFichier = copie.string();
    ArchivageALOuverture();
    const fs::path absente = Racine / "bases" / "Absente.VOK";
    FixerNomBaseCourante(absente.string());
    if (TNetBase* b = BaseCourante())
        b->NomFichier = absente.string();
    ArchivageALOuverture();
    // One check covers all the refusals. When it fails, the name of the extra file shows which
    // case let it through.
    EXPECT_EQ(Fichiers(Defaut).size(), 3u);
    EXPECT_TRUE(boite.Recus.empty());
}

// With the default settings, 15 older archives and the new one make 16, and only the oldest, of 1
// August, has to go. Everything that merely resembles an archive of this base must survive.
TEST_F(Archivage, PurgeKeepsTheNewestArchivesOfThatBaseOnly)
{
    fs::create_directories(Defaut);
    const fs::path d(Defaut);
    for (int jour = 1; jour <= 15; ++jour) {
        char nom[64];
        std::snprintf(nom, sizeof nom, "College_%02d082026_10h00.arch", jour);
        Ecrire(d / nom, "ancienne");
    }
    // Near misses, each for one reason: another base, another extension, the base's own extension,
    // a different case of letters, and a suffix after .arch. Most bear dates older than the real
    // archives, so a purge that matched them would delete them first.
    const std::set<std::string> etrangers{"Autre_01012020_10h00.arch", "College_notes.txt", "College.VOK",
                                          "college_01012020_10h00.arch", "College_01012020_10h00.arch.tmp77"};
    for (const auto& nom : etrangers)
        Ecrire(d / nom, "autre");
    // A folder and a link named as archives of the base are not files to delete.
    fs::create_directory(d / "College_01012020_09h00.arch");
    Ecrire(Racine / "cible", "cible");
    fs::create_symlink(Racine / "cible", d / "College_01012020_08h00.arch");

    Archiver(true);
    std::set<std::string> attendu = etrangers;
    attendu.insert({"College_01012020_09h00.arch", "College_01012020_08h00.arch", "College_05092026_14h00.arch"});
    // Starts at 2: days 2 to 15 are 14 archives, and the one just made brings the total to 15.
    for (int jour = 2; jour <= 15; ++jour) {
        char nom[64];
        std::snprintf(nom, sizeof nom, "College_%02d082026_10h00.arch", jour);
        attendu.insert(nom);
    }
    EXPECT_EQ(Fichiers(d), attendu);
    // The link is still listed above, and this shows that the purge did not touch the file behind
    // it either.
    EXPECT_EQ(Lire(Racine / "cible"), "cible");

    // Keeping none still keeps the archive just made.
    InfosBase(0).NombreArchives = 0;
    // Dates count in days, so 1/24 is one hour: 14:00 becomes 15:00 and the new archive gets its
    // own name. The 14h00 one is then an older archive like the others and is purged.
    Maintenant += 1.0 / 24;
    Archiver(true);
    std::set<std::string> seuls = etrangers;
    seuls.insert({"College_01012020_09h00.arch", "College_01012020_08h00.arch", "College_05092026_15h00.arch"});
    EXPECT_EQ(Fichiers(d), seuls);
    EXPECT_TRUE(boite.Recus.empty());
}

// Separates the folder written in the settings from the one really used: the second is worked out
// from the first, and a fallback to the default does not rewrite the setting.
TEST_F(Archivage, TheArchiveFolderOfTheBase)
{
    TypeInfosBase& r = InfosBase(0);
    // A folder that is not absolute stands for the default one.
    for (const char* dossier : {"C:\\VOK\\ARCHIVES", "ARCHIVES", "../../tmp", ""}) {
        r.DossierArchives = dossier;
        EXPECT_EQ(DossierArchivesEffectif(), Defaut) << dossier;
    }
    // A folder the base names but this machine lacks (another account's, another machine's), or a file in
    // its place: the archives go to the user's own folder, with no question, and the base keeps its text.
    const fs::path fichier = Racine / "pas-un-dossier";
    Ecrire(fichier, "x");
    const std::string ailleurs = (Racine / "autre-compte" / ".local" / "share" / "vok" / "ARCHIVES").string();
    for (const std::string& dossier : {ailleurs, fichier.string()}) {
        r.DossierArchives = dossier;
        EXPECT_EQ(DossierArchivesEffectif(), Defaut) << dossier;
    }
    r.DossierArchives = ailleurs;
    Archiver(true);
    EXPECT_TRUE(boite.Recus.empty());
    // The unusable path is not created, not even its first level.
    EXPECT_FALSE(fs::exists(Racine / "autre-compte"));
    EXPECT_EQ(Fichiers(Defaut), (std::set<std::string>{"College_05092026_14h00.arch"}));
    EXPECT_EQ(r.DossierArchives, ailleurs);
    EXPECT_EQ(Lire(fichier), "x");

    // A folder that exists is the base's own.
    const fs::path propre = Racine / "propres" / "archives";
    fs::create_directories(propre);
    // The trailing slash is dropped from the effective folder, so the comparison below is with the
    // path without it.
    r.DossierArchives = propre.string() + "/";
    EXPECT_EQ(DossierArchivesEffectif(), propre.string());
    Archiver(true);
    EXPECT_EQ(Fichiers(propre), (std::set<std::string>{"College_05092026_14h00.arch"}));
    EXPECT_TRUE(boite.Recus.empty());
}

// With a limit of 1, a successful save would push out the August archive. The purge therefore has
// to depend on the save: otherwise a failure would leave no archive at all.
TEST_F(Archivage, AFailedSaveRemovesNoOlderArchive)
{
    fs::create_directories(Defaut);
    InfosBase(0).NombreArchives = 1;
    Ecrire(fs::path(Defaut) / "College_01082026_10h00.arch", "ancienne");
    // Fails without writing a file, so the folder must come out exactly as it went in.
    CrochetsDArchivage().EnregistrerCopieSous = [](const std::string&) { return false; };
    Archiver(false);
    EXPECT_EQ(Fichiers(Defaut), (std::set<std::string>{"College_01082026_10h00.arch"}));
}

TEST_F(Archivage, NestedPausesRestoreTheStatesOfTheOutermost)
{
    // The two timers start in opposite states, so a resume that simply enabled both, or left both
    // off, would be noticed.
    TimerSauvegarde().SetEnabled(true);
    TimerArchivage().SetEnabled(false);
    SuspendreSauvegardeAuto();
    EXPECT_FALSE(TimerSauvegarde().Enabled());
    {
        SauvegardeAutoSuspendue garde;
        // The explicit pause counts for one and the guard for the second. The guard releases its
        // level at the end of the block.
        EXPECT_EQ(ProfondeurPauseSauvegarde(), 2);
        ArmerTimerArchivage(); // the settings enable it meanwhile
        EXPECT_TRUE(TimerArchivage().Enabled());
    }
    // Leaving the inner pause restores nothing: the archive timer keeps the state it was given
    // meanwhile, and the save timer stays stopped.
    EXPECT_TRUE(TimerArchivage().Enabled());
    EXPECT_FALSE(TimerSauvegarde().Enabled());
    ReprendreSauvegardeAuto();
    EXPECT_EQ(ProfondeurPauseSauvegarde(), 0);
    EXPECT_TRUE(TimerSauvegarde().Enabled());
    // The last resume puts back the states taken by the first pause, so the arming done in between
    // is lost. Code that changes the settings during a pause must arm the timer again afterwards.
    EXPECT_FALSE(TimerArchivage().Enabled());
    ReprendreSauvegardeAuto(); // unpaired: nothing changes
    // The depth stops at 0; at -1 the next pause would only bring it to 0 and would not count as
    // the outermost.
    EXPECT_EQ(ProfondeurPauseSauvegarde(), 0);
    EXPECT_TRUE(TimerSauvegarde().Enabled());
}

TEST_F(Archivage, TimersFollowTheSettings)
{
    TypeInfosBase& r = InfosBase(0);
    // Codes 0 to 3 mean 5, 10, 30 and 60 minutes. A code outside that range, such as 7 or -1,
    // falls back to 30 minutes.
    const std::pair<int16_t, uint32_t> periodes[] = {{0, 300'000}, {1, 600'000}, {2, 1'800'000}, {3, 3'600'000},
                                                     {7, 1'800'000}, {-1, 1'800'000}};
    for (auto [code, ms] : periodes) {
        r.FrequenceSauvegarde = code;
        ArmerTimerSauvegarde();
        EXPECT_EQ(TimerSauvegarde().Interval(), ms) << code;
    }
    EXPECT_TRUE(TimerSauvegarde().Enabled());
    int sauvegardes = 0;
    // Only counts the calls and reports success, so no temporary copy has to be written for this
    // check.
    CrochetsDArchivage().EnregistrerCopieTemporaire = [&] {
        ++sauvegardes;
        return true;
    };
    TimerSauvegarde().Tick();
    EXPECT_EQ(sauvegardes, 1);
    r.SauvegardeAutomatique = false;
    ArmerTimerSauvegarde();
    EXPECT_FALSE(TimerSauvegarde().Enabled());

    // Exactly at the archive time: the same time tomorrow. Without the daily moment: disabled, interval 0.
    Maintenant = EncodeDateTime(2026, 9, 5, 13, 0, 0, 0);
    ArmerTimerArchivage();
    EXPECT_EQ(TimerArchivage().Interval(), 86'400'000u);
    Maintenant = EncodeDateTime(2026, 9, 5, 23, 30, 0, 0);
    ArmerTimerArchivage();
    // From 23:30 to 13:00 the next day is 13 h 30, or 48,600,000 ms: the wait crosses midnight.
    EXPECT_EQ(TimerArchivage().Interval(), 13u * 3'600'000 + 1'800'000);
    int modifiee = 0;
    CrochetsDArchivage().MarquerBaseModifiee = [&] { ++modifiee; };
    r.MomentsArchivage = MomentArchivage::AChaqueOuverture;
    ParametresArchivageModifies();
    EXPECT_FALSE(TimerArchivage().Enabled());
    EXPECT_EQ(TimerArchivage().Interval(), 0u);
    // One settings change marks the base modified once, besides re-arming the timer.
    EXPECT_EQ(modifiee, 1);
}

// The question is asked only when two conditions meet: the open base is itself an archive, and the
// destination lies in the archive folder. Each is first tried without the other, and no message
// may appear.
TEST_F(Archivage, SavingAnArchiveIntoTheArchiveFolderIsConfirmed)
{
    const std::string dans = (fs::path(Defaut) / "Copie.VOK").string();
    EXPECT_TRUE(ConfirmerEnregistrementDansArchives(dans)); // the open base is not an archive
    const std::string archive = (fs::path(Defaut) / "College_05092026_13h00.arch").string();
    FixerNomBaseCourante(archive);
    if (TNetBase* b = BaseCourante())
        b->NomFichier = archive;
    EXPECT_TRUE(ConfirmerEnregistrementDansArchives((Racine / "Copie.VOK").string()));
    EXPECT_TRUE(boite.Recus.empty());
    // The recorder now answers No, and that answer must come back as false so that the caller
    // gives up the save.
    boite.ReponseParDefaut = ResultatMessage::Non;
    EXPECT_FALSE(ConfirmerEnregistrementDansArchives(dans));
    // An ASSERT, because the next line reads the first message and must not run on an empty list.
    ASSERT_EQ(boite.Nombre(), 1u);
    EXPECT_NE(boite.Recus[0].Texte.find("Copie.VOK"), std::string::npos);
    boite.ReponseParDefaut = ResultatMessage::Oui;
    EXPECT_TRUE(ConfirmerEnregistrementDansArchives(dans));
}

TEST_F(Archivage, ArchiveFolderOfAnOlderVersionIsReplacedByTheDefault)
{
    // The registry is redirected to a file in the temporary folder, so the key written below does
    // not reach the user's own settings. The redirection is global and is removed at the end of
    // the test.
    RegistryStore::SetUserFile(Racine / "registre.ini");
    RegistryStore::User().WriteString("Software\\Tarvesk\\VOK\\13.0\\Session", "Chemin executable",
                                      "C:\\Program Files\\VOK 13\\");
    EXPECT_EQ(DossierArchivesDeVersion(13), "C:\\Program Files\\VOK 13\\ARCHIVES");
    // No key was written for version 12, and the answer is an empty text rather than a path made
    // of ARCHIVES alone.
    EXPECT_EQ(DossierArchivesDeVersion(12), "");
    TypeVersion v;
    v.Majeure = 13;
    InfosBase(0).DossierArchives = "C:\\Program Files\\VOK 13\\ARCHIVES";
    // The setting is replaced only when it equals the folder derived for that very version. A
    // folder chosen by the user, like /srv/archives, is kept, and so is version 13's when the
    // version given is 12.
    RemplacerDossierArchivesDeVersion(v);
    EXPECT_EQ(InfosBase(0).DossierArchives, Defaut);
    InfosBase(0).DossierArchives = "/srv/archives";
    RemplacerDossierArchivesDeVersion(v);
    EXPECT_EQ(InfosBase(0).DossierArchives, "/srv/archives");
    v.Majeure = 12;
    InfosBase(0).DossierArchives = "C:\\Program Files\\VOK 13\\ARCHIVES";
    RemplacerDossierArchivesDeVersion(v);
    EXPECT_EQ(InfosBase(0).DossierArchives, "C:\\Program Files\\VOK 13\\ARCHIVES");
    RegistryStore::SetUserFile({});
}

// Starting from depth 0, the guard must raise it to 1 and bring it back to 0. A guard that reached
// nothing would leave 0 throughout and fail the first check.
TEST_F(Archivage, TheKernelReachesThisUnitFromTheStart)
{
    {
        SauvegardeAutoSuspendue pause;
        EXPECT_EQ(ProfondeurPauseSauvegarde(), 1);
    }
    EXPECT_EQ(ProfondeurPauseSauvegarde(), 0);
}

} // namespace

namespace {

// Counts the re-armings the event loop would see.
struct PiloteCompteur : ITimerDriver {
    int Changements = 0;
    void TimerChanged(TTimer&) override { ++Changements; }
    void TimerRemoved(TTimer&) override {}
};

TEST_F(Archivage, TheKeptSavePeriodAppliedAgainWithoutForceLeavesTheCountdownRunning)
{
    PiloteCompteur pilote;
    TimerSauvegarde();
    // The driver is a local object installed globally, so the previous one must be put back before
    // this function ends.
    ITimerDriver* ancien = InstallTimerDriver(&pilote);
    FixerIntervalleSauvegarde(3, true);
    EXPECT_EQ(TimerSauvegarde().Interval(), 3'600'000u);
    EXPECT_EQ(InfosBase(0).FrequenceSauvegarde, 3);
    // The settings say 30 minutes meanwhile: the same code without force changes nothing, forced it applies.
    InfosBase(0).FrequenceSauvegarde = 2;
    // Re-arming restarts the countdown, which the interval alone would not reveal. An unchanged
    // count proves that the running wait was left alone.
    const int avant = pilote.Changements;
    FixerIntervalleSauvegarde(2, false);
    EXPECT_EQ(pilote.Changements, avant);
    EXPECT_EQ(TimerSauvegarde().Interval(), 3'600'000u);
    FixerIntervalleSauvegarde(2, true);
    EXPECT_EQ(TimerSauvegarde().Interval(), 1'800'000u);
    // Another code applies without force and is kept.
    FixerIntervalleSauvegarde(1, false);
    EXPECT_EQ(TimerSauvegarde().Interval(), 600'000u);
    EXPECT_EQ(InfosBase(0).FrequenceSauvegarde, 1);
    InstallTimerDriver(ancien);
}

// Two separate marks are followed: ToutesBasesModifiees, cleared once the temporary copy is
// written, and the entry's Modifie, which the automatic save leaves set because the base file
// itself is still out of date.
TEST_F(Archivage, AFailedAutomaticSaveIsToldOnceAndTheBaseStaysModified)
{
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    TFichier& entree = EntreeFichierBase(0);
    entree.SetCharge(true);
    MarquerBaseModifiee();
    TimerSauvegarde().SetEnabled(true);
    const fs::path copie = Racine / "bases" / "College.Tmp";
    // The base's folder is gone: every automatic save fails, and the user hears of it once.
    fs::remove_all(Racine / "bases");
    TimerSauvegarde().Tick();
    // The second failure in a row must add no message, otherwise the user would be interrupted at
    // each period.
    TimerSauvegarde().Tick();
    EXPECT_EQ(boite.Nombre(), 1u) << ::testing::PrintToString(boite.Textes());
    EXPECT_TRUE(entree.Modifie());
    EXPECT_TRUE(ToutesBasesModifiees);
    // Back again: the next tick saves the copy; the base itself still asks to be saved on quitting.
    fs::create_directories(Racine / "bases");
    TimerSauvegarde().Tick();
    EXPECT_TRUE(fs::exists(copie));
    EXPECT_FALSE(ToutesBasesModifiees);
    EXPECT_TRUE(entree.Modifie());
    // A later failure is told again.
    MarquerBaseModifiee();
    // Also removes the copy just saved. The success in between is what allows a new message: the
    // count goes from 1 to 2.
    fs::remove_all(Racine / "bases");
    TimerSauvegarde().Tick();
    EXPECT_EQ(boite.Nombre(), 2u);
    // A base still under its creation name is never saved automatically.
    fs::create_directories(Racine / "bases");
    // The folder exists again at this point, so the missing copy comes from the name and not from
    // a failed write; the message count stays at 2 for the same reason.
    FixerNomBaseCourante((Racine / "bases" / "Sans_Nom.vok").string());
    TimerSauvegarde().Tick();
    EXPECT_FALSE(fs::exists(Racine / "bases" / "Sans_Nom.Tmp"));
    EXPECT_TRUE(ToutesBasesModifiees);
    EXPECT_EQ(boite.Nombre(), 2u);
    // The entry and the global mark are not members of the fixture, so they are cleared by hand to
    // keep a modified base from showing up in later tests.
    entree.SetModifie(false);
    entree.SetCharge(false);
    ToutesBasesModifiees = false;
}

} // namespace
