/*
 * Checks the two tables that keep placement violations: rows that each describe a broken rule on a
 * resource, and relations that tie a course, with an optional accomplice course, to such a row.
 * The helpers Violation and Relation create rows with fixed days, extent and weeks, and leave the
 * new row current for the test to read or change. The tests cover the stored bytes, reading from
 * altered or older data, deletions that spread from courses and resources, the consistency checks
 * and the dumps. The tables depend on each other: a violation without relations, or a filled table
 * without its default violation, fails the check.
 */
#include <gtest/gtest.h>

#include "datafile/NetBase.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTraitement.h"
#include "model/courses/TableCours.h"
#include "model/records/GenresRessources.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/model/WinViolation.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"

#include <array>
#include <string>
#include <vector>

namespace test_violations {

using S = TypeDomaineHebdomadaire;

class ViolationsTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        // The school has no default violation yet, so this creation succeeds. It is needed because
        // the check rejects a table that holds violations and no default one.
        ASSERT_TRUE(CreerViolationParDefaut());
        defaut = ViolationParDefaut();
    }
    // A violation of the resource, made current; 0 when refused.
    static uint32_t Violation(uint8_t genre, uint32_t ressource, uint8_t diagnostic, uint32_t contrainte = 0,
                              S semaines = S::DeA(1, 52))
    {
        // Days 1 to 2 and extent 4 are fixed, so two calls with the same genre, resource, kind and
        // constraint build the same key and the second gets 0. The weeks are outside the key and
        // cannot make it differ.
        CleViolation cle{};
        cle.Genre = genre;
        cle.Ressource = ressource;
        cle.JourDebut = 1;
        cle.JourFin = 2;
        cle.Plage = 4;
        cle.Diagnostic = diagnostic;
        cle.ContrainteMatiere = contrainte;
        return CreerViolation(cle, semaines, 40, 0) ? XiNumeroCourant(HandleViolations()) : 0;
    }
    static uint32_t Relation(uint32_t cours, uint32_t violation, uint32_t complice = 0)
    {
        TResteRelationViolation reste{};
        reste.CompliceEsclave = complice;
        reste.PereCompliceEsclave = complice ? PereDeCours(complice) : 0;
        // Weeks 3-4 and 5-6 differ so that a swap of the two week sets would show in the bytes and
        // in the dump.
        reste.DomaineContribution = S::DeA(3, 4);
        reste.Contribution.Octets[0] = 2;
        return CreerRelationViolationCours(cours, violation, S::DeA(5, 6), reste)
                   ? XiNumeroCourant(HandleRelationsViolationCours())
                   : 0;
    }
    uint32_t defaut = 0;
};

