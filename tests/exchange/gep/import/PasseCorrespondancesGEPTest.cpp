#include <gtest/gtest.h>

#include "../MiroirGEPFixture.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/DBase.h"
#include "exchange/gep/export/DBFDeEVS.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/VOKDeGEP.h"
#include "exchange/gep/import/WinCorrespondanceClasse.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinSalleGEP.h"
#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/TablesCalendrier.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Disciplines.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"
#include "support/DossierTemporaire.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace test_passe_correspondances_gep {

using namespace vok::test::gep;
using S = TypeDomaineHebdomadaire;

template <class T>
T Lu(const cadre::Table& t, uint32_t n)
{
    return cadre::SurArticle(t, n, T{}, [](void* h) { return *static_cast<const T*>(h); });
}
#define TEXTE_PASSE(rec, Type, champ) cadre::LireTexte(&(rec), offsetof(Type, champ), sizeof(Type::champ))

// A base built from the small school of the mirror fixture, which each test then changes.
class PasseCorrespondancesGEPTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 36;
    PasseCorrespondancesGEPTest()
        : TablesDeTest(Slot, {&TableMatiereGEP, &TableProfesseurGEP, &TableDivisionGEP, &TableGroupeGEP,
                              &TableRelationGroupeDivisionGEP, &TableServiceGEP, &TableConstanteGEP,
                              &TableModaliteGEP, &TableAlternanceGEP, &TableSalleGEP, &TableMatiere,
                              &TableProfesseur, &TableClasse, &TableSalle, &TableCours, &TableMEFGEP,
                              &TableRelationMatiereMEFGEP, &TableModalite, &TableRelationCoursServiceGEP,
                              &TableRelationMatiereMatiereGEP, &TableRelationProfesseurProfesseurGEP})
    {
    }
    void SetUp() override
    {
        TablesDeTest::SetUp();
        TypeInfosBase& x = InfosBase();
        x.SemainesAnnee = S::DeA(1, 52);
        x.NombrePlacesParJour = 3;
        x.NombrePlacesParSemaine = 30;
        x.NombreSemaines = 36;
        for (const char* cle : {"VokDeGepMonsieur", "VokDeGepMadame", "VokDeGepMademoiselle"})
            if (!ChercherCiviliteParLibelle(TraduireCle(cle)))
                cadre::Creer(TableCivilite, [&](void* a) {
                    cadre::PoserTexte(a, offsetof(TCivilite, Libelle), sizeof(TCivilite::Libelle), TraduireCle(cle));
                });
        ecole.Remplir();
        ConstruireBaseDepuisGEP(nullptr, &avertissements);
        ModeImportGEP = ModeGEP::Correspondances;
    }
    void TearDown() override
    {
        // A pass with courses holds the weekly timetable until the export ends it.
        TerminerPreparationCoursPourGEP();
        ServicesTravailGEP() = {};
        TablesDeTest::TearDown();
    }

    static void Passe(uint8_t avecCours = 0) { EtablirCorrespondancesGEP(avecCours, 1); }

    static uint32_t Classe(const char* nom) { return ChercherClasseDeNom(nom) ? NumeroCourant(TableClasse) : 0; }
    static uint32_t Professeur(const char* nom, const char* prenom)
    {
        return ChercherProfesseurParNom(nom, prenom) ? NumeroCourant(TableProfesseur) : 0;
    }
    static uint32_t MatiereDeCode(const std::string& code)
    {
        for (uint32_t n : cadre::NumerosDansIndex(TableMatiere, 0))
            if (CodeMatiere(n) == code)
                return n;
        return 0;
    }
    static uint32_t Modalite(const std::string& code)
    {
        return ChercherModaliteDeCode(code) ? NumeroCourant(TableModalite) : 0;
    }
    static uint32_t ModaliteGEPDe(uint32_t modalite) { return Lu<TModalite>(TableModalite, modalite).ModaliteGEP; }

    // A teaching course of the teacher and class, `duree` places over the whole year.
    static uint32_t CoursDe(uint32_t matiere, uint32_t professeur, uint32_t classe, uint32_t duree, uint32_t modalite = 0)
    {
        EXPECT_TRUE(CreerCours(StatutCours::Enseignement, matiere, PonderationParDefaut()));
        const uint32_t cours = CoursCourant();
        TCours* h = TableCoursCourante();
        h->Modalite = modalite ? modalite : ModaliteParDefaut();
        h->Duree = duree;
        h->Etat = EtatCours::NonPlace;
        h->DomainePotentiel = S::DeA(1, 52);
        XiModifier(h);
        EXPECT_TRUE(AjouterRessourceAuCours(cours, professeur, GenreRessource::Professeur, S::DeA(1, 52)));
        EXPECT_TRUE(AjouterRessourceAuCours(cours, classe, GenreRessource::Classe, S::DeA(1, 52)));
        return cours;
    }

    EcoleGEP ecole;
    vok::test::GardeValeur<uint8_t> mode{ModeImportGEP, ModeGEP::Construction};
    std::vector<std::string> avertissements;
};

