#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/TransfertEtablissements.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/FichesGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "forecast/WinModalite.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinMatiere.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <string>
#include <tuple>
#include <vector>

namespace test_matieres_services_gep {

using vok::test::MessagesEnregistres;
using vok::test::gep::Ecrit;
using vok::test::gep::Fiche;

TypeVersion Version(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    TypeVersion v{};
    v.Majeure = a;
    v.Mineure = b;
    v.Revision = c;
    v.Construction = d;
    return v;
}

class MatieresGEPTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 28;
    static constexpr int32_t Autre = Slot + 1;
    MatieresGEPTest() : TablesDeTest(Slot, {&TableEtablissement, &TableMatiereGEP, &TableModaliteGEP}) {}
    void SetUp() override
    {
        CascadesDuDemarrage();
        TablesDeTest::SetUp();
    }
    void TearDown() override
    {
        TablesDeTest::TearDown();
        CascadesDuDemarrage();
    }
    static void CascadesDuDemarrage()
    {
        for (const cadre::Table* t : {&TableEtablissement, &TableMatiereGEP})
            cadre::DesinscrireCascades(*t);
        InscrireTableEtablissement();
        InscrireTableMatiereGEP();
        InscrireTableModaliteGEP();
    }
    static uint32_t Matiere(std::string_view matricule, std::string_view code, uint32_t etablissement = 0,
                            std::string_view libelle = "")
    {
        InitialiserMatiereGEP();
        FixerMatiereGEPCourante(matricule, code, libelle, "");
        if (etablissement != 0)
            Courant().Etablissement = etablissement;
        return AjouterMatiereGEP() ? XiNumeroCourant(cadre::Handle(TableMatiereGEP)) : 0;
    }
    static uint32_t Second()
    {
        const bool cree = cadre::Creer(TableEtablissement, [](void* a) {
            static_cast<TEtablissement*>(a)->RangEtablissement = 1;
            cadre::PoserTexte(a, offsetof(TEtablissement, NumeroRNE), 9, "0759999B");
        });
        return cree ? EtablissementCourant() : 0;
    }
    static TNetXi& Descripteur(const cadre::Table& t) { return *BaseCourante()->ChercherTable(t.nom); }
    static TMatiereGEP& Courant() { return *cadre::Article<TMatiereGEP>(TableMatiereGEP); }
};

