/*
 * Checks how councils of a school session are printed in three kinds: a list, a table by president
 * and convocations. The first fixture covers the printed columns and their saved stream. The
 * second builds a small session and follows the printing from the selected councils to built
 * lines, then through the print window to text taken back from a PDF. Columns, sort column,
 * current records and the planning's selection are shared state reached through free functions, so
 * each fixture sets up what its tests rely on and resets columns or sort afterwards. The builders
 * take the page capacity and the text measure as arguments, which lets layouts be checked without
 * a printer or a font.
 */
#include "councils/ui/FicImpConseilsListeSessionEtConseil.h"

#include "councils/ui/SemaineDeSessionChoisie.h"

#include "controls/lists/QxSkinTransfert.h"
#include "controls/lists/WinAffichage.h"
#include "councils/WinAutreParticipantConseil.h"
#include "councils/WinConvocationConseil.h"
#include "councils/WinHoraireSession.h"
#include "councils/WinParticipantConseil.h"
#include "councils/WinPresidentConseil.h"
#include "councils/ui/AffichageListeConseils.h"
#include "councils/ui/FicheListeSessionsEtConseils.h"
#include "councils/ui/WinImpConseilsListeSessionEtConseil.h"
#include "councils/ui/WinRbCns.h"
#include "framework/base/DateUtils.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Streams.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "printing/DefinitionsImpression.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/QxSkinImprimante.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace test_impression_conseils {

namespace L = GenreLigneTableau;

// ---- Columns ----

class ColonnesConseilsTest : public ::testing::Test {
protected:
    // The column table is shared by everything that prints councils, and Colonne hands out a
    // reference into it. It is reset on both sides of a test so that a changed flag or position
    // neither comes in from an earlier test nor leaks into a later one.
    void SetUp() override { InitialiserColonnesConseils(); }
    void TearDown() override { InitialiserColonnesConseils(); }
    static TInfosColonneConseil& Colonne(size_t i) { return ColonnesImpressionConseils()[i]; }
    // Appends one block as the formatter frames it: the size n on four bytes, lowest byte first,
    // then the n bytes at p. A size of 64 gives 64, 0, 0, 0 before the data.
    static void Bloc(std::vector<uint8_t>& v, const void* p, uint32_t n)
    {
        for (int i = 0; i < 4; ++i)
            v.push_back(uint8_t(n >> (8 * i)));
        v.insert(v.end(), static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n);
    }
    // Builds a saved stream by hand. The announced count is passed apart from the columns so that
    // a test can make the two disagree.
    static std::vector<uint8_t> Flux(const std::vector<TInfosColonneConseil>& colonnes, uint32_t nombre)
    {
        std::vector<uint8_t> v;
        Bloc(v, &nombre, 4);
        for (const TInfosColonneConseil& c : colonnes) {
            const auto o = OctetsColonneConseil(c);
            Bloc(v, o.data(), 64);
        }
        return v;
    }
    // Runs the real reader over hand-made bytes and returns its verdict. What it accepts lands in
    // the shared column table, which the caller then inspects through Colonne.
    static bool Lire(std::vector<uint8_t> v)
    {
        TMemoryStream flux(v);
        TBinaryFormatterWithSize f(&flux);
        return LireColonnesConseils(f);
    }
};

TEST_F(ColonnesConseilsTest, TheTenColumnsAreWrittenByteForByteInNameOrder)
{
    // Listed by column index, which is the order of the default positions; the stream checked
    // further down is ordered by name instead.
    const char* noms[10] = {"ColListeConseilCouleur", "ColListeConseilClasse",   "ColListeConseilEtat",
                            "ColListeConseilDate",    "ColListeConseilHeure",    "ColListeConseilDuree",
                            "ColListeConseilCloture", "ColListeConseilPresident", "ColListeConseilSalle",
                            "ColListeConseilProfPrincipal"};
    const int32_t largeurs[10] = {20, 100, 40, 80, 70, 70, 80, 100, 100, 100};
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(Colonne(i).Nom, noms[i]);
        EXPECT_TRUE(Colonne(i).Imprimee && Colonne(i).Disponible);
        EXPECT_EQ(Colonne(i).Position, int32_t(i + 1));
        EXPECT_EQ(Colonne(i).Largeur, largeurs[i]);
        EXPECT_EQ(IndiceColonneConseil(noms[i]), i);
    }
    EXPECT_EQ(Colonne(ColonneConseil::Date).Titre, TraduireCle("FicImpConseilsListeSessionEtConseilDate"));
    // An unknown name gives 0, which is also the index of the colour column, so a caller cannot
    // tell a miss from that column by the result.
    EXPECT_EQ(IndiceColonneConseil("ColInconnue"), 0u);

    // Clearing one flag makes the flags byte checked below depend on its two bits separately: with
    // the printed bit off, the available bit leaves 2.
    Colonne(ColonneConseil::Classe).Imprimee = false;
    TMemoryStream flux;
    {
        TBinaryFormatterWithSize f(&flux);
        ASSERT_TRUE(EcrireColonnesConseils(f));
    }
    // The count takes a 4-byte size and 4 bytes of value, hence 8. Each column takes a 4-byte size
    // and a 64-byte record, hence 68, for 688 bytes in all.
    ASSERT_EQ(flux.Size(), 8 + 10 * 68);
    const uint8_t* o = flux.Memory();
    // Size of the count block, the count of ten columns, then the size of the first record, whose
    // content therefore starts at byte 12.
    EXPECT_EQ(std::vector<uint8_t>(o, o + 12), (std::vector<uint8_t>{4, 0, 0, 0, 10, 0, 0, 0, 64, 0, 0, 0}));
    // The first by name is the class column: name, flags (available only), title, 3 zeros, position, width.
    std::vector<uint8_t> attendu(64, 0);
    // Texts are stored as a length byte followed by their characters: the name's length is at 0
    // and the title's at 32. The bytes not set here must be zero in the stream too, so any filler
    // in the record is checked as well.
    attendu[0] = 21;
    std::memcpy(&attendu[1], "ColListeConseilClasse", 21);
    attendu[31] = 2;
    const std::string titre = TraduireCle("WinConstClasse");
    attendu[32] = uint8_t(titre.size());
    std::memcpy(&attendu[33], titre.data(), titre.size());
    // The class column has index 1, so its default position is 2. Position and width are small
    // enough for their lowest byte to hold them, the other three staying zero.
    attendu[56] = 2;
    attendu[60] = 100;
    EXPECT_EQ(std::vector<uint8_t>(o + 12, o + 76), attendu);
    // Then "ColListeConseilCloture", "ColListeConseilCouleur".
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(o + 12 + 68 + 1), 22), "ColListeConseilCloture");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(o + 12 + 2 * 68 + 1), 22), "ColListeConseilCouleur");
}

