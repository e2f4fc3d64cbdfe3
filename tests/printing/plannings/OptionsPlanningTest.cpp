#include "printing/plannings/OptionsPlanning.h"

#include "framework/files/QxStream.h"
#include "framework/files/Streams.h"
#include "printing/plannings/EtatPlanning.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace options_planning_test {

// A current base of 5 days and 10 slots; the program's options and planning state put back after each test.
class OptionsPlanningTest : public ::testing::Test {
protected:
    vok::test::GardeEmplacementBase emplacement{3};
    TOptionsPlanning sauve = OptionsPlanning();
    TEtatPlanning etatSauve = EtatPlanning();

    void SetUp() override
    {
        TypeInfosBase& i = InfosBase();
        i.NombreJours = 5;
        i.NombrePlacesParJour = 10;
        i.JoursOuvres = {true, true, false, true, true, false, false};
    }
    ~OptionsPlanningTest() override
    {
        OptionsPlanning() = sauve;
        EtatPlanning() = etatSauve;
    }
};

uint32_t Entier(const std::array<uint8_t, TailleOptionsPlanning>& b, size_t o)
{
    return uint32_t(b[o]) | uint32_t(b[o + 1]) << 8 | uint32_t(b[o + 2]) << 16 | uint32_t(b[o + 3]) << 24;
}

TEST_F(OptionsPlanningTest, DefaultsLieAtTheOffsetsOfTheStoredLayout)
{
    ReinitialiserOptionsPlanning(false);
    const auto b = OptionsPlanningVersOctets(OptionsPlanning());
    // Byte fields: offset, default of every kind.
    const std::vector<std::pair<size_t, uint8_t>> octets = {
        {0, 1},    {5, 0},    {30, 0},   {35, 1},   {45, 1},   {50, 0},   {115, 0},  {125, 1},  {140, 1},
        {145, 1},  {150, 1},  {155, 1},  {160, 0},  {185, 1},  {4492, 0}, {4562, 1}, {4567, 0}, {4572, 1},
        {4577, 0}, {4587, 0}, {4592, 1}, {4597, 1}, {4602, 0}, {4607, 0}};
    // Integer fields: offset, default.
    const std::vector<std::pair<size_t, uint32_t>> entiers = {
        {192, 1},  {212, 1},  {232, 1},  {252, 10}, {272, 10}, {292, 10}, {312, 10}, {332, 100},
        {352, 1},  {372, 5},  {392, 0},  {412, 9},  {432, 6},  {452, 20}, {472, 6},  {492, 1},
        {512, 6},  {532, 1},  {552, 10}, {572, 12}, {592, 1},  {612, 1}};
    for (size_t k = 0; k < NombreGenresPlanning; ++k) {
        SCOPED_TRACE(k);
        for (auto [o, v] : octets)
            EXPECT_EQ(b[o + k], v) << o;
        for (auto [o, v] : entiers)
            EXPECT_EQ(Entier(b, o + 4 * k), v) << o;
        EXPECT_EQ(b[4582 + k], k == 1 ? 1 : 0) << "groupe précisé pour les classes seules";
        EXPECT_EQ(b[652 + 256 * k], 0);
        EXPECT_EQ(b[1932 + 256 * k], 0);
        const size_t police = 3212 + 256 * k;
        EXPECT_EQ(std::string(b.begin() + long(police), b.begin() + long(police) + 6), std::string("\5Arial"));
        EXPECT_EQ(b[police + 6], 0);
    }
    for (size_t o : {190, 191, 632, 651})
        EXPECT_EQ(b[o], 0) << "les vides restent nuls " << o;
}

