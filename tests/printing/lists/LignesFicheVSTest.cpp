/*
 * Checks how a teacher's service statement becomes printable rows, how a row's kind and the
 * options decide its cells, and how columns and pages are measured. Donnees builds the input,
 * LignesFicheVS makes rows from it with the options and a colour, and Premiere and Nombre then
 * find or count rows by kind. In the blocks tested here, a row of values has the kind of its label
 * row plus G::Valeurs. The options object is changed between assertions, so the order of
 * statements inside a test matters.
 */
#include "printing/lists/LignesFicheVS.h"

#include "framework/base/Dictionnaire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace lignes_fiche_vs_test {

namespace G = GenreLigneFicheVS;

// The two counts vary the address and service lines; the rest is fixed because the tests compare
// exact texts. The step's date and the other establishment are filled in here, so their absence
// from a row comes from the options and not from missing data.
TDonneesFicheVS Donnees(size_t lignesAdresse, size_t services)
{
    TDonneesFicheVS d;
    d.Civilite = "Mme";
    d.Prenom = "Anne";
    d.Nom = "MARTIN";
    d.Annee = 2026;
    for (size_t i = 0; i < lignesAdresse; ++i)
        d.Adresse.push_back("ligne " + std::to_string(i + 1));
    d.Telephone1 = "0102030405";
    d.Telephone2 = "0607080910";
    d.AvecSMS = true;
    d.Echelon = "7";
    d.DateEchelon = "01/09/2020";
    for (size_t i = 0; i < services; ++i)
        d.Services.push_back({"MATH", "Mathématiques", "6A", "25", "4h00", {}, {}});
    d.TotalHeures = "4h00";
    d.TotalPonderees = "0h00";
    d.TotalComplementaire = "1h30";
    d.AutreEtablissement = "Lycée Voisin";
    d.HeuresAutreEtablissement = "2h00";
    return d;
}

// Returns a pointer into the vector passed in, or null when no row has this kind. The pointer
// holds while that vector lives unmodified, so to keep it the rows must sit in a named variable,
// not in a temporary.
const TLigneFicheVS* Premiere(const std::vector<TLigneFicheVS>& lignes, uint8_t genre)
{
    const auto it = std::find_if(lignes.begin(), lignes.end(), [&](const auto& l) { return l.Genre == genre; });
    return it == lignes.end() ? nullptr : &*it;
}
// Kinds are compared exactly, so a label row and its value row (the same kind plus G::Valeurs) are
// counted apart.
size_t Nombre(const std::vector<TLigneFicheVS>& lignes, uint8_t genre)
{
    return size_t(std::count_if(lignes.begin(), lignes.end(), [&](const auto& l) { return l.Genre == genre; }));
}