TEST_F(ColonnesConseilsTest, ASavedOrderAndFlagsComeBackWidthsDoNotAndBadPositionsGiveTheDefaults)
{
    // Reversed, the state and room columns unprinted, widths changed.
    for (size_t i = 0; i < 10; ++i) {
        // Index 0 takes position 10 and index 9 takes position 1. The width 7 differs from every
        // default, so a width coming back from the stream would be noticed below.
        Colonne(i).Position = int32_t(10 - i);
        Colonne(i).Largeur = 7;
    }
    Colonne(ColonneConseil::Etat).Imprimee = false;
    Colonne(ColonneConseil::Salle).Imprimee = false;
    TMemoryStream flux;
    {
        TBinaryFormatterWithSize f(&flux);
        ASSERT_TRUE(EcrireColonnesConseils(f));
    }
    // The table goes back to its defaults before the reading, otherwise the values left in memory
    // would satisfy the checks even if nothing were read.
    InitialiserColonnesConseils();
    // Writing left the stream at its end, so it must be rewound for the second formatter to find
    // the data.
    flux.SetPosition(0);
    {
        TBinaryFormatterWithSize f(&flux);
        ASSERT_TRUE(LireColonnesConseils(f));
    }
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(Colonne(i).Position, int32_t(10 - i)) << i;
        EXPECT_EQ(Colonne(i).Largeur, LargeurParDefautColonneConseil(i)) << i;
        EXPECT_EQ(Colonne(i).Imprimee, i != ColonneConseil::Etat && i != ColonneConseil::Salle) << i;
    }
    // The column of index 9 now holds position 1, so it comes first.
    EXPECT_EQ(ColonnesConseilsParPosition().front(), ColonneConseil::ProfPrincipal);

    // Positions the print cannot walk: each gives the default order, the flags read kept.
    struct Cas {
        const char* nom;
        int32_t positionClasse;
    };
    // With ten columns the valid positions are 1 to 10, each used once. Position 1 already belongs
    // to the colour column, while 0, 11 and -3 fall outside the range.
    for (const Cas& cas : {Cas{"doublon", 1}, Cas{"zéro", 0}, Cas{"au-delà", 11}, Cas{"négative", -3}}) {
        InitialiserColonnesConseils();
        std::vector<TInfosColonneConseil> colonnes = ColonnesImpressionConseils();
        colonnes[ColonneConseil::Classe].Position = cas.positionClasse;
        // This flag is changed as well so that the fallback can be seen to replace the order
        // without discarding the rest of what was read.
        colonnes[ColonneConseil::Etat].Imprimee = false;
        ASSERT_TRUE(Lire(Flux(colonnes, 10))) << cas.nom;
        for (size_t i = 0; i < 10; ++i)
            EXPECT_EQ(Colonne(i).Position, int32_t(i + 1)) << cas.nom << " " << i;
        EXPECT_FALSE(Colonne(ColonneConseil::Etat).Imprimee) << cas.nom;
    }

    // A count the stream cannot hold: refused, nothing read.
    InitialiserColonnesConseils();
    // One well-formed record, with its flag reversed, follows a count of 2147483647. The flag must
    // stay as it was: a refused stream leaves even its readable record unapplied.
    std::vector<TInfosColonneConseil> une{ColonnesImpressionConseils()[ColonneConseil::Etat]};
    une[0].Imprimee = false;
    EXPECT_FALSE(Lire(Flux(une, 0x7FFFFFFF)));
    EXPECT_TRUE(Colonne(ColonneConseil::Etat).Imprimee);
}

// ---- The prints over a session ----

// The week's session T1: councils of 3A (MARTIN, DUPONT, principal MARTIN), 3B (DURAND) and 3C (MARTIN), created in
// that order but the class sort puts them 3A, 3B, 3C; LEROY presides 3A.
class ImpressionConseilsTest : public vok::test::SemaineDeSessionChoisie {
protected:
    ImpressionConseilsTest() : SemaineDeSessionChoisie(0) {}

