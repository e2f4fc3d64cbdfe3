// The transfer between establishments over the real GEP tables, the classes and their cascades: Zola,
// the second establishment of the base, goes into Hugo, the first. After each transfer every reference
// of every record still names a record.

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/TransfertEtablissements.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "support/MessagesEnregistres.h"
#include "support/ReferencesPendantes.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace test_transfert_etablissements_gep {

using vok::test::ReferencesPendantes;

// Returns a copy, made before the guard is destroyed, so callers can read other records while they
// walk an index. T must be the record type of the table, since the cast checks nothing, and the
// record must exist, or the expectation fails.
template <class T>
T Lu(const cadre::Table& t, uint32_t n)
{
    void* h = cadre::Handle(t);
    XiPositionGuard garde(h);
    EXPECT_TRUE(XiLireArticle(h, n));
    return *static_cast<const T*>(h);
}

// The number of the record last created or sought in the table, so it has to be read before
// another record there becomes current.
uint32_t Courant(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }

// The records the cases make, each in the establishment given.
struct Ecole {
    // SetUp fills these three before a case uses them; the modality is the one given to the
    // services.
    uint32_t hugo = 0, zola = 0, modalite = 0;

    // The code also serves for the two texts after it. The establishment goes into the record
    // before the add, because codes and registration numbers are unique within an establishment:
    // two subjects called MATHS are accepted in Hugo and Zola. A refused add fails the expectation
    // without stopping the case.
    uint32_t Matiere(uint32_t etablissement, std::string_view matricule, std::string_view code) const
    {
        InitialiserMatiereGEP();
        FixerMatiereGEPCourante(matricule, code, code, code);
        cadre::Article<TMatiereGEP>(TableMatiereGEP)->Etablissement = etablissement;
        EXPECT_TRUE(AjouterMatiereGEP()) << code;
        return Courant(TableMatiereGEP);
    }
    uint32_t Professeur(uint32_t etablissement, std::string_view numero, std::string_view nom) const
    {
        InitialiserProfesseurGEP();
        FixerIdentiteProfesseurGEPCourant(numero, nom, "");
        cadre::Article<TProfesseurGEP>(TableProfesseurGEP)->Etablissement = etablissement;
        EXPECT_TRUE(AjouterProfesseurGEPCourant()) << nom;
        return Courant(TableProfesseurGEP);
    }
    // A professeur of 0 leaves the division without a main teacher, which Contenu shows as "-".
    // The last argument makes the record a part of a division.
    uint32_t Division(uint32_t etablissement, std::string_view nom, uint32_t professeur = 0, bool partie = false) const
    {
        InitialiserDivisionGEPCourante();
        FixerNomDivisionGEPCourante(nom);
        FixerPartieDivisionGEPCourante(partie);
        auto* d = cadre::Article<TDivisionGEP>(TableDivisionGEP);
        d->Etablissement = etablissement;
        d->ProfPrincipal = professeur;
        EXPECT_TRUE(AjouterDivisionGEPCourante()) << nom;
        return Courant(TableDivisionGEP);
    }
    uint32_t Groupe(uint32_t etablissement, std::string_view nom) const
    {
        EXPECT_TRUE(CreerGroupeGEP(etablissement, nom)) << nom;
        return Courant(TableGroupeGEP);
    }
    // The references are written into the record directly. Type 0 goes here with a division number
    // in GroupeOuDivision, a member that groups share.
    uint32_t Service(uint32_t etablissement, std::string_view matricule, uint32_t matiere, uint32_t professeur,
                     uint32_t division) const
    {
        InitialiserServiceGEP();
        auto* s = cadre::Article<TServiceGEP>(TableServiceGEP);
        cadre::PoserTexte(s, offsetof(TServiceGEP, Matricule), sizeof s->Matricule, matricule);
        s->TypeGroupe = 0;
        s->ModaliteGEP = modalite;
        s->MatiereGEP = matiere;
        s->ProfesseurGEP = professeur;
        s->GroupeOuDivision = division;
        s->Etablissement = etablissement;
        EXPECT_TRUE(AjouterServiceGEP()) << matricule;
        return Courant(TableServiceGEP);
    }
    // A student who takes the subject, and a subject of the base tied to it.
    void Eleve(uint32_t matiere) const
    {
        InitialiserEleveGEP();
        FixerIdentiteEleveGEPCourant("ALBERT", "Luc", 40000.0);
        EXPECT_TRUE(AjouterEleveGEPCourant());
        // The student just added is the current one, and its number is read here for the relation.
        // Contenu lists the relation, not the student.
        EXPECT_TRUE(CreerRelationMatiereEleveGEP(1, Courant(TableEleveGEP), matiere));
    }
    void Correspondance(std::string_view code, uint32_t matiere) const
    {
        EXPECT_TRUE(CreerMatiere(code, code));
        EXPECT_TRUE(CreerRelationMatiereMatiereGEP(Courant(TableMatiere), matiere, CodeMatiereGEP(matiere), ""));
    }
    // Creates the class first and then edits it as the current record. Without a division the link
    // is left alone, and the line in Contenu has no part after a slash.
    void Classe(uint32_t etablissement, std::string_view nom, uint32_t division = 0) const
    {
        EXPECT_TRUE(CreerClasse(nom));
        EXPECT_TRUE(ModifierEtablissementClasseCourante(etablissement));
        if (division != 0)
            EXPECT_TRUE(ModifierDivisionGEPClasseCourante(division));
    }
};