// Links change and the courses are grouped: every table of the base's own records keeps the same records, but
// for the group made for the course of two classes; the base keeps its weeks.
TEST_F(PasseCorrespondancesGEPTest, ThePassKeepsTheBasesRecordsAndItsWeeks)
{
    InfosBase().NombreSemaines = 35;
    const std::vector<const cadre::Table*> tables{&TableMatiere, &TableProfesseur, &TableClasse, &TableSalle,
                                                  &TableCours,   &TableModalite,   &TableAlternance};
    std::vector<std::vector<uint32_t>> avant;
    for (const cadre::Table* t : tables)
        avant.push_back(cadre::NumerosDansIndex(*t, 0));
    const std::vector<uint32_t> groupesAvant = cadre::NumerosDansIndex(groupes::TableGroupe, 0);
    Passe(1);
    for (size_t i = 0; i < tables.size(); ++i)
        EXPECT_EQ(cadre::NumerosDansIndex(*tables[i], 0), avant[i]) << i;
    EXPECT_EQ(InfosBase().NombreSemaines, 35);
    EXPECT_EQ(ProfesseurGEPDuProfesseur(Professeur("DURAND", "ANNE"), EtablissementCourant()), ecole.Durand);
    EXPECT_EQ(MatiereGEPAssociee(MatiereDeCode("FRANC"), EtablissementCourant()), ecole.Francais);
    EXPECT_EQ(uint32_t(Lu<TClasse>(TableClasse, Classe("3A")).DivisionGEP), ecole.D3A);
    EXPECT_EQ(DivisionsSansClasse, 0u);
    // The Spanish courses of 3A and 3B take the group of their classes, which their group service then links.
    std::vector<uint32_t> nouveaux;
    for (const uint32_t g : cadre::NumerosDansIndex(groupes::TableGroupe, 0))
        if (std::find(groupesAvant.begin(), groupesAvant.end(), g) == groupesAvant.end())
            nouveaux.push_back(g);
    ASSERT_EQ(nouveaux.size(), 1u);
    EXPECT_EQ(NomsComposantesDuGroupe(nouveaux[0], false, 0, ","), "3A, 3B");
    EXPECT_EQ(groupes::GroupeGEPDuGroupe(nouveaux[0]), ecole.LV2);
    for (const uint32_t r : RelationsDeRessource(GenreRessource::Groupe, nouveaux[0]))
        EXPECT_EQ(RessourcesDeGenreDuCours(CoursDeRelation(r), GenreRessource::Professeur, S::DeA(1, 52)),
                  std::vector<uint32_t>{Professeur("PETIT", "LUCIE")});
    EXPECT_EQ(RelationsDeRessource(GenreRessource::Groupe, nouveaux[0]).size(), 2u);
}

// A room keeps its GEP room while the names agree, else takes the GEP room of its name, else none.
TEST_F(PasseCorrespondancesGEPTest, RoomsFollowTheirName)
{
    auto salle = [](const char* nom) {
        for (uint32_t n : cadre::NumerosDansIndex(TableSalle, 0))
            if (const TSalle s = Lu<TSalle>(TableSalle, n); TEXTE_PASSE(s, TSalle, Nom) == nom)
                return n;
        return 0u;
    };
    const uint32_t s101 = salle("S101"), gymnase = salle("GYMNASE");
    ASSERT_NE(s101, 0u);
    ASSERT_TRUE(cadre::Chercher(TableSalle, gymnase));
    ASSERT_TRUE(ModifierSalleGEPSalleCourante(0));
    ASSERT_TRUE(cadre::Chercher(TableSalleGEP, ecole.S101));
    cadre::PoserTexte(cadre::Article<TSalleGEP>(TableSalleGEP), offsetof(TSalleGEP, Nom), sizeof(TSalleGEP::Nom), "S102");
    ASSERT_TRUE(XiModifier(cadre::Handle(TableSalleGEP)));
    Passe();
    EXPECT_EQ(uint32_t(Lu<TSalle>(TableSalle, s101).SalleGEP), 0u);
    EXPECT_EQ(uint32_t(Lu<TSalle>(TableSalle, gymnase).SalleGEP), ecole.Gymnase);
}