TEST_F(MatieresGEPTest, SubjectsAreWrittenByteForByteAndReadInEveryLayout)
{
    const uint32_t m = Matiere("0123456", "MATHEMA", 0, "MATHEMATIQUES");
    ASSERT_NE(m, 0u);
    ASSERT_TRUE(ModifierLibelleLongMatiereGEP("MATHEMATIQUES GENERALES"));
    ASSERT_TRUE(ModifierETPMatiereGEP(true));
    ASSERT_TRUE(ModifierMatiereGEPTraitee(true));
    EXPECT_FALSE(ModifierEtablissementDeMatiereGEP(77));
    const uint32_t defaut = EtablissementParDefaut();
    std::vector<uint8_t> attendu = Fiche(92, {{0, 1}, {88, IdentEtablissement(defaut)}},
                                         {{4, "012345"}, {11, "MATHEM"}, {18, "MATHEMATIQUES"},
                                          {44, "MATHEMATIQUES GENERALES"}});
    attendu[85] = 1;
    attendu[86] = 1;
    EXPECT_EQ(Ecrit<TMatiereGEP>(TableMatiereGEP), attendu);
    EXPECT_EQ(TracerMatiereGEP(0x3F9, "", 2),
              "  MatiereGEP : N\xC2\xB0" "1; Matricule = '012345'; Code = 'MATHEM'; Libelle = 'MATHEMATIQUES'; "
              "LibelleLong = 'MATHEMATIQUES GENERALES'; ETP = Vrai; Traite = Vrai; Etablissement = " +
                  NomEtablissement(defaut) + ";");
    EXPECT_EQ(TracerMatiereGEPNumero(9, 1, "x", 1), " MatiereGEP N\xC2\xB0" "9 inconnu x");

    const uint32_t second = Second();
    cadre::EtatTable& e = *cadre::Etat(TableMatiereGEP);
    struct Cas {
        TypeVersion version;
        uint32_t taille;
        uint32_t etablissement;
    };
    for (const Cas& k : {Cas{Version(10, 5, 0, 0), 88, defaut}, Cas{Version(11, 0, 0, 0), 92, second}}) {
        SCOPED_TRACE(k.taille);
        const cadre::Disposition& l = cadre::DispositionPourVersion(TableMatiereGEP, k.version);
        ASSERT_EQ(l.taille, k.taille);
        std::vector<uint8_t> fiche(attendu.begin(), attendu.begin() + k.taille);
        if (k.taille == 92)
            octets::PutU32(&fiche[88], IdentEtablissement(second));
        TMatiereGEP lu{};
        ASSERT_TRUE(cadre::LireArticle(TableMatiereGEP, e, l, fiche.data(), &lu, 0));
        ASSERT_TRUE(TableMatiereGEP.apresLecture(&lu, l));
        EXPECT_EQ(+lu.Etablissement, k.etablissement);
        EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TMatiereGEP, LibelleLong), 41), "MATHEMATIQUES GENERALES");
        EXPECT_EQ(+lu.ETP, 1);
    }
    // A subject of an establishment that is not there is left out.
    for (uint32_t ident : {0u, 99u}) {
        std::vector<uint8_t> fiche = attendu;
        octets::PutU32(&fiche[88], ident);
        TMatiereGEP lu{};
        EXPECT_FALSE(cadre::LireArticle(TableMatiereGEP, e, cadre::DispositionCourante(TableMatiereGEP), fiche.data(),
                                        &lu, 0));
    }
}

TEST_F(MatieresGEPTest, CodesAndNumbersAreUniquePerEstablishment)
{
    const uint32_t second = Second();
    const uint32_t a = Matiere("M1", "ABC");
    ASSERT_NE(a, 0u);
    EXPECT_EQ(Matiere("M2", "abc"), 0u); // the same code, case ignored
    EXPECT_EQ(Matiere("m1", "XYZ"), 0u); // the same number
    const uint32_t b = Matiere("M1", "ABC", second);
    EXPECT_NE(b, 0u);
    const uint32_t c = Matiere("1234567", "12345678");
    ASSERT_NE(c, 0u);
    EXPECT_TRUE(ChercherMatiereGEPParCode(EtablissementParDefaut(), "123456XX")); // its first 6
    EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableMatiereGEP)), c);
    EXPECT_TRUE(ChercherMatiereGEPParMatricule(second, "m1"));
    EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableMatiereGEP)), b);
    EXPECT_FALSE(ChercherMatiereGEPParCode(second, "123456"));
    EXPECT_TRUE(MatiereGEPEstDEtablissement(b, second));
    EXPECT_FALSE(MatiereGEPEstDEtablissement(a, second));
    EXPECT_FALSE(MatiereGEPEstDEtablissement(55, second));
    EXPECT_EQ(CodeMatiereGEP(c), "123456");
    EXPECT_EQ(CodeMatiereGEP(55), "");
    EXPECT_EQ(MatiereGEPDeIdent(IdentMatiereGEP(b)), b);
    EXPECT_TRUE(MatiereGEPExisteParIdent(IdentMatiereGEP(b)));
    EXPECT_FALSE(ModifierCodeMatiereGEPN(c, "abc")); // the engine refuses the duplicate
    EXPECT_EQ(CodeMatiereGEP(c), "123456");

    std::vector<uint32_t> vus;
    EXPECT_FALSE(PourChaqueMatiereGEPDEtablissement(EtablissementParDefaut(), [&] {
        vus.push_back(XiNumeroCourant(cadre::Handle(TableMatiereGEP)));
        return false;
    }));
    EXPECT_EQ(vus, (std::vector<uint32_t>{c, a})); // by code
    ASSERT_TRUE(cadre::Chercher(TableMatiereGEP, b));
    EXPECT_TRUE(FiltreMatiereGEPDEtablissement(&second));
    const uint8_t etp = 0;
    EXPECT_TRUE(FiltreMatiereGEPETP(&etp));

    // The subjects lent to the establishments' transfer.
    const TMatieresGEPTransfert& t = CrochetsDuTransfert().MatieresGEP;
    EXPECT_EQ(t.ChercherParCode(second, "abc"), b);
    EXPECT_EQ(t.ChercherParCode(second, "ZZZ"), 0u);
    EXPECT_EQ(t.Etablissement(b), second);
    EXPECT_FALSE(t.Rattacher(b, EtablissementParDefaut())); // its code is taken there
    EXPECT_TRUE(t.Rattacher(c, second));
    EXPECT_EQ(CrochetsDesMatieres().MatiereGEPDIdent(IdentMatiereGEP(c)), c);
}