// What the GEP tables and the classes hold, a line a record in the order of creation: "H" and "Z" for
// the two establishments, "?" for a reference to no record.
std::vector<std::string> Contenu(const Ecole& e)
{
    // An establishment that is neither of the two gives "?" and its number, so a record left
    // pointing at a third one shows in the comparison.
    const auto etab = [&e](uint32_t n) {
        return std::string(n == e.hugo ? "H" : n == e.zola ? "Z" : "?" + std::to_string(n));
    };
    // The existence test comes before Lu, which would fail its own expectation on a missing
    // subject. A good reference reads as establishment and code, such as "H:MATHS", so the line
    // shows both where the subject went and which one was kept.
    const auto matiere = [&](uint32_t n) {
        return MatiereGEPExiste(n) ? etab(Lu<TMatiereGEP>(TableMatiereGEP, n).Etablissement) + ":" + CodeMatiereGEP(n)
                                   : "?" + std::to_string(n);
    };
    // No teacher and a lost teacher are told apart: 0 gives "-", the number of a deleted record
    // gives "?" with that number.
    const auto professeur = [](uint32_t n) {
        return n == 0 ? std::string("-") : cadre::Existe(TableProfesseurGEP, n) ? NomProfesseurGEP(n)
                                                                              : "?" + std::to_string(n);
    };
    std::vector<std::string> r;
    for (uint32_t n : cadre::NumerosDansIndex(TableEtablissement, 1))
        r.push_back("établissement " + etab(n));
    for (uint32_t n : cadre::NumerosDansIndex(TableMatiereGEP, 1))
        r.push_back("matière " + matiere(n));
    for (uint32_t n : cadre::NumerosDansIndex(TableProfesseurGEP, 1))
        r.push_back("professeur " + etab(Lu<TProfesseurGEP>(TableProfesseurGEP, n).Etablissement) + ":" +
                    NomProfesseurGEP(n));
    for (uint32_t n : cadre::NumerosDansIndex(TableDivisionGEP, 1)) {
        const auto d = Lu<TDivisionGEP>(TableDivisionGEP, n);
        r.push_back("division " + etab(d.Etablissement) + ":" + NomDivisionGEP(n) + ">" + professeur(d.ProfPrincipal));
    }
    for (uint32_t n : cadre::NumerosDansIndex(TableGroupeGEP, 1))
        r.push_back("groupe " + etab(EtablissementGroupeGEP(n)) + ":" + NomGroupeGEP(n));
    for (uint32_t n : cadre::NumerosDansIndex(TableServiceGEP, 1)) {
        const auto s = Lu<TServiceGEP>(TableServiceGEP, n);
        r.push_back("service " + etab(s.Etablissement) + ">" + matiere(s.MatiereGEP) + "/" +
                    professeur(s.ProfesseurGEP));
    }
    for (uint32_t n : cadre::NumerosDansIndex(TableRelationMatiereEleveGEP, 1))
        r.push_back("élève>" + matiere(Lu<TRelationMatiereEleveGEP>(TableRelationMatiereEleveGEP, n).MatiereGEP));
    for (uint32_t n : cadre::NumerosDansIndex(TableRelationMatiereMatiereGEP, 1)) {
        const auto l = Lu<TRelationMatiereMatiereGEP>(TableRelationMatiereMatiereGEP, n);
        r.push_back("correspondance " + CodeMatiere(l.Matiere) + ">" + matiere(l.MatiereGEP));
    }
    for (uint32_t n : cadre::NumerosDansIndex(TableClasse, 1)) {
        // Nameless class records are left out, so the expected lists hold only the classes that a
        // case created.
        if (NomClasse(n).empty())
            continue;
        const auto c = Lu<TClasse>(TableClasse, n);
        r.push_back("classe " + etab(c.Etablissement) + ":" + NomClasse(n) +
                    (c.DivisionGEP != 0 ? "/" + NomDivisionGEP(c.DivisionGEP) : ""));
    }
    return r;
}

class TransfertEtablissementsGEPTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 34;
    TransfertEtablissementsGEPTest() : TablesDeTest(Slot, {}) {}

    // Hugo is the default establishment already in the base; Zola is created after it with rank 1
    // and becomes current, which is how its number is read. The loops below call this again for
    // each reading, and the numbers in ecole are then replaced.
    void SetUp() override
    {
        TablesDeTest::SetUp();
        ecole.hugo = EtablissementParDefaut();
        ASSERT_TRUE(cadre::Creer(TableEtablissement, [](void* a) {
            static_cast<TEtablissement*>(a)->RangEtablissement = 1;
            cadre::PoserTexte(a, offsetof(TEtablissement, NumeroRNE), 9, "0759999B");
        }));
        ecole.zola = Courant(TableEtablissement);
        ASSERT_TRUE(CreerModaliteGEP("S"));
        ecole.modalite = Courant(TableModaliteGEP);
    }

    // Zola is the only establishment in the list to be absorbed, and Hugo is the one kept. The
    // call asks for confirmation, which boite answers with yes.
    bool TransfererZolaDansHugo()
    {
        TArrayOfCardinal liste;
        liste.Ajouter(ecole.zola);
        return TransfererEtablissements(ecole.hugo, liste);
    }

    Ecole ecole;
    vok::test::MessagesEnregistres boite{ResultatMessage::Oui};
};

// One reading of the loop below: remplir makes the records in a fresh base, and apres gives the
// lines of Contenu expected once Zola has gone into Hugo.
struct Lecture {
    const char* nom;
    bool renumeroter;
    std::function<void(const Ecole&)> remplir;
    std::vector<std::string> apres; // after "établissement H"
};