TEST_F(PasseCorrespondancesGEPTest, ModalitiesFallBackOnCGOrAreCreated)
{
    ASSERT_TRUE(CreerModalite(0, "XY", ""));
    const uint32_t xy = NumeroCourant(TableModalite);
    ASSERT_TRUE(CreerModalite(0, "AB", ""));
    const uint32_t ab = NumeroCourant(TableModalite);
    // Without "CG" in GEP a code GEP does not know loses its link.
    ASSERT_TRUE(cadre::Chercher(TableModalite, xy));
    ModifierModaliteGEPModalite(ecole.Normale);
    Passe();
    EXPECT_EQ(ModaliteGEPDe(xy), 0u);
    EXPECT_EQ(ModaliteGEPDe(Modalite("S")), ecole.Normale);

    const uint32_t cg = vok::test::gep::Modalite("CG");
    const uint32_t gab = vok::test::gep::Modalite("AB");
    const uint32_t gzz = vok::test::gep::Modalite("ZZ");
    Passe();
    EXPECT_EQ(ModaliteGEPDe(xy), cg);
    EXPECT_EQ(ModaliteGEPDe(ab), gab);
    // "CG" took no base modality: one is made for it, as for "ZZ".
    ASSERT_NE(Modalite("ZZ"), 0u);
    EXPECT_EQ(ModaliteGEPDe(Modalite("ZZ")), gzz);
    EXPECT_EQ(ModaliteGEPDe(Modalite("CG")), cg);
}

TEST_F(PasseCorrespondancesGEPTest, SubjectsAreFoundAgainByMatriculeOnlyWithVersion4)
{
    struct Cas {
        uint8_t Version;
        bool Lie;
    };
    for (const Cas k : {Cas{4, true}, Cas{5, false}}) {
        SCOPED_TRACE(int(k.Version));
        const uint32_t francais = MatiereDeCode("FRANC");
        // The GEP subject keeps its matricule but GEP changed its code.
        ASSERT_TRUE(cadre::Chercher(TableMatiereGEP, ecole.Francais));
        cadre::PoserTexte(cadre::Article<TMatiereGEP>(TableMatiereGEP), offsetof(TMatiereGEP, Code),
                          sizeof(TMatiereGEP::Code), "FRA2");
        ASSERT_TRUE(XiModifier(cadre::Handle(TableMatiereGEP)));
        vok::test::GardeValeur<uint8_t> version(InfosBase().VersionGEP, k.Version);
        Passe();
        EXPECT_EQ(MatiereGEPAssociee(francais, EtablissementCourant()) == ecole.Francais, k.Lie);
        if (!k.Lie) {
            // Left without a subject, the GEP subject makes its own.
            const uint32_t nouvelle = MatiereDeCode("FRA2");
            ASSERT_NE(nouvelle, 0u);
            EXPECT_EQ(MatiereGEPAssociee(nouvelle, EtablissementCourant()), ecole.Francais);
        }
    }
}

TEST_F(PasseCorrespondancesGEPTest, AlternationsTakeGEPsCountsButHNeverMoreThanTheYear)
{
    ASSERT_TRUE(ChercherAlternanceDeCode("Q1"));
    const uint32_t q1 = NumeroCourant(TableAlternance);
    ModifierNumerateurAlternanceCourante(10);
    ASSERT_TRUE(ChercherAlternanceDeCode(TraduireCle("VokDeGepAlternanceH")));
    const uint32_t h = NumeroCourant(TableAlternance);
    const uint32_t hAvant = NumerateurAlternance(h);
    ASSERT_TRUE(ChercherAlternanceGEPParCode("H"));
    ModifierNombreAlternanceGEP(40);
    // An alternation of GEP the base lacks is made, of the kind its name says.
    vok::test::gep::Alternance(TraduireCle("VokDeGepAlternanceQ2"), 18);
    Passe();
    EXPECT_EQ(NumerateurAlternance(q1), 18u);
    EXPECT_EQ(NumerateurAlternance(h), hAvant);
    ASSERT_TRUE(ChercherAlternanceDeCode(TraduireCle("VokDeGepAlternanceQ2")));
    EXPECT_EQ(ChoixFrequenceAlternanceCourante(), FrequenceQ2);
    EXPECT_EQ(NumerateurAlternance(AlternanceCourante()), 18u);
    EXPECT_EQ(InfosBase().NombreSemaines, 36);
}

