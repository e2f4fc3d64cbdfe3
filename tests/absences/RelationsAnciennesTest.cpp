#include "absences/LectureRelationsAnciennes.h"

#include "datafile/ControlesLecture.h"
#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RelationsSalles.h"
#include "model/records/RessourcesAnciennes.h"
#include "model/records/WinAffRessource.h"
#include "support/EcolePlacement.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace test_relations_anciennes {

TypeVersion Majeure(uint32_t majeure)
{
    TypeVersion v{};
    v.Majeure = majeure;
    return v;
}

void Texte(uint8_t* o, const std::string& t)
{
    o[0] = uint8_t(t.size());
    std::memcpy(o + 1, t.data(), t.size());
}

// A record of the 88-byte form, from the offsets of its table.
TRelationAncienne Relation(uint8_t genre1, uint32_t ressource1, uint8_t genre2, uint32_t ressource2, uint8_t extrait = 0)
{
    TRelationAncienne r{};
    r[4] = extrait;
    r[5] = genre1;
    octets::PutU32(&r[8], ressource1);
    r[43] = genre2;
    octets::PutU32(&r[44], ressource2);
    return r;
}

TEST(RelationsAnciennesFormes, EveryLayoutReachesThe88ByteForm)
{
    // The same relation in each layout: header 0x01020304, extracted, class 3 "ABCDEFGHIJKLMNOP" (16
    // characters, the most the oldest layout holds) to part 4 "6A1", reference 0xA0B0C0D0.
    TRelationAncienne attendue{};
    octets::PutU32(&attendue[0], 0x01020304);
    attendue[4] = 1;
    attendue[5] = 2;
    octets::PutU32(&attendue[8], 3);
    Texte(&attendue[12], "ABCDEFGHIJKLMNOP");
    attendue[43] = 3;
    octets::PutU32(&attendue[44], 4);
    Texte(&attendue[48], "6A1");
    octets::PutU32(&attendue[80], 0xA0B0C0D0);

    struct Cas {
        uint32_t majeure, taille;
        uint32_t genre2, ressource2, nom2, reference;
    };
    const Cas cas[] = {{6, 60, 29, 32, 36, 56}, {8, 84, 43, 44, 48, 80}, {9, 88, 43, 44, 48, 80}, {13, 88, 43, 44, 48, 80}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.majeure);
        ASSERT_EQ(TailleRelationAncienneVersion(Majeure(c.majeure)), c.taille);
        std::vector<uint8_t> lue(c.taille, 0);
        octets::PutU32(&lue[0], 0x01020304);
        lue[4] = 1;
        lue[5] = 2;
        octets::PutU32(&lue[8], 3);
        Texte(&lue[12], "ABCDEFGHIJKLMNOP");
        lue[c.genre2] = 3;
        octets::PutU32(&lue[c.ressource2], 4);
        Texte(&lue[c.nom2], "6A1");
        octets::PutU32(&lue[c.reference], 0xA0B0C0D0);
        TRelationAncienne voulue = attendue;
        if (c.taille == 88) {
            lue[84] = 7;
            voulue[84] = 7; // Indicateur, copied; the two older layouts have none
        }
        EXPECT_EQ(RelationAncienneUnifiee(lue.data(), Majeure(c.majeure)), voulue);
    }

    // A length byte past its field is cut to the field: 16 characters at most in the oldest layout, 30 in
    // the others.
    std::vector<uint8_t> court(60, 'x');
    court[12] = 200;
    court[36] = 200;
    const TRelationAncienne r6 = RelationAncienneUnifiee(court.data(), Majeure(6));
    EXPECT_EQ(r6[12], 16);
    EXPECT_EQ(r6[48], 19);
    EXPECT_EQ(r6[12 + 17], 0);
    std::vector<uint8_t> long9(88, 'x');
    long9[12] = 255;
    long9[48] = 31;
    const TRelationAncienne r9 = RelationAncienneUnifiee(long9.data(), Majeure(9));
    EXPECT_EQ(r9[12], 30);
    EXPECT_EQ(r9[48], 30);
    EXPECT_EQ(r9[43], 'x');
}

// The placement school's resources as an older base numbered them, translated as its resource reading did.
class RelationsAnciennesTest : public vok::test::EcolePlacement {
protected:
    void SetUp() override
    {
        EcolePlacement::SetUp();
        s102 = Salle("S102");
        struct Ancienne {
            uint8_t genre;
            uint32_t numero;
            const char* nom;
        };
        const Ancienne anciennes[] = {{GProf, prof1, "MARTIN"}, {GGroupe, groupe, "Latin"}, {GClasse, classe1, "6A"},
                                      {GPartie, partie1, "6A1"}, {GPartie, partie2, "6A2"}, {GSalle, salle2, "Gymnase"},
                                      {GSalle, s102, "S102"},    {GSalle, salle1, "S101"},  {GClasse, classe2, "6B"}};
        uint32_t rang = 0;
        for (const Ancienne& a : anciennes) {
            std::array<uint8_t, TailleRessourceAncienne> r{};
            Texte(&r[RessourceAncienne::Nom], a.nom);
            r[RessourceAncienne::Genre] = a.genre;
            ASSERT_TRUE(AjouterRessourceAncienne(r));
            AjouterTranslation(ContexteRessourcesAnciennes, ++rang, a.numero);
        }
        EnteteBaseCourante().Majeure = 9;
    }