    // The base set-up comes first because it provides the session that the slots and councils are
    // attached to. The sort is chosen and its values are computed at the end, once the councils,
    // classes and places they depend on exist.
    void SetUp() override
    {
        SemaineDeSessionChoisie::SetUp();
        InitialiserColonnesConseils();
        martin = Professeur("MARTIN");
        dupont = Professeur("DUPONT");
        durand = Professeur("DURAND");
        // Eight half-hour places make a day, with times given as fractions of a day, hence the
        // division by 24. Place 0 runs from 8:00 to 8:30 and place 2 starts at 9:00.
        for (int32_t place = 0; place < 8; ++place) {
            ASSERT_TRUE(FixerHoraireSession(session, place, PositionPlage::Debut, (8.0 + place * 0.5) / 24));
            ASSERT_TRUE(FixerHoraireSession(session, place, PositionPlage::Fin, (8.5 + place * 0.5) / 24));
        }
        // 3C is created first so that a list beginning with 3A shows that a sort took place, not
        // the order of the records.
        troisC = Conseil(session, Classe("3C"), {{martin, true}});
        troisA = Conseil(session, Classe("3A", martin), {{martin, true}, {dupont, true}});
        troisB = Conseil(session, Classe("3B"), {{durand, true}});
        leroy = President("LEROY");
        President(troisA, leroy);
        // Places count on from one day to the next, eight a day: 2 is Monday at 9:00 and 8 + 4 is
        // Tuesday at 10:00. 3A and 3C share a slot on purpose, one with a president and one
        // without.
        Placer(troisA, 2);
        Placer(troisB, 8 + 4);
        Placer(troisC, 2);
        ModifierColonneTriConseils("2");
        RecalculerValeursTri();
    }
    void TearDown() override
    {
        // The window goes first, while the columns, the sort and the session it works on are still
        // in place; the base tear-down comes last, mirroring the set-up.
        fiche.reset();
        ModifierColonneTriConseils("2");
        InitialiserColonnesConseils();
        SemaineDeSessionChoisie::TearDown();
    }
    // Creates a president and returns its number, read from the current record, so nothing may
    // move that record between the two calls. This overload would hide the inherited one that
    // assigns a president to a council, which is why the base name is brought back just below.
    static uint32_t President(const std::string& nom)
    {
        EXPECT_TRUE(CreerPresidentConseil(nom));
        return XiNumeroCourant(cadre::Handle(TablePresidentConseil));
    }
    using SemaineDeSessionChoisie::President;
    // Goes through the current record: the council is loaded, then its class is asked for. The
    // call therefore changes which council is current.
    static uint32_t ClasseDuConseil(uint32_t conseil)
    {
        EXPECT_TRUE(LireConseilComplet(conseil));
        return ClasseDuConseilCourant();
    }
    // Reduces lines to short marks that compare easily: the classes for a filled line, a trailing
    // "+" for a second line and "-" for page padding. A second line without classes comes out as
    // "+" alone.
    static std::vector<std::string> Classes(const std::vector<TLigneListeConseil>& lignes)
    {
        std::vector<std::string> v;
        for (const TLigneListeConseil& l : lignes)
            v.push_back(l.Remplie ? l.Classes + (l.Genre == GenreLigneConseil::Seconde ? "+" : "") : "-");
        return v;
    }
    // A stand-alone measure of 15 units per byte, so that widths do not vary with the fonts
    // installed. An accented letter in UTF-8 counts as two.
    static double Mesure(const std::string& t) { return double(t.size()) * 15; }
    std::vector<TLigneListeConseil> Liste(const TOptionsImpConseils& o, uint32_t capacite = 40, double echelle = 1)
    {
        return ConstruireListeConseils(ConseilsImprimes(2, {}), o, capacite, Mesure, echelle);
    }
    // The print window of the definition, opened as its menu opens it; its set kept by the test.
    TFicheImpConseilsListeSessionEtConseil& Ouvrir()
    {
        // The new window is constructed before the assignment destroys the previous one. A test
        // that needs the old window's effects to be complete first must reset fiche itself.
        fiche = std::make_unique<TFicheImpConseilsListeSessionEtConseil>();
        // The property set is given before the window is shown, so that the opening already finds
        // the saved options.
        fiche->OptionsDefinition = &proprietes;
        fiche->show();
        QApplication::processEvents();
        return *fiche;
    }

    uint32_t martin = 0, dupont = 0, durand = 0, leroy = 0, troisA = 0, troisB = 0, troisC = 0;
    // Declared before fiche, so it is destroyed after the window that keeps a pointer to it.
    TProprietes proprietes;
    std::unique_ptr<TFicheImpConseilsListeSessionEtConseil> fiche;
    vok::test::MessagesEnregistres messages;
};

