#include "printing/ui/GestionnaireColonnes.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/lists/QxSkinTransfert.h"
#include "datafile/Xi.h"
#include "framework/base/Serialisation.h"
#include "framework/base/Streams.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace gestionnaire_colonnes_test {

// Stands for the printer panel's transfer: its two element sets, kept as the control keeps them (the
// available ones ascending, the printed ones in their order).
class TransfertFactice : public ITransfertColonnes {
public:
    // Both hold record numbers of the column table, the same numbers that `Numero` returns and
    // `Definition` takes.
    std::vector<uint32_t> Gauche, Droite;
    // Goes up by one at each `Vider`, which lets a test see that the manager has filled the
    // transfer again even if the content is the same.
    int32_t Remplissages = 0;
    std::vector<uint32_t> Imprimees() const override { return Droite; }
    std::vector<uint32_t> Disponibles() const override { return Gauche; }
    void Vider() override
    {
        Gauche.clear();
        Droite.clear();
        ++Remplissages;
    }
    // The printed side keeps the order of the calls, so the caller must add in print order. The
    // other side is sorted on insertion: 4 added to {2, 5} gives {2, 4, 5}.
    void Ajouter(uint32_t e, bool imprimee) override
    {
        if (imprimee)
            Droite.push_back(e);
        else
            Gauche.insert(std::upper_bound(Gauche.begin(), Gauche.end(), e), e);
    }
    // The user's move of printed columns to the left side.
    void Retirer(const std::vector<uint32_t>& elements)
    {
        // `elements` must not be `Droite` itself, which shrinks during the loop: pass a copy to
        // take everything out. An element that wasn't printed would still be added on the left.
        for (uint32_t e : elements) {
            Droite.erase(std::remove(Droite.begin(), Droite.end(), e), Droite.end());
            Ajouter(e, false);
        }
    }
};

// Stands for the chooser's inner list: its columns by creation, each at a place of the arrangement.
class ChoixFactice : public IChoixColonnes {
public:
    struct Colonne {
        std::string Nom;
        int32_t Largeur = 0;
        bool Autorisee = true, Affichee = true;
    };
    // In creation order, which is the numbering used by `NomColonne`, `PositionColonne` and
    // `LargeurColonne`. Moving a column changes `Ordre` and leaves this list as it is.
    std::vector<Colonne> Colonnes;
    std::vector<std::string> Ordre; // the arrangement, by name
    std::string Tris[2];
    std::string Libelles[2];
    int32_t NombreDeTris = 1;
    bool Visible = true;

    // Returns null for an unknown name. The pointer goes into the vector, so it is good until a
    // column is added or the list is cleared.
    Colonne* Trouver(const std::string& nom)
    {
        for (Colonne& c : Colonnes)
            if (c.Nom == nom)
                return &c;
        return nullptr;
    }
    void Montrer(bool v) override { Visible = v; }
    void SupprimerColonnes() override
    {
        Colonnes.clear();
        Ordre.clear();
    }
    // A new column goes last in both orders and starts allowed and shown. The drawing routine is
    // ignored, as nothing is painted here.
    void AjouterColonne(const std::string& nom, int32_t largeur, const TRoutineDessinColonne&) override
    {
        Colonnes.push_back({nom, largeur});
        Ordre.push_back(nom);
    }
    // Like the next method, needs a name that exists: the result of `Trouver` is used without a
    // test.
    void AutoriserColonne(const std::string& nom, bool a) override { Trouver(nom)->Autorisee = a; }
    void AfficherColonne(const std::string& nom, bool a) override { Trouver(nom)->Affichee = a; }
    void DeplacerColonne(const std::string& nom, int32_t position) override
    {
        // The name must be in the arrangement, since `erase` can't take the end iterator.
        Ordre.erase(std::find(Ordre.begin(), Ordre.end(), nom));
        // Positions start at 1 and are clamped after the removal. With {A, B, C}, moving C to 1
        // leaves {A, B}, gives index 0 and makes {C, A, B}. A position of 9 is brought back to 3,
        // index 2, which is the end.
        const size_t p = static_cast<size_t>(std::clamp<int32_t>(position, 1, int32_t(Ordre.size()) + 1) - 1);
        Ordre.insert(Ordre.begin() + static_cast<std::ptrdiff_t>(p), nom);
    }
    int32_t NombreColonnes() const override { return int32_t(Colonnes.size()); }
    std::string NomColonne(int32_t n) const override { return Colonnes[size_t(n - 1)].Nom; }
    // Takes a creation number and returns the place in the arrangement, both counted from 1.
    int32_t PositionColonne(int32_t n) const override
    {
        return int32_t(std::find(Ordre.begin(), Ordre.end(), Colonnes[size_t(n - 1)].Nom) - Ordre.begin()) + 1;
    }
    int32_t LargeurColonne(int32_t n) const override { return Colonnes[size_t(n - 1)].Largeur; }
    int32_t NombreTris() const override { return NombreDeTris; }
    void LibelleTri(int32_t cle, const std::string& t) override { Libelles[cle - 1] = t; }
    // Keys are 1 or 2, as in the two methods around it; the arrays start at 0.
    std::string ColonneDeTri(int32_t cle) const override { return Tris[cle - 1]; }
    void AffecterColonneDeTri(int32_t cle, const std::string& nom) override { Tris[cle - 1] = nom; }
};

