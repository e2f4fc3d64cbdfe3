/*
 * Checks how the print options of timetable grids get their defaults, are written to a property
 * set and are read back, and how they hold a study hall computation. Most option tests go through
 * `Ecrit`, which writes an object into a fresh set and has `Decrire` flatten that set to a sorted
 * map of text, so whole objects compare with one equality. The options come in three levels, each
 * adding its keys to those of the one before: grid, program, timetable. The constructors of the
 * last two read the shared `InfosBase()`, so a test must set the dimensions before it builds its
 * options. The course filter also depends on the current base version, which has to be set before
 * `Lire`.
 */
#include "printing/grids/WinOptionsImpressionEmploi.h"

#include "datafile/Conversion.h"
#include "framework/files/Proprietes.h"
#include "placement/studyhalls/Permanences.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "support/EcolePlacement.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace options_grille_test {

using R = TRenduCoursVOK;

// Every name of a set and of its nested sets, dotted, with the bytes of the set values and the other values
// as text.
void Decrire(const TProprietes& p, const std::string& prefixe, std::map<std::string, std::string>& sortie)
{
    // Every value gets a prefix for its kind, so a key that moves from `bool 1` to `int 1` or
    // `card 1` fails the comparison although the number is the same.
    for (int32_t i = 0; i < p.Nombre(); ++i) {
        auto [nom, v] = p.Element(i);
        const std::string cle = prefixe + nom;
        switch (v.Genre) {
        case tvProprietes:
            // The nested set gets an entry of its own before its content, so it shows up even when
            // empty, and it counts as one key in the sizes checked below.
            sortie[cle] = "{}";
            Decrire(*v.Proprietes, cle + ".", sortie);
            break;
        case tvSet: {
            std::string octets;
            // Four bytes are shown whatever the set holds, low byte first, each followed by a
            // space: 0x0A01 gives `set 1 10 0 0 `, with the trailing space that the expected
            // values carry too.
            for (size_t k = 0; k < 4; ++k)
                octets += std::to_string(v.Ensemble[k]) + " ";
            sortie[cle] = "set " + octets;
            break;
        }
        case tvBoolean:
            sortie[cle] = v.Booleen ? "bool 1" : "bool 0";
            break;
        case tvCardinal:
            sortie[cle] = "card " + std::to_string(v.Cardinal);
            break;
        case tvString:
            sortie[cle] = "str " + v.Chaine;
            break;
        default:
            sortie[cle] = "int " + std::to_string(v.Entier);
        }
    }
}

// Takes the base type by reference, yet `Ecrire` runs for the real type of the object: a grid
// gives 21 entries, the program's options 40, the timetable's more. The set has to be new on each
// call, because writing over a key already there raises.
std::map<std::string, std::string> Ecrit(const TOptionsImprimableGrille& o)
{
    TProprietes p;
    o.Ecrire(p);
    std::map<std::string, std::string> sortie;
    Decrire(p, "", sortie);
    return sortie;
}

// A base of five days of ten places, the version of the program.
class OptionsGrille : public vok::test::TablesDeTest {
protected:
    OptionsGrille() : TablesDeTest(33, {}) {}

    void SetUp() override
    {
        // The parent's set-up runs first, so that the dimensions given next are the ones the test
        // sees.
        TablesDeTest::SetUp();
        Grille(5, 5, 2);
    }

    // Changes the base shared by the whole test. `CalculerDimensionsGrille` comes last because it
    // works from the three numbers just stored. Options built earlier keep the bounds they took at
    // construction, so call this before making them.
    static void Grille(int32_t jours, int32_t heures, int32_t placesParHeure)
    {
        TypeInfosBase& infos = InfosBase();
        infos.NombreJours = jours;
        infos.NombreHeuresParJour = heures;
        infos.NombrePlacesParHeure = placesParHeure;
        CalculerDimensionsGrille(infos);
    }
};

