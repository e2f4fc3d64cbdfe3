#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "placement/solver/ContextePlacement.h"
#include "datafile/NetBase.h"
#include "datafile/Noyau.h"
#include "datafile/OuvertureBase.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Dictionnaire.h"
#include "placement/results/WinBoucl.h"
#include "placement/solver/WinOptio.h"
#include "placement/results/FichierResultats.h"
#include "placement/results/WinResul.h"
#include "placement/results/MultiCalcul.h"
#include "support/DossierTemporaire.h"
#include "support/EcoleCalcul.h"
#include "support/MessagesEnregistres.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_multi_calcul {

using namespace vok::test;
namespace fs = std::filesystem;

uint32_t LireU32(const std::string& s, size_t at)
{
    if (s.size() < at + 4)
        return 0xFFFFFFFF;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(uint8_t(s[at + size_t(i)])) << (8 * i);
    return v;
}

// The criteria's table put back as the start-up left it.
class CriteresMultiCalculTest : public EcoleCalcul {
protected:
    void SetUp() override
    {
        EcoleCalcul::SetUp();
        InitialiserMultiCalcul(ContextePlacement());
        ReglerCriteresStandard(ContextePlacement());
    }
    void TearDown() override
    {
        InitialiserMultiCalcul(ContextePlacement());
        InitialiserFichierResultats(ContextePlacement());
        ContextePlacement().CritereCoursImpairManuel = false;
        EcoleCalcul::TearDown();
    }
    static void Plage(int32_t k, int32_t debut, int32_t fin, int32_t pas)
    {
        TCritereMultiCalcul& c = CritereMultiCalcul(ContextePlacement(), k);
        c.Minimum = debut;
        c.Maximum = fin;
        c.Pas = pas;
    }
    MessagesEnregistres messages;
};

TEST_F(CriteresMultiCalculTest, TheTotalIsShownAndAllowedUpToFiveHundred)
{
    TTotalMultiCalcul t = TotalMultiCalcul(ContextePlacement());
    EXPECT_EQ(t.Texte, "72");
    EXPECT_TRUE(t.Valide);
    struct Cas {
        int32_t Debut, Fin, Pas; // criterion 3, with criteria 1 and 2 standing alone
        const char* Texte;
        bool Valide;
    };
    for (const Cas& c : {Cas{1, 500, 1, "500", true}, Cas{1, 501, 1, "501", false}, Cas{10, 9, 1, "0", false},
                         Cas{10, 0, 1, "????", false}}) {
        Plage(1, 30, 30, 50);
        Plage(2, 10, 10, 50);
        Plage(3, c.Debut, c.Fin, c.Pas);
        t = TotalMultiCalcul(ContextePlacement());
        EXPECT_EQ(t.Texte, c.Texte) << c.Fin;
        EXPECT_EQ(t.Valide, c.Valide) << c.Fin;
    }
    // The end below the start: the launch waits for valid bounds.
    EXPECT_FALSE(BornesCriteresValides(ContextePlacement()));
}

TEST_F(CriteresMultiCalculTest, EntriesPullTheOtherBoundAndRefuseAStepThatDoesNotMove)
{
    const TCritereMultiCalcul& c = CritereMultiCalcul(ContextePlacement(), 1); // 30 to 300 by 50
    EXPECT_TRUE(SaisirCritereMultiCalcul(ContextePlacement(), 1, 0, "400  "));
    EXPECT_EQ(c.Minimum, 400);
    EXPECT_EQ(c.Maximum, 400);
    EXPECT_TRUE(SaisirCritereMultiCalcul(ContextePlacement(), 1, 1, "20"));
    EXPECT_EQ(c.Minimum, 20);
    EXPECT_EQ(c.Maximum, 20);
    EXPECT_TRUE(CriteresMultiCalcul(ContextePlacement()).ParametresModifies);
    EXPECT_TRUE(CriteresMultiCalcul(ContextePlacement()).CriteresChanges);
    EXPECT_TRUE(ContextePlacement().CritereCoursImpairManuel);
    // Opening a base: the values go back to 0 unless a series runs, and the entries no longer count.
    CritereMultiCalcul(ContextePlacement(), 1).Valeur = 80;
    ContextePlacement().Calcul.MultiCalcul = true;
    RemettreMultiCalculALOuverture();
    EXPECT_EQ(c.Valeur, 80);
    ContextePlacement().Calcul.MultiCalcul = false;
    RemettreMultiCalculALOuverture();
    EXPECT_EQ(c.Valeur, 0);
    EXPECT_FALSE(CriteresMultiCalcul(ContextePlacement()).CriteresChanges);
    EXPECT_EQ(messages.Nombre(), 0u);
    for (const char* texte : {"0", "-5"}) {
        EXPECT_FALSE(SaisirCritereMultiCalcul(ContextePlacement(), 1, 2, texte));
        EXPECT_EQ(c.Pas, 50);
    }
    EXPECT_EQ(messages.Nombre(), 2u);
    EXPECT_TRUE(messages.Contient(TraduireCle("FicmcalcPasStrictementPositif")));
    for (const char* texte : {"", "1x", "abc"})
        EXPECT_FALSE(SaisirCritereMultiCalcul(ContextePlacement(), 1, 0, texte)) << texte;
    EXPECT_EQ(c.Minimum, 20);
    EXPECT_TRUE(SaisirCritereMultiCalcul(ContextePlacement(), 1, 2, "7"));
    EXPECT_EQ(c.Pas, 7);
}

