#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/EtapesChargement.h"
#include "datafile/FichiersBase.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTranslation.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/Quinzaines.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RessourcesAnciennes.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"
#include "settings/Trajets.h"
#include "support/BaseDeTest.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using vok::test::DossierTemporaire;
using vok::test::GardeEmplacementBase;
using vok::test::MessagesEnregistres;

// A base created or opened as the program does it, with nothing installed but the answers of the user.
class DemarrageTest : public ::testing::Test {
protected:
    DossierTemporaire dossier{"vok_demarrage"};
    MessagesEnregistres messages;
    std::vector<std::string> fichiersChoisis;

    TInstallationCrochet<std::function<std::optional<std::string>(const TDemandeFichier&)>> choix{
        CrochetsOuverture().ChoisirFichierEnregistrement, [this](const TDemandeFichier&) -> std::optional<std::string> {
            if (fichiersChoisis.empty())
                return std::nullopt;
            std::string r = fichiersChoisis.front();
            fichiersChoisis.erase(fichiersChoisis.begin());
            return r;
        }};
    TInstallationCrochet<std::function<bool(const std::string&)>> amovible{CrochetsOuverture().LecteurAmovible,
                                                                           [](const std::string&) { return false; }};
    GardeEmplacementBase principale{0};

    void TearDown() override
    {
        FermerBase();
        LibererVerrou(NomBaseCourante());
        FixerNomBaseCourante("");
    }

    std::string Chemin(const std::string& nom) const { return dossier.Fichier(nom); }
};

// Days since 1899-12-30, a Saturday: the remainder by 7 gives Monday as 2, Wednesday as 4.
int JourDeSemaine(double date)
{
    return int(std::fmod(date, 7.0));
}

TEST_F(DemarrageTest, NewBaseHasItsYearFortnightsAndHalfBoardValues)
{
    fichiersChoisis = {Chemin("neuve")};
    ASSERT_TRUE(NouvelleBase(RecreerToutesLesTables));
    const TypeInfosBase& r = InfosBase();
    EXPECT_NE(r.DateDebutAnnee, 0);
    EXPECT_EQ(JourDeSemaine(r.DateDebutAnnee), 2) << "l'année commence un lundi";
    EXPECT_EQ(r.DateFinAnnee - r.DateDebutAnnee, 363);
    EXPECT_EQ(r.OptionAnnee, 1);
    EXPECT_EQ(r.CouleursQuinzaines[0], CouleurQ1ParDefaut);
    EXPECT_EQ(r.CouleursQuinzaines[1], CouleurQ2ParDefaut);
    EXPECT_FALSE(r.SemainesQ1.EstVide());
    EXPECT_FALSE(r.SemainesQ2.EstVide());
    EXPECT_TRUE((r.SemainesQ1 & r.SemainesQ2).EstVide());
    for (int jour = 1; jour <= 7; ++jour)
        EXPECT_EQ(r.JoursDemiPension[size_t(jour - 1)], jour <= r.NombreJours) << jour;
    EXPECT_FALSE(r.RecreationMatin);
    EXPECT_EQ(r.PlaceRecreationMatin, 255);
}

TEST_F(DemarrageTest, OpeningAlignsTheYearOnItsFirstDayAndCapsItsLength)
{
    const std::string chemin = Chemin("decalee.vok");
    {
        GardeEmplacementBase autre(5);
        RecreerToutesLesTables();
        InitialiserInfosBase(5);
        InitialiserToutesLesTables();
        InfosBase().DateDebutAnnee = 45000; // a Wednesday
        InfosBase().DateFinAnnee = 45400;
        FixerNomBaseCourante(chemin);
        ASSERT_TRUE(EnregistrerBaseCourante());
        FixerNomBaseCourante("");
    }
    ASSERT_TRUE(OuvrirBase(chemin, false)) << ::testing::PrintToString(messages.Textes());
    EXPECT_EQ(InfosBase().DateDebutAnnee, 44998); // the Monday before
    EXPECT_EQ(InfosBase().DateFinAnnee - InfosBase().DateDebutAnnee, 363);
}

// Partitions of a class come back with the base: the start-up tells them the classes.
TEST_F(DemarrageTest, APartitionOfAClassIsSavedAndReadBack)
{
    const std::string chemin = Chemin("partitions.vok");
    {
        GardeEmplacementBase autre(5);
        RecreerToutesLesTables();
        InitialiserInfosBase(5);
        InitialiserToutesLesTables();
        ASSERT_TRUE(CreerClasse("6A"));
        ASSERT_TRUE(ChercherClasseDeNom("6A"));
        ASSERT_TRUE(CreerPartition("Groupes", XiNumeroCourant(cadre::Handle(TableClasse)), GenreGeneration::Manuelle));
        FixerNomBaseCourante(chemin);
        ASSERT_TRUE(EnregistrerBaseCourante());
        FixerNomBaseCourante("");
    }
    ASSERT_TRUE(OuvrirBase(chemin, false)) << ::testing::PrintToString(messages.Textes());
    EXPECT_EQ(NombreDePartitions(), 1u);
}

