/*
 * Checks the printed rows of student sheets: LignesFicheEleve lays out one sheet, and
 * LignesFichesEleves puts several one after the other, padded to whole pages. Fiche and
 * Responsable supply a complete student and guardian, which the tests then alter one field at a
 * time or in small groups. Rang, RangTexte3 and Bloc locate rows by kind, text or block title, so
 * that most checks do not depend on absolute positions in the sheet. Ages are worked out from the
 * fixed moment Maintenant and not from the clock, which keeps the results the same from one run to
 * the next.
 */
#include "printing/lists/LignesFichesEleves.h"

#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"

#include <QtCore/QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace lignes_fiches_eleves_test {

namespace G = GenreLigneFicheEleve;
using L = TLigneFicheEleve;

// The present moment of every case: 30 December 2026, noon.
const double Maintenant = EncodeDate(2026, 12, 30) + 0.5;

// The second address line is empty on purpose of the checks in GuardiansSideBySide, which expect
// it to be dropped and "Bât. B" to move up behind the street.
TResponsableFicheEleve Responsable(const std::string& nom)
{
    TResponsableFicheEleve r;
    r.Civilite = "M.";
    r.Nom = nom;
    r.Prenoms = "Jean";
    r.Adresse = {"1 rue des Lilas", "", "Bât. B", "BP 12"};
    r.CodePostal = "75001";
    r.Ville = "Paris";
    r.EMail = "jean@exemple.fr";
    r.Telephone = "0102030405";
    r.TelephonePortable = "0607080910";
    r.AvecSMS = true;
    return r;
}

// Only the first guardian is set; the second stays absent until a test assigns it. The student's
// own SMS consent is left at its default, which the last test relies on when it expects no SMS box
// beside the phone. The regimes are not switched on here either, yet they are printed unless a
// test turns AvecRegimes off.
TFicheEleveImprimee Fiche(const std::string& nom = "MARTIN")
{
    TFicheEleveImprimee f;
    f.Prenom = "Léa";
    f.Nom = nom;
    f.NumeroNational = "123456789AB";
    f.Naissance = EncodeDate(2012, 3, 4);
    f.Feminin = true;
    f.Telephone = "0611223344";
    f.Classe = "4A";
    f.Parties = {"4A1"};
    f.Options = {{"ANG", "Anglais"}};
    f.Regime = "Demi-pensionnaire";
    f.RegimeSortie = "LIBRE";
    f.Responsables[0] = Responsable("MARTIN");
    return f;
}

// The index of the first row of a kind at or after `depuis`.
size_t Rang(const std::vector<L>& lignes, const std::string& genre, size_t depuis = 0)
{
    for (size_t i = depuis; i < lignes.size(); ++i)
        if (lignes[i].Genre == genre)
            return i;
    // A miss gives the size of the vector, not an exception or a negative value, so callers
    // compare the result with size() before using it as an index.
    return lignes.size();
}
// The kind alone is not enough for headings: several rows of one block share G::IntituleBis, and
// the text in column 3 tells them apart. A miss gives the size here too.
size_t RangTexte3(const std::vector<L>& lignes, const std::string& genre, const std::string& texte, size_t depuis = 0)
{
    for (size_t i = depuis; i < lignes.size(); ++i)
        if (lignes[i].Genre == genre && lignes[i].Texte3 == texte)
            return i;
    return lignes.size();
}
// The rows of the block opened by the title `cle`, up to its last line.
std::vector<L> Bloc(const std::vector<L>& lignes, const char* cle)
{
    // Titles are compared in their translated form, because the rows hold the translation and not
    // the key. The search for the closing row starts at the title found, so the end of an earlier
    // block cannot be taken for this one's, and fin + 1 keeps the closing row in the result.
    size_t debut = 0;
    while (debut < lignes.size() && !(lignes[debut].Genre == G::Titre && lignes[debut].Titre == TraduireCle(cle)))
        ++debut;
    const size_t fin = Rang(lignes, G::DerniereLigneBloc, debut);
    EXPECT_LT(fin, lignes.size()) << cle;
    return std::vector<L>(lignes.begin() + std::ptrdiff_t(debut), lignes.begin() + std::ptrdiff_t(fin + 1));
}

