/*
 * Exercises the GEP tables of teachers, constants, alternations and division-MEF relations on test
 * bases: adding, searching, checking, deleting, merging, and reading current and old record
 * layouts. The calls work on a current record per table, so a search, an addition or a read
 * decides which record the next call changes. References between tables are numbers, with 0 for
 * none. Old streams and merges carry ranks or numbers of their source, which must go through the
 * translations before they mean anything in the destination.
 */
#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "framework/base/Crochets.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Civilites.h"
#include "model/records/WinContrat.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "exchange/gep/tables/FichesGEP.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <string>
#include <vector>

namespace test_professeurs_relations_gep {

using vok::test::MessagesEnregistres;

using vok::test::gep::Ecrit;
using vok::test::gep::Fiche;

// Takes the four parts from most to least significant, so Version(11, 0, 3, 0) has Revision 3. The
// braces zero whatever else the structure holds.
TypeVersion Version(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    TypeVersion v{};
    v.Majeure = a;
    v.Mineure = b;
    v.Revision = c;
    v.Construction = d;
    return v;
}

// Fixture over eight related tables in base Slot. The next slot, Autre, serves as the source base
// of the merge test. The helpers add to whichever base is current and return the new record's
// number, or 0 when the addition is refused.
class GEPTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 26;
    static constexpr int32_t Autre = Slot + 1;
    GEPTest()
        : TablesDeTest(Slot, {&TableEtablissement, &TableContrat, &TableDivisionGEP, &TableGroupeGEP, &TableMEFGEP,
                              &TableProfesseurGEP, &TableRelationDivisionMEFGEP, &TableDisciplineGEP})
    {
    }

    // Leaves the added teacher current, and callers rely on it to go on with the
    // Modifier...Courant functions. The establishment is replaced before the addition because a
    // teacher's number must be unique within one establishment. With 0 the field keeps what the
    // initialisation gave it.
    static uint32_t Professeur(std::string_view numero, std::string_view nom, std::string_view prenom,
                               uint32_t etablissement = 0)
    {
        InitialiserProfesseurGEP();
        FixerIdentiteProfesseurGEPCourant(numero, nom, prenom);
        if (etablissement != 0)
            cadre::Article<TProfesseurGEP>(TableProfesseurGEP)->Etablissement = etablissement;
        return AjouterProfesseurGEPCourant() ? XiNumeroCourant(cadre::Handle(TableProfesseurGEP)) : 0;
    }
    // Adds an establishment of rank 1 beside the default one, to tell an establishment really read
    // or searched from a fallback to the default.
    static uint32_t Second()
    {
        const bool cree = cadre::Creer(TableEtablissement, [](void* a) {
            static_cast<TEtablissement*>(a)->RangEtablissement = 1;
            cadre::PoserTexte(a, offsetof(TEtablissement, NumeroRNE), 9, "0759999B");
        });
        return cree ? EtablissementCourant() : 0;
    }
    static uint32_t Division(std::string_view nom)
    {
        InitialiserDivisionGEPCourante();
        FixerNomDivisionGEPCourante(nom);
        return AjouterDivisionGEPCourante() ? XiNumeroCourant(cadre::Handle(TableDivisionGEP)) : 0;
    }
    static uint32_t MEF(std::string_view code)
    {
        InitialiserMEFGEP();
        FixerCodesMEFGEP(code, "");
        return AjouterMEFGEP() ? XiNumeroCourant(cadre::Handle(TableMEFGEP)) : 0;
    }
    // Looks the table up by name in the current base, so under a guard on another base it gives
    // that base's table. The result is dereferenced at once: the table must exist there.
    static TNetXi& Descripteur(const cadre::Table& t) { return *BaseCourante()->ChercherTable(t.nom); }
    static TProfesseurGEP& Courant() { return *cadre::Article<TProfesseurGEP>(TableProfesseurGEP); }
};

