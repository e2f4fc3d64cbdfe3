// Failures put into words on the placement school: which explanation a failure gets, its sentence, its
// suggestions, its statement and detail (names escaped), its identifier, and what its extraction marks.

#include <gtest/gtest.h>

#include "coherence/WinCoherenceInterpretation.h"
#include "model/courses/ExtractionCours.h"
#include "model/records/GenresRessources.h"
#include "model/records/WinAffRessource.h"
#include "support/EcolePlacement.h"
#include "support/GardeValeur.h"

#include <zlib.h>

#include <memory>
#include <string>
#include <vector>

namespace test_interpretation {

using vok::test::EcolePlacement;

// Lets the tests write kinds as plain numbers; an empty list gives the empty set, which yields no
// explanation at all.
TypeDiagnostics K(std::initializer_list<int32_t> types)
{
    TypeDiagnostics d;
    for (int32_t t : types)
        d.Inclure(t);
    return d;
}

// The values of a failure in copyable form: a test changes one field and builds another failure
// from it. Left alone, it describes a teacher in the resource check, without kinds or lists.
struct Description {
    uint8_t Mode = ModeVerification::Ressources;
    uint8_t Genre = GenreVerif::Professeur;
    uint32_t Numero = 0;
    TypeDiagnostics Types;
    uint8_t GenreAssocie = 1;
    std::vector<uint32_t> Cours, Parties, Partenaires, Contraintes, Matieres;
    std::array<int32_t, 3> Totaux{};
};

// Builds a fresh failure at each call, so a Description can be changed and used again without
// touching the failures already made from it.
std::unique_ptr<TVerificateurEchecAcces> Copie(const Description& d)
{
    auto e = std::make_unique<TVerificateurEchecAcces>();
    e->ModeVerification = d.Mode;
    e->GenreEchec = d.Genre;
    e->Numero = d.Numero;
    e->Types = d.Types;
    e->GenreAssocie = d.GenreAssocie;
    // Every failure starts with all the weeks. Description has no field for them, so a test that
    // needs other weeks changes the copy itself.
    e->Semaines = TypeDomaineHebdomadaire::Toutes();
    e->Totaux = d.Totaux;
    // The order here is the index in Listes: courses 0, parts 1, partners 2, constraints 3,
    // subjects 4. Swapping two of them would silently feed the wrong list to the interpretation.
    const std::vector<uint32_t>* listes[5] = {&d.Cours, &d.Parties, &d.Partenaires, &d.Contraintes, &d.Matieres};
    // An empty vector leaves its entry null instead of making an empty table, so most tests also
    // run the interpretation with absent lists.
    for (size_t i = 0; i < 5; ++i)
        if (!listes[i]->empty()) {
            e->Listes[i] = std::make_unique<TTableauIndices>(16);
            for (uint32_t n : *listes[i])
                e->Listes[i]->Ajouter(n);
        }
    return e;
}

class InterpretationTest : public EcolePlacement {
protected:
    // The failure is handed over to the interpretation, which owns it from then on. The result is
    // null when there is nothing to explain.
    std::unique_ptr<TInterpretationEchec> I(const Description& d) { return CreerInterpretation(Copie(d)); }
    Description Prof(TypeDiagnostics types)
    {
        Description d;
        d.Numero = prof1;
        d.Types = types;
        return d;
    }
    // Rewrites the three maxima of a teacher's record. 0 counts as no maximum: with 6, 4 and 0,
    // holding the day and the morning is holding them all. The method returns void because
    // ASSERT_TRUE leaves the function with a plain return.
    void Maxima(uint32_t professeur, uint32_t jour, uint32_t matin, uint32_t apresMidi)
    {
        auto* p = cadre::Article<TProfesseur>(TableProfesseur);
        ASSERT_TRUE(XiLireArticle(p, professeur));
        p->MaxHeuresParJour = jour;
        p->MaxHeuresMatin = matin;
        p->MaxHeuresApresMidi = apresMidi;
        ASSERT_TRUE(XiModifier(p));
    }
    static std::vector<std::string> Lignes(const TInterpretationEchec& i)
    {
        // The old line must be gone afterwards: the expected lists do not have it, which proves
        // that Suggestions replaces the content instead of adding to it.
        std::vector<std::string> l{"ancienne"};
        i.Suggestions(l);
        return l;
    }
};

TEST_F(InterpretationTest, NoExplanationWithoutACopyKindsOrAKnownMode)
{
    EXPECT_EQ(CreerInterpretation(nullptr), nullptr);
    // A failure whose set of kinds is empty has no cause to put into words.
    EXPECT_EQ(I(Prof({})), nullptr);
    Description inconnu = Prof(K({47}));
    // The modes with an explanation are those from 1 to 5 used in this file; 6 is the first one
    // above them.
    inconnu.Mode = 6;
    EXPECT_EQ(I(inconnu), nullptr);
}

TEST_F(InterpretationTest, ProblemSentences)
{
    // With no maximum on prof2, the sentences speak of the maxima without naming day, morning or
    // afternoon; the next test covers the naming.
    Maxima(prof2, 0, 0, 0);
    struct Cas {
        uint8_t Mode;
        uint8_t Genre;
        TypeDiagnostics Types;
        size_t Partenaires;
        const char* Attendu;
    };
    // Example of a row: mode 1, genre 0 and kinds 4, 44, 47 give the maxima for 4 and the
    // unavailabilities for 44. Kind 47, the occupation, adds no words once another family explains
    // the failure; alone, it gets a sentence of its own.
    const Cas cas[] = {
        // Occupation and unavailabilities only: the simple occupation sentence by category.
        {1, 0, K({47}), 0, "Le professeur a plus de cours que de places dans la semaine."},
        {1, 0, K({42, 47}), 0,
         "Le professeur a trop d'indisponibilités pour permettre le placement de tous ses cours au vu des indisponibilités "
         "communes à tous les cours."},
        {1, 4, K({44, 47}), 0, "La salle a trop d'indisponibilités pour permettre le placement de tous ses cours."},
        {3, 2, K({44, 47}), 2,
         "La classe a trop d'indisponibilités pour permettre le placement de tous ses cours au vu des indisponibilités "
         "communes à tous les professeurs."},
        {3, 2, K({42, 44}), 2,
         "La classe a trop d'indisponibilités pour permettre le placement de tous ses cours au vu des indisponibilités "
         "communes à tous les professeurs et à tous les cours."},
        // Families: one alone, several joined, with the unavailabilities.
        {1, 0, K({4}), 0, "Les maxima horaires ne permettent pas le placement de tous les cours."},
        {1, 0, K({4, 33, 34, 35}), 0,
         "La combinaison des maxima horaires et des poids pédagogiques ne permet pas le placement de tous les cours."},
        {1, 0, K({4, 44, 47}), 0,
         "La combinaison des maxima horaires et des indisponibilités ne permet pas le placement de tous les cours."},
        {1, 2, K({12, 13, 54}), 0,
         "La combinaison des plages libres garanties, des 1/2 journées de travail et des horaires aménagés ne permet pas "
         "le placement de tous les cours."},
        {3, 2, K({33, 42}), 2,
         "La combinaison des poids pédagogiques et des indisponibilités communes des cours ne permet pas le placement de "
         "tous les cours."},
        {3, 2, K({13, 44}), 2,
         "La combinaison des 1/2 journées de travail et des indisponibilités (en comptant les indisponibilités communes à "
         "tous les professeurs) ne permet pas le placement de tous les cours."},
        // Crossed checks.
        {2, 0, K({47}), 1, "le professeur et la classe ont plus de cours communs que de places dans la semaine."},
        {2, 0, K({42, 47}), 1,
         "les cours de le professeur et la classe ont trop peu de disponibilités communes pour permettre leur placement."},
        {2, 0, K({42, 44}), 1,
         "le professeur, la classe et leurs cours communs ont trop peu de disponibilités communes pour en permettre le "
         "placement."},
        {2, 0, K({4, 47}), 1,
         "Les contraintes cumulées du professeur et de la classe ne permettent pas le placement de tous leurs cours "
         "communs."},
        // A course without a place: the causes, the full stop.
        {4, 1, K({47}), 0, "Le cours ne peut pas être placé."},
        {4, 1, K({43, 47}), 0, "Le cours ne peut pas être placé."},
        {4, 1, K({20, 47}), 0, "Le cours ne peut pas être placé du fait des récréations."},
        {4, 1, K({40, 42, 44}), 0,
         "Le cours ne peut pas être placé du fait de la demi-pension, des indisponibilités du cours et des ressources."},
        // Subjects, by number of partners.
        {5, 2, K({47}), 0, "Les contraintes de la classe ne permettent pas le placement de tous les cours."},
        {5, 2, K({47}), 1,
         "Les contraintes croisées de la classe et du professeur ne permettent pas le placement de tous les cours."},
        {5, 2, K({47}), 2,
         "Les contraintes de la classe et les indisponibilités communes aux professeurs ne permettent pas le placement de "
         "tous les cours."},
    };
    for (const Cas& c : cas) {
        Description d;
        d.Mode = c.Mode;
        d.Genre = c.Genre;
        // The expected sentences name the category and not the record, so the number matters
        // little here; the teacher is prof2, whose maxima were cleared above.
        d.Numero = c.Genre == GenreVerif::Professeur ? prof2 : (c.Genre == GenreVerif::Classe ? classe1 : c1);
        d.Types = c.Types;
        d.GenreAssocie = c.Mode == 2 ? GenreVerif::Classe : GenreVerif::Professeur;
        // The number of partners changes the wording: in mode 5, one gives "du professeur", two
        // give "communes aux professeurs".
        for (size_t i = 0; i < c.Partenaires; ++i)
            d.Partenaires.push_back(i == 0 ? prof1 : prof2);
        auto i = I(d);
        // An assertion and not an expectation, because the next line dereferences the pointer; the
        // sentence printed tells which row failed.
        ASSERT_NE(i, nullptr) << c.Attendu;
        EXPECT_EQ(i->TexteProbleme(), c.Attendu);
    }
}

TEST_F(InterpretationTest, TheMaximaHeldAreNamedWhenTheResourceHasOthers)
{
    // A morning maximum that the kinds do not hold: the day maximum held is named.
    Maxima(prof1, 6, 4, 0);
    // prof1 has a day maximum of 6 and a morning one of 4. Kind 4 holds the day alone, so the
    // sentence must say which one; 33 to 35 are the weights and play no part in that choice.
    EXPECT_EQ(I(Prof(K({4, 33, 34, 35})))->TexteProbleme(),
              "La combinaison des maxima horaires journée et des poids pédagogiques ne permet pas le placement de tous les "
              "cours.");
    // Kinds 4, 5 and 6 go with day, morning and afternoon. The morning maximum exists but is not
    // held, which is enough for the two held to be named.
    EXPECT_EQ(I(Prof(K({4, 6})))->TexteProbleme(),
              "Les maxima horaires journée et après-midi ne permettent pas le placement de tous les cours.");
    // Every maximum of the resource held: none is named.
    EXPECT_EQ(I(Prof(K({4, 5})))->TexteProbleme(), "Les maxima horaires ne permettent pas le placement de tous les cours.");
}

TEST_F(InterpretationTest, Suggestions)
{
    // The suggestion to raise the maxima needs a resource that has one: the day maximum is enough
    // for prof1.
    Maxima(prof1, 6, 0, 0);
    struct Cas {
        Description D;
        std::vector<std::string> Attendu;
    };
    // Kind 47 adds no line of its own next to 44: a single suggestion is expected.
    Description simple = Prof(K({44, 47}));
    // Five kinds, six lines: 42 and 44 merge into the first, 4 and 12 give one each, 33 gives two,
    // and the advice on durations closes the list.
    Description maxima = Prof(K({4, 12, 33, 42, 44}));
    Description croise = Prof(K({4, 13, 42}));
    // In the crossed check the suggestions speak of the courses common to the teacher and the
    // class, hence the partner and its genre.
    croise.Mode = 2;
    croise.GenreAssocie = GenreVerif::Classe;
    croise.Partenaires = {classe1};
    Description cours;
    cours.Mode = 4;
    cours.Genre = GenreVerif::Cours;
    cours.Numero = c3;
    cours.Types = K({20, 42, 47});
    Description matiere;
    matiere.Mode = 5;
    matiere.Genre = GenreVerif::Classe;
    matiere.Numero = classe1;
    // In the subject check the lines do not say whose constraints they are, and the expected texts
    // end with a space. The comparison is exact, so trimming the lines would break it.
    matiere.Types = K({44, 54});
    const Cas cas[] = {
        {simple, {"- Diminuer les indisponibilités du professeur"}},
        {maxima,
         {"- Diminuer les indisponibilités des cours ou du professeur", "- Augmenter les maxima horaires du professeur",
          "- Diminuer les plages horaires garanties du professeur", "- Augmenter les limites des poids pédagogiques ",
          "- Diminuer les poids pédagogiques de certaines matières du professeur",
          "- Diminuer la durée des cours du professeur"}},
        // The class has no maximum and no half-day limit of its own: only the teacher is named.
        {croise,
         {"- Diminuer les indisponibilités des cours communs du professeur et de la classe",
          "- Augmenter les maxima horaires du professeur", "- Augmenter les demi-journées de travail autorisées ",
          "- Diminuer la durée des cours communs du professeur et de la classe"}},
        {cours,
         {"- Permettre au cours de ne pas respecter les récréations", "- Diminuer les indisponibilités du cours",
          "- Diminuer la durée du cours", "- Scinder le cours en plusieurs cours"}},
        {matiere,
         {"- Rendre les contraintes matières moins contraignantes ", "- Diminuer les indisponibilités ",
          "- Diminuer les horaires aménagés ", "- Diminuer la durée des cours "}},
    };
    for (const Cas& c : cas) {
        auto i = I(c.D);
        ASSERT_NE(i, nullptr);
        // Compares whole lists: the order of the suggestions and the absence of any extra line
        // count as much as their words.
        EXPECT_EQ(Lignes(*i), c.Attendu);
    }
}

TEST_F(InterpretationTest, DetailAndItsVerb)
{
    Description d = Prof(K({47}));
    // Three courses, for the "Nombre de cours : 3" of the expected text.
    d.Cours = {c1, c2, c9};
    struct Cas {
        int32_t APlacer, NonPlace;
        const char* Verbe;
    };
    // 2 places an hour: 2 places unplaced read "1..." (one hour), 0 "0...", 20 "10...".
    const Cas cas[] = {{24, 4, "ne pourra pas être placée"},
                       {24, 0, "ne pourront pas être placées"},
                       {48, 40, "ne pourront pas être placées"}};
    for (const Cas& c : cas) {
        // The third total is the duration to place, the first two the part left unplaced. They are
        // equal here, so the test does not tell which of the two is read.
        d.Totaux = {c.NonPlace, c.NonPlace, c.APlacer};
        auto i = I(d);
        // Totals are halved to get places, then read at two places an hour. For 24 and 4: 12
        // places to place (6 hours), 10 that fit (5 hours), 2 left over (1 hour), hence the
        // singular verb. For 48 and 40, 20 places are left, 10 hours: the text also starts with 1
        // but takes the plural, so looking at the first character is not enough.
        const std::string a = TexteDureeInterpretation(c.APlacer / 2.0), b = TexteDureeInterpretation((c.APlacer - c.NonPlace) / 2.0),
                          nonPlace = TexteDureeInterpretation(c.NonPlace / 2.0);
        EXPECT_EQ(i->TexteDetail(), "<br/><p>Nombre de cours : 3</p><p>Durée à placer : " + a +
                                        "</p><p>Durée plaçable : <Font Color=\"red\">" + b + "</Font></p><p>&raquo; " +
                                        nonPlace + " " + c.Verbe);
        // The duration is a single word: the first space after it is the one before the verb.
        EXPECT_EQ(nonPlace.find(' '), std::string::npos);
    }
    EXPECT_EQ(TexteDureeInterpretation(2).substr(0, 2), "1h") << "the verb's choice above relies on it";

    // A course failure shows only the duration to place: its own (doubled for a course of every week).
    Description cours;
    cours.Mode = 4;
    cours.Genre = GenreVerif::Cours;
    cours.Numero = c1;
    cours.Types = K({47});
    // The third total, which held the duration to place above, is 0 here, yet 2 places must be
    // shown; neither the number of courses nor the placeable duration appears.
    cours.Totaux = {4, 4, 0};
    EXPECT_EQ(I(cours)->TexteDetail(), "<p>Durée à placer : " + TexteDureeInterpretation(2) + "</p>");
}

TEST_F(InterpretationTest, StatementsEscapeWhatTheBaseNames)
{
    ASSERT_TRUE(CreerMatiere("AB", "A & B"));
    // The subject just created is the current record of its table; its number is read at once,
    // before another creation moves the current record.
    const uint32_t matiere = XiNumeroCourant(cadre::Handle(TableMatiere));
    // A name that would become an image tag if it reached the statement unescaped.
    const uint32_t piege = Professeur("<img src=http://x>");

    Description d = Prof(K({47}));
    d.Numero = piege;
    const std::string simple = I(d)->TexteEnonce();
    // The angle brackets are replaced; the equals sign, the colon and the slashes stay as they
    // are.
    EXPECT_EQ(simple, "<p>" + LibelleGenreRessource(0) + " : &lt;img src=http://x&gt;</p>");

    // A class in mode 1 with its parts; one partner is named on a line of its own.
    Description classe;
    classe.Genre = GenreVerif::Classe;
    classe.Numero = classe1;
    classe.Types = K({47});
    classe.Parties = {partie1, partie2};
    classe.Partenaires = {piege};
    classe.GenreAssocie = GenreVerif::Professeur;
    EXPECT_EQ(I(classe)->TexteEnonce(), "<p>" + LibelleGenreRessource(2) + " : 6A</p><p>" + LibelleGenreRessource(0) +
                                            " : &lt;img src=http://x&gt;</p><p>&nbsp;&nbsp;Parties : 6A1, 6A2<p>");
    // With a single part the label is the singular one of genre 3, and with two partners the
    // statement names neither of them.
    classe.Parties = {partie2};
    classe.Partenaires = {prof1, prof2};
    EXPECT_EQ(I(classe)->TexteEnonce(),
              "<p>" + LibelleGenreRessource(2) + " : 6A</p><p>&nbsp;&nbsp;" + LibelleGenreRessource(3) + " : 6A2<p>");

    // The subject check names the subjects.
    classe.Mode = 5;
    // The parts are emptied so that the subjects are the one addition after the class; the two
    // partners are still there and still unnamed.
    classe.Parties = {};
    classe.Matieres = {matiere};
    EXPECT_EQ(I(classe)->TexteEnonce(), "<p>" + LibelleGenreRessource(2) + " : 6A</p><p>Matières : A &amp; B</p>");

    // A course: its kind, duration, frequency and resources, escaped as a whole.
    const uint32_t cours = Cours(3, {{GProf, piege}, {GClasse, classe2}}, PeriodeCours::SemaineQ);
    Description c;
    c.Mode = 4;
    c.Genre = GenreVerif::Cours;
    c.Numero = cours;
    c.Types = K({47});
    const std::string enonce = I(c)->TexteEnonce();
    // Checks both sides: the raw tag is absent and its escaped form present, so a statement that
    // merely dropped the name would fail.
    EXPECT_EQ(enonce.find("<img"), std::string::npos) << enonce;
    EXPECT_NE(enonce.find("&lt;img src=http://x&gt;"), std::string::npos) << enonce;
    // rfind with position 0 can match nowhere but at the start, so a result of 0 means that the
    // statement begins with this text.
    EXPECT_EQ(enonce.rfind("<p>Cours : simple, " + TexteDureeInterpretation(3) + ", ", 0), 0u) << enonce;
    // A son course shows its own duration, 2 places, then its father's, 3 places, in brackets.
    c.Numero = fils1;
    EXPECT_EQ(I(c)->TexteEnonce().rfind("<p>Cours : fils, " + TexteDureeInterpretation(2) + " (père " +
                                            TexteDureeInterpretation(3) + ")",
                                        0),
              0u);
}

TEST_F(InterpretationTest, ComparableKinds)
{
    struct Cas {
        uint8_t Mode;
        TypeDiagnostics Types, Attendu;
    };
    // One kind of this family brings in the whole family: a failure on 30 is comparable to one on
    // 42 or 52.
    const TypeDiagnostics indispos = K({29, 30, 31, 32, 42, 43, 44, 51, 52});
    // Two ranges, bounds included, that step over 20: that kind is the breaks, which stay
    // comparable to themselves alone.
    const TypeDiagnostics matieres = TypeDiagnostics::DeA(14, 19) | TypeDiagnostics::DeA(21, 28);
    // The result is the union over the kinds held: 36 brings 33 to 36, 12 brings itself. Mode 5
    // adds the subject kinds even when, as with 47, the failure holds none of them.
    const Cas cas[] = {
        {1, K({5}), TypeDiagnostics::DeA(4, 11)},
        {1, K({30}), indispos},
        {1, K({48}), K({47, 48, 49})},
        {1, K({36, 12}), TypeDiagnostics::DeA(33, 36) | K({12})},
        {1, K({13, 54, 20}), K({13, 54, 20})},
        {5, K({47}), K({47, 48, 49}) | matieres},
    };
    for (const Cas& c : cas) {
        Description d = Prof(c.Types);
        d.Mode = c.Mode;
        EXPECT_EQ(I(d)->GenresComparables().Mot(), c.Attendu.Mot());
    }
}

TEST_F(InterpretationTest, IdentifierIsTheCrcOfTheFailuresIdentity)
{
    Description d;
    d.Genre = GenreVerif::Classe;
    // Two different low bytes, so that the expected 02 01 00 00 fixes the byte order; the first
    // part, 0x0A0B, does the same further on.
    d.Numero = 0x0102;
    d.Types = K({4, 44, 47});
    d.GenreAssocie = GenreVerif::Professeur;
    d.Partenaires = {7, 8};
    d.Matieres = {9};
    d.Parties = {0x0A0B, 0x0C};
    d.Cours = {1, 2, 3};

    // kinds (8), genre (1), record (4), weeks (7), partner genre (1), first partner (4), first subject (4),
    // then, for a class in mode 1, each part (4).
    const uint64_t mot = d.Types.Mot();
    std::vector<uint8_t> octets;
    // Written by shifts, low byte first, so the expected bytes do not depend on the machine. Kinds
    // 4, 44 and 47 give 0x10 in byte 0 and 0x90 in byte 5, zeros elsewhere.
    for (int i = 0; i < 8; ++i)
        octets.push_back(uint8_t(mot >> (8 * i)));
    octets.push_back(2);
    for (uint8_t o : {0x02, 0x01, 0x00, 0x00})
        octets.push_back(o);
    const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
    octets.insert(octets.end(), std::begin(toutes.Octets), std::end(toutes.Octets));
    octets.push_back(0);
    // Partner 7, subject 9, then the two parts, four bytes each. With the 21 bytes before them,
    // the checksum runs over 37 bytes; an added, missing or reordered field changes the
    // identifier.
    for (uint8_t o : {7, 0, 0, 0, 9, 0, 0, 0, 0x0B, 0x0A, 0, 0, 0x0C, 0, 0, 0})
        octets.push_back(o);
    const uint32_t attendu = uint32_t(crc32(0L, octets.data(), uInt(octets.size())));
    EXPECT_EQ(I(d)->Identifiant(), attendu);

    // The partners beyond the first and the courses do not count; the weeks and the parts do.
    Description autre = d;
    // The first partner stays 7 and the others change: the identifier must not move.
    autre.Partenaires = {7, 3, 5};
    autre.Cours = {4};
    EXPECT_EQ(I(autre)->Identifiant(), attendu);
    // Built directly, without I, because the weeks can be changed on the failure alone; removing
    // one week is enough for another identifier.
    auto copie = Copie(d);
    copie->Semaines.Exclure(10);
    EXPECT_NE(IdentifiantEchec(*copie), attendu);
    autre.Parties = {0x0A0B};
    EXPECT_NE(I(autre)->Identifiant(), attendu);
    // Parts count only for a class in modes 1 and 5.
    Description croisee = d, sansParties = d;
    // The same failure with and without its parts: in mode 3 both must give the same identifier.
    croisee.Mode = 3;
    sansParties.Mode = 3;
    sansParties.Parties = {};
    EXPECT_EQ(I(croisee)->Identifiant(), I(sansParties)->Identifiant());
}

TEST_F(InterpretationTest, ExtractionMarksWhatTheFailureConcerns)
{
    std::vector<uint32_t> actualisations;
    // Records the argument of each display refresh instead of performing it. The vector is
    // captured by reference and must stay alive as long as the hook can be called.
    Installer(cadre::CrochetsDuCadreTables().ActualiserAffichages, [&](uint32_t d) { actualisations.push_back(d); });
    ASSERT_TRUE(CreerMatiere("MA", "Maths"));
    const uint32_t maths = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerMatiere("FR", "Français"));
    const uint32_t francais = XiNumeroCourant(cadre::Handle(TableMatiere));
    // Marks set beforehand on records that the failure does not concern. Without them, the test
    // could not tell an extraction that replaces the marks from one that adds to them.
    ASSERT_TRUE(FixerExtractionMatiere(francais, true));
    ASSERT_TRUE(ExtraireRessource(GClasse, classe2, true));
    ASSERT_TRUE(ExtraireRessource(GProf, prof1, true));
    ASSERT_TRUE(ExtraireCours(c2, true));

