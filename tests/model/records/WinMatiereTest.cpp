/*
 * Exercises the subject table from end to end: its placeholder record, the limits on its texts,
 * its byte layout in files of several versions, deletion, tracing, merging and checking. The tests
 * work on a base with the discipline and subject tables, and read fields through the current
 * record, so a search comes before each look at a field. References to disciplines are record
 * numbers in memory but Idents, or old record numbers, in files; much of the code follows that
 * translation. The base's version has to be set before the tables are created again, because the
 * reading steps depend on it.
 */
#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "framework/codes/WinTranslation.h"
#include "model/courses/EtatsCours.h"
#include "model/records/Disciplines.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

namespace test_win_matiere {

// A packed field by value (gtest binds references).
template <class T>
T V(T v)
{
    return v;
}

class WinMatiereTest : public vok::test::TablesDeTest {
protected:
    // Number of the base these tests run in; the merge test opens Slot + 1 beside it.
    static constexpr int32_t Slot = 22;
    WinMatiereTest() : TablesDeTest(Slot, {&TableDiscipline, &TableMatiere}) {}
    // The content follows the table's position: the same call gives another subject after the next
    // search.
    static TMatiere* Courante() { return cadre::Article<TMatiere>(TableMatiere); }
    // Label and code of each subject in the order of index 3; the placeholder, which has neither,
    // gives a lone "|".
    static std::vector<std::string> Libelles()
    {
        std::vector<std::string> l;
        for (uint32_t n : cadre::NumerosDansIndex(TableMatiere, 3))
            l.push_back(LibelleMatiere(n) + "|" + CodeMatiere(n));
        return l;
    }
};

TEST_F(WinMatiereTest, PlaceholderDefaultsAndTexts)
{
    // The placeholder takes the base's default head-count per group: none in this base.
    InfosBase().EffectifReduitParDefaut = 0;
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    ASSERT_EQ(NombreDeMatieres(), 1u);
    const uint32_t sansNom = MatiereSansNom();
    ASSERT_NE(sansNom, 0u);
    ASSERT_TRUE(cadre::Chercher(TableMatiere, sansNom));
    EXPECT_TRUE(MatiereCouranteSansNom());
    EXPECT_EQ(V(Courante()->Discipline), DisciplineSansNom());
    // The defaults again change nothing, counter included.
    const uint32_t compteur = cadre::Etat(TableMatiere)->dernierIdent;
    CreerMatieresParDefaut();
    InitialiserToutesLesTables();
    EXPECT_EQ(NombreDeMatieres(), 1u);
    EXPECT_EQ(cadre::Etat(TableMatiere)->dernierIdent, compteur);

    // The base's default group size, which a new subject takes through the start-up's hook.
    vok::test::GardeValeur effectif(InfosBase().EffectifReduitParDefaut, 12);
    ASSERT_TRUE(CreerMatiere("ANGLAIS", "Anglais LV1 en groupes de compétences"));
    // A new subject takes the counter plus one as its Ident, which is how the tests find it again.
    const uint32_t anglais = MatiereDIdent(compteur + 1);
    // Code and label are fields of 7 and 31 bytes with the length in the first: "ANGLAIS" keeps 6
    // characters and the label 30, cut in the middle of its last word.
    EXPECT_EQ(CodeMatiere(anglais), "ANGLAI");
    EXPECT_EQ(LibelleMatiere(anglais), "Anglais LV1 en groupes de comp");
    EXPECT_EQ(CouleurDeMatiere(anglais), 0xC0C0C0u);
    ASSERT_TRUE(ChercherMatiereParIdent(compteur + 1));
    EXPECT_EQ(V(Courante()->ValeurTriMatiere), int32_t(0x80000001u));
    EXPECT_EQ(TexteEffectifParGroupeMatiereCourante(), "12");
    ASSERT_TRUE(ModifierEffectifParGroupeMatiereCourante(0));
    EXPECT_EQ(TexteEffectifParGroupeMatiereCourante(), "-");

    // Label and code equal but for case: refused, the counter unchanged.
    EXPECT_FALSE(CreerMatiere("anglai", "ANGLAIS LV1 EN GROUPES DE COMP"));
    EXPECT_EQ(cadre::Etat(TableMatiere)->dernierIdent, compteur + 1);
    ASSERT_TRUE(CreerMatiere("MA", "Maths"));
    // By label alone the answer demands the exact case, although the position is taken without
    // regard to it. By label and code together, case does not count.
    EXPECT_FALSE(ChercherMatiereParLibelle("MATHS"));
    EXPECT_EQ(LibelleMatiereCourante(), "Maths"); // positioned all the same
    EXPECT_TRUE(ChercherMatiereParLibelle("Maths"));
    EXPECT_TRUE(ChercherMatiereParLibelleEtCode("maths", "ma"));
    // Ranks start at 1: the placeholder, "Anglais" and "Maths" make 3. An unknown number such as
    // 99 gives neutral answers instead of an error: rank 0, the default grey, Ident 0, an empty
    // text.
    EXPECT_EQ(RangMatiere(MatiereDIdent(compteur + 2)), 3u);
    EXPECT_EQ(RangMatiere(99), 0u);
    EXPECT_EQ(CouleurDeMatiere(99), 0xC0C0C0u);
    EXPECT_EQ(IdentMatiere(99), 0u);
    EXPECT_EQ(LibelleMatiere(99), "");

    // The placeholder keeps its texts, colour and head-count; the list setter leaves it in the list.
    ASSERT_TRUE(ChercherMatiereSansNom());
    EXPECT_FALSE(ModifierCodeMatiereCourante("X"));
    EXPECT_FALSE(ModifierCouleurMatiereCourante(0xFF));
    // The forecast's change of the default: the subjects that still follow it, the placeholder too.
    TListeCardinaux liste{};
    ParcourirMatieres(0, [&] {
        if (MatiereAvecEffectifParGroupe(0))
            AjouterMatiereCouranteALaListe(liste);
        return 0;
    });
    EXPECT_EQ(liste.Nombre, 2u); // the placeholder and "Anglais", whose head-count went to 0
    ReinitialiserListeCardinaux(liste);
    // An empty list counts as a success.
    EXPECT_TRUE(ModifierEffectifParGroupeDesMatieres(liste, 30));
    AjouterDansListeTrieeSansDoublon(sansNom, liste);
    AjouterDansListeTrieeSansDoublon(anglais, liste);
    // The call takes out of the list each subject it has changed. "Anglais" goes and the
    // placeholder stays, so the result is true even though one subject was left as it was; the
    // list has to be looked at to know.
    EXPECT_TRUE(ModifierEffectifParGroupeDesMatieres(liste, 30));
    ASSERT_EQ(liste.Nombre, 1u);
    EXPECT_EQ(liste.Elements[0], sansNom);
    LibererListeCardinaux(liste);
}

TEST_F(WinMatiereTest, WrittenAndReadByteForByte)
{
    ASSERT_TRUE(CreerDiscipline("ANGLAIS"));
    const uint32_t discipline = DisciplineDIdent(2);
    TMatiere m{};
    InitialiserMatiere(m);
    m.Ident = 5;
    cadre::PoserTexte(&m, offsetof(TMatiere, Code), 7, "MATH");
    cadre::PoserTexte(&m, offsetof(TMatiere, Libelle), 31, "Mathématiques");
    m.CouleurMatiere = 0x00FF00;
    m.MaxHeures = 6;
    // In memory the reference is the discipline's record number; the file holds its Ident, here 2,
    // so that it does not depend on where the record lies.
    m.Discipline = discipline;
    m.EffectifParGroupe = 24;
    m.EstPonderee = 1;
    // Set to 1 so that its absence shows: no byte of the expected image carries it, and reading
    // gives 0.
    m.EstExtraite = 1;
    std::vector<uint8_t> attendu(68, 0);
    attendu[0] = 5;
    attendu[4] = 4;
    std::memcpy(&attendu[5], "MATH", 4);
    attendu[11] = 13;
    // The file keeps one byte per character, the accented letter being 0xE9: the length is 13,
    // where UTF-8 would take 14 bytes.
    std::memcpy(&attendu[12], "Math\xE9matiques", 13);
    // The colour starts at byte 44, low byte first, so 0x00FF00 has its one non-zero byte at 45.
    attendu[45] = 0xFF;
    attendu[48] = 6;
    attendu[52] = 2; // the discipline's Ident
    attendu[60] = 24;
    attendu[64] = 1;
    std::vector<uint8_t> o(68, 0);
    cadre::EcrireArticle(TableMatiere, *cadre::Etat(TableMatiere), &m, o.data());
    EXPECT_EQ(o, attendu);

    // Read back: sort value 0, not extracted; an unknown discipline or nomenclature leaves it out.
    TMatiere lu{};
    cadre::EtatTable& e = *cadre::Etat(TableMatiere);
    // The last argument is the position the record was read from; it comes back in Position.
    ASSERT_TRUE(cadre::LireArticle(TableMatiere, e, cadre::DispositionCourante(TableMatiere), o.data(), &lu, 300));
    EXPECT_EQ(V(lu.Discipline), discipline);
    EXPECT_EQ(V(lu.ValeurTriMatiere), 0);
    EXPECT_EQ(V(lu.EstExtraite), 0);
    EXPECT_EQ(V(lu.Position), 300);
    EXPECT_EQ(std::memcmp(lu.Libelle, m.Libelle, sizeof m.Libelle), 0);
    // Each copy spoils one reference: Ident 9 at byte 52 names no discipline, then Ident 1 at byte
    // 56 names no nomenclature.
    std::vector<uint8_t> mauvais = o;
    mauvais[52] = 9;
    EXPECT_FALSE(cadre::LireArticle(TableMatiere, e, cadre::DispositionCourante(TableMatiere), mauvais.data(), &lu, 0));
    mauvais = o;
    mauvais[56] = 1;
    EXPECT_FALSE(cadre::LireArticle(TableMatiere, e, cadre::DispositionCourante(TableMatiere), mauvais.data(), &lu, 0));

    // Through a whole base file: the counter and the placeholder come back as they were.
    ASSERT_TRUE(CreerMatiere("HG", "Histoire"));
    ASSERT_TRUE(ChercherMatiereParCode("HG"));
    ASSERT_TRUE(ModifierDisciplineMatiereCourante(discipline));
    const uint32_t compteur = cadre::Etat(TableMatiere)->dernierIdent;
    // A grid the file can hold: its reading refuses sizes out of bounds.
    InfosBase().NombreJours = 5;
    InfosBase().NombreHeuresParJour = 10;
    InfosBase().NombrePlacesParHeure = 2;
    const std::vector<uint8_t> image = BaseCourante()->ConstruireImage(true);
    // The tables are emptied first, so that what is found afterwards can come from the image
    // alone.
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->ChargerOctets(image));
    EXPECT_EQ(NombreDeMatieres(), 2u);
    ASSERT_TRUE(ChercherMatiereParCode("HG"));
    // Compared by name, since the discipline's record number need not be the same after loading.
    EXPECT_EQ(NomDeDiscipline(Courante()->Discipline), "ANGLAIS");
    EXPECT_EQ(cadre::Etat(TableMatiere)->dernierIdent, compteur);
}