TEST_F(OptionsGrille, AGridOfTheBaseGivesItsHoursAndDays)
{
    struct Cas {
        int32_t jours, heures, placesParHeure;
        uint32_t jourFin, heureFin;
    };
    // The last hour is an index counted in places, from zero: 5 hours of 2 places end at 5 * 2 - 1
    // = 9, and 6 hours of 2 or 12 hours of 1 both end at 11. The last day is the number of days
    // less one.
    for (const Cas& c : {Cas{5, 5, 2, 4, 9}, Cas{6, 6, 2, 5, 11}, Cas{6, 12, 1, 5, 11}}) {
        Grille(c.jours, c.heures, c.placesParHeure);
        TypeInfosBase& infos = InfosBase();
        // These two places come back as the bounds of the half-board break, 4 and 6. They are set
        // before the options are built, since the constructor is what copies them.
        infos.MiJournee.DebutMiJournee = 4;
        infos.MiJournee.DebutApresMidi = 6;
        infos.HeuresPleines = true;
        const TOptionsImprimableGrilleVOK o;
        const TRenduGrille& r = o.RenduGrille;
        EXPECT_EQ(r.HeureDebut, 0u);
        EXPECT_EQ(r.HeureFin, c.heureFin);
        EXPECT_EQ(r.JourDebut, 0u);
        EXPECT_EQ(r.JourFin, c.jourFin);
        EXPECT_EQ(r.DebutDemiPension, 4u);
        EXPECT_EQ(r.FinDemiPension, 6u);
        EXPECT_EQ(r.PlacesParSequence, static_cast<uint32_t>(c.placesParHeure));
        EXPECT_EQ(r.NombreBlocsPlaces, static_cast<uint32_t>(c.heures));
        EXPECT_TRUE(r.AvecHeuresPleinesApresPauseDJ);
        EXPECT_FALSE(r.Recreation) << "le défaut de la grille générique est vrai";
        EXPECT_EQ(r.DebutRecreation, 0u);
        EXPECT_EQ(r.FinRecreation, 0u);
    }
}

// Every field written, exactly the keys of the options, the set values byte for byte.
TEST_F(OptionsGrille, TheKeysWrittenAndTheirValues)
{
    // Three fields leave their defaults so that the set and text forms have something to show. The
    // two availability bits are 0 and 6, hence the byte 1 + 64 = 65, and `Infos` fills two bytes,
    // 1 and 10.
    TOptionsImprimableEmploi o;
    o.RenduGrille.Disponibilites = BitImp(impIndisponibilite) | BitImp(impDJnonTravaillees);
    o.Infos = 0x0A01;
    o.PiedGrilles = "Pied";
    // Map equality works both ways: a key missing from the output fails, and so does one that is
    // written but not listed here. A new stored option therefore needs its line in this table, and
    // the counts further down change if it belongs to the grid or the program. The bounds 9 and 4
    // come from the fixture's five days of ten places.
    const std::map<std::string, std::string> attendu{
        {"NbGrillesMaxParPage", "int 1"},
        {"OptimiserNbGrillesParPage", "bool 0"},
        {"AutoriserSautPageAnticipe", "bool 0"},
        {"IgnorerGrillesVides", "bool 0"},
        {"HorairesAffiches", "int 0"},
        {"RenduGrille", "{}"},
        {"RenduGrille.SeulementHorairesUtiles", "bool 0"},
        {"RenduGrille.SeulementTranchesUtiles", "bool 0"},
        {"RenduGrille.HeureDebut", "card 0"},
        {"RenduGrille.HeureFin", "card 9"},
        {"RenduGrille.JourDebut", "card 0"},
        {"RenduGrille.JourFin", "card 4"},
        {"RenduGrille.HorairesEnLignes", "bool 1"},
        {"RenduGrille.EncadrerTranches", "bool 0"},
        {"RenduGrille.EncadrerHoraires", "bool 0"},
        {"RenduGrille.DemiPension", "bool 1"},
        {"RenduGrille.QuadrillerFond", "bool 0"},
        {"RenduGrille.CouleurCoursUni", "int 45088767"},
        {"RenduGrille.Disponibilites", "set 65 0 0 0 "},
        {"PiedGrilles", "str Pied"},
        {"AutoriserRepetitionGrilles", "bool 0"},
        {"Matiere", "{}"},
        {"Matiere.Actif", "bool 1"},
        {"Matiere.Rendu", "set 2 0 0 0 "},
        {"Professeur", "{}"},
        {"Professeur.Actif", "bool 1"},
        {"Professeur.Rendu", "set 2 0 0 0 "},
        {"ClasseGroupePartie", "{}"},
        {"ClasseGroupePartie.Actif", "bool 1"},
        {"ClasseGroupePartie.Rendu", "set 0 0 0 0 "},
        {"Salle", "bool 1"},
        {"AutresClassesGroupes", "bool 0"},
        {"Site", "bool 0"},
        {"Alternance", "bool 0"},
        {"Ponderation", "bool 0"},
        {"LibelleCours", "bool 0"},
        {"DateClotureNotation", "bool 0"},
        {"FiltreCours", "set 6 0 0 0 "},
        {"CouleurCours", "int 1"},
        {"LegendePriorite", "bool 0"},
        {"GrilleAImprimer", "int 0"},
        {"NombreGrilleX", "int 1"},
        {"NombreGrilleY", "int 1"},
        {"ContenuTitre", "set 3 0 0 0 "},
        {"ComplementTitre", "set 2 0 0 0 "},
        {"CommentaireTitre", "str "},
        {"InfosComplementaires", "{}"},
        {"InfosComplementaires.Infos", "set 1 10 0 0 "},
        {"InfosComplementaires.FormatNomProf", "set 6 0 0 0 "},
        {"ImprimerEmploisModifies", "bool 0"},
        {"AvecCoursAnnules", "bool 0"},
        {"NombreJoursParGrille", "int 10"},
        {"AvecProfesseursLibres", "bool 0"},
        {"SubstitutionFichiers", "set 0 0 0 0 "},
    };
    EXPECT_EQ(Ecrit(o), attendu);

    // The grid options alone write the first 21 keys, the program's the next 19.
    const TOptionsImprimableGrille grille(std::make_unique<TRenduCours>());
    // The 21 keys include `RenduGrille` itself along with its 13 nested entries. The next 19 run
    // from `Matiere` to `LegendePriorite`, and the rest of the table belongs to the timetable.
    EXPECT_EQ(Ecrit(grille).size(), 21u);
    EXPECT_EQ(Ecrit(TOptionsImprimableGrilleVOK()).size(), 40u);
}

