/*
 * Checks the records that give a teacher a duration for one AHE, from their creation through the
 * store, the checks and a merge. The tests share a school prepared by the fixture and work on a
 * current record: a search or an addition positions the table, and the next edit, text or raw
 * write applies to what is current there. Stored references are identifiers, or ranks in the
 * oldest streams, so readings go through a lookup or a translation that can refuse the record. The
 * merge test also needs a second base loaded in the neighbouring slot, and releases it at its end.
 */
#include "forecast/tables/WinRelationProfAHE.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinAHE.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "lists/NomenclaturesEditables.h"
#include "model/calendar/Fusion.h"
#include "model/records/Professeurs.h"
#include "model/records/RessourcesAnciennes.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace test_profs_ahe {

// Durations are fractions of a day, so one hour is 1/24 and 1.5 * Heure is 0.0625.
constexpr double Heure = 1.0 / 24;

// Adds three AHE to the common school: two of the establishment kind, of which one comes from GEP,
// and one of the academy kind. With these, the sums by kind and by origin give different results.
class RelationProfAHETest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        etab = AHE("CHO", "CHORALE", GenreAHEPrevision::Etablissement, false);
        etabGEP = AHE("LAB", "LABO", GenreAHEPrevision::Etablissement, true);
        academie = AHE("ACA", "MISSION", GenreAHEPrevision::Academie, false);
    }
    // Creates an AHE through the same hooks as its editor and returns the number that Creer writes
    // into article. It uses EXPECT rather than ASSERT because the fatal macros need a function
    // returning void.
    static uint32_t AHE(const std::string& code, const std::string& libelle, uint8_t genre, bool gep)
    {
        TypeAHE t;
        t.Code = code;
        t.Libelle = libelle;
        t.Genre = genre;
        t.DepuisGEP = gep;
        uint32_t article = 0;
        uint8_t existant = 0;
        EXPECT_TRUE(CrochetsDesTypesAHE().Creer(t, article, existant)) << code;
        return article;
    }
    // Overwrites four bytes from position, a byte offset and not a word index; position + 4 must
    // stay within the vector.
    static void Mot(std::vector<uint8_t>& o, size_t position, uint32_t valeur) { octets::PutU32(&o[position], valeur); }

    uint32_t etab = 0, etabGEP = 0, academie = 0;
    vok::test::MessagesEnregistres messages;
};