TEST_F(OptionsPlanningTest, FieldsOfEachKindAreWrittenAtOffsetPlusKindTimesWidth)
{
    TOptionsPlanning o;
    o.Jours[2][2] = true;                      // day 3 of kind 2: (3 - 1) × 5 + 2
    o.DerniereHeure[4] = -2;                   // 412 + 4 × 4, little-endian, two's complement
    o.RessourcesParGrille[1] = 0x01020304;     // 572 + 4
    o.DonneesAImprimer[3] = 2;                 // 4577 + 3
    o.InitialePrenom[4] = true;                // the last byte of the block
    o.NomPolice[1] = "Times";                  // 3212 + 256
    o.PiedDePage[4] = std::string(300, 'x');   // cut at 255 bytes
    o.TitreDePage[0] = std::string(254, 'a') + "é"; // "é" would end at byte 256: left out whole
    const auto b = OptionsPlanningVersOctets(o);
    EXPECT_EQ(b.size(), 4612u);
    EXPECT_EQ(b[12], 1);
    EXPECT_EQ(Entier(b, 428), 0xFFFFFFFEu);
    EXPECT_EQ(b[576], 4);
    EXPECT_EQ(b[579], 1);
    EXPECT_EQ(b[4580], 2);
    EXPECT_EQ(b[4611], 1);
    EXPECT_EQ(b[3468], 5);
    EXPECT_EQ(b[3469], 'T');
    EXPECT_EQ(b[1932 + 4 * 256], 255);
    EXPECT_EQ(b[652], 254) << "un caractère n'est jamais coupé";
    EXPECT_EQ(b[652 + 255], 0);

    const TOptionsPlanning relu = OptionsPlanningDepuisOctets(b);
    EXPECT_EQ(relu.TitreDePage[0], std::string(254, 'a'));
    EXPECT_EQ(relu.PiedDePage[4], std::string(255, 'x'));
    EXPECT_EQ(relu.DerniereHeure[4], -2);
    EXPECT_EQ(OptionsPlanningVersOctets(relu), b) << "l'aller-retour garde chaque octet";
}

TEST_F(OptionsPlanningTest, StreamBlocksOfAnotherLengthAreRefused)
{
    ReinitialiserOptionsPlanning(false);
    OptionsPlanning().TitreDePage[2] = "Emploi du temps été";
    EXPECT_TRUE(EcrireOptionsPlanning(nullptr));
    EXPECT_TRUE(LireOptionsPlanning(nullptr));
    TMemoryStream flux;
    ASSERT_TRUE(EcrireOptionsPlanning(&flux));
    EXPECT_EQ(flux.Size(), 4 + 4612);
    const TOptionsPlanning ecrites = OptionsPlanning();
    ReinitialiserOptionsPlanning(true);
    flux.SetPosition(0);
    ASSERT_TRUE(LireOptionsPlanning(&flux));
    EXPECT_EQ(OptionsPlanning(), ecrites);

    for (int32_t taille : {4611, 4613, 0}) {
        SCOPED_TRACE(taille);
        TMemoryStream autre;
        std::vector<uint8_t> octets(size_t(taille), 7);
        TQxStream::EcrireBloc(autre, octets.data(), taille);
        autre.SetPosition(0);
        EXPECT_FALSE(LireOptionsPlanning(&autre));
        EXPECT_EQ(OptionsPlanning(), ecrites) << "un bloc refusé ne change rien";
    }
}

TEST_F(OptionsPlanningTest, ResetsGiveTheBasesWeekOrZerosThatTheNextPrintReplaces)
{
    ReinitialiserOptionsPlanning(false);
    const TOptionsPlanning& o = OptionsPlanning();
    for (size_t k = 0; k < NombreGenresPlanning; ++k) {
        EXPECT_EQ(o.DernierJour[k], 5);
        EXPECT_EQ(o.DerniereHeure[k], 9);
    }
    EXPECT_FALSE(OptionsPlanningIncorrectes());
    EXPECT_FALSE(VerifierOptionsPlanning());

    ReinitialiserOptionsPlanning(true);
    for (size_t k = 0; k < NombreGenresPlanning; ++k) {
        for (const auto& jour : o.Jours)
            EXPECT_FALSE(jour[k]);
        EXPECT_EQ(o.MargeGauche[k], 0);
        EXPECT_EQ(o.TailleStandard[k], 0);
        EXPECT_EQ(NomPoliceAffiche(o, k), "Arial") << "un nom de police vide se montre « Arial »";
    }
    EXPECT_TRUE(VerifierOptionsPlanning());
    EXPECT_EQ(o.TailleStandard[3], 6);
    EXPECT_EQ(o.NomPolice[0], "Arial");
}

