#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/LectureRessourcesAnciennes.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "settings/InfosBase.h"
#include "support/TablesDeTest.h"

#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_ressources_anciennes {

TypeVersion Version(uint32_t a, uint32_t b, uint32_t c, uint32_t d = 0)
{
    TypeVersion v{};
    v.Majeure = a, v.Mineure = b, v.Revision = c, v.Construction = d;
    return v;
}

void Texte(std::vector<uint8_t>& o, size_t position, const std::string& t)
{
    o[position] = uint8_t(t.size());
    std::memcpy(&o[position + 1], t.data(), t.size());
}

class RessourcesAnciennesTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 23;
    RessourcesAnciennesTest() : TablesDeTest(Slot, {&TableProfesseur, &TableClasse, &TableSalle}) {}
};

// A teacher in each older layout, built from the offset maps: its name, genre, QuotiteService (132 in
// the unified record), guaranteed free days (152) and NumeroIndividu (176).
TEST_F(RessourcesAnciennesTest, EveryOlderLayoutReachesTheUnifiedRecord)
{
    struct Cas {
        TypeVersion version;
        uint32_t taille;
        uint16_t genre, quotite, libres, individu;
    };
    const Cas cas[] = {
        {Version(6, 1, 2), 104, 56, 64, 0, 92},     {Version(6, 5, 0), 112, 56, 64, 0, 92},
        {Version(7, 0, 1), 144, 72, 80, 96, 132},   {Version(7, 5, 0), 152, 72, 80, 96, 132},
        {Version(8, 0, 5), 204, 132, 140, 156, 184}, {Version(8, 0, 7), 204, 132, 140, 156, 184},
        {Version(8, 0, 6, 2), 208, 132, 140, 159, 188}, {Version(8, 2, 0), 204, 132, 140, 156, 184},
        {Version(8, 5, 2), 212, 132, 140, 163, 192}, {Version(8, 6, 0), 208, 132, 140, 160, 188},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.taille);
        EXPECT_EQ(TailleRessourceAncienneVersion(c.version), c.taille);
        std::vector<uint8_t> o(c.taille, 0);
        Texte(o, 0, "DURAND");
        o[c.genre] = 0;
        octets::PutU32(&o[c.quotite], 1800);
        if (c.libres)
            o[c.libres] = 2;
        Texte(o, c.individu, "0123456789");
        const TRessourceAncienne r = RessourceUnifiee(o.data(), c.version);
        EXPECT_EQ(cadre::LireTexte(r.data(), 0, 31), "DURAND");
        EXPECT_EQ(+r[124], 0);
        EXPECT_EQ(octets::GetU32(&r[132]), 1800u);
        EXPECT_EQ(+r[152], c.libres ? 2 : 0);
        EXPECT_EQ(cadre::LireTexte(r.data(), 176, 11), "0123456789");
        EXPECT_EQ(octets::GetU32(&r[72]), 1u); // an ordinary teacher
        if (c.taille <= 112) {
            EXPECT_EQ(octets::GetU32(&r[144]), 100u); // MaxHeuresServices: one hour
        }
    }
    EXPECT_EQ(TailleRessourceAncienneVersion(Version(9, 0, 0)), 256u);
}

TEST_F(RessourcesAnciennesTest, AdjustmentsOfTeachersRoomsAndParts)
{
    std::vector<uint8_t> o(256, 0);
    const std::string groupe = Utf8VersWindows1252(TraduireCle("WinOldVeNomGroupeDeProfs"));
    Texte(o, 0, groupe);
    octets::PutU32(&o[168], 10066); // AHE out of bounds
    TRessourceAncienne r = RessourceUnifiee(o.data(), Version(9, 0, 0));
    EXPECT_EQ(octets::GetU32(&r[72]), 30000u);
    EXPECT_EQ(octets::GetU32(&r[168]), 0u);
    std::vector<uint8_t> partie(256, 0);
    partie[124] = 3;
    octets::PutU32(&partie[48], 4);
    r = RessourceUnifiee(partie.data(), Version(9, 0, 0));
    EXPECT_EQ(cadre::LireTexte(r.data(), 0, 31), "??");
}

TEST_F(RessourcesAnciennesTest, RoomNamesAreMadeUniqueOrTheRoomIsLeftOut)
{
    std::string nom = "SALLE DE SCIENCES"; // 17 characters
    ASSERT_TRUE(RendreNomSalleUnique(nom));
    EXPECT_EQ(nom, "SALLE DE SCIENC");
    ASSERT_TRUE(CreerSalle(nom));
    nom = "SALLE DE SCIENCES";
    ASSERT_TRUE(RendreNomSalleUnique(nom));
    EXPECT_EQ(nom, "SALLE DE SCIE00");
    for (int i = 0; i < 100; ++i) {
        char n[32];
        std::snprintf(n, sizeof n, "SALLE DE SCIE%.2d", i);
        ASSERT_TRUE(CreerSalle(n));
    }
    nom = "SALLE DE SCIENCES";
    ASSERT_TRUE(RendreNomSalleUnique(nom));
    EXPECT_EQ(nom, "SALLE DE SCI100");
    // Every variant taken: the room cannot be named and is left out.
    for (int i = 100; i < 1000; ++i) {
        char n[32];
        std::snprintf(n, sizeof n, "SALLE DE SCI%.3d", i);
        ASSERT_TRUE(CreerSalle(n));
    }
    nom = "SALLE DE SCIENCES";
    EXPECT_FALSE(RendreNomSalleUnique(nom));
    std::string court = "B12";
    ASSERT_TRUE(RendreNomSalleUnique(court));
    EXPECT_EQ(court, "B12");
}