TEST(LignesFichesEleves, EachSheetStartsOnANewPageWithoutAnEmptyPage)
{
    // The sheet's length is measured, not written down, so the page sizes below follow the layout
    // when rows are added. Both sheets of the cases differ from this one by the name alone and
    // have the same length.
    const size_t S = LignesFicheEleve(Fiche(), Maintenant).size();
    ASSERT_GT(S, 40u);
    struct Cas {
        uint32_t N;
        size_t debutSecond; // where the second sheet begins
    };
    // A page of S rows is filled exactly, and S + 3 leaves three rows to pad. With S - 1 one row
    // spills over, so the second sheet waits for the third page, at 2 x (S - 1). Half pages depend
    // on parity: were S 41, pages of 20 would leave one row over, and the second sheet would begin
    // at (2 + 1) x 20 = 60.
    for (const Cas& c : {Cas{uint32_t(S), S}, Cas{uint32_t(S + 3), S + 3}, Cas{uint32_t(S - 1), 2 * (S - 1)},
                         Cas{uint32_t(S / 2), S % (S / 2) == 0 ? S : (S / (S / 2) + 1) * (S / 2)}}) {
        SCOPED_TRACE(c.N);
        const std::vector<L> lignes = LignesFichesEleves(c.N, {Fiche("UN"), Fiche("DEUX")}, Maintenant);
        EXPECT_EQ(lignes.size() % c.N, 0u);
        // The second sheet is padded like the first, so the total is twice the place where it
        // begins.
        EXPECT_EQ(lignes.size(), 2 * c.debutSecond);
        // The title falls on the sheet's third line, two blanks before it.
        EXPECT_EQ(lignes[2].Titre, "Léa UN");
        ASSERT_GT(lignes.size(), c.debutSecond + 2);
        EXPECT_EQ(lignes[c.debutSecond + 2].Genre, G::TitrePage);
        EXPECT_EQ(lignes[c.debutSecond + 2].Titre, "Léa DEUX");
        // Padding rows are blank.
        for (size_t i = S; i < c.debutSecond; ++i)
            EXPECT_TRUE(lignes[i].Genre.empty() && lignes[i].Texte3.empty()) << i;
    }
}

TEST(LignesFichesEleves, ABlankPageRefusedBeforeAnyRow)
{
    EXPECT_TRUE(LignesFichesEleves(0, {Fiche()}, Maintenant).empty());
}

TEST(LignesFichesEleves, BirthLineTellsMinorOrAdultAtTheGivenMoment)
{
    const std::string mineur = TraduireCle("FicImpInfosEleveIdentMineur");
    const std::string majeur = TraduireCle("FicImpInfosEleveIdentMajeur");
    // If both words had the same translation, the cases below could not tell a minor from an
    // adult.
    ASSERT_NE(mineur, majeur);
    struct Cas {
        double naissance;
        std::string attendu;
    };
    // The limit itself still counts as minor: an age of 6575 days is not enough, anything above it
    // is. Going back 0.001 day, about 86 seconds, stays on the same noon-centred date but already
    // changes the word, so the hour takes part in the comparison. A birth of 0 or below prints no
    // date and gives the minor's word.
    const double juste = Maintenant - 6575;
    for (const Cas& c : {Cas{0, "  " + mineur}, Cas{-3, "  " + mineur},
                         Cas{juste, DateToStr(juste) + "  " + mineur},
                         Cas{juste - 1, DateToStr(juste - 1) + "  " + majeur},
                         Cas{juste - 0.001, DateToStr(juste - 0.001) + "  " + majeur},
                         Cas{Maintenant - 400, DateToStr(Maintenant - 400) + "  " + mineur}}) {
        TFicheEleveImprimee f = Fiche();
        f.Naissance = c.naissance;
        const std::vector<L> lignes = LignesFicheEleve(f, Maintenant);
        const size_t i = Rang(lignes, G::IdentNaissance);
        ASSERT_LT(i, lignes.size());
        EXPECT_EQ(lignes[i].Texte3, c.attendu) << c.naissance;
        EXPECT_EQ(lignes[i].Texte4, TraduireCle("FicImpInfosEleveIdentFeminin"));
    }
}