// Every stored field set away from its default, written, and read into a fresh object.
TEST_F(OptionsGrille, WritingThenReadingGivesEveryStoredFieldBack)
{
    // Each value must differ from the default listed in the previous test. A field left at its
    // default would compare equal even if `Lire` skipped it, which is why the options that start
    // true, such as `DemiPension`, are set to false here.
    TOptionsImprimableEmploi a;
    TRenduGrille& r = a.RenduGrille;
    a.NbGrillesMaxParPage = 4;
    a.OptimiserNbGrillesParPage = a.AutoriserSautPageAnticipe = a.IgnorerGrillesVides = true;
    a.HorairesAffiches = impHorairesParSequence;
    r.SeulementHorairesUtiles = r.SeulementTranchesUtiles = true;
    r.HeureDebut = 2;
    r.HeureFin = 7;
    r.JourDebut = 1;
    r.JourFin = 3;
    r.HorairesEnLignes = false;
    r.EncadrerTranches = r.EncadrerHoraires = r.QuadrillerFond = true;
    r.DemiPension = false;
    r.CouleurCoursUni = 0x123456;
    r.Disponibilites = 0x7F;
    a.PiedGrilles = "Au pied « des » grilles";
    a.AutoriserRepetitionGrilles = true;
    R& c = a.RenduCoursVOK();
    // These four are active by default, so their first byte goes to 0, while the six of the next
    // loop start inactive and go to 1. `FixerPremierOctet` returns the changed value, which has to
    // be assigned back.
    for (TypeInfoRenduCours* e : {&c.Matiere, &c.Professeur, &c.ClasseGroupePartie, &c.Salle})
        *e = FixerPremierOctet(*e, 0);
    for (TypeInfoRenduCours* e :
         {&c.AutresClassesGroupes, &c.Site, &c.Alternance, &c.Ponderation, &c.LibelleCours, &c.DateClotureNotation}) {
        *e = FixerPremierOctet(*e, 1);
        // Puts a style in the second byte that no constructor gives here. It must not survive the
        // round trip, since only the first byte is stored; the checks on `d` below rely on it.
        FixerSecondOctet(*e, 0x0F);
    }
    c.RenduMatiere = 3;
    c.RenduProf = 0x1F;
    c.RenduClasseGroupePartie = 2;
    a.FiltreCours = 0x3F;
    a.CouleurCours = impCouleurTexteSite;
    a.LegendePriorite = true;
    a.GrilleAImprimer = impUneGrilleParJourDisseque;
    a.NombreGrilleX = 2;
    a.NombreGrilleY = 3;
    a.ContenuTitre = 7;
    a.ComplementTitre = 0x0F;
    a.CommentaireTitre = "Commentaire";
    a.Infos = 0x0FFF;
    a.FormatNomProf = 0x19;
    a.ImprimerEmploisModifies = a.AvecCoursAnnules = a.AvecProfesseursLibres = true;
    a.NombreJoursParGrille = 14;
    a.SubstitutionFichiers = 3;
    // Kept in memory, never stored.
    a.EstVOKParSemaine = a.EstPublicationHTML = true;
    a.Semaines.Inclure(5);
    a.Periode = 7;

    TProprietes p;
    a.Ecrire(p);
    EXPECT_FALSE(p.Existe("EstVOKParSemaine") || p.Existe("EstPublicationHTML") || p.Existe("Permanence") ||
                 p.Existe("Semaines") || p.Existe("Periode"));
    TOptionsImprimableEmploi b;
    b.Lire(p);
    // Compares only what is written, so a field without a key would be absent from both sides and
    // go unnoticed. The direct checks that follow cover some values on the object itself, and the
    // fields that must stay at their defaults.
    EXPECT_EQ(Ecrit(b), Ecrit(a));
    EXPECT_EQ(b.RenduGrille.CouleurCoursUni, 0x123456);
    EXPECT_EQ(b.Infos, 0x0FFF);
    EXPECT_EQ(b.FormatNomProf, 0x19);
    EXPECT_EQ(b.CommentaireTitre, "Commentaire");
    EXPECT_FALSE(b.EstVOKParSemaine || b.EstPublicationHTML);
    EXPECT_TRUE(b.Semaines.EstVide());
    EXPECT_EQ(b.Periode, 0u);
    EXPECT_EQ(b.Permanence(), nullptr);
    // The styles are the constructor's, whatever was written.
    const R& d = b.RenduCoursVOK();
    EXPECT_EQ(d.Matiere, (TypeInfoRenduCours{0, StylePoliceImp::Gras}));
    EXPECT_EQ(d.Salle, (TypeInfoRenduCours{0, StylePoliceImp::Italique}));
    EXPECT_EQ(d.Site, (TypeInfoRenduCours{1, StylePoliceImp::Italique}));
    EXPECT_EQ(d.Alternance, (TypeInfoRenduCours{1, 0}));

    // The grid options alone, through their own keys.
    TOptionsImprimableGrille g(nullptr);
    // Reads the grid's keys out of a set that also holds those of the two other levels; the extra
    // keys do no harm. The options are built with a null course rendering, which neither reading
    // nor writing needs at this level.
    g.Lire(p);
    TProprietes q;
    // The qualified name stops the call from going to the timetable's own `Ecrire`, so only the
    // grid's keys are written from the full object.
    a.TOptionsImprimableGrille::Ecrire(q);
    std::map<std::string, std::string> base;
    Decrire(q, "", base);
    EXPECT_EQ(Ecrit(g), base);
}