TEST_F(GEPTest, TeachersAreWrittenByteForByteAndReadInEveryLayout)
{
    // The first discipline gets number 1, which is the value given to the teacher below. Number 5
    // belongs to no discipline and must be refused.
    ASSERT_TRUE(CreerDisciplineGEP("ANG"));
    const uint32_t p = Professeur("12345678901", "DUPONT", "Jean");
    ASSERT_NE(p, 0u);
    ASSERT_TRUE(ModifierDisciplineProfesseurGEPCourant(1));
    EXPECT_FALSE(ModifierDisciplineProfesseurGEPCourant(5));
    ASSERT_TRUE(ModifierTraiteProfesseurGEPCourant(true));
    EXPECT_FALSE(ModifierEtablissementProfesseurGEPCourant(0));
    TProfesseurGEP& c = Courant();
    cadre::PoserTexte(&c, offsetof(TProfesseurGEP, Abreviation), 6, "JD");
    cadre::PoserTexte(&c, offsetof(TProfesseurGEP, Fonction), 51, "ENS");
    c.Sexe = 2;
    c.TypeRessourceProf = 1;
    // The expected 140 bytes: number at 0, discipline at 16, sex at 76, establishment identifier
    // at 84, and the texts at their own offsets. The eleven-character number given above is stored
    // as its first ten, "1234567890".
    std::vector<uint8_t> attendu = Fiche(140, {{0, 1}, {16, 1}, {76, 2}, {84, IdentEtablissement(EtablissementParDefaut())}},
                                         {{4, "1234567890"}, {20, "DUPONT"}, {51, "Jean"}, {68, "JD"}, {89, "ENS"}});
    // Bytes 80 (the Traite mark) and 88 (TypeRessourceProf) are single bytes, so they are set by
    // hand instead of through the 32-bit values given to Fiche.
    attendu[80] = 1;
    attendu[88] = 1;
    EXPECT_EQ(Ecrit<TProfesseurGEP>(TableProfesseurGEP), attendu);
    // The mask picks the fields to print: bit 4 the discipline, bit 10 the establishment, bit 11
    // the resource type. Fields that are filled but not asked for, such as the sex, must not
    // appear.
    EXPECT_EQ(TracerProfesseurGEPCourant((1u << 4) | (1u << 10) | (1u << 11), "", 2, true),
              "  ProfesseurGEP : DisciplineGEP = 1; Etablissement = " + NomEtablissement(EtablissementParDefaut()) +
                  "; TypeRessourceProf = local;\r\n    DisciplineGEP : Nom = 'ANG'; Libelle = '';");

    const uint32_t second = Second();
    cadre::EtatTable& e = *cadre::Etat(TableProfesseurGEP);
    struct Cas {
        TypeVersion version;
        uint32_t taille;
        uint32_t etablissement;
        uint8_t type;
        std::string fonction;
    };
    // An 84-byte record ends just before the establishment, so the default one is expected; from
    // 88 bytes on, the one in the record is. The 92-byte record holds 1 then "ENS" in bytes 88 to
    // 91, yet type 0 and an empty function are expected. Only the 140-byte layout gives both.
    const Cas cas[] = {
        {Version(10, 5, 0, 0), 84, EtablissementParDefaut(), 0, ""},
        {Version(11, 0, 1, 0), 88, second, 0, ""},
        {Version(11, 0, 3, 0), 92, second, 0, ""}, // "epp", whatever the last 4 bytes hold
        {Version(11, 0, 5, 0), 140, second, 1, "ENS"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.taille);
        const cadre::Disposition& l = cadre::DispositionPourVersion(TableProfesseurGEP, k.version);
        ASSERT_EQ(l.taille, k.taille);
        std::vector<uint8_t> fiche(attendu.begin(), attendu.begin() + k.taille);
        // The bytes come from a teacher of the default establishment. Putting the second one in
        // proves that the field is read. The size test matters: with 84 bytes, offset 84 is
        // already past the end of the vector.
        if (k.taille >= 88)
            octets::PutU32(&fiche[84], IdentEtablissement(second));
        TProfesseurGEP lu{};
        ASSERT_TRUE(cadre::LireArticle(TableProfesseurGEP, e, l, fiche.data(), &lu, 0));
        EXPECT_EQ(+lu.Etablissement, k.etablissement);
        // The unary plus makes a promoted temporary: the gtest macro then binds no reference to
        // the record's field, and a one-byte value prints as a number instead of a character.
        EXPECT_EQ(+lu.TypeRessourceProf, k.type);
        EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TProfesseurGEP, Fonction), 51), k.fonction);
        EXPECT_EQ(+lu.DisciplineGEP, 1u);
        EXPECT_EQ(+lu.Sexe, 2);
    }
    // A teacher without a known establishment is left out; one without discipline is kept.
    struct Abandon {
        size_t position;
        uint32_t valeur;
        bool lu;
    };
    // Each case damages one field of a fresh copy. Establishment 0 and unknown establishment 99
    // both reject the record. Discipline 0 means none and is accepted, but 7, which names no
    // discipline, rejects it.
    for (Abandon a : {Abandon{84, 0, false}, Abandon{84, 99, false}, Abandon{16, 0, true}, Abandon{16, 7, false}}) {
        std::vector<uint8_t> fiche = attendu;
        octets::PutU32(&fiche[a.position], a.valeur);
        TProfesseurGEP lu{};
        EXPECT_EQ(cadre::LireArticle(TableProfesseurGEP, e, cadre::DispositionCourante(TableProfesseurGEP),
                                     fiche.data(), &lu, 0),
                  a.lu)
            << a.position << " " << a.valeur;
    }
}