TEST_F(ViolationsTest, BothFileRecordsAreWrittenByteForByte)
{
    const uint32_t v = Violation(GProf, prof2, DiagMaximumHoraireRessourceJourneeAB);
    ASSERT_NE(v, 0u);
    TViolation* h = HandleViolations();
    // The first and last elements of both weekly arrays are set, to pin where each array starts,
    // how wide its elements are and where it ends.
    h->QuantiteHebdo[0].Octets[0] = 0x11;
    h->QuantiteHebdo[51].Octets[20] = 0x22;
    h->NbComplicesHebdo[0] = 0x01020304;
    h->NbComplicesHebdo[51] = -2;
    h->DebutDP = 12;
    h->NombrePlacesDP = 3;
    ASSERT_TRUE(XiModifier(h));
    std::vector<uint8_t> o(TailleViolation, 0);
    cadre::EcrireArticle(TableViolation, *cadre::Etat(TableViolation), h, o.data());
    std::vector<uint8_t> attendu(TailleViolation, 0);
    octets::PutU32(&attendu[0], h->Ident);
    std::memcpy(&attendu[4], S::DeA(1, 52).Octets, 7);
    attendu[11] = 0x11;
    // 52 weeks of 21 bytes start at 11, so the last byte is 11 + 1092 - 1 = 1102. Byte 1103 stays
    // 0 and the counts begin at 1104.
    attendu[11 + 52 * 21 - 1] = 0x22;
    octets::PutU32(&attendu[1104], 0x01020304);
    // The counts take 4 bytes each: the last is at 1104 + 204 = 1308, and the next field follows
    // at 1312. A negative count is stored as its 32-bit two's complement.
    octets::PutU32(&attendu[1104 + 51 * 4], uint32_t(-2));
    octets::PutU32(&attendu[1312], 12);
    octets::PutU32(&attendu[1316], 3);
    attendu[1320] = GProf;
    octets::PutU32(&attendu[1324], IdentDe(TableProfesseur, prof2));
    attendu[1328] = 1;
    attendu[1329] = 2;
    attendu[1330] = 4;
    attendu[1332] = DiagMaximumHoraireRessourceJourneeAB;
    EXPECT_EQ(o, attendu);

    const uint32_t r = Relation(fils1, v, c2);
    ASSERT_NE(r, 0u);
    const TRelationViolationCours* rh = HandleRelationsViolationCours();
    // The father comes from the course model. It has no place in the bytes compared below, so
    // reading has to derive it again.
    EXPECT_EQ(+rh->CoursPere, pere);
    std::array<uint8_t, TailleRelationViolationCours> ro{}, rattendu{};
    cadre::EcrireArticle(TableRelationViolationCours, *cadre::Etat(TableRelationViolationCours), rh, ro.data());
    octets::PutU32(&rattendu[0], rh->Ident);
    octets::PutU32(&rattendu[4], IdentCours(fils1));
    octets::PutU32(&rattendu[8], h->Ident);
    std::memcpy(&rattendu[12], S::DeA(5, 6).Octets, 7);
    octets::PutU32(&rattendu[20], IdentCours(c2));
    std::memcpy(&rattendu[24], S::DeA(3, 4).Octets, 7);
    rattendu[31] = 2;
    EXPECT_EQ(ro, rattendu);

    // The treatment codes of the two tables.
    EXPECT_EQ(cadre::Code(TableViolation, 1), 0x807A0100u);
    EXPECT_EQ(cadre::Code(TableRelationViolationCours, 2, 6), 0x807B0206u);
}

TEST_F(ViolationsTest, ReadingChecksEveryOutsideByteAndResolvesReferences)
{
    const uint32_t v = Violation(GProf, prof2, DiagMaximumHoraireRessourceJourneeAB);
    cadre::EtatTable* e = cadre::Etat(TableViolation);
    std::vector<uint8_t> base(TailleViolation, 0);
    cadre::EcrireArticle(TableViolation, *e, HandleViolations(), base.data());
    const cadre::Disposition& l = cadre::DispositionCourante(TableViolation);
    struct Cas {
        uint32_t position, valeur, largeur;
        bool lu;
        uint32_t ressource;
    };
    const uint32_t identProf = IdentDe(TableProfesseur, prof2);
    // The last row changes the genre alone: the bytes at 1324 still hold the teacher's Ident, and
    // the resource is read as 0 instead of being looked up.
    const Cas cas[] = {
        {1320, GProf, 1, true, prof2},        {1320, 5, 1, false, 0},        // genre out of range
        {1330, 6, 1, false, 0},               {1332, 62, 1, false, 0},       // extent, kind
        {1324, 999, 4, false, 0},             // a teacher that is not there
        {1320, GGroupe, 1, true, 0},          // genre 1 names no resource
    };
    TViolation lu{};
    for (const Cas& k : cas) {
        std::vector<uint8_t> f = base;
        if (k.largeur == 1)
            f[k.position] = uint8_t(k.valeur);
        else
            octets::PutU32(&f[k.position], k.valeur);
        EXPECT_EQ(cadre::LireArticle(TableViolation, *e, l, f.data(), &lu, 0), k.lu) << k.position << "=" << k.valeur;
        if (k.lu) {
            EXPECT_EQ(+lu.Cle.Ressource, k.ressource);
        }
    }
    // Genre 1: -1 is refused, any other value read as no resource.
    std::vector<uint8_t> f = base;
    f[1320] = GGroupe;
    octets::PutU32(&f[1324], 0xFFFFFFFFu);
    EXPECT_FALSE(cadre::LireArticle(TableViolation, *e, l, f.data(), &lu, 0));
    // A subject kind on a teacher keeps no constraint; on a class it needs one that exists.
    f = base;
    f[1332] = DiagMatieresIncompatiblesMatin;
    octets::PutU32(&f[1336], 55);
    ASSERT_TRUE(cadre::LireArticle(TableViolation, *e, l, f.data(), &lu, 0));
    EXPECT_EQ(+lu.Cle.ContrainteMatiere, 0u);
    // The kind and the 55 stay from the step above. With a class as resource the same number has
    // to be found, and there is no constraint 55.
    f[1320] = GClasse;
    octets::PutU32(&f[1324], IdentClasse(classe1));
    EXPECT_FALSE(cadre::LireArticle(TableViolation, *e, l, f.data(), &lu, 0));
    (void)identProf;

    // A relation whose course is gone is dropped; its fathers are the course model's.
    Relation(fils2, v);
    const TRelationViolationCours* rh = HandleRelationsViolationCours();
    cadre::EtatTable* er = cadre::Etat(TableRelationViolationCours);
    std::array<uint8_t, TailleRelationViolationCours> ro{};
    cadre::EcrireArticle(TableRelationViolationCours, *er, rh, ro.data());
    TRelationViolationCours r{};
    const cadre::Disposition& lr = cadre::DispositionCourante(TableRelationViolationCours);
    ASSERT_TRUE(cadre::LireArticle(TableRelationViolationCours, *er, lr, ro.data(), &r, 0));
    EXPECT_EQ(+r.CoursPere, pere);
    octets::PutU32(&ro[20], 4242); // an accomplice that is not there
    EXPECT_FALSE(cadre::LireArticle(TableRelationViolationCours, *er, lr, ro.data(), &r, 0));
    // The accomplice is put back to none, so that the last refusal can come from the deleted
    // course alone. Deleting that course also empties both tables, but ro keeps the bytes to read
    // from.
    octets::PutU32(&ro[20], 0);
    ASSERT_TRUE(SupprimerCours(fils2));
    EXPECT_FALSE(cadre::LireArticle(TableRelationViolationCours, *er, lr, ro.data(), &r, 0));
}