TEST_F(OptionsGrille, AnEmptySetKeepsEveryDefault)
{
    // Reading an absent key leaves the field alone, so the object has to come out exactly as its
    // constructor made it. Fields that are never written do not appear in the map and are checked
    // one by one.
    TOptionsImprimableEmploi o;
    const std::map<std::string, std::string> avant = Ecrit(o);
    TProprietes vide;
    o.Lire(vide);
    EXPECT_EQ(Ecrit(o), avant);
    EXPECT_EQ(o.FormatNomProf, 6);
    EXPECT_EQ(o.RenduGrille.HeureFin, 9u) << "l'ajustement du constructeur reste";
    EXPECT_EQ(o.RenduGrille.JourFin, 4u);
    EXPECT_FALSE(o.RenduGrille.Recreation);
    EXPECT_EQ(o.PoliceHoraires.Nom, "Arial");
    EXPECT_EQ(o.PoliceHoraires.TailleSouhaitee, 7);
    EXPECT_EQ(o.PoliceHoraires.TailleMin, 5);
    // The `L` suffix matters: where `long double` is wider than `double`, 1.2 and 1.2L are
    // different numbers and an exact comparison with the former would fail.
    EXPECT_EQ(o.GonflageLegendeHaut, 1.2L);
    EXPECT_EQ(o.NbMaxNiveauHoraireEnColonne, 5);
    EXPECT_EQ(o.PositionsHoraire, 1);
    EXPECT_FALSE(o.GrilleInversee());
    EXPECT_EQ(o.Complement(), nullptr);

    // The generic grid does not take its bounds from the base: its last day stays 6 and its last
    // hour 0, where the timetable above has 4 and 9, and the break is on instead of off.
    TOptionsImprimableGrille g(std::make_unique<TRenduCours>());
    g.Lire(vide);
    EXPECT_EQ(g.RenduGrille.JourFin, 6u);
    EXPECT_EQ(g.RenduGrille.HeureFin, 0u);
    EXPECT_TRUE(g.RenduGrille.Recreation);
    EXPECT_EQ(g.RenduGrille.CouleurCoursUni, 45088767);
    EXPECT_EQ(g.RenduGrille.MargesHorairesDansCours, 7);
}