TEST_F(GEPTest, TeacherNumbersSeeksHomonymsAndTexts)
{
    const uint32_t second = Second();
    const uint32_t a = Professeur("AB12", "DUPONT", "Jean");
    ASSERT_NE(a, 0u);
    // Remembered to show that a refused addition uses up no number: the last identifier must be
    // the same after the duplicate.
    const uint32_t dernier = cadre::Etat(TableProfesseurGEP)->dernierIdent;
    EXPECT_EQ(Professeur("ab12", "X", "Y"), 0u); // the same number there, case ignored
    EXPECT_EQ(cadre::Etat(TableProfesseurGEP)->dernierIdent, dernier);
    EXPECT_NE(Professeur("AB12", "X", "Y", second), 0u); // another establishment may hold it
    ASSERT_NE(Professeur("123456789012", "DUPONT", "Jean"), 0u);
    ASSERT_NE(Professeur("C3", "Dupont", "Jean"), 0u);
    EXPECT_TRUE(ChercherProfesseurGEPParNumero(EtablissementParDefaut(), "ab12"));
    EXPECT_TRUE(ChercherProfesseurGEPParNumero(EtablissementParDefaut(), "123456789099")); // its first 10
    EXPECT_EQ(NumeroIndividuProfesseurGEPCourant(), "1234567890");
    EXPECT_TRUE(ChercherProfesseurGEPParNom(EtablissementParDefaut(), "dupont", "JEAN"));
    // Three teachers of the default establishment bear this name, whatever the case: AB12,
    // 1234567890 and C3. The expected count is 2, the bearers beyond one. The second establishment
    // only has X Y and gives 0.
    EXPECT_EQ(NombreHomonymesProfesseurGEP(EtablissementParDefaut(), "DUPONT", "Jean"), 2u);
    EXPECT_EQ(NombreHomonymesProfesseurGEP(second, "DUPONT", "Jean"), 0u);

    // The searches above moved the current teacher, so the first one is made current again before
    // its fields are changed directly.
    ASSERT_TRUE(cadre::Chercher(TableProfesseurGEP, a));
    const std::pair<uint8_t, std::string> types[] = {{0, "epp"}, {1, "local"}, {2, ""}};
    for (const auto& [type, texte] : types) {
        Courant().TypeRessourceProf = type;
        EXPECT_EQ(TypeRessourceProfesseurGEPCourant(), texte);
    }
    // The civility of its sex exactly, the placeholder otherwise, the civilities' position kept.
    CreerCivilitesParDefaut();
    ASSERT_TRUE(ChercherCiviliteParLibelle("Mme"));
    const uint32_t mme = XiNumeroCourant(cadre::Handle(TableCivilite));
    // Searched last on purpose: "M." stays the current civility, and the loop checks that working
    // out a teacher's civility does not move that position, even when the answer is another
    // record.
    ASSERT_TRUE(ChercherCiviliteParLibelle("M."));
    const uint32_t m = XiNumeroCourant(cadre::Handle(TableCivilite));
    ASSERT_TRUE(cadre::Chercher(TableProfesseurGEP, a));
    const std::pair<int32_t, uint32_t> civilites[] = {{0, CiviliteSansLibelle()}, {1, m}, {2, mme}};
    for (const auto& [sexe, civilite] : civilites) {
        Courant().Sexe = sexe;
        EXPECT_EQ(CiviliteProfesseurGEPCourant(), civilite) << sexe;
        EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableCivilite)), m);
    }
    // With the "Mlle" civility deleted, sex 3 must give the placeholder and not fall back on a
    // neighbouring civility.
    ASSERT_TRUE(ChercherCiviliteParLibelle("Mlle"));
    ASSERT_TRUE(cadre::SupprimerCourant(TableCivilite, true));
    Courant().Sexe = 3;
    EXPECT_EQ(CiviliteProfesseurGEPCourant(), CiviliteSansLibelle());
}

