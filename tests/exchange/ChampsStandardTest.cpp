/*
 * Drives the import and export fields with one text at a time and compares the value kept, or the
 * status and message raised. Small factories build a configured field, a table pairs each factory
 * with a text, a correction flag and the expected outcome, and one loop runs the table. Each row
 * gets a field of its own, so no value left by one row can help the next. ValeurLue turns the
 * different kinds of field into text so that one column can hold the expected values. Two further
 * tests cover export, emptiness and a mandatory field inside an optional set.
 */
#include "exchange/ChampsStandard.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/base/DateUtils.h"

namespace {

using Fabrique = std::function<std::unique_ptr<TChampImportExport>()>;

constexpr int SansAnomalie = 0;
constexpr int EchecSansStatut = -1; // a failure of the platform's conversions, reported without status

// The value a field holds, as a text the table can compare.
std::string ValeurLue(TChampImportExport& champ)
{
    // The first cast that succeeds decides. The kinds that add something to a text come before
    // plain TChampStdString, which would otherwise answer for those derived from it and hide the
    // boolean or the parts. TChampEnumString has no branch here: its rows expect the bare text, as
    // the TChampStdString branch gives it.
    if (auto* b = dynamic_cast<TChampStringBoolean*>(&champ))
        return b->Valeur + (b->Booleen ? "=vrai" : "=faux");
    if (auto* m = dynamic_cast<TChampStdStringMulti*>(&champ)) {
        std::string t;
        for (const std::string& v : m->SousValeurs)
            t += "[" + v + "]";
        return t;
    }
    if (auto* l = dynamic_cast<TChampStringListe*>(&champ)) {
        std::string t;
        for (const std::string& v : l->Elements)
            t += "[" + v + "]";
        return t;
    }
    if (auto* s = dynamic_cast<TChampStdString*>(&champ))
        return s->Valeur;
    if (auto* i = dynamic_cast<TChampStringInteger*>(&champ))
        return std::to_string(i->Valeur);
    // Durations are in days, so 75 minutes is 75 / 1440 = 0.0520833 and comes back as 75 after the
    // product; rounding absorbs the floating-point error. Infinity is tested first because lround
    // has no defined result for it.
    if (auto* d = dynamic_cast<TChampStringDuree*>(&champ))
        return DureeInfinie(d->Valeur) ? "infinie" : std::to_string(std::lround(d->Valeur.Valeur * 1440)) + " min";
    if (auto* d = dynamic_cast<TChampStringDate*>(&champ))
        return DateToStr(d->Valeur);
    return "?";
}

Fabrique Texte5SansEspaces()
{
    return [] {
        auto c = std::make_unique<TChampStdString>("NOM", "Nom", "", false);
        // Both rules on one field show their order: " abcdef " is cut to " abcd", then trimmed to
        // "abcd". Trimming first would give "abcde".
        c->LongueurMax = 5;
        c->SupprimerEspaces = true;
        return c;
    };
}

Fabrique TexteNonVide(bool obligatoire, std::string defaut)
{
    // Captured by copy because the factory runs after this function has returned, when references
    // to its parameters would dangle.
    return [=] {
        auto c = std::make_unique<TChampStdString>("NOM", "Nom", "", obligatoire);
        c->VideAutorise = false;
        c->ValeurParDefaut = defaut;
        return c;
    };
}

Fabrique Booleen(bool defaut)
{
    return [=] {
        auto c = std::make_unique<TChampStringBoolean>("ACTIF", "Actif", "", false);
        c->FixerDefaut(defaut);
        // Vider loads the default set just before, so the field starts from it. The rows with a
        // readable text use the opposite default, such as "oui" with false, so the expected value
        // can't come from the default.
        c->Vider();
        return c;
    };
}

Fabrique Entier(int32_t min, int32_t max, bool obligatoire = false)
{
    return [=] {
        auto c = std::make_unique<TChampStringInteger>("AGE", "Âge", "", obligatoire);
        c->Min = min;
        c->Max = max;
        // Within 1 to 999, so a corrected text yields a valid 10; the row that corrects "0" ends
        // there. Unreadable text such as "12a" isn't replaced by it, even when correcting.
        c->ValeurParDefaut = 10;
        return c;
    };
}
// The extremes of the type stand for an absent bound, and the message then names just the other
// one: "0" against 1 and SansMax is told of the minimum alone.
constexpr int32_t SansMin = std::numeric_limits<int32_t>::min();
constexpr int32_t SansMax = std::numeric_limits<int32_t>::max();

TypeDuree Minutes(double m)
{
    return TypeDuree{m / 1440};
}

Fabrique Duree(TypeDuree pas = TypeDuree{INFINITY}, TypeDuree min = TypeDuree{INFINITY},
               TypeDuree max = TypeDuree{INFINITY})
{
    return [=] {
        auto c = std::make_unique<TChampStringDuree>("DUREE", "Durée", "", false);
        // Infinity as step or bound means none. With a 30-minute step, "1h20" is 80 minutes, or
        // 2.67 steps: it is reported, or corrected to 3 steps, 90 minutes.
        c->PasHoraire = pas;
        c->Min = min;
        c->Max = max;
        // A named duration is matched with its exact case and skips the step and the bounds, so
        // "Non placé" passes where "3h00" is refused, while "non placé" is read as a duration and
        // fails.
        c->AjouterDureeNommee("Non placé", TypeDuree{INFINITY});
        return c;
    };
}

Fabrique Multi()
{
    return [] {
        auto c = std::make_unique<TChampStdStringMulti>("MATIERE", "Matière", "", false);
        // Two parts, of at most 8 and 15 characters. The last part takes the remaining text,
        // separators included, so "EPS+Sport+co" gives "EPS" and "Sport+co"; quotes protect a
        // separator inside an earlier part.
        c->Configurer('+', {"CODE", "LIBELLE"}, {8, 15});
        return c;
    };
}

Fabrique Liste()
{
    return [] {
        auto c = std::make_unique<TChampStringListe>("GROUPES", "Groupes", "", false);
        c->Separateur = ';';
        return c;
    };
}

Fabrique Enumere25()
{
    return [] {
        auto c = std::make_unique<TChampEnumString>("CODE", "Code", "", false);
        // Twenty-five values make the refusal message wrap: 11 on the first line, 10 on the
        // second, 4 on the third. Matching ignores case and keeps the text as typed, so "v12"
        // stays "v12".
        for (int i = 1; i <= 25; ++i)
            c->AjouterValeur("V" + std::to_string(i), i);
        c->ValeurParDefaut = "V1";
        return c;
    };
}

Fabrique Date()
{
    return [] { return std::make_unique<TChampStringDate>("NAISSANCE", "Naissance", "", false); };
}

// One row of the table. valeur is compared after a successful import and message after a raised
// status; a failure without status compares neither.
struct Cas {
    const char* quoi;
    Fabrique champ;
    std::string texte;
    bool corriger;
    std::string valeur; // when no anomaly
    int statut;         // SansAnomalie, EchecSansStatut or the status raised
    std::string message;
};

const std::string Hors1a999 =
    "La valeur est hors bornes.\r\nElle doit être supérieure ou égale à 1 et inférieure ou égale à 999.";
const std::string Booleens =
    "La valeur doit appartenir à la liste de valeurs suivantes : \r\n 1, 0, OUI, NON, O, N, VRAI, FAUX, V, F.";
const std::string DureeIncorrecte(const std::string& t)
{
    return "La valeur " + t + " ne peut être convertie en durée.\r\nExemples corrects : 1h15 pour 75 minutes ou 1,25 "
           "pour 75 minutes.";
}

TEST(ChampsStandard, EachTextGivesItsValueOrItsAnomaly)
{
    // The flag after the text asks for correction. Several texts appear both with and without it,
    // because the same anomaly is either repaired or raised. Some are raised even with it, like an
    // empty mandatory field (status 4) or an empty text whose default is empty too (status 3).
    const std::vector<Cas> cas = {
        // text: cut to the maximum, then trimmed
        {"texte coupé puis nettoyé", Texte5SansEspaces(), " abcdef ", true, "abcd", SansAnomalie, ""},
        {"texte trop long signalé d'abord", Texte5SansEspaces(), " abcdef ", false, "", 1,
         "La valeur \" abcdef \" est trop longue (5 caractères maximum)"},
        {"espaces signalés", Texte5SansEspaces(), " abc ", false, "", 1,
         "Les espaces présents au début ou à la fin de la valeur seront supprimés."},
        {"texte vide remplacé", TexteNonVide(false, "X"), "", true, "X", SansAnomalie, ""},
        {"texte vide sans défaut", TexteNonVide(false, ""), "", true, "", 3,
         "Le champ Nom est vide et sera remplacé par la valeur par défaut"},
        {"texte obligatoire vide", TexteNonVide(true, "X"), "", true, "", 4, "Le champ obligatoire \"Nom\" est vide"},
        // booleans, case not counting
        {"oui", Booleen(false), "oui", true, "oui=vrai", SansAnomalie, ""},
        {"NON", Booleen(true), "NON", true, "NON=faux", SansAnomalie, ""},
        {"1", Booleen(false), "1", true, "1=vrai", SansAnomalie, ""},
        {"0", Booleen(true), "0", true, "0=faux", SansAnomalie, ""},
        {"o", Booleen(false), " o ", true, "o=vrai", SansAnomalie, ""},
        {"n", Booleen(true), "n", true, "n=faux", SansAnomalie, ""},
        {"Vrai", Booleen(false), "Vrai", true, "Vrai=vrai", SansAnomalie, ""},
        {"faux", Booleen(true), "faux", true, "faux=faux", SansAnomalie, ""},
        {"v", Booleen(false), "v", true, "v=vrai", SansAnomalie, ""},
        {"F", Booleen(true), "F", true, "F=faux", SansAnomalie, ""},
        {"2 prend le défaut vrai", Booleen(true), "2", true, "1=vrai", SansAnomalie, ""},
        {"2 prend le défaut faux", Booleen(false), "2", true, "0=faux", SansAnomalie, ""},
        {"2 signalé", Booleen(true), "2", false, "", 3, Booleens},
        // integers
        {"entier", Entier(1, 999), "42", false, "42", SansAnomalie, ""},
        {"0 hors bornes corrigé", Entier(1, 999), "0", true, "10", SansAnomalie, ""},
        {"0 hors bornes signalé", Entier(1, 999), "0", false, "", 3, Hors1a999},
        {"minimum seul", Entier(1, SansMax), "0", false, "", 3,
         "La valeur est hors bornes.\r\nElle doit être supérieure ou égale à 1."},
        {"maximum seul", Entier(SansMin, 999), "1000", false, "", 3,
         "La valeur est hors bornes.\r\nElle doit être inférieure ou égale à 999."},
        {"entier vide", Entier(1, 999), "", true, "10", SansAnomalie, ""},
        {"une espace n'est pas vide", Entier(1, 999), " ", true, "", 3,
         "La valeur \" \" n'est pas un nombre entier valide."},
        {"entier illisible même en corrigeant", Entier(1, 999), "12a", true, "", 3,
         "La valeur \"12a\" n'est pas un nombre entier valide."},
        {"entier obligatoire vide", Entier(1, 999, true), "", true, "", 4, "Le champ obligatoire \"Âge\" est vide"},
        // durations
        {"1h15", Duree(), "1h15", false, "75 min", SansAnomalie, ""},
        {"1:15", Duree(), "1:15", false, "75 min", SansAnomalie, ""},
        {"1,25", Duree(), "1,25", false, "75 min", SansAnomalie, ""},
        {"75 heures", Duree(), "75", false, "4500 min", SansAnomalie, ""},
        {"-0h30", Duree(), "-0h30", false, "-30 min", SansAnomalie, ""},
        {"1h60", Duree(), "1h60", false, "", 3, DureeIncorrecte("1h60")},
        {"1h15m", Duree(), "1h15m", false, "", 3, DureeIncorrecte("1h15m")},
        {"signe ôté du message", Duree(), "-1x", false, "", 3, DureeIncorrecte("1x")},
        {"durée illisible corrigée", Duree(), "1h60", true, "0 min", SansAnomalie, ""},
        {"heures sans minutes", Duree(), "1h", false, "", EchecSansStatut, ""},
        {"pas de 30 minutes signalé", Duree(Minutes(30)), "1h20", false, "", 1,
         "La durée doit être un multiple du pas horaire 0h30"},
        {"pas de 30 minutes corrigé", Duree(Minutes(30)), "1h20", true, "90 min", SansAnomalie, ""},
        {"durée hors bornes", Duree(Minutes(30), Minutes(30), Minutes(120)), "3h00", false, "", 3,
         "La valeur est hors bornes.\r\nElle doit être supérieure ou égale à 0h30 et inférieure ou égale à 2h00."},
        {"durée nommée hors bornes et pas", Duree(Minutes(30), Minutes(30), Minutes(120)), "Non placé", false,
         "infinie", SansAnomalie, ""},
        {"durée nommée exacte", Duree(), "non placé", false, "", 3, DureeIncorrecte("non placé")},
        // multi-part text
        {"code et libellé", Multi(), "MATH+Mathématiques", false, "[MATH][Mathématiques]", SansAnomalie, ""},
        {"code seul", Multi(), "MATH", false, "[MATH][]", SansAnomalie, ""},
        {"le dernier prend le reste", Multi(), "EPS+Sport+co", false, "[EPS][Sport+co]", SansAnomalie, ""},
        {"partie entre guillemets", Multi(), "\"A+B\"+C", false, "[A+B][C]", SansAnomalie, ""},
        {"code trop long corrigé", Multi(), "ABCDEFGHIJ+X", true, "[ABCDEFGH][X]", SansAnomalie, ""},
        {"code trop long signalé", Multi(), "ABCDEFGHIJ+X", false, "", 1,
         "Le champ CODE est trop long (8 caractères maximum)\r\nInfos : Ce champ est un champ composé des sous-champs "
         "séparés par \"+\"\r\nSous-champ CODE (8 caractères maximum)\r\nSous-champ LIBELLE (15 caractères maximum)"},
        // list
        {"liste sans éléments vides", Liste(), "a;;b;", false, "[a][b]", SansAnomalie, ""},
        // enumeration of 25 texts over three lines
        {"énumération", Enumere25(), "v12", false, "v12", SansAnomalie, ""},
        {"énumération corrigée", Enumere25(), "W", true, "V1", SansAnomalie, ""},
        {"énumération signalée", Enumere25(), "W", false, "", 3,
         "La valeur doit appartenir à la liste de valeurs suivantes : \r\n V1, V2, V3, V4, V5, V6, V7, V8, V9, V10, "
         "V11, \r\nV12, V13, V14, V15, V16, V17, V18, V19, V20, V21, \r\nV22, V23, V24, V25."},
        // dates in the short date format
        {"date", Date(), " 31/12/2026 ", false, "31/12/2026", SansAnomalie, ""},
        {"date corrigée", Date(), "32/13/2026", true, "30/12/1899", SansAnomalie, ""},
        {"date signalée", Date(), "32/13/2026", false, "", 3,
         "Le format de date est incorrect.\r\nExemple correct : " + DateToStr(Today())},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        std::unique_ptr<TChampImportExport> champ = c.champ();
        try {
            champ->Importer(c.texte, c.corriger);
            EXPECT_EQ(c.statut, SansAnomalie) << "accepté : " << ValeurLue(*champ);
            EXPECT_EQ(ValeurLue(*champ), c.valeur);
        } catch (const EExceptionImportStatut& e) {
            // Handlers are tried in order: the status exception must come before std::exception,
            // which would otherwise take it if it derives from that class, and the status and
            // message would go unchecked.
            EXPECT_EQ(int(e.Statut), c.statut);
            EXPECT_EQ(e.Message, c.message);
        } catch (const std::exception& e) {
            EXPECT_EQ(c.statut, EchecSansStatut) << e.what();
        }
    }
}

TEST(ChampsStandard, ExportsAndEmptyValues)
{
    TChampStdString nom("NOM", "Nom", "", false);
    nom.VideAutorise = false;
    try {
        nom.Exporter();
        ADD_FAILURE() << "texte vide exporté";
    } catch (const EExceptionImportExport& e) {
        EXPECT_EQ(e.Message, "Export : chaine vide pour champ NOM");
    }
    nom.ValeurParDefaut = "Dupont";
    nom.Valeur = "DUPONT";
    // A value equal to the default counts as empty, so DUPONT against Dupont is still empty.
    EXPECT_TRUE(nom.EstVide()) << "la casse ne compte pas";

    TChampStringDuree duree("DUREE", "Durée", "", false);
    duree.Valeur = Minutes(75);
    EXPECT_EQ(duree.Exporter(), "1h15");
    duree.Valeur = TypeDuree{INFINITY};
    EXPECT_EQ(duree.Exporter(), "");
    duree.Vider();
    EXPECT_TRUE(duree.EstVide());

    TChampStringBoolean actif("ACTIF", "Actif", "", false);
    actif.FixerDefaut(true);
    actif.Vider();
    EXPECT_TRUE(actif.Booleen);
    EXPECT_TRUE(actif.EstVide());
    // Leaving the default is what makes the field non-empty: true is the default here, so "non"
    // counts as a value.
    actif.Importer("non", true);
    EXPECT_FALSE(actif.EstVide());

    TChampStdStringMulti matiere("MATIERE", "Matière", "", false);
    matiere.Configurer('+', {"CODE", "LIBELLE"}, {8, 15});
    matiere.Importer("MATH+Mathématiques", true);
    matiere.Vider();
    EXPECT_EQ(matiere.SousValeur(0), "") << "une ligne sans la colonne ne garde pas la précédente";
    EXPECT_EQ(matiere.SousValeur(5), "");
}

// A mandatory member of a set that is itself optional may stay empty: the set check decides.
TEST(ChampsStandard, AMandatoryMemberOfAnOptionalSetKeepsItsEmptyValue)
{
    std::vector<std::unique_ptr<TChampImportExport>> membres;
    auto ville = std::make_unique<TChampStdString>("VILLE", "Ville", "", true);
    ville->VideAutorise = false;
    // Taken before the move: the vector, then the composite, owns the field, and v stays valid
    // while adresse lives.
    TChampStdString* v = ville.get();
    membres.push_back(std::move(ville));
    TChampImportExportComposite adresse("ADRESSE", std::move(membres), false);
    // The field was built mandatory, yet its set is optional, so it doesn't count as mandatory.
    // Outside a set, the table shows an empty mandatory text raising status 4.
    EXPECT_FALSE(v->EstObligatoireEffectif());
    EXPECT_NO_THROW(v->Importer("", false));
    EXPECT_EQ(v->Valeur, "");
}

} // namespace