// A base of version 9: a teacher, a class whose first main teacher is that teacher and whose second has
// no translation, a room; each record followed by two rows of two places.
TEST_F(RessourcesAnciennesTest, ReadingAddsTheRecordsAndTheirTranslations)
{
    EnteteBaseCourante() = Version(9, 0, 0);
    InfosBase().NombrePlacesParSemaine = 2;
    std::vector<uint8_t> flux;
    auto ajouter = [&](const std::vector<uint8_t>& r) {
        flux.insert(flux.end(), r.begin(), r.end());
        flux.insert(flux.end(), 16, 0);
    };
    std::vector<uint8_t> prof(256, 0), classe(256, 0), salle(256, 0);
    Texte(prof, 0, "MARTIN");
    Texte(prof, 31, "Anne");
    octets::PutU32(&prof[132], 2400); // 24 h
    Texte(classe, 0, "6A");
    classe[124] = 2;
    octets::PutU32(&classe[132], 1);
    octets::PutU32(&classe[136], 9);
    Texte(salle, 0, "GYMNASE");
    salle[124] = 4;
    octets::PutU32(&salle[68], 30);
    ajouter(prof);
    ajouter(classe);
    ajouter(salle);
    const uint32_t avant = NombreDeRessourcesAnciennes();
    TFluxAncienFormat f(flux);
    LireRessourcesAncienneVersion(f, 3, true);
    EXPECT_EQ(f.Reste(), 0u);
    EXPECT_EQ(NombreDeRessourcesAnciennes(), avant + 3);
    uint32_t martin = 1;
    ASSERT_TRUE(AppliquerTranslation(martin, ContexteRessourcesAnciennes));
    ASSERT_TRUE(cadre::Chercher(TableProfesseur, martin));
    EXPECT_EQ(NomProfesseurCourant(), "MARTIN");
    EXPECT_DOUBLE_EQ(cadre::Article<TProfesseur>(TableProfesseur)->QuotiteService, 1.0);
    uint32_t sixA = 2;
    ASSERT_TRUE(AppliquerTranslation(sixA, ContexteRessourcesAnciennes));
    const auto* c = cadre::SurArticle(TableClasse, sixA, static_cast<const TClasse*>(nullptr),
                                      [](void* a) { return static_cast<const TClasse*>(a); });
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(+c->ProfPrincipal, martin);
    EXPECT_EQ(+c->ProfPrincipal2, ProfesseurSansNom());
    ASSERT_TRUE(ChercherSalleDeNom("GYMNASE"));
    EXPECT_EQ(+cadre::Article<TSalle>(TableSalle)->Capacite, 30);

    // A stream shorter than its records and their rows is refused before anything is read.
    TFluxAncienFormat court(std::span<const uint8_t>(flux.data(), flux.size() - 1));
    EXPECT_ANY_THROW(LireRessourcesAncienneVersion(court, 3, true));
    EXPECT_EQ(court.Position(), 0u);
}

// The input of the older resources' fuzz target that read past the 144-byte record: version 7.0.1, no
// place, one teacher whose Infos at 104 says 40 characters. Its text runs up to the field at 116, and
// the fields after it keep their own bytes.
TEST_F(RessourcesAnciennesTest, TheTeachersInfosOfThe144ByteLayoutStopAtTheNextField)
{
    EXPECT_NO_THROW(VerifierDispositionsRessourcesAnciennes());
    std::vector<uint8_t> entree = {1, 0, 1, 0, 1};
    std::vector<uint8_t> o(144, 'x');
    Texte(o, 0, "PETIT");
    o[72] = 0;
    o[104] = 40;
    octets::PutU32(&o[116], 4800); // QuotiteAnnuelle: 48 h
    Texte(o, 132, "0123456789");
    o[143] = 0;
    entree.insert(entree.end(), o.begin(), o.end());

    EnteteBaseCourante() = Version(6u + entree[0] % 5u, entree[1] % 6u, entree[2] % 8u);
    InfosBase().NombrePlacesParSemaine = entree[3] % 16;
    ASSERT_EQ(TailleRessourceAncienneVersion(EnteteBaseCourante()), 144u);
    // The record alone in a buffer of its size, so that a read past it is a read past the buffer.
    std::vector<uint8_t> flux(entree.begin() + 4, entree.end());
    TFluxAncienFormat f(flux);
    LireRessourcesAncienneVersion(f, f.Lire8(), true);
    EXPECT_EQ(f.Reste(), 0u);

    ASSERT_TRUE(ChercherProfesseurSansPrenom("PETIT"));
    const auto* p = cadre::Article<TProfesseur>(TableProfesseur);
    EXPECT_EQ(cadre::LireTexte(p, offsetof(TProfesseur, Infos), sizeof p->Infos), std::string(11, 'x'));
    EXPECT_DOUBLE_EQ(p->QuotiteAnnuelle, 2.0);
    EXPECT_EQ(cadre::LireTexte(p, offsetof(TProfesseur, NumeroIndividu), sizeof p->NumeroIndividu), "0123456789");
}

} // namespace test_ressources_anciennes