TEST_F(PasseCorrespondancesGEPTest, DivisionsWithoutClassAreCountedAndTrimmedNamesLinked)
{
    const uint32_t d5a = Division("5A  ");
    Division("4B");
    Partie("4B_GR1", ecole.D3B);
    ASSERT_TRUE(CreerClasse("5A"));
    const uint32_t c5a = NumeroCourant(TableClasse);
    Passe();
    EXPECT_EQ(uint32_t(Lu<TClasse>(TableClasse, c5a).DivisionGEP), d5a);
    EXPECT_EQ(DivisionsSansClasse, 1u);
}

TEST_F(PasseCorrespondancesGEPTest, TeachersKeepTheirLinkOrAreFoundByNameOutsideTheStudentRuns)
{
    const uint32_t gep = vok::test::gep::Professeur("105", "NOUVEAU", "LISE", 2);
    TConstructionGEP run;
    InitialiserProfesseurCourant();
    TProfesseur* p = cadre::Article<TProfesseur>(TableProfesseur);
    cadre::PoserTexte(p, offsetof(TProfesseur, Nom), sizeof(TProfesseur::Nom), "NOUVEAU");
    cadre::PoserTexte(p, offsetof(TProfesseur, Prenom), sizeof(TProfesseur::Prenom), "LISE");
    ASSERT_TRUE(AjouterProfesseurNomUnique(run));
    const uint32_t nouveau = NumeroCourant(TableProfesseur);
    {
        vok::test::GardeValeur<uint8_t> eleves(ModeImportGEP, ModeGEP::MiseAJourEleves);
        Passe();
        EXPECT_EQ(ProfesseurGEPDuProfesseur(nouveau, EtablissementCourant()), 0u);
    }
    Passe();
    EXPECT_EQ(ProfesseurGEPDuProfesseur(nouveau, EtablissementCourant()), gep);
    EXPECT_EQ(uint32_t(Lu<TProfesseur>(TableProfesseur, nouveau).Civilite),
              ChercherCiviliteParLibelle(TraduireCle("VokDeGepMadame")) ? NumeroCourant(TableCivilite) : 0u);
    for (const auto& [nom, prenom, g] : {std::tuple{"DURAND", "ANNE", ecole.Durand}, {"MARTIN", "PAUL", ecole.Martin},
                                         {"PETIT", "LUCIE", ecole.Petit}, {"LEROY", "JEAN", ecole.Leroy}})
        EXPECT_EQ(ProfesseurGEPDuProfesseur(Professeur(nom, prenom), EtablissementCourant()), g) << nom;
}

// The courses of the LV2 service (classes 3A and 3B) take a value of their classes' MEF programmes.
TEST_F(PasseCorrespondancesGEPTest, CoursesTakeAnElectionModalityTheirClassesAllow)
{
    struct Cas {
        uint8_t Avant;
        std::vector<uint8_t> Valeurs3A, Valeurs3B;
        uint8_t Apres;
    };
    const std::vector<Cas> cas{{1, {1, 3}, {3}, 3}, {5, {1}, {2}, 1}, {2, {2, 4}, {4}, 4}, {4, {4}, {4}, 4}};
    InitialiserMEFGEP();
    FixerCodesMEFGEP("100", "");
    ASSERT_TRUE(AjouterMEFGEP());
    const uint32_t m3a = NumeroCourant(TableMEFGEP);
    InitialiserMEFGEP();
    FixerCodesMEFGEP("200", "");
    ASSERT_TRUE(AjouterMEFGEP());
    const uint32_t m3b = NumeroCourant(TableMEFGEP);
    ASSERT_TRUE(AjouterRelationDivisionMEFGEP(ecole.D3A, m3a));
    ASSERT_TRUE(AjouterRelationDivisionMEFGEP(ecole.D3B, m3b));
    std::vector<uint32_t> cours;
    PourChaqueCoursDeServiceGEP(ecole.SEspagnol, [&] {
        cours.push_back(CoursCourant());
        return false;
    });
    ASSERT_FALSE(cours.empty());
    for (size_t i = 0; i < cas.size(); ++i) {
        SCOPED_TRACE(i);
        for (uint32_t r : cadre::NumerosDansIndex(TableRelationMatiereMEFGEP, 0))
            cadre::Supprimer(TableRelationMatiereMEFGEP, r, true);
        for (uint8_t v : cas[i].Valeurs3A)
            ASSERT_TRUE(CreerRelationMatiereMEFGEP(ecole.Espagnol, m3a, v));
        for (uint8_t v : cas[i].Valeurs3B)
            ASSERT_TRUE(CreerRelationMatiereMEFGEP(ecole.Espagnol, m3b, v));
        for (uint32_t c : cours)
            FixerModaliteDElectionCours(c, cas[i].Avant);
        Passe();
        for (uint32_t c : cours)
            EXPECT_EQ(Lu<TCours>(TableCours, c).ModaliteDElection, cas[i].Apres);
    }
}