TEST_F(OptionsGrille, LiteralCases)
{
    // Each case stores a few keys by hand, reads them into new options and checks the result, so
    // the stored form is tested without relying on `Ecrire` to produce it.
    struct Cas {
        const char* nom;
        std::function<void(TProprietes&)> stocker;
        std::function<void(const TOptionsImprimableEmploi&)> verifier;
    };
    // Bits 0 and 6, the same byte 65 as in the table of written keys. It lives outside the cases
    // because `AjouterEnsemble` takes an address; the lambda holds it by reference, which is valid
    // as the cases run before this function ends.
    const uint8_t dispo = 0x41;
    const std::vector<Cas> cas{
        {"JourFin seul",
         [](TProprietes& p) {
             p.Ajouter("RenduGrille", ValeurProprietes(new TProprietes()));
             p.Ajouter("RenduGrille.JourFin", ValeurCardinal(3));
         },
         [](const TOptionsImprimableEmploi& o) {
             TOptionsImprimableEmploi neuf;
             neuf.RenduGrille.JourFin = 3;
             EXPECT_EQ(Ecrit(o), Ecrit(neuf));
         }},
        {"disponibilités 0x41",
         [&](TProprietes& p) {
             p.Ajouter("RenduGrille", ValeurProprietes(new TProprietes()));
             p.AjouterEnsemble("RenduGrille.Disponibilites", &dispo, 1);
         },
         [](const TOptionsImprimableEmploi& o) {
             EXPECT_EQ(o.RenduGrille.Disponibilites, BitImp(impIndisponibilite) | BitImp(impDJnonTravaillees));
         }},
        {"couleur au-delà des modes",
         [](TProprietes& p) { p.Ajouter("CouleurCours", ValeurEntier(6)); },
         [](const TOptionsImprimableEmploi& o) { EXPECT_EQ(o.CouleurCours, impCouleurFondMatiere); }},
        {"couleur, octet bas seul", [](TProprietes& p) { p.Ajouter("CouleurCours", ValeurEntier(0x305)); },
         [](const TOptionsImprimableEmploi& o) { EXPECT_EQ(o.CouleurCours, impCouleurTexteSite); }},
        {"couleur sans", [](TProprietes& p) { p.Ajouter("CouleurCours", ValeurEntier(0)); },
         [](const TOptionsImprimableEmploi& o) { EXPECT_EQ(o.CouleurCours, impCouleurSans); }},
        {"couleur négative", [](TProprietes& p) { p.Ajouter("CouleurCours", ValeurEntier(-1)); },
         [](const TOptionsImprimableEmploi& o) { EXPECT_EQ(o.CouleurCours, impCouleurFondMatiere); }},
        {"infos sur deux octets",
         [](TProprietes& p) {
             // Low byte first: 0x00 then 0x09 reads as 0x0900, that is bits 8 and 11, the teaching
             // team and the hours taught.
             const uint8_t infos[2] = {0x00, 0x09};
             p.Ajouter("InfosComplementaires", ValeurProprietes(new TProprietes()));
             p.AjouterEnsemble("InfosComplementaires.Infos", infos, 2);
         },
         [](const TOptionsImprimableEmploi& o) {
             EXPECT_EQ(o.Infos, InfosEmploiImp::EquipePedagogique | InfosEmploiImp::HeuresEnseignees);
         }},
    };
    // A new set and new options for each case, so nothing read by one can help the next. For the
    // colours, only the low byte counts and modes end at 5: 0x305 gives 5, while 6 and -1, whose
    // low byte is 255, fall back to the subject's background. Zero is a mode of its own and does
    // not fall back.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TProprietes p;
        c.stocker(p);
        TOptionsImprimableEmploi o;
        o.Lire(p);
        c.verifier(o);
    }

    // The same on the grid options alone, whose last day is 6.
    TProprietes jourFin;
    jourFin.Ajouter("RenduGrille", ValeurProprietes(new TProprietes()));
    jourFin.Ajouter("RenduGrille.JourFin", ValeurCardinal(4));
    TOptionsImprimableGrille g(nullptr), neuve(nullptr);
    g.Lire(jourFin);
    neuve.RenduGrille.JourFin = 4;
    EXPECT_EQ(Ecrit(g), Ecrit(neuve));

    EXPECT_EQ(TMethodesConversionChaine::BooleenEnTexte(false), "faux");
    EXPECT_EQ(TMethodesConversionChaine::BooleenEnTexte(true), "vrai");

    R rendu;
    // An option number outside the known ones is ignored, whether switched on as here or off as
    // with 9 below. The mask keeps its default, the name alone, and the next calls add and remove
    // single bits without touching the others.
    rendu.FixerRenduProf(8, true);
    EXPECT_EQ(rendu.RenduProf, BitImp(R::impAffProfNom));
    rendu.FixerRenduProf(R::impAffProfCivilite, true);
    EXPECT_EQ(rendu.RenduProf, BitImp(R::impAffProfNom) | BitImp(R::impAffProfCivilite));
    rendu.FixerRenduProf(R::impAffProfNom, false);
    EXPECT_EQ(rendu.RenduProf, BitImp(R::impAffProfCivilite));
    rendu.FixerRenduMatiere(R::impAffCode, true);
    // The default 2 with bit 0 added gives 3.
    EXPECT_EQ(rendu.RenduMatiere, 3);
    rendu.FixerRenduClasseGroupePartie(R::impAffUniquementNomPartie, true);
    rendu.FixerRenduClasseGroupePartie(9, false);
    EXPECT_EQ(rendu.RenduClasseGroupePartie, 2);
}