TEST_F(GEPTest, ChecksAndDeletionsOfTeachers)
{
    ASSERT_TRUE(CreerDisciplineGEP("ANG"));
    const uint32_t p = Professeur("1", "A", "B");
    ASSERT_TRUE(ModifierDisciplineProfesseurGEPCourant(1));
    ASSERT_TRUE(ChercherDisciplineGEPParNom("ANG"));
    // Deletes the discipline while the teacher still refers to it, which leaves the dangling
    // number that the check has to find.
    ASSERT_TRUE(cadre::SupprimerCourant(TableDisciplineGEP, true));
    MessagesEnregistres messages;
    TNetXi& t = Descripteur(TableProfesseurGEP);
    // The first check answers false because it found an error, but it also corrects it by setting
    // the discipline to 0 and keeping the teacher. The second check therefore answers true.
    EXPECT_FALSE(t.SurVerifier(t, true, true));
    // The literal is cut before the 1 because a hexadecimal escape takes in every hexadecimal
    // digit that follows: joined, \xB0 and 1 would be read as one escape. The two bytes are the
    // degree sign in UTF-8.
    EXPECT_EQ(messages.Textes(),
              std::vector<std::string>{"NumeroDiscipline incorrect pour le professeurGEP ProfesseurGEP : N\xC2\xB0" "1;"});
    EXPECT_TRUE(t.SurVerifier(t, true, true));
    EXPECT_EQ(+cadre::Article<TProfesseurGEP>(TableProfesseurGEP)->DisciplineGEP, 0u);

    // Its divisions lose their main teacher; the relations with the base's teachers go only when asked.
    std::vector<bool> relations;
    // This step runs within each teacher deletion and notes whether relations are to be deleted
    // too, a state that can only be observed while the deletion is under way.
    cadre::InscrireEtapeSuppression(TableProfesseurGEP, RangSuppressionProfesseurGEP::RelationsProfesseurs,
                                    [&](uint32_t) { relations.push_back(AvecRelationsEnSuppression()); });
    const uint32_t d = Division("3A");
    ASSERT_TRUE(ModifierProfPrincipalDivisionGEPCourante(p));
    ASSERT_NE(Professeur("2", "C", "D"), 0u);
    ASSERT_TRUE(cadre::Chercher(TableProfesseurGEP, p));
    const uint8_t sansRelations = 0;
    // Deletes each teacher while the traversal stands on it. The callback's false lets the
    // traversal go on, and it returns false itself when nothing stopped it. Both teachers must go,
    // so deleting the current one must not make it skip the next.
    EXPECT_FALSE(ParcourirProfesseursGEPDEtablissement(EtablissementParDefaut(), [&] {
        return SupprimerProfesseurGEPEnParcours(&sansRelations);
    }));
    EXPECT_EQ(NombreProfesseursGEP(), 0u);
    EXPECT_EQ(relations, (std::vector<bool>{false, false}));
    ASSERT_TRUE(cadre::Chercher(TableDivisionGEP, d));
    EXPECT_EQ(+cadre::Article<TDivisionGEP>(TableDivisionGEP)->ProfPrincipal, 0u);
    EXPECT_NE(Professeur("3", "E", "F"), 0u);
    // A direct deletion asks for the relations, hence true in the last entry. The flag must also
    // be back to true afterwards, so the false used in the traversal does not leak into later
    // deletions.
    EXPECT_TRUE(SupprimerProfesseurGEP(XiNumeroCourant(cadre::Handle(TableProfesseurGEP))));
    EXPECT_EQ(relations.back(), true);
    EXPECT_TRUE(AvecRelationsEnSuppression());
}

