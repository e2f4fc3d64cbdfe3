/*
 * Tests the links between a school's own records and their GEP counterparts: teacher to GEP
 * teacher, course to service, and group or whole division to division part. The fixture's helpers
 * create records in the current base and return their number; the tests then make links from these
 * numbers and follow them through writing, reading back, checking, deletion, old streams and
 * merging. Much of this goes through shared state: the current record of a table, the current
 * base, its header version and the translations from old numbers to new ones. The order of calls
 * therefore matters, since a search or a creation decides which record the next call works on.
 * Merging tests fill a second base as the source while a guard makes it current, then merge it
 * into the first.
 */
#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/FichesGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Cours.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TextesCours.h"
#include "model/courses/VerificationCours.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <string>
#include <utility>
#include <vector>

namespace test_relations_professeurs_cours_gep {

using vok::test::MessagesEnregistres;
using vok::test::gep::Ecrit;
using vok::test::gep::Fiche;
using S = TypeDomaineHebdomadaire;

// The other header fields stay zero. The tests put major version 9 in the current base's header
// before they take the old-stream paths.
TypeVersion Version(uint32_t a)
{
    TypeVersion v{};
    v.Majeure = a;
    return v;
}

// The creating helpers leave their new record current in its table. Those that return a number
// give 0 when the creation is refused, which a test can tell from a real record.
class LiensGEPTest : public vok::test::TablesDeTest {
protected:
    // This base is the destination of the merges, and the next slot holds their source.
    static constexpr int32_t Slot = 36;
    static constexpr int32_t Autre = Slot + 1;
    LiensGEPTest()
        : TablesDeTest(Slot, {&TableEtablissement, &TableProfesseur, &TableProfesseurGEP, &TableServiceGEP,
                              &TableCours, &TableRelationProfesseurProfesseurGEP, &TableRelationCoursServiceGEP})
    {
    }
    // With an establishment of 0 the record keeps the one set by its initialisation, which the
    // per-establishment test finds again under EtablissementParDefaut(). The fields are filled in
    // the table's current record before it is added, so the initialisation has to come first.
    static uint32_t ProfesseurGEP(std::string_view numero, std::string_view nom, uint32_t etablissement = 0)
    {
        InitialiserProfesseurGEP();
        FixerIdentiteProfesseurGEPCourant(numero, nom, "Jean");
        if (etablissement != 0)
            cadre::Article<TProfesseurGEP>(TableProfesseurGEP)->Etablissement = etablissement;
        return AjouterProfesseurGEPCourant() ? XiNumeroCourant(cadre::Handle(TableProfesseurGEP)) : 0;
    }
    static uint32_t Professeur(std::string_view nom)
    {
        return CreerProfesseur(nom, "") ? XiNumeroCourant(cadre::Handle(TableProfesseur)) : 0;
    }
    // Adds an establishment beside the default one. The rule for a number already in use changes
    // once there are several, so tests of the single-establishment rule must run before this call.
    static uint32_t Second()
    {
        const bool cree = cadre::Creer(TableEtablissement, [](void* a) {
            static_cast<TEtablissement*>(a)->RangEtablissement = 1;
            cadre::PoserTexte(a, offsetof(TEtablissement, NumeroRNE), 9, "0759999B");
        });
        return cree ? XiNumeroCourant(cadre::Handle(TableEtablissement)) : 0;
    }
    // A subject, a modality, a division and a group "G1" for the services: each number 1.
    static void ReferencesServices()
    {
        InitialiserMatiereGEP();
        FixerMatiereGEPCourante("MAT", "MAT", "", "");
        // A fatal gtest assertion needs a function that returns void, so helpers that return a
        // number use EXPECT_ or return 0 instead. A failure here leaves this helper only, and the
        // calling test goes on.
        ASSERT_TRUE(AjouterMatiereGEP());
        ASSERT_TRUE(CreerModaliteGEP("S"));
        InitialiserDivisionGEPCourante();
        FixerNomDivisionGEPCourante("3A");
        ASSERT_TRUE(AjouterDivisionGEPCourante());
        InitialiserGroupeGEPCourant();
        cadre::PoserTexte(cadre::Handle(TableGroupeGEP), offsetof(TGroupeGEP, Nom), 17, "G1");
        ASSERT_TRUE(AjouterGroupeGEPCourant());
    }
    // ReferencesServices() must have run in the current base, as the modality, the subject and the
    // group or division are all given as record number 1.
    static uint32_t Service(std::string_view matricule, uint8_t typeGroupe)
    {
        InitialiserServiceGEP();
        TServiceGEP& s = *cadre::Article<TServiceGEP>(TableServiceGEP);
        s.TypeGroupe = typeGroupe;
        cadre::PoserTexte(&s, offsetof(TServiceGEP, Matricule), 6, matricule);
        s.ModaliteGEP = 1;
        s.MatiereGEP = 1;
        // The same number 1 is read by the group type: with type 0 it is division "3A", with type
        // 1 it is group "G1".
        s.GroupeOuDivision = 1;
        s.ModaliteDElection = typeGroupe;
        return AjouterServiceGEP() ? XiNumeroCourant(&s) : 0;
    }
    static uint32_t Cours(uint8_t statut = StatutCours::Enseignement, uint8_t parente = ParenteCours::Simple)
    {
        // This local course only supplies the initial weighting; the record itself is made by
        // CreerCours in the table.
        TCours c{};
        InitialiserCours(c);
        EXPECT_TRUE(CreerCours(statut, MatiereSansNom(), c.Ponderation));
        // The parent kind is not an argument of CreerCours, so it is set on the course just
        // created, which is still current, and then stored by XiModifier.
        TCours* t = TableCoursCourante();
        t->Parente = parente;
        EXPECT_TRUE(XiModifier(t));
        return CoursCourant();
    }
    // A teacher relation of the course carrying the group name.
    static uint32_t Enseignant(uint32_t cours, uint32_t professeur, std::string_view nomGroupe)
    {
        EXPECT_TRUE(AjouterRessourceAuCours(cours, professeur, GenreRessource::Professeur, S::DeA(1, 52)));
        // The number is taken straight after the resource is added, while the new relation is the
        // current one. Callers keep it to read the group name again after later deletions.
        const uint32_t relation = RelationCourante();
        EXPECT_TRUE(ModifierNomGroupeRelationCourante(nomGroupe));
        return relation;
    }
    static std::string NomGroupe(uint32_t relation)
    {
        std::string nom;
        NomGroupeRelation(relation, nom);
        return nom;
    }
    // Gives the current link, so a search or a creation must have chosen it beforehand.
    static TRelationProfesseurProfesseurGEP& Lien() { return *cadre::Article<TRelationProfesseurProfesseurGEP>(TableRelationProfesseurProfesseurGEP); }
    // The table is looked up by name in whichever base is current at the time of the call, so
    // inside a guard on the other slot this would give that base's table.
    static TNetXi& Descripteur(const cadre::Table& t) { return *BaseCourante()->ChercherTable(t.nom); }
};

// ---- Teachers ----------------------------------------------------------------------------------------

TEST_F(LiensGEPTest, TeacherLinksAreWrittenByteForByteAndNeedBothRecords)
{
    const uint32_t p = Professeur("DURAND"), g = ProfesseurGEP("N1", "DURAND");
    // The product is zero as soon as either number is zero, so one assertion covers both
    // creations.
    ASSERT_NE(p * g, 0u);
    // Each pair spoils one side only, with either 0 or a number 40 past the record created, so a
    // refusal can be put down to that side.
    const std::pair<uint32_t, uint32_t> refusees[] = {{0u, g}, {p, 0u}, {p + 40, g}, {p, g + 40}};
    for (const auto& [professeur, gep] : refusees)
        EXPECT_FALSE(CreerRelationProfesseurProfesseurGEP(professeur, gep, "N1")) << professeur << " " << gep;
    EXPECT_EQ(NombreRelationsProfesseurProfesseurGEP(), 0u);

    // The number has 12 characters and the record keeps 10: "0123456789AB" is written and traced
    // as "0123456789".
    ASSERT_TRUE(CreerRelationProfesseurProfesseurGEP(p, g, "0123456789AB"));
    const std::vector<uint8_t> ecrit = Ecrit<TRelationProfesseurProfesseurGEP>(TableRelationProfesseurProfesseurGEP);
    // The file holds the identifiers of both records, at 4 and 8, not their numbers in the table.
    // Reading turns them back into numbers, as the check on lu.ProfesseurGEP shows.
    EXPECT_EQ(ecrit, Fiche(24, {{0, 1}, {4, IdentDe(TableProfesseur, p)}, {8, IdentProfesseurGEP(g)}},
                           {{12, "0123456789"}}));
    // The literal is cut after \xB0 because a hexadecimal escape takes every hexadecimal digit
    // that follows: the 1 would otherwise be read as part of the escape. The messages further down
    // are cut for the same reason.
    EXPECT_EQ(TracerRelationProfesseurProfesseurGEP(0x21), "RelationProfesseurProfesseurGEP : N\xC2\xB0" "1; "
                                                           "NumeroIndividuGEP = 0123456789;");
    EXPECT_FALSE(CreerRelationProfesseurProfesseurGEP(p, g, "N1")); // the pair is linked already
    EXPECT_TRUE(ChercherRelationDuProfesseurGEP(g));
    EXPECT_EQ(ProfesseurDuProfesseurGEP(g), p);
    // A GEP teacher without a link gives the unnamed teacher, not 0.
    EXPECT_EQ(ProfesseurDuProfesseurGEP(g + 1), ProfesseurSansNom());

    // Read back: a reference that resolves to nothing, or none, drops the link.
    TRelationProfesseurProfesseurGEP lu{};
    cadre::EtatTable& etat = *cadre::Etat(TableRelationProfesseurProfesseurGEP);
    const cadre::Disposition& d = cadre::DispositionCourante(TableRelationProfesseurProfesseurGEP);
    ASSERT_TRUE(cadre::LireArticle(TableRelationProfesseurProfesseurGEP, etat, d, ecrit.data(), &lu, 0));
    // The unary plus yields a plain value, so EXPECT_EQ, which takes its arguments by reference,
    // does not bind to the record's field itself.
    EXPECT_EQ(+lu.ProfesseurGEP, g);
    for (size_t position : {4u, 8u}) {
        // Starts again from the good bytes on each pass, so only one reference is zero at a time:
        // the teacher at 4, then the GEP teacher at 8.
        std::vector<uint8_t> f = ecrit;
        octets::PutU32(&f[position], 0);
        EXPECT_FALSE(cadre::LireArticle(TableRelationProfesseurProfesseurGEP, etat, d, f.data(), &lu, 0));
    }
}

TEST_F(LiensGEPTest, TeachersFindTheirGEPTeacherPerEstablishmentAndNumbersInUse)
{
    const uint32_t premier = EtablissementParDefaut();
    const uint32_t p1 = Professeur("A"), p2 = Professeur("B");
    const uint32_t g1 = ProfesseurGEP("N1", "A"), g2 = ProfesseurGEP("N2", "B");
    ASSERT_TRUE(CreerRelationProfesseurProfesseurGEP(p1, g1, "N1"));
    ASSERT_TRUE(CreerRelationProfesseurProfesseurGEP(p2, g2, "n1")); // made under another's number
    // One establishment: the first link of the number answers.
    EXPECT_FALSE(NumeroIndividuGEPDejaUtilise("N1", premier, p1));
    // The first link under N1 belongs to p1, so the number is free for p1 and taken for p2. The
    // "n1" of p2's own link does not count against p1 here, unlike below.
    EXPECT_TRUE(NumeroIndividuGEPDejaUtilise("N1", premier, p2));
    EXPECT_FALSE(NumeroIndividuGEPDejaUtilise("N3", premier, p2));

    // Created only now, because the three answers above hold for a base with a single
    // establishment.
    const uint32_t second = Second();
    ASSERT_NE(second, 0u);
    const uint32_t g3 = ProfesseurGEP("N1", "A", second);
    ASSERT_TRUE(CreerRelationProfesseurProfesseurGEP(p1, g3, "N1"));
    EXPECT_EQ(ProfesseurGEPDuProfesseur(p1, premier), g1);
    EXPECT_EQ(ProfesseurGEPDuProfesseur(p1, second), g3);
    // An establishment without a link for this teacher gives 0; there is no fallback to the
    // default establishment's GEP teacher.
    EXPECT_EQ(ProfesseurGEPDuProfesseur(p1, second + 5), 0u);
    ASSERT_TRUE(ProfesseurLieAuProfesseurGEPDEtablissement(p1, second));
    // The search just above leaves the link it found current, which is what Lien() reads.
    EXPECT_EQ(+Lien().ProfesseurGEP, g3);
    // Several establishments: a link counts for its GEP teacher's establishment.
    EXPECT_TRUE(NumeroIndividuGEPDejaUtilise("N1", premier, p1)); // p2's link, in the first one
    // The only link in the second establishment is p1's own, through g3, and a teacher's own link
    // does not make the number taken for that teacher. The next line asks for p2 and meets that
    // same link.
    EXPECT_FALSE(NumeroIndividuGEPDejaUtilise("N1", second, p1));
    EXPECT_TRUE(NumeroIndividuGEPDejaUtilise("N1", second, p2));
}

TEST_F(LiensGEPTest, TeacherChecksAndDeletions)
{
    const uint32_t p1 = Professeur("A"), p2 = Professeur("B"), p3 = Professeur("C");
    const uint32_t g = ProfesseurGEP("N1", "A"), autre = ProfesseurGEP("N2", "B");
    ASSERT_TRUE(CreerRelationProfesseurProfesseurGEP(p1, g, "N1"));
    // Three links now lead to the same GEP teacher N1: p1 under "N1", p2 under "n1" and, next, p3
    // under "N9". "n1" counts as the teacher's own number.
    ASSERT_TRUE(CreerRelationProfesseurProfesseurGEP(p2, g, "n1"));
    ASSERT_TRUE(CreerRelationProfesseurProfesseurGEP(p3, g, "N9"));
    TNetXi& t = Descripteur(TableRelationProfesseurProfesseurGEP);
    MessagesEnregistres boite;
    // The link under another number goes; the two under the GEP teacher's own keep failing, and the
    // one under check goes.
    EXPECT_FALSE(t.SurVerifier(t, true, true));
    // Three links become one. That of p3 goes without a message, that of p1, number 1, is reported
    // and deleted, and that of p2 is then alone and stays. The check still returns false, as it
    // found faults; a second run finds none.
    EXPECT_EQ(boite.Textes(),
              (std::vector<std::string>{
                  "NumeroProfesseurGEP r\xC3\xA9" "f\xC3\xA9" "renc\xC3\xA9 plusieurs fois pour la "
                  "relationProfesseurProfesseurGEP RelationProfesseurProfesseurGEP : N\xC2\xB0" "1;",
                  "Correction impossible pour la relationProfesseurProfesseurGEP RelationProfesseurProfesseurGEP : "
                  "N\xC2\xB0" "1;"}));
    EXPECT_EQ(NombreRelationsProfesseurProfesseurGEP(), 1u);
    EXPECT_EQ(ProfesseurDuProfesseurGEP(g), p2);
    EXPECT_TRUE(t.SurVerifier(t, true, true));

    // A GEP teacher deleted with an empty text keeps its links; otherwise they go; so do a teacher's.
    ASSERT_TRUE(CreerRelationProfesseurProfesseurGEP(p3, autre, "N2"));
    const uint8_t sans = 0;
    // The deletion works on the current record, so the GEP teacher is searched for first.
    ASSERT_TRUE(cadre::Chercher(TableProfesseurGEP, g));
    ASSERT_TRUE(SupprimerProfesseurGEPCourant(false, &sans));
    // Both links are still there, p2's and p3's, but p2's now names a GEP teacher that no longer
    // exists. The next check reports it as number 2 and deletes it.
    EXPECT_EQ(NombreRelationsProfesseurProfesseurGEP(), 2u);
    // The recorder keeps what the earlier checks said, and the comparison below is with the exact
    // list.
    boite.Effacer();
    EXPECT_FALSE(t.SurVerifier(t, true, true));
    EXPECT_EQ(boite.Textes(),
              (std::vector<std::string>{
                  "NumeroProfesseurGEP incorrect pour la relationProfesseurProfesseurGEP "
                  "RelationProfesseurProfesseurGEP : N\xC2\xB0" "2;",
                  "Correction impossible pour la relationProfesseurProfesseurGEP RelationProfesseurProfesseurGEP : "
                  "N\xC2\xB0" "2;"}));
    EXPECT_EQ(NombreRelationsProfesseurProfesseurGEP(), 1u);
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, p3));
    ASSERT_TRUE(SupprimerProfesseurCourant(true));
    EXPECT_EQ(NombreRelationsProfesseurProfesseurGEP(), 0u);
}