TEST_F(ViolationsTest, AnOlderBaseLoadsBothTablesEmptyAndAsksForARebuild)
{
    const uint32_t v = Violation(GProf, prof2, DiagMaximumHoraireRessourceJourneeAB);
    Relation(c1, v);
    std::vector<uint8_t> o(TailleViolation, 0);
    cadre::EcrireArticle(TableViolation, *cadre::Etat(TableViolation), HandleViolations(), o.data());
    TNetXi* t = BaseCourante()->ChercherTable(TableViolation.nom);
    TNetXi* tr = BaseCourante()->ChercherTable(TableRelationViolationCours.nom);
    ASSERT_NE(t, nullptr);
    ASSERT_NE(tr, nullptr);
    const TypeVersion avant = EnteteBaseCourante();
    // Versions 11 and 12 lie on the two sides of the limit: 11 refuses the record and asks for a
    // rebuild, 12 reads the same bytes.
    EnteteBaseCourante().Majeure = 11;
    EXPECT_FALSE(ReconstructionDemandee());
    EXPECT_FALSE(t->SurLireArticle(o.data(), HandleViolations(), 0x80, 1));
    EXPECT_FALSE(tr->SurLireArticle(o.data(), HandleRelationsViolationCours(), 0x80, 1));
    EXPECT_TRUE(ReconstructionDemandee());
    EnteteBaseCourante().Majeure = 12;
    EXPECT_TRUE(t->SurLireArticle(o.data(), HandleViolations(), 0x80, 1));
    EnteteBaseCourante() = avant;
    // The request is not part of the restored header, so it is cleared separately; otherwise it
    // would still stand after this test.
    OublierDemandeReconstruction();
    EXPECT_FALSE(ReconstructionDemandee());
}

