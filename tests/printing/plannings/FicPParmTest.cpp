#include "printing/plannings/FicPParm.h"

#include "framework/files/QxStream.h"
#include "framework/base/Streams.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"
#include "support/GardeValeur.h"

#include <QtWidgets/QComboBox>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace fic_pparm_test {

class FicPParmTest : public ::testing::Test {
protected:
    vok::test::GardeEmplacementBase emplacement{3};
    vok::test::GardeValeur<TParametresPlanning> parametres{ParametresPlanning()};

    void SetUp() override
    {
        InfosBase().NombreJours = 6;
        InfosBase().NombrePlacesParJour = 3;
    }
};

TEST_F(FicPParmTest, DefaultsLieAtTheOffsetsOfTheStoredLayout)
{
    ReinitialiserParametresPlanning(false);
    const auto b = ParametresPlanningVersOctets(ParametresPlanning());
    ASSERT_EQ(b.size(), 3580u);
    auto entier = [&b](size_t o) {
        return int32_t(uint32_t(b[o]) | uint32_t(b[o + 1]) << 8 | uint32_t(b[o + 2]) << 16 | uint32_t(b[o + 3]) << 24);
    };
    const std::set<size_t> uns = {4, 48, 52, 84, 100, 104, 108, 112, 3492, 3540, 3544};
    const int32_t entiers[16] = {0, 10, 10, 10, 10, 100, 1, 6, 0, 2, 8, 1, 10, 1, 1, 0};
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        for (size_t o = 0; o <= 140; o += 4)
            EXPECT_EQ(b[o + k], uns.count(o) ? 1 : 0) << o;
        for (size_t o = 3476; o <= 3576; o += 4)
            EXPECT_EQ(b[o + k], uns.count(o) || (o == 3552 && k == 2) ? 1 : 0) << o;
        for (size_t i = 0; i < 16; ++i)
            EXPECT_EQ(entier(148 + 16 * i + 4 * k), entiers[i]) << 148 + 16 * i;
        EXPECT_EQ(b[404 + 256 * k], 0);
        EXPECT_EQ(b[1428 + 256 * k], 0);
        EXPECT_EQ(std::string(b.begin() + long(2452 + 256 * k), b.begin() + long(2458 + 256 * k)), "\5Arial");
    }
    for (size_t o = 144; o < 148; ++o)
        EXPECT_EQ(b[o], 0);

    // The fields the drawing consults, by offset.
    TParametresPlanning p;
    p.Octet(132) = 1;
    p.Octet(3528) = 1;
    p.Octet(3524, 3) = 1;
    p.PiedDePage[0] = "Pied";
    p.Entier(292, 1) = -1;
    const auto c = ParametresPlanningVersOctets(p);
    EXPECT_EQ(c[132], 1);
    EXPECT_EQ(c[3528], 1);
    EXPECT_EQ(c[3527], 1);
    EXPECT_EQ(c[1428], 4);
    EXPECT_EQ(c[1429], 'P');
    EXPECT_EQ(c[296], 0xFF);
    EXPECT_EQ(c[299], 0xFF);
    EXPECT_EQ(ParametresPlanningVersOctets(ParametresPlanningDepuisOctets(c)), c) << "aller-retour exact";

    ReinitialiserParametresPlanning(true);
    EXPECT_EQ(ParametresPlanning(), TParametresPlanning{});
}

std::string PremierEcart(const std::array<uint8_t, TailleParametresPlanning>& a,
                         const std::array<uint8_t, TailleParametresPlanning>& b)
{
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return "octet " + std::to_string(i) + " : " + std::to_string(a[i]) + " au lieu de " + std::to_string(b[i]);
    return {};
}