TEST_F(OptionsPlanningTest, ChecksByKind)
{
    struct Cas {
        const char* Nom;
        size_t Genre;
        std::function<void(TOptionsPlanning&, size_t)> Changer;
        bool Incorrect;
    };
    const std::vector<Cas> table = {
        {"dernier jour 0", 0, [](auto& o, size_t k) { o.DernierJour[k] = 0; }, true},
        {"1000 ressources par grille", 1, [](auto& o, size_t k) { o.RessourcesParGrille[k] = 1000; }, true},
        {"1000 ressources, plannings des cours", 3, [](auto& o, size_t k) { o.RessourcesParGrille[k] = 1000; },
         false},
        {"999 ressources", 2, [](auto& o, size_t k) { o.RessourcesParGrille[k] = 999; }, false},
        {"dernière heure S - 1", 2, [](auto& o, size_t k) { o.DerniereHeure[k] = 9; }, false},
        {"dernière heure S", 2, [](auto& o, size_t k) { o.DerniereHeure[k] = 10; }, true},
        {"première heure après la dernière", 0,
         [](auto& o, size_t k) { o.PremiereHeure[k] = 5, o.DerniereHeure[k] = 4; }, true},
        {"première heure négative", 1, [](auto& o, size_t k) { o.PremiereHeure[k] = -1; }, true},
        {"premier jour 0", 1, [](auto& o, size_t k) { o.PremierJour[k] = 0; }, true},
        {"jour 256", 0, [](auto& o, size_t k) { o.DernierJour[k] = 256; }, true},
        {"taille 20", 0, [](auto& o, size_t k) { o.TailleStandard[k] = 20; }, false},
        {"taille 21", 0, [](auto& o, size_t k) { o.TailleStandard[k] = 21; }, true},
        {"minimale au-dessus de la taille", 1, [](auto& o, size_t k) { o.TailleMinimale[k] = 7; }, true},
        {"légende minimale au-dessus", 2, [](auto& o, size_t k) { o.TailleMinimaleLegende[k] = 7; }, true},
        {"troisième taille 0", 2, [](auto& o, size_t k) { o.TailleTroisieme[k] = 0; }, true},
        {"6 blocs", 0, [](auto& o, size_t k) { o.NombreDeBlocs[k] = 6; }, false},
        {"7 blocs", 0, [](auto& o, size_t k) { o.NombreDeBlocs[k] = 7; }, true},
        {"titre 199", 1, [](auto& o, size_t k) { o.LargeurTitreLignes[k] = 199; }, false},
        {"titre 200", 1, [](auto& o, size_t k) { o.LargeurTitreLignes[k] = 200; }, true},
        {"marge 250", 2, [](auto& o, size_t k) { o.MargeBas[k] = 250; }, false},
        {"marge 251", 2, [](auto& o, size_t k) { o.MargeHaut[k] = 251; }, true},
        {"marge négative", 0, [](auto& o, size_t k) { o.MargeGauche[k] = -1; }, true},
        {"marge droite 251", 1, [](auto& o, size_t k) { o.MargeDroite[k] = 251; }, true},
        // The drawing divides by these and indexes its grids by the days and hours of every kind.
        {"diviseur nul", 0, [](auto& o, size_t k) { o.DiviseurSeuilBloc[k] = 0; }, true},
        {"diviseur nul, plannings des matières", 4, [](auto& o, size_t k) { o.DiviseurSeuilBloc[k] = 0; }, true},
        {"aucune grille en largeur", 3, [](auto& o, size_t k) { o.NombreX[k] = 0; }, true},
        {"aucune grille en hauteur", 4, [](auto& o, size_t k) { o.NombreY[k] = 0; }, true},
        {"dernier jour 6, plannings des cours", 3, [](auto& o, size_t k) { o.DernierJour[k] = 6; }, true},
        {"dernière heure S, plannings des matières", 4, [](auto& o, size_t k) { o.DerniereHeure[k] = 10; },
         true},
        {"taille 0, plannings des matières", 4, [](auto& o, size_t k) { o.TailleStandard[k] = 0; }, false},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.Nom);
        ReinitialiserOptionsPlanning(false);
        c.Changer(OptionsPlanning(), c.Genre);
        EXPECT_EQ(OptionsPlanningIncorrectes(), c.Incorrect);
        // At the next request, the whole record goes back to its defaults.
        OptionsPlanning().TitreDePage[4] = "gardé si correct";
        EXPECT_EQ(VerifierOptionsPlanning(), c.Incorrect);
        EXPECT_EQ(OptionsPlanning().TitreDePage[4].empty(), c.Incorrect);
        EXPECT_FALSE(OptionsPlanningIncorrectes());
    }
}

