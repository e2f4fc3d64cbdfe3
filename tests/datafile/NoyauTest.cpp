/*
 * Checks the list container, the handling of a base's companion and settings files, the file
 * streams, the message pump and the single-instance test against real files in temporary folders.
 * The file tests share a fixture that replaces the settings routines and the warning box by
 * lambdas, which log their calls in vectors the tests compare. Much of the code under test keeps
 * process-wide state: the current base name, the stream error flags, the wait delay, the hooks.
 * The fixture or the test itself therefore puts back what it changes, so that a later test starts
 * from known values.
 */
#include "datafile/FichiersBase.h"
#include "datafile/Noyau.h"
#include "framework/base/Crochets.h"
#include "framework/containers/VokList.h"
#include "framework/base/Dictionnaire.h"

#include "framework/codes/DataChange.h"
#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {

TEST(VokList, GrowsByFourThenSixteenThenAQuarter)
{
    TVokList liste;
    std::vector<int32_t> capacites;
    TObject objet;
    // A new capacity is noted when an addition changes it. From 0 the list grows by 4 up to 12,
    // then by 16 up to 76, then by a quarter: 76 + 19 = 95. The 77th addition causes that last
    // step, and 95 additions fill it exactly without starting another.
    for (int i = 0; i < 95; ++i) {
        liste.Ajouter(&objet);
        if (capacites.empty() || capacites.back() != liste.Capacite())
            capacites.push_back(liste.Capacite());
    }
    EXPECT_EQ(capacites, (std::vector<int32_t>{4, 8, 12, 28, 44, 60, 76, 95}));
    EXPECT_EQ(liste.Nombre(), 95);
}

TEST(VokList, IndexesAreCheckedWithTheSystemsMessages)
{
    TVokList liste;
    TObject a, b;
    liste.Ajouter(&a);
    liste.Ajouter(nullptr);
    liste.Ajouter(&b);
    // Indexes start at 1, and a null entry counts as an element: it holds position 2 and can be
    // searched for.
    EXPECT_EQ(liste.Elements(3), &b);
    EXPECT_EQ(liste.Position(&b), 3);
    EXPECT_EQ(liste.Position(nullptr), 2);
    struct Cas {
        std::function<void()> appel;
        const char* message;
    };
    // With three entries held, 0 and 4 are the nearest indexes outside the range. A capacity of 2
    // is refused because it would not hold the three entries; 134217728, which is 2 to the 27th,
    // is refused as too large.
    const Cas cas[] = {
        {[&] { liste.Elements(0); }, "Indice de liste hors limites (0)"},
        {[&] { liste.Elements(4); }, "Indice de liste hors limites (4)"},
        {[&] { liste.Supprimer(-1); }, "Indice de liste hors limites (-1)"},
        {[&] { liste.FixerCapacite(2); }, "Capacité de liste hors limites (2)"},
        {[&] { liste.FixerCapacite(134217728); }, "Capacité de liste hors limites (134217728)"},
        {[&] { liste.FixerNombre(-1); }, "Compte de liste hors limites (-1)"},
    };
    for (const Cas& c : cas) {
        try {
            c.appel();
            ADD_FAILURE() << c.message;
        } catch (const EListError& e) {
            // Another exception type is not caught here and would fail the test, so both the type
            // and the exact text are held.
            EXPECT_EQ(e.Message, c.message);
        }
    }
    // The refused calls left the list as it was. Compacting then drops the null entry and keeps
    // the order: a, null, b becomes a, b.
    EXPECT_EQ(liste.Nombre(), 3);
    liste.Compacter();
    EXPECT_EQ(liste.Nombre(), 2);
    EXPECT_EQ(liste.Elements(2), &b);
    liste.Supprimer(1);
    EXPECT_EQ(liste.Elements(1), &b);
    // Raising the count pads the list with nulls, so b is followed by four empty entries, which
    // the next compaction takes away again.
    liste.FixerNombre(5);
    EXPECT_EQ(liste.Elements(5), nullptr);
    liste.Compacter();
    EXPECT_EQ(liste.Nombre(), 1);

    // A list of nothing but nulls compacts to zero entries; emptying it also gives back its
    // capacity.
    TVokList vides;
    vides.FixerNombre(7);
    vides.Compacter();
    EXPECT_EQ(vides.Nombre(), 0);
    vides.Vider();
    EXPECT_EQ(vides.Capacite(), 0);
}

class FichiersDeBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = (dossier / "College.Vok").string();
        FixerNomBaseCourante(base);
        IgnorerConfigurationBase = false;
        DelaiAttenteFluxMs = 5000;
    }
    void TearDown() override
    {
        FixerNomBaseCourante("");
        IgnorerConfigurationBase = false;
        DelaiAttenteFluxMs = 5000;
    }

    void Creer(const std::string& nom, const std::string& contenu = "x")
    {
        // The temporary stream is closed at the end of the statement, so the bytes are on disk
        // when the next call opens the file.
        std::ofstream(dossier / nom, std::ios::binary) << contenu;
    }
    bool Existe(const std::string& nom) const { return fs::exists(dossier / nom); }
    std::string Contenu(const std::string& nom) const
    {
        // A missing file gives an empty string here, the same as an empty one; Existe tells them
        // apart.
        std::ifstream f(dossier / nom, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

    vok::test::DossierTemporaire dossier{"vok-noyau"};
    std::string base;
    // The hooks below write into these members through the captured this. They are declared first
    // so that they are built before the hooks and destroyed after them.
    std::vector<std::string> journal;
    std::vector<std::string> avertissements;
    std::string lu;
    std::string aEcrire = "REGLAGES";
    bool ecritureEchoue = false;
    bool ecritureIncomplete = false;
    // The settings file's routines and the kernel's warnings are the test's while it lives.
    TInstallationCrochet<RoutinesConfigurationBase> configuration{CrochetsDesFichiersBase().Configuration, {
        [this](TStream* f) {
            journal.push_back("lire");
            std::string s(static_cast<size_t>(f->Size()), '\0');
            f->ReadBuffer(s.data(), static_cast<int32_t>(s.size()));
            // The text is kept even when the answer is false, which is how this reader reports a
            // damaged file.
            lu = s;
            return lu != "ABIME";
        },
        [this](TStream* f) {
            journal.push_back("ecrire");
            // Saving can fail in two ways: by an exception before any byte is written, or by a
            // false answer after the bytes have gone out.
            if (ecritureEchoue)
                throw std::runtime_error("disque plein");
            f->WriteBuffer(aEcrire.data(), static_cast<int32_t>(aEcrire.size()));
            return !ecritureIncomplete;
        },
        [this](TStream* f) { journal.push_back(f == nullptr ? "defauts" : "defauts avec flux"); },
    }};
    // The program's box belongs to the interface, which this program does not hold.
    TInstallationCrochet<TAvertissementNoyau> avertissement{
        CrochetsDesFichiersBase().Avertir, [this](const std::string& texte) { avertissements.push_back(texte); }};
};

TEST_F(FichiersDeBase, CompanionsGoWithTheBaseButNotTheUsersFiles)
{
    // Extensions come in both cases. Sharing the base's name is not enough to be deleted, as
    // College.xy and College.doc show, and Lycee.sem belongs to another base.
    for (const char* nom : {"College.sem", "College.CFG", "College.tmp", "College.BAK", "College.xy",
                            "College.doc", "Lycee.sem", "College.Vok", "College.USR", "College.CMP"})
        Creer(nom);
    EXPECT_TRUE(SupprimerFichiersBase(base));
    for (const char* nom : {"College.sem", "College.CFG", "College.tmp", "College.BAK", "College.Vok",
                            "College.USR", "College.CMP"})
        EXPECT_FALSE(Existe(nom)) << nom;
    for (const char* nom : {"College.xy", "College.doc", "Lycee.sem"})
        EXPECT_TRUE(Existe(nom)) << nom;
    EXPECT_EQ(NomBaseCourante(), base);
}

TEST_F(FichiersDeBase, AReadOnlyFileStopsTheDeletion)
{
    for (const char* nom : {"College.Vok", "College.USR", "College.CMP", "College.CMF", "College.sem"})
        Creer(nom);
    // On POSIX systems the folder's permissions decide whether a file can be removed, so the
    // refusal has to come from a look at the file itself. The base file is already gone by then,
    // and what follows College.USR is left in place.
    fs::permissions(dossier / "College.USR", fs::perms::owner_read);
    EXPECT_FALSE(SupprimerFichiersBase(base));
    EXPECT_FALSE(Existe("College.Vok"));
    for (const char* nom : {"College.USR", "College.CMP", "College.CMF", "College.sem"})
        EXPECT_TRUE(Existe(nom)) << nom;
}

TEST_F(FichiersDeBase, CopyReplacesOnlyWhenAsked)
{
    Creer("a", "premier");
    Creer("b", "second");
    EXPECT_FALSE(CopierFichier((dossier / "a").string(), (dossier / "b").string(), 0));
    EXPECT_EQ(Contenu("b"), "second");
    EXPECT_TRUE(CopierFichier((dossier / "a").string(), (dossier / "b").string(), 1));
    EXPECT_EQ(Contenu("b"), "premier");
    EXPECT_TRUE(CopierFichier((dossier / "a").string(), (dossier / "c").string(), 0));
}

TEST_F(FichiersDeBase, SettingsFileIsReadOrReplacedByDefaults)
{
    LireConfigurationBase();
    Creer("College.CFG", "ANCIENS");
    EXPECT_TRUE(LireConfigurationBase());
    EXPECT_EQ(lu, "ANCIENS");
    IgnorerConfigurationBase = true;
    LireConfigurationBase();
    // One entry for each call: no file yet, a file that is read, then a file that is present but
    // passed over because of the flag.
    EXPECT_EQ(journal, (std::vector<std::string>{"defauts", "lire", "defauts"}));
    EXPECT_TRUE(avertissements.empty());
}

TEST_F(FichiersDeBase, SettingsHeldElsewhereGiveDefaultsAfterABoundedWait)
{
    Creer("College.CFG", "ANCIENS");
    TFluxFichier autrePoste;
    // This second handle plays the other station: while it is open for writing, the settings
    // cannot be opened for reading.
    OuvrirFlux(NomConfigurationBase(), ModeEcritureConfiguration(), 0, autrePoste);
    ASSERT_FALSE(ErreurOuvertureFlux());
    // The wait is really spent, so it is cut from 5000 ms to keep the test short.
    DelaiAttenteFluxMs = 150;
    EXPECT_FALSE(LireConfigurationBase());
    EXPECT_EQ(journal, (std::vector<std::string>{"defauts"}));
    ASSERT_EQ(avertissements.size(), 1u);
    EXPECT_EQ(avertissements[0], TraduireCle("ConfigurationBaseIndisponible"));
    // The defaults of this session are not written over the other station's settings.
    EcrireConfigurationBase();
    EXPECT_EQ(Contenu("College.CFG"), "ANCIENS");
    FermerFlux(autrePoste);
    // A successful read lifts the ban on saving that the failed one had set, so the next save
    // reaches the file.
    EXPECT_TRUE(LireConfigurationBase());
    EXPECT_EQ(lu, "ANCIENS");
    EcrireConfigurationBase();
    EXPECT_EQ(Contenu("College.CFG"), "REGLAGES");
}

// The reader of the preferences stands in for the unit above the kernel: a file it finds damaged is set
// aside before the next saving writes the defaults.
TEST_F(FichiersDeBase, ADamagedSettingsFileIsSetAside)
{
    Creer("College.CFG", "ABIME");
    // Damage still counts as a completed read, unlike a file that is held elsewhere, so the next
    // save is allowed.
    EXPECT_TRUE(LireConfigurationBase());
    ASSERT_EQ(avertissements.size(), 1u);
    EXPECT_NE(avertissements[0].find(NomConfigurationBase() + ".abime"), std::string::npos) << avertissements[0];
    EXPECT_FALSE(Existe("College.CFG"));
    EcrireConfigurationBase();
    EXPECT_EQ(Contenu("College.CFG.abime"), "ABIME");
    EXPECT_EQ(Contenu("College.CFG"), "REGLAGES");
}

TEST_F(FichiersDeBase, SettingsAreWrittenWholeOrNotAtAll)
{
    Creer("College.CFG", "ANCIENS");
    EcrireConfigurationBase();
    EXPECT_EQ(Contenu("College.CFG"), "REGLAGES");
    ecritureEchoue = true;
    aEcrire = "NOUVEAUX";
    EXPECT_THROW(EcrireConfigurationBase(), std::runtime_error);
    EXPECT_EQ(Contenu("College.CFG"), "REGLAGES");
    // One entry in the folder, the settings file itself: the failed save left no partial file
    // beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier.Chemin()), fs::directory_iterator()), 1);
    // Settings written only in part do not replace the whole file.
    ecritureEchoue = false;
    ecritureIncomplete = true;
    // A false answer raises no exception; the eight bytes of NOUVEAUX were written, yet the old
    // settings remain.
    EcrireConfigurationBase();
    EXPECT_EQ(Contenu("College.CFG"), "REGLAGES");
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier.Chemin()), fs::directory_iterator()), 1);
    ecritureIncomplete = false;

    // Discarded settings are not kept, but the base's lock stays.
    ecritureEchoue = false;
    Creer("College.sem", "POSTE");
    IgnorerConfigurationBase = true;
    EcrireConfigurationBase();
    EXPECT_FALSE(Existe("College.CFG"));
    EXPECT_TRUE(Existe("College.sem"));
}