TEST_F(LiensGEPTest, TeacherLinksOfOldBasesAndMerges)
{
    const uint32_t p1 = Professeur("A"), p2 = Professeur("B");
    const uint32_t g1 = ProfesseurGEP("N1", "A"), g2 = ProfesseurGEP("N2", "B");
    // An old single stream names the GEP teacher by its rank; a link to none is not made.
    const auto& lier = CrochetsDesProfesseurs().LierProfesseurAProfesseurGEP;
    // The hook is a callable that may be unset, so it is tested before it is called.
    ASSERT_TRUE(lier);
    // The ranks 5 and 6 are stored as they come: both links are made although neither number is a
    // GEP teacher's record yet. Only rank 0 is turned away, hence two links after three calls.
    lier(p1, 5, "N1");
    lier(p2, 6, "N2");
    lier(p2, 0, "N2");
    EXPECT_EQ(NombreRelationsProfesseurProfesseurGEP(), 2u);
    // Only rank 5 gets a translation, so the realignment has one link to move onto g1 and one, of
    // rank 6, to drop.
    AjouterTranslation(ContexteTable("PROFESSEURGEP"), 5, g1);
    RecalerProfesseursGEPDesRelations(); // a base of this version names records already
    EXPECT_EQ(NombreRelationsProfesseurProfesseurGEP(), 2u);
    EnteteBaseCourante() = Version(9);
    RecalerProfesseursGEPDesRelations();
    EXPECT_EQ(NombreRelationsProfesseurProfesseurGEP(), 1u); // rank 6 had no record
    EXPECT_TRUE(ChercherRelationProfesseurProfesseurGEP(p1, g1));

    // Merges: a GEP teacher already linked in the destination keeps its own link.
    uint32_t sp1 = 0, sp2 = 0, sg1 = 0, sg2 = 0;
    {
        // Makes the source base current until the end of the block, so the helpers create their
        // records there. The numbers are declared outside the block because the translations need
        // them afterwards.
        BaseCouranteGuard garde(Autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        sp1 = Professeur("A");
        sp2 = Professeur("B");
        sg1 = ProfesseurGEP("N1", "A");
        sg2 = ProfesseurGEP("N2", "B");
        ASSERT_TRUE(CreerRelationProfesseurProfesseurGEP(sp2, sg1, "N1"));
        ASSERT_TRUE(CreerRelationProfesseurProfesseurGEP(sp2, sg2, "N2"));
    }
    // Clears the translation of rank 5 entered above. It sits in the same context as the source's
    // GEP teacher numbers, which are about to be entered, and could be taken for one of them.
    DetruireTranslations();
    InitialiserTranslations();
    AjouterTranslation(ContexteTable("PROFESSEUR"), sp1, p1);
    AjouterTranslation(ContexteTable("PROFESSEUR"), sp2, p2);
    AjouterTranslation(ContexteTable("PROFESSEURGEP"), sg1, g1);
    AjouterTranslation(ContexteTable("PROFESSEURGEP"), sg2, g2);
    TypeTransfertBases transfert;
    transfert.Source = Autre;
    transfert.Destination = Slot;
    // The source table is taken by slot and the destination from the current base, so the guard
    // must have ended by now.
    ASSERT_TRUE(cadre::Fusionner(TableRelationProfesseurProfesseurGEP,
                                 *BasesOuvertes()[Autre]->ChercherTable(TableRelationProfesseurProfesseurGEP.nom),
                                 Descripteur(TableRelationProfesseurProfesseurGEP), transfert));
    // The source's first link would become p2 to g1, but g1 is already linked to p1 and that link
    // is dropped. The second becomes p2 to g2 and is added: one kept and one added make two.
    EXPECT_EQ(NombreRelationsProfesseurProfesseurGEP(), 2u);
    EXPECT_TRUE(ChercherRelationProfesseurProfesseurGEP(p1, g1));
    EXPECT_TRUE(ChercherRelationProfesseurProfesseurGEP(p2, g2));
}

// ---- Courses -----------------------------------------------------------------------------------------

TEST_F(LiensGEPTest, CourseLinksAreWrittenByteForByteAndReadFromOldStreams)
{
    ReferencesServices();
    const uint32_t division = Service("S1", 0), groupe = Service("S2", 1), cours = Cours();
    const std::pair<uint32_t, uint32_t> refusees[] = {{0u, division}, {cours, 0u}, {cours + 40, division},
                                                      {cours, division + 40}};
    for (const auto& [c, s] : refusees)
        EXPECT_FALSE(CreerRelationCoursServiceGEP(c, s)) << c << " " << s;
    EXPECT_EQ(NombreRelationsCoursServiceGEP(), 0u);
    ASSERT_TRUE(CreerRelationCoursServiceGEP(cours, division));
    EXPECT_EQ(Ecrit<TRelationCoursServiceGEP>(TableRelationCoursServiceGEP),
              Fiche(12, {{0, 1}, {4, IdentCours(cours)}, {8, IdentServiceGEP(division)}}));
    EXPECT_FALSE(CreerRelationCoursServiceGEP(cours, division));
    // The group name is the first link's, for a service given to a group only.
    EXPECT_EQ(NomGroupeGEPDuCours(cours), "");
    // Removes the division's link, the only one in the table, so that the group's service alone
    // decides the name in the next checks.
    ASSERT_TRUE(SupprimerRelationCoursServiceGEPCourante());
    ASSERT_TRUE(CreerRelationCoursServiceGEP(cours, groupe));
    EXPECT_EQ(NomGroupeGEPDuCours(cours), "G1");
    // Course verification reaches the same answer through its hook.
    EXPECT_EQ(CrochetsDeLaVerificationCours().NomGroupeGEPCours(cours), "G1");
    // The first link is not the oldest one: this link is made after the group's, yet it is the one
    // that decides, and the name becomes empty.
    ASSERT_TRUE(CreerRelationCoursServiceGEP(cours, division)); // now the first link
    EXPECT_EQ(NomGroupeGEPDuCours(cours), "");

    // Old streams: ranks of the course and service blocks; nothing kept without the keep flag.
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    ReferencesServices();
    const uint32_t s = Service("S1", 0), c = Cours();
    AjouterTranslation(ContexteTable("COURS"), 3, c);
    AjouterTranslation(ContexteTable("SERVICEGEP"), 2, s);
    // Each record is 8 bytes, the course rank at 0 and the service rank at 4. The first, 3 and 2,
    // has both translations; the second names course rank 4, which has none, so it cannot become a
    // link.
    std::vector<uint8_t> flux = Fiche(8, {{0, 3}, {4, 2}});
    const std::vector<uint8_t> perdu = Fiche(8, {{0, 4}, {4, 2}});
    flux.insert(flux.end(), perdu.begin(), perdu.end());
    EnteteBaseCourante() = Version(9);
    for (bool garder : {false, true}) {
        // Each pass needs its own reader, because the previous one has reached the end of the
        // stream.
        TFluxAncienFormat lecture(flux);
        LireRelationsCoursServiceGEPFlux(lecture, 2, garder);
        // The records are consumed even when none is kept, which leaves the reader just past the
        // block in both cases.
        EXPECT_EQ(lecture.Reste(), 0u);
        EXPECT_EQ(NombreRelationsCoursServiceGEP(), garder ? 1u : 0u);
    }
    EXPECT_TRUE(ChercherRelationCoursServiceGEP(c, s));
}

TEST_F(LiensGEPTest, DeletingALinkClearsTheGroupNameOfASingleTeacherNormalCourse)
{
    ReferencesServices();
    const uint32_t service = Service("S2", 1), autre = Service("S1", 0);
    const uint32_t p1 = Professeur("A"), p2 = Professeur("B");
    // One row for each condition. The name is cleared for a teaching course that is not a son and
    // has a single teacher; the last three rows each break one of these conditions and keep "G1".
    struct Cas {
        const char* nom;
        uint8_t statut;
        uint8_t parente;
        bool deuxProfesseurs;
        bool efface;
    };
    const Cas cas[] = {
        {"normal", StatutCours::Enseignement, ParenteCours::Simple, false, true},
        {"father", StatutCours::Enseignement, ParenteCours::Pere, false, true},
        {"son", StatutCours::Enseignement, ParenteCours::Fils, false, false},
        {"study hall", StatutCours::Permanence, ParenteCours::Simple, false, false},
        {"two teachers", StatutCours::Enseignement, ParenteCours::Simple, true, false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        // Each row gets a new course, so links and relations of the earlier rows do not interfere,
        // while teachers and services are shared.
        const uint32_t cours = Cours(k.statut, k.parente);
        const uint32_t relation = Enseignant(cours, p1, "G1");
        if (k.deuxProfesseurs)
            Enseignant(cours, p2, "G1");
        ASSERT_TRUE(CreerRelationCoursServiceGEP(cours, service));
        ASSERT_TRUE(CreerRelationCoursServiceGEP(cours, autre));
        // Any link of the course going clears it, even with another link left.
        ASSERT_TRUE(ChercherRelationCoursServiceGEP(cours, service));
        ASSERT_TRUE(SupprimerRelationCoursServiceGEPCourante());
        EXPECT_EQ(NomGroupe(relation), k.efface ? "" : "G1");
        EXPECT_TRUE(ChercherRelationCoursServiceGEP(cours, autre));
    }
    // A name that is not the GEP group's stays; the service's deletion takes its links and clears it.
    const uint32_t cours = Cours(), autreNom = Cours();
    const uint32_t relation = Enseignant(cours, p1, "G1"), relationAutre = Enseignant(autreNom, p1, "Atelier");
    // Both courses hang on the same service, so one deletion shows the two outcomes: "G1" matches
    // the service's group and is cleared, "Atelier" does not and stays.
    ASSERT_TRUE(CreerRelationCoursServiceGEP(cours, service));
    ASSERT_TRUE(CreerRelationCoursServiceGEP(autreNom, service));
    ASSERT_TRUE(SupprimerServiceGEP(service));
    EXPECT_EQ(NomGroupe(relation), "");
    EXPECT_EQ(NomGroupe(relationAutre), "Atelier");
    EXPECT_FALSE(ChercherRelationCoursServiceGEP(cours, service));
    // A course's deletion takes its links.
    const uint32_t avant = NombreRelationsCoursServiceGEP();
    // The course lost its link with the service, so this is its only one. The five rows above each
    // left a link to this service: the count goes from 5 to 6 and returns to 5 with the course.
    ASSERT_TRUE(CreerRelationCoursServiceGEP(cours, autre));
    ASSERT_TRUE(SupprimerCours(cours));
    EXPECT_EQ(NombreRelationsCoursServiceGEP(), avant);
}

TEST_F(LiensGEPTest, CourseLinksAreCheckedCopiedAndMerged)
{
    ReferencesServices();
    const uint32_t service = Service("S1", 0), cours = Cours();
    ASSERT_TRUE(CreerRelationCoursServiceGEP(cours, service));
    // A copy of the course stands for the same services.
    const uint32_t copie = Cours();
    // Copies links, not services: the copy ends up linked to the very service of the original.
    CrochetsDesOperationsCours().CopierRelationsServiceGEP(cours, copie);
    EXPECT_TRUE(ChercherRelationCoursServiceGEP(copie, service));

    // A service gone without its steps: reported, then the link deleted.
    cadre::DesinscrireCascades(TableServiceGEP);
    ASSERT_TRUE(SupprimerServiceGEP(service));
    MessagesEnregistres boite;
    EXPECT_FALSE(VerifierRelationCoursServiceGEP(false, true));
    EXPECT_TRUE(boite.Contient("NumeroServiceGEP incorrect pour la relationCoursServiceGEP "));
    // The call before, with its first flag false, reports the links but leaves them, so this one
    // still fails. With that flag true it deletes both, and the table is empty.
    EXPECT_FALSE(VerifierRelationCoursServiceGEP(true, false));
    EXPECT_EQ(NombreRelationsCoursServiceGEP(), 0u);

    // Merges map the links onto the courses and services copied or found.
    const uint32_t trouve = Service("S2", 0);
    uint32_t sc = 0, ss1 = 0, ss2 = 0;
    {
        BaseCouranteGuard garde(Autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        // The other base has its own subject, modality, division and group tables, so the records
        // that services name as number 1 must be created there too.
        ReferencesServices();
        ss1 = Service("S2", 0);
        ss2 = Service("S3", 1);
        sc = Cours();
        ASSERT_TRUE(CreerRelationCoursServiceGEP(sc, ss1));
        ASSERT_TRUE(CreerRelationCoursServiceGEP(sc, ss2));
    }
    DetruireTranslations();
    InitialiserTranslations();
    AjouterTranslation(ContexteTable("COURS"), sc, copie);
    // Matches the two services S2 of the bases. The source's S3 deliberately gets no translation,
    // so one of the course's two links has nowhere to go.
    AjouterTranslation(ContexteTable("SERVICEGEP"), ss1, trouve);
    TypeTransfertBases transfert;
    transfert.Source = Autre;
    transfert.Destination = Slot;
    ASSERT_TRUE(cadre::Fusionner(TableRelationCoursServiceGEP,
                                 *BasesOuvertes()[Autre]->ChercherTable(TableRelationCoursServiceGEP.nom),
                                 Descripteur(TableRelationCoursServiceGEP), transfert));
    // The service S3 was not copied: its link is left out.
    EXPECT_EQ(NombreRelationsCoursServiceGEP(), 1u);
    EXPECT_TRUE(ChercherRelationCoursServiceGEP(copie, trouve));
}

// ---- Groups and divisions of old streams --------------------------------------------------------------

TEST_F(LiensGEPTest, GroupDivisionLinksOfOldStreamsAreTranslatedByTheirFlag)
{
    ReferencesServices(); // whole division 1 "3A", group 1 "G1"
    InitialiserDivisionGEPCourante();
    FixerNomDivisionGEPCourante("3A1");
    FixerPartieDivisionGEPCourante(true);
    ASSERT_TRUE(AjouterDivisionGEPCourante());
    // The number is read now, while the part just added is still the current division.
    const uint32_t partie = XiNumeroCourant(cadre::Handle(TableDivisionGEP));
    // Group rank 2 and division rank 3 both lead to a record number 1, in different tables. Only
    // the flag tells which table a rank belongs to.
    AjouterTranslation(ContexteTable("GROUPEGEP"), 2, 1);
    AjouterTranslation(ContexteTable("DIVISIONGEP"), 3, 1);
    AjouterTranslation(ContexteTable("DIVISIONGEP"), 4, partie);
    // 12 bytes: the flag and three zeros, the group (or whole division) and the division as ranks.
    const auto fiche = [](uint8_t estGroupe, uint32_t groupe, uint32_t division) {
        std::vector<uint8_t> f = Fiche(12, {{4, groupe}, {8, division}});
        // The flag is a single byte, whereas the ranks at 4 and 8 are 32-bit values.
        f[0] = estGroupe;
        return f;
    };
    std::vector<uint8_t> flux;
    // Division rank 4 is the part in all four records; the first two can be resolved. Rank 3 is
    // good with flag 0, as whole division 1, and fails with flag 1; rank 2 is good with flag 1, as
    // group 1, and fails with flag 0.
    for (const auto& f : {fiche(1, 2, 4), fiche(0, 3, 4), fiche(1, 3, 4), fiche(0, 2, 4)})
        flux.insert(flux.end(), f.begin(), f.end());
    EnteteBaseCourante() = Version(9);
    for (bool garder : {false, true}) {
        TFluxAncienFormat lecture(flux);
        LireRelationsGroupeDivisionGEPFlux(lecture, 4, garder);
        EXPECT_EQ(lecture.Reste(), 0u);
        EXPECT_EQ(NombreRelationsGroupeDivisionGEP(), garder ? 2u : 0u);
    }
    // Group rank 3 and division rank 2 are no records of their tables: those two are left out.
    EXPECT_TRUE(ChercherRelationGroupeDivisionGEP(true, 1, partie));
    // The search above has made the group's link current, and that is the record written: 16
    // bytes, with the flag 1 at 4 and the two identifiers after it.
    EXPECT_EQ(Ecrit<TRelationGroupeDivisionGEP>(TableRelationGroupeDivisionGEP),
              Fiche(16, {{0, 1}, {4, 1}, {8, IdentGroupeGEP(1)}, {12, IdentDivisionGEP(partie)}}));
    EXPECT_TRUE(ChercherRelationGroupeDivisionGEP(false, 1, partie));
    // The whole division of a part is found through the link with flag 0, here division 1.
    EXPECT_EQ(DivisionGEPEntiereDe(partie), 1u);
    uint32_t rang = 2;
    // Reading also enters a translation from a link's rank in the stream to its record. Rank 2 is
    // the second record, the one from whole division 1 to the part.
    ASSERT_TRUE(AppliquerTranslation(rang, ContexteTable("RELATIONGROUPEDIVISIONGEP")));
    EXPECT_EQ(rang, XiNumeroCourant(cadre::Handle(TableRelationGroupeDivisionGEP)));
}

} // namespace test_relations_professeurs_cours_gep