// The durations are 1, 2, 4 and 8 hours, so a sum shows which records went into it: 3 is 1 + 2,
// and the 8 of the other teacher must not appear.
TEST_F(RelationProfAHETest, RecordsRefuseThePlaceholderAndTwinsAndSumByKind)
{
    EXPECT_FALSE(AjouterRelationProfAHE(ProfesseurSansNom(), etab, Heure));
    // 999 is the number of no AHE here, so the addition fails on the reference itself.
    EXPECT_FALSE(AjouterRelationProfAHE(prof1, 999, Heure));
    ASSERT_TRUE(AjouterRelationProfAHE(prof1, etab, 1 * Heure));
    // The pair alone decides the refusal, whatever the duration. The sum outside GEP, still one
    // hour below, shows that the refused call did not overwrite the first record.
    EXPECT_FALSE(AjouterRelationProfAHE(prof1, etab, 2 * Heure));
    ASSERT_TRUE(AjouterRelationProfAHE(prof1, etabGEP, 2 * Heure));
    ASSERT_TRUE(AjouterRelationProfAHE(prof1, academie, 4 * Heure));
    ASSERT_TRUE(AjouterRelationProfAHE(prof2, etab, 8 * Heure));
    // The count and the sums below take no teacher: they work on the current one, which has to be
    // positioned first.
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, prof1));
    EXPECT_EQ(NombreAHEDuProfesseurCourant(), 3u);
    EXPECT_DOUBLE_EQ(DureeAHEEtablissement(), 3 * Heure);
    EXPECT_DOUBLE_EQ(DureeAHEEtablissementGEP(), 2 * Heure);
    EXPECT_DOUBLE_EQ(DureeAHEEtablissementHorsGEP(), 1 * Heure);
    EXPECT_DOUBLE_EQ(DureeAHEAcademie(), 4 * Heure);
    // The edit and the text apply to the current relation, so the search comes first. 1.5 hours is
    // 0.0625 of a day and reads "1h30".
    ASSERT_TRUE(ChercherAHEDuProfesseurCourant(academie));
    ASSERT_TRUE(ModifierDureeAHE(1.5 * Heure));
    EXPECT_EQ(TexteDureeAHE(), "1h30") << TexteDureeAHE();

    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    // Deleting an empty list succeeds and removes nothing: the four records are still there.
    EXPECT_TRUE(SupprimerRelationsProfAHE(liste));
    EXPECT_EQ(NombreRelationsProfAHE(), 4u);
    // The walk only collects the records; the deletion comes afterwards, so the table does not
    // change while it is being walked.
    PourChaqueAHEDeProfesseur(prof2, [&] { return AjouterRelationProfAHECouranteALaListe(liste); });
    // The results are copied before the list is freed, so that the expectations below don't read a
    // released list.
    const uint32_t pris = liste.Nombre;
    const bool supprimes = SupprimerRelationsProfAHE(liste);
    const uint32_t reste = liste.Nombre;
    LibererListeCardinaux(liste);
    EXPECT_EQ(pris, 1u);
    EXPECT_TRUE(supprimes);
    EXPECT_EQ(reste, 0u);
    EXPECT_EQ(NombreRelationsProfAHE(), 3u);

    // The AHE editor and the teacher's deletion reach the records.
    const CrochetsTypesAHE& k = CrochetsDesTypesAHE();
    double duree = 0;
    EXPECT_TRUE(k.Duree(prof1, etab, duree));
    EXPECT_DOUBLE_EQ(duree, Heure);
    // The only record of prof2 for this AHE went with the list above, so the hook finds none and
    // returns false.
    EXPECT_FALSE(k.Duree(prof2, etab, duree));
    // A duration given to a pair without a record creates it, and a zero duration deletes the
    // record. From three records the count goes to four and back to three.
    EXPECT_TRUE(k.AffecterDuree(prof2, academie, 2 * Heure));
    EXPECT_TRUE(k.AffecterDuree(prof1, etab, 0));
    EXPECT_FALSE(k.Duree(prof1, etab, duree));
    EXPECT_TRUE(k.AUnProfesseur(academie));
    EXPECT_FALSE(k.AUnProfesseur(etab));
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, prof1));
    // The mask holds a single bit, so only the relations with AHE are looked at among the
    // teacher's uses.
    EXPECT_NE(cadre::UtilisationsCourant(TableProfesseur, 1u << BitUtilisationProfesseur::RelationsAHE), 0u);
    ASSERT_TRUE(SupprimerProfesseurCourant(true));
    // The deletion of prof1 takes his two remaining records, for etabGEP and academie. The one of
    // prof2 stays until the AHE itself is deleted.
    EXPECT_EQ(NombreRelationsProfAHE(), 1u);
    EXPECT_TRUE(k.Supprimer(academie));
    EXPECT_EQ(NombreRelationsProfAHE(), 0u);
}