TEST_F(FichiersDeBase, StreamsTellFailedOpeningsAndShortBlocks)
{
    TFluxFichier flux;
    OuvrirFlux((dossier / "absent").string(), ModeFichier::Lecture, 4, flux);
    // The error state is not tied to a stream, since the call takes none, so it must be read
    // before the next opening or closing.
    EXPECT_TRUE(ErreurOuvertureFlux());
    EXPECT_EQ(flux.Flux, nullptr);
    CreerFlux((dossier / "bloc").string(), ModeFichier::LectureEcriture, 4, flux);
    ASSERT_FALSE(ErreurOuvertureFlux());
    flux.Flux->WriteBuffer("abcdef", 6);
    // Writing left the position at 6. From the start, blocks of 4 give abcd, then just ef, and
    // that short block is reported as a transfer error.
    flux.Flux->SetPosition(0);
    char tampon[4];
    LireBloc(flux, tampon);
    EXPECT_FALSE(ErreurTransfertFlux());
    LireBloc(flux, tampon);
    EXPECT_TRUE(ErreurTransfertFlux());
    // Held for writing here: an exclusive opening elsewhere fails at once.
    TFluxFichier autre;
    OuvrirFlux((dossier / "bloc").string(), ModeEcritureConfiguration(), 4, autre);
    EXPECT_TRUE(ErreurOuvertureFlux());
    FermerFlux(flux);
    // Closing clears the opening error left by the refused attempt.
    EXPECT_FALSE(ErreurOuvertureFlux());
    OuvrirFluxAttendre((dossier / "bloc").string(), ModeEcritureConfiguration(), 4, autre, true);
    EXPECT_FALSE(ErreurOuvertureFlux());
    FermerFlux(autre);
}