TEST_F(CriteresMultiCalculTest, EachEntryRewritesTheBasesCopyOfTheRanges)
{
    InfosBase().ReservePlacement.fill(0xEE);
    ASSERT_TRUE(SaisirCritereMultiCalcul(ContextePlacement(), 2, 1, "-560"));
    // Bytes laid out by hand: start, end and step of criteria 1 to 9, little-endian.
    std::array<uint8_t, 108> attendu{};
    const auto poser = [&attendu](size_t i, int32_t v) {
        for (size_t b = 0; b < 4; ++b)
            attendu[4 * i + b] = uint8_t(uint32_t(v) >> (8 * b));
    };
    for (int32_t k = 1; k <= 9; ++k) {
        const TCritereMultiCalcul& c = CritereMultiCalcul(ContextePlacement(), k);
        poser(size_t(3 * (k - 1)), c.Minimum);
        poser(size_t(3 * (k - 1) + 1), c.Maximum);
        poser(size_t(3 * (k - 1) + 2), c.Pas);
    }
    EXPECT_EQ(InfosBase().ReservePlacement, attendu);
    // Criterion 2 (10 to 560 by 50): its end at bytes 16-19, its start pulled down at bytes 12-15.
    EXPECT_EQ(LireU32(std::string(InfosBase().ReservePlacement.begin(), InfosBase().ReservePlacement.end()), 16),
              uint32_t(-560));
    EXPECT_EQ(LireU32(std::string(InfosBase().ReservePlacement.begin(), InfosBase().ReservePlacement.end()), 12),
              uint32_t(-560));
    EXPECT_EQ(attendu[20], 50);
    // A refused entry leaves the copy alone.
    InfosBase().ReservePlacement.fill(0xEE);
    EXPECT_FALSE(SaisirCritereMultiCalcul(ContextePlacement(), 3, 2, "0"));
    EXPECT_EQ(InfosBase().ReservePlacement[0], 0xEE);
}

TEST_F(CriteresMultiCalculTest, TheRemainingTimeIsScaledByMulDiv)
{
    // 30 minutes for the first of three: an hour left; 10 minutes for two of three: 5 minutes.
    EXPECT_EQ(TexteTempsRestant(30 * 60000, 1, 3), "1h00mn");
    EXPECT_EQ(TexteTempsRestant(10 * 60000, 2, 3), "05mn");
    EXPECT_EQ(TexteTempsRestant(25 * 60000, 1, 6), "2h05mn");
    // 59.999 s left rounds to 6,000 hundredths: one minute.
    EXPECT_EQ(TexteTempsRestant(119999, 2, 3), "01mn");
    EXPECT_EQ(TexteTempsRestant(59000, 1, 2), "");
    EXPECT_EQ(TexteTempsRestant(60000, 3, 3), "");
}