TEST_F(ImpressionConseilsTest, TheListHasALineACouncilByClassTwoWithASecondPrincipalAndAPagePerTeacher)
{
    TOptionsImpConseils o;
    std::vector<TLigneListeConseil> lignes = Liste(o);
    EXPECT_EQ(Classes(lignes), (std::vector<std::string>{"3A", "3B", "3C"}));
    EXPECT_EQ(lignes[0].President, "LEROY");
    EXPECT_EQ(lignes[0].Heure, "09:00");
    EXPECT_EQ(lignes[0].Date, "02/12/24") << "en chiffres sans jour : toujours jj/mm/aa";
    EXPECT_EQ(lignes[0].ProfPrincipal, NomProfPrincipalClasse(ClasseDuConseil(troisA), 5));
    EXPECT_FALSE(lignes[0].ProfPrincipal.empty());
    EXPECT_EQ(Liste(o, 40, 0.01)[0].Date, "02/12/24") << "même dans une colonne trop étroite";

    // A second principal teacher anywhere: every council on two lines, the second with only that teacher.
    auto* c = cadre::Article<TClasse>(TableClasse);
    // The class is loaded into the table's own record, changed there and written back. The same
    // pointer serves again below to remove the second principal teacher, so no other class may be
    // read in between.
    ASSERT_TRUE(XiLireArticle(c, ClasseDuConseil(troisB)));
    c->ProfPrincipal = durand;
    c->ProfPrincipal2 = dupont;
    ASSERT_TRUE(XiModifier(c));
    lignes = Liste(o);
    EXPECT_EQ(Classes(lignes), (std::vector<std::string>{"3A", "+", "3B", "+", "3C", "+"}));
    EXPECT_EQ(lignes[1].Genre, GenreLigneConseil::Seconde);
    EXPECT_TRUE(lignes[1].President.empty() && lignes[1].Date.empty());
    EXPECT_TRUE(lignes[1].ProfPrincipal.empty()) << "3A n'a pas de second professeur principal";
    EXPECT_EQ(lignes[3].ProfPrincipal, NomCompletProfesseur(dupont, 5));

    // One list per teacher, in record order, each padded to its page: MARTIN's two councils, DUPONT's, DURAND's.
    c->ProfPrincipal2 = 0;
    ASSERT_TRUE(XiModifier(c));
    o.UneListeParProf = true;
    // With four lines a page, the three lists start at 0, 4 and 8. 3A appears twice because MARTIN
    // and DUPONT both attend it: 2 councils and 2 blanks, then twice 1 council and 3 blanks.
    lignes = Liste(o, 4);
    EXPECT_EQ(Classes(lignes), (std::vector<std::string>{"3A", "3C", "-", "-", "3A", "-", "-", "-", "3B", "-", "-", "-"}));
    EXPECT_EQ(lignes[0].Professeur, martin);
    EXPECT_EQ(lignes[4].Professeur, dupont);
    EXPECT_EQ(lignes[8].Professeur, durand);
}

TEST_F(ImpressionConseilsTest, TheDateFormatShortensToTheColumnAsItsTableSays)
{
    // A fixed Monday; the formatted date matters because the choice depends on the length of its
    // text, not on that of the format.
    const double lundi = Date(2024, 12, 2);
    struct Cas {
        bool chiffres, jour;
        double echelle;
        const char* attendu;
    };
    // Width 80 pixels: at scale 1 every text of 15 per character up to 5 characters fits; at 100 all fit.
    const Cas cas[] = {
        {true, false, 0.01, "dd/mm/yy"},        {true, true, 100, "dddd dd/mm/yy"},
        {true, true, 0.01, "ddd dd/mm/yy"},     {false, false, 100, "dd mmmm yy"},
        {false, false, 0.01, "dd mmm yy"},      {false, true, 100, "dddd dd mmmm yy"},
        {false, true, 0.01, "ddd dd mmm yy"},
    };
    for (const Cas& c : cas) {
        TOptionsImpConseils o;
        o.DateChiffree = c.chiffres;
        o.DateAvecLibelleDuJour = c.jour;
        EXPECT_EQ(FormatDateAjuste("ColListeConseilDate", lundi, o, Mesure, c.echelle), c.attendu)
            << c.chiffres << c.jour << c.echelle;
    }
    // A long date that fits only without the day name: the second try of letters with the day.
    TOptionsImpConseils o;
    o.DateChiffree = false;
    o.DateAvecLibelleDuJour = true;
    // The scale is worked back from the wanted text: 80 times it gives 15 for each character and
    // for two more, plus one unit. The form with the full day name is at least one character
    // longer, so it needs 15 more and is passed over.
    const double echelle = (15.0 * (FormatDateTime("ddd dd mmmm yy", lundi).size() + 2) + 1) / 80;
    EXPECT_EQ(FormatDateAjuste("ColListeConseilDate", lundi, o, Mesure, echelle), "ddd dd mmmm yy");
    // An unprinted column takes the format untried.
    ColonnesImpressionConseils()[ColonneConseil::Date].Imprimee = false;
    // The scale 0.01 would otherwise force the short form. With no column to fit, the first and
    // longest format comes back as it is.
    EXPECT_EQ(FormatDateAjuste("ColListeConseilDate", lundi, o, Mesure, 0.01), "dddd dd mmmm yy");
}

