#include <gtest/gtest.h>

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/PolesDisciplinaires.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinContrat.h"
#include "model/records/WinGroupeGEP.h"
#include "model/records/WinMatiere.h"
#include "settings/Sites.h"
#include "settings/TablesSites.h"
#include "support/TablesDeTest.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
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

// A stored text (length byte, then its Windows-1252 bytes) put in an expected file record.
std::vector<uint8_t> AvecTexte(std::vector<uint8_t> o, size_t position, std::string_view octets)
{
    o[position] = uint8_t(octets.size());
    for (size_t i = 0; i < octets.size(); ++i)
        o[position + 1 + i] = uint8_t(octets[i]);
    return o;
}

// The subject placeholder: its colour, its discipline placeholder and the default head-count.
std::vector<uint8_t> MatiereSansNomAttendue(uint32_t ident)
{
    const auto& effectif = CrochetsDesMatieres().EffectifParGroupeParDefaut;
    return Attendu(68, {{0, ident},
                        {44, CouleurMatiereParDefaut},
                        {52, IdentDe(TableDiscipline, DisciplineSansNom())},
                        {60, uint32_t(effectif ? effectif() : 0)}});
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
        {&TableMatiere, MatiereSansNomAttendue(1)},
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

// What a new base's table is given, made again on the emptied table: the records byte for byte, and at each
// mark of the base the treatments in progress, with the network sections opened and closed around them.
// The defaults run again on the table they filled do nothing.
TEST_F(SansLibellesTest, DefaultsOfANewBaseBytesCodesAndMarks)
{
    // The forecasts and distribution, which give the base's head-count per group, are not built yet.
    TInstallationCrochet effectif(CrochetsDesMatieres().EffectifParGroupeParDefaut,
                                  std::function<int32_t()>([] { return 12; }));
    const uint32_t classe = IdentClasse(ClasseSansNom());
    ASSERT_NE(classe, 0u);
    const std::string pole = "CM_CREER_POLEDISCIPLINAIRES_PAR_DEFAUT>CM_CREER_POLEDISCIPLINAIRE";
    const std::vector<std::string> creationPole = {"section", pole, pole, "fin"};
    struct Cas {
        const Table* table;
        std::vector<std::vector<uint8_t>> fichiers; // Idents from 1, each moved past the table's last
        std::vector<std::string> evenements;
    };
    const Cas cas[] = {
        // Only a table without records: the unnamed pole and the three of the language, each a creation.
        {&TablePoleDisciplinaire,
         {Attendu(40, {}), AvecTexte(Attendu(40, {}), 4, "P\xF4le artistique"),
          AvecTexte(Attendu(40, {}), 4, "P\xF4le scientifique"), AvecTexte(Attendu(40, {}), 4, "P\xF4le litt\xE9raire")},
         [&] {
             std::vector<std::string> e;
             for (int i = 0; i < 4; ++i)
                 e.insert(e.end(), creationPole.begin(), creationPole.end());
             return e;
         }()},
        // Only a table without records: the default site, added under the defaults code alone.
        {&TableSite,
         {AvecTexte(Attendu(40, {{36, 0xC0C0C0}}), 4, "Site par d\xE9" "faut")},
         {"CM_CREER_SITES_PAR_DEFAUT"}},
        // The placeholder added under the defaults code alone.
        {&TableMatiere, {MatiereSansNomAttendue(0)}, {"CM_CREER_MATIERES_PAR_DEFAUT"}},
        // The placeholder of the class placeholder, under the classes' defaults code and the create code, in no
        // section.
        {&TablePartieDeClasse, {Attendu(68, {{32, classe}})}, {"CM_CREER_CLASSES_PAR_DEFAUT>CM_CREER_PARTIEDECLASSE"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.table->nom);
        const Table& t = *c.table;
        for (uint32_t n : NumerosDansIndex(t, 0))
            ASSERT_TRUE(Chercher(t, n) && XiSupprimer(Handle(t)));
        ASSERT_EQ(Nombre(t), 0u);
        const uint32_t dernier = Etat(t)->dernierIdent;

        std::vector<std::string> evenements;
        auto lancer = [&] {
            const uint32_t profondeur = PileDesTraitements().Nombre();
            // The start-up's own routines still run; the test only notes each call.
            auto& m = CrochetsDesModifications();
            const auto debutReel = m.DebutSectionReseau;
            const auto finReelle = m.FinSectionReseau;
            const auto marquerReel = m.MarquerModifiee;
            TInstallationCrochet section(m.DebutSectionReseau, std::function<void(bool, bool)>([&](bool a, bool b) {
                                             debutReel(a, b);
                                             evenements.push_back("section");
                                         }));
            TInstallationCrochet fin(m.FinSectionReseau, std::function<void(bool)>([&](bool a) {
                                         finReelle(a);
                                         evenements.push_back("fin");
                                     }));
            TInstallationCrochet marquer(m.MarquerModifiee, std::function<void()>([&] {
                                             marquerReel();
                                             const TPileTraitements& pile = PileDesTraitements();
                                             std::string noms;
                                             for (uint32_t i = profondeur; i < pile.Nombre(); ++i)
                                                 noms += (noms.empty() ? "" : ">") + std::string(pile.Nom(i));
                                             evenements.push_back(noms);
                                         }));
            CreerParDefaut(t);
        };
        lancer();
        EXPECT_EQ(evenements, c.evenements);
        const std::vector<uint32_t> numeros = NumerosDansIndex(t, 1);
        ASSERT_EQ(numeros.size(), c.fichiers.size());
        for (size_t i = 0; i < numeros.size(); ++i) {
            std::vector<uint8_t> attendu = c.fichiers[i];
            octets::PutU32(attendu.data(), dernier + 1 + uint32_t(i));
            EXPECT_EQ(Fichier(t, numeros[i]), attendu) << i;
        }

        evenements.clear();
        lancer();
        EXPECT_TRUE(evenements.empty());
        EXPECT_EQ(Nombre(t), c.fichiers.size());
    }
}

} // namespace test_sans_libelles