TEST_F(CriteresMultiCalculTest, RunningARowAgainSetsEveryWeightItWasComputedWith)
{
    TValeursResultat v{};
    const int32_t criteres[9] = {80, 110, 10, 200, 50, 15, 30, 20, 70};
    for (size_t k = 0; k < 9; ++k)
        v[IndexPremierCritere + k] = criteres[k];
    auto& poids = InfosBase().CriteresPlacement;
    poids = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0};
    AppliquerCriteresResultat(v);
    EXPECT_EQ(poids, (std::array<int32_t, 11>{PoidsCriteresParDefaut[0], 80, -110, -10, -200, 50, 15, 30, -20,
                                              -70, 0}));
}

// A series on the school: three runs (criterion 1 at 30, 80, 130), the file in a folder of the test.
class SerieMultiCalcul : public CriteresMultiCalculTest {
protected:
    void SetUp() override
    {
        CriteresMultiCalculTest::SetUp();
        Plage(1, 30, 130, 50);
        Plage(2, 10, 10, 50);
        // What the series shows runs through the window (interface layer): tested with placement/ui.
        Installer(ToutesBasesModifiees, false);
    }
    // The school's changes count as saved.
    void Enregistree() const
    {
        EntreeFichierBase(NumeroBaseCourante).SetModifie(false);
        ToutesBasesModifiees = false;
    }
    std::string Image() const
    {
        const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(false);
        return std::string(image.begin(), image.end());
    }
    TFichier& Entree() const { return EntreeFichierBase(NumeroBaseCourante); }

    DossierTemporaire dossier{"vok-mcalc"};
};

TEST_F(SerieMultiCalcul, ASeriesRecordsEveryRunAndPutsTheBaseBack)
{
    // Courses to place, so that each run moves the base.
    for (uint32_t cours : {c1, c2, c4, c9})
        Modifier(cours, [](TCours& c) {
            c.Etat = EtatCours::NonPlace;
            c.Place = NONPLACE();
        });
    InfosBase().CriteresPlacement[0] = 12;
    InfosBase().CriteresPlacement[10] = 0;
    const auto poids = InfosBase().CriteresPlacement;
    for (bool modifiee : {false, true}) {
        SCOPED_TRACE(modifiee);
        Enregistree();
        Entree().SetModifie(modifiee);
        messages.Effacer();
        // The second series replaces the first one's file, and the base is not saved when asked.
        if (modifiee)
            messages.Repondre({ResultatMessage::Oui, ResultatMessage::Non});
        const std::string avant = Image();
        const TBilanMultiCalcul bilan = LancerMultiCalcul(ContextePlacement(), dossier.Chemin(), "serie", 3);
        EXPECT_TRUE(bilan.Lancee);
        EXPECT_FALSE(bilan.Interrompue);
        EXPECT_EQ(bilan.Ecrits, 3u);
        EXPECT_EQ(Image(), avant);
        EXPECT_EQ(InfosBase().CriteresPlacement, poids);
        EXPECT_EQ(Entree().Modifie(), modifiee);
        EXPECT_FALSE(ContextePlacement().Calcul.MultiCalcul);
        EXPECT_TRUE(messages.Contient(TraduireCle("WinBouclCalcultermine")));
        EXPECT_EQ(messages.Contient(TraduireCle("WinFichier/EnregistrerModifs")), modifiee);
    }
    // The file: written by the series, three records of the three values of criterion 1, the measures
    // of the timetable each run made.
    FichierResultatsCourant(ContextePlacement()) = {dossier / "serie.RES", true, false};
    ASSERT_EQ(LireFichierResultats(ContextePlacement(), dossier / "serie.RES"), LectureResultats::Lue);
    const std::string octets = LireFichier(dossier / "serie.RES");
    EXPECT_EQ(LireU32(octets, 16), 3u);
    EXPECT_EQ(octets[66], 1); // origin: the series
    EXPECT_EQ(LireU32(octets, 324), 30u);
    EXPECT_EQ(LireU32(octets, 328), 130u);
    ASSERT_EQ(TableResultats(ContextePlacement()).Nombre(), 3u);
    std::vector<int32_t> valeurs;
    for (const TResultatCalcul& r : TableResultats(ContextePlacement()).Lignes()) {
        valeurs.push_back(r.Valeurs[IndexPremierCritere]);
        EXPECT_EQ(r.Valeurs[0], r.Valeurs[1] + r.Valeurs[2]);
        EXPECT_EQ(r.Valeurs[IndexPremierCritere + 1], 10);
    }
    std::sort(valeurs.begin(), valeurs.end());
    EXPECT_EQ(valeurs, (std::vector<int32_t>{30, 80, 130}));
    // The first series' file was kept under ".OLD" when the second one replaced it.
    EXPECT_TRUE(fs::exists(dossier / "serie.OLD"));
}