TEST_F(ImpressionConseilsTest, TheTableGroupsPresidentsByPageWithOneLinePerCouncilAndMergedDates)
{
    // Nine presidents of nine councils of Wednesday at 8:00, plus 3A (LEROY) and 3C (none) on Monday at 9:00 and
    // 3B (none) on Tuesday: the nil president and ten named ones.
    std::vector<uint32_t> presidents{leroy};
    // Classes 4B to 4I, one for each of P1 to P8. Place 16 is two days of eight places on, so
    // Wednesday at 8:00.
    for (int i = 1; i <= 8; ++i) {
        const uint32_t p = President("P" + std::to_string(i));
        presidents.push_back(p);
        const uint32_t c = Conseil(session, Classe("4" + std::string(1, char('A' + i))), {{durand, false}});
        President(c, p);
        Placer(c, 16);
    }
    // Eight councils of LEROY on Monday at 9:00: his cell keeps every one, on its own line.
    for (int i = 0; i < 7; ++i) {
        const uint32_t c = Conseil(session, Classe("5" + std::string(1, char('A' + i))), {{durand, false}});
        President(c, leroy);
        Placer(c, 2);
    }
    // And a second council without president there.
    Placer(Conseil(session, Classe("6B"), {{durand, false}}), 2);
    TOptionsImpConseils o;
    const auto donnees = LireDonneesTableauConseils(ConseilsImprimes(2, {}), o);
    // Ten presidents at six a page need two groups: six columns, then four followed by two that
    // are outside the table.
    EXPECT_EQ(NombreColonnesPresidents(*donnees, o), 6u);
    // Each group has a header, eight rows for Monday, one for Tuesday and one for Wednesday. These
    // 11 rows fit in 30 and are padded to the page, so the second group begins at row 30.
    const std::vector<TLigneTableauConseil> lignes = ConstruireTableauConseils(*donnees, o, 30);
    ASSERT_EQ(lignes.size(), 60u) << "deux groupes de pages";
    // Group 1: nil, LEROY, P1..P4; group 2: P5..P8 and two out-of-table columns (ten presidents).
    ASSERT_EQ(lignes[0].Genre, L::EnTete);
    EXPECT_EQ(lignes[0].Cellules[0].Morceaux.front(), TraduireCle("FicImpConseilsListeSessionEtConseilAucun"));
    EXPECT_EQ(lignes[0].Cellules[1].Morceaux.front(), "LEROY");
    ASSERT_EQ(lignes[30].Genre, L::EnTete);
    EXPECT_EQ(lignes[30].Cellules[0].Morceaux.front(), "P5");
    EXPECT_FALSE(lignes[30].Cellules[3].HorsTableau);
    EXPECT_TRUE(lignes[30].Cellules[4].HorsTableau && lignes[30].Cellules[5].HorsTableau);

    // Monday 9:00: the nil president's 3C, LEROY's 3A and his seven councils, each a line; then Tuesday, Wednesday.
    const TLigneTableauConseil& lundi = lignes[1];
    EXPECT_EQ(lundi.Genre, L::Creneau);
    EXPECT_EQ(lundi.Heure, "09:00");
    EXPECT_EQ(lundi.Cellules[0].Morceaux, (std::vector<std::string>{"3C", "6B"}));
    ASSERT_EQ(lundi.Cellules[1].Morceaux.size(), 8u) << "le huitième conseil du créneau garde sa ligne";
    EXPECT_EQ(lundi.Cellules[1].Morceaux.front(), "3A");
    // The tallest cell sets the height of the slot: LEROY has eight councils and the nil president
    // two, so seven rows follow the first one.
    EXPECT_EQ(lundi.LignesEnPlus, 7u);
    EXPECT_EQ(lignes[2].Genre, L::Vide);
    // Monday's slot fills rows 1 to 8, which puts Tuesday at 9 and Wednesday at 10.
    EXPECT_EQ(lignes[9].DateCourte, "03/12/24");
    EXPECT_EQ(lignes[9].LignesAuDessus, 0u);
    EXPECT_EQ(lignes[10].DateLongue, "04/12/2024");

    // Two slots of one date share the cell; a page break starts a new one under the repeated header.
    TOptionsImpConseils o1 = o;
    const uint32_t tard = Conseil(session, Classe("6A"), {{durand, false}});
    // Tuesday at 11:00, after the council of 10:00 on the same day, which gives that date two
    // slots.
    Placer(tard, 8 + 6);
    const auto donnees2 = LireDonneesTableauConseils(ConseilsImprimes(2, {}), o1);
    std::vector<TLigneTableauConseil> l2 = ConstruireTableauConseils(*donnees2, o1, 30);
    EXPECT_EQ(l2[9].DateCourte, "03/12/24");
    EXPECT_EQ(l2[10].DateCourte, "03/12/24");
    EXPECT_EQ(l2[10].LignesAuDessus, 1u);
    // Ten rows end the page just after Tuesday's first slot, at row 9. The header is repeated at
    // row 10, and the 11:00 slot at row 11 has to restart the date cell, with no row above it to
    // join.
    l2 = ConstruireTableauConseils(*donnees2, o1, 10);
    ASSERT_EQ(l2[10].Genre, L::EnTete) << l2.size();
    EXPECT_EQ(l2[11].DateCourte, "03/12/24");
    EXPECT_EQ(l2[11].LignesAuDessus, 0u);
}

