/*
 * Checks the table of disciplines: texts cut to their field widths, names unique whatever their
 * case, the nameless discipline that stands in for a missing one, file layouts, links to GEP
 * disciplines and deletion. Most tests work on the table's current record, so they search for a
 * discipline before they change or read it. File records and older streams are built byte by byte,
 * to check what each version makes of the same fields. For deletion, plain maps play the holders
 * of a discipline and note the order of the steps. A second fixture checks the rank of a code in
 * name order.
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
#include "framework/codes/WinTranslation.h"
#include "model/courses/EtatsCours.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "model/records/Disciplines.h"
#include "model/records/WinMatiere.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace test_disciplines {

// A packed field by value (gtest binds references).
template <class T>
T V(T v)
{
    return v;
}

// A GEP discipline of the GEP discipline table, by its code; and whether it was marked processed.
uint32_t DisciplineGEP(std::string_view code)
{
    // Relies on the creation leaving the table placed on the new record, whose number is then read
    // back. 0 means that the creation was refused.
    return CreerDisciplineGEP(code) ? XiNumeroCourant(cadre::Handle(TableDisciplineGEP)) : 0;
}
bool Traitee(uint32_t disciplineGEP)
{
    return cadre::SurArticle(TableDisciplineGEP, disciplineGEP, false,
                             [](void* a) { return static_cast<TDisciplineGEP*>(a)->Traite != 0; });
}

class DisciplinesTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 22;
    DisciplinesTest() : TablesDeTest(Slot, {&TableDiscipline, &TableMatiere}) {}

    // The order is that of the index, not of creation: MATHEMAT is created before LETTRES and
    // listed after it, and the empty name comes first.
    static std::vector<std::string> Noms()
    {
        std::vector<std::string> noms;
        for (uint32_t n : cadre::NumerosDansIndex(TableDiscipline, 3))
            noms.push_back(NomDeDiscipline(n));
        return noms;
    }
    // Gives the table's current record, so its content follows the last search or read. Direct
    // writes to it must be stored with XiModifier.
    static TDiscipline* Courante() { return cadre::Article<TDiscipline>(TableDiscipline); }
};

TEST_F(DisciplinesTest, NewBaseNamesAndThePlaceholder)
{
    ASSERT_EQ(NombreDeDisciplines(), 1u);
    const uint32_t sansNom = DisciplineSansNom();
    ASSERT_NE(sansNom, 0u);
    EXPECT_EQ(NomDeDiscipline(sansNom), "");
    EXPECT_EQ(LibelleDeDiscipline(sansNom), "");
    // The defaults again: nothing more, the counter as it was.
    const uint32_t compteur = cadre::Etat(TableDiscipline)->dernierIdent;
    CreerDisciplinesParDefaut();
    EXPECT_EQ(NombreDeDisciplines(), 1u);
    EXPECT_EQ(cadre::Etat(TableDiscipline)->dernierIdent, compteur);

    // A name holds 8 characters, so the 13 given here come back as MATHEMAT. "mathemat" is then
    // refused as the same name in another case, and the refusal uses up no Ident.
    ASSERT_TRUE(CreerDiscipline("MATHEMATIQUES"));
    EXPECT_EQ(NomDeDiscipline(DisciplineDIdent(compteur + 1)), "MATHEMAT");
    EXPECT_FALSE(CreerDiscipline("mathemat"));
    EXPECT_EQ(cadre::Etat(TableDiscipline)->dernierIdent, compteur + 1);
    ASSERT_TRUE(CreerDiscipline("LETTRES"));
    EXPECT_EQ(Noms(), (std::vector<std::string>{"", "LETTRES", "MATHEMAT"}));

    ASSERT_TRUE(ChercherDisciplineParNom("lettres"));
    EXPECT_FALSE(ModifierNomDiscipline("Mathemat"));
    EXPECT_TRUE(ModifierNomDiscipline("LETTRES MODERNES"));
    EXPECT_TRUE(ModifierLibelleDiscipline("Lettres modernes et classiques"));
    // The name is cut to "LETTRES " with its final blank, hence the two blanks before the dash,
    // and the label is cut to 15 characters.
    EXPECT_EQ(NomEtLibelleDisciplineCourante(" - "), "LETTRES  - Lettres moderne");

    // The placeholder keeps its texts but takes durations.
    const uint32_t pile = PileDesTraitements().Nombre();
    ASSERT_TRUE(cadre::Chercher(TableDiscipline, sansNom));
    EXPECT_TRUE(EstDisciplineSansNomCourante());
    EXPECT_FALSE(ModifierNomDiscipline("X"));
    EXPECT_FALSE(ModifierLibelleDiscipline("X"));
    EXPECT_TRUE(ModifierHSADiscipline(1.0 / 24));
    EXPECT_FALSE(SupprimerDiscipline(false));
    EXPECT_EQ(PileDesTraitements().Nombre(), pile);
    EXPECT_EQ(NomDeDiscipline(sansNom), "");
    // The placeholder subject and the placeholder teacher hold it too.
    EXPECT_EQ(TesterSuppressionDiscipline(UtilisationDiscipline::Bloquantes),
              UtilisationDiscipline::SansNom | UtilisationDiscipline::Matieres | UtilisationDiscipline::Professeurs);
    EXPECT_TRUE(DisciplineNonSupprimable());
}

// Builds a 56-byte file record by hand. Both texts are a length byte followed by the characters,
// the name from 4 and the label from 40. Nothing is cut here, so nom must stay within 11
// characters to end before offset 16, and libelle within 15, since 41 + 15 = 56.
std::vector<uint8_t> Enregistrement56(uint32_t ident, const char* nom, uint32_t a16, uint32_t a20, uint32_t a24,
                                      uint32_t a28, int32_t postes, uint32_t gep, const char* libelle)
{
    std::vector<uint8_t> o(56, 0);
    octets::PutU32(&o[0], ident);
    o[4] = uint8_t(std::strlen(nom));
    std::memcpy(&o[5], nom, std::strlen(nom));
    octets::PutU32(&o[16], a16);
    octets::PutU32(&o[20], a20);
    octets::PutU32(&o[24], a24);
    octets::PutU32(&o[28], a28);
    octets::PutU32(&o[32], uint32_t(postes));
    octets::PutU32(&o[36], gep);
    o[40] = uint8_t(std::strlen(libelle));
    std::memcpy(&o[41], libelle, std::strlen(libelle));
    return o;
}

TEST_F(DisciplinesTest, StoredLayoutsByVersion)
{
    const uint32_t gep = DisciplineGEP("L0422");
    ASSERT_NE(gep, 0u);
    // The file holds the GEP discipline's Ident while the record in memory holds its table number,
    // so the test needs both.
    const uint32_t identGep = IdentDisciplineGEP(gep);
    ASSERT_TRUE(CreerDiscipline("ANGLAIS"));
    ASSERT_TRUE(ChercherDisciplineParNom("ANGLAIS"));
    ASSERT_TRUE(ModifierLibelleDiscipline("Anglais"));
    ASSERT_TRUE(ModifierHSADiscipline(0.0625)); // 1 h 30
    ASSERT_TRUE(ModifierRestitutionMoyensDiscipline(0.5));
    ASSERT_TRUE(ModifierDisciplineGEPDiscipline(gep));
    // Set straight in the current record, so it reaches the table only through the XiModifier that
    // follows.
    Courante()->NombrePoste = 4;
    ASSERT_TRUE(XiModifier(Courante()));

    // Written: the current layout, doubles of days and the GEP discipline's Ident.
    std::vector<uint8_t> attendu = Enregistrement56(2, "ANGLAIS", 0, 0, 0, 0, 4, identGep, "Anglais");
    octets::PutDouble(&attendu[16], 0.0625);
    octets::PutDouble(&attendu[24], 0.5);
    std::vector<uint8_t> o(56, 0);
    cadre::EcrireArticle(TableDiscipline, *cadre::Etat(TableDiscipline), Courante(), o.data());
    EXPECT_EQ(o, attendu);

    struct Cas {
        uint32_t majeure;
        std::vector<uint8_t> fichier;
        double hsa;
        double restitution;
    };
    // The same bytes change meaning with the version: the 150 at offset 28 is 1.5 h for Majeure
    // 10, thus hundredths of an hour, but 150 minutes for 12. The 90 at offset 16 is minutes in
    // both, 90 / 1440 = 0.0625 day. Majeure 13 already holds doubles of days.
    const Cas cas[] = {
        {10, Enregistrement56(7, "EPS", 90, 0, 0, 150, 2, identGep, "Sport"), 90.0 / 1440, 1.5 / 24},
        {12, Enregistrement56(7, "EPS", 90, 0, 0, 150, 2, identGep, "Sport"), 90.0 / 1440, 150.0 / 1440},
        {13, attendu, 0.0625, 0.5},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.majeure);
        // A copy of the header with another Majeure is enough to pick the layout, and the base's
        // own header stays as it is.
        TypeVersion v = EnteteBaseCourante();
        v.Majeure = c.majeure;
        TDiscipline lu{};
        cadre::EtatTable& e = *cadre::Etat(TableDiscipline);
        ASSERT_TRUE(cadre::LireArticle(TableDiscipline, e, cadre::DispositionPourVersion(TableDiscipline, v),
                                       c.fichier.data(), &lu, 640));
        EXPECT_DOUBLE_EQ(V(lu.HSADiscipline), c.hsa);
        EXPECT_DOUBLE_EQ(V(lu.RestitutionMoyens), c.restitution);
        EXPECT_EQ(V(lu.DisciplineGEP), gep);
        EXPECT_EQ(V(lu.Position), 640);
        EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TDiscipline, Libelle), 16), c.majeure == 13 ? "Anglais" : "Sport");
    }
    // An unknown GEP discipline leaves the record out.
    TDiscipline lu{};
    EXPECT_FALSE(cadre::LireArticle(TableDiscipline, *cadre::Etat(TableDiscipline), cadre::DispositionCourante(TableDiscipline),
                                    Enregistrement56(9, "X", 0, 0, 0, 0, 0, identGep + 1, "").data(), &lu, 0));
}

// Lays old records end to end, taille bytes each, with a length byte at 0 and the characters from
// 1. Records of 48 bytes or more carry minutes at 12, and those of 52 also 150 at 24. The length
// byte keeps the full length, so a name may announce more than its field holds.
std::vector<uint8_t> AncienFlux(uint32_t taille, std::initializer_list<std::pair<std::string, uint32_t>> noms)
{
    std::vector<uint8_t> o;
    for (const auto& [nom, minutes] : noms) {
        std::vector<uint8_t> r(taille, 0);
        r[0] = uint8_t(nom.size());
        std::memcpy(&r[1], nom.data(), std::min<size_t>(nom.size(), taille - 1));
        if (taille >= 48)
            octets::PutU32(&r[12], minutes);
        if (taille == 52)
            octets::PutU32(&r[24], 150);
        o.insert(o.end(), r.begin(), r.end());
    }
    return o;
}

TEST_F(DisciplinesTest, OldStreams)
{
    struct Cas {
        uint32_t majeure;
        uint32_t taille;
        double hsa;
        double restitution;
    };
    for (const Cas& c : {Cas{6, 40, 0, 0}, Cas{8, 48, 60.0 / 1440, 0}, Cas{9, 52, 60.0 / 1440, 1.5 / 24}}) {
        SCOPED_TRACE(c.taille);
        // All rounds run in one test, so tables and translations are rebuilt each time, or names
        // and old numbers of the round before would remain. The rebuilt table has no nameless
        // discipline, which is why the expected names hold no empty one.
        RecreerToutesLesTables();
        DetruireTranslations();
        InitialiserTranslations();
        EnteteBaseCourante().Majeure = c.majeure;
        // Two blanks before eight characters: the stored length runs over the name's 8 bytes.
        std::vector<uint8_t> octets = AncienFlux(c.taille, {{" HG", 60}, {"  ABCDEFGH", 60}, {"PHYS", 60}});
        TFluxAncienFormat flux(octets);
        LireDisciplinesFlux(flux, 3, true);
        EXPECT_EQ(flux.Reste(), 0u);
        // Leading blanks become underscores before the name is cut to 8. The index sorts the
        // underscore before letters, unlike plain byte order, where P (0x50) comes before _
        // (0x5F).
        EXPECT_EQ(Noms(), (std::vector<std::string>{"__ABCDEF", "_HG", "PHYS"}));
        // Old references are positions in the stream, so 1 means " HG", although that name sorts
        // second.
        uint32_t rang = 1;
        ASSERT_TRUE(AppliquerTranslation(rang, ContexteTable("DISCIPLINE")));
        ASSERT_TRUE(cadre::Chercher(TableDiscipline, rang));
        EXPECT_EQ(NomDisciplineCourante(), "_HG");
        EXPECT_DOUBLE_EQ(V(Courante()->HSADiscipline), c.hsa);
        EXPECT_DOUBLE_EQ(V(Courante()->RestitutionMoyens), c.restitution);
    }
}

TEST_F(DisciplinesTest, GepDisciplinesAndTheCheck)
{
    const uint32_t gep1 = DisciplineGEP("G1"), gep2 = DisciplineGEP("G2");
    ASSERT_TRUE(gep1 != 0 && gep2 != 0);
    // Creating from a GEP discipline takes its code as name, links the two and marks the GEP one
    // processed. The second try is refused, so the count stays at 2 with the nameless discipline.
    ASSERT_TRUE(CreerDisciplineDepuisDisciplineGEP(gep1));
    EXPECT_TRUE(Traitee(gep1));
    EXPECT_FALSE(CreerDisciplineDepuisDisciplineGEP(gep1));
    EXPECT_EQ(NombreDeDisciplines(), 2u);
    const uint32_t g1 = DisciplineDeDisciplineGEP(gep1);
    EXPECT_EQ(NomDeDiscipline(g1), "G1");
    // A GEP discipline that none is linked to gives the nameless discipline, not 0.
    EXPECT_EQ(DisciplineDeDisciplineGEP(gep2), DisciplineSansNom());
    // Its code is already a name.
    ASSERT_TRUE(CreerDiscipline("g2"));
    EXPECT_FALSE(CreerDisciplineDepuisDisciplineGEP(gep2));
    EXPECT_FALSE(Traitee(gep2));
    ASSERT_TRUE(ChercherDisciplineParNom("g2"));
    EXPECT_FALSE(ModifierDisciplineGEPDiscipline(gep2 + 7));
    EXPECT_TRUE(ModifierDisciplineGEPDiscipline(gep2));

    // With the Idents, and the GEP discipline's own dump (code, label, processed) beneath.
    EXPECT_EQ(TracerDiscipline(g1, 0b110001001, "", 0, true, true),
              "Discipline : N°" + std::to_string(g1) + "; Nom = 'G1'; DisciplineGEP = " +
                  std::to_string(IdentDisciplineGEP(gep1)) + "; Libelle = '';\r\n" +
                  TracerDisciplineGEP(gep1, (1u << 3) | (1u << 4) | (1u << 5), "", 2));
    EXPECT_EQ(TracerDiscipline(40, 1, "x", 2), "  Discipline N°40 inconnu x");

    // The GEP discipline of "G1" is deleted behind the units' backs: the check reports it, clears the
    // link, then passes.
    {
        // The cascades of the GEP table are withdrawn while this object lives, so the deletion
        // leaves G1 linked to a number that no longer exists. The inner braces bring them back
        // before the check runs.
        const cadre::TCascadesRetirees sansCascades(TableDisciplineGEP);
        ASSERT_TRUE(cadre::Supprimer(TableDisciplineGEP, gep1, true));
    }
    vok::test::MessagesEnregistres boite;
    // This call repairs as well as reports. The next one, made without repair, passes because the
    // link was cleared, and the discipline itself survives.
    EXPECT_FALSE(VerifierTableDiscipline(true, true));
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"NumeroDisciplineGEP incorrect pour la discipline Discipline : N°" +
                                                       std::to_string(g1) + ";"});
    EXPECT_TRUE(VerifierTableDiscipline(false, false));
    EXPECT_EQ(NomDeDiscipline(g1), "G1");
}

TEST_F(DisciplinesTest, DeletionMovesEveryReferenceToThePlaceholderInOrder)
{
    ASSERT_TRUE(CreerDiscipline("SVT"));
    ASSERT_TRUE(CreerDiscipline("EPS"));
    ASSERT_TRUE(CreerDiscipline("TECHNO"));
    ASSERT_TRUE(CreerMatiere("SVT", "Sciences de la vie"));
    const uint32_t svt = DisciplineDIdent(2), eps = DisciplineDIdent(3), techno = DisciplineDIdent(4);
    const uint32_t sansNom = DisciplineSansNom();
    ASSERT_TRUE(ChercherMatiereParCode("SVT"));
    ASSERT_TRUE(ModifierDisciplineMatiereCourante(svt));

    // Holders built later, each a map of its records' disciplines.
    std::map<uint32_t, uint32_t> services = {{1, eps}, {2, svt}};
    std::map<uint32_t, uint32_t> cours = {{1, techno}};
    std::map<uint32_t, uint32_t> infos = {{1, svt}};
    std::vector<int32_t> ordre;
    // Returns a probe that tells whether a map still holds discipline d. The map is captured by
    // reference, so the probe sees the moves made by the deletion steps.
    auto suivre = [](std::map<uint32_t, uint32_t>& m) {
        return [&m](uint32_t d) {
            for (const auto& [n, v] : m)
                if (v == d)
                    return true;
            return false;
        };
    };
    cadre::InscrireSondeUtilisation(TableDiscipline, BitUtilisationDiscipline::ServicesPrevisionnels, suivre(services));
    cadre::InscrireSondeUtilisation(TableDiscipline, BitUtilisationDiscipline::Cours, suivre(cours));
    cadre::InscrireSondeUtilisation(TableDiscipline, BitUtilisationDiscipline::InfosProfesseurs, suivre(infos));
    const int32_t rangs[] = {
        RangSuppressionDiscipline::RelationsMatiereMEF,   RangSuppressionDiscipline::StructuresPRV,
        RangSuppressionDiscipline::ServicesPrevisionnels, RangSuppressionDiscipline::ServicesRepartition,
        RangSuppressionDiscipline::Cours,                 RangSuppressionDiscipline::Professeurs,
        RangSuppressionDiscipline::InfosProfesseurs,      RangSuppressionDiscipline::ServicesClassePrev,
        RangSuppressionDiscipline::StructuresClassePrev,  RangSuppressionDiscipline::RelationsStructurePRV,
    };
    // Each step notes its rank, and two of them also move their map to the nameless discipline.
    // rang is captured by value because it ends with each turn of the loop. For the other ranks m
    // names infos, but the condition below keeps them from changing it.
    for (int32_t rang : rangs)
        cadre::InscrireEtapeSuppression(TableDiscipline, rang, [&ordre, rang, &services, &infos, sansNom](uint32_t d) {
            ordre.push_back(rang);
            auto& m = rang == RangSuppressionDiscipline::ServicesPrevisionnels ? services : infos;
            if (rang == RangSuppressionDiscipline::ServicesPrevisionnels || rang == RangSuppressionDiscipline::InfosProfesseurs)
                for (auto& [n, v] : m)
                    if (v == d)
                        v = sansNom;
        });
    // The subjects' own step, seen through the subject it moves.
    cadre::InscrireEtapeSuppression(TableDiscipline, RangSuppressionDiscipline::Matieres, [&](uint32_t) {
        ordre.push_back(RangSuppressionDiscipline::Matieres);
    });

    EXPECT_TRUE(DisciplineNonSupprimableDeNumero(techno)); // a course
    EXPECT_TRUE(DisciplineNonSupprimableDeNumero(svt));    // a subject and teacher information
    // These are the reasons of the latest question, so they must be read before the one about eps.
    EXPECT_EQ(DernieresRaisonsDiscipline(), UtilisationDiscipline::Matieres | UtilisationDiscipline::InfosProfesseurs);
    EXPECT_FALSE(DisciplineNonSupprimableDeNumero(eps));   // forecast services only

    // Held by a service, eps still goes without force, and the reference is moved. Eleven ranks
    // are noted, ten from the loop and one for the subjects. They must be counted before the next
    // deletion, which adds its own.
    ASSERT_TRUE(SupprimerDisciplineDeNumero(eps));
    EXPECT_EQ(services[1], sansNom);
    EXPECT_EQ(ordre.size(), 11u);
    EXPECT_TRUE(std::is_sorted(ordre.begin(), ordre.end()));
    EXPECT_EQ(ordre.front(), 1);
    EXPECT_EQ(ordre.back(), 11);

    // Forced, a discipline in use goes and its holders take the placeholder.
    ASSERT_TRUE(cadre::Chercher(TableDiscipline, svt));
    ASSERT_TRUE(SupprimerDiscipline(true));
    EXPECT_EQ(services[2], sansNom);
    EXPECT_EQ(infos[1], sansNom);
    ASSERT_TRUE(ChercherMatiereParCode("SVT"));
    // This holder is a real record, so its new value shows that the subjects' own step ran beside
    // the recorder registered at the same rank.
    EXPECT_EQ(V(cadre::Article<TMatiere>(TableMatiere)->Discipline), sansNom);

    // What is left deletable goes; the placeholder and the course's discipline stay.
    SupprimerDisciplinesSupprimables();
    EXPECT_EQ(Noms(), (std::vector<std::string>{"", "TECHNO"}));
}

} // namespace test_disciplines

namespace disciplines_rang_test {

class RangDisciplineTest : public vok::test::TablesDeTest {
protected:
    RangDisciplineTest() : TablesDeTest(23, {&TableDiscipline}) {}
};

TEST_F(RangDisciplineTest, PositionInCodeOrderOfTheFirstCodeNotBelow)
{
    for (const char* nom : {"L0200", "L0100", "L0400"})
        ASSERT_TRUE(CreerDiscipline(nom));
    const std::vector<uint32_t> ordre = cadre::NumerosDansIndex(TableDiscipline, 3);
    const uint32_t n = NombreDeDisciplines();
    // Ranks count from 1 and the nameless discipline takes the first, so L0100 is 2, L0200 is 3
    // and L0400 is 4.
    auto rangDe = [&](const std::string& nom) {
        for (size_t i = 0; i < ordre.size(); ++i)
            if (NomDeDiscipline(ordre[i]) == nom)
                return uint32_t(i + 1);
        return 0u;
    };
    void* h = cadre::Handle(TableDiscipline);
    // Places the table on its last record, so that the loop can tell whether each lookup gives the
    // position back.
    ASSERT_TRUE(XiLireArticle(h, ordre.back()));
    struct Cas {
        std::string Code;
        uint32_t Attendu;
    };
    // A missing code takes the rank of the next one above, so L0300 gives that of L0400. Past the
    // end, Z9999 gives the last rank, 4, and not 5. The long code sorts after L0200 and so gives
    // L0400 too.
    for (const Cas& k : {Cas{"L0100", rangDe("L0100")}, Cas{"L0200", rangDe("L0200")}, Cas{"L0300", rangDe("L0400")},
                         Cas{"Z9999", n}, Cas{"L0200" + std::string(20, 'Z'), rangDe("L0400")}}) {
        EXPECT_EQ(RangDisciplineDeCode(k.Code), k.Attendu) << k.Code;
        EXPECT_EQ(XiNumeroCourant(h), ordre.back()) << "la position de la table est rendue";
    }
}

} // namespace disciplines_rang_test