    // A class failure of the subject check with a teacher as partner.
    Description d;
    d.Mode = 5;
    d.Genre = GenreVerif::Classe;
    d.Numero = classe1;
    d.Types = K({47});
    d.GenreAssocie = GenreVerif::Professeur;
    d.Partenaires = {prof2};
    d.Cours = {c1, c3};
    d.Matieres = {maths};
    // One call replaces the marks of the class, the partner teacher, the courses and the subjects:
    // what was marked above is cleared, what the failure lists is marked.
    I(d)->Extraire();
    EXPECT_TRUE(RessourceExtraite(GClasse, classe1));
    EXPECT_FALSE(RessourceExtraite(GClasse, classe2));
    EXPECT_TRUE(RessourceExtraite(GProf, prof2));
    EXPECT_FALSE(RessourceExtraite(GProf, prof1));
    EXPECT_TRUE(CoursExtrait(c1));
    EXPECT_TRUE(CoursExtrait(c3));
    EXPECT_FALSE(CoursExtrait(c2));
    EXPECT_TRUE(MatiereExtraite(maths));
    EXPECT_FALSE(MatiereExtraite(francais));
    // A single refresh for the four kinds of marks, not one for each.
    EXPECT_EQ(actualisations, (std::vector<uint32_t>{1}));