TEST_F(OptionsGrille, AValueOfAnotherKindOrAKeyAlreadyThereRaises)
{
    struct Cas {
        const char* cle;
        bool imbrique;
    };
    // One key of each level: the grid's, the program's, the timetable's.
    for (const Cas& c : {Cas{"PiedGrilles", false}, Cas{"RenduGrille.HeureFin", true}, Cas{"LegendePriorite", false},
                         Cas{"SubstitutionFichiers", false}, Cas{"InfosComplementaires.FormatNomProf", true}}) {
        SCOPED_TRACE(c.cle);
        TProprietes p;
        // A dotted key goes into a nested set, so that set is added first under the part before
        // the dot: `RenduGrille.HeureFin` splits into `RenduGrille` and `HeureFin`.
        if (c.imbrique) {
            std::string premier, reste;
            TProprietes::DecouperChemin(c.cle, premier, reste);
            p.Ajouter(premier, ValeurProprietes(new TProprietes()));
        }
        p.Ajouter(c.cle, ValeurEntier(1));
        const TOptionsImprimableEmploi o;
        EXPECT_THROW(o.Ecrire(p), EStringListError);
    }

    // A key read as another kind raises; what was read before it stays read.
    TProprietes p;
    p.Ajouter("NbGrillesMaxParPage", ValeurEntier(3));
    // An integer where a boolean is expected: no conversion is made, even for 1. The check on the
    // value 3 depends on the order in `Lire`, which takes `NbGrillesMaxParPage` first and undoes
    // nothing when a later key raises.
    p.Ajouter("IgnorerGrillesVides", ValeurEntier(1));
    TOptionsImprimableEmploi o;
    EXPECT_THROW(o.Lire(p), EExceptionProprieteTypeMismatch);
    EXPECT_EQ(o.NbGrillesMaxParPage, 3);
    TProprietes q;
    // Text is not turned into a number either, even when it spells one.
    q.Ajouter("NombreGrilleX", ValeurChaine("2"));
    EXPECT_THROW(o.Lire(q), EExceptionProprieteTypeMismatch);
}