TEST_F(GEPTest, OldStreamsOfTeachersKeepDisciplineRanksUntilTranslated)
{
    // The header's version is set first because the old-format readers work from it; here the
    // teacher records take 72 bytes.
    EnteteBaseCourante() = Version(8, 2, 0, 0);
    const std::vector<uint8_t> disciplines = Fiche(18, {}, {{0, "ANG"}});
    TFluxAncienFormat d(disciplines);
    LireDisciplinesGEPBaseAncienne(d, 1, true);
    // Three records follow one another: N1 with discipline rank 1, N2 with rank 4, which the
    // one-discipline stream lacks, and n1, which repeats the first number in another case.
    std::vector<uint8_t> flux = Fiche(72, {{12, 1}, {64, 1}}, {{0, "N1"}, {16, "DUPONT"}, {47, "Jean"}});
    const std::vector<uint8_t> sansDiscipline = Fiche(72, {{12, 4}}, {{0, "N2"}, {16, "MARTIN"}});
    const std::vector<uint8_t> double_ = Fiche(72, {}, {{0, "n1"}, {16, "AUTRE"}});
    flux.insert(flux.end(), sansDiscipline.begin(), sansDiscipline.end());
    flux.insert(flux.end(), double_.begin(), double_.end());
    TFluxAncienFormat lecture(flux);
    LireProfesseursGEPFlux(lecture, 3, true);
    // The refused duplicate must still be consumed whole, or the records after it would be read
    // out of step. The report "3/2" stands for three records read and two kept.
    EXPECT_EQ(lecture.Reste(), 0u);
    EXPECT_EQ(rapports, std::vector<std::string>{"PROFESSEURGEP 3/2"});
    // Until this call the teachers hold ranks of the discipline stream. Rank 1 becomes the number
    // of "ANG", while rank 4 has no translation and becomes 0 without losing the teacher.
    TraduireReferencesProfesseursGEP();
    ASSERT_TRUE(ChercherProfesseurGEPParNumero(EtablissementParDefaut(), "N1"));
    EXPECT_EQ(NomDisciplineGEP(Courant().DisciplineGEP), "ANG");
    EXPECT_EQ(+Courant().Sexe, 1);
    ASSERT_TRUE(ChercherProfesseurGEPParNumero(EtablissementParDefaut(), "N2"));
    EXPECT_EQ(+Courant().DisciplineGEP, 0u);
    // Reading the teachers also records their own translations: stream rank 2 must lead to the
    // number N2 received.
    uint32_t rang = 2;
    ASSERT_TRUE(AppliquerTranslation(rang, ContexteTable("PROFESSEURGEP")));
    EXPECT_EQ(rang, XiNumeroCourant(cadre::Handle(TableProfesseurGEP)));
}

TEST_F(GEPTest, TeachersOfAVersion10StreamKeepTheirDisciplineAfterTheOldFormatSteps)
{
    EnteteBaseCourante() = Version(11, 0, 0, 0);
    ASSERT_TRUE(CreerDisciplineGEP("ANG"));
    ASSERT_TRUE(ChercherDisciplineGEPParNom("ANG"));
    const uint32_t anglais = XiNumeroCourant(cadre::Handle(TableDisciplineGEP));
    Professeur("N1", "DUPONT", "Jean");
    ASSERT_TRUE(ModifierDisciplineProfesseurGEPCourant(anglais));
    // The discipline is already a real number here, not a rank as in the 8.2 base above. The
    // translation step must leave it alone instead of clearing it for want of a translation.
    TraduireReferencesProfesseursGEP();
    ASSERT_TRUE(ChercherProfesseurGEPParNumero(EtablissementParDefaut(), "N1"));
    EXPECT_EQ(NomDisciplineGEP(Courant().DisciplineGEP), "ANG");
}