// The workgroup the tests work in. Group 4 serves as the neighbour that must stay unchanged.
constexpr uint8_t Groupe = 3;
namespace G = GenreImpressionColonnes;

// The column table and the sort state are process-wide: each test starts from the defaults and leaves them.
class GestionnaireColonnesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreerTableColonnes(true);
        ReinitialiserTris();
    }
    void TearDown() override
    {
        CreerTableColonnes(true);
        ReinitialiserTris();
    }
    TGestionnaireColonnes& Ouvrir(uint8_t genre, uint8_t groupe = Groupe)
    {
        gestionnaire = std::make_unique<TGestionnaireColonnes>(transfert, genre, groupe, choix);
        gestionnaire->Initialiser(nullptr);
        return *gestionnaire;
    }
    // Returns 0 when the column isn't defined, so 0 stands for "none" throughout these tests. The
    // search moves the table's current record, hence the guard taken before it.
    static uint32_t Numero(uint8_t genre, std::string_view nom, uint8_t groupe = Groupe)
    {
        XiPositionGuard garde(TableColonnes());
        return ChercherDefinitionColonne(groupe, genre, nom) ? XiNumeroCourant(TableColonnes()) : 0;
    }
    // Returns a copy of the record and not a reference: the table exposes its current record
    // through a single pointer, and the guard is released as the function returns.
    static TDefinitionColonne Definition(uint32_t numero)
    {
        XiPositionGuard garde(TableColonnes());
        EXPECT_TRUE(XiRevenir(TableColonnes(), numero));
        return *TableColonnes();
    }
    static std::string Nom(uint32_t numero) { return NomColonne(Definition(numero)); }
    // Collects the raw bytes of the workgroup's records in the order of the walk. Comparing two
    // results shows a change in any field, or in the order, without naming the fields.
    static std::vector<uint8_t> Octets(uint8_t groupe)
    {
        std::vector<uint8_t> octets;
        TDefinitionColonne* t = TableColonnes();
        XiPositionGuard garde(t);
        for (bool encore = XiPremier(t, 0); encore; encore = XiSuivant(t, 0))
            if (t->Contexte == groupe) {
                const auto* p = reinterpret_cast<const uint8_t*>(t);
                octets.insert(octets.end(), p, p + sizeof(TDefinitionColonne));
            }
        return octets;
    }
    // A printed column that no rule holds in the print.
    uint32_t Facultative(size_t rang = 0) const
    {
        // The order of the two conditions matters: `rang` is decremented for optional columns
        // only, so rank 1 gives the second optional column however many mandatory ones precede it.
        for (uint32_t e : transfert.Droite)
            if (!ColonneImpressionObligatoire(Nom(e)) && rang-- == 0)
                return e;
        ADD_FAILURE() << "aucune colonne facultative imprimée";
        return 0;
    }

    TransfertFactice transfert;
    ChoixFactice choix;
    // Declared after the transfer and the chooser it works on, and so destroyed before them.
    std::unique_ptr<TGestionnaireColonnes> gestionnaire;
    vok::test::MessagesEnregistres messages;
};