TEST(LignesFichesEleves, PartsAndOptionsSideBySide)
{
    // Parts go to column 3 and options to column 6, paired by index, with as many rows as the
    // longer list has. Three parts and one option give three rows, the last two with an empty
    // option.
    struct Cas {
        std::vector<std::string> parties;
        std::vector<std::pair<std::string, std::string>> options;
        std::vector<std::pair<std::string, std::string>> attendu;
    };
    // The code and the label are joined first and cut afterwards: "LCA - " takes 6 of the 39
    // characters, which leaves 33 for the label, its trailing space included.
    const std::string longue = "Langue et culture de l'Antiquité : latin et grec";
    for (const Cas& c : {
             Cas{{"P1", "P2"}, {}, {{"P1", ""}, {"P2", ""}}},
             Cas{{}, {{"ANG", "Anglais"}, {"ESP", "Espagnol"}}, {{"", "ANG - Anglais"}, {"", "ESP - Espagnol"}}},
             Cas{{"P1", "P2", "P3"}, {{"ANG", "Anglais"}}, {{"P1", "ANG - Anglais"}, {"P2", ""}, {"P3", ""}}},
             Cas{{}, {{"LCA", longue}}, {{"", std::string("LCA - Langue et culture de l'Antiquité ")}}},
             Cas{{}, {}, {}},
         }) {
        TFicheEleveImprimee f = Fiche();
        f.Parties = c.parties;
        f.Options = c.options;
        // With the regimes off nothing follows the pairs but the closing row, so the block's size
        // can be checked exactly: the heading's index, plus 1, plus the pairs, plus 1.
        f.AvecRegimes = false;
        const std::vector<L> bloc = Bloc(LignesFicheEleve(f, Maintenant), "FicImpInfosEleveIdentScolarite");
        const size_t titre = RangTexte3(bloc, G::IntituleBis, TraduireCle("FicImpInfosEleveIdentParties"));
        ASSERT_LT(titre, bloc.size());
        EXPECT_EQ(bloc[titre].Texte6, TraduireCle("FicImpInfosEleveIdentOptions"));
        // Regimes off: the block ends after the rows of parts and options.
        ASSERT_EQ(bloc.size(), titre + 1 + c.attendu.size() + 1);
        for (size_t i = 0; i < c.attendu.size(); ++i) {
            EXPECT_EQ(bloc[titre + 1 + i].Genre, G::Scolarite);
            EXPECT_EQ(bloc[titre + 1 + i].Texte3, c.attendu[i].first) << i;
            EXPECT_EQ(bloc[titre + 1 + i].Texte6, c.attendu[i].second) << i;
        }
        EXPECT_EQ(bloc.back().Genre, G::DerniereLigneBloc);
    }
    // 39 characters, whatever their bytes.
    EXPECT_EQ(QString::fromStdString("LCA - Langue et culture de l'Antiquité ").size(), 39);
}

TEST(LignesFichesEleves, RegimesClosingTheSchoolingBlock)
{
    TFicheEleveImprimee f = Fiche();
    f.Redoublant = true;
    const std::vector<L> bloc = Bloc(LignesFicheEleve(f, Maintenant), "FicImpInfosEleveIdentScolarite");
    EXPECT_EQ(bloc[2].Genre, G::Scolarite);
    EXPECT_EQ(bloc[2].Texte3, TraduireCle("FicImpInfosEleveIdentRedoublant"));
    // The kinds are matched from the end of the block, so the rows of parts and options before
    // them may vary in number. The offsets used below follow from this list: size - 6 is its
    // second entry and size - 2 its sixth.
    const std::vector<std::string> fin = {G::Intitule, G::IntituleBis, G::Regime, G::Intitule, G::IntituleBis,
                                          G::Regime, G::DerniereLigneBloc};
    // The sizes are unsigned; a block shorter than the list would make the subtraction below wrap
    // around, so the test stops here.
    ASSERT_GE(bloc.size(), fin.size());
    for (size_t i = 0; i < fin.size(); ++i)
        EXPECT_EQ(bloc[bloc.size() - fin.size() + i].Genre, fin[i]) << i;
    EXPECT_EQ(bloc[bloc.size() - 6].Texte3, TraduireCle("FicAffInfosEleveIdentRegime") + " :");
    EXPECT_EQ(bloc[bloc.size() - 5].Texte3, "Demi-pensionnaire");
    EXPECT_EQ(bloc[bloc.size() - 3].Texte3, TraduireCle("FicAffInfosEleveIdentRegimeSortie") + " :");
    EXPECT_EQ(bloc[bloc.size() - 2].Texte3, "LIBRE");
}