    // Parts of class carry no mark of their own: a part as partner leaves the marks as they are (the
    // classes' are set as above); subjects are left alone outside the subject check.
    d.Mode = 1;
    d.GenreAssocie = GenreVerif::PartieDeClasse;
    d.Partenaires = {partie1};
    // Only c4 this time: the course marks are replaced again, so c1 loses the one it got above.
    d.Cours = {c4};
    I(d)->Extraire();
    EXPECT_TRUE(RessourceExtraite(GClasse, classe1));
    EXPECT_TRUE(RessourceExtraite(GProf, prof2));
    EXPECT_TRUE(CoursExtrait(c4));
    EXPECT_FALSE(CoursExtrait(c1));
    // Still marked from the first extraction: the failure lists the subject, but mode 1 does not
    // touch subject marks.
    EXPECT_TRUE(MatiereExtraite(maths));

    // A course failure marks the course alone, through its complex course: the course list shows the
    // complex course, and its son courses only while it lists them.
    Description cours;
    cours.Mode = 4;
    cours.Genre = GenreVerif::Cours;
    cours.Numero = fils1;
    cours.Types = K({47});
    {
        // Here the course list shows the son courses; the block bounds the life of the guard that
        // sets the option.
        vok::test::GardeValeur fils(AffichageCoursFils(), true);
        I(cours)->Extraire();
        // The failure names fils1 alone, yet its father and its brother fils2 are marked too,
        // since the marking goes through the complex course.
        EXPECT_TRUE(CoursExtrait(pere));
        EXPECT_TRUE(CoursExtrait(fils1));
        EXPECT_TRUE(CoursExtrait(fils2));
        EXPECT_FALSE(CoursExtrait(c4));
        EXPECT_TRUE(RessourceExtraite(GClasse, classe1)) << "resources are left as they are";
    }
    {
        // The son courses' marks are cleared with their fathers': the son course marked before still
        // brings its complex course back.
        vok::test::GardeValeur fils(AffichageCoursFils(), false);
        I(cours)->Extraire();
        // Same failure with the option off: the father is marked, and the sons lose the marks of
        // the block above.
        EXPECT_TRUE(CoursExtrait(pere));
        EXPECT_FALSE(CoursExtrait(fils1));
        EXPECT_FALSE(CoursExtrait(fils2));
        EXPECT_FALSE(CoursExtrait(c4));
    }
    // Four calls to Extraire in the test, one refresh for each.
    EXPECT_EQ(actualisations.size(), 4u);
}

} // namespace test_interpretation