TEST_F(GestionnaireColonnesTest, TheTransferAndTheChooserStartFromTheTableInPositionOrder)
{
    // Two sorts are offered by the chooser, although the teachers' print has one key, to see what
    // happens to the second cursor.
    choix.NombreDeTris = 2;
    Ouvrir(G::Professeurs);
    ASSERT_FALSE(transfert.Droite.empty());
    uint32_t precedente = 0;
    // The printed side must hold this list's columns of this workgroup, with both option bits set
    // and strictly rising positions. Two equal positions would fail.
    for (uint32_t e : transfert.Droite) {
        const TDefinitionColonne d = Definition(e);
        EXPECT_EQ(d.Contexte, Groupe);
        EXPECT_EQ(d.GenreListe, G::Professeurs);
        EXPECT_EQ(d.Options & (OptionsColonne::Proposee | OptionsColonne::Affichee),
                  OptionsColonne::Proposee | OptionsColonne::Affichee);
        EXPECT_GT(d.Position, precedente);
        precedente = d.Position;
        const ChoixFactice::Colonne* c = choix.Trouver(NomColonne(d));
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->Affichee);
        // Slot 9 of the record's widths feeds the chooser; it is also the slot
        // `EnregistrerDisposition` is expected to write.
        EXPECT_EQ(c->Largeur, int32_t(d.Largeurs[9]));
    }
    // What stands on the left is told by the displayed bit being off in the table.
    for (uint32_t e : transfert.Gauche)
        EXPECT_EQ(Definition(e).Options & OptionsColonne::Affichee, 0);
    EXPECT_TRUE(choix.Visible);
    EXPECT_EQ(choix.Libelles[0], TraduireCle("WinConstTri1"));
    EXPECT_EQ(choix.Libelles[1], TraduireCle("WinConstTri2"));
    EXPECT_EQ(choix.Tris[0], NomColonneDIndice(G::Professeurs, EtatTriListes().TriProfesseursImpression));
    // A teacher print keeps one sort: the second cursor is left alone.
    EXPECT_TRUE(choix.Tris[1].empty());
}

TEST_F(GestionnaireColonnesTest, EmptyingThePrintedListIsRefusedAndShowsTheLastChoiceAgain)
{
    TGestionnaireColonnes& g = Ouvrir(G::Professeurs);
    // The bytes and the printed list are copied before the removal, as they are the state the
    // refusal must bring back.
    const std::vector<uint8_t> avant = Octets(Groupe);
    const std::vector<uint32_t> imprimees = transfert.Droite;
    transfert.Retirer(imprimees);
    // Read just before the call, so that the + 1 expected below is the refill caused by the
    // refusal and not the one made on opening.
    const int32_t remplissages = transfert.Remplissages;
    g.AppliquerTransfert();
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinImpContenuSelectionColonneObligatoire"));
    EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("WinImpContenuSelectionOperationImpossible"));
    EXPECT_EQ(Octets(Groupe), avant);
    EXPECT_EQ(transfert.Remplissages, remplissages + 1);
    // The table was left unchanged, so filling the transfer from it shows the columns the user had
    // taken out, in the same order.
    EXPECT_EQ(transfert.Droite, imprimees);
}

TEST_F(GestionnaireColonnesTest, AMandatoryColumnStaysAndAnOtherLeavesTheTableAndTheChooser)
{
    TGestionnaireColonnes& g = Ouvrir(G::Professeurs);
    const uint32_t nom = Numero(G::Professeurs, "ColProfNom");
    const uint32_t autre = Facultative();
    EXPECT_FALSE(g.PeutRetirerColonne(nom));
    // Neither 0 nor a number far beyond the table is a column, and the answer is a refusal, as for
    // a mandatory one.
    EXPECT_FALSE(g.PeutRetirerColonne(0));
    EXPECT_FALSE(g.PeutRetirerColonne(999999));
    EXPECT_TRUE(g.PeutRetirerColonne(autre));
    // The rule goes by column name and covers lists other than the teachers': classes, students,
    // services and a code column.
    for (const char* n : {"ColClasseNom", "ColEleveNaissance", "ColServiceClasseProfesseur", "ColCode1MEF"})
        EXPECT_TRUE(ColonneImpressionObligatoire(n)) << n;
    EXPECT_FALSE(ColonneImpressionObligatoire("ColProfCivilite"));

    transfert.Retirer({autre});
    // One call has three effects checked below: the displayed bit goes off in the table, the
    // chooser hides the column, and the column stays on the left of the transfer.
    g.AppliquerTransfert();
    EXPECT_EQ(Definition(autre).Options & OptionsColonne::Affichee, 0);
    EXPECT_FALSE(choix.Trouver(Nom(autre))->Affichee);
    EXPECT_NE(std::find(transfert.Gauche.begin(), transfert.Gauche.end(), autre), transfert.Gauche.end());
    EXPECT_TRUE(choix.Visible);
    EXPECT_EQ(messages.Nombre(), 0u);
}