// Files written before 13.0.1.3 showed a class's parts with the class: such a filter gains the parts.
TEST_F(OptionsGrille, TheCourseFilterOfOlderBasesShowsTheParts)
{
    struct Cas {
        uint32_t version[4];
        uint8_t stocke, lu;
    };
    // The class is worth 2 and the part 4, so a filter that gains the parts reads 6. Only a filter
    // that has the class gains them: 0x10 and the part alone come back unchanged from an old base.
    const uint8_t classe = BitImp(impAvecClassePourClasse), partie = BitImp(impAvecPartiePourClasse);
    for (const Cas& c : {Cas{{12, 0, 0, 0}, classe, 6}, Cas{{13, 0, 1, 3}, classe, 2}, Cas{{13, 0, 1, 2}, classe, 6},
                         Cas{{13, 0, 0, 9}, classe, 6}, Cas{{12, 9, 9, 9}, 0x10, 0x10},
                         Cas{{13, 1, 0, 0}, classe, 2}, Cas{{12, 0, 0, 0}, partie, partie}}) {
        TypeVersion v;
        v.Majeure = c.version[0];
        v.Mineure = c.version[1];
        v.Revision = c.version[2];
        v.Construction = c.version[3];
        FixerVersionBaseCourante(v);
        TProprietes p;
        p.AjouterEnsemble("FiltreCours", &c.stocke, 1);
        TOptionsImprimableGrilleVOK o;
        // The default filter is already 6, the very value an upgraded one gets. Clearing it makes
        // sure that the result comes from the stored byte.
        o.FiltreCours = 0;
        o.Lire(p);
        EXPECT_EQ(o.FiltreCours, c.lu) << c.version[0] << "." << c.version[1] << "." << c.version[2] << "."
                                       << c.version[3];
    }
}

TEST(OptionsEmploi, TheLabelsOfTheInformationBits)
{
    const std::vector<std::string> attendu{"Professeur principal de ...",
                                           "Durée",
                                           "AHE",
                                           "HSA",
                                           "Professeur principal",
                                           "Infos",
                                           "Composantes des groupes",
                                           "Effectif des composantes",
                                           "Équipe pédagogique",
                                           "En fonction des cours affichés",
                                           "Matière enseignée",
                                           "Heures enseignées"};
    // The expected labels are indexed by bit without a bounds check, so the list needs an entry
    // for each bit below `NombreBits`. Numbers outside the range, 12 and -1, give an empty label.
    for (int32_t bit = 0; bit < InfosEmploiImp::NombreBits; ++bit)
        EXPECT_EQ(LibelleInfoEmploi(bit), attendu[static_cast<size_t>(bit)]);
    EXPECT_EQ(LibelleInfoEmploi(12), "");
    EXPECT_EQ(LibelleInfoEmploi(-1), "");
    EXPECT_EQ(LibelleEquipeComplete(), "Complète");
    EXPECT_EQ(InfosEmploiImp::EquipeDesCoursAffiches, 1u << 9);
    EXPECT_EQ(FormatNomProfImp::Civilite | FormatNomProfImp::Nom, 6);
    EXPECT_EQ(FormatNomProfImp::Initiale, 16);
}

// The study halls of the placement's school: a class waits between two courses of a day.
class OptionsPermanence : public vok::test::EcolePlacement {
protected:
    static constexpr int32_t Semaine = 11;