// The three stored layouts: days from version 13, minutes in 11 and 12, hundredths of an hour before.
TEST_F(RelationProfAHETest, TheStoredLayoutsByVersion)
{
    ASSERT_TRUE(AjouterRelationProfAHE(prof1, academie, 1.5 * Heure));
    // Current layout, 24 bytes: the record's identifier at 0, the AHE's at 4, the teacher's at 8,
    // four zero bytes, then the duration as a double at 16. The references are identifiers, not
    // the record numbers used in memory.
    std::vector<uint8_t> attendu(24, 0);
    Mot(attendu, 0, cadre::IdentDe(TableRelationProfAHE, XiNumeroCourant(RelationProfAHECourante())));
    Mot(attendu, 4, IdentAHE(academie));
    Mot(attendu, 8, IdentProfesseur(prof1));
    const double jours = 1.5 * Heure;
    std::memcpy(&attendu[16], &jours, 8);
    std::vector<uint8_t> ecrit(24, 0);
    cadre::EcrireArticle(TableRelationProfAHE, *cadre::Etat(TableRelationProfAHE), RelationProfAHECourante(), ecrit.data());
    EXPECT_EQ(ecrit, attendu);
    // The same bytes must also be found inside the whole base image, which is kept to be loaded
    // again at the end of the test.
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    EXPECT_NE(std::search(image.begin(), image.end(), attendu.begin(), attendu.end()), image.end());

    struct Cas {
        uint32_t majeure;
        uint32_t valeur;
    };
    // All three values mean 1.5 hours: 90 minutes / 1440 and 150 hundredths / 2400 both give
    // 0.0625 of a day.
    for (const Cas& c : {Cas{12, 90}, Cas{11, 90}, Cas{10, 150}}) {
        TypeVersion v{};
        v.Majeure = c.majeure;
        // The older layouts keep the first three words and hold the duration as an integer at 12,
        // in place of the zero bytes. That makes 16 bytes, and the size is asserted before the
        // read because the buffer holds no more.
        std::vector<uint8_t> ancien(attendu.begin(), attendu.begin() + 16);
        Mot(ancien, 12, c.valeur);
        const cadre::Disposition& l = cadre::DispositionPourVersion(TableRelationProfAHE, v);
        ASSERT_EQ(l.taille, 16u) << c.majeure;
        TRelationProfAHE lu{};
        ASSERT_TRUE(cadre::LireArticle(TableRelationProfAHE, *cadre::Etat(TableRelationProfAHE), l, ancien.data(), &lu, 0x20));
        EXPECT_NEAR(lu.DureeAHE, 1.5 * Heure, 1e-9) << c.majeure;
        // The unary plus makes a plain value of the field, so the macro does not bind a reference
        // to it.
        EXPECT_EQ(+lu.Professeur, prof1);
    }
    // No teacher has the identifier 999, so the record is refused although the rest of its bytes
    // are good.
    Mot(attendu, 8, 999);
    TRelationProfAHE lu{};
    EXPECT_FALSE(cadre::LireArticle(TableRelationProfAHE, *cadre::Etat(TableRelationProfAHE),
                                    cadre::DispositionCourante(TableRelationProfAHE), attendu.data(), &lu, 0x20));
    // The tables are emptied first, so the single record counted below can only come from the
    // image.
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    EXPECT_EQ(NombreRelationsProfAHE(), 1u);
}

TEST_F(RelationProfAHETest, ChecksAndOldStreams)
{
    ASSERT_TRUE(AjouterRelationProfAHE(prof1, etab, Heure));
    ASSERT_TRUE(AjouterRelationProfAHE(prof2, etab, Heure));
    // The search takes the AHE first and the addition takes the teacher first. Both are uint32_t,
    // so swapped arguments would still compile.
    ASSERT_TRUE(ChercherRelationProfAHE(etab, prof2));
    RelationProfAHECourante()->AHE = 999;
    // The wrong reference is written straight into the current record, as an addition would refuse
    // it; XiModifier then has to store it.
    ASSERT_TRUE(XiModifier(RelationProfAHECourante()));
    EXPECT_FALSE(VerifierRelationsProfAHE(false, true));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Contient("NumeroAHE incorrect pour la relationProfAHE RelationProfAHE : N°2;"));
    messages.Effacer();
    // With true the faulty record is deleted, yet the result is still false because a fault was
    // found. The correct record of prof1 remains.
    EXPECT_FALSE(VerifierRelationsProfAHE(true, true));
    EXPECT_TRUE(messages.Contient("Correction impossible pour la relationProfAHE "));
    EXPECT_EQ(NombreRelationsProfAHE(), 1u);

    // Before version 10: the AHE's rank, the teacher's among the old resources, hundredths of an hour.
    cadre::Parcourir(TableRelationProfAHE, 0, [] { return SupprimerRelationProfAHECourante(), false; });
    // The reader chooses the old format from the version in the header. The translations are
    // rebuilt so that only the pairs added below apply.
    EnteteBaseCourante().Majeure = 9;
    DetruireTranslations();
    InitialiserTranslations();
    std::array<uint8_t, TailleRessourceAncienne> ancienne{};
    ancienne[RessourceAncienne::Genre] = 0;
    ASSERT_TRUE(AjouterRessourceAncienne(ancienne));
    ancienne[RessourceAncienne::Nom] = 1;
    ancienne[RessourceAncienne::Nom + 1] = 'X';
    ASSERT_TRUE(AjouterRessourceAncienne(ancienne));
    ancienne[RessourceAncienne::Genre] = 2;
    ASSERT_TRUE(AjouterRessourceAncienne(ancienne));
    AjouterTranslation(ContexteRessourcesAnciennes, 1, prof1);
    AjouterTranslation(ContexteRessourcesAnciennes, 2, ProfesseurSansNom());
    // Rank 2 leads to the placeholder teacher. Rank 3 does lead to prof2, but its resource has
    // kind 2, a class, so the record is still left out.
    AjouterTranslation(ContexteRessourcesAnciennes, 3, prof2);
    AjouterTranslation(ContexteTable(TableAHE.nom), 1, academie);
    std::vector<uint8_t> flux(48, 0);
    // Four records of three words: AHE rank, teacher rank, hundredths of an hour. Only (1, 1, 250)
    // is kept, and 250 / 100 gives 2.5 hours.
    const uint32_t mots[] = {1, 1, 250, 1, 2, 100, 1, 3, 100, 7, 1, 100};
    for (size_t i = 0; i < 12; ++i)
        Mot(flux, 4 * i, mots[i]);
    TFluxAncienFormat lecture(flux);
    LireRelationsProfAHESequentielles(lecture, 4, true);
    // The records passed over are consumed too; otherwise whatever follows in the stream would be
    // read from a wrong position.
    EXPECT_EQ(lecture.Reste(), 0u);
    ASSERT_EQ(NombreRelationsProfAHE(), 1u); // the placeholder, a class and an unknown AHE passed over
    ASSERT_TRUE(ChercherRelationProfAHE(academie, prof1));
    EXPECT_NEAR(RelationProfAHECourante()->DureeAHE, 2.5 * Heure, 1e-9);
    TFluxAncienFormat court(std::vector<uint8_t>(20, 0));
    // Twenty bytes hold one record of 12 and only 8 bytes of the second, so asking for two must
    // throw.
    EXPECT_THROW(LireRelationsProfAHESequentielles(court, 2, true), EReadVokError);
}

