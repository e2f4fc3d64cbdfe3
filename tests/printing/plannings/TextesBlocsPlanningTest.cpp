/*
 * Checks how the text of a planning block is laid out: one item a line, packed lines, a smaller
 * font, or a reference number when nothing fits. The functions are given a simple text measure
 * instead of a real font, so each expected width and height can be worked out by hand. The tests
 * also cover the extra texts, the styles of the pieces and the boxes of the corner labels.
 */
#include "printing/plannings/TextesBlocsPlanning.h"

#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/ImpressionPlanning.h"

#include <gtest/gtest.h>

namespace textes_blocs_planning_test {

// Every character half the font height wide.
int32_t Mesure(const QString& texte, int32_t hauteur, bool)
{
    // Multiplies before halving: "Maths" at height 10 is 25 wide. The flag is ignored, so style
    // never changes a width here.
    return int32_t(texte.size()) * hauteur / 2;
}

TTexteBloc Cours()
{
    TTexteBloc t;
    t.Matiere = QStringLiteral("Maths");
    // The order of the lists counts: teachers, classes, then rooms at index 2, which the tests of
    // RangSalles rely on.
    t.Noms = {{QStringLiteral("DUPONT")}, {QStringLiteral("4A"), QStringLiteral("4B")}, {QStringLiteral("S12")}};
    return t;
}

// The limits below set the cases of these tests: at most 15 courses in a group, and a block width
// threshold of 10.
TEtatPlanning Etat(int32_t hauteur, int32_t minimum)
{
    TEtatPlanning e;
    e.HauteurPolice = hauteur;
    e.HauteurPoliceMin = minimum;
    e.ReductionRapide = false;
    e.MaxCoursParGroupe = 15;
    e.SeuilBloc = 10;
    e.Disposition = 0;
    return e;
}

TEST(TextesBlocsPlanningTest, ABlockTwoLinesHighTriesThePackedLayoutThenASmallerFont)
{
    TEtatPlanning e = Etat(10, 4);
    std::vector<TTexteBloc> textes{Cours()};
    // Five lines one item a line (the subject, the teacher, the classes, the room, the gap), three packed.
    EXPECT_EQ(LignesSimples(textes, 60, 10, e, Mesure).size(), 5);
    // At 5 a character, 60 holds twelve. "Maths, DUPONT" needs thirteen, so the teacher goes to
    // the next line, where "DUPONT 4A 4B" fits exactly and pushes the room to a third.
    EXPECT_EQ(LignesReparties(textes, 60, 10, Mesure), (QStringList{"Maths,", "DUPONT 4A 4B", "S12"}));
    // A height of 20 holds two lines of 10, but packing needs three. As the font is still above
    // its minimum, the answer is to adjust it, and no reference number is used up.
    TMesureBloc m = MesurerTextesBloc(textes, 0, 60, 0, 20, 2, false, false, 1, e, Mesure);
    EXPECT_TRUE(m.Ajuster);
    EXPECT_FALSE(m.Repartir);
    EXPECT_EQ(textes[0].Renvoi, 0u);

    // The engine lowers the font and measures again: packed on two lines, they hold.
    e.HauteurPolice = HauteurPoliceReduite(e.HauteurPolice, e.HauteurPoliceMin, e.ReductionRapide);
    EXPECT_EQ(e.HauteurPolice, 8);
    // At 4 a character a line holds fifteen: "Maths, DUPONT", then "4A 4B S12". Two lines of 8
    // leave 4 of the 20, hence an offset of 2.
    m = MesurerTextesBloc(textes, 0, 60, 0, 20, 2, false, false, 1, e, Mesure);
    EXPECT_FALSE(m.Ajuster);
    EXPECT_FALSE(m.Repartir);
    EXPECT_EQ(m.Decalage, 2) << "moins d'une ligne de marge : centré";

    // Room enough: one item a line, centred in the height.
    e.HauteurPolice = 10;
    m = MesurerTextesBloc(textes, 0, 60, 0, 100, 2, false, false, 1, e, Mesure);
    EXPECT_TRUE(m.Repartir);
    // The fifth line is the gap, so only four are written: 40 high in 100, which are centred at
    // 30, that is 25 plus half a line.
    EXPECT_EQ(m.Decalage, (100 - 50) / 2 + 5);
}

// A block writing its times keeps one line for them, two when byte 132 doubles the single-hour room (or the
// hours are discontinuous down the grid): five lines of 10 in 60 hold one item a line only with one.
TEST(TextesBlocsPlanningTest, TheTimesRoomIsDoubledWhenAsked)
{
    struct Cas {
        bool double_, discontinus, repartir;
    };
    for (const Cas& c : {Cas{false, false, true}, Cas{true, false, false}, Cas{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.double_ << c.discontinus);
        TEtatPlanning e = Etat(10, 4);
        e.HoraireDouble = c.double_;
        std::vector<TTexteBloc> textes{Cours()};
        // The true after the 2 asks for the times. One line for them leaves 50, just enough for
        // five lines of 10; two leave 40, which is too little.
        EXPECT_EQ(MesurerTextesBloc(textes, 0, 60, 0, 60, 2, true, c.discontinus, 1, e, Mesure).Repartir, c.repartir);
    }
}

TEST(TextesBlocsPlanningTest, BlocksThatCannotHoldGetAReferenceNumber)
{
    struct Cas {
        const char* Nom;
        int32_t Largeur;
        size_t TailleGroupe;
        // Expected both as the state's counter afterwards and as the number on each text. From 5,
        // the narrow block moves on to 6, while the oversized group takes 5 and leaves the counter
        // alone.
        int32_t NumeroAttendu;
        bool Debordement;
    };
    for (const Cas& c : {Cas{"plus étroit que le seuil, à la police minimale", 8, 3, 6, false},
                         Cas{"groupe de 16 cours", 200, 16, 5, true}}) {
        SCOPED_TRACE(c.Nom);
        // Font and minimum are equal, so shrinking is ruled out and the narrow block, 8 against a
        // threshold of 10, has to take a number.
        TEtatPlanning e = Etat(4, 4);
        e.NumeroRenvoi = 5;
        std::vector<TTexteBloc> textes{Cours(), Cours()};
        // The 15 repeats MaxCoursParGroupe from Etat; change them together. A group above it is
        // marked directly, without being measured.
        if (c.TailleGroupe > 15)
            MarquerRenvoi(textes, 0, c.TailleGroupe, e);
        else
            EXPECT_FALSE(MesurerTextesBloc(textes, 0, c.Largeur, 0, 100, 2, false, false, c.TailleGroupe, e, Mesure)
                             .Repartir);
        EXPECT_EQ(e.NumeroRenvoi, c.NumeroAttendu);
        for (const TTexteBloc& t : textes) {
            EXPECT_EQ(t.Renvoi, uint32_t(c.NumeroAttendu)) << "un seul numéro pour le bloc";
            EXPECT_EQ(t.Debordement, c.Debordement);
        }
    }
    TEtatPlanning e = Etat(4, 4);
    EXPECT_EQ(TexteMarqueRenvoi(7, e), "(7)");
    // With two plannings across, the mark becomes three dots and the number is no longer shown.
    e.PlanningsEnLargeur = 2;
    EXPECT_EQ(TexteMarqueRenvoi(7, e), "...");
}

TEST(TextesBlocsPlanningTest, ExtrasShownWhereTheyTellSomething)
{
    TEtatPlanning e = Etat(10, 4);
    TTexteBloc t;
    t.Matiere = QStringLiteral("EPS");
    t.Occurrences = 2;
    t.Ponderation = QStringLiteral("Coef. 1");
    t.CoefficientPonderation = 1;
    EXPECT_EQ(LigneMatiere(t), "EPS [2]");
    // The width of 1000 holds 200 characters at this height, so a missing line can't be blamed on
    // lack of room.
    EXPECT_FALSE(LignesSimples({t}, 1000, 10, e, Mesure).contains("Coef. 1")) << "une pondération de 1 ne se dessine pas";
    t.Ponderation = QStringLiteral("Coef. 2");
    t.CoefficientPonderation = 2;
    EXPECT_TRUE(LignesSimples({t}, 1000, 10, e, Mesure).contains("Coef. 2"));
    // Without a subject the count stands alone, with no space before it.
    t.Matiere.clear();
    EXPECT_EQ(LigneMatiere(t), "[2]");

    // Turning off either of the last two flags brings the text back, as the next two lines show.
    // The first flag hides it even with both of those off.
    EXPECT_EQ(AlternanceAffichee("Q1", false, true, true), "") << "la quinzaine standard sur toutes les semaines";
    EXPECT_EQ(AlternanceAffichee("Q1", false, false, true), "Q1");
    EXPECT_EQ(AlternanceAffichee("Q3", false, true, false), "Q3");
    EXPECT_EQ(AlternanceAffichee("Q3", true, false, false), "");
}

TEST(TextesBlocsPlanningTest, PackedLinesSetTheSubjectInBoldAndTheRoomsInItalics)
{
    // The mark after the subject must not be confused with one inside it: a comma by default, a
    // hyphen when the subject has a comma, and an ampersand when it has all the others listed.
    for (auto [matiere, separateur] : std::vector<std::pair<QString, QChar>>{
             {QStringLiteral("Maths"), u','},
             {QStringLiteral("Arts, plastiques"), u'-'},
             {QStringLiteral(",-_|/\\"), u'&'}})
        EXPECT_EQ(SeparateurMatiere(matiere), separateur) << matiere.toStdString();

    TTexteBloc t = Cours();
    t.RangSalles = 2;
    using M = TMorceauLigne;
    // 60 wide at height 10: twelve characters a line.
    const std::vector<TLigneComposee> attendues = {
        {M{"Maths,", true, false}},
        {M{"DUPONT", false, false}, M{" 4A", false, false}, M{" 4B", false, false}},
        {M{"S12", false, true}}};
    // The two flags of a piece are bold and italic. A piece that follows another on its line
    // carries its own leading space, as in " 4A", while the first has none.
    EXPECT_EQ(LignesComposees({t}, 60, 10, Mesure), attendues);
    // Wide enough: all on one line, the pieces keeping their styles.
    const auto une = LignesComposees({t}, 1000, 10, Mesure);
    ASSERT_EQ(une.size(), 1u);
    EXPECT_EQ(une[0].front(), (M{"Maths,", true, false}));
    EXPECT_EQ(une[0].back(), (M{" S12", false, true}));

    // The simple layout's lines of rooms, whole or several names run on.
    t.Noms[2] = {QStringLiteral("S12"), QStringLiteral("CDI")};
    for (auto [ligne, salle] : std::vector<std::pair<const char*, bool>>{
             {"S12", true}, {"S12 CDI", true}, {"CDI", true}, {"DUPONT", false}, {"", false}})
        EXPECT_EQ(EstNomDeSalle(t, QString::fromUtf8(ligne)), salle) << ligne;
    // With -1 no list counts as rooms, so even a name present in Noms is refused.
    t.RangSalles = -1;
    EXPECT_FALSE(EstNomDeSalle(t, QStringLiteral("S12"))) << "sans liste des salles";
}

TEST(TextesBlocsPlanningTest, CornerLabelsAreClippedAtTheTopAndTheLeftOfThePage)
{
    struct Cas {
        const char* Nom;
        // Each case names the function it tests; all are called with the label's width and height,
        // then the corner point.
        TEtiquetteCoin (*Boite)(int32_t, int32_t, int32_t, int32_t);
        int32_t X, Y;
        TEtiquetteCoin Attendue;
    };
    // A label 40 wide and 10 high.
    const std::vector<Cas> table = {
        {"haut gauche", BoiteHautGauche, 100, 5, {100, 5, 140, 15, true}},
        {"bas gauche", BoiteBasGauche, 100, 30, {100, 20, 140, 30, true}},
        {"bas gauche, à sa hauteur du haut", BoiteBasGauche, 100, 10, {100, 0, 140, 10, true}},
        {"bas gauche, plus près du haut que sa hauteur", BoiteBasGauche, 100, 6, {100, 0, 140, 6, false}},
        {"haut droite", BoiteHautDroite, 100, 30, {60, 30, 100, 40, true}},
        {"haut droite, plus près du bord que sa largeur", BoiteHautDroite, 25, 30, {0, 30, 25, 40, false}},
    };
    // The last field says whether the label is whole. At a height of 6 the top would be at -4, so
    // it is cut to 0 and the flag drops; at 10 it lands on 0 and stays whole. Likewise 25 - 40 is
    // cut to 0 on the left.
    for (const Cas& c : table)
        EXPECT_EQ(c.Boite(40, 10, c.X, c.Y), c.Attendue) << c.Nom;
}

} // namespace textes_blocs_planning_test