TEST_F(TransfertEtablissementsGEPTest, EachRecordIsMovedMergedOrDeletedAndNothingPointsAtADeletedOne)
{
    const std::vector<Lecture> lectures = {
        {"renumbered in creation order, from 1001",
         true,
         [](const Ecole& e) {
             // The codes are out of alphabetical order on purpose: ZZZ was created first and gets
             // 1001, AAA gets 1002.
             e.Matiere(e.zola, "M1", "ZZZ");
             e.Matiere(e.zola, "M2", "AAA");
             e.Matiere(e.zola, "M3", "MMM");
         },
         {"matière H:1001", "matière H:1002", "matière H:1003"}},
        {"a renumbered code the kept establishment has is skipped",
         true,
         [](const Ecole& e) {
             // ZZZ takes 1001. For AAA, 1002 is taken in Hugo and 1003 by the third subject of
             // Zola, so it gets 1004. The third then gets 1005, although its old code already
             // looked like a number of the series.
             e.Matiere(e.hugo, "M9", "1002");
             e.Matiere(e.zola, "M1", "ZZZ");
             e.Matiere(e.zola, "M2", "AAA");
             e.Matiere(e.zola, "M3", "1003"); // in its own establishment, a code is unique too
         },
         {"matière H:1002", "matière H:1001", "matière H:1004", "matière H:1005"}},
        {"a subject of the same code is merged into the kept one, with its relations and services",
         false,
         [](const Ecole& e) {
             // The registration numbers differ and the codes agree, and the code decides the
             // merge. The student's relation and the correspondence now name Hugo's MATHS. No
             // service line is expected: Hugo has none, so S1 goes, as in the next reading.
             e.Matiere(e.hugo, "030201", "MATHS");
             const uint32_t maths = e.Matiere(e.zola, "030299", "MATHS");
             e.Matiere(e.zola, "020100", "FRANC");
             e.Eleve(maths);
             e.Correspondance("MATH", maths);
             const uint32_t p = e.Professeur(e.zola, "N1", "DURAND");
             e.Service(e.zola, "S1", maths, p, e.Division(e.zola, "3A"));
         },
         {"matière H:MATHS", "matière H:FRANC", "professeur H:DURAND", "division H:3A>-", "élève>H:MATHS",
          "correspondance MATH>H:MATHS"}},
        {"services of the merged establishment go when the kept one has none",
         false,
         [](const Ecole& e) {
             // One service has a teacher and the other none, and both go. The subject, the teacher
             // and the division they named are moved to Hugo all the same.
             const uint32_t m = e.Matiere(e.zola, "010100", "HIST");
             const uint32_t d = e.Division(e.zola, "4A");
             e.Service(e.zola, "S1", m, 0, d);
             e.Service(e.zola, "S2", m, e.Professeur(e.zola, "N1", "DURAND"), d);
         },
         {"matière H:HIST", "professeur H:DURAND", "division H:4A>-"}},
        {"a refused subject without namesake is deleted with what named it",
         false,
         [](const Ecole& e) {
             e.Matiere(e.hugo, "040000", "HIST");
             // GEO cannot move beside a subject with the same registration number, and no subject
             // of Hugo has its code to take over its relations. It is deleted, and the two
             // relations with it, which leaves HIST alone.
             const uint32_t geo = e.Matiere(e.zola, "040000", "GEO"); // its registration number is taken
             e.Eleve(geo);
             e.Correspondance("GEOG", geo);
         },
         {"matière H:HIST"}},
        {"teachers are the same over their first 10 characters",
         false,
         [](const Ecole& e) {
             // DUPONTELLA differs from DUPONTELLE at the tenth letter, so it has no namesake: it
             // is deleted and 3A loses its teacher. MARTINEAUXB differs from MARTINEAUXA only at
             // the eleventh, so 3B passes to MARTINEAUXA. DUPONT is shorter than DUPONTEL and is
             // not taken for the same name, which leaves 3C without a teacher.
             e.Professeur(e.hugo, "N1", "DUPONTELLE");
             const uint32_t martineaux = e.Professeur(e.hugo, "N2", "MARTINEAUXA");
             e.Professeur(e.hugo, "N3", "DUPONTEL");
             // Each refused by its number taken in Hugo.
             const uint32_t dupontella = e.Professeur(e.zola, "N1", "DUPONTELLA");
             const uint32_t martineauxb = e.Professeur(e.zola, "N2", "MARTINEAUXB");
             const uint32_t dupont = e.Professeur(e.zola, "N3", "DUPONT");
             e.Division(e.zola, "3A", dupontella);
             e.Division(e.zola, "3B", martineauxb);
             e.Division(e.zola, "3C", dupont);
             // A division already in Hugo with a teacher who stays: it must come through
             // unchanged.
             e.Division(e.hugo, "3D", martineaux);
         },
         {"professeur H:DUPONTELLE", "professeur H:MARTINEAUXA", "professeur H:DUPONTEL", "division H:3A>-",
          "division H:3B>MARTINEAUXA", "division H:3C>-", "division H:3D>MARTINEAUXA"}},
        {"divisions and groups whose name is taken are deleted, a division with its part",
         false,
         [](const Ecole& e) {
             e.Division(e.hugo, "4B");
             e.Division(e.hugo, "4B1", 0, true);
             // Zola's 4B and its part 4B1 are tied by a relation, and both names are taken in
             // Hugo. The class bound to this 4B moves to Hugo but loses the link: the expected
             // line is "classe H:4B" with no division after it, not a link to Hugo's 4B. Names
             // that are free, 4C and G2, simply move.
             const uint32_t quatriemeB = e.Division(e.zola, "4B");
             const uint32_t partie = e.Division(e.zola, "4B1", 0, true);
             EXPECT_TRUE(CreerRelationGroupeDivisionGEP(false, quatriemeB, partie));
             e.Division(e.zola, "4C");
             e.Groupe(e.hugo, "G1");
             e.Groupe(e.zola, "G1");
             e.Groupe(e.zola, "G2");
             e.Classe(e.zola, "4B", quatriemeB);
         },
         {"division H:4B>-", "division H:4B1>-", "division H:4C>-", "groupe H:G1", "groupe H:G2", "classe H:4B"}},
        {"classes change establishment, none is deleted",
         false,
         [](const Ecole& e) {
             e.Classe(e.zola, "6A");
             e.Classe(e.hugo, "6B");
             e.Classe(e.zola, "5A");
         },
         {"classe H:6A", "classe H:6B", "classe H:5A"}},
    };
    for (const Lecture& l : lectures) {
        SCOPED_TRACE(l.nom);
        // Gives each reading a base of its own. The first TearDown answers the SetUp made by the
        // framework, and the last SetUp is answered by the framework's TearDown, so the calls stay
        // paired.
        TearDown();
        SetUp();
        if (l.renumeroter) {
            // Both settings are needed for the renumbering, which the next test shows by varying
            // them; without them the codes stay as they were.
            ASSERT_TRUE(ModifierOrigineConstructionEtablissement(ecole.hugo, 1));
            InfosBase().VersionGEP = 5;
        }
        l.remplir(ecole);
        // Checked before the transfer too, so that a lost reference found afterwards can only come
        // from the transfer.
        ASSERT_EQ(ReferencesPendantes(), std::vector<std::string>{});
        ASSERT_TRUE(TransfererZolaDansHugo()) << ::testing::PrintToString(boite.Textes());
        // Hugo must be the only establishment left, whatever the reading, so its line is put once
        // in front of the reading's own.
        std::vector<std::string> attendu{"établissement H"};
        attendu.insert(attendu.end(), l.apres.begin(), l.apres.end());
        EXPECT_EQ(Contenu(ecole), attendu);
        EXPECT_EQ(ReferencesPendantes(), std::vector<std::string>{});
    }
}