// A print sort column that leaves the print gives way by the kind's rule, the chooser's cursor with it.
TEST_F(GestionnaireColonnesTest, ASortColumnLeavingThePrintGivesWayByTheRule)
{
    struct Cas {
        uint8_t Genre;
        std::string Cle1, Cle2; // the sorts before (the second: none for a kind of one key)
        // Left empty, an optional printed column is taken instead.
        std::string Retiree;
        std::string Attendu1, Attendu2;
    };
    // In the teachers' case the print is sorted on the column removed, and the sort falls back to
    // the name. In the last case key 1 leaves the class for the name that key 2 already holds, so
    // both keys end on `ColEleveNom`.
    const std::vector<Cas> cas = {
        {G::Professeurs, "", "", "", "ColProfNom", ""},
        // Student key 1 on the class, key 2 on the first name: the rule puts key 1 back on the class.
        {G::Eleves, "ColEleveClasse", "ColElevePrenom", "ColEleveClasse", "ColEleveClasse", "ColElevePrenom"},
        {G::Eleves, "ColEleveClasse", "ColEleveNom", "ColEleveClasse", "ColEleveNom", "ColEleveNom"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Genre));
        CreerTableColonnes(true);
        ReinitialiserTris();
        TEtatTriListes& e = EtatTriListes();
        // Reset in place, so the new manager starts from a chooser with no column and no sort left
        // from the previous case.
        choix = ChoixFactice{};
        choix.NombreDeTris = c.Cle2.empty() ? 1 : 2;
        TGestionnaireColonnes& g = Ouvrir(c.Genre);
        // Looked up after the opening, because `Facultative` reads the printed list that the
        // opening fills.
        uint32_t retiree = c.Retiree.empty() ? Facultative() : Numero(c.Genre, c.Retiree);
        ASSERT_NE(retiree, 0u);
        // The keys are written after the opening and before the removal, so that
        // `AppliquerTransfert` finds the column in use as a sort key at the moment it leaves.
        if (c.Genre == G::Professeurs)
            e.TriProfesseursImpression = IndiceColonneProfesseurs(Nom(retiree));
        else {
            e.TriElevesImpression1 = IndiceColonneEleves(c.Cle1);
            e.TriElevesImpression2 = IndiceColonneEleves(c.Cle2);
        }
        // Make sure it is printed, then take it out.
        if (std::find(transfert.Droite.begin(), transfert.Droite.end(), retiree) == transfert.Droite.end()) {
            // The column is moved to the printed side and applied first; otherwise taking it out
            // would be no change from what the table holds.
            transfert.Gauche.erase(std::remove(transfert.Gauche.begin(), transfert.Gauche.end(), retiree),
                                   transfert.Gauche.end());
            transfert.Droite.push_back(retiree);
            g.AppliquerTransfert();
        }
        transfert.Retirer({retiree});
        g.AppliquerTransfert();
        if (c.Genre == G::Professeurs) {
            EXPECT_EQ(NomColonneDIndice(c.Genre, e.TriProfesseursImpression), c.Attendu1);
        } else {
            EXPECT_EQ(NomColonneDIndice(c.Genre, e.TriElevesImpression1), c.Attendu1);
            EXPECT_EQ(NomColonneDIndice(c.Genre, e.TriElevesImpression2), c.Attendu2);
        }
        // The chooser's first cursor must show the key that replaced the old one, not the column
        // that has left.
        EXPECT_EQ(choix.Tris[0], c.Attendu1);
    }
}