// With courses, the signatures go into the services work table: those of one service in one row, the
// others numbered after the highest GEP service number.
TEST_F(PasseCorrespondancesGEPTest, SignaturesOfOneServiceMergeAndTheOthersAreNumbered)
{
    const uint32_t durand = Professeur("DURAND", "ANNE"), martin = Professeur("MARTIN", "PAUL");
    const uint32_t c3a = Classe("3A"), c3b = Classe("3B");
    // French of 3A belongs in GEP to a teacher the base does not have: Durand's and Martin's courses both go to it.
    const uint32_t absent = vok::test::gep::Professeur("109", "ABSENT", "MARC", 1);
    ASSERT_TRUE(cadre::Chercher(TableServiceGEP, ecole.SFrancais));
    cadre::Article<TServiceGEP>(TableServiceGEP)->ProfesseurGEP = absent;
    ASSERT_TRUE(XiModifier(cadre::Handle(TableServiceGEP)));
    const uint32_t francais = MatiereDeCode("FRANC");
    const uint32_t deMartin = CoursDe(francais, martin, c3a, 2, Modalite("S"));
    const uint32_t maths = CoursDe(MatiereDeCode("MATHS"), durand, c3a, 1);
    const uint32_t anglais = CoursDe(MatiereDeCode("ANG"), martin, c3b, 1);
    // The service's discipline goes to its teachers that have none.
    ASSERT_TRUE(CreerDisciplineGEP("L0202"));
    const uint32_t lettresGEP = NumeroCourant(TableDisciplineGEP);
    ASSERT_TRUE(CreerDisciplineDepuisDisciplineGEP(lettresGEP));
    ASSERT_TRUE(cadre::Chercher(TableServiceGEP, ecole.SFrancais));
    cadre::Article<TServiceGEP>(TableServiceGEP)->DisciplineGEP = lettresGEP;
    ASSERT_TRUE(XiModifier(cadre::Handle(TableServiceGEP)));
    InfosBase().NumeroMaxServiceGEP = 42;
    Passe(1);
    EXPECT_EQ(uint32_t(Lu<TProfesseur>(TableProfesseur, martin).Discipline), DisciplineDeDisciplineGEP(lettresGEP));

    const TTableServicesTravailGEP& t = ServicesTravailGEP();
    auto ligne = [&](uint32_t cours) -> const TServiceTravailGEP* {
        const auto it = t.ServiceDuCours.find(cours);
        return it == t.ServiceDuCours.end() ? nullptr : &t.Services[it->second - 1];
    };
    std::vector<uint32_t> deDurand;
    PourChaqueCoursDeServiceGEP(ecole.SFrancais, [&] {
        if (CoursCourant() != deMartin)
            deDurand.push_back(CoursCourant());
        return false;
    });
    ASSERT_EQ(deDurand.size(), 3u);
    ASSERT_NE(ligne(deMartin), nullptr);
    EXPECT_EQ(ligne(deMartin), ligne(deDurand[0]));
    EXPECT_EQ(ligne(deMartin)->ServiceGEP, ecole.SFrancais);
    EXPECT_TRUE(ChercherRelationCoursServiceGEP(deMartin, ecole.SFrancais));
    // 3 + 3 + 2 places of Durand (8 half-hours on a grid of half-hour places) and 2 of Martin, every week.
    EXPECT_NEAR(ligne(deMartin)->H1, 10 * InfosBase().DureePlace, 1e-9);
    ASSERT_NE(ligne(maths), nullptr);
    ASSERT_NE(ligne(anglais), nullptr);
    EXPECT_EQ(ligne(maths)->ServiceGEP, 0u);
    // The unmatched rows (the built courses of the group services among them) take 43, 44… in their order.
    std::vector<uint32_t> numeros, attendus;
    for (const TServiceTravailGEP& s : t.Services)
        if (s.ServiceGEP == 0)
            numeros.push_back(s.Numero);
    for (uint32_t n = 0; n < numeros.size(); ++n)
        attendus.push_back(43 + n);
    EXPECT_EQ(numeros, attendus);
    EXPECT_EQ(ligne(anglais)->Numero, ligne(maths)->Numero + 1);
    EXPECT_EQ(ligne(anglais)->GenreStructure, 1);
    EXPECT_EQ(ligne(anglais)->Structure, c3b);
    EXPECT_EQ(ligne(anglais)->Professeur, martin);
}