// The sheet's rows of a teacher: title and school year, the address over its lines with the phones on the
// first, the step's cell by the option, the other establishment's rows on request, the totals on their colour.
TEST(LignesFicheVS, SheetRows)
{
    TOptionsFicheVS o;
    const std::vector<TLigneFicheVS> l = LignesFicheVS(Donnees(6, 0), o, 0x123456);
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0].Genre, G::Titre);
    EXPECT_EQ(l[0].Texte(1), TraduireCle("FicImpVSProfesseurFicheIdentETATDESSERVICESDE") + " Mme Anne MARTIN");
    EXPECT_EQ(Premiere(l, G::Annee)->Texte(1), TraduireCle("FicImpVSProfesseurFicheIdentANNEESCOLAIRE") + " 2026/2027");
    EXPECT_EQ(Premiere(l, G::EtablissementCode + G::Valeurs)->Texte(3), "2026/2027");
    EXPECT_EQ(Premiere(l, G::Nom + G::Valeurs)->Texte(3), "Mme Anne MARTIN");
    // An empty civility must take its separator with it: one space, not two, stands between the
    // title and the first name.
    TDonneesFicheVS sansCivilite = Donnees(1, 0);
    sansCivilite.Civilite.clear();
    EXPECT_EQ(LignesFicheVS(sansCivilite, o, 0)[0].Texte(1),
              TraduireCle("FicImpVSProfesseurFicheIdentETATDESSERVICESDE") + " Anne MARTIN");
    // Six address lines: the teacher's frame five rows taller than with one.
    const TLigneFicheVS* nom = Premiere(l, G::Nom);
    EXPECT_EQ(nom->LignesAdresse, 6u);
    // nom - l.data() is the row's index, reused to read the same position in a sheet with one
    // address line. This works as long as the rows before the name do not depend on the address.
    // Six lines against one give the difference of 5.
    EXPECT_EQ(nom->LignesCadre, LignesFicheVS(Donnees(1, 0), o, 0).at(size_t(nom - l.data())).LignesCadre + 5);
    EXPECT_EQ(Nombre(l, G::Adresse + G::Valeurs), 6u);
    // Columns 12 and 15 of the address rows are joined by a bar, with a suffix for the SMS mark.
    // The first of the six rows alone carries them, hence the five bare bars after it.
    std::vector<std::string> telephones;
    for (const TLigneFicheVS& a : l)
        if (a.Genre == G::Adresse + G::Valeurs)
            telephones.push_back(a.Texte(12) + "|" + a.Texte(15) + (a.SMS ? "|sms" : ""));
    EXPECT_EQ(telephones, (std::vector<std::string>{"0102030405|0607080910|sms", "|", "|", "|", "|", "|"}));
    // The step in its date's cell without the date.
    EXPECT_EQ(Premiere(l, G::Grade + G::Valeurs)->Texte(12), "7");
    EXPECT_TRUE(Premiere(l, G::Grade + G::Valeurs)->Texte(14).empty());
    // Without service lines, the headers and both totals all the same; the totals on the given colour.
    EXPECT_EQ(Nombre(l, G::EnteteService), 1u);
    EXPECT_EQ(Nombre(l, G::LigneService), 0u);
    EXPECT_EQ(Premiere(l, G::TotalService)->Fond, 0x123456u);
    EXPECT_EQ(Premiere(l, G::TotalActivites)->Fond, 0x123456u);
    EXPECT_EQ(Premiere(l, G::TotalActivites)->Texte(16), "1h30");
    EXPECT_FALSE(std::any_of(l.begin(), l.end(), [](const auto& x) { return x.AutreEtablissement; }));
    EXPECT_EQ(l.back().Genre, G::Signatures);

    // The same options object goes on being used: m is built with these two options, and n further
    // down adds two more to them.
    o.DateEntreeEchelon = true;
    o.ComplementService = true;
    const std::vector<TLigneFicheVS> m = LignesFicheVS(Donnees(1, 2), o, 0);
    EXPECT_EQ(Premiere(m, G::Grade + G::Valeurs)->Texte(12), "01/09/2020");
    EXPECT_EQ(Premiere(m, G::Grade + G::Valeurs)->Texte(14), "7");
    EXPECT_EQ(Nombre(m, G::LigneService), 2u);
    EXPECT_FALSE(Premiere(m, G::LigneService)->Gras);
    // Each text begins with the kind as a number, so renumbering the kinds breaks the expected 17
    // and 33 even when the layout is unchanged.
    std::vector<std::string> autre;
    for (const TLigneFicheVS& x : m)
        if (x.AutreEtablissement)
            autre.push_back(std::to_string(x.Genre) + ":" + x.Texte(2) + ":" + x.Texte(16));
    EXPECT_EQ(autre, (std::vector<std::string>{"17:" + TraduireCle("FicImpVSProfesseurFicheIdentComplementAutreEtab") +
                                                   ":" + TraduireCle("FicImpVSProfesseurFicheIdentHeures"),
                                               "33:Lycée Voisin:2h00"}));
    // The birth and diploma blocks by their options, each two rows more in the frame.
    o.DateNaissance = o.NoInsee = true;
    const std::vector<TLigneFicheVS> n = LignesFicheVS(Donnees(1, 0), o, 0);
    EXPECT_EQ(Nombre(n, G::Naissance), 1u);
    EXPECT_EQ(Nombre(n, G::Diplome), 1u);
    // 10 rows, plus 2 for the birth block and 2 for the diploma block, make 14. The rows of m were
    // built before those two options were set, so they still give 10.
    EXPECT_EQ(Premiere(n, G::Nom)->LignesCadre, 14u);
    EXPECT_EQ(Premiere(m, G::Nom)->LignesCadre, 10u);
}