// Builds a subject of 84 bytes as bases before 11 hold it. The GEP Ident sits at 60, which puts
// the group size at 64, where the 68-byte record has it at 60. The GEP code and matricule follow
// as texts with their length first, at 68 and 75, then the weighting flag at 82. The code also
// serves as label, so two records with the same code are the same subject to the key.
std::vector<uint8_t> Avant11(uint32_t ident, const char* code, uint32_t discipline, uint32_t gep)
{
    std::vector<uint8_t> o(84, 0);
    octets::PutU32(&o[0], ident);
    o[4] = uint8_t(std::strlen(code));
    std::memcpy(&o[5], code, std::strlen(code));
    o[11] = uint8_t(std::strlen(code));
    std::memcpy(&o[12], code, std::strlen(code));
    octets::PutU32(&o[52], discipline);
    octets::PutU32(&o[60], gep);
    octets::PutU32(&o[64], 18);
    o[68] = 3;
    std::memcpy(&o[69], "ANG", 3);
    o[75] = 6;
    std::memcpy(&o[76], "030201", 6);
    o[82] = 1;
    return o;
}

TEST_F(WinMatiereTest, FilesBefore11GiveOneCorrespondencePerKnownGepSubject)
{
    // Set before the tables are created: the step run after each record is attached at that
    // moment, according to the version.
    EnteteBaseCourante().Majeure = 10;
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    // The GEP subject the records name by its Ident; the other Ident names none.
    InitialiserMatiereGEP();
    FixerMatiereGEPCourante("030201", "ANG", "Anglais", "Anglais LV1");
    ASSERT_TRUE(AjouterMatiereGEP());
    const uint32_t gep = XiNumeroCourant(cadre::Handle(TableMatiereGEP));
    const uint32_t identGep = IdentMatiereGEP(gep), inconnu = identGep + 1;
    TNetXi* t = BaseCourante()->ChercherTable("MATIERE");
    ASSERT_NE(t, nullptr);
    void* h = cadre::Handle(TableMatiere);
    const uint32_t discipline = IdentDiscipline(DisciplineSansNom());
    // As the kernel reads a table: reader, insertion, after each record, after the table.
    for (auto fichier : {Avant11(7, "ANG", discipline, identGep), Avant11(8, "ALL", discipline, inconnu),
                         Avant11(9, "ANG", discipline, identGep), Avant11(10, "ESP", 77, identGep)}) {
        // Ident 10 stops here: its discipline 77 does not exist, so it is neither inserted nor
        // passed to the step that follows.
        if (t->SurLireArticle(fichier.data(), h, 900, 0)) {
            // The step below runs whether or not the insertion succeeded, as for the second "ANG":
            // it has to give a refused record nothing, or "ANG" would get two correspondences.
            XiAjouter(h);
            t->SurApresLectureArticle(fichier.data(), h, 900, 0);
        }
    }
    ASSERT_TRUE(t->SurApresLecture(*t));
    // "ANG" twice: the second is refused by its key and gets nothing; "ESP" has no discipline.
    ASSERT_EQ(NombreRelationsMatiereMatiereGEP(), 1u);
    ASSERT_TRUE(ChercherRelationMatiereMatiereGEP(MatiereDIdent(7), gep));
    const auto* relation = cadre::Article<TRelationMatiereMatiereGEP>(TableRelationMatiereMatiereGEP);
    EXPECT_EQ(cadre::LireTexte(relation, offsetof(TRelationMatiereMatiereGEP, CodeMatiereGEP), 7), "ANG");
    EXPECT_EQ(cadre::LireTexte(relation, offsetof(TRelationMatiereMatiereGEP, MatriculeMatiereGEP), 7), "030201");
    ASSERT_TRUE(ChercherMatiereParIdent(7));
    EXPECT_EQ(V(Courante()->EffectifParGroupe), 18);
    EXPECT_EQ(V(Courante()->EstPonderee), 1);
}