// With courses, a course whose classes change during the year is cut and matched piece by piece while the
// export runs, and comes back whole, with its weeks, when the export ends.
TEST_F(PasseCorrespondancesGEPTest, WithCoursesTheCoursesAreCutForTheExportAndComeBackWhole)
{
    // A school year of 44 weeks: only its weeks cut a course.
    InfosBase().DateDebutAnnee = 46266.0;
    InfosBase().DateFinAnnee = 46266.0 + 7 * 43;
    const uint32_t cours = CoursDe(MatiereDeCode("MATHS"), Professeur("DURAND", "ANNE"), Classe("3A"), 1);
    ASSERT_TRUE(AjouterRessourceAuCours(cours, Classe("3B"), GenreRessource::Classe, S::DeA(1, 20)));
    const uint32_t avant = NombreCours();
    fprintf(stderr, "multi=%d statut=%d parente=%d\n", int(EstMultiEtablissement()), int(Lu<TCours>(TableCours, cours).StatutCours), int(Lu<TCours>(TableCours, cours).Parente));
    Passe(1);
    EXPECT_EQ(NiveauSuspensionRecalcul(), 1);
    ASSERT_EQ(NombreCours(), avant + 1);
    ASSERT_TRUE(cadre::Chercher(TableCours, cours));
    EXPECT_EQ(S(Lu<TCours>(TableCours, cours).DomainePotentiel), S::DeA(1, 20));
    // Both pieces are matched.
    const TTableServicesTravailGEP& t = ServicesTravailGEP();
    uint32_t piece = 0;
    for (uint32_t n : cadre::NumerosDansIndex(TableCours, 0))
        if (n != cours && Lu<TCours>(TableCours, n).IdentifiantCours == Lu<TCours>(TableCours, cours).IdentifiantCours)
            piece = n;
    ASSERT_NE(piece, 0u);
    EXPECT_TRUE(t.ServiceDuCours.count(cours) && t.ServiceDuCours.count(piece));

    TerminerPreparationCoursPourGEP();
    EXPECT_EQ(NiveauSuspensionRecalcul(), 0);
    EXPECT_EQ(NombreCours(), avant);
    EXPECT_EQ(S(Lu<TCours>(TableCours, cours).DomainePotentiel), S::DeA(1, 52));
    // Without courses nothing is cut nor held.
    Passe(0);
    EXPECT_EQ(NiveauSuspensionRecalcul(), 0);
    EXPECT_EQ(NombreCours(), avant);
}

// A group with neither a GEP group nor a GEP group's name is found through its teacher's group service:
// the GEP group its components match, which it takes.
TEST_F(PasseCorrespondancesGEPTest, AGroupIsFoundAgainThroughItsTeachersGroupService)
{
    ASSERT_TRUE(groupes::CreerGroupe("Espagnol"));
    const uint32_t groupe = NumeroCourant(groupes::TableGroupe);
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, Classe("3A"), GenreRessource::Classe));
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, Classe("3B"), GenreRessource::Classe));
    // A course of the service's teacher and subject for the group.
    ASSERT_TRUE(CreerCours(StatutCours::Enseignement, MatiereDeCode("ESP"), PonderationParDefaut()));
    const uint32_t cours = CoursCourant();
    TCours* h = TableCoursCourante();
    h->Modalite = Modalite("S");
    h->Duree = 2;
    h->Etat = EtatCours::NonPlace;
    h->DomainePotentiel = S::DeA(1, 52);
    XiModifier(h);
    ASSERT_TRUE(AjouterRessourceAuCours(cours, Professeur("PETIT", "LUCIE"), GenreRessource::Professeur, S::DeA(1, 52)));
    ASSERT_TRUE(AjouterRessourceAuCours(cours, groupe, GenreRessource::Groupe, S::DeA(1, 52)));
    Passe(1);
    EXPECT_EQ(groupes::GroupeGEPDuGroupe(groupe), ecole.LV2);
    const TTableServicesTravailGEP& t = ServicesTravailGEP();
    const auto it = t.ServiceDuCours.find(cours);
    ASSERT_NE(it, t.ServiceDuCours.end());
    EXPECT_EQ(t.Services[it->second - 1].ServiceGEP, ecole.SEspagnol);
    EXPECT_TRUE(ChercherRelationCoursServiceGEP(cours, ecole.SEspagnol));
}

