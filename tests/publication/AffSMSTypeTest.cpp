#include "publication/WinAffSMSType.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "publication/WinCourrierRubriquesVOK.h"
#include "publication/WinSMSType.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace aff_sms_type_test {

using namespace vok::test;

class AffSMSTypeTest : public TablesDeTest {
protected:
    AffSMSTypeTest() : TablesDeTest(29, {&TableSMSType}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        // The example template a new base gets.
        for (uint32_t n : cadre::NumerosDansIndex(TableSMSType, 0))
            ASSERT_TRUE(SupprimerSMSType(n));
    }

    uint32_t Modele(uint8_t genre, const std::string& libelle, const std::string& texte = "Bonjour")
    {
        EXPECT_TRUE(table.CreerModele(libelle, [genre](uint8_t) { return std::optional<uint8_t>(genre); }));
        const uint32_t n = XiNumeroCourant(SMSTypeCourant());
        EXPECT_TRUE(ModifierTexteSMSType(n, texte));
        return n;
    }

    // The rows shown, in order: "#kind" for a heading, the label for a template.
    std::vector<std::string> Lignes()
    {
        std::vector<std::string> v;
        for (uint32_t p = 1; p <= table.NombreLignesExtraites(); ++p) {
            const TAffSMSType* l = table.ArticleALaPosition(p);
            v.push_back(l->LigneCumul() ? "#" + std::to_string(l->_GenreDestinataire) : l->Libelle);
        }
        return v;
    }

    MessagesEnregistres messages{ResultatMessage::Oui};
    TTableAffSMSType table;
};

// No template: no heading, no row, 0 of 0. Templates: each kind after its heading, by label; the filter.
TEST_F(AffSMSTypeTest, RowsHeadingsAndFilter)
{
    table.Remplir();
    EXPECT_TRUE(Lignes().empty());
    EXPECT_EQ(table.NombreModelesExtraits(), 0u);
    EXPECT_EQ(table.NombreModeles(), 0u);

    Modele(2, "Retard");
    Modele(1, "Réunion");
    Modele(1, "absence");
    table.Remplir();
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"#1", "absence", "Réunion", "#2", "Retard"}));
    table.FixerGenres(1u << 2);
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"#2", "Retard"}));
    EXPECT_EQ(table.NombreModelesExtraits(), 1u);
    EXPECT_EQ(table.NombreModeles(), 3u);
}

// The first guardian template becomes the default; a second one only by the default column's double click, which
// does nothing on the default itself; the default shown becomes current.
TEST_F(AffSMSTypeTest, DefaultTemplates)
{
    const uint32_t premier = Modele(1, "Absence");
    const uint32_t second = Modele(1, "Retard");
    EXPECT_TRUE(EstDefautSMSType(premier));
    EXPECT_FALSE(EstDefautSMSType(second));
    EXPECT_FALSE(table.FaireModeleParDefaut(premier));
    EXPECT_TRUE(EstDefautSMSType(premier));
    EXPECT_TRUE(table.FaireModeleParDefaut(second));
    EXPECT_FALSE(EstDefautSMSType(premier));
    EXPECT_TRUE(EstDefautSMSType(second));
    const uint32_t eleve = Modele(2, "Sortie");
    table.Remplir();
    table.ChoisirModeleParDefaut();
    EXPECT_EQ(table.ModeleCourant, second);
    table.FixerGenres(1u << 2);
    table.ChoisirModeleParDefaut();
    EXPECT_EQ(table.ModeleCourant, eleve);
    table.FixerGenres(1u << 0);
    table.ChoisirModeleParDefaut();
    EXPECT_EQ(table.ModeleCourant, 0u);
}

// With one kind shown, a new template takes it without asking; with several, the kind chosen, none making
// nothing; a label taken is told and changes nothing.
TEST_F(AffSMSTypeTest, CreatingAndRenaming)
{
    int demandes = 0;
    const auto choisir = [&](uint8_t genres) {
        ++demandes;
        EXPECT_EQ(genres, TousGenresSMS);
        return std::optional<uint8_t>();
    };
    EXPECT_FALSE(table.CreerModele("Sans genre", choisir));
    EXPECT_EQ(demandes, 1);
    EXPECT_EQ(NombreSMSType(), 0u);
    table.FixerGenres(1u << 0);
    EXPECT_TRUE(table.CreerModele("Conseil", choisir));
    EXPECT_EQ(demandes, 1);
    const uint32_t conseil = XiNumeroCourant(SMSTypeCourant());
    EXPECT_EQ(+GenreDestinataireSMSType(conseil), 0);
    EXPECT_EQ(+CategorieSMSType(conseil), +CategorieCourrier::Divers);
    EXPECT_FALSE(table.CreerModele("CONSEIL", choisir));
    EXPECT_TRUE(messages.Contient(TraduireCle("WinAffSMSTypeDejaDansListe")));
    EXPECT_TRUE(table.CreerModele("Réunion", choisir));
    messages.Effacer();
    EXPECT_FALSE(table.RenommerModele(conseil, "réunion"));
    EXPECT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(table.RenommerModele(conseil, "Conseil de classe"));
    EXPECT_EQ(LibelleSMSType(conseil), "Conseil de classe");
}

// Guardians merged without their student: their templates naming him are not offered.
TEST_F(AffSMSTypeTest, TemplatesNamingTheStudentHiddenWithoutHim)
{
    Modele(1, "Nommé", "Votre enfant «PRENOMNOMELE» est absent");
    Modele(1, "Anonyme", "Réunion ce soir");
    Modele(2, "Élève", "«PrenomNomEle», viens");
    table.Remplir();
    EXPECT_EQ(Lignes().size(), 5u);
    table.SansEleve = true;
    table.Extraire();
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"#1", "Anonyme", "#2", "Élève"}));
}

// Deleting asks first: No keeps the template.
TEST_F(AffSMSTypeTest, DeletingAsksFirst)
{
    const uint32_t n = Modele(0, "Conseil");
    table.Remplir();
    messages.Repondre({ResultatMessage::Non});
    EXPECT_FALSE(table.SupprimerModele(n));
    EXPECT_TRUE(SMSTypeExiste(n));
    EXPECT_TRUE(messages.Contient("Conseil - " + TitreLongGenreDestinataire(0)));
    EXPECT_TRUE(table.SupprimerModele(n));
    EXPECT_FALSE(SMSTypeExiste(n));
}

TEST(CompteurCaracteresSMS, CountsUnlessANameTagIsHeld)
{
    const std::string infos = TraduireCleFormat("FicAffSMSTypeInfos", {160});
    struct Cas {
        std::string Texte;
        std::string Suite;
        bool TropLong;
    };
    const Cas cas[] = {
        {"Bonjour", TraduireCleFormat("WinAffSMSTypeResteNCaracteres", {153}), false},
        {std::string(159, 'a') + "\n", TraduireCleFormat("WinAffSMSTypeNCaracteresEnTrop", {1}), true},
        {std::string(160, 'a'), TraduireCleFormat("WinAffSMSTypeResteNCaracteres", {0}), false},
        {"Bonjour «CivNomResp»" + std::string(200, 'a'), "", false},
    };
    for (const Cas& k : cas) {
        const TCompteurCaracteresSMS c = CompteurCaracteres(k.Texte);
        EXPECT_EQ(c.Texte, infos + k.Suite) << k.Texte;
        EXPECT_EQ(c.TropLong, k.TropLong) << k.Texte;
    }
}

} // namespace aff_sms_type_test