// Once the kernel has completed and converted a base it opens, the substitutes left without any resource
// go and the courses' derived states are computed again.
TEST_F(DemarrageTest, AnOpenedBaseLosesItsSubstitutesWithoutResource)
{
    const std::string chemin = Chemin("substituts.vok");
    uint32_t seul = 0, avecProfesseur = 0, normal = 0;
    {
        GardeEmplacementBase autre(5);
        RecreerToutesLesTables();
        InitialiserInfosBase(5);
        InitialiserToutesLesTables();
        ASSERT_TRUE(CreerProfesseur("MARTIN", ""));
        const uint32_t professeur = XiNumeroCourant(cadre::Handle(TableProfesseur));
        auto cours = [](uint8_t statut) {
            TCours c{};
            InitialiserCours(c);
            EXPECT_TRUE(CreerCours(statut, MatiereSansNom(), c.Ponderation));
            TCours* t = TableCoursCourante();
            t->Duree = 2;
            t->Place = 3;
            t->Etat = EtatCours::Pose;
            t->DomaineCours = TypeDomaineHebdomadaire::DeA(1, 10);
            // As every placed course, and a substitute's potential weeks are its weeks.
            t->DomainePotentiel = t->DomaineCours;
            EXPECT_TRUE(XiModifier(t));
            return IdentCours(CoursCourant());
        };
        seul = cours(StatutCours::Remplacement);
        avecProfesseur = cours(StatutCours::Permanence);
        ASSERT_TRUE(AjouterRessourceAuCours(CoursDIdent(avecProfesseur), professeur, GenreRessource::Professeur,
                                            TypeDomaineHebdomadaire::DeA(1, 10)));
        normal = cours(StatutCours::Enseignement);
        FixerNomBaseCourante(chemin);
        ASSERT_TRUE(EnregistrerBaseCourante());
        FixerNomBaseCourante("");
    }
    ASSERT_TRUE(OuvrirBase(chemin, false)) << ::testing::PrintToString(messages.Textes());
    EXPECT_EQ(CoursDIdent(seul), 0u);
    EXPECT_NE(CoursDIdent(avecProfesseur), 0u);
    EXPECT_NE(CoursDIdent(normal), 0u);
}

// An old-format file of version 9.0, as that version laid it out: little-endian words, fixed records.
class FichierAncien {
public:
    std::vector<uint8_t> Octets;

    void Mot(uint16_t v) { Poser(2, [&](uint8_t* p) { octets::PutU16(p, v); }); }
    void Long(uint32_t v) { Poser(4, [&](uint8_t* p) { octets::PutU32(p, v); }); }
    // A record of `taille` zero bytes whose fields are then set by `remplir` at their offsets.
    template <class F>
    void Poser(size_t taille, F remplir)
    {
        const size_t debut = Octets.size();
        Octets.resize(debut + taille, 0);
        remplir(Octets.data() + debut);
    }
    static void Texte(uint8_t* p, const char* texte)
    {
        p[0] = uint8_t(std::strlen(texte));
        std::memcpy(p + 1, texte, p[0]);
    }
    static void Semaines(uint8_t* p, int32_t de, int32_t a)
    {
        std::memcpy(p, TypeDomaineHebdomadaire::DeA(de, a).Octets, 7);
    }
};