TEST(Noyau, SectionHooksAndMessagePump)
{
    using Debut = void (*)(bool, bool);
    using Fin = void (*)(bool);
    // target gives a pointer only if the stored callable is exactly a plain function of that type;
    // a lambda around the same function would give null.
    const Debut* debut = CrochetsDesModifications().DebutSectionReseau.target<Debut>();
    const Fin* fin = CrochetsDesModifications().FinSectionReseau.target<Fin>();
    ASSERT_TRUE(debut != nullptr && fin != nullptr);
    EXPECT_EQ(*debut, &DebutSectionReseau);
    EXPECT_EQ(*fin, &FinSectionReseau);
    std::vector<std::string> ordre;
    TraiterMessagesAttente(); // nothing installed: nothing happens
    CrochetsDeLaPompeMessages() = CrochetsPompeMessages({[&] { ordre.push_back("avant"); }, [&] { ordre.push_back("pompe"); },
                                [&] { ordre.push_back("apres"); }, nullptr});
    TraiterMessagesAttente();
    // The hooks hold ordre by reference and must be removed before it goes out of scope.
    CrochetsDeLaPompeMessages() = {};
    EXPECT_EQ(ordre, (std::vector<std::string>{"avant", "pompe", "apres"}));
}

TEST(Noyau, OneInstanceAtATime)
{
    vok::test::DossierTemporaire dossier("vok-instance");
    const std::string modele = dossier.Chemin().string();
    const char* ancien = std::getenv("XDG_RUNTIME_DIR");
    // The value is copied because setenv may invalidate the pointer from getenv; later the pointer
    // serves just to tell whether the variable existed.
    std::string sauve = ancien != nullptr ? ancien : "";
    // The lock files go under this folder, so a copy of the program already running does not
    // affect the answers.
    setenv("XDG_RUNTIME_DIR", modele.c_str(), 1);
    std::vector<std::string> activations;
    CrochetsDeLaPompeMessages().ActivationPremiereInstance = (
        [&](const std::string& classe, const std::string& titre) { activations.push_back(classe + "|" + titre); });

    EXPECT_EQ(NomInstanceProgramme(), "VOK2007fr");
    EXPECT_FALSE(InstanceDejaLancee("VOK2007fr"));
    // The first call took the lock for this name, so the second finds it held and asks the first
    // instance to come forward. Another name has its own lock.
    EXPECT_TRUE(InstanceDejaLancee("VOK2007fr"));
    EXPECT_FALSE(InstanceDejaLancee("VOK2007en"));
    // Joined as it stands to the folder, this name would climb two levels, which is where the
    // check below looks for evasion.lock.
    EXPECT_FALSE(InstanceDejaLancee("../../evasion"));
    EXPECT_TRUE(fs::exists(fs::path(modele) / "VOK2007fr.lock"));
    EXPECT_FALSE(fs::exists(fs::path(modele).parent_path().parent_path() / "evasion.lock"));
    ASSERT_EQ(activations.size(), 1u);
    // The first 13 characters are the class name and the separator; the title after them is left
    // free.
    EXPECT_EQ(activations[0].substr(0, 13), "TApplication|");

    CrochetsDeLaPompeMessages().ActivationPremiereInstance = nullptr;
    if (ancien != nullptr)
        setenv("XDG_RUNTIME_DIR", sauve.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
}

} // namespace