TEST_F(ViolationsTest, TheDefaultViolationGoesOnlyByForceAndTheKeyIsComparedWhole)
{
    ASSERT_NE(defaut, 0u);
    EXPECT_FALSE(CreerViolationParDefaut()); // one only
    // The calls below act on the current violation, so the default one is read first. Changing its
    // quantities and deleting it without force are both refused.
    ASSERT_TRUE(XiLireArticle(HandleViolations(), defaut));
    EXPECT_TRUE(EstViolationParDefautCourante());
    QuantiteViolation q[52]{};
    EXPECT_FALSE(ModifierQuantiteHebdoViolationCourante(q));
    const uint32_t profondeur = PileDesTraitements().Nombre();
    EXPECT_FALSE(SupprimerViolationCourante(false));
    EXPECT_EQ(PileDesTraitements().Nombre(), profondeur);
    EXPECT_EQ(ViolationParDefaut(), defaut);

    // Two keys differing in one byte are two violations; the same key is refused.
    const uint32_t x = Violation(GClasse, classe2, DiagMaximumHoraireRessourceJourneeAB);
    const uint32_t y = Violation(GClasse, classe2, DiagMaximumHoraireRessourceMatinAB);
    EXPECT_NE(x, 0u);
    EXPECT_NE(y, 0u);
    EXPECT_EQ(Violation(GClasse, classe2, DiagMaximumHoraireRessourceMatinAB), 0u);
    EXPECT_EQ(Violation(GClasse, 999, DiagMaximumHoraireRessourceMatinAB), 0u);
    // Creation is stricter than reading: a stored record of genre GGroupe can be read with no
    // resource, but a new one is refused.
    EXPECT_EQ(Violation(GGroupe, groupe, DiagMaximumHoraireRessourceMatinAB), 0u); // genre 1 names none
    std::vector<uint32_t> vus;
    ParcourirViolationsRessource(GClasse, classe2, [&](uint32_t n) {
        vus.push_back(n);
        return 0;
    });
    EXPECT_EQ(vus, (std::vector<uint32_t>{x, y}));
    // The creations and the walk may have moved the current record, so the default one is read
    // again before it is deleted.
    ASSERT_TRUE(XiLireArticle(HandleViolations(), defaut));
    EXPECT_TRUE(SupprimerViolationCourante(true));
    EXPECT_EQ(ViolationParDefaut(), 0u);
}

TEST_F(ViolationsTest, DeletionsOfCoursesAndResourcesReachTheirViolations)
{
    const uint32_t v = Violation(GProf, prof2, DiagMaximumHoraireRessourceJourneeAB);
    const uint32_t w = Violation(GSalle, salle2, DiagMaximumHoraireRessourceJourneeAB);
    ASSERT_NE(Relation(c3, v), 0u);
    ASSERT_NE(Relation(c4, v, c3), 0u);
    ASSERT_NE(Relation(c10, w), 0u);
    EXPECT_EQ(Relation(c4, v, c3), 0u); // violation, course and accomplice are the key
    std::vector<uint32_t> deC3;
    // The callback reads the handle and ignores n, which works because the walk makes each
    // relation current before the call.
    ParcourirRelationsCours(c3, [&](uint32_t n) {
        deC3.push_back(HandleRelationsViolationCours()->Cours);
        (void)n;
        return 0;
    });
    EXPECT_EQ(deC3, (std::vector<uint32_t>{c3, c4})); // its own, then as accomplice

    // A room's deletion takes its violation and the violation's relations.
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableSalle), salle2));
    EXPECT_NE(cadre::UtilisationsCourant(TableSalle, DependanceSalle::Violations), 0u);
    // Of the three relations, the one of c10 hangs on the room's violation and goes with it, which
    // leaves the two on v.
    ASSERT_TRUE(cadre::Supprimer(TableSalle, salle2, true));
    EXPECT_FALSE(ViolationExiste(w));
    EXPECT_EQ(NombreRelationsViolationCours(), 2u);

    // A course that takes part in a violation empties both tables, the default violation too.
    ASSERT_TRUE(SupprimerCours(c4));
    EXPECT_EQ(cadre::Nombre(TableViolation), 0u);
    EXPECT_EQ(NombreRelationsViolationCours(), 0u);
}