// A merge translates teacher and AHE; a teacher holding the AHE here keeps his record, an untranslated one is left out.
TEST_F(RelationProfAHETest, AMergeTranslatesAndMatchesTheTeachersAHE)
{
    ASSERT_TRUE(AjouterRelationProfAHE(prof1, etab, 1 * Heure));
    ASSERT_TRUE(AjouterRelationProfAHE(prof2, etab, 2 * Heure));
    ASSERT_TRUE(AjouterRelationProfAHE(prof2, academie, 3 * Heure));
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    constexpr int32_t Source = Slot + 1;
    {
        // The guard makes the source slot current for this block only. After it, BaseCourante is
        // the destination again.
        BaseCouranteGuard base(Source);
        RecreerToutesLesTables();
        ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    }
    // The comma expression deletes the record and then yields false, which lets the walk go on to
    // the next one.
    cadre::Parcourir(TableRelationProfAHE, 0, [] { return SupprimerRelationProfAHECourante(), false; });
    ASSERT_TRUE(AjouterRelationProfAHE(prof1, etab, 9 * Heure));
    DetruireTranslations();
    InitialiserTranslations();
    AjouterTranslation(ContexteTable(TableProfesseur.nom), prof1, prof1);
    AjouterTranslation(ContexteTable(TableProfesseur.nom), prof2, prof2);
    // The AHE academie gets no translation, so the source's third record has nothing to refer to
    // and is dropped.
    AjouterTranslation(ContexteTable(TableAHE.nom), etab, etab);
    TDonneesFusion donnees;
    InitialiserOptionsFusion(donnees.Options);
    // The transfer holds the address of donnees, which must therefore outlive the merge.
    TypeTransfertBases transfert{Source, Slot, GenreFusion, GenreFusion, &donnees, 1};
    EXPECT_TRUE(cadre::Fusionner(TableRelationProfAHE, *BasesOuvertes()[Source]->ChercherTable(TableRelationProfAHE.nom),
                                 *BaseCourante()->ChercherTable(TableRelationProfAHE.nom), transfert));
    EXPECT_EQ(NombreRelationsProfAHE(), 2u);
    ASSERT_TRUE(ChercherRelationProfAHE(etab, prof1));
    // Nine hours, not the source's one: a matched pair keeps the duration it has in the
    // destination. The two-hour record had no match and was copied.
    EXPECT_DOUBLE_EQ(RelationProfAHECourante()->DureeAHE, 9 * Heure);
    ASSERT_TRUE(ChercherRelationProfAHE(etab, prof2));
    EXPECT_DOUBLE_EQ(RelationProfAHECourante()->DureeAHE, 2 * Heure);
    EXPECT_FALSE(ChercherRelationProfAHE(academie, prof2));
    LibererOptionsFusion(donnees.Options);
    vok::test::LibererEmplacementBase(Source);
}

} // namespace test_profs_ahe