TEST_F(TransfertEtablissementsGEPTest, RenumberingWaitsForTheFirstEstablishmentsGepFilesOfVersions4To7)
{
    struct Cas {
        uint8_t origine;
        uint8_t version;
        const char* code;
    } cas[] = {{1, 4, "1001"}, {1, 7, "1001"}, {1, 3, "ZZZ"}, {1, 8, "ZZZ"}, {2, 5, "ZZZ"}};
    // The versions 4 and 7 are the two ends of the range that renumbers, 3 and 8 the first values
    // outside it. The last row has a version inside the range but another origin, which is enough
    // to leave the code alone.
    for (const Cas& c : cas) {
        // The two values are one-byte integers, which a stream would print as characters, hence
        // the conversion to text.
        SCOPED_TRACE(std::to_string(c.origine) + "/" + std::to_string(c.version));
        TearDown();
        SetUp();
        ASSERT_TRUE(ModifierOrigineConstructionEtablissement(ecole.hugo, c.origine));
        InfosBase().VersionGEP = c.version;
        const uint32_t m = ecole.Matiere(ecole.zola, "M1", "ZZZ");
        ASSERT_TRUE(TransfererZolaDansHugo());
        // The subject is looked up by the number it had in Zola: it is moved, not created again,
        // so only its code may have changed.
        EXPECT_EQ(CodeMatiereGEP(m), c.code);
    }
}

TEST_F(TransfertEtablissementsGEPTest, ADeleteTheTableRefusesStopsTheTransferAndPutsTheBaseBack)
{
    // The data gives the transfer work in several tables: a subject to merge, a student's relation
    // to redirect, a teacher, a division and a class to move. That makes an incomplete return to
    // the former state visible.
    ecole.Matiere(ecole.hugo, "030201", "MATHS");
    const uint32_t maths = ecole.Matiere(ecole.zola, "030299", "MATHS");
    ecole.Eleve(maths);
    const uint32_t p = ecole.Professeur(ecole.zola, "N1", "DURAND");
    // Hugo has no service, so the transfer has to delete this one, and that is the delete which
    // will be refused.
    const uint32_t service = ecole.Service(ecole.zola, "S1", maths, p, ecole.Division(ecole.zola, "3A"));
    ecole.Classe(ecole.zola, "6A");
    const std::vector<std::string> avant = Contenu(ecole);
    // Injects a refusal: no record of these tables refuses its delete on its own.
    TTableRattachee& services = CrochetsDuTransfert().ServicesGEP;
    // The capture copies the present function before Installer replaces it. Other services are
    // still deleted through that copy; calling the member itself from the lambda would call the
    // lambda again.
    Installer(services.Supprimer, [supprimer = services.Supprimer, service](uint32_t n) {
        return n != service && supprimer(n);
    });
    EXPECT_FALSE(TransfererZolaDansHugo());
    // The whole content is compared, not only the services, because changes made in other tables
    // before the refusal must be undone as well.
    EXPECT_EQ(Contenu(ecole), avant);
    EXPECT_EQ(ReferencesPendantes(), std::vector<std::string>{});
    ASSERT_EQ(boite.Nombre(), 2u); // the confirmation, then the failure
    // Index 0 is the confirmation, so the failure is read at index 1, which the ASSERT on the
    // count guarantees to exist.
    EXPECT_EQ(boite.Recus[1].Texte, TraduireCle("WinTransfertEtablissementEchec"));
    // Once the base has been put back, it must no longer be marked as having copies.
    EXPECT_FALSE(BaseCourante()->CopiesExistent);
}

} // namespace test_transfert_etablissements_gep