TEST_F(GestionnaireColonnesTest, MovesUpAndDownKeepTheTransfersOrderWithUniquePositions)
{
    TGestionnaireColonnes& g = Ouvrir(G::Professeurs);
    ASSERT_GE(transfert.Droite.size(), 4u);
    const auto position = [&](uint32_t e) { return Definition(e).Position; };
    // Writes a position straight into the record, going round the manager, to build a chosen
    // starting order. The record is made current, changed, then stored by `XiModifier`; the guard
    // covers the whole sequence.
    const auto fixer = [&](uint32_t e, uint32_t p) {
        XiPositionGuard garde(TableColonnes());
        ASSERT_TRUE(XiRevenir(TableColonnes(), e));
        TableColonnes()->Position = p;
        XiModifier(TableColonnes());
    };
    // A reference to the transfer's list, so that a swap below plays the part of the control,
    // which has already moved the column when the manager is called.
    std::vector<uint32_t>& d = transfert.Droite;

    // Down with p1 < p2 (the table's order already the new one): the two exchange.
    fixer(d[0], 1);
    fixer(d[1], 2);
    // The columns hold 1 and 2 at the call and 2 and 1 after it.
    g.DescendreColonne(d[0], d[1]);
    EXPECT_EQ(position(d[0]), 2u);
    EXPECT_EQ(position(d[1]), 1u);

    // Down in the usual order: the moved one (second) after the first, the later printed ones one further.
    for (size_t i = 0; i < d.size(); ++i)
        fixer(d[i], uint32_t(i + 1));
    std::swap(d[1], d[2]); // the transfer moved its second printed column down
    // With A, B, C, D at 1, 2, 3, 4, the swap makes the order A, C, B, D, and the call passes C
    // (3) and B (2). The loop then wants the positions to rise along A, C, B, D, without fixing
    // their values.
    g.DescendreColonne(d[1], d[2]);
    for (size_t i = 1; i < d.size(); ++i)
        EXPECT_LT(position(d[i - 1]), position(d[i])) << i;

    // Up with p2 >= p1: the moved one before the passed one, the later ones in order, positions unique.
    for (size_t i = 0; i < d.size(); ++i)
        fixer(d[i], 5);
    std::swap(d[1], d[2]);
    // All positions are 5 at this point, so the call has to separate columns that were tied. The
    // comparison starts with d[1] and d[2], the two involved in the move.
    g.MonterColonne(d[1], d[2]);
    for (size_t i = 2; i < d.size(); ++i)
        EXPECT_LT(position(d[i - 1]), position(d[i])) << i;

    // Up in the usual order: the two exchange.
    fixer(d[0], 3);
    fixer(d[1], 7);
    // The moved column is at 7 and the passed one at 3, so they trade places: 3 and 7.
    g.MonterColonne(d[1], d[0]);
    EXPECT_EQ(position(d[1]), 3u);
    EXPECT_EQ(position(d[0]), 7u);
}

TEST_F(GestionnaireColonnesTest, TheArrangementIsWrittenAndKeptWithTheUserParameters)
{
    TGestionnaireColonnes& g = Ouvrir(G::Professeurs);
    ASSERT_GE(choix.Colonnes.size(), 2u);
    // The chooser's last column first, 77 pixels wide; a column of no definition skipped.
    const std::string derniere = choix.Colonnes.back().Nom;
    choix.DeplacerColonne(derniere, 1);
    // Still the same column: `DeplacerColonne` changes the arrangement, not the creation list.
    // This has to come before the unknown column is added, which becomes the new `back()`.
    choix.Colonnes.back().Largeur = 77;
    choix.Colonnes.push_back({"ColInconnue", 50});
    choix.Ordre.push_back("ColInconnue");
    const std::vector<uint8_t> autreGroupe = Octets(4);
    g.EnregistrerDisposition();
    EXPECT_EQ(Definition(Numero(G::Professeurs, derniere)).Position, 1u);
    EXPECT_EQ(Definition(Numero(G::Professeurs, derniere)).Largeurs[9], 77u);
    // The unknown name is passed over, and no definition is created for it.
    EXPECT_EQ(Numero(G::Professeurs, "ColInconnue"), 0u);
    EXPECT_EQ(Octets(4), autreGroupe);

    TMemoryStream m;
    {
        // The inner block ends the writing formatter before the stream is rewound and read by
        // another one.
        TBinaryFormatterWithSize f(&m);
        ASSERT_TRUE(EcrireColonnes(&f));
    }
    CreerTableColonnes(true);
    // Proves that the defaults are back, so the 77 found after reading can only come from the
    // stream.
    EXPECT_NE(Definition(Numero(G::Professeurs, derniere)).Largeurs[9], 77u);
    // Writing has left the position at the end; reading must start from the beginning.
    m.SetPosition(0);
    TBinaryFormatterWithSize f(&m);
    ASSERT_TRUE(LireColonnes(&f));
    EXPECT_EQ(Definition(Numero(G::Professeurs, derniere)).Position, 1u);
    EXPECT_EQ(Definition(Numero(G::Professeurs, derniere)).Largeurs[9], 77u);
}