// After a correspondence import a course of one teacher loses a group precision that is not the GEP group of
// its services; the student runs leave it.
TEST_F(PasseCorrespondancesGEPTest, ACorrespondenceImportClearsTheGroupPrecisionsGEPDoesNotKnow)
{
    const uint32_t cours = CoursDe(MatiereDeCode("MATHS"), Professeur("DURAND", "ANNE"), Classe("3A"), 1);
    uint32_t relation = 0;
    for (const uint32_t r : RelationsDuCours(cours))
        if (GenreRessourceDeRelation(r) == GenreRessource::Professeur)
            relation = r;
    ASSERT_NE(relation, 0u);
    auto nom = [&] {
        std::string n;
        NomGroupeRelation(relation, n);
        return n;
    };
    for (const auto& [mode, reste] : {std::pair{ModeGEP::NouveauxEleves, "MATHS_A"}, std::pair{ModeGEP::Correspondances, ""}}) {
        ModifierNomGroupeRelation(relation, "MATHS_A");
        ASSERT_EQ(nom(), "MATHS_A");
        ModeImportGEP = mode;
        Passe();
        EXPECT_EQ(nom(), reste) << int(mode);
    }
}

// A group the first establishment takes keeps its GEP group, whatever the establishments after it hold.
TEST_F(PasseCorrespondancesGEPTest, TheFirstEstablishmentThatTakesAGroupKeepsIt)
{
    ASSERT_TRUE(groupes::CreerGroupe("Espagnol"));
    const uint32_t groupe = NumeroCourant(groupes::TableGroupe);
    ASSERT_TRUE(groupes::ModifierNomGroupeGEPGroupeCourant("LV2ESP"));
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, Classe("3A"), GenreRessource::Classe));
    ASSERT_TRUE(CreerRelationGroupeComposante(groupe, Classe("3B"), GenreRessource::Classe));
    // A second establishment (the first given a RNE of its own), holding a GEP group of that name too.
    const uint32_t premier = EtablissementCourant();
    ASSERT_TRUE(ModifierNumeroRNEEtablissementCourant("0751234A"));
    ASSERT_TRUE(CreerEtablissement(2));
    const uint32_t second = EtablissementCourant();
    ASSERT_NE(second, premier);
    ASSERT_TRUE(CreerGroupeGEP(second, "LV2ESP"));
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableEtablissement), premier));
    const std::vector<uint32_t> deux{premier, second};
    vok::test::GardeValeur<const std::vector<uint32_t>*> liste(EtablissementsATraiter, &deux);
    Passe();
    EXPECT_EQ(groupes::GroupeGEPDuGroupe(groupe), ecole.LV2);
    EXPECT_EQ(uint32_t(Lu<TClasse>(TableClasse, Classe("3A")).DivisionGEP), ecole.D3A);
}

} // namespace test_passe_correspondances_gep

namespace test_passe_correspondances_gep {

// With courses, a group without GEP group takes the GEP group of its own name when their compositions match and no
// other group holds it. The courses of 3A and 3B take the first group of their classes, whatever its name, and
// their group service links it: a second group of those classes is left without GEP group. GEP's ATELIER holds
// one division (a part of 3A).
TEST_F(PasseCorrespondancesGEPTest, AGroupWithoutGEPGroupTakesTheOneOfItsName)
{
    struct Cas {
        std::vector<const char*> Noms; // made in this order, each of 3A and 3B
        std::vector<uint32_t> GroupesGEP;
    };
    const Cas cas[] = {{{"LV2ESP", "ATELIER"}, {ecole.LV2, 0}}, {{"ATELIER", "LV2ESP"}, {ecole.LV2, 0}}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Noms.front());
        std::vector<uint32_t> faits;
        for (const char* nom : k.Noms) {
            ASSERT_TRUE(groupes::CreerGroupe(nom));
            const uint32_t groupe = NumeroCourant(groupes::TableGroupe);
            for (const char* c : {"3A", "3B"})
                ASSERT_TRUE(CreerRelationGroupeComposante(groupe, Classe(c), GenreRessource::Classe));
            faits.push_back(groupe);
            Passe();
            EXPECT_EQ(groupes::GroupeGEPDuGroupe(groupe), 0u) << nom << ": only with courses";
            Passe(1);
        }
        for (size_t i = 0; i < faits.size(); ++i)
            EXPECT_EQ(groupes::GroupeGEPDuGroupe(faits[i]), k.GroupesGEP[i]) << k.Noms[i];
        EXPECT_EQ(RelationsDeRessource(GenreRessource::Groupe, faits[0]).size(), 2u) << "the first made is the courses'";
        EXPECT_TRUE(RelationsDeRessource(GenreRessource::Groupe, faits[1]).empty());
        // The next case starts from courses without group.
        TerminerPreparationCoursPourGEP();
        for (const uint32_t g : faits)
            ASSERT_TRUE(groupes::SupprimerGroupe(g));
    }
}

} // namespace test_passe_correspondances_gep