TEST_F(ImpressionConseilsTest, TheTableFitsTwoPagesOnOneWhenASmallerLineHeightDoesAndSizesItsColumns)
{
    TOptionsImpConseils o;
    const auto donnees = LireDonneesTableauConseils(ConseilsImprimes(2, {}), o);
    // Header and two slots: three rows; two pages at capacity 2.
    const auto capacite = [](uint32_t a18, uint32_t a10) {
        // Models a page that holds more rows as the line height shrinks: a18 rows at 1.8, moving
        // in a straight line to a10 at 1.0. With 2 and 4, a coefficient of 1.4 gives 2 + 2 * 0.4 /
        // 0.8 = 3 rows, just enough for this table.
        return [=](double c) { return c > 1.75 ? a18 : uint32_t(std::lround(a18 + (a10 - a18) * (1.8 - c) / 0.8)); };
    };
    int appels = 0;
    double coefficient = 0;
    std::vector<TLigneTableauConseil> lignes = PreparerTableauConseils(
        *donnees, o, [&](double c) { return ++appels, capacite(2, 4)(c); }, coefficient);
    EXPECT_EQ(lignes.size(), 3u) << "une page";
    EXPECT_LT(coefficient, 1.8);
    EXPECT_GE(coefficient, 1.0);
    appels = 0;
    // Here the page holds two rows at any height. Shrinking gains nothing, so the full 1.8 is kept
    // and each page carries the header and one slot, four rows in all.
    lignes = PreparerTableauConseils(*donnees, o, [&](double c) { return ++appels, capacite(2, 2)(c); }, coefficient);
    EXPECT_EQ(coefficient, 1.8) << "deux pages même à 1,0";
    EXPECT_EQ(lignes.size(), 4u);
    // Bounds the search: the capacity is asked for a limited number of times, not at every
    // possible height.
    EXPECT_LE(appels, 10);

    // One president column (LEROY and the nil president: set one per page): two thirds of the rest, never less
    // than its longest name.
    o.NbrePresidentParPage = 1;
    lignes = ConstruireTableauConseils(*donnees, o, 30);
    TLargeursTableauConseils l;
    ASSERT_TRUE(CalculerLargeursTableau(*donnees, lignes, o, Mesure, 1900, l));
    // Two characters of margin are added to the longest text: "09:00" counts 7 and "02/12/2024"
    // counts 12, so 105 and 180 units.
    EXPECT_DOUBLE_EQ(l.Heure, 7 * 15);
    EXPECT_DOUBLE_EQ(l.Date, 12 * 15) << "la date longue";
    // 1900 less 180 and 105 leaves 1615, two thirds of which is about 1076.7.
    EXPECT_DOUBLE_EQ(l.President, (1900 - l.Date - l.Heure) * 2 / 3);
    ASSERT_TRUE(CalculerLargeursTableau(*donnees, lignes, o, Mesure, 600, l));
    const double nom = 15.0 * (TraduireCle("FicImpConseilsListeSessionEtConseilAucun").size() + 2);
    // At 600 the share is (600 - 285) * 2 / 3 = 210. The name is translated, so its length is
    // checked first; if it fitted in 210, the next line would no longer exercise the minimum
    // width.
    ASSERT_LT((600 - l.Date - l.Heure) * 2 / 3, nom);
    EXPECT_DOUBLE_EQ(l.President, nom);
    EXPECT_FALSE(CalculerLargeursTableau(*LireDonneesTableauConseils({}, o), {}, o, Mesure, 1900, l))
        << "sans conseil placé";
}

TEST_F(ImpressionConseilsTest, AConvocationContinuesUnderItsHeaderAndAnUnplacedOneGivesOnlyItsLength)
{
    namespace C = GenreLigneConvocation;
    ASSERT_TRUE(AjouterRessourceAuCours(CoursDeConseil(troisA), Salle("B12"), GenreRessource::Salle,
                                        TypeDomaineHebdomadaire::Toutes()));
    ASSERT_TRUE(CreerAutreParticipantConseil("BERNARD"));
    // Creation leaves the new participant current. Its number is read and its function set through
    // that current record, so these steps must follow the creation directly.
    const uint32_t bernard = XiNumeroCourant(cadre::Handle(TableAutreParticipantConseil));
    ASSERT_TRUE(ChangerFonctionAutreParticipantConseilCourant("CPE"));
    ASSERT_TRUE(CreerConvocationConseil(troisA, GenreParticipantConseil::Autre, bernard));
    TOptionsImpConseils o;
    std::vector<TLigneConvocationConseil> lignes = ConstruireConvocations({troisA}, o, 60);
    ASSERT_EQ(lignes.size(), 60u);
    EXPECT_EQ(lignes[0].Genre, C::Titre);
    EXPECT_EQ(lignes[0].Texte, "3A");
    // The council starts at place 2 and lasts an hour, which is two half-hour places.
    EXPECT_EQ(lignes[2].Texte, "le 02/12/2024 - de 09:00 à 10:00");
    EXPECT_EQ(lignes[3].Texte, "B12");
    EXPECT_EQ(lignes[5].Libelle, TraduireCle("FicImpConseilsListeSessionEtConseilPresident2Point"));
    EXPECT_EQ(lignes[5].Texte, "LEROY");
    std::vector<std::string> textes;
    for (const TLigneConvocationConseil& l : lignes)
        if (l.Genre == C::Element || l.Genre == C::PremierElement)
            textes.push_back(l.Texte);
    // MARTIN is there twice, as principal teacher of 3A and among its teachers, where DUPONT
    // precedes him although the council was created with MARTIN first. The function follows the
    // name of the other participant.
    EXPECT_EQ(textes, (std::vector<std::string>{"LEROY", NomCompletProfesseur(martin, 9), NomCompletProfesseur(dupont, 9),
                                                NomCompletProfesseur(martin, 9), "BERNARD - CPE"}));

    // Eight rows a page: the teachers go on under the header again, its title ending with the continuation.
    lignes = ConstruireConvocations({troisA}, o, 8);
    const std::string suite = "3A (" + TraduireCle("FicImpConseilsListeSessionEtConseilSuite") + ")";
    ASSERT_GE(lignes.size(), 16u);
    EXPECT_EQ(lignes[8].Genre, C::Titre);
    EXPECT_EQ(lignes[8].Texte, suite);
    // The repeated header takes rows 8 to 12, so the list resumes at 13, the same offset of five
    // as the president's row on the first page.
    EXPECT_EQ(lignes[13].Genre, C::PremierElement) << "la reprise après la coupure porte son libellé";

    // Not placed, without rooms: the length alone and no room line.
    Placer(troisB, 0, EtatCours::NonPlace);
    lignes = ConstruireConvocations({troisB}, o, 60);
    EXPECT_EQ(lignes[2].Texte, TraduireCle("FicSaisieNumeriqueDuree") + " " + "1h00");
    // The row that held "B12" for 3A is blank here.
    EXPECT_EQ(lignes[3].Genre, C::Vide);
}