TEST_F(DemarrageTest, OldFormatBaseLoadsItsAlternationsPeriodsTheirLinksSitesAndTravels)
{
    FichierAncien f;
    f.Mot(0xFFFF);
    f.Mot(9); // major version
    // The 64-byte old header: minor, release and build, then settings this base leaves at 0.
    f.Poser(64, [](uint8_t*) {});
    // The 81 record counts of a 9.0 base: sites (slot 3), travels (4), alternations (7), periods (8),
    // the alternation-period-calendar links (10).
    f.Poser(324, [](uint8_t* p) {
        octets::PutU32(p + 4 * 3, 2);
        octets::PutU32(p + 4 * 4, 1);
        octets::PutU32(p + 4 * 7, 2);
        octets::PutU32(p + 4 * 8, 2);
        octets::PutU32(p + 4 * 10, 3);
    });
    // Sites, 36 bytes: the name (length byte and 30 characters), a spare byte, the colour at 32.
    f.Poser(36, [](uint8_t* p) {
        FichierAncien::Texte(p, "Nord");
        octets::PutU32(p + 32, 0x00FF00);
    });
    f.Poser(36, [](uint8_t* p) {
        FichierAncien::Texte(p, "Sud");
        octets::PutU32(p + 32, 0x0000FF);
    });
    // Travels, 12 bytes: the two sites by their place in the site block, then whole minutes.
    f.Long(1), f.Long(2), f.Long(45);
    // Alternations, 16 bytes: the code (length byte and 2 characters), a spare byte, the numerator at
    // 4, the frequency choice at 8 and the 7 bytes of weeks at 9. The first is the default one.
    f.Poser(16, [](uint8_t* p) {
        FichierAncien::Texte(p, "");
        p[8] = 1;
        FichierAncien::Semaines(p + 9, 1, 52);
    });
    f.Poser(16, [](uint8_t* p) {
        FichierAncien::Texte(p, "T1");
        octets::PutU32(p + 4, 12);
        p[8] = 1;
        FichierAncien::Semaines(p + 9, 1, 12);
    });
    // Periods, 68 bytes: the label (length byte and 25 characters), the abbreviation at 26, the weeks
    // at 29, the colour at 36, the root label at 40 and the closed flag at 66.
    f.Poser(68, [](uint8_t* p) {
        FichierAncien::Texte(p, "  Ann\xE9" "e Compl\xE8te");
        FichierAncien::Semaines(p + 29, 1, 52);
    });
    f.Poser(68, [](uint8_t* p) {
        FichierAncien::Texte(p, "T1");
        FichierAncien::Texte(p + 26, "T1");
        FichierAncien::Semaines(p + 29, 1, 12);
        octets::PutU32(p + 36, 0x123456);
    });
    // Links, 12 bytes: alternation (0 for the default one), period and calendar (0 for none) by their
    // places in their blocks.
    f.Long(0), f.Long(1), f.Long(0);
    f.Long(2), f.Long(2), f.Long(0);
    f.Long(1), f.Long(2), f.Long(0);

    const std::string chemin = Chemin("ancienne.vok");
    std::ofstream(chemin, std::ios::binary).write(reinterpret_cast<const char*>(f.Octets.data()),
                                                  std::streamsize(f.Octets.size()));
    ASSERT_TRUE(OuvrirBase(chemin, false)) << ::testing::PrintToString(messages.Textes());
    EXPECT_EQ(EnteteBaseCourante().Majeure, 9u);

    const uint32_t nord = SiteDIdent(1), sud = SiteDIdent(2);
    EXPECT_EQ(NomDuSite(nord), "Nord");
    EXPECT_EQ(CouleurDuSite(nord), 0x00FF00);
    EXPECT_EQ(NomDuSite(sud), "Sud");
    EXPECT_EQ(CouleurDuSite(sud), 0x0000FF);
    ASSERT_TRUE(ChercherTrajet(nord, sud));
    EXPECT_NEAR(HandleTrajetsSites()->DureeTrajet * 24 * 60, 45, 1e-9);
    EXPECT_FALSE(ChercherTrajet(sud, nord));

    const uint32_t t1 = AlternanceDIdent(2);
    EXPECT_EQ(CodeAlternance(t1), "T1");
    EXPECT_EQ(NumerateurAlternance(t1), 12u);
    const uint32_t annee = IdentPeriodeAnneeComplete(), trimestre = PeriodeDIdent(2);
    EXPECT_EQ(annee, PeriodeDIdent(1));
    EXPECT_EQ(LibellePeriode(trimestre), "T1");

    EXPECT_EQ(NombreRelations(), 3);
    EXPECT_TRUE(ChercherRelation(IdentAlternanceParDefaut(), annee, 0));
    EXPECT_TRUE(ChercherRelation(t1, trimestre, 0));
    EXPECT_TRUE(ChercherRelation(IdentAlternanceParDefaut(), trimestre, 0));
}