TEST_F(MatieresGEPTest, DeletionsRunTheRelationStepsAndServices)
{
    std::vector<std::string> etapes;
    for (int32_t rang : {RangSuppressionMatiereGEP::RelationsMatieres, RangSuppressionMatiereGEP::RelationsEleves,
                         RangSuppressionMatiereGEP::RelationsMEF, RangSuppressionMatiereGEP::ServicesGEP})
        cadre::InscrireEtapeSuppression(TableMatiereGEP, rang, [&etapes, rang](uint32_t n) {
            etapes.push_back(std::to_string(rang) + ":" + std::to_string(n) +
                             (AvecRelationsMatieresEnSuppression() ? "+" : "-"));
        });
    const uint32_t a = Matiere("M1", "A"), b = Matiere("M2", "B"), c = Matiere("M3", "C");
    ASSERT_TRUE(cadre::Chercher(TableMatiereGEP, a));
    const std::string vide;
    ASSERT_TRUE(SupprimerMatiereGEPCourante(false, &vide));
    EXPECT_TRUE(AvecRelationsMatieresEnSuppression());
    const std::string texte = "x";
    ASSERT_TRUE(cadre::Chercher(TableMatiereGEP, b));
    ASSERT_TRUE(SupprimerMatiereGEPCourante(false, &texte));
    EXPECT_EQ(etapes, (std::vector<std::string>{"1:1-", "2:1-", "3:1-", "4:1-", "1:2+", "2:2+", "3:2+", "4:2+"}));

    // A list: from its last entry, the deleted ones leave it, an unknown one stays.
    etapes.clear();
    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    EXPECT_TRUE(SupprimerMatieresGEPDeListe(liste));
    AjouterEnFinDeListe(c, liste);
    AjouterEnFinDeListe(40, liste);
    EXPECT_TRUE(SupprimerMatieresGEPDeListe(liste));
    EXPECT_EQ(liste.Nombre, 1u);
    EXPECT_EQ(liste.Elements[0], 40u);
    EXPECT_EQ(NombreMatieresGEP(), 0u);
    EXPECT_EQ(etapes.front(), "1:3+");
    EXPECT_FALSE(PourChaqueMatiereGEPDeListe(liste, [] { return true; }));
    LibererListeCardinaux(liste);
}

TEST_F(MatieresGEPTest, ACheckPutsASubjectBackInTheDefaultEstablishment)
{
    const uint32_t m = Matiere("M1", "A");
    ASSERT_NE(m, 0u);
    Courant().Etablissement = 99;
    ASSERT_TRUE(XiModifier(cadre::Handle(TableMatiereGEP)));
    MessagesEnregistres messages;
    TNetXi& t = Descripteur(TableMatiereGEP);
    EXPECT_FALSE(t.SurVerifier(t, false, true));
    EXPECT_TRUE(cadre::Chercher(TableMatiereGEP, m));
    EXPECT_FALSE(VerifierMatiereGEP(true, true));
    EXPECT_EQ(messages.Textes(),
              (std::vector<std::string>{
                  "NumeroEtablissement incorrect pour la Matiere GEP MatiereGEP : N\xC2\xB0" "1;",
                  "NumeroEtablissement incorrect pour la Matiere GEP MatiereGEP : N\xC2\xB0" "1;"}));
    EXPECT_TRUE(t.SurVerifier(t, true, true));
    ASSERT_TRUE(cadre::Chercher(TableMatiereGEP, m));
    EXPECT_EQ(+Courant().Etablissement, EtablissementParDefaut());
}