TEST_F(ImpressionConseilsTest, TheWindowOpensOnlyOnASessionWithCouncils)
{
    // The window judges the session while being constructed, so a temporary that is never shown is
    // enough. An empty text means that nothing prevents the opening; the two other cases give
    // their reason.
    EXPECT_TRUE(TFicheImpConseilsListeSessionEtConseil().Texte.empty());
    Choisir(Session("T2", Date(2024, 12, 9), Date(2024, 12, 13)));
    EXPECT_EQ(TFicheImpConseilsListeSessionEtConseil().Texte,
              TraduireCle("FicImpConseilsListeSessionEtConseilAucunConseilSession"));
    Choisir(0);
    EXPECT_EQ(TFicheImpConseilsListeSessionEtConseil().Texte, TraduireCle("FicAffCoursGenantSessionMessage"));
}

TEST_F(ImpressionConseilsTest, TheWindowKeepsEachKindsOptionsAndItsTransferRefusesNoColumn)
{
    TFicheImpConseilsListeSessionEtConseil& f = Ouvrir();
    EXPECT_EQ(f.Genre(), GenreImpressionConseil::Liste);
    f.CheckBoxUneListeParProf->Cliquer();
    EXPECT_TRUE(f.OptionsImpression().UneListeParProf);
    f.RBChoixImpTableau->Cliquer();
    EXPECT_EQ(f.Genre(), GenreImpressionConseil::Tableau);
    EXPECT_FALSE(f.OptionsImpression().UneListeParProf) << "les options du tableau sont les siennes";
    // Qt does not emit activated when the index is set by code, so the signal is sent by hand to
    // stand for the user's choice. Index 2 means three presidents a page, as read back below.
    f.ComboBoxNbrePresidentParPage->setCurrentIndex(2);
    emit f.ComboBoxNbrePresidentParPage->activated(2);
    f.close();
    // Destroyed before the next opening so that the saved options, and not a window still alive,
    // account for what the second one shows.
    fiche.reset();
    EXPECT_EQ(proprietes.LireEntier("GenreImpressionConseil", -1), GenreImpressionConseil::Tableau);
    TFicheImpConseilsListeSessionEtConseil& g = Ouvrir();
    EXPECT_EQ(g.Genre(), GenreImpressionConseil::Tableau);
    EXPECT_EQ(g.OptionsImpression().NbrePresidentParPage, 3);
    g.RBChoixImpListe->Cliquer();
    EXPECT_TRUE(g.OptionsImpression().UneListeParProf);

    // The transfer emptied of its printed side: refused with the message, the columns back.
    TQxSkinTransfert& t = *g.Imprimante()->VokSelection;
    ASSERT_EQ(t.ElementsDestination.Nombre, 10u);
    // Plays the user's removal of every printed column: the printed side is emptied, elements 1 to
    // 10 go to the other side, then the change handler is called as the transfer would call it.
    ReinitialiserListeCardinaux(t.ElementsDestination);
    for (uint32_t e = 1; e <= 10; ++e)
        AjouterDansListeTrieeSansDoublon(e, t.ElementsOrigine);
    g.GestionnaireConseils()->ListeChange();
    EXPECT_TRUE(messages.Contient(TraduireCle("WinImpContenuSelectionColonneObligatoire")));
    EXPECT_EQ(t.ElementsDestination.Nombre, 10u);
    for (const TInfosColonneConseil& c : ColonnesImpressionConseils())
        EXPECT_TRUE(c.Imprimee) << c.Nom;

    // A printed column moved down in the transfer: the positions follow the transfer's order.
    std::swap(t.ElementsDestination.Elements[0], t.ElementsDestination.Elements[1]);
    g.GestionnaireConseils()->ClickBoutonBas(t.ElementsDestination.Elements[0], t.ElementsDestination.Elements[1]);
    EXPECT_EQ(ColonnesImpressionConseils()[ColonneConseil::Classe].Position, 1);
    EXPECT_EQ(ColonnesImpressionConseils()[ColonneConseil::Couleur].Position, 2);
    std::swap(t.ElementsDestination.Elements[0], t.ElementsDestination.Elements[1]);
    g.GestionnaireConseils()->ClickBoutonHaut(t.ElementsDestination.Elements[0], t.ElementsDestination.Elements[1]);
    EXPECT_EQ(ColonnesConseilsParPosition().front(), ColonneConseil::Couleur);

    // In black and white the colour column leaves the transfer, and comes back printed in colour.
    g.Imprimante()->SetImprimerNoirEtBlanc(true);
    g.Imprimante()->NoirEtBlancOnClickButton(g.Imprimante());
    // Both sides are added up to show that the column has left the transfer altogether, not merely
    // moved among the unprinted ones.
    EXPECT_EQ(t.ElementsDestination.Nombre + t.ElementsOrigine.Nombre, 9u);
    g.Imprimante()->SetImprimerNoirEtBlanc(false);
    g.Imprimante()->NoirEtBlancOnClickButton(g.Imprimante());
    EXPECT_EQ(t.ElementsDestination.Nombre, 10u);
}