TEST_F(SerieMultiCalcul, AStopInTheThirdRunLeavesTwoRecordsAndTheirCount)
{
    Modifier(c1, [](TCours& c) {
        c.Etat = EtatCours::NonPlace;
        c.Place = NONPLACE();
    });
    // The user stops while the third run pumps its messages, and confirms.
    Installer(CrochetsDeLaPompeMessages().Pompe, [] {
        if (EtatMultiCalcul(ContextePlacement()).Compteur == 3)
            ContextePlacement().Calcul.DemandeArretCalcul = true;
    });
    messages.ReponseParDefaut = ResultatMessage::Oui;
    Enregistree();
    const std::string avant = Image();
    const TBilanMultiCalcul bilan = LancerMultiCalcul(ContextePlacement(), dossier.Chemin(), "arret.res", 3);
    EXPECT_TRUE(bilan.Lancee);
    EXPECT_TRUE(bilan.Interrompue);
    EXPECT_EQ(bilan.Ecrits, 2u);
    EXPECT_FALSE(messages.Contient(TraduireCle("WinBouclCalcultermine")));
    EXPECT_EQ(Image(), avant);
    const std::string octets = LireFichier(dossier / "arret.res");
    EXPECT_EQ(LireU32(octets, 16), 2u);
    EXPECT_EQ(octets.size(), 432u + 2 * 88);
}

TEST_F(SerieMultiCalcul, AnErrorDuringARunStillPutsTheBaseBack)
{
    Modifier(c1, [](TCours& c) {
        c.Etat = EtatCours::NonPlace;
        c.Place = NONPLACE();
    });
    Installer(CrochetsDeLaPompeMessages().Pompe, [] {
        if (EtatMultiCalcul(ContextePlacement()).Compteur == 2)
            throw std::runtime_error("panne");
    });
    Enregistree();
    const std::string avant = Image();
    EXPECT_THROW(LancerMultiCalcul(ContextePlacement(), dossier.Chemin(), "panne", 3), std::runtime_error);
    EXPECT_EQ(Image(), avant);
    EXPECT_FALSE(ContextePlacement().Calcul.MultiCalcul);
    EXPECT_FALSE(Entree().Modifie());
}

TEST_F(SerieMultiCalcul, RefusalsAndFailuresRunNothing)
{
    Enregistree();
    const std::string avant = Image();
    // A name that leaves the folder.
    for (const char* nom : {"../x", "..", "a:b"}) {
        messages.Effacer();
        EXPECT_FALSE(LancerMultiCalcul(ContextePlacement(), dossier.Chemin(), nom, 3).Lancee) << nom;
        EXPECT_TRUE(messages.Contient(TraduireCle("FicMCalcPasCeCaractere"))) << nom;
    }
    // An existing file the user keeps.
    EcrireFichier(dossier / "garde.RES", "ancien");
    messages.Repondre({ResultatMessage::Non});
    EXPECT_FALSE(LancerMultiCalcul(ContextePlacement(), dossier.Chemin(), "garde", 3).Lancee);
    EXPECT_EQ(LireFichier(dossier / "garde.RES"), "ancien");
    // A modified base whose save the user cancels.
    Entree().SetModifie(true);
    messages.Repondre({ResultatMessage::Annuler});
    EXPECT_FALSE(LancerMultiCalcul(ContextePlacement(), dossier.Chemin(), "annule", 3).Lancee);
    EXPECT_FALSE(fs::exists(dossier / "annule.RES"));
    Entree().SetModifie(false);
    // A folder that does not exist: told before any run.
    messages.Effacer();
    EXPECT_FALSE(LancerMultiCalcul(ContextePlacement(), dossier / "absent", "x", 3).Lancee);
    EXPECT_TRUE(messages.Contient(TraduireCle("WinResulEcritureDeLaBase")));
    EXPECT_FALSE(fs::exists(dossier / "absent"));
    EXPECT_FALSE(ContextePlacement().Calcul.MultiCalcul);
    EXPECT_EQ(Image(), avant);
}

} // namespace test_multi_calcul