    static void Lire(const std::vector<TRelationAncienne>& relations, uint32_t nombre)
    {
        std::vector<uint8_t> octets;
        for (const TRelationAncienne& r : relations)
            octets.insert(octets.end(), r.begin(), r.end());
        TFluxAncienFormat flux(octets);
        LireRelationsAnciennes(flux, nombre);
        EXPECT_EQ(flux.Reste(), 0u);
    }

    uint32_t s102 = 0;
};

TEST_F(RelationsAnciennesTest, RecordsGiveTheirFlagsAndLinksAndAreKeptAsRead)
{
    const uint32_t composantes = NombreDeRelationsGroupeComposante();
    const uint32_t liensParties = NombreDeRelationsPartiesDeClasse();
    const uint32_t membres = cadre::Nombre(TableRelationSalles);
    ASSERT_FALSE(RessourceExtraite(GProf, prof1));
    const TRelationAncienne professeur = Relation(GProf, 1, GProf, 1, 1);
    Lire({professeur,
          Relation(GClasse, 3, GClasse, 3, 1),
          // A self record of another genre than the resource's: no flag.
          Relation(GGroupe, 3, GGroupe, 3, 1),
          Relation(GGroupe, 2, GClasse, 9),
          Relation(GGroupe, 2, GSalle, 8),
          Relation(GPartie, 4, GPartie, 5),
          Relation(GPartie, 4, GPartie, 4),
          Relation(GSalle, 6, GSalle, 7),
          // The first room of one occurrence: no group.
          Relation(GSalle, 8, GSalle, 7),
          // Stored twice: kept once, and the base still opens.
          professeur},
         10);
    EXPECT_FALSE(ErreurChargement());
    EXPECT_TRUE(RessourceExtraite(GProf, prof1));
    EXPECT_TRUE(RessourceExtraite(GClasse, classe1));
    EXPECT_FALSE(RessourceExtraite(GGroupe, groupe));

    // A group to a class gives a component, a group to a room none.
    EXPECT_EQ(NombreDeRelationsGroupeComposante(), composantes + 1);
    EXPECT_TRUE(ChercherRelationGroupeComposante(groupe, classe2, GClasse));
    // Two parts are linked, a part with itself is not.
    EXPECT_EQ(NombreDeRelationsPartiesDeClasse(), liensParties + 1);
    EXPECT_TRUE(PartiesDeClasseLiees(partie1, partie2));
    // The gymnasium (two occurrences) holds S102, ranked by its place in the rooms' order.
    ASSERT_EQ(cadre::Nombre(TableRelationSalles), membres + 1);
    auto* r = cadre::Article<TRelationSalles>(TableRelationSalles);
    bool trouve = false;
    ParcourirRelationsSalles(0, [&] {
        if (r->GroupeDeSalles == salle2 && r->Salle == s102) {
            trouve = true;
            EXPECT_EQ(r->Priorite, XiPositionDeArticle(cadre::Handle(TableSalle), s102, 3));
        }
        return false;
    });
    EXPECT_TRUE(trouve);

    // The records themselves, older numbers untranslated.
    EXPECT_EQ(NombreDeRelationsAnciennes(), 9u);
    auto* anciennes = static_cast<uint8_t*>(TableRelationsAnciennes());
    ASSERT_NE(anciennes, nullptr);
    ASSERT_TRUE(XiLireArticle(anciennes, 4));
    EXPECT_EQ(anciennes[RelationAncienne::Genre1], GGroupe);
    EXPECT_EQ(octets::GetU32(&anciennes[RelationAncienne::Ressource1]), 2u);
    EXPECT_EQ(octets::GetU32(&anciennes[RelationAncienne::Ressource2]), 9u);
}

TEST_F(RelationsAnciennesTest, ACountBeyondTheStreamIsRefusedBeforeAnyRead)
{
    EXPECT_THROW(Lire({Relation(GProf, 1, GProf, 1, 1)}, 2), EReadVokError);
    EXPECT_EQ(NombreDeRelationsAnciennes(), 0u);
    EXPECT_FALSE(RessourceExtraite(GProf, prof1));
    // The old-format reading hands both blocks of this subsystem to their readers.
    EXPECT_TRUE(LecteurAncienFormatInscrit("RELATIONRESSOURCE"));
    EXPECT_TRUE(LecteurAncienFormatInscrit("RELATIONREMPLACANTMATIERE"));
}

} // namespace test_relations_anciennes