// A subject of an old single-stream base, 64 or 84 bytes.
std::vector<uint8_t> AncienneMatiere(uint32_t taille, const char* code, uint32_t maxHeures, uint32_t discipline,
                                     uint32_t gep)
{
    std::vector<uint8_t> o(taille, 0);
    o[0] = uint8_t(std::strlen(code));
    std::memcpy(&o[1], code, std::strlen(code));
    o[7] = uint8_t(std::strlen(code));
    std::memcpy(&o[8], code, std::strlen(code));
    // Past the label, the 84-byte form has its fields 20 bytes further than the 64-byte one: the
    // maximum hours move from 20 to 40, the colour from 28 to 48. The discipline is written in the
    // long form alone.
    const bool court = taille == 64;
    octets::PutU32(&o[court ? 20 : 40], maxHeures);
    octets::PutU32(&o[court ? 28 : 48], 0x123456);
    if (!court)
        octets::PutU32(&o[44], discipline);
    octets::PutU32(&o[court ? 32 : 52], gep);
    o[court ? 36 : 56] = 2;
    std::memcpy(&o[court ? 37 : 57], "M1", 2);
    o[court ? 48 : 68] = 1; // extracted
    o[court ? 56 : 76] = 2;
    std::memcpy(&o[court ? 57 : 77], "C1", 2);
    return o;
}