TEST_F(OptionsPlanningTest, OpenDaysBeforeTheDialog)
{
    ReinitialiserOptionsPlanning(false);
    TOptionsPlanning& o = OptionsPlanning();
    o.Jours[2][0] = true; // Wednesday, closed
    o.Jours[0][1] = false;
    o.Jours[0][2] = false;
    o.Jours[0][3] = false;
    o.Jours[2][3] = true;
    AjusterJoursOuverts(4);
    EXPECT_TRUE(o.Jours[0][0]);
    EXPECT_FALSE(o.Jours[2][0]) << "un jour fermé est décoché";
    EXPECT_TRUE(o.Jours[3][1]) << "sans jour, celui que montre le planning";
    EXPECT_FALSE(o.Jours[0][1]);
    EXPECT_FALSE(o.Jours[2][3]);
    EXPECT_TRUE(o.Jours[3][3]);
    o.Jours[3][2] = false;
    AjusterJoursOuverts(3);
    for (const auto& jour : o.Jours)
        EXPECT_FALSE(jour[2]) << "le jour montré, fermé, n'est pas coché";
}

TEST_F(OptionsPlanningTest, ContentItemsTickTheirFieldPerGenre)
{
    const auto& libelles = LibellesContenuCours();
    ASSERT_EQ(libelles.size(), 19u);
    EXPECT_EQ(libelles[0], "Matières");
    EXPECT_EQ(libelles[13], "Groupes / Parties");
    EXPECT_EQ(libelles[18], "Sites");

    using O = TOptionsPlanning;
    struct Cas {
        size_t Item;
        int32_t Genre;
        O::ParGenre<bool> O::*Champ;
        bool Inverse;
    };
    const std::vector<Cas> table = {
        {0, 0, &O::SansMatiereProf, true},         {0, 2, &O::SansMatiereClasse, true},
        {0, 4, &O::SansMatiereSalle, true},        {2, 2, &O::SansAlternanceClasse, true},
        {3, 0, nullptr, false},                    {3, 4, &O::SansProfesseursSalle, true},
        {4, 2, &O::AbreviationProfClasse, false},  {5, 4, &O::AbreviationProfSalle, true},
        {6, 0, &O::AvecCivilite, false},           {8, 4, &O::InitialePrenom, false},
        {9, 0, &O::SansLibelleProf, true},         {10, 2, nullptr, false},
        {10, 4, &O::SansClassesSalle, true},       {11, 0, &O::SansNomCompletParties, true},
        {12, 4, &O::GroupePrecise, false},         {13, 2, &O::SansGroupesClasse, true},
        {13, 0, nullptr, false},                   {14, 2, &O::UniquementLesParties, false},
        {15, 0, &O::GroupePrecise, false},         {16, 2, &O::SansNomCompletParties, true},
        {17, 0, &O::SansSallesProf, true},         {17, 4, nullptr, false},
        {18, 2, &O::SansSiteClasse, true},         {1, 4, &O::SansPonderationSalle, true},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(testing::Message() << "élément " << c.Item << ", genre " << c.Genre);
        EXPECT_EQ(ChampContenuCours(c.Item, c.Genre).Champ, c.Champ);
        if (!c.Champ)
            continue;
        // The tick goes to the set of the planning kind, whatever the genre.
        TOptionsPlanning o;
        CocherContenuCours(o, 3, c.Item, c.Genre, true);
        EXPECT_EQ((o.*c.Champ)[3], !c.Inverse);
        EXPECT_TRUE(ContenuCoursCoche(o, 3, c.Item, c.Genre));
        CocherContenuCours(o, 3, c.Item, c.Genre, false);
        EXPECT_EQ((o.*c.Champ)[3], c.Inverse);
        EXPECT_FALSE(ContenuCoursCoche(o, 3, c.Item, c.Genre));
        EXPECT_EQ((o.*c.Champ)[0], false) << "les autres jeux ne changent pas";
    }
    EXPECT_EQ(ChampContenuCours(19, 0).Champ, nullptr);
    EXPECT_EQ(ChampContenuCours(0, 1).Champ, nullptr);
}