TEST_F(GEPTest, MergesOfTeachersTranslateOrDropTheirDiscipline)
{
    for (uint8_t phase : {uint8_t(1), uint8_t(3)}) {
        SCOPED_TRACE(int(phase));
        // Both bases are rebuilt for each phase, otherwise N2 copied in phase 1 would still be
        // found in phase 3.
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        const uint32_t existant = Professeur("N1", "A", "B");
        {
            // Makes the other base current until the end of the block, so the same helpers fill
            // the source. In it N1 has number 1 and N2 has number 2 with discipline 1.
            BaseCouranteGuard g(Autre);
            RecreerToutesLesTables();
            InitialiserToutesLesTables();
            ASSERT_TRUE(CreerDisciplineGEP("ANG"));
            ASSERT_NE(Professeur("N1", "Z", "Z"), 0u);
            ASSERT_NE(Professeur("N2", "C", "D"), 0u);
            ASSERT_TRUE(ModifierDisciplineProfesseurGEPCourant(1));
        }
        DetruireTranslations();
        InitialiserTranslations();
        // Teachers refer to an establishment, so its translation must exist before they are
        // merged. The disciplines are deliberately given none.
        AjouterTranslation(ContexteTable("ETABLISSEMENT"), EtablissementParDefaut(), EtablissementParDefaut());
        TypeTransfertBases transfert;
        transfert.Source = Autre;
        transfert.Destination = Slot;
        transfert.PhaseDemandee = phase;
        transfert.PhaseCourante = phase;
        TNetXi& source = *BasesOuvertes()[Autre]->ChercherTable("PROFESSEURGEP");
        ASSERT_TRUE(cadre::Fusionner(TableProfesseurGEP, source, Descripteur(TableProfesseurGEP), transfert));
        // Number 1 is N1's in the source. It must lead to the N1 already in the destination: the
        // same teacher number means the same teacher, even though the names differ.
        uint32_t n1 = 1;
        ASSERT_TRUE(AppliquerTranslation(n1, ContexteTable("PROFESSEURGEP")));
        EXPECT_EQ(n1, existant);
        // No discipline was merged: mode 3 leaves the teacher out, the others keep him without one.
        const bool copie = ChercherProfesseurGEPParNumero(EtablissementParDefaut(), "N2");
        EXPECT_EQ(copie, phase != 3);
        if (copie) {
            EXPECT_EQ(+Courant().DisciplineGEP, 0u);
        }
    }
}