// The tables are declared again on the same base at each open: a later base's subjects must not be read with
// the step of an older one.
TEST_F(WinMatiereTest, ABaseOf11DeclaredAfterAnOlderOneReadsItsSubjectsWithoutTheirCorrespondence)
{
    // The order matters: 11 and 12 each come right after a 10, so a step left over from the older
    // declaration would show. The second 10 checks that the step comes back.
    for (const uint32_t majeure : {10u, 11u, 10u, 12u}) {
        EnteteBaseCourante().Majeure = majeure;
        RecreerToutesLesTables();
        TNetXi* t = BaseCourante()->ChercherTable("MATIERE");
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(bool(t->SurApresLectureArticle), majeure < 11) << majeure;
    }
}

TEST_F(WinMatiereTest, OldStreamsResolveTheirReferencesOnceEveryTableIsRead)
{
    std::vector<std::pair<uint32_t, uint32_t>> gepAnciennes;
    // Stands in for the routine that makes the old correspondences: the pairs of subject and old
    // GEP number are noted, and no relation is created.
    TInstallationCrochet anciennes(CrochetsDesMatieres().AjouterRelationMatiereMatiereGEPAncienne,
                                   [&](uint32_t m, uint32_t g, const std::string& code, const std::string& matricule) {
                                       EXPECT_EQ(code, "C1");
                                       EXPECT_EQ(matricule, "M1");
                                       gepAnciennes.emplace_back(m, g);
                                   });
    struct Cas {
        uint32_t majeure, mineure, taille;
        uint32_t maxHeures; // read
        bool disciplineGardee;
    };
    // Each case passes one threshold: 6.0 ignores the maximum hours, 6.1 reads the 99, 8.0 has the
    // longer record but drops its discipline, 9.0 keeps it.
    const Cas cas[] = {{6, 0, 64, 0, false}, {6, 1, 64, 99, false}, {8, 0, 84, 99, false}, {9, 0, 84, 99, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.majeure) + "." + std::to_string(c.mineure));
        RecreerToutesLesTables();
        // The translations are renewed with the tables, or the old numbers of one case would lead
        // to records of the previous one.
        DetruireTranslations();
        InitialiserTranslations();
        gepAnciennes.clear();
        EnteteBaseCourante().Majeure = c.majeure;
        EnteteBaseCourante().Mineure = c.mineure;
        InfosBase().NombrePlacesParJour = 20;
        // Old record 2 of the disciplines became "PHYS" here.
        ASSERT_TRUE(CreerDiscipline("PHYS"));
        // No default records were created after the tables were emptied, so "PHYS" is the
        // discipline with Ident 1.
        AjouterTranslation(ContexteTable("DISCIPLINE"), 2, DisciplineDIdent(1));
        std::vector<uint8_t> octets = AncienneMatiere(c.taille, "PC", 99, 2, 6);
        // Without code or label, this is the placeholder. Its extracted flag is 1 like the
        // other's, which is what makes the last check of the loop meaningful.
        const std::vector<uint8_t> seconde = AncienneMatiere(c.taille, "", 0, 0, 0);
        octets.insert(octets.end(), seconde.begin(), seconde.end());
        TFluxAncienFormat flux(octets);
        LireMatieresAnciennes(flux, 2, true);
        // Nothing left over shows that both records were read with the length of their version, 64
        // or 84 bytes.
        EXPECT_EQ(flux.Reste(), 0u);
        // Until this step the subject holds what the file gave, old record number 2, and not yet a
        // discipline of this base.
        TraduireReferencesMatieres();
        ASSERT_TRUE(ChercherMatiereParCode("PC"));
        EXPECT_EQ(uint32_t(Courante()->MaxHeures), c.maxHeures);
        EXPECT_EQ(V(Courante()->CouleurMatiere), 0x123456u);
        EXPECT_EQ(V(Courante()->EstExtraite), 1);
        EXPECT_EQ(NomDeDiscipline(Courante()->Discipline), c.disciplineGardee ? "PHYS" : "");
        // A GEP number of 0 means no correspondence: the second record adds no pair, even though
        // its code and matricule are filled in.
        EXPECT_EQ(gepAnciennes, (std::vector<std::pair<uint32_t, uint32_t>>{{XiNumeroCourant(Courante()), 6}}));
        // The placeholder read is not extracted.
        ASSERT_TRUE(ChercherMatiereSansNom());
        EXPECT_EQ(V(Courante()->EstExtraite), 0);
    }
}