// An old base of 9.0 whose class parts the reading of its resources left with the ranks of their
// partitions in the file: the partitions' block names their class by its older resource number, the
// parts are brought to the partitions read, the part colours are set again and the partition that
// bears the splitting name with its two parts becomes a splitting partition.
TEST_F(DemarrageTest, OldFormatBaseReadsItsPartitionsAndBringsItsPartsUpToDate)
{
    // The reading of the old resources stands here for its unit, before the partitions: class 6A is
    // the first older resource; G1 and G2 are parts of the first partition, O1 of the second.
    LecteursAncienFormat lecteurs = LecteursDuFormatAncien();
    lecteurs.Tables[340] = {"RESSOURCES", [](TFluxAncienFormat&, const TypeVersion&) {
                                ASSERT_TRUE(CreerClasse("6A"));
                                ASSERT_TRUE(ChercherClasseDeNom("6A"));
                                AjouterTranslation(ContexteRessourcesAnciennes, 1,
                                                   XiNumeroCourant(cadre::Handle(TableClasse)));
                                std::array<uint8_t, TailleRessourceAncienne> ressource{};
                                FichierAncien::Texte(ressource.data(), "6A");
                                ressource[124] = 2;
                                ASSERT_TRUE(AjouterRessourceAncienne(ressource));
                                std::vector<uint32_t> parties;
                                for (auto [nom, partition] : {std::pair{"G1", 1u}, {"G2", 1u}, {"O1", 2u}}) {
                                    InitialiserPartieDeClasseCourante();
                                    auto* p = cadre::Article<TPartieDeClasse>(TablePartieDeClasse);
                                    FichierAncien::Texte(p->Nom, nom);
                                    p->Partition = partition;
                                    ASSERT_TRUE(AjouterPartieDeClasseCourante());
                                    parties.push_back(XiNumeroCourant(p));
                                }
                                // A link of older bases, never marked as made by hand.
                                ASSERT_TRUE(CreerRelationPartiesDeClasse(parties[0], parties[2], false));
                                ASSERT_TRUE(CreerRelationPartiesDeClasse(parties[2], parties[0], false));
                            }};
    TInstallationCrochet installation(LecteursDuFormatAncien(), lecteurs);

    FichierAncien f;
    f.Mot(0xFFFF);
    f.Mot(9);
    f.Poser(64, [](uint8_t*) {});
    // Two partitions (count slot 15).
    f.Poser(324, [](uint8_t* p) { octets::PutU32(p + 4 * 15, 2); });
    // Partitions, 28 bytes: the name (length byte and 12 characters), the class as its older resource
    // at 16, the colour at 20 and the flag of a partition made per subject at 24.
    f.Poser(28, [](uint8_t* p) {
        FichierAncien::Texte(p, "D\xE9" "doublement");
        octets::PutU32(p + 16, 1);
        octets::PutU32(p + 20, 0x0000FF);
    });
    f.Poser(28, [](uint8_t* p) {
        FichierAncien::Texte(p, "Options");
        octets::PutU32(p + 16, 1);
        p[24] = 1;
    });
    const std::string chemin = Chemin("partitions-9.vok");
    std::ofstream(chemin, std::ios::binary).write(reinterpret_cast<const char*>(f.Octets.data()),
                                                  std::streamsize(f.Octets.size()));
    ASSERT_TRUE(OuvrirBase(chemin, false)) << ::testing::PrintToString(messages.Textes());

    ASSERT_TRUE(ChercherClasseDeNom("6A"));
    const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
    ASSERT_EQ(NombreDePartitions(), 2u);
    ASSERT_TRUE(ChercherPartitionDeNom(classe, "Dédoublement"));
    const uint32_t dedoublement = XiNumeroCourant(cadre::Handle(TablePartition));
    ASSERT_TRUE(ChercherPartitionDeNom(classe, "Options"));
    const uint32_t options = XiNumeroCourant(cadre::Handle(TablePartition));
    EXPECT_EQ(GenerationPartition(dedoublement), GenreGeneration::PourDedoublement);
    EXPECT_EQ(GenerationPartition(options), GenreGeneration::PourMatiere);
    EXPECT_EQ(CouleurPartiesPartition(dedoublement), 0x00FFFF80u);
    EXPECT_EQ(CouleurPartiesPartition(options), 0x00800080u);
    ASSERT_EQ(PartiesDePartition(dedoublement).size(), 2u);
    ASSERT_EQ(PartiesDePartition(options).size(), 1u);
    const uint32_t o1 = PartiesDePartition(options)[0];
    EXPECT_EQ(NomPartie(o1, 0), "O1");
    EXPECT_EQ(ClasseDePartie(o1), classe);
    EXPECT_TRUE(VerifierTablePartieDeClasse(false, false));
    // Parts of two partitions without students in common: their link is taken as made by hand.
    const uint32_t g1 = PartiesDePartition(dedoublement)[0];
    ASSERT_TRUE(ChercherRelationPartiesDeClasse(o1, g1));
    EXPECT_EQ(+cadre::Article<TRelationPartiesDeClasse>(TableRelationPartiesDeClasse)->CreationManuelle, 1);
    EXPECT_EQ(+cadre::Article<TRelationPartiesDeClasse>(TableRelationPartiesDeClasse)->Obligatoire, 0);
    EXPECT_TRUE(VerifierTableRelationPartiesDeClasse(false, false));
}

} // namespace