    // The first place of every range of the week.
    static std::vector<uint32_t> Plages(const TPermanence& p)
    {
        std::vector<uint32_t> places;
        // A range can cover several places, and each of them may return it. Keeping only the place
        // where it starts lists it once, and places without a range return null and are skipped.
        // The result is in ascending order, so two lists compare directly.
        for (uint32_t q = 0; q < static_cast<uint32_t>(InfosBase().NombrePlacesParSemaine); ++q)
            if (TPlagePermanence* r = p.PlageALaPlace(q); r && r->Place() == q)
                places.push_back(q);
        return places;
    }
};

TEST_F(OptionsPermanence, EachCallMakesAComputationOfItsOwnAndComputesIt)
{
    TypeInfosBase& infos = InfosBase();
    infos.PremierJour = 2;
    infos.JoursOuvres = {true, true, true, true, true, false, false};
    infos.MatinsFermes.fill(false);
    infos.ApresMidisFermes.fill(false);
    // The same class gets courses at places 8 and 11 in every week, which leaves a gap between
    // them for the computation to find.
    for (uint32_t place : {8u + 0, 8u + 3})
        Placer(Cours(1, {{GClasse, classe2}}), place, S::Toutes());
    TOptionsImprimableEmploi o;
    EXPECT_EQ(o.Permanence(), nullptr);

    o.CreerPermanence(Semaine, 0, MotifPermanence::PlacesSansCours, 0);
    TPermanence* premiere = o.Permanence();
    ASSERT_NE(dynamic_cast<TPermanenceClasseSemaine*>(premiere), nullptr);
    // A reference computation set up by hand with the values passed to `CreerPermanence`: week,
    // reasons and class choice. The option argument was 0, so none is set here.
    TPermanenceClasseSemaine temoin(S::Vide());
    temoin.FixerSemaine(Semaine);
    temoin.FixerMotifs(MotifPermanence::PlacesSansCours);
    temoin.FixerChoixClasses(0);
    ASSERT_TRUE(temoin.Calculer());
    // Without this, two empty lists would compare equal and the next check would prove nothing
    // about whether the computation had run.
    ASSERT_FALSE(Plages(temoin).empty());
    EXPECT_EQ(Plages(*premiere), Plages(temoin)) << "calculé à la création";

    o.CreerPermanence(Semaine + 1, OptionPlagePermanence::Midi, MotifPermanence::CoursNonRemplaces, 2);
    // The pointer is fetched again after each creation, since the call puts another computation in
    // place of the one held before; `premiere` is not used past this point.
    TPermanence* p = o.Permanence();
    EXPECT_EQ(p->Semaine(), Semaine + 1);
    // The domain must hold the requested week and no other, so it is compared with a set built
    // from empty.
    S une = S::Vide();
    une.Inclure(Semaine + 1);
    EXPECT_EQ(p->Domaine(), une);
    EXPECT_EQ(p->OptionsPlages(), OptionPlagePermanence::Midi);
    EXPECT_EQ(p->Motifs(), MotifPermanence::CoursNonRemplaces);
    EXPECT_EQ(p->ChoixClasses(), 2);

    o.CreerPermanenceSemaines(Semaine, OptionPlagePermanence::DebutsEtFins, MotifPermanence::PlacesSansCours, {});
    p = o.Permanence();
    ASSERT_NE(dynamic_cast<TPermanenceEleveSemaine*>(p), nullptr);
    EXPECT_EQ(p->Semaine(), Semaine);
    une = S::Vide();
    une.Inclure(Semaine);
    EXPECT_EQ(p->Domaine(), une);
    EXPECT_EQ(p->OptionsPlages(), OptionPlagePermanence::DebutsEtFins);
    EXPECT_EQ(p->Motifs(), MotifPermanence::PlacesSansCours);
    // Starts with a value that must disappear: an empty vector would pass even if the call left it
    // untouched.
    std::vector<uint32_t> regimes{99};
    EXPECT_TRUE(p->Regimes(regimes));
    EXPECT_TRUE(regimes.empty()) << "un régime inconnu n'est pas retenu";

    // Never stored.
    TProprietes t;
    o.Ecrire(t);
    TOptionsImprimableEmploi lu;
    lu.Lire(t);
    EXPECT_EQ(lu.Permanence(), nullptr);
}

} // namespace options_grille_test