TEST(LignesFichesEleves, GuardiansSideBySide)
{
    struct Cas {
        const char* nom;
        bool second;
        bool smsSecond;
        std::string portableSecond;
    };
    for (const Cas& c : {Cas{"one guardian", false, false, ""}, Cas{"two guardians", true, false, "0700000000"},
                         Cas{"second accepts SMS", true, true, "0700000000"}, Cas{"no mobile", true, true, ""}}) {
        SCOPED_TRACE(c.nom);
        TFicheEleveImprimee f = Fiche();
        if (c.second) {
            // This guardian's address is in the fourth field alone and must still come out on the
            // first address row, level with the first guardian's street.
            TResponsableFicheEleve r = Responsable("DURAND");
            r.Adresse = {"", "", "", "3 place du Marché"};
            r.AvecSMS = c.smsSecond;
            r.TelephonePortable = c.portableSecond;
            f.Responsables[1] = r;
        }
        const std::vector<L> bloc = Bloc(LignesFicheEleve(f, Maintenant), "FicImpInfosEleveIdentResponsables");
        // Without a second guardian the whole right-hand side stays empty, headings included.
        if (!c.second)
            for (const L& l : bloc)
                EXPECT_TRUE(l.Texte6.empty() && !l.SMS2) << l.Genre << " " << l.Texte3 << " " << l.Texte6;
        // Guardian 1's non-empty lines in order, guardian 2's on the first row, then the town line.
        const size_t adresse = RangTexte3(bloc, G::IntituleBis, TraduireCle("FicImpInfosEleveIdentAdresse"));
        // Three address rows and then the town: the town row comes after the longer of the two
        // addresses. The second guardian has a single line, so the row at adresse + 2 is empty on
        // that side and the town still stands at adresse + 4.
        ASSERT_LT(adresse + 4, bloc.size());
        const std::string second = c.second ? "3 place du Marché" : "";
        EXPECT_EQ(bloc[adresse + 1].Texte3, "1 rue des Lilas");
        EXPECT_EQ(bloc[adresse + 1].Texte6, second);
        EXPECT_EQ(bloc[adresse + 2].Texte3, "Bât. B");
        EXPECT_EQ(bloc[adresse + 2].Texte6, "");
        EXPECT_EQ(bloc[adresse + 3].Texte3, "BP 12");
        EXPECT_EQ(bloc[adresse + 4].Texte3, "75001 Paris");
        EXPECT_EQ(bloc[adresse + 4].Texte6, c.second ? "75001 Paris" : "");
        if (c.second)
            EXPECT_EQ(bloc[adresse].Texte6, TraduireCle("FicImpInfosEleveIdentAdresse"));

        const size_t portable = Rang(bloc, G::ScolaritePortable);
        ASSERT_LT(portable, bloc.size());
        EXPECT_EQ(bloc[portable].Texte3, "0607080910");
        EXPECT_TRUE(bloc[portable].SMS1);
        EXPECT_EQ(bloc[portable].Texte6, c.portableSecond);
        // The SMS mark follows the guardian's consent and not the number: in the "no mobile" case
        // the text is empty and the mark is set.
        EXPECT_EQ(bloc[portable].SMS2, c.smsSecond);
        EXPECT_EQ(bloc[portable - 1].Texte3, TraduireCle("FicImpInfosEleveIdentTelPortable"));
    }
    // No guardian at all: every value empty.
    TFicheEleveImprimee f = Fiche();
    // Headings are still printed in this case, so the loop looks at the two kinds that carry
    // values.
    f.Responsables[0].reset();
    for (const L& l : Bloc(LignesFicheEleve(f, Maintenant), "FicImpInfosEleveIdentResponsables"))
        if (l.Genre == G::Scolarite || l.Genre == G::ScolaritePortable)
            EXPECT_TRUE(l.Texte3.empty() && l.Texte6.empty() && !l.SMS1 && !l.SMS2) << l.Texte3;
}

TEST(LignesFichesEleves, TheFixedColumnsAndTheElevenKinds)
{
    // The seven widths add up to 1900: 50 + 50 + 400 + 300 + 180 + 430 + 490.
    EXPECT_EQ(LargeursColonnesFicheEleve, (std::array<double, 7>{50, 50, 400, 300, 180, 430, 490}));
    TFicheEleveImprimee f = Fiche();
    f.Redoublant = true;
    // The set drops repeats, and the comparison works both ways: a kind that disappears fails the
    // test, and so does a new one not listed below.
    std::set<std::string> genres;
    for (const L& l : LignesFicheEleve(f, Maintenant))
        genres.insert(l.Genre);
    EXPECT_EQ(genres, (std::set<std::string>{G::Blanche, G::TitrePage, G::Titre, G::Intitule, G::Intitule2,
                                             G::Intitule3, G::IdentNom, G::IdentNaissance, G::IdentEMailEtTel,
                                             G::IntituleBis, G::Scolarite, G::ScolaritePortable, G::Regime,
                                             G::DerniereLigneBloc}));
    // The identity block's values and the student's SMS box.
    const std::vector<L> bloc = Bloc(LignesFicheEleve(f, Maintenant), "FicImpInfosEleveIdentIdentite");
    const size_t nom = Rang(bloc, G::IdentNom);
    EXPECT_EQ(bloc[nom].Texte3, "MARTIN");
    EXPECT_EQ(bloc[nom].Texte5, "Léa");
    EXPECT_EQ(bloc[nom].Texte7, "123456789AB");
    const size_t tel = Rang(bloc, G::IdentEMailEtTel);
    EXPECT_EQ(bloc[tel].Texte7, "0611223344");
    EXPECT_FALSE(bloc[tel].SMS1);
}

} // namespace lignes_fiches_eleves_test