TEST_F(WinMatiereTest, OldStreamsFromVersion10KeepTheirDisciplines)
{
    // Subjects come before disciplines: the stored Idents wait until every table is read.
    EnteteBaseCourante().Majeure = 10;
    RecreerToutesLesTables();
    std::vector<uint8_t> matieres(68 * 3, 0);
    for (uint32_t i = 0; i < 3; ++i) {
        uint8_t* r = &matieres[68 * i];
        octets::PutU32(r, i == 2 ? 0 : 4 + i); // the third has no Ident: left out
        r[4] = 2;
        r[5] = 'M';
        r[6] = uint8_t('A' + i);
        // No discipline has Ident 12 yet at the time the subjects are read; the second record of
        // the other stream brings it.
        octets::PutU32(r + 52, 12);
        octets::PutU32(r + 60, 25);
    }
    std::vector<uint8_t> disciplines(56 * 2, 0);
    octets::PutU32(&disciplines[0], 1);
    octets::PutU32(&disciplines[56], 12);
    disciplines[60] = 3;
    std::memcpy(&disciplines[61], "EPS", 3);
    TFluxAncienFormat fluxMatieres(matieres);
    LireMatieresAnciennes(fluxMatieres, 3, true);
    TFluxAncienFormat fluxDisciplines(disciplines);
    LireDisciplinesFlux(fluxDisciplines, 2, true);
    TraduireReferencesMatieres();
    EXPECT_EQ(NombreDeMatieres(), 2u);
    for (uint32_t ident : {4u, 5u}) {
        ASSERT_TRUE(ChercherMatiereParIdent(ident));
        EXPECT_EQ(NomDeDiscipline(Courante()->Discipline), "EPS");
        EXPECT_EQ(V(Courante()->EffectifParGroupe), 25);
    }
    // The counters follow the greatest Ident read and not the number of records: 5 for two
    // subjects, 12 for two disciplines. A later record thus cannot take an Ident already in use.
    EXPECT_EQ(cadre::Etat(TableMatiere)->dernierIdent, 5u);
    EXPECT_EQ(cadre::Etat(TableDiscipline)->dernierIdent, 12u);
}