TEST_F(FicPParmTest, TheWholeBlockFollowsTheLayoutOfItsTable)
{
    // The defaults worked out from the table: 6 days, 3 slots.
    std::array<uint8_t, TailleParametresPlanning> attendu{};
    const int32_t entiers[16] = {0, 10, 10, 10, 10, 100, 1, 6, 0, 2, 8, 1, 10, 1, 1, 0};
    for (size_t k = 0; k < 4; ++k) {
        for (size_t o : {4, 48, 52, 84, 100, 104, 108, 112, 3492, 3540, 3544})
            attendu[o + k] = 1;
        for (size_t i = 0; i < 16; ++i)
            for (size_t b = 0; b < 4; ++b)
                attendu[148 + 16 * i + 4 * k + b] = uint8_t(uint32_t(entiers[i]) >> (8 * b));
        const std::string arial = "\5Arial";
        std::copy(arial.begin(), arial.end(), attendu.begin() + long(2452 + 256 * k));
    }
    attendu[3552 + 2] = 1;
    ReinitialiserParametresPlanning(false);
    EXPECT_EQ(PremierEcart(ParametresPlanningVersOctets(ParametresPlanning()), attendu), "");

    // Each element alone on a zero block: its bytes only, at o + k (bytes), o + 4k (integers), o + 256k (texts).
    struct Element {
        size_t Offset, Largeur;
        std::function<void(TParametresPlanning&)> Poser;
    };
    std::vector<Element> elements;
    for (size_t k = 0; k < 4; ++k) {
        for (size_t i = 0; i < 37; ++i)
            elements.push_back({4 * i + k, 1, [i, k](auto& p) { p.Octets[i][k] = 0xA5; }});
        for (size_t i = 0; i < 26; ++i)
            elements.push_back({3476 + 4 * i + k, 1, [i, k](auto& p) { p.OctetsSuite[i][k] = 0xA5; }});
        for (size_t i = 0; i < 16; ++i)
            elements.push_back({148 + 16 * i + 4 * k, 4, [i, k](auto& p) { p.Entiers[i][k] = int32_t(0x8A0B0C0D); }});
        elements.push_back({404 + 256 * k, 256, [k](auto& p) { p.Titre[k] = "Ç"; }});
        elements.push_back({1428 + 256 * k, 256, [k](auto& p) { p.PiedDePage[k] = "Ç"; }});
        elements.push_back({2452 + 256 * k, 256, [k](auto& p) { p.NomPolice[k] = "Ç"; }});
    }
    for (const Element& e : elements) {
        SCOPED_TRACE(e.Offset);
        TParametresPlanning p;
        e.Poser(p);
        std::array<uint8_t, TailleParametresPlanning> seul{};
        if (e.Largeur == 1) {
            seul[e.Offset] = 0xA5;
        } else if (e.Largeur == 4) {
            seul[e.Offset] = 0x0D, seul[e.Offset + 1] = 0x0C, seul[e.Offset + 2] = 0x0B, seul[e.Offset + 3] = 0x8A;
        } else {
            seul[e.Offset] = 2, seul[e.Offset + 1] = 0xC3, seul[e.Offset + 2] = 0x87;
        }
        ASSERT_EQ(PremierEcart(ParametresPlanningVersOctets(p), seul), "");
        ASSERT_EQ(ParametresPlanningDepuisOctets(seul), p);
    }
}

TEST_F(FicPParmTest, StreamBlocksOfAnotherLengthAreRefused)
{
    ReinitialiserParametresPlanning(false);
    ParametresPlanning().PiedDePage[0] = "Collège";
    TMemoryStream flux;
    ASSERT_TRUE(EcrireParametresPlanning(&flux));
    EXPECT_EQ(flux.Size(), 4 + 3580);
    const TParametresPlanning ecrits = ParametresPlanning();
    ReinitialiserParametresPlanning(true);
    flux.SetPosition(0);
    ASSERT_TRUE(LireParametresPlanning(&flux));
    EXPECT_EQ(ParametresPlanning(), ecrits);
    EXPECT_TRUE(LireParametresPlanning(nullptr));

    TMemoryStream court;
    std::vector<uint8_t> octets(3579, 1);
    TQxStream::EcrireBloc(court, octets.data(), 3579);
    court.SetPosition(0);
    EXPECT_FALSE(LireParametresPlanning(&court));
    EXPECT_EQ(ParametresPlanning(), ecrits);
}

TEST_F(FicPParmTest, CentimetresTypedBecomeMillimetres)
{
    const std::vector<std::pair<const char*, int32_t>> table = {
        {"1,5", 15}, {"1.5", 15}, {"2", 20},   {"1,25", 13}, {"1,05", 11}, {"0,5", 5},  {",5", 5},
        {"", 0},     {"x", 0},    {"2cm", 20}, {"1,5 cm", 15}, {"1,2.5", 12}, {"10,", 100}};
    for (auto [texte, mm] : table)
        EXPECT_EQ(TexteCmEnMm(QString::fromUtf8(texte)), mm) << texte;
    EXPECT_EQ(BlancsEnZeros(QStringLiteral(" 5")), QStringLiteral("05"));
    EXPECT_EQ(TexteCmEnMm(BlancsEnZeros(QStringLiteral(" ,5"))), 5) << "un masque vide se lit en zéros";
}

TEST_F(FicPParmTest, SlotHoursFillAListAndTextsSelectTheirItem)
{
    InfosBase().HorairesDebut = std::make_unique<TableauHoraires>(12);
    InfosBase().HorairesFin = std::make_unique<TableauHoraires>(12);
    FixerTexteHoraire(GenreHoraireDebut, 0, "08h00");
    FixerTexteHoraire(GenreHoraireDebut, 1, "09h00");
    FixerTexteHoraire(GenreHoraireDebut, 2, "10h15");
    FixerTexteHoraire(GenreHoraireFin, 2, "11h10");
    QComboBox liste;
    RemplirHoraires(liste, true);
    ASSERT_EQ(liste.count(), 3);
    EXPECT_EQ(liste.itemText(2), QStringLiteral("10h15"));
    EXPECT_EQ(TextesHoraires(false).value(2), QStringLiteral("11h10"));

    SelectionnerTexte(liste, QStringLiteral("09h00"), 0);
    EXPECT_EQ(liste.currentIndex(), 1);
    SelectionnerTexte(liste, QStringLiteral("12h00"), 2);
    EXPECT_EQ(liste.currentIndex(), 2) << "un texte absent choisit l'indice par défaut";

    InfosBase().NombrePlacesParJour = 0;
    QComboBox vide;
    RemplirHoraires(vide, false);
    EXPECT_EQ(vide.count(), 0) << "une journée sans créneau ne donne aucune ligne";
}

} // namespace fic_pparm_test