TEST_F(GestionnaireColonnesTest, AChoiceInOneWorkgroupLeavesTheSameListOfAnotherAlone)
{
    // Group 4 has its own records for the same lists. They are compared byte for byte after the
    // removal, the move and the saved arrangement, three ways in which the manager writes to the
    // table.
    const std::vector<uint8_t> autre = Octets(4);
    TGestionnaireColonnes& g = Ouvrir(G::Professeurs, Groupe);
    transfert.Retirer({Facultative()});
    g.AppliquerTransfert();
    g.DescendreColonne(transfert.Droite[0], transfert.Droite[1]);
    g.EnregistrerDisposition();
    EXPECT_EQ(Octets(4), autre);
}

TEST_F(GestionnaireColonnesTest, ASortChangeStoresTheChoosersKeysAndAsksForAResort)
{
    TEtatTriListes& e = EtatTriListes();
    choix.NombreDeTris = 2;
    TGestionnaireColonnes& eleves = Ouvrir(G::Eleves);
    choix.Tris[0] = "ColEleveNom";
    choix.Tris[1] = "ColEleveClasse";
    // The set names the keys that have changed; the columns themselves are read from the chooser.
    TypeTrisChanges deux;
    deux.Ajouter(1);
    deux.Ajouter(2);
    eleves.ChangerTri(deux);
    EXPECT_EQ(e.TriElevesImpression1, IndiceColonneEleves("ColEleveNom"));
    EXPECT_EQ(e.TriElevesImpression2, IndiceColonneEleves("ColEleveClasse"));
    EXPECT_EQ(e.TriElevesEnAttente, 6);

    // From here `eleves` is dangling, as this opening replaces the manager.
    TGestionnaireColonnes& profs = Ouvrir(G::Professeurs);
    choix.Tris[0] = "ColProfPrenom";
    TypeTrisChanges second;
    // Teachers have no second key, so a change announced for key 2 stores nothing to sort again
    // and the pending flag stays off.
    second.Ajouter(2);
    profs.ChangerTri(second);
    EXPECT_FALSE(e.TriProfesseursEnAttente);
    TypeTrisChanges premier;
    // With key 1 the chooser's column is stored and the resort is requested, which shows that the
    // refusal above came from the key number.
    premier.Ajouter(1);
    profs.ChangerTri(premier);
    EXPECT_EQ(e.TriProfesseursImpression, IndiceColonneProfesseurs("ColProfPrenom"));
    EXPECT_TRUE(e.TriProfesseursEnAttente);
}

// On the panel's real transfer: a mandatory column is red among the printed ones, and only there.
TEST_F(GestionnaireColonnesTest, TheTransfersPrintedSideShowsAMandatoryColumnInRed)
{
    ConstruireTableColonnes(); // the titles, as at a base's opening
    TQxSkinTransfert controle;
    controle.resize(480, 400);
    controle.show();
    TTransfertColonnesQx qx(controle);
    TGestionnaireColonnes g(qx, G::Professeurs, Groupe, choix);
    g.Initialiser(nullptr);
    ASSERT_GT(controle.ElementsDestination.Nombre, 0u);
    EXPECT_EQ(qx.Imprimees(), std::vector<uint32_t>(controle.ElementsDestination.Elements,
                                                     controle.ElementsDestination.Elements +
                                                         controle.ElementsDestination.Nombre));
    // Lets pending layout and paint events run before the lists are captured as images.
    QCoreApplication::processEvents();
    const auto rouges = [](TQxSkinListe* l) {
        const QImage image = l->grab().toImage();
        int32_t n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Adds 1 for each clearly red pixel. The margins on the three components let
                // softened edges of the letters count without taking in black or grey text.
                n += c.red() > 200 && c.green() < 60 && c.blue() < 60;
            }
        return n;
    };
    EXPECT_GT(rouges(controle.ListeDestination), 0);
    // Taken out of the print (the table's choice, not the rule), "ColProfNom" is drawn plain on the left.
    vok::test::GardeValeur<uint8_t> contexte(ContexteForce, Groupe);
    // The flag is changed directly in the table, where a mandatory column can be taken out.
    // `PeutRetirerColonne` would refuse this one.
    for (const char* nom : {"ColProfNom", "ColProfPrenom"})
        ASSERT_TRUE(ModifierDrapeauColonne(G::Professeurs, nom, false, OptionsColonne::Affichee)) << nom;
    // The table was changed without the manager, so the transfer has to be filled again for the
    // left side to receive the columns.
    g.RemplirTransfert();
    QCoreApplication::processEvents();
    EXPECT_EQ(rouges(controle.ListeOrigine), 0);
}

} // namespace gestionnaire_colonnes_test