TEST_F(MatieresGEPTest, OldStreamsOfSubjectsByVersion)
{
    struct Cas {
        TypeVersion version;
        std::vector<uint8_t> fiche;
        uint8_t etp;
        std::string libelle;
    };
    auto fiche = [](size_t taille, size_t libelleLong, size_t etp, size_t traite) {
        std::vector<uint8_t> f =
            Fiche(taille, {}, {{0, "MAT1"}, {7, "C1"}, {14, "LIBELLE COURT TRES LONG"}, {libelleLong, "LONG"}});
        if (etp != 0)
            f[etp] = 1;
        f[traite] = 1;
        return f;
    };
    // The short label is cut to what each layout held.
    const Cas cas[] = {
        {Version(6, 0, 0, 0), fiche(69, 27, 0, 68), 0, "LIBELLE COUR"},
        {Version(8, 0, 2, 9), fiche(70, 27, 68, 69), 1, "LIBELLE COUR"},
        {Version(8, 5, 0, 0), fiche(78, 35, 76, 77), 1, "LIBELLE COURT TRES L"},
        {Version(9, 0, 0, 0), fiche(83, 40, 81, 82), 1, "LIBELLE COURT TRES LONG"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.fiche.size());
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        EnteteBaseCourante = k.version;
        std::vector<uint8_t> flux = Fiche(k.fiche.size(), {}, {{0, "MAT0"}, {7, "C0"}});
        flux.insert(flux.end(), k.fiche.begin(), k.fiche.end());
        TFluxAncienFormat lecture(flux);
        LireMatieresGEPFlux(lecture, 2, true);
        EXPECT_EQ(lecture.Reste(), 0u);
        ASSERT_TRUE(ChercherMatiereGEPParCode(EtablissementParDefaut(), "C1"));
        EXPECT_EQ(MatriculeMatiereGEP(), "MAT1");
        EXPECT_EQ(LibelleMatiereGEP(), k.libelle);
        EXPECT_EQ(LibelleLongMatiereGEP(), "LONG");
        EXPECT_EQ(+Courant().ETP, k.etp);
        EXPECT_EQ(+Courant().Traite, 1);
        EXPECT_EQ(+Courant().Etablissement, EtablissementParDefaut());
        uint32_t rang = 2;
        ASSERT_TRUE(AppliquerTranslation(rang, ContexteTable("MATIEREGEP")));
        EXPECT_EQ(rang, XiNumeroCourant(&Courant()));
    }
}