TEST_F(WinMatiereTest, DeletionStepsUsesAndTheTreatmentStack)
{
    ASSERT_TRUE(CreerMatiere("FR", "Français"));
    const uint32_t francais = MatiereDIdent(2);
    std::vector<int32_t> ordre;
    // Registered from 22 down to 1, so that finding 1 to 22 at the end proves that the rank sets
    // the order, not the registration.
    for (int32_t rang = 22; rang >= 1; --rang)
        cadre::InscrireEtapeSuppression(TableMatiere, rang, [&ordre, rang](uint32_t) { ordre.push_back(rang); });
    bool cours = true;
    cadre::InscrireSondeUtilisation(TableMatiere, BitUtilisationMatiere::Cours, [&](uint32_t) { return cours; });
    // A probe under the bit never asked is never called.
    cadre::InscrireSondeUtilisation(TableMatiere, 19, [](uint32_t) {
        ADD_FAILURE() << "bit 19";
        return true;
    });
    cadre::InscrireSondeUtilisation(TableMatiere, BitUtilisationMatiere::SaisiePrecision, [](uint32_t) { return false; });

    ASSERT_TRUE(cadre::Chercher(TableMatiere, francais));
    // With every bit asked for, the answer holds a bit for each probe that says yes; the one that
    // returns false leaves no trace.
    EXPECT_EQ(MatiereCouranteUtilisee(0xFFFFFFFFu), 1u << BitUtilisationMatiere::Cours);
    EXPECT_EQ(UtilisationMatiere(), 1u << BitUtilisationMatiere::Cours);

    // Taken before two deletions, one refused and one carried out: both must leave the stack at
    // the depth they found.
    const uint32_t pile = PileDesTraitements().Nombre();
    // The placeholder answers with bit 0 on top of the bits of its uses; "Français" did not have
    // it.
    ASSERT_TRUE(ChercherMatiereSansNom());
    // The placeholder teacher prefers no subject: the placeholder.
    EXPECT_EQ(MatiereCouranteUtilisee(0xFFFFFFFFu),
              1u | 1u << BitUtilisationMatiere::Cours | 1u << BitUtilisationMatiere::Professeur);
    // Without true the placeholder is refused, and before the first step runs: the list of steps
    // stays empty.
    EXPECT_FALSE(SupprimerMatiereCourante(false));
    EXPECT_EQ(PileDesTraitements().Nombre(), pile);
    EXPECT_TRUE(ordre.empty());
    EXPECT_EQ(NombreDeMatieres(), 2u);

    ASSERT_TRUE(cadre::Chercher(TableMatiere, francais));
    // The course probe still says that the subject is used: use alone does not stop the deletion
    // of an ordinary subject.
    ASSERT_TRUE(SupprimerMatiereCourante(false));
    EXPECT_EQ(PileDesTraitements().Nombre(), pile);
    std::vector<int32_t> attendu;
    for (int32_t rang = 1; rang <= 22; ++rang)
        attendu.push_back(rang);
    EXPECT_EQ(ordre, attendu);
    EXPECT_FALSE(MatiereExiste(francais));

    // Forced, the placeholder goes once nothing uses it.
    const cadre::TCascadesRetirees cascades(TableMatiere);
    ASSERT_TRUE(ChercherMatiereSansNom());
    // True lifts the refusal met above. Afterwards no placeholder exists and its number is 0.
    EXPECT_TRUE(SupprimerMatiereCourante(true));
    EXPECT_EQ(MatiereSansNom(), 0u);
}