TEST_F(ImpressionConseilsTest, TheListPrintsInItsSortTheSelectionOrTheListsOrderAndLeavesTheListAsItWas)
{
    // Moved to 8:00 so that the order by start time, 3C then 3A, differs from the order by class.
    Placer(troisC, 0);
    // Declared before the sheet embedded in it, so the host is destroyed after it.
    QWidget hote;
    TFicheListeSessionsEtConseils sessions;
    sessions.Integrer(&hote, 0x60);
    sessions.SelectionnerSession(session);
    TListeConseilsSession& liste = *sessions.ListeConseils();
    // Selected as a click selects them: in the planning, which the list shows.
    TypeOccupationConseils& occupation = OccupationPlanningConseils();
    // The occupation is emptied for this session before the two councils are added, then the list
    // is refreshed to take the selection from it. The check that follows confirms this starting
    // point before anything is printed.
    ReinitialiserOccupation(occupation, session);
    for (const uint32_t c : {troisA, troisC})
        AjouterConseilAOccupation(c, false, occupation);
    liste.Rafraichir(0, false);
    ASSERT_EQ(liste.ConseilsSelectionnes(), (std::vector<uint32_t>{troisA, troisC}));
    vok::test::DossierTemporaire dossier{"vok-liste-conseils"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    // The hook supplies the output path in the temporary folder. It is held by a local object, as
    // are the printer drivers, so both last for the whole test.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("liste.pdf"); }};
    // Prints once through the window and returns the classes in printed order. Keeping the lines
    // is requested before the click, since they are read after the printing has finished.
    const auto imprimer = [&](int32_t tri, bool selection) {
        TFicheImpConseilsListeSessionEtConseil& f = Ouvrir();
        f.GarderLignes = true;
        f.OptionsImpression().ChampsDuTri = tri;
        if (selection)
            f.Imprimante()->SetRessourceSelection(true);
        else
            f.Imprimante()->SetRessourceTout(true);
        f.CliquerBouton(2);
        return Classes(f.LignesListe());
    };
    // By start time, the selection: 3C at 8:00 before 3A at 9:00.
    EXPECT_EQ(imprimer(ColonneConseil::Heure, true), (std::vector<std::string>{"3C", "3A"}));
    EXPECT_EQ(messages.Nombre(), 0u);
    // The print used another sort than the list's, so the sort column, the order of the lines and
    // the selection are each checked to be back as they were.
    EXPECT_EQ(ColonneTriConseils(), "2");
    EXPECT_EQ(liste.Lignes(), (std::vector<uint32_t>{troisA, troisB, troisC})) << "la liste dans son ordre";
    EXPECT_EQ(liste.ConseilsSelectionnes(), (std::vector<uint32_t>{troisA, troisC}));
    // The principal teacher's option prints in the list's own order, whatever it is.
    ModifierColonneTriConseils("5");
    RecalculerValeursTri();
    // The result follows the list's new order, here Monday at 8:00, Monday at 9:00, then Tuesday,
    // and not the names of the principal teachers.
    EXPECT_EQ(imprimer(ColonneConseil::ProfPrincipal, false), (std::vector<std::string>{"3C", "3A", "3B"}));
    EXPECT_EQ(ColonneTriConseils(), "5");
}

TEST_F(ImpressionConseilsTest, EachKindPrintsToPdfFromTheCouncilDisplay)
{
    vok::test::DossierTemporaire dossier{"vok-impression-conseils"};
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    std::string nom;
    // The name is captured by reference, so changing it at each turn of the loop sends each kind
    // to its own file.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier(nom); }};
    // One row per kind, in the order of the saved number: list, table, convocation. The texts are
    // searched for anywhere in the page, so their layout is not checked.
    const char* attendus[3][3] = {{"3A", "3B", "02/12/24"}, {"LEROY", "3A", "3C"}, {"Professeurs", "MARTIN", "LEROY"}};
    for (int32_t genre = 0; genre < 3; ++genre) {
        nom = "conseils" + std::to_string(genre) + ".pdf";
        TProprietes* options = DefinitionsImpression().OptionsDe("ConseilsListeSessionEtConseil");
        ASSERT_NE(options, nullptr);
        // The property set belongs to the definition and outlives the window, so it is emptied
        // before the kind is chosen and again after the print.
        options->Vider();
        options->Remplacer("GenreImpressionConseil", ValeurEntier(genre));
        bool vue = false;
        // Queued before the command because the modal window holds up Executer until it closes;
        // the timer fires inside the window's own event loop. If no such window is active, vue
        // stays false and the check after the command fails.
        QTimer::singleShot(0, [&] {
            auto* f = dynamic_cast<TFicheImpConseilsListeSessionEtConseil*>(QApplication::activeModalWidget());
            if (f == nullptr)
                return;
            vue = true;
            EXPECT_EQ(f->Genre(), genre);
            f->Imprimante()->SetRessourceTout(true);
            // The list in black and white: its pictures greyed, no colour column.
            if (genre == GenreImpressionConseil::Liste) {
                f->Imprimante()->SetImprimerNoirEtBlanc(true);
                f->Imprimante()->NoirEtBlancOnClickButton(f->Imprimante());
                EXPECT_FALSE(ColonnesImpressionConseils()[ColonneConseil::Couleur].Disponible);
            }
            f->Imprimante()->OnClickButton(f->Imprimante(), 2);
        });
        DefinitionsImpression().Executer("CONS.CONS.LISTE", nullptr);
        QApplication::processEvents();
        // Emptied before the assertion, which would leave the test at once on failure and let
        // these options reach later tests.
        options->Vider();
        ASSERT_TRUE(vue) << genre;
        EXPECT_EQ(messages.Nombre(), 0u) << genre << (messages.Nombre() ? messages.Textes().front() : "");
        // Needs the pdftotext tool on the machine; the final "-" sends the text to standard
        // output, where it is collected.
        const std::string texte =
            vok::test::SortieDeCommande("pdftotext -layout '" + (dossier / nom).string() + "' -");
        for (const char* a : attendus[genre])
            EXPECT_NE(texte.find(a), std::string::npos) << genre << " " << a << "\n" << texte;
    }
}

} // namespace test_impression_conseils