TEST_F(GEPTest, ConstantsAndAlternations)
{
    // This reference stays on the table's current record, so it also shows the values of the
    // record read from the old stream further down.
    TConstanteGEP& k = *cadre::Article<TConstanteGEP>(TableConstanteGEP);
    cadre::InitialiserCourant(TableConstanteGEP);
    k.CSTSEM = 36;
    k.Paires[24].CSTS = 7;
    ASSERT_TRUE(AjouterConstanteGEP());
    ASSERT_TRUE(ModifierNombreSemainesGEP(35));
    EXPECT_EQ(TexteNombreSemainesGEP(), "35");
    // The pairs start at 16 and take 8 bytes each, so pair 24 is at 16 + 8 * 24 = 208 and ends the
    // 216 bytes. CSTSEM at 4 holds 35, the modified value, not the initial 36.
    EXPECT_EQ(Ecrit<TConstanteGEP>(TableConstanteGEP), Fiche(216, {{0, 1}, {4, 35}, {16 + 8 * 24, 7}}));
    EXPECT_EQ(Descripteur(TableConstanteGEP).Phases, 0b1000);
    EnteteBaseCourante() = Version(9, 0, 0, 0);
    // The old record has no leading number, so everything sits 4 bytes earlier: CSTSEM at 0 and
    // pair 24 at 204. Its second half, CSTD, is thus at 208.
    const std::vector<uint8_t> ancienne = Fiche(212, {{0, 34}, {208, 3}});
    TFluxAncienFormat c(ancienne);
    LireConstantesGEPFlux(c, 1, true);
    ASSERT_EQ(NombreConstantesGEP(), 2u);
    EXPECT_EQ(TexteNombreSemainesGEP(), "34");
    EXPECT_EQ(+k.Paires[24].CSTD, 3);
    EXPECT_TRUE(SupprimerToutesConstantesGEP());
    EXPECT_EQ(NombreConstantesGEP(), 0u);

    TAlternanceGEP& a = *cadre::Article<TAlternanceGEP>(TableAlternanceGEP);
    cadre::InitialiserCourant(TableAlternanceGEP);
    cadre::PoserTexte(&a, offsetof(TAlternanceGEP, ALTCOD), 4, "Hx");
    a.ALTNUM = 36;
    cadre::PoserTexte(&a, offsetof(TAlternanceGEP, ALTLIL), 41, "Hebdomadaire");
    ASSERT_TRUE(AjouterAlternanceGEP());
    ASSERT_TRUE(ModifierTraiteAlternanceGEP(1));
    std::vector<uint8_t> attendu = Fiche(68, {{0, 1}, {8, 36}}, {{4, "Hx"}, {25, "Hebdomadaire"}});
    attendu[66] = 1;
    EXPECT_EQ(Ecrit<TAlternanceGEP>(TableAlternanceGEP), attendu);
    // Only the case of the code changes, and the addition must be refused as a duplicate.
    cadre::PoserTexte(&a, offsetof(TAlternanceGEP, ALTCOD), 4, "hX");
    EXPECT_FALSE(AjouterAlternanceGEP());
    EXPECT_TRUE(ChercherAlternanceGEPParCode("hx"));

    // Old streams: 0 and 53 weeks, or a NUL in the code, leave silently; the ranks stay those of the stream.
    std::vector<uint8_t> flux;
    // 0 and 53 fall just outside the accepted numbers of weeks, while 52 is the highest one
    // accepted.
    for (auto [code, semaines] : {std::pair{"A", 0u}, std::pair{"B", 53u}, std::pair{"C", 2u}, std::pair{"D", 52u}}) {
        const std::vector<uint8_t> f = Fiche(64, {{4, semaines}}, {{0, code}});
        flux.insert(flux.end(), f.begin(), f.end());
    }
    std::vector<uint8_t> nul = Fiche(64, {{4, 2}}, {{0, "EF"}});
    nul[2] = 0;
    flux.insert(flux.end(), nul.begin(), nul.end());
    TFluxAncienFormat lecture(flux);
    LireAlternancesGEPFlux(lecture, 5, true);
    EXPECT_EQ(lecture.Reste(), 0u);
    EXPECT_TRUE(rapports.empty());
    // Three remain: "Hx" added above, then C and D from the stream. C is the third record read, so
    // rank 3 leads to it even though A and B were refused, and rank 1 has no translation.
    EXPECT_EQ(NombreAlternancesGEP(), 3u);
    uint32_t rang = 3, absent = 1;
    ASSERT_TRUE(AppliquerTranslation(rang, ContexteTable("ALTERNANCEGEP")));
    ASSERT_TRUE(ChercherAlternanceGEPParCode("C"));
    EXPECT_EQ(rang, XiNumeroCourant(&a));
    EXPECT_FALSE(AppliquerTranslation(absent, ContexteTable("ALTERNANCEGEP")));
}