TEST_F(ViolationsTest, TheChecksReportAndEmptyTheTablesOnlyWhenRepairing)
{
    vok::test::MessagesEnregistres messages;
    // A subject kind with no constraint is accepted at creation and faulted by the check. The
    // second violation, sans, is faulted for another reason: no relation points to it.
    const uint32_t v = Violation(GProf, prof1, DiagMatieresIncompatiblesMatin);
    ASSERT_NE(Relation(c1, v), 0u);
    const uint32_t sans = Violation(GProf, prof2, DiagMaximumHoraireRessourceJourneeAB);
    ASSERT_NE(sans, 0u);
    EXPECT_TRUE(VerifierRelationsViolationCours(false, true));
    EXPECT_FALSE(VerifierViolations(false, true));
    const std::vector<std::string> textes = messages.Textes();
    ASSERT_EQ(textes.size(), 2u);
    // rfind with position 0 tests for a prefix: the message goes on after the kind, and that part
    // is not compared.
    EXPECT_EQ(textes[0].rfind("Contrainte matière référencée incorrecte pour violation Violation : N°" +
                                  std::to_string(v) + "; diag 16 ",
                              0),
              0u);
    EXPECT_EQ(textes[1].rfind("Violation sans relations : ", 0), 0u);
    EXPECT_EQ(cadre::Nombre(TableViolation), 3u); // nothing deleted without repair
    // Repair does not pick out the two faulty rows: both tables are emptied, the default violation
    // included. An empty table then passes the check.
    EXPECT_FALSE(VerifierViolations(true, false));
    EXPECT_EQ(cadre::Nombre(TableViolation), 0u);
    EXPECT_EQ(NombreRelationsViolationCours(), 0u);
    EXPECT_TRUE(VerifierViolations(true, true));

    // Without the default violation, a table that is not empty fails and is emptied only when repairing.
    CleViolation cle{};
    cle.Genre = GProf;
    cle.Ressource = prof1;
    cle.Plage = 4;
    cle.Diagnostic = DiagMaximumHoraireRessourceJourneeAB;
    ASSERT_TRUE(CreerViolation(cle, S::DeA(1, 2), 40, 0));
    messages.Effacer();
    // This violation has no relation either, but the missing default one is the single message
    // given.
    EXPECT_FALSE(VerifierViolations(false, true));
    EXPECT_EQ(messages.Textes(), (std::vector<std::string>{"Violation par défaut absente d'un xi violation non vide"}));
    EXPECT_EQ(cadre::Nombre(TableViolation), 1u);
    EXPECT_FALSE(VerifierViolations(true, false));
    EXPECT_EQ(cadre::Nombre(TableViolation), 0u);

    // A relation whose father is wrong is mended; one on the default violation cannot be.
    ASSERT_TRUE(CreerViolationParDefaut());
    const uint32_t x = Violation(GProf, prof1, DiagMaximumHoraireRessourceJourneeAB);
    ASSERT_NE(Relation(fils1, x), 0u);
    TRelationViolationCours* r = HandleRelationsViolationCours();
    // c1 is not the father of fils1, which is pere. The wrong value is written through XiModifier,
    // since CreerRelationViolationCours fills in the father itself.
    r->CoursPere = c1;
    ASSERT_TRUE(XiModifier(r));
    messages.Effacer();
    EXPECT_FALSE(VerifierRelationsViolationCours(false, true));
    ASSERT_EQ(messages.Textes().size(), 1u);
    EXPECT_EQ(messages.Textes()[0].rfind("Numero(s) incorrect(s) pour la relationViolationCours,  NumeroCoursPere "
                                         "RelationViolationCours : N° ",
                                         0),
              0u);
}

TEST_F(ViolationsTest, TheDumpsNameKeyWeeksAndRange)
{
    InfosBase().NombrePlacesParSemaine = 40;
    const uint32_t v = Violation(GProf, prof2, DiagMaximumHoraireRessourceJourneeAB, 0, S::DeA(3, 5));
    TViolation* h = HandleViolations();
    h->DebutDP = 12;
    h->NombrePlacesDP = 3;
    ASSERT_TRUE(XiModifier(h));
    // Width 10 puts one space before the 9 letters of Violation. The range starts at 12 and has 3
    // places, so its last place is 12 + 3 - 1 = 14. The mask leaves one field out.
    EXPECT_EQ(TracerViolation(v, ChampsViolationTous & ~uint64_t(2), "", 10),
              " Violation : N°" + std::to_string(v) + "; Ident = " + std::to_string(h->Ident) + "; diag 4 " +
                  LibelleGenreRessource(GProf) + " " + std::to_string(prof2) +
                  " jours 1-2 plage journée domaine violé [3..5] [si DP entre 12 et 14]");
    EXPECT_EQ(TracerViolation(999, 1), "Violation N°999 inconnue");
    const uint32_t r = Relation(fils1, v, c2);
    // The dump of a relation takes no number and describes the current one, so r is read first.
    ASSERT_TRUE(XiLireArticle(HandleRelationsViolationCours(), r));
    EXPECT_EQ(TracerRelationViolationCoursCourante(0xF9),
              "RelationViolationCours : N° " + std::to_string(r) + "; Cours " + std::to_string(fils1) + " père " +
                  std::to_string(pere) + ";  Esclave " + std::to_string(c2) + "; Violation " + std::to_string(v) +
                  "; domcontrib [3..4]; DomaineSiAbsent [5..6];");
    // With mask 0 no field is printed: the name and the given text remain.
    EXPECT_EQ(TracerRelationViolationCoursCourante(0, "x"), "RelationViolationCours x");
}

} // namespace test_violations