// The cells of each kind of line, their insets and frames, the choices leaving theirs out.
TEST(LignesFicheVS, CellsByKind)
{
    using C = TCelluleFicheVS;
    // The row carries no text: its kind, the other establishment's flag and the options are enough
    // to get the cells. The options are read at each call, so a change to o counts from the next
    // call on.
    const auto cellules = [](uint8_t genre, const TOptionsFicheVS& o, bool autre = false) {
        TLigneFicheVS l;
        l.Genre = genre;
        l.AutreEtablissement = autre;
        return CellulesFicheVS(l, o);
    };
    TOptionsFicheVS o;
    EXPECT_EQ(cellules(G::Titre, o), (std::vector<C>{{1, 18, 2, true}}));
    EXPECT_EQ(cellules(G::Signatures, o), (std::vector<C>{{2, 11}, {12, 18}}));
    // With this option off, the cell over columns 2 to 11 goes and the other one keeps columns 12
    // to 18 without being widened.
    o.SignatureChefEtb = false;
    EXPECT_EQ(cellules(G::Signatures, o), (std::vector<C>{{12, 18}}));
    EXPECT_EQ(cellules(G::EtablissementCode + G::Valeurs, o),
              (std::vector<C>{{3, 6, 1, false, false, true}, {7, 10, 1, false, false, true},
                              {11, 18, 1, false, false, true}}));
    EXPECT_EQ(cellules(G::Adresse, o), (std::vector<C>{{3, 11, 1, false, false, true}}));
    o.Telephone2 = true;
    EXPECT_EQ(cellules(G::Adresse + G::Valeurs, o).back(), (C{15, 18, 1, false, false, true}));
    EXPECT_TRUE(cellules(G::Naissance, o).empty());
    // Column 14 is also where SheetRows finds the step once its date takes column 12; the cells
    // and the texts have to agree on it.
    o.DateEntreeEchelon = true;
    EXPECT_EQ(cellules(G::Grade, o).back(), (C{14, 14, 1, true, false, true}));
    const std::vector<C> service = cellules(G::LigneService, o);
    ASSERT_EQ(service.size(), 7u);
    EXPECT_EQ(service[0], (C{2, 4, 1, false, false, false, true}));
    EXPECT_EQ(service[3], (C{15, 15, 1, false, true, false, true}));
    EXPECT_FALSE(cellules(G::EnteteService, o)[3].Droite);
    EXPECT_EQ(cellules(G::TotalActivites, o), (std::vector<C>{{2, 15, 1, false, false, false, true},
                                                              {16, 16, 1, false, true, false, true}}));
    EXPECT_TRUE(cellules(G::LigneActivite, o, true).empty()) << "the other establishment only on request";
    o.ComplementService = true;
    EXPECT_EQ(cellules(G::LigneActivite, o, true).size(), 2u);
    EXPECT_EQ(cellules(G::StatutHSA, o), (std::vector<C>{{2, 10, 1, false, false, false, true}}));
}

TEST(LignesFicheVS, ColumnsAndPages)
{
    // 50 + 40 + 16 x 110 = 1850 of the 1900 given, which leaves 50 unused. Columns are numbered
    // from 1, hence the inclusive loop bound.
    double somme = 0;
    for (int32_t c = 1; c <= ColonnesFicheVS; ++c)
        somme += LargeurColonneFicheVS(c, 1900);
    EXPECT_DOUBLE_EQ(somme, 1850);
    EXPECT_DOUBLE_EQ(LargeurColonneFicheVS(1, 1900), 50);
    EXPECT_DOUBLE_EQ(LargeurColonneFicheVS(2, 1900), 40);
    EXPECT_DOUBLE_EQ(LargeurColonneFicheVS(3, 1900), 110);
    // A sheet filling its pages exactly leaves no blank page; else the page is padded.
    for (const auto& [lignes, attendu] : {std::pair{10u, 10u}, std::pair{11u, 15u}, std::pair{4u, 5u}}) {
        // Default rows are enough, since the count alone is checked: on pages of 5, 11 rows grow
        // to 15 and 4 to 5, while 10 stay 10.
        std::vector<TLigneFicheVS> l(lignes);
        CompleterPageFicheVS(l, 5);
        EXPECT_EQ(l.size(), attendu) << lignes;
    }
}

} // namespace lignes_fiche_vs_test