TEST_F(GEPTest, DivisionMEFRelations)
{
    const uint32_t d = Division("3A"), e = Division("3B");
    const uint32_t m = MEF("100"), n = MEF("200");
    ASSERT_TRUE(AjouterRelationDivisionMEFGEP(d, m));
    EXPECT_EQ(Ecrit<TRelationDivisionMEFGEP>(TableRelationDivisionMEFGEP),
              Fiche(12, {{0, 1}, {4, IdentDivisionGEP(d)}, {8, IdentMEFGEP(m)}}));
    // The same pair cannot be added twice, and 77 is refused because no MEF has that number.
    EXPECT_FALSE(AjouterRelationDivisionMEFGEP(d, m));
    EXPECT_FALSE(AjouterRelationDivisionMEFGEP(d, 77));
    ASSERT_TRUE(AjouterRelationDivisionMEFGEP(d, n));
    ASSERT_TRUE(AjouterRelationDivisionMEFGEP(e, n));
    EXPECT_EQ(TracerRelationDivisionMEFGEP(0b11001, "", 0, true),
              "RelationDivisionMEFGEP : N\xC2\xB0" "3; DivisionGEP = 2; MEFGEP = 2;\r\n  DivisionGEP : Nom = '3B'; "
              "Effectif = 0; Partie = Faux;\r\n  MEFGEP : Code = '200'; Code2 = ''; Libelle = ''; LibelleLong = '';");
    std::vector<std::string> vus;
    // Returning false asks for the next record, so both traversals run to the end and return
    // false. The first gives the MEFs of 3A, the second the divisions of MEF 200.
    EXPECT_FALSE(ParcourirMEFsDeLaDivisionGEP(d, [&] {
        vus.push_back(CodeMEFGEPCourant());
        return false;
    }));
    EXPECT_FALSE(ParcourirDivisionsDuMEFGEP(n, [&] {
        vus.push_back(NomDivisionGEPCourante());
        return false;
    }));
    EXPECT_EQ(vus, (std::vector<std::string>{"100", "200", "3A", "3B"}));
    EXPECT_FALSE(ParcourirMEFsDeLaClasseCourante([] {
        ADD_FAILURE() << "une classe sans division GEP n'a pas de MEF";
        return true;
    }));

    // Deleting a division or a MEF takes its relations.
    ASSERT_TRUE(SupprimerDivisionGEP(e, true));
    EXPECT_EQ(NombreRelationsDivisionMEFGEP(), 2u);
    ASSERT_TRUE(SupprimerMEFGEP(m));
    EXPECT_EQ(NombreRelationsDivisionMEFGEP(), 1u);

    // A relation to a division gone is deleted after its texts.
    ASSERT_TRUE(ChercherRelationDivisionMEFGEP(d, n));
    // Writes a division number that does not exist straight into the record. A teacher can do
    // without a discipline, but a relation means nothing without its division, so the check
    // deletes it instead of setting the field to 0.
    cadre::Article<TRelationDivisionMEFGEP>(TableRelationDivisionMEFGEP)->DivisionGEP = 99;
    ASSERT_TRUE(XiModifier(cadre::Handle(TableRelationDivisionMEFGEP)));
    MessagesEnregistres messages;
    TNetXi& t = Descripteur(TableRelationDivisionMEFGEP);
    EXPECT_FALSE(t.SurVerifier(t, true, true));
    EXPECT_EQ(messages.Textes(),
              (std::vector<std::string>{
                  "NumeroDivision incorrect pour la relationDivisionMEFGEP RelationDivisionMEFGEP : N\xC2\xB0" "2;",
                  "Correction impossible pour la relationDivisionMEFGEP RelationDivisionMEFGEP : N\xC2\xB0" "2;"}));
    EXPECT_EQ(NombreRelationsDivisionMEFGEP(), 0u);

    // Old streams: the ranks of the division and the MEF in their blocks.
    EnteteBaseCourante() = Version(9, 0, 0, 0);
    // The translations that reading the division and MEF blocks would leave are entered by hand:
    // rank 5 for 3A and rank 6 for MEF 200.
    AjouterTranslation(ContexteTable("DIVISIONGEP"), 5, d);
    AjouterTranslation(ContexteTable("MEFGEP"), 6, n);
    // Two relations of 8 bytes, the division's rank then the MEF's: (5, 6) and (5, 7). Rank 7 has
    // no translation, so the second is dropped and one relation remains.
    const std::vector<uint8_t> flux = Fiche(16, {{0, 5}, {4, 6}, {8, 5}, {12, 7}});
    TFluxAncienFormat lecture(flux);
    LireRelationsDivisionMEFGEPFlux(lecture, 2, true);
    EXPECT_EQ(NombreRelationsDivisionMEFGEP(), 1u);
    EXPECT_TRUE(ChercherRelationDivisionMEFGEP(d, n));
}

} // namespace test_professeurs_relations_gep