TEST_F(OptionsPlanningTest, TheSetOfTheKindIsCopiedIntoTheDrawingState)
{
    ReinitialiserOptionsPlanning(false);
    TOptionsPlanning& o = OptionsPlanning();
    for (size_t k : {1u, 4u}) {
        o.PremiereHeure[k] = 2;
        o.DerniereHeure[k] = 7;
        o.PrioriteVitesse[k] = false;
        o.FondGris[k] = true;
        o.FondCouleur[k] = false;
        o.TexteCouleur[k] = true;
        o.GroupePrecise[k] = true;
        o.SansNomCompletParties[k] = false;
        o.DiviseurSeuilBloc[k] = 8;
        o.NombreX[k] = 2;
        o.NombreY[k] = 3;
        o.TailleStandard[k] = 9;
        o.LargeurTitreLignes[k] = 30;
    }
    TEtatPlanning e;
    ChargerEtatPlanning(e, o, 1);
    EXPECT_EQ(e.PremiereHeure, 2);
    EXPECT_EQ(e.FinHeures, 8);
    EXPECT_EQ(e.NombreHeures, 6);
    EXPECT_EQ(e.DernierJour, 5);
    EXPECT_FALSE(e.ReductionRapide);
    EXPECT_TRUE(e.FondClair);
    EXPECT_FALSE(e.FondCouleurBloc);
    EXPECT_TRUE(e.TexteCouleurBloc);
    EXPECT_TRUE(e.NomDesGroupes);
    EXPECT_TRUE(e.PartieAvecClasse);
    EXPECT_EQ(e.SeuilBloc, 8);
    EXPECT_EQ(e.MaxCoursParGroupe, 15);
    EXPECT_EQ(e.PlanningsEnLargeur, 2);
    EXPECT_EQ(e.PlanningsEnHauteur, 3);
    EXPECT_EQ(e.HauteurPolice, 9);
    EXPECT_EQ(e.LargeurColonneNoms, 30);
    EXPECT_EQ(e.MargeGauche, 10);

    TEtatPlanning m;
    m.SansGroupes = true;
    ChargerEtatPlanning(m, o, 4);
    EXPECT_FALSE(m.FondClair) << "les matières se dessinent toujours en blocs colorés";
    EXPECT_TRUE(m.FondCouleurBloc);
    EXPECT_FALSE(m.TexteCouleurBloc);
    EXPECT_FALSE(m.NomDesGroupes) << "sans les groupes, pas leur nom";

    TEtatPlanning p;
    ChargerEtatPlanning(p, o, 0);
    EXPECT_TRUE(p.ReductionRapide == false && p.FinHeures == 10 && !p.PartieAvecClasse && !p.NomDesGroupes);
}

} // namespace options_planning_test
