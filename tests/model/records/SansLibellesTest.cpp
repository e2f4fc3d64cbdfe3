#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/codes/DataChange.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Groupes.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinContrat.h"
#include "model/records/WinGroupeGEP.h"
#include "settings/Sites.h"
#include "support/TablesDeTest.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace test_sans_libelles {

using namespace cadre;

// The file record of the current layout the table writes for record n.
std::vector<uint8_t> Fichier(const Table& t, uint32_t numero)
{
    std::vector<uint8_t> fichier(DispositionCourante(t).taille, 0);
    SurArticle(t, numero, false, [&](void* a) {
        EcrireArticle(t, *Etat(t), a, fichier.data());
        return true;
    });
    return fichier;
}

// A zero-filled file record with 32-bit fields set, as the layout tables place them.
std::vector<uint8_t> Attendu(size_t taille, std::initializer_list<std::pair<size_t, uint32_t>> champs)
{
    std::vector<uint8_t> o(taille, 0);
    for (const auto& [position, valeur] : champs)
        octets::PutU32(&o[position], valeur);
    return o;
}

class SansLibellesTest : public vok::test::TablesDeTest {
protected:
    SansLibellesTest()
        : TablesDeTest(31, {&TableCivilite, &TableContrat, &TableSalle, &groupes::TableGroupe, &TableClasse,
                            &TableProfesseur})
    {
    }
};

// Each table makes its placeholder itself: a new base holds it with the table's own first fields, the
// defaults run again add no second one and leave the base unmarked, and one made again by a repair is
// the same record under the next Ident.
TEST_F(SansLibellesTest, PlaceholderBytesAndNoSecondOne)
{
    const uint32_t site = uint32_t(IdentDuSite(SiteParDefaut()));
    ASSERT_NE(site, 0u);
    const uint32_t contrat = IdentContrat(ContratSansCode());
    ASSERT_NE(contrat, 0u);
    const uint32_t groupeGEP = IdentGroupeGEP(GroupeGEPSansNom());
    struct Cas {
        const Table* table;
        std::vector<uint8_t> fichier; // Ident 1
    };
    // The contract placeholder goes last: the group's refers to it.
    const Cas cas[] = {
        // No level, the GEP group and contract placeholders.
        {&groupes::TableGroupe, Attendu(64, {{0, 1}, {36, groupeGEP}, {60, contrat}})},
        // One occurrence, on the default site.
        {&TableSalle, Attendu(80, {{0, 1}, {20, 1}, {28, site}})},
        // Ident, then an empty label.
        {&TableCivilite, Attendu(12, {{0, 1}})},
        {&TableContrat, Attendu(64, {{0, 1}})},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.table->nom);
        const Table& t = *c.table;
        const uint32_t sansLibelle = SansLibelle(t);
        ASSERT_NE(sansLibelle, 0u);
        EXPECT_EQ(Fichier(t, sansLibelle), c.fichier);

        const uint32_t nombre = Nombre(t);
        const uint64_t generation = GenerationDesModifications();
        CreerParDefaut(t);
        EXPECT_EQ(Nombre(t), nombre);
        EXPECT_EQ(SansLibelle(t), sansLibelle);
        EXPECT_EQ(GenerationDesModifications(), generation);

        // Lost behind the table's back, then made again before a reference is repaired to it.
        ASSERT_TRUE(Chercher(t, sansLibelle));
        ASSERT_TRUE(XiSupprimer(Handle(t)));
        ASSERT_EQ(SansLibelle(t), 0u);
        RecreerSansLibelle(t);
        const uint32_t refait = SansLibelle(t);
        ASSERT_NE(refait, 0u);
        std::vector<uint8_t> attendu = c.fichier;
        octets::PutU32(attendu.data(), IdentDe(t, refait));
        EXPECT_EQ(Fichier(t, refait), attendu);
        EXPECT_GT(IdentDe(t, refait), 1u);
    }
}

// A placeholder lost and made again before a reference is repaired to it is the one a new base holds, with
// the table's own first fields (the class's teachers, limits and establishment, the teacher's occurrence),
// not a cleared record. The class goes first: it refers to the teacher placeholder.
TEST_F(SansLibellesTest, RepairMakesThePlaceholderOfANewBase)
{
    for (const Table* t : {&TableClasse, &TableProfesseur}) {
        SCOPED_TRACE(t->nom);
        const uint32_t sansLibelle = SansLibelle(*t);
        ASSERT_NE(sansLibelle, 0u);
        std::vector<uint8_t> attendu = Fichier(*t, sansLibelle);
        ASSERT_TRUE(Chercher(*t, sansLibelle));
        ASSERT_TRUE(XiSupprimer(Handle(*t)));
        RecreerSansLibelle(*t);
        const uint32_t refait = SansLibelle(*t);
        ASSERT_NE(refait, 0u);
        octets::PutU32(attendu.data(), IdentDe(*t, refait));
        EXPECT_EQ(Fichier(*t, refait), attendu);
    }
}

} // namespace test_sans_libelles