TEST_F(WinMatiereTest, CheckTraceAndMerge)
{
    ASSERT_TRUE(CreerDiscipline("HIST"));
    // The search makes the discipline current, which the change of label acts on.
    ASSERT_TRUE(ChercherDisciplineParNom("HIST"));
    ASSERT_TRUE(ModifierLibelleDiscipline("Histoire"));
    const uint32_t hist = DisciplineDIdent(2);
    ASSERT_TRUE(CreerMatiere("HG", "Histoire-géo"));
    const uint32_t hg = MatiereDIdent(2);
    ASSERT_TRUE(ChercherMatiereParCode("HG"));
    ASSERT_TRUE(ModifierDisciplineMatiereCourante(hist));
    EXPECT_FALSE(ModifierDisciplineMatiereCourante(77));
    EXPECT_FALSE(ModifierNomenclatureMatiereCourante(3)); // no nomenclature yet
    EXPECT_EQ(TexteDisciplineMatiereCourante(), "HIST Histoire");

    // The mask chooses the fields traced: its seven bits set give the seven items from the number
    // to EstPonderee. The discipline appears by its Ident, then on a line of its own with its
    // label; the colour is hexadecimal, padded to eight places.
    EXPECT_EQ(TracerMatiere(hg, 0b10010111101, "", 0, true, true),
              "Matiere : N°" + std::to_string(hg) +
                  "; Ident = 2; Code = 'HG'; Libelle = 'Histoire-géo'; CouleurMatiere =   c0c0c0; "
                  "Discipline = 2; EstPonderee = faux;\r\n  Discipline : Libelle = 'Histoire';");
    // An unknown number gives a message that ends with the text passed in.
    EXPECT_EQ(TracerMatiere(50, 1, "x", 1), " Matière N°50 inconnu x");

    // Merged into another base: the discipline translated, the subject extracted there.
    {
        const int32_t autre = Slot + 1;
        // Makes the other base current until the end of the block; the first one has to be current
        // again before the merge, which goes into BaseCourante().
        BaseCouranteGuard g(autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        ASSERT_TRUE(CreerDiscipline("HIST"));
        ASSERT_TRUE(CreerMatiere("HG", "HISTOIRE-GÉO")); // the same subject but for case
        ASSERT_TRUE(CreerMatiere("SES", "Économie"));
    }
    TInstallationCrochet sansDebut(CrochetsDeLaBase().DebutPhase, {});
    TInstallationCrochet sansFin(CrochetsDeLaBase().FinPhase, {});
    ASSERT_TRUE(BaseCourante()->Fusionner(BasesOuvertes()[Slot + 1].get(), 1, nullptr));
    // Of the other base's three subjects, the placeholder and "HG" already exist here but for
    // case, and this base's spelling stays. "SES" alone is added.
    EXPECT_EQ(Libelles(), (std::vector<std::string>{"|", "Économie|SES", "Histoire-géo|HG"}));
    ASSERT_TRUE(ChercherMatiereParCode("SES"));
    EXPECT_EQ(V(Courante()->EstExtraite), 1);
    EXPECT_EQ(V(Courante()->Discipline), DisciplineSansNom());

    // The discipline of "HG" disappears behind the unit's back: reported, given the placeholder.
    ASSERT_TRUE(cadre::Chercher(TableDiscipline, hist));
    ASSERT_TRUE(XiSupprimer(cadre::Handle(TableDiscipline)));
    // Created just before the check, so that the single message counted is the check's own.
    vok::test::MessagesEnregistres boite;
    EXPECT_FALSE(VerifierMatieres(true, true));
    ASSERT_EQ(boite.Textes().size(), 1u);
    EXPECT_EQ(boite.Textes()[0], "NumeroDiscipline incorrect pour la matiere Matiere : N°" + std::to_string(hg) + ";");
    // The first check returned false but also put the reference right, so a second one finds
    // nothing to report.
    EXPECT_TRUE(VerifierMatieres(false, false));
    ASSERT_TRUE(cadre::Chercher(TableMatiere, hg));
    EXPECT_EQ(V(Courante()->Discipline), DisciplineSansNom());
}

} // namespace test_win_matiere