namespace test_passe_correspondances_gep {

// Not direct: the pass runs under the wait window (the window stands above this program).
TEST_F(PasseCorrespondancesGEPTest, ThePassNotDirectRunsUnderTheWaitWindow)
{
    std::vector<std::string> fenetres;
    Installer(CrochetsDeLaPatience().Executer, [&](const std::string& message, const std::function<void()>& travail) {
        fenetres.push_back(message);
        travail();
    });
    Division("4B");
    EtablirCorrespondancesGEP(0, 0);
    EXPECT_EQ(fenetres, std::vector<std::string>{"Correspondance en cours ..."});
    EXPECT_EQ(DivisionsSansClasse, 1u);
}


// The services the export writes to GEP (Y_MEN.DBF, read back), by service number: structure, its kind, teacher.
std::map<std::string, std::vector<std::string>> ServicesEcrits(const std::string& fichier)
{
    std::map<std::string, std::vector<std::string>> lignes;
    TFichierDBase f;
    EXPECT_TRUE(DBaseOuvrir(fichier, f)) << fichier;
    DBaseParcourir(f, [&](TFichierDBase& d) {
        std::string numero, structure, genre, professeur;
        DBaseLireChaine(d, "MENNUM", numero);
        DBaseLireChaine(d, "ELSTCO", structure);
        DBaseLireChaine(d, "ELSTTY", genre);
        DBaseLireChaine(d, "NUMIND", professeur);
        lignes[numero] = {structure, genre, professeur};
        return false;
    });
    DBaseFermer(f);
    return lignes;
}

// The courses the construction made of a GEP group's service (its classes, its teacher naming the group) go
// back to GEP under that service, not as a new service of their first class; a shared course of two teachers,
// each naming their GEP group, gives each teacher's service.
TEST_F(PasseCorrespondancesGEPTest, TheExportWritesTheCoursesOfAGroupServiceUnderItsServiceAndEachTeachersOwn)
{
    const uint32_t allemand = Groupe("LV2ALL", {ecole.D3A, ecole.D3B});
    Service{"S0005", ecole.Espagnol, ecole.Normale, ecole.Martin, 1, allemand, 2}.Ajouter();
    std::vector<uint32_t> espagnol;
    PourChaqueCoursDeServiceGEP(ecole.SEspagnol, [&] {
        espagnol.push_back(CoursCourant());
        return false;
    });
    ASSERT_EQ(espagnol.size(), 2u);
    EXPECT_EQ(ModeRepartitionCours(espagnol[0]), 1);
    // The second Spanish course is shared with Martin, who teaches it to the German group.
    ASSERT_TRUE(AjouterRessourceAuCours(espagnol[1], Professeur("MARTIN", "PAUL"), GenreRessource::Professeur,
                                        Lu<TCours>(TableCours, espagnol[1]).DomainePotentiel));
    ModifierNomGroupeRelation(RelationCourante(), "LV2ALL");
    // Shared among its teachers, as the course of a group service is.
    ASSERT_TRUE(FixerModeRepartitionCours(espagnol[1], 1));
    ModeImportGEP = 0;
    vok::test::DossierTemporaire dossier{"vok-evs-groupes"};
    vok::test::MessagesEnregistres messages(ResultatMessage::Non);
    const TResultatEVS r = EcrireFichiersEVS(evs::GenreGEP, dossier.Chemin().string());
    ASSERT_TRUE(r.Reussi) << r.Fichier << " " << r.Message;
    const auto services = ServicesEcrits(dossier.Fichier("Y_MEN.DBF"));
    ASSERT_TRUE(services.count("S0003"));
    EXPECT_EQ(services.at("S0003"), (std::vector<std::string>{"LV2ESP", "G", "103"}));
    ASSERT_TRUE(services.count("S0005"));
    EXPECT_EQ(services.at("S0005"), (std::vector<std::string>{"LV2ALL", "G", "102"}));
    // The workshop's course, of the part of 3A that makes its GEP group, too.
    ASSERT_TRUE(services.count("S0004"));
    EXPECT_EQ(services.at("S0004"), (std::vector<std::string>{"ATELIER", "G", "104"}));
    for (const auto& [numero, ligne] : services)
        EXPECT_NE(numero[0], 'Y') << numero << " " << ligne[0] << " : every course has its GEP service";
}

} // namespace test_passe_correspondances_gep