TEST_F(MatieresGEPTest, MergesFindSubjectsByCodeThenByNumber)
{
    const uint32_t parCode = Matiere("M1", "A"), parNumero = Matiere("M2", "B");
    {
        BaseCouranteGuard g(Autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        ASSERT_NE(Matiere("X1", "a"), 0u);
        ASSERT_NE(Matiere("m2", "Z"), 0u);
        ASSERT_NE(Matiere("M3", "C"), 0u);
    }
    DetruireTranslations();
    InitialiserTranslations();
    AjouterTranslation(ContexteTable("ETABLISSEMENT"), EtablissementParDefaut(), EtablissementParDefaut());
    TypeTransfertBases transfert;
    transfert.Source = Autre;
    transfert.Destination = Slot;
    TNetXi& source = *BasesOuvertes()[Autre]->ChercherTable("MATIEREGEP");
    ASSERT_TRUE(cadre::Fusionner(TableMatiereGEP, source, Descripteur(TableMatiereGEP), transfert));
    EXPECT_EQ(NombreMatieresGEP(), 3u);
    const uint32_t contexte = ContexteTable("MATIEREGEP");
    uint32_t un = 1, deux = 2, trois = 3;
    ASSERT_TRUE(AppliquerTranslation(un, contexte));
    ASSERT_TRUE(AppliquerTranslation(deux, contexte));
    ASSERT_TRUE(AppliquerTranslation(trois, contexte));
    EXPECT_EQ(un, parCode);
    EXPECT_EQ(deux, parNumero);
    EXPECT_EQ(CodeMatiereGEP(trois), "C");
}

TEST_F(MatieresGEPTest, ModalitiesCodesLayoutsAndOldStreams)
{
    EXPECT_EQ(ModaliteGEPParDefaut(), 0u);
    ASSERT_TRUE(CreerModaliteGEP("ABC"));
    EXPECT_EQ(CodeModaliteGEPCourante(), "AB");
    EXPECT_FALSE(CreerModaliteGEP("ab"));
    ASSERT_TRUE(ChercherModaliteGEPParCode("aB"));
    ASSERT_TRUE(ModifierCoEnsModaliteGEP(true));
    ASSERT_TRUE(ModifierTraiteModaliteGEP(true));
    std::vector<uint8_t> attendu = Fiche(12, {{0, 1}}, {{4, "AB"}});
    attendu[7] = 1;
    attendu[8] = 1;
    EXPECT_EQ(Ecrit<TModaliteGEP>(TableModaliteGEP), attendu);
    EXPECT_EQ(TracerModaliteGEP(0x3F), "ModaliteGEP : N\xC2\xB0" "1; Position =        0; Ident = 1; Code = 'AB'; "
                                       "CoEns = Vrai; Traite = Vrai;");
    const uint32_t m = XiNumeroCourant(cadre::Handle(TableModaliteGEP));
    EXPECT_TRUE(CrochetsDesModalitesGEP().CoEnseignement(m));
    EXPECT_EQ(CrochetsDesModalitesGEP().Tracer(m, 1), " ModaliteGEP : Code = 'AB';");

    // Before 11.0.1 the records hold no co-teaching flag.
    cadre::EtatTable& e = *cadre::Etat(TableModaliteGEP);
    for (auto [version, taille, coEns] : {std::tuple{Version(11, 0, 0, 9), 8u, 0}, std::tuple{Version(11, 0, 1, 0), 12u, 1}}) {
        const cadre::Disposition& l = cadre::DispositionPourVersion(TableModaliteGEP, version);
        ASSERT_EQ(l.taille, taille);
        TModaliteGEP lu{};
        ASSERT_TRUE(cadre::LireArticle(TableModaliteGEP, e, l, attendu.data(), &lu, 0));
        EXPECT_EQ(+lu.CoEns, coEns);
        EXPECT_EQ(+lu.Traite, 1);
    }

    // Old streams before 10 keep their modalities even when asked not to, each under its rank.
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    EnteteBaseCourante = Version(9, 0, 0, 0);
    std::vector<uint8_t> flux = Fiche(4, {}, {{0, "S"}});
    const std::vector<uint8_t> o = Fiche(4, {}, {{0, "O"}});
    flux.insert(flux.end(), o.begin(), o.end());
    flux[7] = 1;
    TFluxAncienFormat lecture(flux);
    LireModalitesGEPFlux(lecture, 2, false);
    EXPECT_EQ(lecture.Reste(), 0u);
    ASSERT_EQ(NombreModalitesGEP(), 2u);
    uint32_t rang = 2;
    ASSERT_TRUE(AppliquerTranslation(rang, ContexteTable("MODALITEGEP")));
    EXPECT_EQ(CodeModaliteGEP(rang), "O");
    ASSERT_TRUE(ChercherModaliteGEPParCode("O"));
    EXPECT_EQ(TexteTraiteModaliteGEP(), "Vrai");
    EXPECT_EQ(TexteCoEnsModaliteGEP(), "Faux");
    EnteteBaseCourante = Version(11, 0, 5, 0);
    TFluxAncienFormat courant(attendu);
    LireModalitesGEPFlux(courant, 1, false);
    EXPECT_EQ(NombreModalitesGEP(), 2u);
}

} // namespace test_matieres_services_gep
